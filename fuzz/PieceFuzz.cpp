// Part files (".prt", chapter "piece"): the part's choices and its model's name.
#include "fuzz/OutilsFuzz.h"
#include "geometry/models/parts/NCPiece.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string chemin = FichierEntree("piece", donnees, taille, ".prt");
    if (chemin.empty()) return 0;
    NCPiece piece;
    if (piece.Charge(chemin.c_str()) == 0) {
        piece.GetReperePlacement();
        delete piece.GetCouchesSelectionnees();
    }
    return 0;
}
