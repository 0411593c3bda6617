#pragma once
// Milling holder whose outline is a profile file; the profile as read is kept beside the
// working profile, which is moved so that its lower attach point is at height 0.
#include "tools/kinds/NCOutilFraisageFichier.h"

class NCOutilProfilV8 : public NCOutilFraisageFichier {
public:
    NCOutilProfilV8();
    ~NCOutilProfilV8() override;

    // Reloads the file; false (with empty profiles) when it does not load.
    bool ConstruitProfil() override;
    bool IsEgal(const NCOutil* autre) const override;
    void Copie(const NCOutil* autre) override;

    // True at once when the name is unchanged; otherwise the result of the rebuild.
    bool SetNomFichier(const CString& nom, bool notifie);
    // Takes a copy of the profile as read and rebuilds the working profile from it.
    void SetProfil(const NCProfilEvolue& profil);
    const NCProfilEvolue* GetProfilLu() const { return m_pProfilLu; }

private:
    void ConstruitDepuisProfilLu();

    NCProfilEvolue* m_pProfilLu = nullptr;
};
