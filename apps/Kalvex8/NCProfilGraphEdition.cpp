// The element edits of the editable profile and the reconnection that keeps the outline
// continuous: arcs are rigid and are translated to stay connected, a straight piece absorbs a
// change by moving its end point, and a closed profile keeps its first point on its last end.
#include <cmath>

#include "apps/Kalvex8/Kalvex8Doc.h"
#include "apps/Kalvex8/GeometrieKalvex8.h"
#include "apps/Kalvex8/NCProfilGraph.h"

namespace kalvex {

namespace {

// Exact, with no tolerance: joints match because the same coordinates are copied to both sides. A
// point that was computed separately may differ in its last digit and then counts as another
// point.
bool Egaux(const NCVecteur2D& a, const NCVecteur2D& b) { return a.x == b.x && a.y == b.y; }

// The radius of the arc of that sweep through two points d apart; 0 for a sweep that has none.
float RayonCorde(float d, float balayage)
{
    // From chord² = 2r²(1 - cos sweep). A chord of 10 with a sweep of 90 degrees gives k = 2 and a
    // radius of 7.07; with 180 degrees it gives 5. A sweep of zero or a full turn makes k vanish,
    // and the test keeps it from being divided by.
    const double k = 2.0 * (1.0 - std::cos(double(balayage)));
    return k > 1e-12 ? float(std::fabs(std::sqrt(double(d) * d / k))) : 0.0f;
}

// A positive angle turns counter-clockwise: (1,0) about the origin by 90 degrees becomes (0,1).
NCVecteur2D TournePoint(const NCVecteur2D& p, const NCVecteur2D& pivot, float angle)
{
    const float x = p.x - pivot.x, y = p.y - pivot.y;
    const float c = std::cos(angle), s = std::sin(angle);
    return NCVecteur2D(pivot.x + x * c - y * s, pivot.y + x * s + y * c);
}

} // namespace

// ---- reconnection ----

bool NCProfilGraph::RaccordeSuivant(NCVecteur2DEvolue* e)
{
    // Brings the next piece to the end of e after that end has moved. False means that no piece
    // follows.
    NCVecteur2DEvolue* n = SuivantTrace(e);
    if (!n) return false;
    const NCVecteur2D fin = PointFin(e);
    // An arc has its own start and must be shifted. A straight piece starts wherever e ends, so
    // nothing is to be done unless e is the last element: the next piece then starts from the
    // first element's point, which has to follow.
    if (n->m_type == 1)
        DeplaceArcDebut(n, fin);
    else if (e == DernierElement())
        Premier()->m_point = fin;
    return true;
}

bool NCProfilGraph::RaccordePrecedent(NCVecteur2DEvolue* e)
{
    NCVecteur2DEvolue* p = PrecedentTrace(e);
    if (!p) return false;
    // The counterpart of RaccordeSuivant for the start of e. An arc carries its start; a straight
    // piece takes it from the element before.
    const NCVecteur2D debut = e->m_type == 1 ? e->m_arc.start : PointDebut(e);
    if (p->m_type == 1) {
        DeplaceArcFin(p, debut);
        return true;
    }
    p->m_point = debut;
    // The start marker of a closed profile moved: the last end follows it.
    if (p == Premier() && m_ferme) {
        NCVecteur2DEvolue* dernier = DernierElement();
        // Leaves out e, whose own end was just set by the edit, and p, which has already moved.
        if (dernier != p && dernier != e) {
            if (dernier->m_type == 1)
                DeplaceArcFin(dernier, debut);
            else
                dernier->m_point = debut;
        }
    }
    return true;
}

// Shifts the arc so that it starts at q, without changing its radius or sweep, and passes the
// shift on to the arcs that follow it directly. The chain stops at the first straight piece, which
// absorbs the change, or at the last element.
void NCProfilGraph::DeplaceArcDebut(NCVecteur2DEvolue* a, const NCVecteur2D& q)
{
    if (!a || a->m_type != 1) return;
    a->Translate(q - a->m_arc.start);
    NCVecteur2DEvolue* premier = Premier();
    if (a == DernierElement()) {
        // The closure follows the last arc of a closed profile.
        if (!m_ferme || premier == a) return;
        if (premier->m_type == 1) {
            // The first piece is an arc and cannot stretch, so a gap at the closure is filled with
            // a straight piece from the last arc's end to the first arc's start. None is added
            // when the two points are equal.
            if (!Egaux(premier->m_arc.start, a->m_arc.end)) {
                NCVecteur2DEvolue fermeture;
                fermeture.SetEvolution(premier->m_arc.start.x, premier->m_arc.start.y, a->coupant);
                AjouteElement(fermeture);
            }
        } else {
            premier->m_point = a->m_arc.end;
        }
        return;
    }
    NCVecteur2DEvolue* suivant = Suivant(a, false);
    // Just an arc needs this call, as a straight piece takes its start from this arc's end. The
    // recursion goes forward in the list without wrapping, so it ends at the last element.
    if (suivant && suivant->m_type == 1) DeplaceArcDebut(suivant, a->m_arc.end);
}

// The same as DeplaceArcDebut, run backwards: the arc's end goes to q, and the arcs directly
// before it follow until a straight piece or the first element is reached.
void NCProfilGraph::DeplaceArcFin(NCVecteur2DEvolue* a, const NCVecteur2D& q)
{
    if (!a || a->m_type != 1) return;
    a->Translate(q - a->m_arc.end);
    NCVecteur2DEvolue* dernier = DernierElement();
    if (a == Premier()) {
        if (!m_ferme || dernier == a) return;
        if (dernier->m_type == 1) {
            // The closing piece is appended after the last element, so it starts at that element's
            // end and needs just the first arc's new start as its end.
            if (!Egaux(dernier->m_arc.end, a->m_arc.start)) {
                NCVecteur2DEvolue fermeture;
                fermeture.SetEvolution(a->m_arc.start.x, a->m_arc.start.y, a->coupant);
                AjouteElement(fermeture);
            }
        } else {
            dernier->m_point = a->m_arc.start;
        }
        return;
    }
    NCVecteur2DEvolue* precedent = Precedent(a, false);
    if (!precedent) return;
    if (precedent->m_type == 1) {
        DeplaceArcFin(precedent, a->m_arc.start);
        return;
    }
    // A straight piece before the arc absorbs the shift by moving its end, so nothing further back
    // changes.
    precedent->m_point = a->m_arc.start;
    // When the element that absorbed the shift is the start marker of a closed profile, the last
    // end lies on the same point and has to follow.
    if (precedent == Premier() && m_ferme && dernier != a && dernier != precedent) {
        if (dernier->m_type == 1)
            DeplaceArcFin(dernier, a->m_arc.start);
        else
            dernier->m_point = a->m_arc.start;
    }
}

// ---- ends, centre, radius, sweep ----

void NCProfilGraph::SetFin(NCVecteur2DEvolue* e, const NCVecteur2D& p)
{
    if (!e) return;
    // The end of a straight piece is a stored point, so the modes for arcs and locks play no part
    // here.
    if (e->m_type == 0) {
        e->m_point = p;
        RaccordeSuivant(e);
        RafraichitVues();
        return;
    }
    // The arc and its sweep are read first, because SetArc replaces the values they come from.
    const NCVecteur2DEvolue::Arc arc = e->m_arc;
    const float balayage = e->GetBalayage();
    if (ModeArc() == Kalvex8Doc::ARC_RAYON) {
        // The centre and start are handed back unchanged, with p as the new end.
        e->SetArc(arc.center, arc.start, p, arc.direction);
    } else if (ModeBlocage() != Kalvex8Doc::BLOQUE_CENTRE) {
        // The arc through the start and the new end that keeps its sweep.
        const float r = RayonCorde(arc.start.Distance(p), balayage);
        if (r > 0.0f) {
            // The angle of the start seen from the new centre. For a counter-clockwise sweep of 90
            // degrees from (0,0) to (10,0) it is 225 degrees and the centre is (5,5).
            const float e1 = Direction(arc.start - p) + kPi / 2.0f - balayage / 2.0f;
            e->SetArc(arc.start - NCVecteur2D(r * std::cos(e1), r * std::sin(e1)), arc.start, p, arc.direction);
        }
        // The start was held, so just the next piece has to follow. This also runs when no radius
        // was found and the arc was left as it was.
        RaccordeSuivant(e);
        RafraichitVues();
        return;
    } else {
        const float r = (p - arc.center).Norme();
        // With the centre locked, the start turns by the same angle as the end and takes its new
        // radius, which keeps the sweep. Centre (0,0), start (5,0), end (0,5) and p (-6,0) give
        // the start (0,6).
        const float angle = float(e->GetAngleDebut()) + (Direction(p - arc.center) - float(e->GetAngleFin()));
        e->SetArc(arc.center, Polaire(arc.center, r, angle), p, arc.direction);
    }
    // In the two cases that come here both neighbours are checked; the sweep-keeping case has
    // already returned.
    RaccordeSuivant(e);
    RaccordePrecedent(e);
    RafraichitVues();
}

void NCProfilGraph::SetDebut(NCVecteur2DEvolue* e, const NCVecteur2D& p)
{
    if (!e) return;
    if (e->m_type == 0) {
        // A straight piece has no start of its own, so the element before it is moved: an arc is
        // shifted, a point is replaced. With nothing before it there is no start to move.
        NCVecteur2DEvolue* avant = PrecedentTrace(e);
        if (!avant) return;
        if (avant->m_type == 1)
            DeplaceArcFin(avant, p);
        else
            avant->m_point = p;
        // Across the closure, the last end and the start marker are the same place, so the marker
        // takes p as well.
        if (avant == DernierElement() && Premier()->m_type == 0) Premier()->m_point = p;
        // The start marker of a closed profile: the last end follows it.
        if (avant == Premier() && m_ferme) {
            NCVecteur2DEvolue* dernier = DernierElement();
            if (dernier != e && dernier != avant) {
                if (dernier->m_type == 1)
                    DeplaceArcFin(dernier, p);
                else
                    dernier->m_point = p;
            }
        }
        RafraichitVues();
        return;
    }
    const NCVecteur2DEvolue::Arc arc = e->m_arc;
    const float balayage = e->GetBalayage();
    if (ModeArc() == Kalvex8Doc::ARC_RAYON) {
        e->SetArc(arc.center, p, arc.end, arc.direction);
    } else if (ModeBlocage() != Kalvex8Doc::BLOQUE_CENTRE) {
        // Mirrors SetFin: the end is held, the arc is rebuilt through p with the same sweep, and
        // just the piece before it is reconnected.
        const float r = RayonCorde(p.Distance(arc.end), balayage);
        if (r > 0.0f) {
            const float g = Direction(p - arc.end) + kPi / 2.0f - balayage / 2.0f;
            e->SetArc(p - NCVecteur2D(r * std::cos(g), r * std::sin(g)), p, arc.end, arc.direction);
        }
        RaccordePrecedent(e);
        RafraichitVues();
        return;
    } else {
        const float r = (arc.center - p).Norme();
        // The end turns by the same angle as the start did, as SetFin does for the other side.
        const float angle = float(e->GetAngleFin()) + (Direction(p - arc.center) - float(e->GetAngleDebut()));
        e->SetArc(arc.center, p, Polaire(arc.center, r, angle), arc.direction);
    }
    RaccordeSuivant(e);
    RaccordePrecedent(e);
    RafraichitVues();
}

void NCProfilGraph::SetFinSelection(const NCVecteur2D& p, int n) { SetFin(Selection(n), p); }

void NCProfilGraph::SetDebutSelection(const NCVecteur2D& p, int n) { SetDebut(Selection(n), p); }

void NCProfilGraph::SetCentre(NCVecteur2DEvolue* a, const NCVecteur2D& q)
{
    if (!a || a->m_type != 1) return;
    const NCVecteur2DEvolue::Arc arc = a->m_arc;
    const float balayage = a->GetBalayage();
    // In this mode the arc moves as a whole, so both of its ends leave their joints and both
    // neighbours are reconnected.
    if (ModeArc() == Kalvex8Doc::ARC_RAYON) {
        a->Translate(q - arc.center);
        RaccordeSuivant(a);
        RaccordePrecedent(a);
    } else if (ModeBlocage() == Kalvex8Doc::BLOQUE_DEBUT) {
        // The start is held and the radius becomes its distance to q; the end is worked out from
        // the old sweep. With start (5,0), q (2,0) and a sweep of 90 degrees, the radius is 3 and
        // the end is (2,3).
        const float r = (arc.start - q).Norme();
        a->SetArc(q, arc.start, Polaire(q, r, Direction(arc.start - q) + balayage), arc.direction);
        RaccordeSuivant(a);
    } else {
        // The end is held in the other cases, including when there is no lock.
        const float r = (arc.end - q).Norme();
        a->SetArc(q, Polaire(q, r, Direction(arc.end - q) - balayage), arc.end, arc.direction);
        RaccordePrecedent(a);
    }
    RafraichitVues();
}

// Keeps the start and end angles, so the sweep does not change, and what is locked decides which
// point stays. It does not refresh the views itself, nor does SetBalayage: that is left to the
// caller.
void NCProfilGraph::SetRayon(NCVecteur2DEvolue* a, float r)
{
    if (!a || a->m_type != 1) return;
    const NCVecteur2DEvolue::Arc arc = a->m_arc;
    const float ts = a->GetAngleDebut(), te = a->GetAngleFin(), balayage = a->GetBalayage();
    if (ModeBlocage() == Kalvex8Doc::BLOQUE_DEBUT) {
        // The centre slides along the radius through the start: start (5,0), old centre (0,0) and
        // r = 3 put it at (2,0).
        const NCVecteur2D c = arc.start - NCVecteur2D(r * std::cos(ts), r * std::sin(ts));
        a->SetArc(c, arc.start, Polaire(c, r, ts + balayage), arc.direction);
        RaccordeSuivant(a);
    } else if (ModeBlocage() == Kalvex8Doc::BLOQUE_FIN) {
        const NCVecteur2D c = arc.end - NCVecteur2D(r * std::cos(te), r * std::sin(te));
        a->SetArc(c, Polaire(c, r, te - balayage), arc.end, arc.direction);
        RaccordePrecedent(a);
    } else {
        // Both ends move about the held centre: the pieces on both sides follow.
        a->SetArc(arc.center, Polaire(arc.center, r, ts), Polaire(arc.center, r, te), arc.direction);
        RaccordePrecedent(a);
        RaccordeSuivant(a);
    }
}

void NCProfilGraph::SetRayonSelection(float r) { SetRayon(Selection(0), r); }

// The sweep is in radians and signed. Centre and radius stay; the start is held when it is locked,
// and otherwise the end is.
void NCProfilGraph::SetBalayage(NCVecteur2DEvolue* a, float balayage)
{
    if (!a || a->m_type != 1) return;
    const NCVecteur2DEvolue::Arc arc = a->m_arc;
    const float r = a->GetRayon();
    // The sense follows the sign of the sweep asked for, so that the arc sweeps exactly it.
    const int sens = balayage < 0.0f ? 1 : balayage > 0.0f ? 0 : arc.direction;
    if (ModeBlocage() == Kalvex8Doc::BLOQUE_DEBUT) {
        a->SetArc(arc.center, arc.start, Polaire(arc.center, r, float(a->GetAngleDebut()) + balayage), sens);
        RaccordeSuivant(a);
    } else {
        a->SetArc(arc.center, Polaire(arc.center, r, float(a->GetAngleFin()) - balayage), arc.end, sens);
        RaccordePrecedent(a);
    }
}

// The input is in degrees here, and in radians in SetBalayage.
void NCProfilGraph::SetBalayageSelection(float degres) { SetBalayage(Selection(0), degres * kPi / 180.0f); }

void NCProfilGraph::TourneArcDebut(NCVecteur2DEvolue* a, float angle)
{
    if (!a || a->m_type != 1) return;
    // A copy of the pivot, which goes back unchanged into SetArc: the joint with the piece before
    // stays exactly where it was, and just the next piece is reconnected.
    const NCVecteur2D pivot = a->m_arc.start;
    a->SetArc(TournePoint(a->m_arc.center, pivot, angle), pivot, TournePoint(a->m_arc.end, pivot, angle),
              a->m_arc.direction);
    RaccordeSuivant(a);
    RafraichitVues();
}

// Turning about the centre moves both ends along the circle, so both neighbours have to be
// reconnected.
void NCProfilGraph::TourneArcCentre(NCVecteur2DEvolue* a, float angle)
{
    if (!a || a->m_type != 1) return;
    const NCVecteur2D pivot = a->m_arc.center;
    a->SetArc(pivot, TournePoint(a->m_arc.start, pivot, angle), TournePoint(a->m_arc.end, pivot, angle),
              a->m_arc.direction);
    RaccordeSuivant(a);
    RaccordePrecedent(a);
    RafraichitVues();
}

// The pivot is the end, so the next piece is not touched and just the one before it follows.
void NCProfilGraph::TourneArcFin(NCVecteur2DEvolue* a, float angle)
{
    if (!a || a->m_type != 1) return;
    const NCVecteur2D pivot = a->m_arc.end;
    a->SetArc(TournePoint(a->m_arc.center, pivot, angle), TournePoint(a->m_arc.start, pivot, angle), pivot,
              a->m_arc.direction);
    RaccordePrecedent(a);
    RafraichitVues();
}

void NCProfilGraph::TranslateSelection(const NCVecteur2D& v)
{
    NCVecteur2DEvolue* e = Selection(0);
    if (!e) return;
    if (e->m_type == 1) {
        // The arc keeps its shape; the neighbours take up the shift. This path does not refresh
        // the views, while the straight one does so through SetDebut and SetFin.
        e->Translate(v);
        RaccordeSuivant(e);
        RaccordePrecedent(e);
        return;
    }
    NCVecteur2D debut, fin;
    if (!Extremites(e, debut, fin)) return;
    // Both targets come from the ends read before any move, so what SetDebut changes along the way
    // does not enter the second one.
    SetDebut(e, debut + v);
    SetFin(e, fin + v);
}

// ---- straight pieces ----

bool NCProfilGraph::SegmentSelection(NCVecteur2D& a, NCVecteur2D& b) const
{
    // Extremites also refuses the first point, which draws no piece, so a selected start marker
    // gives false.
    const NCVecteur2DEvolue* e = Selection(0);
    return e && e->m_type == 0 && Extremites(e, a, b);
}

// Sets one measure of the selected straight piece: the x difference for sorte 1, the y difference
// for 2, the length otherwise. The end that is not held is moved.
void NCProfilGraph::AppliqueValeurSegment(float v, int sorte)
{
    NCVecteur2D a, b;
    if (!SegmentSelection(a, b)) return;
    float longueur = a.Distance(b);
    const bool finBloquee = ModeBlocage() == Kalvex8Doc::BLOQUE_FIN;
    if (finBloquee) {
        // After the swap, a is the held end and b the moving one whichever is locked. The value
        // changes sign, as it is now measured from the other end: (0,0) to (10,0) with its end
        // locked and v = 4 puts the start at (6,0).
        std::swap(a, b);
        longueur = -longueur;
        v = -v;
    }
    const bool maintien = m_pDocument && m_pDocument->m_maintienOrientation;
    NCVecteur2D q;
    if (sorte == 1) {
        q = NCVecteur2D(a.x + v, b.y);
        // Keeps the slope by sliding the point along the piece's line; without this the other
        // coordinate stays and the piece turns.
        if (maintien) q.y = YSurSegment(q.x, q.y);
    } else if (sorte == 2) {
        q = NCVecteur2D(b.x, a.y + v);
        if (maintien) q.x = XSurSegment(q.x, q.y);
    } else {
        // A piece without length has no direction in which to apply a length.
        if (longueur == 0.0f) return;
        // With the end locked both values are negative, so their ratio keeps the sign of the
        // length asked for.
        q = a + (b - a) * (v / longueur);
    }
    // Without a lock the start stays, as when it is locked.
    if (finBloquee)
        SetDebutSelection(q, 0);
    else
        SetFinSelection(q, 0);
}

float NCProfilGraph::YSurSegment(float x, float y) const
{
    NCVecteur2D a, b;
    // Without a straight piece selected, or with a vertical one, where y cannot be derived from x,
    // y comes back as given.
    if (!SegmentSelection(a, b) || b.x == a.x) return y;
    const float m = (b.y - a.y) / (b.x - a.x);
    // On a piece from (0,0) to (10,5), x = 4 gives y = 2.
    return m * x + (b.y - m * b.x);
}

float NCProfilGraph::XSurSegment(float x, float y) const
{
    NCVecteur2D a, b;
    if (!SegmentSelection(a, b)) return x;
    // All points of a vertical piece have the same x, so the slope is not needed. A horizontal
    // one, tested below, cannot give an x and leaves it as it was.
    if (b.x == a.x) return a.x;
    const float m = (b.y - a.y) / (b.x - a.x);
    if (m == 0.0f) return x;
    return (y - (b.y - m * b.x)) / m;
}

int NCProfilGraph::SigneDx() const
{
    NCVecteur2D a, b;
    SegmentSelection(a, b);
    // A zero difference counts as positive, so the result is 1 or -1 and can be used as a factor.
    return b.x - a.x >= 0.0f ? 1 : -1;
}

int NCProfilGraph::SigneDy() const
{
    NCVecteur2D a, b;
    SegmentSelection(a, b);
    return b.y - a.y >= 0.0f ? 1 : -1;
}

bool NCProfilGraph::EstVertical(const NCVecteur2DEvolue* e) const
{
    NCVecteur2D a, b;
    // The comparison is exact, and a piece of no length is neither vertical nor horizontal.
    return e && e->m_type == 0 && Extremites(e, a, b) && a.x == b.x && a.y != b.y;
}

bool NCProfilGraph::EstHorizontal(const NCVecteur2DEvolue* e) const
{
    NCVecteur2D a, b;
    return e && e->m_type == 0 && Extremites(e, a, b) && a.y == b.y && a.x != b.x;
}

void NCProfilGraph::ExtremesX(const NCVecteur2DEvolue& arc, NCVecteur2D& gauche, NCVecteur2D& droite)
{
    const NCVecteur2DEvolue::Arc& a = arc.m_arc;
    // The ends are the first guess; at equal x the start counts as the left one and the end as the
    // right one.
    gauche = a.start.x <= a.end.x ? a.start : a.end;
    droite = a.start.x <= a.end.x ? a.end : a.start;
    const float r = arc.GetRayon();
    const NCVecteur2D ouest(a.center.x - r, a.center.y), est(a.center.x + r, a.center.y);
    // An arc that passes through the circle's leftmost or rightmost point goes further than its
    // ends. From (0,5) counter-clockwise to (0,-5) about the origin, the left point becomes
    // (-5,0).
    if (arc.IsSurArc(ouest)) gauche = ouest;
    if (arc.IsSurArc(est)) droite = est;
}

// ---- the drag ----

bool NCProfilGraph::DeplacePoint(const NCVecteur2D& ancien, const NCVecteur2D& nouveau, NCProfilGraph& cible) const
{
    // The edit is made on cible, whose former content is lost, and this profile stays as it was. A
    // drag can thus be worked out again from the same start.
    cible.Copie(*this);
    bool change = false;
    // Counted before the loop: a closing piece that a reconnection appends is not visited.
    const int n = int(cible.GetNombre());
    for (int i = 0; i < n; ++i) {
        NCVecteur2DEvolue* e = cible.GetElement(i);
        if (e->m_type == 0) {
            // Every point element at the old place moves, so the start marker and the last end of
            // a closed profile go together.
            if (Egaux(e->m_point, ancien)) {
                e->m_point = nouveau;
                change = true;
            }
            continue;
        }
        const NCVecteur2DEvolue::Arc arc = e->m_arc;
        // The start is tested first, so an arc whose start and end coincide is shifted as a whole.
        if (Egaux(arc.start, ancien)) {
            e->Translate(nouveau - ancien);
        } else if (Egaux(arc.center, ancien)) {
            // A dragged centre leaves the start in place; the radius follows and the end is
            // recomputed so that the sweep stays.
            const float r = (arc.start - nouveau).Norme();
            e->SetArc(nouveau, arc.start, Polaire(nouveau, r, Direction(arc.start - nouveau) + e->GetBalayage()),
                      arc.direction);
        } else if (Egaux(arc.end, ancien)) {
            // A dragged end slides round the circle towards the new point, with the radius kept,
            // so it reaches that point just when it lies on the circle.
            e->SetArc(arc.center, arc.start, Polaire(arc.center, e->GetRayon(), Direction(nouveau - arc.center)),
                      arc.direction);
        } else {
            continue;
        }
        change = true;
        // The arc's ends may have left their joints, so both neighbours are brought back to them.
        cible.RaccordePrecedent(e);
        cible.RaccordeSuivant(e);
    }
    // False means that nothing was at the old point and cible is a plain copy.
    return change;
}

} // namespace kalvex
