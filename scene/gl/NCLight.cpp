#include "scene/gl/NCLight.h"

#include <atomic>
#include <cmath>
#include <cstring>

namespace {

std::atomic<int> compteurLumieres{0};

} // namespace

NCLight::NCLight() : m_nNumero(compteurLumieres++) {}

NCLight::NCLight(const NCLight& autre) : m_nNumero(0)
{
    *this = autre;
    m_nNumero = compteurLumieres++;
}

NCLight& NCLight::operator=(const NCLight& autre)
{
    if (&autre == this) return *this;
    std::memcpy(m_ambiante, autre.m_ambiante, sizeof m_ambiante);
    std::memcpy(m_diffuse, autre.m_diffuse, sizeof m_diffuse);
    std::memcpy(m_speculaire, autre.m_speculaire, sizeof m_speculaire);
    std::memcpy(m_position, autre.m_position, sizeof m_position);
    std::memcpy(m_directionSpot, autre.m_directionSpot, sizeof m_directionSpot);
    m_fAngleSpot = autre.m_fAngleSpot;
    m_fExposantSpot = autre.m_fExposantSpot;
    std::memcpy(m_attenuation, autre.m_attenuation, sizeof m_attenuation);
    std::memcpy(m_attenuationUtilisee, autre.m_attenuationUtilisee, sizeof m_attenuationUtilisee);
    std::memcpy(m_intensite, autre.m_intensite, sizeof m_intensite);
    m_bOmbre = autre.m_bOmbre;
    m_bPositionnelle = autre.m_bPositionnelle;
    m_nNumero = autre.m_nNumero;
    m_directionOmbre = autre.m_directionOmbre;
    return *this;
}

NCLight::~NCLight() { --compteurLumieres; }

int NCLight::GetNombreLumieres() { return compteurLumieres; }

void NCLight::Gris(float couleur[4], float v)
{
    couleur[0] = couleur[1] = couleur[2] = v;
    couleur[3] = 1.0f;
}

void NCLight::SetIntensite(float r, float g, float b)
{
    m_intensite[0] = r;
    m_intensite[1] = g;
    m_intensite[2] = b;
}

void NCLight::SetPosition(float x, float y, float z)
{
    m_position[0] = x;
    m_position[1] = y;
    m_position[2] = z;
    m_position[3] = m_bPositionnelle ? 1.0f : 0.0f;
}

void NCLight::SetDirectionSpot(float x, float y, float z)
{
    m_directionSpot[0] = x;
    m_directionSpot[1] = y;
    m_directionSpot[2] = z;
}

void NCLight::SetPositionnelle(bool positionnelle) { m_bPositionnelle = positionnelle; }

void NCLight::SetAttenuation(float constante, float lineaire, float quadratique)
{
    m_attenuation[0] = constante;
    m_attenuation[1] = lineaire;
    m_attenuation[2] = quadratique;
    m_attenuationUtilisee[0] = constante;
    m_attenuationUtilisee[1] = lineaire;
    m_attenuationUtilisee[2] = quadratique;
    if (!m_bPositionnelle) return;
    const float d =
        std::sqrt(m_position[0] * m_position[0] + m_position[1] * m_position[1] + m_position[2] * m_position[2]);
    if (d <= 0.0f) return;
    m_attenuationUtilisee[1] = lineaire / d;
    m_attenuationUtilisee[2] = quadratique / (d * d);
}
