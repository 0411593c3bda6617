/*
 * Specialises the generic object dialog CObjetDlg for clamps (NCBride). Both constructors hand the
 * base the same constant model, and the overrides supply what differs for a clamp: its three
 * pages, their tab titles, an empty object and the naming dialog. The page pointers set in
 * CreePages are then used by the validity check and the refresh, which both accept a null pointer.
 */
#include "ui/setup/CBrideDlg.h"

#include "scene/sets/NCBride.h"
#include "services/application/ObjetsProgramme.h"
#include "ui/setup/CBrideDlgDefinition.h"
#include "ui/setup/CBrideDlgNouveau.h"
#include "ui/setup/CBrideDlgPositionXP.h"
#include "ui/setup/CBrutDlgOffset.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {
// Filled by position: values must stay in the order of NCModeleObjetDlg's fields, since two
// swapped integers would still compile.
const NCModeleObjetDlg kModele{CBrideDlg::IDD,
                               MsgBride::GROUPE,
                               {MsgBride::GROUPE, MsgBride::NOUVELLE_BRIDE},
                               4,
                               "*.clp",
                               4,
                               3,
                               1593,
                               1592,
                               1594,
                               1601,
                               1596,
                               1597,
                               1598,
                               1599,
                               1600,
                               1604,
                               1605,
                               {1602, 3, 4, 1603},
                               {1607, 1392, 1393, 1606},
                               1595,
                               3097,
                               3098,
                               871};
} // namespace

CBrideDlg::CBrideDlg(CUser* utilisateur, const CString& nom, CWnd* pParent)
    : CObjetDlg(kModele, utilisateur, nom, pParent)
{
}

CBrideDlg::CBrideDlg(const CString& nom, int elementGamme, CWnd* pParent)
    : CObjetDlg(kModele, nom, elementGamme, pParent)
{
}

void CBrideDlg::CreePages()
{
    // The order in m_pages must match the indices in LibelleOnglet: 0 definition, 1 position, 2
    // offset.
    m_pPageDefinition = new CBrideDlgDefinition(this);
    m_pPagePosition = new CBrideDlgPositionXP(this);
    m_pPageOffset = new CBrutDlgOffset(this, 4);
    m_pages = {m_pPageDefinition, m_pPagePosition, m_pPageOffset};
}

CString CBrideDlg::LibelleOnglet(int i) const
{
    switch (i) {
    case 0: return CatalogueMessages.GetMessage(2, MsgDefinitionBride::GROUPE, MsgDefinitionBride::DEFINITION, 0);
    case 1: return CatalogueMessages.GetMessage(2, MsgPlacementBride::GROUPE, MsgPlacementBride::MISE_POSITION, 0);
    default:
        // Index 2 lands here, as would any other value, so an added page needs its own case.
        return CatalogueMessages.GetMessage(2, MsgChangementPosition::GROUPE,
                                            MsgChangementPosition::CHANGEMENT_POSITION, 0);
    }
}

// The new object is not kept here; the caller receives the only pointer to it.
NCFile* CBrideDlg::CreeObjetVide() const { return new NCBride; }

CNomObjetDlg* CBrideDlg::CreeDialogueNom() const { return new CBrideDlgNouveau(nullptr, CString(), nullptr); }

// Without a definition page there is nothing to refuse, so the answer is true.
bool CBrideDlg::IsDefinitionValide() { return !m_pPageDefinition || m_pPageDefinition->IsValide(); }

void CBrideDlg::RafraichitPages()
{
    CObjetDlg::RafraichitPages();
    if (m_pPageOffset) m_pPageOffset->MajRevolutionBride();
}

void CBrideDlg::ApresNouveau()
{
    Collapse();
    // The details control stays disabled after the collapse; a dialog without that control is
    // tolerated.
    if (CWnd* details = GetDlgItem(m_modele.details)) details->EnableWindow(FALSE);
    RafraichitPages();
    RafraichitVue(false);
}
