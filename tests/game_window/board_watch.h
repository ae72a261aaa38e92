#pragma once
// Watches a game window through its seams while computer players play: at
// every yield of a computer turn and at every end-of-game question it checks
// the window as it is (board_check.h), and what the action just done changed.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "game_window/form1.h"

class surveillance_plateau {
public:
    explicit surveillance_plateau(const Form1& f) : f_(f) {}

    // At a yield of a computer turn: at its start (phase 0 before a
    // placement, 1 before a move) or after its move (phase 2, before the
    // wall). Checks the board, then what the step since the last look did.
    void a_la_cession();
    // At "Voulez-vous rejouer?": checks the last action and that the result
    // shown agrees with the blocked pawns of the final board. The next look
    // is at a new game.
    void a_la_question();

    // The first fault seen, empty while there is none; no look after it
    // checks anything.
    const std::string& faute() const { return faute_; }
    long actions() const { return actions_; }  // placements and normal turns seen starting
    long parties() const { return parties_; }  // end questions seen

private:
    // The board at one look.
    struct vue {
        type_tableau tableau;
        std::array<type_pos, 2> pos;
        std::array<bool, 2> pose;  // the pawn stands on the board
        int16_t nb_mur;
        int16_t phase;
        int16_t joueur;
    };

    vue regarde() const;
    // Each returns the first fault it finds, or an empty text.
    std::string debut_en_regle(const vue& v) const;
    std::string pas_en_regle(const vue& avant, const vue& apres, bool question) const;
    void note(const std::string& faute, const char* ou);

    const Form1& f_;
    std::optional<vue> precedente_;  // the last look in the current game
    std::string faute_;
    long actions_ = 0;
    long parties_ = 0;
};
