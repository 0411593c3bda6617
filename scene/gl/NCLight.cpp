/*
 * Holds the state of one light and sends it to a fixed-function OpenGL light, GL_LIGHT0 plus its
 * number. The setters store values; Applique derives w and a directional light's attenuation, then
 * makes the GL calls. OpenGL transforms a light's position by the modelview matrix current at the
 * glLightfv call, so EmpileRepere has to come before Applique and DepileRepere after it.
 * PrepareOmbre derives the shadow direction from the spot direction.
 */
#include "scene/gl/NCLight.h"

#include <GL/glew.h>

#include <atomic>
#include <cmath>
#include <cstring>

#include "platform/gl/NCContexteGLHorsEcran.h"
#include "scene/gl/NCGL.h"

namespace {

// Atomic, so lights built at the same time on different threads take different numbers.
std::atomic<int> compteurLumieres{0};

} // namespace

NCLight::NCLight() : m_nNumero(compteurLumieres++) {}

NCLight::NCLight(const NCLight& autre) : m_nNumero(0)
{
    *this = autre;
    // Has to follow the assignment, which copies the source's number too. The copy counts as a
    // further living light, matching the decrement in its destructor.
    m_nNumero = compteurLumieres++;
}

NCLight& NCLight::operator=(const NCLight& autre)
{
    // memcpy on overlapping ranges is undefined, so self-assignment leaves first. The counter is
    // untouched here, since no light is born.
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
    m_bActive = autre.m_bActive;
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
    // The flag and the position are read as they stand now, so both are to be set first. At
    // distance 2, linear 0.4 and quadratic 0.4 become 0.2 and 0.1 in use; at the origin they stay
    // undivided.
    if (!m_bPositionnelle) return;
    const float d =
        std::sqrt(m_position[0] * m_position[0] + m_position[1] * m_position[1] + m_position[2] * m_position[2]);
    if (d <= 0.0f) return;
    m_attenuationUtilisee[1] = lineaire / d;
    m_attenuationUtilisee[2] = quadratique / (d * d);
}

void NCLight::Applique(NCGL& scene)
{
    if (m_bPositionnelle) {
        m_position[3] = 1.0f;
    } else {
        m_position[3] = 0.0f;
        // A scene radius of 4 gives r = 2, hence linear / 2 and quadratic / 4; a zero radius keeps
        // the given values. This runs before the context test, so the getters are up to date even
        // when nothing is sent.
        const float r = std::fabs(scene.GetRayonScene()) / 2.0f;
        m_attenuationUtilisee[0] = m_attenuation[0];
        m_attenuationUtilisee[1] = r > 0.0f ? m_attenuation[1] / r : m_attenuation[1];
        m_attenuationUtilisee[2] = r > 0.0f ? m_attenuation[2] / (r * r) : m_attenuation[2];
    }
    if (!IsContexteGLCourant()) return;
    const GLenum n = GLenum(GL_LIGHT0 + m_nNumero);
    // Intensity scales the RGB of local copies, so repeated calls do not compound it; ambient and
    // the alphas go unscaled.
    const float diffuse[4] = {m_diffuse[0] * m_intensite[0], m_diffuse[1] * m_intensite[1],
                              m_diffuse[2] * m_intensite[2], m_diffuse[3]};
    const float speculaire[4] = {m_speculaire[0] * m_intensite[0], m_speculaire[1] * m_intensite[1],
                                 m_speculaire[2] * m_intensite[2], m_speculaire[3]};
    glLightfv(n, GL_AMBIENT, m_ambiante);
    glLightfv(n, GL_DIFFUSE, diffuse);
    glLightfv(n, GL_SPECULAR, speculaire);
    glLightfv(n, GL_POSITION, m_position);
    if (!m_bPositionnelle) return;
    glLightfv(n, GL_SPOT_DIRECTION, m_directionSpot);
    glLightf(n, GL_SPOT_CUTOFF, m_fAngleSpot);
    glLightf(n, GL_SPOT_EXPONENT, m_fExposantSpot);
    glLightf(n, GL_CONSTANT_ATTENUATION, m_attenuationUtilisee[0]);
    glLightf(n, GL_LINEAR_ATTENUATION, m_attenuationUtilisee[1]);
    glLightf(n, GL_QUADRATIC_ATTENUATION, m_attenuationUtilisee[2]);
}

void NCLight::EmpileRepere(NCGL& scene)
{
    // Pushed before the context test, just as DepileRepere pops before its own, so the scene's
    // stack stays balanced without a context.
    scene.AjouteCopie(scene.GetRepereCourant());
    if (!IsContexteGLCourant()) return;
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    if (!m_bPositionnelle) return;
    // GL multiplies on the right, so a point meets the reference frame first, then the observer's,
    // then this translation.
    glTranslatef(0.0f, 0.0f, -scene.GetProfondeurCentre());
    float g[16];
    scene.GetRepereObservateur().GetMatriceGL(g);
    glMultMatrixf(g);
    scene.GetVue().m_repereReference.GetMatriceGL(g);
    glMultMatrixf(g);
    // The current frame follows: the reference, then the observer.
    scene.SetRepereCourant(scene.GetRepereObservateur() *
                           (scene.GetVue().m_repereReference * scene.GetRepereCourant()));
}

void NCLight::DepileRepere(NCGL& scene)
{
    scene.DepileRepere();
    if (!IsContexteGLCourant()) return;
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
}

void NCLight::PrepareOmbre(const CGL& scene)
{
    if (m_bPositionnelle) {
        m_directionOmbre = NCVecteur3D(-m_directionSpot[0], -m_directionSpot[1], -m_directionSpot[2]);
        return;
    }
    m_position[0] = -m_directionSpot[0];
    m_position[1] = -m_directionSpot[1];
    m_position[2] = -m_directionSpot[2];
    m_position[3] = 0.0f;
    // Normalising a copy leaves m_position with the spot direction's length. The inverse view
    // rotation then takes the copy from eye to scene coordinates.
    NCVecteur3D d(-m_directionSpot[0], -m_directionSpot[1], -m_directionSpot[2]);
    d.Normalise();
    NCRepere3D inverse;
    try {
        inverse = scene.GetRepereVue().Inverse();
    } catch (int) {
        // A singular viewing frame: the direction stays in eye coordinates.
        inverse = NCRepere3D();
    }
    m_directionOmbre = inverse.TourneVecteur(d);
}
