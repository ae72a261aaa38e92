/*
 * Builds a QFont from a style_police: the family mapped to a Liberation font, the size in pixels,
 * and the weight and underline.
 */
#include "toolkit/fonts.h"

namespace {

QString nom_famille(famille_police f) {
    switch (f) {
    case famille_police::ms_serif: return QStringLiteral("Liberation Serif");
    case famille_police::terminal: return QStringLiteral("Liberation Mono");
    case famille_police::ms_sans_serif: break;
    }
    // ms_sans_serif, and any value outside the enum, falls through to Liberation Sans.
    return QStringLiteral("Liberation Sans");
}

}  // namespace

QFont police(const style_police& style) {
    QFont f(nom_famille(style.famille));
    f.setPixelSize(style.pixels);
    f.setBold(style.gras);
    f.setUnderline(style.souligne);
    f.setKerning(false);
    return f;
}
