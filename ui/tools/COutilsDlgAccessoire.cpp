/*
 * Shows the selected assembly's accessory as a choice between none and a 3-D CAD model, with two
 * embedded sub-dialogs for its placement and its part. The page keeps no accessory of its own: it
 * asks the host dialog for the current one at each refresh and hands the sub-dialogs pointers into
 * it. A radio click changes the accessory through the host and then refreshes the page, while
 * MSG_OBJET_CHANGE updates the preview's copy of the assembly and the list row.
 */
#include "ui/tools/COutilsDlgAccessoire.h"

#include "geometry/models/parts/NCPiece.h"
#include "platform/ui/WinMessages.h"
#include "services/messages/CMessage.h"
#include "tools/kinds/NCOutilAccessoire.h"
#include "tools/library/NCOutilLibElement.h"
#include "ui/gl/NCOutlibGLWnd.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/tools/CMiseEnPositionDlg.h"
#include "ui/tools/CModeleDlg.h"
#include "ui/tools/COutilsDlg.h"
#include "ui/ressources/NumerosFenetres.h"

COutilsDlgAccessoire::COutilsDlgAccessoire()
    : m_pPosition(std::make_unique<CMiseEnPositionDlg>()), m_pModele(std::make_unique<CModeleDlg>())
{
}

COutilsDlgAccessoire::~COutilsDlgAccessoire() = default;

BOOL COutilsDlgAccessoire::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(GetMessage(2, MsgForme::GROUPE, MsgForme::ACCESSOIRE, 0));
    EcritTextes(*this, {{IDC_GROUPE, 2, MsgAttachement::GROUPE, MsgAttachement::TYPE_ACCESSOIRE, 0},
                        {IDC_AUCUN, 2, MsgForme::GROUPE, MsgForme::ACCESSOIRE, MsgForme::PAS_ACCESSOIRE},
                        {IDC_CAO_3D, 2, MsgAttachement::GROUPE, MsgAttachement::FICHIER_CAO_3D, 0},
                        {IDC_GROUPE_MODELE, 2, MsgAttachement::GROUPE, MsgAttachement::MODELE, 0}});
    // Both sub-dialogs need their windows before MetAJour, which skips loading their controls
    // while m_hWnd is null.
    CreeSousDialogue(*m_pPosition, CMiseEnPositionDlg::IDD, IDC_CADRE_POSITION);
    CreeSousDialogue(*m_pModele, CModeleDlg::IDD, IDC_GROUPE_MODELE);
    MetAJour();
    return TRUE;
}

NCOutil* COutilsDlgAccessoire::GetAccessoire()
{
    COutilsDlg* hote = GetHote();
    return hote ? hote->GetAccessoireCourant() : nullptr;
}

void COutilsDlgAccessoire::MetAJour()
{
    // The cast gives null both without an accessory and for one of another class, so either case
    // shows as "none".
    auto* accessoire = dynamic_cast<NCOutilAccessoire*>(GetAccessoire());
    const bool present = accessoire != nullptr;
    // Null replaces the old pointers when there is no accessory, so the sub-dialogs keep none from
    // an earlier selection.
    m_pPosition->SetMiseEnPosition(present ? &accessoire->GetMiseEnPosition() : nullptr);
    m_pModele->SetPiece(present ? &accessoire->GetPiece() : nullptr);
    if (present && m_pPosition->m_hWnd) m_pPosition->Charge(true);
    if (present && m_pModele->m_hWnd) m_pModele->MetAJour();
    CocheControle(*this, IDC_AUCUN, !present);
    CocheControle(*this, IDC_CAO_3D, present);
    if (CWnd* modele = GetDlgItem(IDC_GROUPE_MODELE)) modele->ShowWindow(present ? SW_SHOW : SW_HIDE);
    for (CDialog* sous : {static_cast<CDialog*>(m_pPosition.get()), static_cast<CDialog*>(m_pModele.get())})
        if (sous->m_hWnd) sous->ShowWindow(present ? SW_SHOW : SW_HIDE);
    Invalidate(TRUE);
}

// The host must change the accessory first, since MetAJour then reads the new current one and
// repoints the sub-dialogs to it.
void COutilsDlgAccessoire::ChangeType(int type)
{
    COutilsDlg* hote = GetHote();
    if (!hote) return;
    hote->ChangeAccessoire(type);
    MetAJour();
    hote->MetAJourLigne(0);
}

// Reasons 0 and 2 touch only the part's file name in the preview copy; reason 1 finishes the
// placement on the library's element, then overwrites the whole copy with it. Any other reason
// just refreshes the row.
void COutilsDlgAccessoire::OnObjetChange(WPARAM raison)
{
    COutilsDlg* hote = GetHote();
    if (!hote) return;
    NCOutlibGLWnd* apercu = hote->GetApercu();
    NCOutilLibElement* copie = apercu ? &apercu->GetScene().GetCopie() : nullptr;
    if (raison == 0 || raison == 2) {
        // The preview reads the model again when its copy has forgotten the file.
        if (auto* accessoire = copie ? dynamic_cast<NCOutilAccessoire*>(copie->GetAccessoire()) : nullptr)
            accessoire->GetPiece().SetNomFichier("");
    } else if (raison == 1) {
        if (NCOutilLibElement* element = hote->GetElementCourant()) {
            ApresPlacement(element->GetAccessoire());
            if (copie) *copie = *element;
        }
    }
    hote->MetAJourLigne(0);
}

BOOL COutilsDlgAccessoire::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED && (id == IDC_AUCUN || id == IDC_CAO_3D)) {
        // A radio acts only when the click left it checked.
        if (IsCoche(*this, id)) ChangeType(id == IDC_AUCUN ? 0 : 60);
        // The click counts as handled even when the radio was left unchecked and nothing changed.
        return TRUE;
    }
    return COutilsDlgPage::OnCommand(wParam, lParam);
}

LRESULT COutilsDlgAccessoire::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == MSG_OBJET_CHANGE) {
        OnObjetChange(wParam);
        return 0;
    }
    return COutilsDlgPage::WindowProc(message, wParam, lParam);
}
