// Plans of the older (2000) format imported into a user of this process: the plan converted,
// the files it names read from its folder, its machine looked up; nothing is written outside
// the user's folders.
#include <filesystem>
#include <fstream>

#include "fuzz/OutilsFuzz.h"
#include "plan/exchange/ImportGamme.h"
#include "platform/win32/WinFile.h"
#include "services/application/CrochetsApplication.h"
#include "services/application/ObjetsProgramme.h"
#include "services/users/CUser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    namespace fs = std::filesystem;
    // The user's folders and the plan's folder live as long as the process.
    static const struct Installation {
        std::string dossier;
        CUser* u = new CUser;
        Installation() : dossier(FichierEntree("gamme2000", nullptr, 0) + ".d")
        {
            RetireALaFin(dossier);
            CrochetBoiteMessage = [](const char*, const char*, UINT) { return IDOK; };
            u->SetNom("fuzz");
            for (int n = 1; n < CUser::NombreRepertoires; ++n) {
                const fs::path d = fs::path(dossier) / std::to_string(n);
                fs::create_directories(d);
                u->SetRepertoire(n, 3, CheminWindows((d.string() + "/").c_str()));
            }
            fs::create_directories(fs::path(dossier) / "x");
        }
    } installation;
    const std::string plan = installation.dossier + "/x/P.ovn";
    {
        std::ofstream f(plan, std::ios::binary);
        f.write(reinterpret_cast<const char*>(donnees), std::streamsize(taille));
    }
    UtilisateurCourant = installation.u;
    ClientEchange sansFenetres;
    ImporteFichierGamme(*installation.u, CheminWindows(plan.c_str()), sansFenetres);
    UtilisateurCourant = nullptr;
    return 0;
}
