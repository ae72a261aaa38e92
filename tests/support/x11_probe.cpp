// Looks at an X display as a user would, for the end-to-end test and the
// start-up benchmark.
//
//   x11_probe capture FILE.png
//       Writes the whole screen to FILE.png.
//   x11_probe window TITLE
//       Prints "ID X Y WIDTH HEIGHT" of the shown window of the screen with
//       that title; status 1 when there is none.
//   x11_probe pixel FILE.png X Y
//       Prints the colour of pixel (X, Y) of a picture as RRGGBB.
//   x11_probe start [--stop] [--ready FILE]
//                   [--window TITLE X Y RRGGBB SHOT.png]... -- PROGRAM [ARG]...
//       Starts PROGRAM, then waits, in the order given, for each window: a
//       window of the screen with that title, shown, whose pixel (X, Y)
//       has the colour given (the sign that it has been drawn). For each it
//       prints the title and the milliseconds since the start, and writes
//       the screen to SHOT.png ("-": no file). Then it creates the ready
//       FILE, if any, and either ends PROGRAM (--stop) or waits for it to
//       end and ends with its exit status. A window that does not come
//       within 60 seconds, or a program that ends first, is a failure
//       (status 100).
// Qt first: the X headers define names (Status, CursorShape...) that Qt's
// headers use.
#include <QImage>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int echec = 100;

struct fenetre_attendue {
    std::string titre;
    int x, y;
    unsigned long couleur;  // 0xRRGGBB
    std::string capture;
};

QImage image_de(Display* d, Window w, int x, int y, unsigned largeur, unsigned hauteur) {
    XImage* xi = XGetImage(d, w, x, y, largeur, hauteur, AllPlanes, ZPixmap);
    if (!xi) return {};
    QImage image(static_cast<int>(largeur), static_cast<int>(hauteur), QImage::Format_RGB32);
    for (unsigned j = 0; j < hauteur; ++j)
        for (unsigned i = 0; i < largeur; ++i)
            image.setPixel(static_cast<int>(i), static_cast<int>(j),
                           static_cast<QRgb>(
                               XGetPixel(xi, static_cast<int>(i), static_cast<int>(j)) & 0xFFFFFF));
    XDestroyImage(xi);
    return image;
}

bool capture_ecran(Display* d, const std::string& fichier) {
    const int ecran = DefaultScreen(d);
    const QImage image =
        image_de(d, RootWindow(d, ecran), 0, 0, static_cast<unsigned>(DisplayWidth(d, ecran)),
                 static_cast<unsigned>(DisplayHeight(d, ecran)));
    return !image.isNull() && image.save(QString::fromStdString(fichier));
}

// The title a window manager shows: _NET_WM_NAME, or else WM_NAME.
std::string titre_de(Display* d, Window w) {
    std::string titre;
    Atom type;
    int format;
    unsigned long n, reste;
    unsigned char* texte = nullptr;
    if (XGetWindowProperty(d, w, XInternAtom(d, "_NET_WM_NAME", False), 0, 1024, False,
                           XInternAtom(d, "UTF8_STRING", False), &type, &format, &n, &reste,
                           &texte) == Success &&
        texte) {
        titre.assign(reinterpret_cast<char*>(texte), n);
        XFree(texte);
        if (!titre.empty()) return titre;
    }
    char* nom = nullptr;
    if (XFetchName(d, w, &nom) && nom) {
        titre = nom;
        XFree(nom);
    }
    return titre;
}

// A shown top-level window of that title, or None.
Window cherche(Display* d, const std::string& titre) {
    Window racine, parent, *enfants = nullptr;
    unsigned n = 0;
    Window trouvee = None;
    if (!XQueryTree(d, DefaultRootWindow(d), &racine, &parent, &enfants, &n)) return None;
    for (unsigned k = 0; k < n && trouvee == None; ++k) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(d, enfants[k], &a) || a.map_state != IsViewable) continue;
        if (titre_de(d, enfants[k]) == titre) trouvee = enfants[k];
    }
    if (enfants) XFree(enfants);
    return trouvee;
}

bool dessinee(Display* d, Window w, const fenetre_attendue& f) {
    XImage* xi = XGetImage(d, w, f.x, f.y, 1, 1, AllPlanes, ZPixmap);
    if (!xi) return false;
    const unsigned long pixel = XGetPixel(xi, 0, 0) & 0xFFFFFF;
    XDestroyImage(xi);
    return pixel == f.couleur;
}

int ignore_erreurs(Display*, XErrorEvent*) { return 0; }  // a window gone meanwhile

int demarre(int argc, char** argv) {
    bool arrete = false;
    std::string pret;
    std::vector<fenetre_attendue> attendues;
    int i = 2;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (std::strcmp(argv[i], "--stop") == 0) {
            arrete = true;
        } else if (std::strcmp(argv[i], "--ready") == 0 && i + 1 < argc) {
            pret = argv[++i];
        } else if (std::strcmp(argv[i], "--window") == 0 && i + 5 < argc) {
            attendues.push_back({argv[i + 1], std::atoi(argv[i + 2]), std::atoi(argv[i + 3]),
                                 std::strtoul(argv[i + 4], nullptr, 16), argv[i + 5]});
            i += 5;
        } else {
            std::fprintf(stderr, "x11_probe: unexpected argument %s\n", argv[i]);
            return echec;
        }
    }
    if (i + 1 >= argc) {
        std::fprintf(stderr, "x11_probe: no program to start\n");
        return echec;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "x11_probe: cannot open the display\n");
        return echec;
    }
    XSetErrorHandler(ignore_erreurs);

    const auto depart = std::chrono::steady_clock::now();
    const pid_t programme = fork();
    if (programme == 0) {
        execv(argv[i + 1], argv + i + 1);
        std::_Exit(127);
    }
    int statut = 0;
    for (const fenetre_attendue& f : attendues) {
        for (;;) {
            const Window w = cherche(d, f.titre);
            if (w != None && dessinee(d, w, f)) break;
            if (waitpid(programme, &statut, WNOHANG) == programme) {
                std::fprintf(stderr, "x11_probe: the program ended before \"%s\" showed\n",
                             f.titre.c_str());
                return echec;
            }
            if (std::chrono::steady_clock::now() - depart > std::chrono::seconds(60)) {
                std::fprintf(stderr, "x11_probe: \"%s\" did not show\n", f.titre.c_str());
                kill(programme, SIGKILL);
                waitpid(programme, &statut, 0);
                return echec;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        const std::chrono::duration<double, std::milli> ms =
            std::chrono::steady_clock::now() - depart;
        std::printf("%s\t%.1f\n", f.titre.c_str(), ms.count());
        std::fflush(stdout);
        if (f.capture != "-" && !capture_ecran(d, f.capture)) {
            std::fprintf(stderr, "x11_probe: cannot write %s\n", f.capture.c_str());
        }
    }
    XCloseDisplay(d);
    if (!pret.empty()) {
        if (FILE* marque = std::fopen(pret.c_str(), "w")) std::fclose(marque);
    }
    if (arrete) kill(programme, SIGTERM);
    waitpid(programme, &statut, 0);
    if (arrete) return 0;
    if (WIFEXITED(statut)) return WEXITSTATUS(statut);
    std::fprintf(stderr, "x11_probe: the program was ended by signal %d\n", WTERMSIG(statut));
    return echec;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "capture") == 0) {
        Display* d = XOpenDisplay(nullptr);
        if (!d) return echec;
        const bool ok = capture_ecran(d, argv[2]);
        XCloseDisplay(d);
        return ok ? 0 : echec;
    }
    if (argc == 3 && std::strcmp(argv[1], "window") == 0) {
        Display* d = XOpenDisplay(nullptr);
        if (!d) return echec;
        XSetErrorHandler(ignore_erreurs);
        const Window w = cherche(d, argv[2]);
        XWindowAttributes a;
        const bool trouvee = w != None && XGetWindowAttributes(d, w, &a);
        if (trouvee) std::printf("%lu %d %d %d %d\n", w, a.x, a.y, a.width, a.height);
        XCloseDisplay(d);
        return trouvee ? 0 : 1;
    }
    if (argc == 5 && std::strcmp(argv[1], "pixel") == 0) {
        const QImage image(QString::fromLocal8Bit(argv[2]));
        const QPoint p(std::atoi(argv[3]), std::atoi(argv[4]));
        if (!image.valid(p)) return echec;
        std::printf("%06x\n", image.pixel(p) & 0xFFFFFF);
        return 0;
    }
    if (argc > 2 && std::strcmp(argv[1], "start") == 0) return demarre(argc, argv);
    std::fprintf(stderr,
                 "usage: x11_probe capture FILE.png | window TITLE | pixel FILE.png X Y | start "
                 "... -- PROGRAM [ARG]...\n");
    return echec;
}
