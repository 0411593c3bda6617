/*
 * Holds the simulation settings of a plan as six separately allocated objects, plus the engine
 * type and two flags. The element owns the six objects: copies are deep, the setters delete what
 * they replace, and the destructor deletes the rest. Echange passes the file on to each settings
 * object in turn, and Charge checks the film path before the element counts as loaded. One further
 * instance, kept for the whole program, serves as the preferences' simulation.
 */
#include "plan/elements/NCGammeSimulation.h"

#include <memory>

#include "core/files/NCFile.h"
#include "core/preferences/NCPreferenceLib.h"
#include "plan/elements/CheminsGamme.h"
#include "scene/settings/NCAffichageParam.h"
#include "scene/settings/NCAlerteParam.h"
#include "scene/settings/NCArretParam.h"
#include "scene/settings/NCComparParam.h"
#include "scene/settings/NCImageParam.h"
#include "scene/settings/NCReserveParam.h"
#include "services/application/ObjetsProgramme.h"
#include "services/users/GardeUtilisateur.h"

NCGammeSimulation::NCGammeSimulation()
    : NCGammeElement(TYPE_SIMULATION, CATEGORIE_SIMULATION, false), m_pAffichage(new NCAffichageParam),
      m_pReserve(new NCReserveParam), m_pAlerte(new NCAlerteParam), m_pArret(new NCArretParam),
      m_pImage(new NCImageParam), m_pCompar(new NCComparParam)
{
}

// The six settings objects of the source must exist, since each is dereferenced to make this
// element's own copy.
NCGammeSimulation::NCGammeSimulation(const NCGammeSimulation& autre)
    : NCGammeElement(autre), m_bCollision(autre.m_bCollision), m_nType(autre.m_nType),
      m_pAffichage(new NCAffichageParam(*autre.m_pAffichage)), m_pReserve(new NCReserveParam(*autre.m_pReserve)),
      m_pAlerte(new NCAlerteParam(*autre.m_pAlerte)), m_pArret(new NCArretParam(*autre.m_pArret)),
      m_pImage(new NCImageParam(*autre.m_pImage)), m_pCompar(new NCComparParam(*autre.m_pCompar)),
      m_bSuite(autre.m_bSuite)
{
}

NCGammeSimulation& NCGammeSimulation::operator=(const NCGammeSimulation& autre)
{
    if (&autre == this) return *this;
    // The values are assigned into the existing objects, so pointers obtained earlier from the
    // getters stay valid and show the new settings.
    NCGammeElement::operator=(autre);
    *m_pAffichage = *autre.m_pAffichage;
    *m_pReserve = *autre.m_pReserve;
    *m_pAlerte = *autre.m_pAlerte;
    *m_pArret = *autre.m_pArret;
    *m_pImage = *autre.m_pImage;
    *m_pCompar = *autre.m_pCompar;
    m_bCollision = autre.m_bCollision;
    m_nType = autre.m_nType;
    m_bSuite = autre.m_bSuite;
    return *this;
}

NCGammeSimulation::~NCGammeSimulation()
{
    delete m_pAffichage;
    delete m_pReserve;
    delete m_pAlerte;
    delete m_pArret;
    delete m_pImage;
    delete m_pCompar;
}

namespace {

template <class T>
void Remplace(T*& membre, T* nouveau)
{
    // Giving back the object already held must do nothing; otherwise it would be deleted and then
    // kept as a dangling pointer. A different object is taken over, and pointers to the former one
    // become invalid.
    if (membre == nouveau) return;
    delete membre;
    membre = nouveau;
}

} // namespace

void NCGammeSimulation::SetAffichageParam(NCAffichageParam* p) { Remplace(m_pAffichage, p); }
void NCGammeSimulation::SetReserveParam(NCReserveParam* p) { Remplace(m_pReserve, p); }
void NCGammeSimulation::SetAlerteParam(NCAlerteParam* p) { Remplace(m_pAlerte, p); }
void NCGammeSimulation::SetArretParam(NCArretParam* p) { Remplace(m_pArret, p); }
void NCGammeSimulation::SetImageParam(NCImageParam* p) { Remplace(m_pImage, p); }
void NCGammeSimulation::SetComparParam(NCComparParam* p) { Remplace(m_pCompar, p); }

int NCGammeSimulation::Echange(NCFile& fichier)
{
    if (fichier.IsLecture()) m_bCharge = false;
    // The correction applies only to a type really read: 7 becomes 0, while 5 (SIMULATION_AUCUNE)
    // is kept. On writing, the type goes out unchanged.
    if (fichier.EchangeNonSigne("Type de simulation", m_nType) == 4 && fichier.IsLecture() &&
        m_nType > SIMULATION_AUCUNE)
        m_nType = SIMULATION_DYNAMIQUE;
    fichier.EchangeBooleen("Collision", m_bCollision);
    // The setters accept a null pointer, so a settings object that is absent is skipped and its
    // keys are not exchanged.
    if (m_pAffichage) m_pAffichage->Echange(fichier);
    if (m_pReserve) m_pReserve->Echange(fichier);
    if (m_pAlerte) m_pAlerte->Echange(fichier);
    if (m_pArret) m_pArret->Echange(fichier);
    if (m_pCompar) m_pCompar->Echange(fichier);
    if (m_pImage) m_pImage->Echange(fichier);
    return 4;
}

bool NCGammeSimulation::Charge()
{
    // The film a run for a user is to write lies inside his folders, or the element is not used.
    m_sRaisonNonCharge.Empty();
    const CString film =
        UtilisateurCourant && m_pImage && m_pImage->IsEnregistrement() ? m_pImage->GetCheminFilm() : CString();
    if (!film.IsEmpty() && !IsEcritureAutorisee(film)) {
        // The refusal is recorded with the guard, and its text becomes the reason shown for the
        // element.
        m_sRaisonNonCharge = GardeUtilisateur::Texte(GardeUtilisateur::Refuse(film, true));
        m_bCharge = false;
        return false;
    }
    m_bCharge = true;
    return true;
}

bool NCGammeSimulation::IsTypeDisponible() const
{
    // The four engine switches of the preferences, in the order of the engine kinds 1 to 4.
    const NCPreferenceLib* p = PreferencesCourantes;
    switch (m_nType) {
    case SIMULATION_DYNAMIQUE: return true;
    case SIMULATION_KIT: return p && p->IsParcoursTexteArbel();
    case SIMULATION_MULTI_COUPE: return p && p->IsParcoursTexteFennic();
    case SIMULATION_COUPE_RAPIDE: return p && p->IsParcoursTexteDellow();
    case SIMULATION_ZBUFFER: return p && p->IsParcoursTexteCorvin();
    // SIMULATION_AUCUNE ends here too, although Echange accepts it as a type.
    default: return false;
    }
}

namespace {

std::unique_ptr<NCGammeSimulation>& SimulationPreferences()
{
    // Created with default settings on first use, so a caller gets an element even if the
    // application never installs one.
    static std::unique_ptr<NCGammeSimulation> simulation(new NCGammeSimulation);
    return simulation;
}

} // namespace

NCGammeSimulation* GetSimulationPreferences() { return SimulationPreferences().get(); }

void SetSimulationPreferences(NCGammeSimulation* simulation)
{
    // Null is ignored, which keeps the getter's result non-null. The current element is ignored as
    // well, because reset would delete it while still pointing to it. Any other element replaces
    // the former one, which is deleted, so pointers from an earlier GetSimulationPreferences must
    // not be kept across this call.
    if (!simulation || simulation == SimulationPreferences().get()) return;
    SimulationPreferences().reset(simulation);
}
