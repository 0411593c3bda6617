/*
 * Edits a save element: which stock to write, in which format and under what file name.
 * OnInitDialog() loads the controls from the element and limits the formats according to the
 * plan's simulation type. OnOK() stores stock and format first, then checks the name, and closes
 * only once that name is accepted. Without a save element at the given position, the dialog still
 * opens and OK just closes it.
 */
#include "ui/simulation/CFctSauvegardeDlg.h"

#include "plan/elements/NCGammeSauvegarde.h"
#include "plan/elements/NCGammeSimulation.h"
#include "plan/process/NCGamme.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/NCBoitesMessage.h"
#include "services/filesystem/NCFileSystem.h"
#include "services/messages/CMessage.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/ressources/NumerosFenetres.h"

IMPLEMENT_DYNAMIC(CFctSauvegardeDlg, CDialog)

CFctSauvegardeDlg::CFctSauvegardeDlg(NCGamme* gamme, int position, CWnd* pParent)
    : CDialog(IDD, pParent), m_pGamme(gamme)
{
    m_pElement = gamme ? dynamic_cast<NCGammeSauvegarde*>(gamme->GetElementPosition(position)) : nullptr;
}

BOOL CFctSauvegardeDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_images.Attache(this);
    SetWindowText(GetMessage(2, MsgSauvegarde::GROUPE, MsgSauvegarde::SAUVEGARDE, 0));
    EcritTextes(*this, {{IDC_GROUPE, 2, MsgSauvegarde::GROUPE, MsgSauvegarde::BRUTS, 0},
                        {IDC_LIBELLE_NOM, 2, MsgSauvegarde::GROUPE, MsgSauvegarde::NOM_FICHIER, 0},
                        {IDOK, 6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::OK, 0},
                        {IDCANCEL, 6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::ANNULER, 0},
                        {IDC_STL, 2, MsgSauvegarde::GROUPE, MsgSauvegarde::STL_BINAIRE, 0},
                        {IDC_INTERNE, 2, MsgSauvegarde::GROUPE, MsgSauvegarde::FORMAT_INTERNE, 0},
                        {IDC_TOURNAGE, 2, MsgSauvegarde::GROUPE, MsgSauvegarde::FORMAT_INTERNE_TOURNAGE, 0}});
    if (CWnd* tournage = GetDlgItem(IDC_TOURNAGE)) tournage->ShowWindow(SW_HIDE);
    auto* liste = dynamic_cast<CListBox*>(GetDlgItem(IDC_LISTE));
    const NCGammeElement* reference = m_pElement ? m_pElement->GetElementReference() : nullptr;
    if (liste && m_pGamme) {
        for (NCIterateurGamme it(*m_pGamme, false); !it.EstFini(); it.Suivant()) {
            if (it.GetType() != NCGammeElement::TYPE_BRUT) continue;
            const int i = liste->AddString(it.GetNom());
            // Rows hold stocks only, so the stored one is found by comparing elements, not plan
            // positions; if none matches, the first row is selected.
            if (reference && it.GetElement() == reference) liste->SetCurSel(i);
        }
        if (liste->GetCurSel() < 0 && liste->GetCount() > 0) liste->SetCurSel(0);
    }
    if (m_pElement) SetDlgItemText(IDC_NOM, m_pElement->GetNomFichier());
    const NCGammeSimulation* simulation = m_pGamme ? m_pGamme->GetGammeSimulation() : nullptr;
    const int type = simulation ? int(simulation->GetTypeSimulation()) : -1;
    // For these two simulation types STL is ticked and the internal format greyed out, whatever
    // format the element holds.
    if (type == 2 || type == 3) {
        CocheControle(*this, IDC_STL, true);
        CocheControle(*this, IDC_INTERNE, false);
        ActiveControle(*this, IDC_INTERNE, false);
    } else {
        ActiveControles(*this, {IDC_STL, IDC_INTERNE}, true);
        // Only SAUVE_CORPS ticks the internal format; another stored value, or no element, falls
        // back to STL.
        const bool interne = m_pElement && m_pElement->GetTypeSauvegarde() == NCGammeSauvegarde::SAUVE_CORPS;
        CocheControle(*this, IDC_INTERNE, interne);
        CocheControle(*this, IDC_STL, !interne);
    }
    return TRUE;
}

void CFctSauvegardeDlg::OnOK()
{
    if (!m_pElement) {
        CDialog::OnOK();
        return;
    }
    // The stock and the format are kept before the name is checked.
    auto* liste = dynamic_cast<CListBox*>(GetDlgItem(IDC_LISTE));
    int position = 0;
    // The selected row is the rank among stocks, which GetElementNumero() turns into a plan
    // position: row 1 asks for the stock of index 1. With no selection or a failed lookup,
    // position is set back to 0.
    if (!m_pGamme || !liste || liste->GetCurSel() < 0 ||
        !m_pGamme->GetElementNumero(liste->GetCurSel(), NCGammeElement::TYPE_BRUT, position))
        position = 0;
    m_pElement->SetReference(position);
    if (IsCoche(*this, IDC_STL))
        m_pElement->SetTypeSauvegarde(NCGammeSauvegarde::SAUVE_STL);
    else if (IsCoche(*this, IDC_INTERNE))
        m_pElement->SetTypeSauvegarde(NCGammeSauvegarde::SAUVE_CORPS);
    else
        m_pElement->SetTypeSauvegarde(NCGammeSauvegarde::SAUVE_TOURNAGE);
    const CString nom = TexteControle(*this, IDC_NOM);
    if (nom.IsEmpty()) {
        AfxMessageBox(GetMessage(3, MsgDonnezNomFichier::GROUPE, MsgDonnezNomFichier::DONNEZ_NOM_FICHIER, 0),
                      MB_OK | MB_ICONWARNING);
        // Returning without CDialog::OnOK() keeps the dialog open so that the user can type a
        // name.
        return;
    }
    // A name such as "part.stl" is refused and the field emptied, while "part" passes.
    if (!NCFileSystem::GetExtension(nom).IsEmpty()) {
        SetDlgItemText(IDC_NOM, "");
        AfxMessageBox(GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::EXTENSION_PAS_ACCEPTEE_DONNEZ, 0),
                      MB_OK | MB_ICONWARNING);
        return;
    }
    // Reached only with a name that is neither empty nor carrying an extension, so a refused name
    // never replaces the element's previous one.
    m_pElement->SetNomFichier(nom);
    CDialog::OnOK();
}
