#pragma once
// Base of the milling kinds whose outline is a profile file in the user's tool profile folder:
// the file name is exchanged, compared, defaulted and made relative here, and the generic
// triple of dimensions is fixed. Each kind reads the file, checks its own type and copies.
#include "core/files/NCFileListe.h"
#include "services/paths/CheminsUtilisateur.h"
#include "tools/model/NCOutilFraisage.h"

class NCOutilFraisageFichier : public NCOutilFraisage {
public:
    int Echange(NCFileListe* fichier) override
    {
        NCOutilFraisage::Echange(fichier);
        fichier->EchangeChaine("fichier externe", m_sNomFichier);
        return 4;
    }
    bool IsValide() const override { return true; }
    void InitDefaut() override
    {
        m_fLongueurTotale = 100.0f;
        m_sNomFichier.Empty();
    }
    // The common fields only: the kind checks first that the other is of its own type.
    bool IsEgal(const NCOutil* autre) const override
    {
        const auto* o = dynamic_cast<const NCOutilFraisageFichier*>(autre);
        return o && NCOutilFraisage::IsEgal(autre) && m_sNomFichier == o->m_sNomFichier;
    }
    bool IsFichierExterne() const override { return true; }
    CString GetNomFichierExterne() const override { return m_sNomFichier; }
    void SetNomFichierExterne(const CString& nom) override { m_sNomFichier = nom; }
    bool IsFormeExterne() const override { return true; }
    void SetDimensions(float, float, float) override {}
    void GetDimensions(float& longueurTotale, float& longueurCoupe, float& rayon) const override
    {
        longueurTotale = 100.0f;
        longueurCoupe = 60.0f;
        rayon = 10.0f;
    }

    // The name stored relative to the user's tool profile folder.
    void SetNomFichierRelatif(const CString& chemin)
    {
        m_sNomFichier = GetCheminRelatifUtilisateur(REPERTOIRE_OUTILS, chemin);
    }
    CString GetNomFichier() const { return m_sNomFichier; }

protected:
    CString m_sNomFichier;
};
