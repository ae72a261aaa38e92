// The yardstick of the start-up benchmark: a bare Qt window of the loading
// window's size (306 by 180 pixels, frameless, black), shown as plainly as
// Qt shows a window.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget fenetre(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    fenetre.setWindowTitle(QStringLiteral("Fenetre nue"));
    fenetre.setFixedSize(306, 180);
    QPalette p = fenetre.palette();
    p.setColor(QPalette::Window, Qt::black);
    fenetre.setPalette(p);
    fenetre.setAutoFillBackground(true);
    fenetre.show();
    return QApplication::exec();
}
