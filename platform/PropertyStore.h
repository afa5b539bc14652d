#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <initializer_list>
#include <utility>

// A control's stored properties, as a host window keeps them: keys matched without regard to
// case, a missing key giving the default the reader passes.
class PropertyStore {
public:
    PropertyStore() = default;
    PropertyStore(std::initializer_list<std::pair<QString, QVariant>> values);

    QVariant read(const QString& key, const QVariant& default_value) const;
    // Keeps the value; one equal to its default is kept as well.
    void write(const QString& key, const QVariant& value, const QVariant& default_value);
    bool contains(const QString& key) const;
    QStringList keys() const;

private:
    QList<std::pair<QString, QVariant>> values_;
};
