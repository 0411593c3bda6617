/*
 * Splits the text of a program block into words, each an address matched in the code table and
 * then its value, for several controller dialects. LitAdresseMot adds a word and LitValeurMot
 * fills the last word added, so the address must be read first. A bracketed value goes to
 * EvalueCrochets, which runs the same pair over the expression, resolves the codes and reduces the
 * words to one number. RecritInstruction first turns loops and conditions into forms those readers
 * accept. Positions handed back usually stand on the last character consumed, and dialect state is
 * shared through the lec structure of the decoder.
 */
#include "legacy/decoder/LectureMots.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "legacy/decoder/BlocDecodeur.h"
#include "legacy/decoder/EcrituresTrajet.h"
#include "legacy/decoder/EntiersLus.h"
#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/decoder/ExpressionsBloc.h"
#include "legacy/decoder/InterfaceDecodeur.h"
#include "legacy/decoder/MotsBloc.h"
#include "legacy/decoder/NomsFonctions.h"
#include "legacy/decoder/OutilsVariables.h"
#include "legacy/decoder/ParcoursMots.h"
#include "legacy/decoder/RapportDecodeur.h"
#include "legacy/decoder/ResolutionCodes.h"
#include "legacy/decoder/VariablesControleur.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/ParametresFichiers.h"
#include "platform/win32/WinFile.h"

namespace {

BlocDecode& B(NoyauAncien& k) { return Dec(k).bloc; }
// Gives a null character outside the text, so the readers below can look one or two characters
// ahead, or start at the end of the text, without testing the length first.
char At(const std::string& t, int p) { return p >= 0 && p < int(t.size()) ? t[size_t(p)] : '\0'; }

// The last word added, which is the one waiting for its value. With no word yet it falls back on
// slot 0, so the index never becomes -1.
MotBloc& Courant(NoyauAncien& k)
{
    BlocDecode& b = B(k);
    return b.mots[b.nbMots > 0 ? b.nbMots - 1 : 0];
}

int FonctionCourante(NoyauAncien& k) { return FonctionMot(k, B(k).nbMots - 1); }

// The value of a declared variable by its type into the current word.
void ValeurDeclaree(NoyauAncien& k, int i, MotBloc& m, float& valeur)
{
    EtatDecodeur& d = Dec(k);
    VariableDeclaree& v = d.declarees[i];
    // The type numbers are those LitParametresAppel gives to declarations: 1 integer, 2 character,
    // 3 text, 4 axis, 5 frame, 6 boolean, and anything else a real. StockeDeclaree switches on the
    // same numbers in the other direction, so a new type has to be added in both.
    switch (v.type) {
    case 1:
    case 6: valeur = float(v.entier); break;
    case 2: valeur = float(static_cast<unsigned char>(v.caractere)); break;
    case 3:
        valeur = 0.0f;
        // The current text moves to the previous one before it is overwritten; in the other order
        // both would hold the new text. The number given for a text is 0, the text itself
        // travelling in the word and in lec.
        d.lec.textePrecedent = d.lec.texteCourant;
        d.lec.texteCourant = v.texte;
        m.texte = v.texte;
        m.drapeauTexte = 1;
        break;
    case 4: valeur = float(IndiceLettreAxe(v.caractere)); break;
    case 5:
        valeur = 0.0f;
        // A frame does not fit in a word, so it travels through lec.repere: read into it here and
        // stored from it by StockeDeclaree. Whatever fills that buffer in between is what gets
        // stored.
        std::memcpy(d.lec.repere, v.repere, sizeof v.repere);
        break;
    default: valeur = v.reel; break;
    }
}

// A name up to the closing bracket (nesting counted), control characters dropped.
std::string NomEntreCrochets(const std::string& t, int& p, char ouvre, char ferme)
{
    std::string nom;
    // The depth starts at 1 because p stands on the opening bracket. For "[A[1]]" with p at 0 the
    // inner pair takes the depth to 2 and back, the name is "A[1]" and p ends at 5, on the outer
    // closing bracket. When both brackets are the same character there is no nesting and the first
    // one met closes.
    int profondeur = 1;
    int q = p + 1;
    for (; q < int(t.size()); ++q) {
        const char c = t[size_t(q)];
        if (c == ouvre && ouvre != ferme) ++profondeur;
        if (c == ferme && --profondeur == 0) break;
        // Past 79 characters the name stops growing but the scan goes on, so that p still reaches
        // the closing bracket. Without a closing bracket p ends at the length of the text.
        if (static_cast<unsigned char>(c) >= 32 && nom.size() < 79) nom += c;
    }
    p = q;
    return nom;
}

// The dotted system words of the NUM dialect.
int MotSysteme(NoyauAncien& k, std::string& texte, int& p)
{
    EtatDecodeur& d = Dec(k);
    MotBloc& m = Courant(k);
    const int debut = p;
    int q = p + 1;
    int banque = 0;
    // A second point selects bank 1, the saved values, instead of the current ones. In both cases
    // q ends on the first letter of the name, and s one character before it, since the names in
    // the tables below begin with their point.
    if (At(texte, q) == '.') {
        banque = 1;
        ++q;
    }
    m.decimales = 0;
    m.signe = 2;
    m.fraction = 0;
    const char* s = texte.c_str() + q - 1; // on the point before the name
    auto Commence = [&](const char* nom) { return std::strncmp(s, nom, std::strlen(nom)) == 0; };
    struct Direct {
        const char* nom;
        int emplacement;
    } const directs[] = {{".RF", 1}, {".RS", 2},  {".RT", 3},  {".RDX", 4},  {".RD", 5},    {".RNC", 6},
                         {".RN", 7}, {".RED", 8}, {".REC", 9}, {".RG4", 10}, {".RG80", 11}, {".RXH", 12}};
    // The longest direct name at the position.
    const Direct* trouve = nullptr;
    // Some names begin others, such as .RD and .RDX or .RN and .RNC, so the longest match is kept
    // whatever the order of the table.
    for (const Direct& x : directs)
        if (Commence(x.nom) && (!trouve || std::strlen(x.nom) > std::strlen(trouve->nom))) trouve = &x;
    if (trouve) {
        float v = 0.0f;
        const Interpreteur& in = d.in;
        const int niveau = d.lec.niveau;
        switch (trouve->emplacement) {
        case 1: v = in.modeAvance == 1 ? in.avanceTour : in.avanceMinute; break;
        case 2: v = d.lec.etatS; break;
        case 3: v = float(d.lec.etatT); break;
        case 4: v = float(d.lec.directionAxeOutil); break;
        case 5: v = float(d.lec.correcteurNumero); break;
        case 7: v = niveau >= 0 ? float(d.lec.niveaux[niveau].sequenceCourante) : 0.0f; break;
        case 10: v = d.lec.etatG4; break;
        case 11: v = float(d.lec.etatG80); break;
        case 12: v = float(niveau + 1); break;
        default: v = 0.0f; break;
        }
        // With two points the value comes from the saved states, at the slot number less one:
        // "..RG80" is slot 11 and reads sauvegardes[10]. Slots 6, 8 and 9 give 0 in both banks.
        if (banque)
            v = trouve->emplacement == 6 || trouve->emplacement == 8 || trouve->emplacement == 9
                    ? 0.0f
                    : d.lec.sauvegardes[trouve->emplacement - 1];
        m.valeur = v;
        m.entier = EntierLu(v, 0);
        // Leaves p on the last letter of the name. For ".RG80" at 0, q is 1 and the name has 5
        // characters, so p becomes 0 + 5 - 1 = 4 and the caller goes on from 5.
        p = q - 1 + int(std::strlen(trouve->nom)) - 1;
        return 0;
    }
    if (Commence(".L")) {
        const int n = std::atoi(s + 2);
        const bool existe = TrouveVariable(k, 1, 3, n) != nullptr;
        // An existence test, not a read: one point gives 1 when the variable exists and -1 when it
        // does not, two points give the opposite. The rest of the text is consumed with it.
        m.valeur = (existe != (banque == 1)) ? 1.0f : -1.0f;
        p = int(texte.size()) - 1;
        return 0;
    }
    struct Indexe {
        const char* nom;
        int table; // 0 BG, 1 BM, 2 to 13 the axis tables, 14 and 15 the IBE tables
        bool reglable;
    } const indexes[] = {{".BG", 0, true},     {".BM", 1, true},     {".IBX(", 2, true},   {".IBX1(", 3, false},
                         {".IBX2(", 4, false}, {".IBXM(", 5, false}, {".IBI(", 6, false},  {".IBP(", 7, false},
                         {".IBE0(", 14, true}, {".IBE1(", 15, true}, {".IRX(", 8, false},  {".IRTX(", 9, false},
                         {".IRI(", 10, false}, {".IRP(", 11, false}, {".IRH(", 12, false}, {".IRDI(", 13, false}};
    const Indexe* ix = nullptr;
    // No name here begins another, because the numbered ones include their opening bracket:
    // ".IBX(" cannot match ".IBX1(". At most one row fits, so the order of the rows does not
    // matter.
    for (const Indexe& x : indexes)
        if (Commence(x.nom)) ix = &x;
    if (!ix) {
        p = debut - 1;
        return -1;
    }
    int r = q - 1 + int(std::strlen(ix->nom));
    // Past six digits the index is beyond every table: it stops growing rather than wrap round.
    int n = 0;
    for (; std::isdigit(static_cast<unsigned char>(At(texte, r))); ++r)
        if (n < 1000000) n = n * 10 + (texte[size_t(r)] - '0');
    if (At(texte, r) == ')') ++r;
    // Stays null when the index is outside its table. A null entry reads as 0 and is never
    // written, which is what keeps an index typed in a program from reaching memory beyond the
    // arrays.
    float* entree = nullptr;
    if (ix->table == 0 && n >= 0 && n < 200) entree = &d.lec.etatsBG[banque][n];
    if (ix->table == 1 && n >= 0 && n < 200) entree = &d.lec.etatsBM[banque][n];
    // Twelve tables of nine values lie end to end in one bank. ".IRX(3)" is table 8, so its entry
    // is (8 - 2) * 9 + 3 = 57. The .IBE tables below are laid out the same way with 26 values
    // each, so ".IBE1(2)" is entry 28.
    if (ix->table >= 2 && ix->table <= 13 && n >= 0 && n < 9)
        entree = &d.lec.banquesIBX[banque][(ix->table - 2) * 9 + n];
    if (ix->table >= 14 && n >= 0 && n < 26) entree = &d.lec.banquesIBE[banque][(ix->table - 14) * 26 + n];
    const int premier = FonctionMot(k, 0);
    // When the block opens with a bit set or bit clear function, the name is a target and not a
    // value: the entry becomes 1 or 0 and the word keeps the index. Names not marked as settable
    // are read as usual even there.
    if (ix->reglable && entree && (premier == FN_BITCLEAR || premier == FN_BITSET)) {
        *entree = premier == FN_BITSET ? 1.0f : 0.0f;
        m.valeur = float(n);
    } else {
        m.valeur = entree ? *entree : 0.0f;
    }
    m.entier = EntierLu(m.valeur, 0);
    p = r - 1;
    return 0;
}

// Cuts blanks and control characters at both ends, that is every byte up to the space. A text made
// only of those gives an empty string.
std::string Rogne(const std::string& t)
{
    size_t a = 0, b = t.size();
    while (a < b && static_cast<unsigned char>(t[a]) <= ' ') ++a;
    while (b > a && static_cast<unsigned char>(t[b - 1]) <= ' ') --b;
    return t.substr(a, b - a);
}

// True when the block being read starts a loop still open on its level: the reading came back
// to it from the loop's end.
static bool BoucleOuverteAuBloc(const EtatDecodeur& d)
{
    const int n = d.lec.niveau;
    if (n < 0 || n >= NB_NIVEAUX_BANDE) return false;
    const long position = d.lec.niveaux[n].positionBloc;
    // Both the level and the position must agree: the same offset on another level belongs to a
    // different loop.
    for (const BoucleOuverte& b : d.lec.boucles)
        if (b.niveau == n && b.position == position) return true;
    return false;
}

// The FOR statement rewritten as an assignment and a WHILE loop over its variable: the start
// value on the first pass (its loop not open yet), the step after. NUM760 writes the assignment between the expression
// brackets, which the block reader carries out at once (CrochetsBloc), so that the loop test
// read next on the line tests the value it gives.
void RecritFor(NoyauAncien& k, std::string& texte, int p, bool num, char ouvre, char ferme)
{
    EtatDecodeur& d = Dec(k);
    // Traced for NUM760 with square brackets, "FOR L1=1 TO 5 BY 2 DO" gives the variable L1, the
    // assignment L1=1, the bound 5 and the step 2. The first pass yields "[L1=1] WHILE L1<=5DO"
    // and the later ones "[L1=L1+2] WHILE L1<=5DO". In the other dialect the assignment is written
    // without brackets and the step is 1.
    const std::string avant = texte.substr(0, size_t(p));
    const std::string corps = texte.substr(size_t(p) + 3);
    const size_t egal = corps.find('=');
    const std::string v = Rogne(corps.substr(0, egal));
    size_t arret = corps.find_first_of(num ? "TD" : "T");
    const bool descendant = num && arret != std::string::npos && corps[arret] == 'D';
    const std::string affectation = Rogne(corps.substr(0, arret));
    std::string borne, pasTexte;
    // DOWNTO also begins with DO, so for a descending loop the search starts six letters after the
    // stop word; otherwise the DO of DOWNTO would pass for the one that opens the body.
    const bool aDo =
        corps.find("DO") != std::string::npos && (!descendant || corps.find("DO", arret + 6) != std::string::npos);
    if (arret != std::string::npos) {
        // Skips the stop word itself, six letters for DOWNTO and two for TO.
        const size_t debutBorne = arret + (descendant ? 6 : 2);
        if (num) {
            const size_t finBorne = corps.find_first_of("DB", debutBorne);
            borne = Rogne(
                corps.substr(debutBorne, finBorne == std::string::npos ? std::string::npos : finBorne - debutBorne));
            const size_t by = corps.find("BY", debutBorne);
            if (by != std::string::npos) {
                const size_t finPas = corps.find('D', by + 2);
                pasTexte =
                    Rogne(corps.substr(by + 2, finPas == std::string::npos ? std::string::npos : finPas - by - 2));
            }
        } else {
            std::string reste = corps.substr(debutBorne);
            // The last DO is taken as the end of the bound, so an earlier one inside the bound
            // expression does not cut it short.
            const size_t dof = reste.rfind("DO");
            if (dof != std::string::npos) reste = reste.substr(0, dof);
            borne = Rogne(reste);
        }
    }
    const std::string comparaison = descendant ? ">=" : "<=";
    // The block is read again on each return from the end of the loop. An open loop at this
    // position means the variable already has a value, so the step is applied instead of the start
    // value; writing the start value again would keep the loop from ending.
    const std::string tete = !BoucleOuverteAuBloc(d)
                                 ? affectation
                                 : v + "=" + v + (descendant ? "-" : "+") + (pasTexte.empty() ? "1" : pasTexte);
    if (num)
        texte = ouvre + tete + ferme + " WHILE " + v + comparaison + borne + (aDo ? "DO" : "");
    else
        texte = avant + tete + " WHILE " + v + (arret != std::string::npos ? comparaison : "") + borne + " DO";
    // Tells RecritInstruction that the next WHILE comes from a FOR. It then gives the word the
    // code FN_COND_FOR and clears the flag.
    d.lec.forEnAttente = 1;
}

// A program file of the channel's program folder, as written, in capitals, in small letters.
bool ProgrammeExiste(NoyauAncien& k, const std::string& nom)
{
    // An empty name or a channel without a program folder counts as no program, so no path is
    // built from half the parts. The three spellings serve where the file system tells capitals
    // from small letters.
    if (nom.empty()) return false;
    const CanalControleur& c = Dec(k).cfg.canaux[Dec(k).cfg.canalCourant];
    if (c.texte7.empty()) return false;
    std::string grand = nom, petit = nom;
    for (char& ch : grand) ch = char(std::toupper(static_cast<unsigned char>(ch)));
    for (char& ch : petit) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    for (const std::string& n : {nom, grand, petit})
        if (WinAccess((c.texte7 + n + c.texte9).c_str(), 0) == 0) return true;
    return false;
}

// Stores a value into a declared variable by its type.
void StockeDeclaree(NoyauAncien& k, int i, float valeur, const std::string& texteValeur, bool texte)
{
    EtatDecodeur& d = Dec(k);
    VariableDeclaree& v = d.declarees[i];
    // The axis letter is stored from its index: 0 is X, 4 is V, 8 is C. A value outside 0 to 8
    // falls back on X.
    static const char lettres[] = "XYZUVWABC";
    switch (v.type) {
    case 1:
    case 6: v.entier = EntierLu(valeur, 0); break;
    case 2: v.caractere = texte && !texteValeur.empty() ? texteValeur[0] : char(EntierLu(valeur, 0)); break;
    // A number stored into a text variable is written by to_string, with six decimals: 5 becomes
    // "5.000000". The copy is cut to the size of the field.
    case 3: CopieBornee(v.texte, texte ? texteValeur : std::to_string(valeur), TAILLE_TEXTE_VARIABLE); break;
    case 4: v.caractere = valeur >= 0 && valeur < 9 ? lettres[int(valeur)] : 'X'; break;
    case 5: std::memcpy(v.repere, d.lec.repere, sizeof v.repere); break;
    default: v.reel = valeur; break;
    }
    TraceSymbole(k, i);
}

// The arguments of a call list: call parameters, or the declarations of a procedure header.
void LitParametresAppel(NoyauAncien& k, const std::string& texte, int q, bool entete)
{
    EtatDecodeur& d = Dec(k);
    // A call writes its arguments one level above the current one, because the called program is
    // not entered yet. When the header of that program is read its level has become the current
    // one, and the same array supplies the values.
    const int n = d.lec.niveau + (entete ? 0 : 1);
    if (n < 0 || n >= NB_NIVEAUX_BANDE) return;
    NiveauBande& niveau = d.lec.niveaux[n];
    char argument[180];
    int position = q;
    for (int a = 0; a < NB_ARGUMENTS_NIVEAU; ++a) {
        // The result tells the kind of argument: negative ends the list, 0 is a number, 3 a text,
        // and anything else is taken as the name of a variable. The position moves on at each
        // turn, so the index a is the rank of the argument in the list.
        const int r = LitArgumentAppel(texte.c_str(), &position, argument, sizeof argument);
        if (r < 0) break;
        if (!entete) {
            niveau.argumentDonne[a] = 1;
            if (r == 0) {
                niveau.arguments[a] = std::strtof(argument, nullptr);
            } else if (r == 3) {
                // A text argument has no number; the slot holds -1 and the text goes to
                // argumentsTextes at the same rank. The header finds it there and stores the text
                // in place of the number.
                niveau.arguments[a] = -1.0f;
                d.lec.argumentsTextes[a] = argument;
            } else {
                const int i = ChercheDeclaree(k, argument);
                // A name that is not declared passes 0. Variables of type 1 pass their integer,
                // the others their real field, and a text variable also passes its text through
                // argumentsTextes.
                niveau.arguments[a] =
                    i < 0 ? 0.0f : (d.declarees[i].type == 1 ? float(d.declarees[i].entier) : d.declarees[i].reel);
                if (i >= 0 && d.declarees[i].type == 3) d.lec.argumentsTextes[a] = d.declarees[i].texte;
            }
            continue;
        }
        // A parameter declaration: its type word, then its name.
        std::string decl = Rogne(argument);
        struct {
            int fonction, type;
        } const types[] = {{FN_VAR_REAL, 0}, {FN_VAR_INT, 1},   {FN_VAR_CHAR, 2}, {FN_VAR_STR, 3},
                           {FN_VAR_AXIS, 4}, {FN_VAR_FRAME, 5}, {FN_VAR_BOOL, 6}};
        int type = 0;
        for (const auto& t : types) {
            const char* l = NomCodeFonction(k, t.fonction);
            if (l && *l && decl.compare(0, std::strlen(l), l) == 0) {
                type = t.type;
                decl = decl.substr(std::strlen(l));
                // A size between the type word and the name, such as [20], is dropped up to its
                // closing bracket so that only the name is left. A declaration that starts with
                // none of the type words keeps type 0, a real.
                if (!decl.empty() && decl[0] == '[') decl = decl.substr(decl.find(']') + 1);
                break;
            }
        }
        const std::string nom = Rogne(decl);
        int i = ChercheDeclaree(k, nom);
        // A name already visible from this level gets a message but no second slot: the argument
        // is still stored below, into the variable that exists.
        if (i >= 0) {
            SignaleMessageFormat(k, 2, "%s  ->%s<-", TextePp(k, PP_VARIABLE_REDECLAREE), nom.c_str());
        } else {
            // A slot is free when its name is empty, and the first free one is taken. With none
            // left the parameter is reported, tablePleine is set and the reading goes on with the
            // next argument, without storing this one.
            for (int j = 0; j < NB_VARIABLES_DECLAREES && i < 0; ++j)
                if (d.declarees[j].nom.empty()) i = j;
            if (i < 0) {
                SignaleMessageFormat(k, 2, "%s  ->%s<-", TextePp(k, PP_VARIABLE_DECLAREE), nom.c_str());
                d.lec.tablePleine = 1;
                continue;
            }
            // The slot is reset as a whole before use, so that no value, text or frame of an
            // earlier variable shows through the new type.
            d.declarees[i] = VariableDeclaree{};
            CopieBornee(d.declarees[i].nom, nom, TAILLE_NOM_VARIABLE);
            d.declarees[i].niveau = d.lec.niveau;
            d.declarees[i].type = type;
        }
        const NiveauBande& appel = d.lec.niveaux[d.lec.niveau];
        StockeDeclaree(k, i, appel.arguments[a], d.lec.argumentsTextes[a], !d.lec.argumentsTextes[a].empty());
        // The text is used once and cleared, else a later call with a number at this rank would
        // look like a text. In modal state 2 it is kept, so that the header finds it again when it
        // is next read.
        if (d.lec.etatAppelModal != 2) d.lec.argumentsTextes[a].clear();
    }
}

// The assignment "NAME = expression" of a declared variable.
void AffecteDeclaree(NoyauAncien& k, int i, std::string& texte, int debut)
{
    EtatDecodeur& d = Dec(k);
    BlocDecode& b = d.bloc;
    if (d.declarees[i].type == 5) {
        float* r = d.lec.repere;
        for (int j = 0; j < TAILLE_REPERE; ++j) r[j] = 0.0f;
        // For a frame the expression is not evaluated: lec.repere becomes zeros with ones at 0, 4
        // and 8, the diagonal of a 3 by 3 matrix. The list of words is left as it was.
        r[0] = r[4] = r[8] = 1.0f;
        return;
    }
    std::string expression;
    bool guillemets = false;
    for (int p = debut; p < int(texte.size()) && expression.size() < 219; ++p) {
        // The copy ends at a semicolon outside quotes or at the closing quote, the quotes
        // themselves being left out. From "A;B" written in quotes it keeps A;B, the semicolon
        // included. At most 219 characters are kept.
        const char ch = texte[size_t(p)];
        if (ch == '"') {
            guillemets = !guillemets;
            if (!guillemets) break;
            continue;
        }
        if (!guillemets && ch == ';') break;
        expression += ch;
    }
    const bool estTexte = texte.find('"', size_t(debut)) != std::string::npos;
    float valeur = 0.0f;
    std::string t = Rogne(expression);
    if (!estTexte) {
        // EvalueCrochets works in the word list of the block itself, so the count is saved and put
        // back: words added for the expression must not stay behind as words of the block.
        const int sauve = b.nbMots;
        std::string e = t;
        int p = 0;
        valeur = EvalueCrochets(k, e, p, 0, 2);
        b.nbMots = sauve;
    } else if (FonctionMot(k, 0) != FN_CONCAT) {
        std::string sortie;
        SubstitueVariables(k, sortie, expression.c_str());
        t = sortie;
    }
    StockeDeclaree(k, i, valeur, t, estTexte);
    // The assignment is already done, so the word that named the variable loses its code, -1 being
    // the mark also given to undeclared names. An empty word is added after it when the block has
    // room.
    if (b.nbMots > 0) b.mots[b.nbMots - 1].code = -1;
    if (b.nbMots < NB_MOTS_BLOC) {
        b.mots[b.nbMots] = MotBloc{};
        ++b.nbMots;
    }
}

} // namespace

// Keeps a character that no address matched, up to the fixed size of the field. EvalueCrochets
// calls it for each such character other than a comma.
void AjouteNonLu(NoyauAncien& k, char c) { AjouteBorne(B(k).nonLu, c, TAILLE_NON_LU); }

// Gives the slot of a variable visible from the current level, or -1. Variables of deeper levels
// are hidden. The scan runs from the last slot down, so the highest slot wins when a name is
// declared twice. An empty name is refused at once, because free slots have empty names and would
// match.
int ChercheDeclaree(NoyauAncien& k, const std::string& nom)
{
    EtatDecodeur& d = Dec(k);
    if (nom.empty()) return -1;
    for (int i = NB_VARIABLES_DECLAREES - 1; i >= 0; --i)
        if (d.declarees[i].nom == nom && d.declarees[i].niveau <= d.lec.niveau) return i;
    return -1;
}

namespace {

// The position of the first word after an opening bracket that is not closed: a letter that
// follows no letter and is followed by a number, a sign, a variable or a bracket; the end of
// the text when none is.
int DebutMotSuivant(const std::string& texte, int debut)
{
    auto lettre = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    for (int q = debut; q + 1 < int(texte.size()); ++q) {
        const char c = texte[size_t(q)], s = texte[size_t(q + 1)];
        // A letter after another letter is inside a name, so the bracket in SIN[30] does not make
        // its N a word. In "[12+3 Y5" searched from 1, the result is 6, the Y followed by a digit.
        if (!lettre(c) || (q > debut && lettre(texte[size_t(q - 1)]))) continue;
        if (std::isdigit(static_cast<unsigned char>(s)) || s == '.' || s == '+' || s == '-' || s == '#' || s == '[')
            return q;
    }
    return int(texte.size());
}

} // namespace

// Evaluates an expression and leaves position on its last character. In mode 0 the text starts at
// a bracket, mode 1 also leaves out comments at the outer depth, and mode 2 takes everything from
// position on without a bracket. The words of the expression are built after the waiting word,
// resolved together, then reduced from that word. It calls LitValeurMot and is called by it, which
// is how nested brackets are handled.
float EvalueCrochets(NoyauAncien& k, std::string& texte, int& position, int masque, int mode)
{
    EtatDecodeur& d = Dec(k);
    BlocDecode& b = d.bloc;
    const ConfigurationControleur& c = d.cfg;
    const char ouvre = c.caracteresExpression[0] ? c.caracteresExpression[0] : '[';
    const char ferme = c.caracteresExpression[1] ? c.caracteresExpression[1] : ']';
    std::string expression;
    int fin = position;
    if (mode == 2) {
        expression = texte.substr(size_t(std::min<int>(position, int(texte.size()))));
        fin = int(texte.size()) - 1;
    } else {
        int profondeur = 1, chaine = 0;
        int q = position + 1;
        for (; q < int(texte.size()); ++q) {
            const char ch = texte[size_t(q)];
            if (static_cast<unsigned char>(ch) < 32) continue;
            if (mode == 1 && profondeur == 1) {
                if (c.caracteresCommentaires[2] && ch == c.caracteresCommentaires[2] &&
                    c.caracteresCommentaires[2] != c.caracteresCommentaires[3]) {
                    ++chaine;
                    continue;
                }
                if (c.caracteresCommentaires[3] && ch == c.caracteresCommentaires[3] && chaine > 0) {
                    --chaine;
                    continue;
                }
                if (chaine) continue;
            }
            if (ch == ouvre && ouvre != ferme) ++profondeur;
            if (ch == ferme && --profondeur == 0) break;
            // Inner brackets stay in the expression, since the nested call needs them. Past 219
            // characters the copy stops but the scan goes on, so that the closing bracket is still
            // found.
            if (profondeur > 0 && expression.size() < 219) expression += ch;
        }
        fin = q < int(texte.size()) ? q : int(texte.size()) - 1;
        if (q >= int(texte.size()) && mode == 0) {
            // No closing bracket: an error; the expression ends where the next word starts,
            // and that word and the ones after it are read as words of the block.
            const int suite = DebutMotSuivant(texte, position + 1);
            SignaleMessageFormat(k, 3, "%s %s", TextePp(k, PP_CROCHET_NON_FERME),
                                 texte.substr(size_t(position)).c_str());
            // For "[12+3 Y5" at position 0 the next word starts at 6: the expression is "12+3 "
            // and fin is 5, so the caller goes on at the Y.
            expression = texte.substr(size_t(position + 1), size_t(suite - position - 1));
            fin = suite - 1;
        }
    }
    // Empty brackets are worth 0 and add no word to the block.
    if (expression.empty()) {
        position = fin;
        return 0.0f;
    }
    // The index of the word waiting for this value. Resolution and reduction start there and not
    // at 0, so that the earlier words of the block are left alone.
    const int premier = b.nbMots > 0 ? b.nbMots - 1 : 0;
    if (b.nbMots == 0) {
        // An expression with no word waiting: a word without code holds its value.
        b.mots[0] = MotBloc{};
        b.nbMots = 1;
    }
    int p = 0;
    const int r = LitValeurMot(k, expression, p, d.lec.referenceVariable, mode);
    bool adresse = true;
    // Result 2 means that the text does not begin with a value, as with a function name: reading
    // starts over at 0, this time for an address. Result 5 is a text followed by a comma, which
    // needs one more word for the next argument.
    if (r == 2) {
        b.mots[b.nbMots - 1].valeur = 0.0f;
        p = 0;
    } else if (r == 5) {
        if (b.nbMots < NB_MOTS_BLOC) {
            b.mots[b.nbMots] = MotBloc{};
            b.mots[b.nbMots].code = -3;
            b.mots[b.nbMots].decimales = 1;
            ++b.nbMots;
        }
        ++p;
    } else {
        ++p;
    }
    while (p < int(expression.size())) {
        const char ch = expression[size_t(p)];
        if (static_cast<unsigned char>(ch) <= ' ') {
            ++p;
            continue;
        }
        if (adresse) {
            const int avant = p;
            const int a = LitAdresseMot(k, expression, p, 1);
            if (a == 0) {
                // What is not an address ends the expression at an opening parenthesis in mode 2
                // and at a square bracket for NUM760. Otherwise it is passed over one character at
                // a time from the saved position, so the loop always advances.
                if (mode == 2 && ch == '(') break;
                if (Type(k) == CTRL_NUM760 && ch == '[') break;
                if (ch != ',') AjouteNonLu(k, ch);
                p = avant + 1;
                continue;
            }
            adresse = a == 3;
            // State 2 says that the address reader has taken the whole word, its value included,
            // as for an Okuma program name. Another address must follow, and the state is cleared
            // so that it serves only once.
            if (d.lec.etatEtiquette == 2) {
                adresse = true;
                d.lec.etatEtiquette = 0;
            }
            if (a == 4) {
                adresse = true;
                continue;
            }
            if (a == 2) {
                p = std::max(avant, p) + 0;
                ++p;
                continue;
            }
            ++p;
        } else {
            const int v = LitValeurMot(k, expression, p, d.lec.referenceVariable, mode);
            adresse = true;
            if (v == 5 && b.nbMots < NB_MOTS_BLOC) {
                b.mots[b.nbMots] = MotBloc{};
                b.mots[b.nbMots].code = -3;
                b.mots[b.nbMots].decimales = 1;
                ++b.nbMots;
                adresse = false;
            }
            ++p;
        }
    }
    // The codes are resolved only now, with all the words of the expression present and the
    // block's own flags joined to the caller's mask.
    int drapeaux = 0;
    DrapeauxBloc(k, &drapeaux);
    ResoutCodesMots(k, premier, drapeaux | masque);
    // Reduction.
    float valeur = 0.0f;
    int curseur = premier, dt = 0;
    std::string t;
    bool siemensFin = false;
    // The number of turns is bounded by the size of the block, so the reduction ends even if the
    // cursor stopped moving.
    for (int tour = 0; tour < NB_MOTS_BLOC && curseur < b.nbMots; ++tour) {
        const int lu = LitOperande(k, curseur, valeur, dt, t, 0);
        if (lu == -3 && curseur + 1 < b.nbMots) {
            b.mots[curseur + 1].signe = -3;
            if (Type(k) != CTRL_FANUC) ++curseur;
        }
        float condition = 0.0f;
        int e = 0;
        for (;;) {
            // Operators are applied one after another to the running value while they are
            // arithmetic or conditional. The result of a condition becomes the value, so that it
            // can take part in the next operation.
            e = EvalueOperateur(k, valeur, curseur, 1.0f, condition, dt, t, 1);
            if (e == OPE_CONDITION) valeur = condition;
            if (e != OPE_ARITHMETIQUE && e != OPE_CONDITION) break;
        }
        // A separator ends one argument of a list: its value is written into its word, with sign 2
        // or -2 and no decimals, and the next argument is reduced on its own from the following
        // word.
        if (e == OPE_SEPARATEUR) {
            MotBloc& m = b.mots[curseur];
            m.valeur = valeur;
            m.entier = EntierLu(valeur, 0);
            m.signe = valeur < 0 ? -2 : 2;
            m.fraction = 0;
            m.decimales = 0;
            ++curseur;
            continue;
        }
        if (lu != 1 && Structure(k) && b.nbMots > 0) {
            const MotBloc& dernier = b.mots[b.nbMots - 1];
            // A symbolic variable's word holds its slot number, not its value, so the value is
            // fetched from the declared table. A word of code 0 and sign -1 just before it is a
            // minus written alone, and negates the result.
            if (FonctionMot(k, b.nbMots - 1) == FN_VAR_SYMB) {
                const int i = EntierLu(dernier.valeur, -1);
                if (i >= 0 && i < NB_VARIABLES_DECLAREES) valeur = d.declarees[i].reel;
            } else {
                valeur = dernier.valeur;
            }
            if (b.nbMots >= 3 && b.mots[b.nbMots - 2].code == 0 && b.mots[b.nbMots - 2].signe == -1) valeur = -valeur;
            siemensFin = true;
        }
        break;
    }
    // The words of the expression are removed in modes 1 and 2, and in mode 0 once the cursor has
    // passed the first word, unless the value came from the last word just above. The waiting word
    // itself stays and receives the value from the caller.
    if (mode == 1 || mode == 2 || (curseur > premier && !siemensFin)) b.nbMots = premier + 1;
    position = fin;
    return valeur;
}

namespace {

// A bracketed value: a declared variable's (NUM760, SINUMERIK) or the expression's; -1 when
// no bracket opens at p.
int ValeurCrochets(NoyauAncien& k, std::string& texte, int p, float facteur, int garderDrapeau, int mode, int& position)
{
    EtatDecodeur& d = Dec(k);
    BlocDecode& b = d.bloc;
    const ConfigurationControleur& c = d.cfg;
    MotBloc& m = b.mots[b.nbMots - 1];
    const int type = Type(k);
    const bool fanuc = type == CTRL_FANUC;
    const char ouvre = c.caracteresExpression[0], ferme = c.caracteresExpression[1];
    // Without a configured opening bracket this reader never applies, even though EvalueCrochets
    // has default brackets of its own. On -1 the caller's position is unchanged and the other
    // kinds of value are tried.
    if (!ouvre || At(texte, p) != ouvre) return -1;
    float valeur = 0.0f;
    bool evaluee = false, trouvee = false;
    if (type == CTRL_NUM760 || Structure(k)) {
        // The bracket content is first tried as a variable name, on a copy of the position. Only a
        // name found moves p; otherwise the same bracket is evaluated from its start as an
        // expression.
        int q = p;
        const std::string nom = NomEntreCrochets(texte, q, ouvre, ferme ? ferme : ']');
        const int i = ChercheDeclaree(k, nom);
        if (i >= 0) {
            ValeurDeclaree(k, i, m, valeur);
            p = q;
            trouvee = true;
        }
    }
    if (!trouvee) {
        const int f = FonctionCourante(k);
        if (fanuc && d.lec.referenceVariable == 0 && f >= 2 && f <= 13) d.lec.referenceVariable = 1;
        valeur = EvalueCrochets(k, texte, p, GROUPE_G_CALC, 0);
        evaluee = true;
    }
    // The last word is looked up again because the evaluation may have changed the number of
    // words; the reference taken before it could then name another word.
    MotBloc& w = b.mots[b.nbMots - 1];
    w.decimales = d.lec.referenceVariable == 2 ? 1 : 0;
    w.signe = valeur > 0 ? 2 : -2;
    w.valeur = valeur * facteur;
    w.entier = EntierLu(w.valeur, 0);
    w.fraction = 0;
    if (garderDrapeau == 0) d.lec.referenceVariable = 0;
    if (evaluee && mode != 0 && b.nbMots < NB_MOTS_BLOC) {
        b.mots[b.nbMots] = MotBloc{};
        b.mots[b.nbMots].decimales = 1;
        ++b.nbMots;
    }
    position = p;
    return 3;
}

// The value of at most nine digits.
int EntierChiffres(const char* chiffres, size_t n)
{
    // Nine digits give at most 999999999, which fits a 32-bit int; a tenth could overflow, so
    // callers cut the text first.
    int v = 0;
    for (size_t i = 0; i < n; ++i) v = 10 * v + (chiffres[i] - '0');
    return v;
}

// The float of digits before and after a point, as strtof reads "avant.apres" ("0" before an
// empty whole part). A number of at most seven digits and ten decimals is its digits over a
// power of ten, both exact in a float, and one division rounds it as strtof does; others go
// through strtof.
float ValeurChiffres(const std::string& avant, bool point, const std::string& apres)
{
    static constexpr float puissances[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
    // Seven digits give at most 9999999, below the 16777216 up to which a float holds every
    // integer. "12" and "5" become 125 / 10 = 12.5.
    if (avant.size() + apres.size() <= 7 && apres.size() <= 10) {
        int m = EntierChiffres(avant.data(), avant.size());
        for (const char ch : apres) m = 10 * m + (ch - '0');
        return float(m) / puissances[apres.size()];
    }
    const std::string texteNombre = (avant.empty() ? "0" : avant) + (point ? "." + apres : "");
    return std::strtof(texteNombre.c_str(), nullptr);
}

// A number, its digits bounded by a fixed-digit format; -1 without one (a lone FANUC point is
// passed over).
int ValeurNombre(NoyauAncien& k, const std::string& texte, int& p, float facteur, int signeEcrit, int& position)
{
    EtatDecodeur& d = Dec(k);
    const ConfigurationControleur& c = d.cfg;
    MotBloc& m = d.bloc.mots[d.bloc.nbMots - 1];
    const bool fanuc = Type(k) == CTRL_FANUC;
    // The digit limit of a fixed-digit format.
    int limite = 100;
    if (m.code >= 0 && m.code < NB_CODES_DECODEUR) {
        const int fi = k.decodeur.codes[m.code].format;
        if (fi >= 0 && fi < NB_FORMATS_DECODEUR) {
            const FormatMot& f = k.decodeur.formats[fi];
            // A format without a point that keeps leading zeros has a fixed width. With 4 whole
            // and 3 decimal digits the limit is 7, so "12345678" gives 1234567 and leaves the 8
            // for the next word. The sum is made in long long because two large counts could
            // overflow an int.
            if (f.point == 0 && f.zerosTete != 0)
                limite = int(std::clamp<long long>(f.chiffresEntiers + 0LL + f.chiffresDecimaux, INT_MIN, INT_MAX));
        }
    }
    // A number: its digits before and after the point, the ones past the point and commas left.
    const char* sep = c.varianteSiemens840d ? NomCodeFonction(k, FN_OP_SEP) : nullptr;
    std::string avant, apres;
    bool point = false;
    int q = p, nbChiffres = 0;
    while (q < int(texte.size()) && nbChiffres < limite) {
        const char ch = texte[size_t(q)];
        if (c.varianteSiemens840d && sep && *sep && ch == sep[0]) break;
        if (std::isdigit(static_cast<unsigned char>(ch))) {
            (point ? apres : avant) += ch;
            ++nbChiffres;
        } else if ((ch == '.' || ch == ',') && !point) {
            // The first point or comma is the decimal mark and later ones are passed over without
            // ending the number: "1.2.3" reads as 1.23.
            point = true;
        } else if (ch == '.' && point) {
            if (fanuc) AfficheMessage(k, TextePp(k, PP_SECOND_POINT_DECIMAL));
        } else if (ch == ',' && point) {
        } else {
            break;
        }
        ++q;
    }
    const bool nombre = !avant.empty() || !apres.empty();
    if (point && !nombre && fanuc) {
        // p is the caller's own variable, so moving it makes the next readers in LitValeurMot
        // start after the lone point although no value is returned.
        p = q;
        return -1;
    }
    if (nombre) {
        const int f = FonctionCourante(k);
        if (c.avertitLongueurSansPoint && !point && ((f >= 2 && f <= 13) || f == FN_C_RR))
            AfficheMessage(k, TextePp(k, PP_LONGUEUR_SANS_POINT));
        m.valeur = ValeurChiffres(avant, point, apres) * facteur;
        if (!std::isfinite(m.valeur)) {
            // Digits past what a float holds: an error of the run, and a word of no function,
            // so that no position, feed or arc of the run takes an infinite value.
            SignaleMessageFormat(k, 3, "%s %s", TextePp(k, PP_NOMBRE_HORS_REELS),
                                 texte.substr(size_t(position), size_t(q - position)).c_str());
            m = MotBloc{};
            position = q - 1;
            return 3;
        }
        m.decimales = point ? 1 : 0;
        m.signe = signeEcrit < 0 ? -2 : 2;
        // The thousandths: the first nine decimals without their trailing zeros.
        size_t decimales = std::min<size_t>(apres.size(), 9);
        while (decimales > 1 && apres[decimales - 1] == '0') --decimales;
        // The parts carry no sign: "-12.50" gives the value -12.5, sign -2, whole part 12 and
        // fraction 5.
        m.fraction = EntierChiffres(apres.data(), decimales);
        m.entier = EntierChiffres(avant.data(), std::min<size_t>(avant.size(), 9));
        m.drapeauTexte = 0;
        position = q - 1;
        return 3;
    }
    return -1;
}

// SINUMERIK: a quoted text, or the value of a declared variable; -1 for neither.
int ValeurSiemens(NoyauAncien& k, const std::string& texte, int p, float facteur, int& position)
{
    EtatDecodeur& d = Dec(k);
    BlocDecode& b = d.bloc;
    const ConfigurationControleur& c = d.cfg;
    MotBloc& m = b.mots[b.nbMots - 1];
    const char ouvre = c.caracteresExpression[0];
    if (At(texte, p) == '"') {
        d.lec.textePrecedent = d.lec.texteCourant;
        int r = p + 1;
        std::string t;
        while (r < int(texte.size()) && texte[size_t(r)] != '"') t += texte[size_t(r++)];
        d.lec.texteCourant = t;
        m.texte = t;
        m.drapeauTexte = 1;
        m.valeur = 0.0f;
        m.entier = m.fraction = 0;
        m.signe = 0;
        // A comma right after the closing quote is consumed and told by result 5, so that the
        // caller opens a word for the next argument. For "AB" in quotes, then a comma, the
        // position ends at 4, on the comma. Otherwise it ends on the closing quote with result 4.
        if (At(texte, r + 1) == ',') {
            position = r + 1;
            return 5;
        }
        position = r;
        return 4;
    }
    int r = p;
    if (At(texte, r) == '(' || (ouvre && At(texte, r) == ouvre)) ++r;
    std::string nom;
    while (r < int(texte.size())) {
        const char ch = texte[size_t(r)];
        if (!(std::isalnum(static_cast<unsigned char>(ch)) || ch == '_' || ch == '$' ||
              (c.varianteBosch220 && ch == '%')))
            break;
        if (nom.size() < 79) nom += ch;
        ++r;
    }
    const int i = nom.empty() ? -1 : ChercheDeclaree(k, nom);
    if (i >= 0) {
        float valeur = 0.0f;
        ValeurDeclaree(k, i, m, valeur);
        if (At(texte, r) == '[' && FonctionCourante(k) != FN_AXISWORK) {
            while (r < int(texte.size()) && texte[size_t(r)] != ']') ++r;
            ++r;
        }
        const int f = FonctionCourante(k);
        // After a jump word the variable's text is the name of the target: a label word is added
        // and the text copied to the block's label, instead of a number being put into the jump
        // word.
        if (f == FN_GOTOF || f == FN_GOTOB) {
            AjouteMotCode(k, FN_LAB);
            CopieBornee(b.etiquette, d.declarees[i].texte, TAILLE_ETIQUETTE);
            position = r - 1;
            return 3;
        }
        MotBloc& w = b.mots[b.nbMots - 1];
        w.decimales = 0;
        const int ty = d.declarees[i].type;
        // Texts and frames have no numeric sign and get 0; numbers get 2 or -2, zero counting as
        // positive.
        w.signe = ty == 3 || ty == 5 ? 0 : (valeur < 0 ? -2 : 2);
        w.valeur = valeur * facteur;
        w.entier = EntierLu(w.valeur, 0);
        w.fraction = 0;
        position = r - 1;
        return ty == 3 ? 4 : 3;
    }
    return -1;
}

} // namespace

// Reads a value into the last word. The result is 0 for a system word or a local parameter, 1 for
// a mark without a number (null, default, lone sign), 2 when there is no value, 3 for a number or
// an evaluated value, 4 for a text and 5 for a text followed by a comma. The kinds are tried in a
// fixed order, brackets first and names last, and each reader that does not apply returns -1.
int LitValeurMot(NoyauAncien& k, std::string& texte, int& position, int garderDrapeau, int mode)
{
    EtatDecodeur& d = Dec(k);
    BlocDecode& b = d.bloc;
    const ConfigurationControleur& c = d.cfg;
    if (b.nbMots == 0) return 2;
    MotBloc& m = b.mots[b.nbMots - 1];
    const int type = Type(k);
    const bool fanuc = type == CTRL_FANUC;
    float facteur = 1.0f;
    int signeEcrit = 0;
    int p = position;
    while (At(texte, p) == ' ') ++p;
    if (At(texte, p) == ',') ++p;
    if (At(texte, p) == '-') {
        facteur = -1.0f;
        signeEcrit = -1;
        ++p;
    } else if (At(texte, p) == '+') {
        facteur = 1.0f;
        signeEcrit = 1;
        ++p;
    }
    while (At(texte, p) == ' ') ++p;
    // The NUM760 parameter label.
    if (type == CTRL_NUM760 && p != 0 && b.nbMots > 0 && m.code == -2 && At(texte, p) &&
        !std::isdigit(static_cast<unsigned char>(At(texte, p))) && At(texte, p) != '[') {
        std::string nom;
        int q = p;
        while (q < int(texte.size()) && texte[size_t(q)] != ' ' && texte[size_t(q)] != 'N' && texte[size_t(q)] != 'S') {
            if (static_cast<unsigned char>(texte[size_t(q)]) >= 32) nom += texte[size_t(q)];
            ++q;
        }
        // A label after a sequence address is put between brackets, up to a blank, an N or an S,
        // so that ValeurCrochets just below looks it up by name. "NDEB S3" read from 1 becomes
        // "N[DEB] S3".
        texte = texte.substr(0, size_t(p)) + "[" + nom + "]" + texte.substr(size_t(q));
    }
    const char ouvre = c.caracteresExpression[0];
    if (const int r = ValeurCrochets(k, texte, p, facteur, garderDrapeau, mode, position); r >= 0) return r;
    // Null marks.
    if (c.valeursVidesNulles) {
        if ((c.varianteOkuma && texte.compare(size_t(p), 5, "EMPTY") == 0) ||
            (fanuc && texte.compare(size_t(std::min<int>(p, int(texte.size()))), 2, "#0") == 0 &&
             !std::isdigit(static_cast<unsigned char>(At(texte, p + 2))))) {
            // Sign -3 marks an empty value, which is not the same as 0. The FANUC test refuses a
            // digit after "#0", so that "#05" is still read as a variable.
            m.signe = -3;
            m.valeur = 0.0f;
            m.decimales = 0;
            m.entier = m.fraction = 0;
            position = p + (c.varianteOkuma ? 4 : 1);
            return 1;
        }
    }
    if (c.varianteSiemens840d && texte.compare(size_t(std::min<int>(p, int(texte.size()))), 7, "DEFAULT") == 0) {
        // Sign -5 marks a default, so that it differs from both a number and an empty value. The
        // position ends on the last of the seven letters.
        m.signe = -5;
        m.valeur = 0.0f;
        position = p + 6;
        return 1;
    }
    // Dotted system words.
    if (ouvre && int(texte.size()) - p >= 3 && At(texte, p) == '.' &&
        std::isalpha(static_cast<unsigned char>(At(texte, p + 1 + (At(texte, p + 1) == '.'))))) {
        // A copy of the position is used because the name may be unknown; the text is then tried
        // as the other kinds of value. The letter required after the point keeps ".5" away from
        // here and leaves it to ValeurNombre.
        int q = p;
        if (MotSysteme(k, texte, q) == 0) {
            position = q;
            return 0;
        }
    }
    // Okuma local parameters.
    if (c.varianteOkuma && d.lec.niveau > 0 && At(texte, p) == 'P' &&
        std::isalnum(static_cast<unsigned char>(At(texte, p + 1))) &&
        !std::isalnum(static_cast<unsigned char>(At(texte, p + 2)))) {
        // One letter or digit after P numbers a local variable from the base of the current level.
        // A longer name is refused by the test on the third character. A variable that does not
        // exist is marked empty when the configuration allows empty values, and is otherwise worth
        // what ValeurVariable gives.
        const int n = FonctionLettre(At(texte, p + 1)) - 601 + d.lec.baseLocale;
        m.decimales = 0;
        m.fraction = 0;
        const VariableControleur* v = TrouveVariable(k, 1, 4, n);
        if (!v && c.valeursVidesNulles) {
            m.signe = -3;
            m.valeur = 0.0f;
        } else {
            m.valeur = n < d.lec.baseLocale ? 0.0f : ValeurVariable(k, v) * facteur;
            m.signe = signeEcrit < 0 ? -2 : 2;
        }
        position = p + 1;
        return 0;
    }
    if (c.varianteHeller && FonctionCourante(k) == FN_OP_EGAL2 &&
        (At(texte, p) == 'X' || At(texte, p) == 'Y' || At(texte, p) == 'Z')) {
        // The axis letter is replaced in the text by its rank, X by 0, Y by 1, Z by 2, so that
        // ValeurNombre reads it as a plain number. lettreAxe keeps the fact that a letter was
        // written.
        texte[size_t(p)] = char('0' + (texte[size_t(p)] - 'X'));
        d.lec.lettreAxe = 1;
    }
    if (c.varianteSiemens840d && d.lec.axeLettreSiemens) {
        if (texte.compare(size_t(std::min<int>(p, int(texte.size()))), 4, "XESC") == 0)
            texte.replace(size_t(p), 4, "9");
        // The rank of the letter replaces it, but only when it is the last character, so that
        // longer names keep theirs: a final A becomes 3. This order is not the one of
        // StockeDeclaree, where 3 is U. XESC takes 9, one past the nine letters.
        static const char lettres[] = "XYZABCUVW";
        const char* l = At(texte, p) ? std::strchr(lettres, At(texte, p)) : nullptr;
        if (l && p + 1 >= int(texte.size())) {
            const int a = int(l - lettres);
            texte[size_t(p)] = char('0' + a);
        }
    }
    if (const int r = ValeurNombre(k, texte, p, facteur, signeEcrit, position); r >= 0) return r;
    if (signeEcrit != 0) {
        // A sign with no number after it stays in the word as 1 or -1, unlike the 2 or -2 of a
        // number read. EvalueCrochets relies on that -1 to negate a value that follows. The
        // position ends just before the next character, so what comes after the sign is still to
        // be read.
        m.signe = short(signeEcrit);
        m.valeur = 0.001f * facteur;
        m.entier = m.fraction = 0;
        position = p - 1;
        return 1;
    }
    if (Structure(k))
        if (const int r = ValeurSiemens(k, texte, p, facteur, position); r >= 0) return r;
    if (type == CTRL_HEIDEN) {
        const char* pi = NomCodeFonction(k, FN_VAL_PI);
        if (pi && *pi && texte.compare(size_t(std::min<int>(p, int(texte.size()))), std::strlen(pi), pi) == 0) {
            // No sign has to be applied here: a written sign has already returned just above as a
            // word of its own, to be combined later as an operator.
            m.valeur = 3.14159265358979323846f;
            m.decimales = 1;
            m.signe = 2;
            m.entier = 3;
            m.fraction = 14159265;
            position = p + int(std::strlen(pi)) - 1;
            return 3;
        }
    }
    m.valeur = 0.0f;
    m.decimales = 0;
    m.entier = m.fraction = 0;
    // Nothing was read: the position is put one before the current character, so a caller that
    // steps forward by one comes back to it.
    position = p - 1;
    return 2;
}

namespace {

// Okuma: a local parameter P of a called level, or a program name O; -1 for neither.
int AdresseOkuma(NoyauAncien& k, const std::string& texte, int p, int& position)
{
    EtatDecodeur& d = Dec(k);
    BlocDecode& b = d.bloc;
    MotBloc& m = b.mots[b.nbMots];
    if (d.lec.niveau > 0 && At(texte, p) == 'P' && std::isalnum(static_cast<unsigned char>(At(texte, p + 1))) &&
        !std::isalnum(static_cast<unsigned char>(At(texte, p + 2)))) {
        // When the configuration defines no code for the function, 0 ends the search for an
        // address altogether, where -1 would let the other readers try.
        const int r = FonctionDefinie(k, FN_VAR_2);
        if (r < 0) return 0;
        m.code = r;
        const int n = FonctionLettre(At(texte, p + 1)) - 601 + d.lec.baseLocale;
        m.valeur = float(n < d.lec.baseLocale ? 0 : n);
        m.signe = 2;
        ++b.nbMots;
        position = p + 1;
        d.lec.etatEtiquette = 2;
        return 1;
    }
    // An O followed by an R is left to the code table, so that the operator OR is not taken for a
    // program name.
    if (At(texte, p) == 'O' && At(texte, p + 1) != 'R') {
        const int r = FonctionDefinie(k, FN_PRG_1);
        if (r < 0) return 0;
        m.code = r;
        std::string etiquette = "O";
        int q = p + 1;
        while (q < int(texte.size()) && etiquette.size() < TAILLE_ETIQUETTE &&
               std::isalnum(static_cast<unsigned char>(texte[size_t(q)])))
            etiquette += texte[size_t(q++)];
        b.etiquette = etiquette;
        ++b.nbMots;
        position = q - 1;
        d.lec.etatEtiquette = 2;
        return 1;
    }
    return -1;
}

// A jump to a label and back (the GOTO_LAB word): the target and the return label after it, the
// section between them run as a call.
int SautEntreLabels(NoyauAncien& k, const std::string& texte, int debut, int& position)
{
    BlocDecode& b = Dec(k).bloc;
    int q = debut;
    while (At(texte, q) == ' ') ++q;
    std::string cible, retour;
    while (q < int(texte.size()) && texte[size_t(q)] != ' ') cible += texte[size_t(q++)];
    while (At(texte, q) == ' ') ++q;
    // "DEB FIN" after the word gives the target "DEB:" and the return label "FIN:". With no second
    // name the word of FN_GOTO_RET is used, or an empty one. Both labels get a colon, and the rest
    // of the line is consumed.
    retour = texte.substr(size_t(std::min<int>(q, int(texte.size()))));
    if (retour.empty()) {
        const char* r = NomCodeFonction(k, FN_GOTO_RET);
        retour = r ? r : "";
    }
    CopieBornee(b.etiquette, cible + ":", TAILLE_ETIQUETTE);
    CopieBornee(b.etiquette2, retour + ":", TAILLE_ETIQUETTE);
    b.action.action = ACTION_SECTION_MARQUES_ORDONNEES;
    ++b.nbMots;
    position = int(texte.size()) - 1;
    return 1;
}

// Okuma: a name longer than the address read: a block number, a variable assigned or a variable
// read; -1 when the address is the whole name.
int NomOkuma(NoyauAncien& k, std::string& texte, int p, int longueur, int& position)
{
    EtatDecodeur& d = Dec(k);
    BlocDecode& b = d.bloc;
    int q = p;
    std::string nom;
    while (q < int(texte.size()) && nom.size() < 6) {
        const char ch = texte[size_t(q)];
        // A digit in second place ends the name, so "X1" stays the address X with value 1, while
        // "ABC" is read whole. A name stops at six characters.
        if (ch == ' ' || ch == '=' || ch == '.' || ch == '$' || ch == '(' || ch == ')' || ch == '[' || ch == ']' ||
            std::strchr("+-*/", ch) || (nom.size() == 1 && std::isdigit(static_cast<unsigned char>(ch))))
            break;
        nom += ch;
        ++q;
    }
    if (int(nom.size()) > longueur) {
        if (std::isdigit(static_cast<unsigned char>(nom[0]))) {
            position = q - 1;
            d.lec.etatEtiquette = 2;
            return 1;
        }
        if (At(texte, q) == '=') {
            int numero = -1;
            NouveauBlocNomme(k, nom.c_str(), 0, 4, &numero);
            AjouteMotCode(k, FN_VAR_3);
            b.mots[b.nbMots - 1].valeur = float(numero);
            AjouteMotCode(k, FN_OP_EGAL);
            int e = q + 1;
            // Mode 2 takes the rest of the line and brings the number of words back to what it
            // was, so the result falls into the word of the equals sign just added.
            b.mots[b.nbMots - 1].valeur = EvalueCrochets(k, texte, e, 0, 2);
            position = int(texte.size()) - 1;
            return 1;
        }
        const int numero = IndexVariableNom(k, nom.c_str());
        AjouteMotCode(k, FN_VAR_3);
        b.mots[b.nbMots - 1].valeur = float(numero);
        // The variable's word is added first; if the variable does not exist the user is warned
        // and the code becomes -1, which leaves the word in the block without a function.
        if (!TrouveVariable(k, 1, 7, numero)) {
            SignaleMessageFormat(k, 2, "%s  %s '%s' %s !", TexteMsgMenu(k, MNU_ATTENTION),
                                 TexteMsgMenu(k, MNU_VARIABLE), nom.c_str(), TexteMsgMenu(k, MNU_NON_DECLAREE));
            b.mots[b.nbMots - 1].code = -1;
        }
        position = q - 1;
        d.lec.etatEtiquette = 2;
        return 1;
    }
    return -1;
}

// A SINUMERIK identifier: a program call (CALL, PCALL or a program's name), a declared
// variable, a label, else an undeclared name (said unless `silencieux`).
int IdentificateurSiemens(NoyauAncien& k, std::string& texte, int p, int meilleur, int longueur, int silencieux,
                          int& position)
{
    EtatDecodeur& d = Dec(k);
    BlocDecode& b = d.bloc;
    const ConfigurationControleur& c = d.cfg;
    MotBloc& m = b.mots[b.nbMots];
    const char* s = texte.c_str() + p;
    const int premier = b.nbMots > 0 ? FonctionMot(k, 0) : -1;
    char id[180] = {};
    CopieIdentificateur(k, s, 1, id, sizeof id);
    const std::string nom = id;
    int q = p + int(nom.size());
    // Calls of programs.
    std::string programme;
    bool appel = false, guillemets = false;
    // The name after CALL may stand in quotes and then may hold blanks. Without quotes, and after
    // PCALL, it ends at a blank or at the opening parenthesis of the arguments.
    if (nom == "CALL" || nom == "PCALL") {
        guillemets = nom == "CALL";
        int e = q;
        while (At(texte, e) == ' ') ++e;
        if (guillemets && At(texte, e) == '"') {
            ++e;
            while (e < int(texte.size()) && texte[size_t(e)] != '"') programme += texte[size_t(e++)];
            ++e;
        } else {
            while (e < int(texte.size()) && texte[size_t(e)] != '(' && texte[size_t(e)] != ' ')
                programme += texte[size_t(e++)];
        }
        q = e;
        // A plain identifier is a call when a program file of that name exists. This is tested
        // before the declared variables, so a file takes precedence over a variable of the same
        // name.
        appel = true;
    } else if (ProgrammeExiste(k, nom)) {
        programme = nom;
        appel = true;
    }
    if (appel) {
        // When the procedure definition is the only word before it, the name is that procedure's
        // own: it becomes a label, and the list after it is read as declarations instead of
        // arguments.
        const bool entete = b.nbMots == 1 && FonctionMot(k, 0) == FN_PROC_DEF;
        const int r = FonctionDefinie(k, entete ? FN_LAB : FN_PRG3);
        m.code = r;
        CopieBornee(b.etiquette, programme, TAILLE_ETIQUETTE);
        ++b.nbMots;
        if (guillemets || At(texte, q) != '(') {
            position = guillemets ? q - 1 : int(texte.size()) - 1;
            return 4;
        }
        LitParametresAppel(k, texte, q, entete);
        position = int(texte.size()) - 1;
        return 4;
    }
    // A declared variable.
    const int i = ChercheDeclaree(k, nom);
    if (i >= 0) {
        m.code = FonctionDefinie(k, FN_VAR_SYMB);
        // The word keeps the slot in the declared table, not the value; readers must look the
        // variable up, as EvalueCrochets does.
        m.valeur = float(i);
        m.signe = 2;
        ++b.nbMots;
        if (At(texte, q) == '[') {
            while (q < int(texte.size()) && texte[size_t(q)] != ']') ++q;
            ++q;
        }
        int e = q;
        while (At(texte, e) == ' ') ++e;
        // A single equals sign is an assignment, carried out at once with the rest of the line
        // consumed. A double one is a comparison and is left for the operators.
        if (At(texte, e) == '=' && At(texte, e + 1) != '=') {
            AffecteDeclaree(k, i, texte, e + 1);
            position = int(texte.size()) - 1;
            return 3;
        }
        position = q - 1;
        return 3;
    }
    // System variables by the Okuma table.
    if (premier == FN_VAR_3 || c.varianteBosch220) {
        SignaleMessageFormat(k, 2, "%s  %s '%s' %s !", TexteMsgMenu(k, MNU_ATTENTION), TexteMsgMenu(k, MNU_VARIABLE),
                             nom.c_str(), TexteMsgMenu(k, MNU_NON_DECLAREE));
        m.code = -1;
        position = q - 1;
        return 2;
    }
    const int f = b.nbMots > 0 ? FonctionMot(k, b.nbMots - 1) : -1;
    // A name is a label when it follows a forward or backward jump, or when a colon follows it;
    // the colon is consumed with it.
    if (f == FN_GOTOF || f == FN_GOTOB || At(texte, q) == ':') {
        m.code = FonctionDefinie(k, FN_LAB);
        CopieBornee(b.etiquette, nom, TAILLE_ETIQUETTE);
        ++b.nbMots;
        if (At(texte, q) == ':') ++q;
        position = q - 1;
        return 3;
    }
    // The match in the code table is accepted only when it covers the whole identifier; a shorter
    // one is just the beginning of an unknown name.
    if (meilleur >= 0 && longueur >= int(nom.size())) {
        ++b.nbMots;
        position = p + longueur - 1;
        return 1;
    }
    if (!silencieux)
        SignaleMessageFormat(k, 2, "%s  %s '%s' %s !", TexteMsgMenu(k, MNU_ATTENTION), TexteMsgMenu(k, MNU_VARIABLE),
                             nom.c_str(), TexteMsgMenu(k, MNU_NON_DECLAREE));
    // The number of words is not raised, so the slot is used again by the next address and the
    // unknown name leaves no word in the block.
    m.code = -1;
    m.valeur = 0.0f;
    m.signe = 2;
    position = q - 1;
    return 2;
}

} // namespace

// Finds the address at position and adds its word. The result is 1 when a value may follow, 3 for
// a complete word or the start of the variable section, 4 for a program call, 2 when the text was
// rewritten or the name is unknown, and 0 when there is no address. The position ends on the last
// character of the address. The new word is prepared in the slot after the last one and belongs to
// the block only once nbMots is raised.
int LitAdresseMot(NoyauAncien& k, std::string& texte, int& position, int silencieux)
{
    EtatDecodeur& d = Dec(k);
    BlocDecode& b = d.bloc;
    const TablesDecodeur& t = k.decodeur;
    const ConfigurationControleur& c = d.cfg;
    const int type = Type(k);
    // Checked before the slot is touched, since the slot after the last word would lie outside the
    // array. The block is marked as failed.
    if (b.nbMots >= NB_MOTS_BLOC) {
        AfficheMessage(k, TextePp(k, PP_TROP_DE_MOTS));
        b.echec = 1;
        return 0;
    }
    MotBloc& m = b.mots[b.nbMots];
    m = MotBloc{};
    m.decimales = 1;
    const int premier = b.nbMots > 0 ? FonctionMot(k, 0) : -1;
    if (premier == FN_BITCLEAR || premier == FN_BITSET) return 1;
    const int p = position;
    const char* s = texte.c_str() + p;
    int meilleur = -1, longueur = 0;
    // The text's characters as an address reads them: upper case when the configuration says
    // so; a blank, control or 8-bit byte (or the text's end) matches no address.
    const bool capitales = c.lettresEnCapitales != 0;
    const auto Lu = [capitales](unsigned char ch) {
        if (!(ch > ' ' && ch < 128)) return 0;
        return capitales && ch >= 'a' && ch <= 'z' ? ch - 'a' + 'A' : int(ch);
    };
    // The length of the letters when the text starts with them, else 0.
    const auto Commence = [&](const char* lettres) {
        int n = 0;
        while (lettres[n] && n < 30 && Lu(static_cast<unsigned char>(s[n])) == static_cast<unsigned char>(lettres[n]))
            ++n;
        return lettres[n] ? 0 : n;
    };
    const int premiere = Lu(static_cast<unsigned char>(*s));
    // A sequence number.
    if (premiere == 'N') {
        const int lab = FonctionDefinie(k, FN_LAB);
        if (c.varianteOkuma && lab >= 0 && std::strcmp(t.codes[lab].lettres, "N") == 0) {
            std::string etiquette = "N";
            int q = p + 1;
            while (q < int(texte.size()) && etiquette.size() < TAILLE_ETIQUETTE && texte[size_t(q)] != ' ' &&
                   (std::isdigit(static_cast<unsigned char>(texte[size_t(q)])) || etiquette.size() == 1))
                etiquette += texte[size_t(q++)];
            // The first character after N is taken whatever it is, so the operator NE would look
            // like a label; it is excluded here and left to the code table. "N120" becomes the
            // label N120 with value 120.
            if (etiquette != "NE") {
                m.code = lab;
                b.etiquette = etiquette;
                m.valeur = std::strtof(etiquette.c_str() + 1, nullptr);
                ++b.nbMots;
                position = q - 1;
                d.lec.etatEtiquette = 2;
                return 1;
            }
        } else {
            // A provisional sequence number, one letter long. A longer name in the code table that
            // also starts with N still wins below, because only a length above this one replaces
            // it.
            m.code = -2;
            m.signe = 2;
            longueur = 1;
        }
    }
    if (c.varianteOkuma)
        if (const int r = AdresseOkuma(k, texte, p, position); r >= 0) return r;
    char identificateur[180] = {};
    const bool siemens = Structure(k);
    if (siemens) {
        CopieIdentificateur(k, s, 0, identificateur, sizeof identificateur);
        if (At(texte, p) == '[' && At(texte, p + 1) == ']') position = p + 1;
    }
    // The address names of the code table. A name matches only from its first letter: while a
    // block is read, only the rows of that letter are looked at.
    const IndexLettres& x = d.lettres;
    const bool indexe = x.lectures > 0;
    // The rows of a letter run from its own start to the start of the next letter. Without an
    // index the whole table is scanned, with the same tests on each row.
    const int de = indexe ? x.debut[premiere] : 0, a = indexe ? x.debut[premiere + 1] : t.nbCodes;
    for (int i = de; premiere != 0 && i < a; ++i) {
        const int r = indexe ? x.lignes[i] : i;
        const EntreeCode& e = t.codes[r];
        if (static_cast<unsigned char>(e.lettres[0]) != premiere || e.fonction == -2) continue;
        const int n = Commence(e.lettres);
        if (n == 0) continue;
        // Rows 1 to 3 are taken at the first match, without looking for a longer name, except on
        // the three controller types named here.
        if (type != CTRL_NUM760 && type != CTRL_CNTEXT && type != CTRL_PLASMA && r >= 1 && r <= 3) {
            m.code = r;
            ++b.nbMots;
            position = p + n - 1;
            return 1;
        }
        // The longest name wins and, at equal length, the first row found.
        if (n > longueur) {
            longueur = n;
            meilleur = r;
        }
    }
    if (meilleur >= 0) m.code = meilleur;
    if (meilleur >= 0 && t.codes[meilleur].fonction == FN_DEBVAR) {
        d.lec.sectionVariables = 1;
        position = p + longueur - 1;
        return 3;
    }
    if (meilleur < 0 && m.code != -2) {
        if (siemens && identificateur[0])
            return IdentificateurSiemens(k, texte, p, meilleur, longueur, silencieux, position);
        if (c.codeSansLettres >= 0 && (At(texte, p) == '.' || At(texte, p) == '-' || At(texte, p) == '+' ||
                                       std::isdigit(static_cast<unsigned char>(At(texte, p))))) {
            // A number without letters takes the configured code. The position is set one before
            // it, because no character belongs to the address and the value must start on this
            // very one. On Bosch 220 the first word of a block takes the FN_NN3 code when it is
            // defined.
            m.code = c.codeSansLettres;
            if (c.varianteBosch220 && b.nbMots == 0) {
                const int r = FonctionDefinie(k, FN_NN3);
                if (r >= 0) m.code = r;
            }
            ++b.nbMots;
            position = p - 1;
            return 1;
        }
        return 0;
    }
    if (meilleur >= 0 && t.codes[meilleur].fonction == FN_GOTO_LAB)
        return SautEntreLabels(k, texte, p + longueur, position);
    {
        // Result 2 means that the text has changed and must be read again, so no word is added; 3
        // that the word's code is already set; a negative one that a needed function is not
        // defined. With 0 or 1 the word is added in the usual way below.
        const int r = RecritInstruction(k, texte, position, longueur);
        if (r == 2) return 2;
        if (r == 3) {
            ++b.nbMots;
            return 1;
        }
        if (r < 0) return 0;
    }
    if (c.varianteOkuma && meilleur >= 0)
        if (const int r = NomOkuma(k, texte, p, longueur, position); r >= 0) return r;
    // An identifier longer than the address found is not that address followed by a value: it is
    // looked up as a name, with the match passed along as a last resort.
    if (siemens && (int(std::strlen(identificateur)) > longueur || (identificateur[0] && d.lec.axeLettreSiemens)))
        return IdentificateurSiemens(k, texte, p, meilleur, longueur, silencieux, position);
    ++b.nbMots;
    position = p + (longueur > 0 ? longueur : 1) - 1;
    return 1;
}

namespace {

// The condition of a structured statement, from `debut` to the word `mot` (or the line's end),
// control characters left out; the text after the word, blanks passed over, is what the line
// still holds (empty without the word). False when the line holds no such word.
bool ConditionJusqua(const std::string& texte, size_t debut, const char* mot, std::string& condition,
                     std::string& reste)
{
    // For "WHILE L1<5 DO G1X3" searched from 5 with DO, the condition is " L1<5 " and the rest
    // "G1X3". Without the word the condition runs to the end of the line.
    size_t fin = texte.find(mot, debut);
    const bool trouve = fin != std::string::npos;
    if (!trouve) fin = texte.size();
    condition.clear();
    for (size_t i = debut; i < fin; ++i)
        if (static_cast<unsigned char>(texte[i]) >= 32) condition += texte[i];
    reste.clear();
    if (trouve) {
        size_t r = fin + std::strlen(mot);
        while (r < texte.size() && static_cast<unsigned char>(texte[r]) <= ' ') ++r;
        reste = texte.substr(r);
    }
    return trouve;
}

} // namespace

// Rewrites a statement at position into a form the word readers accept, mainly by setting brackets
// around a condition so that it is read as one value. The result is 0 for nothing to do, 1 for a
// text changed after the address, 2 for a text to read again from its start, 3 for a code already
// set, and -1 when the variable function is not defined.
int RecritInstruction(NoyauAncien& k, std::string& texte, int& position, int longueur)
{
    EtatDecodeur& d = Dec(k);
    BlocDecode& b = d.bloc;
    const ConfigurationControleur& c = d.cfg;
    const int type = Type(k);
    const char ouvre = c.caracteresExpression[0], ferme = c.caracteresExpression[1];
    const int p = position;
    auto Commence = [&](const char* mot) { return texte.compare(size_t(p), std::strlen(mot), mot) == 0; };
    auto Controle = [](char ch) { return static_cast<unsigned char>(ch) < 32; };
    const int premier = b.nbMots > 0 ? FonctionMot(k, 0) : -1;
    if (premier == FN_BITCLEAR || premier == FN_BITSET) {
        std::string t;
        for (char ch : texte)
            if (ch != '/' && !Controle(ch)) t += ch;
        texte = t;
    }
    if (type == CTRL_NUM760 && ouvre && ferme) {
        if (longueur == 1 && (Commence("E") || Commence("L")) && (At(texte, p + 1) == 'E' || At(texte, p + 1) == 'L')) {
            int q = p + 2;
            while (std::isdigit(static_cast<unsigned char>(At(texte, q)))) ++q;
            // A variable numbered by another variable: the inner one goes between brackets so that
            // it is evaluated first. With square brackets "LL5" becomes "L[L5]".
            texte = texte.substr(0, size_t(p) + 1) + ouvre + texte.substr(size_t(p) + 1, size_t(q - p - 1)) + ferme +
                    texte.substr(size_t(q));
            return 1;
        }
        if (longueur == 5 && Commence("WHILE")) {
            const size_t debut = size_t(p) + 5;
            std::string cond;
            // The text after DO waits in texteAttente, out of the line, so that it is not read
            // with the condition. Without a DO on the line etatDo is set, and the DO is written
            // all the same, so the line always has the same shape.
            if (!ConditionJusqua(texte, debut, "DO", cond, d.lec.texteAttente)) d.lec.etatDo = 1;
            texte = texte.substr(0, debut) + ouvre + cond + ferme + "DO";
            if (d.lec.forEnAttente) {
                b.mots[b.nbMots].code = FonctionDefinie(k, FN_COND_FOR);
                d.lec.forEnAttente = 0;
            }
            return 1;
        }
        if (longueur == 5 && Commence("UNTIL")) {
            const size_t debut = size_t(p) + 5;
            std::string cond;
            for (size_t i = debut; i < texte.size(); ++i)
                if (!Controle(texte[i])) cond += texte[i];
            texte = texte.substr(0, debut) + ouvre + cond + ferme;
            return 1;
        }
        if (longueur == 2 && Commence("IF")) {
            const size_t debut = size_t(p) + 2;
            std::string cond;
            ConditionJusqua(texte, debut, "THEN", cond, d.lec.texteAttente);
            texte = texte.substr(0, debut) + ouvre + cond + ferme + "THEN";
            // Each IF opens a level, with state 1 and its condition at 0 until it is known. The
            // guard keeps the top index at 19 at most; a deeper IF is rewritten but opens no
            // level.
            if (d.lec.si.sommet < 19) {
                ++d.lec.si.sommet;
                d.lec.si.etats[d.lec.si.sommet] = 1;
                d.lec.si.conditions[d.lec.si.sommet] = 0;
            }
            return 1;
        }
        if (longueur == 3 && Commence("FOR")) {
            RecritFor(k, texte, p, true, ouvre, ferme);
            // One before the start of the text, so that a caller stepping forward by one reads the
            // rewritten line from its first character.
            position = -1;
            return 2;
        }
        if (longueur == 1 && At(texte, p) == '\'') {
            const int r = FonctionDefinie(k, FN_VAR_1);
            if (r < 0) return -1;
            char nombre[8];
            // Names after an apostrophe map to variables from L900 on: A has code 65, so 'A is 65
            // + 835 = L900 and 'Z is L925. With an E and a second capital the range goes on, 'EA
            // being 65 + 861 = L926. An E without a capital after it is the single name 'E, L904.
            int fin = p + 2;
            if (At(texte, p + 1) == 'E' && std::isupper(static_cast<unsigned char>(At(texte, p + 2)))) {
                std::snprintf(nombre, sizeof nombre, "L%03d", At(texte, p + 2) + 861);
                fin = p + 3;
            } else {
                std::snprintf(nombre, sizeof nombre, "L%03d", At(texte, p + 1) + 835);
            }
            texte = texte.substr(0, size_t(p)) + nombre + texte.substr(size_t(std::min<int>(fin, int(texte.size()))));
            b.mots[b.nbMots].code = r;
            position = p;
            return 3;
        }
    }
    if (Structure(k) && ouvre) {
        if (longueur == 5 && Commence("WHILE")) {
            const size_t debut = size_t(p) + 5;
            size_t finCond = texte.find("DO", debut);
            const bool aDo = finCond != std::string::npos;
            if (!aDo) finCond = texte.size();
            std::string cond;
            for (size_t i = debut; i < finCond; ++i)
                if (!Controle(texte[i])) cond += texte[i];
            d.lec.texteAttente.clear();
            if (aDo) {
                size_t r = finCond + 2;
                while (r < texte.size() && static_cast<unsigned char>(texte[r]) <= ' ') ++r;
                d.lec.texteAttente = texte.substr(r);
            }
            // Here the condition stays without brackets. Only control characters are dropped, and
            // the text after DO waits in texteAttente as it does for NUM760.
            texte = texte.substr(0, debut) + cond + (aDo ? "DO" : "");
            if (d.lec.forEnAttente) {
                b.mots[b.nbMots].code = FonctionDefinie(k, FN_COND_FOR);
                d.lec.forEnAttente = 0;
            }
            return 1;
        }
        if (longueur == 3 && Commence("FOR")) {
            RecritFor(k, texte, p, false, ouvre, ferme);
            position = -1;
            return 2;
        }
    }
    return 0;
}
