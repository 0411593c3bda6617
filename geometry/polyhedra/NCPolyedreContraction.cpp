#include "geometry/polyhedra/NCContour.h"
#include "geometry/polyhedra/NCPolyedre.h"

// Edge contraction: short edges go by removing their flatter end.
namespace NCPolyTool {

int NCPolyedre::ContracteAretes(float t)
{
    NCContour contour;
    progression.DebutEtape(int(tabAretes->GetNombre()), 10);
    for (UINT i = 0; i < tabAretes->GetNombre(); ++i) tabAretes->GetElements()[i].marque = 0;
    int retires = 0;
    // Every restart follows a removal or a marked edge: the scan ends.
    for (int d = 0; d < int(tabAretes->GetNombre()); ++d) {
        progression.Element(d);
        NCArete* e = &tabAretes->GetElements()[d];
        e->MetAJourType();
        if (!e->actif || e->marque == 1 || e->Longueur() > t) continue;
        e->marque = 1;
        float meilleur = e->Longueur();
        NCArete* proche = nullptr;
        for (NCFacette* f : e->facettes) {
            if (!f || !f->actif) continue;
            for (NCArete* a : f->aretes) {
                if (!a || a == e || !(a->Longueur() < meilleur)) continue;
                meilleur = a->Longueur();
                proche = a;
            }
        }
        if (proche) {
            e = proche;
            if (e->numero < d) d = e->numero;
        }
        if (!e->sommets[0] || !e->sommets[1]) continue;
        NCSommet* q = e->sommets[0]->CourbureMoyenne() < e->sommets[1]->CourbureMoyenne() ? e->sommets[0] : e->sommets[1];
        // A vertex whose star cannot be built is skipped.
        if (!contour.ConstruitEtoile(q)) continue;
        contour.NormaleDesFacettes();
        if (!contour.SupprimeCentre(*this, 1e-5f, true, false)) continue;
        ++retires;
        const int reprise = contour.NumeroMinAretes() - 1;
        if (d >= reprise) d = reprise;
    }
    return retires;
}

} // namespace NCPolyTool
