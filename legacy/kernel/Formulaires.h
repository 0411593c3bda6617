#pragma once
// Form fields and choice forms of the older kernel: a form is an array of fields (label, value
// text edited in place, width), a choice list an array of entries (text, selected mark). The
// kernel builds them, hands them to the form or choice display with a title and a help
// reference, and reads the values back when the display answers 0 or more.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct NoyauAncien;
struct ItemCommande;

constexpr int TAILLE_LIBELLE_CHAMP = 256;
constexpr int TAILLE_VALEUR_CHAMP = 1000;

struct ChampFormulaire {
    char* libelle = nullptr; // 256 characters
    char* valeur = nullptr;  // 1000 characters, edited in place by the display
    int largeur = 0;
    int protection = 0; // 1: shown for information, not taken back
    uint8_t statut = 0;
};

struct EntreeChoix {
    char* texte = nullptr;
    int selection = 0;
};

// The state of an open choice list (two copies: the file and command lists, and a second
// family of lists of the kernel).
struct EtatListeChoix {
    int poignee = -1;
    std::vector<char*> cellules; // owned texts
    std::vector<ChampFormulaire> champs;
    ItemCommande* item = nullptr; // the command item that opened the list
};

// The kernel's choice list with its owner and prompt (80-byte entry texts).
struct ListeChoix {
    int proprietaire = 0;
    std::vector<EntreeChoix> entrees;
    char invite[256] = {};
};

// A form kept open: the display answers its number, and the front end then sends the form's
// events (a field changed, validated, cancelled) to the handler of its owner, which reads the
// fields edited in place. Its number is -1 while it is closed.
struct FormulaireOuvert {
    int numero = -1;
    std::vector<ChampFormulaire> champs;
};

// Texts are copied with their buffers' sizes: a label longer than 255 characters or a value
// longer than 999 is cut there.
void ChampCree(ChampFormulaire* champ, const char* libelle, const char* valeur, int largeur);
void ChampRemplit(ChampFormulaire* champ, const char* libelle, const char* valeur, int largeur);
void ChampInitialise(ChampFormulaire* champ, const char* libelle, const char* valeur, int largeur, int allouer);
void ChampLibere(ChampFormulaire* champ);
// Forwards two integers to the empty display hook of the form family.
void ChampDeuxEntiers(NoyauAncien& k, int a, int b);

int SaisitReel(NoyauAncien& k, float* v);
// The two real parameters of the kernel (Part of its settings: `reelsSaisis`).
void SaisitDeuxReels(NoyauAncien& k);
int ConfirmeEcrasement(NoyauAncien& k, char* chemin, size_t taille);
int PoseQuestion(NoyauAncien& k, const char* detail);
int ChoisitOptionAffichage(NoyauAncien& k, int* mode);

// Shows a form kept open over its fields (made by the caller with ChampCree): its number, or
// negative when it is not shown (its fields are then freed).
int OuvreFormulaire(NoyauAncien& k, FormulaireOuvert& f, const char* titre, const char* aide);
// Frees its fields; the number becomes -1.
void FermeFormulaire(NoyauAncien& k, FormulaireOuvert& f);

void FermeListeChoix(NoyauAncien& k);
// The kernel's choice list filled with entries of their own texts (taille bytes each, cut);
// marked by marques (missing: unmarked). Null when memory runs out (the list then empty).
EntreeChoix* RemplitListeChoix(NoyauAncien& k, const std::vector<std::string>& textes, const std::vector<int>& marques,
                               size_t taille = 80);
// The choice list's entries freed.
void VideListeChoix(NoyauAncien& k);
void FermeListeChoixSeconde(NoyauAncien& k);
void OuvreListeFichiers(NoyauAncien& k);
int RappelListeFichiers(NoyauAncien& k, int liste, int commande, int evenement);
void OuvreListe(NoyauAncien& k, const char* titre, const std::vector<const char*>& items, int avecRappel);
