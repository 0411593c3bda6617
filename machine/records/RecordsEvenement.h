#pragma once
// Records of the events of a run: comments, phases, markers and error tags, variable
// assignments, macro variables made and deleted, semaphores between channels, mounts,
// position changes and moves of plan elements and accessories, turning-stock criteria,
// element saves, sequence numbers and main-program lines.
#include "machine/records/Record.h"
#include "scene/objects/NCMiseEnPosition.h"

class CValeur;
class CMacroVar;

namespace NCConsult {

// Kind 42.
class RecordComment : public RecordCanal {
public:
    void AppliqueCanal(NCEtatCanal* etatCanal) override;
    int Ecrit(CString& texte) override;
    void Copie(const Record& autre) override;

    CString m_texte;
};

// Kind 43.
class RecordPhase : public RecordCanal {
public:
    void AppliqueCanal(NCEtatCanal* etatCanal) override;
    int Ecrit(CString& texte) override;
    void Copie(const Record& autre) override;

    CString m_texte;
};

// Kind 45: a named marker of the program, by its index.
class RecordBalise : public RecordCanal {
public:
    int Ecrit(CString& texte) override;
    void Copie(const Record& autre) override;

    int m_nBalise = 0;
};

// Kind 46: the controller's running error count at the tag.
class RecordTagErreur : public RecordCanal {
public:
    int Ecrit(CString& texte) override;
    void Copie(const Record& autre) override;

    int m_nErreur = 0;
};

// Kind 40: a copy of an assigned variable, replayed only into channels whose filter asks
// for variables.
class RecordVariable : public RecordCanal {
public:
    RecordVariable() = default;
    RecordVariable(const RecordVariable& autre);
    RecordVariable& operator=(const RecordVariable& autre);
    ~RecordVariable() override;

    void AppliqueCanal(NCEtatCanal* etatCanal) override;
    int Ecrit(CString& texte) override;
    void Copie(const Record& autre) override;
    // Holds a copy of the value (name included), or none.
    void SetVariable(const CValeur* valeur);
    const CValeur* GetVariable() const { return m_pValeur; }

private:
    CValeur* m_pValeur = nullptr;
};

// Kind 41: a macro variable made (a copy of it) or deleted (its name).
class RecordMacroVar : public RecordCanal {
public:
    RecordMacroVar() = default;
    RecordMacroVar(const RecordMacroVar& autre);
    RecordMacroVar& operator=(const RecordMacroVar& autre);
    ~RecordMacroVar() override;

    void AppliqueCanal(NCEtatCanal* etatCanal) override;
    int Ecrit(CString& texte) override;
    void Copie(const Record& autre) override;
    void SetMacroVar(const CMacroVar* variable);
    void SetNom(const char* nom);
    const CMacroVar* GetMacroVar() const { return m_pMacroVar; }
    const char* GetNom() const { return m_pNom; }

private:
    void Libere();

    CMacroVar* m_pMacroVar = nullptr;
    char* m_pNom = nullptr;
};

// Kind 48: operation 0 waits for the named semaphore, 1 sets it.
class RecordSemaphore : public RecordCanal {
public:
    void Applique(UINT pas, NCEtat* etat) override;
    int Ecrit(CString& texte) override;
    void Copie(const Record& autre) override;

    int m_nOperation = 0;
    CString m_nom;
};

// Kinds 34 and 35 (plan elements), 37 and 38 (accessories): element type 1 accessory, 2
// stock, 3 fixture, 4 part; the active flag mounts (1) or unmounts (0).
class RecordMontage : public RecordCanal {
public:
    void Applique(UINT pas, NCEtat* etat) override;
    int Ecrit(CString& texte) override;
    void Copie(const Record& autre) override;

    int m_nTypeElement = 0;
    int m_nElement = 0;
    unsigned char m_bActif = 0;
};

// Kind 36: a stock, fixture or part placed anew on a table.
class RecordChgPos : public RecordCanal {
public:
    void Applique(UINT pas, NCEtat* etat) override;
    int Ecrit(CString& texte) override;
    void Copie(const Record& autre) override;

    int m_nTypeElement = 0;
    int m_nElement = 0;
    NCMiseEnPosition m_position;
};

// Kind 39: an accessory carried by another entity, or taken off (negative carrier).
class RecordDeplacement : public RecordCanal {
public:
    void AppliqueMachine(UINT pas, NCEtatMachine* etatMachine) override;
    int Ecrit(CString& texte) override;
    void Copie(const Record& autre) override;

    int m_nAccessoire = -1;
    int m_nPorteur = 0;
};

// Kind 49: the turning-stock criterion.
class RecordBrutTournage : public RecordCanal {
public:
    int Ecrit(CString& texte) override;
    void Copie(const Record& autre) override;

    int m_nCritere = 0;
};

// Kind 50.
class RecordSauvegarde : public RecordCanal {
public:
    int Ecrit(CString& texte) override;
    void Copie(const Record& autre) override;

    int m_nElement = 0;
};

// Kind 53.
class RecordNumSequence : public RecordCanal {
public:
    void AppliqueCanal(NCEtatCanal* etatCanal) override;
    int Ecrit(CString& texte) override;
    void Copie(const Record& autre) override;

    int m_nNumero = -1;
};

// Kind 54.
class RecordMainLigne : public RecordCanal {
public:
    void AppliqueCanal(NCEtatCanal* etatCanal) override;
    int Ecrit(CString& texte) override;
    void Copie(const Record& autre) override;

    int m_nLigne = 0;
};

} // namespace NCConsult
