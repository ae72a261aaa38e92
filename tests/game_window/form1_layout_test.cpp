/*
 * Checks the window as the design lays it out, without playing. Tests cover its size, title, icon
 * and background, and the geometry of its controls. Others check the captions, fonts, colours and
 * alignments of labels and buttons, how the name plate draws wide names, and the pictures of the
 * game panel. The last test checks which control lies on top where board controls overlap.
 * Expected values are tables of cases compared in a loop, each failure naming its case. Fonts are
 * checked through QFontInfo, so they are the fonts matched on the machine, not only those asked
 * for.
 */
#include <QAbstractButton>
#include <QFontInfo>
#include <QFontMetrics>

#include "tests/game_window/form1_fixture.h"
#include "tests/support/drawn_label.h"

namespace {

TEST_F(FenetreDeJeu, WindowHasAFixedClientAreaTitleAndIcon) {
    // Equal minimum and maximum sizes keep the 640x460 client area fixed, and there is no maximize
    // button.
    EXPECT_EQ(f->size(), QSize(640, 460));
    EXPECT_EQ(f->minimumSize(), f->maximumSize());
    EXPECT_FALSE(f->windowFlags() & Qt::WindowMaximizeButtonHint);
    // The title keeps its trailing spaces.
    EXPECT_EQ(f->windowTitle(), "TARVEL     ");
    EXPECT_FALSE(f->windowIcon().isNull());
    // Pictures are compared by cache key against the named resource picture, through cle.
    EXPECT_EQ(f->image().cacheKey(), cle("fond"));
}

TEST_F(FenetreDeJeu, ControlsLieWhereTheLayoutPutsThem) {
    struct cas {
        QWidget* controle;
        QRect place;  // pixels of the container
    };
    const cas table[] = {
        {f->Command3[0], {40, 400, 129, 33}},  {f->Command3[1], {232, 424, 177, 33}},
        {f->Aide[0], {472, 400, 129, 33}},     {f->SSPanel1[2], {448, 40, 177, 353}},
        {f->text1[1], {24, 80, 129, 28}},      {f->Command1[1], {24, 160, 129, 33}},
        {f->Command2[1], {13, 60, 25, 25}},    {f->Image1[0], {47, 56, 36, 36}},
        {f->Command2[0], {91, 60, 25, 25}},    {f->Label2[1], {48, 100, 33, 33}},
        {f->Command2[6], {89, 105, 25, 25}},   {f->Image1[2], {47, 48, 36, 36}},
        {f->Label18, {64, 8, 129, 17}},        {f->Image4, {592, 8, 32, 32}},
        {f->aff_joueur[0], {30, 37, 136, 31}}, {f->Label7, {2, 31, 129, 25}},
        {f->Picture2[0], {46, 140, 128, 111}}, {f->Image1[3], {48, 64, 32, 32}},
        {f->Picture5[0], {24, 325, 142, 34}},  {f->Picture6[0], {25, 359, 142, 41}},
        {f->BoutonAide[1], {40, 328, 16, 16}}, {f->Aide[1], {32, 351, 129, 13}},
        {f->command4, {32, 360, 129, 33}},     {f->dessinpion[0], {0, 0, 33, 33}},
        {f->cible2[7], {0, 0, 33, 33}},
    };
    // Several entries share a class, so the class name in the message only narrows the search.
    for (const cas& c : table) {
        EXPECT_EQ(c.controle->geometry(), c.place) << c.controle->metaObject()->className();
    }
    // Line3 is drawn from its two end points: a 32-pixel vertical line at x 408.
    EXPECT_EQ(f->Line3->debut(), QPoint(408, 8));
    EXPECT_EQ(f->Line3->fin(), QPoint(408, 40));
}

// What a player reads: the caption, the font as drawn and, for labels, the
// colour, the alignment and whether the background shows through.
TEST_F(FenetreDeJeu, CaptionsFontsAndColoursAreThoseOfTheDesign) {
    struct police_vue {
        const char* famille;
        int pixels;
        bool gras, souligne;
    };
    const police_vue sans_18{"Liberation Sans", 18, true, false};
    const police_vue sans_13{"Liberation Sans", 13, true, false};
    const police_vue titre_vert{"Liberation Sans", 13, true, true};
    const police_vue regle{"Liberation Sans", 11, true, false};
    const QColor bleu_clair(192, 192, 255), vert(27, 150, 36), rouge_sombre(64, 0, 0);
    const auto gauche = Qt::AlignLeft, centre = Qt::AlignHCenter, droite = Qt::AlignRight;

    struct cas_etiquette {
        etiquette* e;
        const char* legende;
        police_vue police;
        QColor couleur;
        Qt::AlignmentFlag alignement;
        bool fond_visible;  // white background of the size labels
    };
    const cas_etiquette etiquettes[] = {
        {f->Label1[0], "Nom :", sans_18, bleu_clair, centre, false},
        {f->Label1[1], "Intelligence :", sans_18, bleu_clair, centre, false},
        {f->Label1[2], "Pion :", sans_18, Qt::black, centre, false},
        {f->Label1[3], "Pion :", sans_18, Qt::black, centre, false},
        {f->Label1[4], "Intelligence :", sans_18, bleu_clair, centre, false},
        {f->Label1[5], "Nom :", sans_18, bleu_clair, centre, false},
        {f->Label1[6], "Largeur :", sans_18, Qt::black, centre, false},
        {f->Label1[7], "Hauteur :", sans_18, Qt::black, centre, false},
        {f->Label1[8], "Mur :", sans_18, Qt::black, centre, false},
        {f->Label1[9], "Déplacement :", sans_18, bleu_clair, centre, false},
        {f->Label2[0], "6", sans_18, Qt::black, centre, true},
        {f->Label18, "CORBELIN", sans_13, Qt::black, droite, false},
        {f->Label20, "VEREZAVODIRI", sans_13, Qt::black, droite, false},
        {f->Label9, "CORBELIN", sans_13, Qt::black, gauche, false},
        {f->Label4, "VEREZAVODIRI", sans_13, Qt::black, gauche, false},
        {f->Label3, "TARVEL", {"Liberation Sans", 24, true, false}, Qt::black, centre, false},
        {f->Label6[9], "But du jeu :", titre_vert, vert, gauche, false},
        {f->Label6[8], "   Il faut empêcher l'adversaire de bouger.  ", regle, Qt::black, gauche,
         false},
        {f->Label6[7], "Mode d'emploi :", titre_vert, vert, gauche, false},
        {f->Label6[6], "    Chaque joueur déplace son pion puis pose un mur à tour de rôle.", regle,
         Qt::black, gauche, false},
        {f->Label6[5],
         "    Il est interdit de jouer sur une case déjà occupée par un joueur ou un mur.", regle,
         Qt::black, gauche, false},
        {f->Label5[0], "Aide au déplacement", sans_13, rouge_sombre, gauche, false},
        {f->Label5[1], "Aide a la décision", sans_13, rouge_sombre, gauche, false},
        {f->lettrehaut[0], "", {"Liberation Mono", 12, true, false}, Qt::black, centre, false},
        {f->lettregauche[12], "", {"Liberation Mono", 12, true, false}, Qt::black, droite, false},
    };
    const auto verifie_police = [](QWidget* w, const police_vue& p, const std::string& qui) {
        // QFontInfo reports the family and pixel size actually matched, so a family missing from
        // the machine fails here.
        const QFontInfo vue(w->font());
        EXPECT_EQ(vue.family(), p.famille) << qui;
        EXPECT_EQ(vue.pixelSize(), p.pixels) << qui;
        EXPECT_EQ(vue.bold(), p.gras) << qui;
        // Underline is read from the font asked for, not from QFontInfo.
        EXPECT_EQ(w->font().underline(), p.souligne) << qui;
    };
    for (const cas_etiquette& c : etiquettes) {
        const std::string qui = c.legende;
        EXPECT_EQ(c.e->text(), QString::fromStdString(qui));
        // Plain text makes every caption show as written, never as rich text.
        EXPECT_EQ(c.e->textFormat(), Qt::PlainText) << qui;
        verifie_police(c.e, c.police, qui);
        EXPECT_EQ(c.e->palette().color(QPalette::WindowText), c.couleur) << qui;
        EXPECT_EQ(c.e->alignment() & Qt::AlignHorizontal_Mask, c.alignement) << qui;
        // Only the size label Label2[0] paints its background.
        EXPECT_EQ(c.e->autoFillBackground(), c.fond_visible) << qui;
    }
    // The other size label's background colour is white.
    EXPECT_EQ(f->Label2[1]->palette().color(QPalette::Window), QColor(Qt::white));
    // The rules of the help panel wrap within their narrow labels.
    EXPECT_TRUE(f->Label6[8]->wordWrap() && f->Label6[6]->wordWrap() && f->Label6[5]->wordWrap());

    struct cas_bouton {
        QAbstractButton* b;
        const char* legende;
        police_vue police;
    };
    // Only "Info" is neither bold nor 18 pixels.
    const cas_bouton boutons[] = {
        {f->Command3[0], "Quitter", sans_18},
        {f->Command3[1], "Jouer", sans_18},
        {f->Aide[0], "Aide", sans_18},
        {f->Command1[2], "Roi", sans_18},
        {f->Command2[4], "+", sans_18},
        {f->Command2[5], "-", sans_18},
        {f->Command2[8], "+", sans_18},
        {f->Command2[9], "-", sans_18},
        {f->Aide[1], "Info", {"Liberation Sans", 11, false, false}},
    };
    for (const cas_bouton& c : boutons) {
        EXPECT_EQ(c.b->text(), QString::fromUtf8(c.legende));
        verifie_police(c.b, c.police, c.legende);
    }
    verifie_police(f->text1[0], {"Liberation Sans", 16, true, false}, "text1");
    // The name of the player to move; its design caption is only a placeholder.
    verifie_police(f->Label7, {"Liberation Serif", 18, true, false}, "Label7");
    EXPECT_EQ(f->Label7->textFormat(), Qt::PlainText);
    EXPECT_EQ(f->Label7->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // Panel captions are read through legende; the first SSPanel2 has none.
    EXPECT_EQ(f->SSPanel1[0]->legende(), "Joueur 1");
    EXPECT_EQ(f->SSPanel1[1]->legende(), "Options");
    EXPECT_EQ(f->SSPanel1[2]->legende(), "Joueur 2");
    EXPECT_TRUE(f->SSPanel2[0]->legende().isEmpty());
}

// The name plate shows the name typed in the "Nom :" box, ten characters at
// most: the widest is drawn narrower, within the plate; a usual name as it is.
TEST_F(FenetreDeJeu, NamePlateShowsTheWidestNameWhole) {
    struct cas {
        QString tape;
        // Whether the plate must draw the name in a font other than its own.
        bool plus_etroit;
    };
    const cas table[] = {
        {QString(12, QLatin1Char('W')), true},
        {QString(12, QChar(0x00C6)), true},  // Æ
        {QStringLiteral("MMMMMMMMMM"), true},
        {QStringLiteral("Joueur 1"), false},
    };
    f->sspanel3->show();
    for (const cas& c : table) {
        f->text1[0]->setText(c.tape);
        f->Label7->setText(f->text1[0]->text());
        const std::string qui = f->Label7->text().toStdString();
        EXPECT_LE(f->Label7->text().size(), 10);
        // police_dessinee is the font the plate draws with; it differs from the label's font only
        // for the wide names.
        EXPECT_EQ(f->Label7->police_dessinee() != f->Label7->font(), c.plus_etroit) << qui;
        const QFontMetrics m(f->Label7->police_dessinee());
        // The text in the drawn font must fit the plate in width and height.
        EXPECT_LE(m.horizontalAdvance(f->Label7->text()), f->Label7->width()) << qui;
        EXPECT_LE(m.height(), f->Label7->height()) << qui;
        // Not cut: what the plate shows is the name as drawn in that font
        // with ample room on either side, all its ink within the plate.
        const int largeur = f->Label7->width();
        // A label three plates wide draws the same text in the same font. Its ink must fall within
        // its middle third, and that third must match the plate's own drawing pixel for pixel, so
        // no part of the name is clipped.
        etiquette ample(f->Picture1, {Qt::AlignHCenter, std::nullopt, Qt::black, {}, false, false},
                        f->Label7->text());
        ample.setFont(f->Label7->police_dessinee());
        ample.setGeometry(0, 0, 3 * largeur, f->Label7->height());
        const colonnes_encrees temoin = encre(ample);
        EXPECT_GE(temoin.gauche, largeur) << qui;
        EXPECT_LT(temoin.droite, 2 * largeur) << qui;
        const QImage milieu = dessin_seul(ample).copy(largeur, 0, largeur, f->Label7->height());
        EXPECT_EQ(dessin_seul(*f->Label7), milieu) << qui;
    }
}

TEST_F(FenetreDeJeu, GamePanelHoldsItsPictures) {
    struct cas {
        boite_image* boite;
        const char* image;
        bool visible;
    };
    const cas table[] = {
        {f->sspanel3, "planche", false},
        {f->sspanel5, "planche_aide", false},
        {f->aff_joueur[1], "joueur_1", false},
        {f->aff_joueur[2], "joueur_2", false},
        {f->Picture1, "nom", true},
        {f->Picture2[0], "deplacez_pion", true},
        {f->Picture2[1], "placez_mur", false},
        {f->Picture2[2], "placez_pion", false},
        {f->Picture2[4], "match_nul", false},
        {f->Picture2[5], "gagne", false},
        {f->Picture4[0], "cavalier", true},
        {f->Picture4[1], "roi", false},
        {f->Picture5[1], "bouton_aide_enfonce", false},
        {f->Picture6[1], "bouton_quitter_enfonce", false},
        {f->BoutonAide[0], "aide_non", true},
        {f->MurPlein, "aide_oui", false},
    };
    for (const cas& c : table) {
        EXPECT_EQ(c.boite->image().cacheKey(), cle(c.image)) << c.image;
        // isVisibleTo the parent tells whether the box itself is set to show, whatever its
        // ancestors are.
        EXPECT_EQ(c.boite->isVisibleTo(c.boite->parentWidget()), c.visible) << c.image;
    }
    // Picture boxes of the game panel take the size of their pictures; the
    // picture inside the prompt slot moves with it and stays on top.
    EXPECT_EQ(f->Picture2[4]->size(), QSize(126, 110));
    EXPECT_EQ(f->Picture4[1]->size(), QSize(132, 34));
    // Taking the "gagne" picture resizes the prompt slot to that picture's 126x109.
    f->Picture2[0]->prend_image_de(*f->Picture2[5]);
    EXPECT_EQ(f->Picture2[0]->size(), QSize(126, 109));
    definit_gauche(*f->Picture2[0], 490);
    definit_haut(*f->Picture2[0], 2115);
    // After the slot moves, Image1[3] keeps its place (48, 64) inside it, with the slot at (33,
    // 141) on the panel. A point inside Image1[3] finds it in front of the slot's picture.
    EXPECT_EQ(f->Image1[3]->mapTo(f->sspanel3, QPoint(0, 0)), QPoint(33 + 48, 141 + 64));
    EXPECT_EQ(f->Picture2[0]->childAt(50, 70), f->Image1[3]);
    // The check boxes show the top-left quarter of their pictures.
    EXPECT_EQ(f->BoutonAide[0]->size(), QSize(16, 16));
    // Timer1 starts off, with an interval of 10.
    EXPECT_FALSE(f->Timer1->active());
    EXPECT_EQ(f->Timer1->intervalle(), 10);
    // Each of the twelve pawn choices shows its own picture, and every wall shows the yellow disc.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(f->dessin[i]->image().cacheKey(), cle(QStringLiteral("pion_%1").arg(i)));
    for (controle_image* m : f->mur) EXPECT_EQ(m->image().cacheKey(), cle("disque_jaune"));
}

// The control of the window itself that lies on top at a point.
QWidget* dessus(QWidget* fenetre, QPoint p) {
    // Climbs from the deepest control at p to the window's direct child, so a panel counts as
    // itself and not as the control inside it; null where nothing lies.
    QWidget* w = fenetre->childAt(p);
    while (w && w->parentWidget() != fenetre) w = w->parentWidget();
    return w;
}

TEST_F(FenetreDeJeu, BoardControlsStackAsDesigned) {
    // From front to back at one spot: decision-help mark, move-help mark,
    // wall, pawn, number, line; and every panel above them all.
    const QPoint ici(100, 100);
    // Listed front to back, all moved to one spot and shown.
    QWidget* pile[] = {f->aidepion, f->cible2[0], f->mur[5], f->dessinpion[1], f->lettrehaut[0]};
    for (QWidget* w : pile) {
        w->move(ici);
        w->show();
    }
    f->sspanel5->move(ici);
    f->sspanel5->show();
    // The setup panel covers everything at first; once it is hidden, the help panel is on top.
    EXPECT_EQ(dessus(f.get(), ici), f->Menu);
    f->efface_option();
    EXPECT_EQ(dessus(f.get(), ici), f->sspanel5);
    f->sspanel5->hide();
    // Shapes let the pointer through, so look at what is drawn on top.
    EXPECT_EQ(f->grab(QRect(ici, QSize(1, 1))).toImage().pixelColor(0, 0), QColor(192, 0, 0));
    f->aidepion->hide();
    EXPECT_EQ(f->grab(QRect(ici, QSize(1, 1))).toImage().pixelColor(0, 0), QColor(224, 224, 224));
    f->cible2[0]->hide();
    // With the marks gone, childAt finds the wall, then the pawn, then the number, as each is
    // hidden in turn.
    EXPECT_EQ(dessus(f.get(), ici), f->mur[5]);
    f->mur[5]->hide();
    EXPECT_EQ(dessus(f.get(), ici), f->dessinpion[1]);
    f->dessinpion[1]->hide();
    EXPECT_EQ(dessus(f.get(), ici), f->lettrehaut[0]);

    // In the help panel, "Info" lies over the top of the "Retour" hotspot.
    EXPECT_EQ(f->sspanel5->childAt(40, 361), f->Aide[1]);
    // "Info" spans y 351 to 363 and the hotspot starts at 360, so at y 365 only the hotspot
    // remains.
    EXPECT_EQ(f->sspanel5->childAt(40, 365), f->command4);
}

}  // namespace
