/*
 * Keeps placement records, looked up by the pair indice and alterne, and grades a requested frame
 * against the recorded one. The setters store a whole frame, or its origin or axes alone, with a
 * place code. CompareSelection reads that record without changing it.
 */
#include "engines/kit/MWOutSel.h"

#include <algorithm>

#include "core/geometry/NCMatrice33.h"

namespace {

constexpr float TOLERANCE = 1e-5f;

NCMatrice33 Rotation(const NCRepere3D& r)
{
    NCMatrice33 m;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) m(i, j) = r.GetValeur(i, j);
    return m;
}

} // namespace

void MWOutSel::SetOrigine(const NCVecteur3D& origine, int placeCorps)
{
    repere.SetOrigine(origine);
    place = placeCorps;
}

void MWOutSel::SetAxes(const NCRepere3D& r, int placeCorps)
{
    repere.SetAxes(r.GetAxeX(), r.GetAxeY(), r.GetAxeZ());
    place = placeCorps;
}

void MWOutSel::SetRepere(const NCRepere3D& r, int placeCorps)
{
    repere = r;
    place = placeCorps;
}

// Points into the vector, so adding or erasing records can invalidate the result; null when the
// pair is absent.
MWOutSel* ChercheSelection(int indice, int alterne, std::vector<MWOutSel>& liste)
{
    for (MWOutSel& s : liste)
        if (s.indice == indice && s.alterne == alterne) return &s;
    return nullptr;
}

void RetireSelection(int indice, int alterne, std::vector<MWOutSel>& liste)
{
    const auto i = std::find_if(liste.begin(), liste.end(),
                                [&](const MWOutSel& s) { return s.indice == indice && s.alterne == alterne; });
    if (i != liste.end()) liste.erase(i);
}

// Gives 0 without a record, 1 when the origin alone differs, 2 the orientation alone, 3 both, 4
// neither.
int CompareSelection(int moteur, int indice, int alterne, const NCRepere3D& repere, int rapide,
                     std::vector<MWOutSel>& liste)
{
    const MWOutSel* s = ChercheSelection(indice, alterne, liste);
    if (!s) return 0;
    const bool origines = s->repere.GetOrigine().EgalAvecTolerance(repere.GetOrigine(), TOLERANCE);
    // Axes are ignored here: a pure turn about the same origin still gives 4.
    if (moteur == 3) return origines ? 4 : 1;
    if (moteur == 2) {
        const bool z = s->repere.GetAxeZ().EgalAvecTolerance(repere.GetAxeZ(), TOLERANCE);
        if (z) return origines ? 4 : 1;
        return origines ? 2 : 3;
    }
    // A changed rapid state gives 3 even for an identical frame, unless the recorded place is 2.
    if (s->place != 2 && s->rapide != rapide) return 3;
    const bool rotations = Rotation(s->repere).IsEgal(Rotation(repere), TOLERANCE);
    const bool x = s->repere.GetAxeX().EgalAvecTolerance(repere.GetAxeX(), TOLERANCE);
    if (rotations) {
        if (origines) return x ? 4 : 2;
        return x ? 1 : 3;
    }
    return origines ? 2 : 3;
}
