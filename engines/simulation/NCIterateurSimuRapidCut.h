#pragma once
// The rapid-cut engine (kind 3): one stock, the one the display settings name, cut in the
// kit's RealVision session, which draws its own picture; one part may be loaded for the
// comparison. The multi-cut engine (kind 2) is the same design in the kit's multi-cut
// session and derives from it.
#include "core/containers/NCListeS.h"
#include "engines/simulation/NCIterateurSimu.h"

class CGL;
class NCAttributBrut;
class NCAttributPiece;

class NCIterateurSimuRapidCut : public NCIterateurSimu {
public:
    NCIterateurSimuRapidCut(NCGammeSelection* gamme, CGL* scene);
    ~NCIterateurSimuRapidCut() override;

    void Avance() override;
    bool Initialise() override;
    void MetAJourAffichage() override {}
    void Interruption() override {}
    void RestaureAffichage() override;
    // The range from the store's first record to the toolpath settings' end (else the last
    // record); the heads are left as they are.
    void SetMachine(NCMachineMove* machine, NCConsult::ListeRecords* liste, bool selection) override;

    // Builds and registers the kit body of part p; true when it exists.
    bool ChargePiece(unsigned int p);
    unsigned int GetNumeroBrut() const { return m_nBrut; }
    unsigned int GetNumeroPiece() const { return m_nPiece; }
    NCListeS<NCAttributBrut*>& GetAttributsBruts() { return m_attributsBruts; }
    NCListeS<NCAttributPiece*>& GetAttributsPieces() { return m_attributsPieces; }
    // The volume the kit counts as removed since the start.
    double GetVolumeEnleve() const;
    // A zoom box picked in the scene (world frame) becomes the kit's local view, in the
    // frame the stock has at the current step: the next rapid-cut run machines that box.
    void DonneVueLocale(const NCVecteur3D& min, const NCVecteur3D& max);

protected:
    NCIterateurSimuRapidCut(int type, NCGammeSelection* gamme, CGL* scene, bool clsb);

    virtual void CreeOutils();
    // The cut of the stock by head i; the clash-checking variant searches the stick-out here.
    virtual bool CoupeBrut(int tete, NCMvtTool& mouvement, NCTypeMvtTool& type, const NCOutilIndice& reference,
                           int machine, int canal);
    // The kit's session started for the engine kind; 0 when it runs.
    int DemarreSession();

    CGL* m_pScene;
    unsigned int m_nBrut = 0;
    unsigned int m_nPiece = 0;
    NCListeS<NCAttributBrut*> m_attributsBruts;
    NCListeS<NCAttributPiece*> m_attributsPieces;
    double m_dVolumeKit = 0.0;
};
