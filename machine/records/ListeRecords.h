#pragma once
// The record store: the ordered history of everything that happened on one channel of a
// running machine, or in the process plan. Each record lives in the list of its kind (55
// lists); the sequence numbers every record in the order in which it was appended. The store
// also keeps the current simulated time, the end cursor, the saved states that bound the
// cost of a rebuild, the buffer of a passing motion being gathered and counters that the
// producers share.
//
// The store takes no lock: it is appended to by the simulation thread and read by others
// only while that thread waits or after the run.
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "core/containers/NCTab.h"
#include "machine/records/Indice.h"
#include "machine/records/Record.h"
#include "machine/state/NCEtat.h"

class NCMachineMove;
class NCToleranceMachine;
class NCTrajectoireMachine;
class NCMachinePosition;

namespace NCConsult {

class ListeTypeBase;
class RecordMouvementGroupe;
class RecordProgCall;

// The sequence of a store: entry n is the address of the record with sequence number n.
// Blocks of 256 entries that never move, reached through a table of blocks so that any
// entry costs the same to read. An entry keeps the 48 bits of a user-space address (6 bytes
// in place of 8), read as one 8-byte word masked, each block having 2 bytes past its last
// entry for that. A full block that holds the same entries as the block of the same place
// in another sequence is shared with it (the executed store of a channel lists the decoded
// records in their order): a count of holders before each block, a block copied before
// either holder changes it.
class SequenceRecords {
public:
    static constexpr UINT TAILLE_BLOC = 256;
    static constexpr UINT TAILLE_ENTREE = 6;

    SequenceRecords() = default;
    SequenceRecords(const SequenceRecords&) = delete;
    SequenceRecords& operator=(const SequenceRecords&) = delete;
    ~SequenceRecords() { Vide(); }

    UINT GetNombre() const { return m_nNombre; }
    Record* Get(UINT i) const { return Lit(m_blocs[i / TAILLE_BLOC] + (i % TAILLE_BLOC) * TAILLE_ENTREE); }
    void Ajoute(Record* r)
    {
        if (m_nLibres == 0) NouveauBloc();
        Ecrit(m_pLibre, r);
        m_pLibre += TAILLE_ENTREE;
        --m_nLibres;
        ++m_nNombre;
    }
    // Inserts r after entry p, every later entry moving one place up.
    void InsereApres(UINT p, Record* r);
    void Vide();
    // The last block, when just filled, is given up for the block of the same place in
    // autre when that one is full and holds the same entries.
    void PartageDernierBloc(const SequenceRecords& autre);
    // Memory of the blocks, a shared block counted once over its holders.
    size_t GetTaille() const;

private:
    static constexpr UINT TAILLE_OCTETS_BLOC = TAILLE_BLOC * TAILLE_ENTREE + 2;
    // The holders' count, in the 8 bytes before a block's entries.
    static constexpr size_t TAILLE_TETE = 8;
    static UINT& Detenteurs(unsigned char* bloc) { return *reinterpret_cast<UINT*>(bloc - TAILLE_TETE); }
    static void Lache(unsigned char* bloc);
    // Block b copied first when another sequence holds it too.
    void RendPrive(UINT b);
    static constexpr std::uint64_t MASQUE = (std::uint64_t(1) << 48) - 1;

    static Record* Lit(const unsigned char* e)
    {
        std::uint64_t v;
        std::memcpy(&v, e, sizeof v);
        return reinterpret_cast<Record*>(static_cast<std::uintptr_t>(v & MASQUE));
    }
    static void Ecrit(unsigned char* e, Record* r)
    {
        const auto v = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(r));
        // User space never hands out such an address; one would otherwise be cut silently.
        if (v > MASQUE) [[unlikely]]
            throw std::length_error("record address beyond 48 bits");
        std::memcpy(e, &v, TAILLE_ENTREE);
    }
    unsigned char* Entree(UINT i) { return m_blocs[i / TAILLE_BLOC] + (i % TAILLE_BLOC) * TAILLE_ENTREE; }
    void NouveauBloc();

    std::vector<unsigned char*> m_blocs;
    UINT m_nNombre = 0;
    unsigned char* m_pLibre = nullptr; // the next free entry of the last block
    UINT m_nLibres = 0;
};

// A saved state and the point of the sequence after which it holds.
class EtatOptimElement {
public:
    EtatOptimElement() = default;
    EtatOptimElement(const EtatOptimElement& autre) : m_etat(autre.m_etat), m_indice(autre.m_indice) {}
    EtatOptimElement& operator=(const EtatOptimElement& autre);

    NCEtat m_etat;
    Indice m_indice;
};

// The saved states of a store, one after every 1000 records.
class EtatOptim : public NCTab<EtatOptimElement> {
public:
    static constexpr UINT PERIODE = 1000;

    EtatOptim() : NCTab<EtatOptimElement>(0, 0) {}
    // Builds the table from a complete replay of the store.
    void Calcule(ListeRecords& liste);
};

// Points of a passing motion gathered by the controller's built-ins.
struct TamponPassant {
    int capacite = 100;
    int nombre = 0;
    float points[100][3];
    int registreX = -1;
    int registreY = -1;
    int registreZ = -1;
    int premiereLigne = 0;
};

class ListeRecords {
public:
    // A store of a running machine (its trajectory made) or, without one, of the plan.
    explicit ListeRecords(NCMachineMove* machine);
    ListeRecords();
    ListeRecords(const ListeRecords&) = delete;
    ListeRecords& operator=(const ListeRecords&) = delete;
    ~ListeRecords();

    // Empties every list, the sequence and the saved states; counters and end cursor stay.
    void Vide(int = 0);
    // Counter 1, end cursor (0, 0), main line 0, call level 0, filter not done.
    void RAZCurseur();

    // A new record of kind k (0 to 54) stamped with the current time and, for its kind, the
    // machine, channel, program and line; not in the sequence.
    Record* CreeRecord(int k);
    // CreeRecord, appended to the sequence.
    Record* AjouteRecord(int k);
    // A record made by CreeRecord put after entry p of the sequence.
    void InsereRecord(UINT p, Record* r);
    // Appends a record that another store owns and that lives as long as this one: the
    // executed store of a channel refers to the decoded records it would copy field for
    // field, the running machine emptying and releasing the two stores together.
    // proprietaire: the store that owns r, whose sequence blocks this one's share while
    // they list the same records.
    void AjouteReference(Record* r, const ListeRecords& proprietaire);

    Record* GetRecord(UINT n) const { return n < m_sequence.GetNombre() ? m_sequence.Get(n) : nullptr; }
    UINT GetNombre() const { return m_sequence.GetNombre(); }
    Record* Dernier() const { return GetRecord(GetNombre() - 1); }
    // Time of the last sub-step of the last record; 0 for an empty store.
    float GetTempsFin() const;
    static bool IsMouvement(const Record* r);
    // Memory of one record for the statistics.
    UINT GetTailleRecord(const Record* r) const;
    // Memory of the whole store: records, lists and sequence.
    size_t GetTailleMemoire() const;

    // The cursor of a program line of a channel.
    Indice Recherche(int programme, int ligne, int machine, int canal);
    // The line and the program of a channel at a cursor; 0 when none.
    int GetLigne(const Indice& indice, int machine, int canal) const;
    int GetProgramme(const Indice& indice, int machine, int canal) const;
    // Highest program number called; 0 when none.
    int GetNumeroAppelMax() const;
    // Where the last call of that program stands; the outputs stay when none.
    void ChercheAppel(int numero, int& programme, int& ligne) const;
    // The program-call record of that call number; null when none.
    RecordProgCall* GetRecordAppel(int numero) const;

    // Lists every record as "[n,0] : " and its text into a text file; lignes, when given,
    // receives for every sequence number the line at which its text starts. False when the
    // file cannot be written.
    bool EcritListe(const char* nomFichier, NCTab<int>* lignes = nullptr);

    // (Re)builds the saved states from the whole store.
    void CalculeEtatsOptim();
    EtatOptim* GetEtatsOptim() const { return m_pEtatsOptim; }
    // Rebuilds the state at a cursor from the nearest saved state before it.
    void CalculeEtat(const Indice& indice, NCEtat& etat);

    // Records the motion of the store's channel between two machine positions.
    void AjouteMouvement(NCMachinePosition& de, NCMachinePosition& a, NCEtatCanal& etatCanal);
    // One segment as points and one group record (none in a store without trajectory).
    RecordMouvementGroupe* EnregistreMouvement(NCMachinePosition& de, NCMachinePosition& a, bool rapide);

    int GetNumeroMachine() const { return m_nMachine; }
    void SetNumeroMachine(int n) { m_nMachine = n; }
    int GetNumeroCanal() const { return m_nCanal; }
    void SetNumeroCanal(int n) { m_nCanal = n; }
    bool IsEnregistrementDirect() const { return m_bDirect; }
    void SetEnregistrementDirect(bool v) { m_bDirect = v; }
    NCMachineMove* GetMachine() const { return m_pMachine; }
    NCToleranceMachine* GetTolerances() const { return m_pTolerances; }
    int GetLignePrincipale() const { return m_nLignePrincipale; }
    void SetLignePrincipale(int ligne) { m_nLignePrincipale = ligne; }
    int GetCompteur() const { return m_nCompteur; }
    void SetCompteur(int n) { m_nCompteur = n; }
    int GetNiveauAppel() const { return m_nNiveauAppel; }
    void SetNiveauAppel(int n) { m_nNiveauAppel = n; }
    float GetTempsCourant() const { return m_fTemps; }
    void SetTempsCourant(float t) { m_fTemps = t; }
    bool IsRechercheProgramme() const { return m_bRechercheProgramme; }
    void SetRechercheProgramme(bool v) { m_bRechercheProgramme = v; }
    const Indice& GetFin() const { return m_fin; }
    TamponPassant& GetTamponPassant() { return *m_pPassant; }
    NCTrajectoireMachine* GetTrajectoire() const { return m_pTrajectoire; }
    bool IsFiltreFait() const { return m_bFiltreFait; }
    void SetFiltreFait(bool v) { m_bFiltreFait = v; }
    float* GetTolerancesFiltre() { return m_tolerancesFiltre; }
    // Register i is driven by a rotary machine element.
    bool IsRegistreRotatif(UINT i) const { return i < m_rotatifs.GetNombre() && m_rotatifs.GetElements()[i]; }
    ListeTypeBase* GetListeType(int k) const { return m_listes[k]; }

private:
    void Initialise();
    void SetMachine(NCMachineMove* machine);
    void MouvementAxeParAxe(NCMachinePosition& de, NCMachinePosition& a);
    void CalculeDureesBlocs(const Indice& indice, NCEtat& etat);

    int m_nMachine = 0;
    int m_nCanal = 0;
    bool m_bDirect = false;
    NCMachineMove* m_pMachine = nullptr;
    NCToleranceMachine* m_pTolerances = nullptr;
    SequenceRecords m_sequence;
    EtatOptim* m_pEtatsOptim = nullptr;
    int m_nLignePrincipale = 0;
    int m_nCompteur = 1;
    int m_nNiveauAppel = 0;
    float m_fTemps = 0.0f;
    bool m_bRechercheProgramme = true;
    Indice m_fin;
    TamponPassant* m_pPassant = nullptr;
    NCTrajectoireMachine* m_pTrajectoire = nullptr;
    bool m_bFiltreFait = false;
    float m_tolerancesFiltre[3] = {0, 0, 0};
    NCTab<bool> m_rotatifs{0, 0};
    ListeTypeBase* m_listes[NB_TYPES_RECORDS];
};

} // namespace NCConsult
