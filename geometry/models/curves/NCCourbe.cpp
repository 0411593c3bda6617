/*
 * Provides what curves share on top of their own CalculePoint, GetBornes and GetNombrePoints:
 * conversion between parameter, (u, v) and space, adaptive discretisation, and projection of a
 * point onto the curve. Discretise cuts the interval at the junctions given by GetRaccord and
 * fills m_Points through AjoutePoint. The box and the projections read that list and build it
 * first when it is empty. A list already present is reused whatever tolerance is asked for, so a
 * finer one needs a new call to Discretise.
 */
#include "geometry/models/curves/NCCourbe.h"

#include <cmath>

#include "geometry/models/surfaces/NCSurface.h"
#include "geometry/mesh/NCMaillageCol.h"

namespace {

// Foot of the perpendicular from p on the line AB; true when it lies on the segment.
bool PiedSurSegment(const NCVecteur3D& p, const NCVecteur3D& a, const NCVecteur3D& b, NCVecteur3D& pied)
{
    NCVecteur3D d = b - a;
    const float longueur = d.Norme();
    d.NormaliseNonNul();
    // With d of unit length, s is the signed distance from a to the foot, directly comparable with
    // the segment's length.
    const float s = (p - a).ProduitScalaire(d);
    pied = a + d * s;
    return s >= 0.0f && s <= longueur;
}

// Distance from the tip of v to the line through its origin along d, provided d has unit length;
// callers normalise it first.
float Ecart(const NCVecteur3D& d, const NCVecteur3D& v) { return d.ProduitVectoriel(v).Norme(); }

} // namespace

void NCCourbe::CalculePoint(float, NCVecteur3D&, NCVecteur3D*) {}

// Leaves the array untouched, so the callers here set their bounds to 0 beforehand.
void NCCourbe::GetBornes(float[2]) {}

void NCCourbe::ConstruitFilaire(NCMaillageCol* objet, float tolerance)
{
    if (!objet || !objet->GetContour()) return;
    NCListeFilPoint* contour = objet->GetContour();
    float e = 0.0f;
    unsigned int n = GetNombrePoints(tolerance, &e);
    // Two points at least keep the division by n - 1 below defined.
    if (n < 2) n = 2;
    float b[2] = {0.0f, 0.0f};
    GetBornes(b);
    for (unsigned int i = 0; i < n; ++i) {
        NCVecteur3D p;
        CalculePoint3D(b[0] + (b[1] - b[0]) * float(i) / float(n - 1), p);
        contour->AjouteElement()->Set(p, i == 0 ? 3 : 4);
    }
}

// A curve of dimension 2 already yields (u, v). Otherwise the space point is projected onto the
// support surface, and without a surface uv stays zero.
void NCCourbe::CalculePointUV(float t, NCVecteur3D& uv)
{
    if (m_nDimension == 2) {
        CalculePoint(t, uv, nullptr);
        return;
    }
    uv = NCVecteur3D();
    if (!m_pSurface) return;
    NCVecteur3D p;
    CalculePoint(t, p, nullptr);
    float r[2] = {0.0f, 0.0f};
    m_pSurface->Projette(p, r, 0.0f);
    uv = NCVecteur3D(r[0], r[1], 0.0f);
}

// Without a surface, a curve of dimension 2 returns its (u, v) values as the point.
void NCCourbe::CalculePoint3D(float t, NCVecteur3D& point)
{
    if (m_nDimension == 2 && m_pSurface) {
        NCVecteur3D uv;
        CalculePoint(t, uv, nullptr);
        m_pSurface->CalculePoint(uv.x, uv.y, point, nullptr);
        return;
    }
    CalculePoint(t, point, nullptr);
}

// Fills uv and p from point.t, which the caller must set first; the mark is left alone.
void NCCourbe::CalculePointCourbe(NCCourbePoint& point)
{
    if (m_nDimension == 2) {
        CalculePointUV(point.t, point.uv);
        if (m_pSurface)
            m_pSurface->CalculePoint(point.uv.x, point.uv.y, point.p, nullptr);
        else
            point.p = point.uv;
        return;
    }
    CalculePoint(point.t, point.p, nullptr);
    point.uv = NCVecteur3D();
    if (!m_pSurface) return;
    float r[2] = {0.0f, 0.0f};
    m_pSurface->Projette(point.p, r, 0.0f);
    point.uv = NCVecteur3D(r[0], r[1], 0.0f);
}

void NCCourbe::AjoutePoint(const NCCourbePoint& point)
{
    const UINT n = m_Points.GetNombre();
    if (n > 0 && m_bLimiteEspacement && m_fEspacementMax > 0.0f) {
        // Held by value, so it stays usable while points are appended below.
        const NCCourbePoint dernier = *m_Points.Element(n - 1);
        const float d = (point.p - dernier.p).Norme();
        const float q = d / m_fEspacementMax;
        // A gap of 10 with a spacing of 3 gives 3 parts, so two points go in, at one third and two
        // thirds. Fewer than 2 parts add nothing. The bound keeps a huge quotient within int.
        const int nombre = q < 1e6f ? int(q) : 1000000;
        for (int i = 1; i < nombre && nombre >= 2; ++i) {
            const float r = float(i) / float(nombre);
            NCCourbePoint* c = m_Points.AjouteElement();
            c->m_nEntete = dernier.m_nEntete;
            c->t = dernier.t + (point.t - dernier.t) * r;
            c->uv = dernier.uv + (point.uv - dernier.uv) * r;
            // Filled points lie on the straight chord and are not evaluated on the curve.
            c->p = dernier.p + (point.p - dernier.p) * r;
            c->m_nMarque = 0;
        }
    }
    *m_Points.AjouteElement() = point;
}

// Tells Discretise whether it may ignore the surface's grid step: true without a surface, for
// class 25, and for classes 22 and 27 when their base is of class 25.
bool NCCourbe::SurfaceSansLimitePas() const
{
    if (!m_pSurface) return true;
    if (m_pSurface->GetClasse() == 25) return true;
    const int c = m_pSurface->GetClasse();
    if (c != 22 && c != 27) return false;
    NCSurface* base = m_pSurface->GetSurfaceBase();
    return base && base->GetClasse() == 25;
}

// Walks the interval piece by piece between junctions, trying a long step and shortening it until
// the chord fits. Previous points are dropped first, even if the interval turns out to be empty.
void NCCourbe::Discretise(float tolerance, const float* intervalle)
{
    m_Points.Vide();
    m_fDerniereTolerance = tolerance;

    float du = 999999.99f;
    float dv = 999999.99f;
    const bool limite = !SurfaceSansLimitePas();
    if (m_pSurface) {
        unsigned int nu = 0, nv = 0;
        float eu = 0.0f, ev = 0.0f;
        m_pSurface->GetDiscretisation(nu, eu, nv, ev, tolerance);
        float bu[2] = {0.0f, 0.0f}, bv[2] = {0.0f, 0.0f};
        m_pSurface->GetBornes(bu, bv);
        // The largest step allowed in u is one cell of the surface's own grid: 5 points over [0,
        // 1] give 0.25. With 2 points or fewer the huge default stays, which amounts to no limit.
        if (nu > 2) du = std::fabs(bu[1] - bu[0]) / float(nu - 1);
        if (nv > 2) dv = std::fabs(bv[1] - bv[0]) / float(nv - 1);
    }

    float bornes[2] = {0.0f, 0.0f};
    GetBornes(bornes);
    if (intervalle) {
        bornes[0] = intervalle[0];
        bornes[1] = intervalle[1];
    }
    const float a = bornes[0];
    const float b = bornes[1];
    // An empty, reversed or non-numeric interval leaves the list empty.
    if (!(a < b)) return;

    float s = a;
    bool debut = true;
    for (;;) {
        float c = b;
        int j = GetRaccord(s, b, &c);
        // A junction outside (s, b) would never end the walk: take the rest as the last piece.
        if (j >= 1 && !(c > s && c < b)) j = 0;
        const bool dernier = j < 1;
        const float e = dernier ? b : c;
        const bool marqueFin = dernier || j == 2;
        // Steps under a thousandth of the piece are accepted without any check, which guarantees
        // that the shortening ends.
        const float hmin = (e - s) * 0.001f;

        NCCourbePoint P;
        P.t = s;
        CalculePointCourbe(P);
        if (debut) {
            P.m_nMarque = 1;
            AjoutePoint(P);
        }
        // The small excess makes the first try reach the end of the piece, where tc is clamped to
        // e.
        float h = (e - s) + 0.0001f;
        while (s < e) {
            const float tp = s + h;
            const float tc = tp < e ? tp : e;
            NCCourbePoint Q;
            Q.t = tc;
            CalculePointCourbe(Q);
            if (!(h < hmin)) {
                // A chord can fit in space and still jump across several cells in (u, v), so that
                // step is limited separately.
                if (limite && (std::fabs(Q.uv.x - P.uv.x) > du || std::fabs(Q.uv.y - P.uv.y) > dv)) {
                    h *= 0.5f;
                    continue;
                }
                NCVecteur3D D = P.p - Q.p;
                D.NormaliseNonNul();
                NCCourbePoint M;
                M.t = s + (tc - s) * 0.5f;
                if (M.t > e) M.t = e;
                CalculePointCourbe(M);
                if (Ecart(D, P.p - M.p) > tolerance) {
                    h *= 0.5f;
                    continue;
                }
                // An S-shaped stretch can cross its chord at the middle and pass the first test; a
                // second sample at one third catches it.
                M.t = s + (tc - s) * 0.33333334f;
                if (M.t > e) M.t = e;
                CalculePointCourbe(M);
                if (Ecart(D, P.p - M.p) > tolerance) {
                    h *= 0.33333334f;
                    continue;
                }
            }
            // Mark 2 closes a run at a corner or at the end of the interval. At a
            // tangent-continuous junction the mark stays 0 and the run goes on.
            Q.m_nMarque = (tp >= e && marqueFin) ? 2 : 0;
            AjoutePoint(Q);
            s = tc;
            P = Q;
            // Lets the step grow again after a success, so a tight bend does not shorten the rest
            // of the piece.
            h *= 2.0f;
        }
        if (dernier) return;
        s = c;
        // After a corner the next piece stores its start again with mark 1, so the corner appears
        // twice, closing one run and opening the next. After a smooth junction the point is not
        // repeated.
        debut = (j == 2);
    }
}

// Counts points against the deviation in space, since a line in (u, v) may be curved once mapped
// onto the surface.
unsigned int NCCourbe::GetNombrePointsEspace(float tolerance, float* densite)
{
    if (m_nDimension != 2 || !m_pSurface) return GetNombrePoints(tolerance, densite);
    float b[2] = {0.0f, 0.0f};
    GetBornes(b);
    const unsigned int d = GetNombrePoints(tolerance, densite);
    unsigned int nu = 0, nv = 0;
    float eu = 0.0f, ev = 0.0f;
    m_pSurface->GetDiscretisation(nu, eu, nv, ev, tolerance);
    if (d == 2) {
        NCVecteur3D a, z;
        CalculePointUV(b[0], a);
        CalculePointUV(b[1], z);
        // Two points mean a straight line in (u, v). At constant u only v varies, so the surface's
        // count in v is enough, and the reverse at constant v.
        if (a.x == z.x) return nv;
        if (a.y == z.y) return nu;
        return nu > nv ? nu : nv;
    }
    unsigned int n = 2;
    int reussites = 0;
    for (;;) {
        n = n + 1 + unsigned(0.1f * float(n));
        // The count returned at this limit is the one that exceeded 300.
        if (n > 300) break;
        NCVecteur3D precedent;
        CalculePoint3D(b[0], precedent);
        bool passe = true;
        for (unsigned int i = 1; i < n; ++i) {
            NCVecteur3D p, m;
            CalculePoint3D(b[0] + (b[1] - b[0]) * float(i) / float(n - 1), p);
            CalculePoint3D(b[0] + (b[1] - b[0]) * (float(i) - 0.5f) / float(n - 1), m);
            NCVecteur3D D = precedent - p;
            D.NormaliseNonNul();
            if (Ecart(D, precedent - m) > tolerance) passe = false;
            precedent = p;
        }
        reussites = passe ? reussites + 1 : 0;
        // Two successive counts must pass, so that one lucky placement of the samples is not
        // enough.
        if (reussites >= 2) break;
    }
    // Replaces the value left by GetNombrePoints with points per unit of parameter, unless the
    // interval has zero length.
    if (densite && b[1] != b[0]) *densite = float(n) / (b[1] - b[0]);
    return n;
}

void NCCourbe::CalculeBoite()
{
    if (m_Points.GetNombre() == 0) Discretise(0.05f, nullptr);
    m_Boite.RAZ();
    const UINT n = m_Points.GetNombre();
    for (UINT i = 0; i < n; ++i) m_Boite.Ajoute(m_Points.Element(i)->p);
    if (n == 0) return;
    // The extent is taken before the box grows, so both sides gain the same tenth: [0, 10] becomes
    // [-1, 11].
    const NCVecteur3D e = m_Boite.m_Max - m_Boite.m_Min;
    m_Boite.Ajoute(m_Boite.m_Min - e * 0.1f);
    m_Boite.Ajoute(m_Boite.m_Max + e * 0.1f);
}

bool NCCourbe::Projette(NCVecteur3D point, float* t, float uv[2], float tolerance)
{
    if (m_Points.GetNombre() == 0) Discretise(tolerance, nullptr);
    // Rejects distant points early using the box that CalculeBoite fills; Discretise does not
    // update it.
    if (!m_Boite.Contient(point, 1.0f)) return false;
    const UINT n = m_Points.GetNombre();
    if (n == 0) return false;
    return ProjetteIntervalle(0, int(n) - 1, point, t, uv, tolerance);
}

// Looks first for the segment whose interpolated parameter lands nearest on the true curve, then
// halves that segment's interval. A candidate within 10 tolerances already writes t and uv, so
// they may change even when the result is false.
bool NCCourbe::ProjetteIntervalle(int premier, int dernier, NCVecteur3D point, float* t, float uv[2], float tolerance)
{
    if (m_Points.GetNombre() == 0) Discretise(tolerance, nullptr);
    const int n = int(m_Points.GetNombre());
    if (premier < 0) premier = 0;
    if (dernier > n - 1) dernier = n - 1;
    float meilleur = 10.0f * tolerance;
    int indice = 0;
    for (int i = premier + 1; i <= dernier; ++i) {
        const NCCourbePoint A = *m_Points.Element(UINT(i - 1));
        const NCCourbePoint B = *m_Points.Element(UINT(i));
        const float longueur = (B.p - A.p).Norme();
        if (longueur <= 0.0f) continue;
        NCVecteur3D H;
        // The wide margin of 50 tolerances is there because the chord is only a first guess; the
        // evaluated curve point decides below.
        if (!PiedSurSegment(point, A.p, B.p, H) || (H - point).Norme() >= 50.0f * tolerance) continue;
        const float rapport = (H - A.p).Norme() / longueur;
        const float tp = A.t + rapport * (B.t - A.t);
        NCVecteur3D Q;
        CalculePoint3D(tp, Q);
        const float d = (Q - point).Norme();
        if (d >= meilleur) continue;
        meilleur = d;
        indice = i;
        *t = tp;
        NCVecteur3D r;
        CalculePointUV(tp, r);
        uv[0] = r.x;
        uv[1] = r.y;
        if (d < tolerance) return true;
    }
    // Segments are numbered by their end point, from 1 upwards, so 0 means that none qualified.
    if (indice == 0) return false;

    float tlo = m_Points.Element(UINT(indice - 1))->t;
    NCVecteur3D plo = m_Points.Element(UINT(indice - 1))->p;
    float thi = m_Points.Element(UINT(indice))->t;
    NCVecteur3D phi = m_Points.Element(UINT(indice))->p;
    // The halving ends by itself; the cap only guards against non-numbers.
    for (int k = 0; k < 200; ++k) {
        const float tm = (tlo + thi) * 0.5f;
        NCVecteur3D Q;
        CalculePoint3D(tm, Q);
        if ((Q - point).Norme() <= tolerance) {
            *t = tm;
            NCVecteur3D r;
            CalculePointUV(tm, r);
            uv[0] = r.x;
            uv[1] = r.y;
            return true;
        }
        // Keeps the half next to whichever end is closer to the point.
        if ((phi - point).Norme() > (plo - point).Norme()) {
            thi = tm;
            phi = Q;
        } else {
            tlo = tm;
            plo = Q;
        }
        if (std::fabs(thi - tlo) < 0.0001f) return false;
    }
    return false;
}

// Works on the stored points alone, interpolating t and uv without evaluating the curve, so its
// precision is that of the discretisation. When several segments qualify, the last one wins.
bool NCCourbe::ProjettePolyligne(int premier, int dernier, NCVecteur3D point, float* t, float uv[2], float tolerance)
{
    if (m_Points.GetNombre() == 0) Discretise(tolerance, nullptr);
    const int n = int(m_Points.GetNombre());
    if (premier < 0) premier = 0;
    if (dernier > n - 1) dernier = n - 1;
    int trouve = -1;
    float rapport = 0.0f;
    for (int i = premier + 1; i <= dernier; ++i) {
        const NCCourbePoint& A = *m_Points.Element(UINT(i - 1));
        const NCCourbePoint& B = *m_Points.Element(UINT(i));
        const float longueur = (B.p - A.p).Norme();
        if (longueur <= 0.0f) continue;
        NCVecteur3D H;
        if (!PiedSurSegment(point, A.p, B.p, H) || (H - point).Norme() > tolerance) continue;
        trouve = i;
        rapport = (H - A.p).Norme() / longueur;
    }
    if (trouve > 0) {
        const NCCourbePoint& A = *m_Points.Element(UINT(trouve - 1));
        const NCCourbePoint& B = *m_Points.Element(UINT(trouve));
        *t = A.t + rapport * (B.t - A.t);
        uv[0] = A.uv.x + rapport * (B.uv.x - A.uv.x);
        uv[1] = A.uv.y + rapport * (B.uv.y - A.uv.y);
        return true;
    }
    // Near the outside of a corner a point may have no foot on either adjoining segment, so the
    // vertices themselves are tried.
    bool candidat = false;
    for (int i = premier; i <= dernier; ++i) {
        const NCCourbePoint& P = *m_Points.Element(UINT(i));
        if ((P.p - point).Norme() >= tolerance) continue;
        *t = P.t;
        uv[0] = P.uv.x;
        uv[1] = P.uv.y;
        candidat = true;
    }
    return candidat;
}

// With no junction reported, Discretise treats the whole interval as a single piece.
int NCCourbe::GetRaccord(float, float, float*) { return 0; }
