/*
 * Keeps the pairs in a list in the order they were added and finds a key by a linear scan in which
 * the first match wins.
 */
#include "platform/PropertyStore.h"

// Duplicates are not merged here: of two names that differ only in case, read and write reach the
// first alone, while keys() lists both.
PropertyStore::PropertyStore(std::initializer_list<std::pair<QString, QVariant>> values) : values_(values) {}

QVariant PropertyStore::read(const QString& key, const QVariant& default_value) const
{
    for (const auto& [name, value] : values_) {
        if (name.compare(key, Qt::CaseInsensitive) == 0)
            return value;
    }
    return default_value;
}

void PropertyStore::write(const QString& key, const QVariant& value, const QVariant& default_value)
{
    Q_UNUSED(default_value);
    for (auto& [name, stored] : values_) {
        if (name.compare(key, Qt::CaseInsensitive) == 0) {
            // The name keeps its first spelling: "Width" written again as "WIDTH" is still listed
            // as "Width".
            stored = value;
            return;
        }
    }
    values_.append({key, value});
}

bool PropertyStore::contains(const QString& key) const
{
    for (const auto& entry : values_) {
        if (entry.first.compare(key, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QStringList PropertyStore::keys() const
{
    QStringList names;
    for (const auto& entry : values_)
        names.append(entry.first);
    return names;
}
