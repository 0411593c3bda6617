#pragma once
// The plan's report data, as far as the status report needs it: the status lines of one
// channel of a simulation state, laid out through the status document's groups and items.
class NCDocumentStatut;
class NCEtat;

class NCDonneesRapport {
public:
    // The program position, the channel's position and its tool, feed and spindle speed for
    // channel j of machine i of the state; nothing for a machine or channel it does not hold.
    static void EcritLignesStatut(NCEtat& etat, int i, int j, NCDocumentStatut& document);
};
