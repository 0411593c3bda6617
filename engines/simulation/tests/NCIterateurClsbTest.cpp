// The stick-out records and their search, and the clash-checking solid engine finding the
// shortest stick-out a slot leaves its holder.
#include "engines/simulation/tests/SimulationEssai.h"

#include <cmath>

#include "engines/kit/MWFuncsLib.h"
#include "engines/simulation/NCIterateurClsbLw.h"
#include "engines/simulation/NCIterateurClsbRc.h"
#include "engines/simulation/NCLiiRemovedAndRuptureVolume.h"

TEST(NCLiClsbTool, RecordsStepByATenthOfTheMarginAndAreFoundByTheirAssembly)
{
    for (const auto& [marge, pas] : {std::pair{50.0f, 5.0f}, {0.0f, 1.0f}, {-3.0f, 1.0f}}) {
        NCLiClsbTool liste(marge);
        EXPECT_FLOAT_EQ(liste.Ajoute(NCOutilIndice(2, 1, 0), true)->pas, pas) << marge;
    }
    NCLiClsbTool liste(50.0f);
    liste.Ajoute(NCOutilIndice(0, 1, 0), true);
    liste.Ajoute(NCOutilIndice(3, 0, 1), true);
    liste.Ajoute(NCOutilIndice(3, 1, 1), false);
    int index = -1;
    ASSERT_EQ(liste.Cherche(NCOutilIndice(3, 1, 1), index), liste.Element(2));
    EXPECT_EQ(index, 2) << "the record whose reference is unset is passed over";
    EXPECT_EQ(liste.Cherche(NCOutilIndice(3, 1, 0), index), nullptr);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(liste.Cherche(NCOutilIndice(0, 0, 0), index), nullptr) << "an unset key finds nothing";
}

TEST(NCLiClsbTool, TheLongestLengthsAreKeptByTheirSum)
{
    NCClsbTool r;
    r.GardeMax(NCLongueursOutil{20.0f, 30.0f, 1.0f});
    r.GardeMax(NCLongueursOutil{30.0f, 20.0f, 2.0f});
    EXPECT_FLOAT_EQ(r.maximum.x, 20.0f) << "equal sums leave the stored lengths";
    r.GardeMax(NCLongueursOutil{30.0f, 21.0f, 2.0f});
    EXPECT_FLOAT_EQ(r.maximum.x, 30.0f);
    EXPECT_TRUE(r.maximumDefini);
}

TEST(NCLiClsbTool, TheSearchLengthensByStepsUntilTheClashEndsOrTheLongestIsPassed)
{
    NCClsbTool r;
    r.pas = 5.0f;
    r.plusLongue = 100.0f;
    const NCLongueursOutil depart{20.0f, 60.0f, 0.0f};
    struct Cas {
        int clashs; // the tries that still clash
        std::vector<float> essais;
        float fin;
    } cas[] = {{1000, {85, 90, 95, 100, 105}, 105}, {0, {85}, 85}, {2, {85, 90, 95}, 95}};
    for (const Cas& c : cas) {
        std::vector<float> essais;
        const NCLongueursOutil e = r.Recherche(depart, 2, [&](const NCLongueursOutil& l) {
            essais.push_back(l.GetLongueur());
            return int(essais.size()) <= c.clashs ? 2 : 0;
        });
        EXPECT_EQ(essais, c.essais) << c.clashs;
        EXPECT_FLOAT_EQ(e.GetLongueur(), c.fin) << c.clashs;
    }
    EXPECT_FLOAT_EQ(r.Recherche(depart, 0, [](const NCLongueursOutil&) { return 2; }).GetLongueur(), 80.0f)
        << "a cut that does not clash is not searched";
}

namespace {

class SimulationClsb : public SimulationEssai {
protected:
    void Configure(NCGammeSelection& g) override
    {
        NCAlerteParam* a = g.GetAlerteParam();
        a->SetAttachement(true);
        a->SetCalculeLongueurMin(true);
    }
    // A 2 mm deep slot of the sample library's first cutter, held in a cylindrical holder
    // 40 mm across.
    void PlanRainure()
    {
        PlanUnProgramme("rainure.iso", "N10 G21 G90 G17\nN20 T1 M6\nN30 S3000 M3\nN40 G0 X10 Y10 Z5\n"
                                       "N50 G1 Z-2 F200\nN60 G1 X30 F600\nN70 G0 Z50\nN80 M30\n");
        std::string lib = Lit("Outils/fraisage.lib");
        const size_t outil = lib.find("[element outil FRAISE_STANDARD]");
        const size_t suivant = lib.find("[element general]", outil);
        lib.insert(suivant, "[element attachement ATTACHEMENT_CYLINDRIQUE]\n\nrayon1 = 20.000000\nrayon2 = "
                            "20.000000\nlong1 = 30.000000\nlong2 = 30.000000\n\n\n");
        Ecrit("Outils/fraisage.lib", lib);
    }
};

} // namespace

TEST_F(SimulationClsb, TheShortestStickOutOfASlotIsItsDepth)
{
    PlanRainure();
    NCIterateurClsbLw* m = SimuleAvec<NCIterateurClsbLw>("essai.ovn", NCGammeSimulation::SIMULATION_KIT);
    ASSERT_NE(m, nullptr);
    ASSERT_GE(m->GetOutilsClsb().GetNombre(), 1u);
    EXPECT_FLOAT_EQ(m->GetOutilsClsb().Element(0)->pas, 0.5f) << "the guard distance is the margin";
    NCLiClsbIncidence& incidences = m->GetIncidences();
    ASSERT_GE(incidences.GetNombre(), 1u);
    // From 5 mm below the tip up in steps of 0.5, the holder leaves the stock's top when it
    // stands 2 mm above the tip, in the slot (program lines from 0: the plunge or the feed).
    const NCClsbIncidence* plusLongue = incidences.Element(0);
    for (UINT i = 0; i < incidences.GetNombre(); ++i)
        if (incidences.Element(i)->longueur > plusLongue->longueur) plusLongue = incidences.Element(i);
    EXPECT_GE(plusLongue->longueur, 2.0f);
    EXPECT_LE(plusLongue->longueur, 2.5f);
    EXPECT_TRUE(plusLongue->ligne == 4 || plusLongue->ligne == 5) << plusLongue->ligne;
    EXPECT_FLOAT_EQ(m->GetOutilsClsb().Element(0)->maximum.GetLongueur(), plusLongue->longueur);
    // The slot is cut as without the holder.
    const double exact = 2.0 * (10.0 * 20.0 + M_PI * 25.0);
    EXPECT_NEAR(GetMWFuncsLib().GetVolumeEnleve(0), exact, 0.01 * exact);
}

TEST_F(SimulationClsb, TheRapidCutSearchFindsTheSameLengthAndGivesTheToolItsOwnBack)
{
    PlanRainure();
    NCIterateurClsbRc* m = SimuleAvec<NCIterateurClsbRc>("essai.ovn", NCGammeSimulation::SIMULATION_COUPE_RAPIDE);
    ASSERT_NE(m, nullptr);
    ASSERT_GE(m->GetIncidences().GetNombre(), 1u);
    float plusLongue = 0.0f;
    for (UINT i = 0; i < m->GetIncidences().GetNombre(); ++i)
        plusLongue = std::max(plusLongue, m->GetIncidences().Element(i)->longueur);
    EXPECT_GE(plusLongue, 2.0f);
    EXPECT_LE(plusLongue, 2.5f);
    const NCClsbTool& r = *m->GetOutilsClsb().Element(0);
    EXPECT_FLOAT_EQ(r.courantes.GetLongueur(), r.initiales.GetLongueur());
    const double exact = 2.0 * (10.0 * 20.0 + M_PI * 25.0);
    EXPECT_NEAR(GetMWFuncsLib().GetVolumeEnleve(0), exact, 0.01 * exact);
}
