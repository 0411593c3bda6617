// Bodies turned from 2-D profiles: plain profiles (one record a segment, or sixteen sector
// pieces a segment) and the regular body of revolution written directly into pieces.
#include <cmath>
#include <vector>

#include "core/geometry/NCAngle.h"
#include "core/geometry/NCMatrice33.h"
#include "scene/objects/NCObjetCol.h"
#include "geometry/mesh/TourAxeZ.h"

namespace {

using tour_axe_z::DEUX_PI;
using tour_axe_z::RotationZ;
using tour_axe_z::Tourne;

// Steps a turn for the largest radius: the chord rule bounded to 12 .. 120 and rounded.
int NombrePas(float rayon, float tolerance)
{
    // The step is an angle, so dividing the full turn by it gives the count: a step of 9 degrees
    // gives 40.
    NCAngle pas;
    pas.PasDiscretisation(rayon, tolerance, 12, 120);
    const int n = Arrondi(DEUX_PI / float(pas));
    // At least one step is returned, because callers divide the turn by this count.
    return n < 1 ? 1 : n;
}

// Steps a turn in sixteen equal sectors: the chord rule's count raised to the next multiple.
int NombrePasSecteurs(float rayon, float tolerance) { return (NombrePas(rayon, tolerance) / 16 + 1) * 16; }

// The meridians asked for, or the default outside 1 .. 10.
int NombreMeridiens(int demande, int defaut) { return (demande <= 0 || demande > 10) ? defaut : demande; }

// The largest radius (x) of the n points point(0) .. point(n - 1); -1e8 without any.
template <class Point>
float RayonMax(int n, Point point)
{
    float rayon = -1e8f;
    for (int i = 0; i < n; ++i)
        if (point(i).x > rayon) rayon = point(i).x;
    return rayon;
}

// A profile turned in construction records: the steps of the turn (n) and the meridians (m),
// the placement on the axis (T), one step (S) and one meridian (M) of the turn about Z.
struct ReperesTour {
    // The order of these members matters: ReperesDuTour fills them by position and the callers
    // unpack them by position as n, m, T, S, M.
    int n;
    int m;
    NCRepere3D T;
    NCRepere3D S;
    NCRepere3D M;
};

// Both divisions need a count of at least 1: NombrePas ensures it for n, and the callers pass
// meridiens through NombreMeridiens.
ReperesTour ReperesDuTour(const NCVecteur3D& origine, const NCVecteur3D& axe, float rayon, float tolerance,
                          int meridiens)
{
    const int n = NombrePas(rayon, tolerance);
    return {n, meridiens, NCRepere3D(origine, axe), RotationZ(DEUX_PI / float(n)),
            RotationZ(DEUX_PI / float(meridiens))};
}

// Face f of a quad strip: four vertices and their four normals.
void PoseQuadrilatere(NCCollisionFixe& piece, int f, const int (&sommets)[4], const int (&normales)[4])
{
    // Face f owns index slots 4f to 4f + 3, which holds only while every face of the piece is a
    // quad. The index arrays must already be allocated for four entries a face.
    piece.m_pNbSommetsFaces[f] = 4;
    for (int i = 0; i < 4; ++i) {
        piece.m_pIndicesSommets[4 * f + i] = sommets[i];
        piece.m_pIndicesNormales[4 * f + i] = normales[i];
    }
}

// The perpendicular of a profile segment in the XZ plane, with profile x as radius and y as
// height. Its side depends on the direction of travel: from (5, 0) to (5, 10) it is (1, 0, 0),
// away from the axis, and the reverse order points it inwards.
NCVecteur3D NormaleSegment(const NCVecteur2D& a, const NCVecteur2D& b)
{
    NCVecteur3D n(b.y - a.y, 0.0f, -(b.x - a.x));
    n.Normalise();
    return n;
}

} // namespace

// Turns one segment into a record of n quads. Column j holds a at point 2j, b at 2j + 1, and a
// single normal for both, so shading is flat along the profile and smooth round the axis. Column n
// lies where column 0 does but is kept apart, because its texture coordinate is a whole turn
// further on.
void NCObjetCol::TournerSegmentBande(const NCRepere3D& T, const NCRepere3D& S, const NCVecteur3D& a,
                                     const NCVecteur3D& b, const NCVecteur3D& normale, int n, float rangA, float rangB,
                                     float rayonMax, int couleur)
{
    if (n < 1) return;
    NCCollisionConstruct* r = AjouterCollisionConstruct();
    r->m_nCouleur = couleur;
    float u = 0.0f;
    for (int j = 0; j <= n; ++j) {
        *r->m_points.AjouteElement() = T.TransformePoint(Tourne(S, a, j));
        *r->m_points.AjouteElement() = T.TransformePoint(Tourne(S, b, j));
        *r->m_coordTexture.AjouteElement() = NCVecteur2D(u, rangA);
        *r->m_coordTexture.AjouteElement() = NCVecteur2D(u, rangB);
        *r->m_normales.AjouteElement() = T.TourneVecteur(Tourne(S, normale, j));
        // u advances by the arc length at the largest radius, in the same unit as the ranks along
        // the profile. For radius 5 and 40 steps it grows by about 0.785 and ends near 31.4.
        u += DEUX_PI * rayonMax / float(n);
    }
    for (int f = 0; f < n; ++f) {
        *r->m_nbSommetsFaces.AjouteElement() = 4;
        // Face f joins columns f and f + 1 in the order a, next a, next b, b: face 0 takes points
        // 0, 2, 3, 1 with normals 0, 1, 1, 0.
        const unsigned s[4] = {unsigned(2 * f), unsigned(2 * f + 2), unsigned(2 * f + 3), unsigned(2 * f + 1)};
        const unsigned q[4] = {unsigned(f), unsigned(f + 1), unsigned(f + 1), unsigned(f)};
        for (int i = 0; i < 4; ++i) {
            *r->m_indicesSommets.AjouteElement() = s[i];
            *r->m_indicesNormales.AjouteElement() = q[i];
        }
    }
}

void NCObjetCol::TournerProfil(const NCVecteur3D& origine, const NCVecteur3D& axe, NCProfil<NCVecteur2D>& profil,
                               float tolerance)
{
    // The old contents go first, then the record list is created before any segment is turned;
    // FinirConstruction follows the last segment.
    Vider();
    CreerListeConstruct();
    const UINT nb = profil.GetNombre();
    const float rayon = RayonMax(int(nb), [&](int i) { return *profil.Element(UINT(i)); });
    const auto [n, m, T, S, M] = ReperesDuTour(origine, axe, rayon, tolerance, NombreMeridiens(m_nNbMeridiens, 8));
    float longueur = 0.0f;
    // Written as k + 1 < nb because the count is unsigned: nb - 1 would wrap round for an empty
    // profile. With fewer than two points nothing is turned.
    for (UINT k = 0; k + 1 < nb; ++k) {
        const NCVecteur2D A = *profil.Element(k);
        const NCVecteur2D B = *profil.Element(k + 1);
        // The ranks are running lengths along the profile: points (5, 0), (5, 10), (2, 14) stand
        // at 0, 10 and 15. The length also grows over the first segment, which has no band, so the
        // second starts at the right rank.
        const float suivante = longueur + std::hypot(B.x - A.x, B.y - A.y);
        const NCVecteur3D a(A.x, 0, A.y), b(B.x, 0, B.y);
        const NCVecteur3D normale = NormaleSegment(A, B);
        const bool premier = k == 0;
        const bool dernier = k + 2 == nb;
        // The end segments go through TournerSegment with the same normal at both ends; only the
        // inner ones become textured bands. A two-point profile has one segment, both first and
        // last, and so no band.
        if (premier || dernier)
            TournerSegment(T, S, A, B, a, normale, b, normale, n, 0);
        else
            TournerSegmentBande(T, S, a, b, normale, n, longueur, suivante, rayon, 0);
        // The first segment asks for no circle, the later ones do.
        AjouterMeridiens(T, S, M, a, b, n, m, premier ? 0 : 1, 0);
        longueur = suivante;
    }
    FinirConstruction();
    SetConstruit(1);
}

void NCObjetCol::TournerProfilSecteurs(const NCVecteur3D& origine, const NCVecteur3D& axe,
                                       NCProfil<NCVecteur2D>& profil, float tolerance)
{
    Vider();
    const int m = NombreMeridiens(m_nNbMeridiens, 8);
    const UINT nb = profil.GetNombre();
    const float rayon = RayonMax(int(nb), [&](int i) { return *profil.Element(UINT(i)); });
    // The count is a multiple of sixteen strictly above the chord rule's: 40 steps become 48, and
    // so do 32. Each sector therefore has a whole number of steps, never zero.
    const int N = NombrePasSecteurs(rayon, tolerance);
    const float pas = DEUX_PI / float(N);
    NCMatrice33 rotation;
    rotation.SetDirection(axe);
    const NCRepere3D T(origine, rotation);
    const NCRepere3D S = RotationZ(pas);
    const NCRepere3D M = RotationZ(DEUX_PI / float(m));
    for (UINT k = 0; k + 1 < nb; ++k) {
        const NCVecteur2D A = *profil.Element(k), B = *profil.Element(k + 1);
        AjouterMeridiens(T, S, M, NCVecteur3D(A.x, 0, A.y), NCVecteur3D(B.x, 0, B.y), N, m, 1, 0);
    }
    const int J = N / 16;
    for (UINT k = 0; k + 1 < nb; ++k) {
        const NCVecteur2D A = *profil.Element(k), B = *profil.Element(k + 1);
        const NCVecteur3D normale = NormaleSegment(A, B);
        for (int s = 0; s < 16; ++s) {
            // One sector of one segment is a piece of its own, with its border columns repeated in
            // its neighbours. For N = 48, J is 3: 3 faces, 8 points, 4 normals and 12 indices of
            // each kind.
            NCCollisionFixe* piece = AjouterCollisionFixe();
            piece->AllouerFaces(J);
            piece->AllouerSommets(2 * J + 2);
            piece->AllouerIndicesSommets(4 * J);
            piece->AllouerNormales(J + 1);
            piece->AllouerIndicesNormales(4 * J);
            for (int j = 0; j <= J; ++j) {
                // The angle is computed afresh from s and j instead of being accumulated. As J
                // steps make a sixteenth of a turn, the last column of a sector meets the first of
                // the next, up to rounding.
                const NCRepere3D R = RotationZ(float(s) * DEUX_PI / 16.0f + float(j) * pas);
                piece->m_pPoints[2 * j] = T.TransformePoint(R.TourneVecteur(NCVecteur3D(A.x, 0, A.y)));
                piece->m_pPoints[2 * j + 1] = T.TransformePoint(R.TourneVecteur(NCVecteur3D(B.x, 0, B.y)));
                piece->m_pNormales[j] = T.TourneVecteur(R.TourneVecteur(normale));
            }
            for (int f = 0; f < J; ++f)
                PoseQuadrilatere(*piece, f, {2 * f, 2 * f + 2, 2 * f + 3, 2 * f + 1}, {f, f + 1, f + 1, f});
        }
    }
    // The pieces are written directly, without construction records, so the box is computed here
    // once all of them are filled.
    SetConstruit(1);
    CalculerBoite();
}

// Builds the surface either as one piece whose columns run along the whole profile, or as sixteen
// pieces a segment. Both layouts use the same points, normals and winding, so the choice changes
// only how the faces are grouped.
void NCObjetCol::ConstruireRevolutionPoints(const NCVecteur3D& origine, const NCVecteur3D& axe,
                                            const NCVecteur2D* profil, int L, bool unePiece, float tolerance)
{
    const float rayon = RayonMax(L, [&](int i) { return profil[i]; });
    const int G = NombrePasSecteurs(rayon, tolerance);
    const float pas = DEUX_PI / float(G);
    Vider();
    // A profile of fewer than two points leaves the object emptied, and the construction flag is
    // not set here.
    if (L <= 1) return;
    const NCRepere3D T(origine, axe);
    auto place = [&](const NCVecteur2D& p, float angle) {
        return T.TransformePoint(NCVecteur3D(p.x * std::cos(angle), p.x * std::sin(angle), p.y));
    };
    auto normale = [&](const NCVecteur2D& a, const NCVecteur2D& b, float angle) {
        // The sign is opposite to NormaleSegment: from (5, 0) to (5, 10) this gives (-1, 0, 0),
        // towards the axis. The quads below are also wound the other way, so normals and winding
        // must be changed together.
        NCVecteur3D n(-(b.y - a.y), 0.0f, b.x - a.x);
        n.Normalise();
        return T.TourneVecteur(RotationZ(angle).TourneVecteur(n));
    };
    const int t = NombreMeridiens(m_nNbMeridiens, 8);
    // Each meridian is a polyline of L points: code 3 marks its first point and 4 the following
    // ones. With t = 8 they stand 45 degrees apart.
    for (int m = 0; m < t; ++m)
        for (int l = 0; l < L; ++l)
            m_pContour->AjouteElement()->Set(place(profil[l], DEUX_PI * float(m) / float(t)), l == 0 ? 3 : 4);
    const int H = L - 1;
    if (unePiece) {
        // Column u stores point l at u * L + l and the normal of segment h at u * H + h. For L = 3
        // and G = 16 that makes 51 points, 34 normals and 32 faces.
        NCCollisionFixe* piece = AjouterCollisionFixe();
        piece->AllouerSommets((G + 1) * L);
        piece->AllouerNormales((G + 1) * H);
        for (int u = 0; u <= G; ++u) {
            const float angle = float(u) * pas;
            for (int l = 0; l < L; ++l) piece->m_pPoints[u * L + l] = place(profil[l], angle);
            for (int h = 0; h < H; ++h) piece->m_pNormales[u * H + h] = normale(profil[h], profil[h + 1], angle);
        }
        piece->AllouerFaces(G * H);
        piece->AllouerIndicesSommets(4 * G * H);
        piece->AllouerIndicesNormales(4 * G * H);
        // Faces advance along the profile first, then round the axis. With L = 3, the face at j =
        // 1, l = 0 is number 2, with points 3, 4, 7, 6 and normals 2, 2, 4, 4.
        int f = 0;
        for (int j = 0; j < G; ++j)
            for (int l = 0; l < H; ++l, ++f)
                PoseQuadrilatere(*piece, f, {l + j * L, l + 1 + j * L, l + 1 + (j + 1) * L, l + (j + 1) * L},
                                 {j * H + l, j * H + l, (j + 1) * H + l, (j + 1) * H + l});
    } else {
        // G is a multiple of sixteen and at least 16, so v is exact and never zero.
        const int v = G / 16;
        for (int h = 0; h < H; ++h) {
            for (int k = 0; k < 16; ++k) {
                NCCollisionFixe* piece = AjouterCollisionFixe();
                piece->AllouerSommets(2 * v + 2);
                piece->AllouerNormales(v + 1);
                for (int w = 0; w <= v; ++w) {
                    const float angle = float(k) * DEUX_PI / 16.0f + float(w) * pas;
                    piece->m_pPoints[2 * w] = place(profil[h], angle);
                    piece->m_pPoints[2 * w + 1] = place(profil[h + 1], angle);
                    piece->m_pNormales[w] = normale(profil[h], profil[h + 1], angle);
                }
                piece->AllouerFaces(v);
                piece->AllouerIndicesSommets(4 * v);
                piece->AllouerIndicesNormales(4 * v);
                for (int j = 0; j < v; ++j)
                    PoseQuadrilatere(*piece, j, {2 * j, 2 * j + 1, 2 * j + 3, 2 * j + 2}, {j, j, j + 1, j + 1});
            }
        }
    }
    SetConstruit(1);
    CalculerBoite();
}

namespace {

// Element i of a coloured profile read through a const reference.
const NCVecteur2DCouleur& PointCouleur(const NCProfil<NCVecteur2DCouleur>& profil, UINT i)
{
    return ElementDe<NCVecteur2DCouleur>(profil, i);
}

NCVecteur2D Plan(const NCVecteur2DCouleur& p) { return NCVecteur2D(p.x, p.y); }

float RayonMax(const NCProfil<NCVecteur2DCouleur>& profil)
{
    return RayonMax(int(profil.GetNombre()), [&](int i) { return PointCouleur(profil, UINT(i)); });
}

// Circle request of segment k: the flag of its first point, never at the axis on the first
// segment.
int CercleSegment(const NCVecteur2DCouleur& K, UINT k)
{
    // Only the first segment is tested; a later point on the axis keeps its own flag.
    if (k == 0 && K.x < 0.01f) return 0;
    return K.cercle;
}

} // namespace

// A segment takes its colour from its end point and its circle request from its start point, so
// the colour of the profile's first point is not used. Each end's smoothing flag acts on that end
// alone.
void NCObjetCol::TournerProfilCouleur(const NCVecteur3D& origine, const NCVecteur3D& axe,
                                      const NCProfil<NCVecteur2DCouleur>& profil, float tolerance)
{
    Vider();
    CreerListeConstruct();
    const UINT nb = profil.GetNombre();
    const auto [n, m, T, S, M] =
        ReperesDuTour(origine, axe, RayonMax(profil), tolerance, NombreMeridiens(m_nNbMeridiens, 6));
    for (UINT k = 0; k + 1 < nb; ++k) {
        const NCVecteur2DCouleur& K = PointCouleur(profil, k);
        const NCVecteur2DCouleur& L = PointCouleur(profil, k + 1);
        const NCVecteur2D A = Plan(K), B = Plan(L);
        NCVecteur3D na = NormaleSegment(A, B);
        NCVecteur3D nb3 = na;
        // Smoothing averages the two segments met at a point: the normal is taken across the
        // neighbours on either side (the profile wraps round at its ends).
        if (K.lisse) na = NormaleSegment(Plan(PointCouleur(profil, k == 0 ? nb - 1 : k - 1)), B);
        // With A (5, 0), B (5, 10) and a next point (0, 15), the normal at B is taken from A to
        // (0, 15), about (0.95, 0, 0.32) instead of (1, 0, 0). The next segment, reading the same
        // flag as its start, takes the same chord, so no crease shows at B.
        if (L.lisse) nb3 = NormaleSegment(A, Plan(PointCouleur(profil, k + 2 == nb ? 0 : k + 2)));
        const NCVecteur3D a(A.x, 0, A.y), b(B.x, 0, B.y);
        TournerSegment(T, S, A, B, a, na, b, nb3, n, L.couleur);
        AjouterMeridiens(T, S, M, a, b, n, m, CercleSegment(K, k), L.couleur);
    }
    FinirConstruction();
    SetConstruit(1);
}

// Every segment becomes a textured band here, the end ones included, with its own flat normal; the
// smoothing flags are not read.
void NCObjetCol::TournerProfilBande(const NCVecteur3D& origine, const NCVecteur3D& axe,
                                    const NCProfil<NCVecteur2DCouleur>& profil, float tolerance)
{
    Vider();
    CreerListeConstruct();
    const UINT nb = profil.GetNombre();
    const float rayon = RayonMax(profil);
    const auto [n, m, T, S, M] = ReperesDuTour(origine, axe, rayon, tolerance, NombreMeridiens(m_nNbMeridiens, 6));
    float longueur = 0.0f;
    for (UINT k = 0; k + 1 < nb; ++k) {
        const NCVecteur2DCouleur& K = PointCouleur(profil, k);
        const NCVecteur2DCouleur& L = PointCouleur(profil, k + 1);
        const NCVecteur2D A = Plan(K), B = Plan(L);
        const float suivante = longueur + std::hypot(B.x - A.x, B.y - A.y);
        const NCVecteur3D a(A.x, 0, A.y), b(B.x, 0, B.y);
        TournerSegmentBande(T, S, a, b, NormaleSegment(A, B), n, longueur, suivante, rayon, L.couleur);
        AjouterMeridiens(T, S, M, a, b, n, m, CercleSegment(K, k), L.couleur);
        longueur = suivante;
    }
    FinirConstruction();
    SetConstruit(1);
}
