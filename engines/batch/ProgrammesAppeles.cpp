#include "engines/batch/ProgrammesAppeles.h"

#include "controller/programs/CProgram.h"
#include "controller/ulvo/CUlvo.h"
#include "plan/process/GammeCourante.h"
#include "machine/running/NCMachineMove.h"
#include "plan/current/NCGammeSelection.h"
#include "plan/elements/NCGammeElement.h"
#include "plan/elements/NCGammeMachine.h"
#include "plan/process/NCGamme.h"
#include "services/application/ObjetsProgramme.h"
#include "services/users/CUser.h"

namespace {

// The program files the controller holds: a run keeps every program it loaded until the next
// run sets the channel up. The channel's main program, which the plan generates, is left out.
void AjouteProgrammes(const CUlvo& ulvo, std::vector<CString>& releve)
{
    for (const CProgram* p = ulvo.GetPile().GetPremierProgramme(); p; p = p->m_suivant) {
        if (p->m_interne || p->m_principal || p->m_genreInterne != CProgram::FICHIER) continue;
        const CString chemin = p->GetChemin();
        if (chemin.IsEmpty() || chemin == "INTERNAL") continue;
        bool connu = false;
        for (const CString& c : releve) connu = connu || c.CompareNoCase(chemin) == 0;
        if (!connu) releve.push_back(chemin);
    }
}

} // namespace

std::vector<CString> ProgrammesAppeles(CUser& utilisateur, const CString& plan, const CString& dossierTravail)
{
    std::vector<CString> releve;
    // The user as he is, but for his work folder.
    CUser travail(utilisateur);
    travail.SetRepertoire(REPERTOIRE_TRAVAIL, 3, dossierTravail);
    UtilisateurCourantPour courant(travail);
    NCGammeSelection gamme;
    gamme.SetBatch(true);
    GammeCourante active(&gamme);
    if (gamme.Charge(plan) != 0) return releve;
    gamme.ChargeTout();
    gamme.PrepareExecution();
    if (gamme.GetNbElements(NCGammeElement::TYPE_MACHINE) == 0) return releve;
    gamme.Recalcule(0);
    for (int m = 0; NCGammeMachine* e = gamme.GetMachine(m); ++m)
        if (NCMachineMove* machine = e->GetMachineMove())
            for (int c = 0; c < machine->GetNbCanaux(); ++c)
                if (const CUlvo* ulvo = machine->GetUlvo(c)) AjouteProgrammes(*ulvo, releve);
    return releve;
}
