#include "kit/control/access/history_log.h"

#include <QPlainTextEdit>
#include <QTextCursor>

namespace kit {

namespace {

void removeOldestLines(QPlainTextEdit& memo, int count)
{
    QTextCursor cursor(memo.document());
    cursor.movePosition(QTextCursor::Start);
    // A log of 100 blocks or fewer has no hundredth next block, so the selection is stretched to
    // the end and the whole text goes.
    if (!cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor, count))
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

}  // namespace

void HistoryAdd(QPlainTextEdit* memo, const QString& line)
{
    if (!memo)
        return;
    if (memo->toPlainText().size() > HISTORY_LIMIT)
        removeOldestLines(*memo, HISTORY_TRIMMED_LINES);
    memo->appendPlainText(line);
}

}  // namespace kit
