#include "plan/elements/NCGammeMachine.h"

#include "core/files/NCFile.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/running/NCMachineMove.h"
#include "plan/elements/CheminsGamme.h"
#include "services/filesystem/NCFileSystem.h"
#include "services/registry/Avertissements.h"

NCGammeMachine::NCGammeMachine()
    : NCGammeElementMep(TYPE_MACHINE, true), m_pMachineMove(new NCMachineMove()),
      m_pMachine(m_pMachineMove->GetMachine())
{
}

NCGammeMachine::NCGammeMachine(const NCGammeMachine& autre)
    : NCGammeElementMep(autre), m_pMachineMove(new NCMachineMove()), m_pMachine(m_pMachineMove->GetMachine())
{
    m_bCharge = false;
}

NCGammeMachine::~NCGammeMachine() { delete m_pMachineMove; }

int NCGammeMachine::Echange(NCFile& fichier)
{
    int resultat = NCGammeElementMep::Echange(fichier);
    fichier.SautLignes(2);
    return resultat;
}

bool NCGammeMachine::Charge()
{
    m_bCharge = false;
    CString chemin = CheminGamme(REPERTOIRE_MACHINES, m_sNom);
    if (NCFileSystem(true).IsRepertoire(chemin)) {
        if (chemin.Right(1) != "\\") chemin += "\\";
        chemin += "control.kin";
    }
    if (m_pMachine->ChargeMachine(chemin) != 0) {
        AfficheAvertissementTexte(5, 0, m_sNom);
        return false;
    }
    m_pMachineMove->MetAJourCanaux();
    m_repereBase = NCRepere3D();
    if (NCMachineEntite* base = m_pMachine->GetEntiteBase()) m_repereBase = base->GetRepere();
    m_bCharge = true;
    return true;
}

void NCGammeMachine::PrepareImplantation()
{
    if (NCMachineEntite* base = m_pMachine->GetEntiteBase()) base->SetRepere(m_repereBase);
}
