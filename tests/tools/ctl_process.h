#pragma once

#include "program_run.h"

// One run of krt2910ctl.
inline ProgramRun RunCtl(const QStringList& arguments)
{
    return RunProgram(CTL_PATH, arguments);
}
