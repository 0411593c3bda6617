/*
 * Edits two angles of a stock through a small OpenGL dial and two text fields. The stock itself
 * holds the angles: a drag or a field losing the focus writes them there, then the dial, the
 * fields and the scene views are refreshed. A drag finds its arrow by OpenGL selection, so the
 * names given in DessineScene must match the numbers tested in Glisse. The angles read at
 * construction are kept for Annule.
 */
#include "ui/scene/CSceneDlgVueTournage.h"

#include <GL/glew.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "core/files/TexteValeurs.h"
#include "platform/gl/NCContexteGLHorsEcran.h"
#include "platform/gdi/WinGdi.h"
#include "platform/ui/CView.h"
#include "scene/sets/NCBrut.h"
#include "services/application/ObjetsProgramme.h"
#include "ui/controls/ServicesApplication.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

constexpr double PI = 3.14159265358979323846;

// The dial's frame: the window's identity and a fixed square from -1.5 to 1.5, whatever the
// window's aspect.
constexpr float Identite[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
// The matrix of the glOrtho call in AppliqueVue, so the two must change together: x = 1.5 gives 1,
// and z changes sign.
constexpr float Ortho[16] = {1 / 1.5f, 0, 0, 0, 0, 1 / 1.5f, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1};

// An angle brought into [0, 360).
double Tour(double a)
{
    // fmod keeps the sign of its first argument: -90 stays -90 and then becomes 270, while 450
    // gives 90.
    a = std::fmod(a, 360.0);
    return a < 0 ? a + 360 : a;
}

} // namespace

// ------------------------------------------------------------------------------------- scene

void NCVueTournageScene::SetAngles(float premier, float second)
{
    if (m_pBrut) m_pBrut->SetAnglesCoupe(premier, second);
}

float NCVueTournageScene::GetPremier() const { return m_pBrut ? m_pBrut->GetAngleDebutCoupe() : 0.0f; }

float NCVueTournageScene::GetSecond() const { return m_pBrut ? m_pBrut->GetAngleOuvertureCoupe() : 90.0f; }

const float* NCVueTournageScene::GetMatriceModele() const { return Identite; }

const float* NCVueTournageScene::GetMatriceProjection() const { return Ortho; }

void NCVueTournageScene::InitEtatGL()
{
    const COLORREF fond = GetSysColor(COLOR_BTNFACE);
    glClearColor(GetRValue(fond) / 255.0f, GetGValue(fond) / 255.0f, GetBValue(fond) / 255.0f, 0.0f);
}

// With identite false the projection already loaded is multiplied, not replaced, which keeps a
// pick matrix set beforehand. The modelview is reset either way.
void NCVueTournageScene::AppliqueVue(bool identite)
{
    glMatrixMode(GL_PROJECTION);
    if (identite) glLoadIdentity();
    glOrtho(-1.5, 1.5, -1.5, 1.5, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

int NCVueTournageScene::Redessine()
{
    SetMode(0);
    ActiveContexte();
    if (!IsContexteGLCourant()) return 0;
    glRenderMode(GL_RENDER);
    InitEtatGL();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    AppliqueVue(true);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    DessineScene();
    glFlush();
    Echange();
    return 1;
}

// The name is loaded before glBegin, as OpenGL refuses it between glBegin and glEnd.
void NCVueTournageScene::Fleche(float angle, unsigned int nom)
{
    glLoadName(nom);
    glPushMatrix();
    glRotatef(angle, 0, 0, 1);
    glBegin(GL_LINES);
    glVertex3f(0, 0, 0);
    glVertex3f(1, 0, 0);
    glVertex3f(1, 0, 0);
    glVertex3f(0.8f, 0.15f, 0);
    glVertex3f(1, 0, 0);
    glVertex3f(0.8f, -0.15f, 0);
    glEnd();
    glPopMatrix();
}

void NCVueTournageScene::Arc(float debut, float fin, float rayon)
{
    const float ecart = std::fabs(fin - debut);
    const float sens = fin >= debut ? 1.0f : -1.0f;
    // The extra degree keeps the last point despite rounding: a span of 44.99 gives 45, so k
    // reaches 9. A span of 47 also stops at 45, but the head below sits at the exact end.
    const int limite = int(ecart) + 1;
    glBegin(GL_LINE_STRIP);
    for (int k = 0; 5 * k <= limite; ++k) {
        const double a = (debut + sens * 5.0f * float(k)) * PI / 180;
        glVertex3f(float(rayon * std::cos(a)), float(rayon * std::sin(a)), -0.1f);
    }
    glEnd();
    if (ecart <= 5) return;
    glPushMatrix();
    glRotatef(fin, 0, 0, 1);
    glBegin(GL_LINES);
    glVertex3f(rayon, 0, 0);
    glVertex3f(rayon - 0.075f, -0.1f * sens, 0.1f);
    glVertex3f(rayon, 0, 0);
    glVertex3f(rayon + 0.075f, -0.1f * sens, 0.1f);
    glEnd();
    glPopMatrix();
}

void NCVueTournageScene::DessineScene()
{
    const float a = GetPremier(), b = GetSecond();
    glInitNames();
    // glLoadName needs a name already on the stack; this 0 covers the cross and the circle and
    // means no arrow.
    glPushName(0);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    // The cross.
    glLineWidth(1);
    glEnable(GL_LINE_STIPPLE);
    glLineStipple(4, 0xAFAF);
    glColor3f(0.25f, 0.25f, 0.25f);
    glBegin(GL_LINES);
    // Depth, not drawing order, settles what covers what: cross at -0.9, circle at -0.5, arc lines
    // at -0.1, arrows at 0 in front of them.
    glVertex3f(-1.25f, 0, -0.9f);
    glVertex3f(1.25f, 0, -0.9f);
    glVertex3f(0, -1.25f, -0.9f);
    glVertex3f(0, 1.25f, -0.9f);
    glEnd();
    glDisable(GL_LINE_STIPPLE);
    // The circle.
    glLineWidth(2.5f);
    glColor3f(0, 0, 0);
    glBegin(GL_LINE_LOOP);
    for (int i = 0; i < 72; ++i) {
        const double t = i * 5 * PI / 180;
        glVertex3f(float(std::cos(t)), float(std::sin(t)), -0.5f);
    }
    glEnd();
    // The arrows.
    glColor3f(1, 0, 0);
    glLineWidth(3);
    Fleche(a, 1);
    Fleche(a + b, 2);
    // Back to 0, or the arcs would be picked as the second arrow.
    glLoadName(0);
    // The arcs.
    glLineWidth(2);
    glColor3f(1, 1, 0);
    Arc(0, a, 0.5f);
    glColor3f(0, 0, 1);
    Arc(a, a + b, 0.65f);
}

// ------------------------------------------------------------------------------------ control

BEGIN_MESSAGE_MAP(NCVueTournageCtrl, CGLWnd)
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

int NCVueTournageCtrl::GetObjetScene() const
{
    std::vector<CView*> vues;
    GetServicesVues().GetListeGLViews(vues);
    return int(vues.size());
}

// Different multiples of 45 and 30 are at least 15 apart, so the two bands never overlap. 42 gives
// 45, 62.3 gives 60, and 52.7 is near neither and gives 52.
float NCVueTournageCtrl::Accroche(float angle)
{
    for (int m = 0; m <= 315; m += 45)
        if (std::fabs(angle - float(m)) < 5) return float(m);
    for (int m = 0; m <= 330; m += 30)
        if (std::fabs(angle - float(m)) < 5) return float(m);
    return std::trunc(angle);
}

bool NCVueTournageCtrl::Glisse(CPoint point)
{
    NCVecteur3D pique;
    const unsigned int nom = m_scene.Selectionne(point.x, point.y, CGL::SELECTION_OBJET, &pique, 4);
    // The first arrow hit stays the dragged one until the button is released, even if the cursor
    // crosses the other. After a miss the number returns to 0, so a later move can still catch
    // one.
    if (m_nFleche == 0) m_nFleche = int(nom);
    if (m_nFleche != 1 && m_nFleche != 2) {
        m_nFleche = 0;
        return false;
    }
    double x, y;
    if (int(nom) == m_nFleche) {
        x = pique.x;
        y = pique.y;
    } else {
        // Off the arrow, the direction is taken from the window's centre with y turned upwards;
        // only the angle is used, so pixels will do.
        CRect r;
        GetClientRect(r);
        x = point.x - r.Width() / 2.0;
        y = r.Height() / 2.0 - point.y;
    }
    if (x == 0 && y == 0) return false;
    const float angle = float(Tour(std::atan2(y, x) * 180 / PI));
    float a = m_scene.GetPremier(), b = m_scene.GetSecond();
    if (m_nFleche == 1) {
        a = Accroche(angle);
    } else {
        // The opening is measured from the first arrow, between -180 and 180: a = 300 with the
        // cursor at 30 gives 90, a = 0 with it at 350 gives -10.
        double d = Tour(angle - a);
        if (d > 180) d -= 360;
        const float s = Accroche(float(d));
        // A zero or negative side closes an opening below 10 and leaves a larger one alone, so
        // dragging from 170 past 180 keeps 170 instead of jumping.
        if (s > 0)
            b = s;
        else if (b < 10)
            b = 0;
    }
    m_scene.SetAngles(a, b);
    m_scene.Redessine();
    GetServicesVues().RafraichitScenes();
    if (m_pDialogue) m_pDialogue->AfficheAngles();
    return true;
}

void NCVueTournageCtrl::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_bBouton) Glisse(point);
    CGLWnd::OnMouseMove(nFlags, point);
}

void NCVueTournageCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    // The press itself moves nothing; the arrow is looked for at the next mouse move.
    m_bBouton = true;
    CGLWnd::OnLButtonDown(nFlags, point);
}

void NCVueTournageCtrl::OnLButtonUp(UINT nFlags, CPoint point)
{
    m_bBouton = false;
    m_nFleche = 0;
    CGLWnd::OnLButtonUp(nFlags, point);
}

// ------------------------------------------------------------------------------------- dialog

BEGIN_MESSAGE_MAP(CSceneDlgVueTournage, NCPreTranslateDialog)
ON_EN_KILLFOCUS(CSceneDlgVueTournage::IDC_PREMIER, OnKillfocusAngle)
ON_EN_KILLFOCUS(CSceneDlgVueTournage::IDC_SECOND, OnKillfocusAngle)
END_MESSAGE_MAP()

CSceneDlgVueTournage::CSceneDlgVueTournage(NCBrut* brut, CWnd* parent)
    : NCPreTranslateDialog(IDD, parent), m_controle(this), m_fPremierInitial(brut ? brut->GetAngleDebutCoupe() : 0.0f),
      m_fSecondInitial(brut ? brut->GetAngleOuvertureCoupe() : 90.0f)
{
    m_controle.GetScene().SetBrut(brut);
}

// The window is destroyed here, while the dial and the image controls are still alive.
CSceneDlgVueTournage::~CSceneDlgVueTournage() { DestroyWindow(); }

BOOL CSceneDlgVueTournage::Cree(CWnd* parent) { return Create(IDD, parent); }

BOOL CSceneDlgVueTournage::OnInitDialog()
{
    NCPreTranslateDialog::OnInitDialog();
    SetDlgItemText(3076,
                   CatalogueMessages.GetMessage(2, MsgGeneral::GROUPE, MsgGeneral::TOURNAGE, MsgGeneral::ANGLE_DEPART));
    SetDlgItemText(
        3077, CatalogueMessages.GetMessage(2, MsgGeneral::GROUPE, MsgGeneral::TOURNAGE, MsgGeneral::ANGLE_OUVERTURE));
    SetDlgItemText(3081, CatalogueMessages.GetMessage(2, MsgGeneral::GROUPE, MsgGeneral::TOURNAGE,
                                                      MsgGeneral::FAITES_GLISSER_FLECHES_ROUGES));
    if (m_imagePremier.SubclassDlgItem(3078, this)) m_imagePremier.SetBitmapRessource(937);
    if (m_imageSecond.SubclassDlgItem(3079, this)) m_imageSecond.SetBitmapRessource(22903);
    if (CWnd* cadre = GetDlgItem(IDC_CADRE)) {
        CRect r;
        cadre->GetWindowRect(r);
        ScreenToClient(r);
        cadre->ShowWindow(SW_HIDE);
        m_controle.Create(nullptr, "Vue outil test", WS_CHILD | WS_VISIBLE, r, this, 0);
    }
    AfficheAngles();
    return TRUE;
}

void CSceneDlgVueTournage::AfficheAngles()
{
    m_fPremier = m_controle.GetScene().GetPremier();
    m_fSecond = m_controle.GetScene().GetSecond();
    CString t;
    FormateReel(t, m_fPremier);
    SetDlgItemText(IDC_PREMIER, t);
    FormateReel(t, m_fSecond);
    SetDlgItemText(IDC_SECOND, t);
}

// Both fields are read, whichever was left. Text that is not a number gives 0, and the opening is
// held between 0 and 180: 200 becomes 180, -20 becomes 0. The fields are then rewritten from the
// stock.
void CSceneDlgVueTournage::OnKillfocusAngle()
{
    CString t;
    GetDlgItemText(IDC_PREMIER, t);
    m_fPremier = std::strtof(t.c_str(), nullptr);
    GetDlgItemText(IDC_SECOND, t);
    m_fSecond = std::min(180.0f, std::max(0.0f, std::strtof(t.c_str(), nullptr)));
    m_controle.GetScene().SetAngles(m_fPremier, m_fSecond);
    AfficheAngles();
    m_controle.GetScene().Redessine();
    GetServicesVues().RafraichitScenes();
}

// Only the stock changes here; the redraw is left to the caller, as CSceneDlgParam::OnCancel does
// just after.
void CSceneDlgVueTournage::Annule() { m_controle.GetScene().SetAngles(m_fPremierInitial, m_fSecondInitial); }
