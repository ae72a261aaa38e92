// The controls of the loading window as designed: a black frameless window
// of 4590 by 2700 twips, three labels across its width, the hourglass
// pointer, and a 1 ms timer running from the start.

#include "toolkit/twips.h"
#include "loading_window/chargement.h"

namespace {

etiquette* etiquette_de(QWidget* fenetre, const style_etiquette& style, const QString& texte,
                        double haut, double largeur, double hauteur) {
    auto* e = new etiquette(fenetre, style, texte);
    place(*e, 0, haut, en_pixels(largeur), en_pixels(hauteur));
    return e;
}

}  // namespace

void Chargement::cree_controles() {
    setWindowTitle(QStringLiteral("Chargement"));
    // No title bar and no border. A tool window has no task-bar entry, so
    // nothing shows an icon: the game window, a moment later, has both. (Not
    // a splash window: Qt runs the event loop, timers included, when it
    // shows one.)
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setFixedSize(en_pixels(4590), en_pixels(2700));
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    setAutoFillBackground(true);
    setCursor(Qt::WaitCursor);

    const style_police police{famille_police::ms_sans_serif, 18, true};  // 13.5 pt
    const style_etiquette blanc_sur_noir{Qt::AlignHCenter, Qt::black, Qt::white,
                                         police,           false,     true};
    Label1 = etiquette_de(this, blanc_sur_noir, QStringLiteral("CHARGEMENT DE"), 240, 4575, 495);
    Label2 =
        etiquette_de(this, {Qt::AlignHCenter, QColor(0, 0, 255), Qt::black, police, true, true},
                     QStringLiteral("TARVEL"), 1080, 4590, 390);
    Label3 = etiquette_de(this, blanc_sur_noir, QStringLiteral("EN COURS"), 2040, 4575, 495);

    Timer1 = new minuterie(this, 1, true);
    Timer1->sur_tic = [this] { Timer1_Timer(); };
}
