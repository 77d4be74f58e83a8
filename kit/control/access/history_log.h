#pragma once

#include <QString>

class QPlainTextEdit;

namespace kit {

// Past this many characters the log drops its oldest lines before it takes a new one.
constexpr int HISTORY_LIMIT = 32000;
constexpr int HISTORY_TRIMMED_LINES = 100;

// Appends the line to the log; when the log's text is longer than HISTORY_LIMIT, its
// HISTORY_TRIMMED_LINES oldest lines go first. Without a log nothing happens.
void HistoryAdd(QPlainTextEdit* memo, const QString& line);

}  // namespace kit
