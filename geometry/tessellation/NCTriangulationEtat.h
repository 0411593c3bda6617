#pragma once
// Working state of one domain triangulation, shared by the boundary and the grid path.
#include <utility>

#include "core/containers/NCListeTabFixe.h"
#include "core/geometry/NCBoite3D.h"
#include "geometry/tessellation/NCFacetSommetBord.h"
#include "geometry/tessellation/NCTriangulation.h"

struct NCTriangulation::EtatDomaine {
    static constexpr int N = NCONT_MAX;
    int n = 0;
    NCListeTabFixe<NCFacetSommetBord>* contours[N] = {};
    float plagesU[N][2] = {};
    float plagesV[N][2] = {};
    NCBoite3D boites[N];
    NCFacetSommetBord* minU[N] = {};
    NCFacetSommetBord* maxU[N] = {};
    NCFacetSommetBord* minV[N] = {};
    NCFacetSommetBord* maxV[N] = {};
    // The merged outer contour when this triangulation made it (always at place 0).
    NCListeTabFixe<NCFacetSommetBord>* cree = nullptr;
    // First-pass candidates: the hole end in the hole's own list and a copy of the outer end.
    NCFacetSommetBord* bordTrou[N] = {};
    NCFacetSommetBord extExterieur[N];
    bool aPont[N] = {};

    // Parameter lines of the current iteration.
    NCListeTabFixe<float> lignesU{200}, lignesV{200}, valeursU{200}, valeursV{200}, noeudsU{10}, noeudsV{10};

    ~EtatDomaine() { delete cree; }

    void Extremes() { ExtremesContours(n, contours, plagesU, plagesV, boites, minU, maxU, minV, maxV); }

    void Echange(int a, int b)
    {
        std::swap(contours[a], contours[b]);
        std::swap(plagesU[a][0], plagesU[b][0]);
        std::swap(plagesU[a][1], plagesU[b][1]);
        std::swap(plagesV[a][0], plagesV[b][0]);
        std::swap(plagesV[a][1], plagesV[b][1]);
        std::swap(boites[a], boites[b]);
        std::swap(minU[a], minU[b]);
        std::swap(maxU[a], maxU[b]);
        std::swap(minV[a], minV[b]);
        std::swap(maxV[a], maxV[b]);
    }

    // Removes place c, the later places moving one down.
    void Retire(int c)
    {
        for (int i = c; i + 1 < n; ++i) {
            contours[i] = contours[i + 1];
            plagesU[i][0] = plagesU[i + 1][0];
            plagesU[i][1] = plagesU[i + 1][1];
            plagesV[i][0] = plagesV[i + 1][0];
            plagesV[i][1] = plagesV[i + 1][1];
            boites[i] = boites[i + 1];
            minU[i] = minU[i + 1];
            maxU[i] = maxU[i + 1];
            minV[i] = minV[i + 1];
            maxV[i] = maxV[i + 1];
            bordTrou[i] = bordTrou[i + 1];
            extExterieur[i] = extExterieur[i + 1];
            aPont[i] = aPont[i + 1];
        }
        --n;
        contours[n] = nullptr;
        bordTrou[n] = nullptr;
        aPont[n] = false;
    }

    // Replaces the outer contour by a merged one, deleting the one this triangulation made.
    void PlaceExterieur(NCListeTabFixe<NCFacetSommetBord>* fusion)
    {
        if (cree && cree != fusion) delete cree;
        cree = fusion;
        contours[0] = fusion;
    }
};
