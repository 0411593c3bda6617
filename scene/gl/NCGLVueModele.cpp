// The view model of the scene base: the orthographic projection of the saved view, the
// standard and fitted views, and the window-to-scene frame.
#include <GL/glew.h>

#include <cmath>

#include "platform/gl/NCContexteGLHorsEcran.h"
#include "scene/gl/NCGL.h"

bool NCGL::GetBoite(NCVecteur3D& min, NCVecteur3D& max, int)
{
    min = max = NCVecteur3D();
    return false;
}

void NCGL::GetSphereEnglobante(NCVecteur3D& centre, float& rayon, int option)
{
    NCVecteur3D min, max;
    if (!GetBoite(min, max, option)) {
        centre = NCVecteur3D();
        rayon = 0.0f;
        return;
    }
    centre = (min + max) * 0.5f;
    rayon = (min - centre).Norme();
}

void NCGL::CalculeAspect()
{
    if (m_nLargeur > m_nHauteur) {
        m_fAspectX = float(m_nLargeur) / float(m_nHauteur);
        m_fAspectY = 1.0f;
    } else {
        m_fAspectX = 1.0f;
        m_fAspectY = float(m_nHauteur) / float(m_nLargeur);
    }
}

void NCGL::AppliqueVue(bool reset)
{
    GetSphereEnglobante(m_centreScene, m_fRayonScene, 0);
    const float rayon = m_fRayonScene > 0.0f ? m_fRayonScene : 1.0f;
    const NCGLVue& vue = *m_pVue;
    const float profondeur = vue.m_repereObservateur.TransformePoint(m_centreScene).z;
    CalculeAspect();
    m_fEtendueVue = vue.m_fZoom;
    m_repereCourant = NCRepere3D();
    if (!IsContexteGLCourant()) return;
    glMatrixMode(GL_PROJECTION);
    if (reset) glLoadIdentity();
    const float z = vue.m_fZoom > 0.0f ? vue.m_fZoom : 1.0f;
    glOrtho(-z * m_fAspectX, z * m_fAspectX, -z * m_fAspectY, z * m_fAspectY, -3.0f * rayon, 3.0f * rayon);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(0.0f, 0.0f, -profondeur);
    float g[16];
    vue.m_repereObservateur.GetMatriceGL(g);
    glMultMatrixf(g);
    glGetFloatv(GL_MODELVIEW_MATRIX, m_modele);
    if (reset) glGetFloatv(GL_PROJECTION_MATRIX, m_projection);
    m_repereVue.SetMatriceGL(m_modele);
}

void NCGL::AppliqueVueStandard(const NCRepere3D& orientation)
{
    NCVecteur3D centre;
    float rayon = 0.0f;
    GetSphereEnglobante(centre, rayon, 0);
    const float taille = rayon > 0.0f ? rayon : 1.0f;
    AvantChangementVue();
    m_nEtatManipulation = 13;
    NCRepere3D translation;
    translation.SetOrigine(-centre);
    m_pVue->m_repereObservateur = orientation * translation;
    m_pVue->m_fZoom = taille;
    Redessine();
    m_pVue->m_bAjustee = true;
    m_nEtatManipulation = 0;
    if (ApresChangementVue()) Redessine();
}

void NCGL::VueIsometrique()
{
    NCRepere3D r;
    r.SetAxes(NCVecteur3D(0.7071068f, -0.4082482f, 0.5773500f), NCVecteur3D(0.7071068f, 0.4082482f, -0.5773500f),
              NCVecteur3D(0.0f, 0.8164965f, 0.5773500f));
    AppliqueVueStandard(r);
}

void NCGL::VueAxes(int a, int b)
{
    if (a < 0 || a > 2 || b < 0 || b > 2 || a == b) return;
    NCVecteur3D axes[3] = {NCVecteur3D(1, 0, 0), NCVecteur3D(0, 1, 0), NCVecteur3D(0, 0, 1)};
    NCRepere3D r;
    r.SetAxes(axes[a], axes[b], axes[a].ProduitVectoriel(axes[b]));
    AppliqueVueStandard(r.InverseOrthonorme());
}

void NCGL::RecentreVue()
{
    NCRepere3D r = m_pVue->m_repereObservateur;
    r.SetOrigine(NCVecteur3D());
    AppliqueVueStandard(r);
}

void NCGL::AjusteVue()
{
    NCVecteur3D centre;
    float rayon = 0.0f;
    GetSphereEnglobante(centre, rayon, 0);
    AjusteVueSur(centre, rayon);
}

void NCGL::AjusteVueSur(const NCVecteur3D& centre, float taille)
{
    NCRepere3D r = m_pVue->m_repereObservateur;
    r.SetOrigine(NCVecteur3D());
    NCRepere3D translation;
    translation.SetOrigine(-centre);
    m_pVue->m_repereObservateur = r * translation;
    m_pVue->m_fZoom = taille > 0.0f ? taille : 1.0f;
    Redessine();
    m_nEtatManipulation = 0;
}

void NCGL::AjusteEtRedessine()
{
    if (!m_pVue->m_bAjustee) {
        VueIsometrique();
        return;
    }
    Redessine();
}

NCRepere3D NCGL::GetRepereFenetre() const
{
    const float rayon = m_fRayonScene > 0.0f ? m_fRayonScene : 1.0f;
    NCRepere3D echelle;
    echelle.SetAxes(NCVecteur3D(2.0f / float(m_nLargeur), 0, 0), NCVecteur3D(0, 2.0f / float(m_nHauteur), 0),
                    NCVecteur3D(0, 0, 1.0f / rayon));
    echelle.SetOrigine(NCVecteur3D(-1.0f, -1.0f, 0.0f));
    NCRepere3D retourne;
    retourne.SetAxes(NCVecteur3D(1, 0, 0), NCVecteur3D(0, -1, 0), NCVecteur3D(0, 0, -1));
    NCRepere3D projection, modele;
    projection.SetMatriceGL(m_projection);
    modele.SetMatriceGL(m_modele);
    try {
        // Applied in order: the scaling, the flip, the inverse projection, the inverse view.
        return modele.Inverse() * projection.Inverse() * retourne * echelle;
    } catch (int) {
        return NCRepere3D();
    }
}

NCVecteur3D NCGL::SceneVersFenetre(const NCVecteur3D& p) const
{
    try {
        return GetRepereFenetre().Inverse().TransformePoint(p);
    } catch (int) {
        return p;
    }
}
