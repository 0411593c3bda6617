/*
 * Builds the plan child frame, whose toolbar depends on the view that is active just before it is
 * created.
 */
#include "ui/frames/CChildFrameView.h"

#include "platform/ui/CMDIFrameWnd.h"
#include "platform/ui/CWinApp.h"
#include "ui/ressources/IdentifiantsDocument.h"
#include "ui/controls/ServicesApplication.h"
#include "ui/plan/CGammeView.h"
#include "ui/plan/CGammeViewBatch.h"
#include "ui/plan/CGammeViewTree.h"
#include "ui/scene/CSceneView.h"

IMPLEMENT_DYNCREATE(CChildFrameView, NCCadreEnfantBarre)
BEGIN_MESSAGE_MAP(CChildFrameView, NCCadreEnfantBarre)
END_MESSAGE_MAP()

CChildFrameView::CChildFrameView() : NCCadreEnfantBarre(ID_BARRE_GAMME) {}

CChildFrameView::~CChildFrameView() = default;

void CChildFrameView::AvantBarre()
{
    // This runs before the toolbar is loaded, so the id set here replaces the one the template put
    // in the application.
    NCServicesFenetres* application = GetServicesFenetres();
    auto* principal = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    CMDIChildWnd* actif = principal ? principal->MDIGetActive() : nullptr;
    if (!application || !actif) return;
    CView* vue = actif->GetActiveView();
    // An active frame without a view counts as a plan. A view of another kind, such as a program,
    // matches neither branch and leaves the id already set.
    if (!vue || dynamic_cast<CGammeView*>(vue) || dynamic_cast<CGammeViewTree*>(vue) ||
        dynamic_cast<CGammeViewBatch*>(vue))
        application->SetBarreCourante(ID_BARRE_GAMME);
    else if (dynamic_cast<CSceneView*>(vue))
        application->SetBarreCourante(ID_BARRE_SCENE);
}
