#include <gtest/gtest.h>

#include <vector>

#include "core/containers/NCListeTabFixe.h"
#include "geometry/mesh/NCCollisionFixe.h"

namespace {

// A piece of four points with the given vertex counts, point indices and normal indices.
void Remplit(NCCollisionFixe& piece, const std::vector<int>& nombres, const std::vector<int>& sommets,
             const std::vector<int>& normales)
{
    piece.AllouerSommets(4);
    for (int i = 0; i < 4; ++i) piece.m_pPoints[i] = NCVecteur3D(float(i), 0, 0);
    piece.AllouerFaces(int(nombres.size()));
    for (size_t k = 0; k < nombres.size(); ++k) piece.m_pNbSommetsFaces[k] = static_cast<unsigned char>(nombres[k]);
    piece.AllouerIndicesSommets(int(sommets.size()));
    for (size_t i = 0; i < sommets.size(); ++i) piece.m_pIndicesSommets[i] = sommets[i];
    piece.AllouerNormales(2);
    piece.AllouerIndicesNormales(int(normales.size()));
    for (size_t i = 0; i < normales.size(); ++i) piece.m_pIndicesNormales[i] = normales[i];
}

struct Vue {
    int numero, nombre, premier;
};

std::vector<Vue> Parcours(const NCCollisionFixe& piece)
{
    std::vector<Vue> v;
    for (const NCFacettePiece& f : piece.Facettes()) v.push_back({f.Numero(), f.Nombre(), f.Premier()});
    return v;
}

} // namespace

TEST(NCParcoursFacettes, WalksFacetsInOrderAndStopsAtTheFirstRunningPastTheIndices)
{
    NCCollisionFixe piece;
    // A triangle, an empty facet, a quadrilateral, then a facet of three whose last index
    // is missing and one of a single vertex after it.
    Remplit(piece, {3, 0, 4, 3, 1}, {0, 1, 2, 0, 1, 2, 3, 1, 2}, {});
    const std::vector<Vue> v = Parcours(piece);
    ASSERT_EQ(v.size(), 3u);
    const Vue attendu[3] = {{0, 3, 0}, {1, 0, 3}, {2, 4, 3}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(v[i].numero, attendu[i].numero);
        EXPECT_EQ(v[i].nombre, attendu[i].nombre);
        EXPECT_EQ(v[i].premier, attendu[i].premier);
    }

    NCCollisionFixe vide;
    EXPECT_TRUE(Parcours(vide).empty());
}

TEST(NCParcoursFacettes, IndexReadersCheckThePiecesTables)
{
    NCCollisionFixe piece;
    Remplit(piece, {3, 3}, {0, 4, 3, -1, 2, 1}, {1, 2, -1});
    auto f = piece.Facettes().begin();
    EXPECT_EQ(f->SommetValide(0), 0);
    EXPECT_EQ(f->SommetValide(1), -1);
    EXPECT_EQ(f->SommetValide(2), 3);
    EXPECT_FALSE(f->SommetsValides());
    EXPECT_EQ(f->Point(2).x, 3.0f);
    // Normal index 1 exists, 2 is past the two normals, -1 is none.
    EXPECT_EQ(f->NormaleValide(0), 1);
    EXPECT_EQ(f->NormaleValide(1), -1);
    EXPECT_EQ(f->NormaleValide(2), -1);
    ++f;
    EXPECT_EQ(f->SommetValide(0), -1);
    // The normal indices end before the second facet.
    EXPECT_EQ(f->NormaleValide(0), -1);

    // A sub-piece checks against the points of its source.
    NCListeTabFixe<unsigned int> liste(10);
    *liste.AjouteElement() = 0;
    NCCollisionFixe source;
    Remplit(source, {3}, {0, 2, 3}, {});
    NCCollisionFixe sous;
    sous.ConstruitSousPiece(source, liste);
    auto g = sous.Facettes().begin();
    EXPECT_TRUE(g->SommetsValides());
    EXPECT_EQ(g->Point(2).x, 3.0f);
}
