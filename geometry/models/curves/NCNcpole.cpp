/*
 * Evaluates a curve made of consecutive segments whose parameter lengths add up to the total
 * range. A global parameter is turned into a segment index and a local value from 0 to 1, and a
 * virtual method then evaluates that segment as Bezier poles or as power coefficients. The segment
 * array is owned here and must be allocated and filled before use.
 */
#include "geometry/models/curves/NCNcpole.h"

NCNcpole::~NCNcpole() { delete[] m_pSegments; }

void NCNcpole::AlloueSegments(int m)
{
    delete[] m_pSegments;
    // New segments have no poles, so evaluating them leaves the point unwritten or at the origin
    // until they are filled.
    m_pSegments = m > 0 ? new NCCpole[size_t(m)] : nullptr;
    m_nSegments = m > 0 ? m : 0;
}

void NCNcpole::CalculePoint(float t, NCVecteur3D& point, NCVecteur3D* tangente)
{
    if (m_nSegments <= 0 || !m_pSegments) return;
    int k = 0;
    float reste = t;
    // With lengths 2 and 3, t = 3.5 leaves 1.5 in segment 1, so u = 0.5. A value exactly on a
    // joint stays in the earlier segment, and the last one takes whatever lies beyond the end.
    while (k < m_nSegments - 1 && reste > m_pSegments[k].m_fT1) {
        reste -= m_pSegments[k].m_fT1;
        ++k;
    }
    const float longueur = m_pSegments[k].m_fT1;
    // A segment of no length is evaluated at its start.
    const float u = longueur != 0.0f ? reste / longueur : 0.0f;
    NCVecteur3D provisoire;
    CalculePointSegment(k, u, point, tangente ? tangente : &provisoire);
}

void NCNcpole::GetBornes(float bornes[2])
{
    bornes[0] = 0.0f;
    bornes[1] = 0.0f;
    for (int k = 0; k < m_nSegments && m_pSegments; ++k) bornes[1] += m_pSegments[k].m_fT1;
}

unsigned int NCNcpole::GetNombrePoints(float tolerance, float* estimation)
{
    if (estimation) *estimation = 0.0f;
    float b[2] = {0.0f, 0.0f};
    GetBornes(b);
    // The first trial uses 5 samples; counts then grow by one plus a tenth, up to the cap of 250.
    unsigned int n = 4;
    for (;;) {
        n = n + 1 + unsigned(0.1f * float(n));
        if (n > 250) return 250;
        NCVecteur3D precedent;
        CalculePoint(0.0f, precedent, nullptr);
        bool passe = true;
        for (unsigned int i = 1; i < n && passe; ++i) {
            NCVecteur3D p, m;
            CalculePoint(b[0] + (b[1] - b[0]) * float(i) / float(n - 1), p, nullptr);
            CalculePoint(b[0] + (b[1] - b[0]) * (float(i) - 0.5f) / float(n - 1), m, nullptr);
            NCVecteur3D D = precedent - p;
            D.Normalise();
            if (D.ProduitVectoriel(precedent - m).Norme() > tolerance) passe = false;
            precedent = p;
        }
        if (passe) {
            if (estimation) *estimation = float(n);
            return n;
        }
    }
}

void NCNcpole::CalculePointSegment(int, float, NCVecteur3D&, NCVecteur3D*) {}

void NCCspline::CalculePointSegment(int segment, float u, NCVecteur3D& point, NCVecteur3D* tangente)
{
    if (segment < 0 || segment >= m_nSegments || !m_pSegments) return;
    m_pSegments[segment].CalculePoint(u, point, tangente);
}

void NCPolynome::CalculePointSegment(int segment, float u, NCVecteur3D& point, NCVecteur3D*)
{
    if (segment < 0 || segment >= m_nSegments || !m_pSegments) return;
    const NCCpole& s = m_pSegments[segment];
    point.Set(0.0f, 0.0f, 0.0f);
    if (!s.m_pPoles || 3 * s.m_nPoles > s.m_nCapacite) return;
    // The power of u is carried from term to term: coefficients 1 and 2 at u = 0.5 give 1 + 2 *
    // 0.5 = 2.
    float puissance = 1.0f;
    for (int j = 0; j < s.m_nPoles; ++j) {
        point.x += s.m_pPoles[3 * j] * puissance;
        point.y += s.m_pPoles[3 * j + 1] * puissance;
        point.z += s.m_pPoles[3 * j + 2] * puissance;
        puissance *= u;
    }
}
