// The Z-buffer engine cuts with the tool's own profile: a cone leaves a conical hole, a
// cutter whose shank is narrower than its head cuts under its neck; and the holder pass: a
// holder that reaches the stock is a holder alert, a holder clear of it none.
#include "engines/simulation/tests/SimulationEssai.h"

#include <functional>

#include "engines/simulation/NCIterateurSimuZb.h"
#include "plan/current/NCGammeSelection.h"
#include "plan/elements/NCGammeElement.h"
#include "tools/kinds/NCOutilConique.h"
#include "tools/kinds/NCOutilCylindrique.h"
#include "tools/kinds/NCOutilStandard.h"
#include "tools/library/NCOutilLib.h"
#include "tools/library/NCOutilLibElement.h"

namespace {

class OutilsZb : public SimulationEssai {
protected:
    // The plan run to its end with the Z-buffer engine, its first tool's assembly changed
    // first.
    NCIterateurSimuZb& Simule(std::function<void(NCOutilLibElement&)> change)
    {
        m_change = std::move(change);
        return *SimuleAvec<NCIterateurSimuZb>("essai.ovn", NCGammeSimulation::SIMULATION_ZBUFFER);
    }
    void Configure(NCGammeSelection& g) override
    {
        NCGammeElement* e = g.GetElement(0, NCGammeElement::TYPE_OUTIL_LIB);
        ASSERT_NE(e, nullptr);
        ASSERT_FALSE(e->GetOutilLib()->GetElements().empty());
        m_change(*e->GetOutilLib()->GetElements()[0]);
        g.GetAlerteParam()->SetAttachement(m_bAttachement);
    }
    // The height of the machined surface over a point of the sample block, which runs from
    // (-10, -10, -20) to (50, 30, 0).
    static float Hauteur(NCIterateurSimuZb& zb, float x, float y)
    {
        NCAttribut* objet = nullptr;
        NCVecteur3D point, normale;
        int tag = 0;
        if (!zb.ChoisitPointNormale(NCVecteur3D(x, y, 100.0f), objet, point, normale, tag)) return 1000.0f;
        return point.z;
    }
    // A plunge at (10, 10) down to z, then out.
    void Plongee(const char* z)
    {
        PlanUnProgramme("plongee.iso", std::string("N10 G21 G90 G17\nN20 T1 M6\nN30 S3000 M3\nN40 G0 X10 Y10 Z5\n"
                                                   "N50 G1 Z") +
                                           z + " F200\nN60 G0 Z50\nN70 M30\n");
    }

    std::function<void(NCOutilLibElement&)> m_change;
    bool m_bAttachement = false;
};

} // namespace

TEST_F(OutilsZb, AConeCutsAConicalHole)
{
    // A 10 mm cutter of full angle 90 degrees plunged 2 mm: the hole's wall rises 1 mm a mm.
    Plongee("-2");
    NCIterateurSimuZb& zb = Simule([](NCOutilLibElement& e) {
        auto* cone = new NCOutilConique;
        cone->SetParametres(10.0f, 0.0f, float(M_PI / 2.0), 25.0f, 60.0f);
        e.SetOutil(cone);
    });
    const struct {
        float x, z;
    } cas[] = {{10.0f, -2.0f}, {11.0f, -1.0f}, {11.5f, -0.5f}, {13.0f, 0.0f}};
    for (const auto& c : cas) EXPECT_NEAR(Hauteur(zb, c.x, 10.0f), c.z, 0.15f) << "at x " << c.x;
    // The standard cutter of the same radius would have left a flat floor 10 mm wide.
    const double cone = M_PI * 2.0 * 2.0 * 2.0 / 3.0;
    EXPECT_NEAR(zb.GetVolumeEnleve(), cone, 0.15 * cone);
}

TEST_F(OutilsZb, AHolderThatReachesTheStockIsAHolderAlertAndOneClearOfItNone)
{
    // A 10 mm cutter 10 mm long under a holder of radius 8: plunged 12 mm, the holder's foot
    // goes 2 mm into the block.
    auto court = [](NCOutilLibElement& e) {
        auto* fraise = new NCOutilStandard;
        fraise->SetParametres(10.0f, 0.0f, 10.0f, 10.0f);
        auto* porte = new NCOutilCylindrique;
        porte->SetParametres(12.0f, 8.0f, 20.0f, 20.0f, false);
        porte->SetRole(NCOutil::ROLE_Attachement);
        e.SetOutilEtAttachement(fraise, porte);
    };
    m_bAttachement = true;
    for (const auto& [z, alertes] : {std::pair{"-12", 1}, std::pair{"-8", 0}}) {
        Plongee(z);
        NCIterateurSimuZb& zb = Simule(court);
        std::vector<int> types;
        for (UINT i = 0; i < zb.GetAlertes().GetNombre(); ++i) types.push_back(zb.GetAlertes().Element(i)->m_nType);
        EXPECT_EQ(types, std::vector<int>(size_t(alertes), 5)) << "plunged to " << z;
        if (alertes) {
            EXPECT_NEAR(Hauteur(zb, 16.0f, 10.0f), -2.0f, 0.15f) << "the holder's foot removed the block";
        }
        EXPECT_TRUE(ArreteSimulation(m_gamme.get(), DELAI));
        m_gamme.reset();
    }
}
