// The CATIA V4 decoder's context files: the user function's context and the window's saved
// contexts, from the lines of the input.
#include "apps/CATIAOVN/ContexteFonction.h"
#include "apps/CATIAOVN/FenetreCatiaovn.h"
#include "fuzz/OutilsFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string texte(reinterpret_cast<const char*>(donnees), taille);
    std::vector<std::string> lignes;
    std::string raison;
    if (DecoupeLignes(texte, kLargeurNom, 5 + kFiltresContexteMax, lignes, raison)) {
        ContexteFonction c;
        if (AnalyseContexteFonction(lignes, c, raison)) TexteContexteFonction(c);
    }
    if (DecoupeLignes(texte, 255, 5 + 999, lignes, raison)) TexteContexteSauve(LitContexteSauve(lignes));
    return 0;
}
