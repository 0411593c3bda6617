// STL files: the polyhedron's ASCII and binary readers, and the part model's ASCII and binary readers
// into a collision object.
#include "fuzz/OutilsFuzz.h"
#include "geometry/models/parts/NCModel.h"
#include "geometry/polyhedra/NCPolyedre.h"
#include "geometry/mesh/NCMaillageCol.h"
#include "platform/win32/WinFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string chemin = FichierEntree("stl", donnees, taille, ".stl");
    if (chemin.empty()) return 0;
    {
        NCPolyTool::NCPolyedre polyedre;
        polyedre.LitSTL(chemin.c_str());
        NCPolyTool::NCPolyedre binaire;
        binaire.LitSTLBinaire(chemin.c_str());
    }
    NCModel modele;
    // The model names its file in the stored form, as a plan gives it.
    modele.SetNomFichier(CheminWindows(chemin.c_str()));
    NCMaillageCol ascii, binaire;
    modele.LitStlAscii(ascii);
    modele.LitStlBinaire(binaire);
    return 0;
}
