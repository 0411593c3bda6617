#include "engines/kit/NCObjetLw.h"

#include "engines/kit/dexel/NCKitDexel.h"
#include "geometry/models/parts/NCPiece.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <vector>

#include <emmintrin.h>

#include "core/geometry/NCAngle.h"
#include "engines/kit/CorpsKit.h"
#include "engines/kit/MWFuncsLib.h"
#include "geometry/mesh/NCCollisionFixe.h"
#include "geometry/mesh/NCListeFilPoint.h"
#include "geometry/models/parts/NCModel.h"
#include "geometry/profiles/NCProfilEvolue.h"
#include "scene/sets/NCObjetElement.h"
#include "scene/sets/NCObjetSet.h"
#include "platform/win32/OuvreFichier.h"
#include "platform/win32/WinFile.h"
#include "services/paths/CheminsUtilisateur.h"

namespace {

constexpr double DEGRES = 57.295776;

LiKit& Kit() { return GetMWFuncsLib().Kit(); }

// The faces of the pieces of an object: vertex positions placed by a frame.
template <class F>
void PourFaces(NCObjetCol& source, F&& face)
{
    NCListeTabFixe<NCCollisionFixe>* pieces = source.GetListeCollisionFixe();
    if (!pieces) return;
    for (UINT p = 0; p < pieces->GetNombre(); ++p) {
        NCCollisionFixe* piece = pieces->Element(p);
        const NCVecteur3D* points = piece->GetPointsReference();
        const int nbPoints = piece->GetNombrePointsReference();
        int k = 0;
        for (int f = 0; f < piece->m_nNbFaces; ++f) {
            const int n = piece->m_pNbSommetsFaces[f];
            std::vector<NCVecteur3D> sommets;
            for (int s = 0; s < n && k + s < piece->m_nNbIndicesSommets; ++s) {
                const int i = piece->m_pIndicesSommets[k + s];
                if (i >= 0 && i < nbPoints) sommets.push_back(points[i]);
            }
            k += n;
            if (int(sommets.size()) == n) face(sommets);
        }
    }
}

void Triangle(LiKit& kit, LtPrimitive solide, const NCVecteur3D& a, const NCVecteur3D& b, const NCVecteur3D& c)
{
    const double v[9] = {a.x, a.y, a.z, b.x, b.y, b.z, c.x, c.y, c.z};
    kit.LiTriangleSolidAddFace(solide, v);
}

// After the last face: closed with repair, or with the solid-operations module's check.
void Termine(LiKit& kit, LtPrimitive solide, bool module)
{
    if (kit.LiTriangleSolidEnd(solide, 1) == LI_OK || kit.LiTriangleSolidEnd(solide, 0) != LI_OK) return;
    LtReference r = module ? kit.LiPrimitiveReferenceCreate(solide) : nullptr;
    if (module) kit.LiSolidOpsOpen(r);
    kit.LiControlSet(LI_CONTROL_SO_CONSISTENT_3_AXIS, LtDonnee::Booleen(false));
    if (!kit.LiSolidOpsTestConsistency(solide)) kit.LiSolidOpsMakeConsistent(solide);
    kit.LiPrimitiveGetSolidClosure(solide);
    if (module) kit.LiSolidOpsClose();
}

// The packed colour of a face's material, the object's own for none. A fill meets few
// materials, the faces that changed mixing them: the last ones met keep their colours, so that
// the kit is asked once a material.
struct CouleursFaces {
    LiKit& kit;
    uint32_t propre;
    static constexpr int GARDEES = 8;
    LtMaterial materiaux[GARDEES] = {};
    uint32_t couleurs[GARDEES] = {};
    int nombre = 0, suivante = 0;
    uint32_t operator()(LtMaterial materiau)
    {
        if (!materiau) return propre;
        for (int i = 0; i < nombre; ++i)
            if (materiaux[i] == materiau) return couleurs[i];
        uint32_t couleur = propre;
        LtDonnee c;
        if (kit.LiShaderGetArg(kit.LiMaterialGetShader(materiau, LI_SHADER_CLASS_COLOUR), "colour", c) == LI_OK &&
            c.type == LI_TYPE_COLOUR)
            couleur = uint32_t(std::lround(c.vecteur[0] * 255)) | (uint32_t(std::lround(c.vecteur[1] * 255)) << 8) |
                      (uint32_t(std::lround(c.vecteur[2] * 255)) << 16);
        // Past the room kept, the oldest gives its place.
        materiaux[suivante] = materiau;
        couleurs[suivante] = couleur;
        suivante = (suivante + 1) % GARDEES;
        nombre = std::max(nombre, suivante == 0 ? GARDEES : suivante);
        return couleur;
    }
};

// Every face has three corners: checked four counts at a time, without an early exit.
bool Triangles(const int* comptes, int n)
{
    const __m128i trois = _mm_set1_epi32(3);
    __m128i autres = _mm_setzero_si128();
    int f = 0;
    for (; f + 4 <= n; f += 4)
        autres =
            _mm_or_si128(autres, _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(comptes + f)), trois));
    for (; f < n; ++f) autres = _mm_or_si128(autres, _mm_cvtsi32_si128(comptes[f] ^ 3));
    return _mm_movemask_epi8(_mm_cmpeq_epi32(autres, _mm_setzero_si128())) == 0xFFFF;
}

// The first three lanes into a point's coordinates in one store: a point is its vtable pointer
// then x, y and z in 24 bytes, so the fourth lane lands in the padding after z.
static_assert(sizeof(NCVecteur3D) == 24 && alignof(NCVecteur3D) == 8);
void Pose(NCVecteur3D& q, __m128 v) { _mm_storeu_ps(&q.x, v); }

// The end of the run of faces of the material at debut, four compared at a time.
int FinSerie(const LtMaterial* materiaux, int debut, int n)
{
    static_assert(sizeof(LtMaterial) == 8);
    const LtMaterial m = materiaux[debut];
    const __m128i x = _mm_set1_epi64x(static_cast<long long>(reinterpret_cast<uintptr_t>(m)));
    int g = debut + 1;
    for (; g + 4 <= n; g += 4) {
        const __m128i* v = reinterpret_cast<const __m128i*>(materiaux + g);
        // A pointer is equal where both its halves are.
        const __m128i a = _mm_cmpeq_epi32(_mm_loadu_si128(v), x), b = _mm_cmpeq_epi32(_mm_loadu_si128(v + 1), x);
        if (_mm_movemask_epi8(_mm_and_si128(a, b)) != 0xFFFF) break;
    }
    while (g < n && materiaux[g] == m) ++g;
    return g;
}

// The room an array of a piece is made with for n entries: a quarter more, so that a piece
// growing a little at a time is seldom made again (a point or a normal is constructed, and
// destroyed, entry by entry).
int Capacite(int n) { return n + n / 4; }

// An array of a piece made room for n entries, what it held dropped: taken again while it
// has room, else made anew with Capacite.
template <class T>
void Place(T*& tableau, int n, int& capacite)
{
    if (tableau && n <= capacite) return;
    delete[] tableau;
    capacite = Capacite(n);
    tableau = new T[size_t(capacite)];
}

// The same for an array of which the first garde entries are kept: copied into the new one.
template <class T>
void PlaceGarde(T*& tableau, int garde, int n, int& capacite)
{
    if (tableau && n <= capacite) return;
    const int c = Capacite(n);
    T* nouveau = new T[size_t(c)];
    if (tableau) std::copy(tableau, tableau + std::min(garde, capacite), nouveau);
    delete[] tableau;
    tableau = nouveau;
    capacite = c;
}

// The box of V points (x, y, z floats) into the piece's, each point given to point as packed
// lanes, in order: a minimum taken as (v < min ? v : min) and a maximum as (v > max ? v :
// max), as Minimise and Maximise take them. Four floats are read at a point but the last, the
// fourth lane (the next point's x) left out.
template <class F>
void BoitePoints(const float* sommets, int V, NCCollisionFixe& p, F&& point)
{
    __m128 mini = _mm_set1_ps(1e8f), maxi = _mm_set1_ps(-1e8f);
    auto prend = [&](int s, __m128 v) {
        mini = _mm_min_ps(v, mini);
        maxi = _mm_max_ps(v, maxi);
        point(s, v);
    };
    for (int s = 0; s + 1 < V; ++s) prend(s, _mm_loadu_ps(&sommets[3 * s]));
    const float* dernier = &sommets[3 * (V - 1)];
    prend(V - 1, _mm_setr_ps(dernier[0], dernier[1], dernier[2], 0.0f));
    alignas(16) float boite[2][4];
    _mm_store_ps(boite[0], mini);
    _mm_store_ps(boite[1], maxi);
    p.m_min = NCVecteur3D(boite[0][0], boite[0][1], boite[0][2]);
    p.m_max = NCVecteur3D(boite[1][0], boite[1][1], boite[1][2]);
}

// The sides of the box that the box min .. max reaches: bits 0 to 2 the lowest x, y, z, 3 to
// 5 the highest.
unsigned CotesAtteints(const NCVecteur3D& min, const NCVecteur3D& max, const NCBoite3D& boite)
{
    const NCVecteur3D &lo = boite.m_Min, &hi = boite.m_Max;
    return (min.x <= lo.x ? 1u : 0u) | (min.y <= lo.y ? 2u : 0u) | (min.z <= lo.z ? 4u : 0u) |
           (max.x >= hi.x ? 8u : 0u) | (max.y >= hi.y ? 16u : 0u) | (max.z >= hi.z ? 32u : 0u);
}

} // namespace

NCObjetLw::NCObjetLw()
{
    m_ajoutsMin.SetInfini();
    m_ajoutsMax.SetMoinsInfini();
}

// A refresh under way may still fill this object's pieces. (Through the installed kit alone,
// which uninstalls itself as it ends, for objects that outlive the kit layer.)
NCObjetLw::~NCObjetLw()
{
    if (auto* kit = dynamic_cast<NCKitDexel*>(LiKitCourant())) kit->AttendsMiseAJour();
}

void NCObjetLw::Dessiner(NCGL* scene)
{
    // The refresh under way first, so that the pieces drawn are the stock as the last block
    // left it; waited for before the lock, which the refresh takes.
    GetMWFuncsLib().AttendsRafraichissement();
    Verrouille();
    NCObjetGraphique::Dessiner(scene);
    Deverrouille();
}

void NCObjetLw::ActiveCorps(bool actif)
{
    Verrouille();
    if (m_pCorps) Kit().LiViSolidSetEnabled(m_pCorps, actif);
    Deverrouille();
}

NCCollisionFixe* NCObjetLw::NouvellePiece()
{
    Verrouille();
    NCCollisionFixe* piece = AjouterCollisionFixe();
    if (piece) {
        SetConstruit(false);
        ++m_nPiecesCreees;
        // An empty piece until it is filled.
        NotePieceAvant(*piece);
    }
    Deverrouille();
    return piece;
}

bool NCObjetLw::RemplitPiece(NCCollisionFixe* piece, const LtMaillage& maillage)
{
    Verrouille();
    if (piece) {
        NotePieceAvant(*piece);
        if (!RemplitTriangles(*piece, maillage)) {
            // Changes need the piece's own arrays as last filled: without them the kit sends the
            // whole mesh.
            if (maillage.changes) {
                Deverrouille();
                return false;
            }
            piece->Vide();
            CopieMaillage(piece, maillage);
            piece->CalculerBoite();
        }
        m_ajoutsMin.Minimise(piece->m_min);
        m_ajoutsMax.Maximise(piece->m_max);
        SetConstruit(true);
        InvaliderListes();
    }
    Deverrouille();
    return true;
}

void NCObjetLw::Dimensionne(NCCollisionFixe& p, int F, int V)
{
    // The face arrays share the faces' room.
    if (F > p.m_nCapFaces) {
        int c = p.m_nCapFaces;
        Place(p.m_pNbSommetsFaces, F, c);
        c = p.m_nCapFaces;
        Place(p.m_pCouleursFacettes, F, c);
        c = p.m_nCapFaces;
        Place(p.m_pValeursFacettes, F, c);
        p.m_nCapFaces = c;
    }
    Place(p.m_pNormales, F, p.m_nCapNormales);
    Place(p.m_pIndicesSommets, 3 * F, p.m_nCapIndicesSommets);
    Place(p.m_pIndicesNormales, 3 * F, p.m_nCapIndicesNormales);
    Place(p.m_pPoints, V, p.m_nCapPoints);
    p.m_nNbFaces = p.m_nNbNormales = F;
    p.m_nNbIndicesSommets = p.m_nNbIndicesNormales = 3 * F;
    p.m_nNbPoints = V;
    p.m_nNbPointsSource = 0;

    p.OublieDerives();
}

bool NCObjetLw::RemplitChangees(NCCollisionFixe& p, const LtMaillage& m)
{
    const int F = m.nbFaces, V = m.nbSommets;
    // The piece holds the mesh the changes relate to, one normal a face; the changes list
    // ascending faces and vertices within the new mesh, every new one among them.
    if (p.m_nNbFaces != m.nbFacesAvant || p.m_nNbPoints != m.nbSommetsAvant || p.m_nNbNormales != p.m_nNbFaces ||
        p.m_nNbIndicesSommets != 3 * p.m_nNbFaces || p.m_nNbIndicesNormales != 3 * p.m_nNbFaces)
        return false;
    // (Strictly ascending from 0 up below apres, the list holds every number from avant
    // when its last apres - avant are those.)
    const auto liste = [](const int* l, int n, int avant, int apres) {
        const int nouveaux = std::max(0, apres - avant);
        if (n < nouveaux || (n > 0 && (!l || l[0] < 0 || l[n - 1] >= apres))) return false;
        if (nouveaux > 0 && l[n - nouveaux] != avant) return false;
        // Without an early exit, so that the check runs many numbers at a time.
        int descentes = 0;
        for (int i = 1; i < n; ++i) descentes |= l[i] <= l[i - 1];
        return descentes == 0;
    };
    if (!liste(m.facesChangees, m.nbFacesChangees, m.nbFacesAvant, F) ||
        !liste(m.sommetsChanges, m.nbSommetsChanges, m.nbSommetsAvant, V))
        return false;
    // The arrays grown where they must, what they hold kept; the face arrays share the faces'
    // room.
    const int F0 = p.m_nNbFaces, V0 = p.m_nNbPoints;
    if (F > p.m_nCapFaces) {
        int c = p.m_nCapFaces;
        PlaceGarde(p.m_pNbSommetsFaces, F0, F, c);
        c = p.m_nCapFaces;
        PlaceGarde(p.m_pCouleursFacettes, F0, F, c);
        c = p.m_nCapFaces;
        PlaceGarde(p.m_pValeursFacettes, F0, F, c);
        p.m_nCapFaces = c;
    }
    PlaceGarde(p.m_pNormales, F0, F, p.m_nCapNormales);
    PlaceGarde(p.m_pIndicesSommets, 3 * F0, 3 * F, p.m_nCapIndicesSommets);
    PlaceGarde(p.m_pIndicesNormales, 3 * F0, 3 * F, p.m_nCapIndicesNormales);
    PlaceGarde(p.m_pPoints, V0, V, p.m_nCapPoints);
    p.m_nNbFaces = p.m_nNbNormales = F;
    p.m_nNbIndicesSommets = p.m_nNbIndicesNormales = 3 * F;
    p.m_nNbPoints = V;
    p.m_nNbPointsSource = 0;
    p.OublieDerives();
    // The changed points; the box of all.
    NCVecteur3D* points = p.m_pPoints;
    for (int i = 0; i < m.nbSommetsChanges; ++i) {
        const int s = m.sommetsChanges[i];
        const float* q = &m.sommets[3 * s];
        Pose(points[s], s + 1 < V ? _mm_loadu_ps(q) : _mm_setr_ps(q[0], q[1], q[2], 0.0f));
    }
    BoitePoints(m.sommets, V, p, [](int, __m128) {});
    // The changed faces in one pass: corners, the normal of their plane (each corner uses its
    // face's), colour and cut number.
    // The arrays in locals: the stores may alias their pointers.
    CouleursFaces couleurs{Kit(), GetCouleur(0).GetCouleurBase().GetPacked()};
    const int* faces = m.facesChangees;
    const int* indices = m.indices;
    const float* plans = m.plans;
    const LtMaterial* materiaux = m.materiaux;
    const uint32_t* coupes = m.coupes;
    unsigned char* comptes = p.m_pNbSommetsFaces;
    int* coins = p.m_pIndicesSommets;
    int* normalesCoins = p.m_pIndicesNormales;
    NCVecteur3D* normales = p.m_pNormales;
    uint32_t* teintes = p.m_pCouleursFacettes;
    uint32_t* valeurs = p.m_pValeursFacettes;
    for (int i = 0; i < m.nbFacesChangees; ++i) {
        const int f = faces[i];
        comptes[f] = 3;
        coins[3 * f] = indices[3 * f];
        coins[3 * f + 1] = indices[3 * f + 1];
        coins[3 * f + 2] = indices[3 * f + 2];
        normalesCoins[3 * f] = normalesCoins[3 * f + 1] = normalesCoins[3 * f + 2] = f;
        Pose(normales[f], _mm_loadu_ps(&plans[4 * f]));
        teintes[f] = couleurs(materiaux ? materiaux[f] : nullptr);
        valeurs[f] = coupes ? coupes[f] : 0u;
    }
    return true;
}

bool NCObjetLw::RemplitTriangles(NCCollisionFixe& p, const LtMaillage& m)
{
    const int F = m.nbFaces, V = m.nbSommets;
    if (F <= 0 || V <= 0 || m.nbNormales > 0 || !m.plans || !m.indices || !m.sommets) return false;
    if (!Triangles(m.nbSommetsFace, F)) return false;
    // The arrays are taken again only when every one is the piece's own and there.
    const bool propres = p.m_bPartagesPropres && p.m_bPointsPropres && p.m_pNbSommetsFaces && p.m_pCouleursFacettes &&
                         p.m_pValeursFacettes && p.m_pNormales && p.m_pIndicesSommets && p.m_pIndicesNormales &&
                         p.m_pPoints;
    if (m.changes) return propres && RemplitChangees(p, m);
    if (!propres) p.Vide();
    Dimensionne(p, F, V);
    // The points and their box.
    NCVecteur3D* points = p.m_pPoints;
    BoitePoints(m.sommets, V, p, [&](int s, __m128 v) { Pose(points[s], v); });
    std::fill_n(p.m_pNbSommetsFaces, F, (unsigned char)3);
    std::copy_n(m.indices, 3 * F, p.m_pIndicesSommets);
    // Each face's three corners use its normal: four faces (twelve indices) at a time.
    int f = 0;
    for (__m128i k = _mm_setr_epi32(0, 0, 0, 1); f + 4 <= F; f += 4, k = _mm_add_epi32(k, _mm_set1_epi32(4))) {
        int* indices = p.m_pIndicesNormales + 3 * f;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(indices), k);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(indices + 4), _mm_add_epi32(k, _mm_setr_epi32(1, 1, 2, 1)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(indices + 8), _mm_add_epi32(k, _mm_setr_epi32(2, 3, 3, 2)));
    }
    for (; f < F; ++f) std::fill_n(p.m_pIndicesNormales + 3 * f, 3, f);
    // The faces' normals, from their planes.
    const float* plans = m.plans;
    NCVecteur3D* normalesPiece = p.m_pNormales;
    for (int g = 0; g < F; ++g) Pose(normalesPiece[g], _mm_loadu_ps(&plans[4 * g]));
    // Neighbouring faces mostly share their material: a run of them takes one colour.
    CouleursFaces couleurs{Kit(), GetCouleur(0).GetCouleurBase().GetPacked()};
    for (int f = 0; f < F;) {
        const LtMaterial materiau = m.materiaux ? m.materiaux[f] : nullptr;
        const int g = m.materiaux ? FinSerie(m.materiaux, f, F) : F;
        std::fill(p.m_pCouleursFacettes + f, p.m_pCouleursFacettes + g, couleurs(materiau));
        f = g;
    }
    if (m.coupes) {
        std::copy_n(m.coupes, F, p.m_pValeursFacettes);
    } else {
        std::fill_n(p.m_pValeursFacettes, F, 0u);
    }
    return true;
}

void NCObjetLw::VidePiece(NCCollisionFixe* piece)
{
    Verrouille();
    if (piece) {
        NotePieceAvant(*piece);
        piece->Vide();
        piece->CalculerBoite();
        InvaliderListes();
    }
    Deverrouille();
}

void NCObjetLw::NotePieceAvant(const NCCollisionFixe& piece)
{
    m_cotesTouches |= CotesAtteints(piece.m_min, piece.m_max, m_boite);
}

void NCObjetLw::MetAJourBoitePieces()
{
    Verrouille();
    NCListeTabFixe<NCCollisionFixe>* pieces = GetListeCollisionFixe();
    const unsigned n = pieces ? unsigned(pieces->GetNombre()) : 0u;
    const auto meme = [](const NCVecteur3D& u, const NCVecteur3D& v) { return u.x == v.x && u.y == v.y && u.z == v.z; };
    // A side that a piece filled since held before stays where a piece filled since still
    // reaches it; else the box may shrink there.
    const unsigned tenus = CotesAtteints(m_ajoutsMin, m_ajoutsMax, m_boite);
    if ((m_cotesTouches & ~tenus) || !m_bBoiteLaissee || n != m_nPiecesLaissees + m_nPiecesCreees ||
        !meme(m_boite.m_Min, m_boiteLaissee.m_Min) || !meme(m_boite.m_Max, m_boiteLaissee.m_Max)) {
        CalculerBoiteDesPieces();
    } else {
        // Every side a changed piece held before, one still holds: the box only grows by the
        // pieces filled.
        OublieArbre();
        InvaliderListes();
        m_boite.m_Min.Minimise(m_ajoutsMin);
        m_boite.m_Max.Maximise(m_ajoutsMax);
    }
    m_bBoiteLaissee = true;
    m_cotesTouches = 0;
    m_boiteLaissee.m_Min = m_boite.m_Min;
    m_boiteLaissee.m_Max = m_boite.m_Max;
    m_nPiecesLaissees = n;
    m_nPiecesCreees = 0;
    m_ajoutsMin.SetInfini();
    m_ajoutsMax.SetMoinsInfini();
    Deverrouille();
}

void NCObjetLw::SetCouleurFaces(const NCCouleur& couleur)
{
    const uint32_t c = couleur.GetCouleurBase().GetPacked();
    NCListeTabFixe<NCCollisionFixe>* pieces = GetListeCollisionFixe();
    if (!pieces) return;
    for (UINT p = 0; p < pieces->GetNombre(); ++p) {
        NCCollisionFixe* piece = pieces->Element(p);
        if (!piece->m_pCouleursFacettes) piece->AllouerCouleursFacettes();
        for (int f = 0; piece->m_pCouleursFacettes && f < piece->m_nNbFaces; ++f) piece->m_pCouleursFacettes[f] = c;
    }
    InvaliderListes();
}

void NCObjetLw::CopieMaillage(NCCollisionFixe* piece, const LtMaillage& m)
{
    if (!piece || m.nbFaces <= 0) return;
    LiKit& kit = Kit();
    int indices = 0;
    for (int f = 0; f < m.nbFaces; ++f) indices += m.nbSommetsFace[f];
    piece->AllouerFaces(m.nbFaces);
    piece->AllouerIndicesSommets(indices);
    piece->AllouerSommets(m.nbSommets);
    piece->AllouerIndicesNormales(indices);
    const bool normales = m.nbNormales > 0 && m.normales && m.indicesNormales;
    piece->AllouerNormales(normales ? m.nbNormales : m.nbFaces);
    for (int s = 0; s < m.nbSommets; ++s)
        piece->m_pPoints[s] = NCVecteur3D(m.sommets[3 * s], m.sommets[3 * s + 1], m.sommets[3 * s + 2]);
    if (normales)
        for (int n = 0; n < m.nbNormales; ++n)
            piece->m_pNormales[n] = NCVecteur3D(m.normales[3 * n], m.normales[3 * n + 1], m.normales[3 * n + 2]);
    piece->AllouerCouleursFacettes();
    piece->AllouerValeursFacettes();
    CouleursFaces couleurs{kit, GetCouleur(0).GetCouleurBase().GetPacked()};
    int k = 0;
    for (int f = 0; f < m.nbFaces; ++f) {
        const int n = m.nbSommetsFace[f];
        piece->m_pNbSommetsFaces[f] = (unsigned char)n;
        if (!normales && m.plans)
            piece->m_pNormales[f] = NCVecteur3D(m.plans[4 * f], m.plans[4 * f + 1], m.plans[4 * f + 2]);
        std::copy(m.indices + k, m.indices + k + n, piece->m_pIndicesSommets + k);
        if (normales) {
            std::copy(m.indicesNormales + k, m.indicesNormales + k + n, piece->m_pIndicesNormales + k);
        } else {
            std::fill(piece->m_pIndicesNormales + k, piece->m_pIndicesNormales + k + n, f);
        }
        k += n;
        piece->m_pCouleursFacettes[f] = couleurs(m.materiaux ? m.materiaux[f] : nullptr);
        piece->m_pValeursFacettes[f] = m.coupes ? m.coupes[f] : 0;
    }
}

LtPrimitive NCObjetLw::ConstruitCorps(NCObjetCol* source, float tolerance, int variante, int genre)
{
    if (!source || source->EstVide()) return nullptr;
    LiKit& kit = Kit();
    Verrouille();
    const NCRepere3D position = GetPosition();
    LtPrimitive corps = nullptr;
    if (variante == 2) {
        std::vector<int> comptes, indices;
        std::vector<double> sommets;
        NCListeTabFixe<NCCollisionFixe>* pieces = source->GetListeCollisionFixe();
        for (UINT p = 0; pieces && p < pieces->GetNombre(); ++p) {
            NCCollisionFixe* piece = pieces->Element(p);
            const int base = int(sommets.size() / 3);
            const NCVecteur3D* points = piece->GetPointsReference();
            for (int s = 0; s < piece->GetNombrePointsReference(); ++s) {
                const NCVecteur3D q = position.TransformePoint(points[s]);
                sommets.insert(sommets.end(), {q.x, q.y, q.z});
            }
            int k = 0;
            for (int f = 0; f < piece->m_nNbFaces; ++f) {
                const int n = piece->m_pNbSommetsFaces[f];
                comptes.push_back(n);
                for (int s = 0; s < n; ++s) indices.push_back(base + piece->m_pIndicesSommets[k + s]);
                k += n;
            }
        }
        LtSolideIndexe faces;
        faces.nbFaces = int(comptes.size());
        faces.nbSommetsFace = comptes.data();
        faces.indices = indices.data();
        faces.nbSommets = int(sommets.size() / 3);
        faces.sommets = sommets.data();
        corps = kit.LiPrimitiveCreateSolid(faces, genre);
        if (corps) kit.LiPrimitiveGetSolidClosure(corps);
    } else {
        corps = kit.LiPrimitiveCreateTriangleSolid(genre);
        if (corps) {
            PourFaces(*source, [&](const std::vector<NCVecteur3D>& s) {
                if (s.size() < 3) return;
                std::vector<NCVecteur3D> q;
                for (const NCVecteur3D& v : s) q.push_back(position.TransformePoint(v));
                for (size_t i = 1; i + 1 < q.size(); ++i) {
                    if (variante == 3 && q.size() > 4) break;
                    Triangle(kit, corps, q[0], q[i], q[i + 1]);
                    if (variante == 3) Triangle(kit, corps, q[i + 1], q[i], q[0]);
                }
            });
            kit.LiControlSet(LI_CONTROL_MW_TRIANGLE_VERT_TOL, LtDonnee::Reel(tolerance));
            Termine(kit, corps, true);
        }
    }
    PrendSource(*source, position, corps);
    return corps;
}

LtPrimitive NCObjetLw::CreeCorpsKit(NCObjetSet* set)
{
    if (!set) return nullptr;
    LiKit& kit = Kit();
    const float tolerance = set->GetTolerance() > 0.0f ? set->GetTolerance() : 0.1f;
    LtPrimitive corps = nullptr;
    for (UINT i = 0; i < set->GetNbElements(); ++i) {
        NCObjetElement* e = set->GetElement(i);
        NCObjetCol* col = e ? e->GetObjetCollision() : nullptr;
        if (!col || col->EstVide()) continue;
        const NCRepere3D place = set->GetPosition() * e->GetPosition();
        if (!corps) {
            SetPosition(place);
            corps = ConstruitCorps(col, tolerance, 1, LI_SOLIDE_BRUT);
            SetPosition(NCRepere3D());
            continue;
        }
        NCObjetLw autre;
        autre.SetPosition(place);
        // The union takes the other body.
        if (LtPrimitive b = autre.ConstruitCorps(col, tolerance, 1, LI_SOLIDE_BRUT))
            if (kit.LiPrimitiveSolidUnion(corps, b) != LI_OK) kit.LiPrimitiveDestroy(b);
    }
    return corps;
}

void NCObjetLw::PrendSource(NCObjetCol& source, const NCRepere3D& position, LtPrimitive corps)
{
    // This object takes the source's geometry, its own frame kept, and the source's display.
    Copier(source, false);
    SetPosition(position);
    PartageProprietes(&source);
    m_pCorps = corps;
    Deverrouille();
}

LtPrimitive NCObjetLw::ConstruitCorpsTransforme(NCObjetCol* source, float tolerance, LtTransform transform, int genre)
{
    if (!source || source->EstVide()) return nullptr;
    LiKit& kit = Kit();
    Verrouille();
    const NCRepere3D position = GetPosition();
    LtPrimitive corps = kit.LiPrimitiveCreateTriangleSolid(genre);
    if (corps) {
        auto place = [&](const NCVecteur3D& v) {
            const LtPoint p = kit.LiTransformPoint(transform, LtPoint{v.x, v.y, v.z});
            return NCVecteur3D(float(p.x), float(p.y), float(p.z));
        };
        PourFaces(*source, [&](const std::vector<NCVecteur3D>& s) {
            if (s.size() == 3) Triangle(kit, corps, place(s[0]), place(s[1]), place(s[2]));
            if (s.size() == 4) {
                Triangle(kit, corps, place(s[0]), place(s[1]), place(s[2]));
                Triangle(kit, corps, place(s[0]), place(s[2]), place(s[3]));
            }
        });
        kit.LiControlSet(LI_CONTROL_MW_TRIANGLE_VERT_TOL, LtDonnee::Reel(tolerance));
        Termine(kit, corps, false);
    }
    PrendSource(*source, position, corps);
    return corps;
}

bool NCObjetLw::ChargeCorps(const char* nom, bool consolide)
{
    if (!nom) return false;
    const CString chemin = GetCheminUtilisateur(12, nom);
    // The reader has room for 399 characters.
    if (chemin.GetLength() >= 400) return false;
    MWFuncsLib& b = GetMWFuncsLib();
    LiKit& kit = b.Kit();
    b.InstalleCallBacksKit();
    LtFichier f = kit.LiFileOpen(chemin.c_str(), 1);
    if (!f) return false;
    const CString& titre = b.GetTitre();
    char entete[100] = {};
    const size_t lus = kit.LiFileRead(f, entete, size_t(titre.GetLength()));
    const bool titreLu = lus == size_t(titre.GetLength()) && std::strcmp(entete, titre.c_str()) == 0;
    if (!titreLu && !(lus >= 13 && std::strncmp(entete, "ORVANIX-ARBEL", 13) == 0)) {
        kit.LiFileClose(f);
        return false;
    }
    // A body file after its 29-byte header: the stream starts there.
    LtPrimitive corps = kit.LiMWUViSolidLoadFromFile(f);
    if (!corps) {
        kit.LiFileClose(f);
        return false;
    }
    Verrouille();
    if (consolide) {
        LtReference r = kit.LiPrimitiveReferenceCreate(corps);
        LtSession s = kit.LiMachiningSessionCreate(r, 1);
        NCObjetLw* courant = b.GetObjetCourant();
        b.SetObjetCourant(this);
        kit.LiViUpdatePolygons(corps, 1);
        b.SetObjetCourant(courant);
        kit.LiPrimitiveReferenceDestroy(r, 0);
        kit.LiMachiningSessionDestroy(s);
    }
    CalculerBoite();
    // A replaced body goes: nothing else holds it.
    if (m_pCorps && m_pCorps != corps) kit.LiPrimitiveDestroy(m_pCorps);
    m_pCorps = corps;
    kit.LiFileClose(f);
    Deverrouille();
    return true;
}

bool ChargeCorpsPiece(const char* chemin, NCMaillageCol& cible)
{
    MWFuncsLib& b = GetMWFuncsLib();
    if (!b.IsDemarre() && b.Initialise() != 0) return false;
    NCObjetLw lu;
    auto* objet = dynamic_cast<NCObjetCol*>(&cible);
    if (objet) lu.SetCouleur(objet->GetCouleur(0));
    if (!lu.ChargeCorps(chemin, true)) return false;
    // The body was only needed for its faces.
    b.Kit().LiPrimitiveDestroy(lu.GetCorps());
    lu.SetCorps(nullptr);
    cible.Ajouter(lu);
    cible.SupprimeCouleursFacettes();
    if (objet) objet->InvaliderListes();
    return true;
}

void InstalleCorpsPieces()
{
    NCFonctionsCorpsPiece f;
    f.enTete = [] { return GetMWFuncsLib().GetTitre().c_str(); };
    f.charge = ChargeCorpsPiece;
    SetFonctionsCorpsPiece(f);
}

void FacettesDepuisCorps(NCObjetCol& objet, LtPrimitive corps)
{
    objet.Vider();
    // A file of this call's own, so that calls at once never read each other's facets.
    const CString dossier = RepertoireDuChemin(GetCheminUtilisateur(14, "exporttmp.stl"));
    const CString chemin = CreeFichierTemporaire(dossier, "exporttmp", ".stl");
    if (chemin.IsEmpty()) return;
    if (ExporteStl(corps, chemin.c_str(), false)) {
        NCModel modele;
        modele.SetNomFichier(chemin.c_str());
        modele.SetFormat(8);
        modele.LitStlBinaire(objet);
    }
    std::remove(CheminHote(chemin).c_str());
}

void ContoursCorps(NCObjetCol& objet, LtPrimitive corps, int debut, NCListeFilPoint& contour)
{
    LiKit& kit = Kit();
    if (objet.GetTableCouleurs().GetNombre() == 0) objet.SetCouleur(NCCouleur());
    contour.Vide();
    NCFilPoint premier;
    if (debut < int(objet.GetTableCouleurs().GetNombre())) premier.SetEntier(debut);
    premier.SetType(1);
    *contour.AjouteElement() = premier;
    LtBRep acces = kit.LiBRepBegin(kit.LiPrimitiveReferenceCreate(corps));
    for (LtTopo c = kit.LiBRepFirstBody(acces); c; c = kit.LiBRepNextBody(acces, c))
        for (LtTopo f = kit.LiBRepFirstFace(acces, c); f; f = kit.LiBRepNextFace(acces, f))
            for (LtTopo b = kit.LiBRepFirstLoop(acces, f); b; b = kit.LiBRepNextLoop(acces, b)) {
                const LtTopo u0 = kit.LiBRepFirstEdgeUse(acces, b);
                LtTopo d0 = nullptr, f0 = nullptr;
                kit.LiBRepEdgeUseVertices(acces, u0, d0, f0);
                LtPoint p0;
                kit.LiBRepVertexPosition(acces, d0, p0);
                LtTopo u = u0;
                for (int i = 0; u && i < 1 << 22; ++i) {
                    LtTopo d = nullptr, e = nullptr;
                    kit.LiBRepEdgeUseVertices(acces, u, d, e);
                    LtPoint a, z;
                    kit.LiBRepVertexPosition(acces, d, a);
                    kit.LiBRepVertexPosition(acces, e, z);
                    if (i > 0 && a.x == p0.x && a.y == p0.y && a.z == p0.z) break;
                    *contour.AjouteElement() =
                        NCFilPoint(NCVecteur3D(float(a.x), float(a.y), float(a.z)), i == 0 ? 3 : 4);
                    *contour.AjouteElement() = NCFilPoint(NCVecteur3D(float(z.x), float(z.y), float(z.z)), 4);
                    u = kit.LiBRepNextEdgeUse(acces, u);
                }
                if (contour.GetNombre() > 1)
                    *contour.AjouteElement() = NCFilPoint(NCVecteur3D(float(p0.x), float(p0.y), float(p0.z)), 5);
            }
    kit.LiBRepEnd(acces);
}

void ContoursSection(NCObjetCol& objet, const NCVecteur3D& point, const NCVecteur3D& normale, LtPrimitive corps,
                     int debut, NCListeFilPoint& contour, bool axes)
{
    ContoursCorps(objet, corps, debut, contour);
    if (!axes) return;
    for (int a = 0; a < 3; ++a) {
        NCVecteur3D d;
        d.SetAxe(a, 1.0f);
        const float den = normale.ProduitScalaire(d);
        if (std::fabs(den) < 1e-6f) continue;
        const float t = normale.ProduitScalaire(point) / den;
        const NCVecteur3D p = d * t;
        for (int k : {3, 6, 5}) *contour.AjouteElement() = NCFilPoint(p, k);
    }
}

void PlaceCorps(LtPrimitive corps, const NCRepere3D& repere)
{
    LiKit& kit = Kit();
    NCVecteur3D axe2, axe1;
    NCAngle angle2, angle1;
    repere.DecomposeRotation(axe2, angle2, axe1, angle1);
    kit.LiPrimitiveSolidTransform(corps, nullptr);
    for (const auto& [axe, angle] : {std::make_pair(axe1, angle1), std::make_pair(axe2, angle2)}) {
        const double degres = double(angle.GetRadians()) * DEGRES;
        if (std::fabs(degres) <= 0.01) continue;
        LtTransform t = kit.LiTransformCreate();
        kit.LiTransformReset(t);
        kit.LiTransformRotate(t, LtPoint{axe.x, axe.y, axe.z}, degres);
        kit.LiPrimitiveSolidTransform(corps, t);
        kit.LiTransformDestroy(t);
    }
    const NCVecteur3D o = repere.GetOrigine();
    if (!o.IsNul()) {
        LtTransform t = kit.LiTransformCreate();
        kit.LiTransformReset(t);
        kit.LiTransformTranslate(t, LtPoint{o.x, o.y, o.z});
        kit.LiPrimitiveSolidTransform(corps, t);
        kit.LiTransformDestroy(t);
    }
}

int CreeProfilKit(int genre, const NCProfilEvolue& profil, LtProfile& kit)
{
    kit = nullptr;
    const UINT n = profil.GetNombre();
    if (n == 0) return 2;
    LiKit& k = Kit();
    const NCVecteur2D premier = profil.At(0).GetPointDebut();
    if ((genre == 2 || genre == 3) && premier.x != 0.0f) {
        kit = k.LiProfileCreate(0.0, premier.y);
        if (kit) k.LiProfileAddLine(kit, premier.x, premier.y);
    } else {
        kit = k.LiProfileCreate(premier.x, premier.y);
    }
    if (!kit) return 2;
    for (UINT i = 1; i < n; ++i) {
        const NCVecteur2DEvolue& e = profil.At(i);
        if (e.m_type == 0) {
            k.LiProfileAddLine(kit, e.m_point.x, e.m_point.y);
        } else {
            // The arc from its start to its end.
            k.LiProfileAddLine(kit, e.m_arc.start.x, e.m_arc.start.y);
            k.LiProfileAddArc(kit, e.m_arc.end.x, e.m_arc.end.y, double(e.GetBalayage().GetRadians()) * DEGRES);
        }
    }
    return 0;
}
