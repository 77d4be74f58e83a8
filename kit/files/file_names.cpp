/*
 * Converts names to and from the system's bytes.
 */
#include "files/file_names.h"

#include <sys/stat.h>

namespace kit {

QStringList ArgumentNames(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << NameFromBytes(QByteArray(argv[i]));
    return arguments;
}

bool NameExists(const QString& name)
{
    // Each failure of stat reads as absent, including a folder that may not be searched.
    struct stat status {};
    return ::stat(NameBytes(name).constData(), &status) == 0;
}

}  // namespace kit
