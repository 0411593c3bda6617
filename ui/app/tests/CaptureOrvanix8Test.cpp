// The simulator as it starts for a user: the demo user logs in, a sample plan opens in its
// plan, scene and program windows, its simulation runs to the end through the main frame,
// and the program view stands on the last simulated block. The main window is then written
// as a picture (build folder "captures", and ORVANIX_IMAGES when set).
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <filesystem>
#include <memory>

#include "engines/demarrage/InstallationMoteur.h"
#include "engines/simulation/PiloteSimulation.h"
#include "plan/current/NCGammeSelection.h"
#include "plan/elements/NCGammeSimulation.h"
#include "engines/simulation/NCIterateurSimu.h"
#include "engines/simulation/NCSimuThread.h"
#include "machine/records/ListeRecords.h"
#include "platform/ui/CDocTemplate.h"
#include "platform/ui/NCBoitesMessage.h"
#include "platform/ui/WinIdentifiants.h"
#include "platform/ui/tests/OutilsFenetres.h"
#include "platform/win32/WinFile.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "platform/win32/tests/ReglageEnvironnement.h"
#include "services/registry/NCRegistre.h"
#include "ui/app/CMainFrame.h"
#include "ui/app/COrvanix8App.h"
#include "ui/document/AccesseursApplication.h"
#include "ui/document/CGammeDoc.h"
#include "ui/programs/NCConsultView.h"
#include "ui/scene/CSceneView.h"
#include "ui/app/tests/InstallationApplication.h"

namespace fs = std::filesystem;

namespace {

class Simulateur : public InstallationApplication {
protected:
    void SetUp() override
    {
        InstallationApplication::SetUp();
        InstalleMoteur();
    }
    void TearDown() override
    {
        if (GetSimulation()) ArreteSimulation();
        if (m_app && m_app->GetMainFrame()) m_app->GetMainFrame()->DestroyWindow();
        m_app.reset();
        InstallationApplication::TearDown();
    }

    std::unique_ptr<COrvanix8App> m_app;
};

TEST_F(Simulateur, ASamplePlanSimulatedWithItsProgramViewFollowingAndAPictureOfTheMainWindow)
{
    RepondConnexion("");
    m_app = std::make_unique<COrvanix8App>();
    m_app->m_lpCmdLine = "-u demo -j fraiseuse3.ovn";
    ASSERT_TRUE(m_app->InitInstance());
    CMainFrame* cadre = m_app->GetMainFrame();
    ASSERT_NE(cadre, nullptr);
    cadre->MoveWindow(0, 0, 1024, 720);
    auto* document = dynamic_cast<CGammeDoc*>(m_app->GetPremiereGamme());
    ASSERT_NE(document, nullptr);
    ASSERT_FALSE(document->IsEchecChargement());

    // A scene window and a program window of the plan.
    cadre->SendMessage(WM_COMMAND, 33052, 0);
    if (!GetSceneViewActive()) {
        POSITION pos = m_app->GetFirstDocTemplatePosition();
        m_app->GetNextDocTemplate(pos);
        CDocTemplate* scene = m_app->GetNextDocTemplate(pos);
        CFrameWnd* enfant = scene->CreateNewFrame(document, nullptr);
        ASSERT_NE(enfant, nullptr);
        scene->InitialUpdateFrame(enfant, document, TRUE);
    }
    POSITION pos = m_app->GetFirstDocTemplatePosition();
    m_app->GetNextDocTemplate(pos);
    m_app->GetNextDocTemplate(pos);
    CDocTemplate* programmes = m_app->GetNextDocTemplate(pos);
    CFrameWnd* enfant = programmes->CreateNewFrame(document, nullptr);
    ASSERT_NE(enfant, nullptr);
    programmes->InitialUpdateFrame(enfant, document, TRUE);
    auto* vue = dynamic_cast<NCConsultView*>(enfant->GetActiveView());
    ASSERT_NE(vue, nullptr);
    ASSERT_FALSE(vue->GetEditeur().IsVide());
    vue->OuvreTout();

    // The run starts through the main frame, which serves its messages, and reaches its end:
    // the engine has passed its last record and the thread waits for the stop. Once stopped,
    // the plan goes to its last record and every view follows it.
    NCGammeSelection* gamme = document->GetGamme();
    auto* simulation = new NCGammeSimulation;
    simulation->SetTypeSimulation(NCIterateurSimu::DYNAMIQUE);
    gamme->SetGammeSimulation(simulation);
    CSceneView* scene = GetSceneViewActive();
    ASSERT_NE(LanceThreadSimulation(gamme, scene ? &scene->GetScene() : nullptr, cadre, false), nullptr);
    ASSERT_TRUE(AttendQue([] { return IsSimulationTerminee(); }, 30000))
        << "the run stopped before its end: " << (GetSimulation() ? GetSimulation()->IsEnCours() : false);
    NCSimuThread* thread = GetSimulation();
    ASSERT_TRUE(thread->IsFini());
    ASSERT_NE(thread->GetIterateur(), nullptr);
    EXPECT_TRUE(thread->GetIterateur()->IsFini());
    ArreteSimulation();
    ASSERT_EQ(GetSimulation(), nullptr);
    NCConsult::ListeRecords* liste = gamme->GetListeRecordsCourante();
    ASSERT_NE(liste, nullptr);
    ASSERT_GT(liste->GetNombre(), 10u);
    for (UINT n : {liste->GetNombre() / 2, liste->GetNombre() - 1}) {
        gamme->SetRecordArret(n);
        const NCConsult::Indice position = gamme->GetIndiceCourant();
        const int lien = vue->GetEditeur().GetLienAppel(position.GetProgramme(0, vue->GetCanal()));
        EXPECT_EQ(vue->GetEditeur().GetCourante().lien, lien) << n;
        EXPECT_EQ(vue->GetEditeur().GetCourante().ligne, position.GetLigne(0, vue->GetCanal())) << n;
    }
    cadre->SendMessage(WM_COMMAND, ID_WINDOW_TILE_HORZ, 0);
    Attend(100);

    const QPixmap image = CaptureFenetre(cadre->GetWidget());
    ASSERT_FALSE(image.isNull());
    const QString nom = "orvanix8-" + QGuiApplication::platformName() + ".png";
    const QString dossier = QStringLiteral(ORVANIX_BINARY_DIR "/captures");
    QDir().mkpath(dossier);
    EXPECT_TRUE(image.save(dossier + "/" + nom));
    if (const char* garde = std::getenv("ORVANIX_IMAGES"); garde && *garde)
        EXPECT_TRUE(image.save(QString(garde) + "/" + nom));
}

} // namespace
