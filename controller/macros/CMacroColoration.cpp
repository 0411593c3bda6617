// Colour runs of macro lines and program blocks for the debugger's views. A line is read with
// the grammar of execution (keywords, statements, assignments, calls, conditions,
// expressions, declarations), nothing evaluated and nothing reported: a part that cannot be
// read gives an error run and reading stops there.
#include <cstring>
#include <string>
#include <vector>

#include "controller/macros/CMacro.h"
#include "controller/macros/ColorationMacro.h"
#include "controller/macros/FonctionInterne.h"
#include "controller/macros/NCRacine.h"
#include "controller/ulvo/CBloc.h"
#include "controller/ulvo/CUlvo.h"
#include "controller/values/TexteMacro.h"

// The reading of one line; every part answers where it ended, or null after an error run.
class ColorationMacro {
public:
    // The vector belongs to the caller and is emptied here, so runs of an earlier line never mix
    // with this one. The start pointer is the origin of the offsets: each position given later
    // must point into the same text.
    ColorationMacro(CMacro& macro, const char* debut, std::vector<SegmentCouleur>& segments)
        : m(macro), m_debut(debut), m_segments(segments)
    {
        m_segments.clear();
    }

    // Appends a run; one that would go backwards is dropped.
    void AjouteSegment(const char* position, int type)
    {
        // A null position stands for the whole line: whatever was collected is replaced by a
        // single run at offset 0.
        if (!position) {
            m_segments.clear();
            m_segments.push_back({0, type});
            return;
        }
        const int offset = int(position - m_debut);
        // The comparison is strict, so two runs may share an offset. The reader relies on this: a
        // line starting with a keyword gets a start run and then a keyword run at the same place,
        // and an error may follow the run of the character it concerns.
        if (!m_segments.empty() && offset < m_segments.back().position) return;
        m_segments.push_back({offset, type});
    }
    char* Erreur(char* p)
    {
        // The null result travels up through the callers, each of which returns at once, so the
        // error is normally the last run of the line.
        AjouteSegment(p, SegmentCouleur::ERREUR);
        return nullptr;
    }

    enum Genre { AUCUN, APPEL, VARIABLE };
    // What begins at p: a call of a built-in or a macro, or a variable reference.
    Genre Reconnait(char* p, char** reste);

    void Ligne(CMacroLine* ligne);
    char* Instruction(char* p);
    char* Affectation(char* p);
    char* AffectationImplicite(CUlvo* ulvo, char* q);
    char* Condition(char* p);
    char* Expression(char* p);
    char* Operande(char* p);
    char* Appel(char* p);
    char* Declaration(char* p);
    // The keyword of that code must follow when the macro defines it: its run and the text
    // after it, or an error run; the text unchanged when the word is not defined.
    char* MotRequis(char* p, const MotCleMacro* mots, int n, int code, bool& trouve);
    char* Reference(char* p);
    // A variable reference at p, among the macro's variables and then those of the
    // controller's local context (a definition shares them when it is called).
    bool Variable(char* p, char** reste)
    {
        *reste = p;
        // A match that consumes no character does not count as a variable; otherwise a reader
        // could accept it and stay where it is.
        if (m.ReconnaitVariable(p, reste) && *reste != p) return true;
        CMacro* local = m.GetUlvo() ? m.GetUlvo()->GetContexteLocal() : nullptr;
        *reste = p;
        // The test against this macro avoids a second identical search when the line being read
        // already belongs to the local context.
        return local && local != &m && local->ReconnaitVariable(p, reste) && *reste != p;
    }

private:
    CMacro& m;
    const char* m_debut;
    std::vector<SegmentCouleur>& m_segments;
};

namespace {

bool EstDefini(const MotCleMacro* mots, int n, int code)
{
    // The word must both carry the code and have a text: a table entry left without text counts as
    // undefined, which makes that keyword optional in the grammar.
    for (int i = 0; i < n; ++i)
        if (mots[i].code == code && IsTexteDefini(mots[i].mot)) return true;
    return false;
}

bool EstFin(const char* p) { return IsFinTexte(*SauteBlancs(p)); }

} // namespace

char* ColorationMacro::MotRequis(char* p, const MotCleMacro* mots, int n, int code, bool& trouve)
{
    // Three outcomes: the word is there (flag true, text after it), the word is defined but absent
    // (null, after an error run), or the word is undefined (flag false, text returned from the
    // first non-blank). With no THEN defined, for example, the instruction may directly follow the
    // condition.
    trouve = false;
    p = SauteBlancs(p);
    const char* reste = nullptr;
    if (m.ReconnaitMotCle(p, &reste) == code) {
        AjouteSegment(p, SegmentCouleur::MOT_CLE);
        trouve = true;
        return const_cast<char*>(reste);
    }
    return EstDefini(mots, n, code) ? Erreur(p) : p;
}

char* ColorationMacro::Reference(char* p)
{
    p = SauteBlancs(p);
    char* r = p;
    if (!Variable(p, &r)) return Erreur(p);
    AjouteSegment(p, SegmentCouleur::VARIABLE);
    return r;
}

void ColorationMacro::Ligne(CMacroLine* ligne)
{
    // The label's run starts at offset 0; the code proper starts at the current pointer when there
    // is one, otherwise at the beginning of the text.
    if (ligne->m_etiquette) AjouteSegment(m_debut, SegmentCouleur::MOT_CLE);
    char* p = SauteBlancs(ligne->m_courant ? ligne->m_courant : ligne->m_texte);
    if (*p == m.m_commentaire) {
        AjouteSegment(p, SegmentCouleur::COMMENTAIRE);
        return;
    }
    AjouteSegment(p, SegmentCouleur::DEBUT);
    const char* reste = nullptr;
    const int code = m.ReconnaitMotCle(p, &reste);
    // No leading keyword: the line is a statement, an assignment or a call, and Instruction
    // decides which.
    if (!code) {
        Instruction(p);
        return;
    }
    AjouteSegment(p, SegmentCouleur::MOT_CLE);
    char* r = const_cast<char*>(reste);
    bool trouve = false;
    switch (code) {
    case CMacro::MC_IF:
    case CMacro::MC_ELSEIF:
        if (!(r = Condition(r))) return;
        if (!(r = MotRequis(r, m.m_motsIf, 5, CMacro::MC_THEN, trouve))) return;
        // After THEN the line may end there, the body being on other lines, or carry one
        // instruction that is coloured in turn.
        if (!EstFin(r)) Instruction(SauteBlancs(r));
        return;
    case CMacro::MC_WHILE:
        if (!(r = Condition(r))) return;
        if (!(r = MotRequis(r, m.m_motsWhile, 4, CMacro::MC_DO, trouve))) return;
        if (!EstFin(r)) Instruction(SauteBlancs(r));
        return;
    case CMacro::MC_UNTIL: Condition(r); return;
    case CMacro::MC_FOR: {
        if (!(r = Reference(r))) return;
        r = SauteBlancs(r);
        // The result is the length of the assignment symbol, 0 when there is none; it serves both
        // as the test and as the distance to the start value.
        const int egal = m.IsSymboleEgal(r);
        if (!egal) {
            Erreur(r);
            return;
        }
        AjouteSegment(r, SegmentCouleur::MOT_CLE);
        if (!(r = Expression(r + egal))) return;
        r = SauteBlancs(r);
        const int sens = m.ReconnaitMotCle(r, &reste);
        if (sens != CMacro::MC_TO && sens != CMacro::MC_DOWNTO) {
            Erreur(r);
            return;
        }
        AjouteSegment(r, SegmentCouleur::MOT_CLE);
        if (!(r = Expression(const_cast<char*>(reste)))) return;
        // What follows the final bound depends on the words the macro defines. With neither BY nor
        // DO the loop header is complete here; otherwise BY and its step may be left out, while a
        // defined DO is required.
        const bool parPas = EstDefini(m.m_motsFor, 7, CMacro::MC_BY);
        const bool faire = EstDefini(m.m_motsFor, 7, CMacro::MC_DO);
        if (!parPas && !faire) return;
        r = SauteBlancs(r);
        if (m.ReconnaitMotCle(r, &reste) == CMacro::MC_BY) {
            AjouteSegment(r, SegmentCouleur::MOT_CLE);
            if (!(r = Expression(const_cast<char*>(reste)))) return;
        }
        MotRequis(r, m.m_motsFor, 7, CMacro::MC_DO, trouve);
        return;
    }
    // Other keywords stand alone: their own run is enough and the text behind them is not read.
    default: return;
    }
}

char* ColorationMacro::Instruction(char* p)
{
    p = SauteBlancs(p);
    const char* reste = nullptr;
    const int code = m.ReconnaitInstruction(p, &reste);
    char* r = const_cast<char*>(reste);
    switch (code) {
    case CMacro::MI_GOTO:
    case CMacro::MI_GOTOAR:
    case CMacro::MI_GOTOAV:
        AjouteSegment(p, SegmentCouleur::MOT_CLE);
        // The target is one run from just after the word to wherever the next run would begin; it
        // is not checked, so a missing or unknown label gives no error run.
        AjouteSegment(r, SegmentCouleur::MOT_CLE);
        return r;
    case CMacro::MI_DECLARE:
    case CMacro::MI_PDECLARE: AjouteSegment(p, SegmentCouleur::MOT_CLE); return Declaration(r);
    case CMacro::MI_EQUIV:
        AjouteSegment(p, SegmentCouleur::MOT_CLE);
        // At least one reference is needed, and a comma must be followed by another: "A," ends
        // with an error run because Reference finds nothing after the comma.
        for (;;) {
            if (!(r = Reference(r))) return nullptr;
            r = SauteBlancs(r);
            if (IsFinTexte(*r)) return r;
            if (*r != ',') return Erreur(r);
            ++r;
        }
    case CMacro::MI_DEBUT_DEC:
    case CMacro::MI_FIN_DEC: AjouteSegment(p, SegmentCouleur::MOT_CLE); return r;
    default: break;
    }
    // In the local context, text that is not a statement is a program line made of words for the
    // block decoder. It keeps one plain run and is consumed up to its terminator, so the
    // assignment grammar never marks it as an error.
    if (m.IsLocal()) {
        AjouteSegment(p, SegmentCouleur::DEBUT);
        return p + std::strlen(p);
    }
    r = Affectation(p);
    // An assignment or call must use up the line; the first non-blank character left over becomes
    // the error.
    if (r && !EstFin(r)) return Erreur(SauteBlancs(r));
    return r;
}

ColorationMacro::Genre ColorationMacro::Reconnait(char* p, char** reste)
{
    // The arguments and the call description are needed by the recognisers but dropped here. The
    // order matters: built-in functions come first, then variables, then macros, so a variable
    // hides a macro of the same name.
    CValeur arguments;
    FonctionInterne appel;
    *reste = p;
    if (m.ReconnaitFonction(p, reste, arguments, appel)) return APPEL;
    if (Variable(p, reste)) return VARIABLE;
    *reste = p;
    if (m.ReconnaitAppelMacro(p, reste, arguments, CMacro::RECHERCHE_APRES_VARIABLES, appel)) return APPEL;
    return AUCUN;
}

char* ColorationMacro::Affectation(char* p)
{
    char* r = p;
    switch (Reconnait(p, &r)) {
    case APPEL: return Appel(p);
    case VARIABLE: {
        AjouteSegment(p, SegmentCouleur::VARIABLE);
        r = SauteBlancs(r);
        const int egal = m.IsSymboleEgal(r);
        if (egal) {
            AjouteSegment(r, SegmentCouleur::OPERATEUR);
            return Expression(r + egal);
        }
        CUlvo* ulvo = m.GetUlvo();
        // Without an assignment symbol the line is readable only if the controller's definition
        // allows the implicit form; a macro without a controller therefore gets an error run.
        if (!ulvo || !ulvo->GetDefinition().IsImpliciteEgal()) return Erreur(r);
        return AffectationImplicite(ulvo, r);
    }
    default: return Erreur(p);
    }
}

// An assignment without "=" (IMPLICITEQ): the value in one of the controller's expression
// bracket pairs, or a bare expression when none opens there.
char* ColorationMacro::AffectationImplicite(CUlvo* ulvo, char* q)
{
    for (int i = 0; i < 3; ++i) {
        const CValeur& ouvrante = ulvo->GetDefinition().GetExpressionOuvrante(i);
        // The bracket pairs are filled from the first: an undefined opening ends the search, while
        // a defined one that does not match lets the next pair be tried.
        if (!IsTexteDefini(ouvrante)) break;
        const char* debut = nullptr;
        if (!ouvrante.Correspond(q, &debut, false)) continue;
        AjouteSegment(q, SegmentCouleur::OPERATEUR);
        char* e = Expression(const_cast<char*>(debut));
        if (!e) return nullptr;
        const CValeur& fermante = ulvo->GetDefinition().GetExpressionFermante(i);
        // A pair may have an opening text and no closing one; the value then ends with its
        // expression.
        if (!IsTexteDefini(fermante)) return e;
        char* s = SauteBlancs(e);
        const char* apres = nullptr;
        if (!fermante.Correspond(s, &apres, false)) return Erreur(s);
        AjouteSegment(s, SegmentCouleur::OPERATEUR);
        return const_cast<char*>(apres);
    }
    return Expression(q);
}

// A call at p: the name, then the bracketed argument text when there is one.
char* ColorationMacro::Appel(char* p)
{
    CValeur arguments;
    FonctionInterne appel;
    char* r = p;
    // The recognition is repeated here, in the same order as in Reconnait, because the caller kept
    // just the kind. It also sets r, the end of the whole call, which bounds the bracket search
    // below.
    const FonctionInterne* f = m.ReconnaitFonction(p, &r, arguments, appel);
    if (!f) {
        r = p;
        f = m.ReconnaitAppelMacro(p, &r, arguments, CMacro::RECHERCHE_APRES_VARIABLES, appel);
    }
    if (!f) return Erreur(p);
    AjouteSegment(p, SegmentCouleur::FONCTION);
    // For a macro of this kind the name run covers the call, and no bracketed arguments are looked
    // for.
    if (f->code == FonctionInterne::CODE_MACRO && f->macro && f->macro->IsDecode()) return r;
    char* ouvrante = p;
    while (ouvrante < r && *ouvrante != m.m_ouvrante) ++ouvrante;
    if (ouvrante == r) return r;
    AjouteSegment(ouvrante, SegmentCouleur::OPERATEUR);
    char* fermante = ChercheFermeture(ouvrante);
    // The opening bracket already has its operator run, so the error run lands on the same offset
    // and is kept.
    if (*fermante != m.m_fermante) return Erreur(ouvrante);
    if (fermante > ouvrante + 1) AjouteSegment(ouvrante + 1, SegmentCouleur::ARGUMENTS);
    AjouteSegment(fermante, SegmentCouleur::OPERATEUR);
    return r;
}

char* ColorationMacro::Operande(char* p)
{
    p = SauteBlancs(p);
    const char c = *p;
    if (IsFinTexte(c)) return Erreur(p);
    if (c == m.m_ouvrante) {
        char* fermeture = ChercheFermeture(p);
        if (*fermeture != m.m_fermante || fermeture == p) return Erreur(p);
        AjouteSegment(p, SegmentCouleur::OPERATEUR);
        char* r;
        {
            // The text is cut at the closing bracket so that the inner expression sees an end of
            // line there and cannot read beyond it. The character is put back before the result is
            // tested, so the failing path restores it too; the line's buffer must be writable.
            const char garde = *fermeture;
            *fermeture = 0;
            r = Expression(p + 1);
            *fermeture = garde;
        }
        if (!r) return nullptr;
        // The inner expression must reach the bracket: in "(2 3)" it stops after the 2, and the 3
        // at offset 3 becomes the error.
        if (!EstFin(r) && SauteBlancs(r) != fermeture) return Erreur(SauteBlancs(r));
        AjouteSegment(fermeture, SegmentCouleur::OPERATEUR);
        return fermeture + 1;
    }
    // A sign or a point starts a number only before a digit or a point: "-5" and "-.5" are tried
    // as numbers, "-X" is not. If no number can be read, the tests below still get their chance.
    if (IsChiffre(c) || ((c == '+' || c == '-' || c == '.') && (IsChiffre(p[1]) || p[1] == '.'))) {
        CValeur nombre;
        char* r = p;
        if (m.LitNombre(p, &r, nombre) && r != p) {
            AjouteSegment(p, SegmentCouleur::LITTERAL);
            return r;
        }
    }
    if (c == '"') {
        char* fermeture = ChercheFermeture(p);
        if (*fermeture != '"' || fermeture == p) return Erreur(p);
        AjouteSegment(p, SegmentCouleur::LITTERAL);
        return fermeture + 1;
    }
    if (c == '\'') {
        // Exactly one character between the quotes: 'A' takes three positions. Testing p[1] first
        // keeps p[2] from being read past the end of the text.
        if (!p[1] || p[2] != '\'') return Erreur(p);
        AjouteSegment(p, SegmentCouleur::LITTERAL);
        return p + 3;
    }
    char* r = p;
    switch (Reconnait(p, &r)) {
    case APPEL: return Appel(p);
    case VARIABLE: AjouteSegment(p, SegmentCouleur::VARIABLE); return r;
    default: return Erreur(p);
    }
}

char* ColorationMacro::Expression(char* p)
{
    p = SauteBlancs(p);
    // NULL is a complete expression: no operator is looked for after it, and what follows is left
    // to the caller.
    if (std::strncmp(p, "NULL", 4) == 0) {
        AjouteSegment(p, SegmentCouleur::LITTERAL);
        return p + 4;
    }
    int longueur = 0;
    // An operator of codes 1 to 2 is accepted here once, ahead of the first operand; the loop
    // below expects an operand after each operator, with an optional NOT in front.
    if (m.OperateurEn(p, 1, 2, &longueur)) {
        AjouteSegment(p, SegmentCouleur::OPERATEUR);
        p += longueur;
    }
    for (;;) {
        p = SauteBlancs(p);
        if (m.m_texteNot && m.m_not.Correspond(p, nullptr, false)) {
            AjouteSegment(p, SegmentCouleur::OPERATEUR);
            p = SauteBlancs(p + m.m_longueurNot);
        }
        if (!(p = Operande(p))) return nullptr;
        char* q = SauteBlancs(p);
        // Operands are read left to right without precedence, which colouring does not need. The
        // result points just after the last operand, before the blanks, so the caller sees
        // whatever stopped the chain, such as a comparison or a keyword.
        if (IsFinTexte(*q) || !m.OperateurEn(q, 1, 9, &longueur)) return p;
        AjouteSegment(q, SegmentCouleur::OPERATEUR);
        p = q + longueur;
    }
}

char* ColorationMacro::Condition(char* p)
{
    int longueur = 0;
    for (;;) {
        p = SauteBlancs(p);
        bool sousCondition = false;
        if (*p == m.m_ouvrante) {
            char* fermeture = ChercheFermeture(p);
            if (*fermeture != m.m_fermante || fermeture == p) return Erreur(p);
            char* q = SauteBlancs(fermeture + 1);
            // An opening bracket may start a sub-condition or merely an operand, and what follows
            // its closing bracket decides. Before an operator of codes 1 to 9 or 11 to 16, as in
            // "(A+1)" followed by a comparison, it is part of an expression; before a linking
            // operator (21 to 22) or anything else, it encloses a condition.
            if (m.OperateurEn(q, 21, 22) || (!m.OperateurEn(q, 1, 9) && !m.OperateurEn(q, 11, 16))) {
                sousCondition = true;
                AjouteSegment(p, SegmentCouleur::OPERATEUR);
                // The inside of a sub-condition is a single run and is not read, so a mistake in
                // it gives no error run.
                if (fermeture > p + 1) AjouteSegment(p + 1, SegmentCouleur::CONDITION);
                AjouteSegment(fermeture, SegmentCouleur::OPERATEUR);
                p = fermeture + 1;
            }
        }
        if (!sousCondition) {
            AjouteSegment(p, SegmentCouleur::CONDITION);
            if (!(p = Expression(p))) return nullptr;
            char* q = SauteBlancs(p);
            // The comparison is optional, an expression alone being a valid condition, and there
            // is at most one before the next linking operator.
            if (!IsFinTexte(*q) && m.OperateurEn(q, 11, 16, &longueur)) {
                AjouteSegment(q, SegmentCouleur::OPERATEUR);
                if (!(p = Expression(q + longueur))) return nullptr;
            }
        }
        char* q = SauteBlancs(p);
        if (IsFinTexte(*q) || !m.OperateurEn(q, 21, 22, &longueur)) return p;
        AjouteSegment(q, SegmentCouleur::OPERATEUR);
        p = q + longueur;
    }
}

char* ColorationMacro::Declaration(char* p)
{
    if (m.IsFast()) return Erreur(p);
    static constexpr int kAttributs[] = {CMacro::MOT_GLOBAL, CMacro::MOT_CGLOBAL, CMacro::MOT_NOREC, CMacro::MOT_DEF};
    auto nom = [](char c) { return IsLettre(c) || IsChiffre(c) || std::strchr("#$%&_", c) != nullptr; };
    for (;;) {
        p = SauteBlancs(p);
        if (IsFinTexte(*p)) return p;
        const char* apres = nullptr;
        bool mot = false;
        for (int a : kAttributs)
            if (IsTexteDefini(m.m_mots[a]) && m.m_mots[a].Correspond(p, &apres, false)) mot = true;
        // Types are tried only when no attribute matched, and the first that matches wins, since
        // the flag then blocks the others.
        for (const CValeur& type : m.m_types)
            if (!mot && IsTexteDefini(type) && type.Correspond(p, &apres, false)) mot = true;
        for (int a : {int(CMacro::MOT_TRIGR), int(CMacro::MOT_TRIGW)}) {
            if (mot || !IsTexteDefini(m.m_mots[a]) || !m.m_mots[a].Correspond(p, &apres, false)) continue;
            AjouteSegment(p, SegmentCouleur::MOT_CLE);
            char* r = SauteBlancs(const_cast<char*>(apres));
            // The "=" between the trigger word and its macro name may be left out.
            if (*r == '=') ++r;
            r = SauteBlancs(r);
            AjouteSegment(r, SegmentCouleur::FONCTION);
            while (nom(*r)) ++r;
            p = r;
            mot = true;
            // Clearing the pointer tells the tests below that this word has already placed its
            // runs and moved p; otherwise p would be set back to just after the trigger word.
            apres = nullptr;
        }
        if (mot && apres) {
            AjouteSegment(p, SegmentCouleur::MOT_CLE);
            p = const_cast<char*>(apres);
            continue;
        }
        if (mot) continue;
        if (*p == '+') {
            AjouteSegment(p, SegmentCouleur::MOT_CLE);
            ++p;
            continue;
        }
        if (!nom(*p)) return Erreur(p);
        AjouteSegment(p, SegmentCouleur::VARIABLE);
        char* debutNom = p;
        while (nom(*p)) ++p;
        if (*p == '+') {
            // A root: its ranges, or an AUTO root's formats, as the declaration reads them.
            NCRacine racine;
            // The root receives the name without its "+", and LitSuite then reads what follows the
            // sign, answering the end of that text or null when it cannot be read.
            racine.SetValeur(std::string(debutNom, p).c_str());
            AjouteSegment(p, SegmentCouleur::MOT_CLE);
            char* q = SauteBlancs(p + 1);
            const char* fin = racine.LitSuite(p + 1);
            if (!fin) return Erreur(q);
            if (*q == '[') {
                AjouteSegment(q, SegmentCouleur::OPERATEUR);
                // The end lies one past the closing bracket: with "[" at offset 5 and the end at
                // 11, the runs start at 5, 6 and 10. Empty brackets get no inner run.
                if (fin - 1 > q + 1) AjouteSegment(q + 1, SegmentCouleur::LITTERAL);
                AjouteSegment(const_cast<char*>(fin) - 1, SegmentCouleur::OPERATEUR);
            }
            p = const_cast<char*>(fin);
        }
        if (*p == '[') {
            char* fermeture = std::strchr(p, ']');
            if (!fermeture) return Erreur(p);
            AjouteSegment(p, SegmentCouleur::OPERATEUR);
            // The text between the brackets is coloured as one literal, without checking the
            // dimensions.
            if (fermeture > p + 1) AjouteSegment(p + 1, SegmentCouleur::LITTERAL);
            AjouteSegment(fermeture, SegmentCouleur::OPERATEUR);
            p = fermeture + 1;
        }
        p = SauteBlancs(p);
        if (*p == '=') {
            AjouteSegment(p, SegmentCouleur::OPERATEUR);
            if (!(p = Expression(p + 1))) return nullptr;
            p = SauteBlancs(p);
            while (*p == ',') {
                // Initial values of an array: further expressions.
                char* q = SauteBlancs(p + 1);
                // A comma is ambiguous here: it continues the initial values before a digit, a
                // quote or a sign, and otherwise separates declarations. In "T[3]=1,2,B" the 2 is
                // another value, while the comma before B leaves this loop and is taken by the
                // test below, B then being read as a new name.
                if (!IsChiffre(*q) && *q != '"' && *q != '-' && *q != '+') break;
                AjouteSegment(p, SegmentCouleur::OPERATEUR);
                if (!(p = Expression(q))) return nullptr;
                p = SauteBlancs(p);
            }
        }
        if (*p == ',') {
            AjouteSegment(p, SegmentCouleur::OPERATEUR);
            ++p;
            continue;
        }
        // A letter may follow without a comma, so that another attribute, type or name can come
        // next; any other character is an error.
        if (!IsFinTexte(*p) && !IsLettre(*p)) return Erreur(p);
    }
}

CMacroLine* CMacro::ColoreLigne(CMacroLine* ligne, std::vector<SegmentCouleur>& segments)
{
    // With no text to read, the list is still emptied, so the view does not keep the runs of the
    // line shown before.
    if (!ligne || !ligne->m_texte) {
        segments.clear();
        return ligne;
    }
    ColorationMacro coloration(*this, ligne->m_texte, segments);
    coloration.Ligne(ligne);
    return ligne;
}

void CMacro::ColoreLigneCode(CBloc* bloc, std::vector<SegmentCouleur>& segments)
{
    segments.clear();
    if (!bloc || !bloc->m_texte) return;
    ColorationMacro coloration(*this, bloc->m_texte, segments);
    // One skip bit shared by the block and the active mask is enough for the block to be passed
    // over; it is then shown entirely as a comment.
    if (m_ulvo && (bloc->m_sauts & m_ulvo->GetPile().GetMasqueSauts())) {
        coloration.AjouteSegment(nullptr, SegmentCouleur::COMMENTAIRE);
        return;
    }
    const char* courant = bloc->m_courant ? bloc->m_courant : bloc->m_texte;
    // Whatever precedes the current pointer gets a keyword run. With the pointer at offset 4 the
    // runs start at 0 and 4; when it equals the start of the text, a single plain run at 0
    // remains. The block's words are not read further.
    if (courant > bloc->m_texte) coloration.AjouteSegment(bloc->m_texte, SegmentCouleur::MOT_CLE);
    coloration.AjouteSegment(courant, SegmentCouleur::DEBUT);
}
