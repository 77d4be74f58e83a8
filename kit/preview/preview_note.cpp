/*
 * Builds the preview's note as two lines of text. The first line depends on the settings alone,
 * the second on the registers and the screen's standard, and previewNote joins them with a line
 * break. Nothing is kept between calls.
 */
#include "kit/preview/preview_note.h"

#include "kit/picture/chip_picture.h"
#include "kit/picture/register_fields.h"

#include <QCoreApplication>

namespace kit {

namespace {

QString Source(const ControlSettings& settings)
{
    // The video standard stands for all the settings here: -1 in this one field means that the tab
    // has no values yet.
    if (settings.video0.videoStandard != -1)
        return QCoreApplication::translate("kit::Preview", "The settings of the Controls tab.");
    return QCoreApplication::translate(
        "kit::Preview",
        "No kit has been read: the screen in its own standard with the OSD on, the other settings as the "
        "chip has them at power-on.");
}

QString standardName(VideoStandard standard)
{
    return standard == VideoStandard::PAL ? "PAL" : "NTSC";
}

QString Shown(const kit::ChipRegisters& registers, VideoStandard screenStandard)
{
    // Tested first, as the row counts below describe an overlay that is not drawn while the OSD is
    // off.
    if (!kit::osdEnabled(registers))
        return QCoreApplication::translate(
            "kit::Preview", "The OSD is off (Enable OSD Display is not checked): the picture is the video alone.");
    const VideoStandard standard = kit::standardOf(registers);
    const int rows = kit::screenRows(standard);
    QString shown = QCoreApplication::translate("kit::Preview", "%1: %2 rows of the screen over the video")
                        .arg(standardName(standard))
                        .arg(rows);
    const int screenRows = kit::screenRows(screenStandard);
    // Rows count from 0, so the first row left out has the number rows. With 13 rows on the chip
    // and 16 on the screen the note names rows 13 to 15; with equal counts it adds nothing.
    if (screenRows > rows)
        shown +=
            QCoreApplication::translate("kit::Preview", "; rows %1 to %2 are not shown").arg(rows).arg(screenRows - 1);
    return shown + ".";
}

}  // namespace

QString previewNote(const ControlSettings& settings, const kit::ChipRegisters& registers, VideoStandard screenStandard)
{
    return Source(settings) + "\n" + Shown(registers, screenStandard);
}

}  // namespace kit
