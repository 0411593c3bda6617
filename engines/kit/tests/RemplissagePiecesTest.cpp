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
#include "engines/kit/tests/PiecesVuesEssai.h"
#include "engines/kit/NCObjetLw.h"
#include "engines/kit/dexel/NCKitDexel.h"
#include "geometry/mesh/NCCollisionFixe.h"

namespace {

using essai::Materiau;
using essai::Vue;
using essai::Vues;
using PieceVue = essai::PieceVue;

// The polygon lists of the kit's stock go to the target object; the pieces filled are noted,
// with the faces they kept, and while Refuse is set the changes are refused.
NCObjetLw* Cible = nullptr;
std::set<NCCollisionFixe*> Remplies;
int64_t Gardees = 0, Refusees = 0;
bool Refuse = false;
void* Cree(LtPrimitive) { return Cible->NouvellePiece(); }
// Faces sent whose plane misses them: a unit normal along the cross product of the edges, an
// offset that puts every corner on the plane (faces of no area aside). Faces that did not
// change come without their planes.
int PlansFaux = 0;
void VerifiePlans(const LtMaillage& m)
{
    std::vector<bool> gardee(size_t(m.nbFaces), m.changes);
    for (int i = 0; m.changes && i < m.nbFacesChangees; ++i) gardee[size_t(m.facesChangees[i])] = false;
    for (int f = 0; f < m.nbFaces; ++f) {
        if (gardee[size_t(f)]) continue;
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
    if (m->changes && Refuse) {
        ++Refusees;
        return LI_LISTE_REFUSEE;
    }
    if (!Cible->RemplitPiece(static_cast<NCCollisionFixe*>(l), *m)) return LI_LISTE_REFUSEE;
    if (m->changes) Gardees += m->nbFaces - m->nbFacesChangees;
    Remplies.insert(static_cast<NCCollisionFixe*>(l));
    return LI_LISTE_GARDEE;
}
int Detruit(void* l)
{
    Cible->VidePiece(static_cast<NCCollisionFixe*>(l));
    return 0;
}

// The box the object keeps after a refresh, and the one taken from every piece.
std::pair<std::array<float, 6>, std::array<float, 6>> BoitesApresRafraichissement(NCObjetLw& objet)
{
    objet.MetAJourBoitePieces();
    const NCBoite3D a = objet.GetBoite(false);
    objet.CalculerBoiteDesPieces();
    const NCBoite3D b = objet.GetBoite(false);
    return {{a.m_Min.x, a.m_Min.y, a.m_Min.z, a.m_Max.x, a.m_Max.y, a.m_Max.z},
            {b.m_Min.x, b.m_Min.y, b.m_Min.z, b.m_Max.x, b.m_Max.y, b.m_Max.z}};
}

// A box stock at 0.2 mm cells in its own material, in a session of its own, whose polygon
// lists go to Cible through the callbacks above.
LtPrimitive BrutListes(NCKitDexel& kit, const LtBornes& boite)
{
    kit.LiControlSet(LI_CONTROL_VI_CELLULE, LtDonnee::Reel(0.2));
    LtPrimitive brut = kit.LiPrimitiveCreateBoxSolid(boite, LI_SOLIDE_BRUT);
    kit.LiPrimitiveSetMaterial(brut, Materiau(kit, 0.2f, 0.4f, 0.6f));
    kit.LiMachiningSessionCreate(kit.LiPrimitiveReferenceCreate(brut), 1);
    kit.LiCallBackSet(LI_CALL_VI_POLY_LIST_CREATE, reinterpret_cast<LtRappel>(&Cree));
    kit.LiCallBackSet(LI_CALL_VI_POLY_LIST_UPDATE, reinterpret_cast<LtRappel>(&Met));
    kit.LiCallBackSet(LI_CALL_VI_POLY_LIST_DESTROY, reinterpret_cast<LtRappel>(&Detruit));
    return brut;
}

// A mesh of triangles as a polygon list's owner is given it.
struct MaillageEssai {
    std::vector<float> sommets, plans;
    std::vector<int> indices, comptes;
    std::vector<LtMaterial> materiaux;
    std::vector<uint32_t> coupes;
    LtMaillage Vue() const
    {
        LtMaillage m;
        m.nbFaces = int(coupes.size());
        m.nbSommetsFace = comptes.data();
        m.indices = indices.data();
        m.nbSommets = int(sommets.size() / 3);
        m.sommets = sommets.data();
        m.plans = plans.data();
        m.materiaux = materiaux.data();
        m.coupes = coupes.data();
        return m;
    }
};

} // namespace

// After random steps, plunges and ramps near the mesh blocks' edges, a display after one
// move or after two, the pieces the kit fills again in the arrays they have, rewriting only
// the faces and points that changed, hold what a whole sending of the stock's surface to new
// pieces gives: the same faces with their normals, colours and cut numbers, the same points
// and the same box. So too when a pick meshed the stock between two displays (blocks meshed
// twice, their changes summed) and when the pieces refuse the changes. A piece
// filled again keeps nothing derived from its earlier faces (spheres, placed points and
// marks, asked for after every refresh), and every face sent is in its own plane. The same
// with a refresh's blocks meshed by the calling thread alone and with the other threads, each
// block sent as soon as its mesh is kept.
TEST(RemplissagePieces, PiecesFilledAgainInPlaceHoldWhatAWholeSendingGives)
{
    for (const int equipe : {1, 2}) {
        SCOPED_TRACE(equipe == 1 ? "alone" : "with the other threads");
        NCKitDexel kit;
        GetMWFuncsLib().SetKit(&kit);
        LtPrimitive brut = BrutListes(kit, LtBornes{{0, 30, 0, 24, 0, 16}});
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
        p->choixEquipe.equipeForcee = equipe;
        size_t remplies = 0;
        Gardees = Refusees = 0;
        for (int m = 0; m < 30; ++m) {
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
            // Five moves a round: a display; a pick's meshing, a display; no display, a display.
            if (m % 5 == 1) {
                p->MetAJourMaillages();
                continue;
            }
            if (m % 5 == 3) continue;
            Refuse = m >= 25;
            Remplies.clear();
            ASSERT_EQ(kit.LiViUpdatePolygons(brut, 1), LI_OK);
            Refuse = false;
            const auto boites = BoitesApresRafraichissement(suivi);
            EXPECT_EQ(boites.first, boites.second) << "after move " << m;
            for (NCCollisionFixe* piece : Remplies)
                EXPECT_TRUE(!piece->m_pVoisinages && !piece->m_pPointsRepere1 && !piece->m_pMarques)
                    << "after move " << m;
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
        EXPECT_GT(remplies, 18u);
        EXPECT_GT(Gardees, 10000);
        EXPECT_GT(Refusees, 0);
        EXPECT_EQ(PlansFaux, 0);
        double enleve = 0;
        kit.LiViSolidGetRemovedVolume(brut, enleve);
        EXPECT_GT(enleve, 50.0);
        Cible = nullptr;
        GetMWFuncsLib().SetKit(nullptr);
    }
}

// A stock of many blocks shown for the first time gets each batch of blocks while the next
// is meshed: its pieces hold what sending every block after the whole meshing gives, for a
// fresh stock and for one cut before its first display, and the box is theirs.
TEST(RemplissagePieces, AFirstDisplaySentAsTheBlocksAreMeshedGivesTheWholeSendingsPieces)
{
    for (const bool coupe : {false, true}) {
        NCKitDexel kit;
        GetMWFuncsLib().SetKit(&kit);
        // Blocks of 6.4 mm, well past the count meshed on several threads, the top face in the
        // last layer of blocks (the last batch).
        LtPrimitive brut = BrutListes(kit, LtBornes{{0, 56, 0, 44, 0, 20}});
        if (coupe) {
            LtPrimitive outil = kit.LiPrimitiveCreateBallEndTool(30, 4.0);
            kit.LiPrimitiveSetCutMaterial(outil, Materiau(kit, 0.9f, 0.1f, 0.1f));
            kit.LiViSolidPairSetInteractType(outil, brut, LI_INTERACTION_COUPE);
            kit.LiViToolSelect(outil, 1);
            kit.LiViToolSetPosition(outil, LtPoint{5, 6, 25});
            kit.LiViToolDoLinearCut(outil, LtPoint{5, 6, 15});
            kit.LiViToolDoLinearCut(outil, LtPoint{50, 37, 14});
            kit.LiViToolDoLinearCut(outil, LtPoint{50, 8, 16});
        }
        NCPrimitiveDexel* p = kit.Primitive(brut);
        NCObjetLw premier;
        Cible = &premier;
        ASSERT_EQ(kit.LiViUpdatePolygons(brut, 1), LI_OK);
        EXPECT_GE(p->maillages.size(), size_t(NCPrimitiveDexel::BLOCS_PARALLELES));
        EXPECT_EQ(p->listes.size(), p->maillages.size());
        const auto boites = BoitesApresRafraichissement(premier);
        EXPECT_EQ(boites.first, boites.second);

        // Every block sent again, its mesh made before, to new pieces.
        p->listes.clear();
        NCObjetLw entier;
        Cible = &entier;
        ASSERT_EQ(kit.LiViUpdatePolygons(brut, 0), LI_OK);
        const std::vector<PieceVue> attendues = Vues(entier);
        EXPECT_EQ(attendues.size(), p->maillages.size());
        EXPECT_TRUE(Vues(premier) == attendues) << (coupe ? "cut" : "fresh");
        Cible = nullptr;
        GetMWFuncsLib().SetKit(nullptr);
    }
    EXPECT_EQ(PlansFaux, 0);
}

// A piece filled in place from meshes of triangles, larger then smaller than the one it
// held, holds what the general copy of the same mesh gives a new piece.
TEST(RemplissagePieces, APieceFilledInPlaceHoldsWhatTheGeneralCopyGives)
{
    NCKitDexel kit;
    GetMWFuncsLib().SetKit(&kit);
    const LtMaterial rouge = Materiau(kit, 1.0f, 0.0f, 0.0f);
    auto grille = [&](int n, float z) {
        MaillageEssai g;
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
        g.comptes.assign(g.coupes.size(), 3);
        g.plans.assign(4 * g.coupes.size(), 0.0f);
        for (size_t f = 0; f < g.coupes.size(); ++f) g.plans[4 * f + 2] = 1.0f - 0.01f * float(f);
        return g;
    };
    NCObjetLw objet;
    objet.SetCouleur(NCCouleur(0, 128, 255));
    NCCollisionFixe* piece = objet.NouvellePiece();
    for (const auto& [n, z] : {std::pair{3, 0.0f}, std::pair{6, 2.0f}, std::pair{2, -1.0f}}) {
        const MaillageEssai g = grille(n, z);
        const LtMaillage m = g.Vue();
        objet.RemplitPiece(piece, m);
        NCCollisionFixe copie;
        objet.CopieMaillage(&copie, m);
        copie.CalculerBoite();
        EXPECT_TRUE(Vue(*piece) == Vue(copie)) << n << " x " << n;
        EXPECT_EQ(piece->m_nNbFaces, 2 * n * n);
        EXPECT_EQ(piece->m_nNbPoints, (n + 1) * (n + 1));
        piece->CalculeVoisinages();
    }
    // A quadrangle among the triangles, where the counts are checked four at a time and in
    // their tail: the piece takes the general copy, corners and all.
    for (const int q : {4, 16}) {
        MaillageEssai g = grille(3, 0.0f);
        // Faces q (a, b, c) and q + 1 (a, c, d) become (a, b, c, d).
        g.indices.erase(g.indices.begin() + 3 * q + 3, g.indices.begin() + 3 * q + 5);
        g.comptes[size_t(q)] = 4;
        g.comptes.erase(g.comptes.begin() + q + 1);
        g.materiaux.erase(g.materiaux.begin() + q + 1);
        g.coupes.erase(g.coupes.begin() + q + 1);
        g.plans.erase(g.plans.begin() + 4 * (q + 1), g.plans.begin() + 4 * (q + 2));
        objet.RemplitPiece(piece, g.Vue());
        ASSERT_EQ(piece->m_nNbFaces, 17) << q;
        ASSERT_EQ(piece->m_nNbIndicesSommets, 52) << q;
        EXPECT_EQ(piece->m_pNbSommetsFaces[q], 4) << q;
        EXPECT_TRUE(std::equal(g.indices.begin(), g.indices.end(), piece->m_pIndicesSommets)) << q;
    }
    GetMWFuncsLib().SetKit(nullptr);
}

// A piece's faces take each its own material's colour (the object's for none), however many
// materials the faces mix and in whatever order they come, filled whole or by changes.
TEST(RemplissagePieces, EachFaceTakesItsMaterialsColourWhateverTheMixOfMaterials)
{
    NCKitDexel kit;
    GetMWFuncsLib().SetKit(&kit);
    // Eleven materials, more than a fill keeps the colours of at once.
    std::vector<LtMaterial> materiaux;
    std::vector<uint32_t> couleurs;
    for (int k = 0; k < 11; ++k) {
        const float r = float(k) / 16.0f, v = 1.0f - float(k) / 12.0f, b = float(k % 3) / 2.0f;
        materiaux.push_back(Materiau(kit, r, v, b));
        couleurs.push_back(uint32_t(std::lround(r * 255)) | (uint32_t(std::lround(v * 255)) << 8) |
                           (uint32_t(std::lround(b * 255)) << 16));
    }
    NCObjetLw objet;
    objet.SetCouleur(NCCouleur(0, 128, 255));
    const uint32_t propre = objet.GetCouleur(0).GetCouleurBase().GetPacked();
    // Face f of a strip of 60 takes material (f * pas) % 12, the twelfth standing for none.
    const auto bande = [&](int pas) {
        MaillageEssai e;
        for (int f = 0; f < 60; ++f) {
            const float coins[9] = {float(f), 0, 0, float(f) + 1, 0, 0, float(f), 1, 0};
            e.sommets.insert(e.sommets.end(), coins, coins + 9);
            for (int c = 0; c < 3; ++c) e.indices.push_back(3 * f + c);
            e.plans.insert(e.plans.end(), {0.0f, 0.0f, 1.0f, 0.0f});
            e.comptes.push_back(3);
            const int m = (f * pas) % 12;
            e.materiaux.push_back(m < 11 ? materiaux[size_t(m)] : nullptr);
            e.coupes.push_back(uint32_t(f));
        }
        return e;
    };
    const auto verifie = [&](const NCCollisionFixe& piece, int pas, const char* quoi) {
        ASSERT_EQ(piece.m_nNbFaces, 60) << quoi;
        for (int f = 0; f < 60; ++f) {
            const int m = (f * pas) % 12;
            EXPECT_EQ(piece.m_pCouleursFacettes[f], m < 11 ? couleurs[size_t(m)] : propre) << quoi << ", face " << f;
        }
    };
    NCCollisionFixe* piece = objet.NouvellePiece();
    ASSERT_TRUE(objet.RemplitPiece(piece, bande(1).Vue()));
    verifie(*piece, 1, "whole");
    // Every other face changes material, the others kept.
    const MaillageEssai suivant = bande(5);
    std::vector<int> changees, sommets;
    for (int f = 0; f < 60; ++f)
        if ((f * 5) % 12 != f % 12) {
            changees.push_back(f);
            for (int c = 0; c < 3; ++c) sommets.push_back(3 * f + c);
        }
    LtMaillage m = suivant.Vue();
    m.changes = true;
    m.nbFacesAvant = 60;
    m.nbSommetsAvant = 180;
    m.nbFacesChangees = int(changees.size());
    m.facesChangees = changees.data();
    m.nbSommetsChanges = int(sommets.size());
    m.sommetsChanges = sommets.data();
    ASSERT_TRUE(objet.RemplitPiece(piece, m));
    verifie(*piece, 5, "changes");
    GetMWFuncsLib().SetKit(nullptr);
}

// A piece filled with a mesh, then with meshes that list the faces and points that changed,
// larger or smaller, within the arrays it has or past them, and give the planes and materials
// of those faces alone, holds what the general copy of the new mesh, planes and all, gives a
// new piece; changes the piece cannot take (another mesh before them, out of order, a new face
// left out) are refused, the piece left as it was.
TEST(RemplissagePieces, APieceRewritesOnlyTheFacesAndPointsThatChanged)
{
    NCKitDexel kit;
    GetMWFuncsLib().SetKit(&kit);
    const LtMaterial rouge = Materiau(kit, 1.0f, 0.0f, 0.0f), vert = Materiau(kit, 0.0f, 1.0f, 0.0f);
    // Face k of version g of a mesh of nombre faces: three corners of its own, a plane (its
    // normal need not be a unit one here), a material and a cut of its own.
    auto maillage = [&](int nombre, const std::vector<int>& versions) {
        MaillageEssai e;
        for (int k = 0; k < nombre; ++k) {
            const int g = versions[size_t(k)];
            const float z = 0.1f * float(k) + float(g);
            const float coins[9] = {float(k), 0, z, float(k) + 1, 0, z, float(k), 1, z + 0.5f};
            for (int c = 0; c < 3; ++c) e.indices.push_back(3 * k + c);
            e.sommets.insert(e.sommets.end(), coins, coins + 9);
            const float plan[4] = {0.01f * float(k), 0.8f - 0.1f * float(g), 0.6f, -float(k)};
            e.plans.insert(e.plans.end(), plan, plan + 4);
            e.comptes.push_back(3);
            e.materiaux.push_back((k + g) % 3 ? rouge : nullptr);
            e.coupes.push_back(uint32_t(100 * g + k));
        }
        return e;
    };
    std::vector<int> nombreuses{2};
    for (int k = 16; k < 60; ++k) nombreuses.push_back(k);
    struct Cas {
        const char* nom;
        int avant, apres;
        std::vector<int> changees; // the faces of version 1
        bool refuse;
        int tenues; // the faces the piece holds
    };
    const Cas cas[] = {
        {"a few faces", 16, 16, {0, 5, 6, 15}, false, 16},
        {"larger, within the arrays", 16, 18, {3, 16, 17}, false, 16},
        {"larger, past the arrays", 16, 60, nombreuses, false, 16},
        {"smaller", 16, 9, {8}, false, 16},
        {"no face", 16, 16, {}, false, 16},
        {"a new face left out", 16, 18, {3, 16}, true, 16},
        {"out of order", 16, 16, {6, 5}, true, 16},
        {"another mesh before", 16, 16, {5}, true, 15},
    };
    const float inconnu[4] = {NAN, NAN, NAN, NAN};
    NCObjetLw objet;
    objet.SetCouleur(NCCouleur(0, 128, 255));
    for (const Cas& c : cas) {
        NCCollisionFixe* piece = objet.NouvellePiece();
        ASSERT_TRUE(objet.RemplitPiece(piece, maillage(c.tenues, std::vector<int>(size_t(c.tenues), 0)).Vue()));
        std::vector<int> versions(size_t(c.apres), 0);
        for (const int f : c.changees) versions[size_t(f)] = 1;
        const MaillageEssai entier = maillage(c.apres, versions);
        // The changes: the planes and materials of the other faces unknown or wrong.
        MaillageEssai suivant = entier;
        for (int f = 0; f < c.apres; ++f)
            if (!versions[size_t(f)]) {
                std::copy(inconnu, inconnu + 4, suivant.plans.begin() + 4 * f);
                suivant.materiaux[size_t(f)] = vert;
            }
        std::vector<int> sommets;
        for (const int f : c.changees)
            for (int s = 3 * f; s < 3 * f + 3; ++s) sommets.push_back(s);
        LtMaillage m = suivant.Vue();
        m.changes = true;
        m.nbFacesAvant = c.avant;
        m.nbSommetsAvant = 3 * c.avant;
        m.nbFacesChangees = int(c.changees.size());
        m.facesChangees = c.changees.data();
        m.nbSommetsChanges = int(sommets.size());
        m.sommetsChanges = sommets.data();
        const PieceVue avant = Vue(*piece);
        EXPECT_EQ(objet.RemplitPiece(piece, m), !c.refuse) << c.nom;
        if (c.refuse) {
            EXPECT_TRUE(Vue(*piece) == avant) << c.nom;
            continue;
        }
        NCCollisionFixe copie;
        objet.CopieMaillage(&copie, entier.Vue());
        copie.CalculerBoite();
        EXPECT_TRUE(Vue(*piece) == Vue(copie)) << c.nom;
        EXPECT_EQ(piece->m_nNbFaces, c.apres) << c.nom;
    }
    GetMWFuncsLib().SetKit(nullptr);
}

// The box the stock's object keeps from one refresh to the next is the one its pieces give:
// it stays through cuts inside it, and shrinks when a pass takes off the stock's top.
TEST(RemplissagePieces, TheBoxOfThePiecesFollowsTheCutsAsOneTakenFromEveryPiece)
{
    NCKitDexel kit;
    GetMWFuncsLib().SetKit(&kit);
    kit.LiControlSet(LI_CONTROL_VI_CELLULE, LtDonnee::Reel(0.2));
    LtPrimitive brut = kit.LiPrimitiveCreateBoxSolid(LtBornes{{0, 12, 0, 8, 0, 6}}, LI_SOLIDE_BRUT);
    kit.LiMachiningSessionCreate(kit.LiPrimitiveReferenceCreate(brut), 1);
    kit.LiCallBackSet(LI_CALL_VI_POLY_LIST_CREATE, reinterpret_cast<LtRappel>(&Cree));
    kit.LiCallBackSet(LI_CALL_VI_POLY_LIST_UPDATE, reinterpret_cast<LtRappel>(&Met));
    kit.LiCallBackSet(LI_CALL_VI_POLY_LIST_DESTROY, reinterpret_cast<LtRappel>(&Detruit));
    LtPrimitive outil = kit.LiPrimitiveCreateFlatEndTool(30, 2.0);
    kit.LiViSolidPairSetInteractType(outil, brut, LI_INTERACTION_COUPE);
    kit.LiViToolSelect(outil, 1);
    NCObjetLw suivi;
    Cible = &suivi;
    ASSERT_EQ(kit.LiViUpdatePolygons(brut, 1), LI_OK);
    auto boites = BoitesApresRafraichissement(suivi);
    EXPECT_EQ(boites.first, boites.second);
    EXPECT_FLOAT_EQ(boites.first[5], 6.0f);
    // A pocket inside, then passes across the whole top 1 mm down, then one more inside.
    const LtPoint passes[][2] = {{{4, 4, 8}, {8, 4, 3}},   {{-3, 0, 5}, {15, 0, 5}}, {{15, 2, 5}, {-3, 2, 5}},
                                 {{-3, 4, 5}, {15, 4, 5}}, {{15, 6, 5}, {-3, 6, 5}}, {{-3, 8, 5}, {15, 8, 5}},
                                 {{6, 3, 5}, {6, 5, 2}}};
    for (size_t m = 0; m < std::size(passes); ++m) {
        kit.LiViToolSetPosition(outil, passes[m][0]);
        kit.LiViToolDoLinearCut(outil, passes[m][1]);
        ASSERT_EQ(kit.LiViUpdatePolygons(brut, 1), LI_OK);
        boites = BoitesApresRafraichissement(suivi);
        EXPECT_EQ(boites.first, boites.second) << "after pass " << m;
        EXPECT_FLOAT_EQ(boites.first[0], 0.0f) << "after pass " << m;
        EXPECT_FLOAT_EQ(boites.first[3], 12.0f) << "after pass " << m;
    }
    EXPECT_LT(boites.first[5], 5.5f);
    Cible = nullptr;
    GetMWFuncsLib().SetKit(nullptr);
}
