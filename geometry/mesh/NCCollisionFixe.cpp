/*
 * Holds a mesh piece in flat arrays and runs line, nearest-point and nearest-edge queries over its
 * facets. Each facet has a vertex count, and its corners form a run in the index array that starts
 * where the previous run ends. A piece is filled from a construction record, as loose triangles,
 * or as a sub-piece that borrows points, normals and visit marks from a source; the ownership
 * flags tell Vide and the editing methods which arrays they may free or change. Spheres, marks and
 * transformed points are derived data, made on demand and dropped by OublieDerives.
 */
#include "geometry/mesh/NCCollisionFixe.h"

#include <cmath>
#include <cstring>
#include <utility>

#include "core/containers/NCListeTabFixe.h"
#include "core/geometry/TestsGeometriques.h"
#include "geometry/mesh/NCCollisionConstruct.h"
#include "geometry/mesh/NCFacetteCollision.h"

namespace {

// Gives null for a null source or a count of 0 or less; callers then set their own count to 0, so
// that count and pointer agree.
template <class T>
T* CopieTableau(const T* source, int n)
{
    if (!source || n <= 0) return nullptr;
    T* copie = new T[n];
    for (int i = 0; i < n; ++i) copie[i] = source[i];
    return copie;
}

template <class T>
void Libere(T*& tableau)
{
    delete[] tableau;
    tableau = nullptr;
}

} // namespace

NCCollisionFixe::NCCollisionFixe(const NCCollisionFixe& autre) { CopieDe(autre); }

NCCollisionFixe& NCCollisionFixe::operator=(const NCCollisionFixe& autre)
{
    if (&autre == this) return *this;
    Vide();
    CopieDe(autre);
    return *this;
}

// Overwrites the pointers without freeing them, so the piece must be new or just emptied by Vide.
// Spheres, marks and facet origins are not copied: the copy numbers its own facets and makes its
// spheres when a query needs them.
void NCCollisionFixe::CopieDe(const NCCollisionFixe& autre)
{
    m_nCouleur = autre.m_nCouleur;
    m_teteA = autre.m_teteA;
    m_teteB = autre.m_teteB;
    m_pProprietaire = autre.m_pProprietaire;
    m_bDrapeau = autre.m_bDrapeau;
    m_pNbSommetsFaces = CopieTableau(autre.m_pNbSommetsFaces, autre.m_nNbFaces);
    m_nNbFaces = m_nCapFaces = m_pNbSommetsFaces ? autre.m_nNbFaces : 0;
    m_pIndicesSommets = CopieTableau(autre.m_pIndicesSommets, autre.m_nNbIndicesSommets);
    m_nNbIndicesSommets = m_nCapIndicesSommets = m_pIndicesSommets ? autre.m_nNbIndicesSommets : 0;
    // A copy of a sub-piece takes the source's points it refers to, so it owns its arrays.
    const int nbPoints = autre.GetNombrePointsReference();
    m_pPoints = CopieTableau(autre.m_pPoints, nbPoints);
    m_nNbPoints = m_nCapPoints = m_pPoints ? nbPoints : 0;
    m_pCoordTexture = CopieTableau(autre.m_pCoordTexture, autre.m_nNbCoordTexture);
    m_nNbCoordTexture = m_pCoordTexture ? autre.m_nNbCoordTexture : 0;
    m_pIndicesNormales = CopieTableau(autre.m_pIndicesNormales, autre.m_nNbIndicesNormales);
    m_nNbIndicesNormales = m_nCapIndicesNormales = m_pIndicesNormales ? autre.m_nNbIndicesNormales : 0;
    m_pNormales = CopieTableau(autre.m_pNormales, autre.m_nNbNormales);
    m_nNbNormales = m_nCapNormales = m_pNormales ? autre.m_nNbNormales : 0;
    m_pValeursFacettes = CopieTableau(autre.m_pValeursFacettes, m_nNbFaces);
    m_pCouleursFacettes = CopieTableau(autre.m_pCouleursFacettes, m_nNbFaces);
    m_min = autre.m_min;
    m_max = autre.m_max;
    m_bPartagesPropres = true;
    m_bPointsPropres = true;
    m_bMarquesPropres = true;
    m_nNbPointsSource = 0;
}

NCCollisionFixe::~NCCollisionFixe() { Vide(); }

// The ownership flags are read first and reset to owned only at the end; resetting them earlier
// would free arrays that belong to a source.
void NCCollisionFixe::Vide()
{
    Libere(m_pNbSommetsFaces);
    m_nNbFaces = m_nCapFaces = 0;
    Libere(m_pIndicesSommets);
    m_nNbIndicesSommets = m_nCapIndicesSommets = 0;
    if (m_bPartagesPropres && m_bPointsPropres) delete[] m_pPoints;
    m_pPoints = nullptr;
    m_nNbPoints = m_nCapPoints = 0;
    m_nNbPointsSource = 0;
    if (m_bPartagesPropres) {
        delete[] m_pIndicesNormales;
        delete[] m_pNormales;
        delete[] m_pValeursFacettes;
        delete[] m_pCouleursFacettes;
    }
    m_pIndicesNormales = nullptr;
    m_pNormales = nullptr;
    m_pValeursFacettes = nullptr;
    m_pCouleursFacettes = nullptr;
    m_nNbIndicesNormales = m_nCapIndicesNormales = 0;
    m_nNbNormales = m_nCapNormales = 0;
    OublieDerives();
    m_bPartagesPropres = true;
    m_bPointsPropres = true;
}

void NCCollisionFixe::OublieDerives()
{
    Libere(m_pCoordTexture);
    m_nNbCoordTexture = 0;
    Libere(m_pOpacites);
    // The spheres are always the piece's own, a sub-piece computing its own.
    Libere(m_pVoisinages);
    Libere(m_pNumerosFacettes);
    // Marks have a flag of their own, since a sub-piece writes into its source's array and must
    // leave the freeing to that source.
    if (m_bMarquesPropres) delete[] m_pMarques;
    m_pMarques = nullptr;
    m_bMarquesPropres = true;
    Libere(m_pPointsRepere1);
    Libere(m_pPointsRepere2);
    Libere(m_pSourcesFacettes);
}

// A count of 0 or less changes nothing: the old array and count stay. The building methods
// therefore call Vide first. New counts start at 0.
void NCCollisionFixe::AllouerFaces(int n)
{
    if (n <= 0) return;
    Libere(m_pNbSommetsFaces);
    m_pNbSommetsFaces = new unsigned char[n]();
    m_nNbFaces = m_nCapFaces = n;
}

void NCCollisionFixe::AllouerIndicesSommets(int n)
{
    if (n <= 0) return;
    Libere(m_pIndicesSommets);
    m_pIndicesSommets = new int[n]();
    m_nNbIndicesSommets = m_nCapIndicesSommets = n;
}

// A borrowed array is only let go here, not freed; the new one belongs to the piece.
void NCCollisionFixe::AllouerSommets(int n)
{
    if (n <= 0) return;
    if (m_bPointsPropres && m_bPartagesPropres) delete[] m_pPoints;
    m_pPoints = new NCVecteur3D[n];
    m_nNbPoints = m_nCapPoints = n;
    m_bPointsPropres = true;
}

void NCCollisionFixe::AllouerIndicesNormales(int n)
{
    if (n <= 0) return;
    if (m_bPartagesPropres) delete[] m_pIndicesNormales;
    m_pIndicesNormales = new int[n]();
    m_nNbIndicesNormales = m_nCapIndicesNormales = n;
}

void NCCollisionFixe::AllouerNormales(int n)
{
    if (n <= 0) return;
    if (m_bPartagesPropres) delete[] m_pNormales;
    m_pNormales = new NCVecteur3D[n];
    m_nNbNormales = m_nCapNormales = n;
}

void NCCollisionFixe::AllouerCoordTexture(int n)
{
    if (n <= 0) return;
    Libere(m_pCoordTexture);
    m_pCoordTexture = new NCVecteur2D[n];
    m_nNbCoordTexture = n;
}

// Sized by the current facet count, so AllouerFaces has to come first; with no facets, nothing is
// allocated. The entries start at 0.
void NCCollisionFixe::AllouerCouleursFacettes()
{
    if (m_nNbFaces <= 0) return;
    Libere(m_pCouleursFacettes);
    m_pCouleursFacettes = new unsigned int[m_nNbFaces]();
}

void NCCollisionFixe::AllouerValeursFacettes()
{
    if (m_nNbFaces <= 0) return;
    Libere(m_pValeursFacettes);
    m_pValeursFacettes = new unsigned int[m_nNbFaces]();
}

// A false demande leaves an existing array in place, unlike AllouerOpacites, which frees it either
// way.
void NCCollisionFixe::AllouerNumerosFacettes(bool demande)
{
    if (!demande || m_nNbFaces <= 0) return;
    Libere(m_pNumerosFacettes);
    m_pNumerosFacettes = new unsigned int[m_nNbFaces]();
}

void NCCollisionFixe::AllouerSourcesFacettes()
{
    Libere(m_pSourcesFacettes);
    if (m_nNbFaces > 0) m_pSourcesFacettes = new int[m_nNbFaces]();
}

void NCCollisionFixe::AllouerOpacites(bool demande)
{
    Libere(m_pOpacites);
    // The size is the piece's own point count, which is 0 for a sub-piece, so a sub-piece gets no
    // array.
    if (demande && m_nNbPoints > 0) {
        m_pOpacites = new float[m_nNbPoints];
        for (int i = 0; i < m_nNbPoints; ++i) m_pOpacites[i] = 1.0f;
    }
}

// Checks that the vertex counts add up to the number of corners and that each index falls inside
// its array. With counts 3 and 4, exactly 7 corners are expected. Having no normal indices at all
// is accepted; otherwise there must be one per corner.
bool NCCollisionFixe::EstCoherente() const
{
    if (m_nNbFaces < 0 || m_nNbIndicesSommets < 0 || m_nNbPoints < 0) return false;
    long long somme = 0;
    for (int k = 0; k < m_nNbFaces; ++k) somme += m_pNbSommetsFaces[k];
    if (somme != m_nNbIndicesSommets) return false;
    // A sub-piece indexes the points of its source, so the limit is the referenced count, not its
    // own.
    const int nbPoints = GetNombrePointsReference();
    for (int i = 0; i < m_nNbIndicesSommets; ++i)
        if (m_pIndicesSommets[i] < 0 || m_pIndicesSommets[i] >= nbPoints) return false;
    if (m_nNbIndicesNormales == 0) return true;
    if (m_nNbIndicesNormales != m_nNbIndicesSommets) return false;
    for (int i = 0; i < m_nNbIndicesNormales; ++i)
        if (m_pIndicesNormales[i] < 0 || m_pIndicesNormales[i] >= m_nNbNormales) return false;
    return true;
}

// Copies the lists of the record into arrays of exact size and leaves the record as it was.
// Indices are not checked here; EstCoherente does that. Neither the spheres nor the box are
// computed.
void NCCollisionFixe::Construit(NCCollisionConstruct& r)
{
    Vide();
    const int nbFaces = int(r.m_nbSommetsFaces.GetNombre());
    AllouerFaces(nbFaces);
    for (int k = 0; k < nbFaces; ++k) m_pNbSommetsFaces[k] = *r.m_nbSommetsFaces.Element(UINT(k));
    const int nbIndices = int(r.m_indicesSommets.GetNombre());
    AllouerIndicesSommets(nbIndices);
    for (int i = 0; i < nbIndices; ++i) m_pIndicesSommets[i] = int(*r.m_indicesSommets.Element(UINT(i)));
    const int nbPoints = int(r.m_points.GetNombre());
    AllouerSommets(nbPoints);
    for (int i = 0; i < nbPoints; ++i) m_pPoints[i] = *r.m_points.Element(UINT(i));
    const int nbTexture = int(r.m_coordTexture.GetNombre());
    AllouerCoordTexture(nbTexture);
    for (int i = 0; i < nbTexture; ++i) m_pCoordTexture[i] = *r.m_coordTexture.Element(UINT(i));
    const int nbIndicesNormales = int(r.m_indicesNormales.GetNombre());
    AllouerIndicesNormales(nbIndicesNormales);
    for (int i = 0; i < nbIndicesNormales; ++i) m_pIndicesNormales[i] = int(*r.m_indicesNormales.Element(UINT(i)));
    const int nbNormales = int(r.m_normales.GetNombre());
    AllouerNormales(nbNormales);
    for (int i = 0; i < nbNormales; ++i) m_pNormales[i] = *r.m_normales.Element(UINT(i));
    if (r.m_pValeursFacettes && r.m_pValeursFacettes->GetNombre() > 0) {
        AllouerValeursFacettes();
        const int n = int(r.m_pValeursFacettes->GetNombre());
        // A list shorter than the number of facets leaves the rest at 0: 3 values for 5 facets
        // give 0 to the last two. Surplus values are ignored.
        for (int k = 0; k < nbFaces && k < n; ++k) m_pValeursFacettes[k] = *r.m_pValeursFacettes->Element(UINT(k));
    }
    if (r.m_pCouleursFacettes && r.m_pCouleursFacettes->GetNombre() > 0) {
        AllouerCouleursFacettes();
        const int n = int(r.m_pCouleursFacettes->GetNombre());
        for (int k = 0; k < nbFaces && k < n; ++k)
            m_pCouleursFacettes[k] = static_cast<unsigned int>(*r.m_pCouleursFacettes->Element(UINT(k)));
    }
    m_nCouleur = r.m_nCouleur;
    m_teteA = r.m_teteA;
    m_teteB = r.m_teteB;
}

// Prepares n separate triangles for the caller to fill with points and normals. For n = 2 the
// corners are 0 to 5 and their normal indices 0, 0, 0, 1, 1, 1.
void NCCollisionFixe::ConstruitTriangles(int n)
{
    Vide();
    AllouerFaces(n);
    AllouerIndicesSommets(3 * n);
    AllouerSommets(3 * n);
    AllouerIndicesNormales(3 * n);
    AllouerNormales(n);
    for (int k = 0; k < n; ++k) m_pNbSommetsFaces[k] = 3;
    for (int i = 0; i < 3 * n; ++i) {
        m_pIndicesSommets[i] = i;
        m_pIndicesNormales[i] = i / 3;
    }
    m_nCouleur = 0;
    m_teteA = NCVecteur3D();
    m_teteB = NCVecteur3D();
}

// Borrowed points and normals are left alone, as they belong to the source and are shared with its
// other sub-pieces.
void NCCollisionFixe::Transformer(const NCRepere3D& repere)
{
    if (m_bPointsPropres)
        for (int i = 0; i < m_nNbPoints; ++i) m_pPoints[i] = repere.TransformePoint(m_pPoints[i]);
    // The spheres no longer bound the moved facets: they are computed again when needed.
    Libere(m_pVoisinages);
    const float d = repere.Determinant();
    // The cube root of the determinant is the scale of a uniform transform: doubling gives 8,
    // hence a factor of 0.5 that cancels the growth of the normals. A determinant of 0 keeps 1 and
    // avoids the division.
    float a = d == 0.0f ? 1.0f : 1.0f / std::cbrt(std::fabs(d));
    if (d < 0.0f) a = -a;
    if (m_bPartagesPropres)
        for (int i = 0; i < m_nNbNormales; ++i) m_pNormales[i] = repere.TourneVecteur(m_pNormales[i]) * a;
    if (d < 0.0f) {
        // A mirror reverses the sense in which corners turn, so each run is reversed in place: 0 1
        // 2 3 becomes 3 2 1 0. The vertex indices are the piece's own even in a sub-piece, so the
        // source is not disturbed.
        for (const NCFacettePiece& f : Facettes()) {
            int* s = m_pIndicesSommets + f.Premier();
            for (int i = 0, j = f.Nombre() - 1; i < j; ++i, --j) std::swap(s[i], s[j]);
        }
    }
    NCBoite3D boite;
    boite.m_Min = m_min;
    boite.m_Max = m_max;
    // An inverted box, as CalculerBoite leaves it for a piece without points, has no extent to
    // transform and is kept as it is.
    if (boite.m_Min.x <= boite.m_Max.x) {
        const NCBoite3D b = boite.Transforme(repere);
        m_min = b.m_Min;
        m_max = b.m_Max;
    }
}

void NCCollisionFixe::Translater(const NCVecteur3D& v)
{
    if (m_bPointsPropres)
        for (int i = 0; i < m_nNbPoints; ++i) m_pPoints[i] += v;
    // A translation keeps the radii, so the spheres are moved rather than thrown away as in
    // Transformer.
    if (m_pVoisinages)
        for (int k = 0; k < m_nNbFaces; ++k) {
            NCVoisinage& s = m_pVoisinages[k];
            s = NCVoisinage(s.x + v.x, s.y + v.y, s.z + v.z, s.rayon);
        }
    if (m_min.x <= m_max.x) {
        m_min += v;
        m_max += v;
    }
}

// Borrowed normals are not touched, since flipping them would flip those of the source too. The
// order of the vertices stays the same.
void NCCollisionFixe::InverserNormales()
{
    if (!m_bPartagesPropres) return;
    for (int i = 0; i < m_nNbNormales; ++i) m_pNormales[i] = -m_pNormales[i];
}

// Covers the piece's own points only. With none, the minimum stays above the maximum, which
// Transformer and Translater recognise by comparing x.
void NCCollisionFixe::CalculerBoite()
{
    m_min.SetInfini();
    m_max.SetMoinsInfini();
    for (int i = 0; i < m_nNbPoints; ++i) {
        m_min.Minimise(m_pPoints[i]);
        m_max.Maximise(m_pPoints[i]);
    }
}

NCBoite3D NCCollisionFixe::GetBoite() const
{
    NCBoite3D b;
    b.m_Min = m_min;
    b.m_Max = m_max;
    return b;
}

// Gives each facet a sphere centred on the mean of its corners and reaching the farthest one.
// Corners (0,0,0), (6,0,0) and (0,3,0) give the centre (2,1,0) and a radius of about 4.12. The
// sphere encloses the facet without being the smallest possible.
void NCCollisionFixe::CalculeVoisinages()
{
    const int nbPoints = GetNombrePointsReference();
    if (m_nNbFaces > 0) {
        delete[] m_pVoisinages;
        m_pVoisinages = new NCVoisinage[m_nNbFaces];
        int debut = 0;
        for (int k = 0; k < m_nNbFaces; ++k) {
            const int n = m_pNbSommetsFaces[k];
            NCVecteur3D c;
            int comptes = 0;
            for (int i = 0; i < n && debut + i < m_nNbIndicesSommets; ++i) {
                const int p = m_pIndicesSommets[debut + i];
                // An index outside the points is left out of both the mean and the radius; comptes
                // makes the mean use the valid corners alone.
                if (p < 0 || p >= nbPoints) continue;
                c += m_pPoints[p];
                ++comptes;
            }
            if (comptes > 0) c *= 1.0f / float(comptes);
            float r = 0.0f;
            for (int i = 0; i < n && debut + i < m_nNbIndicesSommets; ++i) {
                const int p = m_pIndicesSommets[debut + i];
                if (p < 0 || p >= nbPoints) continue;
                const float d = c.Distance(m_pPoints[p]);
                if (d > r) r = d;
            }
            m_pVoisinages[k] = NCVoisinage(c.x, c.y, c.z, r);
            debut += n;
        }
    }
    // Also the case of a sub-piece: its spheres come from the borrowed points, but its box is set
    // to default vectors.
    if (m_nNbPoints <= 0) {
        m_min = NCVecteur3D();
        m_max = NCVecteur3D();
        return;
    }
    CalculerBoite();
}

// The piece owns the returned array and refills it on each call, so the pointer shows only the
// latest transform. The array keeps the size of the first call; after a change in the number of
// points, OublieDerives must run before the next one.
NCVecteur3D* NCCollisionFixe::GetPointsRepere(const NCRepere3D& repere)
{
    const int n = GetNombrePointsReference();
    if (n <= 0 || !m_pPoints) return nullptr;
    if (!m_pPointsRepere1) m_pPointsRepere1 = new NCVecteur3D[n];
    for (int i = 0; i < n; ++i) m_pPointsRepere1[i] = repere.TransformePoint(m_pPoints[i]);
    return m_pPointsRepere1;
}

// Uses a second buffer, so that the points in two different frames can be held at once.
NCVecteur3D* NCCollisionFixe::GetPointsRepere2(const NCRepere3D& repere)
{
    const int n = GetNombrePointsReference();
    if (n <= 0 || !m_pPoints) return nullptr;
    if (!m_pPointsRepere2) m_pPointsRepere2 = new NCVecteur3D[n];
    for (int i = 0; i < n; ++i) m_pPointsRepere2[i] = repere.TransformePoint(m_pPoints[i]);
    return m_pPointsRepere2;
}

// The facet numbers must be in ascending order without repeats, because one cursor follows the
// list while the source is walked once. With 5 before 2, the cursor would wait for 2 after it had
// gone by, and the rest of the list would be dropped. NCListeArbreElement::Construit keeps this
// order by inserting facets as the source lists them.
void NCCollisionFixe::ConstruitSousPiece(NCCollisionFixe& source, NCListeTabFixe<unsigned int>& facettes)
{
    Vide();
    const UINT nbListe = facettes.GetNombre();
    if (nbListe == 0) return;
    int nbFaces = 0;
    int nbIndices = 0;
    UINT l = 0;
    // A first pass only counts, so that the arrays can be allocated at their exact size before the
    // second pass fills them.
    for (int k = 0; k < source.m_nNbFaces && l < nbListe; ++k) {
        if (*facettes.Element(l) != UINT(k)) continue;
        ++nbFaces;
        nbIndices += source.m_pNbSommetsFaces[k];
        ++l;
    }
    AllouerFaces(nbFaces);
    AllouerIndicesSommets(nbIndices);
    AllouerSourcesFacettes();
    // The marks must exist in the source before they are borrowed. With one shared array, a facet
    // present in several sub-pieces carries a single mark.
    if (!source.m_pMarques) source.RazMarques();
    m_pMarques = source.m_pMarques;
    m_bMarquesPropres = false;
    int f = 0;
    int i = 0;
    int debut = 0;
    l = 0;
    for (int k = 0; k < source.m_nNbFaces && l < nbListe; ++k) {
        const int n = source.m_pNbSommetsFaces[k];
        if (*facettes.Element(l) == UINT(k)) {
            // Keeps the facet's number in the source, which is the index of its mark.
            m_pSourcesFacettes[f] = k;
            m_pNbSommetsFaces[f] = static_cast<unsigned char>(n);
            for (int j = 0; j < n; ++j) m_pIndicesSommets[i++] = source.m_pIndicesSommets[debut + j];
            ++f;
            ++l;
        }
        // Advances for facets left out as well, since the start of a run depends on the counts
        // before it.
        debut += n;
    }
    // From here on the points and normals are the source's: it must outlive this piece and keep
    // its arrays in place. The own point count stays 0, and the referenced count is kept apart.
    m_bPartagesPropres = false;
    m_bPointsPropres = false;
    m_pPoints = source.m_pPoints;
    m_nNbPointsSource = source.GetNombrePointsReference();
    m_pNormales = source.m_pNormales;
    m_nNbNormales = source.m_nNbNormales;
}

// Has to run on the owner of the marks before a new search. On a sub-piece with borrowed marks it
// clears nothing, because its siblings share them.
void NCCollisionFixe::RazMarques()
{
    if (m_nNbFaces <= 0) return;
    if (!m_pMarques) {
        m_pMarques = new unsigned char[m_nNbFaces];
        m_bMarquesPropres = true;
    }
    if (m_bMarquesPropres) std::memset(m_pMarques, 0, size_t(m_nNbFaces));
}

void NCCollisionFixe::SupprimeCouleursFacettes()
{
    if (m_bPartagesPropres) delete[] m_pCouleursFacettes;
    m_pCouleursFacettes = nullptr;
}

// Tests the line through p along d and reports the hit with the smallest t, the dot product of the
// hit's offset with d. That is a distance only for a unit d: a hit 3 away along a d of length 2
// has t = 6. Without avantSeulement, t may be negative. When nothing is hit, point, normale and
// facette keep their values and parametre receives 1e11.
bool NCCollisionFixe::Intersecte(const NCVecteur3D& p, const NCVecteur3D& d, NCVecteur3D* point, NCVecteur3D* normale,
                                 unsigned int* identifiant, bool avantSeulement, int* nombre, int* facette,
                                 float* parametre)
{
    if (nombre) *nombre = 0;
    if (identifiant) *identifiant = 0;
    float meilleur = 1e11f;
    int compte = 0;
    const float longueurD = d.Norme();
    NCFacetteCollision f;
    auto teste = [&](int k, int a, int b, int c, int e) {
        f.SetNombre(0);
        f.SetPoint(0, m_pPoints[a]);
        f.SetPoint(1, m_pPoints[b]);
        f.SetPoint(2, m_pPoints[c]);
        if (e >= 0) f.SetPoint(3, m_pPoints[e]);
        // A quad with repeated points may come out with fewer corners, and the sphere and normal
        // are then computed from what remains.
        if (f.GetNombre() == 4) f.EnleveDoublons();
        f.CalculeSphere();
        // The sphere bounds the facet: a line passing farther from its centre cannot meet it.
        if (longueurD > 0.0f) {
            const NCVecteur3D w = NCVecteur3D(f.sphere.x, f.sphere.y, f.sphere.z) - p;
            // The length of the cross product divided by that of d is the distance from the
            // sphere's centre to the line. The margin in the next test absorbs rounding: a radius
            // of 2 is treated as about 2.002.
            const float distance = w.ProduitVectoriel(d).Norme() / longueurD;
            if (distance > f.sphere.rayon * 1.001f + 1e-5f) return;
        }
        if (!f.CalculeNormale()) return;
        NCVecteur3D h;
        NCVecteur3D n;
        if (!f.IntersecteDroite(p, d, h, &n)) return;
        const float t = (h - p).ProduitScalaire(d);
        if (avantSeulement && t <= 0.1f) return;
        // Counted before the comparison with the best hit, so nombre includes the farther ones.
        // For facets of more than four corners it counts fan triangles, not facets.
        ++compte;
        if (t >= meilleur) return;
        meilleur = t;
        if (point) *point = h;
        if (normale) *normale = n;
        if (identifiant) *identifiant = m_pValeursFacettes ? m_pValeursFacettes[k] : 0;
        if (facette) *facette = k;
    };
    for (const NCFacettePiece& facette : Facettes()) {
        const int k = facette.Numero();
        const int n = facette.Nombre();
        const int* s = facette.Sommets();
        // The stored sphere of the whole facet rejects a line that passes it by.
        if (m_pVoisinages && longueurD > 0.0f) {
            const NCVoisinage& v = m_pVoisinages[k];
            const NCVecteur3D w = NCVecteur3D(v.x, v.y, v.z) - p;
            const NCVecteur3D c = w.ProduitVectoriel(d);
            const float marge = v.rayon * 1.001f + 1e-5f;
            if (c.ProduitScalaire(c) > marge * marge * longueurD * longueurD) continue;
        }
        if (n < 3 || !facette.SommetsValides()) continue;
        if (n > 4) {
            for (int j = 2; j < n; ++j) teste(k, s[0], s[j - 1], s[j], -1);
        } else {
            teste(k, s[0], s[1], s[2], n == 4 ? s[3] : -1);
        }
    }
    if (nombre) *nombre = compte;
    if (parametre) *parametre = meilleur;
    return compte > 0;
}

// Tests one facet against q. meilleur comes in as the search limit and goes out as the new
// distance; the outputs are written only for a strictly nearer point. Unless aretesSeules is set,
// the spheres must exist already, which ChercheFacettes ensures.
bool NCCollisionFixe::ChercheFacette(int k, int premier, const NCVecteur3D& q, float& meilleur, NCVecteur3D& point,
                                     NCVecteur3D& normaleSortie, bool aretesSeules, bool accroche, NCVecteur3D* e1,
                                     NCVecteur3D* e2)
{
    const int n = m_pNbSommetsFaces[k];
    if (n < 3 || n >= 40) return false;
    const int nbPoints = GetNombrePointsReference();
    const int* s = m_pIndicesSommets + premier;
    const NCVecteur3D* v[40];
    NCBoite3D boite;
    for (int i = 0; i < n; ++i) {
        if (s[i] < 0 || s[i] >= nbPoints) return false;
        v[i] = &m_pPoints[s[i]];
        boite.Ajoute(*v[i]);
    }
    // Two cheap rejections come first: q outside the corners' box widened by the current limit,
    // then the facet's plane farther away than that limit.
    if (!boite.ContientTol(q, meilleur)) return false;
    NCVecteur3D nf;
    CalculeNormale(*v[0], *v[1], *v[2], nf);
    // The foot of the perpendicular on the plane through the first corner: for q = (1,1,5), a
    // corner at the origin and the normal (0,0,1), it is (1,1,0). This relies on a normal of unit
    // length.
    const NCVecteur3D pied = q - nf * (q - *v[0]).ProduitScalaire(nf);
    if ((q - pied).Norme() > meilleur) return false;
    bool trouve = false;
    if (!aretesSeules) {
        const NCVoisinage& sphere = m_pVoisinages[k];
        // A foot outside the facet's sphere cannot lie in the facet, which saves the test at each
        // vertex.
        const bool dansSphere = NCVecteur3D(sphere.x, sphere.y, sphere.z).Distance(pied) <= sphere.rayon;
        bool dedans = dansSphere;
        for (int j = 0; j < n && dedans; ++j) {
            const NCVecteur3D& a = *v[(j + n - 1) % n];
            const NCVecteur3D& b = *v[j];
            const NCVecteur3D& c = *v[(j + 1) % n];
            // Inside when the foot lies on the same side of the edges before and after
            // every vertex (the side products of both edges point the same way).
            const NCVecteur3D u1 = (b - a).ProduitVectoriel(pied - a);
            const NCVecteur3D u2 = (c - b).ProduitVectoriel(pied - b);
            dedans = u1.ProduitScalaire(u2) >= 0.0f;
        }
        // With the foot inside, no edge can be nearer, so the edges are not examined.
        if (dedans) {
            const float dist = (q - pied).Norme();
            if (dist < meilleur) {
                meilleur = dist;
                point = pied;
                normaleSortie = nf;
                return true;
            }
            return false;
        }
    }
    for (int j = 0; j < n; ++j) {
        const NCVecteur3D& a = *v[j];
        const NCVecteur3D& b = *v[(j + 1) % n];
        NCVecteur3D f;
        if (ProjettePointSegment(q, a, b, f, false)) {
            const float dist = (q - f).Norme();
            if (dist < meilleur) {
                meilleur = dist;
                point = f;
                // Snaps the result to the nearer end of the edge, while meilleur keeps the
                // distance to the foot. A foot at 3 on an edge from 0 to 10 gives the end at 0.
                if (accroche) point = (f - a).Norme() < (f - b).Norme() ? a : b;
                normaleSortie = nf;
                if (e1) *e1 = a;
                if (e2) *e2 = b;
                trouve = true;
            }
            continue;
        }
        // Only the first end is tried when the edge offers no foot; the second end has its turn as
        // the start of the next edge.
        const float dist = (q - a).Norme();
        if (dist < meilleur) {
            meilleur = dist;
            point = a;
            normaleSortie = nf;
            if (e1) *e1 = a;
            if (e2) *e2 = b;
            trouve = true;
        }
    }
    return trouve;
}

// Shares one shrinking limit between the facets, so each must beat the best found before it. If
// marks exist, facets already marked are skipped and the marks are not cleared here: repeating a
// search without RazMarques on their owner finds nothing new.
bool NCCollisionFixe::ChercheFacettes(const NCVecteur3D& q, NCVecteur3D& point, NCVecteur3D& normale, float rayon,
                                      bool aretesSeules, bool accroche, NCVecteur3D* e1, NCVecteur3D* e2)
{
    if (!m_pVoisinages) CalculeVoisinages();
    float meilleur = rayon;
    bool trouve = false;
    for (const NCFacettePiece& f : Facettes()) {
        const int k = f.Numero();
        const int premier = f.Premier();
        if (m_pMarques) {
            // A sub-piece converts its facet number to the source's, as the shared marks are
            // indexed by the latter.
            const int marque = m_pSourcesFacettes ? m_pSourcesFacettes[k] : k;
            if (m_pMarques[marque]) continue;
            // Set before the test, whatever its outcome. During a tree query the radius only
            // shrinks, so a facet that fails now could not succeed from another leaf.
            m_pMarques[marque] = 1;
        }
        if (ChercheFacette(k, premier, q, meilleur, point, normale, aretesSeules, accroche, e1, e2)) trouve = true;
    }
    return trouve;
}

// Considers both the inside of facets and their edges. A point at exactly rayon is not accepted.
bool NCCollisionFixe::PointLePlusProche(const NCVecteur3D& q, NCVecteur3D& point, NCVecteur3D& normale, float rayon)
{
    return ChercheFacettes(q, point, normale, rayon, false, false, nullptr, nullptr);
}

// Ignores the inside of facets, so a point above the middle of a large facet can find nothing
// within rayon. The two extremities, if asked for, are those of the edge that won.
bool NCCollisionFixe::AreteLaPlusProche(const NCVecteur3D& q, NCVecteur3D& point, NCVecteur3D& normale, float rayon,
                                        bool accroche, NCVecteur3D* extremite1, NCVecteur3D* extremite2)
{
    return ChercheFacettes(q, point, normale, rayon, true, accroche, extremite1, extremite2);
}
void NCCollisionFixe::OublieCoordTexture()
{
    delete[] m_pCoordTexture;
    m_pCoordTexture = nullptr;
    m_nNbCoordTexture = 0;
}

// Projects each facet flat along the axis direction closest to its normals, with k as the scale.
// Facing +z with k = 0.5, the point (4,6,1) gets the coordinates (2,3).
void NCCollisionFixe::CalculeCoordTexture(float k)
{
    if (m_nNbCoordTexture != m_nNbIndicesSommets) {
        // Dropped explicitly because AllouerCoordTexture does nothing for a count of 0 and would
        // leave the old array in place.
        OublieCoordTexture();
        AllouerCoordTexture(m_nNbIndicesSommets);
    }
    const NCVecteur3D directions[6] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {-1, 0, 0}, {0, -1, 0}, {0, 0, -1}};
    const NCVecteur3D axesU[6] = {{0, k, 0}, {-k, 0, 0}, {k, 0, 0}, {0, -k, 0}, {k, 0, 0}, {-k, 0, 0}};
    const NCVecteur3D axesV[6] = {{0, 0, k}, {0, 0, k}, {0, k, 0}, {0, 0, k}, {0, 0, k}, {0, -k, 0}};
    for (const NCFacettePiece& f : Facettes()) {
        const int n = f.Nombre();
        const int debut = f.Premier();
        NCVecteur3D s;
        // At most three corners contribute their normals; those without a valid one are passed
        // over.
        for (int i = 0; i < 3 && i < n; ++i) {
            const int q = f.NormaleValide(i);
            if (q >= 0) s += m_pNormales[q];
        }
        int dominante = 0;
        float meilleur = 0.0f;
        for (int d = 0; d < 6; ++d) {
            const float p = s.ProduitScalaire(directions[d]);
            // The strict comparison keeps the earlier direction on a tie, so a sum of (1,1,0)
            // selects +x. Direction 0 also remains when no product is positive.
            if (p > meilleur) {
                meilleur = p;
                dominante = d;
            }
        }
        for (int i = 0; i < n; ++i) {
            // A corner with an invalid index still fills its slot, from a default point, so the
            // coordinates stay parallel to the vertex indices.
            const NCVecteur3D point = f.SommetValide(i) >= 0 ? f.Point(i) : NCVecteur3D();
            m_pCoordTexture[debut + i] =
                NCVecteur2D(axesU[dominante].ProduitScalaire(point), axesV[dominante].ProduitScalaire(point));
        }
    }
}
