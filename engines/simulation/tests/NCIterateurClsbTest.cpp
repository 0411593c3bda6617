// The stick-out records and their search, and the clash-checking solid engine finding the
// shortest stick-out a slot leaves its holder.
#include "engines/simulation/tests/SimulationEssai.h"

#include <cmath>

#include "engines/kit/MWFuncsLib.h"
#include "engines/simulation/NCCollisionsOutils.h"
#include "engines/simulation/NCIterateurClsbLw.h"
#include "engines/simulation/NCIterateurClsbRc.h"
#include "engines/simulation/NCLiiRemovedAndRuptureVolume.h"
#include "geometry/profiles/NCProfilEvolue.h"
#include "plan/elements/NCGammeElement.h"
#include "tools/library/NCOutilLib.h"
#include "tools/library/NCOutilLibElement.h"
#include "tools/model/NCOutil.h"

// Checks how the shortest usable stick-out of a tool is recorded, searched for and reported. The
// first tests drive the parts by hand: the list of tool records, the longest-length rule, the
// outline adjustment and the stepwise search. The SimulationClsb tests then run a slot plan
// through two engines, which leave tool records and incidences behind. NCCollisionsOutils joins
// those two lists into one line per tool. Its tests use lists built by hand first, then those of a
// real run.
TEST(NCLiClsbTool, RecordsStepByATenthOfTheMarginAndAreFoundByTheirAssembly)
{
    // A margin of 50 gives a step of 50 / 10 = 5. Zero or negative margins fall back to 1, since a
    // tenth of them would never lengthen the tool.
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
    // A miss also leaves the index at 0, which is a valid position, so callers must test the
    // returned pointer and not the index.
    EXPECT_EQ(index, 0);
    EXPECT_EQ(liste.Cherche(NCOutilIndice(0, 0, 0), index), nullptr) << "an unset key finds nothing";
}

TEST(NCLiClsbTool, TheLongestLengthsAreKeptByTheirSum)
{
    NCClsbTool r;
    // Only x + y counts as the length: 20 + 30 and 30 + 20 tie at 50 although z goes from 1 to 2.
    // The third call wins with 30 + 21 = 51.
    r.GardeMax(NCLongueursOutil{20.0f, 30.0f, 1.0f});
    r.GardeMax(NCLongueursOutil{30.0f, 20.0f, 2.0f});
    EXPECT_FLOAT_EQ(r.maximum.x, 20.0f) << "equal sums leave the stored lengths";
    r.GardeMax(NCLongueursOutil{30.0f, 21.0f, 2.0f});
    EXPECT_FLOAT_EQ(r.maximum.x, 30.0f);
    EXPECT_TRUE(r.maximumDefini);
}

TEST(NCLiClsbTool, AnOutlineIsCutOrLengthenedToTheLengthAsked)
{
    // A ball-nose outline of radius 4 and length 10.
    NCProfilEvolue boule;
    boule.AjoutePoint(0, 0, 1);
    boule.AjouteArc(NCVecteur2D(0, 4), NCVecteur2D(0, 0), NCVecteur2D(4, 4), 0, 1);
    boule.AjoutePoint(4, 10, 0);
    boule.AjoutePoint(0, 10, 0);
    struct Cas {
        float longueur;
        UINT elements; // 0: empty
        bool copie;
        // The half width expected at the cut. At height 2 on a ball of radius 4 it is sqrt(16 - (4
        // - 2)^2) = 3.4641; from height 4 upwards it is the full radius.
        float largeur;
    } cas[] = {{0.00005f, 0, false, 0}, {2.0f, 3, false, 3.4641f}, {4.0f, 3, false, 4},
               {10.00005f, 4, true, 4}, {9.99995f, 4, true, 4},    {15.0f, 5, false, 4}};
    for (const Cas& c : cas) {
        NCProfilEvolue r;
        // A stray point put in beforehand, so that the element counts below also prove that the
        // result is emptied before it is filled.
        r.AjoutePoint(7, 7, 0);
        AjusteLongueurProfil(boule, c.longueur, r);
        ASSERT_EQ(c.elements, r.GetNombre()) << c.longueur;
        NCLongueursOutil l{c.longueur, 0.0f, 0.0f};
        NCProfilEvolue parLongueurs;
        EXPECT_EQ(c.elements > 1, l.AjusteProfil(boule, parLongueurs)) << c.longueur;
        if (c.elements == 0) continue;
        // Lengths within 0.00005 of the outline's own 10 count as equal and give a plain copy, so
        // the height stays 10 and not the length asked.
        EXPECT_NEAR(c.copie ? 10.0f : c.longueur, r.GetYMax() - r.GetYMin(), 1e-5f) << c.longueur;
        EXPECT_NEAR(c.largeur, r.GetXMax(), 1e-4f) << c.longueur;
        EXPECT_EQ(1, r.At(1).m_type) << "the tip's arc is kept as an arc at " << c.longueur;
        if (!c.copie) continue;
        for (UINT i = 0; i < r.GetNombre(); ++i)
            EXPECT_EQ(boule.At(i).GetPointFin().y, r.At(i).GetPointFin().y) << c.longueur;
    }
}

TEST(NCLiClsbTool, TheSearchLengthensByStepsUntilTheClashEndsOrTheLongestIsPassed)
{
    NCClsbTool r;
    // The start length is 20 + 60 = 80 and the first try is already one step longer, at 85. The
    // longest length is compared only after a try, so an endless clash stops at 105, the first
    // value beyond 100, and that length is returned although it still clashes.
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
            // The try has just been added to the list, so the first c.clashs calls report a clash
            // and the next one reports none. With 2 clashes, 85 and 90 fail and 95 ends the
            // search.
            return int(essais.size()) <= c.clashs ? 2 : 0;
        });
        EXPECT_EQ(essais, c.essais) << c.clashs;
        EXPECT_FLOAT_EQ(e.GetLongueur(), c.fin) << c.clashs;
    }
    // The second argument is the clash result of the cut already made. At 0 the start length comes
    // back unchanged, even though this callback would report a clash on every try.
    EXPECT_FLOAT_EQ(r.Recherche(depart, 0, [](const NCLongueursOutil&) { return 2; }).GetLongueur(), 80.0f)
        << "a cut that does not clash is not searched";
}

namespace {

// Runs the slot plan with the holder alert and the minimum length calculation both switched on.
class SimulationClsb : public SimulationEssai {
protected:
    void Configure(NCGammeSelection& g) override
    {
        NCAlerteParam* a = g.GetAlerteParam();
        a->SetAttachement(true);
        a->SetCalculeLongueurMin(true);
    }
    void PlanRainure() { PlanRainureAttachement(); }
};

} // namespace

TEST_F(SimulationClsb, TheShortestStickOutOfASlotIsItsDepth)
{
    PlanRainure();
    NCIterateurClsbLw* m = SimuleAvec<NCIterateurClsbLw>("essai.ovn", NCGammeSimulation::SIMULATION_KIT);
    ASSERT_NE(m, nullptr);
    ASSERT_GE(m->GetOutilsClsb().GetNombre(), 1u);
    // A step of 0.5 is a tenth of a 5 mm margin.
    EXPECT_FLOAT_EQ(m->GetOutilsClsb().Element(0)->pas, 0.5f) << "the guard distance is the margin";
    NCLiClsbIncidence& incidences = m->GetIncidences();
    ASSERT_GE(incidences.GetNombre(), 1u);
    // From 5 mm below the tip up in steps of 0.5, the holder leaves the stock's top when it
    // stands 2 mm above the tip, in the slot (program lines from 0: the plunge or the feed).
    const NCClsbIncidence* plusLongue = incidences.Element(0);
    for (UINT i = 0; i < incidences.GetNombre(); ++i)
        if (incidences.Element(i)->longueur > plusLongue->longueur) plusLongue = incidences.Element(i);
    // The slot is 2 mm deep and lengths move in steps of 0.5, so the first clear length is 2.0, or
    // 2.5 if contact at exactly 2.0 still counts as a clash.
    EXPECT_GE(plusLongue->longueur, 2.0f);
    EXPECT_LE(plusLongue->longueur, 2.5f);
    EXPECT_TRUE(plusLongue->ligne == 4 || plusLongue->ligne == 5) << plusLongue->ligne;
    EXPECT_FLOAT_EQ(m->GetOutilsClsb().Element(0)->maximum.GetLongueur(), plusLongue->longueur);
    // The slot is cut as without the holder.
    const double exact = 2.0 * (10.0 * 20.0 + M_PI * 25.0);
    // The slot is 20 x 10 plus two half discs of radius 5, 2 deep: 2 * (200 + 78.54), about 557
    // cubic mm. Lengthening the tool during the search must not change what it removes.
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
    // The search tries longer lengths on the tool, so the initial ones have to be back in place by
    // the end of the run.
    EXPECT_FLOAT_EQ(r.courantes.GetLongueur(), r.initiales.GetLongueur());
    const double exact = 2.0 * (10.0 * 20.0 + M_PI * 25.0);
    EXPECT_NEAR(GetMWFuncsLib().GetVolumeEnleve(0), exact, 0.01 * exact);
}

TEST(NCCollisionsOutils, EachToolOfTheChannelKeepsTheLongestLengthItsRecordsNeeded)
{
    NCLiClsbTool etats(5.0f);
    for (int k : {0, 1}) {
        NCClsbTool* e = etats.Ajoute(NCOutilIndice(k, 1, 3), true);
        // The length is 10 + 20 = 30; the 40 in z is not part of it.
        e->initiales = NCLongueursOutil{10.0f, 20.0f, 40.0f};
    }
    NCLiClsbIncidence incidences(50);
    // (program, line, machine, channel, stock, tool state, length)
    incidences.Ajoute(1, 4, 0, 0, 0, 0, 33.0f);
    incidences.Ajoute(1, 5, 0, 0, 0, 0, 31.0f); // shorter: the longer stays
    incidences.Ajoute(1, 6, 0, 0, 0, 0, 36.0f);
    incidences.Ajoute(1, 4, 0, 1, 0, 1, 90.0f); // another channel
    incidences.Ajoute(1, 7, 0, 0, 0, 7, 90.0f); // no such tool state
    // Another program but the same channel, so the channel's summary takes it in: tool state 1
    // gets 32 from here and not the 90 recorded on channel 1.
    incidences.Ajoute(2, 1, 0, 0, 0, 1, 32.0f);
    NCCollisionsOutils run;
    run.Set(etats, incidences);

    NCLiClsbTool liste(5.0f);
    ASSERT_TRUE(run.RemplitCollisionsOutil(0, 0, liste));
    ASSERT_EQ(liste.GetNombre(), 2u);
    EXPECT_EQ(liste.Element(0)->outil.m_nNumero, 0);
    EXPECT_FLOAT_EQ(liste.Element(0)->maximum.x, 10.0f);
    // The longest record is 36, which is 6 more than the initial 30. The whole excess goes into y,
    // 20 + 6 = 26, while x and z keep their initial values.
    EXPECT_FLOAT_EQ(liste.Element(0)->maximum.y, 26.0f);
    EXPECT_FLOAT_EQ(liste.Element(0)->maximum.z, 40.0f);
    EXPECT_FLOAT_EQ(liste.Element(1)->maximum.GetLongueur(), 32.0f);
    // The same list is passed again on purpose: each call replaces its contents, and a call that
    // fails leaves it empty.
    ASSERT_TRUE(run.RemplitCollisionsOutil(0, 1, liste));
    EXPECT_EQ(liste.GetNombre(), 1u);
    EXPECT_FALSE(run.RemplitCollisionsOutil(1, 0, liste));
    EXPECT_EQ(liste.GetNombre(), 0u);

    // Start and end: the stick-out built and needed, each with the run's guard distance; the
    // element's text and tool stay empty without a plan.
    NCListeTabFixe<ClsbInfo> lignes(100);
    ASSERT_TRUE(run.CollisionsOutilsProgramme(nullptr, 0, 0, 9, lignes));
    ASSERT_EQ(lignes.GetNombre(), 2u);
    // The margin of 5 is added to both ends: 30 + 5 = 35 as built and 36 + 5 = 41 as needed.
    EXPECT_FLOAT_EQ(lignes.Element(0)->debut, 35.0f);
    EXPECT_FLOAT_EQ(lignes.Element(0)->fin, 41.0f);
    EXPECT_EQ(lignes.Element(0)->outil, -1);
    EXPECT_TRUE(lignes.Element(0)->element.IsEmpty());

    // A run that checked no holders, or found no clash, has no lines.
    NCCollisionsOutils vide;
    // The list still holds the two lines from above, so this also checks that a refused call
    // clears it.
    EXPECT_FALSE(vide.CollisionsOutilsProgramme(nullptr, 0, 0, 0, lignes));
    EXPECT_EQ(lignes.GetNombre(), 0u);
    NCLiClsbIncidence aucune(50);
    vide.Set(etats, aucune);
    EXPECT_FALSE(vide.RemplitCollisionsOutil(0, 0, liste));
}

TEST_F(SimulationClsb, TheRunsSummaryGivesTheSlotsToolItsLine)
{
    PlanRainure();
    NCIterateurClsbLw* m = SimuleAvec<NCIterateurClsbLw>("essai.ovn", NCGammeSimulation::SIMULATION_KIT);
    ASSERT_NE(m, nullptr);
    NCCollisionsOutils run;
    ASSERT_TRUE(run.Remplit(m));
    NCListeTabFixe<ClsbInfo> lignes(100);
    ASSERT_TRUE(run.CollisionsOutilsProgramme(m_gamme.get(), 0, 0, 0, lignes));
    ASSERT_EQ(lignes.GetNombre(), 1u);
    const ClsbInfo& l = *lignes.Element(0);
    const NCClsbTool& r = *m->GetOutilsClsb().Element(0);
    // The tool key's m_nReserve is the position of the plan element that holds the tool; the whole
    // key then picks the tool inside that element's library.
    NCGammeElement* lib = m_gamme->GetElementPosition(r.outil.m_nReserve);
    ASSERT_NE(lib, nullptr);
    ASSERT_NE(lib->GetOutilLib(), nullptr);
    EXPECT_EQ(l.element, lib->GetLibelle());
    EXPECT_EQ(l.outil, int(lib->GetOutilLib()->GetElement(r.outil)->GetOutil()->GetNum()));
    EXPECT_GT(l.outil, 0);
    const float marge = m->GetOutilsClsb().GetMarge();
    EXPECT_FLOAT_EQ(l.debut, r.initiales.GetLongueur() + marge);
    EXPECT_FLOAT_EQ(l.fin, r.maximum.GetLongueur() + marge) << "the longest length the holder needed";
    EXPECT_FALSE(run.CollisionsOutilsProgramme(m_gamme.get(), 0, 1, 0, lignes)) << "the channel had no clash";
}
