#pragma once
// A motion record: one effect of an emulated controller or of the process plan, of one of 55
// kinds. The kind decides the record class, the list of the store that owns the record, and
// whether it belongs to a channel, to a machine or to neither. Everything outside the record
// classes handles records through the thirteen virtual operations below.
#include <array>
#include <cstdint>
#include <initializer_list>

#include "machine/records/SourcesRecords.h"
#include "platform/mfc/CString.h"
#include "platform/win32/WinTypes.h"

class NCEtat;
class NCEtatCanal;
class NCEtatMachine;

namespace NCConsult {

enum TypeRecord {
    UNDEF = 0,
    MOUVEMENT = 1,
    MOUVEMENT_GLOBAL = 2,
    MOUVEMENT_NEUTRE = 3,
    CHG_TOOL = 4,
    REGISTRE = 5,
    ETAT = 6,
    ETAT_MACHINE = 7,
    ETAT_CANAL = 8,
    CIRCULAIRE = 9,
    GROUPE = 10,
    RESET_POSITION = 11,
    PASSANT = 12,
    HEAD = 13,
    TABLE = 14,
    PLAN_INCLINE = 15,
    SPACE_PQR = 16,
    TRIEDRE_PRINCIPAL = 17,
    TRIEDRE_CIR = 18,
    TRIEDRE_CIR2 = 19,
    TRIEDRE_LCOR = 20,
    TRIEDRE_RCOR = 21,
    FEEDRAT = 22,
    TEMPO = 23,
    SPINDL = 24,
    MOTEUR = 25,
    MOTEUR_PILOTE = 26,
    ORIGIN = 27,
    PROG_CALL = 28,
    PROG_RET = 29,
    CUTCOM = 30,
    CORR_LONGUEUR = 31,
    RTCP = 32,
    CANAL = 33,
    ELEMENT_MONTAGE = 34,
    ELEMENT_DEMONTAGE = 35,
    ELEMENT_CHGPOS = 36,
    ACCESSOIRE_MONTAGE = 37,
    ACCESSOIRE_DEMONTAGE = 38,
    ACCESSOIRE_DEPLACEMENT = 39,
    VARIABLE = 40,
    MACROVAR = 41,
    COMMENT = 42,
    PHASE = 43,
    SAVE = 44,
    BALISE = 45,
    TAG_ERREUR = 46,
    COPY_AXE = 47,
    SEMAPHORE = 48,
    BRUT_TOURNAGE = 49,
    ELEMENT_SAUVEGARDE = 50,
    ARROSAGE = 51,
    TAB_REGISTRES_PILOTES = 52,
    NUM_SEQUENCE = 53,
    MAIN_LIGNE = 54,
    NB_TYPES_RECORDS = 55
};

// The name of every kind.
inline constexpr const char* NomsRecords[NB_TYPES_RECORDS] = {
    "UNDEF",
    "MOUVEMENT",
    "MOUVEMENT_GLOBAL",
    "MOUVEMENT_NEUTRE",
    "CHG_TOOL",
    "REGISTRE",
    "ETAT",
    "ETAT_MACHINE",
    "ETAT_CANAL",
    "CIRCULAIRE",
    "GROUPE",
    "RESET_POSITION",
    "PASSANT",
    "HEAD",
    "TABLE",
    "PLAN_INCLINE",
    "SPACE_PQR",
    "TRIEDRE_PRINCIPAL",
    "TRIEDRE_CIR",
    "TRIEDRE_CIR2",
    "TRIEDRE_LCOR",
    "TRIEDRE_RCOR",
    "FEEDRAT",
    "TEMPO",
    "SPINDL",
    "MOTEUR",
    "MOTEUR_PILOTE",
    "ORIGIN",
    "PROG_CALL",
    "PROG_RET",
    "CUTCOM",
    "CORR_LONGUEUR",
    "RTCP",
    "CANAL",
    "ELEMENT_MONTAGE",
    "ELEMENT_DEMONTAGE",
    "ELEMENT_CHGPOS",
    "ACCESSOIRE_MONTAGE",
    "ACCESSOIRE_DEMONTAGE",
    "ACCESSOIRE_DEPLACEMENT",
    "VARIABLE",
    "MACROVAR",
    "COMMENT",
    "PHASE",
    "SAVE",
    "BALISE",
    "TAG_ERREUR",
    "COPY_AXE",
    "SEMAPHORE",
    "BRUT_TOURNAGE",
    "ELEMENT_SAUVEGARDE",
    "ARROSAGE",
    "TAB_REGISTRES_PILOTES",
    "NUM_SEQUENCE",
    "MAIN_LIGNE",
};

// A table of the kinds, true for the kinds listed.
constexpr std::array<bool, NB_TYPES_RECORDS> TableGenres(std::initializer_list<int> genres)
{
    std::array<bool, NB_TYPES_RECORDS> table{};
    for (int k : genres) table[size_t(k)] = true;
    return table;
}

// The kinds recorded by a channel, and those that change a machine's state.
inline constexpr std::array<bool, NB_TYPES_RECORDS> RecordsCanal =
    TableGenres({0,  1,  3,  4,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26,
                 27, 28, 29, 30, 31, 32, 34, 35, 36, 37, 38, 40, 41, 42, 43, 44, 45, 46, 48, 51, 52, 53, 54});
inline constexpr std::array<bool, NB_TYPES_RECORDS> RecordsMachine =
    TableGenres({1, 3, 4, 5, 7, 9, 10, 11, 12, 13, 25, 34, 35, 39, 47, 51});
// The smallest change of one register that counts as a movement.
inline constexpr float ToleranceRecords = 0.001f;

class Record {
public:
    Record() = default;
    // Records are made and released only by the list of their kind.
    virtual ~Record() = default;

    // Puts into the state what holds once the record has taken effect up to sub-step pas.
    virtual void Applique(UINT pas, NCEtat* etat);
    // Record::Applique less the machine's part (its time is still set): for a replay that
    // knows the machine's part is written over before anything reads it.
    void AppliqueSansMachine(UINT pas, NCEtat* etat) { AppliqueParties(pas, etat, false); }
    virtual void AppliqueMachine(UINT pas, NCEtatMachine* etatMachine);
    virtual void AppliqueCanal(NCEtatCanal* etatCanal);
    // Writes the record as text; the number of text lines written.
    virtual int Ecrit(CString& texte);
    virtual bool IsMouvement() const { return false; }
    virtual bool IsPassant() const { return false; }
    virtual UINT GetNombrePas() const { return 1; }
    // Copies another record of the same class.
    virtual void Copie(const Record& autre);
    virtual bool IsCanal() const { return false; }
    virtual bool IsMachine() const { return false; }
    virtual unsigned char GetCanal() const { return 0; }
    virtual unsigned char GetMachine() const { return 0; }
    virtual float GetTemps(UINT pas) const;

    int GetType() const { return m_nType; }
    void SetType(int type) { m_nType = static_cast<unsigned char>(type); }
    float GetTempsRecord() const { return m_fTemps; }
    void SetTemps(float temps) { m_fTemps = temps; }

protected:
    void AppliqueParties(UINT pas, NCEtat* etat, bool machine);
    // The header text of this level (what Ecrit of the class writes first).
    CString Entete()
    {
        CString texte;
        Record::Ecrit(texte);
        return texte;
    }

    // The time first and the kind in a byte: the machine and channel numbers and the channel
    // record's slot fill the rest of the word, which keeps every header at 16 bytes.
    float m_fTemps = 0.0f;
    unsigned char m_nType = 0;
};

class RecordMachine : public Record {
public:
    int Ecrit(CString& texte) override;
    void Copie(const Record& autre) override;
    bool IsMachine() const override { return true; }
    unsigned char GetMachine() const override { return m_nMachine; }
    void SetMachine(unsigned char machine) { m_nMachine = machine; }

protected:
    CString EnteteMachine()
    {
        CString texte;
        RecordMachine::Ecrit(texte);
        return texte;
    }

    unsigned char m_nMachine = 0;
};

// The size of each kind's record class.
extern const std::array<unsigned short, NB_TYPES_RECORDS> TaillesRecords;

// A record of one channel. Its source lives in the head of the list chunk that holds it,
// found from the record's slot in the chunk and its class's size; a record outside the lists
// (a copy made apart) has the empty source.
class RecordCanal : public RecordMachine {
public:
    static constexpr unsigned char HORS_LISTE = 0xFF;

    RecordCanal() = default;
    // The copy lies outside the lists: the empty source.
    RecordCanal(const RecordCanal& autre) : RecordMachine(autre), m_nCanal(autre.m_nCanal) {}
    // The slot stays; the source becomes the other's.
    RecordCanal& operator=(const RecordCanal& autre)
    {
        RecordMachine::operator=(autre);
        m_nCanal = autre.m_nCanal;
        SetSourceRecord(autre.GetSourceRecord());
        return *this;
    }

    // Program and line become the channel state's.
    void AppliqueCanal(NCEtatCanal* etatCanal) override;
    int Ecrit(CString& texte) override;
    void Copie(const Record& autre) override;
    bool IsCanal() const override { return true; }
    unsigned char GetCanal() const override { return m_nCanal; }
    void SetCanal(unsigned char canal) { m_nCanal = canal; }
    void SetProgrammeLigne(int programme, int ligne)
    {
        SourceRecord s = GetSourceRecord();
        s.programme = programme;
        s.ligne = ligne;
        SetSourceRecord(s);
    }
    int GetProgramme() const { return GetSourceRecord().programme; }
    int GetLigne() const { return GetSourceRecord().ligne; }
    // The block that made the record: a program file of the channel's controller (-1 none)
    // and the block's line in it, so that what the record causes later is reported there.
    void SetSource(int fichier, int ligne)
    {
        SourceRecord s = GetSourceRecord();
        s.fichier = fichier;
        s.ligneFichier = ligne;
        SetSourceRecord(s);
    }
    int GetFichierSource() const { return GetSourceRecord().fichier; }
    int GetLigneSource() const { return GetSourceRecord().ligneFichier; }
    // Program, line, file and file line at once.
    SourceRecord GetSourceRecord() const { return m_nPlace == HORS_LISTE ? SourceRecord{} : Sources()->Get(m_nPlace); }
    // A record outside the lists keeps no source.
    void SetSourceRecord(SourceRecord s)
    {
        if (m_nPlace != HORS_LISTE) Sources()->Set(m_nPlace, s);
    }
    // The list gives the record its slot in the chunk that holds it.
    void SetPlace(unsigned char place) { m_nPlace = place; }

protected:
    CString EnteteCanal()
    {
        CString texte;
        RecordCanal::Ecrit(texte);
        return texte;
    }

    unsigned char m_nCanal = 0;

private:
    // The head before the chunk's first record, by address arithmetic.
    SourcesRecords* Sources() const
    {
        const std::uintptr_t premier =
            reinterpret_cast<std::uintptr_t>(this) - std::uintptr_t(m_nPlace) * TaillesRecords[m_nType];
        return reinterpret_cast<SourcesRecords*>(premier - sizeof(SourcesRecords));
    }

    unsigned char m_nPlace = HORS_LISTE;
};

} // namespace NCConsult
