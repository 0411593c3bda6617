// Message catalogues: 8-bit and UTF-16 message files, their keys and lookups.
#include "fuzz/OutilsFuzz.h"
#include "services/messages/CMessage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string chemin = FichierEntree("catalogue", donnees, taille, ".txt");
    if (chemin.empty()) return 0;
    CMessage catalogue;
    catalogue.InitFichierUnique(chemin.c_str());
    for (int a = 0; a < 4; ++a) catalogue.GetTexte(a, 1, 0, 0);
    catalogue.GetMessageTexte("[ 1 2 3 4 ]");
    // The language list too: the same bytes read as one.
    CMessage langues;
    if (langues.InitLangues(chemin.c_str()))
        for (int i = 0; i < langues.GetNombreLangues() && i < 4; ++i) langues.GetNomLangue(i);
    return 0;
}
