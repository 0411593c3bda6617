#include "ui/simulation/CFctDemontageDlg.h"

#include "services/messages/CMessage.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/ressources/NumerosFenetres.h"

IMPLEMENT_DYNAMIC(CFctDemontageDlg, CFctReferenceDlg)

CFctDemontageDlg::CFctDemontageDlg(NCGamme* gamme, int position, CWnd* pParent)
    : CFctReferenceDlg(IDD, IDC_LISTE, gamme, position, pParent)
{
}

void CFctDemontageDlg::EcritTextesDialogue()
{
    SetWindowText(GetMessage(2, MsgDemontage::GROUPE, MsgDemontage::DEMONTAGE, 0));
    EcritTextes(*this, {{IDC_GROUPE, 2, 69, 1, 0}, {IDOK, 6, 1, 1, 0}, {IDCANCEL, 6, 1, 2, 0}});
}
