/*
 * Builds display objects out of trace commands and coloured face groups, and prepares the groups
 * for display. In a command, code 0 is a point, 1 opens a line and 2 extends it. Faces first go in
 * with their own copies of their corners; ZBFinaliseGroupe or ZBRegroupeFaces then merges equal
 * corners and lists the edges. Faces and edges hold indexes into the vertex list of their own
 * group, so that list cannot be changed without renumbering both.
 */
#include "engines/zbuffer/kernel/ZBObjetAffichage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <set>
#include <utility>

#include "engines/zbuffer/kernel/ZBGeometrie.h"
#include "engines/zbuffer/kernel/ZBMessages.h"
#include "engines/zbuffer/kernel/ZBNoyau.h"
#include "engines/zbuffer/sweep/ZBOutilBalaye.h"

namespace {

// Limit on the boxes made when a group is split. A pass first adds two boxes, so it starts only
// below 599 and the total never passes 600. The limit also ends the halving of faces that lie too
// close together to be separated; boxes may then keep more faces than asked.
constexpr int ZB_MAX_BOITES = 600;

int CouleurPoint(const ZBEtatNoyau& k, const ZBPointProfil& p)
{
    return p.coupe > 0.5f ? k.ZBCouleurCoupante : k.ZBCouleurNonCoupante;
}

void Etend(float* min, float* max, const float* p)
{
    for (int i = 0; i < 3; ++i) {
        min[i] = std::min(min[i], p[i]);
        max[i] = std::max(max[i], p[i]);
    }
}

// The group is looked up again for each face rather than kept, because adding a group can move the
// others in memory.
void Face(ZBObjetAffichage* o, int couleur, int n, const float* p0, const float* p1, const float* p2,
          const float* p3 = nullptr)
{
    if (ZBGroupeFaces* g = ZBGroupeCouleur(o, couleur)) ZBAjouteFace(g, n, p0, p1, p2, p3);
}

} // namespace

void ZBInitObjetAffichage(ZBObjetAffichage* o) { *o = ZBObjetAffichage(); }

void ZBVideObjetAffichage(ZBObjetAffichage* o)
{
    o->commandes.clear();
    o->commandes.shrink_to_fit();
    o->groupes.clear();
    o->groupes.shrink_to_fit();
    ZBInitObjetAffichage(o);
}

// The pointer returned is good only until the next command is added, since growth moves the array.
// Room is requested as 100, 200, 300, then 450 commands. When memory runs out, a message is
// raised, null is returned and the commands already held are untouched.
ZBCommandeTrace* ZBNouvelleCommande(ZBObjetAffichage* o)
{
    if (o->commandes.size() >= o->commandes.capacity()) {
        const bool premiere = o->commandes.capacity() == 0;
        // Grown by half at least: a long object is not copied again at every hundred commands.
        try {
            o->commandes.reserve(std::max(o->commandes.capacity() + 100, o->commandes.capacity() * 3 / 2));
        } catch (const std::bad_alloc&) {
            ZBSignaleMessage(2, premiere ? 47 : 48);
            return nullptr;
        }
    }
    o->commandes.push_back(ZBCommandeTrace{0, 0, 0.0f, 0.0f, 0.0f});
    // Kept at 1 or more once the object has content; ZBGroupeCouleur and ZBAjouteObjet hold to the
    // same rule.
    o->capacite = std::max<int>(int(o->commandes.capacity()), 1);
    return &o->commandes.back();
}

ZBCommandeTrace* ZBAjouteCommande(ZBObjetAffichage* o, int code, int couleur, float x, float y, float z)
{
    ZBCommandeTrace* c = ZBNouvelleCommande(o);
    // Code and colour are stored in 16 bits and must fit there.
    if (c) *c = ZBCommandeTrace{int16_t(code), int16_t(couleur), x, y, z};
    return c;
}

void ZBAjoutePoint(ZBObjetAffichage* o, const float* p, int couleur)
{
    ZBAjouteCommande(o, 0, couleur, p[0], p[1], p[2]);
}

void ZBTracePolyligne(ZBObjetAffichage* o, int n, const float* p, float z, int couleur)
{
    // p holds n pairs x, y. Three points give the codes 1, 2, 2.
    for (int i = 0; i < n; ++i) ZBAjouteCommande(o, i == 0 ? 1 : 2, couleur, p[2 * i], p[2 * i + 1], z);
}

void ZBTraceSegments(ZBObjetAffichage* o, int n, const float* a, float za, const float* b, float zb, int couleur)
{
    for (int i = 0; i < n; ++i) {
        // Each segment opens its own line, so the codes run 1, 2, 1, 2 and no segment is joined to
        // the next.
        ZBAjouteCommande(o, 1, couleur, a[2 * i], a[2 * i + 1], za);
        ZBAjouteCommande(o, 2, couleur, b[2 * i], b[2 * i + 1], zb);
    }
}

// Turns a profile of radius and height into the half-plane at the given angle: radius 5 and height
// 10 at a quarter turn give (0, 5, 10). Each command takes the colour of its own point.
void ZBTraceMeridien(const ZBEtatNoyau& k, ZBObjetAffichage* o, int n, const ZBPointProfil* p, float angle)
{
    const float c = std::cos(angle), s = std::sin(angle);
    for (int i = 0; i < n; ++i)
        ZBAjouteCommande(o, i == 0 ? 1 : 2, CouleurPoint(k, p[i]), p[i].r * c, p[i].r * s, p[i].z);
}

// n points give n - 1 triangles. The fan is not closed by itself: the caller repeats the first
// point at the end for a full turn.
void ZBFacesEventail(ZBObjetAffichage* o, int n, const float* p, float z, const float* sommet, int couleur)
{
    for (int i = 0; i + 1 < n; ++i) {
        const float a[3] = {p[2 * i], p[2 * i + 1], z}, b[3] = {p[2 * i + 2], p[2 * i + 3], z};
        Face(o, couleur, 3, a, b, sommet);
    }
}

// Joins two outlines of n points each with n - 1 quads; the corners go along one side and back
// along the other, so they follow the outline of the quad.
void ZBFacesBande(ZBObjetAffichage* o, int n, const float* a, float za, const float* b, float zb, int couleur)
{
    for (int i = 0; i + 1 < n; ++i) {
        const float p0[3] = {a[2 * i], a[2 * i + 1], za}, p1[3] = {b[2 * i], b[2 * i + 1], zb};
        const float p2[3] = {b[2 * i + 2], b[2 * i + 3], zb}, p3[3] = {a[2 * i + 2], a[2 * i + 3], za};
        Face(o, couleur, 4, p0, p1, p2, p3);
    }
}

void ZBFacesRevolution(const ZBEtatNoyau& k, ZBObjetAffichage* o, int n, const ZBPointProfil* p, float a1, float a2)
{
    if (n < 2) return;
    const float c1 = std::cos(a1), s1 = std::sin(a1), c2 = std::cos(a2), s2 = std::sin(a2);
    for (int i = 0; i + 1 < n; ++i) {
        const ZBPointProfil &q = p[i], &r = p[i + 1];
        const float v1[3] = {q.r * c1, q.r * s1, q.z}, v2[3] = {q.r * c2, q.r * s2, q.z};
        const float v3[3] = {r.r * c2, r.r * s2, r.z}, v4[3] = {r.r * c1, r.r * s1, r.z};
        // A step of the profile takes the colour of its second point.
        const int couleur = CouleurPoint(k, r);
        // When the first point lies on the axis, its two positions coincide and the quad shrinks
        // to a triangle. The test is on the distance between them, so a tiny angle has the same
        // effect as a tiny radius.
        if (std::hypot(v1[0] - v2[0], v1[1] - v2[1]) >= 0.001f)
            Face(o, couleur, 4, v1, v2, v3, v4);
        else
            Face(o, couleur, 3, v3, v4, v1);
    }
}

// Adds a face of 3 or 4 corners, with p3 required for 4. False means nothing was added, either
// because the corners give no normal or because memory ran out. The corners must not point into
// g's own vertices, which may move before they are read.
bool ZBAjouteFace(ZBGroupeFaces* g, int n, const float* p0, const float* p1, const float* p2, const float* p3)
{
    float normale[3];
    if (n == 3) {
        float u[3], v[3];
        for (int i = 0; i < 3; ++i) {
            u[i] = p1[i] - p0[i];
            v[i] = p2[i] - p0[i];
        }
        Vect3Vectoriel(u, v, normale);
    } else {
        float u[3], v[3];
        for (int i = 0; i < 3; ++i) {
            // u and v are twice the lines joining the middles of opposite sides. All four corners
            // count, so a slightly warped quad, or one with two corners together, still gets a
            // normal.
            u[i] = (p0[i] + p1[i]) - (p2[i] + p3[i]);
            v[i] = (p0[i] + p3[i]) - (p1[i] + p2[i]);
        }
        Vect3Vectoriel(u, v, normale);
    }
    if (Vect3NormaliseRelatif(normale) != 0) return false;
    try {
        // Grown by half at least, as the commands are.
        if (g->faces.size() == g->faces.capacity())
            g->faces.reserve(std::max(g->faces.capacity() + 1000, g->faces.capacity() * 3 / 2));
        // Room for both lists is obtained before either is changed, so a failure cannot leave
        // vertices without their face.
        if (g->sommets.size() + 4 > g->sommets.capacity())
            g->sommets.reserve(std::max(g->sommets.capacity() + 4000, g->sommets.capacity() * 3 / 2));
    } catch (const std::bad_alloc&) {
        ZBSignale(3, ZBMessageTexte(473));
        return false;
    }
    ZBFace f{};
    std::copy(normale, normale + 3, f.normale);
    f.n = n;
    const float* p[4] = {p0, p1, p2, p3};
    for (int i = 0; i < n; ++i) {
        // Corners are not shared at this stage, even between neighbouring faces.
        f.sommets[i] = int(g->sommets.size());
        g->sommets.push_back({p[i][0], p[i][1], p[i][2]});
        for (int c = 0; c < 3; ++c) f.centre[c] += p[i][c] / float(n);
    }
    f.rayon = 0.0f;
    // Distance from the centre to the farthest corner. A unit square has its centre at (0.5, 0.5)
    // and a radius of about 0.707.
    for (int i = 0; i < n; ++i)
        f.rayon = std::max(f.rayon, std::sqrt((p[i][0] - f.centre[0]) * (p[i][0] - f.centre[0]) +
                                              (p[i][1] - f.centre[1]) * (p[i][1] - f.centre[1]) +
                                              (p[i][2] - f.centre[2]) * (p[i][2] - f.centre[2])));
    g->faces.push_back(f);
    return true;
}

// Returns the first match. After ZBRegroupeFaces or ZBAjouteObjet several groups may have the same
// colour, and new faces then go to the first of them.
int ZBChercheGroupe(const ZBObjetAffichage* o, int couleur)
{
    for (size_t i = 0; i < o->groupes.size(); ++i)
        if (o->groupes[i].couleur == couleur) return int(i);
    return -1;
}

// The pointer holds until another group is added to the object.
ZBGroupeFaces* ZBGroupeCouleur(ZBObjetAffichage* o, int couleur)
{
    const int i = ZBChercheGroupe(o, couleur);
    if (i >= 0) return &o->groupes[size_t(i)];
    o->groupes.emplace_back();
    o->groupes.back().couleur = int16_t(couleur);
    if (!o->capacite) o->capacite = 1;
    return &o->groupes.back();
}

void ZBBoiteGroupe(ZBGroupeFaces* g)
{
    // The reversed start lets the first vertex set both ends, for coordinates within this range. A
    // group without vertices keeps the reversed box, which is why ZBBoiteObjet passes over it.
    for (int i = 0; i < 3; ++i) {
        g->min[i] = 100000.0f;
        g->max[i] = -100000.0f;
    }
    for (const auto& s : g->sommets) Etend(g->min, g->max, s.data());
    const float a = std::sqrt(g->min[0] * g->min[0] + g->min[1] * g->min[1] + g->min[2] * g->min[2]);
    const float b = std::sqrt(g->max[0] * g->max[0] + g->max[1] * g->max[1] + g->max[2] * g->max[2]);
    // Measured from the origin, not across the box: corners (0, 0, 0) and (3, 4, 0) give 5.
    g->taille = std::max(a, b);
}

void ZBAretesGroupe(ZBGroupeFaces* g)
{
    g->aretesDebut.clear();
    g->aretesFin.clear();
    std::set<std::pair<int, int>> vues;
    for (const ZBFace& f : g->faces)
        for (int j = 0; j < f.n; ++j) {
            const int a = f.sommets[j], b = f.sommets[(j + 1) % f.n];
            // The pair is ordered, so 3-7 and 7-3 are the same edge. Two triangles with a common
            // side give 5 edges, not 6, provided their corners were merged first.
            if (!vues.insert({std::min(a, b), std::max(a, b)}).second) continue;
            g->aretesDebut.push_back(a);
            g->aretesFin.push_back(b);
        }
}

namespace {

// A little more than the merge distance (the square root of 0.000005): two points that merge
// lie in the same or neighbouring cells along each axis.
constexpr double kCelluleSommet = 0.00225;
// Past this size two distinct floats are farther apart than the merge distance: a coordinate
// is its own cell (its bits, beyond every cell number of smaller ones).
constexpr float kGrandeCoordonnee = 65536.0f;

// Numbers the cell of a finite coordinate: 1.0 falls in cell 444. Floor rather than truncation
// puts -0.001 in cell -1, so the cells around zero are as wide as the others. Ordinary numbers
// stay under about 30 million, far below the 2^40 where those of large coordinates begin.
int64_t CaseSommet(float v)
{
    if (std::fabs(v) < kGrandeCoordonnee) return int64_t(std::floor(double(v) / kCelluleSommet));
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return (int64_t(1) << 40) + int64_t(bits);
}

} // namespace

size_t ZBIndexSommets::Hachage::operator()(const Cellule& c) const
{
    // Each axis has its own multiplier so that swapped coordinates do not simply give the same
    // hash. Negative cells wrap as unsigned values, which is well defined.
    uint64_t h = uint64_t(c.x) * 0x9E3779B97F4A7C15ull;
    h ^= uint64_t(c.y) * 0xC2B2AE3D27D4EB4Full + (h << 6) + (h >> 2);
    h ^= uint64_t(c.z) * 0x165667B19E3779F9ull + (h << 6) + (h >> 2);
    return size_t(h);
}

// Returns the lowest index among the vertices within the merge distance, or adds the point. A kept
// vertex never moves, so the result depends on order: with points at 0, 0.002 and 0.004 on one
// axis, the second joins the first and the third becomes a new vertex.
int ZBIndexSommets::Unique(const float* p)
{
    // A point that is infinite or not a number has no cell. It gets a vertex of its own and is
    // left out of the cells, so nothing merges with it.
    const bool fini = std::isfinite(p[0]) && std::isfinite(p[1]) && std::isfinite(p[2]);
    const Cellule c = fini ? Cellule{CaseSommet(p[0]), CaseSommet(p[1]), CaseSommet(p[2])} : Cellule{};
    if (fini) {
        int trouve = -1;
        for (int64_t dx = -1; dx <= 1; ++dx)
            for (int64_t dy = -1; dy <= 1; ++dy)
                for (int64_t dz = -1; dz <= 1; ++dz) {
                    const auto it = m_cellules.find({c.x + dx, c.y + dy, c.z + dz});
                    if (it == m_cellules.end()) continue;
                    for (int i : it->second) {
                        // Indexes within a cell rise, because they are appended as vertices are
                        // made; past the best one found, the rest of the cell cannot improve on
                        // it.
                        if (trouve >= 0 && i >= trouve) break;
                        const auto& s = m_sommets[size_t(i)];
                        const float ex = s[0] - p[0], ey = s[1] - p[1], ez = s[2] - p[2];
                        // Compares squares: 0.002 apart gives 0.000004 and merges, 0.003 gives
                        // 0.000009 and does not.
                        if (ex * ex + ey * ey + ez * ez < 0.000005f) trouve = i;
                    }
                }
        if (trouve >= 0) return trouve;
    }
    m_sommets.push_back({p[0], p[1], p[2]});
    const int indice = int(m_sommets.size()) - 1;
    if (fini) m_cellules[c].push_back(indice);
    return indice;
}

int ZBSommetUnique(ZBIndexSommets& sommets, const float* p) { return sommets.Unique(p); }

void ZBFusionneSommets(ZBGroupeFaces* g)
{
    std::vector<std::array<float, 3>> uniques;
    uniques.reserve(g->sommets.size());
    ZBIndexSommets index(uniques);
    // The unique vertices grow in a separate list, so the old ones stay readable while the faces
    // are renumbered. A vertex that no face uses is dropped.
    for (ZBFace& f : g->faces)
        for (int j = 0; j < f.n; ++j) f.sommets[j] = ZBSommetUnique(index, g->sommets[size_t(f.sommets[j])].data());
    g->sommets = std::move(uniques);
    // Edges are rebuilt last because they hold the new indexes.
    ZBAretesGroupe(g);
}

void ZBFinaliseGroupe(ZBGroupeFaces* g)
{
    ZBBoiteGroupe(g);
    ZBFusionneSommets(g);
    g->faces.shrink_to_fit();
}

// Splits a group of maximum faces or more into groups of the same colour, each with its own
// vertices and edges; a smaller group is only finalised. The groups after it may change number, so
// indexes and pointers held by the caller no longer apply.
void ZBRegroupeFaces(ZBObjetAffichage* o, int numero, int maximum)
{
    if (numero < 0 || size_t(numero) >= o->groupes.size() || maximum < 1) return;
    ZBGroupeFaces& g = o->groupes[size_t(numero)];
    if (int(g.faces.size()) < maximum) {
        ZBFinaliseGroupe(&g);
        return;
    }
    ZBBoiteGroupe(&g);
    struct Boite {
        float min[3], max[3];
        std::vector<int> faces;
    };
    std::vector<Boite> boites(1);
    std::copy(g.min, g.min + 3, boites[0].min);
    std::copy(g.max, g.max + 3, boites[0].max);
    for (size_t f = 0; f < g.faces.size(); ++f) boites[0].faces.push_back(int(f));
    auto sommet = [&](int f, int j) { return g.sommets[size_t(g.faces[size_t(f)].sommets[j])].data(); };
    while (int(boites.size()) < ZB_MAX_BOITES - 1) {
        size_t b = 0;
        while (b < boites.size() && int(boites[b].faces.size()) <= maximum) ++b;
        if (b == boites.size()) break;
        // The box is halved across its longest side.
        int axe = 0;
        for (int i = 1; i < 3; ++i)
            if (boites[b].max[i] - boites[b].min[i] > boites[b].max[axe] - boites[b].min[axe]) axe = i;
        const float milieu = (boites[b].min[axe] + boites[b].max[axe]) / 2.0f;
        Boite bas, haut;
        std::copy(boites[b].min, boites[b].min + 3, bas.min);
        std::copy(boites[b].max, boites[b].max + 3, bas.max);
        bas.max[axe] = milieu;
        std::copy(boites[b].min, boites[b].min + 3, haut.min);
        std::copy(boites[b].max, boites[b].max + 3, haut.max);
        haut.min[axe] = milieu;
        std::vector<int> restent;
        for (int f : boites[b].faces) {
            // A face goes down when all its corners are at or below the middle, up when all are
            // above; one that crosses stays in the box being split. No face is cut or counted
            // twice.
            bool dessous = true, dessus = true;
            for (int j = 0; j < g.faces[size_t(f)].n; ++j) {
                const float v = sommet(f, j)[axe];
                dessous = dessous && v <= milieu;
                dessus = dessus && v > milieu;
            }
            (dessous ? bas.faces : dessus ? haut.faces : restent).push_back(f);
        }
        // The box is reached by its index from here on, since adding boxes can move them in
        // memory.
        boites[b].faces = std::move(restent);
        boites.push_back(std::move(bas));
        boites.push_back(std::move(haut));
        // What straddles the middle leaves in runs of the maximum.
        while (int(boites[b].faces.size()) > maximum && int(boites.size()) < ZB_MAX_BOITES) {
            Boite suite = boites[b];
            // With a maximum of 100, 250 crossing faces leave as two runs of 100 and 50 stay. Each
            // run keeps the bounds of the whole box.
            suite.faces.assign(boites[b].faces.end() - maximum, boites[b].faces.end());
            boites[b].faces.resize(boites[b].faces.size() - size_t(maximum));
            boites.push_back(std::move(suite));
        }
    }
    std::vector<ZBGroupeFaces> groupes;
    for (size_t i = 0; i < o->groupes.size(); ++i) {
        // The other groups are moved across in their order. The split one is not, because g and
        // its vertices are still read below.
        if (int(i) != numero) {
            groupes.push_back(std::move(o->groupes[i]));
            continue;
        }
        for (const Boite& b : boites) {
            if (b.faces.empty()) continue;
            ZBGroupeFaces n;
            n.couleur = g.couleur;
            n.sommets.reserve(b.faces.size() * 4);
            ZBIndexSommets index(n.sommets);
            for (int f : b.faces) {
                // The copy keeps its normal, centre and radius; only the corner indexes change.
                ZBFace face = g.faces[size_t(f)];
                for (int j = 0; j < face.n; ++j) face.sommets[j] = ZBSommetUnique(index, sommet(f, j));
                n.faces.push_back(face);
            }
            ZBAretesGroupe(&n);
            // Measured on the vertices themselves, as the halves used for sorting may be larger
            // than their faces.
            ZBBoiteGroupe(&n);
            groupes.push_back(std::move(n));
        }
    }
    o->groupes = std::move(groupes);
}

// Subtracts v, which makes v the new origin: with v = (10, 0, 0), x = 12 becomes 2. Normals and
// radii do not depend on position and stay.
void ZBTranslateObjet(ZBObjetAffichage* o, const float* v)
{
    if (o->commandes.empty()) return;
    for (ZBCommandeTrace& c : o->commandes) {
        c.x -= v[0];
        c.y -= v[1];
        c.z -= v[2];
    }
    for (ZBGroupeFaces& g : o->groupes) {
        for (auto& s : g.sommets)
            for (int i = 0; i < 3; ++i) s[size_t(i)] -= v[i];
        for (ZBFace& f : g.faces)
            for (int i = 0; i < 3; ++i) f.centre[i] -= v[i];
        for (int i = 0; i < 3; ++i) {
            g.min[i] -= v[i];
            g.max[i] -= v[i];
        }
    }
    for (int i = 0; i < 3; ++i) {
        o->min[i] -= v[i];
        o->max[i] -= v[i];
    }
}

// Normals go through the same matrix as points and radii are kept, so m should be a rotation
// without scale. Boxes are not recomputed here; ZBBoiteObjet does that.
void ZBTransformeObjet(ZBObjetAffichage* o, const float* m)
{
    auto tourne = [m](float* p) {
        // The result goes through q so that p is not overwritten while it is still being read.
        float q[3];
        VecteurMat33(p, m, q);
        std::copy(q, q + 3, p);
    };
    for (ZBCommandeTrace& c : o->commandes) {
        float p[3] = {c.x, c.y, c.z};
        tourne(p);
        c.x = p[0];
        c.y = p[1];
        c.z = p[2];
    }
    for (ZBGroupeFaces& g : o->groupes) {
        for (auto& s : g.sommets) tourne(s.data());
        for (ZBFace& f : g.faces) {
            tourne(f.normale);
            tourne(f.centre);
        }
    }
}

// Recomputes the box of each group as well as that of the object, from the current commands and
// vertices.
void ZBBoiteObjet(ZBObjetAffichage* o)
{
    for (int i = 0; i < 3; ++i) {
        o->min[i] = 100000.0f;
        o->max[i] = -100000.0f;
    }
    for (const ZBCommandeTrace& c : o->commandes) {
        const float p[3] = {c.x, c.y, c.z};
        Etend(o->min, o->max, p);
    }
    for (ZBGroupeFaces& g : o->groupes) {
        ZBBoiteGroupe(&g);
        if (g.sommets.empty()) continue;
        Etend(o->min, o->max, g.min);
        Etend(o->min, o->max, g.max);
    }
}

// Moves the content of source to the end of o and leaves source without commands or groups. The
// two must be different objects. Groups of equal colour are not joined, and their faces keep their
// indexes because each group brings its own vertices.
void ZBAjouteObjet(ZBObjetAffichage* o, ZBObjetAffichage* source)
{
    o->commandes.insert(o->commandes.end(), source->commandes.begin(), source->commandes.end());
    source->commandes.clear();
    source->commandes.shrink_to_fit();
    for (ZBGroupeFaces& g : source->groupes) o->groupes.push_back(std::move(g));
    source->groupes.clear();
    if (!o->capacite) o->capacite = 1;
    ZBBoiteObjet(o);
}
