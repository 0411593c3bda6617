/*
 * Creates an MDI child frame's toolbar ahead of its view, with a hook on each side of that step.
 */
#include "ui/frames/NCCadreEnfantBarre.h"

#include "ui/frames/BarreCadre.h"

IMPLEMENT_DYNAMIC(NCCadreEnfantBarre, SECMDIChildWnd)
BEGIN_MESSAGE_MAP(NCCadreEnfantBarre, SECMDIChildWnd)
END_MESSAGE_MAP()

NCCadreEnfantBarre::~NCCadreEnfantBarre() = default;

BOOL NCCadreEnfantBarre::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext)
{
    // Must come first: an override may change the application's toolbar id, which is used when the
    // toolbar is created.
    AvantBarre();
    if (!CreeBarreCadre(this, m_barre, m_nIdParDefaut)) return FALSE;
    ApresBarre();
    return SECMDIChildWnd::OnCreateClient(lpcs, pContext);
}

void NCCadreEnfantBarre::AppliqueTailleIcones() { AppliqueTailleIconesBarre(this, m_barre); }

void NCCadreEnfantBarre::AfficheBarre() { AfficheBarreCadre(this, m_barre); }
