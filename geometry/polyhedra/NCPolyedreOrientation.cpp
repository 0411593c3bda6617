#include <algorithm>
#include <cmath>
#include <mutex>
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
