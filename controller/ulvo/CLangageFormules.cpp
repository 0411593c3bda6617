/*
 * Evaluates texts as formulas for a controller without a macro language. Conditions and integers
 * both go through EvalueExpression, which tries a system variable standing alone before handing
 * the text to the formula evaluator. Those variables arrive through Reinitialise, so no name is
 * found before its first call. Macro pointers are passed along or ignored, never followed.
 */
#include "controller/values/ChercheFermeture.h"
#include "controller/ulvo/CLangageFormules.h"

#include <cstring>

#include "controller/values/CFstrtok.h"
#include "controller/ulvo/CUlvo.h"
#include "controller/values/CMacroVar.h"
#include "services/messages/NumerosInterpreteur.h"

namespace {
} // namespace

CLangageFormules::CLangageFormules(CUlvo* ulvo) : m_ulvo(ulvo)
{
    const char* mots[5] = {"IF", "THEN", "ELSEIF", "ELSE", "ENDIF"};
    for (int i = 0; i < 5; ++i) {
        m_motsIf[i].mot.SetValeur(mots[i]);
        // The order of mots must follow the MOT_ codes: index 3, ELSE, gives 11 + 3 = 14,
        // MOT_ELSE.
        m_motsIf[i].code = MOT_IF + i;
        m_motsIf[i].parenthese = i == 2; // ELSEIF counts only before "("
    }
}

CLangageFormules::~CLangageFormules() { LibereVariables(); }

void CLangageFormules::LibereVariables()
{
    for (CMacroVar* v : m_variables) delete v;
    m_variables.clear();
}

void CLangageFormules::Reinitialise(const std::vector<CMacroVar*>& variablesSysteme)
{
    LibereVariables();
    m_variables = variablesSysteme;
}

// The caller gets a copy of the list, but the variables stay owned here and die at the next
// Reinitialise.
void CLangageFormules::GetVariablesContexte(std::vector<CMacroVar*>& variables) { variables = m_variables; }

bool CLangageFormules::Configure(Option option, const char* texte)
{
    if (option == IF) {
        CFstrtok l;
        l.SetChaine(texte);
        for (int i = 0; i < 5; ++i) {
            const char* mot = l.Suivant(",");
            // A missing or empty item releases its word, and ReconnaitMotCle then skips that
            // keyword: with two items given, the last three are off.
            if (mot && *mot)
                m_motsIf[i].mot.SetValeur(mot);
            else
                m_motsIf[i].mot.Libere();
            m_motsIf[i].mot.SetMajuscules(m_ulvo && m_ulvo->GetDefinition().IsNoCase());
        }
        return true;
    }
    if (option == NOCONTROL) {
        CFstrtok l;
        l.SetChaine(texte);
        while (const char* mot = l.Suivant(","))
            if (*mot) {
                m_noControl.emplace_back();
                m_noControl.back().SetValeur(mot);
            }
        return true;
    }
    return false; // the other options configure the macro language
}

int CLangageFormules::ReconnaitMotCle(const char* texte, const char** reste)
{
    texte = SauteBlancs(texte);
    const char* r = nullptr;
    // NOCONTROL words are tested first, so a text that begins with one is never taken for a
    // keyword.
    for (const CValeur& mot : m_noControl)
        if (mot.Correspond(texte, &r, false)) return 0;
    for (const MotCle& m : m_motsIf) {
        if (!m.mot.IsDefinie() || !m.mot.Correspond(texte, &r, false)) continue;
        // A capital or digit right after the word means a longer name. "ELSEIF X" thus gives 0:
        // ELSEIF lacks its bracket, and ELSE is followed by "I".
        if ((*r >= 'A' && *r <= 'Z') || (*r >= '0' && *r <= '9')) continue;
        r = SauteBlancs(r);
        if (m.parenthese && *r != '(') continue;
        if (reste) *reste = r;
        return m.code;
    }
    return 0;
}

bool CLangageFormules::EvalueExpression(CMacro*, const char* texte, const char** reste, CValeur& v)
{
    m_expression.SetUniteAngle(m_ulvo && m_ulvo->GetDefinition().GetModeAngle() == CExpression::UNITE_DEGRES ? 2 : 0);
    // A system variable may stand alone as a formula.
    CValeur* element = nullptr;
    const char* r = nullptr;
    if (TrouveVariable(nullptr, SauteBlancs(texte), &r, element) && element) {
        const char* suite = SauteBlancs(r);
        // An operator after the variable makes it part of a larger formula, so the whole text is
        // evaluated again from its start; with anything else, such as a comma, the variable is the
        // result and the rest starts there.
        if (!*suite || !IsOperateurCalcul(nullptr, suite)) {
            v.SetValeur(*element);
            if (reste) *reste = suite;
            return true;
        }
    }
    return m_expression.Evalue(texte, reste, v);
}

bool CLangageFormules::EvalueCondition(CMacro* macro, const char* texte, const char** reste, bool& vrai)
{
    CValeur v;
    // False means that no value was obtained, not that the condition is false; vrai is then left
    // unchanged.
    if (!EvalueExpression(macro, texte, reste, v) || !v.IsDefinie()) return false;
    vrai = v.GetBooleen();
    return true;
}

bool CLangageFormules::SauteCondition(CMacro* macro, const char* texte, const char** reste)
{
    CValeur v;
    try {
        return EvalueExpression(macro, texte, reste, v);
    } catch (const CArret&) {
        // A branch passed over is read for its form only; its values do not matter.
        return false;
    }
}

bool CLangageFormules::EvalueEntier(CMacro* macro, const char* texte, const char** reste, int& n)
{
    CValeur v;
    if (!EvalueExpression(macro, texte, reste, v) || !v.IsNumerique()) return false;
    n = v.GetEntier();
    return true;
}

bool CLangageFormules::IsOperateurCalcul(CMacro*, const char* texte)
{
    // strchr also finds the terminating null of its set, so without the first test the end of the
    // text would count as an operator.
    return *texte && std::strchr("+-*/|^&%", *texte);
}

bool CLangageFormules::TrouveVariable(CMacro*, const char* texte, const char** reste, CValeur*& element)
{
    auto lettre = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    };
    for (CMacroVar* v : m_variables) {
        // Only a whole word names a variable (ORGS is not ORG followed by S).
        const char* nom = v->GetTexteNomComplet();
        const size_t n = std::strlen(nom);
        // Equal first n characters prove that the text is at least that long, so texte[n] is at
        // worst its terminator.
        if (std::strncmp(texte, nom, n) != 0 || lettre(texte[n])) continue;
        CMacroVar::Reference ref;
        ref.ulvo = m_ulvo;
        ref.texte = texte;
        if (!v->Reconnait(ref)) continue;
        element = ref.element;
        if (reste) *reste = ref.reste;
        return true;
    }
    return false;
}

void CLangageFormules::ExecuteSimple(const char* texte, const char** reste)
{
    if (reste) *reste = texte; // no statement exists without the macro language
}

void CLangageFormules::Declare(const char* texte)
{
    SignaleErreurUlvo(m_ulvo, CUlvo::TexteMessage(MsgInterpreteur::NI_CODE_NI_INSTRUCTION).c_str(), texte);
    // The refusal is reported before the throw, and control never returns to the caller normally.
    throw CArret{ARRET_ERREUR};
}

bool CLangageFormules::SupprimeVariable(const char*) { return false; }

bool CLangageFormules::AppelleMacro(const char*, const CValeur*, int, CValeur&) { return false; }

CMacro* CLangageFormules::CreeMacro(const char*, const char*) { return nullptr; }
