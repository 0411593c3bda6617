/*
 * Implements the kit's calls on tri-dexel solids. A primitive's handle is the address of a record
 * kept here, and Primitive accepts it while it is in m_vivantes. A solid starts as triangles, gets
 * its grids from Dexel when they are first needed, is cut by bodies swept through Deplace,
 * BalaieCorps or Tournage, and reaches the display through LiViUpdatePolygons and Envoie. A
 * refresh may run on m_fil beside the cuts, from a copy of the grids that PrepareMiseAJour makes;
 * calls that change what it reads go through AttendsMiseAJour first, while the cutting calls
 * mostly do without that wait.
 */
#include "engines/kit/dexel/NCKitDexel.h"

#include <GL/glew.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cmath>
#include <cstring>
#include <emmintrin.h>
#include <immintrin.h>
#include <set>
#include <array>
#include <map>
#include <unordered_map>

#include "engines/kit/dexel/NCFichierDexel.h"
#include "geometry/polyhedra/CalculParallele.h"
#include "engines/kit/dexel/NCNoyauDexel.h"
#include "engines/kit/dexel/NCPiecesDexel.h"
#include "engines/kit/dexel/NCSectionDexel.h"
#include "platform/gl/NCContexteGLHorsEcran.h"
#include "platform/win32/OuvreFichier.h"

namespace {

constexpr double PI = 3.14159265358979323846;
// The cell in millimetres when no control asks for another; Cellule may still coarsen it for the
// budget.
constexpr double CELLULE_PAR_DEFAUT = 0.1;
constexpr double MEMOIRE_PAR_DEFAUT = 2048.0; // megabytes
// Bytes a ray of the grids takes with two entries, its share of the tile's arrays included.
constexpr double OCTETS_PAR_RAYON = 40.0;
// Bytes a ray costs with the display of the surface it crosses: the grids', and four
// triangles (a box's surface over its rays) in the block meshes and the polygon lists.
constexpr double OCTETS_PAR_RAYON_AFFICHE = OCTETS_PAR_RAYON + 4.0 * (33.0 + NCKitDexel::OCTETS_TRIANGLE_LISTE);
// The share of the budget a new grid's estimate may take.
constexpr double PART_BUDGET = 0.75;
// The share of a block's faces past which its whole mesh is sent rather than its changes.
constexpr double PART_CHANGES_ENVOYEES = 0.4;

double Norme(const double* v) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }
double Scalaire(const double* a, const double* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
void Vectoriel(const double* a, const double* b, double* out)
{
    // Built aside and then copied, so that out may be one of the two operands.
    const double r[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    std::memcpy(out, r, sizeof r);
}
bool Normalise(double* v)
{
    const double n = Norme(v);
    // Too short to have a direction: v is left as it was, and callers use the false result to
    // refuse a zero axis or normal.
    if (n < 1e-12) return false;
    for (int i = 0; i < 3; ++i) v[i] /= n;
    return true;
}
void Copie(const LtPoint& p, double* out)
{
    out[0] = p.x;
    out[1] = p.y;
    out[2] = p.z;
}

// Rotation of v about the unit axis by the angle (radians).
void Tourne(const double* axe, double angle, const double* v, double* out)
{
    // Rodrigues' formula: the part of v along the axis stays, the part across it turns. About Z by
    // 90 degrees, (1,0,0) gives (0,1,0). The axis must be of unit length, otherwise the result is
    // also scaled.
    const double c = std::cos(angle), s = std::sin(angle);
    double k[3];
    Vectoriel(axe, v, k);
    const double d = Scalaire(axe, v);
    for (int i = 0; i < 3; ++i) out[i] = v[i] * c + k[i] * s + axe[i] * d * (1 - c);
}

// The matrix of a rotation about the unit axis (row-major, column vectors).
void MatriceRotation(const double* axe, double angle, double* m)
{
    // With a turn of 90 degrees about Z, c is 0 and s and t are 1, so the first row is 0, -1, 0
    // and the second 1, 0, 0: the point (1,0,0) goes to (0,1,0), as Tourne would take it.
    const double c = std::cos(angle), s = std::sin(angle), t = 1 - c;
    const double x = axe[0], y = axe[1], z = axe[2];
    const double r[16] = {t * x * x + c,
                          t * x * y - s * z,
                          t * x * z + s * y,
                          0,
                          t * x * y + s * z,
                          t * y * y + c,
                          t * y * z - s * x,
                          0,
                          t * x * z - s * y,
                          t * y * z + s * x,
                          t * z * z + c,
                          0,
                          0,
                          0,
                          0,
                          1};
    std::memcpy(m, r, sizeof r);
}

// a = b * a (b applied after a).
void Compose(const double* b, double* a)
{
    // a is both an operand and the result, so the product is built aside; written in place, the
    // later rows would read changed numbers.
    double r[16];
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            double s = 0;
            for (int k = 0; k < 4; ++k) s += b[4 * i + k] * a[4 * k + j];
            r[4 * i + j] = s;
        }
    std::memcpy(a, r, sizeof r);
}

void Identite(double* m)
{
    static const double i[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    std::memcpy(m, i, sizeof i);
}

// The box of triangles.
bool BoiteTriangles(const std::vector<float>& t, double min[3], double max[3])
{
    for (int a = 0; a < 3; ++a) {
        min[a] = 1e300;
        max[a] = -1e300;
    }
    for (size_t i = 0; i + 2 < t.size(); i += 3)
        for (int a = 0; a < 3; ++a) {
            min[a] = std::min(min[a], double(t[i + size_t(a)]));
            max[a] = std::max(max[a], double(t[i + size_t(a)]));
        }
    // Less than one whole triangle is no box. Without a vertex the bounds stay inverted, 1e300
    // over -1e300, so the result has to be tested before they are used.
    return t.size() >= 9;
}

// Whether every edge of the triangles is met once each way (vertices welded within the
// tolerance); with oriente, triangles are first turned so that they agree with their
// neighbours.
bool Ferme(std::vector<float>& t, double tolerance, bool oriente)
{
    const size_t n = t.size() / 9;
    if (n == 0) return false;
    // Vertices closer than the tolerance are one.
    const double q = std::max(tolerance, 1e-9);
    struct Hache {
        size_t operator()(const std::array<int64_t, 3>& c) const
        {
            return size_t(c[0] * 73856093) ^ size_t(c[1] * 19349663) ^ size_t(c[2] * 83492791);
        }
    };
    std::unordered_map<std::array<int64_t, 3>, uint32_t, Hache> index;
    index.reserve(2 * n);
    std::vector<uint32_t> sommets(3 * n);
    // A vertex is known by its coordinates rounded to multiples of q. With q at 0.1, x values of
    // 0.98 and 1.02 both round to 10 and share an index, and the first vertex met with a given
    // triple sets its number.
    for (size_t i = 0; i < 3 * n; ++i) {
        const std::array<int64_t, 3> c = {int64_t(std::llround(t[3 * i] / q)), int64_t(std::llround(t[3 * i + 1] / q)),
                                          int64_t(std::llround(t[3 * i + 2] / q))};
        sommets[i] = index.emplace(c, uint32_t(index.size())).first->second;
    }
    // The edges of the faces that keep three vertices, by their two ends in order; a face runs
    // an edge forwards when its first end is the smaller.
    struct Arete {
        // The smaller end sits in the high half of the key and the larger in the low half, so the
        // two directions of an edge share one key and the sort brings them together. An edge run
        // from 7 to 3 has the key of 3 and 7, with avant false.
        uint64_t cle;
        uint32_t face;
        bool avant;
    };
    std::vector<Arete> aretes;
    aretes.reserve(3 * n);
    for (size_t f = 0; f < n; ++f) {
        const uint32_t* v = &sommets[3 * f];
        // Two corners welded into one leave a face without area. It adds no edges, and its compte
        // of 0 later keeps the flood from starting there.
        if (v[0] == v[1] || v[1] == v[2] || v[2] == v[0]) continue;
        for (int e = 0; e < 3; ++e) {
            const uint32_t a = v[e], b = v[(e + 1) % 3];
            aretes.push_back(Arete{(uint64_t(std::min(a, b)) << 32) | std::max(a, b), uint32_t(f), a < b});
        }
    }
    if (aretes.empty()) return false;
    std::sort(aretes.begin(), aretes.end(), [](const Arete& x, const Arete& y) { return x.cle < y.cle; });
    std::vector<uint8_t> retourne(n, 0);
    // Closed: every edge is run as often forwards as backwards.
    auto equilibre = [&] {
        // Each run of equal keys is one edge, and its uses are summed as +1 or -1 after the turns
        // in retourne. An edge used four times passes when two uses go each way; an edge used once
        // cannot.
        for (size_t i = 0; i < aretes.size();) {
            int solde = 0;
            size_t j = i;
            for (; j < aretes.size() && aretes[j].cle == aretes[i].cle; ++j)
                solde += (aretes[j].avant != (retourne[aretes[j].face] != 0)) ? 1 : -1;
            if (solde != 0) return false;
            i = j;
        }
        return true;
    };
    // Triangles that already agree are returned untouched, whatever oriente says.
    if (equilibre()) return true;
    if (oriente) {
        // Flood from each unvisited face across the edges that two faces share: a neighbour
        // that runs the edge the same way is turned over.
        std::vector<std::array<uint32_t, 3>> position(n, {0, 0, 0});
        std::vector<uint8_t> compte(n, 0);
        // Gives each face the places of its three edges in the sorted array, so that the flood can
        // go from a face to its edges and from there to the neighbours beside them.
        for (uint32_t i = 0; i < aretes.size(); ++i) position[aretes[i].face][compte[aretes[i].face]++] = i;
        std::vector<int8_t> vu(n, 0);
        std::vector<uint32_t> pile;
        for (size_t graine = 0; graine < n; ++graine) {
            if (vu[graine] || compte[graine] != 3) continue;
            vu[graine] = 1;
            pile.assign(1, uint32_t(graine));
            while (!pile.empty()) {
                const uint32_t f = pile.back();
                pile.pop_back();
                for (uint32_t i : position[f]) {
                    // The direction in which f runs the edge now, its own turn included.
                    const bool sens = aretes[i].avant != (retourne[f] != 0);
                    uint32_t debut = i, fin = i;
                    while (debut > 0 && aretes[debut - 1].cle == aretes[i].cle) --debut;
                    while (fin + 1 < aretes.size() && aretes[fin + 1].cle == aretes[i].cle) ++fin;
                    // Crosses edges used exactly twice. A border has no neighbour, and where more
                    // faces meet nothing tells which two belong together.
                    if (fin - debut != 1) continue;
                    for (uint32_t j = debut; j <= fin; ++j) {
                        const uint32_t g = aretes[j].face;
                        if (g == f || vu[g]) continue;
                        vu[g] = 1;
                        // g has not been visited, so its recorded direction is still its true one.
                        // Two neighbours that agree run a shared edge in opposite directions; the
                        // same direction means that g has to be turned.
                        if (aretes[j].avant == sens) retourne[g] = 1;
                        pile.push_back(g);
                    }
                }
            }
        }
        // Swapping the second and third corners reverses a face. The triangles keep their turns
        // even when the surface does not close, so a second call with a wider tolerance starts
        // from them.
        for (size_t g = 0; g < n; ++g)
            if (retourne[g])
                for (int k = 0; k < 3; ++k) std::swap(t[9 * g + 3 + size_t(k)], t[9 * g + 6 + size_t(k)]);
    }
    // The edges still carry their first directions and retourne corrects them, so this judges the
    // triangles as turned without building the edges again.
    return equilibre();
}

std::vector<float> TrianglesBoite(const LtBornes& b)
{
    // The bits of a corner's number choose the larger x, y and z: corner 5, binary 101, is at
    // xmax, ymin, zmax.
    const double x[2] = {b.v[0], b.v[1]}, y[2] = {b.v[2], b.v[3]}, z[2] = {b.v[4], b.v[5]};
    auto P = [&](int i) {
        return std::array<float, 3>{float(x[i & 1]), float(y[(i >> 1) & 1]), float(z[(i >> 2) & 1])};
    };
    // Each face is listed counter-clockwise as seen from outside. Corners 0, 2 and 3 of the first
    // one give a normal towards -Z, as the bottom needs; the other faces must keep that sense for
    // the surface to count as outward.
    static const int faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    std::vector<float> t;
    for (const auto& f : faces) {
        const int tris[2][3] = {{f[0], f[1], f[2]}, {f[0], f[2], f[3]}};
        for (const auto& tri : tris)
            for (int s : tri) {
                const auto p = P(s);
                t.insert(t.end(), p.begin(), p.end());
            }
    }
    return t;
}

} // namespace

// A walk over the boundary of a solid: faces with their loops of vertex indices, and the
// convexity of each edge.
struct NCKitDexel::Acces {
    struct Topo {
        // What a and b hold depends on sorte: a face has its number in a; a loop has its face in a
        // and its rank in b; an edge or edge use has its face in a, and in b the loop's rank times
        // 65536 plus the position; a vertex has its index into sommets in a.
        int sorte; // 0 body, 1 face, 2 loop, 3 edge use, 4 edge, 5 vertex
        int a, b;
    };
    std::vector<std::array<double, 3>> sommets;
    std::vector<std::vector<std::vector<int>>> faces; // each face: its loops of vertex indices
    // Keyed by the two vertex indices, the smaller first. An edge with one face has no entry, and
    // LiBRepEdgeGetAttribute reports it as convex.
    std::map<std::pair<int, int>, bool> convexes;
    // The distance within which the corners of a depth-grid body's mesh are one vertex: its
    // edges and corners are bevelled within a cell.
    double fusion = 0.0;
    // A deque, because the handles given out are the addresses of its elements: adding at the end
    // leaves the earlier ones in place, which a vector would not promise.
    std::deque<Topo> topos;
    LtTopo Nouveau(int sorte, int a, int b)
    {
        // Each call makes a new handle, even for an element already handed out, so two handles of
        // one vertex differ. They last until LiBRepEnd empties the walk.
        topos.push_back(Topo{sorte, a, b});
        return reinterpret_cast<LtTopo>(&topos.back());
    }
    static Topo* T(LtTopo t) { return reinterpret_cast<Topo*>(t); }
    // The loop of a loop topo: face a, loop b.
    const std::vector<int>& Boucle(int face, int boucle) const { return faces[size_t(face)][size_t(boucle)]; }
};

// Index 0 is taken by null from the start and stands for no recorded material; faces that carry it
// are shown in their primitive's own.
NCKitDexel::NCKitDexel() { m_indexMateriaux.push_back(nullptr); }

NCKitDexel::~NCKitDexel()
{
    // The thread's job uses this object, so it has to end before the files and records go. The kit
    // then withdraws itself if it is the one installed, so that no caller reaches it afterwards.
    m_fil.Attends();
    if (LiKitCourant() == this) InstalleLiKit(nullptr);
    for (auto& [h, f] : m_fichiers)
        if (f) std::fclose(f);
}

LiKit& KitDexel()
{
    // Made at the first call and shared from then on; the callers get the same object each time.
    static NCKitDexel kit;
    return kit;
}

void InstalleKitDexel() { InstalleLiKit(&KitDexel()); }

// Records.

NCPrimitiveDexel* NCKitDexel::NouvellePrimitive(NCPrimitiveDexel::Sorte sorte)
{
    NCPrimitiveDexel* p = Cree(m_primitives);
    p->sorte = sorte;
    // Being in this set is what makes a handle valid. DetruitPrimitive takes the primitive out but
    // leaves the emptied record in m_primitives, so an old handle is refused instead of reaching
    // freed memory.
    m_vivantes.insert(p);
    return p;
}

NCPrimitiveDexel* NCKitDexel::NouveauCorps(std::unique_ptr<NCOutilDexel> outil)
{
    // Takes over the prepared tool shape. A body has no grids of its own: it is swept through
    // those of the stocks.
    NCPrimitiveDexel* p = NouvellePrimitive(NCPrimitiveDexel::CORPS);
    p->genre = LI_SOLIDE_OUTIL;
    p->outil = std::move(outil);
    return p;
}

NCPrimitiveDexel* NCKitDexel::Primitive(LtPrimitive h) const
{
    auto* p = reinterpret_cast<NCPrimitiveDexel*>(h);
    // The address is looked up before anything behind it is read, so a null, foreign or destroyed
    // handle gives null.
    return p && m_vivantes.count(p) ? p : nullptr;
}

void NCKitDexel::DetruitPrimitive(NCPrimitiveDexel* p)
{
    if (!p || !m_vivantes.count(p)) return;
    // A refresh may be reading this solid's meshes and lists, so it ends before they are taken
    // away.
    AttendsMiseAJour();
    // Taken out first, so that the loop below over the remaining primitives does not meet p
    // itself.
    m_vivantes.erase(p);
    m_essai.erase(p);
    m_preparees.erase(std::remove(m_preparees.begin(), m_preparees.end(), p), m_preparees.end());
    p->preparee = {};
    p->ombre.reset();
    // Its polygon lists belong to objects that may be gone: they are forgotten, not destroyed.
    p->listes.clear();
    p->dexel.reset();
    p->outil.reset();
    p->triangles.clear();
    p->triangles.shrink_to_fit();
    p->OublieMaillages();
    p->contours.clear();
    // Sessions hold bare pointers, so the solid leaves their lists and a session whose tool it was
    // has none selected.
    for (auto& s : m_sessions) {
        auto& v = s->solides;
        v.erase(std::remove(v.begin(), v.end(), p), v.end());
        if (s->outil == p) s->outil = nullptr;
    }
    // Clears what other primitives say of p: interaction types, holders, carrier, compared part
    // and turning stock. Saved environments, split pieces and references are left, because their
    // users test m_vivantes before they follow the pointer.
    for (const NCPrimitiveDexel* q : m_vivantes) {
        auto* r = const_cast<NCPrimitiveDexel*>(q);
        r->interactions.erase(p);
        r->porteOutils.erase(std::remove(r->porteOutils.begin(), r->porteOutils.end(), p), r->porteOutils.end());
        if (r->porteur == p) r->porteur = nullptr;
        if (r->piece == p) r->piece = nullptr;
        if (r->brutTournage == p) r->brutTournage = nullptr;
    }
    // A lathe without its stock is passed over by Tournage.
    for (auto& t : m_tours)
        if (t->brut == p) t->brut = nullptr;
}

NCKitDexel::Reference* NCKitDexel::Ref(LtReference r) const { return reinterpret_cast<Reference*>(r); }

std::vector<NCPrimitiveDexel*> NCKitDexel::Bruts() const
{
    // The stocks that a cut, a contact test or a pick works on. In mode 1 they are the solids of
    // the stock kind; in the other modes any active solid with grids counts. Each one returned has
    // its grids, so callers use dexel without a test.
    std::vector<NCPrimitiveDexel*> b;
    if (!m_session) return b;
    for (NCPrimitiveDexel* p : m_session->solides)
        if (p->IsSolide() && p->actif && p->dexel && (p->genre == LI_SOLIDE_BRUT || m_session->mode != 1))
            b.push_back(p);
    return b;
}

bool NCKitDexel::Controle(int32_t controle, double& valeur) const
{
    const auto i = m_controles.find(controle);
    // valeur is left alone when the control was not set, so a caller can keep its default there.
    if (i == m_controles.end()) return false;
    valeur = i->second.Nombre();
    return true;
}

double NCKitDexel::Cellule(const double min[3], const double max[3], const LtBornes* region) const
{
    // The steps run in order of authority: the default, the cell asked for, the resolution of a
    // mode 2 session, then two limits that can coarsen the result but not refine it.
    double h = CELLULE_PAR_DEFAUT, v;
    if (Controle(LI_CONTROL_VI_CELLULE, v) && v > 0) h = v;
    const double e[3] = {std::max(0.0, max[0] - min[0]), std::max(0.0, max[1] - min[1]),
                         std::max(0.0, max[2] - min[2])};
    if (m_session && m_session->mode == 2 && Controle(LI_CONTROL_RV_RESOLUTION, v) && v > 0) {
        // In mode 2 the control counts cells along the longest side of the region, or of the solid
        // without one: 200 long at a resolution of 400 gives 0.5. This replaces the cell asked for
        // above.
        double etendue = std::max({e[0], e[1], e[2]});
        if (const LtBornes* r = region) etendue = std::max({r->v[1] - r->v[0], r->v[3] - r->v[2], r->v[5] - r->v[4]});
        if (etendue > 0) h = etendue / v;
    }
    // The three grids together have about this area over h squared rays, at so many bytes each.
    // Solving for h gives the finest cell that stays within three quarters of the budget; a cell
    // half as large would cost four times as much.
    const double aires = e[0] * e[1] + e[1] * e[2] + e[2] * e[0];
    h = std::max(h, std::sqrt(aires * OCTETS_PAR_RAYON_AFFICHE / (PART_BUDGET * Budget())));
    // Grid coordinates are 16-bit.
    h = std::max(h, std::max({e[0], e[1], e[2]}) / 32000.0);
    // The last limit keeps the longest side to 32,000 cells: a solid 6,400 long gets a cell of at
    // least 0.2.
    return h;
}

double NCKitDexel::Budget() const
{
    double v;
    // The control is in megabytes; absent, zero or negative, it gives way to the default of 2,048.
    return (Controle(LI_CONTROL_VI_MEMOIRE, v) && v > 0 ? v : MEMOIRE_PAR_DEFAUT) * 1024.0 * 1024.0;
}

size_t NCKitDexel::Occupation() const
{
    // It reads the meshes a refresh under way writes.
    AttendsMiseAJour();
    size_t octets = 0;
    // Destroyed primitives are still in this list, but their grids and meshes have been released.
    // The share of the polygon lists is counted once a solid has some.
    for (const auto& p : m_primitives) {
        if (p->dexel) octets += p->dexel->Memoire();
        octets += p->CoutMaillages(p->listes.empty() ? 0 : OCTETS_TRIANGLE_LISTE);
    }
    for (const auto& e : m_environnements)
        for (const auto& [p, s] : e->solides)
            if (s) octets += s->Memoire();
    return octets;
}

bool NCKitDexel::Place(double octets, const char* quoi)
{
    // Asked before the memory is taken, and against the whole kit's use rather than the solid's. A
    // refusal is reported through the diagnostic callback, and the caller has then only to give
    // up.
    const double total = double(Occupation()) + octets;
    if (total <= Budget()) return true;
    Refuse(total, quoi);
    return false;
}

void NCKitDexel::Refuse(double total, const char* quoi)
{
    char texte[256];
    std::snprintf(texte, sizeof texte, "%s would take the kit to %.0f MB, beyond its budget of %.0f MB", quoi,
                  total / 1048576.0, Budget() / 1048576.0);
    Diagnostic(LI_DIAG_ERREUR, LI_DIAG_MEMOIRE, texte);
}

const LtBornes* NCKitDexel::RegionSession() const
{
    // Points into the session, so it holds while the session does. Other modes get null even if a
    // region was set.
    return m_session && m_session->mode == 2 && m_session->region ? &m_session->bornes : nullptr;
}

namespace {

// The box cut to a region (xmin, xmax, ymin, ymax, zmin, zmax); a box beside the region
// shrinks onto the region's nearest point and holds nothing.
void CoupeBoite(const LtBornes& r, double min[3], double max[3])
{
    for (int a = 0; a < 3; ++a) {
        min[a] = std::max(min[a], double(r.v[2 * a]));
        max[a] = std::min(max[a], double(r.v[2 * a + 1]));
        // A box from 0 to 10 beside a region from 20 to 30 would come out as 20 to 10; both ends
        // are then set to 20, so the box is flat and its size zero rather than negative.
        if (min[a] > max[a]) min[a] = max[a] = std::clamp(min[a], double(r.v[2 * a]), double(r.v[2 * a + 1]));
    }
}

} // namespace

NCSolideDexel* NCKitDexel::Dexel(NCPrimitiveDexel* p)
{
    if (!p || !p->IsSolide()) return nullptr;
    // Grids are made once and kept. Later changes to the controls or the session do not rebuild
    // them here.
    if (p->dexel) return p->dexel.get();
    double min[3], max[3];
    if (!BoiteTriangles(p->triangles, min, max)) return nullptr;
    // Cutting the box to the region before the cell is chosen spends the rays on what the session
    // looks at.
    const LtBornes* region = RegionSession();
    if (region) CoupeBoite(*region, min, max);
    const double h = Cellule(min, max, region);
    const NCReseauDexel reseau = NCReseauDexel::Sur(min, max, h);
    // The grids alone are checked here, at 40 bytes a ray; the meshes and lists meet the budget
    // when they are made.
    if (!Place(double(reseau.NombreRayons()) * OCTETS_PAR_RAYON, "The grids of a solid")) return nullptr;
    // A warning when the budget or the 16-bit limit made the cell more than 0.1 % coarser than
    // asked. Mode 2 is left out, as its cell comes from the resolution and differs by design.
    double demandee;
    if (Controle(LI_CONTROL_VI_CELLULE, demandee) && demandee > 0 && h > demandee * 1.001 &&
        !(m_session && m_session->mode == 2)) {
        char texte[160];
        std::snprintf(texte, sizeof texte, "%.4g mm instead of %.4g mm", h, demandee);
        Diagnostic(LI_DIAG_WARNING, LI_DIAG_CELLULE_BUDGET, texte);
    }
    // Filled aside and handed over at the end, so that a failure leaves the primitive with its
    // triangles and no half-made grids.
    auto s = std::make_unique<NCSolideDexel>(m_noyau.Noyau());
    if (!s->Dimensionne(reseau)) return nullptr;
    s->RemplitTriangles(p->triangles.data(), p->triangles.size() / 9, IndexMateriau(p->materiau), 0);
    if (region) s->Borne(min, max);
    p->dexel = std::move(s);
    // The volume that LiViSolidGetRemovedVolume measures from.
    p->volumeInitial = p->dexel->Volume();
    p->toutAEnvoyer = true;
    return p->dexel.get();
}

void NCKitDexel::RegrilleRegion(NCPrimitiveDexel* p)
{
    const LtBornes* region = RegionSession();
    double min[3], max[3];
    // Needs a region, grids and some material in them; otherwise the solid stays on the lattice it
    // has.
    if (!region || !p->dexel || !p->dexel->Boite(min, max)) return;
    CoupeBoite(*region, min, max);
    NCMaillageBloc surface;
    // The grids may have been cut since the triangles were given, so the present surface is meshed
    // and serves as the source for the new lattice.
    p->Maillage(surface);
    std::vector<float> triangles;
    triangles.reserve(surface.triangles.size() * 3);
    for (int i : surface.triangles)
        triangles.insert(triangles.end(), &surface.sommets[3 * size_t(i)], &surface.sommets[3 * size_t(i)] + 3);
    auto s = std::make_unique<NCSolideDexel>(m_noyau.Noyau());
    // On a failure the old grids are still in place, because the new ones are swapped in further
    // down.
    if (!s->Dimensionne(NCReseauDexel::Sur(min, max, Cellule(min, max, region)))) return;
    s->RemplitTriangles(triangles.data(), triangles.size() / 9, IndexMateriau(p->materiau), 0);
    s->Borne(min, max);
    p->dexel = std::move(s);
    // The removed volume starts again from what lies in the region. The meshes and the waiting
    // blocks are dropped with it, because their numbers belong to the old lattice.
    p->volumeInitial = p->dexel->Volume();
    p->OublieMaillages();
    p->blocsAEnvoyer.clear();
    p->toutAEnvoyer = true;
}

uint8_t NCKitDexel::IndexMateriau(LtMaterial m)
{
    // No material is index 0, the entry the constructor reserved; the search therefore begins at
    // 1.
    if (!m) return 0;
    for (size_t i = 1; i < m_indexMateriaux.size(); ++i)
        if (m_indexMateriaux[i] == m) return uint8_t(i);
    // A cut records one byte: past 255 materials the last one stands for the rest.
    if (m_indexMateriaux.size() >= 256) return 255;
    // The refresh under way reads the materials by index.
    AttendsMiseAJour();
    // Indices are recorded in the grids, so entries are added at the end and neither moved nor
    // removed.
    m_indexMateriaux.push_back(m);
    return uint8_t(m_indexMateriaux.size() - 1);
}

LtMaterial NCKitDexel::MateriauIndex(uint8_t i) const
{
    return i < m_indexMateriaux.size() ? m_indexMateriaux[i] : nullptr;
}

LtCouleur NCKitDexel::CouleurMateriau(LtMaterial m, const LtCouleur& defaut) const
{
    // The default serves a null material as well as one without a colour shader, as a destroyed
    // one is.
    if (!m) return defaut;
    const Materiau* r = reinterpret_cast<const Materiau*>(m);
    const auto s = r->shaders.find(LI_SHADER_CLASS_COLOUR);
    return s == r->shaders.end() || !s->second ? defaut : s->second->couleur;
}

void NCKitDexel::Diagnostic(uint32_t severite, int numero, const char* texte)
{
    // Without a callback the message goes nowhere; the calls still report their status.
    const auto i = m_rappels.find(LI_CALL_DIAGNOSTIC);
    if (i != m_rappels.end() && i->second)
        reinterpret_cast<LtRappelDiagnostic>(i->second)(severite, numero, 0, texte, nullptr);
}

double NCKitDexel::Tolerance(const NCPrimitiveDexel*, const NCSolideDexel& brut) const
{
    return brut.Reseau().cellule / 2;
}

// System.

LtStatus NCKitDexel::LiSystemInitialise()
{
    AttendsMiseAJour();
    m_demarre = true;
    return LI_OK;
}
LtStatus NCKitDexel::LiSystemTerminate()
{
    AttendsMiseAJour();
    m_demarre = false;
    return LI_OK;
}
LtStatus NCKitDexel::LiInstallModule(const char* nom) { return nom ? LI_OK : LI_STATUS_ARGUMENT; }
LtStatus NCKitDexel::LiModulesInitialise() { return LI_OK; }
LtStatus NCKitDexel::LiControlSet(int32_t controle, const LtDonnee& valeur)
{
    AttendsMiseAJour();
    m_controles[controle] = valeur;
    // The control is stored first, then opens the clash trial when it is not zero and closes it
    // when it is.
    if (controle == LI_CONTROL_ESSAI_CHOC) EssaiChoc(valeur.Nombre() != 0.0);
    return LI_OK;
}
void NCKitDexel::EssaiChoc(bool debut)
{
    if (debut) {
        // Opening a trial copies each stock with its marks of blocks waiting to be meshed. Opening
        // a second one without closing the first drops the earlier copies and starts from the
        // stocks as they are then.
        m_essai.clear();
        for (NCPrimitiveDexel* b : Bruts())
            m_essai[b] = Essai{b->dexel->Copie(), b->dexel->BlocsModifies(), b->dexel->ZonesModifiees()};
        return;
    }
    for (auto& [b, essai] : m_essai) {
        // A stock destroyed or left without grids during the trial is not brought back.
        if (!m_vivantes.count(b) || !b->dexel || !essai.dexel) continue;
        // The blocks the test changed are meshed again, with those that waited before it.
        const std::vector<uint8_t>& changes = b->dexel->BlocsModifies();
        std::vector<uint8_t>& modifies = essai.dexel->BlocsModifies();
        const std::vector<NCSolideDexel::ZoneCubes>& zonesChangees = b->dexel->ZonesModifiees();
        std::vector<NCSolideDexel::ZoneCubes>& zones = essai.dexel->ZonesModifiees();
        // The marks can be joined block by block when each list has the same length; a stock put
        // on another lattice during the trial fails this and is meshed and sent whole.
        const bool memeReseau = changes.size() == essai.modifies.size() && modifies.size() == changes.size() &&
                                zones.size() == changes.size() && zonesChangees.size() == changes.size() &&
                                essai.zones.size() == changes.size();
        // The marks of the trial and those from before it are joined. If block 2 was waiting and
        // the trial cut block 4, both are meshed after the return: block 4 because the display may
        // show the trial's cut, block 2 because it was never brought up to date.
        for (size_t i = 0; memeReseau && i < modifies.size(); ++i) {
            modifies[i] = changes[i] | essai.modifies[i];
            zones[i] = zonesChangees[i];
            zones[i].Ajoute(essai.zones[i]);
        }
        b->dexel = std::move(essai.dexel);
        if (!memeReseau) {
            b->OublieMaillages();
            b->toutAEnvoyer = true;
        }
    }
    m_essai.clear();
}
LtStatus NCKitDexel::LiControlGet(int32_t controle, LtDonnee& valeur)
{
    AttendsMiseAJour();
    const auto i = m_controles.find(controle);
    // A control that was not set gives an empty value together with the argument error.
    valeur = i == m_controles.end() ? LtDonnee() : i->second;
    return i == m_controles.end() ? LI_STATUS_ARGUMENT : LI_OK;
}
LtStatus NCKitDexel::LiCallBackSet(int32_t rappel, LtRappel fonction)
{
    AttendsMiseAJour();
    m_rappels[rappel] = fonction;
    return LI_OK;
}
LtRappel NCKitDexel::LiCallBackGet(int32_t rappel)
{
    AttendsMiseAJour();
    const auto i = m_rappels.find(rappel);
    return i == m_rappels.end() ? nullptr : i->second;
}
LtFichier NCKitDexel::LiFileOpen(const char* chemin, int mode)
{
    AttendsMiseAJour();
    if (!chemin || (mode != 1 && mode != 2)) return nullptr;
    FILE* f = OuvreFichier(chemin, mode == 1 ? "rb" : "wb");
    if (!f) return nullptr;
    LtFichier h = reinterpret_cast<LtFichier>(f);
    // The handle is the stream's address, and this table is what makes it valid: the read, write,
    // save and load calls look it up and refuse one that is not there.
    m_fichiers[h] = f;
    return h;
}
LtStatus NCKitDexel::LiFileClose(LtFichier fichier)
{
    AttendsMiseAJour();
    const auto i = m_fichiers.find(fichier);
    if (i == m_fichiers.end()) return LI_STATUS_ARGUMENT;
    // Closing writes out what is still buffered, so this is where a full disk may show. The handle
    // goes whatever the result.
    const int r = std::fclose(i->second);
    m_fichiers.erase(i);
    return r == 0 ? LI_OK : LI_STATUS_ECHEC;
}
size_t NCKitDexel::LiFileRead(LtFichier fichier, void* octets, size_t taille)
{
    AttendsMiseAJour();
    const auto i = m_fichiers.find(fichier);
    // An unknown handle reads nothing and gives 0, which looks the same as the end of the file.
    return i == m_fichiers.end() ? 0 : std::fread(octets, 1, taille, i->second);
}
size_t NCKitDexel::LiFileWrite(LtFichier fichier, const void* octets, size_t taille)
{
    AttendsMiseAJour();
    const auto i = m_fichiers.find(fichier);
    return i == m_fichiers.end() ? 0 : std::fwrite(octets, 1, taille, i->second);
}
LtStatus NCKitDexel::LiDiagnosticReport(uint32_t severite, int numero, const char* texte)
{
    AttendsMiseAJour();
    Diagnostic(severite, numero, texte);
    return LI_OK;
}

// References.

LtReference NCKitDexel::LiPrimitiveReferenceCreate(LtPrimitive primitive)
{
    AttendsMiseAJour();
    NCPrimitiveDexel* p = Primitive(primitive);
    if (!p) return nullptr;
    Reference* r = Cree(m_references);
    r->primitive = p;
    return reinterpret_cast<LtReference>(r);
}
LtReference NCKitDexel::LiPrimitiveReferenceAppend(LtReference liste, LtReference reference)
{
    AttendsMiseAJour();
    // An empty list is a null pointer, so the reference itself becomes the list. Callers have to
    // go on with the value returned.
    if (!liste) return reference;
    Reference* r = Ref(liste);
    while (r->suivant) r = r->suivant;
    r->suivant = Ref(reference);
    return liste;
}
LtStatus NCKitDexel::LiPrimitiveReferenceDestroy(LtReference liste, int detruit)
{
    AttendsMiseAJour();
    for (Reference* r = Ref(liste); r;) {
        // The next link is read before the record is cleared. Destroying the solids as well is the
        // caller's choice through detruit; one already gone is passed over by DetruitPrimitive.
        Reference* suivant = r->suivant;
        if (detruit) DetruitPrimitive(r->primitive);
        r->primitive = nullptr;
        r->suivant = nullptr;
        r = suivant;
    }
    return LI_OK;
}
LtReference NCKitDexel::LiPrimitiveReferenceRemove(LtReference liste, LtPrimitive primitive)
{
    AttendsMiseAJour();
    Reference* precedent = nullptr;
    // Unlinks the first match. Taking out the head changes the list's handle, so the caller must
    // keep the one returned. Addresses are compared without a look at m_vivantes, so a destroyed
    // solid can be taken out too.
    for (Reference* r = Ref(liste); r; precedent = r, r = r->suivant)
        if (r->primitive == reinterpret_cast<NCPrimitiveDexel*>(primitive)) {
            if (!precedent) return reinterpret_cast<LtReference>(r->suivant);
            precedent->suivant = r->suivant;
            return liste;
        }
    return liste;
}
LtPrimitive NCKitDexel::LiPrimitiveReferenceGetPrimitive(LtReference reference)
{
    AttendsMiseAJour();
    Reference* r = Ref(reference);
    // Null when the solid was destroyed after the reference was made.
    return r && m_vivantes.count(r->primitive) ? reinterpret_cast<LtPrimitive>(r->primitive) : nullptr;
}
LtReference NCKitDexel::LiPrimitiveReferenceNext(LtReference reference)
{
    AttendsMiseAJour();
    Reference* r = Ref(reference);
    return r ? reinterpret_cast<LtReference>(r->suivant) : nullptr;
}

// Primitives and solids.

LtStatus NCKitDexel::LiPrimitiveDestroy(LtPrimitive primitive)
{
    AttendsMiseAJour();
    if (!Primitive(primitive)) return LI_STATUS_ARGUMENT;
    DetruitPrimitive(Primitive(primitive));
    return LI_OK;
}
LtPrimitive NCKitDexel::LiPrimitiveCreateBoxSolid(const LtBornes& bornes, int genre)
{
    AttendsMiseAJour();
    // The box needs some thickness on each axis. Written as a negation, the test also refuses a
    // NaN.
    if (!(bornes.v[1] > bornes.v[0] && bornes.v[3] > bornes.v[2] && bornes.v[5] > bornes.v[4])) return nullptr;
    NCPrimitiveDexel* p = NouvellePrimitive(NCPrimitiveDexel::SOLIDE);
    p->genre = genre;
    p->triangles = TrianglesBoite(bornes);
    return reinterpret_cast<LtPrimitive>(p);
}
LtPrimitive NCKitDexel::LiPrimitiveCreateTriangleSolid(int genre)
{
    AttendsMiseAJour();
    NCPrimitiveDexel* p = NouvellePrimitive(NCPrimitiveDexel::SOLIDE);
    p->genre = genre;
    // Open until LiTriangleSolidEnd has checked it: the faces come one by one through
    // LiTriangleSolidAddFace.
    p->ferme = false;
    return reinterpret_cast<LtPrimitive>(p);
}
LtStatus NCKitDexel::LiTriangleSolidAddFace(LtPrimitive solide, const double s[9])
{
    AttendsMiseAJour();
    NCPrimitiveDexel* p = Primitive(solide);
    // Once there are grids the triangles no longer drive the solid, so faces added then would be
    // lost; they are refused.
    if (!p || !p->IsSolide() || p->dexel) return LI_STATUS_ARGUMENT;
    for (int i = 0; i < 9; ++i) p->triangles.push_back(float(s[i]));
    return LI_OK;
}
LtStatus NCKitDexel::LiTriangleSolidEnd(LtPrimitive solide, int repare)
{
    AttendsMiseAJour();
    NCPrimitiveDexel* p = Primitive(solide);
    if (!p || !p->IsSolide()) return LI_STATUS_ARGUMENT;
    // With a control of 0.01 the surface is tried at 1e-5 and, if it stays open, at 0.01. The
    // default of 1e-6 makes a single try. The narrow pass comes first because a wide weld can
    // collapse small faces.
    double tolerance = 1e-6, v;
    if (Controle(LI_CONTROL_MW_TRIANGLE_VERT_TOL, v) && v > 0) tolerance = v;
    // Shared vertices first; the vertex tolerance joins what only meets within it.
    p->ferme = Ferme(p->triangles, std::min(tolerance, 1e-5), repare != 0) ||
               (tolerance > 1e-5 && Ferme(p->triangles, tolerance, repare != 0));
    // A surface that does not close is kept as it is when asked without repair.
    return p->ferme || repare == 0 ? LI_OK : LI_STATUS_ECHEC;
}
LtPrimitive NCKitDexel::LiPrimitiveCreateSolid(const LtSolideIndexe& f, int genre)
{
    AttendsMiseAJour();
    if (f.nbFaces <= 0 || !f.nbSommetsFace || !f.indices || !f.sommets) return nullptr;
    NCPrimitiveDexel* p = NouvellePrimitive(NCPrimitiveDexel::SOLIDE);
    p->genre = genre;
    size_t k = 0;
    for (int face = 0; face < f.nbFaces; ++face) {
        const int n = f.nbSommetsFace[face];
        // A fan from the face's first corner: five corners give 0-1-2, 0-2-3 and 0-3-4, and a face
        // with fewer than three gives nothing. This suits convex faces.
        for (int s = 1; s + 1 < n; ++s)
            for (int c : {0, s, s + 1}) {
                const int i = f.indices[k + size_t(c)];
                if (i < 0 || i >= f.nbSommets) continue;
                for (int a = 0; a < 3; ++a) p->triangles.push_back(float(f.sommets[3 * size_t(i) + size_t(a)]));
            }
        // Moves to the next face's indices whether or not this one gave triangles; a negative
        // count moves nothing.
        k += size_t(std::max(0, n));
    }
    // A face with a bad index lost a vertex: drop what no longer makes whole triangles.
    p->triangles.resize(p->triangles.size() / 9 * 9);
    p->ferme = Ferme(p->triangles, 1e-5, false);
    return reinterpret_cast<LtPrimitive>(p);
}
int NCKitDexel::LiPrimitiveGetSolidClosure(LtPrimitive solide)
{
    AttendsMiseAJour();
    NCPrimitiveDexel* p = Primitive(solide);
    // Grids describe a closed body by their nature, so the check made on the triangles matters
    // while there are none.
    return p && p->IsSolide() && (p->dexel || p->ferme) ? 1 : 0;
}
int NCKitDexel::LiPrimitiveGetSolidType(LtPrimitive solide)
{
    AttendsMiseAJour();
    NCPrimitiveDexel* p = Primitive(solide);
    return p ? p->genre : 0;
}
LtStatus NCKitDexel::LiPrimitiveGetSolidBounds(LtPrimitive solide, LtBornes& bornes)
{
    AttendsMiseAJour();
    NCPrimitiveDexel* p = Primitive(solide);
    bornes = LtBornes{};
    if (!p || !p->IsSolide()) return LI_STATUS_ARGUMENT;
    double min[3], max[3];
    const bool a = p->dexel ? p->dexel->Boite(min, max) : BoiteTriangles(p->triangles, min, max);
    if (!a) return LI_STATUS_ARGUMENT;
    double pmin[3] = {1e300, 1e300, 1e300}, pmax[3] = {-1e300, -1e300, -1e300};
    // The bits of c choose a corner of the box. All eight are placed, because under a rotation the
    // two extreme ones alone would not bound the rest. The result encloses the placed solid, but
    // may be looser than its own bounds.
    for (int c = 0; c < 8; ++c) {
        const double q[3] = {(c & 1) ? max[0] : min[0], (c & 2) ? max[1] : min[1], (c & 4) ? max[2] : min[2]};
        double r[3];
        p->Place(q, r);
        for (int i = 0; i < 3; ++i) {
            pmin[i] = std::min(pmin[i], r[i]);
            pmax[i] = std::max(pmax[i], r[i]);
        }
    }
    for (int i = 0; i < 3; ++i) {
        bornes.v[2 * i] = float(pmin[i]);
        bornes.v[2 * i + 1] = float(pmax[i]);
    }
    return LI_OK;
}

namespace {

// Both solids on one lattice: the first keeps its own when the other fits in it.
bool MemeReseau(NCSolideDexel& a, NCSolideDexel*& b, std::unique_ptr<NCSolideDexel>& tampon,
                const std::vector<float>& trianglesB, uint8_t materiau)
{
    // With equal lattices b is used as it stands, without a copy.
    if (b && b->Reseau().Egal(a.Reseau())) return true;
    tampon = std::make_unique<NCSolideDexel>(a.Noyau());
    if (!tampon->Dimensionne(a.Reseau())) return false;
    // The original triangles are preferred, being exact; a solid that has only grids goes through
    // its mesh. With neither, b becomes an empty solid on a's lattice.
    if (!trianglesB.empty()) {
        tampon->RemplitTriangles(trianglesB.data(), trianglesB.size() / 9, materiau, 0);
    } else if (b) {
        NCMaillageBloc m;
        NCMaillageDexel::Maille(*b, m);
        std::vector<float> t;
        for (int i : m.triangles) t.insert(t.end(), &m.sommets[3 * size_t(i)], &m.sommets[3 * size_t(i)] + 3);
        tampon->RemplitTriangles(t.data(), t.size() / 9, materiau, 0);
    }
    // b now points into tampon, so the caller must keep tampon until it has finished with b.
    b = tampon.get();
    return true;
}

} // namespace

LtStatus NCKitDexel::LiPrimitiveSolidUnion(LtPrimitive solide, LtPrimitive autre)
{
    AttendsMiseAJour();
    NCPrimitiveDexel* p = Primitive(solide);
    NCPrimitiveDexel* q = Primitive(autre);
    // A solid with itself is refused: the second operand is destroyed at the end, and that would
    // be the result.
    if (!p || !q || p == q || !p->IsSolide() || !q->IsSolide()) return LI_STATUS_ARGUMENT;
    // On a lattice over both: made so at the first union, grown when a later operand reaches
    // beyond it.
    double min[3], max[3], qmin[3], qmax[3];
    const bool bp = p->dexel ? p->dexel->Boite(min, max) : BoiteTriangles(p->triangles, min, max);
    const bool bq = q->dexel ? q->dexel->Boite(qmin, qmax) : BoiteTriangles(q->triangles, qmin, qmax);
    // The first solid must hold something, be it grids emptied by earlier operations; the second
    // may be empty.
    if (!bp && !p->dexel) return LI_STATUS_ARGUMENT;
    for (int a = 0; a < 3 && bq; ++a) {
        min[a] = bp ? std::min(min[a], qmin[a]) : qmin[a];
        max[a] = bp ? std::max(max[a], qmax[a]) : qmax[a];
    }
    if (!p->dexel) {
        const NCReseauDexel reseau = NCReseauDexel::Sur(min, max, Cellule(min, max));
        if (!Place(double(reseau.NombreRayons()) * OCTETS_PAR_RAYON, "The grids of a solid")) return LI_STATUS_MEMOIRE;
        auto s = std::make_unique<NCSolideDexel>(m_noyau.Noyau());
        if (!s->Dimensionne(reseau)) return LI_STATUS_MEMOIRE;
        s->RemplitTriangles(p->triangles.data(), p->triangles.size() / 9, IndexMateriau(p->materiau), 0);
        p->dexel = std::move(s);
    } else if (bp || bq) {
        const NCReseauDexel& r = p->dexel->Reseau();
        const NCReseauDexel besoin = NCReseauDexel::Sur(min, max, r.cellule);
        // The present lattice serves if it covers both boxes, give or take a billionth of a cell
        // for rounding. Otherwise the solid is carried to a larger lattice with the same cell.
        bool couvert = true;
        for (int a = 0; a < 3; ++a)
            couvert = couvert && besoin.origine[a] >= r.origine[a] - 1e-9 * r.cellule &&
                      besoin.Coordonnee(a, besoin.n[a] - 1) <= r.Coordonnee(a, r.n[a] - 1) + 1e-9 * r.cellule;
        if (!couvert) {
            if (!Place(double(besoin.NombreRayons()) * OCTETS_PAR_RAYON, "The grids of a solid"))
                return LI_STATUS_MEMOIRE;
            std::unique_ptr<NCSolideDexel> s = p->dexel->SurReseau(besoin);
            if (!s) return LI_STATUS_MEMOIRE;
            p->dexel = std::move(s);
            // The meshes and waiting blocks are numbered on the lattice just replaced; FinBooleen
            // then asks for a full sending.
            p->OublieMaillages();
            p->blocsAEnvoyer.clear();
        }
    }
    NCSolideDexel* b = q->dexel.get();
    std::unique_ptr<NCSolideDexel> tampon;
    if (!MemeReseau(*p->dexel, b, tampon, q->dexel ? std::vector<float>() : q->triangles, IndexMateriau(q->materiau)))
        return LI_STATUS_MEMOIRE;
    // The union comes before q is destroyed, because b may point to q's own grids.
    p->dexel->Union(*b);
    FinBooleen(p);
    DetruitPrimitive(q);
    return LI_OK;
}
LtStatus NCKitDexel::LiPrimitiveSolidIntersect(LtPrimitive solide, LtPrimitive autre)
{
    AttendsMiseAJour();
    NCPrimitiveDexel* p = Primitive(solide);
    NCPrimitiveDexel* q = Primitive(autre);
    if (!p || !q || p == q || !p->IsSolide() || !q->IsSolide()) return LI_STATUS_ARGUMENT;
    // An intersection cannot reach beyond its first operand, so that solid's lattice serves and
    // does not need to grow as it may for a union.
    if (!Dexel(p)) return LI_STATUS_ARGUMENT;
    NCSolideDexel* b = q->dexel.get();
    std::unique_ptr<NCSolideDexel> tampon;
    if (!MemeReseau(*p->dexel, b, tampon, q->dexel ? std::vector<float>() : q->triangles, IndexMateriau(q->materiau)))
        return LI_STATUS_MEMOIRE;
    p->dexel->Intersection(*b);
    FinBooleen(p);
    DetruitPrimitive(q);
    return LI_OK;
}
void NCKitDexel::FinBooleen(NCPrimitiveDexel* p)
{
    // The grids hold the result: the triangles the solid was made of no longer describe it.
    p->triangles.clear();
    p->triangles.shrink_to_fit();
    // The removed volume counts from the result of the operation, not from the solid as first
    // made.
    p->volumeInitial = p->dexel->Volume();
    p->toutAEnvoyer = true;
}
LtStatus NCKitDexel::LiPrimitiveSolidTransform(LtPrimitive solide, LtTransform transform)
{
    AttendsMiseAJour();
    NCPrimitiveDexel* p = Primitive(solide);
    if (!p) return LI_STATUS_ARGUMENT;
    // A null transform puts the placement back to the identity. Another is applied after the one
    // in place, so repeated calls add up. The grids do not move: the placement is applied when
    // bounds, STL or distances are computed.
    if (!transform)
        Identite(p->transformation);
    else
        Compose(reinterpret_cast<Transformation*>(transform)->m, p->transformation);
    return LI_OK;
}
LtPrimitive NCKitDexel::LiPrimitiveSolidExtract(LtPrimitive solide)
{
    AttendsMiseAJour();
    NCPrimitiveDexel* p = Primitive(solide);
    if (!p || !p->IsSolide()) return nullptr;
    // The room is checked before a record is made, so a refusal leaves nothing behind.
    if (p->dexel && !Place(double(p->dexel->Memoire()), "A copy of a solid")) return nullptr;
    NCPrimitiveDexel* c = NouvellePrimitive(NCPrimitiveDexel::SOLIDE);
    c->genre = p->genre;
    c->materiau = p->materiau;
    c->triangles = p->triangles;
    c->ferme = p->ferme;
    if (p->dexel) c->dexel = p->dexel->Copie();
    // The copy keeps the original's baseline, so its removed volume starts at the same figure.
    // Meshes, polygon lists and interaction types are not carried over.
    c->volumeInitial = p->volumeInitial;
    std::memcpy(c->transformation, p->transformation, sizeof c->transformation);
    return reinterpret_cast<LtPrimitive>(c);
}
LtStatus NCKitDexel::LiPrimitiveSetMaterial(LtPrimitive primitive, LtMaterial materiau)
{
    AttendsMiseAJour();
    NCPrimitiveDexel* p = Primitive(primitive);
    if (!p) return LI_STATUS_ARGUMENT;
    p->materiau = materiau;
    // Faces recorded with index 0 follow the new material and the others keep theirs, so the whole
    // surface has to be sent again.
    p->toutAEnvoyer = true;
    return LI_OK;
}
LtStatus NCKitDexel::LiPrimitiveSetCutMaterial(LtPrimitive primitive, LtMaterial materiau)
{
    AttendsMiseAJour();
    NCPrimitiveDexel* p = Primitive(primitive);
    if (!p) return LI_STATUS_ARGUMENT;
    p->materiauCoupe = materiau;
    return LI_OK;
}
LtStatus NCKitDexel::LiPrimitiveSetClashMaterial(LtPrimitive primitive, LtMaterial materiau)
{
    AttendsMiseAJour();
    NCPrimitiveDexel* p = Primitive(primitive);
    if (!p) return LI_STATUS_ARGUMENT;
    p->materiauChoc = materiau;
    return LI_OK;
}
LtStatus NCKitDexel::LiPrimitiveSetInteractType(LtPrimitive primitive, int, int type)
{
    AttendsMiseAJour();
    NCPrimitiveDexel* p = Primitive(primitive);
    if (!p) return LI_STATUS_ARGUMENT;
    // Serves outside mode 1, for a body that has no type of its own with the stock it meets; see
    // BalaieCorps.
    p->interactionSession = type;
    return LI_OK;
}
LtStatus NCKitDexel::LiPrimitiveListSet(LtReference) { return LI_OK; }

// Transforms.

LtTransform NCKitDexel::LiTransformCreate() { return reinterpret_cast<LtTransform>(Cree(m_transformations)); }
LtStatus NCKitDexel::LiTransformDestroy(LtTransform t) { return t ? LI_OK : LI_STATUS_ARGUMENT; }
LtStatus NCKitDexel::LiTransformReset(LtTransform t)
{
    AttendsMiseAJour();
    if (!t) return LI_STATUS_ARGUMENT;
    Identite(reinterpret_cast<Transformation*>(t)->m);
    return LI_OK;
}
LtStatus NCKitDexel::LiTransformRotate(LtTransform t, const LtPoint& axe, double angle)
{
    AttendsMiseAJour();
    double a[3];
    Copie(axe, a);
    if (!t || !Normalise(a)) return LI_STATUS_ARGUMENT;
    double r[16];
    MatriceRotation(a, angle * PI / 180.0, r);
    // Composed after what the transform already holds, so a rotation following a translation also
    // swings the translated origin.
    Compose(r, reinterpret_cast<Transformation*>(t)->m);
    return LI_OK;
}
LtStatus NCKitDexel::LiTransformTranslate(LtTransform t, const LtPoint& v)
{
    AttendsMiseAJour();
    if (!t) return LI_STATUS_ARGUMENT;
    double r[16];
    Identite(r);
    // Places 3, 7 and 11 are the last column of the row-major matrix, where points treated as
    // columns pick up their shift.
    r[3] = v.x;
    r[7] = v.y;
    r[11] = v.z;
    Compose(r, reinterpret_cast<Transformation*>(t)->m);
    return LI_OK;
}
LtPoint NCKitDexel::LiTransformPoint(LtTransform t, const LtPoint& p)
{
    AttendsMiseAJour();
    if (!t) return p;
    const double* m = reinterpret_cast<Transformation*>(t)->m;
    return LtPoint{m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3], m[4] * p.x + m[5] * p.y + m[6] * p.z + m[7],
                   m[8] * p.x + m[9] * p.y + m[10] * p.z + m[11]};
}

// Solid operations.

LtStatus NCKitDexel::LiSolidOpsOpen(LtReference reference) { return reference ? LI_OK : LI_STATUS_ARGUMENT; }
LtStatus NCKitDexel::LiSolidOpsClose() { return LI_OK; }
int NCKitDexel::LiSolidOpsTestConsistency(LtPrimitive solide)
{
    AttendsMiseAJour();
    NCPrimitiveDexel* p = Primitive(solide);
    if (!p || !p->IsSolide()) return 0;
    // Called without the right to turn faces, so the test leaves the triangles as they are.
    return p->dexel || Ferme(p->triangles, 1e-5, false) ? 1 : 0;
}
LtStatus NCKitDexel::LiSolidOpsMakeConsistent(LtPrimitive solide)
{
    AttendsMiseAJour();
    NCPrimitiveDexel* p = Primitive(solide);
    if (!p || !p->IsSolide()) return LI_STATUS_ARGUMENT;
    // Here the faces may be turned so that neighbours agree, which changes the winding of the
    // stored triangles.
    if (!p->dexel) p->ferme = Ferme(p->triangles, 1e-5, true);
    return p->dexel || p->ferme ? LI_OK : LI_STATUS_ECHEC;
}

// Profiles.

LtProfile NCKitDexel::LiProfileCreate(double x, double y)
{
    AttendsMiseAJour();
    NCContourDexel* c = Cree(m_profils);
    // The first element is the starting point. Each later one holds its end point and the angle of
    // its arc, with 0 for a straight line.
    c->elements.push_back({x, y, 0.0});
    return reinterpret_cast<LtProfile>(c);
}
LtStatus NCKitDexel::LiProfileAddLine(LtProfile profil, double x, double y)
{
    AttendsMiseAJour();
    if (!profil) return LI_STATUS_ARGUMENT;
    reinterpret_cast<NCContourDexel*>(profil)->elements.push_back({x, y, 0.0});
    return LI_OK;
}
LtStatus NCKitDexel::LiProfileAddArc(LtProfile profil, double x, double y, double angle)
{
    AttendsMiseAJour();
    if (!profil) return LI_STATUS_ARGUMENT;
    reinterpret_cast<NCContourDexel*>(profil)->elements.push_back({x, y, angle});
    return LI_OK;
}
LtStatus NCKitDexel::LiProfileDestroy(LtProfile profil)
{
    AttendsMiseAJour();
    if (!profil) return LI_STATUS_ARGUMENT;
    // The contour is emptied but its record stays, so a later use of the handle finds a profile
    // without elements.
    reinterpret_cast<NCContourDexel*>(profil)->elements.clear();
    return LI_OK;
}

// Tool bodies.

namespace {

// How far a tool's facets may stray from its true shape, in the units of the profile;
// LiViSolidSetFacetTolerance can change it afterwards.
constexpr double TOLERANCE_OUTIL = 0.01;

} // namespace

LtPrimitive NCKitDexel::LiPrimitiveCreateBallEndTool(double longueur, double rayon)
{
    AttendsMiseAJour();
    auto o = std::make_unique<NCOutilDexel>(m_noyau.Noyau());
    // A ball end is the mill whose corner radius equals its radius. The radius test is a negation,
    // so NaN is refused with zero and negative values.
    if (!(rayon > 0) || !o->PrepareFraise(longueur, rayon, rayon, TOLERANCE_OUTIL)) return nullptr;
    return reinterpret_cast<LtPrimitive>(NouveauCorps(std::move(o)));
}
LtPrimitive NCKitDexel::LiPrimitiveCreateFlatEndTool(double longueur, double rayon)
{
    AttendsMiseAJour();
    auto o = std::make_unique<NCOutilDexel>(m_noyau.Noyau());
    // A corner radius of 0 gives the sharp edge of a flat end; the bull-nose call passes one of
    // its own.
    if (!(rayon > 0) || !o->PrepareFraise(longueur, rayon, 0.0, TOLERANCE_OUTIL)) return nullptr;
    return reinterpret_cast<LtPrimitive>(NouveauCorps(std::move(o)));
}
LtPrimitive NCKitDexel::LiPrimitiveCreateBullNodeTool(double longueur, double rayon, double rayonCoin)
{
    AttendsMiseAJour();
    auto o = std::make_unique<NCOutilDexel>(m_noyau.Noyau());
    if (!(rayon > 0) || !o->PrepareFraise(longueur, rayon, rayonCoin, TOLERANCE_OUTIL)) return nullptr;
    return reinterpret_cast<LtPrimitive>(NouveauCorps(std::move(o)));
}
LtPrimitive NCKitDexel::LiPrimitiveCreateTool(LtProfile profil)
{
    AttendsMiseAJour();
    if (!profil) return nullptr;
    auto o = std::make_unique<NCOutilDexel>(m_noyau.Noyau());
    if (!o->PrepareProfil(*reinterpret_cast<NCContourDexel*>(profil), TOLERANCE_OUTIL, true)) return nullptr;
    return reinterpret_cast<LtPrimitive>(NouveauCorps(std::move(o)));
}
LtPrimitive NCKitDexel::LiPrimitiveCreateTurningTool(LtProfile profil, int, double, double)
{
    AttendsMiseAJour();
    if (!profil) return nullptr;
    auto o = std::make_unique<NCOutilDexel>(m_noyau.Noyau());
    if (!o->PrepareTournage(*reinterpret_cast<NCContourDexel*>(profil), TOLERANCE_OUTIL)) return nullptr;
    return reinterpret_cast<LtPrimitive>(NouveauCorps(std::move(o)));
}
LtPrimitive NCKitDexel::LiPrimitiveCreatePolygonTool(LtPrimitive solide)
{
    AttendsMiseAJour();
    NCPrimitiveDexel* s = Primitive(solide);
    if (!s || !s->IsSolide()) return nullptr;
    auto o = std::make_unique<NCOutilDexel>(m_noyau.Noyau());
    // Triangles gives the solid's surface as the new body's shape; the solid itself stays and can
    // still be used.
    if (!o->PreparePolygone(s->Triangles())) return nullptr;
    return reinterpret_cast<LtPrimitive>(NouveauCorps(std::move(o)));
}
LtPrimitive NCKitDexel::LiPrimitiveCreateToolHolder(LtProfile profil)
{
    AttendsMiseAJour();
    if (!profil) return nullptr;
    auto o = std::make_unique<NCOutilDexel>(m_noyau.Noyau());
    // A holder is prepared ten times as coarsely as a cutting tool, 0.1 against 0.01.
    if (!o->PrepareProfil(*reinterpret_cast<NCContourDexel*>(profil), TOLERANCE_OUTIL * 10, false)) return nullptr;
    return reinterpret_cast<LtPrimitive>(NouveauCorps(std::move(o)));
}

// Sessions.

LtStatus NCKitDexel::LiRegionOfInterestSet(int actif, const LtBornes* bornes)
{
    AttendsMiseAJour();
    // Kept for the sessions to come: a session copies the region when it is made, so a change here
    // does not reach those already there.
    m_regionActive = actif != 0 && bornes;
    if (m_regionActive) m_region = *bornes;
    return LI_OK;
}
LtSession NCKitDexel::LiMachiningSessionCreate(LtReference liste, int mode)
{
    AttendsMiseAJour();
    if (!liste || mode < 1 || mode > 3) return nullptr;
    Session* s = Cree(m_sessions);
    s->mode = mode;
    if (mode == 2 && m_regionActive) {
        s->region = true;
        s->bornes = m_region;
    }
    // The new session has to be current while its solids get their grids, and the earlier one is
    // put back if the list turns out to hold none.
    Session* avant = m_session;
    m_session = s; // the cell sizes follow the new session's mode
    for (Reference* r = Ref(liste); r; r = r->suivant)
        if (m_vivantes.count(r->primitive) && r->primitive->IsSolide()) s->solides.push_back(r->primitive);
    if (s->solides.empty()) {
        m_session = avant;
        return nullptr;
    }
    for (NCPrimitiveDexel* p : s->solides) {
        // In mode 1 the solids that are not stock wait for their grids until something asks for
        // them.
        if (p->genre != LI_SOLIDE_BRUT && mode == 1) continue;
        // A solid gridded before comes onto the lattice of this session's region. A solid that
        // gets no grids, for want of budget for instance, stays in the session but is left out by
        // Bruts.
        if (s->region && p->dexel)
            RegrilleRegion(p);
        else
            Dexel(p);
    }
    return reinterpret_cast<LtSession>(s);
}
LtStatus NCKitDexel::LiMachiningSessionDestroy(LtSession session)
{
    AttendsMiseAJour();
    Session* s = reinterpret_cast<Session*>(session);
    if (!s) return LI_STATUS_ARGUMENT;
    if (m_session == s) m_session = nullptr;
    // Lets go of the solids without destroying them; they may belong to other sessions.
    s->solides.clear();
    s->outil = nullptr;
    return LI_OK;
}
LtStatus NCKitDexel::LiMachiningSessionSet(LtSession session)
{
    AttendsMiseAJour();
    if (!session) return LI_STATUS_ARGUMENT;
    m_session = reinterpret_cast<Session*>(session);
    return LI_OK;
}
LtStatus NCKitDexel::LiSolidsAdd(LtReference liste)
{
    AttendsMiseAJour();
    if (!m_session) return LI_STATUS_ARGUMENT;
    // No grids are made here, so Bruts leaves out a solid without them until another call has made
    // them through Dexel.
    for (Reference* r = Ref(liste); r; r = r->suivant)
        if (m_vivantes.count(r->primitive) && r->primitive->IsSolide()) m_session->solides.push_back(r->primitive);
    return LI_OK;
}
// The number is kept to 24 bits, as the body file keeps it, because the top bit of a stored entry
// is used for the mark.
LtStatus NCKitDexel::LiCutNumberSet(uint32_t numero)
{
    // Beside a refresh: the cut number is the cuts' alone.
    m_numeroCoupe = numero & 0x00FFFFFFu;
    return LI_OK;
}
LtStatus NCKitDexel::LiMuSessionHintSet(int32_t conseil, const LtDonnee& valeur)
{
    AttendsMiseAJour();
    // Hints share the table of controls and are set apart by the high bits of their key; the
    // viewport's properties use another prefix below.
    m_controles[0x7f000000 | conseil] = valeur;
    return LI_OK;
}
LtStatus NCKitDexel::LiMWViewportSetProperty(void*, int32_t propriete, const LtDonnee& valeur)
{
    AttendsMiseAJour();
    m_controles[0x7e000000 | (propriete & 0xffffff)] = valeur;
    return LI_OK;
}
LtEnvironment NCKitDexel::LiMWEnvironmentSave()
{
    AttendsMiseAJour();
    Environnement* e = Cree(m_environnements);
    // Each copy is weighed against the budget in turn. One that does not fit is reported and left
    // out, and restoring the environment then leaves that solid as it is.
    if (m_session)
        for (NCPrimitiveDexel* p : m_session->solides)
            if (p->dexel && Place(double(p->dexel->Memoire()), "A saved copy of a solid"))
                e->solides[p] = std::shared_ptr<NCSolideDexel>(p->dexel->Copie());
    return reinterpret_cast<LtEnvironment>(e);
}
LtStatus NCKitDexel::LiMWEnvironmentRestore(LtEnvironment environnement)
{
    AttendsMiseAJour();
    Environnement* e = reinterpret_cast<Environnement*>(environnement);
    if (!e) return LI_STATUS_ARGUMENT;
    for (auto& [p, s] : e->solides) {
        if (!m_vivantes.count(p) || !s) continue;
        // Restored from a copy of the copy, so that one environment can be restored several times.
        p->dexel = s->Copie();
        p->dexel->NoteToutModifie();
        // The kept meshes show the state being replaced, so they are dropped and the whole surface
        // is sent.
        p->OublieMaillages();
        p->toutAEnvoyer = true;
    }
    return LI_OK;
}
LtStatus NCKitDexel::LiMWEnvironmentDestroy(LtEnvironment environnement)
{
    AttendsMiseAJour();
    Environnement* e = reinterpret_cast<Environnement*>(environnement);
    if (!e) return LI_STATUS_ARGUMENT;
    // Frees the saved grids, which Occupation counts until then.
    e->solides.clear();
    return LI_OK;
}

// Visicut solids.

LtStatus NCKitDexel::LiViSolidReset(LtPrimitive solide)
{
    AttendsMiseAJour();
    NCPrimitiveDexel* p = Primitive(solide);
    if (!p) return LI_STATUS_ARGUMENT;
    // Resets both placements, the matrix a solid uses and the pose a body uses, without asking
    // which of the two this is.
    Identite(p->transformation);
    p->pose = NCPoseDexel{};
    return LI_OK;
}
LtStatus NCKitDexel::LiViSolidSetEnabled(LtPrimitive solide, bool actif)
{
    AttendsMiseAJour();
    NCPrimitiveDexel* p = Primitive(solide);
    if (!p) return LI_STATUS_ARGUMENT;
    // Read by Bruts: an inactive solid keeps its grids but is neither cut, tested for contact nor
    // picked.
    p->actif = actif;
    return LI_OK;
}
LtStatus NCKitDexel::LiViSolidSetVisibility(LtPrimitive solide, bool visible)
{
    AttendsMiseAJour();
    NCPrimitiveDexel* p = Primitive(solide);
    if (!p) return LI_STATUS_ARGUMENT;
    // Read by the kit's own drawing in Dessine; the sending of polygon lists does not look at it.
    p->visible = visible;
    return LI_OK;
}

namespace {

// The faces of a range, or those a list names.
struct FacesSuite {
    size_t debut;
    size_t operator()(size_t i) const { return debut + i; }
};
struct FacesListe {
    const int* faces;
    size_t operator()(size_t i) const { return size_t(faces[i]); }
};

// Two faces at a time, one a lane (a last odd face in both); each lane works as the scalar
// code would, so the planes are the same to the bit. The faces are face(r) for r from debut
// below n.
template <class Faces>
void PlansFacesSse2(const float* sommets, const int* triangles, Faces face, size_t debut, size_t n, float* plans,
                    double* normales)
{
    // For five faces the pairs are 0 and 1, 2 and 3, then 4 with itself: the last one fills both
    // lanes and its second result is not written.
    for (size_t r = debut; r < n; r += 2) {
        const size_t f = face(r), g = r + 1 < n ? face(r + 1) : f;
        const float* a[2] = {&sommets[3 * size_t(triangles[3 * f])], &sommets[3 * size_t(triangles[3 * g])]};
        const float* b[2] = {&sommets[3 * size_t(triangles[3 * f + 1])], &sommets[3 * size_t(triangles[3 * g + 1])]};
        const float* c[2] = {&sommets[3 * size_t(triangles[3 * f + 2])], &sommets[3 * size_t(triangles[3 * g + 2])]};
        // The edges' differences in single precision, their product in double.
        __m128d u[3], v[3], p[3];
        for (int i = 0; i < 3; ++i) {
            u[i] = _mm_set_pd(double(b[1][i] - a[1][i]), double(b[0][i] - a[0][i]));
            v[i] = _mm_set_pd(double(c[1][i] - a[1][i]), double(c[0][i] - a[0][i]));
            p[i] = _mm_set_pd(double(a[1][i]), double(a[0][i]));
        }
        __m128d w[3] = {_mm_sub_pd(_mm_mul_pd(u[1], v[2]), _mm_mul_pd(u[2], v[1])),
                        _mm_sub_pd(_mm_mul_pd(u[2], v[0]), _mm_mul_pd(u[0], v[2])),
                        _mm_sub_pd(_mm_mul_pd(u[0], v[1]), _mm_mul_pd(u[1], v[0]))};
        const __m128d norme =
            _mm_sqrt_pd(_mm_add_pd(_mm_add_pd(_mm_mul_pd(w[0], w[0]), _mm_mul_pd(w[1], w[1])), _mm_mul_pd(w[2], w[2])));
        // A degenerate face keeps its product with 1 in z, undivided.
        const __m128d nul = _mm_cmplt_pd(norme, _mm_set1_pd(1e-12));
        // Chooses lane by lane through the mask. The division is carried out for a degenerate face
        // too, and its result thrown away.
        auto choix = [&nul](__m128d si, __m128d sinon) {
            return _mm_or_pd(_mm_and_pd(nul, si), _mm_andnot_pd(nul, sinon));
        };
        w[0] = choix(w[0], _mm_div_pd(w[0], norme));
        w[1] = choix(w[1], _mm_div_pd(w[1], norme));
        w[2] = choix(_mm_set1_pd(1.0), _mm_div_pd(w[2], norme));
        // The offset's sign flipped as a negation does, so that a zero stays a negative zero.
        const __m128d d =
            _mm_xor_pd(_mm_set1_pd(-0.0),
                       _mm_add_pd(_mm_add_pd(_mm_mul_pd(w[0], p[0]), _mm_mul_pd(w[1], p[1])), _mm_mul_pd(w[2], p[2])));
        // x, y of both faces, then z and the offset of both, in single precision.
        alignas(16) float xy[4], zd[4];
        // After the packing xy holds x of f, x of g, y of f, y of g, and zd holds z and the offset
        // in the same pattern. Hence places 0 and 2 for the first face and 1 and 3 for the second.
        _mm_store_ps(xy, _mm_movelh_ps(_mm_cvtpd_ps(w[0]), _mm_cvtpd_ps(w[1])));
        _mm_store_ps(zd, _mm_movelh_ps(_mm_cvtpd_ps(w[2]), _mm_cvtpd_ps(d)));
        float* plan = &plans[4 * f];
        plan[0] = xy[0];
        plan[1] = xy[2];
        plan[2] = zd[0];
        plan[3] = zd[2];
        if (r + 1 < n) {
            plan = &plans[4 * g];
            plan[0] = xy[1];
            plan[1] = xy[3];
            plan[2] = zd[1];
            plan[3] = zd[3];
        }
        // The normals in double precision are wanted for painted planes alone; other callers pass
        // null.
        if (!normales) continue;
        alignas(16) double w2[3][2];
        for (int c = 0; c < 3; ++c) _mm_store_pd(w2[c], w[c]);
        const size_t faces[2] = {f, g};
        for (size_t l = 0; l < 2 && r + l < n; ++l)
            for (int c = 0; c < 3; ++c) normales[3 * faces[l] + size_t(c)] = w2[c][l];
    }
}

// Four faces at a time in 256-bit lanes, each lane computing what a lane of the two-face code
// does, with the same operations in the same order (no fused multiply-add): the same bits.
// The faces left over go through the two-face code.
template <class Faces>
__attribute__((target("avx"))) void PlansFacesAvx(const float* sommets, const int* triangles, Faces face, size_t n,
                                                  float* plans, double* normales)
{
    // A corner's three coordinates, loaded without the float after them (past the last vertex).
    const __m128i xyz = _mm_setr_epi32(-1, -1, -1, 0);
    // Eleven faces make two groups of four here, and faces 8 to 10 go to the two-face code.
    size_t r = 0;
    for (; r + 4 <= n; r += 4) {
        const size_t f[4] = {face(r), face(r + 1), face(r + 2), face(r + 3)};
        // Coordinate i of corner c of the four faces: coins[c][i].
        __m128 coins[3][4];
        for (size_t c = 0; c < 3; ++c) {
            __m128* q = coins[c];
            for (size_t k = 0; k < 4; ++k) q[k] = _mm_maskload_ps(&sommets[3 * size_t(triangles[3 * f[k] + c])], xyz);
            // The loads give one corner a row; after the transposition a row holds one coordinate
            // of the four faces, which is what the arithmetic below works on.
            _MM_TRANSPOSE4_PS(q[0], q[1], q[2], q[3]);
        }
        __m256d u[3], v[3], p[3];
        for (int i = 0; i < 3; ++i) {
            const __m128 a = coins[0][i];
            u[i] = _mm256_cvtps_pd(_mm_sub_ps(coins[1][i], a));
            v[i] = _mm256_cvtps_pd(_mm_sub_ps(coins[2][i], a));
            p[i] = _mm256_cvtps_pd(a);
        }
        __m256d w[3] = {_mm256_sub_pd(_mm256_mul_pd(u[1], v[2]), _mm256_mul_pd(u[2], v[1])),
                        _mm256_sub_pd(_mm256_mul_pd(u[2], v[0]), _mm256_mul_pd(u[0], v[2])),
                        _mm256_sub_pd(_mm256_mul_pd(u[0], v[1]), _mm256_mul_pd(u[1], v[0]))};
        const __m256d norme = _mm256_sqrt_pd(_mm256_add_pd(
            _mm256_add_pd(_mm256_mul_pd(w[0], w[0]), _mm256_mul_pd(w[1], w[1])), _mm256_mul_pd(w[2], w[2])));
        // (A select by the comparison's mask in plain bitwise operations: the compiler turns
        // a variable blend on it into branches.)
        const __m256d nul = _mm256_cmp_pd(norme, _mm256_set1_pd(1e-12), _CMP_LT_OS);
        w[0] = _mm256_or_pd(_mm256_and_pd(nul, w[0]), _mm256_andnot_pd(nul, _mm256_div_pd(w[0], norme)));
        w[1] = _mm256_or_pd(_mm256_and_pd(nul, w[1]), _mm256_andnot_pd(nul, _mm256_div_pd(w[1], norme)));
        w[2] = _mm256_or_pd(_mm256_and_pd(nul, _mm256_set1_pd(1.0)), _mm256_andnot_pd(nul, _mm256_div_pd(w[2], norme)));
        const __m256d d = _mm256_xor_pd(
            _mm256_set1_pd(-0.0), _mm256_add_pd(_mm256_add_pd(_mm256_mul_pd(w[0], p[0]), _mm256_mul_pd(w[1], p[1])),
                                                _mm256_mul_pd(w[2], p[2])));
        // a, b, c, d of the four faces, turned into one face a row.
        __m128 a = _mm256_cvtpd_ps(w[0]), b = _mm256_cvtpd_ps(w[1]), c = _mm256_cvtpd_ps(w[2]), o = _mm256_cvtpd_ps(d);
        _MM_TRANSPOSE4_PS(a, b, c, o);
        _mm_storeu_ps(&plans[4 * f[0]], a);
        _mm_storeu_ps(&plans[4 * f[1]], b);
        _mm_storeu_ps(&plans[4 * f[2]], c);
        _mm_storeu_ps(&plans[4 * f[3]], o);
        if (!normales) continue;
        alignas(32) double w4[3][4];
        for (int k = 0; k < 3; ++k) _mm256_store_pd(w4[k], w[k]);
        for (size_t l = 0; l < 4; ++l)
            for (int k = 0; k < 3; ++k) normales[3 * f[l] + size_t(k)] = w4[k][l];
    }
    // Starts at r, so a count that divides by four leaves it nothing to do.
    PlansFacesSse2(sommets, triangles, face, r, n, plans, normales);
}

// The end of the run of indices equal to the one at debut, sixteen compared at a time.
size_t FinSerie(const uint8_t* indices, size_t debut, size_t n)
{
    // debut must be below n, as its own index is read first.
    const __m128i i = _mm_set1_epi8(char(indices[debut]));
    size_t g = debut + 1;
    for (; g + 16 <= n; g += 16) {
        const int egaux =
            _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(indices + g)), i));
        // The first clear bit is the first byte that differs: a mask of 0xFFF7 has it at bit 3, so
        // the run ends at g + 3.
        if (egaux != 0xFFFF) return g + size_t(__builtin_ctz(unsigned(~egaux)));
    }
    while (g < n && indices[g] == indices[debut]) ++g;
    return g;
}

} // namespace

void PlansFacesDexel(const float* sommets, const int* triangles, size_t debut, size_t fin, float* plans,
                     double* normales, bool avx)
{
    if (fin <= debut) return;
    // avx should come from ProcesseurAvx: the four-face code uses instructions that stop the
    // program on a processor without them. Results are stored at the face's own number, not
    // counted from debut.
    if (avx) {
        PlansFacesAvx(sommets, triangles, FacesSuite{debut}, fin - debut, plans, normales);
    } else {
        PlansFacesSse2(sommets, triangles, FacesSuite{debut}, 0, fin - debut, plans, normales);
    }
}

void PlansFacesListeDexel(const float* sommets, const int* triangles, const int* faces, size_t nombre, float* plans,
                          double* normales, bool avx)
{
    if (nombre == 0) return;
    if (avx) {
        // Writes at the numbers in the list and leaves the planes of the other faces as they were.
        PlansFacesAvx(sommets, triangles, FacesListe{faces}, nombre, plans, normales);
    } else {
        PlansFacesSse2(sommets, triangles, FacesListe{faces}, 0, nombre, plans, normales);
    }
}

bool ProcesseurAvx()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx");
}

bool NCKitDexel::FacesEnvoyees(const NCPrimitiveDexel* s, const NCMaillageBloc& m, const std::vector<int8_t>& bandes,
                               bool changes)
{
    // Fills the planes and materials that Envoie hands over, and returns whether it did so for the
    // changed faces alone. The buffers are members used again from block to block, so they hold
    // for one sending.
    const size_t n = m.NombreTriangles();
    // Every count is 3: the counts only grow.
    if (m_comptes.size() < n) m_comptes.resize(n, 3);
    m_plans.resize(4 * n);
    m_materiauxEnvoyes.resize(n);
    const bool peints = !s->plansPeints.empty();
    if (peints) m_normalesEnvoyees.resize(3 * n);
    const float* sommets = m.sommets.data();
    const int* triangles = m.triangles.data();
    // With the changes, only the faces and vertices marked: the list keeps the others. The
    // marks are read eight at a time.
    m_nombreFacesChangees = m_nombreSommetsChanges = 0;
    // (The lists are written at their greatest size, then cut to what they hold.)
    const auto marquees = [](const std::vector<uint8_t>& marques, std::vector<int>& out) {
        // The marks are bytes of 0 or 1, and eight are taken as one word. A mark in byte 3 sets
        // bit 24, and 24 / 8 gives back 3. A byte with several bits set would be listed several
        // times.
        const size_t nombre = marques.size();
        if (out.size() < nombre + 8) out.resize(nombre + 8);
        int* o = out.data();
        size_t ecrits = 0;
        for (size_t huit = 0; huit < nombre; huit += 8) {
            uint64_t mot = 0;
            // A last group of fewer than eight copies what there is; the rest of the word is zero
            // and adds nothing.
            std::memcpy(&mot, marques.data() + huit, std::min<size_t>(8, nombre - huit));
            for (; mot; mot &= mot - 1) o[ecrits++] = int(huit) + __builtin_ctzll(mot) / 8;
        }
        return ecrits;
    };
    size_t nombreFaces = 0;
    if (changes) {
        nombreFaces = marquees(m.trianglesChanges, m_facesChangees);
        // Past that many faces changed, the whole mesh costs less to send than the changes.
        if (double(nombreFaces) > PART_CHANGES_ENVOYEES * double(n)) {
            // Of 1,000 faces, 500 changed ones send the whole mesh, while 300 keep to the changes.
            changes = false;
            nombreFaces = 0;
        } else {
            m_nombreSommetsChanges = marquees(m.sommetsChanges, m_sommetsChanges);
        }
    }
    if (changes) {
        // Only the listed entries of m_plans are fresh after this; the others may come from
        // another block, so the receiver has to go by the list.
        PlansFacesListeDexel(sommets, triangles, m_facesChangees.data(), nombreFaces, m_plans.data(), nullptr, m_avx);
    } else {
        PlansFacesDexel(sommets, triangles, 0, n, m_plans.data(), peints ? m_normalesEnvoyees.data() : nullptr, m_avx);
    }
    // Each face's material, what overrides it after: a non-cutting part's clash material, a
    // painted plane's, a comparison band's. Neighbouring faces mostly share their material
    // index: a run of them takes its material at once.
    LtMaterial* materiaux = m_materiauxEnvoyes.data();
    const auto materiau = [&](uint8_t i) { return i ? MateriauIndex(i) : s->materiau; };
    // The clash material is looked up by the material index of the cut that marked the face, as
    // BalaieCorps recorded it. Without an entry the face keeps its ordinary material.
    const auto choc = [&](size_t f) {
        if (!m.marques[f]) return;
        const auto c = m_chocs.find(m.materiaux[f]);
        if (c != m_chocs.end() && c->second) materiaux[f] = c->second;
    };
    if (changes) {
        m_nombreFacesChangees = nombreFaces;
        const uint8_t* indices = m.materiaux.data();
        const uint8_t* marquesFaces = m.marques.data();
        const int8_t* bandesFaces = bandes.empty() ? nullptr : bandes.data();
        // The same order as for the whole mesh below: own material, clash material, then
        // comparison band. Painted planes do not occur here, because Envoie asks for changes when
        // there are none.
        for (size_t i = 0; i < nombreFaces; ++i) {
            const size_t f = size_t(m_facesChangees[i]);
            materiaux[f] = materiau(indices[f]);
            if (marquesFaces[f]) choc(f);
            if (bandesFaces && bandesFaces[f] >= 0) materiaux[f] = s->bandes[size_t(bandesFaces[f])];
        }
        return true;
    }
    for (size_t f = 0; f < n;) {
        const uint8_t i = m.materiaux[f];
        const size_t g = FinSerie(m.materiaux.data(), f, n);
        std::fill(materiaux + f, materiaux + g, materiau(i));
        f = g;
    }
    // Without an early exit, so that the check runs many faces at a time.
    uint8_t marques = 0;
    for (size_t f = 0; f < n; ++f) marques |= m.marques[f];
    for (size_t f = 0; marques && f < n; ++f) choc(f);
    for (size_t f = 0; peints && f < n; ++f) {
        const float* a = &sommets[3 * size_t(triangles[3 * f])];
        const float* b = &sommets[3 * size_t(triangles[3 * f + 1])];
        const float* c = &sommets[3 * size_t(triangles[3 * f + 2])];
        const double* w = &m_normalesEnvoyees[3 * f];
        // A face is painted when its centre lies within one cell of the plane and its normal
        // within about 8 degrees of the plane's, in either sense (0.99 is the cosine). Where two
        // planes match, the one added later wins.
        for (const auto& pp : s->plansPeints) {
            const double centre[3] = {(a[0] + b[0] + c[0]) / 3.0, (a[1] + b[1] + c[1]) / 3.0,
                                      (a[2] + b[2] + c[2]) / 3.0};
            const double d[3] = {centre[0] - pp.point[0], centre[1] - pp.point[1], centre[2] - pp.point[2]};
            if (std::fabs(Scalaire(d, pp.normale)) < s->dexel->Reseau().cellule &&
                std::fabs(Scalaire(w, pp.normale)) > 0.99)
                materiaux[f] = pp.materiau;
        }
    }
    for (size_t f = 0; !bandes.empty() && f < n; ++f)
        if (bandes[f] >= 0) materiaux[f] = s->bandes[size_t(bandes[f])];
    // Tells Envoie to send the mesh whole, even if it had asked for changes.
    return false;
}

bool NCKitDexel::Envoie(NCPrimitiveDexel* s, int bloc, NCMaillageBloc& m, bool suite)
{
    const auto cree = m_rappels.find(LI_CALL_VI_POLY_LIST_CREATE);
    const auto met = m_rappels.find(LI_CALL_VI_POLY_LIST_UPDATE);
    const auto detruit = m_rappels.find(LI_CALL_VI_POLY_LIST_DESTROY);
    const auto liste = s->listes.find(bloc);
    // A block without surface has no list: the one it had goes back to its owner to be destroyed.
    // Callers pass an empty mesh for a block whose mesh is gone.
    if (m.triangles.empty()) {
        if (liste != s->listes.end()) {
            if (detruit != m_rappels.end() && detruit->second)
                reinterpret_cast<LtRappelPolyDetruit>(detruit->second)(liste->second);
            s->listes.erase(liste);
        }
        return true;
    }
    void* l = liste != s->listes.end() ? liste->second : nullptr;
    const bool existait = l != nullptr;
    if (!l) {
        // With nobody to make a list there is nothing to send, and that counts as done: false
        // would ask for the whole surface again at each refresh.
        if (cree == m_rappels.end() || !cree->second) return true;
        l = reinterpret_cast<LtRappelPolyCree>(cree->second)(reinterpret_cast<LtPrimitive>(s));
        if (!l) return true;
        s->listes[bloc] = l;
    }
    // A list left without the mesh.
    if (met == m_rappels.end() || !met->second) return false;
    // The faces and vertices that changed since the list's last mesh, to an owner that keeps
    // the others; painted planes need every face's normal.
    const bool avecChanges = suite && existait && m_listesGardees && !m.toutChange && s->plansPeints.empty();
    const size_t n = m.NombreTriangles();
    NCDistanceDexel distance;
    std::vector<int8_t> bandes;
    BandesComparaison(s, m, distance, bandes);
    const bool changes = FacesEnvoyees(s, m, bandes, avecChanges);
    // The mesh whole, and with the changes.
    const auto entier = [&] {
        LtMaillage e;
        e.nbFaces = int(n);
        e.nbSommetsFace = m_comptes.data();
        e.indices = m.triangles.data();
        e.nbSommets = int(m.sommets.size() / 3);
        e.sommets = m.sommets.data();
        e.plans = m_plans.data();
        e.materiaux = m_materiauxEnvoyes.data();
        e.coupes = m.coupes.data();
        return e;
    };
    LtMaillage maillage = entier();
    if (changes) {
        maillage.changes = true;
        maillage.nbFacesAvant = m.facesEnvoyees;
        maillage.nbSommetsAvant = m.sommetsEnvoyes;
        maillage.nbFacesChangees = int(m_nombreFacesChangees);
        maillage.facesChangees = m_facesChangees.data();
        maillage.nbSommetsChanges = int(m_nombreSommetsChanges);
        maillage.sommetsChanges = m_sommetsChanges.data();
    }
    const auto remplit = reinterpret_cast<LtRappelPolyMet>(met->second);
    int reponse = remplit(l, &maillage);
    // A refusal is answered at once with the whole mesh. The planes and materials have to be
    // computed again, because the first pass filled in the changed faces alone.
    if (changes && reponse == LI_LISTE_REFUSEE) {
        // The list could not keep its faces: every face's plane and material, the whole mesh.
        FacesEnvoyees(s, m, bandes, false);
        maillage = entier();
        reponse = remplit(l, &maillage);
    }
    // The last answer decides for the next sending: changes go out only to an owner that said it
    // keeps its lists.
    m_listesGardees = reponse == LI_LISTE_GARDEE;
    m.Envoye();
    return true;
}

bool NCKitDexel::PrepareMiseAJour(LtPrimitive solide)
{
    AttendsMiseAJour();
    NCPrimitiveDexel* p = Primitive(solide);
    // False means that nothing was prepared and that the caller has to refresh in the ordinary
    // way. A solid already prepared is refused as well, since its earlier marks have not been used
    // yet.
    if (!p || !p->IsSolide() || !p->dexel || !p->dexel->IsDimensionne() || p->preparee.active) return false;
    // Lists that hold the surface, refreshed block by block as they are meshed; nothing that
    // reads another solid or every face's normal.
    if (p->toutAEnvoyer || p->listes.empty() || p->maillages.empty() || !p->blocsAEnvoyer.empty() ||
        !p->plansPeints.empty() || (p->piece && !p->seuils.empty()))
        return false;
    const auto met = m_rappels.find(LI_CALL_VI_POLY_LIST_UPDATE);
    // With a single thread for computing, a refresh beside the cut would gain nothing.
    if (met == m_rappels.end() || !met->second || NCPolyTool::NombreFilsCalcul() < 2) return false;
    // A copy that must be made whole at every refresh (the grids made anew, as a clash test
    // does) costs more than the refresh it frees.
    if (p->suivisRompus >= 2) {
        p->ombre.reset();
        return false;
    }
    std::vector<int> blocs;
    std::vector<NCSolideDexel::ZoneCubes> zones;
    p->BlocsAMailler(blocs, zones);
    // Room for the copy (as large as the grids) and for the worst meshes the blocks may get,
    // so that the refresh is never held up by the budget and meshes what a refresh of its own
    // would.
    const double occupation = double(Occupation());
    const double besoin = occupation + double(p->dexel->MemoireComptee()) + double(blocs.size()) * OCTETS_BLOC_MAX;
    // Over the budget the copy is given up without a diagnostic; the ordinary refresh makes its
    // own check.
    if (besoin > Budget()) {
        p->ombre.reset();
        return false;
    }
    const bool neuve = !p->ombre;
    if (neuve) p->ombre = std::make_unique<NCSolideDexel>(p->dexel->Noyau());
    bool entiere = false;
    // Brings the copy up to the present grids; entiere says whether it had to be made whole rather
    // than from the changes.
    if (!p->dexel->MaillagesAJour(*p->ombre, entiere)) {
        p->ombre.reset();
        return false;
    }
    // Counts the whole copies made in a row, the first one apart. Two in succession stop the
    // preparation at the next call, while a copy made from changes sets the count back to 0.
    p->suivisRompus = entiere && !neuve ? p->suivisRompus + 1 : 0;
    // The blocks are taken off the live grids' list now, so that cuts made during the refresh mark
    // them afresh for the next one.
    for (const int b : blocs) p->dexel->BlocMaille(b);
    p->preparee.active = true;
    p->preparee.blocs = std::move(blocs);
    p->preparee.zones = std::move(zones);
    m_preparees.push_back(p);
    return true;
}

void NCKitDexel::AttendsMiseAJour() const
{
    // The refresh thread goes straight through: the kit calls made by its own job would otherwise
    // wait for that job to end.
    if (!m_fil.IsEnCours() || m_fil.IsFil()) return;
    // The waiting thread meshes blocks of the refresh while it has some to take, then waits
    // for the rest (the sending, the last blocks).
    const auto fin = std::chrono::steady_clock::now() + NCFilMiseAJour::ATTENTE_ACTIVE;
    // After a block meshed by Aide the loop starts again at once. When there is nothing to take it
    // pauses, and looks at the clock every 64th turn, since reading it costs more than a pause.
    for (unsigned i = 1; m_fil.IsEnCours(); ++i) {
        if (m_aide.Aide()) continue;
        _mm_pause();
        if (i % 64 == 0 && std::chrono::steady_clock::now() >= fin) break;
    }
    m_fil.Attends();
}

void NCKitDexel::Differe(std::function<void()> tache)
{
    // One refresh at a time: the one under way ends before the next is handed over.
    AttendsMiseAJour();
    m_fil.Lance(std::move(tache));
}

LtStatus NCKitDexel::LiViUpdatePolygons(LtPrimitive solide, int tout)
{
    AttendsMiseAJour();
    // A prepared solid is refreshed from its copy of the grids, the blocks it noted and the
    // room it found, on whichever thread: without a look at the rest of the kit.
    for (NCPrimitiveDexel* q : m_preparees) {
        if (q != reinterpret_cast<NCPrimitiveDexel*>(solide) || !q->preparee.active) continue;
        if (tout == 0) break;
        // The preparation is taken out before it is used, so that it serves once. Removing the
        // entry inside the loop is harmless because this branch returns.
        NCPrimitiveDexel::MiseAJourPreparee preparee = std::move(q->preparee);
        q->preparee = {};
        m_preparees.erase(std::find(m_preparees.begin(), m_preparees.end(), q));
        bool envoyes = true;
        NCMaillageBloc vide;
        const auto prets = [&](const int* b, size_t n) {
            for (size_t i = 0; i < n; ++i) {
                const auto m = q->maillages.find(b[i]);
                // Envoie stands before the && so that the remaining blocks are still sent after
                // one has failed. A block without a mesh sends the empty one, which removes its
                // list.
                envoyes = Envoie(q, b[i], m == q->maillages.end() ? vide : m->second, true) && envoyes;
            }
        };
        // No limit is passed because PrepareMiseAJour counted the worst case against the budget.
        // The meshing reads q->ombre, which leaves the live grids free for the next cuts.
        q->MailleBlocs(*q->ombre, preparee.blocs, preparee.zones, SIZE_MAX, OCTETS_TRIANGLE_LISTE, prets, false,
                       &m_aide);
        q->blocsAEnvoyer.clear();
        q->toutAEnvoyer = !envoyes;
        return LI_OK;
    }
    NCPrimitiveDexel* p = Primitive(solide);
    if (!p || !p->IsSolide()) return LI_STATUS_ARGUMENT;
    // Prepared, but asked for the whole surface: the marks the preparation took are gone, so
    // every block is meshed again.
    if (p->preparee.active) {
        // The record goes with its entry in m_preparees, so that the next preparation starts
        // afresh.
        p->preparee = {};
        m_preparees.erase(std::remove(m_preparees.begin(), m_preparees.end(), p), m_preparees.end());
        if (p->dexel) p->dexel->NoteToutModifie();
    }
    if (!p->dexel && !Dexel(p)) return LI_STATUS_ARGUMENT;
    // The solid's meshes and lists may take what the rest of the kit leaves of the budget.
    const size_t propre = p->CoutMaillages(p->listes.empty() ? 0 : OCTETS_TRIANGLE_LISTE);
    // A negative rest is passed on as 0 below.
    const double reste = Budget() - double(Occupation() - propre);
    // A solid shown for the first time gets each block as soon as it is meshed, while the next
    // ones are: its whole surface is sent, and every mesh is new. A refresh with nothing left
    // from before sends each changed block the same way, in the order it would have them.
    const bool relais = p->maillages.empty() && p->listes.empty() && (tout == 0 || p->toutAEnvoyer);
    const bool flux = relais || (tout != 0 && !p->toutAEnvoyer && p->blocsAEnvoyer.empty());
    // A block's marks say what changed since its list got its mesh, however many times it was
    // meshed since (a pick or a section meshes between two sendings).
    const bool suite = tout != 0 && !p->toutAEnvoyer;
    bool envoyes = true;
    NCMaillageBloc vide;
    const auto prets = [&](const int* b, size_t n) {
        for (size_t i = 0; i < n; ++i) {
            const auto m = p->maillages.find(b[i]);
            envoyes = Envoie(p, b[i], m == p->maillages.end() ? vide : m->second, suite) && envoyes;
        }
    };
    if (!p->MetAJourMaillages(reste > 0 ? size_t(reste) : 0, OCTETS_TRIANGLE_LISTE,
                              flux ? std::function<void(const int*, size_t)>(prets) : nullptr)) {
        // The blocks sent already are not sent again.
        if (flux && !relais) p->blocsAEnvoyer.clear();
        // The figure reported is what the rest of the kit holds, plus this solid's meshes with
        // their lists.
        const size_t occupe = Occupation() - p->CoutMaillages(p->listes.empty() ? 0 : OCTETS_TRIANGLE_LISTE);
        Refuse(double(occupe + p->CoutMaillages(OCTETS_TRIANGLE_LISTE)), "The display of a machined solid");
        return LI_STATUS_MEMOIRE;
    }
    std::vector<int> blocs;
    // The whole surface for new lists: the lists made before belong to another owner.
    if (tout == 0) p->listes.clear();
    if (flux) {
        // Sent as they were meshed.
    } else if (tout == 0 || p->toutAEnvoyer) {
        // The whole surface also takes in the lists whose block no longer has a mesh; sent empty,
        // they are removed.
        for (const auto& [b, m] : p->maillages) blocs.push_back(b);
        for (const auto& [b, l] : p->listes)
            if (!p->maillages.count(b)) blocs.push_back(b);
    } else {
        blocs = p->blocsAEnvoyer;
    }
    // Sorted and without repeats, so that a block is sent once and the order does not depend on
    // the containers.
    std::sort(blocs.begin(), blocs.end());
    blocs.erase(std::unique(blocs.begin(), blocs.end()), blocs.end());
    for (const int b : blocs) {
        const auto m = p->maillages.find(b);
        envoyes = Envoie(p, b, m == p->maillages.end() ? vide : m->second, suite) && envoyes;
    }
    p->blocsAEnvoyer.clear();
    // Lists left without their mesh get the whole surface next time.
    p->toutAEnvoyer = !envoyes;
    return LI_OK;
}
LtStatus NCKitDexel::LiViSolidGetRemovedVolume(LtPrimitive solide, double& volume)
{
    volume = 0.0;
    NCPrimitiveDexel* p = Primitive(solide);
    if (!p || !p->IsSolide()) return LI_STATUS_ARGUMENT;
    // Measured on the live grids and without waiting, as a prepared refresh reads a copy. Before
    // the grids exist nothing has been removed, and a volume above the baseline counts as 0.
    if (p->dexel) volume = std::max(0.0, p->volumeInitial - p->dexel->Volume());
    return LI_OK;
}
LtStatus NCKitDexel::LiViSolidGetVolume(LtPrimitive solide, double& volume)
{
    AttendsMiseAJour();
    volume = 0.0;
    NCPrimitiveDexel* p = Primitive(solide);
    if (!p || !p->IsSolide()) return LI_STATUS_ARGUMENT;
    if (p->dexel) {
        volume = p->dexel->Volume();
        return LI_OK;
    }
    // The divergence theorem over the triangles.
    const auto& t = p->triangles;
    // Each triangle adds the signed volume of the tetrahedron it makes with the origin. The parts
    // outside cancel out when the surface is closed and wound outwards; wound inwards, the sum is
    // negative.
    for (size_t i = 0; i + 8 < t.size(); i += 9)
        volume += (double(t[i]) * (double(t[i + 4]) * t[i + 8] - double(t[i + 5]) * t[i + 7]) -
                   double(t[i + 1]) * (double(t[i + 3]) * t[i + 8] - double(t[i + 5]) * t[i + 6]) +
                   double(t[i + 2]) * (double(t[i + 3]) * t[i + 7] - double(t[i + 4]) * t[i + 6])) /
                  6.0;
    return LI_OK;
}
int NCKitDexel::LiViSolidGetNumParts(LtPrimitive solide)
{
    AttendsMiseAJour();
    NCPrimitiveDexel* p = Primitive(solide);
    if (!p || !p->IsSolide()) return 0;
    // Without grids the parts are not told apart: triangles count as one part, and none as 0.
    if (!p->dexel) return p->triangles.empty() ? 0 : 1;
    return NCPiecesDexel::Compte(*p->dexel);
}
LtStatus NCKitDexel::LiViSolidSplit(LtPrimitive solide, std::vector<LtPrimitive>& pieces)
{
    AttendsMiseAJour();
    pieces.clear();
    NCPrimitiveDexel* p = Primitive(solide);
    if (!p || !p->IsSolide() || !Dexel(p)) return LI_STATUS_ARGUMENT;
    std::vector<std::unique_ptr<NCSolideDexel>> morceaux = NCPiecesDexel::Separe(*p->dexel);
    if (morceaux.empty()) return LI_STATUS_ECHEC;
    p->morceaux.clear();
    for (auto& m : morceaux) {
        // Each piece becomes a solid of its own with the original's kind, material and placement,
        // and its present volume as baseline. The original remembers them so that LiViSolidUnsplit
        // can bring them back.
        NCPrimitiveDexel* q = NouvellePrimitive(NCPrimitiveDexel::SOLIDE);
        q->genre = p->genre;
        q->materiau = p->materiau;
        std::memcpy(q->transformation, p->transformation, sizeof q->transformation);
        q->dexel = std::move(m);
        q->volumeInitial = q->dexel->Volume();
        p->morceaux.push_back(q);
        pieces.push_back(reinterpret_cast<LtPrimitive>(q));
    }
    // The lattice is copied by value: the next call sets up again the very object it comes from.
    const NCReseauDexel r = p->dexel->Reseau();
    p->dexel->Dimensionne(r);
    p->dexel->NoteToutModifie();
    return LI_OK;
}
LtStatus NCKitDexel::LiViSolidUnsplit(LtPrimitive solide)
{
    AttendsMiseAJour();
    NCPrimitiveDexel* p = Primitive(solide);
    if (!p || !p->IsSolide() || !p->dexel) return LI_STATUS_ARGUMENT;
    // Pieces destroyed in the meantime are skipped, so their material does not return.
    // DetruitPrimitive does not touch morceaux, so the loop can go on after it.
    for (NCPrimitiveDexel* q : p->morceaux) {
        if (!m_vivantes.count(q) || !q->dexel) continue;
        p->dexel->Union(*q->dexel);
        DetruitPrimitive(q);
    }
    p->morceaux.clear();
    p->dexel->NoteToutModifie();
    p->toutAEnvoyer = true;
    return LI_OK;
}
LtAttributeClass NCKitDexel::LiViGetPredefinedAttributeClass(int numero)
{
    AttendsMiseAJour();
    // One object a number, made when it is first asked for, so that the same number gives the same
    // handle.
    for (auto& c : m_classesAttributs)
        if (*c == numero) return reinterpret_cast<LtAttributeClass>(c.get());
    m_classesAttributs.push_back(std::make_unique<int>(numero));
    return reinterpret_cast<LtAttributeClass>(m_classesAttributs.back().get());
}
LtStatus NCKitDexel::LiViSolidSetAttribute(LtPrimitive solide, int, LtAttributeClass classe, LtMaterial valeur)
{
    AttendsMiseAJour();
    NCPrimitiveDexel* p = Primitive(solide);
    if (!p || !classe) return LI_STATUS_ARGUMENT;
    // The colour attribute paints the whole body: its own faces and those cut.
    p->materiau = valeur;
    if (p->dexel) {
        std::vector<NCSolideDexel::Entree> rayon;
        const uint8_t i = IndexMateriau(valeur);
        const NCReseauDexel& R = p->dexel->Reseau();
        // The material is stored with each entry of each ray, so the three grids are rewritten in
        // full. Clearing the mark also takes away the clash colour of earlier collisions.
        for (int axe = 0; axe < 3; ++axe)
            for (int iv = 0; iv < R.n[AxeV(axe)]; ++iv)
                for (int iu = 0; iu < R.n[AxeU(axe)]; ++iu) {
                    p->dexel->LitRayon(axe, iu, iv, rayon);
                    if (rayon.empty()) continue;
                    for (auto& e : rayon) {
                        e.materiau = i;
                        e.marque = 0;
                    }
                    p->dexel->EcritRayon(axe, iu, iv, rayon);
                }
        // The rays were written one by one, so the grid's totals and marks are brought up to date
        // once, after the last of them.
        p->dexel->Resume();
        p->dexel->NoteToutModifie();
    }
    p->toutAEnvoyer = true;
    return LI_OK;
}
LtStatus NCKitDexel::LiViSolidSetPlaneAttributes(LtPrimitive solide, const LtPoint& point, const LtPoint& normale,
                                                 int nombre, const LtAttributeClass*, const LtMaterial* valeurs)
{
    AttendsMiseAJour();
    NCPrimitiveDexel* p = Primitive(solide);
    if (!p || nombre < 1 || !valeurs) return LI_STATUS_ARGUMENT;
    NCPrimitiveDexel::PlanPeint pp;
    Copie(point, pp.point);
    Copie(normale, pp.normale);
    if (!Normalise(pp.normale)) return LI_STATUS_ARGUMENT;
    // The first value is the one applied. Planes add up from call to call, and FacesEnvoyees looks
    // for the faces lying in them. A solid with painted planes is no longer prepared for a refresh
    // beside the cuts.
    pp.materiau = valeurs[0];
    p->plansPeints.push_back(pp);
    p->toutAEnvoyer = true;
    return LI_OK;
}
LtStatus NCKitDexel::LiViSolidSetFacetTolerance(LtPrimitive solide, double tolerance)
{
    AttendsMiseAJour();
    NCPrimitiveDexel* p = Primitive(solide);
    if (!p || !(tolerance > 0)) return LI_STATUS_ARGUMENT;
    p->tolerance = tolerance;
    // A body also has its shape prepared anew; a plain solid just notes the value.
    if (p->outil && !p->outil->ChangeTolerance(tolerance)) return LI_STATUS_ECHEC;
    return LI_OK;
}
LtStatus NCKitDexel::LiViSolidPairSetInteractType(LtPrimitive corps, LtPrimitive brut, int type)
{
    AttendsMiseAJour();
    NCPrimitiveDexel* c = Primitive(corps);
    NCPrimitiveDexel* b = Primitive(brut);
    if (!c || !b) return LI_STATUS_ARGUMENT;
    // Held by the body and keyed by the stock; it comes before the session's type in BalaieCorps
    // and is the one Tournage goes by.
    c->interactions[b] = type;
    return LI_OK;
}
LtPrimitive NCKitDexel::LiViSolidCreateSlice(LtPrimitive solide, const LtPoint& point, const LtPoint& normale)
{
    AttendsMiseAJour();
    NCPrimitiveDexel* p = Primitive(solide);
    if (!p || !p->IsSolide() || !Dexel(p)) return nullptr;
    double q[3], n[3];
    Copie(point, q);
    Copie(normale, n);
    std::vector<NCSectionDexel::Contour> contours = NCSectionDexel::Coupe(*p->dexel, q, n);
    // Null when the plane does not meet the solid. Otherwise the outlines form a primitive of
    // their own, to be read through the boundary walk.
    if (contours.empty()) return nullptr;
    NCPrimitiveDexel* t = NouvellePrimitive(NCPrimitiveDexel::TRANCHE);
    t->contours = std::move(contours);
    return reinterpret_cast<LtPrimitive>(t);
}
LtStatus NCKitDexel::LiViSolidSetPosition(LtPrimitive solide, const LtPoint& origine)
{
    AttendsMiseAJour();
    NCPrimitiveDexel* p = Primitive(solide);
    if (!p) return LI_STATUS_ARGUMENT;
    // A body keeps its place in its pose, and is set there without a sweep. A solid keeps it in
    // the last column of its matrix, whose rotation stays.
    if (p->sorte == NCPrimitiveDexel::CORPS) {
        Copie(origine, p->pose.p);
    } else {
        p->transformation[3] = origine.x;
        p->transformation[7] = origine.y;
        p->transformation[11] = origine.z;
    }
    return LI_OK;
}
LtStatus NCKitDexel::LiViSolidSetOrientation(LtPrimitive solide, const LtPoint& x, const LtPoint& z)
{
    AttendsMiseAJour();
    NCPrimitiveDexel* p = Primitive(solide);
    double X[3], Z[3], Y[3];
    Copie(x, X);
    Copie(z, Z);
    if (!p || !Normalise(X) || !Normalise(Z)) return LI_STATUS_ARGUMENT;
    // A turning tool works in a plane, so the X and Z components are enough and the pose is not
    // touched. These two axes are what Tournage passes to the sweep.
    if (p->outil && p->outil->GetGenre() == NCOutilDexel::TOURNAGE) {
        // The section's axes in the lathe's XZ plane.
        p->axeX[0] = X[0];
        p->axeX[1] = X[2];
        p->axeY[0] = Z[0];
        p->axeY[1] = Z[2];
        return LI_OK;
    }
    // Z is kept and X made square to it: with Z along (0,0,1), an X leaning as (1,0,1) becomes
    // (1,0,0). An X parallel to Z leaves nothing and is refused. Y then closes a right-handed
    // frame.
    const double d = Scalaire(X, Z);
    for (int i = 0; i < 3; ++i) X[i] -= d * Z[i];
    if (!Normalise(X)) return LI_STATUS_ARGUMENT;
    Vectoriel(Z, X, Y);
    if (p->sorte == NCPrimitiveDexel::CORPS) {
        std::memcpy(p->pose.axe, Z, sizeof Z);
        std::memcpy(p->pose.x, X, sizeof X);
    } else {
        // The axes go in as columns, so the matrix takes the solid's own directions to them; the
        // translation stays.
        for (int i = 0; i < 3; ++i) {
            p->transformation[4 * i] = X[i];
            p->transformation[4 * i + 1] = Y[i];
            p->transformation[4 * i + 2] = Z[i];
        }
    }
    return LI_OK;
}
LtStatus NCKitDexel::LiViSolidRotate(LtPrimitive corps, const LtPoint& centre, const LtPoint& axe, double angle)
{
    NCPrimitiveDexel* p = Primitive(corps);
    if (!p || p->sorte != NCPrimitiveDexel::CORPS) return LI_STATUS_ARGUMENT;
    return Rotation(p, centre, axe, angle);
}
LtStatus NCKitDexel::LiViDefineComparison(LtPrimitive brut, LtPrimitive piece, int nombre, const double* seuils,
                                          const LtMaterial* couleurs, int)
{
    AttendsMiseAJour();
    NCPrimitiveDexel* b = Primitive(brut);
    NCPrimitiveDexel* q = Primitive(piece);
    if (!b || !q || nombre < 0 || (nombre > 0 && (!seuils || !couleurs))) return LI_STATUS_ARGUMENT;
    b->piece = q;
    // n thresholds cut the deviations into n + 1 bands, so couleurs must hold one more value than
    // seuils: -0.1 and 0.1 give undercut, within tolerance and material left over.
    // BandesComparaison expects the thresholds in rising order.
    b->seuils.assign(seuils, seuils + nombre);
    if (couleurs)
        b->bandes.assign(couleurs, couleurs + nombre + 1);
    else
        b->bandes.clear();
    b->toutAEnvoyer = true;
    return LI_OK;
}

// Moving bodies.

void NCKitDexel::BalaieCorps(NCPrimitiveDexel* corps, const NCPoseDexel& debut, const NCPoseDexel& fin, bool porteOutil,
                             int interactionParDefaut)
{
    if (!corps->outil) return;
    double v;
    const bool marquage = Controle(LI_CONTROL_MARQUE_COLLISIONS, v) && v != 0.0;
    for (NCPrimitiveDexel* brut : Bruts()) {
        // The type set for this pair decides first. Failing that, mode 1 takes the caller's
        // default and the other modes the body's session type.
        const auto it = corps->interactions.find(brut);
        const int type = it != corps->interactions.end()
                             ? it->second
                             : (m_session->mode == 1 ? interactionParDefaut : corps->interactionSession);
        if (type == LI_INTERACTION_COUPE) {
            const uint8_t materiau = IndexMateriau(corps->materiauCoupe);
            if (corps->materiauChoc) {
                // The refresh under way reads the clash materials.
                const auto c = m_chocs.find(materiau);
                if (c == m_chocs.end() || c->second != corps->materiauChoc) {
                    // A cut normally runs beside the refresh, so the wait comes only when the
                    // clash table really changes, as a rule at a tool's first cut.
                    AttendsMiseAJour();
                    m_chocs[materiau] = corps->materiauChoc;
                }
            }
            // coupe covers one sweep and has to live across Balaie: it is asked afterwards whether
            // the sweep marked an entry, which is reported as a collision.
            NCNoyauDexel::Coupe coupe(m_noyau.Noyau(), marquage);
            corps->outil->Balaie(*brut->dexel, debut, fin, m_numeroCoupe, materiau, true);
            if (coupe.MarqueEntree()) Diagnostic(LI_DIAG_WARNING, LI_DIAG_CONTACT, "tool collision");
        } else if (type == LI_INTERACTION_CONTACT || type == LI_INTERACTION_RECHERCHE) {
            // A contact test sweeps the same path without taking material, with no cut number,
            // material or marks, and its result says whether the body met the stock.
            NCNoyauDexel::Coupe coupe(m_noyau.Noyau(), false);
            if (corps->outil->Balaie(*brut->dexel, debut, fin, 0, 0, false))
                Diagnostic(LI_DIAG_WARNING, porteOutil ? LI_DIAG_CONTACT_PORTE_OUTIL : LI_DIAG_CONTACT,
                           porteOutil ? "holder contact" : "contact");
        }
    }
}

LtStatus NCKitDexel::Deplace(NCPrimitiveDexel* corps, const NCPoseDexel& fin, int interactionParDefaut)
{
    if (!corps || !corps->outil) return LI_STATUS_ARGUMENT;
    // A copy, because the body's pose changes at the end while each step is measured from the
    // start.
    const NCPoseDexel debut = corps->pose;
    // A turning axis is swept in steps small enough for the hull between two of them.
    const double c = std::clamp(Scalaire(debut.axe, fin.axe), -1.0, 1.0);
    const double angle = std::acos(c);
    // The farthest point from the tool's reference, holders included: for one angle it travels the
    // most, so it sets the step.
    double portee = std::max(
        {std::fabs(corps->outil->GetHaut()), std::fabs(corps->outil->GetBas()), corps->outil->GetRayon(), 1e-3});
    for (NCPrimitiveDexel* h : corps->porteOutils)
        if (h->outil) portee = std::max({portee, std::fabs(h->outil->GetHaut()), h->outil->GetRayon()});
    double tolerance = 0.05;
    for (NCPrimitiveDexel* b : Bruts()) tolerance = std::min(tolerance, b->dexel->Reseau().cellule / 2);
    // Between two axis positions the hull strays from the true path by about the reach times the
    // angle squared over 8. For 0.05 at a reach of 100 the step is 0.063 radians, so a turn of 0.5
    // takes 8 steps. Steps stay at or under 0.1.
    const double pas = std::min(0.1, std::sqrt(8.0 * tolerance / portee));
    const int n = angle > 1e-9 ? std::max(1, int(std::ceil(angle / pas))) : 1;
    NCPoseDexel a = debut;
    for (int k = 1; k <= n; ++k) {
        NCPoseDexel b;
        const double s = double(k) / n;
        // The position moves evenly along a straight line while the axis turns.
        for (int i = 0; i < 3; ++i) b.p[i] = debut.p[i] + s * (fin.p[i] - debut.p[i]);
        // A single step takes the end pose's axes as given, without a rotation that could round
        // them.
        if (n == 1) {
            std::memcpy(b.axe, fin.axe, sizeof b.axe);
            std::memcpy(b.x, fin.x, sizeof b.x);
        } else {
            // Turned about the common perpendicular of both axes.
            double w[3];
            Vectoriel(debut.axe, fin.axe, w);
            if (!Normalise(w)) {
                std::memcpy(b.axe, fin.axe, sizeof b.axe);
            } else {
                Tourne(w, angle * s, debut.axe, b.axe);
                Tourne(w, angle * s, debut.x, b.x);
            }
        }
        BalaieCorps(corps, a, b, false, interactionParDefaut);
        // The holders follow the tool step by step, so that a contact is found on the same path;
        // their flag selects the holder's own diagnostic.
        for (NCPrimitiveDexel* h : corps->porteOutils) BalaieCorps(h, a, b, true, interactionParDefaut);
        a = b;
    }
    // The exact end pose is stored, not the last step's, so rounding does not build up over a long
    // path.
    corps->pose = fin;
    for (NCPrimitiveDexel* h : corps->porteOutils) h->pose = fin;
    return LI_OK;
}

LtStatus NCKitDexel::Rotation(NCPrimitiveDexel* corps, const LtPoint& centre, const LtPoint& axe, double angle)
{
    double C[3], N[3];
    Copie(centre, C);
    Copie(axe, N);
    if (!corps->outil || !Normalise(N)) return LI_STATUS_ARGUMENT;
    const double theta = angle * PI / 180.0;
    // What remains after the part along the axis is taken off is the distance of the tool's point
    // from the axis.
    double r[3] = {corps->pose.p[0] - C[0], corps->pose.p[1] - C[1], corps->pose.p[2] - C[2]};
    const double d = Scalaire(r, N);
    for (int i = 0; i < 3; ++i) r[i] -= d * N[i];
    double tolerance = 0.05;
    for (NCPrimitiveDexel* b : Bruts()) tolerance = std::min(tolerance, b->dexel->Reseau().cellule / 2);
    // Adds the body's own extent, since its outer points may run on a wider circle than its
    // reference point.
    const double rho = Norme(r) + std::max(corps->outil->GetRayon(), std::fabs(corps->outil->GetHaut()));
    // A chord strays from its arc by rho times (1 - cos of half the step), which is solved here
    // for the step. With rho 100 and a tolerance of 0.05 that is about 3.6 degrees, so a quarter
    // turn takes 25 steps. No step exceeds 5 degrees.
    const double pas =
        std::min(5.0 * PI / 180.0, 2.0 * std::acos(std::max(-1.0, 1.0 - tolerance / std::max(rho, 1e-6))));
    const int n = std::clamp(int(std::ceil(std::fabs(theta) / std::max(pas, 1e-6))), 1, 100000);
    const NCPoseDexel depart = corps->pose;
    for (int k = 1; k <= n; ++k) {
        const double a = theta * k / n;
        NCPoseDexel q;
        // Each pose is turned from the starting one and not from the step before, so that errors
        // do not add up.
        const double rel[3] = {depart.p[0] - C[0], depart.p[1] - C[1], depart.p[2] - C[2]};
        double t[3];
        Tourne(N, a, rel, t);
        for (int i = 0; i < 3; ++i) q.p[i] = C[i] + t[i];
        Tourne(N, a, depart.axe, q.axe);
        Tourne(N, a, depart.x, q.x);
        // The arc is swept as straight moves between its points, with the interactions that
        // Deplace applies to any cut.
        const LtStatus s = Deplace(corps, q, LI_INTERACTION_AUCUNE);
        if (s != LI_OK) return s;
    }
    return LI_OK;
}

LtStatus NCKitDexel::Tournage(NCPrimitiveDexel* outil, const double fin[3])
{
    if (!outil || !outil->outil || outil->outil->GetGenre() != NCOutilDexel::TOURNAGE) return LI_STATUS_ARGUMENT;
    Tour* tour = nullptr;
    // Takes a running lathe with a live stock, and the tool's chosen stock if it has one. Where
    // several qualify, the last one made is used.
    for (auto& t : m_tours)
        if (t->marche && t->brut && m_vivantes.count(t->brut) &&
            (!outil->brutTournage || t->brut == outil->brutTournage))
            tour = t.get();
    if (!tour || !Dexel(tour->brut)) return LI_STATUS_ARGUMENT;
    NCPrimitiveDexel* brut = tour->brut;
    const auto it = outil->interactions.find(brut);
    // Without a type set for this pair the tool moves and does nothing to the stock.
    const int type = it == outil->interactions.end() ? LI_INTERACTION_AUCUNE : it->second;
    if (type == LI_INTERACTION_COUPE) {
        outil->outil->BalaieTournage(*brut->dexel, tour->axes, outil->pose.p, fin, outil->axeX, outil->axeY,
                                     m_numeroCoupe, IndexMateriau(outil->materiauCoupe), true);
    } else if (type == LI_INTERACTION_CONTACT || type == LI_INTERACTION_RECHERCHE) {
        if (outil->outil->BalaieTournage(*brut->dexel, tour->axes, outil->pose.p, fin, outil->axeX, outil->axeY, 0, 0,
                                         false))
            Diagnostic(LI_DIAG_WARNING, LI_DIAG_CONTACT, "contact");
    }
    // The tool ends at the target even when it neither cut nor touched, so that the next move
    // starts there.
    std::memcpy(outil->pose.p, fin, 3 * sizeof(double));
    return LI_OK;
}

// Visicut tools.

LtStatus NCKitDexel::LiViToolSelect(LtPrimitive outil, int actif)
{
    NCPrimitiveDexel* p = Primitive(outil);
    if (!p || !p->outil) return LI_STATUS_ARGUMENT;
    p->selectionne = actif != 0;
    return LI_OK;
}
LtStatus NCKitDexel::LiViToolSetPosition(LtPrimitive outil, const LtPoint& position)
{
    NCPrimitiveDexel* p = Primitive(outil);
    if (!p || !p->outil) return LI_STATUS_ARGUMENT;
    // A jump: nothing is swept between the old and the new place. The holders take the tool's
    // whole pose.
    Copie(position, p->pose.p);
    for (NCPrimitiveDexel* h : p->porteOutils) h->pose = p->pose;
    return LI_OK;
}
LtStatus NCKitDexel::LiViToolSetAxis(LtPrimitive outil, const LtPoint& axe)
{
    NCPrimitiveDexel* p = Primitive(outil);
    double a[3];
    Copie(axe, a);
    if (!p || !p->outil || !Normalise(a)) return LI_STATUS_ARGUMENT;
    std::memcpy(p->pose.axe, a, sizeof a);
    // X keeps as much of its old direction as the new axis allows, so that a tool that is not
    // round does not spin at a small tilt.
    const double d = Scalaire(p->pose.x, a);
    for (int i = 0; i < 3; ++i) p->pose.x[i] -= d * a[i];
    if (!Normalise(p->pose.x)) {
        // The old X ran along the new axis, so another is made from a coordinate axis that is not
        // close to it. For an axis of (0,0,1) that is (1,0,0), y comes out as (0,1,0) and X as
        // (1,0,0).
        const double e[3] = {std::fabs(a[0]) < 0.9 ? 1.0 : 0.0, std::fabs(a[0]) < 0.9 ? 0.0 : 1.0, 0.0};
        double y[3];
        Vectoriel(a, e, y);
        Vectoriel(y, a, p->pose.x);
        Normalise(p->pose.x);
    }
    for (NCPrimitiveDexel* h : p->porteOutils) h->pose = p->pose;
    return LI_OK;
}
LtStatus NCKitDexel::LiViToolAttachHolder(LtPrimitive outil, LtPrimitive porteOutil, int)
{
    AttendsMiseAJour();
    NCPrimitiveDexel* p = Primitive(outil);
    NCPrimitiveDexel* h = Primitive(porteOutil);
    if (!p || !h || p == h) return LI_STATUS_ARGUMENT;
    // Attaching the same holder twice keeps one entry; otherwise it would be swept twice at each
    // move.
    if (std::find(p->porteOutils.begin(), p->porteOutils.end(), h) == p->porteOutils.end()) p->porteOutils.push_back(h);
    h->porteur = p;
    h->pose = p->pose;
    return LI_OK;
}
LtStatus NCKitDexel::LiViToolDoLinearCut(LtPrimitive outil, const LtPoint& position)
{
    NCPrimitiveDexel* p = Primitive(outil);
    if (!p) return LI_STATUS_ARGUMENT;
    NCPoseDexel fin = p->pose;
    Copie(position, fin.p);
    // The axis is the present one, so this is a single straight sweep. In mode 1 a stock without a
    // type for this tool is left alone.
    return Deplace(p, fin, LI_INTERACTION_AUCUNE);
}
LtStatus NCKitDexel::LiViToolDo5AxisLinearCut(LtPrimitive outil, const LtPoint& position, const LtPoint& axe)
{
    NCPrimitiveDexel* p = Primitive(outil);
    if (!p) return LI_STATUS_ARGUMENT;
    NCPoseDexel fin = p->pose;
    Copie(position, fin.p);
    Copie(axe, fin.axe);
    if (!Normalise(fin.axe)) return LI_STATUS_ARGUMENT;
    // X follows the axis' turn.
    double w[3];
    Vectoriel(p->pose.axe, fin.axe, w);
    // X is carried by the rotation that takes the old axis to the new one. With parallel axes
    // there is no common perpendicular, and X stays as it was.
    if (Normalise(w)) Tourne(w, std::acos(std::clamp(Scalaire(p->pose.axe, fin.axe), -1.0, 1.0)), p->pose.x, fin.x);
    return Deplace(p, fin, LI_INTERACTION_AUCUNE);
}
LtStatus NCKitDexel::LiViTurningToolSelect(LtPrimitive outil, LtPrimitive brut, LtLathe, int actif)
{
    NCPrimitiveDexel* p = Primitive(outil);
    if (!p || !p->outil) return LI_STATUS_ARGUMENT;
    p->selectionne = actif != 0;
    // Ties the tool to one stock; deselecting lifts the tie, and Tournage then takes any running
    // lathe.
    p->brutTournage = actif ? Primitive(brut) : nullptr;
    return LI_OK;
}
LtStatus NCKitDexel::LiViTurningToolSetPosition(LtPrimitive outil, const LtPoint& position)
{
    NCPrimitiveDexel* p = Primitive(outil);
    if (!p || !p->outil) return LI_STATUS_ARGUMENT;
    Copie(position, p->pose.p);
    return LI_OK;
}
LtStatus NCKitDexel::LiViTurningToolDoSmoothLinearCut(LtPrimitive outil, const LtPoint& position)
{
    double fin[3];
    Copie(position, fin);
    return Tournage(Primitive(outil), fin);
}
LtStatus NCKitDexel::LiViTurningToolDoSmoothArcCut(LtPrimitive outil, const LtPoint& centre, double angle)
{
    NCPrimitiveDexel* p = Primitive(outil);
    if (!p || !p->outil) return LI_STATUS_ARGUMENT;
    // About the lathe frame's Y axis through the centre, in steps of the turning facets.
    double facettes = 64, v;
    // Fewer than 4 facets is not accepted as a circle. With the default of 64 a step is 5.625
    // degrees, so an arc of 100 degrees takes 18 steps.
    if (Controle(LI_CONTROL_TU_NUM_TURN_FACETS, v) && v >= 4) facettes = v;
    const double theta = angle * PI / 180.0;
    const int n = std::clamp(int(std::ceil(std::fabs(theta) / (2 * PI / facettes))), 1, 100000);
    // Measured from the centre in X and Z. Y is kept as it stands, because a turn about the Y axis
    // does not change it.
    const double depart[3] = {p->pose.p[0] - centre.x, p->pose.p[1], p->pose.p[2] - centre.z};
    const double y[3] = {0, 1, 0};
    for (int k = 1; k <= n; ++k) {
        double r[3];
        Tourne(y, theta * k / n, depart, r);
        const double fin[3] = {centre.x + r[0], r[1], centre.z + r[2]};
        const LtStatus s = Tournage(p, fin);
        if (s != LI_OK) return s;
    }
    return LI_OK;
}
LtStatus NCKitDexel::LiViWireToolSelect(LtPrimitive outil, int actif) { return LiViToolSelect(outil, actif); }
LtStatus NCKitDexel::LiViWireToolSetPosition(LtPrimitive outil, const LtPoint& bas, const LtPoint& haut)
{
    NCPrimitiveDexel* p = Primitive(outil);
    if (!p || !p->outil) return LI_STATUS_ARGUMENT;
    Copie(bas, p->pose.p);
    // The wire's axis runs from its lower to its upper point; if the two coincide, the former axis
    // is kept.
    double a[3] = {haut.x - bas.x, haut.y - bas.y, haut.z - bas.z};
    if (Normalise(a)) std::memcpy(p->pose.axe, a, sizeof a);
    return LI_OK;
}
LtStatus NCKitDexel::LiViWireToolDo2AxisCut(LtPrimitive outil, const LtPoint& position)
{
    return LiViToolDoLinearCut(outil, position);
}
LtStatus NCKitDexel::LiViWireToolDo4AxisCut(LtPrimitive outil, const LtPoint& position, const LtPoint& axe)
{
    return LiViToolDo5AxisLinearCut(outil, position, axe);
}
LtStatus NCKitDexel::LiViWireToolDefineArcCut(LtPrimitive outil, const LtPoint& centre, double angle)
{
    NCPrimitiveDexel* p = Primitive(outil);
    if (!p || !p->outil) return LI_STATUS_ARGUMENT;
    // Turns about a line through the centre parallel to the wire. The sweep is made in this call.
    return Rotation(p, centre, LtPoint{p->pose.axe[0], p->pose.axe[1], p->pose.axe[2]}, angle);
}

// Lathes.

LtLathe NCKitDexel::LiViLatheCreate(LtReference brut)
{
    AttendsMiseAJour();
    Reference* r = Ref(brut);
    if (!r || !m_vivantes.count(r->primitive)) return nullptr;
    Tour* t = Cree(m_tours);
    // The first reference of the list gives the stock; the lathe cuts once it has been started and
    // its axes set.
    t->brut = r->primitive;
    return reinterpret_cast<LtLathe>(t);
}
LtStatus NCKitDexel::LiViLatheStart(LtLathe tour)
{
    AttendsMiseAJour();
    if (!tour) return LI_STATUS_ARGUMENT;
    reinterpret_cast<Tour*>(tour)->marche = true;
    return LI_OK;
}
LtStatus NCKitDexel::LiViLatheStop(LtLathe tour)
{
    AttendsMiseAJour();
    if (!tour) return LI_STATUS_ARGUMENT;
    reinterpret_cast<Tour*>(tour)->marche = false;
    return LI_OK;
}
LtStatus NCKitDexel::LiViLatheSetAxes(LtLathe tour, const LtPoint& origine, const LtPoint& axe, const LtPoint& radial)
{
    AttendsMiseAJour();
    if (!tour) return LI_STATUS_ARGUMENT;
    NCTourDexel& a = reinterpret_cast<Tour*>(tour)->axes;
    Copie(origine, a.origine);
    Copie(axe, a.axe);
    Copie(radial, a.radial);
    if (!Normalise(a.axe)) return LI_STATUS_ARGUMENT;
    Normalise(a.radial);
    return LI_OK;
}
LtStatus NCKitDexel::LiViLatheGetAxes(LtLathe tour, LtPoint& origine, LtPoint& axe, LtPoint& radial)
{
    AttendsMiseAJour();
    if (!tour) return LI_STATUS_ARGUMENT;
    const NCTourDexel& a = reinterpret_cast<Tour*>(tour)->axes;
    origine = LtPoint{a.origine[0], a.origine[1], a.origine[2]};
    axe = LtPoint{a.axe[0], a.axe[1], a.axe[2]};
    radial = LtPoint{a.radial[0], a.radial[1], a.radial[2]};
    return LI_OK;
}

// One-stock sessions.

LtStatus NCKitDexel::LiMuToolSelect(LtPrimitive outil)
{
    NCPrimitiveDexel* p = Primitive(outil);
    if (!p || !p->outil || !m_session) return LI_STATUS_ARGUMENT;
    // The session's calls that name no tool act on this one, until another is selected or it is
    // destroyed.
    m_session->outil = p;
    p->selectionne = true;
    return LI_OK;
}
LtStatus NCKitDexel::LiMuToolAttachHolder(LtPrimitive outil, LtPrimitive porteOutil, int drapeau)
{
    AttendsMiseAJour();
    return LiViToolAttachHolder(outil, porteOutil, drapeau);
}
LtStatus NCKitDexel::LiMuToolSetPosition(const LtPoint& position)
{
    if (!m_session || !m_session->outil) return LI_STATUS_ARGUMENT;
    return LiViToolSetPosition(reinterpret_cast<LtPrimitive>(m_session->outil), position);
}
LtStatus NCKitDexel::LiMuToolSetAxis(const LtPoint& axe)
{
    if (!m_session || !m_session->outil) return LI_STATUS_ARGUMENT;
    return LiViToolSetAxis(reinterpret_cast<LtPrimitive>(m_session->outil), axe);
}
LtStatus NCKitDexel::LiMuToolDoLinearCut(const LtPoint& position, const LtPoint& axe)
{
    if (!m_session || !m_session->outil) return LI_STATUS_ARGUMENT;
    // The move is the five-axis one; with an axis equal to the present one it comes down to a
    // straight cut.
    return LiViToolDo5AxisLinearCut(reinterpret_cast<LtPrimitive>(m_session->outil), position, axe);
}
LtStatus NCKitDexel::LiMuGetRemovedVolume(double& volume)
{
    volume = 0.0;
    // Each stock is floored at 0 on its own, so that one that has grown does not hide what another
    // has lost.
    for (NCPrimitiveDexel* b : Bruts()) volume += std::max(0.0, b->volumeInitial - b->dexel->Volume());
    return LI_OK;
}
LtStatus NCKitDexel::LiMuDefineComparison(int nombre, const double* seuils, const LtMaterial* couleurs)
{
    AttendsMiseAJour();
    return ComparaisonSession(3, nombre, seuils, couleurs);
}
LtStatus NCKitDexel::ComparaisonSession(int mode, int nombre, const double* seuils, const LtMaterial* couleurs)
{
    // Each live session kind takes its own comparison only.
    if (!m_session || m_session->mode != mode) return LI_STATUS_ARGUMENT;
    // The part is the last solid of the session that is not of the stock kind; without one there
    // is nothing to compare with, and the call fails.
    NCPrimitiveDexel* piece = nullptr;
    for (NCPrimitiveDexel* p : m_session->solides)
        if (p->genre != LI_SOLIDE_BRUT) piece = p;
    const std::vector<NCPrimitiveDexel*> bruts = Bruts();
    // Outside mode 1 Bruts also returns the part itself, which must not be compared with itself.
    for (NCPrimitiveDexel* b : bruts)
        if (b != piece && piece)
            LiViDefineComparison(reinterpret_cast<LtPrimitive>(b), reinterpret_cast<LtPrimitive>(piece), nombre, seuils,
                                 couleurs, 0);
    return piece ? LI_OK : LI_STATUS_ARGUMENT;
}
LtStatus NCKitDexel::LiMuSectionPlaneCreate(const LtPoint& point, const LtPoint& normale, LtMaterial)
{
    AttendsMiseAJour();
    if (!m_session) return LI_STATUS_ARGUMENT;
    // Point then normal, six numbers. LiExecute turns up to six of these planes into clipping
    // planes.
    m_session->sections.push_back({point.x, point.y, point.z, normale.x, normale.y, normale.z});
    return LI_OK;
}
LtStatus NCKitDexel::LiMuSectionPlaneDestroy(void* plan)
{
    AttendsMiseAJour();
    if (!m_session) return LI_STATUS_ARGUMENT;
    if (!plan) m_session->sections.clear();
    return LI_OK;
}
LtStatus NCKitDexel::LiRvToolSelect(LtPrimitive outil) { return LiMuToolSelect(outil); }
LtStatus NCKitDexel::LiRvToolAttachHolder(LtPrimitive outil, LtPrimitive porteOutil, int drapeau)
{
    AttendsMiseAJour();
    return LiViToolAttachHolder(outil, porteOutil, drapeau);
}
LtStatus NCKitDexel::LiRvToolSetPosition(const LtPoint& position) { return LiMuToolSetPosition(position); }
LtStatus NCKitDexel::LiRvToolDoLinearCut(const LtPoint& position)
{
    if (!m_session || !m_session->outil) return LI_STATUS_ARGUMENT;
    return LiViToolDoLinearCut(reinterpret_cast<LtPrimitive>(m_session->outil), position);
}
LtStatus NCKitDexel::LiRvSolidGetCutInfo(LtPrimitive solide, LtInfoCoupe& info, int)
{
    info = LtInfoCoupe{};
    // With a solid, its own removed volume; without one, the sum over the session's stocks.
    if (solide) {
        double v;
        const LtStatus s = LiViSolidGetRemovedVolume(solide, v);
        info.volume = v;
        return s;
    }
    return LiMuGetRemovedVolume(info.volume);
}
LtStatus NCKitDexel::LiRvDefineComparison(int, int nombre, const double* seuils, const LtMaterial* couleurs)
{
    AttendsMiseAJour();
    return ComparaisonSession(2, nombre, seuils, couleurs);
}
LtStatus NCKitDexel::LiRvStockSection(const LtPoint& point, const LtPoint& normale, LtMaterial materiau)
{
    AttendsMiseAJour();
    return LiMuSectionPlaneCreate(point, normale, materiau);
}

// Picking.

double NCKitDexel::PremierContact(NCPrimitiveDexel* p, const double o[3], const double d[3], double tmax) const
{
    const NCSolideDexel& s = *p->dexel;
    const NCReseauDexel& R = s.Reseau();
    std::vector<NCSolideDexel::Entree> rayon;
    // Looks at the Z ray nearest the point. Entries go in pairs, and the point is in material when
    // its depth lies above a start and at or under the end that follows.
    auto dedans = [&](double t) {
        const double q[3] = {o[0] + t * d[0], o[1] + t * d[1], o[2] + t * d[2]};
        const int i = int(std::lround(R.Indice(0, q[0]))), j = int(std::lround(R.Indice(1, q[1])));
        s.LitRayon(2, i, j, rayon);
        const double k = R.Indice(2, q[2]);
        for (size_t e = 0; e + 1 < rayon.size(); e += 2)
            if (k > rayon[e].profondeur && k <= rayon[e + 1].profondeur) return true;
        return false;
    };
    // Walks in steps of half a cell from the edge of the box; precedent stays at the last place
    // found empty.
    const double pas = R.cellule / 2;
    double precedent = 0.0;
    for (double t = 0.0; t <= tmax; t += pas) {
        if (dedans(t)) {
            double a = precedent, b = t;
            // a is outside and b inside, and each turn halves the gap between them. Thirty turns
            // bring 0.05 down to about 5e-11. A hit at the very start gives 0, since both ends are
            // equal.
            for (int k = 0; k < 30; ++k) {
                const double m = (a + b) / 2;
                if (dedans(m))
                    b = m;
                else
                    a = m;
            }
            return b;
        }
        precedent = t;
    }
    return -1.0;
}

LtStatus NCKitDexel::LiRayQuery(int, const LtPoint& origine, const LtPoint& direction, int& touche)
{
    AttendsMiseAJour();
    touche = 0;
    double o[3], d[3];
    Copie(origine, o);
    Copie(direction, d);
    if (!Normalise(d)) return LI_STATUS_ARGUMENT;
    double meilleur = -1.0;
    NCPrimitiveDexel* cible = nullptr;
    for (NCPrimitiveDexel* b : Bruts()) {
        double min[3], max[3];
        if (!b->dexel->Boite(min, max)) continue;
        // The ray's stretch across the solid's box.
        double t0 = 0.0, t1 = 1e300;
        for (int a = 0; a < 3; ++a) {
            // A ray parallel to two faces of the box cannot cross them: it has to run between
            // them, and then this axis does not limit the stretch.
            if (std::fabs(d[a]) < 1e-15) {
                if (o[a] < min[a] || o[a] > max[a]) t1 = -1;
                continue;
            }
            double u = (min[a] - o[a]) / d[a], v = (max[a] - o[a]) / d[a];
            // The faces are met in the reverse order when the direction is negative; after the
            // swap u is the way in and v the way out.
            if (u > v) std::swap(u, v);
            t0 = std::max(t0, u);
            t1 = std::min(t1, v);
        }
        if (t1 < t0) continue;
        const double debut[3] = {o[0] + t0 * d[0], o[1] + t0 * d[1], o[2] + t0 * d[2]};
        // Starts where the ray enters the box, so that empty space before it costs nothing, and
        // goes one cell past the way out so that rounding does not lose a hit at the far face.
        const double t = PremierContact(b, debut, d, t1 - t0 + b->dexel->Reseau().cellule);
        if (t >= 0 && (meilleur < 0 || t0 + t < meilleur)) {
            meilleur = t0 + t;
            cible = b;
        }
    }
    // A miss is not an error: touche stays 0, and the data of the last hit are kept.
    if (!cible) return LI_OK;
    touche = 1;
    m_toucheDistance = meilleur;
    // The face under the hit gives its cut number and normal.
    const double q[3] = {o[0] + meilleur * d[0], o[1] + meilleur * d[1], o[2] + meilleur * d[2]};
    // The face is looked up in the block meshes, which may lag behind the cuts.
    cible->MetAJourMaillages();
    double proche = 1e300;
    const NCReseauDexel& R = cible->dexel->Reseau();
    const int b0 = int(R.Indice(0, q[0])) / NCSolideDexel::BLOC, b1 = int(R.Indice(1, q[1])) / NCSolideDexel::BLOC,
              b2 = int(R.Indice(2, q[2])) / NCSolideDexel::BLOC;
    // The hit may lie at a block's border with its face in the next one, so the block and its
    // neighbours on each side are searched.
    for (int k = b2 - 1; k <= b2 + 1; ++k)
        for (int j = b1 - 1; j <= b1 + 1; ++j)
            for (int i = b0 - 1; i <= b0 + 1; ++i) {
                if (i < 0 || j < 0 || k < 0 || i >= cible->dexel->NombreBlocs(0) || j >= cible->dexel->NombreBlocs(1) ||
                    k >= cible->dexel->NombreBlocs(2))
                    continue;
                const auto m = cible->maillages.find(cible->dexel->IndexBloc(i, j, k));
                if (m == cible->maillages.end()) continue;
                for (size_t f = 0; f < m->second.NombreTriangles(); ++f) {
                    const float* a = &m->second.sommets[3 * size_t(m->second.triangles[3 * f])];
                    const float* b = &m->second.sommets[3 * size_t(m->second.triangles[3 * f + 1])];
                    const float* c = &m->second.sommets[3 * size_t(m->second.triangles[3 * f + 2])];
                    const double g[3] = {(a[0] + b[0] + c[0]) / 3 - q[0], (a[1] + b[1] + c[1]) / 3 - q[1],
                                         (a[2] + b[2] + c[2]) / 3 - q[2]};
                    // The nearest face is the one whose centre is closest to the hit; squared
                    // distances are enough for the comparison.
                    const double dist = Scalaire(g, g);
                    if (dist >= proche) continue;
                    proche = dist;
                    double u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]},
                           v[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
                    Vectoriel(u, v, m_toucheNormale);
                    Normalise(m_toucheNormale);
                    m_toucheCoupe = m->second.coupes[f];
                }
            }
    return LI_OK;
}
LtStatus NCKitDexel::LiRayHitData(int, int code, double* donnees, int taille)
{
    AttendsMiseAJour();
    if (!donnees || taille < 1) return LI_STATUS_ARGUMENT;
    // Answers about the last hit that LiRayQuery found: the distance, the cut number or the
    // normal, cut to the room the caller gives.
    switch (code) {
    case 1:
        donnees[0] = m_toucheDistance;
        if (taille > 1) donnees[1] = m_toucheDistance;
        return LI_OK;
    case 2: donnees[0] = double(m_toucheCoupe); return LI_OK;
    case 4: donnees[0] = 1.0; return LI_OK; // a plane
    case 5:
        for (int i = 0; i < 3 && i < taille; ++i) donnees[i] = m_toucheNormale[i];
        return LI_OK;
    default: return LI_STATUS_ARGUMENT;
    }
}
LtStatus NCKitDexel::LiSampleWindowDefine(const double rectangle[4], double& pasX, double& pasY, int& nombre)
{
    AttendsMiseAJour();
    pasX = pasY = 0.0;
    nombre = 0;
    const std::vector<NCPrimitiveDexel*> bruts = Bruts();
    if (bruts.empty()) return LI_STATUS_ARGUMENT;
    const NCReseauDexel& R = bruts.front()->dexel->Reseau();
    pasX = pasY = R.cellule;
    // The rectangle is given as the two X limits, then the two Y limits, and the nodes counted are
    // those within it: indices from 0.4 to 4.2 give nodes 1 to 4. LiSampleWindow uses the same
    // rounding, so this count is the room it needs.
    const int i0 = int(std::ceil(R.Indice(0, rectangle[0]))), i1 = int(std::floor(R.Indice(0, rectangle[1])));
    const int j0 = int(std::ceil(R.Indice(1, rectangle[2]))), j1 = int(std::floor(R.Indice(1, rectangle[3])));
    nombre = std::max(0, i1 - i0 + 1) * std::max(0, j1 - j0 + 1);
    return nombre > 0 ? LI_OK : LI_STATUS_ARGUMENT;
}
LtStatus NCKitDexel::LiSampleWindow(const double rectangle[4], float* hauteurs, float* normales)
{
    AttendsMiseAJour();
    const std::vector<NCPrimitiveDexel*> bruts = Bruts();
    if (bruts.empty() || !hauteurs || !normales) return LI_STATUS_ARGUMENT;
    const NCSolideDexel& s = *bruts.front()->dexel;
    const NCReseauDexel& R = s.Reseau();
    const int i0 = int(std::ceil(R.Indice(0, rectangle[0]))), i1 = int(std::floor(R.Indice(0, rectangle[1])));
    const int j0 = int(std::ceil(R.Indice(1, rectangle[2]))), j1 = int(std::floor(R.Indice(1, rectangle[3])));
    std::vector<NCSolideDexel::Entree> rayon;
    // The highest material on the Z ray, the last entry being the top of the last stretch; -1e30
    // marks a ray without material.
    auto haut = [&](int i, int j) {
        s.LitRayon(2, i, j, rayon);
        return rayon.empty() ? -1e30 : R.Coordonnee(2, rayon.back().profondeur);
    };
    // Row by row with X running fastest. The caller's arrays must hold one height and three normal
    // components for each node counted by LiSampleWindowDefine.
    size_t n = 0;
    for (int j = j0; j <= j1; ++j)
        for (int i = i0; i <= i1; ++i, ++n) {
            const double z = haut(i, j);
            hauteurs[n] = float(z);
            double zx0 = haut(i - 1, j), zx1 = haut(i + 1, j), zy0 = haut(i, j - 1), zy1 = haut(i, j + 1);
            // A neighbour without material would give a cliff of 1e30, so the node's own height
            // takes its place.
            if (zx0 < -1e29) zx0 = z;
            if (zx1 < -1e29) zx1 = z;
            if (zy0 < -1e29) zy0 = z;
            if (zy1 < -1e29) zy1 = z;
            // The normal of a height field comes from the slopes across the two neighbours. With
            // heights of 1 and 2 either side in X and a cell of 0.5, the X slope is 1 and the
            // normal leans as (-1, 0, 1).
            double g[3] = {-(zx1 - zx0) / (2 * R.cellule), -(zy1 - zy0) / (2 * R.cellule), 1.0};
            Normalise(g);
            for (int a = 0; a < 3; ++a) normales[3 * n + size_t(a)] = float(g[a]);
        }
    return LI_OK;
}

// Body files and STL.

LtStatus NCKitDexel::LiMWUViSolidSaveToFile(LtFichier fichier, int, int, LtPrimitive solide)
{
    AttendsMiseAJour();
    NCPrimitiveDexel* p = Primitive(solide);
    const auto f = m_fichiers.find(fichier);
    if (!p || f == m_fichiers.end() || !Dexel(p)) return LI_STATUS_ARGUMENT;
    // A solid that still has only triangles got its grids just above. The stream holds the grids
    // and the kind; the placement is not in it.
    return NCFichierDexel::Ecrit(f->second, *p->dexel, p->genre) ? LI_OK : LI_STATUS_ECHEC;
}
LtPrimitive NCKitDexel::LiMWUViSolidLoadFromFile(LtFichier fichier)
{
    AttendsMiseAJour();
    const auto f = m_fichiers.find(fichier);
    if (f == m_fichiers.end()) return nullptr;
    int genre = 0;
    // Read from where the file stands, so several solids can follow one another in it.
    std::unique_ptr<NCSolideDexel> s = NCFichierDexel::Lit(f->second, genre, m_noyau.Noyau());
    if (!s) return nullptr;
    NCPrimitiveDexel* p = NouvellePrimitive(NCPrimitiveDexel::SOLIDE);
    p->genre = genre;
    p->dexel = std::move(s);
    // What was cut before the save is not counted as removed: the baseline is the volume as
    // loaded.
    p->volumeInitial = p->dexel->Volume();
    return reinterpret_cast<LtPrimitive>(p);
}
LtStatus NCKitDexel::LiMWUSolidSaveToSTLFile(LtFichier fichier, int binaire, LtPrimitive solide, const char* nom)
{
    AttendsMiseAJour();
    NCPrimitiveDexel* p = Primitive(solide);
    const auto f = m_fichiers.find(fichier);
    if (!p || f == m_fichiers.end() || !Dexel(p)) return LI_STATUS_ARGUMENT;
    NCMaillageBloc m;
    p->Maillage(m);
    // In the solid's placement.
    for (size_t i = 0; i + 2 < m.sommets.size(); i += 3) {
        const double q[3] = {m.sommets[i], m.sommets[i + 1], m.sommets[i + 2]};
        double r[3];
        p->Place(q, r);
        for (int a = 0; a < 3; ++a) m.sommets[i + size_t(a)] = float(r[a]);
    }
    return NCFichierDexel::EcritStl(f->second, m, binaire != 0, nom) ? LI_OK : LI_STATUS_ECHEC;
}

// Boundary walks.

LtBRep NCKitDexel::LiBRepBegin(LtReference reference)
{
    AttendsMiseAJour();
    Reference* r = Ref(reference);
    if (!r || !m_vivantes.count(r->primitive)) return nullptr;
    NCPrimitiveDexel* p = r->primitive;
    Acces* a = Cree(m_acces);
    // A section is one face with a loop for each outline. Its points are not merged, even where
    // two loops share a place.
    if (p->sorte == NCPrimitiveDexel::TRANCHE) {
        a->faces.emplace_back();
        for (const auto& c : p->contours) {
            std::vector<int> boucle;
            for (const auto& q : c) {
                boucle.push_back(int(a->sommets.size()));
                a->sommets.push_back(q);
            }
            a->faces.back().push_back(boucle);
        }
        return reinterpret_cast<LtBRep>(a);
    }
    // A body or another kind without triangles gives an empty walk, for which LiBRepFirstBody
    // answers null.
    if (!p->IsSolide()) return reinterpret_cast<LtBRep>(a);
    std::vector<float> t = p->triangles;
    std::vector<int> indices;
    if (p->dexel) {
        NCMaillageBloc m;
        p->Maillage(m);
        a->fusion = 2.0 * p->dexel->Reseau().cellule;
        for (size_t i = 0; i < m.cles.size(); ++i)
            a->sommets.push_back({m.sommets[3 * i], m.sommets[3 * i + 1], m.sommets[3 * i + 2]});
        indices = m.triangles;
    } else {
        // A solid of loose triangles repeats its corners; those with exactly the same coordinates
        // become one vertex here, without which no edge would have a neighbour.
        std::map<std::array<float, 3>, int> index;
        for (size_t i = 0; i + 2 < t.size(); i += 3) {
            const std::array<float, 3> c = {t[i], t[i + 1], t[i + 2]};
            const auto e = index.emplace(c, int(a->sommets.size()));
            if (e.second) a->sommets.push_back({c[0], c[1], c[2]});
            indices.push_back(e.first->second);
        }
    }
    // Indexed by the directed edge. The neighbour across an edge runs it the other way in a
    // consistent surface, so it is found with the two ends swapped.
    std::map<std::pair<int, int>, int> oppose; // edge a -> b: the third vertex of its face
    for (size_t f = 0; f + 2 < indices.size(); f += 3) {
        a->faces.push_back({{indices[f], indices[f + 1], indices[f + 2]}});
        for (int e = 0; e < 3; ++e)
            oppose[{indices[f + size_t(e)], indices[f + size_t((e + 1) % 3)]}] = indices[f + size_t((e + 2) % 3)];
    }
    for (const auto& [arete, troisieme] : oppose) {
        const auto autre = oppose.find({arete.second, arete.first});
        if (autre == oppose.end()) continue;
        // Convex when the other face's far vertex lies behind this face.
        const auto& A = a->sommets[size_t(arete.first)];
        const auto& B = a->sommets[size_t(arete.second)];
        const auto& C = a->sommets[size_t(troisieme)];
        const auto& D = a->sommets[size_t(autre->second)];
        double u[3] = {B[0] - A[0], B[1] - A[1], B[2] - A[2]}, v[3] = {C[0] - A[0], C[1] - A[1], C[2] - A[2]}, n[3];
        Vectoriel(u, v, n);
        // D is the neighbour's far corner, and its side of this face's plane tells the fold: in
        // front means concave, behind means convex. The limit scales with the lengths, so nearly
        // flat edges count as convex.
        const double w[3] = {D[0] - A[0], D[1] - A[1], D[2] - A[2]};
        const double l = Norme(n) * Norme(w);
        a->convexes[{std::min(arete.first, arete.second), std::max(arete.first, arete.second)}] =
            !(l > 0 && Scalaire(n, w) > 1e-6 * l);
    }
    return reinterpret_cast<LtBRep>(a);
}
LtStatus NCKitDexel::LiBRepEnd(LtBRep acces)
{
    AttendsMiseAJour();
    Acces* a = reinterpret_cast<Acces*>(acces);
    if (!a) return LI_STATUS_ARGUMENT;
    a->faces.clear();
    a->sommets.clear();
    a->convexes.clear();
    // The handles given out during the walk point into this list and are no longer valid after the
    // call.
    a->topos.clear();
    return LI_OK;
}
LtTopo NCKitDexel::LiBRepFirstBody(LtBRep acces)
{
    AttendsMiseAJour();
    Acces* a = reinterpret_cast<Acces*>(acces);
    // The whole boundary is one body, so asking for the next one gives null.
    return a && !a->faces.empty() ? a->Nouveau(0, 0, 0) : nullptr;
}
LtTopo NCKitDexel::LiBRepNextBody(LtBRep, LtTopo) { return nullptr; }
LtTopo NCKitDexel::LiBRepFirstFace(LtBRep acces, LtTopo corps)
{
    AttendsMiseAJour();
    Acces* a = reinterpret_cast<Acces*>(acces);
    return a && corps && !a->faces.empty() ? a->Nouveau(1, 0, 0) : nullptr;
}
LtTopo NCKitDexel::LiBRepNextFace(LtBRep acces, LtTopo face)
{
    AttendsMiseAJour();
    Acces* a = reinterpret_cast<Acces*>(acces);
    if (!a || !face) return nullptr;
    // The position of the walk is in the handle itself, so several walks over the faces can go on
    // side by side.
    const int f = Acces::T(face)->a + 1;
    return size_t(f) < a->faces.size() ? a->Nouveau(1, f, 0) : nullptr;
}
LtTopo NCKitDexel::LiBRepFirstLoop(LtBRep acces, LtTopo face)
{
    AttendsMiseAJour();
    Acces* a = reinterpret_cast<Acces*>(acces);
    if (!a || !face) return nullptr;
    const int f = Acces::T(face)->a;
    return a->faces[size_t(f)].empty() ? nullptr : a->Nouveau(2, f, 0);
}
LtTopo NCKitDexel::LiBRepNextLoop(LtBRep acces, LtTopo boucle)
{
    AttendsMiseAJour();
    Acces* a = reinterpret_cast<Acces*>(acces);
    if (!a || !boucle) return nullptr;
    const Acces::Topo* t = Acces::T(boucle);
    // The handle carries its face in a, so the walk stays within the loops of that face.
    return size_t(t->b + 1) < a->faces[size_t(t->a)].size() ? a->Nouveau(2, t->a, t->b + 1) : nullptr;
}
LtTopo NCKitDexel::LiBRepFirstEdgeUse(LtBRep acces, LtTopo boucle)
{
    AttendsMiseAJour();
    Acces* a = reinterpret_cast<Acces*>(acces);
    if (!a || !boucle) return nullptr;
    const Acces::Topo* t = Acces::T(boucle);
    // Edge uses carry face and loop in a, the position in the loop in b (loop b = a' / 65536).
    return a->Boucle(t->a, t->b).empty() ? nullptr : a->Nouveau(3, t->a, t->b * 65536);
}
LtTopo NCKitDexel::LiBRepNextEdgeUse(LtBRep acces, LtTopo utilisation)
{
    AttendsMiseAJour();
    Acces* a = reinterpret_cast<Acces*>(acces);
    if (!a || !utilisation) return nullptr;
    const Acces::Topo* t = Acces::T(utilisation);
    // Takes the packed value apart: 131075 is loop 2, position 3, since 2 x 65536 is 131072.
    const int boucle = t->b / 65536, k = t->b % 65536;
    const int n = int(a->Boucle(t->a, boucle).size());
    // Goes round the loop: after the last edge use comes the first again, as a new handle. A walk
    // therefore has to stop by count or by vertex rather than wait for null.
    return a->Nouveau(3, t->a, boucle * 65536 + (k + 1) % n);
}
LtTopo NCKitDexel::LiBRepEdgeOfUse(LtBRep acces, LtTopo utilisation)
{
    AttendsMiseAJour();
    Acces* a = reinterpret_cast<Acces*>(acces);
    if (!a || !utilisation) return nullptr;
    const Acces::Topo* t = Acces::T(utilisation);
    // The edge keeps the face, loop and position of the use it came from, so an edge reached from
    // two faces has two handles.
    return a->Nouveau(4, t->a, t->b);
}
LtStatus NCKitDexel::LiBRepEdgeUseVertices(LtBRep acces, LtTopo utilisation, LtTopo& debut, LtTopo& fin)
{
    AttendsMiseAJour();
    debut = fin = nullptr;
    Acces* a = reinterpret_cast<Acces*>(acces);
    if (!a || !utilisation) return LI_STATUS_ARGUMENT;
    const Acces::Topo* t = Acces::T(utilisation);
    const std::vector<int>& b = a->Boucle(t->a, t->b / 65536);
    const int k = t->b % 65536;
    debut = a->Nouveau(5, b[size_t(k)], 0);
    // The last edge of a loop ends at its first vertex, hence the remainder.
    fin = a->Nouveau(5, b[size_t((k + 1) % int(b.size()))], 0);
    return LI_OK;
}
LtStatus NCKitDexel::LiBRepEdgeGetAttribute(LtBRep acces, LtTopo arete, int32_t classe, uint32_t mots[4])
{
    AttendsMiseAJour();
    for (int i = 0; i < 4; ++i) mots[i] = 0;
    Acces* a = reinterpret_cast<Acces*>(acces);
    if (!a || !arete || classe != LI_SHADER_CLASS_REFLECTANCE) return LI_STATUS_ARGUMENT;
    const Acces::Topo* t = Acces::T(arete);
    const std::vector<int>& b = a->Boucle(t->a, t->b / 65536);
    const int k = t->b % 65536;
    const int u = b[size_t(k)], v = b[size_t((k + 1) % int(b.size()))];
    const auto c = a->convexes.find({std::min(u, v), std::max(u, v)});
    // The third word is 1 for a convex edge and 0 for a concave one; an edge with a single face
    // counts as convex.
    mots[2] = c == a->convexes.end() || c->second ? 1 : 0;
    return LI_OK;
}
LtStatus NCKitDexel::LiBRepVertexPosition(LtBRep acces, LtTopo sommet, LtPoint& position)
{
    AttendsMiseAJour();
    Acces* a = reinterpret_cast<Acces*>(acces);
    if (!a || !sommet) return LI_STATUS_ARGUMENT;
    const auto& s = a->sommets[size_t(Acces::T(sommet)->a)];
    position = LtPoint{s[0], s[1], s[2]};
    return LI_OK;
}
LtStatus NCKitDexel::LiBRepVertices(LtBRep acces, std::vector<LtTopo>& sommets)
{
    AttendsMiseAJour();
    sommets.clear();
    Acces* a = reinterpret_cast<Acces*>(acces);
    if (!a) return LI_STATUS_ARGUMENT;
    // A body's vertices are the mesh's corners: the points where three faces of independent
    // planes meet (a point inside a face or along an edge of the mesh is none); a section's
    // outline points are all vertices.
    std::vector<std::vector<std::array<double, 3>>> normales(a->sommets.size());
    bool triangles = false;
    for (const auto& face : a->faces) {
        // A section's face has loops in place of a single triangle and is skipped. If that holds
        // for each face, triangles stays false and its points are kept without the corner test.
        if (face.size() != 1 || face[0].size() != 3) continue;
        triangles = true;
        const std::vector<int>& t = face[0];
        const auto& A = a->sommets[size_t(t[0])];
        const auto& B = a->sommets[size_t(t[1])];
        const auto& C = a->sommets[size_t(t[2])];
        double u[3] = {B[0] - A[0], B[1] - A[1], B[2] - A[2]}, v[3] = {C[0] - A[0], C[1] - A[1], C[2] - A[2]}, n[3];
        Vectoriel(u, v, n);
        const double l = Norme(n);
        // A face without area has no direction to offer, and dividing by its length would spoil
        // the test.
        if (!(l > 0)) continue;
        for (int i : t) normales[size_t(i)].push_back({n[0] / l, n[1] / l, n[2] / l});
    }
    auto coin = [&](const std::vector<std::array<double, 3>>& ns) {
        for (size_t i = 0; i < ns.size(); ++i)
            for (size_t j = i + 1; j < ns.size(); ++j) {
                double c[3];
                Vectoriel(ns[i].data(), ns[j].data(), c);
                // The triple product is 1 at the corner of a cube. It is 0 along an edge, where
                // the faces have two directions between them, and under 1e-3 the three are taken
                // as dependent.
                for (size_t k = j + 1; k < ns.size(); ++k)
                    if (std::fabs(Scalaire(c, ns[k].data())) > 1e-3) return true;
            }
        return false;
    };
    // Corners within the merge distance of a vertex already found are that vertex; the vertex
    // stands at the mean of its corners.
    std::vector<std::vector<size_t>> groupes;
    for (size_t i = 0; i < a->sommets.size(); ++i) {
        if (triangles && !coin(normales[i])) continue;
        const auto& p = a->sommets[i];
        auto proche = [&](const std::vector<size_t>& g) {
            // Measured against the first corner of the group and axis by axis, so a group does not
            // creep along a row of close corners.
            const auto& q = a->sommets[g[0]];
            return std::fabs(p[0] - q[0]) <= a->fusion && std::fabs(p[1] - q[1]) <= a->fusion &&
                   std::fabs(p[2] - q[2]) <= a->fusion;
        };
        // With a merge distance of 0, as for triangle solids and sections, each corner stands
        // alone.
        const auto g = a->fusion > 0 ? std::find_if(groupes.begin(), groupes.end(), proche) : groupes.end();
        if (g == groupes.end())
            groupes.push_back({i});
        else
            g->push_back(i);
    }
    for (const auto& g : groupes) {
        size_t i = g[0];
        if (g.size() > 1) {
            std::array<double, 3> m = {0, 0, 0};
            for (size_t k : g)
                for (int c = 0; c < 3; ++c) m[size_t(c)] += a->sommets[k][size_t(c)] / double(g.size());
            i = a->sommets.size();
            // The mean point is added at the end, so that the indices used by the faces and by
            // other handles still hold.
            a->sommets.push_back(m);
        }
        sommets.push_back(a->Nouveau(5, int(i), 0));
    }
    return LI_OK;
}

// Materials, shaders, lights.

LtMaterial NCKitDexel::LiMaterialCreate() { return reinterpret_cast<LtMaterial>(Cree(m_materiaux)); }
LtStatus NCKitDexel::LiMaterialDestroy(LtMaterial materiau)
{
    AttendsMiseAJour();
    if (!materiau) return LI_STATUS_ARGUMENT;
    // The record stays, because indices in the grids and primitives may still point to it. Without
    // shaders it falls back to the default colour in CouleurMateriau.
    reinterpret_cast<Materiau*>(materiau)->shaders.clear();
    return LI_OK;
}
LtStatus NCKitDexel::LiMaterialSetShader(LtMaterial materiau, LtShader shader)
{
    AttendsMiseAJour();
    if (!materiau || !shader) return LI_STATUS_ARGUMENT;
    Shader* s = reinterpret_cast<Shader*>(shader);
    // One shader a class: another of the same class takes its place.
    reinterpret_cast<Materiau*>(materiau)->shaders[s->classe] = s;
    return LI_OK;
}
LtShader NCKitDexel::LiMaterialGetShader(LtMaterial materiau, int32_t classe)
{
    AttendsMiseAJour();
    if (!materiau) return nullptr;
    const auto& s = reinterpret_cast<Materiau*>(materiau)->shaders;
    const auto i = s.find(classe);
    return i == s.end() ? nullptr : reinterpret_cast<LtShader>(i->second);
}
LtStatus NCKitDexel::LiMaterialSetShaderByPrototype(LtMaterial materiau, int32_t classe, const char* prototype)
{
    AttendsMiseAJour();
    if (!materiau || !prototype) return LI_STATUS_ARGUMENT;
    Shader* s = Cree(m_shaders);
    s->classe = classe;
    s->nom = prototype;
    // The shader made here replaces the one of that class, and the material also keeps the
    // prototype's name.
    reinterpret_cast<Materiau*>(materiau)->shaders[classe] = s;
    reinterpret_cast<Materiau*>(materiau)->prototype = prototype;
    return LI_OK;
}
LtShader NCKitDexel::LiShaderCreate(int32_t classe, const char* nom)
{
    AttendsMiseAJour();
    if (!nom) return nullptr;
    Shader* s = Cree(m_shaders);
    s->classe = classe;
    s->nom = nom;
    return reinterpret_cast<LtShader>(s);
}
LtStatus NCKitDexel::LiShaderDestroy(LtShader shader) { return shader ? LI_OK : LI_STATUS_ARGUMENT; }
LtStatus NCKitDexel::LiShaderSetArg(LtShader shader, const char* argument, const LtDonnee& valeur)
{
    AttendsMiseAJour();
    if (!shader || !argument) return LI_STATUS_ARGUMENT;
    Shader* s = reinterpret_cast<Shader*>(shader);
    s->arguments[argument] = valeur;
    // The colour is kept a second time in couleur, the field that CouleurMateriau reads when the
    // kit draws.
    if (std::strcmp(argument, "colour") == 0 && valeur.type == LI_TYPE_COLOUR)
        s->couleur = LtCouleur{valeur.vecteur[0], valeur.vecteur[1], valeur.vecteur[2]};
    return LI_OK;
}
LtStatus NCKitDexel::LiShaderSetColour(LtShader shader, const LtCouleur& couleur)
{
    AttendsMiseAJour();
    if (!shader) return LI_STATUS_ARGUMENT;
    reinterpret_cast<Shader*>(shader)->couleur = couleur;
    return LI_OK;
}
LtStatus NCKitDexel::LiShaderGetArg(LtShader shader, const char* argument, LtDonnee& valeur)
{
    AttendsMiseAJour();
    valeur = LtDonnee();
    if (!shader || !argument) return LI_STATUS_ARGUMENT;
    const Shader* s = reinterpret_cast<Shader*>(shader);
    // The colour is answered from couleur rather than from the arguments, so that a value set
    // through LiShaderSetColour is seen too.
    if (std::strcmp(argument, "colour") == 0) {
        valeur = LtDonnee::Couleur(s->couleur.r, s->couleur.g, s->couleur.b);
        return LI_OK;
    }
    const auto i = s->arguments.find(argument);
    if (i == s->arguments.end()) return LI_STATUS_ARGUMENT;
    valeur = i->second;
    return LI_OK;
}
LtShaderList NCKitDexel::LiShaderListCreate(int nombre, const LtShader* shaders)
{
    AttendsMiseAJour();
    if (nombre < 0 || (nombre > 0 && !shaders)) return nullptr;
    m_listesShaders.push_back(std::make_unique<std::vector<Shader*>>());
    for (int i = 0; i < nombre; ++i) m_listesShaders.back()->push_back(reinterpret_cast<Shader*>(shaders[i]));
    return reinterpret_cast<LtShaderList>(m_listesShaders.back().get());
}
LtStatus NCKitDexel::LiShaderReferenceDestroy(LtShaderList liste, int)
{
    AttendsMiseAJour();
    if (!liste) return LI_STATUS_ARGUMENT;
    // A list in use as the lights is let go first, so that m_lumieres does not go on naming a
    // destroyed list.
    if (reinterpret_cast<std::vector<Shader*>*>(liste) == m_lumieres) m_lumieres = nullptr;
    reinterpret_cast<std::vector<Shader*>*>(liste)->clear();
    return LI_OK;
}
LtStatus NCKitDexel::LiBackgroundSet(LtShader fond)
{
    AttendsMiseAJour();
    m_fond = reinterpret_cast<Shader*>(fond);
    return LI_OK;
}
LtShader NCKitDexel::LiBackgroundGet() { return reinterpret_cast<LtShader>(m_fond); }
LtStatus NCKitDexel::LiLightListSet(LtShaderList liste)
{
    AttendsMiseAJour();
    m_lumieres = reinterpret_cast<std::vector<Shader*>*>(liste);
    return LI_OK;
}
LtShaderList NCKitDexel::LiLightListGet() { return reinterpret_cast<LtShaderList>(m_lumieres); }
LtStatus NCKitDexel::LiLightCreateShadow(LtShader lumiere)
{
    AttendsMiseAJour();
    if (!lumiere) return LI_STATUS_ARGUMENT;
    reinterpret_cast<Shader*>(lumiere)->ombre = true;
    return LI_OK;
}
LtStatus NCKitDexel::LiLightDestroyShadow(LtShader lumiere)
{
    AttendsMiseAJour();
    if (!lumiere) return LI_STATUS_ARGUMENT;
    reinterpret_cast<Shader*>(lumiere)->ombre = false;
    return LI_OK;
}

// Views, drivers, rendering.

LtView NCKitDexel::LiViewCreate() { return reinterpret_cast<LtView>(Cree(m_vues)); }
LtStatus NCKitDexel::LiViewDestroy(LtView vue)
{
    AttendsMiseAJour();
    if (!vue) return LI_STATUS_ARGUMENT;
    // A destroyed view must not stay current; the calls that fall back on the current view then
    // find none.
    if (m_vue == reinterpret_cast<Vue*>(vue)) m_vue = nullptr;
    return LI_OK;
}
LtView NCKitDexel::LiViewGet() { return reinterpret_cast<LtView>(m_vue); }
LtStatus NCKitDexel::LiViewSet(LtView vue)
{
    AttendsMiseAJour();
    m_vue = reinterpret_cast<Vue*>(vue);
    return LI_OK;
}
LtStatus NCKitDexel::LiViewSetPinhole(LtView vue, const LtPoint& oeil, const LtPoint& centre, const LtPoint& haut, int,
                                      double angle)
{
    AttendsMiseAJour();
    // A null view means the current one. When there is none either, this call makes one and sets
    // it as current.
    Vue* v = vue ? reinterpret_cast<Vue*>(vue) : m_vue;
    if (!v) {
        v = Cree(m_vues);
        m_vue = v;
    }
    v->oeil = oeil;
    v->centre = centre;
    v->haut = haut;
    v->angle = angle;
    // A view given by eye and centre replaces matrices given earlier, so LiExecute does not load
    // them.
    v->matricesDonnees = false;
    return LI_OK;
}
LtStatus NCKitDexel::LiViewSetOpenGLMatrices(LtView vue, int, const float matrice[16])
{
    AttendsMiseAJour();
    Vue* v = vue ? reinterpret_cast<Vue*>(vue) : m_vue;
    if (!v || !matrice) return LI_STATUS_ARGUMENT;
    std::memcpy(v->matrices, matrice, sizeof v->matrices);
    v->matricesDonnees = true;
    return LI_OK;
}
LtStatus NCKitDexel::LiViewSetResolution(LtView vue, int largeur, int hauteur, double)
{
    AttendsMiseAJour();
    Vue* v = vue ? reinterpret_cast<Vue*>(vue) : m_vue;
    if (!v) return LI_STATUS_ARGUMENT;
    v->largeur = largeur;
    v->hauteur = hauteur;
    return LI_OK;
}
LtStatus NCKitDexel::LiViewAutoClipping(LtView) { return LI_OK; }
LtStatus NCKitDexel::LiBoundsGet(LtBornes& bornes)
{
    AttendsMiseAJour();
    bornes = LtBornes{};
    bool premier = true;
    if (!m_session) return LI_STATUS_ARGUMENT;
    for (NCPrimitiveDexel* p : m_session->solides) {
        LtBornes b;
        // Solids without a shape are skipped. The first one that has bounds sets the box and the
        // others widen it, so the zeros it starts from do not count.
        if (LiPrimitiveGetSolidBounds(reinterpret_cast<LtPrimitive>(p), b) != LI_OK) continue;
        for (int i = 0; i < 3; ++i) {
            bornes.v[2 * i] = premier ? b.v[2 * i] : std::min(bornes.v[2 * i], b.v[2 * i]);
            bornes.v[2 * i + 1] = premier ? b.v[2 * i + 1] : std::max(bornes.v[2 * i + 1], b.v[2 * i + 1]);
        }
        premier = false;
    }
    return premier ? LI_STATUS_ARGUMENT : LI_OK;
}
LtDriver NCKitDexel::LiDriverFindFromName(const char* nom)
{
    AttendsMiseAJour();
    if (!nom) return nullptr;
    // A driver is made the first time its name is asked for, and the same handle returned
    // afterwards.
    for (auto& p : m_pilotes)
        if (p->nom == nom) return reinterpret_cast<LtDriver>(p.get());
    Pilote* p = Cree(m_pilotes);
    p->nom = nom;
    return reinterpret_cast<LtDriver>(p);
}
LtStatus NCKitDexel::LiDriverSet(LtDriver pilote)
{
    AttendsMiseAJour();
    m_pilote = reinterpret_cast<Pilote*>(pilote);
    return LI_OK;
}
LtStatus NCKitDexel::LiDriverSetControl(LtDriver pilote, int32_t controle, const LtDonnee& valeur)
{
    AttendsMiseAJour();
    Pilote* p = pilote ? reinterpret_cast<Pilote*>(pilote) : m_pilote;
    if (!p) return LI_STATUS_ARGUMENT;
    p->controles[controle] = valeur;
    return LI_OK;
}
LtStatus NCKitDexel::LiDriverGetControl(LtDriver pilote, int32_t controle, LtDonnee& valeur)
{
    AttendsMiseAJour();
    Pilote* p = pilote ? reinterpret_cast<Pilote*>(pilote) : m_pilote;
    valeur = LtDonnee();
    if (!p) return LI_STATUS_ARGUMENT;
    const auto i = p->controles.find(controle);
    // A control that was not set gives an empty value and still succeeds, unlike LiControlGet.
    if (i != p->controles.end()) valeur = i->second;
    return LI_OK;
}
LtStatus NCKitDexel::LiDriverSetCallBack(LtDriver pilote, int32_t, LtRappel)
{
    AttendsMiseAJour();
    return pilote ? LI_OK : LI_STATUS_ARGUMENT;
}
LtStatus NCKitDexel::LiDriverRefresh(LtDriver) { return LI_OK; }
LtStatus NCKitDexel::LiOGLBindWindow(void*) { return LI_OK; }
LtStatus NCKitDexel::LiOGLSelectWindow(void*) { return LI_OK; }
LtStatus NCKitDexel::LiOGLSetMode(int mode)
{
    AttendsMiseAJour();
    m_modeOGL = mode;
    return LI_OK;
}
LtStatus NCKitDexel::LiOGLSetView(LtView vue)
{
    AttendsMiseAJour();
    if (vue) m_vue = reinterpret_cast<Vue*>(vue);
    return LI_OK;
}
LtStatus NCKitDexel::LiOGLSetPrimitiveList(LtReference) { return LI_OK; }

void NCKitDexel::BandesComparaison(NCPrimitiveDexel* s, const NCMaillageBloc& m, NCDistanceDexel& distance,
                                   std::vector<int8_t>& bandes)
{
    bandes.clear();
    // An empty result means no comparison; callers test for that before they index it.
    if (!s->piece || s->seuils.empty() || !s->dexel) return;
    // The part's grid of triangles is built at the first need and left in distance, so a caller
    // that passes the same object for several blocks pays for it once.
    if (distance.IsVide()) {
        distance.Prepare(s->piece->Triangles());
        if (distance.IsVide()) return;
    }
    // Past the outermost threshold the exact distance no longer matters, since the band is the
    // same. With thresholds of -0.5 and 0.2 and a cell of 0.1, the search stops at 0.6.
    double portee = 0.0;
    for (double v : s->seuils) portee = std::max(portee, std::fabs(v));
    portee += s->dexel->Reseau().cellule;
    const size_t n = m.NombreTriangles();
    bandes.assign(n, -1);
    for (size_t f = 0; f < n; ++f) {
        const float* a = &m.sommets[3 * size_t(m.triangles[3 * f])];
        const float* b = &m.sommets[3 * size_t(m.triangles[3 * f + 1])];
        const float* c = &m.sommets[3 * size_t(m.triangles[3 * f + 2])];
        // A face is judged at its centre alone and after the solid's placement, so it has one
        // colour even where it crosses a threshold.
        const double centre[3] = {(a[0] + b[0] + c[0]) / 3.0, (a[1] + b[1] + c[1]) / 3.0, (a[2] + b[2] + c[2]) / 3.0};
        double q[3];
        s->Place(centre, q);
        const double d = distance.Distance(q, portee);
        // Band k holds the distances over threshold k - 1 and at or under threshold k, as the
        // comparison settings band a deviation.
        size_t k = 0;
        while (k < s->seuils.size() && d > s->seuils[k]) ++k;
        // With thresholds of -0.1 and 0.1, a distance of 0.05 falls in band 1 and one of 0.3 in
        // band 2. A band without a material leaves -1, and the face keeps its own; the limit of
        // 127 is what the signed byte can hold.
        if (k < s->bandes.size() && k < 127) bandes[f] = int8_t(k);
    }
}

const std::vector<int8_t>* NCKitDexel::BandesBloc(NCPrimitiveDexel* s, int bloc, const NCMaillageBloc& m,
                                                  NCDistanceDexel& distance)
{
    if (!s->piece || s->seuils.empty()) return nullptr;
    NCPrimitiveDexel::BandesDessin& cache = s->bandesDessin;
    // The bands of the drawing stand while the block, the part, the thresholds and the
    // placement do; their materials are taken at each drawing.
    if (cache.piece != s->piece || cache.seuils != s->seuils ||
        !std::equal(std::begin(cache.transformation), std::end(cache.transformation), std::begin(s->transformation))) {
        // The cached numbers depend on these three values, so a change in one of them empties the
        // cache for each block.
        cache.blocs.clear();
        cache.piece = s->piece;
        cache.seuils = s->seuils;
        std::copy(std::begin(s->transformation), std::end(s->transformation), std::begin(cache.transformation));
    }
    auto it = cache.blocs.find(bloc);
    if (it == cache.blocs.end() || it->second.size() != m.NombreTriangles()) {
        std::vector<int8_t> bandes;
        BandesComparaison(s, m, distance, bandes);
        it = cache.blocs.insert_or_assign(bloc, std::move(bandes)).first;
    }
    // Null when the comparison gave no bands, so that the drawing has one case to test.
    return it->second.empty() ? nullptr : &it->second;
}

void NCKitDexel::Dessine(NCPrimitiveDexel* s)
{
    if (!s->visible || !s->dexel) return;
    s->MetAJourMaillages();
    const LtCouleur propre = CouleurMateriau(s->materiau, LtCouleur{0.7f, 0.7f, 0.75f});
    // The kit's own picture of a compared stock shows its bands, as the polygon lists do.
    NCDistanceDexel distance;
    glBegin(GL_TRIANGLES);
    for (const auto& [b, m] : s->maillages) {
        const std::vector<int8_t>* bandes = BandesBloc(s, b, m, distance);
        for (size_t f = 0; f < m.NombreTriangles(); ++f) {
            // The same order as in FacesEnvoyees: the recorded material, the clash material on a
            // marked face, then the comparison band. Each one falls back on the colour found
            // before it.
            LtCouleur c = m.materiaux[f] ? CouleurMateriau(MateriauIndex(m.materiaux[f]), propre) : propre;
            if (m.marques[f]) {
                const auto choc = m_chocs.find(m.materiaux[f]);
                if (choc != m_chocs.end()) c = CouleurMateriau(choc->second, c);
            }
            if (bandes && (*bandes)[f] >= 0 && size_t((*bandes)[f]) < s->bandes.size())
                c = CouleurMateriau(s->bandes[size_t((*bandes)[f])], c);
            const float* a = &m.sommets[3 * size_t(m.triangles[3 * f])];
            const float* b2 = &m.sommets[3 * size_t(m.triangles[3 * f + 1])];
            const float* c2 = &m.sommets[3 * size_t(m.triangles[3 * f + 2])];
            double u[3] = {b2[0] - a[0], b2[1] - a[1], b2[2] - a[2]}, v[3] = {c2[0] - a[0], c2[1] - a[1], c2[2] - a[2]},
                   n[3];
            Vectoriel(u, v, n);
            Normalise(n);
            glColor3f(c.r, c.g, c.b);
            glNormal3d(n[0], n[1], n[2]);
            glVertex3fv(a);
            glVertex3fv(b2);
            glVertex3fv(c2);
        }
    }
    glEnd();
}

LtStatus NCKitDexel::LiExecute(int32_t renduId)
{
    AttendsMiseAJour();
    // The renderer numbers accepted, the OpenGL family and the drivers'. They lead to the same
    // drawing; another number is refused.
    const bool opengl = (renduId >= 0x580002 && renduId <= 0x580006) || renduId == 0x590001 ||
                        renduId == LI_EXECUTE_REN_MU_RAYTRACE || renduId == LI_EXECUTE_REN_MU_POLYGONS;
    const bool pilote = (renduId >= 0x560001 && renduId <= 0x560006) || renduId == 0x580001;
    if (!opengl && !pilote) return LI_STATUS_ARGUMENT;
    // Every renderer draws into the OpenGL context current on this thread, if any.
    if (!IsContexteGLCourant() || !m_session) return LI_OK;
    // Loaded before the clipping planes, because OpenGL places a plane by the modelview matrix
    // current when it is given.
    if (m_vue && m_vue->matricesDonnees) {
        glMatrixMode(GL_MODELVIEW);
        glLoadMatrixf(m_vue->matrices);
    }
    int plan = 0;
    for (const auto& s : m_session->sections) {
        // Six is the number of clipping planes that OpenGL guarantees; further sections are not
        // applied.
        if (plan >= 6) break;
        // Keeps the side the normal points away from.
        const double eq[4] = {-s[3], -s[4], -s[5], s[3] * s[0] + s[4] * s[1] + s[5] * s[2]};
        // For a point (0,0,5) and a normal of (0,0,1) the equation is 0, 0, -1, 5: z = 3 gives 2
        // and is kept, z = 7 gives -2 and is cut away.
        glClipPlane(GLenum(GL_CLIP_PLANE0 + plan), eq);
        glEnable(GLenum(GL_CLIP_PLANE0 + plan));
        ++plan;
    }
    // A part that a stock is compared with is not drawn: it would hide the stock where the
    // stock lies inside it, the gouges the comparison shows.
    std::set<const NCPrimitiveDexel*> comparees;
    for (const NCPrimitiveDexel* p : m_session->solides)
        if (p->piece && !p->seuils.empty()) comparees.insert(p->piece);
    for (NCPrimitiveDexel* p : m_session->solides)
        if (!comparees.count(p)) Dessine(p);
    // Turned off again, so that what the caller draws next in this context is not clipped.
    for (int i = 0; i < plan; ++i) glDisable(GLenum(GL_CLIP_PLANE0 + i));
    return LI_OK;
}
