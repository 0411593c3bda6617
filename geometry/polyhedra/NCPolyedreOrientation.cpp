#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "geometry/polyhedra/CalculParallele.h"
#include "geometry/polyhedra/NCBox.h"
#include "geometry/polyhedra/NCPolyedre.h"

// Orientation of the whole mesh from a seed facet on its bounding box.
namespace NCPolyTool {

namespace {

// Whether each facet of the table may still be reached (active and not yet marked), one
// byte a facet beside the table, so that the walk's tests do not read the facets
// themselves, scattered over memory; a facet outside the table is read.
class Candidates {
public:
    // Every facet of the table loses its mark: the active ones are candidates (the facets on
    // several threads).
    Candidates(NCFacette* facettes, UINT nombre) : m_debut(facettes), m_etats(nombre)
    {
        PourMorceaux(nombre, 16384, [&](UINT a, UINT b) {
            for (UINT k = a; k < b; ++k) {
                facettes[k].marque = 0;
                m_etats[k] = facettes[k].actif ? 1 : 0;
            }
        });
    }
    // The facets of the table still candidates.
    int Nombre() const { return int(std::count(m_etats.begin(), m_etats.end(), 1)); }
    bool Est(const NCFacette* f) const
    {
        if (!f) return false;
        const size_t k = size_t(f - m_debut);
        if (f < m_debut || k >= m_etats.size()) return f->actif && !f->marque;
        return m_etats[k] != 0;
    }
    void Marque(NCFacette* f)
    {
        f->marque = 1;
        const size_t k = size_t(f - m_debut);
        if (f >= m_debut && k < m_etats.size()) m_etats[k] = 0;
    }

private:
    const NCFacette* m_debut;
    std::vector<unsigned char> m_etats;
};

// The walk's outcome where it cannot depend on the walk's order, worked out on several threads.
// The walk marks every facet it reaches through the links it follows (a facet's neighbour across
// an active edge, both active) and turns a neighbour that runs along their edge the way the
// facet does. Where every link of the facets it reaches is a link both ways across that edge,
// between two facets of three distinct corners whose side is the edge, the facets reached are the
// seed's component of those links, and each link asks that exactly one of its two facets turn
// when they run alike, or neither: if those asks agree over the links, each facet turns once or
// never whatever order the walk takes, which a union-find with parities finds. Otherwise (an edge
// of three facets, a one-way link, a facet that cannot agree with its neighbours) the walk's order
// decides, and the walk runs.
class OrientationParComposantes {
public:
    OrientationParComposantes(NCFacette* facettes, UINT nombre)
        : m_facettes(facettes), m_nombre(nombre), m_parents(std::make_unique_for_overwrite<uint32_t[]>(nombre)),
          m_etats(std::make_unique_for_overwrite<uint8_t[]>(nombre)),
          m_rangs(std::make_unique_for_overwrite<uint8_t[]>(nombre))
    {
    }
    // The facets reached from the seed turned and marked, their count in atteintes; false, with no
    // facet changed, where the walk's order may decide.
    bool Oriente(const NCFacette* graine, int& atteintes)
    {
        if (!Liens() || !Unit()) return false;
        uint8_t parite = 0;
        const uint32_t racine = Racine(uint32_t(graine - m_facettes), parite);
        // The trees are no longer changed: the reads go without shortcuts, on several threads.
        std::atomic<bool> horsCas{false};
        std::atomic<int> compte{0};
        PourMorceaux(m_nombre, Morceau, [&](UINT debut, UINT fin) {
            int n = 0;
            bool hors = false;
            for (UINT i = debut; i < fin; ++i) {
                uint8_t p = 0;
                if (!(m_etats[i] & Active) || Lit(i, p) != racine) continue;
                hors = hors || (m_etats[i] & HorsCas);
                ++n;
            }
            compte += n;
            if (hors) horsCas = true;
        });
        if (horsCas) return false;
        PourMorceaux(m_nombre, Morceau, [&](UINT debut, UINT fin) {
            for (UINT i = debut; i < fin; ++i) {
                uint8_t p = 0;
                if (!(m_etats[i] & Active) || Lit(i, p) != racine) continue;
                if (p != parite) m_facettes[i].Inverse();
                m_facettes[i].marque = 1;
            }
        });
        atteintes = compte;
        return true;
    }

private:
    static constexpr UINT Morceau = 65536;
    // A facet's state: active, one of its links outside the case, and per slot k whether its link
    // is of the case (Lien << k) and whether the two facets run alike along it (Alike << k).
    static constexpr uint8_t Active = 1, HorsCas = 2, Lien = 4, Alike = 32;
    // A root's rank in the low bits of m_rangs, the parity to the parent in the top one.
    static constexpr uint8_t Rang = 0x7F, Parite = 0x80;

    static bool Distincts(const NCFacette& f)
    {
        return f.sommets[0] && f.sommets[1] && f.sommets[2] && f.sommets[0] != f.sommets[1] &&
               f.sommets[1] != f.sommets[2] && f.sommets[0] != f.sommets[2];
    }
    // The facet the walk would go on to from slot k of f, else null; one outside the table is
    // refused (dehors).
    const NCFacette* Voisine(const NCFacette& f, int k, bool& dehors) const
    {
        const NCFacette* g = f.voisines[k];
        const NCArete* a = f.aretes[k];
        if (!g || !a || !a->actif || g == &f) return nullptr;
        if (g < m_facettes || g >= m_facettes + m_nombre) {
            dehors = true;
            return nullptr;
        }
        return g->actif ? g : nullptr;
    }
    // Every facet's state; false when a link leaves the table.
    bool Liens()
    {
        std::atomic<bool> dehors{false};
        PourMorceaux(m_nombre, Morceau, [&](UINT debut, UINT fin) {
            bool hors = false;
            for (UINT i = debut; i < fin; ++i) {
                const NCFacette& f = m_facettes[i];
                m_parents[i] = i;
                m_rangs[i] = 0;
                m_etats[i] = f.actif ? Active : 0;
                if (!f.actif) continue;
                const bool distincts = Distincts(f);
                for (int k = 0; k < 3; ++k) {
                    const NCFacette* g = Voisine(f, k, hors);
                    if (!g) continue;
                    const NCArete* a = f.aretes[k];
                    const NCSommet* p = f.sommets[(k + 1) % 3];
                    const NCSommet* q = f.sommets[(k + 2) % 3];
                    bool retour = false;
                    for (int j = 0; j < 3; ++j) retour = retour || (g->voisines[j] == &f && g->aretes[j] == a);
                    int alike = -1;
                    for (int j = 0; j < 3; ++j) {
                        if (g->sommets[j] == p && g->sommets[(j + 1) % 3] == q) alike = 1;
                        if (g->sommets[j] == q && g->sommets[(j + 1) % 3] == p) alike = 0;
                    }
                    if (!distincts || !Distincts(*g) || !a->APourSommet(p) || !a->APourSommet(q) || !retour ||
                        alike < 0) {
                        m_etats[i] |= HorsCas;
                        continue;
                    }
                    m_etats[i] |= uint8_t((Lien << k) | (alike ? Alike << k : 0));
                }
            }
            if (hors) dehors = true;
        });
        return !dehors;
    }
    // The root of i and i's parity to it, halving the path on the way.
    uint32_t Racine(uint32_t i, uint8_t& parite)
    {
        parite = 0;
        while (m_parents[i] != i) {
            const uint32_t j = m_parents[i];
            if (m_parents[j] != j) {
                m_rangs[i] = uint8_t((m_rangs[i] & Rang) | ((m_rangs[i] ^ m_rangs[j]) & Parite));
                m_parents[i] = m_parents[j];
            }
            parite ^= uint8_t(m_rangs[i] >> 7);
            i = m_parents[i];
        }
        return i;
    }
    uint32_t Lit(uint32_t i, uint8_t& parite) const
    {
        parite = 0;
        while (m_parents[i] != i) {
            parite ^= uint8_t(m_rangs[i] >> 7);
            i = m_parents[i];
        }
        return i;
    }
    // f and g in one set, with the parity of their link; false when the set asks otherwise.
    bool Joint(uint32_t f, uint32_t g, uint8_t alike)
    {
        uint8_t pf = 0, pg = 0;
        uint32_t rf = Racine(f, pf), rg = Racine(g, pg);
        if (rf == rg) return (pf ^ pg) == alike;
        if ((m_rangs[rf] & Rang) < (m_rangs[rg] & Rang)) std::swap(rf, rg);
        if ((m_rangs[rf] & Rang) == (m_rangs[rg] & Rang)) ++m_rangs[rf];
        m_parents[rg] = rf;
        m_rangs[rg] = uint8_t((m_rangs[rg] & Rang) | ((pf ^ pg ^ alike) << 7));
        return true;
    }
    // Every link of the case joins its two facets, seen from each of them: those within a piece
    // of the table on the piece's thread, those across pieces afterwards on the calling thread.
    bool Unit()
    {
        struct Traverse {
            uint32_t f, g;
            uint8_t alike;
        };
        std::mutex verrou;
        std::vector<std::vector<Traverse>> traverses;
        std::atomic<bool> desaccord{false};
        PourMorceaux(m_nombre, Morceau, [&](UINT debut, UINT fin) {
            std::vector<Traverse> dehors;
            bool accord = true;
            for (UINT i = debut; i < fin && accord; ++i) {
                const uint8_t etat = m_etats[i];
                for (int k = 0; k < 3; ++k) {
                    if (!(etat & (Lien << k))) continue;
                    const uint32_t j = uint32_t(m_facettes[i].voisines[k] - m_facettes);
                    const uint8_t alike = (etat & (Alike << k)) ? 1 : 0;
                    if (j >= debut && j < fin)
                        accord = Joint(i, j, alike) && accord;
                    else
                        dehors.push_back({i, j, alike});
                }
            }
            if (!accord) desaccord = true;
            const std::lock_guard<std::mutex> garde(verrou);
            traverses.push_back(std::move(dehors));
        });
        if (desaccord) return false;
        for (const std::vector<Traverse>& t : traverses)
            for (const Traverse& l : t)
                if (!Joint(l.f, l.g, l.alike)) return false;
        return true;
    }

    NCFacette* m_facettes;
    UINT m_nombre;
    std::unique_ptr<uint32_t[]> m_parents;
    std::unique_ptr<uint8_t[]> m_etats;
    std::unique_ptr<uint8_t[]> m_rangs;
};

} // namespace

bool NCPolyedre::Oriente()
{
    progression.DebutEtape(1, 100, 2);
    NCBox cadre;
    cadre.SetBoite(boite.m_Min, boite.m_Max);

    NCFacette* facettes = tabFacettes->GetElements();
    const UINT nf = tabFacettes->GetNombre();
    float meilleur = -1e8f;
    NCFacette* graine = nullptr;
    NCVecteur3D dehors;
    const NCSommet* sommets = tabSommets->GetElements();
    for (UINT i = 0; i < tabSommets->GetNombre(); ++i) {
        const NCSommet* v = &sommets[i];
        NCVecteur3D d;
        if (!v->actif || !cadre.SurBord(*v, 1e-5f, &d)) continue;
        // The first facet of the greatest measure above the best so far: each range of the
        // table gives its own, and the ranges are taken in order.
        struct Meilleure {
            float u;
            NCFacette* f = nullptr;
        };
        std::vector<Meilleure> parTranche;
        std::mutex verrou;
        PourTranches(nf, [&](UINT a, UINT b) {
            Meilleure m{meilleur};
            for (UINT k = a; k < b; ++k) {
                NCFacette* f = &facettes[k];
                if (!f->actif || !f->APourSommet(v)) continue;
                const float u = std::fabs(d.ProduitScalaire(f->normale));
                if (u > m.u) m = {u, f};
            }
            if (!m.f) return;
            const std::lock_guard<std::mutex> garde(verrou);
            parTranche.push_back(m);
        });
        std::sort(parTranche.begin(), parTranche.end(),
                  [](const Meilleure& x, const Meilleure& y) { return x.f < y.f; });
        for (const Meilleure& m : parTranche)
            if (m.u > meilleur) {
                meilleur = m.u;
                graine = m.f;
                dehors = d;
            }
        if (meilleur > 1e-5f) break;
    }
    if (!graine) return true;

    Candidates candidates(facettes, nf);
    const int actives = candidates.Nombre();
    if (dehors.ProduitScalaire(graine->normale) < 0.0f) graine->Inverse();
    if (int atteintes = 0; OrientationParComposantes(facettes, nf).Oriente(graine, atteintes)) {
        progression.Element(1);
        return atteintes < actives;
    }
    auto Candidate = [&](const NCFacette* f) { return candidates.Est(f); };

    // Each pass marks a facet or looks for one still unmarked: the walk ends. An entry that
    // stopped being a candidate (marked, or never one) never becomes one again, so the look
    // down the stack skips the runs it already passed: each entry below the top links to the
    // next one below that may still be a candidate (path halving keeps the links short).
    std::vector<NCFacette*> pile;
    std::vector<size_t> dessous; // position + 1 of the next entry below to test, 0 = none
    pile.reserve(3 * size_t(nf));
    dessous.reserve(3 * size_t(nf));
    // The edges and neighbours of an entry are read when it is taken, soon after: they are
    // fetched as it is pushed, so that their misses overlap.
    auto empile = [&](NCFacette* f) {
        for (int k = 0; k < 3; ++k) {
            if (f->aretes[k]) __builtin_prefetch(f->aretes[k]);
            if (f->voisines[k]) __builtin_prefetch(f->voisines[k]);
        }
        dessous.push_back(pile.size() + 1);
        pile.push_back(f);
    };
    // The highest entry below position h (+ 1) that is a candidate, 0 when none.
    auto plusHautCandidat = [&](size_t h) {
        while (h > 0) {
            if (Candidate(pile[h - 1])) return h;
            size_t& lien = dessous[h - 1];
            if (lien == h) lien = h - 1;
            if (lien > 0 && dessous[lien - 1] < lien) lien = dessous[lien - 1];
            h = lien;
        }
        return size_t(0);
    };
    empile(graine);
    bool change = true;
    for (;;) {
        size_t j = pile.size();
        if (!change) {
            const size_t haut = plusHautCandidat(pile.size());
            if (haut == 0) break;
            j = haut;
        }
        bool marque = false;
        for (size_t idx = j >= 3 ? j - 3 : 0; idx < j; ++idx) {
            NCFacette* e = pile[idx];
            if (!Candidate(e)) continue;
            candidates.Marque(e);
            marque = true;
            for (int k = 0; k < 3; ++k) {
                NCFacette* g = e->voisines[k];
                NCArete* a = e->aretes[k];
                if (!Candidate(g) || !a || !a->actif) continue;
                NCFacette::OrienteVoisine(*e, *a, k, *g);
                empile(g);
            }
        }
        change = marque;
    }
    progression.Element(1);
    // Every facet of the table reached was a candidate and is one no more.
    const int atteintes = actives - candidates.Nombre();
    return atteintes < actives;
}

} // namespace NCPolyTool
