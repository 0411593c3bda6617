#pragma once
// One line of an NC program (CBloc) or of a macro (CMacroLine), kept in a doubly linked
// chain. The text sits one byte after the start of its buffer, behind a NUL, so a scan
// backwards over the text stops before its start. A program holds one block a line while it
// runs, so the block has no virtual table and its fields are packed (64 bytes); a macro line
// adds no field and is deleted as what it is.
class CValeur;

class CBloc {
public:
    CBloc() = default;
    // Copies the text up to the first CR, LF or end and links the block after precedent (and
    // before the block that followed it).
    CBloc(int ligne, const char* texte, CBloc* precedent);
    CBloc(const CBloc&) = delete;
    CBloc& operator=(const CBloc&) = delete;
    // Unlinks the block from its neighbours and frees its text, label and value.
    ~CBloc();

    // Takes a text it does not own (the program's, which outlives the block; a NUL precedes
    // it) and its line number; links as the constructor does.
    void Emprunte(int ligne, char* texte, CBloc* precedent);
    // Replaces the whole text (line ends included); the cursor goes to its start.
    void SetTexte(const char* texte);
    // The block's value (the sequence number of a program block) takes a copy of v.
    void SetValeur(const CValeur& v);
    void SetEtiquette(const CValeur& v);
    // From the text start, after blanks: v's text begins there; *reste after it.
    bool CommencePar(const CValeur& v, char** reste);
    // Trailing blanks ignored, the text ends with v's text; *ou is where it starts.
    bool TermineePar(const CValeur& v, char** ou);

    char* m_texte = nullptr;        // the text, one byte into its buffer
    char* m_courant = nullptr;      // where decoding (or a macro statement) starts
    CBloc* m_suivant = nullptr;     // not owned
    CBloc* m_precedent = nullptr;   // not owned
    CValeur* m_etiquette = nullptr; // owned, null when none
    CValeur* m_valeur = nullptr;    // owned, created on first use
    int m_ligne = -1;               // from 1 in file order
    unsigned m_sauts = 0;           // block-skip bits of the block's prefix
    unsigned char m_pointArret = 0; // toggled by the debugger

private:
    bool m_texteAlloue = false; // the buffer (a NUL, then the text) is the block's own

protected:
    void LibereTexte();
    void Copie(const char* texte, int longueur);
    void Lie(CBloc* precedent);
};

// A macro line: the text normalised (letters upper-cased outside quotes, tabs made blanks,
// inner runs of blanks collapsed to one, trailing blanks removed; leading blanks kept). A
// source text that can be written is upper-cased in place as well.
class CMacroLine : public CBloc {
public:
    CMacroLine(int ligne, const char* texte, CMacroLine* precedent);
    CMacroLine(int ligne, char* texte, CMacroLine* precedent);
    // A name of letters, digits and "_" at the very start followed by ":" becomes the
    // label; the statement start moves past the colon and its blanks.
    bool LitEtiquette();
    CMacroLine* Suivante() const { return static_cast<CMacroLine*>(m_suivant); }

private:
    void Normalise(int ligne, char* texte, CMacroLine* precedent);
};
