#pragma once

#include "ctl_arguments.h"

#include <QString>
#include <QStringList>

#include <optional>

#include <vector>

namespace ctl {

// An option of a command, named without its dashes; most take a value ("--out FILE").
struct CommandOption {
    const char* name;
    bool takesValue = true;
};

// One command of krt2910ctl: how it is written, what it takes and what carries it out. A new
// command is one more entry of CommandTable.
struct CommandEntry {
    const char* name;
    // The rest of its synopsis as --help shows it, for example "ADDR VALUE".
    const char* synopsis;
    const char* summary;
    // It talks to the kit, so --port applies to it.
    bool onLink;
    // Its own options.
    std::vector<CommandOption> options;
    // It draws text with the GUI's font engine (without a display).
    bool drawsText;
    // Checks the operands and the options and fills the request; the reason when they are wrong.
    std::optional<QString> (*take)(const QStringList& operands, Request& request);
    // Carries out the request; the exit status.
    int (*run)(const Request& request);
};

const std::vector<CommandEntry>& CommandTable();
const CommandEntry* FindCommand(const QString& name);
// The option of that name of any command, --port among them.
const CommandOption* FindOption(const QString& name);

QString HelpText();

}  // namespace ctl
