/*
 * Fills in the unmount dialog's caption and labels, the only thing it adds: the list of parts,
 * fixtures and stocks, the preselected row and the storing of the choice on OK all come from
 * CFctReferenceDlg, given this dialog's IDD and IDC_LISTE.
 */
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
    EcritTextes(*this, {{IDC_GROUPE, 2, MsgDemontage::GROUPE, MsgDemontage::ELEMENT_DEMONTER, 0},
                        {IDOK, 6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::OK, 0},
                        {IDCANCEL, 6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::ANNULER, 0}});
}
