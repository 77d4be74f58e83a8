#pragma once

#include "install/core/menu/dde_command.h"

#include <QString>
#include <QStringList>

namespace install {

// The Program Manager conversation as the installer uses it: a command text handed over,
// true when it could be handed over. The commands are carried out on their own; what they left
// out (a group or an item that could not be made) is told afterwards, one line each.
class ProgmanConversation {
public:
    virtual ~ProgmanConversation() = default;
    virtual bool execute(const QString& commandText) = 0;
    // What was left out since the last call, and forgets it.
    virtual QStringList takeLeftOut() = 0;
};

// Carries out CreateGroup, ShowGroup, ReplaceItem, AddItem and DeleteGroup on the desktop's
// application menu. It is connected when the menu folders can be used at its creation.
class ProgramManager : public ProgmanConversation {
public:
    ProgramManager();

    bool connected() const { return isConnected; }
    bool execute(const QString& commandText) override;
    QStringList takeLeftOut() override;

private:
    void carryOut(const DdeCommand& command);
    void addItem(const QStringList& arguments);

    bool isConnected = false;
    QString currentGroup;
    QStringList leftOut;
};

}  // namespace install
