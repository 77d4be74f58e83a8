#pragma once

#include <QByteArray>
#include <QPair>
#include <QString>
#include <QVector>

#include <optional>

namespace install {

// The keys and string values of one registry root. Key paths are separated by backslashes,
// without a leading one; the root itself is the empty path. Names match without regard to case.
class RegistryTree {
public:
    struct Key {
        QString path;
        QVector<QPair<QString, QString>> values;
    };

    bool hasKey(const QString& path) const;
    // Creates the key and every missing parent.
    void ensureKey(const QString& path);
    void setValue(const QString& path, const QString& name, const QString& data);
    std::optional<QString> value(const QString& path, const QString& name) const;
    // Removes the key and all its subkeys; false when there was no such key.
    bool removeTree(const QString& path);
    const QVector<Key>& keys() const { return allKeys; }

    // The text of a registry file, and the tree of one; nothing when the text is damaged.
    QByteArray text() const;
    static std::optional<RegistryTree> fromText(const QByteArray& text);

    // A key path as the tree holds it: no empty components, no leading or trailing backslash.
    static QString normalizedPath(const QString& key);

private:
    Key* find(const QString& path);
    const Key* find(const QString& path) const;

    QVector<Key> allKeys;
};

}  // namespace install
