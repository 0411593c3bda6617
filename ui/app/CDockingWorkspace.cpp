/*
 * Builds a docking pane whose tab window holds the user tree and the function tree, and keeps its
 * size and font up to date. The constructor gives the user tree the address of m_fenetresEchange,
 * which is declared before the tree and so outlives it.
 */
#include "ui/app/CDockingWorkspace.h"

#include "platform/ui/WinStyles.h"
#include "services/application/ObjetsProgramme.h"
#include "ui/programs/DessinLignes.h"
#include "ui/ressources/NumerosFenetres.h"

IMPLEMENT_DYNAMIC(CDockingWorkspace, CDockingMsgWnd)

BEGIN_MESSAGE_MAP(CDockingWorkspace, CDockingMsgWnd)
ON_WM_CREATE()
ON_WM_SIZE()
END_MESSAGE_MAP()

CDockingWorkspace::CDockingWorkspace() { m_utilisateurs.SetClientEchange(&m_fenetresEchange); }

CDockingWorkspace::~CDockingWorkspace() = default;

int CDockingWorkspace::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CDockingMsgWnd::OnCreate(lpCreateStruct) == -1) return -1;
    // Both trees are created as children of m_onglets, so it comes first; a -1 from here cancels
    // the whole pane.
    if (!m_onglets.Create(this, WS_CHILD | WS_VISIBLE, ID_ONGLETS)) return -1;
    const CRect r(0, 0, 10, 10);
    const DWORD style =
        WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_EDITLABELS | TVS_SHOWSELALWAYS;
    if (!m_utilisateurs.Create(style, r, &m_onglets, ID_UTILISATEURS) ||
        !m_fonctions.Create(style, r, &m_onglets, ID_FONCTIONS))
        return -1;
    m_onglets.AddTab(&m_utilisateurs,
                     CatalogueMessages.GetMessage(4, MsgEspaceTravail::GROUPE, MsgEspaceTravail::UTILISATEURS, 0), 790);
    m_onglets.AddTab(&m_fonctions,
                     CatalogueMessages.GetMessage(4, MsgEspaceTravail::GROUPE, MsgEspaceTravail::FONCTIONS, 0), 791);
    // Index 0 is the user tree, the first tab added.
    m_onglets.ActivateTab(0);
    AppliquePolice();
    return 0;
}

void CDockingWorkspace::OnSize(UINT nType, int cx, int cy)
{
    CDockingMsgWnd::OnSize(nType, cx, cy);
    CRect dedans;
    GetInsideRect(dedans);
    // The test covers a size message that comes before the tabs have a window.
    if (m_onglets.m_hWnd) m_onglets.MoveWindow(&dedans);
}

void CDockingWorkspace::AppliquePolice()
{
    // The tabs receive the address of m_police, so the font is a member rather than a local. The
    // trees themselves are not given it here.
    NCPolicePreferee::Lit().Cree(m_police);
    m_onglets.SetFontActiveTab(&m_police);
    m_onglets.SetFontInactiveTab(&m_police);
}
