/*
 * Lets the user pick the tool an entry shows, and applies a choice to the entry at once rather
 * than on OK. The entry behind m_pEntree is the shared state: the radio handlers, the library box
 * and the list write to it, then RafraichitApercu draws the preview from it and RedessineVue is
 * called. m_chemin keeps the library path apart from the entry, so it outlives a passage through a
 * default tool. AfficheCourant brings the controls in line with the entry when the dialog opens.
 * Cancelling copies back the state saved by the constructor.
 */
#include "apps/Travex/panels/CSelectionOutilDlg.h"

#include "apps/Travex/common/FonctionsTravex.h"
#include "apps/Travex/common/NumerosTravex.h"
#include "apps/Travex/entities/OutilsPages.h"
#include "services/application/CrochetsApplication.h"
#include "services/application/ObjetsProgramme.h"
#include "services/filesystem/NCFileSystem.h"
#include "services/messages/CMessage.h"
#include "services/users/CUser.h"
#include "tools/kinds/NCOutilCylindrique.h"
#include "tools/library/NCOutilLib.h"
#include "tools/library/NCOutlibGL.h"
#include "tools/model/NCOutil.h"
#include "ui/gl/NCOutlibGLWnd.h"
#include "ui/controls/ControlesSimulation.h"

namespace travex {

BEGIN_MESSAGE_MAP(CSelectionOutilDlg, NCPreTranslateDialog)
ON_BN_CLICKED(CSelectionOutilDlg::IDC_LIBRAIRIE, OnLibrairie)
ON_BN_CLICKED(CSelectionOutilDlg::IDC_FRAISE, OnFraise)
ON_BN_CLICKED(CSelectionOutilDlg::IDC_TOUR, OnTour)
ON_CBN_SELCHANGE(CSelectionOutilDlg::IDC_LIBRAIRIES, OnChoixLibrairie)
END_MESSAGE_MAP()

namespace {

// The tool last shown by any preview: a new one refits the view.
int dernierApercu = 0;

// Without a current user the folder is empty, and RemplitLibrairies then goes straight to its
// placeholder row. The result is joined to the search pattern and to file names with no separator
// added, so it has to end with one.
CString DossierLibrairies()
{
    return UtilisateurCourant ? UtilisateurCourant->GetRepertoire(REPERTOIRE_OUTILS) : CString();
}

} // namespace

// The entry is copied here, before OnInitDialog, because merely opening the dialog can change it:
// OnLibrairie reloads the library and may pull the tool number into range. The entry is
// dereferenced at once, so it must not be null, and it must outlive the dialog, which does not own
// it.
CSelectionOutilDlg::CSelectionOutilDlg(GestionOutil* entree)
    : NCPreTranslateDialog(IDD), m_pEntree(entree), m_copie(*entree)
{
}

CSelectionOutilDlg::~CSelectionOutilDlg()
{
    // The window goes first, while the object behind it still exists; the unique_ptr frees that
    // object after this body.
    if (m_pApercu && m_pApercu->GetSafeHwnd()) m_pApercu->DestroyWindow();
}

// Maps a tool type to the index of its picture in the list's image list. A type with no case of
// its own, such as 4, gets picture 10.
int CSelectionOutilDlg::ImageOutil(int type)
{
    switch (type) {
    case 1: return 7;
    case 2: return 4;
    case 3: return 9;
    case 6: return 2;
    case 7: return 1;
    case 8: return 0;
    case 9: return 3;
    case 12: return 8;
    case 13: return 5;
    case 14: return 19;
    case 15: return 11;
    case 22: return 12;
    case 24: return 17;
    case 25: return 18;
    case 26: return 21;
    case 28: return 20;
    default: return 10;
    }
}

CString CSelectionOutilDlg::TextePartie(const NCOutil* partie, int rubrique)
{
    if (!partie || partie->GetType() == 0)
        return GetMessage(2, MsgSelectionOutil::GROUPE, rubrique, MsgSelectionOutil::PARTIE_AUCUNE);
    const auto* cylindre = dynamic_cast<const NCOutilCylindrique*>(partie);
    if (partie->GetType() != 32 || !cylindre) return "Orvanix";
    float r1 = 0, r2 = 0, l1 = 0, l2 = 0;
    bool drapeau = false;
    // The four dimensions come along with the flag, but the flag alone chooses the text.
    cylindre->GetParametres(r1, r2, l1, l2, drapeau);
    return GetMessage(2, MsgSelectionOutil::GROUPE, rubrique,
                      drapeau ? MsgSelectionOutil::PARTIE_CHANFREINEE : MsgSelectionOutil::PARTIE_CYLINDRIQUE);
}

BOOL CSelectionOutilDlg::OnInitDialog()
{
    NCPreTranslateDialog::OnInitDialog();
    SetWindowText(GetMessage(2, MsgSelectionOutil::GROUPE, MsgSelectionOutil::OUTIL, 0));
    EcritTextes(*this,
                {{6056, 2, MsgSelectionOutil::GROUPE, MsgSelectionOutil::OUTIL, MsgSelectionOutil::LIBELLE_OUTIL},
                 {6045, 2, MsgSelectionOutil::GROUPE, MsgSelectionOutil::LIBRAIRIE, 0},
                 {IDC_LIBRAIRIE, 2, MsgSelectionOutil::GROUPE, MsgSelectionOutil::OUTIL_LIBRAIRIE, 0},
                 {IDC_FRAISE, 2, MsgSelectionOutil::GROUPE, MsgSelectionOutil::FRAISE_DEFAUT, 0},
                 {IDC_TOUR, 2, MsgSelectionOutil::GROUPE, MsgSelectionOutil::FRAISE_DEFAUT,
                  MsgSelectionOutil::OUTIL_TOUR_DEFAUT},
                 {IDOK, 6, MsgBoutons::GROUPE, MsgBoutons::OK, 0},
                 {IDCANCEL, 6, MsgBoutons::GROUPE, MsgBoutons::ANNULER, 0}});
    // Subclassing comes before any styling or filling, since the two member controls have no
    // window until then.
    m_librairies.SubclassDlgItem(IDC_LIBRAIRIES, this);
    m_outils.SubclassDlgItem(IDC_OUTILS, this);
    m_outils.SetExtendedStyle(m_outils.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    m_outils.InitStyle(0);
    m_outils.SetEditionCellules(false);
    // 224 is the bitmap resource, cut into pictures 16 pixels wide with white as the transparent
    // colour. If it fails to load, the list goes without pictures.
    if (m_images.Create(224, 16, 1, RGB(255, 255, 255))) m_outils.SetImageList(&m_images, LVSIL_SMALL);
    CRect r;
    m_outils.GetWindowRect(r);
    const int w = r.Width();
    // Fractions of the list's width. They add up to 0.994, so the columns fit without quite
    // filling it; on a 400-pixel list the third one gets 100.
    const float parts[6] = {0.15f, 0.14f, 0.25f, 0.154f, 0.15f, 0.15f};
    for (int c = 0; c < 6; ++c)
        m_outils.InsertColumn(c,
                              GetMessage(2, MsgSelectionOutil::GROUPE, MsgSelectionOutil::RUBRIQUE_COLONNES,
                                         MsgSelectionOutil::NUMERO + c),
                              LVCFMT_LEFT, int(w * parts[c]));
    if (CWnd* cadre = GetDlgItem(6055)) {
        CRect place;
        cadre->GetWindowRect(&place);
        ScreenToClient(&place);
        m_pApercu = std::make_unique<NCOutlibGLWnd>();
        // If the window cannot be created the pointer is emptied, and the dialog works on without
        // a preview.
        if (!m_pApercu->Create(nullptr, "Vue outil test", WS_CHILD | WS_VISIBLE, place, this, 7055)) m_pApercu.reset();
    }
    // Comes last because it fills the columns and draws in the preview made above.
    AfficheCourant();
    return TRUE;
}

BOOL CSelectionOutilDlg::PreTranslateMessage(MSG* pMsg)
{
    // The preview is offered key presses first, whichever control has the focus; a key it does not
    // take goes on to the normal dialog handling.
    if (m_pApercu && m_pApercu->GetSafeHwnd() && pMsg && pMsg->message == WM_KEYDOWN && m_pApercu->TraiteClavier(pMsg))
        return TRUE;
    return NCPreTranslateDialog::PreTranslateMessage(pMsg);
}

void CSelectionOutilDlg::RemplitLibrairies()
{
    m_librairies.ResetContent();
    m_bAucuneLibrairie = false;
    const CString dossier = DossierLibrairies();
    if (!dossier.IsEmpty()) {
        NCFileSystem fs;
        std::unique_ptr<CStringList> fichiers(fs.ListeFichiers(dossier + "*.lib", 0, true));
        if (fichiers)
            for (POSITION pos = fichiers->GetHeadPosition(); pos;)
                m_librairies.AddString(NCFileSystem::GetCheminRelatif(fichiers->GetNext(pos), dossier));
    }
    // The flag stops the placeholder row from being taken for a file name by OnChoixLibrairie or
    // AfficheCourant.
    if (m_librairies.GetCount() == 0) {
        m_librairies.AddString(GetMessage(2, MsgSelectionOutil::GROUPE, MsgSelectionOutil::AUCUNE_LIBRAIRIE_OUTILS, 0));
        m_bAucuneLibrairie = true;
    }
}

void CSelectionOutilDlg::RemplitOutils()
{
    // Inserting rows makes the list send LVN_ITEMCHANGED. While the flag is set OnNotify ignores
    // it, so filling the list does not change the entry's tool.
    m_bRemplissage = true;
    m_outils.DeleteAllItems();
    NCOutilLib* lib = m_pEntree->GetLibrairie();
    for (int i = 0; lib && i < lib->GetNombre(); ++i) {
        NCOutil* outil = lib->GetOutil(NCOutilIndice(i));
        if (!outil) continue;
        const int ligne = m_outils.InsertItem(i, TexteEntier(int(outil->GetNum())), ImageOutil(outil->GetType()));
        // The row holds a plain pointer to a tool of the library, so the rows must be rebuilt once
        // another library is loaded.
        m_outils.SetItemData(ligne, DWORD_PTR(outil));
        m_outils.SetItemText(ligne, 1, TexteEntier(int(outil->GetPot())));
        m_outils.SetItemText(ligne, 2, CatalogueMessages.GetMessageTexte(outil->GetCleNomType()));
        m_outils.SetItemText(ligne, 3, outil->GetReference());
        m_outils.SetItemText(
            ligne, 4, TextePartie(lib->GetAttachement(NCOutilIndice(i)), MsgSelectionOutil::RUBRIQUE_ATTACHEMENTS));
        m_outils.SetItemText(ligne, 5,
                             TextePartie(lib->GetRallonge(NCOutilIndice(i)), MsgSelectionOutil::RUBRIQUE_RALLONGES));
    }
    m_bRemplissage = false;
}

void CSelectionOutilDlg::ModeLibrairie(bool librairie, int radio)
{
    for (int id : {IDC_LIBRAIRIE, IDC_FRAISE, IDC_TOUR}) CocheControle(*this, id, id == radio);
    m_librairies.EnableWindow(librairie);
    m_outils.EnableWindow(librairie);
}

void CSelectionOutilDlg::RafraichitApercu(bool ajuste)
{
    if (!m_pApercu || !m_pApercu->GetSafeHwnd()) return;
    const int n = m_pEntree->GetNumero();
    // The entry's library of now: the one the preview showed may have gone with the choice.
    m_pApercu->SetLib(m_pEntree->GetLibrairie());
    // A negative number means no tool: the scene is left alone, though the library has been handed
    // over and the window is still repainted.
    if (n >= 0) {
        NCOutlibGL& scene = m_pApercu->GetScene();
        scene.AfficheElement(n, 1, 0);
        scene.RafraichitElement();
        // Going from tool 2 to tool 5 refits the view even when ajuste is false; refreshing tool 5
        // again then leaves the view as it is.
        if (ajuste || n != dernierApercu) scene.AjusteVue();
        dernierApercu = n;
    }
    m_pApercu->Invalidate(FALSE);
}

void CSelectionOutilDlg::AfficheCourant()
{
    RemplitLibrairies();
    // Must be set before OnLibrairie runs, as that is the path it loads.
    m_chemin = m_pEntree->GetFichierLibrairie();
    if (m_pEntree->GetType() == GestionOutil::TYPE_FRAISE) {
        OnFraise();
        return;
    }
    if (m_pEntree->GetType() == GestionOutil::TYPE_TOUR) {
        OnTour();
        return;
    }
    OnLibrairie();
    const CString relatif = NCFileSystem::GetCheminRelatif(m_chemin, DossierLibrairies());
    for (int i = 0; !m_bAucuneLibrairie && i < m_librairies.GetCount(); ++i) {
        CString texte;
        m_librairies.GetLBText(i, texte);
        // Case is ignored, as in Windows file names. SetCurSel sends no CBN_SELCHANGE, so the
        // library is not loaded a second time.
        if (texte.CompareNoCase(relatif) == 0) m_librairies.SetCurSel(i);
    }
    RemplitOutils();
    // The row selected is already the entry's number, so OnNotify finds nothing to change.
    if (m_pEntree->GetNumero() >= 0) m_outils.SelectionneLigne(m_pEntree->GetNumero());
    RafraichitApercu(true);
}

void CSelectionOutilDlg::OnLibrairie()
{
    ModeLibrairie(true, IDC_LIBRAIRIE);
    m_pEntree->SetType(GestionOutil::TYPE_LIBRAIRIE);
    if (!m_chemin.IsEmpty()) {
        ChargeLibrairie();
        const int nombre = m_pEntree->GetLibrairie()->GetNombre();
        int n = m_pEntree->GetNumero();
        // Brings the number into the range of the library just loaded: with 5 tools, 9 becomes 4
        // and -1 becomes 0. An empty library gives -1.
        if (n < 1) n = 0;
        if (n >= nombre - 1) n = nombre - 1;
        m_pEntree->ChoisitOutil(n);
    } else {
        m_pEntree->VideLibrairie();
        m_pEntree->SetNumero(-1);
    }
    RafraichitApercu(true);
    RedessineVue();
}

void CSelectionOutilDlg::ChargeLibrairie()
{
    // A library that does not load shows as an empty list: the box says which file, and why.
    std::vector<CString> erreurs;
    if (m_pEntree->ChargeLibrairie(m_chemin, &erreurs)) return;
    CString texte =
        GetMessage(3, MsgErreursFichiers::GROUPE, MsgErreursFichiers::LIBRAIRIE_ILLISIBLE, 0) + " " + m_chemin;
    for (const CString& erreur : erreurs) texte += "\n" + erreur;
    BoiteMessageApplication(texte, MB_OK | MB_ICONEXCLAMATION);
}

// m_chemin is left untouched, so the library button can load the same file again afterwards.
void CSelectionOutilDlg::OutilParDefaut(int type)
{
    ModeLibrairie(false, type == GestionOutil::TYPE_TOUR ? IDC_TOUR : IDC_FRAISE);
    m_pEntree->SetType(type);
    m_pEntree->OutilParDefaut(type);
    RafraichitApercu(true);
    RedessineVue();
}

void CSelectionOutilDlg::OnChoixLibrairie()
{
    const int i = m_librairies.GetCurSel();
    if (i < 0 || m_bAucuneLibrairie) return;
    CString texte;
    m_librairies.GetLBText(i, texte);
    m_chemin = DossierLibrairies() + texte;
    ChargeLibrairie();
    m_pEntree->ChoisitOutil(0);
    RemplitOutils();
    m_outils.SelectionneLigne(0);
    RafraichitApercu(true);
    RedessineVue();
}

BOOL CSelectionOutilDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const BOOL traite = NCPreTranslateDialog::OnNotify(wParam, lParam, pResult);
    const auto* n = reinterpret_cast<const NMHDR*>(lParam);
    if (!m_bRemplissage && n && n->code == LVN_ITEMCHANGED && n->hwndFrom == m_outils.GetSafeHwnd()) {
        const int ligne = m_outils.GetLigneCourante();
        // The list may report several changes for one click; comparing with the entry's number
        // lets through just those that move to another tool.
        if (ligne >= 0 && ligne != m_pEntree->GetNumero()) {
            m_pEntree->ChoisitOutil(ligne);
            RafraichitApercu(false);
            RedessineVue();
        }
    }
    return traite;
}

void CSelectionOutilDlg::OnOK()
{
    // Library mode without a tool or a file has nothing to show, so the entry falls back to the
    // milling type.
    if (m_pEntree->GetType() == GestionOutil::TYPE_LIBRAIRIE && (m_pEntree->GetNumero() < 0 || m_chemin.IsEmpty()))
        m_pEntree->SetType(GestionOutil::TYPE_FRAISE);
    RedessineVue();
    EndDialog(IDOK);
}

void CSelectionOutilDlg::OnCancel()
{
    // The entry takes back its tool in a library of its own: the preview lets go of this one.
    if (m_pApercu && m_pApercu->GetSafeHwnd()) m_pApercu->SetLib(nullptr);
    *m_pEntree = m_copie;
    RedessineVue();
    EndDialog(IDCANCEL);
}

} // namespace travex
