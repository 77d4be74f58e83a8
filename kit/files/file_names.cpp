/*
 * Turns names between bytes and text in one way for arguments and file checks.
 */
#include "kit/files/file_names.h"

#include <sys/stat.h>

namespace kit {

QStringList argumentNames(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << nameFromBytes(QByteArray(argv[i]));
    return arguments;
}

bool nameExists(const QString& name)
{
    struct stat status {};
    // Any failure of stat counts as absent.
    return ::stat(nameBytes(name).constData(), &status) == 0;
}

}  // namespace kit
