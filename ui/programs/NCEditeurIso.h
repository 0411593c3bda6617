#pragma once
// The program tree of one channel of one machine of a process plan: the channel's main
// listing at the root and, attached under each calling line, every program called during the
// run, as the channel's program-call records give them. A table maps the call numbers that
// the motion records carry to the links of the tree.
#include <vector>

#include "ui/programs/NCTextFileSelection.h"

class NCGamme;

// One program call met while loading: its number, its caller's and the line of the call.
struct NCEditeurIndice {
    int appel = 0;
    int appelant = 0;
    int ligne = 0;
};

class NCEditeurIso : public NCTextFileSelection {
public:
    NCEditeurIso() = default;
    ~NCEditeurIso() override = default;

    // Loads the tree of the channel from the plan's main listing and call records; the tree
    // stays empty without the plan, its running machine, the channel's controller or store.
    // attache: called programs are attached under their calls (the user's preference).
    void Charge(NCGamme* gamme, int machine, int canal, bool attache = true);
    // The link of a call number; 0 (the root) when no link has it.
    int GetLienAppel(int appel) const;
    // The match of the text nearest after (ligne, lien) in display order, over every link.
    bool ChercheTexteSuivant(int ligne, int lien, const char* texte, bool motEntier, int& ligneTrouvee,
                             int& lienTrouve);
    // A line of a link's file; empty for an unknown link.
    CString LitLigne(int lien, int ligne);

    NCGamme* GetGamme() const { return m_pGamme; }
    int GetCanal() const { return m_nCanal; }

private:
    NCGamme* m_pGamme = nullptr;
    std::vector<NCTextProgLien*> m_appels;
    int m_nCanal = 0;
};
