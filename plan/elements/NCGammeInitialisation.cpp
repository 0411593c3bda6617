#include "plan/elements/NCGammeInitialisation.h"

#include "machine/running/NCMachineEnviron.h"
#include "machine/running/NCMachineMove.h"
#include "plan/elements/CopieParEchange.h"
#include "plan/elements/NCGammeMachine.h"
#include "plan/process/NCGamme.h"

NCGammeInitialisation::NCGammeInitialisation() : NCGammeElement(TYPE_INITIALISATION, CATEGORIE_FONCTION, false) {}

NCGammeInitialisation::NCGammeInitialisation(const NCGammeInitialisation& autre)
    : NCGammeElement(autre), m_pMachine(autre.m_pMachine)
{
    if (!autre.m_pEnvironnement) return;
    m_pEnvironnement = new NCMachineEnviron(autre.m_pEnvironnement->GetMachineMove());
    CopieParEchange(*autre.m_pEnvironnement, *m_pEnvironnement);
}

NCGammeInitialisation::~NCGammeInitialisation() { delete m_pEnvironnement; }

void NCGammeInitialisation::Delie()
{
    m_pMachine = nullptr;
    delete m_pEnvironnement;
    m_pEnvironnement = nullptr;
}

void NCGammeInitialisation::Initialise()
{
    Delie();
    if (!m_pGamme) return;
    m_pGamme->NumeroteElements();
    m_pMachine = static_cast<NCGammeMachine*>(m_pGamme->GetElement(m_nMachine, TYPE_MACHINE));
    if (m_pMachine && m_pMachine->GetMachineMove())
        m_pEnvironnement = new NCMachineEnviron(m_pMachine->GetMachineMove());
}

int NCGammeInitialisation::Echange(NCFile& fichier)
{
    NCGammeElement::Echange(fichier);
    if (m_pEnvironnement) m_pEnvironnement->Echange(fichier);
    return 4;
}

bool NCGammeInitialisation::Charge()
{
    if (!m_pEnvironnement) Initialise();
    if (!m_pEnvironnement) return false;
    if (!m_pEnvironnement->IsOriginesValides()) return false;
    m_bCharge = true;
    return false;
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
    if (!e || e->GetNumeroMachine() != machine) return nullptr;
    if (e->GetType() == NCGammeElement::TYPE_MACHINE)
        return static_cast<NCGammeMachine*>(e)->GetMachineMove()->GetEnvironnement();
    if (e->GetType() == NCGammeElement::TYPE_INITIALISATION && e->GetNumeroCanal() == canal)
        return static_cast<NCGammeInitialisation*>(e)->GetEnvironnement();
    return nullptr;
}
