#pragma once
// The simulator's application as the scene tests need it: the plan and scene templates on the
// process-plan document, and a shown main frame of the test's own kind; and the count of the
// scene's pixels of a colour.
#include <GL/glew.h>

#include <QTest>
#include <vector>

#include "controller/execution/tests/InstallationEssai.h"
#include "engines/demarrage/InstallationMoteur.h"

#include "engines/simulation/NCCadreSansFenetre.h"
#include "engines/simulation/NCSimuThread.h"
#include "plan/current/NCGammeSelection.h"
#include "plan/elements/NCGammeSimulation.h"
#include "platform/gl/NCContexteGL.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/NCContexteGLVue.h"
#include "platform/ui/SECMDIFrameWnd.h"
#include "platform/ui/tests/OutilsFenetres.h"
#include "scene/gl/EcritImage.h"
#include "ui/document/AccesseursApplication.h"
#include "ui/controls/NCCadreDocument.h"
#include "ui/document/CGammeDoc.h"
#include "ui/document/NCApplicationDocument.h"
#include "ui/frames/CChildFrameScene.h"
#include "ui/frames/CChildFrameView.h"
#include "ui/frames/NCMultiDocTemplateScene.h"
#include "ui/frames/NCMultiDocTemplateView.h"
#include "ui/plan/CGammeView.h"
#include "ui/ressources/RessourcesOrvanix8.h"
#include "ui/scene/CScene.h"
#include "ui/scene/CSceneView.h"
#include "ui/setup/DialoguesSetup.h"
#include "ui/simulation/DialoguesSimulation.h"
#include "ui/tools/DialoguesOutils.h"
#include "ui/panels/DialoguesPanneaux.h"

template <class Cadre>
class CApplicationSceneEssai : public CWinApp, public NCApplicationDocument {
public:
    CApplicationSceneEssai() : CWinApp("Orvanix8")
    {
        InscritDialoguesSetup(GetRegistreDialogues());
        InscritDialoguesSimulation(GetRegistreDialogues());
        InscritDialoguesOutils(GetRegistreDialogues());
        InscritDialoguesPanneaux(GetRegistreDialogues());
    }
    NCMultiDocTemplateView* gamme = nullptr;
    NCMultiDocTemplateScene* scene = nullptr;
    BOOL InitInstance() override
    {
        SetRessources(&RessourcesOrvanix8());
        gamme = new NCMultiDocTemplateView(131, RUNTIME_CLASS(CGammeDoc), RUNTIME_CLASS(CChildFrameView),
                                           RUNTIME_CLASS(CGammeView));
        AddDocTemplate(gamme);
        scene = new NCMultiDocTemplateScene(131, RUNTIME_CLASS(CGammeDoc), RUNTIME_CLASS(CChildFrameScene),
                                            RUNTIME_CLASS(CSceneView));
        AddDocTemplate(scene);
        auto* cadre = new Cadre;
        if (!cadre->LoadFrame(131)) return FALSE;
        m_pMainWnd = cadre;
        cadre->ShowWindow(SW_SHOW);
        return TRUE;
    }
};

// The pixels of the scene's picture, drawn again, for which the test on their RGB bytes holds;
// the first pixel of the picture is visited last.
template <class F>
int ComptePixels(CScene& scene, const F& test)
{
    scene.Redessine();
    scene.ActiveContexte();
    const int largeur = scene.GetLargeur(), hauteur = scene.GetHauteur();
    const std::vector<BYTE> pixels = LitImageContexte(largeur, hauteur);
    int compte = 0;
    for (int y = hauteur - 1; y >= 0; --y)
        for (int x = largeur - 1; x >= 0; --x)
            compte += test(pixels.data() + size_t(y) * size_t(PasLigneImage(largeur)) + size_t(3 * x)) ? 1 : 0;
    return compte;
}

// A checksum of the scene's picture, drawn again: it changes when anything drawn moves.
inline long SommeImage(CScene& scene)
{
    long somme = 0, rang = 0;
    ComptePixels(scene, [&](const BYTE* p) {
        somme += (p[0] + 3 * p[1] + 7 * p[2]) * (++rang % 97);
        return false;
    });
    return somme;
}

// The sample plan open in its plan window and one scene window, in image style, under the
// application with a main frame of the test's kind; the modeless dialogs and the frame closed
// at the end.
// The plan opened in its plan window and one scene window.
template <class Application>
void OuvrePlanScene(Application& application, const CString& chemin, CGammeDoc*& document, CSceneView*& vue)
{
    document = dynamic_cast<CGammeDoc*>(application.gamme->OpenDocumentFile(chemin));
    ASSERT_NE(document, nullptr);
    CFrameWnd* enfant = application.scene->CreateNewFrame(document, nullptr);
    ASSERT_NE(enfant, nullptr);
    application.scene->InitialUpdateFrame(enfant, document);
    vue = dynamic_cast<CSceneView*>(enfant->GetActiveView());
    ASSERT_NE(vue, nullptr);
}

template <class Cadre>
class PlanSceneEssai : public InstallationEssai {
protected:
    void SetUp() override
    {
        InstallationEssai::SetUp();
        InstalleMoteur();
        ASSERT_TRUE(application.InitInstance());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(application.m_pMainWnd->GetWidget()));
        ASSERT_NO_FATAL_FAILURE(OuvrePlanScene(application, m_dossier.Win(Demo(m_plan)), document, vue));
        vue->GetScene().SetStyleAffichage(2);
    }
    void TearDown() override
    {
        application.FermePanneaux();
        if (CWnd* principal = application.m_pMainWnd) principal->SendMessage(WM_CLOSE);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        application.SetRessources(nullptr);
        InstallationEssai::TearDown();
    }

    // The plan the test opens, in the demo user's folder.
    std::string m_plan = "Gammes/fraiseuse3.ovn";
    CApplicationSceneEssai<Cadre> application;
    CGammeDoc* document = nullptr;
    CSceneView* vue = nullptr;
};

// A hidden main frame: the run serves its messages on its own thread and never waits.
class CCadreSimulationEssai : public SECMDIFrameWnd, public NCCadreDocument, public NCCadreSimulation {
public:
    void PosteMessage(UINT message, WPARAM w, LPARAM l) override { sansFenetre.PosteMessage(message, w, l); }
    bool IsVisible() const override { return false; }
    // The measures tab: one line a text.
    void AfficheMesure(const CString& texte) override { mesures += texte + "\r\n"; }
    void EffaceMesures() override { mesures.Empty(); }
    CString GetTexteMesures() const override { return mesures; }
    NCCadreSansFenetre sansFenetre;
    CString mesures;
};

// The sample plan in one scene window drawn in the window's own context, as in the program,
// under a hidden main frame, and run to its end by an engine.
class SimulationSceneEssai : public InstallationEssai {
protected:
    void SetUp() override
    {
        InstallationEssai::SetUp();
        InstalleMoteur();
        InstalleFabriqueContexteGL(&NCContexteGLVue::Fabrique);
        ASSERT_TRUE(application.InitInstance());
        cadre = static_cast<CCadreSimulationEssai*>(application.m_pMainWnd);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(cadre->GetWidget()));
    }
    void TearDown() override
    {
        if (GetSimulation()) ArreteSimulation();
        if (CWnd* principal = application.m_pMainWnd) principal->SendMessage(WM_CLOSE);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        application.SetRessources(nullptr);
        InstalleFabriqueContexteGL(nullptr);
        InstallationEssai::TearDown();
    }
    void OuvreAvecScene()
    {
        ASSERT_NO_FATAL_FAILURE(
            OuvrePlanScene(application, m_dossier.Win(Demo("Gammes/fraiseuse3.ovn")), document, vue));
    }
    // The plan cut to its end by the engine of that kind.
    void Simule(unsigned type)
    {
        ASSERT_NO_FATAL_FAILURE(OuvreAvecScene());
        NCGammeSelection* gamme = document->GetGamme();
        auto* simulation = new NCGammeSimulation;
        simulation->SetTypeSimulation(type);
        gamme->SetGammeSimulation(simulation);
        cadre->sansFenetre.SetGamme(gamme);
        document->OnUsinerBrut();
        ASSERT_TRUE(AttendQue([] { return IsSimulationTerminee(); }, 60000));
    }

    CApplicationSceneEssai<CCadreSimulationEssai> application;
    CCadreSimulationEssai* cadre = nullptr;
    CGammeDoc* document = nullptr;
    CSceneView* vue = nullptr;
};
