/*
 * Runs a dialog that offers the axes of the machine's ordered chain in a drop-down and takes a
 * file path, typed or browsed. Each drop-down row has its entity id at the same index in
 * m_identifiants, and OnSelection turns that id into the entity pointer the caller reads. The
 * pointer is already set when the dialog opens on a machine with an axis, so only DoModal's result
 * tells whether the user confirmed.
 */
#include "apps/Travex/properties/NCInsertionMachineDlg.h"

#include "apps/Travex/common/NumerosTravex.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CFileDialog.h"
#include "services/application/ObjetsProgramme.h"
#include "services/messages/CMessage.h"
#include "services/users/CUser.h"
#include "ui/document/UtilitairesInterface.h"
#include "ui/controls/ControlesSimulation.h"

namespace travex {

BEGIN_MESSAGE_MAP(NCInsertionMachineDlg, CDialog)
ON_CBN_SELCHANGE(NCInsertionMachineDlg::IDC_ENTITE, OnSelection)
ON_BN_CLICKED(NCInsertionMachineDlg::IDC_PARCOURIR, OnParcourir)
END_MESSAGE_MAP()

NCInsertionMachineDlg::NCInsertionMachineDlg(NCMachine* machine, CWnd* parent)
    : CDialog(IDD, parent), m_pMachine(machine)
{
}

void NCInsertionMachineDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ENTITE, m_entites);
    DDX_Text(pDX, IDC_CHEMIN, m_chemin);
}

BOOL NCInsertionMachineDlg::OnInitDialog()
{
    // Must come first: the base call runs the data exchange that attaches m_entites to its
    // control, and the list is filled through it below.
    CDialog::OnInitDialog();
    m_parcourir.AttacheBitmap(IDC_PARCOURIR, this, 264);
    m_ok.AttacheBitmap(IDOK, this, 231);
    m_annuler.AttacheBitmap(IDCANCEL, this, 230);
    SetWindowText(GetMessage(2, MsgInsertionCinematique::GROUPE, MsgInsertionCinematique::INSERER_CINEMATIQUE, 0));
    EcritTextes(*this, {{IDC_PARCOURIR, 2, MsgInsertionCinematique::GROUPE,
                         MsgInsertionCinematique::INSERER_CINEMATIQUE, MsgInsertionCinematique::PARCOURIR},
                        {1271, 2, MsgInsertionCinematique::GROUPE, MsgInsertionCinematique::INSERER_CINEMATIQUE,
                         MsgInsertionCinematique::FICHIER_MACHINE_INSERER},
                        {1274, 2, MsgInsertionCinematique::GROUPE, MsgInsertionCinematique::INSERER_CINEMATIQUE,
                         MsgInsertionCinematique::SOUS_ENTITE},
                        {IDOK, 6, MsgBoutons::GROUPE, MsgBoutons::OK, 0},
                        {IDCANCEL, 6, MsgBoutons::GROUPE, MsgBoutons::ANNULER, 0}});
    m_entites.ResetContent();
    m_identifiants.clear();
    if (m_pMachine) {
        NCCinematique& ordre = m_pMachine->GetChaineOrdonnee();
        for (UINT i = 0; i < ordre.GetNombre(); ++i) {
            NCMachineEntite* e = ordre.GetEntiteIndice(i);
            if (!e || !e->IsAxe()) continue;
            CString texte;
            if (e->GetRegistre() < 0)
                texte.Format("%s : %s", e->GetNom().c_str(),
                             GetMessage(2, MsgEntiteGeneral::GROUPE, MsgEntiteGeneral::SANS_REGISTRE, 0).c_str());
            else
                texte.Format("%s : %d", e->GetNom().c_str(), e->GetRegistre());
            // Inserted at an explicit position because AddString could sort the entry elsewhere
            // and break the match with m_identifiants. The position counts the axes kept, not i:
            // if chain entries 0 and 2 are axes, they take rows 0 and 1.
            m_entites.InsertString(int(m_identifiants.size()), texte);
            m_identifiants.push_back(e->GetId());
        }
    }
    if (!m_identifiants.empty()) {
        // SetCurSel sends no CBN_SELCHANGE, so the handler is called by hand to set the entity.
        m_entites.SetCurSel(0);
        OnSelection();
    } else {
        // With no axis, the single entry has no id behind it: OnSelection rejects its index and
        // GetEntite stays null.
        m_entites.AddString(
            GetMessage(17, MsgArbreMachine::GROUPE, MsgArbreMachine::RUBRIQUE_ENTITES, MsgArbreMachine::SOL));
    }
    AjusteLargeurComboBox(m_entites);
    return TRUE;
}

void NCInsertionMachineDlg::OnSelection()
{
    const int i = m_entites.GetCurSel();
    if (i < 0 || size_t(i) >= m_identifiants.size() || !m_pMachine) return;
    m_pEntite = m_pMachine->GetEntite(m_identifiants[size_t(i)]);
}

void NCInsertionMachineDlg::OnParcourir()
{
    // The file dialog keeps only a pointer to this text, so the string has to live until DoModal
    // returns.
    const CString dossier = UtilisateurCourant ? UtilisateurCourant->GetRepertoire(REPERTOIRE_MACHINES) : CString();
    CFileDialog dialogue(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, nullptr, this);
    dialogue.m_ofn.lpstrInitialDir = dossier.c_str();
    if (dialogue.DoModal() != IDOK) return;
    m_chemin = dialogue.GetPathName();
    // The field must show the chosen path too, since the exchange on OK copies the field's text
    // back into m_chemin.
    SetDlgItemText(IDC_CHEMIN, m_chemin);
}

} // namespace travex
