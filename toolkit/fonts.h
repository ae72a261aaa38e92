#pragma once
// The fonts of the layouts. The old system fonts are replaced by Liberation
// fonts of the same size and weight; sizes are in pixels, so that the layout
// does not change with the screen's resolution.

#include <QFont>

enum class famille_police {
    ms_sans_serif,  // Liberation Sans
    ms_serif,       // Liberation Serif
    terminal,       // Liberation Mono
};

struct style_police {
    famille_police famille = famille_police::ms_sans_serif;
    int pixels = 11;  // 8.25 pt
    bool gras = false;
    bool souligne = false;
};

QFont police(const style_police& style);
