#include "install/core/menu/dde_command.h"

namespace install {

namespace {

class Reader {
public:
    explicit Reader(const QString& text) : text(text) {}

    bool atEnd()
    {
        skipBlanks();
        return at >= text.size();
    }

    bool take(QChar c)
    {
        skipBlanks();
        if (at < text.size() && text[at] == c) {
            ++at;
            return true;
        }
        return false;
    }

    QString name()
    {
        skipBlanks();
        const int start = at;
        while (at < text.size() && (text[at].isLetterOrNumber() || text[at] == '_'))
            ++at;
        return text.mid(start, at - start);
    }

    // Returns nothing only for a quoted argument that is never closed. An empty unquoted argument
    // is valid, so "(,x)" has an empty first argument.
    std::optional<QString> argument()
    {
        skipBlanks();
        if (at < text.size() && text[at] == '"') {
            QString value;
            for (++at; at < text.size(); ++at) {
                if (text[at] != '"') {
                    // Within quotes, "" stands for one quote: the argument "a""b" gives a"b. A
                    // single quote ends the value, and the cursor is left just behind it.
                    value += text[at];
                } else if (at + 1 < text.size() && text[at + 1] == '"') {
                    value += '"';
                    ++at;
                } else {
                    ++at;
                    return value;
                }
            }
            return std::nullopt;
        }
        const int start = at;
        // A ")" may belong to the text: in [AddItem(/opt/a (b).run,Kit)] the one after "b" is
        // followed by "." and is kept, while the one after "Kit" stands before "]" and ends the
        // argument.
        while (at < text.size() && text[at] != ',' && !closesCommand(at))
            ++at;
        return text.mid(start, at - start).trimmed();
    }

private:
    void skipBlanks()
    {
        while (at < text.size() && text[at].isSpace())
            ++at;
    }

    // A ")" followed by blanks and the command's "]".
    bool closesCommand(int i) const
    {
        if (text[i] != ')')
            return false;
        for (int j = i + 1; j < text.size(); ++j) {
            if (text[j] == ']')
                return true;
            if (!text[j].isSpace())
                return false;
        }
        return false;
    }

    // A reference, not a copy: the parsed text must outlive the reader.
    const QString& text;
    int at = 0;
};

}  // namespace

std::optional<QVector<DdeCommand>> parseDdeCommands(const QString& text)
{
    QVector<DdeCommand> commands;
    Reader reader(text);
    while (!reader.atEnd()) {
        DdeCommand command;
        if (!reader.take('['))
            return std::nullopt;
        command.name = reader.name();
        if (command.name.isEmpty())
            return std::nullopt;
        // "()" means no arguments at all; without the second test it would give one empty
        // argument.
        if (reader.take('(') && !reader.take(')')) {
            do {
                const auto argument = reader.argument();
                if (!argument)
                    return std::nullopt;
                command.arguments << *argument;
            } while (reader.take(','));
            // After a quoted argument only a comma or ")" may follow, so ("a"b) fails here. So
            // does an unquoted argument that ran to the end of the text.
            if (!reader.take(')'))
                return std::nullopt;
        }
        if (!reader.take(']'))
            return std::nullopt;
        commands << command;
    }
    return commands;
}

}  // namespace install
