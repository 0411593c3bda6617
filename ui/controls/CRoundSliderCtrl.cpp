/*
 * Turns a slider into a round dial by converting between positions and angles. Mouse input passes
 * through AnglePoint and SetPositionDepuisPoint, keys through a wrapped step; both end in
 * SetPosition, which repaints at once, and in Notifie, which posts to the parent. CentreBouton
 * does the reverse conversion for OnPaint. Centre and radii come from CalculeGeometrie, which has
 * to run again whenever the size changes.
 */
#include "ui/controls/CRoundSliderCtrl.h"

#include <QApplication>
#include <QPainter>
#include <QRegion>
#include <QSlider>
#include <cmath>
#include <cstdio>

#include "platform/ui/CDC.h"
#include "platform/ui/TexteQt.h"
#include "platform/ui/WinControles.h"
#include "platform/ui/WinTouches.h"

IMPLEMENT_DYNAMIC(CRoundSliderCtrl, CSliderCtrl)

BEGIN_MESSAGE_MAP(CRoundSliderCtrl, CSliderCtrl)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
ON_WM_KEYDOWN()
ON_WM_KEYUP()
END_MESSAGE_MAP()

namespace {

constexpr double PI = 3.14159265358979323846;

QColor Systeme(QPalette::ColorRole role) { return QApplication::palette().color(QPalette::Active, role); }

// A midpoint circle whose pixels shade from the upper-left colour to the lower-right one by
// their angle around the centre.
void CercleOmbre(QPainter& p, int cx, int cy, int r, const QColor& haut, const QColor& bas)
{
    if (r <= 0) return;
    auto point = [&](int dx, int dy) {
        // The shift of 2.356, three quarters of pi, puts phi at 0 for the upper left, where the
        // weight is 1 and the colour is haut; at the lower right phi is near pi, the weight 0 and
        // the colour bas.
        double phi = -std::atan2(double(dy), double(dx)) - 2.356;
        if (phi < -3.1415) phi += 6.293;
        if (phi > 3.1415) phi = 6.293 - phi;
        const double w = (1 + std::cos(phi)) / 2;
        p.setPen(QColor(int(w * haut.red() + (1 - w) * bas.red()), int(w * haut.green() + (1 - w) * bas.green()),
                        int(w * haut.blue() + (1 - w) * bas.blue())));
        p.drawPoint(cx + dx, cy + dy);
    };
    // One eighth of the circle is computed and mirrored into the other seven. For r = 3 the points
    // are (0,3), (1,3) and (2,2); d tells when y has to drop.
    int x = 0, y = r, d = 1 - r;
    while (x <= y) {
        for (int sx : {-1, 1})
            for (int sy : {-1, 1}) {
                point(sx * x, sy * y);
                point(sx * y, sy * x);
            }
        if (d < 0) {
            d += 2 * x + 3;
        } else {
            d += 2 * (x - y) + 5;
            --y;
        }
        ++x;
    }
}

} // namespace

// Reached from both PreSubclassWindow and OnCreate, so a control attached to a dialog item and one
// created in code get the same setup. The range gives one position per degree.
void CRoundSliderCtrl::Initialise()
{
    SetRange(0, 359);
    SetLineSize(1);
    SetPageSize(10);
    CalculeGeometrie();
}

void CRoundSliderCtrl::PreSubclassWindow()
{
    CSliderCtrl::PreSubclassWindow();
    Initialise();
}

BOOL CRoundSliderCtrl::PreCreateWindow(CREATESTRUCT& cs) { return CSliderCtrl::PreCreateWindow(cs); }

int CRoundSliderCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CSliderCtrl::OnCreate(lpCreateStruct) == -1) return -1;
    Initialise();
    return 0;
}

int CRoundSliderCtrl::PasLigne() const
{
    auto* c = qobject_cast<QSlider*>(GetWidget());
    return c ? c->singleStep() : 1;
}

int CRoundSliderCtrl::PasPage() const
{
    auto* c = qobject_cast<QSlider*>(GetWidget());
    return c ? c->pageStep() : 10;
}

void CRoundSliderCtrl::CalculeGeometrie()
{
    CRect r;
    GetClientRect(r);
    // A client area of 100 by 80 gives the centre (50, 40), a radius of 40 and a knob radius of 4.
    // The knob radius is recomputed here, so a value from SetRayonBouton lasts until the next
    // resize.
    m_nCentreX = int(std::lround(r.Width() / 2.0));
    m_nCentreY = int(std::lround(r.Height() / 2.0));
    const int cote = std::min(r.Width(), r.Height());
    m_nRayon = cote / 2;
    m_nRayonBouton = std::max(1, cote / 20);
    // The mask cuts the corners off the widget, so they are neither painted nor clickable.
    if (QWidget* w = GetWidget()) w->setMask(QRegion(0, 0, r.Width(), r.Height(), QRegion::Ellipse));
    SetPos(0);
}

void CRoundSliderCtrl::OnSize(UINT nType, int cx, int cy)
{
    CSliderCtrl::OnSize(nType, cx, cy);
    CalculeGeometrie();
}

void CRoundSliderCtrl::Repeint() { RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW); }

void CRoundSliderCtrl::SetPosition(int position)
{
    SetPos(position);
    Repeint();
}

void CRoundSliderCtrl::SetTexte(const char* texte)
{
    m_texte = texte;
    Repeint();
}

void CRoundSliderCtrl::SetTexteFormate(long a, long b)
{
    char tampon[256];
    // The format may use at most two long values, in this order; the default uses the first.
    // Longer text is cut to 255 characters.
    std::snprintf(tampon, sizeof tampon, m_format.c_str(), a, b);
    SetTexte(tampon);
}

void CRoundSliderCtrl::Notifie(UINT code)
{
    // Posted, not sent: the parent handles it later, when the knob may have moved on, but the
    // message carries the position of this moment.
    if (CWnd* parent = GetParent()) parent->PostMessage(WM_HSCROLL, MAKEWPARAM(code, GetPos()), LPARAM(m_hWnd));
}

double CRoundSliderCtrl::AnglePoint(CPoint point) const
{
    double dx = point.x - m_nCentreX;
    const double dy = point.y - m_nCentreY;
    if (m_bInverse) dx = -dx;
    double angle;
    // The arctangent covers half a turn, so points left of the centre get 180 more: right of the
    // centre gives 90, left gives 270. With the zero at 225, the point on the right becomes 90 -
    // 225 + 360 = 225.
    if (dx != 0) {
        angle = 90 - std::atan(-dy / dx) * 180 / PI;
        if (dx < 0) angle += 180;
    } else {
        angle = dy >= 0 ? 180 : 0;
    }
    angle = std::fmod(angle - m_nZero, 360.0);
    if (angle < 0) angle += 360;
    return angle;
}

bool CRoundSliderCtrl::SetPositionDepuisPoint(CPoint point)
{
    const int m = GetRangeMin();
    const int n = GetRangeMax() - m + 1;
    const int p = GetPos();
    double a = AnglePoint(point);
    // With a sweep of 270, an angle of 300 lies 60 from the zero and 30 from the end, so it
    // becomes 270. A knob on the first half refuses it, which keeps it from jumping across the gap
    // during a drag.
    if (a > m_nAngleMax) {
        // The dead zone: the nearer end, only for a knob on that half of the sweep.
        const double versZero = std::fmod(360 - a, 360.0), versFin = a - m_nAngleMax;
        if (versZero < versFin) {
            if (p - m > m_nAngleMax / 2.0) return false;
            a = 0;
        } else {
            if (p - m < m_nAngleMax / 2.0) return false;
            a = m_nAngleMax;
        }
    }
    const int cible = m + int(std::floor(n * a / 360));
    if (cible == p) return false;
    const int sens = cible > p ? 1 : -1;
    // Going from 100 to 112 in a range of 360 positions paints 105 and 110, and the call after the
    // loop paints 112.
    for (int k = 1;; ++k) {
        const int etape = p + int(std::floor(n * 5.0 * k / 360)) * sens;
        if (sens > 0 ? etape >= cible : etape <= cible) break;
        SetPosition(etape);
    }
    SetPosition(cible);
    return true;
}

CPoint CRoundSliderCtrl::CentreBouton() const
{
    const int m = GetRangeMin(), e = GetRangeMax() + 1;
    // The inverse of AnglePoint: with the zero at 225, position 135 gives 360, thus 0, the top.
    // For the centre (50, 40), radius 40 and knob 4, the knob then stands at (50, 8), two knob
    // radii inside the edge.
    double angle = std::fmod(double(GetPos() - m) * 360 / (e - m) + m_nZero + 360, 360.0);
    if (m_bInverse) angle = 360 - angle;
    const double d = m_nRayon - 2 * m_nRayonBouton, t = angle * PI / 180;
    return CPoint(int(std::lround(m_nCentreX + d * std::sin(t))), int(std::lround(m_nCentreY - d * std::cos(t))));
}

// OnPaint fills the whole client area itself, so a separate erase would only add flicker.
BOOL CRoundSliderCtrl::OnEraseBkgnd(CDC*) { return TRUE; }

void CRoundSliderCtrl::OnPaint()
{
    CPaintDC dc(this);
    QPainter* p = dc.GetPeintre();
    if (!p) return;
    CRect r;
    GetClientRect(r);
    const QColor face = Systeme(QPalette::Button), clair = Systeme(QPalette::Light), ombre = Systeme(QPalette::Mid),
                 sombre = Systeme(QPalette::Shadow), lumiere = Systeme(QPalette::Midlight);
    p->fillRect(0, 0, r.Width(), r.Height(), face);
    // The end of the sweep.
    const double fin = (m_nZero + m_nAngleMax) * PI / 180;
    CercleOmbre(*p, int(std::lround(m_nCentreX + (m_nRayon + 3) * std::sin(fin))),
                int(std::lround(m_nCentreY - (m_nRayon + 3) * std::cos(fin))), 2, sombre, clair);
    // Three nested rings with opposed shading give the rim its relief. The knob below uses the
    // same means and swaps the colours while it is dragged, so it looks pressed.
    CercleOmbre(*p, m_nCentreX, m_nCentreY, m_nRayon - 2, sombre, clair);
    CercleOmbre(*p, m_nCentreX, m_nCentreY, m_nRayon - 3, clair, sombre);
    CercleOmbre(*p, m_nCentreX, m_nCentreY, m_nRayon - 4, lumiere, ombre);
    if (!m_texte.IsEmpty()) {
        if (CWnd* parent = GetParent()) p->setFont(parent->GetWidget() ? parent->GetWidget()->font() : p->font());
        p->setPen(IsWindowEnabled() ? Systeme(QPalette::ButtonText)
                                    : QApplication::palette().color(QPalette::Disabled, QPalette::ButtonText));
        p->drawText(QRect(0, 0, r.Width(), r.Height()), Qt::AlignCenter, QtDeTexte(m_texte.c_str()));
    }
    const CPoint b = CentreBouton();
    const int k = m_nRayonBouton;
    p->setPen(Qt::NoPen);
    p->setBrush(face);
    p->drawEllipse(QPoint(b.x, b.y), k, k);
    p->setBrush(Qt::NoBrush);
    if (m_bGlisse) {
        CercleOmbre(*p, b.x, b.y, k - 1, sombre, clair);
        CercleOmbre(*p, b.x, b.y, k - 2, ombre, lumiere);
    } else {
        CercleOmbre(*p, b.x, b.y, k - 1, clair, sombre);
        CercleOmbre(*p, b.x, b.y, k - 2, lumiere, ombre);
    }
}

void CRoundSliderCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (m_bGlisse) {
        Default();
        return;
    }
    (void)nFlags;
    m_bGlisse = true;
    m_bDeplace = false;
    // With the capture, moves and the release arrive even when the pointer leaves the dial.
    SetCapture();
    SetFocus();
    if (SetPositionDepuisPoint(point)) {
        m_bDeplace = true;
        Notifie(TB_THUMBTRACK);
    }
    // Needed even when the position did not change, as the knob now has its pressed look.
    Repeint();
}

void CRoundSliderCtrl::OnMouseMove(UINT, CPoint point)
{
    if (!m_bGlisse) {
        Default();
        return;
    }
    if (SetPositionDepuisPoint(point)) {
        m_bDeplace = true;
        Notifie(TB_THUMBTRACK);
        Repeint();
    }
}

void CRoundSliderCtrl::OnLButtonUp(UINT, CPoint point)
{
    if (!m_bGlisse) {
        Default();
        return;
    }
    // Cleared before the last move, so the knob is already painted as released while it travels.
    m_bGlisse = false;
    ReleaseCapture();
    if (SetPositionDepuisPoint(point)) {
        Notifie(TB_THUMBTRACK);
        m_bDeplace = true;
    }
    // The final position is announced only if the drag changed it at least once; a plain click on
    // the knob's own position stays silent.
    if (m_bDeplace) {
        Notifie(TB_THUMBPOSITION);
        m_bDeplace = false;
    }
    Repeint();
}

void CRoundSliderCtrl::OnKeyDown(UINT nChar, UINT, UINT)
{
    // The virtual keys from VK_PRIOR to VK_DOWN are contiguous: the page keys, End, Home and the
    // arrows.
    if (nChar < VK_PRIOR || nChar > VK_DOWN) {
        Default();
        return;
    }
    const int m = GetRangeMin(), e = GetRangeMax() + 1;
    auto enroule = [&](int v) {
        while (v < m) v += e - m;
        while (v >= e) v -= e - m;
        return v;
    };
    int v = GetPos();
    UINT code;
    switch (nChar) {
    case VK_PRIOR:
        // Wrapped first, then checked against the sweep: with 270, a page of 10 back from 5 gives
        // -5, then 355, which lies in the dead zone and becomes the minimum. With a full sweep of
        // 360 it stays 355, so the knob passes through the zero.
        v = enroule(v - PasPage());
        if (v > m_nAngleMax) v = m;
        code = TB_PAGEUP;
        break;
    case VK_NEXT:
        // Forward from 265 gives 275, held at 270; with a full sweep, 355 wraps to 5.
        v = std::min(enroule(v + PasPage()), m_nAngleMax);
        code = TB_PAGEDOWN;
        break;
    case VK_LEFT:
    case VK_DOWN:
        v = enroule(v - PasLigne());
        if (v > m_nAngleMax) v = m;
        code = TB_LINEUP;
        break;
    case VK_RIGHT:
    case VK_UP:
        v = std::min(enroule(v + PasLigne()), m_nAngleMax);
        code = TB_LINEDOWN;
        break;
    default: return; // Home and End do nothing
    }
    SetPosition(v);
    Notifie(code);
}

void CRoundSliderCtrl::OnKeyUp(UINT nChar, UINT, UINT)
{
    if (nChar < VK_PRIOR || nChar > VK_DOWN) {
        Default();
        return;
    }
    // Home and End moved nothing in OnKeyDown, so no end of movement is announced for them.
    if (nChar != VK_HOME && nChar != VK_END) Notifie(TB_ENDTRACK);
}
