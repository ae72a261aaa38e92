/*
 * Lists every named picture with its pixel size and the embedded sources it is built from: a PNG
 * drawn first, then an SVG drawn over it, and either may be nullptr. The constant array is handed
 * out through table_images as a read-only span. The lookup in pictures.cpp scans it in order and
 * stops at the first equal name, so a repeated name would leave the later entry unreachable.
 */
#include "resources/picture_table.h"

namespace images {

namespace {

// PNG("fond") joins string literals into the single path ":/pictures/fond.png", so the argument
// must itself be a literal.
#define PNG(f) ":/pictures/" f ".png"
#define SVG(f) ":/pictures/" f ".svg"

// Several entries share one source. The signs all use enseigne.png, and since the image is made at
// the entry's size with the PNG drawn at (0, 0), each sign keeps only that top-left part. "icone"
// renders the mur_0 SVG into a 32 by 32 rectangle.
constexpr fiche_image table[] = {
    // The window's stone and the two planks of the side panels.
    {"fond", 640, 460, PNG("fond"), nullptr},
    {"planche", 184, 452, PNG("planche"), nullptr},
    {"planche_aide", 184, 452, PNG("planche"), SVG("planche_aide")},

    // Signs of the game panel: their frames and texts over one board of wood.
    {"joueur_1", 136, 31, PNG("enseigne"), SVG("joueur_1")},
    {"joueur_2", 135, 29, PNG("enseigne"), SVG("joueur_2")},
    {"nom", 135, 61, PNG("enseigne"), SVG("nom")},
    {"placez_mur", 127, 109, PNG("enseigne"), SVG("placez_mur")},
    {"placez_pion", 127, 109, PNG("enseigne"), SVG("placez_pion")},
    {"deplacez_pion", 128, 111, PNG("enseigne"), SVG("deplacez_pion")},
    {"match_nul", 126, 110, PNG("enseigne"), SVG("match_nul")},
    {"gagne", 126, 109, PNG("enseigne"), SVG("gagne")},
    {"deplacement", 146, 29, PNG("enseigne"), SVG("deplacement")},
    {"cavalier", 133, 33, PNG("enseigne"), SVG("cavalier")},
    {"roi", 132, 34, PNG("enseigne"), SVG("roi")},

    // Picture buttons, normal and pressed.
    {"bouton_aide", 142, 34, nullptr, SVG("bouton_aide")},
    {"bouton_aide_enfonce", 142, 34, nullptr, SVG("bouton_aide_enfonce")},
    {"bouton_quitter", 142, 41, nullptr, SVG("bouton_quitter")},
    {"bouton_quitter_enfonce", 142, 41, nullptr, SVG("bouton_quitter_enfonce")},

    // Pawns.
    {"pion_0", 32, 32, nullptr, SVG("pion_0")},
    {"pion_1", 32, 32, nullptr, SVG("pion_1")},
    {"pion_2", 32, 32, nullptr, SVG("pion_2")},
    {"pion_3", 32, 32, nullptr, SVG("pion_3")},
    {"pion_4", 32, 32, nullptr, SVG("pion_4")},
    {"pion_5", 32, 32, nullptr, SVG("pion_5")},
    {"pion_6", 32, 32, nullptr, SVG("pion_6")},
    {"pion_7", 32, 32, nullptr, SVG("pion_7")},
    {"pion_8", 32, 32, nullptr, SVG("pion_8")},
    {"pion_9", 32, 32, nullptr, SVG("pion_9")},
    {"pion_10", 32, 32, nullptr, SVG("pion_10")},
    {"pion_11", 32, 32, nullptr, SVG("pion_11")},

    // Walls.
    {"mur_0", 32, 32, nullptr, SVG("mur_0")},
    {"mur_1", 32, 32, nullptr, SVG("mur_1")},
    {"mur_2", 32, 32, nullptr, SVG("mur_2")},
    {"mur_3", 32, 32, nullptr, SVG("mur_3")},
    {"mur_4", 32, 32, nullptr, SVG("mur_4")},

    // Help check box, wall placeholder and icons. The program icon is the
    // first wall picture.
    {"aide_oui", 32, 32, nullptr, SVG("aide_oui")},
    {"aide_non", 32, 32, nullptr, SVG("aide_non")},
    {"disque_jaune", 32, 32, nullptr, SVG("disque_jaune")},
    {"icone", 32, 32, nullptr, SVG("mur_0")},
    {"eclair", 32, 32, nullptr, SVG("eclair")},
    {"icone_info", 32, 32, nullptr, SVG("icone_info")},
    {"logo", 32, 32, nullptr, SVG("logo")},
};

#undef PNG
#undef SVG

}  // namespace

// The span views the static array itself, so its pointers stay valid for the whole run.
std::span<const fiche_image> table_images() { return table; }

}  // namespace images
