#pragma once

#include "kit/link/memory_uploads.h"
#include "kit/link/port_connection.h"
#include "kit/link/upload_progress.h"

#include <QString>

namespace kit {

// The display memory upload as the Controls tab runs it: the upload, then 100 ms for the chip.
// The caller reads its controls back afterwards.
bool runDisplayMemoryUpload(PortConnection& connection, const QString& fileName, UploadStep* failedStep = nullptr);
// The same for the cells of a screen already read.
bool runDisplayCellsUpload(PortConnection& connection, const kit::CellCodes& codes,
                           const kit::CellAttributeBytes& attributes, UploadStep* failedStep = nullptr);

// The character memory upload as the Controls tab runs it: the file is read, VM0 is read and the
// OSD switched off, the glyphs go up, and after 100 ms VM0 gets its old value back. A file that
// cannot be read, or a VM0 that cannot be read, leaves the chip untouched; after a failed or
// stopped upload VM0 gets its old value back at once, so that the chip shows what the tab shows.
// An upload whose VM0 given back goes unacknowledged fails with the step VideoMode0NotGivenBack.
// The caller reads its controls back afterwards.
bool runCharacterMemoryUpload(PortConnection& connection, const QString& fileName, UploadProgress& progress,
                              UploadStep* failedStep = nullptr, const UploadStop& stop = {});

// The same for only the selected glyphs of the file.
bool runCharacterMemoryUpload(PortConnection& connection, const QString& fileName, const GlyphSelection& glyphs,
                              UploadProgress& progress, UploadStep* failedStep = nullptr, const UploadStop& stop = {});

// The selected glyphs of a font held in memory, framed as the character memory upload frames
// them: the OSD off before the first, VM0 given back after the last.
bool runGlyphUpload(PortConnection& connection, const kit::CharacterMemoryImage& image, const GlyphSelection& glyphs,
                    UploadProgress& progress, UploadStep* failedStep = nullptr, const UploadStop& stop = {});

// The first lines of the messages that report a failed upload.
QString displayUploadFailureLine();
QString characterUploadFailureLine();

}  // namespace kit
