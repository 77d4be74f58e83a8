/*
 * Turns the step at which an upload stopped into one translated sentence for the user. The kind
 * picks the sentence and decides which other fields of the step are read, so whoever fills in a
 * step must set the fields its kind needs. Registers appear by their short names, which are not
 * translated.
 */
#include "kit/link/upload_step.h"

#include "kit/chip/chip_registers.h"

#include <QCoreApplication>

namespace kit {

namespace {

// The names of the registers an upload writes or reads.
QString registerName(std::uint8_t address)
{
    switch (address) {
    case VM0:
        return QStringLiteral("VM0");
    case DMM:
        return QStringLiteral("DMM");
    case DMAH:
        return QStringLiteral("DMAH");
    case DMAL:
        return QStringLiteral("DMAL");
    case DMDI:
        return QStringLiteral("DMDI");
    default:
        break;
    }
    // An address without a name here is shown as two lower-case hex digits: 5 gives "0x05" and 171
    // gives "0xab".
    return QStringLiteral("0x%1").arg(address, 2, 16, QChar('0'));
}

}  // namespace

QString uploadStepLine(const UploadStep& step)
{
    using Kind = UploadStep::Kind;
    switch (step.kind) {
    case Kind::FileUnread:
        return QCoreApplication::translate("krt::Link", "Reading %1 failed.").arg(step.fileName);
    case Kind::NoPort:
        return QCoreApplication::translate("krt::Link", "No port is open.");
    case Kind::BlockNotSent:
        return QCoreApplication::translate("krt::Link", "Sending the display memory block failed.");
    case Kind::BlockUnacknowledged:
        return QCoreApplication::translate("krt::Link", "The kit did not acknowledge the display memory block.");
    case Kind::WriteUnacknowledged:
        // This tests whether a cell was given, not its number, so cell 0 is still named. A failed
        // VM0 write from runGlyphUpload carries no cell and gets the shorter sentence.
        if (step.cell)
            return QCoreApplication::translate("krt::Link", "The kit did not acknowledge the write of %1 for cell %2.")
                .arg(registerName(step.address))
                .arg(*step.cell);
        return QCoreApplication::translate("krt::Link", "The kit did not acknowledge the write of %1.")
            .arg(registerName(step.address));
    case Kind::ReadUnanswered:
        return QCoreApplication::translate("krt::Link", "The kit did not answer the read of %1.")
            .arg(registerName(step.address));
    case Kind::StoppedBeforeGlyph:
        return QCoreApplication::translate("krt::Link", "Stopped before glyph %1.").arg(step.glyph);
    case Kind::StoppedAfterGlyph:
        return QCoreApplication::translate("krt::Link", "Stopped after glyph %1.").arg(step.glyph);
    case Kind::GlyphNotSent:
        return QCoreApplication::translate("krt::Link", "Sending glyph %1 failed.").arg(step.glyph);
    case Kind::GlyphUnacknowledged:
        return QCoreApplication::translate("krt::Link", "The kit did not acknowledge glyph %1.").arg(step.glyph);
    case Kind::VideoMode0NotGivenBack:
        // Without a default, a compiler that checks enum switches can point out a kind added
        // later; until it is handled, that kind would get the VM0 sentence below.
        break;
    }
    return QCoreApplication::translate("krt::Link", "The kit did not acknowledge VM0 given back: the OSD may be off.");
}

}  // namespace kit
