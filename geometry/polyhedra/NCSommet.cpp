#include "geometry/polyhedra/NCSommet.h"

#include "core/geometry/TestsGeometriques.h"
#include "geometry/polyhedra/ListesEntites.h"
#include "geometry/polyhedra/NCArete.h"
#include "geometry/polyhedra/NCBox.h"
#include "geometry/polyhedra/NCFacette.h"
#include "geometry/polyhedra/NCProjectionSommet.h"

namespace NCPolyTool {

NCSommet::NCSommet(const NCSommet& autre)
    : NCVecteur3D(autre), NCEntiteTopologique(autre), projection(nullptr), indice(autre.indice)
{
    CopieProjection(autre);
}

NCSommet& NCSommet::operator=(const NCSommet& autre)
{
    if (this == &autre) return *this;
    x = autre.x;
    y = autre.y;
    z = autre.z;
    NCEntiteTopologique::operator=(autre);
    indice = autre.indice;
    CopieProjection(autre);
    return *this;
}

NCSommet::~NCSommet() { delete projection; }

void NCSommet::CopieProjection(const NCSommet& source)
{
    if (!source.projection) {
        delete projection;
        projection = nullptr;
        return;
    }
    if (!projection) projection = new NCProjectionSommet(this);
    projection->Copie(*source.projection);
}

void NCSommet::Supprime()
{
    NCEntiteTopologique::Supprime();
    delete projection;
    projection = nullptr;
}

void NCSommet::RetireDesBoites()
{
    for (NCNoeudListeS<NCBox*>* n = boites.GetPremier(); n; n = n->Suivant()) n->valeur->RetireSommet(this);
    boites.Vide();
}

void NCSommet::Reinitialise()
{
    x = y = z = 0.0f;
    numero = 0;
    actif = 1;
    marque = 0;
    boites.Vide();
    delete projection;
    projection = nullptr;
    indice = -1;
}

int NCSommet::AretesIncidentes(NCListeS<NCArete*>& liste) const
{
    liste.Vide();
    for (NCNoeudListeS<NCBox*>* n = boites.GetPremier(); n; n = n->Suivant()) {
        NCBox* boite = n->valeur;
        const UINT nombre = boite->aretes.GetNombre();
        for (UINT i = 0; i < nombre; ++i) {
            NCArete* a = *boite->aretes.Element(i);
            if (a->actif && a->APourSommet(this)) AjouteUnique(liste, a);
        }
    }
    return int(liste.GetNombre());
}

int NCSommet::AretesFrontiereIncidentes(NCListeS<NCArete*>& liste) const
{
    liste.Vide();
    for (NCNoeudListeS<NCBox*>* n = boites.GetPremier(); n; n = n->Suivant()) {
        NCBox* boite = n->valeur;
        const UINT nombre = boite->aretes.GetNombre();
        for (UINT i = 0; i < nombre; ++i) {
            NCArete* a = *boite->aretes.Element(i);
            if (a->actif && a->type == 2 && a->APourSommet(this)) AjouteUnique(liste, a);
        }
    }
    return int(liste.GetNombre());
}

int NCSommet::FacettesIncidentes(NCListeS<NCFacette*>& liste) const
{
    liste.Vide();
    for (NCNoeudListeS<NCBox*>* n = boites.GetPremier(); n; n = n->Suivant()) {
        NCBox* boite = n->valeur;
        const UINT nombre = boite->facettes.GetNombre();
        for (UINT i = 0; i < nombre; ++i) {
            NCFacette* f = *boite->facettes.Element(i);
            if (f->actif && f->APourSommet(this)) AjouteUnique(liste, f);
        }
    }
    return int(liste.GetNombre());
}

bool NCSommet::IsSurFrontiere() const
{
    NCListeS<NCArete*> liste;
    return AretesFrontiereIncidentes(liste) > 0;
}

float NCSommet::DistanceArete(const NCArete& arete) const { return DistancePointArete(*this, arete); }

void NCSommet::ProjetteSurSommets(float tolerance)
{
    delete projection;
    projection = new NCProjectionSommet(this);
    projection->CalculeSommetsVoisins(tolerance);
}

void NCSommet::ProjetteSurAretes(float tolerance)
{
    delete projection;
    projection = new NCProjectionSommet(this);
    projection->CalculeAretesVoisines(tolerance);
}

void NCSommet::SupprimeProjection()
{
    if (!projection) return;
    for (NCNoeudListeS<NCArete*>* n = projection->aretesVoisines.GetPremier(); n; n = n->Suivant()) {
        NCArete* a = n->valeur;
        if (a && a->actif && a->sommetsProches) RetireOccurrences(*a->sommetsProches, this);
    }
    delete projection;
    projection = nullptr;
}

float DistancePointArete(const NCVecteur3D& p, const NCArete& arete)
{
    if (!arete.sommets[0] || !arete.sommets[1]) return 1e8f;
    return DistancePointSegment(p, *arete.sommets[0], *arete.sommets[1], 1);
}

bool IsPresDeDroite(const NCVecteur3D& a, const NCVecteur3D& b, const NCVecteur3D& p, float tol)
{
    return DistancePointSegment(p, a, b, 0) < tol;
}

} // namespace NCPolyTool
