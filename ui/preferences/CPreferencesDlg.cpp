/*
 * Builds the preferences sheet and, on OK, carries the values of its pages into the preferences,
 * the registry and the open windows. OuvrePreferences starts it; the constructor creates the
 * pages, and OnCommand runs the steps of OK: validation first, then the pages one after another,
 * then the file. A page gets its window only when it is first shown, so steps that depend on a
 * page's controls test GetSafeHwnd and leave the stored values of an unseen page alone. The sheet
 * owns its pages but only borrows the preferences and the plan, and either pointer may be null.
 */
#include "ui/preferences/CPreferencesDlg.h"

#include <cstdlib>
#include <vector>

#include "core/colours/TexRead.h"
#include "platform/registry/WinRegistry.h"
#include "platform/ui/NCBoitesMessage.h"
#include "platform/ui/WinIdentifiants.h"
#include "services/application/ObjetsProgramme.h"
#include "services/messages/CMessage.h"
#include "services/registry/NCRegistre.h"
#include "services/users/CUser.h"
#include "ui/app/CDockingInformation.h"
#include "ui/app/CDockingWorkspace.h"
#include "ui/app/CMainFrame.h"
#include "ui/controls/ServicesApplication.h"
#include "ui/controls/NCCadreDocument.h"
#include "ui/frames/BarreCadre.h"
#include "scene/gl/NCGL.h"
#include "ui/gl/CGLView.h"
#include "core/colours/NCPaletteCouleur.h"
#include "core/preferences/NCTolDefautLib.h"
#include "plan/process/NCGamme.h"
#include "ui/preferences/CPreferencesDlgAffichage.h"
#include "ui/preferences/CPreferencesDlgConfigCtrl.h"
#include "ui/preferences/CPreferencesDlgCouleurs.h"
#include "ui/preferences/CPreferencesDlgGenerales.h"
#include "ui/preferences/CPreferencesDlgOutils.h"
#include "ui/preferences/CPreferencesDlgSimulations.h"
#include "ui/preferences/CPreferencesDlgStatus.h"
#include "ui/preferences/CPreferencesDlgTol.h"
#include "ui/preferences/NCPreferenceLibOVN.h"
#include "ui/scene/CScene.h"
#include "ui/scene/CSceneView.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

// A string value of the program's key in the user's hive; false when the key cannot be
// created or the value written.
bool EcritValeurUtilisateur(const char* nom, const CString& valeur)
{
    HKEY cle = nullptr;
    // RegCreateKeyEx opens the key if it already exists, so first and later writes take the same
    // path.
    if (RegCreateKeyEx(HKEY_CURRENT_USER, GetCleRegistre(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &cle, nullptr) !=
        ERROR_SUCCESS)
        return false;
    // The size of REG_SZ data includes the terminating null, hence the + 1: "12" is written as 3
    // bytes.
    const bool ok = RegSetValueEx(cle, nom, 0, REG_SZ, reinterpret_cast<const BYTE*>(valeur.c_str()),
                                  DWORD(valeur.GetLength() + 1)) == ERROR_SUCCESS;
    RegCloseKey(cle);
    return ok;
}

} // namespace

// All eight pages are constructed, even the simulations page that is added only with a plan. The
// page pointers are therefore never null in the steps of OK, and it is the window that tells
// whether a page was shown.
CPreferencesDlg::CPreferencesDlg(NCPreferenceLibOVN* preferences, NCGamme* gamme, CWnd* parent, UINT page)
    : NCPropertySheet(IDS_CAPTION, parent, page), m_pPreferences(preferences), m_pGamme(gamme),
      m_pGenerales(std::make_unique<CPreferencesDlgGenerales>(preferences)),
      m_pAffichage(std::make_unique<CPreferencesDlgAffichage>(preferences)),
      m_pCouleurs(std::make_unique<CPreferencesDlgCouleurs>(preferences)),
      m_pSimulations(std::make_unique<CPreferencesDlgSimulations>(preferences, gamme)),
      m_pOutils(std::make_unique<CPreferencesDlgOutils>(preferences)),
      m_pStatus(std::make_unique<CPreferencesDlgStatus>(preferences ? &preferences->GetInfoProgramme() : nullptr)),
      m_pTol(std::make_unique<CPreferencesDlgTol>(preferences)),
      m_pConfigCtrl(std::make_unique<CPreferencesDlgConfigCtrl>(preferences))
{
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
    m_psh.dwFlags &= ~PSH_HASHELP;
    struct Page {
        CPropertyPage* page;
        int cle[4];
    };
    std::vector<Page> pages = {
        {m_pGenerales.get(), {2, 2, 0, 0}}, {m_pAffichage.get(), {2, 57, 0, 0}}, {m_pCouleurs.get(), {2, 83, 0, 0}}};
    if (gamme) pages.push_back({m_pSimulations.get(), {2, 100, 0, 0}});
    pages.insert(pages.end(), {{m_pOutils.get(), {2, 74, 0, 0}},
                               {m_pStatus.get(), {15, 2, 0, 1}},
                               {m_pTol.get(), {2, 129, 0, 0}},
                               {m_pConfigCtrl.get(), {2, 161, 0, 0}}});
    for (size_t i = 0; i < pages.size(); ++i) {
        const Page& p = pages[i];
        // pszTitle holds only a pointer, so the text must outlive this loop; m_titres keeps it as
        // long as the sheet. Its eight places are just enough: 3 + 1 + 4 pages with a plan, 7
        // without. One more page needs a larger array.
        m_titres[i] = GetMessage(p.cle[0], p.cle[1], p.cle[2], p.cle[3]);
        p.page->m_psp.dwFlags |= PSP_USETITLE;
        p.page->m_psp.pszTitle = m_titres[i].c_str();
        AddPage(p.page);
    }
}

// Defined here, where the page classes are complete: the header only declares them, and unique_ptr
// needs the full type to delete a page.
CPreferencesDlg::~CPreferencesDlg() = default;

BOOL CPreferencesDlg::OnInitDialog()
{
    const BOOL r = NCPropertySheet::OnInitDialog();
    SetWindowText(GetMessage(5, MsgPreferences::GROUPE, MsgPreferences::PREFERENCES, 0));
    return r;
}

bool CPreferencesDlg::EchangeDonnees(bool sauve)
{
    if (!UpdateData(sauve)) return false;
    if (m_pCouleurs->GetSafeHwnd() && !m_pCouleurs->EchangeDonnees(sauve)) return false;
    CPropertyPage* active = GetActivePage();
    // No active page, or one without a window, counts as success.
    return !active || !active->GetSafeHwnd() || active->UpdateData(sauve);
}

BOOL CPreferencesDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    // HIWORD is 0 for a button click. Without preferences OK stores nothing and goes straight on
    // to the closing steps.
    if (id == IDOK && HIWORD(wParam) == 0 && m_pPreferences) {
        // Checked before any other step, so a refused value leaves the registry and the
        // preferences as they were. Returning here skips the base class, and the sheet stays open.
        if (!Valide()) return TRUE;
        AppliqueLangue();
        AppliquePolice();
        AppliqueGenerales();
        AppliqueCouleurs();
        AppliqueAffichage();
        AppliqueTolerances();
        if (m_pGamme && m_pSimulations->GetSafeHwnd()) m_pSimulations->Applique(*m_pPreferences, m_pGamme);
        if (m_pOutils->GetSafeHwnd()) m_pOutils->Applique(*m_pPreferences);
        if (m_pStatus->GetSafeHwnd()) {
            m_pStatus->Applique(m_pPreferences->GetInfoProgramme());
            GetServicesInformation().MetAJourStatutCourant();
        }
        if (m_pConfigCtrl->GetSafeHwnd()) {
            // A predefined profile is loaded afresh; a user's list is copied.
            NCListeTabFixe<NCEvenement>& liste = m_pConfigCtrl->GetEvenements();
            if (liste.profil != 0)
                m_pPreferences->GetEvenements()->InitProfil(liste.profil);
            else
                m_pPreferences->GetEvenements()->CopieEvenements(liste);
        }
        // Textures are loaded again when next drawn.
        ListeTexturesPartagees.Vide();
        // Must follow the emptying of the shared list, since this redraw is what fetches the
        // textures again.
        RedessineTextures();
        GetServicesVues().MetAJourVuesScenes();
        // Comes last so that the file holds what all the steps above have stored.
        Enregistre();
    }
    // Done for Cancel as well as OK, with or without preferences; a refused OK has already
    // returned.
    if (id == IDOK || id == IDCANCEL) {
        GetServicesSimulation().MetAJourBarreAffichageSimulation();
        GetServicesInformation().EcritFichierInfo();
    }
    return NCPropertySheet::OnCommand(wParam, lParam);
}

bool CPreferencesDlg::Valide()
{
    if (!m_pOutils->GetSafeHwnd()) return true;
    // 0 means that no layer is refused; another value is the number of the control at fault, used
    // below to quote its text and to give it the focus.
    const int couche = m_pOutils->GetCoucheInvalide();
    if (!couche) return true;
    // The page is brought to the front before the message and SetFocus, so that the user sees the
    // field concerned.
    SetActivePage(m_pOutils.get());
    CString texte;
    m_pOutils->GetDlgItemText(couche, texte);
    AfxMessageBox(GetMessage(2, MsgOutils::GROUPE, MsgOutils::LAYER_NOMBRE_ENTIER_POSITIF, 0) + " " + texte,
                  MB_ICONWARNING);
    if (CWnd* boite = m_pOutils->GetDlgItem(couche)) boite->SetFocus();
    return false;
}

void CPreferencesDlg::AppliqueLangue()
{
    if (!m_pGenerales->GetSafeHwnd()) return;
    const CString choisie = m_pGenerales->GetLangue();
    if (choisie == CatalogueMessages.GetNomLangue(CatalogueMessages.GetLangueCourante())) return;
    // A failed write ends only the language step: the current language stays, and OnCommand goes
    // on with the font.
    if (!EcritValeurUtilisateur("LANGUAGE", choisie)) {
        AfxMessageBox(
            GetMessage(3, MsgImpossibleCreerCle::GROUPE, MsgImpossibleCreerCle::IMPOSSIBLE_ECRIRE_REGISTRE_REGLAGES, 0),
            MB_ICONWARNING);
        return;
    }
    // The notice is fetched before ChoisitLangue changes the language; the menus are updated after
    // it, so that they can take the new one.
    AfxMessageBox(GetMessage(3, MsgOutil::GROUPE, MsgOutil::INTERFACE_UTILISE_MAINTENANT_LANGUE, 0), MB_ICONWARNING);
    CatalogueMessages.ChoisitLangue(choisie);
    if (NCCadreDocument* cadre = GetCadreDocument()) cadre->MetAJourMenus();
}

void CPreferencesDlg::AppliquePolice()
{
    const CString police = RegistreProgramme.LitValeur("FONT", GetCleRegistre(), HKEY_CURRENT_USER);
    const int taille = std::atoi(RegistreProgramme.LitValeur("SIZE", GetCleRegistre(), HKEY_CURRENT_USER));
    const CString& choisie = m_pGenerales->GetPolice();
    // An empty font name does not count as a change, but a new size is enough: with Arial 10 in
    // the registry and Arial 12 on the page, 12 differs from 10 and both values are written. A
    // size that is not a number reads as 0 through atoi.
    const bool change = (choisie != police && !choisie.IsEmpty()) || m_pGenerales->GetTaille() != taille;
    if (!change) return;
    CString texteTaille;
    texteTaille.Format("%d", m_pGenerales->GetTaille());
    // A failure leaves the font as it was, silently.
    EcritValeurUtilisateur("FONT", choisie);
    EcritValeurUtilisateur("SIZE", texteTaille);
    if (CMainFrame* cadre = GetMainFrame()) {
        if (CDockingInformation* information = cadre->GetDockingInformation()) information->AppliquePolice();
        if (CDockingWorkspace* espace = cadre->GetDockingWorkspace()) espace->AppliquePolice();
    }
    GetServicesVues().RafraichitTout();
}

void CPreferencesDlg::AppliqueGenerales()
{
    NCPreferenceLibOVN& p = *m_pPreferences;
    using G = CPreferencesDlgGenerales;
    const G& page = *m_pGenerales;
    const bool montree = page.GetSafeHwnd() != nullptr;
    if (montree) {
        // The two SANS_ boxes say the opposite of what is stored: ticking SANS_VUES_ISO sets
        // m_bVuesIso to false.
        p.m_bVuesIso = !page.GetInterrupteur(G::SANS_VUES_ISO);
        p.m_bTrajFilaire = !page.GetInterrupteur(G::SANS_FILAIRE);
        p.m_bWorkspace = page.GetInterrupteur(G::WORKSPACE);
        p.m_bToolbarsChild = page.GetInterrupteur(G::BARRES_VUES);
        AfficheBarresFenetres();
        p.m_bAllUsers = page.GetInterrupteur(G::TOUS_UTILISATEURS);
    }
    using A = CPreferencesDlgAffichage;
    // Runs even if the display page was not shown: its constructor loads these two switches from
    // the preferences, so an unseen page gives back the values already stored.
    p.SetGrandesIconesToolbars(m_pAffichage->GetInterrupteur(A::ICONES_BARRES));
    p.SetGrandesIconesArbres(m_pAffichage->GetInterrupteur(A::ICONES_ARBRES));
    GetServicesVues().RafraichitArbreUtilisateur(true);
    GetServicesVues().RafraichitArbresGamme(true);
    GetServicesVues().RafraichitArbreFonctions(false);
    AppliqueTailleIconesFenetres();
    if (CMainFrame* cadre = GetMainFrame()) cadre->AppliqueGrandesIcones();
    // The test stands here and not at the top so that the icon sizes above are applied in either
    // case.
    if (!montree) return;
    p.m_bModeBatch = page.GetInterrupteur(G::MODE_BATCH);
    p.SetParcoursTexteArbel(page.GetInterrupteur(G::PARCOURS_ARBEL));
    p.SetParcoursTexteFennic(page.GetInterrupteur(G::PARCOURS_FENNIC));
    p.SetParcoursTexteDellow(page.GetInterrupteur(G::PARCOURS_DELLOW));
    p.SetParcoursTexteCorvin(page.GetInterrupteur(G::PARCOURS_CORVIN));
}

void CPreferencesDlg::AppliqueCouleurs()
{
    if (!m_pCouleurs->GetSafeHwnd()) return;
    NCPaletteCouleur* palette = m_pPreferences->GetPalette();
    CCouleursDlg* pages[] = {&m_pCouleurs->GetPageGenerales(), &m_pCouleurs->GetPageMachine(),
                             &m_pCouleurs->GetPageOutil(), &m_pCouleurs->GetPageUsinage()};
    for (CCouleursDlg* page : pages) {
        // The colour page has pages of its own; one that was not shown has nothing new, and its
        // palette entries are left alone.
        if (!page->GetSafeHwnd()) continue;
        for (const CCouleursDlg::Entree& e : page->GetEntrees())
            palette->SetCouleur(e.index, page->GetCouleur(e.index));
    }
    // IsFondDegrade is false until the general colours page has run OnInitDialog, so without this
    // test an unseen page would turn the gradient off.
    if (m_pCouleurs->GetPageGenerales().GetSafeHwnd())
        m_pPreferences->m_bCouleurFondDegrade = m_pCouleurs->GetPageGenerales().IsFondDegrade();
}

void CPreferencesDlg::AppliqueTolerances()
{
    if (!m_pTol->GetSafeHwnd()) return;
    NCTolDefautLib* tolerances = m_pPreferences->GetTolDefaut();
    // The list is 5 to 16, each number once, and a number means the same tolerance on the page and
    // in the preferences. Others are not touched.
    for (const int n : {7, 8, 9, 10, 11, 12, 5, 6, 13, 14, 15, 16})
        tolerances->SetTolerance(n, m_pTol->GetTolerance(n));
}

void CPreferencesDlg::AppliqueAffichage()
{
    using A = CPreferencesDlgAffichage;
    const A& page = *m_pAffichage;
    // Apart from the two icon switches the page loads its values in OnInitDialog, so before that
    // it has nothing to store. The window mode is absent below because the page writes it itself.
    if (!page.GetSafeHwnd()) return;
    NCPreferenceLibOVN& p = *m_pPreferences;
    p.m_bOmbre = page.GetInterrupteur(A::OMBRE);
    p.m_bDisplayList = page.GetInterrupteur(A::DISPLAY_LIST);
    p.m_bExtensionsOpenGL = page.GetInterrupteur(A::EXTENSIONS);
    p.m_bAffichageSimple = page.GetInterrupteur(A::AFFICHAGE_SIMPLE);
    p.m_bCarteOpenGL = page.GetInterrupteur(A::CARTE_OPENGL);
    p.m_bRepereRGB = page.GetInterrupteur(A::REPERE_RGB);
    p.m_sFiltreModele = page.GetFiltreModele();
    p.m_sFiltreProgramme = page.GetFiltreProgramme();
    // The stored shadow switch does not reach scenes already open by itself, so it is handed to
    // each listed view.
    std::vector<CSceneView*> vues;
    GetServicesVues().GetListeSceneViews(vues);
    for (CSceneView* vue : vues) vue->GetScene().SetOmbres(p.m_bOmbre);
}

void CPreferencesDlg::RedessineTextures()
{
    std::vector<CView*> vues;
    GetServicesVues().GetListeGLViews(vues);
    // Only the first view is redrawn; an empty list, or a first view that is not a CGLView, ends
    // the step.
    auto* vue = vues.empty() ? nullptr : dynamic_cast<CGLView*>(vues.front());
    if (!vue) return;
    NCGL& scene = vue->GetScene();
    // Read before SetMode(23), as the view's own mode could not be restored afterwards.
    const int mode = scene.GetModeAffichage();
    scene.SetMode(23);
    scene.Redessine();
    scene.SetMode(mode);
}

// Without a current user no file is written, and the changes last only as long as the preferences
// object.
void CPreferencesDlg::Enregistre()
{
    // A file that cannot be written is not reported here.
    if (UtilisateurCourant) m_pPreferences->SauveSous(UtilisateurCourant->GetCheminPreferences());
}

INT_PTR OuvrePreferences()
{
    // If the current preferences are null or of another class no sheet opens, and the caller gets
    // IDCANCEL as if the user had cancelled.
    auto* preferences = dynamic_cast<NCPreferenceLibOVN*>(PreferencesCourantes);
    if (!preferences) return IDCANCEL;
    CPreferencesDlg feuille(preferences, GetGammeCourante(), nullptr, 0);
    return feuille.DoModal();
}
