#pragma once

#include <QString>

// What a material step hands back: the value, or the Russian message the window shows instead of
// starting the run.
template <typename T> struct Outcome {
    T value{};
    QString error;

    bool ok() const { return error.isEmpty(); }

    static Outcome success(T v) { return Outcome{std::move(v), QString()}; }
    static Outcome failure(QString message) { return Outcome{T{}, std::move(message)}; }
};
