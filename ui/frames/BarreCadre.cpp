/*
 * Creates the toolbars of the child frames, sizes their icons and shows or hides them according to
 * the current preferences. The first three functions work on one bar; the last two go through the
 * views of the active plan document and call the matching method of each frame, so that a changed
 * preference reaches windows already open. Without preferences, icons are small and bars are
 * visible.
 */
#include "ui/frames/BarreCadre.h"

#include <algorithm>
#include <vector>

#include "core/preferences/NCPreferenceLib.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CToolBar.h"
#include "platform/ui/CDocument.h"
#include "platform/ui/CView.h"
#include "ui/controls/ServicesApplication.h"
#include "ui/frames/CChildFrameImage.h"
#include "ui/frames/CChildFrameScene.h"
#include "ui/frames/CChildFrameTape.h"
#include "ui/frames/CChildFrameView.h"
#include "ui/frames/NCDockableFrameScene.h"
#include "ui/frames/NCDockableFrameTape.h"
#include "ui/frames/NCDockableFrameView.h"

bool CreeBarreCadre(CFrameWnd* cadre, CToolBar& barre, int idParDefaut)
{
    NCServicesFenetres* application = GetServicesFenetres();
    // The default number serves only when there is no application service; otherwise the
    // application's current bar is used.
    const int id = application ? application->GetBarreCourante() : idParDefaut;
    if (!barre.CreateEx(cadre) || !barre.LoadToolBar(UINT(id))) return false;
    const NCPreferenceLib* preferences = PreferencesCourantes;
    if (preferences && !preferences->m_bToolbarsChild) barre.ShowWindow(SW_HIDE);
    return true;
}

void AppliqueTailleIconesBarre(CFrameWnd* cadre, CToolBar& barre)
{
    if (!barre.m_hWnd) return;
    const bool grandes = PreferencesCourantes && PreferencesCourantes->IsGrandesIconesToolbars();
    const SIZE image = grandes ? SIZE{22, 24} : SIZE{16, 16};
    // Each button is 7 pixels larger than its image both ways: 16 by 16 gives 23 by 23, and 22 by
    // 24 gives 29 by 31.
    barre.SetSizes(SIZE{image.cx + 7, image.cy + 7}, image);
    if (cadre) cadre->RecalcLayout();
    barre.Invalidate();
}

void AfficheBarreCadre(CFrameWnd* cadre, CToolBar& barre)
{
    if (!barre.m_hWnd) return;
    const bool montre = !PreferencesCourantes || PreferencesCourantes->m_bToolbarsChild;
    barre.ShowWindow(montre ? SW_SHOW : SW_HIDE);
    // Showing or hiding the bar changes the room left for the view, so the frame is laid out
    // again.
    if (cadre) cadre->RecalcLayout();
    barre.Invalidate();
}

namespace {

// Runs the action once for each parent frame, even when several views share it. Without an active
// document it does nothing.
template <typename Action>
void PourCadresVues(Action action)
{
    CDocument* document = GetServicesVues().GetDocumentGammeActif();
    std::vector<CFrameWnd*> faits;
    for (POSITION pos = document ? document->GetFirstViewPosition() : nullptr; pos;) {
        // GetNextView moves pos forward, so the loop has no step of its own and the continue below
        // cannot stall it.
        CView* vue = document->GetNextView(pos);
        CFrameWnd* cadre = vue ? vue->GetParentFrame() : nullptr;
        if (!cadre || std::find(faits.begin(), faits.end(), cadre) != faits.end()) continue;
        faits.push_back(cadre);
        action(cadre);
    }
}

} // namespace

void AppliqueTailleIconesFenetres()
{
    // Frames of other types are passed over, so a new frame class must be added here to follow the
    // icon size.
    PourCadresVues([](CFrameWnd* cadre) {
        if (auto* c = dynamic_cast<NCDockableFrameTape*>(cadre)) c->AppliqueTailleIcones();
        if (auto* c = dynamic_cast<NCDockableFrameView*>(cadre)) c->AppliqueTailleIcones();
        if (auto* c = dynamic_cast<NCDockableFrameScene*>(cadre)) c->AppliqueTailleIcones();
        if (auto* c = dynamic_cast<CChildFrameImage*>(cadre)) c->AppliqueTailleIcones();
        if (auto* c = dynamic_cast<CChildFrameScene*>(cadre)) c->AppliqueTailleIcones();
    });
}

void AfficheBarresFenetres()
{
    // This list of types is separate from the one for icon sizes, and each must be kept up to date
    // on its own.
    PourCadresVues([](CFrameWnd* cadre) {
        if (auto* c = dynamic_cast<CChildFrameScene*>(cadre)) c->AfficheBarre();
        if (auto* c = dynamic_cast<NCDockableFrameScene*>(cadre)) c->AfficheBarre();
        if (auto* c = dynamic_cast<CChildFrameTape*>(cadre)) c->AfficheBarre();
        if (auto* c = dynamic_cast<NCDockableFrameTape*>(cadre)) c->AfficheBarre();
        if (auto* c = dynamic_cast<CChildFrameView*>(cadre)) c->AfficheBarre();
        if (auto* c = dynamic_cast<NCDockableFrameView*>(cadre)) c->AfficheBarre();
    });
}
