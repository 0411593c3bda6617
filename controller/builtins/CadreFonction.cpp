/*
 * Splits a built-in's argument into values once, at construction, then evaluates each value only
 * when a reader asks for it. Count checks and throwing readers end in ErreurFatale, which reports
 * and throws CArret, so a built-in needs no error test after them. The Lit readers return false
 * instead and leave the decision to the caller.
 */
#include "controller/builtins/CadreFonction.h"

#include <cstdarg>

#include "controller/expressions/DecoupeArguments.h"
#include "controller/ulvo/MessagesMachine.h"
#include "controller/macros/CMacro.h"
#include "controller/ulvo/CUlvo.h"
#include "services/messages/NumerosInterpreteur.h"

CadreFonction::CadreFonction(CMacro* macro, const char* nom, const CValeur* argument, int capacite)
    : m_macro(macro), m_nom(nom)
{
    // A larger request is cut to the size of m_valeurs, so the split cannot write past the array:
    // 25 becomes 20.
    if (capacite > CAPACITE_MAX) capacite = CAPACITE_MAX;
    m_nombre = DecoupeArguments(argument, m_valeurs, capacite);
}

CUlvo* CadreFonction::GetUlvo() const { return m_macro ? m_macro->GetUlvo() : nullptr; }

void CadreFonction::Exige(int n) const
{
    if (m_nombre == n) return;
    ErreurFatale(GetUlvo(), TexteMessageMachine(MsgInterpreteur::NOMBRE_ARGUMENTS).c_str(), m_nom, n);
}

void CadreFonction::Exige(int min, int max) const
{
    if (m_nombre >= min && m_nombre <= max) return;
    ErreurFatale(GetUlvo(), TexteMessageMachine(MsgInterpreteur::ARGUMENTS_ENTRE).c_str(), m_nom, min, max);
}

void CadreFonction::ErreurArgument(int position) const
{
    ErreurFatale(GetUlvo(), TexteMessageMachine(MsgInterpreteur::TYPE_ARGUMENT).c_str(), m_nom, position);
}

int CadreFonction::Entier(int i, int position)
{
    int n = 0;
    if (!LitEntier(i, n)) ErreurArgument(position);
    return n;
}

float CadreFonction::Float(int i, int position)
{
    float x = 0.0f;
    // A frame without a macro fails like an unreadable value. The index is not compared with
    // m_nombre, so the count check belongs before the read.
    if (!m_macro || !m_macro->EvalueFloat(m_valeurs[i], x)) ErreurArgument(position);
    return x;
}

double CadreFonction::Reel(int i, int position)
{
    double x = 0.0;
    if (!m_macro || !m_macro->EvalueReel(m_valeurs[i], x)) ErreurArgument(position);
    return x;
}

CString CadreFonction::Chaine(int i, int position)
{
    CString texte;
    if (!LitChaine(i, texte)) ErreurArgument(position);
    return texte;
}

CValeur& CadreFonction::Evalue(int i, int position)
{
    if (!m_macro || !m_macro->EvalueValeur(m_valeurs[i])) ErreurArgument(position);
    return m_valeurs[i];
}

bool CadreFonction::LitEntier(int i, int& n) { return m_macro && m_macro->EvalueEntier(m_valeurs[i], n); }

bool CadreFonction::LitChaine(int i, CString& texte)
{
    if (!m_macro || !m_macro->EvalueChaine(m_valeurs[i])) return false;
    const CValeur& v = m_valeurs[i];
    // A single-character value is widened to a one-character string, so callers handle one text
    // type.
    texte = v.IsCaractere() ? CString(v.GetCaractere()) : CString(v.GetChaine());
    return true;
}

void ErreurFatale(CUlvo* ulvo, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    CString texte;
    texte.FormatV(format, args);
    va_end(args);
    // The finished text goes through "%s" so that a percent sign in it is not read as a format
    // again.
    SignaleErreurUlvo(ulvo, "%s", texte.c_str());
    throw CArret{ARRET_ERREUR};
}

void ErreurFataleInterpreteur(CUlvo* ulvo, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    CString texte;
    texte.FormatV(format, args);
    va_end(args);
    SignaleErreurInterpreteur(ulvo, "%s", texte.c_str());
    throw CArret{ARRET_ERREUR};
}
