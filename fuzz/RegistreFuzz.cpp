// Registry stores in the export format: keys, values and their paths.
#include "fuzz/OutilsFuzz.h"
#include "platform/registry/RegistreFichier.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string chemin = FichierEntree("registre", donnees, taille, ".reg");
    if (chemin.empty()) return 0;
    RegistreFichier registre;
    registre.Charge(chemin);
    // The walk runs whatever Charge made of the input: with no keys the loop is skipped and only
    // Texte runs. Each path and name searched for comes from the store itself.
    for (const RegistreFichier::Cle& cle : registre.GetCles()) {
        registre.ChercheCle(cle.chemin);
        for (const RegistreFichier::Valeur& v : cle.valeurs) RegistreFichier::ChercheValeur(cle, v.nom);
    }
    registre.Texte("HKEY_LOCAL_MACHINE");
    return 0;
}
