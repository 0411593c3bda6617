// Statements and conditions kept in a compiled form. A macro's lines are read again at
// every pass of a loop; an assignment of plain arithmetic to a scalar variable and a
// comparison of two such expressions are read once with the same recognition as the
// text reader, and their variables, constants and operator codes are kept for the line.
// Anything else (calls, brackets, strings, subscripts, triggers, built-in variables, NOT,
// NULL) is left to the text reader, and so is every line once the variable table it was
// resolved in, or the controller's macro table, has changed.
#include <cstring>

#include "controller/ulvo/CBloc.h"
#include "controller/macros/CMacro.h"
#include "controller/ulvo/CUlvo.h"
#include "controller/values/CMacroVar.h"
#include "controller/values/TexteMacro.h"

// A scalar variable of this macro's table that the text reader resolves at texte without
// running anything: no read or write trigger, no built-in binding, no type row.
CMacroVar* CMacro::VariableSimple(char* texte, char** reste, bool ecriture)
{
    if (std::strncmp(texte, "PTR(", 4) == 0) return nullptr;
    CMacroVar* v = nullptr;
    CValeur* element = nullptr;
    int positions[5] = {};
    char* r = texte;
    if (ChercheDansTable(texte, &r, &v, &element, positions, true) < 0 || !v) return nullptr;
    if (v->IsAutoDeclaree() || IsChiffre(*r) || *r == '[' || *r == '(') return nullptr;
    if (v->GetNombreDimensions() != 0 || element != v->GetElement(0) || positions[0] != 0) return nullptr;
    if (v->GetIdBuiltin() > 0 || v->GetTriggerLecture() || v->GetLigneType() >= 0) return nullptr;
    if (ecriture && v->GetTriggerEcriture()) return nullptr;
    *reste = r;
    return v;
}

// [sign] operand (operator operand)*, operands being numbers or simple variables.
bool CMacro::CompileExpression(char* texte, ExpressionCompilee& e, char** reste)
{
    e.n = 0;
    e.negatif = false;
    char* p = SauteBlancs(texte);
    if (p[0] == 'N' && p[1] == 'U' && p[2] == 'L' && p[3] == 'L') return false;
    int longueur = 0;
    if (const MacroOperateur* signe = OperateurEn(p, 1, 2, &longueur)) {
        e.negatif = signe->code == 2;
        p += longueur;
    }
    char* apres = p;
    for (;;) {
        if (e.n > 0) {
            char* q = SauteBlancs(p);
            if (IsFinTexte(*q)) break;
            const MacroOperateur* o = OperateurEn(q, 1, 9, &longueur);
            if (!o) break;
            if (o->code == 9 || e.n == OPERANDES_MAX) return false;
            e.codes[e.n - 1] = o->code;
            e.priorites[e.n - 1] = o->priorite;
            p = q + longueur;
        }
        p = SauteBlancs(p);
        if (m_texteNot && (*p == m_texteNot[0] || m_notMajuscules) && m_not.Correspond(p, nullptr, false)) return false;
        const char c = *p;
        if (IsFinTexte(c) || c == m_ouvrante || c == '"' || c == '\'') return false;
        char* r = p;
        if (IsChiffre(c) || ((c == '+' || c == '-') && (IsChiffre(p[1]) || p[1] == '.'))) {
            CValeur& constante = e.constantes[e.n];
            constante.Libere();
            if (!LitNombre(p, &r, constante, false)) return false;
            e.variables[e.n] = nullptr;
        } else {
            CValeur arguments;
            FonctionInterne appel;
            if (ReconnaitFonction(p, &r, arguments, appel)) return false;
            r = p;
            CMacroVar* v = VariableSimple(p, &r, false);
            if (!v) return false;
            e.variables[e.n] = v;
        }
        ++e.n;
        p = apres = r;
    }
    if (e.n == 0) return false;
    *reste = SauteBlancs(apres);
    return true;
}

CMacro::Compilee* CMacro::Compilation(char* texte, int genre)
{
    const CBloc* ligne = m_ligneTexte ? m_ligneTexte : m_ligneCourante;
    if (m_local || m_debug || !m_ulvo || !ligne) return nullptr;
    CMacro* d = GetDefinition();
    if (!d->m_compilees) d->m_compilees.reset(new Compilee[COMPILEES]);
    const size_t h =
        ((reinterpret_cast<uintptr_t>(texte) >> 1) ^ (reinterpret_cast<uintptr_t>(ligne) >> 4)) % COMPILEES;
    Compilee& c = d->m_compilees[h];
    if (c.ligne == ligne && c.texte == texte && c.table == m_vars && c.version == m_vars->version &&
        c.versionMacros == m_ulvo->GetVersionMacros() && (c.genre == 0 || texte[c.fin] == c.finTexte))
        return c.genre == genre ? &c : nullptr;
    // Only texts of the line itself are kept: their address identifies them.
    if (texte < ligne->m_texte || texte > ligne->m_texte + std::strlen(ligne->m_texte)) return nullptr;
    c.ligne = ligne;
    c.texte = texte;
    c.table = m_vars;
    c.version = m_vars->version;
    c.versionMacros = m_ulvo->GetVersionMacros();
    c.genre = 0;
    char* reste = nullptr;
    if (genre == 1) {
        // variable = expression, and nothing after it.
        char* p = SauteBlancs(texte);
        CValeur arguments;
        FonctionInterne appel;
        char* r = p;
        if (ReconnaitInstruction(p, nullptr) || ReconnaitFonction(p, &r, arguments, appel)) return nullptr;
        const bool avant = m_ulvo->IsRechercheAffectation();
        m_ulvo->SetRechercheAffectation(true);
        CMacroVar* cible = VariableSimple(p, &r, true);
        m_ulvo->SetRechercheAffectation(avant);
        if (!cible) return nullptr;
        char* q = SauteBlancs(r);
        const int n = IsSymboleEgal(q);
        if (!n || !CompileExpression(q + n, c.gauche, &reste) || *reste) return nullptr;
        c.cible = cible;
    } else {
        // expression comparison expression, followed by no logical operator.
        char* p = SauteBlancs(texte);
        if (*p == m_ouvrante || !CompileExpression(p, c.gauche, &reste)) return nullptr;
        int longueur = 0;
        const MacroOperateur* o = OperateurEn(reste, 11, 16, &longueur);
        if (!o || !CompileExpression(reste + longueur, c.droite, &reste)) return nullptr;
        if (OperateurEn(reste, 21, 22)) return nullptr;
        c.comparaison = o->code;
        c.tolerance = o->tolerance;
    }
    c.fin = int(reste - texte);
    c.finTexte = *reste;
    c.genre = genre;
    return &c;
}

void CMacro::EvalueCompilee(const ExpressionCompilee& e, CValeur* operandes, CValeur& resultat)
{
    for (int i = 0; i < e.n; ++i) {
        CValeur& o = operandes[i];
        o.Libere();
        o.SetMajuscules(false);
        o.SetTypeDeclare(VALEUR::TYPE_QUELCONQUE);
        o.SetValeur(e.variables[i] ? *e.variables[i]->GetElement(0) : e.constantes[i]);
        if (i == 0 && e.negatif) o.Negation();
    }
    resultat.Libere();
    if (e.n == 1 || (e.n == 2 && e.priorites[0] > 3)) {
        resultat.SetValeur(operandes[0]);
        return;
    }
    if (e.n == 2) {
        AppliqueOperateur(e.codes[0], nullptr, operandes[0], operandes[1]);
        resultat.SetValeur(operandes[0]);
        return;
    }
    Operateurs operateurs;
    for (int i = 0; i + 1 < e.n; ++i) {
        operateurs.codes[i] = e.codes[i];
        operateurs.priorites[i] = e.priorites[i];
        operateurs.macros[i] = nullptr;
    }
    Reduit(operandes, e.n, operateurs, resultat);
}

void CMacro::ExecuteCompilee(const Compilee& c)
{
    NiveauOperandes niveau(*this);
    CValeur& valeur = niveau.valeurs[OPERANDES_MAX];
    EvalueCompilee(c.gauche, niveau.valeurs, valeur);
    c.cible->GetElement(0)->SetValeur(valeur);
}

int CMacro::MotCleLigne(char* texte, const char** reste)
{
    const CBloc* ligne = m_ligneCourante;
    if (m_local || !ligne) return ReconnaitMotCle(texte, reste);
    CMacro* d = GetDefinition();
    if (!d->m_motsCompiles) d->m_motsCompiles.reset(new MotCompile[COMPILEES]);
    const size_t h =
        ((reinterpret_cast<uintptr_t>(texte) >> 1) ^ (reinterpret_cast<uintptr_t>(ligne) >> 4)) % COMPILEES;
    MotCompile& m = d->m_motsCompiles[h];
    if (m.ligne != ligne || m.texte != texte) {
        const char* r = texte;
        m.code = ReconnaitMotCle(texte, &r);
        m.fin = m.code ? int(r - texte) : 0;
        m.ligne = ligne;
        m.texte = texte;
    }
    if (m.code && reste) *reste = texte + m.fin;
    return m.code;
}
