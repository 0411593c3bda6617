// The simulation thread driven without a window: a run's start, pauses, resumes, stops and
// replays, each ending through the end handshake within a bounded time, and the stop
// points of a run with stops.
#include "engines/simulation/tests/SimulationEssai.h"

#include <algorithm>

#include "engines/simulation/MessagesSimulation.h"
#include "engines/simulation/NCIterateurSimu.h"
#include "engines/simulation/NCIterateurSimuLw.h"
#include "engines/simulation/NCIterateurSimuMultiCut.h"
#include "engines/simulation/NCVueProgrammeTexte.h"
#include "machine/records/ListeRecords.h"
#include "plan/current/NCParamPas.h"
#include "plan/current/NCParamTrajectoire.h"
#include "platform/win32/WinEvent.h"
#include "scene/settings/NCImageParam.h"
#include "services/messages/CMessage.h"
#include "services/messages/NumerosSimulateur.h"

namespace {

class SimuThread : public SimulationEssai {
protected:
    std::vector<UINT> Numeros() const { return m_cadre.GetNumeros(); }
    int Position(UINT numero) const
    {
        const std::vector<UINT> n = Numeros();
        auto p = std::find(n.begin(), n.end(), numero);
        return p == n.end() ? -1 : int(p - n.begin());
    }
    bool Journal(const CString& texte) const
    {
        for (const std::string& ligne : m_cadre.GetJournal())
            if (ligne.find(texte.c_str()) != std::string::npos) return true;
        return false;
    }
};

} // namespace

TEST_F(SimuThread, KindFiveRunsNothingAndEndsThroughTheHandshake)
{
    PrepareGamme("fraiseuse3.ovn", NCGammeSimulation::SIMULATION_AUCUNE);
    NCSimuThread* t = Lance();
    ASSERT_TRUE(AttendQue([t] { return t->IsEnFin(); }));
    EXPECT_EQ(Numeros(), std::vector<UINT>{MSG_SIMU_FIN}) << "no journal, no progress";
    EXPECT_TRUE(Arrete());
    EXPECT_EQ(m_gamme->GetThreadSimulation(), nullptr);
}

TEST_F(SimuThread, DynamicRunReachesItsEndThenWaitsForTheStop)
{
    PrepareGamme("fraiseuse3.ovn", NCGammeSimulation::SIMULATION_DYNAMIQUE);
    NCSimuThread* t = Lance();
    ASSERT_TRUE(AttendQue([t] { return t->IsFini(); }));
    // The finished run holds the thread until the interface stops it.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(t->IsEnFin());
    EXPECT_FALSE(t->IsEnCours());
    ASSERT_NE(t->GetIterateur(), nullptr);
    EXPECT_TRUE(t->GetIterateur()->IsFini());

    // The empty journal is shown, the progress runs over the range, the end is told.
    EXPECT_EQ(Position(MSG_SIMU_JOURNAL), 0);
    EXPECT_LT(Position(MSG_SIMU_PROGRES_LIBELLE), Position(MSG_SIMU_PROGRES_DEBUT));
    EXPECT_EQ(m_cadre.GetProgresDebut(), 0);
    EXPECT_EQ(m_cadre.GetProgresFin(), int(m_gamme->GetListeRecordsCourante()->GetNombre()) - 1);
    EXPECT_EQ(m_cadre.Compte(MSG_SIMU_PROGRES_FIN), 1);
    EXPECT_GT(m_cadre.Compte(MSG_SIMU_SCENES), 10) << "refreshed at the block changes";
    EXPECT_EQ(Numeros().back(), MSG_SIMU_RAPPORT);
    EXPECT_FALSE(m_cadre.IsProgresActif());
    EXPECT_EQ(m_cadre.GetJournal(), std::vector<std::string>{});

    EXPECT_TRUE(Arrete());
    EXPECT_EQ(m_gamme->GetThreadSimulation(), nullptr);
    EXPECT_EQ(Numeros().back(), MSG_SIMU_FIN);
}

TEST_F(SimuThread, ADynamicRunCapturingEveryRefreshSendsAFrameForEach)
{
    NCGammeSelection& g = PrepareGamme("fraiseuse3.ovn", NCGammeSimulation::SIMULATION_DYNAMIQUE);
    NCImageParam* images = g.GetImageParam();
    ASSERT_NE(images, nullptr);
    images->SetPasRafraichissement(true);
    images->SetValeurPasRafraichissement(0);
    NCSimuThread* t = Lance();
    ASSERT_TRUE(AttendQue([t] { return t->IsFini(); }));
    // The frames: one at each refresh, at growing records, then the end's frame and stop.
    std::vector<LPARAM> records;
    for (const auto& m : m_cadre.GetMessages())
        if (m.numero == MSG_SIMU_FILM && m.w == FILM_IMAGE) records.push_back(m.l);
    EXPECT_EQ(m_cadre.Compte(MSG_SIMU_FILM, FILM_DEBUT), 1);
    EXPECT_EQ(m_cadre.Compte(MSG_SIMU_FILM, FILM_ARRET), 1);
    ASSERT_GT(records.size(), 10u);
    EXPECT_TRUE(std::is_sorted(records.begin(), records.end()));
    EXPECT_EQ(records.back(), LPARAM(t->GetIterateur()->GetFin().GetNumero()));
    EXPECT_TRUE(Arrete());
}

TEST_F(SimuThread, PausesResumesAndStopsWithAVisibleFrame)
{
    PrepareGamme("fraiseuse3.ovn", NCGammeSimulation::SIMULATION_DYNAMIQUE);
    // The run waits on its first message to the visible frame until the frame is served, so
    // that the pause is asked before the run can reach its end however loaded the machine.
    m_cadre.SetVisible(true);
    NCSimuThread* t = Lance();
    DemandePauseSimulation(m_gamme.get());
    ServeurVisible();
    ASSERT_TRUE(AttendQue([this] { return m_cadre.Compte(MSG_SIMU_PROGRES_PAUSE) == 1; }));
    EXPECT_FALSE(t->IsEnCours());
    EXPECT_FALSE(t->IsFini());
    const int rapports = m_cadre.Compte(MSG_SIMU_RAPPORT);
    EXPECT_GE(rapports, 1) << "the pause writes the run report";

    // The start command resumes the paused run; a second pause, then the stop while paused.
    // The resumed run is running only for a moment on a fast machine and may be at its end
    // by the time a poll looks, so it is held on its first message to the frame again while
    // the second pause is asked.
    ArreteServeur();
    LanceUsinage(m_gamme.get(), nullptr, &m_cadre, false);
    DemandePauseSimulation(m_gamme.get());
    ServeurVisible();
    ASSERT_TRUE(AttendQue([this] { return m_cadre.Compte(MSG_SIMU_PROGRES_PAUSE) == 2; }));
    EXPECT_EQ(m_cadre.Compte(MSG_SIMU_PROGRES_DEBUT), 2) << "the resumed run tells its progress again";
    EXPECT_FALSE(t->IsFini());
    EXPECT_TRUE(Arrete());
    EXPECT_EQ(m_cadre.Compte(MSG_SIMU_PROGRES_FIN), 0) << "an aborted run does not end its progress";
}

TEST_F(SimuThread, AStopReleasesARunWaitingForAReplyNobodyServes)
{
    PrepareGamme("fraiseuse3.ovn", NCGammeSimulation::SIMULATION_DYNAMIQUE);
    m_cadre.SetVisible(true); // visible, and never served
    NCSimuThread* t = Lance();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(t->IsFini());
    EXPECT_TRUE(Arrete());
    EXPECT_EQ(m_gamme->GetThreadSimulation(), nullptr);
}

TEST_F(SimuThread, EachKitKindRunsItsOwnEngineToTheEnd)
{
    struct Cas {
        int type;
        std::function<bool(NCIterateurSimu*)> est;
    } cas[] = {
        {NCGammeSimulation::SIMULATION_KIT, [](NCIterateurSimu* m) { return dynamic_cast<NCIterateurSimuLw*>(m); }},
        {NCGammeSimulation::SIMULATION_MULTI_COUPE,
         [](NCIterateurSimu* m) { return dynamic_cast<NCIterateurSimuMultiCut*>(m); }},
        {NCGammeSimulation::SIMULATION_COUPE_RAPIDE,
         [](NCIterateurSimu* m) {
             return dynamic_cast<NCIterateurSimuRapidCut*>(m) && !dynamic_cast<NCIterateurSimuMultiCut*>(m);
         }},
    };
    for (const Cas& c : cas) {
        PrepareGamme("fraiseuse3.ovn", c.type);
        // The kit library writes its refusals to the error stream: a run that fails nowhere writes none.
        testing::internal::CaptureStderr();
        NCSimuThread* t = Lance();
        const bool fini = AttendQue([t] { return t->IsFini() || t->IsEnFin(); });
        const std::string erreurs = testing::internal::GetCapturedStderr();
        ASSERT_TRUE(fini) << c.type;
        EXPECT_EQ(erreurs.find("Error at line"), std::string::npos) << c.type << ": " << erreurs;
        m_cadre.Sert(0);
        EXPECT_TRUE(c.est(t->GetIterateur())) << c.type;
        EXPECT_TRUE(t->IsFini()) << c.type;
        EXPECT_TRUE(m_cadre.GetJournal().empty()) << c.type;
        EXPECT_EQ(m_cadre.Compte(MSG_SIMU_PROGRES_FIN), 1) << c.type;
        EXPECT_TRUE(Arrete()) << c.type;
        m_cadre.Efface();
    }
}

TEST_F(SimuThread, ARangeThatEndsBeforeItStartsIsNothingToSimulate)
{
    NCGammeSelection& g = PrepareGamme("fraiseuse3.ovn", NCGammeSimulation::SIMULATION_DYNAMIQUE);
    g.GetParamTrajectoire()->m_bFinActif = true;
    g.GetParamTrajectoire()->Fin().Set(0, 0);
    NCSimuThread* t = Lance();
    ASSERT_TRUE(AttendQue([t] { return t->IsEnFin(); }));
    EXPECT_TRUE(Journal(GetMessage(3, MsgKit::GROUPE, MsgKit::PLAGE_VIDE, 0)));
    EXPECT_TRUE(Arrete());
}

TEST_F(SimuThread, ASelectionReplayEndsAtThePauseRequestWithoutWaiting)
{
    NCGammeSelection& g = PrepareGamme("fraiseuse3.ovn", NCGammeSimulation::SIMULATION_DYNAMIQUE);
    NCConsult::ListeRecords* liste = g.GetListeRecordsCourante();
    g.GetParamPas()->m_debut = NCConsult::Indice(liste, 0, 0);
    g.GetParamPas()->m_fin = NCConsult::Indice(liste, liste->GetNombre() - 1, 0);
    ServeurVisible();
    NCSimuThread* t = LanceThreadPasDynamique(&g, nullptr, &m_cadre);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(GetThreadSimulation(&g), t);
    EXPECT_TRUE(t->IsSuiviProgrammes()) << "the step run follows the programs with no program view open";
    ASSERT_TRUE(AttendQue([this] { return m_cadre.Compte(MSG_SIMU_SCENES) >= 3; }));
    DemandePauseSimulation(&g);
    ASSERT_TRUE(AttendQue([t] { return t->IsEnFin(); }));
    EXPECT_EQ(m_cadre.Compte(MSG_SIMU_PROGRES_PAUSE), 0) << "a replay does not pause";
    EXPECT_TRUE(t->IsFini());
    const NCConsult::Indice fin = t->GetIterateur()->GetCourant();
    EXPECT_TRUE(Arrete());
    EXPECT_EQ(g.GetIndiceCourant().GetNumero(), fin.GetNumero()) << "the replay hands its position back";
}

namespace {

class ArretsThread : public SimuThread {
protected:
    // Runs with stops; each pause's status text, resumed at once, until the end.
    std::vector<CString> Arrets(NCSimuThread* t)
    {
        std::vector<CString> textes;
        for (int n = 1; n < 100; ++n) {
            const bool pause = AttendQue([&] { return m_cadre.Compte(MSG_SIMU_PROGRES_PAUSE) >= n || t->IsFini(); });
            EXPECT_TRUE(pause);
            if (!pause || m_cadre.Compte(MSG_SIMU_PROGRES_PAUSE) < n) break;
            textes.push_back(t->GetTexteEtat());
            if (const NCIterateurSimu* moteur = t->GetIterateur()) {
                const NCConsult::Indice i = moteur->GetCourant();
                m_positions.emplace_back(i.GetProgramme(0, 0), i.GetLigne(0, 0));
            }
            SetEvent(t->GetEvenement(NCSimuThread::REPRISE));
        }
        return textes;
    }
    // Channel 0's program and line at each pause.
    std::vector<std::pair<int, int>> m_positions;
};

} // namespace

TEST_F(ArretsThread, ToolChangesStopOncePerPass)
{
    NCGammeSelection& g = PrepareGamme("fraiseuse3.ovn", NCGammeSimulation::SIMULATION_DYNAMIQUE);
    g.GetArretParam()->SetChangementOutil(true);
    NCSimuThread* t = Lance(true);
    const std::vector<CString> arrets = Arrets(t);
    // The sample's four programs change tools once each.
    EXPECT_EQ(arrets, std::vector<CString>(4, GetMessage(7, MsgEtatSimulation::GROUPE, MsgEtatSimulation::ARRETS,
                                                         MsgEtatSimulation::CHANGEMENT_OUTIL)));
    EXPECT_TRUE(t->IsFini());
}

TEST_F(ArretsThread, EveryTenBlocksOfTheChannel)
{
    NCGammeSelection& g = PrepareGamme("fraiseuse3.ovn", NCGammeSimulation::SIMULATION_DYNAMIQUE);
    g.GetArretParam()->SetPasBloc(true);
    g.GetArretParam()->SetValeurPasBloc(10);
    NCSimuThread* t = Lance(true);
    const std::vector<CString> arrets = Arrets(t);
    ASSERT_GE(arrets.size(), 2u);
    for (const CString& a : arrets)
        EXPECT_EQ(a,
                  GetMessage(7, MsgEtatSimulation::GROUPE, MsgEtatSimulation::ARRETS, MsgEtatSimulation::NOMBRE_BLOCS));
    // Ten lines apart within a program, counted afresh in each.
    using P = std::pair<int, int>;
    EXPECT_EQ(m_positions, (std::vector<P>{{1, 10}, {1, 20}, {2, 10}, {3, 10}}));
}

TEST_F(ArretsThread, EveryTenBlocksWhenEveryBlockCarriesAFeed)
{
    // Forty motion blocks, each with its feed: the feed records name their block's program
    // and line, as the motions do, so the count runs on through them.
    std::string poche = "(F)\nN10 G21 G90 G17 G94\nN20 T1 M6\nN30 S3000 M3\nN40 G0 X-10 Y-10 Z5\n";
    for (int i = 0; i < 40; ++i) poche += "N" + std::to_string(50 + 10 * i) + " G1 X" + std::to_string(i) + " F500\n";
    Ecrit("ISO/poche.iso", poche + "N900 M30\n");
    NCGammeSelection& g = PrepareGamme("fraiseuse3.ovn", NCGammeSimulation::SIMULATION_DYNAMIQUE);
    g.GetArretParam()->SetPasBloc(true);
    g.GetArretParam()->SetValeurPasBloc(10);
    Arrets(Lance(true));
    using P = std::pair<int, int>;
    ASSERT_GE(m_positions.size(), 4u);
    EXPECT_EQ(std::vector<P>(m_positions.begin(), m_positions.begin() + 4),
              (std::vector<P>{{1, 10}, {1, 20}, {1, 30}, {1, 40}}));
}

TEST_F(ArretsThread, TheStopCodeAndABreakpointOfTheProgramView)
{
    // The pocket program with an M0 on line 9 ("N90 G1 Y20" becomes "N90 G1 Y20 M0").
    std::string poche = Lit("ISO/poche.iso");
    const size_t p = poche.find("N90 G1 Y20");
    ASSERT_NE(p, std::string::npos);
    poche.insert(p + 10, " M0");
    Ecrit("ISO/poche.iso", poche);
    NCGammeSelection& g = PrepareGamme("fraiseuse3.ovn", NCGammeSimulation::SIMULATION_DYNAMIQUE);
    g.GetArretParam()->SetArretCode(true);
    NCTextesProgrammes textes(&g);
    NCVueProgrammeTexte vue(&textes, 0, 0);
    vue.SetPointsArret({{2, 7}}); // the contour program's line 7
    m_cadre.AjouteVueProgramme(&vue);
    NCSimuThread* t = Lance(true);
    const std::vector<CString> arrets = Arrets(t);
    ASSERT_EQ(arrets.size(), 2u);
    EXPECT_EQ(arrets[0],
              GetMessage(7, MsgEtatSimulation::GROUPE, MsgEtatSimulation::ARRETS, MsgEtatSimulation::CODE_ARRET));
    EXPECT_EQ(arrets[1],
              GetMessage(7, MsgEtatSimulation::GROUPE, MsgEtatSimulation::ARRETS, MsgEtatSimulation::POINT_ARRET));
}

TEST_F(ArretsThread, AStartCommandBeforeTheRunBeganSkipsNoStop)
{
    NCGammeSelection& g = PrepareGamme("fraiseuse3.ovn", NCGammeSimulation::SIMULATION_DYNAMIQUE);
    g.GetArretParam()->SetChangementOutil(true);
    // The plan's thread held before its start: nothing is paused, so nothing is resumed.
    auto* t = new NCSimuThread(nullptr, &g, &m_cadre);
    g.SetThreadSimulation(t);
    t->SetArrets(true);
    ASSERT_TRUE(t->CreateThread(CREATE_SUSPENDED));
    EXPECT_EQ(LanceUsinage(&g, nullptr, &m_cadre, true), t);
    t->ResumeThread();
    ASSERT_TRUE(AttendQue([this] { return m_cadre.Compte(MSG_SIMU_PROGRES_PAUSE) >= 1; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(m_cadre.Compte(MSG_SIMU_PROGRES_PAUSE), 1) << "the first stop holds";
    EXPECT_FALSE(t->IsEnCours());
}

TEST_F(ArretsThread, NoProgramViewLeavesTheCodeStopUnarmedAndTellsItOnce)
{
    NCGammeSelection& g = PrepareGamme("fraiseuse3.ovn", NCGammeSimulation::SIMULATION_DYNAMIQUE);
    g.GetArretParam()->SetArretCode(true);
    NCSimuThread* t = Lance(true);
    EXPECT_TRUE(Arrets(t).empty());
    EXPECT_TRUE(t->IsFini());
}

TEST_F(SimuThread, AZBufferRunKeepsAPauseAskedWhileItStarts)
{
    PrepareGamme("fraiseuse3.ovn", NCGammeSimulation::SIMULATION_ZBUFFER);
    // The run is held on its first message to the visible frame: the pause is asked while
    // the engine starts, before its loop runs.
    m_cadre.SetVisible(true);
    NCSimuThread* t = Lance();
    DemandePauseSimulation(m_gamme.get());
    ServeurVisible();
    ASSERT_TRUE(AttendQue([this, t] { return m_cadre.Compte(MSG_SIMU_PROGRES_PAUSE) == 1 || t->IsFini(); }));
    EXPECT_EQ(m_cadre.Compte(MSG_SIMU_PROGRES_PAUSE), 1) << "the pause asked at the start was lost";
    EXPECT_FALSE(t->IsFini());
    EXPECT_TRUE(Arrete());
}

TEST_F(SimuThread, AZBufferRunStartsAgainWhenAWindowIsOpenedWhilePaused)
{
    PrepareGamme("fraiseuse3.ovn", NCGammeSimulation::SIMULATION_ZBUFFER);
    ServeurVisible();
    NCSimuThread* t = Lance();
    // A pause asked once the loop runs (its start drops the signals left from before).
    ASSERT_TRUE(
        AttendQue([this] { return m_cadre.Compte(MSG_SIMU_SCENES) + m_cadre.Compte(MSG_SIMU_MODE_SCENE) > 0; }));
    DemandePauseSimulation(m_gamme.get());
    ASSERT_TRUE(AttendQue([this] { return m_cadre.Compte(MSG_SIMU_PROGRES_PAUSE) == 1; }));
    const int debuts = m_cadre.Compte(MSG_SIMU_PROGRES_DEBUT);
    // The detail-window command: every request at once, the restart among them.
    LibereAttentesSimulation(m_gamme.get());
    ASSERT_TRUE(AttendQue([&] { return m_cadre.Compte(MSG_SIMU_PROGRES_DEBUT) > debuts; })) << "the run starts again";
    EXPECT_EQ(m_gamme->GetThreadSimulation(), t);
    // The pause request left from before the restart was dropped: the run goes to its end.
    ASSERT_TRUE(AttendQue([t] { return t->IsFini(); }));
    EXPECT_EQ(m_cadre.Compte(MSG_SIMU_PROGRES_PAUSE), 1);
    EXPECT_TRUE(Arrete());
}

namespace {

// A visible frame that keeps serving a run forgets what it served, never what the thread
// posted after it: that message's sender waits for its reply.
TEST(CadreVisible, ForgettingWhatWasServedKeepsTheMessagesStillQueued)
{
    NCCadreSansFenetre cadre;
    cadre.SetVisible(true);
    cadre.PosteMessage(MSG_SIMU_ETAT, 0, 1);
    EXPECT_EQ(cadre.Sert(0), 1);
    cadre.PosteMessage(MSG_SIMU_VUES_PROGRAMME, 0, 0);
    cadre.OublieServis();
    EXPECT_TRUE(cadre.GetNumeros().empty());
    EXPECT_EQ(cadre.Sert(0), 1);
    EXPECT_EQ(cadre.GetNumeros(), std::vector<UINT>{MSG_SIMU_VUES_PROGRAMME});

    // Between runs everything goes, the queue too.
    cadre.PosteMessage(MSG_SIMU_JOURNAL, 0, 0);
    cadre.Efface();
    EXPECT_EQ(cadre.Sert(0), 0);
}

} // namespace
