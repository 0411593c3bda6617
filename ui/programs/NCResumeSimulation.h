#pragma once
// What the info document reports of a run: its alerts and collisions, the volume each tool
// removed, where it stopped and whether it reached its end. A copy taken from the run's
// engine, so it outlives the simulation thread (which is freed at the end of a run).
#include <vector>

#include "core/containers/NCListeTabFixe.h"
#include "engines/simulation/NCAlerteDetecte.h"
#include "engines/simulation/NCCollisionsOutils.h"
#include "engines/simulation/NCVolumeEnleveOutil.h"
#include "machine/records/Indice.h"
#include "ui/programs/ElementsInfo.h"

class NCGamme;
class NCSimuThread;
class NCTextesProgrammes;

class NCResumeSimulation {
public:
    // One collision of the run, its text made when the run was read.
    struct Collision {
        int machine = 0;
        int canal = 0;
        int programme = -1;
        int ligne = -1;
        CString texte;
    };

    NCResumeSimulation() = default;

    // Copies the run of the thread; false, and the record unchanged, while the run goes on,
    // without a thread or when the thread has no engine.
    bool Remplit(NCSimuThread* thread);

    // Volumes removed by each tool in program k of machine i, channel j (emptied first);
    // false when the run kept no volumes.
    bool ListeVolumes(NCGamme* gamme, int i, int j, int k, NCListeTabFixe<VolumeInfo>& liste) const;
    // The holder clashes of each tool of machine i, channel j (emptied first), whatever the
    // program k; false when the run checked no holders or none of that channel clashed.
    bool ListeCollisions(NCGamme* gamme, int i, int j, int k, NCListeTabFixe<ClsbInfo>& liste) const;
    // The alerts and collisions of that program in program order, each "block/message"
    // (emptied first).
    void ListeAlertes(NCGamme* gamme, int i, int j, int k, std::vector<CString>& textes) const;

    CString m_sNom;
    int m_valeurs[2] = {0, 0};
    bool m_bVolumes = false;
    NCLiRemovedVolume m_volumes;
    NCConsult::Indice m_curseur;
    bool m_bFin = false;
    NCTabAlerteDetecte m_alertes;
    std::vector<Collision> m_collisions;
    NCCollisionsOutils m_collisionsOutils;
};

// The call numbers under which the channel's records run program k (from 0) of machine i,
// channel j: the calls naming its element; the number k + 1 when no call names it.
std::vector<int> NumerosAppelProgramme(NCGamme* gamme, int i, int j, int k);
// The line of one alert: its block's "N%d" (empty without one), "/" and its kind's text.
CString LigneAlerte(NCGamme* gamme, const NCAlerteDetecte& alerte);
// The same with the program texts already read.
CString LigneAlerte(NCTextesProgrammes& lecteur, NCGamme* gamme, const NCAlerteDetecte& alerte);
