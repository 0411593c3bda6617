/*
 * Holds the program-wide catalogues and users, and fills them at start-up from files named in the
 * machine part of the registry. InitialiseCatalogues comes first, then ChargeUtilisateurs.
 * Catalogue failures go through Abandonne, which normally does not return.
 */
#include "services/application/ObjetsProgramme.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "core/colours/CheminsTexture.h"
#include "services/application/CrochetsApplication.h"
#include "platform/registry/WinRegistry.h"
#include "platform/win32/OuvreFichier.h"
#include "platform/win32/WinFile.h"
#include "services/paths/CheminsUtilisateur.h"
#include "services/registry/NCRegistre.h"
#include "services/users/ListeUsers.h"
#include "services/messages/NumerosSimulateur.h"

CMessage CatalogueMessages;
CMessage CatalogueSysteme;
CUser* UtilisateurCourant = nullptr;
ListeUsers* ListeUsersGlobal = nullptr;

namespace {

// The colours find their textures in the current user's texture folder: installed with the
// current user, before any code of the program runs.
[[maybe_unused]] const bool CheminsTextureInstalles =
    (CrochetCheminTexture = GetCheminTexture, CrochetCheminRelatifTexture = GetCheminRelatifTexture, true);

const int CODE_FIN_INSTALLATION = 1;

bool FichierExiste(const CString& chemin) { return !chemin.IsEmpty() && AccesFichier(chemin, 0) == 0; }

// The return is reached only when the end-of-program hook hands control back; callers pass the
// false on and stop their start-up there.
bool Abandonne(const CString& texte)
{
    BoiteMessageApplication(texte, MB_OK | MB_ICONWARNING);
    TermineProgramme(CODE_FIN_INSTALLATION);
    return false;
}

// The directory the program holds until it ends.
std::unique_ptr<ListeUsers>& Annuaire()
{
    static std::unique_ptr<ListeUsers> annuaire;
    return annuaire;
}

CString LitMachine(const char* nom) { return RegistreProgramme.LitValeur(nom, GetCleRegistre(), HKEY_LOCAL_MACHINE); }

} // namespace

bool InitialiseLangues(CMessage& catalogue, const char* liste)
{
    if (!catalogue.InitLangues(liste)) return false;
    const CString chemin(liste);
    // Position of the last separator of either kind: 6 for C:\msg\langues.txt, so the name starts
    // at 7. Without a separator it is -1 and the whole string is the name.
    const int coupe = std::max(chemin.ReverseFind('\\'), chemin.ReverseFind('/'));
    const std::string fichier =
        std::string(GetInstallationParDefaut()) + "/data/messages/" + chemin.Mid(coupe + 1).c_str();
    const CString defaut = CheminWindows(fichier.c_str());
    std::error_code ec;
    // Compares the files themselves, as one file can be reached by differently written paths. With
    // ec an error does not throw but gives false, and the default list is then kept as fallback.
    const bool autre = FichierExiste(defaut) && !std::filesystem::equivalent(std::string(CheminHote(defaut)),
                                                                             std::string(CheminHote(chemin)), ec);
    catalogue.SetListeRepli(autre ? defaut.c_str() : "");
    return true;
}

bool InitialiseCatalogues()
{
    CString systeme = LitMachine("FILEMSGSYS");
    if (!FichierExiste(systeme) || !CatalogueSysteme.InitFichierUnique(systeme)) {
        // The main catalogue is not loaded yet, so its text for this failure is usually empty.
        CString texte = CatalogueMessages.GetMessage(3, MsgErreursFenetres::GROUPE,
                                                     MsgErreursFenetres::CATALOGUE_SYSTEME_ABSENT, 0);
        if (texte.IsEmpty()) texte = "System message file missing or unreadable";
        return Abandonne(texte + " : " + systeme);
    }

    CString langues = LitMachine("FILEMSGU_ORVANIX");
    if (langues.IsEmpty()) return Abandonne(" Key FILEMSGU_ORVANIX doesn't exist : ");
    if (!FichierExiste(langues) || !InitialiseLangues(CatalogueMessages, langues))
        return Abandonne("Undefined file : " + langues);
    langues = LitMachine("FILEMSGU_ORVANIX");
    if (!FichierExiste(langues)) return Abandonne("File does not exist : " + langues);

    // The language is chosen last because it is looked up in the list loaded above.
    CatalogueMessages.ChoisitLangue(LitLangue());
    return true;
}

int ChargeUtilisateurs()
{
    CString fichier = LitMachine("FILEUSERS");
    UtilisateurCourant = nullptr;
    std::unique_ptr<ListeUsers>& annuaire = Annuaire();
    // The assignment destroys any directory loaded before, so no pointer to it may be kept across
    // this call. No UtilisateurCourantPour may be alive here either: its destructor would put the
    // earlier user back.
    annuaire = std::make_unique<ListeUsers>("Liste utilisateurs", "0.2");
    ListeUsersGlobal = annuaire.get();
    annuaire->GetListe().Vide();
    return annuaire->Charge(fichier);
}
