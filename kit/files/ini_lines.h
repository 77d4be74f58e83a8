#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

#include <optional>

namespace kit {

// Where the kinds of "[Section]" and "key=value" files differ: the program's settings and the
// installer's manifest read the same lines by different rules.
struct IniRules {
    // Whether section and key names match exactly or without regard to case.
    enum class Names { Exact, AnyCase };
    // Which line of a repeated key gives its value.
    enum class Repeated { FirstCounts, LastCounts };
    // How the bytes of names and values are read and written.
    enum class Encoding { Utf8, Latin1 };
    // Whether a value written in double quotes loses them.
    enum class Quotes { Kept, Dropped };
    // Whether a line starting with ';' or '#' is a comment or may be a setting like any other.
    enum class Comments { None, SemicolonOrHash };
    // How the lines a change writes end: as the file's lines do (CR LF when the file has one,
    // a changed line keeping its own end), or in LF, with the file then ending in a line end.
    enum class LineEnds { AsTheFile, Lf };

    Names names = Names::Exact;
    Repeated repeated = Repeated::LastCounts;
    Encoding encoding = Encoding::Utf8;
    Quotes quotes = Quotes::Kept;
    Comments comments = Comments::None;
    LineEnds lineEnds = LineEnds::AsTheFile;
    // The section of the lines before the first header; empty when they belong to none.
    QString leadingSection;
};

struct IniEntry {
    QString key;
    QString value;
};

// The lines of such a file, read and changed line by line. A header is '[' and the section name
// up to ']'; a setting is a key, '=' and a value; blanks (spaces and tabs) around names and values
// are no part of them; a setting whose key is empty, and any other line, means nothing and is
// kept as it is. Lines end in LF or CR LF; a line no change concerns keeps its bytes and its end.
class IniLines {
public:
    explicit IniLines(IniRules rules, const QByteArray& bytes = {});

    // The section's keys, once each in the order of their first line, with the value that counts;
    // a repeated section adds its keys.
    QVector<IniEntry> entries(const QString& section) const;
    // The value that counts, or nothing when the section has no such key.
    std::optional<QString> value(const QString& section, const QString& key) const;

    // Sets the key to the value, written as it is. The key's first line takes it, and when the
    // last line counts its later lines go; every other line keeps its bytes. A new key goes after
    // the last line of its section's first block (its last block when the last line counts), a
    // new section at the end of the file after a blank line.
    void setValue(const QString& section, const QString& key, const QString& value);

    QByteArray bytes() const;

private:
    struct Line {
        enum class Kind { Other, Section, Setting } kind = Kind::Other;
        QByteArray text;
        QByteArray end;
        // The section's or the key's name, and a setting's value, as bytes.
        QByteArray name;
        QByteArray value;
    };

    Line parsed(QByteArray text, QByteArray end) const;
    QString decoded(const QByteArray& bytes) const;
    QByteArray encoded(const QString& text) const;
    bool sameName(const QByteArray& name, const QString& wanted) const;
    // What names a key once, under the rules' way of matching names.
    QString identity(const QByteArray& name) const;
    // Calls visit(index, line) for each line of the section.
    template <typename Visit>
    void forEachLineOf(const QString& section, Visit visit) const;

    IniRules rules;
    QVector<Line> lines;
    // The end of the file's lines: CR LF when it has one, else LF.
    QByteArray fileNewline = "\n";
};

}  // namespace kit
