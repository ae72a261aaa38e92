// Draws the textures that are easier to compute than to write as SVG: the
// window's stone (fond.png) and the wooden plank of the side panels
// (planche.png), whose corners show the same stone as the window where the
// panels lie, and the paler wood of the signs (enseigne.png). Deterministic: the same program
// always writes the same files.
//
//   tarvel_texture_generator <folder>    writes the three files there
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <initializer_list>

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

namespace {

// Side panels' place on the window.
constexpr int panneau_x = 456;
constexpr int panneau_y = 8;
constexpr int planche_largeur = 184;
constexpr int planche_hauteur = 452;

// Value noise on an integer lattice, smoothly interpolated, in [0, 1].
double hasard(int x, int y, uint32_t graine) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 graine * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xffffff) / double(0xffffff);
}

double lisse(double t) { return t * t * (3 - 2 * t); }

double bruit(double x, double y, uint32_t graine) {
    const int x0 = int(std::floor(x));
    const int y0 = int(std::floor(y));
    const double fx = lisse(x - x0);
    const double fy = lisse(y - y0);
    const double a = hasard(x0, y0, graine), b = hasard(x0 + 1, y0, graine);
    const double c = hasard(x0, y0 + 1, graine), d = hasard(x0 + 1, y0 + 1, graine);
    return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
}

// Sum of octaves, in [0, 1].
double fractale(double x, double y, int octaves, uint32_t graine) {
    double somme = 0, poids = 1, total = 0;
    for (int o = 0; o < octaves; ++o) {
        somme += bruit(x, y, graine + 17 * o) * poids;
        total += poids;
        x *= 2.03;
        y *= 2.03;
        poids *= 0.5;
    }
    return somme / total;
}

QColor melange(const QColor& a, const QColor& b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

QColor eclaircit(const QColor& c, double delta) {
    auto f = [delta](float v) { return float(std::clamp(v + delta, 0.0, 1.0)); };
    return QColor::fromRgbF(f(c.redF()), f(c.greenF()), f(c.blueF()));
}

// Mottled grey-green stone.
QImage pierre(int largeur, int hauteur) {
    const QColor sombre(74, 88, 72);
    const QColor clair(146, 154, 136);
    const QColor vert(96, 122, 88);
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    for (int y = 0; y < hauteur; ++y) {
        for (int x = 0; x < largeur; ++x) {
            const double taches = fractale(x / 30.0, y / 30.0, 5, 1);
            const double teinte = fractale(x / 80.0 + 40, y / 80.0, 3, 7);
            const double grain = hasard(x, y, 3);
            const double grumeau = bruit(x / 2.5, y / 2.5, 5);
            QColor c = melange(sombre, clair, (taches - 0.28) * 1.7);
            c = melange(c, vert, (teinte - 0.40) * 1.3);
            double d = (grain - 0.5) * 0.06 + (grumeau - 0.5) * 0.08;
            if (grain > 0.975) d += 0.09;  // pale speckles
            if (grain < 0.02) d -= 0.09;   // dark speckles
            image.setPixelColor(x, y, eclaircit(c, d));
        }
    }
    return image;
}

// A knot in the wood: its centre and radius, in the grain's own axes.
struct Noeud {
    double x, y, rayon;
};

// Wood with its grain along the y axis, or along x when couche is true; the
// grain's rings bend round each knot.
QImage bois(int largeur, int hauteur, const QColor& clair, const QColor& fonce, bool couche,
            std::initializer_list<Noeud> noeuds = {}) {
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    for (int py = 0; py < hauteur; ++py) {
        for (int px = 0; px < largeur; ++px) {
            const int x = couche ? py : px;
            const int y = couche ? px : py;
            const double ondule = fractale(x / 60.0, y / 160.0, 4, 11) * 9.0;
            double phase = x * 0.16 + ondule;
            double coeur = 0;
            for (const Noeud& n : noeuds) {
                // Distance in an ellipse drawn out along the grain.
                const double d = std::hypot(x - n.x, (y - n.y) * 0.45);
                const double r = d / n.rayon;
                const double poids = std::exp(-r * r / 9.0);
                phase = phase * (1 - poids) + d * 0.16 * poids;
                coeur = std::max(coeur, std::clamp(1.6 - r * 1.4, 0.0, 1.0));
            }
            const double cerne = 0.5 + 0.5 * std::sin(phase * 3.14159);
            const double veine = std::pow(cerne, 6.0);
            const double fibre = bruit(x * 0.9, y * 0.03, 23);
            double t = 0.25 + veine * 0.55 + (fibre - 0.5) * 0.25 + coeur * 0.7;
            t += (fractale(x / 30.0, y / 90.0, 3, 29) - 0.5) * 0.4;
            image.setPixelColor(px, py, melange(clair, fonce, t));
        }
    }
    return image;
}

// The plank's outline: straight sides, ends bowed outwards.
QPainterPath contour_planche() {
    const double gauche = 4, droite = planche_largeur - 6;
    const double haut = 3, bas = planche_hauteur - 5, bombe = 14;
    QPainterPath p;
    p.moveTo(gauche, haut + bombe);
    p.cubicTo(gauche + 20, haut - 2, droite - 20, haut - 2, droite, haut + bombe);
    p.lineTo(droite, bas - bombe);
    p.cubicTo(droite - 20, bas + 2, gauche + 20, bas + 2, gauche, bas - bombe);
    p.closeSubpath();
    return p;
}

QImage planche(const QImage& fond) {
    QImage image = fond.copy(panneau_x, panneau_y, planche_largeur, planche_hauteur);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath contour = contour_planche();

    // Soft shadow on the stone, to the lower right.
    for (int i = 4; i >= 1; --i) {
        p.setPen(QPen(QColor(0, 0, 0, 34), i * 2.0));
        p.setBrush(QColor(0, 0, 0, 40));
        p.drawPath(contour.translated(3, 3));
    }

    p.setPen(Qt::NoPen);
    // A knot at the left edge, where no sign or text of either panel lies.
    p.setBrush(QBrush(bois(planche_largeur, planche_hauteur, QColor(214, 172, 112),
                           QColor(168, 118, 64), false, {{15, 232, 4.5}})));
    p.drawPath(contour);

    // Bevel: light along the upper left of the rim, shade along the lower right.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 236, 190, 150), 2.0));
    p.drawPath(contour.translated(1.5, 1.5));
    p.setPen(QPen(QColor(70, 40, 12, 110), 2.0));
    p.drawPath(contour.translated(-1.5, -1.5));
    p.setPen(QPen(QColor(52, 30, 10), 1.4));
    p.drawPath(contour);
    return image;
}

bool ecrit(const QImage& image, const QString& chemin) {
    if (image.save(chemin, "PNG")) return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(chemin));
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QString dossier = QString::fromLocal8Bit(argv[1]);
    const QImage fond = pierre(640, 460);
    // The signs of the game panel: a paler board with its grain across, large
    // enough for the biggest sign; each sign's SVG frames the part it needs.
    const QImage enseigne = bois(146, 111, QColor(232, 200, 146), QColor(190, 142, 84), true);
    const bool ok = ecrit(fond, dossier + "/fond.png") &&
                    ecrit(planche(fond), dossier + "/planche.png") &&
                    ecrit(enseigne, dossier + "/enseigne.png");
    return ok ? 0 : 1;
}
