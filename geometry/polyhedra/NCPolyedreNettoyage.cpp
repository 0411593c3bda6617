#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

#include "geometry/polyhedra/ListesEntites.h"
#include "geometry/polyhedra/NCPolyedre.h"

// The cleaning steps of the repair: vertex welding, degenerate, duplicate and
// dangling facets, physical normals.
namespace NCPolyTool {

namespace {

// Vertices are matched by their largest coordinate difference; the tolerance of the
// step only widens the cells.
constexpr float DistanceSoudure = 1e-5f;

int CellulesParAxe(int nombreFacettes)
{
    const int n = nombreFacettes / 8;
    const int c = int(std::pow(double(n), 0.3333333333333333));
    return 2 * (c / 2) + 2;
}

} // namespace

void NCPolyedre::FactoriseSommets(float tol)
{
    const int a = CellulesParAxe(int(tabFacettes->GetNombre()));
    grille.Construit(a, a, a, boite, tol);

    // Reserved whole: the facets point into the new table while it fills. Room for
    // every corner too, in case facets share corner objects beyond the old table.
    const UINT nf = tabFacettes->GetNombre();
    progression.DebutEtape(int(nf), 5);
    NCTab<NCSommet>* nouveaux = new NCTab<NCSommet>(0, tabSommets->GetPas());
    nouveaux->Dimensionne(std::max({tabSommets->GetNombre(), 3 * nf, 1u}));

    NCFacette* facettes = tabFacettes->GetElements();
    UINT i = 0;
    try {
        for (; i < nf; ++i) {
            progression.Element(int(i));
            SoudeCoins(facettes[i], *nouveaux);
        }
    } catch (...) {
        // A stop request: the facets not reached get copies of their corners in the
        // new table, so that no corner points into the table deleted below.
        std::unordered_map<const NCSommet*, NCSommet*> copies;
        for (; i < nf; ++i)
            for (NCSommet*& v : facettes[i].sommets) {
                if (!v) continue;
                NCSommet*& copie = copies[v];
                if (!copie) {
                    copie = nouveaux->AjouteElement();
                    *copie = *v;
                    copie->OublieBoites();
                    copie->numero = int(nouveaux->GetNombre()) - 1;
                    copie->actif = 1;
                }
                v = copie;
            }
        delete tabSommets;
        tabSommets = nouveaux;
        throw;
    }
    delete tabSommets;
    tabSommets = nouveaux;
}

// Welds each corner of the facet onto the vertex of the new table within the weld
// distance (the lowest numbered), or onto a copy made there.
void NCPolyedre::SoudeCoins(NCFacette& facette, NCTab<NCSommet>& nouveaux)
{
    for (int j = 0; j < 3; ++j) {
        NCSommet* v = facette.sommets[j];
        if (!v) continue;
        NCBox* cellules[8];
        const int nc = grille.BoitesDuPoint(*v, cellules);
        NCSommet* trouve = nullptr;
        for (int c = 0; c < nc; ++c) {
            NCSommet* w = cellules[c]->TrouveSommet(*v, DistanceSoudure);
            if (w && (!trouve || w->numero <= trouve->numero)) trouve = w;
        }
        if (trouve) {
            facette.sommets[j] = trouve;
            continue;
        }
        NCSommet* s = nouveaux.AjouteElement();
        *s = *v;
        s->OublieBoites();
        s->numero = int(nouveaux.GetNombre()) - 1;
        s->actif = 1;
        for (int c = 0; c < nc; ++c) cellules[c]->AjouteSommet(s);
        facette.sommets[j] = s;
    }
}

int NCPolyedre::SupprimeFacettesNulles(float)
{
    NCTab<NCFacette> travail(tabFacettes->GetTaillePreset(), tabFacettes->GetPas() ? tabFacettes->GetPas() : 100);
    travail = *tabFacettes;
    tabFacettes->RAZ();
    const UINT n = travail.GetNombre();
    progression.DebutEtape(int(n), 50);
    int nulles = 0;
    for (UINT i = 0; i < n; ++i) {
        progression.Element(int(i));
        const NCFacette& f = travail.GetElements()[i];
        if (!f.actif) continue;
        if (f.IsDegeneree()) {
            ++nulles;
            continue;
        }
        if (NCFacette* copie = tabFacettes->AjouteElement()) *copie = f;
    }
    return nulles;
}

int NCPolyedre::CalculeNormales()
{
    NCFacette* facettes = tabFacettes->GetElements();
    const UINT n = tabFacettes->GetNombre();
    progression.DebutEtape(int(n), 50);
    int nulles = 0;
    for (UINT i = 0; i < n; ++i)
        if (facettes[i].actif && !facettes[i].CalculeNormale()) ++nulles;
    return nulles;
}

// A facet can have a duplicate only when another active facet has the same three
// corners. With distinct corners everywhere, the facets are counted by corner set
// first and only those whose set is shared walk their cells; a facet with a missing
// or repeated corner (whose corners may be a subset of another's) makes every facet
// walk its cells. The deletions are those of the walk of every facet.
int NCPolyedre::SupprimeFacettesDoublons(float)
{
    progression.DebutEtape(int(tabFacettes->GetNombre()), 50);
    using Coins = std::array<const NCSommet*, 3>;
    struct HacheCoins {
        size_t operator()(const Coins& c) const
        {
            size_t h = 0;
            for (const NCSommet* s : c) h = h * 1000003u ^ std::hash<const void*>()(s);
            return h;
        }
    };
    auto coins = [](const NCFacette& f) {
        Coins c = {f.sommets[0], f.sommets[1], f.sommets[2]};
        std::sort(c.begin(), c.end());
        return c;
    };
    std::unordered_map<Coins, int, HacheCoins> partages;
    bool tous = false;
    const NCFacette* table = tabFacettes->GetElements();
    for (UINT i = 0; i < tabFacettes->GetNombre() && !tous; ++i) {
        const NCFacette& f = table[i];
        if (!f.actif) continue;
        const Coins c = coins(f);
        tous = !c[0] || c[0] == c[1] || c[1] == c[2];
        ++partages[c];
    }
    int supprimees = 0;
    // Every pass deletes a facet or moves on by one: the scan ends within the table.
    for (int i = 0; i < int(tabFacettes->GetNombre()); ++i) {
        NCFacette* f = &tabFacettes->GetElements()[i];
        if (!f->actif) continue;
        int* nombre = nullptr;
        if (!tous) {
            nombre = &partages[coins(*f)];
            if (*nombre < 2) continue;
        }
        int reprise = i;
        const int n = f->SupprimeDoublons(*this, reprise);
        supprimees += n;
        if (nombre) *nombre -= n;
        if (n > 0 && reprise < i) i = reprise < -1 ? -1 : reprise;
    }
    return supprimees;
}

int NCPolyedre::SupprimeFacettesDoublonsListe(NCListeS<NCFacette*>& liste, float)
{
    int supprimees = 0;
    for (NCNoeudListeS<NCFacette*>* n = liste.GetPremier(); n; n = n->Suivant()) {
        if (!n->valeur || !n->valeur->actif) continue;
        int reprise = n->valeur->numero;
        supprimees += n->valeur->SupprimeDoublons(*this, reprise);
    }
    return supprimees;
}

int NCPolyedre::SupprimeFacettesPendantes(float)
{
    int supprimees = 0;
    for (int i = 0; i < int(tabFacettes->GetNombre()); ++i) {
        NCFacette* f = &tabFacettes->GetElements()[i];
        if (!f->actif) continue;
        int reprise = i;
        if (!f->SupprimeSiPendante(*this, reprise)) continue;
        ++supprimees;
        i = reprise < -1 ? -1 : reprise;
    }
    return supprimees;
}

int NCPolyedre::SupprimeFacettesPendantesListe(NCListeS<NCFacette*>& liste, float)
{
    int supprimees = 0;
    for (NCNoeudListeS<NCFacette*>* n = liste.GetPremier(); n; n = n->Suivant()) {
        if (!n->valeur || !n->valeur->actif) continue;
        int reprise = n->valeur->numero;
        if (n->valeur->SupprimeSiPendante(*this, reprise)) ++supprimees;
    }
    return supprimees;
}

} // namespace NCPolyTool
