// Drawing of one mesh piece: filled facets (one colour, a colour a facet, textures), facets
// with fade opacities, and facet edges, in immediate-mode OpenGL.
#include <GL/glew.h>

#include "core/colours/NCCouleurBase.h"
#include "platform/gl/NCContexteGLHorsEcran.h"
#include "scene/objects/NCCollisionFixeDessin.h"
#include "geometry/mesh/NCListeFilPoint.h"
#include "scene/objects/NCObjet.h"
#include "scene/gl/NCGL.h"
#include "scene/gl/NCLight.h"

// Reads the values back from OpenGL, so a context must be current. Whether the depth test itself
// is enabled is not part of the saved state.
NCEtatTransparence SauveEtatTransparence()
{
    NCEtatTransparence e;
    GLint v = 0;
    e.melange = glIsEnabled(GL_BLEND) == GL_TRUE;
    glGetIntegerv(GL_DEPTH_FUNC, &v);
    e.fonctionProfondeur = v;
    glGetIntegerv(GL_BLEND_SRC, &v);
    e.source = v;
    glGetIntegerv(GL_BLEND_DST, &v);
    e.destination = v;
    GLboolean masque = GL_TRUE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &masque);
    e.ecritureProfondeur = masque == GL_TRUE;
    return e;
}

// Sets every saved value without comparing, so the caller may have changed any of them since the
// save.
void RestaureEtatTransparence(const NCEtatTransparence& e)
{
    if (e.melange)
        glEnable(GL_BLEND);
    else
        glDisable(GL_BLEND);
    glDepthFunc(GLenum(e.fonctionProfondeur));
    glBlendFunc(GLenum(e.source), GLenum(e.destination));
    glDepthMask(e.ecritureProfondeur ? GL_TRUE : GL_FALSE);
}

// The depth function stays as it was. The returned state has to go to RestaureEtatTransparence, or
// depth writes remain off for later drawings.
NCEtatTransparence SauveEtActiveFondu()
{
    const NCEtatTransparence etat = SauveEtatTransparence();
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    return etat;
}

// glVertex3f takes the current texture coordinate and normal, so both must be sent before it. The
// parameter indice is the position in the index arrays, while p is the point number, already
// checked by the caller. A vertex without a valid normal index inherits the last normal sent.
void NCCollisionFixeDessin::EmetSommetFacette(const NCCouleurBase& couleur, bool texture, int indice, int p)
{
    if (texture) TexCoord(couleur, indice);
    if (indice < m_piece.m_nNbIndicesNormales) {
        const int q = m_piece.m_pIndicesNormales[indice];
        if (q >= 0 && q < m_piece.m_nNbNormales)
            glNormal3f(m_piece.m_pNormales[q].x, m_piece.m_pNormales[q].y, m_piece.m_pNormales[q].z);
    }
    glVertex3f(m_piece.m_pPoints[p].x, m_piece.m_pPoints[p].y, m_piece.m_pPoints[p].z);
}

// With mapping 1 OpenGL generates the coordinates itself as a sphere map; with mapping 0 they come
// from the piece's array.
void NCCollisionFixeDessin::ActiveTexture(const NCCouleurBase& couleur, float facteur)
{
    glEnable(GL_TEXTURE_2D);
    if (couleur.GetMappingTexture() == 1) {
        glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP);
        glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP);
        glEnable(GL_TEXTURE_GEN_S);
        glEnable(GL_TEXTURE_GEN_T);
        return;
    }
    // The array is made on first use and again when its size no longer matches one entry a facet
    // vertex. A different facteur alone does not renew it; the old array has to be dropped first.
    if (couleur.GetMappingTexture() == 0 &&
        (!m_piece.m_pCoordTexture || m_piece.m_nNbCoordTexture != m_piece.m_nNbIndicesSommets))
        m_piece.CalculeCoordTexture(facteur);
}

void NCCollisionFixeDessin::TexCoord(const NCCouleurBase& couleur, int sommet)
{
    if (couleur.GetMappingTexture() != 0 || !m_piece.m_pCoordTexture || sommet < 0 ||
        sommet >= m_piece.m_nNbCoordTexture)
        return;
    glTexCoord2f(m_piece.m_pCoordTexture[sommet].x, m_piece.m_pCoordTexture[sommet].y);
}

// Turns off what ActiveTexture enabled, so it needs a colour with the same mapping, otherwise
// coordinate generation would stay on. The texture remains bound.
void NCCollisionFixeDessin::DesactiveTexture(const NCCouleurBase& couleur)
{
    glDisable(GL_TEXTURE_2D);
    glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, GL_SINGLE_COLOR);
    if (couleur.GetMappingTexture() == 1) {
        glDisable(GL_TEXTURE_GEN_S);
        glDisable(GL_TEXTURE_GEN_T);
    }
}

bool NCCollisionFixeDessin::PrepareTexture(NCGL* scene, NCCouleurBase& couleur, bool couleurChangee, float taille)
{
    if (scene->EstModeSelection() || couleur.GetFlagTexture() != 1 || scene->IsCouleurForcee()) return false;
    // With an unchanged colour the texture bound earlier is used again, which saves the binding.
    if (couleurChangee) {
        glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, GL_SEPARATE_SPECULAR_COLOR);
        glEnable(GL_TEXTURE_2D);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
        glBindTexture(GL_TEXTURE_2D, couleur.GetNomTextureGL());
    }
    // A larger object gets a smaller factor: scale 2 and size 4 give 0.5. A size of zero or less
    // leaves the scale undivided, avoiding a division by zero.
    ActiveTexture(couleur, taille > 0.0f ? couleur.GetEchelleTexture() / taille : couleur.GetEchelleTexture());
    return true;
}

void NCCollisionFixeDessin::Dessine(NCGL* scene, NCCouleurBase& couleur, bool couleurChangee, float taille)
{
    if (!m_piece.m_pNbSommetsFaces || !scene) return;
    const bool texture = PrepareTexture(scene, couleur, couleurChangee, taille);
    // The facet colours go into a copy, so the caller's colour is left alone.
    NCCouleurBase travail(couleur);
    unsigned int derniere = 0;
    // The first facet's colour is set before the loop, which then sends a material only on a
    // change. Facets coloured A, A, B, A cause three settings: A here, then B and A in the loop.
    if (m_piece.m_pCouleursFacettes && m_piece.m_nNbFaces > 0) {
        derniere = m_piece.m_pCouleursFacettes[0];
        travail.Set(derniere, couleur.GetDiffus(), couleur.GetSpeculaire(), couleur.GetAlpha(), 50.0f);
        scene->SetMateriau(travail, GL_FRONT_AND_BACK);
    }
    for (const NCFacettePiece& facette : m_piece.Facettes()) {
        const int f = facette.Numero();
        const int n = facette.Nombre();
        if (m_piece.m_pCouleursFacettes && m_piece.m_pCouleursFacettes[f] != derniere) {
            derniere = m_piece.m_pCouleursFacettes[f];
            travail.Set(derniere, couleur.GetDiffus(), couleur.GetSpeculaire(), couleur.GetAlpha(), 50.0f);
            scene->SetMateriau(travail, GL_FRONT_AND_BACK);
        }
        glBegin(GL_POLYGON);
        for (int v = 0; v < n; ++v) {
            const int p = facette.SommetValide(v);
            // An invalid vertex is left out, but v still counts it, so the normals and texture
            // coordinates of the following vertices stay matched.
            if (p >= 0) EmetSommetFacette(couleur, texture, facette.Premier() + v, p);
        }
        glEnd();
    }
    if (texture) DesactiveTexture(couleur);
}

void NCCollisionFixeDessin::DessineTransparent(NCGL* scene, NCCouleurBase& couleur, bool couleurChangee, float taille)
{
    if (!m_piece.m_pNbSommetsFaces || !scene) return;
    const bool texture = PrepareTexture(scene, couleur, couleurChangee, taille);
    const bool selection = scene->EstModeSelection();
    const int mode = scene->GetModeAffichage();
    NCCouleurBase travail(couleur);
    // Starts below any real opacity, so the first vertex that has one sets the material. The value
    // is kept from facet to facet.
    float derniere = -1.0f;
    for (const NCFacettePiece& facette : m_piece.Facettes()) {
        const int n = facette.Nombre();
        // In selection mode a piece with opacities offers only facets with at least one vertex
        // above 0.25. Opacities 0.1, 0.2 and 0.3 make a facet that can be picked and is also
        // translucent, since one vertex below 0.99 is enough. Outside selection each facet is
        // drawn.
        bool visible = !selection || !m_piece.m_pOpacites;
        bool translucide = false;
        // The opacities belong to the piece's own points.
        for (int v = 0; v < n && m_piece.m_pOpacites; ++v) {
            const int p = facette.Sommets()[v];
            if (p < 0 || p >= m_piece.m_nNbPoints) continue;
            if (m_piece.m_pOpacites[p] > 0.25f) visible = true;
            if (m_piece.m_pOpacites[p] < 0.99f) translucide = true;
        }
        const NCEtatTransparence etat = SauveEtatTransparence();
        // Only two cases change the state: an opaque facet in mode 14 and a translucent one in the
        // other modes. Otherwise the facet is drawn with the state the caller set up.
        if (!selection && !translucide && mode == 14) {
            glDisable(GL_BLEND);
            glDepthFunc(GL_LESS);
            glDepthMask(GL_TRUE);
        } else if (!selection && translucide && mode != 14) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glDepthFunc(GL_LESS);
            // Translucent facets leave the depth buffer alone in pass 1 only, so that they do not
            // hide what is drawn behind them later.
            glDepthMask(scene->GetPasseTransparence() == 1 ? GL_FALSE : GL_TRUE);
        }
        if (visible) {
            glBegin(GL_POLYGON);
            for (int v = 0; v < n; ++v) {
                const int p = facette.SommetValide(v);
                if (p < 0) continue;
                // The opacity is set vertex by vertex so that the fade runs smoothly across the
                // facet. This happens between glBegin and glEnd, so SetMateriau may issue only
                // calls that OpenGL accepts there.
                if (m_piece.m_pOpacites && p < m_piece.m_nNbPoints && m_piece.m_pOpacites[p] != derniere) {
                    derniere = m_piece.m_pOpacites[p];
                    travail.SetAlpha(derniere);
                    scene->SetMateriau(travail, GL_FRONT_AND_BACK);
                }
                EmetSommetFacette(couleur, texture, facette.Premier() + v, p);
            }
            glEnd();
        }
        // Restored after each facet, because the next one may fall into another case and expects
        // the caller's state.
        RestaureEtatTransparence(etat);
    }
    if (texture) DesactiveTexture(couleur);
}

void NCCollisionFixeDessin::DessineAretes(NCGL* scene, NCCouleurBase couleur, float opacite)
{
    if (!m_piece.m_pNbSommetsFaces || !scene) return;
    const bool fondu = scene->IsFondu() && scene->EstTransparenceActive() && m_piece.m_pOpacites;
    // Lighting is still off on return; DessineAretesSurligne turns it on again itself.
    glDisable(GL_LIGHTING);
    bool translucide = false;
    // Stops at the first point below 0.99. The blend state is saved and restored only if there is
    // one.
    for (int i = 0; fondu && i < m_piece.m_nNbPoints && !translucide; ++i) translucide = m_piece.m_pOpacites[i] < 0.99f;
    NCEtatTransparence etat;
    if (translucide) etat = SauveEtActiveFondu();
    // The caller must already have set the colour with this opacity: SetCouleur is called here
    // only when a point's opacity differs from the current one.
    float courante = opacite;
    for (const NCFacettePiece& facette : m_piece.Facettes()) {
        const int n = facette.Nombre();
        glBegin(GL_LINE_STRIP);
        // Runs one step past the last vertex to close the outline: with n = 4 the vertices are 0,
        // 1, 2, 3, 0.
        for (int v = 0; v <= n; ++v) {
            const int p = facette.SommetValide(v % n);
            if (p < 0) continue;
            if (fondu && p < m_piece.m_nNbPoints && m_piece.m_pOpacites[p] != courante) {
                courante = m_piece.m_pOpacites[p];
                couleur.SetAlpha(courante);
                scene->SetCouleur(couleur);
            }
            glVertex3f(m_piece.m_pPoints[p].x, m_piece.m_pPoints[p].y, m_piece.m_pPoints[p].z);
        }
        glEnd();
    }
    if (translucide) RestaureEtatTransparence(etat);
}

void NCCollisionFixeDessin::DessineAretesSurligne(NCGL* scene, NCCouleurBase couleur)
{
    if (!scene || scene->GetModeAffichage() == 26) return;
    glDisable(GL_LIGHTING);
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    glEnable(GL_POLYGON_OFFSET_LINE);
    glPolygonOffset(-1.0f, -1.0f);
    // Set before the call, since DessineAretes sends no colour while the opacity stays equal to
    // the one it is given.
    scene->SetCouleur(couleur);
    DessineAretes(scene, couleur, couleur.GetAlpha());
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glDisable(GL_POLYGON_OFFSET_LINE);
    glEnable(GL_LIGHTING);
}

namespace {

// The light direction of the scene's shadow light in the coordinates of the current
// model-view matrix; false without such a light or with a singular matrix.
bool DirectionLumiere(NCGL* scene, const NCRepere3D& M, NCVecteur3D& h)
{
    NCListeS<NCLight*>* lumieres = scene->GetLumieres();
    const int i = scene->GetLumiereOmbre();
    if (!lumieres || i < 0 || UINT(i) >= lumieres->GetNombre()) return false;
    NCLight* lumiere = *lumieres->Element(UINT(i));
    if (!lumiere) return false;
    const float* p = lumiere->GetPosition();
    // Positional or not, the light yields one direction for the whole piece, so the shadow volume
    // has parallel sides.
    h = NCVecteur3D(p[0], p[1], p[2]);
    NCRepere3D inverse;
    try {
        inverse = M.Inverse();
    } catch (int) {
        return false;
    }
    // A positional light is given in scene coordinates (the viewing frame takes it to the
    // eye); a directional one in eye coordinates, fixed to the viewer.
    if (lumiere->IsPositionnelle()) h = scene->GetRepereVue().TourneVecteur(h);
    // From eye coordinates back to the piece's own, where the facets' points and normals are.
    h = inverse.TourneVecteur(h);
    return true;
}

// With inverse set the points are sent last to first, for n = 4 as 3, 2, 1, 0, which turns the
// face round. The normal is not turned, so the caller passes one that fits.
void Polygone(const NCVecteur3D& normale, const NCVecteur3D* points, int n, bool inverse)
{
    glBegin(GL_POLYGON);
    glNormal3f(normale.x, normale.y, normale.z);
    for (int i = 0; i < n; ++i) {
        const NCVecteur3D& p = points[inverse ? n - 1 - i : i];
        glVertex3f(p.x, p.y, p.z);
    }
    glEnd();
}

} // namespace

// Each facet gives a closed prism of its own: the facet, its copy moved away from the light, and a
// quad for each edge. Front and back faces of the prisms count in opposite directions in the
// stencil buffer, so every face must be wound outwards.
void NCCollisionFixeDessin::DessineOmbre(NCGL* scene)
{
    if (!scene || !IsContexteGLCourant() || !m_piece.m_pNbSommetsFaces || m_piece.m_nNbFaces <= 0) return;
    float g[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, g);
    NCRepere3D M;
    M.SetMatriceGL(g);
    NCVecteur3D h;
    // Leaves before anything is pushed, so the matrix and frame stacks stay balanced.
    if (!DirectionLumiere(scene, M, h)) return;
    const float L = scene->GetLongueurOmbre();
    // h points towards the light, which is why the far points are obtained by subtracting this
    // vector.
    const NCVecteur3D extrusion = h * (2.0f * L);

    // The scene's frame stack is pushed together with the OpenGL matrix stack; both are popped at
    // the end.
    scene->AjouteCopie(scene->GetRepereCourant());
    glPushMatrix();
    glLoadIdentity();
    // One unit away from the viewer, so that the volume's caps never hide the surface.
    glTranslatef(0.0f, 0.0f, -1.0f);
    // Multiplied after the translation, so the shift acts along the viewer's axis and not along
    // the piece's. A pure shift leaves directions unchanged, so h, computed from the unshifted
    // matrix, still holds.
    glMultMatrixf(g);
    float decale[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, decale);
    NCRepere3D courant;
    courant.SetMatriceGL(decale);
    scene->SetRepereCourant(courant);

    const bool extension = scene->IsStencilDoubleFace();
    // Two passes, one for each side of the faces, unless an extension lets a single pass treat
    // both sides differently.
    int passes = 2;
    if (extension && GLEW_EXT_stencil_two_side) {
        glDisable(GL_CULL_FACE);
        glActiveStencilFaceEXT(GL_BACK);
        glStencilFunc(GL_ALWAYS, 0, ~0u);
        // In a single pass decrements and increments come in any order. The wrapping operations
        // keep the sum right: an 8-bit count of 0 goes to 255 and returns to 0, where a clamped
        // one would end at 1.
        glStencilOp(GL_KEEP, GL_KEEP, GL_DECR_WRAP_EXT);
        glActiveStencilFaceEXT(GL_FRONT);
        glStencilFunc(GL_ALWAYS, 0, ~0u);
        glStencilOp(GL_KEEP, GL_KEEP, GL_INCR_WRAP_EXT);
        glEnable(GL_STENCIL_TEST_TWO_SIDE_EXT);
        passes = 1;
    } else if (extension && GLEW_ATI_separate_stencil) {
        glDisable(GL_CULL_FACE);
        glStencilFuncSeparateATI(GL_ALWAYS, GL_ALWAYS, scene->GetReferenceStencil(), ~0u);
        glStencilOpSeparateATI(GL_FRONT, GL_KEEP, GL_KEEP, GL_INCR_WRAP_EXT);
        glStencilOpSeparateATI(GL_BACK, GL_KEEP, GL_KEEP, GL_DECR_WRAP_EXT);
        passes = 1;
    }
    NCVecteur3D P[256], Q[256];
    for (int passe = 0; passe < passes; ++passe) {
        if (passes == 2) {
            // Back faces are counted up first and front faces down afterwards, at points that fail
            // the depth test. With the increments first, the decrements do not run into the clamp
            // at 0. glCullFace acts only while GL_CULL_FACE is enabled, which this method leaves
            // to the caller.
            glStencilOp(GL_KEEP, passe == 0 ? GL_INCR : GL_DECR, GL_KEEP);
            glCullFace(passe == 0 ? GL_FRONT : GL_BACK);
        }
        for (const NCFacettePiece& facette : m_piece.Facettes()) {
            const int n = facette.Nombre();
            // Unlike the filled drawing, which drops a single bad vertex, the whole facet is
            // skipped here, because a prism with a missing corner would upset the count.
            if (n < 3 || !facette.SommetsValides()) continue;
            for (int i = 0; i < n; ++i) {
                P[i] = facette.Point(i);
                Q[i] = P[i] - extrusion;
            }
            NCVecteur3D N;
            bool normale = false;
            // The first corners may lie on a straight line, so the search goes on until three
            // points span an area. For (0,0,0), (1,0,0), (2,0,0), (2,1,0) the first product is
            // zero and the second gives (0,0,1).
            for (int j = 2; j < n && !normale; ++j) {
                N = (P[j - 1] - P[j - 2]).ProduitVectoriel(P[j] - P[j - 2]);
                normale = N.Norme() > 0.001f;
            }
            if (!normale) continue;
            N.Normalise();
            // Tells whether the facet's winding already faces the light; if not, sides and caps
            // are reversed below to keep the prism facing outwards.
            const bool eclairee = N.ProduitScalaire(h) > 0.0f;
            for (int j = 0; j < n; ++j) {
                const int j1 = (j + 1) % n;
                const NCVecteur3D arete = P[j1] - P[j];
                NCVecteur3D S = (eclairee ? (Q[j] - P[j]) : (P[j] - Q[j])).ProduitVectoriel(arete);
                // An edge of no length or parallel to the light spans no side.
                if (S.Norme() < 0.001f) continue;
                S.Normalise();
                glBegin(GL_QUADS);
                glNormal3f(S.x, S.y, S.z);
                // Seen from outside for a lit facet: down at j, along the far edge, up at j1.
                // Swapping corners 1 and 3 reverses this for an unlit one.
                const NCVecteur3D* coins[4] = {&P[j], &Q[j], &Q[j1], &P[j1]};
                if (!eclairee) {
                    coins[1] = &P[j1];
                    coins[3] = &Q[j];
                }
                for (const NCVecteur3D* c : coins) glVertex3f(c->x, c->y, c->z);
                glEnd();
            }
            // The near cap faces the light and the far cap faces away from it. For an unlit facet
            // the near cap is the reversed one, for a lit facet the far cap.
            Polygone(eclairee ? N : -N, P, n, !eclairee);
            Polygone(eclairee ? -N : N, Q, n, eclairee);
        }
    }
    if (passes == 1 && extension && GLEW_EXT_stencil_two_side) glDisable(GL_STENCIL_TEST_TWO_SIDE_EXT);
    scene->DepileRepere();
    glPopMatrix();
}

void CalculeTransparence(NCListeFilPoint& contour, NCGL* scene)
{
    if (!scene) return;
    // The identity matrix stands in when no OpenGL context is current, so the contour can be
    // computed without one.
    float g[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    if (IsContexteGLCourant()) glGetFloatv(GL_MODELVIEW_MATRIX, g);
    NCRepere3D M;
    M.SetMatriceGL(g);
    // The scene's reference point is taken through the viewing frame first, while the contour
    // receives the model-view matrix for its own points.
    contour.CalculeTransparence(M, scene->GetRepereVue().TransformePoint(scene->GetPointReference()),
                                scene->GetEtendueVue());
}
