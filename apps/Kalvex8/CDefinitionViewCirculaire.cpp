/*
 * Edits an arc through typed coordinates, sweep and radius, and through boxes for the held point,
 * the held dimension, the direction and the coupant flag. Remplit copies the arc into the
 * controls. An edit goes the other way: the field is read when it loses focus, a difference below
 * kSeuil is ignored, a Modifie method changes the profile and refreshes, and Etape records the
 * undo step. The held point and dimension are kept in the document, as m_modeBlocage,
 * m_pointBloque and m_modeArc, while the arc is looked up in the selection whenever it is needed.
 */
#include "apps/Kalvex8/CDefinitionViewCirculaire.h"

#include <cmath>

#include "apps/Kalvex8/GeometrieKalvex8.h"
#include "apps/Kalvex8/Kalvex8Doc.h"
#include "apps/Kalvex8/NCProfilPreference.h"
#include "services/application/ObjetsProgramme.h"
#include "apps/Kalvex8/NumerosKalvex8.h"

namespace kalvex {

// The edits are taken when they lose focus, not at each keystroke, so a half-typed figure never
// reshapes the arc. DefinitionPane::OnCommand has already stopped non-finite figures.
BEGIN_MESSAGE_MAP(CDefinitionViewCirculaire, DefinitionPane)
ON_EN_KILLFOCUS(CDefinitionViewCirculaire::IDC_DEBUT_X, OnDebutX)
ON_EN_KILLFOCUS(CDefinitionViewCirculaire::IDC_DEBUT_Y, OnDebutY)
ON_EN_KILLFOCUS(CDefinitionViewCirculaire::IDC_FIN_X, OnFinX)
ON_EN_KILLFOCUS(CDefinitionViewCirculaire::IDC_FIN_Y, OnFinY)
ON_EN_KILLFOCUS(CDefinitionViewCirculaire::IDC_CENTRE_X, OnCentreX)
ON_EN_KILLFOCUS(CDefinitionViewCirculaire::IDC_CENTRE_Y, OnCentreY)
ON_EN_KILLFOCUS(CDefinitionViewCirculaire::IDC_BALAYAGE, OnBalayage)
ON_EN_KILLFOCUS(CDefinitionViewCirculaire::IDC_RAYON, OnRayon)
ON_BN_CLICKED(CDefinitionViewCirculaire::IDC_COUPANT, OnCoupant)
ON_BN_CLICKED(CDefinitionViewCirculaire::IDC_SENS, OnSens)
ON_BN_CLICKED(CDefinitionViewCirculaire::IDC_BLOQUE_DEBUT, OnBloqueDebut)
ON_BN_CLICKED(CDefinitionViewCirculaire::IDC_BLOQUE_FIN, OnBloqueFin)
ON_BN_CLICKED(CDefinitionViewCirculaire::IDC_BLOQUE_CENTRE, OnBloqueCentre)
ON_BN_CLICKED(CDefinitionViewCirculaire::IDC_MAINTIEN_ANGLE, MaintientAngle)
ON_BN_CLICKED(CDefinitionViewCirculaire::IDC_MAINTIEN_RAYON, MaintientRayon)
END_MESSAGE_MAP()

namespace {

// Fields show rounded figures, so one left untouched can read back slightly changed. A radius of
// 12.34567 shown with three decimals reads 12.346; the gap of 0.00033 is under this threshold and
// no edit is made. It applies to lengths and to angles in degrees alike.
constexpr float kSeuil = 0.001f;

float Degres(float radians) { return radians * 180.0f / kPi; }

} // namespace

BOOL CDefinitionViewCirculaire::OnInitDialog()
{
    CDialog::OnInitDialog();
    EcritLibelles(MsgKalvexDefinitionArc::GROUPE);
    const auto texte = [](int b, int c) {
        return CatalogueMessages.GetMessage(2, MsgKalvexDefinitionArc::GROUPE, b, c);
    };
    SetDlgItemText(1044, texte(MsgKalvexDefinitionArc::RUBRIQUE_COORDONNEES, MsgKalvexDefinitionArc::CENTRE));
    SetDlgItemText(1059, texte(MsgKalvexDefinitionArc::RUBRIQUE_COTES, MsgKalvexDefinitionArc::ANGLE_DEGRES));
    SetDlgItemText(1061, texte(MsgKalvexDefinitionArc::RUBRIQUE_COTES, MsgKalvexDefinitionArc::RAYON));
    SetDlgItemText(IDC_SENS, texte(MsgKalvexDefinitionArc::SENS_TRIGONOMETRIQUE, 0));
    return TRUE;
}

// Null without a document, without a first selected element, or when that element is not an arc
// (m_type 1). A non-null result therefore also means that Document() is not null, which the
// Modifie methods rely on.
NCVecteur2DEvolue* CDefinitionViewCirculaire::Arc() const
{
    Kalvex8Doc* d = Document();
    NCVecteur2DEvolue* e = d ? d->ElementSelectionne(0) : nullptr;
    return e && e->m_type == 1 ? e : nullptr;
}

void CDefinitionViewCirculaire::Remplit(NCVecteur2DEvolue* a)
{
    Kalvex8Doc* d = Document();
    if (!a || a->m_type != 1 || !d) return;
    // An end shared by two selected neighbours takes precedence over the user's own choice in
    // m_modeBlocage. Otherwise that choice is applied again, with the start as the default. Each
    // refill thus passes through Bloque, which renews m_pointBloque from the arc's present
    // coordinates after an edit.
    if (const int relation = d->ExtremiteCommune()) {
        d->BloqueExtremiteCommune(relation);
    } else {
        switch (d->m_modeBlocage) {
        case Kalvex8Doc::BLOQUE_FIN: BloqueFin(false); break;
        case Kalvex8Doc::BLOQUE_CENTRE: BloqueCentre(false); break;
        default: BloqueDebut(false); break;
        }
    }
    if (d->m_modeArc == Kalvex8Doc::ARC_BALAYAGE)
        MaintientAngle();
    else
        MaintientRayon();
    const NCVecteur2DEvolue::Arc& arc = a->m_arc;
    EcritValeur(IDC_DEBUT_X, arc.start.x);
    EcritValeur(IDC_DEBUT_Y, arc.start.y);
    EcritValeur(IDC_FIN_X, arc.end.x);
    EcritValeur(IDC_FIN_Y, arc.end.y);
    EcritValeur(IDC_CENTRE_X, arc.center.x);
    EcritValeur(IDC_CENTRE_Y, arc.center.y);
    EcritValeur(IDC_BALAYAGE, Degres(a->GetBalayage()));
    EcritValeur(IDC_RAYON, a->GetRayon());
    // Both boxes are ticked when the stored value is 0, so OnCoupant and OnSens must read them
    // back with the same inversion.
    CheckDlgButton(IDC_COUPANT, a->coupant == 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_SENS, arc.direction == 0 ? BST_CHECKED : BST_UNCHECKED);
}

void CDefinitionViewCirculaire::RemplitSelection()
{
    Kalvex8Doc* d = Document();
    if (!d || d->GetNombreSelection() == 0) return;
    if (NCVecteur2DEvolue* e = d->ElementSelectionne(0)) Remplit(e);
}

// Makes the three boxes act as one choice and greys the coordinates of the held point, leaving the
// other two points open to typing: with BLOQUE_CENTRE, only the centre's fields are closed. With
// desactive the boxes themselves are greyed too. Without a selected arc only the ticks change, and
// the document keeps its previous lock.
void CDefinitionViewCirculaire::Bloque(int mode, bool desactive)
{
    CheckDlgButton(IDC_BLOQUE_DEBUT, mode == Kalvex8Doc::BLOQUE_DEBUT ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_BLOQUE_FIN, mode == Kalvex8Doc::BLOQUE_FIN ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_BLOQUE_CENTRE, mode == Kalvex8Doc::BLOQUE_CENTRE ? BST_CHECKED : BST_UNCHECKED);
    Kalvex8Doc* d = Document();
    NCVecteur2DEvolue* a = Arc();
    if (!d || !a) return;
    const NCVecteur2DEvolue::Arc& arc = a->m_arc;
    d->m_pointBloque = mode == Kalvex8Doc::BLOQUE_DEBUT ? arc.start
                       : mode == Kalvex8Doc::BLOQUE_FIN ? arc.end
                                                        : arc.center;
    d->m_modeBlocage = mode;
    Active({IDC_DEBUT_X, IDC_DEBUT_Y}, mode != Kalvex8Doc::BLOQUE_DEBUT);
    Active({IDC_FIN_X, IDC_FIN_Y}, mode != Kalvex8Doc::BLOQUE_FIN);
    Active({IDC_CENTRE_X, IDC_CENTRE_Y}, mode != Kalvex8Doc::BLOQUE_CENTRE);
    Active({IDC_BLOQUE_DEBUT, IDC_BLOQUE_FIN, IDC_BLOQUE_CENTRE}, !desactive);
    RedessineVues();
}

void CDefinitionViewCirculaire::BloqueDebut(bool desactive) { Bloque(Kalvex8Doc::BLOQUE_DEBUT, desactive); }
void CDefinitionViewCirculaire::BloqueFin(bool desactive) { Bloque(Kalvex8Doc::BLOQUE_FIN, desactive); }
void CDefinitionViewCirculaire::BloqueCentre(bool desactive) { Bloque(Kalvex8Doc::BLOQUE_CENTRE, desactive); }

// The held dimension is greyed and the other one opened: with the angle held, only the radius can
// be typed. ExtremiteTapee later reads m_modeArc to decide whether a typed end must stay on the
// present circle.
void CDefinitionViewCirculaire::MaintientAngle()
{
    CheckDlgButton(IDC_MAINTIEN_ANGLE, BST_CHECKED);
    CheckDlgButton(IDC_MAINTIEN_RAYON, BST_UNCHECKED);
    if (Kalvex8Doc* d = Document()) d->m_modeArc = Kalvex8Doc::ARC_BALAYAGE;
    Active({IDC_RAYON}, true);
    Active({IDC_BALAYAGE}, false);
}

void CDefinitionViewCirculaire::MaintientRayon()
{
    CheckDlgButton(IDC_MAINTIEN_RAYON, BST_CHECKED);
    CheckDlgButton(IDC_MAINTIEN_ANGLE, BST_UNCHECKED);
    if (Kalvex8Doc* d = Document()) d->m_modeArc = Kalvex8Doc::ARC_RAYON;
    Active({IDC_BALAYAGE}, true);
    Active({IDC_RAYON}, false);
}

// Changes the geometry and refreshes, but records no undo step; the caller does that with Etape.
// An element that is not an arc is refreshed without being moved.
void CDefinitionViewCirculaire::ModifieDebut(const NCVecteur2D& p)
{
    Kalvex8Doc* d = Document();
    NCVecteur2DEvolue* e = d ? d->ElementSelectionne(0) : nullptr;
    if (!e) return;
    if (e->m_type == 1) d->GetProfil()->SetDebutSelection(p, 0);
    Actualise();
}

void CDefinitionViewCirculaire::ModifieFin(const NCVecteur2D& p)
{
    Kalvex8Doc* d = Document();
    NCVecteur2DEvolue* e = d ? d->ElementSelectionne(0) : nullptr;
    if (!e) return;
    if (e->m_type == 1) d->GetProfil()->SetFinSelection(p, 0);
    Actualise();
}

void CDefinitionViewCirculaire::ModifieCentre(const NCVecteur2D& p)
{
    NCVecteur2DEvolue* a = Arc();
    if (!a) return;
    Document()->GetProfil()->SetCentre(a, p);
    Actualise();
}

// The sweep is expected in radians, whereas the field shows degrees; OnBalayage converts.
void CDefinitionViewCirculaire::ModifieAngle(float balayage)
{
    NCVecteur2DEvolue* a = Arc();
    if (!a) return;
    Document()->GetProfil()->SetBalayage(a, balayage);
    Actualise();
}

void CDefinitionViewCirculaire::ModifieRayon(float rayon)
{
    NCVecteur2DEvolue* a = Arc();
    if (!a) return;
    Document()->GetProfil()->SetRayon(a, rayon);
    Actualise();
}

// Finds where the vertical line at x meets the arc's full circle and returns the number of points.
// With centre (10, 5) and radius 5, x = 13 gives h = sqrt(25 - 9) = 4, hence (13, 1) and (13, 9).
// x = 15 touches the circle and returns 1 with both points at (15, 5). x = 16 misses it and
// returns 0, leaving p1 and p2 untouched.
int CDefinitionViewCirculaire::PointsCercleX(float x, NCVecteur2D& p1, NCVecteur2D& p2) const
{
    const NCVecteur2DEvolue* a = Arc();
    if (!a) return 0;
    const NCVecteur2D& c = a->m_arc.center;
    const float r = a->GetRayon();
    if (x < c.x - r || x > c.x + r) return 0;
    // Near the edge of the circle, rounding can make the difference slightly negative, and the
    // square root would then be NaN; the floor at 0 prevents that.
    const float h = std::sqrt(std::max(0.0f, r * r - (x - c.x) * (x - c.x)));
    p1 = NCVecteur2D(x, c.y - h);
    p2 = NCVecteur2D(x, c.y + h);
    return x == c.x - r || x == c.x + r ? 1 : 2;
}

// The same for a horizontal line: with centre (10, 5) and radius 5, y = 9 gives h = sqrt(25 - 16)
// = 3, hence (7, 9) and (13, 9).
int CDefinitionViewCirculaire::PointsCercleZ(float y, NCVecteur2D& p1, NCVecteur2D& p2) const
{
    const NCVecteur2DEvolue* a = Arc();
    if (!a) return 0;
    const NCVecteur2D& c = a->m_arc.center;
    const float r = a->GetRayon();
    if (y < c.y - r || y > c.y + r) return 0;
    const float h = std::sqrt(std::max(0.0f, r * r - (y - c.y) * (y - c.y)));
    p1 = NCVecteur2D(c.x - h, y);
    p2 = NCVecteur2D(c.x + h, y);
    return y == c.y - r || y == c.y + r ? 1 : 2;
}

// Serves the four fields of the two ends; id tells which end is meant and which axis was typed.
// With the angle held, the point goes to the profile as typed. With the radius held, the typed
// coordinate is kept and the other is recomputed so that the end stays on the circle.
void CDefinitionViewCirculaire::ExtremiteTapee(int id)
{
    NCVecteur2DEvolue* a = Arc();
    Kalvex8Doc* d = Document();
    if (!a || !d) return;
    const bool debut = id == IDC_DEBUT_X || id == IDC_DEBUT_Y;
    const bool enX = id == IDC_DEBUT_X || id == IDC_FIN_X;
    const NCVecteur2DEvolue::Arc arc = a->m_arc;
    const NCVecteur2D actuel = debut ? arc.start : arc.end;
    NCVecteur2D q(LitValeur(debut ? IDC_DEBUT_X : IDC_FIN_X), LitValeur(debut ? IDC_DEBUT_Y : IDC_FIN_Y));
    // Only the axis of the field just left is compared, so rounding in its neighbour cannot
    // trigger an edit.
    if (std::fabs(enX ? q.x - actuel.x : q.y - actuel.y) < kSeuil) return;
    if (d->m_modeArc == Kalvex8Doc::ARC_RAYON) {
        NCVecteur2D p1, p2;
        const int n = enX ? PointsCercleX(q.x, p1, p2) : PointsCercleZ(q.y, p1, p2);
        if (n == 0) {
            // No point of the circle has this coordinate, so the present end is used again and the
            // refill brings back its figures.
            q = actuel;
        } else if (n == 1) {
            q = p1;
        } else {
            // The candidate whose arc turns least from the present one.
            const auto ecart = [&](const NCVecteur2D& p) {
                // The trial arc is a copy, so measuring a candidate does not disturb the real one.
                // With centre (0, 0), radius 5 and the end at (4, 3), typing X = 3 gives (3, -4)
                // and (3, 4). The end angle is now about 36.9 degrees and (3, 4) lies at about
                // 53.1, the smaller turn, so it is chosen. A tie goes to p2.
                NCVecteur2DEvolue candidat = *a;
                if (debut) {
                    candidat.SetArc(arc.center, p, arc.end, arc.direction);
                    return std::fabs(Degres(candidat.GetAngleDebut()) - Degres(a->GetAngleDebut()));
                }
                candidat.SetArc(arc.center, arc.start, p, arc.direction);
                return std::fabs(Degres(candidat.GetAngleFin()) - Degres(a->GetAngleFin()));
            };
            q = ecart(p1) < ecart(p2) ? p1 : p2;
        }
    }
    if (debut)
        ModifieDebut(q);
    else
        ModifieFin(q);
    Etape();
}

void CDefinitionViewCirculaire::CentreTape(int id)
{
    NCVecteur2DEvolue* a = Arc();
    if (!a) return;
    const NCVecteur2D q(LitValeur(IDC_CENTRE_X), LitValeur(IDC_CENTRE_Y));
    // This is a reference into the arc, so the comparison has to come before ModifieCentre moves
    // the centre.
    const NCVecteur2D& c = a->m_arc.center;
    if (std::fabs(id == IDC_CENTRE_X ? q.x - c.x : q.y - c.y) < kSeuil) return;
    ModifieCentre(q);
    Etape();
}

void CDefinitionViewCirculaire::OnBalayage()
{
    NCVecteur2DEvolue* a = Arc();
    if (!a) return;
    const float v = LitValeur(IDC_BALAYAGE);
    if (std::fabs(v - Degres(a->GetBalayage())) < kSeuil) return;
    // The typed degrees become radians here: 90 is passed on as about 1.5708.
    ModifieAngle(v * kPi / 180.0f);
    Etape();
}

void CDefinitionViewCirculaire::OnRayon()
{
    NCVecteur2DEvolue* a = Arc();
    if (!a) return;
    const float r = LitValeur(IDC_RAYON);
    if (std::fabs(r - a->GetRayon()) < kSeuil) return;
    ModifieRayon(r);
    Etape();
}

void CDefinitionViewCirculaire::OnCoupant()
{
    Kalvex8Doc* d = Document();
    NCVecteur2DEvolue* e = d ? d->ElementSelectionne(0) : nullptr;
    if (!e) return;
    // The flag is set on the element itself, whatever its type, and must be in place before
    // EnregistreEtape records the step. Actualise then refills the pane, so Etape is not needed.
    e->coupant = IsDlgButtonChecked(IDC_COUPANT) ? 0 : 1;
    d->EnregistreEtape();
    Actualise();
}

void CDefinitionViewCirculaire::OnSens()
{
    Kalvex8Doc* d = Document();
    NCVecteur2DEvolue* e = d ? d->ElementSelectionne(0) : nullptr;
    if (!e) return;
    const bool coche = IsDlgButtonChecked(IDC_SENS) != 0;
    // A copy by value, because SetArc rewrites the very arc its arguments are taken from.
    const NCVecteur2DEvolue::Arc arc = e->m_arc;
    // The arc is rebuilt only when the box and the stored direction disagree. Centre and ends stay
    // put and only the way round changes, so a quarter turn becomes the three-quarter turn on the
    // other side.
    if ((coche && arc.direction != 0) || (!coche && arc.direction == 0))
        e->SetArc(arc.center, arc.start, arc.end, arc.direction == 0 ? 1 : 0);
    d->EnregistreEtape();
    Actualise();
}

} // namespace kalvex
