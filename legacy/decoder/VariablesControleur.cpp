/*
 * Keeps the controller's variables in two stores: store 0 is what the variable file is loaded into
 * and saved from, store 1 is where values are looked up by number and where VariableCherche
 * creates variables. RecopieVariables rebuilds store 1 from store 0, so a loaded file reaches the
 * lookups only after that call. A variable is identified by genre and numero, and may hold its own
 * value, follow a link to another entry of its store or stand for an external integer.
 * AffecteVariable carries the side effects of a write on axis offsets and the tool length
 * correction. The rest reads and writes the file, works out its folder and serves the menu.
 */
#include "legacy/decoder/VariablesControleur.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "core/files/LignesTexte.h"
#include "legacy/decoder/EcrituresTrajet.h"
#include "legacy/decoder/EntiersLus.h"
#include "legacy/decoder/CrochetsDecodeur.h"
#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/decoder/FenetreProgramme.h"
#include "legacy/decoder/FormulairesVariables.h"
#include "legacy/decoder/NomsFonctions.h"
#include "legacy/decoder/RapportDecodeur.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/OutilsNoyau.h"
#include "legacy/kernel/ParametresFichiers.h"
#include "legacy/kernel/TextesNoyau.h"
#include "platform/win32/OuvreFichier.h"

namespace {

// Only 1 selects store 1; any other number means store 0.
std::vector<VariableControleur>& Magasin(NoyauAncien& k, int m) { return Dec(k).magasins[m == 1 ? 1 : 0]; }

// A link is an index into the same store, not a pointer. A negative index, or one past the end,
// gives null, and the caller then falls back on the variable's target or own value.
float* ValeurLiee(NoyauAncien& k, const VariableControleur* v, int magasin)
{
    if (!v || v->lien < 0) return nullptr;
    std::vector<VariableControleur>& s = Magasin(k, magasin);
    if (size_t(v->lien) >= s.size()) return nullptr;
    return &s[size_t(v->lien)].valeur;
}

// Finds the store by address. The result is -1 for the undefined variable and for a local copy,
// which lie in neither store; the callers that follow links then use store 1.
int MagasinDe(NoyauAncien& k, const VariableControleur* v)
{
    for (int m = 0; m < 2; ++m) {
        const std::vector<VariableControleur>& s = Dec(k).magasins[m];
        if (!s.empty() && v >= s.data() && v < s.data() + s.size()) return m;
    }
    return -1;
}

// Axes 0 to 8 are the functions 2 to 10; a result of 0 does not count as an axis here.
bool AxeExiste(NoyauAncien& k, int i) { return FonctionDefinie(k, 2 + i) > 0; }

// Keyword-file numbers of the variable file.
enum { MC_K5 = 200, MC_K6 = 201, MC_K1 = 202, MC_K2 = 203, MC_K3 = 204, MC_K4 = 205 };

// MinusculesSansBlancs: printable characters but blanks and double quotes, letters lowered.
bool MinusculesSansBlancs(const std::string& ligne, std::string& out)
{
    // The text `E 80 , 1.5` becomes `e80,1.5`. True means that nothing is left, so the caller can
    // skip the line.
    out.clear();
    for (char c : ligne) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u <= ' ' || u == '"' || u >= 128) continue;
        out += char(u >= 'A' && u <= 'Z' ? u - 'A' + 'a' : u);
    }
    return out.empty();
}

// LitNombreTexte: "+", "-", "." and digits up to the next other character, which is passed.
float LitNombreTexte(const std::string& texte, size_t& position)
{
    // On `80,1.5` the first call gives 80 and passes the comma, the second gives 1.5 and a third
    // gives 0. Fields that are empty or absent at the end of a line therefore read as 0.
    std::string n;
    while (position < texte.size()) {
        const char c = texte[position];
        if (c == '+' || c == '-' || c == '.' || (c >= '0' && c <= '9')) {
            n += c;
            ++position;
            continue;
        }
        ++position;
        break;
    }
    return n.empty() ? 0.0f : std::strtof(n.c_str(), nullptr);
}

} // namespace

// The genre that holds the parameters: 3 or 4 depending on the controller. When it is 3, lookups
// and definitions turn genre 4 into 3, so both genres reach the same variable.
int BanqueParametres(NoyauAncien& k)
{
    return Dec(k).cfg.varianteSiemens840d || FonctionDefinie(k, FN_VAR_2) < 0 ? 3 : 4;
}

// A linear search in which the first match wins. The pointer leads into the store and dies when
// that store is cleared.
VariableControleur* TrouveVariable(NoyauAncien& k, int magasin, int genre, int numero)
{
    for (VariableControleur& v : Magasin(k, magasin))
        if (v.genre == genre && v.numero == numero) return &v;
    return nullptr;
}

// Adds an entry without looking for an existing one, so callers search first or start from an
// empty store. A full store is reported and gives null.
VariableControleur* CreeVariable(NoyauAncien& k, int magasin, int genre, int numero, float echelle)
{
    std::vector<VariableControleur>& s = Magasin(k, magasin);
    // The whole capacity is reserved before the first entry and the limit is refused below, so
    // push_back does not move the entries. Pointers to variables held by callers rely on this.
    if (s.capacity() < size_t(NB_VARIABLES_MAGASIN)) s.reserve(NB_VARIABLES_MAGASIN);
    if (s.size() >= size_t(NB_VARIABLES_MAGASIN)) {
        SignaleMessageTxt(k, 3, TXT_MACRO_TROP_DE_VARIABLES);
        return nullptr;
    }
    VariableControleur v;
    v.genre = genre;
    v.numero = numero;
    v.echelle = echelle;
    const int n = Dec(k).lec.niveau;
    v.niveau = n < 0 ? 0 : n;
    s.push_back(v);
    return &s.back();
}

// The order matters: the undefined mark comes first, then a valid link, then the external integer,
// and the variable's own value last. A null variable reads as 0.
float ValeurVariable(NoyauAncien& k, const VariableControleur* v)
{
    if (!v) return 0.0f;
    if (v->lien == LIEN_NUL) return Dec(k).variableNulle.valeur;
    const int m = MagasinDe(k, v);
    if (const float* l = ValeurLiee(k, v, m < 0 ? 1 : m)) return *l;
    if (v->cible) return float(*v->cible);
    return v->valeur;
}

float VariableValeur(NoyauAncien& k, const VariableControleur* v) { return ValeurVariable(k, v); }

float ValeurVariableParNumero(NoyauAncien& k, int genre, int numero)
{
    // Number 0 of these genres reads as 0 without a search, even if such an entry exists.
    if (numero == 0 && (genre == 1 || genre == 2 || genre == 5 || genre == 6)) return 0.0f;
    if (genre == 4 && BanqueParametres(k) == 3) genre = 3;
    const VariableControleur* v = TrouveVariable(k, 1, genre, numero);
    return v ? ValeurVariable(k, v) : 0.0f;
}

// A number that no int holds reads as 0, just like a variable that does not exist.
float ValeurVariableLue(NoyauAncien& k, int genre, float numero)
{
    int n = 0;
    return EntierTient(numero, n) ? ValeurVariableParNumero(k, genre, n) : 0.0f;
}

float ValeurVariable(NoyauAncien& k, int genre, int numero) { return ValeurVariableParNumero(k, genre, numero); }

// Only genre 4 on the NUM 760 is scaled. The integer divisions compare thousands: if one of the
// bases is 7000, the numbers 7000 to 7999 get the scale 1000. A negative base is not set and is
// skipped.
float EchelleVariable(NoyauAncien& k, int genre, int numero)
{
    EtatDecodeur& d = Dec(k);
    if (genre != 4 || Type(k) != CTRL_NUM760) return 1.0f;
    for (int g : {30, 31, 32, 33, 40, 90}) {
        const int base = d.cfg.entiers[g];
        if (base >= 0 && numero / 1000 == base / 1000) return 1000.0f;
    }
    return 1.0f;
}

// Takes the value in the unit of the file and divides it by the scale: 2500 with a scale of 1000
// is kept as 2.5. An existing variable keeps the scale it was created with. The result is null for
// a negative number or a full store.
VariableControleur* DefinitVariable(NoyauAncien& k, int magasin, int genre, int numero, float valeur)
{
    if (numero < 0) return nullptr;
    if (genre == 4 && BanqueParametres(k) == 3) genre = 3;
    const float echelle = EchelleVariable(k, genre, numero);
    VariableControleur* v = TrouveVariable(k, magasin, genre, numero);
    if (!v) v = CreeVariable(k, magasin, genre, numero, echelle);
    if (!v) return nullptr;
    AffecteVariable(k, v, valeur / (v->echelle != 0.0f ? v->echelle : 1.0f));
    return v;
}

// Writes in three stages: numbers that stand for axis offsets go to the interpreter's tables and
// return early, other values are stored through the link, the target or the variable itself, and
// last the registers of the current tool are looked at.
void AffecteVariable(NoyauAncien& k, VariableControleur* v, float valeur)
{
    EtatDecodeur& d = Dec(k);
    // The undefined variable is shared by the whole decoder, so a write to it is dropped.
    if (!v || v == &d.variableNulle) return;
    const int N = v->numero;
    const int B = BanqueParametres(k);
    const CanalControleur& canal = d.cfg.canaux[d.cfg.canalCourant];
    const int type = canal.typeControleur;
    const int* e = d.cfg.entiers;
    if (type == CTRL_NUM760 && v->genre == B) {
        const bool num1060 = canal.configuration == "num1060";
        struct {
            int base;
            int cible;
        } const bases[] = {{10, 10}, {11, 11}, {12, 12}, {14, 14}, {15, 15}, {17, 17}, {18, 18}, {13, 13}};
        // Entries 0 to 8 hold the axis offsets and the listed entries the bases: with a base of
        // 300 and an axis offset of 2, variable 302 is that axis. The first pair that fits ends
        // the write.
        for (int i = 0; i < 9; ++i) {
            const int a = e[i];
            if (a < 0) continue;
            for (const auto& b : bases) {
                const int base = e[b.base];
                // Adding 0LL makes the sum a long long, so large configured numbers cannot
                // overflow an int. The same form is used in the other comparisons of this kind.
                if (base < 0 || base + 0LL + a != N) continue;
                // This base applies to the first three axes only.
                if (b.cible == 13 && i > 2) continue;
                // The value counts thousandths: 12500 becomes 12.5. On a num1060 configuration,
                // axes 3 to 5 of the bases 10, 14 and 15 are divided by ten once more, giving
                // 1.25.
                float f = valeur * 0.001f;
                if ((b.cible == 10 || b.cible == 14 || b.cible == 15) && num1060 && i >= 3 && i <= 5) f *= 0.1f;
                Interpreteur& in = d.in;
                switch (b.cible) {
                case 10: in.axes237[0][i] = f; break;
                case 11: in.axes237[1][i] = f; break;
                case 12: in.axes237[2][i] = f; break;
                case 14: in.axes237_14[i][0] = f; break;
                case 15: in.axes237_14[i][1] = f; break;
                case 17: in.axes237[3][i] = f; break;
                case 18: in.axes237[4][i] = f; break;
                case 13: in.axes237[5][i] = f; break;
                default: break;
                }
                // The variable keeps the undivided value, so that the program reads back what it
                // wrote.
                v->valeur = valeur;
                return;
            }
        }
    }
    if (type == CTRL_FANUC && v->genre == B) {
        int slot = FonctionDefinie(k, 2);
        if (slot < 0) slot = 1;
        const FormatMot& f = k.decodeur.formats[IndiceFormat(k.decodeur.codes[slot].format)];
        // The thousandth applies only when the first axis word is written with three decimals and
        // no point.
        if (f.chiffresDecimaux == 3 && f.point == 0 && e[17] >= 0)
            for (int i = 0; i < 9; ++i)
                if (e[i] >= 0 && N == e[i] + 0LL + e[17]) {
                    d.in.axes237[3][i] = valeur * 0.001f;
                    return;
                }
    }
    // The first write makes an undefined variable an ordinary one. The mark has to go before the
    // value is stored, or ValeurVariable would go on returning the undefined value.
    if (v->lien == LIEN_NUL) v->lien = -1;
    const int m = MagasinDe(k, v);
    if (float* l = ValeurLiee(k, v, m < 0 ? 1 : m))
        *l = valeur;
    else if (v->cible)
        EntierSignale(k, valeur, *v->cible);
    else
        v->valeur = valeur;
    const int T = d.in.outilCourant;
    if (T > 0) {
        for (int g : {30, 31, 32, 37, 40})
            if (e[g] >= 0 && N == T + 0LL + e[g]) {
                int o = 0;
                ValeurOutilVariable(k, T, N, &o);
            }
        // With a base of 100 and tool 5 active, writing variable 105 renews the length correction
        // at once, without a new tool call.
        if ((e[90] >= 0 && N == T + 0LL + e[90]) || (e[33] >= 0 && N == T + 0LL + e[33]))
            d.tr.correctionLongueurValeur = valeur + d.tr.longueurBase;
    }
}

// Clearing leaves the capacity of the vector as it is, but every pointer into the store becomes
// invalid.
void ViderVariables(NoyauAncien& k, int magasin)
{
    Magasin(k, magasin).clear();
    if (magasin == 0) {
        // The variables menu's commands of the forms (an empty window layer here).
    }
}

// Each copy receives the value already resolved, so links and targets of store 0 are not carried
// over. Pointers into store 1 taken before this call must not be used afterwards.
void RecopieVariables(NoyauAncien& k)
{
    EtatDecodeur& d = Dec(k);
    ViderVariables(k, 1);
    std::vector<VariableControleur> copie = d.magasins[0];
    for (const VariableControleur& v : copie) {
        VariableControleur* n = CreeVariable(k, 1, v.genre, v.numero, v.echelle);
        // The scale cancels out and the value is copied unchanged, except that a scale of 0 gives
        // 0.
        if (n) n->valeur = ValeurVariable(k, &v) * v.echelle / (v.echelle != 0.0f ? v.echelle : 1.0f);
    }
    // This variable shows the active origin as a number: origin 1 reads as 54. It is searched for
    // first because the loop may already have copied one with the same number.
    if (d.cfg.entiers[9] >= 0) {
        const int genre = FonctionDefinie(k, FN_VAR_2) < 0 ? 3 : 4;
        VariableControleur* v = TrouveVariable(k, 1, genre, d.cfg.entiers[9]);
        if (!v) v = CreeVariable(k, 1, genre, d.cfg.entiers[9], 1.0f);
        if (v) v->valeur = float(d.tr.origineCourante + 53.0);
    }
    d.variableNulle = VariableControleur{};
    d.variableNulle.genre = 3;
    d.variableNulle.numero = 0;
}

// The entry is emptied in place and not erased, because links are indexes and erasing would shift
// those behind it. The loop goes on after a match, so duplicates are emptied too.
void SupprimeVariable(NoyauAncien& k, int genre, int numero)
{
    for (VariableControleur& v : Magasin(k, 0))
        if (v.genre == genre && v.numero == numero) {
            v = VariableControleur{};
            v.genre = 0;
        }
}

// The switch changes only if variable 10000 is above zero, but the state is traced in both cases.
void BasculeSelonVariable10000(NoyauAncien& k)
{
    EtatDecodeur& d = Dec(k);
    if (Type(k) != CTRL_NUM760) return;
    if (ValeurVariableParNumero(k, 4, 10000) > 0.0f) d.tr.bascule10000 = !d.tr.bascule10000;
    TraceEtat(k, 24);
}

// For a family other than 30 the family itself is returned and out stays 0; only family 30 looks a
// value up. There a genre 8 variable with this number comes first, then, if entry 39 is set, the
// parameter at numero plus that entry, and otherwise the tool's own itn.
int ValeurOutilVariable(NoyauAncien& k, int outil, int numero, int* out)
{
    if (out) *out = 0;
    const int famille = FamilleOutil(k, outil);
    if (famille != 30) return famille;
    EtatDecodeur& d = Dec(k);
    int valeur = 0;
    if (const VariableControleur* v = TrouveVariable(k, 1, 8, numero))
        valeur = EntierLu(ValeurVariable(k, v), 0);
    else if (int n = 0; d.cfg.entiers[39] >= 0)
        valeur = SommeTient(numero, d.cfg.entiers[39], n) ? EntierLu(ValeurVariableParNumero(k, 4, n), 0) : 0;
    else if (outil >= 0 && outil < k.outils.nombre)
        valeur = k.outils.outils[size_t(outil)].itn;
    if (out) *out = valeur;
    return valeur;
}

// Only variables of store 1 can be released. The zero is written first, through any link, while
// the number is still there to find the side effects.
void RelacheVariable(NoyauAncien& k, VariableControleur* v)
{
    EtatDecodeur& d = Dec(k);
    if (!v || MagasinDe(k, v) != 1) return;
    AffecteVariable(k, v, 0.0f);
    if (EnregistrementTrajet* e = NouvelEnregistrementDecodeur(k, ENR_VARIABLE_LIBEREE)) {
        MotEntier(e, 1, v->numero);
        // The record identifies the variable by its index in store 1; the subtraction is valid
        // because the test above has placed v in that store.
        e->code = int16_t(v - d.magasins[1].data());
    }
    // The range covers 26 numbers: with debutLibere at 100, the variables 100 to 125 are released.
    const bool okumaLibere =
        d.cfg.varianteOkuma && (v->genre == 7 || (d.lec.debutLibere >= 0 && v->numero >= d.lec.debutLibere &&
                                                  v->numero <= d.lec.debutLibere + 25));
    // This comes last because the write and the record above need the number. The entry stays in
    // place with number -1, which lookups refuse, so other variables do not move; it still counts
    // towards the store's limit.
    if (Type(k) == CTRL_FANUC || okumaLibere) {
        v->numero = -1;
        v->genre = 0;
    }
}

VariableControleur* VariableIndefinie(NoyauAncien& k) { return &Dec(k).variableNulle; }

// There are two forms of undefined: the shared variable itself, and an entry that carries the
// LIEN_NUL mark. A null pointer is not undefined.
bool EstIndefinie(NoyauAncien& k, const VariableControleur* v)
{
    return v && (v == &Dec(k).variableNulle || v->lien == LIEN_NUL);
}

// Mode 2 only looks and may return null; the other modes create the missing variable with its
// scale. Null is also the answer for a negative number or a full store.
VariableControleur* VariableCherche(NoyauAncien& k, int mode, int famille, int numero)
{
    if (numero < 0) return nullptr;
    if (famille == 4 && BanqueParametres(k) == 3) famille = 3;
    VariableControleur* v = TrouveVariable(k, 1, famille, numero);
    if (v || mode == 2) return v;
    return CreeVariable(k, 1, famille, numero, EchelleVariable(k, famille, numero));
}

// Finds or creates the variable, then writes the value as given, without the division by the scale
// that DefinitVariable makes.
VariableControleur* ParametreVariable(NoyauAncien& k, int mode, int famille, int numero, float valeur)
{
    if (numero < 0) return nullptr;
    VariableControleur* v = VariableCherche(k, 0, famille, numero);
    (void)mode;
    if (v) AffecteVariable(k, v, valeur);
    return v;
}

// Returns the G number of the origin whose axis the variable holds, or -1: entry 41 stands for 54
// and entry 46 for 59. The search stops at the first unset base, so the entries must be filled in
// order.
int GroupeOrigineVariable(NoyauAncien& k, const VariableControleur* v)
{
    EtatDecodeur& d = Dec(k);
    if (!v || v->genre != BanqueParametres(k)) return -1;
    const int* e = d.cfg.entiers;
    for (int g = 41; g <= 46; ++g) {
        if (e[g] < 0) break;
        for (int i = 0; i < 9; ++i)
            if (e[i] >= 0 && e[g] + 0LL + e[i] == v->numero) return 53 + (g - 40);
    }
    return -1;
}

// Returns the axis rank from 1, or 0 for no match. Setting 13 covers three axes and settings 11
// and 12 nine; for any other setting fin is -1 and the loop does not run.
int RangAxeVariable(NoyauAncien& k, const VariableControleur* v, int reglage)
{
    EtatDecodeur& d = Dec(k);
    const int* e = d.cfg.entiers;
    if (!v || v->genre != 4 || reglage < 0 || reglage >= NB_FONCTIONS || e[reglage] < 0) return 0;
    const int fin = reglage == 13 ? 2 : (reglage == 11 || reglage == 12 ? 8 : -1);
    for (int i = 0; i <= fin; ++i)
        if (e[i] >= 0 && e[reglage] + 0LL + e[i] == v->numero) return i + 1;
    return 0;
}

// Adds the lines of the file to store 0 without emptying it first; a variable already there gets
// the new value. Lines without a known keyword are passed over.
void LitFichierVariables(NoyauAncien& k, const char* chemin)
{
    EtatDecodeur& d = Dec(k);
    if (!chemin || !*chemin) return;
    const size_t n = std::strlen(chemin);
    // A path that ends in a separator names a folder, so there is nothing to read and no message
    // is given.
    if (chemin[n - 1] == '\\' || chemin[n - 1] == '/') return;
    FILE* f = OuvreFichier(chemin, "rt");
    if (!f) {
        NotifieMessage(k, MNU_LECTURE_IMPOSSIBLE, chemin);
        return;
    }
    // The file has one column for each axis that exists. With axes 0, 1 and 4 present, the third
    // number goes to axis 4, so a file fits only a configuration with the same axes.
    int existants[9], nbAxes = 0;
    for (int i = 0; i < 9; ++i)
        if (AxeExiste(k, i)) existants[nbAxes++] = i;
    std::string ligne, propre;
    // A number of the file that no int holds: its line is said and left.
    const auto entier = [&](float v, int& n) {
        if (EntierTient(v, n)) return true;
        NotifieMessage(k, MNU_INDICE_HORS_LIMITES, ligne.c_str());
        return false;
    };
    while (LitLigneFichier(f, ligne)) {
        if (MinusculesSansBlancs(ligne, propre)) continue;
        struct {
            int cle, genre;
        } const simples[] = {{200, 5}, {201, 6}, {355, 8}, {202, 1}, {203, 2}, {204, 3}, {205, 4}};
        int position = 0, cle = 0;
        for (int c : {200, 201, 355, 202, 203, 204, 205, 206, 207, 208, 209, 334})
            if (MotCleCompare(k, propre.c_str(), c, &position) == 0) {
                cle = c;
                break;
            }
        size_t p = size_t(position);
        bool fait = false;
        for (const auto& s : simples)
            if (cle == s.cle) {
                const float numero = LitNombreTexte(propre, p);
                const float valeur = LitNombreTexte(propre, p);
                int n = 0;
                if (entier(numero, n)) DefinitVariable(k, 0, s.genre, n, valeur);
                fait = true;
            }
        if (fait) continue;
        if (cle == 206 || cle == 207) {
            // Without a number in the line the origin is 1. The range test protects the tables,
            // which are indexed by origin.
            int o = 1;
            if (cle == 207 && !entier(LitNombreTexte(propre, p), o)) continue;
            if (o < 1 || o > 249) continue;
            // Reading moves the current origin to the last one found in the file; a caller that
            // wants to keep its own must save it, as MenuVariables does.
            d.tr.origineCourante = o;
            for (int a = 0; a < nbAxes; ++a) k.decodeur.origines[o][existants[a]] = LitNombreTexte(propre, p);
            int e = 0;
            if (entier(LitNombreTexte(propre, p), e)) d.tr.entiersOrigines[o] = e;
        } else if (cle == 208 || cle == 209) {
            int o = 1;
            if (cle == 208)
                p = 9;
            else if (!entier(LitNombreTexte(propre, p), o))
                continue;
            if (o < 1 || o > 249) continue;
            d.tr.origineCourante = o;
            for (int a = 0; a < nbAxes; ++a) d.tr.originesB[o][existants[a]] = LitNombreTexte(propre, p);
        } else if (cle == 334) {
            for (float& r : d.tr.reels334) r = LitNombreTexte(propre, p);
        }
    }
    std::fclose(f);
}

// Writes the origins, the offsets and then the variables of store 0. A null path is handled like a
// file that cannot be opened.
void EcritFichierVariables(NoyauAncien& k, const char* chemin)
{
    EtatDecodeur& d = Dec(k);
    FILE* f = chemin ? OuvreFichier(chemin, "w") : nullptr;
    if (!f) {
        NotifieMessage(k, MNU_ECRITURE_IMPOSSIBLE, chemin);
        SignaleMessageFormat(k, 3, "%s %s", TexteMsgMenu(k, MNU_OUVERTURE_IMPOSSIBLE), chemin ? chemin : "");
        return;
    }
    auto TexteMenu = [&](int n) { return TexteMsgMenu(k, n); };
    // Only existing axes are written, which gives the columns that LitFichierVariables expects.
    auto Axes = [&](const float* ligne) {
        bool premier = true;
        for (int i = 0; i < 9; ++i) {
            if (!AxeExiste(k, i)) continue;
            std::fprintf(f, "%s %5.3f ", premier ? "" : " ,", ligne[i]);
            premier = false;
        }
    };
    std::fprintf(f, "\n     -- %s --\n\n", TexteMenu(MNU_VARIABLES_AXES));
    bool ecrit = false;
    // Origins 1 to 6 belong to the G functions 54 to 59; one without a configured number is left
    // out.
    for (int s = 1; s <= 6; ++s) {
        if (k.decodeur.fonctionsG[53 + s].numero == -2.0f) continue;
        std::fprintf(f, "%s %d =", TexteMenu(MNU_VARIABLES_AXES), s);
        Axes(k.decodeur.origines[s]);
        std::fprintf(f, " , %d\n", d.tr.entiersOrigines[s]);
        std::fprintf(f, "%s %d =", TexteMenu(MNU_VARIABLES_AXES_SECONDES), s);
        Axes(d.tr.originesB[s]);
        std::fprintf(f, "\n");
        ecrit = true;
    }
    if (FonctionDefinie(k, FN_ORG) >= 0) {
        for (int s = 1; s <= 249; ++s) {
            // A zero here means that this origin has nothing to write.
            if (d.tr.entiersOrigines[s] == 0) continue;
            std::fprintf(f, "%s %d =", TexteMenu(MNU_VARIABLES_AXES), s);
            Axes(k.decodeur.origines[s]);
            std::fprintf(f, " , %d\n", d.tr.entiersOrigines[s]);
            std::fprintf(f, "%s %d =", TexteMenu(MNU_VARIABLES_AXES_SECONDES), s);
            Axes(d.tr.originesB[s]);
            std::fprintf(f, "\n");
        }
    } else if (!ecrit) {
        // When no origin was written, the values of origin 1 are given in lines that carry no
        // origin number.
        std::fprintf(f, "%s =", TexteMenu(MNU_VARIABLES_AXES));
        Axes(k.decodeur.origines[1]);
        std::fprintf(f, " , 0\n");
        std::fprintf(f, "%s =", TexteMenu(MNU_VARIABLES_AXES_SECONDES));
        Axes(d.tr.originesB[1]);
        std::fprintf(f, "\n");
    }
    std::fprintf(f, "\n     -- %s --\n\n", TexteMenu(MNU_VARIABLES_DECALAGES));
    if (d.cfg.entiers[13] >= 0)
        std::fprintf(f, "%s %5.3f , %5.3f , %5.3f\n", TexteMenu(MNU_VARIABLES_VALEURS_334), d.tr.reels334[0],
                     d.tr.reels334[1], d.tr.reels334[2]);
    std::fprintf(f, "\n     -- %s --\n\n", TexteMenu(MNU_VARIABLES_AUTRES));
    for (const VariableControleur& v : d.magasins[0]) {
        // Entries released in place have a negative number and are skipped.
        if (v.numero < 0) continue;
        float valeur = ValeurVariable(k, &v);
        // Brings the value back to the unit of the file, undoing the division in DefinitVariable:
        // 2.5 with a scale of 1000 is written as 2500. A linked variable of a genre other than 3
        // and 4 is written as read.
        if (!(v.genre != 3 && v.genre != 4 && v.lien >= 0)) valeur *= v.echelle;
        static const int textes[] = {0,
                                     MNU_VARIABLES_GENRE_1,
                                     MNU_VARIABLES_GENRE_2,
                                     MNU_VARIABLES_GENRE_3,
                                     MNU_VARIABLES_GENRE_4,
                                     MNU_VARIABLES_GENRE_5,
                                     MNU_VARIABLES_GENRE_6};
        // The genre is the index into textes, whose entry 0 only fills the place. Genre 8 is
        // written as a whole number, through %.0f when no int holds it; the remaining genres are
        // not written.
        if (v.genre >= 1 && v.genre <= 6)
            std::fprintf(f, "%s %6d , %5.3f\n", TexteMenu(textes[v.genre]), v.numero, valeur);
        else if (int n = 0; v.genre == 8 && EntierTient(valeur, n))
            std::fprintf(f, "%s %6d , %d\n", TexteMenu(MNU_VARIABLES_ENTIER), v.numero, n);
        else if (v.genre == 8)
            std::fprintf(f, "%s %6d , %.0f\n", TexteMenu(MNU_VARIABLES_ENTIER), v.numero, double(valeur));
    }
    std::fprintf(f, "\n     -- %s --\n\n", TexteMenu(MNU_VARIABLES_FIN));
    std::fclose(f);
}

// The XHMVAR parameter takes precedence over the folder under the root. The result ends in a
// separator, so a file name can be appended directly.
void DossierVariables(NoyauAncien& k, std::string& out)
{
    const char* v = LitParametre(k, "XHMVAR", nullptr);
    out = v ? std::string(v) : k.racine + "variable";
    if (out.empty() || (out.back() != '\\' && out.back() != '/')) out += '\\';
}

// If the system cannot resolve the path, the folder is kept as configured. The separator is
// checked again because the resolved path may lack it.
void DossierAbsoluVariables(NoyauAncien& k, std::string& out)
{
    std::string d;
    DossierVariables(k, d);
    std::error_code e;
    const std::filesystem::path p = std::filesystem::absolute(HoteDe(d.c_str()), e);
    out = e ? d : p.string();
    if (out.empty() || (out.back() != '\\' && out.back() != '/')) out += '\\';
}

void NomRelatifVariables(NoyauAncien& k, std::string& out, const char* chemin)
{
    std::string dossiers[2];
    DossierVariables(k, dossiers[0]);
    DossierAbsoluVariables(k, dossiers[1]);
    out = chemin ? chemin : "";
    for (const std::string& d : dossiers) {
        if (d.empty() || out.size() < d.size()) continue;
        if (CompareSansCasse(out.substr(0, d.size()).c_str(), d.c_str()) != 0) continue;
        out = out.substr(d.size());
        if (!out.empty() && (out[0] == '\\' || out[0] == '/')) out.erase(0, 1);
        return;
    }
}

// The reverse of NomRelatifVariables: an absolute name is taken as it is, any other is placed in
// the variables folder.
void CheminVariables(NoyauAncien& k, std::string& out, const char* nom)
{
    if (NomAbsolu(nom)) {
        out = nom;
        return;
    }
    DossierVariables(k, out);
    out += nom ? nom : "";
}

void MenuVariables(NoyauAncien& k, int commande)
{
    EtatDecodeur& d = Dec(k);
    CanalControleur& canal = d.cfg.canaux[d.cfg.canalCourant];
    switch (commande) {
    case 8704: FermeFormulaireEnCours(k); break;
    case 8705:
    case 8713: {
        std::string dossier;
        DossierVariables(k, dossier);
        char choisi[512] = {};
        if (commande == 8713) SignaleMessageTxt(k, 2, TXT_SAUVE_VARIABLES);
        // A nonzero answer means no file was chosen; the break leaves the remembered name alone
        // but still reaches the count after the switch.
        if (DialogueFichier(k, TexteMsgMenu(k, commande == 8705 ? MNU_CHARGE_VARIABLES : MNU_SAUVE_VARIABLES),
                            commande == 8713 ? 1 : 0, dossier.c_str(), canal.texte10.c_str(), choisi, sizeof choisi,
                            "*") != 0)
            break;
        std::string relatif, chemin;
        NomRelatifVariables(k, relatif, choisi);
        // The name is kept relative to the folder and offered again the next time the dialogue
        // opens.
        canal.texte10 = relatif;
        CheminVariables(k, chemin, relatif.c_str());
        if (commande == 8705) {
            // The file replaces store 0 completely. The origin is saved around the reading because
            // LitFichierVariables changes it, and loading variables must not switch the active
            // origin.
            const int origine = d.tr.origineCourante;
            ViderVariables(k, 0);
            LitFichierVariables(k, chemin.c_str());
            d.tr.origineCourante = origine;
        } else {
            EcritFichierVariables(k, chemin.c_str());
        }
        break;
    }
    case 8706: FormulaireVariables(k, 1); break;
    case 8707: FormulaireVariables(k, 5); break;
    case 8708: FormulaireVariables(k, 6); break;
    case 8709: FormulaireVariables(k, 2); break;
    case 8710: FormulaireVariables(k, 3); break;
    case 8711: FormulaireVariables(k, 4); break;
    case 8715: FormulaireVariables(k, 8); break;
    case 8712:
        // A nonzero result leaves at once, so the display is not counted.
        if (FormulaireSaisieVariable(k, commande) != 0) return;
        break;
    case 8714: FormulaireModes(k); break;
    default: return;
    }
    // After a file or a form command the display of the trace is counted.
    if (commande != 8704 && !k.trajet.enregistrements.empty()) {
        ++k.trajet.affichages;
        CrochetCompteur(k, 112);
    }
}
