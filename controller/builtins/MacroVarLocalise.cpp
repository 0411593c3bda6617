/*
 * Copies variables by value, so that an object and its copies never share one, and writes a
 * variable's value out as text.
 */
#include "controller/builtins/MacroVarLocalise.h"

MacroVarLocalise::MacroVarLocalise() : m_variable(new CMacroVar) {}

MacroVarLocalise::MacroVarLocalise(int machine, int canal, const CMacroVar& variable)
    : m_machine(machine), m_canal(canal), m_variable(new CMacroVar(variable))
{
}

MacroVarLocalise& MacroVarLocalise::operator=(const MacroVarLocalise& autre)
{
    // Self-assignment leaves the object untouched.
    if (this == &autre) return *this;
    m_machine = autre.m_machine;
    m_canal = autre.m_canal;
    m_variable.reset(new CMacroVar(*autre.m_variable));
    return *this;
}

CString MacroVarLocalise::GetTexteValeur() const
{
    CString texte;
    // A scalar has no dimensions but still one element, read at index 0.
    const int n = m_variable->GetNombreDimensions() == 0 ? 1 : m_variable->GetNombreElements();
    for (int i = 0; i < n; ++i) {
        const CValeur* e = m_variable->GetElement(i);
        if (!e) continue;
        if (!texte.IsEmpty()) texte += ", ";
        texte += e->FormateLitteral();
    }
    return texte;
}
