// The views' own state in a plan's saved layout (a scene's camera, the plan tree's height, a
// floating program pane), and the running simulation seen from the windows: paused by the
// stop command at a record and run on from it; a scene frame kept open while it runs.
#include <gtest/gtest.h>

#include <QDockWidget>
#include <QMainWindow>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/ui/SECDockableFrame.h"
#include "platform/ui/SECFrameBar.h"
#include "plan/process/NCGamme.h"
#include "services/application/ObjetsProgramme.h"
#include "ui/app/CDockingInformation.h"
#include "ui/app/tests/Simulateur.h"
#include "ui/plan/CGammeView.h"
#include "ui/programs/NCConsultView.h"
#include "ui/ressources/IdentifiantsCommandes.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

namespace fs = std::filesystem;

template <class Vue>
std::vector<Vue*> Vues(CDocument* document)
{
    std::vector<Vue*> vues;
    for (POSITION pos = document ? document->GetFirstViewPosition() : nullptr; pos;)
        if (auto* v = dynamic_cast<Vue*>(document->GetNextView(pos))) vues.push_back(v);
    return vues;
}

// Waits for the run to be under way without serving the windows: a run waits on its first
// message to the main frame until the frame is served, so it cannot reach its end meanwhile.
bool AttendEnCoursSansServir()
{
    for (int i = 0; i < 5000 && !IsSimulationEnCours(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return IsSimulationEnCours();
}

} // namespace

class ProprietesVues : public Simulateur {
protected:
    void SetUp() override
    {
        Simulateur::SetUp();
        // The program is older than the layouts written here, so that they stay valid.
        m_dossier.Ecrit("bin/Orvanix8.exe", "program");
        fs::last_write_time(m_dossier.Hote("bin/Orvanix8.exe"),
                            fs::file_time_type::clock::now() - std::chrono::hours(1));
    }
    std::string LitTexte(const CString& chemin)
    {
        FILE* f = WinFopen(chemin, "r");
        std::string texte;
        if (!f) return texte;
        for (int c; (c = std::fgetc(f)) != EOF;) texte += char(c);
        std::fclose(f);
        return texte;
    }
    // A program pane of the plan, floating (its bar).
    void OuvreProgrammeFlottant(SECFrameBar*& barre)
    {
        POSITION pos = m_app->GetFirstDocTemplatePosition();
        for (int i = 0; i < 2; ++i) m_app->GetNextDocTemplate(pos);
        auto* modele = dynamic_cast<SECMultiDocTemplate*>(m_app->GetNextDocTemplate(pos));
        ASSERT_NE(modele, nullptr);
        CFrameWnd* cadre = modele->CreateDockingFrame(m_document, nullptr, FALSE);
        ASSERT_NE(cadre, nullptr);
        modele->InitialUpdateFrame(cadre, m_document, TRUE);
        barre = static_cast<SECDockableFrame*>(cadre)->GetBarreAncrage();
        ASSERT_NE(barre, nullptr);
        ASSERT_TRUE(barre->IsFloating());
    }
    // The plan's one program pane floats at that rectangle (its bar).
    void VerifieProgrammeFlottant(const CRect& attendu, SECFrameBar*& barre)
    {
        std::vector<NCConsultView*> programmes = Vues<NCConsultView>(m_document);
        ASSERT_EQ(programmes.size(), 1u);
        auto* ancrable = dynamic_cast<SECDockableFrame*>(programmes[0]->GetParentFrame());
        ASSERT_NE(ancrable, nullptr);
        barre = ancrable->GetBarreAncrage();
        ASSERT_NE(barre, nullptr);
        EXPECT_TRUE(barre->IsFloating());
        CRect r;
        barre->GetWindowRect(&r);
        EXPECT_EQ(r, attendu);
    }
    void Dynamique()
    {
        auto* simulation = new NCGammeSimulation;
        simulation->SetTypeSimulation(NCIterateurSimu::DYNAMIQUE);
        m_document->GetGamme()->SetGammeSimulation(simulation);
    }
};

TEST_F(ProprietesVues, ASceneCameraAndThePlanTreeHeightComeBackWithTheSavedLayout)
{
    OuvrePlan(1000, 700);
    OuvreScene();
    CSceneView* scene = GetSceneViewActive();
    ASSERT_NE(scene, nullptr);
    NCGLVue& camera = scene->GetScene().GetVue();
    NCRepere3D repere(NCVecteur3D(12.5f, -40.25f, 300.0f), NCVecteur3D(0.6f, 0.8f, 0.0f),
                      NCVecteur3D(-0.8f, 0.6f, 0.0f), NCVecteur3D(0.0f, 0.0f, 1.0f));
    camera.m_repereObservateur = repere;
    camera.m_fZoom = 2.5f;
    camera.m_bAjustee = true;
    const int reference = camera.m_nReference;
    std::vector<CGammeView*> plans = Vues<CGammeView>(m_document);
    ASSERT_EQ(plans.size(), 1u);
    plans[0]->SetHauteurArbre(123);
    const int hauteur = plans[0]->GetHauteurArbre();

    const CString chemin = m_document->GetPathName();
    m_app->SauveEspaceTravail(chemin);
    const CString wsp = chemin.Left(chemin.GetLength() - 4) + ".wsp";
    const std::string texte = LitTexte(wsp);
    EXPECT_NE(texte.find("[WorkState_v1_2.SceneViewProperties]\nNb=1\n"), std::string::npos) << texte;
    EXPECT_NE(texte.find("SceneViewProperties-0=" + std::to_string(reference) +
                         ",0.600000,-0.800000,0.000000,12.500000,0.800000,0.600000,0.000000,-40.250000,"
                         "0.000000,0.000000,1.000000,300.000000,2.500000,1,"),
              std::string::npos)
        << texte;
    EXPECT_NE(texte.find("GammeViewProperties-0=" + std::to_string(hauteur) + "\n"), std::string::npos) << texte;

    // Opened again with its layout, the plan's new scene looks where the old one did.
    m_document->SetModifiedFlag(FALSE);
    m_document->OnCloseDocument();
    m_document = dynamic_cast<CGammeDoc*>(m_app->OuvreGamme(chemin, true));
    ASSERT_NE(m_document, nullptr);
    std::vector<CSceneView*> scenes = Vues<CSceneView>(m_document);
    ASSERT_EQ(scenes.size(), 1u);
    const NCGLVue& revue = scenes[0]->GetScene().GetVue();
    EXPECT_TRUE(revue.m_repereObservateur.IsEgal(repere, 1e-5f));
    EXPECT_FLOAT_EQ(revue.m_fZoom, 2.5f);
    EXPECT_EQ(revue.m_nReference, reference);
    EXPECT_TRUE(revue.m_bAjustee);
    plans = Vues<CGammeView>(m_document);
    ASSERT_EQ(plans.size(), 1u);
    EXPECT_EQ(plans[0]->GetHauteurArbre(), hauteur);
}

TEST_F(ProprietesVues, AFloatingProgramPaneComesBackFloatingWhereItWas)
{
    OuvrePlan(1000, 700);
    SECFrameBar* barre = nullptr;
    ASSERT_NO_FATAL_FAILURE(OuvreProgrammeFlottant(barre));
    barre->MoveWindow(150, 120, 420, 300);
    Attend(20);
    CRect avant;
    barre->GetWindowRect(&avant);

    const CString chemin = m_document->GetPathName();
    m_app->SauveEspaceTravail(chemin);
    const std::string texte = LitTexte(chemin.Left(chemin.GetLength() - 4) + ".wsp");
    EXPECT_NE(texte.find("DockedViewFloating=1\n"), std::string::npos) << texte;
    EXPECT_NE(texte.find("DockedViewFloating=0\n"), std::string::npos) << "the plan frame is not floating";

    // Made again from the layout, the pane replaces the one that moved away.
    barre->MoveWindow(300, 260, 200, 150);
    m_cadre->GetGestionnaireEspace().RestaureVuesFlottantes();
    Attend(20);
    SECFrameBar* refaite = nullptr;
    ASSERT_NO_FATAL_FAILURE(VerifieProgrammeFlottant(avant, refaite));

    m_document->SetModifiedFlag(FALSE);
    m_document->OnCloseDocument();
    m_document = dynamic_cast<CGammeDoc*>(m_app->OuvreGamme(chemin, true));
    ASSERT_NE(m_document, nullptr);
    Attend(20);
    SECFrameBar* revenue = nullptr;
    ASSERT_NO_FATAL_FAILURE(VerifieProgrammeFlottant(avant, revenue));
}

TEST_F(ProprietesVues, ADockedProgramPaneComesBackDockedOnItsSideAndTheSceneStaysInSight)
{
    OuvrePlan(1000, 700);
    OuvreScene();
    POSITION pos = m_app->GetFirstDocTemplatePosition();
    for (int i = 0; i < 2; ++i) m_app->GetNextDocTemplate(pos);
    auto* modele = dynamic_cast<SECMultiDocTemplate*>(m_app->GetNextDocTemplate(pos));
    ASSERT_NE(modele, nullptr);
    CFrameWnd* cadre = modele->CreateDockingFrame(m_document, nullptr, TRUE, AFX_IDW_DOCKBAR_RIGHT);
    ASSERT_NE(cadre, nullptr);
    modele->InitialUpdateFrame(cadre, m_document, TRUE);
    Attend(20);
    // The user makes the information pane taller.
    QMainWindow* fenetre = m_cadre->GetCadreQt();
    QDockWidget* information = m_cadre->GetDockingInformation()->GetDockQt();
    fenetre->resizeDocks({information}, {230}, Qt::Vertical);
    Attend(20);
    const int hauteur = information->height();
    ASSERT_GT(hauteur, 200);

    const CString chemin = m_document->GetPathName();
    m_app->SauveEspaceTravail(chemin);
    const std::string texte = LitTexte(chemin.Left(chemin.GetLength() - 4) + ".wsp");
    EXPECT_NE(texte.find("DockedViewBar=" + std::to_string(AFX_IDW_DOCKBAR_RIGHT) + "\n"), std::string::npos) << texte;
    fenetre->resizeDocks({information}, {120}, Qt::Vertical);

    // Opened again: the pane docked on the right again, not an MDI window over the scene.
    m_document->SetModifiedFlag(FALSE);
    m_document->OnCloseDocument();
    m_document = dynamic_cast<CGammeDoc*>(m_app->OuvreGamme(chemin, true));
    ASSERT_NE(m_document, nullptr);
    Attend(20);
    std::vector<NCConsultView*> programmes = Vues<NCConsultView>(m_document);
    ASSERT_EQ(programmes.size(), 1u);
    auto* ancrable = dynamic_cast<SECDockableFrame*>(programmes[0]->GetParentFrame());
    ASSERT_NE(ancrable, nullptr) << "the program pane came back as an MDI window";
    SECFrameBar* barre = ancrable->GetBarreAncrage();
    ASSERT_NE(barre, nullptr);
    EXPECT_FALSE(barre->IsFloating());
    EXPECT_EQ(m_cadre->GetCadreQt()->dockWidgetArea(barre->GetDockQt()), Qt::RightDockWidgetArea);
    EXPECT_EQ(Vues<CSceneView>(m_document).size(), 1u);
    // The information pane as tall as it was left, not squeezed by the docked pane.
    EXPECT_NEAR(information->height(), hauteur, 4);
}

TEST_F(ProprietesVues, TheBatchRunLeavesTheFloatingProgramPaneWhereItWas)
{
    OuvrePlan(1000, 700);
    SECFrameBar* barre = nullptr;
    ASSERT_NO_FATAL_FAILURE(OuvreProgrammeFlottant(barre));
    barre->MoveWindow(150, 120, 420, 300);
    Attend(20);
    CRect avant;
    barre->GetWindowRect(&avant);
    ASSERT_TRUE(PreferencesCourantes->m_bWorkspace);
    // The plan has a layout of its own, older than where the pane is now.
    m_app->SauveEspaceTravail(m_document->GetPathName());
    barre->MoveWindow(160, 130, 420, 300);
    Attend(20);
    barre->GetWindowRect(&avant);
    // No user has a batch: the run only reloads the plan under its windows.
    fs::remove(m_dossier.Hote("data/users/demo/Batch/demo-BATCH.ovn"));

    m_document->LanceBatch();
    Attend(20);
    // The same pane, where the user left it.
    SECFrameBar* revenue = nullptr;
    ASSERT_NO_FATAL_FAILURE(VerifieProgrammeFlottant(avant, revenue));
    EXPECT_EQ(revenue, barre);
}

TEST_F(ProprietesVues, TheStopCommandPausesARunningSimulationAtARecordAndTheRunGoesOnFromThere)
{
    OuvrePlan(1000, 700);
    OuvreScene();
    Dynamique();
    NCGammeSelection* gamme = m_document->GetGamme();
    m_document->OnUsinerBrut();
    ASSERT_TRUE(AttendEnCoursSansServir());
    NCSimuThread* thread = GetSimulation();
    m_cadre->SendMessage(WM_COMMAND, ID_SIMULATION_ARRETER, 0);
    ASSERT_TRUE(AttendQue([] { return IsSimulationEnPause(); }, 10000));
    EXPECT_FALSE(IsSimulationTerminee());
    const UINT arret = gamme->GetIndiceCourant().GetNumero();
    Attend(100);
    EXPECT_EQ(gamme->GetIndiceCourant().GetNumero(), arret) << "a paused run stays at its record";
    EXPECT_FALSE(thread->IsFini());

    // The run command resumes the same thread from that record to the plan's end.
    m_document->OnUsinerBrut();
    ASSERT_TRUE(AttendQue([] { return IsSimulationTerminee(); }, 30000));
    EXPECT_EQ(GetSimulation(), thread);
    EXPECT_GT(gamme->GetIndiceCourant().GetNumero(), arret);
}

TEST_F(ProprietesVues, DestroyingTheSceneFrameARunDrawsIntoHandsItOnOrStopsTheRun)
{
    OuvrePlan(1000, 700);
    OuvreScene();
    CSceneView* premiere = GetSceneViewActive();
    ASSERT_NE(premiere, nullptr);
    OuvreFenetre(1);
    std::vector<CSceneView*> scenes = Vues<CSceneView>(m_document);
    ASSERT_EQ(scenes.size(), 2u);
    CSceneView* seconde = scenes[0] == premiere ? scenes[1] : scenes[0];
    Dynamique();
    m_document->OnUsinerBrut();
    ASSERT_TRUE(AttendEnCoursSansServir());
    NCSimuThread* thread = GetSimulation();
    ASSERT_NE(thread, nullptr);
    CSceneView* dessinee = thread->GetScene() == &premiere->GetScene() ? premiere : seconde;
    CSceneView* autre = dessinee == premiere ? seconde : premiere;
    ASSERT_EQ(thread->GetScene(), &dessinee->GetScene());

    // Another scene is left: the run goes on in it.
    dessinee->GetParentFrame()->DestroyWindow();
    ASSERT_EQ(GetSimulation(), thread);
    EXPECT_EQ(thread->GetScene(), &autre->GetScene());

    // The last one: the run stops and its thread is gone.
    autre->GetParentFrame()->DestroyWindow();
    EXPECT_EQ(GetSimulation(), nullptr);
    EXPECT_TRUE(Vues<CSceneView>(m_document).empty());
}

TEST_F(ProprietesVues, ClosingASceneFrameWhileTheSimulationRunsSaysSoAndKeepsTheFrame)
{
    OuvrePlan(1000, 700);
    OuvreScene();
    CSceneView* scene = GetSceneViewActive();
    ASSERT_NE(scene, nullptr);
    CFrameWnd* enfant = scene->GetParentFrame();
    Dynamique();
    const size_t boites = m_boites.GetBoites().size();
    m_document->OnUsinerBrut();
    ASSERT_TRUE(AttendEnCoursSansServir());
    enfant->SendMessage(WM_CLOSE);
    ASSERT_EQ(m_boites.GetBoites().size(), boites + 1);
    EXPECT_EQ(m_boites.GetBoites().back().texte,
              CatalogueMessages.GetMessage(3, MsgSimulationImpossible::GROUPE,
                                           MsgSimulationImpossible::SIMULATION_COURS_ARRETEZ_AVANT, 0));
    Attend(20);
    std::vector<CSceneView*> scenes = Vues<CSceneView>(m_document);
    ASSERT_EQ(scenes.size(), 1u);
    EXPECT_EQ(scenes[0], scene);
    EXPECT_TRUE(enfant->IsWindowVisible());
}
