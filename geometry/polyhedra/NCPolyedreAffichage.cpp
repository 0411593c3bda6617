#include <cmath>
#include <memory>

#include "core/geometry/NCAngle.h"
#include "geometry/polyhedra/CalculParallele.h"
#include "geometry/polyhedra/NCPolyedre.h"

// The display steps: sharp edges and smoothed corner normals.
namespace NCPolyTool {

namespace {

constexpr float DegresParRadian = 57.295776f;

// The smoothing's passes go in pieces of this many facets, taken in turn by the threads, so
// that one thread slowed by other work holds the step for one piece only.
constexpr UINT MorceauLissage = 4096;

// Whether asin(x) is below the angle, for the sines of the angles between normals: the arc
// sine is left out where the sine of the angle decides already. Outside a relative band of
// 1e-5 about that sine, the exact arc sine lies farther from the angle than the float arc
// sine's error (a unit of its last place), for angles up to 1.5 radians where the sine grows.
class SousAngle {
public:
    explicit SousAngle(float angle)
        : m_angle(angle), m_rapide(angle > 0.0f && angle <= 1.5f), m_bas(std::sin(double(angle)) * (1.0 - 1e-5)),
          m_haut(std::sin(double(angle)) * (1.0 + 1e-5))
    {
    }
    bool operator()(float x) const
    {
        if (m_rapide) {
            if (double(x) < m_bas) return true;
            if (double(x) > m_haut) return false;
        }
        return std::asin(x) < m_angle;
    }
    // NCFacette::AngleNormales(a, b) is below the angle.
    bool Normales(const NCFacette& a, const NCFacette& b) const
    {
        float x = 0.0f;
        return NCFacette::SinusNormales(a, b, x) ? (*this)(x) : float(NCAngle::Pi) < m_angle;
    }

private:
    float m_angle;
    bool m_rapide;
    double m_bas, m_haut;
};

// The first corner of g at t, or -1.
inline int CoinDe(const NCFacette& g, const NCSommet* t)
{
    return g.sommets[0] == t ? 0 : (g.sommets[1] == t ? 1 : (g.sommets[2] == t ? 2 : -1));
}

// The corner angle of f at corner j, in degrees.
float AngleDuCoin(const NCFacette& f, int j)
{
    const NCVecteur3D& t = *f.sommets[j];
    NCAngle a;
    a.AngleEntre(*f.sommets[(j + 1) % 3] - t, *f.sommets[(j + 2) % 3] - t);
    return float(a) * DegresParRadian;
}

} // namespace

void NCPolyedre::CalculeAretesVives(float angle)
{
    NCArete* aretes = tabAretes->GetElements();
    const UINT n = tabAretes->GetNombre();
    progression.DebutEtape(int(n), 2);
    const SousAngle sous(angle);
    // Each edge reads its two facets' normals and sets only its own mark: the edges are shared
    // out to several threads.
    PourTranches(n, [&](UINT debut, UINT fin) {
        for (UINT i = debut; i < fin; ++i) {
            NCArete& a = aretes[i];
            if (!a.actif || !a.facettes[0] || !a.facettes[1]) continue;
            const NCVecteur3D& na = a.facettes[0]->normale;
            const NCVecteur3D& nb = a.facettes[1]->normale;
            if (!(na.ProduitScalaire(nb) > 0.0f)) continue;
            const float x = na.ProduitVectoriel(nb).Norme();
            if (x <= 0.99f && sous(x)) a.vive = 0;
        }
    });
    if (progression.Rapporte())
        for (UINT i = 0; i < n; ++i) progression.Element(int(i));
}

void NCPolyedre::LisseNormales(float angle, float)
{
    NCFacette* facettes = tabFacettes->GetElements();
    const UINT nf = tabFacettes->GetNombre();
    progression.DebutEtape(int(nf), 5);
    normales.RAZ();
    // A new table's 36 bytes a facet are first written on several threads: on one, their page
    // faults took some 25 ms at a million facets.
    if (normales.Capacite() < 3 * nf)
        normales.DimensionnePartage(3 * nf,
                                    [](UINT n, auto construit) { PourMorceaux(n, 3 * MorceauLissage, construit); });
    // Every corner's normal reads facets that no corner's work changes (it sets only the
    // corner's own index), so all are worked out over several threads, each corner angle once
    // first. The normals take the places of one pass in facet and corner order: each active
    // facet with its three corners the next three, counted ahead. No pass reads the indices:
    // the first clears each facet's own, and marks the active facets with three corners.
    auto complet = [](const NCFacette& f) { return f.sommets[0] && f.sommets[1] && f.sommets[2]; };
    const auto angles = std::make_unique_for_overwrite<float[]>(3 * size_t(nf));
    // The first place of each piece of facets (the pieces the passes take, which start at a
    // multiple of their size), where a first place a facet would take 4 bytes a facet.
    const auto premieres = std::make_unique_for_overwrite<UINT[]>(size_t(nf / MorceauLissage) + 1);
    const auto lisses = std::make_unique_for_overwrite<bool[]>(size_t(nf));
    PourMorceaux(nf, MorceauLissage, [&](UINT debut, UINT fin) {
        for (UINT i = debut; i < fin; ++i) {
            for (int& k : facettes[i].indicesNormales) k = -1;
            lisses[i] = facettes[i].actif && complet(facettes[i]);
            if (lisses[i])
                for (int j = 0; j < 3; ++j) angles[3 * size_t(i) + size_t(j)] = AngleDuCoin(facettes[i], j);
        }
    });
    UINT places = 0;
    for (UINT i = 0; i < nf; ++i) {
        if (i % MorceauLissage == 0) premieres[i / MorceauLissage] = places;
        if (lisses[i]) places += 3;
    }
    auto angleDuCoin = [&](const NCFacette& f, int j) {
        const size_t k = size_t(&f - facettes);
        return k < nf && lisses[k] ? angles[3 * k + size_t(j)] : AngleDuCoin(f, j);
    };
    NCVecteurPlat* place = normales.GetElements();
    const SousAngle sous(angle);
    PourMorceaux(nf, MorceauLissage, [&](UINT debut, UINT fin) {
        UINT premiere = premieres[debut / MorceauLissage];
        for (UINT i = debut; i < fin; ++i) {
            NCFacette* f = &facettes[i];
            if (!lisses[i]) continue;
            premiere += 3;
            for (int j = 0; j < 3; ++j) {
                const NCSommet* t = f->sommets[j];
                NCVecteur3D n = f->normale * angles[3 * size_t(i) + size_t(j)];
                const NCFacette* v = f->voisines[(j + 1) % 3];
                const NCFacette* precedente = f;
                int pas = 0;
                // t's corner in v (the last one for a first neighbour without t); the next
                // facet's is found with it.
                int coin = v ? (v->sommets[0] == t ? 0 : (v->sommets[1] == t ? 1 : 2)) : 0;
                while (v && v != f && v->actif) {
                    if (sous.Normales(*f, *v)) n = n + v->normale * angleDuCoin(*v, coin);
                    if (++pas >= 100) break;
                    const NCFacette* suivante = nullptr;
                    for (const NCFacette* g : v->voisines) {
                        if (!g || !g->actif || g == precedente) continue;
                        if (const int c = CoinDe(*g, t); c >= 0) {
                            suivante = g;
                            coin = c;
                            break;
                        }
                    }
                    precedente = v;
                    v = suivante;
                }
                n.Normalise();
                const UINT k = premiere - 3 + UINT(j);
                place[k] = n;
                f->indicesNormales[j] = int(k);
            }
        }
    });
    normales.ImposeNombre(places);
    // The steps' progress, as the pass in facet order gave it.
    if (progression.Rapporte())
        for (UINT i = 0; i < nf; ++i) progression.Element(int(i));
}

bool NCPolyedre::IsPresDuFil(const NCVecteur3D& point, float distance)
{
    const UINT n = fil.GetNombre();
    for (UINT i = 0; i < n; ++i) {
        const NCFilPoint* p = fil.Element(i);
        if (p->EstPointPropre() && p->GetPoint().Distance(point) < distance) return true;
    }
    return false;
}

} // namespace NCPolyTool
