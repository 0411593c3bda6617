/*
 * Implements a mesh vertex: its proximity record, the search for the edges and facets around it,
 * and curvature and normal measures over its star. Neighbours are not stored in the vertex; they
 * are found by asking the grid cells it is binned in, so the results depend on those cells being
 * up to date. An edge or facet may be listed by several cells, and the gathering code drops the
 * repeats. The record sits in a side store under a number held by the vertex, and SetProjection is
 * where it is attached, replaced and deleted. The measures first build a star, an ordered run of
 * facets, and then work on neighbouring pairs or on the corners.
 */
#include "geometry/polyhedra/NCSommet.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "core/geometry/NCAngle.h"
#include "core/geometry/TestsGeometriques.h"
#include "geometry/polyhedra/ListesEntites.h"
#include "geometry/polyhedra/NCArete.h"
#include "geometry/polyhedra/NCBox.h"
#include "geometry/polyhedra/NCContour.h"
#include "geometry/polyhedra/NCFacette.h"
#include "geometry/polyhedra/NCProjectionSommet.h"

namespace NCPolyTool {

// m_annexe is not copied: it starts at 0, and CopieProjection makes a separate record if the
// source has one. Sharing the number would give one record two owners.
NCSommet::NCSommet(const NCSommet& autre) : NCVecteur3D(autre), NCEntiteTopologique(autre), indice(autre.indice)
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

NCSommet::~NCSommet() { SetProjection(nullptr); }

void NCSommet::SetProjection(NCProjectionSommet* p)
{
    // A slot in the side store is taken only for a first real record, so a vertex without one
    // costs just the number 0.
    if (!m_annexe) {
        if (!p) return;
        m_annexe = AnnexesSommets().Ajoute();
    }
    NCProjectionSommet*& r = AnnexesSommets()[m_annexe];
    // Handing back the record already held must not delete it.
    if (r != p) delete r;
    r = p;
    if (!p) {
        // The old record is deleted and the slot set to null before the slot is given back; the
        // number then returns to 0.
        AnnexesSommets().Retire(m_annexe);
        m_annexe = 0;
    }
}

void NCSommet::CopieProjection(const NCSommet& source)
{
    const NCProjectionSommet* q = source.Projection();
    if (!q) {
        SetProjection(nullptr);
        return;
    }
    NCProjectionSommet* p = Projection();
    if (!p) {
        // The new record names this vertex, not the source's; Copie then fills in the lists alone.
        p = new NCProjectionSommet(this);
        SetProjection(p);
    }
    p->Copie(*q);
}

void NCSommet::Supprime()
{
    SupprimeEntite(*this);
    SetProjection(nullptr);
}

void NCSommet::RetireDesBoites()
{
    // The cells are told while the list still names them; emptying it first would leave the vertex
    // listed in them.
    for (CelluleEntite n = boites.GetPremier(); n; n = n->Suivant()) n->valeur->RetireSommet(this);
    boites.Vide();
}

void NCSommet::Reinitialise()
{
    x = y = z = 0.0f;
    numero = 0;
    actif = 1;
    marque = 0;
    boites.Vide();
    SetProjection(nullptr);
    indice = -1;
}

namespace {

// The entities the cells hand over that are active and that the test accepts, into the list
// each once, in the order first met: those met are told apart in place, in a set past a few
// tens (a vertex of high valence).
template <class T, class Test>
class Recueil {
public:
    Recueil(NCListeS<T*>& liste, Test test) : m_liste(liste), m_test(test) {}
    // Plain function with the shape the cells call back; the context pointer must be a Recueil of
    // exactly this type.
    static void Recoit(void* recueil, T* e) { static_cast<Recueil*>(recueil)->Ajoute(e); }

private:
    void Ajoute(T* e)
    {
        // Nouveau comes last because it remembers what it is given: an entity refused by the other
        // tests takes no place.
        if (e->actif && m_test(*e) && Nouveau(e)) *m_liste.AjouteElement() = e;
    }
    bool Nouveau(T* e)
    {
        if (m_ensemble) return m_ensemble->Insere(e);
        for (int i = 0; i < m_nombre; ++i)
            if (m_vus[i] == e) return false;
        if (m_nombre < EnPlace) {
            m_vus[m_nombre++] = e;
            return true;
        }
        // Reached at the 33rd distinct entity: the 32 held in place move into the set, which
        // answers from then on. The array is full at this point, so the loop reads no unset slot.
        m_ensemble.emplace();
        m_ensemble->Vide(2 * EnPlace);
        for (T* vu : m_vus) m_ensemble->Insere(vu);
        return m_ensemble->Insere(e);
    }
    static constexpr int EnPlace = 32;
    NCListeS<T*>& m_liste;
    Test m_test;
    // Left unset on purpose of speed or not, only the first m_nombre entries hold values.
    T* m_vus[EnPlace];
    int m_nombre = 0;
    std::optional<EnsemblePointeurs> m_ensemble;
};

// The active entities of the vertex's cells that have the vertex and that the test accepts,
// in the order of the cells and of their lists, each once.
template <class T, class Test>
int Incidents(const NCSommet& v, void (NCBox::*de)(const NCSommet*, NCBox::Visiteur<T>, void*), NCListeS<T*>& liste,
              Test test)
{
    liste.Vide();
    Recueil<T, Test> recueil(liste, test);
    // The pointer to member chooses whether the cells hand over edges or facets; the rest of the
    // walk is the same.
    for (CelluleEntite n = v.boites.GetPremier(); n; n = n->Suivant())
        (n->valeur->*de)(&v, &Recueil<T, Test>::Recoit, &recueil);
    return int(liste.GetNombre());
}

} // namespace

int NCSommet::AretesIncidentes(NCListeS<NCArete*>& liste) const
{
    return Incidents(*this, &NCBox::AretesDe, liste, [](const NCArete&) { return true; });
}

int NCSommet::AretesFrontiereIncidentes(NCListeS<NCArete*>& liste) const
{
    return Incidents(*this, &NCBox::AretesDe, liste, [](const NCArete& a) { return a.type == 2; });
}

int NCSommet::FacettesIncidentes(NCListeS<NCFacette*>& liste) const
{
    return Incidents(*this, &NCBox::FacettesDe, liste, [](const NCFacette&) { return true; });
}

void NCSommet::VisiteAretes(Visiteur<NCArete> visite, void* contexte) const
{
    // The walk goes on from n after each call, so the visitor must not change this vertex's list
    // of cells.
    for (CelluleEntite n = boites.GetPremier(); n; n = n->Suivant()) n->valeur->AretesDe(this, visite, contexte);
}

void NCSommet::VisiteFacettes(Visiteur<NCFacette> visite, void* contexte) const
{
    for (CelluleEntite n = boites.GetPremier(); n; n = n->Suivant()) n->valeur->FacettesDe(this, visite, contexte);
}

bool NCSommet::IsSurFrontiere() const
{
    NCListeS<NCArete*> liste;
    return AretesFrontiereIncidentes(liste) > 0;
}

float NCSommet::DistanceArete(const NCArete& arete) const { return DistancePointArete(*this, arete); }

void NCSommet::ProjetteSurSommets(float tolerance)
{
    // The old record goes first, so results of an earlier vertex or edge search never mix with the
    // new ones.
    SetProjection(nullptr);
    NCProjectionSommet* p = new NCProjectionSommet(this);
    SetProjection(p);
    p->CalculeSommetsVoisins(tolerance);
}

void NCSommet::ProjetteSurAretes(float tolerance, float toleranceReparation)
{
    SetProjection(nullptr);
    NCProjectionSommet* p = new NCProjectionSommet(this);
    SetProjection(p);
    p->CalculeAretesVoisines(tolerance, toleranceReparation);
}

void NCSommet::SupprimeProjection()
{
    NCProjectionSommet* p = Projection();
    if (!p) return;
    // This must run before the record is deleted, since its edge list is the only guide to the
    // edges that name this vertex. Inactive edges are skipped.
    for (NCNoeudListeS<NCArete*>* n = p->aretesVoisines.GetPremier(); n; n = n->Suivant()) {
        NCArete* a = n->valeur;
        if (a && a->actif)
            if (NCListeS<NCSommet*>* proches = a->SommetsProches()) RetireOccurrences(*proches, this);
    }
    SetProjection(nullptr);
}

float DistancePointArete(const NCVecteur3D& p, const NCArete& arete)
{
    if (!arete.sommets[0] || !arete.sommets[1]) return 1e8f;
    return DistancePointSegment(p, *arete.sommets[0], *arete.sommets[1], 1);
}

bool IsPresDeDroite(const NCVecteur3D& a, const NCVecteur3D& b, const NCVecteur3D& p, float tol)
{
    // The last argument 0 measures to the endless line, where DistancePointArete passes 1 for the
    // segment. With a (0,0,0), b (1,0,0) and p (5,0.1,0) the distance is 0.1, not about 4.
    return DistancePointSegment(p, a, b, 0) < tol;
}

namespace {

// The angle between the normals of consecutive star facets about their common edge,
// directed towards the vertex, with the edge's length; false without a common edge with
// both ends.
bool AngleAutourArete(const NCSommet* v, const NCFacette& f, const NCFacette& g, float& theta, float& longueur)
{
    const NCArete* e = NCFacette::AreteCommune(f, g);
    // A removed edge that a facet still names has no ends, hence no axis.
    if (!e || !e->sommets[0] || !e->sommets[1]) return false;
    NCVecteur3D axe = e->Direction();
    // The sign of the angle depends on the axis, so the edge is turned to point at the vertex
    // whichever way it is stored.
    if (e->sommets[0] == v) axe = -axe;
    NCAngle a;
    a.AngleOriente(f.normale, g.normale, axe);
    theta = a;
    longueur = e->Longueur();
    return true;
}

template <class Action>
void PourChaquePaireEtoile(const NCSommet* v, const NCContour& etoile, Action action)
{
    std::vector<NCFacette*> f;
    for (NCNoeudListeS<NCFacette*>* n = etoile.facettes.GetPremier(); n; n = n->Suivant()) f.push_back(n->valeur);
    for (size_t i = 0; i < f.size(); ++i) {
        float theta = 0.0f;
        float longueur = 0.0f;
        // The index wraps round: four facets give the pairs 0-1, 1-2, 2-3 and 3-0. On an open fan
        // the closing pair is skipped if it has no common edge.
        if (AngleAutourArete(v, *f[i], *f[(i + 1) % f.size()], theta, longueur)) action(theta, longueur);
    }
}

template <class Action>
bool PourChaquePaire(NCSommet* v, Action action)
{
    NCContour etoile;
    if (!etoile.ConstruitEtoile(v)) return false;
    PourChaquePaireEtoile(v, etoile, action);
    return true;
}

} // namespace

float NCSommet::CourbureMoyenne()
{
    float somme = 0.0f;
    if (!PourChaquePaire(this, [&](float theta, float longueur) { somme += longueur * std::fabs(theta); })) return 0.0f;
    // Half the sum of edge length times absolute angle. At a unit cube's corner, three edges of
    // length 1 at 1.5708 give 0.5 * 4.7124, about 2.356; flat diagonals add nothing.
    return 0.5f * somme;
}

float NCSommet::CourbureMoyenne(const NCContour& etoile) const
{
    float somme = 0.0f;
    PourChaquePaireEtoile(this, etoile, [&](float theta, float longueur) { somme += longueur * std::fabs(theta); });
    return 0.5f * somme;
}

float NCSommet::AngleMaxNormales(float& angle)
{
    float maxi = 0.0f;
    // If the star cannot be built the action never runs, and the angle stays 0.
    PourChaquePaire(this, [&](float theta, float) { maxi = std::max(maxi, std::fabs(theta)); });
    angle = maxi;
    return angle;
}

bool NCSommet::NormaleMoyenne(float angleLimite, NCVecteur3D& n)
{
    NCContour etoile;
    if (!etoile.ConstruitEtoile(this)) return false;
    // Cleared only once the star exists, so a failed call leaves the caller's value alone.
    n = NCVecteur3D(0, 0, 0);
    const NCFacette* derniere = nullptr;
    for (NCNoeudListeS<NCFacette*>* m = etoile.facettes.GetPremier(); m; m = m->Suivant()) {
        const NCFacette& f = *m->valeur;
        // Finds the two consecutive edges that meet at this vertex; they bound the facet's corner.
        int i0 = 2;
        for (int i = 0; i < 3; ++i) {
            if (f.aretes[i] && f.aretes[(i + 1) % 3] &&
                NCArete::SommetCommun(*f.aretes[i], *f.aretes[(i + 1) % 3]) == this) {
                i0 = i;
                break;
            }
        }
        const NCArete* a1 = f.aretes[i0];
        const NCArete* a2 = f.aretes[(i0 + 1) % 3];
        if (!a1 || !a2) continue;
        // Both directions run from the vertex to the far end of the edge, so the angle between
        // them is the corner's inner angle.
        NCVecteur3D d1 = a1->sommets[0] == this ? *a1->sommets[1] - *this : *a1->sommets[0] - *this;
        NCVecteur3D d2 = a2->sommets[0] == this ? *a2->sommets[1] - *this : *a2->sommets[0] - *this;
        NCAngle angle;
        angle.AngleEntre(d1, d2);
        // The weight is the corner angle in degrees: a 90 degree corner counts twice as much as a
        // 45 degree one. The unit has no effect on the final direction, as n is normalised.
        const float w = std::fabs(float(angle) * 57.295776f);
        float diedre = 0.0f;
        // The first usable facet is taken without a test. A refused facet does not become the
        // reference, so the next one is compared with the last facet accepted.
        if (!derniere || NCFacette::AngleDiedre(diedre, *derniere, f) <= angleLimite) {
            n = n + f.normale * w;
            derniere = &f;
        }
    }
    n.Normalise();
    return true;
}

} // namespace NCPolyTool
