#pragma once
// Solver of a Tricept head: a central leg of two rotary axes e1, e2 crossing near one point at
// the base and a telescopic linear axis e3 (the parallel entity whose three jacks carry the
// platform), then a wrist of two rotary axes e4, e5 and the spindle head. Inverse model (a
// tool frame gives the five axis values, up to two solutions), direct model (the jack
// extensions give the central axis values), singularity search along a linear move, and the
// jack solvers lent to RRP and RRPS requests.
#include "core/geometry/NCRepere3D.h"
#include "core/geometry/NCVecteur3D.h"
#include "machine/kinematics/NCCinematiqueComplexe.h"
#include "machine/kinematics/NCRRP.h"
#include "machine/kinematics/NCRRPS.h"

class NCCinematiqueParallele;
class NCMachineEntite;

class NCTricept5 : public NCCinematiqueComplexe {
public:
    explicit NCTricept5(NCMachine* machine = nullptr);
    NCTricept5(const NCTricept5& autre) = default;
    NCTricept5& operator=(const NCTricept5& autre) = default;
    ~NCTricept5() override;

    // Registers of e1 to e5, then the head's identifier.
    bool Init(const int* valeurs, int nombre) override;
    bool Init(int r1, int r2, int r3, int r4, int r5, int tete);
    // Needs a target: 0.
    int Resout(NCMachinePosition& position) override;
    // Inverse model for a target frame in Tricept coordinates: number of solutions (0, 1 or
    // 2), each the register values of e1 to e5. With normals given (flag not 0) they fix the
    // plane of the wrist; otherwise they are computed and written back.
    int Resout(const NCRepere3D& cible, float solution1[5], float solution2[5], int normalesDonnees,
               NCVecteur3D& normale1, NCVecteur3D& normale2);
    // Direct model: from the previous values P and the jack extensions held in Q, the values of
    // e1, e2 and e3 written into Q; 1 done, 0 no convergence. Throws NCMachineException(3)
    // when its matrix cannot be inverted.
    int ModeleDirect(NCMachinePosition& precedente, NCMachinePosition& cible) override;
    // Linear move from tool frame a to b (Tricept coordinates): 0 no singularity, 1 singular
    // at x along the move, 2 singular at both ends. c is not used; seuil in degrees.
    int VerifieSingularites(const NCRepere3D& a, const NCRepere3D& b, const NCRepere3D& c, float& x,
                            float seuil) override;
    NCRRPS* GetSolveurRRPS(const int registres[6]) override;
    NCRRP* GetSolveurRRP(const int registres[4]) override;

    // Parameters read and set by the macro built-ins.
    const NCVecteur3D& GetPointPlanPieds() const { return m_pointPieds; }
    const NCVecteur3D& GetPointPlanBouts() const { return m_pointBouts; }
    void SetPointPlanPieds(const NCVecteur3D& p) { m_pointPieds = p; }
    void SetPointPlanBouts(const NCVecteur3D& p) { m_pointBouts = p; }
    float GetParametre(int i) const { return m_p[i]; }
    void SetParametre(int i, float v) { m_p[i] = v; }
    const NCRepere3D& GetRepereTricept() const { return m_repere; }
    bool IsModeRRP() const { return m_bModeRRP; }
    float GetLongueurReference() const { return m_fLongueur0; }
    // e1 to e5 (index 0 to 4) once initialised.
    NCMachineEntite* GetEntite(int i) const { return m_e[i]; }

private:
    // Reference length, sign and current length of jack k's solver.
    float LongueurVerin(int k, NCMachinePosition& position);
    float LongueurCouranteVerin(int k) const;
    int ResoutVerin(int k, NCMachinePosition& position);

    NCMachineEntite* m_pBase = nullptr;
    NCMachineEntite* m_e[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
    NCMachineEntite* m_pTete = nullptr;
    NCRRPS m_rrps[3];
    NCRRP m_rrp[3];
    bool m_bModeRRP = false;
    NCCinematiqueParallele* m_pParallele = nullptr;
    // p1 wrist depth, p2 head depth, p3 wrist offset, p4 head offset (index 0 to 3).
    float m_p[4] = {0, 0, 0, 0};
    int m_s3 = 1;
    int m_s4 = 1;
    bool m_bSensPoignet = true;
    NCVecteur3D m_pointPieds;
    NCVecteur3D m_pointBouts;
    NCVecteur3D m_pieds[3];
    NCVecteur3D m_bouts[3];
    NCVecteur3D m_piedsLocaux[3];
    NCVecteur3D m_boutsLocaux[3];
    float m_fLongueur0 = 0.0f;
    NCRepere3D m_repere;
};
