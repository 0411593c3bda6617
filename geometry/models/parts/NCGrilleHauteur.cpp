/*
 * Turns a collision object into two arrays of heights over a regular XY grid, the tops and the
 * bottoms, and turns such a grid back into a facet body. Remplir sizes the grid from the object's
 * box, rasterises each usable face and runs the optional clean-up passes; Dilater fills one grid
 * from another. ConstruireObjet then writes both surfaces and the walls between them. Two extreme
 * values mark empty cells, and a null top array marks an empty grid. Sizes and arrays go through
 * Dimensionner, and failures leave through Echec as a thrown integer.
 */
#include "geometry/models/parts/NCGrilleHauteur.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <new>

#include "core/geometry/NCBoite3D.h"
#include "core/geometry/TestsGeometriques.h"
#include "geometry/profiles/NCMessageErreur.h"
#include "geometry/mesh/NCMaillageCol.h"
#include "services/messages/CMessage.h"
#include "services/messages/NumerosSimulateur.h"

// Thrown when the arrays cannot be allocated; the caller catches the integer.
constexpr int ALLOCATION_IMPOSSIBLE = 1;

namespace {

// Integer part of v - 0.001, plus 1 for v at least 0.
int Superieur(float v)
{
    const int e = int(v - 0.001f);
    return v >= 0.0f ? e + 1 : e;
}

// Size of the fixed corner buffers. Remplir stops collecting at this count and RasteriserFace
// clamps to it, so neither writes past them.
constexpr int MAX_COINS = 10;

} // namespace

NCGrilleHauteur::NCGrilleHauteur(int mode) : m_nMode(mode) {}

NCGrilleHauteur::~NCGrilleHauteur() { Liberer(); }

// The null pointers allow a second call and tell the other methods that there is no grid. The
// sizes are not reset here, so code that walks the cells must test m_pHaut and not m_nNx or m_nNy.
void NCGrilleHauteur::Liberer()
{
    delete[] m_pHaut;
    delete[] m_pBas;
    m_pHaut = nullptr;
    m_pBas = nullptr;
}

// Records the message before throwing, since the integer carries no detail. It also serves refused
// input, such as an empty box, and not just a failed allocation.
void NCGrilleHauteur::Echec()
{
    MessageErreurGlobal.SetErreur(GetMessage(3, MsgGrilleHauteur::GROUPE, MsgGrilleHauteur::MEMOIRE_INSUFFISANTE, 0));
    throw ALLOCATION_IMPOSSIBLE;
}

// The arrays are freed and the sizes zeroed first, so that a throw leaves an empty grid and not
// sizes without arrays. In mode 0 the bottoms are filled with m_fBas, so callers must set that
// field before the call.
void NCGrilleHauteur::Dimensionner(int nx, int ny)
{
    Liberer();
    m_nNx = 0;
    m_nNy = 0;
    nx = std::max(nx, 1);
    ny = std::max(ny, 1);
    // The product is formed in 64 bits because two int sizes can overflow an int before the limit
    // is tested.
    const long long n = (long long)nx * (long long)ny;
    if (n > MAX_CELLULES) Echec();
    m_pHaut = new (std::nothrow) float[size_t(n)];
    m_pBas = new (std::nothrow) float[size_t(n)];
    if (!m_pHaut || !m_pBas) {
        // One of the two allocations may have succeeded; it is released before the throw.
        Liberer();
        Echec();
    }
    m_nNx = nx;
    m_nNy = ny;
    std::fill(m_pHaut, m_pHaut + n, VIDE_HAUT);
    std::fill(m_pBas, m_pBas + n, m_nMode == 0 ? m_fBas : VIDE_BAS);
}

void NCGrilleHauteur::Remplir(NCMaillageCol& objet, const NCRepere3D& repere, int n, int drapeaux)
{
    NCListeTabFixe<NCCollisionFixe>* pieces = objet.GetListeCollisionFixe();
    const UINT nbPieces = pieces ? pieces->GetNombre() : 0;
    // The box of the very coordinates that are rasterised, so that both agree.
    NCBoite3D boite;
    for (UINT p = 0; p < nbPieces; ++p) {
        const NCCollisionFixe& piece = *pieces->Element(p);
        const int nbPoints = piece.GetNombrePointsReference();
        for (int k = 0; k < piece.m_nNbIndicesSommets; ++k) {
            const int v = piece.m_pIndicesSommets[k];
            if (v >= 0 && v < nbPoints) boite.Ajoute(piece.m_pPoints[v]);
        }
    }
    // A box that took no valid vertex still has its minimum above its maximum.
    if (n < 1 || boite.m_Min.x > boite.m_Max.x) Echec();
    const NCBoite3D b = boite.Transforme(repere);
    const float s = b.GetPlusGrandeDimension() / float(n);
    // Written as a negated comparison so that a NaN is refused too, along with a box of no extent,
    // before s is used as a divisor.
    if (!(s > 1e-6f) || !std::isfinite(s)) Echec();

    m_fTaille = s;
    // The origin is aligned on multiples of the cell size, less half a cell, and leaves about
    // three cells free before the box. With a minimum of 10, a maximum of 20 and s = 1, it is 7 -
    // 0.5 = 6.5, and the width is Superieur(13.5) + 7 = 21 columns. The free border matters
    // because Epaissir and Volume skip the outermost cells.
    m_fX0 = float(Arrondi((b.m_Min.x - 3.0f * s) / s)) * s - s / 2.0f;
    m_fY0 = float(Arrondi((b.m_Min.y - 3.0f * s) / s)) * s - s / 2.0f;
    m_fBas = b.m_Min.z;
    m_fHaut = b.m_Max.z;
    Dimensionner(Superieur((b.m_Max.x - m_fX0) / s) + 7, Superieur((b.m_Max.y - m_fY0) / s) + 7);

    NCVecteur3D coins[MAX_COINS];
    for (UINT p = 0; p < nbPieces; ++p) {
        const NCCollisionFixe& piece = *pieces->Element(p);
        for (const NCFacettePiece& f : piece.Facettes()) {
            int c = 0;
            for (int k = 0; k < f.Nombre() && c < MAX_COINS; ++k) {
                // One invalid corner drops the whole face: the count goes back to 0 and the test
                // below rejects it.
                if (f.SommetValide(k) < 0) {
                    c = 0;
                    break;
                }
                coins[c++] = f.Point(k);
            }
            if (c >= 3) RasteriserFace(coins, c, repere);
        }
    }
    if (drapeaux & 1) ReparerCellules();
    if (drapeaux & 2) Epaissir();
}

// Scan conversion in cell units: column k and row r are sampled at exactly m_fX0 + k * m_fTaille
// and m_fY0 + r * m_fTaille. For each row the first two edge crossings bound a span, and the
// height is interpolated along it. Two crossings describe a convex outline. Since the heights are
// merged by maximum and minimum, the order of the faces does not matter.
void NCGrilleHauteur::RasteriserFace(const NCVecteur3D* coins, int nombre, const NCRepere3D& repere)
{
    if (!m_pHaut || nombre < 3) return;
    nombre = std::min(nombre, MAX_COINS);
    float gx[MAX_COINS], gy[MAX_COINS], gz[MAX_COINS];
    float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f;
    for (int c = 0; c < nombre; ++c) {
        const NCVecteur3D p = repere.TransformePoint(coins[c]);
        gx[c] = (p.x - m_fX0) / m_fTaille;
        gy[c] = (p.y - m_fY0) / m_fTaille;
        gz[c] = p.z;
        minX = std::min(minX, gx[c]);
        maxX = std::max(maxX, gx[c]);
        minY = std::min(minY, gy[c]);
        maxY = std::max(maxY, gy[c]);
    }
    if (maxX < 0.0f || maxY < 0.0f || minX > float(m_nNx) || minY > float(m_nNy)) return;
    const int r0 = std::max(0, int(std::ceil(minY)));
    const int r1 = std::min(m_nNy - 1, int(std::floor(maxY)));
    for (int r = r0; r <= r1; ++r) {
        const float fr = float(r);
        float x[2], z[2];
        int trouves = 0;
        for (int c = 0; c < nombre && trouves < 2; ++c) {
            const int d = (c + 1) % nombre;
            const float dy = gy[d] - gy[c];
            if (std::fabs(dy) < 1e-6f) continue;
            // The lower end of an edge counts and its upper end does not, so a corner lying on the
            // row is not counted twice where the outline passes through it. An edge from 1 to 4 is
            // crossed by rows 1, 2 and 3, not by row 4.
            if (!((gy[c] <= fr && fr < gy[d]) || (gy[d] <= fr && fr < gy[c]))) continue;
            const float t = (fr - gy[c]) / dy;
            x[trouves] = gx[c] + t * (gx[d] - gx[c]);
            z[trouves] = gz[c] + t * (gz[d] - gz[c]);
            ++trouves;
        }
        if (trouves < 2) continue;
        if (x[1] < x[0]) {
            std::swap(x[0], x[1]);
            std::swap(z[0], z[1]);
        }
        const float largeur = x[1] - x[0];
        // A face seen edge-on has a span of no width; it is skipped, which also avoids the
        // division by zero below.
        if (!(largeur > 0.0f)) continue;
        // The span is open on the left and closed on the right, so two spans that meet on a column
        // do not both claim it: 2.0 to 5.0 covers columns 3, 4 and 5.
        const int k0 = std::max(0, int(std::floor(x[0])) + 1);
        const int k1 = std::min(m_nNx - 1, int(std::floor(x[1])));
        float* haut = m_pHaut + r * m_nNx;
        float* bas = m_pBas + r * m_nNx;
        for (int k = k0; k <= k1; ++k) {
            const float zk = z[0] + (float(k) - x[0]) / largeur * (z[1] - z[0]);
            // The empty top is a huge negative value and the empty bottom a huge positive one, so
            // the first real height replaces them without a test. In mode 0 the bottoms keep the
            // value given by Dimensionner.
            haut[k] = std::max(haut[k], zk);
            if (m_nMode == 1) bas[k] = std::min(bas[k], zk);
        }
    }
}

// Treats the cells whose top equals their bottom, that is, those of no thickness. Each of the two
// values becomes the mean of the neighbours that are defined and have a thickness. Work is done in
// place, so a cell repaired earlier can serve as a neighbour for a later one.
void NCGrilleHauteur::ReparerCellules()
{
    if (!m_pHaut) return;
    for (int i = 0; i < m_nNx; ++i) {
        for (int j = 0; j < m_nNy; ++j) {
            const int c = i + j * m_nNx;
            if (m_pHaut[c] != m_pBas[c]) continue;
            for (int passe = 0; passe < 2; ++passe) {
                float* valeurs = passe == 0 ? m_pHaut : m_pBas;
                const float* autres = passe == 0 ? m_pBas : m_pHaut;
                float somme = 0.0f;
                int nombre = 0;
                for (int b = -1; b <= 1; ++b) {
                    for (int a = -1; a <= 1; ++a) {
                        const int ii = i + a, jj = j + b;
                        if ((a == 0 && b == 0) || ii < 0 || jj < 0 || ii >= m_nNx || jj >= m_nNy) continue;
                        const int v = ii + jj * m_nNx;
                        if (!EstDefini(valeurs[v]) || valeurs[v] == autres[v]) continue;
                        somme += valeurs[v];
                        ++nombre;
                    }
                }
                // At least six of the eight neighbours must count. A border cell has five at most,
                // so it is never changed.
                if (nombre > 5) valeurs[c] = somme / float(nombre);
            }
        }
    }
}

// Widens steep steps by one cell: a top takes the height of a neighbour that stands more than two
// cell sizes above it, a bottom that of a neighbour as far below. Empty cells next to filled ones
// are filled by the same test, because their marker lies far beyond any such gap. The last loop
// then gives a thickness of one cell to interior cells that have just one surface, or whose top
// fell below their bottom.
void NCGrilleHauteur::Epaissir()
{
    if (!m_pHaut || m_nNx < 3 || m_nNy < 3) return;
    const size_t n = size_t(m_nNx) * size_t(m_nNy);
    float* copie = new (std::nothrow) float[n];
    if (!copie) Echec();
    const float ecart = 2.0f * m_fTaille;
    for (int passe = 0; passe < 2; ++passe) {
        float* valeurs = passe == 0 ? m_pHaut : m_pBas;
        // Results go to the copy while the tests read the unchanged values; otherwise one step
        // would spread across the whole grid in a single pass.
        std::copy(valeurs, valeurs + n, copie);
        for (int j = 1; j < m_nNy - 1; ++j) {
            for (int i = 1; i < m_nNx - 1; ++i) {
                const int c = i + j * m_nNx;
                bool trouve = false;
                float choix = 0.0f;
                for (int b = -1; b <= 1; ++b) {
                    for (int a = -1; a <= 1; ++a) {
                        if (a == 0 && b == 0) continue;
                        const float v = valeurs[c + a + b * m_nNx];
                        if (passe == 0 ? v > valeurs[c] + ecart : v < valeurs[c] - ecart) {
                            // Among the neighbours past the gap, the nearest height wins. With a
                            // cell size of 1, a top of 5 and neighbours at 6, 9 and 12, the limit
                            // is 7, so 9 is taken.
                            if (!trouve || (passe == 0 ? v < choix : v > choix)) choix = v;
                            trouve = true;
                        }
                    }
                }
                if (trouve) copie[c] = choix;
            }
        }
        std::copy(copie, copie + n, valeurs);
    }
    delete[] copie;
    for (int j = 1; j < m_nNy - 1; ++j) {
        for (int i = 1; i < m_nNx - 1; ++i) {
            const int c = i + j * m_nNx;
            const bool haut = EstDefini(m_pHaut[c]), bas = EstDefini(m_pBas[c]);
            if (bas && (!haut || m_pHaut[c] < m_pBas[c]))
                m_pHaut[c] = m_pBas[c] + m_fTaille;
            else if (haut && !bas)
                m_pBas[c] = m_pHaut[c] - m_fTaille;
        }
    }
}

// Sums top minus bottom over the interior cells that have both, then multiplies by the cell area:
// four cells 3 high with a size of 0.5 give 12 * 0.25 = 3. The sum is kept in double so that many
// small terms are not lost.
float NCGrilleHauteur::Volume() const
{
    if (!m_pHaut) return 0.0f;
    double somme = 0.0;
    for (int j = 1; j < m_nNy - 1; ++j) {
        for (int i = 1; i < m_nNx - 1; ++i) {
            const int c = i + j * m_nNx;
            if (EstDefini(m_pHaut[c]) && EstDefini(m_pBas[c])) somme += double(m_pHaut[c]) - double(m_pBas[c]);
        }
    }
    return float(somme * double(m_fTaille) * double(m_fTaille));
}

void NCGrilleHauteur::Dilater(const NCGrilleHauteur& G, float rayon)
{
    // Dilating a grid into itself would free the source arrays before they are read.
    if (&G == this) return;
    const float R = std::max(rayon, 0.0f);
    const float s = G.m_fTaille;
    const float q = s > 0.0f ? R / s : 0.0f;
    if (!std::isfinite(q)) Echec();
    // The kernel is visited for every cell: a radius of many cells dilates blocks of cells
    // instead, the radius grown by a block's half diagonal so that every ball is still held.
    const int n = Arrondi(std::min(q, 1e6f));
    if (n <= RAYON_NOYAU_MAX) {
        DilaterNoyau(G, R);
        return;
    }
    // Rounded up, so that the coarser kernel fits the limit again: n = 60 gives f = 83 / 24 = 3.
    // The radius then grows by 2 * 0.70711 cells, and about 61.4 / 3 gives a kernel of 20 coarse
    // cells.
    const int f = (n + RAYON_NOYAU_MAX - 1) / RAYON_NOYAU_MAX;
    NCGrilleHauteur blocs(G.m_nMode);
    blocs.Regrouper(G, f);
    DilaterNoyau(blocs, R + float(f - 1) * s * 0.70711f);
}

void NCGrilleHauteur::Regrouper(const NCGrilleHauteur& G, int f)
{
    m_nMode = G.m_nMode;
    m_fTaille = G.m_fTaille * float(f);
    m_fBas = G.m_fBas;
    m_fHaut = G.m_fHaut;
    // Moves the origin from the first cell to the middle of the first block: with f = 3 it shifts
    // by one source cell. The sizes are rounded up, so 10 columns give 4 blocks, the last holding
    // a single column.
    m_fX0 = G.m_fX0 + float(f - 1) * G.m_fTaille / 2.0f;
    m_fY0 = G.m_fY0 + float(f - 1) * G.m_fTaille / 2.0f;
    Dimensionner((G.m_nNx + f - 1) / f, (G.m_nNy + f - 1) / f);
    if (!G.m_pHaut) return;
    for (int j = 0; j < G.m_nNy; ++j) {
        for (int i = 0; i < G.m_nNx; ++i) {
            const int c = i + j * G.m_nNx;
            if (!EstDefini(G.m_pHaut[c])) continue;
            const int t = i / f + (j / f) * m_nNx;
            m_pHaut[t] = std::max(m_pHaut[t], G.m_pHaut[c]);
            m_pBas[t] = std::min(m_pBas[t], G.m_pBas[c]);
        }
    }
}

// Places on each defined source cell a ball of radius R, raising the tops and lowering the bottoms
// around it by the ball's half height there. The result has k more cells on each side, so source
// cell (i, j) lies at (i + k, j + k) and the origin moves back by the same distance.
void NCGrilleHauteur::DilaterNoyau(const NCGrilleHauteur& G, float R)
{
    const float s = G.m_fTaille;
    const int n = Arrondi(s > 0.0f ? R / s : 0.0f);
    // One ring more than n, because n may have been rounded down: R / s = 2.4 gives n = 2, and the
    // third ring completes the reach.
    const int k = n + 1;
    m_nMode = G.m_nMode;
    m_fTaille = s;
    m_fBas = G.m_fBas;
    m_fHaut = G.m_fHaut;
    m_fX0 = G.m_fX0 - float(k) * s;
    m_fY0 = G.m_fY0 - float(k) * s;
    Dimensionner(G.m_nNx + 2 * k, G.m_nNy + 2 * k);
    if (!G.m_pHaut) return;

    const int cote = 2 * n + 3;
    float* noyau = new (std::nothrow) float[size_t(cote) * size_t(cote)];
    if (!noyau) {
        Liberer();
        Echec();
    }
    for (int b = -k; b <= k; ++b) {
        for (int a = -k; a <= k; ++a) {
            // Half height of the ball at this offset, or 0 outside it. With R = 5 and s = 1, the
            // offset (3, 0) gives 4 and (3, 4) gives 0.
            const float d = R * R - s * s * float(a * a + b * b);
            noyau[(a + k) + (b + k) * cote] = d > 0.0f ? std::sqrt(d) : 0.0f;
        }
    }
    for (int j = 0; j < G.m_nNy; ++j) {
        for (int i = 0; i < G.m_nNx; ++i) {
            const int c = i + j * G.m_nNx;
            if (!EstDefini(G.m_pHaut[c])) continue;
            for (int b = -k; b <= k; ++b) {
                for (int a = -k; a <= k; ++a) {
                    const float h = noyau[(a + k) + (b + k) * cote];
                    // The centre always counts, so that a radius of 0 copies the grid.
                    if (!(h > 0.0f) && (a != 0 || b != 0)) continue;
                    const int ii = i + k + a, jj = j + k + b;
                    if (ii < 0 || jj < 0 || ii >= m_nNx || jj >= m_nNy) continue;
                    const int t = ii + jj * m_nNx;
                    m_pHaut[t] = std::max(m_pHaut[t], G.m_pHaut[c] + h);
                    m_pBas[t] = std::min(m_pBas[t], G.m_pBas[c] - h);
                }
            }
        }
    }
    delete[] noyau;
}

// Gives a flat bottom at h to each cell with a top and empties the bottom of the others, so that
// both arrays are defined on the same cells, as ConstruireObjet needs for its walls.
void NCGrilleHauteur::FixerFond(float h)
{
    const int n = m_pHaut ? m_nNx * m_nNy : 0;
    for (int c = 0; c < n; ++c) m_pBas[c] = EstDefini(m_pHaut[c]) ? h : VIDE_BAS;
    m_fBas = h;
}

void NCGrilleHauteur::Rehausser(float h)
{
    const int n = m_pHaut ? m_nNx * m_nNy : 0;
    for (int c = 0; c < n; ++c)
        if (EstDefini(m_pHaut[c])) m_pHaut[c] += h;
    m_fBas = h;
}

// Writes all tops as vertices, then all bottoms, so that cell c is vertex c above and c + bloc
// below. Empty cells get a vertex too, at a stand-by height, purely to keep this numbering. Each
// square of four neighbouring cells then yields its part of both surfaces and, on the outline, a
// wall. An empty grid gives a finished object without points or faces.
void NCGrilleHauteur::ConstruireObjet(NCMaillageCol& objet, const NCRepere3D& repere) const
{
    objet.Vider();
    objet.CreerListeConstruct();
    NCCollisionConstruct& r = *objet.AjouterCollisionConstruct();
    const int nx = m_pHaut ? m_nNx : 0, ny = m_pHaut ? m_nNy : 0;
    const unsigned bloc = unsigned(nx * ny);
    auto position = [&](int c, float z) {
        return NCVecteur3D(m_fX0 + float(c % nx) * m_fTaille, m_fY0 + float(c / nx) * m_fTaille, z);
    };
    for (int c = 0; c < nx * ny; ++c)
        *r.m_points.AjouteElement() = repere.TransformePoint(position(c, EstDefini(m_pHaut[c]) ? m_pHaut[c] : m_fBas));
    for (int c = 0; c < nx * ny; ++c)
        *r.m_points.AjouteElement() = repere.TransformePoint(position(c, EstDefini(m_pBas[c]) ? m_pBas[c] : m_fHaut));

    // One face of grid vertex indices, with one normal (computed or given, in the grid frame).
    auto face = [&](std::initializer_list<unsigned> coins, const NCVecteur3D* normale) {
        NCVecteur3D nm;
        if (normale) {
            nm = *normale;
        } else {
            const unsigned* v = coins.begin();
            auto p = [&](unsigned i) {
                return position(int(i % bloc), i < bloc ? (EstDefini(m_pHaut[i]) ? m_pHaut[i] : m_fBas)
                                                        : (EstDefini(m_pBas[i - bloc]) ? m_pBas[i - bloc] : m_fHaut));
            };
            nm = NormalePlan(p(v[0]), p(v[1]), p(v[2]));
        }
        // Each face adds a single normal, and its index is repeated for each corner so that both
        // index lists stay in step.
        const unsigned indice = r.m_normales.GetNombre();
        *r.m_normales.AjouteElement() = repere.TourneVecteur(nm);
        *r.m_nbSommetsFaces.AjouteElement() = (unsigned char)coins.size();
        for (unsigned v : coins) {
            *r.m_indicesSommets.AjouteElement() = v;
            *r.m_indicesNormales.AjouteElement() = indice;
        }
    };

    for (int j = 0; j + 1 < ny; ++j) {
        for (int i = 0; i + 1 < nx; ++i) {
            const unsigned A = unsigned(i + j * nx), B = A + 1, C = A + unsigned(nx), D = C + 1;
            for (int couche = 0; couche < 2; ++couche) {
                const float* h = couche == 0 ? m_pHaut : m_pBas;
                const unsigned o = couche == 0 ? 0 : bloc;
                const bool a = EstDefini(h[A]), b = EstDefini(h[B]), c = EstDefini(h[C]), d = EstDefini(h[D]);
                const unsigned a2 = A + o, b2 = B + o, c2 = C + o, d2 = D + o;
                // The lower surface takes each face with its corners reversed.
                auto tri = [&](unsigned p, unsigned q, unsigned t) {
                    if (couche == 0)
                        face({p, q, t}, nullptr);
                    else
                        face({p, t, q}, nullptr);
                };
                if (a && b && c && d) {
                    // The square is cut along the diagonal whose ends differ least in height, to
                    // follow ridges and not cut across them. With A = 0, B = 0, C = 3 and D = 1, e
                    // = 1 - 3 = -2, so the cut runs from A to D. Equal differences give one
                    // four-sided face.
                    const float e = std::fabs(h[A] - h[D]) - std::fabs(h[B] - h[C]);
                    if (e < 0.0f) {
                        tri(a2, b2, d2);
                        tri(a2, d2, c2);
                    } else if (e > 0.0f) {
                        tri(a2, b2, c2);
                        tri(c2, b2, d2);
                    } else if (couche == 0) {
                        face({a2, b2, d2, c2}, nullptr);
                    } else {
                        face({a2, c2, d2, b2}, nullptr);
                    }
                } else if (int(a) + int(b) + int(c) + int(d) == 3) {
                    if (!c)
                        tri(a2, b2, d2);
                    else if (!b)
                        tri(a2, d2, c2);
                    else if (!d)
                        tri(a2, b2, c2);
                    else
                        tri(c2, b2, d2);
                }
            }
            // Walls are chosen from the bottoms alone, so the body closes only if the tops are
            // defined on the same cells. Two side-by-side corners put the wall on their edge,
            // three put it on the diagonal facing the empty corner, and the normal points to the
            // empty side. With A and B defined, the wall faces +Y, towards C and D. A full square
            // needs no wall.
            const bool a = EstDefini(m_pBas[A]), b = EstDefini(m_pBas[B]), c = EstDefini(m_pBas[C]),
                       d = EstDefini(m_pBas[D]);
            auto mur = [&](unsigned p, unsigned q, NCVecteur3D normale) { face({p, q, q + bloc, p + bloc}, &normale); };
            const int nombre = int(a) + int(b) + int(c) + int(d);
            if (nombre == 2) {
                if (a && b)
                    mur(A, B, NCVecteur3D(0, 1, 0));
                else if (b && d)
                    mur(B, D, NCVecteur3D(-1, 0, 0));
                else if (c && d)
                    mur(D, C, NCVecteur3D(0, -1, 0));
                else if (a && c)
                    mur(C, A, NCVecteur3D(1, 0, 0));
            } else if (nombre == 3) {
                if (!a)
                    mur(B, C, NCVecteur3D(-0.5f, -0.5f, 0));
                else if (!b)
                    mur(D, A, NCVecteur3D(0.5f, -0.5f, 0));
                else if (!d)
                    mur(C, B, NCVecteur3D(0.5f, 0.5f, 0));
                else
                    mur(A, D, NCVecteur3D(-0.5f, 0.5f, 0));
            }
        }
    }
    objet.FinirConstruction();
    objet.SetConstruit(1);
}
