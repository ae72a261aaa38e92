/*
 * Turns twips into whole pixels: 37 twips is 2.47, so 2.
 */
#include "toolkit/twips.h"

#include <cmath>

int en_pixels(double twips) { return static_cast<int>(std::nearbyint(twips / twips_par_pixel)); }
