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

    // Each pass marks a facet or looks for one still unmarked: the walk ends.
    std::vector<NCFacette*> pile;
    pile.reserve(3 * size_t(nf));
    pile.push_back(graine);
    bool change = true;
    for (;;) {
        size_t j = pile.size();
        if (!change) {
            size_t haut = pile.size();
            while (haut > 0 && !Candidate(pile[haut - 1])) --haut;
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
                pile.push_back(g);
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
