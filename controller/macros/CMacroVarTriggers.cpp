// The trigger macros of a variable, run when it is read or written.
#include <algorithm>
#include <vector>

#include "controller/macros/CMacro.h"
#include "controller/values/CMacroVar.h"

namespace {

// Runs a trigger with its arguments; one value a parameter at least.
bool AppelleDeclencheur(CMacro* macro, const CValeur* arguments, int n)
{
    // A macro of 3 parameters run with n = 1 gets its argument followed by two default values, so
    // there is a slot to read for each parameter.
    std::vector<CValeur> valeurs(size_t(std::max(n, macro->GetNombreParametres())));
    for (int i = 0; i < n; ++i) valeurs[size_t(i)].SetValeur(arguments[i]);
    return macro->AppelleAvecArguments(valeurs.data());
}

} // namespace

bool CMacroVar::DeclencheEcriture(const CValeur& element, const CValeur& valeur)
{
    if (!m_triggerEcriture) return false;
    CMacro* lecture = m_triggerLecture;
    // The read trigger is off while the write macro runs, so that reading this variable there does
    // not start it. Both exits put it back, the catch when the macro stops by an exception.
    m_triggerLecture = nullptr;
    CValeur arguments[2];
    arguments[0].SetValeur(element.GetNom() ? element.GetNom() : "");
    arguments[1].SetValeur(valeur);
    try {
        AppelleDeclencheur(m_triggerEcriture, arguments, 2);
    } catch (...) {
        m_triggerLecture = lecture;
        throw;
    }
    m_triggerLecture = lecture;
    return true;
}

bool CMacroVar::DeclencheLecture(CValeur& element)
{
    if (!m_triggerLecture) return false;
    CMacro* ecriture = m_triggerEcriture;
    CMacro* declencheur = m_triggerLecture;
    m_triggerEcriture = nullptr;
    CValeur argument;
    argument.SetValeur(element.GetNom() ? element.GetNom() : "");
    try {
        AppelleDeclencheur(declencheur, &argument, 1);
        // The macro's return value replaces the element's value, so a caller holding the element
        // sees the computed result.
        element.SetValeur(declencheur->GetValeurRetour());
    } catch (...) {
        m_triggerEcriture = ecriture;
        throw;
    }
    m_triggerEcriture = ecriture;
    return true;
}
