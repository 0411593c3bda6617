/*
 * Edits the preferences held by the object GetPreferencesProfil returns, through a sheet of three
 * tabbed pages. The document and tolerance pages fill their controls from that object when their
 * window opens (AfficheValeurs) and write them back in LitValeurs. The sheet's OnOK drives the
 * writing: it tests the extrusion depth, reads the pages that have a window, saves, then hands the
 * values to the current document. A page therefore changes no preference while the user is typing.
 */
#include "apps/Kalvex8/COptionPreferencesDlg.h"

#include <algorithm>
#include <cstdlib>

#include "apps/Kalvex8/NumerosKalvex8.h"
#include "apps/Kalvex8/ValeursKalvex8.h"
#include "apps/Kalvex8/GeometrieKalvex8.h"
#include "apps/Kalvex8/Kalvex8App.h"
#include "apps/Kalvex8/Kalvex8Doc.h"
#include "apps/Kalvex8/NCProfilPreference.h"
#include "core/files/TexteValeurs.h"
#include "platform/ui/CEdit.h"
#include "platform/ui/NCBoitesMessage.h"
#include "services/application/ObjetsProgramme.h"

namespace kalvex {

namespace {

// The most decimals a figure is shown with.
constexpr int kDecimalesMaximum = 6;

} // namespace

// ---- document page ----

COptionPreferencesDlgDocument::COptionPreferencesDlgDocument()
    : CPropertyPage(IDD), m_titre(GetMessage(2, MsgKalvexDocument::GROUPE, 0, 0))
{
    // PSP_USETITLE makes the sheet take the tab's text from pszTitle. The text is held in m_titre
    // because the structure needs it for as long as the page exists.
    m_psp.dwFlags |= PSP_USETITLE;
    m_psp.pszTitle = m_titre;
}

BOOL COptionPreferencesDlgDocument::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    const struct {
        int id, b, c;
    } textes[] = {{1026, 1, 0}, {1027, 1, 1}, {1028, 1, 2}, {1035, 2, 0}, {1031, 2, 1}, {1032, 2, 2},
                  {1033, 2, 3}, {1106, 3, 0}, {1107, 3, 1}, {1123, 4, 0}, {1037, 4, 1}};
    // Each row gives a control and the last two numbers of its message: {1035, 2, 0} puts message
    // 2, 0 of the group into control 1035.
    for (const auto& t : textes) SetDlgItemText(t.id, GetMessage(2, MsgKalvexDocument::GROUPE, t.b, t.c));
    // The colour buttons are attached before AfficheValeurs, which sets their colours.
    m_coupant.Attache(IDC_COULEUR_COUPANT, this);
    m_nonCoupant.Attache(IDC_COULEUR_NON_COUPANT, this);
    AfficheValeurs();
    return TRUE;
}

void COptionPreferencesDlgDocument::AfficheValeurs()
{
    const NCProfilPreference& p = GetPreferencesProfil();
    const int n = p.m_decimales;
    EcritReel(*this, IDC_LARGEUR, p.m_largeurDocument, n);
    EcritReel(*this, IDC_HAUTEUR, p.m_hauteurDocument, n);
    EcritReel(*this, IDC_TRAIT, float(p.m_largeurTrait), n);
    EcritReel(*this, IDC_PROFONDEUR, p.m_profondeurExtrusion, n);
    CString texte;
    FormateEntier(texte, n);
    SetDlgItemText(IDC_DECIMALES, texte);
    // Colours 0 and 1 must be the indices LitValeurs writes; the frame page uses 3 and 4 of the
    // same set.
    m_coupant.SetCouleur(p.GetCouleur(0));
    m_nonCoupant.SetCouleur(p.GetCouleur(1));
}

// Reads the depth into a local that is dropped, with the same function LitValeurs uses, so the
// test leaves the stored depth alone and agrees with the later reading.
bool COptionPreferencesDlgDocument::ProfondeurAcceptee()
{
    CString texte;
    GetDlgItemText(IDC_PROFONDEUR, texte);
    float profondeur = 0.0f;
    return LitProfondeurExtrusion(texte, profondeur);
}

void COptionPreferencesDlgDocument::LitValeurs()
{
    NCProfilPreference& p = GetPreferencesProfil();
    // A size that is no finite figure keeps the one stored.
    LitReelFini(*this, IDC_LARGEUR, p.m_largeurDocument);
    LitReelFini(*this, IDC_HAUTEUR, p.m_hauteurDocument);
    p.m_largeurTrait = LitEntier(*this, IDC_TRAIT);
    p.SetCouleur(0, m_coupant.GetCouleur());
    p.SetCouleur(1, m_nonCoupant.GetCouleur());
    // The result is not tested here because OnOK has already turned back a depth that
    // ProfondeurAcceptee refuses.
    CString profondeur;
    GetDlgItemText(IDC_PROFONDEUR, profondeur);
    LitProfondeurExtrusion(profondeur, p.m_profondeurExtrusion);
    // Below 0 figures would be rounded to tens and more; far past a float's figures the
    // rounding's factor overflows and every figure shows "nan".
    p.m_decimales = std::clamp(LitEntier(*this, IDC_DECIMALES), 0, kDecimalesMaximum);
}

// ---- tolerance page ----

COptionPreferencesDlgTolerances::COptionPreferencesDlgTolerances()
    : CPropertyPage(IDD), m_titre(GetMessage(2, MsgKalvexTolerances::GROUPE, 0, 0))
{
    m_psp.dwFlags |= PSP_USETITLE;
    m_psp.pszTitle = m_titre;
}

BOOL COptionPreferencesDlgTolerances::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    SetDlgItemText(1119, GetMessage(2, MsgKalvexTolerances::GROUPE, MsgKalvexTolerances::RUBRIQUE_ARCS, 0));
    SetDlgItemText(1120, GetMessage(2, MsgKalvexTolerances::GROUPE, MsgKalvexTolerances::RUBRIQUE_ARCS,
                                    MsgKalvexTolerances::TOLERANCE_CORDE));
    SetDlgItemText(1122, GetMessage(2, MsgKalvexTolerances::GROUPE, MsgKalvexTolerances::RUBRIQUE_ANGLES, 0));
    SetDlgItemText(1123, GetMessage(2, MsgKalvexTolerances::GROUPE, MsgKalvexTolerances::RUBRIQUE_ANGLES,
                                    MsgKalvexTolerances::TOLERANCE_ANGULAIRE_DEGRES));
    AfficheValeurs();
    return TRUE;
}

void COptionPreferencesDlgTolerances::AfficheValeurs()
{
    const NCProfilPreference& p = GetPreferencesProfil();
    EcritReel(*this, IDC_DISCRETISATION, p.m_toleranceArc, 2);
    // The angle is stored in radians and shown in degrees with two decimals, whatever number of
    // decimals is set on the document page: 0.1 shows as 5.73.
    EcritReel(*this, IDC_ANGLE, p.m_toleranceAngle * 180.0f / kPi, 2);
}

void COptionPreferencesDlgTolerances::LitValeurs()
{
    NCProfilPreference& p = GetPreferencesProfil();
    // A tolerance that is no finite figure keeps the one stored: the arcs would be drawn and
    // turned as one chord.
    LitReelFini(*this, IDC_DISCRETISATION, p.m_toleranceArc);
    // The degrees go through a local so that the stored angle changes only on a successful read,
    // and then in radians: 90 gives about 1.5708.
    float degres = 0.0f;
    if (LitReelFini(*this, IDC_ANGLE, degres)) p.m_toleranceAngle = degres * kPi / 180.0f;
}

// ---- the sheet ----

COptionPreferencesDlg::COptionPreferencesDlg()
    : m_pRepere(new COptionPreferencesDlgRepere), m_pDocument(new COptionPreferencesDlgDocument),
      m_pTolerances(new COptionPreferencesDlgTolerances)
{
    // Without an Apply button, OnOK is the one place where the sheet writes the preferences.
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
    AddPage(m_pRepere);
    AddPage(m_pDocument);
    AddPage(m_pTolerances);
}

COptionPreferencesDlg::~COptionPreferencesDlg()
{
    // The sheet owns the pages it created, so the references given by its page accessors end with
    // it.
    delete m_pRepere;
    delete m_pDocument;
    delete m_pTolerances;
}

BOOL COptionPreferencesDlg::OnInitDialog()
{
    const BOOL resultat = NCPPropertySheet::OnInitDialog();
    SetWindowText(GetMessage(2, MsgKalvexPreferences::GROUPE, 0, 0));
    return resultat;
}

// The depth is tested before a page is read, so a refusal leaves the preferences unchanged; the
// base's OnOK is then not reached and the sheet stays open.
void COptionPreferencesDlg::OnOK()
{
    // A depth the editor would refuse is said, and the sheet stays on it.
    if (m_pDocument->m_hWnd && !m_pDocument->ProfondeurAcceptee()) {
        // The page is brought to the front first, so that the field is visible when it takes the
        // focus.
        SetActivePage(m_pDocument);
        AfxMessageBox(GetMessage(3, MsgKalvexErreurs::GROUPE, MsgKalvexErreurs::PROFONDEUR_NULLE, 0), MB_OK);
        if (auto* champ = static_cast<CEdit*>(m_pDocument->GetDlgItem(COptionPreferencesDlgDocument::IDC_PROFONDEUR))) {
            champ->SetFocus();
            // From 0 to -1 selects the whole text, and the next key typed replaces it.
            champ->SetSel(0, -1);
        }
        return;
    }
    // A page never shown has no window and keeps the stored values.
    if (m_pRepere->m_hWnd) m_pRepere->LitValeurs();
    if (m_pDocument->m_hWnd) m_pDocument->LitValeurs();
    if (m_pTolerances->m_hWnd) m_pTolerances->LitValeurs();
    // Saving comes after the three readings so that the file holds the values of all the pages
    // shown.
    GetPreferencesProfil().SauveSous(CString());
    // With no current document the preferences are still saved.
    if (Kalvex8Doc* d = GetDocumentCourant()) d->AppliquePreferences();
    NCPPropertySheet::OnOK();
}

} // namespace kalvex
