/*
 * Finds the (u, v) of a point on a B-surface or on its offset at distance d. SampleBSurface fills
 * a grid of points and normals, InvertBSurface picks the nearest grid point and improves it step
 * by step with Evalue. The grid must have been sampled from the same surface before the inversion,
 * which reads it without checking.
 */
#include "apps/Brask/InversionBSurface.h"

#include <cmath>

#include "apps/cad-decoders/shared/SurfacesNurbs.h"
#include "apps/cad-decoders/shared/VecteursPolynomes.h"

namespace {

constexpr double kPas = 0.05263157894736842; // 1/19

} // namespace

void GrilleBSurface::Evalue(const EntNurbsSurface& s, double u, double v, double S[3], double Su[3], double Sv[3],
                            double Nrm[3])
{
    int uPret = 0, vPret = 0;
    // Zeroed first, so a surface refused below still leaves every output defined.
    S[0] = S[1] = S[2] = Su[0] = Su[1] = Su[2] = Sv[0] = Sv[1] = Sv[2] = Nrm[0] = Nrm[1] = Nrm[2] = 0.0;
    // The counts must agree with the knots and poles held, or nothing is evaluated.
    if (s.nu < 1 || s.nv < 1 || int(s.noeudsU.size()) != s.nu + s.degreU + 1 ||
        int(s.noeudsV.size()) != s.nv + s.degreV + 1 || s.poles.size() != size_t(4 * s.nu * s.nv))
        return;
    EvaluateNurbsSurface(3, 1, &uPret, &vPret, s.degreU, s.degreV, int(s.noeudsU.size()), int(s.noeudsV.size()),
                         s.noeudsU.data(), s.noeudsV.data(), s.nu, s.poles.data(), u, v, S, Su, Sv, nullptr, nullptr,
                         nullptr, Nrm);
}

void GrilleBSurface::SampleBSurface(const EntNurbsSurface& s)
{
    // Surfaces are told apart by address alone; the samples hold as long as the record at that
    // address is unchanged.
    if (m_surface == &s) return;
    m_surface = &s;
    for (int i = 0; i < N; ++i) {
        m_u[i] = s.u0 + (s.u1 - s.u0) * double(i) * kPas;
        m_v[i] = s.v0 + (s.v1 - s.v0) * double(i) * kPas;
    }
    for (int j = 0; j < N; ++j)
        for (int i = 0; i < N; ++i) {
            double su[3], sv[3];
            Evalue(s, m_u[i], m_v[j], m_points[j][i], su, sv, m_normales[j][i]);
        }
}

int GrilleBSurface::InvertBSurface(const EntNurbsSurface& s, const double P[3], double d, double& u, double& v,
                                   double* Q) const
{
    double meilleur = 999999.9;
    int bi = 0, bj = 0;
    for (int j = 0; j < N; ++j)
        for (int i = 0; i < N; ++i) {
            double G[3];
            for (int k = 0; k < 3; ++k) G[k] = m_points[j][i][k] + d * m_normales[j][i][k];
            const double e = vec_len1(P, G);
            if (e < meilleur) {
                meilleur = e;
                bi = i;
                bj = j;
            }
        }
    const double u0 = m_u[bi], v0 = m_v[bj];
    u = u0;
    v = v0;
    double S[3], Su[3], Sv[3], Nm[3], r[3];
    auto evalue = [&]() {
        Evalue(s, u, v, S, Su, Sv, Nm);
        if (Q)
            for (int k = 0; k < 3; ++k) Q[k] = S[k] + d * Nm[k];
    };
    evalue();
    vec_diff(S, P, r);
    // Here the residual has almost no component along either derivative, which leaves the steps
    // below next to nothing to work with; u restarts from mid-range and v is kept.
    if (std::fabs(vec_ps(r, Su)) < 0.001 && std::fabs(vec_ps(r, Sv)) < 0.001) {
        u = 0.5 * (s.u0 + s.u1);
        evalue();
    }
    double precedente = 0.0;
    for (int passe = 0; passe < 401; ++passe) {
        double O[3];
        for (int k = 0; k < 3; ++k) O[k] = S[k] + d * Nm[k];
        const double distance = vec_len1(P, O);
        // The test is on the change of distance between two passes, not on the distance itself. A
        // return of 0 therefore does not mean that P lies on the surface; compare Q with P for
        // that.
        if (std::fabs(distance - precedente) < 0.001) return 0;
        precedente = distance;
        vec_diff(S, P, r);
        const double uu = vec_ps(Su, Su), vv = vec_ps(Sv, Sv);
        // Each parameter moves by the residual's projection on its own derivative: r = (2,0,0) and
        // Su = (10,0,0) give 20 / 100 = 0.2. A zero derivative leaves its parameter alone, and
        // nothing clamps u or v to the surface's range.
        if (uu > 0.0) u += vec_ps(r, Su) / uu;
        if (vv > 0.0) v += vec_ps(r, Sv) / vv;
        evalue();
    }
    u = u0;
    v = v0;
    return 1;
}
