#pragma once

#include <QIcon>
#include <QList>
#include <QString>

namespace kit {

// One picture of an icon: a square PNG file of this size.
struct IconFile {
    int size;
    QString file;
};

// An icon of square PNG files, each read only when a picture of about its size is first asked
// for, so that an icon no one draws (the window's, on a platform without window decorations)
// costs no reading and no image plugins. A picture is the file of the smallest size that is not
// smaller than the one asked for, else the largest, scaled down to the size asked for.
QIcon iconOfFiles(const QList<IconFile>& files);

}  // namespace kit
