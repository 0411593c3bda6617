/*
 * Shows the frame and grid preferences in the controls of one page and reads them back when the
 * sheet is accepted. OnInitDialog sets the texts and pictures, then AfficheValeurs fills the
 * controls from the shared preferences. The message handlers act on controls alone: the horizontal
 * axis rebuilds the list of vertical ones, and the placement and grid boxes enable what depends on
 * them. LitValeurs is the only method here that changes the preferences.
 */
#include "apps/Kalvex8/COptionPreferencesDlgRepere.h"

#include <QLabel>
#include <QPixmap>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "apps/Kalvex8/ValeursKalvex8.h"
#include "apps/Kalvex8/ImagesKalvex8.h"
#include "apps/Kalvex8/NCProfilPreference.h"
#include "core/files/TexteValeurs.h"
#include "platform/ui/CComboBox.h"
#include "services/application/ObjetsProgramme.h"
#include "apps/Kalvex8/NumerosKalvex8.h"

namespace kalvex {

// The three placement buttons share one handler, which looks at their states and needs no sender.
BEGIN_MESSAGE_MAP(COptionPreferencesDlgRepere, CPropertyPage)
ON_CBN_SELCHANGE(COptionPreferencesDlgRepere::IDC_HORIZONTAL, RemplitOrdonnees)
ON_BN_CLICKED(COptionPreferencesDlgRepere::IDC_CENTRE, OnPosition)
ON_BN_CLICKED(COptionPreferencesDlgRepere::IDC_BAS_GAUCHE, OnPosition)
ON_BN_CLICKED(COptionPreferencesDlgRepere::IDC_HAUT_GAUCHE, OnPosition)
ON_BN_CLICKED(COptionPreferencesDlgRepere::IDC_REPOSITIONNEMENT, OnRepositionnement)
ON_BN_CLICKED(COptionPreferencesDlgRepere::IDC_GRILLE, OnGrille)
END_MESSAGE_MAP()

namespace {

CString Texte(int b, int c) { return CatalogueMessages.GetMessage(2, MsgKalvexRepere::GROUPE, b, c); }

// Null both for a missing control and for one that is no combo box, so callers test the result.
CComboBox* Liste(CWnd& page, int id) { return dynamic_cast<CComboBox*>(page.GetDlgItem(id)); }

// A text other than "Y" or "Z", the empty one included, gives axis 0, which is X.
int AxeDeTexte(const CString& texte) { return texte == "Y" ? 1 : texte == "Z" ? 2 : 0; }

// The value kept between 0 and the maximum; "nan" is no number, as a text that is none: 0.
float Borne(float valeur, float maximum) { return std::isnan(valeur) ? 0.0f : std::clamp(valeur, 0.0f, maximum); }

// The text stays empty when the list is missing or has no selection; AxeDeTexte then reads it as
// X.
CString TexteListe(CWnd& page, int id)
{
    CComboBox* liste = Liste(page, id);
    CString texte;
    if (liste && liste->GetCurSel() >= 0) liste->GetLBText(liste->GetCurSel(), texte);
    return texte;
}

} // namespace

COptionPreferencesDlgRepere::COptionPreferencesDlgRepere() : CPropertyPage(IDD), m_titre(Texte(0, 0))
{
    m_psp.dwFlags |= PSP_USETITLE;
    m_psp.pszTitle = m_titre;
}

BOOL COptionPreferencesDlgRepere::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    const struct {
        int id, b, c;
    } textes[] = {{1096, 1, 0}, {1097, 1, 1}, {1098, 1, 2}, {1022, 2, 0}, {1024, 3, 0}, {1019, 4, 0},
                  {1099, 4, 4}, {1018, 4, 2}, {1020, 4, 3}, {1021, 4, 1}, {1007, 5, 0}, {1006, 5, 1},
                  {1009, 5, 2}, {1008, 5, 3}, {1026, 5, 4}, {1028, 5, 5}, {1110, 6, 0}, {1111, 6, 1},
                  {1112, 6, 2}, {1114, 7, 0}, {1115, 7, 1}, {1116, 7, 2}, {1118, 8, 0}, {1119, 8, 1}};
    for (const auto& t : textes) SetDlgItemText(t.id, Texte(t.b, t.c));
    m_couleurRepere.Attache(IDC_COULEUR_REPERE, this);
    m_couleurGrille.Attache(IDC_COULEUR_GRILLE, this);
    const struct {
        int id, position;
    } images[] = {{IDC_IMAGE_CENTRE, 0}, {IDC_IMAGE_BAS_GAUCHE, 1}, {IDC_IMAGE_HAUT_GAUCHE, 2}};
    // The pictures are loaded once, at 48; afterwards MontreImage just shows or hides the labels.
    // A control that is missing or is no QLabel is skipped.
    for (const auto& i : images)
        if (CWnd* w = GetDlgItem(i.id))
            if (auto* label = qobject_cast<QLabel*>(w->GetWidget()))
                label->setPixmap(QPixmap::fromImage(ImagePosition(i.position, 48)));
    AfficheValeurs();
    return TRUE;
}

void COptionPreferencesDlgRepere::AfficheValeurs()
{
    const NCProfilPreference& p = GetPreferencesProfil();
    const NCPreferenceRepere& r = p.m_repere;
    RemplitAxes();
    AffichePosition();
    SetDlgItemInt(IDC_LARGEUR_REPERE, UINT(r.m_largeurRepere));
    m_couleurRepere.SetCouleur(p.GetCouleur(4));
    m_couleurGrille.SetCouleur(p.GetCouleur(3));
    CheckDlgButton(IDC_GRILLE, r.m_grille ? BST_CHECKED : BST_UNCHECKED);
    // The dependent controls are set directly from the stored state, as OnGrille does from the box
    // when the user clicks it.
    ActiveGrille(r.m_grille);
    CString texte;
    EcritReel(*this, IDC_ESPACEMENT_H, r.m_espacementHorizontal, p.m_decimales);
    EcritReel(*this, IDC_ESPACEMENT_V, r.m_espacementVertical, p.m_decimales);
    SetDlgItemInt(IDC_LARGEUR_GRILLE, UINT(r.m_largeurGrille));
    CheckDlgButton(IDC_AIMANT, r.m_aimantGrille ? BST_CHECKED : BST_UNCHECKED);
    // The zone is stored as a fraction and shown as a percentage: 0.25 shows "25.0", and
    // LitValeurs divides by 100 again.
    texte.Format("%.1f", double(r.m_zoneAccrocheGrille) * 100.0);
    SetDlgItemText(IDC_ZONE_GRILLE, texte);
    CheckDlgButton(IDC_AIDE, r.m_aideAngulaire ? BST_CHECKED : BST_UNCHECKED);
    texte.Format("%.1f", double(r.m_toleranceAideAngulaire));
    SetDlgItemText(IDC_TOLERANCE_AIDE, texte);
    texte.Format("%d", r.m_zoneAccrochePoint);
    SetDlgItemText(IDC_ZONE_POINT, texte);
}

void COptionPreferencesDlgRepere::RemplitAxes()
{
    CComboBox* liste = Liste(*this, IDC_HORIZONTAL);
    if (!liste) return;
    liste->ResetContent();
    for (const char* a : {"X", "Y", "Z"}) liste->AddString(a);
    // The entries are added in axis order, so the index is the axis number. A stored number out of
    // range is brought to the nearest entry: 5 selects Z.
    liste->SetCurSel(std::clamp(GetPreferencesProfil().m_repere.m_axeHorizontal, 0, 2));
    // The second list depends on the selection just made, so it is filled last.
    RemplitOrdonnees();
}

// Rebuilds the vertical list without the axis chosen as horizontal, so the two lists cannot name
// the same axis. Runs from RemplitAxes and at each change of the horizontal list.
void COptionPreferencesDlgRepere::RemplitOrdonnees()
{
    CComboBox* liste = Liste(*this, IDC_VERTICAL);
    if (!liste) return;
    liste->ResetContent();
    const int h = AxeDeTexte(TexteListe(*this, IDC_HORIZONTAL));
    static const char* const kAutres[3][2] = {{"Y", "Z"}, {"X", "Z"}, {"X", "Y"}};
    // Index of the entry selected in each pair: X goes with Z, Y with X, and Z with Y.
    static const int kDefaut[3] = {1, 0, 1};
    for (const char* a : kAutres[h]) liste->AddString(a);
    liste->SetCurSel(kDefaut[h]);
}

// Shows the picture of one position and hides the others; -1 matches none and hides all three.
void COptionPreferencesDlgRepere::MontreImage(int position)
{
    const struct {
        int id, position;
    } images[] = {{IDC_IMAGE_CENTRE, 0}, {IDC_IMAGE_BAS_GAUCHE, 1}, {IDC_IMAGE_HAUT_GAUCHE, 2}};
    for (const auto& i : images)
        if (CWnd* w = GetDlgItem(i.id)) w->ShowWindow(i.position == position ? SW_SHOW : SW_HIDE);
}

// Finds which button stands for the stored position. The exact comparisons hold because
// LitPosition writes these very constants; a pair that is neither (0, 0) nor (-70, 70) counts as
// bottom left.
void COptionPreferencesDlgRepere::AffichePosition()
{
    const NCPreferenceRepere& r = GetPreferencesProfil().m_repere;
    int position = 1;
    if (r.m_position[0] == 0.0f && r.m_position[1] == 0.0f)
        position = 0;
    else if (r.m_position[0] == -70.0f && r.m_position[1] == 70.0f)
        position = 2;
    const int boutons[3] = {IDC_CENTRE, IDC_BAS_GAUCHE, IDC_HAUT_GAUCHE};
    for (int i = 0; i < 3; ++i) CheckDlgButton(boutons[i], i == position ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_REPOSITIONNEMENT, r.m_repositionnement ? BST_CHECKED : BST_UNCHECKED);
    for (int id : boutons)
        if (CWnd* w = GetDlgItem(id)) w->EnableWindow(r.m_repositionnement);
    MontreImage(r.m_repositionnement ? position : -1);
}

void COptionPreferencesDlgRepere::OnRepositionnement()
{
    const bool actif = IsDlgButtonChecked(IDC_REPOSITIONNEMENT) != 0;
    for (int id : {int(IDC_CENTRE), int(IDC_BAS_GAUCHE), int(IDC_HAUT_GAUCHE)})
        if (CWnd* w = GetDlgItem(id)) w->EnableWindow(actif);
    // With automatic placement off no picture is shown. The buttons are disabled but keep their
    // choice, from which OnPosition finds the picture again when the box is ticked.
    if (!actif) return MontreImage(-1);
    OnPosition();
}

void COptionPreferencesDlgRepere::OnPosition()
{
    MontreImage(IsDlgButtonChecked(IDC_CENTRE) ? 0 : IsDlgButtonChecked(IDC_HAUT_GAUCHE) ? 2 : 1);
}

// Takes in the magnet box (1111) and its zone (1113) with their texts. Disabling leaves their
// contents, which LitValeurs reads even when the grid is off.
void COptionPreferencesDlgRepere::ActiveGrille(bool actif)
{
    for (int id : {1110, 1111, 1112, 1113})
        if (CWnd* w = GetDlgItem(id)) w->EnableWindow(actif);
}

// Gives the position in the same units as the preferences, with the constants AffichePosition
// looks for: the centre is (0, 0), the bottom left (-70, -70) and the top left (-70, 70).
void COptionPreferencesDlgRepere::LitPosition(float position[2]) const
{
    if (IsDlgButtonChecked(IDC_CENTRE)) {
        position[0] = position[1] = 0.0f;
        return;
    }
    position[0] = -70.0f;
    position[1] = IsDlgButtonChecked(IDC_BAS_GAUCHE) ? -70.0f : 70.0f;
}

// Called by the sheet's OnOK, and only when this page has a window; without one the lists would
// read as X and the boxes as unticked.
void COptionPreferencesDlgRepere::LitValeurs()
{
    NCProfilPreference& p = GetPreferencesProfil();
    NCPreferenceRepere& r = p.m_repere;
    r.m_axeHorizontal = AxeDeTexte(TexteListe(*this, IDC_HORIZONTAL));
    r.m_axeVertical = AxeDeTexte(TexteListe(*this, IDC_VERTICAL));
    r.m_largeurRepere = LitEntier(*this, IDC_LARGEUR_REPERE);
    // The position is read even when automatic placement is off, so the choice is kept for when it
    // is turned on again.
    LitPosition(r.m_position);
    r.m_largeurGrille = LitEntier(*this, IDC_LARGEUR_GRILLE);
    r.m_grille = IsDlgButtonChecked(IDC_GRILLE) != 0;
    // A spacing that is no finite figure keeps the one stored.
    LitReelFini(*this, IDC_ESPACEMENT_H, r.m_espacementHorizontal);
    LitReelFini(*this, IDC_ESPACEMENT_V, r.m_espacementVertical);
    r.m_aimantGrille = IsDlgButtonChecked(IDC_AIMANT) != 0;
    // The limit applies to the percentage, before the division: 80 becomes 50 and is stored as
    // 0.5, while a negative figure gives 0.
    r.m_zoneAccrocheGrille = Borne(LitReel(*this, IDC_ZONE_GRILLE), 50.0f) / 100.0f;
    r.m_repositionnement = IsDlgButtonChecked(IDC_REPOSITIONNEMENT) != 0;
    p.SetCouleur(4, m_couleurRepere.GetCouleur());
    p.SetCouleur(3, m_couleurGrille.GetCouleur());
    r.m_aideAngulaire = IsDlgButtonChecked(IDC_AIDE) != 0;
    r.m_toleranceAideAngulaire = Borne(LitReel(*this, IDC_TOLERANCE_AIDE), 10.0f);
    r.m_zoneAccrochePoint = LitEntier(*this, IDC_ZONE_POINT);
}

} // namespace kalvex
