#pragma once
// The simulator's application as the scene tests need it: the plan and scene templates on the
// process-plan document, and a shown main frame of the test's own kind; and the count of the
// scene's pixels of a colour.
#include <GL/glew.h>

#include <vector>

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
