/*
 * Keeps the derived data of a contour segment, a run of points between two indices in the point
 * list owned by its contour, in step with those points. Length comes first, then the middle, which
 * is found from that length, and then the border vertices and the surface's triangles are dropped
 * because they no longer match. A segment may be linked to a partner, so dropping its border
 * vertices also drops the partner's, and unlinking works on both ends.
 */
#include "geometry/tessellation/NCContourSegment.h"

#include "geometry/models/surfaces/NCSurface.h"
#include "geometry/tessellation/NCContour.h"
#include "geometry/tessellation/NCTriangulation.h"

// The partner pointer is copied one way: the partner still points at the original. m_pReserve3
// takes the new object's own address, not the source's value.
NCContourSegment::NCContourSegment(const NCContourSegment& autre)
    : m_pReserve1(autre.m_pReserve1), m_nReserve2(autre.m_nReserve2), m_pReserve3(this), m_pContour(autre.m_pContour),
      m_nIndice(autre.m_nIndice), m_nPremier(autre.m_nPremier), m_nDernier(autre.m_nDernier),
      m_nHistorique(autre.m_nHistorique), m_pPremier(autre.m_pPremier), m_pDernier(autre.m_pDernier),
      m_Milieu(autre.m_Milieu), m_fTMilieu(autre.m_fTMilieu), m_pCourbe(autre.m_pCourbe),
      m_pPartenaire(autre.m_pPartenaire), m_nOrientation(autre.m_nOrientation), m_bMarque(autre.m_bMarque),
      m_bSommetsPlaces(autre.m_bSommetsPlaces), m_fLongueur(autre.m_fLongueur), m_SommetsBord(autre.m_SommetsBord)
{
    m_fTCourbe[0] = autre.m_fTCourbe[0];
    m_fTCourbe[1] = autre.m_fTCourbe[1];
    m_fTContour[0] = autre.m_fTContour[0];
    m_fTContour[1] = autre.m_fTContour[1];
    m_fDistances[0] = autre.m_fDistances[0];
    m_fDistances[1] = autre.m_fDistances[1];
}

NCCourbePoint* NCContourSegment::Point(int i) const
{
    if (!m_pContour || i < 0 || UINT(i) >= m_pContour->m_Points.GetNombre()) return nullptr;
    return m_pContour->m_Points.Element(UINT(i));
}

int NCContourSegment::GetNumeroArete() const { return m_pCourbe ? m_pCourbe->m_nIndice2 : -1; }

// Needed whenever the contour's point list or the two indices change, since the cached pointers
// refer to elements of that list.
void NCContourSegment::MetAJourPointeurs()
{
    m_pPremier = Point(m_nPremier);
    m_pDernier = Point(m_nDernier);
}

void NCContourSegment::CalculeLongueur()
{
    float l = 0.0f;
    for (int i = m_nPremier + 1; i <= m_nDernier; ++i) l += (Point(i)->p - Point(i - 1)->p).Norme();
    m_fLongueur = l;
    // The contour's total is the sum of its segments' lengths, so it is refreshed with each of
    // them.
    if (m_pContour) m_pContour->CalculeLongueurTotale();
}

void NCContourSegment::CalculeMilieu()
{
    NCCourbePoint* a = Point(m_nPremier);
    NCCourbePoint* b = Point(m_nDernier);
    if (!a || !b) return;
    m_fTMilieu = 0.5f * (a->t + b->t);
    // With two points or almost no length, the plain average of the ends is enough and the walk is
    // skipped.
    if (GetNombrePoints() <= 2 || m_fLongueur < 0.001f) {
        m_Milieu = (a->p + b->p) * 0.5f;
        return;
    }
    const float moitie = 0.5f * m_fLongueur;
    float l = 0.0f;
    for (int i = m_nPremier + 1; i <= m_nDernier; ++i) {
        const NCCourbePoint* p = Point(i - 1);
        const NCCourbePoint* q = Point(i);
        const float d = (q->p - p->p).Norme();
        // Points at lengths 0, 3 and 10 give moitie = 5; the second step has l = 3, d = 7, so r =
        // 2/7. The d > 0 test avoids dividing by zero on coincident points.
        if (l + d >= moitie && d > 0.0f) {
            const float r = (moitie - l) / d;
            m_Milieu = p->p + (q->p - p->p) * r;
            m_fTMilieu = p->t + (q->t - p->t) * r;
            return;
        }
        l += d;
    }
    m_Milieu = b->p;
}

void NCContourSegment::Invalide()
{
    m_bSommetsPlaces = 0;
    m_SommetsBord.Vide();
    NCSurface* s = m_pContour ? m_pContour->m_pSurface : nullptr;
    if (s && s->m_pTriangulation) s->m_pTriangulation->m_pTriangles->Vide();
    if (!m_pPartenaire) return;
    m_pPartenaire->m_bSommetsPlaces = 0;
    m_pPartenaire->m_SommetsBord.Vide();
}

void NCContourSegment::Decoud()
{
    NCContourSegment* s = this;
    // A link is two-way, so the walk ends after the partner; the cap guards a one-way link.
    for (int garde = 0; s && garde < 4; ++garde) {
        // Must run before the link is cleared, as it reaches the partner through it.
        s->Invalide();
        NCContourSegment* p = s->m_pPartenaire;
        s->m_pPartenaire = nullptr;
        s->m_fDistances[0] = s->m_fDistances[1] = DISTANCE_LIBRE;
        if (!p) return;
        // Each end of a two-way link takes one off its own contour's count.
        if (s->m_pContour) --s->m_pContour->m_nPartenaires;
        if (p->m_pPartenaire != s) return;
        s = p;
    }
}

void NCContourSegment::MetAJour()
{
    CalculeLongueur();
    CalculeMilieu();
    Invalide();
}
