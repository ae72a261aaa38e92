/*
 * Layout tests of the information window Form2, built by the FenetreInfo fixture. They check the
 * window's frame, caption, icon and colours; the buttons' places, fonts and tab order; and, for
 * every page, each label's text, place, font, colour, alignment and cursor. Some checks go past
 * the widget's properties to what is drawn, using grabs of the window and the lignes_dessinees,
 * encre and texte_dessine helpers. These prove that texts fit their labels, leave a gap before the
 * link or edge that follows, and break where the page expects. The last test places the lines and
 * logos, and checks the logo's border.
 */
#include <QAbstractButton>
#include <QFontInfo>
#include <QUrl>

#include "resources/pictures.h"
#include "tests/support/drawn_label.h"
#include "tests/info_window/form2_fixture.h"

namespace {

TEST_F(FenetreInfo, WindowIsFixedRedWithItsCaptionAndIcon) {
    EXPECT_EQ(f->windowTitle(), "Info sur : TARVEL");
    EXPECT_EQ(f->size(), QSize(569, 209));
    // Equal minimum and maximum sizes make the window fixed at 569 by 209.
    EXPECT_EQ(f->minimumSize(), f->maximumSize());
    const Qt::WindowFlags drapeaux = f->windowFlags();
    EXPECT_TRUE(drapeaux & Qt::WindowTitleHint);
    EXPECT_TRUE(drapeaux & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(drapeaux & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(drapeaux & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(drapeaux & Qt::WindowContextHelpButtonHint);
    // The icon is compared as a 32 by 32 rendering against the picture resource's image.
    EXPECT_EQ(f->windowIcon().pixmap(32, 32).toImage(),
              images::image(QStringLiteral("icone_info")).toImage());
    // Red in the margins and between the buttons; light grey on the page.
    const QImage vue = f->grab().toImage();
    // These points are the top-left margin, the gap between the first two buttons (y 44, between
    // 40 and 48), the gap between the buttons' right edge at 249 and the pages at 256, and the
    // bottom-right corner past the last button.
    for (QPoint p : {QPoint(2, 2), QPoint(100, 44), QPoint(252, 100), QPoint(565, 205)})
        EXPECT_EQ(vue.pixelColor(p), QColor(255, 0, 0)) << p.x() << "," << p.y();
    // This point falls inside the page rectangle (256 to 561 by 8 to 161), so it shows the page's
    // grey.
    EXPECT_EQ(vue.pixelColor(556, 158), QColor(192, 192, 192));
}

TEST_F(FenetreInfo, ButtonsAndPagesLieWhereTheLayoutPutsThem) {
    struct cas {
        QAbstractButton* b;
        const char* legende;
        QRect place;
    };
    // The four left buttons are 241 wide and 40 apart, from y 8 to 128. The last spans the width
    // below them, ending at x 561 like the pages.
    const cas boutons[] = {
        {f->Command1, "Comment jouer ?", {8, 8, 241, 33}},
        {f->Command2, "Comment s'enregistrer ?", {8, 48, 241, 33}},
        {f->Command3, "Comment recevoir d'autres jeux ?", {8, 88, 241, 33}},
        {f->Command4, "A propos de TARVEL ...", {8, 128, 241, 33}},
        {f->Command5, "Retour au jeu", {8, 168, 553, 33}},
    };
    for (const cas& c : boutons) {
        EXPECT_EQ(c.b->text(), QString::fromUtf8(c.legende));
        EXPECT_EQ(c.b->geometry(), c.place) << c.legende;
        // QFontInfo gives the font as resolved on this system, so the family checks the font
        // actually found.
        const QFontInfo police(c.b->font());
        EXPECT_EQ(police.family(), "Liberation Sans");
        EXPECT_EQ(police.pixelSize(), 13);
        EXPECT_TRUE(police.bold());
    }
    // Tab goes from the first button to the last, and nowhere else.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(boutons[k].b->nextInFocusChain(), boutons[k + 1].b) << k;
    // All four pages share one rectangle, so which page shows depends only on which is visible.
    for (boite_image* page : pages()) EXPECT_EQ(page->geometry(), QRect(256, 8, 305, 153));
}

// Every text of the four pages: where it lies (pixels of its page), what it
// says, blanks included, and how.
TEST_F(FenetreInfo, PagesHoldTheirTextsInTheirFontsAndColours) {
    // One label style: pixel size, bold, underline, text colour and horizontal alignment.
    struct style {
        int pixels;
        bool gras, souligne;
        QColor couleur;
        Qt::AlignmentFlag alignement;
    };
    const QColor bleu(0, 0, 255), vert(27, 150, 36), rouge_sombre(64, 0, 0);
    const style normal{11, false, false, Qt::black, Qt::AlignLeft};
    const style titre_vert{13, true, true, vert, Qt::AlignLeft};
    const style titre_bleu{13, true, true, bleu, Qt::AlignHCenter};
    const style adresse{13, true, false, Qt::black, Qt::AlignHCenter};
    const style adresse_petite{11, true, false, Qt::black, Qt::AlignHCenter};
    const style nom{13, true, true, Qt::black, Qt::AlignHCenter};
    const style rubrique{11, false, false, rouge_sombre, Qt::AlignLeft};
    const style lien{11, false, true, rouge_sombre, Qt::AlignLeft};

    // The address, site and mail texts are read from one label each, so the table proves the same
    // strings appear on every page without fixing their values.
    const QString rue = f->Label22->text(), ville = f->Label23->text(), pays = f->Label24->text();
    const QString site = f->Label34->text(), courriel = f->Label33->text();
    struct cas {
        etiquette* e;
        boite_image* page;
        QString texte;
        QRect place;
        style s;
    };
    // Label3, Label27 and Label28 are compared with their own text, so for them only the place and
    // style are checked.
    const cas table[] = {
        {f->Label18,
         f->Picture1,
         "Aide de TARVEL",
         {8, 8, 289, 33},
         {18, true, false, Qt::black, Qt::AlignHCenter}},
        {f->Label19, f->Picture1, "But du jeu :", {8, 40, 105, 25}, titre_vert},
        {f->Label20,
         f->Picture1,
         "   Il faut empêcher l'adversaire de bouger.  ",
         {24, 56, 113, 41},
         normal},
        {f->Label29, f->Picture1, "Mode d'emploi :", {8, 96, 145, 25}, titre_vert},
        {f->Label30,
         f->Picture1,
         "    Chaque joueur déplace son pion puis",
         {24, 112, 105, 57},
         normal},
        {f->Label31,
         f->Picture1,
         "pose un mur à tour de rôle." + QString(68, ' ') +
             "Il est interdit de jouer sur une case déjà occupée par un joueur ou un mur.",
         {176, 40, 105, 97},
         normal},
        {f->Label25,
         f->Picture2,
         "   TARVEL est un jeu gratuit (freeware) : vous pouvez le copier et le distribuer "
         "librement. Pour vous enregistrer ou pour être tenu au courant de nos nouveaux jeux, il "
         "vous suffit de nous écrire à l'adresse ci-dessous.",
         {8, 8, 289, 57},
         normal},
        {f->Label21,
         f->Picture2,
         "Adresse :",
         {80, 64, 145, 25},
         {11, true, true, bleu, Qt::AlignHCenter}},
        {f->Label26, f->Picture2, "CORBELIN VEREZAVODIRI", {48, 80, 209, 17}, adresse_petite},
        {f->Label22, f->Picture2, rue, {80, 96, 145, 17}, adresse_petite},
        {f->Label23, f->Picture2, ville, {80, 112, 145, 17}, adresse_petite},
        {f->Label24, f->Picture2, pays, {80, 128, 145, 17}, adresse_petite},
        {f->Label12,
         f->Picture3,
         "   Pour commander gratuitement les versions sharewares de nos autres jeux, il vous "
         "suffit "
         "d'en faire la simple demande à l'adresse suivante:",
         {8, 8, 289, 41},
         normal},
        {f->Label8, f->Picture3, "Adresse :", {112, 32, 169, 25}, titre_bleu},
        {f->Label9, f->Picture3, rue, {112, 48, 169, 17}, adresse},
        {f->Label10, f->Picture3, ville, {112, 64, 169, 17}, adresse},
        {f->Label11, f->Picture3, pays, {112, 80, 169, 17}, adresse},
        {f->Label13,
         f->Picture3,
         "Vous pouvez egalement les telecharger sur notre site Internet:",
         {8, 104, 297, 17},
         normal},
        {f->Label32, f->Picture3, "Adresse E-Mail :", {8, 120, 169, 17}, rubrique},
        {f->Label33, f->Picture3, courriel, {88, 120, 97, 17}, lien},
        {f->Label35, f->Picture3, "Site Internet :", {8, 136, 89, 17}, rubrique},
        {f->Label34, f->Picture3, site, {88, 136, 209, 17}, lien},
        {f->Label1,
         f->Picture4,
         "TARVEL",
         {8, 8, 289, 33},
         {32, true, false, Qt::black, Qt::AlignHCenter}},
        {f->Label2, f->Picture4, "Réalisé par :", {8, 48, 113, 25}, titre_bleu},
        {f->Label3, f->Picture4, f->Label3->text(), {8, 72, 113, 49}, nom},
        {f->Label27, f->Picture4, f->Label27->text(), {8, 88, 113, 17}, nom},
        {f->Label28, f->Picture4, f->Label28->text(), {8, 104, 113, 17}, nom},
        {f->Label4, f->Picture4, "Adresse :", {136, 48, 169, 25}, titre_bleu},
        {f->Label5, f->Picture4, rue, {136, 72, 169, 17}, adresse},
        {f->Label6, f->Picture4, ville, {136, 88, 169, 17}, adresse},
        {f->Label7, f->Picture4, pays, {136, 104, 169, 17}, adresse},
        {f->Label37, f->Picture4, "Site Internet :", {8, 120, 89, 17}, rubrique},
        {f->Label36, f->Picture4, site, {88, 120, 201, 17}, lien},
        {f->Label38, f->Picture4, "Adresse E-Mail :", {8, 136, 97, 17}, rubrique},
        {f->Label39, f->Picture4, courriel, {88, 136, 153, 17}, lien},
    };
    // Rows go in page order, and a failure is named by the expected text.
    for (const cas& c : table) {
        const std::string qui = c.texte.toStdString();
        EXPECT_EQ(c.e->parentWidget(), c.page) << qui;
        EXPECT_EQ(c.e->text(), c.texte);
        // Needed because rows that compare a label with its own text would pass when empty.
        EXPECT_FALSE(c.e->text().isEmpty()) << qui;
        EXPECT_EQ(c.e->textFormat(), Qt::PlainText) << qui;
        EXPECT_EQ(c.e->geometry(), c.place) << qui;
        const QFontInfo police(c.e->font());
        EXPECT_EQ(police.family(), "Liberation Sans") << qui;
        EXPECT_EQ(police.pixelSize(), c.s.pixels) << qui;
        EXPECT_EQ(police.bold(), c.s.gras) << qui;
        EXPECT_EQ(c.e->font().underline(), c.s.souligne) << qui;
        EXPECT_EQ(c.e->palette().color(QPalette::WindowText), c.s.couleur) << qui;
        // Only the horizontal bits are compared, since the alignment may also hold vertical flags.
        EXPECT_EQ(c.e->alignment() & Qt::AlignHorizontal_Mask, c.s.alignement) << qui;
        // Transparent: the page's grey shows through.
        EXPECT_FALSE(c.e->autoFillBackground()) << qui;
        // Underlined but not bold matches only the lien style, so only Label33, Label34, Label36
        // and Label39 must show the up-arrow cursor.
        const bool est_un_lien = c.s.souligne && !c.s.gras;
        EXPECT_EQ(c.e->cursor().shape(), est_un_lien ? Qt::UpArrowCursor : Qt::ArrowCursor) << qui;
    }
    // The same address on both pages, and placeholders that reach no one.
    EXPECT_EQ(f->Label36->text(), site);
    EXPECT_EQ(f->Label39->text(), courriel);
    EXPECT_EQ(QUrl(site).host(), "www.example.org");
    EXPECT_TRUE(courriel.endsWith("@example.org"));
}

// Each link shows its whole address on its one line.
TEST_F(FenetreInfo, LinksFitTheirLabels) {
    // Each link's whole text in its widget font must be no wider than the label, which proves it
    // fits on one line.
    for (etiquette* e : {f->Label33, f->Label34, f->Label36, f->Label39})
        EXPECT_LE(QFontMetrics(e->font()).horizontalAdvance(e->text()), e->width())
            << e->text().toStdString();
}

// Every text shows whole: no line below its label, none past its edge.
TEST_F(FenetreInfo, EveryTextFitsItsLabel) {
    for (boite_image* page : pages()) {
        // Covers every label of each page, including any the texts test does not list.
        for (etiquette* e : page->findChildren<etiquette*>()) {
            const std::string qui = e->text().toStdString();
            const std::vector<ligne_dessinee> lignes = lignes_dessinees(*e);
            ASSERT_FALSE(lignes.empty()) << qui;
            // A heading may be taller than its label; its one line shows.
            if (lignes.size() > 1) {
                EXPECT_LE(lignes.back().bas, e->height() - 1) << qui;
            }
            // Widths are measured in the font the label draws with, not its widget font.
            const QFontMetrics m(e->police_dessinee());
            // Blanks at the ends of a line are trimmed, since wrapped lines can keep spaces that
            // take no room.
            for (const ligne_dessinee& l : lignes)
                EXPECT_LE(m.horizontalAdvance(l.texte.trimmed()), e->width()) << qui;
        }
    }
}

// The texts that run on towards another text or the page's edge: what each is
// drawn in fits before it, with a blank before a link and the page's margin
// before its edge, and the page shows it so.
TEST_F(FenetreInfo, TextsEndBeforeTheLinkOrTheEdgeThatFollows) {
    struct cas {
        etiquette* e;
        etiquette* lien;  // the link that follows on the line; none: the page's edge
    };
    // Each text is paired with the link to its right on the same line, or with nullptr when the
    // page's edge follows.
    const cas table[] = {
        {f->Label13, nullptr},    {f->Label32, f->Label33}, {f->Label33, nullptr},
        {f->Label35, f->Label34}, {f->Label34, nullptr},    {f->Label37, f->Label36},
        {f->Label36, nullptr},    {f->Label38, f->Label39}, {f->Label39, nullptr},
    };
    const int marge = 8;  // 120 twips, as on the page's left
    for (const cas& c : table) {
        const std::string qui = c.e->text().toStdString();
        const QFontMetrics m(c.e->police_dessinee());
        // One blank's width is kept only before a link; none is kept before the edge.
        const int blanc = c.lien ? m.horizontalAdvance(QLatin1Char(' ')) : 0;
        // For Label13 on a 305-wide page, the limit is 297, so its text from x 8 can take at most
        // 289 pixels.
        const int fin = c.lien ? c.lien->x() : c.e->parentWidget()->width() - marge;
        EXPECT_LE(c.e->x() + m.horizontalAdvance(c.e->texte_dessine()) + blanc, fin) << qui;
        // Drawn: a column or more of the page's grey before the link's ink.
        const int encre_fin = c.e->x() + encre(*c.e).droite;
        // A strict less-than against the link's first ink column minus one leaves at least one
        // column of grey between the two inks.
        EXPECT_LT(encre_fin, c.lien ? c.lien->x() + encre(*c.lien).gauche - 1 : fin) << qui;
    }
}

// "Comment jouer ?": the blanks after the first sentence wrap as words, so
// the last sentence starts on a line of its own, a blank line below.
TEST_F(FenetreInfo, LastRuleStartsAfterABlankLine) {
    // Shows the "Comment jouer ?" page, which holds Label31.
    f->Command1_Click();
    const std::vector<ligne_dessinee> lignes = lignes_dessinees(*f->Label31);
    ASSERT_GE(lignes.size(), 4u);
    EXPECT_TRUE(lignes[1].texte.trimmed().endsWith(QStringLiteral("rôle.")))
        << lignes[1].texte.toStdString();
    EXPECT_TRUE(lignes[2].texte.trimmed().isEmpty()) << lignes[2].texte.toStdString();
    EXPECT_TRUE(lignes[3].texte.trimmed().startsWith(QStringLiteral("Il est interdit")))
        << lignes[3].texte.toStdString();
    EXPECT_LE(lignes.back().bas, f->Label31->height() - 1);
    // As drawn: ink on the lines of both sentences, none on the line between.
    EXPECT_GE(encre(*f->Label31, lignes[1].haut, lignes[1].bas).gauche, 0);
    // encre reports -1 as its left edge when no ink lies between the given rows.
    EXPECT_EQ(encre(*f->Label31, lignes[2].haut, lignes[2].bas).gauche, -1);
    EXPECT_GE(encre(*f->Label31, lignes[3].haut, lignes[3].bas).gauche, 0);
}

TEST_F(FenetreInfo, LinesAndLogosOfThePages) {
    struct cas {
        ligne* l;
        boite_image* page;
        QPoint debut, fin;
    };
    // The start and end points are in page coordinates; on Picture2 the four lines make a box from
    // 8 to 296 by 64 to 144 around the address.
    const cas lignes[] = {
        {f->Line5, f->Picture1, {152, 48}, {152, 144}},
        {f->Line4, f->Picture2, {8, 64}, {296, 64}},
        {f->Line6, f->Picture2, {8, 64}, {8, 144}},
        {f->Line7, f->Picture2, {296, 64}, {296, 144}},
        {f->Line8, f->Picture2, {8, 144}, {296, 144}},
        {f->Line1, f->Picture4, {128, 48}, {128, 120}},
    };
    for (const cas& c : lignes) {
        EXPECT_EQ(c.l->parentWidget(), c.page);
        EXPECT_EQ(c.l->debut(), c.debut);
        EXPECT_EQ(c.l->fin(), c.fin);
    }
    const qint64 logo = images::image(QStringLiteral("logo")).cacheKey();
    // Both logos are 34 by 34 on Picture2, at the same height, 80.
    EXPECT_EQ(f->Image3->geometry(), QRect(16, 80, 34, 34));
    EXPECT_EQ(f->Image4->geometry(), QRect(256, 80, 34, 34));
    for (controle_image* i : {f->Image3, f->Image4}) {
        EXPECT_EQ(i->parentWidget(), f->Picture2);
        EXPECT_EQ(i->image().cacheKey(), logo);
    }
    // A thin border round the logo.
    f->Command2_Click();
    const QImage vue = f->Image3->grab().toImage();
    // The top-left corner and the middle of the right edge (33, 17) must both be border pixels.
    EXPECT_EQ(vue.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(vue.pixelColor(33, 17), QColor(Qt::black));
}

}  // namespace
