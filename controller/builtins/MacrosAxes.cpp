// The axis macros of the machine elements, run by the trajectory of a move through the
// channel's controller: the CALL_MU macro of the definition is called with the element's
// macro number for each point, the previous and next positions given to it, and the
// positions it records with AddStatePosition become the points of the move.
#include "controller/builtins/FonctionsMouvement.h"
#include "controller/ulvo/CUlvo.h"
#include "machine/running/NCMachineCanal.h"
#include "machine/state/NCEtatMachine.h"
#include "machine/trajectory/NCTrajectoireMachine.h"

void CUlvo::ExecuteMacroAxe(int b, const NCMachinePosition& precedente, const NCMachinePosition& suivante,
                            std::vector<NCMachinePosition>& enregistrees)
{
    enregistrees.clear();
    CMacro* macro = m_macroAppelMachine;
    if (!macro) return;
    m_modal.positionsEtat.Vide();
    m_modal.precedenteMacro = precedente;
    m_modal.suivanteMacro = suivante;
    m_drapeaux.dansMacroAxe = true;
    CValeur argument;
    argument.SetValeur(b);
    CValeur resultat;
    try {
        AppelleMacroFonction(macro, &argument, resultat);
    } catch (const CArret&) {
        // Any stop of the macro (its errors are reported where they arose) ends this
        // point's run; the positions it recorded still count.
    }
    m_drapeaux.dansMacroAxe = false;
    ++m_drapeaux.compteurMacrosAxes;
    for (UINT i = 0; i < m_modal.positionsEtat.GetNombre(); ++i)
        enregistrees.push_back(*m_modal.positionsEtat.Element(i));
}

bool CUlvo::AppelleCallMu(int b, NCMachinePosition& position)
{
    CMacro* macro = TrouveMacroNom("CALL_MU");
    if (!macro) return false;
    m_modal.positionsEtat.Vide();
    m_modal.precedenteMacro = m_modal.suivanteMacro;
    m_modal.suivanteMacro = position;
    m_drapeaux.dansMacroAxe = true;
    CValeur argument;
    argument.SetValeur(b);
    CValeur resultat;
    bool ok = true;
    try {
        AppelleMacroFonction(macro, &argument, resultat);
    } catch (const CArret&) {
        ok = false;
    } catch (int) {
        // A frame operation failed under a built-in that does not handle it.
        ok = false;
    }
    m_drapeaux.dansMacroAxe = false;
    if (const UINT n = m_modal.positionsEtat.GetNombre()) position = *m_modal.positionsEtat.Element(n - 1);
    m_modal.precedenteMacro = m_modal.suivanteMacro = position;
    return ok && resultat.IsNumerique() && resultat.GetFloat() != 0;
}

namespace {

bool Interpreteur(CUlvo* u) { return u->GetMacroAppelMachine() != nullptr; }

int Option(CUlvo* u)
{
    const NCMachineCanal* c = u->GetReglagesCanal();
    return c && c->IsMacrosAxesPrincipaux() ? 1 : 0;
}

// The principal axes the block programs are the ones the controller marks.
bool AxeMarque(CUlvo* u, int axe) { return u->GetEtatModal().IsAxeProgramme(axe) || u->IsAxeEcrit(axe + 1); }

void Execute(CUlvo* u, int b, const NCMachinePosition& precedente, const NCMachinePosition& suivante,
             std::vector<NCMachinePosition>& enregistrees)
{
    u->ExecuteMacroAxe(b, precedente, suivante, enregistrees);
}

// The controller's machine position follows the macros' last point; the programmed values
// and position variables are made again from it.
void Termine(CUlvo* u, const NCMachinePosition& p)
{
    u->GetPosition(0) = p;
    if (NCEtatMachine* etat = u->GetEtatMachine()) etat->GetPosition() = p;
    u->ResynchronisePositions();
    u->MetAJourPositionsMachine();
}

} // namespace

void InstalleMacrosAxes()
{
    NCFonctionsMacrosAxes f;
    f.interpreteur = Interpreteur;
    f.option = Option;
    f.axeMarque = AxeMarque;
    f.execute = Execute;
    f.termine = Termine;
    NCTrajectoireMachine::SetFonctionsMacrosAxes(f);
}
