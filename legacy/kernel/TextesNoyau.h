#pragma once
// Text, number and file routines of the older kernel: comma-field readers, normalisers of
// key-and-value lines, a case-insensitive compare, the short text of a real for form fields,
// a linked list of text lines read from a file, the wait for a file that another program
// writes, and the launch of the CAD interface program.
#include <cstddef>

struct NoyauAncien;

struct LigneTexte {
    char* texte = nullptr;
    LigneTexte* suivant = nullptr;
    LigneTexte* precedent = nullptr;
};
typedef LigneTexte* ListeLignes;

int LitChampVirgule(const char* texte, int* curseur, char* sortie, size_t taille);
int LitReelVirgule(const char* texte, int* curseur, float* sortie);
int NormaliseLigneCle(char* source, char* destination, size_t taille);
void SupprimeBlancs(const char* source, char* destination, size_t taille);
void MinusculesTexte(char* texte);
void MajusculesTexte(char* texte);
int CompareTexteSansCasse(const char* a, const char* b);
int FichierExiste(const char* chemin);
int AttendFichier(NoyauAncien& k, const char* chemin, int essais);
int AttendFichierOuDemande(NoyauAncien& k, const char* chemin, int essais);
void FormateReelCourt(char* destination, size_t taille, float valeur);
void FormateReelFormat(char* destination, size_t taille, const char* format, float valeur);
int ListeLignesCree(ListeLignes* liste, const char* texte);
int ListeLignesAjoute(ListeLignes* liste, const char* texte);
void ListeLignesLibere(ListeLignes* liste);
int LitLignesFichier(NoyauAncien& k, int premiere, int derniere, const char* chemin, ListeLignes* liste);
int LanceInterface(NoyauAncien& k, const char* arguments);
// Starts a program from an absolute configured path with an argument vector (never a shell,
// never a search of the current folder), polling its end every interval milliseconds; 1 when
// it started (code its exit code), else 0.
int LanceProgramme(NoyauAncien& k, const char* programme, const char* arguments, int* code, int intervalle);
// The keyword copy of a line: its printable characters but blanks and double quotes, letters
// lowercased; 1 when nothing is left.
int NettoieMotCle(const char* ligne, char* sortie, size_t taille);
// The value copy: control characters and double quotes dropped, letters lowercased before the
// first "=" (in the line too), blanks dropped but inside the value after its first non-blank
// character, trailing blanks removed; 1 when empty.
int NettoieValeur(char* ligne, char* sortie, size_t taille);
