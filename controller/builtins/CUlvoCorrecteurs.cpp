// The controller's corrector table: matching, reading and writing one field.
#include "controller/ulvo/CUlvo.h"
#include "machine/values/NCCorrector.h"

namespace {

// Fields 1 to 8 are the eight values, 9 the integer (ITN).
bool IsChampValeur(int champ) { return champ >= 1 && champ <= NCCorrector::NB_VALEURS; }

// A negative numero is refused before the cast to unsigned; without that test -1 would turn into
// the largest unsigned number and could be compared as one. With evaluationDebug the number alone
// decides and outil is ignored. Otherwise a corrector whose tool was not set matches nothing.
bool Correspond(const NCCorrector& c, int outil, int numero, bool evaluationDebug)
{
    if (!c.m_correcteur.IsValide() || numero < 0 || c.m_correcteur.GetValeur() != unsigned(numero)) return false;
    if (evaluationDebug) return true;
    return c.m_outil.IsValide() && outil >= 0 && c.m_outil.GetValeur() == unsigned(outil);
}

} // namespace

// Appends without looking for an entry with the same tool and number. Of two such entries
// TrouveCorrecteur returns the earlier one.
void CUlvo::ChargeCorrecteur(const NCCorrector& correcteur) { *m_outil.correcteurs->AjouteElement() = correcteur; }

void CUlvo::VideCorrecteurs() { m_outil.correcteurs->Vide(); }

// Goes by number alone, whatever tool the entry belongs to; TrouveCorrecteur also compares the
// tool.
NCCorrector* CUlvo::ChercheCorrecteur(int numero)
{
    for (UINT i = 0; i < m_outil.correcteurs->GetNombre(); ++i) {
        NCCorrector* c = m_outil.correcteurs->Element(i);
        if (c->m_correcteur.IsValide() && numero >= 0 && c->m_correcteur.GetValeur() == unsigned(numero)) return c;
    }
    return nullptr;
}

NCCorrector* CUlvo::TrouveCorrecteur(int outil, int numero)
{
    for (UINT i = 0; i < m_outil.correcteurs->GetNombre(); ++i) {
        NCCorrector* c = m_outil.correcteurs->Element(i);
        if (Correspond(*c, outil, numero, m_drapeaux.evaluationDebug)) return c;
    }
    return nullptr;
}

// valeur is written only when the result is true. champ 3 reads m_valeurs[2], and a champ outside
// 1 to 9 finds nothing.
bool CUlvo::ChercheCorrecteur(int champ, int outil, int numero, double& valeur)
{
    // The first matching corrector whose field is set; later matches are not looked at.
    for (UINT i = 0; i < m_outil.correcteurs->GetNombre(); ++i) {
        const NCCorrector* c = m_outil.correcteurs->Element(i);
        if (!Correspond(*c, outil, numero, m_drapeaux.evaluationDebug)) continue;
        if (IsChampValeur(champ) && c->m_valeurs[champ - 1].IsValide()) {
            valeur = double(c->m_valeurs[champ - 1].GetValeur());
            return true;
        }
        if (champ == 9 && c->m_entier.IsValide()) {
            valeur = double(c->m_entier.GetValeur());
            return true;
        }
    }
    return false;
}

void CUlvo::EcritCorrecteur(int champ, int outil, int numero, double valeur)
{
    NCCorrector* c = TrouveCorrecteur(outil, numero);
    if (!c) {
        c = m_outil.correcteurs->AjouteElement();
        *c = NCCorrector();
        c->m_correcteur.SetValeur(unsigned(numero));
        c->m_correcteur.SetValide();
        // An entry made during debug evaluation keeps its tool unset, so Correspond finds it again
        // only while evaluationDebug is on.
        if (outil >= 0 && !m_drapeaux.evaluationDebug) {
            c->m_outil.SetValeur(unsigned(outil));
            c->m_outil.SetValide();
        }
    }
    if (IsChampValeur(champ)) {
        c->m_valeurs[champ - 1].SetValeur(float(valeur));
        c->m_valeurs[champ - 1].SetValide();
    } else if (champ == 9) {
        c->m_entier.SetValeur(unsigned(CValeur::Tronque(valeur)));
        c->m_entier.SetValide();
    }
}

int CUlvo::GetNumeroOutilCourant(bool indefiniPermis) const
{
    const CValeur* tool = m_def.ElementSysteme(VS_TOOL);
    if (!tool || (indefiniPermis && !tool->IsDefinie())) return -1;
    // An undefined or textual TOOL is the value error of the frame.
    const int n = tool->GetEntier();
    // Every negative tool becomes -1, the same answer as for a missing one, and Correspond refuses
    // it outside debug evaluation.
    return n < 0 ? -1 : n;
}
