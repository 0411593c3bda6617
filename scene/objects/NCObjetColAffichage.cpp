// Drawing of a collision object: contour lines, piece edges, shaded facets, marker spheres,
// highlight, depth fade and the diagnostic display, each cached in its display list when
// the lists switch is on.
#include <GL/glew.h>

#include <cmath>

#include "core/geometry/NCAngle.h"
#include "platform/gl/NCContexteGLHorsEcran.h"
#include "scene/objects/NCCollisionFixeDessin.h"
#include "scene/objects/NCObjetCol.h"
#include "scene/gl/NCGL.h"

namespace {

// Fading needs both the scene's fade switch and active transparency; with either one off, the
// opacities are ignored and the display lists may be used.
bool FonduActif(NCGL* scene) { return scene->IsFondu() && scene->EstTransparenceActive(); }

// A cross of three segments through a point, half length d.
void Croix(const NCVecteur3D& p, float d)
{
    glVertex3f(p.x - d, p.y, p.z);
    glVertex3f(p.x + d, p.y, p.z);
    glVertex3f(p.x, p.y - d, p.z);
    glVertex3f(p.x, p.y + d, p.z);
    glVertex3f(p.x, p.y, p.z - d);
    glVertex3f(p.x, p.y, p.z + d);
}

// A sphere of radius r centred on the origin, smooth normals, in slices and stacks.
void Sphere(float r, int tranches, int couches)
{
    const float pi = NCAngle::Pi;
    // Each stack is one strip between latitudes t0 and t1, running from -90 to +90 degrees; with
    // 10 stacks a strip covers 18 degrees. The upper vertex is sent before the lower one, which
    // makes the quads counter-clockwise seen from outside. The slice loop includes its upper bound
    // so that the last pair closes the ring on the first.
    for (int j = 0; j < couches; ++j) {
        const float t0 = pi * float(j) / float(couches) - pi / 2.0f;
        const float t1 = pi * float(j + 1) / float(couches) - pi / 2.0f;
        glBegin(GL_QUAD_STRIP);
        for (int i = 0; i <= tranches; ++i) {
            const float p = 2.0f * pi * float(i) / float(tranches);
            for (const float t : {t1, t0}) {
                const float x = std::cos(t) * std::cos(p), y = std::cos(t) * std::sin(p), z = std::sin(t);
                glNormal3f(x, y, z);
                glVertex3f(r * x, r * y, r * z);
            }
        }
        glEnd();
    }
}

NCCouleurBase Octets(BYTE r, BYTE v, BYTE b) { return NCCouleurBase(r, v, b); }

} // namespace

// Wraps a drawing in display list i: replays the list when it is valid, otherwise compiles it
// while drawing. The drawing runs directly, with no caching, when the switch is off or a fade is
// active, because fade opacities depend on the view and would be frozen in the list.
template <class F>
void NCObjetCol::AvecListe(NCGL* scene, int i, F dessin)
{
    if (!m_bListes || FonduActif(scene)) {
        dessin();
        return;
    }
    // The lists hold the colours in force when they were compiled, so a change of the
    // forced-colour state since the last call makes all five stale, not only list i.
    if (m_bDerniereCouleurForcee != scene->IsCouleurForcee()) {
        InvaliderListes();
        m_bDerniereCouleurForcee = scene->IsCouleurForcee();
    }
    // A valid flag alone is not enough: the name must also still be a list in the current context.
    // When this call happens inside another list's compilation, OpenGL records the call itself
    // there, not a copy of the commands.
    if (m_bListeValide[i] && m_nListes[i] != 0 && glIsList(m_nListes[i])) {
        glCallList(m_nListes[i]);
        return;
    }
    // A drawing nested in a list being compiled goes into that list, not its own.
    if (scene->IsCompilationListe()) {
        // OpenGL cannot open a list while another is being compiled. List i stays invalid, so it
        // is compiled the next time it is drawn on its own.
        m_bListeValide[i] = false;
        dessin();
        return;
    }
    if (m_nListes[i] == 0) m_nListes[i] = glGenLists(1);
    m_bListeValide[i] = false;
    // No name could be obtained: draw without caching and try again at the next call.
    if (m_nListes[i] == 0) {
        dessin();
        return;
    }
    // The scene flag tells nested AvecListe calls that a list is open, so it must cover the whole
    // span from glNewList to glEndList.
    scene->SetCompilationListe(true);
    // Set before the drawing runs, so that an invalidation made during it is not overwritten
    // afterwards.
    m_bListeValide[i] = true;
    glNewList(m_nListes[i], GL_COMPILE_AND_EXECUTE);
    dessin();
    glEndList();
    scene->SetCompilationListe(false);
}

bool NCObjetCol::EstTexture()
{
    const UINT n = m_couleurs.GetNombre();
    for (UINT i = 0; i < n; ++i)
        if (m_couleurs.Element(i)->GetCouleurBasePtr()->GetFlagTexture() == 1) return true;
    return false;
}

// Walks the contour as a small state machine. Kind 1 changes the colour, 3 starts a stroke, 4
// draws to the point, 5 draws to it and ends the stroke, 6 draws a cross without breaking the
// stroke. For kinds 3, 4, 4, 5 three segments are drawn; a 4 coming next draws nothing and only
// becomes the new start.
void NCObjetCol::MarcheContour(NCGL* scene, bool couleurs, bool fondu)
{
    const UINT n = m_pContour->GetNombre();
    const float* opacites = fondu ? m_pContour->GetOpacites() : nullptr;
    const UINT nbOpacites = m_pContour->GetNombreOpacites();
    NCCouleurBase courante = GetCouleur(0).GetCouleurBase();
    const float croix = 10.0f * scene->GetTaillePixel();
    const NCVecteur3D* precedent = nullptr;
    float opacitePrecedente = 1.0f;
    UINT compteur = 0;
    for (UINT i = 0; i < n; ++i) {
        const NCFilPoint* fp = m_pContour->Element(i);
        const int type = fp->GetType();
        if (type == 1) {
            // An index outside the colour table is ignored and the current colour stays.
            if (couleurs && fp->GetValeur() >= 0 && fp->GetValeur() < GetNombreCouleurs()) {
                courante = GetCouleur(int(fp->GetValeur())).GetCouleurBase();
                scene->SetCouleur(courante, true);
            }
            continue;
        }
        const NCVecteur3D* p = fp->GetPointPropre();
        if (!p) continue;
        if (type == 6) {
            glBegin(GL_LINES);
            Croix(*p, croix);
            glEnd();
            continue;
        }
        // Opacities are indexed by their own counter, not by i: colour marks, crosses and elements
        // without a point do not advance it. Points past the end of the opacity array count as
        // opaque.
        const float opacite = (opacites && compteur < nbOpacites) ? opacites[compteur] : 1.0f;
        ++compteur;
        if (type == 3) {
            precedent = p;
            opacitePrecedente = opacite;
            continue;
        }
        if (precedent) {
            // Blending is switched on only when both ends are below 0.99. It is a state change,
            // which OpenGL forbids between glBegin and glEnd, hence one glBegin for each segment.
            const bool translucide = opacites && opacite < 0.99f && opacitePrecedente < 0.99f;
            NCEtatTransparence etat;
            if (translucide) etat = SauveEtActiveFondu();
            glBegin(GL_LINES);
            if (opacites) {
                // Each end gets its own alpha before its vertex, so the opacity can be
                // interpolated along the segment.
                courante.SetAlpha(opacitePrecedente);
                scene->SetCouleur(courante, true);
            }
            glVertex3f(precedent->x, precedent->y, precedent->z);
            if (opacites) {
                courante.SetAlpha(opacite);
                scene->SetCouleur(courante, true);
            }
            glVertex3f(p->x, p->y, p->z);
            glEnd();
            if (translucide) RestaureEtatTransparence(etat);
        }
        precedent = type == 5 ? nullptr : p;
        opacitePrecedente = opacite;
    }
}

// Draws the contour lines, or the piece edges when there is no contour. Mode 22 draws nothing
// here, since lines are left out of that pass.
void NCObjetCol::DessineType0(NCGL* scene)
{
    if (!scene || !IsContexteGLCourant() || scene->GetModeAffichage() == 22) return;
    if (!m_pContour || m_pContour->GetNombre() == 0) {
        DessineType1(scene);
        return;
    }
    AvecListe(scene, 1, [&] {
        glDisable(GL_LIGHTING);
        scene->SetCouleur(GetCouleur(0).GetCouleurBase(), true);
        glLineWidth(1.0f);
        MarcheContour(scene, true, FonduActif(scene));
        // The walk may have ended on another colour mark, so colour 0 is set again before what
        // follows.
        scene->SetCouleur(GetCouleur(0).GetCouleurBase(), true);
        glLineWidth(1.0f);
        glDepthFunc(GL_LESS);
        DessinePoints(scene);
    });
}

void NCObjetCol::DessineType1(NCGL* scene)
{
    if (!scene || !IsContexteGLCourant() || scene->GetModeAffichage() == 22) return;
    AvecListe(scene, 2, [&] {
        glDisable(GL_LIGHTING);
        glLineWidth(1.0f);
        if (m_pPieces) {
            int derniere = -1;
            NCCouleurBase couleur;
            const UINT n = m_pPieces->GetNombre();
            for (UINT i = 0; i < n; ++i) {
                NCCollisionFixe& piece = *m_pPieces->Element(i);
                // Consecutive pieces with the same colour index share one colour change; the first
                // piece sets its colour because its index differs from the initial -1.
                if (piece.m_nCouleur != derniere) {
                    derniere = piece.m_nCouleur;
                    couleur = GetCouleur(derniere).GetCouleurBase();
                    scene->SetCouleur(couleur, true);
                }
                NCCollisionFixeDessin(piece).DessineAretes(scene, couleur, couleur.GetAlpha());
            }
        }
        // The markers come last because they turn lighting back on, while the edges need it off.
        DessinePoints(scene);
    });
}

void NCObjetCol::DessineFacettes(NCGL* scene)
{
    const float taille = GetBoite(true).GetPlusGrandeDimension();
    const int mode = scene->GetModeAffichage();
    const bool fondu = FonduActif(scene);
    if (mode != 22) glEnable(GL_LIGHTING);
    int derniere = -1;
    NCCouleurBase couleur;
    const UINT n = m_pPieces->GetNombre();
    for (UINT i = 0; i < n; ++i) {
        NCCollisionFixe& piece = *m_pPieces->Element(i);
        const bool changee = piece.m_nCouleur != derniere;
        if (changee) couleur = GetCouleur(piece.m_nCouleur).GetCouleurBase();
        if (mode != 22) {
            if (couleur.GetFlagTexture() == 1 && changee && !scene->IsCouleurForcee()) {
                couleur.ActiveTexture(this);
                scene->SetMateriau(couleur, GL_FRONT_AND_BACK);
            } else if (!piece.m_pCouleursFacettes && changee) {
                scene->SetMateriau(couleur, GL_FRONT_AND_BACK);
                derniere = piece.m_nCouleur;
            }
        }
        // Mode 22 is the shadow pass: no lighting or material is set, each piece draws only its
        // shadow, and in selection mode not even that.
        if (mode == 22) {
            if (!scene->EstModeSelection()) NCCollisionFixeDessin(piece).DessineOmbre(scene);
            continue;
        }
        // The translucent path needs one opacity a point, filled beforehand by DessineMode24.
        // Pieces with their own facet colours keep the ordinary path even during a fade.
        if (fondu && piece.m_pOpacites && !piece.m_pCouleursFacettes)
            NCCollisionFixeDessin(piece).DessineTransparent(scene, couleur, changee, taille);
        else
            NCCollisionFixeDessin(piece).Dessine(scene, couleur, changee, taille);
    }
}

void NCObjetCol::DessineType2(NCGL* scene)
{
    if (!scene || !IsContexteGLCourant()) return;
    if (!m_pPieces || m_pPieces->GetNombre() == 0) {
        DessineType0(scene);
        return;
    }
    const int mode = scene->GetModeAffichage();
    // In mode 14 with lists on and no fade, only views of display type 5 draw their facets.
    if (m_bListes && !FonduActif(scene) && mode == 14 && GetTypeAff(scene->GetNumeroVue()) != 5) return;
    const bool listes = m_bListes;
    // The shadow pass must not be cached: it would be stored in the facet list and replayed later
    // in place of the shaded facets. The switch is therefore turned off for this drawing and
    // restored at the end.
    if (mode == 22) m_bListes = false;
    // Textured and plain renderings have separate lists, so switching the scene's textures on or
    // off picks the other list instead of replaying the wrong one.
    const int liste = (EstTexture() && scene->IsTextures()) ? 4 : 3;
    AvecListe(scene, liste, [&] {
        DessineFacettes(scene);
        DessinePoints(scene);
    });
    m_bListes = listes;
}

void NCObjetCol::DessinePoints(NCGL* scene)
{
    if (!scene || !IsContexteGLCourant() || scene->GetModeAffichage() == 22) return;
    // Without this test an object with no markers would compile an empty list. Marker list 1 is
    // not drawn.
    bool points = false;
    for (int l : {0, 2, 3, 4}) points = points || (m_pMarqueurs[l] && m_pMarqueurs[l]->GetNombre() > 0);
    if (!points) return;
    AvecListe(scene, 0, [&] {
        // The scene's own frame stack is moved in step with the OpenGL matrix. A replayed list
        // repeats only the OpenGL half, so each AjouteCopie must be matched by a DepileRepere to
        // leave the scene's stack as it was.
        scene->AjouteCopie(scene->GetRepereCourant());
        glPushMatrix();
        glEnable(GL_LIGHTING);
        // The radius is ten pixels in world units: at 0.05 units a pixel, 0.5.
        const float r = 10.0f * scene->GetTaillePixel();
        const struct {
            int liste;
            float rouge, vert, bleu;
        } couleurs[] = {{0, 1, 1, 1}, {2, 1, 0, 0}, {3, 0, 1, 0}, {4, 0, 0, 1}};
        for (const auto& c : couleurs) {
            NCListeTabFixe<NCVecteur3D>* liste = m_pMarqueurs[c.liste];
            if (!liste) continue;
            scene->SetCouleurRGBA(c.rouge, c.vert, c.bleu, 1.0f);
            const UINT n = liste->GetNombre();
            for (UINT i = 0; i < n; ++i) {
                const NCVecteur3D p = *liste->Element(i);
                scene->AjouteCopie(scene->GetRepereCourant());
                scene->SetRepereCourant(scene->GetRepereCourant() * NCRepere3D(p));
                glPushMatrix();
                glTranslatef(p.x, p.y, p.z);
                Sphere(r, 15, 10);
                glPopMatrix();
                scene->DepileRepere();
            }
        }
        scene->DepileRepere();
        glPopMatrix();
    });
}

// Highlights the object: first its lines in grey (state 1) or orange (other states), then its
// facets as the view's display type asks. Mode 22 and selection skip the highlight lines but still
// draw the facets.
void NCObjetCol::DessineSurligne(NCGL* scene, int etat)
{
    if (!scene || !IsContexteGLCourant()) return;
    if (!m_pPieces || m_pPieces->GetNombre() == 0) {
        DessineType0(scene);
        return;
    }
    const NCCouleurBase couleur = etat == 1 ? Octets(150, 150, 150) : Octets(240, 175, 80);
    if (scene->GetModeAffichage() != 22 && !scene->EstModeSelection()) {
        if (m_pContour->GetNombre() > 1) {
            glEnable(GL_POLYGON_OFFSET_LINE);
            glPolygonOffset(-1.0f, -1.0f);
            glDisable(GL_LIGHTING);
            scene->SetCouleur(couleur, true);
            glLineWidth(1.0f);
            MarcheContour(scene, false, FonduActif(scene));
            glDisable(GL_POLYGON_OFFSET_LINE);
        } else if (etat == 0 || etat == 1) {
            glEnable(GL_LIGHTING);
            const UINT n = m_pPieces->GetNombre();
            for (UINT i = 0; i < n; ++i)
                NCCollisionFixeDessin(*m_pPieces->Element(i)).DessineAretesSurligne(scene, couleur);
        }
    }
    const int type = GetTypeAff(scene->GetNumeroVue());
    const int mode = scene->GetModeAffichage();
    if (type == 2)
        DessineType2(scene);
    else if (type == 9)
        DessineType9(scene);
    else if (type == 5 && (mode == 8 || mode == 10 || mode == 11 || mode == 14))
        DessineType2(scene);
}

// Draws nothing: this pass drops the cached lists so that the next drawing compiles them with the
// current colours and pixel size.
void NCObjetCol::DessineMode23(NCGL*) { InvaliderListes(); }

// Computes the fade opacities that MarcheContour and DessineFacettes read, so it must run before
// the fading drawing. Depths are compared in view coordinates, where z grows towards the viewer: a
// point at -40 with the reference at -50 is 10 in front.
void NCObjetCol::DessineMode24(NCGL* scene)
{
    if (!scene || !FonduActif(scene) || scene->GetModeAffichage() != 24) return;
    float g[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    if (IsContexteGLCourant()) glGetFloatv(GL_MODELVIEW_MATRIX, g);
    NCRepere3D M;
    M.SetMatriceGL(g);
    const NCVecteur3D reference = scene->GetRepereVue().TransformePoint(scene->GetPointReference());
    // A null or negative view extent is replaced by 1.
    const float etendue = scene->GetEtendueVue() > 0.0f ? scene->GetEtendueVue() : 1.0f;
    const bool type5 = GetTypeAff(scene->GetNumeroVue()) == 5;
    m_pContour->CalculeTransparence(M, reference, etendue);
    if (!m_pPieces) return;
    const UINT n = m_pPieces->GetNombre();
    for (UINT i = 0; i < n; ++i) {
        NCCollisionFixe& piece = *m_pPieces->Element(i);
        if (!piece.m_pOpacites) piece.AllouerOpacites(true);
        if (!piece.m_pOpacites) continue;
        float limite = 1.0f;
        // In type 5 views a fading piece may not become more opaque than its own colour: an alpha
        // of 0.4 caps its points at 0.4.
        if (type5) {
            const float c = GetCouleur(piece.m_nCouleur).GetCouleurBase().GetAlpha();
            limite = c < 1.0f ? c : 1.0f;
        }
        for (int k = 0; k < piece.m_nNbPoints; ++k)
            piece.m_pOpacites[k] = OpaciteFondu(M.TransformePoint(piece.m_pPoints[k]).z - reference.z, etendue, limite);
    }
}

// The global qualifier is required: without it the name would resolve to this member, which would
// call itself without end.
float NCObjetCol::OpaciteFondu(float d, float g, float limite) { return ::OpaciteFondu(d, g, limite); }

// Counterpart of DessineMode24, ending the fade. Without contour opacities, MarcheContour draws
// its lines opaque again.
void NCObjetCol::DessineMode25(NCGL*)
{
    m_pContour->LibereOpacites();
    if (!m_pPieces) return;
    const UINT n = m_pPieces->GetNombre();
    for (UINT i = 0; i < n; ++i) m_pPieces->Element(i)->AllouerOpacites(false);
}

void NCObjetCol::DessineType11(NCGL* scene)
{
    if (!scene || !IsContexteGLCourant()) return;
    glDisable(GL_LIGHTING);
    glLineWidth(1.0f);
    scene->SetCouleurRGBA(0.0f, 1.0f, 0.0f, 1.0f, true);
    // Each loop is shifted by 10 units along one of six directions in turn, which separates loops
    // lying on each other. The seventh loop takes +X again, like the first; crosses stay at their
    // true place.
    const NCVecteur3D decalages[6] = {{10, 0, 0}, {-10, 0, 0}, {0, 10, 0}, {0, -10, 0}, {0, 0, 10}, {0, 0, -10}};
    NCVecteur3D decalage = decalages[0];
    int sens = 0;
    int k = 0;
    const float croix = 10.0f * scene->GetTaillePixel();
    const NCVecteur3D* precedent = nullptr;
    glBegin(GL_LINES);
    const UINT n = m_pContour->GetNombre();
    for (UINT i = 0; i < n; ++i) {
        const NCFilPoint* fp = m_pContour->Element(i);
        const NCVecteur3D* p = fp->GetPointPropre();
        const int type = fp->GetType();
        if (type == 3) {
            decalage = decalages[sens];
            sens = (sens + 1) % 6;
        }
        if ((type == 4 || type == 5) && precedent && p) {
            const NCVecteur3D a = *precedent + decalage, b = *p + decalage;
            glVertex3f(a.x, a.y, a.z);
            glVertex3f(b.x, b.y, b.z);
        }
        if (type == 6 && p) Croix(*p, croix);
        if (p) precedent = p;
        // The colour runs from green (k = 0) towards magenta (k = 250) and then restarts, a cycle
        // of 26 elements that shows the order of the points.
        k += 10;
        if (k > 254) k = 0;
        scene->SetCouleurRGBA(float(k) / 255.0f, float(255 - k) / 255.0f, float(k) / 255.0f, 1.0f, true);
    }
    glEnd();
}
