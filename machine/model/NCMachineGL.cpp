/*
 * Shows one machine in a preview by filling a private simulation state and delegating placing,
 * drawing and box computation to it. SetMachine rebuilds that state and then sets up the scene;
 * the other methods work on whatever state it left, and without a machine they draw nothing and
 * give no box.
 */
#include "machine/model/NCMachineGL.h"

#include <GL/glew.h>

#include "core/preferences/NCPreferenceLib.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/running/InitialiseEtatMachines.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/RequetesEtat.h"
#include "platform/gl/NCContexteGLHorsEcran.h"
#include "scene/objects/NCVueProprieteObjet.h"

NCMachineGL::NCMachineGL() = default;

NCMachineGL::~NCMachineGL() = default;

void NCMachineGL::SetMachine(NCMachineMove* machine)
{
    m_pMachine = machine;
    m_pDefinition = machine ? machine->GetMachine() : nullptr;
    // Emptied even for a null machine, so nothing of the previous one is still drawn.
    m_etat.Vide();
    if (machine) {
        NCEtatMachine* etatMachine = m_etat.AjouteMachine(machine);
        InitialiseEtatMachine(etatMachine, &m_etat, machine);
        // The preview belongs to no plan.
        if (etatMachine) etatMachine->SetElementGamme(nullptr);
        m_etat.MiseAJourListes();
        m_etat.PlaceObjets();
    }
    if (m_pDefinition)
        if (NCMachineEntite* base = m_pDefinition->GetEntiteBase())
            GetVue().m_repereReference = base->GetLiaison().GetRepereFixe();
    InitialiseScene();
}

void NCMachineGL::PlaceObjets()
{
    if (m_pMachine) m_etat.PlaceObjets();
}

int NCMachineGL::InitialiseScene()
{
    const DWORD fond = CouleurFond();
    // The colour is unpacked from its lowest byte up: 0x00FF8000 gives 0, 128/255 (about 0.5) and
    // 1.
    InitEtatApercu(float(fond & 0xFF) / 255.0f, float((fond >> 8) & 0xFF) / 255.0f,
                   float((fond >> 16) & 0xFF) / 255.0f);
    if (m_pMachine) {
        if (PreferencesCourantes && PreferencesCourantes->m_bAffichageSimple) AfficheType2();
        VueIsometrique();
    }
    return 1;
}

void NCMachineGL::AfficheType2() { SetTypeAffPortee(&m_etat, NCVueProprieteObjet::TOUTES_VUES, 2, 0, nullptr); }

int NCMachineGL::DessineObjets()
{
    if (m_pMachine) m_etat.Dessiner(this);
    return 1;
}

bool NCMachineGL::GetBoite(NCVecteur3D& minimum, NCVecteur3D& maximum, int)
{
    // Without a machine the two corners are left untouched, so the caller must test the result
    // before using them.
    if (!m_pMachine) return false;
    return m_etat.GetBoite(this, minimum, maximum);
}
