// The controls of the game window as designed: kind, container, place, size,
// font, colour, caption, picture, visibility and stacking order. Positions are
// pixels on the window and twips inside picture boxes and 3-D boxes; sizes are
// pixels. The load handler (setup_panel.cpp) then sets the start-up state.

#include <QIcon>

#include "game_window/form1.h"
#include "toolkit/container.h"
#include "resources/pictures.h"

namespace {

const style_police sans_gras_18{famille_police::ms_sans_serif, 18, true};  // 13.5 pt
// The first style colour of the blue 3-D boxes; the grey boxes put gris in that place.
const QColor bleu_fonce(0, 0, 128);
const QColor gris(128, 128, 128);

// Places a new control and hands it back.
template <class T>
T* pose(T* controle, double gauche, double haut, int largeur, int hauteur) {
    // Hands back the same pointer, so one expression can make, place and store a control.
    place(*controle, gauche, haut, largeur, hauteur);
    return controle;
}

// A picture box sized to a named picture.
boite_image* boite_de(QWidget* conteneur, const QString& nom, double gauche, double haut,
                      bool visible) {
    auto* b = new boite_image(conteneur, true);
    definit_gauche(*b, gauche);
    definit_haut(*b, haut);
    // No width or height is given; the box's size comes from its picture.
    b->definit_image(images::image(nom));
    b->setVisible(visible);
    return b;
}

// A 32 by 32 image with a named picture.
controle_image* icone_de(QWidget* conteneur, const QString& nom, double gauche, double haut) {
    // All icons are 32 by 32 whatever their picture.
    auto* i = pose(new controle_image(conteneur), gauche, haut, 32, 32);
    i->definit_image(images::image(nom));
    return i;
}

style_etiquette titre_de_boite_bleue() {
    // Titles inside the blue boxes: pale blue on the dark box, centred.
    return {Qt::AlignHCenter, std::nullopt, QColor(192, 192, 255), sans_gras_18, false, false};
}

style_etiquette titre_de_boite_grise() {
    // Titles inside the grey boxes: the same font, in black.
    return {Qt::AlignHCenter, std::nullopt, Qt::black, sans_gras_18, false, false};
}

style_etiquette nom_d_auteur(Qt::AlignmentFlag alignement) {
    // The names stand on both sides of the title. They are right-aligned on the left at 960 and
    // left-aligned on the right at 6720, so each name ends or starts next to the title row's
    // centre.
    return {alignement, std::nullopt, Qt::black, {famille_police::ms_sans_serif, 13, true},
            false,      false};
}

boite_3d* boite_bleue(QWidget* conteneur, const QString& legende, double gauche, double haut,
                      int hauteur) {
    // Every blue box is 177 pixels wide; only the height differs: 353 for a player's box, 377 for
    // Options.
    return pose(
        new boite_3d(
            conteneur,
            {bleu_fonce, legende, {famille_police::ms_sans_serif, 24, true}, QColor(0, 255, 255)}),
        gauche, haut, 177, hauteur);
}

boite_3d* boite_grise(QWidget* conteneur, double gauche, double haut, int largeur, int hauteur) {
    // A grey box has no caption; its title is a separate label inside it.
    return pose(new boite_3d(conteneur, {gris, {}, {}, Qt::black}), gauche, haut, largeur, hauteur);
}

bouton* petit_bouton(QWidget* conteneur, const QString& legende, double gauche, double haut) {
    // Every "+" and "-" button is a 25 by 25 square in the same font as the other buttons.
    return pose(new bouton(conteneur, sans_gras_18, legende), gauche, haut, 25, 25);
}

}  // namespace

void Form1::cree_controles() {
    setWindowTitle(QStringLiteral("TARVEL     "));
    setWindowIcon(QIcon(images::image(QStringLiteral("icone"))));
    // There is a title bar with a system menu, a minimise button and a close button, and no
    // maximise button, as the size is fixed.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(640, 460);
    definit_image(images::image(QStringLiteral("fond")));

    // From back to front: the board, then the help, game and setup panels.
    cree_plateau();
    cree_sources_d_images();
    cree_panneau_d_aide();
    cree_panneau_de_jeu();
    cree_menu();
    // Each container is stacked after the controls inside it. The window comes last, once all its
    // children exist.
    empile(*this);
}

void Form1::cree_menu() {
    // The setup panel covers the whole window. Made last, it stands in front of the board and the
    // other panels while shown.
    Menu = pose(new boite_image(this), 0, 0, 641, 465);

    // Title row.
    Image9 = icone_de(Menu, QStringLiteral("eclair"), 240, 120);
    Label18 = pose(new etiquette(Menu, nom_d_auteur(Qt::AlignRight), QStringLiteral("CORBELIN")),
                   960, 120, 129, 17);
    Label20 =
        pose(new etiquette(Menu, nom_d_auteur(Qt::AlignRight), QStringLiteral("VEREZAVODIRI")), 960,
             360, 129, 17);
    // Shape3 and the three lines frame the title: a top edge from 3480 to 6120, and two sides down
    // to 600, where the boxes below start.
    Shape3 = pose(new forme(Menu, {QColor(0, 192, 192), QColor(0, 0, 0)}), 3480, 120, 177, 33);
    Line1 = new ligne(Menu);
    Line1->definit_extremites(3480, 120, 6120, 120);
    Line2 = new ligne(Menu);
    Line2->definit_extremites(3480, 120, 3480, 600);
    Line3 = new ligne(Menu);
    Line3->definit_extremites(6120, 120, 6120, 600);
    Image2 = icone_de(Menu, QStringLiteral("icone"), 3480, 120);
    Image3 = icone_de(Menu, QStringLiteral("icone"), 5640, 120);
    Label3 = pose(new etiquette(Menu,
                                {Qt::AlignHCenter,
                                 std::nullopt,
                                 Qt::black,
                                 {famille_police::ms_sans_serif, 24, true},
                                 false,
                                 false},
                                QStringLiteral("TARVEL")),
                  3960, 120, 113, 33);
    Label9 = pose(new etiquette(Menu, nom_d_auteur(Qt::AlignLeft), QStringLiteral("CORBELIN")),
                  6720, 120, 129, 17);
    Label4 = pose(new etiquette(Menu, nom_d_auteur(Qt::AlignLeft), QStringLiteral("VEREZAVODIRI")),
                  6720, 360, 129, 17);
    Image4 = icone_de(Menu, QStringLiteral("eclair"), 8880, 120);

    // The two players' boxes: the same controls in the same places.
    struct boite_joueur {
        // The same controls get different array indices per player. Joueur 1 uses SSPanel1[0],
        // Label1[0], Command2[1] for "-" and Command2[0] for "+". Joueur 2 uses SSPanel1[2],
        // Label1[5], Command2[2] and Command2[3]. Label1[1] to Label1[4] are the other titles.
        int boite, gauche, titre_nom, titre_intelligence, titre_pion, boite_pion, moins, plus;
        QString legende;
    };
    const boite_joueur joueurs[2] = {
        {0, 240, 0, 1, 2, 0, 1, 0, QStringLiteral("Joueur 1")},
        {2, 6720, 5, 4, 3, 1, 2, 3, QStringLiteral("Joueur 2")},
    };
    // text1, Command1 and Image1 are indexed directly by player: 0 for Joueur 1, 1 for Joueur 2.
    for (int j = 0; j < 2; ++j) {
        const boite_joueur& b = joueurs[j];
        // Positions of controls inside this box are twips of the box, not pixels of the window.
        boite_3d* boite = SSPanel1[b.boite] = boite_bleue(Menu, b.legende, b.gauche, 600, 353);
        Label1[b.titre_nom] =
            pose(new etiquette(boite, titre_de_boite_bleue(), QStringLiteral("Nom :")), 360, 720,
                 129, 33);
        text1[j] =
            pose(new zone_texte(boite, {famille_police::ms_sans_serif, 16, true}, 10, b.legende),
                 360, 1200, 129, 28);
        Label1[b.titre_intelligence] =
            pose(new etiquette(boite, titre_de_boite_bleue(), QStringLiteral("Intelligence :")),
                 360, 1920, 129, 33);
        Command1[j] =
            pose(new bouton(boite, sans_gras_18, QStringLiteral("Humain")), 360, 2400, 129, 33);
        // The pawn box is nested in the player's box, so its "-", picture and "+" positions are
        // twips of the grey box.
        boite_3d* pion = SSPanel2[b.boite_pion] = boite_grise(boite, 360, 3240, 129, 113);
        Label1[b.titre_pion] =
            pose(new etiquette(pion, titre_de_boite_grise(), QStringLiteral("Pion :")), 120, 240,
                 113, 33);
        Command2[b.moins] = petit_bouton(pion, QStringLiteral("-"), 200, 900);
        // Image1[j] shows the pawn each player has chosen; 36 by 36 leaves room around the 32 by
        // 32 pictures.
        Image1[j] = pose(new controle_image(pion, {true, false}), 700, 840, 36, 36);
        Command2[b.plus] = petit_bouton(pion, QStringLiteral("+"), 1360, 900);
        // The grey box is stacked before the blue box that holds it, the same inner-first order as
        // the window.
        empile(*pion);
        empile(*boite);
    }

    // Options.
    boite_3d* options = SSPanel1[1] = boite_bleue(Menu, QStringLiteral("Options"), 3480, 600, 377);
    Label1[9] =
        pose(new etiquette(options, titre_de_boite_bleue(), QStringLiteral("Déplacement :")), 240,
             600, 145, 33);
    // Command1[2] follows the two players' Command1[0] and Command1[1]. All three are handled by
    // Command1_Click with this index.
    Command1[2] =
        pose(new bouton(options, sans_gras_18, QStringLiteral("Roi")), 360, 1080, 129, 33);

    // The wall chooser follows the players' pattern: "+" has the lower index (Command2[8]) and "-"
    // the higher (Command2[9]). Image1[2] shows the chosen wall.
    boite_3d* murs = SSPanel2[3] = boite_grise(options, 360, 1680, 129, 97);
    Label1[8] = pose(new etiquette(murs, titre_de_boite_grise(), QStringLiteral("Mur :")), 120, 240,
                     113, 33);
    Command2[9] = petit_bouton(murs, QStringLiteral("-"), 195, 840);
    Image1[2] = pose(new controle_image(murs, {true, false}), 705, 720, 36, 36);
    Command2[8] = petit_bouton(murs, QStringLiteral("+"), 1365, 840);
    empile(*murs);

    boite_3d* taille = SSPanel2[2] = boite_grise(options, 360, 3240, 129, 145);
    // Unlike the other label styles, this one sets the second colour, white, for the two size
    // figures.
    const style_etiquette style_taille{Qt::AlignHCenter, Qt::white, Qt::black,
                                       sans_gras_18,     true,      false};
    Label1[6] = pose(new etiquette(taille, titre_de_boite_grise(), QStringLiteral("Largeur :")),
                     120, 120, 113, 33);
    // Width uses Command2[5] for "-" and Command2[4] for "+". Height uses Command2[7] and
    // Command2[6]. Each pair puts "+" first, as elsewhere.
    Command2[5] = petit_bouton(taille, QStringLiteral("-"), 195, 620);
    // The board size figures start at "6".
    Label2[0] = pose(new etiquette(taille, style_taille, QStringLiteral("6")), 720, 560, 33, 33);
    Command2[4] = petit_bouton(taille, QStringLiteral("+"), 1320, 615);
    Label1[7] = pose(new etiquette(taille, titre_de_boite_grise(), QStringLiteral("Hauteur :")),
                     120, 1080, 113, 33);
    Command2[7] = petit_bouton(taille, QStringLiteral("-"), 195, 1580);
    Label2[1] = pose(new etiquette(taille, style_taille, QStringLiteral("6")), 720, 1500, 33, 33);
    Command2[6] = petit_bouton(taille, QStringLiteral("+"), 1340, 1580);
    empile(*taille);
    empile(*options);

    // Command3[0] is "Quitter" and Command3[1] is "Jouer". Command3_Click tells them apart by this
    // index.
    Command3[0] =
        pose(new bouton(Menu, sans_gras_18, QStringLiteral("Quitter")), 600, 6000, 129, 33);
    Command3[1] =
        pose(new bouton(Menu, sans_gras_18, QStringLiteral("Jouer")), 3480, 6360, 177, 33);
    // Aide[0] is on the setup panel; Aide[1] is the help panel's "Info" button. Both go to
    // Aide_Click with their index.
    Aide[0] = pose(new bouton(Menu, sans_gras_18, QStringLiteral("Aide")), 7080, 6000, 129, 33);
    empile(*Menu);

    // Handlers are wired once all controls exist. Each lambda captures its own index, so one
    // procedure serves a whole array.
    for (int16_t i = 0; i < 3; ++i) Command1[i]->sur_clic = [this, i] { Command1_Click(i); };
    for (int16_t i = 0; i < 10; ++i) Command2[i]->sur_clic = [this, i] { Command2_Click(i); };
    for (int16_t i = 0; i < 2; ++i) Command3[i]->sur_clic = [this, i] { Command3_Click(i); };
    Aide[0]->sur_clic = [this] { Aide_Click(0); };
}

void Form1::cree_panneau_de_jeu() {
    // The game panel starts hidden, behind the setup panel.
    sspanel3 = boite_de(this, QStringLiteral("planche"), 0, 0, false);

    // Only index 0 of aff_joueur is visible and placed. Indices 1 and 2 are hidden, unplaced
    // sources of the two player pictures, ready to be copied into it.
    aff_joueur[0] = boite_de(sspanel3, QStringLiteral("joueur_1"), 450, 555, true);
    aff_joueur[1] = boite_de(sspanel3, QStringLiteral("joueur_1"), 0, 0, false);
    aff_joueur[2] = boite_de(sspanel3, QStringLiteral("joueur_2"), 0, 0, false);

    Picture1 = boite_de(sspanel3, QStringLiteral("nom"), 450, 1120, true);
    // Its caption is replaced before the panel is first shown.
    Label7 = pose(new etiquette(Picture1,
                                {Qt::AlignHCenter,
                                 std::nullopt,
                                 Qt::black,
                                 {famille_police::ms_serif, 18, true},
                                 false,
                                 false},
                                QStringLiteral("Label7")),
                  30, 470, 129, 25);

    // Picture2[0] is the visible prompt and starts as "deplacez_pion". Sources 1 to 5 are what
    // montre_invite(k) copies: 1 "placez_mur", 2 "placez_pion", 3 "deplacez_pion", 4 "match_nul",
    // 5 "gagne". A move calls montre_invite(1, …) and a wall montre_invite(3, …).
    Picture2[0] = boite_de(sspanel3, QStringLiteral("deplacez_pion"), 690, 2100, true);
    // This icon rides inside the prompt. deplace_pion copies the chosen wall, Image1[2], into it.
    Image1[3] = icone_de(Picture2[0], QStringLiteral("pion_0"), 720, 960);
    Picture2[1] = boite_de(sspanel3, QStringLiteral("placez_mur"), 0, 0, false);
    Picture2[2] = boite_de(sspanel3, QStringLiteral("placez_pion"), 0, 0, false);
    Picture2[3] = boite_de(sspanel3, QStringLiteral("deplacez_pion"), 0, 0, false);
    Picture2[4] = boite_de(sspanel3, QStringLiteral("match_nul"), 0, 0, false);
    Picture2[5] = boite_de(sspanel3, QStringLiteral("gagne"), 0, 0, false);

    // Picture4[0] shows the movement kind and starts as "cavalier"; 1 and 2 are the hidden "roi"
    // and "cavalier" sources.
    Picture3 = boite_de(sspanel3, QStringLiteral("deplacement"), 380, 3890, true);
    Picture4[0] = boite_de(sspanel3, QStringLiteral("cavalier"), 460, 4380, true);
    Picture4[1] = boite_de(sspanel3, QStringLiteral("roi"), 0, 0, false);
    Picture4[2] = boite_de(sspanel3, QStringLiteral("cavalier"), 0, 0, false);

    // For both picture buttons, index 0 is the one on screen. Index 1 is the hidden pressed look
    // and index 2 the hidden normal look.
    Picture5[0] = boite_de(sspanel3, QStringLiteral("bouton_aide"), 360, 4870, true);
    Picture5[1] = boite_de(sspanel3, QStringLiteral("bouton_aide_enfonce"), 0, 0, false);
    Picture5[2] = boite_de(sspanel3, QStringLiteral("bouton_aide"), 0, 0, false);
    Picture6[0] = boite_de(sspanel3, QStringLiteral("bouton_quitter"), 380, 5380, true);
    Picture6[1] = boite_de(sspanel3, QStringLiteral("bouton_quitter_enfonce"), 0, 0, false);
    Picture6[2] = boite_de(sspanel3, QStringLiteral("bouton_quitter"), 0, 0, false);

    // Its tick runs Timer1_Timer, which carries out the action of a pressed picture button.
    Timer1 = new minuterie(this, 10, false);
    empile(*sspanel3);

    // All three indices of each button array are wired, the hidden sources included.
    for (int16_t i = 0; i < 3; ++i) {
        Picture5[i]->sur_clic = [this, i] { Picture5_Click(i); };
        Picture6[i]->sur_clic = [this, i] { Picture6_Click(i); };
    }
    Timer1->sur_tic = [this] { Timer1_Timer(); };
}

void Form1::cree_panneau_d_aide() {
    // The help panel starts hidden.
    sspanel5 = boite_de(this, QStringLiteral("planche_aide"), 0, 0, false);

    const style_etiquette titre{Qt::AlignLeft,
                                std::nullopt,
                                QColor(27, 150, 36),
                                {famille_police::ms_sans_serif, 13, true, true},
                                false,
                                false};
    const style_etiquette regle{Qt::AlignLeft, std::nullopt,
                                Qt::black,     {famille_police::ms_sans_serif, 11, true},
                                false,         true};
    // The texts fill Label6 from 9 down to 5, top to bottom, so indices 0 to 4 stay empty.
    Label6[9] =
        pose(new etiquette(sspanel5, titre, QStringLiteral("But du jeu :")), 600, 1200, 105, 25);
    Label6[8] = pose(new etiquette(sspanel5, regle,
                                   QStringLiteral("   Il faut empêcher l'adversaire de bouger.  ")),
                     600, 1440, 113, 41);
    Label6[7] =
        pose(new etiquette(sspanel5, titre, QStringLiteral("Mode d'emploi :")), 600, 2160, 145, 25);
    Label6[6] =
        pose(new etiquette(sspanel5, regle,
                           QStringLiteral("    Chaque joueur déplace son pion puis pose un mur "
                                          "à tour de rôle.")),
             600, 2400, 105, 65);
    Label6[5] = pose(new etiquette(sspanel5, regle,
                                   QStringLiteral("    Il est interdit de jouer sur une case déjà "
                                                  "occupée par un joueur ou un mur.")),
                     600, 3240, 105, 81);

    const style_forme cadre{std::nullopt, QColor(0, 0, 0)};
    const style_etiquette titre_aide{
        Qt::AlignLeft, std::nullopt, QColor(64, 0, 0), {famille_police::ms_sans_serif, 13, true},
        false,         true};
    // Each check box row has a frame at 480, the check box at 600 inside it, and its title at 960.
    Shape1 = pose(new forme(sspanel5, cadre), 480, 4335, 129, 32);
    BoutonAide[0] = pose(new boite_image(sspanel5), 600, 4440, 16, 16);
    Label5[0] = pose(new etiquette(sspanel5, titre_aide, QStringLiteral("Aide au déplacement")),
                     960, 4320, 97, 33);
    Shape2 = pose(new forme(sspanel5, cadre), 480, 4800, 129, 32);
    BoutonAide[1] = pose(new boite_image(sspanel5), 600, 4920, 16, 16);
    Label5[1] = pose(new etiquette(sspanel5, titre_aide, QStringLiteral("Aide a la décision")), 960,
                     4800, 97, 33);
    // Both check boxes start with the unchecked picture.
    for (boite_image* b : BoutonAide) b->definit_image(images::image(QStringLiteral("aide_non")));

    Aide[1] = pose(
        new bouton(sspanel5, {famille_police::ms_sans_serif, 11, false}, QStringLiteral("Info")),
        480, 5265, 129, 13);
    Aide[1]->sur_clic = [this] { Aide_Click(1); };
    // No picture: the "Retour" drawn in the panel shows through it.
    command4 = pose(new controle_image(sspanel5), 480, 5400, 129, 33);

    // MurPlein and MurVide are never shown: they hold the checked ("aide_oui") and unchecked
    // ("aide_non") pictures.
    MurPlein = pose(new boite_image(sspanel5), 2520, 0, 16, 16);
    MurPlein->definit_image(images::image(QStringLiteral("aide_oui")));
    MurPlein->hide();
    MurVide = pose(new boite_image(sspanel5), 0, 0, 16, 16);
    MurVide->definit_image(images::image(QStringLiteral("aide_non")));
    MurVide->hide();
    empile(*sspanel5);

    for (int16_t i = 0; i < 2; ++i) {
        // The press hands BoutonAide_MouseDown the button and modifiers as the integer codes it
        // takes, through code_bouton and code_touches.
        BoutonAide[i]->sur_appui = [this, i](Qt::MouseButton b, Qt::KeyboardModifiers m, float x,
                                             float y) {
            BoutonAide_MouseDown(i, code_bouton(b), code_touches(m), x, y);
        };
        Label5[i]->sur_clic = [this, i] { Label5_Click(i); };
    }
    command4->sur_clic = [this] { Command4_Click(); };
}

void Form1::cree_plateau() {
    // From back to front: grid lines, numbers, pawns, walls, move-help marks,
    // the decision-help mark.
    for (ligne*& l : lignevert) l = new ligne(this);
    for (ligne*& l : lignehori) l = new ligne(this);
    const style_police terminal{famille_police::terminal, 12, true};  // 9 pt
    for (etiquette*& e : lettrehaut)
        e = pose(new etiquette(this,
                               {Qt::AlignHCenter, std::nullopt, Qt::black, terminal, false, false}),
                 0, 0, 33, 17);
    for (etiquette*& e : lettregauche)
        e = pose(
            new etiquette(this, {Qt::AlignRight, std::nullopt, Qt::black, terminal, false, false}),
            0, 0, 33, 17);
    // Pawns are 33 by 33 and are moved only by place_sur_la_case.
    for (controle_image*& p : dessinpion)
        p = pose(new controle_image(this, {false, true}), 0, 0, 33, 33);
    // The walls get their picture here but no place or size. pose_mur takes them in order, mur[1]
    // first, through ++nb_mur.
    for (controle_image*& m : mur) {
        m = new controle_image(this, {false, true});
        m->definit_image(images::image(QStringLiteral("disque_jaune")));
    }
    // The eight grey marks and the red decision mark are square-sized, 33 by 33, like the pawns.
    for (forme*& c : cible2)
        c = pose(new forme(this, {QColor(224, 224, 224), std::nullopt}), 0, 0, 33, 33);
    aidepion = pose(new forme(this, {QColor(192, 0, 0), std::nullopt}), 0, 0, 33, 33);

    // Every board control is hidden until a game places it (the board is
    // made first, so these are all the window's controls so far).
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) w->hide();
}

void Form1::cree_sources_d_images() {
    // Never shown: their pictures are copied to the controls that show them.
    for (size_t i = 0; i < dessin.size(); ++i) {
        // arg(i) names the sources pion_0 to pion_11 and mur_0 to mur_4, so a picture's number is
        // its array index.
        dessin[i] = icone_de(this, QStringLiteral("pion_%1").arg(i), 0, 0);
        dessin[i]->hide();
    }
    for (size_t i = 0; i < dessinmur.size(); ++i) {
        dessinmur[i] = icone_de(this, QStringLiteral("mur_%1").arg(i), 0, 0);
        dessinmur[i]->hide();
    }
}
