// The yardstick of the start-up benchmark: a bare Qt window of the loading
// window's size (306 by 180 pixels, frameless, black), shown as plainly as
// Qt shows a window. With the argument "texte" it also shows one line of
// text in the loading window's font, which is the first use of the fonts.
#include <cstring>

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget fenetre(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    fenetre.setWindowTitle(QStringLiteral("Fenetre nue"));
    fenetre.setFixedSize(306, 180);
    QPalette p = fenetre.palette();
    p.setColor(QPalette::Window, Qt::black);
    p.setColor(QPalette::WindowText, Qt::white);
    fenetre.setPalette(p);
    fenetre.setAutoFillBackground(true);
    if (argc > 1 && std::strcmp(argv[1], "texte") == 0) {
        auto* ligne = new QLabel(QStringLiteral("CHARGEMENT DE"), &fenetre);
        QFont police(QStringLiteral("Liberation Sans"));
        police.setPixelSize(18);
        police.setBold(true);
        ligne->setFont(police);
        ligne->setGeometry(0, 16, 305, 33);
    }
    fenetre.show();
    return QApplication::exec();
}
