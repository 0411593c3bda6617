/*
 * Evaluates a surface made of a grid of pieces. Localise turns surface parameters into a piece and
 * that piece's own parameters, and point and derivative evaluation go through it. Pieces are
 * reached through the virtual GetMorceau, so the base code also serves NCPatch2, which keeps them
 * in another array. Extents in u are read from the pieces (i, 0) and extents in v from the pieces
 * (0, j), so pieces sharing an i must agree in u and pieces sharing a j must agree in v.
 */
#include "geometry/models/surfaces/NCPatch.h"

NCPatch::~NCPatch() { delete[] m_pPieces; }

void NCPatch::AlloueMorceaux(int mu, int mv)
{
    delete[] m_pPieces;
    m_pPieces = nullptr;
    // The counts drop to zero before the allocation and are set after it, so they never describe
    // an array that does not exist.
    m_nMu = m_nMv = 0;
    if (mu <= 0 || mv <= 0) return;
    m_pPieces = new NCSpole[size_t(mu) * size_t(mv)];
    m_nMu = mu;
    m_nMv = mv;
}

NCSpole* NCPatch::GetMorceau(int i, int j)
{
    if (!m_pPieces || i < 0 || j < 0 || i >= m_nMu || j >= m_nMv) return nullptr;
    return &m_pPieces[size_t(i) + size_t(j) * size_t(m_nMu)];
}

NCPatch2::~NCPatch2() { delete[] m_pPieces2; }

void NCPatch2::AlloueMorceaux(int mu, int mv)
{
    delete[] m_pPieces2;
    m_pPieces2 = nullptr;
    m_nMu = m_nMv = 0;
    if (mu <= 0 || mv <= 0) return;
    m_pPieces2 = new NCSpole2[size_t(mu) * size_t(mv)];
    m_nMu = mu;
    m_nMv = mv;
}

// Indexing has to go through the NCSpole2 pointer: stepping through an array of derived objects
// with a base pointer is undefined. The base array m_pPieces stays null in this class.
NCSpole* NCPatch2::GetMorceau(int i, int j)
{
    if (!m_pPieces2 || i < 0 || j < 0 || i >= m_nMu || j >= m_nMv) return nullptr;
    return &m_pPieces2[size_t(i) + size_t(j) * size_t(m_nMu)];
}

// Walks along the pieces, subtracting each width passed. With widths 1, 2 and 3, u = 2.5 leaves
// 1.5 in piece 1, while u = 1 stays at the end of piece 0 because the test is strict. Values past
// the last piece are clamped to its end.
NCSpole* NCPatch::Localise(float u, float v, float& ul, float& vl)
{
    if (m_nMu <= 0 || m_nMv <= 0 || !GetMorceau(0, 0)) return nullptr;
    int i = 0;
    while (i < m_nMu - 1 && u > GetMorceau(i, 0)->m_fDomaine[2]) {
        u -= GetMorceau(i, 0)->m_fDomaine[2];
        ++i;
    }
    const float eu = GetMorceau(i, 0)->m_fDomaine[2];
    if (u > eu) u = eu;
    int j = 0;
    while (j < m_nMv - 1 && v > GetMorceau(0, j)->m_fDomaine[3]) {
        v -= GetMorceau(0, j)->m_fDomaine[3];
        ++j;
    }
    const float ev = GetMorceau(0, j)->m_fDomaine[3];
    if (v > ev) v = ev;
    ul = u;
    vl = v;
    return GetMorceau(i, j);
}

int NCPatch::CalculePoint(float u, float v, NCVecteur3D& point, NCVecteur3D* normale)
{
    float ul = 0.0f, vl = 0.0f;
    NCSpole* piece = Localise(u, v, ul, vl);
    // Without pieces the answer is still 0, and point and normale are left as they were.
    if (!piece) return 0;
    piece->CalculePoint(ul, vl, point, normale);
    if (normale) normale->Normalise();
    return 0;
}

void NCPatch::CalculeDerivees(float u, float v, NCVecteur3D& du, NCVecteur3D& dv)
{
    float ul = 0.0f, vl = 0.0f;
    NCSpole* piece = Localise(u, v, ul, vl);
    if (piece) piece->CalculeDerivees(ul, vl, du, dv);
}

// Passes one unit per piece: a 3 x 2 grid gives [0, 3] x [0, 2].
void NCPatch::GetBornes(float u[2], float v[2]) { GetBornesStandard(u, v, 0.0f, float(m_nMu), 0.0f, float(m_nMv)); }

void NCPatch::GetDiscretisation(unsigned int& nu, float& densiteU, unsigned int& nv, float& densiteV, float tolerance)
{
    nu = nv = 0;
    densiteU = densiteV = 0.0f;
    unsigned int maxU = 0, maxV = 0;
    for (int j = 0; j < m_nMv; ++j)
        for (int i = 0; i < m_nMu; ++i) {
            NCSpole* p = GetMorceau(i, j);
            if (!p) continue;
            unsigned int pu = 0, pv = 0;
            p->GetDiscretisation(pu, densiteU, pv, densiteV, tolerance);
            const float eu = p->m_fDomaine[2] - p->m_fDomaine[0];
            const float ev = p->m_fDomaine[3] - p->m_fDomaine[1];
            if (pu > maxU) {
                maxU = pu;
                if (eu != 0.0f) densiteU = float(pu) / eu;
            }
            if (pv > maxV) {
                maxV = pv;
                if (ev != 0.0f) densiteV = float(pv) / ev;
            }
        }
    // Each piece gets the count of the most demanding one: if two pieces in u need 5 and 9 points,
    // nu is 2 * 9 = 18. An empty grid gives 0.
    nu = maxU * unsigned(m_nMu > 0 ? m_nMu : 0);
    nv = maxV * unsigned(m_nMv > 0 ? m_nMv : 0);
}

// Joints are the running sums of the widths: 1, 2 and 3 put them at 1, 3 and 6, the last being the
// outer end. The first one strictly between a and b is returned; u is untouched when the result is
// 0.
int NCPatch::GetRaccordU(float a, float b, float& u)
{
    float somme = 0.0f;
    for (int i = 0; i < m_nMu; ++i) {
        NCSpole* p = GetMorceau(i, 0);
        if (!p) return 0;
        somme += p->m_fDomaine[2];
        if (somme > a && somme < b) {
            u = somme;
            return 1;
        }
    }
    return 0;
}

int NCPatch::GetRaccordV(float a, float b, float& v)
{
    float somme = 0.0f;
    for (int j = 0; j < m_nMv; ++j) {
        NCSpole* p = GetMorceau(0, j);
        if (!p) return 0;
        somme += p->m_fDomaine[3];
        if (somme > a && somme < b) {
            v = somme;
            return 1;
        }
    }
    return 0;
}

// Adds the widths in the same order as GetRaccordU and GetRaccordV, so their results match these
// sums under exact comparison. Bit 1 stands for u, bit 2 for v, and the outer end counts as a
// joint.
int NCPatch::IsSurRaccord(float u, float v)
{
    int r = 0;
    float somme = 0.0f;
    for (int i = 0; i < m_nMu && GetMorceau(i, 0); ++i) {
        somme += GetMorceau(i, 0)->m_fDomaine[2];
        if (u == somme) r |= 1;
    }
    somme = 0.0f;
    for (int j = 0; j < m_nMv && GetMorceau(0, j); ++j) {
        somme += GetMorceau(0, j)->m_fDomaine[3];
        if (v == somme) r |= 2;
    }
    return r;
}

// Pieces carry global domains here, so nothing is subtracted while searching; the parameter is
// rescaled to [0, 1] at the end. With pieces over [0, 2] and [2, 6], u = 3 falls in the second and
// gives (3 - 2) / 4 = 0.25.
NCSpole* NCPatch3::Localise(float u, float v, float& ul, float& vl)
{
    if (m_nMu <= 0 || m_nMv <= 0 || !GetMorceau(0, 0)) return nullptr;
    int i = 0;
    while (i < m_nMu - 1 && GetMorceau(i, 0)->m_fDomaine[2] < u) ++i;
    const NCSpole* pu = GetMorceau(i, 0);
    if (u > pu->m_fDomaine[2]) u = pu->m_fDomaine[2];
    int j = 0;
    while (j < m_nMv - 1 && GetMorceau(0, j)->m_fDomaine[3] < v) ++j;
    const NCSpole* pv = GetMorceau(0, j);
    if (v > pv->m_fDomaine[3]) v = pv->m_fDomaine[3];
    const float eu = pu->m_fDomaine[2] - pu->m_fDomaine[0];
    const float ev = pv->m_fDomaine[3] - pv->m_fDomaine[1];
    // A piece of zero extent maps to 0 instead of dividing by zero.
    ul = eu != 0.0f ? (u - pu->m_fDomaine[0]) / eu : 0.0f;
    vl = ev != 0.0f ? (v - pv->m_fDomaine[1]) / ev : 0.0f;
    return GetMorceau(i, j);
}

void NCPatch3::GetBornes(float u[2], float v[2])
{
    NCSpole* premier = GetMorceau(0, 0);
    // On an empty grid the indices are -1, for which GetMorceau answers null, and the bounds
    // passed are all zero.
    NCSpole* dernier = GetMorceau(m_nMu - 1, m_nMv - 1);
    if (!premier || !dernier) {
        GetBornesStandard(u, v, 0.0f, 0.0f, 0.0f, 0.0f);
        return;
    }
    GetBornesStandard(u, v, premier->m_fDomaine[0], dernier->m_fDomaine[2], premier->m_fDomaine[1],
                      dernier->m_fDomaine[3]);
}

int NCPatch3::GetRaccordU(float a, float b, float& u)
{
    for (int i = 0; i < m_nMu && GetMorceau(i, 0); ++i) {
        // Already a position on the whole surface, so unlike the base class no sum is kept.
        const float x = GetMorceau(i, 0)->m_fDomaine[2];
        if (x > a && x < b) {
            u = x;
            return 1;
        }
    }
    return 0;
}

int NCPatch3::GetRaccordV(float a, float b, float& v)
{
    for (int j = 0; j < m_nMv && GetMorceau(0, j); ++j) {
        const float x = GetMorceau(0, j)->m_fDomaine[3];
        if (x > a && x < b) {
            v = x;
            return 1;
        }
    }
    return 0;
}

int NCPatch3::IsSurRaccord(float u, float v)
{
    int r = 0;
    for (int i = 0; i < m_nMu && GetMorceau(i, 0); ++i)
        if (u == GetMorceau(i, 0)->m_fDomaine[2]) r |= 1;
    for (int j = 0; j < m_nMv && GetMorceau(0, j); ++j)
        if (v == GetMorceau(0, j)->m_fDomaine[3]) r |= 2;
    return r;
}
