#include "tests/game_window/board_watch.h"

#include <set>
#include <utility>
#include <vector>

#include "rules/moves.h"

namespace {

std::string texte(const type_pos& c) {
    return "(" + std::to_string(c.X) + ", " + std::to_string(c.Y) + ")";
}

bool sur_le_jeu(const type_pos& c, const etat_jeu& e) {
    return c.X >= premiere_case && c.X < premiere_case + e.largeur && c.Y >= premiere_case &&
           c.Y < premiere_case + e.hauteur;
}

// The board square a picture of the board stands on, (0, 0) when its place
// is not that of a square.
type_pos case_de(const QWidget& image, const etat_jeu& e) {
    const int dx = image.x() - e.x_grille - 1;
    const int dy = image.y() - e.y_grille - 1;
    if (dx < 0 || dy < 0 || dx % e.taille_case != 0 || dy % e.taille_case != 0) return {};
    return {static_cast<int16_t>(dx / e.taille_case + premiere_case),
            static_cast<int16_t>(dy / e.taille_case + premiere_case)};
}

// The playing squares whose state differs between two boards.
std::vector<type_pos> ecart(const type_tableau& a, const type_tableau& b, const etat_jeu& e) {
    std::vector<type_pos> cases;
    for (int16_t x = premiere_case; x < premiere_case + e.largeur; ++x)
        for (int16_t y = premiere_case; y < premiere_case + e.hauteur; ++y)
            if (a[x][y] != b[x][y]) cases.push_back({x, y});
    return cases;
}

bool libre(const type_tableau& t, const type_pos& c) { return t[c.X][c.Y]; }

}  // namespace

surveillance_plateau::vue surveillance_plateau::regarde() const {
    const etat_jeu& e = f_.etat;
    return {e.tableau,
            {e.pion[0].pos, e.pion[1].pos},
            {!f_.dessinpion[0]->isHidden(), !f_.dessinpion[1]->isHidden()},
            e.nb_mur,
            e.phase,
            e.joueur_courant};
}

void surveillance_plateau::note(const std::string& faute, const char* ou) {
    if (faute.empty() || !faute_.empty()) return;
    faute_ = std::string(ou) + ", computer action " + std::to_string(actions_) + " of the run, in game " +
             std::to_string(parties_ + 1) + ": " + faute;
}

void surveillance_plateau::a_la_cession() {
    if (!faute_.empty()) return;
    const vue v = regarde();
    const etat_jeu& e = f_.etat;
    if (v.phase != phase_pose_mur) ++actions_;
    std::string faute = plateau_en_regle(v);
    if (faute.empty() && f_.Picture5[0]->isEnabled()) faute = "the picture button Aide is enabled";
    if (faute.empty() && f_.Picture6[0]->isEnabled()) faute = "the picture button Quitter is enabled";
    if (faute.empty() && e.fin_partie) faute = "a computer plays after the end of the game";
    // At the start of an action the turn change before it found the game
    // going on: neither pawn (placed, or on its provisional square) is
    // blocked.
    if (faute.empty() && v.phase != phase_pose_mur)
        for (int i = 0; i < 2; ++i)
            if (pion_bloque(v.pos[i], v.tableau, e.regles()))
                faute = "the game goes on with the pawn of player " + std::to_string(i) +
                        " blocked on " + texte(v.pos[i]);
    // With decision help on, the turn change before a move (but the first
    // of the game, which comes in phase 0) shows the advised square: one
    // the pawn may move to.
    if (faute.empty() && v.phase == phase_deplacement && v.nb_mur > 0 && e.etat_aide[1]) {
        const type_pos conseil = case_de(*f_.aidepion, e);
        if (f_.aidepion->isHidden() || !dep_valide(conseil, v.pos[v.joueur], v.tableau, e.regles()))
            faute = "decision help advises " + texte(conseil) + " from " + texte(v.pos[v.joueur]);
    }
    if (faute.empty())
        faute = precedente_ ? pas_en_regle(*precedente_, v, false) : debut_en_regle(v);
    note(faute, "at a yield");
    precedente_ = v;
}

void surveillance_plateau::a_la_question() {
    if (!faute_.empty()) return;
    const vue v = regarde();
    std::string faute;
    int16_t dernier_joueur = 1;  // a game ended by its first turn change leaves it at 1
    if (precedente_) {
        faute = plateau_en_regle(v);
        if (faute.empty()) faute = pas_en_regle(*precedente_, v, true);
        dernier_joueur = precedente_->joueur;
    } else {
        // Ended by the first turn change, on the provisional squares: the
        // board of the new game is empty and nothing stands on it.
        faute = cadre_en_regle(v);
        for (int16_t x = premiere_case; x < premiere_case + f_.etat.largeur; ++x)
            for (int16_t y = premiere_case; y < premiere_case + f_.etat.hauteur; ++y)
                if (!v.tableau[x][y]) faute = "the game ended at its start with " + texte({x, y}) + " blocked";
        for (const controle_image* m : f_.mur)
            if (!m->isHidden()) faute = "the game ended at its start with a wall shown";
        if (v.pose[0] || v.pose[1]) faute = "the game ended at its start with a pawn shown";
    }
    if (faute.empty()) faute = resultat_en_regle(v, dernier_joueur);
    note(faute, "at the end question");
    ++parties_;
    precedente_.reset();
}

// The two cells around the playing squares are blocked.
std::string surveillance_plateau::cadre_en_regle(const vue& v) const {
    const etat_jeu& e = f_.etat;
    for (int16_t x = 1; x <= e.largeur + 4; ++x)
        for (int16_t y = 1; y <= e.hauteur + 4; ++y)
            if (!sur_le_jeu({x, y}, e) && v.tableau[x][y]) return "the frame cell " + texte({x, y}) + " is free";
    return {};
}

// What holds at every look: the frame blocked; every wall shown and every
// pawn shown on a blocked playing square, each on its own; no other playing
// square blocked.
std::string surveillance_plateau::plateau_en_regle(const vue& v) const {
    const etat_jeu& e = f_.etat;
    if (v.nb_mur < 0 || v.nb_mur > 142) return "nb_mur is " + std::to_string(v.nb_mur);
    if (auto faute = cadre_en_regle(v); !faute.empty()) return faute;
    std::set<std::pair<int16_t, int16_t>> occupees;
    auto occupe = [&](const type_pos& c, const std::string& quoi) -> std::string {
        if (!sur_le_jeu(c, e)) return quoi + " stands off the board, at " + texte(c);
        if (v.tableau[c.X][c.Y]) return quoi + " stands on the free square " + texte(c);
        if (!occupees.insert({c.X, c.Y}).second) return quoi + " shares the square " + texte(c);
        return {};
    };
    if (!f_.mur[0]->isHidden()) return "mur(0) is shown";
    for (int k = 1; k < static_cast<int>(f_.mur.size()); ++k) {
        const bool montre = !f_.mur[k]->isHidden();
        if (k > v.nb_mur) {
            if (montre) return "mur(" + std::to_string(k) + ") is shown with nb_mur " + std::to_string(v.nb_mur);
            continue;
        }
        if (!montre) return "mur(" + std::to_string(k) + ") is hidden";
        if (auto faute = occupe(case_de(*f_.mur[k], e), "mur(" + std::to_string(k) + ")"); !faute.empty())
            return faute;
    }
    for (int i = 0; i < 2; ++i) {
        if (!v.pose[i]) continue;
        const std::string quoi = "the pawn of player " + std::to_string(i);
        if (!(case_de(*f_.dessinpion[i], e) == v.pos[i]))
            return quoi + " is drawn away from its square " + texte(v.pos[i]);
        if (auto faute = occupe(v.pos[i], quoi); !faute.empty()) return faute;
    }
    int bloquees = 0;
    for (int16_t x = premiere_case; x < premiere_case + e.largeur; ++x)
        for (int16_t y = premiere_case; y < premiere_case + e.hauteur; ++y) bloquees += !v.tableau[x][y];
    if (bloquees != static_cast<int>(occupees.size()))
        return std::to_string(bloquees) + " playing squares are blocked for " + std::to_string(v.nb_mur) +
               " walls and " + std::to_string(v.pose[0] + v.pose[1]) + " pawns";
    return {};
}

// The first look of a game between two computers: Joueur 1 about to place
// their pawn on an empty board.
std::string surveillance_plateau::debut_en_regle(const vue& v) const {
    if (v.phase != phase_pose_pion || v.joueur != 0 || v.nb_mur != 0 || v.pose[0] || v.pose[1])
        return "the game starts in phase " + std::to_string(v.phase) + " with player " +
               std::to_string(v.joueur) + " to move, " + std::to_string(v.nb_mur) + " walls";
    return {};
}

// The action between two looks of the same game, told by the phase of the
// first: a placement, a move, or a wall.
std::string surveillance_plateau::pas_en_regle(const vue& avant, const vue& apres,
                                               bool question) const {
    const etat_jeu& e = f_.etat;
    const int16_t j = avant.joueur;
    const std::vector<type_pos> changees = ecart(avant.tableau, apres.tableau, e);
    // At a yield after a placement or a wall, the other player is to move.
    const auto le_tour_passe = [&]() -> std::string {
        if (!question && apres.joueur != 1 - j) return "the turn did not pass from player " + std::to_string(j);
        return {};
    };
    switch (avant.phase) {
    case phase_pose_pion: {
        const type_pos c = apres.pos[j];
        if (!apres.pose[j] || avant.pose[j]) return "player " + std::to_string(j) + " placed no pawn";
        if (!libre(avant.tableau, c)) return "a pawn was placed on the blocked square " + texte(c);
        if (changees.size() != 1 || apres.nb_mur != avant.nb_mur)
            return "a placement changed " + std::to_string(changees.size()) + " squares";
        if (!question && apres.phase != (j == 0 ? phase_pose_pion : phase_deplacement))
            return "phase " + std::to_string(apres.phase) + " after the placement of player " + std::to_string(j);
        return le_tour_passe();
    }
    case phase_deplacement: {
        if (question || apres.phase != phase_pose_mur || apres.joueur != j)
            return "a normal turn of player " + std::to_string(j) + " did not stop after its move";
        const type_pos de = avant.pos[j];
        const type_pos vers = apres.pos[j];
        if (!dep_valide(vers, de, avant.tableau, e.regles()))
            return "a move from " + texte(de) + " to " + texte(vers) + ", not a free square one move away";
        if (!libre(apres.tableau, de)) return "the square left, " + texte(de) + ", is still blocked";
        if (changees.size() != 2 || apres.nb_mur != avant.nb_mur || !(apres.pos[1 - j] == avant.pos[1 - j]))
            return "a move changed " + std::to_string(changees.size()) + " squares";
        return {};
    }
    case phase_pose_mur: {
        if (apres.nb_mur != avant.nb_mur + 1)
            return "nb_mur went from " + std::to_string(avant.nb_mur) + " to " + std::to_string(apres.nb_mur);
        const type_pos m = case_de(*f_.mur[apres.nb_mur], e);
        if (!libre(avant.tableau, m)) return "a wall went on the blocked square " + texte(m);
        if (changees.size() != 1 || !(apres.pos == avant.pos))
            return "a wall changed " + std::to_string(changees.size()) + " squares";
        if (!question && apres.phase != phase_deplacement)
            return "phase " + std::to_string(apres.phase) + " after a wall";
        return le_tour_passe();
    }
    default: return "a look in phase " + std::to_string(avant.phase);
    }
}

// The result shown agrees with the blocked pawns of the final board.
std::string surveillance_plateau::resultat_en_regle(const vue& v, int16_t dernier_joueur) const {
    const etat_jeu& e = f_.etat;
    if (!e.fin_partie) return "the end question with fin_partie False";
    const bool bloque[2] = {pion_bloque(v.pos[0], v.tableau, e.regles()),
                            pion_bloque(v.pos[1], v.tableau, e.regles())};
    const qint64 montree = f_.Picture2[0]->image().cacheKey();
    if (bloque[0] && bloque[1]) {
        if (montree != f_.Picture2[4]->image().cacheKey()) return "a draw without \"Match nul !\"";
        if (!f_.Label7->text().isEmpty()) return "a draw that names " + f_.Label7->text().toStdString();
        if (v.joueur != dernier_joueur) return "a draw that changed the player to move";
        return {};
    }
    if (!bloque[0] && !bloque[1]) return "the end question with neither pawn blocked";
    const int gagnant = bloque[0] ? 1 : 0;
    if (montree != f_.Picture2[5]->image().cacheKey()) return "a win without \"Gagné !\"";
    if (v.joueur != gagnant) return "joueur_courant is not the winner, player " + std::to_string(gagnant);
    if (f_.Label7->text() != f_.text1[gagnant]->text())
        return "the winner shown is " + f_.Label7->text().toStdString();
    if (f_.Image1[3]->image().cacheKey() != f_.Image1[gagnant]->image().cacheKey())
        return "the winner's pawn picture is not shown";
    return {};
}
