/*
 * Draws and facets the part of a base surface bounded by loops of (u, v) polylines, leaving
 * evaluation to that base. AjusteBornes and ConstruitFilaire first edit m_Boucles in place:
 * AjusteAngles unwraps the angles of a revolution base, then PrepareBords closes gaps and chains
 * the polylines. Facettise does neither; it takes the loops as they stand, samples and thins them,
 * and sweeps scan lines across the resulting edges. AjusteAngles and AjusteBornes also write into
 * the base surface, so whoever shares that base sees the change.
 */
#include "geometry/models/surfaces/NCSurfaceTrimmee.h"

#include <algorithm>
#include <cmath>

#include "geometry/models/surfaces/NCSurfRevolution.h"
#include "geometry/mesh/NCMaillageCol.h"

namespace {

float Distance2(const NCPointUV& a, const NCPointUV& b)
{
    const float du = a.u - b.u, dv = a.v - b.v;
    return du * du + dv * dv;
}

bool Egaux(const NCPointUV& a, const NCPointUV& b) { return a.u == b.u && a.v == b.v; }

// Points added along a segment for the densities.
int Subdivisions(const NCPointUV& a, const NCPointUV& b, float du, float dv)
{
    // A segment 0.25 long in u at density 10 gives q = 2.5, so 2 + 0 + 1 = 3 pieces. The result is
    // at least 1, which lets callers divide by it, and the cap keeps the conversion to int within
    // range.
    const float q = std::fabs(b.u - a.u) * du;
    const float r = std::fabs(b.v - a.v) * dv;
    const int qi = q < 1e6f ? int(q) : 1000000;
    const int ri = r < 1e6f ? int(r) : 1000000;
    return qi + ri + 1;
}

NCPointUV Interpole(const NCPointUV& a, const NCPointUV& b, float r)
{
    return NCPointUV{a.u + (b.u - a.u) * r, a.v + (b.v - a.v) * r};
}

} // namespace

NCVecteur3D NCSurfaceTrimmee::S(const NCPointUV& p)
{
    NCVecteur3D r;
    if (m_pBase) m_pBase->CalculePoint(p.u, p.v, r, nullptr);
    return r;
}

bool NCSurfaceTrimmee::BaseRevolution() const { return m_pBase && m_pBase->GetClasse() == NCSurfRevolution::CLASSE; }

int NCSurfaceTrimmee::CalculePoint(float u, float v, NCVecteur3D& point, NCVecteur3D* normale)
{
    return m_pBase ? m_pBase->CalculePoint(u, v, point, normale) : 0;
}

void NCSurfaceTrimmee::CalculeDerivees(float u, float v, NCVecteur3D& du, NCVecteur3D& dv)
{
    if (m_pBase) m_pBase->CalculeDerivees(u, v, du, dv);
}

void NCSurfaceTrimmee::GetBornes(float u[2], float v[2])
{
    // Without a base the caller's arrays stay untouched, so they need initial values.
    if (m_pBase) m_pBase->GetBornes(u, v);
}

void NCSurfaceTrimmee::GetDiscretisation(unsigned int& nu, float& densiteU, unsigned int& nv, float& densiteV,
                                         float tolerance)
{
    if (m_pBase) m_pBase->GetDiscretisation(nu, densiteU, nv, densiteV, tolerance);
}

// Returns 0 when the loops are ready. It returns 1 without a base, or at the first free end that
// has no partner or exceeds the gap limit; edits made up to then stay in m_Boucles.
int NCSurfaceTrimmee::PrepareBords(bool simplifie)
{
    if (!m_pBase) return 1;
    if (simplifie) {
        for (NCBoucleUV& b : m_Boucles) {
            for (NCPolyligneUV& p : b.m_Polylignes) {
                std::vector<NCPointUV>& pts = p.m_Points;
                if (pts.empty()) continue;
                const NCVecteur3D I = S(pts[0]);
                size_t k = 1;
                while (k + 1 < pts.size()) {
                    const NCVecteur3D J = S(pts[k]);
                    const NCVecteur3D K = S(pts[k + 1]);
                    const NCVecteur3D c = (I - J).ProduitVectoriel(I - K);
                    if (c.ProduitScalaire(c) < 0.001f)
                        pts.erase(pts.begin() + long(k));
                    else
                        ++k;
                }
            }
            std::vector<NCPolyligneUV>& pl = b.m_Polylignes;
            // Thinning can leave two identical points, a polyline without length that would still
            // count as a neighbour when ends are matched below.
            pl.erase(std::remove_if(pl.begin(), pl.end(),
                                    [](const NCPolyligneUV& p) {
                                        return p.m_Points.size() == 2 && Egaux(p.m_Points[0], p.m_Points[1]);
                                    }),
                     pl.end());
        }
    }
    for (NCBoucleUV& b : m_Boucles) {
        std::vector<NCPolyligneUV>& pl = b.m_Polylignes;
        std::vector<std::pair<NCPointUV, NCPointUV>> ecarts;
        // An end is joined when another polyline starts or stops within a squared (u, v) distance
        // of 1e-5, about 0.003.
        auto joint = [&](size_t moi, const NCPointUV& x) {
            for (size_t o = 0; o < pl.size(); ++o) {
                if (o == moi || pl[o].m_Points.empty()) continue;
                if (Distance2(pl[o].m_Points.front(), x) < 1e-5f || Distance2(pl[o].m_Points.back(), x) < 1e-5f)
                    return true;
            }
            return false;
        };
        // The partner in space of a free end: first (or last) points of the other polylines.
        auto partenaire = [&](size_t moi, const NCPointUV& x, bool debutDAbord, NCPointUV& trouve) {
            const NCVecteur3D X = S(x);
            for (int passe = 0; passe < 2; ++passe) {
                // The preferred kind of end is tried on all polylines before the other kind. With
                // debutDAbord true, pass 0 looks at first points and pass 1 at last points.
                const bool debut = (passe == 0) == debutDAbord;
                for (size_t o = 0; o < pl.size(); ++o) {
                    if (o == moi || pl[o].m_Points.empty()) continue;
                    const NCPointUV& c = debut ? pl[o].m_Points.front() : pl[o].m_Points.back();
                    const NCVecteur3D d = S(c) - X;
                    // Compared in space, not in (u, v): on a closed surface two distant parameter
                    // pairs can be the same point, and such a gap is bridged by a connecting
                    // segment.
                    if (d.ProduitScalaire(d) < 0.001f) {
                        trouve = c;
                        return true;
                    }
                }
            }
            return false;
        };
        for (size_t i = 0; i < pl.size(); ++i) {
            if (pl[i].m_Points.empty()) continue;
            const NCPointUV s = pl[i].m_Points.front();
            const NCPointUV e = pl[i].m_Points.back();
            NCPointUV c;
            if (!joint(i, s)) {
                if (!partenaire(i, s, true, c)) return 1;
                // The limit of 20 applies to each loop separately, since the list is local to the
                // loop.
                if (ecarts.size() >= 20) return 1;
                ecarts.push_back({s, c});
            }
            if (!joint(i, e)) {
                if (!partenaire(i, e, false, c)) return 1;
                if (ecarts.size() >= 20) return 1;
                ecarts.push_back({e, c});
            }
        }
        // A gap is usually met from both sides, as (s, c) and then (c, s), so a pair already seen
        // in either order is skipped; otherwise two connectors would cover the same gap. Exact
        // comparison works because the points are copies of polyline ends.
        for (size_t g = 0; g < ecarts.size(); ++g) {
            bool double_ = false;
            for (size_t h = 0; h < g && !double_; ++h) {
                const bool meme = Egaux(ecarts[g].first, ecarts[h].first) && Egaux(ecarts[g].second, ecarts[h].second);
                const bool inverse =
                    Egaux(ecarts[g].first, ecarts[h].second) && Egaux(ecarts[g].second, ecarts[h].first);
                double_ = meme || inverse;
            }
            if (double_) continue;
            NCPolyligneUV p;
            p.m_Points = {ecarts[g].first, ecarts[g].second};
            pl.push_back(p);
        }
        // Puts the polylines end to end. Polyline 0 keeps its place and direction; for each later
        // position the first remaining one touching the previous end is swapped in. If it touches
        // by its last point it is reversed, so that it too runs onward. When nothing touches, the
        // order is left alone.
        for (size_t pos = 1; pos < pl.size(); ++pos) {
            if (pl[pos - 1].m_Points.empty()) continue;
            const NCPointUV fin = pl[pos - 1].m_Points.back();
            for (size_t k = pos; k < pl.size(); ++k) {
                if (pl[k].m_Points.empty()) continue;
                const bool parDebut = Distance2(pl[k].m_Points.front(), fin) < 1e-5f;
                const bool parFin = !parDebut && Distance2(pl[k].m_Points.back(), fin) < 1e-5f;
                if (!parDebut && !parFin) continue;
                std::swap(pl[pos], pl[k]);
                if (parFin) std::reverse(pl[pos].m_Points.begin(), pl[pos].m_Points.end());
                break;
            }
        }
    }
    return 0;
}

// Makes the v angles of each loop continuous, then moves whole loops by one turn where needed so
// that they share one angular range, which is stored in the revolution base.
void NCSurfaceTrimmee::AjusteAngles()
{
    if (!BaseRevolution() || m_Boucles.empty()) return;
    NCSurfRevolution* rev = static_cast<NCSurfRevolution*>(m_pBase);
    const float deuxPi = 6.2831855f;
    const size_t n = m_Boucles.size();
    std::vector<float> lo(n, 0.0f), hi(n, 0.0f);
    std::vector<bool> vide(n, true);
    for (size_t b = 0; b < n; ++b) {
        bool premier = true;
        float precedent = 0.0f;
        for (NCPolyligneUV& p : m_Boucles[b].m_Polylignes)
            for (NCPointUV& q : p.m_Points) {
                // A jump of more than half a turn is taken as a wrap. After 6.2, a value of 0.1
                // becomes about 6.383; after 0.1, a value of 6.2 becomes about -0.083. The
                // previous angle carries over from polyline to polyline, so the whole loop is
                // unwrapped as one.
                if (!premier && std::fabs(q.v - precedent) > 3.1425927f)
                    q.v += precedent >= 3.1415927f ? deuxPi : -deuxPi;
                if (premier || q.v < lo[b]) lo[b] = q.v;
                if (premier || q.v > hi[b]) hi[b] = q.v;
                premier = false;
                precedent = q.v;
            }
        // A loop without points has no valid lo and hi, and every later step has to skip it.
        vide[b] = premier;
    }
    // Tells whether loop b fits strictly between f and g as it is or moved by one turn either way.
    auto dedans = [&](float f, float g, size_t b, float& decalage) {
        for (float d : {0.0f, deuxPi, -deuxPi})
            if (lo[b] + d > f && hi[b] + d < g) {
                decalage = d;
                return true;
            }
        return false;
    };
    float bas = 0.0f, haut = 0.0f;
    bool fenetre = false;
    for (size_t i = 0; i < n && !fenetre; ++i) {
        if (vide[i]) continue;
        // Tries a window of one turn starting at each loop's lowest angle. The margin of 0.0001
        // lets that loop pass the strict comparison with its own lower end.
        const float f = lo[i] - 0.0001f, g = f + 6.283285f;
        bool tous = true;
        for (size_t b = 0; b < n && tous; ++b) {
            float d = 0.0f;
            tous = vide[b] || dedans(f, g, b, d);
        }
        if (tous) {
            fenetre = true;
            bas = f + 0.0001f;
            haut = g - 0.0001f;
        }
    }
    std::vector<float> pas(n, 0.0f);
    if (!fenetre) {
        size_t b0 = 0;
        while (b0 < n && vide[b0]) ++b0;
        // With no point in any loop the base keeps its angles.
        if (b0 == n) return;
        bas = lo[b0];
        haut = hi[b0];
    }
    for (size_t b = 0; b < n; ++b) {
        if (vide[b]) continue;
        const float centre = 0.5f * (bas + haut);
        const float c = 0.5f * (lo[b] + hi[b]);
        // Picks the shift that brings the loop's middle nearest the middle of the range; a tie
        // keeps the loop where it is. Take loops 3 to 4 and 0.5 to 1: the window runs from 3 to
        // about 9.28, its middle is 6.14, and the second loop moves from 0.75 to about 7.03.
        for (float d : {deuxPi, -deuxPi})
            if (std::fabs(c + d - centre) < std::fabs(c + pas[b] - centre)) pas[b] = d;
        // Without a common window the range grows with each loop placed, so the middle used for
        // the next loop depends on loop order.
        if (!fenetre) {
            bas = std::min(bas, lo[b] + pas[b]);
            haut = std::max(haut, hi[b] + pas[b]);
        }
    }
    rev->m_fAngles[0] = bas;
    rev->m_fAngles[1] = haut;
    // When no loop moves, the points are left as unwrapped, without clamping.
    if (std::none_of(pas.begin(), pas.end(), [](float d) { return d != 0.0f; })) return;
    for (size_t b = 0; b < n; ++b)
        for (NCPolyligneUV& p : m_Boucles[b].m_Polylignes)
            for (NCPointUV& q : p.m_Points) q.v = std::clamp(q.v + pas[b], bas, haut);
}

void NCSurfaceTrimmee::AjusteBornes(int)
{
    if (!m_pBase) return;
    // Angles come first, because moving a loop by a turn changes the v range measured below.
    if (BaseRevolution()) AjusteAngles();
    PrepareBords(m_nFormat == 6);
    // The limits start inverted so that the first point replaces both.
    float u[2] = {100000.0f, -100000.0f}, v[2] = {100000.0f, -100000.0f};
    for (const NCBoucleUV& b : m_Boucles)
        for (const NCPolyligneUV& p : b.m_Polylignes)
            for (const NCPointUV& q : p.m_Points) {
                u[0] = std::min(u[0], q.u);
                u[1] = std::max(u[1], q.u);
                v[0] = std::min(v[0], q.v);
                v[1] = std::max(v[1], q.v);
            }
    m_pBase->SetBornesUV(u, v);
}

void NCSurfaceTrimmee::ConstruitFilaire(NCMaillageCol* objet, float tolerance)
{
    if (!objet || !objet->GetContour() || !m_pBase) return;
    // The adjusted angles are in the base before it is asked for its densities.
    if (BaseRevolution()) AjusteAngles();
    unsigned int nu = 0, nv = 0;
    float du = 0.0f, dv = 0.0f;
    m_pBase->GetDiscretisation(nu, du, nv, dv, tolerance);
    PrepareBords(m_nFormat == 6);
    NCListeFilPoint* fil = objet->GetContour();
    for (const NCBoucleUV& b : m_Boucles)
        for (const NCPolyligneUV& p : b.m_Polylignes) {
            const std::vector<NCPointUV>& pts = p.m_Points;
            if (pts.empty()) continue;
            fil->AjouteElement()->Set(S(pts[0]), 3);
            for (size_t k = 1; k < pts.size(); ++k) {
                const int n = Subdivisions(pts[k - 1], pts[k], du, dv);
                const bool dernier = k + 1 == pts.size();
                for (int j = 1; j <= n; ++j) {
                    // The last point of the polyline is left to the type 5 entry below; written
                    // here as well it would appear twice.
                    if (dernier && j == n) break;
                    fil->AjouteElement()->Set(S(Interpole(pts[k - 1], pts[k], float(j) / float(n))), 4);
                }
            }
            fil->AjouteElement()->Set(S(pts.back()), 5);
        }
}

// Thins each polyline in place, keeping points that stand further than the tolerance from the line
// through their kept neighbours in space.
void NCSurfaceTrimmee::AllegeBords(float tolerance)
{
    for (NCBoucleUV& b : m_Boucles)
        for (NCPolyligneUV& p : b.m_Polylignes) {
            std::vector<NCPointUV>& pts = p.m_Points;
            const size_t n = pts.size();
            if (n < 3) continue;
            std::vector<NCVecteur3D> s(n);
            for (size_t i = 0; i < n; ++i) s[i] = S(pts[i]);
            std::vector<bool> garde(n, false);
            // The middle point is kept as well as the ends: on a closed polyline the ends coincide
            // and give no line to measure from. With five points, 0, 2 and 4 are fixed and only 1
            // and 3 are judged.
            garde[0] = garde[n / 2] = garde[n - 1] = true;
            for (size_t j = 1; j + 1 < n; ++j) {
                if (garde[j]) continue;
                // Both searches stop inside the array because the first and last points are always
                // kept.
                size_t avant = j, apres = j;
                while (!garde[avant]) --avant;
                while (!garde[apres]) ++apres;
                NCVecteur3D d = s[apres] - s[avant];
                d.NormaliseNonNul();
                // Against a unit direction, the length of the cross product is the distance to the
                // line.
                if (d.ProduitVectoriel(s[j] - s[avant]).Norme() > tolerance) garde[j] = true;
            }
            std::vector<NCPointUV> restants;
            for (size_t i = 0; i < n; ++i)
                if (garde[i]) restants.push_back(pts[i]);
            pts.swap(restants);
        }
}

// Returns ascending indices of the points to keep, with the first and last among them, or an empty
// list when the two arrays differ in length. A chord is stretched from the last kept point until
// some point in between strays from it; the point before the chord's end is then kept and becomes
// the new anchor.
std::vector<int> NCSurfaceTrimmee::SimplifieBord(const std::vector<NCPointUV>& uv,
                                                 const std::vector<NCVecteur3D>& espace, float a)
{
    std::vector<int> garde;
    const int n = int(uv.size());
    if (n == 0 || espace.size() != uv.size()) return garde;
    garde.push_back(0);
    int ancre = 0;
    for (int i = 2; i < n; ++i) {
        NCVecteur3D cs = espace[size_t(i)] - espace[size_t(ancre)];
        NCVecteur3D cu(uv[size_t(i)].u - uv[size_t(ancre)].u, uv[size_t(i)].v - uv[size_t(ancre)].v, 0.0f);
        // A chord this short, as when a closed line returns to its anchor, has no usable
        // direction.
        if (cs.Norme() < 0.001f || cu.Norme() < 0.001f) continue;
        cs.Normalise();
        cu.Normalise();
        for (int j = ancre + 1; j < i; ++j) {
            const NCVecteur3D ds = espace[size_t(j)] - espace[size_t(ancre)];
            const NCVecteur3D du(uv[size_t(j)].u - uv[size_t(ancre)].u, uv[size_t(j)].v - uv[size_t(ancre)].v, 0.0f);
            const NCVecteur3D es = cs.ProduitVectoriel(ds);
            const NCVecteur3D eu = cu.ProduitVectoriel(du);
            // Space allows a distance of a, and (u, v) about 0.03 times a. For (0,0), (1,0),
            // (2,0), (2,1) in a plane with a = 0.1, the chord to the last point passes 0.45 from
            // (1,0), so index 2 is kept and the result is 0, 2, 3.
            if (es.ProduitScalaire(es) > a * a || eu.ProduitScalaire(eu) > 0.001f * a * a) {
                garde.push_back(i - 1);
                ancre = i - 1;
                break;
            }
        }
        // Two equal samples in a row mark a vertex of the original polyline, which is kept even if
        // it lies on the chord. Facettise relies on this when it samples.
        if (i < n - 1 && ancre != i && Egaux(uv[size_t(i)], uv[size_t(i + 1)])) {
            garde.push_back(i);
            ancre = i;
        }
    }
    if (garde.back() != n - 1) garde.push_back(n - 1);
    return garde;
}

// Returns 1 for scan lines of constant v and 0 for constant u. V counts edges of nearly constant
// u, H those of nearly constant v, so that the lines tend to cross the aligned edges.
int NCSurfaceTrimmee::ChoisitDirection(const std::vector<NCPointUV>& origines, const std::vector<NCPointUV>& fins)
{
    int V = 0, H = 0;
    float umin = 1e30f, umax = -1e30f, vmin = 1e30f, vmax = -1e30f;
    for (size_t k = 0; k < origines.size() && k < fins.size(); ++k) {
        if (std::fabs(fins[k].u - origines[k].u) < 0.01f) ++V;
        if (std::fabs(fins[k].v - origines[k].v) < 0.01f) ++H;
        for (const NCPointUV& p : {origines[k], fins[k]}) {
            umin = std::min(umin, p.u);
            umax = std::max(umax, p.u);
            vmin = std::min(vmin, p.v);
            vmax = std::max(vmax, p.v);
        }
    }
    // Integer halves, with H tested first: H = 3, V = 5 gives 3 > 2 and direction 0, while H = 1,
    // V = 4 fails 1 > 2 and gives 1. The extents decide only when both counts are zero.
    if (H > V / 2) return 0;
    if (V > H / 2) return 1;
    return vmax - vmin >= umax - umin ? 1 : 0;
}

namespace {

struct Arete {
    NCPointUV origine;
    NCPointUV fin;
    // Index of the edge that ends at this origin; the edges of a loop form a ring through it.
    int precedente = -1;
};

struct Entree {
    float z = 0.0f;
    // Tells on which side of the line the two edges meeting here lie: 1 or -1 one on each side, 2
    // both above, -2 both below, 3 one above and one flat, -3 one below and one flat, 0 both flat.
    int type = 0;
};

struct Evenement {
    float w = 0.0f;
    std::vector<Entree> entrees;
};

// The span ends of a scan line seen from above (+1) or below (-1).
std::vector<float> Bouts(const std::vector<Entree>& entrees, int cote)
{
    // Each entry yields as many ends as it has edges on the side looked at, so ends pair up into
    // spans. A peak of type -2 seen from below gives its z twice, a span of no width that closes
    // the shape.
    std::vector<float> bouts;
    for (const Entree& e : entrees) {
        switch (e.type) {
        case 1:
        case -1: bouts.push_back(e.z); break;
        case 3:
            if (cote > 0) bouts.push_back(e.z);
            break;
        case -3:
            if (cote < 0) bouts.push_back(e.z);
            break;
        case 2:
            if (cote > 0) bouts.insert(bouts.end(), {e.z, e.z});
            break;
        case -2:
            if (cote < 0) bouts.insert(bouts.end(), {e.z, e.z});
            break;
        default: break;
        }
    }
    if (bouts.size() < 2 && !entrees.empty()) bouts = {entrees.front().z, entrees.back().z};
    return bouts;
}

} // namespace

void NCSurfaceTrimmee::Facettise(NCMaillageCol* objet, float a, int mode)
{
    if (!objet || !m_pBase) return;
    NCCollisionConstruct* collecteur = objet->AjouterCollisionConstruct();
    unsigned int nu = 0, nv = 0;
    float du = 0.0f, dv = 0.0f;
    m_pBase->GetDiscretisation(nu, du, nv, dv, a);
    // A density under 0.001 gives step 0, which turns off cutting along the row.
    const float pasU = du >= 0.001f ? 1.0f / du : 0.0f;
    const float pasV = dv >= 0.001f ? 1.0f / dv : 0.0f;

    // Sampled, simplified loops made into one ring of edges each.
    std::vector<Arete> aretes;
    for (const NCBoucleUV& b : m_Boucles) {
        std::vector<NCPointUV> gardes;
        for (const NCPolyligneUV& p : b.m_Polylignes) {
            const std::vector<NCPointUV>& pts = p.m_Points;
            if (pts.empty()) continue;
            std::vector<NCPointUV> uv{pts[0]};
            for (size_t k = 1; k < pts.size(); ++k) {
                const int n = Subdivisions(pts[k - 1], pts[k], du, dv);
                // Starting at 0 on a divided segment repeats its first point on purpose: the
                // doubled sample is what SimplifieBord takes for a corner.
                for (int j = n > 1 ? 0 : 1; j <= n; ++j)
                    uv.push_back(Interpole(pts[k - 1], pts[k], float(j) / float(n)));
            }
            std::vector<NCVecteur3D> espace(uv.size());
            for (size_t k = 0; k < uv.size(); ++k) espace[k] = S(uv[k]);
            for (int k : SimplifieBord(uv, espace, a)) {
                const NCPointUV& q = uv[size_t(k)];
                // Drops those doubles again, as well as the point shared by two successive
                // polylines.
                if (!gardes.empty() && Distance2(q, gardes.back()) < 0.001f * 0.001f) continue;
                gardes.push_back(q);
            }
        }
        if (gardes.size() < 3) continue;
        const int premier = int(aretes.size());
        for (size_t k = 1; k < gardes.size(); ++k) {
            Arete e;
            e.origine = gardes[k - 1];
            e.fin = gardes[k];
            e.precedente = int(aretes.size()) - 1;
            aretes.push_back(e);
        }
        // Closing edge from the last kept point back to the first, unless they coincide.
        if (Distance2(gardes.back(), gardes.front()) >= 0.001f * 0.001f) {
            Arete e;
            e.origine = gardes.back();
            e.fin = gardes.front();
            e.precedente = int(aretes.size()) - 1;
            aretes.push_back(e);
        }
        // The first edge was given the index before it, which belongs to another loop or is -1; it
        // now points to the last edge of its own ring.
        aretes[size_t(premier)].precedente = int(aretes.size()) - 1;
        // Three kept points whose last falls on the first make only two edges and enclose nothing.
        // Cutting the tail leaves the indices of earlier rings valid.
        if (int(aretes.size()) - premier < 3) aretes.resize(size_t(premier));
    }
    if (aretes.empty()) return;

    int direction = 1;
    const int classeBase = m_pBase->GetClasse();
    if (classeBase != 11 && classeBase != 12) {
        std::vector<NCPointUV> o, f;
        for (const Arete& e : aretes) {
            o.push_back(e.origine);
            f.push_back(e.fin);
        }
        direction = ChoisitDirection(o, f);
    }
    // W is the coordinate held fixed on a scan line and Z the one running along it; P turns the
    // pair back into (u, v) order for the base.
    auto W = [&](const NCPointUV& p) { return direction == 1 ? p.v : p.u; };
    auto Z = [&](const NCPointUV& p) { return direction == 1 ? p.u : p.v; };
    auto P = [&](float z, float w) {
        NCVecteur3D r;
        if (direction == 1)
            m_pBase->CalculePoint(z, w, r, nullptr);
        else
            m_pBase->CalculePoint(w, z, r, nullptr);
        return r;
    };
    // Only the direction along the row is cut by a step; the rows themselves lie at the heights of
    // loop vertices.
    const float h = direction == 1 ? pasU : pasV;
    const float eps = 2e-5f;

    std::vector<Evenement> evenements;
    for (const Arete& e : aretes) {
        const float wo = W(e.origine);
        const float de = W(e.fin) - wo;
        // Height of the previous vertex relative to this one; with de it places both neighbouring
        // edges above, below or level, within eps.
        const float df = W(aretes[size_t(e.precedente)].origine) - wo;
        int type;
        if (std::fabs(de) >= eps && de >= 0.0f)
            type = std::fabs(df) >= eps ? (df > 0.0f ? 2 : 1) : 3;
        else if (std::fabs(de) >= eps)
            type = std::fabs(df) >= eps ? (df >= 0.0f ? -1 : -2) : -3;
        else
            type = std::fabs(df) >= eps ? (df >= 0.0f ? 3 : -3) : 0;
        Evenement ev;
        ev.w = wo;
        ev.entrees.push_back(Entree{Z(e.origine), type});
        evenements.push_back(ev);
    }
    std::stable_sort(evenements.begin(), evenements.end(),
                     [](const Evenement& x, const Evenement& y) { return x.w < y.w; });
    std::vector<Evenement> lignes;
    for (const Evenement& ev : evenements) {
        // Vertices within eps of a line's height join that line, which avoids bands with almost no
        // height.
        if (!lignes.empty() && ev.w - lignes.back().w < eps) {
            lignes.back().entrees.insert(lignes.back().entrees.end(), ev.entrees.begin(), ev.entrees.end());
            continue;
        }
        lignes.push_back(ev);
    }
    for (Evenement& l : lignes) {
        const float c = l.w;
        for (const Arete& e : aretes) {
            const float w0 = W(e.origine), w1 = W(e.fin);
            // Strict on both sides: an edge that ends on the line is already entered by its
            // vertex, and w1 - w0 cannot be zero in the division. An edge from z 0, w 0 to z 4, w
            // 2 meets c = 1 at z = 2.
            if (!((w0 < c && c < w1) || (w1 < c && c < w0))) continue;
            const float z = Z(e.origine) + (c - w0) / (w1 - w0) * (Z(e.fin) - Z(e.origine));
            l.entrees.push_back(Entree{z, w1 > w0 ? 1 : -1});
        }
        std::stable_sort(l.entrees.begin(), l.entrees.end(),
                         [](const Entree& x, const Entree& y) { return x.z < y.z; });
        std::vector<Entree> fusion;
        for (const Entree& e : l.entrees) {
            if (!fusion.empty() && e.z - fusion.back().z < eps) {
                // Entries at the same z become one. A vertex of type 2 or 3, either sign, wins
                // over a crossing whichever comes first, since its type says which side the edges
                // are on.
                if (e.type == 2 || e.type == 3 || e.type == -3 || e.type == -2) fusion.back() = e;
                continue;
            }
            fusion.push_back(e);
        }
        l.entrees.swap(fusion);
    }

    for (size_t k = 1; k < lignes.size(); ++k) {
        const float w0 = lignes[k - 1].w, w1 = lignes[k].w;
        // A band lies above its lower line and below its upper one, hence +1 here and -1 for the
        // other. For a triangle with base 0 to 4 and its tip at z 2, this gives 0, 4 below and 2,
        // 2 above.
        std::vector<float> bas = Bouts(lignes[k - 1].entrees, 1);
        std::vector<float> haut = Bouts(lignes[k].entrees, -1);
        const size_t n = std::min(bas.size(), haut.size());
        if (n < 2) continue;
        // When the two lines have different counts, the last slot used takes the outermost end.
        bas[n - 1] = bas.back();
        haut[n - 1] = haut.back();
        for (size_t s = 0; s + 1 < n; s += 2) {
            const float b0 = bas[s], b1 = bas[s + 1], t0 = haut[s], t1 = haut[s + 1];
            NCVecteur3D A = P(b0, w0), D = P(t0, w1), B, C;
            // A and D are the left side of the cell, B and C the right. After each cell the right
            // side becomes the next left side, so neighbours share their corners exactly.
            auto maille = [&]() {
                FacettiseMaille(collecteur, A, B, C, &D, a, mode);
                A = B;
                D = C;
            };
            if (h > 0.0f) {
                // First multiple of h past the leftmost end: with h = 0.5 and an end at 1.2,
                // int(2.4) + 1 = 3 gives 1.5. Using multiples of h makes rows above each other cut
                // at the same z.
                float z = h * (float(int(std::min(b0, t0) / h)) + 1.0f);
                for (; z < std::max(b0, t0); z += h) {
                    // Only one row has begun at this z, so the other side stays on its end point.
                    // Two corners then coincide and FacettiseMaille makes a triangle, giving a fan
                    // along the slanted left edge.
                    if (b0 < t0) {
                        B = P(z, w0);
                        C = P(t0, w1);
                    } else {
                        B = P(b0, w0);
                        C = P(z, w1);
                    }
                    maille();
                }
                z = h * (float(int(std::max(b0, t0) / h)) + 1.0f);
                for (; z < std::min(b1, t1); z += h) {
                    B = P(z, w0);
                    C = P(z, w1);
                    maille();
                }
                // z carries on from the full cells; the row that has already ended keeps its end
                // point while the other goes on.
                for (; z < std::max(b1, t1); z += h) {
                    if (b1 >= t1) {
                        B = P(z, w0);
                        C = P(t1, w1);
                    } else {
                        B = P(b1, w0);
                        C = P(z, w1);
                    }
                    maille();
                }
            }
            // The last cell reaches the true right ends, which seldom fall on a multiple of h.
            // With h = 0 it is the only cell of the span.
            B = P(b1, w0);
            C = P(t1, w1);
            FacettiseMaille(collecteur, A, B, C, &D, a, mode);
        }
    }
}
