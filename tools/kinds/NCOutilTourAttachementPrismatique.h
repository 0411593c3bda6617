#pragma once
// Prismatic holder of turning tools: a bar with a slot, on the left or the right side.
#include "tools/model/NCOutilStatic.h"

class NCOutilTourAttachementPrismatique : public NCOutilStatic {
public:
    explicit NCOutilTourAttachementPrismatique(bool sens = true);

    int Echange(NCFileListe* fichier) override;
    void InitDefaut() override;
    bool IsEgal(const NCOutil* autre) const override;
    void Copie(const NCOutil* autre) override;
    void AjouteGeometrie(NCObjetCol* objet) override;
    NCVecteur3D GetDecalage() const override;
    NCVecteur3D GetPointFixation() const override;

    bool SetLongueur(float longueur);
    bool IsSens() const { return m_bSens; }

private:
    float m_fLongueur = 80.0f;
    float m_fDistVide = 30.0f;
    float m_fDistPlein = 40.0f;
    float m_fEpaisseurVide = 30.0f;
    float m_fEpaisseur = 80.0f;
    bool m_bSens = true;
};
