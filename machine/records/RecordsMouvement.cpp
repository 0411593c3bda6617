/*
 * Replays, prints and copies the records that move machine registers. A register record writes up
 * to three values into the pending positions, and a movement record then validates them, for one
 * machine or for all. A group record carries a whole path instead: register numbers, point values,
 * point times and useful flags, kept inside the record or in a heap block, with the bits of
 * m_tables telling which parts exist and where. Replay takes the step number as the point and
 * writes it into the current and pending positions together. A circular record computes its
 * nominal points from the circle, so readers go through LitPoint.
 */
#include "machine/records/RecordsMouvement.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>
#include <vector>

#include "core/files/TexteValeurs.h"
#include "machine/records/PointsCercle.h"
#include "machine/state/NCEtat.h"
#include "machine/state/NCFiltreRecords.h"

namespace NCConsult {

// Writes the pending positions and leaves the current ones alone: the move takes effect when a
// movement record is replayed. With m_bCorrigeSeul the programmed pending position keeps its old
// value.
void RecordRegistre::AppliqueMachine(UINT, NCEtatMachine* m)
{
    if (!m) return;
    // Only the machine's registers are written: on a machine of one or two registers the
    // record's last values stand for registers it does not have.
    const auto ecrit = [this](NCMachinePosition& position) {
        const UINT n = position.GetNombre();
        float* e = position.GetElements();
        for (UINT k = 0; k < 3; ++k)
            if (m_nRegistre + k < n) e[m_nRegistre + k] = m_valeurs[k];
    };
    ecrit(m->GetPositionAttente());
    if (!m_bCorrigeSeul) ecrit(m->GetPositionProgrammeeAttente());
}

int RecordRegistre::Ecrit(CString& texte)
{
    const CString entete = EnteteMachine();
    texte.Format(m_bCorrigeSeul ? "%s registre corr %d :: " : "%s registre %d :: ", entete.c_str(), int(m_nRegistre));
    for (float v : m_valeurs) {
        CString valeur;
        FormateReelLargeur(valeur, v, 10);
        texte += valeur;
    }
    return 1;
}

void RecordRegistre::Copie(const Record& autre)
{
    Record::Copie(autre);
    const RecordRegistre& r = static_cast<const RecordRegistre&>(autre);
    m_nRegistre = r.m_nRegistre;
    for (int k = 0; k < 3; ++k) m_valeurs[k] = r.m_valeurs[k];
}

void RecordMouvement::AppliqueMachine(UINT, NCEtatMachine* m)
{
    // The class also serves neutral movements, which differ by m_nType. They still set the
    // channel's G number below but leave the machine's positions as they are.
    if (!m || m_nType != MOUVEMENT) return;
    m->ValidePositions();
}

void RecordMouvement::AppliqueCanal(NCEtatCanal* c)
{
    if (!c) return;
    RecordCanal::AppliqueCanal(c);
    c->m_nMouvement = m_nG;
}

int RecordMouvement::Ecrit(CString& texte)
{
    const CString entete = EnteteCanal();
    texte.Format(m_nType == MOUVEMENT ? "%s mouv  G%d  %s" : "%s mouv neutre G%d   %s", entete.c_str(), m_nG,
                 m_bUtile ? "utile" : "");
    return 1;
}

void RecordMouvement::Copie(const Record& autre)
{
    RecordCanal::Copie(autre);
    m_nG = static_cast<const RecordMouvement&>(autre).m_nG;
}

namespace {

// The compact point times: the bit pattern of the last time written, the first time, the
// number of times written, then the rises of the bit pattern from one point to the next.
// Bit patterns of non-negative floats rise with their values, so a time that follows a
// slightly earlier one is kept exactly by its rise. Two forms:
// - byte rises: the first rise in 16 bits, then each rise as its difference from the one
//   before in a signed byte (the rise of the last point kept whole too). The times of
//   equal steps rise alike within a binade, so an arc's point takes 1 byte;
// - 16-bit rises, for the records whose rises vary more (and after a binade is crossed);
// - even rises: the byte form's head alone, every rise being the first one. An arc's times
//   mostly rise so: its register numbers and times then fit inside the record, and the
//   first time that rises otherwise moves them to byte rises on the heap.
constexpr UINT kTeteCompacts = 10;
// Bytes 0, 4 and 8 hold the last time, the first time and the count, as in the 16-bit form. Bytes
// 10 and 12 add the first rise and the last rise, 16 bits each, and the signed differences start
// at byte 14 with point 2.
constexpr UINT kTeteOctets = 14;
constexpr UINT kPointsCompactsMin = 5;   // fewer points take less room as floats
constexpr UINT kPointsCompactsMax = 256; // a time is read by summing the rises before it
constexpr UINT kTailleReguliers = (kTeteOctets + 3) / 4 * 4;

// Names for the helpers below. A record does not store this value but two bits of m_tables, which
// FormeDe translates.
enum FormeCompacte { SEIZE_BITS, OCTETS, REGULIERS };

// The compact form of the two form bits of a record's tables.
FormeCompacte FormeDe(bool compacts, bool octets) { return !octets ? SEIZE_BITS : compacts ? REGULIERS : OCTETS; }

// These four helpers go through memcpy because the tables are raw bytes, which must not be read or
// written through a pointer to another type. Values are in the processor's own byte order.
std::uint32_t Lit32(const unsigned char* z)
{
    std::uint32_t v;
    std::memcpy(&v, z, 4);
    return v;
}

unsigned short Lit16(const unsigned char* z)
{
    unsigned short v;
    std::memcpy(&v, z, 2);
    return v;
}

void Ecrit32(unsigned char* z, std::uint32_t v) { std::memcpy(z, &v, 4); }

// Keeps the low 16 bits without warning, so the range has to be checked before the call, as the
// 0xFFFF tests on the rises do.
void Ecrit16(unsigned char* z, UINT v)
{
    const auto w = static_cast<unsigned short>(v);
    std::memcpy(z, &w, 2);
}

float TempsCompact(const unsigned char* z, UINT p, FormeCompacte forme)
{
    const UINT ecrits = Lit16(z + 8);
    // A point not written yet reads as zero, just as it would in a zeroed float table.
    if (p >= ecrits) return 0.0f;
    // The last time written is kept whole: the usual read, the record's end, needs no sum.
    if (p + 1 == ecrits) return std::bit_cast<float>(Lit32(z));
    std::uint32_t bits = Lit32(z + 4);
    // Even rises need one product: with a first rise of 1000, point 3 is the first time's bit
    // pattern plus 3000.
    if (forme == REGULIERS) return std::bit_cast<float>(p ? bits + std::uint32_t(p) * Lit16(z + 10) : bits);
    if (forme == SEIZE_BITS) {
        for (UINT k = 1; k <= p; ++k) bits += Lit16(z + kTeteCompacts + 2 * (k - 1));
        return std::bit_cast<float>(bits);
    }
    if (p == 0) return std::bit_cast<float>(bits);
    std::uint32_t montee = Lit16(z + 10);
    bits += montee;
    const auto* d = reinterpret_cast<const signed char*>(z + kTeteOctets);
    for (UINT k = 2; k <= p; ++k) {
        // A negative difference becomes a large unsigned number, and the addition wraps round to
        // the right result. For rises 1000, 1003, 998 the stored bytes are +3 and -5, and point 3
        // adds 1000 + 1003 + 998 to the first pattern.
        montee += std::uint32_t(int(d[k - 2]));
        bits += montee;
    }
    return std::bit_cast<float>(bits);
}

// Appends the time of point p when it is the next one and its rise fits the form.
bool AjouteTempsCompact(unsigned char* z, UINT p, float t, FormeCompacte forme)
{
    // Returning false leaves the table as it was: each test comes before the first write on its
    // path. SetTempsPoint counts on this when it tries a form and then lets ChangeTempsPoint try
    // again.
    const bool octets = forme != SEIZE_BITS;
    const UINT ecrits = Lit16(z + 8);
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(t);
    // Points are taken strictly in order. Rewriting an earlier point or skipping ahead is refused
    // in the three compact forms alike, which ends with the times as floats.
    if (p != ecrits) return false;
    if (p > 0) {
        const std::uint32_t dernier = Lit32(z);
        // Refuses a negative time, a time earlier than the last and a rise over 16 bits; an equal
        // time is accepted with rise 0. The span allowed grows with the time: just under 0.0078 s
        // from a time of 1 s, about 0.5 s from 100 s, since neighbouring floats lie further apart
        // there.
        if ((bits | dernier) & 0x80000000u || bits < dernier || bits - dernier > 0xFFFFu) return false;
        const std::uint32_t montee = bits - dernier;
        if (!octets) {
            Ecrit16(z + kTeteCompacts + 2 * (p - 1), montee);
        } else if (p == 1) {
            Ecrit16(z + 10, montee);
        } else if (forme == REGULIERS) {
            // Point 1 sets the rise in this form, and each later point must repeat it exactly. No
            // byte is written for it; the last time and the count in the head are enough.
            if (montee != Lit16(z + 10)) return false;
        } else {
            const int d = int(montee) - int(Lit16(z + 12));
            if (d < -128 || d > 127) return false;
            z[kTeteOctets + p - 2] = static_cast<unsigned char>(static_cast<signed char>(d));
        }
        // The rise itself is kept along with its difference, so that the next point can be
        // compared without summing the table again.
        if (octets) Ecrit16(z + 12, montee);
    } else {
        // Point 0 is stored as it is, without a test. A negative first time is thus accepted, and
        // the refusal comes with point 1.
        Ecrit32(z + 4, bits);
    }
    Ecrit32(z, bits);
    Ecrit16(z + 8, ecrits + 1);
    return true;
}

// AjouteTempsCompact in byte rises of the n times t from point p, one after the other while
// each fits: how many were appended.
UINT AjouteTempsOctets(unsigned char* z, UINT p, UINT n, const float* t)
{
    UINT k = 0;
    // The first two points make the head.
    for (; k < n && p + k < 2; ++k)
        if (!AjouteTempsCompact(z, p + k, t[k], OCTETS)) return k;
    // Past the head, the next point must again be the count already written; otherwise nothing
    // more is appended.
    if (k == n || p + k != Lit16(z + 8)) return k;
    // Then the rises' differences, the head's last time and last rise kept in hand.
    const UINT debut = k;
    std::uint32_t dernier = Lit32(z);
    std::uint32_t montee = Lit16(z + 12);
    for (; k < n; ++k) {
        const std::uint32_t bits = std::bit_cast<std::uint32_t>(t[k]);
        if ((bits | dernier) & 0x80000000u || bits < dernier || bits - dernier > 0xFFFFu) break;
        const std::uint32_t m = bits - dernier;
        const int d = int(m) - int(montee);
        if (d < -128 || d > 127) break;
        z[kTeteOctets + p + k - 2] = static_cast<unsigned char>(static_cast<signed char>(d));
        montee = m;
        dernier = bits;
    }
    // The head is rewritten just when points were added in the loop. Last rise, last time and
    // count belong together: with one of them stale, the next append would work from a wrong base.
    if (k > debut) {
        Ecrit16(z + 12, montee);
        Ecrit32(z, dernier);
        Ecrit16(z + 8, p + k);
    }
    return k;
}

// Assigns both pending positions to their current ones. Unlike EcritPoint, it does not ask the
// machine to apply its axis copy.
void ValideSansCopie(NCEtatMachine& m)
{
    m.GetPositionProgrammee() = m.GetPositionProgrammeeAttente();
    m.GetPosition() = m.GetPositionAttente();
}

} // namespace

// Replaces the usual replay altogether: the machines of the state are validated in turn, with no
// channel touched and no time set here.
void RecordMouvementGlobal::Applique(UINT, NCEtat* etat)
{
    if (!etat) return;
    for (UINT i = 0; i < etat->GetNombreMachines(); ++i) ValideSansCopie(*etat->GetEtatMachine(i));
}

void RecordMouvementGlobal::AppliqueMachine(UINT, NCEtatMachine* m)
{
    if (m) ValideSansCopie(*m);
}

int RecordMouvementGlobal::Ecrit(CString& texte)
{
    const CString entete = Entete();
    texte.Format("%s mouv de tous les canaux   %s", entete.c_str(), m_bUtile ? "utile" : "");
    return 1;
}

RecordMouvementGroupe::RecordMouvementGroupe(const RecordMouvementGroupe& autre) : RecordCanal(autre)
{
    m_nG = autre.m_nG;
    // CopieTables gives this record its own block, so that two records do not free the same one.
    // During this constructor the object is not yet a circular record, so its dynamic_cast fails
    // and a circle's points are copied as a nominal table.
    CopieTables(autre);
}

RecordMouvementGroupe& RecordMouvementGroupe::operator=(const RecordMouvementGroupe& autre)
{
    // CopieTables frees this record's tables before it reads the other's, so a self-assignment
    // would lose them.
    if (&autre == this) return *this;
    RecordCanal::operator=(autre);
    m_nG = autre.m_nG;
    CopieTables(autre);
    return *this;
}

RecordMouvementGroupe::~RecordMouvementGroupe() { Libere(); }

// Gives the points their flags, with every point useful at first. Calling it again sets them all
// back to useful. A record without room for the flags is left without them.
void RecordMouvementGroupe::AlloueUtiles()
{
    if (m_nPoints <= kUtilesInternes) {
        // Sets the low m_nPoints bits. If kUtilesInternes is 8, three points give 0xFF >> 5, that
        // is 0x07.
        m_utiles = static_cast<unsigned char>(0xFFu >> (kUtilesInternes - m_nPoints));
        m_tables = static_cast<unsigned char>(m_tables | UTILES);
        return;
    }
    // More points than bits: the flags follow the times in the heap block (a record of that
    // many points has one).
    if ((m_tables & (INTERNE | FORMES_TEMPS)) == (INTERNE | TEMPS_REGULIERS)) MetSurTas();
    if ((m_tables & INTERNE) || !Tas()) return;
    if (!(m_tables & UTILES)) {
        // Measured while UTILES is still off, so this is where the times end and the flags begin.
        // If realloc fails, the old block stays owned by the record and m_tables still describes
        // it.
        const UINT taille = Taille(m_tables);
        void* bloc = std::realloc(Tas(), taille + m_nPoints);
        if (!bloc) throw std::bad_alloc();
        SetTas(bloc);
        m_tables = static_cast<unsigned char>(m_tables | UTILES);
    }
    std::memset(ZoneUtiles(), 1, m_nPoints);
}

void RecordMouvementGroupe::SetUtile(UINT p, bool utile)
{
    // Without flags, or for a point past the end, the call is ignored; AlloueUtiles has to come
    // first.
    if (!(m_tables & UTILES) || p >= m_nPoints) return;
    if (m_nPoints <= kUtilesInternes) {
        const auto bit = static_cast<unsigned char>(1u << p);
        m_utiles = static_cast<unsigned char>(utile ? m_utiles | bit : m_utiles & ~bit);
        return;
    }
    if (unsigned char* z = ZoneUtiles()) z[p] = utile ? 1 : 0;
}

unsigned char* RecordMouvementGroupe::ZoneUtiles() const
{
    if (!(m_tables & UTILES) || (m_tables & INTERNE) || m_nPoints <= kUtilesInternes) return nullptr;
    void* bloc = Tas();
    return bloc ? static_cast<unsigned char*>(bloc) + TailleTete(m_tables) + TailleTemps(m_tables) : nullptr;
}

// Writes one byte per point whatever the storage, so utiles must hold m_nPoints bytes. With
// RendUtiles it carries the flags across a change of tables, where their place moves.
void RecordMouvementGroupe::GardeUtiles(unsigned char* utiles) const
{
    for (UINT p = 0; p < m_nPoints; ++p) utiles[p] = IsUtile(p) ? 1 : 0;
}

void RecordMouvementGroupe::RendUtiles(const unsigned char* utiles)
{
    AlloueUtiles();
    for (UINT p = 0; p < m_nPoints; ++p) SetUtile(p, utiles[p] != 0);
}

// Leaves the counts of points and registers in place; a record with m_tables at 0 has no table
// whatever these say.
void RecordMouvementGroupe::Libere()
{
    // The heap pointer shares m_interne with tables kept inside the record. When INTERNE is set
    // those bytes are register numbers or values, and reading them as a pointer would free a bad
    // address.
    if (!(m_tables & INTERNE))
        if (void* bloc = Tas()) std::free(bloc);
    SetTas(nullptr);
    m_tables = 0;
}

// Moves register numbers and times, but no point values. That is enough for its callers, which use
// it for a circle's even rises inside the record, where there are no other tables. The old bytes
// are copied aside because the new pointer is written over them.
void RecordMouvementGroupe::MetSurTas()
{
    const unsigned char ancienne = m_tables;
    unsigned char interne[sizeof m_interne];
    std::memcpy(interne, m_interne, sizeof interne);
    auto tables = static_cast<unsigned char>(ancienne & ~INTERNE);
    // Register numbers stay in the record when they fit in the words left beside the pointer;
    // otherwise they start the heap block.
    const bool dedans = m_nRegistres <= kMotsInternes - kMotsTas;
    if (dedans) tables = static_cast<unsigned char>(tables | REGISTRES_DEDANS);
    auto* bloc = static_cast<unsigned char*>(std::calloc(Taille(tables), 1));
    if (!bloc) throw std::bad_alloc();
    const UINT registres = m_nRegistres * UINT(sizeof(int));
    if (!dedans) std::memcpy(bloc, interne, registres);
    std::memcpy(bloc + TailleTete(tables), interne + TailleTete(ancienne), TailleTemps(ancienne));
    std::memset(m_interne, 0, sizeof m_interne);
    SetTas(bloc);
    if (dedans) std::memcpy(m_interne + kMotsTas, interne, registres);
    m_tables = tables;
}

// Bytes needed by the tables that the given bits describe, with the current counts of points and
// registers. These must be set before the call. Flags are counted just when they live in the heap
// block.
inline UINT RecordMouvementGroupe::Taille(unsigned char tables) const
{
    if (!(tables & (NOMINAL | CORRIGE | CERCLE))) return 0;
    const UINT utiles = (tables & UTILES) && !(tables & INTERNE) && m_nPoints > kUtilesInternes ? m_nPoints : 0;
    return TailleTete(tables) + TailleTemps(tables) + utiles;
}

// Bytes before the times. With 3 registers and 10 points, registers and nominal values take 33
// words or 132 bytes, and adding corrected values makes 252. CERCLE adds nothing, its points being
// computed.
inline UINT RecordMouvementGroupe::TailleTete(unsigned char tables) const
{
    const UINT valeurs = m_nPoints * m_nRegistres;
    UINT n = tables & REGISTRES_DEDANS ? 0 : m_nRegistres;
    if (tables & NOMINAL) n += valeurs;
    if (tables & CORRIGE) n += valeurs;
    return n * 4;
}

inline UINT RecordMouvementGroupe::TailleTemps(unsigned char tables) const
{
    // Even rises are marked by both form bits at once, so this test has to come before those of
    // the single bits. For 10 points the sizes are 16 bytes here, 24 in byte rises, 28 in 16-bit
    // rises and 40 as floats.
    if ((tables & FORMES_TEMPS) == TEMPS_REGULIERS) return kTailleReguliers;
    if (tables & TEMPS_OCTETS) return (kTeteOctets + m_nPoints - 2 + 3) / 4 * 4;
    if (tables & TEMPS_COMPACTS) return (kTeteCompacts + 2 * (m_nPoints - 1) + 3) / 4 * 4;
    return m_nPoints * 4;
}

unsigned char* RecordMouvementGroupe::ZoneTemps() const
{
    void* bloc = Bloc();
    return bloc ? static_cast<unsigned char*>(bloc) + TailleTete(m_tables) : nullptr;
}

// Frees the old tables and makes zeroed ones for m registers and n points. A negative formeTemps
// lets the size decide the form of the times; otherwise its form bits are used for a heap block.
// Storage bits in the tables argument are dropped, since this method decides them. When it throws,
// the record has no tables.
void RecordMouvementGroupe::AlloueTables(UINT m, UINT n, unsigned char tables, int formeTemps)
{
    Libere();
    tables = static_cast<unsigned char>(tables & ~(INTERNE | FORMES_TEMPS | UTILES | REGISTRES_DEDANS));
    if (m > 0xFFFF) throw std::length_error("group record of more registers than a machine has");
    m_nRegistres = static_cast<unsigned short>(m);
    m_nPoints = n;
    // A circle's points come from the circle: its register numbers and its times, while they
    // rise evenly, fit inside the record.
    if (tables == CERCLE && formeTemps < 0 && n >= kPointsCompactsMin && n <= kPointsCompactsMax &&
        m * sizeof(int) + kTailleReguliers <= sizeof m_interne) {
        std::memset(m_interne, 0, sizeof m_interne);
        m_tables = static_cast<unsigned char>(tables | INTERNE | TEMPS_REGULIERS);
        return;
    }
    // No form bit is set at this point, so the size is reckoned with float times. Tables small
    // enough to stay inside the record keep them, as compact times would save no heap.
    const UINT taille = Taille(tables);
    if (taille <= sizeof m_interne) {
        std::memset(m_interne, 0, sizeof m_interne);
        m_tables = static_cast<unsigned char>(tables | INTERNE);
        return;
    }
    if (formeTemps < 0) formeTemps = n >= kPointsCompactsMin && n <= kPointsCompactsMax ? TEMPS_OCTETS : 0;
    tables = static_cast<unsigned char>(tables | (formeTemps & FORMES_TEMPS));
    if (m <= kMotsInternes - kMotsTas) {
        tables = static_cast<unsigned char>(tables | REGISTRES_DEDANS);
        std::memset(m_interne + kMotsTas, 0, (kMotsInternes - kMotsTas) * sizeof(int));
    }
    // Zeroed memory matters: it makes the count of compact times 0, so that the first append is
    // point 0, and it makes unwritten values read as 0.
    void* bloc = std::calloc(Taille(tables), 1);
    if (!bloc) throw std::bad_alloc();
    SetTas(bloc);
    m_tables = tables;
}

float RecordMouvementGroupe::GetTempsPoint(UINT p) const
{
    const unsigned char* z = ZoneTemps();
    if (!z || p >= m_nPoints) return 0.0f;
    if (m_tables & FORMES_TEMPS) return TempsCompact(z, p, FormeDe(m_tables & TEMPS_COMPACTS, m_tables & TEMPS_OCTETS));
    return reinterpret_cast<const float*>(z)[p];
}

void RecordMouvementGroupe::SetTempsPoint(UINT p, float t)
{
    unsigned char* z = ZoneTemps();
    if (!z || p >= m_nPoints) return;
    // The usual writes first: floats, or the next time of byte rises that takes one.
    if (!(m_tables & FORMES_TEMPS)) {
        reinterpret_cast<float*>(z)[p] = t;
        return;
    }
    // A refused time is handed on, and so are the other two compact forms, whose own append is
    // tried first in ChangeTempsPoint.
    if ((m_tables & FORMES_TEMPS) == TEMPS_OCTETS && AjouteTempsCompact(z, p, t, OCTETS)) return;
    ChangeTempsPoint(p, t);
}

// Writes n times from point p, cut to the points that exist. The whole run is offered to the
// current form first, and the times it does not take go one by one through SetTempsPoint, which
// may change the form on the way.
void RecordMouvementGroupe::SetTempsPoints(UINT p, UINT n, const float* t)
{
    unsigned char* z = ZoneTemps();
    if (!z || p >= m_nPoints) return;
    n = std::min(n, m_nPoints - p);
    if (!(m_tables & FORMES_TEMPS)) {
        std::memcpy(reinterpret_cast<float*>(z) + p, t, n * sizeof(float));
        return;
    }
    UINT k = 0;
    if ((m_tables & FORMES_TEMPS) == TEMPS_OCTETS) k = AjouteTempsOctets(z, p, n, t);
    if ((m_tables & FORMES_TEMPS) == TEMPS_REGULIERS)
        while (k < n && AjouteTempsCompact(z, p + k, t[k], REGULIERS)) ++k;
    for (; k < n; ++k) SetTempsPoint(p + k, t[k]);
}

// Each form can hold whatever the one before it held, so no time is lost by a change. After rises
// of 1000 and 1000, a rise of 1001 leaves the even form and fits byte rises as +1; a rise of 5000
// there needs 16 bits.
void RecordMouvementGroupe::ChangeTempsPoint(UINT p, float t)
{
    unsigned char* z = ZoneTemps();
    // A time the form cannot take moves the times to the next larger form: even rises, byte
    // rises, 16-bit rises, floats.
    if ((m_tables & FORMES_TEMPS) == TEMPS_REGULIERS) {
        if (AjouteTempsCompact(z, p, t, REGULIERS)) return;
        // ChangeFormeTemps frees a heap block and stores a new pointer, so tables inside the
        // record have to move out first.
        if (m_tables & INTERNE) MetSurTas();
        ChangeFormeTemps(TEMPS_OCTETS);
        // The block has been replaced, so the address of the times is read again after each change
        // of form.
        z = ZoneTemps();
    }
    if (m_tables & TEMPS_OCTETS) {
        if (AjouteTempsCompact(z, p, t, OCTETS)) return;
        ChangeFormeTemps(TEMPS_COMPACTS);
        z = ZoneTemps();
    }
    if (m_tables & TEMPS_COMPACTS) {
        if (AjouteTempsCompact(z, p, t, SEIZE_BITS)) return;
        ChangeFormeTemps(0);
        z = ZoneTemps();
    }
    reinterpret_cast<float*>(z)[p] = t;
}

// Compact times cannot be shifted by adding to the first one: a rise of 1000 is about 0.00012 s
// from 1 s but 0.00024 s from 2 s. They are expanded, shifted and appended again.
void RecordMouvementGroupe::DecaleTempsPoints(float d)
{
    unsigned char* z = ZoneTemps();
    if (!z) return;
    if (!(m_tables & FORMES_TEMPS)) {
        float* t = reinterpret_cast<float*>(z);
        for (UINT k = 0; k < m_nPoints; ++k) t[k] += d;
        return;
    }
    // Every point, written or not, as the float table would have it; written again in order.
    float t[kPointsCompactsMax];
    for (UINT k = 0; k < m_nPoints; ++k) t[k] = GetTempsPoint(k) + d;
    // Puts the count back to 0, so that the loop below starts again at point 0. The times were
    // read before this, as GetTempsPoint gives 0 for points beyond the count.
    std::memset(z + 8, 0, 2);
    for (UINT k = 0; k < m_nPoints; ++k) SetTempsPoint(k, t[k]);
}

// Rewrites the times of a heap block in another form, with the registers and values before them
// and the flags after them carried over. The tables must not be inside the record. If the
// allocation throws, the old block is still whole.
void RecordMouvementGroupe::ChangeFormeTemps(unsigned char forme)
{
    const UINT n = m_nPoints;
    float t[kPointsCompactsMax];
    const UINT ecrits = Lit16(ZoneTemps() + 8);
    for (UINT k = 0; k < n; ++k) t[k] = GetTempsPoint(k);
    const unsigned char tables = static_cast<unsigned char>((m_tables & ~FORMES_TEMPS) | forme);
    const UINT tete = TailleTete(m_tables);
    void* bloc = std::calloc(Taille(tables), 1);
    if (!bloc) throw std::bad_alloc();
    std::memcpy(bloc, Bloc(), tete);
    unsigned char* z = static_cast<unsigned char*>(bloc) + tete;
    if (forme) {
        // Appends the written points and no others, so the count is the same as before and the
        // next point can follow.
        for (UINT k = 0; k < ecrits; ++k)
            AjouteTempsCompact(z, k, t[k], FormeDe(forme & TEMPS_COMPACTS, forme & TEMPS_OCTETS));
    } else {
        std::memcpy(z, t, n * sizeof(float));
    }
    // ZoneUtiles works from m_tables and the old pointer, so this copy has to be made before both
    // are replaced just below.
    if (const unsigned char* utiles = ZoneUtiles()) std::memcpy(z + TailleTemps(tables), utiles, n);
    std::free(Tas());
    SetTas(bloc);
    m_tables = tables;
}

void RecordMouvementGroupe::CopieTemps(const RecordMouvementGroupe& autre)
{
    unsigned char* z = ZoneTemps();
    const unsigned char* source = autre.ZoneTemps();
    if (!z || !source) return;
    // In the same form the bytes can be taken as they are, since both records have the same number
    // of points here. Otherwise the points are written in order, as the compact forms require.
    if ((m_tables & FORMES_TEMPS) == (autre.m_tables & FORMES_TEMPS)) {
        std::memcpy(z, source, TailleTemps(m_tables));
        return;
    }
    for (UINT p = 0; p < m_nPoints; ++p) SetTempsPoint(p, autre.GetTempsPoint(p));
}

void RecordMouvementGroupe::CopieTables(const RecordMouvementGroupe& autre)
{
    // The other record must not be this one: its tables would be gone before they are read.
    Libere();
    m_utiles = autre.m_utiles;
    m_nPoints = autre.m_nPoints;
    m_nRegistres = autre.m_nRegistres;
    const void* bloc = autre.Bloc();
    if (!bloc) return;
    // Keeps the rule that a record with the CERCLE bit is a circular record, on which the static
    // casts in LitPoint and LitPoints rest.
    if ((autre.m_tables & CERCLE) && !dynamic_cast<const RecordMouvementCirculaire*>(this)) {
        // A record without a circle of its own takes the points as a table.
        const UINT m = m_nRegistres, n = m_nPoints;
        const unsigned char tables = static_cast<unsigned char>(NOMINAL | (autre.m_tables & CORRIGE));
        AlloueTables(m, n, tables);
        std::memcpy(GetRegistres(), autre.GetRegistres(), m * sizeof(int));
        float tampon[3];
        for (UINT p = 0; p < n; ++p) std::memcpy(GetValeurs() + p * m, autre.LitPoint(p, tampon), m * sizeof(float));
        if (const float* c = autre.GetValeursCorrigees()) std::memcpy(GetValeursCorrigees(), c, m * n * sizeof(float));
        CopieTemps(autre);
        if (autre.m_tables & UTILES) {
            // The flags go through a byte array because the two records may store them in
            // different places.
            std::vector<unsigned char> utiles(n);
            autre.GardeUtiles(utiles.data());
            RendUtiles(utiles.data());
        }
        return;
    }
    if (autre.m_tables & INTERNE) {
        std::memcpy(m_interne, autre.m_interne, sizeof m_interne);
        m_tables = autre.m_tables;
        return;
    }
    const UINT taille = autre.Taille(autre.m_tables);
    void* copie = std::malloc(taille);
    if (!copie) throw std::bad_alloc();
    std::memcpy(copie, bloc, taille);
    std::memcpy(m_interne, autre.m_interne, sizeof m_interne);
    // Must follow the copy of m_interne, which also brings the other record's pointer. Without it
    // both records would own the same block.
    SetTas(copie);
    m_tables = autre.m_tables;
}

UINT RecordMouvementGroupe::AlloueCorrige(UINT m, UINT n)
{
    AlloueTables(m, n, CORRIGE);
    return n;
}

UINT RecordMouvementGroupe::AlloueDeuxTables(UINT m, UINT n)
{
    // The times take the form Alloue gives them: compact only when its tables would not
    // have fitted inside the record.
    m_nRegistres = static_cast<unsigned short>(m > 0xFFFF ? 0 : m);
    m_nPoints = n;
    const bool compacts = m <= 0xFFFF && Taille(NOMINAL) > sizeof m_interne;
    AlloueTables(m, n, static_cast<unsigned char>(NOMINAL | CORRIGE), compacts ? -1 : 0);
    return n;
}

void RecordMouvementGroupe::AjouteTableCorrigee()
{
    if (m_tables & CORRIGE) return;
    // The block is [registers][nominal values][times], the registers possibly in the record;
    // the corrected values go before the times. The old block is kept aside, not the whole
    // record.
    const unsigned char ancienne = m_tables;
    const unsigned char tables = static_cast<unsigned char>(ancienne & ~(INTERNE | UTILES | REGISTRES_DEDANS));
    std::vector<unsigned char> utiles;
    if (ancienne & UTILES) {
        utiles.resize(m_nPoints);
        GardeUtiles(utiles.data());
    }
    int interne[kMotsInternes];
    std::memcpy(interne, m_interne, sizeof interne);
    std::unique_ptr<void, decltype(&std::free)> tas(nullptr, &std::free);
    const unsigned char* ancien = nullptr;
    if (ancienne & INTERNE) {
        ancien = reinterpret_cast<const unsigned char*>(interne);
    } else if (void* bloc = Tas()) {
        tas.reset(bloc);
        ancien = static_cast<const unsigned char*>(bloc);
    }
    // The old block now belongs to tas. Without these two lines AlloueTables would free it before
    // it has been copied; if AlloueTables throws, tas frees it.
    SetTas(nullptr);
    m_tables = 0;
    // The times keep their form, so that they move as they are.
    AlloueTables(m_nRegistres, m_nPoints, static_cast<unsigned char>(tables | CORRIGE),
                 ancien ? (tables & FORMES_TEMPS) : -1);
    if (ancien) {
        const bool registresDedans = (ancienne & REGISTRES_DEDANS) != 0;
        const UINT m = m_nRegistres;
        std::memcpy(GetRegistres(), registresDedans ? interne + kMotsTas : reinterpret_cast<const int*>(ancien),
                    m * sizeof(int));
        if (tables & NOMINAL)
            std::memcpy(GetValeurs(), ancien + (registresDedans ? 0 : m * sizeof(int)),
                        size_t(m) * m_nPoints * sizeof(float));
        // Both offsets are worked out from bits, the old ones for the source and the new ones for
        // the target, since the corrected table has pushed the times further on. The new corrected
        // values themselves stay at zero until someone fills them.
        std::memcpy(ZoneTemps(), ancien + TailleTete(ancienne), TailleTemps(tables));
    }
    if (!utiles.empty()) RendUtiles(utiles.data());
}

// Returns a pointer into the nominal table, or fills tampon from the circle and returns that; null
// when there are neither. The buffer must hold three floats and outlive the use of the result. The
// point number is not checked here.
const float* RecordMouvementGroupe::LitPoint(UINT p, float* tampon) const
{
    if (m_tables & NOMINAL) return GetValeurs() + size_t(p) * m_nRegistres;
    if (!(m_tables & CERCLE)) return nullptr;
    static_cast<const RecordMouvementCirculaire*>(this)->PointCercle(p, tampon);
    return tampon;
}

// The same point, taken from the PointsCercle object for a circle. Without such an object, with a
// nominal table or for a point past the end, the plain reading above is used.
const float* RecordMouvementGroupe::LitPoint(UINT p, float* tampon, PointsCercle* points) const
{
    if (!points || (m_tables & NOMINAL) || !(m_tables & CERCLE) || p >= m_nPoints) return LitPoint(p, tampon);
    return points->Point(*static_cast<const RecordMouvementCirculaire*>(this), p);
}

const float* RecordMouvementGroupe::LitPoints(PointsCercle& points) const
{
    if ((m_tables & NOMINAL) || !(m_tables & CERCLE)) return nullptr;
    return points.Points(*static_cast<const RecordMouvementCirculaire*>(this));
}

float RecordMouvementGroupe::LitValeur(UINT p, UINT i) const
{
    float tampon[3];
    const float* v = LitPoint(p, tampon);
    return v && i < m_nRegistres ? v[i] : 0.0f;
}

// Counts heap bytes, so tables inside the record give 0.
UINT RecordMouvementGroupe::GetTailleTables() const { return m_tables & INTERNE ? 0 : Taille(m_tables); }

float RecordMouvementGroupe::GetTemps(UINT pas) const
{
    return HasTempsPoints() && pas < m_nPoints ? GetTempsPoint(pas) : m_fTemps;
}

void RecordMouvementGroupe::CopiePoint(NCMachinePosition& position, UINT p, bool corrige) const
{
    CopiePoint(position, p, corrige, nullptr);
}

void RecordMouvementGroupe::CopiePoint(NCMachinePosition& position, UINT p, bool corrige, PointsCercle* points) const
{
    if (p >= m_nPoints) return;
    const float* corrigees = GetValeursCorrigees();
    float tampon[3];
    // Corrected values are used when asked for and present, then nominal ones. A record that has
    // corrected values alone gives those even when corrige is false.
    const float* v = corrige && corrigees ? corrigees + p * m_nRegistres
                     : HasNominal()       ? LitPoint(p, tampon, points)
                     : corrigees          ? corrigees + p * m_nRegistres
                                          : nullptr;
    if (v) CopieValeurs(position, v);
}

void RecordMouvementGroupe::CopieValeurs(NCMachinePosition& position, const float* v) const
{
    const int* r = GetRegistres();
    for (UINT i = 0; i < m_nRegistres; ++i)
        if (r[i] >= 0) position.Ref(UINT(r[i])) = v[i];
}

void RecordMouvementGroupe::EcritPoint(UINT pas, NCEtatMachine* m) const
{
    if (!m || m_nPoints == 0) return;
    // A step past the end stands for the last point: step 12 of a 10-point record writes point 9.
    if (pas >= m_nPoints) pas = m_nPoints - 1;
    const int* r = GetRegistres();
    const float* corrige = GetValeursCorrigees();
    NCMachinePosition& pn = m->GetPositionProgrammee();
    NCMachinePosition& pna = m->GetPositionProgrammeeAttente();
    NCMachinePosition& pc = m->GetPosition();
    NCMachinePosition& pca = m->GetPositionAttente();
    // Registers inside all four positions are written in place; the others grow them (and
    // may move their storage).
    UINT dedans = 0;
    float *tn = nullptr, *tna = nullptr, *tc = nullptr, *tca = nullptr;
    auto tables = [&]() {
        dedans = std::min(std::min(pn.GetNombre(), pna.GetNombre()), std::min(pc.GetNombre(), pca.GetNombre()));
        tn = pn.GetElements();
        tna = pna.GetElements();
        tc = pc.GetElements();
        tca = pca.GetElements();
    };
    tables();
    float tampon[3];
    NCEtat* etat = m->GetEtat();
    const float* const vn = LitPoint(pas, tampon, etat ? etat->GetPointsCercle() : nullptr);
    const float* const vc = corrige ? corrige + pas * m_nRegistres : nullptr;
    for (UINT i = 0; i < m_nRegistres; ++i) {
        if (r[i] < 0) continue;
        const UINT reg = UINT(r[i]);
        if (reg < dedans) {
            // Nominal values go to both programmed positions, corrected ones to the other two.
            // Without a corrected table the nominal value fills all four, and without a nominal
            // one the programmed positions are left alone.
            if (vn) tn[reg] = tna[reg] = vn[i];
            if (vc)
                tc[reg] = tca[reg] = vc[i];
            else if (vn)
                tc[reg] = tca[reg] = vn[i];
            continue;
        }
        if (vn) {
            const float v = vn[i];
            pn.Ref(reg) = v;
            pna.Ref(reg) = v;
            pc.Ref(reg) = v;
            pca.Ref(reg) = v;
        }
        // Comes after the nominal value, which has just been put in all four positions, so that
        // the corrected one is what remains in these two.
        if (vc) {
            const float w = vc[i];
            pc.Ref(reg) = w;
            pca.Ref(reg) = w;
        }
        // Ref may have grown a position and moved its storage, so the counts and raw pointers are
        // taken again before the next register.
        tables();
    }
    // Done once, after the last register, so that the axis copy works on the complete point.
    if (m->GetCopieAxes().m_bActif && pc.GetNombre()) m->AppliqueCopieAxes(false);
}

void RecordMouvementGroupe::AppliqueMachine(UINT pas, NCEtatMachine* m) { EcritPoint(pas, m); }

void RecordMouvementGroupe::AppliqueCanal(NCEtatCanal* c)
{
    if (!c) return;
    RecordCanal::AppliqueCanal(c);
    c->m_nMouvement = m_nG;
}

void RecordMouvementGroupe::Applique(UINT pas, NCEtat* etat)
{
    if (!etat) return;
    Record::Applique(pas, etat);
    // Set after the base replay, so that the state ends with the time of the point and not with
    // one time for the whole record.
    if (HasTempsPoints() && pas < m_nPoints) etat->SetTempsEtat(GetTempsPoint(pas));
}

// Shorter replay for a further point of the same record. It does not call AppliqueCanal, so the
// channel must already have been set by an earlier point. When the kind does not act on machines,
// or the filter asks for positions to be recalculated, the full Applique is used.
void RecordMouvementGroupe::AppliquePointSuivant(UINT pas, NCEtat* etat)
{
    if (!etat) return;
    const NCFiltreRecords* filtre = etat->GetFiltreRecords();
    if (!RecordsMachine[m_nType] || (filtre && filtre->IsRecalculPosition())) {
        Applique(pas, etat);
        return;
    }
    NCEtatMachine* m = etat->GetEtatMachine(UINT(GetMachine()));
    if (m) m->m_fTemps = m_fTemps;
    AppliqueMachine(pas, m);
    etat->SetTempsEtat(m_fTemps);
    if (HasTempsPoints() && pas < m_nPoints) etat->SetTempsEtat(GetTempsPoint(pas));
}

// Returns the number of lines written, one more for each line break added, so a new line in the
// text needs its own increment. Values shown are those of the last point.
int RecordMouvementGroupe::EcritGroupe(CString& texte)
{
    const CString entete = EnteteCanal();
    texte.Format("%s mvt groupe G%d %d reg(s) %d point(s) : ", entete.c_str(), m_nG, int(m_nRegistres), int(m_nPoints));
    const int* r = GetRegistres();
    CString nombre;
    // Five registers or more are shortened to the first and last: 0, 1, 2, 3, 4 prints as "0..4",
    // while 0, 1, 2 prints as "0;1;2;". Gaps between them do not show.
    if (r && m_nRegistres >= 5) {
        FormateEntier(nombre, r[0]);
        texte += nombre;
        texte += "..";
        FormateEntier(nombre, r[m_nRegistres - 1]);
        texte += nombre;
    } else if (r) {
        for (UINT i = 0; i < m_nRegistres; ++i) {
            FormateEntier(nombre, r[i]);
            texte += nombre;
            texte += ";";
        }
    }
    int lignes = 1;
    const UINT dernier = m_nPoints ? m_nPoints - 1 : 0;
    float tampon[3];
    if (HasNominal()) {
        const float* v = m_nPoints ? LitPoint(dernier, tampon) : nullptr;
        texte += "\n   to ( ";
        for (UINT i = 0; m_nPoints && i < m_nRegistres; ++i)
            texte.AppendFormat(m_nRegistres <= 30 ? "%5.2f;" : "%1.0f;", double(v[i]));
        texte += " ) ";
        ++lignes;
        if (HasTempsPoints() && m_nPoints) {
            texte.AppendFormat("\n   time %5.1fs to %5.1fs", double(GetTempsPoint(0)), double(GetTempsPoint(dernier)));
            ++lignes;
        }
    }
    if (const float* w = GetValeursCorrigees()) {
        texte += "\n   to corr ( ";
        for (UINT i = 0; m_nPoints && i < m_nRegistres; ++i)
            texte.AppendFormat("%5.2f;", double(w[dernier * m_nRegistres + i]));
        texte += " ) ";
        ++lignes;
    }
    return lignes;
}

int RecordMouvementGroupe::Ecrit(CString& texte) { return EcritGroupe(texte); }

void RecordMouvementGroupe::Copie(const Record& autre)
{
    RecordCanal::Copie(autre);
    const RecordMouvementGroupe& g = static_cast<const RecordMouvementGroupe&>(autre);
    m_nG = g.m_nG;
    CopieTables(g);
}

// Does the machine part and the channel part itself, each subject to the table for the record's
// type, so that the line number can follow the step.
void RecordMouvementPassant::Applique(UINT pas, NCEtat* etat)
{
    if (!etat) return;
    if (RecordsMachine[m_nType]) {
        NCEtatMachine* m = etat->GetEtatMachine(UINT(GetMachine()));
        if (m) m->m_fTemps = m_fTemps;
        AppliqueMachine(pas, m);
    }
    if (RecordsCanal[m_nType]) {
        NCEtatCanal* c = etat->GetEtatCanal(GetMachine(), GetCanal());
        AppliqueCanal(c);
        // Added after AppliqueCanal, so step 4 leaves the channel four lines beyond what the
        // record alone gives.
        if (c) c->m_nLigne += int(pas);
    }
    if (HasTempsPoints() && pas < GetNombrePas()) etat->SetTempsEtat(GetTempsPoint(pas));
}

void RecordMouvementCirculaire::AppliqueCanal(NCEtatCanal* c)
{
    if (!c) return;
    RecordMouvementGroupe::AppliqueCanal(c);
    // The record is itself passed as the circle, so the channel gets the geometry along with the G
    // number set by the group part.
    c->SetCercle(*this);
}

int RecordMouvementCirculaire::Ecrit(CString& texte)
{
    CString groupe;
    const int lignes = EcritGroupe(groupe);
    CString centre, axe, debut, fin, rayon;
    FormateVecteur(centre, m_centre);
    FormateVecteur(axe, m_axe);
    FormateVecteur(debut, m_debut);
    FormateVecteur(fin, m_fin);
    FormateReel(rayon, m_fRayon);
    texte.Empty();
    texte += groupe;
    texte += "\n";
    texte.AppendFormat("      centre : (%s)          axe : (%s)\n", centre.c_str(), axe.c_str());
    texte.AppendFormat("      start : (%s)          end : (%s)\n", debut.c_str(), fin.c_str());
    texte.AppendFormat("      rad : %s          ntour : %d", rayon.c_str(), m_nTours);
    // The three lines added here are the centre, the ends and the radius.
    return lignes + 3;
}

void RecordMouvementCirculaire::Copie(const Record& autre)
{
    RecordMouvementGroupe::Copie(autre);
    const RecordMouvementCirculaire& c = static_cast<const RecordMouvementCirculaire&>(autre);
    // The group part copies the tables, but a circle's points are computed from the geometry and
    // the coordinate numbers, so both must be copied as well.
    SetCercle(c);
    std::memcpy(m_coordonnees, c.m_coordonnees, sizeof m_coordonnees);
}

// Links each register to one coordinate of the circle's points: 0 for x, 1 for y, 2 for z.
// PointCercle uses these numbers as an index without a check. Three links are kept, and the
// buffers of LitPoint hold three values, so m should not exceed 3.
void RecordMouvementCirculaire::AlloueCercle(const int* registres, const int* coordonnees, UINT m, UINT n)
{
    AlloueTables(m, n, CERCLE);
    int* r = GetRegistres();
    for (UINT i = 0; i < m; ++i) {
        r[i] = registres[i];
        if (i < 3) m_coordonnees[i] = static_cast<signed char>(coordonnees[i]);
    }
}

void RecordMouvementCirculaire::PointCercle(UINT p, float* valeurs) const
{
    const UINT n = GetNombrePas();
    // n points bound n - 1 steps, so 10 points cut the circle into 9. An empty record uses 0 and
    // does not let the unsigned subtraction wrap.
    const NCVecteur3D q = NCDecoupeCercle(*this, n ? n - 1 : 0).Point(p);
    const float c[3] = {q.x, q.y, q.z};
    // With registers linked to coordinates 0 and 2, the result is q.x then q.z: values come in
    // register order, not in x, y, z order.
    for (UINT i = 0; i < GetNombreRegistres() && i < 3; ++i) valeurs[i] = c[m_coordonnees[i]];
}

} // namespace NCConsult
