// The lathe sample: the turning stock's replay turns the bar to the shoulders the two inserts'
// nose centres leave and writes a rapid move that cuts to the alert file; a replay that meets
// a channel it has no entry for stops with a line there; the Z-buffer removes what the
// profile loses, and nothing from a part that does not turn.
#include "engines/simulation/tests/SimulationEssai.h"

#include <filesystem>

#include "engines/simulation/NCBrutEvolueIterateur.h"
#include "engines/simulation/NCIterateurSimuZb.h"
#include "plan/elements/NCGammeBrut.h"
#include "scene/turning/NCBrutEvolueHistorique.h"
#include "services/messages/CMessage.h"
#include "services/messages/NumerosSimulateur.h"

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
    EXPECT_NE(Lit("Travail/alerte.out")
                  .find("] " + std::string(GetMessage(3, MsgAlertes::GROUPE, MsgAlertes::BRUT, 0).c_str()) + "\n"),
              std::string::npos)
        << Lit("Travail/alerte.out");
}

TEST_F(BrutTournage, EveryTurningStockOfAPlanKeepsItsAlertsInTheAlertFile)
{
    // The lathe's plan with its bar twice: each bar's replay cuts it in rapid once.
    std::string plan = Lit("Gammes/tour2.ovn");
    const size_t debut = plan.find("[element gamme brut]");
    const size_t fin = plan.find("[element gamme librairie outils]");
    ASSERT_NE(debut, std::string::npos);
    ASSERT_NE(fin, std::string::npos);
    plan.insert(fin, plan.substr(debut, fin - debut));
    Ecrit("Gammes/tour2x2.ovn", plan);
    Ecrit("Travail/alerte.out", "an older run's line\n");
    NCGammeSelection& g = Recalcule("tour2x2.ovn");
    ASSERT_EQ(g.GetNbElements(NCGammeElement::TYPE_BRUT), 2);

    InstalleBrutEvolueIterateur();
    UINT etats = 0;
    double volume = 0.0;
    TourneBruts(g, etats, volume);
    const std::string alertes = Lit("Travail/alerte.out");
    const std::string rapide =
        "] " + std::string(GetMessage(3, MsgAlertes::GROUPE, MsgAlertes::BRUT, 0).c_str()) + "\n";
    size_t lignes = 0;
    for (size_t i = alertes.find(rapide); i != std::string::npos; i = alertes.find(rapide, i + 1)) ++lignes;
    EXPECT_EQ(lignes, 2u) << alertes;
    EXPECT_EQ(alertes.find("an older run"), std::string::npos) << alertes;
    EXPECT_GT(volume, 0.0);
}

TEST_F(BrutTournage, TheReplaysAlertFileReplacesALinkAndAStockThatDidNotLoadWritesNothing)
{
    // The mill's plan with its stock file missing: no stock is in the plan's state, so there
    // is nothing to replay and nothing to say about a replay.
    std::filesystem::remove(m_dossier.Hote(Demo("Bruts/bloc60x40.rgh")));
    Ecrit("dehors.txt", "to keep\n");
    std::filesystem::create_symlink(m_dossier.Hote(Demo("dehors.txt")), m_dossier.Hote(Demo("Travail/alerte.out")));
    NCGammeSelection& g = Recalcule("fraiseuse3.ovn");
    InstalleBrutEvolueIterateur();
    UINT etats = 0;
    double volume = 0.0;
    TourneBruts(g, etats, volume);
    EXPECT_EQ(Lit("dehors.txt"), "to keep\n");
    EXPECT_FALSE(std::filesystem::is_symlink(m_dossier.Hote(Demo("Travail/alerte.out"))));
    EXPECT_EQ(Lit("Travail/alerte.out"), "");
    EXPECT_EQ(etats, 0u);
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
    EXPECT_NE(alertes.find(GetMessage(3, MsgAlertes::GROUPE, MsgAlertes::TOURNAGE_INTERROMPU, 0).c_str()),
              std::string::npos)
        << alertes;
    EXPECT_NE(alertes.find("machine 0, channel 0"), std::string::npos) << alertes;
}

class TourZb : public BrutTournage {
protected:
    void Configure(NCGammeSelection& g) override { g.GetAlerteParam()->SetBroche(true); }
    // The removed volume of the lathe plan by the Z-buffer, and by the turning stock's profile.
    std::pair<double, double> Volumes()
    {
        auto* zb = SimuleAvec<NCIterateurSimuZb>("tour2.ovn", NCGammeSimulation::SIMULATION_ZBUFFER);
        EXPECT_NE(zb, nullptr);
        NCBrutEvolueHistorique& h = Historique(*m_gamme);
        NCBrutEvolueIterateur iterateur(m_gamme.get(), &h);
        iterateur.DebutRecords(m_gamme->GetListeRecordsCourante());
        EXPECT_TRUE(iterateur.Initialise());
        iterateur.RejoueTout();
        const UINT n = h.GetNombreEtats();
        const double profil = NCBrutEvolueHistorique::VolumeRevolution(*h.GetEtat(0)) -
                              NCBrutEvolueHistorique::VolumeRevolution(*h.GetEtat(n - 1));
        return {zb ? zb->GetVolumeEnleve() : 0.0, profil};
    }
};

TEST_F(TourZb, TheZBufferRemovesWhatTheTurnedProfileLoses)
{
    const auto [zb, profil] = Volumes();
    EXPECT_GT(profil, 40000.0);
    EXPECT_NEAR(zb, profil, 0.002 * profil);
}

TEST_F(TourZb, WithTheSpindleStoppedATurningToolRemovesNothing)
{
    std::string programme = Lit("ISO/arbre.iso");
    programme.replace(programme.find("N30 S1200 M4"), 12, "N30 S1200 M5");
    Ecrit("ISO/arbre.iso", programme);
    const auto [zb, profil] = Volumes();
    EXPECT_EQ(profil, 0.0) << "the part does not turn";
    EXPECT_EQ(zb, 0.0) << "nor does the Z-buffer remove anything";
}

} // namespace
