/*
 * Builds the pages that let the user customise a frame's toolbars: one lists the bars, the other
 * offers command buttons to drag onto them. Neither page changes a bar's buttons, name or
 * visibility itself; both call SECGestionBarres and do little when it is null. On the first page,
 * list rows and edits lead to calls on the bar at the same index in m_barres, with m_bRemplissage
 * separating the page's own updates from the user's. On the second, a chosen category fills the
 * Zone window, whose mouse capture turns a release outside it into a call to Depose, which finds
 * the bar under the pointer.
 */
#include "platform/ui/SECToolBarSheet.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>

#include "platform/ui/CDC.h"
#include "platform/ui/CToolBar.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/WinIdentifiants.h"
#include "platform/ui/WinControles.h"
#include "platform/ui/WinStyles.h"

namespace {

// In pixels. CELLULE is the step from one button to the next and includes a gap of 2, so a button
// measures 24 by 24.
constexpr int CELLULE = 26, MARGE = 4;

} // namespace

// The buttons of a category, in rows of cells; a button pressed and let go outside the
// window is dropped where it was let go.
class SECToolBarCmdPage::Zone : public CWnd {
public:
    // The page owns its Zone through m_pZone, so the reference held here stays valid for the
    // Zone's whole life.
    explicit Zone(SECToolBarCmdPage& page) : m_page(page) {}
    // Both vectors must have the same length: OnPaint reads m_icones at each index of m_commandes
    // without a check.
    void SetBoutons(const std::vector<UINT>& commandes, std::vector<QIcon> icones)
    {
        m_commandes = commandes;
        m_icones = std::move(icones);
        if (m_hWnd) Invalidate();
    }
    const std::vector<UINT>& GetBoutons() const { return m_commandes; }
    // The layout is worked out from the current client width at each call, so drawing and hit
    // testing agree after a resize. With a width of 100, (100 - 4) / 26 gives 3 buttons a row, and
    // button 4 lands in column 1, row 1, at (30, 30) to (54, 54). A window too narrow for one
    // button still gets one a row, which also avoids a division by zero.
    CRect Cellule(int n) const
    {
        CRect client;
        GetClientRect(&client);
        const int parLigne = std::max(1, (client.Width() - MARGE) / CELLULE);
        const int x = MARGE + (n % parLigne) * CELLULE, y = MARGE + (n / parLigne) * CELLULE;
        return CRect(x, y, x + CELLULE - 2, y + CELLULE - 2);
    }
    int BoutonEn(CPoint p) const
    {
        // The gaps between cells belong to no button, so a point there gives -1.
        for (size_t i = 0; i < m_commandes.size(); ++i)
            if (Cellule(int(i)).PtInRect(p)) return int(i);
        return -1;
    }

protected:
    void OnPaint()
    {
        CPaintDC dc(this);
        QPainter* p = dc.GetPeintre();
        if (!p) return;
        CRect client;
        GetClientRect(&client);
        p->fillRect(0, 0, client.Width(), client.Height(), GetWidget()->palette().color(QPalette::Base));
        for (size_t i = 0; i < m_commandes.size(); ++i) {
            const CRect c = Cellule(int(i));
            p->setPen(GetWidget()->palette().color(QPalette::Mid));
            // Qt's drawRect with a thin pen covers one pixel more than the size given, hence the
            // -1 that keeps the frame inside the cell. The icon, inset by 4 on each side, gets 16
            // by 16.
            p->drawRect(c.left, c.top, c.Width() - 1, c.Height() - 1);
            if (!m_icones[i].isNull()) m_icones[i].paint(p, c.left + 4, c.top + 4, c.Width() - 8, c.Height() - 8);
        }
    }
    void OnLButtonDown(UINT, CPoint point)
    {
        m_nPresse = BoutonEn(point);
        if (m_nPresse >= 0) {
            // Without the capture, a release outside this window would not reach OnLButtonUp and
            // no drop could happen. A press between buttons takes no capture.
            SetCapture();
            m_page.SetDlgItemText(
                IDC_DESCRIPTION,
                m_page.m_pGestion ? m_page.m_pGestion->DescriptionCommande(m_commandes[size_t(m_nPresse)]) : CString());
        }
    }
    void OnLButtonUp(UINT, CPoint point)
    {
        // The index is kept in a local because the pressed state is cleared first, so that it is
        // already reset when the capture is released and the drop is handled.
        const int presse = m_nPresse;
        m_nPresse = -1;
        if (GetCapture() == this) ReleaseCapture();
        CRect client;
        GetClientRect(&client);
        // A release still inside the window counts as a plain click: it has shown the description
        // and drops nothing.
        if (presse < 0 || client.PtInRect(point)) return;
        // Depose compares the point with window rectangles, which are in screen coordinates.
        ClientToScreen(&point);
        m_page.Depose(m_commandes[size_t(presse)], point);
    }
    DECLARE_MESSAGE_MAP()

private:
    SECToolBarCmdPage& m_page;
    std::vector<UINT> m_commandes;
    std::vector<QIcon> m_icones;
    int m_nPresse = -1;
};

BEGIN_MESSAGE_MAP(SECToolBarCmdPage::Zone, CWnd)
ON_WM_PAINT()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

// Naming a new toolbar

SECNewToolBar::SECNewToolBar(CWnd* pParent) : CDialog(IDD, pParent) {}

BOOL SECNewToolBar::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Help is the main window's.
    if (LOWORD(wParam) == IDC_AIDE && HIWORD(wParam) == BN_CLICKED) {
        if (CWnd* principal = AfxGetMainWnd()) principal->SendMessage(WM_COMMAND, ID_HELP, 0);
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

// The name is copied into m_sNom before the dialog ends, so the caller can read it after DoModal.
// A name made of blanks is empty once trimmed, and puts the focus back in the field.
void SECNewToolBar::OnOK()
{
    GetDlgItemText(IDC_NOM, m_sNom);
    m_sNom.Trim();
    if (m_sNom.IsEmpty()) {
        if (CWnd* nom = GetDlgItem(IDC_NOM)) nom->SetFocus();
        return;
    }
    EndDialog(IDOK);
}

// The toolbars page

SECToolBarsPage::SECToolBarsPage(SECGestionBarres* gestion) : CPropertyPage(IDD), m_pGestion(gestion) {}

// The list must be attached and have its column before Remplit adds rows to it.
BOOL SECToolBarsPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    m_liste.SubclassDlgItem(IDC_BARRES, this);
    m_liste.SetExtendedStyle(LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    CRect r;
    m_liste.GetClientRect(&r);
    m_liste.InsertColumn(0, "", LVCFMT_LEFT, r.Width() - 4);
    const SECGestionBarres::Options o = m_pGestion ? m_pGestion->GetOptions() : SECGestionBarres::Options{};
    CheckDlgButton(IDC_BULLES, o.bulles ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_GRANDES, o.grandes ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_RELIEF, o.relief ? BST_CHECKED : BST_UNCHECKED);
    Remplit(nullptr);
    return TRUE;
}

// Rebuilds the list so that row i stands for m_barres[i], which the other methods rely on. The row
// of the given bar is selected, or the first one when it is null or not found. The flag covers the
// whole rebuild, since inserting, checking and selecting rows raise LVN_ITEMCHANGED and setting
// the name raises EN_CHANGE, which would otherwise be taken for user actions.
void SECToolBarsPage::Remplit(CToolBar* choisie)
{
    m_bRemplissage = true;
    m_liste.DeleteAllItems();
    m_barres = m_pGestion ? m_pGestion->GetBarres() : std::vector<CToolBar*>{};
    int selection = 0;
    for (size_t i = 0; i < m_barres.size(); ++i) {
        CString titre;
        m_barres[i]->GetWindowText(titre);
        m_liste.InsertItem(int(i), titre);
        m_liste.SetCheck(int(i), m_barres[i]->IsWindowVisible());
        if (m_barres[i] == choisie) selection = int(i);
    }
    if (!m_barres.empty()) m_liste.SetItemState(selection, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    CString nom;
    if (CToolBar* b = GetBarreChoisie()) b->GetWindowText(nom);
    SetDlgItemText(IDC_NOM, nom);
    m_bRemplissage = false;
}

CToolBar* SECToolBarsPage::GetBarreChoisie()
{
    const int n = m_liste.m_hWnd ? m_liste.GetNextItem(-1, LVNI_SELECTED) : -1;
    return n >= 0 && size_t(n) < m_barres.size() ? m_barres[size_t(n)] : nullptr;
}

// A cancelled dialog, or a bar that could not be made, leaves the list as it was.
void SECToolBarsPage::NouvelleBarre()
{
    if (!m_pGestion) return;
    const std::unique_ptr<SECNewToolBar> dialogue = CreeDialogueNom();
    if (dialogue->DoModal() != IDOK) return;
    if (CToolBar* barre = m_pGestion->CreeBarre(dialogue->m_sNom)) Remplit(barre);
}

BOOL SECToolBarsPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam)) {
    case IDC_NOUVELLE:
        if (HIWORD(wParam) == BN_CLICKED) NouvelleBarre();
        return TRUE;
    case IDC_REINITIALISE:
        if (HIWORD(wParam) == BN_CLICKED && m_pGestion)
            if (CToolBar* b = GetBarreChoisie()) m_pGestion->ReinitialiseBarre(*b);
        return TRUE;
    case IDC_BULLES:
    case IDC_GRANDES:
    case IDC_RELIEF:
        // The options apply at OK or Apply.
        if (HIWORD(wParam) == BN_CLICKED) SetModified(TRUE);
        return TRUE;
    case IDC_NOM:
        // Each keystroke renames the bar and its row. An emptied field is ignored, so the bar
        // keeps its last name that was not empty.
        if (HIWORD(wParam) == EN_CHANGE && !m_bRemplissage && m_pGestion) {
            CString nom;
            GetDlgItemText(IDC_NOM, nom);
            const int n = m_liste.GetNextItem(-1, LVNI_SELECTED);
            if (CToolBar* b = GetBarreChoisie(); b && !nom.IsEmpty()) {
                m_pGestion->RenommeBarre(*b, nom);
                m_liste.SetItemText(n, 0, nom);
            }
        }
        return TRUE;
    default: break;
    }
    return CPropertyPage::OnCommand(wParam, lParam);
}

BOOL SECToolBarsPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* entete = reinterpret_cast<const NMHDR*>(lParam);
    if (entete && entete->idFrom == IDC_BARRES && entete->code == LVN_ITEMCHANGED && !m_bRemplissage && m_pGestion) {
        // A check box shows or hides its bar at once; a new row chosen shows its name.
        for (size_t i = 0; i < m_barres.size(); ++i) {
            // The notification also comes for selection changes, so every row's box is compared
            // with its bar's real visibility and only the bars that differ are shown or hidden.
            const bool coche = m_liste.GetCheck(int(i)) != FALSE;
            if (coche != (m_barres[i]->IsWindowVisible() != FALSE)) m_pGestion->MontreBarre(*m_barres[i], coche);
        }
        CString nom;
        if (CToolBar* b = GetBarreChoisie()) b->GetWindowText(nom);
        // Setting the field's text raises EN_CHANGE, which OnCommand would treat as a rename.
        m_bRemplissage = true;
        SetDlgItemText(IDC_NOM, nom);
        m_bRemplissage = false;
        return TRUE;
    }
    return CPropertyPage::OnNotify(wParam, lParam, pResult);
}

void SECToolBarsPage::OnOK()
{
    // The values fill Options by position, so their order must follow its fields: bulles, grandes,
    // relief.
    if (m_pGestion)
        m_pGestion->SetOptions({IsDlgButtonChecked(IDC_BULLES) == BST_CHECKED,
                                IsDlgButtonChecked(IDC_GRANDES) == BST_CHECKED,
                                IsDlgButtonChecked(IDC_RELIEF) == BST_CHECKED});
    CPropertyPage::OnOK();
}

// The commands page

SECToolBarCmdPage::SECToolBarCmdPage(SECGestionBarres* gestion) : CPropertyPage(IDD), m_pGestion(gestion) {}

// Defined here because the unique_ptr needs the complete Zone type to destroy it, and the header
// only declares that class.
SECToolBarCmdPage::~SECToolBarCmdPage() = default;

// Zeros are dropped, so {32, 0, 33} is stored as {32, 33}. Categories must be added before the
// page is initialised, as the list box is filled in OnInitDialog.
void SECToolBarCmdPage::AjouteCategorie(const CString& nom, const std::vector<UINT>& commandes)
{
    std::vector<UINT> boutons;
    for (UINT c : commandes)
        if (c) boutons.push_back(c);
    m_listes.emplace_back(nom, boutons);
}

BOOL SECToolBarCmdPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    m_categories.SubclassDlgItem(IDC_CATEGORIES, this);
    // A row number is later used as an index into m_listes, so the list box must keep this order.
    for (const auto& [nom, boutons] : m_listes) m_categories.AddString(nom);
    // The buttons' window takes the place the template keeps for it.
    CRect zone(0, 0, 100, 100);
    if (CWnd* place = GetDlgItem(IDC_BOUTONS)) {
        place->GetWindowRect(&zone);
        ScreenToClient(&zone);
        // The placeholder goes once its rectangle is read, because the new window takes the same
        // control ID.
        place->DestroyWindow();
    }
    m_pZone = std::make_unique<Zone>(*this);
    m_pZone->CreateEx(WS_EX_CLIENTEDGE, nullptr, "", WS_CHILD | WS_VISIBLE, zone, this, IDC_BOUTONS);
    if (!m_listes.empty()) {
        m_categories.SetCurSel(0);
        MontreCategorie(0);
    }
    return TRUE;
}

BOOL SECToolBarCmdPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDC_CATEGORIES && HIWORD(wParam) == LBN_SELCHANGE) {
        MontreCategorie(m_categories.GetCurSel());
        return TRUE;
    }
    return CPropertyPage::OnCommand(wParam, lParam);
}

void SECToolBarCmdPage::MontreCategorie(int n)
{
    // A list box without a selection gives a negative index; the buttons shown then stay.
    if (!m_pZone || n < 0 || size_t(n) >= m_listes.size()) return;
    std::vector<QIcon> icones;
    // One icon is pushed per command, a null one if need be, which keeps the two vectors given to
    // the Zone equal in length.
    for (UINT c : m_listes[size_t(n)].second) icones.push_back(m_pGestion ? m_pGestion->IconeCommande(c) : QIcon());
    m_pZone->SetBoutons(m_listes[size_t(n)].second, std::move(icones));
}

CWnd* SECToolBarCmdPage::GetZoneBoutons() const { return m_pZone.get(); }

CRect SECToolBarCmdPage::GetCelluleBouton(int n) const { return m_pZone ? m_pZone->Cellule(n) : CRect(); }

const std::vector<UINT>& SECToolBarCmdPage::GetBoutonsCategorie() const
{
    // A static vector, so that the reference returned stays valid when there is no Zone yet.
    static const std::vector<UINT> aucun;
    return m_pZone ? m_pZone->GetBoutons() : aucun;
}

// The first visible bar under the point takes the button and ends the search, even if it refuses
// it. With button middles at x = 110 and 134, a drop at 120 gives position 1, and one at 140 gives
// -1, which appends.
bool SECToolBarCmdPage::Depose(UINT commande, POINT ecran)
{
    if (!m_pGestion) return false;
    for (CToolBar* barre : m_pGestion->GetBarres()) {
        CRect r;
        barre->GetWindowRect(&r);
        if (!barre->IsWindowVisible() || !r.PtInRect(ecran)) continue;
        // Before the first button whose middle lies past the point.
        int position = -1;
        for (int i = 0; i < barre->GetCount(); ++i) {
            CRect b;
            barre->GetItemRect(i, &b);
            barre->ClientToScreen(&b);
            if (b.CenterPoint().x > ecran.x) {
                position = i;
                break;
            }
        }
        return m_pGestion->AjouteBouton(*barre, commande, position);
    }
    return false;
}

// The sheet

SECToolBarSheet::SECToolBarSheet(UINT nIDCaption, CWnd* pParentWnd) : CPropertySheet(nIDCaption, pParentWnd) {}
