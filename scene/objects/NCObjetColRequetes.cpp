// Ray and nearest-point queries of a collision object: world coordinates in and out, the
// search in the object's own axes. A singular position frame finds nothing.
#include <cmath>

#include "core/geometry/TestsGeometriques.h"
#include "scene/objects/NCObjetCol.h"

namespace {

// True when the line (p, d) passes through the box grown by a margin (slab test).
bool DroiteCoupeBoite(const NCVecteur3D& p, const NCVecteur3D& d, const NCVecteur3D& min, const NCVecteur3D& max,
                      float marge)
{
    // A box with min.x above max.x counts as empty. It is refused before the margin is added,
    // which could otherwise turn a slightly inverted box into one that the line meets.
    if (min.x > max.x) return false;
    // The interval covers both signs, so a box behind the origin passes too. The forward-only
    // choice is left to the piece's own Intersecte.
    float t0 = -1e30f;
    float t1 = 1e30f;
    const float po[3] = {p.x, p.y, p.z};
    const float di[3] = {d.x, d.y, d.z};
    const float lo[3] = {min.x - marge, min.y - marge, min.z - marge};
    const float hi[3] = {max.x + marge, max.y + marge, max.z + marge};
    return CoupeIntervalleBoite(po, di, lo, hi, 3, t0, t1, 1e-20f);
}

} // namespace

bool NCObjetCol::Intersecte(NCVecteur3D origine, NCVecteur3D direction, NCVecteur3D* point, NCVecteur3D* normale,
                            unsigned int* identifiant, unsigned char avantSeulement, int* nombre)
{
    // The counters are cleared before the first return, so a failed query reads 0; point and
    // normale are written only on a hit.
    if (nombre) *nombre = 0;
    if (identifiant) *identifiant = 0;
    NCRepere3D inverse;
    if (!InversePosition(inverse) || !m_pPieces) return false;
    const NCVecteur3D p = inverse.TransformePoint(origine);
    const NCVecteur3D d = inverse.TourneVecteur(direction);
    float meilleur = 1e11f;
    bool trouve = false;
    NCVecteur3D h;
    NCVecteur3D n;
    unsigned int id = 0;
    const UINT nb = m_pPieces->GetNombre();
    for (UINT i = 0; i < nb; ++i) {
        NCCollisionFixe* piece = m_pPieces->Element(i);
        // A line that misses the piece's box cannot meet its facets.
        const float marge = 1e-3f * (1.0f + (piece->m_max - piece->m_min).NormeInfinie());
        // The margin is 0.001 plus a thousandth of the box's largest extent, so even a flat piece
        // gets some thickness: an extent of 9 gives 0.01.
        if (!DroiteCoupeBoite(p, d, piece->m_min, piece->m_max, marge)) continue;
        NCVecteur3D hp;
        NCVecteur3D np;
        unsigned int idp = 0;
        int compte = 0;
        int facette = -1;
        float t = 1e11f;
        if (!piece->Intersecte(p, d, &hp, &np, &idp, avantSeulement != 0, &compte, &facette, &t)) continue;
        // The count adds up every piece that is hit, even one farther than the best so far, so it
        // must come before the depth test.
        if (nombre) *nombre += compte;
        trouve = true;
        // At equal t the earlier piece in the list is kept.
        if (t >= meilleur) continue;
        meilleur = t;
        h = hp;
        n = np;
        id = idp;
        // This is an index within the nearest piece, not across the object, and a query without a
        // hit leaves the previous value.
        m_nDerniereFacette = facette;
    }
    if (!trouve) return false;
    if (point) *point = m_position.TransformePoint(h);
    if (normale) *normale = m_position.TourneVecteur(n);
    if (identifiant) *identifiant = id;
    return true;
}

bool NCObjetCol::PointLePlusProche(NCVecteur3D p, NCVecteur3D& point, NCVecteur3D& normale, float rayon)
{
    NCRepere3D inverse;
    if (!InversePosition(inverse) || !m_pPieces) return false;
    const NCVecteur3D q = inverse.TransformePoint(p);
    // The search radius shrinks with each find: with a radius of 10 and a first piece at 4, the
    // next pieces are asked for points within 4 only. A point exactly at the limit is refused.
    float meilleur = rayon;
    bool trouve = false;
    NCVecteur3D resultat;
    NCVecteur3D n;
    const UINT nb = m_pPieces->GetNombre();
    for (UINT i = 0; i < nb; ++i) {
        NCCollisionFixe* piece = m_pPieces->Element(i);
        NCVecteur3D pp;
        NCVecteur3D np;
        // Marks left by an earlier query (the search tree's) would hide their facets.
        if (piece->m_pMarques) piece->RazMarques();
        if (!piece->PointLePlusProche(q, pp, np, meilleur)) continue;
        const float d = q.Distance(pp);
        if (d >= meilleur) continue;
        meilleur = d;
        resultat = pp;
        n = np;
        trouve = true;
    }
    if (!trouve) return false;
    point = m_position.TransformePoint(resultat);
    normale = m_position.TourneVecteur(n);
    return true;
}

bool NCObjetCol::AreteLaPlusProche(NCVecteur3D origine, NCVecteur3D direction, unsigned char avantSeulement,
                                   NCVecteur3D& point, NCVecteur3D& normale, int* nombre, float* distance,
                                   bool accroche, NCVecteur3D* extremite1, NCVecteur3D* extremite2)
{
    if (nombre) *nombre = 0;
    if (distance) *distance = 0.0f;
    NCVecteur3D h;
    // The edge is sought around the ray's nearest hit, not along the ray. Success here also proves
    // that m_pPieces exists, which the loop below relies on, and it updates m_nDerniereFacette.
    if (!Intersecte(origine, direction, &h, nullptr, nullptr, avantSeulement, nullptr)) return false;
    NCRepere3D inverse;
    if (!InversePosition(inverse)) return false;
    const NCVecteur3D q = inverse.TransformePoint(h);
    float meilleur = 1e8f;
    bool trouve = false;
    NCVecteur3D resultat, n, e1, e2;
    const UINT nb = m_pPieces->GetNombre();
    for (UINT i = 0; i < nb; ++i) {
        NCCollisionFixe* piece = m_pPieces->Element(i);
        NCVecteur3D pp, np, a, b;
        if (piece->m_pMarques) piece->RazMarques();
        if (!piece->AreteLaPlusProche(q, pp, np, meilleur, accroche, &a, &b)) continue;
        const float d = q.Distance(pp);
        if (d >= meilleur) continue;
        meilleur = d;
        resultat = pp;
        n = np;
        e1 = a;
        e2 = b;
        trouve = true;
        // This counts the times the best edge was replaced, not the edges met: pieces at distances
        // 5, 7 and 3 give 2.
        if (nombre) ++*nombre;
        if (distance) *distance = d;
    }
    if (!trouve) return false;
    point = m_position.TransformePoint(resultat);
    normale = m_position.TourneVecteur(n);
    if (extremite1) *extremite1 = m_position.TransformePoint(e1);
    if (extremite2) *extremite2 = m_position.TransformePoint(e2);
    return true;
}
