/*
 * Owns a running machine and loads it from the file the element names. The running machine object
 * lasts as long as the element, while the pointer to its definition is fetched again after each
 * reset and each opening. A load passes through the path check, the opening under a guard and a
 * test that the definition is there; only then is the base frame recorded, for PrepareImplantation
 * to put back.
 */
#include "plan/elements/NCGammeMachine.h"

#include "core/files/NCFile.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/running/NCMachineMove.h"
#include "plan/execution/NCMainProg.h"
#include "plan/elements/CheminsGamme.h"
#include "services/messages/CMessage.h"
#include "services/registry/Avertissements.h"
#include "services/messages/NumerosSimulateur.h"

NCGammeMachine::NCGammeMachine()
    : NCGammeElementMep(TYPE_MACHINE, true), m_pMachineMove(new NCMachineMove()),
      m_pMachine(m_pMachineMove->GetMachine())
{
}

NCGammeMachine::NCGammeMachine(const NCGammeMachine& autre)
    : NCGammeElementMep(autre), m_pMachineMove(new NCMachineMove()), m_pMachine(m_pMachineMove->GetMachine())
{
    // The base copy may bring over the source's loaded state, which does not hold for the new,
    // empty running machine.
    m_bCharge = false;
}

NCGammeMachine::~NCGammeMachine()
{
    VideProgrammesPrincipaux();
    delete m_pMachineMove;
}

int NCGammeMachine::Echange(NCFile& fichier)
{
    int resultat = NCGammeElementMep::Echange(fichier);
    fichier.SautLignes(2);
    return resultat;
}

CString NCGammeMachine::GetLibelle() const
{
    return m_pMachineMove->GetCinematique() + "\n" + m_pMachineMove->GetControleur();
}

bool NCGammeMachine::IsMachineValide() const { return m_pMachineMove->IsMachineChargee(); }

bool NCGammeMachine::Charge()
{
    m_bCharge = false;
    const CString chemin = CheminGamme(REPERTOIRE_MACHINES, m_sNom);
    // The reset comes before the path check, so a refused path leaves an empty machine and not the
    // one loaded before.
    m_pMachineMove->Reinitialise();
    m_pMachine = m_pMachineMove->GetMachine();
    if (!ControleLectureElement(chemin, m_sRaisonNonCharge)) return false;
    // The files the machine file names (kinematics, controllers, variables, models) are held
    // to the user's folders as the machine's own name is.
    GardeGamme garde;
    m_pMachineMove->Ouvre(chemin);
    m_pMachine = m_pMachineMove->GetMachine();
    // Refusals are looked at before the load result: one refused file fails the load even when the
    // definition itself could be read.
    m_sRaisonNonCharge = garde.PrendRefus();
    if (!m_sRaisonNonCharge.IsEmpty()) {
        AfficheTexteAvertissement(m_sRaisonNonCharge);
        return false;
    }
    if (!m_pMachineMove->IsMachineChargee()) {
        NCMessageErreur& erreur = m_pMachineMove->GetErreur();
        // The running machine's own error text is preferred; the general message with the path
        // serves when it has none.
        m_sRaisonNonCharge = erreur.IsErreur() ? erreur.GetErreur()
                                               : GetMessage(3, MsgSimulationImpossible::GROUPE,
                                                            MsgSimulationImpossible::MACHINE_NON_CHARGEE, 0) +
                                                     " " + chemin;
        AfficheTexteAvertissement(m_sRaisonNonCharge);
        return false;
    }
    // Set to the default frame first, so that a definition without a base entity does not keep the
    // frame of the machine loaded before.
    m_repereBase = NCRepere3D();
    if (NCMachineEntite* base = m_pMachine->GetEntiteBase()) m_repereBase = base->GetRepere();
    m_bCharge = true;
    return true;
}

void NCGammeMachine::PrepareImplantation()
{
    if (NCMachineEntite* base = m_pMachine->GetEntiteBase()) base->SetRepere(m_repereBase);
}

void NCGammeMachine::VideProgrammesPrincipaux()
{
    // The table holds bare pointers, so the programs are deleted one by one before it is reset.
    // Pointers obtained earlier from AjouteProgrammePrincipal or GetProgrammePrincipal must not be
    // used afterwards.
    for (UINT i = 0; i < m_principaux.GetNombre(); ++i) delete m_principaux.GetElements()[i];
    m_principaux.RAZ();
}

NCMainProg* NCGammeMachine::AjouteProgrammePrincipal(NCGamme* gamme, int machine, int canal)
{
    // The element keeps ownership of the program; the caller only borrows the pointer.
    NCMainProg* principal = new NCMainProg(gamme, machine, canal);
    *m_principaux.AjouteElement() = principal;
    return principal;
}
