#include "toolkit/label.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

// Lines of the caption as drawn in the label's width.
int lignes(const etiquette& e) {
    const QFontMetrics m(e.police_dessinee());
    return m.boundingRect(e.contentsRect(), Qt::TextWordWrap, e.text()).height() / m.lineSpacing();
}

TEST(Etiquette, WrappedCaptionThatWouldLoseItsLastLineIsDrawnNarrower) {
    QWidget fenetre;
    const QString texte = QStringLiteral("Vous pouvez egalement les telecharger sur notre site Internet:");
    const style_etiquette enroule{Qt::AlignLeft, std::nullopt, Qt::black, {}, false, true};
    struct cas {
        int largeur, hauteur;
        bool retour_a_la_ligne;
        bool plus_etroite;
    };
    const int pleine = QFontMetrics(police({})).horizontalAdvance(texte);
    const cas table[] = {
        {pleine + 10, 17, true, false},         // fits as it is
        {pleine * 97 / 100, 17, true, true},    // fits a little narrower
        {pleine * 97 / 100, 34, true, false},   // two lines fit
        {pleine * 97 / 100, 17, false, false},  // does not wrap: cut, as before
        {pleine / 2, 17, true, false},          // far too long: left as it is
    };
    for (const cas& c : table) {
        style_etiquette s = enroule;
        s.retour_a_la_ligne = c.retour_a_la_ligne;
        etiquette e(&fenetre, s, texte);
        e.setGeometry(0, 0, c.largeur, c.hauteur);
        EXPECT_EQ(e.police_dessinee() != e.font(), c.plus_etroite) << c.largeur << "x" << c.hauteur;
        if (c.plus_etroite) {
            EXPECT_EQ(lignes(e), 1);
        }
    }
}

}  // namespace
