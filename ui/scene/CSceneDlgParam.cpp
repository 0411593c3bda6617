/*
 * Runs the tabbed dialog that edits the colours of a plan element live. The element's kind gives a
 * list of labels, and that list fixes both the colours saved and the pages built, so label, page
 * and saved colour share one position. The pages write straight to the element, which leaves OK
 * only the file to save and Cancel the saved colours to apply again. Both end in Termine, after
 * which the object may be gone.
 */
#include "ui/scene/CSceneDlgParam.h"

#include "plan/current/NCGammeSelection.h"
#include "plan/elements/NCGammeBrut.h"
#include "plan/elements/NCGammeElement.h"
#include "services/messages/CMessage.h"
#include "ui/controls/AccesseursSimulation.h"
#include "ui/controls/ServicesApplication.h"
#include "ui/controls/ServicesPanneaux.h"
#include "ui/controls/ServicesScene.h"
#include "ui/scene/CSceneDlgCouleur.h"
#include "ui/scene/CSceneDlgVueTournage.h"
#include "ui/ressources/NumerosFenetres.h"

BEGIN_MESSAGE_MAP(CSceneDlgParam, CDialog)
ON_NOTIFY(TCN_SELCHANGE, CSceneDlgParam::IDC_TAB, OnChangeOnglet)
END_MESSAGE_MAP()

namespace {

// The tab label keys of the element's pages: [2,54,c,d] for each page.
struct Libelle {
    int c, d;
};

// The length of this list is the number of colour pages: CouleursElement and OnInitDialog both
// loop over it. A kind added here also needs its colours in CouleurElement and
// AppliqueCouleurElement.
std::vector<Libelle> LibellesPages(const NCGammeElement* element)
{
    switch (element ? element->GetType() : 0) {
    case NCGammeElement::TYPE_PIECE: return {{MsgGeneral::RUBRIQUE_PIECE, MsgGeneral::PIECE}};
    case NCGammeElement::TYPE_BRIDE: return {{MsgGeneral::RUBRIQUE_BRIDE, MsgGeneral::BRIDE}};
    case NCGammeElement::TYPE_BRUT: return {{MsgGeneral::RUBRIQUE_BRUT, MsgGeneral::BRUT}};
    case NCGammeElement::TYPE_OUTIL_LIB:
        return {{MsgGeneral::RUBRIQUE_PARTIE_COUPANTE, MsgGeneral::PARTIE_COUPANTE},
                {MsgGeneral::RUBRIQUE_PARTIE_COUPANTE, MsgGeneral::PARTIE_NON_COUPANTE},
                {MsgGeneral::RUBRIQUE_PARTIE_COUPANTE, MsgGeneral::RALLONGE},
                {MsgGeneral::RUBRIQUE_PARTIE_COUPANTE, MsgGeneral::ATTACHEMENT}};
    case NCGammeElement::TYPE_SOL:
        return {{MsgGeneral::RUBRIQUE_SOL_1, MsgGeneral::SOL_1}, {MsgGeneral::RUBRIQUE_SOL_1, MsgGeneral::SOL_2}};
    default: return {};
    }
}

// A part, fixture or stock has one page, not numbered (-1); the others number theirs.
bool PagesNumerotees(const NCGammeElement* element)
{
    return element &&
           (element->GetType() == NCGammeElement::TYPE_OUTIL_LIB || element->GetType() == NCGammeElement::TYPE_SOL);
}

} // namespace

std::vector<NCCouleur> CSceneDlgParam::CouleursElement(NCGammeElement* element)
{
    std::vector<NCCouleur> couleurs;
    for (size_t i = 0; i < LibellesPages(element).size(); ++i) couleurs.push_back(CouleurElement(element, int(i)));
    return couleurs;
}

CSceneDlgParam::CSceneDlgParam(NCGammeElement* element, int page, CWnd* parent)
    : CDialog(IDD, parent), m_pElement(element), m_nPageInitiale(page), m_pParent(parent)
{
}

CSceneDlgParam::~CSceneDlgParam()
{
    // The registration is withdrawn only if it is this dialog's own; another dialog registered
    // since then keeps its place.
    NCServicesScene* services = GetServicesScene();
    if (services && services->GetDlgAffichage() == this) services->OublieDlgAffichage();
    for (CSceneDlgCouleur* page : m_pages) delete page;
}

BOOL CSceneDlgParam::Cree() { return Create(IDD, m_pParent); }

BOOL CSceneDlgParam::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_images.Attache(this);
    SetWindowText(GetMessage(2, MsgParametresAffichage::GROUPE, MsgParametresAffichage::PARAMETRES_AFFICHAGE, 0));
    if (CWnd* ok = GetDlgItem(IDOK))
        ok->SetWindowText(GetMessage(6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::OK, 0));
    if (CWnd* annule = GetDlgItem(IDCANCEL))
        annule->SetWindowText(GetMessage(6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::ANNULER, 0));

    CRect zone(0, 0, 300, 300);
    if (CWnd* place = GetDlgItem(IDC_ONGLETS)) {
        place->GetWindowRect(&zone);
        ScreenToClient(&zone);
    }
    m_onglets.Create(WS_CHILD | WS_VISIBLE, zone, this, IDC_TAB);
    // The pages are children of the tab control, so their rectangle starts at its corner, not the
    // dialog's; AdjustRect then takes off the tabs and borders.
    CRect interieur(0, 0, zone.Width(), zone.Height());
    m_onglets.AdjustRect(FALSE, &interieur);

    // The colours to put back on Cancel, and a page starting from each.
    m_sauvees = CouleursElement(m_pElement);
    const std::vector<Libelle> libelles = LibellesPages(m_pElement);
    for (size_t i = 0; i < libelles.size(); ++i) {
        const int index = PagesNumerotees(m_pElement) ? int(i) : -1;
        auto* page = new CSceneDlgCouleur(m_pElement, m_sauvees[i], index, &m_onglets);
        m_pages.push_back(page);
        page->Create(CSceneDlgCouleur::IDD, &m_onglets);
        page->MoveWindow(&interieur);
        m_onglets.InsertItem(int(i), GetMessage(2, MsgGeneral::GROUPE, libelles[i].c, libelles[i].d));
    }
    auto* stock = dynamic_cast<NCGammeBrut*>(m_pElement);
    if (stock && stock->IsBrutEvolueActif()) {
        // The turning page is not in m_pages. Its tab number is the count of colour pages, 1 for a
        // stock, so it must be inserted last.
        m_pTournage = std::make_unique<CSceneDlgVueTournage>(stock->GetBrut());
        m_pTournage->Cree(&m_onglets);
        m_pTournage->MoveWindow(&interieur);
        m_onglets.InsertItem(int(m_pages.size()), GetMessage(2, MsgGeneral::GROUPE, MsgGeneral::TOURNAGE, 0));
    }
    // Only a colour page can be asked for at opening; -1 or a number too high gives the first tab.
    ChoisitPage(m_nPageInitiale >= 0 && m_nPageInitiale < GetNombrePages() ? m_nPageInitiale : 0);
    return TRUE;
}

void CSceneDlgParam::ChoisitPage(int i)
{
    if (i < 0 || i >= GetNombrePages() + (m_pTournage ? 1 : 0)) return;
    // SetCurSel sends no TCN_SELCHANGE, so OnChangeOnglet can call this method without coming back
    // into itself.
    m_onglets.SetCurSel(i);
    for (int p = 0; p < GetNombrePages(); ++p) m_pages[size_t(p)]->ShowWindow(p == i ? SW_SHOW : SW_HIDE);
    if (m_pTournage) m_pTournage->ShowWindow(i == GetNombrePages() ? SW_SHOW : SW_HIDE);
}

void CSceneDlgParam::OnChangeOnglet(NMHDR*, LRESULT* pResult)
{
    ChoisitPage(m_onglets.GetCurSel());
    *pResult = 0;
}

// The colours are already on the element, so only its file remains to be written, and not for a
// kind without colour pages. The base method is not called: its EndDialog would merely hide a
// modeless window.
void CSceneDlgParam::OnOK()
{
    if (m_pElement && !m_sauvees.empty()) m_pElement->SauveFichier();
    GetServicesVues().RafraichitTout();
    Termine();
}

void CSceneDlgParam::OnCancel()
{
    NCGammeSelection* gamme = GetGammeSelection();
    for (size_t i = 0; i < m_sauvees.size(); ++i) {
        // Same numbering as the pages got in OnInitDialog: 0 to 3 for a tool library, -1 for a
        // stock.
        const int index = PagesNumerotees(m_pElement) ? int(i) : -1;
        AppliqueCouleurElement(gamme, m_pElement, index, m_sauvees[i]);
    }
    if (m_pTournage) m_pTournage->Annule();
    GetServicesVues().RafraichitTout();
    Termine();
}

// A dialog still registered with the services is closed through the panels. Otherwise its window
// is destroyed here, and PostNcDestroy then deletes the object.
void CSceneDlgParam::Termine()
{
    if (NCServicesScene* services = GetServicesScene(); services && services->GetDlgAffichage() == this) {
        if (NCServicesPanneaux* panneaux = GetServicesPanneaux()) panneaux->FermePanneaux();
    } else if (GetSafeHwnd())
        DestroyWindow();
}
