#pragma once

#include "tools/krt2910ctl/ctl_arguments.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace ctl {

// Words of the help as written, marked for translation in the context "ctl::Help", and the
// numbers that fill their %1 and %2. They are translated when the help is made, after the
// command line was read and the translation loaded.
struct HelpWords {
    HelpWords(const char* source, std::vector<int> numbers = {}) : source(source), numbers(std::move(numbers)) {}

    const char* source;
    std::vector<int> numbers;
};

// The words in the user's language, with their numbers.
QString translated(const HelpWords& words);

// An option of a command, named without its dashes, as its help tells it. Most take a value
// ("--out FILE.png"); valueName is empty for those that take none.
struct CommandOption {
    const char* name;
    const char* valueName;
    HelpWords description;
    // The command refuses to run without it.
    bool required = false;
};

// An operand of a command, as its help names it ("ADDR", "FILE.kdm").
struct CommandOperand {
    const char* name;
    HelpWords description;
};

// One command of krt2910ctl: how it is written, what it takes and what carries it out. A new
// command is one more entry of commandTable; the help, the parsing and the bash completion's
// test read it.
struct CommandEntry {
    const char* name;
    // One line for the list of commands.
    HelpWords summary;
    // More for its own help; may be empty.
    HelpWords notes;
    // It talks to the kit, so --port applies to it.
    bool onLink;
    std::vector<CommandOperand> operands;
    // Its own options.
    std::vector<CommandOption> options;
    // It draws text with the GUI's font engine (without a display).
    bool drawsText;
    // Checks the operands and the options and fills the request; the reason when they are wrong.
    std::optional<QString> (*take)(const QStringList& operands, Request& request);
    // Carries out the request; the exit status.
    int (*run)(const Request& request);
};

const std::vector<CommandEntry>& commandTable();
const CommandEntry* findCommand(const QString& name);
// The option of that name of the command; nullptr when it has none of that name.
const CommandOption* findOption(const CommandEntry& command, const QString& name);

}  // namespace ctl
