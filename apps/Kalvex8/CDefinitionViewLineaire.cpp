/*
 * Fills and reads the pane that shows one straight piece of the profile. Remplit writes the piece
 * into the fields; a handler then compares a typed value with the present geometry, moves an end
 * or applies a dimension, calls Actualise and records a step with Etape. A straight piece stores
 * its end alone, its start being the end of the element before it, so a moved end also concerns
 * the neighbours. The blocked end and the held direction are kept in the document, where the
 * handlers find them again.
 */
#include "apps/Kalvex8/CDefinitionViewLineaire.h"

#include <cmath>

#include "apps/Kalvex8/GeometrieKalvex8.h"
#include "apps/Kalvex8/Kalvex8Doc.h"
#include "apps/Kalvex8/NCProfilPreference.h"
#include "services/application/ObjetsProgramme.h"
#include "apps/Kalvex8/NumerosKalvex8.h"

namespace kalvex {

// The edit fields answer to the loss of focus rather than to keystrokes, so a half-typed number
// does not reach the geometry.
BEGIN_MESSAGE_MAP(CDefinitionViewLineaire, DefinitionPane)
ON_EN_KILLFOCUS(CDefinitionViewLineaire::IDC_DEBUT_X, OnDebutX)
ON_EN_KILLFOCUS(CDefinitionViewLineaire::IDC_DEBUT_Y, OnDebutY)
ON_EN_KILLFOCUS(CDefinitionViewLineaire::IDC_FIN_X, OnFinX)
ON_EN_KILLFOCUS(CDefinitionViewLineaire::IDC_FIN_Y, OnFinY)
ON_EN_KILLFOCUS(CDefinitionViewLineaire::IDC_LONGUEUR, OnLongueur)
ON_EN_KILLFOCUS(CDefinitionViewLineaire::IDC_DX, OnDx)
ON_EN_KILLFOCUS(CDefinitionViewLineaire::IDC_DY, OnDy)
ON_EN_KILLFOCUS(CDefinitionViewLineaire::IDC_ANGLE_X, OnAngleX)
ON_EN_KILLFOCUS(CDefinitionViewLineaire::IDC_ANGLE_Y, OnAngleY)
ON_BN_CLICKED(CDefinitionViewLineaire::IDC_COUPANT, OnCoupant)
ON_BN_CLICKED(CDefinitionViewLineaire::IDC_BLOQUE_DEBUT, OnBloqueDebut)
ON_BN_CLICKED(CDefinitionViewLineaire::IDC_BLOQUE_FIN, OnBloqueFin)
ON_BN_CLICKED(CDefinitionViewLineaire::IDC_MAINTIEN, OnMaintien)
END_MESSAGE_MAP()

namespace {

// A typed coordinate or dimension closer than this to the present one counts as no edit: nothing
// moves and no step is recorded.
constexpr float kSeuil = 0.001f;

} // namespace

BOOL CDefinitionViewLineaire::OnInitDialog()
{
    CDialog::OnInitDialog();
    EcritLibelles(MsgKalvexDefinitionLigne::GROUPE);
    const auto texte = [](int b, int c) {
        return CatalogueMessages.GetMessage(2, MsgKalvexDefinitionLigne::GROUPE, b, c);
    };
    // The axis names come from the profile preferences, so the labels that mention an axis are
    // joined here from a catalogue text and that name.
    const CString h = GetPreferencesProfil().NomAxeHorizontal(true), v = GetPreferencesProfil().NomAxeVertical(true);
    SetDlgItemText(1044, texte(MsgKalvexDefinitionLigne::RUBRIQUE_COTES, MsgKalvexDefinitionLigne::LONGUEUR));
    SetDlgItemText(1049, texte(MsgKalvexDefinitionLigne::RUBRIQUE_COTES, MsgKalvexDefinitionLigne::ETENDUE) + " " + h);
    SetDlgItemText(1051, texte(MsgKalvexDefinitionLigne::RUBRIQUE_COTES, MsgKalvexDefinitionLigne::ETENDUE) + " " + v);
    SetDlgItemText(1081, texte(MsgKalvexDefinitionLigne::RUBRIQUE_ORIENTATION, 0));
    SetDlgItemText(1082,
                   texte(MsgKalvexDefinitionLigne::RUBRIQUE_ORIENTATION, MsgKalvexDefinitionLigne::RAPPORT) + " " + h);
    SetDlgItemText(1083,
                   texte(MsgKalvexDefinitionLigne::RUBRIQUE_ORIENTATION, MsgKalvexDefinitionLigne::RAPPORT) + " " + v);
    SetDlgItemText(1065, texte(MsgKalvexDefinitionLigne::RUBRIQUE_ORIENTATION,
                               MsgKalvexDefinitionLigne::TOUJOURS_MAINTENIR_ORIENTATION));
    return TRUE;
}

NCVecteur2DEvolue* CDefinitionViewLineaire::Selection() const
{
    Kalvex8Doc* d = Document();
    return d ? d->ElementSelectionne(0) : nullptr;
}

// A null element, or one that is not straight, leaves the fields as they were.
void CDefinitionViewLineaire::Remplit(NCVecteur2DEvolue* e)
{
    Kalvex8Doc* d = Document();
    if (!e || e->m_type != 0 || !d || !d->GetProfil()) return;
    NCProfilGraph& profil = *d->GetProfil();
    NCVecteur2D s;
    // The start is not stored in the piece: it is the end of a preceding arc or the point of a
    // preceding straight piece.
    if (const NCVecteur2DEvolue* avant = profil.Precedent(e, false)) {
        const bool arc = avant->m_type == 1;
        s = arc ? avant->m_arc.end : avant->m_point;
        Active({IDC_DEBUT_X, IDC_DEBUT_Y}, !arc);
    }
    const NCVecteur2D f = e->m_point;
    // A nonzero relation takes precedence over the saved mode; without one, any mode other than
    // BLOQUE_FIN blocks the start. BloqueDebut and BloqueFin work on the selected element, not on
    // e.
    if (const int relation = d->ExtremiteCommune())
        d->BloqueExtremiteCommune(relation);
    else if (d->m_modeBlocage == Kalvex8Doc::BLOQUE_FIN)
        BloqueFin(false);
    else
        BloqueDebut(false);
    // The document gets its own value back unchanged; the call serves to enable or grey the angle
    // fields.
    SetMaintienOrientation(d->m_maintienOrientation);
    EcritValeur(IDC_DEBUT_X, s.x);
    EcritValeur(IDC_DEBUT_Y, s.y);
    EcritValeur(IDC_FIN_X, f.x);
    EcritValeur(IDC_FIN_Y, f.y);
    EcritValeur(IDC_LONGUEUR, s.Distance(f));
    EcritValeur(IDC_DX, f.x - s.x);
    EcritValeur(IDC_DY, f.y - s.y);
    CheckDlgButton(IDC_COUPANT, e->coupant == 0 ? BST_CHECKED : BST_UNCHECKED);
    // From (0,0) to (10,10) the angle is 45 degrees against the horizontal axis and 45 - 90 = -45
    // against the vertical one. OnAngleY adds the same 90 back, so the two must change together.
    const float a = std::atan2(f.y - s.y, f.x - s.x) * 180.0f / kPi;
    EcritValeur(IDC_ANGLE_X, a);
    EcritValeur(IDC_ANGLE_Y, a - 90.0f);
}

void CDefinitionViewLineaire::RemplitSelection()
{
    Kalvex8Doc* d = Document();
    if (!d) return;
    if (d->IsElementSelectionne()) {
        Remplit(d->ElementSelectionne(0));
    } else if (d->IsCoteSelectionnee()) {
        // A selected dimension shows the piece it measures; Remplit accepts a null element.
        if (NCProfilCote* cote = d->CoteSelectionnee(0)) Remplit(cote->GetElement());
    }
}

// Keeps the start in place, so its fields are greyed and those of the end opened. The buttons are
// set even when no straight piece is selected; desactive also greys the two buttons, which takes
// the choice from the user.
void CDefinitionViewLineaire::BloqueDebut(bool desactive)
{
    CheckDlgButton(IDC_BLOQUE_DEBUT, BST_CHECKED);
    CheckDlgButton(IDC_BLOQUE_FIN, BST_UNCHECKED);
    Kalvex8Doc* d = Document();
    NCVecteur2DEvolue* e = Selection();
    if (!d || !e || e->m_type != 0) return;
    const NCVecteur2DEvolue* avant = d->GetProfil()->Precedent(e, false);
    if (!avant) return;
    d->m_pointBloque = avant->m_type == 1 ? avant->m_arc.end : avant->m_point;
    d->m_modeBlocage = Kalvex8Doc::BLOQUE_DEBUT;
    Active({IDC_DEBUT_X, IDC_DEBUT_Y}, false);
    Active({IDC_FIN_X, IDC_FIN_Y}, true);
    Active({IDC_BLOQUE_DEBUT, IDC_BLOQUE_FIN}, !desactive);
    RedessineVues();
}

// Mirror of BloqueDebut; it needs no preceding element because the end is the piece's own point.
void CDefinitionViewLineaire::BloqueFin(bool desactive)
{
    CheckDlgButton(IDC_BLOQUE_DEBUT, BST_UNCHECKED);
    CheckDlgButton(IDC_BLOQUE_FIN, BST_CHECKED);
    Kalvex8Doc* d = Document();
    NCVecteur2DEvolue* e = Selection();
    if (!d || !e || e->m_type != 0) return;
    d->m_pointBloque = e->m_point;
    d->m_modeBlocage = Kalvex8Doc::BLOQUE_FIN;
    Active({IDC_DEBUT_X, IDC_DEBUT_Y}, true);
    Active({IDC_FIN_X, IDC_FIN_Y}, false);
    Active({IDC_BLOQUE_DEBUT, IDC_BLOQUE_FIN}, !desactive);
    RedessineVues();
}

// Moves the start by moving the point of the preceding straight piece. Recording the step is left
// to the caller.
void CDefinitionViewLineaire::DeplaceDebut(const NCVecteur2D& p)
{
    Kalvex8Doc* d = Document();
    NCVecteur2DEvolue* e = d ? d->ElementSelectionne(0) : nullptr;
    if (!e) return;
    if (e->m_type == 0) {
        NCProfilGraph& profil = *d->GetProfil();
        NCVecteur2DEvolue* avant = profil.Precedent(e, false);
        if (!avant) return;
        if (avant->m_type == 0) avant->m_point = p;
        // In a closed profile the first element's point and the end of the last piece are the same
        // place, so a straight last piece has to follow or the outline would open.
        if (avant == profil.Premier() && profil.IsFerme()) {
            NCVecteur2DEvolue* dernier = profil.DernierElement();
            if (dernier->m_type == 0) dernier->m_point = p;
        }
    }
    Actualise();
}

void CDefinitionViewLineaire::DeplaceFin(const NCVecteur2D& p)
{
    Kalvex8Doc* d = Document();
    NCVecteur2DEvolue* e = d ? d->ElementSelectionne(0) : nullptr;
    if (!e) return;
    if (e->m_type == 0) {
        NCProfilGraph& profil = *d->GetProfil();
        e->m_point = p;
        NCVecteur2DEvolue* apres = profil.Suivant(e, false);
        // A straight follower takes its start from the point just set, but an arc stores its own
        // start and has to be carried along.
        if (apres && apres->m_type == 1) TranslateArcs(apres, p);
        if (e == profil.DernierElement() && profil.IsFerme()) {
            NCVecteur2DEvolue* premier = profil.Premier();
            if (premier->m_type == 0)
                premier->m_point = p;
            else
                TranslateArcs(premier, p);
        }
    }
    Actualise();
}

// Shifts the arc whole, so its radius and sweep stay, then does the same for the arcs that follow
// it directly. With a start at (10,0) and p at (12,1) the shift is (2,1), and the next arc is
// carried to this one's new end. The chain stops at the first element that is not an arc.
void CDefinitionViewLineaire::TranslateArcs(NCVecteur2DEvolue* arc, const NCVecteur2D& p)
{
    Kalvex8Doc* d = Document();
    if (!arc || arc->m_type != 1 || !d) return;
    arc->Translate(p - arc->m_arc.start);
    NCVecteur2DEvolue* apres = d->GetProfil()->Suivant(arc, false);
    if (apres && apres->m_type == 1) TranslateArcs(apres, arc->m_arc.end);
}

void CDefinitionViewLineaire::CoordonneeTapee(int id)
{
    Kalvex8Doc* d = Document();
    NCVecteur2DEvolue* e = Selection();
    if (!d || !e || e->m_type != 0) return;
    NCProfilGraph& profil = *d->GetProfil();
    const bool debut = id == IDC_DEBUT_X || id == IDC_DEBUT_Y;
    const bool enX = id == IDC_DEBUT_X || id == IDC_FIN_X;
    // Both coordinates of the end are read, since a point moves as a whole, but the test below
    // looks at the typed one alone.
    NCVecteur2D q(LitValeur(debut ? IDC_DEBUT_X : IDC_FIN_X), LitValeur(debut ? IDC_DEBUT_Y : IDC_FIN_Y));
    const NCVecteur2D actuel = debut ? profil.PointDebut(e) : profil.PointFin(e);
    if (std::fabs(enX ? q.x - actuel.x : q.y - actuel.y) < kSeuil) return;
    // With the direction held, the other coordinate is recomputed on the segment, so the piece
    // grows or shrinks along its own line.
    if (d->m_maintienOrientation) {
        if (enX)
            q.y = profil.YSurSegment(q.x, q.y);
        else
            q.x = profil.XSurSegment(q.x, q.y);
    }
    if (debut)
        DeplaceDebut(q);
    else
        DeplaceFin(q);
    Etape();
}

// sorte is 0 for the length, 1 for the horizontal extent and 2 for the vertical one, and
// AppliqueValeurSegment receives the same number. From (0,0) to (3,4) the present values are 5, 3
// and 4.
void CDefinitionViewLineaire::DimensionTapee(int id, int sorte)
{
    Kalvex8Doc* d = Document();
    NCVecteur2DEvolue* e = Selection();
    if (!d || !e || e->m_type != 0) return;
    NCProfilGraph& profil = *d->GetProfil();
    const NCVecteur2D s = profil.PointDebut(e), f = profil.PointFin(e);
    float v = LitValeur(id);
    const float actuel = sorte == 0 ? s.Distance(f) : sorte == 1 ? std::fabs(f.x - s.x) : std::fabs(f.y - s.y);
    if (std::fabs(v - actuel) < kSeuil) return;
    if (sorte == 0) v = std::fabs(v);
    profil.AppliqueValeurSegment(v, sorte);
    Actualise();
    Etape();
}

void CDefinitionViewLineaire::OnAngleX() { SetDirection(LitValeur(IDC_ANGLE_X) * kPi / 180.0f); }

void CDefinitionViewLineaire::OnAngleY() { SetDirection((LitValeur(IDC_ANGLE_Y) + 90.0f) * kPi / 180.0f); }

// Turns the piece about its blocked end and keeps its length; the angle is in radians from the
// horizontal axis.
void CDefinitionViewLineaire::SetDirection(float a)
{
    Kalvex8Doc* d = Document();
    NCVecteur2DEvolue* e = Selection();
    NCVecteur2D s, f;
    if (!d || !e || e->m_type != 0 || !d->GetProfil()->Extremites(e, s, f)) return;
    const float longueur = s.Distance(f);
    const float c = std::atan2(f.y - s.y, f.x - s.x);
    // In radians, 0.01 is about 0.57 degrees; a smaller turn counts as none.
    if (std::fabs(a - c) < 0.01f) return;
    // For a piece from (0,0) to (10,0) turned to 90 degrees, a blocked start sends the end to
    // (0,10), and a blocked end sends the start to (10,-10).
    const NCVecteur2D u(std::cos(a), std::sin(a));
    if (IsDlgButtonChecked(IDC_BLOQUE_FIN))
        DeplaceDebut(f - u * longueur);
    else
        DeplaceFin(s + u * longueur);
    Etape();
}

void CDefinitionViewLineaire::SetMaintienOrientation(bool maintien)
{
    if (Kalvex8Doc* d = Document()) d->m_maintienOrientation = maintien;
    // While the direction is held, it cannot be typed.
    Active({IDC_ANGLE_X, IDC_ANGLE_Y}, !maintien);
}

void CDefinitionViewLineaire::OnCoupant()
{
    Kalvex8Doc* d = Document();
    NCVecteur2DEvolue* e = Selection();
    if (!d || !e) return;
    // The stored value runs against the check box: 0 means cutting, 1 not cutting.
    e->coupant = IsDlgButtonChecked(IDC_COUPANT) ? 0 : 1;
    // The first element takes the switch of the piece at index 1, so the two agree.
    if (d->GetProfil()->IndexElement(e) == 1) d->GetProfil()->Premier()->coupant = e->coupant;
    d->EnregistreEtape();
    Actualise();
}

} // namespace kalvex
