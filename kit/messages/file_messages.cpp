/*
 * Words the messages about failed files and shows them in boxes. The message functions only build
 * text from a FileFailure; the show functions pick the text, put up the boxes and return whether
 * the load or save succeeded, so a caller can use the result to decide whether to go on.
 * failureMessage sorts the faults into files that did not open or read, files with bad contents
 * and files that could not be saved.
 */
#include "kit/messages/file_messages.h"

#include "kit/files/whole_file.h"
#include "kit/messages/error_box.h"
#include "kit/messages/file_reasons.h"

#include <QCoreApplication>

namespace kit {

namespace {

// Every kind other than CharacterMemory is worded as Display Memory here, and of the faults only
// VideoFormat gets its own problem text.
QString formatMessage(const FileFailure& failure)
{
    const bool font = failure.kind == FileKind::CharacterMemory;
    const QString problem = failure.fault == FileFault::VideoFormat
                                ? QCoreApplication::translate("kit::Files", "Video Format problem")
                                : QCoreApplication::translate("kit::Files", "Format problem");
    const QString kind = font ? QCoreApplication::translate("kit::Files", "Character Memory")
                              : QCoreApplication::translate("kit::Files", "Display Memory");
    // %2 stands twice and one argument fills both places. Passing the three texts in one arg call
    // fills them in a single pass, so a file name that itself contains "%2" stays as it is.
    return QCoreApplication::translate("kit::Files",
                                       "Error - %1 in %2 file.\nMake certain \"%3\" is a %2 file for the KRT2910.")
        .arg(problem, kind, failure.fileName);
}

// The message of a file that could not be opened, with the reason when it was not a regular one.
QString unopenedMessage(const QString& message, const FileFailure& failure)
{
    if (failure.fault != FileFault::NotRegular)
        return message;
    // The added text begins with a line break, so the reason stands on a line of its own below the
    // message.
    return message + QCoreApplication::translate("kit::Files", "\n%1 is not a regular file.").arg(failure.fileName);
}

// unopenedScreen comes in already translated but with its %1 still open; the file name is filled
// in here. It is used only for files that are not fonts, which lets the two public callers differ
// in that one wording.
QString failureMessage(const FileFailure& failure, const QString& unopenedScreen)
{
    const bool font = failure.kind == FileKind::CharacterMemory;
    switch (failure.fault) {
    case FileFault::CannotOpen:
    case FileFault::NotRegular:
    // A file that opened but could not be read shares the "Can't open" text, and unopenedMessage
    // adds no reason to it.
    case FileFault::CannotRead:
        return unopenedMessage(
            (font ? QCoreApplication::translate("kit::Files", "Error - Can't open font data file: %1") : unopenedScreen)
                .arg(failure.fileName),
            failure);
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
        return formatMessage(failure);
    case FileFault::CannotSave:
        break;
    }
    const QString message =
        font ? QCoreApplication::translate("kit::Files", "Error - Can't save to font data file: %1")
             : QCoreApplication::translate("kit::Files", "Error - Can't save to Display Memory data file: %1");
    return failedSaveMessage(message.arg(failure.fileName), {false, failure.reason});
}

}  // namespace

QString fileFailureMessage(const FileFailure& failure)
{
    return failureMessage(failure,
                          QCoreApplication::translate("kit::Files", "Error - Can't open Display Memory file: %1"));
}

QString uploadFileFailureMessage(const FileFailure& failure)
{
    return failureMessage(failure,
                          QCoreApplication::translate("kit::Files", "Error - Can't open Display memory file: %1"));
}

QString replacedFontMessage(const QString& fileName, const FileFailure& failure, const QString& replacement)
{
    // The first line names the file the caller asked for, while the added line for a file that is
    // not regular takes its name from the failure.
    return unopenedMessage(
        QCoreApplication::translate("kit::Files",
                                    "Character Memory file at %1 could not be found.\n%2 will be used instead.")
            .arg(fileName, replacement),
        failure);
}

QString replacementFontFailureMessage(const FileFailure& failure)
{
    return unopenedMessage(
        QCoreApplication::translate("kit::Files", "Error - Can't open Character Memory file: %1").arg(failure.fileName),
        failure);
}

QString importFailureMessage(const FileFailure& failure)
{
    // The background picture's text is the starting choice, so any kind other than the two tested
    // below gets it.
    QString message = QCoreApplication::translate("kit::Files", "Error - Can't open background picture: %1\n%2");
    if (failure.kind == FileKind::FontSheet)
        message = QCoreApplication::translate("kit::Files", "Error - Can't import font sheet: %1\n%2");
    else if (failure.kind == FileKind::TrueTypeFont)
        message = QCoreApplication::translate("kit::Files", "Error - Can't import TrueType font: %1\n%2");
    return message.arg(failure.fileName, fileFailureReason(failure));
}

QString screenFontFailureMessage()
{
    return QCoreApplication::translate("kit::Files",
                                       "Error initializing Display Memory Builder.\n"
                                       "Make certain %1 and %2 appear in the same directory as the EV Kit executable.")
        .arg(DefaultScreenFileName, DefaultFontFileName);
}

bool showFailure(const FileResult& result)
{
    // The failure is asked for only after the result has tested false.
    if (!result)
        ShowErrorBox(fileFailureMessage(result.failure()));
    return bool(result);
}

bool showUploadFailure(const FileResult& result)
{
    if (!result)
        ShowErrorBox(uploadFileFailureMessage(result.failure()));
    return bool(result);
}

bool showFailure(const DisplayFontLoad& load, const QString& fileName)
{
    // The warning comes first and does not depend on the outcome: if the default font then loads,
    // the user sees this one box and the function still returns true.
    if (load.replaced)
        showWarningBox(replacedFontMessage(fileName, *load.replaced, load.usedFileName));
    if (!load.result) {
        const FileFailure& failure = load.result.failure();
        // The "Can't open Character Memory file" text is kept for a default font that did not open
        // after a replacement. A default font that opened but was damaged, or could not be read,
        // gets the general message instead.
        const bool unopened = failure.fault == FileFault::CannotOpen || failure.fault == FileFault::NotRegular;
        ShowErrorBox(load.replaced && unopened ? replacementFontFailureMessage(failure) : fileFailureMessage(failure));
    }
    return bool(load);
}

bool showFailure(const DisplayMemoryLoad& load)
{
    // A failed screen is reported alone, and its font is not looked at.
    if (!load.screen)
        return showFailure(load.screen);
    // The font is checked only when the load holds one. If neither the named font nor the default
    // one opens, the user meets three boxes in turn: the replacement warning, the default font's
    // error and the screen font message.
    if (load.font && !showFailure(*load.font, load.fontNamed)) {
        ShowErrorBox(screenFontFailureMessage());
        return false;
    }
    return bool(load);
}

}  // namespace kit
