#include "platform/Random.h"

#include <QQueue>
#include <QTime>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace {

// The runtime's linear congruential generator: a 24-bit state, each value the state over 2^24 in
// single precision.
constexpr std::uint32_t InitialState = 0x50000;
constexpr std::uint32_t Multiplier = 0x43FD43FD;
constexpr std::uint32_t Increment = 0xC39EC3;
constexpr std::uint32_t StateMask = 0xFFFFFF;

struct Generator {
    std::uint32_t state = InitialState;
    QQueue<double> fed;
    int drawn = 0;
};

Generator& generator()
{
    static Generator g;
    return g;
}

// Folds a 32-bit pattern into bits 8 to 23 of the state; the low byte stays, so a reseed never
// restarts the sequence.
void fold(std::int32_t high)
{
    const std::int32_t mixed = ((high & 0xFFFF) ^ (high >> 16)) * 256;
    Generator& g = generator();
    g.state = ((g.state & 0xFF0000FFu) | std::uint32_t(mixed)) & StateMask;
}

} // namespace

namespace rnd {

void seed(double value)
{
    fold(std::int32_t(std::uint32_t(std::bit_cast<std::uint64_t>(value) >> 32)));
}

void reseed_from_clock()
{
    fold(std::bit_cast<std::int32_t>(seconds_since_midnight()));
}

double next()
{
    Generator& g = generator();
    ++g.drawn;
    if (!g.fed.isEmpty())
        return g.fed.dequeue();
    g.state = (g.state * Multiplier + Increment) & StateMask;
    return double(float(g.state) / float(StateMask + 1));
}

Source program_source()
{
    return [] { return next(); };
}

qsizetype pick(double value, qsizetype n)
{
    const double k = std::floor(value * static_cast<double>(n));
    if (!(k >= 0))
        return 0;
    return std::min(static_cast<qsizetype>(std::min(k, static_cast<double>(n))), n - 1);
}

float seconds_since_midnight()
{
    return float(QTime::currentTime().msecsSinceStartOfDay() / 1000.0);
}

void restart()
{
    Generator& g = generator();
    g.state = InitialState;
    g.fed.clear();
    g.drawn = 0;
}

void feed(const QList<double>& values)
{
    Generator& g = generator();
    g.fed.clear();
    for (double v : values)
        g.fed.enqueue(v);
    g.drawn = 0;
}

void clear_feed()
{
    generator().fed.clear();
}

int drawn_since_feed()
{
    return generator().drawn;
}

} // namespace rnd
