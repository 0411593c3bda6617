#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "geometry/polyhedra/CalculParallele.h"
#include "geometry/polyhedra/ListesEntites.h"
#include "geometry/polyhedra/NCPolyedre.h"
#include "geometry/polyhedra/PositionsEgales.h"

// The cleaning steps of the repair: vertex welding, degenerate, duplicate and
// dangling facets, physical normals.
namespace NCPolyTool {

namespace {

// The loops over facets, corners and vertices go in pieces that the threads take in turn: a
// thread that loses its core holds up only the piece it has.
constexpr UINT Morceau = 16384;

// Vertices are matched by their largest coordinate difference; the tolerance of the
// step only widens the cells.
constexpr float DistanceSoudure = 1e-5f;

int CellulesParAxe(int nombreFacettes)
{
    const int n = nombreFacettes / 8;
    const int c = int(std::pow(double(n), 0.3333333333333333));
    return 2 * (c / 2) + 2;
}

} // namespace

namespace {

// The weld's cubes: side 2^-14 (larger than the weld distance, so that a vertex within it lies
// in its own cube or in the next one along an axis it is near). A coordinate of magnitude 2^23
// or more is keyed by its bits: floats that large within the weld distance are equal.
namespace Cubes {

constexpr double Echelle = 16384.0;
constexpr float Grand = 8388608.0f;

// std::floor of x, |x| below 2^53 (a call, without the rounding instructions of SSE4.1).
inline int64_t Plancher(double x)
{
    const int64_t i = int64_t(x);
    return i - int64_t(double(i) > x);
}
inline int64_t Composante(float v)
{
    if (!(std::fabs(v) < Grand)) {
        uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        return int64_t(1) << 62 | int64_t(bits);
    }
    return Plancher(double(v) * Echelle);
}
// The cubes along each axis that may hold a vertex within the weld distance of p: its own
// (a[k][0]) and, near a face, the next one (n[k] of them).
inline void Voisins(const NCVecteur3D& p, int64_t a[3][2], int n[3])
{
    const float v[3] = {p.x, p.y, p.z};
    for (int k = 0; k < 3; ++k) {
        a[k][0] = Composante(v[k]);
        n[k] = 1;
        if (!(std::fabs(v[k]) < Grand)) continue;
        const double x = double(v[k]) * Echelle;
        const double reste = x - double(Plancher(x));
        // 1.1e-5 in cube units, beyond the weld distance and its rounding.
        constexpr double Marge = 1.1e-5 * Echelle;
        if (reste < Marge)
            a[k][n[k]++] = a[k][0] - 1;
        else if (1.0 - reste < Marge)
            a[k][n[k]++] = a[k][0] + 1;
    }
}

} // namespace Cubes

// The vertices welded so far, found by position: a hash of the weld's cubes.
// The heads keep the mesh's locality: the cubes of one block (of side about two edges) share
// one cache line of heads, so that the corners of neighbouring facets, looked up one after
// the other, mostly read heads already fetched. The table doubles as it fills. Which cubes
// share a chain changes no answer: Candidats gives every vertex of the cubes asked for.
class SommetsParPosition {
public:
    // Room for about attendus vertices before the first doubling; cubes of a block share the
    // high bits of their coordinates beyond the lowest decalageBloc.
    SommetsParPosition(size_t attendus, int decalageBloc) : decalage(decalageBloc)
    {
        size_t n = 64;
        while (n < 2 * attendus + 16) n *= 2;
        tetes.assign(n, -1);
        masque = n - 1;
        suivants.reserve(attendus);
        cles.reserve(attendus);
        coordonnees.reserve(attendus);
    }

    void Ajoute(const NCSommet& s, int numero)
    {
        if (2 * (cles.size() + 1) > tetes.size()) Double();
        const uint64_t h = Hache({Cubes::Composante(s.x), Cubes::Composante(s.y), Cubes::Composante(s.z)});
        int& tete = tetes[size_t(h) & masque];
        if (size_t(numero) >= suivants.size()) {
            suivants.resize(size_t(numero) + 1, -1);
            cles.resize(size_t(numero) + 1, Absent);
            coordonnees.resize(size_t(numero) + 1);
        }
        coordonnees[size_t(numero)] = {s.x, s.y, s.z};
        suivants[size_t(numero)] = tete;
        cles[size_t(numero)] = h;
        tete = numero;
    }

    // Where the head of p's own cube lies, to fetch it ahead of the Candidats call. (The
    // caller fetches: a function that only fetches counts as pure, and its calls are dropped.)
    const int* Tete(const NCVecteur3D& p) const
    {
        return &tetes[size_t(Hache({Cubes::Composante(p.x), Cubes::Composante(p.y), Cubes::Composante(p.z)})) & masque];
    }

    // The vertex kept under that number lies within the weld distance of p (the largest
    // coordinate difference, as NCVecteur3D::NormeInfinie measures it).
    bool Proche(int numero, const NCVecteur3D& p) const
    {
        const std::array<float, 3>& c = coordonnees[size_t(numero)];
        const NCVecteur3D d = NCVecteur3D(c[0], c[1], c[2]) - p;
        return d.NormeInfinie() < DistanceSoudure;
    }

    // Calls f with the number of every vertex kept whose cube may hold a vertex within the
    // weld distance of p (others too: f tests them).
    template <class F>
    void Candidats(const NCVecteur3D& p, F f) const
    {
        int64_t a[3][2];
        int n[3];
        Cubes::Voisins(p, a, n);
        for (int i = 0; i < n[0]; ++i)
            for (int j = 0; j < n[1]; ++j)
                for (int k = 0; k < n[2]; ++k) {
                    const size_t c = size_t(Hache({a[0][i], a[1][j], a[2][k]})) & masque;
                    for (int e = tetes[c]; e >= 0; e = suivants[size_t(e)]) f(e);
                }
    }

    // The shift that makes a block of cubes about twice the given length (in model units).
    static int DecalagePour(float longueur)
    {
        const double cubes = double(longueur) * Cubes::Echelle;
        if (!(cubes >= 1.0)) return 1;
        return std::clamp(int(std::ceil(std::log2(cubes))) + 1, 1, 40);
    }

private:
    using Cle = std::array<int64_t, 3>;
    static constexpr uint64_t Absent = ~uint64_t(0);
    // Heads of one block: one cache line.
    static constexpr int BitsLigne = 4;

    // The block's hash above the line's bits, the cube's place in the line below them.
    uint64_t Hache(const Cle& c) const
    {
        const uint64_t bloc = MelangeCles(c[0] >> decalage, c[1] >> decalage, c[2] >> decalage);
        const uint64_t place = MelangeCles(c[0], c[1], c[2]) >> (64 - BitsLigne);
        return bloc << BitsLigne | place;
    }
    void Double()
    {
        tetes.assign(2 * tetes.size(), -1);
        masque = tetes.size() - 1;
        // Chains rebuilt from the lowest number up, each keeping its numbers in decreasing
        // order as Ajoute leaves them.
        for (size_t e = 0; e < cles.size(); ++e) {
            if (cles[e] == Absent) continue;
            int& tete = tetes[size_t(cles[e]) & masque];
            suivants[e] = tete;
            tete = int(e);
        }
    }

    std::vector<int> tetes;
    std::vector<int> suivants;
    std::vector<uint64_t> cles;
    // A copy of each vertex's position, read densely while the candidates are tested.
    std::vector<std::array<float, 3>> coordonnees;
    size_t masque = 0;
    int decalage = 1;
};

// The median largest coordinate difference of the first side of up to 1,024 facets spread
// over the table (0 when none has two corners at a finite distance).
float LongueurMediane(const NCFacette* facettes, UINT nombre)
{
    std::vector<float> longueurs;
    const UINT pas = std::max<UINT>(1, nombre / 1024);
    for (UINT i = 0; i < nombre; i += pas) {
        const NCSommet* a = facettes[i].sommets[0];
        const NCSommet* b = facettes[i].sommets[1];
        if (!a || !b) continue;
        const float d = (*b - *a).NormeInfinie();
        if (std::isfinite(d)) longueurs.push_back(d);
    }
    if (longueurs.empty()) return 0.0f;
    std::nth_element(longueurs.begin(), longueurs.begin() + std::ptrdiff_t(longueurs.size() / 2), longueurs.end());
    return longueurs[longueurs.size() / 2];
}

bool DansUneCellule(const NCSommet& w, NCBox* const* cellules, int n)
{
    for (CelluleEntite b = w.boites.GetPremier(); b; b = b->Suivant())
        for (int c = 0; c < n; ++c)
            if (b->valeur == cellules[c]) return true;
    return false;
}

// Welds each corner of the facet onto the vertex of the new table within the weld
// distance (the lowest numbered of those binned in the corner's cells, as a walk of each
// cell's list in order would find), or onto a copy made there.
// The cells of a corner, as BoitesDuPoint gives them.
struct CellulesCoin {
    NCBox* cellules[8];
    int nombre;
};

void SoudeCoins(const CellulesCoin* coins, NCFacette& facette, NCTableEntites<NCSommet>& nouveaux,
                SommetsParPosition& positions)
{
    for (int j = 0; j < 3; ++j) {
        NCSommet* v = facette.sommets[j];
        if (!v) continue;
        NCBox* const* cellules = coins[j].cellules;
        const int nc = coins[j].nombre;
        NCSommet* trouve = nullptr;
        if (nc > 0) {
            NCSommet* table = nouveaux.GetElements();
            // A vertex of the new table is numbered by its place.
            positions.Candidats(*v, [&](int k) {
                if (trouve && k >= trouve->numero) return;
                if (!positions.Proche(k, *v)) return;
                NCSommet* w = &table[k];
                if (DansUneCellule(*w, cellules, nc)) trouve = w;
            });
        }
        if (trouve) {
            facette.sommets[j] = trouve;
            continue;
        }
        NCSommet* s = nouveaux.AjouteElement();
        *s = *v;
        s->OublieBoites();
        s->numero = int(nouveaux.GetNombre()) - 1;
        s->actif = 1;
        for (int c = 0; c < nc; ++c) cellules[c]->AjouteSommet(s);
        if (nc > 0) positions.Ajoute(*s, s->numero);
        facette.sommets[j] = s;
    }
}

// The weld worked out on several threads before the new table is filled, as SoudeCoins would
// do it corner after corner (corner c = 3 i + j is corner j of facet i). The corners binned in
// the grid fall into classes of equal positions; a class whose cubes (its own and those
// Cubes::Voisins names) hold no other class welds onto its first corner, as every vertex the
// walk could find for it is of its class. The corners of the other classes, few, are welded by
// the walk restricted to them: the vertices they may find are theirs (see Isolees).
class SoudureParallele {
public:
    explicit SoudureParallele(TamponsEtapes& tampons) : m_tampons(tampons) {}
    // Per corner: itself when it makes a vertex of the new table, the corner whose vertex it
    // takes, or -1 (no corner); and the number of that vertex in the new table.
    TamponsEtapes::Tampon<int> cible;
    TamponsEtapes::Tampon<int> numeros;
    // The vertices of the new table.
    UINT sommets = 0;

    // False, with nothing worked out, when a corner binned in the grid has a coordinate that
    // is not finite (the weld distance does not tell equal ones then) or the corners are too
    // many to be numbered.
    bool Calcule(const NCFacette* facettes, UINT nf, const NCBox3& grille)
    {
        m_facettes = facettes;
        const size_t nc = 3 * size_t(nf);
        if (nc >= size_t(1) << 30) return false;
        // The tables are filled on the threads, without a first pass that zeroes them.
        cible = m_tampons.Prend<int>(nc);
        TamponsEtapes::Tampon<unsigned char> dansLaGrille = m_tampons.Prend<unsigned char>(nc);
        m_positions = m_tampons.Prend<std::array<float, 3>>(nc);
        std::atomic<bool> invalide{false};
        PourMorceaux(nf, Morceau, [&](UINT debut, UINT fin) {
            for (UINT i = debut; i < fin; ++i)
                for (int j = 0; j < 3; ++j) {
                    const size_t c = 3 * size_t(i) + size_t(j);
                    const NCSommet* v = facettes[i].sommets[j];
                    cible[c] = v ? int(c) : -1;
                    dansLaGrille[c] = 0;
                    if (!v || !grille.DansLaGrille(*v)) continue;
                    if (!std::isfinite(v->x) || !std::isfinite(v->y) || !std::isfinite(v->z))
                        invalide.store(true, std::memory_order_relaxed);
                    dansLaGrille[c] = 1;
                    // -0 as 0, the two being equal.
                    m_positions[c] = {v->x + 0.0f, v->y + 0.0f, v->z + 0.0f};
                }
        });
        if (invalide.load()) return false;
        const size_t classes = Classes(nc, dansLaGrille.get());
        // Written and read on the first corners of the classes only.
        TamponsEtapes::Tampon<unsigned char> complexe = m_tampons.Prend<unsigned char>(nc);
        Isolees(nc, classes, dansLaGrille.get(), complexe.get());
        SoudeComplexes(nc, dansLaGrille.get(), complexe.get(), grille);
        m_positions.Rend();
        Numerote(nf);
        return true;
    }

    // The new table filled on several threads, as the corner walk fills it: each corner that
    // makes a vertex copies its vertex to its slot, every corner points to its vertex, and the
    // vertices are binned in their cells in table order.
    void Remplit(NCFacette* facettes, UINT nf, NCTableEntites<NCSommet>& nouveaux, const NCBox3& grille) const
    {
        if (sommets == 0) return;
        nouveaux.Acces(sommets - 1);
        NCSommet* table = nouveaux.GetElements();
        PourMorceaux(nf, Morceau, [&](UINT debut, UINT fin) {
            for (UINT i = debut; i < fin; ++i)
                for (int j = 0; j < 3; ++j) {
                    const size_t c = 3 * size_t(i) + size_t(j);
                    if (cible[c] < 0) continue;
                    NCSommet* s = &table[numeros[c]];
                    if (cible[c] == int(c)) {
                        *s = *facettes[i].sommets[j];
                        s->OublieBoites();
                        s->numero = numeros[c];
                        s->actif = 1;
                    }
                    facettes[i].sommets[j] = s;
                }
        });
        BineEnParallele(grille, table, sommets, &NCBox::sommets, 1, [&](UINT k, int, std::vector<NCBox*>& c) {
            NCBox* boites[8];
            c.insert(c.end(), boites, boites + grille.BoitesDuPoint(table[k], boites));
        });
    }

private:
    const NCFacette* m_facettes = nullptr;
    // The positions of the corners binned in the grid, read densely.
    TamponsEtapes::Tampon<std::array<float, 3>> m_positions;
    TamponsEtapes& m_tampons;

    const NCSommet& Coin(size_t c) const { return *m_facettes[c / 3].sommets[c % 3]; }
    // A table of n zeros, worked on through std::atomic_ref.
    template <class T>
    TamponsEtapes::Tampon<T> Zeros(size_t n)
    {
        TamponsEtapes::Tampon<T> t = m_tampons.Prend<T>(n);
        PourMorceaux(UINT(n), Morceau, [&](UINT debut, UINT fin) { std::fill(t.get() + debut, t.get() + fin, T(0)); });
        return t;
    }

    // Each corner of the grid takes the first corner of its class as its target (the positions
    // hold +0 for -0 and are finite: equal bit for bit as they are equal). The number of classes.
    size_t Classes(size_t nc, const unsigned char* dansLaGrille)
    {
        return PremiersEgaux(
            nc, m_positions.get(), [dansLaGrille](size_t c) { return dansLaGrille[c] != 0; }, cible.get(), m_tampons,
            Morceau);
    }

    // Marks complex (on the first corner of the class) every class whose own cube holds another
    // class or whose neighbouring cubes hold any: a table of the classes' cubes by key, with a
    // bit for a cube of several. A vertex within the weld distance of a point lies in the cubes
    // Cubes::Voisins names for the point, so a corner of a complex class can take only the
    // vertex of a complex class. The key is a hash of the cube: cubes of one key count as one,
    // which can only make more classes complex, and the walk welds those as they would be.
    void Isolees(size_t nc, size_t classes, const unsigned char* dansLaGrille, unsigned char* complexe)
    {
        auto premier = [&](size_t c) { return dansLaGrille[c] && cible[c] == int(c); };
        const size_t masque = TailleTablePositions(2 * classes) - 1;
        // Keys are odd (0 is an empty slot) with bit 1 clear; bit 1 marks a cube of several classes.
        constexpr uint64_t Plusieurs = 2;
        const TamponsEtapes::Tampon<uint64_t> cubes = Zeros<uint64_t>(masque + 1);
        auto cle = [](int64_t x, int64_t y, int64_t z) { return (MelangeCles(x, y, z) & ~Plusieurs) | 1; };
        auto cleDe = [&](size_t c) {
            const std::array<float, 3>& p = m_positions[c];
            return cle(Cubes::Composante(p[0]), Cubes::Composante(p[1]), Cubes::Composante(p[2]));
        };
        auto place = [&](uint64_t k) { return size_t(k >> 2) & masque; };
        auto meme = [](uint64_t r, uint64_t k) { return (r | Plusieurs) == (k | Plusieurs); };
        // The slot of the cube, or 0 when no class lies in it.
        auto trouve = [&](uint64_t k) -> uint64_t {
            for (size_t i = place(k);; i = (i + 1) & masque) {
                const uint64_t r = std::atomic_ref<uint64_t>(cubes[i]).load(std::memory_order_relaxed);
                if (r == 0 || meme(r, k)) return r;
            }
        };
        PourMorceaux(UINT(nc), Morceau, [&](UINT debut, UINT fin) {
            for (size_t c = debut; c < fin; ++c) {
                if (!premier(c)) continue;
                const uint64_t k = cleDe(c);
                for (size_t i = place(k);; i = (i + 1) & masque) {
                    std::atomic_ref<uint64_t> s(cubes[i]);
                    uint64_t r = s.load(std::memory_order_relaxed);
                    if (r == 0 && s.compare_exchange_strong(r, k, std::memory_order_relaxed)) break;
                    if (meme(r, k)) {
                        s.fetch_or(Plusieurs, std::memory_order_relaxed);
                        break;
                    }
                }
            }
        });
        PourMorceaux(UINT(nc), Morceau, [&](UINT debut, UINT fin) {
            for (size_t c = debut; c < fin; ++c) {
                if (!premier(c)) continue;
                const std::array<float, 3>& p = m_positions[c];
                int64_t a[3][2];
                int m[3];
                Cubes::Voisins(NCVecteur3D(p[0], p[1], p[2]), a, m);
                bool seule = !(trouve(cle(a[0][0], a[1][0], a[2][0])) & Plusieurs);
                for (int x = 0; x < m[0] && seule; ++x)
                    for (int y = 0; y < m[1] && seule; ++y)
                        for (int z = 0; z < m[2] && seule; ++z)
                            if (x + y + z > 0) seule = trouve(cle(a[0][x], a[1][y], a[2][z])) == 0;
                complexe[c] = !seule;
            }
        });
    }

    // The walk of SoudeCoins over the corners of the complex classes alone, in corner order.
    void SoudeComplexes(size_t nc, const unsigned char* dansLaGrille, const unsigned char* complexe,
                        const NCBox3& grille)
    {
        std::mutex verrou;
        std::vector<std::pair<size_t, std::vector<size_t>>> parTranche;
        PourMorceaux(UINT(nc), Morceau, [&](UINT debut, UINT fin) {
            std::vector<size_t> liste;
            for (size_t c = debut; c < fin; ++c)
                if (dansLaGrille[c] && complexe[size_t(cible[c])]) liste.push_back(c);
            const std::lock_guard<std::mutex> garde(verrou);
            parTranche.emplace_back(debut, std::move(liste));
        });
        std::sort(parTranche.begin(), parTranche.end());
        std::vector<size_t> coins;
        for (const auto& t : parTranche) coins.insert(coins.end(), t.second.begin(), t.second.end());
        if (coins.empty()) return;
        SommetsParPosition positions(coins.size(), 1);
        std::vector<int> createurs;
        std::vector<CellulesCoin> cellules;
        for (size_t c : coins) {
            const NCSommet& v = Coin(c);
            CellulesCoin propres;
            propres.nombre = grille.BoitesDuPoint(v, propres.cellules);
            int trouve = -1;
            positions.Candidats(v, [&](int k) {
                if (trouve >= 0 && k >= trouve) return;
                if (!positions.Proche(k, v)) return;
                const CellulesCoin& w = cellules[size_t(k)];
                bool commune = false;
                for (int a = 0; a < w.nombre && !commune; ++a)
                    for (int b = 0; b < propres.nombre && !commune; ++b) commune = w.cellules[a] == propres.cellules[b];
                if (commune) trouve = k;
            });
            if (trouve >= 0) {
                cible[c] = createurs[size_t(trouve)];
                continue;
            }
            cible[c] = int(c);
            positions.Ajoute(v, int(createurs.size()));
            createurs.push_back(int(c));
            cellules.push_back(propres);
        }
    }

    // The new table's numbers: the corners that make a vertex in corner order, by blocks.
    void Numerote(UINT nf)
    {
        const size_t nc = 3 * size_t(nf);
        numeros = m_tampons.Prend<int>(nc);
        sommets = NumeroteSi(
            nc, [&](size_t c) { return cible[c] == int(c); }, numeros.get());
        PourMorceaux(UINT(nc), Morceau, [&](UINT debut, UINT fin) {
            for (size_t c = debut; c < fin; ++c)
                if (cible[c] < 0)
                    numeros[c] = -1;
                else if (cible[c] != int(c))
                    numeros[c] = numeros[size_t(cible[c])];
        });
    }
};

// Fills the new table from the weld worked out ahead: a corner that makes a vertex copies it
// there, as SoudeCoins does, the others take the vertex of their target.
void PlaceCoins(const CellulesCoin* coins, NCFacette& facette, size_t premier, const SoudureParallele& soudure,
                NCTableEntites<NCSommet>& nouveaux)
{
    for (int j = 0; j < 3; ++j) {
        const size_t c = premier + size_t(j);
        const int cible = soudure.cible[c];
        if (cible < 0) continue;
        if (cible != int(c)) {
            facette.sommets[j] = &nouveaux.GetElements()[soudure.numeros[c]];
            continue;
        }
        NCSommet* s = nouveaux.AjouteElement();
        *s = *facette.sommets[j];
        s->OublieBoites();
        s->numero = int(nouveaux.GetNombre()) - 1;
        s->actif = 1;
        for (int k = 0; k < coins[j].nombre; ++k) coins[j].cellules[k]->AjouteSommet(s);
        facette.sommets[j] = s;
    }
}

} // namespace

void NCPolyedre::FactoriseSommets(float tol)
{
    const int a = CellulesParAxe(int(tabFacettes->GetNombre()));
    grille.Construit(a, a, a, boite, tol);

    // Reserved whole: the facets point into the new table while it fills. Room for
    // every corner too, in case facets share corner objects beyond the old table.
    const UINT nf = tabFacettes->GetNombre();
    progression.DebutEtape(int(nf), 5);
    NCTableEntites<NCSommet>* nouveaux = new NCTableEntites<NCSommet>(0, tabSommets->GetPas());
    nouveaux->Dimensionne(std::max({tabSommets->GetNombre(), 3 * nf, 1u}));
    NCFacette* facettes = tabFacettes->GetElements();
    // A closed mesh has about half as many vertices as facets; the blocks of the weld's
    // hash are sized on the median length of a sample of edges.
    const UINT attendus = std::min(nouveaux->Capacite(), nf / 2 + 16);
    nouveaux->ConstruitAvance(attendus);
    SoudureParallele soudure(tamponsEtapes);
    UINT i = 0;
    try {
        // Where the weld is worked out ahead, the table is filled from it in the same order.
        const bool parallele = soudure.Calcule(facettes, nf, grille);
        // With no window to follow the progress (and stop the weld midway), the table is
        // filled on several threads.
        if (parallele && !progression.Rapporte()) {
            soudure.Remplit(facettes, nf, *nouveaux, grille);
            i = nf;
        }
        SommetsParPosition positions(parallele ? 0 : attendus,
                                     parallele ? 1 : SommetsParPosition::DecalagePour(LongueurMediane(facettes, nf)));
        // The corners' cells are found ahead on several threads, a block of facets at a
        // time: the grid does not change here, nor do the vertices the corners point to.
        constexpr UINT Bloc = 65536;
        // How many facets ahead the corners' cubes are fetched.
        constexpr UINT Avance = 16;
        // Room for the corners' cells only where the walk below runs (14 MB at 1M facets).
        std::vector<CellulesCoin> coins(i < nf ? 3 * size_t(std::min(nf - i, Bloc)) : 0);
        while (i < nf) {
            const UINT debut = i, fin = std::min(nf, i + Bloc);
            PourMorceaux(fin - debut, Morceau, [&](UINT a, UINT b) {
                for (UINT k = a; k < b; ++k)
                    for (int j = 0; j < 3; ++j) {
                        CellulesCoin& c = coins[3 * size_t(k) + size_t(j)];
                        const size_t coin = 3 * size_t(debut + k) + size_t(j);
                        const NCSommet* v = facettes[debut + k].sommets[j];
                        // Ahead of the weld, only a corner that makes a vertex needs its cells.
                        const bool utile = v && (!parallele || soudure.cible[coin] == int(coin));
                        c.nombre = utile ? grille.BoitesDuPoint(*v, c.cellules) : 0;
                    }
            });
            for (; i < fin; ++i) {
                progression.Element(int(i));
                if (parallele) {
                    PlaceCoins(&coins[3 * size_t(i - debut)], facettes[i], 3 * size_t(i), soudure, *nouveaux);
                    continue;
                }
                if (i + Avance < fin)
                    for (const NCSommet* v : facettes[i + Avance].sommets)
                        if (v) __builtin_prefetch(positions.Tete(*v));
                SoudeCoins(&coins[3 * size_t(i - debut)], facettes[i], *nouveaux, positions);
            }
        }
    } catch (...) {
        // A stop request: the facets not reached get copies of their corners in the
        // new table, so that no corner points into the table deleted below.
        std::unordered_map<const NCSommet*, NCSommet*> copies;
        for (; i < nf; ++i)
            for (auto& v : facettes[i].sommets) {
                if (!v) continue;
                NCSommet*& copie = copies[v];
                if (!copie) {
                    copie = nouveaux->AjouteElement();
                    *copie = *v;
                    copie->OublieBoites();
                    copie->numero = int(nouveaux->GetNombre()) - 1;
                    copie->actif = 1;
                }
                v = copie;
            }
        delete tabSommets;
        tabSommets = nouveaux;
        throw;
    }
    GardeReserveAretes(*tabSommets, nf);
    delete tabSommets;
    tabSommets = nouveaux;
}

// The facets kept move down in place: the slot a facet is copied to is never after it, so
// no copy of the table is needed to read the facets not yet moved.
int NCPolyedre::SupprimeFacettesNulles(float)
{
    const UINT n = tabFacettes->GetNombre();
    // The facets ahead of the first one dropped would each be copied onto itself: they stay as
    // they are. That first one is looked for on several threads.
    std::atomic<UINT> premier{n};
    {
        const NCFacette* facettes = tabFacettes->GetElements();
        PourMorceaux(n, Morceau, [&](UINT a, UINT b) {
            for (UINT i = a; i < b && i < premier.load(std::memory_order_relaxed); ++i) {
                if (facettes[i].actif && !facettes[i].IsDegeneree()) continue;
                for (UINT vu = premier.load(); i < vu && !premier.compare_exchange_weak(vu, i);) {}
                return;
            }
        });
    }
    tabFacettes->RAZ();
    progression.DebutEtape(int(n), 50);
    for (UINT i = 0; i < premier.load(); ++i) {
        progression.Element(int(i));
        tabFacettes->AjouteElement();
    }
    int nulles = 0;
    for (UINT i = premier.load(); i < n; ++i) {
        progression.Element(int(i));
        const NCFacette& f = tabFacettes->GetElements()[i];
        if (!f.actif) continue;
        if (f.IsDegeneree()) {
            ++nulles;
            continue;
        }
        if (NCFacette* copie = tabFacettes->AjouteElement()) *copie = f;
    }
    return nulles;
}

int NCPolyedre::CalculeNormales()
{
    NCFacette* facettes = tabFacettes->GetElements();
    const UINT n = tabFacettes->GetNombre();
    progression.DebutEtape(int(n), 50);
    // Each facet's normal is its own: the facets go on several threads.
    std::atomic<int> nulles{0};
    PourMorceaux(n, Morceau, [&](UINT a, UINT b) {
        int k = 0;
        for (UINT i = a; i < b; ++i)
            if (facettes[i].actif && !facettes[i].CalculeNormale()) ++k;
        nulles += k;
    });
    return nulles.load();
}

// A facet can have a duplicate only when another active facet has the same three
// corners. With distinct corners everywhere, the facets are counted by corner set
// first and only those whose set is shared walk their cells; a facet with a missing
// or repeated corner (whose corners may be a subset of another's), or a corner outside
// the vertex table, makes every facet walk its cells. The deletions are those of the walk of every facet.
namespace {

// How many active facets have each set of three corners: open-addressing tables of the sorted
// corner triples, by their places in the vertex table, each case naming the first facet of its
// triple in the triples' array (eight bytes a case, where the triple itself took sixteen;
// a facet asking for its own case needs no read of the array). The hash's top
// bits cut the triples into regions of the table, each sized at twice its triples and filled by
// one thread, so that the counts never depend on how many threads fill them.
class ComptesCoins {
public:
    using Coins = std::array<uint32_t, 3>;
    // The marker of an inactive facet's triple (first place).
    static constexpr uint32_t Aucun = 0xFFFFFFFFu;

    ComptesCoins(const NCSommet* sommets, UINT nombre) : m_sommets(sommets), m_nombre(nombre) {}
    // The sorted places of the corners; false for a facet with a missing or repeated corner
    // (or one outside the table).
    bool De(const NCFacette& f, Coins& c) const
    {
        for (int k = 0; k < 3; ++k) {
            const NCSommet* s = f.sommets[k];
            if (!s || s < m_sommets || s >= m_sommets + m_nombre) return false;
            c[size_t(k)] = uint32_t(s - m_sommets);
        }
        std::sort(c.begin(), c.end());
        return c[0] != c[1] && c[1] != c[2];
    }
    // Counts the n triples (those marked Aucun left out); true when two are the same. The
    // triples stay the counts' keys: they must outlive the counts, unchanged.
    bool Remplit(const Coins* triples, UINT n, TamponsEtapes& tampons)
    {
        m_triples = triples;
        // The triples go by region, in index order within each (a count a piece of the triples
        // and region, then each piece's places), so that each region's thread reads its own.
        const UINT morceaux = n / Morceau + 1;
        std::vector<std::array<UINT, Regions>> parMorceau(morceaux);
        auto region = [&](UINT i) {
            return triples[i][0] == Aucun ? size_t(Regions) : size_t(Hache(triples[i]) >> DecalageRegion);
        };
        PourMorceaux(n, Morceau, [&](UINT a, UINT b) {
            std::array<UINT, Regions>& compte = parMorceau[a / Morceau];
            compte.fill(0);
            for (UINT i = a; i < b; ++i)
                if (const size_t r = region(i); r < size_t(Regions)) ++compte[r];
        });
        std::array<size_t, Regions + 1> places{};
        size_t total = 0;
        for (size_t r = 0; r < size_t(Regions); ++r) {
            size_t c = 0;
            for (std::array<UINT, Regions>& compte : parMorceau) {
                const UINT k = compte[r];
                compte[r] = UINT(places[r] + c);
                c += k;
            }
            places[r + 1] = places[r] + c;
            debuts[r] = total;
            // Room for twice the triples, and always one empty case where a probe stops.
            tailles[r] = 2 * c + 16;
            total += tailles[r];
        }
        const TamponsEtapes::Tampon<UINT> ordre = tampons.Prend<UINT>(std::max<size_t>(places[Regions], 1));
        PourMorceaux(n, Morceau, [&](UINT a, UINT b) {
            std::array<UINT, Regions>& place = parMorceau[a / Morceau];
            for (UINT i = a; i < b; ++i)
                if (const size_t r = region(i); r < size_t(Regions)) ordre[place[r]++] = i;
        });
        cases = tampons.Prend<Case>(total);
        std::atomic<bool> partage{false};
        PourMorceaux(UINT(Regions), 1, [&](UINT a, UINT b) {
            for (UINT r = a; r < b; ++r) {
                std::fill(&cases[debuts[r]], &cases[debuts[r]] + tailles[r], Case{});
                bool vu = false;
                for (size_t k = places[r]; k < places[r + 1]; ++k)
                    if (++Trouve(ordre[k], true)->nombre > 1) vu = true;
                if (vu) partage.store(true, std::memory_order_relaxed);
            }
        });
        return partage.load();
    }
    // The count of facet i's triple, null when no facet had it.
    int* Compte(UINT i)
    {
        Case* k = Trouve(i, false);
        return k ? &k->nombre : nullptr;
    }

private:
    static constexpr int Regions = 64;
    static constexpr int DecalageRegion = 58;
    struct Case {
        uint32_t facette = Aucun; // the first facet counted with the triple, Aucun when empty
        int nombre = 0;
    };
    const NCSommet* m_sommets;
    UINT m_nombre;
    const Coins* m_triples = nullptr;
    TamponsEtapes::Tampon<Case> cases;
    std::array<size_t, Regions> debuts{}, tailles{};

    static uint64_t Hache(const Coins& c)
    {
        uint64_t h = 0x9e3779b97f4a7c15ull;
        for (uint32_t s : c) {
            h ^= uint64_t(s);
            h *= 0xff51afd7ed558ccdull;
            h ^= h >> 32;
        }
        return h;
    }
    // The case of facet f's triple (made when asked for and missing).
    Case* Trouve(UINT f, bool cree)
    {
        if (cases.size() == 0) return nullptr;
        const Coins& c = m_triples[f];
        const uint64_t h = Hache(c);
        const size_t r = size_t(h >> DecalageRegion), taille = tailles[r];
        Case* region = &cases[debuts[r]];
        for (size_t i = size_t(((h & 0xFFFFFFFFull) * taille) >> 32);; i = i + 1 == taille ? 0 : i + 1) {
            Case& k = region[i];
            if (k.facette == Aucun) {
                if (!cree) return nullptr;
                k.facette = f;
                return &k;
            }
            if (k.facette == f || m_triples[k.facette] == c) return &k;
        }
    }
};

} // namespace

int NCPolyedre::SupprimeFacettesDoublons(float)
{
    // Outside the pipeline, no arrays are kept past the search.
    TamponsEtapes::PorteeVide vide(tamponsEtapes);
    return SupprimeFacettesDoublonsGardant();
}

int NCPolyedre::SupprimeFacettesDoublonsGardant()
{
    progression.DebutEtape(int(tabFacettes->GetNombre()), 50);
    const NCFacette* table = tabFacettes->GetElements();
    // A facet with a missing or repeated corner sends every facet to the full test; the
    // counts are then not used (nor completed).
    bool tous = false, doubles = false;
    const UINT nf = tabFacettes->GetNombre();
    ComptesCoins partages(tabSommets->GetElements(), tabSommets->GetNombre());
    // The triples of the active facets are worked out on several threads first (an inactive
    // facet keeps the marker of none), then counted.
    constexpr uint32_t Aucun = ComptesCoins::Aucun;
    const TamponsEtapes::Tampon<ComptesCoins::Coins> triples = tamponsEtapes.Prend<ComptesCoins::Coins>(nf);
    std::atomic<bool> invalide{false};
    PourMorceaux(nf, Morceau, [&](UINT a, UINT b) {
        for (UINT i = a; i < b; ++i) {
            ComptesCoins::Coins& c = triples[i];
            if (!table[i].actif) {
                c = {Aucun, Aucun, Aucun};
                continue;
            }
            if (!partages.De(table[i], c)) {
                invalide.store(true, std::memory_order_relaxed);
                return;
            }
        }
    });
    tous = invalide.load();
    if (!tous) doubles = partages.Remplit(triples.get(), nf, tamponsEtapes);
    // No two facets on the same corners: no facet is tested, so none changes.
    if (!tous && !doubles) return 0;
    int supprimees = 0;
    if (tous) {
        // Every pass deletes a facet or moves on by one: the scan ends within the table.
        for (int i = 0; i < int(tabFacettes->GetNombre()); ++i) {
            NCFacette* f = &tabFacettes->GetElements()[i];
            if (!f->actif) continue;
            int reprise = i;
            const int n = f->SupprimeDoublons(*this, reprise);
            supprimees += n;
            if (n > 0 && reprise < i) i = reprise < -1 ? -1 : reprise;
        }
        return supprimees;
    }
    // A deletion removes facets and relinks those around, but moves no corner: a facet's triple
    // stays, and its count only falls. The facets whose triple is shared at the start, found on
    // several threads, are the only ones the scan tests, in the same order.
    const std::vector<UINT> partagees = IndicesRetenus(nf, [&](UINT i) {
        if (triples[i][0] == Aucun) return false;
        const int* nombre = partages.Compte(i);
        return nombre && *nombre >= 2;
    });
    for (size_t p = 0; p < partagees.size(); ++p) {
        const int i = int(partagees[p]);
        NCFacette* f = &tabFacettes->GetElements()[i];
        if (!f->actif) continue;
        int* nombre = partages.Compte(UINT(i));
        if (!nombre || *nombre < 2) continue;
        int reprise = i;
        const int n = f->SupprimeDoublons(*this, reprise);
        supprimees += n;
        *nombre -= n;
        // Back to the first shared facet after reprise.
        if (n > 0 && reprise < i)
            p = size_t(std::lower_bound(partagees.begin(), partagees.end(), UINT(std::max(reprise, -1) + 1)) -
                       partagees.begin()) -
                1;
    }
    return supprimees;
}

int NCPolyedre::SupprimeFacettesDoublonsListe(NCListeS<NCFacette*>& liste, float)
{
    int supprimees = 0;
    for (NCNoeudListeS<NCFacette*>* n = liste.GetPremier(); n; n = n->Suivant()) {
        if (!n->valeur || !n->valeur->actif) continue;
        int reprise = n->valeur->numero;
        supprimees += n->valeur->SupprimeDoublons(*this, reprise);
    }
    return supprimees;
}

int NCPolyedre::SupprimeFacettesPendantes(float)
{
    int supprimees = 0;
    for (int i = 0; i < int(tabFacettes->GetNombre()); ++i) {
        NCFacette* f = &tabFacettes->GetElements()[i];
        if (!f->actif) continue;
        int reprise = i;
        if (!f->SupprimeSiPendante(*this, reprise)) continue;
        ++supprimees;
        i = reprise < -1 ? -1 : reprise;
    }
    return supprimees;
}

int NCPolyedre::SupprimeFacettesPendantesListe(NCListeS<NCFacette*>& liste, float)
{
    int supprimees = 0;
    for (NCNoeudListeS<NCFacette*>* n = liste.GetPremier(); n; n = n->Suivant()) {
        if (!n->valeur || !n->valeur->actif) continue;
        int reprise = n->valeur->numero;
        if (n->valeur->SupprimeSiPendante(*this, reprise)) ++supprimees;
    }
    return supprimees;
}

} // namespace NCPolyTool
