#pragma once

#include "kit/files/ini_lines.h"

#include <QString>

#include <optional>

namespace kit {

// The largest settings file read; anything larger is taken as damage.
constexpr qint64 MaxSettingsFileSize = 1 << 20;

// A settings file: "[Section]" lines and "key=value" lines under them (keys before any section
// are in "General"), UTF-8; lines starting with ';' or '#' are comments. It is read through the
// regular-file rules and changed line by line (ini_lines.h): every line a change does not
// concern, comments and lines that are no setting included, stays as it was; the lines a change
// writes end in LF.
class SettingsFile {
public:
    SettingsFile();

    // Reads the named file; a name under which nothing exists reads as an empty file. False,
    // with the reason, when what is there cannot be read: a device, a FIFO, a folder, a file
    // too large or not readable; it then holds no line.
    bool read(const QString& fileName, QString& reason);

    // Reads the named file as read does, after making its folder, so that a change can be saved
    // there. False, with the reason, when the folder cannot be made or the file cannot be read.
    bool readForChange(const QString& fileName, QString& reason);

    // The value of the key in the section (names compared exactly), without the blanks and the
    // double quotes around it; the last of several counts. Nothing when the key is absent.
    std::optional<QString> value(const QString& section, const QString& key) const;

    // Sets the key in the section to the value, written as it is: the key's first line takes it
    // and its later lines go; a new key goes after the last line of its section, a new section
    // at the end of the file.
    void setValue(const QString& section, const QString& key, const QString& value);

    // The whole file.
    QByteArray text() const;

private:
    IniLines lines;
};

}  // namespace kit
