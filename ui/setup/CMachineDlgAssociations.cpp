/*
 * Ties the edit fields of the page to the installation held by the machine dialog: tool library,
 * memory folder and initial-state variable file. The page keeps no pointer to the installation;
 * handlers fetch it from the host dialog when they run. AfficheMachine copies the installation's
 * values into the fields and also records the user whose folders make paths relative, so it must
 * run before the tool browse button can work. Values travel back when a field loses focus or a
 * file dialog is accepted. DEF needs a readable variable file and an environment before it opens
 * the initialisation sheet.
 */
#include "ui/setup/CMachineDlgAssociations.h"

#include <algorithm>
#include <cstdio>

#include "machine/running/NCMachineEnviron.h"
#include "machine/running/NCMachineMove.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/SECDirSelectDlg.h"
#include "platform/win32/OuvreFichier.h"
#include "services/application/CrochetsApplication.h"
#include "services/messages/CMessage.h"
#include "services/paths/CheminsUtilisateur.h"
#include "services/users/CUser.h"
#include "ui/setup/CFctInitDlg.h"
#include "ui/setup/CFctInitDlgNouvelle.h"
#include "ui/setup/CMachineDlg.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/ressources/NumerosFenetres.h"

// Edits are handled when they lose focus, so a path is taken once it is typed in full and not at
// each keystroke.
BEGIN_MESSAGE_MAP(CMachineDlgAssociations, CDialog)
ON_EN_KILLFOCUS(CMachineDlgAssociations::IDC_OUTIL, OnOutil)
ON_BN_CLICKED(CMachineDlgAssociations::IDC_PARCOURIR_OUTIL, OnParcourirOutil)
ON_EN_KILLFOCUS(CMachineDlgAssociations::IDC_MEMOIRE, OnMemoire)
ON_BN_CLICKED(CMachineDlgAssociations::IDC_PARCOURIR_MEMOIRE, OnParcourirMemoire)
ON_EN_KILLFOCUS(CMachineDlgAssociations::IDC_VARIABLE, OnVariable)
ON_BN_CLICKED(CMachineDlgAssociations::IDC_PARCOURIR_VARIABLE, OnParcourirVariable)
ON_BN_CLICKED(CMachineDlgAssociations::IDC_DEF, OnDef)
END_MESSAGE_MAP()

BOOL CMachineDlgAssociations::OnInitDialog()
{
    CDialog::OnInitDialog();
    EcritTextes(*this, {{IDC_LIBELLE_OUTIL, 2, MsgAssociations::GROUPE, MsgAssociations::FICHIER_OUTIL, 0},
                        {IDC_LIBELLE_MEMOIRE, 2, MsgAssociations::GROUPE, MsgAssociations::REPERTOIRE_MEMOIRE, 0},
                        {IDC_LIBELLE_VARIABLE, 2, MsgAssociations::GROUPE, MsgAssociations::ETAT_INITIAL, 0},
                        {IDC_DEF, 2, MsgAssociations::GROUPE, MsgAssociations::DEF, 0}});
    // The memory controls are shown whatever state the dialog template gives them; one that the
    // template lacks is skipped.
    for (int id : {IDC_LIBELLE_MEMOIRE, IDC_PARCOURIR_MEMOIRE, IDC_MEMOIRE})
        if (CWnd* c = GetDlgItem(id)) c->ShowWindow(SW_SHOW);
    NCMachineMove* machine = CMachineDlg::Depuis(this);
    SetDlgItemText(IDC_MEMOIRE, machine ? machine->GetRepertoireMemoire() : CString());
    // m_pUtilisateur stays null until AfficheMachine has run. Without it no path relative to the
    // user's folder can be formed, and the field is left for AfficheMachine to fill.
    if (machine && m_pUtilisateur)
        SetDlgItemText(IDC_VARIABLE,
                       m_pUtilisateur->GetCheminRelatif(REPERTOIRE_INITIALISATIONS, machine->GetFichierVariable()));
    return TRUE;
}

// The user is recorded before the test on the installation and the window, so that a call made too
// early to fill the fields still prepares the browse handlers. When there is no installation the
// fields keep their former text.
void CMachineDlgAssociations::AfficheMachine()
{
    CMachineDlg* hote = CMachineDlg::Hote(this);
    m_pUtilisateur = hote ? hote->GetUtilisateur() : nullptr;
    NCMachineMove* machine = hote ? hote->GetMachineMove() : nullptr;
    if (!machine || !GetSafeHwnd()) return;
    SetDlgItemText(IDC_OUTIL, machine->GetFichierOutil());
    SetDlgItemText(IDC_MEMOIRE, machine->GetRepertoireMemoire());
    if (m_pUtilisateur)
        SetDlgItemText(IDC_VARIABLE,
                       m_pUtilisateur->GetCheminRelatif(REPERTOIRE_INITIALISATIONS, machine->GetFichierVariable()));
}

// Reads the field and not the installation, so it also returns text that OnMemoire has not stored
// yet. Before the window exists the result is empty.
CString CMachineDlgAssociations::GetRepertoireMemoire() const
{
    CString texte;
    if (GetSafeHwnd()) GetDlgItemText(IDC_MEMOIRE, texte);
    return texte;
}

// The comparison keeps a mere pass through the field from setting the same file again.
void CMachineDlgAssociations::OnOutil()
{
    NCMachineMove* machine = CMachineDlg::Depuis(this);
    if (!machine) return;
    CString texte;
    GetDlgItemText(IDC_OUTIL, texte);
    if (machine->GetFichierOutil() != texte) machine->SetFichierOutil(texte);
}

// Does nothing until AfficheMachine has supplied the user. The chosen path is made relative to the
// user's tools folder, the form in which the field and the installation hold it.
void CMachineDlgAssociations::OnParcourirOutil()
{
    if (!m_pUtilisateur) return;
    const CString dossier = m_pUtilisateur->GetRepertoire(REPERTOIRE_OUTILS);
    CFileDialog dialogue(TRUE, nullptr, "", OFN_HIDEREADONLY,
                         GetMessage(6, MsgFiltresFichiers::GROUPE, MsgFiltresFichiers::BIBLIOTHEQUES_OUTILS_LIB_LIB, 0),
                         this);
    // m_ofn keeps a bare pointer, so the string behind it must live until DoModal returns; a
    // temporary here would leave it dangling.
    dialogue.m_ofn.lpstrInitialDir = dossier.c_str();
    if (dialogue.DoModal() != IDOK) return;
    const CString texte = m_pUtilisateur->GetCheminRelatif(REPERTOIRE_OUTILS, dialogue.GetPathName());
    if (CWnd* edit = GetDlgItem(IDC_OUTIL)) edit->SetFocus();
    SetDlgItemText(IDC_OUTIL, texte);
    NCMachineMove* machine = CMachineDlg::Depuis(this);
    if (machine && machine->GetFichierOutil() != texte) {
        machine->SetModifie(true);
        machine->SetFichierOutil(texte);
    }
}

// An unchanged folder does not mark the installation modified. The field is then written again
// from the installation, so it shows the value really held even if the setter kept something other
// than the typed text.
void CMachineDlgAssociations::OnMemoire()
{
    NCMachineMove* machine = CMachineDlg::Depuis(this);
    if (!machine) return;
    CString texte;
    GetDlgItemText(IDC_MEMOIRE, texte);
    if (machine->GetRepertoireMemoire() != texte) {
        machine->SetModifie(true);
        machine->SetRepertoireMemoire(texte);
    }
    SetDlgItemText(IDC_MEMOIRE, machine->GetRepertoireMemoire());
}

void CMachineDlgAssociations::OnParcourirMemoire()
{
    NCMachineMove* machine = CMachineDlg::Depuis(this);
    const CString memoire = machine ? machine->GetRepertoireMemoire() : CString();
    // A stored memory folder is resolved against the machines folder to give the starting point;
    // with none stored, browsing starts in the machines folder itself.
    const CString depart = memoire.IsEmpty() ? GetRepertoireUtilisateur(REPERTOIRE_MACHINES)
                                             : GetCheminUtilisateur(REPERTOIRE_MACHINES, memoire);
    SECDirSelectDlg dialogue("_Selectionnez un repertoire memoire", 0, depart, this);
    if (dialogue.DoModal() != IDOK) return;
    const CString chemin = dialogue.GetPath();
    if (!machine) return;
    if (machine->GetRepertoireMemoire() != chemin) {
        machine->SetModifie(true);
        machine->SetRepertoireMemoire(chemin);
    }
    SetDlgItemText(IDC_MEMOIRE, machine->GetRepertoireMemoire());
}

// Used by OnVariable for a typed name and by OnDef for a name asked of the user. It updates the
// field but not the installation: attaching the returned relative name is left to the caller,
// which must first test it for empty.
CString CMachineDlgAssociations::CreeFichierVariable(const CString& nom)
{
    const CString chemin = CFctInitDlgNouvelle::CreeFichier(nom);
    if (chemin.IsEmpty()) {
        SetDlgItemText(IDC_VARIABLE, "");
        return CString();
    }
    const CString relatif = GetCheminRelatifUtilisateur(REPERTOIRE_INITIALISATIONS, chemin);
    SetDlgItemText(IDC_VARIABLE, relatif);
    return relatif;
}

// Turns the typed text into an attached file in three steps: empty text detaches the current file,
// a name that yields no path relative to the initialisation folder is passed to
// CreeFichierVariable, and the result is attached if the file can be read.
void CMachineDlgAssociations::OnVariable()
{
    NCMachineMove* machine = CMachineDlg::Depuis(this);
    CString texte;
    GetDlgItemText(IDC_VARIABLE, texte);
    if (texte.IsEmpty()) {
        if (machine) machine->SetFichierVariable("");
        return;
    }
    if (GetCheminRelatifUtilisateur(REPERTOIRE_INITIALISATIONS, texte).IsEmpty()) {
        texte = CreeFichierVariable(texte);
        if (texte.IsEmpty()) return;
    }
    if (!machine) return;
    // Creating or typing a name does not prove that the file opens, so it is tested by its full
    // path. On failure both the installation and the field are emptied, which keeps them in
    // agreement.
    if (FichierLisible(GetCheminUtilisateur(REPERTOIRE_INITIALISATIONS, texte))) {
        machine->SetFichierVariable(texte);
    } else {
        machine->SetFichierVariable("");
        SetDlgItemText(IDC_VARIABLE, "");
    }
}

void CMachineDlgAssociations::OnParcourirVariable()
{
    NCMachineMove* machine = CMachineDlg::Depuis(this);
    if (!machine) return;
    CString v = machine->GetFichierVariable();
    if (v.IsEmpty()) v = GetRepertoireUtilisateur(REPERTOIRE_INITIALISATIONS);
    // Splits at the last separator of either kind. For "a/b.var" the separator is at 1, giving the
    // folder "a/" and the file "b.var". With no separator the index is -1: the folder is empty and
    // Mid(0) returns the whole name.
    const int separateur = std::max(v.ReverseFind('/'), v.ReverseFind('\\'));
    const CString dossier = separateur < 0 ? CString() : v.Left(separateur + 1);
    const CString fichier = v.Mid(separateur + 1);
    const CString filtre =
        GetMessage(2, MsgAssociations::GROUPE, MsgAssociations::ETAT_INITIAL, MsgAssociations::FICHIERS_VARIABLES) +
        " (*.var) | *.var|" +
        GetMessage(2, MsgAssociations::GROUPE, MsgAssociations::ETAT_INITIAL, MsgAssociations::TOUS_FICHIERS) +
        " (*.*) | *.*|";
    const CString titre = GetMessage(2, MsgAssociations::GROUPE, MsgAssociations::ETAT_INITIAL,
                                     MsgAssociations::FICHIER_VARIABLES_ETAT_INITIAL);
    CFileDialog dialogue(TRUE, nullptr, fichier, OFN_HIDEREADONLY, filtre, AfxGetMainWnd());
    // Both pointers refer to local strings, which must outlive DoModal.
    dialogue.m_ofn.lpstrInitialDir = dossier.c_str();
    dialogue.m_ofn.lpstrTitle = titre.c_str();
    // The filter last accepted is offered again the next time the dialog opens; a cancelled dialog
    // leaves m_nFiltre as it was.
    dialogue.m_ofn.nFilterIndex = DWORD(m_nFiltre);
    if (dialogue.DoModal() != IDOK) return;
    m_nFiltre = int(dialogue.m_ofn.nFilterIndex);
    const CString texte = m_pUtilisateur
                              ? m_pUtilisateur->GetCheminRelatif(REPERTOIRE_INITIALISATIONS, dialogue.GetPathName())
                              : GetCheminRelatifUtilisateur(REPERTOIRE_INITIALISATIONS, dialogue.GetPathName());
    machine->SetFichierVariable(texte);
    SetDlgItemText(IDC_VARIABLE, texte);
}

void CMachineDlgAssociations::OnDef()
{
    NCMachineMove* machine = CMachineDlg::Depuis(this);
    if (!machine) return;
    // The sheet works on a running installation, so the machine must be loaded, its controllers
    // started and its correspondences coherent. Otherwise the user gets a warning and nothing is
    // created.
    if (!machine->IsMachineChargee() || !machine->IsControleursDemarres() || !machine->IsCorrespondancesCoherentes()) {
        BoiteMessageApplication(GetMessage(2, MsgAssociations::GROUPE, MsgAssociations::DEF,
                                           MsgAssociations::INSTALLATION_PAS_PRETE_CINEMATIQUE),
                                MB_OK | MB_ICONWARNING);
        return;
    }
    CString fichier = machine->GetFichierVariable();
    // With no variable file yet, a name is asked for and the file is created and attached.
    // Cancelling or giving an empty name leaves the installation untouched.
    if (fichier.IsEmpty()) {
        CFctInitDlgNouvelle nouveau(CString(), this);
        if (nouveau.DoModal() != IDOK || nouveau.GetNom().IsEmpty()) return;
        fichier = CreeFichierVariable(nouveau.GetNom());
        if (fichier.IsEmpty()) return;
        machine->SetFichierVariable(fichier);
    }
    const CString chemin = GetCheminUtilisateur(REPERTOIRE_INITIALISATIONS, fichier);
    // An attached file that can no longer be read is detached, and the sheet does not open.
    if (!FichierLisible(chemin)) {
        machine->SetFichierVariable("");
        return;
    }
    // Without an environment the same file is set once more and the environment is asked for
    // again; if it is still null there is nothing to edit.
    if (!machine->GetEnvironnement()) machine->SetFichierVariable(fichier);
    NCMachineEnviron* environnement = machine->GetEnvironnement();
    if (!environnement) return;
    // The environment is given the full path, whereas the installation holds the name relative to
    // the initialisation folder.
    environnement->SetNomFichier(chemin);
    CFctInitDlg feuille(machine, environnement, nullptr, nullptr, nullptr);
    feuille.DoModal();
}
