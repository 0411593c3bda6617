#pragma once
// A machine of the plan: the element owns the running machine, which holds the definition
// read from the machine's folder (looked up in the user's machine folder), the channel
// controllers and the record stores. It keeps the frame of the definition's fixed base as
// loaded, so that the base can be set back before each execution.
#include "core/containers/NCTab.h"
#include "core/geometry/NCRepere3D.h"
#include "plan/elements/NCGammeElementMep.h"

class NCGamme;
class NCMachine;
class NCMachineMove;
class NCMainProg;

class NCGammeMachine : public NCGammeElementMep {
public:
    NCGammeMachine();
    // The same keys and an empty running machine of its own: the copy is loaded again.
    NCGammeMachine(const NCGammeMachine& autre);
    NCGammeMachine& operator=(const NCGammeMachine&) = delete;
    ~NCGammeMachine() override;

    // The running machine's machine folder and controller, on two lines.
    CString GetLibelle() const override;
    // The base and placement keys, then two empty lines when writing.
    int Echange(NCFile& fichier) override;
    // Resets the running machine and opens it from its file in the user's machine folder;
    // it succeeds when the machine's definition loaded. On failure one warning (none in
    // batch mode): the running machine's error text, else the warning with the name.
    bool Charge() override;
    NCGammeElement* Duplique() const override { return new NCGammeMachine(*this); }

    NCMachineMove* GetMachineMove() const { return m_pMachineMove; }
    NCMachine* GetMachine() const { return m_pMachine; }
    const NCRepere3D& GetRepereBase() const { return m_repereBase; }
    // True when the running machine can be used: its definition loaded.
    bool IsMachineValide() const;
    // Sets the definition's fixed base back to the frame it had when loaded.
    void PrepareImplantation();

    // The main programs plan execution wrote for the channels, one a channel.
    void VideProgrammesPrincipaux();
    NCMainProg* AjouteProgrammePrincipal(NCGamme* gamme, int machine, int canal);
    UINT GetNbProgrammesPrincipaux() const { return m_principaux.GetNombre(); }
    NCMainProg* GetProgrammePrincipal(UINT i) const
    {
        return i < m_principaux.GetNombre() ? m_principaux.GetElements()[i] : nullptr;
    }

private:
    NCMachineMove* m_pMachineMove;
    NCMachine* m_pMachine;
    NCRepere3D m_repereBase;
    NCTab<NCMainProg*> m_principaux{4, 4};
};
