// How the editable profile draws itself in the editor's 2-D scene: the elements in the colour
// of their state with their picking names, point markers, the arrowhead of the active element,
// and while a piece is being built the rubber band, the centre cross, the arc preview and the
// protractor of the angular help.
#include <GL/glew.h>
#include <cmath>

#include "apps/Kalvex8/Kalvex8Doc.h"
#include "apps/Kalvex8/GeometrieKalvex8.h"
#include "apps/Kalvex8/NCProfilGraph.h"
#include "apps/Kalvex8/NCProfilPreference.h"
#include "core/files/TexteValeurs.h"
#include "geometry/profiles/NCIterateurArc2D.h"
#include "platform/gl/NCContexteGLHorsEcran.h"
#include "scene/gl/NCGL.h"

namespace kalvex {

namespace {

// The chords of an arc at the preferences' tolerance.
template <class F>
void PourChaqueCorde(const NCVecteur2DEvolue::Arc& arc, float tolerance, F&& corde)
{
    // The callback gets consecutive points in pairs, so a chord starts exactly where the one
    // before it stopped. An arc that yields a single point gives no chord.
    NCIterateurArc2D it(arc, tolerance);
    NCVecteur2D precedent = PointSurArc2D(it);
    for (it.Avance(); !it.EstFin(); it.Avance()) {
        const NCVecteur2D p = PointSurArc2D(it);
        corde(precedent, p);
        precedent = p;
    }
}

} // namespace

// Picks the drawing state. Outside selection mode, or without a document, it depends on the
// cutting flag alone.
int NCProfilGraph::EtatElement(const NCVecteur2DEvolue* e) const
{
    if (!e) return ETAT_AUCUN;
    if (m_pDocument && m_pDocument->m_mode == Kalvex8Doc::MODE_SELECTION) {
        // Tested before the general selection, or the first selected element would be shown like
        // the other selected ones and would lose its arrowhead in Dessiner.
        if (m_pDocument->ElementSelectionne(0) == e && m_pDocument->IsElementSelectionne()) return ETAT_ACTIF;
        if (m_pDocument->ElementEstSelectionne(e)) return ETAT_SELECTIONNE;
    }
    return e->coupant != 0 ? ETAT_NON_COUPANT : ETAT_COUPANT;
}

void NCProfilGraph::SetCouleur(NCGL* scene, int indice) const
{
    if (scene) scene->SetCouleurRGB(GetPreferencesProfil().GetCouleur(indice));
}

// Maps a state to an index in the preferences' colours. ETAT_AUCUN changes nothing, which lets a
// caller set a colour first and then reuse the drawing helpers with it, as the arc preview does.
void NCProfilGraph::SetCouleurEtat(NCGL* scene, int etat) const
{
    switch (etat) {
    case ETAT_NON_COUPANT: SetCouleur(scene, 1); break;
    case ETAT_COUPANT: SetCouleur(scene, 0); break;
    case ETAT_ACTIF: SetCouleur(scene, 7); break;
    case ETAT_SELECTIONNE: SetCouleur(scene, 8); break;
    default: break;
    }
}

void NCProfilGraph::SetStyleTrait(NCGL* scene, int style) const
{
    if (!scene) return;
    if (style == 1)
        scene->TraitTirete();
    else if (style == 2)
        scene->TraitMixte();
    else
        scene->TraitContinu();
}

float NCProfilGraph::TailleSymbole(NCGL* scene) const
{
    // The width of the view in scene units, divided by 50, so symbols keep their size on screen at
    // any zoom. A pixel of 0.1 unit in a view 1000 pixels wide gives 2 units.
    return scene ? scene->GetTaillePixel() * float(scene->GetLargeur()) / 50.0f : 0.0f;
}

void NCProfilGraph::DessineSegment(NCGL* scene, const NCVecteur2D& a, const NCVecteur2D& b, int etat) const
{
    SetCouleurEtat(scene, etat);
    scene->Ligne2D(a.x, a.y, b.x, b.y);
}

void NCProfilGraph::DessineCroixCentre(NCGL* scene, const NCVecteur2D& c, float taille, int etat) const
{
    // The size is the full length of each stroke, so half goes to either side of the centre.
    const float h = taille / 2.0f;
    SetCouleurEtat(scene, etat);
    scene->TraitMixte();
    scene->Ligne2D(c.x - h, c.y, c.x + h, c.y);
    scene->Ligne2D(c.x, c.y - h, c.x, c.y + h);
    // The mixed line style stays in force until it is changed, so the profile's own style is put
    // back for what is drawn next.
    SetStyleTrait(scene, m_styleTrait);
}

// Draws the centre cross, a third of the radius wide, then the chords. The result is the end of
// the last chord, or the arc's start when there was none.
NCVecteur2D NCProfilGraph::DessineArcElement(NCGL* scene, const NCVecteur2DEvolue::Arc& arc, int etat) const
{
    // This colour remains when the state is ETAT_AUCUN; any other drawing state replaces it.
    SetCouleur(scene, 2);
    DessineCroixCentre(scene, arc.center, arc.start.Distance(arc.center) / 3.0f, etat);
    SetCouleurEtat(scene, etat);
    NCVecteur2D fin = arc.start;
    PourChaqueCorde(arc, GetPreferencesProfil().m_toleranceArc, [&](const NCVecteur2D& a, const NCVecteur2D& b) {
        scene->Ligne2D(a.x, a.y, b.x, b.y);
        fin = b;
    });
    return fin;
}

void NCProfilGraph::DessinePoint(NCGL* scene, const NCVecteur2D& a) const
{
    // Point markers are a display option of the document, so a profile without a document shows
    // none.
    if (!m_pDocument || !m_pDocument->m_points) return;
    SetCouleur(scene, 10);
    const float r = TailleSymbole(scene) / 2.0f;
    glPushMatrix();
    // Lifts the marker by 0.1 in z, away from the lines it sits on. The matrix is pushed and
    // popped so that the shift does not reach later drawing.
    glTranslatef(0.0f, 0.0f, 0.1f);
    glBegin(GL_LINE_LOOP);
    const int n = 24;
    // The loop primitive joins the last of the 24 vertices to the first, so none is repeated. The
    // product is formed before the division by n, which keeps it in floating point.
    for (int k = 0; k < n; ++k)
        glVertex2f(a.x + r * std::cos(2.0f * kPi * k / n), a.y + r * std::sin(2.0f * kPi * k / n));
    glEnd();
    glPopMatrix();
}

void NCProfilGraph::DessinePoints(NCGL* scene, const NCVecteur2D& a, const NCVecteur2D& b) const
{
    DessinePoint(scene, a);
    DessinePoint(scene, b);
}

// Draws two strokes that meet at the element's end, in a frame whose x axis follows the direction
// of travel.
void NCProfilGraph::DessineFleche(NCGL* scene, const NCVecteur2DEvolue* e) const
{
    if (!e) return;
    const float u = scene->GetTaillePixel() * float(scene->GetLargeur()) / 70.0f;
    float direction = 0.0f;
    NCVecteur2D position;
    if (e->m_type == 1) {
        // The tangent at the end is the end angle plus 90 degrees, and a clockwise arc adds a half
        // turn. An arc ending at angle 0 gets an arrow pointing up when counter-clockwise and down
        // when clockwise.
        direction = float(e->GetAngleFin()) + kPi / 2.0f + (e->m_arc.direction == 1 ? kPi : 0.0f);
        position = e->m_arc.end;
    } else {
        direction = DirectionElement(e);
        position = e->m_point;
    }
    SetCouleur(scene, 7);
    DansRepere(position, Normalise(direction), [&] {
        scene->Ligne2D(-2.0f * u, u, 0.0f, 0.0f);
        scene->Ligne2D(-2.0f * u, -u, 0.0f, 0.0f);
    });
}

// Draws an arc as a dimension: thin chords, a two-stroke arrowhead at both ends and the sweep
// written in degrees.
void NCProfilGraph::DessineAngleArc(NCGL* scene, const NCVecteur2DEvolue::Arc& arc) const
{
    // A temporary element that carries the arc, because the sweep, the angles and the radius are
    // computed by the element.
    NCVecteur2DEvolue element;
    element.m_type = 1;
    element.m_arc = arc;
    const float balayage = element.GetBalayage();
    // Leaves before the line width is touched, as nothing would restore it on this path.
    if (balayage == 0.0f) return;
    const float s = TailleSymbole(scene);
    glLineWidth(1.0f);
    PourChaqueCorde(arc, GetPreferencesProfil().m_toleranceArc,
                    [&](const NCVecteur2D& a, const NCVecteur2D& b) { scene->Ligne2D(a.x, a.y, b.x, b.y); });
    // The frame's x axis points outwards along the radius, so y is the counter-clockwise tangent.
    // The strokes open towards +y at the start and -y at the end, which on a counter-clockwise arc
    // puts both over the arc.
    DansRepere(arc.start, Direction(arc.start - arc.center), [&] {
        scene->Ligne2D(0, 0, s, s);
        scene->Ligne2D(0, 0, -s, s);
    });
    DansRepere(arc.end, Direction(arc.end - arc.center), [&] {
        scene->Ligne2D(0, 0, s, -s);
        scene->Ligne2D(0, 0, -s, -s);
    });
    const float m = (float(element.GetAngleDebut()) + float(element.GetAngleFin())) / 2.0f;
    const float r = element.GetRayon();
    CString texte;
    FormateReelArrondi(texte, balayage / kDegre, GetPreferencesProfil().m_decimales);
    texte += GetPreferencesProfil().m_uniteAngle;
    const NCProfilPreference& p = GetPreferencesProfil();
    scene->DessineTexteEcran(texte, arc.center.x + (r + s) * std::cos(m), arc.center.y + r * std::sin(m),
                             p.GetCouleur(11), p.GetCouleur(5));
    // Back to the width that Dessiner set for the outline.
    glLineWidth(float(p.m_largeurTrait));
}

// Draws the angular help: a dashed reference ray and an arc from it to the cursor's direction,
// with the angle. The branches find c, the centre of the protractor, and r, the end of the
// reference ray; guide stays false when there is nothing to measure from.
void NCProfilGraph::DessineConstruction(NCGL* scene) const
{
    const Kalvex8Doc* d = m_pDocument;
    if (!d || d->m_mode != Kalvex8Doc::MODE_DESSIN || !d->m_aideAngulaire) return;
    const NCVecteur2D k = d->m_curseur;
    const UINT construits = d->m_pointsConstruction.GetNombre();
    NCVecteur2D c, r;
    bool guide = false;
    auto reference = [&](float a) {
        // The ray is as long as the distance from c to the cursor, so the arc drawn on it passes
        // through the cursor.
        r = c + NCVecteur2D(std::cos(a), std::sin(a)) * c.Distance(k);
        guide = true;
    };
    auto tangente = [&](const NCVecteur2DEvolue& arc) {
        // The direction of travel at an arc's end, which lets the angle be read from a smooth
        // continuation of that arc.
        return Normalise(float(arc.GetAngleFin()) + (arc.m_arc.direction == 1 ? -kPi / 2.0f : kPi / 2.0f));
    };
    if (GetNombre() == 0) {
        if (d->m_typeTrace == Kalvex8Doc::TRACE_ARC && construits > 0) {
            c = ElementDe(d->m_pointsConstruction, 0);
            if (d->AttendCentreArc()) {
                // Nothing precedes the first arc, so its centre is measured from the horizontal
                // through its start.
                reference(0.0f);
            } else if (construits == 2) {
                // Construction point 1 is the centre and point 0 the start, so the angle shown is
                // the sweep of the arc being built.
                c = ElementDe(d->m_pointsConstruction, 1);
                r = ElementDe(d->m_pointsConstruction, 0);
                guide = true;
            }
        }
    } else {
        const NCVecteur2DEvolue* dernier = DernierElement();
        NCVecteur2D s, e;
        const bool extremites = Extremites(dernier, s, e);
        // A lone start marker draws no piece and has no ends, but its point still serves as the
        // centre.
        if (!extremites) s = e = PointFin(dernier);
        if (d->m_typeTrace == Kalvex8Doc::TRACE_SEGMENT) {
            c = e;
            if (dernier->m_type == 1)
                reference(tangente(*dernier));
            else
                reference(GetNombre() == 1 ? 0.0f : Direction(e - s));
        } else if (d->m_typeTrace == Kalvex8Doc::TRACE_ARC && d->AttendCentreArc()) {
            if (dernier->m_type == 1) {
                c = dernier->m_arc.end;
                reference(tangente(*dernier));
            } else if (GetNombre() > 1) {
                c = e;
                reference(Direction(e - s));
            }
        } else if (d->m_typeTrace == Kalvex8Doc::TRACE_ARC && construits == 2) {
            c = ElementDe(d->m_pointsConstruction, 1);
            r = ElementDe(d->m_pointsConstruction, 0);
            guide = true;
        }
    }
    if (!guide) return;
    NCVecteur2DEvolue arc;
    arc.m_type = 1;
    arc.SetArc(c, r, PointSurCercle(c, r, k), d->m_sensArc);
    const float balayage = arc.GetBalayage();
    // Takes the other way round past a half turn, so that the smaller angle is the one displayed.
    if (balayage > kPi || balayage < -kPi) arc.InverseSens();
    glPushMatrix();
    // Shifted the opposite way in z from the point markers, so the help and the markers stay
    // apart.
    glTranslatef(0.0f, 0.0f, -0.3f);
    SetCouleur(scene, 11);
    scene->TraitTirete();
    DessineAngleArc(scene, arc.m_arc);
    scene->Ligne2D(r.x, r.y, c.x, c.y);
    scene->TraitContinu();
    glPopMatrix();
}

NCVecteur2D NCProfilGraph::PointSurCercle(const NCVecteur2D& centre, const NCVecteur2D& passage,
                                          const NCVecteur2D& direction)
{
    // The distance comes from passage and the angle from direction: with centre (0,0), passage
    // (5,0) and direction (0,20) the result is (0,5).
    const float r = passage.Distance(centre);
    const float a = Direction(direction - centre);
    return NCVecteur2D(centre.x + r * std::cos(a), centre.y + r * std::sin(a));
}

void NCProfilGraph::Dessiner(NCGL* scene)
{
    // OpenGL calls need a current context, so without one nothing is drawn.
    if (!scene || !IsContexteGLCourant()) return;
    m_largeurTrait = GetPreferencesProfil().m_largeurTrait;
    glDisable(GL_LIGHTING);
    glLineWidth(float(m_largeurTrait));
    SetStyleTrait(scene, m_styleTrait);
    const int n = int(GetNombre());
    for (int i = 0; i < n; ++i) {
        const NCVecteur2DEvolue* e = GetElement(i);
        // Picking names are the index plus 1, which leaves 0 for what is not an element.
        // glLoadName replaces the top of the name stack, so a picking pass must have pushed a name
        // beforehand.
        glLoadName(GLuint(i + 1));
        const int etat = EtatElement(e);
        if (e->m_type == 1) {
            DessineArcElement(scene, e->m_arc, etat);
            DessinePoints(scene, e->m_arc.start, e->m_arc.end);
        } else if (i > 0) {
            // A straight piece holds just its end; its start is the end of the element before it.
            // The first element, when it is a point, therefore draws a marker and no line.
            const NCVecteur2D debut = PointFin(GetElement(i - 1));
            DessineSegment(scene, debut, e->m_point, etat);
            DessinePoints(scene, debut, e->m_point);
        } else {
            DessinePoint(scene, e->m_point);
        }
        if (etat == ETAT_ACTIF) DessineFleche(scene, e);
    }
    // Clears the name, or the previews below would be picked as the last element.
    glLoadName(0);
    scene->TraitContinu();
    Kalvex8Doc* d = m_pDocument;
    if (!d) return;
    if (d->m_deplacementPoint && d->m_glissement) DessinePoint(scene, d->m_curseur);
    // The rest previews a piece being added, which makes no sense on a closed outline or without a
    // drawing tool.
    if (m_ferme || d->m_typeTrace == Kalvex8Doc::TRACE_AUCUN) return;
    DessineConstruction(scene);
    // Set after the angular help, which leaves its own colour behind. The rubber band thus has the
    // colour that the next piece will have.
    SetCouleur(scene, d->m_coupant == 1 ? 1 : 0);
    if (d->m_mode == Kalvex8Doc::MODE_DESSIN && d->m_typeTrace == Kalvex8Doc::TRACE_SEGMENT && n > 0) {
        const NCVecteur2D fin = DernierPoint();
        scene->Ligne2D(fin.x, fin.y, d->m_curseur.x, d->m_curseur.y);
    }
    if (d->AttendCentreArc()) {
        // On an empty profile the arc's start is the first construction point; otherwise the arc
        // goes on from the end of the outline.
        const NCVecteur2D debut = n == 0 ? ElementDe(d->m_pointsConstruction, 0) : DernierPoint();
        SetCouleur(scene, 2);
        DessineCroixCentre(scene, d->m_curseur, debut.Distance(d->m_curseur) / 3.0f, ETAT_AUCUN);
    }
    if (d->AttendFinArc()) {
        const NCVecteur2D debut = ElementDe(d->m_pointsConstruction, 0);
        const NCVecteur2D centre = ElementDe(d->m_pointsConstruction, 1);
        // The cursor gives the direction alone and the end is brought onto the circle through the
        // start. The point is kept in the profile as a result of drawing, so GetPointConstruction
        // returns the value of the last draw in this state.
        m_pointConstruction = PointSurCercle(centre, debut, d->m_curseur);
        SetCouleur(scene, 2);
        DessineArcElement(scene, NCVecteur2DEvolue::Arc(centre, debut, m_pointConstruction, d->m_sensArc), ETAT_AUCUN);
    }
}

} // namespace kalvex
