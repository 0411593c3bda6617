/*
 * Turns the machine description held in the kernel into placed geometry, then works out where
 * every body stands for a given set of axis values. A load fills the element, table, head and
 * station records and calls AssembleMachine, which orders the chain, rewrites the read positions
 * as offsets between neighbours and moves the geometries. PlaceMachine later reads those offsets
 * without changing them, so it needs a finished assembly. The steps share k.machine, and several
 * replace what an earlier one left there, so their order matters. In a link, lien 0 means the
 * parent is an axis record and lien 1 a table record.
 */
#include "legacy/kernel/AssemblageMachine.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "legacy/decoder/MarquesRaster.h"
#include "legacy/kernel/CinematiqueNoyau.h"
#include "legacy/kernel/Commandes.h"
#include "legacy/kernel/Geometrie2D.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/ObjetsNoyau.h"
#include "legacy/kernel/ProfilRevolution.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/state/NCMachinePosition.h"

namespace {

DescriptionMachineNoyau& M(NoyauAncien& k) { return k.machine; }

void Copie3(float* a, const float* b) { std::memcpy(a, b, 3 * sizeof(float)); }

void Plus(float* a, const float* b)
{
    for (int i = 0; i < 3; ++i) a[i] += b[i];
}

void Moins(float* a, const float* b)
{
    for (int i = 0; i < 3; ++i) a[i] -= b[i];
}

// Sets the coefficient of an element's own register in a running row.
void Entree(int* c, const ElementMachine& e, int valeur)
{
    if (e.type >= 1 && e.type <= 3) c[e.composante] = valeur;
    // The row has twelve entries: three for types 1 to 3, then three for each component for types
    // 7 to 9. Type 8 on component 2 lands at 3 + 6 + 1 = 10. Other types leave the row as it was.
    if (e.type >= 7 && e.type <= 9) c[3 + 3 * std::clamp(e.composante, 0, 2) + (e.type - 7)] = valeur;
}

} // namespace

void TranslateGeometrie(ZBMaillage* g, const float* v) { MaillageTranslate(g, v); }

// Starts from the element of type 0, the tool end, and climbs its axis parents to find the first
// tool element; if that one hangs on a table, climbs the tables to the root of their chain. The
// bounds set here drive the loops of the assembly and of PlaceMachine.
void OrdonneChaine(NoyauAncien& k)
{
    DescriptionMachineNoyau& m = M(k);
    // These starting bounds describe empty ranges, last before first, so with no tool end the
    // loops running up to the last index do nothing.
    m.premiereTable = 0, m.derniereTable = -1, m.premierOutil = 0, m.dernierOutil = -1, m.chaineTable = 0;
    int t = -1;
    for (int i = 0; i < NB_ELEMENTS_MACHINE; ++i)
        if (m.axes[i].type == 0) t = i;
    if (t < 0) return;
    int p = t;
    // The counter ends the climb even if the parent links form a loop.
    for (int garde = 0; m.axes[p].lien == 0 && m.axes[p].parent >= 0 && m.axes[p].parent < NB_ELEMENTS_MACHINE &&
                        garde < NB_ELEMENTS_MACHINE;
         ++garde)
        p = m.axes[p].parent;
    m.premierOutil = p;
    if (m.axes[p].lien == 1 && m.axes[p].parent >= 0 && m.axes[p].parent < NB_ELEMENTS_MACHINE) {
        m.chaineTable = 1;
        m.premiereTable = m.derniereTable = m.axes[p].parent;
        for (int garde = 0; m.tables[m.premiereTable].lien == 1 && m.tables[m.premiereTable].parent >= 0 &&
                            m.tables[m.premiereTable].parent < NB_ELEMENTS_MACHINE && garde < NB_ELEMENTS_MACHINE;
             ++garde)
            m.premiereTable = m.tables[m.premiereTable].parent;
    }
    // Elements stored just after the tool end, each hanging on the one before, also belong to the
    // tool side. With the tool end at 4, 5 on 4 and 6 on 5, the last tool element is 6.
    int d = t;
    while (d + 1 < NB_ELEMENTS_MACHINE && m.axes[d + 1].present && m.axes[d + 1].parent == d) ++d;
    m.dernierOutil = d;
    for (int i = 0; i < NB_ELEMENTS_MACHINE; ++i) {
        // A table is marked as beyond the chain only when there is a table chain; an axis is
        // marked as soon as it follows the last tool element.
        m.tables[i].audela = m.chaineTable && i > m.derniereTable ? 1 : 0;
        m.axes[i].audela = i > m.dernierOutil ? 1 : 0;
    }
    m.elementPiece = m.chaineTable ? m.premiereTable : 0;
}

// The decoder keeps the function number plus one, so a stored 5 gives 4. Zero is returned for a
// type out of range or a code without a function.
int FonctionAxeType(NoyauAncien& k, int type)
{
    if (type < 1 || type >= NB_CODES_DECODEUR) return 0;
    const int f = k.decodeur.codes[type].fonction;
    return f > 0 ? f - 1 : 0;
}

// Records for each element type its function number carrying the element's sign, which
// ReassembleMachine reads back. When two records share a type the later one wins, in the order
// heads, axes, tables, stations.
void NoteSensAxes(NoyauAncien& k)
{
    DescriptionMachineNoyau& m = M(k);
    std::fill(std::begin(m.fonctionsAxes1), std::end(m.fonctionsAxes1), 0);
    std::fill(std::begin(m.fonctionsAxes2), std::end(m.fonctionsAxes2), 0);
    auto note = [&](int type, int signe) {
        if (type < 0 || type >= 30) return;
        m.fonctionsAxes1[type] = m.fonctionsAxes2[type] = FonctionAxeType(k, type) * signe;
    };
    for (ElementMachine* table : {m.tetes, m.axes, m.tables})
        for (int i = 0; i < NB_ELEMENTS_MACHINE; ++i)
            if (table[i].present) note(table[i].type, table[i].signe);
    // The stations' own registers count only with a turret or tool pots, and station 0 is left
    // out; ReassembleMachine applies the same test.
    if (m.registreTourelle || m.nbPots > 0)
        for (int s = 1; s < NB_STATIONS; ++s)
            if (m.stations[s].present) note(m.stations[s].registrePropre, m.stations[s].signePropre);
}

// Applies the signed functions of fonctionsAxes2 to the decoder codes and to the signs of the
// elements, then rebuilds what depends on those signs.
void ReassembleMachine(NoyauAncien& k)
{
    DescriptionMachineNoyau& m = M(k);
    // The codes are written first because the sign test below compares against FonctionAxeType,
    // which reads them. A value of -4 stores 5, FonctionAxeType then gives 4, and the element's
    // sign becomes -1.
    for (int i = 1; i <= 9; ++i)
        if (m.fonctionsAxes2[i] != 0) k.decodeur.codes[i].fonction = std::abs(m.fonctionsAxes2[i]) + 1;
    auto sens = [&](int type, int& signe) {
        if (type < 0 || type >= 30) return;
        const int e = m.fonctionsAxes2[type];
        if (std::abs(e) == FonctionAxeType(k, type)) signe = e < 0 ? -1 : 1;
    };
    for (ElementMachine* table : {m.tetes, m.axes, m.tables})
        for (int i = 0; i < NB_ELEMENTS_MACHINE; ++i)
            if (table[i].present) sens(table[i].type, table[i].signe);
    if (m.registreTourelle || m.nbPots > 0)
        for (int s = 1; s < NB_STATIONS; ++s)
            if (m.stations[s].present) sens(m.stations[s].registrePropre, m.stations[s].signePropre);
    // A partial assembly is needed here: a whole one would translate the geometries again and take
    // offsets of positions that are already offsets.
    AssembleMachine(k, 1);
}

// Carries positions along links that the tool and table chains do not cover. It uses positionLue,
// which PlaceTables fills for the tables, so it has to run after it.
void PropageChaines(NoyauAncien& k)
{
    DescriptionMachineNoyau& m = M(k);
    // First the tables up to the chain's root: while the link leads to an axis, that axis and its
    // own axis ancestors are moved by the table's position as read.
    for (int i = 0; i <= m.premiereTable && i < NB_ELEMENTS_MACHINE; ++i) {
        int lien = m.tables[i].lien, parent = m.tables[i].parent;
        for (int garde = 0; lien == 0 && parent >= 0 && parent < NB_ELEMENTS_MACHINE && garde < NB_ELEMENTS_MACHINE;
             ++garde) {
            ElementMachine& a = m.axes[parent];
            Plus(m.positionsAxes[parent], m.tables[i].positionLue);
            Copie3(a.positionLue, m.tables[i].positionLue);
            TranslateGeometrie(&a.geometrie, m.tables[i].positionLue);
            lien = a.lien;
            parent = a.parent;
        }
    }
    // Then the axes after the tool side. Each takes its parent's position and stores it as its
    // own, so a child further on inherits it in the same pass, provided its parent has the lower
    // index.
    for (int j = m.dernierOutil + 1; j <= m.nbElements && j < NB_ELEMENTS_MACHINE; ++j) {
        ElementMachine& a = m.axes[j];
        if (!a.present || a.lien < 0 || a.parent < 0 || a.parent >= NB_ELEMENTS_MACHINE) continue;
        const float* q = a.lien == 1 ? m.tables[a.parent].positionLue : m.axes[a.parent].positionLue;
        float qc[3];
        Copie3(qc, q);
        Plus(m.positionsAxes[j], qc);
        Copie3(a.positionLue, qc);
        TranslateGeometrie(&a.geometrie, qc);
    }
}

// Gives the station reference point: the displacement of the element carrying the stations, plus
// the machine zero. PlaceAxesOutil turns that zero into an offset from the carrier, so the result
// depends on whether it has run.
void PointStationMachine(NoyauAncien& k, const float* valeurs, float* out)
{
    DescriptionMachineNoyau& m = M(k);
    const int c = std::clamp(m.stations[0].porteur, 0, NB_ELEMENTS_MACHINE - 1);
    DeplacementElement(m.axes[c], valeurs, out);
    Plus(out, m.zeroMachine);
}

// Types count from 1 and values from 0, so type 2 reads valeurs[1]. With direction (0, -1, 0) and
// a value of 25 the result is (0, -25, 0). A type outside the registers, such as the tool end's 0,
// gives a null vector.
void VecteurAxe(const ElementMachine& e, const float* valeurs, float* out)
{
    const float v = e.type >= 1 && e.type <= NB_REGISTRES_CHAINE ? valeurs[e.type - 1] : 0.0f;
    for (int i = 0; i < 3; ++i) out[i] = e.direction[i] * v;
}

void TroisAxesChaine(NoyauAncien& k, const float* valeurs, const ElementMachine& e, float* out)
{
    static const float id[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    // Sends each unit vector through the chain and stores its image as a row, which builds the
    // matrix for the row-vector products used in PlaceMachine. The rotary values start at index 3.
    for (int i = 0; i < 3; ++i) ChaineAxeApplique(k, e, id + 3 * i, valeurs + 3, -1, out + 3 * i);
}

namespace {

// Before a whole assembly: the stations' saved origins, the pot command's state, the origin
// selected, and the chain's bounds.
void PrepareAssemblage(NoyauAncien& k)
{
    DescriptionMachineNoyau& m = M(k);
    std::memset(m.positionsTetes, 0, sizeof m.positionsTetes);
    std::memset(m.positionsAxes, 0, sizeof m.positionsAxes);
    std::memset(m.positionsStations, 0, sizeof m.positionsStations);
    std::memset(m.positionsTables, 0, sizeof m.positionsTables);
    // The saved origins are taken now because they need the station origins and the machine zero
    // as read; PlaceStations, PlaceTetesEtZero and PlaceAxesOutil overwrite them later.
    for (StationOutil& s : m.stations)
        if (s.present) s.origineSauvee[0] = s.origineSauvee[1] = s.origineSauvee[2] = 0.0f;
    StationOutil& s0 = m.stations[0];
    if (m.tetes[0].present && s0.present) {
        if (s0.fixe)
            Copie3(s0.origineSauvee, s0.origineFixe);
        else
            for (int i = 0; i < 3; ++i) s0.origineSauvee[i] = m.zeroMachine[i] - s0.origine[i];
    }
    // Each other station keeps its distance from station 0, with the sign reversed. If station 0
    // is saved at 100 and the two origins are 10 and 30, this one is saved at 100 - 20 = 80.
    // Station 0 must therefore be done first.
    for (int s = 1; s < NB_STATIONS; ++s) {
        StationOutil& st = m.stations[s];
        if (!st.present) continue;
        if (st.fixe)
            Copie3(st.origineSauvee, st.origineFixe);
        else
            for (int i = 0; i < 3; ++i) st.origineSauvee[i] = s0.origineSauvee[i] - (st.origine[i] - s0.origine[i]);
    }
    if (ItemCommande* item = CommandeCherche(k, 10498)) CommandeEtat(k, m.nbPots != 0 ? 1 : 0, item);
    TablesDecodeur& d = k.decodeur;
    // Any value but -2 in the first slot selects origin 1. Otherwise the current origin is used
    // when function 971 is defined, with 1 standing in for -1, and 0 is selected when it is not.
    if (int(d.slotsOrigines[0][0]) != -2)
        d.origineSelection = 1;
    else if (FonctionDefinie(k, 971) > 0)
        d.origineSelection = d.origineCourante == -1 ? 1 : d.origineCourante;
    else
        d.origineSelection = 0;
    if (d.origineSelection >= 0 && d.origineSelection < 250) d.origineUtilisee[d.origineSelection] = 1;
    OrdonneChaine(k);
}

// The elements counted; the tool end's element, or -1 (said) when the machine has none.
int BoutOutil(NoyauAncien& k)
{
    DescriptionMachineNoyau& m = M(k);
    // The count also serves as an index limit in DirectionsEtSignes, TableGeometries and
    // PlaceMachine, so the present records have to sit without gaps from index 0.
    m.nbElements = 0;
    int bout = -1;
    for (int i = 0; i < NB_ELEMENTS_MACHINE; ++i)
        if (m.axes[i].present) {
            ++m.nbElements;
            if (m.axes[i].type == 0) bout = i;
        }
    if (bout < 0) AfficheTexte(k, TexteMsgMenu(k, MNU_MACHINE_SANS_BOUT_OUTIL), TexteMsgMenu(k, MNU_NOYAU));
    return bout;
}

// The coefficient rows: up the chain from the tool end, then down the branches of the tool side.
void Coefficients(NoyauAncien& k, int bout)
{
    // A row tells how an element moves relative to the tool end when the registers move, so the
    // tool end's own row is all zeros.
    DescriptionMachineNoyau& m = M(k);
    for (ElementMachine& e : m.axes) e.aCoefficients = false;
    int courant[12] = {};
    std::memset(m.axes[bout].coefficients, 0, sizeof m.axes[bout].coefficients);
    m.axes[bout].aCoefficients = true;
    int e = bout;
    for (int garde = 0; m.axes[e].lien == 0 && m.axes[e].parent >= 0 && m.axes[e].parent < NB_ELEMENTS_MACHINE &&
                        garde < NB_ELEMENTS_MACHINE;
         ++garde) {
        e = m.axes[e].parent;
        // Seen from the tool end a parent moves the other way, hence the minus sign. With the tool
        // end on a Z element of sign -1, itself on an X element of sign 1, the Z row holds +1 for
        // Z and the X row holds +1 for Z and -1 for X.
        Entree(courant, m.axes[e], -m.axes[e].signe);
        std::memcpy(m.axes[e].coefficients, courant, sizeof courant);
        m.axes[e].aCoefficients = true;
    }
    // A branch element copies its parent's row and adds its own register with its true sign. There
    // is one pass in index order, so a parent has to come before its children to pass its row on.
    for (int i = 0; i <= m.dernierOutil && i < NB_ELEMENTS_MACHINE; ++i) {
        ElementMachine& a = m.axes[i];
        if (a.aCoefficients || !a.present || a.parent < 0 || a.parent >= NB_ELEMENTS_MACHINE) continue;
        const ElementMachine& p = m.axes[a.parent];
        if (!p.aCoefficients) continue;
        std::memcpy(a.coefficients, p.coefficients, sizeof a.coefficients);
        Entree(a.coefficients, a, a.signe);
        a.aCoefficients = true;
    }
}

// The elements' directions, the stations' carrier and the signs of the linear axes.
void DirectionsEtSignes(NoyauAncien& k)
{
    DescriptionMachineNoyau& m = M(k);
    for (int i = 0; i < m.nbElements && i < NB_ELEMENTS_MACHINE; ++i) {
        ElementMachine& a = m.axes[i];
        a.direction[0] = a.direction[1] = a.direction[2] = 0.0f;
        // The direction is a unit vector along the component with the element's sign: component 1
        // with sign -1 gives (0, -1, 0). VecteurAxe depends on it, so it is rebuilt whenever the
        // signs change.
        a.direction[std::clamp(a.composante, 0, 2)] = float(a.signe);
    }
    // The highest numbered present station lends its carrier to station 0. With station 0 alone
    // its own carrier stays. In a whole assembly PlaceStations sets the carrier again, from the
    // first present station.
    for (int s = NB_STATIONS - 1; s >= 1; --s)
        if (m.stations[s].present) {
            m.stations[0].porteur = m.stations[s].porteur;
            break;
        }
    for (int i = 0; i <= m.stations[0].porteur && i < NB_ELEMENTS_MACHINE; ++i) {
        const ElementMachine& a = m.axes[i];
        // Signs are kept only for elements up to the carrier. Types 7 to 9 use three entries for
        // each component, so type 9 on component 1 goes to 3 + 2 = 5; types 1 to 3 are indexed by
        // the type itself.
        if (a.type >= 7 && a.type <= 9) m.signesUVW[3 * std::clamp(a.composante, 0, 2) + (a.type - 7)] = a.signe;
        if (a.type >= 1 && a.type <= 3) m.signesXYZ[a.type] = a.signe;
    }
}

// The bodies of the table and head axes, with their geometries by identifier.
void Corps(NoyauAncien& k)
{
    DescriptionMachineNoyau& m = M(k);
    // The list is rebuilt from nothing at each assembly, partial ones included, tables first and
    // heads after.
    m.nbCorps = 0;
    for (CorpsMachine& c : m.corps) c.hors = 0;
    for (int t = 0; t < 2; ++t) {
        ElementMachine* table = t == 0 ? m.tables : m.tetes;
        for (int i = 0; i < NB_ELEMENTS_MACHINE && m.nbCorps < NB_ELEMENTS_MACHINE; ++i) {
            if (!table[i].present) continue;
            CorpsMachine& c = m.corps[m.nbCorps++];
            c.id = table[i].type;
            c.valeur = float(table[i].signe);
            Copie3(c.axe, table[i].axe);
            // Only tables can be outside the chain. Without a table chain the last index is -1, so
            // every table is marked; heads get 0.
            c.hors = t == 0 && (i < m.premiereTable || i > m.derniereTable) ? 1 : 0;
            // The map borrows a pointer into the element record and owns nothing; the pointer is
            // good only as long as the description it points into.
            m.geometries[c.id] = &table[i].geometrie;
        }
    }
}

// The geometries of the axis elements and of the tool body by identifier.
void TableGeometries(NoyauAncien& k)
{
    DescriptionMachineNoyau& m = M(k);
    for (int i = 0; i < m.nbElements && i < NB_ELEMENTS_MACHINE; ++i)
        m.geometries[m.axes[i].type] = &m.axes[i].geometrie;
    if (m.idCorpsOutil) m.geometries[m.idCorpsOutil] = &m.geometrieOutil;
}

// The stations placed from the base, the first station's origin; the base is returned for the
// head axes to carry on.
float* PlaceStations(NoyauAncien& k)
{
    DescriptionMachineNoyau& m = M(k);
    // Without a turret the first present station provides the base. With one, station 0's own
    // origin stays the base and only the carrier is taken.
    for (int s = 0; s < NB_STATIONS; ++s)
        if (m.stations[s].present) {
            m.stations[0].porteur = m.stations[s].porteur;
            if (!m.registreTourelle) Copie3(m.stations[0].origine, m.stations[s].origine);
            break;
        }
    // B points at station 0's origin itself, so whatever the callers do to the base changes that
    // station.
    float* B = m.stations[0].origine;
    for (int j = 0; j < NB_STATIONS; ++j) {
        StationOutil& st = m.stations[j];
        if (!st.present) continue;
        Copie3(m.positionsStations[j], B);
        TranslateGeometrie(&st.geometrie, B);
        if (st.registrePropre) TranslateGeometrie(&st.geometriePropre, B);
        // The other origins become offsets from the base: a base of 100 and an origin of 140 leave
        // 40. Station 0 is excluded, since subtracting B from itself would clear the base before
        // the later stations use it.
        if (j != 0) Moins(st.origine, B);
    }
    return B;
}

// The head axes from the last to the first, each relative to the one it carries, then the
// machine zero (the base when none was read).
void PlaceTetesEtZero(NoyauAncien& k, float* B)
{
    DescriptionMachineNoyau& m = M(k);
    // Each head's position becomes the step from its own centre to the running base, which then
    // moves to that centre. With a base at 10, head 1 at 4 and head 0 at 1, the steps are 6 and 3
    // and the base ends at 1.
    for (int i = NB_ELEMENTS_MACHINE - 1; i >= 0; --i) {
        ElementMachine& h = m.tetes[i];
        if (!h.present) continue;
        float P[3];
        Copie3(P, h.position);
        // The position as read is kept apart because the one in the record is about to become an
        // offset.
        Copie3(h.positionLue, P);
        TranslateGeometrie(&h.geometrie, P);
        Copie3(m.positionsTetes[i], P);
        for (int c = 0; c < 3; ++c) h.position[c] = B[c] - P[c];
        Copie3(B, P);
    }
    // A zero shorter than 0.001 counts as not read. In both branches the base plus the machine
    // zero still gives the same point, now split between the two.
    if (Vect3Norme(m.zeroMachine) <= 0.001f) {
        Copie3(m.zeroMachine, B);
        B[0] = B[1] = B[2] = 0.0f;
    } else {
        Moins(B, m.zeroMachine);
    }
}

// The table axes: those of the table chain relative to the one before, from the tool point;
// the others relative to their parent table axis. The tool point is then the origin.
void PlaceTables(NoyauAncien& k)
{
    DescriptionMachineNoyau& m = M(k);
    float T[3];
    Copie3(T, m.pointOutil);
    if (m.idCorpsOutil) TranslateGeometrie(&m.geometrieOutil, T);
    float Q[3];
    Copie3(Q, T);
    // A table axis's position as read is kept, its geometry moved to its point.
    auto lit = [&](int i, float* P) {
        ElementMachine& t = m.tables[i];
        Copie3(P, t.position);
        Copie3(t.positionLue, P);
        TranslateGeometrie(&t.geometrie, P);
        Copie3(m.positionsTables[i], P);
    };
    // Each chain table stores the step from its own centre to the previous point. From a tool
    // point at 0, tables at 50 and 80 store -50 and -30, and Q ends at 80.
    for (int i = 0; i <= m.derniereTable && i < NB_ELEMENTS_MACHINE; ++i) {
        ElementMachine& t = m.tables[i];
        if (!t.present) continue;
        float P[3];
        lit(i, P);
        for (int c = 0; c < 3; ++c) t.position[c] = Q[c] - P[c];
        Copie3(Q, P);
    }
    // Axis record 0 takes the last table centre, or the tool point when there is no table chain;
    // PlaceAxesOutil then makes it relative to the first tool element.
    Copie3(m.axes[0].position, Q);
    // Tables outside the chain are measured from their parent's position as read, which this loop
    // fills in index order, so a parent has to come first. Without a usable parent the step is
    // taken from the origin.
    for (int i = std::max(0, m.derniereTable + 1); i < NB_ELEMENTS_MACHINE; ++i) {
        ElementMachine& t = m.tables[i];
        if (!t.present) continue;
        float P[3];
        lit(i, P);
        if (t.lien != 0 && t.parent >= 0 && t.parent < NB_ELEMENTS_MACHINE)
            for (int c = 0; c < 3; ++c) t.position[c] = m.tables[t.parent].positionLue[c] - P[c];
        else
            for (int c = 0; c < 3; ++c) t.position[c] = -P[c];
    }
    m.pointOutil[0] = m.pointOutil[1] = m.pointOutil[2] = 0.0f;
}

// The tool-side axis elements at the axes' current values, from the station point; then each
// station's own axis.
void PlaceAxesOutil(NoyauAncien& k)
{
    DescriptionMachineNoyau& m = M(k);
    float negatives[NB_REGISTRES_CHAINE];
    // The first six values change sign, the next three are zeroed and the rest pass unchanged: 20
    // at index 0 becomes -20, while 5 at index 7 becomes 0.
    for (int i = 0; i < NB_REGISTRES_CHAINE; ++i)
        negatives[i] = i < 6 ? -k.etat.axes[i] : (i < 9 ? 0.0f : k.etat.axes[i]);
    float S[3];
    // The station point is read once before the loop because it includes the machine zero, which
    // the loop changes when it reaches the carrier.
    PointStationMachine(k, negatives, S);
    for (int i = m.premierOutil; i <= m.dernierOutil && i >= 0 && i < NB_ELEMENTS_MACHINE; ++i) {
        ElementMachine& a = m.axes[i];
        float D[3];
        DeplacementElement(a, k.etat.axes, D);
        Plus(D, S);
        Copie3(a.position, D);
        TranslateGeometrie(&a.geometrie, D);
        Copie3(m.positionsAxes[i], D);
        if (i == m.premierOutil) Moins(m.axes[0].position, D);
        // From here the machine zero is an offset from the carrier's placed point;
        // PointStationMachine adds it back to the carrier's displacement.
        if (i == m.stations[0].porteur) Moins(m.zeroMachine, D);
    }
    // A station with its own axis is moved a second time, along its own component, by that
    // register's current value; registers above 30 count as zero.
    for (StationOutil& st : m.stations) {
        if (!st.present || !st.registrePropre) continue;
        float v[3] = {0, 0, 0};
        v[std::clamp(st.composantePropre, 0, 2)] =
            float(st.signePropre) * (st.registrePropre <= 30 ? k.etat.axes[st.registrePropre - 1] : 0.0f);
        TranslateGeometrie(&st.geometriePropre, v);
    }
}

// The selected origin's point: the tool point its rotary values give, negated.
void PointOrigineSelectionnee(NoyauAncien& k)
{
    // Selection 0 means no origin to convert, and 250 is the end of the range accepted when the
    // selection is marked as used.
    if (k.decodeur.origineSelection <= 0 || k.decodeur.origineSelection >= 250) return;
    float* o = k.decodeur.origines[k.decodeur.origineSelection];
    const float zeros[3] = {0, 0, 0};
    float valeurs[NB_REGISTRES_CHAINE] = {};
    // The linear values stay at zero so that the point found comes from the rotary values alone.
    // Only the first three entries of the origin are then replaced; the others are kept.
    for (int i = 3; i < NB_REGISTRES_CHAINE; ++i) valeurs[i] = o[i];
    float p[3];
    AxesVersPointOutil(k, nullptr, -1, zeros, valeurs, p);
    for (int i = 0; i < 3; ++i) o[i] = -p[i];
}

// The machine's orientation (its own matrix, else by the machine class) and its inverse.
void OrientationMachine(NoyauAncien& k)
{
    DescriptionMachineNoyau& m = M(k);
    static const float classe2[9] = {1, 0, 0, 0, 0, 1, 0, -1, 0};
    static const float classe1[9] = {0, 0, 1, 1, 0, 0, 0, 1, 0};
    // The machine's own matrix comes before its class, and any class other than 1 or 2 gives the
    // identity.
    if (m.orientationPerso)
        std::memcpy(m.orientation, m.matricePerso, sizeof m.orientation);
    else if (ClasseMachine(k) == 2)
        std::memcpy(m.orientation, classe2, sizeof m.orientation);
    else if (ClasseMachine(k) == 1)
        std::memcpy(m.orientation, classe1, sizeof m.orientation);
    else
        Mat33Identite(m.orientation);
    // When the inversion reports a failure the identity is used, so orientationInverse always
    // holds a defined matrix.
    if (Mat33Inverse(m.orientation, m.orientationInverse) != 0) Mat33Identite(m.orientationInverse);
}

// A turret turns each station by its angle about the turret's axis.
void OrienteTourelle(NoyauAncien& k)
{
    DescriptionMachineNoyau& m = M(k);
    if (!m.registreTourelle) return;
    m.stationCourante = 1;
    for (StationOutil& st : m.stations) {
        if (!st.present) continue;
        const float a = st.angle * 3.14159265f / 180.0f, c = std::cos(a), s = std::sin(a);
        float R[9];
        // Register 4 turns about X, 5 about Y, and any other turret register about Z. For a
        // station at 90 degrees c is 0 and s is 1, to rounding.
        if (m.registreTourelle == 4) {
            const float r[9] = {1, 0, 0, 0, c, -s, 0, s, c};
            std::memcpy(R, r, sizeof R);
        } else if (m.registreTourelle == 5) {
            const float r[9] = {c, 0, s, 0, 1, 0, -s, 0, c};
            std::memcpy(R, r, sizeof R);
        } else {
            const float r[9] = {c, -s, 0, s, c, 0, 0, 0, 1};
            std::memcpy(R, r, sizeof R);
        }
        // The turn is multiplied onto the orientation already there, so a second run would turn
        // the stations twice; this step belongs to whole assemblies only. The product writes over
        // one of its own inputs.
        Mat33Produit(st.orientation, R, st.orientation);
    }
}

// The bodies of revolution the machine names, each made from its body's geometry about Z; the
// first that cannot be made is said and ends the making.
void ProfilsRevolution(NoyauAncien& k)
{
    DescriptionMachineNoyau& m = M(k);
    for (int r = 0; r < 10; ++r) {
        const int id = m.idsRevolution[r];
        if (id < 1) continue;
        // Only the first ten bodies are searched, and the last match counts. An identifier with no
        // body, no geometry or an empty mesh is passed over without a message.
        const CorpsMachine* corps = nullptr;
        for (int i = 0; i < std::min(10, m.nbCorps); ++i)
            if (m.corps[i].id == id) corps = &m.corps[i];
        if (!corps) continue;
        auto g = m.geometries.find(id);
        if (g == m.geometries.end() || !g->second || g->second->points.empty()) continue;
        int genre;
        // Only bodies whose axis lies close to Z are made, with kind 2 along +Z and 5 along -Z; a
        // tilted or horizontal axis is skipped.
        if (corps->axe[2] > 0.9f)
            genre = 2;
        else if (corps->axe[2] < -0.9f)
            genre = 5;
        else
            continue;
        ObjetNoyau*& objet = m.objetsRevolution[id];
        // The map entry owns its object. The former one is freed first so that repeated assemblies
        // do not pile objects up; on first use the entry is null and the delete does nothing.
        delete objet;
        objet = new ObjetNoyau;
        ObjetInit(k, objet);
        if (ProfilRevolutionMaillage(k, g->second, genre, objet) != 0) {
            AfficheTexte(k, TexteMsgMenu(k, MNU_PROFIL_REVOLUTION_NON_FAIT), nullptr);
            return;
        }
        // The new patches take the colour of the source mesh's first patch, or keep their own when
        // the source has none.
        for (ZBGroupeFaces& p : objet->maillage.patches)
            p.couleur = g->second->patches.empty() ? p.couleur : g->second->patches[0].couleur;
    }
}

} // namespace

// With partiel set, only the results that depend on signs and the bodies of revolution are redone;
// the positions, geometries and turret orientations keep the state of the last whole assembly.
void AssembleMachine(NoyauAncien& k, int partiel)
{
    DescriptionMachineNoyau& m = M(k);
    AvantAssemblage(k);
    if (!partiel) PrepareAssemblage(k);
    // The preparation comes before this test, so the origin selection and chain bounds are
    // refreshed even when no machine is loaded.
    if (!m.chargee) return;
    const int bout = BoutOutil(k);
    if (bout < 0) return;
    Coefficients(k, bout);
    DirectionsEtSignes(k);
    Corps(k);
    // These steps run in sequence on shared values: stations give the base to the heads, heads
    // settle the machine zero, tables set axis record 0, and the tool axes then adjust both of
    // these.
    if (!partiel) {
        TableGeometries(k);
        PlaceTetesEtZero(k, PlaceStations(k));
        PlaceTables(k);
        PlaceAxesOutil(k);
        PropageChaines(k);
        PointOrigineSelectionnee(k);
        OrientationMachine(k);
        OrienteTourelle(k);
        NoteSensAxes(k);
    }
    // The readout and the saved view.
    if (!k.modeBatch) RetrouveVue(k, 1);
    ProfilsRevolution(k);
}

// Computes the placement of every body for the axis values v, linear values first and rotary ones
// from index 3. The tool numbers are indexed by station and may be null; s picks the station used
// when there is neither turret nor pots.
void PlaceMachine(NoyauAncien& k, const int* numeros, int s, const float* v, PlacementMachine* o)
{
    DescriptionMachineNoyau& m = M(k);
    // Everything is reset first, so an unloaded machine yields identities and null points. The
    // dependent bodies below also add to their positions and count on starting from zero.
    for (auto& x : o->stations) Mat33Identite(x);
    Mat33Identite(o->principal);
    for (auto& x : o->corps) Mat33Identite(x);
    std::memset(o->pointsOutils, 0, sizeof o->pointsOutils);
    std::memset(o->positionsStations, 0, sizeof o->positionsStations);
    std::memset(o->positionsCorps, 0, sizeof o->positionsCorps);
    std::memset(o->pointOutil, 0, sizeof o->pointOutil);
    if (!m.chargee) return;
    s = std::clamp(s, 0, NB_STATIONS - 1);

    PointStationMachine(k, v, o->positionsStations[0]);
    float orig[3], H1[9], h1[3], H2[9], h2[3], orientation[9], e[3], z[3];
    PlacementRotatif(k, 0, v + 3, orig, H1, h1, H2, h2, orientation, e, z);
    std::memcpy(o->stations[0], orientation, sizeof orientation);
    if (m.tetes[0].present) std::memcpy(o->corps[std::clamp(m.tetes[0].type, 0, 49)], H1, sizeof H1);
    if (m.tetes[1].present) std::memcpy(o->corps[std::clamp(m.tetes[1].type, 0, 49)], H2, sizeof H2);
    Plus(o->positionsStations[0], orig);
    const float* vecteurs[4] = {h1, h2, e, z};
    for (int i = 0; i < NB_ELEMENTS_MACHINE; ++i) {
        if (!m.tetes[i].present) continue;
        // A head sits at the running point before its own vector is added; the next present head
        // starts after it. Past the loop, station 0 has gone through the vectors of all the
        // present heads among the first four.
        Copie3(o->positionsCorps[std::clamp(m.tetes[i].type, 0, 49)], o->positionsStations[0]);
        if (i < 4) Plus(o->positionsStations[0], vecteurs[i]);
    }
    // Turns the tool's offset by the station's orientation and takes it away from the station's
    // position, so both must be set before the call. A station at Z 200 with an offset of 50 and
    // no rotation gives 150. Without numbers, or a matching tool, the offset is zero.
    auto pointOutil = [&](int j) {
        float d[3] = {0, 0, 0}, dt[3];
        if (numeros)
            for (int t = 0; t < k.outils.nombre; ++t)
                if (k.outils.outils[size_t(t)].numero == numeros[j]) VecteurDecalageOutil(k, t, d);
        Vect3FoisMat33(d, o->stations[j], dt);
        for (int c = 0; c < 3; ++c) o->pointsOutils[j][c] = o->positionsStations[j][c] - dt[c];
    };
    // Without turret or pots only station s is placed. Otherwise all present stations from 1 up
    // are, with station 0 as their common reference.
    if (!m.registreTourelle && m.nbPots < 1) {
        float w[3] = {0, 0, 0};
        const StationOutil& st = m.stations[s];
        if (st.registrePropre) {
            // The station's own slide gives a vector along its component, turned with the second
            // head matrix before it is added.
            w[std::clamp(st.composantePropre, 0, 2)] =
                float(st.signePropre) * (st.registrePropre <= 30 ? v[st.registrePropre - 1] : 0.0f);
            Vect3FoisMat33(w, H2, w);
            const int id = std::clamp(st.registrePropre, 0, 49);
            for (int c = 0; c < 3; ++c) o->positionsCorps[id][c] = w[c] + o->positionsStations[0][c];
            std::memcpy(o->corps[id], H2, sizeof H2);
        }
        for (int c = 0; c < 3; ++c) o->positionsStations[s][c] = w[c] + o->positionsStations[0][c];
        // A station other than 0 adds its origin, by now an offset from the base, turned by the
        // head matrix; station 0 already stands on the base and keeps the orientation from
        // PlacementRotatif.
        if (s != 0) {
            std::memcpy(o->stations[0], H2, sizeof H2);
            float t[3];
            Vect3FoisMat33(st.origine, H2, t);
            Plus(o->positionsStations[s], t);
            Mat33Produit(st.orientation, H2, o->stations[s]);
        }
        pointOutil(s);
    } else {
        for (int j = 1; j < NB_STATIONS; ++j) {
            const StationOutil& st = m.stations[j];
            if (!st.present) continue;
            float t[3];
            Vect3FoisMat33(st.origine, H2, t);
            for (int c = 0; c < 3; ++c) o->positionsStations[j][c] = t[c] + o->positionsStations[0][c];
            Mat33Produit(st.orientation, H2, o->stations[j]);
            pointOutil(j);
        }
    }

    // 6. Tool-side bodies.
    for (int i = 0; i < m.nbElements && i < NB_ELEMENTS_MACHINE; ++i) {
        const ElementMachine& a = m.axes[i];
        // Only the tool side is placed directly from the values; the remaining axes are reached by
        // the chain walk or as dependent bodies.
        if (a.present && i >= m.premierOutil && i <= m.dernierOutil)
            DeplacementElement(a, v, o->positionsCorps[std::clamp(a.type, 0, 49)]);
    }

    // 7. The chain walk.
    float p[3];
    // The walk goes from the first tool element to its ancestors, carrying a point p and an
    // orientation F. A link below 0 ends it, and the counter stops a loop in the links.
    PointChaineOutil(k, v, p);
    const int premier = std::clamp(m.premierOutil, 0, NB_ELEMENTS_MACHINE - 1);
    float F[9];
    std::memcpy(F, o->corps[std::clamp(m.axes[premier].type, 0, 49)], sizeof F);
    int lien = m.axes[premier].lien, j = m.axes[premier].parent;
    for (int garde = 0; lien >= 0 && j >= 0 && j < NB_ELEMENTS_MACHINE && garde < 2 * NB_ELEMENTS_MACHINE; ++garde) {
        const ElementMachine& x = lien == 0 ? m.axes[j] : m.tables[j];
        // A negative type, such as the -2 of record 0, stands for no body and ends the walk.
        if (x.type < 0) break;
        const int id = std::clamp(x.type, 0, 49);
        if (lien == 0) {
            float d[3];
            // An axis moves the point first, so its body is recorded at the moved point, and the
            // orientation is unchanged.
            VecteurAxe(x, v, d);
            Vect3FoisMat33(d, F, d);
            Plus(p, d);
            std::memcpy(o->corps[id], F, sizeof F);
            Copie3(o->positionsCorps[id], p);
        } else {
            float R[9];
            // A table turns first: its body sits at the current point, its centre, and the step to
            // the next centre is then turned by the new orientation. Adding the step before the
            // turn would put the following centres in the wrong place.
            TroisAxesChaine(k, v, x, R);
            Mat33Produit(R, F, F);
            Copie3(o->positionsCorps[id], p);
            float d[3];
            Vect3FoisMat33(x.position, F, d);
            Plus(p, d);
            std::memcpy(o->corps[id], F, sizeof F);
        }
        lien = x.lien;
        j = x.parent;
    }
    // The orientation and point left at the end of the walk are those of the whole chain; the
    // tool's body below takes the same orientation.
    std::memcpy(o->principal, F, sizeof F);
    Copie3(o->pointOutil, p);

    // 8. The tool's body.
    if (m.idCorpsOutil) {
        const int id = std::clamp(m.idCorpsOutil, 0, 49);
        std::memcpy(o->corps[id], o->principal, sizeof o->principal);
        float l[3];
        AxeLineaireChaine(k, v + 3, l);
        for (int c = 0; c < 3; ++c) o->positionsCorps[id][c] = p[c] + l[c];
    }

    // 9. Dependent bodies.
    bool tablePlacee[NB_ELEMENTS_MACHINE] = {}, axePlace[NB_ELEMENTS_MACHINE] = {};
    // Chain tables and all axes up to the last tool element count as placed, and serve as the
    // starting parents for the rest.
    for (int i = 0; i <= m.derniereTable && i < NB_ELEMENTS_MACHINE; ++i) tablePlacee[i] = true;
    for (int i = 0; i <= m.dernierOutil && i < NB_ELEMENTS_MACHINE; ++i) axePlace[i] = true;
    // An index out of range gives false, so parentId, which has no check of its own, may be called
    // only after this test has succeeded.
    auto parentPlace = [&](const ElementMachine& x) {
        if (x.parent < 0 || x.parent >= NB_ELEMENTS_MACHINE) return false;
        return x.lien == 0 ? axePlace[x.parent] : tablePlacee[x.parent];
    };
    auto parentId = [&](const ElementMachine& x) {
        return std::clamp(x.lien == 0 ? m.axes[x.parent].type : m.tables[x.parent].type, 0, 49);
    };
    // Each round places one body whose parent is ready, tables before axes, then starts again, so
    // records may be in any order. It ends when a round places nothing; a body whose parent is
    // never placed keeps its reset values.
    for (bool encore = true; encore;) {
        encore = false;
        for (int i = 0; i < NB_ELEMENTS_MACHINE; ++i) {
            const ElementMachine& x = m.tables[i];
            if (!x.present || tablePlacee[i] || !parentPlace(x)) continue;
            const int pid = parentId(x), id = std::clamp(x.type, 0, 49);
            float d[3], R[9];
            Vect3FoisMat33(x.position, o->corps[pid], d);
            // The step was stored as parent minus own centre, hence the subtraction. With no
            // rotation, a parent at 30 and a table read at 80 store -50, and 30 + 50 gives back
            // 80.
            for (int c = 0; c < 3; ++c) o->positionsCorps[id][c] += o->positionsCorps[pid][c] - d[c];
            TroisAxesChaine(k, v, x, R);
            Mat33Produit(R, o->corps[pid], o->corps[id]);
            tablePlacee[i] = true;
            encore = true;
            break;
        }
        if (encore) continue;
        for (int i = 0; i < NB_ELEMENTS_MACHINE; ++i) {
            const ElementMachine& x = m.axes[i];
            if (!x.present || axePlace[i] || !parentPlace(x)) continue;
            const int pid = parentId(x), id = std::clamp(x.type, 0, 49);
            float d[3];
            VecteurAxe(x, v, d);
            Vect3FoisMat33(d, o->corps[pid], d);
            for (int c = 0; c < 3; ++c) o->positionsCorps[id][c] += o->positionsCorps[pid][c] + d[c];
            std::memcpy(o->corps[id], o->corps[pid], sizeof o->corps[id]);
            axePlace[i] = true;
            encore = true;
            break;
        }
    }
}

// Gives the value index to use for component c: the current station's own register replaces it
// when that station slides along c and has a tool family. With own register 8 on component 2,
// asking for 2 returns 7.
int ComposanteStation(NoyauAncien& k, int c)
{
    const int e = k.etat.entreeOutil;
    if (e < 0 || e >= NB_STATIONS) return c;
    const StationOutil& st = M(k).stations[e];
    if (st.registrePropre && st.composantePropre == c && st.familleOutil != 0) return st.registrePropre - 1;
    return c;
}

// Here r counts from 0 while types count from 1. The current station's own axis is looked at
// before the axis elements, and a register nobody uses counts as positive.
int SensRegistre(NoyauAncien& k, int r)
{
    const int e = k.etat.entreeOutil;
    DescriptionMachineNoyau& m = M(k);
    if (e >= 0 && e < NB_STATIONS && m.stations[e].registrePropre == r + 1) return m.stations[e].signePropre;
    for (const ElementMachine& a : m.axes)
        if (a.present && a.type == r + 1) return a.signe;
    return 1;
}

// Factor from program units to kernel units: 50.8 millimetres times the first gives 2 inches, and
// 2 inches times the second gives 50.8 millimetres. When both units agree it is 1.
float FacteurUnite(NoyauAncien& k)
{
    if (k.unitePouce == 1 && k.uniteProgramme == 0) return 0.03937008f;
    if (k.unitePouce == 0 && k.uniteProgramme == 1) return 25.4f;
    return 1.0f;
}

namespace {

// The kernel register of a model axis by its direction: X 1, Y 2, Z 3 for a translation, A 4,
// B 5, C 6 for a rotation; 0 when it has no dominant direction.
int RegistreNoyau(const NCLiaison& l, int* composante, int* signe)
{
    const NCVecteur3D& d = l.GetDirection();
    const float c[3] = {d.x, d.y, d.z};
    int i = 0;
    for (int j = 1; j < 3; ++j)
        if (std::fabs(c[j]) > std::fabs(c[i])) i = j;
    // For a unit direction this accepts a tilt of about 2.5 degrees at most. On refusal the
    // outputs are left untouched, so callers set them beforehand. Accepted, (0, 0, -1) gives
    // component 2 and sign -1, with register 3 for a translation and 6 for a rotation.
    if (std::fabs(c[i]) < 0.999f) return 0;
    *composante = i;
    *signe = c[i] < 0.0f ? -1 : 1;
    return l.GetType() == NCLiaison::TRANSLATION ? i + 1 : i + 4;
}

// The entities from one up to the base (the entity first).
std::vector<NCMachineEntite*> Ascendants(NCMachineEntite* e)
{
    std::vector<NCMachineEntite*> r;
    // The base itself is left out, and a null entity gives an empty list, which is how a machine
    // without a table passes through the loader.
    for (int garde = 0; e && !e->IsBase() && garde < 200; ++garde, e = e->GetParent()) r.push_back(e);
    return r;
}

} // namespace

// Builds the kernel's records from the model's first head and first table, then assembles them.
// Returns 1 when there is no head or no usable linear axis.
int ChargeMachineModele(NoyauAncien& k, NCMachine& machine)
{
    DescriptionMachineNoyau& m = M(k);
    // The description is rebuilt in place, so references to it stay good while the old contents
    // go. This happens before the checks, so a failed load leaves an empty description, not the
    // former machine.
    m.~DescriptionMachineNoyau();
    new (&m) DescriptionMachineNoyau();
    NCMachineEntite* tete = machine.GetNbTetes() ? machine.GetTete(0) : nullptr;
    NCMachineEntite* table = machine.GetNbTables() ? machine.GetTable(0) : nullptr;
    if (!tete) return 1;
    NCMachinePosition zero;
    zero.SetNbRegistres(UINT(std::max(machine.GetNbRegistres(), 1)));

    // The linear axes, tool side then table side (the table's as relative moves of the tool,
    // of the opposite sign), and the rotary axes of each side.
    struct Lineaire {
        int type, composante, signe;
    };
    std::vector<Lineaire> lineaires;
    std::vector<NCMachineEntite*> rotatifsTete, rotatifsTable;
    for (NCMachineEntite* e : Ascendants(tete)) {
        const NCLiaison& l = e->GetLiaison();
        int c = 0, s = 1;
        if (l.GetType() == NCLiaison::TRANSLATION && e->GetRegistre() >= 0) {
            const int r = RegistreNoyau(l, &c, &s);
            // The climb runs from the tool to the base, so inserting at the front puts the axis
            // nearest the base first. Axes with no dominant direction give 0 and are left out.
            if (r) lineaires.insert(lineaires.begin(), Lineaire{r, c, s});
        } else if (l.GetType() == NCLiaison::ROTATION && e->GetRegistre() >= 0) {
            rotatifsTete.insert(rotatifsTete.begin(), e);
        }
    }
    for (NCMachineEntite* e : Ascendants(table)) {
        const NCLiaison& l = e->GetLiaison();
        int c = 0, s = 1;
        if (l.GetType() == NCLiaison::TRANSLATION && e->GetRegistre() >= 0) {
            const int r = RegistreNoyau(l, &c, &s);
            // A table moving towards +X is, for the tool, a move towards -X, hence the opposite
            // sign.
            if (r) lineaires.insert(lineaires.begin(), Lineaire{r, c, -s});
        } else if (l.GetType() == NCLiaison::ROTATION && e->GetRegistre() >= 0) {
            rotatifsTable.insert(rotatifsTable.begin(), e);
        }
    }
    if (lineaires.empty()) return 1;

    // The kernel works in the table's frame at zero: points and directions of the model's
    // machine coordinates are taken into it.
    const NCRepere3D repereTable = table ? machine.GetRepereEntite(table, zero) : NCRepere3D::Identite;
    // Removes the frame's origin for points only, then projects on the frame's rows, which undoes
    // its rotation. With a table origin at X 100 and unturned axes, a point at 150 becomes 50,
    // while a direction is unchanged.
    auto versTable = [&](const NCVecteur3D& v, bool point, float* out) {
        const float w[3] = {v.x - (point ? repereTable.m[3][0] : 0.0f), v.y - (point ? repereTable.m[3][1] : 0.0f),
                            v.z - (point ? repereTable.m[3][2] : 0.0f)};
        for (int i = 0; i < 3; ++i)
            out[i] = w[0] * repereTable.m[i][0] + w[1] * repereTable.m[i][1] + w[2] * repereTable.m[i][2];
    };
    auto rotatif = [&](NCMachineEntite* e, ElementMachine& x) {
        const NCLiaison& l = e->GetLiaison();
        int c = 0, s = 1;
        x.present = 1;
        x.type = RegistreNoyau(l, &c, &s);
        // The centre and direction are given with every link at zero: they move with the
        // entity's frame at the model's zero position.
        const NCRepere3D f = machine.GetRepereEntite(e, zero);
        const NCVecteur3D& d = l.GetDirection();
        const NCVecteur3D& p = l.GetCentre();
        NCVecteur3D dz, pz;
        for (int i = 0; i < 3; ++i) {
            (&dz.x)[i] = d.x * f.m[0][i] + d.y * f.m[1][i] + d.z * f.m[2][i];
            (&pz.x)[i] = p.x * f.m[0][i] + p.y * f.m[1][i] + p.z * f.m[2][i] + f.m[3][i];
        }
        versTable(dz, false, x.axe);
        // The sign stays 1 because the axis vector already carries its sense; the one found by
        // RegistreNoyau is not used.
        x.signe = 1;
        x.rapport = 1.0f;
        versTable(pz, true, x.position);
        x.lien = -1;
    };
    for (size_t i = 0; i < rotatifsTable.size() && i < NB_ELEMENTS_MACHINE; ++i) {
        rotatif(rotatifsTable[i], m.tables[i]);
        // Each table hangs on the one before and table 0 keeps no link, so OrdonneChaine climbs
        // from the last to table 0 as root.
        if (i > 0) m.tables[i].lien = 1, m.tables[i].parent = int(i) - 1;
    }
    for (size_t i = 0; i < rotatifsTete.size() && i < NB_ELEMENTS_MACHINE; ++i) rotatif(rotatifsTete[i], m.tetes[i]);

    // Axis elements: record 0 holds the base point of the chain; the first linear element
    // hangs on the last table axis, each next one on the one before, the tool end last.
    m.axes[0].present = 1;
    m.axes[0].type = -2;
    // Two records are set aside, 0 for the base point and one for the tool end. Three linear axes
    // fill records 1 to 3 and the tool end takes 4.
    const int n = int(std::min<size_t>(lineaires.size(), NB_ELEMENTS_MACHINE - 2));
    for (int i = 0; i < n; ++i) {
        ElementMachine& a = m.axes[i + 1];
        a.present = 1;
        a.type = lineaires[size_t(i)].type;
        a.composante = lineaires[size_t(i)].composante;
        a.signe = lineaires[size_t(i)].signe;
        // Without a rotary table the first element has link -1 and parent -1, which ends the chain
        // there.
        a.lien = i == 0 ? (rotatifsTable.empty() ? -1 : 1) : 0;
        a.parent = i == 0 ? int(rotatifsTable.size()) - 1 : i;
    }
    ElementMachine& bout = m.axes[n + 1];
    bout.present = 1;
    bout.type = 0;
    bout.lien = 0;
    bout.parent = n;

    // The station: the tool holder's origin at zero.
    const NCRepere3D r = machine.GetRepereEntite(tete, zero);
    StationOutil& st = m.stations[0];
    st.present = 1;
    float pointe0[3];
    versTable(r.GetOrigine(), true, pointe0);
    std::memcpy(st.origine, pointe0, sizeof pointe0);
    st.porteur = n + 1;
    // Has to be set before the assembly, which stops early on a machine not marked as loaded.
    m.chargee = 1;
    AssembleMachine(k, 0);

    // The linear axes of the kinematics: at zero the tool tip is where the model puts it in the
    // table's frame; each register moves it in the relative sign of its element.
    for (int i = 0; i < 3; ++i) {
        // The offset uses the local copy of the tool point because the assembly has since
        // rewritten the station's origin. With the tip at X 120 at zero, the X offset is -120.
        m.lineaires[i] = AxeLineaireNoyau{};
        m.lineaires[i].registre = i + 1;
        m.lineaires[i].decalage = -pointe0[i];
        for (int j = 1; j <= n; ++j)
            if (m.axes[j].type == i + 1) m.lineaires[i].rapport = float(m.axes[j].signe);
    }
    return 0;
}

// A file that cannot be read returns 1 before the current description is touched. The model is
// local and ends with this call, so the loader must keep values from it and no pointers.
int ChargeMachineFichier(NoyauAncien& k, const char* chemin)
{
    NCMachine machine;
    if (machine.ChargeMachine(chemin) != 0) return 1;
    return ChargeMachineModele(k, machine);
}
