#pragma once
// The replay that computes a turning stock's shapes: one pass over every record of the plan's
// record store, without a thread or a view. For every channel it follows the current turning
// tool, its section in the stock's half-plane and its last position; every cutting move of a
// turning tool, the part spindle turning, removes the region the section sweeps from the
// stock's last shape. Rapid moves that cut and inserts that touch the stock write lines to the
// user's alert file.
#include <memory>
#include <stdexcept>
#include <vector>

#include "core/geometry/NCRepere3D.h"
#include "engines/simulation/NCIterateurSimu.h"
#include "engines/simulation/NCJournalSimu.h"
#include "geometry/profiles/NCProfil2D.h"

class NCAttribut;
class NCGamme;
class NCBrutEvolueHistorique;
class NCEtatPas;
class NCOutil;
class NCOutilLibElement;
class NCProfilEvolue;

// A record names a machine and channel the replay has no entry for.
class NCErreurCanalTournage : public std::runtime_error {
public:
    NCErreurCanalTournage(int machine, int canal);
};

class NCBrutEvolueCanalParam {
public:
    virtual ~NCBrutEvolueCanalParam() = default;
};

// What the replay follows of one channel.
class NCBrutEvolueCanal : public NCBrutEvolueCanalParam {
public:
    // Rebuilds the tool's section from the tool motion's current frame; with the check, a
    // frame that keeps the tool's orientation and its height across the stock's half-plane
    // keeps the section as it is.
    void MetAJourBalayage(bool controle);

    int machine = 0;
    int canal = 0;
    const NCOutilLibElement* element = nullptr;
    NCOutil* outil = nullptr;
    NCProfilEvolue* profilOutil = nullptr; // the tool's own profile (the tool owns it)
    // The tool's section in the stock's half-plane, relative to the tool's origin; empty when
    // none could be made.
    NCProfil2D section;
    // The insert's 3-D outline (turning tools with a clearance or holder angle).
    NCListeTabFixe<NCVecteur3D> pointsBalayage{50};
    NCMvtTool mouvement;
    NCRepere3D repereProfil;
    NCVecteur3D dernierePosition;
    NCRepere3D repereBrut;
};

class NCBrutEvolueIterateur : public NCIterateurSimu {
public:
    NCBrutEvolueIterateur(NCGammeSelection* gamme, NCBrutEvolueHistorique* brut);
    ~NCBrutEvolueIterateur() override;

    void Avance() override;
    bool Initialise() override;
    void MetAJourAffichage() override {}
    void Interruption() override {}
    void RestaureAffichage() override {}
    // Replays the record after the cursor.
    virtual void RejoueRecords(NCEtatPas& pas);

    void DebutRecords(NCConsult::ListeRecords* liste);
    // Every record to the end. An error that ends the replay early is written to the alert
    // file; the shapes computed so far stay.
    void RejoueTout();
    // Throws NCErreurCanalTournage when the replay has no entry for them.
    NCBrutEvolueCanal& ChoisitCanal(int machine, int canal);

    UINT GetNombreCanaux() const { return UINT(m_canaux.size()); }

private:
    void AvanceMouvement();
    void AvanceChgTool(const NCConsult::Record* record);
    void AvanceChgPos(const NCConsult::Record* record);

    NCBrutEvolueHistorique* m_pBrut;
    bool m_bBrutInitial = false;
    bool m_bOutilVu = false;
    NCAttribut* m_pAttributBrut = nullptr;
    int m_nNumeroBrut = -1;
    NCJournalSimu m_journal;
    std::vector<NCBrutEvolueCanal> m_canaux;
    NCBrutEvolueCanal* m_pCanal = nullptr;
};

// The turning stocks of the plan replayed over its records: the shapes of those a turning
// tool cut. Adds the states kept and the volume their profiles lost.
void TourneBruts(NCGamme& gamme, UINT& etats, double& volume);
// Installs the replay as the turning stocks' recalculation (start-up).
void InstalleBrutEvolueIterateur();
