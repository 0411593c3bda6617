/*
 * Walks around a corner where contours meet, alternating between a step to the neighbour in the
 * same contour and a jump to that neighbour's partner. One walk stops at the first segment with
 * placed vertices, the other records the segment ends it passes. Both use the caller's list to
 * stop at a segment already met. A separate function interpolates along a polyline.
 */
#include "geometry/tessellation/SommetsCoin.h"

#include "geometry/tessellation/NCContour.h"
#include "geometry/tessellation/NCContourSegment.h"

namespace {

bool Contient(NCListeTabFixe<NCContourSegment*>& liste, const NCContourSegment* s)
{
    const UINT n = liste.GetNombre();
    for (UINT i = 0; i < n; ++i)
        if (*liste.Element(i) == s) return true;
    return false;
}

// The neighbour of p in its contour at the end a: the previous segment for 1, the next for 2.
NCContourSegment* Voisin(NCContourSegment* p, int a)
{
    if (!p || !p->m_pContour) return nullptr;
    return a == 1 ? p->m_pContour->Precedent(p->m_nIndice) : p->m_pContour->Suivant(p->m_nIndice);
}

NCFacetSommetBord* PremierSommet(NCContourSegment* s)
{
    return s->m_SommetsBord.GetNombre() ? s->m_SommetsBord.Element(0) : nullptr;
}

NCFacetSommetBord* DernierSommet(NCContourSegment* s)
{
    const UINT n = s->m_SommetsBord.GetNombre();
    return n ? s->m_SommetsBord.Element(n - 1) : nullptr;
}

} // namespace

NCFacetSommetBord* ChercheSommetCoin(NCListeTabFixe<NCContourSegment*>& visites, NCContourSegment* p, int a)
{
    while (p) {
        if (a != 1 && a != 2) return nullptr;
        NCContourSegment* s = Voisin(p, a);
        if (!s || Contient(visites, s)) return nullptr;
        // The previous segment touches the corner with its last vertex and the next one with its
        // first, so the vertex comes from the end opposite to a.
        if (s->m_bSommetsPlaces) return a == 1 ? DernierSommet(s) : PremierSommet(s);
        NCContourSegment* r = s->m_pPartenaire;
        if (!r || Contient(visites, r)) return nullptr;
        const bool oppose = s->m_nOrientation != 0;
        if (r->m_bSommetsPlaces) {
            if (a == 1) return oppose ? PremierSommet(r) : DernierSommet(r);
            return oppose ? DernierSommet(r) : PremierSommet(r);
        }
        // Picks the end of r lying on the corner. For a = 1 the corner is the last end of s: with
        // a nonzero orientation it is the first end of r and a stays 1, otherwise a becomes 2.
        a = a == 1 ? (oppose ? 1 : 2) : (oppose ? 2 : 1);
        *visites.AjouteElement() = p;
        *visites.AjouteElement() = s;
        p = r;
    }
    return nullptr;
}

void EtoileCoin(NCListeTabFixe<NCContourSegment*>& segments, NCListeTabFixe<int>& extremites, NCContourSegment* p,
                int a)
{
    while (p) {
        *segments.AjouteElement() = p;
        *extremites.AjouteElement() = a;
        if (a != 1 && a != 2) return;
        NCContourSegment* s = Voisin(p, a);
        if (!s || Contient(segments, s)) return;
        *segments.AjouteElement() = s;
        *extremites.AjouteElement() = a == 1 ? 2 : 1;
        NCContourSegment* r = s->m_pPartenaire;
        if (!r || Contient(segments, r)) return;
        const bool oppose = s->m_nOrientation != 0;
        a = a == 1 ? (oppose ? 1 : 2) : (oppose ? 2 : 1);
        p = r;
    }
}

void PointAbscisse(float s, NCListeTabFixe<NCVecteur3D>& normales, NCListeTabFixe<NCVecteur2D>& parametres,
                   NCListeTabFixe<float>& longueurs, NCVecteur3D& normale, float& u, float& v)
{
    const UINT nn = normales.GetNombre();
    // On empty or too short lists the outputs keep the values the caller gave them.
    if (nn == 0 || parametres.GetNombre() < nn) return;
    UINT indice = 0;
    if (s > 0.0f) {
        float l = 0.0f;
        const UINT ne = longueurs.GetNombre();
        for (UINT i = 0; i < ne && i + 1 < nn; ++i) {
            const float d = *longueurs.Element(i);
            l += d;
            // Passing over edges while l <= s also skips those of zero length, so d is above zero
            // in the division.
            if (l <= s) continue;
            // Weight of the edge's start: with lengths 2 and 4 and s = 3, the second edge gives l
            // = 6 and g = 0.75, a quarter of the way along.
            const float g = (l - s) / d;
            const NCVecteur3D n0 = *normales.Element(i);
            const NCVecteur3D n1 = *normales.Element(i + 1);
            const NCVecteur2D p0 = *parametres.Element(i);
            const NCVecteur2D p1 = *parametres.Element(i + 1);
            const NCVecteur3D n = n0 * g + n1 * (1.0f - g);
            normale.Set(n.x, n.y, n.z);
            u = g * p0.x + (1.0f - g) * p1.x;
            v = g * p0.y + (1.0f - g) * p1.y;
            return;
        }
        indice = nn - 1;
    }
    const NCVecteur3D n = *normales.Element(indice);
    normale.Set(n.x, n.y, n.z);
    u = parametres.Element(indice)->x;
    v = parametres.Element(indice)->y;
}
