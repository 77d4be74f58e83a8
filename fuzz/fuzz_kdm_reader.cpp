// A .kdm file read by the upload's reader and by the builder's reader, which also loads the font
// the file names. The defaultCM.kcm that stands in for a missing font is cut short after its
// header: the font reader has a target of its own, and reading a whole font for every input would
// slow this one down thirtyfold. The cells are read by the same code in both readers.
#include "kit/display/kdm_file.h"
#include "kit/font/kcm_file.h"
#include "fuzz/input_file.h"

#include <QDir>
#include <QFile>

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (!QDir::setCurrent(fuzz::workFolder()))
        abort();
    QFile font(kit::DefaultFontFileName);
    const QByteArray header = QByteArray(kit::FilePartNumber) + "\n";
    if (!font.open(QIODevice::WriteOnly) || font.write(header) != header.size())
        abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = fuzz::writeInputFile(data, size);
    static kit::CellCodes codes;
    static kit::CellAttributeBytes attributes;
    (void)kit::ReadDisplayMemoryFile(codes, attributes, path);
    static kit::DisplayMemoryImage image;
    static kit::CharacterPixelImage font;
    (void)kit::LoadDisplayMemory(image, font, path);
    return 0;
}
