// Speed of the computer player: the evaluation, a whole level-3 turn on a
// 12 by 12 board in mid-game, and whole games between two computers.
// Each benchmark also reports the heap allocations made per iteration.

#include <array>
#include <atomic>
#include <cstdlib>
#include <new>
#include <random>

#include <benchmark/benchmark.h>

#include "computer_player/evaluation.h"
#include "computer_player/move_decision.h"
#include "computer_player/starting_square.h"
#include "computer_player/wall_choice.h"
#include "rules/board.h"
#include "rules/game_rules.h"
#include "rules/moves.h"
#include "rules/random_generator.h"

namespace {

std::atomic<long> allocations{0};

}  // namespace

void* operator new(std::size_t taille) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(taille == 0 ? 1 : taille)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

// Allocations made while the benchmark ran, per iteration.
class compte_allocations {
public:
    explicit compte_allocations(benchmark::State& etat)
        : etat_(etat), depart_(allocations.load()) {}
    ~compte_allocations() {
        etat_.counters["allocs/iter"] = benchmark::Counter(
            static_cast<double>(allocations.load() - depart_), benchmark::Counter::kAvgIterations);
    }

private:
    benchmark::State& etat_;
    long depart_;
};

// A generator with a fixed clock: the same draws at every run.
generateur_horloge generateur_fixe() {
    return generateur_horloge([t = 0.0f]() mutable { return t += 1.0f; });
}

// A game as the core sees it: the rules, the board, the two pawns and the
// computer's wall square.
struct partie {
    type_regles regles;
    type_tableau tableau{};
    std::array<type_pos, 2> pions{};
    type_pos case_mur{};
};

partie plateau_vide(int16_t taille, bool cavalier) {
    partie jeu;
    jeu.regles.cavalier = cavalier;
    jeu.regles.largeur = taille;
    jeu.regles.hauteur = taille;
    init_tableau(jeu.tableau, jeu.regles);
    return jeu;
}

void BM_calcul_tab_dep(benchmark::State& etat) {
    partie jeu = plateau_vide(12, etat.range(0) != 0);
    jeu.tableau[8][8] = false;  // the pawn
    type_tableau_dep t;
    compte_allocations allocs(etat);
    for (auto _ : etat) {
        calcul_tab_dep(8, 8, t, 24, jeu.tableau, jeu.regles);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_calcul_tab_dep)->ArgName("cavalier")->Arg(0)->Arg(1);

// A 12 by 12 board in mid-game: 40 walls, the two pawns close to each other.
partie milieu_de_partie(bool cavalier) {
    partie jeu = plateau_vide(12, cavalier);
    std::mt19937 g(12);
    for (int n = 0; n < 40;) {
        const int x = 3 + static_cast<int>(g() % 12);
        const int y = 3 + static_cast<int>(g() % 12);
        if (!jeu.tableau[x][y]) continue;
        jeu.tableau[x][y] = false;
        ++n;
    }
    const type_pos pions[2] = {{7, 7}, {cavalier ? int16_t{8} : int16_t{9}, 9}};
    for (int i = 0; i < 2; ++i) {
        jeu.pions[i] = pions[i];
        jeu.regles.maxtaille_joueur[i] = 24;
        jeu.tableau[pions[i].X][pions[i].Y] = false;
        // Keep a way out for each pawn.
        for (const type_pos& d : deplacements(cavalier))
            if (!(d == type_pos{0, 0})) jeu.tableau[pions[i].X + d.X][pions[i].Y + d.Y] = true;
    }
    jeu.tableau[pions[1].X][pions[1].Y] = false;
    return jeu;
}

// One whole computer turn at level 3, depth 24: the move decision, then the
// wall. The board is left as it was, so every iteration plays the same turn.
void BM_tour_niveau_3(benchmark::State& etat) {
    partie jeu = milieu_de_partie(etat.range(0) != 0);
    generateur_horloge hasard = generateur_fixe();
    compte_allocations allocs(etat);
    for (auto _ : etat) {
        type_pos pos = jeu.pions[0];
        dep_ordi(pos, jeu.pions[1], jeu.case_mur, 24, 3, jeu.tableau, jeu.regles, hasard);
        type_pos mur = jeu.pions[1];
        float valeur = 0.0f;
        place_casenoir(mur, pos, jeu.pions[1], valeur, jeu.regles.maxtaille_joueur[1], jeu.tableau,
                       jeu.regles, hasard);
        benchmark::DoNotOptimize(mur);
    }
}
BENCHMARK(BM_tour_niveau_3)->ArgName("cavalier")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The depth of a level at the start of a game (level 4 plays as level 1).
int16_t profondeur_du_niveau(int niveau, int16_t taille) {
    switch (niveau) {
    case 2: return taille;
    case 3: return calcul_maxtaille(taille, taille);
    case 4: return 4;
    default: return 0;
    }
}

// A whole game between two computers of the same level: placements, then
// moves and walls until a pawn is blocked. Reports the turns played.
void BM_partie(benchmark::State& etat) {
    const int niveau = static_cast<int>(etat.range(0));
    const int16_t taille = static_cast<int16_t>(etat.range(1));
    const bool cavalier = etat.range(2) != 0;
    generateur_horloge hasard = generateur_fixe();
    long tours = 0;
    compte_allocations allocs(etat);
    for (auto _ : etat) {
        partie jeu = plateau_vide(taille, cavalier);
        type_regles& r = jeu.regles;
        for (int i = 0; i < 2; ++i) r.maxtaille_joueur[i] = profondeur_du_niveau(niveau, taille);
        const int16_t niveau_joue = static_cast<int16_t>(niveau == 4 ? 1 : niveau);
        for (int i = 0; i < 2; ++i) {
            r.joueur_courant = static_cast<int16_t>(i);
            place_pion_ordi(jeu.pions[i], r.maxtaille_joueur[i], jeu.tableau, r, hasard);
            jeu.tableau[jeu.pions[i].X][jeu.pions[i].Y] = false;
        }
        r.joueur_courant = 0;
        while (!pion_bloque(jeu.pions[0], jeu.tableau, r) &&
               !pion_bloque(jeu.pions[1], jeu.tableau, r)) {
            const int16_t adversaire = static_cast<int16_t>(r.joueur_courant == 0 ? 1 : 0);
            type_pos& moi = jeu.pions[r.joueur_courant];
            type_pos& lui = jeu.pions[adversaire];
            const type_pos ancien = moi;
            dep_ordi(moi, lui, jeu.case_mur, r.maxtaille_joueur[r.joueur_courant], niveau_joue,
                     jeu.tableau, r, hasard);
            jeu.tableau[ancien.X][ancien.Y] = true;
            jeu.tableau[moi.X][moi.Y] = false;
            jeu.case_mur = lui;
            float valeur = 0.0f;
            place_casenoir(jeu.case_mur, moi, lui, valeur, r.maxtaille_joueur[adversaire],
                           jeu.tableau, r, hasard);
            jeu.tableau[jeu.case_mur.X][jeu.case_mur.Y] = false;
            r.joueur_courant = adversaire;
            ++tours;
        }
    }
    etat.counters["tours"] =
        benchmark::Counter(static_cast<double>(tours), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_partie)
    ->ArgNames({"niveau", "taille", "cavalier"})
    ->ArgsProduct({{1, 2, 3, 4}, {6, 12}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
