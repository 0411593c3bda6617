// The at-end-of-block action lists.
#include "controller/ulvo/CUlvoAtEob.h"

#include <gtest/gtest.h>

namespace {

TEST(CUlvoAtEob, ElementsByIncreasingPriority)
{
    CUlvoAtEob liste;
    for (int p : {5, 1, 3}) liste.Element(p)->SetValeur(std::to_string(p).c_str());
    CValeur* trois = liste.Element(3);
    EXPECT_TRUE(*trois == "3"); // the existing element
    liste.Joint();
    EXPECT_TRUE(liste.GetTexte() == "1,3,5");
    // An undefined element in the middle adds no separator.
    trois->Libere();
    liste.Joint();
    EXPECT_TRUE(liste.GetTexte() == "1,5");
    // Texts queued at one priority are joined there.
    liste.Ajoute(1, "A=2");
    liste.Joint();
    EXPECT_TRUE(liste.GetTexte() == "1,A=2,5");
    liste.Vide();
    EXPECT_FALSE(liste.GetTexte().IsDefinie());
    EXPECT_TRUE(liste.IsVide());
    liste.Joint();
    EXPECT_FALSE(liste.GetTexte().IsDefinie());
}

} // namespace
