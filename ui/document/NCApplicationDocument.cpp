/*
 * Keeps the application-wide interface objects that the document windows share: the floating
 * panels, the scene window numbers, the progress window, and a tool library and compressor list
 * made on first use. The functions that open a panel call FermePanneaux first, so a newly opened
 * panel replaces those already held, while the view manager and the lights dialog are registered
 * from outside through RemplacePanneau. A middle block only forwards service calls to the global
 * functions of the same purpose. The destructor closes the panels, then the view manager, then the
 * progress window.
 */
#include "ui/document/NCApplicationDocument.h"

#include "platform/ui/CDialog.h"
#include "platform/ui/CWinApp.h"
#include "scene/films/NCCompressor.h"
#include "tools/library/NCOutilLib.h"
#include "machine/state/NCAttributEntite.h"
#include "machine/state/NCPointMesure.h"
#include "ui/controls/CProgressDlg.h"
#include "ui/machine/CPositionAxeInitDlg.h"
#include "ui/document/AccesseursApplication.h"
#include "ui/document/CGammeDoc.h"
#include "ui/plan/CGammeViewTree.h"
#include "ui/plan/CTreeGamme.h"
#include "ui/setup/CPositionDlg.h"
#include "ui/scene/CSceneDlgParam.h"
#include "ui/simulation/CLumieresDlg.h"
#include "ui/simulation/CMesureDlg.h"
#include "ui/simulation/CPlansCoupeDlg.h"
#include "ui/simulation/CComparaisonDialog.h"
#include "plan/elements/NCGammeMachine.h"
#include "plan/process/NCGamme.h"

namespace {

// A panel that deletes itself with its window; one that never got a window is deleted here.
template <class D>
void DetruitPanneau(D*& panneau)
{
    // The caller's pointer is cleared through the reference before the window goes, so code that
    // runs during DestroyWindow finds null instead of a dialog being destroyed.
    D* dialogue = panneau;
    panneau = nullptr;
    if (!dialogue) return;
    if (dialogue->GetSafeHwnd())
        dialogue->DestroyWindow();
    else
        delete dialogue;
}

// A dialog registered in place of the one held: the one held is closed with OK first (one
// without a window is deleted).
template <class D>
void RemplacePanneau(D*& tenu, D* nouveau)
{
    // Registering the dialog already held closes nothing, and registering null only forgets the
    // held one without closing it.
    if (nouveau && tenu && tenu != nouveau) {
        // SendMessage returns only after the old dialog has handled its OK. The slot is emptied
        // before that and filled after it, so whatever the closing dialog does to its registration
        // cannot erase the new one.
        D* ancien = tenu;
        tenu = nullptr;
        if (ancien->GetSafeHwnd())
            ancien->SendMessage(WM_COMMAND, IDOK, 0);
        else
            delete ancien;
    }
    tenu = nouveau;
}

} // namespace

NCApplicationDocument::NCApplicationDocument() : m_vues(16) {}

// The library is made at the first call; later calls return the same object.
NCOutilLib& NCApplicationDocument::GetLibrairieOutilsReference()
{
    if (!m_pLibrairieReference) m_pLibrairieReference = std::make_unique<NCOutilLib>();
    return *m_pLibrairieReference;
}

NCCompressor& NCApplicationDocument::GetCompresseurs()
{
    if (!m_pCompresseurs) m_pCompresseurs = std::make_unique<NCCompressor>();
    return *m_pCompresseurs;
}

CComparaisonDialog* NCApplicationDocument::OuvreComparaison(CWnd* parent, CScene* scene)
{
    // The comparison is held by a smart pointer, unlike the other panels. The caller gets a
    // borrowed pointer, which dies at the next FermePanneaux.
    FermePanneaux();
    m_pComparaison = std::make_unique<CComparaisonDialog>(parent, scene);
    return m_pComparaison.get();
}

NCApplicationDocument::~NCApplicationDocument()
{
    FermePanneaux();
    SupprimeGestionnaireVues();
    // The progress dialog does not delete itself with its window, so both steps are needed here.
    // Its hide callback holds this object's address, so it must not outlive it.
    if (m_pProgression) {
        m_pProgression->DestroyWindow();
        delete m_pProgression;
    }
}

int NCApplicationDocument::PrendNumeroScene()
{
    // Takes the lowest free number: with 0 and 1 in use it returns 2, and once 0 is released the
    // next call returns 0. When all entries are in use, i equals GetNombre, and the code relies on
    // Element providing an entry at that index.
    UINT i = 0;
    while (i < m_vues.GetNombre() && *m_vues.Element(i)) ++i;
    *m_vues.Element(i) = true;
    return int(i);
}

void NCApplicationDocument::LibereNumeroScene(int numero)
{
    // The range is tested before Element is called, so a number such as -1 is ignored and adds no
    // entry.
    if (numero >= 0 && UINT(numero) < m_vues.GetNombre()) *m_vues.Element(UINT(numero)) = false;
}

bool NCApplicationDocument::IsNumeroSceneUtilise(int numero)
{
    return numero >= 0 && UINT(numero) < m_vues.GetNombre() && *m_vues.Element(UINT(numero));
}

CProgressDlg* NCApplicationDocument::AfficheProgression()
{
    // The window is made once, then hidden and shown again; Reinitialise clears the previous use
    // each time.
    if (!m_pProgression) {
        m_pProgression = new CProgressDlg;
        m_pProgression->SetMasque([this] { MasqueProgression(); });
        m_pProgression->Cree();
    }
    if (m_pProgression->GetSafeHwnd()) m_pProgression->ShowWindow(SW_SHOW);
    m_pProgression->Reinitialise();
    m_bProgressionAffichee = true;
    return m_pProgression;
}

void NCApplicationDocument::MasqueProgression()
{
    // The window is kept for the next AfficheProgression; the flag falls even when there is no
    // window to hide.
    if (m_pProgression && m_pProgression->GetSafeHwnd()) m_pProgression->ShowWindow(SW_HIDE);
    m_bProgressionAffichee = false;
}

void NCApplicationDocument::EnregistreGestionnaireVues(CDialog* dialogue)
{
    RemplacePanneau(m_pGestionnaireVues, dialogue);
}

// Null when there is no application object or when it is not of this class.
NCApplicationDocument* GetApplicationDocument() { return dynamic_cast<NCApplicationDocument*>(AfxGetApp()); }

// ---- the services: the accessors ----

CGammeDoc* NCApplicationDocument::GetGammeDocActif() { return ::GetGammeDocActif(); }

// The leading :: matters in these forwarders: without it the name would find the member itself,
// which would call itself without end.
CDocument* NCApplicationDocument::GetDocumentGammeActif() { return ::GetGammeDocActif(); }

int NCApplicationDocument::GetListeVues(std::vector<CView*>& vues, int type) { return ::GetListeVues(vues, type); }

void NCApplicationDocument::GetListeSceneViews(std::vector<CSceneView*>& vues) { ::GetListeSceneViews(vues); }

int NCApplicationDocument::GetNbSceneViews() { return ::GetNbSceneViews(); }

void NCApplicationDocument::GetListeGLViews(std::vector<CView*>& vues) { ::GetListeGLViews(vues); }

CSceneView* NCApplicationDocument::GetSceneViewActive() { return ::GetSceneViewActive(); }

void NCApplicationDocument::RafraichitScenes() { ::RafraichitScenes(); }

void NCApplicationDocument::AjusteVuesScenes() { ::AjusteVuesScenes(); }

void NCApplicationDocument::MetAJourVuesScenes() { ::MetAJourVuesScenes(); }

void NCApplicationDocument::RafraichitArbresGamme(bool tous) { ::RafraichitArbresGamme(tous); }

void NCApplicationDocument::RafraichitTout() { ::RafraichitTout(); }

void NCApplicationDocument::RafraichitArbreUtilisateur(bool remplit) { ::RafraichitArbreUtilisateur(remplit); }

void NCApplicationDocument::RafraichitArbreFonctions(bool remplit) { ::RafraichitArbreFonctions(remplit); }

void NCApplicationDocument::RafraichitVuesProgramme() { ::RafraichitVuesProgramme(); }

void NCApplicationDocument::SynchroniseVues() { ::SynchroniseVues(); }

void NCApplicationDocument::AfficheFilmsAuRecordCourant() { ::AfficheFilmsAuRecordCourant(); }

void NCApplicationDocument::ArreteSimulation() { ::ArreteSimulation(); }

bool NCApplicationDocument::IsVueFilmEnregistree() { return ::IsVueFilmEnregistree(); }

NCResumeSimulation* NCApplicationDocument::GetResumeSimulationGarde() { return ::GetResumeSimulationGarde(); }

void NCApplicationDocument::MetAJourBarreAffichageSimulation() { ::MetAJourBarreAffichageSimulation(); }

NCOngletMesures& NCApplicationDocument::GetOngletMesures() { return ::GetOngletMesures(); }

void NCApplicationDocument::EcritFichierInfo() { ::EcritFichierInfo(); }

void NCApplicationDocument::MetAJourStatutCourant() { ::MetAJourStatutCourant(); }

CSceneDlgParam* NCApplicationDocument::OuvreParametresScene(NCGammeElement* element, int page, CWnd* cadre)
{
    FermePanneaux();
    CWnd* parent = cadre;
    if (!parent)
        if (CWinApp* application = AfxGetApp()) parent = application->m_pMainWnd;
    auto* dialogue = new CSceneDlgParam(element, page, parent);
    // Registered before Cree, so code running during the creation can already find the dialog; a
    // failure must therefore clear the slot before the delete.
    m_pDlgAffichage = dialogue;
    if (!dialogue->Cree()) {
        // A dialog that never got its window is not deleted by it.
        m_pDlgAffichage = nullptr;
        delete dialogue;
        return nullptr;
    }
    dialogue->ShowWindow(SW_SHOW);
    return dialogue;
}

bool NCApplicationDocument::IsPositionAxesAffichee() const
{
    // A dialog that is held but hidden counts as not shown.
    return m_pDlgPositionAxes && m_pDlgPositionAxes->GetSafeHwnd() && m_pDlgPositionAxes->IsWindowVisible();
}

CPositionAxeInitDlg* NCApplicationDocument::OuvrePositionAxes(NCGamme* gamme, int numero)
{
    FermePanneaux();
    NCListeD<NCGammeElement*>* liste = gamme ? &gamme->GetListe() : nullptr;
    // The number is an index in the plan's list: with 3 elements, 0 to 2 pass. The other panels
    // are already closed when a refusal returns null.
    if (!liste || numero < 0 || UINT(numero) >= liste->GetNombre()) return nullptr;
    auto* machine = dynamic_cast<NCGammeMachine*>(*liste->Element(UINT(numero)));
    // The element must be a machine with its movement, and the plan must have a state 0, since the
    // dialog is built on both.
    if (!machine || !machine->GetMachineMove() || !gamme->GetEtat(0)) return nullptr;
    CWinApp* application = AfxGetApp();
    auto* dialogue = new CPositionAxeInitDlg(gamme->GetEtat(0), machine->GetMachineMove(),
                                             application ? application->m_pMainWnd : nullptr);
    // The slot is filled only after success, so this failure has nothing to clear.
    if (!dialogue->CreeFenetre(1)) {
        delete dialogue;
        return nullptr;
    }
    dialogue->SetParametresCollision(gamme->GetReserveParam());
    // A selected row selects its element in the active plan's tree, which highlights it in the
    // scenes; the focus comes back to the dialog.
    dialogue->m_crochetSelection = [](CPositionAxeInitDlg& positions, NCAttributEntite* attribut) {
        // The active document is looked up at each selection and not captured, so the callback
        // holds no pointer to a document that may have closed.
        CGammeDoc* document = ::GetGammeDocActif();
        CGammeViewTree* arbre = document ? document->GetArbreGamme() : nullptr;
        if (arbre) arbre->GetTree().SelectionneObjet(attribut, true);
        positions.SetFocus();
    };
    m_pDlgPositionAxes = dialogue;
    return dialogue;
}

void NCApplicationDocument::FermePanneaux()
{
    // The view manager is left out on purpose of this list: it stays open when panels change and
    // goes through SupprimeGestionnaireVues.
    m_pComparaison.reset();
    DetruitPanneau(m_pPlansCoupe);
    DetruitPanneau(m_pDlgPositionAxes);
    DetruitPanneau(m_pPositionnement);
    DetruitPanneau(m_pDlgAffichage);
    DetruitPanneau(m_pMesure);
    DetruitPanneau(m_pLumieres);
}

CPositionDlg* NCApplicationDocument::OuvrePositionnement(NCGamme* gamme, int position, CWnd* parent)
{
    FermePanneaux();
    if (!parent)
        if (CWinApp* application = AfxGetApp()) parent = application->m_pMainWnd;
    auto* dialogue = new CPositionDlg(gamme, position, parent);
    // Same order as in OuvreParametresScene: held during Cree, forgotten before the delete if that
    // fails.
    m_pPositionnement = dialogue;
    if (!dialogue->Cree()) {
        // A dialog that never got its window is not deleted by it.
        m_pPositionnement = nullptr;
        delete dialogue;
        return nullptr;
    }
    dialogue->ShowWindow(SW_SHOW);
    return dialogue;
}

// Does not call FermePanneaux, so the lights dialog can open beside another panel, but the next
// panel opened closes it.
void NCApplicationDocument::EnregistreLumieres(CLumieresDlg* dialogue) { RemplacePanneau(m_pLumieres, dialogue); }

CPlansCoupeDlg* NCApplicationDocument::OuvrePlansCoupe(NCGamme* gamme, int element)
{
    FermePanneaux();
    CWinApp* application = AfxGetApp();
    // The slot keeps ownership, so the caller must not delete the result; if it never gets a
    // window, DetruitPanneau deletes it.
    m_pPlansCoupe = new CPlansCoupeDlg(gamme, element, application ? application->m_pMainWnd : nullptr);
    return m_pPlansCoupe;
}

void NCApplicationDocument::SupprimeGestionnaireVues() { DetruitPanneau(m_pGestionnaireVues); }

CMesureDlg* NCApplicationDocument::OuvreMesure()
{
    // Also closes a measure dialog already held, so a second call gives a new dialog and not the
    // old one.
    FermePanneaux();
    CWinApp* application = AfxGetApp();
    CWnd* principale = application ? application->m_pMainWnd : nullptr;
    // The dialog registers itself.
    auto* dialogue = new CMesureDlg(0, NCPointMesure::CHOIX_NOMME, 0, 1, principale);
    if (!dialogue->Create(principale)) {
        delete dialogue;
        return nullptr;
    }
    return dialogue;
}
