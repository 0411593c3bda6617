/*
 * Carries out the commands a user gives on one plan element: display, visibility, colours,
 * property sheets, placement and insertion. Display changes go to free functions working on the
 * selected plan and redraw the scenes once they succeed. EditeElement opens the sheet of the
 * element's kind through EditeProprietes; on IDOK, ApresEdition marks the element and its
 * namesakes as not loaded, and the document's ChargeGamme then loads them again. Sheets are looked
 * up by name in the application's registry, so each caller supplies the answer to use when a sheet
 * is absent.
 */
#include "ui/document/CCommandesElement.h"

#include <memory>

#include "core/preferences/NCPreferenceLib.h"
#include "platform/ui/NCBoitesMessage.h"
#include "services/messages/CMessage.h"
#include "engines/simulation/NCSimuThread.h"
#include "engines/simulation/PiloteSimulation.h"
#include "plan/current/NCGammeSelection.h"
#include "plan/elements/CheminsGamme.h"
#include "plan/process/JournalGamme.h"
#include "plan/current/ObjetsSceneGamme.h"
#include "plan/elements/NCGammeActivationMachine.h"
#include "plan/elements/NCGammeBride.h"
#include "plan/elements/NCGammeInitialisation.h"
#include "machine/running/NCMachineMove.h"
#include "plan/elements/NCGammeElement.h"
#include "plan/elements/NCGammeSimulation.h"
#include "plan/process/NCGamme.h"
#include "platform/ui/CWinApp.h"
#include "scene/sets/NCBride.h"
#include "ui/controls/NCRegistreDialogues.h"
#include "ui/document/AccesseursApplication.h"
#include "ui/document/CGammeDoc.h"
#include "ui/ressources/IdentifiantsDocument.h"
#include "ui/document/NCApplicationDocument.h"
#include "ui/machine/CPositionAxeInitDlg.h"
#include "ui/scene/CSceneDlgParam.h"
#include "ui/setup/CPositionDlg.h"
#include "ui/scene/CSceneView.h"
#include "ui/simulation/CLumieresDlg.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

using E = NCGammeElement;

// The name by which elements of a kind are the same object: the object set's name for a
// fixture, the element's name otherwise.
CString NomPartage(NCGammeElement* element)
{
    // A fixture without an object set falls through to the element's own name, so the comparison
    // in ApresEdition still has a name to work with.
    if (element->GetType() == E::TYPE_BRIDE)
        if (NCBride* bride = static_cast<NCGammeBride*>(element)->GetBride()) return bride->GetNom();
    return element->GetNom();
}

// The element's position in the plan's main list; -1 when it is not there (no dialog edits it).
int PositionDans(NCGamme* gamme, NCGammeElement* element)
{
    if (!gamme) return -1;
    // The number is read back through GetElementPosition because a number alone does not prove
    // that the element stands in the main list; a mismatch gives -1.
    const int n = gamme->GetNumeroElement(element);
    return gamme->GetElementPosition(n) == element ? n : -1;
}

// The dialog of that name from the application's registry: its result, or the answer given
// when there is no application or no such dialog.
int OuvreDialogue(const char* nom, const NCContexteDialogue& contexte, int sansDialogue)
{
    NCApplicationDocument* application = GetApplicationDocument();
    // The fallback matters to the callers: the property sheets pass IDCANCEL, so a missing sheet
    // reloads nothing, while DialogueInsertion passes IDOK, so a missing sheet does not stop an
    // insertion.
    int resultat = sansDialogue;
    if (!application || !application->GetRegistreDialogues().Ouvre(nom, contexte, resultat)) return sansDialogue;
    return resultat;
}

// A machine is ready for its controller-initialisation sheet: its definition and its
// controllers loaded.
bool IsMachinePrete(NCGammeInitialisation* initialisation)
{
    NCMachineMove* machine = initialisation->GetMachineMove();
    return machine && machine->GetMachine() && machine->GetUlvoCanal(0);
}

// The false argument limits the tree refresh to the document of the main frame's active view; the
// scenes are redrawn in all cases.
void RafraichitApresEdition()
{
    RafraichitScenes();
    RafraichitArbresGamme(false);
}

} // namespace

bool CCommandesElement::SetTypeAffichage(NCGammeElement* element, int vue, int objet, int type)
{
    NCGamme* gamme = GetGammeSelection();
    if (!gamme || !element) return false;
    // Twice: the first call may only record the previous type of a shared property.
    AppliqueAffichage(gamme, vue, type, element, objet);
    // The result of the first call is ignored and this second one decides: on false the scenes are
    // not redrawn and the caller learns that nothing was applied.
    if (!AppliqueAffichage(gamme, vue, type, element, objet)) return false;
    RafraichitScenes();
    return true;
}

bool CCommandesElement::BasculeVisible(NCGammeElement* element, int vue, int objet)
{
    NCGamme* gamme = GetGammeSelection();
    if (!gamme || !element) return false;
    // The leading :: is needed: inside the class the plain name finds this three-argument method
    // first and hides the free function that takes the plan.
    if (!::BasculeVisible(gamme, vue, element, objet)) return false;
    RafraichitScenes();
    return true;
}

bool CCommandesElement::IsVisible(NCGammeElement* element, int vue, int objet)
{
    NCGamme* gamme = GetGammeSelection();
    return gamme && element && ::IsVisible(gamme, vue, element, objet);
}

// The index in the view table is the view number handed to IsVisible. Entries that are false stand
// for views that do not exist and are skipped; the test is made for object 0 and stops at the
// first view that shows the element.
bool CCommandesElement::IsVisibleDansUneVue(NCGammeElement* element)
{
    NCApplicationDocument* application = GetApplicationDocument();
    if (!element || !application) return false;
    NCListeTabFixe<bool>& vues = application->GetTableVues();
    for (UINT i = 0; i < vues.GetNombre(); ++i)
        if (*vues.Element(i) && IsVisible(element, int(i), 0)) return true;
    return false;
}

bool CCommandesElement::RAZCouleur(NCGammeElement* element)
{
    // The machined colours live in the engine's bodies, which the stock keeps only while a run
    // holds them; without such a run nothing changes.
    if (IsSimulationEnCours() || !AppliqueCouleurBrutSimulation(GetGammeSelection(), element)) return false;
    RafraichitScenes();
    return true;
}

// Both parameters are ignored, since shadows are one preference shared by the scenes. The new
// value is copied to each scene rather than toggled there, so a scene that had drifted from the
// preference falls back in line.
void CCommandesElement::BasculeOmbres(NCGammeElement*, int)
{
    if (!PreferencesCourantes) return;
    PreferencesCourantes->m_bOmbre = !PreferencesCourantes->m_bOmbre;
    std::vector<CSceneView*> vues;
    GetListeSceneViews(vues);
    for (CSceneView* v : vues) v->GetScene().SetOmbres(PreferencesCourantes->m_bOmbre);
    RafraichitScenes();
}

// Two answers in one: the return value says whether the kind reloads at all, and complet whether
// the programs are computed again. An unknown kind leaves complet untouched, so callers initialise
// it first. A stock gives true with complet false; a machine gives true with complet true.
bool CCommandesElement::RechargementApresEdition(int type, bool& complet)
{
    switch (type) {
    case E::TYPE_PIECE:
    case E::TYPE_BRIDE:
    case E::TYPE_BRUT:
    case E::TYPE_ACTIVATION_MACHINE: complet = false; return true;
    case E::TYPE_OUTIL_LIB:
    case E::TYPE_MACHINE:
    case E::TYPE_INITIALISATION:
    case E::TYPE_CHG_POSITION:
    case E::TYPE_MONTAGE:
    case E::TYPE_DEMONTAGE:
    case E::TYPE_SAUVEGARDE: complet = true; return true;
    default: return false;
    }
}

// False means that nothing was marked and nothing reloaded, so the caller still has to refresh the
// views. True means that the reload and the refresh are both done.
bool CCommandesElement::ApresEdition(NCGammeElement* element)
{
    NCGamme* gamme = element ? element->GetGamme() : nullptr;
    bool complet = false;
    if (!gamme || !RechargementApresEdition(element->GetType(), complet)) return false;
    const int type = element->GetType();
    if (type == E::TYPE_PIECE || type == E::TYPE_BRUT) {
        NCSimuThread* thread = GetSimulation();
        // This test comes before the first SetCharge(false): a refused edit must not leave an
        // element marked as not loaded while the run still works with it.
        if (thread && (thread->GetTypeMoteur() == 2 || thread->GetTypeMoteur() == 3)) return false;
    }
    element->SetCharge(false);
    // Elements of a kind that share the name stand for the same file: all load again.
    const bool partage = type >= E::TYPE_PIECE && type <= E::TYPE_MACHINE;
    // The range test that sets partage relies on the order of the type constants: the kinds from
    // TYPE_PIECE to TYPE_MACHINE must stay contiguous. Example: with three fixtures, two of them
    // using an object set of the same name, editing one marks those two and leaves the third
    // loaded.
    if (partage) {
        const CString nom = NomPartage(element);
        for (NCIterateurGamme it(*gamme, false); !it.EstFini(); it.Suivant())
            if (it.GetType() == type && it.GetElement() != element && NomPartage(it.GetElement()) == nom)
                it.GetElement()->SetCharge(false);
    }
    // ChargeGamme skips elements that are still marked as loaded, so the marks above must be
    // cleared before this call or the edited data would not be read again.
    if (CGammeDoc* document = GetGammeDocActif()) document->ChargeGamme(complet, 0, false);
    RafraichitApresEdition();
    return true;
}

void CCommandesElement::EditeElement(NCGammeElement* element)
{
    if (IsSimulationEnCours() || !element) return;
    const int type = element->GetType();
    // The kit's cut engines hold the parts and stocks of a run: their edit is refused.
    if (type == E::TYPE_PIECE || type == E::TYPE_BRUT) {
        NCSimuThread* thread = GetSimulation();
        if (thread && (thread->GetTypeMoteur() == 2 || thread->GetTypeMoteur() == 3)) return;
    }
    // ApresEdition refreshes by itself when it returns true. The short-circuit keeps the refresh
    // here for the other cases: a cancelled sheet, a kind that reloads nothing, or a refused
    // reload.
    if (EditeProprietes(element) != IDOK || !ApresEdition(element)) RafraichitApresEdition();
}

int CCommandesElement::EditeProprietes(NCGammeElement* element)
{
    NCGamme* gamme = GetGammeCourante();
    // The position is -1 for an element outside the main list or when there is no current plan;
    // the context is built before the kind is known because most sheets below share it.
    const NCContexteDialogue objet{gamme, element, PositionDans(gamme, element), AfxGetMainWnd()};
    switch (element->GetType()) {
    case E::TYPE_PIECE: return OuvreDialogue("CPieceDlg", objet, IDCANCEL);
    case E::TYPE_BRIDE: return OuvreDialogue("CBrideDlg", objet, IDCANCEL);
    case E::TYPE_BRUT: return OuvreDialogue("CBrutDlg", objet, IDCANCEL);
    // The lights dialog stays open after this call and has no result to wait for, so IDCANCEL is
    // returned and no reload follows.
    case E::TYPE_LIGHT: OuvreLumieres(element); return IDCANCEL;
    case E::TYPE_SIMULATION:
        OuvreDialogue("CSimulationDlg", {gamme, element, -1, nullptr}, IDCANCEL);
        return IDCANCEL; // the sheet writes its settings itself; nothing reloads
    case E::TYPE_GAMME: EditeSousGamme(element); return IDCANCEL;
    case E::TYPE_MACHINE: return OuvreDialogue("CMachineDlg", objet, IDCANCEL);
    case E::TYPE_OUTIL_LIB: return OuvreDialogue("COutilsDlg", objet, IDCANCEL);
    case E::TYPE_INITIALISATION:
        // The machine's definition and its first channel's controller must exist before the sheet
        // opens; otherwise the edit ends as if cancelled.
        if (!IsMachinePrete(static_cast<NCGammeInitialisation*>(element))) return IDCANCEL;
        return OuvreDialogue("CFctInitDlg", objet, IDCANCEL);
    case E::TYPE_CHG_POSITION: return OuvreDialogue("CFctTransformationDlg", objet, IDCANCEL);
    case E::TYPE_MONTAGE: return OuvreDialogue("CFctMontageDlg", objet, IDCANCEL);
    case E::TYPE_DEMONTAGE: return OuvreDialogue("CFctDemontageDlg", objet, IDCANCEL);
    case E::TYPE_SAUVEGARDE: return OuvreDialogue("CFctSauvegardeDlg", objet, IDCANCEL);
    case E::TYPE_ACTIVATION_MACHINE: return OuvreDialogue("CActiveMachineDlg", objet, IDCANCEL);
    default: return IDCANCEL;
    }
}

// The sub-plan is loaded into a plan of its own, owned by this method and destroyed on each
// return, so the open plan is not touched. A change lasts only if the file is written at the end.
bool CCommandesElement::EditeSousGamme(NCGammeElement* element)
{
    // A relative name lies in the user's plans folder.
    const CString chemin = CheminGamme(REPERTOIRE_GAMMES, element->GetNom());
    auto sousGamme = std::make_unique<NCGammeSelection>();
    if (chemin.IsEmpty() || sousGamme->Charge(chemin) != 0) {
        AfxMessageBox(GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::FICHIER_SOUS_GAMME_NE, 0),
                      MB_OK | MB_ICONWARNING);
        return false;
    }
    // The sheet edits the sub-plan's own simulation element; a sub-plan without one edits a
    // copy of the default settings, which it then keeps.
    NCGammeSimulation* simulation = sousGamme->GetGammeSimulation();
    // Holding the copy here means that a cancelled sheet destroys it; ownership passes to the
    // sub-plan only at the release further down.
    std::unique_ptr<NCGammeElement> copie;
    if (!sousGamme->ChercheElement(E::TYPE_SIMULATION, false)) {
        copie.reset(simulation->Duplique());
        simulation = static_cast<NCGammeSimulation*>(copie.get());
    }
    if (OuvreDialogue("CSimulationDlg", {sousGamme.get(), simulation, -1, nullptr}, IDCANCEL) != IDOK) return false;
    // The simulation elements of the second list are dropped; the edited one stands in the
    // main list once.
    NCListeD<NCGammeElement*>& seconde = sousGamme->GetSecondeListe();
    // The walk goes from the end because Supprime shortens the list: indexes still to be visited
    // keep their meaning. The edited element is spared even if it is found here, since deleting it
    // would lose the settings just entered.
    for (UINT i = seconde.GetNombre(); i-- > 0;) {
        NCGammeElement* e = *seconde.Element(i);
        if (!e || e->GetType() != E::TYPE_SIMULATION || e == simulation) continue;
        seconde.Supprime(i);
        delete e;
    }
    if (copie) sousGamme->AjouteElement(copie.release(), false);
    // The plan is written back only inside the user's folders.
    if (!IsEcritureAutorisee(chemin)) return SignaleEcritureRefusee(chemin);
    // SauveSous answers 0 on success, which ends the expression; any other status goes through the
    // report, whose answer becomes the result.
    return sousGamme->SauveSous(chemin) == 0 || SignaleEcritureEchouee(chemin);
}

// Returns the open dialog without giving it away: it deletes itself with its window, so callers
// must not delete it. Null when the element is not a light, when the application or plan is
// missing, or when the window could not be created.
CLumieresDlg* CCommandesElement::OuvreLumieres(NCGammeElement* element)
{
    NCApplicationDocument* application = GetApplicationDocument();
    NCGamme* gamme = GetGammeCourante();
    if (!application || !gamme || !element || element->GetType() != NCGammeElement::TYPE_LIGHT) return nullptr;
    application->FermePanneaux();
    // The dialog registers itself and deletes itself with its window.
    auto* dialogue = new CLumieresDlg(gamme, gamme->GetNumeroElement(element), AfxGetMainWnd());
    // Without a window there is no window destruction to trigger the dialog's own deletion, so a
    // failed creation is deleted by hand.
    if (!dialogue->Cree()) {
        delete dialogue;
        return nullptr;
    }
    return dialogue;
}

CSceneDlgParam* CCommandesElement::ParametresAffichage(NCGammeElement* element, int vue)
{
    (void)vue; // the dialog edits the element's own colours, the same in every view
    NCApplicationDocument* application = GetApplicationDocument();
    return element && application ? application->OuvreParametresScene(element, -1, nullptr) : nullptr;
}

CPositionDlg* CCommandesElement::MiseEnPosition(NCGammeElement* element, CWnd* parent)
{
    NCApplicationDocument* application = GetApplicationDocument();
    NCGammeSelection* gamme = GetGammeSelection();
    if (!application || !gamme || IsThreadSimulation()) return nullptr;
    // Without an element the dialog is opened with -1 in place of an element number.
    return application->OuvrePositionnement(gamme, element ? gamme->GetNumeroElement(element) : -1, parent);
}

CSceneView* CCommandesElement::VueNormaleSection(NCGammeElement* element)
{
    NCGammeSelection* gamme = GetGammeSelection();
    if (!element || !gamme) return nullptr;
    CSceneView* vue = GetSceneViewActive();
    if (!vue) {
        std::vector<CSceneView*> vues;
        GetListeSceneViews(vues);
        // With no active scene view the second one in document order is used, so at least two must
        // exist; with a single inactive scene view the command gives up.
        if (vues.size() < 2) return nullptr;
        vue = vues[1];
        vue->SetFocus();
    }
    NCAttribut* attribut = nullptr;
    if (!ChercherAttribut(gamme, element, attribut) || !vue->SelectionneAttribut(attribut)) return nullptr;
    vue->PrepareAffichage();
    // The command acts on the selected attribute, so the selection above must have succeeded
    // first. SendMessage returns after the command has been handled, and the view given back has
    // therefore already received it.
    vue->SendMessage(WM_COMMAND, ID_VUE_NORMALE_SECTION, 0);
    return vue;
}

CPositionAxeInitDlg* CCommandesElement::PositionAxes(NCGammeElement* element, const NCMachineEntite* axe)
{
    NCApplicationDocument* application = GetApplicationDocument();
    NCGammeSelection* gamme = GetGammeSelection();
    if (!element || !application || !gamme || IsSimulationEnCours() || element->GetType() != E::TYPE_MACHINE)
        return nullptr;
    CPositionAxeInitDlg* dialogue = application->GetDlgPositionAxes();
    // A dialog that is already visible is reused for the new request; a missing or hidden one is
    // opened again for this element's number.
    if (!dialogue || !dialogue->IsWindowVisible())
        dialogue = application->OuvrePositionAxes(gamme, gamme->GetNumeroElement(element));
    if (!dialogue) return nullptr;
    dialogue->ShowWindow(SW_SHOWNORMAL);
    if (axe) dialogue->SelectionneEntite(axe);
    return dialogue;
}

// The answer tells the caller whether the insertion stands: IDCANCEL means that a sheet was shown
// and not accepted, while kinds without a sheet and missing arguments give IDOK.
int CCommandesElement::DialogueInsertion(NCGamme* gamme, NCGammeElement* element)
{
    if (!gamme || !element) return IDOK;
    const NCContexteDialogue fonction{gamme, element, gamme->GetNumeroElement(element), AfxGetMainWnd()};
    // Any result other than IDOK, a sheet's own special codes included, is brought down to
    // IDCANCEL, so the caller has two values to handle.
    const auto choix = [&fonction](const char* nom) {
        return OuvreDialogue(nom, fonction, IDOK) == IDOK ? IDOK : IDCANCEL;
    };
    switch (element->GetType()) {
    case E::TYPE_INITIALISATION: {
        gamme->NumeroteElements();
        auto* initialisation = static_cast<NCGammeInitialisation*>(element);
        initialisation->Initialise();
        // Unlike the edit, which ends as cancelled here, an insertion goes through: the element
        // stays in the plan and its sheet can be opened once the machine is loaded.
        if (!IsMachinePrete(initialisation)) return IDOK;
        return choix("CFctInitDlg");
    }
    case E::TYPE_CHG_POSITION: return choix("CFctTransformationDlg");
    case E::TYPE_MONTAGE: return choix("CFctMontageDlg");
    case E::TYPE_DEMONTAGE: return choix("CFctDemontageDlg");
    case E::TYPE_SAUVEGARDE: return choix("CFctSauvegardeDlg");
    case E::TYPE_SIMULATION:
        // The sheet is given the plan's simulation settings from GetGammeSimulation rather than
        // the element passed in, with -1 as its position.
        return OuvreDialogue("CSimulationDlg", {gamme, gamme->GetGammeSimulation(), -1, AfxGetMainWnd()}, IDOK) == IDOK
                   ? IDOK
                   : IDCANCEL;
    case E::TYPE_ACTIVATION_MACHINE: return choix("CActiveMachineDlg");
    default: return IDOK;
    }
}
