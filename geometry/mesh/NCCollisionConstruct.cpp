/*
 * Gathers facets in growable parallel lists and cuts large ones into smaller ones on the way in. A
 * facet has no stored start: its corners follow those of the facets before it, so the vertex
 * counts and the corner indices must grow together. The refining path goes from
 * AjoutePieceRaffinee to RaffinerFacette, which either appends its facet through AjouteFacette or
 * cuts it and comes back through RaffineTriangle one level deeper. GetFacette reads a facet back
 * and computes its normal anew from the points.
 */
#include "geometry/mesh/NCCollisionConstruct.h"

#include <cmath>

#include "geometry/mesh/NCCollisionFixe.h"

// The assignment deletes the two optional lists before replacing them; it works on a new object
// because their initialisers have already set them to null.
NCCollisionConstruct::NCCollisionConstruct(const NCCollisionConstruct& autre) { *this = autre; }

NCCollisionConstruct& NCCollisionConstruct::operator=(const NCCollisionConstruct& autre)
{
    if (&autre == this) return *this;
    m_nCouleur = autre.m_nCouleur;
    m_teteA = autre.m_teteA;
    m_teteB = autre.m_teteB;
    m_nbSommetsFaces.Copie(autre.m_nbSommetsFaces);
    m_indicesSommets.Copie(autre.m_indicesSommets);
    m_points.Copie(autre.m_points);
    m_coordTexture.Copie(autre.m_coordTexture);
    m_indicesNormales.Copie(autre.m_indicesNormales);
    m_normales.Copie(autre.m_normales);
    delete m_pValeursFacettes;
    m_pValeursFacettes =
        autre.m_pValeursFacettes ? new NCListeTabFixe<unsigned int>(*autre.m_pValeursFacettes) : nullptr;
    delete m_pCouleursFacettes;
    m_pCouleursFacettes =
        autre.m_pCouleursFacettes ? new NCListeTabFixe<unsigned long>(*autre.m_pCouleursFacettes) : nullptr;
    m_bDrapeau = autre.m_bDrapeau;
    return *this;
}

NCCollisionConstruct::~NCCollisionConstruct()
{
    delete m_pValeursFacettes;
    delete m_pCouleursFacettes;
}

// Replaces an existing list with an empty one, so the values gathered before are lost.
void NCCollisionConstruct::CreerValeursFacettes()
{
    delete m_pValeursFacettes;
    m_pValeursFacettes = new NCListeTabFixe<unsigned int>(100);
}

void NCCollisionConstruct::CreerCouleursFacettes()
{
    delete m_pCouleursFacettes;
    m_pCouleursFacettes = new NCListeTabFixe<unsigned long>(100);
}

// Returns 0 in every case, also when nothing was appended, so the result says nothing about
// success.
int NCCollisionConstruct::AjouteFacette(int n, const NCVecteur3D* points, const NCVecteur3D& normale)
{
    if (n <= 0 || !points) return 0;
    if (n > 255) {
        // A vertex count is one byte: a larger polygon becomes a fan of triangles.
        for (int j = 2; j < n; ++j) {
            const NCVecteur3D triangle[3] = {points[0], points[j - 1], points[j]};
            AjouteFacette(3, triangle, normale);
        }
        return 0;
    }
    *m_nbSommetsFaces.AjouteElement() = static_cast<unsigned char>(n);
    // Read before the points are appended, so it is the index of the facet's first point: with 8
    // points already stored, a quad gets indices 8 to 11.
    const unsigned int p = m_points.GetNombre();
    for (int i = 0; i < n; ++i) *m_points.AjouteElement() = points[i];
    const unsigned int indiceNormale = m_normales.GetNombre();
    *m_normales.AjouteElement() = normale;
    // One normal index is written per corner, even though they are equal, because the compact
    // piece expects as many normal indices as vertex indices.
    for (int i = 0; i < n; ++i) {
        *m_indicesSommets.AjouteElement() = p + unsigned(i);
        *m_indicesNormales.AjouteElement() = indiceNormale;
    }
    return 0;
}

int NCCollisionConstruct::AjouteFacette(const NCFacetteCollision& facette)
{
    const UINT n = facette.GetNombre();
    if (n == 0) return 0;
    return AjouteFacette(int(n), facette.points.GetElements(), facette.normale);
}

int NCCollisionConstruct::AjouteFacette(NCListeTabFixe<NCVecteur3D>& points, const NCVecteur3D& normale)
{
    const UINT n = points.GetNombre();
    if (n == 0) return 0;
    // The pointer overload reads consecutive points, so the list is first copied element by
    // element into one array.
    NCVecteur3D* tableau = new NCVecteur3D[n];
    for (UINT i = 0; i < n; ++i) tableau[i] = *points.Element(i);
    AjouteFacette(int(n), tableau, normale);
    delete[] tableau;
    return 0;
}

// premierSommet must be the sum of the vertex counts of the facets before k; only the end of the
// list is checked here. After a false result the record may be partly filled.
bool NCCollisionConstruct::GetFacette(NCFacetteCollision& facette, unsigned int k, unsigned int premierSommet)
{
    if (k >= m_nbSommetsFaces.GetNombre()) return false;
    const unsigned int n = *m_nbSommetsFaces.Element(k);
    // The record holds four points; larger facets are read as fans by their callers.
    if (n == 0 || n > 4) return false;
    if (premierSommet + n > m_indicesSommets.GetNombre()) return false;
    facette.SetNombre(n);
    const unsigned int nbPoints = m_points.GetNombre();
    for (unsigned int i = 0; i < n; ++i) {
        const unsigned int p = *m_indicesSommets.Element(premierSommet + i);
        if (p >= nbPoints) return false;
        facette.indices.GetElements()[i] = p;
        facette.points.GetElements()[i] = *m_points.Element(p);
    }
    return facette.CalculeNormale();
}

bool NCCollisionConstruct::GetFacette(NCFacetteCollision& facette, unsigned int k)
{
    const unsigned int n = m_nbSommetsFaces.GetNombre();
    if (k >= n) return false;
    unsigned int premier = 0;
    // With counts 3, 4 and 3, facet 2 starts at corner 7. The sum makes each call linear in k, so
    // a loop over many facets does better to carry the start itself and use the other overload.
    for (unsigned int i = 0; i < k; ++i) premier += *m_nbSommetsFaces.Element(i);
    return GetFacette(facette, k, premier);
}

void NCCollisionConstruct::AjoutePieceRaffinee(NCCollisionFixe& piece, float a)
{
    for (const NCFacettePiece& facette : piece.Facettes()) {
        const int n = facette.Nombre();
        if (n == 0 || !facette.SommetsValides()) continue;
        NCFacetteCollision f;
        if (n <= 4) {
            for (int i = 0; i < n; ++i) f.SetPoint(UINT(i), facette.Point(i));
            f.CalculeSphere();
            f.CalculeNormale();
            RaffinerFacette(f, a);
            continue;
        }
        // Larger facets go through the record as a fan of triangles.
        for (int j = 2; j < n; ++j) {
            // The record is reused along the fan, so it is emptied before each triangle.
            f.SetNombre(0);
            f.SetPoint(0, facette.Point(0));
            f.SetPoint(1, facette.Point(j - 1));
            f.SetPoint(2, facette.Point(j));
            f.CalculeSphere();
            f.CalculeNormale();
            RaffinerFacette(f, a);
        }
    }
}

void NCCollisionConstruct::RaffinerFacette(NCFacetteCollision& facette, float a) { RaffinerFacette(facette, a, 0); }

void NCCollisionConstruct::RaffineTriangle(const NCVecteur3D& p0, const NCVecteur3D& p1, const NCVecteur3D& p2, float a,
                                           int profondeur)
{
    NCFacetteCollision t;
    t.SetPoint(0, p0);
    t.SetPoint(1, p1);
    t.SetPoint(2, p2);
    t.CalculeNormale();
    RaffinerFacette(t, a, profondeur + 1);
}

// Counts the edges longer than a and picks a cut by their number. For a triangle with two long
// edges, e1 and e2 are those edges in order.
void NCCollisionConstruct::RaffinerFacette(NCFacetteCollision& facette, float a, int profondeur)
{
    const UINT n = facette.GetNombre();
    const float a2 = a * a;
    int longues = 0;
    int e1 = -1;
    int e2 = -1;
    for (UINT i = 0; i < n; ++i) {
        const NCVecteur3D arete = facette.Point((i + 1) % n) - facette.Point(i);
        // Squares are compared, and an edge of exactly a counts as short.
        if (arete.ProduitScalaire(arete) <= a2) continue;
        ++longues;
        if (e1 < 0 || (e2 >= 0))
            e1 = int(i);
        else
            e2 = int(i);
    }
    // A non-positive length or a runaway recursion (a degenerate input) stops the splitting.
    if (n == 0 || longues == 0 || !(a > 0.0f) || profondeur > 64) {
        AjouteFacette(facette);
        return;
    }
    if (n == 3 && longues == 2) {
        // The second edge is taken backwards, so that A to B and C to D both leave the shared
        // corner or both run towards it. Points at the same t then face each other across the
        // triangle.
        const NCVecteur3D A = facette.Point(UINT(e1));
        const NCVecteur3D B = facette.Point(UINT(e1 + 1) % 3);
        const NCVecteur3D C = facette.Point(UINT(e2 + 1) % 3);
        const NCVecteur3D D = facette.Point(UINT(e2));
        // Lengths 5 and 3 with a = 2 give 3 and 2 parts; the larger number serves both edges, so
        // that the bands match up.
        const int n1 = int((B - A).Norme() / a) + 1;
        const int n2 = int((D - C).Norme() / a) + 1;
        const int N = n1 > n2 ? n1 : n2;
        auto premier = [&](float t) { return A + (B - A) * t; };
        auto second = [&](float t) { return C + (D - C) * t; };
        for (int o = 0; o < N; ++o) {
            const float t0 = float(o) / float(N);
            const float t1 = float(o + 1) / float(N);
            // Each band reaches 1% of a step past its ends, which makes neighbours overlap rather
            // than merely touch.
            const float t0l = (float(o) - 0.01f) / float(N);
            const float t1l = (float(o) + 1.01f) / float(N);
            const NCVecteur3D p = premier(t0), q = second(t0), r = premier(t1), s = second(t1);
            const NCVecteur3D pl = premier(t0l), rl = premier(t1l), ql = second(t0l), sl = second(t1l);
            NCFacetteCollision bande;
            // Where the two edges meet, a quad would have two coincident corners, so the band
            // there is a triangle.
            if ((p - q).Norme() < 0.01f) {
                bande.SetPoint(0, p);
                bande.SetPoint(1, rl);
                bande.SetPoint(2, sl);
            } else if ((r - s).Norme() >= 0.01f) {
                bande.SetPoint(0, pl);
                bande.SetPoint(1, rl);
                bande.SetPoint(2, sl);
                bande.SetPoint(3, ql);
            } else {
                bande.SetPoint(0, pl);
                bande.SetPoint(1, rl);
                bande.SetPoint(2, q);
            }
            bande.CalculeNormale();
            AjouteFacette(bande);
        }
        return;
    }
    if (n == 3) {
        // One or three long edges: the long edge (the third for three) is cut in equal parts.
        const int e = longues == 3 ? 2 : e1;
        const NCVecteur3D G = facette.Point(UINT(e));
        const NCVecteur3D H = facette.Point(UINT(e + 1) % 3);
        const NCVecteur3D O = facette.Point(UINT(e + 2) % 3);
        // Length 7 with a = 2 gives 4 parts of 1.75. The pieces go through the refinement again,
        // since their other sides may still be too long.
        const int compte = int((H - G).Norme() / a) + 1;
        for (int j = 0; j < compte; ++j)
            RaffineTriangle(O, G + (H - G) * (float(j) / float(compte)), G + (H - G) * (float(j + 1) / float(compte)),
                            a, profondeur);
        return;
    }
    // A quad is cut along the diagonal from corner 0, which may be long and is then split in turn.
    // A two-point record with a long edge appends nothing here.
    for (UINT j = 2; j < n; ++j)
        RaffineTriangle(facette.Point(0), facette.Point(j - 1), facette.Point(j), a, profondeur);
}
