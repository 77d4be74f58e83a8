#pragma once

#include "program_run.h"

// One run of krt2910ctl.
inline ProgramRun RunCtl(const QStringList& arguments, const QString& workingFolder = QString())
{
    return RunProgram(CTL_PATH, arguments, workingFolder);
}
