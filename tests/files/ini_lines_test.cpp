// The lines of INI-like files: one text read under each rule where the settings and the manifest
// differ, and changes that put a key where the rules will find it.
#include "kit/files/ini_lines.h"
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

namespace kit {
namespace {

// Feeds short INI texts to IniLines and checks what value(), entries() and bytes() give back. The
// helpers here each change one field of default IniRules, so a case shows the effect of that rule
// alone while the others keep their defaults. Reading is covered first, by looking up one key per
// case and by listing a section's entries. The remaining tests call setValue() and compare the
// whole text byte for byte, which also catches changes to lines that should have stayed as they
// were.
IniRules withNames(IniRules::Names names)
{
    IniRules rules;
    rules.names = names;
    return rules;
}

IniRules withRepeated(IniRules::Repeated repeated)
{
    IniRules rules;
    rules.repeated = repeated;
    return rules;
}

IniRules withEncoding(IniRules::Encoding encoding)
{
    IniRules rules;
    rules.encoding = encoding;
    return rules;
}

IniRules withQuotes(IniRules::Quotes quotes)
{
    IniRules rules;
    rules.quotes = quotes;
    return rules;
}

IniRules withComments(IniRules::Comments comments)
{
    IniRules rules;
    rules.comments = comments;
    return rules;
}

// An empty name leaves the lines before the first header in no section, so k=1 above [M] cannot be
// found under General; the name General makes it readable there.
IniRules withLeadingSection(const QString& section)
{
    IniRules rules;
    rules.leadingSection = section;
    return rules;
}

TEST(FilesIniLines, EachRuleReadsTheSameTextItsOwnWay)
{
    const struct {
        const char* what;
        IniRules rules;
        QByteArray text;
        QString section;
        QString key;
        // An empty optional means the key is not found, which differs from a key found with an
        // empty value.
        std::optional<QString> expected;
    } cases[] = {
        {"exact names", withNames(IniRules::Names::Exact), "[MAIN]\nPATH=a\n", "Main", "Path", std::nullopt},
        {"names in any case", withNames(IniRules::Names::AnyCase), "[MAIN]\nPATH=a\n", "Main", "Path", "a"},
        {"the first line counts", withRepeated(IniRules::Repeated::FirstCounts), "[M]\nk=1\nk=2\n", "M", "k", "1"},
        {"the last line counts", withRepeated(IniRules::Repeated::LastCounts), "[M]\nk=1\nk=2\n", "M", "k", "2"},
        {"UTF-8", withEncoding(IniRules::Encoding::Utf8), "[M]\nk=caf\xC3\xA9\n", "M", "k",
         QString::fromUtf8("caf\xC3\xA9")},
        {"Latin-1", withEncoding(IniRules::Encoding::Latin1), "[M]\nk=caf\xC3\xA9\n", "M", "k",
         QString::fromLatin1("caf\xC3\xA9")},
        {"quotes kept", withQuotes(IniRules::Quotes::Kept), "[M]\nk=\" a \"\n", "M", "k", "\" a \""},
        {"quotes dropped", withQuotes(IniRules::Quotes::Dropped), "[M]\nk=\" a \"\n", "M", "k", " a "},
        {"a ';' line may be a setting", withComments(IniRules::Comments::None), "[M]\n;k=1\n", "M", ";k", "1"},
        {"a ';' line is a comment", withComments(IniRules::Comments::SemicolonOrHash), "[M]\n;k=1\n", "M", ";k",
         std::nullopt},
        {"lines before a header in no section", withLeadingSection({}), "k=1\n[M]\n", "General", "k", std::nullopt},
        {"lines before a header in their own section", withLeadingSection("General"), "k=1\n[M]\n", "General", "k",
         "1"},
        {"blanks around names and values", IniRules{}, "[ M ]\r\n \tk \t=\t 1 2 \r\n", "M", "k", "1 2"},
        {"a header up to its ']'", IniRules{}, "[M] old\nk=1\n", "M", "k", "1"},
        {"an empty key is no setting", IniRules{}, "[M]\n=1\n", "M", "", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(IniLines(c.rules, c.text).value(c.section, c.key), c.expected);
    }
}

TEST(FilesIniLines, EntriesOnceEachInFileOrderWithTheValueThatCounts)
{
    // With names in any case, [M] and [m] are one section and b and B one key, so B=4 repeats b=1.
    const QByteArray text = "[M]\nb=1\na=2\n[X]\nc=3\n[m]\nB=4\nd=5\n";
    const auto keysAndValues = [](const QVector<IniEntry>& entries) {
        QStringList texts;
        for (const IniEntry& entry : entries)
            texts << entry.key + '=' + entry.value;
        return texts;
    };
    IniRules first;
    first.names = IniRules::Names::AnyCase;
    first.repeated = IniRules::Repeated::FirstCounts;
    EXPECT_EQ(keysAndValues(IniLines(first, text).entries("M")), QStringList({"b=1", "a=2", "d=5"}));
    IniRules last = first;
    last.repeated = IniRules::Repeated::LastCounts;
    // The entry keeps the place and spelling of its first line, b, and takes the value of the
    // last, 4, so the list starts with b=4 and has no B=4 after a=2.
    EXPECT_EQ(keysAndValues(IniLines(last, text).entries("M")), QStringList({"b=4", "a=2", "d=5"}));
}

// A change puts the key where its rules read it: in the first block of a repeated section when
// the first line counts, in the last when the last counts, and a changed line keeps its end.
TEST(FilesIniLines, AChangeLandsWhereTheRulesReadIt)
{
    // The last line has no line end, so a key added after z=0 must first end that line; the other
    // changes leave it open.
    const QByteArray text = "[M]\r\nk=1\r\n\r\n[X]\r\n[M]\r\nk=2\r\nz=0";
    const struct {
        const char* what;
        IniRules::Repeated repeated;
        QString key;
        QByteArray after;
    } cases[] = {
        {"the first counts, a key is changed", IniRules::Repeated::FirstCounts, "k",
         "[M]\r\nk=new\r\n\r\n[X]\r\n[M]\r\nk=2\r\nz=0"},
        {"the last counts, a key is changed", IniRules::Repeated::LastCounts, "k",
         "[M]\r\nk=new\r\n\r\n[X]\r\n[M]\r\nz=0"},
        {"the first counts, a key is added", IniRules::Repeated::FirstCounts, "n",
         "[M]\r\nk=1\r\nn=new\r\n\r\n[X]\r\n[M]\r\nk=2\r\nz=0"},
        {"the last counts, a key is added", IniRules::Repeated::LastCounts, "n",
         "[M]\r\nk=1\r\n\r\n[X]\r\n[M]\r\nk=2\r\nz=0\r\nn=new\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        IniRules rules;
        rules.repeated = c.repeated;
        IniLines lines(rules, text);
        // When the last line counts, changing k rewrites k=1 and drops k=2, since a later k=2
        // would still win; when the first counts, k=2 can stay because its value is not the one
        // read.
        lines.setValue("M", c.key, "new");
        EXPECT_EQ(lines.bytes(), c.after);
        EXPECT_EQ(lines.value("M", c.key), QString("new"));
    }
    // A text without a single line end gets LF, and the new section is set off by a blank line.
    IniLines lines(IniRules{}, "a=1");
    lines.setValue("New", "k", "v");
    EXPECT_EQ(lines.bytes(), "a=1\n\n[New]\nk=v\n");
}

// The lines a change writes end as the file's do, or in LF; untouched lines keep their ends.
TEST(FilesIniLines, ChangedLinesEndAsTheRulesSay)
{
    const QByteArray text = "[M]\r\nk=1\r\n[X]\r\nz=0";
    const struct {
        IniRules::LineEnds lineEnds;
        QByteArray after;
    } cases[] = {
        {IniRules::LineEnds::AsTheFile, "[M]\r\nk=new\r\nn=new\r\n[X]\r\nz=0\r\n\r\n[Y]\r\ny=new\r\n"},
        {IniRules::LineEnds::Lf, "[M]\r\nk=new\nn=new\n[X]\r\nz=0\n\n[Y]\ny=new\n"},
    };
    for (const auto& c : cases) {
        IniRules rules;
        rules.lineEnds = c.lineEnds;
        IniLines lines(rules, text);
        for (const char* key : {"k", "n"})
            lines.setValue("M", key, "new");
        // Section Y does not exist yet, so it is added at the end; that closes the open line z=0
        // and puts a blank line before the header.
        lines.setValue("Y", "y", "new");
        EXPECT_EQ(lines.bytes(), c.after);
    }
    // Here nothing is changed: Lf alone ends the open last line in LF, while the CRLF after [M]
    // stays.
    IniRules lf;
    lf.lineEnds = IniRules::LineEnds::Lf;
    EXPECT_EQ(IniLines(lf, "[M]\r\nk=1").bytes(), "[M]\r\nk=1\n");
}

}  // namespace
}  // namespace kit
