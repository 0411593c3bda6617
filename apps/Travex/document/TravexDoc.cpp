/*
 * Turns menu commands into work on one machine: opening, creating, importing, saving and closing
 * it, and moving its axes. NCMachineMove owns the machine and NCEtat holds what is displayed of
 * it; ReconstruitEtat refills the state whenever the chain changes, and m_pEtatMachine points into
 * that state. Opening, creating and importing share one path: CreeMachineVide, fill the machine,
 * ReconstruitEtat, then refresh the windows. The document owns its panels, and a visible one
 * blocks commands such as open, close and renumber.
 */
#include "apps/Travex/document/TravexDoc.h"

#include <QElapsedTimer>
#include <cmath>
#include <cstdio>
#include <set>

#include "apps/Travex/document/CUserLoginTravexDlg.h"
#include "apps/Travex/common/FonctionsTravex.h"
#include "apps/Travex/common/IdentifiantsTravex.h"
#include "apps/Travex/common/NumerosTravex.h"
#include "apps/Travex/construction/CCreationAreteDlg.h"
#include "apps/Travex/construction/CCreationPointDlg.h"
#include "apps/Travex/document/CNomMachineDlg.h"
#include "apps/Travex/document/MachinesRecentes.h"
#include "apps/Travex/entities/MachineEntiteMepDlg.h"
#include "apps/Travex/entities/MachineEntiteParalleleDlg.h"
#include "apps/Travex/entities/MachineEntiteSerieDlg.h"
#include "apps/Travex/frame/CMainFrame.h"
#include "apps/Travex/panels/CParametreAffichageDlg.h"
#include "apps/Travex/panels/CPositionSpecialeDlg.h"
#include "apps/Travex/panels/CPositionsAxes.h"
#include "apps/Travex/panels/NCRepetitionDlg.h"
#include "apps/Travex/properties/CProprieteMachineDlg.h"
#include "apps/Travex/properties/NCInsertionMachineDlg.h"
#include "apps/Travex/tree/CommandesEntite.h"
#include "apps/Travex/tree/NCMachineTree.h"
#include "apps/Travex/tree/NCMachineTreeView.h"
#include "apps/Travex/views/CScene.h"
#include "apps/Travex/views/TravexInfoView.h"
#include "apps/Travex/views/TravexView.h"
#include "controller/ulvo/CUlvo.h"
#include "core/colours/NCCouleurBase.h"
#include "core/colours/TexRead.h"
#include "machine/model/ChaineMachine.h"
#include "machine/imports/ImportDonneesMachine.h"
#include "machine/imports/MachineOVN6.h"
#include "machine/model/FichiersModeleMachine.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/running/InitialiseEtatMachines.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/NCAttributEntite.h"
#include "machine/state/NCEtat.h"
#include "machine/state/NCEtatMachine.h"
#include "machine/state/NCEtatObjet.h"
#include "machine/state/RequetesEtat.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CWinApp.h"
#include "platform/win32/WinFile.h"
#include "scene/objects/NCSol.h"
#include "scene/objects/NCVueProprieteObjet.h"
#include "services/application/CrochetsApplication.h"
#include "services/application/ObjetsProgramme.h"
#include "services/filesystem/NCFileSystem.h"
#include "services/messages/CMessage.h"
#include "services/users/CUser.h"
#include "ui/machine/CPositionAxeInitDlg.h"

namespace travex {

// Lets the framework create the document from its runtime class, which requires a constructor
// without arguments.
IMPLEMENT_DYNCREATE(TravexDoc, CDocument)

MachinesRecentes* GetListeMachinesRecentes() { return dynamic_cast<MachinesRecentes*>(AfxGetApp()); }

// Commands with no update entry, such as save and close, stay enabled when no machine is loaded,
// so their handlers have to cope with a null m_pMachine themselves.
BEGIN_MESSAGE_MAP(TravexDoc, CDocument)
ON_COMMAND(ID_FILE_NEW, OnNouvelleMachine)
ON_COMMAND(ID_NOUVELLE_MACHINE_PARALLELE, OnNouvelleMachineParallele)
ON_COMMAND(ID_FILE_OPEN, OnOuvre)
ON_COMMAND(ID_FILE_SAVE, OnSauve)
ON_COMMAND(ID_FILE_SAVE_AS, OnSauveSous)
ON_COMMAND(ID_FILE_CLOSE, OnFerme)
ON_COMMAND(ID_IMPORTE_MACHINE_OVN6, OnImporte)
ON_COMMAND(ID_RENUMEROTE_REGISTRES, OnRenumeroteRegistres)
ON_COMMAND(ID_RAZ_REGISTRES, OnRazRegistres)
ON_COMMAND(ID_PROPRIETES, OnPropriete)
ON_COMMAND(ID_PROPRIETES_MACHINE, OnProprietesMachine)
ON_COMMAND(ID_INSERE_CINEMATIQUE, OnInsereCinematique)
ON_COMMAND(ID_DIALOGUE_POSITION, OnDialoguePosition)
ON_COMMAND(ID_POSITIONS_AXES, OnPositionsAxes)
ON_COMMAND(ID_POSITIONS_SPECIALES, OnPositionsSpeciales)
ON_COMMAND(ID_PARAMETRES_AFFICHAGE, OnParametresAffichage)
ON_COMMAND(ID_POINT_MILIEU, OnPointMilieu)
ON_COMMAND(ID_POINT_TROIS_POINTS, OnPointTroisPoints)
ON_COMMAND(ID_ARETE_DEUX_POINTS, OnArete)
ON_COMMAND(ID_CHANGE_UTILISATEUR, OnChangeUtilisateur)
ON_COMMAND(ID_AJOUTE_BATI, OnAjouteBati)
ON_COMMAND(ID_AJOUTE_AXE, OnAjouteAxe)
ON_COMMAND(ID_AJOUTE_PARALLELE, OnAjouteParallele)
ON_COMMAND(ID_AJOUTE_TABLE, OnAjouteTable)
ON_COMMAND(ID_AJOUTE_TETE, OnAjouteTete)
ON_COMMAND(ID_TEST_AFFICHAGE, OnTestAffichage)
ON_UPDATE_COMMAND_UI(ID_AJOUTE_BATI, OnUpdateAjouteBati)
ON_UPDATE_COMMAND_UI(ID_AJOUTE_AXE, OnUpdateAjouteEntite)
ON_UPDATE_COMMAND_UI(ID_AJOUTE_TABLE, OnUpdateAjouteEntite)
ON_UPDATE_COMMAND_UI(ID_AJOUTE_TETE, OnUpdateAjouteEntite)
ON_UPDATE_COMMAND_UI(ID_AJOUTE_PARALLELE, OnUpdateAjouteParallele)
ON_UPDATE_COMMAND_UI(ID_INSERE_CINEMATIQUE, OnUpdateInsereCinematique)
ON_UPDATE_COMMAND_UI(ID_PROPRIETES, OnUpdatePropriete)
ON_UPDATE_COMMAND_UI(ID_DIALOGUE_POSITION, OnUpdateMachineChargee)
ON_UPDATE_COMMAND_UI(ID_POSITIONS_AXES, OnUpdateMachineChargee)
ON_UPDATE_COMMAND_UI(ID_POINT_MILIEU, OnUpdateMachineChargee)
ON_UPDATE_COMMAND_UI(ID_POINT_TROIS_POINTS, OnUpdateMachineChargee)
ON_UPDATE_COMMAND_UI(ID_ARETE_DEUX_POINTS, OnUpdateMachineChargee)
ON_UPDATE_COMMAND_UI(ID_POSITIONS_SPECIALES, OnUpdateMachineChargee)
ON_UPDATE_COMMAND_UI(ID_PROPRIETES_MACHINE, OnUpdateMachineChargee)
ON_UPDATE_COMMAND_UI(ID_PARAMETRES_AFFICHAGE, OnUpdateMachineChargee)
END_MESSAGE_MAP()

namespace {

constexpr int VUES = NCVueProprieteObjet::TOUTES_VUES;

// Accepts a null panel and one whose window was not created or is already gone, so callers can
// pass the members as they are.
bool Visible(CWnd* w) { return w && w->GetSafeHwnd() && w->IsWindowVisible(); }

// Destroys the window first, then the object. The object must not delete itself when its window
// goes, or it would be deleted twice. The caller's pointer is left dangling and has to be cleared
// or replaced.
void Detruit(CWnd* w)
{
    if (w && w->GetSafeHwnd()) w->DestroyWindow();
    delete w;
}

CString Titre() { return GetTitreApplication(); }

} // namespace

TravexDoc::TravexDoc()
{
    // The table is kept symmetric: a pair set as [0][3] is also set as [3][0], so a lookup gives
    // the same answer in either order.
    m_collisions[0][0] = m_collisions[0][1] = m_collisions[1][0] = 1;
    m_collisions[0][3] = m_collisions[3][0] = 1;
}

// The order follows who points at whom. Panels hold pointers to the machine and the state, so they
// go first; tools let go of the state's attributes before the state is freed; the state, built on
// the NCMachineMove, goes before it.
TravexDoc::~TravexDoc()
{
    OublieDocument(this);
    DetruitPanneaux();
    DetacheOutils();
    m_pEtat.reset();
    m_pMachineMove.reset();
}

// Clears the members after deletion, because the getters and IsPanneauVisible test them. A new
// panel has to be added here, in IsPanneauVisible and in CachePanneaux.
void TravexDoc::DetruitPanneaux()
{
    Detruit(m_pSerie);
    Detruit(m_pParallele);
    Detruit(m_pDialoguePosition);
    Detruit(m_pPositions);
    Detruit(m_pMep);
    Detruit(m_pRepetition);
    Detruit(m_pPoint);
    Detruit(m_pArete);
    Detruit(m_pPositionSpeciale);
    Detruit(m_pAffichage);
    m_pSerie = nullptr;
    m_pParallele = nullptr;
    m_pDialoguePosition = nullptr;
    m_pPositions = nullptr;
    m_pMep = nullptr;
    m_pRepetition = nullptr;
    m_pPoint = nullptr;
    m_pArete = nullptr;
    m_pPositionSpeciale = nullptr;
    m_pAffichage = nullptr;
}

// Callers append a machine's name directly to the result, so they count on NormaliseRepertoire for
// the closing separator. Without a current user the starting text is empty.
CString TravexDoc::GetRepertoireMachines()
{
    CString d = UtilisateurCourant ? UtilisateurCourant->GetRepertoire(REPERTOIRE_MACHINES) : CString();
    NCFileSystem::NormaliseRepertoire(d);
    return d;
}

// Drops the loaded machine without a question. The commands that must offer to save go through
// FermeMachine beforehand.
BOOL TravexDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument()) return FALSE;
    Vide();
    return TRUE;
}

BOOL TravexDoc::OnOpenDocument(LPCTSTR lpszPathName)
{
    // The user is the one logged in or handed over: a machine path never chooses its user.
    if (!UtilisateurCourant) {
        BoiteMessageApplication(
            GetMessage(3, MsgErreursDocument::GROUPE, MsgErreursDocument::AUCUN_UTILISATEUR_CONNECTE, 0),
            MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    return OuvreMachine(lpszPathName, true) ? TRUE : FALSE;
}

// A change may be recorded in three places: the document's flag, the machine's, or that of one
// entity in the chain. One of them is enough for the save question to appear.
BOOL TravexDoc::IsModified()
{
    if (CDocument::IsModified()) return TRUE;
    if (!m_pMachine) return FALSE;
    if (m_pMachine->IsModifie()) return TRUE;
    NCCinematique& chaine = m_pMachine->GetCinematique();
    for (UINT i = 0; i < chaine.GetNombre(); ++i)
        if (NCMachineEntite* e = chaine.GetEntiteIndice(i); e && e->IsModifie()) return TRUE;
    return FALSE;
}

// Sets the document and the machine, but not the entities. SauveMachine clears those in its own
// loop; otherwise IsModified would still answer TRUE after a save.
void TravexDoc::SetModifiedFlag(BOOL bModified)
{
    CDocument::SetModifiedFlag(bModified);
    if (m_pMachine) m_pMachine->SetModifie(bModified != FALSE);
}

int TravexDoc::NombreEntites() const { return m_pMachine ? m_pMachine->GetNbEntites() : 0; }

// True for an axis without parent and without joint, in a serial machine. Several entities may
// qualify; IsEntiteRacine narrows them down.
bool TravexDoc::IsBati(NCMachineEntite* entite) const
{
    return entite && IsSerie() && !entite->GetParent() && entite->IsAxe() &&
           entite->GetLiaison().GetType() == NCLiaison::AUCUNE;
}

// Adds two conditions to those of IsBati: a negative parent number and IsBase. Whatever passes
// here therefore passes IsBati too.
bool TravexDoc::IsEntiteRacine(NCMachineEntite* entite) const
{
    return entite && IsSerie() && !entite->GetParent() && entite->GetParentId() < 0 && entite->IsAxe() &&
           entite->GetLiaison().GetType() == NCLiaison::AUCUNE && entite->IsBase();
}

// ---- views ----

TravexView* TravexDoc::GetVue() const
{
    // There may be no main frame, for instance while the application starts or ends, so the view
    // getters can return null and their callers test the result.
    CMainFrame* cadre = CMainFrame::GetInstance();
    return cadre ? cadre->GetScene() : nullptr;
}

NCMachineTreeView* TravexDoc::GetVueArbre() const
{
    CMainFrame* cadre = CMainFrame::GetInstance();
    return cadre ? cadre->GetVue() : nullptr;
}

TravexInfoView* TravexDoc::GetVueInfo() const
{
    CMainFrame* cadre = CMainFrame::GetInstance();
    return cadre ? cadre->GetInfo() : nullptr;
}

NCMachineTree* TravexDoc::GetArbre() const
{
    NCMachineTreeView* vue = GetVueArbre();
    return vue ? &vue->GetArbre() : nullptr;
}

ArbreMachine* TravexDoc::GetArbreMachine() const { return GetArbre(); }

void TravexDoc::RemplitArbre()
{
    if (NCMachineTreeView* vue = GetVueArbre()) vue->Remplit();
}

void TravexDoc::RedessineVues()
{
    if (TravexView* vue = GetVue()) vue->GetSceneTravex().Redessine();
}

// ---- the machine and its state ----

void TravexDoc::CreeMachineVide()
{
    // Tools release the old state's attributes before the state is freed, and the state is freed
    // before the NCMachineMove it was built on. m_pMachine is borrowed from the new NCMachineMove
    // and lives as long as it does. m_pEtatMachine stays null until ReconstruitEtat.
    DetacheOutils();
    m_pEtat.reset();
    m_pMachineMove = std::make_unique<NCMachineMove>();
    m_pMachine = m_pMachineMove->GetMachine();
    m_pEtat = std::make_unique<NCEtat>();
    m_pEtatMachine = nullptr;
}

// Returns the document to having no machine, without asking to save. m_nType is left as it is on
// purpose of use: NouvelleMachine calls this after its command has chosen the type, and reads the
// type afterwards.
void TravexDoc::Vide()
{
    CachePanneaux();
    // The views give up their pointers before the state and the machine are freed below; a redraw
    // in between would otherwise read freed objects.
    if (TravexView* vue = GetVue()) {
        vue->GetSceneTravex().SetEtat(nullptr);
        vue->GetSceneTravex().SetMachine(nullptr);
        vue->SetEntiteChoisie(nullptr);
    }
    if (NCMachineTree* arbre = GetArbre()) {
        arbre->SetMachine(nullptr);
        arbre->Remplit();
    }
    if (TravexInfoView* info = GetVueInfo()) info->Reinitialise();
    DetacheOutils();
    m_pEtat.reset();
    m_pMachineMove.reset();
    m_pMachine = nullptr;
    m_pEtatMachine = nullptr;
    m_bruts.Vide();
    m_outils.Vide();
    m_nom.Empty();
    m_dossier.Empty();
    m_cheminKin.Empty();
    // The base version is enough, since the machine that carried the other flags has just been
    // freed.
    CDocument::SetModifiedFlag(FALSE);
    MetAJourTitre();
    RedessineVues();
}

// Tool entries point at head attributes that live in the state. Call this before the state is
// emptied or freed; PlaceOutils connects them again.
void TravexDoc::DetacheOutils()
{
    for (NCNoeudListeS<GestionOutil>* n = m_outils.GetPremier(); n; n = n->Suivant()) n->valeur.SetAttribut(nullptr);
}

// Rebuilds the displayed state from the machine after its chain has changed. The position starts
// again from zero, so a caller that wants to keep it, such as OnRenumeroteRegistres, must copy it
// first and put it back.
void TravexDoc::ReconstruitEtat()
{
    if (!m_pEtat || !m_pMachineMove || !m_pMachine) return;
    m_pMachine->MiseAJour();
    // The object state is copied out before m_pEtat is emptied and written back as the last step,
    // so the user's settings in it survive the rebuild.
    std::unique_ptr<NCEtatObjet> objets;
    if (m_pEtat->GetEtatObjet()) {
        objets = std::make_unique<NCEtatObjet>(m_pEtat.get());
        *objets = *m_pEtat->GetEtatObjet();
    }
    DetacheOutils();
    m_pEtat->Vide();
    NCEtatMachine* etatMachine = m_pEtat->AjouteMachine(m_pMachineMove.get());
    InitialiseEtatMachine(etatMachine, m_pEtat.get(), m_pMachineMove.get());
    if (etatMachine) etatMachine->SetElementGamme(nullptr);
    m_pEtat->CreeEtatObjet();
    // Fetched again because emptying the state invalidates what was obtained from it earlier. The
    // calls below, from PlaceOutils on, use this new pointer.
    m_pEtatMachine = m_pEtat->GetEtatMachine(m_pMachineMove.get());
    // The count is held at 0 or more before it becomes unsigned: -1 would otherwise turn into
    // 4294967295 registers.
    const UINT registres = UINT(std::max(0, m_pMachine->GetNbRegistres()));
    // Special positions must have as many registers as the machine. The old values are copied
    // before the resize and put back up to the shorter length: going from 5 to 7 registers
    // restores the first 5, going from 7 to 5 drops the last 2.
    NCListeS<NCMachinePosition>& speciales = m_pMachine->GetPositionsSpeciales();
    for (NCNoeudListeS<NCMachinePosition>* n = speciales.GetPremier(); n; n = n->Suivant())
        if (n->valeur.GetNombre() != registres) {
            NCMachinePosition p = n->valeur;
            n->valeur.SetNbRegistres(registres);
            for (UINT r = 0; r < registres && r < p.GetNombre(); ++r) n->valeur.Set(r, p.Get(r));
        }
    // Stocks and tools must be in the state before SynchroniseAffichage, which copies the
    // visibility of tables and heads onto them.
    PlaceBruts();
    PlaceOutils();
    m_pEtat->MiseAJourListes();
    SynchroniseAffichage();
    if (m_pEtatMachine) {
        // The machine's zero is carried by its links: the initial position is every register at 0.
        m_pEtatMachine->GetPosition().SetNbRegistres(registres);
        // Entities may share a CALL_MU number, and the set makes each number run once. Numbers 3,
        // 0, 3, 5 run 3 and then 5, as 0 means that the entity has none.
        std::set<unsigned> vus;
        NCCinematique& chaine = m_pMachine->GetCinematique();
        for (UINT i = 0; i < chaine.GetNombre(); ++i) {
            NCMachineEntite* e = chaine.GetEntiteIndice(i);
            if (e && e->GetCallMu() != 0 && vus.insert(e->GetCallMu()).second)
                ExecuteCallMu(m_pEtatMachine->GetPosition(), int(e->GetCallMu()), true);
        }
    }
    // Comes after the macros, which receive the position and may change it, so the objects are
    // placed from the final values.
    m_pEtat->PlaceObjets();
    if (objets) {
        NCEtatObjet* cible = m_pEtat->GetEtatObjet() ? m_pEtat->GetEtatObjet() : m_pEtat->CreeEtatObjet();
        *cible = *objets;
    }
}

void TravexDoc::PlaceObjets()
{
    if (m_pEtat) m_pEtat->PlaceObjets();
}

// Adds the user, the kind of machine, its name and the file name to the application's title, but
// only when a machine with a path is loaded. The window is written when the text differs, so
// repeated calls cost no repaint.
void TravexDoc::MetAJourTitre()
{
    CWnd* cadre = CMainFrame::GetInstance();
    CString titre = Titre();
    if (m_pMachine && !m_cheminKin.IsEmpty()) {
        titre += " - " + (UtilisateurCourant ? UtilisateurCourant->GetNom() : CString());
        titre += " - " + GetMessage(17, MsgArbreMachine::GROUPE, MsgArbreMachine::SERIE,
                                    IsSerie() ? 0 : MsgArbreMachine::PARALLELE);
        titre += " - " + m_nom + " - control.kin";
    }
    if (!cadre || !cadre->GetSafeHwnd()) return;
    CString actuel;
    cadre->GetWindowText(actuel);
    if (actuel != titre) cadre->SetWindowText(titre);
}

// Hands the current machine and state to the three views. The pointers may be null, which is how a
// failed opening empties the windows. With cacheSol the ground is hidden during OnInitialUpdate
// and then gets its former visibility back.
void TravexDoc::MetAJourFenetres(bool cacheSol)
{
    TravexView* vue = GetVue();
    if (vue) {
        CScene& scene = vue->GetSceneTravex();
        scene.SetMachine(m_pMachineMove.get());
        scene.SetEtat(m_pEtat.get());
        scene.PlaceSol();
        const bool sol = scene.IsSolAffiche();
        if (cacheSol) scene.SetSolAffiche(false);
        vue->OnInitialUpdate();
        if (cacheSol) scene.SetSolAffiche(sol);
    }
    if (NCMachineTreeView* arbre = GetVueArbre()) {
        arbre->SetMachine(m_pMachine);
        arbre->Remplit();
    }
    if (TravexInfoView* info = GetVueInfo()) {
        info->Reinitialise();
        // The scene works with the object list held by the information view, so this pointer has
        // to be given again after that view is reset.
        if (vue) vue->GetSceneTravex().SetObjetsSelection(&info->GetObjets());
    }
    MetAJourTitre();
}

// Closes the current machine, loads the one at chemin and shows it. A refusal before loading
// leaves the current machine in place; a failure while loading leaves the document empty, because
// the old machine is already closed by then.
bool TravexDoc::OuvreMachine(const CString& chemin, bool ajouteRecents)
{
    if (IsPanneauVisible()) return false;
    // Cancel at the save question, or a save that fails, keeps the machine shown.
    if (!FermeMachine()) return false;
    CWaitCursor attente;
    m_cheminKin = chemin;
    m_dossier = NCFileSystem::GetRepertoire(chemin);
    // The machine is named after its folder. For "C:\machines\Mill\control.kin" the folder becomes
    // "C:\machines\Mill" once the trailing separator is cut, and the name is "Mill".
    while (!m_dossier.IsEmpty() && (m_dossier.Right(1) == "\\" || m_dossier.Right(1) == "/"))
        m_dossier = m_dossier.Left(m_dossier.GetLength() - 1);
    m_nom = NCFileSystem::GetNomFichier(m_dossier);
    TravexView* vue = GetVue();
    // Drawing is off while the machine is incomplete. Both ways out, the failed load and the
    // normal end, have to turn it on again.
    if (vue) {
        vue->GetSceneTravex().SetEtat(nullptr);
        vue->GetSceneTravex().SetDessin(false);
    }
    CreeMachineVide();
    CDocument::SetModifiedFlag(FALSE);
    m_pMachineMove->SetCinematique(m_nom);
    // ChargeMachine returns 0 on success. On failure the half-filled machine is freed and the
    // path, folder and name are emptied, so that later commands find no machine.
    if (m_pMachine->ChargeMachine(chemin) != 0) {
        DetacheOutils();
        m_pEtat.reset();
        m_pMachineMove.reset();
        m_pMachine = nullptr;
        m_cheminKin.Empty();
        m_dossier.Empty();
        m_nom.Empty();
        if (vue) vue->GetSceneTravex().SetDessin(true);
        MetAJourFenetres(false);
        BoiteMessageApplication(
            GetMessage(3, MsgErreursMachine::GROUPE, MsgErreursMachine::IMPOSSIBLE_CHARGER_MACHINE, 0) + " " + chemin,
            MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    m_pMachineMove->MetAJourCanaux();
    // The stored stocks and tools are read first, because ReconstruitEtat places whatever the two
    // lists hold and completes them with defaults.
    ChargeListesRegistre();
    ReconstruitEtat();
    SetTypeAffPortee(m_pEtat.get(), VUES, 2, 0, nullptr);
    ChargeControleur();
    NCCinematique& chaine = m_pMachine->GetCinematique();
    NCMachineEntite* premier = chaine.GetEntiteIndice(0);
    // The kind is not read from a field but deduced from the first entity: no entity, a 9999 base
    // or a parallel entity gives a parallel machine, anything else a serial one.
    m_nType = !premier                                          ? MACHINE_PARALLELE
              : premier->IsBase9999() || premier->IsParallele() ? MACHINE_PARALLELE
                                                                : MACHINE_SERIE;
    // Loading and rebuilding are not changes by the user, so the flags are cleared after them;
    // closing straight away then does not ask to save on their account.
    CDocument::SetModifiedFlag(FALSE);
    m_pMachine->SetModifie(false);
    MetAJourFenetres(true);
    if (ajouteRecents)
        if (MachinesRecentes* recentes = GetListeMachinesRecentes()) recentes->AjouteMachineRecente(m_nom);
    if (vue) {
        CScene& scene = vue->GetSceneTravex();
        // The ground is shown for serial machines and hidden for parallel ones, which replaces the
        // visibility restored by MetAJourFenetres.
        scene.SetSolAffiche(IsSerie());
        scene.AjusteSol();
        scene.SetDessin(true);
        scene.VueIso();
    }
    if (CMainFrame* cadre = CMainFrame::GetInstance()) cadre->AjusteVolets();
    RedessineVues();
    return true;
}

// Starts controllers only for a machine that names a library which is not a native one. In the
// other cases none is started and GetUlvo may return null, which its callers have to expect.
void TravexDoc::ChargeControleur()
{
    if (!m_pMachineMove || !m_pMachine) return;
    const CString nom = m_pMachine->GetNomMGI();
    if (nom.IsEmpty() || IsBibliothequeNative(nom)) return;
    m_pMachineMove->SetControleur(nom);
    m_pMachineMove->DemarreControleurs();
}

CUlvo* TravexDoc::GetUlvo() const
{
    return m_pMachineMove && m_pMachineMove->GetNbControleurs() > 0 ? m_pMachineMove->GetUlvo(0) : nullptr;
}

// Runs a CALL_MU number on the given position with the first controller. The controller is loaded
// here on demand, because ReconstruitEtat may call this before OuvreMachine reaches
// ChargeControleur. Returns false when the machine names no library, no controller is available or
// the macro does not exist.
bool TravexDoc::ExecuteCallMu(NCMachinePosition& position, int numero, bool)
{
    if (!m_pMachineMove || !m_pMachine || m_pMachine->GetNomMGI().IsEmpty()) return false;
    CUlvo* ulvo = GetUlvo();
    if (!ulvo) {
        ChargeControleur();
        ulvo = GetUlvo();
    }
    if (!ulvo || !ulvo->TrouveMacroNom("CALL_MU")) return false;
    return ulvo->AppelleCallMu(numero, position);
}

// Unlike ExecuteCallMu, it uses the controller of the given channel and does not load one that is
// absent.
bool TravexDoc::EssaieCallMu(int canal, NCMachinePosition& position, int numero)
{
    CUlvo* ulvo = m_pMachineMove ? m_pMachineMove->GetUlvoCanal(canal) : nullptr;
    if (!ulvo || !ulvo->TrouveMacroNom("CALL_MU")) return false;
    return ulvo->AppelleCallMu(numero, position);
}

// A recent entry is a folder name, so its path is rebuilt below the current user's machine folder.
// An unknown index or a file that no longer exists is ignored without a message.
void TravexDoc::OuvreMachineRecente(int n)
{
    CString nom;
    MachinesRecentes* recentes = GetListeMachinesRecentes();
    if (!recentes || !recentes->GetMachineRecente(n, nom) || nom.IsEmpty()) return;
    const CString chemin = GetRepertoireMachines() + nom + "\\control.kin";
    NCFileSystem fs;
    if (!fs.Existe(chemin)) return;
    OuvreMachine(chemin, true);
}

// IDYES is returned only once the machine has been saved, IDNO means that the changes may be
// dropped, and IDCANCEL that the machine must stay open.
int TravexDoc::DemandeSauvegarde()
{
    const int reponse = BoiteMessageApplication(
        GetMessage(7, MsgQuestionEnregistrer::GROUPE, MsgQuestionEnregistrer::ENREGISTRER_MODIFICATIONS_MACHINE, 0) +
            " " + m_nom + " ?",
        MB_YESNOCANCEL | MB_ICONEXCLAMATION);
    // A save that fails (its box said why) keeps the changes, as Cancel does.
    if (reponse == IDYES && !SauveMachine()) return IDCANCEL;
    return reponse;
}

// False means that the machine is still open, so callers must stop there. True also covers the
// case where none was loaded.
bool TravexDoc::FermeMachine()
{
    if (IsPanneauVisible()) return false;
    ListeTexturesPartagees.Vide();
    if (m_pMachine && IsModified() && DemandeSauvegarde() == IDCANCEL) return false;
    Vide();
    if (TravexView* vue = GetVue()) vue->GetSceneTravex().SetSolAffiche(false);
    return true;
}

// The caller must have closed the previous machine and set m_nType: Vide drops what is loaded
// without asking, and the type decides the base entity below. False leaves the document empty.
bool TravexDoc::NouvelleMachine(const CString& nomDemande)
{
    if (NCMachineTree* arbre = GetArbre()) arbre->Selectionne(nullptr);
    Vide();
    NCFileSystem fs;
    const CString nom = nomDemande;
    const CString dossier = GetRepertoireMachines() + nom;
    // For a folder that exists, Yes moves it aside and makes a new one, No uses it provided it
    // holds no control.kin, and Cancel gives up. A folder that does not exist is simply created.
    if (fs.IsRepertoire(dossier)) {
        const int reponse = BoiteMessageApplication(
            GetMessage(3, MsgErreursFichiers::GROUPE, MsgErreursFichiers::DOSSIER, 0) + " " + dossier + " " +
                GetMessage(3, MsgErreursFichiers::GROUPE, MsgErreursFichiers::DOSSIER,
                           MsgErreursFichiers::EXISTE_DEJA_REMPLACER_ANCIEN),
            MB_YESNOCANCEL | MB_ICONEXCLAMATION);
        if (reponse == IDCANCEL) return false;
        // A folder that cannot be moved aside or made is said, as a file that cannot be written.
        if (reponse == IDYES && (!fs.SauveAncienRepertoire(dossier) || !fs.CreeArborescence(dossier + "\\"))) {
            SignaleEchecEcriture(dossier + "\\control.kin", "");
            return false;
        }
        // No keeps the folder as it is: a machine it holds is not written over.
        if (reponse == IDNO && fs.Existe(dossier + "\\control.kin")) return false;
    } else if (!fs.CreeArborescence(dossier + "\\")) {
        SignaleEchecEcriture(dossier + "\\control.kin", "");
        return false;
    }
    // Set after Vide, which empties them, and before SauveMachine, which refuses to work without a
    // path.
    m_nom = nom;
    m_dossier = dossier;
    m_cheminKin = dossier + "\\control.kin";
    CreeMachineVide();
    m_pMachineMove->SetCinematique(m_nom);
    // The new machine starts with one base entity, numbered 0 when serial and 9999 when parallel;
    // OuvreMachine tests for a 9999 base to recognise the parallel kind.
    AjouteEntiteBase(*m_pMachine, m_nom, IsSerie() ? 0 : 9999);
    m_pMachine->SetNomFichier(m_cheminKin);
    m_pMachineMove->MetAJourCanaux();
    // The stored lists are not read for a new machine. Vide has emptied both lists, so this call
    // fills them with the default stocks and tools, and SauveMachine then stores those.
    ReconstruitEtat();
    TravexView* vue = GetVue();
    if (vue) vue->GetSceneTravex().SetSolAffiche(IsSerie());
    // Saved at once so that the file exists before the name joins the recent machines. If writing
    // fails, the document is emptied instead of showing a machine without a file.
    if (!SauveMachine()) {
        Vide();
        return false;
    }
    CachePanneaux();
    MetAJourFenetres(false);
    if (vue) {
        vue->GetSceneTravex().AjusteSol();
        vue->GetSceneTravex().VueIso();
    }
    if (MachinesRecentes* recentes = GetListeMachinesRecentes()) recentes->AjouteMachineRecente(m_nom);
    return true;
}

// Writes the machine to m_cheminKin, after settling the model files that lie outside its folder.
// False means that nothing was written as the new file; the modified flags then stay set, and
// DemandeSauvegarde treats the answer as a cancel.
bool TravexDoc::SauveMachine()
{
    if (!m_pMachine || m_cheminKin.IsEmpty()) return false;
    if (NCMachineTree* arbre = GetArbre()) arbre->Selectionne(nullptr);
    CWaitCursor attente;
    m_pMachine->SetNomFichier(m_cheminKin);
    NCListeS<CString> cao, facettes;
    // Yes copies the external models into the machine's folder. No converts them for collision
    // instead, and copies just those whose conversion failed, listed in echecs.
    if (ChercheFichiersExternes(*m_pMachine, cao, facettes) > 0) {
        if (BoiteMessageApplication(
                GetMessage(7, MsgQuestionModeles::GROUPE, MsgQuestionModeles::FICHIERS_MODELE_SONT_HORS, 0),
                MB_YESNO | MB_ICONEXCLAMATION) == IDYES) {
            CopieFichiersDansMachine(*m_pMachine, cao);
        } else {
            NCListeS<CString> echecs;
            ConvertitFichiersCollision(*m_pMachine, cao, echecs);
            CopieFichiersDansMachine(*m_pMachine, echecs);
        }
    }
    // Facet files are copied whatever the answer above was.
    if (facettes.GetNombre()) CopieFichiersDansMachine(*m_pMachine, facettes);
    // A failed save leaves the old file whole (the save writes beside it) and says why.
    if (m_pMachine->SauveMachine(m_cheminKin) != 0) {
        SignaleEchecEcriture(m_cheminKin, m_pMachine->GetErreurEcriture());
        return false;
    }
    // The registry lists and the flags are touched after the file has been written, so a failed
    // save changes neither.
    SauveListesRegistre();
    SetModifiedFlag(FALSE);
    NCCinematique& chaine = m_pMachine->GetCinematique();
    for (UINT i = 0; i < chaine.GetNombre(); ++i) chaine.GetEntiteIndice(i)->SetModifie(false);
    if (MachinesRecentes* recentes = GetListeMachinesRecentes()) recentes->AjouteMachineRecente(m_nom);
    return true;
}

// Writes a copy under another name while the document stays on its own machine, path and flags. A
// folder already bearing the new name is moved aside first.
bool TravexDoc::SauveMachineSous(const CString& nom)
{
    if (!m_pMachine) return false;
    CWaitCursor attente;
    NCFileSystem fs;
    const CString dossier = GetRepertoireMachines() + nom;
    const CString kin = dossier + "\\control.kin";
    // Under its own name the machine is saved where it is: moving its folder aside first would
    // leave its model files behind, in the backup.
    if (!m_dossier.IsEmpty() && CheminHote(dossier) == CheminHote(m_dossier)) return SauveMachine();
    // A folder that cannot be made or moved aside is said, as a file that cannot be written.
    if ((fs.IsRepertoire(dossier) && !fs.SauveAncienRepertoire(dossier)) || !fs.CreeArborescence(dossier + "\\")) {
        SignaleEchecEcriture(kin, "");
        return false;
    }
    // The folder is copied before the machine is written. The other way round, the old control.kin
    // would replace the new one.
    if (!m_dossier.IsEmpty() && fs.IsRepertoire(m_dossier)) fs.CopieRepertoire(m_dossier + "\\", dossier + "\\");
    NCMachine copie;
    copie.CopieEntiere(*m_pMachine);
    // The copy first takes the current path, so that ChangeCheminMachine moves it from there to
    // the new one. The open machine's own paths are not altered.
    copie.SetNomFichier(m_cheminKin);
    ChangeCheminMachine(copie, kin);
    const bool ecrit = copie.SauveMachine(kin) == 0;
    if (!ecrit) SignaleEchecEcriture(kin, copie.GetErreurEcriture());
    return ecrit;
}

// ---- commands ----

void TravexDoc::OnNouvelleMachine()
{
    // The old machine is closed before the name is asked, so cancelling the dialog leaves the
    // document empty. m_nType is set just before NouvelleMachine, which reads it.
    if (IsPanneauVisible() || !FermeMachine()) return;
    CNomMachineDlg dialogue(true, true);
    if (dialogue.DoModal() != IDOK) return;
    m_nType = MACHINE_SERIE;
    NouvelleMachine(dialogue.GetNom());
}

void TravexDoc::OnNouvelleMachineParallele()
{
    if (IsPanneauVisible() || !FermeMachine()) return;
    CNomMachineDlg dialogue(true, false);
    if (dialogue.DoModal() != IDOK) return;
    m_nType = MACHINE_PARALLELE;
    NouvelleMachine(dialogue.GetNom());
}

void TravexDoc::OnOuvre()
{
    if (IsPanneauVisible()) return;
    CFileDialog dialogue(TRUE, "kin", "*.kin", OFN_HIDEREADONLY, ".kin|*.kin|*.*|*.*||");
    // The dialog keeps a bare pointer to this text, so the string must be a local that outlives
    // DoModal, not a temporary.
    const CString depart = GetRepertoireMachines();
    dialogue.m_ofn.lpstrInitialDir = depart;
    if (dialogue.DoModal() != IDOK) return;
    OuvreMachine(dialogue.GetPathName(), true);
}

void TravexDoc::OnSauve() { SauveMachine(); }

void TravexDoc::OnSauveSous()
{
    if (!m_pMachine) return;
    CNomMachineDlg dialogue(false, true);
    if (dialogue.DoModal() != IDOK) return;
    SauveMachineSous(dialogue.GetNom());
}

void TravexDoc::OnFerme()
{
    if (IsPanneauVisible()) return;
    FermeMachine();
}

// The current machine is closed before a file is chosen. Cancelling the choice therefore ends with
// an empty document and a message.
void TravexDoc::OnImporte()
{
    if (IsPanneauVisible() || !FermeMachine()) return;
    CFileDialog dialogue(TRUE, "*.mac", "*.*", OFN_HIDEREADONLY, ".mac|*.mac|.MAC|*.MAC|*.*|*.*||");
    const CString depart = GetRepertoireMachines();
    dialogue.m_ofn.lpstrInitialDir = depart;
    if (dialogue.DoModal() != IDOK) {
        Vide();
        BoiteMessageApplication(GetMessage(3, MsgErreursDocument::GROUPE, MsgErreursDocument::MACHINE_PAS_PU_ETRE, 0),
                                MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    ImporteMachine(dialogue.GetPathName());
}

// Builds a machine from a foreign file, either a neutral description or a ".mac" file, saves it as
// control.kin and opens that file like any other. The caller must have closed the current machine,
// since CreeMachineVide replaces it without asking.
bool TravexDoc::ImporteMachine(const CString& chemin)
{
    CWaitCursor attente;
    CachePanneaux();
    if (NCMachineTree* arbre = GetArbre()) arbre->Selectionne(nullptr);
    // Empties the document, shows the message and returns false, so a failing step can end the
    // import with a single return.
    const auto echec = [this](int numero, int sousNumero) {
        Vide();
        BoiteMessageApplication(GetMessage(3, MsgErreursDocument::GROUPE, numero, sousNumero),
                                MB_OK | MB_ICONEXCLAMATION);
        return false;
    };
    CreeMachineVide();
    NCFileSystem fs;
    CString extension = NCFileSystem::GetExtension(chemin);
    // Lower case makes ".MAC" and ".mac" take the same branch.
    extension.MakeLower();
    CString nom;
    if (extension != "mac") {
        // A neutral description: the machine is built from it, then named.
        const CString dossierModeles = NCFileSystem::GetRepertoire(chemin);
        nom = NCFileSystem::GetNomSansExtension(NCFileSystem::GetNomFichier(chemin));
        m_pMachineMove->SetCinematique(nom);
        if (!ImporteFichierDonneesMachine(*m_pMachine, dossierModeles, nom, chemin))
            return echec(MsgErreursDocument::MACHINE_PAS_PU_ETRE, 0);
        // The name is asked once the description has been read successfully. Until then the
        // machine carries the file's name, and no folder has been touched.
        CNomMachineDlg dialogue(true, true);
        if (dialogue.DoModal() != IDOK) return echec(MsgErreursDocument::MACHINE_PAS_PU_ETRE, 0);
        nom = dialogue.GetNom();
        const CString dossier = GetRepertoireMachines() + nom;
        if (fs.IsRepertoire(dossier) && !fs.SauveAncienRepertoire(dossier))
            return echec(MsgErreursDocument::MACHINE_PAS_PU_ETRE, 0);
        if (!fs.CreeArborescence(dossier + "\\")) return echec(MsgErreursDocument::MACHINE_PAS_PU_ETRE, 0);
    } else {
        // A machine of the previous generation: its kinematics folder lies below the file's.
        CString cinematique;
        if (!IsFichierMachineOVN6(chemin) || !GetCinematiqueMachineOVN6(chemin, cinematique))
            return echec(MsgErreursDocument::RUBRIQUE_FICHIER_PAS_MACHINE_IMPORTABLE,
                         MsgErreursDocument::FICHIER_PAS_MACHINE_IMPORTABLE);
        const CString racine = NCFileSystem::GetRepertoire(chemin);
        CStringList* dossiers = fs.ListeFichiers(racine + "*.*", 16, true);
        CString trouve;
        // Looks for an entry whose name equals the kinematics name, ignoring case, and keeps the
        // folder that contains it. The loop stops at the first match; a null list gives a null
        // position and so no turn at all.
        for (POSITION p = dossiers ? dossiers->GetHeadPosition() : nullptr; p && trouve.IsEmpty();) {
            const CString d = dossiers->GetNext(p);
            if (NCFileSystem::GetNomFichier(d).CompareNoCase(cinematique) == 0) trouve = NCFileSystem::GetRepertoire(d);
        }
        // The list belongs to this method once ListeFichiers has returned it.
        delete dossiers;
        if (trouve.IsEmpty())
            return echec(MsgErreursDocument::RUBRIQUE_FICHIER_PAS_MACHINE_IMPORTABLE,
                         MsgErreursDocument::FICHIER_PAS_MACHINE_IMPORTABLE);
        // For "M1.mac" this names "M1.mch" in the user's machine folder.
        const CString installation =
            GetRepertoireMachines() + NCFileSystem::GetNomSansExtension(NCFileSystem::GetNomFichier(chemin)) + ".mch";
        if (!ImporteMachineOVN6(*m_pMachineMove, chemin, installation, trouve))
            return echec(MsgErreursDocument::MACHINE_PAS_PU_ETRE, 0);
        nom = cinematique;
    }
    m_nom = nom;
    m_dossier = GetRepertoireMachines() + nom;
    m_cheminKin = m_dossier + "\\control.kin";
    // A copy of the path is needed because Vide, below, empties m_cheminKin before OuvreMachine
    // uses it.
    const CString kin = m_cheminKin;
    m_pMachine->SetNomFichier(kin);
    // A provisional kind for the save; OuvreMachine deduces the real one from the first entity.
    m_nType = MACHINE_SERIE;
    m_pMachineMove->MetAJourCanaux();
    ReconstruitEtat();
    if (!SauveMachine()) return echec(MsgErreursDocument::MACHINE_PAS_PU_ETRE, 0);
    // Emptied first so that OuvreMachine finds nothing to save or ask about, then reads the
    // machine back from the file just written.
    Vide();
    return OuvreMachine(kin, true);
}

void TravexDoc::OnRenumeroteRegistres()
{
    if (!m_pEtat || !m_pMachine || !m_pEtatMachine || IsPanneauVisible()) return;
    // Taken by value, because ReconstruitEtat empties the state that holds the original.
    NCMachinePosition sauve = m_pEtatMachine->GetPosition();
    NumeroteRegistres(*m_pMachine);
    ReconstruitEtat();
    if (CMainFrame* cadre = CMainFrame::GetInstance()) cadre->AjusteVolets();
    // The rebuild has placed the objects at zero, so they are placed again after the saved values
    // are back.
    if (m_pEtatMachine) {
        m_pEtatMachine->GetPosition().CopieValeurs(sauve);
        m_pEtat->PlaceObjets();
    }
    SetModifiedFlag(TRUE);
    if (NCMachineTreeView* arbre = GetVueArbre()) arbre->Remplit();
    RedessineVues();
}

// Returns to the position that ReconstruitEtat starts from, with every register at 0, and leaves
// the machine itself unmodified.
void TravexDoc::OnRazRegistres()
{
    if (!m_pEtatMachine) return;
    NCMachinePosition& p = m_pEtatMachine->GetPosition();
    for (UINT r = 0; r < p.GetNombre(); ++r) p.Set(r, 0.0f);
    PlaceObjets();
    RedessineVues();
}

void TravexDoc::OnPropriete()
{
    NCMachineTree* arbre = GetArbre();
    if (arbre) arbre->Proprietes();
}

void TravexDoc::OnProprietesMachine()
{
    if (!m_pMachine || IsPanneauVisible()) return;
    CProprieteMachineDlg feuille(m_pMachine, nullptr);
    feuille.DoModal();
    if (NCMachineTreeView* arbre = GetVueArbre()) arbre->Remplit();
    RedessineVues();
}

void TravexDoc::OnInsereCinematique()
{
    if (!m_pMachine || IsPanneauVisible()) return;
    NCInsertionMachineDlg dialogue(m_pMachine, nullptr);
    if (dialogue.DoModal() != IDOK) return;
    CWaitCursor attente;
    NCMachine autre;
    // The insertion needs both a file that loads and a chosen entity. Otherwise the machine and
    // its flags stay as they were, and only the views are refreshed.
    if (autre.ChargeMachine(dialogue.GetChemin()) == 0 && dialogue.GetEntite()) {
        m_pMachine->InsereCinematique(autre, dialogue.GetEntite());
        ReconstruitEtat();
        SetModifiedFlag(TRUE);
    }
    if (CMainFrame* cadre = CMainFrame::GetInstance()) cadre->AjusteVolets();
    if (TravexView* vue = GetVue()) vue->GetSceneTravex().AjusteSol();
    UpdateAllViews(nullptr);
}

void TravexDoc::OnDialoguePosition()
{
    if (!m_pMachine || !m_pEtat || IsPanneauVisible()) return;
    // The panel receives the state and the NCMachineMove in its constructor, and another machine
    // may have been loaded since, so it is built anew instead of being shown again.
    Detruit(m_pDialoguePosition);
    // The document owns the panel: its window may go first (with the main window), the
    // object stays until the document deletes it.
    m_pDialoguePosition = new CPositionAxeInitDlg(m_pEtat.get(), m_pMachineMove.get(), nullptr);
    m_pDialoguePosition->SetSupprimeAvecFenetre(false);
    // Captures nothing and asks for the current document when called, so the callback holds no
    // pointer to a document that might be gone.
    m_pDialoguePosition->m_crochetSelection = [](CPositionAxeInitDlg&, NCAttributEntite* attribut) {
        TravexDoc* document = GetTravexDocCourant();
        NCMachineTree* arbre = document ? document->GetArbre() : nullptr;
        if (arbre && attribut) arbre->Selectionne(attribut->GetEntite());
    };
    m_pDialoguePosition->m_crochetRafraichit = [] { RedessineVue(); };
    if (!m_pDialoguePosition->CreeFenetre(0)) {
        delete m_pDialoguePosition;
        m_pDialoguePosition = nullptr;
        return;
    }
    m_pDialoguePosition->ShowWindow(SW_SHOW);
}

void TravexDoc::OnPositionsAxes()
{
    // Rebuilt at each call, as the position dialog is, because it is tied to the NCMachineMove
    // given to its constructor.
    if (!m_pMachine || IsPanneauVisible()) return;
    Detruit(m_pPositions);
    m_pPositions = new CPositionsAxes(m_pMachineMove.get(), nullptr);
    if (!m_pPositions->Create(CPositionsAxes::IDD, nullptr)) {
        delete m_pPositions;
        m_pPositions = nullptr;
        return;
    }
    m_pPositions->ShowWindow(SW_SHOW);
}

void TravexDoc::OnPositionsSpeciales()
{
    if (!m_pMachine || !m_pEtatMachine) return;
    // A hidden panel may still hold the machine state of an earlier rebuild, so it gets the
    // current pointer and refills its list before it is shown.
    if (CPositionSpecialeDlg* d = GetPanneauPositionSpeciale(); d && !d->IsWindowVisible()) {
        d->Initialise(m_pEtatMachine);
        d->RemplitListe();
        d->ShowWindow(SW_SHOW);
    }
}

void TravexDoc::OnParametresAffichage()
{
    if (!m_pMachine) return;
    TravexView* vue = GetVue();
    AfficheParametresAffichage(vue ? vue->GetEntiteChoisie() : nullptr);
}

void TravexDoc::OnPointMilieu()
{
    // Shares one panel with OnPointTroisPoints: mode 0 here, mode 1 there. If the panel is already
    // visible, neither command changes its mode or clears its input.
    CCreationPointDlg* d = GetPanneauPoint();
    if (!d || d->IsWindowVisible()) return;
    d->Reinitialise();
    d->SetMode(0);
    d->ShowWindow(SW_SHOW);
}

void TravexDoc::OnPointTroisPoints()
{
    CCreationPointDlg* d = GetPanneauPoint();
    if (!d || d->IsWindowVisible()) return;
    d->Reinitialise();
    d->SetMode(1);
    d->ShowWindow(SW_SHOW);
}

void TravexDoc::OnArete()
{
    CCreationAreteDlg* d = GetPanneauArete();
    if (!d || d->IsWindowVisible()) return;
    d->Reinitialise();
    d->ShowWindow(SW_SHOW);
}

void TravexDoc::OnChangeUtilisateur()
{
    CUserLoginTravexDlg login;
    if (login.DoModal() == IDOK)
        if (TravexView* vue = GetVue()) vue->GetSceneTravex().AjusteSol();
}

void TravexDoc::OnAjouteBati() { NouveauBati(); }

void TravexDoc::OnAjouteAxe() { NouvelAxe(GetArbre() ? GetArbre()->GetEntiteSelectionnee() : nullptr); }

void TravexDoc::OnAjouteParallele()
{
    NouvelleCinematiqueParallele(GetArbre() ? GetArbre()->GetEntiteSelectionnee() : nullptr);
}

void TravexDoc::OnAjouteTable() { NouvelleTable(GetArbre() ? GetArbre()->GetEntiteSelectionnee() : nullptr); }

void TravexDoc::OnAjouteTete() { NouvelleTete(GetArbre() ? GetArbre()->GetEntiteSelectionnee() : nullptr); }

void TravexDoc::OnTestAffichage()
{
    TravexView* vue = GetVue();
    if (!vue) return;
    QElapsedTimer chrono;
    chrono.start();
    int n = 0;
    // Redraws without pause for just over a second, so the count serves directly as the rate: 60
    // redraws show "60 fps". The interface does not respond until the loop ends.
    while (chrono.elapsed() < 1001) {
        vue->GetSceneTravex().Redessine();
        ++n;
    }
    CString texte;
    texte.Format("%d fps", n);
    BoiteMessageApplication(texte, MB_OK);
}

void TravexDoc::OnUpdateAjouteBati(CCmdUI* pCmdUI) { pCmdUI->Enable(m_pMachine && IsSerie() && NombreEntites() >= 1); }

// A serial machine needs two entities before an axis, table or head can be added, while a parallel
// one accepts them from the start. OnUpdateAjouteBati asks for one entity and a serial machine.
void TravexDoc::OnUpdateAjouteEntite(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_pMachine && ((IsSerie() && NombreEntites() >= 2) || !IsSerie()));
}

void TravexDoc::OnUpdateAjouteParallele(CCmdUI* pCmdUI) { pCmdUI->Enable(m_pMachine && NombreEntites() >= 2); }

void TravexDoc::OnUpdateInsereCinematique(CCmdUI* pCmdUI) { pCmdUI->Enable(m_pMachine && NombreEntites() >= 1); }

void TravexDoc::OnUpdatePropriete(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(GetArbre() && GetArbre()->GetItemSelectionne() != nullptr);
}

void TravexDoc::OnUpdateMachineChargee(CCmdUI* pCmdUI) { pCmdUI->Enable(m_pMachine != nullptr); }

// ---- the axis drag and the picks ----

NCMachineEntite* TravexDoc::GetEntiteSelection(unsigned int nom) const
{
    // Number 0 means that nothing was picked. Otherwise the number is compared with those of the
    // attributes in the state, and a hidden entity does not count as a match.
    if (!m_pEtatMachine || nom == 0) return nullptr;
    NCEtatEntite& entites = m_pEtatMachine->GetEntites();
    for (UINT i = 0; i < entites.GetNombre(); ++i) {
        NCAttributEntite& a = entites.GetElements()[i];
        if (a.GetNumero() == int(nom) && a.GetEntite() && a.GetEntite()->IsAffiche(VUES)) return a.GetEntite();
    }
    return nullptr;
}

// Converts a mouse move from (x0, y0) to (x1, y1) into a change of the entity's register, then
// moves the machine. Does nothing for an entity without a register or with a joint that neither
// slides nor turns.
void TravexDoc::DeplaceAxeSouris(NCMachineEntite* entite, int x0, int y0, int x1, int y1)
{
    TravexView* vue = GetVue();
    if (!m_pEtat || !m_pMachine || !m_pEtatMachine || !entite || entite->GetRegistre() < 0 || !vue) return;
    NCAttributEntite* attribut = m_pEtatMachine->GetEntites().ChercheAttribut(entite);
    if (!attribut) return;
    const NCRepere3D& repere = attribut->GetRepereGlobal();
    NCLiaison& liaison = entite->GetLiaison();
    const NCVecteur3D point = repere.TransformePoint(liaison.GetCentre());
    // The joint's centre and direction are local, so both are brought into the global frame. The
    // direction is normalised, or its length would scale the travel computed below.
    NCVecteur3D direction = repere.TourneVecteur(liaison.GetDirection());
    direction.Normalise();
    CScene& scene = vue->GetSceneTravex();
    const NCVecteur3D q0 = scene.FenetreVersScene(NCVecteur3D(float(x0), float(y0), 0));
    const NCVecteur3D q1 = scene.FenetreVersScene(NCVecteur3D(float(x1), float(y1), 0));
    const UINT r = UINT(entite->GetRegistre());
    float valeur = m_pEtatMachine->GetPosition().Get(r);
    if (liaison.GetType() == NCLiaison::TRANSLATION) {
        // The travel is the part of the move that lies along the axis: a scene move of (30, 10, 0)
        // on direction (1, 0, 0) adds 30.
        valeur += (q1 - q0).ProduitScalaire(direction);
    } else if (liaison.GetType() == NCLiaison::ROTATION) {
        const float d = std::hypot(float(x1 - x0), float(y1 - y0));
        const NCVecteur3D a = scene.SceneVersFenetre(point);
        // The angle grows with the distance dragged and shrinks with the distance from the centre:
        // 20 pixels at 100 pixels from it give 20 * 50 / 100 = 10. The lower limit of 1 pixel
        // avoids a division by zero on the centre.
        const float rayon = std::max(1.0f, std::hypot(float(x0) - a.x, float(y0) - a.y));
        const float pas = d * 50.0f / rayon;
        // The cross product of the arm and the move, compared with the axis direction, tells which
        // way the drag turns; an exact 0 counts as negative.
        valeur += ((q0 - point).ProduitVectoriel(q1 - q0)).ProduitScalaire(direction) > 0 ? pas : -pas;
    } else {
        return;
    }
    // Limited to the joint's travel: with limits of 0 and 500, a value of 530 becomes 500.
    valeur = std::max(liaison.GetCourseMin(0), std::min(liaison.GetCourseMax(0), valeur));
    m_pEtatMachine->GetPosition().Set(r, valeur);
    // The macro may change the position it is given, so it runs before the objects are placed and
    // before the axis panel shows the registers.
    if (entite->GetCallMu() != 0) ExecuteCallMu(m_pEtatMachine->GetPosition(), int(entite->GetCallMu()), true);
    m_pEtat->PlaceObjets();
    if (m_pPositions && m_pPositions->IsWindowVisible()) m_pPositions->AfficheRegistres();
    RedessineVues();
}

// ---- panels ----

bool TravexDoc::IsPanneauVisible() const
{
    // Acts as a lock: opening, closing, creating and importing are refused while one of these
    // panels is visible, since the panel may be editing the machine they would replace.
    return Visible(m_pSerie) || Visible(m_pParallele) || Visible(m_pDialoguePosition) || Visible(m_pPositions) ||
           Visible(m_pMep) || Visible(m_pRepetition) || Visible(m_pPoint) || Visible(m_pArete) ||
           Visible(m_pPositionSpeciale) || Visible(m_pAffichage);
}

bool TravexDoc::OuvreProprietesEntite(NCMachineEntite* entite) { return AfficheProprietesEntite(entite); }

bool TravexDoc::OuvreParametresAffichage(NCMachineEntite* entite) { return AfficheParametresAffichage(entite); }

// Hides the panels without destroying them, so they may keep pointers to a machine that is then
// freed. Whoever shows one again must first give it the current machine or state, as the getters
// and commands below do.
void TravexDoc::CachePanneaux()
{
    for (CWnd* w : std::initializer_list<CWnd*>{m_pSerie, m_pParallele, m_pPositions, m_pMep, m_pRepetition, m_pPoint,
                                                m_pArete, m_pPositionSpeciale, m_pAffichage})
        if (w && w->GetSafeHwnd()) w->ShowWindow(SW_HIDE);
    if (m_pDialoguePosition && m_pDialoguePosition->GetSafeHwnd()) m_pDialoguePosition->ShowWindow(SW_HIDE);
}

// Creates the panel on first use and afterwards keeps the same one. Null means that there is no
// machine or that the window could not be created; the next call then tries again. The panel is
// returned ready but is not shown here.
MachineEntiteSerieDlg* TravexDoc::GetPanneauSerie(NCMachineEntite* entite)
{
    if (!m_pMachine) return nullptr;
    if (!m_pSerie) {
        m_pSerie = new MachineEntiteSerieDlg(m_pMachine);
        if (!m_pSerie->Create(MachineEntiteSerieDlg::IDD, nullptr)) {
            delete m_pSerie;
            m_pSerie = nullptr;
            return nullptr;
        }
    }
    // Repeated on each call, because a panel created for an earlier machine would still point at
    // it.
    m_pSerie->SetMachine(m_pMachine);
    m_pSerie->SetEntite(entite);
    m_pSerie->Deploie(CExpandingDialog::ETAT_REDUIT);
    m_pSerie->Prepare();
    return m_pSerie;
}

// Works like GetPanneauSerie, but takes the parent as well as the entity, so the panel knows where
// in the chain the entity belongs.
MachineEntiteParalleleDlg* TravexDoc::GetPanneauParallele(NCMachineEntite* parent, NCMachineEntite* entite)
{
    if (!m_pMachine) return nullptr;
    if (!m_pParallele) {
        m_pParallele = new MachineEntiteParalleleDlg(m_pMachine);
        if (!m_pParallele->Create(MachineEntiteParalleleDlg::IDD, nullptr)) {
            delete m_pParallele;
            m_pParallele = nullptr;
            return nullptr;
        }
    }
    m_pParallele->SetMachine(m_pMachine);
    m_pParallele->SetEntite(parent, entite);
    m_pParallele->Deploie(CExpandingDialog::ETAT_REDUIT);
    m_pParallele->Prepare();
    return m_pParallele;
}

// On first use the constructor receives the machine and the entity; later calls pass them through
// the setters and refresh the display.
MachineEntiteMepDlg* TravexDoc::GetPanneauMep(NCMachineEntite* entite)
{
    if (!m_pMachine) return nullptr;
    if (!m_pMep) {
        m_pMep = new MachineEntiteMepDlg(GetVue(), m_pMachine, entite, 1);
        if (!m_pMep->Create(MachineEntiteMepDlg::IDD, nullptr)) {
            delete m_pMep;
            m_pMep = nullptr;
            return nullptr;
        }
    } else {
        m_pMep->SetMachine(m_pMachine);
        m_pMep->SetEntite(entite);
        m_pMep->AfficheMiseEnPosition();
    }
    return m_pMep;
}

// Follows the same pattern, but the panel takes just the view and the entity. A reused panel is
// reset so that input for the previous entity does not carry over.
NCRepetitionDlg* TravexDoc::GetPanneauRepetition(NCMachineEntite* entite)
{
    if (!m_pMachine) return nullptr;
    if (!m_pRepetition) {
        m_pRepetition = new NCRepetitionDlg(GetVue(), entite);
        if (!m_pRepetition->Create(NCRepetitionDlg::IDD, nullptr)) {
            delete m_pRepetition;
            m_pRepetition = nullptr;
            return nullptr;
        }
    } else {
        m_pRepetition->SetEntite(entite);
        m_pRepetition->Reinitialise();
    }
    return m_pRepetition;
}

// Returns the panel with whatever it last contained; OnPointMilieu and OnPointTroisPoints reset it
// before showing it. A failed creation clears the member, so the shared return gives null.
CCreationPointDlg* TravexDoc::GetPanneauPoint()
{
    if (!m_pMachine) return nullptr;
    if (!m_pPoint) {
        m_pPoint = new CCreationPointDlg(GetVue(), GetVueInfo());
        if (!m_pPoint->Create(CCreationPointDlg::IDD, nullptr)) {
            delete m_pPoint;
            m_pPoint = nullptr;
        }
    }
    return m_pPoint;
}

CCreationAreteDlg* TravexDoc::GetPanneauArete()
{
    if (!m_pMachine) return nullptr;
    if (!m_pArete) {
        m_pArete = new CCreationAreteDlg(GetVue(), GetVueInfo());
        if (!m_pArete->Create(CCreationAreteDlg::IDD, nullptr)) {
            delete m_pArete;
            m_pArete = nullptr;
        }
    }
    return m_pArete;
}

// Needs the machine state as well as the machine. An existing panel is returned with the state it
// had before, and OnPositionsSpeciales renews it through Initialise.
CPositionSpecialeDlg* TravexDoc::GetPanneauPositionSpeciale()
{
    if (!m_pMachine || !m_pEtatMachine) return nullptr;
    if (!m_pPositionSpeciale) {
        m_pPositionSpeciale = new CPositionSpecialeDlg(m_pEtatMachine);
        if (!m_pPositionSpeciale->Create(CPositionSpecialeDlg::IDD, nullptr)) {
            delete m_pPositionSpeciale;
            m_pPositionSpeciale = nullptr;
        }
    }
    return m_pPositionSpeciale;
}

// Destroys the previous panel and builds another, so a pointer from an earlier call is no longer
// valid. The new one takes the current machine and view from its constructor and needs no later
// update.
CParametreAffichageDlg* TravexDoc::CreePanneauAffichage()
{
    if (!m_pMachine) return nullptr;
    Detruit(m_pAffichage);
    m_pAffichage = new CParametreAffichageDlg(m_pMachine, GetVue());
    if (!m_pAffichage->Create(CParametreAffichageDlg::IDD, nullptr)) {
        delete m_pAffichage;
        m_pAffichage = nullptr;
    }
    return m_pAffichage;
}

} // namespace travex
