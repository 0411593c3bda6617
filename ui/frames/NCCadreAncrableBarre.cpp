/*
 * Creates a dockable frame's toolbar ahead of its view and passes later size and visibility
 * changes to the shared toolbar functions.
 */
#include "ui/frames/NCCadreAncrableBarre.h"

#include "ui/frames/BarreCadre.h"

IMPLEMENT_DYNAMIC(NCCadreAncrableBarre, SECDockableFrame)
BEGIN_MESSAGE_MAP(NCCadreAncrableBarre, SECDockableFrame)
END_MESSAGE_MAP()

NCCadreAncrableBarre::~NCCadreAncrableBarre() = default;

BOOL NCCadreAncrableBarre::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext)
{
    if (!CreeBarreCadre(this, m_barre, m_nIdParDefaut)) return FALSE;
    // The toolbar is loaded here but the base has not yet made the view, so overrides cannot rely
    // on one.
    ApresBarre();
    return SECDockableFrame::OnCreateClient(lpcs, pContext);
}

void NCCadreAncrableBarre::AppliqueTailleIcones() { AppliqueTailleIconesBarre(this, m_barre); }

void NCCadreAncrableBarre::AfficheBarre() { AfficheBarreCadre(this, m_barre); }
