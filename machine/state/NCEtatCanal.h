#pragma once
// The current values of one channel in a simulation state, each set by the records of one
// kind when they are replayed (programs and lines by every channel record).
#include <memory>
#include <vector>

#include "core/geometry/NCRepere3D.h"
#include "core/geometry/NCVecteur3D.h"
#include "core/containers/NCListeTabFixe.h"
#include "machine/records/NCAvance.h"
#include "machine/records/NCCercleMouvement.h"
#include "machine/records/NCCompRayon.h"
#include "machine/records/NCCorrLongueur.h"
#include "machine/records/NCOrigine.h"
#include "machine/records/NCVitesseBroche.h"
#include "machine/records/Triedre.h"
#include "machine/state/NCMachineFlag.h"
#include "machine/state/NCMachinePosition.h"
#include "platform/mfc/CString.h"

class CMacroVar;
class CValeur;
class NCEtatMachine;
class NCFiltreRecords;
class NCOutilLibElement;
class NCRtcpConfig;
namespace NCConsult {
class Semaphore;
}

// The macro variables of a channel's state, as records create and delete them.
typedef NCListeTabFixe<CMacroVar*> NCListeMacroVar;

// The circle of the last circular motion is the state's NCCercleMouvement part.
class NCEtatCanal : public NCCercleMouvement {
public:
    NCEtatCanal();
    NCEtatCanal(const NCEtatCanal& autre);
    ~NCEtatCanal();

    // Every member except the owner machine state, the block duration, the second circular
    // trihedron, the space vector, the tool, the sequence number and the filter; the tool
    // frame only when this state's filter asks for tool frames.
    NCEtatCanal& operator=(const NCEtatCanal& autre);
    // operator= plus the tool; the origin is kept when only the other state replays
    // variables.
    void Restaure(const NCEtatCanal& autre);
    // Restaure, plus the values operator= leaves out that records set (second circular
    // trihedron, space vector, sequence number): the dynamic copy between two states.
    void CopieEtat(const NCEtatCanal& autre);

    void SetTete(int n)
    {
        m_nTete = n;
        m_nTeteTrajectoire = n;
    }

    // The first element value of the macro variables (arrays element by element) whose name
    // is the value's receives it; nothing when none matches.
    void AffecteVariable(const CValeur& valeur);
    // A copy of the variable in the first slot that holds no elements, else appended.
    void AjouteMacroVar(const CMacroVar& variable);
    // Releases the elements of the first variable of that name, which frees its slot.
    void SupprimeMacroVar(const char* nom);
    // The variables as a list of their own: none of them is shared with another state after.
    NCListeMacroVar& GetMacroVars();

    // Spindle speed at constant cutting speed from the radius the spindle's register holds.
    float CalculeVitesseBroche() const;
    // Radius at which the cutting speed reaches the maximum speed; 1e6 when either is
    // undefined.
    float GetRayonVitesseMax() const;
    // The spindle's computed speed brought up to date.
    void MetAJourBroche() { m_broche.m_fValeur = CalculeVitesseBroche(); }

    // Identity and set-up.
    int m_nCanal = 0;
    NCEtatMachine* m_pEtatMachine = nullptr;
    // Program position.
    int m_nMainLigne = 0;
    int m_nProgramme = 0;
    int m_nLigne = 0;
    // The block of the last record applied (RecordCanal::SetSource).
    int m_nFichier = -1;
    int m_nLigneFichier = 0;
    float m_fDureeBloc = 0.0f;
    int m_nMouvement = 0; // the motion G code of the last motion record
    unsigned char m_flag = 0;
    // Trihedra.
    NCConsult::Triedre m_triedrePrincipal;
    NCConsult::Triedre m_triedreCir{0, 1, 2};
    NCConsult::Triedre m_triedreCir2;
    NCConsult::Triedre m_triedreLCor{0, 1, 2};
    NCConsult::Triedre m_triedreRCor{0, 1, 2};
    NCMachinePosition m_position; // the channel position
    NCVecteur3D m_pqr;
    // Inclined plane and its inverse.
    NCRepere3D m_planIncline;
    NCRepere3D m_planInclineInverse;
    // RTCP.
    unsigned char m_bRtcp = 0;
    int m_nModeRtcp = 0;
    NCRtcpConfig* m_pConfigRtcp = nullptr;
    // Head, table, driven motor, tool.
    int m_nTete = 0;
    int m_nTeteTrajectoire = 0;
    int m_nTable = 0;
    int m_nTableTrajectoire = 0;
    int m_nMoteurPilote = -1;
    NCOutilLibElement* m_pOutil = nullptr;
    // Modal values.
    NCAvance m_avance;
    NCVitesseBroche m_broche;
    NCOrigine m_origine;
    NCCompRayon m_compRayon;
    NCCorrLongueur* m_pCorrLongueur;
    NCListeTabFixe<CMacroVar*>* m_pMacroVars; // view of m_variables given by GetMacroVars
    int m_nNumSequence = 0;
    CString m_commentaire;
    CString m_phase;
    int m_nInutilise = 0;
    NCMachineFlag m_registresPilotes;
    NCRepere3D m_repereOutil;
    NCConsult::Semaphore* m_pSemaphoreAttendu = nullptr;
    NCFiltreRecords* m_pFiltre = nullptr;

private:
    void CopieMembres(const NCEtatCanal& autre, bool origine, bool variables);
    void VideMacroVars();
    // The variable of that slot, copied first when another state shares it.
    CMacroVar* VariableModifiable(size_t i);

    // A state copy shares the variables; a write copies the one it changes first, so saved
    // and look-ahead states do not copy every variable.
    std::vector<std::shared_ptr<CMacroVar>> m_variables;
};
