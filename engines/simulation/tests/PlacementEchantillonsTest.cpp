// The sample mill's plans as the scene shows them before a run: the stock and its vice stand
// on the machine's bodies, and no machine body passes through them.
#include "engines/simulation/tests/SimulationEssai.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/geometry/NCBoite3D.h"
#include "core/containers/NCListeD.h"
#include "machine/state/NCAttribut.h"
#include "machine/state/NCEtat.h"
#include "plan/current/NCGammeSelection.h"
#include "scene/objects/NCObjetGraphique.h"

namespace {

struct BoitePlacee {
    int type = 0;
    NCBoite3D boite;
};

// The world box of every attribute of the state that shows objects, with its kind.
std::vector<BoitePlacee> Boites(NCEtat& etat)
{
    std::vector<BoitePlacee> boites;
    NCTab<NCAttribut*>& t = etat.GetAttributs();
    for (UINT i = 0; i < t.GetNombre(); ++i) {
        NCAttribut* a = t.GetElements()[i];
        NCListeD<NCObjetGraphique*>* objets = a->GetListeObjets();
        if (!objets) continue;
        BoitePlacee b{a->GetType(), NCBoite3D()};
        bool trouve = false;
        for (NCNoeudListeD<NCObjetGraphique*>* n = objets->GetPremier(); n; n = n->Suivant()) {
            NCVecteur3D min, max;
            if (!n->valeur || !n->valeur->GetExtremites(min, max, false)) continue;
            NCBoite3D locale;
            locale.m_Min = min;
            locale.m_Max = max;
            const NCBoite3D placee = locale.Transforme(a->GetRepereGlobal());
            b.boite.Ajoute(placee.m_Min);
            b.boite.Ajoute(placee.m_Max);
            trouve = true;
        }
        delete objets;
        if (trouve) boites.push_back(b);
    }
    return boites;
}

// How deep two boxes go into each other (0 when they only touch or stay apart).
float Penetration(const NCBoite3D& a, const NCBoite3D& b)
{
    const auto recouvre = [](float amin, float amax, float bmin, float bmax) {
        return std::min(amax, bmax) - std::max(amin, bmin);
    };
    const float p = std::min({recouvre(a.m_Min.x, a.m_Max.x, b.m_Min.x, b.m_Max.x),
                              recouvre(a.m_Min.y, a.m_Max.y, b.m_Min.y, b.m_Max.y),
                              recouvre(a.m_Min.z, a.m_Max.z, b.m_Min.z, b.m_Max.z)});
    return std::max(p, 0.0f);
}

class PlacementEchantillons : public SimulationEssai, public testing::WithParamInterface<const char*> {};

TEST_P(PlacementEchantillons, StockAndViceStandOnTheMachineAndNoBodyPassesThroughThem)
{
    NCGammeSelection& g = Recalcule(GetParam());
    g.MetAJourEtatGamme();
    NCEtat* etat = g.GetEtat(0);
    ASSERT_NE(etat, nullptr);
    etat->PlaceObjets();
    const std::vector<BoitePlacee> boites = Boites(*etat);
    std::vector<NCBoite3D> machine, poses;
    for (const BoitePlacee& b : boites) (b.type == NCAttribut::ENTITE ? machine : poses).push_back(b.boite);
    ASSERT_GE(machine.size(), 3u);
    ASSERT_GE(poses.size(), 2u) << "a stock and its vice";
    float bas = 1e9f;
    for (const NCBoite3D& p : poses) {
        bas = std::min(bas, p.m_Min.z);
        for (const NCBoite3D& m : machine)
            EXPECT_LT(Penetration(p, m), 0.01f)
                << "a machine body through the box from z " << p.m_Min.z << " to " << p.m_Max.z << " (body from "
                << m.m_Min.z << " to " << m.m_Max.z << ")";
    }
    // The lowest of them rests on a machine body's top.
    bool pose = false;
    for (const NCBoite3D& m : machine) pose = pose || std::abs(m.m_Max.z - bas) < 0.01f;
    EXPECT_TRUE(pose) << "nothing of the machine under z " << bas;
}

INSTANTIATE_TEST_SUITE_P(Fraiseuse3, PlacementEchantillons, testing::Values("fraiseuse3.ovn", "fraiseuse3_piece.ovn"),
                         [](const testing::TestParamInfo<const char*>& i) {
                             std::string n = i.param;
                             return n.substr(0, n.find('.'));
                         });

} // namespace
