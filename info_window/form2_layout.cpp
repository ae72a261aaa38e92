// The controls of the information window as designed: places and sizes in
// twips of the window's client area or of the page that holds them, fonts,
// colours and texts. The maker's addresses and the authors' names are
// placeholders that reach no one: the addresses lie under example.org, a
// domain kept for examples.

#include <QFontMetrics>
#include <QIcon>

#include "toolkit/twips.h"
#include "info_window/form2.h"
#include "resources/pictures.h"

namespace {

const QString site = QStringLiteral("https://www.example.org/");
const QString courriel = QStringLiteral("jeux@example.org");
const QString rue = QStringLiteral("12 rue de l'Exemple");
const QString ville = QStringLiteral("00000 EXEMPLEVILLE");
const QString pays = QStringLiteral("FRANCE");
const QString auteurs[3] = {QStringLiteral("Auteur Un"), QStringLiteral("Auteur Deux"),
                            QStringLiteral("Auteur Trois")};

const QColor bleu(0, 0, 255);
const QColor rouge_fonce(64, 0, 0);
const QColor vert(27, 150, 36);

// Places a control, position and size in twips, and hands it back.
template <class T>
T* pose(T* controle, double gauche, double haut, double largeur, double hauteur) {
    place(*controle, gauche, haut, en_pixels(largeur), en_pixels(hauteur));
    return controle;
}

// A label: MS Sans Serif at the given pixel size, on a transparent
// background; its text wraps within its width.
struct texte {
    QColor couleur = Qt::black;
    int pixels = 11;  // 8.25 pt
    bool gras = false;
    bool souligne = false;
    Qt::AlignmentFlag alignement = Qt::AlignLeft;
};

etiquette* etiquette_de(QWidget* page, const texte& t, const QString& legende, double gauche,
                        double haut, double largeur, double hauteur) {
    const style_etiquette style{
        t.alignement, std::nullopt,
        t.couleur,    {famille_police::ms_sans_serif, t.pixels, t.gras, t.souligne},
        false,        true};
    return pose(new etiquette(page, style, legende), gauche, haut, largeur, hauteur);
}

// 8.25 pt black, the default.
const texte normal{};
// Headings: "Adresse :", "Réalisé par :".
const texte titre_bleu_petit{bleu, 11, true, true, Qt::AlignHCenter};
const texte titre_bleu{bleu, 13, true, true, Qt::AlignHCenter};
const texte titre_vert{vert, 13, true, true};
// The postal address and the names under the headings.
const texte adresse_petite{Qt::black, 11, true, false, Qt::AlignHCenter};
const texte adresse{Qt::black, 13, true, false, Qt::AlignHCenter};
const texte nom{Qt::black, 13, true, true, Qt::AlignHCenter};
// "Site Internet :", "Adresse E-Mail :" and the links after them.
const texte rubrique{rouge_fonce};
const texte lien{rouge_fonce, 11, false, true};

// A caption followed on its line by a link that starts inside its box: its
// text keeps at least a blank before the link's.
etiquette* rubrique_de(QWidget* page, const QString& legende, double gauche, double haut,
                       double largeur, double gauche_du_lien) {
    etiquette* e = etiquette_de(page, rubrique, legende, gauche, haut, largeur, 255);
    e->limite_largeur_du_texte(en_pixels(gauche_du_lien) - en_pixels(gauche) -
                               QFontMetrics(e->font()).horizontalAdvance(QLatin1Char(' ')));
    return e;
}

ligne* ligne_de(QWidget* page, double x1, double y1, double x2, double y2) {
    auto* l = new ligne(page);
    l->definit_extremites(x1, y1, x2, y2);
    return l;
}

// A link: the up-arrow pointer, and a click runs the handler.
etiquette* lien_de(QWidget* page, const QString& texte_du_lien, double gauche, double haut,
                   double largeur, std::function<void()> clic) {
    etiquette* e = etiquette_de(page, lien, texte_du_lien, gauche, haut, largeur, 255);
    e->setCursor(Qt::UpArrowCursor);
    e->sur_clic = std::move(clic);
    return e;
}

}  // namespace

void Form2::cree_controles() {
    setWindowTitle(QStringLiteral("Info sur : TARVEL"));
    setWindowIcon(QIcon(images::image(QStringLiteral("icone_info"))));
    // Fixed single border: a title bar with the caption, the icon and the
    // close button, no minimise and no maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(en_pixels(8535), en_pixels(3135));

    fond = new conteneur_twips(this);
    fond->setGeometry(rect());
    QPalette p = fond->palette();
    p.setColor(QPalette::Window, QColor(255, 0, 0));
    fond->setPalette(p);
    fond->setAutoFillBackground(true);

    const style_police boutons{famille_police::ms_sans_serif, 13, true};  // 9.75 pt
    Command1 =
        pose(new bouton(fond, boutons, QStringLiteral("Comment jouer ?")), 120, 120, 3615, 495);
    Command2 = pose(new bouton(fond, boutons, QStringLiteral("Comment s'enregistrer ?")), 120, 720,
                    3615, 495);
    Command3 = pose(new bouton(fond, boutons, QStringLiteral("Comment recevoir d'autres jeux ?")),
                    120, 1320, 3615, 495);
    Command4 = pose(new bouton(fond, boutons, QStringLiteral("A propos de TARVEL ...")), 120, 1920,
                    3615, 495);
    Command5 =
        pose(new bouton(fond, boutons, QStringLiteral("Retour au jeu")), 120, 2520, 8295, 495);
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Command3);
    setTabOrder(Command3, Command4);
    setTabOrder(Command4, Command5);
    Command1->sur_clic = [this] { Command1_Click(); };
    Command2->sur_clic = [this] { Command2_Click(); };
    Command3->sur_clic = [this] { Command3_Click(); };
    Command4->sur_clic = [this] { Command4_Click(); };
    Command5->sur_clic = [this] { Command5_Click(); };

    // Light grey pages, all four in the same place and all shown as
    // designed: the load handler settles which one shows.
    for (boite_image** page : {&Picture1, &Picture2, &Picture3, &Picture4})
        *page = pose(new boite_image(fond), 3840, 120, 4575, 2295);
    cree_comment_jouer();
    cree_enregistrement();
    cree_autres_jeux();
    cree_a_propos();
}

void Form2::cree_comment_jouer() {
    boite_image* page = Picture1;
    Label18 = etiquette_de(page, {Qt::black, 18, true, false, Qt::AlignHCenter},
                           QStringLiteral("Aide de TARVEL"), 120, 120, 4335, 495);
    Label19 = etiquette_de(page, titre_vert, QStringLiteral("But du jeu :"), 120, 600, 1575, 375);
    Label20 =
        etiquette_de(page, normal, QStringLiteral("   Il faut empêcher l'adversaire de bouger.  "),
                     360, 840, 1695, 615);
    Label29 =
        etiquette_de(page, titre_vert, QStringLiteral("Mode d'emploi :"), 120, 1440, 2175, 375);
    // The rule runs on from the left column into the right one; the blanks,
    // wrapped in the label's width, set the last sentence apart.
    Label30 = etiquette_de(page, normal, QStringLiteral("    Chaque joueur déplace son pion puis"),
                           360, 1680, 1575, 855);
    Label31 =
        etiquette_de(page, normal,
                     QStringLiteral("pose un mur à tour de rôle.") + QString(68, QLatin1Char(' ')) +
                         QStringLiteral("Il est interdit de jouer sur une case déjà occupée par "
                                        "un joueur ou un mur."),
                     2640, 600, 1575, 1455);
    Line5 = ligne_de(page, 2280, 720, 2280, 2160);
}

void Form2::cree_enregistrement() {
    boite_image* page = Picture2;
    Label25 = etiquette_de(page, normal,
                           QStringLiteral("   TARVEL est un jeu gratuit (freeware) : vous pouvez "
                                          "le copier et le distribuer librement. Pour vous "
                                          "enregistrer ou pour être tenu au courant de nos "
                                          "nouveaux jeux, il vous suffit de nous écrire à "
                                          "l'adresse ci-dessous."),
                           120, 120, 4335, 855);
    Line4 = ligne_de(page, 120, 960, 4440, 960);
    Line6 = ligne_de(page, 120, 960, 120, 2160);
    Line7 = ligne_de(page, 4440, 960, 4440, 2160);
    Line8 = ligne_de(page, 120, 2160, 4440, 2160);
    Label21 =
        etiquette_de(page, titre_bleu_petit, QStringLiteral("Adresse :"), 1200, 960, 2175, 375);
    for (auto [image, gauche] : {std::pair{&Image3, 240}, std::pair{&Image4, 3840}}) {
        *image = pose(new controle_image(page, {true, false}), gauche, 1200, 510, 510);
        (*image)->definit_image(images::image(QStringLiteral("logo")));
    }
    Label26 = etiquette_de(page, adresse_petite, QStringLiteral("CORBELIN VEREZAVODIRI"), 720, 1200,
                           3135, 255);
    Label22 = etiquette_de(page, adresse_petite, rue, 1200, 1440, 2175, 255);
    Label23 = etiquette_de(page, adresse_petite, ville, 1200, 1680, 2175, 255);
    Label24 = etiquette_de(page, adresse_petite, pays, 1200, 1920, 2175, 255);
}

void Form2::cree_autres_jeux() {
    boite_image* page = Picture3;
    Label12 =
        etiquette_de(page, normal,
                     QStringLiteral("   Pour commander gratuitement les versions sharewares de nos "
                                    "autres jeux, il vous suffit d'en faire la simple demande à "
                                    "l'adresse suivante:"),
                     120, 120, 4335, 615);
    Label8 = etiquette_de(page, titre_bleu, QStringLiteral("Adresse :"), 1680, 480, 2535, 375);
    Label9 = etiquette_de(page, adresse, rue, 1680, 720, 2535, 255);
    Label10 = etiquette_de(page, adresse, ville, 1680, 960, 2535, 255);
    Label11 = etiquette_de(page, adresse, pays, 1680, 1200, 2535, 255);
    Label13 = etiquette_de(
        page, normal,
        QStringLiteral("Vous pouvez egalement les telecharger sur notre site Internet:"), 120, 1560,
        4455, 255);
    // Its box runs on to the page's edge: its text keeps the margin of the
    // page's other texts.
    Label13->limite_largeur_du_texte(en_pixels(4335));
    Label32 = rubrique_de(page, QStringLiteral("Adresse E-Mail :"), 120, 1800, 2535, 1320);
    Label33 = lien_de(page, courriel, 1320, 1800, 1455, [this] { Label33_Click(); });
    Label35 = rubrique_de(page, QStringLiteral("Site Internet :"), 120, 2040, 1335, 1320);
    Label34 = lien_de(page, site, 1320, 2040, 3135, [this] { Label34_Click(); });
}

void Form2::cree_a_propos() {
    boite_image* page = Picture4;
    Label1 = etiquette_de(page, {Qt::black, 32, true, false, Qt::AlignHCenter},
                          QStringLiteral("TARVEL"), 120, 120, 4335, 495);
    Label2 = etiquette_de(page, titre_bleu, QStringLiteral("Réalisé par :"), 120, 720, 1695, 375);
    Label3 = etiquette_de(page, nom, auteurs[0], 120, 1080, 1695, 735);
    Label27 = etiquette_de(page, nom, auteurs[1], 120, 1320, 1695, 255);
    Label28 = etiquette_de(page, nom, auteurs[2], 120, 1560, 1695, 255);
    Line1 = ligne_de(page, 1920, 720, 1920, 1800);
    Label4 = etiquette_de(page, titre_bleu, QStringLiteral("Adresse :"), 2040, 720, 2535, 375);
    Label5 = etiquette_de(page, adresse, rue, 2040, 1080, 2535, 255);
    Label6 = etiquette_de(page, adresse, ville, 2040, 1320, 2535, 255);
    Label7 = etiquette_de(page, adresse, pays, 2040, 1560, 2535, 255);
    Label37 = rubrique_de(page, QStringLiteral("Site Internet :"), 120, 1800, 1335, 1320);
    Label36 = lien_de(page, site, 1320, 1800, 3015, [this] { Label36_Click(); });
    Label38 = rubrique_de(page, QStringLiteral("Adresse E-Mail :"), 120, 2040, 1455, 1320);
    Label39 = lien_de(page, courriel, 1320, 2040, 2295, [this] { Label39_Click(); });
}
