/*
 * Draws the profile document and turns mouse actions into changes to it, in a flat view or a 3-D
 * one according to m_mode2D. The flat view is painted in layers, with the depth test off; the 3-D
 * view draws the document's object. Dragging a point starts in ClicEdition, goes on in
 * DeplaceCopie, which works on a copy of the profile, and ends in RelacheEdition, which puts the
 * copy into the profile. Drawing also searches for the snap point under the cursor, and
 * ClicEdition uses that result when the user draws. Calls to OpenGL are made only with a current
 * context, so much of the geometry also works without one.
 */
#include "apps/Kalvex8/CScene.h"

#include <GL/glew.h>
#include <algorithm>
#include <cmath>
#include <vector>

#include "apps/Kalvex8/IdentifiantsKalvex8.h"
#include "apps/Kalvex8/Kalvex8App.h"
#include "apps/Kalvex8/Kalvex8Doc.h"
#include "apps/Kalvex8/Kalvex8View.h"
#include "apps/Kalvex8/NCProfilPreference.h"
#include "core/colours/NCPaletteCouleur.h"
#include "core/preferences/NCPreferenceLib.h"
#include "geometry/profiles/NCIterateurArc2D.h"
#include "platform/gl/NCContexteGLHorsEcran.h"
#include "platform/ui/CWnd.h"
#include "scene/objects/NCObjetCol.h"

namespace kalvex {

namespace {

// The lights of every scene of the program.
std::vector<NCLight*>& Lumieres()
{
    static std::vector<NCLight*> lumieres;
    return lumieres;
}

constexpr float kAmbiant = 0.2f;

// Gives the depth for a layer number. Depths do not follow the layer numbers: layer 3, the axes
// and grid, has 8, while layer 7, the dimensions, has 7. An unknown layer gets 0, the value
// FinCouche puts back.
float ProfondeurCouche(int couche)
{
    switch (couche) {
    case 1: return 5.0f;
    case 2: return 10.0f;
    case 3: return 8.0f;
    case 4: return 2.0f;
    case 5: return 3.0f;
    case 6: return 6.0f;
    case 7: return 7.0f;
    default: return 0.0f;
    }
}

void ReglageLumiere(NCLight& l, float y, bool active)
{
    l.SetAmbiante(0.0f);
    l.SetDiffuse(0.8f);
    l.SetSpeculaire(0.8f);
    l.SetPositionnelle(false);
    l.SetPosition(0.9f, y, 1.25f);
    // The direction is the opposite of the position, so the light points at the origin: from (0.9,
    // 0.7, 1.25) towards (-0.9, -0.7, -1.25).
    l.SetDirectionSpot(-0.9f, -y, -1.25f);
    l.SetActive(active);
}

} // namespace

CScene::CScene()
{
    ReglageLumiere(m_lumieres[0], 0.7f, true);
    ReglageLumiere(m_lumieres[1], -0.7f, false);
    SetNiveauAmbiant(kAmbiant);
    Lumieres().clear();
    Lumieres().push_back(&m_lumieres[0]);
    Lumieres().push_back(&m_lumieres[1]);
    // A scene may be made before the preferences exist; the base's own shadow setting then stays.
    if (PreferencesCourantes) SetOmbres(PreferencesCourantes->m_bOmbre);
}

CScene::~CScene()
{
    std::vector<NCLight*>& l = Lumieres();
    if (!l.empty()) l.pop_back();
}

// ---- views ----

NCVecteur3D CScene::OrigineRepere(float zoom) const
{
    // The preferred position is a percentage scaled by the aspect and the zoom: -70 with an aspect
    // of 1 and a zoom of 50 gives -35. A change of zoom therefore calls for a new origin.
    const NCVecteur3D& p = m_repere.GetPosition();
    return NCVecteur3D(p.x * GetAspectX() * zoom / 100.0f, p.y * GetAspectY() * zoom / 100.0f, 0.0f);
}

// Fits the flat view to the drawing, or to the preferred document size when the drawing's box has
// no width or no height. The zoom is a quarter of the diagonal from a to b: for 200 by 100 and a
// centred frame, a is (2, 1), b is (200, 100) and the zoom about 55.3.
void CScene::CadrageDocument()
{
    const NCVecteur3D& p = m_repere.GetPosition();
    float largeur = GetPreferencesProfil().m_largeurDocument, hauteur = GetPreferencesProfil().m_hauteurDocument;
    if (m_max2D.x > m_min2D.x && m_max2D.y > m_min2D.y) {
        largeur = m_max2D.x;
        hauteur = m_max2D.y;
    }
    // Must come before OrigineRepere, which uses the aspect.
    CalculeAspect();
    const NCVecteur3D a((p.x + 1.0f) * largeur / 100.0f, (p.y + 1.0f) * hauteur / 100.0f, 0.0f);
    const NCVecteur3D b(largeur, hauteur, 0.0f);
    const NCVecteur3D c = (a + b) * 0.5f;
    float s = c.Distance(a) / 2.0f;
    // A document of size zero puts a and b on the same point; the zoom must stay above 0, as
    // IsCadrageIntact takes 0 for no fit.
    if (s <= 0.0f) s = 1.0f;
    AvantChangementVue();
    SetEtatManipulation(ETAT_VUE_STANDARD);
    // The origin is placed with the new zoom, so that the frame lands where the preference
    // puts it in the fitted view.
    GetVue().m_repereObservateur = NCRepere3D(OrigineRepere(s));
    GetVue().m_fZoom = s;
    Redessine();
    GetVue().m_bAjustee = true;
    SetEtatManipulation(ETAT_REPOS);
    // Remembered so that IsCadrageIntact can tell whether the user has moved or zoomed since.
    m_origineCadrage = GetVue().m_repereObservateur.GetOrigine();
    m_zoomCadrage = s;
}

// Exact comparison is right here: the remembered values are plain copies of those in the view, so
// a view left alone gives equality.
bool CScene::IsCadrageIntact()
{
    return m_zoomCadrage > 0.0f && GetVue().m_fZoom == m_zoomCadrage &&
           GetVue().m_repereObservateur.GetOrigine().Distance(m_origineCadrage) == 0.0f;
}

// Keeps the zoom and computes the origin again, for instance after the preferred position has
// changed.
void CScene::PlaceRepere()
{
    GetVue().m_repereObservateur.SetOrigine(OrigineRepere(GetVue().m_fZoom));
    Redessine();
}

void CScene::VueAjustee()
{
    // The 3-D view faces the plane of the two axes chosen in the preferences; the flat one is seen
    // from above.
    if (!m_mode2D) {
        const NCPreferenceRepere& r = GetPreferencesProfil().m_repere;
        VueAxes(r.m_axeHorizontal, r.m_axeVertical);
        return;
    }
    VueDessus();
}

void CScene::VueDessus() { VueDeDessus(); }

void CScene::VueIsometriqueScene() { VueIsometrique(); }

void CScene::VueMemorisee() { RecentreVue(); }

float CScene::GetHauteurVue() const
{
    return std::fabs(FenetreVersScene(0, 0).y - FenetreVersScene(0, GetHauteur()).y);
}

// Opens a layer; each call needs its FinCouche, or the frame stack and the OpenGL matrix stack
// keep growing. The scene's own stack is used even without a context.
void CScene::DebutCouche(int couche)
{
    m_profondeurCouche = ProfondeurCouche(couche);
    AjouteCopie(GetRepereCourant());
    if (IsContexteGLCourant()) glPushMatrix();
}

void CScene::FinCouche()
{
    m_profondeurCouche = 0.0f;
    if (IsContexteGLCourant()) glPopMatrix();
    DepileRepere();
}

NCVecteur3D CScene::FenetreVersScene(int x, int y) const
{
    NCVecteur3D p = NCGL::FenetreVersScene(NCVecteur3D(float(x), float(y), 0.0f));
    // The result is put on the drawing plane, whatever depth the conversion gives.
    p.z = 0.0f;
    return p;
}

NCVecteur3D CScene::SceneVersFenetre(const NCVecteur3D& p) const { return NCGL::SceneVersFenetre(p); }

// ---- drawing ----

void CScene::DessineRepereCoin()
{
    if (!m_mode2D) NCGL::DessineRepereCoin();
}

void CScene::InitEtatGL()
{
    if (!IsContexteGLCourant()) return;
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, GL_FALSE);
    glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, GL_SINGLE_COLOR);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glClearColor(0, 0, 0, 0);
}

void CScene::EffaceFond(DWORD couleur)
{
    if (m_mode2D) {
        // The aspect is computed before the context is tested, so that coordinates can be
        // converted even when nothing can be drawn.
        CalculeAspect();
        if (!IsContexteGLCourant()) return;
        glClearColor(1.0f, 1.0f, 1.0f, 0.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    NCPaletteCouleur* palette = PreferencesCourantes ? PreferencesCourantes->GetPalette() : nullptr;
    // In 3-D the palette's colour wins over the argument, which serves only when there is no
    // palette; the flat view ignores both and is white.
    NCGL::EffaceFond(palette ? palette->GetCouleur(34).GetPacked() : couleur);
}

// In the flat view the order of painting decides what covers what: axes and grid, anchor, snap
// mark, profile, dragged copy, dimensions. Changing the order of the calls changes what is hidden.
void CScene::DessineScene()
{
    Kalvex8Doc* d = m_pDocument;
    if (!d || !d->GetProfil()) return;
    // The transparent pass of the base draws nothing here.
    if (GetModeAffichage() == 14) return;
    if (!m_mode2D) {
        if (NCObjetCol* objet = d->GetObjet3D()) objet->Dessiner(this);
        return;
    }
    // The size of a pixel in scene units: 400 units over 800 pixels give 0.5. A window without
    // area would divide by zero, so the last value is kept.
    if (GetLargeur() > 0 && GetHauteur() > 0) {
        const NCVecteur3D a = FenetreVersScene(0, 0), b = FenetreVersScene(GetLargeur(), GetHauteur());
        m_taillePixel = (b.x - a.x) / float(GetLargeur());
    }
    if (IsContexteGLCourant()) {
        glDisable(GL_LIGHTING);
        glDisable(GL_DEPTH_TEST);
    }
    // The axes and the grid first: a piece lying on an axis is drawn over its line.
    DebutCouche(3);
    m_repere.Dessiner(this);
    FinCouche();
    if (d->m_mode == Kalvex8Doc::MODE_SELECTION) {
        DebutCouche(4);
        d->GetCotes().DessineAncre(*this);
        FinCouche();
    }
    DebutCouche(5);
    // Also renews the snap state that ClicEdition uses, even when no mark can be drawn.
    DessineAccroche();
    FinCouche();
    DebutCouche(1);
    d->GetProfil()->Dessiner(this);
    FinCouche();
    if (d->m_glissement && d->GetCopie()) {
        DebutCouche(6);
        // The copy borrows style 1 while it is dragged. Its own style is put back at once, since
        // RelacheEdition passes this same copy to the profile.
        const int style = d->GetCopie()->GetStyleTrait();
        d->GetCopie()->SetStyle(1);
        d->GetCopie()->Dessiner(this);
        d->GetCopie()->SetStyle(style);
        FinCouche();
    }
    DebutCouche(7);
    d->GetCotes().Dessiner(*this);
    FinCouche();
    if (IsContexteGLCourant()) glEnable(GL_DEPTH_TEST);
}

// Leaves a single light on; an index other than 0 or 1 changes nothing.
void CScene::ActiveLumiere(int i)
{
    if (i < 0 || i > 1) return;
    DesactiveLumieres();
    m_lumieres[i].Applique(*this);
    if (IsContexteGLCourant()) glEnable(GLenum(GL_LIGHT0 + m_lumieres[i].GetNumero()));
}

void CScene::InitLumieres()
{
    if (!IsContexteGLCourant()) return;
    DesactiveLumieres();
    const GLfloat ambiant[4] = {kAmbiant, kAmbiant, kAmbiant, 1.0f};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambiant);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    // OpenGL transforms a light's position by the matrix current when it is given. With the
    // identity the lights stay fixed to the viewer and do not turn with the object.
    glLoadIdentity();
    for (NCLight* l : Lumieres()) {
        l->Applique(*this);
        glEnable(GLenum(GL_LIGHT0 + l->GetNumero()));
    }
    glPopMatrix();
    glEnable(GL_LIGHTING);
}

// The flat box is given as stored, with a height of 0 in z. In 3-D, without an object, the result
// is false and both corners are left untouched.
bool CScene::GetBoite(NCVecteur3D& minimum, NCVecteur3D& maximum, int)
{
    if (m_mode2D) {
        minimum = NCVecteur3D(m_min2D.x, m_min2D.y, 0.0f);
        maximum = NCVecteur3D(m_max2D.x, m_max2D.y, 0.0f);
        return true;
    }
    NCObjetCol* objet = m_pDocument ? m_pDocument->GetObjet3D() : nullptr;
    if (!objet) return false;
    return objet->GetExtremites(minimum, maximum, true);
}

// ---- mouse editing ----

bool CScene::ChercheAccroche(const NCVecteur2D& position, NCVecteur2D& point)
{
    NCProfilGraph* profil = m_pDocument ? m_pDocument->GetProfil() : nullptr;
    // The answer is kept for later calls as well as returned. After a failed search
    // m_pointAccroche still holds an older point, so it may be read only when m_accroche is true.
    m_accroche = profil && profil->ChercheAccrochePoint(position, point);
    if (m_accroche) m_pointAccroche = point;
    return m_accroche;
}

void CScene::DessineAccroche()
{
    if (!m_pDocument) return;
    NCVecteur2D p;
    // The search stands first in the test so that it runs without a context too.
    if (!ChercheAccroche(m_pDocument->m_curseur, p) || !IsContexteGLCourant()) return;
    // The radius follows the height of the view, so the mark keeps its size on screen at any zoom:
    // a height of 200 and a mark size of 3 give 6.
    const float r = GetHauteurVue() * m_tailleMarque * 0.01f;
    SetCouleurRGBA(0.6f, 0.6f, 1.0f, 1.0f, true);
    const NCVecteur2D haut(p.x, p.y + r), bas(p.x, p.y - r);
    // Two half circles, top to bottom and back, make the whole mark. Their tolerances are shares
    // of the radius: 3 and 0.6 for a radius of 6.
    const NCVecteur2DEvolue::Arc moities[2] = {NCVecteur2DEvolue::Arc(p, haut, bas, 0),
                                               NCVecteur2DEvolue::Arc(p, bas, haut, 0)};
    const float tolerances[2] = {0.5f, 0.1f};
    for (int k = 0; k < 2; ++k) {
        NCIterateurArc2D it(moities[k], tolerances[k] * r);
        glBegin(GL_LINE_STRIP);
        for (; !it.EstFin(); it.Avance()) {
            const NCVecteur2D q = PointSurArc2D(it);
            glVertex3f(q.x, q.y, 0.0f);
        }
        glEnd();
    }
}

void CScene::MetAJourCurseurVue()
{
    // A view of another type has no such cursor and is left alone.
    if (auto* vue = dynamic_cast<Kalvex8View*>(m_pVue)) vue->MetAJourCurseur();
}

// Moving a point comes before drawing and selecting. It starts only when the click meets a snap
// point, which becomes the point taken for the whole drag.
void CScene::ClicEdition(int x, int y)
{
    Kalvex8Doc* d = m_pDocument;
    if (!d || !d->GetProfil()) return;
    const NCVecteur3D p = FenetreVersScene(x, y);
    const NCVecteur2D s(p.x, p.y);
    d->m_glissement = false;
    if (d->m_deplacementPoint) {
        if (ChercheAccroche(s, d->m_pointPris)) {
            d->m_glissement = true;
            MetAJourCurseurVue();
        }
    } else if (m_mode2D && d->m_mode == Kalvex8Doc::MODE_DESSIN) {
        // The snap point found by the latest search, if there is one, replaces the clicked
        // position, so the new element joins it exactly.
        d->ClicDessin(m_accroche ? m_pointAccroche : s);
    } else if (m_mode2D) {
        SelectionneElement(x, y);
        d->MetAJourDefinition();
    }
    Redessine();
}

void CScene::SelectionneElement(int x, int y)
{
    Kalvex8Doc* d = m_pDocument;
    if (!d || !d->GetProfil()) return;
    // Name 0 means nothing lies under the cursor and clears the selection. Name 1 selects the last
    // element when the first is of type 0; otherwise the name is passed on as the element's
    // number.
    const unsigned int nom = Selectionne(x, y, SELECTION_OBJET);
    NCProfilGraph* profil = d->GetProfil();
    if (nom == 0)
        d->VideSelection();
    else if (nom == 1 && profil->Premier() && profil->Premier()->m_type == 0)
        d->SelectionneDernier();
    else
        d->SelectionneSeul(int(nom));
    Redessine();
}

// Computes each position from the untouched profile and the point first taken, and writes it into
// the copy, so that successive mouse moves do not add up.
void CScene::DeplaceCopie(int x, int y, NCProfilGraph* copie)
{
    Kalvex8Doc* d = m_pDocument;
    if (!copie || !d || !d->m_glissement || !d->GetProfil()) return;
    NCVecteur3D p = FenetreVersScene(x, y);
    if (d->m_grille) p = m_repere.AimanteGrille(p);
    d->GetProfil()->DeplacePoint(d->m_pointPris, NCVecteur2D(p.x, p.y), *copie);
}

void CScene::RelacheEdition(int x, int y)
{
    Kalvex8Doc* d = m_pDocument;
    if (!d || !d->m_glissement || !d->GetProfil() || !d->GetCopie()) return;
    // Brings the copy to the release position, which may differ from that of the last move.
    DeplaceCopie(x, y, d->GetCopie());
    d->GetProfil()->Copie(*d->GetCopie());
    d->GetProfil()->VerifieSens(0.01f);
    // Cleared before the views are updated, so that the copy is no longer drawn over the profile.
    d->m_glissement = false;
    MetAJourCurseurVue();
    // The step is recorded once the profile has its final shape and direction. A release without a
    // drag returned earlier and adds no step.
    d->EnregistreEtape();
    d->CalculeCotes();
    d->MetAJourVues();
}

// The dimension is the one the document holds as hovered; the click's own coordinates play no
// part.
void CScene::ClicCote(int x, int y)
{
    Kalvex8Doc* d = m_pDocument;
    if (m_mode2D && d && (d->m_cotesElements || d->m_cotesRevolution) && d->m_pCoteSurvolee) {
        NCProfilCote* cote = d->m_pCoteSurvolee;
        const RECT& r = cote->GetRectangle();
        // Editing opens at the lower left corner of the dimension, converted to screen coordinates
        // when there is a view.
        POINT ecran{LONG(r.left), LONG(r.bottom)};
        if (m_pVue) m_pVue->ClientToScreen(&ecran);
        d->SelectionneCote(cote);
        d->MetAJourDefinition();
        cote->Edite(*d, int(ecran.x), int(ecran.y));
        d->MetAJourVues();
        // The edit may have changed the profile, so the dimensions are computed again; the redraw
        // at the end shows them.
        d->CalculeCotes();
    }
    (void)x;
    (void)y;
    Redessine();
}

// ---- manipulations with the editor's cursors ----

void CScene::DebutRotationOrigine(int x, int y)
{
    NCGL::DebutRotationOrigine(x, y);
    ChoisitCurseur(CURSEUR_ROTATION);
}

void CScene::DebutRotationAxe(int x, int y)
{
    NCGL::DebutRotationAxe(x, y);
    ChoisitCurseur(CURSEUR_ROTATION);
}

void CScene::DebutRotationCentre(int x, int y)
{
    NCGL::DebutRotationCentre(x, y);
    ChoisitCurseur(CURSEUR_ROTATION);
}

void CScene::DebutTranslation(int x, int y)
{
    NCGL::DebutTranslation(x, y);
    ChoisitCurseur(CURSEUR_TRANSLATION);
}

void CScene::DebutZoom(int x, int y)
{
    NCGL::DebutZoom(x, y);
    // In the flat view the zoom keeps the editing cursor, so FinZoom has none to put back there.
    if (!m_mode2D) ChoisitCurseur(CURSEUR_ZOOM);
}

void CScene::FinManipulation(int x, int y)
{
    // The state is tested before the base ends the manipulation; a call at rest must not replace
    // the editing cursor.
    if (GetEtatManipulation() != ETAT_REPOS) ChoisitCurseur(CURSEUR_DEFAUT);
    NCGL::FinManipulation(x, y);
}

void CScene::FinTranslation(int x, int y)
{
    const bool enCours = GetEtatManipulation() != ETAT_REPOS;
    NCGL::FinTranslation(x, y);
    if (!enCours) return;
    // The flat view goes back to the cursor its view chooses, the 3-D one to the default.
    if (m_mode2D)
        MetAJourCurseurVue();
    else
        ChoisitCurseur(CURSEUR_DEFAUT);
}

void CScene::FinZoom(int x, int y)
{
    const bool enCours = GetEtatManipulation() != ETAT_REPOS;
    NCGL::FinZoom(x, y);
    if (enCours && !m_mode2D) ChoisitCurseur(CURSEUR_DEFAUT);
    // With automatic placement the origin follows the new zoom, which keeps the frame at its place
    // in the window: at -70 and an aspect of 1, going from zoom 50 to 100 moves it from -35 to
    // -70.
    if (enCours && m_mode2D && GetPreferencesProfil().m_repere.m_repositionnement)
        GetVue().m_repereObservateur.SetOrigine(OrigineRepere(GetVue().m_fZoom));
}

// True only when the off-screen context was made again at the new size. False covers another kind
// of context, an empty size, a size already right and a failed creation.
bool CScene::AjusteContexteHorsEcran(int largeur, int hauteur)
{
    const auto* contexte = dynamic_cast<const NCContexteGLHorsEcran*>(GetContexte());
    if (!contexte || largeur <= 0 || hauteur <= 0) return false;
    if (contexte->GetLargeur() == largeur && contexte->GetHauteur() == hauteur) return false;
    // The variable contexte must not be used from here on, as its object is destroyed.
    DetruitContexte();
    if (!CreeContexteHorsEcran(largeur, hauteur)) return false;
    Redimensionne(largeur, hauteur);
    return true;
}

} // namespace kalvex
