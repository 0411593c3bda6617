/*
 * Shows and changes the rapid-move mode of the installation's channel 0, and lists the extra
 * information lines of its first controller. AfficheMachine carries values from the installation
 * to the controls, at start and whenever it is called again; the radio handlers go the other way
 * through ChoisitMode.
 */
#include "ui/setup/CMachineDlgGeneral.h"

#include "controller/ulvo/CUlvo.h"
#include "machine/running/NCMachineCanal.h"
#include "machine/running/NCMachineMove.h"
#include "services/messages/CMessage.h"
#include "ui/ressources/NumerosFenetres.h"
#include "ui/setup/CMachineDlg.h"
#include "ui/controls/ControlesSimulation.h"

BEGIN_MESSAGE_MAP(CMachineDlgGeneral, CDialog)
ON_BN_CLICKED(CMachineDlgGeneral::IDC_DIRECT, OnDirect)
ON_BN_CLICKED(CMachineDlgGeneral::IDC_DECOMPOSE, OnDecompose)
ON_BN_CLICKED(CMachineDlgGeneral::IDC_PLONGEE, OnPlongee)
ON_BN_CLICKED(CMachineDlgGeneral::IDC_MILLIMETRE, OnUnite)
ON_BN_CLICKED(CMachineDlgGeneral::IDC_POUCE, OnUnite)
END_MESSAGE_MAP()

BOOL CMachineDlgGeneral::OnInitDialog()
{
    CDialog::OnInitDialog();
    EcritTextes(*this,
                {{IDC_UNITE, 2, MsgMachineGeneral::GROUPE, MsgMachineGeneral::UNITE, 0},
                 {IDC_MILLIMETRE, 2, MsgMachineGeneral::GROUPE, MsgMachineGeneral::MILLIMETRE, 0},
                 {IDC_POUCE, 2, MsgMachineGeneral::GROUPE, MsgMachineGeneral::POUCE, 0},
                 {IDC_RAPIDE, 2, MsgRapidesLineaires::GROUPE, MsgRapidesLineaires::DEPLACEMENT_LINEAIRE_RAPIDE_G0, 0},
                 {IDC_DIRECT, 2, MsgRapidesLineaires::GROUPE, MsgRapidesLineaires::DIRECT, 0},
                 {IDC_DECOMPOSE, 2, MsgRapidesLineaires::GROUPE, MsgRapidesLineaires::DECOMPOSE, 0},
                 {IDC_PLONGEE, 2, MsgRapidesLineaires::GROUPE, MsgRapidesLineaires::PLONGEE_ABORD, 0},
                 {IDC_COMMENTAIRE_GROUPE, 2, MsgMachineGeneral::GROUPE, MsgMachineGeneral::COMMENTAIRE_CONTROLEUR, 0}});
    ActiveControles(*this, {IDC_MILLIMETRE, IDC_POUCE}, false);
    CocheControles(*this, {IDC_MILLIMETRE, IDC_POUCE}, false);
    AfficheMachine();
    return TRUE;
}

// Without an installation, a channel 0 or a window, the controls keep what they show.
void CMachineDlgGeneral::AfficheMachine()
{
    NCMachineMove* machine = CMachineDlg::Depuis(this);
    NCMachineCanal* canal = machine ? machine->GetCanal(0) : nullptr;
    if (!canal || !GetSafeHwnd()) return;
    const int mode = canal->GetModeAvanceRapide();
    // Mode 1 selects IDC_DECOMPOSE, 2 selects IDC_PLONGEE, and 0 or an unknown value falls back to
    // IDC_DIRECT. The id range 1399 to 1887 also covers the unit radios 1860 and 1861, which are
    // unchecked anyway.
    CheckRadioButton(IDC_DIRECT, IDC_PLONGEE, mode == 1 ? IDC_DECOMPOSE : mode == 2 ? IDC_PLONGEE : IDC_DIRECT);
    CString texte;
    // With no controller the text stays empty, which clears the lines of the one shown before.
    if (CUlvo* ulvo = machine->GetUlvo(0))
        for (const CString& ligne : ulvo->GetDefinition().GetInfosSupplementaires()) texte += ligne + "\n";
    SetDlgItemText(IDC_COMMENTAIRE, texte);
}

// Receives 0, 1 or 2 from the radio handlers, the same numbers AfficheMachine decodes. Marking the
// installation modified is what lets the change be noticed as unsaved.
void CMachineDlgGeneral::ChoisitMode(int mode)
{
    NCMachineMove* machine = CMachineDlg::Depuis(this);
    NCMachineCanal* canal = machine ? machine->GetCanal(0) : nullptr;
    if (!canal) return;
    canal->SetModeAvanceRapide(mode);
    machine->SetModifie(true);
}
