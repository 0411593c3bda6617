/*
 * Chooses the corner at which the conflict between one facet and the facets listed against it is
 * to be cut. SommetDeCoupe picks a strategy by the number of listed facets and falls back on
 * SommetLePlusCoupe, which ranks corners by the conflicts CompteCoupes finds around them.
 * CompteCoupes reads facette without a test, so both callers rule out a null one first. A null
 * result means that no corner qualified.
 */
#include "geometry/polyhedra/NCListeInterFacette.h"

#include <algorithm>
#include <vector>

#include "geometry/polyhedra/NCArete.h"
#include "geometry/polyhedra/NCFacette.h"
#include "geometry/polyhedra/NCSommet.h"

namespace NCPolyTool {

void NCListeInterFacette::Vide()
{
    facette = nullptr;
    sommetConnu = nullptr;
    areteConnue = nullptr;
    facettes.Vide();
}

int NCListeInterFacette::CompteCoupes(const NCSommet& s, float tol) const
{
    NCListeS<NCFacette*> autour;
    s.FacettesIncidentes(autour);
    int compte = 0;
    for (NCNoeudListeS<NCFacette*>* n = autour.GetPremier(); n; n = n->Suivant()) {
        int k1 = 0;
        int k2 = 0;
        if (NCFacette::Intersection(*facette, *n->valeur, tol, k1, k2)) ++compte;
    }
    return compte;
}

NCSommet* NCListeInterFacette::SommetLePlusCoupe(float tol) const
{
    if (sommetConnu) return sommetConnu;
    if (!facette || facettes.GetNombre() == 0) return nullptr;

    if (facettes.GetNombre() == 1) {
        NCFacette* g = facettes.GetPremier()->valeur;
        int k1 = 0;
        int k2 = 0;
        NCEntiteTopologique* x = NCFacette::Intersection(*facette, *g, tol, k1, k2);
        if (x && k2 == 1) return SommetRencontre(x, k2);
        // The edge met belongs to one facet of the pair and r is the other one. An end of that
        // edge is taken only if it lies in r within tol.
        if (x && k2 == 2) {
            const NCArete* arete = AreteRencontree(x, k2);
            const NCFacette* r = facette->APourArete(arete) ? g : facette;
            if (arete && arete->sommets[0] && r->ContientPoint(*arete->sommets[0], tol)) return arete->sommets[0];
            if (arete && arete->sommets[1] && r->ContientPoint(*arete->sommets[1], tol)) return arete->sommets[1];
        }
    }

    // Only the first three distinct corners met take part in the choice.
    std::vector<NCSommet*> coins;
    // A first facet with three distinct corners fills the choice alone; later ones count only when
    // it has null or repeated corners.
    for (NCNoeudListeS<NCFacette*>* n = facettes.GetPremier(); n && coins.size() < 3; n = n->Suivant())
        for (NCSommet* s : n->valeur->sommets)
            if (s && coins.size() < 3 && std::find(coins.begin(), coins.end(), s) == coins.end()) coins.push_back(s);
    NCSommet* meilleur = nullptr;
    int maxi = -1;
    for (NCSommet* s : coins) {
        const int compte = CompteCoupes(*s, tol);
        if (compte > maxi) {
            maxi = compte;
            meilleur = s;
        }
    }
    // One conflict is not enough: counts 1, 1, 0 give null, while 1, 2, 2 give the second corner,
    // since a tie keeps the earlier one.
    return maxi > 1 ? meilleur : nullptr;
}

NCSommet* NCListeInterFacette::SommetDeCoupe(float tol) const
{
    const UINT n = facettes.GetNombre();
    if (n == 0 || !facette) return nullptr;
    if (n == 1) {
        if (sommetConnu) return sommetConnu;
        if (NCSommet* s = SommetLePlusCoupe(tol)) return s;
        // The pair is tried again with its roles swapped, so that the candidates become the
        // corners of facette.
        NCListeInterFacette inverse;
        inverse.facette = facettes.GetPremier()->valeur;
        *inverse.facettes.AjouteElement() = facette;
        return inverse.SommetLePlusCoupe(tol);
    }
    if (n == 2) {
        const NCArete* c = areteConnue;
        if (!c) c = NCFacette::AreteCommune(*facettes.GetPremier()->valeur, *facettes.GetPremier()->Suivant()->valeur);
        if (!c || !c->sommets[0] || !c->sommets[1]) return SommetLePlusCoupe(tol);
        const int premier = CompteCoupes(*c->sommets[0], tol);
        const int second = CompteCoupes(*c->sommets[1], tol);
        // No minimum applies here and a tie goes to the second end, even at 0 and 0.
        return second < premier ? c->sommets[0] : c->sommets[1];
    }
    return SommetLePlusCoupe(tol);
}

} // namespace NCPolyTool
