#include "tools/library/OutilsEtats.h"

#include "machine/state/NCAttributHead.h"
#include "scene/objects/NCObjetCol.h"
#include "tools/library/NCOutilLibElement.h"

namespace {

NCObjetGraphique* Graphique(NCOutilLibElement* outil) { return outil; }

void Objets(NCOutilLibElement* outil, NCObjetGraphique* objets[4])
{
    objets[0] = outil->GetObjetGraphiqueOutil(true);
    objets[1] = outil->GetObjetGraphiqueRallonge(true);
    objets[2] = outil->GetObjetGraphiqueAttachement(true);
    objets[3] = outil->GetObjetGraphiqueAccessoire(true);
}

bool Boite(NCOutilLibElement* outil, NCVecteur3D& min, NCVecteur3D& max) { return outil->GetBoite(min, max); }

} // namespace

void InstalleOutilsEtats()
{
    NCFonctionsOutilEtat f;
    f.graphique = Graphique;
    f.objets = Objets;
    f.boite = Boite;
    NCAttributHead::SetFonctionsOutil(f);
}
