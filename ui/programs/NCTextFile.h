#pragma once
// A text file on disk read on demand: a sparse index keeps the byte offset of every block of
// 1000 lines, so a program of any length costs a few kilobytes; any run of lines is read
// into display rows, the file is searched a chunk of lines at a time, and lines are
// rewritten through a temporary copy. Lines are read whole, whatever their length.
#include <cstdio>
#include <vector>

#include "core/containers/NCListeTabFixe.h"
#include "platform/mfc/CString.h"
#include "ui/programs/NCProgString.h"

// One index block: where its first line starts and how many lines it holds (1 to 1000).
struct NCInfoLines {
    long long debut = 0;
    int nombre = 1;
};

// A group of empty rows put before a line of a file in the multi-channel layout.
struct NCLigneVide {
    int pos = 0;
    int nb = 0;
};

typedef NCListeTabFixe<NCProgString> NCListeProgString;

class NCTextFile {
public:
    NCTextFile() = default;
    NCTextFile(const NCTextFile&) = delete;
    NCTextFile& operator=(const NCTextFile&) = delete;
    virtual ~NCTextFile() = default;

    // Forgets the index.
    virtual void Vide();

    // Indexes the file; false for an empty path or a file that cannot be opened or read.
    bool Charge(const char* chemin);
    UINT GetNbLignes() const { return nbLignes; }
    const CString& GetNom() const { return nom; }
    long long GetTaille() const { return taille; }
    int GetNbBlocs() const { return int(blocs.size()); }
    const NCInfoLines& GetBloc(int i) const { return blocs[size_t(i)]; }

    // Appends the rows of lines n to n+k-1 (at most to the last line); false when the file
    // cannot be read or n lies past the last line (nothing appended then).
    bool LitLignes(int n, int k, NCListeProgString& lignes);
    bool LitLignesOrigine(int n, int k, int niveauLu, int lienLu, NCListeProgString& lignes);
    // Rows a to a+b-1 of a numbering in which every group of vides (increasing pos) puts its
    // empty rows before its line.
    bool LitLignesAvecVides(int a, int b, NCListeProgString& lignes, const std::vector<NCLigneVide>& vides);

    // Writes the file with lines premiere to premiere+nombre-1 replaced by the rows' texts to
    // sortie (through a temporary file of its own beside it, so that a failed write leaves
    // sortie as it was) and indexes it.
    bool RemplaceLignes(int premiere, int nombre, NCListeProgString& nouvelles, const char* sortie);
    bool RemplaceLigne(int ligne, const char* texte, const char* sortie);

    // The next occurrence of the text from (ligne, columns) over at most nombre lines
    // (negative: to the end or the start); on success ligne, debut and fin name it.
    bool Recherche(const char* texte, bool casse, bool motEntier, bool avant, int& debut, int& fin, int& ligne,
                   int nombre);

    // Stamps of the rows read, and whether their texts carry the line number.
    int niveau = 0;
    int lien = 0;
    bool numerote = false;

protected:
    std::vector<NCInfoLines> blocs;
    CString nom;
    int lignesParBloc = 1000;
    UINT nbLignes = 0;
    long long taille = 0;

private:
    FILE* OuvreA(int n);
};

// Removes the group from the first '[' to the first ']' after it; with tous, every such group.
void SupprimeCrochets(CString& texte, bool tous);
// Removes every group from a '{' to the first '}' after it.
void SupprimeAccolades(CString& texte);
