/*
 * Keeps the default tolerances by number, with one constant table giving both the file key and the
 * starting value of each. A value set by a caller is clamped, whereas values exchanged with a file
 * go straight into the array and need Valide afterwards. The free functions at the end look the
 * number up in the current preferences.
 */
#include "core/preferences/NCTolDefautLib.h"

#include <cmath>

#include "core/files/NCFile.h"
#include "core/preferences/NCPreferenceLib.h"

namespace {

// A row's position is its tolerance number, so inserting or reordering rows changes what callers
// get for a number. Row 10, for example, is NCTolBrideRevol with 2.0.
const struct {
    const char* cle;
    float defaut;
} kTolerances[NCTolDefautLib::NOMBRE_TOLERANCES] = {{"NCTolOutilEbauche", 1.0f},    {"NCTolOutilSemiFinition", 0.5f},
                                                    {"NCTolOutilFinition", 0.1f},   {"NCTolCompare", 0.2f},
                                                    {"NCTolPrecisionDellow", 1.0f}, {"NCTolOutilCAO", 0.5f},
                                                    {"NCTolOutilCAORevol", 1.0f},   {"NCTolBrut", 0.5f},
                                                    {"NCTolBrutRevol", 1.0f},       {"NCTolBride", 1.0f},
                                                    {"NCTolBrideRevol", 2.0f},      {"NCTolPiece", 0.2f},
                                                    {"NCTolPieceRevol", 0.5f},      {"NCTolMachine", 1.0f},
                                                    {"NCTolMachineRevol", 2.0f},    {"NCTolAccessoire", 0.5f},
                                                    {"NCTolAccessoireRevol", 1.0f}};

const float kRemplacement = 0.2f;

bool IsNumero(int n) { return n >= 0 && n < NCTolDefautLib::NOMBRE_TOLERANCES; }

} // namespace

NCTolDefautLib::NCTolDefautLib()
{
    for (int i = 0; i < NOMBRE_TOLERANCES; ++i) m_fTolerances[i] = kTolerances[i].defaut;
}

NCTolDefautLib::~NCTolDefautLib() {}

const char* NCTolDefautLib::GetCle(int n) { return IsNumero(n) ? kTolerances[n].cle : ""; }

float NCTolDefautLib::GetTolerance(int n) const { return IsNumero(n) ? m_fTolerances[n] : kRemplacement; }

void NCTolDefautLib::SetTolerance(int n, float valeur)
{
    if (!IsNumero(n)) return;
    // Out-of-range values move to the nearest limit: 0.0005 becomes 0.001 and 12 becomes 10.
    if (valeur < m_fMin)
        valeur = m_fMin;
    else if (valeur > m_fMax)
        valeur = m_fMax;
    m_fTolerances[n] = valeur;
}

void NCTolDefautLib::Valide()
{
    // NaN needs its own test because it compares false with both limits. The limits themselves are
    // accepted: 10 stays, 10.5 becomes 0.2.
    for (float& t : m_fTolerances)
        if (std::isnan(t) || t < m_fMin || t > m_fMax) t = kRemplacement;
}

void NCTolDefautLib::Echange(NCFile& fichier)
{
    for (int i = 0; i < NOMBRE_TOLERANCES; ++i) fichier.EchangeReel(kTolerances[i].cle, m_fTolerances[i]);
}

void InitToleranceDefaut(float& tolerance, int n) { tolerance = GetToleranceDefaut(n); }

float GetToleranceDefaut(int n)
{
    // With no current preferences, a temporary object supplies the built-in value, for example 2.0
    // for number 10.
    if (!PreferencesCourantes) return NCTolDefautLib().GetTolerance(n);
    return PreferencesCourantes->GetTolDefautLib()->GetTolerance(n);
}
