/*
 * Edits a stock entry in place: the source page switches it between file, box and cylinder, while
 * the outer dialog hosts that page and expands to show the box or cylinder parameters. A choice
 * changes the entry at once, then Applique refreshes the preview and the view. AfficheCourant goes
 * the other way, from the entry to the controls, with m_bOccupe set so that the handlers it calls
 * apply nothing. A WM_ELEMENT_RECONSTRUIT message received by the dialog also leads to Applique.
 * Cancel assigns the initial copy back to the entry.
 */
#include "apps/Travex/panels/CSelectionBrutDlg.h"

#include "apps/Travex/common/FonctionsTravex.h"
#include "apps/Travex/common/IdentifiantsTravex.h"
#include "apps/Travex/common/NumerosTravex.h"
#include "apps/Travex/entities/MachineEntiteGraphicDefinitionDlg.h"
#include "apps/Travex/entities/OutilsPages.h"
#include "platform/ui/CWinApp.h"
#include "scene/objects/NCVueProprieteObjet.h"
#include "scene/sets/NCBrut.h"
#include "scene/sets/NCObjetElement.h"
#include "services/application/ObjetsProgramme.h"
#include "services/filesystem/NCFileSystem.h"
#include "services/messages/CMessage.h"
#include "services/users/CUser.h"
#include "ui/gl/NCObjetGraphiqueGLWnd.h"
#include "ui/controls/ControlesSimulation.h"

namespace travex {

namespace {

constexpr int VUES = NCVueProprieteObjet::TOUTES_VUES;

CString DossierBruts() { return UtilisateurCourant ? UtilisateurCourant->GetRepertoire(REPERTOIRE_BRUTS) : CString(); }

// Types 1 to 4 and 6 keep their number as image index; 0, 5 and anything above 6 fall back to
// image 0.
int ImageBrut(unsigned type) { return type >= 1 && type <= 6 && type != 5 ? int(type) : 0; }

} // namespace

// ---- the stock page ----

BEGIN_MESSAGE_MAP(CSelectionBrutDefaultDlg, NCPreTranslateDialog)
ON_BN_CLICKED(CSelectionBrutDefaultDlg::IDC_FICHIER, OnFichier)
ON_BN_CLICKED(CSelectionBrutDefaultDlg::IDC_BOITE, OnBoite)
ON_BN_CLICKED(CSelectionBrutDefaultDlg::IDC_CYLINDRE, OnCylindre)
ON_CBN_SELCHANGE(CSelectionBrutDefaultDlg::IDC_FICHIERS, OnChoixFichier)
END_MESSAGE_MAP()

CSelectionBrutDefaultDlg::CSelectionBrutDefaultDlg(CSelectionBrutDlg* proprietaire, GestionBrut* entree)
    : NCPreTranslateDialog(IDD), m_pProprietaire(proprietaire), m_pEntree(entree)
{
}

// The preview window is destroyed while its C++ object still exists; m_pApercu frees the object
// only after this body.
CSelectionBrutDefaultDlg::~CSelectionBrutDefaultDlg()
{
    if (m_pApercu && m_pApercu->GetSafeHwnd()) m_pApercu->DestroyWindow();
}

BOOL CSelectionBrutDefaultDlg::OnInitDialog()
{
    NCPreTranslateDialog::OnInitDialog();
    SetWindowText(GetMessage(2, MsgSelectionBrut::GROUPE, MsgSelectionBrut::BRUT, 0));
    EcritTextes(*this, {{IDC_FICHIER, 2, MsgSelectionBrut::GROUPE, MsgSelectionBrut::FICHIER_BRUT, 0},
                        {IDC_BOITE, 2, MsgSelectionBrut::GROUPE, MsgSelectionBrut::BOITE, 0},
                        {IDC_CYLINDRE, 2, MsgSelectionBrut::GROUPE, MsgSelectionBrut::CYLINDRE, 0}});
    m_fichiers.SubclassDlgItem(IDC_FICHIERS, this);
    m_elements.SubclassDlgItem(IDC_ELEMENTS, this);
    m_elements.SetExtendedStyle(m_elements.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    m_elements.InitStyle(0);
    m_elements.SetEditionCellules(false);
    if (m_images.Create(156, 16, 1, RGB(255, 255, 255))) m_elements.SetImageList(&m_images, LVSIL_SMALL);
    CRect r;
    m_elements.GetWindowRect(r);
    const int w = r.Width();
    // The widths are shares of the whole list: at 200 pixels the columns take 40, 50 and 108.
    m_elements.InsertColumn(
        0, GetMessage(2, MsgSelectionBrut::GROUPE, MsgSelectionBrut::FICHIER_BRUT, MsgSelectionBrut::NUMERO),
        LVCFMT_LEFT, int(w * 0.2));
    m_elements.InsertColumn(
        1, GetMessage(2, MsgSelectionBrut::GROUPE, MsgSelectionBrut::FICHIER_BRUT, MsgSelectionBrut::TYPE), LVCFMT_LEFT,
        int(w * 0.25));
    m_elements.InsertColumn(
        2, GetMessage(2, MsgSelectionBrut::GROUPE, MsgSelectionBrut::FICHIER_BRUT, MsgSelectionBrut::DIMENSIONS),
        LVCFMT_LEFT, int(w * 0.54));
    // The preview takes the rectangle of control 6055, converted from screen coordinates because a
    // child window is placed in its parent's client area. If creation fails the pointer is
    // emptied, which is why other methods test m_pApercu before use.
    if (CWnd* cadre = GetDlgItem(6055)) {
        CRect place;
        cadre->GetWindowRect(&place);
        ScreenToClient(&place);
        m_pApercu = std::make_unique<NCObjetGraphiqueGLWnd>();
        if (!m_pApercu->Create(nullptr, "Vue brut", WS_CHILD | WS_VISIBLE, place, this, 6055 + 1000)) m_pApercu.reset();
    }
    return TRUE;
}

// The preview sees key presses first; a key it handles goes no further, so the dialog does not act
// on it too.
BOOL CSelectionBrutDefaultDlg::PreTranslateMessage(MSG* pMsg)
{
    if (m_pApercu && m_pApercu->GetSafeHwnd() && pMsg && pMsg->message == WM_KEYDOWN && m_pApercu->TraiteClavier(pMsg))
        return TRUE;
    return NCPreTranslateDialog::PreTranslateMessage(pMsg);
}

// Lists paths relative to the stock folder, the form that AfficheCourant searches for and Applique
// turns back into a full path. With no file found, a message fills the only row and
// m_bAucunFichier keeps it from being taken for a file.
void CSelectionBrutDefaultDlg::RemplitFichiers()
{
    m_fichiers.ResetContent();
    m_bAucunFichier = false;
    const CString dossier = DossierBruts();
    if (!dossier.IsEmpty()) {
        NCFileSystem fs;
        std::unique_ptr<CStringList> fichiers(fs.ListeFichiers(dossier + "*.rgh", 0, true));
        if (fichiers)
            for (POSITION pos = fichiers->GetHeadPosition(); pos;)
                m_fichiers.AddString(NCFileSystem::GetCheminRelatif(fichiers->GetNext(pos), dossier));
    }
    if (m_fichiers.GetCount() == 0) {
        m_fichiers.AddString(GetMessage(2, MsgSelectionBrut::GROUPE, MsgSelectionBrut::AUCUN_FICHIER_BRUT, 0));
        m_bAucunFichier = true;
    }
}

void CSelectionBrutDefaultDlg::ModeFichier(bool fichier, int radio)
{
    for (int id : {IDC_FICHIER, IDC_BOITE, IDC_CYLINDRE}) CocheControle(*this, id, id == radio);
    m_fichiers.EnableWindow(fichier);
    m_elements.EnableWindow(fichier);
}

// m_nChoix survives a visit to the box or cylinder, so coming back here loads the same file again.
void CSelectionBrutDefaultDlg::OnFichier()
{
    ModeFichier(true, IDC_FICHIER);
    m_pEntree->SetType(GestionBrut::TYPE_FICHIER);
    m_pProprietaire->AfficheParametres(false);
    if (!m_bOccupe) Applique();
}

void CSelectionBrutDefaultDlg::OnBoite()
{
    ModeFichier(false, IDC_BOITE);
    // The default box, 100 by 100 by 50, is set only when the entry was of another type; clicking
    // the box again keeps the dimensions already there. The test must come before SetType, after
    // which the types would be equal.
    if (!m_bOccupe && m_pEntree->GetType() != GestionBrut::TYPE_BOITE) {
        m_pEntree->SetBoite(NCVecteur3D(-50, -50, 0), NCVecteur3D(50, 50, 50));
        m_pProprietaire->GetPageBoite().SetElement(m_pEntree->GetBrut()->GetElement(0));
        m_pProprietaire->GetPageBoite().AfficheElement();
    }
    m_pEntree->SetType(GestionBrut::TYPE_BOITE);
    // AfficheParametres picks the page from the entry's type, so SetType has to come first.
    m_pProprietaire->AfficheParametres(true);
    if (!m_bOccupe) Applique();
}

void CSelectionBrutDefaultDlg::OnCylindre()
{
    ModeFichier(false, IDC_CYLINDRE);
    // The start values replace the stock only on a change of type, so a cylinder already in the
    // entry keeps its own.
    if (!m_bOccupe && m_pEntree->GetType() != GestionBrut::TYPE_CYLINDRE) {
        m_pEntree->SetCylindre(NCVecteur3D(), NCVecteur3D(0, 0, 1), 0, 50, 0, 50);
        m_pProprietaire->GetPageCylindre().SetElement(m_pEntree->GetBrut()->GetElement(0));
        m_pProprietaire->GetPageCylindre().AfficheElement();
    }
    m_pEntree->SetType(GestionBrut::TYPE_CYLINDRE);
    m_pProprietaire->AfficheParametres(true);
    if (!m_bOccupe) Applique();
}

// The handlers are reused to set the radios and the layout. m_bOccupe stops them from putting
// default shapes in the entry or reloading the file, so each case gives the page its element, or
// fills the list, itself.
void CSelectionBrutDefaultDlg::AfficheCourant()
{
    m_bOccupe = true;
    RemplitFichiers();
    m_nChoix = -1;
    switch (m_pEntree->GetType()) {
    case GestionBrut::TYPE_BOITE:
        m_pProprietaire->GetPageBoite().SetElement(m_pEntree->GetBrut()->GetElement(0));
        m_pProprietaire->GetPageBoite().AfficheElement();
        OnBoite();
        break;
    case GestionBrut::TYPE_CYLINDRE:
        m_pProprietaire->GetPageCylindre().SetElement(m_pEntree->GetBrut()->GetElement(0));
        m_pProprietaire->GetPageCylindre().AfficheElement();
        OnCylindre();
        break;
    default: {
        // The list holds paths relative to the stock folder: a file of a sub-folder is found by
        // its relative path (its leaf alone could name another file); a file outside the
        // folder by its leaf name.
        const CString nom = m_pEntree->GetBrut()->GetNomFichier();
        const CString dossier = DossierBruts();
        CString cherche = dossier.IsEmpty() ? nom : NCFileSystem::GetCheminRelatif(nom, dossier);
        // A path that comes back unchanged is taken as lying outside the folder; the same holds
        // when there is no folder.
        if (cherche == nom) cherche = NCFileSystem::GetNomFichier(nom);
        // Without a match m_nChoix stays -1 and SetCurSel clears the selection.
        for (int i = 0; !m_bAucunFichier && i < m_fichiers.GetCount(); ++i) {
            CString texte;
            m_fichiers.GetLBText(i, texte);
            if (!cherche.IsEmpty() && texte.CompareNoCase(cherche) == 0) m_nChoix = i;
        }
        m_fichiers.SetCurSel(m_nChoix);
        OnFichier();
        RemplitElements();
    }
    }
    if (m_pApercu) {
        m_pApercu->SetObjet(m_pEntree->GetBrut());
        m_pApercu->GetScene().AjusteVue();
    }
    m_bOccupe = false;
}

void CSelectionBrutDefaultDlg::OnChoixFichier()
{
    // The message row counts as no choice, and Applique then empties the stock.
    m_nChoix = m_bAucunFichier ? -1 : m_fichiers.GetCurSel();
    Applique();
}

// A chosen file is loaded, a file type without a choice empties the stock, and a box or cylinder
// is left alone since its element is already in the entry. In each case the preview is refitted
// and the view redrawn.
void CSelectionBrutDefaultDlg::Applique()
{
    if (m_bOccupe) return;
    CWaitCursor attente;
    const int type = m_pEntree->GetType();
    if (type == GestionBrut::TYPE_FICHIER && m_nChoix >= 0) {
        CString texte;
        m_fichiers.GetLBText(m_nChoix, texte);
        const CString chemin =
            UtilisateurCourant ? UtilisateurCourant->GetCheminComplet(REPERTOIRE_BRUTS, texte) : texte;
        m_pEntree->ChargeFichier(chemin);
        RemplitElements();
    } else if (type != GestionBrut::TYPE_BOITE && type != GestionBrut::TYPE_CYLINDRE) {
        m_pEntree->GetBrut()->ViderElements();
        RemplitElements();
    }
    if (m_pApercu) {
        m_pApercu->SetObjet(m_pEntree->GetBrut());
        m_pApercu->GetScene().AjusteVue();
        m_pApercu->Invalidate(FALSE);
    }
    RedessineVue();
}

// Null elements are skipped, so index and row can differ: the row returned by InsertItem is the
// one to write to. A missing stock leaves the list empty.
void CSelectionBrutDefaultDlg::RemplitElements()
{
    m_elements.DeleteAllItems();
    NCBrut* brut = m_pEntree->GetBrut();
    for (UINT i = 0; brut && i < brut->GetNbElements(); ++i) {
        NCObjetElement* element = brut->GetElement(i);
        if (!element) continue;
        const int ligne = m_elements.InsertItem(int(i), "");
        EcritLigneElement(m_elements, ligne, element, ImageBrut(element->GetType()));
    }
}

// ---- the dialog ----

CSelectionBrutDlg::CSelectionBrutDlg(GestionBrut* entree)
    : CExpandingDialog(IDD, nullptr, 1214, IDC_AVANCE, "Advanced >>", "Advanced <<", true), m_pEntree(entree),
      m_copie(*entree)
{
    // entree is borrowed and must not be null: m_copie has just been copied from it, before
    // SetTypeAff below touches the stock. The pages exist as objects from here on, but get their
    // windows only in OnInitDialog.
    m_pBrut = std::make_unique<CSelectionBrutDefaultDlg>(this, entree);
    m_pBoite = std::make_unique<MachineEntiteCubeDlg>();
    m_pCylindre = std::make_unique<MachineEntiteCylindreDlg>();
    if (entree->GetBrut()) entree->GetBrut()->SetTypeAff(VUES, 2);
}

CSelectionBrutDlg::~CSelectionBrutDlg()
{
    for (CWnd* page : std::initializer_list<CWnd*>{m_pBrut.get(), m_pBoite.get(), m_pCylindre.get()})
        if (page->GetSafeHwnd()) page->DestroyWindow();
}

BOOL CSelectionBrutDlg::OnInitDialog()
{
    CExpandingDialog::OnInitDialog();
    SetWindowText(GetMessage(2, MsgSelectionBrut::GROUPE, MsgSelectionBrut::BRUT, 0));
    EcritTextes(*this, {{IDOK, 6, MsgBoutons::GROUPE, MsgBoutons::OK, 0},
                        {IDCANCEL, 6, MsgBoutons::GROUPE, MsgBoutons::ANNULER, 0}});
    auto place = [this](int id) {
        CRect r;
        if (CWnd* c = GetDlgItem(id)) {
            c->GetWindowRect(&r);
            ScreenToClient(&r);
        }
        return r;
    };
    // All three pages need their windows before AfficheCourant, which fills them and shows or
    // hides the parameter pages. Box and cylinder share the rectangle of control 6058, so only one
    // may be visible at a time.
    m_pBrut->Create(CSelectionBrutDefaultDlg::IDD, this);
    m_pBrut->MoveWindow(place(1215));
    m_pBrut->ShowWindow(SW_SHOW);
    m_pBoite->Create(MachineEntiteCubeDlg::IDD, this);
    m_pBoite->MoveWindow(place(6058));
    m_pCylindre->Create(MachineEntiteCylindreDlg::IDD, this);
    m_pCylindre->MoveWindow(place(6058));
    m_pBoite->ShowWindow(SW_HIDE);
    m_pCylindre->ShowWindow(SW_HIDE);
    m_pBrut->AfficheCourant();
    return TRUE;
}

void CSelectionBrutDlg::AfficheParametres(bool deploye)
{
    const int type = m_pEntree->GetType();
    // A request to expand for a file collapses all the same, since only the box and cylinder have
    // a parameter page.
    if (deploye && (type == GestionBrut::TYPE_BOITE || type == GestionBrut::TYPE_CYLINDRE)) {
        Deploie(ETAT_DEPLOYE);
        m_pCylindre->ShowWindow(type == GestionBrut::TYPE_CYLINDRE ? SW_SHOW : SW_HIDE);
        m_pBoite->ShowWindow(type == GestionBrut::TYPE_BOITE ? SW_SHOW : SW_HIDE);
        travex::PlaceBouton(*this, IDOK, 6065);
        travex::PlaceBouton(*this, IDCANCEL, 6066);
    } else {
        Deploie(ETAT_REDUIT);
        m_pBoite->ShowWindow(SW_HIDE);
        m_pCylindre->ShowWindow(SW_HIDE);
        travex::PlaceBouton(*this, IDOK, 3);
        travex::PlaceBouton(*this, IDCANCEL, 4);
    }
    // The button stays hidden in both layouts: the entry's type decides the expansion, not the
    // user.
    if (CWnd* avance = GetDlgItem(IDC_AVANCE)) avance->ShowWindow(SW_HIDE);
}

LRESULT CSelectionBrutDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_ELEMENT_RECONSTRUIT) {
        // For a box or cylinder this only refreshes the preview and the view; a message arriving
        // during AfficheCourant is dropped by m_bOccupe.
        m_pBrut->Applique();
        return 1;
    }
    return CExpandingDialog::WindowProc(message, wParam, lParam);
}

// The entry already holds the choice, so nothing is copied; only the display type, set to 2 in the
// constructor, is changed to 0.
void CSelectionBrutDlg::OnOK()
{
    if (m_pEntree->GetBrut()) m_pEntree->GetBrut()->SetTypeAff(VUES, 0);
    RedessineVue();
    EndDialog(IDOK);
}

// The entry is restored before RedessineVue, so that the view is redrawn from the old stock and
// not the edited one.
void CSelectionBrutDlg::OnCancel()
{
    *m_pEntree = m_copie;
    RedessineVue();
    EndDialog(IDCANCEL);
}

} // namespace travex
