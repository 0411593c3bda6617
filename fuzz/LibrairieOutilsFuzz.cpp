// Tool libraries (".lib"): assemblies and parts created by their type codes, each reading its
// keys, then the profile every tool builds from its dimensions and its display object (the
// turned solid of a cutter, the extruded body of an insert).
#include "fuzz/OutilsFuzz.h"
#include "tools/kinds/NCOutilAccessoire.h"
#include "tools/kinds/NCOutilCAO2D.h"
#include "tools/kinds/NCOutilCAO3D.h"
#include "tools/kinds/NCOutilFraisageFichier.h"
#include "tools/kinds/NCOutilTourCAO2D.h"
#include "tools/library/NCOutilLib.h"
#include "tools/library/NCOutilLibElement.h"
#include "tools/model/NCOutil.h"

namespace {

// Tools whose shape comes from a file they name (a CAD model through a decoder, a profile
// file): their files are other targets' inputs.
bool FormeDeFichier(NCOutil* o)
{
    return dynamic_cast<NCOutilCAO2D*>(o) || dynamic_cast<NCOutilTourCAO2D*>(o) || dynamic_cast<NCOutilCAO3D*>(o) ||
           dynamic_cast<NCOutilFraisageFichier*>(o) || dynamic_cast<NCOutilAccessoire*>(o);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string chemin = FichierEntree("outils", donnees, taille, ".lib");
    if (chemin.empty()) return 0;
    NCOutilLib lib;
    lib.Charge(chemin.c_str());
    for (int i = 0; i < lib.GetNombre(); ++i) {
        NCOutil* outil = lib.GetOutil(i);
        if (!outil || FormeDeFichier(outil)) continue;
        outil->GetProfilOutil();
        if (NCOutilLibElement* element = lib.GetElement(i)) element->GetObjetGraphiqueOutil(true);
    }
    return 0;
}
