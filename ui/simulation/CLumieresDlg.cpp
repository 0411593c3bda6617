/*
 * Edits the lights of a plan element through sliders, a grid, check boxes and position fields, all
 * bound to the light at m_nLumiere. A handler changes that light, places its symbol again if its
 * direction may have moved, calls MontreLumiere to write the controls back from it, then redraws
 * the scenes. Writing controls raises notifications of its own, so m_bRemplit is up meanwhile and
 * the handlers that would react return at once. When lights are added, removed or replaced,
 * RetireObjets comes first and MetObjets last, so the plan's state follows the element's list.
 */
#include "ui/simulation/CLumieresDlg.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/files/NombresTexte.h"
#include "core/files/TexteValeurs.h"
#include "machine/state/NCAttributObjet.h"
#include "machine/state/NCEtat.h"
#include "machine/state/NCEtatObjet.h"
#include "machine/state/RequetesEtat.h"
#include "plan/elements/NCGammeLight.h"
#include "plan/elements/NCLightParam.h"
#include "plan/process/NCGamme.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/CSliderCtrl.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/NCBoitesMessage.h"
#include "platform/ui/NCChoixCouleur.h"
#include "scene/gl/NCLight.h"
#include "scene/objects/NCObjetLight.h"
#include "scene/objects/NCVueProprieteObjet.h"
#include "services/messages/CMessage.h"
#include "ui/controls/ServicesApplication.h"
#include "ui/controls/ServicesPanneaux.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/ressources/NumerosFenetres.h"

BEGIN_MESSAGE_MAP(CLumieresDlg, CDialog)
ON_BN_CLICKED(CLumieresDlg::IDC_NOUVEAU, OnNouveau)
ON_BN_CLICKED(CLumieresDlg::IDC_SUPPRIMER, OnSupprimer)
ON_BN_CLICKED(CLumieresDlg::IDC_REINITIALISER, OnReinitialiser)
ON_BN_CLICKED(CLumieresDlg::IDC_SPOT, OnSpot)
ON_BN_CLICKED(CLumieresDlg::IDC_OMBRE, OnOmbre)
ON_BN_CLICKED(CLumieresDlg::IDC_PUIT, OnPuit)
ON_EN_KILLFOCUS(CLumieresDlg::IDC_X, OnSaisiePosition)
ON_EN_KILLFOCUS(CLumieresDlg::IDC_Y, OnSaisiePosition)
ON_EN_KILLFOCUS(CLumieresDlg::IDC_Z, OnSaisiePosition)
ON_EN_KILLFOCUS(CLumieresDlg::IDC_EDITION_CELLULE, OnFinEditionCellule)
ON_MESSAGE(CLumieresDlg::WM_COULEUR_PUIT, OnCouleurPuit)
ON_WM_HSCROLL()
ON_NOTIFY(LVN_ITEMCHANGED, CLumieresDlg::IDC_GRILLE, OnChangementGrille)
ON_NOTIFY(NM_DBLCLK, CLumieresDlg::IDC_GRILLE, OnDoubleClicGrille)
END_MESSAGE_MAP()

namespace {

// The cone slider's top stands for a cone of 180 degrees (no cone).
constexpr int CONE_MAX = 91;

// Null when the control is missing or is no slider; the helpers below then read 0 or write
// nothing.
CSliderCtrl* Curseur(CWnd& d, int id) { return dynamic_cast<CSliderCtrl*>(d.GetDlgItem(id)); }

int LitCurseur(CWnd& d, int id)
{
    CSliderCtrl* c = Curseur(d, id);
    return c ? c->GetPos() : 0;
}

void EcritCurseur(CWnd& d, int id, float valeur)
{
    // Sliders hold whole numbers, so the value is rounded to the nearest: 12.6 puts the slider at
    // 13.
    if (CSliderCtrl* c = Curseur(d, id)) c->SetPos(int(std::lround(valeur)));
}

void BorneCurseur(CWnd& d, int id, int min, int max)
{
    if (CSliderCtrl* c = Curseur(d, id)) c->SetRange(min, max);
}

CString Reel(float valeur)
{
    CString texte;
    FormateReel(texte, valeur);
    return texte;
}

// The cell's value applied when its integer lies within the bounds (with a small tolerance).
bool DansBornes(int valeur, float min, float max)
{
    return float(valeur) >= min - 0.001f && float(valeur) <= max + 0.001f;
}

} // namespace

CLumieresDlg::CLumieresDlg(NCGamme* gamme, int element, CWnd* parent) : CDialog(IDD, parent), m_pGamme(gamme)
{
    if (gamme && element >= 0 && UINT(element) < gamme->GetListe().GetNombre())
        m_pElement = dynamic_cast<NCGammeLight*>(*gamme->GetListe().Element(UINT(element)));
    if (NCServicesPanneaux* application = GetServicesPanneaux()) application->EnregistreLumieres(this);
}

CLumieresDlg::~CLumieresDlg()
{
    NCServicesPanneaux* application = GetServicesPanneaux();
    // Another panel may have registered since, and its registration must stay; this one withdraws
    // just its own.
    if (application && application->GetLumieres() == this) application->EnregistreLumieres(nullptr);
    RetireObjets();
}

BOOL CLumieresDlg::Cree() { return Create(IDD, GetParent() ? GetParent() : AfxGetMainWnd()); }

// The window's end frees the object, so a panel must come from new and its owner must not delete
// it after the window has gone.
void CLumieresDlg::PostNcDestroy() { delete this; }

// Callers test the result, since there may be no element and m_nLumiere is -1 until a light is
// selected.
NCLightParam* CLumieresDlg::GetLumiere() const { return m_pElement ? m_pElement->GetLumiere(m_nLumiere) : nullptr; }

void CLumieresDlg::Redessine() { GetServicesVues().RafraichitScenes(); }

BOOL CLumieresDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_images.Attache(
        this, {{IDC_NOUVEAU, 808, NCBitmapButton::CENTRE, true}, {IDC_SUPPRIMER, 804, NCBitmapButton::CENTRE, true}});
    CWaitCursor attente;
    if (m_pElement) {
        // Taken before Active and before the angles are set again below, so that Cancel brings
        // back the element as it stood before this panel touched it.
        m_pSauvegarde = std::make_unique<NCGammeLight>(*m_pElement);
        // The copy stands apart from the plan: the plan may go before it.
        m_pSauvegarde->SetGamme(nullptr);
        m_pElement->Active();
    }
    // At the left edge of the main window, at its top.
    if (CWnd* principale = AfxGetMainWnd()) {
        CRect cadre;
        principale->GetWindowRect(&cadre);
        SetWindowPos(nullptr, cadre.left, cadre.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    }
    ShowWindow(SW_SHOW);
    SetWindowText(GetMessage(2, MsgLumieresScene::GROUPE, MsgLumieresScene::LUMIERES_SCENE, 0));
    EcritTextes(
        *this,
        {{1953, 2, MsgLumieresScene::GROUPE, MsgLumieresScene::LUMIERES, 0},
         {1949, 2, MsgLumieresScene::GROUPE, MsgLumieresScene::LUMIERE_AMBIANTE, 0},
         {1958, 2, MsgLumieresScene::GROUPE, MsgLumieresScene::INTENSITE, 0},
         {1963, 2, MsgLumieresScene::GROUPE, MsgLumieresScene::INTENSITE, MsgLumieresScene::ANGLE_X},
         {1962, 2, MsgLumieresScene::GROUPE, MsgLumieresScene::INTENSITE, MsgLumieresScene::ANGLE},
         {1959, 2, MsgLumieresScene::GROUPE, MsgLumieresScene::INTENSITE, MsgLumieresScene::SPECULARITE},
         {IDOK, 6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::OK, 0},
         {IDCANCEL, 6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::ANNULER, 0},
         {2954, 2, MsgLumieresScene::GROUPE, MsgLumieresScene::COULEUR, 0},
         {1965, 2, MsgLumieresScene::GROUPE, MsgLumieresScene::DIRECTION, 0},
         {3036, 2, MsgLumieresScene::GROUPE, MsgLumieresScene::SPOT, 0},
         {IDC_SPOT, 2, MsgLumieresScene::GROUPE, MsgLumieresScene::SPOT, MsgLumieresScene::LUMIERE_SPOT},
         {IDC_OMBRE, 2, MsgLumieresScene::GROUPE, MsgLumieresScene::SPOT, MsgLumieresScene::OMBRE},
         {3039, 2, MsgLumieresScene::GROUPE, MsgLumieresScene::SPOT, MsgLumieresScene::ANGLE_CONE},
         {3040, 2, MsgLumieresScene::GROUPE, MsgLumieresScene::SPOT, MsgLumieresScene::EXPOSANT},
         {3041, 2, MsgLumieresScene::GROUPE, MsgLumieresScene::SPOT, MsgLumieresScene::ATTENUATION_CONSTANTE},
         {3042, 2, MsgLumieresScene::GROUPE, MsgLumieresScene::SPOT, MsgLumieresScene::ATTENUATION_LINEAIRE},
         {3043, 2, MsgLumieresScene::GROUPE, MsgLumieresScene::SPOT, MsgLumieresScene::ATTENUATION_QUADRATIQUE},
         {3044, 2, MsgLumieresScene::GROUPE, MsgLumieresScene::SPOT, MsgLumieresScene::X},
         {3048, 2, MsgLumieresScene::GROUPE, MsgLumieresScene::SPOT, MsgLumieresScene::Y},
         {3049, 2, MsgLumieresScene::GROUPE, MsgLumieresScene::SPOT, MsgLumieresScene::Z},
         {IDC_REINITIALISER, 2, MsgLumieresScene::GROUPE, MsgLumieresScene::SPOT, MsgLumieresScene::REINITIALISER}});

    if (auto* grille = dynamic_cast<CListCtrl*>(GetDlgItem(IDC_GRILLE))) {
        grille->SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
        CRect r;
        grille->GetClientRect(&r);
        // The first column takes the remainder of the division less 4 pixels, so the columns stay
        // 4 short of the width: for 402, quart is 100, the first column 98 and the total 398.
        const int quart = r.Width() / 4;
        grille->InsertColumn(0, GetMessage(2, MsgLumieresScene::GROUPE, MsgLumieresScene::INTENSITE, 0), LVCFMT_LEFT,
                             quart - 4 + r.Width() % 4);
        grille->InsertColumn(
            1, GetMessage(2, MsgLumieresScene::GROUPE, MsgLumieresScene::INTENSITE, MsgLumieresScene::SPECULARITE),
            LVCFMT_LEFT, quart);
        grille->InsertColumn(
            2, GetMessage(2, MsgLumieresScene::GROUPE, MsgLumieresScene::INTENSITE, MsgLumieresScene::ANGLE_X),
            LVCFMT_LEFT, quart);
        grille->InsertColumn(
            3, GetMessage(2, MsgLumieresScene::GROUPE, MsgLumieresScene::INTENSITE, MsgLumieresScene::ANGLE),
            LVCFMT_LEFT, quart);
    }

    // The scene's box: the objects of the plan's state; the lights around it.
    NCVecteur3D min(-100, -100, -100), max(100, 100, 100);
    // Without a state the box stays at -100 to 100 on each axis, which still gives a usable
    // radius: the diagonal is 346.4 and the radius 259.8.
    if (NCEtat* etat = m_pGamme ? m_pGamme->GetEtat(0) : nullptr) GetBoiteType(etat, min, max, 8);
    m_centre = (min + max) * 0.5f;
    m_fRayon = 0.75f * (max - min).Norme();
    if (m_pElement)
        for (int i = 0; i < m_pElement->GetNbLumieres(); ++i)
            if (NCLightParam* l = m_pElement->GetLumiere(i); !l->IsPositionnelle()) {
                // The angles are given back unchanged; Place then uses the centre and radius just
                // computed, which is why this loop follows them. A light with a position of its
                // own is left where it is.
                l->SetAngles(l->GetAngle1(), l->GetAngle2());
                Place(*l);
            }

    // Ranges come before any value is written, because a slider holds its position within the
    // range it has at that moment.
    for (int id : {IDC_AMBIANT, IDC_INTENSITE, IDC_SPECULARITE, IDC_ATTENUATION_LINEAIRE, IDC_ATTENUATION_QUADRATIQUE})
        BorneCurseur(*this, id, 0, 100);
    BorneCurseur(*this, IDC_ANGLE_X, 0, 360);
    BorneCurseur(*this, IDC_ANGLE_Y, 0, 180);
    BorneCurseur(*this, IDC_CONE, 0, CONE_MAX);
    BorneCurseur(*this, IDC_EXPOSANT, 1, 10);
    BorneCurseur(*this, IDC_ATTENUATION_CONSTANTE, 1, 10);
    // The position sliders reach three radii each way: a radius of 259.8 gives -779 to 779.
    const int portee = int(3.0f * m_fRayon);
    for (int id : {IDC_CURSEUR_X, IDC_CURSEUR_Y, IDC_CURSEUR_Z}) BorneCurseur(*this, id, -portee, portee);

    MetObjets();
    Redessine();
    // The element's ambient level is a fraction and the slider a percentage: 0.35 is shown as 35,
    // and OnHScroll multiplies by 0.01 on the way back.
    if (m_pElement) EcritCurseur(*this, IDC_AMBIANT, m_pElement->GetAmbiant() * 100.0f);
    RemplitGrille();
    SelectionneLumiere(0);
    return TRUE;
}

void CLumieresDlg::Place(NCLightParam& lumiere) const { lumiere.PlaceSymbole(m_fRayon, m_centre); }

void CLumieresDlg::RemplitGrille()
{
    auto* grille = dynamic_cast<CListCtrl*>(GetDlgItem(IDC_GRILLE));
    if (!grille) return;
    // Inserting and deleting rows sends LVN_ITEMCHANGED; with the flag up, OnChangementGrille does
    // not take these for a choice by the user.
    m_bRemplit = true;
    grille->DeleteAllItems();
    const int n = m_pElement ? m_pElement->GetNbLumieres() : 0;
    for (int i = 0; i < n; ++i) {
        // The row must exist before EcritLigne is called, as that method ignores an index past the
        // grid's last row.
        grille->InsertItem(i, "");
        EcritLigne(i);
    }
    m_bRemplit = false;
}

// Copies the light's four figures into its row, in the column order that EditeCellule uses for its
// cases: intensity, specularity, first angle, second angle.
void CLumieresDlg::EcritLigne(int i)
{
    auto* grille = dynamic_cast<CListCtrl*>(GetDlgItem(IDC_GRILLE));
    NCLightParam* l = m_pElement ? m_pElement->GetLumiere(i) : nullptr;
    if (!grille || !l || i >= grille->GetItemCount()) return;
    grille->SetItemText(i, 0, Reel(l->GetDiffus()));
    grille->SetItemText(i, 1, Reel(l->GetSpeculaire()));
    grille->SetItemText(i, 2, Reel(l->GetAngle1()));
    grille->SetItemText(i, 3, Reel(l->GetAngle2()));
}

void CLumieresDlg::SelectionneLumiere(int i)
{
    // An index outside the list changes nothing and the previous selection stays.
    if (!m_pElement || i < 0 || i >= m_pElement->GetNbLumieres()) return;
    m_nLumiere = i;
    if (auto* grille = dynamic_cast<CListCtrl*>(GetDlgItem(IDC_GRILLE))) {
        // The earlier flag is put back rather than cleared, so this block can run while a caller
        // has it raised. Setting the row's state would otherwise call OnChangementGrille from
        // inside the selection.
        const bool remplit = m_bRemplit;
        m_bRemplit = true;
        grille->SetItemState(i, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        m_bRemplit = remplit;
    }
    MontreLumiere(true);
    MarqueSelection();
    Redessine();
}

// Writes the selected light into every control, so what is shown is what the light holds. The
// parameter asks for the spot controls to be enabled or disabled too: selecting a light and OnSpot
// pass true, while handlers that change a mere value pass false.
void CLumieresDlg::MontreLumiere(bool activeSpot)
{
    NCLightParam* l = GetLumiere();
    if (!l) return;
    // The flag is lowered at the end whatever it was on entry, so a caller that still needs it
    // raised must raise it again after this call.
    m_bRemplit = true;
    EcritCurseur(*this, IDC_INTENSITE, l->GetDiffus());
    EcritCurseur(*this, IDC_SPECULARITE, l->GetSpeculaire());
    EcritCurseur(*this, IDC_ANGLE_X, l->GetAngle1());
    EcritCurseur(*this, IDC_ANGLE_Y, l->GetAngle2());
    EcritLigne(m_nLumiere);
    CocheControle(*this, IDC_SPOT, l->IsPositionnelle());
    CocheControle(*this, IDC_OMBRE, l->GetLumiere()->IsOmbre());
    if (CWnd* puit = GetDlgItem(IDC_PUIT)) puit->Invalidate();
    const float cone = l->GetAngleSpot();
    // A cone of 180 degrees has no place on a slider that stops at 91, so the top position stands
    // for it: 45 is shown as 45, 180 as 91, and OnHScroll turns 91 back into 180.
    EcritCurseur(*this, IDC_CONE, cone >= 180.0f ? float(CONE_MAX) : cone);
    EcritCurseur(*this, IDC_EXPOSANT, l->GetExposantSpot());
    float constante = 1, lineaire = 0, quadratique = 0;
    l->GetAttenuation(constante, lineaire, quadratique);
    EcritCurseur(*this, IDC_ATTENUATION_CONSTANTE, constante);
    // The linear and quadratic attenuations are shown in hundredths, 0.25 as 25, while the
    // constant one goes from 1 to 10 as it is.
    EcritCurseur(*this, IDC_ATTENUATION_LINEAIRE, lineaire * 100.0f);
    EcritCurseur(*this, IDC_ATTENUATION_QUADRATIQUE, quadratique * 100.0f);
    const NCVecteur3D p = l->GetPosition();
    const float valeurs[3] = {p.x, p.y, p.z};
    const int edits[3] = {IDC_X, IDC_Y, IDC_Z}, curseurs[3] = {IDC_CURSEUR_X, IDC_CURSEUR_Y, IDC_CURSEUR_Z};
    for (int k = 0; k < 3; ++k) {
        CString texte;
        texte.Format("%g", double(valeurs[k]));
        SetDlgItemText(edits[k], texte);
        EcritCurseur(*this, curseurs[k], valeurs[k]);
    }
    if (activeSpot) ActiveSpot(l->IsPositionnelle());
    m_bRemplit = false;
}

// The shadow box is not in this list, so it stays available for a light that is no spot.
void CLumieresDlg::ActiveSpot(bool actif)
{
    ActiveControles(*this,
                    {IDC_X, IDC_Y, IDC_Z, IDC_CURSEUR_X, IDC_CURSEUR_Y, IDC_CURSEUR_Z, IDC_CONE, IDC_EXPOSANT,
                     IDC_ATTENUATION_CONSTANTE, IDC_ATTENUATION_LINEAIRE, IDC_ATTENUATION_QUADRATIQUE},
                    actif);
}

void CLumieresDlg::MarqueSelection()
{
    if (!m_pElement) return;
    for (int i = 0; i < m_pElement->GetNbLumieres(); ++i)
        if (NCObjetLight* symbole = m_pElement->GetLumiere(i)->GetSymbole()) {
            // Each symbol loses its highlight first, so the previously selected light does not
            // stay marked beside the new one.
            symbole->EnleveSurlignage(NCVueProprieteObjet::TOUTES_VUES, true);
            if (i == m_nLumiere) symbole->SetSurligneSelection(NCVueProprieteObjet::TOUTES_VUES, true);
        }
}

void CLumieresDlg::MetObjets()
{
    NCEtat* etat = m_pGamme ? m_pGamme->GetEtat(0) : nullptr;
    if (!etat || !m_pElement) return;
    for (int i = 0; i < m_pElement->GetNbLumieres(); ++i) {
        NCObjetLight* symbole = m_pElement->GetLumiere(i)->GetSymbole();
        // A light without a symbol is passed over and has nothing in the state.
        if (!symbole) continue;
        symbole->SetTypeAff(NCVueProprieteObjet::TOUTES_VUES, 2);
        if (NCAttributObjet* a =
                etat->GetEtatObjet()->AjouteObjet(NCAttributObjet::LUMIERE, symbole, nullptr, nullptr, 0, nullptr))
            a->SetActif(true);
    }
}

void CLumieresDlg::RetireObjets()
{
    NCEtat* etat = m_pGamme ? m_pGamme->GetEtat(0) : nullptr;
    if (!etat) return;
    // Index 0 is removed again and again until the state has no object of the light kind left, so
    // no count is needed and the shifting of the ranks does not matter.
    while (etat->GetEtatObjet()->RetireObjet(NCAttributObjet::LUMIERE, 0)) {}
}

// ---- handlers ----

void CLumieresDlg::OnChangementGrille(NMHDR* pNMHDR, LRESULT* pResult)
{
    if (pResult) *pResult = 0;
    auto* grille = dynamic_cast<CListCtrl*>(GetDlgItem(IDC_GRILLE));
    if (m_bRemplit || !grille || !pNMHDR) return;
    // The focused row decides, not the selected one. A single click can send several
    // notifications; once the first has changed m_nLumiere, the comparison stops the others.
    const int i = grille->GetNextItem(-1, LVNI_FOCUSED);
    if (i >= 0 && i != m_nLumiere) SelectionneLumiere(i);
}

void CLumieresDlg::OnDoubleClicGrille(NMHDR* pNMHDR, LRESULT* pResult)
{
    if (pResult) *pResult = 0;
    const auto* activation = reinterpret_cast<const NMITEMACTIVATE*>(pNMHDR);
    // The column may be negative when the click falls beside the cells; it is then taken as column
    // 0.
    if (activation && activation->iItem >= 0) EditeCelluleEnPlace(activation->iItem, std::max(0, activation->iSubItem));
}

CEdit* CLumieresDlg::EditeCelluleEnPlace(int ligne, int colonne)
{
    auto* grille = dynamic_cast<CListCtrl*>(GetDlgItem(IDC_GRILLE));
    if (!grille || ligne < 0 || ligne >= grille->GetItemCount() || colonne < 0 || colonne > 3) return nullptr;
    // An edit left from an earlier cell goes first, so there is at most one in the panel.
    m_pEdition.reset();
    CRect cellule;
    // The label rectangle is asked for because the full bounds of column 0 would cover the whole
    // row.
    grille->GetSubItemRect(ligne, colonne, LVIR_LABEL, cellule);
    // The rectangle comes in the grid's coordinates, but the edit is a child of the dialog so that
    // its loss of focus reaches this message map; it is therefore converted through the screen.
    grille->ClientToScreen(&cellule);
    ScreenToClient(&cellule);
    auto edition = std::make_unique<CEdit>();
    if (!edition->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, cellule, this, IDC_EDITION_CELLULE))
        return nullptr;
    m_nLigneEditee = ligne;
    m_nColonneEditee = colonne;
    edition->SetWindowText(grille->GetItemText(ligne, colonne));
    edition->SetFocus();
    // The whole text is selected, so typing replaces the old figure.
    edition->SetSel(0, -1);
    // The member is set last: while the edit is being created, filled and focused,
    // OnFinEditionCellule finds no edit and returns.
    m_pEdition = std::move(edition);
    return m_pEdition.get();
}

void CLumieresDlg::OnFinEditionCellule()
{
    // An edit whose window has already gone has nothing more to give; its object may still be
    // there.
    if (!m_pEdition || !m_pEdition->GetSafeHwnd()) return;
    CString texte;
    m_pEdition->GetWindowText(texte);
    // Copied before the two fields go back to -1, since EditeCellule needs them afterwards.
    const int ligne = m_nLigneEditee, colonne = m_nColonneEditee;
    // Just the window is destroyed here, because the notification being handled comes from this
    // very edit. The object stays until the next edit is opened or the panel ends.
    m_pEdition->DestroyWindow();
    m_nLigneEditee = m_nColonneEditee = -1;
    EditeCellule(ligne, colonne, texte);
}

void CLumieresDlg::EditeCellule(int ligne, int colonne, const CString& texte)
{
    NCLightParam* l = m_pElement ? m_pElement->GetLumiere(ligne) : nullptr;
    if (!l) return;
    // The reading stops at the first character that is no digit: "42.9" gives 42, and a text
    // without a figure gives 0.
    const int valeur = std::atoi(texte.c_str());
    switch (colonne) {
    case 0:
        if (DansBornes(valeur, 0, 100)) l->SetDiffus(float(valeur));
        break;
    case 1:
        if (DansBornes(valeur, 0, 100)) l->SetSpeculaire(float(valeur));
        break;
    case 2:
        if (DansBornes(valeur, 0, 360)) {
            l->SetAngles(float(valeur), l->GetAngle2());
            // New angles move the symbol, so it is placed again; intensity and specularity do not
            // need it.
            Place(*l);
        }
        break;
    case 3:
        if (DansBornes(valeur, 0, 180)) {
            l->SetAngles(l->GetAngle1(), float(valeur));
            Place(*l);
        }
        break;
    default: return;
    }
    // The row is written from the light even when the value was refused: 150 typed as an intensity
    // leaves the light as it was and the old figure returns to the cell.
    EcritLigne(ligne);
    // The sliders show the selected light, so they follow when the edited row is that one.
    if (ligne == m_nLumiere) MontreLumiere(false);
    Redessine();
}

void CLumieresDlg::OnHScroll(UINT, UINT, CScrollBar*)
{
    NCLightParam* l = GetLumiere();
    // A scroll is ignored while the controls are being filled, when the sliders may still hold the
    // previous light's values.
    if (m_bRemplit || !l) return;
    // One scroll message serves all the sliders, so every value is read again whichever one moved.
    // The ambient level goes to the element, the rest to the selected light.
    m_pElement->SetAmbiant(float(LitCurseur(*this, IDC_AMBIANT)) * 0.01f);
    l->SetDiffus(float(LitCurseur(*this, IDC_INTENSITE)));
    l->SetSpeculaire(float(LitCurseur(*this, IDC_SPECULARITE)));
    l->SetAngles(float(LitCurseur(*this, IDC_ANGLE_X)), float(LitCurseur(*this, IDC_ANGLE_Y)));
    // A light without a position keeps its stored cone, exponent, attenuations and position,
    // although the sliders show them.
    if (l->IsPositionnelle()) {
        const int cone = LitCurseur(*this, IDC_CONE);
        l->SetAngleSpot(cone >= CONE_MAX ? 180.0f : float(cone));
        l->SetExposantSpot(float(LitCurseur(*this, IDC_EXPOSANT)));
        l->SetAttenuation(float(LitCurseur(*this, IDC_ATTENUATION_CONSTANTE)),
                          float(LitCurseur(*this, IDC_ATTENUATION_LINEAIRE)) * 0.01f,
                          float(LitCurseur(*this, IDC_ATTENUATION_QUADRATIQUE)) * 0.01f);
        l->SetPosition(float(LitCurseur(*this, IDC_CURSEUR_X)), float(LitCurseur(*this, IDC_CURSEUR_Y)),
                       float(LitCurseur(*this, IDC_CURSEUR_Z)));
    }
    Place(*l);
    // The sliders' new values now go from the light to the grid row and the position fields.
    MontreLumiere(false);
    Redessine();
}

void CLumieresDlg::OnSaisiePosition()
{
    NCLightParam* l = GetLumiere();
    if (m_bRemplit || !l) return;
    // A coordinate that is no finite figure ("nan", "inf", a word, a figure past a float's
    // range) keeps the light where it was and is shown again: it would reach the scene and
    // the plan's file.
    const NCVecteur3D avant = l->GetPosition();
    // Each coordinate starts from the light's present one, so a refused field does not prevent the
    // other two from being applied.
    float valeurs[3] = {avant.x, avant.y, avant.z};
    const int edits[3] = {IDC_X, IDC_Y, IDC_Z};
    for (int k = 0; k < 3; ++k) {
        const CString texte = TexteControle(*this, edits[k]);
        const char* fin = nullptr;
        const double v = LitReelTexte(texte.c_str(), &fin);
        while (fin && IsBlancTexte(*fin)) ++fin;
        // Four conditions: the reader gave an end, it read something, nothing but blanks follows,
        // and the figure is finite once narrowed. So "12.5 " passes, while an empty field, "12a"
        // and 1e39, which fits a double but no float, are refused.
        if (fin && fin != texte.c_str() && !*fin && std::isfinite(float(v))) valeurs[k] = float(v);
    }
    l->SetPosition(valeurs[0], valeurs[1], valeurs[2]);
    MontreLumiere(false);
    Redessine();
}

void CLumieresDlg::OnSpot()
{
    NCLightParam* l = GetLumiere();
    if (!l) return;
    const bool spot = IsCoche(*this, IDC_SPOT);
    l->SetPositionnelle(spot);
    if (spot) {
        l->SetAngles(l->GetAngle1(), l->GetAngle2());
        // A light that becomes a spot takes a new position along its direction, at 1.5 radii,
        // which is half the reach of the position sliders. It replaces the position it may have
        // had as a spot before.
        const NCVecteur3D p = l->GetDirection() * (1.5f * m_fRayon);
        l->SetPosition(p.x, p.y, p.z);
    }
    Place(*l);
    // The kind of light has changed, so the spot controls must be enabled or disabled as well.
    MontreLumiere(true);
    Redessine();
}

void CLumieresDlg::OnOmbre()
{
    NCLightParam* l = GetLumiere();
    if (!l) return;
    l->GetLumiere()->SetOmbre(IsCoche(*this, IDC_OMBRE));
    MontreLumiere(false);
    Redessine();
}

void CLumieresDlg::OnPuit()
{
    NCLightParam* l = GetLumiere();
    if (!l) return;
    DWORD couleur = l->GetCouleur().GetCouleurBase().GetPacked();
    // The choice goes through the panel's own message, so OnCouleurPuit is the one place where a
    // light's colour is set.
    if (ChoisitCouleur(this, couleur)) SendMessage(WM_COULEUR_PUIT, IDC_PUIT, LPARAM(couleur));
}

LRESULT CLumieresDlg::OnCouleurPuit(WPARAM, LPARAM lParam)
{
    NCLightParam* l = GetLumiere();
    if (!l) return 0;
    NCCouleur couleur;
    // The mask keeps the low 24 bits: 0xFF102030 becomes 0x102030. The other figures are
    // constants, so the light's earlier ones are not carried over to the new colour.
    couleur.Set(1, unsigned(lParam) & 0xFFFFFFu, 0.7f, 0.5f, 0.3f, 50.0f);
    l->SetCouleur(couleur);
    if (CWnd* puit = GetDlgItem(IDC_PUIT)) puit->Invalidate();
    MontreLumiere(false);
    Redessine();
    return 0;
}

void CLumieresDlg::OnNouveau()
{
    if (!m_pElement) return;
    // The limit is tested before anything is touched, so a refusal leaves the symbols, the grid
    // and the selection as they were.
    if (m_pElement->GetNbLumieres() >= MAX_LUMIERES) {
        AfxMessageBox(GetMessage(2, MsgLumieresScene::GROUPE, MsgLumieresScene::SCENE_PLUS_SEPT_LUMIERES, 0),
                      MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // The symbols come out before the list changes and MetObjets puts the whole set back, the new
    // light's included.
    RetireObjets();
    NCLightParam* l = m_pElement->AjouteLumiere();
    Place(*l);
    m_pElement->Active();
    MetObjets();
    if (auto* grille = dynamic_cast<CListCtrl*>(GetDlgItem(IDC_GRILLE))) {
        m_bRemplit = true;
        grille->InsertItem(m_pElement->GetNbLumieres() - 1, "");
        m_bRemplit = false;
    }
    // The new light is the last one. Selecting it also fills the row, which was inserted empty.
    SelectionneLumiere(m_pElement->GetNbLumieres() - 1);
}

void CLumieresDlg::OnSupprimer()
{
    if (!m_pElement || m_nLumiere < 0) return;
    // The last light cannot be removed, so the selection made at the end has a light to take.
    if (m_pElement->GetNbLumieres() < 2) {
        AfxMessageBox(GetMessage(2, MsgLumieresScene::GROUPE, MsgLumieresScene::SCENE_GARDE_MOINS_LUMIERE, 0),
                      MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Done while the light still exists, so that its symbol does not stay in the state after it.
    RetireObjets();
    const int i = m_nLumiere;
    m_pElement->SupprimeLumiere(i);
    m_pElement->Active();
    MetObjets();
    if (auto* grille = dynamic_cast<CListCtrl*>(GetDlgItem(IDC_GRILLE))) {
        m_bRemplit = true;
        grille->DeleteItem(i);
        m_bRemplit = false;
    }
    // The old index may point past the end or at another light, so it is dropped before the new
    // selection.
    m_nLumiere = -1;
    // The light that follows takes the removed one's place, or the new last one does: with three
    // lights, removing index 2 selects min(2, 1) = 1.
    SelectionneLumiere(std::min(i, m_pElement->GetNbLumieres() - 1));
}

void CLumieresDlg::OnReinitialiser()
{
    if (!m_pElement) return;
    RetireObjets();
    // A freshly built element supplies the default lights. The copy made at the opening is not
    // touched, so Cancel still undoes a reset.
    const NCGammeLight defaut;
    *m_pElement = defaut;
    // The element belongs to this plan whatever link the assignment left in it.
    m_pElement->SetGamme(m_pGamme);
    for (int i = 0; i < m_pElement->GetNbLumieres(); ++i) Place(*m_pElement->GetLumiere(i));
    m_pElement->Active();
    MetObjets();
    // The number of lights may differ from before, so the grid is built again rather than its rows
    // rewritten.
    RemplitGrille();
    EcritCurseur(*this, IDC_AMBIANT, m_pElement->GetAmbiant() * 100.0f);
    m_nLumiere = -1;
    SelectionneLumiere(0);
}

void CLumieresDlg::OnOK()
{
    // DestroyWindow may lead to further messages; a second request to close must not run the
    // sequence again.
    if (m_bFerme) return;
    m_bFerme = true;
    RetireObjets();
    DestroyWindow();
    // The object has deleted itself by now through PostNcDestroy. This call is possible because
    // Redessine is static; no member may be used after DestroyWindow.
    Redessine();
}

void CLumieresDlg::OnCancel()
{
    if (m_bFerme) return;
    m_bFerme = true;
    // The symbols of the edited lights leave the state before the assignment replaces those
    // lights.
    RetireObjets();
    if (m_pElement && m_pSauvegarde) {
        *m_pElement = *m_pSauvegarde;
        // The saved copy was detached from the plan, so the link is set again before the lights
        // are made active.
        m_pElement->SetGamme(m_pGamme);
        m_pElement->Active();
    }
    DestroyWindow();
    Redessine();
}
