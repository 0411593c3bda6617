/*
 * Lets the user pick computers from a domain list and a computer list, both filled through a
 * replaceable network object. Opening the dialog looks for this computer in the domains and
 * preselects its domain and row; choosing another domain refills the list. Whatever changes the
 * rows or their selection ends in MetsAJourSelection, which enables OK and copies the selected
 * rows into m_selection. The caller can therefore read them after the window and its controls are
 * gone.
 */
#include "ui/batch/CSelectComputerDlg.h"

#include "platform/ui/CDataExchange.h"

#include <unistd.h>

#include "engines/batch/NCBatchCluster.h"
#include "platform/ui/NCBoitesMessage.h"

IMPLEMENT_DYNAMIC(CSelectComputerDlg, CDialog)

BEGIN_MESSAGE_MAP(CSelectComputerDlg, CDialog)
ON_CBN_SELCHANGE(CSelectComputerDlg::IDC_DOMAINES, OnSelChangeDomain)
ON_CBN_DROPDOWN(CSelectComputerDlg::IDC_DOMAINES, OnDropDownDomain)
ON_NOTIFY(LVN_ITEMCHANGED, CSelectComputerDlg::IDC_LISTE, OnItemChanged)
ON_WM_SIZE()
ON_WM_SIZING()
END_MESSAGE_MAP()

namespace {
const char* const kTous = "(ALL DOMAINS)";
}

// Appends after the query has succeeded, so a failure leaves noms as it came.
bool CSelectComputerNetwork::GetDomainNames(std::vector<CString>& noms)
{
    std::vector<std::string> partitions;
    if (!NCBatchCluster::Partitions(partitions)) return false;
    for (const std::string& p : partitions) noms.emplace_back(p.c_str());
    return true;
}

bool CSelectComputerNetwork::GetComputerNames(const CString& domaine, std::vector<CString>& noms)
{
    std::vector<std::string> noeuds;
    if (!NCBatchCluster::Noeuds(domaine.c_str(), noeuds)) return false;
    for (const std::string& n : noeuds) noms.emplace_back(n.c_str());
    return true;
}

CString CSelectComputerNetwork::GetNomLocal()
{
    // The buffer starts zeroed and its last byte is held back, so a name that fills the other 255
    // still ends with a zero.
    char nom[256] = {};
    return ::gethostname(nom, sizeof nom - 1) == 0 ? CString(nom) : CString();
}

// The dialog owns the network object and replaces a null one here, so the other methods use
// m_pReseau without a test.
CSelectComputerDlg::CSelectComputerDlg(CWnd* pParent, std::unique_ptr<CSelectComputerNetwork> reseau, bool simple,
                                       bool sansTous)
    : CDialog(IDD, pParent), m_bSimple(simple), m_bSansTous(sansTous),
      m_pReseau(reseau ? std::move(reseau) : std::make_unique<CSelectComputerNetwork>())
{
}

CSelectComputerDlg::~CSelectComputerDlg() = default;

void CSelectComputerDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LISTE, m_liste);
    DDX_Control(pDX, IDC_DOMAINES, m_domaines);
}

BOOL CSelectComputerDlg::OnInitDialog()
{
    // Attaches the two list members to their controls, which the three Init methods below rely on.
    CDialog::OnInitDialog();
    InitSizers();
    InitList();
    InitDomains();
    if (!m_domainesNoms.empty()) {
        CString texte;
        m_domaines.GetLBText(m_domaines.GetCurSel(), texte);
        FillComputerList(texte);
        // Clears every row first, so that the local computer's row ends up as the selected one.
        for (int i = 0; i < m_liste.GetItemCount(); ++i) m_liste.SetItemState(i, 0, LVIS_SELECTED | LVIS_FOCUSED);
        if (m_nLigneLocale >= 0 && m_nLigneLocale < m_liste.GetItemCount())
            m_liste.SetItemState(m_nLigneLocale, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        MetsAJourSelection();
    }
    return TRUE;
}

void CSelectComputerDlg::InitSizers()
{
    m_pRegles = std::make_unique<CSizerCollection>(this);
    m_pRegles->Ajoute(std::make_unique<CSizer>(&m_domaines, this, CSizer::LARGEUR));
    m_pRegles->Ajoute(std::make_unique<CSizer>(&m_liste, this, CSizer::LES_DEUX));
    for (int id : {IDOK, IDCANCEL})
        if (CWnd* bouton = GetDlgItem(id)) m_pRegles->Ajoute(std::make_unique<CSizer>(bouton, this, CSizer::DEPLACE));
}

void CSelectComputerDlg::InitList()
{
    // Without m_bSimple the list keeps the selection style of its dialog template.
    if (m_bSimple) m_liste.ModifyStyle(0, LVS_SINGLESEL);
    m_liste.SetExtendedStyle(m_liste.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    CRect client;
    m_liste.GetClientRect(&client);
    // Half the width left beside a vertical scroll bar and the edge.
    constexpr int kBarre = 16, kBord = 2;
    // A client width of 218 gives (218 - 16 - 2) / 2 - 1 = 99 for each of the two columns.
    const int largeur = (client.Width() - kBarre - kBord) / 2 - 1;
    m_liste.InsertColumn(0, "Name", LVCFMT_LEFT, largeur);
    m_liste.InsertColumn(1, "In Folder", LVCFMT_LEFT, largeur);
}

void CSelectComputerDlg::InitDomains()
{
    m_domainesNoms.clear();
    // A failed walk may have left some names, so they are dropped and failure is handled like an
    // empty network.
    if (!m_pReseau->GetDomainNames(m_domainesNoms)) m_domainesNoms.clear();
    if (m_domainesNoms.empty()) {
        AfxMessageBox("Domains informations not found !", MB_OK | MB_ICONWARNING);
        m_domaines.AddString("(NONE)");
        m_domaines.SetCurSel(0);
        m_liste.EnableWindow(FALSE);
        m_domaines.EnableWindow(FALSE);
        return;
    }
    if (!m_bSansTous) m_domaines.AddString(kTous);
    for (const CString& d : m_domainesNoms) m_domaines.AddString(d);
    // The domain that lists this computer, the last one that does.
    const CString local = m_pReseau->GetNomLocal();
    // The row found is an index into that one domain's computers, and it stays valid because
    // FillComputerList inserts them in the same order. When no domain lists this computer both
    // indexes stay 0: the first domain and its first row.
    for (size_t d = 0; d < m_domainesNoms.size(); ++d) {
        // GetComputerNames appends, so the previous domain's names have to go first.
        m_ordinateurs.clear();
        m_pReseau->GetComputerNames(m_domainesNoms[d], m_ordinateurs);
        for (size_t i = 0; i < m_ordinateurs.size(); ++i)
            if (m_ordinateurs[i] == local) {
                m_nLigneLocale = int(i);
                m_nDomaineLocal = int(d);
            }
    }
    // The all-domains entry takes position 0 when present and shifts the others by one: domain 2
    // is then entry 3, otherwise entry 2.
    m_domaines.SetCurSel(m_nDomaineLocal + (m_bSansTous ? 0 : 1));
}

// Under the all-domains entry a computer that belongs to two domains gets two rows, told apart by
// the second column. A text that matches no domain leaves the list empty.
void CSelectComputerDlg::FillComputerList(const CString& domaine)
{
    m_liste.DeleteAllItems();
    std::vector<CString> domaines;
    if (!m_bSansTous && domaine == kTous)
        domaines = m_domainesNoms;
    else
        for (const CString& d : m_domainesNoms)
            if (d == domaine) {
                domaines.push_back(d);
                break;
            }
    int ligne = 0;
    for (const CString& d : domaines) {
        m_ordinateurs.clear();
        m_pReseau->GetComputerNames(d, m_ordinateurs);
        for (const CString& o : m_ordinateurs) {
            m_liste.InsertItem(ligne, o, 0);
            m_liste.SetItemText(ligne++, 1, d);
        }
    }
    // The new rows start unselected, so this disables OK until one is chosen.
    MetsAJourSelection();
}

void CSelectComputerDlg::OnSelChangeDomain()
{
    CString texte;
    const int choix = m_domaines.GetCurSel();
    if (choix >= 0) m_domaines.GetLBText(choix, texte);
    FillComputerList(texte);
}

// Opening the domain list drops the row selection, and OK with it, even if the user then keeps the
// same domain.
void CSelectComputerDlg::OnDropDownDomain()
{
    for (int i = 0; i < m_liste.GetItemCount(); ++i) m_liste.SetItemState(i, 0, LVIS_SELECTED);
    MetsAJourSelection();
}

void CSelectComputerDlg::OnItemChanged(NMHDR*, LRESULT* pResult)
{
    MetsAJourSelection();
    if (pResult) *pResult = 0;
}

// With no row selected OK is disabled and m_selection keeps its last content; it is rebuilt whole
// as soon as a row is selected.
void CSelectComputerDlg::MetsAJourSelection()
{
    const bool choisi = m_liste.GetSelectedCount() > 0;
    if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(choisi);
    if (choisi) {
        m_selection.clear();
        for (int i = m_liste.GetNextItem(-1, LVNI_SELECTED); i >= 0; i = m_liste.GetNextItem(i, LVNI_SELECTED))
            m_selection.push_back({m_liste.GetItemText(i, 0), m_liste.GetItemText(i, 1)});
    }
}

void CSelectComputerDlg::OnSize(UINT nType, int cx, int cy)
{
    CDialog::OnSize(nType, cx, cy);
    // m_pRegles is null until InitSizers has run, and a size message can arrive before that.
    if (m_pRegles) m_pRegles->Redimensionne(cx, cy);
}

void CSelectComputerDlg::OnSizing(UINT fwSide, LPRECT pRect)
{
    CDialog::OnSizing(fwSide, pRect);
    if (m_pRegles) m_pRegles->LimiteTaille(fwSide, pRect);
    Invalidate();
}

void CSelectComputerDlg::OnOK() { CDialog::OnOK(); }
