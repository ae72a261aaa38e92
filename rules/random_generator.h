#pragma once
// The one pseudo-random generator of the game, used through two operations:
// resemence reseeds it from the time of day, tire draws a float in [0, 1).

#include <cstdint>
#include <functional>
#include <random>

class generateur {
public:
    virtual ~generateur() = default;
    // Seeds the sequence from the time of day.
    virtual void resemence() = 0;
    // The next value of the sequence, uniform in [0, 1); never 1.0.
    virtual float tire() = 0;
};

// Seconds since local midnight, with their fraction.
float secondes_depuis_minuit();

// The generator the game plays with: a 32-bit Mersenne twister seeded from a
// clock that gives the seconds since midnight. The clock can be replaced.
class generateur_horloge final : public generateur {
public:
    using horloge = std::function<float()>;

    explicit generateur_horloge(horloge h = secondes_depuis_minuit);

    void resemence() override;
    float tire() override;

private:
    horloge horloge_;
    std::mt19937 moteur_;
};

// A draw formed from the top 24 bits of a 32-bit value: exact in a float, and
// at most 1 - 2^-24.
constexpr float tirage_depuis_entier(uint32_t v) { return static_cast<float>(v >> 8) * 0x1.0p-24f; }
