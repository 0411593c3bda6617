#pragma once
// What a run of a clash-checking kit engine found of its tool holders: a copy of the engine's
// stick-out records (the tool states, by record position) and of its incidences (the tool
// collision records: where a holder met the stock and the length it needed there). Taken
// from the engine, so it outlives the simulation thread; read on demand by the run's
// summaries, never changed by them.
#include <vector>

#include "core/containers/NCListeTabFixe.h"
#include "engines/simulation/ClsbInfo.h"
#include "engines/simulation/NCLiClsbIncidence.h"
#include "engines/simulation/NCLiClsbTool.h"

class NCGamme;
class NCIterateurSimu;

class NCCollisionsOutils {
public:
    // Copies the records of the engine; false, and nothing kept, when it checks no holders.
    bool Remplit(NCIterateurSimu* moteur);
    void Vide();
    // Also what a test or a caller gives by hand: the states and the collision records.
    void Set(const NCLiClsbTool& etats, const NCLiClsbIncidence& incidences);

    bool IsEtats() const { return m_bEtats; }
    UINT GetNombreIncidences() const { return UINT(m_incidences.size()); }

    // The tools that clashed on machine i, channel j, one entry a tool (emptied first): a
    // copy of its state whose maximum lengths are widened to the longest length a record
    // needed. False when the run has no states or no records, or none of that channel.
    bool RemplitCollisionsOutil(int i, int j, NCLiClsbTool& liste) const;
    // One line a tool of that channel (emptied first): its number, the text of its library's
    // element and the stick-out it had and needed, each with the run's guard distance. The
    // program is passed on but selects nothing: a tool's search holds for the whole run.
    bool CollisionsOutilsProgramme(NCGamme* gamme, int i, int j, int k, NCListeTabFixe<ClsbInfo>& resultat) const;

private:
    bool m_bEtats = false;
    float m_fMarge = 0.0f;
    std::vector<NCClsbTool> m_etats;
    std::vector<NCClsbIncidence> m_incidences;
};
