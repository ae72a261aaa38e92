#include "toolkit/label.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <gtest/gtest.h>

#include "tests/support/drawn_label.h"
#include "tests/support/qt_print.h"

namespace {

const style_etiquette enroule{Qt::AlignLeft, std::nullopt, Qt::black, {}, false, true};
const style_etiquette une_ligne{Qt::AlignHCenter, std::nullopt, Qt::black, {}, false, false};

TEST(Etiquette, CaptionThatWouldNotFitIsDrawnNarrower) {
    QWidget fenetre;
    const QString texte =
        QStringLiteral("Vous pouvez egalement les telecharger sur notre site Internet:");
    struct cas {
        int largeur, hauteur;
        bool retour_a_la_ligne;
        bool plus_etroite;
        const char* quoi;
    };
    const int pleine = QFontMetrics(police({})).horizontalAdvance(texte);
    const cas table[] = {
        {pleine + 10, 17, true, false, "fits as it is"},
        {pleine * 97 / 100, 17, true, true, "wrapped: fits a little narrower"},
        {pleine * 97 / 100, 34, true, false, "wrapped: two lines fit"},
        {pleine * 97 / 100, 17, false, true, "one line: fits a little narrower"},
        {pleine * 3 / 4, 17, false, true, "one line: fits in a smaller size"},
        {pleine, 17, false, false, "one line: fits exactly"},
        {pleine / 2, 17, true, false, "wrapped: far too long, left as it is"},
        {pleine / 2, 17, false, false, "one line: far too long, left as it is"},
    };
    for (const cas& c : table) {
        style_etiquette s = c.retour_a_la_ligne ? enroule : une_ligne;
        etiquette e(&fenetre, s, texte);
        e.setGeometry(0, 0, c.largeur, c.hauteur);
        EXPECT_EQ(e.police_dessinee() != e.font(), c.plus_etroite) << c.quoi;
        if (c.plus_etroite) {
            EXPECT_EQ(lignes_dessinees(e).size(), 1u) << c.quoi;
            const QFontMetrics dessinee(e.police_dessinee());
            EXPECT_LE(dessinee.horizontalAdvance(texte), c.largeur) << c.quoi;
            // No smaller than 3/4 of the size, no narrower than 85 %.
            EXPECT_GE(e.police_dessinee().pixelSize() * 4, e.font().pixelSize() * 3) << c.quoi;
            EXPECT_GE(e.police_dessinee().stretch(), 85) << c.quoi;
        }
    }
}

// A heading taller than its label on its one line gains nothing narrower.
TEST(Etiquette, HeadingTallerThanItsLabelKeepsItsFont) {
    QWidget fenetre;
    style_etiquette s = enroule;
    s.police = {famille_police::ms_sans_serif, 32, true};
    etiquette e(&fenetre, s, QStringLiteral("TARVEL"));
    e.setGeometry(0, 0, 289, 33);
    EXPECT_EQ(e.police_dessinee(), e.font());
}

// A caption that another control's text follows on its line keeps within
// its limit, though its box is wider.
TEST(Etiquette, LimitedCaptionKeepsWithinItsLimit) {
    QWidget fenetre;
    const QString texte = QStringLiteral("Adresse E-Mail :");
    const int pleine = QFontMetrics(police({})).horizontalAdvance(texte);
    for (bool retour_a_la_ligne : {true, false}) {
        etiquette e(&fenetre, retour_a_la_ligne ? enroule : une_ligne, texte);
        e.setGeometry(0, 0, 2 * pleine, 17);
        EXPECT_EQ(e.police_dessinee(), e.font());
        e.limite_largeur_du_texte(pleine - 4);
        EXPECT_EQ(e.zone_du_texte(), QRect(0, 0, pleine - 4, 17));
        EXPECT_LE(QFontMetrics(e.police_dessinee()).horizontalAdvance(texte), pleine - 4);
        EXPECT_LT(encre(e).droite, pleine - 4) << retour_a_la_ligne;
        EXPECT_EQ(lignes_dessinees(e).size(), 1u);
        // A limit beyond the box changes nothing.
        e.limite_largeur_du_texte(4 * pleine);
        EXPECT_EQ(e.zone_du_texte(), e.contentsRect());
        EXPECT_EQ(e.police_dessinee(), e.font());
    }
}

// A caption drawn narrower looks exactly as a label given that font draws it.
TEST(Etiquette, NarrowerCaptionIsDrawnInItsNarrowerFont) {
    QWidget fenetre;
    const QString texte = QStringLiteral("WWWWWWWWWW");
    for (const style_etiquette& s : {enroule, une_ligne}) {
        style_etiquette grande = s;
        grande.police = {famille_police::ms_serif, 18, true};
        etiquette e(&fenetre, grande, texte);
        e.setGeometry(0, 0, 129, 25);
        ASSERT_NE(e.police_dessinee(), e.font());
        etiquette temoin(&fenetre, grande, texte);
        temoin.setFont(e.police_dessinee());
        temoin.setGeometry(0, 0, 129, 25);
        ASSERT_EQ(temoin.police_dessinee(), temoin.font());
        EXPECT_EQ(dessin_seul(e), dessin_seul(temoin));
    }
}

// Blanks take their room and wrap as words: a run of blanks fills its line
// and the next, and the word after it starts behind the blanks left over.
TEST(Etiquette, RunOfBlanksWrapsAsWordsDo) {
    QWidget fenetre;
    const QFontMetricsF m(police({}));
    const qreal blanc = m.horizontalAdvance(QLatin1Char(' '));
    const int largeur = 80;
    const qreal ab = m.horizontalAdvance(QStringLiteral("ab"));
    const int sur_la_ligne = static_cast<int>((largeur - ab) / blanc);
    const int par_ligne = static_cast<int>(largeur / blanc);
    const QString blanc_seul = QStringLiteral(" ");
    struct cas {
        int blancs;
        std::vector<QString> lignes;
    };
    const cas table[] = {
        {1, {"ab cd"}},
        {3, {"ab   cd"}},
        // Qt's own wrapping: the word does not fit behind the blanks.
        {sur_la_ligne, {"ab" + blanc_seul.repeated(sur_la_ligne), "cd"}},
        {sur_la_ligne + 2, {"ab", "  cd"}},
        {sur_la_ligne + par_ligne + 3, {"ab", "", "   cd"}},
    };
    for (const cas& c : table) {
        const QString texte = "ab" + blanc_seul.repeated(c.blancs) + "cd  ";
        etiquette e(&fenetre, enroule, texte);
        e.setGeometry(0, 0, largeur, 100);
        std::vector<QString> lignes;
        for (const ligne_dessinee& l : lignes_dessinees(e)) lignes.push_back(l.texte);
        // The line breaks that the run became end their lines; the blanks at
        // the caption's end are left to hang.
        for (QString& l : lignes) l.remove(QChar::LineSeparator);
        lignes.back().chop(2);
        EXPECT_EQ(lignes, c.lignes) << c.blancs << " blanks";
        EXPECT_EQ(e.texte_dessine() == texte, c.lignes.size() == 1 || c.blancs == sur_la_ligne)
            << c.blancs << " blanks";
    }
}

}  // namespace
