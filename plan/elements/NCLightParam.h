#pragma once
// One light of a plan's light element: the OpenGL light, its symbol, its direction from two
// angles and its colour, saved as one text value of 16 fields (7 in older plans).
#include "core/colours/NCCouleur.h"
#include "core/files/NCObjetFile.h"
#include "core/geometry/NCVecteur3D.h"

class NCLight;
class NCObjetLight;

class NCLightParam : public NCObjetFile {
public:
    // White, 75 % diffuse, 80 % specular, no ambient, angles 50 and 50, the next number.
    NCLightParam();
    NCLightParam(const NCLightParam& autre);
    // Every value of the other light, its OpenGL number included.
    NCLightParam& operator=(const NCLightParam& autre);
    ~NCLightParam() override;

    void LitValeur(const CString& texte) override;
    void EcritValeur(CString& texte) override;

    // The direction turned from (0, -1, 0) about X by a2, then about Y by a1 (degrees).
    void SetAngles(float a1, float a2);
    void SetCouleur(const NCCouleur& couleur);
    // Percentages of the colour's diffuse and specular coefficients.
    void SetDiffus(float pourcent);
    void SetSpeculaire(float pourcent);
    float GetDiffus();
    float GetSpeculaire();
    void SetPosition(float x, float y, float z);
    // The symbol at the light's position when positional, else at |distance| from the centre
    // along the direction.
    void PlaceSymbole(float distance, const NCVecteur3D& centre);

    float GetAngle1() const { return m_fAngle1; }
    float GetAngle2() const { return m_fAngle2; }
    NCVecteur3D GetDirection() const { return m_direction; }
    NCObjetLight* GetSymbole() const { return m_pSymbole; }
    NCLight* GetLumiere() const { return m_pLumiere; }
    NCCouleur GetCouleur() const { return m_couleur; }
    bool IsPositionnelle() const;
    void SetPositionnelle(bool positionnelle);
    NCVecteur3D GetPosition() const;
    void SetAngleSpot(float degres);
    float GetAngleSpot() const;
    void SetExposantSpot(float exposant);
    float GetExposantSpot() const;
    void SetAttenuation(float constante, float lineaire, float quadratique);
    void GetAttenuation(float& constante, float& lineaire, float& quadratique) const;

private:
    // The symbol's frames: one axis along the direction, origin at the point.
    void PlaceSymboleEn(const NCVecteur3D& origine);

    NCObjetLight* m_pSymbole;
    NCLight* m_pLumiere;
    NCVecteur3D m_direction;
    float m_fAngle1 = 0.0f;
    float m_fAngle2 = 0.0f;
    NCCouleur m_couleur;
};
