#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "scene/collision/NCCollision.h"
#include "geometry/mesh/NCFacetteCollision.h"
#include "scene/sets/NCObjetSet.h"
#include "scene/settings/NCReserveParam.h"

namespace {

std::unique_ptr<NCObjetCol> Boite(NCVecteur3D min, NCVecteur3D max)
{
    auto o = std::make_unique<NCObjetCol>();
    o->ConstruireBoite(min, max);
    return o;
}

struct Reperes {
    NCRepere3D r[2];
    Reperes() = default;
    explicit Reperes(const NCVecteur3D& fin) : r{NCRepere3D(fin), NCRepere3D(fin)} {}
    Reperes(const NCVecteur3D& debut, const NCVecteur3D& fin) : r{NCRepere3D(debut), NCRepere3D(fin)} {}
};

TEST(NCCollisionGeometrie, StaticBoxesMeetWhenTheyOverlapOrTouch)
{
    auto a = Boite({0, 0, 0}, {10, 10, 10});
    auto b = Boite({0, 0, 0}, {5, 5, 5});
    const Reperes fixe;
    struct Cas {
        NCVecteur3D position;
        bool collision;
    };
    // Facets are what is tested: a box wholly inside the other meets none of its facets.
    const Cas cas[] = {{{8, 2, 2}, true},       {{8, 8, 8}, true},   {{10, 0, 0}, true}, {{-5, -5, 10}, true},
                       {{10.01f, 0, 0}, false}, {{20, 0, 0}, false}, {{2, 2, 2}, false}};
    for (const Cas& c : cas) {
        NCCollision marqueur;
        EXPECT_EQ(marqueur.TestObjetsCol(a.get(), fixe.r, b.get(), Reperes(c.position).r, false), c.collision)
            << c.position.x;
    }
}

// The marker is placed at a point where the two objects meet.
TEST(NCCollisionGeometrie, ContactPointsLieWhereTheObjectsMeet)
{
    auto a = Boite({0, 0, 0}, {10, 10, 10});
    auto b = Boite({0, 0, 0}, {4, 4, 4});
    NCCollision marqueur;
    ASSERT_TRUE(marqueur.TestObjetsCol(a.get(), Reperes().r, b.get(), Reperes({8, 3, 3}).r, false));
    marqueur.SetCollision(a.get(), b.get(), 2, 1, "x");
    const NCVecteur3D m = marqueur.GetPosition().GetOrigine();
    EXPECT_TRUE(marqueur.IsCollision());
    for (const NCVecteur3D& p : {marqueur.GetPoint1(), marqueur.GetPoint2(), m}) {
        EXPECT_GE(p.x, 8.0f - 1e-3f);
        EXPECT_LE(p.x, 10.0f + 1e-3f);
        EXPECT_GE(p.y, 3.0f - 1e-3f);
        EXPECT_LE(p.z, 7.0f + 1e-3f);
    }
    EXPECT_TRUE(m.EgalAvecTolerance((marqueur.GetPoint1() + marqueur.GetPoint2()) * 0.5f, 1e-5f));
    marqueur.Efface();
    EXPECT_FALSE(marqueur.IsCollision());
    EXPECT_EQ(marqueur.GetLibelle(), "x");
}

TEST(NCCollisionGeometrie, ClearanceKeepsObjectsApart)
{
    auto a = Boite({0, 0, 0}, {10, 10, 10});
    auto b = Boite({0, 0, 0}, {4, 4, 4});
    NCReserveParam parametres;
    parametres.SetReserveBrut(1.0f);
    parametres.SetReserveMachine(0.5f);
    struct Cas {
        float ecart;
        bool collision;
    };
    for (const Cas& c : {Cas{1.2f, true}, Cas{1.6f, false}, Cas{0.0f, true}}) {
        NCCollision marqueur;
        marqueur.SetParametres(&parametres);
        marqueur.CalculeReserveTypes(1, 2);
        EXPECT_FLOAT_EQ(marqueur.GetReserve(), 1.5f);
        EXPECT_EQ(marqueur.TestObjetsCol(a.get(), Reperes().r, b.get(), Reperes({10 + c.ecart, 3, 3}).r, false),
                  c.collision)
            << c.ecart;
    }
    NCCollision sans;
    sans.CalculeReserveTypes(1, 2);
    EXPECT_FLOAT_EQ(sans.GetReserve(), 0.0f);
}

// A cube crossing a thin wall within one step: free at both ends, caught only by the sweep.
TEST(NCCollisionGeometrie, SweptMotionFindsWhatBothEndsMiss)
{
    auto mur = Boite({0, -50, -50}, {1, 50, 50});
    auto cube = Boite({0, 0, 0}, {4, 4, 4});
    const Reperes traversee({-10, 0, 0}, {10, 0, 0});
    NCCollision marqueur;
    EXPECT_FALSE(marqueur.TestObjetsCol(mur.get(), Reperes().r, cube.get(), Reperes({-10, 0, 0}).r, false));
    EXPECT_FALSE(marqueur.TestObjetsCol(mur.get(), Reperes().r, cube.get(), Reperes({10, 0, 0}).r, false));
    EXPECT_FALSE(marqueur.TestObjetsCol(mur.get(), Reperes().r, cube.get(), traversee.r, false));
    EXPECT_TRUE(marqueur.TestObjetsCol(mur.get(), Reperes().r, cube.get(), traversee.r, true));
    EXPECT_FALSE(
        marqueur.TestObjetsCol(mur.get(), Reperes().r, cube.get(), Reperes({-10, 60, 0}, {10, 60, 0}).r, true));
    // The wall moving across the cube is the same relative motion.
    EXPECT_TRUE(marqueur.TestObjetsCol(cube.get(), Reperes().r, mur.get(), Reperes({10, 0, 0}, {-10, 0, 0}).r, true));
}

// A facet of many vertices is tested as its fan of triangles.
TEST(NCCollisionGeometrie, LargeFacetsAreTestedAsFans)
{
    NCObjetCol hexagone;
    hexagone.CreerListeConstruct();
    NCCollisionConstruct* r = hexagone.AjouterCollisionConstruct();
    NCVecteur3D p[6];
    for (int i = 0; i < 6; ++i)
        p[i] = NCVecteur3D(10 * std::cos(float(i) * 1.0471976f), 10 * std::sin(float(i) * 1.0471976f), 0);
    r->AjouteFacette(6, p, NCVecteur3D(0, 0, 1));
    hexagone.FinirConstruction();
    auto tige = Boite({-0.5f, -0.5f, -5}, {0.5f, 0.5f, 5});
    NCCollision marqueur;
    // Through the last triangles of the fan, far from its first vertex.
    EXPECT_TRUE(marqueur.TestObjetsCol(&hexagone, Reperes().r, tige.get(), Reperes({-6, -3, 0}).r, false));
    EXPECT_FALSE(marqueur.TestObjetsCol(&hexagone, Reperes().r, tige.get(), Reperes({-12, -3, 0}).r, false));
}

TEST(NCCollisionGeometrie, SetsAreTestedElementByElementInTheirFrames)
{
    NCObjetSet set;
    set.AjouteBoite({0, 0, 0}, {1, 1, 1});
    set.AjouteBoite({0, 0, 0}, {1, 1, 1})->SetPosition(NCRepere3D(NCVecteur3D(30, 0, 0)));
    set.SetPosition(NCRepere3D(NCVecteur3D(0, 0, 100)));
    auto sonde = Boite({0, 0, 0}, {0.5f, 0.5f, 0.5f});
    NCCollision marqueur;
    EXPECT_TRUE(marqueur.TestObjets(&set, Reperes().r, sonde.get(), Reperes({30.5f, 0.2f, 100.2f}).r, false));
    EXPECT_FALSE(marqueur.TestObjets(&set, Reperes().r, sonde.get(), Reperes({15, 0.2f, 100.2f}).r, false));
    EXPECT_TRUE(marqueur.TestObjets(sonde.get(), Reperes({30.5f, 0.2f, 100.2f}).r, &set, Reperes().r, false));

    NCObjetSet autre;
    autre.AjouteBoite({0, 0, 0}, {0.5f, 0.5f, 0.5f});
    EXPECT_TRUE(marqueur.TestObjets(&set, Reperes().r, &autre, Reperes({0.2f, 0.2f, 100.9f}).r, false));
    EXPECT_FALSE(marqueur.TestObjets(&set, Reperes().r, &autre, Reperes({0.2f, 0.2f, 90}).r, false));
    EXPECT_FALSE(marqueur.TestObjets(&set, Reperes().r, nullptr, Reperes().r, false));
    NCObjet simple;
    EXPECT_FALSE(marqueur.TestObjets(&set, Reperes().r, &simple, Reperes().r, false));
}

TEST(NCCollisionGeometrie, FacetRecordsAreTestedBySpheresThenExactly)
{
    NCFacetteCollision f1, f2, f3;
    const NCVecteur3D a[3] = {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}};
    const NCVecteur3D b[3] = {{2, 2, -5}, {2, 2, 5}, {8, -20, 0}};
    for (UINT i = 0; i < 3; ++i) {
        f1.SetPoint(i, a[i]);
        f2.SetPoint(i, b[i]);
        f3.SetPoint(i, b[i] + NCVecteur3D(0, 0, 50));
    }
    for (NCFacetteCollision* f : {&f1, &f2, &f3}) f->CalculeSphere();
    NCCollision marqueur;
    EXPECT_TRUE(marqueur.TestFacettes(f1, f2));
    EXPECT_FALSE(marqueur.TestFacettes(f1, f3));
    // Swept from f3 down to f2's place: the side of the motion meets f1.
    EXPECT_TRUE(marqueur.TestFacetteBalayee(f1, f3, f2));
}

// A slab of 20 x 20 quads a side in pieces of 5 x 5 quads, under a tilted block whose lowest
// edge comes down to a height above the slab's top: the culling of pieces and facet pairs by
// the boxes' own axes and the facets' planes must keep every contact, clearance and sweep
// included.
std::unique_ptr<NCObjetCol> DallePieces()
{
    auto o = std::make_unique<NCObjetCol>();
    const int n = 20, cote = 5;
    for (int tj = 0; tj < n; tj += cote)
        for (int ti = 0; ti < n; ti += cote) {
            NCCollisionFixe* piece = o->AjouterCollisionFixe();
            piece->AllouerSommets((cote + 1) * (cote + 1));
            for (int j = 0; j <= cote; ++j)
                for (int i = 0; i <= cote; ++i)
                    piece->m_pPoints[j * (cote + 1) + i] = NCVecteur3D(float(ti + i), float(tj + j), 0.0f);
            piece->AllouerFaces(2 * cote * cote);
            piece->AllouerIndicesSommets(6 * cote * cote);
            int k = 0, v = 0;
            for (int j = 0; j < cote; ++j)
                for (int i = 0; i < cote; ++i) {
                    const int a = j * (cote + 1) + i, b = a + 1, c = a + cote + 2, d = a + cote + 1;
                    for (int t : {a, b, c, a, c, d}) piece->m_pIndicesSommets[v++] = t;
                    piece->m_pNbSommetsFaces[k++] = 3;
                    piece->m_pNbSommetsFaces[k++] = 3;
                }
            piece->CalculerBoite();
        }
    o->CalculerBoite();
    return o;
}

TEST(NCCollisionGeometrie, TiltedBlocksNearAFinelyFacetedSlabMeetItExactly)
{
    auto dalle = DallePieces();
    auto bloc = Boite({-2, -1, 0}, {2, 1, 8});
    // The block turned by 0.3 about Y and 0.2 about Z: its lowest point is the corner
    // (-2, -1, 0) or (2, -1, 0) brought down, at the frame's origin plus this offset.
    const float a = 0.3f, b = 0.2f;
    NCRepere3D rotation(NCVecteur3D(), NCVecteur3D(std::cos(a) * std::cos(b), std::sin(b), -std::sin(a) * std::cos(b)),
                        NCVecteur3D(-std::cos(a) * std::sin(b), std::cos(b), std::sin(a) * std::sin(b)),
                        NCVecteur3D(std::sin(a), 0, std::cos(a)));
    float bas = 1e9f;
    for (int k = 0; k < 8; ++k) {
        const NCVecteur3D c((k & 1) ? 2.0f : -2.0f, (k & 2) ? 1.0f : -1.0f, (k & 4) ? 8.0f : 0.0f);
        bas = std::min(bas, rotation.TransformePoint(c).z);
    }
    auto place = [&](float hauteur, float x) {
        NCRepere3D r = rotation;
        r.SetOrigine(NCVecteur3D(x, 9.3f, hauteur - bas));
        return r;
    };
    NCReserveParam parametres;
    parametres.SetReserveBrut(0.5f);
    struct Cas {
        float hauteur, reserve;
        bool mouvement, collision;
    } cas[] = {
        {0.01f, 0.0f, false, false}, {-0.01f, 0.0f, false, true}, {0.45f, 0.5f, false, true},
        {0.55f, 0.5f, false, false}, {-0.3f, 0.0f, true, true},
    };
    for (const Cas& c : cas) {
        NCCollision marqueur;
        if (c.reserve > 0.0f) {
            marqueur.SetParametres(&parametres);
            marqueur.CalculeReserveTypes(2, 0);
            EXPECT_FLOAT_EQ(marqueur.GetReserve(), c.reserve);
        }
        // With motion the block comes down from above the slab at x = 30, away from it, to
        // its position over it.
        const NCRepere3D r[2] = {c.mouvement ? place(c.hauteur + 20.0f, 30.0f) : place(c.hauteur, 10.7f),
                                 place(c.hauteur, 10.7f)};
        const NCRepere3D fixe[2];
        EXPECT_EQ(marqueur.TestObjetsCol(dalle.get(), fixe, bloc.get(), r, c.mouvement), c.collision)
            << c.hauteur << " " << c.reserve << " " << c.mouvement;
    }
}

} // namespace
