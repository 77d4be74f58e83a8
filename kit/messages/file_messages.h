#pragma once

#include "kit/display/kdm_file.h"
#include "kit/files/file_result.h"
#include "kit/font/kcm_file.h"

#include <QString>

namespace kit {

// The program's messages about its font (.kcm) and screen (.kdm) files and the files it imports,
// exactly as the user sees them.

// A font file that could not be read or saved, or a screen file that could not be read or saved
// by the builders.
QString fileFailureMessage(const FileFailure& failure);

// A screen file that could not be read for an upload; it differs from the builders' in the
// wording of a file that cannot be opened.
QString uploadFileFailureMessage(const FileFailure& failure);

// The warning of a font named by a screen, or chosen for it, that could not be opened, so that
// the default font is read in its place.
QString replacedFontMessage(const QString& fileName, const FileFailure& failure, const QString& replacement);

// The error of a default font that could not be opened in its turn.
QString replacementFontFailureMessage(const FileFailure& failure);

// The error of a font sheet or TrueType font that could not be imported, or of a background
// picture that could not be opened: the file's name, and below it the reason (fileFailureReason).
QString importFailureMessage(const FileFailure& failure);

// The error of a screen whose font could be read neither from its file nor from the default one.
QString screenFontFailureMessage();

// Shows the boxes of a failed read or save of a font or screen file, in the order the user
// meets them; true when nothing failed.
bool showFailure(const FileResult& result);
// The same for a screen file read for an upload.
bool showUploadFailure(const FileResult& result);
bool showFailure(const DisplayFontLoad& load, const QString& fileName);
bool showFailure(const DisplayMemoryLoad& load);

}  // namespace kit
