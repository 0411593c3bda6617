/*
 * Edits a probe (type 12) or a fixed tool (type 57): its kind, its CAD body, its number and, for a
 * probe, its orientation. MetAJour copies the host's current tool to the controls, and AfficheType
 * does the part that depends on the type. Changes come in through OnCommand for the buttons and
 * the number, and through WindowProc for the sub-dialogs, and they end with a refresh of the host.
 * AfficheType works on m_pOutil as it stands, so GetOutil or SetOutilCourant must run before it.
 */
#include "ui/tools/COutilsDlgDefinitionAutres.h"

#include "core/files/TexteValeurs.h"
#include "platform/ui/WinControles.h"
#include "platform/ui/WinMessages.h"
#include "services/messages/CMessage.h"
#include "tools/model/NCOutilStatic.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/tools/CFraiseCAO3DDlg.h"
#include "ui/tools/CMiseEnPositionDlg.h"
#include "ui/tools/COutilsDlg.h"
#include "ui/ressources/NumerosFenetres.h"

COutilsDlgDefinitionAutres::COutilsDlgDefinitionAutres()
    : m_pCAO(std::make_unique<CStaticCAO3DDlg>()), m_pPosition(std::make_unique<CMiseEnPositionDlg>())
{
    m_pPosition->SetAffichePosition(false);
}

COutilsDlgDefinitionAutres::~COutilsDlgDefinitionAutres() = default;

void COutilsDlgDefinitionAutres::ApresForme()
{
    if (COutilsDlg* hote = GetHote()) hote->MetAJourLigne(0);
}

BOOL COutilsDlgDefinitionAutres::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(GetMessage(2, MsgForme::GROUPE, MsgForme::AUTRES_OUTILS, 0));
    EcritTextes(*this, {{IDC_GROUPE, 2, MsgForme::GROUPE, MsgForme::FORME, 0},
                        {IDC_PALPEUR, 2, MsgForme::GROUPE, MsgForme::AUTRES_OUTILS, MsgForme::PALPEUR},
                        {IDC_CACHE, 2, MsgForme::GROUPE, MsgForme::AUTRES_OUTILS, MsgForme::AUTRE},
                        {IDC_OUTIL_FIXE, 2, MsgForme::GROUPE, MsgForme::AUTRES_OUTILS, MsgForme::OUTIL_FIXE}});
    // Both sub-dialogs are created before MetAJour, which fills them and decides whether they
    // show.
    CreeSousDialogue(*m_pCAO, CStaticCAO3DDlg::IDD, IDC_CADRE);
    CreeSousDialogue(*m_pPosition, CMiseEnPositionDlg::IDD, IDC_CADRE_POSITION);
    MetAJour();
    return TRUE;
}

void COutilsDlgDefinitionAutres::SetOutilCourant()
{
    COutilsDlg* hote = GetHote();
    m_pOutil = hote ? hote->GetOutilCourant() : nullptr;
}

// Reads the host's tool again on each call, so a tool replaced since the last call is not used by
// mistake.
NCOutil* COutilsDlgDefinitionAutres::GetOutil()
{
    SetOutilCourant();
    return m_pOutil;
}

void COutilsDlgDefinitionAutres::AfficheType(int type)
{
    COutilsDlg* hote = GetHote();
    if (!hote || !m_pOutil) return;
    hote->MetAJourTypeLigne(*m_pOutil);
    // The handle is tested first because the turning set may not have been created. If it is on
    // screen, the set for this family takes its place.
    if (hote->GetJeu(COutilsDlg::JEU_TOURNAGE).m_hWnd && hote->GetJeu(COutilsDlg::JEU_TOURNAGE).IsWindowVisible()) {
        hote->AfficheJeuPages(NCOutil::FAMILLE_Palpeur);
        Invalidate(TRUE);
    }
    // For another type the row and page set above have been updated, but the buttons and the body
    // keep their state.
    if (type != 12 && type != 57) return;
    CocheControles(*this, {IDC_PALPEUR, IDC_OUTIL_FIXE}, false);
    CocheControle(*this, type == 12 ? IDC_PALPEUR : IDC_OUTIL_FIXE, true);
    if (m_pCAO->m_hWnd) {
        m_pCAO->MetAJour();
        m_pCAO->ShowWindow(SW_SHOW);
        m_pCAO->Invalidate(TRUE);
    }
}

void COutilsDlgDefinitionAutres::MetAJour()
{
    if (!GetOutil()) return;
    AfficheType(m_pOutil->GetType());
    // A probe shows its orientation beside its body; a fixed tool has none to edit.
    auto* palpeur = m_pOutil->GetType() == 12 ? dynamic_cast<NCOutilStatic*>(m_pOutil) : nullptr;
    // The sub-dialog is given a pointer into the tool, so it must be bound again whenever the tool
    // changes, and set to null for a fixed tool. Binding comes before Charge, which loads from
    // what is bound.
    m_pPosition->SetMiseEnPosition(palpeur ? &palpeur->GetMiseEnPosition() : nullptr);
    if (m_pPosition->m_hWnd) {
        if (palpeur) m_pPosition->Charge(true);
        m_pPosition->ShowWindow(palpeur ? SW_SHOW : SW_HIDE);
    }
    SetDlgItemText(IDC_NUMERO, TexteEntier(int(m_pOutil->GetNum())));
    // Text written by the program must not count as typed: OnNumero stores the field only when
    // this flag is set.
    SendDlgItemMessage(IDC_NUMERO, EM_SETMODIFY, FALSE);
    if (COutilsDlg* hote = GetHote()) hote->MetAJourLigne(0);
}

void COutilsDlgDefinitionAutres::ChangeType(int type)
{
    COutilsDlg* hote = GetHote();
    // The order of the tests matters: GetOutil refreshes m_pOutil, which the last test then reads.
    // A click on the type the tool already has changes nothing.
    if (!hote || !GetOutil() || !IsLigneCourante() || m_pOutil->GetType() == type) return;
    // A null result leaves m_pOutil null for the moment; OnCommand fetches the tool again before
    // it sets the buttons.
    m_pOutil = hote->ChangeTypeOutil(type);
    if (!m_pOutil) return;
    AfficheType(type);
    hote->MetAJourVue(0);
    // The family may have changed: the pages of the new one follow.
    hote->MetAJourPages();
}

void COutilsDlgDefinitionAutres::OnNumero()
{
    COutilsDlg* hote = GetHote();
    if (!hote) return;
    CString texte;
    GetDlgItemText(IDC_NUMERO, texte);
    // Only what the user typed is stored: tabbing through the field changes nothing.
    if (GetOutil() && SendDlgItemMessage(IDC_NUMERO, EM_GETMODIFY) && !texte.IsEmpty()) {
        m_pOutil->SetNum(unsigned(LitEntier(texte)));
        m_pOutil->SetModifie(true);
        // Clearing the flag keeps a second pass through the field, with nothing typed, from
        // storing the number and marking the tool modified again.
        SendDlgItemMessage(IDC_NUMERO, EM_SETMODIFY, FALSE);
    }
    hote->MetAJourLigne(0);
}

BOOL COutilsDlgDefinitionAutres::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (id == IDC_NUMERO && code == EN_KILLFOCUS) {
        OnNumero();
        return TRUE;
    }
    if (code == BN_CLICKED && (id == IDC_PALPEUR || id == IDC_OUTIL_FIXE)) {
        // The probe button asks for type 12, the other for type 57.
        ChangeType(id == IDC_PALPEUR ? 12 : 57);
        // The button shows the tool's type, whatever the click changed.
        if (GetOutil()) AfficheType(m_pOutil->GetType());
        return TRUE;
    }
    return COutilsDlgPage::OnCommand(wParam, lParam);
}

LRESULT COutilsDlgDefinitionAutres::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == MSG_OBJET_CHANGE) {
        // The tool is fetched afresh, as the message can arrive after the host has changed it.
        // Reason 1 is a change of placement and gets the extra step; the other reasons just
        // refresh the row.
        SetOutilCourant();
        if (wParam == 1) ApresPlacement(m_pOutil);
        if (COutilsDlg* hote = GetHote()) hote->MetAJourLigne(0);
        return 0;
    }
    return COutilsDlgPage::WindowProc(message, wParam, lParam);
}
