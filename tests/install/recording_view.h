#pragma once

#include "install/core/menu/program_manager.h"
#include "install/core/runs/run_view.h"

#include <QStringList>

namespace install::test {

// Keeps every text a run shows, in order, per line of the window.
class RecordingView : public install::RunView {
public:
    QStringList fileNames;
    QStringList descriptions;
    QStringList statuses;
    QStringList verifyStatuses;
    int progressMax = -1;
    QList<int> positions;
    bool finished = false;
    QString caption = QStringLiteral("Torva EVKIT version 1.0");

    void showFileName(const QString& text) override { fileNames << text; }
    void showDescription(const QString& text) override { descriptions << text; }
    void showStatus(const QString& text) override { statuses << text; }
    void showVerifyStatus(const QString& text) override { verifyStatuses << text; }
    void setProgressRange(int max) override { progressMax = max; }
    void setProgressPosition(int position) override { positions << position; }
    void finishProgress() override { finished = true; }
    QString messageCaption() const override { return caption; }
};

// The command texts the program manager is sent, handed on to a real one.
class RecordingConversation : public install::ProgmanConversation {
public:
    QStringList commands;
    install::ProgramManager programManager;

    bool execute(const QString& commandText) override
    {
        commands << commandText;
        return programManager.execute(commandText);
    }

    QStringList takeLeftOut() override { return programManager.takeLeftOut(); }
};

}  // namespace install::test
