/*
 * Splits "key=value" texts and tests their keys and file names. The functions keep no state and
 * report malformed text through empty results rather than errors.
 */
#include "install/core/manifest/manifest.h"

namespace install {

QString entryKey(const QString& entryText)
{
    const int equals = entryText.indexOf('=');
    return equals < 0 ? entryText : entryText.left(equals);
}

QString entryValue(const QString& entryText)
{
    const int equals = entryText.indexOf('=');
    return equals < 0 ? QString() : entryText.mid(equals + 1);
}

bool keyBeginsWith(const QString& entryText, const QString& upperPrefix)
{
    return entryKey(entryText).toUpper().startsWith(upperPrefix);
}

FileEntry parseFileEntry(const QString& entryText)
{
    FileEntry entry;
    const int equals = entryText.indexOf('=');
    const int comma = entryText.indexOf(',');
    // The search is case-sensitive, so ",icon" stays part of the description.
    const int icon = entryText.indexOf(QLatin1String(",ICON"));
    entry.shortcutWanted = icon >= 0;
    // Without a comma after the "=" the file name stays empty, which isPlainFileName refuses.
    if (comma < 0 || comma < equals)
        return entry;
    entry.fileName = entryText.mid(equals + 1, comma - equals - 1);
    const int descriptionEnd = icon >= 0 ? icon : entryText.size();
    // FILE1=A.EXE,Editor,ICON gives "Editor". In FILE1=A.EXE,ICON both searches find the same
    // comma and the length would be -1, which mid takes as "to the end"; max makes it 0.
    entry.description = entryText.mid(comma + 1, std::max(0, descriptionEnd - comma - 1));
    return entry;
}

bool isCheckedFileEntry(const QString& entryText)
{
    return entryKey(entryText).toUpper().contains(QLatin1String("FILE"));
}

bool isPlainFileName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") && !name.contains('/') &&
           !name.contains('\\') && !name.contains(QChar(0));
}

}  // namespace install
