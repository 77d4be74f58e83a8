#pragma once

#include "kit/files/ini_lines.h"

#include <QString>
#include <QStringList>

namespace install {

// An initialization file read the way the manifest expects: section and key names match without
// regard to case, the first occurrence of a key wins, an empty value counts as absent, blanks
// around keys and values are dropped, lines end in LF or CR LF. The file is 8-bit text: each
// byte is one character (Latin-1), so every byte reads and writes back unchanged.
// The file is read once, when the object is made: only a regular file of at most maxFileSize
// bytes is read, and a missing file reads as empty. Anything else reads as empty too, and
// readProblem() says why.
class IniFile {
public:
    explicit IniFile(QString path);

    const QString& fileName() const { return path; }
    // Why the file could not be read ("not a regular file", "larger than 1048576 bytes" or the
    // system's text); empty when it was read or does not exist.
    const QString& readProblem() const { return problem; }

    QString readString(const QString& section, const QString& key, const QString& defaultValue) const;
    // The section's entries as "key=value" texts in file order; keys with an empty value are left out.
    QStringList readSectionValues(const QString& section) const;
    // Sets the first occurrence of the key, creating the file, the section and the key as needed;
    // every other line keeps its bytes and its line end. The value's characters are written as
    // single bytes. The file is replaced whole or not at all; false when it could not be written,
    // or could not be read before.
    bool writeString(const QString& section, const QString& key, const QString& value);

    // The longest value kept; longer values are cut.
    static constexpr int maxValueLength = 2047;
    // Room for the key names of one section, each with a terminating zero byte.
    static constexpr int keyNameRoom = 16384;
    // The largest file read.
    static constexpr qint64 maxFileSize = 1 << 20;

private:
    void readFile();
    // The section's keys once each, with their first value, as far as the room for key names goes.
    QVector<kit::IniEntry> sectionEntries(const QString& section) const;

    QString path;
    QString problem;
    kit::IniLines lines;
};

}  // namespace install
