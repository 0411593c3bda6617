/*
 * Gives a plan element its own environment, built on the movement object of the machine it is
 * numbered under. Initialise finds that machine and creates the environment, Echange carries its
 * keys, and Charge creates it if needed and converts data kept from an older plan. The functions
 * at the end reach elements by their position in the current plan.
 */
#include "plan/elements/NCGammeInitialisation.h"

#include "machine/running/NCMachineEnviron.h"
#include "machine/running/NCMachineMove.h"
#include "plan/elements/CopieParEchange.h"
#include "plan/elements/NCGammeInitialisation2000.h"
#include "plan/elements/NCGammeMachine.h"
#include "plan/process/NCGamme.h"

NCGammeInitialisation::NCGammeInitialisation() : NCGammeElement(TYPE_INITIALISATION, CATEGORIE_FONCTION, false) {}

NCGammeInitialisation::NCGammeInitialisation(const NCGammeInitialisation& autre)
    : NCGammeElement(autre), m_pMachine(autre.m_pMachine)
{
    if (!autre.m_pEnvironnement) return;
    m_pEnvironnement = new NCMachineEnviron(autre.m_pEnvironnement->GetMachineMove());
    // The machine is shared with the source, but the environment is a new one on the same movement
    // object, filled by exchange.
    CopieParEchange(*autre.m_pEnvironnement, *m_pEnvironnement);
}

NCGammeInitialisation::~NCGammeInitialisation()
{
    delete m_pEnvironnement;
    delete m_pAncien;
}

void NCGammeInitialisation::Delie()
{
    m_pMachine = nullptr;
    delete m_pEnvironnement;
    m_pEnvironnement = nullptr;
}

void NCGammeInitialisation::Initialise()
{
    // Dropped first, so that a missing plan or machine leaves no environment from an earlier link.
    Delie();
    if (!m_pGamme) return;
    // The lookup below uses the machine number, so the numbering must be up to date.
    m_pGamme->NumeroteElements();
    m_pMachine = static_cast<NCGammeMachine*>(m_pGamme->GetElement(m_nMachine, TYPE_MACHINE));
    if (m_pMachine && m_pMachine->GetMachineMove())
        m_pEnvironnement = new NCMachineEnviron(m_pMachine->GetMachineMove());
}

int NCGammeInitialisation::Echange(NCFile& fichier)
{
    NCGammeElement::Echange(fichier);
    // A plan of the earlier generation keeps this chapter in its own layout: it is read by
    // the older reader and converted when the element is loaded.
    if (fichier.IsLecture() && m_pGamme && EstFichierGamme2000(m_pGamme->GetNomFichier())) {
        delete m_pAncien;
        m_pAncien = new NCGammeInitialisation2000;
        m_pAncien->SetGamme(m_pGamme);
        return m_pAncien->Echange(fichier);
    }
    // Without an environment only the base keys are exchanged, so Initialise must have run for the
    // rest to be carried.
    if (m_pEnvironnement) m_pEnvironnement->Echange(fichier);
    return 4;
}

bool NCGammeInitialisation::Charge()
{
    if (!m_pEnvironnement) Initialise();
    if (!m_pEnvironnement) return false;
    // Older data: converted once into the environment, which is then the element's.
    bool converti = false;
    if (m_pAncien) {
        m_pAncien->SetGamme(m_pGamme);
        converti = m_pAncien->Convertit(*m_pEnvironnement);
        // Released whatever the conversion answered, so a later Charge does not apply the old data
        // again.
        delete m_pAncien;
        m_pAncien = nullptr;
    }
    // The answer tells whether older data was converted, not whether the load succeeded: an
    // ordinary load with valid origins sets the loaded flag and returns false.
    if (!m_pEnvironnement->IsOriginesValides()) return converti;
    m_bCharge = true;
    return converti;
}

NCMachineMove* NCGammeInitialisation::GetMachineMove() const
{
    return m_pMachine ? m_pMachine->GetMachineMove() : nullptr;
}

void ChargeInitialisation(int position)
{
    NCGamme* gamme = GetGammeCourante();
    NCGammeElement* e = gamme ? gamme->GetElementPosition(position) : nullptr;
    if (e && e->GetType() == NCGammeElement::TYPE_INITIALISATION) e->Charge();
}

NCMachineEnviron* GetEnvironnementElement(int position, int machine, int canal)
{
    NCGamme* gamme = GetGammeCourante();
    NCGammeElement* e = gamme ? gamme->GetElementPosition(position) : nullptr;
    // The machine number must match for both kinds, but the channel counts only for an
    // initialisation: one on channel 1 asked for with channel 0 gives null, while a machine
    // answers for either.
    if (!e || e->GetNumeroMachine() != machine) return nullptr;
    if (e->GetType() == NCGammeElement::TYPE_MACHINE)
        return static_cast<NCGammeMachine*>(e)->GetMachineMove()->GetEnvironnement();
    if (e->GetType() == NCGammeElement::TYPE_INITIALISATION && e->GetNumeroCanal() == canal)
        return static_cast<NCGammeInitialisation*>(e)->GetEnvironnement();
    return nullptr;
}
