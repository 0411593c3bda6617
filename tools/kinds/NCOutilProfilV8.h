#pragma once
// Milling holder whose outline is a profile file; the profile as read is kept beside the
// working profile, which is moved so that its lower attach point is at height 0.
#include "tools/model/NCOutilFraisage.h"

class NCOutilProfilV8 : public NCOutilFraisage {
public:
    NCOutilProfilV8();
    ~NCOutilProfilV8() override;

    int Echange(NCFileListe* fichier) override;
    bool IsValide() const override { return true; }
    // Reloads the file; false (with empty profiles) when it does not load.
    bool ConstruitProfil() override;
    void InitDefaut() override;
    bool IsEgal(const NCOutil* autre) const override;
    void Copie(const NCOutil* autre) override;
    bool IsFichierExterne() const override { return true; }
    CString GetNomFichierExterne() const override { return m_sNomFichier; }
    void SetNomFichierExterne(const CString& nom) override { m_sNomFichier = nom; }
    bool IsFormeExterne() const override { return true; }
    void SetDimensions(float, float, float) override {}
    void GetDimensions(float& longueurTotale, float& longueurCoupe, float& rayon) const override;

    // True at once when the name is unchanged; otherwise the result of the rebuild.
    bool SetNomFichier(const CString& nom, bool notifie);
    // Takes a copy of the profile as read and rebuilds the working profile from it.
    void SetProfil(const NCProfilEvolue& profil);
    void SetNomFichierRelatif(const CString& chemin);
    CString GetNomFichier() const { return m_sNomFichier; }
    const NCProfilEvolue* GetProfilLu() const { return m_pProfilLu; }

private:
    void ConstruitDepuisProfilLu();

    CString m_sNomFichier;
    NCProfilEvolue* m_pProfilLu = nullptr;
};
