#include <cmath>
#include <vector>

#include "geometry/polyhedra/NCBox.h"
#include "geometry/polyhedra/NCPolyedre.h"

// Orientation of the whole mesh from a seed facet on its bounding box.
namespace NCPolyTool {

namespace {

bool Candidate(const NCFacette* f) { return f && f->actif && !f->marque; }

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
        for (UINT k = 0; k < nf; ++k) {
            NCFacette* f = &facettes[k];
            if (!f->actif || !f->APourSommet(v)) continue;
            const float u = std::fabs(d.ProduitScalaire(f->normale));
            if (u > meilleur) {
                meilleur = u;
                graine = f;
                dehors = d;
            }
        }
        if (meilleur > 1e-5f) break;
    }
    if (!graine) return true;

    int actives = 0;
    for (UINT k = 0; k < nf; ++k) {
        facettes[k].marque = 0;
        if (facettes[k].actif) ++actives;
    }
    if (dehors.ProduitScalaire(graine->normale) < 0.0f) graine->Inverse();

    // Each pass marks a facet or looks for one still unmarked: the walk ends. An entry that
    // stopped being a candidate (marked, or never one) never becomes one again, so the look
    // down the stack skips the runs it already passed: each entry below the top links to the
    // next one below that may still be a candidate (path halving keeps the links short).
    std::vector<NCFacette*> pile;
    std::vector<size_t> dessous; // position + 1 of the next entry below to test, 0 = none
    pile.reserve(3 * size_t(nf));
    dessous.reserve(3 * size_t(nf));
    auto empile = [&](NCFacette* f) {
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
            e->marque = 1;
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
    int atteintes = 0;
    for (UINT k = 0; k < nf; ++k)
        if (facettes[k].actif && facettes[k].marque == 1) ++atteintes;
    return atteintes < actives;
}

} // namespace NCPolyTool
