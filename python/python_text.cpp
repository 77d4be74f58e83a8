/*
 * Carries names between Python and the project as bytes, so that a name need not be valid UTF-8.
 */
#include "python_text.h"

#include "files/file_names.h"

namespace pykit {

QString NameOf(const std::filesystem::path& name)
{
    return kit::NameFromBytes(QByteArray::fromStdString(name.native()));
}

pybind11::str PythonText(const QString& text)
{
    const QByteArray bytes = kit::NameBytes(text);
    // A lone byte 0xE9 becomes U+DCE9, which Python turns back into the same byte.
    PyObject* decoded = PyUnicode_DecodeUTF8(bytes.constData(), bytes.size(), "surrogateescape");
    if (!decoded)
        throw pybind11::error_already_set();
    // The decoder returned a new reference; steal takes it over, where borrowing would leak it.
    return pybind11::reinterpret_steal<pybind11::str>(decoded);
}

}  // namespace pykit
