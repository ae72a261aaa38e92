/*
 * Seeds a 32-bit Mersenne twister from a replaceable clock and turns each 32-bit output into a
 * float in [0, 1).
 */
#include "rules/random_generator.h"

#include <bit>
#include <chrono>
#include <ctime>
#include <utility>

float secondes_depuis_minuit() {
    using namespace std::chrono;
    const auto maintenant = system_clock::now();
    const std::time_t t = system_clock::to_time_t(maintenant);
    std::tm local{};
    localtime_r(&t, &local);
    const auto depuis_seconde =
        duration_cast<microseconds>(maintenant - system_clock::from_time_t(t)).count();
    // Hours, minutes and seconds of local time plus the microseconds past the whole second. For
    // example, 13:05:30.25 gives 47130.25.
    const double secondes = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec +
                            static_cast<double>(depuis_seconde) / 1e6;
    return static_cast<float>(secondes);
}

generateur_horloge::generateur_horloge(horloge h) : horloge_(std::move(h)) {}

void generateur_horloge::resemence() {
    // The same time of day gives the same sequence.
    moteur_.seed(std::bit_cast<uint32_t>(horloge_()));
}

float generateur_horloge::tire() { return tirage_depuis_entier(static_cast<uint32_t>(moteur_())); }
