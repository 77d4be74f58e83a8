#pragma once

#include "tests/support/generous_reply_deadline.h"
#include "tests/support/program_run.h"
#include "tests/support/scoped_environment.h"

// The kit's own reply deadline, for runs where a reply goes missing.
inline constexpr std::chrono::milliseconds KitsReplyLimit{100};

// One run of krt2910ctl in a working folder, waiting for each reply as long as given.
inline ProgramRun runCtl(const QStringList& arguments, const QString& workingFolder,
                         std::chrono::milliseconds replyDeadline = GenerousReplyDeadline)
{
    ScopedEnvironment environment;
    environment.set(ReplyDeadlineVariable, replyDeadlineValue(replyDeadline));
    ProgramInput input;
    input.workingFolder = workingFolder;
    return RunProgram(CTL_PATH, arguments, input);
}

// One run of krt2910ctl, waiting for each reply as long as given.
inline ProgramRun runCtl(const QStringList& arguments, std::chrono::milliseconds replyDeadline = GenerousReplyDeadline)
{
    return runCtl(arguments, QString(), replyDeadline);
}
