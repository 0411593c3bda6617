/*
 * Lists the jacks of a parallel entity, one row each with both end points and the register, and
 * lets the user pick an end point in the 3D view. LitVerin reads a jack from the head into a Verin
 * record, and EcritLigne writes that record into the grid. The current row, column and record
 * (m_nVerin, m_nColonne, m_verin) are shared by the highlight, the marker point and the picking.
 * SetEntite must come before Remplit, which does nothing without an entity or a list window. A
 * pick is asked for in OnPiquePoint and answered later by a message handled in WindowProc.
 */
#include "apps/Travex/entities/MachineEntiteParalleleGeneralDetailsDlg.h"

#include "apps/Travex/common/FonctionsTravex.h"
#include "apps/Travex/common/IdentifiantsTravex.h"
#include "apps/Travex/common/DocumentTravex.h"
#include "apps/Travex/common/NumerosTravex.h"
#include "apps/Travex/entities/MachineEntiteParalleleDlg.h"
#include "apps/Travex/entities/OutilsPages.h"
#include "apps/Travex/views/CScene.h"
#include "apps/Travex/views/TravexView.h"
#include "machine/kinematics/NCCinematiqueParallele.h"
#include "machine/kinematics/NCVerin.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/model/NCMachineEntiteIhm.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/WinControles.h"
#include "scene/objects/NCVueProprieteObjet.h"
#include "services/messages/CMessage.h"
#include "ui/controls/ControlesSimulation.h"

namespace travex {

BEGIN_MESSAGE_MAP(MachineEntiteParalleleGeneralDetailsDlg, NCPreTranslateDialog)
ON_MESSAGE(CGridListCtrl::MSG_LIGNE_COURANTE, OnLigneCourante)
ON_BN_CLICKED(MachineEntiteParalleleGeneralDetailsDlg::IDC_HAUT, OnHaut)
ON_BN_CLICKED(MachineEntiteParalleleGeneralDetailsDlg::IDC_BAS, OnBas)
ON_BN_CLICKED(MachineEntiteParalleleGeneralDetailsDlg::IDC_AFFICHE_POINT, OnAffichePoint)
ON_COMMAND(ID_PIQUE_POINT_VERIN, OnPiquePoint)
END_MESSAGE_MAP()

namespace {

constexpr int VUES = NCVueProprieteObjet::TOUTES_VUES;

// Gives null when no machine document is current, so callers test the result before use.
TravexView* VueCourante()
{
    DocumentTravex* document = GetDocumentMachineCourant();
    return document ? document->GetVue() : nullptr;
}

} // namespace

MachineEntiteParalleleGeneralDetailsDlg::MachineEntiteParalleleGeneralDetailsDlg(MachineEntiteParalleleDlg* p)
    : NCPreTranslateDialog(IDD), m_pProprietaire(p)
{
}

void MachineEntiteParalleleGeneralDetailsDlg::DoDataExchange(CDataExchange* pDX)
{
    NCPreTranslateDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LISTE, m_liste);
    DDX_Check(pDX, IDC_AFFICHE_POINT, m_bAffichePoint);
}

BOOL MachineEntiteParalleleGeneralDetailsDlg::OnInitDialog()
{
    NCPreTranslateDialog::OnInitDialog();
    m_haut.AttacheBitmap(IDC_HAUT, this, 248);
    m_bas.AttacheBitmap(IDC_BAS, this, 249);
    EcritTextes(*this, {{1245, 2, MsgVerins::GROUPE, MsgVerins::RUBRIQUE_LISTE, MsgVerins::VERINS},
                        {IDC_AFFICHE_POINT, 2, MsgVerins::GROUPE, MsgVerins::AFFICHER_POINT, 0}});
    m_liste.SetExtendedStyle(m_liste.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    m_liste.InitStyle(0);
    m_liste.SetEditionCellules(false);
    CRect r;
    m_liste.GetWindowRect(&r);
    const int w = r.Width();
    // The column numbers are used as values elsewhere: 1 is the first end of the jack and 2 the
    // second, in AffichePoint as in WindowProc. The widths add up to 99% of the list: at 500
    // pixels they are 50, 200, 200 and 45, which leaves 5 free.
    m_liste.InsertColumn(0, GetMessage(2, MsgVerins::GROUPE, MsgVerins::RUBRIQUE_LISTE, MsgVerins::VERIN), LVCFMT_LEFT,
                         int(w * 0.1));
    m_liste.InsertColumn(1, GetMessage(2, MsgVerins::GROUPE, MsgVerins::RUBRIQUE_LISTE, MsgVerins::POINT_BASE),
                         LVCFMT_LEFT, int(w * 0.4));
    m_liste.InsertColumn(2, GetMessage(2, MsgVerins::GROUPE, MsgVerins::RUBRIQUE_LISTE, MsgVerins::POINT_PLATEFORME),
                         LVCFMT_LEFT, int(w * 0.4));
    m_liste.InsertColumn(3, GetMessage(2, MsgVerins::GROUPE, MsgVerins::RUBRIQUE_LISTE, MsgVerins::REGISTRE),
                         LVCFMT_LEFT, int(w * 0.09));
    return TRUE;
}

void MachineEntiteParalleleGeneralDetailsDlg::SetEntite(NCMachineEntite* entite)
{
    m_pEntite = entite;
    NCCinematiqueParallele* tete = entite ? entite->GetCinematiqueParallele() : nullptr;
    // A head with at least one built jack starts on 0; no entity, no head or no jack gives -1,
    // which the later code tests before using it as an index.
    m_nVerin = tete && tete->GetNbVerinsConstruits() > 0 ? 0 : -1;
    if (!entite) m_verin = Verin();
}

// Fills the record from jack i, or returns false and leaves it untouched when there is no head,
// the index is negative, or the jack is absent or has no axis.
bool MachineEntiteParalleleGeneralDetailsDlg::LitVerin(int i, Verin& verin)
{
    NCCinematiqueParallele* tete = m_pEntite ? m_pEntite->GetCinematiqueParallele() : nullptr;
    // The sign is tested before the conversion, as -1 would turn into a huge unsigned index.
    NCVerin* v = tete && i >= 0 ? tete->GetVerins().Element(UINT(i)) : nullptr;
    if (!v || v->GetNombre() == 0) return false;
    verin.indice = i;
    v->GetExtremites(verin.premier, verin.second);
    verin.premierAxe = v->GetEntiteIndice(0);
    // With three axes the last one is index 2; a jack of one axis has the same entity at both
    // ends. The register shown is that of the first axis, or -1 if that axis is null.
    verin.dernierAxe = v->GetEntiteIndice(v->GetNombre() - 1);
    verin.registre = verin.premierAxe ? verin.premierAxe->GetRegistre() : -1;
    return true;
}

void MachineEntiteParalleleGeneralDetailsDlg::EcritLigne(int ligne, const Verin& verin)
{
    // While this flag is up, OnLigneCourante ignores the grid's messages, so writing texts cannot
    // move the highlight or the point.
    m_bEcriture = true;
    m_liste.SetItemText(ligne, 0, TexteReel(float(verin.indice)));
    m_liste.SetItemText(ligne, 1, TexteVecteur(verin.premier));
    m_liste.SetItemText(ligne, 2, TexteVecteur(verin.second));
    m_liste.SetItemText(ligne, 3, TexteReel(float(verin.registre)));
    m_bEcriture = false;
    AfficheEntiteInfo(m_pEntite);
}

void MachineEntiteParalleleGeneralDetailsDlg::Remplit()
{
    if (!m_pEntite || !m_liste.GetSafeHwnd()) return;
    // Blocks the up and down buttons until the rows are complete.
    m_bChargement = true;
    // The display state of the entity decides the check box, and UpdateData(FALSE) below passes it
    // to the control. An entity without display state leaves the box unticked.
    m_bAffichePoint = m_pEntite->GetIhm() && m_pEntite->GetIhm()->IsAffichePoint();
    m_liste.DeleteAllItems();
    NCCinematiqueParallele* tete = m_pEntite->GetCinematiqueParallele();
    const int n = tete ? tete->GetNbVerinsConstruits() : 0;
    for (int i = 0; i < n; ++i) {
        Verin v;
        if (!LitVerin(i, v)) continue;
        m_verin = v;
        const int ligne = m_liste.InsertItem(m_liste.GetItemCount(), "");
        EcritLigne(ligne, v);
    }
    UpdateData(FALSE);
    m_bChargement = false;
}

void MachineEntiteParalleleGeneralDetailsDlg::SelectionneLigne(int ligne) { m_liste.SelectionneLigne(ligne); }

// The grid keeps the list's change notifications to itself and tells of each new current row.
LRESULT MachineEntiteParalleleGeneralDetailsDlg::OnLigneCourante(WPARAM, LPARAM)
{
    if (!m_pEntite || m_bEcriture) return 0;
    const int r = m_liste.GetLigneCourante();
    // The highlight moves only when the row really changes. Going from row 0 to row 2 clears the
    // end axes of jack 0, then greys those of jack 2 and loads its record into m_verin.
    if (r >= 0 && r < m_liste.GetItemCount() && r != m_nVerin) {
        Verin ancien;
        if (m_nVerin >= 0 && LitVerin(m_nVerin, ancien))
            for (NCMachineEntite* e : {ancien.premierAxe, ancien.dernierAxe})
                if (e) e->EnleveSurlignage(VUES, true);
        m_nVerin = r;
        if (LitVerin(r, m_verin))
            for (NCMachineEntite* e : {m_verin.premierAxe, m_verin.dernierAxe})
                if (e) e->SetSurligneGris(VUES, true);
    }
    // Read outside the test above, so that a message for the same row still refreshes the column
    // and the point.
    m_nColonne = m_liste.GetColonneCourante();
    AffichePoint();
    return 0;
}

void MachineEntiteParalleleGeneralDetailsDlg::OnHaut()
{
    if (!m_pEntite || m_bChargement) return;
    const int r = m_liste.GetLigneCourante();
    // Only the grid's selection moves here; the highlight and the point follow from the grid's own
    // message, through OnLigneCourante. Row 0 stays where it is.
    if (r > 0) m_liste.SelectionneLigne(r - 1);
}

void MachineEntiteParalleleGeneralDetailsDlg::OnBas()
{
    if (!m_pEntite || m_bChargement) return;
    const int r = m_liste.GetLigneCourante();
    // With three rows, row 2 is the last: 2 + 1 is not below 3, so nothing moves. A current row of
    // -1 is ignored as well.
    if (r >= 0 && r + 1 < m_liste.GetItemCount()) m_liste.SelectionneLigne(r + 1);
}

void MachineEntiteParalleleGeneralDetailsDlg::AffichePoint()
{
    if (!m_pEntite || !m_pEntite->GetIhm()) return;
    NCMachineEntiteIhm* ihm = m_pEntite->GetIhm();
    // The marker needs the box ticked, a point column and a loaded jack; column 0 or 3 hides it.
    // The view is redrawn in both cases, so that an old marker disappears.
    if (m_bAffichePoint && (m_nColonne == 1 || m_nColonne == 2) && m_verin.indice >= 0) {
        ihm->SetAffichePoint(true);
        ihm->SetPositionPoint(m_nColonne == 1 ? m_verin.premier : m_verin.second);
    } else {
        ihm->SetAffichePoint(false);
    }
    RedessineVue();
}

void MachineEntiteParalleleGeneralDetailsDlg::OnAffichePoint()
{
    // The box has to be read into m_bAffichePoint first, because AffichePoint tests the member and
    // not the control.
    UpdateData(TRUE);
    AffichePoint();
}

void MachineEntiteParalleleGeneralDetailsDlg::OnPiquePoint()
{
    // The result is kept because WindowProc accepts a picked point only while m_bPique is set.
    // Without a view, no selection starts.
    if (TravexView* vue = VueCourante()) m_bPique = vue->DebutSelection(CScene::SELECTION_POINT, m_pProprietaire);
}

LRESULT MachineEntiteParalleleGeneralDetailsDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NOTIFY) {
        const auto* n = reinterpret_cast<const NMHDR*>(lParam);
        if (n && n->idFrom == IDC_LISTE && n->code == NM_RCLICK) {
            // The menu depends on the column under the click, as only the two point columns can be
            // picked. The message ends here for the other columns too.
            m_nColonne = m_liste.GetColonneCourante();
            if (m_nColonne == 1 || m_nColonne == 2) {
                CMenu menu;
                menu.CreatePopupMenu();
                menu.AppendMenu(MF_STRING, ID_PIQUE_POINT_VERIN,
                                GetMessage(2, MsgVerins::GROUPE, MsgVerins::PIQUER_POINT, 0));
                // TrackPopupMenu expects screen coordinates, which GetCursorPos gives directly.
                // The chosen command comes back to this window and reaches OnPiquePoint through
                // the message map.
                POINT p{0, 0};
                ::GetCursorPos(&p);
                menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, p.x, p.y, this);
            }
            return 0;
        }
        // Answering 1 to the start of a label edit refuses it, so the texts of the list are not
        // typed over by the user.
        if (n && n->idFrom == IDC_LISTE && (n->code == LVN_BEGINLABELEDIT || n->code == LVN_ENDLABELEDIT)) return 1;
    }
    if (message == CGridListCtrl::MSG_DEBUT_EDITION) return 1;
    // A selection message that arrives when no pick is pending goes to the base class like any
    // other message.
    if (message != WM_SELECTION_PIQUEE || !m_bPique) return NCPreTranslateDialog::WindowProc(message, wParam, lParam);
    // Lowered at once: one request accepts one answer, whether or not the pick turns out usable.
    m_bPique = false;
    const auto* d = reinterpret_cast<const NCSelectionPiquee*>(lParam);
    NCCinematiqueParallele* tete = m_pEntite ? m_pEntite->GetCinematiqueParallele() : nullptr;
    NCVerin* v = tete && m_verin.indice >= 0 ? tete->GetVerins().Element(UINT(m_verin.indice)) : nullptr;
    if (d && d->type == 1 && v && v->GetNombre() && (m_nColonne == 1 || m_nColonne == 2)) {
        // Column 1 moves the centre of the first axis and column 2 that of the last, so for three
        // axes index 0 or 2.
        NCMachineEntite* axe = m_nColonne == 1 ? v->GetEntiteIndice(0) : v->GetEntiteIndice(v->GetNombre() - 1);
        if (axe) axe->GetLiaison().SetCentre(d->point);
        // The end points are read back from the jack after the centre has changed, so the row and
        // the marker show the jack's own values and not the raw pick.
        LitVerin(m_verin.indice, m_verin);
        if (m_nVerin >= 0) EcritLigne(m_nVerin, m_verin);
    }
    // Reached for a refused pick too, so that the view does not stay in selection mode.
    if (TravexView* vue = VueCourante()) vue->FinSelection();
    AffichePoint();
    return 1;
}

} // namespace travex
