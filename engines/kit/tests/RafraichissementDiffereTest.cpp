#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <thread>
#include <tuple>
#include <vector>

#include "core/containers/NCListeS.h"
#include "core/containers/NCListeTabFixe.h"
#include "engines/kit/MWFuncsLib.h"
#include "engines/kit/NCObjetLw.h"
#include "engines/kit/dexel/NCKitDexel.h"
#include "engines/kit/tests/PiecesVuesEssai.h"
#include "geometry/mesh/NCCollisionFixe.h"
#include "geometry/polyhedra/CalculParallele.h"

namespace {

using essai::Materiau;

// The pieces that hold faces, and the object's box.
struct ObjetVu {
    std::vector<essai::PieceVue> pieces;
    std::array<float, 6> boite;
    bool operator==(const ObjetVu&) const = default;
};

ObjetVu Vue(NCObjetLw& objet)
{
    ObjetVu vu{essai::Vues(objet), {}};
    const NCBoite3D b = objet.GetBoite(false);
    vu.boite = {b.m_Min.x, b.m_Min.y, b.m_Min.z, b.m_Max.x, b.m_Max.y, b.m_Max.z};
    return vu;
}

// One move: the tool, where it starts and where it cuts to.
struct Mouvement {
    int outil;
    LtPoint debut, fin;
};

// Steps, plunges and ramps near the mesh blocks' edges (-0.5 + 6.4 k mm, give or take 0.4).
std::vector<Mouvement> Mouvements(int nombre)
{
    std::mt19937 aleas(57);
    auto tire = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(aleas); };
    auto bord = [&](int k0, int k1) {
        return -0.5 + 6.4 * std::uniform_int_distribution<int>(k0, k1)(aleas) + tire(-0.4, 0.4);
    };
    std::vector<Mouvement> m;
    for (int i = 0; i < nombre; ++i) {
        const LtPoint q{bord(1, 4), bord(1, 3), bord(1, 2)};
        const LtPoint p = i % 3 == 0   ? LtPoint{bord(1, 4), bord(1, 3), q.z}
                          : i % 3 == 1 ? LtPoint{q.x, q.y, 20}
                                       : LtPoint{q.x - tire(0.2, 1.0), q.y, q.z};
        m.push_back({(i / 6) % 2, p, q});
    }
    return m;
}

// A kit with a box stock at 0.2 mm cells shown by its own object through the kit layer's
// callbacks, and two tools that cut it.
struct Poste {
    NCKitDexel kit;
    LtPrimitive brut = nullptr;
    LtPrimitive outils[2] = {};
    NCObjetLw objet;
    NCListeS<NCObjetLw*> objets;

    explicit Poste(double megaoctets)
    {
        kit.LiControlSet(LI_CONTROL_VI_MEMOIRE, LtDonnee::Reel(megaoctets));
        kit.LiControlSet(LI_CONTROL_VI_CELLULE, LtDonnee::Reel(0.2));
        brut = kit.LiPrimitiveCreateBoxSolid(LtBornes{{0, 30, 0, 24, 0, 16}}, LI_SOLIDE_BRUT);
        kit.LiPrimitiveSetMaterial(brut, Materiau(kit, 0.2f, 0.4f, 0.6f));
        kit.LiMachiningSessionCreate(kit.LiPrimitiveReferenceCreate(brut), 1);
        outils[0] = kit.LiPrimitiveCreateBallEndTool(30, 2.5);
        outils[1] = kit.LiPrimitiveCreateFlatEndTool(30, 2.0);
        for (LtPrimitive o : outils) {
            kit.LiPrimitiveSetCutMaterial(o, Materiau(kit, 0.9f, 0.1f, 0.1f));
            kit.LiViSolidPairSetInteractType(o, brut, LI_INTERACTION_COUPE);
        }
        objet.SetCorps(brut);
        *objets.AjouteElement() = &objet;
        Active();
        GetMWFuncsLib().InstalleCallBacksKit();
    }
    ~Poste()
    {
        GetMWFuncsLib().AttendsRafraichissement();
        GetMWFuncsLib().SetListeObjetsLw(nullptr);
        GetMWFuncsLib().SetKit(nullptr);
    }
    // The kit layer works with this kit and this object.
    void Active()
    {
        GetMWFuncsLib().SetKit(&kit);
        GetMWFuncsLib().SetListeObjetsLw(&objets);
    }
    void Coupe(const Mouvement& m, uint32_t numero)
    {
        kit.LiCutNumberSet(numero);
        kit.LiViToolSelect(outils[m.outil], 1);
        kit.LiViToolSetPosition(outils[m.outil], m.debut);
        kit.LiViToolDoLinearCut(outils[m.outil], m.fin);
    }
    NCPrimitiveDexel* Brut() { return kit.Primitive(brut); }
};

} // namespace

// The display of a move meshes and sends the stock's changed blocks on the kit's refresh thread
// while the next move is cut: once waited for, the object's pieces and box are exactly those a
// kit that displays each move before the next one shows after the same move (faces, normals,
// colours, cut numbers, points). A reader on another thread that waits for the refresh reads
// the same, while the cut goes on. So too when a pick meshes the stock between two displays or
// a clash test cuts and is undone (the copy of the grids is then made whole again), and when
// the budget leaves no room for the copy (the refresh then runs before the next cut).
TEST(RafraichissementDiffere, TheStockShownBesideTheNextCutIsTheStockAsTheMoveLeftIt)
{
    const std::vector<Mouvement> mouvements = Mouvements(31);
    for (const double megaoctets : {2048.0, 40.0}) {
        SCOPED_TRACE(megaoctets);
        Poste differe(megaoctets), reference(megaoctets);
        for (Poste* p : {&differe, &reference}) {
            p->Active();
            p->Coupe(mouvements[0], 1);
            GetMWFuncsLib().RafraichitBruts();
        }
        size_t copies = 0;
        for (size_t m = 1; m + 1 < mouvements.size(); ++m) {
            reference.Active();
            reference.Coupe(mouvements[m], uint32_t(m + 1));
            GetMWFuncsLib().RafraichitBruts();
            const ObjetVu attendu = Vue(reference.objet);

            differe.Active();
            differe.Coupe(mouvements[m], uint32_t(m + 1));
            GetMWFuncsLib().RafraichitBruts(true);
            ObjetVu lu;
            std::thread lecteur([&] {
                GetMWFuncsLib().AttendsRafraichissement();
                lu = Vue(differe.objet);
            });
            differe.Coupe(mouvements[m + 1], uint32_t(m + 2));
            lecteur.join();
            GetMWFuncsLib().AttendsRafraichissement();
            EXPECT_TRUE(lu == attendu) << "the reader, after move " << m;
            EXPECT_TRUE(Vue(differe.objet) == attendu) << "after move " << m;
            if (differe.Brut()->ombre) ++copies;
            // The next move is already cut: the reference catches up before the next display.
            reference.Active();
            reference.Coupe(mouvements[m + 1], uint32_t(m + 2));
            ++m;
            if (m % 6 == 2) differe.Brut()->MetAJourMaillages();
            if (m % 6 == 4) {
                for (Poste* p : {&differe, &reference}) {
                    p->Active();
                    p->kit.LiControlSet(LI_CONTROL_ESSAI_CHOC, LtDonnee::Reel(1));
                    p->Coupe(Mouvement{0, LtPoint{5, 5, 20}, LtPoint{25, 18, 8}}, 999);
                    p->kit.LiControlSet(LI_CONTROL_ESSAI_CHOC, LtDonnee::Reel(0));
                }
            }
        }
        // Where the machine has more than one thread and the budget room for the copy, the
        // refreshes ran beside the cuts.
        if (megaoctets < 100.0 || NCPolyTool::NombreFilsCalcul() < 2) {
            EXPECT_EQ(copies, 0u);
        } else {
            EXPECT_GE(copies, 10u);
        }
        double a = 0, b = 0;
        differe.kit.LiViSolidGetRemovedVolume(differe.brut, a);
        reference.kit.LiViSolidGetRemovedVolume(reference.brut, b);
        EXPECT_GT(a, 50.0);
        EXPECT_EQ(a, b);
    }
}
