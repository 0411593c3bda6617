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
    // Both mark the extension modified and place the assembly again when the flag changed.
    bool SetPositionDevant(bool devant);
    bool SetRond(bool rond);
    bool IsSens() const { return m_bSens; }
    bool IsPositionDevant() const { return m_bDevant; }
    bool IsRond() const { return m_bRond; }
    float GetDiam1() const { return m_fDiam1; }
    float GetDiam2() const { return m_fDiam2; }
    float GetLong1() const { return m_fLong1; }
    float GetLong2() const { return m_fLong2; }
    float GetBiseau() const { return m_fBiseau; }
    float GetDpx() const { return m_fDpx; }
    float GetDpy() const { return m_fDpy; }

private:
    bool Replace(bool change);
    bool ChangeDrapeau(bool& membre, bool valeur);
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
