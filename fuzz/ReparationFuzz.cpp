// The mesh repair after a read, as parts and the simulation run it: an STL file read into a
// collision object (ASCII or binary, as the part's format check says), cleaned as a part is,
// then repaired with hole repair as the simulation's validation does.
#include "fuzz/OutilsFuzz.h"
#include "geometry/mesh/NCMaillageCol.h"
#include "geometry/models/parts/NCModel.h"
#include "geometry/polyhedra/NCPolyedre.h"
#include "geometry/polyhedra/ReparationMaillage.h"
#include "platform/win32/WinFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    // The repair's cost grows with the facets: a fuzzed file stays small.
    if (taille > 4096) return 0;
    const std::string chemin = FichierEntree("reparation", donnees, taille, ".stl");
    if (chemin.empty()) return 0;
    // The polyhedron's own reader and the whole pipeline, step by step.
    {
        NCPolyTool::NCPolyedre polyedre;
        polyedre.LitSTL(chemin.c_str());
        try {
            for (int i = 0; i < 4 * NCPolyTool::NCPolyedre::NombreEtapes; ++i)
                if (!polyedre.EtapeReparation(0.02f, 0.2f, 20.0f, true, 1000)) break;
        } catch (int) {
            // A step that gives up throws its code: the repair is refused, not a fault.
        }
    }
    NCModel modele;
    modele.SetNomFichier(CheminWindows(chemin.c_str()));
    NCMaillageCol piece, simulation;
    if (modele.IsStlBinaire()) {
        modele.LitStlBinaire(piece);
        modele.LitStlBinaire(simulation);
    } else {
        modele.LitStlAscii(piece);
        modele.LitStlAscii(simulation);
    }
    ReparePieceCol(piece, 0.02f, 0.2f, 20.0f, 1000);
    RepareObjetSimulation(simulation, false, 0.02f, 0.2f, 20.0f, 1000);
    return 0;
}
