/*
 * Checks a Form1 game window against its etat_jeu, returning an empty string when everything
 * holds, or else a sentence naming the first fault found. faute_de_la_fenetre checks the panels
 * and the timer and, while a game is shown, the phase and then the board through faute_du_plateau.
 * faute_a_la_cession applies when a computer is about to act, faute_du_resultat when the end
 * question comes, and faute_hors_du_cycle between these. case_sous turns a picture's pixel
 * position back into a board square, so that the walls and pawns drawn can be compared with the
 * squares recorded.
 */
#include "tests/game_window/board_check.h"

#include <set>
#include <utility>

#include "rules/moves.h"

namespace {

// Playing squares run from premiere_case to premiere_case + largeur - 1 across, and likewise down.
bool sur_le_jeu(const type_pos& c, const etat_jeu& e) {
    return c.X >= premiere_case && c.X < premiere_case + e.largeur && c.Y >= premiere_case &&
           c.Y < premiere_case + e.hauteur;
}

std::string oui_non(bool b) { return b ? "yes" : "no"; }

// The frame, the walls and the pawns of a game's board.
std::string faute_du_plateau(const Form1& f) {
    const etat_jeu& e = f.etat;
    const type_tableau& t = e.tableau;
    // The two cells around the playing squares are blocked.
    for (int16_t x = 1; x <= e.largeur + 4; ++x)
        for (int16_t y = 1; y <= e.hauteur + 4; ++y)
            if (!sur_le_jeu({x, y}, e) && t[x][y])
                return "the frame cell " + nom_de_case({x, y}) + " is free";

    if (e.nb_mur < 0 || e.nb_mur > 142) return "nb_mur is " + std::to_string(e.nb_mur);
    // The walls shown are mur(1) onwards, none missing.
    const int nb_images = static_cast<int>(f.mur.size());
    // murs counts the visible walls from mur(1) up to the first hidden one; the loop that follows
    // then demands that exactly mur(1) to mur(murs) are shown and that mur(0) never is.
    int murs = 0;
    while (murs + 1 < nb_images && f.mur[murs + 1]->isVisible()) ++murs;
    for (int k = 0; k < nb_images; ++k)
        if (f.mur[k]->isVisible() != (k >= 1 && k <= murs))
            return "mur(" + std::to_string(k) + ") is shown out of turn, after " +
                   std::to_string(murs) + " walls";
    // pions counts only the visible pawn drawings and is used in the last message.
    const int pions = f.dessinpion[0]->isVisible() + f.dessinpion[1]->isVisible();
    if (murs != e.nb_mur)
        return std::to_string(murs) + " walls shown for nb_mur " + std::to_string(e.nb_mur);

    // Every wall and pawn shown stands on a blocked playing square of its own.
    std::set<std::pair<int16_t, int16_t>> occupees;
    // Records each square used; a second wall or pawn on the same square makes insert fail and is
    // reported as a shared square.
    auto occupe = [&](const type_pos& c, const std::string& quoi) -> std::string {
        if (!sur_le_jeu(c, e)) return quoi + " stands off the board, at " + nom_de_case(c);
        if (t[c.X][c.Y]) return quoi + " stands on the free square " + nom_de_case(c);
        if (!occupees.insert({c.X, c.Y}).second)
            return quoi + " shares the square " + nom_de_case(c);
        return {};
    };
    for (int k = 1; k <= murs; ++k)
        if (auto faute = occupe(case_sous(*f.mur[k], e), "mur(" + std::to_string(k) + ")");
            !faute.empty())
            return faute;
    for (int i = 0; i < 2; ++i) {
        if (!f.dessinpion[i]->isVisible()) continue;
        const type_pos c = e.pion[i].pos;
        const std::string quoi = "the pawn of player " + std::to_string(i);
        // A pawn drawing must sit exactly on the square that etat_jeu holds for that pawn.
        if (!(case_sous(*f.dessinpion[i], e) == c))
            return quoi + " is drawn away from its square " + nom_de_case(c);
        if (auto faute = occupe(c, quoi); !faute.empty())
            return faute + ", phase " + std::to_string(e.phase) + ", player " +
                   std::to_string(e.joueur_courant) + " to move";
    }
    // Blocked playing squares are counted and compared with the distinct squares recorded above,
    // so a blocked square with no wall or pawn drawn on it shows up here.
    int bloquees = 0;
    for (int16_t x = premiere_case; x < premiere_case + e.largeur; ++x)
        for (int16_t y = premiere_case; y < premiere_case + e.hauteur; ++y) bloquees += !t[x][y];
    if (bloquees != static_cast<int>(occupees.size()))
        return std::to_string(bloquees) + " playing squares are blocked for " +
               std::to_string(murs) + " walls and " + std::to_string(pions) + " pawns";
    return {};
}

}  // namespace

// Exactly one of the setup, game and help panels may be shown, and the timer must run exactly
// while bouton_appuye holds a nonzero press code.
std::string faute_de_la_fenetre(const Form1& f) {
    const bool menu = f.Menu->isVisible();
    const bool jeu = f.sspanel3->isVisible();
    const bool aide = f.sspanel5->isVisible();
    if (menu + jeu + aide != 1)
        return "panels shown: setup " + oui_non(menu) + ", game " + oui_non(jeu) + ", help " +
               oui_non(aide);
    const etat_jeu& e = f.etat;
    if (f.Timer1->active() != (e.bouton_appuye != 0))
        return "the timer is " + std::string(f.Timer1->active() ? "on" : "off") +
               " with press code " + std::to_string(e.bouton_appuye);
    // The setup panel covers the last game's board, which is left as it was.
    if (menu) return {};
    // Only a game in a phase from phase_pose_pion to phase_pose_mur, with player 0 or 1 to move,
    // goes on to the board checks.
    if (e.phase < phase_pose_pion || e.phase > phase_pose_mur || e.joueur_courant < 0 ||
        e.joueur_courant > 1)
        return "phase " + std::to_string(e.phase) + " with player " +
               std::to_string(e.joueur_courant) + " to move";
    return faute_du_plateau(f);
}

// Checks the window when a computer player is about to act: the setup panel hidden, the Aide and
// Quitter picture buttons disabled, and the game not over.
std::string faute_a_la_cession(const Form1& f) {
    const etat_jeu& e = f.etat;
    if (f.Menu->isVisible()) return "a computer plays with the setup panel shown";
    if (f.Picture5[0]->isEnabled()) return "the picture button Aide is enabled";
    if (f.Picture6[0]->isEnabled()) return "the picture button Quitter is enabled";
    if (e.fin_partie) return "a computer plays after the end of the game";
    // At the start of an action the turn change before it found the game
    // going on: no pawn shown on the board is blocked (a pawn still on its
    // provisional square counts for nothing).
    if (e.phase != phase_pose_mur)
        for (int i = 0; i < 2; ++i)
            if (!f.dessinpion[i]->isHidden() && pion_bloque(e.pion[i].pos, e.tableau, e.regles()))
                return "the game goes on with the pawn of player " + std::to_string(i) +
                       " blocked on " + nom_de_case(e.pion[i].pos);
    // With decision help on, the turn change before a move (but the first
    // of the game, which comes in phase 0) shows the advised square: one
    // the pawn may move to.
    if (e.phase == phase_deplacement && e.nb_mur > 0 && e.etat_aide[1]) {
        const type_pos conseil = case_sous(*f.aidepion, e);
        const type_pos& pion = e.pion[e.joueur_courant].pos;
        if (!f.aidepion->isVisible() || !dep_valide(conseil, pion, e.tableau, e.regles()))
            return "decision help advises " + nom_de_case(conseil) + " from " + nom_de_case(pion);
    }
    return {};
}

// joueur_avant, when given, is the player to move before the end question; a draw must leave that
// player unchanged, while a win must end with the winner to move.
std::string faute_du_resultat(const Form1& f, std::optional<int16_t> joueur_avant) {
    const etat_jeu& e = f.etat;
    if (!e.fin_partie) return "the end question with fin_partie False";
    // Only a pawn shown on the board can be blocked.
    bool bloque[2];
    for (int i = 0; i < 2; ++i)
        bloque[i] =
            !f.dessinpion[i]->isHidden() && pion_bloque(e.pion[i].pos, e.tableau, e.regles());
    // Pictures are told apart by cacheKey, which Qt shares between copies of the same image:
    // Picture2[0] must carry the picture of Picture2[4] for a draw, or that of Picture2[5] for a
    // win.
    const qint64 montree = f.Picture2[0]->image().cacheKey();
    if (bloque[0] && bloque[1]) {
        if (montree != f.Picture2[4]->image().cacheKey()) return "a draw without \"Match nul !\"";
        if (!f.Label7->text().isEmpty())
            return "a draw that names " + f.Label7->text().toStdString();
        if (joueur_avant && e.joueur_courant != *joueur_avant)
            return "a draw that changed the player to move";
        return {};
    }
    if (!bloque[0] && !bloque[1]) return "the end question with neither pawn blocked";
    // With pawn 0 blocked, player 1 wins; otherwise pawn 1 is the blocked one and player 0 wins.
    const int gagnant = bloque[0] ? 1 : 0;
    if (montree != f.Picture2[5]->image().cacheKey()) return "a win without \"Gagné !\"";
    if (e.joueur_courant != gagnant)
        return "joueur_courant is not the winner, player " + std::to_string(gagnant);
    // The winner's name and pawn picture must match that player's entries in text1 and Image1.
    if (f.Label7->text() != f.text1[gagnant]->text())
        return "the winner shown is " + f.Label7->text().toStdString();
    if (f.Image1[3]->image().cacheKey() != f.Image1[gagnant]->image().cacheKey())
        return "the winner's pawn picture is not shown";
    return {};
}

// Outside a computer's action, both picture buttons must be enabled, each help switch must show
// MurPlein when on and MurVide when off, and, in a game still going, no player with niveau above 0
// may be the one to move.
std::string faute_hors_du_cycle(const Form1& f) {
    if (!f.Picture5[0]->isEnabled() || !f.Picture6[0]->isEnabled())
        return "a picture button left disabled";
    const etat_jeu& e = f.etat;
    for (int i = 0; i < 2; ++i)
        if (f.BoutonAide[i]->image().cacheKey() !=
            (e.etat_aide[i] ? f.MurPlein : f.MurVide)->image().cacheKey())
            return "help switch " + std::to_string(i) + " shows the wrong picture";
    if (!f.Menu->isVisible() && !e.fin_partie && e.pion[e.joueur_courant].niveau > 0)
        return "a computer is to move";
    return {};
}

// Inverts the grid drawing: a picture at x_grille + 1 + k * taille_case maps to column
// premiere_case + k, so with taille_case 30 an offset dx of 60 gives premiere_case + 2. A position
// left of or above the grid, or between squares, yields a value-initialised type_pos.
type_pos case_sous(const QWidget& image, const etat_jeu& e) {
    const int dx = image.x() - e.x_grille - 1;
    const int dy = image.y() - e.y_grille - 1;
    if (dx < 0 || dy < 0 || dx % e.taille_case != 0 || dy % e.taille_case != 0) return {};
    return {static_cast<int16_t>(dx / e.taille_case + premiere_case),
            static_cast<int16_t>(dy / e.taille_case + premiere_case)};
}

// Formats a square as (x, y) for the fault messages.
std::string nom_de_case(const type_pos& c) {
    return "(" + std::to_string(c.X) + ", " + std::to_string(c.Y) + ")";
}
