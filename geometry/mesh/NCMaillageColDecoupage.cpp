// Spatial subdivision of the pieces into axis-aligned boxes, and refinement of long facets.
// Both rebuild the pieces through construction records.
#include <vector>

#include "core/geometry/TestsGeometriques.h"
#include "geometry/mesh/NCMaillageCol.h"

namespace {

// A pool of box slots in parallel arrays: index k means the same box in each of them. A slot whose
// count is 0 is free and may be taken again by a later split.
struct Boites {
    std::vector<unsigned int> nombre;
    // Bit a (1, 2, 4 for x, y, z) is set while the box may still be split along axis a, so 7
    // allows all three.
    std::vector<int> axes;
    std::vector<NCVecteur3D> min;
    std::vector<NCVecteur3D> max;
    // The facets of each box, in facet order.
    std::vector<std::vector<int>> facettes;
};

float Coordonnee(const NCVecteur3D& v, int axe) { return axe == 0 ? v.x : (axe == 1 ? v.y : v.z); }

void SetCoordonnee(NCVecteur3D& v, int axe, float valeur)
{
    if (axe == 0)
        v.x = valeur;
    else if (axe == 1)
        v.y = valeur;
    else
        v.z = valeur;
}

// One split of the largest box along its longest allowed axis; false when none can split.
bool Divise(Boites& b, int& u, const std::vector<NCFacettePiece>& parcours)
{
    // Extents of 1 or less are not split. The comparison is strict, so the first of two equal
    // extents wins.
    float plusGrand = 1.0f;
    int choisie = -1;
    int axe = -1;
    for (int k = 0; k < u; ++k) {
        if (b.nombre[size_t(k)] < 5) continue;
        for (int a = 0; a < 3; ++a) {
            if (!(b.axes[size_t(k)] & (1 << a))) continue;
            const float etendue = Coordonnee(b.max[size_t(k)], a) - Coordonnee(b.min[size_t(k)], a);
            if (etendue > plusGrand) {
                plusGrand = etendue;
                choisie = k;
                axe = a;
            }
        }
    }
    if (choisie < 0) return false;
    // The halves take free slots before the used range u grows. The chosen box cannot be picked,
    // since it still counts at least 5 facets here.
    int L = -1;
    for (int k = 0; k < u && L < 0; ++k)
        if (b.nombre[size_t(k)] == 0) L = k;
    if (L < 0) L = u++;
    int M = -1;
    for (int k = 0; k < u && M < 0; ++k)
        if (b.nombre[size_t(k)] == 0 && k != L) M = k;
    if (M < 0) M = u++;
    const size_t K = size_t(choisie);
    // The chosen box keeps its bounds for the facets that cross the middle, and loses this axis so
    // that the same cut is not tried on it again.
    b.axes[K] &= ~(1 << axe);
    b.axes[size_t(L)] = 7;
    b.axes[size_t(M)] = 7;
    b.min[size_t(L)] = b.min[K];
    b.max[size_t(L)] = b.max[K];
    b.min[size_t(M)] = b.min[K];
    b.max[size_t(M)] = b.max[K];
    const float milieu = (Coordonnee(b.max[K], axe) + Coordonnee(b.min[K], axe)) / 2.0f;
    SetCoordonnee(b.max[size_t(L)], axe, milieu);
    SetCoordonnee(b.min[size_t(M)], axe, milieu);
    b.nombre[K] = b.nombre[size_t(L)] = b.nombre[size_t(M)] = 0;
    std::vector<int> anciennes;
    anciennes.swap(b.facettes[K]);
    for (int f : anciennes) {
        const NCFacettePiece& facette = parcours[size_t(f)];
        bool dessus = false;
        bool dessous = false;
        for (int i = 0; i < facette.Nombre(); ++i) {
            if (facette.SommetValide(i) < 0) continue;
            // A vertex exactly on the middle plane counts as below. In a box from 0 to 8 the
            // middle is 4: a facet spanning 1 to 4 goes to L, 5 to 7 to M, and 3 to 5 stays in the
            // split box, as does a facet without a valid vertex.
            if (Coordonnee(facette.Point(i), axe) > milieu)
                dessus = true;
            else
                dessous = true;
        }
        size_t cible = K;
        if (dessous && !dessus) cible = size_t(L);
        if (dessus && !dessous) cible = size_t(M);
        b.facettes[cible].push_back(f);
        ++b.nombre[cible];
    }
    return true;
}

// Appends the facets of one box to a record, every vertex with its own point and normal.
void CopieFacettes(NCCollisionConstruct& r, const NCCollisionFixe& piece, const std::vector<int>& facettes,
                   const std::vector<NCFacettePiece>& parcours)
{
    // Texture pairs are copied only when there is one for each point, because the point index p
    // reads both tables.
    const bool texture = piece.m_pCoordTexture && piece.m_nNbCoordTexture == piece.GetNombrePointsReference();
    for (int f : facettes) {
        const NCFacettePiece& facette = parcours[size_t(f)];
        const int n = facette.Nombre();
        *r.m_nbSommetsFaces.AjouteElement() = static_cast<unsigned char>(n);
        for (int i = 0; i < n; ++i) {
            int p = facette.SommetValide(i);
            // An invalid vertex takes point 0 rather than being dropped, since the face was
            // recorded with n corners.
            if (p < 0) p = 0;
            *r.m_indicesSommets.AjouteElement() = r.m_points.GetNombre();
            *r.m_points.AjouteElement() = piece.m_pPoints[p];
            if (texture) *r.m_coordTexture.AjouteElement() = piece.m_pCoordTexture[p];
            NCVecteur3D normale(1, 0, 0);
            const int q = facette.NormaleValide(i);
            if (q >= 0) normale = piece.m_pNormales[q];
            *r.m_indicesNormales.AjouteElement() = r.m_normales.GetNombre();
            *r.m_normales.AjouteElement() = normale;
        }
    }
}

} // namespace

void NCMaillageCol::Decouper()
{
    if (!m_pPieces || m_bDecoupageInterdit) return;
    CreerListeConstruct();
    const UINT nbPieces = m_pPieces->GetNombre();
    int n = 10;
    if (nbPieces == 1) {
        // A single piece gets one slot per 100 faces, but at least 200: 30000 faces give 300, 5000
        // give 50 and so 200.
        n = GetNombreFaces() / 100;
        if (n <= 200) n = 200;
    }
    Boites b;
    b.nombre.resize(size_t(n));
    b.axes.resize(size_t(n));
    b.min.resize(size_t(n));
    b.max.resize(size_t(n));
    b.facettes.resize(size_t(n));
    for (UINT i = 0; i < nbPieces; ++i) {
        const NCCollisionFixe& piece = *m_pPieces->Element(i);
        if (piece.m_nNbFaces <= 0) continue;
        std::vector<NCFacettePiece> parcours;
        for (const NCFacettePiece& f : piece.Facettes()) parcours.push_back(f);
        const int valides = int(parcours.size());
        for (auto& l : b.facettes) l.clear();
        // The slots are reused from piece to piece, so old counts must go: Divise would take them
        // for occupied boxes.
        std::fill(b.nombre.begin(), b.nombre.end(), 0u);
        b.facettes[0].reserve(size_t(valides));
        for (int f = 0; f < valides; ++f) b.facettes[0].push_back(f);
        b.nombre[0] = unsigned(valides);
        b.axes[0] = 7;
        b.min[0] = piece.m_min;
        b.max[0] = piece.m_max;
        int u = 1;
        // A split can use two new slots, so it needs u at most n - 2: with n = 10, a split at u =
        // 8 fills slots 8 and 9.
        if (n - 1 > 1)
            while (u < n - 1 && Divise(b, u, parcours)) {}
        for (int k = 0; k < u; ++k) {
            if (b.nombre[size_t(k)] == 0) continue;
            CopieFacettes(*AjouterCollisionConstruct(), piece, b.facettes[size_t(k)], parcours);
        }
    }
    // The pieces can go only now, as the loop above reads their points and normals while copying.
    delete m_pPieces;
    m_pPieces = nullptr;
    FinirConstruction();
}

void NCMaillageCol::Raffiner()
{
    // The length handed to the refinement is a tenth of the largest dimension, but at least 40:
    // 1000 gives 100, 200 gives 40.
    float a = 0.1f * m_boite.GetPlusGrandeDimension();
    if (a < 40.0f) a = 40.0f;
    CreerListeConstruct();
    if (m_pPieces) {
        const UINT n = m_pPieces->GetNombre();
        for (UINT i = 0; i < n; ++i) {
            NCCollisionFixe& piece = *m_pPieces->Element(i);
            if (piece.m_nNbFaces <= 0) continue;
            AjouterCollisionConstruct()->AjoutePieceRaffinee(piece, a);
        }
    }
    FinirConstruction();
}
