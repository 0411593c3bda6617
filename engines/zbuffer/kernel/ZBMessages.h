#pragma once
// Kernel messages: every failure and notice of the kernel has a number, looked up in one of
// four tables (".dat" keywords, ".txt", ".mnu", ".pp"). Nothing loads the tables, so every
// lookup answers its default text; the failing routine's result is what reaches the caller.
// Also the report path of kernel texts and the two loading-error exports of the program.
#include <optional>
#include <string>
#include <vector>

struct ZBTableMessages {
    int nonCharge = 1;
    std::vector<std::optional<std::string>> textes; // indexed by number; slot 0 is scratch
};

// How one table answers a number it has no text for.
struct ZBFormatsMessages {
    const char* nonCharge; // the table is not loaded
    const char* sousUn;    // a number below 1
    const char* absent;    // printf format with the number
};

// The lookup of a number in a table.
const char* ZBChercheMessage(ZBTableMessages& table, int numero, const ZBFormatsMessages& formats);
// ".mnu" and ".txt" tables.
const char* ZBMessage(int numero);
const char* ZBMessageTexte(int numero);

// The display hook of looked-up failure texts; without one installed it shows nothing.
typedef void (*ZBCrochetAffiche)(const char* texte, const char* origine);
extern ZBCrochetAffiche ZBCrochetAffichage;
void ZBAffiche(const char* texte, const char* origine);

// Reports a text: type 3 beeps, type 11 beeps and asks the message box, any other type
// writes the text to the standard error stream. 0, or the box's answer.
int ZBSignale(int type, const char* texte);
int ZBSignaleMessage(int type, int numero);
// The kernel's message box; while boxes are switched off (as they are) it answers 1 at once.
extern int ZBBoitesSupprimees;
int ZBBoiteMessage(const char* titre, const char* texte, bool annulation);
void ZBBip();
// Type 3 selects the first of the kernel's two cursors, any other type the second.
struct ZBEtatNoyau;
void ZBCurseur(ZBEtatNoyau& k, int type);

// Loading errors: the last text (at most 255 bytes) and the count since the last reset.
int OVN_GetErreurChargement(char* tampon);
void OVN_ResetErreurChargement();
int EnregistreErreurChargement(const char* texte);
