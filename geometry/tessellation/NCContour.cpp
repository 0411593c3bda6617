/*
 * Chains a list of curves into a loop, gathers their discretised points into one array and cuts
 * that array into segments, which can then be split, removed or merged. The contour owns its
 * curves and segments; a segment holds an index range into the shared points, and pointers to its
 * ends. An edit therefore works on a copy of the points, shifts the ranges of the later segments,
 * lays the points back with RemplacePoints and restores the numbering with Renumerote, in that
 * order. Segments may be linked in pairs, also across contours, and a link is undone before its
 * segment is removed or merged.
 */
#include "geometry/tessellation/NCContour.h"

#include <algorithm>
#include <cmath>

#include "geometry/models/surfaces/NCSurface.h"

// The base receives only the class number; the rest goes through CopieChamps, which takes neither
// the curves nor the segments. Both are deleted by the contour that holds them, so sharing the
// pointers would delete them twice.
NCContour::NCContour(const NCContour& autre) : NCCourbe(autre.m_nClasse) { CopieChamps(autre); }

NCContour& NCContour::operator=(const NCContour& autre)
{
    // Without this test a self-assignment would delete its own segments and curves before copying.
    if (this == &autre) return *this;
    DetruitSegments();
    DetruitCourbes();
    CopieChamps(autre);
    return *this;
}

NCContour::~NCContour()
{
    // The segments go first, because DetruitSegments still writes the segment count of each curve.
    DetruitSegments();
    DetruitCourbes();
}

void NCContour::CopieChamps(const NCContour& autre)
{
    NCModelEntite::operator=(autre);
    m_nDimension = autre.m_nDimension;
    // The surface is shared, not owned: the destructor does not delete it.
    m_pSurface = autre.m_pSurface;
    m_bInverse = autre.m_bInverse;
    m_Boite = autre.m_Boite;
    m_fDerniereTolerance = autre.m_fDerniereTolerance;
    m_Points = autre.m_Points;
    m_nMarqueContour = autre.m_nMarqueContour;
    m_bSansRaccord = autre.m_bSansRaccord;
    m_bLimiteEspacement = autre.m_bLimiteEspacement;
    m_fEspacementMax = autre.m_fEspacementMax;
    m_fBornes[0] = autre.m_fBornes[0];
    m_fBornes[1] = autre.m_fBornes[1];
    m_nNumero = autre.m_nNumero;
    m_fLongueur = autre.m_fLongueur;
    m_bPrepare = autre.m_bPrepare;
    // Without the segments the copy has no partner either.
    m_nPartenaires = 0;
    m_nSolide = autre.m_nSolide;
    m_bOuvert = autre.m_bOuvert;
}

void NCContour::DetruitCourbes()
{
    // Null entries need no test here, as deleting a null pointer does nothing.
    for (NCNoeudListeD<NCCourbe*>* n = m_Courbes.GetPremier(); n; n = n->Suivant()) delete n->valeur;
    m_Courbes.Vide();
}

void NCContour::SetSurface(NCSurface* surface)
{
    m_pSurface = surface;
    for (NCNoeudListeD<NCCourbe*>* n = m_Courbes.GetPremier(); n; n = n->Suivant())
        if (n->valeur) n->valeur->SetSurface(surface);
}

// Here t runs from 0 over the curves laid end to end, whatever the bounds of each. With curves
// over [0, 2] and [5, 8], t = 3 passes the first, leaves 1 and evaluates the second at 6. A t past
// the end gives the end of the last curve; without a curve the point is left untouched.
void NCContour::CalculePoint(float t, NCVecteur3D& point, NCVecteur3D* tangente)
{
    NCCourbe* derniere = nullptr;
    float fin = 0.0f;
    for (NCNoeudListeD<NCCourbe*>* n = m_Courbes.GetPremier(); n; n = n->Suivant()) {
        NCCourbe* c = n->valeur;
        if (!c) continue;
        float b[2] = {0.0f, 0.0f};
        c->GetBornes(b);
        if (b[0] + t <= b[1]) {
            c->CalculePoint(b[0] + t, point, tangente);
            return;
        }
        t -= b[1] - b[0];
        derniere = c;
        fin = b[1];
    }
    if (derniere) derniere->CalculePoint(fin, point, tangente);
}

void NCContour::GetBornes(float bornes[2])
{
    bornes[0] = m_fBornes[0];
    bornes[1] = m_fBornes[1];
}

// The curve with the most points per unit of parameter sets the density for the whole range.
// Curves giving 10 points over a length of 1 and 8 over 2 have densities 10 and 4, so bounds [0,
// 3] ask for 30 points. The answer stays within 2 and 400, and estimation receives the density,
// not the count.
unsigned int NCContour::GetNombrePoints(float tolerance, float* estimation)
{
    float densite = 0.0f;
    for (NCNoeudListeD<NCCourbe*>* n = m_Courbes.GetPremier(); n; n = n->Suivant()) {
        NCCourbe* c = n->valeur;
        if (!c) continue;
        float b[2] = {0.0f, 0.0f};
        c->GetBornes(b);
        const float longueur = b[1] - b[0];
        float e = 0.0f;
        const unsigned int nombre = c->GetNombrePoints(tolerance, &e);
        // A curve of no parameter length gives no density.
        if (longueur <= 0.0f) continue;
        const float d = float(nombre) / longueur;
        if (d > densite) densite = d;
    }
    const float total = (m_fBornes[1] - m_fBornes[0]) * densite;
    // The cap is tested before the conversion, since a float too large for an unsigned has no
    // defined result.
    unsigned int resultat = total > 400.0f ? 400u : (total > 0.0f ? unsigned(total) : 0u);
    if (resultat < 2) resultat = 2;
    if (estimation) *estimation = densite;
    return resultat;
}

void NCContour::CalculeBoiteCourbes()
{
    m_Boite.RAZ();
    for (NCNoeudListeD<NCCourbe*>* n = m_Courbes.GetPremier(); n; n = n->Suivant()) {
        NCCourbe* c = n->valeur;
        if (!c) continue;
        c->CalculeBoite();
        // A box with inverted corners holds nothing; adding its corners would stretch the box of
        // the contour.
        if (c->m_Boite.m_Min.x > c->m_Boite.m_Max.x) continue;
        m_Boite.Ajoute(c->m_Boite.m_Min);
        m_Boite.Ajoute(c->m_Boite.m_Max);
    }
}

void NCContour::CalculeDomaine()
{
    m_fBornes[0] = 0.0f;
    for (NCNoeudListeD<NCCourbe*>* n = m_Courbes.GetPremier(); n; n = n->Suivant()) {
        if (!n->valeur) continue;
        float b[2] = {0.0f, 0.0f};
        n->valeur->GetBornes(b);
        m_fBornes[1] += b[1] - b[0];
    }
}

void NCContour::CalculeDimension()
{
    NCNoeudListeD<NCCourbe*>* n = m_Courbes.GetPremier();
    // The first entry alone decides; an empty list or a null first entry counts as 3.
    m_nDimension = (n && n->valeur && n->valeur->GetDimension() == 2) ? 2 : 3;
}

void NCContour::Finalise()
{
    CalculeDomaine();
    CalculeDimension();
}

// ---------------------------------------------------------------------------------------
// Points and segments.

namespace {

// The ends of one curve in the order it is walked. Echange goes with each change of m_bInverse, so
// fin is always the point to compare with the next debut.
struct Extremites {
    NCVecteur3D debut;
    NCVecteur3D fin;
};

void Echange(Extremites& e) { std::swap(e.debut, e.fin); }

} // namespace

// Clearing the link of the partner also protects the loop itself: a partner in this same contour
// is reached later and must not follow a pointer to a deleted segment. Only the count of another
// contour is lowered one by one, as this one's is set to zero below.
void NCContour::DetruitSegments()
{
    for (NCContourSegment* s : m_Segments) {
        NCContourSegment* p = s ? s->m_pPartenaire : nullptr;
        if (p && p != s && p->m_pPartenaire == s) {
            // A partner outside this contour must not keep a link to a deleted segment.
            p->m_pPartenaire = nullptr;
            if (p->m_pContour && p->m_pContour != this) --p->m_pContour->m_nPartenaires;
        }
        delete s;
    }
    m_Segments.clear();
    m_nPartenaires = 0;
    for (NCNoeudListeD<NCCourbe*>* n = m_Courbes.GetPremier(); n; n = n->Suivant())
        if (n->valeur) n->valeur->m_nMarqueContour = 0;
}

void NCContour::CalculeLongueurTotale()
{
    float l = 0.0f;
    for (NCContourSegment* s : m_Segments) l += s->m_fLongueur;
    m_fLongueur = l;
}

// Cyclic, so the segment before the first is the last. With a single segment the answer is that
// segment itself, which callers must rule out when they need a real neighbour.
NCContourSegment* NCContour::Precedent(int i) const
{
    const int n = GetNombreSegments();
    if (n == 0) return nullptr;
    return m_Segments[size_t(i <= 0 ? n - 1 : i - 1)];
}

NCContourSegment* NCContour::Suivant(int i) const
{
    const int n = GetNombreSegments();
    if (n == 0) return nullptr;
    return m_Segments[size_t(i >= n - 1 ? 0 : i + 1)];
}

std::vector<NCCourbePoint> NCContour::CopiePoints()
{
    std::vector<NCCourbePoint> v(m_Points.GetNombre());
    for (UINT i = 0; i < v.size(); ++i) v[i] = *m_Points.Element(i);
    return v;
}

// Refilling the list may move the points, so the segments fetch their pointers again. Their index
// ranges must already fit the new points when this is called.
void NCContour::RemplacePoints(const std::vector<NCCourbePoint>& points)
{
    m_Points.Vide();
    for (const NCCourbePoint& p : points) *m_Points.AjouteElement() = p;
    for (NCContourSegment* s : m_Segments) s->MetAJourPointeurs();
}

// Decoupe and RetireSegment find the place of a segment through m_nIndice, so this must follow
// each insertion or removal in m_Segments.
void NCContour::Renumerote()
{
    for (size_t k = 0; k < m_Segments.size(); ++k) {
        NCContourSegment* s = m_Segments[k];
        s->m_nIndice = int(k);
        s->MetAJourPointeurs();
        for (int i = s->m_nPremier; i <= s->m_nDernier; ++i)
            if (NCCourbePoint* p = s->Point(i)) p->m_nEntete = int(k);
    }
}

// The chain in parameter space starts from the order found in space, and has no meaning when that
// one stays open.
void NCContour::ChaineCourbes(float a)
{
    ChaineEspace(a);
    if (!m_bOuvert && GetDimension() == 2) ChaineParametres(a);
}

// Two attempts at a loop within the tolerance a. The first keeps the listed order and only
// reverses curves; if a junction still fails, the second starts again from the first curve and
// repeatedly takes the nearest free end.
void NCContour::ChaineEspace(float a)
{
    std::vector<NCCourbe*> courbes;
    for (NCNoeudListeD<NCCourbe*>* n = m_Courbes.GetPremier(); n; n = n->Suivant())
        if (n->valeur) courbes.push_back(n->valeur);
    const size_t n = courbes.size();
    m_bOuvert = 0;
    if (n == 0) return;
    std::vector<Extremites> e(n);
    for (size_t i = 0; i < n; ++i) {
        NCCourbe* c = courbes[i];
        // Points and direction left by an earlier build are dropped, so that the ends below are
        // read in the curve's own direction.
        c->m_Points.Vide();
        c->m_bInverse = 0;
        float b[2] = {0.0f, 0.0f};
        c->GetBornes(b);
        c->CalculePoint3D(b[0], e[i].debut);
        c->CalculePoint3D(b[1], e[i].fin);
    }

    bool reordonner = false;
    for (size_t i = 0; i < n; ++i) {
        const Extremites& prec = e[i == 0 ? n - 1 : i - 1];
        const Extremites& suiv = e[i == n - 1 ? 0 : i + 1];
        const float avant = Distance(prec.fin, e[i].debut);
        const float apres = Distance(e[i].fin, suiv.debut);
        if (avant < a && apres < a) continue;
        if (avant < a) {
            // The start fits and the end does not. If the end meets the next curve's end, that
            // curve will be reversed in its own turn; otherwise the order itself is wrong.
            if (Distance(e[i].fin, suiv.fin) > a) reordonner = true;
            continue;
        }
        if (apres < a) continue;
        // The first curve stays as it is when its end meets the end of the second: reversing the
        // second is enough.
        if (i == 0 && Distance(e[i].fin, suiv.fin) < a) continue;
        courbes[i]->m_bInverse = 1;
        Echange(e[i]);
        // The entry in e is already swapped, so this measures the junctions of the reversed curve,
        // and the next turns of the loop see the new ends as well.
        if (Distance(prec.fin, e[i].debut) > a || Distance(e[i].fin, suiv.debut) > a) reordonner = true;
    }
    if (!reordonner) return;

    // The trial reversals are undone first, because the search below chooses each direction afresh
    // from the natural ends.
    for (size_t i = 0; i < n; ++i)
        if (courbes[i]->m_bInverse) {
            courbes[i]->m_bInverse = 0;
            Echange(e[i]);
        }
    std::vector<size_t> ordre{0};
    std::vector<char> pris(n, 0);
    pris[0] = 1;
    while (ordre.size() < n) {
        const NCVecteur3D fin = e[ordre.back()].fin;
        float meilleurDebut = 9999.0f, meilleureFin = 9999.0f;
        size_t iDebut = n, iFin = n;
        for (size_t j = 0; j < n; ++j) {
            if (pris[j]) continue;
            const float dd = Distance(fin, e[j].debut);
            const float df = Distance(fin, e[j].fin);
            if (dd < meilleurDebut) {
                meilleurDebut = dd;
                iDebut = j;
            }
            if (df < meilleureFin) {
                meilleureFin = df;
                iFin = j;
            }
        }
        size_t j = iDebut;
        // At equal distance the start wins, so a curve is reversed only when its end is strictly
        // nearer.
        if (iDebut == n || (iFin != n && meilleureFin < meilleurDebut)) {
            j = iFin;
            if (j == n) {
                // Every remaining end lies 9999 or more away: take the next one as it is.
                for (j = 0; pris[j]; ++j) {}
            } else {
                courbes[j]->m_bInverse = 1;
                Echange(e[j]);
            }
        }
        pris[j] = 1;
        ordre.push_back(j);
    }
    // A last end that does not come back to the first start marks the contour open. The list then
    // keeps its order, and ConstruitSegments leaves the junctions unjoined.
    if (Distance(e[ordre.back()].fin, e[ordre.front()].debut) >= a) {
        m_bOuvert = 1;
        return;
    }
    // Only the pointers are laid again in the new order; the curves themselves stay alive.
    m_Courbes.Vide();
    for (size_t j : ordre) *m_Courbes.AjouteElement() = courbes[j];
}

// Curves drawn in the parameter space of a surface closed in both directions (a torus)
// meet in space at every corner of the domain, so the chain in space cannot tell their
// order, and a writer may list them in an order whose parameter ends jump across the
// domain. The loop must close in parameter space too: when it does not, the curves are
// chained again by their parameter ends (within 1 % of the domain), each junction also
// within the tolerance in space; the order is kept when that chain does not close.
void NCContour::ChaineParametres(float a)
{
    std::vector<NCCourbe*> courbes;
    for (NCNoeudListeD<NCCourbe*>* n = m_Courbes.GetPremier(); n; n = n->Suivant())
        if (n->valeur) courbes.push_back(n->valeur);
    const size_t n = courbes.size();
    if (n < 2 || !m_pSurface) return;
    float du[2] = {0.0f, 0.0f}, dv[2] = {0.0f, 0.0f};
    m_pSurface->GetBornes(du, dv);
    const float tu = 0.01f * std::fabs(du[1] - du[0]);
    const float tv = 0.01f * std::fabs(dv[1] - dv[0]);
    // Written as a negation so that a NaN bound also stops here, as does a domain of no width, by
    // which joint would divide.
    if (!(tu > 0.0f) || !(tv > 0.0f)) return;

    struct Bouts {
        NCVecteur3D uv[2], p[2];
    };
    std::vector<Bouts> b(n);
    for (size_t i = 0; i < n; ++i) {
        NCCourbe* c = courbes[i];
        float t[2] = {0.0f, 0.0f};
        c->GetBornes(t);
        for (int k = 0; k < 2; ++k) {
            c->CalculePointUV(t[k], b[i].uv[k]);
            c->CalculePoint3D(t[k], b[i].p[k]);
        }
    }
    // Ends of curve i walked in direction inverse: start (0) and end (1).
    auto bout = [](bool inverse, int k) { return inverse ? 1 - k : k; };
    // The gap is measured in tolerances: on a domain 360 wide tu is 3.6, so ends 1.8 apart give
    // 0.5, and anything up to 1 is accepted. The larger of the two axes counts.
    auto joint = [&](size_t i, bool ii, size_t j, bool ij, float& ecart) {
        const NCVecteur3D& x = b[i].uv[bout(ii, 1)];
        const NCVecteur3D& y = b[j].uv[bout(ij, 0)];
        const float eu = std::fabs(x.x - y.x) / tu, ev = std::fabs(x.y - y.y) / tv;
        ecart = std::max(eu, ev);
        return ecart <= 1.0f && Distance(b[i].p[bout(ii, 1)], b[j].p[bout(ij, 0)]) < a;
    };
    bool ferme = true;
    for (size_t i = 0; i < n && ferme; ++i) {
        float ecart = 0.0f;
        ferme = joint(i, courbes[i]->m_bInverse, (i + 1) % n, courbes[(i + 1) % n]->m_bInverse, ecart);
    }
    if (ferme) return;

    std::vector<size_t> ordre{0};
    std::vector<char> inverse(n, 0), pris(n, 0);
    inverse[0] = courbes[0]->m_bInverse;
    pris[0] = 1;
    while (ordre.size() < n) {
        const size_t i = ordre.back();
        size_t meilleur = n;
        bool sens = false;
        // Accepted gaps are at most 1, so 2 lets the first accepted curve in.
        float meilleurEcart = 2.0f;
        for (size_t j = 0; j < n; ++j) {
            if (pris[j]) continue;
            for (const bool ij : {false, true}) {
                float ecart = 0.0f;
                if (joint(i, inverse[i], j, ij, ecart) && ecart < meilleurEcart) {
                    meilleurEcart = ecart;
                    meilleur = j;
                    sens = ij;
                }
            }
        }
        // Nothing has been written to the curves or the list yet: the search works on ordre and
        // inverse, so leaving here or at the closing test below keeps the chain found in space.
        if (meilleur == n) return;
        pris[meilleur] = 1;
        inverse[meilleur] = sens;
        ordre.push_back(meilleur);
    }
    float ecart = 0.0f;
    if (!joint(ordre.back(), inverse[ordre.back()], ordre.front(), inverse[ordre.front()], ecart)) return;
    m_Courbes.Vide();
    for (size_t j : ordre) {
        courbes[j]->m_bInverse = inverse[j];
        *m_Courbes.AjouteElement() = courbes[j];
    }
}

// The steps depend on each other: chaining sets the direction of each curve, discretising fills
// its points, and only then can the points be joined into one array and cut at their marks. Mark 1
// opens a segment and mark 2 ends it.
bool NCContour::ConstruitSegments(float a)
{
    ChaineCourbes(a);

    for (NCNoeudListeD<NCCourbe*>* n = m_Courbes.GetPremier(); n; n = n->Suivant()) {
        NCCourbe* c = n->valeur;
        if (!c) continue;
        c->Discretise(a, nullptr);
        // A reversed curve gets its points in walking order, and its marks change roles with them:
        // 1 0 2 reads 2 0 1 backwards and becomes 1 0 2 again.
        if (!c->m_bInverse) continue;
        std::vector<NCCourbePoint> v(c->m_Points.GetNombre());
        for (UINT i = 0; i < v.size(); ++i) v[i] = *c->m_Points.Element(i);
        std::reverse(v.begin(), v.end());
        c->m_Points.Vide();
        for (NCCourbePoint p : v) {
            if (p.m_nMarque == 1)
                p.m_nMarque = 2;
            else if (p.m_nMarque == 2)
                p.m_nMarque = 1;
            *c->m_Points.AjouteElement() = p;
        }
    }

    m_Points.Vide();
    // This also resets the segment count of each curve, which is counted anew below.
    DetruitSegments();
    m_Boite.RAZ();
    m_fLongueur = 0.0f;

    float decalage = 0.0f;
    int numero = 0;
    NCContourSegment* ouvert = nullptr;
    for (NCNoeudListeD<NCCourbe*>* n = m_Courbes.GetPremier(); n; n = n->Suivant()) {
        NCCourbe* c = n->valeur;
        if (!c) continue;
        float b[2] = {0.0f, 0.0f};
        c->GetBornes(b);
        const UINT nb = c->m_Points.GetNombre();
        for (UINT k = 0; k < nb; ++k) {
            const NCCourbePoint source = *c->m_Points.Element(k);
            // The contour parameter must rise along the walk. On a reversed curve over [2, 5], the
            // first point walked has source.t = 5 and gives 5 - (5 - 2) = 2, hence 0 plus the
            // offset. The curve's own parameter is kept in m_fTCourbe, where it falls along a
            // reversed segment.
            const float t = c->m_bInverse ? b[1] - (source.t - b[0]) : source.t;
            NCCourbePoint p = source;
            p.t = t - b[0] + decalage;
            p.m_nEntete = numero;
            const int indice = int(m_Points.GetNombre());
            const NCVecteur3D precedent = indice > 0 ? m_Points.Element(UINT(indice - 1))->p : p.p;
            *m_Points.AjouteElement() = p;
            m_Boite.Ajoute(p.p);
            c->m_Boite.Ajoute(p.p);
            if (p.m_nMarque == 1) {
                // A start met before the previous segment ended discards the unfinished one: a
                // segment enters the list only at its end mark.
                delete ouvert;
                ouvert = new NCContourSegment;
                ouvert->m_pContour = this;
                ouvert->m_pCourbe = c;
                ouvert->m_nPremier = indice;
                ouvert->m_fTCourbe[0] = source.t;
                ouvert->m_fTContour[0] = p.t;
                ouvert->m_nIndice = numero;
                continue;
            }
            if (!ouvert) continue;
            // Start points have already left the loop body, so the gap between two segments is not
            // counted in a length.
            ouvert->m_fLongueur += Distance(precedent, p.p);
            if (p.m_nMarque != 2) continue;
            ouvert->m_nDernier = indice;
            ouvert->m_fTCourbe[1] = source.t;
            ouvert->m_fTContour[1] = p.t;
            ouvert->MetAJourPointeurs();
            ouvert->CalculeMilieu();
            m_Segments.push_back(ouvert);
            m_fLongueur += ouvert->m_fLongueur;
            ++c->m_nMarqueContour;
            ++numero;
            ouvert = nullptr;
        }
        decalage += b[1] - b[0];
    }
    delete ouvert;

    if (!m_bOuvert && !m_Segments.empty()) {
        const size_t n = m_Segments.size();
        // Both ends of a junction move to their midpoint, so neighbours meet exactly. The modulo
        // also joins the last segment to the first, or a single segment to itself. The moved ends
        // change lengths and middles, which are computed again afterwards.
        for (size_t i = 0; i < n; ++i) {
            NCCourbePoint* fin = m_Segments[i]->m_pDernier;
            NCCourbePoint* debut = m_Segments[(i + 1) % n]->m_pPremier;
            const NCVecteur3D m = (fin->p + debut->p) * 0.5f;
            fin->p = m;
            debut->p = m;
        }
        for (NCContourSegment* s : m_Segments) {
            s->CalculeLongueur();
            s->CalculeMilieu();
        }
    }

    // A closed segment (a whole circle) is split at its middle so that its ends differ. The
    // split point is taken on the curve itself: the same circle bounding a neighbour is cut
    // at the same point from its own discretisation, and the two must meet for sewing. Only
    // a middle strictly inside the segment's own span splits it (another one would split a
    // neighbour and leave this one as it was); each split halves the span, and a segment is
    // split at most a few times, so the work stays bounded by the number of segments.
    constexpr int DECOUPES_MAX = 8;
    int decoupes = 0;
    size_t reste = DECOUPES_MAX * (m_Segments.size() + 1); // splits of the whole contour
    for (size_t i = 0; i < m_Segments.size(); ++i) {
        NCContourSegment* s = m_Segments[i];
        if (Distance(s->PointPremier(), s->PointDernier()) >= 0.001f || s->m_fLongueur <= 1.0f) {
            decoupes = 0;
            continue;
        }
        const float milieu = s->m_fTMilieu;
        const bool dedans = s->m_fTContour[0] < milieu && milieu < s->m_fTContour[1];
        if (dedans && decoupes < DECOUPES_MAX && reste > 0 && Decoupe(milieu, true)) {
            ++decoupes;
            --reste;
            // The first half keeps this place in the list and is examined again. At i = 0 the
            // unsigned index wraps and the loop's increment brings it back to 0.
            --i;
        } else {
            decoupes = 0;
        }
    }
    return true;
}

// The edge of segment s whose parameters enclose t: index of its second point and the
// length of the segment before its first point; 0 when none does.
static int AreteParametre(NCContourSegment* s, float t, float& longueurAvant)
{
    longueurAvant = 0.0f;
    for (int i = s->m_nPremier + 1; i <= s->m_nDernier; ++i) {
        const NCCourbePoint* p = s->Point(i - 1);
        const NCCourbePoint* q = s->Point(i);
        if (p->t <= t && t <= q->t) return i;
        longueurAvant += Distance(p->p, q->p);
    }
    // Zero cannot be a real answer, since the second point of an edge has an index of at least 1.
    return 0;
}

// Both comparisons are strict: a parameter on a junction belongs to no segment, so a split there
// is refused.
static NCContourSegment* SegmentParametre(const std::vector<NCContourSegment*>& segments, float t)
{
    for (NCContourSegment* s : segments)
        if (s->m_fTContour[0] < t && t < s->m_fTContour[1]) return s;
    return nullptr;
}

// Distances follow the polyline, and a position within 0.01 of a point snaps to it, as in Decoupe.
// In a segment of length 10, a place 1.5 past a point that lies 4 from the start gives 5.5 and
// 4.5. The outputs are left untouched when the answer is false.
bool NCContour::LocaliseParametre(float t, float& depuisDebut, float& jusquaFin, NCVecteur3D& point)
{
    NCContourSegment* s = SegmentParametre(m_Segments, t);
    if (!s) return false;
    float avant = 0.0f;
    const int iq = AreteParametre(s, t, avant);
    if (iq == 0) return false;
    const NCCourbePoint* p = s->Point(iq - 1);
    const NCCourbePoint* q = s->Point(iq);
    const float r = q->t > p->t ? (t - p->t) / (q->t - p->t) : 0.0f;
    const NCVecteur3D x = p->p + (q->p - p->p) * r;
    if (Distance(x, p->p) < 0.01f)
        point = p->p;
    else if (Distance(x, q->p) < 0.01f)
        point = q->p;
    else
        point = x;
    depuisDebut = avant + Distance(point, p->p);
    jusquaFin = s->m_fLongueur - depuisDebut;
    return true;
}

// Splits the segment around t: the existing object keeps the first part and the returned one is
// the second. A null answer comes before any change to the contour. With surCourbe the split point
// is computed on the curve rather than on the chord.
NCContourSegment* NCContour::Decoupe(float t, bool surCourbe)
{
    NCContourSegment* s = SegmentParametre(m_Segments, t);
    if (!s) return nullptr;
    const bool inverse = s->m_pCourbe && s->m_pCourbe->m_bInverse;
    // A reversed segment runs down its curve: starting at 5 on the curve and 10 on the contour, t
    // = 11 is 4 on the curve.
    const float tCourbe =
        inverse ? s->m_fTCourbe[0] - (t - s->m_fTContour[0]) : s->m_fTCourbe[0] + (t - s->m_fTContour[0]);
    float avant = 0.0f;
    const int iq = AreteParametre(s, t, avant);
    if (iq == 0) return nullptr;
    const int ip = iq - 1;
    std::vector<NCCourbePoint> points = CopiePoints();
    NCCourbePoint p = points[size_t(ip)];
    NCCourbePoint q = points[size_t(iq)];
    const float r = q.t > p.t ? (t - p.t) / (q.t - p.t) : 0.0f;
    NCCourbePoint x = p;
    x.t = t;
    x.p = p.p + (q.p - p.p) * r;
    x.uv = p.uv + (q.uv - p.uv) * r;
    if (surCourbe && s->m_pCourbe) {
        NCCourbePoint exact;
        exact.t = tCourbe;
        s->m_pCourbe->CalculePointCourbe(exact);
        x.p = exact.p;
        // A curve in space gives its parameters by projection, which may jump a seam.
        if (s->m_pCourbe->IsCourbe2D()) x.uv = exact.uv;
    }
    const float d1 = Distance(x.p, p.p);
    const float d2 = Distance(q.p, x.p);
    // A split that would leave one part a single point changes nothing.
    if (d1 < 0.01f && ip == s->m_nPremier) return nullptr;
    if (d1 >= 0.01f && d2 < 0.01f && iq == s->m_nDernier) return nullptr;

    const float ancienneLongueur = s->m_fLongueur;
    int inseres = 0;
    int finS = 0; // index of S's new last point
    float longueurS = 0.0f;
    // A split on an existing point doubles it at t: the copy inserted before q and the point
    // itself end one part and start the other.
    auto dedouble = [&](int k, int marqueCopie, int marquePoint) {
        if (surCourbe) {
            points[size_t(k)].p = x.p;
            points[size_t(k)].uv = x.uv;
        }
        NCCourbePoint copie = points[size_t(k)];
        copie.t = t;
        copie.m_nMarque = marqueCopie;
        points[size_t(k)].t = t;
        points[size_t(k)].m_nMarque = marquePoint;
        // The insertion place is between p and q in both uses. Doubling q puts the copy first, as
        // the end of the first part; doubling p leaves the point as that end and the copy starts
        // the second part.
        points.insert(points.begin() + iq, copie);
        inseres = 1;
    };
    // The split falls inside the edge, so two coincident points go in, an end and a start. With
    // points 0 to 4 and a split between 2 and 3, they take places 3 and 4: the first part becomes
    // 0..3 and the second 4..6.
    if (d1 >= 0.01f && d2 >= 0.01f) {
        NCCourbePoint a = x, b = x;
        a.m_nMarque = 2;
        b.m_nMarque = 1;
        points.insert(points.begin() + iq, {a, b});
        inseres = 2;
        finS = iq;
        longueurS = avant + d1;
    } else if (d1 >= 0.01f) {
        dedouble(iq, 2, 1);
        finS = iq;
        longueurS = avant + Distance(q.p, p.p);
    } else {
        dedouble(ip, 1, 2);
        finS = ip;
        longueurS = avant;
    }

    auto* n = new NCContourSegment(*s);
    // The copy starts free: a link is two-way and stays with the first part.
    n->m_pPartenaire = nullptr;
    n->m_nOrientation = 0;
    n->m_fDistances[0] = n->m_fDistances[1] = NCContourSegment::DISTANCE_LIBRE;
    n->m_SommetsBord.Vide();
    n->m_bSommetsPlaces = 0;

    // The two low bits tell the part: 1 for the first, 2 for the second, with the earlier history
    // above them. From 0 the parts get 1 and 6, and AnnuleDecoupe reads these bits.
    const unsigned int h = s->m_nHistorique;
    s->m_nHistorique = 4 * h + 1;
    n->m_nHistorique = 16 * h + 6;
    n->m_nPremier = finS + 1;
    // Read before the last index of s is overwritten below. The end parameters of n need no line,
    // as the copy already took them from the unsplit segment.
    n->m_nDernier = s->m_nDernier + inseres;
    n->m_fTCourbe[0] = tCourbe;
    n->m_fTContour[0] = t;
    n->m_fLongueur = ancienneLongueur - longueurS;
    s->m_nDernier = finS;
    s->m_fTCourbe[1] = tCourbe;
    s->m_fTContour[1] = t;
    s->m_fLongueur = longueurS;

    const size_t place = size_t(s->m_nIndice) + 1;
    // The later ranges must be shifted before RemplacePoints, which makes the segments fetch their
    // end pointers through them.
    for (size_t k = place; k < m_Segments.size(); ++k) {
        m_Segments[k]->m_nPremier += inseres;
        m_Segments[k]->m_nDernier += inseres;
    }
    m_Segments.insert(m_Segments.begin() + std::ptrdiff_t(place), n);
    RemplacePoints(points);
    Renumerote();
    if (s->m_pCourbe) ++s->m_pCourbe->m_nMarqueContour;
    s->CalculeMilieu();
    n->CalculeMilieu();
    CalculeLongueurTotale();
    s->Invalide();
    n->Invalide();
    return n;
}

// Removes a segment and closes the gap by bending its two neighbours to a common midpoint. The
// call does nothing unless r is found in this contour at its own index. When two segments remain,
// both neighbours are the same one, bent at each end and updated once.
void NCContour::RetireSegment(NCContourSegment* r)
{
    if (!r || r->m_pContour != this) return;
    const int i = r->m_nIndice;
    if (i < 0 || i >= GetNombreSegments() || m_Segments[size_t(i)] != r) return;
    if (r->m_pPartenaire) r->Decoud();
    NCContourSegment* b = GetNombreSegments() > 1 ? Precedent(i) : nullptr;
    NCContourSegment* c = GetNombreSegments() > 1 ? Suivant(i) : nullptr;
    if (b && c) {
        NCCourbePoint* bf = b->m_pDernier;
        NCCourbePoint* cd = c->m_pPremier;
        const NCVecteur3D m = (cd->p + bf->p) * 0.5f;
        NCVecteur3D delta = cd->uv - bf->uv;
        float du[2] = {0.0f, 0.0f}, dv[2] = {0.0f, 0.0f};
        if (m_pSurface) m_pSurface->GetBornes(du, dv);
        // A parameter difference beyond 2 % of the domain is taken as a jump rather than a gap,
        // and that axis is left alone. Without a surface the limits are 0, so the parameters do
        // not move.
        if (std::fabs(delta.x) > 0.02f * std::fabs(du[1] - du[0])) delta.x = 0.0f;
        if (std::fabs(delta.y) > 0.02f * std::fabs(dv[1] - dv[0])) delta.y = 0.0f;
        delta.z = 0.0f;
        // Both shifts are taken before any point moves, since moving one neighbour also changes
        // the other when they are the same segment.
        const NCVecteur3D db = m - bf->p;
        const NCVecteur3D dc = m - cd->p;
        const float b0 = b->m_fTContour[0], b1 = b->m_fTContour[1];
        for (int j = b->m_nPremier; j <= b->m_nDernier; ++j) {
            NCCourbePoint* p = b->Point(j);
            // The weight goes from 0 at the far end to 1 at the junction, so the other end of the
            // neighbour stays in place. Each side takes half of delta: parameters 1.0 and 1.2 both
            // arrive at 1.1.
            const float w = b1 > b0 ? (p->t - b0) / (b1 - b0) : 1.0f;
            p->p += db * w;
            p->uv += delta * (0.5f * w);
        }
        const float c0 = c->m_fTContour[0], c1 = c->m_fTContour[1];
        for (int j = c->m_nPremier; j <= c->m_nDernier; ++j) {
            NCCourbePoint* p = c->Point(j);
            const float w = c1 > c0 ? (c1 - p->t) / (c1 - c0) : 1.0f;
            p->p += dc * w;
            p->uv -= delta * (0.5f * w);
        }
    }

    // Copied only now, so that the bent points are included.
    std::vector<NCCourbePoint> points = CopiePoints();
    const int nb = r->GetNombrePoints();
    const float etendue = r->m_fTContour[1] - r->m_fTContour[0];
    for (size_t k = size_t(i) + 1; k < m_Segments.size(); ++k) {
        NCContourSegment* s = m_Segments[k];
        // The points are reached through the old range, so this comes before the range is shifted
        // and before the erasure. Removing [4, 6] turns a following [6, 10] into [4, 8].
        for (int j = s->m_nPremier; j <= s->m_nDernier; ++j) points[size_t(j)].t -= etendue;
        s->m_nPremier -= nb;
        s->m_nDernier -= nb;
        s->m_fTContour[0] -= etendue;
        s->m_fTContour[1] -= etendue;
    }
    points.erase(points.begin() + r->m_nPremier, points.begin() + r->m_nDernier + 1);
    m_Segments.erase(m_Segments.begin() + i);
    RemplacePoints(points);
    Renumerote();
    // The curve is reached through r, so its count is lowered before r is deleted.
    if (r->m_pCourbe && r->m_pCourbe->m_nMarqueContour > 0) --r->m_pCourbe->m_nMarqueContour;
    delete r;
    if (b) b->MetAJour();
    if (c && c != b) c->MetAJour();
    CalculeLongueurTotale();
}

// Merges segment i with the next one in the list, without wrapping round: the first survives and
// the second is deleted. Partners are released first, since a link describes the whole segment and
// not the merged one.
void NCContour::FusionneSegments(int i)
{
    if (i < 0 || i + 1 >= GetNombreSegments()) return;
    NCContourSegment* a = m_Segments[size_t(i)];
    NCContourSegment* b = m_Segments[size_t(i) + 1];
    if (a->m_pPartenaire) a->Decoud();
    if (b->m_pPartenaire) b->Decoud();
    std::vector<NCCourbePoint> points = CopiePoints();
    // The split left a's last point and b's first point at one place: one of them goes.
    const int retire = b->m_nPremier;
    // The former end becomes an inner point, so it loses its mark.
    points[size_t(a->m_nDernier)].m_nMarque = 0;
    points.erase(points.begin() + retire);
    for (size_t k = size_t(i) + 2; k < m_Segments.size(); ++k) {
        --m_Segments[k]->m_nPremier;
        --m_Segments[k]->m_nDernier;
    }
    // One point has gone before it, so b's last point now lies one place lower. Ranges 0..3 and
    // 4..6 lose point 4 and become 0..5.
    points[size_t(b->m_nDernier - 1)].m_nMarque = 2;
    a->m_nDernier = b->m_nDernier - 1;
    a->m_fTCourbe[1] = b->m_fTCourbe[1];
    a->m_fTContour[1] = b->m_fTContour[1];
    a->m_fLongueur += b->m_fLongueur;
    m_Segments.erase(m_Segments.begin() + i + 1);
    RemplacePoints(points);
    Renumerote();
    if (b->m_pCourbe && b->m_pCourbe->m_nMarqueContour > 0) --b->m_pCourbe->m_nMarqueContour;
    delete b;
    a->CalculeMilieu();
    a->Invalide();
    CalculeLongueurTotale();
}

// Undoes one split by merging the segment with its other half, which follows a first part and
// precedes a second one. A segment without split history, or without a neighbour on that side, is
// left as it is.
void NCContour::AnnuleDecoupe(int i)
{
    NCContourSegment* s = Segment(i);
    if (!s) return;
    // Kept in a local because merging a second part into the previous segment deletes s.
    const unsigned int h = s->m_nHistorique;
    if ((h & 3u) == 1u && i + 1 < GetNombreSegments()) {
        FusionneSegments(i);
        // Dropping the two bits restores the value before the split: 4h + 1 gives h again.
        s->m_nHistorique = h >> 2;
        return;
    }
    if ((h & 3u) == 2u && i > 0) {
        NCContourSegment* precedent = m_Segments[size_t(i) - 1];
        FusionneSegments(i - 1);
        precedent->m_nHistorique = h >> 2;
    }
}
