#pragma once
// Milling cutter whose outline is a profile file (".ncp" chapter file) in the user's tool
// profile folder; the outline is read again at every rebuild.
#include "tools/model/NCOutilFraisage.h"

class NCOutilProfil : public NCOutilFraisage {
public:
    NCOutilProfil();

    int Echange(NCFileListe* fichier) override;
    bool IsValide() const override { return true; }
    // True when the file loaded as a profile chapter file; an empty profile otherwise.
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

    // The name stored relative to the user's tool profile folder.
    void SetNomFichierRelatif(const CString& chemin);
    CString GetNomFichier() const { return m_sNomFichier; }

private:
    CString m_sNomFichier;
};
