// Machining setups of the older version 6 converted for a user of this process: the input is
// the configuration, and after a line "%%" the fixture file it may name ("mors"); the older
// installation's folders are fixed. Nothing is written outside the user's folders.
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz/OutilsFuzz.h"
#include "plan/exchange/ImportConfigOVN6.h"
#include "platform/win32/WinFile.h"
#include "services/application/CrochetsApplication.h"
#include "services/application/ObjetsProgramme.h"
#include "services/users/CUser.h"

// The first call builds one user and a small version 6 tree, and later calls reuse both. Each call
// then rewrites the two input files in that tree and runs the import on the configuration,
// together with an environment file that gives the tree's folders. The current user is set only
// around the import.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    namespace fs = std::filesystem;
    static const struct Installation {
        std::string dossier;
        CUser* u = new CUser;
        Installation() : dossier(FichierEntree("configovn6", nullptr, 0) + ".d")
        {
            RetireALaFin(dossier);
            // Every message box is answered yes at once, so a question from the import cannot hold
            // up the run.
            CrochetBoiteMessage = [](const char*, const char*, UINT) { return IDYES; };
            u->SetNom("fuzz");
            // Numbering starts at 1, so folder 0 is not set here; each path ends with a separator.
            for (int n = 1; n < CUser::NombreRepertoires; ++n) {
                const fs::path d = fs::path(dossier) / std::to_string(n);
                fs::create_directories(d);
                u->SetRepertoire(n, 3, CheminWindows((d.string() + "/").c_str()));
            }
            std::string environnement;
            for (const char* cle : {"XHMATT", "XHMCLP", "VIDOZ", "XHMODEL", "XHMNCT", "XHMOUTIL"}) {
                const fs::path d = fs::path(dossier) / "v6" / cle;
                fs::create_directories(d);
                environnement += std::string(cle) + " = " + CheminWindows(d.string().c_str()).c_str() + "\n";
            }
            const fs::path data = fs::path(dossier) / "v6" / "data.dat";
            std::ofstream(data) << "donnees\n";
            std::ofstream(fs::path(dossier) / "v6" / "XHMODEL" / "bloc.igs") << "bloc\n";
            std::ofstream(fs::path(dossier) / "v6" / "orvanix.env")
                << environnement << "XHMDATA = " << CheminWindows(data.string().c_str()).c_str() << "\n";
        }
    } installation;
    const std::string texte(reinterpret_cast<const char*>(donnees), taille);
    // With "a\n%%\nb" the cut is at 1: the configuration is "a" and the fixture, from 1 + 4, is
    // "b". Without a separator, substr(0, npos) keeps the whole input as the configuration.
    const size_t coupure = texte.find("\n%%\n");
    const fs::path v6 = fs::path(installation.dossier) / "v6";
    std::ofstream(v6 / "atelier.cnf", std::ios::binary) << texte.substr(0, coupure);
    // Written even when there is no fixture part, since the tree is kept between calls and the
    // previous input's fixture would otherwise remain.
    std::ofstream(v6 / "XHMCLP" / "mors", std::ios::binary)
        << (coupure == std::string::npos ? std::string() : texte.substr(coupure + 4));
    UtilisateurCourant = installation.u;
    ImporteConfigOVN6(*installation.u, CheminWindows((v6 / "atelier.cnf").string().c_str()),
                      CheminWindows((v6 / "orvanix.env").string().c_str()));
    UtilisateurCourant = nullptr;
    return 0;
}
