/*
 * Sorts segments into vertical, horizontal and oblique ones and merges the first two kinds line by
 * line. Each direction has a table whose entries pair a line's coordinate with the index of its
 * segment in the output, so a later segment on that line stretches the one already there. The
 * output is not emptied first.
 */
#include "scene/objects/FusionneSegments.h"

#include <cmath>

namespace {

const float TOLERANCE = 0.01f;

// Adds the segment to the table of its lines: axe 0 vertical (common x, spans y), 1
// horizontal (common y, spans x).
void Fusionne(NCListeTabFixe<NCObjetCol_PointRecurc>& table, NCListeTabFixe<NCSegment2D>& sortie, const NCSegment2D& s,
              int axe)
{
    const float commun = axe == 0 ? s.m_p0.x : s.m_p0.y;
    const float a = axe == 0 ? s.m_p0.y : s.m_p0.x;
    const float b = axe == 0 ? s.m_p1.y : s.m_p1.x;
    const float bas = a < b ? a : b;
    const float haut = a < b ? b : a;
    const UINT n = table.GetNombre();
    for (UINT i = 0; i < n; ++i) {
        NCObjetCol_PointRecurc* e = table.Element(i);
        // The first line within tolerance wins, and its coordinate never moves. After a line at
        // 5.000, a segment at 5.008 joins it, but one at 5.016 starts its own.
        if (std::fabs(e->coordonnee - commun) >= TOLERANCE) continue;
        NCSegment2D* m = sortie.Element(e->segment);
        float& debut = axe == 0 ? m->m_p0.y : m->m_p0.x;
        float& fin = axe == 0 ? m->m_p1.y : m->m_p1.x;
        // Gaps are not tested: spans 0 to 2 and 5 to 7 on one line become 0 to 7.
        if (bas < debut) debut = bas;
        if (haut > fin) fin = haut;
        return;
    }
    NCObjetCol_PointRecurc* e = table.AjouteElement();
    e->coordonnee = commun;
    // The count before the append is the index the copy receives below.
    e->segment = sortie.GetNombre();
    NCSegment2D copie = s;
    // Stored with its low end in m_p0, which the stretching above relies on.
    if (a > b) {
        copie.m_p0 = s.m_p1;
        copie.m_p1 = s.m_p0;
    }
    *sortie.AjouteElement() = copie;
}

} // namespace

void FusionneSegments(NCListeTabFixe<NCSegment2D>& segments, NCListeTabFixe<NCSegment2D>& sortie)
{
    NCListeTabFixe<NCObjetCol_PointRecurc> verticaux(100);
    NCListeTabFixe<NCObjetCol_PointRecurc> horizontaux(100);
    const UINT n = segments.GetNombre();
    for (UINT i = 0; i < n; ++i) {
        const NCSegment2D s = *segments.Element(i);
        const float dx = std::fabs(s.m_p0.x - s.m_p1.x);
        const float dy = std::fabs(s.m_p0.y - s.m_p1.y);
        // Tested first, as a point-like segment would otherwise pass for a vertical one.
        if (dx < TOLERANCE && dy < TOLERANCE) continue;
        if (dx < TOLERANCE) {
            Fusionne(verticaux, sortie, s, 0);
            continue;
        }
        if (dy < TOLERANCE) {
            Fusionne(horizontaux, sortie, s, 1);
            continue;
        }
        *sortie.AjouteElement() = s;
    }
}
