#include "info_window/form2.h"

#include <array>

#include <QCloseEvent>
#include <QKeyEvent>

#include "toolkit/window_place.h"

Form2::Form2(std::function<bool(const QString&)> ouvre) : ouvre_(std::move(ouvre)) {
    cree_controles();
    Form_Load();
}

void Form2::Form_Load() {
    Picture4->show();
    definit_haut_fenetre(*this, (hauteur_ecran() - hauteur_fenetre(*this)) / 2.0f);
    definit_gauche_fenetre(*this, (largeur_ecran() - largeur_fenetre(*this)) / 2.0f);
    Picture1->hide();
    Picture2->hide();
    Picture3->hide();
}

void Form2::montre_page(int n) {
    const std::array<boite_image*, 4> pages{Picture1, Picture2, Picture3, Picture4};
    pages[n]->show();
    for (int k = 0; k < 4; ++k) {
        if (k != n) pages[k]->hide();
    }
}

void Form2::Command1_Click() { montre_page(0); }
void Form2::Command2_Click() { montre_page(1); }
void Form2::Command3_Click() { montre_page(2); }
void Form2::Command4_Click() { montre_page(3); }

// Hidden, not unloaded: the modal display that showed it ends here.
void Form2::Command5_Click() { hide(); }

// The e-mail labels show the bare address; the link asks for a new message.
void Form2::Label33_Click() { ouvre_adresse(QStringLiteral("mailto:") + Label33->text()); }
void Form2::Label34_Click() { ouvre_adresse(Label34->text()); }
void Form2::Label36_Click() { ouvre_adresse(Label36->text()); }
void Form2::Label39_Click() { ouvre_adresse(QStringLiteral("mailto:") + Label39->text()); }

// The shell starts the user's program and returns at once; whether it could
// is not looked at.
void Form2::ouvre_adresse(const QString& adresse) { ouvre_(adresse); }

void Form2::closeEvent(QCloseEvent* e) {
    e->ignore();
    Command5_Click();
}

void Form2::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}
