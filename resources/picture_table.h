// Where each named picture comes from: its size and its source files in the
// embedded resources (a PNG drawn first, an SVG drawn over it; either may be
// absent).
#pragma once

#include <span>

namespace images {

struct fiche_image {
    const char* nom;
    int largeur;
    int hauteur;
    const char* png;  // ":/pictures/....png" or nullptr
    const char* svg;  // ":/pictures/....svg" or nullptr
};

std::span<const fiche_image> table_images();

}  // namespace images
