/*
 * Runs the controller-initialisation sheet around one environment, the caller's or one built here,
 * which the five pages share. Valide, reached by the OK button and by Enter, collects the pages'
 * values into it; Charge replaces its content and makes the pages read it again; SauveSous writes
 * it to another file. A page gets its window when its tab is first opened, so the code tests for
 * that window before it touches a page.
 */
#include "ui/setup/CFctInitDlg.h"

#include <cerrno>
#include <cstring>

#include "machine/running/NCMachineEnviron.h"
#include "machine/running/NCMachineMove.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/NCBoitesMessage.h"
#include "platform/win32/OuvreFichier.h"
#include "services/application/CrochetsApplication.h"
#include "services/application/ObjetsProgramme.h"
#include "services/messages/CMessage.h"
#include "services/paths/FonctionsChemin.h"
#include "services/users/CUser.h"
#include "ui/setup/CFctInitDlgCorrecteurs.h"
#include "ui/setup/CFctInitDlgOPSKIP.h"
#include "ui/setup/CFctInitDlgOrigine.h"
#include "ui/setup/CFctInitDlgSelect.h"
#include "ui/setup/CFctInitDlgVariables.h"
#include "ui/ressources/NumerosFenetres.h"

IMPLEMENT_DYNAMIC(CFctInitDlg, CPropertySheet)

namespace {

// A file chosen in the user's variable folder, ".var" added; empty when cancelled.
CString ChoisitFichierVariables(bool ouvrir, CWnd* parent)
{
    const CString filtre = GetMessage(6, MsgFiltresFichiers::GROUPE, MsgFiltresFichiers::FICHIERS_VARIABLES_VAR_VAR, 0);
    CString dossier = UtilisateurCourant ? UtilisateurCourant->GetRepertoire(REPERTOIRE_INITIALISATIONS) : CString();
    CFileDialog dialogue(ouvrir ? TRUE : FALSE, nullptr, nullptr, OFN_HIDEREADONLY, filtre, parent);
    // lpstrInitialDir is a bare pointer, so dossier has to live until DoModal returns. Without a
    // current user it is an empty string.
    dialogue.m_ofn.lpstrInitialDir = dossier.c_str();
    if (dialogue.DoModal() != IDOK) return CString();
    const CString chemin = dialogue.GetPathName();
    return chemin.IsEmpty() ? chemin : AjouteExtension(chemin, ".var");
}

} // namespace

CFctInitDlg::CFctInitDlg(NCMachineMove* machine, NCMachineEnviron* environnement, NCGamme* gamme,
                         NCGammeElement* element, CWnd* pParent)
    : CPropertySheet(UINT(IDS_TITRE), pParent, 0), m_pMachine(machine), m_pEnvironnement(environnement),
      m_pGamme(gamme), m_pElement(element), m_bSansElement(element == nullptr)
{
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
    // From here on m_pEnvironnement is set, and the methods below use it without a test. One built
    // here goes with the sheet, so a caller that passed null must read the result while the sheet
    // still exists.
    if (!m_pEnvironnement) {
        m_pEnvironnementPropre = std::make_unique<NCMachineEnviron>(machine);
        m_pEnvironnement = m_pEnvironnementPropre.get();
    }
    m_pCorrecteurs = std::make_unique<CFctInitDlgCorrecteurs>(this);
    m_pOPSKIP = std::make_unique<CFctInitDlgOPSKIP>(this);
    m_pVariables = std::make_unique<CFctInitDlgVariables>(this);
    m_pOrigine = std::make_unique<CFctInitDlgOrigine>(this);
    m_pSelect = std::make_unique<CFctInitDlgSelect>(this);
    CPropertyPage* pages[] = {m_pCorrecteurs.get(), m_pOPSKIP.get(), m_pVariables.get(), m_pOrigine.get(),
                              m_pSelect.get()};
    const CString titres[5] = {GetMessage(2, MsgCorrecteurs::GROUPE, MsgCorrecteurs::CORRECTEURS, 0),
                               GetMessage(2, MsgOpskip::GROUPE, MsgOpskip::OPSKIP, 0),
                               GetMessage(2, MsgVariables::GROUPE, MsgVariables::VARIABLES, 0),
                               GetMessage(2, MsgOrigines::GROUPE, MsgOrigines::ORIGINES, 0),
                               GetMessage(2, MsgSelection::GROUPE, MsgSelection::SELECTION, 0)};
    for (int i = 0; i < 5; ++i) {
        // pszTitle is a bare pointer: the text is kept in a member because the local array is gone
        // before the sheet is shown. PSP_USETITLE makes it the tab's caption in place of the
        // template's.
        m_titres[i] = titres[i];
        pages[i]->m_psp.dwFlags |= PSP_USETITLE;
        pages[i]->m_psp.dwFlags &= ~PSP_HASHELP;
        pages[i]->m_psp.pszTitle = m_titres[i].c_str();
        AddPage(pages[i]);
    }
}

// Defined here, where the page and environment types are complete, as unique_ptr needs to delete
// them.
CFctInitDlg::~CFctInitDlg() = default;

CUlvo* CFctInitDlg::GetUlvo() const { return m_pMachine ? m_pMachine->GetUlvoCanal(GetCanal()) : nullptr; }

BOOL CFctInitDlg::OnInitDialog()
{
    const BOOL r = CPropertySheet::OnInitDialog();
    SetWindowText(
        GetMessage(5, MsgInitialisationControleur::GROUPE, MsgInitialisationControleur::INITIALISATION_CONTROLEUR, 0));
    // These exist once the base call above has run. IDOK is hidden, not destroyed, so Enter in a
    // page still sends it to OnCommand.
    for (int id : {int(IDOK), int(IDCANCEL), 9, 12321})
        if (CWnd* bouton = GetDlgItem(id)) bouton->ShowWindow(SW_HIDE);
    CRect client;
    GetClientRect(client);
    // Two buttons are set from the left edge and two from the right, each 75 wide. In a client
    // area 500 wide they span 8-83, 88-163, 337-412 and 417-492.
    const struct {
        int id;
        CString texte;
        UINT bitmap;
        int gauche;
    } boutons[4] = {
        {ID_FCTINIT_CHARGE, GetMessage(2, MsgCharger::GROUPE, MsgCharger::CHARGER, 0), 805, client.left + 8},
        {ID_FCTINIT_SAUVE_SOUS, GetMessage(2, MsgCharger::GROUPE, MsgCharger::ENREGISTRER_SOUS, 0), 812,
         client.left + 88},
        {ID_FCTINIT_VALIDE, GetMessage(2, MsgCharger::GROUPE, MsgCharger::OK, 0), 842, client.right - 163},
        {ID_FCTINIT_ANNULE, GetMessage(2, MsgCharger::GROUPE, MsgCharger::ANNULER, 0), 841, client.right - 83}};
    for (int i = 0; i < 4; ++i) {
        const auto& b = boutons[i];
        const CRect rect(b.gauche, client.bottom - 30, b.gauche + 75, client.bottom - 4);
        m_boutons[i].CreeBitmap(b.texte, WS_CHILD | WS_VISIBLE | WS_TABSTOP, NCBitmapButton::GAUCHE, b.bitmap, rect,
                                this, UINT(b.id));
        if (m_boutons[i].GetSafeHwnd()) m_boutons[i].SetFont(GetFont());
    }
    CenterWindow();
    return r;
}

// TRUE stops the command here. When Valide refuses, the sheet stays open and the command must
// still count as handled, or the base class would act on IDOK itself.
BOOL CFctInitDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam)) {
    case ID_FCTINIT_CHARGE: Charge(); return TRUE;
    case ID_FCTINIT_SAUVE_SOUS: SauveSous(); return TRUE;
    case ID_FCTINIT_VALIDE:
        if (Valide()) EndDialog(IDOK);
        return TRUE;
    case ID_FCTINIT_ANNULE: EndDialog(IDCANCEL); return TRUE;
    case IDOK: // Enter in a page: the sheet's own OK
        if (HIWORD(wParam) == 0) {
            if (Valide()) EndDialog(IDOK);
            return TRUE;
        }
        break;
    default: break;
    }
    return CPropertySheet::OnCommand(wParam, lParam);
}

// A page without a window is passed over: the correctors page, for one, reads the environment in
// its OnInitDialog and so finds the new content when first opened.
void CFctInitDlg::RafraichitPages()
{
    if (m_pVariables->GetSafeHwnd()) m_pVariables->LitEnvironnement();
    if (m_pOrigine->GetSafeHwnd()) m_pOrigine->LitEnvironnement();
    if (m_pCorrecteurs->GetSafeHwnd()) m_pCorrecteurs->LitEnvironnement();
    if (m_pOPSKIP->GetSafeHwnd()) m_pOPSKIP->LitEnvironnement();
    if (m_pSelect->GetSafeHwnd()) m_pSelect->LitEnvironnement();
}

void CFctInitDlg::Charge()
{
    const CString chemin = ChoisitFichierVariables(true, this);
    if (chemin.IsEmpty()) return;
    // Reached with a file chosen, so cancelling leaves the environment as it was. The refresh
    // below drops corrector edits not yet handed back.
    m_pEnvironnement->Vide();
    m_pEnvironnement->Charge(chemin);
    RafraichitPages();
}

void CFctInitDlg::SauveSous()
{
    const CString chemin = ChoisitFichierVariables(false, this);
    if (chemin.IsEmpty()) return;
    const CString ancien = m_pEnvironnement->GetNomFichier();
    // The dialog is opened without OFN_OVERWRITEPROMPT and the extension is added after it closes,
    // so the overwrite question is put here, on the final name.
    if (FichierLisible(chemin) &&
        AfxMessageBox(GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::FICHIER, 0) + " " + chemin +
                          GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::DOSSIER_RAPPORT,
                                     MsgErreursFenetres::EXISTE_DEJA_REMPLACER),
                      MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // A file that cannot be written (its folder gone or read-only) is said.
    errno = 0;
    const int statut = m_pEnvironnement->SauveSous(chemin);
    // Copied at once, before the calls below can change errno.
    const int erreur = errno;
    // The former name comes back on success and failure alike, so a later Valide saves to the
    // environment's own file and not to this one.
    m_pEnvironnement->SetNomFichier(ancien);
    if (statut != 0)
        AfxMessageBox(TexteEchecEcriture(chemin, erreur ? std::strerror(erreur) : ""), MB_OK | MB_ICONWARNING);
}

bool CFctInitDlg::Valide()
{
    NCMachineEnviron& environnement = *m_pEnvironnement;
    if (m_pOrigine->GetSafeHwnd()) m_pOrigine->EcritEnvironnement(environnement);
    if (m_pVariables->GetSafeHwnd()) m_pVariables->EcritEnvironnement(environnement);
    // The page fills its copy of the table when its window is made. Written back without that, an
    // empty table would replace the environment's correctors.
    if (m_pCorrecteurs->GetSafeHwnd()) {
        if (!m_pCorrecteurs->VerifieCorrecteurs()) {
            AfxMessageBox(GetMessage(2, MsgCharger::GROUPE, MsgCharger::CHAQUE_CORRECTEUR_DOIT_AVOIR, 0), MB_OK);
            return false;
        }
        m_pCorrecteurs->EcritEnvironnement(environnement);
    }
    if (m_pOPSKIP->GetSafeHwnd()) m_pOPSKIP->EcritEnvironnement(environnement);
    if (m_pSelect->GetSafeHwnd()) m_pSelect->EcritEnvironnement(environnement);
    // Without a file name the changes stay in memory.
    if (!environnement.GetNomFichier().IsEmpty()) environnement.Sauve();
    return true;
}
