/*
 * Checks the entity base class, the factory and a few simple entities. The facet tests go through
 * the base Facettise, which makes a record in an NCMaillageCol and then calls the facet's own
 * AjouteFacettes, so both halves of that route are exercised. Each test builds its own objects and
 * depends on no other.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/geometry/TestsGeometriques.h"
#include "geometry/models/entities/CreeEntite.h"
#include "geometry/models/entities/NCCplane.h"
#include "geometry/models/entities/NCFacet.h"
#include "geometry/models/entities/NCPoint.h"
#include "geometry/mesh/NCMaillageCol.h"

TEST(NCModelEntite, NewEntityHasLayerZeroAndNoIndices)
{
    NCModelEntite sansClasse;
    EXPECT_EQ(sansClasse.GetClasse(), 0);
    NCModelEntite e(13);
    EXPECT_EQ(e.GetClasse(), 13);
    EXPECT_EQ(e.m_nCouche, 0);
    EXPECT_EQ(e.m_nIndice1, -1);
    EXPECT_EQ(e.m_nIndice2, -1);
}

TEST(CreeEntite, BuildsEachAvailableClassWithItsNumber)
{
    // Neither 5 nor 10 is listed: 5 must give null, and 10 appears in neither loop.
    const int construites[] = {1,  2,  3,  4,  6,  7,  8,  9,  11, 12, 13, 14, 15,
                               16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28};
    for (int classe : construites) {
        std::unique_ptr<NCModelEntite> e(CreeEntite(classe));
        ASSERT_NE(e, nullptr) << classe;
        EXPECT_EQ(e->GetClasse(), classe);
        // Of the numbers built above, 1 to 4 are not surfaces, nor are 13 to 18, 20 and 21.
        const bool surface = (classe >= 6 && classe <= 12) || classe == 19 || classe >= 22;
        EXPECT_EQ(e->IsSurface(), surface) << classe;
    }
    for (int classe : {0, 5, 29, -1}) EXPECT_EQ(CreeEntite(classe), nullptr) << classe;
}

TEST(NCModelEntite, PointPlaneAndFacetDrawNoWireFrame)
{
    NCMaillageCol objet;
    NCPoint point;
    NCCplane plan;
    NCFacet facette;
    facette.m_nSommets = 3;
    // The casts give the braced list one element type; three different pointer types would not
    // deduce.
    for (NCModelEntite* e : {static_cast<NCModelEntite*>(&point), static_cast<NCModelEntite*>(&plan),
                             static_cast<NCModelEntite*>(&facette)})
        e->ConstruitFilaire(&objet, 0.1f);
    EXPECT_EQ(objet.GetContour()->GetNombre(), 0u);
}

TEST(NCFacet, FacetsIntoANewRecordWithTheNormalOfItsVertexOrder)
{
    NCMaillageCol objet;
    NCFacet f;
    f.m_nSommets = 3;
    f.m_Sommets[0] = NCVecteur3D(0, 0, 0);
    f.m_Sommets[1] = NCVecteur3D(1, 0, 0);
    f.m_Sommets[2] = NCVecteur3D(0, 1, 0);
    // The stored normal is set opposite to the vertex order, whose cross product (1,0,0) x (0,1,0)
    // is (0,0,1), so the z check shows which one was used.
    f.m_Normale = NCVecteur3D(0, 0, -1);
    f.Facettise(&objet, 0.1f, 1);
    // The second call must open a second record and not extend the first, hence the count of 2.
    f.Facettise(&objet, 0.1f, 1);
    ASSERT_NE(objet.GetListeConstruct(), nullptr);
    ASSERT_EQ(objet.GetListeConstruct()->GetNombre(), 2u);
    NCCollisionConstruct* r = objet.GetListeConstruct()->Element(0);
    ASSERT_EQ(r->m_nbSommetsFaces.GetNombre(), 1u);
    EXPECT_EQ(*r->m_nbSommetsFaces.Element(0), 3);
    ASSERT_GE(r->m_normales.GetNombre(), 1u);
    EXPECT_NEAR(r->m_normales.Element(0)->z, 1.0f, 1e-6f);

    NCMaillageCol rien;
    // Seven vertices are refused by AjouteFacettes, yet Facettise has already made the record, so
    // element 0 exists and holds no face.
    f.m_nSommets = 7;
    f.Facettise(&rien, 0.1f, 1);
    EXPECT_EQ(rien.GetListeConstruct()->Element(0)->m_nbSommetsFaces.GetNombre(), 0u);
}

TEST(NCCplane, CopiesEveryField)
{
    NCCplane a;
    a.m_nCouche = 7;
    a.m_nIndice1 = 3;
    a.m_Nom = "defaut";
    a.m_Repere(1, 4) = 5.0f;
    NCCplane b(a);
    EXPECT_EQ(b.GetClasse(), 1);
    EXPECT_EQ(b.m_nCouche, 7);
    EXPECT_EQ(b.m_nIndice1, 3);
    EXPECT_TRUE(b.GetNom() == "defaut");
    EXPECT_EQ(b.GetRepere()(1, 4), 5.0f);
}
