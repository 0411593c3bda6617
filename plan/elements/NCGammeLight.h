#pragma once
// The light element of a plan (type 28 "Param Light"): an ambient level and the lights the
// plan's scenes use in place of their own. The plan keeps the list of scene lights; the
// element refills it when it joins a plan and when it is loaded, so the last one constructed
// into a plan or loaded defines the scene lights.
#include "core/geometry/NCVecteur3D.h"
#include "plan/elements/NCGammeElement.h"
#include "plan/elements/NCListeLight.h"

class NCGammeLight : public NCGammeElement {
public:
    // Three lights: the first on at angles 141 and 111, two others off.
    NCGammeLight();
    NCGammeLight(const NCGammeLight& autre);
    NCGammeLight& operator=(const NCGammeLight& autre);
    ~NCGammeLight() override;

    CString GetLibelle() const override { return CString(); }
    // The base keys, "ambiant", then "lumieres_v8_1 taille" and one value a light. 4.
    int Echange(NCFile& fichier) override;
    // The plan's scene lights become this element's; loaded.
    bool Charge() override;
    void SetGamme(NCGamme* gamme) override;
    NCGammeElement* Duplique() const override { return new NCGammeLight(*this); }

    NCLightParam* GetLumiere(int i) { return i >= 0 ? m_lumieres.Element(UINT(i)) : nullptr; }
    int GetNbLumieres() const { return int(m_lumieres.GetNombre()); }
    float GetAmbiant() const { return m_fAmbiant; }
    void SetAmbiant(float niveau) { m_fAmbiant = niveau; }
    NCListeLight& GetListe() { return m_lumieres; }
    NCLightParam* AjouteLumiere() { return m_lumieres.Ajoute(); }
    // Removes light i, the lights numbered above it moving down; the number of lights.
    int SupprimeLumiere(int i);
    // This element's lights become the scene lights of its plan, numbered 0, 1, ... as the
    // OpenGL lights they drive.
    void Active() { DonneLumieresScene(); }
    // Box of the symbols of the current plan's first light element, symmetric about the
    // origin; false without such element.
    static bool BoiteLumieres(NCVecteur3D& mini, NCVecteur3D& maxi);

private:
    void LumieresParDefaut();
    void DonneLumieresScene();

    NCListeLight m_lumieres;
    float m_fAmbiant = 0.0f;
};
