/*
 * Runs the users commands of the main window, with helpers for the users tree, the open plan, name
 * lists and the last user's name. The commands build their dialogs on the stack and run them
 * modally. Changing user first goes through FermeGammeOuverte, which can stop the change, and ends
 * by rebuilding the menus, whose content depends on the user's rights.
 */
#include "ui/users/CommandesUtilisateurs.h"

#include <QApplication>
#include <QStyle>

#include "platform/registry/WinRegistry.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDocument.h"
#include "services/application/CrochetsApplication.h"
#include "services/application/ObjetsProgramme.h"
#include "services/messages/CMessage.h"
#include "services/registry/NCRegistre.h"
#include "services/users/CUser.h"
#include "ui/app/CDockingWorkspace.h"
#include "ui/app/CMainFrame.h"
#include "ui/app/COrvanix8App.h"
#include "ui/controls/UtilitairesControles.h"
#include "ui/trees/CTreeUsers.h"
#include "ui/users/CUserDlgChgLogin.h"
#include "ui/users/CUserDlgDelete.h"
#include "ui/users/CUserDlgInfo.h"
#include "ui/users/CUserDlgModif.h"
#include "ui/users/CUserDlgNew.h"
#include "ui/ressources/NumerosFenetres.h"

CTreeUsers* ArbreUtilisateurs()
{
    COrvanix8App* app = GetApplication();
    CMainFrame* cadre = app ? app->GetMainFrame() : nullptr;
    CDockingWorkspace* espace = cadre ? cadre->GetDockingWorkspace() : nullptr;
    // The workspace object alone is not enough: the tree is given out only once the workspace has
    // a window handle.
    return espace && espace->m_hWnd ? &espace->GetArbreUtilisateur() : nullptr;
}

void RafraichitUtilisateurs(bool remplit)
{
    CTreeUsers* arbre = ArbreUtilisateurs();
    if (!arbre) return;
    if (remplit) arbre->Remplit();
    // A non-null tree proves that the application and its frame exist, so neither is tested again.
    GetApplication()->GetMainFrame()->RafraichitArbreUtilisateur(true);
    // The root is searched after the refill, since a root found earlier could be gone. With no
    // current user nothing is expanded.
    if (HTREEITEM racine = UtilisateurCourant ? arbre->ChercheRacine(UtilisateurCourant->GetNom()) : nullptr) {
        arbre->RemplitItem(racine);
        arbre->Deploie(racine);
    }
}

// False tells the caller to stop: the user cancelled or the save failed. No discards the changes,
// and having no open plan counts as success.
bool FermeGammeOuverte(const char* question)
{
    COrvanix8App* app = GetApplication();
    CDocument* gamme = app ? app->GetPremiereGamme() : nullptr;
    if (!gamme) return true;
    const int reponse = BoiteMessageApplication(question, MB_YESNOCANCEL | MB_ICONQUESTION);
    if (reponse == IDCANCEL) return false;
    if (reponse == IDYES && !gamme->DoFileSave()) return false;
    // Needed after No as well, so that the document closes as unmodified.
    gamme->SetModifiedFlag(FALSE);
    gamme->OnCloseDocument();
    return true;
}

void ElargitListeNoms(CComboBox& liste)
{
    const QStyle* style = QApplication::style();
    // With a 17-pixel scroll bar and a 1-pixel frame, 19 pixels are added to the widest name.
    const int bords =
        style ? style->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth)
              : 0;
    liste.SetDroppedWidth(UINT(LargeurMaxComboBox(liste) + bords));
}

// Writes LASTUSER under the program's key of the user's hive.
bool EcritDernierUtilisateur(const CString& nom)
{
    HKEY cle = nullptr;
    if (RegCreateKeyEx(HKEY_CURRENT_USER, GetCleRegistre(), 0, nullptr, 0, KEY_WRITE, nullptr, &cle, nullptr) !=
        ERROR_SUCCESS)
        return false;
    // The length includes the terminating zero, which REG_SZ data must carry.
    const bool ok = RegSetValueEx(cle, "LASTUSER", 0, REG_SZ, reinterpret_cast<const BYTE*>(nom.c_str()),
                                  DWORD(nom.GetLength() + 1)) == ERROR_SUCCESS;
    RegCloseKey(cle);
    return ok;
}

// The main window's users commands.

void CMainFrame::OnNouvelUtilisateur()
{
    CUserDlgNew dialogue;
    dialogue.DoModal();
}

void CMainFrame::OnModifieUtilisateur()
{
    CUserDlgModif dialogue;
    dialogue.DoModal();
}

void CMainFrame::OnSupprimeUtilisateur()
{
    CUserDlgDelete dialogue;
    dialogue.DoModal();
}

void CMainFrame::OnInformationsUtilisateur()
{
    CUserDlgInfo dialogue;
    dialogue.DoModal();
}

void CMainFrame::OnChangeUtilisateur()
{
    if (!FermeGammeOuverte(CatalogueMessages.GetMessage(
            6, MsgGammeEteImportee::GROUPE, MsgGammeEteImportee::ENREGISTRER_MODIFICATIONS_GAMME_OUVERTE, 0)))
        return;
    CUserDlgChgLogin dialogue;
    if (dialogue.DoModal() == IDOK) MetAJourMenus();
}
