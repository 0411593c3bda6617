#pragma once
// Inverse-kinematics solvers: groups of axes whose register values are computed from where
// another part of the machine has to be (an arm of two rotary axes and a linear one reaching a
// point, the same arm with a spherical wrist, a five-axis head reaching a frame, a Tricept
// head). A machine holds at most one; the controller's built-ins create others on the fly.
// Solvers borrow the machine's entities and must not outlive them.
class NCMachine;
class NCMachinePosition;
class NCRepere3D;
class NCRRP;
class NCRRPS;

class NCCinematiqueComplexe {
public:
    enum {
        TYPE_Tricept5 = 1,
        TYPE_RRPS = 3,
        TYPE_PPPRR = 4,
        TYPE_RRP = 5,
    };

    NCCinematiqueComplexe(NCMachine* machine, int type) : m_pMachine(machine), m_nType(type) {}
    NCCinematiqueComplexe(const NCCinematiqueComplexe&) = default;
    NCCinematiqueComplexe& operator=(const NCCinematiqueComplexe&) = default;
    virtual ~NCCinematiqueComplexe();

    // Finds and checks the solver's axes from its registers (and, for heads, the head's
    // identifier as the last value); true at once while initialised.
    virtual bool Init(const int* valeurs, int nombre) = 0;
    // Solves the registers of the position; 0 when nothing could be solved.
    virtual int Resout(NCMachinePosition& position) = 0;
    // Direct model; 0 in every solver but the Tricept.
    virtual int ModeleDirect(NCMachinePosition& precedente, NCMachinePosition& cible);
    // Singularity search along a linear move; 0 in every solver but the Tricept.
    virtual int VerifieSingularites(const NCRepere3D& a, const NCRepere3D& b, const NCRepere3D& c, float& x,
                                    float seuil);
    // The solver of an arm driven by exactly these registers, when this one is or holds it.
    virtual NCRRPS* GetSolveurRRPS(const int registres[6]);
    virtual NCRRP* GetSolveurRRP(const int registres[4]);

    NCMachine* GetMachine() const { return m_pMachine; }
    void SetMachine(NCMachine* machine) { m_pMachine = machine; }
    int GetType() const { return m_nType; }
    void SetType(int type) { m_nType = type; }
    bool IsInitialise() const { return m_bInitialise; }
    void SetInitialise(bool initialise) { m_bInitialise = initialise; }

protected:
    NCMachine* m_pMachine;
    int m_nType;
    bool m_bInitialise = false;
};

// A new solver of that type code for the machine (1 Tricept, 3 RRPS, 4 PPPRR, 5 RRP); null for
// any other code.
NCCinematiqueComplexe* CreeCinematiqueComplexe(NCMachine* machine, int type);
