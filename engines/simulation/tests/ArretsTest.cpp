// Stop-point entries and the stop evaluator's rules, without a run.
#include <gtest/gtest.h>

#include "engines/simulation/NCEvaluateurArret.h"
#include "engines/simulation/NCPointArret.h"
#include "machine/state/NCEtat.h"
#include "scene/settings/NCArretParam.h"
#include "services/messages/CMessage.h"
#include "services/messages/NumerosSimulateur.h"

namespace {

// A program view whose text has the code at fixed lines.
class VueEssai : public NCVueProgramme {
public:
    int GetMachine() const override { return 0; }
    int GetCanal() const override { return 0; }
    std::vector<NCPositionProgramme> GetPointsArret() const override { return points; }
    bool ChercheCode(const CString&, bool, int programme, int ligne, NCPositionProgramme& trouve) const override
    {
        for (int l : lignesCode)
            if (l >= ligne) {
                trouve = {programme, l};
                return true;
            }
        return false;
    }
    std::vector<NCPositionProgramme> points;
    std::vector<int> lignesCode;
};

} // namespace

TEST(NCPointArret, FiresOncePerPassOfABreakpoint)
{
    VueEssai vue;
    NCPointArret p(0);
    EXPECT_FALSE(p.Franchit(1, 20, vue)) << "inactive";
    p.SetPositions({{1, 5}, {1, 12}});
    const struct {
        int ligne;
        bool arret;
    } pas[] = {{0, false}, {4, false}, {5, true}, {5, false}, {8, false}, {13, true}, {20, false}};
    for (const auto& s : pas) EXPECT_EQ(p.Franchit(1, s.ligne, vue), s.arret) << s.ligne;
    EXPECT_FALSE(p.Franchit(2, 12, vue)) << "another program's line";
    // A point armed where the run stands does not fire there again.
    NCPointArret q(1);
    q.SetPositions({{1, 5}});
    q.SetDernierePosition(1, 5);
    EXPECT_FALSE(q.Franchit(1, 5, vue));
    EXPECT_FALSE(q.Franchit(1, 6, vue));
}

TEST(NCPointArret, TheTargetFiresOnceItIsReached)
{
    VueEssai vue;
    NCPointArret p(0);
    EXPECT_FALSE(p.FranchitCible(1, 3, vue)) << "no target";
    p.SetCible(1, 7);
    EXPECT_FALSE(p.FranchitCible(1, 6, vue));
    EXPECT_TRUE(p.FranchitCible(1, 9, vue));
    EXPECT_FALSE(p.FranchitCible(1, 10, vue));
    NCLiPointArret liste;
    *liste.AjouteElement() = NCPointArret(4);
    EXPECT_EQ(liste.ChercheNumero(4)->GetNumero(), 4);
    EXPECT_EQ(liste.ChercheNumero(3), nullptr);
}

TEST(NCCoupleArret, CountsLinesOfOneProgramFromItsStart)
{
    NCCoupleArret c(0, 1);
    const struct {
        int programme, ligne;
        bool arret;
    } pas[] = {{1, 3, false}, {1, 9, false},  {1, 10, true}, {1, 12, false},
               {1, 20, true}, {2, 30, false}, {2, 9, false}, {2, 10, true}};
    for (const auto& s : pas)
        EXPECT_EQ(c.AvanceLignes(s.programme, s.ligne, 10), s.arret) << s.programme << "," << s.ligne;
}

TEST(NCEvaluateurArret, RulesInTheirOrderAndTheCounters)
{
    NCArretParam p;
    EXPECT_TRUE(p.IsChangementOutil() && p.IsArretCode() && p.IsPasBloc() && p.IsPasAlarme());
    EXPECT_FALSE(p.IsVolumeLimite()) << "the defaults";
    p.SetChangementOutil(false);
    p.SetArretCode(false);
    p.SetPasBloc(false);
    p.SetVolumeLimite(true);
    NCEvaluateurArret e(&p);
    VueEssai vue;
    vue.points = {{0, 0}};
    std::vector<NCVueProgramme*> vues{&vue};
    e.Arme(nullptr, true, vues);
    EXPECT_TRUE(e.IsPointsArretArmes());
    NCEtat etat;
    NCConsult::Indice position;
    CString texte;

    // One alarm with M = 1 stops once; the counter starts again.
    e.SetCompteurAlarme(1);
    EXPECT_TRUE(e.Evalue(position, etat, &texte, vues));
    EXPECT_EQ(texte,
              GetMessage(7, MsgEtatSimulation::GROUPE, MsgEtatSimulation::ARRETS, MsgEtatSimulation::NOMBRE_ALARMES));
    EXPECT_EQ(e.GetCompteurAlarme(), 0);

    // A tool reaching its limit stops once; the same tool again does not arm it.
    e.NoteVolumeLimite(3, 5100.0f, 5000.0f);
    EXPECT_TRUE(e.Evalue(position, etat, &texte, vues));
    EXPECT_EQ(texte,
              GetMessage(7, MsgEtatSimulation::GROUPE, MsgEtatSimulation::ARRETS, MsgEtatSimulation::VOLUME_RUPTURE));
    e.NoteVolumeLimite(3, 5200.0f, 5000.0f);
    EXPECT_FALSE(e.IsVolumeAtteint());
    EXPECT_EQ(e.RapportVolume(),
              GetMessage(4, MsgRapportVolume::GROUPE, MsgRapportVolume::RUBRIQUE, MsgRapportVolume::OUTIL) + " 3\n" +
                  GetMessage(4, MsgRapportVolume::GROUPE, MsgRapportVolume::RUBRIQUE, MsgRapportVolume::VOLUME_ENLEVE) +
                  "5.1 cm3\n" +
                  GetMessage(4, MsgRapportVolume::GROUPE, MsgRapportVolume::RUBRIQUE,
                             MsgRapportVolume::ENLEVE_MOINS_RUPTURE) +
                  " 5.1 - 5 = 0.1 cm3\n\n");

    // The full reset at the start of a run clears the counters and the volume record.
    e.SetCompteurAlarme(5);
    e.Arme(nullptr, false, vues);
    EXPECT_EQ(e.GetCompteurAlarme(), 0);
    EXPECT_EQ(e.GetOutilVolume(), -1);
    EXPECT_FALSE(e.IsPointsArretArmes()) << "stop points off";
}
