#pragma once
// Milling cutter whose outline is a profile file (".ncp" chapter file) in the user's tool
// profile folder; the outline is read again at every rebuild.
#include "tools/kinds/NCOutilFraisageFichier.h"

class NCOutilProfil : public NCOutilFraisageFichier {
public:
    NCOutilProfil();

    // True when the file loaded as a profile chapter file; an empty profile otherwise.
    bool ConstruitProfil() override;
    bool IsEgal(const NCOutil* autre) const override;
    void Copie(const NCOutil* autre) override;
};
