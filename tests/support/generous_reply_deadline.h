#pragma once

#include <QByteArray>

#include <chrono>

// The reply deadline of tests whose replies all come: ten times the kit's limit, so that a busy
// machine cannot make a reply late. Tests about the deadline keep the kit's own.
inline constexpr std::chrono::milliseconds GenerousReplyDeadline{1000};

// The same for a program the test starts, through the environment.
inline constexpr const char* ReplyDeadlineVariable = "KRT2910_REPLY_DEADLINE_MS";
inline QByteArray replyDeadlineValue(std::chrono::milliseconds deadline)
{
    return QByteArray::number(static_cast<qlonglong>(deadline.count()));
}
