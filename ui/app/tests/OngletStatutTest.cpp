// The status tab of the information pane follows the simulation: after a run through the
// main frame, moving the plan to a record rewrites the status report of that state, and the
// tab shows the channel's program information page with its positions table.
#include "machine/records/ListeRecords.h"
#include "machine/state/NCEtat.h"
#include "machine/state/NCEtatCanal.h"
#include "services/application/ObjetsProgramme.h"
#include "ui/app/CDockingInformation.h"
#include "ui/app/tests/Simulateur.h"
#include "ui/programs/NCInfoProgramme.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

class OngletStatut : public Simulateur {};

// True when a line of the pane holds the text, runs of blanks counted as one (every item's
// character words bring a blank of their own).
bool Montre(NCRichEditView& vue, CString texte)
{
    const auto resserre = [](CString t) {
        while (t.Replace("  ", " ") > 0) {}
        return t;
    };
    texte = resserre(texte);
    for (int i = 0; i < vue.GetLineCount(); ++i)
        if (resserre(vue.GetLine(i)).Find(texte) >= 0) return true;
    return false;
}

TEST_F(OngletStatut, TheStatusTabShowsTheStatusOfTheRunsCurrentState)
{
    ASSERT_NO_FATAL_FAILURE(OuvrePlan(1024, 720));
    ASSERT_NO_FATAL_FAILURE(OuvreScene());
    ASSERT_NO_FATAL_FAILURE(SimuleJusquAuBout());
    CDockingInformation* information = m_cadre->GetDockingInformation();
    ASSERT_NE(information, nullptr);
    NCRichEditView& statut = information->GetStatut();
    NCGammeSelection* gamme = m_document->GetGamme();
    NCConsult::ListeRecords* liste = gamme->GetListeRecordsCourante();
    ASSERT_NE(liste, nullptr);
    for (UINT n : {liste->GetNombre() / 2, liste->GetNombre() - 1}) {
        gamme->SetRecordArret(n);
        NCEtatCanal* canal = gamme->GetEtat(0) ? gamme->GetEtat(0)->GetEtatCanal(0, 0) : nullptr;
        ASSERT_NE(canal, nullptr);
        // The page's positions table: the axis, then its value read in the block.
        EXPECT_GE(statut.ChercheLigne(NCInfoProgramme().champs.Element(24)->libelle, 0), 0) << n;
        CString x;
        x.Format("X\t%5.3f\t", double(canal->m_position.Get(0)));
        EXPECT_TRUE(Montre(statut, x)) << n << " " << LPCTSTR(x);
    }
    // A closed plan leaves an empty report.
    information->Efface();
    EXPECT_EQ(statut.GetLineCount(), 1);
}

// A run's last position messages come faster than the tab is written: once the run has told
// its end, the tab shows the state the run stopped in, its last tool (FB6, the second) and
// position.
TEST_F(OngletStatut, AtTheEndOfARunTheStatusTabShowsTheLastToolAndPosition)
{
    ASSERT_NO_FATAL_FAILURE(OuvrePlan(1024, 720));
    ASSERT_NO_FATAL_FAILURE(OuvreScene());
    NCGammeSelection* gamme = m_document->GetGamme();
    auto* simulation = new NCGammeSimulation;
    simulation->SetTypeSimulation(NCGammeSimulation::SIMULATION_ZBUFFER);
    gamme->SetGammeSimulation(simulation);
    CSceneView* scene = GetSceneViewActive();
    ASSERT_NE(LanceThreadSimulation(gamme, scene ? &scene->GetScene() : nullptr, m_cadre, false), nullptr);
    NCRichEditView& statut = m_cadre->GetDockingInformation()->GetStatut();
    EXPECT_TRUE(AttendQue([&] { return IsSimulationTerminee() && Montre(statut, "FB6"); }, 120000));
    EXPECT_FALSE(Montre(statut, "FR10"));
    NCEtatCanal* canal = gamme->GetEtat(0) ? gamme->GetEtat(0)->GetEtatCanal(0, 0) : nullptr;
    ASSERT_NE(canal, nullptr);
    CString z;
    z.Format("Z\t%5.3f\t", double(canal->m_position.Get(2)));
    EXPECT_TRUE(Montre(statut, z)) << LPCTSTR(z);
}

} // namespace
