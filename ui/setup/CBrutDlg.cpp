/*
 * Specialises the common object dialog for stocks: it builds the four pages, hands elements to the
 * validation page and sums up their validation in one three-level indicator. The validation page
 * works on the element it last received, so SetElement has to come before Valide. The indicator is
 * recomputed from the elements at each refresh, not stored.
 */
#include "ui/setup/CBrutDlg.h"

#include <cstring>

#include "platform/ui/WinStyles.h"
#include "scene/sets/NCBrut.h"
#include "services/application/ObjetsProgramme.h"
#include "ui/setup/CBrutDlgDefinition.h"
#include "ui/setup/CBrutDlgNouveau.h"
#include "ui/setup/CBrutDlgOffset.h"
#include "ui/setup/CBrutDlgPositionXP.h"
#include "ui/setup/CBrutDlgValidation.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {
const NCModeleObjetDlg kModele{CBrutDlg::IDD,
                               MsgBrut::GROUPE,
                               {MsgBrut::GROUPE, MsgBrut::NOUVEAU_BRUT},
                               5,
                               "*.rgh",
                               5,
                               2,
                               1266,
                               1265,
                               1501,
                               1465,
                               1466,
                               1467,
                               1468,
                               1469,
                               1470,
                               1269,
                               1270,
                               {1271, 3, 4, 1272},
                               {1274, 1392, 1393, 1273},
                               1267,
                               3086,
                               3089,
                               872};
} // namespace

CBrutDlg::CBrutDlg(CUser* utilisateur, const CString& nom, CWnd* pParent)
    : CObjetDlg(kModele, utilisateur, nom, pParent)
{
}

CBrutDlg::CBrutDlg(const CString& nom, int elementGamme, CWnd* pParent) : CObjetDlg(kModele, nom, elementGamme, pParent)
{
}

void CBrutDlg::CreePages()
{
    // The order in m_pages is the tab order, and LibelleOnglet picks its captions by the same
    // index: 0 definition, 1 placement, 2 offset, 3 validation. Change both together.
    m_pPageDefinition = new CBrutDlgDefinition(this);
    m_pPagePosition = new CBrutDlgPositionXP(this);
    // Kind 5 is the one for which the offset page leaves the offset and projection modes
    // available.
    m_pPageOffset = new CBrutDlgOffset(this, 5);
    m_pPageValidation = new CBrutDlgValidation(this);
    m_pages = {m_pPageDefinition, m_pPagePosition, m_pPageOffset, m_pPageValidation};
}

CString CBrutDlg::LibelleOnglet(int i) const
{
    switch (i) {
    case 0: return CatalogueMessages.GetMessage(2, MsgDefinitionBrut::GROUPE, MsgDefinitionBrut::DEFINITION, 0);
    case 1: return CatalogueMessages.GetMessage(2, MsgPlacementBrut::GROUPE, MsgPlacementBrut::MISE_POSITION, 0);
    case 2: return CatalogueMessages.GetMessage(2, MsgDecalage::GROUPE, MsgDecalage::DECALAGE, 0);
    default: return CatalogueMessages.GetMessage(2, MsgValidation::GROUPE, MsgValidation::VALIDATION, 0);
    }
}

NCFile* CBrutDlg::CreeObjetVide() const { return new NCBrut; }

CNomObjetDlg* CBrutDlg::CreeDialogueNom() const { return new CBrutDlgNouveau(nullptr, CString(), nullptr); }

// Before the pages are created there is nothing to contradict, so the definition counts as valid.
bool CBrutDlg::IsDefinitionValide() { return !m_pPageDefinition || m_pPageDefinition->IsValide(); }

void CBrutDlg::RafraichitPages()
{
    CObjetDlg::RafraichitPages();
    MajEtatArbel();
}

void CBrutDlg::ElementSelectionne()
{
    // The tolerance belongs to the whole set, so it is passed along with the element at each
    // selection.
    if (m_pPageValidation && m_pElementCourant && m_pObjetSet)
        m_pPageValidation->SetElement(m_pElementCourant, m_pObjetSet->GetTolerance());
}

// The version test compares characters: "1.0" sorts below "1.1" and takes the validation loop,
// while "1.1" itself goes to the base handler. The loop path does not run the base handler.
void CBrutDlg::ApresLecture()
{
    // Stocks written before validation existed are validated element by element.
    if (!m_pObjetSet || !m_pPageValidation || std::strcmp(m_pObjetSet->GetVersionFichier().c_str(), "1.1") >= 0) {
        CObjetDlg::ApresLecture();
        return;
    }
    for (int i = 0; i < GetNbElements(); ++i) {
        m_pPageValidation->SetElement(m_pObjetSet->GetElement(UINT(i)), m_pObjetSet->GetTolerance());
        m_pPageValidation->Valide(true);
    }
    // Validation changed the elements, so the set is marked as modified.
    m_pObjetSet->SetModifie(true);
}

void CBrutDlg::ApresReconstruction(NCObjetElement& e, float tolerance)
{
    if (!m_pPageValidation) return;
    m_pPageValidation->SetElement(&e, tolerance);
    m_pPageValidation->Valide(true);
}

// The first element with neither a valid body nor full validation settles the answer at 1.
// Otherwise one incomplete element is enough for 2: a complete element followed by one with only a
// valid body gives 2. A set without elements gives 3, a missing set 1.
int CBrutDlg::GetEtatArbel()
{
    if (!m_pObjetSet) return 1;
    int etat = 3;
    for (int i = 0; i < GetNbElements(); ++i) {
        const NCObjetElement* e = m_pObjetSet->GetElement(UINT(i));
        const bool corps = e->IsOrigineCorrect() || e->IsRefacetiseCorrect() || e->IsApproxCorrect();
        if (!corps && !e->IsValidationComplete()) return 1;
        if (!e->IsValidationComplete()) etat = 2;
    }
    return etat;
}

void CBrutDlg::MajEtatArbel()
{
    const int etat = GetEtatArbel();
    const int images[3] = {IDC_ETAT_1, IDC_ETAT_2, IDC_ETAT_3};
    // States start at 1 and the array at 0, so state 2 shows images[1] and hides the other two.
    for (int k = 0; k < 3; ++k)
        if (CWnd* w = GetDlgItem(images[k])) w->ShowWindow(k == etat - 1 ? SW_SHOW : SW_HIDE);
    // States 2 and 3 share the same text; only the image tells them apart.
    SetDlgItemText(IDC_ETAT_LIBELLE,
                   etat == 1 ? CatalogueMessages.GetMessage(2, MsgBrut::GROUPE, MsgBrut::VALIDE, MsgBrut::NON_VALIDE)
                             : CatalogueMessages.GetMessage(2, MsgBrut::GROUPE, MsgBrut::VALIDE, 0));
}

void CBrutDlg::EcritVariantes(NCObjetElement& e) { e.SauveFichiersVariantes(); }
