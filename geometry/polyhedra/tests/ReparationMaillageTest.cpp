#include "geometry/polyhedra/ReparationMaillage.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "geometry/models/parts/NCModel.h"
#include "geometry/polyhedra/NCPolyedre.h"
#include "geometry/polyhedra/tests/SoupeTest.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "geometry/mesh/NCCollisionFixe.h"
#include "geometry/mesh/NCMaillageCol.h"

using NCPolyTool::NCFacette;
using NCPolyTool::NCPolyedre;
using Triangles = std::vector<std::array<NCVecteur3D, 3>>;

namespace {

NCProfil<NCVecteur2D> Profil(const std::vector<NCVecteur2D>& points)
{
    NCProfil<NCVecteur2D> p;
    for (const NCVecteur2D& v : points) *p.AjouteElement() = v;
    return p;
}

// Sum of the faces' areas signed by their winding about +z (counter-clockwise positive).
float AireSignee(const NCCollisionFixe& piece)
{
    float aire = 0.0f;
    for (int k = 0; k < piece.m_nNbFaces; ++k) {
        const NCVecteur3D& a = piece.m_pPoints[piece.m_pIndicesSommets[3 * k]];
        const NCVecteur3D& b = piece.m_pPoints[piece.m_pIndicesSommets[3 * k + 1]];
        const NCVecteur3D& c = piece.m_pPoints[piece.m_pIndicesSommets[3 * k + 2]];
        aire += 0.5f * (b - a).ProduitVectoriel(c - a).z;
    }
    return aire;
}

bool Egal(const NCVecteur3D& a, const NCVecteur3D& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

const std::vector<NCVecteur2D> Carre{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
const std::vector<NCVecteur2D> EnL{{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 4}, {0, 4}};

TEST(TrianguleProfil, CapKeepsOrReversesTheWindingWithItsNormal)
{
    struct Cas {
        std::vector<NCVecteur2D> points;
        int sens;
        int faces;
        float aire;
    };
    const std::vector<Cas> cas = {
        {Carre, 1, 2, 4.0f},
        {Carre, -1, 2, -4.0f},
        {EnL, 1, 4, 12.0f},
        {EnL, -1, 4, -12.0f},
    };
    for (const Cas& k : cas) {
        NCCollisionFixe piece;
        ASSERT_TRUE(TrianguleProfil(Profil(k.points), -3.0f, k.sens, piece, 0.02f)) << k.points.size() << " " << k.sens;
        EXPECT_TRUE(piece.EstCoherente());
        ASSERT_EQ(piece.m_nNbFaces, k.faces);
        EXPECT_NEAR(AireSignee(piece), k.aire, 1e-4f);
        ASSERT_EQ(piece.m_nNbNormales, 1);
        EXPECT_EQ(piece.m_pNormales[0].x, 0.0f);
        EXPECT_EQ(piece.m_pNormales[0].y, 0.0f);
        EXPECT_EQ(piece.m_pNormales[0].z, float(k.sens));
        // The profile's points in order at height z, then the closing copy.
        ASSERT_EQ(piece.m_nNbPoints, int(k.points.size()) + 1);
        for (size_t i = 0; i <= k.points.size(); ++i) {
            const NCVecteur2D& p = k.points[i % k.points.size()];
            EXPECT_TRUE(Egal(piece.m_pPoints[i], NCVecteur3D(p.x, p.y, -3.0f))) << i;
        }
        for (int c = 0; c < 3 * k.faces; ++c) {
            EXPECT_EQ(piece.m_pIndicesNormales[c], 0);
            EXPECT_LT(piece.m_pIndicesSommets[c], int(k.points.size()));
        }
        EXPECT_EQ(piece.m_nNbIndicesSommets, 3 * k.faces);
        EXPECT_EQ(piece.m_min.z, -3.0f);
        EXPECT_EQ(piece.m_max.z, -3.0f);
    }
}

TEST(TrianguleProfil, ClockwiseProfileFollowsItsOwnWinding)
{
    for (const auto* points : {&Carre, &EnL}) {
        const std::vector<NCVecteur2D> horaire(points->rbegin(), points->rend());
        const float aire = points == &Carre ? 4.0f : 12.0f;
        NCCollisionFixe piece;
        ASSERT_TRUE(TrianguleProfil(Profil(horaire), 0.0f, 1, piece, 0.02f));
        EXPECT_NEAR(AireSignee(piece), -aire, 1e-4f);
        ASSERT_TRUE(TrianguleProfil(Profil(horaire), 0.0f, -1, piece, 0.02f));
        EXPECT_NEAR(AireSignee(piece), aire, 1e-4f);
    }
}

TEST(TrianguleProfil, FailureLeavesThePieceUntouched)
{
    const std::vector<std::vector<NCVecteur2D>> refuses = {
        {},
        {{0, 0}, {1, 0}},
        // Two equal consecutive points: a side of zero length.
        {{0, 0}, {2, 0}, {2, 0}, {2, 2}, {0, 2}},
    };
    NCCollisionFixe piece;
    ASSERT_TRUE(TrianguleProfil(Profil(Carre), 1.0f, 1, piece, 0.02f));
    for (const auto& points : refuses) {
        EXPECT_FALSE(TrianguleProfil(Profil(points), 5.0f, -1, piece, 0.02f)) << points.size();
        ASSERT_EQ(piece.m_nNbFaces, 2);
        ASSERT_EQ(piece.m_nNbPoints, 5);
        EXPECT_TRUE(Egal(piece.m_pPoints[2], NCVecteur3D(2, 2, 1)));
        EXPECT_EQ(piece.m_pNormales[0].z, 1.0f);
        EXPECT_NEAR(AireSignee(piece), 4.0f, 1e-4f);
    }
}

} // namespace

namespace {

// One piece of the given polygons over its own points; face f has the normal (f, 1, 0) so
// that the copied normal indices can be told apart.
NCCollisionFixe& AjoutePiece(NCMaillageCol& objet, const std::vector<NCVecteur3D>& points,
                             const std::vector<std::vector<int>>& faces, int couleur = 0)
{
    NCCollisionFixe& p = *objet.AjouterCollisionFixe();
    p.m_nCouleur = couleur;
    p.AllouerSommets(int(points.size()));
    for (size_t i = 0; i < points.size(); ++i) p.m_pPoints[i] = points[i];
    int coins = 0;
    for (const auto& f : faces) coins += int(f.size());
    p.AllouerFaces(int(faces.size()));
    p.AllouerIndicesSommets(coins);
    p.AllouerIndicesNormales(coins);
    p.AllouerNormales(int(faces.size()));
    int c = 0;
    for (size_t f = 0; f < faces.size(); ++f) {
        p.m_pNbSommetsFaces[f] = static_cast<unsigned char>(faces[f].size());
        p.m_pNormales[f] = NCVecteur3D(float(f), 1.0f, 0.0f);
        for (int k : faces[f]) {
            p.m_pIndicesSommets[c] = k;
            p.m_pIndicesNormales[c++] = int(f);
        }
    }
    objet.CalculerBoite();
    return p;
}

// The soup of triangles as one piece: every corner a point of its own.
NCCollisionFixe& AjouteSoupe(NCMaillageCol& objet, const Triangles& triangles, int couleur = 0)
{
    std::vector<NCVecteur3D> points;
    std::vector<std::vector<int>> faces;
    for (const auto& t : triangles) {
        const int b = int(points.size());
        points.insert(points.end(), t.begin(), t.end());
        faces.push_back({b, b + 1, b + 2});
    }
    return AjoutePiece(objet, points, faces, couleur);
}

// A closed cube of the given side at the corner o, facets outward.
Triangles Cube(float cote, const NCVecteur3D& o = NCVecteur3D(0, 0, 0))
{
    std::vector<NCVecteur3D> p = NCPolyTool::Essai::PointsCube(cote);
    for (NCVecteur3D& v : p) v = v + o;
    return NCPolyTool::Essai::Soupe(p, NCPolyTool::Essai::TrianglesCube());
}

// Everything the object holds that a repair may change: the pieces and wire points as the
// facet file writes them, the colours and the box.
std::string Etat(NCMaillageCol& objet)
{
    std::string s;
    objet.EcrirePieces(s);
    char texte[200];
    const NCBoite3D b = objet.GetBoite(false);
    std::snprintf(texte, sizeof texte, "|%d|%d|%g %g %g %g %g %g", int(objet.GetTableCouleurs().GetNombre()),
                  objet.GetContour()->GetNombre(), b.m_Min.x, b.m_Min.y, b.m_Min.z, b.m_Max.x, b.m_Max.y, b.m_Max.z);
    return s + texte;
}

// Volume enclosed by a piece's triangles (positive for outward facets).
float Volume(const NCCollisionFixe& p)
{
    double v = 0.0;
    for (int k = 0; k < p.m_nNbFaces; ++k) {
        const NCVecteur3D& a = p.m_pPoints[p.m_pIndicesSommets[3 * k]];
        const NCVecteur3D& b = p.m_pPoints[p.m_pIndicesSommets[3 * k + 1]];
        const NCVecteur3D& c = p.m_pPoints[p.m_pIndicesSommets[3 * k + 2]];
        v += double(a.ProduitScalaire(b.ProduitVectoriel(c))) / 6.0;
    }
    return float(v);
}

NCCollisionFixe& Piece(NCMaillageCol& objet, UINT i = 0) { return *objet.GetListeCollisionFixe()->Element(i); }

const NCFacette& Facette(NCPolyedre& poly, int i) { return poly.tabFacettes->GetElements()[i]; }
int Coin(NCPolyedre& poly, int f, int c) { return Facette(poly, f).sommets[c]->numero; }

// A repaired object: one piece of closed outward triangles with valid indices.
void ExpectCorpsFerme(NCMaillageCol& objet, int points, int faces, float volume)
{
    ASSERT_EQ(objet.GetListeCollisionFixe()->GetNombre(), 1u);
    NCCollisionFixe& p = Piece(objet);
    EXPECT_TRUE(p.EstCoherente());
    EXPECT_EQ(p.m_nNbPoints, points);
    ASSERT_EQ(p.m_nNbFaces, faces);
    for (int k = 0; k < faces; ++k) EXPECT_EQ(p.m_pNbSommetsFaces[k], 3);
    EXPECT_NEAR(Volume(p), volume, 1e-3f * volume);
    for (int i = 0; i < p.m_nNbNormales; ++i) EXPECT_NEAR(p.m_pNormales[i].Norme(), 1.0f, 1e-4f);
}

TEST(ConstruitDepuisObjetCol, FacesAreFannedFromTheirFirstCorner)
{
    NCMaillageCol objet;
    const std::vector<NCVecteur3D> carre{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {2, 6, 0}};
    // A quadrilateral, a face of two corners, a triangle, a face naming a missing point, a pentagon.
    AjoutePiece(objet, carre, {{0, 1, 2, 3}, {0, 1}, {3, 2, 4}, {0, 1, 7}, {0, 1, 2, 4, 3}});
    NCPolyedre poly;
    poly.ConstruitDepuisObjetCol(objet, -1);
    ASSERT_EQ(poly.tabSommets->GetNombre(), 5u);
    ASSERT_EQ(poly.tabFacettes->GetNombre(), 7u);
    const int attendus[7][3] = {{0, 1, 2}, {0, 2, 3}, {3, 2, 4}, {-1, -1, -1}, {0, 1, 2}, {0, 2, 4}, {0, 4, 3}};
    const int normales[7] = {0, 0, 2, -1, 4, 4, 4};
    for (int f = 0; f < 7; ++f) {
        if (attendus[f][0] < 0) {
            EXPECT_FALSE(Facette(poly, f).actif);
            continue;
        }
        EXPECT_TRUE(Facette(poly, f).actif);
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(Coin(poly, f, c), attendus[f][c]) << f << " " << c;
            EXPECT_EQ(Facette(poly, f).indicesNormales[c], normales[f]) << f;
        }
    }
    EXPECT_EQ(poly.boite.m_Max.y, 6.0f);
    EXPECT_EQ(poly.normales.GetNombre(), 5u);
}

TEST(ConstruitDepuisObjetCol, PiecesFollowEachOtherOrOneIsTaken)
{
    NCMaillageCol objet;
    AjoutePiece(objet, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2}});
    // The second piece's -1 names no point of its own, though the first piece has a last point.
    AjoutePiece(objet, {{5, 0, 0}, {6, 0, 0}, {5, 1, 0}, {6, 1, 0}}, {{1, 3, 2}, {0, 1, -1}, {0, 1, 2}});
    objet.GetContour()->AjouteElement()->Set(NCVecteur3D(1, 2, 3), 6);

    NCPolyedre poly;
    poly.ConstruitDepuisObjetCol(objet, -1);
    ASSERT_EQ(poly.tabSommets->GetNombre(), 7u);
    ASSERT_EQ(poly.tabFacettes->GetNombre(), 4u);
    EXPECT_EQ(Coin(poly, 1, 0), 4);
    EXPECT_EQ(Coin(poly, 1, 1), 6);
    EXPECT_EQ(Facette(poly, 1).indicesNormales[0], 1);
    EXPECT_FALSE(Facette(poly, 2).actif);
    EXPECT_EQ(Facette(poly, 3).indicesNormales[2], 3);
    ASSERT_EQ(poly.fil.GetNombre(), 1u);
    EXPECT_EQ(poly.fil.Element(0)->GetPoint().z, 3.0f);

    poly.ConstruitDepuisObjetCol(objet, 1);
    ASSERT_EQ(poly.tabSommets->GetNombre(), 4u);
    ASSERT_EQ(poly.tabFacettes->GetNombre(), 3u);
    EXPECT_EQ(Coin(poly, 0, 1), 3);
    EXPECT_EQ(Facette(poly, 0).indicesNormales[0], 0);
    EXPECT_EQ(poly.boite.m_Min.x, 5.0f);
    // A piece number past the list takes nothing and leaves the list as it was.
    poly.ConstruitDepuisObjetCol(objet, 5);
    EXPECT_EQ(poly.tabFacettes->GetNombre(), 0u);
    EXPECT_EQ(objet.GetListeCollisionFixe()->GetNombre(), 2u);
}

TEST(RemplitObjetCol, UnrepairedMeshGivesFacetNormalsAndSkipsDeletedEntities)
{
    NCMaillageCol source;
    AjoutePiece(source, {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {9, 9, 9}}, {{0, 1, 2, 3}, {0, 1, 8}});
    source.GetContour()->AjouteElement()->Set(NCVecteur3D(0, 0, 1), 3);
    source.GetContour()->AjouteElement()->Set(NCVecteur3D(4, 0, 1), 5);
    NCPolyedre poly;
    poly.ConstruitDepuisObjetCol(source, -1);
    for (UINT i = 0; i < poly.tabFacettes->GetNombre(); ++i)
        if (poly.tabFacettes->GetElements()[i].actif) poly.tabFacettes->GetElements()[i].CalculeNormale();
    poly.tabSommets->GetElements()[1].actif = 0; // drops facet 0 as well
    poly.tabSommets->GetElements()[1].actif = 1;
    poly.tabSommets->GetElements()[4].actif = 0; // an unused point

    NCMaillageCol objet;
    AjoutePiece(objet, {{7, 7, 7}, {8, 7, 7}, {7, 8, 7}}, {{0, 1, 2}});
    AjoutePiece(objet, {{7, 7, 7}, {8, 7, 7}, {7, 8, 7}}, {{0, 1, 2}});
    poly.RemplitObjetCol(objet);
    ExpectCorpsFerme(objet, 4, 2, 0.0f);
    NCCollisionFixe& p = Piece(objet);
    ASSERT_EQ(p.m_nNbNormales, 2);
    for (int c = 0; c < 6; ++c) EXPECT_EQ(p.m_pIndicesNormales[c], c / 3);
    EXPECT_EQ(p.m_pNormales[1].z, 1.0f);
    EXPECT_EQ(p.m_pIndicesSommets[5], 3);
    // The wire points come back as they were; an unrepaired mesh adds no feature lines.
    ASSERT_EQ(objet.GetContour()->GetNombre(), 2u);
    EXPECT_EQ(objet.GetContour()->Element(1)->GetType(), 5);
    EXPECT_EQ(objet.GetBoite(false).m_Max.x, 4.0f);
}

TEST(ReparePieceCol, CleansASoupIntoAClosedBodyWithFeatureLines)
{
    Triangles t = Cube(4.0f);
    t.push_back(t[5]);                                                                   // a duplicate
    t.push_back({NCVecteur3D(0, 0, 0), NCVecteur3D(4, 0, 0), NCVecteur3D(4, 0, 1e-6f)}); // null once welded
    NCMaillageCol objet;
    AjouteSoupe(objet, t);
    ASSERT_TRUE(ReparePieceCol(objet, 0.02f, 0.2f, 20.0f, 1000));
    ExpectCorpsFerme(objet, 8, 12, 64.0f);
    // Smoothed normals: three corners on three faces at every cube corner do not average.
    NCCollisionFixe& p = Piece(objet);
    for (int c = 0; c < 36; ++c) {
        const NCVecteur3D& n = p.m_pNormales[p.m_pIndicesNormales[c]];
        EXPECT_NEAR(std::fabs(n.x) + std::fabs(n.y) + std::fabs(n.z), 1.0f, 1e-4f);
    }
    // The twelve cube edges as polylines of two points; the face diagonals are not sharp.
    NCListeFilPoint& fil = *objet.GetContour();
    ASSERT_EQ(fil.GetNombre(), 24u);
    for (UINT i = 0; i < 24; ++i) EXPECT_EQ(fil.Element(i)->GetType(), i % 2 ? 5 : 3);
    for (UINT i = 0; i < 24; i += 2)
        EXPECT_NEAR(fil.Element(i)->GetPoint().Distance(fil.Element(i + 1)->GetPoint()), 4.0f, 1e-5f);
}

TEST(ReparePieceCol, LeavesHolesOpenAndKeepsTheObjectsWirePoints)
{
    Triangles t = Cube(4.0f);
    t.erase(t.begin() + 3);
    NCMaillageCol objet;
    AjouteSoupe(objet, t);
    objet.GetContour()->AjouteElement()->Set(NCVecteur3D(1, 1, 1), 6);
    ASSERT_TRUE(ReparePieceCol(objet, 0.02f, 0.2f, 20.0f, 1000));
    ASSERT_EQ(Piece(objet).m_nNbFaces, 11);
    EXPECT_EQ(Piece(objet).m_nNbPoints, 8);
    ASSERT_EQ(objet.GetContour()->GetNombre(), 1u);
    EXPECT_EQ(objet.GetContour()->Element(0)->GetType(), 6);
}

// Every entry refuses a mesh less than 2 units across and must leave the object as it was.
TEST(EntreesReparation, FailureLeavesTheObjectExactlyAsItWas)
{
    using Entree = bool (*)(NCMaillageCol&);
    const std::vector<std::pair<const char*, Entree>> entrees = {
        {"piece", [](NCMaillageCol& o) { return ReparePieceCol(o, 0.02f, 0.2f, 20.0f, 1000); }},
        {"objet", [](NCMaillageCol& o) { return RepareObjetSimulation(o, false, 0.02f, 0.2f, 20.0f, 1000); }},
        {"par piece", [](NCMaillageCol& o) { return RepareObjetSimulation(o, true, 0.02f, 0.2f, 20.0f, 1000); }},
        {"outil", [](NCMaillageCol& o) { return RepareOutilKit(o, 0.02f, 0.2f, 20.0f, 1000); }},
    };
    for (const auto& [nom, entree] : entrees) {
        NCMaillageCol objet;
        *objet.GetTableCouleurs().Element(UINT(1)) = NCCouleur(10, 20, 30);
        AjouteSoupe(objet, Cube(0.5f), 1);
        objet.GetContour()->AjouteElement()->Set(NCVecteur3D(0, 0, 0), 3);
        objet.GetContour()->AjouteElement()->Set(NCVecteur3D(0.5f, 0, 0), 5);
        const std::string avant = Etat(objet);
        EXPECT_FALSE(entree(objet)) << nom;
        EXPECT_EQ(Etat(objet), avant) << nom;
    }
}

TEST(RepareObjetSimulation, WholeObjectIsRepairedAndItsHoleClosed)
{
    Triangles t = Cube(4.0f);
    t.erase(t.begin() + 3);
    NCMaillageCol objet;
    AjouteSoupe(objet, Triangles(t.begin(), t.begin() + 6));
    AjouteSoupe(objet, Triangles(t.begin() + 6, t.end()));
    ASSERT_TRUE(RepareObjetSimulation(objet, false, 0.02f, 0.2f, 20.0f, 1000));
    ExpectCorpsFerme(objet, 8, 12, 64.0f);
}

TEST(RepareObjetSimulation, PieceByPieceKeepsThePiecesInOrderWithTheirColours)
{
    NCMaillageCol objet;
    for (int i = 0; i < 3; ++i) *objet.GetTableCouleurs().Element(UINT(i)) = NCCouleur(BYTE(10 * i), 0, 0);
    Triangles troue = Cube(4.0f, NCVecteur3D(10, 0, 0));
    troue.erase(troue.begin() + 7);
    AjouteSoupe(objet, Cube(4.0f), 2);
    AjouteSoupe(objet, troue, 0);
    AjouteSoupe(objet, Cube(2.0f, NCVecteur3D(20, 0, 0)), 1);
    objet.GetContour()->AjouteElement()->Set(NCVecteur3D(0, 0, 9), 6);
    ASSERT_TRUE(RepareObjetSimulation(objet, true, 0.02f, 0.2f, 20.0f, 1000));

    ASSERT_EQ(objet.GetListeCollisionFixe()->GetNombre(), 3u);
    const int couleurs[3] = {2, 0, 1};
    const float volumes[3] = {64.0f, 64.0f, 8.0f};
    const float debuts[3] = {0.0f, 10.0f, 20.0f};
    for (UINT i = 0; i < 3; ++i) {
        NCCollisionFixe& p = Piece(objet, i);
        EXPECT_TRUE(p.EstCoherente());
        EXPECT_EQ(p.m_nNbFaces, 12);
        EXPECT_EQ(p.m_nNbPoints, 8);
        EXPECT_NEAR(Volume(p), volumes[i], 1e-3f);
        EXPECT_EQ(p.m_min.x, debuts[i]);
        EXPECT_TRUE(objet.GetCouleur(p.m_nCouleur) == NCCouleur(BYTE(10 * couleurs[i]), 0, 0)) << i;
    }
    EXPECT_EQ(int(objet.GetTableCouleurs().GetNombre()), 3);
    // The object's one wire point, once.
    ASSERT_EQ(objet.GetContour()->GetNombre(), 1u);
    EXPECT_EQ(objet.GetContour()->Element(0)->GetPoint().z, 9.0f);
    EXPECT_EQ(objet.GetBoite(false).m_Max.x, 22.0f);
}

TEST(RepareObjetSimulation, OneFailingPieceLeavesTheWholeObjectAsItWas)
{
    NCMaillageCol objet;
    AjouteSoupe(objet, Cube(4.0f));
    AjouteSoupe(objet, Cube(0.5f, NCVecteur3D(10, 0, 0)), 1);
    Triangles troue = Cube(4.0f, NCVecteur3D(20, 0, 0));
    troue.pop_back();
    AjouteSoupe(objet, troue);
    const std::string avant = Etat(objet);
    EXPECT_FALSE(RepareObjetSimulation(objet, true, 0.02f, 0.2f, 20.0f, 1000));
    EXPECT_EQ(Etat(objet), avant);
}

TEST(RepareObjetSimulation, PieceByPieceWithoutWirePointsGathersEveryPiecesFeatureLines)
{
    NCMaillageCol objet;
    AjouteSoupe(objet, Cube(4.0f));
    AjouteSoupe(objet, Cube(4.0f, NCVecteur3D(10, 0, 0)));
    ASSERT_TRUE(RepareObjetSimulation(objet, true, 0.02f, 0.2f, 20.0f, 1000));
    EXPECT_EQ(objet.GetContour()->GetNombre(), 48u);

    NCMaillageCol vide;
    EXPECT_TRUE(RepareObjetSimulation(vide, true, 0.02f, 0.2f, 20.0f, 1000));
    EXPECT_TRUE(vide.EstVide());
}

// Pairs of faces across an edge that are not strictly convex: the opposite corner of one
// lies on or above the other's plane.
int Plis(const NCCollisionFixe& p)
{
    auto coin = [&](int k, int c) { return p.m_pIndicesSommets[3 * k + c]; };
    auto point = [&](int k, int c) { return p.m_pPoints[coin(k, c)]; };
    int plis = 0;
    for (int f = 0; f < p.m_nNbFaces; ++f) {
        NCVecteur3D n = (point(f, 1) - point(f, 0)).ProduitVectoriel(point(f, 2) - point(f, 0));
        n.Normalise();
        for (int g = 0; g < p.m_nNbFaces; ++g) {
            int communs = 0;
            int oppose = -1;
            for (int c = 0; c < 3; ++c) {
                const int v = coin(g, c);
                if (v == coin(f, 0) || v == coin(f, 1) || v == coin(f, 2))
                    ++communs;
                else
                    oppose = v;
            }
            if (g != f && communs == 2 && (p.m_pPoints[oppose] - point(f, 0)).ProduitScalaire(n) > -1e-7f) ++plis;
        }
    }
    return plis;
}

// The cube's flat face diagonals are folds too: the tool comes back strictly convex, a
// little fuller than the cube, closed, with its sharp edges and normals made again.
TEST(RepareOutilKit, ToolComesBackStrictlyConvexClosedAndSmoothed)
{
    NCMaillageCol objet;
    Triangles t = Cube(4.0f);
    t.erase(t.begin());
    AjouteSoupe(objet, t);
    ASSERT_TRUE(RepareOutilKit(objet, 0.02f, 0.2f, 20.0f, 1000));
    NCCollisionFixe& p = Piece(objet);
    EXPECT_TRUE(p.EstCoherente());
    EXPECT_GT(p.m_nNbFaces, 12);
    EXPECT_EQ(Plis(p), 0);
    EXPECT_GT(Volume(p), 64.0f);
    EXPECT_LT(Volume(p), 64.5f);
    EXPECT_EQ(p.m_nNbFaces, 2 * p.m_nNbPoints - 4); // Euler: a closed surface of genus 0
    for (int c = 0; c < 3 * p.m_nNbFaces; ++c) EXPECT_NEAR(p.m_pNormales[p.m_pIndicesNormales[c]].Norme(), 1.0f, 1e-4f);
    EXPECT_GE(objet.GetContour()->GetNombre(), 24u);
}

TEST(FichierCol, WrittenMeshIsReadBackWithItsLog)
{
    DossierTemporaire dossier;
    const CString nom = dossier.Win("corps");
    NCMaillageCol objet;
    AjouteSoupe(objet, Cube(4.0f));
    NCPolyedre poly;
    poly.ConstruitDepuisObjetCol(objet, -1);
    for (int k = 0; k < 20 && poly.EtapeReparation(0.02f, 0.2f, 20.0f, true, 1000); ++k) {}
    ASSERT_EQ(poly.stat.ok, 1);
    ASSERT_TRUE(poly.EcritCol(nom));
    EXPECT_TRUE(dossier.Existe("corps_col"));
    const std::string log = dossier.Lit("corps.log");
    EXPECT_EQ(log.rfind("Halvorn - NCPolyedre log file\n", 0), 0u);
    EXPECT_NE(log.find("lissage normale .......OK"), std::string::npos);

    NCPolyedre lu;
    ASSERT_TRUE(lu.LitCol(nom));
    EXPECT_EQ(lu.NombreSommets(), 8);
    EXPECT_EQ(lu.NombreFacettes(), 12);
    EXPECT_EQ(lu.fil.GetNombre(), 24u);
    EXPECT_EQ(lu.normales.GetNombre(), poly.normales.GetNombre());

    // A missing file or a folder that cannot be written: false, and the mesh read stays.
    EXPECT_FALSE(lu.LitCol(dossier.Win("absent")));
    EXPECT_EQ(lu.NombreFacettes(), 12);
    EXPECT_FALSE(poly.EcritCol(dossier.Win("absent/corps")));
    EXPECT_FALSE(poly.EcritCol(""));
}

// An STL part read by the model reader, cleaned as the part model cleans it.
TEST(ReparePieceCol, CleansAnAsciiStlPart)
{
    DossierTemporaire dossier;
    std::string texte = "solid piece\n";
    Triangles t = Cube(4.0f, NCVecteur3D(-2, -2, 0));
    t.push_back(t[0]);
    for (const auto& f : t) {
        texte += "  facet normal 0 0 0\n    outer loop\n";
        for (const NCVecteur3D& v : f) {
            char ligne[100];
            std::snprintf(ligne, sizeof ligne, "      vertex %g %g %g\n", v.x, v.y, v.z);
            texte += ligne;
        }
        texte += "    endloop\n  endfacet\n";
    }
    texte += "endsolid piece\n";
    dossier.Ecrit("piece.stl", texte);
    NCModel modele;
    modele.SetNomFichier(dossier.Win("piece.stl"));
    NCMaillageCol objet;
    ASSERT_EQ(modele.LitStlAscii(objet), 0);
    ASSERT_EQ(objet.GetNombreFaces(), 13);
    ASSERT_TRUE(ReparePieceCol(objet, 0.02f, 0.2f, 20.0f, 1000));
    ExpectCorpsFerme(objet, 8, 12, 64.0f);
    EXPECT_EQ(objet.GetBoite(false).m_Min.x, -2.0f);
}

} // namespace

namespace {

// Binary STL: an 80-byte header, a count, then 50-byte records (normal, three corners,
// two attribute bytes), little-endian.
std::string StlBinaire(const Triangles& triangles, uint32_t compte, size_t resteOctets)
{
    std::string o(80, 'h');
    auto mot = [&](uint32_t v) {
        for (int b = 0; b < 4; ++b) o += char(uint8_t(v >> (8 * b)));
    };
    auto vecteur = [&](const NCVecteur3D& v) {
        for (float c : {v.x, v.y, v.z}) {
            uint32_t bits;
            std::memcpy(&bits, &c, sizeof bits);
            mot(bits);
        }
    };
    mot(compte);
    for (size_t i = 0; i < triangles.size(); ++i) {
        vecteur(NCVecteur3D(float(i), 0.5f, -1.0f));
        for (const NCVecteur3D& p : triangles[i]) vecteur(p);
        o += "ab";
    }
    return o + std::string(resteOctets, 'x');
}

} // namespace

// The polyhedron's own binary reading holds one vertex a point (bit for bit), numbered as the
// records first give them; after the weld it is, table for table and bit for bit, the
// polyhedron built from the model's binary reading (three vertices a record): the header's count
// ignored, a partial last record dropped; a soup long enough to be read by several threads gives
// the same box as a walk of the table (+0 met before -0 stays the minimum).
TEST(LitSTLBinaire, GivesWhatTheModelsCollisionObjectGives)
{
    DossierTemporaire dossier;
    Triangles cube = Cube(4.0f, NCVecteur3D(-2, -2, 0));
    cube.push_back(cube[0]);
    Triangles soupe;
    for (int i = 0; i < 20000; ++i) {
        // The last quarter's zeros are -0: the first range's +0 must stay the minimum, and the
        // weld, not the reading, merges them with the +0 points.
        const float x = i % 100 == 0 && i >= 15000 ? -0.0f : float(i % 100), y = float((i / 100) % 100);
        soupe.push_back({NCVecteur3D(x, y, 1), NCVecteur3D(x + 1, y, 2), NCVecteur3D(x, y + 1, 3)});
    }
    struct Cas {
        const char* nom;
        const Triangles& triangles;
        uint32_t compte;
        size_t reste;
    };
    const Cas cas[] = {{"cube", cube, 99, 31}, {"long soup", soupe, 20000, 0}};
    auto bits = [](const NCVecteur3D& v) {
        std::array<uint32_t, 3> b;
        std::memcpy(b.data(), &v.x, sizeof b);
        return b;
    };
    auto egaux = [&](const NCVecteur3D& a, const NCVecteur3D& b) { return bits(a) == bits(b); };
    NCPolyedre lu;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        dossier.Ecrit("piece.stl", StlBinaire(c.triangles, c.compte, c.reste));
        NCModel modele;
        modele.SetNomFichier(dossier.Win("piece.stl"));
        NCMaillageCol objet;
        ASSERT_EQ(modele.LitStlBinaire(objet), 0);
        NCPolyedre attendu;
        attendu.ConstruitDepuisObjetCol(objet, -1);
        ASSERT_TRUE(lu.LitSTLBinaire(dossier.Hote("piece.stl").c_str()));

        // The points of the records, each once, in the order they first come.
        std::vector<std::array<uint32_t, 3>> points;
        std::map<std::array<uint32_t, 3>, int> places;
        std::vector<int> numeros;
        for (const auto& t : c.triangles)
            for (const NCVecteur3D& p : t) {
                const auto [k, nouveau] = places.emplace(bits(p), int(points.size()));
                if (nouveau) points.push_back(bits(p));
                numeros.push_back(k->second);
            }
        ASSERT_EQ(lu.tabSommets->GetNombre(), points.size());
        ASSERT_EQ(lu.tabFacettes->GetNombre(), c.triangles.size());
        const NCPolyTool::NCSommet* s = lu.tabSommets->GetElements();
        for (UINT i = 0; i < lu.tabSommets->GetNombre(); ++i) {
            EXPECT_EQ(s[i].numero, int(i));
            EXPECT_EQ(bits(s[i]), points[i]);
        }
        for (UINT i = 0; i < lu.tabFacettes->GetNombre(); ++i)
            for (int k = 0; k < 3; ++k) EXPECT_EQ(lu.tabFacettes->GetElements()[i].sommets[k] - s, numeros[3 * i + k]);

        for (NCPolyedre* p : {&lu, &attendu}) EXPECT_EQ(p->EtapeReparation(0.02f, 0.2f, 20.0f, true, 1000), 1);
        EXPECT_EQ(lu.stat.nbSommetsInitial, int(3 * c.triangles.size()));
        EXPECT_EQ(lu.stat.nbSommetsInitial, attendu.stat.nbSommetsInitial);
        ASSERT_EQ(lu.tabSommets->GetNombre(), attendu.tabSommets->GetNombre());
        ASSERT_EQ(lu.tabFacettes->GetNombre(), attendu.tabFacettes->GetNombre());
        ASSERT_EQ(lu.normales.GetNombre(), attendu.normales.GetNombre());
        s = lu.tabSommets->GetElements();
        const NCPolyTool::NCSommet* se = attendu.tabSommets->GetElements();
        for (UINT i = 0; i < lu.tabSommets->GetNombre(); ++i) {
            EXPECT_EQ(s[i].numero, se[i].numero);
            EXPECT_EQ(s[i].actif, se[i].actif);
            EXPECT_TRUE(egaux(s[i], se[i]));
        }
        const NCFacette* f = lu.tabFacettes->GetElements();
        const NCFacette* fe = attendu.tabFacettes->GetElements();
        for (UINT i = 0; i < lu.tabFacettes->GetNombre(); ++i) {
            EXPECT_EQ(f[i].numero, fe[i].numero);
            EXPECT_EQ(f[i].actif, fe[i].actif);
            for (int k = 0; k < 3; ++k) {
                EXPECT_EQ(f[i].sommets[k] - s, fe[i].sommets[k] - se);
                EXPECT_EQ(f[i].indicesNormales[k], fe[i].indicesNormales[k]);
            }
        }
        for (UINT i = 0; i < lu.normales.GetNombre(); ++i)
            EXPECT_TRUE(egaux(lu.normales.GetElements()[i], attendu.normales.GetElements()[i]));
        EXPECT_TRUE(egaux(lu.boite.m_Min, attendu.boite.m_Min));
        EXPECT_TRUE(egaux(lu.boite.m_Max, attendu.boite.m_Max));
    }
    EXPECT_FALSE(std::signbit(lu.boite.m_Min.x));

    // A file shorter than its header is an empty mesh; a missing file fails.
    dossier.Ecrit("court.stl", std::string(50, 'h'));
    EXPECT_TRUE(lu.LitSTLBinaire(dossier.Hote("court.stl").c_str()));
    EXPECT_EQ(lu.NombreFacettes(), 0);
    EXPECT_FALSE(lu.LitSTLBinaire(dossier.Hote("absent.stl").c_str()));
    EXPECT_FALSE(lu.LitSTLBinaire(""));
}
