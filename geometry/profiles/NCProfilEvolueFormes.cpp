// Reshaping of profiles of revolution: simplification, chaining, radial offset, filling to the
// axis, undercut removal, explicit arc ends, difference and cutting runs.
#include "geometry/profiles/Contours2D.h"
#include "geometry/profiles/DifferenceSections.h"
#include "geometry/profiles/NCIterateurArc2D.h"
#include "geometry/profiles/NCProfilEvolue.h"

#include <cmath>
#include <vector>

namespace {

bool EstPoint(const NCVecteur2DEvolue& e) { return e.m_type == 0; }
bool EstArc(const NCVecteur2DEvolue& e) { return e.m_type == 1; }

} // namespace

// Slides a window of three elements along the profile and drops b when a lies closer than
// tolerance to the line through b and c. With (0,0), (1,0.001), (2,0) the distance is about 0.002,
// so a tolerance of 0.01 drops the middle point. The output is emptied before this profile is read
// and must be another object.
void NCProfilEvolue::Simplifie(NCProfilEvolue& sortie, float tolerance) const
{
    sortie.RAZ();
    const UINT n = GetNombre();
    std::vector<bool> garde(n, true);
    int a = -1, b = -1;
    for (UINT c = 0; c < n; ++c) {
        if (a >= 0 && b >= 0 && EstPoint(At(UINT(a))) && EstPoint(At(UINT(b))) && EstPoint(At(c))) {
            const NCVecteur2D pa = At(UINT(a)).m_point, pb = At(UINT(b)).m_point, pc = At(c).m_point;
            const NCVecteur2D ba = pb - pa, cb = pc - pb;
            const double d = std::fabs(double(ba.x) * cb.y - double(ba.y) * cb.x) / cb.Norme();
            // After a drop a stays in place, so the next test starts from the last kept point.
            if (d < tolerance)
                garde[size_t(b)] = false;
            else
                a = b;
        } else if (b >= 0) {
            a = b;
        }
        b = int(c);
    }
    for (UINT i = 0; i < n; ++i)
        if (garde[i]) sortie.AjouteElement(At(i));
}

// Chains loose segments by going each time to the unused end nearest to the current end e. An
// empty list returns false before RAZ and leaves the profile as it was; otherwise up to five
// segments may stay unused and the result is still true.
bool NCProfilEvolue::ChaineSegments(const NCListeTabFixe<NCSegment2D>& segments)
{
    const UINT n = segments.GetNombre();
    if (n == 0) return false;
    RAZ();
    std::vector<NCSegment2D> segs;
    for (UINT i = 0; i < n; ++i) segs.push_back(ElementDe(segments, i));
    std::vector<bool> utilise(n, false);
    int depart = -1;
    for (UINT i = 0; i < n; ++i) {
        const NCSegment2D& s = segs[i];
        if (s.m_p0.y != s.m_p1.y && s.m_p0.x > 0.0f && (depart < 0 || s.m_p0.x > segs[size_t(depart)].m_p0.x))
            depart = int(i);
    }
    NCVecteur2D s0(0.0f, 0.0f), e(0.0f, 0.0f);
    if (depart >= 0) {
        s0 = segs[size_t(depart)].m_p0;
        e = segs[size_t(depart)].m_p1;
        AjoutePoint(s0.x, s0.y, 1);
        utilise[size_t(depart)] = true;
    } else {
        utilise[0] = true;
    }
    for (UINT passe = 0; passe < n; ++passe) {
        int meilleur = -1;
        bool premiereExtremite = true;
        float distance = 1e7f;
        for (UINT i = 0; i < n; ++i) {
            if (utilise[i]) continue;
            const float d0 = segs[i].m_p0.Distance(e);
            if (d0 < distance) {
                distance = d0;
                meilleur = int(i);
                premiereExtremite = true;
            }
            const float d1 = segs[i].m_p1.Distance(e);
            if (d1 < distance) {
                distance = d1;
                meilleur = int(i);
                premiereExtremite = false;
            }
        }
        if (meilleur < 0) {
            AjoutePoint(s0.x, s0.y, 1);
            break;
        }
        const NCSegment2D& s = segs[size_t(meilleur)];
        const NCVecteur2D proche = premiereExtremite ? s.m_p0 : s.m_p1;
        // Only the near end is written. The far end becomes e and is stood for by the near end of
        // the next segment, or by s0 at the closure, so a small gap leaves one point instead of
        // two.
        AjoutePoint(proche.x, proche.y, 1);
        e = premiereExtremite ? s.m_p1 : s.m_p0;
        utilise[size_t(meilleur)] = true;
        if (e.Distance(s0) < 0.0001f) {
            AjoutePoint(s0.x, s0.y, 1);
            break;
        }
    }
    UINT restants = 0;
    for (UINT i = 0; i < n; ++i)
        if (!utilise[i]) ++restants;
    return restants <= 5;
}

// Appends source moved by dx in x; the loop does not empty this profile first. Points pushed past
// the axis are clamped to x = 0: with dx = -5, (3,0) gives (0,0).
void NCProfilEvolue::DecaleRayon(const NCProfilEvolue& source, float dx, float tolerance)
{
    if (std::fabs(dx) < 0.01f) {
        CopieElements(&source);
        return;
    }
    bool rien = true;
    const UINT n = source.GetNombre();
    for (UINT i = 0; i < n; ++i) {
        const NCVecteur2DEvolue& e = source.At(i);
        if (EstPoint(e)) {
            NCVecteur2DEvolue d = e;
            const float x = e.m_point.x + dx;
            if (x < 0.0f) {
                d.m_point.x = 0.0f;
                AjouteElement(d);
                continue;
            }
            // The first element to land on the positive side gets a point on the axis at its own
            // height before it, so the outline starts from x = 0.
            if (rien) {
                AjoutePoint(0.0f, e.m_point.y, e.coupant);
                rien = false;
            }
            d.m_point.x = x;
            AjouteElement(d);
            continue;
        }
        const NCVecteur2DEvolue::Arc& arc = e.m_arc;
        // An arc moves whole only if its centre and both ends stay at x >= 0. Otherwise it is
        // sampled into points, and those not strictly beyond the axis are left out.
        if (arc.center.x + dx >= 0.0f && arc.start.x + dx >= 0.0f && arc.end.x + dx >= 0.0f) {
            NCVecteur2DEvolue d = e;
            d.m_arc.center.x += dx;
            d.m_arc.start.x += dx;
            d.m_arc.end.x += dx;
            if (rien) {
                AjoutePoint(0.0f, arc.start.y, e.coupant);
                rien = false;
            }
            AjouteElement(d);
            continue;
        }
        NCIterateurArc2D it(arc, tolerance);
        while (it.Avance()) {
            const NCVecteur2D p = PointSurArc2D(it);
            if (!(p.x + dx > 0.0f)) continue;
            if (rien) {
                AjoutePoint(0.0f, p.y, e.coupant);
                rien = false;
            }
            AjoutePoint(p.x + dx, p.y, e.coupant);
        }
    }
}

// A profile without height is refused, and one lying on both sides of the axis is cut instead of
// filled.
bool NCProfilEvolue::RemplitAxe(int flag)
{
    const float ymin = GetYMin(), ymax = GetYMax();
    if (std::fabs(ymax - ymin) < 0.0001f) return false;
    const float xmin = GetXMin(), xmax = GetXMax();
    if (xmin < -0.0001f && xmax > 0.0001f) {
        CoupeAxe();
        return true;
    }
    // The rectangle reaches from the axis to the nearest side of the profile: x from 5 to 12 gives
    // 5, x from -12 to -5 gives -5.
    const float x = xmax < -0.0001f ? xmax : xmin;
    NCProfilEvolue rectangle;
    rectangle.AjoutePoint(0.0f, ymin, flag);
    rectangle.AjoutePoint(x, ymin, flag);
    rectangle.AjoutePoint(x, ymax, flag);
    rectangle.AjoutePoint(0.0f, ymax, flag);
    rectangle.AjoutePoint(0.0f, ymin, flag);
    EnveloppeProfils(this, &rectangle);
    return true;
}

// Walks the profile counterclockwise with f as the greatest x reached so far, and moves points
// short of it out to f: x values 0, 10, 6, 12 become 0, 10, 10, 12. The sense is set first because
// the running maximum depends on the direction of the walk.
void NCProfilEvolue::SupprimeContreDepouilles()
{
    if (!IsSensTrigo(0.01f)) Inverse();
    NCProfilEvolue w;
    w.CopieAccroches(*this);
    float f = -1e8f;
    const float ymin = GetYMin(), ymax = GetYMax();
    const UINT n = GetNombre();
    for (UINT i = 0; i < n; ++i) {
        const NCVecteur2DEvolue& e = At(i);
        if (EstPoint(e)) {
            if (e.m_point.x > f) {
                w.AjouteElement(e);
                f = e.m_point.x;
            } else {
                w.AjoutePoint(f, e.m_point.y, e.coupant);
            }
            continue;
        }
        if (!EstArc(e)) {
            w.AjouteElement(e);
            continue;
        }
        if (e.GetRayon() < 0.0001f) continue;
        NCVecteur2D mn, mx;
        e.GetBoiteArc(mn, mx);
        const float j = mx.x;
        const NCVecteur2D s = e.m_arc.start, fin = e.m_arc.end;
        if (j < f) {
            w.AjoutePoint(f, s.y, e.coupant);
            w.AjoutePoint(f, fin.y, e.coupant);
            continue;
        }
        // An arc that ends at its greatest x stays whole. Another one is cut at t, where it
        // reaches x = j, and continued straight to the height of its end.
        if (fin.x + 0.001f >= j) {
            w.AjouteElement(e);
        } else {
            NCVecteur2D t, t2;
            int nombre = 0;
            // Doubling the absolute limits makes the vertical span ymin to ymax whatever their
            // signs: 5 and 20 give -10 to 40.
            const int code = e.IntersecteSegment(NCVecteur2D(j, -2.0f * std::fabs(ymin)),
                                                 NCVecteur2D(j, 2.0f * std::fabs(ymax)), t, t2, nombre);
            if (code == 1) {
                if (e.GetRayon() > 0.0f) w.AjouteArc(e.m_arc.center, s, t, e.m_arc.direction, e.coupant);
                w.AjoutePoint(j, fin.y, e.coupant);
            } else {
                w.AjoutePoint(f, s.y, e.coupant);
                w.AjoutePoint(f, fin.y, e.coupant);
            }
        }
        f = j;
    }
    w.FusionnePoints(0.0001f, true);
    Copie(w);
}

// Follows each arc with a point at its end carrying the same flag, unless the next element already
// is that point. An inserted point is visited next and passed over, so the loop ends although
// GetNombre grows.
bool NCProfilEvolue::AjoutePointsFinArc()
{
    bool insere = false;
    for (UINT i = 0; i < GetNombre(); ++i) {
        const NCVecteur2DEvolue e = At(i);
        if (!EstArc(e) || e.GetRayon() < 0.0001f) continue;
        if (i + 1 < GetNombre()) {
            const NCVecteur2DEvolue& suivant = At(i + 1);
            if (EstPoint(suivant) && suivant.coupant == e.coupant && suivant.m_point.Distance(e.m_arc.end) < 0.001f)
                continue;
        }
        NCVecteur2DEvolue point;
        point.SetEvolution(e.m_arc.end.x, e.m_arc.end.y, e.coupant);
        InsereElement(i + 1, point);
        insere = true;
    }
    return insere;
}

// Keeps only the first contour of the difference. An empty difference clears the profile and still
// counts as success, while a thrown int returns false before this profile is written.
bool NCProfilEvolue::Soustrait(const NCProfilEvolue* a, const NCProfilEvolue* b)
{
    if (!a || !b) return false;
    NCProfil2D sa, sb;
    ContourDepuisProfil(*a, sa);
    ContourDepuisProfil(*b, sb);
    NCListeS<NCProfil2D> resultat;
    try {
        DifferenceSections(sa, sb, resultat, 0.0001f);
    } catch (int) {
        return false;
    }
    const NCProfil2D* premiere = resultat.Element(0);
    if (!premiere) {
        RAZ();
        return true;
    }
    ProfilDepuisContour(*premiere, *this, 0);
    return true;
}

// Finds the run number k, counted from 0, of consecutive elements flagged v. For flags 0,1,1,0,1
// and v = 1, k = 0 gives 0 to 2 and k = 1 gives 3 to 4. Without such a run the bounds cover the
// whole profile and the result is false.
bool NCProfilEvolue::ChercheZone(UINT k, int v, UINT& premier, UINT& dernier) const
{
    const UINT n = GetNombre();
    premier = 0;
    dernier = n == 0 ? 0 : n - 1;
    if (n == 0) return false;
    UINT compteur = 0;
    bool trouve = false;
    int precedent = At(0).coupant;
    for (UINT i = 0; i < n; ++i) {
        const int flag = At(i).coupant;
        if (flag == v && compteur == k) {
            if (!trouve) {
                // A line is stored by its end point, so the run begins at the element before the
                // first flagged one.
                premier = i == 0 ? 0 : i - 1;
                trouve = true;
            }
            dernier = i;
        } else if (flag != v && precedent == v) {
            ++compteur;
            if (compteur > k) break;
        }
        precedent = flag;
    }
    return trouve;
}
