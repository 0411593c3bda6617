#include "ui/frames/NCDockableFrameView.h"

#include "platform/ui/CMDIChildWnd.h"
#include "platform/ui/CMDIFrameWnd.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/SECMDIFrameWnd.h"
#include "platform/ui/SECMultiDocTemplate.h"
#include "plan/process/NCGamme.h"
#include "ui/document/IdentifiantsDocument.h"
#include "ui/document/NCApplicationDocument.h"
#include "ui/plan/CGammeViewTree.h"

IMPLEMENT_DYNCREATE(NCDockableFrameView, NCCadreAncrableBarre)
BEGIN_MESSAGE_MAP(NCDockableFrameView, NCCadreAncrableBarre)
ON_COMMAND(ID_NOUVELLE_SCENE, OnNouvelleScene)
ON_COMMAND(ID_NOUVEAU_PROGRAMME, OnNouveauProgramme)
ON_COMMAND(ID_NOUVEAU_MULTI_PROGRAMME, OnNouveauMultiProgramme)
END_MESSAGE_MAP()

namespace {

// The n-th template of the application (0 plan, 1 scene, 2 program, 3 several channels).
SECMultiDocTemplate* Modele(int n)
{
    CWinApp* application = AfxGetApp();
    POSITION p = application ? application->GetFirstDocTemplatePosition() : nullptr;
    for (int i = 0; p; ++i) {
        CDocTemplate* modele = application->GetNextDocTemplate(p);
        if (i == n) return dynamic_cast<SECMultiDocTemplate*>(modele);
    }
    return nullptr;
}

} // namespace

NCDockableFrameView::NCDockableFrameView() : NCCadreAncrableBarre(ID_BARRE_GAMME) {}

NCDockableFrameView::~NCDockableFrameView() = default;

LRESULT NCDockableFrameView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The docked plan tree stays.
    if (message == WM_CLOSE && dynamic_cast<CGammeViewTree*>(GetActiveView())) return 0;
    return NCCadreAncrableBarre::WindowProc(message, wParam, lParam);
}

void NCDockableFrameView::OnNouvelleScene()
{
    auto* principal = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    CMDIChildWnd* actif = principal ? principal->MDIGetActive() : nullptr;
    CDocument* document = actif ? actif->GetActiveDocument() : nullptr;
    SECMultiDocTemplate* modele = Modele(1);
    if (!document || !modele) return;
    if (NCApplicationDocument* application = GetApplicationDocument()) application->SetBarreCourante(ID_BARRE_SCENE);
    CFrameWnd* cadre = modele->CreateNewFrame(document, actif);
    if (!cadre) return;
    modele->InitialUpdateFrame(cadre, document);
    cadre->ShowWindow(SW_SHOWMAXIMIZED);
}

void NCDockableFrameView::OnNouveauProgramme() { OuvreProgramme(2); }

void NCDockableFrameView::OnNouveauMultiProgramme()
{
    // The window of every channel only for a machine of several channels.
    NCGamme* gamme = GetGammeCourante();
    OuvreProgramme(gamme && gamme->GetNbMachines() > 0 && gamme->GetNbCanaux(0) > 1 ? 3 : 2);
}

void NCDockableFrameView::OuvreProgramme(int rang)
{
    auto* principal = dynamic_cast<SECMDIFrameWnd*>(AfxGetMainWnd());
    CMDIChildWnd* actif = principal ? principal->MDIGetActive() : nullptr;
    CDocument* document = actif ? actif->GetActiveDocument() : nullptr;
    SECMultiDocTemplate* modele = Modele(rang);
    if (!document || !modele) return;
    principal->GetAncragesVues() = {AFX_IDW_DOCKBAR_RIGHT};
    if (NCApplicationDocument* application = GetApplicationDocument())
        application->SetBarreCourante(ID_BARRE_PROGRAMME);
    if (CFrameWnd* cadre = modele->CreateDockingFrame(document, actif, TRUE, 0))
        modele->InitialUpdateFrame(cadre, document);
    principal->GetAncragesVues() = {AFX_IDW_DOCKBAR_LEFT};
}
