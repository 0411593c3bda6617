/*
 * Shows the elements of a set as rows of a grid and keeps one of them current. The current element
 * is highlighted in the views while the one before it turns grey, and the definition and placement
 * pages receive its row number, which is also its index in the set. A change of row comes as a
 * message from the grid or directly from the button handlers; both pass through ChangeLigne, which
 * ignores repeats. SetEntite stores the set, and RemplitListe must follow to build the rows.
 */
#include "apps/Travex/entities/MachineEntiteGraphicDlg.h"

#include "platform/ui/CDataExchange.h"
#include "apps/Travex/common/FonctionsTravex.h"
#include "apps/Travex/common/DocumentTravex.h"
#include "apps/Travex/common/NumerosTravex.h"
#include "apps/Travex/entities/MachineEntiteGraphicDefinitionDlg.h"
#include "apps/Travex/entities/MachineEntiteGraphicPositionDlg.h"
#include "apps/Travex/entities/OutilsPages.h"
#include "apps/Travex/entities/ProprietaireElements.h"
#include "apps/Travex/views/CScene.h"
#include "apps/Travex/views/TravexView.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "platform/ui/WinControles.h"
#include "scene/objects/NCVueProprieteObjet.h"
#include "scene/sets/NCObjetElement.h"
#include "scene/sets/NCObjetSetMep.h"
#include "services/messages/CMessage.h"
#include "ui/controls/ControlesSimulation.h"

namespace travex {

BEGIN_MESSAGE_MAP(MachineEntiteGraphicDlg, NCPreTranslateDialog)
ON_BN_CLICKED(MachineEntiteGraphicDlg::IDC_NOUVEAU, OnNouveau)
ON_BN_CLICKED(MachineEntiteGraphicDlg::IDC_SUPPRIME, OnSupprime)
ON_BN_CLICKED(MachineEntiteGraphicDlg::IDC_HAUT, OnHaut)
ON_BN_CLICKED(MachineEntiteGraphicDlg::IDC_BAS, OnBas)
ON_MESSAGE(CGridListCtrl::MSG_LIGNE_COURANTE, OnLigneCourante)
END_MESSAGE_MAP()

namespace {

constexpr int VUES = NCVueProprieteObjet::TOUTES_VUES;
// The item count seen by the last change notification of any element list.
int nombreVu = -1;

// Types 1, 2, 3 and 6 use the picture of the same number, the others picture 0: type 6 gives 6,
// type 4 gives 0.
int ImageElement(unsigned type) { return type == 1 || type == 2 || type == 3 || type == 6 ? int(type) : 0; }

} // namespace

MachineEntiteGraphicDlg::MachineEntiteGraphicDlg(ProprietaireElements* proprietaire)
    : NCPreTranslateDialog(IDD), m_pProprietaire(proprietaire)
{
}

void MachineEntiteGraphicDlg::DoDataExchange(CDataExchange* pDX)
{
    NCPreTranslateDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LISTE, m_liste);
}

BOOL MachineEntiteGraphicDlg::OnInitDialog()
{
    // The base call runs the data exchange that ties m_liste to its control, so it has to precede
    // the list calls below.
    NCPreTranslateDialog::OnInitDialog();
    m_nouveau.AttacheBitmap(IDC_NOUVEAU, this, 250);
    m_supprime.AttacheBitmap(IDC_SUPPRIME, this, 251);
    m_haut.AttacheBitmap(IDC_HAUT, this, 248);
    m_bas.AttacheBitmap(IDC_BAS, this, 249);
    SetDlgItemText(1245, GetMessage(2, MsgElementsGraphiques::GROUPE, MsgElementsGraphiques::ELEMENTS, 0));
    m_liste.SetExtendedStyle(m_liste.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    m_liste.InitStyle(0);
    m_liste.SetEditionCellules(false);
    // The pictures are kept in a member because the list control goes on using them after this
    // call; white is their transparent colour.
    if (m_images.Create(156, 16, 1, RGB(255, 255, 255))) m_liste.SetImageList(&m_images, LVSIL_SMALL);
    CRect r;
    m_liste.GetWindowRect(&r);
    // The columns take 20, 25 and 54 % of the width, just under the whole: 60, 75 and 162 pixels
    // for a list of 300.
    const int w = r.Width();
    m_liste.InsertColumn(
        0, GetMessage(2, MsgElementsGraphiques::GROUPE, MsgElementsGraphiques::ELEMENTS, MsgElementsGraphiques::NUMERO),
        LVCFMT_LEFT, int(w * 0.2));
    m_liste.InsertColumn(
        1, GetMessage(2, MsgElementsGraphiques::GROUPE, MsgElementsGraphiques::ELEMENTS, MsgElementsGraphiques::TYPE),
        LVCFMT_LEFT, int(w * 0.25));
    m_liste.InsertColumn(2,
                         GetMessage(2, MsgElementsGraphiques::GROUPE, MsgElementsGraphiques::ELEMENTS,
                                    MsgElementsGraphiques::DIMENSIONS),
                         LVCFMT_LEFT, int(w * 0.54));
    return TRUE;
}

// Passes the set on to both pages and aims at its first row, or at none (-1) when it is empty. The
// rows are not touched here.
void MachineEntiteGraphicDlg::SetEntite(NCObjetSetMep* ensemble)
{
    m_pEnsemble = ensemble;
    if (m_pDefinition) m_pDefinition->SetEntite(ensemble);
    if (m_pPosition) m_pPosition->SetEntite(ensemble);
    if (ensemble)
        m_nLigne = ensemble->GetNbElements() > 0 ? 0 : -1;
    else
        m_pElement = nullptr;
}

void MachineEntiteGraphicDlg::RemplitListe()
{
    // While this is set ChangeLigne returns at once, so the rows selected as they are added do not
    // move m_nLigne, which must outlast the refill.
    m_bChargement = true;
    // The old pointer may belong to another set; once cleared, AjouteLigne has nothing to turn
    // grey for the first row.
    m_pElement = nullptr;
    if (m_liste.GetSafeHwnd()) m_liste.DeleteAllItems();
    if (m_pEnsemble && m_liste.GetSafeHwnd())
        for (UINT i = 0; i < m_pEnsemble->GetNbElements(); ++i)
            if (NCObjetElement* e = m_pEnsemble->GetElement(int(i))) AjouteLigne(e);
    // Each row was made current as it was added: the current element is the kept row's again.
    NCObjetElement* courant = m_pEnsemble && m_nLigne >= 0 ? m_pEnsemble->GetElement(m_nLigne) : nullptr;
    // The last row added is still highlighted at this point. With three elements and row 0 kept,
    // element 2 turns grey and element 0 is highlighted.
    if (m_pElement && m_pElement != courant) m_pElement->SetSurligneGris(VUES, true);
    m_pElement = courant;
    if (courant) courant->SetSurligneSelection(VUES, true);
    if (m_pDefinition) {
        // SetElement comes first, as MontrePageType chooses the page from the type of the element
        // it looked up.
        m_pDefinition->SetElement(m_nLigne);
        m_pDefinition->MontrePageType();
    }
    if (m_pPosition) m_pPosition->SetElement(m_nLigne);
    if (m_nLigne >= 0) m_liste.SelectionneLigne(m_nLigne);
    m_bChargement = false;
}

// Appends a row and makes its element the current one. Rows and set indices have to match, so
// elements must be added in the order of the set.
void MachineEntiteGraphicDlg::AjouteLigne(NCObjetElement* element)
{
    if (!element) return;
    if (m_pElement) m_pElement->SetSurligneGris(VUES, true);
    m_pElement = element;
    element->SetSurligneSelection(VUES, true);
    const int ligne = m_liste.InsertItem(m_liste.GetItemCount(), "");
    m_liste.SelectionneLigne(ligne);
    AfficheLigne(ligne, element);
    if (m_pEnsemble) m_pEnsemble->SetModifie(true);
}

void MachineEntiteGraphicDlg::AfficheLigne(int ligne, NCObjetElement* element)
{
    EcritLigneElement(m_liste, ligne, element, ImageElement(element ? element->GetType() : 0));
}

// Called by the definition page after a change of kind, colour or geometry, so that the row
// follows the element.
void MachineEntiteGraphicDlg::RafraichitElementCourant()
{
    if (m_nLigne >= 0 && m_pEnsemble) AfficheLigne(m_nLigne, m_pEnsemble->GetElement(m_nLigne));
}

void MachineEntiteGraphicDlg::SelectionneLigne(int ligne) { m_liste.SelectionneLigne(ligne); }

void MachineEntiteGraphicDlg::OnNouveau()
{
    if (!m_pEnsemble) return;
    if (m_pElement) m_pElement->SetSurligneGris(VUES, true);
    auto* entite = dynamic_cast<NCMachineEntite*>(m_pEnsemble);
    // An NCMachineEntite makes the element through its own NouvelElement; another kind of set uses
    // AjouteElement.
    NCObjetElement* element = entite ? entite->NouvelElement() : m_pEnsemble->AjouteElement();
    if (!element) return;
    // The new element is the last of the set: with four elements its index is 3.
    m_nLigne = int(m_pEnsemble->GetNbElements()) - 1;
    // The pages need the new index before OnCube, which works on the element found by that index
    // and would otherwise act on the one chosen before.
    if (m_pDefinition) m_pDefinition->SetElement(m_nLigne);
    if (m_pPosition) m_pPosition->SetElement(m_nLigne);
    if (m_pDefinition) m_pDefinition->OnCube();
    // On upper tab 2 the element gets display type 5; on another tab, or without an owner, 2.
    const bool collision = m_pProprietaire && m_pProprietaire->GetOngletHaut() == 2;
    element->SetTypeAff(VUES, collision ? 5 : 2);
    element->SetSurligneSelection(VUES, true);
    DocumentTravex* document = GetDocumentMachineCourant();
    // The view is fitted only for the first element of the set, and only while the machine has 2
    // entities in a serial document or 1 in another.
    if (m_pEnsemble->GetNbElements() == 1 && m_pMachine && document) {
        const int n = m_pMachine->GetNbEntites();
        if ((n == 2 && document->IsSerie()) || (n == 1 && !document->IsSerie()))
            if (TravexView* vue = document->GetVue()) vue->GetSceneTravex().AjusteVue();
    }
    RedessineVue();
    AjouteLigne(element);
    if (m_pEnsemble->GetNbElements() && m_pProprietaire) m_pProprietaire->ActiveBoutonDetails();
}

void MachineEntiteGraphicDlg::OnSupprime()
{
    if (!m_pEnsemble) return;
    const int r = m_liste.GetLigneCourante();
    if (r < 0) return;
    m_pEnsemble->SupprimeElement(r);
    // The pointer is cleared once the set has dropped the element, so that ChangeLigne does not
    // try to turn it grey.
    m_pElement = nullptr;
    m_liste.DeleteItem(r);
    // The row above becomes current: deleting row 3 selects row 2. Deleting row 0 selects the row
    // that took its place, and an emptied list updates the scene instead.
    if (r >= 1)
        m_liste.SelectionneLigne(r - 1);
    else if (m_liste.GetItemCount() > 0)
        m_liste.SelectionneLigne(0);
    else {
        DocumentTravex* document = GetDocumentMachineCourant();
        if (TravexView* vue = document ? document->GetVue() : nullptr) vue->GetSceneTravex().PlaceSol();
        RedessineVue();
    }
    m_nLigne = m_liste.GetLigneCourante();
    // The rows keep their numbers in column 0.
    for (int i = 0; i < m_liste.GetItemCount(); ++i) m_liste.SetItemText(i, 0, TexteEntier(i));
    // With no element left to detail, the owner shows the page of its upper tab again.
    if (m_pEnsemble->GetNbElements() == 0 && m_pProprietaire) m_pProprietaire->RetablitOnglet();
    m_pEnsemble->SetModifie(true);
    ChangeLigne();
}

// Moves the selection up one row and stops at the first; the elements keep their order in the set.
void MachineEntiteGraphicDlg::OnHaut()
{
    const int r = m_liste.GetLigneCourante();
    if (r > 0) m_liste.SelectionneLigne(r - 1);
    ChangeLigne();
}

void MachineEntiteGraphicDlg::OnBas()
{
    const int r = m_liste.GetLigneCourante();
    if (r >= 0 && r + 1 < m_liste.GetItemCount()) m_liste.SelectionneLigne(r + 1);
    ChangeLigne();
}

// Makes the grid's current row the current element and passes it to the pages. Returns false when
// nothing was done: no set, a refill under way, no valid row, or a row already handled.
bool MachineEntiteGraphicDlg::ChangeLigne()
{
    if (!m_pEnsemble || m_bChargement) return false;
    const int r = m_liste.GetLigneCourante();
    const int n = m_liste.GetItemCount();
    // The count is compared as well as the row: deleting row 0 of three leaves row 0 current, but
    // with another element, and only the count going from 3 to 2 shows it.
    if (r == m_nLigne && n == nombreVu) return false;
    nombreVu = n;
    if (r < 0 || r >= n) return false;
    m_nLigne = r;
    if (m_pElement) m_pElement->SetSurligneGris(VUES, true);
    m_pElement = m_pEnsemble->GetElement(r);
    if (m_pElement) m_pElement->SetSurligneSelection(VUES, true);
    if (m_pDefinition) {
        m_pDefinition->SetElement(r);
        m_pDefinition->MontrePageType();
    }
    if (m_pPosition) m_pPosition->SetElement(r);
    RedessineVue();
    return true;
}

// The grid keeps the list's click and change notifications to itself and tells of each new
// current row.
LRESULT MachineEntiteGraphicDlg::OnLigneCourante(WPARAM, LPARAM)
{
    ChangeLigne();
    return 0;
}

} // namespace travex
