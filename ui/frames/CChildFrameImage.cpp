/*
 * Puts image views in an MDI child frame whose caption is settled in two steps, the style before
 * the window exists and the text once the toolbar is loaded.
 */
#include "ui/frames/CChildFrameImage.h"

#include "services/messages/CMessage.h"
#include "services/registry/Avertissements.h"
#include "ui/controls/AccesseursSimulation.h"
#include "ui/controls/ServicesApplication.h"
#include "ui/ressources/IdentifiantsDocument.h"
#include "ui/ressources/NumerosFenetres.h"

IMPLEMENT_DYNCREATE(CChildFrameImage, NCCadreEnfantBarre)
BEGIN_MESSAGE_MAP(CChildFrameImage, NCCadreEnfantBarre)
ON_WM_CLOSE()
END_MESSAGE_MAP()

CChildFrameImage::CChildFrameImage() : NCCadreEnfantBarre(ID_BARRE_IMAGE) {}

CChildFrameImage::~CChildFrameImage() = default;

BOOL CChildFrameImage::PreCreateWindow(CREATESTRUCT& cs)
{
    // The image frames keep their own caption.
    cs.style &= ~DWORD(FWS_ADDTOTITLE);
    // FWS_ADDTOTITLE would let the framework put the document title in the caption, over the text
    // ApresBarre sets.
    return NCCadreEnfantBarre::PreCreateWindow(cs);
}

void CChildFrameImage::ApresBarre() { SetWindowText(GetMessage(8, MsgImages::GROUPE, MsgImages::IMAGES, 0)); }

void CChildFrameImage::OnClose()
{
    // Returning without the base call is what keeps the window open.
    if (IsSimulationEnCours()) {
        AfficheAvertissement(8, 0);
        return;
    }
    if (GetServicesSimulation().IsFilmEnCours()) {
        AfficheAvertissement(11, 0);
        return;
    }
    NCCadreEnfantBarre::OnClose();
}
