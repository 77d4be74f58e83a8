#pragma once

#include <QString>
#include <QStringList>

namespace install {

// An initialization file read the way the manifest expects: section and key names match without
// regard to case, the first occurrence of a key wins, an empty value counts as absent, blanks
// around keys and values are dropped, lines end in LF or CR LF. The file is 8-bit text: each
// byte is one character (Latin-1), so every byte reads and writes back unchanged. Every call
// reads the file anew; a missing file reads as empty.
class IniFile {
public:
    explicit IniFile(QString path);

    const QString& fileName() const { return path; }

    QString readString(const QString& section, const QString& key, const QString& defaultValue) const;
    // The section's entries as "key=value" texts in file order; keys with an empty value are left out.
    QStringList readSectionValues(const QString& section) const;
    // Sets the first occurrence of the key, creating the file, the section and the key as needed;
    // every other line keeps its bytes and its line end. The value's characters are written as
    // single bytes. The file is replaced whole or not at all; false when it could not be written.
    bool writeString(const QString& section, const QString& key, const QString& value);

    // The longest value kept; longer values are cut.
    static constexpr int maxValueLength = 2047;
    // Room for the key names of one section, each with a terminating zero byte.
    static constexpr int keyNameRoom = 16384;

private:
    QString path;
};

}  // namespace install
