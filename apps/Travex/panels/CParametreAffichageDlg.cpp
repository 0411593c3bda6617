/*
 * Shows the machine's graphic elements one per row and edits the base colour of the current one. A
 * row change goes through ChangeLigne, which moves the highlight and loads the controls from the
 * element; a control change goes through Applique, which reads the controls back and writes the
 * element. Between the two, m_couleur is the working copy and m_pElement the element it belongs
 * to. The saved colours, the rows and the restore on Cancel all rest on the same walk over the
 * entities, so the machine's elements must keep their order while the dialog exists.
 */
#include "apps/Travex/panels/CParametreAffichageDlg.h"

#include "apps/Travex/common/FonctionsTravex.h"
#include "apps/Travex/common/NumerosTravex.h"
#include "apps/Travex/views/TravexView.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "scene/objects/NCVueProprieteObjet.h"
#include "scene/sets/NCObjetElement.h"
#include "services/messages/CMessage.h"
#include "ui/controls/ListeTexturesCouleur.h"
#include "ui/controls/ControlesSimulation.h"

namespace travex {

// The four sliders share one WM_HSCROLL handler that does not ask which of them moved: Applique
// reads them all again.
BEGIN_MESSAGE_MAP(CParametreAffichageDlg, NCPreTranslateDialog)
ON_MESSAGE(NCColorButton::MSG_COULEUR_CHOISIE, OnCouleurChoisie)
ON_CBN_SELCHANGE(CParametreAffichageDlg::IDC_TEXTURE, OnTexture)
ON_EN_KILLFOCUS(CParametreAffichageDlg::IDC_ECHELLE, OnQuitteEchelle)
ON_WM_HSCROLL()
ON_BN_CLICKED(CParametreAffichageDlg::IDC_HAUT, OnHaut)
ON_BN_CLICKED(CParametreAffichageDlg::IDC_BAS, OnBas)
ON_WM_CLOSE()
ON_WM_SHOWWINDOW()
END_MESSAGE_MAP()

namespace {

constexpr int VUES = NCVueProprieteObjet::TOUTES_VUES;

// Every graphic element of the machine, entity after entity.
template <class F>
void PourElements(NCMachine* machine, F f)
{
    // Without a machine the walk makes no calls, so the callers need no test of their own.
    if (!machine) return;
    NCCinematique& chaine = machine->GetCinematique();
    for (UINT i = 0; i < chaine.GetNombre(); ++i) {
        NCMachineEntite* e = chaine.GetEntiteIndice(i);
        // An empty slot is skipped but still counted: an entity whose slot 1 is null yields
        // elements 0 and 2.
        for (UINT k = 0; k < e->GetNbElements(); ++k)
            if (NCObjetElement* element = e->GetElement(k)) f(e, element, int(k));
    }
}

} // namespace

CParametreAffichageDlg::CParametreAffichageDlg(NCMachine* machine, TravexView* vue)
    : NCPreTranslateDialog(IDD), m_pMachine(machine), m_pVue(vue)
{
    // One colour is kept per element, in walk order and with no link to its element; OnCancel
    // pairs them again by that order alone.
    PourElements(machine, [this](NCMachineEntite*, NCObjetElement* element, int) {
        *m_sauvegardes.AjouteElement() = element->GetCouleur(0);
    });
}

// An id that matches none of the cases gets the opacity slider, which is also how IDC_OPACITE
// itself is served.
CSliderCtrl& CParametreAffichageDlg::GetCurseur(int id)
{
    switch (id) {
    case IDC_SOMBRE: return m_sombre;
    case IDC_MAT: return m_mat;
    case IDC_RAYONNEMENT: return m_rayonnement;
    default: return m_opacite;
    }
}

BOOL CParametreAffichageDlg::OnInitDialog()
{
    NCPreTranslateDialog::OnInitDialog();
    const int boutons[4][2] = {{IDC_HAUT, 248}, {IDC_BAS, 249}, {IDOK, 231}, {IDCANCEL, 230}};
    for (int i = 0; i < 4; ++i) m_boutons[i].AttacheBitmap(UINT(boutons[i][0]), this, UINT(boutons[i][1]));
    m_bouton.Attache(IDC_COULEUR, this);
    SetWindowText(GetMessage(2, MsgParametresAffichage::GROUPE, MsgParametresAffichage::PARAMETRES_AFFICHAGE, 0));
    EcritTextes(*this, {{1245, 2, MsgParametresAffichage::GROUPE, MsgParametresAffichage::ELEMENTS_GRAPHIQUES, 0},
                        {1964, 2, MsgAspect::GROUPE, MsgAspect::COULEUR, 0},
                        {1967, 2, MsgAspect::GROUPE, MsgAspect::RUBRIQUE_LUMINOSITE, MsgAspect::SOMBRE},
                        {1971, 2, MsgAspect::GROUPE, MsgAspect::RUBRIQUE_LUMINOSITE, MsgAspect::CLAIR},
                        {1966, 2, MsgAspect::GROUPE, MsgAspect::RUBRIQUE_BRILLANCE, MsgAspect::MAT},
                        {1970, 2, MsgAspect::GROUPE, MsgAspect::RUBRIQUE_BRILLANCE, MsgAspect::BRILLANT},
                        {1975, 2, MsgAspect::GROUPE, MsgAspect::RAYONNEMENT, 0},
                        {1972, 2, MsgAspect::GROUPE, MsgAspect::RUBRIQUE_TRANSPARENCE, MsgAspect::ASPECT_OPAQUE},
                        {1974, 2, MsgAspect::GROUPE, MsgAspect::RUBRIQUE_TRANSPARENCE, MsgAspect::ASPECT_TRANSPARENT},
                        {1965, 2, MsgAspect::GROUPE, MsgAspect::RUBRIQUE_TEXTURE, MsgAspect::TEXTURE},
                        {2846, 2, MsgAspect::GROUPE, MsgAspect::RUBRIQUE_TEXTURE, MsgAspect::ECHELLE_PIXELS_MM},
                        {IDOK, 6, MsgBoutons::GROUPE, MsgBoutons::OK, 0},
                        {IDCANCEL, 6, MsgBoutons::GROUPE, MsgBoutons::ANNULER, 0}});
    m_liste.SubclassDlgItem(IDC_LISTE, this);
    m_liste.SetExtendedStyle(m_liste.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    m_liste.SetEditionCellules(false);
    CRect r;
    m_liste.GetWindowRect(r);
    const int w = r.Width();
    // The three widths add up to slightly less than the list's width: 310 pixels give 102, 102 and
    // 105 - 4 = 101.
    m_liste.InsertColumn(0,
                         GetMessage(2, MsgParametresAffichage::GROUPE, MsgParametresAffichage::ELEMENTS_GRAPHIQUES,
                                    MsgParametresAffichage::ENTITE),
                         LVCFMT_LEFT, int(w * 0.33));
    m_liste.InsertColumn(1,
                         GetMessage(2, MsgParametresAffichage::GROUPE, MsgParametresAffichage::ELEMENTS_GRAPHIQUES,
                                    MsgParametresAffichage::ELEMENT),
                         LVCFMT_LEFT, int(w * 0.33));
    m_liste.InsertColumn(2,
                         GetMessage(2, MsgParametresAffichage::GROUPE, MsgParametresAffichage::ELEMENTS_GRAPHIQUES,
                                    MsgParametresAffichage::TYPE),
                         LVCFMT_LEFT, int(w * 0.34) - 4);
    // The row number runs on across entities, while k starts again at 0 for each entity.
    int ligne = 0;
    PourElements(m_pMachine, [this, &ligne](NCMachineEntite* e, NCObjetElement* element, int k) {
        m_liste.InsertItem(ligne, e->GetNom());
        CString n;
        n.Format("%d", k);
        m_liste.SetItemText(ligne, 1, n);
        m_liste.SetItemText(ligne, 2, element->GetNomType());
        // The row carries the bare element pointer, which ChangeLigne and SelectionneEntite cast
        // back. The list does not own it, so the elements must outlive the rows.
        m_liste.SetItemData(ligne, DWORD_PTR(element));
        ++ligne;
    });
    m_sombre.SubclassDlgItem(IDC_SOMBRE, this);
    m_mat.SubclassDlgItem(IDC_MAT, this);
    m_rayonnement.SubclassDlgItem(IDC_RAYONNEMENT, this);
    m_opacite.SubclassDlgItem(IDC_OPACITE, this);
    // Three sliders work in hundredths of a coefficient; the radiance slider holds the colour's
    // brilliance value unscaled.
    m_sombre.SetRange(0, 100);
    m_mat.SetRange(0, 100);
    m_rayonnement.SetRange(0, 128);
    m_opacite.SetRange(0, 100);
    m_textures.SubclassDlgItem(IDC_TEXTURE, this);
    RemplitTextures();
    return TRUE;
}

void CParametreAffichageDlg::RemplitTextures() { RemplitListeTextures(m_textures, m_nomsTextures); }

void CParametreAffichageDlg::OnShowWindow(BOOL montre, UINT statut)
{
    NCPreTranslateDialog::OnShowWindow(montre, statut);
    // OK and Cancel only hide the dialog after removing the highlight, so each showing selects the
    // row again. This also reloads the controls, whose colour Cancel may have changed. The first
    // time m_nLigne is -1 and row 0 is taken.
    if (montre && m_liste.GetItemCount() > 0) SelectionneLigne(m_nLigne >= 0 ? m_nLigne : 0);
}

void CParametreAffichageDlg::SelectionneLigne(int ligne)
{
    if (ligne < 0 || ligne >= m_liste.GetItemCount()) return;
    m_liste.SelectionneLigne(ligne);
    // Called even when the row is already current, so that highlight and controls are set again;
    // OnNotify ignores a row equal to m_nLigne.
    ChangeLigne(ligne);
}

void CParametreAffichageDlg::SelectionneEntite(NCMachineEntite* entite)
{
    // An entity outside this machine's chain, or one without elements, leaves the selection as it
    // is.
    if (!entite || !m_pMachine || m_pMachine->GetCinematique().Indice(entite) < 0 || entite->GetNbElements() == 0)
        return;
    // The row is found by pointer, since row numbers do not follow entity numbers. Rows hold
    // non-null elements only, so a null first element matches none.
    NCObjetElement* premier = entite->GetElement(0);
    for (int i = 0; i < m_liste.GetItemCount(); ++i)
        if (reinterpret_cast<NCObjetElement*>(m_liste.GetItemData(i)) == premier) {
            SelectionneLigne(i);
            return;
        }
}

void CParametreAffichageDlg::ChangeLigne(int ligne)
{
    // The old element loses its highlight before m_pElement is replaced; afterwards nothing here
    // would still point to it.
    if (m_pElement) m_pElement->EnleveSurlignage(VUES, true);
    m_nLigne = ligne;
    m_pElement = ligne >= 0 ? reinterpret_cast<NCObjetElement*>(m_liste.GetItemData(ligne)) : nullptr;
    if (m_pElement) m_pElement->SetSurligneSelection(VUES, true);
    AfficheCouleur();
}

void CParametreAffichageDlg::AfficheCouleur()
{
    if (!m_pElement) return;
    // The controls show the base part of colour 0, the same part that Applique writes back.
    m_couleur = m_pElement->GetCouleur(0).GetCouleurBase();
    m_sombre.SetPos(int(m_couleur.GetDiffus() * 100));
    m_mat.SetPos(int(m_couleur.GetSpeculaire() * 100));
    m_rayonnement.SetPos(int(m_couleur.GetBrillance()));
    // The slider runs against alpha: alpha 1 puts it at 0 and alpha 0.25 at 75. Applique inverts
    // it the same way.
    m_opacite.SetPos(100 - int(m_couleur.GetAlpha() * 100));
    // Entry 0 stands for no texture, here and wherever m_nTexture is tested.
    m_nTexture = m_couleur.GetFlagTexture() ? EntreeTexture(m_nomsTextures, m_couleur) : 0;
    m_textures.SetCurSel(m_nTexture);
    m_bouton.SetCouleurMateriau(m_couleur);
    m_fEchelle = m_couleur.GetEchelleTexture();
    CString echelle;
    echelle.Format("%g", double(m_fEchelle));
    SetDlgItemText(IDC_ECHELLE, echelle);
    ActiveControles(*this, {IDC_ECHELLE}, m_nTexture != 0);
    Rafraichit();
}

void CParametreAffichageDlg::Rafraichit()
{
    // The view may be absent or have no window yet; the general redraw below is asked for in
    // either case.
    if (m_pVue && m_pVue->GetSafeHwnd()) m_pVue->RedrawWindow();
    RedessineVue();
}

void CParametreAffichageDlg::Applique()
{
    if (!m_pElement) return;
    // Positions go back to coefficients by the inverse of AfficheCouleur: a slider at 75 gives
    // 0.75, and opacity at 75 gives an alpha of 0.25.
    m_couleur.SetDiffus(m_sombre.GetPos() * 0.01f);
    m_couleur.SetSpeculaire(m_mat.GetPos() * 0.01f);
    m_couleur.SetAlpha((100 - m_opacite.GetPos()) * 0.01f);
    m_couleur.SetBrillance(float(m_rayonnement.GetPos()));
    m_couleur.SetFlagTexture(m_nTexture != 0 ? 1 : 0);
    if (m_nTexture != 0) {
        // m_nTexture indexes the name list as well as the combo box, so the two must stay in step.
        // An index beyond the names gives an empty name.
        POSITION pos = m_nomsTextures.FindIndex(m_nTexture);
        const CString nom = pos ? m_nomsTextures.GetAt(pos) : CString();
        // The texture is set only when its name differs, ignoring case, so moving a slider does
        // not set the same one again.
        if (nom.CompareNoCase(m_couleur.GetFichierTexture()) != 0) m_couleur.SetTexture(nom);
        LitEchelleTexture(*this, IDC_ECHELLE, m_fEchelle);
        m_couleur.SetEchelleTexture(m_fEchelle);
    } else {
        m_couleur.SetTexture("");
    }
    // The element's whole colour is read first and only its base replaced, so that its other parts
    // are kept.
    NCCouleur couleur = m_pElement->GetCouleur(0);
    couleur.SetCouleurBase(m_couleur);
    m_pElement->SetCouleur(couleur);
    Rafraichit();
}

LRESULT CParametreAffichageDlg::OnCouleurChoisie(WPARAM wParam, LPARAM lParam)
{
    if (int(wParam) != IDC_COULEUR) return 0;
    // Only the colour itself is new; the other coefficients are handed back as they were.
    m_couleur.Set(unsigned(lParam), m_couleur.GetDiffus(), m_couleur.GetSpeculaire(), m_couleur.GetAlpha(),
                  m_couleur.GetBrillance());
    Applique();
    return 0;
}

void CParametreAffichageDlg::OnTexture()
{
    // No selection is reported as -1 and becomes entry 0, no texture.
    m_nTexture = std::max(0, m_textures.GetCurSel());
    // The last entry is the browse command, not a texture: with five entries it is index 4.
    if (m_nTexture == m_textures.GetCount() - 1) {
        // "...": a file chosen is copied into the user's texture folder.
        CString nom;
        m_nTexture = ParcourtTexture(this, m_textures, m_nomsTextures, nom);
        // The combo box still stands on the browse entry, so it is moved to the entry that was
        // returned.
        m_textures.SetCurSel(m_nTexture);
    }
    ActiveControles(*this, {IDC_ECHELLE}, m_nTexture != 0);
    m_couleur.SetFlagTexture(m_nTexture != 0 ? 1 : 0);
    Applique();
}

void CParametreAffichageDlg::OnQuitteEchelle() { Applique(); }

void CParametreAffichageDlg::OnHaut()
{
    if (m_nLigne > 0) SelectionneLigne(m_nLigne - 1);
}

void CParametreAffichageDlg::OnBas()
{
    if (m_nLigne + 1 < m_liste.GetItemCount()) SelectionneLigne(m_nLigne + 1);
}

BOOL CParametreAffichageDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const BOOL traite = NCPreTranslateDialog::OnNotify(wParam, lParam, pResult);
    const auto* n = reinterpret_cast<const NMHDR*>(lParam);
    if (n && n->code == LVN_ITEMCHANGED && n->hwndFrom == m_liste.GetSafeHwnd()) {
        const int ligne = m_liste.GetLigneCourante();
        // One click can send several of these notifications, for the row losing the selection and
        // the row gaining it. Comparing with m_nLigne lets one real change through, and a negative
        // row keeps the current element.
        if (ligne != m_nLigne && ligne >= 0) ChangeLigne(ligne);
    }
    return traite;
}

void CParametreAffichageDlg::OnOK()
{
    // The edits are already in the elements, so nothing is written here. m_pElement and m_nLigne
    // are kept for the next showing.
    if (m_pElement) m_pElement->EnleveSurlignage(VUES, true);
    if (m_pMachine) m_pMachine->SetModifie(true);
    ShowWindow(SW_HIDE);
    Rafraichit();
}

void CParametreAffichageDlg::OnCancel()
{
    if (m_pElement) m_pElement->EnleveSurlignage(VUES, true);
    UINT i = 0;
    PourElements(m_pMachine, [this, &i](NCMachineEntite*, NCObjetElement* element, int) {
        // The counter advances for each element, as in the constructor, so colour i returns to
        // element i; an element beyond the saved ones keeps its colour.
        if (i < m_sauvegardes.GetNombre()) element->SetCouleur(*m_sauvegardes.Element(i));
        ++i;
    });
    ShowWindow(SW_HIDE);
    Rafraichit();
}

} // namespace travex
