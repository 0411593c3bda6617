#include "services/application/ObjetsProgramme.h"

#include <memory>

#include "core/colours/CheminsTexture.h"
#include "services/application/CrochetsApplication.h"
#include "platform/win32/OuvreFichier.h"
#include "services/paths/CheminsUtilisateur.h"
#include "services/registry/NCRegistre.h"
#include "services/users/ListeUsers.h"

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

bool InitialiseCatalogues()
{
    CString systeme = LitMachine("FILEMSGSYS");
    if (!FichierExiste(systeme) || !CatalogueSysteme.InitFichierUnique(systeme)) {
        // The main catalogue is not loaded yet, so its text for this failure is usually empty.
        CString texte = CatalogueMessages.GetMessage(3, 11, 1, 0);
        if (texte.IsEmpty()) texte = "System message file missing or unreadable";
        return Abandonne(texte + " : " + systeme);
    }

    CString langues = LitMachine("FILEMSGU_ORVANIX");
    if (langues.IsEmpty()) return Abandonne(" Key FILEMSGU_ORVANIX doesn't exist : ");
    if (!FichierExiste(langues) || !CatalogueMessages.InitLangues(langues))
        return Abandonne("Undefined file : " + langues);
    langues = LitMachine("FILEMSGU_ORVANIX");
    if (!FichierExiste(langues)) return Abandonne("File does not exist : " + langues);

    CatalogueMessages.ChoisitLangue(LitLangue());
    return true;
}

int ChargeUtilisateurs()
{
    CString fichier = LitMachine("FILEUSERS");
    UtilisateurCourant = nullptr;
    std::unique_ptr<ListeUsers>& annuaire = Annuaire();
    annuaire = std::make_unique<ListeUsers>("Liste utilisateurs", "0.2");
    ListeUsersGlobal = annuaire.get();
    annuaire->GetListe().Vide();
    return annuaire->Charge(fichier);
}
