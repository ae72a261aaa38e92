// Writes the program's icon, the game window's own, to a PNG file for the
// install (the desktop's icon theme).
//
//   tarvel_icon_writer FILE.png
#include <cstdio>
#include <cstdlib>

#include <QGuiApplication>
#include <QImage>

#include "resources/pictures.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tarvel_icon_writer FILE.png\n");
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    const QImage icone = images::image(QStringLiteral("icone")).toImage();
    if (!icone.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "tarvel_icon_writer: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
