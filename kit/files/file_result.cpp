/*
 * Builds the failures of opening and saving, and picks out the part of a failure that the system
 * worded.
 */
#include "kit/files/file_result.h"

#include "kit/files/whole_file.h"

#include <cstring>
#include <QCoreApplication>

namespace kit {

FileFailure unopenedFile(FileKind kind, const QString& fileName, ui::FileOpening opening, int error)
{
    // This refusal carries no error number, so the error passed in is dropped.
    if (opening == ui::FileOpening::NotRegular)
        return {FileFault::NotRegular, kind, fileName, 0, {}};
    // strerror answers in the locale's encoding, hence the local 8-bit conversion.
    return {FileFault::CannotOpen, kind, fileName, error, QString::fromLocal8Bit(std::strerror(error))};
}

FileFailure unsavedFile(FileKind kind, const QString& fileName, const SaveResult& saved)
{
    return {FileFault::CannotSave, kind, fileName, 0, saved.reason};
}

QString systemReason(const FileFailure& failure)
{
    // Every fault is listed and there is no default, so a compiler that checks switches over
    // enumerations can point here when a fault is added.
    switch (failure.fault) {
    case FileFault::NotRegular:
        return QCoreApplication::translate("kit::Files", "not a regular file");
    case FileFault::CannotOpen:
    case FileFault::CannotRead:
    case FileFault::CannotSave:
        return failure.reason;
    case FileFault::TooLarge:
    case FileFault::Format:
    case FileFault::VideoFormat:
    case FileFault::DamagedHeader:
    case FileFault::WrongSize:
    case FileFault::CutShort:
    case FileFault::Undecodable:
    case FileFault::TooManyRows:
    case FileFault::TooManyCharacters:
    case FileFault::NotUtf8:
    case FileFault::NotLatin1:
        break;
    }
    return {};
}

}  // namespace kit
