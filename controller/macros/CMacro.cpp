// A macro: its tables and their configuration, reading its text, call instances and the
// index of its variables.
#include "controller/macros/CMacro.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "controller/ulvo/CBloc.h"
#include "controller/expressions/CExpression.h"
#include "controller/ulvo/MessagesMacro.h"
#include "controller/programs/CProgram.h"
#include "controller/ulvo/CLecteurDefinition.h"
#include "controller/ulvo/CUlvo.h"
#include "controller/values/CMacroVar.h"
#include "core/files/LignesTexte.h"
#include "core/files/NombresTexte.h"
#include "platform/win32/OuvreFichier.h"
#include "controller/values/TexteMacro.h"
#include "services/messages/NumerosInterpreteur.h"

namespace {

// Default control word: its text, the code ReconnaitMotCle returns for it, and whether it counts
// only when a parenthesis follows, as "ELSEIF (" does.
struct DefautMot {
    const char* mot;
    int code;
    bool parenthese;
};
constexpr DefautMot kIf[5] = {
    {"IF", 11, false}, {"THEN", 12, false}, {"ELSEIF", 13, true}, {"ELSE", 14, false}, {"ENDIF", 15, false}};
constexpr DefautMot kIfLine[2] = {{"IF_LINE", 28, false}, {"THEN_LINE", 29, false}};
// DO and BREAK stand in several groups under one code, so the code alone does not say which kind
// of loop the word belongs to.
constexpr DefautMot kWhile[4] = {{"WHILE", 16, false}, {"DO", 17, false}, {"ENDW", 18, false}, {"BREAK", 23, false}};
constexpr DefautMot kRepeat[3] = {{"REPEAT", 19, false}, {"UNTIL", 20, false}, {"BREAK", 23, false}};
constexpr DefautMot kFor[7] = {{"FOR", 21, false}, {"TO", 24, false},   {"DOWNTO", 27, false}, {"BY", 25, false},
                               {"DO", 17, false},  {"ENDF", 26, false}, {"BREAK", 23, false}};
// Read by the MOT_ constants, so the order must follow them; a null entry is a word not in use.
// The blank that ends GOTO and its neighbours is part of the match, which keeps a name such as
// GOTOX from being taken for a jump.
constexpr const char* kMots[CMacro::NB_MOTS] = {"=",        nullptr,     nullptr, "TRIGR=", "TRIGW=",  "GLOBAL",
                                                "CGLOBAL",  "NOREC",     "DEF=",  "GOTO ",  "GOTOAR ", "GOTOAV ",
                                                "DECLARE ", "PDECLARE ", "DEC<",  ">DEC",   "EQUIV"};
constexpr const char* kArith[8] = {"+", "-", "*", "/", "|", "^", "&", "%"};
constexpr int kPrioritesArith[8] = {3, 3, 2, 2, 1, 1, 1, 1};
constexpr const char* kComparaisons[6] = {"==", ">=", "<=", "!=", ">", "<"};
constexpr int kPrioritesComparaisons[6] = {2, 1, 1, 2, 2, 2};

void InitialiseMots(MotCleMacro* mots, const DefautMot* defauts, int n)
{
    for (int i = 0; i < n; ++i) {
        mots[i].mot.SetValeur(defauts[i].mot);
        mots[i].code = defauts[i].code;
        mots[i].parenthese = defauts[i].parenthese;
    }
}

// Items of a comma list, blanks around each removed (no quoting: symbols may be brackets).
std::vector<std::string> Items(const char* texte)
{
    std::vector<std::string> items;
    if (!texte) return items;
    std::string courant;
    auto pousse = [&] {
        size_t a = 0, b = courant.size();
        while (a < b && IsBlanc(courant[a])) ++a;
        while (b > a && IsBlanc(courant[b - 1])) --b;
        items.push_back(courant.substr(a, b - a));
        courant.clear();
    };
    for (const char* p = texte; *p; ++p) {
        if (*p == ',')
            pousse();
        else
            courant += *p;
    }
    // The last item has no comma after it. An empty text therefore gives one empty item, null
    // gives none, and "A,,B" gives three with the middle one empty, which keeps later items at
    // their positions.
    pousse();
    return items;
}

// "symbol" or "symbol:priority"; false when a priority is given that is not an integer.
bool SymbolePriorite(const std::string& item, std::string& symbole, int& priorite, bool& avecPriorite)
{
    avecPriorite = false;
    symbole = item;
    const size_t deuxPoints = item.rfind(':');
    // The last colon separates, except at the very start, where it belongs to the symbol: "+:2" is
    // + with priority 2, "::2" is : with priority 2, and ":" is a symbol without priority.
    if (deuxPoints == std::string::npos || deuxPoints == 0) return true;
    const std::string p = item.substr(deuxPoints + 1);
    if (p.empty()) return false;
    const char* fin = nullptr;
    const long n = LitEntierTexte(p.c_str(), &fin);
    if (*fin || n < -1000000 || n > 1000000) return false;
    symbole = item.substr(0, deuxPoints);
    priorite = int(n);
    avecPriorite = true;
    return true;
}

void FixeSymbole(CValeur& v, const std::string& texte, bool majuscules)
{
    v.Libere();
    v.SetMajuscules(false);
    // An empty text leaves the value released, which is how a word or operator is taken out of
    // use.
    if (texte.empty()) return;
    v.SetValeur(texte.c_str());
    v.SetMajuscules(majuscules);
}

// Operator ordering: defined before undefined, then the symbol order, then the code.
bool AvantOperateur(const MacroOperateur* a, const MacroOperateur* b)
{
    const bool da = IsTexteDefini(a->symbole), db = IsTexteDefini(b->symbole);
    if (da != db) return da;
    if (!da) return a->code < b->code;
    // OperateurEn returns the first match in this order, so it decides which of two symbols with a
    // common beginning, such as > and >=, is found.
    const int c = CExpression::CompareSymboles(a->symbole.GetChaine(), b->symbole.GetChaine());
    if (c != 0) return c < 0;
    return a->code < b->code;
}

void CopieTexte(CValeur& a, const CValeur& b)
{
    a.Libere();
    a.SetMajuscules(false);
    a.SetValeur(b);
    a.SetMajuscules(b.IsMajuscules());
}

void CopieOperateur(MacroOperateur& a, const MacroOperateur& b)
{
    CopieTexte(a.symbole, b.symbole);
    a.priorite = b.priorite;
    a.code = b.code;
    a.macro = b.macro;
    a.tolerance = b.tolerance;
}

void TrieTable(MacroOperateur* table, int n)
{
    std::vector<const MacroOperateur*> ordre;
    for (int i = 0; i < n; ++i) ordre.push_back(&table[i]);
    std::stable_sort(ordre.begin(), ordre.end(), AvantOperateur);
    std::vector<MacroOperateur> triee(static_cast<size_t>(n));
    // The sorted entries go through a second table, because writing them straight back would
    // overwrite entries still to be read: with the order 2, 0, 1, filling place 0 from entry 2
    // destroys the old entry 0 before place 1 receives it.
    for (int i = 0; i < n; ++i) CopieOperateur(triee[size_t(i)], *ordre[size_t(i)]);
    for (int i = 0; i < n; ++i) CopieOperateur(table[i], triee[size_t(i)]);
}

void CopieMot(MotCleMacro& a, const MotCleMacro& b)
{
    CopieTexte(a.mot, b.mot);
    a.parenthese = b.parenthese;
    a.code = b.code;
}

} // namespace

// ---------------------------------------------------------------------------------------
// Construction

namespace {
std::atomic<uint64_t> g_versionTables{1};
} // namespace

// fetch_add gives the value before the addition, so the first version issued is 2. Relaxed order
// is enough because only the uniqueness of the number matters, not the order of other memory
// accesses.
uint64_t CMacro::NouvelleVersion() { return g_versionTables.fetch_add(1, std::memory_order_relaxed) + 1; }

CMacro::TableVariables::TableVariables() : version(NouvelleVersion())
{
    for (int i = 0; i < 256; ++i) premiere[i] = -1, nombre[i] = 0;
}

CMacro::CMacro(CUlvo* ulvo, const char* nom) : m_ulvo(ulvo)
{
    if (m_ulvo) m_pile = &m_ulvo->GetPileOperandes();
    m_nom.SetValeur(nom ? nom : "");
    m_nom.SetMajuscules(ulvo && ulvo->GetDefinition().IsNoCase());
    InitialiseTables();
    // Instances receive this same list through the shared pointer rather than a copy.
    m_noControl = std::make_shared<std::vector<CValeur>>();
}

void CMacro::InitialiseTables()
{
    m_types[0].SetValeur("INT");
    m_types[1].SetValeur("REAL");
    m_types[2].SetValeur("STRING");
    for (int i = 0; i < NB_MOTS; ++i) {
        m_mots[i].Libere();
        if (kMots[i]) m_mots[i].SetValeur(kMots[i]);
    }
    for (int i = 0; i < 8; ++i) {
        m_arith[i].symbole.SetValeur(kArith[i]);
        m_arith[i].priorite = kPrioritesArith[i];
        // Codes are fixed here from the position, before sorting loses it: arithmetic takes 1 to
        // 8, comparisons 11 to 16 and logical operators 21 and 22, with 9 left for user operators.
        // These ranges are what OperateurEn filters on, so != at position 3 becomes 11 + 3 = 14.
        m_arith[i].code = i + 1;
    }
    m_not.SetValeur("NOT");
    for (int i = 0; i < 6; ++i) {
        m_comparaisons[i].symbole.SetValeur(kComparaisons[i]);
        m_comparaisons[i].priorite = kPrioritesComparaisons[i];
        m_comparaisons[i].code = 11 + i;
    }
    m_logiques[0].symbole.SetValeur("&&");
    m_logiques[0].code = 21;
    m_logiques[1].symbole.SetValeur("||");
    m_logiques[1].code = 22;
    InitialiseMots(m_motsIf, kIf, 5);
    InitialiseMots(m_motsIfLine, kIfLine, 2);
    InitialiseMots(m_motsWhile, kWhile, 4);
    InitialiseMots(m_motsRepeat, kRepeat, 3);
    InitialiseMots(m_motsFor, kFor, 7);
    TrieTable(m_arith, 8);
    TrieTable(m_comparaisons, 6);
    TrieTable(m_logiques, 2);
    ConstruitIndexOperateurs();
}

// Makes a running instance of a definition: words, operators, flags and the definition's own
// variables are copied, while the lines stay the definition's and are only pointed at.
CMacro::CMacro(const CMacro& d) : m_ulvo(d.m_ulvo)
{
    if (m_ulvo) m_pile = &m_ulvo->GetPileOperandes();
    CopieTexte(m_nom, d.m_nom);
    CopieTables(d);
    m_record = d.m_record;
    m_recordOnce = d.m_recordOnce;
    m_debug = d.m_debug;
    m_decode = d.m_decode;
    m_etatEnregistrement = d.m_etatEnregistrement;
    // The instance holds its own variables, so it must not be fast, or its destructor would leave
    // them unreleased.
    m_fast = false;
    m_crochets = d.m_crochets;
    m_nosep = d.m_nosep;
    m_local = d.m_local;
    m_niveauRecherche = d.m_niveauRecherche;
    CopieTexte(m_texteDefinition, d.m_texteDefinition);
    m_racines = d.m_racines;
    m_premiereLigne = d.m_premiereLigne;
    m_noControl = d.m_noControl;
    // A non-null definition marks an instance; the destructor and LibereLignes test it so that the
    // borrowed lines are not deleted.
    m_definition = const_cast<CMacro*>(&d);
    // Makes FinInstance refuse to end anything when it is called on an instance.
    m_nbInstances = -1;
    if (!d.m_local) {
        for (CMacroVar* v : d.m_vars->variables) {
            if (v->GetMacro() != &d) continue; // the controller's variables are added at the start
            CMacroVar* copie = new CMacroVar(this, *v);
            copie->SetIndiceParametre(v->GetIndiceParametre());
            copie->SetTriggers(v->GetTriggerLecture(), v->GetTriggerEcriture());
            copie->SetPortee(v->GetPortee());
            copie->SetLigneType(v->GetLigneType());
            m_table.variables.push_back(copie);
        }
        IndexeVariables(true);
    }
    m_nbParametres = d.m_nbParametres;
}

void CMacro::CopieTables(const CMacro& d)
{
    for (int i = 0; i < 3; ++i) CopieTexte(m_types[i], d.m_types[i]);
    for (int i = 0; i < NB_MOTS; ++i) CopieTexte(m_mots[i], d.m_mots[i]);
    for (int i = 0; i < 8; ++i) CopieOperateur(m_arith[i], d.m_arith[i]);
    for (int i = 0; i < 6; ++i) CopieOperateur(m_comparaisons[i], d.m_comparaisons[i]);
    for (int i = 0; i < 2; ++i) CopieOperateur(m_logiques[i], d.m_logiques[i]);
    m_nbUtilisateurs = d.m_nbUtilisateurs;
    for (int i = 0; i < OPERATEURS_UTILISATEUR_MAX; ++i) CopieOperateur(m_utilisateurs[i], d.m_utilisateurs[i]);
    CopieTexte(m_not, d.m_not);
    m_ouvrante = d.m_ouvrante;
    m_fermante = d.m_fermante;
    m_commentaire = d.m_commentaire;
    for (int i = 0; i < 5; ++i) CopieMot(m_motsIf[i], d.m_motsIf[i]);
    for (int i = 0; i < 2; ++i) CopieMot(m_motsIfLine[i], d.m_motsIfLine[i]);
    for (int i = 0; i < 4; ++i) CopieMot(m_motsWhile[i], d.m_motsWhile[i]);
    for (int i = 0; i < 3; ++i) CopieMot(m_motsRepeat[i], d.m_motsRepeat[i]);
    for (int i = 0; i < 7; ++i) CopieMot(m_motsFor[i], d.m_motsFor[i]);
    m_ifLigneConfigure = d.m_ifLigneConfigure;
    m_ifLignePartage = d.m_ifLignePartage;
    // The index holds pointers into this macro's own tables, so it is built anew; copied pointers
    // would lead into the source macro.
    ConstruitIndexOperateurs();
}

CMacro::~CMacro()
{
    if (m_vueSource && m_ulvo) m_ulvo->FermeVueSource(this);
    // Instances still running end with their definition.
    if (!m_definition)
        for (int i = m_nbInstances - 1; i >= 0; --i) delete m_instances[i];
    if (!m_fast) LibereVariables();
    m_racines.clear();
    // Freed last, since the instances deleted above still pointed at these lines.
    if (!m_definition) LibereLignes();
}

// ---------------------------------------------------------------------------------------
// Configuration

void CMacro::ConstruitIndexOperateurs()
{
    m_nbIndex = 0;
    for (const MacroOperateur& o : m_logiques) m_index[m_nbIndex++] = &o;
    for (const MacroOperateur& o : m_comparaisons) m_index[m_nbIndex++] = &o;
    for (const MacroOperateur& o : m_arith) m_index[m_nbIndex++] = &o;
    for (int i = 0; i < m_nbUtilisateurs; ++i) m_index[m_nbIndex++] = &m_utilisateurs[i];
    // User operators share code 9, so between two with the same symbol the stable sort keeps the
    // one added first in front, where OperateurEn finds it.
    std::stable_sort(m_index, m_index + m_nbIndex, AvantOperateur);
    IndexeTables();
}

namespace {

// Folds ASCII letters only and returns an unsigned value, so that bytes above 127 can serve as
// table indexes.
unsigned char Lettre(char c) { return static_cast<unsigned char>((c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c); }

// Orders n entries by the upper-case form of their first character (stable), with the
// first position and count of each character.
template <class Premier>
void IndexeParLettre(int n, Premier premier, unsigned char* ordre, unsigned char* debut, unsigned char* nombre)
{
    // Example: first letters A, B, A give the order 0, 2, 1, with A starting at 0 for two entries
    // and B at 2 for one.
    for (int c = 0; c < 256; ++c) debut[c] = 0, nombre[c] = 0;
    int k = 0;
    // Starts at 1: entries whose first character is given as 0 are undefined and enter no group,
    // so the lookups cannot reach them.
    for (int c = 1; c < 256; ++c) {
        debut[c] = static_cast<unsigned char>(k);
        for (int i = 0; i < n; ++i)
            if (premier(i) == c) ordre[k++] = static_cast<unsigned char>(i);
        nombre[c] = static_cast<unsigned char>(k - debut[c]);
    }
}

} // namespace

// Caches raw pointers to the texts of operators and words, so it must run again after a change to
// one of them, or the lookups would read old or freed text.
void CMacro::IndexeTables()
{
    for (int i = 0; i < m_nbIndex; ++i) {
        SymboleRapide& r = m_rapides[i];
        r.op = m_index[i];
        r.texte = IsTexteDefini(r.op->symbole) ? r.op->symbole.GetChaine() : nullptr;
        r.longueur = r.texte ? int(std::strlen(r.texte)) : 0;
        r.majuscules = r.op->symbole.IsMajuscules();
    }
    IndexeParLettre(
        m_nbIndex, [&](int i) { return m_rapides[i].texte ? int(Lettre(m_rapides[i].texte[0])) : 0; },
        m_ordreOperateurs, m_debutOperateurs, m_nbOperateursLettre);
    m_nbMotsRapides = 0;
    // The group order settles equal words: when IF and IF_LINE use the same word, the IF entry
    // comes first and ReconnaitMotCle returns 11, not 28.
    const MotCleMacro* groupes[5] = {m_motsIf, m_motsIfLine, m_motsWhile, m_motsRepeat, m_motsFor};
    const int tailles[5] = {5, 2, 4, 3, 7};
    for (int g = 0; g < 5; ++g)
        for (int i = 0; i < tailles[g]; ++i) {
            const MotCleMacro& m = groupes[g][i];
            if (!IsTexteDefini(m.mot)) continue;
            MotRapide& r = m_motsRapides[m_nbMotsRapides++];
            r.mot = &m;
            r.texte = m.mot.GetChaine();
            r.longueur = int(std::strlen(r.texte));
            r.majuscules = m.mot.IsMajuscules();
        }
    IndexeParLettre(
        m_nbMotsRapides, [&](int i) { return int(Lettre(m_motsRapides[i].texte[0])); }, m_ordreMots, m_debutMots,
        m_nbMotsLettre);
    for (bool& b : m_debutInstruction) b = false;
    // A first character not marked here makes ReconnaitInstruction give up at once, so the range
    // must span the words of its kOrdre table.
    for (int i = MOT_GOTO; i <= MOT_EQUIV; ++i)
        if (IsTexteDefini(m_mots[i])) {
            m_debutInstruction[static_cast<unsigned char>(m_mots[i].GetChaine()[0])] = true;
            m_debutInstruction[Lettre(m_mots[i].GetChaine()[0])] = true;
        }
    for (int i = 0; i < 3; ++i) {
        const CValeur& e = m_mots[MOT_EGAL + i];
        m_egal[i] = IsTexteDefini(e) ? e.GetChaine() : nullptr;
        m_longueurEgal[i] = m_egal[i] ? int(std::strlen(m_egal[i])) : 0;
    }
    m_texteNot = IsTexteDefini(m_not) ? m_not.GetChaine() : nullptr;
    m_longueurNot = m_texteNot ? int(std::strlen(m_texteNot)) : 0;
    m_notMajuscules = m_not.IsMajuscules();
}

void CMacro::RetrieOperateurs()
{
    TrieTable(m_arith, 8);
    TrieTable(m_comparaisons, 6);
    TrieTable(m_logiques, 2);
    ConstruitIndexOperateurs();
}

bool CMacro::SetTests(const char* texte)
{
    const std::vector<std::string> items = Items(texte);
    if (items.size() > 10) return false;
    const bool nocase = m_ulvo && m_ulvo->GetDefinition().IsNoCase();
    for (size_t i = 0; i < 8; ++i) {
        MacroOperateur& o = i < 6 ? m_comparaisons[i] : m_logiques[i - 6];
        // The sorted table may hold some other operator at this place, so the code is set again
        // along with the symbol.
        o.code = i < 6 ? int(11 + i) : int(21 + i - 6);
        std::string symbole;
        int priorite = 1;
        bool avec = false;
        if (i < items.size() && !SymbolePriorite(items[i], symbole, priorite, avec)) return false;
        FixeSymbole(o.symbole, symbole, i < 6 && nocase);
        // Places without an item are cleared and get priority 1, as does a symbol given without
        // one: "==:2,>=" sets == to priority 2 and >= to 1, and puts the other six out of use.
        o.priorite = avec ? priorite : 1;
    }
    for (size_t i = 8; i < items.size(); ++i)
        if (items[i].size() != 1) return false;
    if (items.size() > 8) m_ouvrante = items[8][0];
    if (items.size() > 9) m_fermante = items[9][0];
    RetrieOperateurs();
    return true;
}

bool CMacro::SetToleranceTest(const char* texte)
{
    const char* p = SauteBlancs(texte ? texte : "");
    const char* fin = nullptr;
    const double t = LitReelTexte(p, &fin);
    // Accepts one number with blanks around it and nothing else: " 0.01 " passes, "0.01x" and an
    // empty text do not.
    if (fin == p || *SauteBlancs(fin)) return false;
    // Found by code because the table is sorted: only == (11) and != (14) take the tolerance.
    for (MacroOperateur& o : m_comparaisons)
        if (o.code == 11 || o.code == 14) o.tolerance = t;
    return true;
}

bool CMacro::SetOperateurs(const char* texte)
{
    const std::vector<std::string> items = Items(texte);
    if (items.size() > 9) return false;
    const bool nocase = m_ulvo && m_ulvo->GetDefinition().IsNoCase();
    for (size_t i = 0; i < 8; ++i) {
        MacroOperateur& o = m_arith[i];
        o.code = int(i + 1);
        std::string symbole;
        int priorite = kPrioritesArith[i];
        bool avec = false;
        if (i < items.size()) {
            if (!SymbolePriorite(items[i], symbole, priorite, avec)) return false;
        }
        FixeSymbole(o.symbole, symbole, nocase);
        // A symbol given without priority gets the default of its position, so "PLUS" first in the
        // list gets 3; a missing symbol gets 1.
        o.priorite = symbole.empty() ? 1 : (avec ? priorite : kPrioritesArith[i]);
    }
    std::string mot;
    if (items.size() > 8) mot = items[8].substr(0, items[8].find(':'));
    FixeSymbole(m_not, mot, nocase);
    RetrieOperateurs();
    return true;
}

// Expects "symbol,macro" or "symbol:priority,macro". The macro is looked up at once, so it must be
// known before the operator is declared.
bool CMacro::AjouteOperateurUtilisateur(const char* texte)
{
    if (m_nbUtilisateurs >= OPERATEURS_UTILISATEUR_MAX) return false;
    const std::vector<std::string> items = Items(texte);
    if (items.size() != 2 || items[0].empty() || items[1].empty()) return false;
    std::string symbole;
    int priorite = 1;
    bool avec = false;
    if (!SymbolePriorite(items[0], symbole, priorite, avec) || symbole.empty()) return false;
    CMacro* macro = m_ulvo ? m_ulvo->TrouveMacroTexte(items[1].c_str(), nullptr, RECHERCHE_APRES_VARIABLES) : nullptr;
    if (!macro) return false;
    MacroOperateur& o = m_utilisateurs[m_nbUtilisateurs];
    FixeSymbole(o.symbole, symbole, m_ulvo->GetDefinition().IsNoCase());
    // Without a priority the operator borrows that of the arithmetic one with the same rank: the
    // first gets 3, the third 2, and the ninth and later 1.
    o.priorite = avec ? priorite : (m_nbUtilisateurs < 8 ? kPrioritesArith[m_nbUtilisateurs] : 1);
    // Just above the arithmetic codes, so the range 1 to 9 in IsOperateurCalcul takes in user
    // operators.
    o.code = 9;
    o.macro = macro;
    ++m_nbUtilisateurs;
    ConstruitIndexOperateurs();
    return true;
}

bool CMacro::SetEgal(const char* texte)
{
    const std::vector<std::string> items = Items(texte);
    if (items.size() > 3) return false;
    for (size_t i = 0; i < 3; ++i) FixeSymbole(m_mots[MOT_EGAL + i], i < items.size() ? items[i] : "", false);
    IndexeTables();
    return true;
}

void CMacro::LitMots(MotCleMacro* mots, int n, const char* texte)
{
    const std::vector<std::string> items = Items(texte);
    const bool nocase = m_ulvo && m_ulvo->GetDefinition().IsNoCase();
    // Only the texts change. Codes and the parenthesis rule stay with the position, so "SI,ALORS"
    // keeps codes 11 and 12 and puts ELSEIF, ELSE and ENDIF out of use.
    for (int i = 0; i < n; ++i) FixeSymbole(mots[i].mot, size_t(i) < items.size() ? items[size_t(i)] : "", nocase);
    IndexeTables();
}

bool CMacro::SetMotsIf(const char* texte)
{
    if (Items(texte).size() > 5) return false;
    LitMots(m_motsIf, 5, texte);
    VerifieMotsIf();
    return true;
}

bool CMacro::SetMotsIfLine(const char* texte)
{
    if (Items(texte).size() > 2) return false;
    LitMots(m_motsIfLine, 2, texte);
    m_ifLigneConfigure = true;
    VerifieMotsIf();
    return true;
}

bool CMacro::LitGroupe(MotCleMacro* mots, int n, const char* texte)
{
    if (Items(texte).size() > size_t(n)) return false;
    LitMots(mots, n, texte);
    return true;
}

bool CMacro::SetMotsWhile(const char* texte) { return LitGroupe(m_motsWhile, 4, texte); }
bool CMacro::SetMotsRepeat(const char* texte) { return LitGroupe(m_motsRepeat, 3, texte); }
bool CMacro::SetMotsFor(const char* texte) { return LitGroupe(m_motsFor, 7, texte); }

bool CMacro::SetMotsGoto(const char* texte)
{
    const std::vector<std::string> items = Items(texte);
    if (items.size() != 3) return false;
    for (const std::string& i : items)
        if (i.empty()) return false;
    const bool nocase = m_ulvo && m_ulvo->GetDefinition().IsNoCase();
    for (int i = 0; i < 3; ++i) {
        // The blank becomes part of the word, as in kMots, so the word matches only when a blank
        // follows.
        std::string mot = items[size_t(i)] + " ";
        if (nocase)
            for (char& c : mot)
                if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
        FixeSymbole(m_mots[MOT_GOTO + i], mot, false);
    }
    IndexeTables();
    return true;
}

void CMacro::AjouteNoControl(const char* mot)
{
    if (!mot || !*mot) return;
    // The list is shared with the instances, so the word applies to those already running as well.
    m_noControl->emplace_back();
    m_noControl->back().SetValeur(mot);
}

// Run after a change to either list, with the new words already in place; a broken rule is
// reported and then thrown as CArret.
void CMacro::VerifieMotsIf()
{
    m_ifLignePartage = false;
    const bool endif = IsTexteDefini(m_motsIf[4].mot);
    if (!endif && (IsTexteDefini(m_motsIf[2].mot) || IsTexteDefini(m_motsIf[3].mot))) {
        SignaleErreurUlvo(m_ulvo, "%s", TexteMessageMacro(MsgInterpreteur::ELSE_ENDIF).c_str());
        throw CArret{ARRET_ERREUR};
    }
    if (m_ifLigneConfigure && !endif) {
        SignaleErreurUlvo(m_ulvo, "%s", TexteMessageMacro(MsgInterpreteur::IF_LIGNE_ENDIF).c_str());
        throw CArret{ARRET_ERREUR};
    }
    auto egaux = [](const CValeur& a, const CValeur& b) {
        // Two undefined words do not count as equal here, hence the separate test for both THEN
        // words being undefined.
        return IsTexteDefini(a) && IsTexteDefini(b) && std::strcmp(a.GetChaine(), b.GetChaine()) == 0;
    };
    const CValeur& thenLine = m_motsIfLine[1].mot;
    const CValeur& then = m_motsIf[1].mot;
    // Shared means that the same text opens both forms, for example "IF,THEN" for the line form
    // with "IF,THEN,ELSEIF,ELSE,ENDIF" for the block form.
    if (m_ifLigneConfigure && egaux(m_motsIfLine[0].mot, m_motsIf[0].mot) &&
        ((!IsTexteDefini(thenLine) && !IsTexteDefini(then)) || egaux(thenLine, then)))
        m_ifLignePartage = true;
}

// ---------------------------------------------------------------------------------------
// Lookup

namespace {

// The text begins with the symbol (letter case folded when majuscules).
bool CommenceParSymbole(const char* texte, const char* symbole, int longueur, bool majuscules)
{
    // A text shorter than the symbol fails at its terminating null, so nothing is read past the
    // end.
    if (!majuscules) {
        for (int k = 0; k < longueur; ++k)
            if (texte[k] != symbole[k]) return false;
        return true;
    }
    for (int k = 0; k < longueur; ++k) {
        char c = texte[k];
        // Only the text is folded, so the symbol must already be in capitals.
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
        if (c != symbole[k]) return false;
    }
    return true;
}

} // namespace

const MacroOperateur* CMacro::OperateurEn(const char* texte, int codeMin, int codeMax, int* longueur) const
{
    const unsigned char c = Lettre(*texte);
    // Only symbols with the same first letter are tried. At the end of the text c is 0, a group
    // that IndexeParLettre leaves empty, so the result is null.
    for (int k = m_debutOperateurs[c], fin = k + m_nbOperateursLettre[c]; k < fin; ++k) {
        const SymboleRapide& r = m_rapides[m_ordreOperateurs[k]];
        if (r.op->code < codeMin || r.op->code > codeMax) continue;
        if (!CommenceParSymbole(texte, r.texte, r.longueur, r.majuscules)) continue;
        if (longueur) *longueur = r.longueur;
        return r.op;
    }
    return nullptr;
}

bool CMacro::IsOperateurCalcul(const char* texte) const { return OperateurEn(texte, 1, 9) != nullptr; }

int CMacro::IsSymboleEgal(const char* texte) const
{
    // The first sign that fits wins, not the longest, so their order matters when one begins
    // another.
    for (int i = 0; i < 3; ++i)
        if (m_egal[i] && m_egal[i][0] == *texte && CommenceParSymbole(texte, m_egal[i], m_longueurEgal[i], false))
            return m_longueurEgal[i];
    return 0;
}

// Works on the texts cached by IndexeTables; AccepteMot applies the same rules to the word itself,
// so a change to one belongs in the other.
bool CMacro::MotEn(const MotRapide& m, const char* texte, const char** reste) const
{
    if (!CommenceParSymbole(texte, m.texte, m.longueur, m.majuscules)) return false;
    const char* p = texte + m.longueur;
    // A capital or digit directly after makes it the start of a longer name: DO1 is not DO.
    if ((*p >= 'A' && *p <= 'Z') || (*p >= '0' && *p <= '9')) return false;
    p = SauteBlancs(p);
    // The parenthesis is checked but not consumed: for "ELSEIF (A)" reste points at it.
    if (m.mot->parenthese && *p != '(') return false;
    if (reste) *reste = p;
    return true;
}

bool CMacro::AccepteMot(const MotCleMacro& m, const char* texte, const char** reste) const
{
    if (!m.mot.IsTexte()) return false;
    const char* s = m.mot.GetChaine();
    if (!*s) return false;
    const char* p = texte;
    if (m.mot.IsMajuscules()) {
        if (!m.mot.Correspond(texte, &p, false)) return false;
    } else {
        if (*s != *p) return false;
        while (*s && *s == *p) ++s, ++p;
        if (*s) return false;
    }
    if ((*p >= 'A' && *p <= 'Z') || (*p >= '0' && *p <= '9')) return false;
    p = SauteBlancs(p);
    if (m.parenthese && *p != '(') return false;
    if (reste) *reste = p;
    return true;
}

bool CMacro::MotSuit(const MotCleMacro& mot, const char* texte, const char** reste) const
{
    return AccepteMot(mot, SauteBlancs(texte), reste);
}

int CMacro::ReconnaitMotCle(const char* texte, const char** reste) const
{
    texte = SauteBlancs(texte);
    const unsigned char c = Lettre(*texte);
    if (m_nbMotsLettre[c] == 0) return 0;
    // Listed words win over control words: with DO_X listed, a text beginning with it is not taken
    // for DO, which the underscore alone would not prevent.
    for (const CValeur& mot : *m_noControl)
        if (mot.Correspond(texte, nullptr, false)) return 0;
    for (int k = m_debutMots[c], fin = k + m_nbMotsLettre[c]; k < fin; ++k) {
        const MotRapide& m = m_motsRapides[m_ordreMots[k]];
        if (MotEn(m, texte, reste)) return m.mot->code;
    }
    return 0;
}

int CMacro::ReconnaitInstruction(const char* texte, const char** reste) const
{
    texte = SauteBlancs(texte);
    if (!m_debutInstruction[static_cast<unsigned char>(*texte)]) return 0;
    struct Mot {
        int mot;
        int code;
    };
    static constexpr Mot kOrdre[] = {{MOT_EQUIV, MI_EQUIV},       {MOT_DECLARE, MI_DECLARE},
                                     {MOT_PDECLARE, MI_PDECLARE}, {MOT_DEBUT_DEC, MI_DEBUT_DEC},
                                     {MOT_FIN_DEC, MI_FIN_DEC},   {MOT_GOTO, MI_GOTO},
                                     {MOT_GOTOAR, MI_GOTOAR},     {MOT_GOTOAV, MI_GOTOAV}};
    for (const Mot& m : kOrdre) {
        const CValeur& v = m_mots[m.mot];
        const char* p = nullptr;
        if (!IsTexteDefini(v) || v.GetChaine()[0] != *texte || !v.Correspond(texte, &p, false)) continue;
        if (m.code == MI_EQUIV) {
            p = SauteBlancs(p);
            // One comma after EQUIV is skipped, so "EQUIV , A" and "EQUIV A" both leave reste at
            // A.
            if (*p == ',') ++p;
        }
        if (reste) *reste = SauteBlancs(p);
        return m.code;
    }
    return 0;
}

// ---------------------------------------------------------------------------------------
// Reading

CMacroLine* CMacro::DerniereLigne() const
{
    CMacroLine* l = m_premiereLigne;
    while (l && l->m_suivant) l = l->Suivante();
    return l;
}

int CMacro::GetNombreLignes() const
{
    int n = 0;
    for (CMacroLine* l = m_premiereLigne; l; l = l->Suivante()) ++n;
    return n;
}

void CMacro::LibereLignes()
{
    m_chemin = CString();
    // An instance only forgets its pointer, since the lines belong to the definition.
    if (!m_definition) {
        CMacroLine* l = m_premiereLigne;
        while (l) {
            CMacroLine* suivante = l->Suivante();
            l->m_precedent = l->m_suivant = nullptr;
            delete l;
            l = suivante;
        }
    }
    m_premiereLigne = nullptr;
}

bool CMacro::Charge(CLecteurDefinition& lecteur, bool vide)
{
    // Passing the reader enables INCLUDE; ChargeFichier passes null, so an included file cannot
    // include another.
    return ChargeLignes([&](CString& ligne) { return lecteur.LitLigne(ligne); }, vide, &lecteur);
}

bool CMacro::ChargeFichier(const char* chemin, bool vide)
{
    FILE* f = chemin ? OuvreFichier(chemin, "r") : nullptr;
    if (!f) return false;
    std::string lue;
    const bool ok = ChargeLignes(
        [&](CString& ligne) {
            if (!LitLigneFichier(f, lue)) return false;
            ligne = CString(lue.data(), int(lue.size()));
            return true;
        },
        vide, nullptr);
    std::fclose(f);
    if (ok) m_chemin = chemin;
    return ok;
}

namespace {

// The text without the blanks around it equals mot.
bool LigneEgale(const char* texte, const char* mot)
{
    texte = SauteBlancs(texte);
    const size_t n = std::strlen(mot);
    if (std::strncmp(texte, mot, n) != 0) return false;
    return *SauteBlancs(texte + n) == 0;
}

bool MemeEtiquette(const CValeur* a, const CValeur& b)
{
    return a && a->IsTexte() && b.IsTexte() && std::strcmp(a->GetChaine(), b.GetChaine()) == 0;
}

} // namespace

// Adds lines until ENDMACRO and returns true only if that line was reached and no declaration or
// label failed. Such failures are noted in ok and reading goes on, so one load can report several
// of them.
bool CMacro::ChargeLignes(const std::function<bool(CString&)>& lit, bool vide, CLecteurDefinition* lecteur)
{
    if (vide) LibereLignes();
    CMacroLine* derniere = DerniereLigne();
    // Numbering continues after the lines already present: added to 10 lines, the first new one is
    // 11.
    int numero = GetNombreLignes();
    bool ok = true;
    CString ligne;
    while (lit(ligne)) {
        const char* t = ligne.c_str();
        if (lecteur && std::strncmp(t, "INCLUDE ", 8) == 0) {
            const char* p = SauteBlancs(t + 8);
            const char* fin = *p == '"' ? std::strchr(p + 1, '"') : nullptr;
            if (!fin) {
                SignaleErreurUlvo(m_ulvo, "%s", TexteMessageMacro(MsgInterpreteur::INCLUDE_GUILLEMETS).c_str());
                return false;
            }
            const CString nom(p + 1, int(fin - p - 1));
            std::vector<CString> chemins;
            // A name that begins with a separator or colon is used as it is; others are looked for
            // in the ULVO folder beside each file the reader is nested in, from the innermost
            // outwards.
            if (!nom.IsEmpty() && std::strchr("/:\\", nom[0])) {
                chemins.push_back(nom);
            } else {
                for (int niveau = lecteur->GetNiveau(); niveau >= 0; --niveau) {
                    const CString& fichier = lecteur->GetNom(niveau);
                    const int sep = std::max(fichier.ReverseFind('/'), fichier.ReverseFind('\\'));
                    if (sep < 0) continue;
                    chemins.push_back(fichier.Left(sep + 1) + "ULVO/" + nom);
                }
            }
            for (const CString& chemin : chemins) {
                FILE* essai = OuvreFichier(chemin.c_str(), "r");
                if (!essai) continue;
                std::fclose(essai);
                // The included file supplies the rest of the macro up to its own ENDMACRO; the
                // lines after INCLUDE are not read here.
                return ChargeFichier(chemin.c_str(), vide) && ok;
            }
            SignaleErreurUlvo(m_ulvo, TexteMessageMacro(MsgInterpreteur::FICHIER_NON_OUVERT).c_str(), nom.c_str());
            return false;
        }
        CMacroLine* l = new CMacroLine(++numero, t, derniere);
        if (std::strcmp(l->m_texte, "ENDMACRO") == 0) {
            delete l;
            return ok;
        }
        if (!m_premiereLigne) m_premiereLigne = l;
        derniere = l;
        if (LigneEgale(l->m_texte, "DEC<")) {
            // Inside a DEC< block the DECLARE lines are carried out during loading; elsewhere they
            // are only stored.
            m_blocDeclaration = true;
        } else if (LigneEgale(l->m_texte, ">DEC")) {
            m_blocDeclaration = false;
            IndexeVariables(true);
        } else if (m_blocDeclaration && std::strncmp(l->m_texte, "DECLARE ", 8) == 0) {
            try {
                Declare(false, l->m_texte + 8);
            } catch (const CArret&) {
                ok = false;
            }
        }
        if (l->LitEtiquette()) {
            // A label must be unique, so the new one is compared with the lines before it; a
            // duplicate fails the load, but its line stays in the list.
            for (CMacroLine* avant = m_premiereLigne; avant != l; avant = avant->Suivante()) {
                if (!MemeEtiquette(avant->m_etiquette, *l->m_etiquette)) continue;
                SignaleErreurUlvo(m_ulvo, TexteMessageMacro(MsgInterpreteur::ETIQUETTE_DOUBLE).c_str(),
                                  l->m_etiquette->GetChaine());
                ok = false;
                break;
            }
        }
    }
    SignaleErreurUlvo(m_ulvo, "%s", TexteMessageMacro(MsgInterpreteur::ENDMACRO_ABSENT).c_str());
    return false;
}

bool CMacro::SupprimeBloc(const CValeur& a, const CValeur& b)
{
    CMacroLine* debut = m_premiereLigne;
    while (debut && !MemeEtiquette(debut->m_etiquette, a)) debut = debut->Suivante();
    if (!debut) return false;
    // The search for the end starts on the first line itself, so equal labels remove that single
    // line. Nothing is deleted until both ends are found.
    CMacroLine* fin = debut;
    while (fin && !MemeEtiquette(fin->m_etiquette, b)) fin = fin->Suivante();
    if (!fin) return false;
    CMacroLine* avant = static_cast<CMacroLine*>(debut->m_precedent);
    CMacroLine* apres = fin->Suivante();
    for (CMacroLine* l = debut; l != apres;) {
        CMacroLine* suivante = l->Suivante();
        l->m_precedent = l->m_suivant = nullptr;
        delete l;
        l = suivante;
    }
    if (avant)
        avant->m_suivant = apres;
    else
        m_premiereLigne = apres;
    if (apres) apres->m_precedent = avant;
    int n = 0;
    for (CMacroLine* l = m_premiereLigne; l; l = l->Suivante()) l->m_ligne = ++n;
    return true;
}

// ---------------------------------------------------------------------------------------
// Instances

CMacro* CMacro::NouvelleInstance(CProgram* programme)
{
    if (m_fast) {
        // A fast macro runs in itself, so only its running mark is saved, for FinInstance to
        // restore; there is one place for it, not one per call.
        m_enMarcheSauve = m_enMarche;
        m_enMarche = true;
        return this;
    }
    if (m_nbInstances >= INSTANCES_MAX) return nullptr;
    CMacro* source = GetInstanceCourante();
    CMacro* instance = new CMacro(*this);
    m_instances[m_nbInstances] = instance;
    if (programme) {
        instance->m_programme = programme;
        instance->PartageVariables(source, programme->m_partageVariables != 0);
    }
    ++m_nbInstances;
    return instance;
}

void CMacro::PartageVariables(CMacro* source, bool toutes)
{
    LibereVariables();
    // Pointers are shared, not values: both instances see the same variables, and their owner
    // stays unchanged. Without toutes, variables of PORTEE_SIMPLE are left out.
    for (CMacroVar* v : source->m_vars->variables)
        if (toutes || v->GetPortee() != CMacroVar::PORTEE_SIMPLE) m_table.variables.push_back(v);
    m_vars = &m_table;
    IndexeVariables(false);
}

void CMacro::RemonteGlobales(CMacro* inferieure)
{
    bool ajoute = false;
    for (CMacroVar* v : m_vars->variables) {
        if (v->GetPortee() != CMacroVar::PORTEE_GLOBAL || v->GetMacro() != this || v->GetIdBuiltin() > 0) continue;
        // The owner changes before FinInstance deletes this instance, so that the globals can
        // outlive it in the instance below.
        v->SetMacro(inferieure);
        inferieure->m_table.variables.push_back(v);
        ajoute = true;
    }
    if (ajoute) inferieure->IndexeVariables(true);
}

bool CMacro::FinInstance(bool remonte)
{
    if (m_fast) {
        m_enMarche = m_enMarcheSauve;
        return true;
    }
    if (m_nbInstances <= 0) return false;
    CMacro* interieure = m_instances[m_nbInstances - 1];
    // Needs an instance below to receive the globals, and must come before the delete.
    if (remonte && m_nbInstances >= 2) interieure->RemonteGlobales(m_instances[m_nbInstances - 2]);
    delete interieure;
    m_instances[--m_nbInstances] = nullptr;
    if (remonte && m_ulvo)
        if (CMacro* racine = m_ulvo->GetRacine()) racine->AjouteVariable(nullptr);
    return true;
}

// ---------------------------------------------------------------------------------------
// Variable index

void CMacro::IndexeVariables(bool trie)
{
    std::vector<CMacroVar*>& t = m_vars->variables;
    // A new number tells whoever kept the old one that positions in the index may have changed.
    m_vars->version = NouvelleVersion();
    const auto avant = [](const CMacroVar* a, const CMacroVar* b) {
        return CExpression::CompareSymboles(a->GetTexteNomComplet(), b->GetTexteNomComplet()) < 0;
    };
    if (trie) std::stable_sort(t.begin(), t.end(), avant);
    std::vector<int>& ordre = m_vars->ordre;
    ordre.resize(t.size());
    // ordre maps sorted rank to table position. When the table itself is sorted, the two are
    // equal; otherwise the table stays and ordre is sorted, so the names B, A give 1, 0.
    for (size_t i = 0; i < t.size(); ++i) ordre[i] = int(i);
    if (!trie)
        std::stable_sort(ordre.begin(), ordre.end(), [&](int a, int b) { return avant(t[size_t(a)], t[size_t(b)]); });
    for (int i = 0; i < 256; ++i) m_vars->premiere[i] = -1, m_vars->nombre[i] = 0;
    m_vars->debuts.resize(t.size());
    m_vars->majuscules.resize(t.size());
    m_vars->secondes.resize(t.size());
    for (size_t i = 0; i < t.size(); ++i) {
        const CMacroVar* v = t[size_t(ordre[i])];
        const unsigned char c = static_cast<unsigned char>(v->GetTexteNomComplet()[0]);
        // A rank in ordre, not a table position. With nombre it describes one unbroken run, which
        // relies on names with the same first character lying together in the sorted order.
        if (m_vars->premiere[c] < 0) m_vars->premiere[c] = int(i);
        ++m_vars->nombre[c];
        const CValeur& prefixe = v->GetPrefixe();
        const CValeur& base = v->GetNomBase();
        m_vars->debuts[i] =
            std::string(prefixe.IsTexte() ? prefixe.GetChaine() : "") + (base.IsTexte() ? base.GetChaine() : "");
        m_vars->majuscules[i] = base.IsMajuscules() ? 1 : 0;
        m_vars->secondes[i] = m_vars->debuts[i].size() > 1 ? m_vars->debuts[i][1] : 0;
    }
}

void CMacro::PrendVariables(const std::vector<CMacroVar*>& variables)
{
    LibereVariables();
    m_table.variables = variables;
    // The macro becomes the owner of variables it did not create; the copy constructor uses this
    // mark to tell a macro's own variables from others.
    for (CMacroVar* v : m_table.variables) v->SetMacro(this);
    // The table keeps the order it was given.
    IndexeVariables(false);
}
