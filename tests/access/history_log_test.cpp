// The log of the Register Access page: appending, and dropping the oldest lines when it is long.
#include "kit/control/access/history_log.h"
#include "tests/support/scripted_dialogs.h"

#include <QPlainTextEdit>
#include <QStringList>
#include <gtest/gtest.h>

namespace kit {
namespace {

QStringList repeated(int count, const QString& line)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << line;
    return lines;
}

// A log of numbered ten-character lines and a last line padded so that the text is `length` long.
QStringList linesOfLength(int numbered, int length)
{
    QStringList lines;
    for (int i = 0; i < numbered; ++i)
        lines << QString("entry %1").arg(i, 4, 10, QChar('0'));
    const int used = numbered * 11;
    lines << QString(length - used, 'x');
    return lines;
}

TEST(AccessHistory, DropsTheHundredOldestLinesOnlyPastTheLimit)
{
    struct Case {
        const char* what;
        QStringList lines;
        QString firstAfter;
        int countAfter;
    };
    const Case cases[] = {
        {"at the limit", linesOfLength(2900, HISTORY_LIMIT), "entry 0000", 2902},
        {"one past the limit", linesOfLength(2900, HISTORY_LIMIT + 1), "entry 0100", 2802},
        {"fewer long lines than are dropped", repeated(4, QString(9000, 'y')), "new line", 1},
    };
    for (const auto& c : cases) {
        QPlainTextEdit memo;
        memo.setPlainText(c.lines.join('\n'));
        HistoryAdd(&memo, "new line");
        const QStringList after = memo.toPlainText().split('\n');
        EXPECT_EQ(after.first(), c.firstAfter) << c.what;
        EXPECT_EQ(after.size(), c.countAfter) << c.what;
        EXPECT_EQ(after.last(), "new line") << c.what;
    }
}

TEST(AccessHistory, WithoutALogNothingIsShown)
{
    ui::ScriptedDialogs dialogs;
    HistoryAdd(nullptr, "line");
    EXPECT_TRUE(dialogs.shown().empty());
}

}  // namespace
}  // namespace kit
