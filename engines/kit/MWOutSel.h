#pragma once
// The last placement the kit was sent for one selected tool body set (a tool record, or its
// alternate): its frame, its rapid flag and which bodies received it (1 the tool body, 0 the
// rapid copy alone, 2 both). Each step sends only what changed since.
#include <vector>

#include "core/geometry/NCRepere3D.h"

struct MWOutSel {
    NCRepere3D repere;
    int rapide = 0;
    int indice = -1;
    int alterne = 0;
    int place = 2;

    void SetOrigine(const NCVecteur3D& origine, int placeCorps);
    void SetAxes(const NCRepere3D& r, int placeCorps);
    void SetRepere(const NCRepere3D& r, int placeCorps);
};

// The element of the record index and alternate, or null.
MWOutSel* ChercheSelection(int indice, int alterne, std::vector<MWOutSel>& liste);
void RetireSelection(int indice, int alterne, std::vector<MWOutSel>& liste);
// What changed since the last placement: 0 no selection yet, 1 the origin, 2 the axes,
// 3 both, 4 nothing (by engine kind, at 1e-5).
int CompareSelection(int moteur, int indice, int alterne, const NCRepere3D& repere, int rapide,
                     std::vector<MWOutSel>& liste);
