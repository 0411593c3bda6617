/*
 * Lets the user pick a machine installation, change its controller or kinematics, edit it in
 * tabbed pages, preview it and save it. A choice in one of the lists ends in ChargeMachine, which
 * frees the loaded NCMachineMove, opens another and passes it to the lists, the preview and the
 * pages. The dialog owns that object; m_pMachine merely points at the definition inside it, and
 * both are null while nothing is loaded. The pages' edits reach the installation through
 * EcritPages, which therefore runs before a save and before OK tests for changes.
 */
#include "ui/setup/CMachineDlg.h"

#include <iterator>
#include <type_traits>

#include "core/files/UtilitairesTexte.h"
#include "core/preferences/NCPreferenceLib.h"
#include "machine/model/NCMachine.h"
#include "machine/running/NCMachineMove.h"
#include "plan/process/NCGamme.h"
#include "platform/mfc/CGdiObjets.h"
#include "platform/ui/CStatic.h"
#include "platform/ui/CWinApp.h"
#include "platform/win32/WinProcess.h"
#include "services/application/CrochetsApplication.h"
#include "services/application/ObjetsProgramme.h"
#include "services/filesystem/NCFileSystem.h"
#include "services/messages/CMessage.h"
#include "services/paths/CheminsUtilisateur.h"
#include "services/registry/Avertissements.h"
#include "services/registry/NCRegistre.h"
#include "services/users/CPassationUtilisateur.h"
#include "services/users/CUser.h"
#include "ui/controls/ServicesApplication.h"
#include "ui/gl/ImageFenetreGL.h"
#include "ui/ressources/NumerosFenetres.h"
#include "ui/setup/CDialogLogerr.h"
#include "ui/setup/CMachineDlgAssociations.h"
#include "ui/setup/CMachineDlgGeneral.h"
#include "ui/setup/CMachineDlgMULVO.h"
#include "ui/setup/CMachineDlgNouvelle.h"
#include "ui/setup/CMachineDlgParamUlvo.h"
#include "ui/setup/CMachineDlgTolerance.h"
#include "ui/controls/ControlesSimulation.h"

BEGIN_MESSAGE_MAP(CMachineDlg, CExpandingDialog)
ON_CBN_SELCHANGE(CMachineDlg::IDC_NOM, OnChangeNom)
ON_CBN_SELCHANGE(CMachineDlg::IDC_CONTROLEUR, OnChangeControleur)
ON_CBN_SELCHANGE(CMachineDlg::IDC_CINEMATIQUE, OnChangeCinematique)
ON_BN_CLICKED(CMachineDlg::IDC_NOUVELLE, OnNouvelle)
ON_BN_CLICKED(CMachineDlg::IDC_TRAVEX, OnTravex)
ON_BN_CLICKED(CMachineDlg::IDC_SAUVE, OnSauve)
ON_BN_CLICKED(CMachineDlg::IDC_ERREURS, OnErreurs)
END_MESSAGE_MAP()

namespace {

// Positions of Save, OK, Cancel and Details: collapsed, then expanded.
constexpr int PLACES_REPLIE[] = {1051, 3, 4, 1045};
constexpr int PLACES_DEPLOYE[] = {1052, 1392, 1393, 1046};
// Same order as the two place arrays, which PlaceBoutons pairs with it by index: entry 0 puts Save
// on 1051 when collapsed and on 1052 when expanded. An entry added here needs one in both arrays
// and a longer loop there.
constexpr int BOUTONS[] = {CMachineDlg::IDC_SAUVE, IDOK, IDCANCEL, CMachineDlg::IDC_DETAILS};

// The path of a file, a shortcut replaced by its target.
CString Resout(const CString& chemin)
{
    NCFileSystem fs;
    return NCFileSystem::IsRaccourci(chemin) ? fs.ResoudRaccourci(chemin) : chemin;
}

// Appends to the output without clearing it, so calls with different patterns build one list, as
// ListeMachines does for installation files and shortcuts.
void Liste(const CString& motif, CStringList& sortie)
{
    NCFileSystem fs;
    CStringList trouves;
    fs.ListeFichiers(motif, NCFileSystem::MasqueFichiers, true, &trouves);
    for (POSITION p = trouves.GetHeadPosition(); p;) sortie.AddTail(trouves.GetNext(p));
}

int Boite(const CString& texte, UINT type) { return BoiteMessageApplication(texte, type); }

// A controller is named by its path below the controllers folder, kept in the Windows form;
// the list shows it as the system writes it, and a choice is read back in the stored form.
CString ControleurAffiche(const CString& nom)
{
    CString texte = nom;
    texte.Replace('\\', '/');
    return texte;
}

// Undoes ControleurAffiche: "a/control.lvo" becomes "a\control.lvo" again, the form in which
// OnChangeControleur compares it with the loaded installation's controller.
CString ControleurStocke(const CString& texte)
{
    CString nom = texte;
    nom.Replace('/', '\\');
    return nom;
}

// The names of the list under a first entry that stands for none, which is selected.
void RemplitCombo(CComboBox& combo, const CStringList& liste, const CString& aucun)
{
    combo.ResetContent();
    for (POSITION p = liste.GetHeadPosition(); p;) combo.AddString(liste.GetNext(p));
    // Inserted after the names, and with InsertString, which places an entry where it is told even
    // in a sorted list. The entry for none must stay at index 0, since IsPlaceholder and
    // SelectionneCombos know it by that index and not by its text.
    combo.InsertString(0, aucun);
    combo.SetCurSel(0);
}

} // namespace

// Browses the installations of one user. A null user falls back to the current one, which may
// itself be null; the path methods therefore test m_pUtilisateur and then use the general path
// functions.
CMachineDlg::CMachineDlg(CUser* utilisateur, const CString& nom, CWnd* parent)
    : CExpandingDialog(IDD, parent, IDC_CADRE, IDC_DETAILS,
                       GetMessage(6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::DETAILS, 0),
                       GetMessage(6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::DETAILS_8, 0), true),
      m_pUtilisateur(utilisateur ? utilisateur : UtilisateurCourant), m_nom(nom), m_bModeGamme(false), m_nPosition(-1)
{
    Initialise();
}

// Works on the single installation named by the caller: the name list gets that entry alone, and
// Sauve judges the right to write by whether the name is an absolute path.
CMachineDlg::CMachineDlg(const CString& nom, int position, CWnd* parent)
    : CExpandingDialog(IDD, parent, IDC_CADRE, IDC_DETAILS,
                       GetMessage(6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::DETAILS, 0),
                       GetMessage(6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::DETAILS_8, 0), true),
      m_pUtilisateur(UtilisateurCourant), m_nom(nom), m_bModeGamme(true), m_nPosition(position)
{
    Initialise();
}

// Only the page objects are made here. Their windows come in OnInitDialog, so a dialog that is
// destroyed without having been shown has pages without windows, which the destructor allows for.
void CMachineDlg::Initialise()
{
    m_pAssociations = new CMachineDlgAssociations;
    m_pTolerance = new CMachineDlgTolerance;
    m_pGeneral = new CMachineDlgGeneral;
    m_pCorrespondance = new CMachineDlgMULVO;
    m_pMenu = new CMachineDlgParamUlvo;
}

CMachineDlg::~CMachineDlg()
{
    // The preview lets go of the installation first, as it must not keep a pointer to an object
    // deleted further down.
    m_apercu.SetMachine(nullptr);
    if (m_apercu.GetSafeHwnd()) m_apercu.DestroyWindow();
    // The pages go before the installation they show; no other object takes the
    // installation over, in either mode.
    for (CDialog* page :
         std::initializer_list<CDialog*>{m_pAssociations, m_pTolerance, m_pGeneral, m_pCorrespondance, m_pMenu}) {
        if (page->GetSafeHwnd()) page->DestroyWindow();
        delete page;
    }
    delete m_pMachineMove;
}

// Climbs two levels, from the page to the tab window and from there to the dialog, because
// OnInitDialog creates the pages as children of m_onglets. The cast gives null when the
// grandparent is another kind of window.
CMachineDlg* CMachineDlg::Hote(CWnd* page)
{
    CWnd* onglets = page ? page->GetParent() : nullptr;
    return onglets ? dynamic_cast<CMachineDlg*>(onglets->GetParent()) : nullptr;
}

// The pointer is good until the next LibereMachine, which any change of name, controller or
// kinematics brings about; a page has to ask again rather than keep it.
NCMachineMove* CMachineDlg::Depuis(CWnd* page)
{
    CMachineDlg* hote = Hote(page);
    return hote ? hote->GetMachineMove() : nullptr;
}

BOOL CMachineDlg::OnInitDialog()
{
    CExpandingDialog::OnInitDialog();
    SetWindowText(GetMessage(2, MsgInstallationMachine::GROUPE, MsgInstallationMachine::INSTALLATION_MACHINE, 0));
    EcritTextes(*this,
                {{1011, 2, MsgInstallationMachine::GROUPE, MsgInstallationMachine::INSTALLATION, 0},
                 {1012, 2, MsgInstallationMachine::GROUPE, MsgInstallationMachine::CONTROLEUR, 0},
                 {1014, 2, MsgInstallationMachine::GROUPE, MsgInstallationMachine::CINEMATIQUE, 0},
                 {IDC_NOUVELLE, 2, MsgInstallationMachine::GROUPE, MsgInstallationMachine::NOUVELLE, 0},
                 {IDC_TRAVEX, 2, MsgInstallationMachine::GROUPE, MsgInstallationMachine::CONSTRUCTEUR_MACHINE, 0},
                 {IDOK, 6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::OK, 0},
                 {IDCANCEL, 6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::ANNULER, 0},
                 {IDC_SAUVE, 6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::ENREGISTRER, 0},
                 {IDC_ERREURS, 2, MsgInstallationMachine::GROUPE, MsgInstallationMachine::ERREURS, 0}});
    m_comboNom.SubclassDlgItem(IDC_NOM, this);
    m_comboControleur.SubclassDlgItem(IDC_CONTROLEUR, this);
    m_comboCinematique.SubclassDlgItem(IDC_CINEMATIQUE, this);
    const struct {
        int id;
        UINT bitmap;
    } boutons[] = {{IDC_NOUVELLE, 847}, {IDC_TRAVEX, 846}, {IDOK, 842}, {IDCANCEL, 841}, {IDC_SAUVE, 845}};
    // The loop below indexes m_boutons by the table's size, so a row added to the table without a
    // matching button stops the build instead of overrunning the array.
    static_assert(std::size(boutons) == std::extent_v<decltype(m_boutons)>);
    for (size_t i = 0; i < std::size(boutons); ++i)
        m_boutons[i].AttacheBitmap(UINT(boutons[i].id), NCBitmapButton::GAUCHE, boutons[i].bitmap, this);
    m_details.AttacheBitmap(IDC_DETAILS, NCBitmapButton::GAUCHE, 844, this);
    if (m_aide.SubclassDlgItem(IDC_AIDE, this)) m_aide.SetCouleurFond(RGB(255, 255, 255));
    ActiveControle(*this, IDC_DETAILS, false);
    if (CWnd* erreurs = GetDlgItem(IDC_ERREURS)) erreurs->ShowWindow(SW_HIDE);
    // Both lists must be filled before RemplitMachines at the end, because loading an installation
    // selects its controller and kinematics among their entries.
    RemplitControleurs();
    RemplitCinematiques();

    CRect r;
    if (CWnd* cadre = GetDlgItem(IDC_ONGLETS)) {
        cadre->GetWindowRect(&r);
        ScreenToClient(&r);
    }
    // The tab window takes the rectangle of a placeholder control in the template, brought from
    // screen to client coordinates.
    m_onglets.Create(this, WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, ID_FENETRE_ONGLETS);
    m_onglets.MoveWindow(&r);
    struct {
        CDialog* page;
        int modele;
        int a, b;
    } pages[] = {{m_pGeneral, CMachineDlgGeneral::IDD, 2, 10},
                 {m_pAssociations, CMachineDlgAssociations::IDD, 2, 21},
                 {m_pTolerance, CMachineDlgTolerance::IDD, 2, 156},
                 {m_pCorrespondance, CMachineDlgMULVO::IDD, 2, 133},
                 {m_pMenu, CMachineDlgParamUlvo::IDD, 2, 152}};
    // A page whose window cannot be created gets no tab, but its object stays and is still deleted
    // by the destructor.
    for (auto& p : pages)
        if (p.page->Create(UINT(p.modele), &m_onglets)) m_onglets.AddTab(p.page, GetMessage(p.a, p.b, 0, 0));
    m_onglets.ActivateTab(0);
    const int taille = std::atoi(RegistreProgramme.LitValeur("SIZE", GetCleRegistre(), HKEY_CURRENT_USER));
    const CString face = RegistreProgramme.LitValeur("FONT", GetCleRegistre(), HKEY_CURRENT_USER);
    // The stored size is in points and is converted at 96 pixels per inch; the minus sign asks for
    // a character height. A size of 9 gives -12, and 10 gives -13 as the division drops the
    // fraction. Without a positive size and a face name the tabs keep their own font.
    if (taille > 0 && !face.IsEmpty() &&
        m_police.CreateFont(-taille * 96 / 72, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, face)) {
        m_onglets.SetFontActiveTab(&m_police);
        m_onglets.SetFontInactiveTab(&m_police);
    }
    PlaceBoutons(false);

    if (CWnd* place = GetDlgItem(IDC_APERCU)) {
        place->GetWindowRect(&r);
        ScreenToClient(&r);
    }
    m_apercu.Create(nullptr, "Vue machine test", WS_CHILD | WS_VISIBLE, r, this, IDC_APERCU + 1000);
    // Last, since it loads an installation straight away and that load uses the preview, the pages
    // and the two other lists.
    RemplitMachines();
    return TRUE;
}

// ---- pages' services ----

void CMachineDlg::AfficheBitmap(HBITMAP bitmap)
{
    if (auto* image = dynamic_cast<CStatic*>(GetDlgItem(IDC_IMAGE))) image->SetBitmap(bitmap);
}

// The picture, the help text and the preview take turns. Showing the picture hides the other two;
// hiding it brings back the preview, not the help text. MontreTexteAide follows the same pattern,
// so a false to either one returns to the preview.
void CMachineDlg::MontreBitmap(bool montre)
{
    if (CWnd* image = GetDlgItem(IDC_IMAGE)) image->ShowWindow(montre ? SW_SHOW : SW_HIDE);
    if (CWnd* aide = GetDlgItem(IDC_AIDE)) aide->ShowWindow(SW_HIDE);
    if (m_apercu.GetSafeHwnd()) m_apercu.ShowWindow(montre ? SW_HIDE : SW_SHOW);
}

void CMachineDlg::SetTexteAide(const CString& texte) { SetDlgItemText(IDC_AIDE, texte); }

void CMachineDlg::MontreTexteAide(bool montre)
{
    if (CWnd* image = GetDlgItem(IDC_IMAGE)) image->ShowWindow(SW_HIDE);
    if (CWnd* aide = GetDlgItem(IDC_AIDE)) aide->ShowWindow(montre ? SW_SHOW : SW_HIDE);
    if (m_apercu.GetSafeHwnd()) m_apercu.ShowWindow(montre ? SW_HIDE : SW_SHOW);
}

// ---- listings ----

void CMachineDlg::ListeMachines(CUser* utilisateur, CStringList& liste)
{
    if (!utilisateur) return;
    const CString dossier = utilisateur->GetRepertoire(REPERTOIRE_MACHINES);
    CStringList fichiers;
    Liste(dossier + "*." + CMachineDlgNouvelle::EXTENSION, fichiers);
    Liste(dossier + "*.lnk", fichiers);
    // An installation that is never opened, used just to check the type of each candidate file.
    NCMachineMove vide;
    // Walked from the tail, so the names come out in the reverse of the order in which the files
    // were found, shortcuts first.
    for (POSITION p = fichiers.GetTailPosition(); p;) {
        const CString chemin = fichiers.GetPrev(p);
        // The type is checked on a shortcut's target, but the entry added below is the shortcut's
        // own path, which GetCheminMachine resolves again at loading. A result other than 0 leaves
        // the file out.
        if (vide.VerifieType(Resout(chemin)) != 0) continue;
        liste.AddTail(utilisateur->GetCheminRelatif(REPERTOIRE_MACHINES, chemin));
    }
}

void CMachineDlg::ListeControleurs(CUser* utilisateur, CStringList& liste)
{
    if (!utilisateur) return;
    CStringList fichiers;
    Liste(utilisateur->GetRepertoire(REPERTOIRE_CONTROLEURS) + "control.lvo", fichiers);
    for (POSITION p = fichiers.GetHeadPosition(); p;)
        liste.AddTail(GetCheminRelatifUtilisateur(REPERTOIRE_CONTROLEURS, fichiers.GetNext(p)));
}

void CMachineDlg::ListeCinematiques(CUser* utilisateur, CStringList& liste)
{
    if (!utilisateur) return;
    CStringList fichiers;
    Liste(utilisateur->GetRepertoire(REPERTOIRE_MACHINES) + "control.kin", fichiers);
    for (POSITION p = fichiers.GetHeadPosition(); p;) {
        // A kinematics is named by the folder that holds its control.kin: "...\mill5\control.kin"
        // is listed as "mill5". Trailing separators of either kind are cut first, so that the last
        // part of the path is the folder's name and not an empty text.
        CString dossier = NCFileSystem::GetRepertoireFichier(fichiers.GetNext(p), true);
        while (!dossier.IsEmpty() && (dossier.Right(1) == "\\" || dossier.Right(1) == "/"))
            dossier = dossier.Left(dossier.GetLength() - 1);
        liste.AddTail(NCFileSystem::GetNomFichier(dossier));
    }
}

void CMachineDlg::RemplitControleurs()
{
    CStringList noms, liste;
    ListeControleurs(m_pUtilisateur, noms);
    for (POSITION p = noms.GetHeadPosition(); p;) liste.AddTail(ControleurAffiche(noms.GetNext(p)));
    RemplitCombo(m_comboControleur, liste,
                 GetMessage(2, MsgInstallationMachine::GROUPE, MsgInstallationMachine::AUCUN_CONTROLEUR, 0));
}

void CMachineDlg::RemplitCinematiques()
{
    CStringList liste;
    ListeCinematiques(m_pUtilisateur, liste);
    RemplitCombo(m_comboCinematique, liste,
                 GetMessage(2, MsgInstallationMachine::GROUPE, MsgInstallationMachine::NOUVELLE_CINEMATIQUE, 0));
}

// Fills the name list, settles which name is current and loads it. Outside the single-installation
// mode the first entry is blank and stands for no installation.
void CMachineDlg::RemplitMachines()
{
    m_comboNom.ResetContent();
    if (m_bModeGamme) {
        m_comboNom.InsereChaine(-1, m_nom);
        m_comboNom.SetCurSel(0);
    } else {
        m_comboNom.InsereChaine(-1, "");
        CStringList liste;
        ListeMachines(m_pUtilisateur, liste);
        for (POSITION p = liste.GetHeadPosition(); p;) m_comboNom.InsereChaine(-1, liste.GetNext(p));
        const int trouve = m_nom.IsEmpty() ? CB_ERR : m_comboNom.FindString(-1, m_nom);
        if (trouve == CB_ERR) {
            m_comboNom.SetCurSel(0);
            // A name that is not in the list falls back to the blank entry, and m_nom is read back
            // from it so that the load below agrees with what the list shows.
            m_nom = TexteCombo(IDC_NOM);
        } else {
            m_comboNom.SetCurSel(trouve);
        }
    }
    if (CWnd* image = GetDlgItem(IDC_IMAGE)) image->ShowWindow(SW_HIDE);
    // Null arguments: no kinematics or controller has been chosen in the dialog to replace those
    // of the installation.
    ChargeMachine(nullptr, nullptr);
}

// ---- loading ----

CString CMachineDlg::GetCheminMachine() const
{
    if (m_nom.IsEmpty()) return CString();
    const CString chemin = m_pUtilisateur ? m_pUtilisateur->GetCheminComplet(REPERTOIRE_MACHINES, m_nom)
                                          : GetCheminUtilisateur(REPERTOIRE_MACHINES, m_nom);
    // A shortcut is resolved here for loading and saving alike, so a save writes to the target and
    // leaves the shortcut as it is.
    return Resout(chemin);
}

// Loaded, controllers started and correspondences coherent. An installation that fails one of
// these stays loaded and goes through AfficheMachine, so it can still be corrected in the dialog.
bool CMachineDlg::IsMachineComplete() const
{
    return m_pMachineMove && m_pMachineMove->IsMachineChargee() && m_pMachineMove->IsControleursDemarres() &&
           m_pMachineMove->IsCorrespondancesCoherentes();
}

void CMachineDlg::LibereMachine()
{
    // The preview is detached before the delete for the same reason as in the destructor. Both
    // pointers are cleared together because the definition is reached through the installation.
    m_apercu.SetMachine(nullptr);
    delete m_pMachineMove;
    m_pMachineMove = nullptr;
    m_pMachine = nullptr;
}

// Replaces the loaded installation by the one m_nom designates. The two pointers are null when the
// name alone decides; after a choice in the other lists they carry that choice, empty where the
// entry for none is selected. The result of Ouvre is not looked at here: IsMachineComplete then
// asks the object for its state.
void CMachineDlg::ChargeMachine(const CString* cinematique, const CString* controleur)
{
    LibereMachine();
    if (m_nom.IsEmpty()) {
        // Without a name nothing is opened and m_pMachineMove stays null, a state the handlers
        // test for.
        AfficheMachine();
        return;
    }
    m_pMachineMove = new NCMachineMove;
    // Its loading errors go to the dialog's own log.
    m_pMachineMove->SetDetache(true);
    {
        CWaitCursor attente;
        m_pMachineMove->Ouvre(GetCheminMachine(), cinematique, controleur);
    }
    m_apercu.SetMachine(m_pMachineMove);
    // This page is brought up to date ahead of the others because AfficheMachineValide takes the
    // memory directory from it before it refreshes the pages.
    m_pAssociations->AfficheMachine();
    if (IsMachineComplete())
        AfficheMachineValide();
    else
        AfficheMachine();
}

// Shows an empty or incomplete state. With nothing loaded the controller and kinematics lists are
// left as they are, so a choice made there without an installation stays visible and OnTravex can
// use it.
void CMachineDlg::AfficheMachine()
{
    m_pMachine = m_pMachineMove ? m_pMachineMove->GetMachine() : nullptr;
    // The error log is offered just when the installation was loaded but its controllers did not
    // start.
    const bool erreurs =
        m_pMachineMove && m_pMachineMove->IsMachineChargee() && !m_pMachineMove->IsControleursDemarres();
    if (CWnd* bouton = GetDlgItem(IDC_ERREURS)) bouton->ShowWindow(erreurs ? SW_SHOW : SW_HIDE);
    if (m_pMachineMove)
        SelectionneCombos();
    else
        m_apercu.SetMachine(nullptr);
    ActiveControles(*this, {IDC_DETAILS, IDC_SAUVE, IDOK}, true);
    if (m_pMachineMove) MetAJourPages();
}

// Needs a loaded installation: m_pMachineMove is used without a test, which ChargeMachine ensures
// by calling IsMachineComplete first.
void CMachineDlg::AfficheMachineValide()
{
    m_pMachine = m_pMachineMove->GetMachine();
    if (CWnd* bouton = GetDlgItem(IDC_ERREURS)) bouton->ShowWindow(SW_HIDE);
    m_apercu.SetMachine(m_pMachineMove);
    SelectionneCombos();
    MetAJourApercu(true);
    ActiveControles(*this, {IDC_DETAILS, IDC_SAUVE, IDOK}, true);
    m_pMachineMove->SetRepertoireMemoire(m_pAssociations->GetRepertoireMemoire());
    MetAJourPages();
}

void CMachineDlg::SelectionneCombos()
{
    const struct {
        CComboBox& combo;
        CString nom;
    } combos[] = {{m_comboCinematique, m_pMachineMove->GetCinematique()},
                  {m_comboControleur, ControleurAffiche(m_pMachineMove->GetControleur())}};
    for (const auto& c : combos) {
        // The whole name must match, so "mill5" does not select "mill5b". A name that is empty or
        // absent from the list selects entry 0, the one for none. SetCurSel sends no selection
        // message, so this does not start another load.
        const int i = c.nom.IsEmpty() ? CB_ERR : c.combo.FindStringExact(-1, c.nom);
        c.combo.SetCurSel(i == CB_ERR ? 0 : i);
    }
    MetAJourApercu(true);
}

void CMachineDlg::MetAJourApercu(bool reinitialise)
{
    if (!m_apercu.GetSafeHwnd()) return;
    // The display-list preference picks the way of redrawing; without preferences the plain redraw
    // is used.
    if (PreferencesCourantes && PreferencesCourantes->m_bDisplayList)
        m_apercu.RedessineOmbre();
    else
        m_apercu.Redessine();
    if (reinitialise) m_apercu.VueIsometrique();
}

void CMachineDlg::MetAJourPages()
{
    m_pGeneral->AfficheMachine();
    m_pTolerance->AfficheMachine();
    m_pAssociations->AfficheMachine();
    m_pCorrespondance->AfficheMachine();
    m_pMenu->AfficheMachine();
}

void CMachineDlg::RedessineApercu()
{
    Invalidate();
    // Sent rather than posted, so the preview handles it before this call returns.
    if (m_apercu.GetSafeHwnd()) m_apercu.SendMessage(WM_PAINT);
}

CString CMachineDlg::TexteCombo(int id) const
{
    CString texte;
    GetDlgItemText(id, texte);
    // Controller names leave the list in their stored form, so callers can compare them with
    // GetControleur() or pass them to a load without converting.
    return id == IDC_CONTROLEUR ? ControleurStocke(texte) : texte;
}

bool CMachineDlg::IsPlaceholder(int id) const
{
    const CComboBox& combo = id == IDC_CONTROLEUR ? m_comboControleur : m_comboCinematique;
    // Covers both the first entry and no selection at all, for which GetCurSel gives -1.
    return combo.GetCurSel() <= 0;
}

// ---- handlers ----

bool CMachineDlg::IsHorsDossiersUtilisateur() const
{
    // With nothing loaded, no user or an administrator, the question does not arise and the answer
    // is no.
    if (!m_pMachineMove || !UtilisateurCourant || UtilisateurCourant->IsAdministrateur()) return false;
    const CString dossier = UtilisateurCourant->GetRepertoire(REPERTOIRE_MACHINES);
    CString nom = m_pMachineMove->GetNomFichier();
    const CString feuille = ExtraitNomFichier(nom);
    NCFileSystem fs;
    // Takes the file's bare name, looks it up in the user's machines folder and follows it if it
    // is a shortcut. A shortcut there that leads to a file in another folder therefore counts as
    // outside, while a file of the folder itself does not.
    return !fs.IsSousRepertoire(Resout(NCFileSystem::Concatene(dossier, feuille)), dossier);
}

// Asked before the loaded installation is replaced; false means the user cancelled and the caller
// must leave everything in place. An unmodified installation passes without a question.
bool CMachineDlg::ProposeSauvegarde()
{
    if (!m_pMachineMove || !m_pMachineMove->IsModifie()) return true;
    // Where the user may not write, saving is not offered: OK goes on without it, Cancel stays.
    if (IsHorsDossiersUtilisateur())
        return Boite(GetMessage(3, MsgOutil::GROUPE, MsgOutil::NE_POUVEZ_PAS_ECRIRE, 0),
                     MB_OKCANCEL | MB_ICONWARNING) != IDCANCEL;
    const int reponse = Boite(
        GetMessage(6, MsgProgrammesGammeOnt::GROUPE, MsgProgrammesGammeOnt::INSTALLATION_ETE_MODIFIEE_ENREGISTRER, 0),
        MB_YESNOCANCEL | MB_ICONQUESTION);
    if (reponse == IDCANCEL) return false;
    if (reponse == IDYES) OnSauve();
    return true;
}

void CMachineDlg::OnChangeNom()
{
    if (!ProposeSauvegarde()) {
        // The list already shows the new choice when this handler runs, while m_nom still holds
        // the old name; it is used to put the selection back.
        const int i = m_comboNom.FindStringExact(-1, m_nom);
        m_comboNom.SetCurSel(i == CB_ERR ? 0 : i);
        return;
    }
    m_nom = TexteCombo(IDC_NOM);
    ChargeMachine(nullptr, nullptr);
}

void CMachineDlg::OnChangeControleur()
{
    const CString texte = TexteCombo(IDC_CONTROLEUR);
    // Choosing the controller already in use would reload the installation and drop unsaved edits
    // for nothing.
    if (m_pMachineMove && m_pMachineMove->GetControleur() == texte) return;
    const CString cinematique = IsPlaceholder(IDC_CINEMATIQUE) ? CString() : TexteCombo(IDC_CINEMATIQUE);
    const CString controleur = IsPlaceholder(IDC_CONTROLEUR) ? CString() : texte;
    ChargeMachine(&cinematique, &controleur);
    // Marked after the load, since ChargeMachine has made a new object. The choice is not in the
    // file yet, and the mark makes ProposeSauvegarde and OnOK ask about it.
    if (m_pMachineMove) m_pMachineMove->SetModifie(true);
}

// Same course as OnChangeControleur with the roles exchanged: the controller shown in the other
// list is carried over, so changing one does not undo the other.
void CMachineDlg::OnChangeCinematique()
{
    const CString texte = TexteCombo(IDC_CINEMATIQUE);
    if (m_pMachineMove && m_pMachineMove->GetCinematique() == texte) return;
    const CString cinematique = IsPlaceholder(IDC_CINEMATIQUE) ? CString() : texte;
    const CString controleur = IsPlaceholder(IDC_CONTROLEUR) ? CString() : TexteCombo(IDC_CONTROLEUR);
    ChargeMachine(&cinematique, &controleur);
    if (m_pMachineMove) m_pMachineMove->SetModifie(true);
    if (m_apercu.GetSafeHwnd()) m_apercu.SendMessage(WM_PAINT);
}

void CMachineDlg::OnNouvelle()
{
    if (m_comboNom.GetCount() > 0 && !ProposeSauvegarde()) return;
    CMachineDlgNouvelle nouvelle(nullptr, CString(), this);
    if (nouvelle.DoModal() != IDOK || nouvelle.GetNom().IsEmpty()) return;
    // The previous installation goes before the new one is written, so after a failed save none is
    // loaded and AfficheMachine shows the empty state.
    LibereMachine();
    auto* machine = new NCMachineMove;
    machine->SetDetache(true);
    const CString chemin = m_pUtilisateur ? m_pUtilisateur->GetCheminComplet(REPERTOIRE_MACHINES, nouvelle.GetNom())
                                          : GetCheminUtilisateur(REPERTOIRE_MACHINES, nouvelle.GetNom());
    // Written at once, so that the file exists under its name before it joins the list; 0 means
    // success.
    if (machine->SauveSous(chemin) != 0) {
        delete machine;
        Boite(GetMessage(3, MsgOutil::GROUPE, MsgOutil::FICHIER_PAS_PU_ETRE, 0), MB_OK | MB_ICONWARNING);
        AfficheMachine();
    } else {
        m_pMachineMove = machine;
        m_nom = nouvelle.GetNom();
        // AddString returns the index the name landed on, which need not be the last in a sorted
        // list.
        m_comboNom.SetCurSel(m_comboNom.AddString(m_nom));
        m_comboControleur.SetCurSel(0);
        m_comboCinematique.SetCurSel(0);
        m_apercu.SetMachine(m_pMachineMove);
        AfficheMachine();
    }
    GetServicesVues().RafraichitArbreUtilisateur(false);
}

CString CMachineDlg::GetProgrammeTravex() const { return GetCheminTravex(); }

// Two arguments: the path of the control.kin in the folder of the kinematics, then the current
// user's name, empty when there is no user. The file name is appended directly, so the folder has
// to end with a separator by then.
std::vector<std::string> CMachineDlg::GetArgumentsTravex(const CString& cinematique) const
{
    CString kin = GetCheminUtilisateur(REPERTOIRE_MACHINES, cinematique);
    NCFileSystem::NormaliseRepertoire(kin);
    const CString nom = UtilisateurCourant ? UtilisateurCourant->GetNom() : CString();
    return {std::string((kin + "control.kin").c_str()), std::string(nom.c_str())};
}

// Takes over the installation of the open plan, for OnTravex when no name is chosen. It gives up
// in the single-installation mode or when the plan has no installation file, and returns true only
// if the load produced a definition.
bool CMachineDlg::ChoisitInstallationCourante()
{
    if (m_bModeGamme) return false;
    NCMachineMove* courante = GetMachineMoveGamme(0);
    const CString chemin = courante ? courante->GetNomFichier() : CString();
    if (chemin.IsEmpty()) return false;
    // Listed by its name in the machines folder; one from elsewhere by its full path.
    CString nom = m_pUtilisateur ? m_pUtilisateur->GetCheminRelatif(REPERTOIRE_MACHINES, chemin) : chemin;
    if (nom.IsEmpty()) nom = chemin;
    int i = m_comboNom.FindStringExact(-1, nom);
    // An installation the list does not have yet is added, so that the selection and m_nom name
    // the same thing.
    if (i == CB_ERR) i = m_comboNom.AddString(nom);
    m_comboNom.SetCurSel(i);
    m_nom = nom;
    ChargeMachine(nullptr, nullptr);
    return m_pMachineMove && m_pMachineMove->GetMachine();
}

void CMachineDlg::OnTravex()
{
    if (!m_pMachineMove || !m_pMachineMove->GetMachine()) {
        // No definition loaded: the builder opens the kinematics chosen in its list, else,
        // with no installation chosen, the open plan's; otherwise the user is told what to
        // choose.
        if (!IsPlaceholder(IDC_CINEMATIQUE)) {
            LanceTravex(TexteCombo(IDC_CINEMATIQUE));
            return;
        }
        if (!m_nom.IsEmpty() || !ChoisitInstallationCourante()) {
            Boite(GetMessage(3, MsgControleurCinematique::GROUPE,
                             MsgControleurCinematique::CHOISISSEZ_ABORD_INSTALLATION, 0),
                  MB_OK | MB_ICONINFORMATION);
            return;
        }
    }
    CString cinematique;
    // An installation without kinematics gets a new one first. The user names it, then its folder,
    // its definition and its control.kin are made before the start, because the builder is given
    // the path of that file.
    if (IsPlaceholder(IDC_CINEMATIQUE)) {
        CMachineDlgNouvelle nouvelle(CMachineDlgNouvelle::MODE_CINEMATIQUE, this);
        if (nouvelle.DoModal() != IDOK || nouvelle.GetNom().IsEmpty()) return;
        cinematique = nouvelle.GetNom();
        CString dossier = m_pUtilisateur ? m_pUtilisateur->GetCheminComplet(REPERTOIRE_MACHINES, cinematique)
                                         : GetCheminUtilisateur(REPERTOIRE_MACHINES, cinematique);
        NCFileSystem::NormaliseRepertoire(dossier);
        NCFileSystem fs;
        // The folder has to exist before SauveMachine writes control.kin into it.
        fs.CreeArborescence(dossier);
        m_pMachineMove->SetCinematique(cinematique);
        NCMachine* definition = m_pMachineMove->GetMachine();
        definition->InitialiseCinematique(cinematique);
        definition->SauveMachine(dossier + "control.kin");
        RemplitCinematiques();
        // Refilling the list has selected the entry for none. The new kinematics is selected
        // again, whatever its case, because LanceTravex reads this list afterwards to decide what
        // to reload.
        for (int i = 0; i < m_comboCinematique.GetCount(); ++i) {
            CString texte;
            m_comboCinematique.GetLBText(i, texte);
            if (texte.CompareNoCase(cinematique) == 0) {
                m_comboCinematique.SetCurSel(i);
                break;
            }
        }
    } else {
        cinematique = TexteCombo(IDC_CINEMATIQUE);
    }
    LanceTravex(cinematique);
}

void CMachineDlg::LanceTravex(const CString& cinematique)
{
    const CString programme = GetProgrammeTravex();
    const std::vector<std::string> arguments = GetArgumentsTravex(cinematique);
    // The logged-in user is handed over: the machine builder takes him without a login.
    CPassationUtilisateur passation;
    // Without a current user there is nothing to hand over, and the program is started plainly.
    HPROCESSUS processus = UtilisateurCourant ? passation.Lance(programme, arguments, *UtilisateurCourant)
                                              : LanceProcessus(programme, arguments);
    if (processus) {
        // The machine builder edits the files the dialog shows: the dialog waits for it.
        AttendProcessus(processus);
        FermeProcessus(processus);
    } else {
        // The message shows the full command with each part in quotes, as in "program"
        // "path\control.kin" "user", so that paths with spaces stay readable.
        CString ligne = "\"" + programme + "\"";
        for (const std::string& a : arguments) ligne += CString(" \"") + a.c_str() + "\"";
        AfficheAvertissementTexte(MsgSimulationImpossible::RUBRIQUE_IMPOSSIBLE_LANCER_PROGRAMME,
                                  MsgSimulationImpossible::IMPOSSIBLE_LANCER_PROGRAMME, ligne);
    }
    const CString kin = IsPlaceholder(IDC_CINEMATIQUE) ? CString() : TexteCombo(IDC_CINEMATIQUE);
    const CString ctl = IsPlaceholder(IDC_CONTROLEUR) ? CString() : TexteCombo(IDC_CONTROLEUR);
    // Reloaded with the choices shown in the lists, so that what the builder wrote to the files is
    // read again. The fresh object is then marked modified, as after a choice in either list.
    ChargeMachine(&kin, &ctl);
    if (m_pMachineMove) m_pMachineMove->SetModifie(true);
    RedessineApercu();
}

// Moves the values held by the menu and tolerance pages into the installation. Sauve calls it
// before testing for a loaded installation, so both pages must cope with none.
void CMachineDlg::EcritPages()
{
    m_pMenu->EcritMachine();
    m_pTolerance->EcritMachine();
}

// Returns true only when the installation file itself was written.
bool CMachineDlg::Sauve()
{
    EcritPages();
    if (!m_pMachineMove) {
        if (IsPlaceholder(IDC_CONTROLEUR) || IsPlaceholder(IDC_CINEMATIQUE))
            Boite(GetMessage(3, MsgControleurCinematique::GROUPE,
                             MsgControleurCinematique::CHOISISSEZ_ABORD_CONTROLEUR_CINEMATIQUE, 0),
                  MB_OK);
        return false;
    }
    // An administrator may write anywhere. Another user may save only when browsing his own
    // installations or, in the single-installation mode, when the name is relative, an absolute
    // path meaning a file addressed outside the machines folder.
    if (UtilisateurCourant && !UtilisateurCourant->IsAdministrateur() &&
        ((!m_bModeGamme && m_pUtilisateur != UtilisateurCourant) ||
         (m_bModeGamme && NCFileSystem::IsCheminAbsolu(m_nom)))) {
        Boite(GetMessage(3, MsgOutil::GROUPE, MsgOutil::NE_POUVEZ_PAS_ECRIRE, 0), MB_OK | MB_ICONWARNING);
        return false;
    }
    const CString chemin = GetCheminMachine();
    bool ecrit = false;
    if (m_pMachineMove->SauveSous(chemin) != 0) {
        Boite(GetMessage(3, MsgOutil::GROUPE, MsgOutil::FICHIER_PAS_PU_ETRE, 0), MB_OK | MB_ICONWARNING);
    } else {
        ecrit = true;
        m_pMachineMove->SetModifie(false);
        NCMachine* definition = m_pMachineMove->GetMachine();
        // The definition lives in its own file and is written only if it was changed. Its mark is
        // cleared on success alone, so after a failure OnOK still sees it as modified.
        if (definition && definition->IsModifie() && definition->SauveMachine(definition->GetNomFichier()) == 0)
            definition->SetModifie(false);
    }
    SauveApercu(chemin);
    return ecrit;
}

void CMachineDlg::OnSauve() { Sauve(); }

void CMachineDlg::SauveApercu(const CString& chemin)
{
    if (chemin.IsEmpty() || !m_apercu.GetSafeHwnd()) return;
    // The picture takes the installation's path with its extension replaced: "mill5.abc" gives
    // "mill5.jpg", and a path without a dot just gets ".jpg" added.
    const int point = chemin.ReverseFind('.');
    EnregistreImageFenetre(m_apercu, (point < 0 ? chemin : chemin.Left(point)) + ".jpg");
}

void CMachineDlg::OnOK()
{
    if (!m_pMachineMove && !m_pMachine && (IsPlaceholder(IDC_CONTROLEUR) || IsPlaceholder(IDC_CINEMATIQUE))) {
        Boite(GetMessage(3, MsgControleurCinematique::GROUPE,
                         MsgControleurCinematique::CHOISISSEZ_ABORD_CONTROLEUR_CINEMATIQUE, 0),
              MB_OK);
        return;
    }
    // Before the test below, so that the installation already holds the pages' values when it is
    // asked whether it was modified.
    EcritPages();
    NCMachine* definition = m_pMachineMove ? m_pMachineMove->GetMachine() : nullptr;
    // A change in the definition counts as well as one in the installation, since the two are
    // saved to separate files.
    if (m_pMachineMove && (m_pMachineMove->IsModifie() || (definition && definition->IsModifie()))) {
        const int reponse = Boite(GetMessage(6, MsgProgrammesGammeOnt::GROUPE,
                                             MsgProgrammesGammeOnt::INSTALLATION_ETE_MODIFIEE_ENREGISTRER, 0),
                                  MB_YESNOCANCEL | MB_ICONQUESTION);
        if (reponse == IDCANCEL) return;
        if (reponse == IDYES) Sauve();
        EndDialog(IDOK);
        return;
    }
    // Nothing to save, but the picture beside the installation is still renewed from the current
    // preview.
    SauveApercu(GetCheminMachine());
    EndDialog(IDOK);
}

// State 1 is the expanded one. The window tests let this run before the tabs and the Details
// button exist, and each opening starts again on the first tab.
void CMachineDlg::EtatChange(int etat)
{
    const bool deploye = etat == 1;
    if (m_onglets.GetSafeHwnd()) {
        m_onglets.ShowWindow(deploye ? SW_SHOW : SW_HIDE);
        if (deploye) m_onglets.ActivateTab(0);
    }
    PlaceBoutons(deploye);
    if (m_details.GetSafeHwnd()) m_details.ChangeBitmap(deploye ? 843 : 844);
}

// The template holds a marker control for each button in each state. The button takes its marker's
// rectangle, converted from screen to client coordinates, so the layout can be changed in the
// template without touching this code.
void CMachineDlg::PlaceBoutons(bool deploye)
{
    const int* places = deploye ? PLACES_DEPLOYE : PLACES_REPLIE;
    for (int i = 0; i < 4; ++i) {
        CWnd* bouton = GetDlgItem(BOUTONS[i]);
        CWnd* place = GetDlgItem(places[i]);
        if (!bouton || !place) continue;
        CRect r;
        place->GetWindowRect(&r);
        ScreenToClient(&r);
        bouton->MoveWindow(&r);
        // Also ends the disabling of Details done at the start of OnInitDialog, which calls this
        // method once the tabs are in place.
        bouton->EnableWindow(TRUE);
    }
}

void CMachineDlg::OnErreurs()
{
    if (!m_pMachineMove) return;
    CDialogLogerr journal(m_pMachineMove->GetNomFichierErreurs(0), this);
    journal.DoModal();
}

BOOL CMachineDlg::PreTranslateMessage(MSG* pMsg)
{
    // The preview sees each message first; a key it handles goes no further and cannot also act on
    // the dialog.
    if (m_apercu.GetSafeHwnd() && m_apercu.TraiteClavier(pMsg)) return TRUE;
    return CExpandingDialog::PreTranslateMessage(pMsg);
}
