#include "install/core/registry/registry_tree.h"

#include <QStringList>

#include <algorithm>

namespace install {

namespace {

const QByteArray header = "KRT2910 registry 1";

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool isBelow(const QString& path, const QString& top)
{
    // The backslash after the top path is required, so "A\B" covers "A\B\C" but not "A\BC". An
    // empty top covers every path.
    return top.isEmpty() || sameName(path, top) ||
           (path.size() > top.size() && path[top.size()] == '\\' && sameName(path.left(top.size()), top));
}

// Percent signs, double quotes and control characters are written as %XX, so that every line
// of the file stays one line and quotes only delimit.
QByteArray encoded(const QString& text)
{
    QByteArray out;
    for (const char c : text.toUtf8()) {
        const auto byte = static_cast<unsigned char>(c);
        // Works on UTF-8 bytes: "50%" becomes "50%25" and a line feed "%0A", while bytes from 0x80
        // up stay as they are. Brackets are escaped too, since they delimit key lines.
        if (byte < 0x20 || byte == 0x7F || c == '%' || c == '"' || c == '[' || c == ']')
            out += '%' + QByteArray::number(byte, 16).rightJustified(2, '0').toUpper();
        else
            out += c;
    }
    return out;
}

std::optional<QString> decoded(const QByteArray& text)
{
    QByteArray out;
    for (int i = 0; i < text.size(); ++i) {
        // The writer escapes these characters, so a bare one means damage.
        if (text[i] == '"' || text[i] == '[' || text[i] == ']')
            return std::nullopt;
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        bool ok = false;
        const int byte = text.mid(i + 1, 2).toInt(&ok, 16);
        // The size test catches an escape cut short at the end: in "%4" the digit alone would
        // still parse as a number.
        if (!ok || i + 2 >= text.size())
            return std::nullopt;
        out += static_cast<char>(byte);
        i += 2;
    }
    return QString::fromUtf8(out);
}

// A value line: "name"="data", or @="data" for the default value.
std::optional<QPair<QString, QString>> valueLine(const QByteArray& line)
{
    QByteArray rest;
    QString name;
    if (line.startsWith("@=\"")) {
        rest = line.mid(3);
    } else {
        if (!line.startsWith('"'))
            return std::nullopt;
        // A quote inside a name is written as %22, so the first match is the real border, even for
        // a name that contains "=".
        const int close = line.indexOf("\"=\"", 1);
        if (close < 0)
            return std::nullopt;
        const auto decodedName = decoded(line.mid(1, close - 1));
        // An empty name in quotes is refused; the default value has only the "@" form.
        if (!decodedName || decodedName->isEmpty())
            return std::nullopt;
        name = *decodedName;
        rest = line.mid(close + 3);
    }
    if (!rest.endsWith('"'))
        return std::nullopt;
    const auto data = decoded(rest.left(rest.size() - 1));
    if (!data)
        return std::nullopt;
    return QPair<QString, QString>(name, *data);
}

}  // namespace

QString RegistryTree::normalizedPath(const QString& key)
{
    return key.split('\\', Qt::SkipEmptyParts).join('\\');
}

RegistryTree::Key* RegistryTree::find(const QString& path)
{
    // The returned pointer is good only until allKeys next grows or shrinks.
    for (Key& key : allKeys) {
        if (sameName(key.path, path))
            return &key;
    }
    return nullptr;
}

const RegistryTree::Key* RegistryTree::find(const QString& path) const
{
    return const_cast<RegistryTree*>(this)->find(path);
}

bool RegistryTree::hasKey(const QString& path) const
{
    // The root counts as present even when the list has no entry for it.
    return path.isEmpty() || find(path);
}

void RegistryTree::ensureKey(const QString& path)
{
    const QStringList parts = path.split('\\', Qt::SkipEmptyParts);
    QString prefix;
    for (const QString& part : parts) {
        // For "A\B\C" the prefixes are "A", "A\B" and "A\B\C", so parents are added before their
        // children. A key that exists keeps its spelling.
        prefix = prefix.isEmpty() ? part : prefix + '\\' + part;
        if (!find(prefix))
            allKeys.push_back({prefix, {}});
    }
    // The root gets an entry of its own only when it is asked for by its empty path, as setValue
    // does to store a value there.
    if (path.isEmpty() && !find(path))
        allKeys.push_front({QString(), {}});
}

void RegistryTree::setValue(const QString& path, const QString& name, const QString& data)
{
    ensureKey(path);
    // Not null for a normalized path, since ensureKey has just added it. A path with stray
    // backslashes would be stored in another form and not be found.
    Key* key = find(path);
    for (auto& value : key->values) {
        if (sameName(value.first, name)) {
            value.second = data;
            return;
        }
    }
    key->values.push_back({name, data});
}

std::optional<QString> RegistryTree::value(const QString& path, const QString& name) const
{
    const Key* key = find(path);
    // A missing key and a missing value both give nothing, which differs from a value that is an
    // empty string.
    if (!key)
        return std::nullopt;
    for (const auto& value : key->values) {
        if (sameName(value.first, name))
            return value.second;
    }
    return std::nullopt;
}

bool RegistryTree::removeTree(const QString& path)
{
    if (!find(path))
        return false;
    allKeys.erase(
        std::remove_if(allKeys.begin(), allKeys.end(), [&](const Key& key) { return isBelow(key.path, path); }),
        allKeys.end());
    return true;
}

QByteArray RegistryTree::text() const
{
    QByteArray out = header + '\n';
    for (const Key& key : allKeys) {
        out += "\n[" + encoded(key.path) + "]\n";
        for (const auto& value : key.values) {
            out += value.first.isEmpty() ? QByteArray("@") : '"' + encoded(value.first) + '"';
            out += "=\"" + encoded(value.second) + "\"\n";
        }
    }
    return out;
}

std::optional<RegistryTree> RegistryTree::fromText(const QByteArray& text)
{
    const QList<QByteArray> lines = text.split('\n');
    if (lines.isEmpty() || lines.first() != header)
        return std::nullopt;
    RegistryTree tree;
    Key* current = nullptr;
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        if (line.isEmpty())
            continue;
        if (line.startsWith('[')) {
            if (!line.endsWith(']'))
                return std::nullopt;
            const auto path = decoded(line.mid(1, line.size() - 2));
            // A path in a form the tree would not hold, or one that repeats an earlier key in any
            // case, counts as damage.
            if (!path || normalizedPath(*path) != *path || tree.find(*path))
                return std::nullopt;
            tree.allKeys.push_back({*path, {}});
            // Taken again after each append, because growing the vector can move its elements.
            current = &tree.allKeys.last();
            continue;
        }
        const auto value = valueLine(line);
        // A value line before the first key line belongs to no key and is refused.
        if (!current || !value)
            return std::nullopt;
        current->values.push_back(*value);
    }
    return tree;
}

}  // namespace install
