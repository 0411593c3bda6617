/*
 * Turns the first fixed collision piece of an object into an indexed record of faces, links the
 * faces across their shared edges, and runs mesh operations on that record: edge correction,
 * grouping into regions, convexity test, reorientation, diagonal flip and STL output. The entry
 * points of NCTestCollisionConstruct copy the source into m_travail, call Importe and then
 * CalculeVoisins, since the algorithms of NCCollisionConstruct2 read the neighbour table. Execute
 * and RemplitFacette work on the record an earlier call left. Grouping also uses the face marks in
 * m_etats, which RazEtats has to clear first.
 */
#include "ui/batch/NCTestCollisionConstruct.h"

#include "geometry/mesh/NCCollisionFixe.h"
#include "core/geometry/TestsGeometriques.h"
#include "geometry/mesh/NCFacetteCollision.h"
#include "geometry/models/parts/NCPiece.h"
#include "services/paths/CheminsUtilisateur.h"
#include "ui/batch/NCObjetDebug3D.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Welding distance of Importe: corners strictly closer than this become one vertex.
constexpr float ECART_SOMMET = 0.001f;
// Smallest step of Corrige, so that a tiny height still moves the edge by a noticeable amount.
constexpr float DEPLACEMENT_MIN = 0.001f;
constexpr int PASSES_MAX = 100;

// The unit normal of the cross product, (1, 0, 0) for a null one.
NCVecteur3D Unitaire(const NCVecteur3D& v)
{
    NCVecteur3D n = v;
    n.NormaliseNonNul();
    return n;
}

} // namespace

NCCollisionConstruct2::~NCCollisionConstruct2() = default;

// Corners are stored end to end, so a face starts at the sum of the counts before it. The cost
// grows with i; loops over the faces use PremiersCoins instead.
unsigned int NCCollisionConstruct2::PremierCoin(unsigned int i) const
{
    auto& comptes = const_cast<NCListeTabFixe<unsigned char>&>(m_nbSommetsFaces);
    unsigned int s = 0;
    for (unsigned int k = 0; k < i; ++k) s += *comptes.Element(k);
    return s;
}

std::vector<unsigned int> NCCollisionConstruct2::PremiersCoins() const
{
    auto& comptes = const_cast<NCListeTabFixe<unsigned char>&>(m_nbSommetsFaces);
    const unsigned int n = GetNbFaces();
    // One entry more than there are faces: counts 3, 4, 3 give 0, 3, 7, 10, the last being the
    // total number of corners.
    std::vector<unsigned int> premiers(n + 1, 0);
    for (unsigned int i = 0; i < n; ++i) premiers[i + 1] = premiers[i] + *comptes.Element(i);
    return premiers;
}

// Fills m_voisins so that entry j of a face is the neighbour across the edge from corner j to
// corner j+1. The value n, the face count, means no neighbour. The result is true when no examined
// edge is open, which includes an empty record. It must run again after a change to the faces or
// their vertex indices; moving points does not affect it.
bool NCCollisionConstruct2::CalculeVoisins()
{
    const unsigned int n = GetNbFaces();
    const std::vector<unsigned int> premiers = PremiersCoins();
    const auto sommet = [&](unsigned int face, unsigned int coin) {
        const unsigned int c = *m_nbSommetsFaces.Element(face);
        return *m_indicesSommets.Element(premiers[face] + coin % c);
    };
    // The faces along each edge, either way round, in face order.
    std::vector<std::pair<std::pair<unsigned int, unsigned int>, unsigned int>> aretes;
    for (unsigned int k = 0; k < n; ++k) {
        const unsigned int ck = *m_nbSommetsFaces.Element(k);
        for (unsigned int e = 0; e < ck; ++e) {
            // Ordering the two vertices gives the edge one key whichever way a face runs along it.
            const unsigned int c = sommet(k, e), d = sommet(k, e + 1);
            aretes.push_back({{std::min(c, d), std::max(c, d)}, k});
        }
    }
    std::sort(aretes.begin(), aretes.end());
    m_voisins.Vide();
    bool ferme = true;
    for (unsigned int i = 0; i < n; ++i) {
        voisin_tab& v = *m_voisins.AjouteElement();
        // Entries start as "none", so the unused fourth entry of a triangle reads as an open edge.
        for (unsigned int& f : v.faces) f = n;
        const unsigned int ci = *m_nbSommetsFaces.Element(i);
        for (unsigned int j = 0; j < ci && j < 4; ++j) {
            const unsigned int a = sommet(i, j), b = sommet(i, j + 1);
            const std::pair<unsigned int, unsigned int> cle{std::min(a, b), std::max(a, b)};
            // The first face other than this one along the edge.
            for (auto it = std::lower_bound(aretes.begin(), aretes.end(), std::make_pair(cle, 0u));
                 it != aretes.end() && it->first == cle; ++it)
                if (it->second != i) {
                    v.faces[j] = it->second;
                    break;
                }
            if (v.faces[j] == n) ferme = false;
        }
    }
    return ferme;
}

// Finds the corner of triangle k that is off the edge shared with face i. Edge 0 joins corners 0
// and 1, so it leaves corner 2; edge 1 leaves 0 and edge 2 leaves 1. The result is -1 when k does
// not name i as a neighbour, which can happen on an edge with more than two faces.
int NCCollisionConstruct2::CoinOppose(unsigned int k, unsigned int i)
{
    const voisin_tab& v = *m_voisins.Element(k);
    if (v.faces[0] == i) return 2;
    if (v.faces[1] == i) return 0;
    if (v.faces[2] == i) return 1;
    return -1;
}

// Makes one pass over the triangles and lifts shared edges that lie in a hollow. Points are
// welded, so a moved vertex changes the other faces that use it, and later edges of the same pass
// already see the new position. The connections do not change, so the neighbour table stays valid
// from pass to pass.
bool NCCollisionConstruct2::Corrige()
{
    const unsigned int n = GetNbFaces();
    const std::vector<unsigned int> premiers = PremiersCoins();
    bool deplace = false;
    const auto position = [&](unsigned int coin) -> NCVecteur3D& {
        return *m_points.Element(*m_indicesSommets.Element(coin));
    };
    for (unsigned int i = 0; i < n; ++i) {
        const unsigned int s = premiers[i];
        for (unsigned int f = 1; f <= 3; ++f) {
            const NCVecteur3D a = position(s + (f - 1));
            // b and c are references into m_points because they are moved below; a and the
            // neighbour's apex are copies.
            NCVecteur3D& b = position(s + (f % 3));
            NCVecteur3D& c = position(s + ((f + 1) % 3));
            // f = 3 gives a = corner 2, b = corner 0 and c = corner 1, so the edge b-c is number f
            // % 3 = 0.
            const unsigned int k = m_voisins.Element(i)->faces[f % 3];
            if (k >= n) continue;
            // The apex of the neighbour: its corner opposite the shared edge.
            const unsigned int t = premiers[k];
            const int sommet = CoinOppose(k, i);
            if (sommet < 0) continue;
            const NCVecteur3D d = position(t + unsigned(sommet));
            const NCVecteur3D n1 = Unitaire((b - a).ProduitVectoriel(c - a));
            // h1 is the height of the neighbour's apex above this face, and h2 the height of a
            // above the neighbour. A positive height means that the two faces form a hollow at the
            // edge.
            const float h1 = n1.ProduitScalaire(d - a);
            const NCVecteur3D n2 = Unitaire((d - b).ProduitVectoriel(c - b));
            const float h2 = n2.ProduitScalaire(a - d);
            // The edge moves along the normal that belongs to the smaller height, which gives the
            // shorter shift. With h1 = 0.0004 and h2 = 0.002 it moves along n1, by the minimum of
            // 0.001. Equal heights move nothing.
            if (h1 > 0.0f && std::fabs(h2) > std::fabs(h1)) {
                const float t1 = h1 < DEPLACEMENT_MIN ? DEPLACEMENT_MIN : h1;
                b = b + n1 * t1;
                c = c + n1 * t1;
                deplace = true;
            } else if (h2 > 0.0f && std::fabs(h1) > std::fabs(h2)) {
                const float t2 = h2 < DEPLACEMENT_MIN ? DEPLACEMENT_MIN : h2;
                b = b + n2 * t2;
                c = c + n2 * t2;
                deplace = true;
            }
        }
    }
    return deplace;
}

// Gives each face the mark 0, meaning not yet considered. Regroupe reads the marks, so this has to
// run before the first grouping of a record.
void NCCollisionConstruct2::RazEtats()
{
    for (unsigned int i = 0; i < GetNbFaces(); ++i) m_etats.SetElement(i, 0);
}

void NCCollisionConstruct2::EcritVoisins(std::ostream& sortie)
{
    const unsigned int n = GetNbFaces();
    // The second bound covers a neighbour table with fewer entries than there are faces.
    for (unsigned int i = 0; i < n && i < m_voisins.GetNombre(); ++i) {
        sortie << i << ':';
        const unsigned int c = *m_nbSommetsFaces.Element(i);
        // A line such as "0: 1 - 4" says that face 0 meets face 1 on its first edge, nothing on
        // the second and face 4 on the third.
        for (unsigned int j = 0; j < c && j < 4; ++j) {
            const unsigned int k = m_voisins.Element(i)->faces[j];
            sortie << ' ';
            if (k < n)
                sortie << k;
            else
                sortie << '-';
        }
        sortie << '\n';
    }
}

NCTestCollisionConstruct::NCTestCollisionConstruct() : m_sDossierCorrection(GetCheminTravail("")) {}

// Loads the record from a copy, which leaves the source untouched, and tells whether the mesh is
// closed. Execute then works on this record.
bool NCTestCollisionConstruct::Prepare(NCObjetCol& source)
{
    m_travail.Copier(source, true);
    Importe();
    return m_construction.CalculeVoisins();
}

void NCTestCollisionConstruct::Importe()
{
    NCCollisionConstruct2& r = m_construction;
    // The neighbour table and the marks are not cleared here; they describe the previous record
    // until they are computed again.
    r.m_nbSommetsFaces.Vide();
    r.m_indicesSommets.Vide();
    r.m_points.Vide();
    r.m_indicesNormales.Vide();
    r.m_normales.Vide();
    NCListeTabFixe<NCCollisionFixe>* pieces = m_travail.GetListeCollisionFixe();
    // Without a fixed piece the record stays empty.
    if (!pieces || pieces->GetNombre() == 0) return;
    const NCCollisionFixe& piece = *pieces->Element(0);
    // coin indexes the source arrays, so it advances over refused faces as well.
    int coin = 0;
    for (int f = 0; f < piece.m_nNbFaces; ++f) {
        const int n = piece.m_pNbSommetsFaces[f];
        std::vector<unsigned int> sommets;
        for (int c = 0; c < n; ++c, ++coin) {
            const NCVecteur3D& p = piece.m_pPoints[piece.m_pIndicesSommets[coin]];
            // Every position closer than the gap matches: the last one in the list wins.
            int trouve = -1;
            // The whole point list is scanned for each corner, so the time grows with the square
            // of the mesh size.
            for (unsigned int k = 0; k < r.m_points.GetNombre(); ++k)
                if (NormeVecteur(*r.m_points.Element(k) - p) < ECART_SOMMET) trouve = int(k);
            if (trouve < 0) {
                trouve = int(r.m_points.GetNombre());
                *r.m_points.AjouteElement() = p;
            }
            sommets.push_back(unsigned(trouve));
            if (coin < piece.m_nNbIndicesNormales) {
                const int normale = piece.m_pIndicesNormales[coin];
                r.m_indicesNormales.SetElement(unsigned(coin), unsigned(normale));
                if (normale >= 0 && normale < piece.m_nNbNormales)
                    r.m_normales.SetElement(unsigned(normale), piece.m_pNormales[normale]);
            }
        }
        // Welding can collapse a face: a triangle whose first two corners are 0.0005 apart may
        // come out as 4, 4, 9 and is dropped. A quad needs its consecutive corners to differ, and
        // faces with other corner counts are refused. Points added for a refused face stay in the
        // list.
        bool accepte = false;
        if (n == 3)
            accepte = sommets[0] != sommets[1] && sommets[1] != sommets[2] && sommets[0] != sommets[2];
        else if (n == 4)
            accepte = sommets[0] != sommets[1] && sommets[1] != sommets[2] && sommets[2] != sommets[3] &&
                      sommets[3] != sommets[0];
        if (!accepte) continue;
        for (unsigned int s : sommets) *r.m_indicesSommets.AjouteElement() = s;
        *r.m_nbSommetsFaces.AjouteElement() = static_cast<unsigned char>(n);
    }
}

// Repeats Corrige until a pass moves nothing, then builds m_resultat from the record.
bool NCTestCollisionConstruct::Execute()
{
    // The 101st pass that still moves something gives up: the record keeps its moves.
    int passes = 0;
    for (bool deplace = true; deplace;) {
        deplace = m_construction.Corrige();
        // The count is tested before the loop condition, so a 101st pass returns false whether or
        // not it moved a point. m_resultat then keeps its earlier content.
        if (++passes > PASSES_MAX) return false;
    }
    m_resultat.Vider();
    m_resultat.AjouterCollisionFixe()->Construit(m_construction);
    return true;
}

// Copies the positions of the first three corners of a face. An index out of range leaves the
// facet as it was, and the normal is not computed here.
void NCTestCollisionConstruct::RemplitFacette(int face, NCFacetteCollision& facette)
{
    if (face < 0 || unsigned(face) >= m_construction.GetNbFaces()) return;
    const unsigned int s = m_construction.PremierCoin(unsigned(face));
    // The list is sized first because the loop writes straight into its elements.
    facette.points.SetNombre(3);
    facette.indices.SetNombre(3);
    for (unsigned int k = 0; k < 3; ++k)
        facette.points.GetElements()[k] =
            *m_construction.m_points.Element(*m_construction.m_indicesSommets.Element(s + k));
}

// ---- experiments ----

namespace {

// The position of a corner of the record.
NCVecteur3D Coin(NCCollisionConstruct2& r, unsigned int coin)
{
    return *r.m_points.Element(*r.m_indicesSommets.Element(coin));
}

} // namespace

void NCCollisionConstruct2::RegroupeFacesPlanes(float tolerance, NCObjetCol& destination)
{
    Regroupe(tolerance, destination, true);
}

void NCCollisionConstruct2::RegroupeFaces(float tolerance, NCObjetCol& destination)
{
    Regroupe(tolerance, destination, false);
}

// Grows connected regions from seed faces and writes each one as a coloured construct piece. Marks
// in m_etats: 0 not considered, 1 seed, 2 candidate, 4 in the growing region, 3 copied out, 5 seed
// whose growth was too small. Marks survive the call, so a second grouping starts only from faces
// still at 0.
void NCCollisionConstruct2::Regroupe(float tolerance, NCObjetCol& destination, bool plan)
{
    destination.SetTableCouleurs(64);
    for (int i = 0; i < 64; ++i) {
        NCCouleur c;
        // The three base-4 digits of i pick the channels, and a digit of 3 gives 256, which a BYTE
        // holds as 0. For i = 27 the digits are 3, 2, 1 and the colour is (0, 192, 128).
        c.SetRGB(BYTE(((i % 4) + 1) * 64), BYTE((((i / 4) % 4) + 1) * 64), BYTE((((i / 16) % 4) + 1) * 64));
        destination.SetCouleurIndex(i, c);
    }
    int couleur = 0;
    const unsigned int n = GetNbFaces();
    const std::vector<unsigned int> premiers = PremiersCoins();
    for (unsigned int i = 0; i < n; ++i) {
        if (*m_etats.Element(i) != 0) continue;
        NCFacetteCollision facette;
        GetFacette(facette, i);
        const NCVecteur3D normale = facette.normale;
        const NCVecteur3D p0 = facette.GetNombre() > 0 ? facette.Point(0) : NCVecteur3D();
        // Marked before the search so that the seed does not count as its own candidate.
        m_etats.SetElement(i, 1);
        int candidats = 0;
        for (unsigned int k = 0; k < n; ++k) {
            if (*m_etats.Element(k) != 0) continue;
            bool dedans = true;
            if (plan) {
                const unsigned int s = premiers[k], c = *m_nbSommetsFaces.Element(k);
                // The test is the distance of each corner to the seed's plane: with a tolerance of
                // 0.01, a corner 0.008 away passes and one 0.02 away rejects the face. Position
                // within the plane does not matter here; EtendRegion checks the connection.
                for (unsigned int v = 0; v < c && dedans; ++v)
                    dedans = std::fabs(normale.ProduitScalaire(Coin(*this, s + v) - p0)) <= tolerance;
            } else {
                // Without the plane test a non-negative tolerance accepts each unmarked face, so
                // only the neighbour links limit the region.
                dedans = tolerance >= 0.0f;
            }
            if (!dedans) continue;
            m_etats.SetElement(k, 2);
            ++candidats;
        }
        if (candidats <= 1) continue;
        // The count excludes the seed, so a region that is written out has at least three faces.
        if (EtendRegion(i) > 1) {
            NCCollisionConstruct* piece = destination.AjouterCollisionConstruct();
            piece->m_nCouleur = couleur;
            // Colour indices run from 0 to 63 and then start again.
            couleur = couleur == 63 ? 0 : couleur + 1;
            CopieRegion(*piece);
        } else {
            m_etats.SetElement(i, 5);
        }
    }
}

// Spreads the mark 4 from the seed to neighbours marked 2 and returns how many faces were added.
// Sweeps repeat until one changes nothing, and a face changes from 2 to 4 only once, so the loop
// ends. For faces 0-1-2 in a row with seed 0, the first sweep marks 1 and then 2, the second finds
// nothing, and the result is 2.
int NCCollisionConstruct2::EtendRegion(unsigned int graine)
{
    const unsigned int n = GetNbFaces();
    m_etats.SetElement(graine, 4);
    int ajoutees = 0;
    for (bool change = true; change;) {
        change = false;
        for (unsigned int i = 0; i < n; ++i) {
            if (*m_etats.Element(i) != 4) continue;
            const unsigned int c = *m_nbSommetsFaces.Element(i);
            for (unsigned int j = 0; j < c && j < 4; ++j) {
                const unsigned int k = m_voisins.Element(i)->faces[j];
                if (k >= n || *m_etats.Element(k) != 2) continue;
                m_etats.SetElement(k, 4);
                ++ajoutees;
                change = true;
            }
        }
    }
    return ajoutees;
}

// Moves the faces marked 4 into the piece, with their own points and one flat normal each.
void NCCollisionConstruct2::CopieRegion(NCCollisionConstruct& destination)
{
    const unsigned int n = GetNbFaces();
    const std::vector<unsigned int> premiers = PremiersCoins();
    for (unsigned int i = 0; i < n; ++i) {
        if (*m_etats.Element(i) != 4) continue;
        const unsigned int s = premiers[i], c = *m_nbSommetsFaces.Element(i);
        *destination.m_nbSommetsFaces.AjouteElement() = static_cast<unsigned char>(c);
        // Corners are not shared between faces. The index is taken from the point count just
        // before the point is appended, so the two lines must keep their order.
        for (unsigned int v = 0; v < c; ++v) {
            *destination.m_indicesSommets.AjouteElement() = destination.m_points.GetNombre();
            *destination.m_points.AjouteElement() = Coin(*this, s + v);
        }
        const unsigned int normale = destination.m_normales.GetNombre();
        *destination.m_normales.AjouteElement() = NormalePlan(Coin(*this, s), Coin(*this, s + 1), Coin(*this, s + 2));
        for (unsigned int v = 0; v < c; ++v) *destination.m_indicesNormales.AjouteElement() = normale;
        // The new mark keeps the face out of the regions copied later.
        m_etats.SetElement(i, 3);
    }
}

// Looks for concave edges on the first three corners of the faces. An edge between two triangles
// that name each other is met from both sides and so counts twice in nombre. The centres and
// normals describe the last concave pair found and are not written when there is none.
bool NCCollisionConstruct2::TesteConvexite(NCVecteur3D& centre1, NCVecteur3D& normale1, NCVecteur3D& centre2,
                                           NCVecteur3D& normale2, int& nombre)
{
    nombre = 0;
    bool convexe = true;
    const unsigned int n = GetNbFaces();
    const std::vector<unsigned int> premiers = PremiersCoins();
    for (unsigned int i = 0; i < n; ++i) {
        const unsigned int s = premiers[i];
        for (unsigned int f = 1; f <= 3; ++f) {
            const NCVecteur3D d = Coin(*this, s + (f - 1)), e = Coin(*this, s + (f % 3)),
                              r = Coin(*this, s + ((f + 1) % 3));
            // The edge from d to e has number f - 1, unlike in Corrige, where the edge opposite
            // the first corner is used.
            const unsigned int k = m_voisins.Element(i)->faces[f - 1];
            if (k >= n) continue;
            const NCVecteur3D n1 = NormalePlan(d, e, r);
            const unsigned int t = premiers[k];
            const NCVecteur3D a = Coin(*this, t), b = Coin(*this, t + 1), c = Coin(*this, t + 2);
            const NCVecteur3D n2 = NormalePlan(a, b, c);
            NCVecteur3D w = e - d;
            w.Normalise();
            // For an outward winding, the cross product of the normals follows the edge direction
            // when the edge is convex. On a cube, a top normal (0,0,1) and a side normal (1,0,0)
            // give (0,1,0), the direction of their edge, hence +1. Coplanar faces give 0 and pass.
            if (w.ProduitScalaire(n1.ProduitVectoriel(n2)) >= 0.0f) continue;
            centre1 = (d + e + r) * (1.0f / 3.0f);
            normale1 = n1;
            centre2 = (a + b + c) * (1.0f / 3.0f);
            normale2 = n2;
            ++nombre;
            convexe = false;
        }
    }
    return convexe;
}

// Gives connected faces a consistent winding: face 0 is settled by counting crossings, and the
// choice then spreads over shared edges. Faces with no link to face 0 keep the winding they had.
// The object is finally replaced by the result.
bool NCTestCollisionConstruct::OrienteFaces(NCObjetCol& objet)
{
    m_travail.Copier(objet, true);
    Importe();
    NCCollisionConstruct2& r = m_construction;
    r.CalculeVoisins();
    const unsigned int n = r.GetNbFaces();
    // The starts stay valid throughout, because a reversal only permutes corners inside one face.
    const std::vector<unsigned int> premiers = r.PremiersCoins();
    std::vector<bool> vue(n, false);
    // Reverses face i's corners and its neighbour entries with them.
    const auto retourne = [&](unsigned int i) {
        const unsigned int s = premiers[i], c = *r.m_nbSommetsFaces.Element(i);
        for (unsigned int m = 0; m < c / 2; ++m) {
            const unsigned int a = *r.m_indicesSommets.Element(s + m);
            r.m_indicesSommets.SetElement(s + m, *r.m_indicesSommets.Element(s + c - 1 - m));
            r.m_indicesSommets.SetElement(s + c - 1 - m, a);
        }
        unsigned int* e = r.m_voisins.Element(i)->faces;
        // Reversing 0, 1, 2 into 2, 1, 0 exchanges edges 0 and 1 and leaves edge 2 between the
        // same corners. In a quad, edges 0 and 2 change places. Without this the spreading below
        // would pair an edge with the wrong neighbour.
        if (c == 3)
            std::swap(e[0], e[1]);
        else if (c == 4)
            std::swap(e[0], e[2]);
    };
    if (n > 0) {
        // Face 0 outwards: an even count of crossings along its normal, beyond 0.1.
        const unsigned int c0 = *r.m_nbSommetsFaces.Element(0);
        NCVecteur3D centre;
        for (unsigned int v = 0; v < c0; ++v) centre += Coin(r, v);
        centre = centre * (1.0f / float(c0));
        const NCVecteur3D direction = r.m_indicesNormales.GetNombre() > 0
                                          ? *r.m_normales.Element(*r.m_indicesNormales.Element(0))
                                          : NCVecteur3D(0, 0, 1);
        // A line that leaves a closed surface outwards crosses it an even number of times further
        // on; inside a cube it meets one wall, an odd count. The 0.1 margin leaves out face 0
        // itself, which is hit at its own centre.
        int croisements = 0;
        for (unsigned int k = 0; k < n; ++k) {
            NCFacetteCollision facette;
            const unsigned int s = premiers[k], c = *r.m_nbSommetsFaces.Element(k);
            for (unsigned int v = 0; v < c; ++v) facette.SetPoint(v, Coin(r, s + v));
            facette.CalculeNormale();
            NCVecteur3D point;
            if (facette.IntersecteDroite(centre, direction, point, nullptr) &&
                (point - centre).ProduitScalaire(direction) > 0.1f)
                ++croisements;
        }
        if (croisements % 2 == 1) retourne(0);
        vue[0] = true;
    }
    // A face is settled once and never reversed again, so the sweeps end when no unseen neighbour
    // is left.
    for (bool nouvelle = true; nouvelle;) {
        nouvelle = false;
        for (unsigned int j = 0; j < n; ++j) {
            if (!vue[j]) continue;
            const unsigned int sj = premiers[j], nj = *r.m_nbSommetsFaces.Element(j);
            for (unsigned int e = 0; e < nj && e < 4; ++e) {
                const unsigned int k = r.m_voisins.Element(j)->faces[e];
                if (k >= n || vue[k]) continue;
                // Faces with matching winding run along their common edge in opposite directions.
                // If face j goes 4 to 7 and face k also goes 4 to 7, k is reversed; if k goes 7 to
                // 4 it is left alone.
                const unsigned int debut = *r.m_indicesSommets.Element(sj + e);
                const unsigned int fin = *r.m_indicesSommets.Element(sj + (e + 1) % nj);
                const unsigned int sk = premiers[k], nk = *r.m_nbSommetsFaces.Element(k);
                for (unsigned int v = 0; v < nk; ++v)
                    if (*r.m_indicesSommets.Element(sk + v) == debut) {
                        // The same direction along the shared edge: face k runs the wrong way.
                        if (*r.m_indicesSommets.Element(sk + (v + 1) % nk) == fin) retourne(k);
                        break;
                    }
                vue[k] = true;
                nouvelle = true;
            }
        }
    }
    // The object rebuilt from the record, one flat normal a face.
    objet.Vider();
    objet.CreerListeConstruct();
    NCCollisionConstruct* record = objet.AjouterCollisionConstruct();
    for (unsigned int i = 0; i < n; ++i) {
        const unsigned int s = premiers[i], c = *r.m_nbSommetsFaces.Element(i);
        *record->m_nbSommetsFaces.AjouteElement() = static_cast<unsigned char>(c);
        for (unsigned int v = 0; v < c; ++v) {
            *record->m_indicesSommets.AjouteElement() = *r.m_indicesSommets.Element(s + v);
            *record->m_indicesNormales.AjouteElement() = i;
        }
        *record->m_normales.AjouteElement() = NormalePlan(Coin(r, s), Coin(r, s + 1), Coin(r, s + 2));
    }
    // Points are copied in their order, so the vertex indices written above stay right.
    for (unsigned int p = 0; p < r.m_points.GetNombre(); ++p)
        *record->m_points.AjouteElement() = *r.m_points.Element(p);
    objet.FinirConstruction();
    return true;
}

// Groups the faces of a closed mesh, first by plane and then by connection alone. A mesh with an
// open edge returns false before m_resultat is touched.
bool NCTestCollisionConstruct::ConstruitRegionsPlanes(NCObjetCol& source)
{
    m_travail.Copier(source, true);
    Importe();
    if (!m_construction.CalculeVoisins()) return false;
    m_resultat.Vider();
    m_resultat.CreerListeConstruct();
    // The marks are cleared once, before both groupings. Clearing them in between would let the
    // second one take faces already written by the first.
    m_construction.RazEtats();
    m_construction.RegroupeFacesPlanes(0.01f, m_resultat);
    m_construction.RegroupeFaces(0.01f, m_resultat);
    m_resultat.FinirConstruction();
    return true;
}

bool NCTestCollisionConstruct::VerifieConvexite(NCObjetCol& source, NCVecteur3D& centre1, NCVecteur3D& normale1,
                                                NCVecteur3D& centre2, NCVecteur3D& normale2, int& nombre)
{
    m_travail.Copier(source, true);
    Importe();
    // A mesh with an open edge is not tested: the result is true and the output arguments, nombre
    // included, keep the caller's values.
    if (!m_construction.CalculeVoisins()) return true;
    return m_construction.TesteConvexite(centre1, normale1, centre2, normale2, nombre);
}

// Flips at most one diagonal a call and returns true when it did. It looks for a corner a whose
// line to the apex d2, beyond edge a-b, passes through the neighbour triangle beyond edge b-c.
// Vertex indices change, so CalculeVoisins has to run before the neighbour table is used again.
bool NCCollisionConstruct2::BasculeDiagonale()
{
    const unsigned int n = GetNbFaces();
    const std::vector<unsigned int> premiers = PremiersCoins();
    for (unsigned int i = 0; i < n; ++i) {
        const unsigned int s = premiers[i];
        for (unsigned int f = 1; f <= 3; ++f) {
            const unsigned int c0 = s + (f - 1), c1 = s + (f % 3), c2 = s + ((f + 1) % 3);
            const NCVecteur3D a = Coin(*this, c0), b = Coin(*this, c1), c = Coin(*this, c2);
            // k1 lies across the edge b-c and k2 across a-b; both must exist and name face i in
            // return.
            const unsigned int k1 = m_voisins.Element(i)->faces[f % 3];
            const unsigned int k2 = m_voisins.Element(i)->faces[f - 1];
            if (k1 >= n || k2 >= n) continue;
            const int o1 = CoinOppose(k1, i), o2 = CoinOppose(k2, i);
            if (o1 < 0 || o2 < 0) continue;
            const unsigned int t = PremierCoin(k1);
            const unsigned int sommet1 = *m_indicesSommets.Element(t + unsigned(o1));
            const NCVecteur3D d1 = *m_points.Element(sommet1);
            const NCVecteur3D d2 = Coin(*this, PremierCoin(k2) + unsigned(o2));
            NCFacetteCollision triangle;
            triangle.SetPoint(0, b);
            triangle.SetPoint(1, c);
            triangle.SetPoint(2, d1);
            triangle.CalculeNormale();
            NCVecteur3D u = d2 - a;
            u.Normalise();
            NCVecteur3D x;
            if (!triangle.IntersecteDroite(a, u, x, nullptr)) continue;
            // The crossing must lie between a and d2, more than 0.01 from both. With d2 at
            // distance 5, a crossing at 2 is accepted and one at 0.005 is not.
            if ((x - a).ProduitScalaire(u) <= 0.01f || (d2 - x).ProduitScalaire(u) <= 0.01f) continue;
            auto* debug = new NCObjetDebug3D;
            debug->m_facette = triangle;
            // Ownership passes on here, and the object may already be deleted on return, so the
            // pointer is not used afterwards.
            PlaceObjetDebug(debug);
            // The diagonal b-c of the pair becomes a-d1; the neighbour table is left as it was.
            const unsigned int sa = *m_indicesSommets.Element(c0), sb = *m_indicesSommets.Element(c1),
                               sc = *m_indicesSommets.Element(c2);
            m_indicesSommets.SetElement(c0, sb);
            m_indicesSommets.SetElement(c1, sommet1);
            m_indicesSommets.SetElement(c2, sa);
            m_indicesSommets.SetElement(t, sa);
            m_indicesSommets.SetElement(t + 1, sommet1);
            m_indicesSommets.SetElement(t + 2, sc);
            return true;
        }
    }
    return false;
}

// Corrects a copy of the source and saves it as STL; true means that SauveObjetCol returned 0.
// Unlike Execute, reaching the pass limit does not prevent the output.
bool NCTestCollisionConstruct::EcritCorrection(NCObjetCol& source)
{
    m_travail.Copier(source, true);
    Importe();
    // Passes while the mesh stays closed and a pass moves something, at most as many as an
    // execution makes.
    for (int passe = 0; passe <= PASSES_MAX; ++passe)
        if (!m_construction.CalculeVoisins() || !m_construction.Corrige()) break;
    // m_travail can be reused for the output because the record already holds its own copy of the
    // geometry.
    m_travail.Vider();
    m_travail.AjouterCollisionFixe()->Construit(m_construction);
    NCPiece piece;
    piece.SetFormat(NCModel::FORMAT_Stl);
    // The file name is appended directly, so the folder string has to carry its own trailing
    // separator.
    const CString base = m_sDossierCorrection + "correction.stl";
    piece.SetNomFichier(base);
    return piece.SauveObjetCol(base, "_col", m_travail, -1) == 0;
}
