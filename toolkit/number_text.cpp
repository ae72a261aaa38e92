/*
 * Writes an integer with a leading blank unless negative: 7 gives " 7".
 */
#include "toolkit/number_text.h"

QString texte_nombre(int valeur) {
    return valeur < 0 ? QString::number(valeur) : QLatin1Char(' ') + QString::number(valeur);
}
