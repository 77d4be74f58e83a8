#pragma once

#include "kit/files/file_result.h"

#include <QString>

namespace kit {

// Why a file failed, as a command line tells it after the file's name and the program shows it
// below the name of a font sheet, TrueType font or background picture: the system's reason ("No
// such file or directory", "not a regular file"), what is wrong with the contents ("not a PNG
// picture", "line 14: an NTSC screen has 13 rows", "Format problem in Character Memory file"), or
// for a save "cannot be written (the system's reason)".
QString fileFailureReason(const FileFailure& failure);

}  // namespace kit
