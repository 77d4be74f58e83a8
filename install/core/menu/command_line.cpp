#include "install/core/menu/command_line.h"

#include "install/core/manifest/file_lookup.h"

namespace install {

namespace {

QStringList commandWords(const QString& text)
{
    QStringList words;
    QString word;
    bool inWord = false;
    bool quoted = false;
    for (const QChar c : text) {
        if (c == '"') {
            quoted = !quoted;
            // A quote alone starts a word, so "" gives an empty argument instead of vanishing.
            inWord = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (inWord)
                words << word;
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words << word;
    return words;
}

}  // namespace

CommandLine splitCommandLine(const QString& text)
{
    const QStringList words = commandWords(text);
    CommandLine command;
    if (words.isEmpty())
        return command;
    for (int count = words.size(); count > 0; --count) {
        const QString candidate = words.mid(0, count).join(' ');
        // A bare name such as "tool" is not tested as a file here; it ends up as the first word
        // below.
        if (!candidate.contains('/'))
            continue;
        const QString path = resolvedPath(candidate);
        if (isFile(path)) {
            command.program = path;
            command.arguments = words.mid(count);
            return command;
        }
    }
    command.program = words.first();
    command.arguments = words.mid(1);
    return command;
}

CommandLine splitProgramAndRest(const QString& text)
{
    // With "/opt/kit/remove /opt/my kit/Uninst.ini" the whole text is tried, then "/opt/kit/remove
    // /opt/my", then "/opt/kit/remove"; if that file exists, "/opt/my kit/Uninst.ini" stays one
    // argument.
    for (int end = text.size(); end > 0; end = text.lastIndexOf(' ', end - 1)) {
        const QString candidate = text.left(end);
        if (!candidate.contains('/'))
            break;
        const QString path = resolvedPath(candidate);
        if (isFile(path)) {
            CommandLine command{path, {}};
            if (end < text.size())
                command.arguments << text.mid(end + 1);
            return command;
        }
    }
    return splitCommandLine(text);
}

}  // namespace install
