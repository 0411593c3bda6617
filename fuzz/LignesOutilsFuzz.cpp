// Fixed-column tool-line files of the CAD decoders: every record cut into its columns, the
// tools made and merged, the profiles of the merged tools written. The tool and holder
// folders of the current user are one folder of this process; the CAD files of the lines
// are not found there (they are other targets' inputs).
#include <filesystem>

#include "fuzz/OutilsFuzz.h"
#include "services/application/ObjetsProgramme.h"
#include "services/users/CUser.h"
#include "tools/library/NCOutilLib.h"
#include "tools/model/NCOutil.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string chemin = FichierEntree("outils", donnees, taille, ".txt");
    if (chemin.empty()) return 0;
    // The user's folder lives as long as the process and is removed with it.
    static const struct Utilisateur {
        std::string dossier;
        CUser* u = new CUser;
        explicit Utilisateur(const std::string& d) : dossier(d)
        {
            std::filesystem::create_directories(dossier);
            u->SetRepertoire(REPERTOIRE_OUTILS, 0, dossier.c_str());
            u->SetRepertoire(REPERTOIRE_MODELES_OUTILS, 0, dossier.c_str());
        }
        ~Utilisateur()
        {
            std::error_code ec;
            std::filesystem::remove_all(dossier, ec);
        }
    } utilisateur(
        (std::filesystem::path(chemin).parent_path() / ("orvanix_fuzz_outils_" + std::to_string(getpid()))).string());
    UtilisateurCourant = utilisateur.u;
    NCOutilLib lib;
    lib.ImporteFichierOutils(chemin.c_str(), "/orvanix_fuzz_sans_modeles", "/orvanix_fuzz_sans_modeles");
    for (int i = 0; i < lib.GetNombre(); ++i)
        if (NCOutil* outil = lib.GetOutil(i)) outil->GetProfilOutil();
    UtilisateurCourant = nullptr;
    return 0;
}
