#include "geometry/polyhedra/SpheresCellules.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <mutex>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "geometry/polyhedra/CalculParallele.h"
#include "geometry/polyhedra/ListesEntites.h"
#include "geometry/polyhedra/NCBox3.h"
#include "geometry/polyhedra/NCFacette.h"

namespace NCPolyTool {

SpheresCellules::SpheresCellules(const NCBox3& grille)
    : m_grille(grille),
      m_places(size_t(std::max(grille.nx, 0)) * size_t(std::max(grille.ny, 0)) * size_t(std::max(grille.nz, 0)), -1)
{
}

long SpheresCellules::Numero(const NCBox* c) const
{
    if (!c || c->grille != &m_grille) return -1;
    const int i = c->indiceX, j = c->indiceY, k = c->indiceZ;
    if (i < 0 || j < 0 || k < 0 || i >= m_grille.nx || j >= m_grille.ny || k >= m_grille.nz) return -1;
    if (m_grille.Cellule(i, j, k) != c) return -1;
    const long numero = (long(i) * m_grille.ny + j) * m_grille.nz + k;
    return size_t(numero) < m_places.size() ? numero : -1;
}

void SpheresCellules::Prepare(const NCFacette* facettes, UINT debut, UINT fin)
{
    for (long n : m_numeros) m_places[size_t(n)] = -1;
    m_numeros.clear();
    m_cellules.clear();
    m_placesCellules.clear();
    // Each piece of facets lists its facets' cells on a thread (a cell met again by the next
    // facet once); the lists are then placed in the order of the pieces, so the cells are
    // placed in the order of one pass over the facets.
    struct Liste {
        UINT debut = 0;
        std::vector<std::pair<long, NCBox*>> cellules;
    };
    std::vector<Liste> listes;
    std::mutex garde;
    PourMorceaux(fin - debut, 4096, [&](UINT a, UINT b) {
        Liste l;
        l.debut = a;
        long precedente = -1;
        for (UINT k = debut + a; k < debut + b; ++k) {
            if (!facettes[k].actif) continue;
            for (CelluleEntite n = facettes[k].boites.GetPremier(); n; n = n->Suivant()) {
                const long numero = Numero(n->valeur);
                if (numero < 0 || numero == precedente) continue;
                precedente = numero;
                l.cellules.emplace_back(numero, n->valeur);
            }
        }
        const std::lock_guard<std::mutex> verrou(garde);
        listes.push_back(std::move(l));
    });
    std::sort(listes.begin(), listes.end(), [](const Liste& u, const Liste& v) { return u.debut < v.debut; });
    size_t total = 0;
    for (const Liste& l : listes)
        for (const auto& [numero, cellule] : l.cellules) {
            if (m_places[size_t(numero)] >= 0) continue;
            m_places[size_t(numero)] = int(m_cellules.size());
            m_numeros.push_back(numero);
            m_cellules.push_back(cellule);
            Place p;
            p.debut = total;
            total += cellule->facettes.GetNombre();
            m_placesCellules.push_back(p);
        }
    m_x.resize(total);
    m_y.resize(total);
    m_z.resize(total);
    m_rayons.resize(total);
    m_facettes.resize(total);
    // The cells are shared out by their places in the spheres, so that a window of a few
    // thousand cells of a hundred facets each goes to several threads: a cell is filled by the
    // piece its first place falls in (the dense cells about a pole hold their piece longer).
    PourMorceaux(UINT(total), 16384, [&](UINT a, UINT b) {
        struct Sphere {
            float x, y, z, rayon;
            NCFacette* facette;
        };
        std::vector<Sphere> spheres;
        const auto premiere = std::lower_bound(m_placesCellules.begin(), m_placesCellules.end(), size_t(a),
                                               [](const Place& p, size_t v) { return p.debut < v; });
        for (size_t c = size_t(premiere - m_placesCellules.begin());
             c < m_placesCellules.size() && m_placesCellules[c].debut < b; ++c) {
            Place& p = m_placesCellules[c];
            spheres.clear();
            ParcourtListeTab(m_cellules[c]->facettes, [&](NCFacette* g) {
                if (!g->actif) return false;
                spheres.push_back({g->centre.x, g->centre.y, g->centre.z, g->rayon, g});
                if (!(std::isfinite(g->centre.x) && std::isfinite(g->centre.y) && std::isfinite(g->centre.z) &&
                      std::isfinite(g->rayon)))
                    p.fini = false;
                else
                    p.rayonMax = std::max(p.rayonMax, g->rayon);
                return false;
            });
            if (p.fini) {
                // The axis of the centres' widest spread (x on a tie).
                float bas[3] = {0.0f, 0.0f, 0.0f}, haut[3] = {0.0f, 0.0f, 0.0f};
                for (size_t i = 0; i < spheres.size(); ++i) {
                    const float c[3] = {spheres[i].x, spheres[i].y, spheres[i].z};
                    for (int a = 0; a < 3; ++a) {
                        bas[a] = i == 0 ? c[a] : std::min(bas[a], c[a]);
                        haut[a] = i == 0 ? c[a] : std::max(haut[a], c[a]);
                    }
                }
                for (int a = 1; a < 3; ++a)
                    if (haut[a] - bas[a] > haut[p.axe] - bas[p.axe]) p.axe = a;
                auto cle = [axe = p.axe](const Sphere& s) { return axe == 0 ? s.x : axe == 1 ? s.y : s.z; };
                std::sort(spheres.begin(), spheres.end(),
                          [&](const Sphere& u, const Sphere& v) { return cle(u) < cle(v); });
            }
            p.nombre = spheres.size();
            for (size_t i = 0; i < p.nombre; ++i) {
                const Sphere& s = spheres[i];
                m_x[p.debut + i] = s.x;
                m_y[p.debut + i] = s.y;
                m_z[p.debut + i] = s.z;
                m_rayons[p.debut + i] = s.rayon;
                m_facettes[p.debut + i] = s.facette;
            }
        }
    });
    m_premiere = nullptr;
    m_completes.assign(size_t(fin > debut ? fin - debut : 0), 0);
    PourMorceaux(UINT(m_completes.size()), 4096, [&](UINT a, UINT b) {
        for (UINT k = a; k < b; ++k) m_completes[k] = facettes[debut + k].actif && Complete(facettes[debut + k]);
    });
    m_premiere = facettes + debut;
    // Each sphere's rank in the run when its facet is a complete facet of the run, so that the
    // scan leaves out the earlier ones four at a time.
    m_rangs.resize(total);
    PourMorceaux(UINT(total), 16384, [&](UINT a, UINT b) {
        for (UINT s = a; s < b; ++s) {
            const size_t k = size_t(m_facettes[s] - m_premiere);
            m_rangs[s] = m_facettes[s] >= m_premiere && k < m_completes.size() && m_completes[k]
                             ? int32_t(k)
                             : std::numeric_limits<int32_t>::max();
        }
    });
}

bool SpheresCellules::Complete(const NCFacette& f) const
{
    if (m_premiere && &f >= m_premiere && &f < m_premiere + m_completes.size() && f.actif)
        return m_completes[size_t(&f - m_premiere)] != 0;
    if (!(std::isfinite(f.centre.x) && std::isfinite(f.centre.y) && std::isfinite(f.centre.z) &&
          std::isfinite(f.rayon)))
        return false;
    for (CelluleEntite n = f.boites.GetPremier(); n; n = n->Suivant()) {
        const long numero = Numero(n->valeur);
        if (numero < 0 || m_places[size_t(numero)] < 0) return false;
        if (!m_placesCellules[size_t(m_places[size_t(numero)])].fini) return false;
    }
    return true;
}

bool SpheresCellules::Proches(const NCFacette& f, float tol, std::vector<NCFacette*>& proches,
                              bool sansPrecedentes) const
{
    proches.clear();
    if (!std::isfinite(tol) || !Complete(f)) return false;
    // The facets of the run before f that are left out: those of a lower rank.
    const int32_t avant = sansPrecedentes && m_premiere && &f >= m_premiere && &f < m_premiere + m_completes.size()
                              ? int32_t(&f - m_premiere)
                              : 0;
    for (CelluleEntite n = f.boites.GetPremier(); n; n = n->Suivant()) {
        const Place& p = m_placesCellules[size_t(m_places[size_t(Numero(n->valeur))])];
        // A sphere that meets f's has its centre's coordinate along the cell's axis within the
        // sum of the radii and the tolerance of f's, give or take the test's rounding (relative, and absolute where
        // the squares fall below the floats' normal range), which the margin covers.
        const double somme = double(f.rayon) + double(p.rayonMax);
        const double portee = somme + double(tol) + (std::fabs(somme) + std::fabs(double(tol))) * 0x1p-16 + 1e-18;
        const float centre = p.axe == 0 ? f.centre.x : p.axe == 1 ? f.centre.y : f.centre.z;
        const double bas = double(centre) - portee, haut = double(centre) + portee;
        // A centre farther along an axis than the largest sum grown by 2^-11 fails the test: its
        // float square alone exceeds the squared sum by more than the test's band.
        const float limite = (f.rayon + p.rayonMax + tol) * (1.0f + 0x1p-10f);
        const float* xs = m_x.data() + p.debut;
        const float* ys = m_y.data() + p.debut;
        const float* zs = m_z.data() + p.debut;
        const float* cles = p.axe == 0 ? xs : p.axe == 1 ? ys : zs;
        size_t i = size_t(
            std::lower_bound(cles, cles + p.nombre, bas, [](float x, double v) { return double(x) < v; }) - cles);
        const size_t fin = size_t(
            std::upper_bound(cles + i, cles + p.nombre, haut, [](double v, float x) { return v < double(x); }) - cles);
        NCFacette* const* const facettes = m_facettes.data() + p.debut;
        const float* const rayons = m_rayons.data() + p.debut;
        const int32_t* const rangs = m_rangs.data() + p.debut;
        auto essaie = [&](size_t k) {
            if (rangs[k] < avant) return;
            NCFacette* g = facettes[k];
            if (g != &f && NCFacette::SpheresProches(f.centre.x, f.centre.y, f.centre.z, f.rayon, xs[k], ys[k], zs[k],
                                                     rayons[k], tol))
                proches.push_back(g);
        };
#if defined(__SSE2__)
        // Four spheres at a time, with the test's own float operations: a squared distance of
        // the centres beyond the float square of the sum grown by 2^-18 lies beyond the exact
        // square grown by 2^-20 (the float products lose at most 2^-24 each, or the next
        // subnormal, which a float above that square exceeds anyway), where the test fails.
        // One within the float square of the sum shrunk by 2^-18 lies within the exact square,
        // where the test passes, while that square is a normal float. The others are tested one
        // by one.
        const __m128 cx = _mm_set1_ps(f.centre.x), cy = _mm_set1_ps(f.centre.y), cz = _mm_set1_ps(f.centre.z);
        const __m128 ra = _mm_set1_ps(f.rayon), tolerance = _mm_set1_ps(tol);
        const __m128 marge = _mm_set1_ps(1.0f + 0x1p-18f), zero = _mm_setzero_ps();
        const __m128 margeBasse = _mm_set1_ps(1.0f - 0x1p-18f), normale = _mm_set1_ps(0x1p-60f);
        const __m128i rangAvant = _mm_set1_epi32(avant);
        for (; i + 4 <= fin; i += 4) {
            const __m128 dx = _mm_sub_ps(cx, _mm_loadu_ps(xs + i));
            const __m128 dy = _mm_sub_ps(cy, _mm_loadu_ps(ys + i));
            const __m128 dz = _mm_sub_ps(cz, _mm_loadu_ps(zs + i));
            const __m128 carre = _mm_add_ps(_mm_add_ps(_mm_mul_ps(dx, dx), _mm_mul_ps(dy, dy)), _mm_mul_ps(dz, dz));
            const __m128 somme = _mm_add_ps(_mm_add_ps(ra, _mm_loadu_ps(rayons + i)), tolerance);
            const __m128 carreSomme = _mm_mul_ps(somme, somme);
            const __m128 loin =
                _mm_and_ps(_mm_cmpge_ps(somme, zero), _mm_cmpgt_ps(carre, _mm_mul_ps(carreSomme, marge)));
            const __m128 precedente = _mm_castsi128_ps(
                _mm_cmplt_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(rangs + i)), rangAvant));
            const int sures = _mm_movemask_ps(
                _mm_and_ps(_mm_cmpge_ps(somme, normale), _mm_cmple_ps(carre, _mm_mul_ps(carreSomme, margeBasse))));
            for (int restes = ~_mm_movemask_ps(_mm_or_ps(loin, precedente)) & 15; restes; restes &= restes - 1) {
                const int l = __builtin_ctz(unsigned(restes));
                if (!(sures >> l & 1)) {
                    essaie(i + size_t(l));
                    continue;
                }
                NCFacette* g = facettes[i + size_t(l)];
                if (g != &f) proches.push_back(g);
            }
        }
#endif
        for (; i < fin; ++i)
            if (!(std::fabs(f.centre.x - xs[i]) > limite || std::fabs(f.centre.y - ys[i]) > limite ||
                  std::fabs(f.centre.z - zs[i]) > limite))
                essaie(i);
    }
    return true;
}

} // namespace NCPolyTool
