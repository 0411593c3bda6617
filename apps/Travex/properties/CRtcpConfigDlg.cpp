/*
 * Shows RTCP configurations in a grid, one row per list element at the same index, with the
 * selected row's pivot in three edit fields. Edits go at once into the page's own list; after a
 * cell edit, an addition or a deletion the grid is rebuilt from that list and a row is selected
 * again. A refresh flag keeps the page's own writes to the pivot fields from being taken for
 * typing. The machine is written only in Valide, which hands it the whole list.
 */
#include "apps/Travex/properties/CRtcpConfigDlg.h"

#include "apps/Travex/entities/OutilsPages.h"
#include "apps/Travex/properties/OutilsProprietes.h"
#include "apps/Travex/common/NumerosTravex.h"
#include "core/files/TexteValeurs.h"
#include "machine/kinematics/NCRtcpConfig.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "services/messages/CMessage.h"
#include "ui/controls/ControlesSimulation.h"

namespace travex {

// The pivot ranges, and every IDC_PIVOT_X + i below, need the three field ids to stay consecutive:
// 1027, 1028 and 1029 for x, y and z.
BEGIN_MESSAGE_MAP(CRtcpConfigDlg, NCPreTranslatePropertyPage)
ON_MESSAGE(NCListCtrl::WM_LISTE_DEBUT_EDITION, OnDebutEdition)
ON_MESSAGE(NCListCtrl::WM_LISTE_FIN_EDITION, OnFinEdition)
ON_CONTROL_RANGE(EN_CHANGE, CRtcpConfigDlg::IDC_PIVOT_X, CRtcpConfigDlg::IDC_PIVOT_Z, OnPivot)
ON_CONTROL_RANGE(EN_KILLFOCUS, CRtcpConfigDlg::IDC_PIVOT_X, CRtcpConfigDlg::IDC_PIVOT_Z, OnQuittePivot)
ON_BN_CLICKED(CRtcpConfigDlg::IDC_NOUVEAU, OnNouveau)
ON_BN_CLICKED(CRtcpConfigDlg::IDC_SUPPRIME, OnSupprime)
ON_BN_CLICKED(CRtcpConfigDlg::IDC_HAUT, OnHaut)
ON_BN_CLICKED(CRtcpConfigDlg::IDC_BAS, OnBas)
END_MESSAGE_MAP()

CRtcpConfigDlg::CRtcpConfigDlg(NCMachine* machine, CPropertySheet*)
    : NCPreTranslatePropertyPage(IDD), m_pMachine(machine), m_pListe(std::make_unique<NCListeRtcpConfig>())
{
    m_psp.dwFlags &= ~PSP_HASHELP;
    if (machine) *m_pListe = machine->GetListeRtcpConfig();
}

// Defined here because the header only forward-declares NCListeRtcpConfig, and unique_ptr needs
// the complete type to delete it.
CRtcpConfigDlg::~CRtcpConfigDlg() = default;

BOOL CRtcpConfigDlg::OnInitDialog()
{
    NCPreTranslatePropertyPage::OnInitDialog();
    EcritTextes(*this, {{6098, 2, MsgControleur::GROUPE, MsgControleur::RTCP, MsgControleur::CONFIGURATIONS_RTCP},
                        {6102, 2, MsgControleur::GROUPE, MsgControleur::RTCP, MsgControleur::LONGUEUR_PIVOT}});
    m_boutons[0].AttacheBitmap(IDC_NOUVEAU, this, 250);
    m_boutons[1].AttacheBitmap(IDC_SUPPRIME, this, 251);
    m_boutons[2].AttacheBitmap(IDC_HAUT, this, 248);
    m_boutons[3].AttacheBitmap(IDC_BAS, this, 249);
    m_grille.SubclassDlgItem(IDC_GRILLE, this);
    PrepareGrille(m_grille, {{2, MsgControleur::GROUPE, MsgControleur::RTCP, MsgControleur::CANAL, 0.2f},
                             {2, MsgControleur::GROUPE, MsgControleur::RTCP, MsgControleur::NUMERO_CONTROLEUR, 0.2f},
                             {2, MsgControleur::GROUPE, MsgControleur::RTCP, MsgControleur::ELEMENT_1, 0.2f},
                             {2, MsgControleur::GROUPE, MsgControleur::RTCP, MsgControleur::ELEMENT_2, 0.2f},
                             {2, MsgControleur::GROUPE, MsgControleur::RTCP, MsgControleur::ELEMENT_3, 0.19f}});
    m_grille.SetTypeColonne(0, LISTCTRL_COL_EDIT);
    m_grille.SetTypeColonne(1, LISTCTRL_COL_EDIT);
    for (int c = 2; c <= 4; ++c) m_grille.SetListeChoix(c, ListeNomsEntites());
    RemplitListe();
    if (m_grille.GetItemCount() > 0) SelectionneLigne(0);
    // Set last: Valide and Annule do nothing for a page whose window was never created.
    m_bInitialise = true;
    return TRUE;
}

std::vector<CString> CRtcpConfigDlg::ListeNomsEntites() const
{
    std::vector<CString> noms{"-"};
    if (!m_pMachine) return noms;
    NCCinematique& chaine = m_pMachine->GetCinematique();
    for (UINT i = 0; i < chaine.GetNombre(); ++i) noms.push_back(chaine.GetEntiteIndice(i)->GetNom());
    return noms;
}

// Rebuilds every row from the list, which also drops the selection, so callers select a row again
// afterwards. Missing axis names show as "-", the same text that heads the drop-down choices.
void CRtcpConfigDlg::RemplitListe()
{
    if (!m_grille.GetSafeHwnd()) return;
    m_grille.DeleteAllItems();
    for (UINT i = 0; i < m_pListe->GetNombre(); ++i) {
        NCRtcpConfig& c = *m_pListe->Element(i);
        CString texte;
        texte.Format("%d", c.GetCanal());
        const int ligne = m_grille.InsertItem(int(i), texte);
        texte.Format("%d", c.GetNumUlvo());
        m_grille.SetItemText(ligne, 1, texte);
        NCListeTabFixe<CString>& noms = c.GetNomsAxes();
        for (UINT k = 0; k < 3; ++k)
            m_grille.SetItemText(ligne, int(k) + 2, k < noms.GetNombre() ? *noms.Element(k) : "-");
    }
}

int CRtcpConfigDlg::LigneCourante() const
{
    const int ligne = m_grille.GetNextItem(-1, LVNI_SELECTED);
    return ligne >= 0 && UINT(ligne) < m_pListe->GetNombre() ? ligne : -1;
}

void CRtcpConfigDlg::SelectionneLigne(int ligne)
{
    if (ligne < 0 || ligne >= m_grille.GetItemCount()) return;
    // Index -1 addresses all rows. Clearing them first leaves a single selected row, the one
    // LigneCourante will find.
    m_grille.SetItemState(-1, 0, LVIS_SELECTED);
    m_grille.SetItemState(ligne, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    AfficheLongueurPivot(ligne);
}

void CRtcpConfigDlg::AfficheLongueurPivot(int ligne)
{
    // SetDlgItemText raises EN_CHANGE, which leads to OnPivot. Without the flag, writing x would
    // make OnPivot read y and z still showing the previous row and store them in the newly
    // selected configuration.
    m_bRafraichit = true;
    NCRtcpConfig* c = ligne >= 0 ? m_pListe->GetConfig(ligne) : nullptr;
    for (int i = 0; i < 3; ++i) {
        CString texte;
        if (c) FormateReel(texte, i == 0 ? c->GetPivot().x : i == 1 ? c->GetPivot().y : c->GetPivot().z);
        SetDlgItemText(IDC_PIVOT_X + i, texte);
    }
    m_bRafraichit = false;
}

BOOL CRtcpConfigDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* n = reinterpret_cast<const NMHDR*>(lParam);
    if (n && n->code == LVN_ITEMCHANGED && n->hwndFrom == m_grille.GetSafeHwnd()) {
        const auto* c = reinterpret_cast<const NMLISTVIEW*>(lParam);
        // Reloads only when a row goes from unselected to selected; a change of focus alone leaves
        // the fields as they are.
        if ((c->uNewState & LVIS_SELECTED) && !(c->uOldState & LVIS_SELECTED)) AfficheLongueurPivot(c->iItem);
        *pResult = 0;
        return TRUE;
    }
    return NCPreTranslatePropertyPage::OnNotify(wParam, lParam, pResult);
}

void CRtcpConfigDlg::OnPivot(UINT)
{
    const int ligne = LigneCourante();
    if (m_bRafraichit || ligne < 0) return;
    NCRtcpConfig& c = *m_pListe->Element(UINT(ligne));
    NCVecteur3D pivot = c.GetPivot();
    float* composantes[3] = {&pivot.x, &pivot.y, &pivot.z};
    // Whichever field changed, all three are read again, starting from the stored pivot so that a
    // rejected text leaves its component unchanged.
    for (int i = 0; i < 3; ++i) {
        CString texte;
        GetDlgItemText(IDC_PIVOT_X + i, texte);
        // An empty field, or one that is no finite figure, keeps its component.
        if (!texte.IsEmpty()) LitReelFini(texte, *composantes[i]);
    }
    c.SetPivot(pivot);
}

void CRtcpConfigDlg::OnQuittePivot(UINT id)
{
    CString texte;
    GetDlgItemText(int(id), texte);
    float lu = 0;
    if (m_bRafraichit || LitReelFini(texte, lu)) return;
    AfficheLongueurPivot(LigneCourante());
}

LRESULT CRtcpConfigDlg::OnDebutEdition(WPARAM, LPARAM lParam)
{
    // Columns 2 to 4 hold entity names; their choices are read from the chain again at each edit,
    // so they follow its current content.
    if (lParam >= 2) m_grille.SetListeChoix(int(lParam), ListeNomsEntites());
    return 0;
}

LRESULT CRtcpConfigDlg::OnFinEdition(WPARAM wParam, LPARAM lParam)
{
    const int ligne = int(wParam), colonne = int(lParam);
    NCRtcpConfig* c = m_pListe->GetConfig(ligne);
    const CString texte = c ? m_grille.GetItemText(ligne, colonne) : CString();
    if (c && !texte.IsEmpty()) {
        int v = 0;
        const bool lu = LitEntierFini(texte, v);
        if (colonne == 0 && lu) c->SetCanal(v);
        if (colonne == 1 && lu) c->SetNumUlvo(v);
        // Column 2 + k holds name k, and the name list may be shorter than that. It is padded with
        // "-" first: with no names yet, an edit in column 4 adds three entries, then replaces the
        // one at index 2.
        if (colonne >= 2) {
            NCListeTabFixe<CString>& noms = c->GetNomsAxes();
            while (noms.GetNombre() < UINT(colonne - 1)) *noms.AjouteElement() = "-";
            *noms.Element(UINT(colonne - 2)) = texte;
        }
    }
    // Refilling from the list also puts the stored value back in the cell when the typed text was
    // empty or no integer.
    RemplitListe();
    SelectionneLigne(ligne);
    return 1;
}

void CRtcpConfigDlg::OnNouveau()
{
    *m_pListe->AjouteElement() = NCRtcpConfig();
    RemplitListe();
    SelectionneLigne(m_grille.GetItemCount() - 1);
}

void CRtcpConfigDlg::OnSupprime()
{
    const int ligne = LigneCourante();
    if (ligne < 0) return;
    // Closes the gap by copying each later element one place down, then drops the duplicate at the
    // end: deleting row 1 of A, B, C, D gives A, C, D, D, then A, C, D.
    for (UINT i = UINT(ligne); i + 1 < m_pListe->GetNombre(); ++i) *m_pListe->Element(i) = *m_pListe->Element(i + 1);
    m_pListe->SupprimeDernier();
    RemplitListe();
    // The last row becomes the selected one. With no row left, SelectionneLigne would return
    // before touching the pivot fields, so they are blanked directly.
    if (m_grille.GetItemCount() > 0)
        SelectionneLigne(m_grille.GetItemCount() - 1);
    else
        AfficheLongueurPivot(-1);
}

// Moves the selection only; the order of the configurations does not change.
void CRtcpConfigDlg::OnHaut()
{
    const int ligne = LigneCourante();
    if (ligne > 0) SelectionneLigne(ligne - 1);
}

void CRtcpConfigDlg::OnBas()
{
    const int ligne = LigneCourante();
    if (ligne >= 0 && ligne + 1 < m_grille.GetItemCount()) SelectionneLigne(ligne + 1);
}

void CRtcpConfigDlg::Valide()
{
    // The sheet commits every page, so one that was never opened must neither rewrite the list nor
    // mark the machine as changed.
    if (!m_bInitialise || !m_pMachine) return;
    m_pMachine->GetListeRtcpConfig() = *m_pListe;
    m_pMachine->MiseAJour();
    m_pMachine->SetModifie(true);
}

void CRtcpConfigDlg::Annule()
{
    if (m_bInitialise) NCPreTranslatePropertyPage::OnCancel();
}

} // namespace travex
