#pragma once
// The loading window: the program's first window, shown while the game
// window is made. The first tick of its timer makes and loads the game
// window, whose load handler stops the timer and hides this window; the tick
// then sizes, centres and shows the game window. Its controls are made in
// chargement_layout.cpp, its handlers live in chargement.cpp.

#include <memory>

#include "game_window/form1.h"
#include "toolkit/container.h"
#include "toolkit/label.h"
#include "toolkit/system_services.h"
#include "toolkit/timer.h"

class Chargement : public conteneur_twips {
public:
    // Makes the controls (the timer starts), then runs the load handler.
    // The game window will get these services.
    explicit Chargement(services_systeme services = services_par_defaut());

    etiquette* Label1 = nullptr;  // "CHARGEMENT DE"
    etiquette* Label2 = nullptr;  // "TARVEL"
    etiquette* Label3 = nullptr;  // "EN COURS"
    minuterie* Timer1 = nullptr;

    void Form_Load();
    void Timer1_Timer();

    // The game window; null until the first tick has made it.
    Form1* fenetre_de_jeu() const { return form1_.get(); }

private:
    void cree_controles();

    services_systeme services_;
    std::unique_ptr<Form1> form1_;
};
