// The selection commands of the editable profile: collinear, perpendicular and tangent pieces,
// delete, straight piece to arc and back, fillet and chamfer.
#include <cmath>

#include "apps/Kalvex8/Kalvex8Doc.h"
#include "apps/Kalvex8/GeometrieKalvex8.h"
#include "apps/Kalvex8/NCProfilGraph.h"
#include "apps/Kalvex8/NCProfilPreference.h"
#include "core/geometry/NCCercle2D.h"

namespace kalvex {

namespace {

// The angle from the first direction to the second, into (-pi, pi].
float AngleEntre(const NCVecteur2D& u, const NCVecteur2D& v) { return Normalise(Direction(v) - Direction(u)); }

// Read afresh on each call, so a changed preference takes effect at the next command. The commands
// use it to decide whether a piece already lies in the wanted direction.
float ToleranceAngulaire() { return GetPreferencesProfil().m_toleranceAngle; }

} // namespace

// Turns e1 about its held end until it lies along e2, keeping its length. The move goes through
// SetFinSelection or SetDebutSelection, which act on the document's selected element 0, so e1 must
// be that element.
bool NCProfilGraph::RendColineaire(NCVecteur2DEvolue* e1, NCVecteur2DEvolue* e2)
{
    NCVecteur2D a, b, c, d;
    if (!e1 || !e2 || e1->m_type != 0 || e2->m_type != 0 || !Extremites(e1, a, b) || !Extremites(e2, c, d))
        return false;
    const float longueur = a.Distance(b);
    const float theta2 = Direction(d - c);
    const float s = AngleEntre(b - a, d - c);
    const float tolerance = ToleranceAngulaire();
    // e chooses between the two opposite directions that are both collinear. The outline's sense
    // gives the first choice, and the tests below switch it when e1 already runs that way, so a
    // piece that is already collinear swings by a half turn.
    int e = IsSensDirect(false) ? -1 : 1;
    const NCVecteur2D u(std::cos(theta2), std::sin(theta2));
    if (ModeBlocage() == Kalvex8Doc::BLOQUE_DEBUT) {
        // With e1 from (0,0) to (10,0), e2 along +x and e at 1, s is 0 and e becomes -1, so the
        // end goes to (-10,0). The next test cannot undo this, as s is then far from pi.
        if (e == 1 && std::fabs(s) < tolerance) e = -1;
        if (e == -1 && std::fabs(s - kPi) < tolerance) e = 1;
        SetFinSelection(a + u * (float(e) * longueur), 0);
    } else {
        // Here the start is placed from b, so the piece runs against e times u. The two tests
        // therefore swap their angles compared with the branch above.
        if (e == 1 && std::fabs(s - kPi) < tolerance) e = -1;
        if (e == -1 && std::fabs(s) < tolerance) e = 1;
        SetDebutSelection(b + u * (float(e) * longueur), 0);
    }
    if (m_pDocument) m_pDocument->MetAJourDefinition();
    return true;
}

// Works like RendColineaire, with the same need for e1 to be selected element 0, but turns e1 to a
// right angle with e2.
bool NCProfilGraph::RendPerpendiculaire(NCVecteur2DEvolue* e1, NCVecteur2DEvolue* e2)
{
    NCVecteur2D a, b, c, d;
    if (!e1 || !e2 || e1->m_type != 0 || e2->m_type != 0 || !Extremites(e1, a, b) || !Extremites(e2, c, d))
        return false;
    const float longueur = a.Distance(b);
    const float theta2 = Direction(d - c);
    const float s = AngleEntre(b - a, d - c);
    float e = 1.0f;
    // With e at 1 the new direction is theta2 plus 90 degrees, for which s is -90 degrees. A piece
    // that already stands so is sent to the opposite side.
    if (std::fabs(s - e * (-90.0f * kDegre)) < ToleranceAngulaire()) e = -e;
    if (ModeBlocage() == Kalvex8Doc::BLOQUE_DEBUT) {
        // With e2 along +x, a at (0,0) and a length of 10, q is 90 degrees and the end lands on
        // (0,10). If e1 already pointed up, e is -1 and the end lands on (0,-10).
        const float q = 90.0f * kDegre - theta2;
        SetFinSelection(NCVecteur2D(a.x - e * longueur * std::cos(q), a.y + e * longueur * std::sin(q)), 0);
    } else {
        const float q = theta2 + 90.0f * kDegre;
        SetDebutSelection(NCVecteur2D(b.x - e * longueur * std::cos(q), b.y - e * longueur * std::sin(q)), 0);
    }
    if (m_pDocument) m_pDocument->MetAJourDefinition();
    return true;
}

bool NCProfilGraph::PointTangence(const NCVecteur2DEvolue& arc, const NCVecteur2D& p, int t, NCVecteur2D& point) const
{
    const NCVecteur2D& c = arc.m_arc.center;
    const NCCercle2D cercle(c, arc.GetRayon());
    // The circle whose diameter joins the centre to p: from a point on it, centre and p are seen
    // at a right angle, so where it cuts the arc's circle the line to p is tangent. For centre
    // (0,0), radius 3 and p (5,0) the points are (1.8,2.4) and (1.8,-2.4).
    const NCCercle2D thales(NCVecteur2D((c.x + p.x) / 2.0f, (c.y + p.y) / 2.0f), c.Distance(p) / 2.0f);
    NCVecteur2D p1, p2;
    const int n = cercle.Intersecte(thales, p1, p2);
    if (n == 0) return false;
    // t picks one of two tangent points, in the order in which Intersecte returns them; a single
    // contact leaves no choice.
    point = n == 1 || t == 1 ? p1 : p2;
    return true;
}

// Takes one straight piece and one arc that are neighbours, in either order. The first argument
// decides what gives way under a lock at the joint: a straight piece is swung about the joint, an
// arc is turned about it. Otherwise the arc's end at the joint slides to the tangent point seen
// from the far end of the straight piece.
bool NCProfilGraph::RendTangent(NCVecteur2DEvolue* e1, NCVecteur2DEvolue* e2)
{
    if (!e1 || !e2 || e1->m_type == e2->m_type || !SontVoisins(e1, e2)) return false;
    const bool segmentPremier = e1->m_type == 0;
    NCVecteur2DEvolue* segment = segmentPremier ? e1 : e2;
    NCVecteur2DEvolue* arc = segmentPremier ? e2 : e1;
    NCVecteur2D c, d;
    if (!Extremites(segment, c, d)) return false;
    const float longueur = c.Distance(d);
    // A copy, because SetArc overwrites the element's arc while the other values are still needed.
    const NCVecteur2DEvolue::Arc a = arc->m_arc;
    const float ts = arc->GetAngleDebut(), te = arc->GetAngleFin();
    const float tolerance = ToleranceAngulaire();
    int t = IsSensDirect(false) ? 1 : -1;
    // Where they meet: the arc's end at the piece's start, or the piece's end at the arc's start.
    const bool finArc = PrecedentTrace(segment) == arc;
    const NCVecteur2D rayon = finArc ? a.end - a.center : a.start - a.center;
    // The angle from the arc's radius at the joint to the straight piece. The two are tangent when
    // it is 90 or -90 degrees.
    const float r = AngleEntre(rayon, d - c);
    NCVecteur2D tangence;
    if (segmentPremier && finArc) {
        // A piece that is already tangent on the side opposite to t keeps its side when it is
        // swung. With the arc's end at angle 0 and the piece pointing down, r is -90 degrees, t
        // goes from 1 to -1 and the piece still points down.
        if (std::fabs(r - t * (-90.0f * kDegre)) < tolerance) t = -t;
        if (ModeBlocage() == Kalvex8Doc::BLOQUE_DEBUT) {
            SetFinSelection(c + NCVecteur2D(-std::sin(te), std::cos(te)) * (float(t) * longueur), 0);
        } else if (PointTangence(*arc, d, t, tangence)) {
            arc->SetArc(a.center, a.start, tangence, a.direction);
        }
    } else if (segmentPremier) {
        if (std::fabs(r - t * (-90.0f * kDegre)) < tolerance) t = -t;
        if (ModeBlocage() == Kalvex8Doc::BLOQUE_FIN) {
            SetDebutSelection(d - Polaire(NCVecteur2D(), float(t) * longueur, ts + 90.0f * kDegre), 0);
        } else if (PointTangence(*arc, c, t, tangence)) {
            arc->SetArc(a.center, tangence, a.end, a.direction);
            // The straight piece stores its own end, so it has to be put on the arc's new start as
            // well, or a gap would open at the joint.
            segment->m_point = tangence;
        }
    } else if (finArc) {
        // Unlike the straight piece above, an arc that is already tangent is sent to the other
        // side: with r at 90 degrees and t at 1, t becomes -1 and the turn is a half turn.
        if (std::fabs(r - t * (90.0f * kDegre)) < tolerance) t = -t;
        if (ModeBlocage() == Kalvex8Doc::BLOQUE_FIN) {
            float angle = r - 90.0f * kDegre;
            if (t == -1) angle += kPi;
            TourneArcFin(arc, float(t) * angle);
        } else if (PointTangence(*arc, d, t, tangence)) {
            arc->SetArc(a.center, a.start, tangence, a.direction);
        }
    } else {
        if (std::fabs(r - t * (-90.0f * kDegre)) < tolerance) t = -t;
        if (ModeBlocage() == Kalvex8Doc::BLOQUE_DEBUT) {
            float angle = 90.0f * kDegre - r;
            if (t == -1) angle += kPi;
            TourneArcDebut(arc, float(t) * angle);
        } else if (PointTangence(*arc, c, t, tangence)) {
            arc->SetArc(a.center, tangence, a.end, a.direction);
            segment->m_point = tangence;
        }
    }
    RafraichitVues();
    // True means that the pair suited the command. It is also returned when no tangent point was
    // found and nothing moved.
    return true;
}

void NCProfilGraph::SupprimeSelection()
{
    NCVecteur2DEvolue* e = Selection(0);
    const int i = IndexElement(e);
    if (i < 0) return;
    NCVecteur2D p, q;
    // The ends are read while the element is still in the list. A following arc is shifted so that
    // it starts where the deleted piece started; a following straight piece needs nothing, as it
    // stores just its end.
    if (Extremites(e, p, q)) {
        NCVecteur2DEvolue* suivant = Suivant(e, true);
        if (suivant && suivant != e && suivant->m_type == 1) DeplaceArcDebut(suivant, p);
    }
    SupprimeElementGraph(IndexElement(e));
    // Taking out a piece can open the outline, so the closed state and the document's mode are
    // worked out again.
    TesteFermeture();
    VerifieSens(0.01f);
}

void NCProfilGraph::TransformeSelection()
{
    NCVecteur2DEvolue* e = Selection(0);
    NCVecteur2D a, b;
    if (!e || !Extremites(e, a, b)) return;
    if (e->m_type == 1) {
        e->m_type = 0;
        e->m_point = b;
        return;
    }
    e->m_type = 1;
    // The centre is the middle of the piece, which gives a half circle on the same two ends. With
    // sense 0, a piece from (0,0) to (10,0) bulges through (5,-5), outside an outline that runs
    // counter-clockwise.
    e->SetArc(NCVecteur2D((a.x + b.x) / 2.0f, (a.y + b.y) / 2.0f), a, b, IsSensDirect(false) ? 0 : 1);
    e->m_point = b;
}

int NCProfilGraph::Conge(NCVecteur2DEvolue* e1, NCVecteur2DEvolue* e2, float rayon)
{
    if (!e1 || !e2 || e1->m_type != 0 || e2->m_type != 0 || !SontVoisins(e1, e2)) return -1;
    // From here on e1 is the piece that comes first along the outline, whatever the order of
    // selection.
    if (PrecedentTrace(e2) != e1) std::swap(e1, e2);
    const int i = IndexElement(e1);
    NCVecteur2D a1, b1, a2, b2;
    if (!Extremites(e1, a1, b1) || !Extremites(e2, a2, b2)) return -1;
    const float l1 = a1.Distance(b1), l2 = a2.Distance(b2);
    const float m = std::min(l1, l2);
    const float alpha1 = Direction(b1 - a1), alpha2 = Direction(b2 - a2);
    // Half the angle at the corner, between the first piece seen backwards and the second. For
    // (0,0), (10,0), (10,10) it is 45 degrees.
    const float g = ((alpha1 + kPi) - alpha2) / 2.0f;
    const float tg = std::tan(g);
    const float t = tg * m;
    // The shorter piece sets the largest radius that fits: with a half angle of 45 degrees and a
    // length of 10, that is 10. A zero tangent, where the second piece runs straight back over the
    // first, is refused before it is divided by.
    if (std::fabs(t) < rayon || tg == 0.0f) return -1;
    const float z = t >= 0.0f ? rayon : -rayon;
    const int sens = t >= 0.0f ? 0 : 1;
    // z / tg is the length cut from both pieces. In the example above with radius 3 it is 3, so
    // the arc runs from (7,0) to (10,3) and its centre is (7,3).
    const NCVecteur2D p1 = a1 + NCVecteur2D(std::cos(alpha1), std::sin(alpha1)) * (l1 - z / tg);
    const NCVecteur2D p2 = b2 - NCVecteur2D(std::cos(alpha2), std::sin(alpha2)) * (l2 - z / tg);
    const float distance = std::sqrt(z * z + (z / tg) * (z / tg));
    const float h = alpha2 + g;
    const NCVecteur2D decalage(distance * std::cos(h), distance * std::sin(h));
    NCVecteur2DEvolue arc, autre;
    arc.m_type = autre.m_type = 1;
    arc.coupant = autre.coupant = e1->coupant;
    arc.SetArc(b1 + decalage, p1, p2, sens);
    autre.SetArc(b1 - decalage, p1, p2, sens);
    // The half angle fixes the line through the corner that holds the centre, but not the side.
    // Both candidates are built and the one with the smaller sweep is the rounding: for a right
    // turn from (0,0), (10,0) to (10,-10), one choice of angle gives (13,3) first and the true
    // centre (7,-3) second.
    if (std::fabs(float(autre.GetBalayage())) < std::fabs(float(arc.GetBalayage()))) arc = autre;
    arc.m_point = p2;
    // Read before the insertion, which changes what the last element is. When e1 closes the
    // outline, the corner is the start marker, and the marker must move to the arc's end, where
    // the second piece now begins.
    const bool dernier = e1 == DernierElement();
    e1->m_point = p1;
    if (dernier) Premier()->m_point = p2;
    InsereElementGraph(i + 1, arc);
    // One more than the index of the new element, the same count from 1 that Dessiner uses for its
    // picking names; -1 is the refusal.
    return i + 2;
}

int NCProfilGraph::Chanfrein(NCVecteur2DEvolue* e1, NCVecteur2DEvolue* e2, float d1, float d2)
{
    if (!e1 || !e2 || e1->m_type != 0 || e2->m_type != 0 || !SontVoisins(e1, e2)) return -1;
    if (PrecedentTrace(e2) != e1) {
        std::swap(e1, e2);
        // The distances change places with the pieces, so that each stays with the piece it was
        // given for.
        std::swap(d1, d2);
    }
    const int i = IndexElement(e1);
    NCVecteur2D a1, b1, a2, b2;
    if (!Extremites(e1, a1, b1) || !Extremites(e2, a2, b2)) return -1;
    // A distance equal to the length of its piece is accepted and leaves that piece with no
    // length.
    if (d1 > a1.Distance(b1) || d2 > a2.Distance(b2)) return -1;
    const float alpha1 = Direction(b1 - a1), alpha2 = Direction(b2 - a2);
    // For (0,0), (10,0), (10,10) with distances 2 and 3, the cut runs from (8,0) to (10,3).
    const NCVecteur2D p1 = b1 - NCVecteur2D(std::cos(alpha1), std::sin(alpha1)) * d1;
    const NCVecteur2D p2 = a2 + NCVecteur2D(std::cos(alpha2), std::sin(alpha2)) * d2;
    NCVecteur2DEvolue coupe;
    // Just the far end is stored: the cut starts where e1 ends, which is p1 once e1 has been
    // shortened. It takes the cutting flag of e1.
    coupe.SetEvolution(p2.x, p2.y, e1->coupant);
    const bool dernier = e1 == DernierElement();
    e1->m_point = p1;
    if (dernier) Premier()->m_point = p2;
    InsereElementGraph(i + 1, coupe);
    return i + 2;
}

} // namespace kalvex
