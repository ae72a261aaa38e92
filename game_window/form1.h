#pragma once
// The game window: the setup panel, the board and the two side panels, one
// window of fixed size. Its controls are made in form1_layout.cpp; its
// procedures live in this folder, one file per concern, each named for its
// concern (the comments below say which file holds which procedures). The
// controls and the game state are public, as the procedures of every concern
// and the window tests use them.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <QPoint>

#include "toolkit/command_button.h"
#include "toolkit/image_control.h"
#include "toolkit/label.h"
#include "toolkit/line.h"
#include "toolkit/panel_3d.h"
#include "toolkit/picture_box.h"
#include "toolkit/shape.h"
#include "toolkit/system_services.h"
#include "toolkit/text_box.h"
#include "toolkit/timer.h"
#include "toolkit/window_surface.h"
#include "info_window/form2.h"
#include "game_window/game_state.h"
#include "rules/random_generator.h"

// The start-up window that opens the game window, as the game window's load
// handler sees it: it stops the window's timer and hides and disables the
// window. Both are null when the game window is made on its own.
struct acces_chargement {
    QWidget* fenetre = nullptr;
    minuterie* Timer1 = nullptr;
};

class Form1 : public surface_fenetre {
public:
    // Makes the controls, then runs the load handler.
    explicit Form1(services_systeme services = services_par_defaut(),
                   acces_chargement chargement = {});

    services_systeme services;
    acces_chargement chargement;
    etat_jeu etat;
    // The one random generator of the game; tests put a scripted one here.
    std::unique_ptr<generateur> hasard = std::make_unique<generateur_horloge>();

    // The three panels, on the window.
    boite_image* Menu = nullptr;      // setup panel
    boite_image* sspanel3 = nullptr;  // game panel
    boite_image* sspanel5 = nullptr;  // help panel

    // Setup panel.
    std::array<bouton*, 2> Command3{};  // "Quitter", "Jouer"
    std::array<bouton*, 2> Aide{};      // "Aide" on Menu, "Info" on sspanel5
    std::array<boite_3d*, 3> SSPanel1{};
    std::array<boite_3d*, 4> SSPanel2{};
    std::array<etiquette*, 10> Label1{};
    std::array<zone_texte*, 2> text1{};
    std::array<bouton*, 3> Command1{};        // kinds of the players, movement kind
    std::array<bouton*, 10> Command2{};       // the "+" and "-" buttons
    std::array<controle_image*, 4> Image1{};  // chosen pawns, chosen wall, prompt picture
    std::array<etiquette*, 2> Label2{};       // board width and height
    controle_image* Image9 = nullptr;
    controle_image* Image2 = nullptr;
    controle_image* Image3 = nullptr;
    controle_image* Image4 = nullptr;
    etiquette* Label18 = nullptr;
    etiquette* Label20 = nullptr;
    etiquette* Label3 = nullptr;
    etiquette* Label9 = nullptr;
    etiquette* Label4 = nullptr;
    forme* Shape3 = nullptr;
    ligne* Line1 = nullptr;
    ligne* Line2 = nullptr;
    ligne* Line3 = nullptr;

    // Game panel.
    std::array<boite_image*, 3> aff_joueur{};
    boite_image* Picture1 = nullptr;
    etiquette* Label7 = nullptr;
    std::array<boite_image*, 6> Picture2{};
    boite_image* Picture3 = nullptr;
    std::array<boite_image*, 3> Picture4{};
    std::array<boite_image*, 3> Picture5{};
    std::array<boite_image*, 3> Picture6{};
    minuterie* Timer1 = nullptr;

    // Help panel.
    std::array<etiquette*, 10> Label6{};  // 5 to 9 are used
    forme* Shape1 = nullptr;
    forme* Shape2 = nullptr;
    std::array<boite_image*, 2> BoutonAide{};
    std::array<etiquette*, 2> Label5{};
    controle_image* command4 = nullptr;
    boite_image* MurPlein = nullptr;
    boite_image* MurVide = nullptr;

    // Board.
    std::array<ligne*, 13> lignevert{};
    std::array<ligne*, 13> lignehori{};
    std::array<etiquette*, 13> lettrehaut{};
    std::array<etiquette*, 13> lettregauche{};
    std::array<controle_image*, 143> mur{};
    std::array<controle_image*, 2> dessinpion{};
    std::array<controle_image*, 12> dessin{};
    std::array<controle_image*, 5> dessinmur{};
    std::array<forme*, 8> cible2{};
    forme* aidepion = nullptr;

    // The information window, loaded on its first opening.
    std::unique_ptr<Form2> form2;

    // Setup panel (setup_panel.cpp).
    void Form_Load();
    void init_pion();
    void affiche_option();
    void efface_option();
    void change_pion(int16_t nb, int16_t s);
    void Command1_Click(int16_t index);
    void Command2_Click(int16_t index);
    void Command3_Click(int16_t index);
    void Aide_Click(int16_t index);

    // Board drawing (board_drawing.cpp).
    void affiche_grille();
    void affiche_panneau();
    void efface_panneau();
    void affiche_tableau();
    // Puts a picture or a mark on board square c.
    void place_sur_la_case(QWidget& controle, const type_pos& c);
    // The prompt slot of the game panel takes the picture of Picture2[k], at
    // haut, gauche (twips of the game panel).
    void montre_invite(int k, double haut, double gauche = 490);

    // New game (new_game.cpp).
    void debut_jeu();

    // Turn change and end of game (turn_change.cpp).
    int16_t test_fin_partie(const type_pos& pos0, const type_pos& pos1,
                            const type_tableau& tableau);
    // Passes the turn from joueur to the other player, or ends the game and
    // asks whether to play again. Returns true when it ended the game,
    // whatever the answer.
    bool change_joueur(int16_t& joueur);

    // Computer turn (computer_turn.cpp): genre 0 places the pawn of the
    // computer to move, genre 1 plays its move and its wall.
    void ordi(int16_t genre);

    // Board changes (board_changes.cpp), made by the human turn and the
    // computer turn alike for the player to move: the pawn placed on free
    // square c, then the turn passed; the pawn moved to c; a wall placed on
    // free square c, then the turn passed.
    void pose_pion(type_pos c);
    void deplace_pion(type_pos c);
    void pose_mur(type_pos c);

    // Human turn (human_turn.cpp).
    void Form_MouseMove(int16_t Button, int16_t Shift, float X, float Y);
    void Form_Click();

    // Help marks (help_marks.cpp).
    void affiche_aide_dep(const type_pos& pos);
    void affiche_aide_choix();
    void aff_petit_mur();

    // Help switches (help_switches.cpp): a press of any mouse button on a
    // check box, a click on its title, the "Retour" hotspot of the help panel.
    void BoutonAide_MouseDown(int16_t index, int16_t Button, int16_t Shift, float X, float Y);
    void Label5_Click(int16_t index);
    void Command4_Click();

    // Picture buttons of the game panel (picture_buttons.cpp): a press shows
    // the pressed look; the next tick of Timer1 acts.
    void Picture5_Click(int16_t index);
    void Picture6_Click(int16_t index);
    void Timer1_Timer();

protected:
    // The title bar's close button ends the program, as "Quitter" does.
    void closeEvent(QCloseEvent* e) override;
    // The window's own surface: mouse moves and clicks on the board.
    void souris_deplacee(Qt::MouseButtons boutons, Qt::KeyboardModifiers touches, float x,
                         float y) override;
    void clic_surface() override;

private:
    // The game cycle (game_cycle.cpp). A new game accepted at the end of a
    // game is started by the outermost step of the cycle, once the calls that
    // led to the question have returned, so that replays never pile up on the
    // stack. What those calls still had to do after the new game's start is
    // owed: each adds its step to one list, which the same step runs, in
    // order, after the new game's start.
    void dans_le_cycle(const std::function<void()>& action);
    void doit_apres_la_nouvelle_partie(std::function<void()> etape);
    // Whether a turn is in progress (a computer turn yielding to the event
    // loop, or an end question asked inside one): a handler that would act
    // on the game asks this first and does nothing while it holds.
    bool tour_en_cours() const;
    bool cycle_en_cours_ = false;
    bool rejouer_demande_ = false;  // "Voulez-vous rejouer?" answered Yes, game not started yet
    std::vector<std::function<void()>> etapes_dues_;
    void active_boutons(bool actifs);

    // form1_layout.cpp
    void cree_controles();
    void cree_menu();
    void cree_panneau_de_jeu();
    void cree_panneau_d_aide();
    void cree_plateau();
    void cree_sources_d_images();
};

// Where the picture of board square c goes, in pixels of the window: inside
// the square, one pixel right of and below its grid lines.
QPoint position_sur_la_case(const etat_jeu& etat, const type_pos& c);
