/*
 * Loads one object file, lists its elements, shows them in a preview and in tabbed pages, and
 * writes the file back. Control ids, folder and message keys come from m_modele, so the same code
 * serves several dialog templates. ChargeObjet resets the state the methods share: the object set,
 * the current element and its row. SelectionneElement moves that state to another row and
 * refreshes the pages. Changes set a modified flag, which is checked before the dialog closes with
 * OK or turns to another file. In plan mode OK also hands the positioning to the plan element.
 */
#include "ui/setup/CObjetDlg.h"

#include <iterator>
#include <type_traits>
#include <algorithm>
#include <memory>

#include "platform/mfc/CStringList.h"
#include "core/files/TexteValeurs.h"
#include "core/preferences/NCPreferenceLib.h"
#include "core/preferences/NCTolDefautLib.h"
#include "machine/records/ListeRecords.h"
#include "machine/records/RecordsEvenement.h"
#include "plan/elements/NCGammeElementMep.h"
#include "plan/current/NCGammeSelection.h"
#include "plan/process/NCGamme.h"
#include "platform/ui/CRect.h"
#include "platform/ui/SECTabWnd.h"
#include "platform/ui/WinControles.h"
#include "platform/ui/WinStyles.h"
#include "scene/gl/NCGL.h"
#include "scene/sets/NCObjetSet.h"
#include "platform/ui/NCBoitesMessage.h"
#include "services/application/ObjetsProgramme.h"
#include "services/filesystem/NCFileSystem.h"
#include "services/users/CUser.h"
#include "ui/controls/ServicesApplication.h"
#include "ui/controls/NCDocumentGammeVues.h"
#include "geometry/models/parts/NCPiece.h"
#include "ui/setup/CNomObjetDlg.h"
#include "ui/gl/NCObjetSetGLWnd.h"
#include "ui/setup/CBrutDlgOffset.h"
#include "ui/setup/CBrutDlgPositionXP.h"
#include "ui/setup/CBrutDlgValidation.h"
#include "ui/setup/CDefinitionObjetDlg.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/ressources/NumerosFenetres.h"

IMPLEMENT_DYNAMIC(CObjetDlg, CExpandingDialog)

namespace {

// True for a drive letter (C:\a, by its second character) or a network path (two leading
// backslashes). a\b and \a count as relative. The length test keeps the index within the string.
bool IsAbsolu(const CString& nom) { return (nom.GetLength() > 1 && nom[1] == ':') || nom.Left(2) == "\\\\"; }

// TolMin and TolMax bound both tolerance edits. Either pointer may be null, and the bounds are
// then 0.001 and 10.
float TolMin()
{
    NCTolDefautLib* t = PreferencesCourantes ? PreferencesCourantes->GetTolDefautLib() : nullptr;
    return t ? t->GetToleranceMin() : 0.001f;
}

float TolMax()
{
    NCTolDefautLib* t = PreferencesCourantes ? PreferencesCourantes->GetTolDefautLib() : nullptr;
    return t ? t->GetToleranceMax() : 10.0f;
}

CString PaireVecteurs(const NCVecteur3D& a, const NCVecteur3D& b)
{
    CString u, v;
    FormateVecteur(u, a);
    FormateVecteur(v, b);
    return "( " + u + "; " + v + ")";
}

} // namespace

CObjetDlg::CObjetDlg(const NCModeleObjetDlg& modele, CUser* utilisateur, const CString& nom, CWnd* pParent)
    : CExpandingDialog(modele.dialogue, pParent, IDC_CADRE, modele.details,
                       GetMessage(6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::DETAILS, 0),
                       GetMessage(6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::DETAILS_8, 0)),
      m_modele(modele), m_pUtilisateur(utilisateur), m_sNomObjet(nom)
{
}

// Plan mode: the element is kept as a position in the plan, not as a pointer, and GetElementGamme
// looks it up again at each use.
CObjetDlg::CObjetDlg(const NCModeleObjetDlg& modele, const CString& nom, int elementGamme, CWnd* pParent)
    : CExpandingDialog(modele.dialogue, pParent, IDC_CADRE, modele.details,
                       GetMessage(6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::DETAILS, 0),
                       GetMessage(6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::DETAILS_8, 0)),
      m_modele(modele), m_pUtilisateur(UtilisateurCourant), m_bModeGamme(true), m_nElementGamme(elementGamme),
      m_sNomObjet(nom)
{
}

CObjetDlg::~CObjetDlg()
{
    // The preview goes first and the object set last, because ChargeObjet gives the preview a
    // pointer to the set.
    if (m_pApercu) m_pApercu->DestroyWindow();
    delete m_pApercu;
    // The dialog owns its pages, so m_pages must hold heap objects, each of them once. They are
    // windows inside the tab window and are destroyed before it.
    for (CDialog* page : m_pages) {
        if (page->m_hWnd) page->DestroyWindow();
        delete page;
    }
    if (m_pOnglets && m_pOnglets->m_hWnd) m_pOnglets->DestroyWindow();
    delete m_pOnglets;
    delete m_pObjetSet;
}

BOOL CObjetDlg::OnInitDialog()
{
    CExpandingDialog::OnInitDialog();
    m_nDernierOnglet = 0;
    const int t = m_modele.cleTitre;
    SetWindowText(GetMessage(2, t, 0, 0));
    EcritTextes(*this, {{m_modele.libelleCombo, 2, t, MsgDialogueObjet::NOM, 0},
                        {m_modele.nouveau, 2, m_modele.cleNouveau[0], m_modele.cleNouveau[1], 0},
                        {IDC_GROUPE_TOL, 2, MsgBrut::GROUPE, MsgBrut::TOLERANCES, 0},
                        {m_modele.libelleTolerance, 2, MsgBrut::GROUPE, MsgBrut::FACETTES, 0},
                        {m_modele.libelleRevolution, 2, MsgBrut::GROUPE, MsgBrut::REVOLUTION, 0},
                        {IDC_TOL, 2, MsgBrut::GROUPE, MsgBrut::TOL, 0},
                        {IDOK, 6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::OK, 0},
                        {IDCANCEL, 6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::ANNULER, 0},
                        {m_modele.sauver, 6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::ENREGISTRER, 0}});
    // The up and down buttons of the list have no use.
    for (int id : {m_modele.monte, m_modele.descend})
        if (CWnd* w = GetDlgItem(id)) w->ShowWindow(SW_HIDE);
    for (int id : {IDC_ETAT_1, IDC_ETAT_2})
        if (CWnd* w = GetDlgItem(id)) w->ShowWindow(SW_HIDE);

    m_combo.SubclassDlgItem(m_modele.combo, this);
    // One row for each entry of m_boutons, in the same order. A row added here without enlarging
    // the member stops the build at the assertion below.
    const struct {
        int id, alignement;
        UINT bitmap;
    } boutons[] = {{m_modele.nouveau, NCBitmapButton::GAUCHE, m_modele.bitmapNouveau},
                   {m_modele.nouvelElement, NCBitmapButton::CENTRE, 808},
                   {m_modele.supprimeElement, NCBitmapButton::CENTRE, 804},
                   {m_modele.monte, NCBitmapButton::CENTRE, 812},
                   {m_modele.descend, NCBitmapButton::CENTRE, 805},
                   {IDC_TOL, NCBitmapButton::GAUCHE, 940},
                   {m_modele.sauver, NCBitmapButton::GAUCHE, 845},
                   {IDOK, NCBitmapButton::GAUCHE, 842},
                   {IDCANCEL, NCBitmapButton::GAUCHE, 841}};
    static_assert(std::size(boutons) == std::extent_v<decltype(m_boutons)>);
    // A part has no element list: its buttons are missing from the template.
    for (size_t i = 0; i < std::size(boutons); ++i)
        if (boutons[i].id && GetDlgItem(boutons[i].id))
            m_boutons[i].AttacheBitmap(UINT(boutons[i].id), boutons[i].alignement, boutons[i].bitmap, this);
    // Kept apart from the table because OnDetails changes its bitmap each time the dialog opens or
    // folds.
    m_details.AttacheBitmap(UINT(m_modele.details), NCBitmapButton::GAUCHE, 844, this);
    m_editTolerance.SubclassDlgItem(IDC_TOL_FACETTES, this);
    m_editRevolution.SubclassDlgItem(IDC_TOL_REVOLUTION, this);
    // The bounds must be set before a value is read through Borne, which clamps to the limits of
    // the edit.
    for (CNumEdit* e : {&m_editTolerance, &m_editRevolution}) {
        e->SetRange(TolMin(), TolMax());
        e->SetPas(0.1f);
    }

    // The tab window over its placeholder, with the pages.
    CreePages();
    // The template only marks the place of the tabs. The rectangle comes in screen coordinates and
    // is converted, since a child window is placed in those of its parent.
    CRect place;
    if (CWnd* marque = GetDlgItem(IDC_ONGLETS)) {
        marque->GetWindowRect(&place);
        ScreenToClient(&place);
        marque->ShowWindow(SW_HIDE);
    }
    m_pOnglets = new SECTabWnd;
    m_pOnglets->Create(this, WS_CHILD | WS_VISIBLE, 0xE900);
    m_pOnglets->MoveWindow(&place);
    // The order of m_pages fixes the tab numbers. Other code relies on them: tab 1 is disabled
    // outside plan mode, and OnChangeOnglet expects the offset page at 2.
    for (size_t i = 0; i < m_pages.size(); ++i) {
        m_pages[i]->Create(m_pages[i]->m_nIDTemplate, m_pOnglets);
        m_pOnglets->AddTab(m_pages[i], LibelleOnglet(int(i)));
    }
    m_pOnglets->ShowWindow(SW_HIDE);

    // A template without a list has 0 here. m_liste then never gets a window, which is why the
    // other methods test its handle first.
    if (m_modele.liste) {
        m_liste.SubclassDlgItem(m_modele.liste, this);
        m_liste.InitStyle(0);
        m_liste.SetEditionCellules(false);
        SetDlgItemText(m_modele.libelleListe, GetMessage(2, t, MsgDialogueObjet::LISTE, 0));
        CRect r;
        m_liste.GetClientRect(&r);
        // The columns take 99 percent of the width: for 400 pixels they are 100, 100 and 196,
        // which leaves 4 free.
        const int w = r.Width();
        m_liste.InsertColumn(0, GetMessage(2, t, MsgDialogueObjet::COLONNE_NUMERO, 0), LVCFMT_LEFT, w * 25 / 100);
        m_liste.InsertColumn(1, GetMessage(2, t, MsgDialogueObjet::COLONNE_TYPE, 0), LVCFMT_LEFT, w * 25 / 100);
        m_liste.InsertColumn(2, GetMessage(2, t, MsgDialogueObjet::COLONNE_DETAIL, 0), LVCFMT_LEFT, w * 49 / 100);
    }
    // Places the buttons and hides the tabs according to the current state; it runs again after
    // loading only when that state changes.
    OnDetails();

    if (CWnd* marque = GetDlgItem(m_modele.apercu)) {
        CRect r;
        marque->GetWindowRect(&r);
        ScreenToClient(&r);
        marque->ShowWindow(SW_HIDE);
        // Created before ChargeObjet, which hands it the object set. If the window can't be made
        // the pointer goes back to null, and the dialog works without a preview.
        m_pApercu = CreeApercu();
        if (m_pApercu && !m_pApercu->Create(nullptr, "Vue outil test", WS_CHILD | WS_VISIBLE, r, this, 0)) {
            delete m_pApercu;
            m_pApercu = nullptr;
        }
    }

    // In plan mode the name is imposed by the plan, so the combo holds that single entry and no
    // folder is listed.
    if (m_bModeGamme) {
        m_combo.AddString(m_sNomObjet);
        m_combo.SetCurSel(0);
    } else {
        m_pOnglets->EnableTab(1, FALSE);
        ListeFichiers();
        // A missing name, or one that isn't in the list, falls back to the first entry.
        // ListeFichiers puts a blank there for a user's folder, so the dialog then opens without
        // an object.
        if (m_sNomObjet.IsEmpty() || m_combo.SelectString(-1, m_sNomObjet) < 0) {
            m_combo.SetCurSel(0);
            m_combo.GetLBText(0, m_sNomObjet);
        }
    }
    ChargeObjet(m_sNomObjet);
    ApresChargement(false);
    // The state label's template text is a placeholder: the dialog writes the object's state.
    MajEtatArbel();
    return TRUE;
}

CGLWnd* CObjetDlg::CreeApercu() { return new NCObjetSetGLWnd; }

// Details can be opened only when there is an element to show in the pages. Otherwise the dialog
// folds and the button is disabled, as it is after the last element is removed.
void CObjetDlg::ApresChargement(bool ajuste)
{
    CWnd* details = GetDlgItem(m_modele.details);
    if (HasObjet() && GetNbElements() > 0) {
        if (details) details->EnableWindow(TRUE);
        RafraichitPages();
        SelectionneElement(0);
        RafraichitVue(ajuste);
        return;
    }
    Collapse();
    if (details) details->EnableWindow(FALSE);
}

int CObjetDlg::GetNbElements() const { return m_pObjetSet ? int(m_pObjetSet->GetNbElements()) : 0; }

void CObjetDlg::Collapse()
{
    if (GetEtat() == ETAT_DEPLOYE) Deploie(ETAT_REDUIT);
}

// Rebuilds the combo from the user's folder. The blank entry goes in before the search result is
// tested, so it is there even when the search returns nothing.
void CObjetDlg::ListeFichiers()
{
    m_combo.ResetContent();
    if (!m_pUtilisateur) return;
    CString dossier = m_pUtilisateur->GetRepertoire(m_modele.repertoire);
    NCFileSystem::NormaliseRepertoire(dossier);
    NCFileSystem fs;
    // The search returns a list that the caller must delete, or null.
    std::unique_ptr<CStringList> liste(fs.ListeFichiers(dossier + m_modele.motif, 128, true));
    m_combo.AddString("");
    if (!liste) return;
    for (POSITION p = liste->GetHeadPosition(); p;) {
        const CString chemin = liste->GetNext(p);
        // A shortcut is followed only to check the type of its target. The combo shows the name of
        // the shortcut itself, and OnSauver follows it again when writing.
        const CString cible = NCFileSystem::IsRaccourci(chemin) ? fs.ResoudRaccourci(chemin) : chemin;
        if (IsFichierObjet(cible)) m_combo.AddString(m_pUtilisateur->GetCheminRelatif(m_modele.repertoire, chemin));
    }
}

// The kind is recognised by asking an empty object of that kind whether it accepts the file; 0
// means yes. This is done for each file found, so it must stay cheap.
bool CObjetDlg::IsFichierObjet(const CString& chemin) const
{
    std::unique_ptr<NCFile> vide(CreeObjetVide());
    return vide && vide->VerifieType(chemin) == 0;
}

// Built from m_sNomObjet at each call, so the path follows the name at once. Without a user the
// name itself serves as the path.
CString CObjetDlg::CheminObjet() const
{
    return m_pUtilisateur ? m_pUtilisateur->GetCheminComplet(m_modele.repertoire, m_sNomObjet) : m_sNomObjet;
}

// Replaces the object by the one named, or by nothing if the name is empty. Unsaved changes are
// lost here, so callers offer to save beforehand.
void CObjetDlg::ChargeObjet(const CString& nom)
{
    // The current element and the list rows point into this set, so they are reset along with it.
    delete m_pObjetSet;
    m_pObjetSet = nullptr;
    m_pElementCourant = nullptr;
    m_nIndiceCourant = -1;
    if (m_liste.m_hWnd) m_liste.DeleteAllItems();
    if (!nom.IsEmpty()) {
        // The cast requires CreeObjetVide to return an NCObjetSet whenever this method is used.
        m_pObjetSet = static_cast<NCObjetSet*>(CreeObjetVide());
        // Must come before Charge, because CheminObjet reads the member and not the argument.
        m_sNomObjet = nom;
        if (m_pObjetSet->Charge(CheminObjet()) == 0) {
            const CString modeles = m_pUtilisateur ? m_pUtilisateur->GetRepertoire(REPERTOIRE_MODELES) : CString();
            m_pObjetSet->ConstruitElements(NCGL::TypeAffApercu(), modeles);
            m_pObjetSet->SetNom(nom);
            RemplitListe();
            // Called once the elements are built, so that whatever loading and building did to the
            // modified flag is cleared.
            ApresLecture();
            m_editTolerance.SetValeur(m_pObjetSet->GetTolerance());
            m_editRevolution.SetValeur(m_pObjetSet->GetToleranceRevol());
        } else {
            // After a failed read the set remains, but empty: ApresChargement then finds no
            // element and keeps the details closed.
            m_pObjetSet->ViderElements();
        }
    }
    // Passed on even when null, so that the preview lets go of the set deleted above.
    if (auto* apercu = dynamic_cast<NCObjetSetGLWnd*>(m_pApercu)) apercu->SetObjetSet(m_pObjetSet);
    SelectionneElement(0);
    RafraichitVue(true);
}

void CObjetDlg::ApresLecture()
{
    if (m_pObjetSet) m_pObjetSet->SetModifie(false);
}

void CObjetDlg::RemplitListe()
{
    if (!m_liste.m_hWnd) return;
    m_liste.DeleteAllItems();
    for (int i = 0; i < GetNbElements(); ++i) {
        // The row is inserted blank first, because RemplitLigne ignores a row number beyond the
        // end of the list.
        m_liste.InsertItem(i, "");
        RemplitLigne(m_pObjetSet->GetElement(UINT(i)), i);
    }
}

void CObjetDlg::RemplitLigne(NCObjetElement* e, int ligne)
{
    if (!e || !m_liste.m_hWnd || ligne < 0 || ligne >= m_liste.GetItemCount()) return;
    m_liste.SetItemText(ligne, 0, TexteEntier(ligne));
    // The row keeps a bare pointer to its element, so rows must be filled again when the elements
    // change. OnNouvelElement and OnSupprimeElement both do it.
    m_liste.SetItemData(ligne, DWORD_PTR(e));
    m_liste.SetItemText(ligne, 1, CatalogueMessages.GetMessageTexte(e->GetCleType()));
    CString detail;
    switch (e->GetType()) {
    case NCObjetElement::TYPE_BOITE: {
        NCVecteur3D a, b;
        e->GetBoite(a, b);
        detail = PaireVecteurs(a, b);
        break;
    }
    // With axe 1 the text starts with "( Y", then come lmin, lmax, rmin and rmax in that order,
    // separated by commas.
    case NCObjetElement::TYPE_CYLINDRE: {
        int axe = 2;
        float lmin = 0, lmax = 0, rmin = 0, rmax = 0;
        e->GetCylindre(axe, lmin, lmax, rmin, rmax);
        detail = CString("( ") + (axe == 0 ? "X" : axe == 1 ? "Y" : "Z");
        for (float v : {lmin, lmax, rmin, rmax}) detail += ", " + TexteReel(v);
        detail += ")";
        break;
    }
    case NCObjetElement::TYPE_PIECE:
        // A part with offset 3 is described as a revolution profile; other parts fall through and
        // show their two extreme points. ARefaire gives the same value its own tolerance.
        if (e->GetOffset() == 3) {
            detail = GetMessage(11, MsgProfilRevolution::GROUPE, MsgProfilRevolution::PROFIL_REVOLUTION, 0);
            break;
        }
        [[fallthrough]];
    case NCObjetElement::TYPE_RESULTAT:
    case NCObjetElement::TYPE_PROFIL: {
        NCVecteur3D a, b;
        e->GetExtremitesGlobales(a, b);
        detail = PaireVecteurs(a, b);
        break;
    }
    default: detail = GetMessage(11, MsgElement::GROUPE, MsgElement::ELEMENT, 0);
    }
    m_liste.SetItemText(ligne, 2, detail);
}

NCObjetElement* CObjetDlg::GetElementCourant() { return m_pElementCourant; }

// Makes row i current. A negative index is accepted and ignored, which lets OnSupprimeElement pass
// -1 when nothing is left.
void CObjetDlg::SelectionneElement(int i)
{
    if (i < 0 || (m_liste.m_hWnd && i >= m_liste.GetItemCount())) return;
    m_nIndiceCourant = i;
    if (!m_pObjetSet || i >= GetNbElements()) return;
    m_pElementCourant = m_pObjetSet->GetElement(UINT(i));
    ElementSelectionne();
    RafraichitPages();
    // Done last: selecting the row can bring a change notification back to OnNotify, which ignores
    // a row equal to m_nIndiceCourant. Setting the index afterwards would select the element
    // twice.
    if (m_liste.m_hWnd) m_liste.SelectionneLigne(i);
}

void CObjetDlg::RafraichitElementCourant()
{
    if (!m_pElementCourant) return;
    RemplitLigne(m_pElementCourant, m_nIndiceCourant);
    RafraichitVue(false);
}

void CObjetDlg::RafraichitVue(bool ajuste)
{
    if (!m_pApercu) return;
    // With an object set, a negative index means that no element is selected, and the scene is
    // left as it is.
    if (!HasObjet() || (m_nIndiceCourant < 0 && m_pObjetSet)) return;
    NCGL& scene = m_pApercu->GetScene();
    if (auto* apercu = dynamic_cast<NCObjetSetGLWnd*>(m_pApercu)) {
        if (NCGL::TypeAffApercu() == 2)
            apercu->AfficheOmbre();
        else
            apercu->AfficheFilaire();
    }
    // Reframing suits a newly loaded object; after an edit the user's viewpoint is kept.
    if (ajuste)
        scene.AjusteEtRedessine();
    else
        scene.Redessine();
}

// Pages are optional and may not have a window yet, so each is tested. The positioning page is
// refreshed only in plan mode, where its tab is enabled.
void CObjetDlg::RafraichitPages()
{
    if (m_pPageDefinition && m_pPageDefinition->m_hWnd) m_pPageDefinition->Rafraichit();
    if (m_bModeGamme && m_pPagePosition && m_pPagePosition->m_hWnd) m_pPagePosition->Rafraichit();
    if (m_pPageOffset && m_pPageOffset->m_hWnd) m_pPageOffset->Rafraichit();
    if (m_pPageValidation && m_pPageValidation->m_hWnd) m_pPageValidation->Rafraichit();
}

// Leaving the offset page with settings not applied asks what to do with them.
void CObjetDlg::OnChangeOnglet(int nOnglet)
{
    const int offset = 2;
    if (m_nDernierOnglet == offset && nOnglet != offset && m_pPageOffset && m_pPageOffset->m_hWnd &&
        m_pPageOffset->IsAAppliquer() && !m_pPageOffset->IsDlgButtonChecked(CBrutDlgOffset::IDC_AUCUN)) {
        const bool applique = AfxMessageBox(CatalogueMessages.GetMessage(2, MsgDecalage::GROUPE, MsgDecalage::DECALAGE,
                                                                         MsgDecalage::REGLAGES_DECALAGE_ONT_PAS),
                                            MB_YESNO | MB_ICONQUESTION) == IDYES;
        // The answer is sent as a click on the page's own button, so the page runs its usual
        // handler. SendMessage waits for it, so the work is finished before the new tab is
        // recorded.
        const int commande = applique ? CBrutDlgOffset::IDC_APPLIQUER : CBrutDlgOffset::IDC_AUCUN;
        m_pPageOffset->SendMessage(WM_COMMAND, MAKEWPARAM(commande, BN_CLICKED), 0);
    }
    m_nDernierOnglet = nOnglet;
}

void CObjetDlg::ElementRecalcule()
{
    if (NCObjetElement* e = GetElementCourant()) ApresReconstruction(*e, GetToleranceObjet());
}

void CObjetDlg::AppliqueTolerances()
{
    if (HasObjet()) SetTolerancesObjet(GetToleranceFacettisation(), GetToleranceRevolution());
}

namespace {
// Reads an edit clamped to its bounds and writes the result back into it. With bounds 0.001 and
// 10, 25 becomes 10 and 0 becomes 0.001. The two getters below therefore change what the user
// sees.
float Borne(CNumEdit& edit)
{
    float v = edit.GetValeur();
    if (v <= edit.GetMin()) v = edit.GetMin();
    if (v >= edit.GetMax()) v = edit.GetMax();
    if (edit.m_hWnd) edit.SetValeur(v);
    return v;
}
} // namespace

float CObjetDlg::GetToleranceFacettisation() { return Borne(m_editTolerance); }

float CObjetDlg::GetToleranceRevolution() { return Borne(m_editRevolution); }

bool CObjetDlg::IsObjetModifie() const { return m_pObjetSet && m_pObjetSet->IsModifie(); }

void CObjetDlg::SetObjetModifie(bool modifie)
{
    if (m_pObjetSet) m_pObjetSet->SetModifie(modifie);
}

float CObjetDlg::GetToleranceObjet() const { return m_pObjetSet ? m_pObjetSet->GetTolerance() : 0.0f; }

float CObjetDlg::GetToleranceRevolutionObjet() const { return m_pObjetSet ? m_pObjetSet->GetToleranceRevol() : 0.0f; }

void CObjetDlg::SetTolerancesObjet(float tolerance, float revolution)
{
    if (!m_pObjetSet) return;
    m_pObjetSet->SetTolerance(tolerance);
    m_pObjetSet->SetToleranceRevol(revolution);
}

// 0 means written; without a set the result is 1, which OnSauver reports as a failure.
int CObjetDlg::EcritObjet(const CString& chemin) { return m_pObjetSet ? m_pObjetSet->SauveSous(chemin) : 1; }

void CObjetDlg::EcritCollisions(const CString& chemin)
{
    // Without a set the count is 0, so m_pObjetSet isn't dereferenced. The file name and index are
    // given to the element before it writes its collision file.
    for (int i = 0; i < GetNbElements(); ++i) {
        NCObjetElement* e = m_pObjetSet->GetElement(UINT(i));
        e->SetNomEnsemble(chemin);
        e->SetIndice(i);
        e->SauveFichierCol();
        EcritVariantes(*e);
    }
}

// Returns null outside plan mode, without an active plan document, for a position outside the
// plan, or if the element there isn't a positioning one. IsMep is what makes the cast valid.
NCGammeElementMep* CObjetDlg::GetElementGamme() const
{
    if (!m_bModeGamme) return nullptr;
    NCDocumentGammeVues* document = GetDocumentGammeVues(GetServicesVues().GetDocumentGammeActif());
    NCGamme* gamme = document ? document->GetGamme() : nullptr;
    if (!gamme || m_nElementGamme < 0 || m_nElementGamme >= int(gamme->GetNombre())) return nullptr;
    NCGammeElement* e = gamme->GetElementPosition(m_nElementGamme);
    return e && e->IsMep() ? static_cast<NCGammeElementMep*>(e) : nullptr;
}

// An administrator may write in both modes. Outside plan mode the object's user must be the
// current one; in plan mode the name must be relative and its full path must lie under the user's
// folder for this kind.
bool CObjetDlg::PeutEcrire() const
{
    if (UtilisateurCourant && UtilisateurCourant->IsAdministrateur()) return true;
    if (!m_bModeGamme) return m_pUtilisateur && m_pUtilisateur == UtilisateurCourant;
    if (IsAbsolu(m_sNomObjet) || !m_pUtilisateur) return false;
    // The name comes from the plan file: a relative name that climbs out of the user's
    // folder would write elsewhere.
    NCFileSystem fs;
    const CString dossier = fs.GetCheminAbsolu(m_pUtilisateur->GetRepertoire(m_modele.repertoire));
    return fs.IsSousRepertoire(fs.GetCheminAbsolu(CheminObjet()), dossier);
}

// False only when the user cancels, and the caller must then leave everything as it is. Answering
// No goes on without saving.
bool CObjetDlg::ProposeSauvegarde()
{
    if (!IsObjetModifie()) return true;
    const int reponse =
        AfxMessageBox(GetMessage(6, MsgProgrammesGammeOnt::GROUPE, MsgProgrammesGammeOnt::PROGRAMMES_GAMME_ONT_ETE, 0),
                      MB_YESNOCANCEL | MB_ICONQUESTION);
    if (reponse == IDCANCEL) return false;
    if (reponse != IDYES) return true;
    // Without the right to write, OK in the message box means going on without saving, and Cancel
    // means staying.
    if (!PeutEcrire())
        return AfxMessageBox(GetMessage(3, MsgOutil::GROUPE, MsgOutil::NE_POUVEZ_PAS_ECRIRE, 0),
                             MB_OKCANCEL | MB_ICONERROR) != IDCANCEL;
    OnSauver();
    return true;
}

void CObjetDlg::OnSauver()
{
    if (!HasObjet()) return;
    if (!PeutEcrire()) {
        AfxMessageBox(GetMessage(3, MsgOutil::GROUPE, MsgOutil::NE_POUVEZ_PAS_ECRIRE, 0), MB_OK | MB_ICONERROR);
        return;
    }
    NCFileSystem fs;
    CString chemin = CheminObjet();
    // Writes to the file the shortcut points to, so the shortcut itself isn't overwritten.
    if (NCFileSystem::IsRaccourci(chemin)) chemin = fs.ResoudRaccourci(chemin);
    // Compared before the next line, which gives the object the value of the edit and would make
    // the two equal every time.
    const bool toleranceInchangee = GetToleranceObjet() == GetToleranceFacettisation();
    SetTolerancesObjet(GetToleranceFacettisation(), GetToleranceRevolution());
    // On failure the modified flag stays set, so the next attempt to leave the object offers to
    // save again.
    if (EcritObjet(chemin) != 0) {
        AfxMessageBox(GetMessage(3, MsgOutil::GROUPE, MsgOutil::FICHIER_PAS_PU_ETRE, 0), MB_OK | MB_ICONERROR);
        return;
    }
    SetObjetModifie(false);
    // Collision files made at another tolerance would not match the object any more.
    if (toleranceInchangee) EcritCollisions(chemin);
}

void CObjetDlg::OnOK()
{
    if (!HasObjet()) {
        EndDialog(IDOK);
        return;
    }
    if (NCGammeElementMep* element = GetElementGamme(); element && m_pPagePosition && m_pPagePosition->m_hWnd) {
        NCMiseEnPosition mep;
        m_pPagePosition->GetMiseEnPosition(&mep);
        element->SetMiseEnPosition(mep);
        NCDocumentGammeVues* document = GetDocumentGammeVues(GetServicesVues().GetDocumentGammeActif());
        NCGamme* gamme = document ? document->GetGamme() : nullptr;
        NCConsult::ListeRecords* records = gamme ? gamme->GetListeRecordsCourante() : nullptr;
        // The plan's current records carry their own copies of the position, so each record for
        // this element is updated as well.
        if (records) {
            // Records identify an element by its type and its rank within that type. The rank
            // isn't m_nElementGamme, which counts elements of all types.
            const int rang = gamme->GetRangDansType(element);
            for (UINT i = 0; i < records->GetNombre(); ++i) {
                auto* r = records->GetRecord(i);
                if (r->GetType() != NCConsult::ELEMENT_CHGPOS) continue;
                auto* c = static_cast<NCConsult::RecordChgPos*>(r);
                if (c->m_nTypeElement == m_modele.classeObjet && c->m_nElement == rang) c->m_position = mep;
            }
        }
    }
    // An invalid definition keeps the dialog open and comes before the offer to save, so it isn't
    // written from here.
    if (!IsDefinitionValide()) {
        AfxMessageBox(GetMessage(16, MsgMouvement::GROUPE, MsgMouvement::BOITE_MAXIMUM_SOUS_MINIMUM, 0),
                      MB_OK | MB_ICONERROR);
        return;
    }
    // A tolerance typed but not applied with the tolerance button still counts as a change, so the
    // offer to save appears.
    if (GetToleranceObjet() != GetToleranceFacettisation() || GetToleranceRevolutionObjet() != GetToleranceRevolution())
        SetObjetModifie(true);
    if (!ProposeSauvegarde()) return;
    EndDialog(IDOK);
}

// Adds a box of 100 on each side, centred on the origin, as a starting shape for the user to edit.
// Its row is the last one, and the rows are all rewritten so that numbers and pointers match the
// set.
void CObjetDlg::OnNouvelElement()
{
    if (!m_pObjetSet) return;
    NCObjetElement* e = m_pObjetSet->AjouteBoite(NCVecteur3D(-50, -50, -50), NCVecteur3D(50, 50, 50));
    m_pObjetSet->SetModifie(true);
    if (e) e->SetTypeAff(0, 2);
    const int ligne = GetNbElements() - 1;
    if (m_liste.m_hWnd) m_liste.InsertItem(ligne, "");
    for (int i = 0; i < GetNbElements(); ++i) RemplitLigne(m_pObjetSet->GetElement(UINT(i)), i);
    SelectionneElement(ligne);
    if (CWnd* details = GetDlgItem(m_modele.details)) details->EnableWindow(TRUE);
}

void CObjetDlg::OnSupprimeElement()
{
    if (!m_pObjetSet || m_nIndiceCourant < 0 || m_nIndiceCourant >= GetNbElements()) return;
    // Kept in a local because the current index is reset before the row is deleted.
    const int ligne = m_nIndiceCourant;
    m_pObjetSet->SupprimeElement(ligne);
    m_pObjetSet->SetModifie(true);
    // Cleared before the list is rebuilt, so nothing goes on using the removed element.
    m_pElementCourant = nullptr;
    m_nIndiceCourant = -1;
    if (m_liste.m_hWnd) m_liste.DeleteItem(ligne);
    RemplitListe();
    // The row that takes the removed one's place becomes current, or the new last row. With three
    // elements, removing row 0 selects 0 and removing row 2 selects 1; removing the only one gives
    // -1.
    SelectionneElement(std::min(ligne, GetNbElements() - 1));
    RafraichitVue(false);
    if (GetNbElements() == 0) {
        Collapse();
        if (CWnd* details = GetDlgItem(m_modele.details)) details->EnableWindow(FALSE);
    }
}

// Writes an empty file under the new name, then loads it the way an existing file is loaded.
void CObjetDlg::OnNouveau()
{
    if (m_combo.GetCount() > 0 && !ProposeSauvegarde()) return;
    std::unique_ptr<CNomObjetDlg> nom(CreeDialogueNom());
    // The name dialog also returns IDOK for an empty edit, so both tests are needed.
    if (nom->DoModal() != IDOK || nom->GetNom().IsEmpty()) return;
    const CString chemin =
        m_pUtilisateur ? m_pUtilisateur->GetCheminComplet(m_modele.repertoire, nom->GetNom()) : nom->GetNom();
    std::unique_ptr<NCFile> vide(CreeObjetVideEcrit());
    if (!vide || vide->SauveSous(chemin) != 0) {
        AfxMessageBox(GetMessage(3, MsgOutil::GROUPE, MsgOutil::FICHIER_PAS_PU_ETRE, 0), MB_OK | MB_ICONERROR);
    } else {
        const int i = m_combo.AddString(nom->GetNom());
        m_combo.SetCurSel(i);
        // The name is read back from the combo, so m_sNomObjet is the text of the selected entry.
        m_combo.GetLBText(i, m_sNomObjet);
        ChargeObjet(m_sNomObjet);
        ApresNouveau();
    }
    GetServicesVues().RafraichitArbreUtilisateur(false);
}

NCFile* CObjetDlg::CreeObjetVideEcrit() const { return CreeObjetVide(); }

// A new object gets a first box and the details are opened on it, so the user can define it
// straight away.
void CObjetDlg::ApresNouveau()
{
    if (!HasObjet()) return;
    OnNouvelElement();
    if (GetEtat() == ETAT_REDUIT) Deploie(ETAT_DEPLOYE);
    RafraichitPages();
    RafraichitVue(false);
}

// The combo already shows the new choice while m_sNomObjet still holds the old name. Cancelling
// therefore selects the old name again and leaves the object loaded.
void CObjetDlg::OnSelChangeNom()
{
    if (IsObjetModifie()) {
        bool permis = PeutEcrire();
        if (!permis && AfxMessageBox(GetMessage(3, MsgOutil::GROUPE, MsgOutil::NE_POUVEZ_PAS_ECRIRE, 0),
                                     MB_OKCANCEL | MB_ICONERROR) == IDCANCEL) {
            m_combo.SelectString(-1, m_sNomObjet);
            return;
        }
        if (permis) {
            const int reponse = AfxMessageBox(
                GetMessage(6, MsgProgrammesGammeOnt::GROUPE, MsgProgrammesGammeOnt::PROGRAMMES_GAMME_ONT_ETE, 0),
                MB_YESNOCANCEL | MB_ICONQUESTION);
            if (reponse == IDCANCEL) {
                m_combo.SelectString(-1, m_sNomObjet);
                return;
            }
            // Must run before m_sNomObjet changes, since the path to write is built from it.
            if (reponse == IDYES) OnSauver();
        }
    }
    CString nom;
    const int i = m_combo.GetCurSel();
    if (i >= 0) m_combo.GetLBText(i, nom);
    // Set here because ChargeObjet leaves the member alone for an empty name. Without this line
    // the blank entry would keep the previous name.
    m_sNomObjet = nom;
    ChargeObjet(nom);
    ApresChargement(false);
}

void CObjetDlg::OnTol()
{
    if (!HasObjet()) return;
    const float tolerance = m_editTolerance.GetValeur();
    const float revolution = m_editRevolution.GetValeur();
    // The elements are chosen while the object still has its old tolerances, then rebuilt once the
    // new ones are set. Those that don't depend on a changed tolerance keep their geometry.
    std::vector<NCObjetElement*> elements;
    for (int i = 0; i < GetNbElements(); ++i) {
        NCObjetElement* e = ElementNumero(i);
        if (e && ARefaire(*e, tolerance, revolution)) elements.push_back(e);
    }
    SetTolerancesObjet(tolerance, revolution);
    for (NCObjetElement* e : elements) {
        e->ConstruireGeometrie(1, CString(), false);
        // The finer of the two tolerances is passed on: for 0.1 and 0.05 it is 0.05.
        ApresReconstruction(*e, std::min(tolerance, revolution));
    }
    RafraichitVue(false);
}

NCObjetElement* CObjetDlg::ElementNumero(int i) { return m_pObjetSet ? m_pObjetSet->GetElement(UINT(i)) : nullptr; }

bool CObjetDlg::ARefaire(NCObjetElement& e, float tolerance, float revolution)
{
    // Cylinders are rebuilt without comparing anything, even if neither tolerance changed.
    if (e.GetType() == NCObjetElement::TYPE_CYLINDRE) return true;
    if (e.GetType() != NCObjetElement::TYPE_PIECE && e.GetOffset() == 0) return false;
    NCPiece* piece = e.GetPieceSansCharger();
    // No part is at hand, so there is no tolerance to compare and nothing to redo.
    if (!piece) return false;
    // A revolution profile depends only on the revolution tolerance. If it was built at 0.5,
    // changing the facet tolerance from 0.1 to 0.05 leaves it alone, while a plain part is redone.
    if (e.GetOffset() == 3) return piece->GetToleranceRevolution() != revolution;
    return e.GetOffset() == 0 && piece->GetTolerance() != tolerance;
}

void CObjetDlg::Pas(CNumEdit& edit, int delta)
{
    const float v = edit.GetValeur() + (delta < 0 ? edit.GetPas() : -edit.GetPas());
    if (v >= edit.GetMin() && v <= edit.GetMax()) edit.SetValeur(v, CNumEdit::SOURCE_SAISIE);
}

void CObjetDlg::EtatChange(int) { OnDetails(); }

void CObjetDlg::OnDetails()
{
    const bool deploye = GetEtat() == ETAT_DEPLOYE;
    if (m_pOnglets) m_pOnglets->ShowWindow(deploye ? SW_SHOW : SW_HIDE);
    if (m_details.GetSafeHwnd()) m_details.ChangeBitmap(deploye ? 843 : 844);
    // The order must match that of marquesDeploye and marquesReduit: index k pairs a button with
    // the hidden marker whose place it takes.
    const int boutons[4] = {m_modele.sauver, IDOK, IDCANCEL, m_modele.details};
    const int* marques = deploye ? m_modele.marquesDeploye : m_modele.marquesReduit;
    for (int k = 0; k < 4; ++k) {
        CWnd* bouton = GetDlgItem(boutons[k]);
        CWnd* marque = GetDlgItem(marques[k]);
        if (!bouton || !marque) continue;
        CRect r;
        marque->GetWindowRect(&r);
        ScreenToClient(&r);
        marque->ShowWindow(SW_HIDE);
        bouton->MoveWindow(&r);
        bouton->ShowWindow(SW_SHOW);
        bouton->EnableWindow(TRUE);
    }
    // After the loop, because the loop enables each button it moves, this one included.
    if (CWnd* details = GetDlgItem(m_modele.details)) details->EnableWindow(HasObjet() && GetNbElements() > 0);
}

// Control ids come from m_modele and differ between templates, so they are compared here at run
// time. What isn't handled goes to the base class, including a click on the details button.
BOOL CObjetDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (code == BN_CLICKED && id != m_modele.details) {
        if (id == m_modele.nouvelElement) return OnNouvelElement(), TRUE;
        if (id == m_modele.supprimeElement) return OnSupprimeElement(), TRUE;
        if (id == m_modele.nouveau) return OnNouveau(), TRUE;
        if (id == m_modele.sauver) return OnSauver(), TRUE;
        if (id == IDC_TOL) return OnTol(), TRUE;
        if (id == m_modele.monte || id == m_modele.descend) return TRUE;
    }
    if (code == CBN_SELCHANGE && id == m_modele.combo) return OnSelChangeNom(), TRUE;
    // The value returned by the getter is dropped: it is called to clamp the edit and show the
    // result.
    if (code == EN_KILLFOCUS && id == IDC_TOL_FACETTES) return GetToleranceFacettisation(), TRUE;
    if (code == EN_KILLFOCUS && id == IDC_TOL_REVOLUTION) return GetToleranceRevolution(), TRUE;
    return CExpandingDialog::OnCommand(wParam, lParam);
}

BOOL CObjetDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* entete = reinterpret_cast<const NMHDR*>(lParam);
    const int id = int(entete->idFrom);
    if (entete->code == TCN_SELCHANGE && m_pOnglets && entete->hwndFrom == m_pOnglets->m_hWnd) {
        int onglet = 0;
        if (m_pOnglets->GetActiveTab(onglet)) OnChangeOnglet(onglet);
        return TRUE;
    }
    // The step is applied by Pas and the notification ends here. A result of 0 lets the spin make
    // its own move.
    if (entete->code == UDN_DELTAPOS && (id == IDC_SPIN_FACETTES || id == IDC_SPIN_REVOLUTION)) {
        const auto* pas = reinterpret_cast<const NMUPDOWN*>(lParam);
        Pas(id == IDC_SPIN_FACETTES ? m_editTolerance : m_editRevolution, pas->iDelta);
        *pResult = 0;
        return TRUE;
    }
    if (m_modele.liste && id == m_modele.liste) {
        if (entete->code == NM_SETFOCUS) m_bFocusListe = true;
        if (entete->code == NM_KILLFOCUS) m_bFocusListe = false;
        // Row changes are followed only while the list has the focus, so filling the list from
        // code with the focus elsewhere doesn't change the current element. The focus event itself
        // is also checked, to catch up with the row then selected.
        if ((entete->code == LVN_ITEMCHANGED || entete->code == NM_SETFOCUS) && m_bFocusListe) {
            const int ligne = m_liste.GetLigneCourante();
            if (ligne != m_nIndiceCourant && ligne >= 0 && ligne < GetNbElements()) SelectionneElement(ligne);
        }
    }
    return CExpandingDialog::OnNotify(wParam, lParam, pResult);
}

BOOL CObjetDlg::PreTranslateMessage(MSG* pMsg)
{
    // The preview sees keys first; those it handles don't reach the dialog's own keyboard
    // handling.
    if (m_pApercu && m_pApercu->TraiteClavier(pMsg)) return TRUE;
    return CExpandingDialog::PreTranslateMessage(pMsg);
}
