#include <gtest/gtest.h>

#include <vector>

#include "geometry/mesh/NCMaillageCol.h"

namespace {

void Boite(NCCollisionFixe& piece, const NCVecteur3D& min, const NCVecteur3D& max)
{
    piece.m_min = min;
    piece.m_max = max;
}

// The box's corners, minimum then maximum.
std::vector<float> Coins(NCMaillageCol& objet)
{
    const NCBoite3D b = objet.GetBoite(false);
    return {b.m_Min.x, b.m_Min.y, b.m_Min.z, b.m_Max.x, b.m_Max.y, b.m_Max.z};
}

} // namespace

// The mesh's box is that of every piece below the list's count, over several chunks, a chunk
// left short by a jump ahead included (a walk that stops at a short chunk misses the rest);
// pieces with no box (1e8 / -1e8) take nothing from it.
TEST(NCMaillageColBoite, ThePiecesBoxIsThatOfEveryPieceBelowTheCount)
{
    NCMaillageCol objet;
    for (int i = 0; i < 3; ++i)
        Boite(*objet.AjouterCollisionFixe(), NCVecteur3D(float(i), 0, 0), NCVecteur3D(float(i) + 1, 2, 3));
    NCListeTabFixe<NCCollisionFixe>* pieces = objet.GetListeCollisionFixe();
    ASSERT_EQ(pieces->GetTailleBloc(), 10u);
    // Index 15 leaves the first two chunks short (3 and 6 used of 10); 27 is in the third.
    Boite(*pieces->Element(15), NCVecteur3D(-4, 1, 1), NCVecteur3D(0, 1, 1));
    Boite(*pieces->Element(27), NCVecteur3D(5, -6, 0.5f), NCVecteur3D(7, 1, 9));
    ASSERT_EQ(pieces->GetNombre(), 28u);
    objet.CalculerBoiteDesPieces();
    EXPECT_EQ(Coins(objet), (std::vector<float>{-4, -6, 0, 7, 2, 9}));
    // As the indexed walk does, the chunks' used counts then take in every piece read.
    EXPECT_EQ(pieces->GetBlocs().premier->utilises, 10u);
    EXPECT_EQ(pieces->GetBlocs().premier->suivant->utilises, 10u);

    // A last piece shrunk: the box follows it down.
    Boite(*pieces->Element(27), NCVecteur3D(1, 1, 1), NCVecteur3D(2, 1, 1));
    objet.CalculerBoiteDesPieces();
    EXPECT_EQ(Coins(objet), (std::vector<float>{-4, 0, 0, 3, 2, 3}));

    NCMaillageCol vide;
    vide.AjouterCollisionFixe();
    vide.CalculerBoiteDesPieces();
    EXPECT_EQ(Coins(vide), (std::vector<float>{1e8f, 1e8f, 1e8f, -1e8f, -1e8f, -1e8f}));
}
