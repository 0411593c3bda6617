// Concavity removal for closed tool meshes: every concave or flat fold between two
// neighbouring facets is flipped away, or its vertices are pushed outward.
#include <algorithm>

#include "geometry/polyhedra/NCContour.h"
#include "geometry/polyhedra/NCPolyedre.h"

namespace NCPolyTool {

namespace {

// An angle between -1e-12 and 1e-12 counts as flat. EstPli takes flat and concave folds together,
// and SupprimeConcavites uses the same limit to tell them apart.
constexpr float LimiteAngle = 1e-12f;
// Least push, 0.005: on a flat fold the measured gap or height is 0, and without this floor the
// vertex would not move at all.
constexpr float PousseeMin = 5.0f * 0.001f;
constexpr int NombreBalayages = 10;

// The dihedral angle of two facets across their shared edge (0 when they share none).
float Angle(const NCFacette& p, const NCFacette& q)
{
    // The starting 0 is what callers read if AngleDiedre sets nothing; EstPli then answers true.
    float angle = 0.0f;
    NCFacette::AngleDiedre(angle, p, q);
    return angle;
}

// Concave folds have positive angles and convex ones negative, so only a clearly convex pair
// passes as no fold. Two facets that share no edge read 0 and count as a fold, which makes
// SupprimeConcavites undo a flip that left them so.
bool EstPli(const NCFacette& p, const NCFacette& q) { return Angle(p, q) > -LimiteAngle; }

// Concave or flat edges at v.
int CompteAretesVives(NCSommet* v)
{
    NCListeS<NCArete*> aretes;
    v->AretesIncidentes(aretes);
    int n = 0;
    for (NCNoeudListeS<NCArete*>* a = aretes.GetPremier(); a; a = a->Suivant())
        if (a->valeur->IsVive(LimiteAngle)) ++n;
    return n;
}

// Lowest number among the given minimum, f and its active neighbours. Calls are chained, the
// result of one facet being the starting minimum of the next.
int NumeroMinVoisins(const NCFacette& f, int minimum)
{
    minimum = std::min(minimum, f.numero);
    for (const NCFacette* v : f.voisines)
        if (v && v->actif) minimum = std::min(minimum, v->numero);
    return minimum;
}

bool Intersecte(const NCFacette& f, float tolerance)
{
    int k1 = 0;
    int k2 = 0;
    int numero = 0;
    return f.TrouveIntersection(k1, k2, numero, tolerance);
}

// A fold whose flip was undone: its edge is split and the new vertex lifted when it is the
// only fold at both ends, else the end carrying more folds (or the whole edge) is pushed out.
// Returns where the scan resumes.
int TraitePliRefuse(NCPolyedre& poly, int np, int nq, int suivante)
{
    // p, q and a point into the tables, so they hold only until CoupeAreteMilieu adds entities;
    // the branch that splits does not touch them afterwards.
    NCFacette* p = &poly.tabFacettes->GetElements()[np];
    NCFacette* q = &poly.tabFacettes->GetElements()[nq];
    NCArete* a = NCFacette::AreteCommune(*p, *q);
    if (!a || !a->sommets[0] || !a->sommets[1]) return suivante + 1;
    NCSommet* s0 = a->sommets[0];
    NCSommet* s1 = a->sommets[1];
    const int c0 = CompteAretesVives(s0);
    const int c1 = CompteAretesVives(s1);
    // An end without any counted edge gives nothing to choose by: the mesh is left as it is and
    // the scan moves on.
    if (c0 == 0 || c1 == 0) return suivante + 1;
    if (c0 == 1 && c1 == 1) {
        // m starts at suivante, so it does not lower or raise the result unless the split writes
        // the lowest new facet number into it.
        int m = suivante;
        NCSommet* v = poly.CoupeAreteMilieu(a, &m);
        if (!v) return suivante + 1;
        poly.SouleveSommet(v);
        return std::min({suivante, m, poly.NumeroMinFacettes(v)});
    }
    if (c0 == 1 || c1 == 1) {
        // The end whose only fold is this one stays in place; the other end, which carries
        // several, is moved.
        NCSommet* v = c0 == 1 ? s1 : s0;
        poly.PousseSommet(v, p, q);
        return std::min(suivante, poly.NumeroMinFacettes(v));
    }
    poly.PousseArete(a, p, q);
    return std::min({suivante, poly.NumeroMinFacettes(s0), poly.NumeroMinFacettes(s1)});
}

} // namespace

// Lowest number of the active facets around v, used to send the scan back far enough. A null or
// isolated vertex gives 0, a restart from the first facet; if all its facets are inactive the
// table's size comes back, which has no effect in a minimum.
int NCPolyedre::NumeroMinFacettes(NCSommet* v) const
{
    NCListeS<NCFacette*> facettes;
    if (!v || v->FacettesIncidentes(facettes) == 0) return 0;
    int minimum = int(tabFacettes->GetNombre());
    for (NCNoeudListeS<NCFacette*>* n = facettes.GetPremier(); n; n = n->Suivant())
        if (n->valeur->actif) minimum = std::min(minimum, n->valeur->numero);
    return minimum;
}

// Turns the shared edge to the other diagonal of the quadrilateral, reusing the same two facets
// and edge. With p on (s0, s1, op) and q on (s0, s1, oq), p becomes (s0, op, oq), q becomes (s1,
// oq, op) and the edge joins op to oq. A second call finds s0 and s1 as the opposite corners and
// so gives both facets their first vertices back, which is how SupprimeConcavites undoes a refused
// flip.
void NCPolyedre::BasculeAreteCommune(NCFacette* p, NCFacette* q)
{
    NoteChangement();
    if (!p || !q) return;
    NCArete* a = NCFacette::AreteCommune(*p, *q);
    NCSommet* op = NCFacette::SommetOppose(*p, a);
    NCSommet* oq = NCFacette::SommetOppose(*q, a);
    if (!a || !op || !oq) return;
    NCSommet* s0 = a->sommets[0];
    NCSommet* s1 = a->sommets[1];
    auto tourne = [](NCFacette* f, NCSommet* c0, NCSommet* c1, NCSommet* c2) {
        // A copy, since CalculeNormale overwrites the normal; it tells whether the new corner
        // order turned the facet over.
        const NCVecteur3D ancienne = f->normale;
        f->RetireDesBoites();
        f->sommets[0] = c0;
        f->sommets[1] = c1;
        f->sommets[2] = c2;
        f->CalculeNormale();
        if (f->normale.ProduitScalaire(ancienne) < 0.0f) f->Inverse();
    };
    tourne(p, s0, op, oq);
    tourne(q, s1, oq, op);
    a->RetireDesBoites();
    a->sommets[0] = op;
    a->sommets[1] = oq;
    grille.AjouteArete(a);
    NCListeS<NCFacette*> paire;
    *paire.AjouteElement() = p;
    *paire.AjouteElement() = q;
    // The corners have changed, so neighbour links around the pair are rebuilt before either facet
    // goes back into the grid.
    RecalculeVoisinsAutour(paire);
    grille.AjouteFacette(p);
    grille.AjouteFacette(q);
}

// Splits e at its middle: its two facets give way to four around the new vertex, with four new
// edges from that vertex to s0, s1 and the two opposite corners. Returns null, with numero
// unwritten, when e lacks two facets or a corner; otherwise numero receives the lowest new facet
// number.
NCSommet* NCPolyedre::CoupeAreteMilieu(NCArete* e, int* numero)
{
    if (!e) return nullptr;
    e->MetAJourType();
    if (!e->actif || !e->facettes[0] || !e->facettes[1]) return nullptr;
    NCSommet* o0 = NCFacette::SommetOppose(*e->facettes[0], e);
    NCSommet* o1 = NCFacette::SommetOppose(*e->facettes[1], e);
    if (!o0 || !o1 || !e->sommets[0] || !e->sommets[1]) return nullptr;

    // Everything by number: the new entities may move the tables.
    const int ne = e->numero;
    // A number is also the entity's place in its table, which lets the lambdas below find it
    // again.
    const int nf[2] = {e->facettes[0]->numero, e->facettes[1]->numero};
    const int ns[2] = {e->sommets[0]->numero, e->sommets[1]->numero};
    const int no[2] = {o0->numero, o1->numero};
    bool deplace = false;
    const int nm = NouveauSommet(deplace)->numero;
    int nouvellesFacettes[4];
    int nouvellesAretes[4];
    for (int& k : nouvellesFacettes) k = NouvelleFacette(deplace)->numero;
    for (int& k : nouvellesAretes) k = NouvelleArete(deplace)->numero;
    // Each call reads the table's address afresh. Pointers kept in variables, such as m and s, are
    // taken only once the last new entity exists, as an earlier one could be left dangling by a
    // table that moved.
    auto sommet = [&](int k) { return &tabSommets->GetElements()[k]; };
    auto arete = [&](int k) { return &tabAretes->GetElements()[k]; };
    auto facette = [&](int k) { return &tabFacettes->GetElements()[k]; };

    NCSommet* m = sommet(nm);
    NCSommet* s[2] = {sommet(ns[0]), sommet(ns[1])};
    m->SetPosition((*s[0] + *s[1]) * 0.5f);
    grille.AjouteSommet(m);
    NCArete* ancienne = arete(ne);
    ancienne->RetireDesBoites();
    for (int k : nf) facette(k)->RetireDesBoites();

    NCListeS<NCFacette*> nouvelles;
    for (int k = 0; k < 2; ++k) {
        NCSommet* o = sommet(no[k]);
        NCArete* a = arete(nouvellesAretes[2 * k]);
        NCArete* b = arete(nouvellesAretes[2 * k + 1]);
        a->sommets[0] = m;
        a->sommets[1] = s[k];
        b->sommets[0] = m;
        b->sommets[1] = o;
        // The old facet must stay until its two halves are oriented by its normal, hence the
        // deletions at the end.
        const NCFacette& reference = *facette(nf[k]);
        // Both halves list their corners in the same turning sense, so either both or neither need
        // Inverse.
        NCSommet* coins[2][3] = {{m, s[0], o}, {m, o, s[1]}};
        for (int j = 0; j < 2; ++j) {
            NCFacette* f = facette(nouvellesFacettes[2 * k + j]);
            for (int c = 0; c < 3; ++c) f->sommets[c] = coins[j][c];
            f->CalculeNormale();
            if (f->normale.ProduitScalaire(reference.normale) < 0.0f) f->Inverse();
            *nouvelles.AjouteElement() = f;
        }
    }
    for (int k : nouvellesAretes) grille.AjouteArete(arete(k));
    RecalculeVoisinsLocaux(nouvelles);
    for (NCNoeudListeS<NCFacette*>* n = nouvelles.GetPremier(); n; n = n->Suivant()) grille.AjouteFacette(n->valeur);

    arete(ne)->Supprime();
    for (int k : nf) facette(k)->Supprime();
    int minimum = int(tabFacettes->GetNombre());
    for (int k : nouvellesFacettes) minimum = std::min(minimum, k);
    if (numero) *numero = minimum;
    return sommet(nm);
}

// Moves v and brings what depends on its position up to date: the grid entries of v, its edges and
// its facets, and the facets' normals, which the angle tests read.
void NCPolyedre::DeplaceSommet(NCSommet* v, const NCVecteur3D& position)
{
    if (!v) return;
    NCListeS<NCArete*> aretes;
    NCListeS<NCFacette*> facettes;
    v->AretesIncidentes(aretes);
    v->FacettesIncidentes(facettes);
    v->SetPosition(position);
    v->RetireDesBoites();
    grille.AjouteSommet(v);
    for (NCNoeudListeS<NCArete*>* n = aretes.GetPremier(); n; n = n->Suivant()) {
        n->valeur->RetireDesBoites();
        grille.AjouteArete(n->valeur);
    }
    for (NCNoeudListeS<NCFacette*>* n = facettes.GetPremier(); n; n = n->Suivant()) {
        n->valeur->RetireDesBoites();
        n->valeur->CalculeNormale();
        grille.AjouteFacette(n->valeur);
    }
}

// Lifts v along its star's normal to the level of its highest neighbour, by at least PousseeMin.
// Neighbours at heights 0, 0 and 0.02 above v give a lift of 0.02; if all lie level with v or
// below, it rises 0.005.
void NCPolyedre::SouleveSommet(NCSommet* v)
{
    if (!v) return;
    NCContour etoile;
    if (!etoile.ConstruitEtoile(v)) return;
    etoile.NormaleDesFacettes();
    const NCVecteur3D n = etoile.normale;
    float h = -1e30f;
    for (NCNoeudListeS<NCSommet*>* w = etoile.sommets.GetPremier(); w; w = w->Suivant())
        if (w->valeur) h = std::max(h, (*w->valeur - *v).ProduitScalaire(n));
    const float levee = h > PousseeMin ? h : PousseeMin;
    DeplaceSommet(v, *v + n * levee);
}

namespace {

// Mean normal of p and q (not normalised) and the gap between their opposite corners
// across a along it; false when a corner is missing.
bool Ecart(const NCArete* a, const NCFacette& p, const NCFacette& q, NCVecteur3D& n, float& ecart)
{
    const NCSommet* op = NCFacette::SommetOppose(p, a);
    const NCSommet* oq = NCFacette::SommetOppose(q, a);
    if (!a || !op || !oq) return false;
    // Two unit normals at 90 degrees give a vector about 0.71 long, so the pushes made along n
    // shrink as the fold sharpens.
    n = (p.normale + q.normale) * 0.5f;
    const float d = n.ProduitScalaire(*op - *oq);
    ecart = d < 0.0f ? -d : d;
    return true;
}

} // namespace

void NCPolyedre::PousseSommet(NCSommet* v, NCFacette* p, NCFacette* q)
{
    if (!v || !p || !q) return;
    NCVecteur3D n;
    float ecart = 0.0f;
    if (!Ecart(NCFacette::AreteCommune(*p, *q), *p, *q, n, ecart)) return;
    // Twice the gap for a single vertex, where PousseArete moves both ends by one gap. A gap of
    // 0.01 gives 0.02; a gap of 0.002 gives 0.004, raised to 0.005.
    const float poussee = 2.0f * ecart > PousseeMin ? 2.0f * ecart : PousseeMin;
    DeplaceSommet(v, *v + n * poussee);
}

void NCPolyedre::PousseArete(NCArete* a, NCFacette* p, NCFacette* q)
{
    if (!a || !p || !q) return;
    NCVecteur3D n;
    float ecart = 0.0f;
    if (!Ecart(a, *p, *q, n, ecart)) return;
    const float poussee = ecart > PousseeMin ? ecart : PousseeMin;
    NCSommet* fin = a->sommets[1];
    // n and poussee are fixed before the first move, which recomputes the normals of p and q, so
    // both ends shift by the same vector and the edge keeps its direction.
    if (a->sommets[0]) DeplaceSommet(a->sommets[0], *a->sommets[0] + n * poussee);
    if (fin) DeplaceSommet(fin, *fin + n * poussee);
}

// Sweeps the facets up to ten times and returns true only after a sweep that meets no fold. A
// tenth sweep that still changed something gives false, even if it removed the last fold.
bool NCPolyedre::SupprimeConcavites()
{
    for (int balayage = 0; balayage < NombreBalayages; ++balayage) {
        bool change = false;
        int dernier = -1;
        bool annule = false;
        // A scan resumes at or before the fold it handled; the bound stops a mesh whose
        // folds keep answering each other (the sweep then counts as changed).
        const long long plafond = 100LL * tabFacettes->GetNombre() + 1000;
        long long plis = 0;
        int i = 0;
        // The count is read again at each turn because splits add facets during the sweep.
        while (i < int(tabFacettes->GetNombre())) {
            // Steps past a facet whose flip was just refused, or the scan would take the same fold
            // again. After a refusal at facet 40, resuming at 40 goes on to 41, while resuming at
            // 12 rescans from 12. After a flip that was kept, the facet is examined again for
            // another fold.
            if (i == dernier && annule) ++i;
            if (i >= int(tabFacettes->GetNombre())) break;
            dernier = i;
            NCFacette* p = &tabFacettes->GetElements()[i];
            NCFacette* q = nullptr;
            float angle = 0.0f;
            if (p->actif)
                for (NCFacette* v : p->voisines) {
                    if (!v || !v->actif || !EstPli(*p, *v)) continue;
                    q = v;
                    angle = Angle(*p, *v);
                    break;
                }
            if (!q) {
                ++i;
                continue;
            }
            if (++plis > plafond) {
                change = true;
                break;
            }
            change = true;
            // Taken from the angle before the flip, as it decides below where the scan resumes.
            const bool plat = angle < LimiteAngle;
            // Held by place: a split may move the tables.
            const int np = i;
            const int nq = int(q - tabFacettes->GetElements());
            BasculeAreteCommune(p, q);
            int suivante = NumeroMinVoisins(*q, NumeroMinVoisins(*p, std::min(p->numero, q->numero)));
            // The flip is kept only if the new diagonal is convex and neither facet cuts the mesh
            // within the tolerance.
            annule = EstPli(*p, *q) || Intersecte(*p, tolerance) || Intersecte(*q, tolerance);
            if (!annule) {
                // The shared edge now joins the two formerly opposite corners, so the scan also
                // goes back to the facets around those.
                if (NCArete* a = NCFacette::AreteCommune(*p, *q))
                    suivante = std::min({suivante, NumeroMinFacettes(a->sommets[0]), NumeroMinFacettes(a->sommets[1])});
            } else {
                BasculeAreteCommune(p, q);
                suivante = TraitePliRefuse(*this, np, nq, suivante);
            }
            // A flat fold keeps the scan at its facet, whatever suivante says; a concave one sends
            // it to the lowest facet its handling may have affected.
            i = plat ? i : suivante;
        }
        if (!change) return true;
    }
    return false;
}

} // namespace NCPolyTool
