/*
 * Keeps the plan windows' keyboard shortcuts in three forms: accelerator handles held by the
 * document templates, the vector of entries the dialog edits, and a text in the current user's
 * registry key. Prepare fills the dialog from the handles, and AppliqueEtSauve sends the edited
 * entries back to the templates and then to the registry. ChargeEtAppliqueRaccourcis goes from the
 * registry to the templates without showing the dialog. The resource table stands in wherever
 * nothing usable is stored.
 */
#include "ui/app/CShortcutDlg.h"

#include <algorithm>
#include <cstdio>

#include "platform/registry/WinRegistry.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/CMultiDocTemplate.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/NCAccelerateurs.h"
#include "services/application/ObjetsProgramme.h"
#include "services/registry/NCRegistre.h"
#include "services/users/CUser.h"
#include "ui/app/CMainFrame.h"
#include "ui/ressources/IdentifiantsCommandes.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

// The menus of the plan's menu resource by position, and their catalogue names [1,k,0,0].
constexpr int MENUS[] = {MsgFichier::GROUPE,        MsgMenuAffichage::GROUPE, MsgMenuConfiguration::GROUPE,
                         MsgMenuSimulation::GROUPE, MsgMenuAnalyse::GROUPE,   MsgMenuFenetre::GROUPE,
                         MsgMenuBatch::GROUPE,      MsgMenuOptions::GROUPE,   MsgMenuUtilisateur::GROUPE,
                         MsgMenuAide::GROUPE};
// The same number names two resources: the menu read in OnInitDialog and the accelerator table
// loaded as the default shortcuts.
constexpr UINT MENU_GAMME = 131;

CString SansEsperluette(CString texte)
{
    texte.Remove('&');
    return texte;
}

// The templates' tables the plan windows take their keys from.
template <class F>
void PourModeles(F f)
{
    // GetNextDocTemplate moves pos on, and a null pos ends the loop. Without an application
    // nothing is visited, and templates of another class are passed over.
    CWinApp* app = AfxGetApp();
    for (POSITION pos = app ? app->GetFirstDocTemplatePosition() : nullptr; pos;)
        if (auto* modele = dynamic_cast<CMultiDocTemplate*>(app->GetNextDocTemplate(pos))) f(*modele);
}

void AppliqueTable(const std::vector<ACCEL>& table)
{
    PourModeles([&](CMultiDocTemplate& modele) {
        // A template owns its handle, so the old one is destroyed before being replaced. Each
        // template gets a handle of its own from the same entries: a shared one would be destroyed
        // several times at the next change.
        if (modele.m_hAccelTable) DestroyAcceleratorTable(modele.m_hAccelTable);
        modele.m_hAccelTable = CreateAcceleratorTable(table.data(), int(table.size()));
    });
    // The menus name the keys as they now are.
    if (auto* cadre = dynamic_cast<CMainFrame*>(AfxGetMainWnd())) cadre->ReconstruitMenus();
}

} // namespace

CShortcutDlg::CShortcutDlg(CWnd* pParent) : SECShortcutDlg(pParent) {}

CString CShortcutDlg::GetCleRegistre()
{
    // The key follows UtilisateurCourant at the moment of the call, so a new user must be current
    // before his shortcuts are loaded or saved. With no user the name part is empty.
    return ::GetCleRegistre() + (UtilisateurCourant ? UtilisateurCourant->GetNom() : CString()) + "\\Shortcuts";
}

CString CShortcutDlg::Ecrit(const std::vector<ACCEL>& table)
{
    // Ctrl+S on command 57603 has flags 1 (virtual key) + 8 (Ctrl) = 9 and key 83, which gives
    // "9,83,57603;". An empty table gives an empty text, which the loading treats as nothing
    // stored.
    CString texte;
    for (const ACCEL& a : table) {
        CString e;
        e.Format("%u,%u,%u;", unsigned(a.fVirt), unsigned(a.key), unsigned(a.cmd));
        texte += e;
    }
    return texte;
}

bool CShortcutDlg::Lit(const CString& texte, std::vector<ACCEL>& table)
{
    // Entries are gathered apart, so the caller's table is unchanged when a later entry turns out
    // damaged.
    std::vector<ACCEL> lu;
    const char* p = texte.c_str();
    while (*p) {
        unsigned virt = 0, touche = 0, commande = 0;
        int n = 0;
        // %n is reached after the semicolon has matched. For "9,83,57603" without its semicolon
        // sscanf still returns 3, but n stays 0 and the text is refused. The upper limits are
        // tested before the narrowing below: a key of 65601 would otherwise become 65, another
        // valid key.
        if (std::sscanf(p, "%u,%u,%u;%n", &virt, &touche, &commande, &n) != 3 || n <= 0 || virt > 0xFF ||
            touche > 0xFFFF || commande > 0xFFFF)
            return false;
        lu.push_back(ACCEL{BYTE(virt), WORD(touche), WORD(commande)});
        // n counts the whole entry with its semicolon, 11 characters for "9,83,57603;", so p lands
        // on the next entry or on the closing zero.
        p += n;
    }
    table = lu;
    return true;
}

void CShortcutDlg::Prepare(CFrameWnd& cadre)
{
    if (CMenu* barre = cadre.GetMenu()) ChargeCommandes(*barre, &cadre);
    HACCEL actuelle = nullptr;
    PourModeles([&](CMultiDocTemplate& modele) {
        // The first table found speaks for all templates, since AppliqueTable gives them the same
        // entries.
        if (!actuelle) actuelle = modele.m_hAccelTable;
    });
    HACCEL ressource = LoadAccelerators(MENU_GAMME);
    // The resource entries are passed a second time on their own, beside the current ones.
    // EntreesTable has copied them into vectors, so the loaded handle can be destroyed afterwards.
    SetTable(EntreesTable(actuelle ? actuelle : ressource), EntreesTable(ressource));
    if (ressource) DestroyAcceleratorTable(ressource);
}

void CShortcutDlg::AppliqueEtSauve()
{
    // Applying comes before the registry: if the key cannot be opened, the new shortcuts still
    // work until the program ends or another table is applied, but are not stored.
    AppliqueTable(GetTable());
    HKEY cle = nullptr;
    if (RegCreateKeyEx(HKEY_CURRENT_USER, GetCleRegistre().c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &cle, nullptr) !=
        ERROR_SUCCESS)
        return;
    const CString texte = Ecrit(GetTable());
    RegSetValueEx(cle, VALEUR, 0, REG_SZ, reinterpret_cast<const BYTE*>(texte.c_str()), DWORD(texte.GetLength() + 1));
    RegCloseKey(cle);
}

void CShortcutDlg::ChargeEtAppliqueRaccourcis()
{
    CString texte;
    HKEY cle = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, GetCleRegistre().c_str(), 0, KEY_READ, &cle) == ERROR_SUCCESS) {
        char valeur[4096];
        DWORD taille = sizeof valeur, type = 0;
        // A failed read, including a value larger than the buffer, or a value of another type
        // leaves texte empty and so leads to the resource table.
        if (RegQueryValueEx(cle, VALEUR, nullptr, &type, reinterpret_cast<BYTE*>(valeur), &taille) == ERROR_SUCCESS &&
            type == REG_SZ) {
            // A registry string may come without its closing zero. The index stops at 4095, so the
            // zero lands inside the buffer even when all 4096 bytes were filled.
            valeur[std::min<DWORD>(taille, sizeof valeur - 1)] = 0;
            texte = valeur;
        }
        RegCloseKey(cle);
    }
    // None stored (or a damaged text): the resources' table, so that no other user's stays.
    std::vector<ACCEL> table;
    // The empty test is needed besides Lit, which accepts an empty text and returns an empty
    // table.
    if (texte.IsEmpty() || !Lit(texte, table)) {
        HACCEL ressource = LoadAccelerators(MENU_GAMME);
        table = EntreesTable(ressource);
        if (ressource) DestroyAcceleratorTable(ressource);
    }
    // The table can be empty here only when the resource gave no entries; the templates then keep
    // the tables they have.
    if (!table.empty()) AppliqueTable(table);
}

CString CShortcutDlg::GetTexteCapture() const
{
    return CatalogueMessages.GetMessage(2, MsgRaccourcisClavier::GROUPE,
                                        MsgRaccourcisClavier::APPUYEZ_TOUCHES_NOUVEAU_RACCOURCI, 0);
}

CString CShortcutDlg::GetTexteReaffectation(const CString& touches, const CString& ancienne,
                                            const CString& nouvelle) const
{
    const CString proprietaire =
        CatalogueMessages.GetMessage(2, MsgRaccourcisClavier::GROUPE, MsgRaccourcisClavier::REAFFECTATION, 0);
    const CString donner = CatalogueMessages.GetMessage(
        2, MsgRaccourcisClavier::GROUPE, MsgRaccourcisClavier::REAFFECTATION, MsgRaccourcisClavier::DONNER_A);
    // The word order is fixed here: keys, first catalogue text, old command, second catalogue
    // text, new command. The full stop and question mark are added here too, so the catalogue
    // texts have to fit around them.
    return touches + " " + proprietaire + " " + ancienne + ". " + donner + " " + nouvelle + "?";
}

BOOL CShortcutDlg::OnInitDialog()
{
    m_images.Attache(this, {{IDC_CREER, 921}, {IDC_SUPPRIMER, 920}, {IDC_TOUT, 886}});
    SetWindowText(
        CatalogueMessages.GetMessage(2, MsgRaccourcisClavier::GROUPE, MsgRaccourcisClavier::RACCOURCIS_CLAVIER, 0));
    const struct {
        int id, c;
    } textes[] = {{1059, MsgRaccourcisClavier::RACCOURCIS},
                  {1060, MsgRaccourcisClavier::DESCRIPTION},
                  {1058, MsgRaccourcisClavier::COMMANDES},
                  {IDC_CREER, MsgRaccourcisClavier::CREER},
                  {IDC_TOUT, MsgRaccourcisClavier::TOUT_REINITIALISER},
                  {IDC_SUPPRIMER, MsgRaccourcisClavier::SUPPRIMER}};
    for (const auto& t : textes)
        SetDlgItemText(t.id, CatalogueMessages.GetMessage(2, MsgRaccourcisClavier::GROUPE, t.c, 0));
    SetDlgItemText(IDOK, CatalogueMessages.GetMessage(6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::OK, 0));
    SetDlgItemText(IDCANCEL,
                   CatalogueMessages.GetMessage(6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::ANNULER, 0));
    // The menu part of each name in the catalogue's words, the ampersands gone.
    CMenu ressource;
    // The position in this list is also the index into MENUS, so an empty menu text is still added
    // to keep the two in step.
    std::vector<CString> menus;
    if (ressource.LoadMenu(MENU_GAMME))
        for (UINT i = 0; i < ressource.GetMenuItemCount() && i < std::size(MENUS); ++i) {
            CString t;
            ressource.GetMenuString(i, t, MF_BYPOSITION);
            menus.push_back(SansEsperluette(t));
        }
    // The list is changed in place through the reference, so the new names and the removals hold
    // for the dialog itself.
    std::vector<Commande>& commandes = GetCommandes();
    for (Commande& c : commandes) {
        // The part before the colon is the menu. If the resource says "&File" and the catalogue
        // "Fichier", "File:&Open" splits at 4, becomes "Fichier:&Open" and loses its ampersand
        // below. A name without a colon is compared and replaced whole.
        const int deux = c.nom.Find(':');
        const CString menu = deux < 0 ? c.nom : c.nom.Left(deux);
        for (size_t p = 0; p < menus.size(); ++p)
            if (menu == menus[p]) {
                c.nom = CatalogueMessages.GetMessage(1, MENUS[p], 0, 0) + (deux < 0 ? CString() : c.nom.Mid(deux));
                break;
            }
        c.nom = SansEsperluette(c.nom);
    }
    // Adding and deleting users is for those with full rights.
    if (!UtilisateurCourant || !UtilisateurCourant->IsAdministrateur())
        std::erase_if(commandes, [](const Commande& c) {
            // Without a current user these two commands go as well.
            return c.id == ID_UTILISATEUR_NOUVEAU || c.id == ID_UTILISATEUR_SUPPRIMER;
        });
    // The base class runs last, when the command names and the list itself are final.
    return SECShortcutDlg::OnInitDialog();
}
