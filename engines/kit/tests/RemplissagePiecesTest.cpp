#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <array>
#include <random>
#include <set>
#include <tuple>
#include <vector>

#include "core/containers/NCListeTabFixe.h"
#include "engines/kit/MWFuncsLib.h"
#include "engines/kit/NCObjetLw.h"
#include "engines/kit/dexel/NCKitDexel.h"
#include "geometry/mesh/NCCollisionFixe.h"

namespace {

// The polygon lists of the kit's stock go to the target object; the pieces filled are noted.
NCObjetLw* Cible = nullptr;
std::set<NCCollisionFixe*> Remplies;
void* Cree(LtPrimitive) { return Cible->NouvellePiece(); }
// Faces sent whose plane misses them: a unit normal along the cross product of the edges, an
// offset that puts every corner on the plane (faces of no area aside).
int PlansFaux = 0;
void VerifiePlans(const LtMaillage& m)
{
    for (int f = 0; f < m.nbFaces; ++f) {
        const float* p = m.plans + 4 * f;
        const float* c[3];
        for (int k = 0; k < 3; ++k) c[k] = m.sommets + 3 * m.indices[3 * f + k];
        double u[3], v[3];
        for (int i = 0; i < 3; ++i) {
            u[i] = double(c[1][i]) - c[0][i];
            v[i] = double(c[2][i]) - c[0][i];
        }
        const double w[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
        const double aire = std::sqrt(w[0] * w[0] + w[1] * w[1] + w[2] * w[2]);
        if (aire < 1e-6) continue;
        bool faux = std::fabs((p[0] * w[0] + p[1] * w[1] + p[2] * w[2]) / aire - 1.0) > 1e-5;
        for (int k = 0; k < 3; ++k)
            faux = faux || std::fabs(p[0] * c[k][0] + p[1] * c[k][1] + p[2] * c[k][2] + p[3]) > 1e-4;
        if (faux) ++PlansFaux;
    }
}
int Met(void* l, const LtMaillage* m)
{
    VerifiePlans(*m);
    Cible->RemplitPiece(static_cast<NCCollisionFixe*>(l), *m);
    Remplies.insert(static_cast<NCCollisionFixe*>(l));
    return 0;
}
int Detruit(void* l)
{
    Cible->VidePiece(static_cast<NCCollisionFixe*>(l));
    return 0;
}

// A piece as its readers see it, whatever the order of its faces and points: each face's
// corners from the lowest, normal, colour and cut number, sorted; its points sorted; its
// box.
using Face = std::array<float, 14>;
struct PieceVue {
    std::vector<Face> faces;
    std::vector<std::array<float, 3>> points;
    std::array<float, 6> boite;
    bool operator<(const PieceVue& o) const
    {
        return std::tie(faces, points, boite) < std::tie(o.faces, o.points, o.boite);
    }
    bool operator==(const PieceVue&) const = default;
};

PieceVue Vue(const NCCollisionFixe& p)
{
    EXPECT_TRUE(p.EstCoherente());
    PieceVue v;
    for (const NCFacettePiece& f : p.Facettes()) {
        EXPECT_EQ(f.Nombre(), 3);
        std::array<std::array<float, 3>, 3> c;
        for (int k = 0; k < 3; ++k) c[size_t(k)] = {f.Point(k).x, f.Point(k).y, f.Point(k).z};
        std::rotate(c.begin(), std::min_element(c.begin(), c.end()), c.end());
        const NCVecteur3D& n = p.m_pNormales[p.m_pIndicesNormales[f.Premier()]];
        Face face;
        for (int k = 0; k < 9; ++k) face[size_t(k)] = c[size_t(k / 3)][size_t(k % 3)];
        face[9] = n.x;
        face[10] = n.y;
        face[11] = n.z;
        face[12] = float(p.m_pCouleursFacettes[f.Numero()]);
        face[13] = float(p.m_pValeursFacettes[f.Numero()]);
        v.faces.push_back(face);
    }
    for (int s = 0; s < p.m_nNbPoints; ++s) v.points.push_back({p.m_pPoints[s].x, p.m_pPoints[s].y, p.m_pPoints[s].z});
    std::sort(v.faces.begin(), v.faces.end());
    std::sort(v.points.begin(), v.points.end());
    v.boite = {p.m_min.x, p.m_min.y, p.m_min.z, p.m_max.x, p.m_max.y, p.m_max.z};
    return v;
}

// The pieces that hold faces (a list the kit destroyed stays an empty piece).
std::vector<PieceVue> Vues(NCObjetLw& objet)
{
    std::vector<PieceVue> vues;
    NCListeTabFixe<NCCollisionFixe>* pieces = objet.GetListeCollisionFixe();
    for (UINT i = 0; pieces && i < pieces->GetNombre(); ++i)
        if (pieces->Element(i)->m_nNbFaces > 0) vues.push_back(Vue(*pieces->Element(i)));
    std::sort(vues.begin(), vues.end());
    return vues;
}

LtMaterial Materiau(NCKitDexel& kit, float r, float g, float b)
{
    LtMaterial m = kit.LiMaterialCreate();
    LtShader s = kit.LiShaderCreate(LI_SHADER_CLASS_COLOUR, "plain");
    kit.LiShaderSetArg(s, "colour", LtDonnee::Couleur(r, g, b));
    kit.LiMaterialSetShader(m, s);
    return m;
}

} // namespace

// After every move of random steps, plunges and ramps near the mesh blocks' edges, the
// pieces the kit fills again in the arrays they have hold what a whole sending of the
// stock's surface to new pieces gives: the same faces with their normals, colours and cut
// numbers, the same points and the same box; a piece filled again keeps nothing derived
// from its earlier faces (spheres, placed points and marks, asked for after every refresh);
// and every face is sent in its own plane.
TEST(RemplissagePieces, PiecesFilledAgainInPlaceHoldWhatAWholeSendingGives)
{
    NCKitDexel kit;
    GetMWFuncsLib().SetKit(&kit);
    kit.LiControlSet(LI_CONTROL_VI_CELLULE, LtDonnee::Reel(0.2));
    LtPrimitive brut = kit.LiPrimitiveCreateBoxSolid(LtBornes{{0, 30, 0, 24, 0, 16}}, LI_SOLIDE_BRUT);
    kit.LiPrimitiveSetMaterial(brut, Materiau(kit, 0.2f, 0.4f, 0.6f));
    kit.LiMachiningSessionCreate(kit.LiPrimitiveReferenceCreate(brut), 1);
    kit.LiCallBackSet(LI_CALL_VI_POLY_LIST_CREATE, reinterpret_cast<LtRappel>(&Cree));
    kit.LiCallBackSet(LI_CALL_VI_POLY_LIST_UPDATE, reinterpret_cast<LtRappel>(&Met));
    kit.LiCallBackSet(LI_CALL_VI_POLY_LIST_DESTROY, reinterpret_cast<LtRappel>(&Detruit));
    LtPrimitive outils[2] = {kit.LiPrimitiveCreateBallEndTool(30, 2.5), kit.LiPrimitiveCreateFlatEndTool(30, 2.0)};
    for (LtPrimitive o : outils) {
        kit.LiPrimitiveSetCutMaterial(o, Materiau(kit, 0.9f, 0.1f, 0.1f));
        kit.LiViSolidPairSetInteractType(o, brut, LI_INTERACTION_COUPE);
    }
    NCObjetLw suivi;
    Cible = &suivi;
    ASSERT_EQ(kit.LiViUpdatePolygons(brut, 1), LI_OK);

    std::mt19937 aleas(91);
    auto tire = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(aleas); };
    // Near a block edge: -0.5 + 6.4 k mm, give or take 0.4 mm.
    auto bord = [&](int k0, int k1) {
        return -0.5 + 6.4 * std::uniform_int_distribution<int>(k0, k1)(aleas) + tire(-0.4, 0.4);
    };
    NCPrimitiveDexel* p = kit.Primitive(brut);
    size_t remplies = 0;
    for (int m = 0; m < 24; ++m) {
        LtPrimitive outil = outils[(m / 6) % 2];
        kit.LiViToolSelect(outil, 1);
        LtPoint q{bord(1, 4), bord(1, 3), bord(1, 2)};
        if (m % 3 == 0) {
            kit.LiViToolSetPosition(outil, LtPoint{bord(1, 4), bord(1, 3), q.z});
        } else if (m % 3 == 1) {
            kit.LiViToolSetPosition(outil, LtPoint{q.x, q.y, 20});
        } else {
            kit.LiViToolSetPosition(outil, LtPoint{q.x - tire(0.2, 1.0), q.y, q.z});
        }
        kit.LiViToolDoLinearCut(outil, q);
        Remplies.clear();
        ASSERT_EQ(kit.LiViUpdatePolygons(brut, 1), LI_OK);
        for (NCCollisionFixe* piece : Remplies)
            EXPECT_TRUE(!piece->m_pVoisinages && !piece->m_pPointsRepere1 && !piece->m_pMarques) << "after move " << m;
        remplies += Remplies.size();

        // The whole surface to new pieces, the kept pieces' lists put back after.
        auto listes = std::move(p->listes);
        p->listes.clear();
        NCObjetLw entier;
        Cible = &entier;
        ASSERT_EQ(kit.LiViUpdatePolygons(brut, 0), LI_OK);
        p->listes = std::move(listes);
        Cible = &suivi;
        ASSERT_TRUE(Vues(suivi) == Vues(entier)) << "after move " << m;

        // What readers derive from the pieces, for the next filling to drop.
        NCListeTabFixe<NCCollisionFixe>* pieces = suivi.GetListeCollisionFixe();
        for (UINT i = 0; i < pieces->GetNombre(); ++i) {
            NCCollisionFixe* piece = pieces->Element(i);
            if (piece->m_nNbFaces == 0) continue;
            piece->CalculeVoisinages();
            piece->GetPointsRepere(NCRepere3D());
            piece->RazMarques();
        }
    }
    EXPECT_GT(remplies, 24u);
    EXPECT_EQ(PlansFaux, 0);
    double enleve = 0;
    kit.LiViSolidGetRemovedVolume(brut, enleve);
    EXPECT_GT(enleve, 50.0);
    Cible = nullptr;
    GetMWFuncsLib().SetKit(nullptr);
}

// A piece filled in place from meshes of triangles, larger then smaller than the one it
// held, holds what the general copy of the same mesh gives a new piece.
TEST(RemplissagePieces, APieceFilledInPlaceHoldsWhatTheGeneralCopyGives)
{
    NCKitDexel kit;
    GetMWFuncsLib().SetKit(&kit);
    const LtMaterial rouge = Materiau(kit, 1.0f, 0.0f, 0.0f);
    struct Maillage {
        std::vector<float> sommets;
        std::vector<int> indices;
        std::vector<LtMaterial> materiaux;
        std::vector<uint32_t> coupes;
    };
    auto grille = [&](int n, float z) {
        Maillage g;
        for (int j = 0; j <= n; ++j)
            for (int i = 0; i <= n; ++i)
                g.sommets.insert(g.sommets.end(), {float(i), float(j), z + 0.1f * float(i * j)});
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) {
                const int a = j * (n + 1) + i, b = a + 1, c = a + n + 2, d = a + n + 1;
                g.indices.insert(g.indices.end(), {a, b, c, a, c, d});
                for (int k = 0; k < 2; ++k) {
                    g.materiaux.push_back((i + k) % 3 ? rouge : nullptr);
                    g.coupes.push_back(uint32_t(i + j + k));
                }
            }
        return g;
    };
    auto maillage = [](Maillage& g, std::vector<int>& comptes, std::vector<float>& plans) {
        LtMaillage m;
        m.nbFaces = int(g.indices.size() / 3);
        comptes.assign(size_t(m.nbFaces), 3);
        plans.assign(4 * size_t(m.nbFaces), 0.0f);
        for (int f = 0; f < m.nbFaces; ++f) plans[4 * size_t(f) + 2] = 1.0f - 0.01f * float(f);
        m.nbSommetsFace = comptes.data();
        m.indices = g.indices.data();
        m.nbSommets = int(g.sommets.size() / 3);
        m.sommets = g.sommets.data();
        m.plans = plans.data();
        m.materiaux = g.materiaux.data();
        m.coupes = g.coupes.data();
        return m;
    };
    NCObjetLw objet;
    objet.SetCouleur(NCCouleur(0, 128, 255));
    NCCollisionFixe* piece = objet.NouvellePiece();
    for (const auto& [n, z] : {std::pair{3, 0.0f}, std::pair{6, 2.0f}, std::pair{2, -1.0f}}) {
        Maillage g = grille(n, z);
        std::vector<int> comptes;
        std::vector<float> plans;
        const LtMaillage m = maillage(g, comptes, plans);
        objet.RemplitPiece(piece, m);
        NCCollisionFixe copie;
        objet.CopieMaillage(&copie, m);
        copie.CalculerBoite();
        EXPECT_TRUE(Vue(*piece) == Vue(copie)) << n << " x " << n;
        EXPECT_EQ(piece->m_nNbFaces, 2 * n * n);
        EXPECT_EQ(piece->m_nNbPoints, (n + 1) * (n + 1));
        piece->CalculeVoisinages();
    }
    GetMWFuncsLib().SetKit(nullptr);
}
