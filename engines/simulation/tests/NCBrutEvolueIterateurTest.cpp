// The turning stock's replay on the lathe sample: the bar turned to the shoulders the two
// inserts' nose centres leave, a rapid move that cuts written to the alert file, and a replay
// that meets a channel it has no entry for stopping with a line there.
#include "engines/simulation/tests/SimulationEssai.h"

#include "engines/simulation/NCBrutEvolueIterateur.h"
#include "plan/elements/NCGammeBrut.h"
#include "scene/turning/NCBrutEvolueHistorique.h"

namespace {

class BrutTournage : public SimulationEssai {
protected:
    NCBrutEvolueHistorique& Historique(NCGammeSelection& g)
    {
        auto* brut = dynamic_cast<NCGammeBrut*>(g.GetElement(0, NCGammeElement::TYPE_BRUT));
        EXPECT_NE(brut, nullptr);
        brut->CreeEtatTournage();
        return *brut->GetEtatTournage();
    }
};

TEST_F(BrutTournage, TheLathePlanTurnsTheBarToTheShouldersOfItsNoseCentres)
{
    NCGammeSelection& g = Recalcule("tour2.ovn");
    NCBrutEvolueHistorique& h = Historique(g);
    NCBrutEvolueIterateur iterateur(&g, &h);
    iterateur.DebutRecords(g.GetListeRecordsCourante());
    ASSERT_TRUE(iterateur.Initialise());
    EXPECT_EQ(iterateur.GetNombreCanaux(), 1u);
    iterateur.RejoueTout();
    EXPECT_TRUE(h.IsActif());
    ASSERT_GT(h.GetNombreEtats(), 2u);
    const NCListeBrutEvolueRecord& initial = *h.GetEtat(0);
    const NCListeBrutEvolueRecord& final = *h.GetEtat(h.GetNombreEtats() - 1);
    EXPECT_NEAR(NCBrutEvolueHistorique::VolumeRevolution(initial), 3.14159265 * 26.0 * 26.0 * 60.0, 20.0);
    ASSERT_EQ(final.m_sections.GetNombre(), 1u);
    const NCBrutEvolue& S = final.m_sections.GetPremier()->valeur;
    // (axial position, radius): the nose radius is 3 mm. Tool 1 ran its centre at radius 24
    // down to -40 and at 20 down to -20; tool 3 at 18 from -2 to -20.
    struct Point {
        float z, r;
        bool matiere;
    };
    const Point points[] = {{-50.0f, 25.5f, true}, {-30.0f, 20.5f, true},  {-30.0f, 21.5f, false},
                            {-10.0f, 14.5f, true}, {-10.0f, 15.5f, false}, {-55.0f, 26.5f, false}};
    for (const Point& p : points)
        EXPECT_EQ(S.Contient(NCVecteur2D(p.z, p.r), 0.01f) != 0, p.matiere) << p.z << ", " << p.r;
    // Shapes are kept by record: the first pass is there before tool 3 came.
    const NCListeBrutEvolueRecord* premier = h.GetRecord(28);
    ASSERT_NE(premier, nullptr);
    EXPECT_NE(premier->m_sections.GetPremier()->valeur.Contient(NCVecteur2D(-10.0f, 16.5f), 0.01f), 0);
    // Tool 3's approach in rapid cuts the face the first tool left at radius 17.
    EXPECT_NE(Lit("Travail/alerte.out").find("] " + std::string(GetMessage(3, 16, 8, 0).c_str())), std::string::npos)
        << Lit("Travail/alerte.out");
}

TEST_F(BrutTournage, AReplayWithoutAChannelEntryStopsWithALineInTheAlertFile)
{
    NCGammeSelection& g = Recalcule("tour2.ovn");
    NCBrutEvolueHistorique autre(nullptr); // no stock of the plan: no channel entries
    NCBrutEvolueIterateur iterateur(&g, &autre);
    iterateur.DebutRecords(g.GetListeRecordsCourante());
    EXPECT_FALSE(iterateur.Initialise());
    EXPECT_EQ(iterateur.GetNombreCanaux(), 0u);
    iterateur.RejoueTout();
    EXPECT_FALSE(autre.IsActif());
    const std::string alertes = Lit("Travail/alerte.out");
    EXPECT_NE(alertes.find(GetMessage(3, 16, 14, 0).c_str()), std::string::npos) << alertes;
    EXPECT_NE(alertes.find("machine 0, channel 0"), std::string::npos) << alertes;
}

} // namespace
