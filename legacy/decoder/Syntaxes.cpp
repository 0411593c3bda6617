/*
 * Fills the decoder's tables with the built-in syntax of a controller family. Each Syntaxe
 * function sets the punctuation characters in the configuration, writes the axis rows and the
 * family's own code rows, sets the row count, then fills the number formats, the numbered
 * functions and the M values; some also write integer settings and compensation limits. The data
 * sits in static tables that the helpers above them copy into k.decodeur and Dec(k).cfg. What a
 * family does not write keeps its earlier value, so the general defaults must be in place before
 * one of these functions runs, and running two in turn mixes their settings.
 */
#include "legacy/decoder/Syntaxes.h"

#include <cstring>
#include <string>

#include "legacy/decoder/ConfigurationControleur.h"
#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/decoder/NomsFonctions.h"
#include "legacy/kernel/NoyauAncien.h"

namespace {

// The marker has to lie outside the real values: -1 stands for no next row, -2 is a function code
// and also a function number, and -1 and -99 occur as digit positions.
constexpr int ND = -999; // a field the family does not write

// A row of a family's code table. The function is a name of the function table ("NN" for
// -2); the count, groups, parameter and next are ND where the family's table leaves them.
struct Rang {
    // Index in the code table. Slots 1 to 9 belong to the axes, which Axes or AxesChamps writes,
    // so the family tables leave them out.
    int slot;
    // May be longer than one letter ("GOTO", "%SPF") or empty; an empty row is the one
    // codeSansLettres points to.
    const char* lettres;
    const char* fonction;
    // Entry of the format table that describes how the number after the letters is written.
    int format;
    int nombre;
    // Names of G groups joined by "+", turned into a mask by Groupes. Rows with the same letters
    // are told apart by it.
    const char* groupes;
    int parametre;
    // Slot of the row that takes a further part of the same written number, so one address can
    // fill several words.
    int suivant;
};

int Fonction(NoyauAncien& k, const char* nom)
{
    // "NN" never reaches the name lookup; it gives -2, the code the axis rows also carry when they
    // have no function of their own.
    if (std::strcmp(nom, "NN") == 0) return -2;
    return CodeFonctionParNom(k, nom);
}

int Groupes(NoyauAncien& k, const char* groupes)
{
    // No group names means mask 0.
    if (!groupes || !*groupes) return 0;
    // MasqueGroupesG is handed a writable buffer, and the table's strings are literals, hence the
    // copy.
    std::string g = groupes;
    return MasqueGroupesG(k, g.data());
}

// Writes every field of each row (the readers of the default, FANUC, FIDIA, MAHO and HEIDEN
// families): empty cells take count 1, no group, the slot as parameter, no next.
void RangsEntiers(NoyauAncien& k, const Rang* rangs, size_t n)
{
    // For example {28, "R", "RAD", 1, ND, "", 13, ND} goes to slot 28 with parameter 13, count 1,
    // mask 0 and next -1, while a row with ND as parameter, such as slot 10, gets parameter 10. As
    // no field is skipped, nothing of an earlier row survives in a slot written here.
    for (size_t i = 0; i < n; ++i) {
        const Rang& r = rangs[i];
        DefinitEntreeCode(k, r.slot, Fonction(k, r.fonction), r.lettres, r.format,
                          r.parametre == ND ? r.slot : r.parametre, r.nombre == ND ? 1 : r.nombre,
                          Groupes(k, r.groupes), r.suivant == ND ? -1 : r.suivant);
    }
}

// Writes the function, letters, format and parameter of each row, and its count, groups and
// next only where the family's table gives them (the SINUMERIK, PLASMA and GENELEC readers).
void RangsChamps(NoyauAncien& k, const Rang* rangs, size_t n, bool parametreSlot)
{
    // Unlike RangsEntiers, this leaves the count, mask and next of a slot as they were when the
    // table has no value for them, so the result depends on what the slot held before.
    for (size_t i = 0; i < n; ++i) {
        const Rang& r = rangs[i];
        EntreeCode& e = k.decodeur.codes[r.slot];
        e.fonction = Fonction(k, r.fonction);
        // The copy is bounded by the size of the letters field.
        std::snprintf(e.lettres, sizeof e.lettres, "%s", r.lettres);
        // Measured on the stored text, so that the length agrees with it even if the copy was cut.
        e.nbLettres = int(std::strlen(e.lettres));
        e.format = r.format;
        // An explicit parameter wins; otherwise it is the slot number or, with parametreSlot
        // false, the value already there.
        e.parametre = r.parametre != ND ? r.parametre : (parametreSlot ? r.slot : e.parametre);
        if (r.nombre != ND) e.nombre = r.nombre;
        // An empty group string keeps the existing mask; it does not clear it.
        if (r.groupes && *r.groupes) e.groupesG = Groupes(k, r.groupes);
        if (r.suivant != ND) e.suivant = r.suivant;
    }
}

void Axes(NoyauAncien& k, bool fonctionsXYZ)
{
    static const char* lettres[9] = {"X", "Y", "Z", "A", "B", "C", "U", "V", "W"};
    // With fonctionsXYZ, X, Y and Z get functions 2, 3 and 4 and the six other axes -2; without it
    // all nine get -2. X lands in slot 1 and W in slot 9, with the slot number as parameter and
    // format 1.
    for (int i = 0; i < 9; ++i)
        DefinitEntreeCode(k, 1 + i, fonctionsXYZ && i < 3 ? 2 + i : -2, lettres[i], 1, 1 + i, 1, 0, -1);
}

void AxesChamps(NoyauAncien& k)
{
    static const char* lettres[9] = {"X", "Y", "Z", "A", "B", "C", "U", "V", "W"};
    // The same nine slots as in Axes, but the count, mask and next are left alone, as RangsChamps
    // does for empty cells.
    for (int i = 0; i < 9; ++i) {
        EntreeCode& e = k.decodeur.codes[1 + i];
        e.fonction = -2;
        std::snprintf(e.lettres, sizeof e.lettres, "%s", lettres[i]);
        e.nbLettres = 1;
        e.format = 1;
        e.parametre = 1 + i;
    }
}

// A format row: the words w1 to w7, w9 and w10 (ND where the family does not write them).
struct Format {
    int entree;
    // The order is that of the pointer list in Formats: point, leading zeros, trailing zeros,
    // integer digits, decimal digits, plus sign, integer zero, first digit, last digit. So {1, 0,
    // 0, 5, 3, ND, 1, ND, ND} means point 1, five integer and three decimal digits, integer zero
    // 1, and three fields left as they are.
    int w[9];
};

void Formats(NoyauAncien& k, const Format* formats, size_t n)
{
    for (size_t i = 0; i < n; ++i) {
        FormatMot& f = k.decodeur.formats[formats[i].entree];
        // Position j here must match position j of w; reordering one without the other would put
        // the values into the wrong fields.
        int* mots[9] = {&f.point,     &f.zerosTete,  &f.zerosQueue,     &f.chiffresEntiers, &f.chiffresDecimaux,
                        &f.signePlus, &f.zeroEntier, &f.premierChiffre, &f.dernierChiffre};
        for (int j = 0; j < 9; ++j)
            if (formats[i].w[j] != ND) *mots[j] = formats[i].w[j];
    }
}

// Numbered functions: entries first to last, numbers from a first number on (ND: not
// written), one action (ND: not written).
struct Fonctions {
    // Both ends are included; a single entry is written with the same number twice.
    int premiere, derniere;
    // A float because some numbers have a fraction, such as 12.1 in the FANUC table.
    float numero; // the number of the first entry
    int action;
    // When false, all entries of the range get the same number.
    bool pas = true; // numbers grow with the entries
};

void FonctionsNumerotees(NoyauAncien& k, const Fonctions* f, size_t n)
{
    // {17, 19, 17, 1} gives entries 17, 18 and 19 the numbers 17, 18 and 19 and action 1. Ranges
    // are applied in table order, so a later one would overwrite an earlier one that covers the
    // same entry.
    for (size_t i = 0; i < n; ++i)
        for (int e = f[i].premiere; e <= f[i].derniere; ++e) {
            FonctionG& g = k.decodeur.fonctionsG[e];
            // The exact comparison is sound because -999 has an exact float value and the tables
            // use the same constant.
            if (f[i].numero != float(ND)) g.numero = f[i].numero + (f[i].pas ? float(e - f[i].premiere) : 0.0f);
            if (f[i].action != ND) g.action = f[i].action;
        }
}

struct Plage {
    // Inclusive at both ends, as in Fonctions.
    int premiere, derniere;
    float valeur; // the value of the first entry, growing with the entries
};

void ReelsM(NoyauAncien& k, const Plage* p, size_t n)
{
    // {20, 22, 150} stores 150, 151 and 152 at indices 20, 21 and 22. Indices between the ranges
    // keep their value.
    for (size_t i = 0; i < n; ++i)
        for (int e = p[i].premiere; e <= p[i].derniere; ++e)
            Dec(k).cfg.reelsM[e] = p[i].valeur + float(e - p[i].premiere);
}

void Entiers(NoyauAncien& k, const int (*valeurs)[2], size_t n)
{
    // Each pair is an index and its value, so the tables may skip indices; skipped ones are not
    // reset.
    for (size_t i = 0; i < n; ++i) Dec(k).cfg.entiers[valeurs[i][0]] = valeurs[i][1];
}

void Reels238(NoyauAncien& k, float a, float b, float c, float d)
{
    // All four limits are replaced together; a family that does not call this keeps the ones in
    // force.
    float* r = Dec(k).cfg.limitesCompensation;
    r[0] = a, r[1] = b, r[2] = c, r[3] = d;
}

// Takes the table by reference to get its row count at compile time; a plain pointer would not
// compile. This is the number of rows written, not nbCodes, which also covers the axes and unused
// slots.
template <size_t N>
constexpr size_t Taille(const Rang (&)[N])
{
    return N;
}

} // namespace

// The one family here whose own rows and axis rows leave no gap: slots 0 to 72 are all written. It
// relies on RangsEntiers, so empty cells become fixed values and not leftovers.
void SyntaxeParDefaut(NoyauAncien& k)
{
    ConfigurationControleur& c = Dec(k).cfg;
    c.avertitLongueurSansPoint = 0;
    // Places 0 and 1 hold an opening and a closing character; place 4 is set without a partner.
    c.caracteresCommentaires[4] = '$';
    c.caracteresCommentaires[0] = '(';
    c.caracteresCommentaires[1] = ')';
    c.caractereDebutBande = '%';
    // A character code, not the digits 1 and 9; the other families that set an end character use
    // '%' or code 4.
    c.caractereFinBande = 19;
    // Many addresses appear several times, and the group mask separates them. R is a plain radius
    // in slot 28, an axis word under G_PQR in slot 25, a square root under G_EGAL in slot 49 and
    // another axis word under G_5AXE in slot 56. Adding a row with letters already in use
    // therefore needs a look at the masks of its namesakes. The counts are 5 for G, 3 for M and 1
    // for the rest.
    static const Rang rangs[] = {
        {0, "G", "GG", 0, 5, "", ND, ND},
        {10, "I", "II", 1, ND, "", ND, ND},
        {11, "J", "JJ", 1, ND, "", ND, ND},
        {12, "K", "KK", 1, ND, "", ND, ND},
        {13, "T", "TT", 0, ND, "", ND, ND},
        {14, "D", "DD", 0, ND, "", ND, ND},
        {15, "F", "FF", 2, ND, "", ND, ND},
        {16, "F", "FI", 3, ND, "", ND, ND},
        {17, "S", "SS", 2, ND, "", ND, ND},
        {18, "ER", "C_RR", 1, ND, "", ND, ND},
        {19, "P", "C_II", 1, ND, "G_CYCLE", ND, ND},
        {20, "Q", "C_II1", 1, ND, "G_CYCLE", ND, ND},
        {21, "EF", "C_DW", 4, ND, "", ND, ND},
        {22, "M", "MM", 0, 3, "", ND, ND},
        {23, "P", "AXE_P", 5, ND, "G_PQR", ND, ND},
        {24, "Q", "AXE_Q", 5, ND, "G_PQR", ND, ND},
        {25, "R", "AXE_R", 5, ND, "G_PQR", ND, ND},
        {26, "F", "DW", 4, ND, "G_DWELL", ND, ND},
        {27, "EC", "EC", 1, ND, "", ND, ND},
        {28, "R", "RAD", 1, ND, "", 13, ND},
        {29, "%", "PRG_1", 6, ND, "", ND, ND},
        {30, "H", "PRG", 6, ND, "G_PRG", ND, ND},
        {31, "L", "VAR_1", 7, ND, "", ND, ND},
        {32, "E", "VAR_2", 8, ND, "", ND, ND},
        {33, ":", "NN1", 2, ND, "", ND, ND},
        {34, "=-", "OP_EGAL1", 1, ND, "", ND, ND},
        {35, "=", "OP_EGAL", 1, ND, "", ND, ND},
        {36, "+", "OP_PLUS", 1, ND, "G_EGAL+G_CALC", ND, ND},
        {37, "-", "OP_MOINS", 1, ND, "G_EGAL+G_CALC", ND, ND},
        {38, "*", "OP_MULT", 1, ND, "", ND, ND},
        {39, "/", "OP_DIV", 1, ND, "", ND, ND},
        {40, ">=", "OP_SUPEQ", 1, ND, "G_COND+G_CALC", ND, ND},
        {41, "<=", "OP_INFEQ", 1, ND, "G_COND+G_CALC", ND, ND},
        {42, ">", "OP_SUPER", 1, ND, "G_COND+G_CALC", ND, ND},
        {43, "<>", "OP_NEQ", 1, ND, "G_COND+G_CALC", ND, ND},
        {44, "<", "OP_INFER", 1, ND, "G_COND+G_CALC", ND, ND},
        {45, "=", "OP_EQ", 1, ND, "G_COND+G_CALC", ND, ND},
        {46, "C", "FUN_COS", 1, ND, "G_EGAL", ND, ND},
        {47, "S", "FUN_SIN", 1, ND, "G_EGAL", ND, ND},
        {48, "T", "FUN_FIX", 1, ND, "G_EGAL+G_CALC", ND, ND},
        {49, "R", "FUN_SQRT", 1, ND, "G_EGAL", ND, ND},
        {50, "ER", "C_RRI", 1, ND, "", ND, ND},
        {51, "S", "REP", 6, ND, "G_PRG", ND, ND},
        {52, "S", "SSMAX", 2, ND, "G_SPINDL", ND, ND},
        {53, "ED", "ROT", 1, ND, "", ND, ND},
        {54, "P", "AXE_P2", 1, ND, "G_5AXE", ND, ND},
        {55, "Q", "AXE_Q2", 1, ND, "G_5AXE", ND, ND},
        {56, "R", "AXE_R2", 1, ND, "G_5AXE", ND, ND},
        {57, "A=", "VAR_A", 1, ND, "", ND, ND},
        {58, "B=", "VAR_B", 1, ND, "", ND, ND},
        {59, "C=", "VAR_C", 1, ND, "", ND, ND},
        {60, "D=", "VAR_D", 1, ND, "", ND, ND},
        {61, "U=", "VAR_U", 1, ND, "", ND, ND},
        {62, "V=", "VAR_V", 1, ND, "", ND, ND},
        {63, "W=", "VAR_W", 1, ND, "", ND, ND},
        {64, "A", "FUN_ATAN", 1, ND, "G_EGAL", ND, ND},
        {65, "I", "AXE_I2", 1, ND, "G_5AXE", ND, ND},
        {66, "J", "AXE_J2", 1, ND, "G_5AXE", ND, ND},
        {67, "K", "AXE_K2", 1, ND, "G_5AXE", ND, ND},
        {68, "U", "AXE_U2", 1, ND, "G_5AXE", ND, ND},
        {69, "V", "AXE_V2", 1, ND, "G_5AXE", ND, ND},
        {70, "W", "AXE_W2", 1, ND, "G_5AXE", ND, ND},
        {71, "=-", "OP_EQ1", 1, ND, "G_COND+G_CALC", ND, ND},
        {72, "LIMS", "SSMAX", 6, ND, "", ND, ND},
    };
    Axes(k, false);
    RangsEntiers(k, rangs, Taille(rangs));
    // Highest slot plus one: 72 + 1. A row added in slot 73 needs this raised to 74.
    k.decodeur.nbCodes = 73;
    // Format 5, used by the P, Q and R words of slots 23 to 25, has no digit counts but sets the
    // plus sign field. Formats 7 and 8 hold the same values yet serve different rows, L and E, so
    // they can be changed apart.
    static const Format formats[] = {
        {0, {0, 0, 0, 2, 0, ND, ND, ND, ND}}, {1, {1, 0, 0, 5, 3, ND, 1, ND, ND}},
        {2, {0, 0, 0, 5, 0, ND, ND, ND, ND}}, {3, {1, 0, 0, 5, 2, ND, 1, ND, ND}},
        {4, {1, 0, 0, 2, 2, ND, 1, ND, ND}},  {5, {0, 0, 0, 0, 0, 1, ND, ND, ND}},
        {6, {0, 0, 0, 4, 0, ND, ND, ND, ND}}, {7, {0, 0, 0, 3, 0, ND, ND, ND, ND}},
        {8, {0, 0, 0, 3, 0, ND, ND, ND, ND}},
    };
    Formats(k, formats, sizeof formats / sizeof *formats);
    // An entry and its number often differ: entry 47 gets 29, entry 60 gets 59 and entry 100 gets
    // 43, while entries 86 and 88 swap, getting 88 and 86. Code that looks up a function must not
    // assume the two are equal.
    static const Fonctions fonctions[] = {
        {0, 3, 0, 1},    {4, 4, 4, 0},    {16, 16, 16, 0}, {17, 19, 17, 1}, {26, 27, 26, 1},
        {40, 42, 40, 1}, {47, 47, 29, 1}, {51, 54, 51, 1}, {60, 60, 59, 1}, {64, 67, 64, 1},
        {70, 71, 70, 1}, {77, 77, 77, 1}, {79, 79, 79, 1}, {80, 80, 80, 2}, {81, 85, 81, 1},
        {86, 86, 88, 1}, {87, 87, 87, 1}, {88, 88, 86, 1}, {89, 97, 89, 1}, {100, 100, 43, 1},
    };
    FonctionsNumerotees(k, fonctions, sizeof fonctions / sizeof *fonctions);
    // Entries 0 to 11 hold their own index, but 20 to 22 become 150 to 152, 23 becomes 154 and 100
    // to 102 become 997 to 999.
    static const Plage m[] = {{0, 11, 0},   {19, 19, 19}, {20, 22, 150}, {23, 23, 154},
                              {30, 30, 30}, {40, 45, 40}, {62, 69, 62},  {100, 102, 997}};
    ReelsM(k, m, sizeof m / sizeof *m);
    // Several indices, such as 16 and 18, are not listed and stay untouched. The -1 values are
    // written explicitly, which replaces whatever those indices held.
    static const int entiers[][2] = {
        {0, 0},      {1, 1000},   {2, 2000},   {3, 6000},   {4, 7000},   {5, 8000},   {6, 3000},   {7, 4000},
        {8, 5000},   {9, -1},     {10, 70000}, {11, 60000}, {12, 60001}, {13, 60004}, {14, 70002}, {15, 70003},
        {17, 60005}, {19, 40001}, {25, 900},   {29, 40002}, {30, 50000}, {31, 51000}, {32, 50000}, {33, 52000},
        {34, -1},    {35, -1},    {36, -1},    {37, 40000}, {38, 10000}, {40, 53000}, {90, 54000}};
    Entiers(k, entiers, sizeof entiers / sizeof *entiers);
    Reels238(k, 80.0f, 177.0f, 0.01f, 177.0f);
}

// Adds to the row table a generated block of single-letter rows. It is also the only function here
// to set the expression brackets and valeursVidesNulles, so these stay in force if another family
// is loaded over it without new defaults.
void SyntaxeFanuc(NoyauAncien& k)
{
    ConfigurationControleur& c = Dec(k).cfg;
    c.avertitLongueurSansPoint = 1;
    c.caracteresCommentaires[0] = '(';
    c.caracteresCommentaires[1] = ')';
    c.caracteresExpression[0] = '[';
    c.caracteresExpression[1] = ']';
    c.caractereDebutBande = '%';
    c.caractereFinBande = '%';
    c.valeursVidesNulles = 1;
    // P shows how one letter is shared: slot 21 under G_CYCLE, slot 24 under G_DWELL and slot 29
    // without a group. Slots 50 to 69 are left out because the loop below fills them. Slot 23 is
    // written by neither and keeps its content, although it lies inside the row count.
    static const Rang rangs[] = {
        {0, "G", "GG", 0, 5, "", ND, ND},
        {10, "I", "II", 1, ND, "", ND, ND},
        {11, "J", "JJ", 1, ND, "", ND, ND},
        {12, "K", "KK", 1, ND, "", ND, ND},
        {13, "T", "TT", 0, ND, "", ND, ND},
        {14, "D", "DD1", 0, ND, "", ND, ND},
        {15, "H", "HH", 0, ND, "", ND, ND},
        {16, "F", "FF", 4, ND, "", ND, ND},
        {17, "F", "FI", 3, ND, "", ND, ND},
        {18, "S", "SS", 4, ND, "", ND, ND},
        {19, "R", "C_RR", 1, ND, "G_CYCLE", ND, ND},
        {20, "Q", "C_II", 1, ND, "G_CYCLE", ND, ND},
        {21, "P", "C_DW", 6, ND, "G_CYCLE", ND, ND},
        {22, "M", "MM", 0, 3, "", ND, ND},
        {24, "P", "DW", 6, ND, "G_DWELL", ND, ND},
        {25, "R", "RAD", 1, ND, "", ND, ND},
        {26, "O", "PRG_1", 7, ND, "", ND, ND},
        {27, ":", "PRG_2", 7, ND, "", ND, ND},
        {28, "%", "PRG_3", 7, ND, "", ND, ND},
        {29, "P", "PRG", 7, ND, "", ND, ND},
        {30, "#", "VAR_1", 4, ND, "", ND, ND},
        {31, "=-", "OP_EGAL1", 8, ND, "", ND, ND},
        {32, "=", "OP_EGAL", 8, ND, "", ND, ND},
        {33, "+", "OP_PLUS", 8, ND, "", ND, ND},
        {34, "-", "OP_MOINS", 8, ND, "", ND, ND},
        {35, "*", "OP_MULT1", 8, ND, "", ND, ND},
        {36, "/", "OP_DIV1", 8, ND, "", ND, ND},
        {37, "GE", "OP_SUPEQ", 1, ND, "", ND, ND},
        {38, "LE", "OP_INFEQ", 1, ND, "", ND, ND},
        {39, "GT", "OP_SUPER", 1, ND, "", ND, ND},
        {40, "LT", "OP_INFER", 1, ND, "", ND, ND},
        {41, "COS", "FUN_COS", 1, ND, "", ND, ND},
        {42, "SIN", "FUN_SIN", 1, ND, "", ND, ND},
        {43, "TAN", "FUN_TAN", 1, ND, "", ND, ND},
        {44, "ATAN", "FUN_ATAN", 1, ND, "", ND, ND},
        {45, "IF", "COND_IF2", 4, ND, "", ND, ND},
        {46, "GOTO", "COND_GOTO", 7, ND, "", ND, ND},
        {47, "WHILE", "COND_WHIL", 7, ND, "", ND, ND},
        {48, "DO", "COND_DO", 7, ND, "", ND, ND},
        {49, "END", "COND_END", 7, ND, "", ND, ND},
        {70, "X", "DW", 1, ND, "G_DWELL", ND, ND},
        {71, "NE", "OP_NEQ", 1, ND, "", ND, ND},
        {72, "EQ", "OP_EQ", 1, ND, "", ND, ND},
        {73, "ABS", "FUN_ABS", 1, ND, "", ND, ND},
        {74, "FUP", "FUN_FUP", 1, ND, "", ND, ND},
        {75, "E", "VAR_E", 1, ND, "G_PRG+G_MACRO", ND, ND},
        {76, "L", "REP", 4, ND, "", ND, ND},
        {77, "S", "SSMAX", 4, ND, "G_SPINDL", ND, ND},
        {78, "FIX", "FUN_FIX", 1, ND, "", ND, ND},
        {79, "I", "AXE_P2", 1, ND, "G_5AXE", ND, ND},
        {80, "J", "AXE_Q2", 1, ND, "G_5AXE", ND, ND},
        {81, "K", "AXE_R2", 1, ND, "G_5AXE", ND, ND},
        {82, ";", "NOACT", 1, ND, "", ND, ND},
        {83, "SQRT", "FUN_SQRT", 1, ND, "", ND, ND},
        {84, "I", "APPEL", 1, ND, "G_RIEN1", ND, ND},
        {85, "ROUND", "FUN_RND", 1, ND, "", ND, ND},
        {86, "THEN", "COND_THEN", 4, ND, "", ND, ND},
    };
    Axes(k, false);
    RangsEntiers(k, rangs, Taille(rangs));
    // Twenty letters for slots 50 to 69. E is absent because it has a row of its own, slot 75,
    // with the same groups. The loop bound and the free slots depend on this length: a letter more
    // would run into slot 70.
    static const char lettres[] = "ABCDFHIJKMQRSTUVWXYZ";
    for (int i = 0; i < 20; ++i) {
        // A one-letter string with its terminator, needed both as the row's letters and to build
        // the function name.
        const char l[2] = {lettres[i], 0};
        const std::string nom = std::string("VAR_") + l;
        // The first pass writes slot 50 with "A" and VAR_A, the last slot 69 with "Z" and VAR_Z.
        // Letters such as X and F also have ordinary rows, and the G_PRG+G_MACRO mask is what sets
        // these rows apart from them.
        DefinitEntreeCode(k, 50 + i, CodeFonctionParNom(k, nom.c_str()), l, 1, 50 + i, 1, Groupes(k, "G_PRG+G_MACRO"),
                          -1);
    }
    // Slot 86 is the last one, so 87.
    k.decodeur.nbCodes = 87;
    // Formats 1 and 6 allow the same five and three digits but differ in the point field; format 6
    // serves the P words of slots 21 and 24.
    static const Format formats[] = {
        {0, {0, 0, 0, 2, 0, ND, ND, ND, ND}}, {1, {1, 0, 0, 5, 3, ND, 1, ND, ND}},
        {2, {0, 0, 0, 4, 0, ND, ND, ND, ND}}, {3, {1, 0, 0, 3, 2, ND, 1, ND, ND}},
        {4, {0, 0, 0, 5, 0, ND, ND, ND, ND}}, {5, {1, 0, 0, 2, 2, ND, ND, ND, ND}},
        {6, {0, 0, 0, 5, 3, ND, ND, ND, ND}}, {7, {0, 0, 0, 4, 0, ND, ND, ND, ND}},
        {8, {1, 0, 0, 5, 3, ND, 1, ND, ND}},
    };
    Formats(k, formats, sizeof formats / sizeof *formats);
    // Numbers may carry a fraction (entry 7 gets 12.1, entry 117 gets 51.1) and may repeat:
    // entries 76 and 88 both get 76. A search by number can therefore match more than one entry.
    static const Fonctions fonctions[] = {
        {0, 3, 0, 1},    {4, 4, 4, 0},    {7, 7, 12.1f, 1}, {8, 8, 13.1f, 1},     {9, 9, 60, 0},        {10, 10, 10, 0},
        {14, 14, 27, 1}, {17, 19, 17, 1}, {28, 30, 28, 1},  {40, 44, 40, 1},      {49, 49, 49, 1},      {53, 53, 53, 1},
        {54, 54, 54, 2}, {55, 59, 55, 1}, {60, 60, 52, 1},  {68, 69, 68, 0},      {70, 71, 20, 1},      {73, 74, 73, 1},
        {76, 76, 76, 1}, {77, 77, 65, 0}, {80, 80, 80, 2},  {81, 85, 81, 1},      {86, 86, 89, 1},      {87, 87, 86, 1},
        {88, 88, 76, 1}, {89, 89, 87, 1}, {90, 99, 90, 1},  {117, 117, 51.1f, 1}, {118, 118, 50.1f, 1},
    };
    FonctionsNumerotees(k, fonctions, sizeof fonctions / sizeof *fonctions);
    // Fewer ranges than in the default table: indices 12 to 18, for instance, are not written.
    static const Plage m[] = {{0, 11, 0}, {19, 19, 19}, {30, 30, 30}, {98, 98, 98}, {99, 99, 99}};
    ReelsM(k, m, sizeof m / sizeof *m);
    // Indices 0 to 8 hold 1 to 9, one more than the index; from index 9 on there is no such rule.
    static const int entiers[][2] = {
        {0, 1},      {1, 2},     {2, 3},     {3, 4},     {4, 5},     {5, 6},     {6, 7},     {7, 8},
        {8, 9},      {9, 4014},  {10, 5020}, {16, 5000}, {17, 5200}, {19, 4320}, {23, 3000}, {24, 3006},
        {25, 1},     {29, 4120}, {30, -1},   {31, -1},   {32, 2000}, {33, 2400}, {34, 6001}, {35, 6002},
        {36, 6003},  {41, 5220}, {42, 5240}, {43, 5260}, {44, 5280}, {45, 5300}, {46, 5320}, {57, 7000},
        {58, 15000}, {61, 501},  {82, 5040}, {83, 5060}, {91, 4114}};
    Entiers(k, entiers, sizeof entiers / sizeof *entiers);
    // The first limit is the one that differs between the families that set them: 80 by default,
    // 91 here and 120 for both SINUMERIK readers.
    Reels238(k, 91.0f, 177.0f, 0.01f, 177.0f);
}

// Goes through AxesChamps and RangsChamps, so empty count, group and next cells keep what the
// table held before; the general defaults matter more here than for the families that write whole
// rows.
void SyntaxeSinumerik(NoyauAncien& k)
{
    ConfigurationControleur& c = Dec(k).cfg;
    c.avertitLongueurSansPoint = 1;
    c.caracteresCommentaires[0] = '(';
    c.caracteresCommentaires[1] = ')';
    c.caractereDebutBande = '%';
    c.caractereFinBande = '%';
    // The parameter is often not the slot: D in slot 10 has 11, F in slot 11 has 12, and so on up
    // to L in slot 16 with 17, while U in slot 17 has 10. The dwell rows in slots 15 and 30 share
    // parameter 16, whichever of F or X was written. X itself is an axis in slot 1, a dwell under
    // G_DWELL and an axis word under G_PQR.
    static const Rang rangs[] = {
        {0, "G", "GG", 0, 5, "", ND, ND},
        {10, "D", "DD", 2, ND, "", 11, ND},
        {11, "F", "FF", 3, ND, "", 12, ND},
        {12, "M", "MM", 2, 3, "", 13, ND},
        {13, "S", "SS", 3, ND, "", 14, ND},
        {14, "T", "TT", 2, ND, "", 15, ND},
        {15, "F", "DW", 1, ND, "G_DWELL", 16, ND},
        {16, "L", "PRG", 4, ND, "", 17, ND},
        {17, "U", "RAD", 1, ND, "", 10, ND},
        {18, "MPF", "PRG_1", 4, ND, "", ND, ND},
        {19, "%SPF", "PRG_2", 4, ND, "", ND, ND},
        {20, "R", "VAR_1", 4, ND, "", ND, ND},
        {21, "=", "OP_EGAL2", 1, ND, "", ND, ND},
        {22, "+", "OP_PLUS", 1, ND, "", ND, ND},
        {23, "-", "OP_MOINS", 1, ND, "", 24, ND},
        {24, "*", "OP_MULT", 1, ND, "", ND, ND},
        {25, "/", "OP_DIV", 1, ND, "", ND, ND},
        {26, "=-", "OP_EGAL3", 1, ND, "", ND, ND},
        {27, ":", "NN1", 5, ND, "", 0, ND},
        {28, "@", "OP_NUM", 4, ND, "", ND, ND},
        {29, "K", "OP_CONST", 1, ND, "G_COND", ND, ND},
        {30, "X", "DW", 1, ND, "G_DWELL", 16, ND},
        {31, "a", "VAR_A", 1, ND, "", 17, ND},
        {32, "b", "VAR_B", 1, ND, "", 18, ND},
        {33, "I", "II", 1, ND, "", ND, ND},
        {34, "J", "JJ", 1, ND, "", ND, ND},
        {35, "K", "KK", 1, ND, "", ND, ND},
        {36, "P", "REP", 4, ND, "", ND, ND},
        {37, "X", "AXE_P", 6, ND, "G_PQR", ND, ND},
        {38, "Y", "AXE_Q", 6, ND, "G_PQR", ND, ND},
        {39, "Z", "AXE_R", 6, ND, "G_PQR", ND, ND},
        {40, "A", "POL_A", 1, ND, "G_POL", ND, ND},
        {41, "U", "POL_R", 1, ND, "G_POL", ND, ND},
        {42, "H", "APPEL", 2, 1, "", ND, ND},
    };
    AxesChamps(k);
    // The last argument gives rows without a parameter their slot number, so R in slot 20 gets 20.
    RangsChamps(k, rangs, Taille(rangs), true);
    // Slot 42 is the last one.
    k.decodeur.nbCodes = 43;
    // Format 6 sets the plus sign field and no digits; the X, Y and Z rows under G_PQR use it.
    static const Format formats[] = {
        {0, {0, 0, 0, 3, 0, ND, ND, ND, ND}}, {1, {1, 0, 0, 5, 3, ND, 1, ND, ND}},
        {2, {0, 0, 0, 2, 0, ND, ND, ND, ND}}, {3, {0, 0, 0, 5, 0, ND, ND, ND, ND}},
        {4, {0, 0, 0, 4, 0, ND, ND, ND, ND}}, {5, {0, 0, 0, 6, 0, ND, ND, ND, ND}},
        {6, {0, 0, 0, 0, 0, 1, ND, ND, ND}},
    };
    Formats(k, formats, sizeof formats / sizeof *formats);
    // Entries 22 to 25 get 10 to 13, and 86 to 89 get 89, 86, 76 and 87. The last four have action
    // 2, not the 1 that entry 80 has.
    static const Fonctions fonctions[] = {
        {0, 3, 0, 1},    {4, 4, 4, 0},    {15, 15, 16, 1}, {17, 19, 17, 2}, {22, 25, 10, 1}, {40, 42, 40, 1},
        {51, 51, 49, 1}, {53, 57, 53, 1}, {60, 61, 58, 1}, {80, 80, 80, 1}, {81, 85, 81, 2}, {86, 86, 89, 2},
        {87, 87, 86, 2}, {88, 88, 76, 2}, {89, 89, 87, 2}, {90, 91, 90, 1}, {92, 92, 52, 1}, {94, 95, 94, 1},
    };
    FonctionsNumerotees(k, fonctions, sizeof fonctions / sizeof *fonctions);
    // Indices 7 and 8 both store 8, and 99 stores 17, so the value does not lead back to a single
    // index.
    static const Plage m[] = {{0, 6, 0}, {7, 7, 8}, {8, 11, 8}, {19, 19, 19}, {30, 30, 30}, {99, 99, 17}};
    ReelsM(k, m, sizeof m / sizeof *m);
    static const int entiers[][2] = {{0, 0},     {1, 1},     {2, 2},     {3, 3},    {4, 4},     {5, 5},     {6, 6},
                                     {7, 7},     {8, 8},     {10, 9000}, {19, 500}, {25, 1000}, {41, 9100}, {42, 9200},
                                     {43, 9300}, {44, 9400}, {45, -1},   {46, -1},  {47, 300},  {51, 9110}, {52, 9210},
                                     {53, 9310}, {54, 9410}, {55, -1},   {56, -1},  {61, 501}};
    Entiers(k, entiers, sizeof entiers / sizeof *entiers);
    Reels238(k, 120.0f, 177.0f, 0.01f, 177.0f);
}

// Close to SyntaxeSinumerik in characters and limits, but with its own rows, an address split over
// two rows and a row that has no letters.
void SyntaxeSinum8M(NoyauAncien& k)
{
    ConfigurationControleur& c = Dec(k).cfg;
    c.avertitLongueurSansPoint = 1;
    c.caracteresCommentaires[0] = '(';
    c.caracteresCommentaires[1] = ')';
    c.caractereDebutBande = '%';
    c.caractereFinBande = '%';
    // Must name the slot of the row with empty letters, OP_EGAL in slot 21 below; moving that row
    // means changing this number too.
    c.codeSansLettres = 21;
    // L in slot 16 names slot 22 as its next row, so one written number fills both. Format 7
    // covers digits 1 to 3 and format 8 digits 4 to 99: L12345 gives 123 to slot 16 and 45 to slot
    // 22. Slots 23 to 26 and 29 are not written and keep their content.
    static const Rang rangs[] = {
        {0, "G", "GG", 0, 5, "", ND, ND},
        {10, "D", "HH", 2, ND, "", 11, ND},
        {11, "F", "FF", 3, ND, "", 12, ND},
        {12, "M", "MM", 2, 3, "", 13, ND},
        {13, "S", "SS", 3, ND, "", 14, ND},
        {14, "T", "TT", 2, ND, "", 15, ND},
        {15, "F", "DW", 1, ND, "G_DWELL", 16, ND},
        {16, "L", "PRG", 7, ND, "", 17, 22},
        {17, "U", "RAD", 1, ND, "", 10, ND},
        {18, "%", "PRG_1", 4, ND, "", ND, ND},
        {19, "%SPF", "PRG_2", 4, ND, "", ND, ND},
        {20, "R", "VAR_1", 6, ND, "", ND, ND},
        {21, "", "OP_EGAL", 1, ND, "", ND, ND},
        {22, "L", "REP", 8, ND, "", ND, ND},
        {27, ":", "NN1", 5, ND, "", 0, ND},
        {28, "@", "OP_NUM", 4, ND, "", ND, ND},
        {30, "X", "DW", 1, ND, "G_DWELL", 16, ND},
        {31, "reg", "VAR_2", 4, ND, "", ND, ND},
        {32, "D", "DD1", 2, ND, "G_CUTCOM", ND, ND},
        {33, "I", "II", 1, ND, "", ND, ND},
        {34, "J", "JJ", 1, ND, "", ND, ND},
        {35, "K", "KK", 1, ND, "", ND, ND},
    };
    AxesChamps(k);
    RangsChamps(k, rangs, Taille(rangs), true);
    // Slot 35 is the last one.
    k.decodeur.nbCodes = 36;
    // Formats 7 and 8 are the two windows of the L word. They must stay adjoining: a changed end
    // in one needs the matching start in the other, or digits would be lost or read twice.
    static const Format formats[] = {
        {0, {0, 0, 0, 3, 0, ND, ND, ND, ND}}, {1, {1, 0, 0, 5, 3, ND, 1, ND, ND}},
        {2, {0, 0, 0, 2, 0, ND, ND, ND, ND}}, {3, {0, 0, 0, 5, 0, ND, ND, ND, ND}},
        {4, {0, 0, 0, 6, 0, ND, ND, ND, ND}}, {5, {0, 0, 0, 6, 0, ND, ND, ND, ND}},
        {6, {0, 1, 0, 2, 0, ND, ND, ND, ND}}, {7, {0, 0, ND, 6, 0, ND, ND, 1, 3}},
        {8, {0, 0, ND, 6, 0, ND, ND, 4, 99}},
    };
    Formats(k, formats, sizeof formats / sizeof *formats);
    // Here entries 40 to 44 are covered, against 40 to 42 in SyntaxeSinumerik, and entries 15, 22
    // to 25 and 51 are not written.
    static const Fonctions fonctions[] = {
        {0, 3, 0, 1},    {4, 4, 4, 0},    {17, 19, 17, 1}, {40, 44, 40, 1}, {53, 57, 53, 1},
        {60, 61, 58, 1}, {80, 80, 80, 1}, {81, 85, 81, 2}, {86, 86, 89, 2}, {87, 87, 86, 2},
        {88, 88, 76, 2}, {89, 89, 87, 2}, {90, 91, 90, 1}, {92, 92, 52, 1}, {94, 95, 94, 1},
    };
    FonctionsNumerotees(k, fonctions, sizeof fonctions / sizeof *fonctions);
    // Index 1 is left out and keeps its value; 7 and 8 both store 8.
    static const Plage m[] = {{0, 0, 0},    {2, 6, 2},    {7, 7, 8},    {8, 11, 8},
                              {19, 19, 19}, {30, 30, 30}, {40, 42, 40}, {99, 99, 17}};
    ReelsM(k, m, sizeof m / sizeof *m);
    // Only ten indices are set, so the other integer settings come from the defaults.
    static const int entiers[][2] = {{0, 1000}, {1, 2000}, {2, 3000}, {19, 100}, {41, 13},
                                     {42, 14},  {43, 15},  {44, 16},  {45, -1},  {46, -1}};
    Entiers(k, entiers, sizeof entiers / sizeof *entiers);
    Reels238(k, 120.0f, 177.0f, 0.01f, 177.0f);
}

// Sets an end-of-tape character but no start character, and writes neither integer settings nor
// compensation limits; those stay as they were.
void SyntaxeFidia(NoyauAncien& k)
{
    ConfigurationControleur& c = Dec(k).cfg;
    c.avertitLongueurSansPoint = 0;
    c.caracteresCommentaires[0] = '(';
    c.caracteresCommentaires[1] = ')';
    c.caractereFinBande = '%';
    // H appears twice with the same format; the G_DWELL mask on slot 20 is what separates the
    // dwell from the cycle word of slot 19. Slot 11 is not written.
    static const Rang rangs[] = {
        {0, "G", "GG", 0, 5, "", ND, ND},
        {10, "T", "TTREG", 0, ND, "", ND, ND},
        {12, "F", "FF", 2, ND, "", ND, ND},
        {13, "F", "FI", 3, ND, "", ND, ND},
        {14, "S", "SS", 2, ND, "", ND, ND},
        {15, "Q", "AXE_Q", 1, ND, "G_PLAN", ND, ND},
        {16, "R", "C_RRI", 1, ND, "G_CYCLE", ND, ND},
        {17, "E", "C_EEI", 1, ND, "G_CYCLE", ND, ND},
        {18, "D", "C_II", 1, ND, "G_CYCLE", ND, ND},
        {19, "H", "C_DW", 4, ND, "", ND, ND},
        {20, "H", "DW", 4, ND, "G_DWELL", ND, ND},
        {21, "M", "MM", 0, 3, "", ND, ND},
        {22, "I", "II", 1, ND, "", ND, ND},
        {23, "J", "JJ", 1, ND, "", ND, ND},
        {24, "K", "KK", 1, ND, "", ND, ND},
    };
    // True gives X, Y and Z the functions 2, 3 and 4.
    Axes(k, true);
    RangsEntiers(k, rangs, Taille(rangs));
    // Slot 24 is the last one.
    k.decodeur.nbCodes = 25;
    static const Format formats[] = {
        {0, {0, 1, 0, 2, 0, ND, ND, ND, ND}}, {1, {0, 0, 0, 6, 3, ND, ND, ND, ND}},
        {2, {0, 0, 0, 5, 0, ND, ND, ND, ND}}, {3, {0, 0, 0, 3, 2, ND, ND, ND, ND}},
        {4, {0, 0, 0, 3, 0, ND, ND, ND, ND}},
    };
    Formats(k, formats, sizeof formats / sizeof *formats);
    // Entries 82 and 87 get the number -2, which is a written value and not the ND marker. Entry
    // 81 gets 82, so entry and number are shifted there. Entry 0 has action 0, unlike entries 1 to
    // 3.
    static const Fonctions fonctions[] = {
        {0, 0, 0, 0},    {1, 3, 1, 1},    {4, 4, 4, 0},    {17, 19, 17, 2}, {40, 44, 40, 1}, {54, 54, 54, 1},
        {80, 80, 80, 1}, {81, 81, 82, 1}, {82, 82, -2, 1}, {83, 86, 83, 1}, {87, 87, -2, 1}, {90, 95, 90, 1},
    };
    FonctionsNumerotees(k, fonctions, sizeof fonctions / sizeof *fonctions);
    static const Plage m[] = {{0, 9, 0}, {19, 19, 19}, {30, 30, 30}};
    ReelsM(k, m, sizeof m / sizeof *m);
}

// Whole rows are written through RangsEntiers. Integer settings and compensation limits are not
// touched.
void SyntaxeMaho(NoyauAncien& k)
{
    ConfigurationControleur& c = Dec(k).cfg;
    c.avertitLongueurSansPoint = 0;
    c.caracteresCommentaires[0] = '(';
    c.caracteresCommentaires[1] = ')';
    c.caractereDebutBande = '%';
    // A character code, as in the default family.
    c.caractereFinBande = 4;
    // T in slot 10 continues in slot 11, so one T word serves both rows. X, Y, Z, B, I, J, K and R
    // take other meanings under G_CYCLE. "N1=" and "N2=" are addresses with the digit and the
    // equals sign as part of their letters. M has no count here and gets 1, where several other
    // families give it 3.
    static const Rang rangs[] = {
        {0, "G", "GG", 0, 5, "", ND, ND},
        {10, "T", "TT1", 2, ND, "", ND, 11},
        {11, "T", "DD", 2, ND, "", ND, ND},
        {12, "F", "FF", 4, ND, "", ND, ND},
        {13, "R", "RAD", 1, ND, "", ND, ND},
        {14, "S", "SS", 4, ND, "", ND, ND},
        {15, "X", "C_DW", 1, ND, "G_CYCLE", ND, ND},
        {16, "Y", "C_RRI", 1, ND, "G_CYCLE", ND, ND},
        {17, "Z", "C_EEI", 1, ND, "G_CYCLE", ND, ND},
        {18, "B", "C_TT", 1, ND, "G_CYCLE", ND, ND},
        {19, "I", "C_II1", 1, ND, "G_CYCLE", ND, ND},
        {20, "K", "C_II", 1, ND, "G_CYCLE", ND, ND},
        {21, "M", "MM", 0, ND, "", ND, ND},
        {22, "X", "DW", 5, ND, "G_DWELL", ND, ND},
        {23, "PM", "PRG_1", 4, ND, "", ND, ND},
        {24, "MM", "PRG_2", 4, ND, "", ND, ND},
        {25, "E", "VAR_1", 4, ND, "", ND, ND},
        {26, "=", "OP_EGAL2", 1, ND, "", ND, ND},
        {27, "+", "OP_PLUS", 1, ND, "", ND, ND},
        {28, "-", "OP_MOINS", 1, ND, "", ND, ND},
        {29, "*", "OP_MULT", 1, ND, "", ND, ND},
        {30, "/", "OP_DIV", 1, ND, "", ND, ND},
        {31, "=-", "OP_EGAL3", 1, ND, "", ND, ND},
        {32, "COS", "FUN_COS", 1, ND, "", ND, ND},
        {33, "SIN", "FUN_SIN", 1, ND, "", ND, ND},
        {34, "TAN", "FUN_TAN", 1, ND, "", ND, ND},
        {35, "I", "II", 1, ND, "", ND, ND},
        {36, "J", "JJ", 1, ND, "", ND, ND},
        {37, "K", "KK", 1, ND, "", ND, ND},
        {38, "J", "C_BC", 1, ND, "G_CYCLE", ND, ND},
        {39, "N=", "PRG", 1, ND, "", ND, ND},
        {40, "N1=", "NN1", 2, ND, "", ND, ND},
        {41, "N2=", "NN2", 2, ND, "", ND, ND},
        {42, "J=", "REP", 2, ND, "", ND, ND},
        {43, "R", "C_DIA", 2, ND, "G_CYCLE", ND, ND},
    };
    Axes(k, true);
    RangsEntiers(k, rangs, Taille(rangs));
    // Slot 43 is the last one.
    k.decodeur.nbCodes = 44;
    static const Format formats[] = {
        {0, {0, 0, 0, 2, 0, ND, ND, ND, ND}}, {1, {1, 0, 0, 6, 3, ND, ND, ND, ND}},
        {2, {0, 0, 0, 4, 0, ND, ND, ND, ND}}, {3, {0, 0, 0, 2, 0, ND, ND, ND, ND}},
        {4, {0, 0, 0, 5, 0, ND, ND, ND, ND}}, {5, {1, 0, 0, 2, 2, ND, ND, ND, ND}},
    };
    Formats(k, formats, sizeof formats / sizeof *formats);
    // Both uses of ND occur here. Entries 87 to 89 get action 1 and keep their numbers; entries
    // 157 to 159 get the numbers 87 to 89 and keep their actions. The ND in the number column is
    // cast because that field is a float.
    static const Fonctions fonctions[] = {
        {0, 3, 0, 1},           {4, 4, 4, 0},    {11, 11, 79, 1},   {17, 19, 17, 1},   {40, 42, 40, 1},
        {52, 52, 28, 1},        {54, 59, 54, 1}, {77, 77, 22, 1},   {82, 82, 81, 1},   {83, 86, 83, 1},
        {87, 89, float(ND), 1}, {90, 95, 90, 1}, {119, 120, 43, 1}, {121, 121, 14, 1}, {157, 159, 87, ND},
    };
    FonctionsNumerotees(k, fonctions, sizeof fonctions / sizeof *fonctions);
    // Index 2 stores 30, and index 1 is not written.
    static const Plage m[] = {{0, 0, 0}, {2, 2, 30}, {3, 9, 3}, {13, 13, 13}, {19, 19, 19}};
    ReelsM(k, m, sizeof m / sizeof *m);
}

// Also changes the decoding state, not just the configuration: with centre mode 2,
// DecodeBandeComplete sets its ISO centre output mode to 0, since 1 and 3 are the modes that give
// 1.
void SyntaxeHeiden(NoyauAncien& k)
{
    ConfigurationControleur& c = Dec(k).cfg;
    c.avertitLongueurSansPoint = 0;
    // Zeros remove the bracket pair that the defaults may have set; without them parentheses could
    // stay in force as comment characters.
    c.caracteresCommentaires[0] = 0;
    c.caracteresCommentaires[1] = 0;
    c.caracteresCommentaires[4] = ';';
    c.caracteresCommentaires[5] = '%';
    c.caractereDebutBande = '%';
    c.caractereFinBande = '%';
    // The slot of the row with empty letters, OP_EGAL in slot 31; the two must change together.
    c.codeSansLettres = 31;
    // I, J and K give the circle centre itself.
    Dec(k).tr.modeCentre = 2;
    // Two chains run through this table: T from slot 10 to 13 and then 14, and L from slot 22 to
    // 36. The signs have two rows each: under G_COND slots 34 and 35 add and subtract, while slots
    // 37 and 38, without a group, carry other functions. Slots 15 to 17, 23 and 27 are not
    // written.
    static const Rang rangs[] = {
        {0, "G", "GG", 0, 5, "", ND, ND},
        {10, "T", "TT1", 2, ND, "", ND, 13},
        {11, "F", "FF", 3, ND, "", ND, ND},
        {12, "S", "SS", 3, ND, "", ND, ND},
        {13, "T", "DD0", 2, ND, "", ND, 14},
        {14, "T", "HH0", 2, ND, "", ND, ND},
        {18, "M", "MM", 0, 3, "", ND, ND},
        {19, "F", "DW", 4, ND, "", ND, ND},
        {20, "L", "T_LEN", 4, ND, "G_DEF", ND, ND},
        {21, "R", "T_RAD", 4, ND, "G_DEF", ND, ND},
        {22, "L", "PRG1", 6, ND, "", ND, 36},
        {24, "I", "II", 1, ND, "", ND, ND},
        {25, "J", "JJ", 1, ND, "", ND, ND},
        {26, "K", "KK", 1, ND, "", ND, ND},
        {28, "P", "VAR_1", 0, ND, "", ND, ND},
        {29, "Q", "VAR_2", 5, ND, "", ND, ND},
        {30, "L", "LAB", 5, ND, "G_LAB", ND, ND},
        {31, "", "OP_EGAL", 1, ND, "", ND, ND},
        {32, "ORG", "ORG", 5, ND, "", ND, ND},
        {33, "D", "OP_NUM", 5, ND, "", ND, ND},
        {34, "+", "OP_PLUS", 1, ND, "G_COND", ND, ND},
        {35, "-", "OP_MOINS", 1, ND, "G_COND", ND, ND},
        {36, "L", "REP", 7, ND, "", ND, ND},
        {37, "+", "OP_EGAL2", 1, ND, "", ND, ND},
        {38, "-", "OP_EGAL3", 1, ND, "", ND, ND},
        {39, "X", "NOACT", 1, ND, "G_FORM", ND, ND},
        {40, "Y", "NOACT", 1, ND, "G_FORM", ND, ND},
        {41, "Z", "NOACT", 1, ND, "G_FORM", ND, ND},
        {42, "@", "C_RRI", 1, ND, "", ND, ND},
        {43, "@", "C_EEI", 1, ND, "", ND, ND},
        {44, "@", "C_II", 1, ND, "", ND, ND},
        {45, "@", "C_DW", 1, ND, "", ND, ND},
    };
    Axes(k, true);
    RangsEntiers(k, rangs, Taille(rangs));
    // Slot 45 is the last one.
    k.decodeur.nbCodes = 46;
    // Formats 6 and 7, for the two rows of the L chain, differ only in the first digit field, 1
    // against -1; neither writes the last digit field.
    static const Format formats[] = {
        {0, {0, 1, 0, 2, 0, ND, ND, ND, ND}}, {1, {2, 0, 0, 6, 3, ND, ND, ND, ND}},
        {2, {0, 2, 0, 2, 0, ND, ND, ND, ND}}, {3, {0, 0, 0, 5, 0, ND, ND, ND, ND}},
        {4, {2, 0, 0, 6, 2, ND, ND, ND, ND}}, {5, {0, 0, 0, 6, 0, ND, ND, ND, ND}},
        {6, {1, 0, ND, 6, 3, ND, 1, 1, ND}},  {7, {1, 0, ND, 6, 3, ND, 1, -1, ND}},
    };
    Formats(k, formats, sizeof formats / sizeof *formats);
    // Most renumbered entries have action 0: 31 and 32 get 30 and 31, 38 gets 98, 51 gets 28, 60
    // gets 54 and 62 gets 53.
    static const Fonctions fonctions[] = {
        {0, 3, 0, 1},    {4, 4, 4, 0},    {17, 19, 17, 1}, {31, 32, 30, 0}, {38, 38, 98, 0},
        {40, 44, 40, 1}, {51, 51, 28, 0}, {60, 60, 54, 0}, {62, 62, 53, 0}, {70, 71, 70, 1},
        {81, 81, 81, 0}, {83, 84, 83, 0}, {90, 91, 90, 1}, {99, 99, 99, 1},
    };
    FonctionsNumerotees(k, fonctions, sizeof fonctions / sizeof *fonctions);
    // Index 52 stores 91 and index 88 stores 99; the other ranges store their own index.
    static const Plage m[] = {{0, 6, 0},    {8, 9, 8},    {13, 14, 13}, {30, 30, 30},
                              {52, 52, 91}, {88, 88, 99}, {89, 89, 89}};
    ReelsM(k, m, sizeof m / sizeof *m);
    // Just two integer settings; the compensation limits are not written.
    static const int entiers[][2] = {{25, 0}, {29, 108}};
    Entiers(k, entiers, sizeof entiers / sizeof *entiers);
}

// Writes no end-of-tape character and is the one family here to set the call brackets '<' and '>'.
void SyntaxePlasma(NoyauAncien& k)
{
    ConfigurationControleur& c = Dec(k).cfg;
    c.avertitLongueurSansPoint = 0;
    c.caracteresCommentaires[0] = '(';
    c.caracteresCommentaires[1] = ')';
    c.caracteresCommentaires[4] = '#';
    c.crochetsAppel[0] = '<';
    c.crochetsAppel[1] = '>';
    c.caractereDebutBande = '%';
    // T runs through three rows, slot 13 to 14 to 20, while slot 26 is a separate T for the dwell
    // under G_DWELL. "XYZ" and "XYZB" are addresses of several letters, beside the single-letter
    // axis rows. Slots 21, 22 and 30 to 32 are not written.
    static const Rang rangs[] = {
        {0, "G", "GG", 0, 5, "", ND, ND},
        {10, "I", "II", 1, ND, "", ND, ND},
        {11, "J", "JJ", 1, ND, "", ND, ND},
        {12, "K", "KK", 1, ND, "", ND, ND},
        {13, "T", "TT", 5, ND, "", ND, 14},
        {14, "T", "DD1", 6, ND, "", ND, 20},
        {15, "F", "FF", 2, ND, "", ND, ND},
        {16, "F", "FI", 3, ND, "", ND, ND},
        {17, "S", "SS", 2, ND, "", ND, ND},
        {18, "M", "MM", 0, ND, "", ND, ND},
        {19, "V", "NOACT", 1, ND, "", ND, ND},
        {20, "T", "HH0", 6, ND, "", ND, ND},
        {23, "P", "PP", 1, ND, "", ND, ND},
        {24, "Q", "QQ", 1, ND, "", ND, ND},
        {25, "R", "RR", 1, ND, "", ND, ND},
        {26, "T", "DW", 4, ND, "G_DWELL", ND, ND},
        {27, "XYZ", "AXE", 0, ND, "", ND, ND},
        {28, "XYZB", "AXE", 0, ND, "", ND, ND},
        {29, "%", "PRG_1", 2, ND, "", ND, ND},
        {33, ":N", "NN1", 2, ND, "", ND, ND},
        {34, "=-", "OP_EGAL1", 1, ND, "", ND, ND},
        {35, "=", "OP_EGAL", 1, ND, "", ND, ND},
        {36, "+", "OP_PLUS", 1, ND, "G_EGAL", ND, ND},
        {37, "-", "OP_MOINS", 1, ND, "G_EGAL", ND, ND},
        {38, "*", "OP_MULT1", 1, ND, "G_EGAL", ND, ND},
        {39, "/", "OP_DIV1", 1, ND, "G_EGAL", ND, ND},
        {40, "~", "VAR_3", 2, ND, "", ND, ND},
        {41, "GOTO", "COND_GOTO", 2, ND, "", ND, ND},
        {42, "SIN", "FUN_SIN", 1, ND, "", ND, ND},
        {43, "TAN", "FUN_TAN", 1, ND, "", ND, ND},
        {44, "O", "ORG", 2, ND, "", ND, ND},
        {45, "OUT", "VAR_1", 2, ND, "", ND, ND},
    };
    AxesChamps(k);
    RangsChamps(k, rangs, Taille(rangs), true);
    // Slot 45 is the last one.
    k.decodeur.nbCodes = 46;
    // Formats 5 and 6 serve the T chain. Both start at digit 1, but format 6 also writes a last
    // digit field of -99 and leaves the leading zeros field as it was.
    static const Format formats[] = {
        {0, {0, 0, 0, 2, 0, ND, ND, ND, ND}},  {1, {1, 0, 0, 5, 3, ND, 1, ND, ND}},
        {2, {0, 0, 0, 5, 0, ND, ND, ND, ND}},  {3, {1, 0, 0, 5, 2, ND, 1, ND, ND}},
        {4, {1, 0, 0, 2, 2, ND, 1, ND, ND}},   {5, {1, 0, ND, 5, 3, ND, 1, 1, ND}},
        {6, {1, ND, ND, 5, 3, ND, 1, 1, -99}},
    };
    Formats(k, formats, sizeof formats / sizeof *formats);
    // Entry 52 gets 53, entry 60 gets 92 and entry 78 gets 27; the others keep their own index as
    // number.
    static const Fonctions fonctions[] = {
        {0, 3, 0, 1},    {4, 4, 4, 0},    {17, 19, 17, 2}, {40, 42, 40, 1}, {52, 52, 53, 1},
        {60, 60, 92, 1}, {78, 78, 27, 1}, {80, 80, 80, 1}, {90, 95, 90, 1},
    };
    FonctionsNumerotees(k, fonctions, sizeof fonctions / sizeof *fonctions);
    static const Plage m[] = {{0, 11, 0}, {13, 14, 13}, {19, 19, 19}, {30, 30, 30}};
    ReelsM(k, m, sizeof m / sizeof *m);
    // Two integer settings only, at the indices 19 and 29.
    static const int entiers[][2] = {{19, 1}, {29, 2}};
    Entiers(k, entiers, sizeof entiers / sizeof *entiers);
}

// The shortest of the row tables, written field by field. No end-of-tape character, integer
// setting or compensation limit is set.
void SyntaxeGenelec(NoyauAncien& k)
{
    ConfigurationControleur& c = Dec(k).cfg;
    // The other families write 0 or 1 here; this one uses a third value.
    c.avertitLongueurSansPoint = 2;
    c.caracteresCommentaires[0] = '(';
    c.caracteresCommentaires[1] = ')';
    c.caracteresCommentaires[4] = '$';
    c.caractereDebutBande = '%';
    // T in slot 13 continues in slot 20 through formats 4 and 5, which cover digits 1 to 2 and 3
    // to 4: T1234 gives 12 to TT and 34 to DD. D in slot 14 reaches the same function DD by its
    // own letter. S is SSMAX under G_SPINDL in slot 16 and SS in slot 17.
    static const Rang rangs[] = {
        {0, "G", "GG", 0, 5, "", ND, ND},          {10, "I", "II", 1, ND, "", ND, ND},
        {11, "J", "JJ", 1, ND, "", ND, ND},        {12, "K", "KK", 1, ND, "", ND, ND},
        {13, "T", "TT", 4, ND, "", ND, 20},        {14, "D", "DD", 0, ND, "", ND, ND},
        {15, "F", "FF", 2, ND, "", ND, ND},        {16, "S", "SSMAX", 2, ND, "G_SPINDL", ND, ND},
        {17, "S", "SS", 2, ND, "", ND, ND},        {18, "M", "MM", 0, ND, "", ND, ND},
        {19, "R", "SSRAD", 1, ND, "", ND, ND},     {20, "T", "DD", 5, ND, "", ND, ND},
        {26, "X", "DW", 3, ND, "G_DWELL", ND, ND}, {29, "%", "PRG_1", 2, ND, "", ND, ND},
        {33, ":", "NN1", 2, ND, "", ND, ND},
    };
    AxesChamps(k);
    RangsChamps(k, rangs, Taille(rangs), true);
    // Slot 33 is the last one; several slots below it, such as 21 to 25, are not written but still
    // lie inside the count.
    k.decodeur.nbCodes = 34;
    // The windows of formats 4 and 5 must stay adjoining, since together they divide the T number.
    static const Format formats[] = {
        {0, {0, 1, 0, 2, 0, ND, ND, ND, ND}}, {1, {0, 0, 0, 5, 3, ND, ND, ND, ND}},
        {2, {0, 0, 0, 5, 0, ND, ND, ND, ND}}, {3, {0, 0, 0, 5, 3, ND, ND, ND, ND}},
        {4, {0, 0, ND, 6, 0, ND, ND, 1, 2}},  {5, {0, 0, ND, 6, 0, ND, ND, 3, 4}},
    };
    Formats(k, formats, sizeof formats / sizeof *formats);
    // Entries 1 to 3 get 21 to 23, while 11 to 13 get 1 to 3, so the numbers 1 to 3 are found ten
    // entries higher than in the other families. Entry 0 is not written.
    static const Fonctions fonctions[] = {
        {1, 3, 21, 1},   {4, 4, 4, 0},    {11, 13, 1, 1},  {17, 19, 17, 1}, {40, 42, 40, 1},
        {53, 55, 53, 1}, {70, 71, 70, 1}, {80, 80, 80, 2}, {81, 85, 81, 1}, {86, 86, 88, 1},
        {87, 87, 87, 1}, {88, 88, 86, 1}, {89, 92, 89, 1}, {94, 97, 94, 1},
    };
    FonctionsNumerotees(k, fonctions, sizeof fonctions / sizeof *fonctions);
    // Indices 41 and 42 store 20 and 21; the other ranges store their own index.
    static const Plage m[] = {{0, 9, 0}, {30, 30, 30}, {41, 42, 20}, {80, 81, 80}};
    ReelsM(k, m, sizeof m / sizeof *m);
}
