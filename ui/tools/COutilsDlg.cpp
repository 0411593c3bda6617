/*
 * Runs the tool library dialog: a list of the library's tools, a 3D preview of the selected one
 * and, when unfolded, a set of tabbed pages to edit it. The pages fall into three sets, for
 * milling, turning and other tools, and the family of the current tool decides which set is
 * refreshed and shown. Selecting a row updates the cached tool, holder, extension and accessory,
 * then the preview and the pages. The row number serves directly as the element index in the
 * library, so list and library must stay in the same order. Page objects exist from construction
 * but their windows only from initialisation, which is why calls into them first test the window
 * handle.
 */
#include "ui/tools/COutilsDlg.h"

#include <cstdlib>
#include <iterator>
#include <type_traits>

#include "core/files/TexteValeurs.h"
#include "platform/ui/CImageList.h"
#include "platform/ui/WinControles.h"
#include "platform/ui/WinIdentifiants.h"
#include "platform/ui/WinMessages.h"
#include "platform/ui/WinStyles.h"
#include "services/application/ObjetsProgramme.h"
#include "services/messages/CMessage.h"
#include "tools/kinds/NCOutilCylindrique.h"
#include "tools/library/NCOutilLib.h"
#include "tools/library/NCOutilLibElement.h"
#include "tools/model/NCOutil.h"
#include "ui/controls/ServicesRessources.h"
#include "ui/gl/NCOutlibGLWnd.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/tools/COutilsDlgAccessoire.h"
#include "ui/tools/COutilsDlgAttachement.h"
#include "ui/tools/COutilsDlgAttachementTournage.h"
#include "ui/tools/COutilsDlgRallonge.h"
#include "ui/tools/COutilsDlgRallongeTournage.h"
#include "ui/tools/COutilsDlgAutresParametres.h"
#include "ui/tools/COutilsDlgCorrection.h"
#include "ui/tools/COutilsDlgDefinition.h"
#include "ui/tools/COutilsDlgDefinitionAutres.h"
#include "ui/tools/COutilsDlgDefinitionTournage.h"
#include "ui/tools/COutilsDlgParametres.h"
#include "ui/tools/COutilsDlgTourParametres.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

constexpr int ID_APERCU = 1131;
// The list column widths as parts of the list's width.
constexpr double PARTS_COLONNES[COutilsDlg::NB_COLONNES] = {0.15, 0.14, 0.25, 0.154, 0.15, 0.15};

CString TexteCle(int a, int b, int c, int d) { return GetMessage(a, b, c, d); }

} // namespace

// Opens a library of the given user by name; the pages and the reference library are prepared by
// Construit, shared with the other constructor.
COutilsDlg::COutilsDlg(CUser* utilisateur, const CString& nom, CWnd* parent)
    : CExpandingDialog(IDD, parent, IDC_CADRE, IDC_DETAILS,
                       GetMessage(6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::DETAILS, 0),
                       GetMessage(6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::DETAILS_8, 0), true),
      m_nomLibrairie(nom), m_pUtilisateur(utilisateur)
{
    Construit();
}

// Opens the dialog on behalf of one numbered element: the user is the current one and m_nModeGamme
// is set to 1.
COutilsDlg::COutilsDlg(const CString& nom, int numeroElement, CWnd* parent)
    : CExpandingDialog(IDD, parent, IDC_CADRE, IDC_DETAILS,
                       GetMessage(6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::DETAILS, 0),
                       GetMessage(6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::DETAILS_8, 0), true),
      m_nomLibrairie(nom), m_pUtilisateur(UtilisateurCourant), m_nModeGamme(1), m_nNumeroElement(numeroElement)
{
    Construit();
}

// Creates the page objects without windows; CreePages gives them theirs later. The pages held by
// raw pointers are deleted in the destructor, the others by their smart pointers.
void COutilsDlg::Construit()
{
    m_pDefinition = new COutilsDlgDefinition;
    m_pParametres = new COutilsDlgParametres;
    m_pDefinitionTour = new COutilsDlgDefinitionTournage;
    m_pParametresTour = new COutilsDlgTourParametres;
    for (COutilsDlgCorrection*& page : m_pCorrections) page = new COutilsDlgCorrection;
    for (auto& page : m_pAttachements) page = std::make_unique<COutilsDlgAttachement>();
    m_pAttachementTournage = std::make_unique<COutilsDlgAttachementTournage>();
    for (auto& page : m_pRallonges) page = std::make_unique<COutilsDlgRallonge>();
    m_pRallongeTournage = std::make_unique<COutilsDlgRallongeTournage>();
    for (auto& page : m_pAccessoires) page = std::make_unique<COutilsDlgAccessoire>();
    m_pDefinitionAutres = std::make_unique<COutilsDlgDefinitionAutres>();
    m_pAutresParametres = std::make_unique<COutilsDlgAutresParametres>();
    // The reference library supplies model tools to ChangeTypeOutil. It is borrowed from the
    // application when there is one; otherwise the dialog owns one through m_pReferencePropre, so
    // m_pReference is set either way.
    if (NCServicesRessources* app = GetServicesRessources()) {
        m_pReference = &app->GetLibrairieOutilsReference();
    } else {
        m_pReferencePropre = std::make_unique<NCOutilLib>();
        m_pReference = m_pReferencePropre.get();
    }
}

// Clears the application's open flag and frees what raw pointers own. m_pReference is not deleted
// here, as it is either borrowed or owned by m_pReferencePropre.
COutilsDlg::~COutilsDlg()
{
    if (NCServicesRessources* app = GetServicesRessources()) app->SetDialogueOutilsOuvert(false);
    delete m_pDefinition;
    delete m_pParametres;
    delete m_pDefinitionTour;
    delete m_pParametresTour;
    for (COutilsDlgCorrection* page : m_pCorrections) delete page;
    delete m_pApercu;
    delete m_pLib;
}

BOOL COutilsDlg::OnInitDialog()
{
    CExpandingDialog::OnInitDialog();
    if (NCServicesRessources* app = GetServicesRessources()) app->SetDialogueOutilsOuvert(true);
    SetWindowText(GetMessage(2, MsgLibrairieOutils::GROUPE, MsgLibrairieOutils::LIBRAIRIE_OUTILS, 0));
    EcritTextes(*this, {{IDC_LIBELLE_LIBRAIRIE, 2, MsgLibrairieOutils::GROUPE, MsgLibrairieOutils::LIBRAIRIE, 0},
                        {IDC_LIBELLE_OUTILS, 2, MsgLibrairieOutils::GROUPE, MsgLibrairieOutils::OUTILS, 0},
                        {IDC_NOUVELLE, 2, MsgLibrairieOutils::GROUPE, MsgLibrairieOutils::NOUVELLE, 0},
                        {IDC_PARAMETRES, 2, MsgLibrairieOutils::GROUPE, MsgLibrairieOutils::PARAMETRES_LIBRAIRIE, 0},
                        {IDC_SAUVER, 6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::ENREGISTRER, 0},
                        {IDOK, 6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::OK, 0},
                        {IDCANCEL, 6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::ANNULER, 0}});
    m_choix.SubclassDlgItem(IDC_LIBRAIRIE, this);
    const struct {
        int id, alignement;
        UINT bitmap;
    } boutons[] = {{IDC_NOUVELLE, NCBitmapButton::GAUCHE, 863},   {IDC_FRAISE, NCBitmapButton::CENTRE, 809},
                   {IDC_SUPPRIME, NCBitmapButton::CENTRE, 804},   {IDC_TOURNAGE, NCBitmapButton::CENTRE, 810},
                   {IDC_MODELE, NCBitmapButton::CENTRE, 803},     {IDC_PALPEUR, NCBitmapButton::CENTRE, 897},
                   {IDC_PARAMETRES, NCBitmapButton::GAUCHE, 863}, {IDC_SAUVER, NCBitmapButton::GAUCHE, 845},
                   {IDOK, NCBitmapButton::GAUCHE, 842},           {IDCANCEL, NCBitmapButton::GAUCHE, 841}};
    // Ties the table to the button array: adding a button to one without the other stops the build
    // instead of running past the end.
    static_assert(std::size(boutons) == std::extent_v<decltype(m_boutons)>);
    for (size_t i = 0; i < std::size(boutons); ++i)
        m_boutons[i].AttacheBitmap(UINT(boutons[i].id), boutons[i].alignement, boutons[i].bitmap, this);
    m_details.AttacheBitmap(IDC_DETAILS, NCBitmapButton::GAUCHE, 844, this);

    // The frame control only marks where the pages go. Its screen rectangle is converted to client
    // coordinates, as MoveWindow expects for a child window.
    CRect zone;
    if (CWnd* cadre = GetDlgItem(IDC_PAGES)) {
        cadre->GetWindowRect(&zone);
        ScreenToClient(&zone);
    }
    // The three tab sets lie on the same rectangle, so no more than one of them may be visible at
    // a time; AfficheJeuPages sees to that.
    for (SECTabWnd& jeu : m_jeux) {
        if (!jeu.Create(this, WS_CHILD | WS_VISIBLE, 0xE900)) return FALSE;
        jeu.MoveWindow(&zone);
    }
    // Has to follow the creation of the tab sets, which are the parents of the page windows.
    CreePages();

    BulleControle(*this, IDC_NOUVELLE,
                  GetMessage(2, MsgLibrairieOutils::GROUPE, MsgLibrairieOutils::NOUVELLE,
                             MsgLibrairieOutils::CREE_NOUVELLE_LIBRAIRIE_OUTILS));
    BulleControle(*this, IDC_FRAISE,
                  GetMessage(2, MsgLibrairieOutils::GROUPE, MsgLibrairieOutils::NOUVEL_OUTIL_FRAISAGE, 0));
    BulleControle(*this, IDC_SUPPRIME,
                  GetMessage(2, MsgLibrairieOutils::GROUPE, MsgLibrairieOutils::SUPPRIME_OUTIL_SELECTIONNE, 0));
    BulleControle(*this, IDC_TOURNAGE,
                  GetMessage(2, MsgLibrairieOutils::GROUPE, MsgLibrairieOutils::NOUVEL_OUTIL_TOURNAGE, 0));
    BulleControle(*this, IDC_MODELE,
                  GetMessage(2, MsgLibrairieOutils::GROUPE, MsgLibrairieOutils::ENREGISTRE_OUTIL_SELECTIONNE_COMME, 0));
    BulleControle(*this, IDC_PALPEUR,
                  GetMessage(2, MsgLibrairieOutils::GROUPE, MsgLibrairieOutils::NOUVEAU_PALPEUR, 0));

    m_liste.SubclassDlgItem(IDC_LISTE, this);
    m_liste.InitStyle(0);
    // The list control works with the image list without owning it, so the object is kept in a
    // member. If the bitmap cannot be loaded it is dropped and the rows show no icons.
    m_pImages = std::make_unique<CImageList>();
    if (m_pImages->Create(855, 16, 1, RGB(255, 255, 255)))
        m_liste.SetImageList(m_pImages.get(), LVSIL_SMALL);
    else
        m_pImages.reset();
    CRect rectListe;
    m_liste.GetWindowRect(&rectListe);
    // Widths are fractions of the list width, cut to whole pixels: a list 600 wide gives 90, 84,
    // 150, 92, 90 and 90, 596 in all. The column titles are the sub-messages 1 to 6 of one
    // message.
    for (int c = 0; c < NB_COLONNES; ++c)
        m_liste.InsertColumn(c, GetMessage(2, MsgLibrairieOutils::GROUPE, MsgLibrairieOutils::RUBRIQUE_NUMERO, c + 1),
                             LVCFMT_LEFT, int(rectListe.Width() * PARTS_COLONNES[c]));

    if (CWnd* cadre = GetDlgItem(IDC_APERCU)) {
        CRect r;
        cadre->GetWindowRect(&r);
        ScreenToClient(&r);
        m_pApercu = new NCOutlibGLWnd;
        // The dialog works without a preview: if its window cannot be created the pointer goes
        // back to null, which the methods using it test for.
        if (!m_pApercu->Create(nullptr, "Vue outil test", WS_CHILD | WS_VISIBLE, r, this, ID_APERCU)) {
            delete m_pApercu;
            m_pApercu = nullptr;
        }
    }
    // Starts folded. The tab sets were created visible, so this also hides them before the
    // libraries are loaded.
    EtatChange(0);
    InitialiseLibrairies();
    return TRUE;
}

// Creates the page windows from one table. The order of its rows within a set is the order of the
// tabs, and the last three numbers of a row give the tab title's message.
void COutilsDlg::CreePages()
{
    struct Page {
        CDialog* page;
        UINT idd;
        int jeu;
        int a, b, c;
    };
    const Page pages[] = {
        {m_pDefinition, COutilsDlgDefinition::IDD, JEU_FRAISAGE, 2, MsgForme::GROUPE, MsgForme::FRAISAGE},
        {m_pRallonges[0].get(), COutilsDlgRallonge::IDD, JEU_FRAISAGE, 2, MsgRallonge::GROUPE, MsgRallonge::RALLONGE},
        {m_pAttachements[0].get(), COutilsDlgAttachement::IDD, JEU_FRAISAGE, 2, MsgAttachement::GROUPE,
         MsgAttachement::ATTACHEMENT},
        {m_pAccessoires[JEU_FRAISAGE].get(), COutilsDlgAccessoire::IDD, JEU_FRAISAGE, 2, MsgForme::GROUPE,
         MsgForme::ACCESSOIRE},
        {m_pParametres, COutilsDlgParametres::IDD, JEU_FRAISAGE, 2, MsgParametres::GROUPE, MsgParametres::PARAMETRES},
        {m_pCorrections[JEU_FRAISAGE], COutilsDlgCorrection::IDD, JEU_FRAISAGE, 2, MsgCorrection::GROUPE,
         MsgCorrection::CORRECTION},
        {m_pDefinitionTour, COutilsDlgDefinitionTournage::IDD, JEU_TOURNAGE, 2, MsgForme::GROUPE, MsgForme::TOURNAGE},
        {m_pRallongeTournage.get(), COutilsDlgRallongeTournage::IDD, JEU_TOURNAGE, 2, MsgRallonge::GROUPE,
         MsgRallonge::RALLONGE_2},
        {m_pAttachementTournage.get(), COutilsDlgAttachementTournage::IDD, JEU_TOURNAGE, 2, MsgAttachement::GROUPE,
         MsgAttachement::ATTACHEMENT_2},
        {m_pAccessoires[JEU_TOURNAGE].get(), COutilsDlgAccessoire::IDD, JEU_TOURNAGE, 2, MsgForme::GROUPE,
         MsgForme::ACCESSOIRE},
        {m_pParametresTour, COutilsDlgTourParametres::IDD, JEU_TOURNAGE, 2, MsgParametres::GROUPE,
         MsgParametres::PARAMETRES},
        {m_pCorrections[JEU_TOURNAGE], COutilsDlgCorrection::IDD, JEU_TOURNAGE, 2, MsgCorrection::GROUPE,
         MsgCorrection::CORRECTION},
        {m_pDefinitionAutres.get(), COutilsDlgDefinitionAutres::IDD, JEU_AUTRES, 2, MsgForme::GROUPE,
         MsgForme::AUTRES_OUTILS},
        {m_pRallonges[1].get(), COutilsDlgRallonge::IDD, JEU_AUTRES, 2, MsgRallonge::GROUPE, MsgRallonge::RALLONGE},
        {m_pAttachements[1].get(), COutilsDlgAttachement::IDD, JEU_AUTRES, 2, MsgAttachement::GROUPE,
         MsgAttachement::ATTACHEMENT},
        {m_pAccessoires[JEU_AUTRES].get(), COutilsDlgAccessoire::IDD, JEU_AUTRES, 2, MsgForme::GROUPE,
         MsgForme::ACCESSOIRE},
        {m_pAutresParametres.get(), COutilsDlgAutresParametres::IDD, JEU_AUTRES, 2, MsgParametres::GROUPE,
         MsgParametres::PARAMETRES},
        {m_pCorrections[JEU_AUTRES], COutilsDlgCorrection::IDD, JEU_AUTRES, 2, MsgCorrection::GROUPE,
         MsgCorrection::CORRECTION},
    };
    for (const Page& p : pages) {
        // A page whose window cannot be created gets no tab and keeps a null handle, so the
        // refresh methods pass over it.
        if (!p.page->Create(p.idd, &m_jeux[p.jeu])) continue;
        m_jeux[p.jeu].AddTab(p.page, GetMessage(p.a, p.b, p.c, 0));
    }
}

// ---- expanding, page sets ----

void COutilsDlg::DeplaceBoutons(bool deploye)
{
    const int boutons[4] = {IDC_SAUVER, IDOK, IDCANCEL, IDC_DETAILS};
    // These are controls whose rectangles mark the button places, for the folded and the unfolded
    // layout. The three arrays go by the same index: entry 1 moves the OK button to control 3 or
    // 1392.
    const int replie[4] = {1125, 3, 4, 1124};
    const int deplie[4] = {1127, 1392, 1393, 1126};
    for (int i = 0; i < 4; ++i) {
        CWnd* bouton = GetDlgItem(boutons[i]);
        CWnd* place = GetDlgItem(deploye ? deplie[i] : replie[i]);
        // If either the button or its place does not exist, that button stays where it is and the
        // others still move.
        if (!bouton || !place) continue;
        CRect r;
        place->GetWindowRect(&r);
        ScreenToClient(&r);
        bouton->MoveWindow(&r);
    }
}

// Applies the folded state for 0 and the unfolded state for other values: tab sets, button places
// and the picture of the details button change together.
void COutilsDlg::EtatChange(int etat)
{
    if (etat) {
        // Unfolding needs a current tool, since its family chooses the tab set to show.
        if (!m_pOutilCourant) return;
        AfficheJeuPages(m_pOutilCourant->GetFamille());
        DeplaceBoutons(true);
        m_details.ChangeBitmap(843);
    } else {
        for (SECTabWnd& jeu : m_jeux)
            if (jeu.m_hWnd) jeu.ShowWindow(SW_HIDE);
        DeplaceBoutons(false);
        m_details.ChangeBitmap(844);
    }
    ActiveControle(*this, IDC_DETAILS, true);
}

// Shows the tab set of a family and hides the others. Families 3 to 5 share one set, so family 4
// shows JEU_AUTRES; a family with no set leaves jeu at -1 and hides them all.
void COutilsDlg::AfficheJeuPages(int famille)
{
    int jeu = -1;
    if (famille == NCOutil::FAMILLE_Fraisage) jeu = JEU_FRAISAGE;
    if (famille == NCOutil::FAMILLE_Tournage) jeu = JEU_TOURNAGE;
    if (famille >= 3 && famille <= 5) jeu = JEU_AUTRES;
    int actif = -1;
    // Asked before the sets are shown: the first tab is activated only in a set that has no active
    // one, so coming back to a set keeps the tab the user had open.
    const bool avaitActif = jeu >= 0 && m_jeux[jeu].m_hWnd && m_jeux[jeu].GetActiveTab(actif);
    for (int j = 0; j < NB_JEUX; ++j)
        if (m_jeux[j].m_hWnd) m_jeux[j].ShowWindow(j == jeu ? SW_SHOW : SW_HIDE);
    if (jeu >= 0 && !avaitActif && m_jeux[jeu].GetTabCount() > 0) m_jeux[jeu].ActivateTab(0);
}

// Reloads the pages belonging to the current tool's family and leaves the other sets alone. An
// unknown family returns before the shared ending.
void COutilsDlg::MetAJourPages()
{
    if (!m_pOutilCourant) return;
    const int famille = m_pOutilCourant->GetFamille();
    int jeu = JEU_FRAISAGE;
    if (famille == NCOutil::FAMILLE_Fraisage) {
        if (m_pDefinition->m_hWnd) m_pDefinition->MetAJour();
        if (m_pParametres->m_hWnd) m_pParametres->MetAJour();
        if (m_pRallonges[0]->m_hWnd) m_pRallonges[0]->MetAJour();
        if (m_pAttachements[0]->m_hWnd) m_pAttachements[0]->MetAJour();
        if (m_pCorrections[JEU_FRAISAGE]->m_hWnd) m_pCorrections[JEU_FRAISAGE]->MetAJour();
    } else if (famille == NCOutil::FAMILLE_Tournage) {
        jeu = JEU_TOURNAGE;
        if (m_pDefinitionTour->m_hWnd) m_pDefinitionTour->MetAJour();
        if (m_pRallongeTournage->m_hWnd) m_pRallongeTournage->MetAJour();
        if (m_pAttachementTournage->m_hWnd) m_pAttachementTournage->MetAJour();
        if (m_pParametresTour->m_hWnd) m_pParametresTour->MetAJour();
        if (m_pCorrections[JEU_TOURNAGE]->m_hWnd) m_pCorrections[JEU_TOURNAGE]->MetAJour();
    } else if (famille >= 3 && famille <= 5) {
        jeu = JEU_AUTRES;
        if (m_pDefinitionAutres->m_hWnd) m_pDefinitionAutres->MetAJour();
        if (m_pAutresParametres->m_hWnd) m_pAutresParametres->MetAJour();
        if (m_pRallonges[1]->m_hWnd) m_pRallonges[1]->MetAJour();
        if (m_pAttachements[1]->m_hWnd) m_pAttachements[1]->MetAJour();
        if (m_pCorrections[JEU_AUTRES]->m_hWnd) m_pCorrections[JEU_AUTRES]->MetAJour();
    } else {
        return;
    }
    // The accessory pages are indexed by set, so each family branch above must leave the right
    // value in jeu.
    if (m_pAccessoires[jeu]->m_hWnd) m_pAccessoires[jeu]->MetAJour();
    // Shown only when unfolded, otherwise selecting a row would bring up a tab set in the folded
    // dialog.
    if (GetEtat() == ETAT_DEPLOYE) AfficheJeuPages(famille);
}

// ---- host operations ----

COutilsDlgAttachement* COutilsDlg::GetPageAttachement(int jeu) const
{
    // The turning set uses a holder page of another class, so it gives null here, as does an
    // unknown set; callers must test the result.
    return jeu == JEU_FRAISAGE ? m_pAttachements[0].get() : jeu == JEU_AUTRES ? m_pAttachements[1].get() : nullptr;
}

COutilsDlgRallonge* COutilsDlg::GetPageRallonge(int jeu) const
{
    return jeu == JEU_FRAISAGE ? m_pRallonges[0].get() : jeu == JEU_AUTRES ? m_pRallonges[1].get() : nullptr;
}

// Checks the remembered row against the list each time and forgets it when it no longer exists:
// row 5 in a list of 4 rows becomes -1. Methods that use the row as a library index go through
// here first.
int COutilsDlg::GetLigneSelection()
{
    if (m_nLigneSelection < 0 || !m_liste.m_hWnd || m_nLigneSelection >= m_liste.GetItemCount()) m_nLigneSelection = -1;
    return m_nLigneSelection;
}

// Refreshes the cached tool from the library when a row is selected. Without a selection it
// returns the tool last cached, whereas GetElementCourant and GetRallongeCourante return null.
NCOutil* COutilsDlg::GetOutilCourant()
{
    if (!m_pLib) return nullptr;
    const int ligne = GetLigneSelection();
    if (ligne >= 0) m_pOutilCourant = m_pLib->GetOutil(ligne);
    return m_pOutilCourant;
}

NCOutilLibElement* COutilsDlg::GetElementCourant()
{
    if (!m_pLib) return nullptr;
    const int ligne = GetLigneSelection();
    return ligne >= 0 ? m_pLib->GetElement(ligne) : nullptr;
}

NCOutil* COutilsDlg::GetRallongeCourante()
{
    if (!m_pLib) return nullptr;
    const int ligne = GetLigneSelection();
    return ligne >= 0 ? m_pLib->GetRallonge(ligne) : nullptr;
}

// Returns 1 when the request reached the library and 0 without a library or a selected row. The
// cached holder is replaced by the library's answer, so it does not go on pointing to the previous
// one. The accessory and extension versions work the same way.
int COutilsDlg::ChangeAttachement(int type)
{
    const int ligne = GetLigneSelection();
    if (!m_pLib || ligne < 0) return 0;
    m_pAttachementCourant = m_pLib->ChangeAttachement(ligne, type);
    return 1;
}

int COutilsDlg::ChangeAccessoire(int type)
{
    const int ligne = GetLigneSelection();
    if (!m_pLib || ligne < 0) return 0;
    m_pAccessoireCourant = m_pLib->ChangeAccessoire(ligne, type);
    return 1;
}

int COutilsDlg::ChangeRallonge(int type)
{
    const int ligne = GetLigneSelection();
    if (!m_pLib || ligne < 0) return 0;
    m_pRallongeCourante = m_pLib->ChangeRallonge(ligne, type);
    return 1;
}

// Takes the four cached pointers from one element so that they belong together; null clears them
// all.
void COutilsDlg::SetElementCourant(NCOutilLibElement* element)
{
    m_pOutilCourant = element ? element->GetOutil() : nullptr;
    m_pAttachementCourant = element ? element->GetAttachement() : nullptr;
    m_pRallongeCourante = element ? element->GetRallonge() : nullptr;
    m_pAccessoireCourant = element ? element->GetAccessoire() : nullptr;
    // Forgetting the previewed row makes the next MetAJourVue adjust the view again, even if the
    // row number has not changed.
    m_nLigneApercu = -1;
}

// Gives the selected element a tool of another type. If the reference library has a tool of that
// type, the element takes its tools from there; otherwise the library makes the change itself.
// Returns null when there is no selected element or when the library refuses.
NCOutil* COutilsDlg::ChangeTypeOutil(int type)
{
    NCOutilLibElement* element = GetElementCourant();
    if (!m_pLib || !element) return nullptr;
    const int modele = ChercheType(m_pReference, type);
    if (modele < 0) {
        if (!m_pLib->ChangeOutil(GetLigneSelection(), type, true)) return nullptr;
    } else {
        element->RemplaceOutils(*m_pReference->GetElement(modele));
    }
    element->SetModifie(true);
    // The element's tool may now be another object, so the cached pointers are read again before
    // the result is used.
    SetElementCourant(element);
    return element->GetOutil();
}

CString COutilsDlg::TextePartie(const NCOutil* partie, int base)
{
    // base is the message group of the holders or of the extensions; both groups are read with the
    // same MsgPartieOutil numbers, which lets one method serve both columns. An absent part and
    // one of type 0 both read as none.
    if (!partie || partie->GetType() == 0) return TexteCle(2, base, MsgPartieOutil::AUCUNE, 0);
    const auto* cylindre = dynamic_cast<const NCOutilCylindrique*>(partie);
    if (partie->GetType() != 32 || !cylindre) return "Orvanix";
    float r1 = 0, r2 = 0, l1 = 0, l2 = 0;
    bool chanfrein = false;
    // The call fills five values, of which only the chamfer flag matters for the text.
    cylindre->GetParametres(r1, r2, l1, l2, chanfrein);
    return TexteCle(2, base, chanfrein ? MsgPartieOutil::CYLINDRIQUE_CHANFREINE : MsgPartieOutil::CYLINDRIQUE, 0);
}

// Writes the columns that follow the tool's values and its parts. Column 2, the type, is left to
// RemplitListe and MetAJourTypeLigne, as it changes only with the type.
void COutilsDlg::EcritLigne(int ligne, NCOutil* outil)
{
    if (!outil || ligne < 0) return;
    m_liste.SetItemText(ligne, 0, TexteEntier(int(outil->GetNum())));
    m_liste.SetItemText(ligne, 1, TexteEntier(int(outil->GetPot())));
    m_liste.SetItemText(ligne, 3, outil->GetReference());
    m_liste.SetItemText(ligne, 4,
                        TextePartie(m_pLib ? m_pLib->GetAttachement(ligne) : nullptr, MsgAttachement::GROUPE));
    m_liste.SetItemText(ligne, 5, TextePartie(m_pLib ? m_pLib->GetRallonge(ligne) : nullptr, MsgRallonge::GROUPE));
}

void COutilsDlg::RemplitListe()
{
    m_liste.DeleteAllItems();
    if (!m_pLib) return;
    int ligne = 0;
    for (int i = 0; i < m_pLib->GetNombre(); ++i) {
        NCOutil* outil = m_pLib->GetOutil(i);
        if (!outil) continue;
        // The row has to be inserted before its other cells can be written; the icon is set here
        // as well, from the tool type.
        m_liste.InsertItem(ligne, TexteEntier(int(outil->GetNum())), GetImageType(outil->GetType()));
        // The row keeps a plain pointer to the tool without owning it, so it is valid only as long
        // as the library keeps that tool.
        m_liste.SetItemData(ligne, DWORD_PTR(outil));
        m_liste.SetItemText(ligne, 2, CatalogueMessages.GetMessageTexte(outil->GetCleNomType()));
        EcritLigne(ligne, outil);
        ++ligne;
    }
}

// Called after the current tool was edited: rewrites its row, redraws the preview and refreshes
// the definition and gauge displays, without the full reload done by MetAJourPages. A non-zero
// ajuste puts the preview back to the XZ view; zero keeps the view while the row is the same.
void COutilsDlg::MetAJourLigne(int ajuste)
{
    if (!m_pOutilCourant) return;
    EcritLigne(GetLigneSelection(), m_pOutilCourant);
    MetAJourVue(ajuste ? 1 : 0);
    const int famille = m_pOutilCourant->GetFamille();
    if (famille == NCOutil::FAMILLE_Fraisage) {
        if (m_pDefinition->m_hWnd) m_pDefinition->SetOutilCourant();
        if (m_pParametres->m_hWnd) m_pParametres->MetAJourJauges();
    } else if (famille == NCOutil::FAMILLE_Tournage) {
        if (m_pDefinitionTour->m_hWnd) m_pDefinitionTour->SetOutilCourant();
        if (m_pParametresTour->m_hWnd) m_pParametresTour->MetAJourJauges();
    } else if (famille >= 3 && famille <= 5) {
        if (m_pDefinitionAutres->m_hWnd) m_pDefinitionAutres->SetOutilCourant();
        if (m_pAutresParametres->m_hWnd) m_pAutresParametres->MetAJourJauges();
    }
}

void COutilsDlg::MetAJourTypeLigne(const NCOutil& outil)
{
    const int ligne = GetLigneSelection();
    if (ligne < 0) return;
    LVITEM item{};
    // The mask limits the change to the icon, so the row's number text and item data stay as they
    // are.
    item.mask = LVIF_IMAGE;
    item.iItem = ligne;
    item.iImage = GetImageType(outil.GetType());
    m_liste.SetItem(&item);
    m_liste.SetItemText(ligne, 2, CatalogueMessages.GetMessageTexte(outil.GetCleNomType()));
}

// Makes a row current and returns false when it does not exist in both the list and the library.
// The remembered row, the cached pointers, the preview and the pages are updated in that order.
bool COutilsDlg::SelectionneElement(int ligne)
{
    if (ligne < 0 || ligne >= m_liste.GetItemCount() || !m_pLib || ligne >= m_pLib->GetNombre()) return false;
    // Stored before the list is told, so that a row message sent back by the list finds the same
    // row in OnChangementLigne and stops there instead of selecting again.
    m_nLigneSelection = ligne;
    m_liste.SelectionneLigne(ligne);
    // Has to precede MetAJourVue, which draws nothing without a current tool.
    m_pOutilCourant = m_pLib->GetOutil(ligne);
    MetAJourVue(2);
    m_pAttachementCourant = m_pLib->GetAttachement(ligne);
    m_pAccessoireCourant = m_pLib->GetAccessoire(ligne);
    m_pRallongeCourante = m_pLib->GetRallonge(ligne);
    // Comes last so that the pages find the cached holder, accessory and extension already
    // belonging to the new row.
    MetAJourPages();
    return true;
}

// Searches the numbers as displayed in column 0, not the library, and gives the first matching row
// when a number occurs twice, or -1.
int COutilsDlg::ChercheLigne(unsigned int numero)
{
    for (int i = 0; i < m_liste.GetItemCount(); ++i)
        if (unsigned(std::atoi(m_liste.GetItemText(i, 0).c_str())) == numero) return i;
    return -1;
}

// Maps a tool type to its icon's position in the image list loaded in OnInitDialog, so the numbers
// depend on the order of the pictures in that bitmap. Several types share an icon: 2 and 48 both
// give 4. A type not listed, such as 99, gives 10.
int COutilsDlg::GetImageType(int type)
{
    switch (type) {
    case 1: return 7;
    case 2:
    case 48: return 4;
    case 3: return 9;
    case 4: return 8;
    case 5: return 6;
    case 6: return 2;
    case 7: return 1;
    case 8: return 0;
    case 9: return 3;
    case 12: return 23;
    case 13: return 5;
    case 14: return 19;
    case 15: return 11;
    case 16:
    case 17:
    case 18:
    case 19:
    case 20:
    case 50: return 13;
    case 22: return 12;
    case 23: return 16;
    case 24: return 17;
    case 25: return 18;
    case 26: return 21;
    case 28: return 20;
    case 29:
    case 30:
    case 31:
    case 51: return 14;
    case 49: return 22;
    case 55: return 24;
    default: return 10;
    }
}

// Gives the index of the first tool of a type, so with several of them the earliest serves as the
// model. A null library and a type not found both give -1; empty entries are skipped.
int COutilsDlg::ChercheType(NCOutilLib* lib, int type)
{
    if (!lib) return -1;
    for (int i = 0; i < lib->GetNombre(); ++i) {
        const NCOutil* outil = lib->GetOutil(i);
        if (outil && outil->GetType() == type) return i;
    }
    return -1;
}

// Concerns the milling set only. The path is handed to both pages even when they have no window
// yet, and only the pages with a window are redrawn.
void COutilsDlg::SetFichierCAO2D(const CString& chemin)
{
    COutilsDlgRallonge& rallonge = *m_pRallonges[0];
    COutilsDlgAttachement& attachement = *m_pAttachements[0];
    rallonge.SetFichierCAO2D(chemin);
    attachement.SetFichierCAO2D(chemin);
    if (rallonge.m_hWnd) rallonge.MetAJour();
    if (attachement.m_hWnd) attachement.MetAJour();
    if (m_pCorrections[JEU_FRAISAGE]->m_hWnd) m_pCorrections[JEU_FRAISAGE]->MetAJour();
}

// Without a preview the key counts as not handled.
bool COutilsDlg::TraiteTouche(const MSG* message) { return m_pApercu && m_pApercu->TraiteClavier(message); }

// Redraws the preview for the selected row. Mode 1 sets the XZ view, mode 2 adjusts the view to
// the element, and mode 0 adjusts it only if the row differs from the last one drawn. Refreshing
// row 3 twice with mode 0 therefore keeps the user's view the second time, while going on to row 4
// adjusts it.
void COutilsDlg::MetAJourVue(int mode)
{
    if (!m_pApercu || !m_pApercu->m_hWnd || !m_pOutilCourant) return;
    const int ligne = GetLigneSelection();
    if (ligne < 0) return;
    BeginWaitCursor();
    NCOutlibGL& scene = m_pApercu->GetScene();
    // The element is given to the scene and refreshed before the view is adjusted, as the
    // adjustment has to work on the new shape.
    scene.AfficheElement(ligne, 1, 0);
    scene.RafraichitElement();
    if (mode == 1)
        m_pApercu->OnVueXZ();
    else if (mode == 2 || ligne != m_nLigneApercu)
        scene.AjusteVue();
    // FALSE skips erasing the background, which avoids a flicker before the scene is drawn over
    // it.
    m_pApercu->Invalidate(FALSE);
    m_nLigneApercu = ligne;
    EndWaitCursor();
}

// ---- messages ----

BOOL COutilsDlg::PreTranslateMessage(MSG* pMsg)
{
    // Keys are offered to the preview only while it has the focus, and before the base class sees
    // them, since dialog handling would otherwise take keys such as the arrows for moving between
    // controls. A key the preview does not use goes on as usual.
    if (pMsg->message == WM_KEYDOWN && m_pApercu && m_pApercu->m_hWnd && GetFocus() == m_pApercu &&
        m_pApercu->TraiteClavier(pMsg))
        return TRUE;
    return CExpandingDialog::PreTranslateMessage(pMsg);
}

BOOL COutilsDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (id == IDC_LIBRAIRIE && code == CBN_SELCHANGE) {
        OnSelectionLibrairie();
        return TRUE;
    }
    // Button identifiers not handled in the switch, OK and Cancel among them, fall through to the
    // base class.
    if (code == BN_CLICKED) {
        switch (id) {
        case IDC_NOUVELLE: OnNouvelleLibrairie(); return TRUE;
        case IDC_SAUVER: OnSauver(); return TRUE;
        case IDC_IMPORTER: OnImporter(); return TRUE;
        case IDC_FRAISE: OnNouvelOutil(1); return TRUE;
        case IDC_TOURNAGE: OnNouvelOutil(14); return TRUE;
        case IDC_PALPEUR: OnNouvelOutil(12); return TRUE;
        case IDC_SUPPRIME: OnSupprime(); return TRUE;
        case IDC_MODELE: OnModele(); return TRUE;
        case IDC_PARAMETRES: OnParametresLibrairie(); return TRUE;
        case IDC_EXPORTER: return TRUE;
        default: break;
        }
    }
    return CExpandingDialog::OnCommand(wParam, lParam);
}

BOOL COutilsDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* entete = reinterpret_cast<NMHDR*>(lParam);
    // The sender and the code are checked first, because lParam may be read as an NMLISTVIEW only
    // for this kind of notification; iSubItem is then the column clicked.
    if (entete && int(entete->idFrom) == IDC_LISTE && entete->code == LVN_COLUMNCLICK) {
        OnTriColonne(reinterpret_cast<NMLISTVIEW*>(lParam)->iSubItem);
        return TRUE;
    }
    return CExpandingDialog::OnNotify(wParam, lParam, pResult);
}

LRESULT COutilsDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    // The grid reports through its own messages, with the row in wParam and the column in lParam.
    // Answering 1 to the start of an edit refuses it and 0 allows it, so columns 0, 1 and 3 can be
    // typed in.
    case CGridListCtrl::MSG_LIGNE_COURANTE: OnChangementLigne(int(wParam)); return 0;
    // The type and the holder and extension columns are not typed.
    case CGridListCtrl::MSG_DEBUT_EDITION: return lParam == 2 || lParam == 4 || lParam == 5 ? 1 : 0;
    case CGridListCtrl::MSG_CELLULE_EDITEE: OnCelluleEditee(int(wParam), int(lParam)); return 0;
    default: return CExpandingDialog::WindowProc(message, wParam, lParam);
    }
}

void COutilsDlg::OnChangementLigne(int ligne)
{
    // The row already selected is ignored, which keeps a selection made by SelectionneElement from
    // starting over and reloading the pages twice.
    if (ligne == m_nLigneSelection || ligne < 0 || !m_pLib || ligne >= m_pLib->GetNombre()) return;
    SelectionneElement(ligne);
}

void COutilsDlg::OnCelluleEditee(int ligne, int colonne)
{
    // An edit counts only for the selected row. GetOutilCourant is called for its side effect too:
    // it refreshes m_pOutilCourant, which the lines below write to.
    if (ligne != GetLigneSelection() || !GetOutilCourant()) return;
    const CString texte = m_liste.GetItemText(ligne, colonne);
    if (colonne == 0) {
        // atoi reads the leading digits, so "12a" gives 12 and a text without digits gives 0.
        m_pOutilCourant->SetNum(unsigned(std::atoi(texte.c_str())));
        m_pOutilCourant->SetModifie(true);
    } else if (colonne == 1) {
        m_pOutilCourant->SetPot(unsigned(std::atoi(texte.c_str())));
        m_pOutilCourant->SetModifie(true);
    } else if (colonne == 3) {
        m_pOutilCourant->SetReference(texte);
    }
    // The pages show the same number, pocket and reference, so they are reloaded from the changed
    // tool.
    MetAJourPages();
}
