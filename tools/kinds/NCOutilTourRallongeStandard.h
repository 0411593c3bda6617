#pragma once
// Standard extension of turning tools: a bar of full section below and half section above,
// bevelled at its top, on which the insert is fixed.
#include "tools/model/NCOutilStatic.h"

class NCCollisionConstruct;

class NCOutilTourRallongeStandard : public NCOutilStatic {
public:
    NCOutilTourRallongeStandard(bool sens = true, bool devant = true);

    int Echange(NCFileListe* fichier) override;
    void InitDefaut() override;
    bool IsEgal(const NCOutil* autre) const override;
    void Copie(const NCOutil* autre) override;
    void AjouteGeometrie(NCObjetCol* objet) override;
    NCVecteur3D GetDecalage() const override { return GetPointFixation(); }
    // Both sides use the x origin that the body is centred on: d1/2 - dpx without "sens",
    // dpx - d1/2 with it.
    NCVecteur3D GetPointFixation() const override;

    bool SetLong1(float valeur);
    bool SetLong2(float valeur);
    bool SetDpx(float valeur);
    bool SetDpy(float valeur);
    bool SetBiseau(float valeur);
    bool SetDiam1(float valeur);
    bool SetDiam2(float valeur);
    void SetPositionDevant(bool devant) { m_bDevant = devant; }
    void SetRond(bool rond) { m_bRond = rond; }
    bool IsSens() const { return m_bSens; }

private:
    bool Replace(bool change);
    // The facets of the circular section: a full rod up to long2, the insert half above it
    // up to the bevel.
    void AjouteSectionRonde(NCCollisionConstruct& construction) const;

    float m_fDiam1 = 20.0f;
    float m_fDiam2 = 20.0f;
    float m_fLong1 = 120.0f;
    float m_fLong2 = 100.0f;
    float m_fBiseau = 10.0f;
    bool m_bRond = false;
    bool m_bSens = true;
    bool m_bDevant = true;
    float m_fDpx = 0.0f;
    float m_fDpy = 0.0f;
};
