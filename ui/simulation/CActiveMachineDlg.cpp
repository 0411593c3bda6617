/*
 * Lets the user step through the plan's machines with two arrows and keeps the index reached for
 * the caller. Opening the dialog counts the machines and shows the starting index; an arrow press
 * then moves the index by one and shows it again through the same AfficheIndice. The plan is only
 * read here: the result is the index that GetIndiceMachine returns.
 */
#include "ui/simulation/CActiveMachineDlg.h"

#include "plan/elements/NCGammeMachine.h"
#include "plan/process/NCGamme.h"
#include "platform/ui/CSpinButtonCtrl.h"
#include "services/messages/CMessage.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/ressources/NumerosFenetres.h"

IMPLEMENT_DYNAMIC(CActiveMachineDlg, CDialog)

BEGIN_MESSAGE_MAP(CActiveMachineDlg, CDialog)
ON_NOTIFY(UDN_DELTAPOS, CActiveMachineDlg::IDC_FLECHES, OnDeltaFleches)
END_MESSAGE_MAP()

CActiveMachineDlg::CActiveMachineDlg(NCGamme* gamme, CWnd* pParent, int indice)
    : CDialog(IDD, pParent), m_pGamme(gamme), m_nIndice(indice)
{
}

BOOL CActiveMachineDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_images.Attache(this);
    SetWindowText(GetMessage(2, MsgActivationMachine::GROUPE, MsgActivationMachine::ACTIVATION_MACHINE, 0));
    EcritTextes(*this, {{IDC_LIBELLE, 2, MsgActivationMachine::GROUPE, MsgActivationMachine::ACTIVATION_MACHINE,
                         MsgActivationMachine::NUMERO_MACHINE},
                        {IDOK, 2, MsgActivationMachine::GROUPE, MsgActivationMachine::ACTIVATION_MACHINE,
                         MsgActivationMachine::OK},
                        {IDCANCEL, 2, MsgActivationMachine::GROUPE, MsgActivationMachine::ACTIVATION_MACHINE,
                         MsgActivationMachine::ANNULER},
                        {IDC_GROUPE, 2, MsgActivationMachine::GROUPE, MsgActivationMachine::ACTIVATION_MACHINE,
                         MsgActivationMachine::MACHINE}});
    m_nMachines = m_pGamme ? m_pGamme->GetNbElements(NCGammeElement::TYPE_MACHINE) : 0;
    // The framework's default range, which runs downwards: the up arrow gives a negative delta.
    if (auto* fleches = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_FLECHES))) fleches->SetRange32(100, 0);
    AfficheIndice();
    // With no machine or a single one the arrows are disabled, so the index given to the
    // constructor stays.
    ActiveControle(*this, IDC_FLECHES, m_nMachines > 1);
    return TRUE;
}

void CActiveMachineDlg::AfficheIndice()
{
    CString texte;
    texte.Format("%d", m_nIndice + 1);
    SetDlgItemText(IDC_NUMERO, texte);
    // A missing plan, a negative index or an element that is not an NCGammeMachine leaves machine
    // null, and the text for no machine is shown.
    NCGammeElement* e =
        m_pGamme && m_nIndice >= 0 ? m_pGamme->GetElement(m_nIndice, NCGammeElement::TYPE_MACHINE) : nullptr;
    auto* machine = dynamic_cast<NCGammeMachine*>(e);
    SetDlgItemText(IDC_DESIGNATION,
                   machine ? machine->GetNom()
                           : GetMessage(2, MsgActivationMachine::GROUPE, MsgActivationMachine::ACTIVATION_MACHINE,
                                        MsgActivationMachine::AUCUNE_MACHINE));
}

void CActiveMachineDlg::OnDeltaFleches(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* pas = reinterpret_cast<NMUPDOWN*>(pNMHDR);
    // The index may equal the count: with 3 machines it runs from 0 to 3, and 3 shows as 4 without
    // a machine's name. A further press at either end changes nothing.
    if (pas->iDelta < 0 && m_nIndice < m_nMachines) ++m_nIndice;
    if (pas->iDelta > 0 && m_nIndice > 0) --m_nIndice;
    AfficheIndice();
    *pResult = 0;
}
