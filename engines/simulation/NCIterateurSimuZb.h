#pragma once
// The Z-buffer engine (kind 4): stocks held as view-aligned depth grids of the Z-buffer
// kernel, one session of grids per simulated view, material removed move by move along the
// tool's swept volume. It owns its kernel; every step and every display operation runs under
// its display lock. Alerts come from the kernel's marked cuts (rapid moves, a stopped
// spindle, non-cutting parts, the fixture), the stock and fixture moves of the set-up
// records; the volume each move removes is counted per machine, channel, tool and program.
#include <map>
#include <memory>
#include <vector>

#include "core/system/NCObjetCritical.h"
#include "engines/simulation/NCAttributChgPos.h"
#include "engines/simulation/NCIterateurSimu.h"
#include "engines/simulation/NCSimuZBSession.h"
#include "engines/zbuffer/sweep/ZBOutilBalaye.h"

class CGL;
class NCObjetCol;
class NCOutilLibElement;

class NCIterateurSimuZb : public NCIterateurSimu {
public:
    // Correspondences a run gives grids to; the eighth object has none.
    static constexpr int NB_CORRESPONDANCES = 7;
    // Colour bases of the grids.
    enum { BASE_BRUT = 200, BASE_BRIDE = 230 };

    NCIterateurSimuZb(NCGammeSelection* gamme, CGL* vue);
    ~NCIterateurSimuZb() override;

    void Avance() override;
    bool Initialise() override;
    void MetAJourAffichage() override;
    void Interruption() override {}
    void RestaureAffichage() override;

    void Verrouille() { m_verrou.Verrouille(); }
    void Deverrouille() { m_verrou.Deverrouille(); }
    // Every session's grids visible again and marked for a full refresh.
    void RedessineTout();
    bool MetAJourVisibilite(NCSimuZBSession& session);

    // Z-buffer windows the start command opened (20 or more refuse the run).
    void SetNombreFenetres(int n) { m_nFenetres = n; }
    // Grid cells per pixel of the view (at least 1).
    void SetResolution(int resolution) { m_nResolution = resolution < 1 ? 1 : resolution; }
    int GetResolution() const { return m_nResolution; }

    ZBEtatNoyau& GetNoyau() { return *m_pNoyau; }
    int GetNombreSessions() const { return int(m_sessions.size()); }
    NCSimuZBSession& GetSession(int i) { return *m_sessions[size_t(i)]; }
    void SelectionneSession(int i);
    // The session of the run's own view, and whether grid c of a session is a fixture's.
    int GetSessionPrincipale() const { return m_nSessionPrincipale; }
    bool IsGrilleBride(int c) const { return c >= 0 && size_t(c) < m_brides.size() && m_brides[size_t(c)]; }
    void SauveSession();
    const std::vector<NCAttributCorrespondance>& GetCorrespondances() const { return m_correspondances; }
    const NCRepere3D& GetRepereBrut() const { return m_repereBrut; }
    // The material volume of a grid of a session, in cubic model units.
    double VolumeGrille(int session, int grille);
    // The volume removed since the start of the run (model units, summed over the stocks of
    // the main session), as of the last BilanVolumes.
    double GetVolumeEnleve() const { return m_dVolumeEnleve; }
    // What the moves since the last count removed goes to its machine, channel, tool and
    // program. Counted when that key changes, and by the loop at its pauses and its end: a
    // tile is measured once a count, not once a move.
    void BilanVolumes();
    // The material volume of the stock grids of the main session when the scene was built.
    double GetVolumeInitial() const { return m_dVolumeInitial; }

private:
    struct Outil {
        ZBOutilBalaye balayage;
        int ligne = -1;  // the kernel tool row
        int famille = 0; // the kernel family of the row
        NCOutilIndice reference{0, 0, 0};
        int numero = 0;
        bool valide = false;
    };

    void ChargeOutilsNoyau();
    void CreeSessions(const std::vector<CGL*>& vues);
    void ConstruitScene();
    // The swept record of an assembly, built on first use; null for none.
    Outil* DefinitOutil(const NCOutilLibElement* assemblage);
    int IndexOutilGlobal(const NCOutilLibElement* assemblage) const;
    void PrepareAlertes(const NCVecteur3D& debut, const NCVecteur3D& fin, const NCVecteur3D& axeDebut,
                        const NCVecteur3D& axeFin);
    // Cuts the move from every mounted grid of the session; the volume it removed.
    void AppliqueMouvement(NCSimuZBSession& session, uint32_t tag, Outil& outil, const float* debut, const float* fin,
                           bool compte);
    void AvanceMouvement();
    void AvanceMontage(const NCConsult::Record* record);
    void AvanceChgPos(const NCConsult::Record* record);
    void AlerteObjet(int detection, int objet);
    double VolumeTuile(const ZBTuile& tuile) const;
    CGL* VueSansFenetre();

    NCObjetCritical m_verrou;
    std::unique_ptr<ZBEtatNoyau> m_pNoyau;
    std::vector<std::unique_ptr<NCSimuZBSession>> m_sessions;
    std::vector<NCSimuCorrespondance> m_vuesSessions;
    int m_nSession = 0;
    int m_nSessionPrincipale = 0;
    CGL* m_pVue;
    std::unique_ptr<CGL> m_pVuePropre; // the view of a run without one
    int m_nFenetres = 0;
    int m_nResolution = 2;
    int m_nGrilleChargee = -1;
    std::vector<NCAttributCorrespondance> m_correspondances;
    std::vector<bool> m_brides; // correspondence i is a fixture
    NCListeChgPos m_chgPos;
    NCRepere3D m_repereBrut;
    bool m_bTousObjets = true;
    // The moving head of the step.
    int m_nTete = 0, m_nMachine = 0, m_nCanal = 0;
    // The kernel's alert mode of the move and whether the spindle or rapid check raised it.
    int m_nModeAlerte = 0;
    bool m_bControleBride = false;
    std::map<const NCOutilLibElement*, std::unique_ptr<Outil>> m_outils;
    // The volume of each tile of each stock grid of the main session at the last count, and
    // the tiles cut since (flags and list), against which the removal is counted.
    std::vector<std::vector<double>> m_volumesTuiles;
    std::vector<std::vector<uint8_t>> m_tuilesCoupees;
    std::vector<std::vector<int>> m_listeCoupees;
    // The machine, channel, tool and program of the moves since the last count.
    struct CleVolume {
        int machine = 0, canal = 0, programme = 0, numero = 0;
        NCOutilIndice outil{0, 0, 0};
        bool valide = false;
    };
    CleVolume m_cleVolume;
    double m_dVolumeEnleve = 0.0;
    double m_dVolumeInitial = 0.0;
    NCTabAlerteDetecte m_alertesEtape;
};
