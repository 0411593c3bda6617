/*
 * Sorts the facets of a collision piece into an octree and answers nearest-point queries from it.
 * Construit fits a root cube round the points, hands valid facets to Insere in the order of the
 * source, then lets CreePieces give each filled leaf a sub-piece that borrows the source's points
 * and marks. PointLePlusProche runs Visite from the root with a radius that shrinks at each hit.
 * The source must therefore outlive the tree, and its visit marks need clearing before a query.
 */
#include "geometry/mesh/NCArbreElement.h"

#include <algorithm>

#include "geometry/mesh/NCCollisionFixe.h"

namespace {

// Point of the triangle abc nearest to p, by the regions of its vertices and edges.
NCVecteur3D PointTrianglePlusProche(const NCVecteur3D& p, const NCVecteur3D& a, const NCVecteur3D& b,
                                    const NCVecteur3D& c)
{
    const NCVecteur3D ab = b - a, ac = c - a, ap = p - a;
    const float d1 = ab.ProduitScalaire(ap), d2 = ac.ProduitScalaire(ap);
    if (d1 <= 0.0f && d2 <= 0.0f) return a;
    const NCVecteur3D bp = p - b;
    const float d3 = ab.ProduitScalaire(bp), d4 = ac.ProduitScalaire(bp);
    if (d3 >= 0.0f && d4 <= d3) return b;
    // vc, vb and va are the unnormalised weights of c, b and a. A weight of 0 or less puts p
    // beyond the opposite edge, and the two sign tests beside it check that the projection falls
    // between that edge's ends.
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) return a + ab * (d1 / (d1 - d3));
    const NCVecteur3D cp = p - c;
    const float d5 = ab.ProduitScalaire(cp), d6 = ac.ProduitScalaire(cp);
    if (d6 >= 0.0f && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f)
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    const float somme = va + vb + vc;
    // A degenerate triangle (all products 0) falls back on its first vertex.
    if (somme == 0.0f) return a;
    const float v = vb / somme, w = vc / somme;
    return a + ab * v + ac * w;
}

NCVecteur3D PointSegmentPlusProche(const NCVecteur3D& p, const NCVecteur3D& a, const NCVecteur3D& b)
{
    const NCVecteur3D ab = b - a;
    const float l2 = ab.ProduitScalaire(ab);
    if (l2 <= 0.0f) return a;
    // The clamp keeps the result on the segment: with a at 0, b at 4 and p at 6 along one axis, t
    // is 24 / 16 = 1.5, cut to 1, which gives b.
    const float t = std::clamp((p - a).ProduitScalaire(ab) / l2, 0.0f, 1.0f);
    return a + ab * t;
}

} // namespace

NCVecteur3D PointFacettePlusProche(const NCVecteur3D* points, int n, const NCVecteur3D& p)
{
    if (n <= 1) return points[0];
    if (n == 2) return PointSegmentPlusProche(p, points[0], points[1]);
    NCVecteur3D meilleur = points[0];
    float d2 = 3.0e38f;
    // Five points make the triangles 0-1-2, 0-2-3 and 0-3-4; the smallest squared distance wins,
    // which spares the root.
    for (int i = 2; i < n; ++i) {
        const NCVecteur3D q = PointTrianglePlusProche(p, points[0], points[i - 1], points[i]);
        const NCVecteur3D e = q - p;
        const float d = e.ProduitScalaire(e);
        if (d < d2) {
            d2 = d;
            meilleur = q;
        }
    }
    return meilleur;
}

NCArbreElement& NCArbreElement::operator=(const NCArbreElement& autre)
{
    if (&autre == this) return *this;
    profondeur = autre.profondeur;
    min = autre.min;
    max = autre.max;
    vide = autre.vide;
    facettes.Copie(autre.facettes);
    return *this;
}

// Only the piece is freed here; the children are elements of the tree's list, so deleting them too
// would free them twice.
NCArbreElement::~NCArbreElement() { delete piece; }

// Compares addresses and the facet count, not contents. After a cancelled build m_pSource is null,
// so the answer is false.
bool NCListeArbreElement::EstConstruitSur(const NCCollisionFixe& source) const
{
    return m_pSource == &source && m_pPointsSource == source.m_pPoints &&
           m_pIndicesSource == source.m_pIndicesSommets && m_pMarquesSource == source.m_pMarques &&
           m_nFacettesSource == source.m_nNbFaces;
}

bool NCListeArbreElement::Construit(NCCollisionFixe& source, const NCParametresArbre* parametres)
{
    Vide();
    m_pSource = nullptr;
    const int nbPoints = source.GetNombrePointsReference();
    const NCVecteur3D* pts = source.GetPointsReference();
    NCVecteur3D bmin(1e8f, 1e8f, 1e8f), bmax(-1e8f, -1e8f, -1e8f);
    for (int i = 0; i < nbPoints; ++i) {
        bmin = NCVecteur3D(std::min(bmin.x, pts[i].x), std::min(bmin.y, pts[i].y), std::min(bmin.z, pts[i].z));
        bmax = NCVecteur3D(std::max(bmax.x, pts[i].x), std::max(bmax.y, pts[i].y), std::max(bmax.z, pts[i].z));
    }
    if (nbPoints <= 0) bmin = bmax = NCVecteur3D();
    const float cote = std::max({bmax.x - bmin.x, bmax.y - bmin.y, bmax.z - bmin.z});
    NCArbreElement& racine = *AjouteElement();
    racine.profondeur = 1;
    // A box at the origin with sides 10, 4 and 6 gives a cube from -2 to 12 on each axis; five
    // halvings then bring its edge of 14 down to 0.4375 in the leaves.
    racine.min = bmin - NCVecteur3D(2, 2, 2);
    racine.max = bmin + NCVecteur3D(cote + 2, cote + 2, cote + 2);

    NCProgressionArbre* progression = parametres ? parametres->progression : nullptr;
    if (progression) progression->Debut(source.m_nNbFaces);
    // The source's visit marks exist before the sub-pieces share them.
    if (!source.m_pMarques) source.RazMarques();
    NCVecteur3D points[40];
    for (const NCFacettePiece& f : source.Facettes()) {
        const int k = f.Numero();
        if (progression) {
            progression->Avance();
            if (parametres->parEnregistrement) parametres->parEnregistrement();
        }
        const int n = f.Nombre();
        // The bound keeps n within the points buffer.
        bool valide = n >= 1 && n < 40;
        for (int i = 0; i < n && valide; ++i) {
            valide = f.SommetValide(i) >= 0;
            if (valide) points[i] = f.Point(i);
        }
        if (valide) Insere(racine, points, n, unsigned(k));
        // Reached for rejected facets as well, so the callbacks come at facets 0, 100, 200 and so
        // on, whatever their validity.
        if (k % 100 != 0 || !parametres) continue;
        if (parametres->pompeMessages) parametres->pompeMessages();
        if (parametres->interruption && parametres->interruption()) {
            if (progression) progression->Fin();
            Vide();
            return false;
        }
    }
    if (progression) progression->Fin();
    CreePieces(racine, source);
    m_pSource = &source;
    m_pPointsSource = source.m_pPoints;
    m_pIndicesSource = source.m_pIndicesSommets;
    m_pMarquesSource = source.m_pMarques;
    m_nFacettesSource = source.m_nNbFaces;
    return true;
}

// Returns 0 when the facet was stored in this cell or below it, 1 when it missed. The test uses
// the sphere round the cube, so it can accept a facet that only passes near: a cube of edge 2
// takes facets up to 1.73 from its centre, though its faces are at 1.
int NCListeArbreElement::Insere(NCArbreElement& cellule, const NCVecteur3D* points, int n, unsigned int indice)
{
    const NCVecteur3D c = cellule.Centre();
    if (c.Distance(PointFacettePlusProche(points, n, c)) > cellule.DemiDiagonale()) return 1;
    if (cellule.profondeur >= NCArbreElement::ProfondeurFeuille) {
        cellule.vide = false;
        *cellule.facettes.AjouteElement() = indice;
        return 0;
    }
    if (cellule.EstFeuille()) {
        // The cell's corners are read before the list grows; the cells themselves never move.
        const NCVecteur3D lo = cellule.min, mi = c, hi = cellule.max;
        for (int o = 0; o < 8; ++o) {
            NCArbreElement* enfant = AjouteElement();
            enfant->profondeur = cellule.profondeur + 1;
            // The bits of o choose the upper half on x (1), y (2) and z (4): child 5 is upper in
            // x, lower in y and upper in z.
            enfant->min = NCVecteur3D(o & 1 ? mi.x : lo.x, o & 2 ? mi.y : lo.y, o & 4 ? mi.z : lo.z);
            enfant->max = NCVecteur3D(o & 1 ? hi.x : mi.x, o & 2 ? hi.y : mi.y, o & 4 ? hi.z : mi.z);
            cellule.enfants[o] = enfant;
        }
    }
    int manques = 0;
    for (NCArbreElement* enfant : cellule.enfants) manques += Insere(*enfant, points, n, indice);
    // The cell's sphere can be reached while those of its eight children are not. The cell then
    // keeps its children but stays marked empty, which is why CreePieces and Visite test vide
    // first.
    if (manques == 8) return 1;
    cellule.vide = false;
    return 0;
}

void NCListeArbreElement::CreePieces(NCArbreElement& cellule, NCCollisionFixe& source)
{
    if (cellule.vide) return;
    if (!cellule.EstFeuille()) {
        for (NCArbreElement* enfant : cellule.enfants) CreePieces(*enfant, source);
        return;
    }
    delete cellule.piece;
    cellule.piece = new NCCollisionFixe;
    cellule.piece->m_pProprietaire = source.m_pProprietaire;
    cellule.piece->ConstruitSousPiece(source, cellule.facettes);
}

bool NCListeArbreElement::PointLePlusProche(const NCVecteur3D& p, NCVecteur3D& point, NCVecteur3D& normale, float rayon)
{
    NCArbreElement* racine = GetRacine();
    if (!racine) return false;
    float a = rayon;
    return Visite(*racine, p, point, normale, a);
}

// rayon is both the limit and the best distance so far, shared by the whole descent; point and
// normale change only on a strictly nearer hit.
bool NCListeArbreElement::Visite(NCArbreElement& cellule, const NCVecteur3D& p, NCVecteur3D& point,
                                 NCVecteur3D& normale, float& rayon)
{
    if (cellule.vide) return false;
    if (cellule.EstFeuille()) {
        if (!cellule.piece) return false;
        NCVecteur3D q, n;
        if (!cellule.piece->PointLePlusProche(p, q, n, rayon)) return false;
        // The piece takes its radius by value, so the new limit is measured again here.
        rayon = p.Distance(q);
        point = q;
        normale = n;
        return true;
    }
    // Children nearest first; the distances are this call's own.
    std::pair<float, int> ordre[8];
    for (int o = 0; o < 8; ++o) ordre[o] = {p.Distance(cellule.enfants[o]->Centre()), o};
    std::sort(ordre, ordre + 8);
    bool trouve = false;
    for (const auto& [distance, o] : ordre) {
        NCArbreElement& enfant = *cellule.enfants[o];
        // A child is skipped when its sphere lies wholly outside the current radius: half-diagonal
        // 2 and radius 3 rule out centres at 5 or more. rayon is read afresh each turn, so a hit
        // in a near child prunes the later ones.
        if (enfant.DemiDiagonale() + rayon <= distance) continue;
        if (Visite(enfant, p, point, normale, rayon)) trouve = true;
    }
    return trouve;
}
