/*
 * Validates the current element's body, with refaceting and approximation as further attempts, and
 * reports the outcome. SetElement comes first: it supplies the element and tolerance and resets
 * the flags that record which attempts are used up. Each action updates those flags and ends in
 * Rafraichit, which derives the buttons and status text from them and updates the dialog's
 * indicator. During a run the page passes itself to the element, shows progress and watches the
 * shared stop flag abandonReparation.
 */
#include "ui/setup/CBrutDlgValidation.h"

#include <QCoreApplication>

#include "core/preferences/NCTolDefautLib.h"
#include "geometry/models/parts/NCPiece.h"
#include "platform/ui/WinControles.h"
#include "platform/ui/WinStyles.h"
#include "scene/sets/NCObjetElement.h"
#include "services/application/ObjetsProgramme.h"
#include "ui/setup/CObjetDlg.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {
// Model formats whose facets a refacet makes anew: IGES, IDEAS, CADDS, CATIA, Bin, DXF, Parasolid.
bool IsFormatARefacetter(int format)
{
    switch (format) {
    case 1:
    case 3:
    case 4:
    case 6:
    case 7:
    case 11:
    case 20: return true;
    default: return false;
    }
}
} // namespace

CBrutDlgValidation::CBrutDlgValidation(CObjetDlg* pDialogue, bool brut) : CDialog(20543), m_pDialogue(pDialogue)
{
    // Gives a starting tolerance when brut is set; SetElement replaces it with the one it is
    // given.
    if (brut) InitToleranceDefaut(m_fTolerance, 7);
}

BOOL CBrutDlgValidation::OnInitDialog()
{
    CDialog::OnInitDialog();
    EcritTextes(*this,
                {{IDC_FACETTER, 2, MsgValidation::GROUPE, MsgValidation::VALIDATION, MsgValidation::REFACETTISER},
                 {IDC_APPROX, 2, MsgValidation::GROUPE, MsgValidation::VALIDATION, MsgValidation::APPROXIMER},
                 {IDC_VALIDE_COMPLET, 2, MsgValidation::GROUPE, MsgValidation::VALIDATION,
                  MsgValidation::VALIDATION_COMPLETE_2},
                 {IDC_STOP, 2, MsgValidation::GROUPE, MsgValidation::VALIDATION, MsgValidation::ARRET},
                 {IDC_GROUPE, 2, MsgValidation::GROUPE, MsgValidation::VALIDATION, MsgValidation::VALIDATION_2}});
    SetDlgItemText(IDC_ETAT, "");
    m_progres.SubclassDlgItem(IDC_PROGRES, this);
    // The bar runs from 0 to 100 because EnvoieMessage sets it directly to a percentage.
    m_progres.SetRange32(0, 100);
    MontreProgression(false);
    return TRUE;
}

void CBrutDlgValidation::MontreProgression(bool montre)
{
    if (!m_hWnd) return;
    SetDlgItemText(IDC_PROGRES_TEXTE, "");
    if (m_progres.m_hWnd) m_progres.SetPos(0);
    for (int id : {IDC_PROGRES_TEXTE, IDC_PROGRES, IDC_STOP})
        if (CWnd* w = GetDlgItem(id)) w->ShowWindow(montre ? SW_SHOW : SW_HIDE);
    // Cleared both before and after a run, so that a Stop pressed in one run does not end the
    // next.
    abandonReparation = 0;
}

void CBrutDlgValidation::Etat(const CString& texte)
{
    if (m_hWnd) SetDlgItemText(IDC_ETAT, texte);
}

bool CBrutDlgValidation::SetElement(NCObjetElement* element, float tolerance)
{
    m_pElement = element;
    m_fTolerance = tolerance;
    // One correct body out of the three is enough for the element to count as valid.
    m_bValide =
        element && (element->IsOrigineCorrect() || element->IsRefacetiseCorrect() || element->IsApproxCorrect());
    m_bApproxime = false;
    NCPiece* piece = element ? element->GetPieceSansCharger() : nullptr;
    // True also means that refaceting has nothing to offer. Format 20 gives false and leaves the
    // button available; a format outside the list, or no piece, gives true and disables it.
    m_bRefacetise = !(piece && IsFormatARefacetter(piece->GetFormat()));
    Rafraichit();
    return m_bValide;
}

bool CBrutDlgValidation::Valide(bool simple)
{
    if (!m_pElement) return false;
    // Earlier results are dropped first, so the outcome reflects this run alone. OnValideComplet
    // does not do this and builds on what is there.
    m_pElement->RAZValidation();
    MontreProgression(true);
    m_bValide = m_pElement->Valide(m_fTolerance, simple, this);
    MontreProgression(false);
    Rafraichit();
    return m_bValide;
}

void CBrutDlgValidation::OnValideComplet()
{
    if (!m_pElement) return;
    m_pElement->SetModifie(true);
    Etat(CatalogueMessages.GetMessage(2, MsgValidation::GROUPE, MsgValidation::VALIDATION,
                                      MsgValidation::VALIDATION_13));
    MontreProgression(true);
    // Valide stands on the left so that it runs even if the element is already valid; with the
    // operands swapped, || would skip it. The old value on the right keeps an element valid when
    // the full pass fails or is stopped.
    m_bValide = m_pElement->Valide(m_fTolerance, false, this) || m_bValide;
    MontreProgression(false);
    Etat(m_pElement->IsValidationComplete()
             ? CatalogueMessages.GetMessage(2, MsgValidation::GROUPE, MsgValidation::VALIDATION,
                                            MsgValidation::VALIDATION_COMPLETE)
             : CatalogueMessages.GetMessage(2, MsgValidation::GROUPE, MsgValidation::VALIDATION,
                                            MsgValidation::VALIDATION_PAS_ABOUTI));
    Rafraichit();
}

void CBrutDlgValidation::OnFacetter()
{
    if (!m_pElement) return;
    m_pElement->SetModifie(true);
    // Refaceting needs a model. The early return skips Rafraichit, whose status text would replace
    // this message.
    if (!m_pElement->GetPiece()) {
        Etat(CatalogueMessages.GetMessage(2, MsgValidation::GROUPE, MsgValidation::VALIDATION,
                                          MsgValidation::ELEMENT_PAS_PIECE_REFACETTISER));
        return;
    }
    Etat(CatalogueMessages.GetMessage(2, MsgValidation::GROUPE, MsgValidation::VALIDATION,
                                      MsgValidation::REFACETTISATION));
    m_bValide = m_pElement->ValideRefacetise(m_fTolerance);
    // Set whatever the result, so the button is disabled after one attempt until SetElement is
    // called again.
    m_bRefacetise = true;
    Rafraichit();
}

void CBrutDlgValidation::OnApprox()
{
    if (!m_pElement) return;
    m_pElement->SetModifie(true);
    Etat(CatalogueMessages.GetMessage(2, MsgValidation::GROUPE, MsgValidation::VALIDATION,
                                      MsgValidation::APPROXIMATION));
    // Approximation uses up refaceting too: both buttons go off, and a failure gets the message
    // meant for both attempts.
    m_bRefacetise = true;
    m_bApproxime = true;
    m_bValide = m_pElement->ConstruitApprox();
    Rafraichit();
}

void CBrutDlgValidation::Rafraichit()
{
    if (m_hWnd) {
        const bool complet = m_pElement && m_pElement->IsValidationComplete();
        const bool element = m_pElement != nullptr;
        // An attempt is offered only while the element is not fully validated and that attempt is
        // unused.
        if (CWnd* w = GetDlgItem(IDC_FACETTER)) w->EnableWindow(element && !complet && !m_bRefacetise);
        if (CWnd* w = GetDlgItem(IDC_APPROX)) w->EnableWindow(element && !complet && !m_bApproxime);
        if (CWnd* w = GetDlgItem(IDC_VALIDE_COMPLET)) w->EnableWindow(element && !complet);
    }
    // Placed before the return below, so the indicator is updated even when no element is set.
    if (m_pDialogue) m_pDialogue->MajEtatArbel();
    if (!m_pElement) return;
    // Validity is tested first, then the attempts from most to least. An invalid element with
    // m_bRefacetise set and m_bApproxime clear gets ELEMENT_PAS_VALIDE_MEME_9; that includes one
    // whose format was never open to refaceting.
    if (m_bValide)
        Etat(m_pElement->IsValidationComplete()
                 ? CatalogueMessages.GetMessage(2, MsgValidation::GROUPE, MsgValidation::VALIDATION,
                                                MsgValidation::ELEMENT_ENTIEREMENT_VALIDE)
                 : CatalogueMessages.GetMessage(2, MsgValidation::GROUPE, MsgValidation::VALIDATION,
                                                MsgValidation::ELEMENT_VALIDE));
    else if (m_bRefacetise && m_bApproxime)
        Etat(CatalogueMessages.GetMessage(2, MsgValidation::GROUPE, MsgValidation::VALIDATION,
                                          MsgValidation::ELEMENT_PAS_VALIDE_MEME));
    else if (m_bRefacetise)
        Etat(CatalogueMessages.GetMessage(2, MsgValidation::GROUPE, MsgValidation::VALIDATION,
                                          MsgValidation::ELEMENT_PAS_VALIDE_MEME_9));
    else
        Etat(CatalogueMessages.GetMessage(2, MsgValidation::GROUPE, MsgValidation::VALIDATION,
                                          MsgValidation::ELEMENT_PAS_VALIDE));
}

// wParam packs two numbers, the first in the low 16 bits and the second in the high ones.
// 0x00050002 with lParam 40 gives "2 / 5 : 40%" after the step label.
void CBrutDlgValidation::EnvoieMessage(UINT, UINT wParam, int lParam)
{
    if (!m_hWnd) return;
    CString texte;
    texte.Format(
        "%s %d / %d : %d%%",
        CatalogueMessages.GetMessage(2, MsgValidation::GROUPE, MsgValidation::VALIDATION, MsgValidation::ETAPE).c_str(),
        int(wParam & 0xFFFFu), int(wParam >> 16), lParam);
    SetDlgItemText(IDC_PROGRES_TEXTE, texte);
    if (m_progres.m_hWnd) m_progres.SetPos(lParam);
}

bool CBrutDlgValidation::TraiteMessageEnAttente()
{
    // The pending events run, so Stop can be pressed; a stop makes the repair's loop end it.
    QCoreApplication::processEvents();
    return abandonReparation != 0;
}

BOOL CBrutDlgValidation::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
        case IDC_VALIDE_COMPLET: OnValideComplet(); return TRUE;
        case IDC_FACETTER: OnFacetter(); return TRUE;
        case IDC_APPROX: OnApprox(); return TRUE;
        // Only raises the flag; the run ends when it next calls TraiteMessageEnAttente and gets
        // true.
        case IDC_STOP: abandonReparation = 1; return TRUE;
        default: break;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}
