#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace install {

// One Program Manager command: its name and its arguments, quotes removed.
struct DdeCommand {
    QString name;
    QStringList arguments;
};

// The commands of a command text such as [CreateGroup("Kit")][ShowGroup("Kit",1)]. An argument
// in double quotes may hold commas and brackets, and a double quote written twice; an unquoted
// one runs to the next comma or to the ")]" that closes its command. Nothing when the text is not
// a sequence of commands.
std::optional<QVector<DdeCommand>> parseDdeCommands(const QString& text);

}  // namespace install
