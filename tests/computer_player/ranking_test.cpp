/*
 * Checks that classe_dep ranks the eight move offsets of a pawn, read from a type_tableau_dep,
 * into entries 1 to 8 of a type_classe by decreasing value. Among equal values, the offset that
 * comes later in the move list is placed first, so a table of zeros gives the move list reversed.
 */
#include "computer_player/ranking.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

// A flat copy of one ranked entry, with a defaulted == so that whole lists compare in one check.
struct entree {
    int i, j;
    float valeur;
    friend bool operator==(const entree&, const entree&) = default;
};

// The entries of type_classe are read from index 1 to 8.
std::vector<entree> liste(const type_classe& classe) {
    std::vector<entree> l;
    for (int k = 1; k <= 8; ++k) l.push_back({classe[k].i, classe[k].j, classe[k].valeur});
    return l;
}

// googletest finds this overload, so a failing comparison prints each entry as (i, j) value.
void PrintTo(const entree& e, std::ostream* os) {
    *os << "(" << e.i << ", " << e.j << ") " << e.valeur;
}

// The three 7s come out as (-1, 1), (1, -1), (0, -1), the reverse of their order in the king's
// move list; likewise (1, 1) comes before (-1, 0) among the 0s.
TEST(ClasseDep, SortsByDecreasingValueLaterOffsetFirstAmongEquals) {
    type_regles regles;
    type_tableau_dep t;
    t(-1, -1) = 5;
    t(0, -1) = 7;
    t(1, -1) = 7;
    t(-1, 0) = 0;
    t(1, 0) = 3;
    t(-1, 1) = 7;
    t(0, 1) = 3;
    t(1, 1) = 0;
    type_classe classe;
    classe_dep(classe, t, regles);
    const std::vector<entree> attendu{{-1, 1, 7}, {1, -1, 7}, {0, -1, 7}, {-1, -1, 5},
                                      {0, 1, 3},  {1, 0, 3},  {1, 1, 0},  {-1, 0, 0}};
    EXPECT_EQ(liste(classe), attendu);
}

TEST(ClasseDep, KnightValuesWithATie) {
    type_regles regles;
    regles.cavalier = true;
    type_tableau_dep t;
    t(-1, -2) = 29;
    t(2, 1) = 29;
    t(1, 2) = 30;
    t(-2, 1) = 1;
    type_classe classe;
    classe_dep(classe, t, regles);
    const std::vector<entree> attendu{{1, 2, 30}, {2, 1, 29},  {-1, -2, 29}, {-2, 1, 1},
                                      {2, -1, 0}, {-2, -1, 0}, {-1, 2, 0},   {1, -2, 0}};
    EXPECT_EQ(liste(classe), attendu);
}

TEST(ClasseDep, APawnThatCannotMoveListsItsMovesInReverseOrder) {
    const std::vector<entree> roi{{1, 1, 0},  {0, 1, 0},  {-1, 1, 0}, {1, 0, 0},
                                  {-1, 0, 0}, {1, -1, 0}, {0, -1, 0}, {-1, -1, 0}};
    const std::vector<entree> cavalier{{2, 1, 0}, {-2, 1, 0}, {2, -1, 0}, {-2, -1, 0},
                                       {1, 2, 0}, {-1, 2, 0}, {1, -2, 0}, {-1, -2, 0}};
    for (bool c : {false, true}) {
        type_regles regles;
        regles.cavalier = c;
        type_classe classe;
        classe_dep(classe, type_tableau_dep{}, regles);
        EXPECT_EQ(liste(classe), c ? cavalier : roi);
    }
}

}  // namespace
