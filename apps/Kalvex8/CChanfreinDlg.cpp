/*
 * Collects the figures for a chamfer or a fillet between the two selected elements and holds them
 * to what the geometry allows. Opening copies the document's stored parameters into the dialog and
 * shows the controls of the stored kind. The two radio buttons then swap the visible set through
 * AfficheChanfrein and AfficheConge, which also recompute the limits from the current selection.
 * OnOK tests the typed figures against the same limits and closes the dialog only when they pass,
 * writing them to both the dialog and the document.
 */
#include "apps/Kalvex8/CChanfreinDlg.h"

#include <QLabel>
#include <QPixmap>
#include <cmath>
#include <cstdlib>

#include "apps/Kalvex8/NumerosKalvex8.h"
#include "apps/Kalvex8/ValeursKalvex8.h"
#include "apps/Kalvex8/GeometrieKalvex8.h"
#include "apps/Kalvex8/ImagesKalvex8.h"
#include "apps/Kalvex8/Kalvex8Doc.h"
#include "apps/Kalvex8/NCProfilPreference.h"
#include "core/files/TexteValeurs.h"
#include "platform/ui/NCBoitesMessage.h"
#include "services/application/ObjetsProgramme.h"

namespace kalvex {

// The OK and Cancel buttons carry their own numbers, 6090 and 6089, instead of IDOK and IDCANCEL,
// so without these entries a click would not reach OnOK or OnCancel.
BEGIN_MESSAGE_MAP(CChanfreinDlg, CDialog)
ON_BN_CLICKED(CChanfreinDlg::IDC_CHANFREIN, AfficheChanfrein)
ON_BN_CLICKED(CChanfreinDlg::IDC_CONGE, AfficheConge)
ON_BN_CLICKED(CChanfreinDlg::IDC_OK, OnBoutonOK)
ON_BN_CLICKED(CChanfreinDlg::IDC_ANNULER, OnBoutonAnnuler)
END_MESSAGE_MAP()

namespace {

void Montre(CWnd& dialogue, std::initializer_list<int> ids, bool visible)
{
    for (int id : ids)
        if (CWnd* c = dialogue.GetDlgItem(id)) c->ShowWindow(visible ? SW_SHOW : SW_HIDE);
}

} // namespace

CChanfreinDlg::CChanfreinDlg(Kalvex8Doc& document, CWnd* parent) : CDialog(IDD, parent), m_document(document) {}

BOOL CChanfreinDlg::OnInitDialog()
{
    const BOOL resultat = CDialog::OnInitDialog();
    SetWindowText(GetMessage(2, MsgKalvexChanfrein::GROUPE, 0, 0));
    m_ok.SubclassDlgItem(IDC_OK, this);
    m_annuler.SubclassDlgItem(IDC_ANNULER, this);
    m_ok.InitialiseOK();
    m_annuler.InitialiseAnnuler();
    SetDlgItemText(IDC_CHANFREIN, GetMessage(2, MsgKalvexChanfrein::GROUPE, MsgKalvexChanfrein::CHANFREIN, 0));
    SetDlgItemText(IDC_CONGE, GetMessage(2, MsgKalvexChanfrein::GROUPE, MsgKalvexChanfrein::CONGE_RACCORDEMENT, 0));
    for (int id : {int(IDC_IMAGE_CONGE), int(IDC_IMAGE_CHANFREIN)})
        if (CWnd* image = GetDlgItem(id))
            if (auto* label = qobject_cast<QLabel*>(image->GetWidget())) {
                // The picture is drawn to fill the control's client area, with 20 as the smallest
                // side, so a control that still measures 0 by 0 gets a 20 by 20 image.
                RECT r{};
                image->GetClientRect(&r);
                label->setPixmap(QPixmap::fromImage(
                    ImageChanfrein(id == IDC_IMAGE_CONGE, std::max(20, int(r.right)), std::max(20, int(r.bottom)))));
            }
    InitialiseValeurs();
    return resultat;
}

void CChanfreinDlg::InitialiseValeurs()
{
    const ParametresChanfrein& p = m_document.GetParametresChanfrein();
    // These copies must come before AfficheConge or AfficheChanfrein, which write the members into
    // the edits; called first, they would show the zeros the dialog was built with.
    m_rayon = p.m_rayon;
    m_distance1 = p.m_distance1;
    m_distance2 = p.m_distance2;
    if (p.m_conge) {
        AfficheConge();
        CheckRadioButton(IDC_CHANFREIN, IDC_CONGE, IDC_CONGE);
    } else {
        AfficheChanfrein();
        CheckRadioButton(IDC_CHANFREIN, IDC_CONGE, IDC_CHANFREIN);
    }
}

void CChanfreinDlg::EcritNombre(int id, float valeur) { EcritReel(*this, id, valeur); }

void CChanfreinDlg::EcritMaximum(int id, int cle, float valeur)
{
    SetDlgItemText(id, GetMessage(2, MsgKalvexChanfrein::GROUPE, cle, 0) + " " + TexteReel(valeur) + " " +
                           GetPreferencesProfil().m_uniteLongueur);
}

float CChanfreinDlg::LitNombre(int id) const { return LitReel(*this, id); }

// A missing element, an arc, or ends that cannot be found give 0. That 0 then acts as the limit,
// so OnOK accepts no positive distance on that side.
float CChanfreinDlg::Longueur(int n) const
{
    const NCVecteur2DEvolue* e = m_document.ElementSelectionne(n);
    NCVecteur2D a, b;
    if (!e || e->m_type != 0 || !m_document.GetProfil()->Extremites(e, a, b)) return 0.0f;
    return a.Distance(b);
}

float CChanfreinDlg::LongueurSegment1() const { return Longueur(0); }

float CChanfreinDlg::LongueurSegment2() const { return Longueur(1); }

// A fillet touches both pieces at the same distance from the corner, so the shorter piece sets the
// limit. With u - v as the angle between the pieces, a tangent length m gives the radius tan(angle
// / 2) * m. Lengths 10 and 6 with directions 0 and pi / 2 give u - v = pi / 2, and a radius of
// tan(pi / 4) * 6 = 6.
float CChanfreinDlg::RayonMax() const
{
    const NCProfilGraph* profil = m_document.GetProfil();
    const NCVecteur2DEvolue* a = m_document.ElementSelectionne(0);
    const NCVecteur2DEvolue* b = m_document.ElementSelectionne(1);
    if (!profil || !a || !b) return 0.0f;
    // The formula needs a to lead into b, because only the direction of a is reversed to point
    // away from the corner. The pieces may have been selected in the other order.
    if (profil->PrecedentTrace(b) != a) std::swap(a, b);
    if (a->m_type != 0 || b->m_type != 0) return 0.0f;
    NCVecteur2D a1, a2, b1, b2;
    if (!profil->Extremites(a, a1, a2) || !profil->Extremites(b, b1, b2)) return 0.0f;
    const float la = a1.Distance(a2), lb = b1.Distance(b2);
    const float m = la < lb ? la : lb;
    const float u = float(profil->DirectionElement(a)) + kPi;
    const float v = profil->DirectionElement(b);
    // The difference can be negative, depending on which way the corner turns: directions 0 and 3
    // pi / 2 give -pi / 2. The absolute value makes both turns yield the same radius.
    return std::fabs(std::tan((u - v) / 2.0f) * m);
}

// The distance edits are refilled from the members, so figures typed but not yet accepted by OnOK
// are dropped when the user switches kind and comes back. AfficheConge does the same for the
// radius.
void CChanfreinDlg::AfficheChanfrein()
{
    Montre(*this, {IDC_RAYON, IDC_IMAGE_CONGE, IDC_RAYON_MAX}, false);
    Montre(*this, {IDC_DISTANCE1, IDC_DISTANCE2, IDC_IMAGE_CHANFREIN, IDC_DISTANCE1_MAX, IDC_DISTANCE2_MAX}, true);
    SetDlgItemText(IDC_GROUPE_MAX,
                   GetMessage(2, MsgKalvexChanfrein::GROUPE, MsgKalvexChanfrein::LONGUEURS_MAXIMALES, 0));
    if (CWnd* c = GetDlgItem(IDC_DISTANCE1)) c->SetFocus();
    EcritMaximum(IDC_DISTANCE1_MAX, MsgKalvexChanfrein::SEGMENT_1, LongueurSegment1());
    EcritMaximum(IDC_DISTANCE2_MAX, MsgKalvexChanfrein::SEGMENT_2, LongueurSegment2());
    EcritNombre(IDC_DISTANCE1, m_distance1);
    EcritNombre(IDC_DISTANCE2, m_distance2);
}

void CChanfreinDlg::AfficheConge()
{
    Montre(*this, {IDC_RAYON, IDC_IMAGE_CONGE, IDC_RAYON_MAX}, true);
    Montre(*this, {IDC_DISTANCE1, IDC_DISTANCE2, IDC_IMAGE_CHANFREIN, IDC_DISTANCE1_MAX, IDC_DISTANCE2_MAX}, false);
    if (CWnd* c = GetDlgItem(IDC_RAYON)) c->SetFocus();
    SetDlgItemText(IDC_GROUPE_MAX, GetMessage(2, MsgKalvexChanfrein::GROUPE, MsgKalvexChanfrein::RAYON_MAXIMAL, 0));
    EcritMaximum(IDC_RAYON_MAX, MsgKalvexChanfrein::RAYON, RayonMax());
    EcritNombre(IDC_RAYON, m_rayon);
}

// All three edits are read, hidden ones included, but only those of the ticked kind are checked
// and stored. A refusal shows a message and returns without EndDialog, so the dialog stays open
// for a correction.
void CChanfreinDlg::OnOK()
{
    const float rayon = LitNombre(IDC_RAYON);
    const float d1 = LitNombre(IDC_DISTANCE1);
    const float d2 = LitNombre(IDC_DISTANCE2);
    ParametresChanfrein& p = m_document.GetParametresChanfrein();
    m_chanfrein = IsDlgButtonChecked(IDC_CHANFREIN) != 0;
    p.m_conge = !m_chanfrein;
    if (m_chanfrein) {
        const float l1 = LongueurSegment1(), l2 = LongueurSegment2();
        if (d1 < 0.0f || d2 < 0.0f) {
            AfxMessageBox(GetMessage(3, MsgKalvexErreurs::GROUPE, MsgKalvexErreurs::RUBRIQUE_SAISIE,
                                     MsgKalvexErreurs::VALEUR_NEGATIVE),
                          MB_OK);
            return;
        }
        if (d1 <= l1 && d2 <= l2) {
            m_distance1 = p.m_distance1 = d1;
            m_distance2 = p.m_distance2 = d2;
            EndDialog(IDOK);
            return;
        }
        // Only a distance that is too long is replaced by its limit: with limits 10 and 5, typing
        // 12 and 3 leaves 10 and 3 in the edits.
        if (d1 > l1) EcritNombre(IDC_DISTANCE1, l1);
        if (d2 > l2) EcritNombre(IDC_DISTANCE2, l2);
        AfxMessageBox(GetMessage(3, MsgKalvexErreurs::GROUPE, MsgKalvexErreurs::RUBRIQUE_SAISIE,
                                 MsgKalvexErreurs::VALEUR_TROP_GRANDE),
                      MB_OK);
        return;
    }
    const float maximum = RayonMax();
    if (rayon >= 0.0f && rayon <= maximum) {
        m_rayon = p.m_rayon = rayon;
        EndDialog(IDOK);
        return;
    }
    if (rayon < 0.0f) {
        AfxMessageBox(GetMessage(3, MsgKalvexErreurs::GROUPE, MsgKalvexErreurs::RUBRIQUE_SAISIE,
                                 MsgKalvexErreurs::VALEUR_NEGATIVE),
                      MB_OK);
        return;
    }
    // A radius above the limit gives way to m_rayon, not to the limit: with a limit of 6 and
    // m_rayon at 2.5, typing 9 brings back 2.500.
    CString texte;
    texte.Format("%.3f", double(m_rayon));
    SetDlgItemText(IDC_RAYON, texte);
    AfxMessageBox(GetMessage(3, MsgKalvexErreurs::GROUPE, MsgKalvexErreurs::RUBRIQUE_SAISIE,
                             MsgKalvexErreurs::VALEUR_TROP_GRANDE),
                  MB_OK);
}

} // namespace kalvex
