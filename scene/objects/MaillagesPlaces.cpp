// The exports of lists of scene objects: the objects (collision objects, elements of object
// sets and whole sets) become placed meshes here, and the writers below the scene write those.
#include "scene/objects/MaillagesPlaces.h"

#include "core/containers/NCListe.h"
#include "geometry/models/exchange/VrmlFile.h"
#include "geometry/models/parts/NCModel.h"
#include "scene/objects/NCObjetCol.h"
#include "scene/sets/NCObjetSet.h"

namespace {

// An element through its collision object: the element's frame, then the object's.
void AjouteElement(NCMaillagesPlaces& maillages, NCObjetElement& element, const NCRepere3D& porteur)
{
    NCObjetCol* objet = element.GetObjetCollision();
    if (objet) maillages.push_back({objet, porteur * element.GetPosition() * objet->GetPosition()});
}

} // namespace

NCMaillagesPlaces MaillagesPlaces(NCListe<NCObjetGraphique*>& objets)
{
    NCMaillagesPlaces maillages;
    const UINT n = objets.GetNombre();
    for (UINT i = 0; i < n; ++i) {
        NCObjetGraphique** element = objets.Element(i);
        NCObjetGraphique* o = element ? *element : nullptr;
        if (auto* objet = dynamic_cast<NCObjetCol*>(o)) {
            maillages.push_back({objet, objet->GetPosition()});
        } else if (auto* e = dynamic_cast<NCObjetElement*>(o)) {
            AjouteElement(maillages, *e, NCRepere3D());
        } else if (auto* set = dynamic_cast<NCObjetSet*>(o)) {
            for (UINT k = 0; k < set->GetNbElements(); ++k)
                AjouteElement(maillages, *set->GetElement(k), set->GetPosition());
        }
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
