#pragma once
// The simulator's application as the scene tests need it: the plan and scene templates on the
// process-plan document, and a shown main frame of the test's own kind; and the count of the
// scene's pixels of a colour.
#include <GL/glew.h>

#include <QTest>
#include <vector>

#include "controller/execution/tests/InstallationEssai.h"
#include "engines/demarrage/InstallationMoteur.h"

#include "scene/gl/EcritImage.h"
#include "platform/ui/CWinApp.h"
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

template <class Cadre>
class CApplicationSceneEssai : public CWinApp, public NCApplicationDocument {
public:
    CApplicationSceneEssai() : CWinApp("Orvanix8") {}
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
    std::vector<BYTE> pixels(size_t(PasLigneImage(largeur)) * size_t(hauteur));
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, largeur, hauteur, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    int compte = 0;
    for (int y = hauteur - 1; y >= 0; --y)
        for (int x = largeur - 1; x >= 0; --x)
            compte += test(pixels.data() + size_t(y) * size_t(PasLigneImage(largeur)) + size_t(3 * x)) ? 1 : 0;
    return compte;
}

// The sample plan open in its plan window and one scene window, in image style, under the
// application with a main frame of the test's kind; the modeless dialogs and the frame closed
// at the end.
template <class Cadre>
class PlanSceneEssai : public InstallationEssai {
protected:
    void SetUp() override
    {
        InstallationEssai::SetUp();
        InstalleMoteur();
        ASSERT_TRUE(application.InitInstance());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(application.m_pMainWnd->GetWidget()));
        document =
            dynamic_cast<CGammeDoc*>(application.gamme->OpenDocumentFile(m_dossier.Win(Demo("Gammes/fraiseuse3.ovn"))));
        ASSERT_NE(document, nullptr);
        CFrameWnd* enfant = application.scene->CreateNewFrame(document, nullptr);
        ASSERT_NE(enfant, nullptr);
        application.scene->InitialUpdateFrame(enfant, document);
        vue = dynamic_cast<CSceneView*>(enfant->GetActiveView());
        ASSERT_NE(vue, nullptr);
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

    CApplicationSceneEssai<Cadre> application;
    CGammeDoc* document = nullptr;
    CSceneView* vue = nullptr;
};
