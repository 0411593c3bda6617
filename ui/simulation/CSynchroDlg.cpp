/*
 * Asks for a count with a number field and a pair of arrows, and leaves the result in m_nNombre
 * for the caller to read after the dialog closes. OnInitDialog words the dialog for machines or
 * channels and starts the count at 2; OnDeltaFleches then updates the count and the field
 * together. The channel passed in is only kept for GetCanal.
 */
#include "ui/simulation/CSynchroDlg.h"

#include "platform/ui/CSpinButtonCtrl.h"
#include "services/messages/CMessage.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/ressources/NumerosFenetres.h"

IMPLEMENT_DYNAMIC(CSynchroDlg, CDialog)

BEGIN_MESSAGE_MAP(CSynchroDlg, CDialog)
ON_NOTIFY(UDN_DELTAPOS, CSynchroDlg::IDC_FLECHES, OnDeltaFleches)
END_MESSAGE_MAP()

CSynchroDlg::CSynchroDlg(int canal, int mode, CWnd* pParent) : CDialog(IDD, pParent), m_nCanal(canal), m_nMode(mode) {}

BOOL CSynchroDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_images.Attache(this);
    // Any mode other than 1 gets the wording for channels.
    const bool machines = m_nMode == 1;
    SetWindowText(
        machines
            ? GetMessage(2, MsgSynchronisationMachines::GROUPE, MsgSynchronisationMachines::SYNCHRONISATION_MACHINES, 0)
            : GetMessage(2, MsgSynchronisationMachines::GROUPE, MsgSynchronisationMachines::SYNCHRONISATION_CANAUX, 0));
    SetDlgItemText(IDC_LIBELLE, machines ? GetMessage(2, MsgSynchronisationMachines::GROUPE,
                                                      MsgSynchronisationMachines::SYNCHRONISATION_MACHINES,
                                                      MsgSynchronisationMachines::NOMBRE_MACHINES)
                                         : GetMessage(2, MsgSynchronisationMachines::GROUPE,
                                                      MsgSynchronisationMachines::SYNCHRONISATION_CANAUX,
                                                      MsgSynchronisationMachines::NOMBRE_CANAUX));
    EcritTextes(*this, {{IDOK, 2, MsgSynchronisationMachines::GROUPE, MsgSynchronisationMachines::OK, 0},
                        {IDCANCEL, 2, MsgSynchronisationMachines::GROUPE, MsgSynchronisationMachines::ANNULER, 0}});
    // The lower bound is above the upper one, so the up arrow moves the position downwards and
    // sends a negative iDelta, which OnDeltaFleches counts as one more.
    if (auto* fleches = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_FLECHES))) fleches->SetRange32(100, 0);
    m_nNombre = 2;
    SetDlgItemText(IDC_NUMERO, "2");
    return TRUE;
}

void CSynchroDlg::OnDeltaFleches(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* pas = reinterpret_cast<NMUPDOWN*>(pNMHDR);
    // The step starts from the field, not from m_nNombre, so a typed number counts: 12 followed by
    // the up arrow gives 13. Only the sign of iDelta is used, hence one unit per notification, and
    // the down arrow leaves 2 at 2.
    int n = LitEntierControle(*this, IDC_NUMERO);
    if (pas->iDelta < 0) ++n;
    if (pas->iDelta > 0 && n > 2) --n;
    m_nNombre = n;
    CString texte;
    texte.Format("%d", n);
    SetDlgItemText(IDC_NUMERO, texte);
    *pResult = 0;
}
