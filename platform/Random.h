#pragma once

#include <QList>

#include <functional>

// The program's one random generator: uniform values in [0, 1), seeded from the time of day at
// start. A reseed folds a value into the current state and does not restart the sequence.
namespace rnd {

// Where a draw takes its values, uniform in [0, 1): the program's generator, or a fixed sequence
// that a test hands in.
using Source = std::function<double()>;
// The program's generator as a source: each call is next().
Source program_source();

// Position floor(value * n), from 0, in a pool of n entries. The generator never gives 1, but a
// value from another source must not reach outside the pool either.
qsizetype pick(double value, qsizetype n);

void seed(double value);
// Reseeds from the seconds since midnight.
void reseed_from_clock();
// The next value, 0 <= v < 1.
double next();
// Seconds since local midnight with their fraction, in single precision.
float seconds_since_midnight();

// Back to the state of a freshly started program, for tests that check exact sequences.
void restart();

// Tests feed the values that the next draws return, first to last; after them the generator
// goes on as before.
void feed(const QList<double>& values);
void clear_feed();
// How many values were drawn since the last feed (fed or not).
int drawn_since_feed();

} // namespace rnd
