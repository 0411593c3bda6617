// Point files (".pnt"): the lines read, each point measured against a stock block and a
// fixture block, and the file rewritten.
#include "engines/simulation/NCFichierPoints.h"
#include "fuzz/OutilsFuzz.h"
#include "machine/state/NCAttributMep.h"
#include "machine/state/NCEtat.h"
#include "platform/win32/WinFile.h"
#include "scene/sets/NCBride.h"
#include "scene/sets/NCBrut.h"

// Each input is measured against the same scene, a stock block and a fixture block built on the
// first call. The scene objects are static because the state refers to them by address, so they
// must last as long as it does.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    static NCBrut brut;
    static NCBride bride;
    static NCAttributBrut attributBrut;
    static NCAttributBride attributBride;
    static NCEtat etat;
    static const bool pret = [] {
        brut.AjouteBoite({0, 0, 0}, {10, 10, 10});
        attributBrut.SetObjet(&brut);
        bride.AjouteBoite({0, 0, 0}, {40, 40, 5});
        attributBride.SetObjet(&bride);
        // The shift puts the 40 x 40 x 5 fixture at x 9 to 49 and y -15 to 25, so it overlaps the
        // stock between x 9 and 10.
        attributBride.SetRepereGlobal(NCRepere3D(NCVecteur3D(9, -15, 0)));
        etat.GetAttributs().Dimensionne(2);
        *etat.GetAttributs().AjouteElement() = &attributBrut;
        *etat.GetAttributs().AjouteElement() = &attributBride;
        return true;
    }();
    (void)pret;
    const std::string chemin = FichierEntree("points", donnees, taille, ".pnt");
    if (chemin.empty()) return 0;
    std::string texte;
    MesureFichierPoints(&etat, CheminWindows(chemin.c_str()), &texte);
    return 0;
}
