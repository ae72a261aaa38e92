#include "game_window/form1.h"

#include <QCloseEvent>

Form1::Form1(services_systeme s, acces_chargement c) : services(std::move(s)), chargement(c) {
    cree_controles();
    Form_Load();
}

void Form1::closeEvent(QCloseEvent* e) {
    // Nothing is kept between runs: the close button ends the program at
    // once, whatever other window is open or hidden.
    e->ignore();
    services.fin_immediate();
}
