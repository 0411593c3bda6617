// The profile-piece sweep of the Z-buffer solid, and its queries: the entry nearest a ray, the
// bounds of what it holds, the pick tolerance, keys and the deviation buffer.
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engines/zbuffer/solid/ZBSolid.h"
#include "engines/zbuffer/sweep/ZBOutilBalaye.h"

namespace {

// Takes the volume swept by a tool's move out of the solid, and answers questions about the depth
// entries it holds. UsineOutil handles one piece of the tool at a time: the move's primitives go
// into grid coordinates, Bornes reduces them to a top and a bottom depth per pixel, a scratch
// ZBSolid turns these into entries, and the tiles of both solids are subtracted in pairs. The
// queries walk the same tiles, following in each pixel the list that starts in m_tetes and runs
// through suivant in m_entrees.
constexpr float TOLERANCE_SOUSTRACTION = 1e-6f;
constexpr uint8_t DRAPEAU_NON_COUPANT = 255;

// A piece's volume over a rectangle of pixels: in each pixel the highest and the lowest depth
// the primitives reach, and the shade and cutting flag of the primitive that gives each.
struct Bornes {
    int x0 = 0, y0 = 0, w = 0, h = 0;
    std::vector<float> haut, bas;
    std::vector<uint8_t> ombreHaut, ombreBas, coupeHaut, coupeBas;

    // The infinities are the wrong way round on purpose: the first depth noted replaces both, and
    // a pixel that gets none keeps haut below bas, which is how UsineOutil recognises it as
    // uncovered.
    void Dimensionne(int ax0, int ay0, int aw, int ah)
    {
        x0 = ax0, y0 = ay0, w = aw, h = ah;
        const size_t n = size_t(std::max(0, w)) * size_t(std::max(0, h));
        haut.assign(n, -std::numeric_limits<float>::infinity());
        bas.assign(n, std::numeric_limits<float>::infinity());
        ombreHaut.assign(n, 0);
        ombreBas.assign(n, 0);
        coupeHaut.assign(n, 1);
        coupeBas.assign(n, 1);
    }
    // Does no range check, so (x, y) must lie in the rectangle; Triangle clips before calling.
    // Both tests are strict, so on equal depths the first primitive keeps its shade and flag.
    // Depths 5, 3, 5 leave haut at the first 5 and bas at 3.
    void Note(int x, int y, float z, uint8_t ombre, uint8_t coupe)
    {
        const size_t c = size_t(y - y0) * size_t(w) + size_t(x - x0);
        if (z > haut[c]) haut[c] = z, ombreHaut[c] = ombre, coupeHaut[c] = coupe;
        if (z < bas[c]) bas[c] = z, ombreBas[c] = ombre, coupeBas[c] = coupe;
    }
    // The depths of a triangle (grid coordinates) at the pixel centres it covers.
    void Triangle(const NCVecteur3D& a, const NCVecteur3D& b, const NCVecteur3D& c, uint8_t ombre, uint8_t coupe)
    {
        // Twice the signed area. Dividing u and v by it cancels the sign, so either winding works.
        // With a (0,0), b (4,0), c (0,4) it is 16, and the centre (1,1) gets u = 0.5, v = 0.25, t
        // = 0.25.
        const float aire = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        // A triangle seen edge-on covers no area in the grid and would divide by zero below.
        if (std::fabs(aire) < 1e-12f) return;
        // Pixel centres are at whole coordinates, so the range is rounded inwards: corners from
        // 1.2 to 3.7 give columns 2 and 3. The clipping to the rectangle also keeps the index in
        // Note within its arrays.
        const int xa = std::max(x0, int(std::ceil(std::min({a.x, b.x, c.x}))));
        const int xb = std::min(x0 + w - 1, int(std::floor(std::max({a.x, b.x, c.x}))));
        const int ya = std::max(y0, int(std::ceil(std::min({a.y, b.y, c.y}))));
        const int yb = std::min(y0 + h - 1, int(std::floor(std::max({a.y, b.y, c.y}))));
        // The slightly negative limit keeps a centre that rounding puts just outside an edge
        // shared by two triangles. Noting it twice does no harm, since only the extremes are kept.
        constexpr float bord = -1e-5f;
        for (int y = ya; y <= yb; ++y)
            for (int x = xa; x <= xb; ++x) {
                const float px = float(x), py = float(y);
                const float u = ((b.x - px) * (c.y - py) - (b.y - py) * (c.x - px)) / aire;
                const float v = ((c.x - px) * (a.y - py) - (c.y - py) * (a.x - px)) / aire;
                const float t = 1.0f - u - v;
                if (u < bord || v < bord || t < bord) continue;
                Note(x, y, u * a.z + v * b.z + t * c.z, ombre, coupe);
            }
    }
};

// Every profile point of the piece says it does not cut.
bool IsNonCoupante(const ZBOutilBalaye& piece)
{
    for (int i = 0; i < piece.nbPoints; ++i)
        if (piece.points[i].coupe != 0.0f) return false;
    // A piece without points counts as cutting.
    return piece.nbPoints > 0;
}

} // namespace

// The frames match within a tolerance, so a key rebuilt with small rounding differences is still
// equal. Such equality is not transitive, which rules it out as the basis of an ordering or a
// hash.
bool EgalesCles(const ZBCleSolide& a, const ZBCleSolide& b)
{
    constexpr float t = 1e-5f;
    return a.type == b.type && a.index == b.index &&
           a.repere.GetOrigine().EgalAvecTolerance(b.repere.GetOrigine(), t) &&
           a.repere.GetAxeX().EgalAvecTolerance(b.repere.GetAxeX(), t) &&
           a.repere.GetAxeY().EgalAvecTolerance(b.repere.GetAxeY(), t) &&
           a.repere.GetAxeZ().EgalAvecTolerance(b.repere.GetAxeZ(), t);
}

// fin and debut hold the tool's position in their first three floats and its axis in the next
// three, in model coordinates. The result is the sum of what Soustrait returns, 0 when the move
// misses the solid. rectangle may be null; otherwise it is widened, not replaced, so the caller
// has to initialise it.
int ZBSolid::UsineOutil(ZBOutilBalaye& outil, const float* fin, const float* debut, int32_t record, uint8_t marque,
                        int rectangle[4])
{
    if (m_tuiles.empty() || !fin || !debut) return 0;
    const int nbPieces = outil.nbParties > 0 ? outil.nbParties : 1;
    // The box of both positions (largest radius around the axis between the lowest and the
    // highest point of every piece) against the solid's bounds.
    float rmax = 0.0f, zmin = 0.0f, zmax = 0.0f;
    // The extent starts from 0, so the box also contains the tool's reference point when the
    // profile lies wholly to one side of it.
    for (int k = 0; k < nbPieces; ++k) {
        const ZBOutilBalaye& p = outil.nbParties > 0 ? outil.parties[k] : outil;
        rmax = std::max(rmax, p.rmax);
        zmin = std::min(zmin, p.zmin);
        zmax = std::max(zmax, p.zmax);
    }
    NCVecteur3D bmin(1e30f, 1e30f, 1e30f), bmax(-1e30f, -1e30f, -1e30f);
    for (const float* q : {fin, debut})
        for (const float z : {zmin, zmax})
            for (int i = 0; i < 3; ++i) {
                // A point of the axis at height z, widened by the radius in all three directions.
                // With the tool at height 50, a vertical axis, zmax 30 and rmax 5, the box reaches
                // 85. This overestimates a tilted tool, which costs time but misses no contact.
                const float c = q[i] + q[3 + i] * z;
                (&bmin.x)[i] = std::min((&bmin.x)[i], c - rmax);
                (&bmax.x)[i] = std::max((&bmax.x)[i], c + rmax);
            }
    if (bmax.x < m_boiteMin.x || bmax.y < m_boiteMin.y || bmax.z < m_boiteMin.z || bmin.x > m_boiteMax.x ||
        bmin.y > m_boiteMax.y || bmin.z > m_boiteMax.z)
        return 0;

    int nonCoupantes = 0;
    // An inverted, empty rectangle in pixels: as long as no tile is subtracted, its right side
    // stays below its left, and the test after the loop sees that.
    int change[4] = {m_nLargeur, m_nHauteur, -1, -1};
    for (int k = 0; k < nbPieces; ++k) {
        ZBOutilBalaye& piece = outil.nbParties > 0 ? outil.parties[k] : outil;
        const bool nonCoupante = IsNonCoupante(piece);
        // The primitives in grid coordinates, and the pixels they cover. The kernel's builders
        // leave out the piece at the move's start (a previous move's end took it away): the
        // move taken both ways gives both ends.
        std::vector<std::vector<NCVecteur3D>> polygones;
        std::vector<uint8_t> ombres, coupes;
        float xa = 1e30f, xb = -1e30f, ya = 1e30f, yb = -1e30f;
        for (const bool inverse : {false, true}) {
            // The primitives are read back from the piece itself, so they are copied into
            // polygones before the second call works on the same piece. A direction that fails
            // leaves the other one's primitives in use.
            if (!ZBPrimitivesMouvement(&piece, inverse ? debut : fin, inverse ? fin : debut)) continue;
            for (int i = 0; i < piece.nbPrimitives; ++i) {
                const ZBPrimitive& q = piece.primitives[i];
                // The normal below needs three corners.
                if (q.n < 3) continue;
                std::vector<NCVecteur3D> coins;
                for (int c = 0; c < q.n; ++c) {
                    const float* p = q.sommets[c].p;
                    coins.push_back(m_repere.TransformePoint(NCVecteur3D(p[0], p[1], p[2])));
                    xa = std::min(xa, coins.back().x), xb = std::max(xb, coins.back().x);
                    ya = std::min(ya, coins.back().y), yb = std::max(yb, coins.back().y);
                }
                // The winding does not matter for the shade, as ZBOmbrage turns a normal with
                // negative z round.
                NCVecteur3D normale = (coins[1] - coins[0]).ProduitVectoriel(coins[2] - coins[0]);
                normale.Normalise();
                ombres.push_back(ZBOmbrage(normale, m_couleur, m_eclairage));
                // ombres, coupes and polygones grow together and share one index.
                coupes.push_back(q.coupant != 0 && !nonCoupante ? 1 : 0);
                polygones.push_back(std::move(coins));
            }
        }
        const int x0 = std::max(0, int(std::floor(xa))), x1 = std::min(m_nLargeur - 1, int(std::ceil(xb)));
        const int y0 = std::max(0, int(std::floor(ya))), y1 = std::min(m_nHauteur - 1, int(std::ceil(yb)));
        if (polygones.empty() || x1 < x0 || y1 < y0) continue;
        // Only where the solid holds material.
        bool matiere = false;
        for (int ty = y0 / TAILLE_TUILE; ty <= y1 / TAILLE_TUILE && !matiere; ++ty)
            for (int tx = x0 / TAILLE_TUILE; tx <= x1 / TAILLE_TUILE && !matiere; ++tx)
                matiere = m_tuiles[size_t(ty * m_nTuilesX + tx)].HasStockage();
        if (!matiere) continue;

        Bornes bornes;
        bornes.Dimensionne(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
        // Each polygon is cut into a fan around its first corner, which fits convex ones: a quad
        // gives the corners 0, 1, 2 and 0, 2, 3.
        for (size_t i = 0; i < polygones.size(); ++i)
            for (size_t c = 1; c + 1 < polygones[i].size(); ++c)
                bornes.Triangle(polygones[i][0], polygones[i][c], polygones[i][c + 1], ombres[i], coupes[i]);
        // The piece's volume drawn into a solid of the same grid, then taken away tile by tile.
        ZBSolid volume;
        // The same grid gives the same tile numbering, which lets the loop below pair the tiles of
        // both solids by index.
        volume.CopieGrille(*this);
        TYPE_RECZONE_2 modele;
        // The record stays with the surface the cut leaves: ColorieEcarts tells machined entries
        // by it, and RapportBlocs groups its measures by it.
        modele.proprietaire = record;
        modele.marque = marque;
        modele.couleur = m_couleur.GetPacked();
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const size_t c = size_t(y - y0) * size_t(bornes.w) + size_t(x - x0);
                // Drops uncovered pixels, where minus infinity meets plus infinity, and those
                // where the volume has no thickness.
                if (!(bornes.haut[c] > bornes.bas[c])) continue;
                // Two entries make one solid span. A gap in the piece between its highest and
                // lowest depth is therefore removed as well.
                for (const bool dessus : {true, false}) {
                    TYPE_RECZONE_2 e = modele;
                    e.profondeur = dessus ? bornes.haut[c] : bornes.bas[c];
                    e.ombre = dessus ? bornes.ombreHaut[c] : bornes.ombreBas[c];
                    e.drapeaux = (dessus ? bornes.coupeHaut[c] : bornes.coupeBas[c]) ? 0 : DRAPEAU_NON_COUPANT;
                    volume.InserePoint(x, y, e);
                }
            }
        for (size_t t = 0; t < m_tuiles.size(); ++t) {
            ZBTuileSolide& tuile = m_tuiles[t];
            ZBTuileSolide& partie = volume.m_tuiles[t];
            if (!tuile.HasStockage() || !partie.HasStockage()) continue;
            // The summaries the subtraction reads.
            for (int y = 0; y < partie.h; ++y) partie.CalculeLigne(y);
            partie.CalculeBornes();
            nonCoupantes += tuile.Soustrait(partie, TOLERANCE_SOUSTRACTION);
            tuile.m_modifie = 1;
            // The rectangle grows by the whole tile, not by the pixels that were cut.
            change[0] = std::min(change[0], int(tuile.x0));
            change[1] = std::min(change[1], int(tuile.y0));
            change[2] = std::max(change[2], int(tuile.x0 + tuile.w - 1));
            change[3] = std::max(change[3], int(tuile.y0 + tuile.h - 1));
        }
    }
    if (change[2] < change[0]) return nonCoupantes;
    if (rectangle) {
        // With {10, 10, 20, 20} coming in and a change of {0, 0, 15, 15}, the caller gets {0, 0,
        // 20, 20}, kept within the grid.
        rectangle[0] = std::max(0, std::min(rectangle[0], change[0]));
        rectangle[1] = std::max(0, std::min(rectangle[1], change[1]));
        rectangle[2] = std::min(m_nLargeur - 1, std::max(rectangle[2], change[2]));
        rectangle[3] = std::min(m_nHauteur - 1, std::max(rectangle[3], change[3]));
    }
    Recolore(true, m_nSens, change);
    return nonCoupantes;
}

// Scans the entries of all stored tiles and keeps the one with the smallest distance to the ray's
// line; x and y give its pixel and n its rank in that pixel's list. The three are left alone when
// the result is false.
bool ZBSolid::EntreeProcheRayon(const NCVecteur3D& origine, const NCVecteur3D& direction, int& x, int& y, int& n) const
{
    NCVecteur3D d = direction;
    if (d.Norme() < 1e-9f) return false;
    d = d * (1.0f / d.Norme());
    float meilleure = std::numeric_limits<float>::infinity(), avant = std::numeric_limits<float>::infinity();
    bool trouve = false;
    for (const ZBTuileSolide& t : m_tuiles) {
        if (!t.HasStockage()) continue;
        for (int j = 0; j < t.h; ++j)
            for (int i = 0; i < t.w; ++i) {
                const int px = t.x0 + i, py = t.y0 + j;
                int rang = 0;
                // rang advances with e because GetPoint and NormalePixel want the position in the
                // list, not the index in m_entrees.
                for (int e = t.m_tetes[size_t(j * t.w + i)]; e >= 0; e = t.m_entrees[size_t(e)].suivant, ++rang) {
                    NCVecteur3D p;
                    if (!GetPoint(px, py, p, rang)) break;
                    const NCVecteur3D v = p - origine;
                    const float l = v.Norme();
                    const float le_long = v.ProduitScalaire(d);
                    // Keeps a cone of about 2.6 degrees around the ray and drops what lies behind
                    // the origin. At 100 along the ray, a point 4 aside passes (0.9992) and one 5
                    // aside does not (0.9988). Very close to the origin the quotient means
                    // nothing, so the test is left out.
                    if (l > 1e-6f && le_long / l < 0.999f) continue;
                    NCVecteur3D normale;
                    // With unit normals, this drops surfaces whose normal is within 60 degrees of
                    // the ray's direction, so seen from behind. Grazing ones stay, as do entries
                    // without a normal.
                    if (NormalePixel(px, py, rang, normale) && normale.ProduitScalaire(-d) < -0.5f) continue;
                    const float ecart = (v - d * le_long).Norme();
                    // At equal distance from the line, the entry nearer along the ray wins.
                    if (ecart > meilleure || (ecart == meilleure && le_long >= avant)) continue;
                    meilleure = ecart, avant = le_long;
                    x = px, y = py, n = rang;
                    trouve = true;
                }
            }
    }
    return trouve;
}

// The bounds are in grid coordinates: pixel column, pixel row, depth. If the solid holds no entry,
// the result is false and min and max stay inverted at 1e30 and -1e30.
bool ZBSolid::GetBornesContenu(NCVecteur3D& min, NCVecteur3D& max) const
{
    bool trouve = false;
    min = NCVecteur3D(1e30f, 1e30f, 1e30f);
    max = NCVecteur3D(-1e30f, -1e30f, -1e30f);
    for (const ZBTuileSolide& t : m_tuiles) {
        if (!t.HasStockage()) continue;
        for (int j = 0; j < t.h; ++j)
            for (int i = 0; i < t.w; ++i)
                for (int e = t.m_tetes[size_t(j * t.w + i)]; e >= 0; e = t.m_entrees[size_t(e)].suivant) {
                    const NCVecteur3D p(float(t.x0 + i), float(t.y0 + j), t.m_entrees[size_t(e)].profondeur);
                    min = NCVecteur3D(std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z));
                    max = NCVecteur3D(std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z));
                    trouve = true;
                }
    }
    return trouve;
}

// Stores the tolerance as well as returning it. Contents 300 by 400 pixels wide and 100 deep have
// a diagonal of 500 and give 1.1 * 100 / 500 = 0.22. An empty, flat or single-pixel content keeps
// 0.001.
float ZBSolid::CalculeTolerancePick()
{
    NCVecteur3D min, max;
    m_fTolerancePick = 0.001f;
    if (!GetBornesContenu(min, max)) return m_fTolerancePick;
    const float diagonale = std::hypot(max.x - min.x, max.y - min.y);
    if (diagonale > 0.0f && max.z > min.z) m_fTolerancePick = 1.1f * (max.z - min.z) / diagonale;
    return m_fTolerancePick;
}

// Zero counts as a measured deviation of nothing and can be coloured, unlike the mark that
// PrepareEcarts writes.
void ZBSolid::RazEcarts() { m_ecarts.assign(size_t(m_nLargeur) * size_t(m_nHauteur), 0.0f); }
