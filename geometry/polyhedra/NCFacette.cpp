#include "geometry/polyhedra/NCFacette.h"

#include <algorithm>
#include <cmath>

#include "core/geometry/NCAngle.h"
#include "core/geometry/NCLin.h"
#include "core/geometry/NCPln.h"
#include "geometry/polyhedra/ChevauchementsTriangles.h"
#include "geometry/polyhedra/NCArete.h"
#include "geometry/polyhedra/ListesEntites.h"
#include "geometry/polyhedra/NCBox.h"
#include "geometry/polyhedra/NCPolyedre.h"
#include "geometry/polyhedra/NCSommet.h"

namespace NCPolyTool {

namespace {

constexpr float Pi = 3.1415927f;
constexpr float DeuxPi = 6.2831855f;

inline bool CoinsComplets(const NCFacette& f) { return f.sommets[0] && f.sommets[1] && f.sommets[2]; }

inline void VersDouble(const NCVecteur3D& v, double d[3])
{
    d[0] = v.x;
    d[1] = v.y;
    d[2] = v.z;
}

inline NCEntiteTopologique* Resultat(NCEntiteTopologique* e, int code1, int code2, int& k1, int& k2)
{
    k1 = code1;
    k2 = code2;
    return e;
}

inline NCEntiteTopologique* EntiteSommet(NCSommet* s) { return static_cast<NCEntiteTopologique*>(s); }

} // namespace

NCFacette& NCFacette::operator=(const NCFacette& autre)
{
    NCEntiteTopologique::operator=(autre);
    for (int i = 0; i < 3; ++i) {
        sommets[i] = autre.sommets[i];
        aretes[i] = autre.aretes[i];
        voisines[i] = autre.voisines[i];
        indicesNormales[i] = autre.indicesNormales[i];
    }
    normale = autre.normale;
    centre = autre.centre;
    rayon = autre.rayon;
    return *this;
}

void NCFacette::Supprime()
{
    NCEntiteTopologique::Supprime();
    for (int i = 0; i < 3; ++i) {
        if (NCArete* a = aretes[i]) {
            if (a->facettes[0] == this) a->facettes[0] = nullptr;
            if (a->facettes[1] == this) a->facettes[1] = nullptr;
        }
        if (NCFacette* v = voisines[i]) {
            for (int k = 0; k < 3; ++k)
                if (v->voisines[k] == this) v->voisines[k] = nullptr;
        }
    }
    for (int i = 0; i < 3; ++i) {
        sommets[i] = nullptr;
        aretes[i] = nullptr;
        voisines[i] = nullptr;
    }
}

void NCFacette::RetireDesBoites()
{
    for (NCNoeudListeS<NCBox*>* n = boites.GetPremier(); n; n = n->Suivant()) n->valeur->RetireFacette(this);
    boites.Vide();
}

void NCFacette::Reinitialise()
{
    numero = 0;
    actif = 1;
    marque = 0;
    boites.Vide();
    for (int i = 0; i < 3; ++i) {
        sommets[i] = nullptr;
        aretes[i] = nullptr;
        voisines[i] = nullptr;
        indicesNormales[i] = -1;
    }
    normale = NCVecteur3D();
    centre = NCVecteur3D();
    rayon = 1e8f;
}

bool NCFacette::CalculeNormale()
{
    if (!CoinsComplets(*this)) {
        normale = NCVecteur3D(0.0f, 0.0f, 1.0f);
        return false;
    }
    const NCVecteur3D& s0 = *sommets[0];
    const NCVecteur3D& s1 = *sommets[1];
    const NCVecteur3D& s2 = *sommets[2];
    normale = (s1 - s0).ProduitVectoriel(s2 - s1);
    centre = (s0 + s1 + s2) * 0.33333334f;
    if (normale.NormaliseNonNul() != 0) {
        normale = NCVecteur3D(0.0f, 0.0f, 1.0f);
        return false;
    }
    rayon = Distance(centre, s0);
    const float r1 = Distance(centre, s1);
    const float r2 = Distance(centre, s2);
    if (r1 > rayon) rayon = r1;
    if (r2 > rayon) rayon = r2;
    return true;
}

float NCFacette::Aire() const
{
    return 0.5f * (*sommets[1] - *sommets[0]).ProduitVectoriel(*sommets[2] - *sommets[0]).Norme();
}

NCVecteur3D NCFacette::Barycentre() const { return (*sommets[0] + *sommets[1] + *sommets[2]) * 0.33333334f; }

bool NCFacette::IsDegeneree() const
{
    if (!sommets[0] && !sommets[1] && !sommets[2]) return true;
    return sommets[0] == sommets[1] || sommets[1] == sommets[2] || sommets[0] == sommets[2];
}

void NCFacette::Inverse()
{
    NCSommet* s = sommets[1];
    sommets[1] = sommets[2];
    sommets[2] = s;
    NCArete* a = aretes[1];
    aretes[1] = aretes[2];
    aretes[2] = a;
    NCFacette* v = voisines[1];
    voisines[1] = voisines[2];
    voisines[2] = v;
    normale = -normale;
}

NCArete* NCFacette::AreteCommune(const NCFacette& a, const NCFacette& b)
{
    for (NCArete* e : a.aretes)
        if (e && b.APourArete(e)) return e;
    return nullptr;
}

NCSommet* NCFacette::SommetOppose(const NCFacette& f, const NCArete* arete)
{
    if (!arete || !f.APourArete(arete)) return nullptr;
    for (NCSommet* s : f.sommets)
        if (!arete->APourSommet(s)) return s;
    return nullptr;
}

bool NCFacette::OrienteVoisine(const NCFacette& f, const NCArete& e, int i, NCFacette& g)
{
    if (i < 0 || i > 2) return false;
    const NCSommet* debut = f.sommets[(i + 1) % 3];
    const NCSommet* fin = f.sommets[(i + 2) % 3];
    const NCSommet* p = nullptr;
    const NCSommet* q = nullptr;
    if (e.sommets[0] == debut && e.sommets[1] == fin) {
        p = e.sommets[0];
        q = e.sommets[1];
    } else if (e.sommets[0] == fin && e.sommets[1] == debut) {
        p = e.sommets[1];
        q = e.sommets[0];
    } else {
        return false;
    }
    for (int k = 0; k < 3; ++k) {
        if (g.sommets[k] == p && g.sommets[(k + 1) % 3] == q) {
            g.Inverse();
            return true;
        }
    }
    return false;
}

float NCFacette::AngleDiedre(float& angle, const NCFacette& a, const NCFacette& b)
{
    angle = 0.0f;
    const NCArete* e = AreteCommune(a, b);
    if (!e) return angle;
    const NCSommet* pa = SommetOppose(a, e);
    const NCSommet* pb = SommetOppose(b, e);
    if (!pa || !pb) return angle;
    const NCVecteur3D d = *pb - *pa;
    const float s1 = d.ProduitScalaire(a.normale);
    const float s2 = d.ProduitScalaire(b.normale);
    const float c = a.normale.ProduitScalaire(b.normale);
    float s = a.normale.ProduitVectoriel(b.normale).Norme();
    if (!(s1 > 0.0f || s2 < 0.0f)) s = -s;
    NCAngle atan;
    atan.SetAtan2(s, c);
    angle = atan;
    while (angle <= -Pi) angle += DeuxPi;
    while (angle > Pi) angle -= DeuxPi;
    return angle;
}

float NCFacette::AngleNormales(const NCFacette& a, const NCFacette& b)
{
    if (!(a.normale.ProduitScalaire(b.normale) > 0.0f)) return Pi;
    const float x = a.normale.ProduitVectoriel(b.normale).Norme();
    if (x <= 0.99f) return std::asin(x);
    return Pi;
}

// Enclosing spheres grown by the tolerance overlap.
bool NCFacette::SpheresProches(const NCFacette& a, const NCFacette& b, float tol)
{
    return Distance(a.centre, b.centre) <= a.rayon + b.rayon + tol;
}

bool NCFacette::ContientPoint(const NCVecteur3D& p, float tol) const
{
    for (const NCSommet* s : sommets)
        if (s && static_cast<const NCVecteur3D*>(s) == &p) return true;
    if (!CoinsComplets(*this)) return false;
    for (const NCArete* a : aretes)
        if (a && DistancePointArete(p, *a) < tol) return true;

    const NCVecteur3D& s0 = *sommets[0];
    const NCVecteur3D pied = p - normale * (p - s0).ProduitScalaire(normale);
    if (Distance(pied, p) > tol) return false;

    float somme = 0.0f;
    for (int i = 0; i < 3; ++i) {
        const NCVecteur3D u = *sommets[i] - pied;
        const NCVecteur3D w = *sommets[(i + 1) % 3] - pied;
        if (u.Norme() < tol || w.Norme() < tol) return true;
        NCAngle angle;
        angle.AngleOriente(u, w, normale);
        somme += angle;
    }
    return !(std::fabs(somme) < 2.0f * Pi - 0.01f);
}

bool NCFacette::IntersecteArete(const NCArete& arete, float tol, NCVecteur3D* point) const
{
    if (!arete.sommets[0] || !arete.sommets[1] || !CoinsComplets(*this)) return false;
    const NCVecteur3D& e0 = *arete.sommets[0];
    const NCVecteur3D& e1 = *arete.sommets[1];
    if (APourArete(&arete)) {
        if (point) *point = e0;
        return true;
    }
    NCPln plan;
    plan.Set(*sommets[0], normale);
    NCLin ligne;
    ligne.Set(e0, e1 - e0);
    NCVecteur3D m;
    const int r = plan.Intersection(ligne, m);
    if (r == 1 || r == 2) {
        if (DistancePointArete(m, arete) > tol) return false;
        if (Distance(m, e0) < tol)
            m = e0;
        else if (Distance(m, e1) < tol)
            m = e1;
        if (!ContientPoint(m, tol)) return false;
        if (point) *point = m;
        return true;
    }
    if (std::fabs((e0 - *sommets[0]).ProduitScalaire(normale)) > tol) return false;
    for (const NCSommet* extremite : arete.sommets) {
        if (ContientPoint(*extremite, tol)) {
            if (point) *point = *extremite;
            return true;
        }
    }
    for (const NCArete* cote : aretes) {
        if (!cote) continue;
        NCVecteur3D p1;
        NCVecteur3D p2;
        if (arete.Intersection(*cote, p1, p2, tol) != 0) {
            if (point) *point = p1;
            return true;
        }
    }
    return false;
}

NCEntiteTopologique* NCFacette::Intersection(const NCFacette& a, const NCFacette& b, float tol, int& k1, int& k2)
{
    if (!SpheresProches(a, b, tol) || !CoinsComplets(a) || !CoinsComplets(b)) return Resultat(nullptr, 0, 0, k1, k2);
    if (a.APourSommet(b.sommets[0]) && a.APourSommet(b.sommets[1]) && a.APourSommet(b.sommets[2]))
        return Resultat(nullptr, 0, 0, k1, k2);

    // A common edge: a fold, or other edges that cross.
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const NCArete* c = a.aretes[i];
            if (!c || c != b.aretes[j]) continue;
            if (a.ContientPoint(*b.sommets[j], tol)) return Resultat(EntiteSommet(b.sommets[j]), 4, 1, k1, k2);
            if (b.ContientPoint(*a.sommets[i], tol)) return Resultat(EntiteSommet(a.sommets[i]), 4, 1, k1, k2);
            for (const NCArete* x : a.aretes) {
                if (!x || x == c || !x->sommets[0] || !x->sommets[1]) continue;
                for (const NCArete* y : b.aretes) {
                    if (!y || y == c || y->APourSommet(x->sommets[0]) || y->APourSommet(x->sommets[1])) continue;
                    NCVecteur3D pa;
                    NCVecteur3D pb;
                    const int d = x->Intersection(*y, pa, pb, tol);
                    if (d == 1) pb = pa;
                    if (!(d == 1 || (d == 2 && Distance(pa, pb) < tol))) continue;
                    bool loin = true;
                    for (const NCSommet* s : a.sommets)
                        if (Distance(pa, *s) < tol || Distance(pb, *s) < tol) loin = false;
                    if (!loin) continue;
                    NCSommet* bout =
                        Distance(*x->sommets[0], pa) < Distance(*x->sommets[1], pa) ? x->sommets[0] : x->sommets[1];
                    return Resultat(EntiteSommet(bout), 2, 1, k1, k2);
                }
            }
            return Resultat(nullptr, 0, 0, k1, k2);
        }
    }

    // A common vertex: the opposite edge of one facet meeting the other away from it.
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const NCSommet* v = a.sommets[i];
            if (v != b.sommets[j]) continue;
            NCVecteur3D m;
            if (NCArete* eb = b.aretes[j]; eb && a.IntersecteArete(*eb, tol, &m) && Distance(m, *v) > tol)
                return Resultat(eb, 1, 2, k1, k2);
            if (NCArete* ea = a.aretes[i]; ea && b.IntersecteArete(*ea, tol, &m) && Distance(m, *v) > tol)
                return Resultat(ea, 1, 2, k1, k2);
            return Resultat(nullptr, 0, 0, k1, k2);
        }
    }

    // Nothing in common: the exact triangle test, then where they meet.
    double pa[3][3];
    double pb[3][3];
    for (int i = 0; i < 3; ++i) {
        VersDouble(*a.sommets[i], pa[i]);
        VersDouble(*b.sommets[i], pb[i]);
    }
    double i1[2];
    double i2[2];
    if (!IntersectionTriangles(pb[0], pb[1], pb[2], pa[0], pa[1], pa[2], i1, i2))
        return Resultat(nullptr, 0, 0, k1, k2);
    for (NCSommet* s : a.sommets)
        if (b.ContientPoint(*s, tol)) return Resultat(EntiteSommet(s), 2, 1, k1, k2);
    for (NCSommet* s : b.sommets)
        if (a.ContientPoint(*s, tol)) return Resultat(EntiteSommet(s), 2, 1, k1, k2);
    for (NCArete* e : a.aretes)
        if (e && b.IntersecteArete(*e, tol)) return Resultat(e, 1, 2, k1, k2);
    for (NCArete* e : b.aretes)
        if (e && a.IntersecteArete(*e, tol)) return Resultat(e, 1, 2, k1, k2);
    return Resultat(nullptr, 0, 0, k1, k2);
}

bool NCFacette::TrouveIntersection(int& k1, int& k2, int& numero, float tol) const
{
    for (NCNoeudListeS<NCBox*>* n = boites.GetPremier(); n; n = n->Suivant()) {
        NCBox* boite = n->valeur;
        const UINT nombre = boite->facettes.GetNombre();
        for (UINT i = 0; i < nombre; ++i) {
            const NCFacette* g = *boite->facettes.Element(i);
            if (g == this || !g->actif) continue;
            if (NCEntiteTopologique* e = Intersection(*this, *g, tol, k1, k2)) {
                numero = e->numero;
                return true;
            }
        }
    }
    return false;
}

namespace {

bool MemesSommets(const NCFacette& g, const NCFacette& f)
{
    return f.APourSommet(g.sommets[0]) && f.APourSommet(g.sommets[1]) && f.APourSommet(g.sommets[2]);
}

} // namespace

bool NCFacette::ExisteDoublon() const
{
    for (NCNoeudListeS<NCBox*>* n = boites.GetPremier(); n; n = n->Suivant()) {
        NCBox* boite = n->valeur;
        const UINT nombre = boite->facettes.GetNombre();
        for (UINT i = 0; i < nombre; ++i) {
            const NCFacette* g = *boite->facettes.Element(i);
            if (g != this && g->actif && MemesSommets(*this, *g)) return true;
        }
    }
    return false;
}

int NCFacette::FacettesSuperposees(NCListeS<NCFacette*>& liste) const
{
    liste.Vide();
    for (NCNoeudListeS<NCBox*>* n = boites.GetPremier(); n; n = n->Suivant()) {
        NCBox* boite = n->valeur;
        const UINT nombre = boite->facettes.GetNombre();
        for (UINT i = 0; i < nombre; ++i) {
            NCFacette* g = *boite->facettes.Element(i);
            if (g != this && MemesSommets(*this, *g)) AjouteUnique(liste, g);
        }
    }
    return int(liste.GetNombre());
}

// The duplicates are gathered first: deleting one takes it out of the cell lists
// that are being walked.
int NCFacette::SupprimeDoublons(NCPolyedre& polyedre, int& reprise)
{
    NCListeS<NCFacette*> doublons;
    for (NCNoeudListeS<NCBox*>* n = boites.GetPremier(); n; n = n->Suivant()) {
        NCBox* boite = n->valeur;
        const UINT nombre = boite->facettes.GetNombre();
        for (UINT i = 0; i < nombre; ++i) {
            NCFacette* g = *boite->facettes.Element(i);
            if (g != this && g->actif && MemesSommets(*g, *this)) AjouteUnique(doublons, g);
        }
    }
    int supprimees = 0;
    NCListeS<NCFacette*> autour;
    NCListeS<NCFacette*> incidentes;
    for (NCNoeudListeS<NCFacette*>* n = doublons.GetPremier(); n; n = n->Suivant()) {
        NCFacette* g = n->valeur;
        if (!g->actif) continue;
        autour.Vide();
        for (NCSommet* s : g->sommets) {
            if (!s) continue;
            s->FacettesIncidentes(incidentes);
            for (NCNoeudListeS<NCFacette*>* m = incidentes.GetPremier(); m; m = m->Suivant())
                if (m->valeur != g && m->valeur->actif) AjouteUnique(autour, m->valeur);
        }
        reprise = std::min(g->numero, numero) - 1;
        g->Supprime();
        ++supprimees;
        polyedre.RecalculeVoisinsLocaux(autour);
    }
    return supprimees;
}

bool NCFacette::SupprimeSiPendante(NCPolyedre& polyedre, int& reprise)
{
    int frontieres = 0;
    for (const NCArete* a : aretes)
        if (a && a->type == 2) ++frontieres;
    if (frontieres < 2) return false;

    NCListeS<NCFacette*> autour;
    NCListeS<NCFacette*> incidentes;
    if (frontieres == 2) {
        int j = -1;
        for (int k = 0; k < 3 && j < 0; ++k)
            if (aretes[k] && aretes[k]->type == 1) j = k;
        if (j >= 0) {
            const NCArete* q = aretes[j];
            int porteuses = 0;
            for (NCNoeudListeS<NCBox*>* n = boites.GetPremier(); n; n = n->Suivant()) {
                NCBox* boite = n->valeur;
                const UINT nombre = boite->facettes.GetNombre();
                for (UINT i = 0; i < nombre; ++i) {
                    const NCFacette* g = *boite->facettes.Element(i);
                    if (g->APourSommet(q->sommets[0]) && g->APourSommet(q->sommets[1])) ++porteuses;
                }
            }
            if (porteuses == 2) {
                const NCArete* b1 = aretes[(j + 1) % 3];
                const NCArete* b2 = aretes[(j + 2) % 3];
                NCSommet* coin = (b1 && b2) ? NCArete::SommetCommun(*b1, *b2) : nullptr;
                if (coin && coin->FacettesIncidentes(incidentes) == 1) return false;
            }
            if (q->sommets[0]) {
                q->sommets[0]->FacettesIncidentes(incidentes);
                for (NCNoeudListeS<NCFacette*>* m = incidentes.GetPremier(); m; m = m->Suivant())
                    *autour.AjouteElement() = m->valeur;
            }
            if (q->sommets[1]) {
                q->sommets[1]->FacettesIncidentes(incidentes);
                for (NCNoeudListeS<NCFacette*>* m = incidentes.GetPremier(); m; m = m->Suivant())
                    if (m->valeur->actif) AjouteUnique(autour, m->valeur);
            }
        }
    }

    for (NCArete* a : aretes) {
        if (!a) continue;
        for (NCFacette*& f : a->facettes)
            if (f == this) f = nullptr;
        a->type = 2;
        if (!a->facettes[0] && !a->facettes[1]) a->Supprime();
    }
    for (NCSommet* s : sommets) {
        if (!s) continue;
        int autres = 0;
        s->FacettesIncidentes(incidentes);
        for (NCNoeudListeS<NCFacette*>* m = incidentes.GetPremier(); m; m = m->Suivant())
            if (m->valeur != this) ++autres;
        if (autres == 0) s->Supprime();
    }
    Supprime();
    polyedre.RecalculeVoisinsLocaux(autour);
    for (NCNoeudListeS<NCFacette*>* m = autour.GetPremier(); m; m = m->Suivant())
        if (m->valeur->actif) reprise = std::min(reprise, m->valeur->numero);
    reprise -= 1;
    return true;
}

} // namespace NCPolyTool
