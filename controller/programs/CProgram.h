#pragma once
// One NC program of a channel: a chain of blocks (one a line) with its name, its file name
// and folder, and a buffer of pre-read axis positions. A file may hold a print-out program
// ("PPRINT/") or several programs opened by the definition's start words; every program
// after the first becomes an "INTERNAL" program of its own. Loading decodes every block's
// prefix once (skip bits, sequence number, label) so that names, sequence numbers and
// labels are known before the program runs.
#include <memory>
#include <vector>

#include "controller/values/CValeur.h"

class CBloc;
class CTexteProgramme;
class CUlvo;

class CProgram {
public:
    // Where a new program goes in the controller's list when it has no predecessor.
    enum { HORS_LISTE = 0, EN_TETE = 1, EN_FIN = 2 };
    // Internal kinds: a program file, a text run by DECODE, a text run by PDECODE.
    enum { FICHIER = 0, TEXTE_DECODE = 1, TEXTE_PDECODE = 2 };

    struct Interne {
        CProgram* parent = nullptr; // the program of the file it came from
        int premiereLigne = 0;      // line number of its first block in that file
        int derniereLigne = 0;
    };

    CProgram(CUlvo* ulvo, CProgram* precedent, int mode);
    CProgram(const CProgram&) = delete;
    CProgram& operator=(const CProgram&) = delete;
    virtual ~CProgram();

    void Vide();
    void LibereBlocs();
    bool IsVide() const { return m_premier == nullptr; }
    // Reads a program file; true when the program has a name at the end.
    bool Charge(const char* chemin);
    // Appends a record of n positions (axis-register code, value) and returns its offset.
    int AjoutePositions(int n, const char* codes, const double* valeurs);
    // Copies the record at the offset out and returns its count.
    int LitPositions(int position, int* codes, double* valeurs) const;
    // Called by the controller after it wrote an internal program to a file.
    void Renomme() {}

    // The identifier as text (its number or name), else the file name.
    CString GetIdentifiant() const;
    const char* GetChemin() const { return m_chemin.c_str(); }
    void SetChemin(const char* chemin) { m_chemin = chemin ? chemin : ""; }
    int GetNombreBlocs() const;

    CProgram* m_suivant = nullptr;
    CProgram* m_precedent = nullptr;
    std::unique_ptr<Interne> m_interne; // set for an internal program
    bool m_impression = false;          // a "PPRINT/" program
    int m_marques = 0;                  // bit 0: the controller's search mark
    int m_partageVariables = 1;         // 0: a called program keeps its own variables
    int m_genreInterne = FICHIER;
    bool m_principal = false;          // a channel main program
    bool m_demarrageEnAttente = false; // the INITPRG macro is still to run
    CUlvo* m_ulvo = nullptr;
    CBloc* m_premier = nullptr;
    CBloc* m_debut = nullptr; // where execution begins
    CValeur m_nom;            // number or name read by the start word; undefined until then
    CValeur m_fichier;        // the path after its last separator
    CValeur m_dossier;        // the path before it; empty when none

private:
    CString m_chemin;
    // The file's text and its blocks, shared with the programs split out of it; blocks made
    // apart (a decoded text) are deleted one by one.
    std::shared_ptr<CTexteProgramme> m_lignes;
    std::vector<unsigned char> m_positions;
    int m_libres = 0;
    int m_fin = 0; // where the next record starts (the end mark of the last one)
};

// Folder (up to and including the last "/" or "\", empty when none) and name of a path.
void SepareChemin(const char* chemin, CString& dossier, CString& nom);
