#pragma once
// Twips, the unit of containers and of window sizes, and pixels, the unit of
// the game window's own surface: 15 twips to the pixel. Every conversion goes
// through these two functions.

inline constexpr int twips_par_pixel = 15;

// Twips to pixels, rounded to the nearest pixel (a whole number of twips is
// never half-way between two pixels).
int en_pixels(double twips);

// Pixels to twips: exact.
constexpr double en_twips(double pixels) { return pixels * twips_par_pixel; }
