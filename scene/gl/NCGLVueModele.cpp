// The view model of the scene base: projection, standard and fitted views, window and scene
// coordinates, background, default light, corner axes and small drawings.
#include <GL/glew.h>
#include <GL/glu.h>
#include <algorithm>
#include <cmath>

#include "core/colours/NCCouleurBase.h"
#include "core/colours/NCPaletteCouleur.h"
#include "core/preferences/NCPreferenceLib.h"
#include "platform/gl/NCContexteGLHorsEcran.h"
#include "scene/gl/NCGL.h"
#include "scene/gl/NCGLImage.h"

namespace {

// a, then b (frames act on row vectors: the product b * a applies a first).
NCRepere3D Puis(const NCRepere3D& a, const NCRepere3D& b) { return b * a; }

NCRepere3D Translation(const NCVecteur3D& t) { return NCRepere3D(t); }

NCRepere3D Echelles(float sx, float sy, float sz, const NCVecteur3D& origine)
{
    return NCRepere3D(origine, NCVecteur3D(sx, 0, 0), NCVecteur3D(0, sy, 0), NCVecteur3D(0, 0, sz));
}

// Keeps the orientation and drops the shift, for views that are recentred and for the corner axes,
// which must stay in their square.
NCRepere3D SansOrigine(const NCRepere3D& r)
{
    NCRepere3D t = r;
    t.SetOrigine(NCVecteur3D());
    return t;
}

// The inverse, or the identity for a singular frame.
bool Inverse(const NCRepere3D& r, NCRepere3D& inverse)
{
    try {
        inverse = r.Inverse();
        return true;
    } catch (int) {
        // A singular matrix: the caller falls back on the identity.
        inverse = NCRepere3D();
        return false;
    }
}

NCRepere3D RepereGL(const float g[16])
{
    NCRepere3D r;
    r.SetMatriceGL(g);
    return r;
}

// The corner axes: a translucent cube at the origin, the three axes in white and their cones
// in red, green and blue.
void DessineIndicateurAxes(NCGL& scene)
{
    // Without preferences or a palette the base colour stays black, and so does the cube.
    DWORD fond = 0;
    if (PreferencesCourantes && PreferencesCourantes->GetPalette())
        fond = DWORD(PreferencesCourantes->GetPalette()->GetCouleur(34).GetPacked());
    const auto clair = [](DWORD c, int decalage) {
        // Half as bright again, capped at 1: a component of 100 gives 0.588, one of 200 would give
        // 1.18 and becomes 1.
        return std::min(1.0f, float((c >> decalage) & 0xFF) / 255.0f * 1.5f);
    };
    const float face[4] = {clair(fond, 0), clair(fond, 8), clair(fond, 16), 0.1f};
    glEnable(GL_LIGHTING);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    scene.SetCouleurRGBA(face[0], face[1], face[2], face[3]);
    // Face f goes with normal f below, and its corners turn counter-clockwise seen from outside;
    // keep both when editing either table.
    static const float cube[6][4][3] = {{{0, 0, 0}, {0, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, 0, 0}},
                                        {{0, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0.5f, 0.5f}, {0, 0.5f, 0.5f}},
                                        {{0, 0, 0}, {0.5f, 0, 0}, {0.5f, 0, 0.5f}, {0, 0, 0.5f}},
                                        {{0, 0.5f, 0}, {0, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0}},
                                        {{0, 0, 0}, {0, 0, 0.5f}, {0, 0.5f, 0.5f}, {0, 0.5f, 0}},
                                        {{0.5f, 0, 0}, {0.5f, 0.5f, 0}, {0.5f, 0.5f, 0.5f}, {0.5f, 0, 0.5f}}};
    static const float normales[6][3] = {{0, 0, -1}, {0, 0, 1}, {0, -1, 0}, {0, 1, 0}, {-1, 0, 0}, {1, 0, 0}};
    glBegin(GL_QUADS);
    for (int f = 0; f < 6; ++f) {
        glNormal3fv(normales[f]);
        for (int k = 0; k < 4; ++k) glVertex3fv(cube[f][k]);
    }
    glEnd();
    glDisable(GL_BLEND);
    // The edges and axes take their white straight from glColor3f, which needs lighting off; it
    // comes back on for the cones.
    glDisable(GL_LIGHTING);
    glColor3f(1, 1, 1);
    for (int f = 0; f < 6; ++f) {
        glBegin(GL_LINE_LOOP);
        for (int k = 0; k < 4; ++k) glVertex3fv(cube[f][k]);
        glEnd();
    }
    glBegin(GL_LINES);
    glVertex3f(0, 0, 0);
    glVertex3f(0.65f, 0, 0);
    glVertex3f(0, 0, 0);
    glVertex3f(0, 0.65f, 0);
    glVertex3f(0, 0, 0);
    glVertex3f(0, 0, 0.65f);
    glEnd();
    glEnable(GL_LIGHTING);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    GLUquadric* q = scene.GetQuadrique();
    // Without a quadric the cones are left out. Blending and lighting remain on, and the caller's
    // glPopAttrib restores them.
    if (!q) return;
    const float couleurs[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int a = 0; a < 3; ++a) {
        scene.SetCouleurRGBA(couleurs[a][0], couleurs[a][1], couleurs[a][2], 0.6f);
        glPushMatrix();
        // gluCylinder builds along +z, so the cone is first turned towards x or y; z needs no
        // turn. Its base at 0.65 and height of 0.35 put the tip at 1, at the end of the axis line.
        if (a == 0) glRotatef(90, 0, 1, 0);
        if (a == 1) glRotatef(-90, 1, 0, 0);
        glTranslatef(0, 0, 0.65f);
        gluCylinder(q, 0.1, 0.0, 0.35, 16, 1);
        glPopMatrix();
    }
}

} // namespace

// Gives the shorter side a factor of 1, which makes m_fZoom the half-extent seen across that side.
// A window of 800 x 400 gives 2 and 1.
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

int NCGL::Viewport(int largeur, int hauteur)
{
    if (!IsContexteGLCourant()) return 1;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glViewport(0, 0, largeur, hauteur);
    glMatrixMode(GL_MODELVIEW);
    return 1;
}

bool NCGL::GetBoite(NCVecteur3D& minimum, NCVecteur3D& maximum, int)
{
    // Both corners are set even though there is no box, because PivotAxe and GetCentreScene use
    // them without testing the result and so fall back on the origin.
    minimum = NCVecteur3D();
    maximum = NCVecteur3D();
    return false;
}

void NCGL::GetSphereEnglobante(NCVecteur3D& centre, float& rayon, int option)
{
    NCVecteur3D minimum, maximum;
    if (!GetBoite(minimum, maximum, option)) {
        centre = NCVecteur3D();
        rayon = 0.0f;
        return;
    }
    centre = (minimum + maximum) * 0.5f;
    // Half the box diagonal: a box from (0, 0, 0) to (6, 8, 0) has centre (3, 4, 0) and radius 5.
    rayon = centre.Distance(minimum);
}

NCVecteur3D NCGL::GetCentreScene()
{
    NCVecteur3D minimum, maximum;
    GetBoite(minimum, maximum, 0);
    return (minimum + maximum) * 0.5f;
}

// Builds the projection and model matrices from the current view and keeps copies for the window
// and scene conversions. The scene centre, radius, depth and aspect are updated even without a GL
// context; the matrices need one.
void NCGL::AppliqueVue(bool reinitialise)
{
    m_bBoitePourProjection = true;
    GetCentreBoite(m_centreScene, m_fRayonScene, 0);
    m_bBoitePourProjection = false;
    const NCRepere3D& observateur = m_pVue->m_repereObservateur;
    m_fProfondeurCentre = observateur.TransformePoint(m_centreScene).z;
    CalculeAspect();
    const float zoom = m_pVue->m_fZoom;
    m_fEtendueVue = zoom;
    m_repereCourant = NCRepere3D();
    if (!IsContexteGLCourant()) return;
    // The visible depth reaches three radii either side of the scene centre, so a radius of 10
    // gives -30 to 30. An empty scene gets 1, as glOrtho refuses a zero depth.
    const double profondeur = m_fRayonScene > 0.0f ? 3.0 * m_fRayonScene : 1.0;
    glMatrixMode(GL_PROJECTION);
    // When false, a matrix already loaded stays in front of this projection, and the saved
    // projection below is left as it was.
    if (reinitialise) glLoadIdentity();
    glOrtho(-zoom * m_fAspectX, zoom * m_fAspectX, -zoom * m_fAspectY, zoom * m_fAspectY, -profondeur, profondeur);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // Issued before the observer matrix, so it acts on vertices after it: the scene centre comes
    // to depth 0, the middle of the glOrtho range.
    glTranslatef(0.0f, 0.0f, -m_fProfondeurCentre);
    float g[16];
    observateur.GetMatriceGL(g);
    glMultMatrixf(g);
    // The GL matrix has to be read back before m_repereVue is built from the copy.
    SauveMatriceModele();
    if (reinitialise) SauveMatriceProjection();
    m_repereVue = RepereGL(m_matriceModele);
}

void NCGL::AppliqueProjection(bool reinitialise)
{
    m_repereCourant = NCRepere3D();
    if (!IsContexteGLCourant()) return;
    // The picture's projection, its depth turned round for a comparison of the other sign (the
    // scale by -1 in z on the left negates the matrix's third row).
    float p[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    if (m_pImage) {
        m_pImage->GetRepereProjection().GetMatriceGL(p);
        if (IsModeImage() && m_pImage->GetSigneComparaison() == -1)
            for (int c = 0; c < 4; ++c) p[4 * c + 2] = -p[4 * c + 2];
    }
    // A pick's matrix, already loaded, stays in front of it; the matrix kept is the picture's.
    glMatrixMode(GL_PROJECTION);
    if (reinitialise) glLoadIdentity();
    glMultMatrixf(p);
    // Copied from p and not read back from GL, where a matrix loaded earlier would be mixed in.
    std::copy(p, p + 16, m_matriceProjection);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    if (m_pImage) {
        float g[16];
        m_pImage->GetRepereVue().GetMatriceGL(g);
        glMultMatrixf(g);
    }
    SauveMatriceModele();
    m_repereVue = RepereGL(m_matriceModele);
}

void NCGL::SauveMatriceModele()
{
    if (IsContexteGLCourant()) glGetFloatv(GL_MODELVIEW_MATRIX, m_matriceModele);
}

void NCGL::SauveMatriceProjection()
{
    if (IsContexteGLCourant()) glGetFloatv(GL_PROJECTION_MATRIX, m_matriceProjection);
}

NCRepere3D NCGL::GetRepereProjection() const { return RepereGL(m_matriceProjection); }

void NCGL::EffaceFond(DWORD couleur)
{
    const float r = float(couleur & 0xFF) / 255.0f, g = float((couleur >> 8) & 0xFF) / 255.0f,
                b = float((couleur >> 16) & 0xFF) / 255.0f;
    // Done before the context test, so the aspect factors are up to date even when nothing is
    // drawn.
    CalculeAspect();
    if (!IsContexteGLCourant()) return;
    glPushAttrib(GL_ENABLE_BIT);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glClearColor(r, g, b, 0.0f);
    if (PreferencesCourantes && PreferencesCourantes->m_bCouleurFondDegrade) {
        // Moves a component 60% of the way to white: 0.5 becomes 0.8.
        const auto clair = [](float c) { return c + (1.0f - c) * 0.6f; };
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        glLoadIdentity();
        // These limits match the window's proportions, so the quad below, drawn to the same
        // values, covers it exactly.
        gluOrtho2D(-m_fAspectX, m_fAspectX, -m_fAspectY, m_fAspectY);
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        glLoadIdentity();
        // With the depth test off the quad writes no depth either, so it can't hide the scene
        // drawn after it.
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        glDisable(GL_LIGHTING);
        glDisable(GL_COLOR_MATERIAL);
        glBegin(GL_QUADS);
        // One colour per corner: white at top left, the plain colour at bottom right and the
        // lightened one at the other two, which makes the gradient diagonal.
        glColor3f(clair(r), clair(g), clair(b));
        glVertex2f(-m_fAspectX, -m_fAspectY);
        glColor3f(1, 1, 1);
        glVertex2f(-m_fAspectX, m_fAspectY);
        glColor3f(clair(r), clair(g), clair(b));
        glVertex2f(m_fAspectX, m_fAspectY);
        glColor3f(r, g, b);
        glVertex2f(m_fAspectX, -m_fAspectY);
        glEnd();
        glPopMatrix();
        glMatrixMode(GL_PROJECTION);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
    }
    glPopAttrib();
}

void NCGL::InitLumieres()
{
    if (!IsContexteGLCourant()) return;
    // The light follows the viewer.
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    // GL transforms a light position by the model matrix in force at the call. With the identity
    // the light stays fixed to the eye, whatever the view; the last component, 0, makes it a
    // direction.
    glLoadIdentity();
    const GLfloat ambiant[4] = {0, 0, 0, 1}, blanc[4] = {1, 1, 1, 1}, position[4] = {0.9f, 0.7f, 1.25f, 0.0f};
    glLightfv(GL_LIGHT0, GL_AMBIENT, ambiant);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, blanc);
    glLightfv(GL_LIGHT0, GL_SPECULAR, blanc);
    glLightfv(GL_LIGHT0, GL_POSITION, position);
    glPopMatrix();
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
}

void NCGL::DessineRepereCoin()
{
    if (!IsContexteGLCourant()) return;
    // A square of one sixth of the shorter side: 100 pixels in a 1200 x 600 window.
    const int cote = std::min(m_nLargeur, m_nHauteur) / 6;
    glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_LINE_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glLineWidth(1.0f);
    glViewport(0, 0, cote, cote);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    // Slightly wider than the cone tips at 1, so that they are not clipped.
    glOrtho(-1.02, 1.02, -1.02, 1.02, -1.02, 1.02);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    const NCRepere3D rotation = SansOrigine(m_pVue->m_repereObservateur);
    float g[16];
    rotation.GetMatriceGL(g);
    glMultMatrixf(g);
    const NCRepere3D avant = m_repereCourant;
    // m_repereCourant has to follow the GL matrix while the axes are drawn; the saved copy is put
    // back afterwards.
    m_repereCourant = Puis(rotation, m_repereCourant);
    DessineIndicateurAxes(*this);
    m_repereCourant = avant;
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopAttrib();
    // The viewport is not among the attributes pushed above, so it is reset by hand; otherwise
    // later drawing would stay in the corner square.
    glViewport(0, 0, m_nLargeur, m_nHauteur);
}

// Standard views.

void NCGL::AppliqueVueStandard(const NCRepere3D& orientation, bool garderRotation)
{
    NCVecteur3D centre;
    float rayon = 0.0f;
    GetSphereEnglobante(centre, rayon, 0);
    // The radius becomes the zoom, so the bounding sphere just fits the shorter side of the
    // window. An empty scene uses 1.
    const float taille = rayon > 0.0f ? rayon : 1.0f;
    AvantChangementVue();
    // The state is set for the length of the first redraw and goes back to rest before
    // ApresChangementVue.
    m_nEtat = ETAT_VUE_STANDARD;
    // When the rotation is kept, orientation is ignored; RecentreVue passes an identity for that
    // reason.
    const NCRepere3D rotation = garderRotation ? SansOrigine(m_pVue->m_repereObservateur) : orientation;
    // The scene centre is brought to the origin before the rotation, so it ends in the middle of
    // the window whatever the orientation.
    m_pVue->m_repereObservateur = Puis(Translation(-centre), rotation);
    m_pVue->m_fZoom = taille;
    Redessine();
    m_pVue->m_bAjustee = true;
    m_nEtat = ETAT_REPOS;
    if (ApresChangementVue()) Redessine();
}

void NCGL::VueIsometrique()
{
    // The rows after the origin say where the scene axes go on screen: x right and down, y right
    // and up, z straight up. All three appear with the same length, 0.816, and the viewer looks
    // from the +x, -y, +z side.
    const NCRepere3D iso(NCVecteur3D(), NCVecteur3D(0.7071068f, -0.4082482f, 0.5773500f),
                         NCVecteur3D(0.7071068f, 0.4082482f, -0.5773500f), NCVecteur3D(0.0f, 0.8164965f, 0.5773500f));
    AppliqueVueStandard(iso, false);
}

// Shows axis a to the right and axis b upwards, with their cross product pointing at the viewer.
// (0, 1) therefore looks from +z, (0, 2) from -y and (1, 2) from +x.
void NCGL::VueAxes(int a, int b)
{
    // Equal axes would give a null cross product and a frame that can't be inverted.
    if (a < 0 || a > 2 || b < 0 || b > 2 || a == b) return;
    NCVecteur3D ea, eb;
    ea.SetAxe(a, 1.0f);
    eb.SetAxe(b, 1.0f);
    const NCRepere3D axes(NCVecteur3D(), ea, eb, ea.ProduitVectoriel(eb));
    NCRepere3D inverse;
    // axes takes screen directions to scene directions; the observer frame goes the other way,
    // hence the inverse.
    Inverse(axes, inverse);
    AppliqueVueStandard(inverse, false);
}

void NCGL::VueDeDessus() { VueAxes(0, 1); }

void NCGL::VueDeFace() { VueAxes(0, 2); }

void NCGL::VueDeCote() { VueAxes(1, 2); }

void NCGL::RecentreVue() { AppliqueVueStandard(NCRepere3D(), true); }

// Recentres and zooms with the present rotation. Unlike AppliqueVueStandard, it calls neither
// AvantChangementVue nor ApresChangementVue and leaves m_bAjustee as it was.
void NCGL::AjusteVueSur(const NCVecteur3D& centre, float taille)
{
    m_pVue->m_repereObservateur = Puis(Translation(-centre), SansOrigine(m_pVue->m_repereObservateur));
    m_pVue->m_fZoom = taille > 0.0f ? taille : 1.0f;
    Redessine();
    m_nEtat = ETAT_REPOS;
}

void NCGL::AjusteVue()
{
    NCVecteur3D centre;
    float rayon = 0.0f;
    GetSphereEnglobante(centre, rayon, 0);
    AjusteVueSur(centre, rayon);
}

void NCGL::AjusteEtRedessine()
{
    // A view not yet fitted gets the isometric one, which redraws and sets the flag, so later
    // calls keep whatever view the user has reached.
    if (!m_pVue->m_bAjustee) {
        VueIsometrique();
        return;
    }
    Redessine();
}

// Window and scene coordinates.

NCRepere3D NCGL::GetRepereFenetre() const
{
    const float l = float(m_nLargeur > 0 ? m_nLargeur : 1), h = float(m_nHauteur > 0 ? m_nHauteur : 1);
    const float rayon = m_fRayonScene > 0.0f ? m_fRayonScene : 1.0f;
    NCRepere3D projection, modele;
    if (!Inverse(RepereGL(m_matriceProjection), projection) || !Inverse(RepereGL(m_matriceModele), modele))
        return NCRepere3D();
    // Pixel (0, 0) becomes (-1, -1) here and (-1, 1) after the flip below, the top left corner,
    // because window y grows downwards and GL's upwards. Depth is counted in scene radii.
    const NCRepere3D echelle = Echelles(2.0f / l, 2.0f / h, 1.0f / rayon, NCVecteur3D(-1, -1, 0));
    const NCRepere3D retourne = Echelles(1, -1, -1, NCVecteur3D());
    return Puis(Puis(Puis(echelle, retourne), projection), modele);
}

// The same chain as GetRepereFenetre, but with the picture's own matrices and a depth direction
// taken from its comparison sign. Without a picture it is the identity.
NCRepere3D NCGL::GetRepereFenetreImage() const
{
    if (!m_pImage) return NCRepere3D();
    const float l = float(m_nLargeur > 0 ? m_nLargeur : 1), h = float(m_nHauteur > 0 ? m_nHauteur : 1);
    const float rayon = m_fRayonScene > 0.0f ? m_fRayonScene : 1.0f;
    NCRepere3D projection, vue;
    if (!Inverse(m_pImage->GetRepereProjection(), projection) || !Inverse(m_pImage->GetRepereVue(), vue))
        return NCRepere3D();
    const NCRepere3D echelle = Echelles(2.0f / l, 2.0f / h, 1.0f / rayon, NCVecteur3D(-1, -1, 0));
    const NCRepere3D retourne = Echelles(1, -1, float(m_pImage->GetSigneComparaison()), NCVecteur3D());
    return Puis(Puis(Puis(echelle, retourne), projection), vue);
}

NCVecteur3D NCGL::FenetreVersScene(const NCVecteur3D& p) const
{
    NCVecteur3D r = GetRepereFenetre().TransformePoint(p);
    if (m_pImage && m_pImage->GetSigneComparaison() == -1) r.z = -r.z;
    return r;
}

NCVecteur3D NCGL::SceneVersFenetre(const NCVecteur3D& p) const
{
    NCRepere3D inverse;
    // A singular window frame leaves the identity here, so x and y come back unchanged.
    Inverse(GetRepereFenetre(), inverse);
    NCVecteur3D r = inverse.TransformePoint(p);
    if (m_pImage && m_pImage->GetSigneComparaison() == -1) r.z = -r.z;
    return r;
}

void NCGL::RayonFenetre(int x, int y, NCVecteur3D& origine, NCVecteur3D& direction) const
{
    const float l = float(m_nLargeur > 0 ? m_nLargeur : 1), h = float(m_nHauteur > 0 ? m_nHauteur : 1);
    // Depth -1 is the near plane, where the ray starts. In an 800-pixel window, x = 600 gives 0.5.
    const NCVecteur3D ndc((float(x) - l / 2) / l * 2, -(float(y) - h / 2) / h * 2, -1.0f);
    NCRepere3D projection, modele;
    // On a singular matrix origine and direction are not written, so the caller should give them
    // values beforehand.
    if (!Inverse(RepereGL(m_matriceProjection), projection)) return;
    const NCVecteur3D oeil = projection.TransformePoint(ndc);
    if (!Inverse(RepereGL(m_matriceModele), modele)) return;
    origine = modele.TransformePoint(oeil);
    // In a parallel projection every ray runs along the eye's -z, so the direction doesn't depend
    // on x or y. It is not normalised here.
    direction = modele.TourneVecteur(NCVecteur3D(0, 0, -1));
}

void NCGL::AnnuleRotation()
{
    if (m_nModeAffichage == 23 || !IsContexteGLCourant()) return;
    float g[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, g);
    const NCRepere3D modele = RepereGL(g);
    NCRepere3D inverse;
    if (!Inverse(modele, inverse)) return;
    // The plain inverse would cancel the scale along with the rotation. Multiplying it by the
    // length of the X axis restores the size, which assumes the same scale on all three axes.
    const float echelle = modele.GetAxeX().Norme();
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) inverse.m[i][j] *= echelle;
    inverse.GetMatriceGL(g);
    glMultMatrixf(g);
    // The same change is applied to m_repereCourant, which would otherwise no longer match the GL
    // matrix.
    m_repereCourant = Puis(inverse, m_repereCourant);
}

// Small drawings.

void NCGL::DessineCentreManipulation()
{
    if (!IsContexteGLCourant()) return;
    const float coefficients[4] = {0.7f, 0.5f, 0.3f, 50.0f};
    SetMateriauRGBA(0.0f, 1.0f, 0.0f, coefficients, GL_FRONT_AND_BACK);
    glEnable(GL_LIGHTING);
    const float taille = GetTaillePixel() * 15.0f;
    glPushMatrix();
    glTranslatef(m_pointDebut.x, m_pointDebut.y, m_pointDebut.z);
    if (m_nEtat == ETAT_ROTATION_CENTRE) {
        AjouteCopie(m_repereCourant);
        if (m_pQuadrique) gluSphere(m_pQuadrique, taille, 15, 10);
        DepileRepere();
    } else {
        // With a half-side of 0.707 * taille, the half-diagonal of a face equals taille, so the
        // cube looks about as large as the sphere.
        const float a = 0.707f * taille;
        static const float n[6][3] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
        glBegin(GL_QUADS);
        for (int f = 0; f < 6; ++f) {
            glNormal3fv(n[f]);
            // Faces go in pairs, + then - along each axis, in the order of n: face 3 is axis 1 at
            // -a, with normal (0, -1, 0).
            const int axe = f / 2;
            const float s = (f % 2) ? -a : a;
            const int u = (axe + 1) % 3, v = (axe + 2) % 3;
            const float coins[4][2] = {{-a, -a}, {a, -a}, {a, a}, {-a, a}};
            for (int k = 0; k < 4; ++k) {
                float p[3];
                p[axe] = s;
                p[u] = coins[k][0];
                p[v] = coins[k][1];
                glVertex3fv(p);
            }
        }
        glEnd();
    }
    glPopMatrix();
}

void NCGL::DessineEtiquettePoint(const char* texte, float rayon)
{
    if (!IsContexteGLCourant()) return;
    if (m_pQuadrique) gluSphere(m_pQuadrique, rayon, 10, 10);
    // DessineTexte starts at the current origin, which is the centre of the sphere.
    DessineTexte(texte);
}

void NCGL::Ligne2D(float x1, float y1, float x2, float y2)
{
    if (!IsContexteGLCourant()) return;
    glBegin(GL_LINES);
    glVertex3f(x1, y1, 0);
    glVertex3f(x2, y2, 0);
    glEnd();
}

void NCGL::Rectangle2D(float x1, float y1, float x2, float y2)
{
    if (!IsContexteGLCourant()) return;
    glBegin(GL_QUADS);
    // Counter-clockwise when x1 < x2 and y1 < y2; swapping one pair of coordinates turns the face
    // round, which matters if back faces are culled.
    glVertex2f(x1, y2);
    glVertex2f(x1, y1);
    glVertex2f(x2, y1);
    glVertex2f(x2, y2);
    glEnd();
}

// Dash-dot line: GL reads the pattern from its lowest bit, giving 6 pixels on, 4 off, 2 on, 4 off.
// It applies to all later lines until TraitContinu.
void NCGL::TraitMixte()
{
    if (!IsContexteGLCourant()) return;
    glEnable(GL_LINE_STIPPLE);
    glLineStipple(1, 0x0C3F);
}

void NCGL::TraitTirete()
{
    if (!IsContexteGLCourant()) return;
    glEnable(GL_LINE_STIPPLE);
    // Eight pixels on, eight off.
    glLineStipple(1, 0x00FF);
}

void NCGL::TraitContinu()
{
    if (!IsContexteGLCourant()) return;
    glLineStipple(1, 0xFFFF);
    glDisable(GL_LINE_STIPPLE);
}

void NCGL::Cercle2D(float x, float y, float r, int n)
{
    // n counts the segments of each half, so 2 already gives a diamond. With 1 both halves would
    // collapse onto the vertical diameter, and 0 would divide by zero.
    if (!IsContexteGLCourant() || n < 2) return;
    // Two half-circles through (x, y + r) and (x, y - r).
    for (int moitie = 0; moitie < 2; ++moitie) {
        glBegin(GL_LINE_STRIP);
        for (int k = 0; k <= n; ++k) {
            // Starts at the top and turns counter-clockwise; the second half begins where the
            // first one ends, at the bottom, so the outline closes.
            const double a = M_PI / 2 + M_PI * (double(moitie) + double(k) / n);
            glVertex3f(x + r * float(std::cos(a)), y + r * float(std::sin(a)), 0);
        }
        glEnd();
    }
}
