// Clean-up and orientation of profiles of revolution.
#include "geometry/profiles/NCProfilEvolue.h"
#include "geometry/profiles/Vecteurs2D.h"

#include <cmath>
#include <initializer_list>

namespace {

// The argument is a copy, so a difference of two points can be passed and normalised in one
// expression.
NCVecteur2D Unitaire(NCVecteur2D v)
{
    v.Normalise();
    return v;
}

bool EstPoint(const NCVecteur2DEvolue& e) { return e.m_type == 0; }
bool EstArc(const NCVecteur2DEvolue& e) { return e.m_type == 1; }

// First place of element e farther than d from r: for an arc its two ends in
// the order of the walk (the end first when walking backwards), else the point.
bool PointEloigne(const NCVecteur2DEvolue& e, const NCVecteur2D& r, float d, bool finDAbord, NCVecteur2D& point)
{
    if (EstArc(e)) {
        const NCVecteur2D& premier = finDAbord ? e.m_arc.end : e.m_arc.start;
        const NCVecteur2D& second = finDAbord ? e.m_arc.start : e.m_arc.end;
        for (const NCVecteur2D& c : {premier, second}) {
            if (c.Distance(r) > d) {
                point = c;
                return true;
            }
        }
        return false;
    }
    if (EstPoint(e) && e.m_point.Distance(r) > d) {
        point = e.m_point;
        return true;
    }
    return false;
}

// Walks the elements from a towards the start (avant) or the end, round the profile when
// boucle, up to the first place farther than d from a's start; index is the last one tried.
bool CherchePoint(const NCProfilEvolue& p, UINT a, NCVecteur2D& point, UINT& index, float d, bool boucle, bool avant)
{
    const UINT n = p.GetNombre();
    if (a >= n) return false;
    const NCVecteur2D r = p.At(a).GetPointDebut();
    for (UINT k = 1; k < n; ++k) {
        // Tells whether step k has passed an end of the list. With n = 5 and a = 1, the walk
        // towards the start tries 0 and then wraps to 4; the walk towards the end tries 2, 3, 4
        // and then wraps to 0. An open profile stops there instead.
        const bool tourne = avant ? k > a : a + k >= n;
        if (tourne && !boucle) return false;
        // Adding n before subtracting k keeps the unsigned index from going below zero. As k stops
        // at n - 1, a itself is not tried.
        index = avant ? (a + n - k) % n : (a + k) % n;
        if (PointEloigne(p.At(index), r, d, avant, point)) return true;
    }
    return false;
}

} // namespace

// Rebuilds the profile without near duplicates, points in line with their neighbours and arcs of
// radius below t. k is the last kept element and d its end; distances are taken from d, not from
// the dropped neighbour, so tiny steps add up: at 0, 0.6t and 1.2t the second point goes and the
// third passes the distance test.
void NCProfilEvolue::FusionnePoints(float t, bool parCoupant)
{
    const UINT n = GetNombre();
    if (n <= 1) return;
    NCProfilEvolue w;
    w.CopieAccroches(*this);
    w.AjouteElement(At(0));
    NCVecteur2DEvolue k = At(0);
    NCVecteur2D d = k.GetPointFin();
    for (UINT i = 1; i < n; ++i) {
        const NCVecteur2DEvolue c = At(i);
        bool garde = true;
        if (EstPoint(c) && parCoupant && c.coupant != k.coupant) {
            // With parCoupant a change of flag normally protects the point, because it marks where
            // one kind of line stops. It is dropped only when it lies at the height of k, at x of
            // at least 0.01 and no nearer the axis than k.
            garde = !(c.m_point.x >= 0.01f && c.m_point.y == k.m_point.y && c.m_point.x >= k.m_point.x);
        } else if (EstPoint(c)) {
            if (c.m_point.Distance(d) < t) {
                garde = false;
            } else if (i + 1 < n && EstPoint(At(i + 1))) {
                // u is the unit direction from d to c, so the product is the distance of the next
                // point from that line. With d (0,0), c (1,0) and a next point (5,0.00005), a t of
                // 0.0001 drops c.
                const NCVecteur2D u = Unitaire(c.m_point - d);
                garde = !(std::fabs(Vectoriel2D(u, At(i + 1).m_point - d)) < t);
            }
        } else if (EstArc(c)) {
            garde = !(c.GetRayon() < t);
        }
        if (!garde) continue;
        w.AjouteElement(c);
        k = c;
        d = c.GetPointFin();
    }
    Copie(w);
}

// Shortens the runs of axis points at both ends to their innermost point. For x values 0, 0, 5, 5,
// 0, 0 one point goes at each end and elements 1 to 4 remain.
void NCProfilEvolue::NettoieAxe(float t)
{
    const UINT n = GetNombre();
    if (n < 2) return;
    auto surAxe = [&](UINT i) { return EstPoint(At(i)) && std::fabs(At(i).m_point.x) < t; };
    UINT finales = 0;
    for (UINT i = n - 1; i >= 1 && surAxe(i) && surAxe(i - 1); --i) ++finales;
    UINT initiales = 0;
    // The bound leaves out what the trailing run has already taken, so the two counts cannot
    // overlap. With three points all on the axis, finales is 2, initiales is 0 and element 0
    // survives.
    for (UINT i = 0; i + 1 < n - finales && surAxe(i) && surAxe(i + 1); ++i) ++initiales;
    if (finales == 0 && initiales == 0) return;
    NCProfilEvolue w;
    w.CopieAccroches(*this);
    for (UINT i = initiales; i < n - finales; ++i) w.AjouteElement(At(i));
    Copie(w);
}

// Keeps the part of the profile at x >= 0. p is the end of the previous element and f its flag,
// and both move on even when nothing was written, so each crossing is worked out from the real
// outline and not from the clipped one.
void NCProfilEvolue::CoupeAxe()
{
    const UINT n = GetNombre();
    if (n == 0) return;
    // Twice the absolute limits gives an axis segment that covers the whole height of the profile
    // whatever the signs of its limits.
    const NCSegment2D axe(NCVecteur2D(0.0f, -2.0f * std::fabs(GetYMin())),
                          NCVecteur2D(0.0f, 2.0f * std::fabs(GetYMax())));
    NCProfilEvolue w;
    w.CopieAccroches(*this);
    NCVecteur2D p = At(0).GetPointDebut();
    int f = At(0).coupant;
    if (p.x >= 0.0f) w.AjoutePoint(p.x, p.y, f);
    for (UINT i = 1; i < n; ++i) {
        const NCVecteur2DEvolue e = At(i);
        if (EstPoint(e)) {
            const NCVecteur2D q = e.m_point;
            if (p.x >= 0.0f && q.x >= 0.0f) {
                w.AjouteElement(e);
            } else if (p.x < 0.0f && q.x < 0.0f) {
                // wholly on the negative side
            } else {
                // The line changes side. From (4,0) to (-4,8) the crossing (0,4) is written with
                // the earlier flag f and the end is left out; coming back to (4,16), the crossing
                // (0,12) is written first and then the end.
                NCVecteur2D x1, x2;
                const int c = IntersecteSegments2D(NCSegment2D(p, q), axe, x1, x2);
                if (c == 2) {
                    w.AjoutePoint(x1.x, x1.y, f);
                    w.AjoutePoint(x2.x, x2.y, e.coupant);
                } else {
                    if (c == 1) w.AjoutePoint(x1.x, x1.y, f);
                    if (q.x >= 0.0f) w.AjouteElement(e);
                }
            }
            p = q;
            f = e.coupant;
            continue;
        }
        if (e.GetRayon() < 1e-4f) continue;
        const NCVecteur2D s = e.m_arc.start;
        const NCVecteur2D fin = e.m_arc.end;
        // An arc need not start where the previous element ended; the straight joint between them
        // may itself come back over the axis.
        if (p.x < 0.0f) {
            NCVecteur2D x1, x2;
            if (IntersecteSegments2D(NCSegment2D(p, s), axe, x1, x2) == 1) w.AjoutePoint(x1.x, x1.y, f);
        }
        NCVecteur2D x1, x2;
        int nombre = 0;
        const int code = e.IntersecteSegment(axe.m_p0, axe.m_p1, x1, x2, nombre);
        const bool sPositif = s.x >= 0.0f;
        const bool ePositif = fin.x >= 0.0f;
        auto arc = [&](const NCVecteur2D& a, const NCVecteur2D& b) {
            w.AjouteArc(e.m_arc.center, a, b, e.m_arc.direction, e.coupant);
        };
        if (code == 3) {
            // The cases below rely on x1 coming before x2 along the arc, since they build pieces
            // from s to x1 and from x2 to fin.
            e.OrdonnePoints(x1, x2);
            const bool sur1 = e.IsSurArc(x1);
            const bool sur2 = e.IsSurArc(x2);
            if (sPositif && ePositif) {
                // The arc dips behind the axis between the crossings: its two outer pieces stay
                // and a line on the axis joins them.
                if (sur1 && sur2) {
                    arc(s, x1);
                    w.AjoutePoint(x1.x, x1.y, e.coupant);
                    w.AjoutePoint(x2.x, x2.y, e.coupant);
                    arc(x2, fin);
                } else {
                    // The circle crosses the axis away from the arc: the arc stays whole.
                    w.AjouteElement(e);
                }
            } else if (!sPositif && !ePositif) {
                // Only the middle of the arc bulges out to the positive side, so just the piece
                // between the crossings is kept.
                if (sur1 && sur2) {
                    w.AjoutePoint(x1.x, x1.y, e.coupant);
                    arc(x1, x2);
                    w.AjoutePoint(x2.x, x2.y, e.coupant);
                }
            } else if (sPositif) {
                // Leaves the positive side at the first crossing on the arc.
                arc(s, sur1 || !sur2 ? x1 : x2);
            } else {
                // Enters the positive side at the last crossing on the arc.
                arc(sur2 || !sur1 ? x2 : x1, fin);
            }
        } else if (sPositif && ePositif) {
            // No crossing, or the axis only touches the circle: a positive arc stays whole.
            w.AjouteElement(e);
        }
        p = fin;
        f = e.coupant;
    }
    // The cuts write some places twice, such as x1 as the end of an arc and again as a point; the
    // merge removes the second one.
    w.FusionnePoints(1e-4f, true);
    Copie(w);
}

bool NCProfilEvolue::CherchePointAvant(UINT a, NCVecteur2D& point, UINT& index, float d, bool boucle) const
{
    return CherchePoint(*this, a, point, index, d, boucle, true);
}

bool NCProfilEvolue::CherchePointApres(UINT a, NCVecteur2D& point, UINT& index, float d, bool boucle) const
{
    return CherchePoint(*this, a, point, index, d, boucle, false);
}

// Reads the sense from the turn at the first element found on the bottom of the bounding box,
// because a closed outline turns there in its own sense. For the square (0,0), (10,0), (10,10),
// (0,10) the walk arrives at (0,0) going down and leaves to the right, a left turn, so the result
// is true. Up to two elements have no such corner: the first arc decides, or true is returned.
bool NCProfilEvolue::IsSensTrigo(float t) const
{
    const UINT n = GetNombre();
    if (n <= 2) {
        for (UINT i = 0; i < n; ++i)
            if (EstArc(At(i))) return At(i).m_arc.direction == 0;
        return true;
    }
    const float xmin = GetXMin(), xmax = GetXMax(), ymin = GetYMin();
    const NCSegment2D bas(NCVecteur2D(xmin, ymin), NCVecteur2D(xmax, ymin));
    const NCVecteur2D coin(xmin, ymin);
    const bool ferme = IsFerme(t);
    for (UINT a = 0; a < n; ++a) {
        const NCVecteur2DEvolue& e = At(a);
        NCVecteur2D q;
        bool avantTrouve = false, apresTrouve = false;
        NCVecteur2D avant, apres;
        UINT iAvant = a, iApres = a;
        if (EstPoint(e)) {
            if (!(std::fabs(bas.DistancePoint(e.m_point)) < t)) continue;
            q = e.m_point;
        } else if (EstArc(e)) {
            NCVecteur2D q2;
            int nombre = 0;
            if (e.IntersecteSegment(bas.m_p0, bas.m_p1, q, q2, nombre) != 1) continue;
            // An arc end that is not the bottom point itself serves as the neighbour; otherwise
            // the search goes on in the elements around it.
            if (e.m_arc.start.Distance(q) >= t) {
                avant = e.m_arc.start;
                avantTrouve = true;
            }
            if (e.m_arc.end.Distance(q) >= t) {
                apres = e.m_arc.end;
                apresTrouve = true;
            }
        } else {
            continue;
        }
        if (!avantTrouve) avantTrouve = CherchePointAvant(a, avant, iAvant, t, ferme);
        if (!apresTrouve) apresTrouve = CherchePointApres(a, apres, iApres, t, ferme);
        NCVecteur2D sommet = q;
        // At the start of an open profile no place comes before q, so the lower corner of the box
        // at xmin takes that role unless q is already there.
        if (!avantTrouve) {
            if (coin.Distance(q) >= t) {
                avant = coin;
            } else {
                // The turn is measured one position further on.
                if (!apresTrouve) return true;
                NCVecteur2D suivant;
                UINT iSuivant = iApres;
                if (!CherchePointApres(iApres, suivant, iSuivant, t, ferme)) return true;
                avant = q;
                sommet = apres;
                apres = suivant;
            }
        } else if (!apresTrouve) {
            if (coin.Distance(q) >= t) {
                apres = coin;
            } else {
                NCVecteur2D precedent;
                UINT iPrecedent = iAvant;
                if (!CherchePointAvant(iAvant, precedent, iPrecedent, t, ferme)) return true;
                apres = q;
                sommet = avant;
                avant = precedent;
            }
        }
        NCVecteur2D u = sommet - avant;
        NCVecteur2D v = apres - sommet;
        u.Normalise();
        v.Normalise();
        const double c = Vectoriel2D(u, v);
        if (EstPoint(e) && std::fabs(c) < 0.001) return u.ProduitScalaire(v) > 0.0f;
        return c > 0.0;
    }
    return true;
}

// Removes points where the outline turns straight back on itself. From (0,0) to (5,0) and back to
// (2,0) the unit directions have a product of -1, so (5,0) goes. The limit of 1e-4 accepts about
// 0.8 degrees off an exact reversal. k stays on the last kept element after a removal, and the
// first and last elements are not removed.
void NCProfilEvolue::SupprimeRetours()
{
    const UINT n = GetNombre();
    if (n <= 1) return;
    NCProfilEvolue w;
    w.AjouteElement(At(0));
    NCVecteur2DEvolue k = At(0);
    bool supprime = false;
    for (UINT i = 1; i < n; ++i) {
        const NCVecteur2DEvolue c = At(i);
        if (EstPoint(c) && EstPoint(k) && i + 1 < n && EstPoint(At(i + 1))) {
            NCVecteur2D u = c.m_point - k.m_point;
            NCVecteur2D v = At(i + 1).m_point - c.m_point;
            u.NormaliseNonNul();
            v.NormaliseNonNul();
            if (std::fabs(u.ProduitScalaire(v) + 1.0f) < 1e-4f) {
                supprime = true;
                continue;
            }
        }
        w.AjouteElement(c);
        k = c;
    }
    if (!supprime) return;
    w.CopieAccroches(*this);
    Copie(w);
}
