/*
 * Tests the machine's elements, the bodies in its tool slots and the clamps, objects and models of
 * the scene against each other. A check takes the placements at the start and end of a step,
 * clears k.collisions.resultat, runs the enabled tests in a fixed order and stops at the first
 * contact, which it records as a kind with two indices. ColTexte, ColMessage and ColMontreContact
 * read that record later, so the kind numbers and the order of the two indices must agree between
 * the tests and these readers. The other functions work on options, margins, axis limits and tool
 * lengths held in the same state.
 */
#include "legacy/kernel/ScanCollisions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "legacy/kernel/AssemblageMachine.h"
#include "legacy/kernel/Brides.h"
#include "legacy/kernel/Commandes.h"
#include "legacy/kernel/Geometrie2D.h"
#include "legacy/kernel/DeplacementsManuels.h"
#include "legacy/kernel/EcransNoyau.h"
#include "legacy/kernel/Formulaires.h"
#include "legacy/kernel/ImageProfondeur.h"
#include "legacy/kernel/InterfaceNoyau.h"
#include "legacy/kernel/Machines.h"
#include "legacy/kernel/MessagesNoyau.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/OutilsNoyau.h"
#include "legacy/kernel/ProfilsObjets.h"
#include "legacy/kernel/ServicesNoyau.h"
#include "legacy/kernel/Tournage.h"
#include "legacy/kernel/VueRaster.h"
#include "legacy/kernel/VuesNoyau.h"
#include "platform/win32/WinFile.h"

EtatCollisions::EtatCollisions()
{
    // Liste stops at the first negative entry and 0 is a real element number (ColTexte names it as
    // the machine base), so an empty list must hold -1. Filled with zeros, it would name element 0
    // in place of nothing.
    for (auto& l : paires) std::fill(std::begin(l), std::end(l), -1);
    std::fill(std::begin(listeOutils), std::end(listeOutils), -1);
    std::fill(std::begin(listeScene), std::end(listeScene), -1);
    // Until real limits are set, ZBBorneCourses changes an axis value only beyond plus or minus
    // 100000.
    for (int i = 0; i < 10; ++i) courses[i][0] = -100000.0f, courses[i][1] = 100000.0f;
}

namespace {

// The elements of a check list, up to its first negative number.
std::vector<int> Liste(const int* l, int n)
{
    // Entries after the first negative one are ignored even when valid: 3, 5, -1, 7 gives 3 and 5.
    // The limit n covers a list filled to its end with no negative entry.
    std::vector<int> r;
    for (int i = 0; i < n && l[i] >= 0; ++i) r.push_back(l[i]);
    return r;
}

// The alternative body is used only when it has polyhedra; otherwise the normal one stands in, so
// a caller may ask for alternatives without knowing which elements have one. A number out of range
// or a body without polyhedra gives null.
const ElementCol* Corps(NoyauAncien& k, int e, int alternatif)
{
    if (e < 0 || e >= NB_ELEMENTS_COL) return nullptr;
    EtatCollisions& c = k.collisions;
    if (alternatif && !c.alternatifs[e].polyedres.empty()) return &c.alternatifs[e];
    return c.elements[e].polyedres.empty() ? nullptr : &c.elements[e];
}

// A moving body with its two placements.
struct Mobile {
    // All three pointers are borrowed from the collision state and from the step being checked, so
    // a Mobile must not outlive that step.
    const ElementCol* corps;
    const PlacementCol *debut, *fin;
};

// The bodies of tool slot i in the scan's order: station, attached, holder, tool; with the
// kinds they record against an element and against a scene slot of each class (0 element,
// 1 clamp, 2 object, 3 model).
struct CorpsSlot {
    Mobile m;
    int role; // 0 station, 1 attached, 2 holder, 3 tool
};

// An absent slot gives an empty list, and within a present slot each missing body is left out, so
// callers need no test of their own. The order matters because a scan ends at its first hit: a
// holder that collides is reported before the tool of the same slot.
std::vector<CorpsSlot> CorpsDuSlot(NoyauAncien& k, int i, const EtapeCollision& e)
{
    std::vector<CorpsSlot> r;
    const SlotOutilCol& s = k.collisions.slots[i];
    if (!s.present) return r;
    // Station bodies are placed by entry 0 of the holder placements whatever the slot number,
    // unlike holders and tools, which use entry i. ColVerifieObjetPlace does the same.
    if (s.station.present) r.push_back({{&s.station, &e.portesDebut[0], &e.portesFin[0]}, 0});
    const int h = s.elementAttache;
    // Element 0 is not accepted as an attachment, so a zero elementAttache means that nothing is
    // attached.
    if (h > 0 && h < NB_ELEMENTS_COL && s.attache.present)
        r.push_back({{&s.attache, &e.elementsDebut[h], &e.elementsFin[h]}, 1});
    if (e.portes[i]) r.push_back({{e.portes[i], &e.portesDebut[i], &e.portesFin[i]}, 2});
    if (e.outils[i]) r.push_back({{e.outils[i], &e.outilsDebut[i], &e.outilsFin[i]}, 3});
    return r;
}

// A scene slot (fixed) against the elements of the scene list and the tool slots' bodies.
struct Scene {
    int classe; // 1 clamp, 2 object, 3 model
    int slot;
    const std::vector<ZBListeFacettes>* polyedres;
    const float *min, *max;
    float marge;
    // What the tool meets, when it differs (an object's state at the current path element).
    const std::vector<ZBListeFacettes>* polyedresOutil = nullptr;
    const float *minOutil = nullptr, *maxOutil = nullptr;
};

// The kinds of a scene class: against an element, station or attached body, holder, tool.
void Genres(int classe, int* g)
{
    // Rows are the scene classes and columns the four body groups. A holder (column 2) against an
    // object (row 2) gives 5, which ColTexte words as object against holder. Row 0 is filler, and
    // the class is not checked, so it has to stay within 0 to 3.
    static const int table[4][4] = {{0, 0, 0, 0}, {10, 11, 13, 14}, {4, 15, 5, 8}, {6, 17, 7, 9}};
    std::memcpy(g, table[classe], sizeof table[0]);
}

// Elements of the scene list come first, then the bodies of slots i0 to i1, both ends included.
// The first contact is recorded with the element or tool slot as first index and the scene slot as
// second, and its non-zero return ends the caller's scan.
int TesteScene(NoyauAncien& k, const Scene& s, const EtapeCollision& e, int courant, int i0, int i1, int balaye)
{
    EtatCollisions& c = k.collisions;
    int g[4];
    Genres(s.classe, g);
    for (int f : Liste(c.listeScene, 11)) {
        const ElementCol* b = Corps(k, f, 0);
        // The clamp keeps the placement index inside the arrays when the list holds a number that
        // is too large. Corps gives null for that same number, so the borrowed placement never
        // goes with a real body.
        if (ColTesteObjetElement(k, s.slot, s.min, s.max, s.marge, *s.polyedres, e.porteurDebut, e.porteurFin, b,
                                 e.elementsDebut[std::clamp(f, 0, NB_ELEMENTS_COL - 1)],
                                 e.elementsFin[std::clamp(f, 0, NB_ELEMENTS_COL - 1)], 2, balaye))
            return ColNoteResultat(c.resultat, g[0], f, s.slot);
    }
    for (int i = i0; i <= i1; ++i)
        for (const CorpsSlot& cs : CorpsDuSlot(k, i, e)) {
            // Station (0) and attached body (1) share column 1, while holder (2) and tool (3) use
            // the column of their own number.
            const int genre = g[cs.role == 0 ? 1 : cs.role == 1 ? 1 : cs.role];
            // Filter 1 goes only to the tool of the current slot, and only against objects and
            // models. The other slots' tools, all other bodies and every test against a clamp pass
            // 2.
            const int filtre = cs.role == 3 && s.classe != 1 && i == courant ? 1 : 2;
            // Only the tool role switches to the second state of the object, with the box that
            // belongs to it. When polyedresOutil is null the tool meets the same polyhedra as the
            // other bodies, and the second box is not read.
            const bool autre = cs.role == 3 && s.polyedresOutil;
            if (ColTesteObjetElement(k, s.slot, autre ? s.minOutil : s.min, autre ? s.maxOutil : s.max, s.marge,
                                     autre ? *s.polyedresOutil : *s.polyedres, e.porteurDebut, e.porteurFin, cs.m.corps,
                                     *cs.m.debut, *cs.m.fin, filtre, balaye))
                return ColNoteResultat(c.resultat, genre, i, s.slot);
        }
    return 0;
}

} // namespace

// Describes a machine at rest: PlaceMachine computes the pose at the kernel's current axes, and
// every end placement is a copy of its start. The holder and tool bodies and the carrier placement
// of e are not touched here, so they keep what the caller put there.
void EtapeDeLaMachine(NoyauAncien& k, int courant, EtapeCollision& e)
{
    PlacementMachine pm;
    PlaceMachine(k, k.etat.numerosOutils, courant, k.etat.axes, &pm);
    for (int i = 0; i < NB_ELEMENTS_COL; ++i) {
        std::memcpy(e.elementsDebut[i].M, pm.corps[i], sizeof e.elementsDebut[i].M);
        std::memcpy(e.elementsDebut[i].T, pm.positionsCorps[i], sizeof e.elementsDebut[i].T);
        e.elementsFin[i] = e.elementsDebut[i];
    }
    for (int i = 0; i < NB_SLOTS_OUTILS_COL; ++i) {
        std::memcpy(e.portesDebut[i].M, pm.stations[i], sizeof e.portesDebut[i].M);
        std::memcpy(e.portesDebut[i].T, pm.positionsStations[i], sizeof e.portesDebut[i].T);
        // The tool takes the whole station placement first and then only its position is replaced
        // by the tool point, so it keeps the station's orientation. The copy has to come before
        // the memcpy, which it would otherwise undo.
        e.outilsDebut[i] = e.portesDebut[i];
        std::memcpy(e.outilsDebut[i].T, pm.pointsOutils[i], sizeof e.outilsDebut[i].T);
        e.portesFin[i] = e.portesDebut[i];
        e.outilsFin[i] = e.outilsDebut[i];
    }
}

// Both bounds are inclusive. A non-zero registreTourelle gives slots 1 to the last; without it, a
// machine with no pots gives just the current slot, and one with pots gives all slots from 0. In
// the single-slot case a current slot of -1 is brought to 0, so the range stays usable as an
// index.
void ColPlageOutils(NoyauAncien& k, int courant, int* premier, int* dernier)
{
    if (k.machine.registreTourelle != 0) {
        *premier = 1, *dernier = NB_SLOTS_OUTILS_COL - 1;
    } else if (k.machine.nbPots <= 0) {
        *premier = *dernier = std::clamp(courant, 0, NB_SLOTS_OUTILS_COL - 1);
    } else {
        *premier = 0, *dernier = NB_SLOTS_OUTILS_COL - 1;
    }
}

// The class numbers are 1 model, 2 object, 3 clamp and 5 clamp element, which is not the numbering
// of Scene, where 1 is a clamp and 3 a model. Class 4, the tool in ColVerifieObjetPlace, has no
// scene polyhedra and gives null. The element argument counts for class 5 alone. The result is
// borrowed, and the box may be read only when the result is not null.
const std::vector<ZBListeFacettes>* PolyedresSlot(NoyauAncien& k, int classe, int slot, int element, float* min,
                                                  float* max)
{
    const ZBMaillage* m = nullptr;
    switch (classe) {
    case 1:
        if (slot < 0 || slot >= NB_SLOTS_OBJETS) return nullptr;
        {
            const GeometrieModele& g = k.slots.geometries[slot];
            if (g.patches.empty()) return nullptr;
            std::memcpy(min, g.min, 3 * sizeof(float));
            std::memcpy(max, g.max, 3 * sizeof(float));
            return &g.patches;
        }
    case 2:
        if (slot < 0 || slot >= NB_SLOTS_OBJETS || k.slots.objets[slot].genre == 0) return nullptr;
        m = TournageEtatAffiche(k, slot, nullptr, min, max, 0);
        break;
    case 3:
        if (slot < 0 || slot >= NB_SLOTS_BRIDES) return nullptr;
        m = BrideAffiche(k, slot, nullptr, min, max);
        break;
    case 5:
        if (slot < 0 || slot >= NB_SLOTS_BRIDES) return nullptr;
        m = BrideElementAffiche(k, slot, element, nullptr, min, max);
        break;
    default: return nullptr;
    }
    // A mesh without patches is turned into null, so callers test one pointer and never receive an
    // empty list.
    if (!m || m->patches.empty()) return nullptr;
    return &m->patches;
}

// Takes the position in the tool list, not the tool number. The body is built from the tool's mesh
// at the first request and kept afterwards. The table grows with the tool list, and growing may
// move its entries, so a returned pointer should not be held while tools are added.
const ElementCol* CorpsOutil(NoyauAncien& k, int i)
{
    if (i < 0 || i >= k.outils.nombre) return nullptr;
    EtatCollisions& c = k.collisions;
    if (c.corpsOutils.size() < size_t(k.outils.nombre)) {
        c.corpsOutils.resize(size_t(k.outils.nombre));
        c.corpsOutilsFaits.resize(size_t(k.outils.nombre), 0);
    }
    if (!c.corpsOutilsFaits[size_t(i)]) {
        // Marked as done before the build, so a tool without a mesh is not tried again at each
        // request; its empty body gives null below. The colour is likewise taken once, and a later
        // change of c.couleur does not reach a body already built here.
        c.corpsOutilsFaits[size_t(i)] = 1;
        if (const ZBMaillage* m = MaillageOutil(k, i)) ColCorpsDeMaillage(*m, c.corpsOutils[size_t(i)]);
        for (ZBListeFacettes& p : c.corpsOutils[size_t(i)].polyedres) p.couleur = int16_t(c.couleur);
    }
    const ElementCol& e = c.corpsOutils[size_t(i)];
    return e.polyedres.empty() ? nullptr : &e;
}

// The order is machine elements, tool slots against elements, clamps, objects, models, then the
// current tool alone against objects and models; each group depends on its option. The first hit
// returns, so one call reports one contact at most. A return of 0 also covers a refused thread
// check, and in that case the previous result is not cleared.
int ColVerifieMachine(NoyauAncien& k, int courant, const EtapeCollision& e, int balaye, int alternatifs)
{
    if (!VerifieFilNoyau(k, "ColVerifieMachine")) return 0;
    EtatCollisions& c = k.collisions;
    ColRazResultat(c.resultat);
    int i0, i1;
    ColPlageOutils(k, courant, &i0, &i1);
    // Only updates the recorded tool length: its outcome does not end the scan, and it runs even
    // when the other options are off.
    if (c.options[5]) ColLongueurOutil(k, courant, e);
    if (c.options[0]) {
        // Element 0 has no pair list of its own here; it takes part only as the second member of a
        // pair. Both members use their alternative bodies when these are asked for.
        for (int q = 1; q <= 9; ++q)
            for (int d : Liste(c.paires[q], 11)) {
                // The placements are indexed with d directly, without the clamp used in
                // TesteScene, so a number out of range has to be skipped first.
                if (d >= NB_ELEMENTS_COL) continue;
                if (ColTesteElements(c.resultat, Corps(k, q, alternatifs), c.margeElements, e.elementsDebut[q],
                                     e.elementsFin[q], Corps(k, d, alternatifs), e.elementsDebut[d], e.elementsFin[d],
                                     balaye))
                    return ColNoteResultat(c.resultat, 1, q, d);
            }
        // Indexed by role: station and attached body give 12, holder 2, tool 3. Here the tool slot
        // is the first index and the element the second, the reverse of the scene kinds that name
        // an element first.
        static const int genresOutils[4] = {12, 12, 2, 3};
        for (int i = i0; i <= i1; ++i)
            for (const CorpsSlot& cs : CorpsDuSlot(k, i, e))
                for (int f : Liste(c.listeOutils, 11)) {
                    if (f >= NB_ELEMENTS_COL) continue;
                    // Only the tool meets the alternative body of an element; station, attached
                    // body and holder meet the normal one.
                    if (ColTesteElements(c.resultat, cs.m.corps, c.margeElements, *cs.m.debut, *cs.m.fin,
                                         Corps(k, f, cs.role == 3 && alternatifs), e.elementsDebut[f], e.elementsFin[f],
                                         balaye))
                        return ColNoteResultat(c.resultat, genresOutils[cs.role], i, f);
                }
        // Clamps have no option of their own and are scanned with the machine elements.
        // PolyedresSlot knows them as class 3, while the Scene built from the result carries class
        // 1.
        for (int d = 0; d < NB_SLOTS_BRIDES; ++d) {
            if (k.slots.brides[d].elements.empty() || !SlotBrideVisible(k, d)) continue;
            float mn[3], mx[3];
            const std::vector<ZBListeFacettes>* p = PolyedresSlot(k, 3, d, 0, mn, mx);
            if (p && TesteScene(k, Scene{1, d, p, mn, mx, c.margeObjets}, e, courant, i0, i1, balaye)) return 1;
        }
    }
    if (c.options[1])
        for (int d = 0; d < NB_SLOTS_OBJETS; ++d) {
            if (k.slots.objets[d].genre == 0 || !SlotObjetVisible(k, d)) continue;
            float mn[3], mx[3], mn2[3], mx2[3];
            // The state before the current path element; the tool meets the state at it.
            const ZBMaillage* avant = TournageEtatAffiche(k, d, nullptr, mn, mx, 1);
            float mc[3], xc[3];
            const std::vector<ZBListeFacettes>* courant2 = PolyedresSlot(k, 2, d, 0, mc, xc);
            if (avant && !avant->patches.empty() &&
                TesteScene(k, Scene{2, d, &avant->patches, mn, mx, c.margeObjets, courant2, mc, xc}, e, courant, i0, i1,
                           balaye))
                return 1;
            EtatTournage* etat = nullptr;
            // The second mesh of the slot is a scan of its own, with one state for the tool and
            // the other bodies alike. Its hits carry the same kinds and slot number as those of
            // the first mesh.
            const ZBMaillage* second = TournageSecondAffiche(k, d, &etat, mn2, mx2);
            if (second && !second->patches.empty() &&
                TesteScene(k, Scene{2, d, &second->patches, mn2, mx2, c.margeObjets}, e, courant, i0, i1, balaye))
                return 1;
        }
    if (c.options[2])
        for (int d = 0; d < NB_SLOTS_OBJETS; ++d) {
            float mn[3], mx[3];
            const std::vector<ZBListeFacettes>* p = PolyedresSlot(k, 1, d, 0, mn, mx);
            if (!p || !SlotModeleVisible(k, d)) continue;
            if (TesteScene(k, Scene{3, d, p, mn, mx, c.margeModeles}, e, courant, i0, i1, balaye)) return 1;
        }
    // The pass below reads the slot and tool arrays at the current slot without further checks, so
    // the range, the slot's presence and the tool body are settled here once.
    const bool outilCourant =
        courant >= 0 && courant < NB_SLOTS_OUTILS_COL && c.slots[courant].present && e.outils[courant];
    // Objects (option 3) go before models (option 4), using the class numbers of PolyedresSlot.
    // This pass records the same kinds 8 and 9 as the scans above, but tests with filter 0 where
    // those pass 1 for the current tool.
    for (int classe : {2, 1}) {
        if (!c.options[classe == 2 ? 3 : 4] || !outilCourant) continue;
        for (int d = 0; d < NB_SLOTS_OBJETS; ++d) {
            if (classe == 2 && (k.slots.objets[d].genre == 0 || !SlotObjetVisible(k, d))) continue;
            if (classe == 1 && !SlotModeleVisible(k, d)) continue;
            float mn[3], mx[3];
            const std::vector<ZBListeFacettes>* p = PolyedresSlot(k, classe, d, 0, mn, mx);
            if (!p) continue;
            const float marge = classe == 2 ? c.margeObjets : c.margeModeles;
            if (ColTesteObjetElement(k, d, mn, mx, marge, *p, e.porteurDebut, e.porteurFin, e.outils[courant],
                                     e.outilsDebut[courant], e.outilsFin[courant], 0, balaye))
                return ColNoteResultat(c.resultat, classe == 2 ? 8 : 9, courant, d);
        }
    }
    return 0;
}

// Returns 1 at the first pair of polyhedra that touch, both bodies standing still and with no
// margin. Equal slot numbers are skipped even when the classes differ: ColPlacementSlot is given
// the slot number alone, so an object and a model of slot 2 share one placement. Type 4, the tool,
// is refused because it has no slot of this sort.
int ColTesteObjetObjet(NoyauAncien& k, int s, int element, int type, int o, int classe)
{
    if (o == s) return 0;
    if (type < 1 || type > 5 || type == 4 || classe < 1 || classe > 3) return 0;
    float smin[3], smax[3], omin[3], omax[3];
    const int classePlace = type == 1 ? 1 : type == 2 ? 2 : type == 3 ? 3 : 5;
    const std::vector<ZBListeFacettes>* ps = PolyedresSlot(k, classePlace, s, element, smin, smax);
    const std::vector<ZBListeFacettes>* po = PolyedresSlot(k, classe, o, 0, omin, omax);
    if (!ps || !po) return 0;
    PlacementCol a, b, d;
    ColPlacementSlot(k, s, a);
    ColPlacementSlot(k, o, b);
    // PolyedresSlot has already returned null for a clamp slot out of range, so brides[s] can be
    // indexed here. The offset is stored in the clamp's own axes and has to be turned by the
    // clamp's orientation before it is added.
    if (type == 5 && element >= 0 && size_t(element) < k.slots.brides[s].elements.size()) {
        // The element at its offset in the clamp.
        float w[3];
        Mat33Vecteur(a.M, k.slots.brides[s].elements[size_t(element)].positions, w);
        for (int c = 0; c < 3; ++c) a.T[c] += w[c];
    }
    // From here on everything is compared in the frame of the placed body: d brings the other body
    // into it. When no relative placement can be formed, the pair counts as not touching.
    if (ColPlacementRelatif(a, b, d) != 0) return 0;
    // The box starts inverted so that any transformed point replaces its bounds. The comparison
    // below is strict: with smax 50 and bmin 50 the boxes only touch, and the pair is dropped
    // before the costly test of the polyhedra.
    float bmin[3] = {100000, 100000, 100000}, bmax[3] = {-100000, -100000, -100000};
    ColBoiteTransformee(d.M, d.T, omin, omax, bmin, bmax);
    for (int c = 0; c < 3; ++c)
        if (!(smax[c] > bmin[c] && bmax[c] > smin[c])) return 0;
    for (const ZBListeFacettes& x : *ps)
        for (const ZBListeFacettes& y : *po)
            if (ColTestePolyedres(k.collisions.resultat, d.M, d.T, 0.0f, x, y, d.M, d.T, COL_STATIQUE)) return 1;
    return 0;
}

// Checks the thing being placed, whose sort is c.typePlace: 1 model, 2 object, 3 clamp, 4 the
// current tool, 5 one element of a clamp. It is first tested against the machine if c.machine is
// set, then against the slots ticked in the choice lists. Either p or outil is filled, never both,
// and the later branches rely on that. The first contact is recorded, drawn and returned as 1.
int ColVerifieObjetPlace(NoyauAncien& k, int s, int element)
{
    EtatCollisions& c = k.collisions;
    ColRazResultat(c.resultat);
    const int courant = c.slotCourant;
    int i0, i1;
    ColPlageOutils(k, courant, &i0, &i1);
    const int type = c.typePlace;
    if (type < 1 || type > 5) return 0;
    // The current placements of the machine: elements and tool slots at the kernel's axes.
    EtapeCollision e;
    EtapeDeLaMachine(k, std::max(courant, 0), e);
    float mn[3] = {0, 0, 0}, mx[3] = {0, 0, 0};
    const std::vector<ZBListeFacettes>* p = nullptr;
    const ElementCol* outil = nullptr;
    if (type == 4) {
        // The station holds a tool number, so the tool list is searched for it. Where several
        // tools share the number, the first one that has a body is taken.
        const int t = courant >= 0 && courant < NB_STATIONS ? k.etat.numerosOutils[courant] : -1;
        for (int i = 0; i < k.outils.nombre && !outil; ++i)
            if (k.outils.outils[size_t(i)].numero == t) outil = CorpsOutil(k, i);
    } else {
        p = PolyedresSlot(k, type == 1 ? 1 : type == 2 ? 2 : type == 3 ? 3 : 5, s, element, mn, mx);
    }
    // Clamp elements record the kinds of their clamp.
    const int genreScene = type == 1 ? 6 : type == 2 ? 4 : 10;
    // These kinds and genreScene repeat the first two columns of the table in Genres, and a change
    // there has to be made here too: an object gives 4 against an element and 15 against a
    // station.
    const int genreStation = type == 1 ? 17 : type == 2 ? 15 : 11;
    auto touche = [&](int genre, int i, int j) {
        ColNoteResultat(c.resultat, genre, i, j);
        ColMontreContact(k, &e, 0);
        return 1;
    };
    if (c.machine) {
        if (p) {
            for (int f : Liste(c.listeScene, 11)) {
                const int fi = std::clamp(f, 0, NB_ELEMENTS_COL - 1);
                // The start placements are passed for both ends with the sweep off, so this is a
                // test of one standing pose. The margin is 0, unlike in ColVerifieMachine.
                if (ColTesteObjetElement(k, s, mn, mx, 0.0f, *p, e.porteurDebut, e.porteurDebut, Corps(k, f, 0),
                                         e.elementsDebut[fi], e.elementsDebut[fi], 2, 0))
                    return touche(genreScene, f, s);
            }
            for (int i = i0; i <= i1; ++i) {
                const SlotOutilCol& so = c.slots[i];
                if (!so.present || !so.station.present) continue;
                if (ColTesteObjetElement(k, s, mn, mx, 0.0f, *p, e.porteurDebut, e.porteurDebut, &so.station,
                                         e.portesDebut[0], e.portesDebut[0], 2, 0))
                    return touche(genreStation, i, s);
            }
        }
        // The list for tools is used here, not the scene list, and the contact is noted as kind 3
        // with the tool slot first, as in ColVerifieMachine.
        if (outil)
            for (int f : Liste(c.listeOutils, 11)) {
                const int fi = std::clamp(f, 0, NB_ELEMENTS_COL - 1);
                if (ColTesteElements(c.resultat, outil, 0.0f, e.outilsDebut[courant], e.outilsDebut[courant],
                                     Corps(k, f, 0), e.elementsDebut[fi], e.elementsDebut[fi], 0))
                    return touche(3, courant, f);
            }
    }
    if (type == 4) {
        if (!outil) return 0;
        // Each row gives the class for PolyedresSlot, the kind to record, the ticked slots and
        // their number; clamps have 8 slots and the two others 9.
        const struct {
            int classe, genre;
            const int* choix;
            int n;
        } autres[3] = {{1, 9, c.choixModeles, 9}, {2, 8, c.choixObjets, 9}, {3, 14, c.choixBrides, 8}};
        for (const auto& a : autres)
            for (int d = 0; d < a.n; ++d) {
                if (!a.choix[d]) continue;
                float dmin[3], dmax[3];
                const std::vector<ZBListeFacettes>* q = PolyedresSlot(k, a.classe, d, 0, dmin, dmax);
                if (q && ColTesteObjetElement(k, d, dmin, dmax, 0.0f, *q, e.porteurDebut, e.porteurDebut, outil,
                                              e.outilsDebut[courant], e.outilsDebut[courant], 0, 0))
                    return touche(a.genre, courant, d);
            }
        return 0;
    }
    if (!p) return 0;
    // A clamp element counts as a clamp in the kinds.
    const int t = type == 5 ? 3 : type;
    // The kind is the placed type plus the offset of the other class, which fills 21 to 29 without
    // overlap. An object (2) placed in slot 4 that touches the clamp (26) in slot 0 gives kind 28
    // with indices 0 and 4: the other body comes first and the placed one second.
    const struct {
        int classe, decalage;
        const int* choix;
        int n;
    } autres[3] = {{1, 20, c.choixModeles, 9}, {2, 23, c.choixObjets, 9}, {3, 26, c.choixBrides, 8}};
    for (const auto& a : autres)
        for (int d = 0; d < a.n; ++d)
            if (a.choix[d] && ColTesteObjetObjet(k, s, element, type, d, a.classe)) return touche(t + a.decalage, d, s);
    return 0;
}

// Turns a recorded contact into one line of text, its leading word chosen by alternatif. The
// meaning of the two indices depends on the kind: 2, 3 and 12 hold a tool slot first and an
// element second, so they print N(j) before S(i), while the scene kinds hold the scene slot
// second.
std::string ColTexte(NoyauAncien& k, const ResultatCollision& r, int alternatif)
{
    const char* T = TexteMsgMenu(k, alternatif ? MNU_HEURT : MNU_COLLISION);
    auto N = [&](int e) -> std::string {
        if (e == 0) return TexteMsgMenu(k, MNU_BASE_MACHINE);
        if (e == k.collisions.elementTourelle && e != 0) return TexteMsgMenu(k, MNU_TOURELLE);
        char t[400];
        // An element number beyond the table prints the axis word with an empty name, so the names
        // are never read out of range.
        std::snprintf(t, sizeof t, "%s %s", TexteMsgMenu(k, MNU_AXE),
                      e > 0 && e < NB_ELEMENTS_COL ? k.collisions.noms[e].c_str() : "");
        return t;
    };
    auto S = [&](int i) {
        char t[300];
        std::snprintf(t, sizeof t, "%s %d", TexteMsgMenu(k, MNU_SLOT_OUTIL), i);
        return std::string(t);
    };
    auto TexteMenu = [&](int cle) { return std::string(TexteMsgMenu(k, cle)); };
    const int i = r.premier, j = r.second;
    // Scene slots are stored from 0 and shown from 1, so slot 0 reads as 1. Tool slots are printed
    // by S with their stored number.
    const std::string jj = std::to_string(j + 1);
    char t[1200];
    // The digit in f3, f4 and f5 is the number of strings the format must take, the leading word T
    // included. A format with more %s than that would make snprintf read arguments that were not
    // passed.
    auto f3 = [&](const char* format, const std::string& a, const std::string& b) {
        std::snprintf(t, sizeof t, format, T, a.c_str(), b.c_str());
    };
    auto f4 = [&](const char* format, const std::string& a, const std::string& b, const std::string& c) {
        std::snprintf(t, sizeof t, format, T, a.c_str(), b.c_str(), c.c_str());
    };
    auto f5 = [&](const char* format, const std::string& a, const std::string& b, const std::string& c,
                  const std::string& d) {
        std::snprintf(t, sizeof t, format, T, a.c_str(), b.c_str(), c.c_str(), d.c_str());
    };
    switch (r.genre) {
    case 1: f3("%s %s - %s", N(i), N(j)); break;
    case 2: f4("%s %s - %s %s", N(j), TexteMenu(MNU_HEURT_PORTE_OUTIL), S(i)); break;
    case 3: f4("%s %s - %s %s", N(j), TexteMenu(MNU_HEURT_OUTIL), S(i)); break;
    case 4: f4("%s %s - %s %s", N(i), TexteMenu(MNU_HEURT_OBJET), jj); break;
    case 5: f5("%s %s %s - %s %s", TexteMenu(MNU_HEURT_OBJET), jj, TexteMenu(MNU_HEURT_PORTE_OUTIL), S(i)); break;
    case 6: f4("%s %s - %s %s", N(i), TexteMenu(MNU_HEURT_MODELE), jj); break;
    case 7: f5("%s %s %s - %s %s", TexteMenu(MNU_HEURT_MODELE), jj, TexteMenu(MNU_HEURT_PORTE_OUTIL), S(i)); break;
    case 8: f5("%s %s %s - %s %s", TexteMenu(MNU_HEURT_OBJET), jj, TexteMenu(MNU_HEURT_OUTIL), S(i)); break;
    case 9: f5("%s %s %s - %s %s", TexteMenu(MNU_HEURT_MODELE), jj, TexteMenu(MNU_HEURT_OUTIL), S(i)); break;
    case 10: f4("%s %s - %s %s", N(i), TexteMenu(MNU_HEURT_BRIDE), jj); break;
    case 11: f4(" %s %s %s - %s", TexteMenu(MNU_HEURT_BRIDE), jj, S(i)); break;
    case 12: f3("%s %s - %s", N(j), S(i)); break;
    case 13: f5("%s %s %s - %s %s", TexteMenu(MNU_HEURT_BRIDE), jj, TexteMenu(MNU_HEURT_PORTE_OUTIL), S(i)); break;
    case 14: f5("%s %s %s - %s %s", TexteMenu(MNU_HEURT_BRIDE), jj, TexteMenu(MNU_HEURT_OUTIL), S(i)); break;
    case 15: f4(" %s %s %s - %s", TexteMenu(MNU_HEURT_OBJET), jj, S(i)); break;
    case 17: f4(" %s %s %s - %s", TexteMenu(MNU_HEURT_MODELE), jj, S(i)); break;
    default:
        // Undoes the sum made in ColVerifieObjetPlace. For 28, (28 - 21) / 3 is 2, the clamp that
        // was met, and (28 - 21) % 3 is 1, the object being placed; with indices 0 and 4 the text
        // shows slots 1 and 5.
        if (r.genre >= 21 && r.genre <= 29) {
            static const int classes[3] = {484, 482, 620};
            const int a = classes[(r.genre - 21) / 3], b = classes[(r.genre - 21) % 3];
            std::snprintf(t, sizeof t, " %s %s %d - %s %s", T, TexteMsgMenu(k, a), i + 1, TexteMsgMenu(k, b),
                          jj.c_str());
        } else {
            // Kinds that no message names.
            std::snprintf(t, sizeof t, "%s %d (%d - %d)", T, r.genre, i, j);
        }
    }
    return t;
}

// A contact is written in every mode, but the message that there is none is held back in batch
// mode and while counting, where it would come once per check. Counting also numbers each contact
// in the journal.
void ColMessage(NoyauAncien& k, const ResultatCollision& r, int alternatif)
{
    EtatCollisions& c = k.collisions;
    if (r.genre == 0) {
        if (!k.modeBatch && !c.comptage)
            EcritTrace(k, 2, TexteMsgMenu(k, alternatif ? MNU_AUCUN_HEURT : MNU_AUCUNE_COLLISION));
        return;
    }
    EcritTrace(k, 3, ColTexte(k, r, alternatif).c_str());
    if (c.comptage) {
        ++c.nombre;
        JournalFormat(k, " %d %s", c.nombre, TexteMsgMenu(k, MNU_COLLISIONS_COMPTEES));
    }
}

// Draws the face recorded on each side of the last contact. A side without a polyhedron, or with a
// face number out of range, is skipped, which also covers a contact that was recorded on an edge.
void ColMontreFacettes(NoyauAncien& k)
{
    const ResultatCollision& r = k.collisions.resultat;
    const int couleur = k.collisions.couleur;
    for (int cote = 0; cote < 2; ++cote) {
        const ZBListeFacettes* p = cote == 0 ? r.fixe : r.mobile;
        const int f = cote == 0 ? r.faceFixe : r.faceMobile;
        if (!p || f < 0 || size_t(f) >= p->faces.size()) continue;
        const ZBFace& face = p->faces[size_t(f)];
        // Room for four vertices of three floats, so a face may have at most four.
        float v[12];
        for (int i = 0; i < face.n; ++i) {
            ProjettePointProfondeur(k, k.vue, p->sommets[size_t(face.sommets[i])].data(), v + 3 * i);
            // Shifts the depth by half a unit so that the highlight does not compare equal to the
            // same face already in the depth image.
            v[3 * i + 2] += 0.5f;
        }
        // Mode 2 fills the face using its depth, mode 1 draws its outline clipped to the screen,
        // and other modes draw nothing.
        if (k.modeAffichage == 2) {
            RemplitFacette(k, face.n, v, couleur, 0);
        } else if (k.modeAffichage == 1) {
            for (int i = 0; i < face.n; ++i) {
                const int j = (i + 1) % face.n;
                const int a[2] = {int(v[3 * i]), int(v[3 * i + 1])}, b[2] = {int(v[3 * j]), int(v[3 * j + 1])};
                int s[4];
                if (ClipSegmentEcran(k, a, b, s)) EcritSegment(k, s[0], s[1], s[2], s[3], couleur);
            }
        }
    }
}

namespace {

void RepereSlot(NoyauAncien& k, int slot, const PlacementCol& porteur, PlacementCol& o)
{
    ColRepereSlot(k, slot, porteur, o);
}

} // namespace

// Draws the last contact at the start placements of the step, also after a swept check. The step e
// may be null only for kinds 21 to 29, which need no machine placement; for the other kinds
// nothing is drawn without it or with c.machine off.
void ColMontreContact(NoyauAncien& k, const EtapeCollision* e, int marque)
{
    if (k.modeBatch) return;
    const ResultatCollision& r = k.collisions.resultat;
    const int g = r.genre, i = r.premier, j = r.second;
    PlacementCol A, B;
    const bool slots = g >= 21 && g <= 29;
    if (!k.collisions.machine && !slots) return;
    if (!e && !slots) return;
    auto elt = [&](int n) { return e->elementsDebut[std::clamp(n, 0, NB_ELEMENTS_COL - 1)]; };
    auto slt = [&](int n) { return std::clamp(n, 0, NB_SLOTS_OUTILS_COL - 1); };
    const PlacementCol porteur = e ? e->porteurDebut : PlacementCol{};
    // A places the side recorded as fixed and B the mobile one, so each case has to follow the
    // argument order of the test that recorded the kind. The scene slot is A in the scene kinds,
    // the tool slot is A in 2 and 3, and in 21 to 29 the placed body (j) is A.
    switch (g) {
    case 1: A = elt(i), B = elt(j); break;
    case 2: A = e->portesDebut[slt(i)], B = elt(j); break;
    case 3: A = e->outilsDebut[slt(i)], B = elt(j); break;
    case 4:
    case 6:
    case 10: RepereSlot(k, j, porteur, A), B = elt(i); break;
    case 5:
    case 7:
    case 13: RepereSlot(k, j, porteur, A), B = e->portesDebut[slt(i)]; break;
    case 8:
    case 9:
    case 14: RepereSlot(k, j, porteur, A), B = e->outilsDebut[slt(i)]; break;
    case 11:
    case 15:
    case 17: RepereSlot(k, j, porteur, A), B = e->portesDebut[0]; break;
    case 12: A = e->portesDebut[0], B = elt(j); break;
    default:
        if (!slots) return;
        RepereSlot(k, j, porteur, A);
        RepereSlot(k, i, porteur, B);
    }
    // All early returns lie above this call, so each Debut is matched by the Fin at the end. A new
    // return below it would break the pair.
    Debut(k, 0);
    if (k.collisions.afficheFacettes > 0)
        for (int cote = 0; cote < 2; ++cote) {
            const ZBListeFacettes* p = cote == 0 ? r.fixe : r.mobile;
            const int f = cote == 0 ? r.faceFixe : r.faceMobile;
            const int a = cote == 0 ? r.areteFixe : r.areteMobile;
            const PlacementCol& P = cote == 0 ? A : B;
            if (!p) continue;
            // Four points at most, as for the faces in ColMontreFacettes. A side without a valid
            // face falls back to its edge, drawn as a two-point contour.
            float pts[12];
            if (f >= 0 && size_t(f) < p->faces.size()) {
                const ZBFace& face = p->faces[size_t(f)];
                for (int n = 0; n < face.n; ++n)
                    std::memcpy(pts + 3 * n, p->sommets[size_t(face.sommets[n])].data(), 3 * sizeof(float));
                ColTraceContour(k, face.n, pts, P.M, P.T);
            } else if (a >= 0 && size_t(a) < p->aretesDebut.size()) {
                std::memcpy(pts, p->sommets[size_t(p->aretesDebut[size_t(a)])].data(), 3 * sizeof(float));
                std::memcpy(pts + 3, p->sommets[size_t(p->aretesFin[size_t(a)])].data(), 3 * sizeof(float));
                ColTraceContour(k, 2, pts, P.M, P.T);
            }
        }
    // The contact segment is expressed in the frame of the fixed side, hence A, and it is drawn
    // even when the faces are switched off.
    ColTraceContour(k, 2, r.segment, A.M, A.T);
    if (marque) ColMarqueCentre(k, 2, r.segment, A.M, A.T);
    Fin(k);
}

// Places and projects all points first, then joins them in a closed loop. A count of zero or less
// draws nothing.
void ColTraceContour(NoyauAncien& k, int n, const float* points, const float* M, const float* T)
{
    std::vector<std::array<int, 2>> p(size_t(std::max(n, 0)));
    for (int i = 0; i < n; ++i) {
        float w[3];
        ColTransformePoint(M, T, points + 3 * i, w);
        ProjettePointVue(k, k.vue, w, p[size_t(i)].data());
    }
    const int c = k.collisions.couleur;
    // A single point becomes a segment of no length, written without the screen clipping that the
    // loop below applies.
    if (n == 1) {
        EcritSegment(k, p[0][0], p[0][1], p[0][0], p[0][1], c);
        return;
    }
    for (int i = 0; i < n; ++i) {
        const auto& a = p[size_t(i)];
        // The modulo closes the contour. With two points it draws the same segment there and back,
        // 0 to 1 and then 1 to 0.
        const auto& b = p[size_t((i + 1) % n)];
        int s[4];
        if (ClipSegmentEcran(k, a.data(), b.data(), s)) EcritSegment(k, s[0], s[1], s[2], s[3], c);
    }
}

// Averages the projected points and not the points in space, in whole pixels: 101 and 104 give 205
// / 2 = 102. The test on n also keeps the division from meeting zero.
void ColMarqueCentre(NoyauAncien& k, int n, const float* points, const float* M, const float* T)
{
    if (n < 1) return;
    int somme[2] = {0, 0};
    for (int i = 0; i < n; ++i) {
        float w[3];
        int q[2];
        ColTransformePoint(M, T, points + 3 * i, w);
        ProjettePointVue(k, k.vue, w, q);
        somme[0] += q[0], somme[1] += q[1];
    }
    const int centre[2] = {somme[0] / n, somme[1] / n};
    DessinePointMarque(k, centre, k.collisions.couleur);
}

// The flag chooses which pair of tolerances is edited, the current one or that of the
// configuration; the three margins are common to both. The form's return value is only passed on
// and does not decide whether the values are stored.
int ColFormulaireMarges(NoyauAncien& k, int courantes)
{
    EtatCollisions& c = k.collisions;
    ChampFormulaire champs[5];
    float* tol = courantes ? c.tolerances : c.tolerancesConfiguration;
    const float valeurs[5] = {tol[0], tol[1], c.margeElements, c.margeObjets, c.margeModeles};
    static const int libelles[5] = {MNU_TOLERANCE_CORDE, MNU_PAS_MAXIMUM, 210, 211, 212};
    for (int i = 0; i < 5; ++i) {
        char v[40];
        // The text carries three decimals, so a field left as shown is read back rounded: 0.12345
        // becomes 0.123.
        std::snprintf(v, sizeof v, "%5.3f", double(valeurs[i]));
        ChampCree(&champs[i], TexteMsgMenu(k, libelles[i]), v, 10);
    }
    // The first current tolerance is shown but protected, and for the same reason it is not
    // written back below.
    if (courantes) champs[0].protection = 1;
    PrepareFormulaire(k);
    const int r = AfficheFormulaire(k, TexteMsgMenu(k, MNU_TITRE_TOLERANCES_CONTROLE), 5, champs, "Manuel<0-606");
    // Starts from the present values, so a field in which sscanf finds no number keeps its old
    // value.
    float lu[5] = {valeurs[0], valeurs[1], valeurs[2], valeurs[3], valeurs[4]};
    for (int i = 0; i < 5; ++i) std::sscanf(champs[i].valeur, "%f", &lu[i]);
    if (!courantes) tol[0] = lu[0];
    tol[1] = lu[1];
    c.margeElements = lu[2], c.margeObjets = lu[3], c.margeModeles = lu[4];
    for (ChampFormulaire& f : champs) ChampLibere(&f);
    return r;
}

// Entry i of the list shows options[i], and ColRappelOptions stores the ticks back by the same
// position, so the order of the keys is tied to the option numbers. The function returns once the
// list is shown; the choice arrives through the callback.
void ColFormulaireOptions(NoyauAncien& k, ItemCommande* item)
{
    FermeListeChoix(k);
    EtatCollisions& c = k.collisions;
    static const int cles[7] = {MNU_ELEMENTS_MACHINE,  MNU_CONTROLE_OPTION_2, MNU_CONTROLE_OPTION_3,
                                MNU_CONTROLE_OPTION_4, MNU_CONTROLE_OPTION_5, MNU_CONTROLE_OPTION_6,
                                MNU_CONTROLE_OPTION_7};
    // Kept for the callback, which decides from this item's code what follows the choice. It is
    // set after FermeListeChoix has closed any earlier list.
    k.listeChoix.item = item;
    std::vector<std::string> textes;
    std::vector<int> marques;
    for (int i = 0; i < 7; ++i) textes.push_back(TexteMsgMenu(k, cles[i])), marques.push_back(c.options[i]);
    if (!RemplitListeChoix(k, textes, marques)) return;
    AfficheMsg(k, 2, TXT_OPTIONS_CONTROLE);
    std::snprintf(k.choix.invite, sizeof k.choix.invite, "%s", TexteMsgMenu(k, MNU_INVITE_OPTIONS_CONTROLE));
    PrepareFormulaire(k);
    EnregistreRappel(k, ColRappelOptions);
    k.listeChoix.poignee = AfficheListeSelection(k, k.choix.invite, 7, k.choix.entrees.data(), "Manuel<0-220");
    if (k.listeChoix.poignee >= 0) MontreListe(k, k.listeChoix.poignee, 1);
}

// Event 4 stores the ticks and continues the command that opened the list; event 3 closes the list
// and leaves the options as they were. Other events change nothing.
int ColRappelOptions(NoyauAncien& k, int, int, int evenement)
{
    if (evenement == 4) {
        for (int i = 0; i < 7 && size_t(i) < k.choix.entrees.size(); ++i)
            k.collisions.options[i] = k.choix.entrees[size_t(i)].selection;
        // Only the low 16 bits identify the command: 0x12A09 gives 0x2A09, which is 10761. Both
        // the ticks and the item are read before the list is closed.
        const int code = k.listeChoix.item ? (k.listeChoix.item->code & 0xFFFF) : 0;
        if (code == 10761) {
            FermeListeChoix(k);
            ColRazResultat(k.collisions.resultat);
            return 1;
        }
        if (code == 10004) CommandeEnAttenteCode(k, 0, 10005);
        if (code == 11013) CommandeEnAttenteCode(k, 0, 11014);
        FermeListeChoix(k);
        return 1;
    }
    if (evenement == 3) FermeListeChoix(k);
    return 1;
}

// Takes nine values, axis i at v[i - 1], and clamps them in place to the travel limits. All axes
// are corrected, but the message and the return value name only the last one found outside; 0
// means that none was.
int ZBBorneCourses(NoyauAncien& k, float* v)
{
    EtatCollisions& c = k.collisions;
    int dernier = 0;
    for (int i = 1; i <= 9; ++i) {
        float& x = v[i - 1];
        // The 0.001 of slack keeps rounding from counting as an overrun. With an upper limit of
        // 500, a value of 500.0005 stays as it is, while 500.01 is set to 500 and reported.
        if (c.courses[i][0] - 0.001f > x) {
            x = c.courses[i][0];
            dernier = i;
        } else if (x > c.courses[i][1] + 0.001f) {
            x = c.courses[i][1];
            dernier = i;
        }
    }
    if (!dernier) return 0;
    char t[800];
    std::snprintf(t, sizeof t, "%s %s %s", TexteMsgMenu(k, MNU_AXE), c.noms[dernier].c_str(),
                  TexteMsgMenu(k, MNU_HORS_COURSE));
    Debut(k, 0);
    if (k.affichage) {
        // The pose and the origin marks redrawn at the clamped values.
        if (k.machine.chargee && k.vues.afficheMachine) PoseMachine(k);
        if (k.modeAffichage != 2) DessineOrigines(k);
        EnvoieSegments(k, 1);
    }
    Fin(k);
    EcritTrace(k, 3, t);
    // In these two modes the manual move is also given the clamped value; its axis index starts at
    // 0, hence dernier - 1.
    if (k.modeInteraction == 6 || k.modeInteraction == 10) {
        DeplaceAxeManuel(k, dernier - 1, 0.0f, v[dernier - 1]);
    }
    if (k.motMode[0] == 9) k.motMode[1] = -1;
    k.deplacementManuel = 0;
    return dernier;
}

// Looks for the tool length at which the holder no longer touches the scene during this step. The
// length kept for the tool is the starting point and is raised object by object, so it carries
// over from step to step and ends near the largest need.
void ColLongueurOutil(NoyauAncien& k, int s, const EtapeCollision& e)
{
    EtatCollisions& c = k.collisions;
    if (s < 0 || s >= NB_SLOTS_OUTILS_COL || s >= NB_STATIONS) return;
    const int numero = k.etat.numerosOutils[s];
    int t = -1;
    // There is no early exit, so if several tools carry the number the last one is used.
    for (int i = 0; i < k.outils.nombre; ++i)
        if (k.outils.outils[size_t(i)].numero == numero) t = i;
    if (t < 0 || !e.portes[s]) return;
    // The resize has to come before the reference below is taken, since growing the vector may
    // move its values. Lengths already found are kept and new tools start at 0.
    if (c.longueurs.size() < size_t(k.outils.nombre)) c.longueurs.resize(size_t(k.outils.nombre), 0.0f);
    OutilAncien& o = k.outils.outils[size_t(t)];
    float& longueur = c.longueurs[size_t(t)];
    // The holder moved along the tool axis by the stick-out beyond the gauge.
    auto collision = [&](int classe, int d, const std::vector<ZBListeFacettes>& p, const float* mn, const float* mx) {
        // With a length of 100 and a gauge of 80 the holder is moved by 20 along its own z. A
        // length below the gauge gives a negative shift, the other way. The start orientation
        // turns the shift for both ends of the step.
        const float L = longueur - o.jaugeEffective[0];
        const float z[3] = {0, 0, L};
        float w[3];
        Mat33Vecteur(e.portesDebut[s].M, z, w);
        PlacementCol a = e.portesDebut[s], b = e.portesFin[s];
        for (int i = 0; i < 3; ++i) a.T[i] += w[i], b.T[i] += w[i];
        (void)classe;
        return ColTesteObjetElement(k, d, mn, mx, c.margeObjets, p, e.porteurDebut, e.porteurFin, e.portes[s], a, b, 2,
                                    1) != 0;
    };
    auto cherche = [&](int classe, int d) {
        float mn[3], mx[3];
        const std::vector<ZBListeFacettes>* p = PolyedresSlot(k, classe, d, 0, mn, mx);
        if (!p || !collision(classe, d, *p, mn, mx)) return;
        // Bisection between the colliding length and the free bound (the tool's own champ15).
        float A = longueur, F = o.champ15;
        // A is a length that collides and F one taken as free without a test. With A = 0, F = 8
        // and contact below 4.5: 4 collides, so 6 is tried; 6 is free, so 5 is next, and the gap
        // of 1 ends the search at 5. The result is the last midpoint, itself untested, and garde
        // bounds the loop should the gap never close.
        longueur = (A + F) / 2.0f;
        for (int garde = 0; std::fabs(A - longueur) > 1.0f && garde < 200; ++garde) {
            const float essai = longueur;
            if (collision(classe, d, *p, mn, mx)) {
                A = essai;
                longueur = (F + essai) / 2.0f;
            } else {
                F = essai;
                longueur = (essai + A) / 2.0f;
            }
        }
    };
    for (int d = 0; d < NB_SLOTS_OBJETS; ++d)
        if (k.slots.objets[d].genre != 0 && SlotObjetVisible(k, d)) cherche(2, d);
    if (c.options[6])
        for (int d = 0; d < NB_SLOTS_BRIDES; ++d)
            if (!k.slots.brides[d].elements.empty() && SlotBrideVisible(k, d)) cherche(3, d);
}

// Appends to the log file and keeps what is already there. A tool with no recorded length is
// listed with 0, and lengths are rounded to whole units, 42.6 printing as 43. If the file cannot
// be opened a message is shown and nothing is written.
void ColRapportLongueurs(NoyauAncien& k)
{
    std::string chemin;
    CheminLog(k, chemin);
    FILE* f = WinFopen(chemin.c_str(), "a");
    if (!f) {
        AfficheTexte(k, TexteMsgMenu(k, MNU_AJOUT_IMPOSSIBLE), chemin.c_str());
        return;
    }
    std::fprintf(f, "\n\n %s\n", TexteMsgMenu(k, MNU_LONGUEURS_OUTILS));
    for (int i = 0; i < k.outils.nombre; ++i)
        std::fprintf(f, "  %s %d : %5.0f\n", TexteMsgMenu(k, MNU_LONGUEUR_OUTIL), k.outils.outils[size_t(i)].numero,
                     double(size_t(i) < k.collisions.longueurs.size() ? k.collisions.longueurs[size_t(i)] : 0.0f));
    std::fclose(f);
}
