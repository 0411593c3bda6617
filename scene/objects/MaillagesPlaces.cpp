// The exports of lists of scene objects: the objects become placed meshes here, and the
// writers below the scene write those.
#include "scene/objects/MaillagesPlaces.h"

#include "core/containers/NCListe.h"
#include "geometry/models/exchange/VrmlFile.h"
#include "geometry/models/parts/NCModel.h"
#include "scene/objects/NCObjetCol.h"

NCMaillagesPlaces MaillagesPlaces(NCListe<NCObjetGraphique*>& objets)
{
    NCMaillagesPlaces maillages;
    const UINT n = objets.GetNombre();
    for (UINT i = 0; i < n; ++i) {
        NCObjetGraphique** element = objets.Element(i);
        NCObjetCol* objet = element ? dynamic_cast<NCObjetCol*>(*element) : nullptr;
        if (objet) maillages.push_back({objet, objet->GetPosition()});
    }
    return maillages;
}

bool NCModel::ExporteStl(NCListe<NCObjetGraphique*>& objets, bool ascii)
{
    return ExporteStlMaillages(MaillagesPlaces(objets), ascii);
}

bool NCModel::ExporteVrml(NCListe<NCObjetGraphique*>& objets) { return ExporteVrmlMaillages(MaillagesPlaces(objets)); }

int VrmlFile::WriteScene(FILE* fichier, NCListe<NCObjetGraphique*>& objets)
{
    return WriteMaillages(fichier, MaillagesPlaces(objets));
}
