// The list of the controller variables' values at the program window's current line: the
// value records of the trace up to that line replayed into a display store and a table of
// declared values, one text line a variable.
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "legacy/decoder/EntiersLus.h"
#include "legacy/decoder/CodesDecodeur.h"
#include "legacy/decoder/EcrituresTrajet.h"
#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/decoder/FenetreProgramme.h"
#include "legacy/decoder/FormulairesVariables.h"
#include "legacy/decoder/MotsBloc.h"
#include "legacy/decoder/NomsFonctions.h"
#include "legacy/decoder/RapportDecodeur.h"
#include "legacy/decoder/VariablesControleur.h"
#include "legacy/kernel/InterfaceNoyau.h"
#include "legacy/kernel/MessagesNoyau.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/Trajet.h"

namespace {

// A variable of the display store: what the replay knows of it.
struct VariableAffichee {
    // A number of -1 means none is known; the list then skips the entry unless its genre is 7.
    int genre = 0, numero = -1;
    bool sansValeur = false;
    float valeur = 0.0f, echelle = 1.0f;
    // 999 is the one value with a meaning here: the number is to be printed as a character. The
    // replay sets it back to 0 at each new value record.
    int portee = 0;
};

// The attribute lets the compiler check the arguments against the format string; it sits on a
// separate declaration because GCC refuses it there on a definition.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* format, ...)
{
    char l[256];
    va_list a;
    va_start(a, format);
    std::vsnprintf(l, 80, format, a); // a list line holds at most 79 characters
    va_end(a);
    return l;
}

// FANUC: whole numbers when the X word's format has no point and three decimals.
bool FormatEntierX(NoyauAncien& k)
{
    const TablesDecodeur& t = k.decodeur;
    // Slot 1 is preferred when it carries FN_XX; otherwise the loop takes the first slot that
    // does. Without one the caller falls back to three decimals.
    int slot = t.nbCodes > 1 && t.codes[1].fonction == FN_XX ? 1 : -1;
    for (int i = 0; slot < 0 && i < t.nbCodes; ++i)
        if (t.codes[i].fonction == FN_XX) slot = i;
    if (slot < 0) return false;
    const FormatMot& f = t.formats[std::clamp(t.codes[slot].format, 0, NB_FORMATS_DECODEUR - 1)];
    return f.point == 0 && f.chiffresDecimaux == 3;
}

// Builds the line by the first case that matches, so the order of the tests matters. Setting faite
// to false tells the caller to drop the variable rather than print an empty line.
std::string LigneVariable(NoyauAncien& k, const VariableAffichee& v, bool& faite)
{
    EtatDecodeur& d = Dec(k);
    faite = true;
    const float x = v.valeur * v.echelle;
    const std::string genre = NomGenreVariable(k, v.genre, v.numero, TexteMsgMenu(k, MNU_AUTRE));
    const std::string nom = NomVariableDeclaree(k, v.genre, v.numero);
    const char* sans = TexteMsgTexte(k, TXT_SANS_VALEUR);
    const int e25 = d.cfg.entiers[25];
    // The 26 numbers from e25 on map to function codes 601 to 626: with e25 = 100, variable 103
    // gives code 604. The LL suffix makes the upper bound a 64-bit sum, so a large setting can't
    // overflow it.
    if (d.cfg.varianteOkuma && v.genre == 4 && e25 >= 0 && v.numero >= e25 && v.numero <= e25 + 25LL) {
        const char* l = LettresCodeFonction(k, 601 + v.numero - e25);
        if (!l || !*l) return faite = false, "";
        return v.sansValeur ? Format("P%s : %s", l, sans) : Format("P%s : %5.3f", l, x);
    }
    // Genre 7 is printed without name or number, which is why the caller lets it through with a
    // negative number.
    if (v.genre == 7)
        return v.sansValeur ? Format("%s : %s", genre.c_str(), sans) : Format("%s : %5.3f", genre.c_str(), x);
    // The format %8.f prints no decimals, so 12.6 shows as 13, right-aligned on eight columns.
    if (v.genre == 4 && Type(k) == CTRL_NUM760)
        return v.sansValeur ? Format("%s%d : %s", genre.c_str(), v.numero, sans)
                            : Format("%s%d : %8.f", genre.c_str(), v.numero, x);
    if (Type(k) == CTRL_FANUC) {
        if (v.sansValeur) return Format("%s%s : %s", genre.c_str(), nom.c_str(), sans);
        return FormatEntierX(k) ? Format("%s%s : %8.f", genre.c_str(), nom.c_str(), x)
                                : Format("%s%s : %5.3f", genre.c_str(), nom.c_str(), x);
    }
    if (v.sansValeur) return Format("%s%s : %s", genre.c_str(), nom.c_str(), sans);
    // Characters are stored as an offset from 'X' (88): 0 gives X, 2 gives Z, -23 gives A. The
    // bounds -88 and 167 keep the sum within 0 to 255. FANUC variables have already returned above
    // and don't reach this form.
    if (v.portee == 999) return Format("%s%s : %c", genre.c_str(), nom.c_str(), char(88 + EntierBorne(x, -88, 167)));
    return Format("%s%s : %5.3f", genre.c_str(), nom.c_str(), x);
}

std::string LigneDeclaree(const ValeurDeclareeLigne& r)
{
    const char* n = r.nom.c_str();
    switch (r.type) {
    case 1: return Format("%-11s (INT): %d", n, r.entier);
    case 2: return Format("%-11s (CHAR): %c", n, r.caractere);
    case 3: return r.aTexte ? Format("%-11s (STRING): %s", n, r.texte.c_str()) : Format("%-11s (STRING): ", n);
    case 4: return Format("%-11s (AXIS): %c", n, r.caractere);
    case 5: {
        // Points at the last three numbers of the frame array, the only ones shown.
        const float* f = r.repere + TAILLE_REPERE_DECLARE - 3;
        return Format("%-11s (FRAME): (%5.1f, %5.1f, %5.1f)", n, f[0], f[1], f[2]);
    }
    case 6: return Format("%-11s (BOOL): %d", n, r.entier);
    default: return Format("%-11s (REAL): %5.3f", n, r.reel);
    }
}

// Takes a list that must not be empty, since an empty lignesVariables is how the rest of the code
// knows that no window is open.
void Montre(NoyauAncien& k, std::vector<std::string> lignes)
{
    EtatFenetreProgramme& f = Dec(k).fenetre;
    // Read before the assignment below, which would make the test true every time.
    const bool ouverte = !f.lignesVariables.empty();
    f.lignesVariables = std::move(lignes);
    if (ouverte) {
        RafraichitListe(k, f.listeVariables);
        return;
    }
    std::vector<const char*> items;
    // The pointers refer to the strings kept in the window state, not to a local copy, so they
    // remain valid after this function returns.
    for (const std::string& l : f.lignesVariables) items.push_back(l.c_str());
    PrepareFormulaire(k);
    f.listeVariables =
        AfficheListeRappel(k, TexteMsgMenu(k, MNU_TITRE_LISTE_VARIABLES), items, FermetureListeVariables);
    // Not opened: no window shows the lines.
    if (f.listeVariables < 0) f.lignesVariables.clear();
}

} // namespace

void VideValeursDeclarees(NoyauAncien& k)
{
    // An empty name marks a free entry, so resetting the entries removes them from the list.
    for (ValeurDeclareeLigne& r : Dec(k).fenetre.valeursDeclarees) r = ValeurDeclareeLigne{};
}

int FermetureListeVariables(NoyauAncien& k, int, int, int evenement)
{
    // Emptying the lines records the closing: the next request then opens a new list instead of
    // refreshing the old one.
    if (evenement == 3 || evenement == 4) Dec(k).fenetre.lignesVariables.clear();
    return 1;
}

void ListeVariables(NoyauAncien& k)
{
    EtatDecodeur& d = Dec(k);
    EtatFenetreProgramme& f = d.fenetre;
    const auto& t = k.trajet.enregistrements;
    int c = 0, marques = 0;
    for (const EnregistrementTrajet& e : t) {
        c += e.genre == ENR_VARIABLE || e.genre == ENR_PARAMETRE;
        marques += e.genre == ENR_COMPTE;
    }
    // With no variable, parameter or count record in the whole trace, nothing is touched, not even
    // an open list.
    if (t.empty() || (c == 0 && marques == 0)) return;
    VideValeursDeclarees(k);
    // The replay stops before record n. The cap keeps it inside the trace, and a result of zero or
    // less leads to the "nothing to show" branches.
    const int n = std::min(IndiceBloc(k, f.ligneCourante), int(t.size()));
    // Keyed by record code, so a later record for the same code overwrites the earlier value.
    std::map<int, VariableAffichee> magasin;
    // Codes to display, each present once. A freed code becomes -1 and is appended again if
    // written later: 5, 8 with 5 freed gives -1, 8, and a new write of 5 gives -1, 8, 5.
    std::vector<int> index;
    bool declarees = false;
    for (int i = 0; i < n; ++i) {
        const EnregistrementTrajet& e = t[size_t(i)];
        const int item = e.code;
        if (e.genre == ENR_VARIABLE) {
            VariableAffichee& v = magasin[item];
            v.numero = LitMotEntier(e, 1);
            v.genre = e.outil;
            v.portee = 0;
            // The third value is a flag: 1 means no value, 2 a value to show as a character.
            v.sansValeur = e.valeurs[2] == 1.0f;
            v.valeur = v.sansValeur ? 0.0f : e.valeurs[0];
            if (!v.sansValeur && e.valeurs[2] == 2.0f) v.portee = 999;
            // The scale comes from the variable as it stands now, not from the trace; a missing
            // variable or a zero scale counts as 1, so the value is not wiped out.
            const VariableControleur* vivante = TrouveVariable(k, 1, v.genre, v.numero);
            v.echelle = vivante && vivante->echelle != 0.0f ? vivante->echelle : 1.0f;
            if (std::find(index.begin(), index.end(), item) == index.end()) index.push_back(item);
        } else if (e.genre == ENR_VARIABLE_LIBEREE) {
            std::replace(index.begin(), index.end(), item, -1);
        } else if ((e.genre == ENR_PARAMETRE || e.genre == ENR_MARQUE) && item >= 0 && item < NB_VALEURS_DECLAREES) {
            ValeurDeclareeLigne& r = f.valeursDeclarees[item];
            // Cleared before refilling so that no field of a previous type survives. An ENR_MARQUE
            // record stops here and leaves the entry free.
            r = ValeurDeclareeLigne{};
            if (e.genre == ENR_MARQUE) continue;
            declarees = true;
            // The record gives the type and the value; the name, and the text of a string, come
            // from the decoder's table.
            const VariableDeclaree& src = d.declarees[std::min(item, NB_VARIABLES_DECLAREES - 1)];
            r.nom = src.nom.substr(0, 79);
            r.type = e.sousGenre;
            r.mode = 0;
            switch (r.type) {
            case 1:
            case 6: r.entier = LitMotEntier(e, 0); break;
            case 2: r.caractere = char(LitMotEntier(e, 0) & 0xff); break;
            case 3: r.texte = src.texte, r.aTexte = src.aTexte != 0; break;
            case 4: {
                // The mask limits the code to 0 to 255; 2 gives Z, and 9 or more gives a question
                // mark.
                const int a = LitMotEntier(e, 0) & 0xff;
                r.caractere = a >= 0 && a < 9 ? "XYZUVWABC"[a] : '?';
                break;
            }
            case 5:
                // Bounded by both sizes: a short record leaves the remaining numbers at their
                // defaults.
                for (size_t j = 0; j < e.points.size() && j < TAILLE_REPERE_DECLARE; ++j) r.repere[j] = e.points[j];
                break;
            default: r.reel = e.valeurs[0]; break;
            }
        }
    }
    const bool rien = std::none_of(index.begin(), index.end(), [](int i) { return i >= 0; }) && !declarees;
    std::vector<std::string> lignes;
    if (n > 0 && !rien) {
        // The -1 marks must go before the sort, whose comparison uses magasin[] and would insert
        // an entry for -1.
        index.erase(std::remove(index.begin(), index.end(), -1), index.end());
        std::sort(index.begin(), index.end(), [&](int a, int b) {
            const VariableAffichee &x = magasin[a], &y = magasin[b];
            return x.genre != y.genre ? x.genre < y.genre : x.numero < y.numero;
        });
        for (int i : index) {
            const VariableAffichee& v = magasin[i];
            if (v.genre != 7 && v.numero < 0) continue;
            bool faite = false;
            std::string l = LigneVariable(k, v, faite);
            if (faite) lignes.push_back(std::move(l));
        }
        for (const ValeurDeclareeLigne& r : f.valeursDeclarees)
            if (!r.nom.empty()) lignes.push_back(LigneDeclaree(r));
        // Still possible here: a declared value may have been erased by a later mark, or each
        // variable may have been dropped above.
        if (lignes.empty()) lignes.push_back(Format("%s", TexteMsgTexte(k, TXT_VARIABLES_SANS_MEMOIRE)));
    } else if (f.lignesVariables.empty()) {
        // Nothing to show and no window: reported.
        SignaleMessageTxt(k, 3, TXT_VARIABLES_SANS_MEMOIRE);
        return;
    } else {
        // An open list gets this single line in place of its old content; an empty list would
        // count as closed.
        lignes.push_back(Format("%s", TexteMsgTexte(k, TXT_VARIABLES_SANS_MEMOIRE)));
    }
    Montre(k, std::move(lignes));
}
