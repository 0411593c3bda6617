#pragma once
// The tool library of the plan: its name is the library file, looked up in the user's tool
// library folder; the element owns the library and reloads it at each load.
#include "plan/elements/NCGammeElement.h"

class NCGammeOutilLib : public NCGammeElement {
public:
    NCGammeOutilLib();
    // The same keys and a library of its own, empty: the copy is loaded again from its file.
    NCGammeOutilLib(const NCGammeOutilLib& autre);
    NCGammeOutilLib& operator=(const NCGammeOutilLib&) = delete;
    ~NCGammeOutilLib() override;

    NCOutilLib* GetOutilLib() override { return m_pOutilLib; }
    // An empty name changes nothing. Otherwise the library is emptied and, when the element
    // is used, read from its file (the loaded flag says whether it read). Always true.
    bool Charge() override;
    NCGammeElement* Duplique() const override { return new NCGammeOutilLib(*this); }

private:
    NCOutilLib* m_pOutilLib;
};

// The tolerance of a kind for the tools of a library, as the current plan gives it: kinds 0,
// 1, 2 and 4 are the plan's tool tolerances; any other kind, no current plan, or (restreint,
// while the tool dialog is open) a library that none of the plan's tool libraries was read
// from, give the user's default of the kind.
float ToleranceLibrairie(const NCOutilLib* lib, bool restreint, int type);
