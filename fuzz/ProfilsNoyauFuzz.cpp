// The older kernel's profile files (".rev", ".rgh"): read into an object, its solid of
// revolution built, written back and read again; its profile of revolution traced.
#include "fuzz/NoyauAncienFuzz.h"
#include "legacy/kernel/ObjetsNoyau.h"
#include "legacy/kernel/ProfilRevolution.h"
#include "legacy/kernel/ProfilsObjets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string chemin = FichierEntree("profil", donnees, taille, ".rev");
    if (chemin.empty()) return 0;
    NoyauAncien& k = NoyauFuzz();
    ObjetNoyau o;
    ObjetInit(k, &o);
    if (LitProfil(k, &o, 3, chemin.c_str()) != 0) return 0;
    const std::string copie = chemin + ".copie.rev";
    RetireALaFin(copie);
    SauveProfilRevolution(k, &o, copie.c_str(), 1);
    ObjetNoyau relu;
    ObjetInit(k, &relu);
    LitProfil(k, &relu, -2, copie.c_str());
    ObjetNoyau trace;
    ObjetInit(k, &trace);
    if (o.maillage.patches.size() < 50) ProfilRevolutionMaillage(k, &o.maillage, 2, &trace);
    return 0;
}
