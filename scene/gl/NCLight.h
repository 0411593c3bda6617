#pragma once
// A light of the simulation as the scenes send it to OpenGL: colours, position (w = 1 for a
// positional light, 0 for a directional one), spot, attenuation, intensity factors, whether
// it casts shadows, and its OpenGL light number (GL_LIGHT0 + number), taken from a
// process-wide counter of living lights.
#include "core/geometry/NCVecteur3D.h"

class CGL;
class NCGL;

class NCLight {
public:
    NCLight();
    NCLight(const NCLight& autre);
    NCLight& operator=(const NCLight& autre);
    ~NCLight();

    void SetAmbiante(float v) { Gris(m_ambiante, v); }
    void SetDiffuse(float v) { Gris(m_diffuse, v); }
    void SetSpeculaire(float v) { Gris(m_speculaire, v); }
    void SetIntensite(float r, float g, float b);
    // w follows the positional flag.
    void SetPosition(float x, float y, float z);
    void SetDirectionSpot(float x, float y, float z);
    void SetPositionnelle(bool positionnelle);
    void SetAngleSpot(float degres) { m_fAngleSpot = degres; }
    void SetExposantSpot(float exposant) { m_fExposantSpot = exposant; }
    // For a positional light the values in use are divided by the distance of the position
    // from the origin (linear) and its square (quadratic), when that distance is positive.
    void SetAttenuation(float constante, float lineaire, float quadratique);
    void SetOmbre(bool ombre) { m_bOmbre = ombre; }
    // Whether the light is switched on; scenes that follow a list of lights skip the others.
    void SetActive(bool active) { m_bActive = active; }
    bool IsActive() const { return m_bActive; }
    // A light renumbered when one below it goes away; the count of living lights stays.
    void SetNumero(int numero) { m_nNumero = numero; }

    const float* GetAmbiante() const { return m_ambiante; }
    const float* GetDiffuse() const { return m_diffuse; }
    const float* GetSpeculaire() const { return m_speculaire; }
    const float* GetPosition() const { return m_position; }
    const float* GetDirectionSpot() const { return m_directionSpot; }
    const float* GetAttenuationUtilisee() const { return m_attenuationUtilisee; }
    // The attenuation as given, before the distance rule.
    const float* GetAttenuation() const { return m_attenuation; }
    float GetAngleSpot() const { return m_fAngleSpot; }
    float GetExposantSpot() const { return m_fExposantSpot; }
    const float* GetIntensite() const { return m_intensite; }
    bool IsPositionnelle() const { return m_bPositionnelle; }
    bool IsOmbre() const { return m_bOmbre; }
    int GetNumero() const { return m_nNumero; }
    NCVecteur3D GetDirectionOmbre() const { return m_directionOmbre; }
    void SetDirectionOmbre(const NCVecteur3D& direction) { m_directionOmbre = direction; }

    // Sends the light to OpenGL (GL_LIGHT0 + its number); a directional light's attenuation
    // follows half the scene's bounding radius.
    void Applique(NCGL& scene);
    // Brackets the sending with the scene's frames: a directional light is given in eye
    // coordinates, a positional one in scene coordinates.
    void EmpileRepere(NCGL& scene);
    void DepileRepere(NCGL& scene);
    // The shadow direction (and a directional light's position) for the shadowed render.
    void PrepareOmbre(const CGL& scene);

    // Number of lights alive in the process.
    static int GetNombreLumieres();

private:
    static void Gris(float couleur[4], float v);

    float m_ambiante[4] = {0.2f, 0.2f, 0.2f, 1.0f};
    float m_diffuse[4] = {1, 1, 1, 1};
    float m_speculaire[4] = {1, 1, 1, 1};
    float m_position[4] = {0, 0, 1, 1};
    float m_directionSpot[3] = {0, 0, -1};
    float m_fAngleSpot = 180.0f;
    float m_fExposantSpot = 0.0f;
    float m_attenuation[3] = {1, 0, 0};
    float m_attenuationUtilisee[3] = {1, 0, 0};
    float m_intensite[3] = {1, 1, 1};
    bool m_bOmbre = false;
    bool m_bActive = false;
    bool m_bPositionnelle = false;
    int m_nNumero = 0;
    NCVecteur3D m_directionOmbre;
};
