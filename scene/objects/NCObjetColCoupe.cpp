// Cut drawings of a collision object: the cut-away wedge about its Z axis, capped where the
// clip planes open the solid (stencil counting of its faces, then caps where the count
// shows the inside).
#include <GL/glew.h>

#include <cmath>
#include <vector>

#include "core/colours/NCCouleur.h"
#include "core/geometry/NCMatrice33.h"
#include "platform/gl/NCContexteGLHorsEcran.h"
#include "scene/cutplanes/NCPlansCoupe.h"
#include "scene/objects/NCObjetCol.h"
#include "scene/gl/NCGL.h"

namespace {

// The stencil value the counting starts from: the scene's, or the middle of the buffer's
// range so that counts may go either way without clamping.
int ReferenceStencil(NCGL* scene)
{
    if (scene->GetReferenceStencil() > 0) return scene->GetReferenceStencil();
    // An 8-bit buffer gives 127, leaving 128 steps up and 127 down. One bit or less leaves no
    // middle, so 0 is returned; the cap at 16 bits limits the result to 32767.
    GLint bits = 0;
    glGetIntegerv(GL_STENCIL_BITS, &bits);
    if (bits <= 1) return 0;
    if (bits > 16) bits = 16;
    return (1 << (bits - 1)) - 1;
}

// One cap square of half side s in the XY plane of the frame, facing its +Z.
void DessineBouchon(const NCRepere3D& repere, float s, NCGL* scene)
{
    // The scene's frame stack and the GL matrix stack are moved together and must both be popped,
    // or the scene's idea of the current frame would drift from the matrix GL draws with.
    scene->AjouteCopie(scene->GetRepereCourant());
    scene->SetRepereCourant(scene->GetRepereCourant() * repere);
    glPushMatrix();
    float g[16];
    repere.GetMatriceGL(g);
    glMultMatrixf(g);
    glBegin(GL_QUADS);
    // Counterclockwise seen from +Z, so with back faces culled and the default winding the cap
    // shows from that side alone.
    const float coins[4][2] = {{-s, -s}, {s, -s}, {s, s}, {-s, s}};
    for (const auto& c : coins) {
        glNormal3f(0.0f, 0.0f, 1.0f);
        glVertex3f(c[0], c[1], 0.0f);
    }
    glEnd();
    scene->DepileRepere();
    glPopMatrix();
}

// Planes enabled together keep the intersection of their half-spaces. Their equations must already
// have been given to glClipPlane, and they are all left disabled afterwards.
template <class F>
void AvecPlans(std::initializer_list<int> plans, const F& dessin)
{
    for (int k : plans) glEnable(GLenum(GL_CLIP_PLANE0 + k));
    dessin();
    for (int k : plans) glDisable(GLenum(GL_CLIP_PLANE0 + k));
}

} // namespace

// Leaves in the stencil the reference plus the difference between back and front faces over each
// pixel. A closed body gives as many of both, so the reference is unchanged; where a clip plane
// removed a front face but not the back face behind it, the count differs and the cut section is
// seen. The attributes pushed here are not popped: the caller draws its cap under this state and
// then calls glPopAttrib once.
template <class F>
void NCObjetCol::CompteFacesStencil(NCGL* scene, int reference, F dessin)
{
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_FALSE);
    glDisable(GL_LIGHTING);
    // Hidden faces must count as well, otherwise fronts and backs would not balance.
    glDisable(GL_DEPTH_TEST);
    // glClear honours the stencil write mask, so all bits are opened before clearing.
    glStencilMask(~0u);
    glClearStencil(reference);
    glClear(GL_STENCIL_BUFFER_BIT);
    glStencilFunc(GL_ALWAYS, 0, ~0u);
    glEnable(GL_STENCIL_TEST);
    // With two-sided stencil one drawing does both counts, and the wrapping operations let a count
    // pass the ends of the range and come back.
    if (scene->IsStencilDoubleFace() && GLEW_EXT_stencil_two_side) {
        glActiveStencilFaceEXT(GL_FRONT);
        glStencilFunc(GL_ALWAYS, 0, ~0u);
        glStencilOp(GL_KEEP, GL_KEEP, GL_DECR_WRAP_EXT);
        glActiveStencilFaceEXT(GL_BACK);
        glStencilFunc(GL_ALWAYS, 0, ~0u);
        glStencilOp(GL_KEEP, GL_KEEP, GL_INCR_WRAP_EXT);
        glEnable(GL_STENCIL_TEST_TWO_SIDE_EXT);
        dessin();
        glDisable(GL_STENCIL_TEST_TWO_SIDE_EXT);
        // The active face is set back to front so that the caller's later glStencilFunc and
        // glStencilOp act on the state its caps are tested with.
        glActiveStencilFaceEXT(GL_FRONT);
        return;
    }
    if (scene->IsStencilDoubleFace() && GLEW_ATI_separate_stencil) {
        glStencilFuncSeparateATI(GL_ALWAYS, GL_ALWAYS, reference, ~0u);
        glStencilOpSeparateATI(GL_FRONT, GL_KEEP, GL_KEEP, GL_DECR_WRAP_EXT);
        glStencilOpSeparateATI(GL_BACK, GL_KEEP, GL_KEEP, GL_INCR_WRAP_EXT);
        dessin();
        return;
    }
    // Fallback in two drawings: front faces add, then back faces subtract. The sign is the reverse
    // of the two-sided paths, which does not matter because the caps test for a value not equal to
    // the reference. GL_INCR and GL_DECR clamp, hence a reference in mid-range.
    glStencilFunc(GL_ALWAYS, 0, ~0u);
    glEnable(GL_CULL_FACE);
    glStencilOp(GL_KEEP, GL_INCR, GL_INCR);
    glCullFace(GL_BACK);
    dessin();
    glStencilOp(GL_KEEP, GL_DECR, GL_DECR);
    glCullFace(GL_FRONT);
    dessin();
}

// Three sectors that meet without overlapping and together cover all but the wedge: both sides
// negative, then u2 positive with u1 negative, then the reverse. Each part of a face is thus drawn
// once, as stencil counting and blending need.
void NCObjetCol::DessineEcorcheSecteurs(NCGL* scene)
{
    AvecPlans({0, 1}, [&] { DessineFacettes(scene); });
    AvecPlans({2, 0}, [&] { DessineFacettes(scene); });
    AvecPlans({1, 3}, [&] { DessineFacettes(scene); });
}

// Two half-spaces whose union is the same kept part in two drawings instead of three. They overlap
// where both planes keep, so faces there are drawn twice, which would show under blending.
void NCObjetCol::DessineEcorcheDemiPlans(NCGL* scene)
{
    AvecPlans({0}, [&] { DessineFacettes(scene); });
    AvecPlans({1}, [&] { DessineFacettes(scene); });
}

// Counts the faces of the kept sectors in the stencil, draws the two caps where the count is off,
// restores the state and then draws the facets themselves. Selection, mode 22, an object without
// pieces or an opening outside 1 to 181 degrees fall back to the whole object of DessineType2.
void NCObjetCol::DessineType9(NCGL* scene)
{
    if (!scene || !IsContexteGLCourant()) return;
    float debut = 0.0f, ouverture = 0.0f;
    scene->GetSecteurAffichage(debut, ouverture);
    const int mode = scene->GetModeAffichage();
    const bool sansPieces = !m_pPieces || m_pPieces->GetNombre() == 0;
    if (mode == 22 || ouverture < 1.0f || ouverture > 181.0f || scene->EstModeSelection() || sansPieces) {
        DessineType2(scene);
        return;
    }
    // Under shadows the cut-away object is drawn in the final pass only.
    if (scene->IsOmbres() && mode != 27 && !scene->IsManipulation()) return;
    if (mode == 23 || mode == 24 || mode == 25) {
        if (mode == 23) DessineMode23(scene);
        if (mode == 24) DessineMode24(scene);
        if (mode == 25) DessineMode25(scene);
        return;
    }
    const float pi = 3.14159265f, degre = pi / 180.0f;
    // The wedge runs from debut + 90 - ouverture to debut + 90 degrees. A start of 0 and an
    // opening of 90 give u1 = (1, 0) and u2 = (0, 1), which removes the quarter x > 0, y > 0; an
    // opening of 180 makes u1 and u2 equal and removes half.
    const float t1 = debut * degre, t2 = (debut + 180.0f - ouverture) * degre;
    const NCVecteur3D u1(std::cos(t1), std::sin(t1), 0.0f), u2(std::cos(t2), std::sin(t2), 0.0f);
    // The clip planes keep a x + b y >= 0: P0 = -u1, P1 = -u2, P2 = u2, P3 = u1, so the
    // wedge u1.x > 0 and u2.x > 0 is the part no sector keeps.
    const double plans[4][4] = {{-u1.x, -u1.y, 0, 0}, {-u2.x, -u2.y, 0, 0}, {u2.x, u2.y, 0, 0}, {u1.x, u1.y, 0, 0}};
    // GL fixes each plane with the modelview matrix current at this call, so the matrix pushed
    // later for a cap does not move it.
    for (int k = 0; k < 4; ++k) glClipPlane(GLenum(GL_CLIP_PLANE0 + k), plans[k]);

    const int reference = ReferenceStencil(scene);
    CompteFacesStencil(scene, reference, [&] { DessineEcorcheSecteurs(scene); });
    // The counting left colour, depth writes, lighting and the depth test off; the caps need them
    // back.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glEnable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    const NCBoite3D boite = GetBoite(false);
    const NCVecteur3D centre = (boite.m_Min + boite.m_Max) * 0.5f;
    const NCVecteur3D d = boite.m_Max - boite.m_Min;
    // Used as a half side, the largest extent makes a square that reaches past the box at any
    // tilt: a 10 x 20 x 30 box gives s = 30 against a half diagonal of about 18.7.
    const float s = std::fmax(std::fabs(d.x), std::fmax(std::fabs(d.y), std::fabs(d.z)));
    scene->SetMateriau(NCCouleur(48, 0).GetCouleurBase(), GL_FRONT_AND_BACK);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glStencilFunc(GL_NOTEQUAL, reference, ~0u);
    // The caps leave the count unchanged, so the second is tested against the same values as the
    // first.
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    DessineBouchon(NCRepere3D(centre, NCMatrice33(u2)), s, scene);
    DessineBouchon(NCRepere3D(centre, NCMatrice33(u1)), s, scene);
    glDisable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);
    // Matches the push made in CompteFacesStencil, and must come before the blending test below,
    // which has to read the caller's state.
    glPopAttrib();
    // Blended faces must not be drawn twice, so they take the three separate sectors; otherwise
    // the two overlapping half-spaces suffice.
    if (glIsEnabled(GL_BLEND))
        DessineEcorcheSecteurs(scene);
    else
        DessineEcorcheDemiPlans(scene);
}

// Chooses the drawing by display type once the scene has cut planes; with none it is the ordinary
// drawing. Types 2, 9 and 5 can reach the capped cut, while the other types handled are passed on
// without any clip plane being set here.
void NCObjetCol::DessineCoupe(NCGL* scene)
{
    if (!scene) return;
    NCListeS<NCPlansCoupe*>& plans = scene->GetListePlansCoupe();
    if (!plans.GetPremier()) {
        Dessiner(scene);
        return;
    }
    const int mode = scene->GetModeAffichage();
    if (mode == 23 || mode == 24 || mode == 25) {
        if (mode == 23) DessineMode23(scene);
        if (mode == 24) DessineMode24(scene);
        if (mode == 25) DessineMode25(scene);
        return;
    }
    if (!IsContexteGLCourant()) return;
    // Modes 14 and 26 leave out types 0, 1, 7 and 11. Types 2 and 9 are still drawn in mode 26,
    // and in mode 14 type 5 alone is drawn, as transparent.
    const bool fil = mode != 14 && mode != 26;
    switch (GetTypeAff(scene->GetNumeroVue())) {
    case 0:
        if (fil) DessineType0(scene);
        break;
    case 1:
        if (fil) DessineType1(scene);
        break;
    case 2:
    case 9:
        if (mode != 14) DessineCoupeBouchee(scene, false);
        break;
    case 5:
        if (mode == 11 && m_pPieces && m_pPieces->GetNombre() > 0) DessineFacettes(scene);
        if (mode == 14) DessineCoupeBouchee(scene, true);
        break;
    case 7:
        if (fil) {
            DessineType1(scene);
            DessineType0(scene);
        }
        break;
    case 11:
        if (fil) DessineType11(scene);
        break;
    default: break;
    }
}

// Works in three steps: load the planes into GL, draw one cap for each, then draw the facets
// clipped by all of them. With no usable plane the loops do nothing and the whole object is drawn.
void NCObjetCol::DessineCoupeBouchee(NCGL* scene, bool transparent)
{
    if (!m_pPieces || m_pPieces->GetNombre() == 0) {
        DessineType2(scene);
        return;
    }
    // In selection mode the whole object is drawn too, so that it can be picked where cut.
    if (scene->EstModeSelection()) DessineFacettes(scene);
    GLboolean masqueProfondeur = GL_TRUE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &masqueProfondeur);
    GLint maxPlans = 0;
    glGetIntegerv(GL_MAX_CLIP_PLANES, &maxPlans);
    if (maxPlans <= 0) maxPlans = 6;
    struct Plan {
        double equation[4];
        NCVecteur3D point;
        NCCouleurBase couleur;
    };
    std::vector<Plan> tables(static_cast<size_t>(maxPlans));
    const float alpha = GetCouleur(0).GetCouleurBase().GetAlpha();
    const int index = scene->GetIndexRepereCoupe();
    const int identifiant = scene->GetNumeroPlansCoupe();
    int compte = 0;
    // Planes beyond what GL can hold are ignored. A null entry takes no slot, so the table index
    // and the GL plane number stay equal.
    for (NCNoeudListeS<NCPlansCoupe*>* n = scene->GetListePlansCoupe().GetPremier(); n && compte < maxPlans;
         n = n->Suivant()) {
        NCPlansCoupe* plan = n->valeur;
        if (!plan) continue;
        NCVecteur3D point = plan->GetPoint();
        // GL keeps the half-space where the equation is positive, so the normal is reversed to cut
        // away the side it points to: a normal of (0, 0, 1) at height 5 removes what lies above 5.
        NCVecteur3D normale = -plan->GetNormale();
        // A plane shared by every stock of its identifier is carried onto this stock by the
        // frame of its index (none for an index the plane has no frame for).
        NCListeTabFixe<NCRepere3D>& reperes = plan->GetReperes();
        if (plan->IsTousBruts() && plan->GetIdentifiantBrut() == identifiant && index >= 0 &&
            UINT(index) < reperes.GetNombre()) {
            const NCRepere3D& repere = *reperes.Element(UINT(index));
            point = repere.TransformePoint(point);
            normale = repere.TourneVecteur(normale);
        }
        Plan& t = tables[size_t(compte)];
        t.point = point;
        t.couleur = plan->GetCouleur().GetCouleurBase();
        // The cap takes the plane's colour but the object's own alpha.
        t.couleur.SetAlpha(alpha);
        NCPln pln;
        pln.Set(point, normale);
        t.equation[0] = pln.GetNormale().x;
        t.equation[1] = pln.GetNormale().y;
        t.equation[2] = pln.GetNormale().z;
        t.equation[3] = pln.GetD();
        glClipPlane(GLenum(GL_CLIP_PLANE0 + compte), t.equation);
        ++compte;
    }
    // A transparent drawing made with depth writes off gets no caps, just the clipped facets.
    if (!transparent || masqueProfondeur) {
        const NCBoite3D boite = GetBoite(false);
        const NCVecteur3D d = boite.m_Max - boite.m_Min;
        const float s = std::fmax(std::fabs(d.x), std::fmax(std::fabs(d.y), std::fabs(d.z)));
        const int reference = ReferenceStencil(scene);
        for (int j = 0; j < compte; ++j) {
            // Plane j is enabled alone, so the count marks its full section; the stencil is
            // cleared and counted afresh for each plane.
            CompteFacesStencil(scene, reference, [&] { AvecPlans({j}, [&] { DessineFacettes(scene); }); });
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            glDepthMask(GL_TRUE);
            glEnable(GL_LIGHTING);
            glEnable(GL_DEPTH_TEST);
            glEnable(GL_CULL_FACE);
            glCullFace(GL_BACK);
            glStencilFunc(GL_NOTEQUAL, reference, ~0u);
            glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
            const Plan& t = tables[size_t(j)];
            scene->SetMateriau(t.couleur, GL_FRONT_AND_BACK);
            // Reversed again, so the cap faces the side that was cut away.
            const NCVecteur3D normalePlan(float(-t.equation[0]), float(-t.equation[1]), float(-t.equation[2]));
            // Each cap is trimmed by the other planes.
            for (int i = 0; i < compte; ++i)
                if (i != j) glEnable(GLenum(GL_CLIP_PLANE0 + i));
            if (transparent) {
                glEnable(GL_BLEND);
                glDepthMask(masqueProfondeur);
            }
            DessineBouchon(NCRepere3D(t.point, NCMatrice33(normalePlan)), s, scene);
            if (transparent) {
                glDisable(GL_BLEND);
                glDepthMask(GL_TRUE);
            }
            for (int i = 0; i < compte; ++i) glDisable(GLenum(GL_CLIP_PLANE0 + i));
            glDisable(GL_CULL_FACE);
            glDisable(GL_STENCIL_TEST);
            // One pop for each count, inside the loop, or the attribute stack would grow with the
            // number of planes.
            glPopAttrib();
        }
    }
    for (int i = 0; i < compte; ++i) glEnable(GLenum(GL_CLIP_PLANE0 + i));
    DessineFacettes(scene);
    for (int i = 0; i < compte; ++i) glDisable(GLenum(GL_CLIP_PLANE0 + i));
}
