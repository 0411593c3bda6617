/*
 * Turns a tool profile and a motion into a cut of the grid. ZBFixeProfil stores the profile, and
 * ZBPrepareOutilBalaye closes and measures it and reserves the primitives; both must come before
 * any motion. For a motion, ZBBalaieOutil either sets up a closed-form cut or has a builder fill
 * the primitives and the hull, and ZBCoupeGrille then carries out whichever was set up, told apart
 * by mouvement.actif. On the primitive route the surfaces are mapped to the grid, sorted by tile,
 * rasterised into a scratch tile as one depth interval a cell, and subtracted from the stock. The
 * tool record carries all the state between these steps.
 */
#include "engines/zbuffer/sweep/ZBOutilBalaye.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "engines/zbuffer/kernel/ZBGeometrie.h"
#include "engines/zbuffer/kernel/ZBNoyau.h"
#include "engines/zbuffer/kernel/ZBPalette.h"
#include "engines/zbuffer/sweep/ZBBalayage.h"
#include "engines/zbuffer/sweep/ZBBalayageExact.h"
#include "engines/zbuffer/sweep/ZBEclairage.h"
#include "engines/zbuffer/sweep/ZBEquipeCoupe.h"
#include "engines/zbuffer/sweep/ZBPrimitivesOutil.h"
#include "engines/zbuffer/tiles/ZBGrilleTuiles.h"
#include "engines/zbuffer/tiles/ZBRemplissage.h"

namespace {

constexpr float PI_F = 3.14159265358979323846f;

// The primitives' vertex and shade pointers lead into the two reserves, so the three arrays must
// go together. Null pointers make a second call harmless.
void LibereTableaux(ZBOutilBalaye* o)
{
    std::free(o->points);
    std::free(o->section);
    std::free(o->primitives);
    std::free(o->reserveSommets);
    std::free(o->reserveOmbres);
    o->points = nullptr;
    o->section = nullptr;
    o->primitives = nullptr;
    o->reserveSommets = nullptr;
    o->reserveOmbres = nullptr;
}

// delete[] alone would leak the arrays of the parts, so each part is released first. The recursion
// ends there, because SeparePartie prepares its parts with separe = 0.
void LibereParties(ZBOutilBalaye* o)
{
    for (int i = 0; i < o->nbParties; ++i) ZBLibereOutilBalaye(&o->parties[i]);
    delete[] o->parties;
    o->parties = nullptr;
    o->nbParties = 0;
}

// The array may move, so no pointer or reference to a point outlives this call. On failure the old
// array and count are still good.
bool AjoutePoint(ZBOutilBalaye* o, const ZBPointProfil& p)
{
    ZBPointProfil* points =
        static_cast<ZBPointProfil*>(std::realloc(o->points, size_t(o->nbPoints + 1) * sizeof(ZBPointProfil)));
    if (!points) return false;
    o->points = points;
    o->points[o->nbPoints++] = p;
    return true;
}

// The most primitives any kernel writes for a profile of n points and N sectors a half turn.
int BornePrimitives(int n, int N)
{
    const int segments = std::max(0, n - 1);
    // For n = 5 points and N = 8 sectors this is 4 + 4 * 49 + 80 + 11 = 291. The last term, N + 3,
    // is what ZBFlancCylindre writes with N strips.
    return 4 + segments * (6 * N + 1) + 2 * N * n + N + 3;
}

// Cuts the profile where it turns outwards again while rising; the parts become sub-records.
bool SeparePartie(ZBEtatNoyau& k, ZBOutilBalaye* o, float tolerance)
{
    LibereParties(o);
    const int m = o->nbPoints;
    const ZBPointProfil* P = o->points;
    // Leading copies of the first point give no direction, so the first distinct point is looked
    // for; a profile that is a single place has nothing to split.
    int ref = 1;
    while (ref < m && P[ref].r == P[0].r && P[ref].z == P[0].z) ++ref;
    if (ref >= m) return true;
    float dr = P[ref].r - P[0].r, dz = P[ref].z - P[0].z;
    std::vector<int> coupes; // index j of each splitting segment P_j -> P_(j+1)
    for (int j = ref + 1; j + 1 < m; ++j) {
        const float drs = P[j + 1].r - P[j].r, dzs = P[j + 1].z - P[j].z;
        // The cross product is positive when the profile bends outwards. After a rise (0, 10), a
        // step out (5, 0) gives 5 * 10 - 0 = 50 and cuts; a step in (-5, 0) gives -50 and does
        // not. Segments that clearly descend never cut.
        if (drs * dz - dzs * dr > 0.001f && dzs >= -0.01f) coupes.push_back(j);
        // A zero-length segment keeps the previous direction, so doubled points do not hide a
        // bend.
        if (drs != 0.0f || dzs != 0.0f) {
            dr = drs;
            dz = dzs;
        }
    }
    if (coupes.empty()) return true;
    const int nombre = int(coupes.size()) + 1;
    o->parties = new (std::nothrow) ZBOutilBalaye[size_t(nombre)];
    if (!o->parties) return false;
    o->nbParties = nombre;
    int debut = 0;
    for (int p = 0; p < nombre; ++p) {
        const int fin = p < nombre - 1 ? coupes[size_t(p)] : m - 1;
        std::vector<ZBPointProfil> points;
        // A part that starts off the axis gets a flat bottom: a point on the axis and a second
        // copy of the corner. The copy lets the bottom and the wall have different normals at the
        // same place.
        if (P[debut].r != 0.0f) {
            points.push_back(ZBPointProfil{0.0f, P[debut].z, 0, 0, 1.0f});
            points.push_back(ZBPointProfil{P[debut].r, P[debut].z, 0, 0, 1.0f});
        }
        for (int i = debut; i <= fin; ++i) points.push_back(P[i]);
        // Likewise a flat top back to the axis. As the part now ends at r = 0,
        // ZBPrepareOutilBalaye adds no closing points of its own.
        if (P[fin].r != 0.0f) {
            points.push_back(ZBPointProfil{P[fin].r, P[fin].z, 0, 0, 1.0f});
            points.push_back(ZBPointProfil{0.0f, P[fin].z, 0, 0, 1.0f});
        }
        // Points without a normal take the normal of the segment to the next point.
        const size_t n = points.size();
        for (size_t i = 0; i < n; ++i) {
            ZBPointProfil& q = points[i];
            if (q.nr != 0.0f || q.nz != 0.0f) continue;
            if (i + 1 == n) {
                if (i == 0) {
                    q.nr = 1.0f;
                } else {
                    q.nr = points[i - 1].nr;
                    q.nz = points[i - 1].nz;
                }
                continue;
            }
            const float r = points[i + 1].r - q.r, z = points[i + 1].z - q.z;
            const float l = std::sqrt(r * r + z * z);
            if (l > 0.0f) {
                // The normal is the segment turned a quarter: a bottom going outwards, (r, 0),
                // gives (0, -1), and a wall going up, (0, z), gives (1, 0).
                q.nr = z / l;
                q.nz = -r / l;
            } else if (i == 0) {
                q.nr = 1.0f;
            } else {
                // For coincident points the previous normal is kept, which gives the doubled
                // bottom corner the normal of the bottom.
                q.nr = points[i - 1].nr;
                q.nz = points[i - 1].nz;
            }
        }
        ZBOutilBalaye& partie = o->parties[p];
        ZBInitOutilBalaye(&partie);
        if (!ZBFixeProfil(&partie, points.data(), int(n))) return false;
        partie.genre = 0;
        const int simule = k.ZBPorteOutilSimule;
        // The holder setting is off only while the part is prepared, and is put back before the
        // result is tested, so a failure does not leave it changed.
        k.ZBPorteOutilSimule = 0;
        const int r = ZBPrepareOutilBalaye(k, o->ligne, tolerance, &partie, 0);
        k.ZBPorteOutilSimule = simule;
        if (!r) return false;
        // The next part starts at the same point, so neighbouring parts meet at the cut height.
        debut = fin;
    }
    return true;
}

} // namespace

// Overwrites the pointers without freeing them: use it on a fresh record, or after the arrays have
// been released as ZBLibereOutilBalaye does.
void ZBInitOutilBalaye(ZBOutilBalaye* o)
{
    o->ligne = -1;
    o->genre = 0;
    o->couleur = -1;
    o->nbPoints = 0;
    o->nbPointsFermeture = 0;
    o->N = 0;
    o->points = nullptr;
    o->nbSection = 0;
    o->section = nullptr;
    o->zmin = o->zmax = o->rmax = 0.0f;
    o->nbEnveloppe = 0;
    o->nbFaces = 0;
    o->nbPrimitives = 0;
    o->capacitePrimitives = 0;
    o->primitives = nullptr;
    o->valeurLimite = 0.0f;
    o->parties = nullptr;
    o->nbParties = 0;
    o->reserveSommets = nullptr;
    o->reserveOmbres = nullptr;
    o->exact = 1;
    o->forme = ZBFormeExacte{};
    o->mouvement = ZBMouvementExact{};
}

void ZBLibereOutilBalaye(ZBOutilBalaye* o)
{
    LibereTableaux(o);
    LibereParties(o);
    ZBInitOutilBalaye(o);
}

// Copies the points, after freeing the old ones, so the source must not be the record's own array.
// An empty profile counts as success. The primitives are not resized here; that takes a new
// ZBPrepareOutilBalaye.
bool ZBFixeProfil(ZBOutilBalaye* o, const ZBPointProfil* points, int nombre)
{
    std::free(o->points);
    o->points = nullptr;
    o->nbPoints = 0;
    o->nbPointsFermeture = 0;
    if (nombre <= 0) return true;
    o->points = static_cast<ZBPointProfil*>(std::malloc(size_t(nombre) * sizeof(ZBPointProfil)));
    if (!o->points) return false;
    std::memcpy(o->points, points, size_t(nombre) * sizeof(ZBPointProfil));
    o->nbPoints = nombre;
    return true;
}

// Returns 1 when the record is ready for motions, 0 for an empty profile or lack of memory. With
// separe = 1 the profile is also cut into parts, each prepared in the same way.
int ZBPrepareOutilBalaye(ZBEtatNoyau& k, int ligne, float tolerance, ZBOutilBalaye* o, int separe)
{
    o->ligne = ligne;
    // The colour repeats every 200 rows: row 205 has colour 5. A negative row has none, -1.
    o->couleur = ligne >= 0 ? ligne % 200 : -1;
    o->valeurLimite =
        (k.ZBOutils && ligne >= 0 && ligne < ZB_NB_LIGNES_OUTILS) ? k.ZBOutils->lignes[ligne].valeurLimite : 0.0f;
    if (o->nbPoints <= 0) return 0;

    // Close the profile over the top.
    const ZBPointProfil dernier = o->points[o->nbPoints - 1];
    // Two points are added: the rim again with an upward normal, for a sharp edge, and the axis.
    // The last radius is then 0, so preparing the record again adds nothing. dernier is a copy
    // because AjoutePoint may move the array.
    if (std::fabs(dernier.r) > 0.001f) {
        if (!AjoutePoint(o, ZBPointProfil{dernier.r, dernier.z, 0.0f, 1.0f, 0.0f})) return 0;
        if (!AjoutePoint(o, ZBPointProfil{0.0f, dernier.z, 0.0f, 1.0f, 0.0f})) return 0;
        o->nbPointsFermeture = 2;
    }

    o->zmin = o->zmax = o->points[0].z;
    o->rmax = 0.0f;
    for (int i = 0; i < o->nbPoints; ++i) {
        o->zmin = std::min(o->zmin, o->points[i].z);
        o->zmax = std::max(o->zmax, o->points[i].z);
        o->rmax = std::max(o->rmax, std::fabs(o->points[i].r));
    }

    int N = ZBNombrePasArc(PI_F, o->rmax, tolerance, 4);
    // The cap of 49 sectors a half turn limits the first four primitives to 101 vertex slots each.
    if (N >= 50) N = 49;
    o->N = N;

    const int n = o->nbPoints;
    // With n = 5 and N = 8 this is 448 for genre 2 and 340 for the others.
    int capacite = o->genre == 2 ? (n + 2) * N * 8 : (N * 8 + 4) * n;
    capacite = std::max(capacite, BornePrimitives(n, N));
    capacite += ZBNombreFacesAttachement(k, ligne);

    std::free(o->primitives);
    std::free(o->reserveSommets);
    std::free(o->reserveOmbres);
    o->primitives = nullptr;
    o->reserveSommets = nullptr;
    o->reserveOmbres = nullptr;
    o->capacitePrimitives = 0;
    o->nbPrimitives = 0;

    // The first four primitives get 2N + 3 vertices, the others 5. One slot of each is for the
    // copy of the first vertex that ZBPlageTuiles appends, so an ordinary primitive has at most 4
    // corners. For N = 8 and 340 primitives the reserve is 4 * 19 + 336 * 5 = 1756.
    const int grandes = std::min(4, capacite);
    const size_t sommets = size_t(grandes) * size_t(2 * N + 3) + size_t(capacite - grandes) * 5;
    o->primitives = static_cast<ZBPrimitive*>(std::calloc(size_t(capacite), sizeof(ZBPrimitive)));
    o->reserveSommets = static_cast<ZBSommet*>(std::malloc(sommets * sizeof(ZBSommet)));
    o->reserveOmbres = static_cast<uint8_t*>(std::malloc(sommets));
    if (!o->primitives || !o->reserveSommets || !o->reserveOmbres) {
        LibereTableaux(o);
        return 0;
    }
    // Hands out consecutive slices of the reserves. The split must follow the same rule as the
    // size computed above, or the last slices would run past the end.
    size_t s = 0;
    for (int i = 0; i < capacite; ++i) {
        o->primitives[i].sommets = o->reserveSommets + s;
        o->primitives[i].ombres = o->reserveOmbres + s;
        s += i < 4 ? size_t(2 * N + 3) : 5;
    }
    o->capacitePrimitives = capacite;

    if (separe == 1) return SeparePartie(k, o, tolerance) ? 1 : 0;
    LibereParties(o);
    return 1;
}

namespace {

// The motion box in model coordinates.
void BoiteMouvement(const ZBOutilBalaye* o, const float* fin, const float* debut, float* min, float* max)
{
    for (int i = 0; i < 3; ++i) {
        min[i] = 1e30f;
        max[i] = -1e30f;
    }
    for (const float* p : {fin, debut})
        for (float h : {o->zmin, o->zmax})
            for (int i = 0; i < 3; ++i) {
                const float v = p[i] + h * p[3 + i];
                min[i] = std::min(min[i], v);
                max[i] = std::max(max[i], v);
            }
    // Widening by rmax in all three directions covers the radius whatever way the axis points, at
    // the price of a loose box.
    for (int i = 0; i < 3; ++i) {
        min[i] -= o->rmax;
        max[i] += o->rmax;
    }
}

} // namespace

void ZBBoiteGrille(const ZBOutilBalaye* o, const ZBGrilleTuiles* g, const float* fin, const float* debut, float* gmin,
                   float* gmax)
{
    float min[3], max[3];
    BoiteMouvement(o, fin, debut, min, max);
    for (int i = 0; i < 3; ++i) {
        gmin[i] = 1e30f;
        gmax[i] = -1e30f;
    }
    // The view may rotate the box, so all eight corners are mapped and boxed again. The bits of c
    // choose the corner: c = 5 is max x, min y, max z.
    for (int c = 0; c < 8; ++c) {
        const float p[3] = {(c & 1) ? max[0] : min[0], (c & 2) ? max[1] : min[1], (c & 4) ? max[2] : min[2]};
        float q[3];
        ZBVersGrille(&g->vue, p, q);
        for (int i = 0; i < 3; ++i) {
            gmin[i] = std::min(gmin[i], q[i]);
            gmax[i] = std::max(gmax[i], q[i]);
        }
    }
}

// The range is half open and has a tile to spare on each side. With tiles of 18 cells, a box from
// 40 to 60 gives 2 - 1 = 1 and 3 + 1 + 1 = 5, so tiles 1 to 4. A box far outside the grid gives an
// empty range.
void ZBTuilesBoite(const ZBGrilleTuiles* g, const float* gmin, const float* gmax, ZBRegionTuiles& tuiles)
{
    // Only the tiles whose columns and rows can meet the box need a look.
    tuiles.x0 = std::max(0, int(std::floor(gmin[0] / ZB_TAILLE_TUILE)) - 1);
    tuiles.y0 = std::max(0, int(std::floor(gmin[1] / ZB_TAILLE_TUILE)) - 1);
    tuiles.x1 = std::min(g->tuilesX - 1, int(std::floor(gmax[0] / ZB_TAILLE_TUILE)) + 1) + 1;
    tuiles.y1 = std::min(g->tuilesY - 1, int(std::floor(gmax[1] / ZB_TAILLE_TUILE)) + 1) + 1;
}

// Returns 1 at the first tile whose rectangle and depth range both meet the box. Being a test on
// boxes, it can say yes for a tool that misses the stock, and the cut then finds nothing to
// remove.
int ZBBoiteToucheTuiles(const ZBGrilleTuiles* g, const float* gmin, const float* gmax, const ZBRegionTuiles& region)
{
    if (!g->tuiles) return 0;
    ZBRegionTuiles r;
    ZBTuilesBoite(g, gmin, gmax, r);
    for (int ty = std::max(r.y0, region.y0); ty < std::min(r.y1, region.y1); ++ty)
        for (int tx = std::max(r.x0, region.x0); tx < std::min(r.x1, region.x1); ++tx) {
            const ZBTuile& t = g->tuiles[tx + ty * g->tuilesX];
            if (t.x0 + t.w >= gmin[0] && t.x0 <= gmax[0] && t.y0 + t.h >= gmin[1] && t.y0 <= gmax[1] &&
                t.profondeurMin <= gmax[2] && t.profondeurMax >= gmin[2])
                return 1;
        }
    return 0;
}

int ZBBoiteTouche(const ZBOutilBalaye* o, const ZBGrilleTuiles* g, const float* fin, const float* debut)
{
    if (!g->tuiles) return 0;
    float gmin[3], gmax[3];
    ZBBoiteGrille(o, g, fin, debut, gmin, gmax);
    return ZBBoiteToucheTuiles(g, gmin, gmax, ZBRegionTuiles{});
}

namespace {

// The checks of a motion that do not look at the grid's tiles: false when it cannot touch the
// grid.
bool PeutToucher(ZBOutilBalaye* o, ZBGrilleTuiles* g, const float* fin, const float* debut)
{
    // Reset before any test can fail, so that ZBCoupeGrille does not repeat the closed-form cut of
    // an earlier motion.
    o->mouvement.actif = 0;
    if (o->ligne < 0 || o->genre > 3 || o->nbPoints < 2 || !o->primitives) return false;
    float min[3], max[3];
    BoiteMouvement(o, fin, debut, min, max);
    for (int i = 0; i < 3; ++i)
        if (max[i] < g->boiteMin[i] || min[i] > g->boiteMax[i]) return false;
    return true;
}

} // namespace

// Returns -1 when there is nothing to cut, 0 when the motion needs another route, 1 when the
// closed-form cut is set up. It does not look at the tiles, which is left to the caller.
int ZBBalaieOutilExact(ZBOutilBalaye* o, ZBGrilleTuiles* g, const float* fin, const float* debut)
{
    if (!PeutToucher(o, g, fin, debut)) return -1;
    // The change of the axis times the longest lever is about how far the tool's end strays:
    // 0.0001 over a height of 50 is 0.005, which counts as turning. Tested before the length, so
    // that a turn on the spot is not taken for no motion.
    if (Vect3Distance(fin + 3, debut + 3) * std::max(o->zmax, o->rmax) > 0.001f) return 0;
    float d[3];
    Vect3Difference(debut, fin, d);
    if (Vect3Norme(d) < 0.001f) return -1;
    return ZBBalayageExact(o, g, fin, debut) ? 1 : 0;
}

// Returns 0 when there is nothing to cut, 1 for a closed-form cut, otherwise the result of the
// primitive builder.
int ZBBalaieOutil(ZBOutilBalaye* o, ZBGrilleTuiles* g, const float* fin, const float* debut)
{
    if (!PeutToucher(o, g, fin, debut)) return 0;
    if (!ZBBoiteTouche(o, g, fin, debut)) return 0;
    // A straight move whose axis does not turn may be cut in closed form.
    const bool tourne = Vect3Distance(fin + 3, debut + 3) * std::max(o->zmax, o->rmax) > 0.001f;
    float d[3];
    Vect3Difference(debut, fin, d);
    if (!tourne && Vect3Norme(d) >= 0.001f && ZBBalayageExact(o, g, fin, debut)) {
        // The counts are cleared so that the surfaces of an earlier motion are not taken for this
        // one's.
        o->nbPrimitives = 0;
        o->nbEnveloppe = 0;
        o->nbFaces = 0;
        return 1;
    }
    return ZBPrimitivesMouvement(o, fin, debut);
}

// Picks a builder from the angle between the motion and the axis: turning, along the axis,
// slanting, or square to it. Genre 0 goes to the general profile builder except for axial moves.
int ZBPrimitivesMouvement(ZBOutilBalaye* o, const float* fin, const float* debut)
{
    const float rot = Vect3Distance(fin + 3, debut + 3) * std::max(o->zmax, o->rmax);
    if (rot > 0.001f) return ZBBalayageProfil(o, fin, debut, 5);

    float d[3];
    Vect3Difference(debut, fin, d);
    const float l = Vect3Norme(d);
    if (l < 0.001f) return 0;
    const float* a = fin + 3;
    const float da = Vect3Scalaire(d, a);
    float lateral[3];
    // What is left of the motion once its part along the axis is removed; less than 0.001 of it
    // makes a plunge.
    for (int i = 0; i < 3; ++i) lateral[i] = d[i] - da * a[i];
    if (Vect3Norme(lateral) < 0.001f) return ZBBalayageAxial(o, fin, debut);
    // The cosine between motion and axis. A motion (3, 0, 4) with the axis along z gives 4 / 5 =
    // 0.8, a slanting move.
    const float c = da / l;
    if (std::fabs(c) >= 0.001f)
        return o->genre == 0 ? ZBBalayageProfil(o, fin, debut, 3) : ZBBalayageOblique(o, fin, debut);
    return o->genre == 0 ? ZBBalayageProfil(o, fin, debut, 2) : ZBBalayagePlan(o, fin, debut);
}

namespace {

// The light of the grid brought into the model once, so that model normals need no mapping.
ZBEclairage EclairageModele(const ZBEtatNoyau& k, const ZBRepereVue* v)
{
    const float* d = k.ZBDirectionLumiere;
    const float l[3] = {d[0], -d[1], d[2]};
    float L[3];
    // Points go to the grid as p.R, so the light comes back with the transposed product. Its y was
    // reversed first because the grid's y is.
    for (int i = 0; i < 3; ++i) L[i] = v->R[3 * i] * l[0] + v->R[3 * i + 1] * l[1] + v->R[3 * i + 2] * l[2];
    return ZBEclairage(L, k.ZBLoiOmbrage);
}

} // namespace

// Maps the hull and primitives to the grid in place, so it must run exactly once for each motion
// built: a second call would map them twice. It also sets the shades and extents that the
// rasteriser reads, and gives the half-open tile range in plage.
void ZBPlageTuiles(const ZBEtatNoyau& k, ZBGrilleTuiles* g, ZBOutilBalaye* o, int* plage)
{
    const ZBRepereVue* v = &g->vue;
    const float s = v->echelle;
    const ZBEclairage lumiere = EclairageModele(k, v);
    // The map p.R.s + offsets with the grid's Y reversed, as one matrix and offset.
    float M[9], T[3] = {v->ox, -v->oy, v->oz};
    for (int i = 0; i < 3; ++i) {
        M[3 * i] = v->R[3 * i] * s;
        M[3 * i + 1] = -v->R[3 * i + 1] * s;
        M[3 * i + 2] = v->R[3 * i + 2] * s;
    }
    auto place = [&](float* p) {
        // Copied first, because p is overwritten while all three values are still needed.
        const float x = p[0], y = p[1], z = p[2];
        p[0] = x * M[0] + y * M[3] + z * M[6] + T[0];
        p[1] = x * M[1] + y * M[4] + z * M[7] + T[1];
        p[2] = x * M[2] + y * M[5] + z * M[8] + T[2];
    };
    float xmin = 1e30f, xmax = -1e30f, ymin = 1e30f, ymax = -1e30f;
    for (int i = 0; i < o->nbEnveloppe; ++i) {
        place(o->enveloppe[i]);
        xmin = std::min(xmin, o->enveloppe[i][0]);
        xmax = std::max(xmax, o->enveloppe[i][0]);
        ymin = std::min(ymin, o->enveloppe[i][1]);
        ymax = std::max(ymax, o->enveloppe[i][1]);
    }
    for (int p = 0; p < o->nbPrimitives; ++p) {
        ZBPrimitive& q = o->primitives[p];
        float qx0 = 1e30f, qx1 = -1e30f, qy0 = 1e30f, qy1 = -1e30f;
        for (int i = 0; i < q.n; ++i) {
            ZBSommet& sm = q.sommets[i];
            // The shade comes from the model normal; the normal itself is not needed in the grid.
            q.ombres[i] = lumiere.Ombre(sm.n);
            place(sm.p);
            qx0 = std::min(qx0, sm.p[0]);
            qx1 = std::max(qx1, sm.p[0]);
            qy0 = std::min(qy0, sm.p[1]);
            qy1 = std::max(qy1, sm.p[1]);
        }
        q.xmin = qx0;
        q.xmax = qx1;
        q.ymin = qy0;
        q.ymax = qy1;
        q.rayon = q.n >= 3 ? 0.0f : q.rayon * s;
        if (q.n > 0) {
            // The first vertex is repeated after the last, in the spare slot reserved by
            // ZBPrepareOutilBalaye.
            q.sommets[q.n] = q.sommets[0];
            q.ombres[q.n] = q.ombres[0];
        }
        // When there is a hull, it alone fixes the range, so it has to enclose the primitives.
        if (o->nbEnveloppe == 0) {
            xmin = std::min(xmin, q.xmin);
            xmax = std::max(xmax, q.xmax);
            ymin = std::min(ymin, q.ymin);
            ymax = std::max(ymax, q.ymax);
        }
    }
    // With tiles of 18 cells, an extent from -5 to 40 gives tiles 0 to 2, stored as 0 and 3.
    plage[0] = std::clamp(int(xmin / ZB_TAILLE_TUILE), 0, g->tuilesX);
    plage[1] = std::clamp(int(ymin / ZB_TAILLE_TUILE), 0, g->tuilesY);
    plage[2] = std::clamp(int(xmax / ZB_TAILLE_TUILE) + 1, 0, g->tuilesX);
    plage[3] = std::clamp(int(ymax / ZB_TAILLE_TUILE) + 1, 0, g->tuilesY);

    // Hull faces: the first cap, four side faces a station, the last cap.
    const int n = o->nbEnveloppe / 4;
    o->nbFaces = 0;
    if (n < 2) return;
    auto face = [&](int a, int b, int c, int d) {
        int* f = o->faces[o->nbFaces++];
        f[0] = a;
        f[1] = b;
        f[2] = c;
        f[3] = d;
    };
    face(0, n, 3 * n, 2 * n);
    // The sides follow the edges round the section as 0, 1, 3, 2, back to 0. With the caps that
    // makes 6 faces for 8 points, 10 for 12 and 14 for 16. This k is a station and hides the
    // kernel.
    for (int k = 1; k < n; ++k) {
        face(k - 1, k, n + k, n + k - 1);
        face(n + k - 1, n + k, 3 * n + k, 3 * n + k - 1);
        face(3 * n + k - 1, 3 * n + k, 2 * n + k, 2 * n + k - 1);
        face(2 * n + k - 1, 2 * n + k, k, k - 1);
    }
    face(n - 1, 2 * n - 1, 4 * n - 1, 3 * n - 1);
}

namespace {

// Clips a polygon of (x, y, z) points against x >= c (sens 1) or x <= c (sens -1) on axis.
int Coupe(const float (*in)[3], int n, float (*out)[3], int axe, float c, float sens)
{
    // Keeps the corners on the wanted side and adds a point where an edge crosses the line. A
    // convex polygon gains at most one corner a cut. An input of 0 points gives 0.
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const float* a = in[i];
        const float* b = in[(i + 1) % n];
        const float da = (a[axe] - c) * sens, db = (b[axe] - c) * sens;
        if (da >= 0.0f) {
            std::memcpy(out[m++], a, 3 * sizeof(float));
        }
        if ((da >= 0.0f) != (db >= 0.0f)) {
            // The ends lie on different sides, so the divisor is not zero. From 4 to 10 with the
            // line at 8, da = -4 and db = 2, so t = 2/3 and the point falls on 8.
            const float t = da / (da - db);
            for (int j = 0; j < 3; ++j) out[m][j] = a[j] + t * (b[j] - a[j]);
            ++m;
        }
    }
    return m;
}

} // namespace

// Only widens min and max, so the caller sets them to empty values first; they stay empty when no
// face meets the tile.
void ZBBornesEnveloppe(const ZBTuile* t, const ZBOutilBalaye* o, float* min, float* max)
{
    // Each face clipped to the tile's rectangle: a face is planar, so its depth over the tile
    // is bounded by the depths at the corners of the clipped polygon.
    for (int f = 0; f < o->nbFaces; ++f) {
        float a[16][3], b[16][3];
        for (int i = 0; i < 4; ++i) std::memcpy(a[i], o->enveloppe[o->faces[f][i]], sizeof a[i]);
        // The four clips go back and forth between a and b and end in a, which the loop below
        // reads. A quadrilateral grows to 8 corners at most, within the 16 reserved.
        int n = Coupe(a, 4, b, 0, float(t->x0), 1.0f);
        n = Coupe(b, n, a, 0, float(t->x1), -1.0f);
        n = Coupe(a, n, b, 1, float(t->y0), 1.0f);
        n = Coupe(b, n, a, 1, float(t->y1), -1.0f);
        for (int i = 0; i < n; ++i) {
            *min = std::min(*min, a[i][2]);
            *max = std::max(*max, a[i][2]);
        }
    }
}

// Tells whether a surface is plain (1) or carries the alert mark (0). Codes 3 and 5 leave the
// cutting surfaces plain and mark the others; the remaining non-zero codes mark everything.
int ZBDrapeauCoupe(const ZBEtatNoyau& k, int coupant)
{
    const int code = k.ZBAlerteGrille;
    if (code == 0) return 1;
    if (code == 3 || code == 5) return coupant;
    return 0;
}

int ZBDrapeauPrimitive(const ZBEtatNoyau& k, const ZBPrimitive* p) { return ZBDrapeauCoupe(k, p->coupant); }

void ZBMasquesFace(const ZBEtatNoyau& k, int simple, uint32_t& masque, uint32_t& marque)
{
    if (simple) {
        // Plain surfaces lose the top byte of the identifier, where a mark would sit, and keep the
        // lower 24 bits; marked ones keep all bits and gain the mark.
        masque = 0x00FFFFFFu;
        marque = 0;
    } else {
        masque = 0xFFFFFFFFu;
        marque = k.ZBAlerteMouvement == 5 ? ZB_MARQUE_PORTE_OUTIL : ZB_MARQUE_ALERTE;
    }
}

namespace {

// Widens the interval of one cell of the scratch tile; the identifier of every changed entry
// is made plain or given the motion's mark. The caller widens the row's range.
inline void Etend(ZBTuile* t, int16_t& tete, int ombre, float z, uint32_t masque, uint32_t marque)
{
    // A cell holds two linked entries, the high end first and the low end second. Depths 5, 8 and
    // 3 in turn give [5, 5], [8, 5] and [8, 3]; a later 6 changes nothing.
    ZBEntree* e = t->entrees;
    if (tete < 0) {
        // Entries are taken in pairs, so a cell with a first entry is sure to have a second.
        if (t->nombre + 2 > t->capacite) return;
        const int a = t->nombre, b = t->nombre + 1;
        t->nombre = int16_t(t->nombre + 2);
        e[a].profondeur = e[b].profondeur = z;
        e[a].ombre = e[b].ombre = uint8_t(ombre);
        e[a].suivant = int16_t(b);
        e[b].suivant = -1;
        e[a].identifiant = (e[a].identifiant & masque) | marque;
        e[b].identifiant = (e[b].identifiant & masque) | marque;
        tete = int16_t(a);
    } else if (z > e[tete].profondeur) {
        e[tete].profondeur = z;
        e[tete].ombre = uint8_t(ombre);
        e[tete].identifiant = (e[tete].identifiant & masque) | marque;
    } else {
        ZBEntree& f = e[e[tete].suivant];
        if (!(z < f.profondeur)) return;
        f.profondeur = z;
        f.ombre = uint8_t(ombre);
        f.identifiant = (f.identifiant & masque) | marque;
    }
}

// True when some ray of the lattice lies within the extent: an integer x in (xmin, xmax]
// and an integer y in [ymin, ymax].
inline bool TouchePrimitive(const ZBPrimitive& p)
{
    // An edge at x = 2 shared by two faces counts only for the one that ends there: 1.9 to 2.0
    // holds column 2, 2.0 to 2.9 holds none.
    return zb::Plancher(p.xmax) > zb::Plancher(p.xmin) && zb::Plancher(p.ymax) >= zb::Plafond(p.ymin);
}

} // namespace

// Adds a single depth and, unlike Etend, keeps the row's range up to date, so ligne must be the
// row that cellule lies in.
void ZBEtendCellule(const ZBEtatNoyau& k, ZBTuile* t, int cellule, int ligne, int ombre, float z, int simple)
{
    uint32_t masque, marque;
    ZBMasquesFace(k, simple, masque, marque);
    Etend(t, t->tetes[cellule], ombre, z, masque, marque);
    ZBLigneTuile& r = t->lignes[ligne];
    r.min = std::min(r.min, z);
    r.max = std::max(r.max, z);
}

// Reads the grid extents and shades set by ZBPlageTuiles, so that must have run. The cheap extent
// tests come first, as many faces miss the tile or fall between its rays.
void ZBRemplitPolygone(const ZBEtatNoyau& k, ZBTuile* t, const ZBPrimitive* p)
{
    if (p->n < 3) return;
    if (p->xmin > t->x1 || p->xmax < t->x0 || p->ymin > t->y1 || p->ymax < t->y0) return;
    if (!TouchePrimitive(*p)) return;
    uint32_t masque, marque;
    ZBMasquesFace(k, ZBDrapeauPrimitive(k, p), masque, marque);
    const int x0 = t->x0, y0 = t->y0, w = t->w;
    const ZBSommet* sm = p->sommets;
    const uint8_t* om = p->ombres;
    zb::BalayeConvexe(
        p->n,
        [&](int i, float& x, float& y, float& z, float& s) {
            x = sm[i].p[0];
            y = sm[i].p[1];
            z = sm[i].p[2];
            s = float(om[i]);
        },
        t->x0, t->x1, t->y0, t->y1,
        [&](int y, int xa, int xb, float z, float pz, float sh, float ps) {
            // Depths that change nothing lie inside the cell's interval, so the row's range
            // may take the whole run's ends.
            ZBLigneTuile& r = t->lignes[y - y0];
            const float z1 = z + float(xb - xa) * pz;
            r.min = std::min(r.min, std::min(z, z1));
            r.max = std::max(r.max, std::max(z, z1));
            int16_t* tete = t->tetes + (y - y0) * w + (xa - x0);
            // Shades in 16.16 fixed point: no conversion a cell.
            int ombre = int(sh * 65536.0f), pas = int(ps * 65536.0f);
            // A shade of 100.5 is held as 6586368, and the shift by 16 gives 100. The clamp
            // catches steps that run slightly past the ends.
            for (int x = xa; x <= xb; ++x, ++tete, z += pz, ombre += pas)
                Etend(t, *tete, std::clamp(ombre >> 16, 0, 255), z, masque, marque);
        });
}

namespace {

// The cut through the primitives: each tile of the range that they may reach is rasterised into
// the scratch tile and subtracted from the stock tile.
void CoupePrimitives(const ZBEtatNoyau& k, ZBGrilleTuiles* g, uint32_t mouvement, ZBOutilBalaye* o,
                     ZBPlageModifiee* plage, ZBTravailCoupe& w)
{
    ZBCompteRendu& cr = w.compteRendu;
    ZBImageOutil& image = k.ZBImagesOutil[0];
    ZBTuile* travail = &image.tuile;
    if (!travail->entrees && !ZBAlloueTuileTravail(&image, cr)) return;
    // The subtraction tolerance, 0.001 in model units, brought to the grid's scale.
    const float t = 0.001f * g->vue.echelle;
    // Colour and motion number are written into the scratch entries beforehand; Etend only masks
    // them and adds the mark.
    ZBRemplitEntrees(travail, o->couleur, mouvement);
    int p[4];
    ZBPlageTuiles(k, g, o, p);
    const int lx = p[2] - p[0], ly = p[3] - p[1];
    if (lx <= 0 || ly <= 0) return;

    // The primitives of each tile of the range (a counting sort that keeps their order), so
    // that a tile only looks at the primitives whose rays it holds.
    std::vector<int>& debuts = w.debuts;
    std::vector<int>& liste = w.liste;
    std::vector<int>& curseurs = w.curseurs;
    std::vector<int16_t>& tuilesPrimitives = w.tuilesPrimitives;
    // One slot more than there are tiles: counts go into slot n + 1, so that after the running sum
    // slots n and n + 1 bound the list of tile n.
    debuts.assign(size_t(lx * ly + 1), 0);
    tuilesPrimitives.resize(size_t(4 * o->nbPrimitives));
    for (int i = 0; i < o->nbPrimitives; ++i) {
        const ZBPrimitive& q = o->primitives[i];
        int16_t* r = &tuilesPrimitives[size_t(4 * i)];
        r[0] = 1;
        r[2] = 0; // empty unless the primitive holds a ray of the range
        // Negative extents are dropped here because integer division rounds towards zero and would
        // put them in tile 0.
        if (q.n < 3 || !TouchePrimitive(q) || q.xmax < 0.0f || q.ymax < 0.0f) continue;
        // The first column is the first integer above xmin, as in TouchePrimitive. With tiles of
        // 18 cells, 17.4 to 40.2 covers columns 18 to 40, hence tiles 1 and 2.
        const int tx0 = std::max(p[0], (zb::Plancher(q.xmin) + 1) / ZB_TAILLE_TUILE) - p[0];
        const int tx1 = std::min(p[2] - 1, zb::Plancher(q.xmax) / ZB_TAILLE_TUILE) - p[0];
        const int ty0 = std::max(p[1], zb::Plafond(q.ymin) / ZB_TAILLE_TUILE) - p[1];
        const int ty1 = std::min(p[3] - 1, zb::Plancher(q.ymax) / ZB_TAILLE_TUILE) - p[1];
        if (tx0 > tx1 || ty0 > ty1) continue;
        r[0] = int16_t(tx0);
        r[1] = int16_t(ty0);
        r[2] = int16_t(tx1);
        r[3] = int16_t(ty1);
        for (int ty = ty0; ty <= ty1; ++ty)
            for (int tx = tx0; tx <= tx1; ++tx) ++debuts[size_t(ty * lx + tx + 1)];
    }
    // Counts of 2, 0 and 3 become the starts 0, 2, 2, 5.
    for (size_t i = 1; i < debuts.size(); ++i) debuts[i] += debuts[i - 1];
    liste.resize(size_t(debuts.back()));
    // The filling advances these copies, because the starts themselves are needed again in the
    // tile loop.
    curseurs.assign(debuts.begin(), debuts.end() - 1);
    for (int i = 0; i < o->nbPrimitives; ++i) {
        const int16_t* r = &tuilesPrimitives[size_t(4 * i)];
        for (int ty = r[1]; r[0] <= r[2] && ty <= r[3]; ++ty)
            for (int tx = r[0]; tx <= r[2]; ++tx) liste[size_t(curseurs[size_t(ty * lx + tx)]++)] = i;
    }

    for (int ty = p[1]; ty < p[3]; ++ty)
        for (int tx = p[0]; tx < p[2]; ++tx) {
            ZBTuile* brut = &g->tuiles[tx + ty * g->tuilesX];
            const size_t n = size_t((ty - p[1]) * lx + (tx - p[0]));
            if (brut->nombre == 0 || debuts[n] == debuts[n + 1]) continue;
            // The scratch tile takes the place and size of the stock tile, so that cells and
            // clipping agree in both.
            travail->x0 = brut->x0;
            travail->y0 = brut->y0;
            travail->w = brut->w;
            travail->h = brut->h;
            travail->x1 = brut->x1;
            travail->y1 = brut->y1;
            float min = ZB_VIDE_MIN, max = ZB_VIDE_MAX;
            ZBBornesEnveloppe(travail, o, &min, &max);
            // The hull's depths over this tile are compared with the stock's before any
            // rasterising; a tile wholly above or below the volume is left alone.
            if (max < brut->profondeurMin || min > brut->profondeurMax) continue;
            ZBVideTuile(travail);
            // The builders make polygons only; the one- and two-vertex forms are not rasterised.
            for (int i = debuts[n]; i < debuts[n + 1]; ++i)
                ZBRemplitPolygone(k, travail, &o->primitives[liste[size_t(i)]]);
            // Comes after the last polygon and before the subtraction, since the rows' ranges are
            // complete only then.
            ZBBornesTuile(travail);
            ZBSoustraitTuile(brut, travail, t, cr);
        }
    // The whole range is reported, including tiles that were skipped, so the modified area may be
    // larger than the real change.
    if (plage) {
        plage->x0 = std::min(plage->x0, p[0]);
        plage->y0 = std::min(plage->y0, p[1]);
        plage->x1 = std::max(plage->x1, p[2]);
        plage->y1 = std::max(plage->y1, p[3]);
    }
}

} // namespace

// Call it after a sweep that returned a non-zero result. The follow-up record suivi is used by the
// closed-form route only.
void ZBCoupeGrille(ZBEtatNoyau& k, ZBGrilleTuiles* g, uint32_t mouvement, ZBOutilBalaye* o, ZBPlageModifiee* plage,
                   const ZBSuiviCoupe* suivi)
{
    if (o->mouvement.actif) {
        ZBCoupeExacte(k, g, mouvement, o, plage, suivi);
        return;
    }
    ZBTravailCoupe& w = ZBTravail(k, 0);
    // The scratch is kept from one cut to the next, so its report is cleared first and handed to
    // the kernel once the cut is over.
    w.compteRendu = ZBCompteRendu{};
    CoupePrimitives(k, g, mouvement, o, plage, w);
    ZBRapporte(k, w.compteRendu);
}
