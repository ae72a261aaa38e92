#pragma once
// The information window: four pages (how to play, the freeware notice, how
// to get the maker's other games, about the game), chosen with four buttons,
// and a fifth button back to the game. Four labels are links to the maker's
// web site and e-mail address. Loaded once, then only hidden and shown again:
// it keeps its page and its place from one opening to the next. Its controls
// are made in form2_layout.cpp, its handlers live in form2.cpp.

#include <functional>

#include <QDialog>
#include <QString>

#include "toolkit/command_button.h"
#include "toolkit/container.h"
#include "toolkit/image_control.h"
#include "toolkit/label.h"
#include "toolkit/line.h"
#include "toolkit/picture_box.h"

class Form2 : public QDialog {
public:
    // ouvre: the desktop shell's open operation, which the links call.
    // Makes the controls, then runs the load handler.
    explicit Form2(std::function<bool(const QString& adresse)> ouvre);

    // The client area: red, with the controls placed in twips.
    conteneur_twips* fond = nullptr;

    bouton* Command1 = nullptr;  // "Comment jouer ?"
    bouton* Command2 = nullptr;  // "Comment s'enregistrer ?"
    bouton* Command3 = nullptr;  // "Comment recevoir d'autres jeux ?"
    bouton* Command4 = nullptr;  // "A propos de TARVEL ..."
    bouton* Command5 = nullptr;  // "Retour au jeu"

    // The four pages, one above the other.
    boite_image* Picture1 = nullptr;  // how to play
    boite_image* Picture2 = nullptr;  // freeware notice
    boite_image* Picture3 = nullptr;  // the maker's other games
    boite_image* Picture4 = nullptr;  // about

    // How to play. The one-element control arrays keep their index in a
    // comment: Label19(9), Label20(8), Label29(7), Label30(6), Label31(5).
    etiquette* Label18 = nullptr;
    etiquette* Label19 = nullptr;
    etiquette* Label20 = nullptr;
    etiquette* Label29 = nullptr;
    etiquette* Label30 = nullptr;
    etiquette* Label31 = nullptr;
    ligne* Line5 = nullptr;

    // Freeware notice.
    etiquette* Label25 = nullptr;
    ligne* Line4 = nullptr;
    ligne* Line6 = nullptr;
    ligne* Line7 = nullptr;
    ligne* Line8 = nullptr;
    etiquette* Label21 = nullptr;
    controle_image* Image3 = nullptr;
    controle_image* Image4 = nullptr;
    etiquette* Label26 = nullptr;
    etiquette* Label22 = nullptr;
    etiquette* Label23 = nullptr;
    etiquette* Label24 = nullptr;

    // The maker's other games.
    etiquette* Label12 = nullptr;
    etiquette* Label8 = nullptr;
    etiquette* Label9 = nullptr;
    etiquette* Label10 = nullptr;
    etiquette* Label11 = nullptr;
    etiquette* Label13 = nullptr;
    etiquette* Label32 = nullptr;
    etiquette* Label33 = nullptr;  // link: e-mail address
    etiquette* Label35 = nullptr;
    etiquette* Label34 = nullptr;  // link: web site

    // About.
    etiquette* Label1 = nullptr;
    etiquette* Label2 = nullptr;
    etiquette* Label3 = nullptr;
    etiquette* Label27 = nullptr;
    etiquette* Label28 = nullptr;
    ligne* Line1 = nullptr;
    etiquette* Label4 = nullptr;
    etiquette* Label5 = nullptr;
    etiquette* Label6 = nullptr;
    etiquette* Label7 = nullptr;
    etiquette* Label37 = nullptr;
    etiquette* Label36 = nullptr;  // link: web site
    etiquette* Label38 = nullptr;
    etiquette* Label39 = nullptr;  // link: e-mail address

    void Form_Load();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Label33_Click();
    void Label34_Click();
    void Label36_Click();
    void Label39_Click();

protected:
    // The title bar's close button hides the window, as "Retour au jeu" does.
    void closeEvent(QCloseEvent* e) override;
    // Escape does not close the window: only its two ways out do.
    void keyPressEvent(QKeyEvent* e) override;

private:
    void ouvre_adresse(const QString& adresse);
    // Shows page n (0 to 3), then hides the three others in ascending order.
    void montre_page(int n);

    // form2_layout.cpp
    void cree_controles();
    void cree_comment_jouer();
    void cree_enregistrement();
    void cree_autres_jeux();
    void cree_a_propos();

    std::function<bool(const QString&)> ouvre_;
};
