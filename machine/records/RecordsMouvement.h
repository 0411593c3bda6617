#pragma once
// Records that move the axis registers of a machine. Register records write the pending
// (target) positions of a machine state and a MOUVEMENT record makes them current; the
// multi-point records carry their own table of register values, one row a point, each point
// being one sub-step.
#include <cstring>

#include "core/geometry/NCVecteur3D.h"
#include "machine/records/NCCercleMouvement.h"
#include "machine/records/Record.h"

class NCMachinePosition;

namespace NCConsult {

class PointsCercle;

// Kind 5: three consecutive registers from the first one.
class RecordRegistre : public RecordMachine {
public:
    void AppliqueMachine(UINT pas, NCEtatMachine* etatMachine) override;
    int Ecrit(CString& texte) override;
    // Kind, time, first register and values; the machine and the corrected-only flag stay.
    void Copie(const Record& autre) override;

    unsigned char m_bCorrigeSeul = 0; // only the pending driven position is written
    UINT m_nRegistre = 0;
    float m_valeurs[3] = {0, 0, 0};
};

// Kinds 1 and 3: a MOUVEMENT makes the pending positions current; a neutral motion only
// sets the channel's G code.
class RecordMouvement : public RecordCanal {
public:
    void AppliqueMachine(UINT pas, NCEtatMachine* etatMachine) override;
    void AppliqueCanal(NCEtatCanal* etatCanal) override;
    int Ecrit(CString& texte) override;
    // The channel header and the G code; the useful flag stays.
    void Copie(const Record& autre) override;

    int m_nG = -1;
    unsigned char m_bUtile = 1;
};

// Kind 2: every machine's pending positions become current.
class RecordMouvementGlobal : public Record {
public:
    void Applique(UINT pas, NCEtat* etat) override;
    void AppliqueMachine(UINT pas, NCEtatMachine* etatMachine) override;
    int Ecrit(CString& texte) override;

    unsigned char m_bUtile = 1;
};

// Kinds 10 and 11, and the data of passing and circular motions: m registers and n points,
// with nominal ("to") values, corrected ("to corr") values and point times. The tables live
// in one block that the record owns: inside the record when they are as small as one point of
// three registers (the plain moves of a program), else on the C heap. A circular record cut
// from its circle alone keeps no nominal table: its points are recomputed from the circle.
class RecordMouvementGroupe : public RecordCanal {
public:
    RecordMouvementGroupe() = default;
    RecordMouvementGroupe(const RecordMouvementGroupe& autre);
    RecordMouvementGroupe& operator=(const RecordMouvementGroupe& autre);
    ~RecordMouvementGroupe() override;

    void Applique(UINT pas, NCEtat* etat) override;
    // Applique of point pas to a state that point pas - 1 of this record was applied to last:
    // the channel's part, the same for every point, is not written again (unless the state
    // recalculates the channel's position from the machine's).
    void AppliquePointSuivant(UINT pas, NCEtat* etat);
    void AppliqueMachine(UINT pas, NCEtatMachine* etatMachine) override;
    void AppliqueCanal(NCEtatCanal* etatCanal) override;
    int Ecrit(CString& texte) override;
    bool IsMouvement() const override { return true; }
    UINT GetNombrePas() const override { return m_nPoints; }
    void Copie(const Record& autre) override;
    // Time of point pas; the record's time without point times.
    float GetTemps(UINT pas) const override;

    // Register numbers, nominal values and point times (all 0) for m registers and n
    // points; returns n.
    UINT Alloue(UINT m, UINT n)
    {
        // A record without tables given ones that fit inside it (the plain moves), inline.
        if (m_tables == 0 && m <= kMotsInternes && n <= kMotsInternes && m + (m + 1) * n <= kMotsInternes) {
            m_nRegistres = static_cast<unsigned short>(m);
            m_nPoints = n;
            std::memset(m_interne, 0, sizeof m_interne);
            m_tables = static_cast<unsigned char>(NOMINAL | INTERNE);
            return n;
        }
        AlloueTables(m, n, NOMINAL);
        return n;
    }
    // The same with the corrected values in place of the nominal ones.
    UINT AlloueCorrige(UINT m, UINT n);
    // Adds the corrected values to a record sized by Alloue.
    void AjouteTableCorrigee();
    // Alloue then AjouteTableCorrigee in one allocation: nominal and corrected values.
    UINT AlloueDeuxTables(UINT m, UINT n);
    // Point p into a position: corrected values when asked and present, else nominal ones
    // when present, else corrected ones.
    void CopiePoint(NCMachinePosition& position, UINT p, bool corrige) const;
    // The same, a circular record's point taken from points when given.
    void CopiePoint(NCMachinePosition& position, UINT p, bool corrige, PointsCercle* points) const;
    // Values v, one a register of the record, into a position.
    void CopieValeurs(NCMachinePosition& position, const float* v) const;
    // The nominal values of point p, one a register: a row of the table, or, for a circular
    // record cut from its circle, tampon (three values) filled from it; null without nominal
    // values.
    const float* LitPoint(UINT p, float* tampon) const;
    // The same, a circular record's point taken from points when given.
    const float* LitPoint(UINT p, float* tampon, PointsCercle* points) const;
    // Every nominal point of a circular record cut from its circle, three values a point,
    // from points; null for any other record.
    const float* LitPoints(PointsCercle& points) const;
    // Nominal value of register i at point p, whichever way the record holds it.
    float LitValeur(UINT p, UINT i) const;
    bool HasNominal() const { return (m_tables & (NOMINAL | CERCLE)) != 0; }

    UINT GetNombreRegistres() const { return m_nRegistres; }
    int* GetRegistres() const
    {
        return m_tables & REGISTRES_DEDANS ? const_cast<int*>(m_interne) + kMotsTas : static_cast<int*>(Bloc());
    }
    float* GetValeurs() const
    {
        if (!(m_tables & NOMINAL)) return nullptr;
        return DebutValeurs();
    }
    float* GetValeursCorrigees() const
    {
        if (!(m_tables & CORRIGE)) return nullptr;
        float* v = DebutValeurs();
        return m_tables & NOMINAL ? v + m_nPoints * m_nRegistres : v;
    }
    // The tables' block: it moves (and the values and times with it) when the times change
    // form or the useful-point flags are added; the register numbers may stay in the record.
    const void* GetBlocTables() const { return Bloc(); }
    // Point times: whether the record has them, the time of point p (0 until written) and its
    // writing. Times on the heap are kept as the first time and, for each later point, the
    // rise of the float's bit pattern while they rise in the order of the points: one rise
    // while all are the same (an arc's times then live inside the record with its register
    // numbers), a rise as its difference from the one before in a byte while they differ
    // that little (1 byte a point in place of 4), else in 16 bits, else the times are floats.
    bool HasTempsPoints() const { return Bloc() != nullptr; }
    float GetTempsPoint(UINT p) const;
    void SetTempsPoint(UINT p, float t);
    // SetTempsPoint of n times from point p, in one pass where they go on in the same form.
    void SetTempsPoints(UINT p, UINT n, const float* t);
    // Every point time shifted by d.
    void DecaleTempsPoints(float d);
    // Value of register i at point p, in a stored table.
    float& Valeur(UINT p, UINT i) const { return GetValeurs()[p * m_nRegistres + i]; }
    float& ValeurCorrigee(UINT p, UINT i) const { return GetValeursCorrigees()[p * m_nRegistres + i]; }
    // Heap memory of the tables, for statistics.
    UINT GetTailleTables() const;

    // The toolpath filter's useful-point flags, one a point; every point is useful until
    // the filter gives the record its flags. Up to eight points keep them as bits inside the
    // record, more as bytes after the times in the tables' block.
    void AlloueUtiles();
    bool IsUtile(UINT p) const
    {
        if (!(m_tables & UTILES) || p >= m_nPoints) return true;
        if (m_nPoints <= kUtilesInternes) return (m_utiles >> p) & 1u;
        const unsigned char* z = ZoneUtiles();
        return !z || z[p] != 0;
    }
    void SetUtile(UINT p, bool utile);

    int m_nG = -1;

protected:
    // REGISTRES_DEDANS: the tables are on the heap, their register numbers in the record after
    // the block's address.
    enum {
        NOMINAL = 1,
        CORRIGE = 2,
        INTERNE = 4,
        CERCLE = 8,
        TEMPS_COMPACTS = 16,
        UTILES = 32,
        TEMPS_OCTETS = 64,
        REGISTRES_DEDANS = 128
    };
    static constexpr unsigned char FORMES_TEMPS = TEMPS_COMPACTS | TEMPS_OCTETS;
    // Both bits: every rise of the times is the first one (a circle's, inside the record).
    static constexpr unsigned char TEMPS_REGULIERS = FORMES_TEMPS;
    // The tables' block; the times in formeTemps (0 floats, TEMPS_COMPACTS, TEMPS_OCTETS), or
    // for -1 in the smallest form for the number of points.
    void AlloueTables(UINT m, UINT n, unsigned char tables, int formeTemps = -1);
    // Texts of the group part; the number of lines.
    int EcritGroupe(CString& texte);
    // Point write into a machine state.
    void EcritPoint(UINT pas, NCEtatMachine* etatMachine) const;

private:
    static constexpr UINT kMotsInternes = 7; // three register numbers, three values, one time
    static constexpr UINT kMotsTas = 2;      // the heap block's address
    // The nominal then corrected values: after the register numbers when they are in the block.
    float* DebutValeurs() const
    {
        int* b = static_cast<int*>(Bloc());
        return reinterpret_cast<float*>(m_tables & REGISTRES_DEDANS ? b : b + m_nRegistres);
    }
    static constexpr UINT kUtilesInternes = 8;
    UINT Taille(unsigned char tables) const;
    // Bytes of the register numbers and values, and of the point times.
    UINT TailleTete(unsigned char tables) const;
    UINT TailleTemps(unsigned char tables) const;
    unsigned char* ZoneTemps() const;
    // The useful-point bytes of a record of more than eight points; null when none.
    unsigned char* ZoneUtiles() const;
    // The flags kept aside while the tables are made again, then given back.
    void GardeUtiles(unsigned char* utiles) const;
    void RendUtiles(const unsigned char* utiles);
    // The times written so far moved into another form (0 floats, TEMPS_COMPACTS,
    // TEMPS_OCTETS), on the heap.
    void ChangeFormeTemps(unsigned char forme);
    // Tables inside the record moved to the heap, in the same form.
    void MetSurTas();
    // SetTempsPoint of a compact time that the byte rises cannot take as they stand.
    [[gnu::noinline]] void ChangeTempsPoint(UINT p, float t);
    void CopieTemps(const RecordMouvementGroupe& autre);
    // The tables' block, null when there is none.
    void* Bloc() const { return m_tables & INTERNE ? const_cast<int*>(m_interne) : Tas(); }
    // The heap block's address, kept in the first words of the inside tables: words keep the
    // record 8 bytes smaller than a pointer-aligned union would.
    void* Tas() const
    {
        void* p;
        std::memcpy(&p, m_interne, sizeof p);
        return p;
    }
    void SetTas(void* p) { std::memcpy(m_interne, &p, sizeof p); }
    void Libere();
    void CopieTables(const RecordMouvementGroupe& autre);

    // Word-sized members first and no pointer: a group record takes 72 bytes.
    UINT m_nPoints = 0;
    unsigned short m_nRegistres = 0; // a machine has far fewer registers
    // NOMINAL, CERCLE (nominal values from the circle) and CORRIGE bits; register numbers and
    // times come with any of them. UTILES: the record has useful-point flags. Tables on the
    // heap keep up to five register numbers in the record (REGISTRES_DEDANS).
    unsigned char m_tables = 0;
    unsigned char m_utiles = 0;        // the useful-point bits of up to eight points
    int m_interne[kMotsInternes] = {}; // the tables when inside, else the heap block's address
};

// Kind 12: a motion through consecutive program lines, one a point.
class RecordMouvementPassant : public RecordMouvementGroupe {
public:
    void Applique(UINT pas, NCEtat* etat) override;
    bool IsPassant() const override { return true; }
};

// Kind 9: a circular interpolation with its circle.
class RecordMouvementCirculaire : public RecordMouvementGroupe, public NCCercleMouvement {
public:
    void AppliqueCanal(NCEtatCanal* etatCanal) override;
    int Ecrit(CString& texte) override;
    void Copie(const Record& autre) override;

    // Points of the circle (set first, and kept) cut into n - 1 equal steps, on m registers
    // (three at most, each given the circle coordinate, 0 to 2, it takes): register numbers
    // and point times are kept, the values are not; the cut is made again from the circle
    // whenever points are read, the same to the bit as the trajectory's.
    void AlloueCercle(const int* registres, const int* coordonnees, UINT m, UINT n);
    // The nominal values of point p from the circle, one a register.
    void PointCercle(UINT p, float* valeurs) const;

private:
    friend class PointsCercle;
    signed char m_coordonnees[3] = {0, 1, 2}; // the circle coordinate of each register
};

} // namespace NCConsult
