/*
 * Converts names between Python and QString through kit's pair of byte-keeping functions,
 * nameFromBytes and nameBytes.
 */
#include "python/python_text.h"

#include "kit/files/file_names.h"

namespace pykit {

QString nameOf(const std::filesystem::path& name)
{
    return kit::nameFromBytes(QByteArray::fromStdString(name.native()));
}

pybind11::str pythonText(const QString& text)
{
    const QByteArray bytes = kit::nameBytes(text);
    PyObject* decoded = PyUnicode_DecodeUTF8(bytes.constData(), bytes.size(), "surrogateescape");
    if (!decoded)
        throw pybind11::error_already_set();
    // The decoder returns a new reference, which the str takes over without counting it again.
    return pybind11::reinterpret_steal<pybind11::str>(decoded);
}

}  // namespace pykit
