// The collision construction test on small meshes: corners merged within 0.001 (the last
// match winning), degenerate faces left out, the neighbour table of a closed and an open mesh,
// the correction of a fold and the result it builds, convexity, orientation and planar
// regions; and on the installation's vice.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <sstream>
#include <vector>

#include "controller/execution/tests/InstallationEssai.h"
#include "core/geometry/TestsGeometriques.h"
#include "geometry/mesh/NCFacetteCollision.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "scene/sets/NCBride.h"
#include "scene/sets/NCObjetElement.h"
#include "services/users/CUser.h"
#include "ui/batch/NCTestCollisionConstruct.h"

namespace {

using Face = std::vector<NCVecteur3D>;

// An object of one piece whose faces each have their own corners.
void Remplit(NCObjetCol& objet, const std::vector<Face>& faces)
{
    NCCollisionConstruct record;
    for (const Face& f : faces)
        record.AjouteFacette(int(f.size()), f.data(),
                             f.size() >= 3 ? NormalePlan(f[0], f[1], f[2]) : NCVecteur3D(0, 0, 1));
    objet.AjouterCollisionFixe()->Construit(record);
}

// A tetrahedron whose faces run counter-clockwise seen from outside.
std::vector<Face> Tetraedre()
{
    const NCVecteur3D o(0, 0, 0), x(10, 0, 0), y(0, 10, 0), z(0, 0, 10);
    return {{o, y, x}, {o, x, z}, {o, z, y}, {x, y, z}};
}

std::string Voisins(NCTestCollisionConstruct& test)
{
    std::ostringstream texte;
    test.GetConstruction().EcritVoisins(texte);
    return texte.str();
}

TEST(TestCollisionConstruct, CornersWithinTheGapShareAVertexAndDegenerateFacesAreLeftOut)
{
    const NCVecteur3D a(0, 0, 0), b(10, 0, 0), c(0, 10, 0), d(10, 10, 0);
    NCObjetCol source;
    Remplit(source, {
                        {a, b, c},
                        {NCVecteur3D(0.0009f, 0, 0), c, b}, // a again
                        {NCVecteur3D(-0.001f, 0, 0), b, d}, // a new vertex
                        {a, NCVecteur3D(0.0005f, 0, 0), c}, // two corners on a
                        {a, b, a, c},                       // first and third equal
                        {a, b, d, d},                       // third and fourth equal
                        {a, b, d, c, NCVecteur3D(5, 5, 0)}, // five corners
                    });
    NCTestCollisionConstruct test;
    test.Prepare(source);
    NCCollisionConstruct2& r = test.GetConstruction();
    // The left-out faces' corners are matched too: the five-corner face adds its centre.
    EXPECT_EQ(r.m_points.GetNombre(), 6u) << "a, b, c, the point 0.001 from a, d, (5, 5)";
    ASSERT_EQ(test.GetNbFaces(), 4);
    EXPECT_EQ(*r.m_indicesSommets.Element(3), 0u) << "0.0009 from a is a";
    EXPECT_EQ(*r.m_indicesSommets.Element(6), 3u) << "0.001 from a is a vertex of its own";
    EXPECT_EQ(*r.m_nbSommetsFaces.Element(3), 4u);

    // Two earlier vertices within the gap of a new corner: the later one is taken.
    NCObjetCol proches;
    Remplit(proches,
            {{NCVecteur3D(0, 0, 0), b, c}, {NCVecteur3D(0.0012f, 0, 0), d, b}, {NCVecteur3D(0.0006f, 0, 0), c, d}});
    NCTestCollisionConstruct deux;
    deux.Prepare(proches);
    ASSERT_EQ(deux.GetNbFaces(), 3);
    EXPECT_EQ(*deux.GetConstruction().m_indicesSommets.Element(6), 3u);
}

TEST(TestCollisionConstruct, TheNeighbourTableOfAClosedAndOfAnOpenMesh)
{
    NCObjetCol ferme;
    Remplit(ferme, Tetraedre());
    NCTestCollisionConstruct test;
    EXPECT_TRUE(test.Prepare(ferme));
    EXPECT_EQ(Voisins(test), "0: 2 3 1\n1: 0 3 2\n2: 1 3 0\n3: 0 2 1\n");

    std::vector<Face> faces = Tetraedre();
    faces.pop_back();
    NCObjetCol ouvert;
    Remplit(ouvert, faces);
    NCTestCollisionConstruct trou;
    EXPECT_FALSE(trou.Prepare(ouvert));
    EXPECT_EQ(Voisins(trou), "0: 2 - 1\n1: 0 - 2\n2: 1 - 0\n");
    // The correction skips the edges without a neighbour: the open, flat-free mesh settles.
    EXPECT_TRUE(trou.Execute());
    EXPECT_EQ(trou.GetResultat().GetNombreFaces(), 3);
}

TEST(TestCollisionConstruct, AFoldIsRaisedByAtLeastTheLeastMoveAndTheResultIsBuilt)
{
    // Two triangles on the edge b-c; the second's apex d a little above the first's plane,
    // so that the pair folds back.
    const NCVecteur3D a(0, 0, 0), b(10, 0, 0), c(0, 10, 0), d(0.2f, 0.2f, 0.0002f);
    NCObjetCol source;
    Remplit(source, {{a, b, c}, {d, c, b}});
    NCTestCollisionConstruct test;
    test.Prepare(source);
    NCCollisionConstruct2& r = test.GetConstruction();
    ASSERT_EQ(r.m_voisins.Element(0)->faces[1], 1u);
    EXPECT_TRUE(r.Corrige()) << "the apex above the plane moves the shared edge";
    // Each face of the pair raises the edge by the least move (not by the apex's height of
    // 0.0002), the second one seeing the first one's move.
    EXPECT_NEAR(r.m_points.Element(1)->z, 0.002f, 1e-5f);
    EXPECT_NEAR(r.m_points.Element(2)->z, 0.002f, 1e-5f);
    EXPECT_NEAR(r.m_points.Element(0)->z, 0.0f, 1e-6f);

    // A flat pair does not move; the result object gets the record's faces.
    NCObjetCol plat;
    Remplit(plat, {{a, b, c}, {NCVecteur3D(10, 10, 0), c, b}});
    NCTestCollisionConstruct stable;
    stable.Prepare(plat);
    EXPECT_FALSE(stable.GetConstruction().Corrige());
    EXPECT_TRUE(stable.Execute());
    EXPECT_EQ(stable.GetResultat().GetNombreFaces(), 2);

    // A quadrilateral's facet holds its first three corners.
    NCObjetCol carre;
    Remplit(carre, {{a, b, NCVecteur3D(10, 10, 0), c}});
    NCTestCollisionConstruct quatre;
    quatre.Prepare(carre);
    NCFacetteCollision facette;
    quatre.RemplitFacette(0, facette);
    ASSERT_EQ(facette.GetNombre(), 3u);
    EXPECT_FLOAT_EQ(facette.Point(2).x, 10.0f);
    EXPECT_FLOAT_EQ(facette.Point(2).y, 10.0f);
}

// The faces of a tetrahedron, every one turned inwards.
std::vector<Face> TetraedreRetourne()
{
    std::vector<Face> faces = Tetraedre();
    for (Face& f : faces) std::reverse(f.begin(), f.end());
    return faces;
}

int Concaves(NCObjetCol& objet)
{
    NCTestCollisionConstruct test;
    NCVecteur3D c1, n1, c2, n2;
    int nombre = -1;
    test.VerifieConvexite(objet, c1, n1, c2, n2, nombre);
    return nombre;
}

TEST(TestCollisionConstruct, ConvexityAndOrientationOfATetrahedron)
{
    NCObjetCol dehors, dedans;
    Remplit(dehors, Tetraedre());
    Remplit(dedans, TetraedreRetourne());
    EXPECT_EQ(Concaves(dehors), 0);
    EXPECT_EQ(Concaves(dedans), 12) << "six edges, each met from both of its faces";
    // The outputs stay as they were on a convex mesh.
    NCTestCollisionConstruct test;
    NCVecteur3D c1(7, 7, 7), n1, c2, n2;
    int nombre = 0;
    EXPECT_TRUE(test.VerifieConvexite(dehors, c1, n1, c2, n2, nombre));
    EXPECT_FLOAT_EQ(c1.x, 7.0f);

    // Turned inwards, then one face of it turned back: both come out facing outwards.
    std::vector<Face> melange = TetraedreRetourne();
    std::reverse(melange[2].begin(), melange[2].end());
    for (const std::vector<Face>& faces : {TetraedreRetourne(), melange}) {
        NCObjetCol objet;
        Remplit(objet, faces);
        NCTestCollisionConstruct oriente;
        EXPECT_TRUE(oriente.OrienteFaces(objet));
        EXPECT_EQ(objet.GetNombreFaces(), 4);
        EXPECT_EQ(Concaves(objet), 0);
    }
}

TEST(TestCollisionConstruct, FacesInOnePlaneBecomeOneColouredRegion)
{
    // A pyramid whose square base is a fan of four triangles about its centre: the base is
    // one region; each side lies alone in its plane and makes none.
    const NCVecteur3D a(0, 0, 0), b(10, 0, 0), c(10, 10, 0), d(0, 10, 0), m(5, 5, 0), h(5, 5, 8);
    NCObjetCol pyramide;
    Remplit(pyramide, {{m, b, a}, {m, c, b}, {m, d, c}, {m, a, d}, {a, b, h}, {b, c, h}, {c, d, h}, {d, a, h}});
    NCTestCollisionConstruct test;
    ASSERT_TRUE(test.ConstruitRegionsPlanes(pyramide));
    NCObjetCol& regions = test.GetResultat();
    ASSERT_NE(regions.GetListeCollisionFixe(), nullptr);
    ASSERT_EQ(regions.GetListeCollisionFixe()->GetNombre(), 1u);
    EXPECT_EQ(regions.GetNombreFaces(), 4);
    EXPECT_EQ(regions.GetNombreCouleurs(), 64);
    // An open mesh is refused. (A test object reads the first piece it copied: a fresh one.)
    NCObjetCol ouvert;
    Remplit(ouvert, {{m, b, a}, {m, c, b}, {m, d, c}});
    NCTestCollisionConstruct autre;
    EXPECT_FALSE(autre.ConstruitRegionsPlanes(ouvert));
    EXPECT_EQ(autre.GetResultat().GetNombreFaces(), 0);
}

TEST(TestCollisionConstruct, TheDiagonalOfAPairCrossedFromTheThirdFaceIsFlipped)
{
    // Face 0 (a, b, c); across b-c face 1 with its apex d1 below, across a-b face 2 with its
    // apex d2: the line from a to d2 crosses the triangle (b, c, d1) half way.
    const NCVecteur3D a(0, 0, 0), b(10, 0, 0), c(0, 10, 0), d1(10, 10, -5), d2(12, 12, -2);
    NCObjetCol source;
    Remplit(source, {{a, b, c}, {c, b, d1}, {b, a, d2}});
    NCTestCollisionConstruct test;
    test.Prepare(source);
    NCCollisionConstruct2& r = test.GetConstruction();
    // Without a plan the debug object is not placed; the flip is made all the same.
    EXPECT_TRUE(r.BasculeDiagonale());
    const auto face = [&](unsigned int s) {
        return std::vector<unsigned int>{*r.m_indicesSommets.Element(s), *r.m_indicesSommets.Element(s + 1),
                                         *r.m_indicesSommets.Element(s + 2)};
    };
    EXPECT_EQ(face(0), (std::vector<unsigned int>{1, 3, 0})) << "(b, d1, a)";
    EXPECT_EQ(face(3), (std::vector<unsigned int>{0, 3, 2})) << "(a, d1, c)";

    // A flat pair: the line runs in the triangle's plane and crosses nothing.
    NCObjetCol plat;
    Remplit(plat, {{a, b, c}, {c, b, NCVecteur3D(10, 10, 0)}, {b, a, NCVecteur3D(5, -5, 0)}});
    NCTestCollisionConstruct rien;
    rien.Prepare(plat);
    EXPECT_FALSE(rien.GetConstruction().BasculeDiagonale());
}

TEST(TestCollisionConstruct, TheCorrectionIsWrittenAsACollisionFacetFile)
{
    DossierTemporaire dossier;
    NCObjetCol source;
    Remplit(source, Tetraedre());
    NCTestCollisionConstruct test;
    test.SetDossierCorrection(dossier.Win(""));
    ASSERT_TRUE(test.EcritCorrection(source));
    ASSERT_TRUE(dossier.Existe("correction.stl_col"));
    NCObjetCol lu;
    ASSERT_FALSE(lu.LireFichierCol(dossier.Win("correction.stl"), "_col", -1)) << "read back (false: no error)";
    EXPECT_EQ(lu.GetNombreFaces(), 4);
}

class TestCollisionVice : public InstallationEssai {};

TEST_F(TestCollisionVice, TheSampleViceIsPreparedCorrectedAndItsNeighbourTableWritten)
{
    NCBride etau;
    ASSERT_EQ(etau.Charge(UtilisateurCourant->GetCheminComplet(REPERTOIRE_BRIDES, "etau_100.clp")), 0);
    ASSERT_GT(etau.GetNbElements(), 0u);
    NCObjetElement* boite = etau.GetElement(0);
    boite->ConstruireGeometrie(1, CString(), false);
    NCObjetCol* objet = boite->GetObjetCol();
    ASSERT_NE(objet, nullptr);
    ASSERT_GT(objet->GetNombreFaces(), 0);
    NCTestCollisionConstruct test;
    // A box of the vice is closed once its corners are shared.
    EXPECT_TRUE(test.Prepare(*objet));
    const std::string voisins = Voisins(test);
    std::cout << "The neighbour table of the vice's first box:\n" << voisins;
    EXPECT_EQ(std::count(voisins.begin(), voisins.end(), '\n'), test.GetNbFaces());
    EXPECT_EQ(voisins.find('-'), std::string::npos) << voisins;
    EXPECT_TRUE(test.Execute()) << "a box has no fold";
    EXPECT_EQ(test.GetResultat().GetNombreFaces(), test.GetNbFaces());
}

} // namespace
