#pragma once
// Milling cutter whose outline is a profile file (".ncp" chapter file) in the user's tool
// profile folder; the outline is read again at every rebuild.
#include "tools/kinds/NCOutilFraisageFichier.h"

class NCOutilProfil : public NCOutilFraisageFichier {
public:
    NCOutilProfil();

    // True when the file loaded as a profile chapter file. A file named ".ncp" that does not
    // load is read as an older text profile: its outline is moved to start at height 0, the
    // total length becomes its height, and the result is false.
    bool ConstruitProfil() override;
    bool IsEgal(const NCOutil* autre) const override;
    void Copie(const NCOutil* autre) override;

    // Heights of the last outline read from an older file.
    float GetHauteurBas() const { return m_fHauteurBas; }
    float GetHauteurHaut() const { return m_fHauteurHaut; }

private:
    bool LitAncienProfil(const CString& chemin);

    float m_fHauteurBas = 0.0f;
    float m_fHauteurHaut = 0.0f;
};
