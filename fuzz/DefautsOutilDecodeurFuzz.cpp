// The older decoder's tool-default files: the input read as a file of the grammar folder,
// then comments matched against its patterns and the recognised tool completed and defined.
#include "fuzz/DecodeurAncien.h"
#include "legacy/decoder/DefautsOutil.h"
#include "legacy/kernel/OutilsNoyau.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    NoyauAncien& k = DecodeurFuzz();
    const std::string chemin = FichierEntree("defauts", donnees, taille, ".def");
    if (chemin.empty()) return 0;
    if (LitDefautsOutil(k, chemin.c_str()) == 0) {
        for (const char* commentaire : {"(TOOL 5 D=12.5 FLAT)", "(BALL D10 R5 L=30)", "(DRILL D=8.5 A=118)", ""}) {
            ReconnaitOutil(k, commentaire);
            ResoutParametresOutil(k);
        }
    }
    RazDefautsOutil(k);
    k.outils.nombre = 0;
    return 0;
}
