// The plan edited through its tree: elements dropped from the palette and the user tree,
// moved and copied by dragging inside the tree, removed with Delete, edited by double-click.
#include <memory>
#include <vector>

#include "engines/simulation/NCIterateurSimu.h"
#include "engines/simulation/NCSimuThread.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/NCAttribut.h"
#include "plan/elements/NCGammeBrut.h"
#include "plan/current/ObjetsSceneGamme.h"
#include "plan/elements/NCGammeElement.h"
#include "plan/elements/NCGammeMachine.h"
#include "plan/process/NCGamme.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/NCBoitesMessage.h"
#include "platform/ui/WinTouches.h"
#include "services/application/ObjetsProgramme.h"
#include "services/messages/CMessage.h"
#include "ui/controls/CommandesElement.h"
#include "ui/controls/ServicesApplication.h"
#include "ui/controls/ServicesDialogues.h"
#include "ui/controls/ServicesPanneaux.h"
#include "ui/plan/CGammeViewTree.h"
#include "ui/plan/CTreeGamme.h"
#include "ui/ressources/IdentifiantsCommandes.h"
#include "ui/ressources/NumerosFenetres.h"

// Turns mouse, keyboard and menu actions on the plan tree into edits of the plan held in m_gamme.
// Tree items are translated into plan positions; a group is a run of the flat element list between
// a begin and an end marker, so the helpers find groups by scanning types. A palette drop is
// validated, inserted, completed by its dialog or group markers, then given its display, while a
// drag inside the tree passes through PeutDeposer before anything moves. Edits that touch machines
// run MetAJourMachines before the tree is refreshed. The context menu filters fixed tables by
// element type and current state.
BEGIN_MESSAGE_MAP(CTreeGamme, NCTreeCtrl)
ON_WM_KEYDOWN()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

namespace {

using E = NCGammeElement;

constexpr int TOUTES_VUES = 999999;

void Refuse(const CString& texte) { AfxMessageBox(texte, MB_OK); }

// Gives a null element the undefined type, so the scans below can compare types without testing
// the pointer first.
int Type(const NCGammeElement* e) { return e ? e->GetType() : E::TYPE_UNDEF; }

bool IsDebutBloc(int type) { return type == E::TYPE_DEB_MACHINE || type == E::TYPE_DEB_CANAL; }

// Relies on the marker types forming one unbroken run of the enumeration. A type added inside that
// run would be taken for a marker, hence refused as a drag source and sized as a group on
// deletion.
bool IsMarqueur(int type) { return type >= E::TYPE_DEB_SYNCHRO_MACHINE && type <= E::TYPE_FIN_CANAL; }

bool IsObjet(int type) { return type == E::TYPE_BRUT || type == E::TYPE_BRIDE || type == E::TYPE_PIECE; }

// The end marker that closes a begin marker; 0 for any other type.
int FinDeGroupe(int type)
{
    // TailleGroupe reads the 0 as "not a group" and counts such an element as one.
    switch (type) {
    case E::TYPE_DEB_SYNCHRO_MACHINE: return E::TYPE_FIN_SYNCHRO_MACHINE;
    case E::TYPE_DEB_SYNCHRO_CANAL: return E::TYPE_FIN_SYNCHRO_CANAL;
    case E::TYPE_DEB_MACHINE: return E::TYPE_FIN_MACHINE;
    case E::TYPE_DEB_CANAL: return E::TYPE_FIN_CANAL;
    default: return 0;
    }
}

CString NomNumerote(int type, int k)
{
    CString nom;
    // The "%s" goes through variable arguments, which need the raw character pointer rather than
    // the string object. With k = 2 the name is the type's label directly followed by 2.
    nom.Format("%s%d", LibelleTypeElement(type).c_str(), k);
    return nom;
}

// A new stock, fixture or part takes the display of the elements of its type that load the
// same file.
void PartageAffichage(NCGamme& gamme, NCGammeElement* element)
{
    if (!IsObjet(element->GetType())) return;
    for (UINT i = 0; i < gamme.GetNombre(); ++i) {
        NCGammeElement* autre = gamme.GetElementPosition(int(i));
        // CompareNoCase returns non-zero when the names differ, so this skips non-matching names.
        // The type test comes first and also discards a null element before its name is read.
        if (autre == element || Type(autre) != element->GetType() || autre->GetNom().CompareNoCase(element->GetNom()))
            continue;
        // The first match in plan order decides; with no match the element keeps the display it
        // already had.
        AppliqueAffichage(&gamme, TOUTES_VUES, GetTypeAffichage(&gamme, 0, autre), element, 0);
        return;
    }
}

} // namespace

int CTreeGamme::PositionCible(HTREEITEM cible) const
{
    // A missing target, or an item without a plan position, stands for the end of the plan. With 7
    // elements the result is then 7, so callers looping up to it scan the whole plan.
    const int position = cible ? GetPositionItem(cible) : -1;
    return position >= 0 ? position : (m_gamme ? int(m_gamme->GetNombre()) : 0);
}

// Returns the position of the begin marker whose group is still open just before the target, or
// -1. The target itself is not examined: with a begin at 2 and its end at 5, targets 3 to 5 give 2
// and target 6 gives -1.
int CTreeGamme::GroupeOuvert(HTREEITEM cible, int debut, int fin) const
{
    if (!m_gamme) return -1;
    int ouvert = -1;
    const int limite = PositionCible(cible);
    for (int i = 0; i < limite; ++i) {
        const int type = Type(m_gamme->GetElementPosition(i));
        if (type == debut) ouvert = i;
        if (type == fin) ouvert = -1;
    }
    return ouvert;
}

// Searches strictly between the two bounds, so -1 as debut starts at the first element. It reads
// m_gamme without testing it; the callers do that.
NCGammeElement* CTreeGamme::DerniereMachine(int debut, int fin, bool oublieAuxMarqueurs) const
{
    NCGammeElement* machine = nullptr;
    for (int i = debut + 1; i < fin; ++i) {
        NCGammeElement* e = m_gamme->GetElementPosition(i);
        const int type = Type(e);
        if (type == E::TYPE_MACHINE) machine = e;
        // Crossing a machine block's boundary drops what was found, so a machine stays tied to its
        // own side of the marker. With a machine at 1 and a block beginning at 3, nothing is in
        // force at target 4.
        if (oublieAuxMarqueurs && (type == E::TYPE_DEB_MACHINE || type == E::TYPE_FIN_MACHINE)) machine = nullptr;
    }
    return machine;
}

bool CTreeGamme::MachineEnVigueur(HTREEITEM cible) const
{
    // Asks for the forgetting mode, so a machine placed before a block does not count inside it,
    // nor one inside a block after its end.
    return m_gamme && DerniereMachine(-1, PositionCible(cible), true) != nullptr;
}

int CTreeGamme::NbCanauxMachine(HTREEITEM cible) const
{
    if (!m_gamme) return 0;
    // Inside an open machine block the search starts after its begin marker. Otherwise groupe is
    // -1 and the plan is searched from its start up to the target.
    const int groupe = GroupeOuvert(cible, E::TYPE_DEB_MACHINE, E::TYPE_FIN_MACHINE);
    // The cast holds because DerniereMachine returns nothing but elements of the machine type, or
    // null.
    auto* machine = static_cast<NCGammeMachine*>(DerniereMachine(groupe, PositionCible(cible), false));
    if (!machine) return 0;
    NCMachineMove* marche = machine->GetMachineMove();
    // A machine that cannot report its channels yet counts as having one. DeposeTexte depends on
    // the difference between 0, no machine, and 1, a machine with too few channels.
    if (!machine->IsCharge() || !marche || !machine->IsMachineValide()) return 1;
    return marche->GetNbCanaux();
}

// Number of consecutive elements to move or delete with this item, both markers included. A begin
// at 3 closed at 8 gives 6; an ordinary element gives 1; an item outside the plan gives 0.
int CTreeGamme::TailleGroupe(HTREEITEM item) const
{
    const int position = GetPositionItem(item);
    if (position < 0) return 0;
    const int fin = FinDeGroupe(Type(m_gamme->GetElementPosition(position)));
    if (!fin) return 1;
    const int nombre = int(m_gamme->GetNombre());
    for (int i = position + 1; i < nombre; ++i)
        if (Type(m_gamme->GetElementPosition(i)) == fin) return i - position + 1;
    // A group with no end marker extends to the end of the plan.
    return nombre - position;
}

bool CTreeGamme::ValideInsertion(int type, HTREEITEM cible) const
{
    // With no target the element is to be appended, and the checks below, which depend on the
    // target, are skipped.
    if (!cible) return true;
    const int position = GetPositionItem(cible);
    // Nothing goes onto a light. A channel group may not open inside another channel group, nor a
    // machine group inside either kind, but a channel group may stand inside a machine group. An
    // initialisation needs a machine in force at the target.
    const bool refus = (position >= 0 && Type(m_gamme->GetElementPosition(position)) == E::TYPE_LIGHT) ||
                       (type == E::TYPE_DEB_SYNCHRO_CANAL &&
                        GroupeOuvert(cible, E::TYPE_DEB_SYNCHRO_CANAL, E::TYPE_FIN_SYNCHRO_CANAL) >= 0) ||
                       (type == E::TYPE_DEB_SYNCHRO_MACHINE &&
                        (GroupeOuvert(cible, E::TYPE_DEB_SYNCHRO_MACHINE, E::TYPE_FIN_SYNCHRO_MACHINE) >= 0 ||
                         GroupeOuvert(cible, E::TYPE_DEB_SYNCHRO_CANAL, E::TYPE_FIN_SYNCHRO_CANAL) >= 0)) ||
                       (type == E::TYPE_INITIALISATION && !MachineEnVigueur(cible));
    if (refus)
        Refuse(CatalogueMessages.GetMessage(9, MsgArmoire::GROUPE, MsgArmoire::RUBRIQUE_AUCUN_ELEMENT,
                                            MsgArmoire::ELEMENT_NE_PEUT_PAS));
    return !refus;
}

// Returns the position where the new element ended up, or -1 if the plan did not take it. Callers
// must use this result, since the element may not land where it was asked for.
int CTreeGamme::InsereA(const CString& nom, int type, HTREEITEM cible)
{
    const int position = cible ? GetPositionItem(cible) : -1;
    const int avant = int(m_gamme->GetNombre());
    // Start of the final search by type. If an APT program is asked for at 4 and the plan puts a
    // machine there, the search passes over the machine at 4 and returns 5.
    int lieu = avant;
    // Dropping on a block's begin marker means "inside the block", so the element goes just after
    // the marker instead of before it.
    if (position >= 0 && IsDebutBloc(Type(m_gamme->GetElementPosition(position)))) {
        m_gamme->InsereElementApres(nom, type, position);
        lieu = position + 1;
    } else if (position > 0) {
        // On other targets the element takes the target's place. Position 0 is excluded by the
        // test above and falls through to the append.
        m_gamme->InsereElement(nom, type, position);
        lieu = position;
    } else {
        m_gamme->AjouteElementFin(nom, type);
    }
    // An unchanged count is how a failed insertion is detected, before the search could mistake an
    // older element of the same type for the new one.
    if (int(m_gamme->GetNombre()) == avant) return -1;
    // The plan may have put a machine before the element (an APT program's).
    for (int i = lieu; i < int(m_gamme->GetNombre()); ++i)
        if (Type(m_gamme->GetElementPosition(i)) == type) return i;
    return -1;
}

// Completes a begin marker at position with n empty blocks and the closing marker. For n = 2 and
// position 5, the blocks occupy 6-7 and 8-9 and the closing marker 10. The closing marker is
// returned as the new element.
NCGammeElement* CTreeGamme::CreeGroupesMachines(int n, int position)
{
    for (int k = 1; k <= n; ++k) {
        // The index passed is the element to insert after; advancing it once per insertion keeps
        // the markers in order, one pair after the other.
        m_gamme->InsereElementApres(NomNumerote(E::TYPE_DEB_MACHINE, k), E::TYPE_DEB_MACHINE, position++);
        m_gamme->InsereElementApres(NomNumerote(E::TYPE_FIN_MACHINE, k), E::TYPE_FIN_MACHINE, position++);
    }
    NCGammeElement* fin = m_gamme->InsereElementApres(LibelleTypeElement(E::TYPE_FIN_SYNCHRO_MACHINE),
                                                      E::TYPE_FIN_SYNCHRO_MACHINE, position);
    // Numbering waits until all the markers are in place.
    m_gamme->NumeroteElements();
    return fin;
}

// Same layout as the machine blocks. For 3 channels and a begin marker at 2, the blocks fill 3 to
// 8 and the closing marker stands at 9.
NCGammeElement* CTreeGamme::CreeGroupesCanaux(int n, int position)
{
    for (int k = 1; k <= n; ++k) {
        m_gamme->InsereElementApres(NomNumerote(E::TYPE_DEB_CANAL, k), E::TYPE_DEB_CANAL, position++);
        m_gamme->InsereElementApres(NomNumerote(E::TYPE_FIN_CANAL, k), E::TYPE_FIN_CANAL, position++);
    }
    NCGammeElement* fin =
        m_gamme->InsereElementApres(LibelleTypeElement(E::TYPE_FIN_SYNCHRO_CANAL), E::TYPE_FIN_SYNCHRO_CANAL, position);
    m_gamme->NumeroteElements();
    return fin;
}

void CTreeGamme::MetAJourMachines(NCGamme* gamme)
{
    if (!gamme) return;
    for (int n = 0; NCGammeMachine* machine = gamme->GetMachine(n); ++n) {
        // Loading comes before the validity test, so a machine loaded here can be prepared in the
        // same pass.
        if (!machine->IsCharge()) machine->SetCharge(machine->Charge());
        if (machine->IsMachineValide()) machine->PrepareImplantation();
    }
    // Runs after the loop, once the machines have been loaded and prepared.
    gamme->PrepareExecution();
}

// Returns true when an element was added and kept. A refused type or position, a cancelled dialog
// or a failed insertion returns false.
bool CTreeGamme::DeposeTexte(CString texte, int kind, HTREEITEM cible, bool reinitialiser, bool rafraichir)
{
    if (!m_gamme) return false;
    // Image numbers outside 0 to 43 are not looked up and give type 0.
    const int type = kind < 0 || kind > 43 ? 0 : GetTypeImage(kind);
    if (type == E::TYPE_UNDEF || !ValideInsertion(type, cible)) return false;

    NCGammeElement* nouveau = nullptr;
    if (type == E::TYPE_DEB_SYNCHRO_CANAL) {
        const int canaux = NbCanauxMachine(cible);
        // Channel synchronisation needs at least two channels. This is checked before any
        // insertion, so a refusal leaves the plan untouched.
        if (canaux < 2) {
            Refuse(canaux == 1 ? CatalogueMessages.GetMessage(9, MsgArmoire::GROUPE, MsgArmoire::RUBRIQUE_AUCUN_ELEMENT,
                                                              MsgArmoire::SYNCHRONISATION_CANAUX_DEMANDE_MACHINE)
                               : CatalogueMessages.GetMessage(9, MsgArmoire::GROUPE, MsgArmoire::RUBRIQUE_AUCUN_ELEMENT,
                                                              MsgArmoire::SYNCHRONISATION_CANAUX_DEMANDE_MACHINE_3));
            return false;
        }
        const int position = InsereA(texte, type, cible);
        // The begin marker must already be in the plan, because the blocks are inserted after its
        // position.
        if (position >= 0) nouveau = CreeGroupesCanaux(canaux, position);
    } else if (type == E::TYPE_DEB_SYNCHRO_MACHINE) {
        // The number of machines synchronised, asked by the simulation's dialog.
        int machines = 0;
        NCContexteDialogue synchro{m_gamme, nullptr, -1, AfxGetMainWnd()};
        // The count comes back through this pointer to a local variable, so it is valid for the
        // duration of the dialog call alone.
        synchro.nombre = &machines;
        int choix = IDCANCEL;
        if (OuvreDialogueApplication("CSynchroDlg", synchro, choix) && choix == IDOK) {
            const int position = InsereA(texte, type, cible);
            if (position >= 0) nouveau = CreeGroupesMachines(machines, position);
        } else {
            // Nothing was inserted, so the tree has no change to show; nouveau stays null and the
            // method ends by returning false.
            rafraichir = false;
        }
    } else {
        const int position = InsereA(texte, type, cible);
        nouveau = position >= 0 ? m_gamme->GetElementPosition(position) : nullptr;
    }

    // Tests the element obtained, not the type requested. For a group this is the closing marker,
    // which matches no case here, and a failed insertion gives the undefined type.
    switch (Type(nouveau)) {
    case E::TYPE_SOL: reinitialiser = false; break;
    case E::TYPE_INITIALISATION:
    case E::TYPE_CHG_POSITION:
    case E::TYPE_MONTAGE:
    case E::TYPE_DEMONTAGE:
    case E::TYPE_SAUVEGARDE:
    case E::TYPE_SIMULATION:
    case E::TYPE_ACTIVATION_MACHINE:
        // A cancelled dialog takes the element out again: the plan is as before the drop.
        if (GetCommandesElement().DialogueInsertion(m_gamme, nouveau) != IDOK) {
            // The position is looked up again from the element, as SupprimeElement works by
            // position. The early return also skips the tree refresh and the display settings.
            m_gamme->SupprimeElement(m_gamme->GetNumeroElement(nouveau));
            return false;
        }
        break;
    case E::TYPE_MACHINE:
        // A machine that joins others is loaded at once and the machines are prepared together;
        // the plan's first machine is not loaded here.
        if (m_gamme->GetNbElements(E::TYPE_MACHINE) > 1) {
            CWaitCursor attente;
            nouveau->SetCharge(nouveau->Charge());
            MetAJourMachines(m_gamme);
            // Overrides the caller's choice: a further machine calls for a full reset.
            reinitialiser = true;
        }
        break;
    default: break;
    }

    if (rafraichir) RafraichitArbre(reinitialiser, 0, false);
    GetServicesVues().AjusteVuesScenes();
    if (!nouveau) return false;
    // The default display is applied first so that PartageAffichage can replace it with that of an
    // element loading the same file. In the reverse order the shared display would be lost.
    AppliqueAffichage(m_gamme, TOUTES_VUES, 2, nouveau, 0);
    PartageAffichage(*m_gamme, nouveau);
    PlaceSols(m_gamme);
    GetServicesVues().SynchroniseVues();
    return true;
}

void CTreeGamme::RafraichitArbre(bool reinitialiser, int option, bool recharger)
{
    // When the tree sits directly in the edition pane, the pane handles the refresh. Elsewhere the
    // tree just refills itself, and the three arguments have no effect.
    if (m_editeur && GetParent() == m_editeur) {
        m_editeur->ApresEditionArbre(reinitialiser, option, recharger);
        return;
    }
    RemplitGamme(m_gamme);
}

bool CTreeGamme::PeutDeposer(HTREEITEM source, HTREEITEM cible)
{
    // Walking up from the target refuses a drop on the source itself or on one of its descendants,
    // which would put a group inside itself.
    for (HTREEITEM p = cible; p; p = GetParentItem(p))
        if (p == source) return false;
    if (!cible) return true;
    const int typeCible = Type(m_gamme ? m_gamme->GetElementPosition(GetPositionItem(cible)) : nullptr);
    const int typeSource = Type(m_gamme ? m_gamme->GetElementPosition(GetPositionItem(source)) : nullptr);
    if (typeCible == E::TYPE_LIGHT) return false;
    // Of the markers, just the two that open a synchronisation group can be dragged, and they
    // carry their group along. The others hold its structure together and stay put.
    if (IsMarqueur(typeSource) && typeSource != E::TYPE_DEB_SYNCHRO_MACHINE && typeSource != E::TYPE_DEB_SYNCHRO_CANAL)
        return false;
    // Unlike a palette drop, a drag onto a block's begin marker is refused.
    if (IsDebutBloc(typeCible) || (m_fenetre_survol && m_fenetre_survol != this)) return false;
    if (!m_mode_copie) m_mode_deplacement = true;
    return true;
}

void CTreeGamme::FinGlisser(UINT, int x, int y)
{
    if (!m_glisse_en_cours) return;
    ArreteGlisser();
    SelectDropTarget(nullptr);
    CPoint ecran(x, y);
    ClientToScreen(&ecran);
    // The source is saved before the members are cleared, so the drag state is reset even if the
    // drop is then rejected.
    HTREEITEM source = m_item_glisse;
    m_item_glisse = m_item_cible = nullptr;
    // A drop on another window changes nothing.
    if (ArbreSous(ecran) != this) return;
    // PeutDeposer refuses when the hovered window is a different one, so it is set to this tree
    // before the drop is tried.
    m_fenetre_survol = this;
    CPoint local(x, y);
    // HitTest needs client coordinates, hence the second point left unconverted. Ctrl is read at
    // release: held at that moment, it makes the drop a copy, whatever it was when the drag began.
    DeposeDansGamme(source, HitTest(local), GetKeyState(VK_CONTROL) < 0);
}

bool CTreeGamme::DeposeDansGamme(HTREEITEM source, HTREEITEM cible, bool copie)
{
    if (!m_gamme || GetPositionItem(source) < 0) return false;
    m_mode_copie = copie;
    const bool accepte = PeutDeposer(source, cible);
    // The two flags matter to PeutDeposer alone and are cleared whether or not it accepts.
    m_mode_copie = m_mode_deplacement = false;
    if (!accepte) return false;
    const int taille = TailleGroupe(source);
    const int de = GetPositionItem(source);
    const int vers = cible ? GetPositionItem(cible) : -1;
    // Size, position and type are read before the edit, since positions shift once elements move.
    const int type = Type(m_gamme->GetElementPosition(de));
    bool fait = false;
    if (copie) {
        // A copy goes right after the target: dropped on position 4, it asks for 5. Without a
        // target it goes to the front, whereas a move without a target does nothing.
        const int place = cible ? vers + 1 : 0;
        if (taille == 1)
            fait = type != E::TYPE_SOL && m_gamme->InsereCopie(de, place);
        else
            fait = m_gamme->AnnonceInsertion(de, place);
    } else if (cible) {
        if (taille == 1)
            fait = m_gamme->DeplaceElement(de, vers);
        else
            // A group holds what the simulation reads: checked as a single element is.
            fait = m_gamme->PeutDeplacer(type) && m_gamme->DeplaceBloc(de, vers, taille);
    }
    // A group may contain machines, so moving one calls for the same update as moving a machine.
    if (fait && (taille > 1 || type == E::TYPE_MACHINE)) MetAJourMachines(m_gamme);
    if (fait) RafraichitArbre(copie || taille > 1 || type != E::TYPE_SOL, 0, false);
    return fait;
}

bool CTreeGamme::SupprimeSelection()
{
    HTREEITEM item = GetSelectedItem();
    const int position = GetPositionItem(item);
    NCGammeElement* element = position >= 0 ? m_gamme->GetElementPosition(position) : nullptr;
    if (!element) return false;
    // Deletion is refused while the axis position panel is displayed.
    if (NCServicesPanneaux* panneaux = GetServicesPanneaux(); panneaux && panneaux->IsPositionAxesAffichee())
        return false;
    // Kept in a variable because the element no longer exists after the removal, yet its type
    // still decides the updates below.
    const int type = element->GetType();
    if (!m_gamme->PeutSupprimer(type)) return false;
    // A marker takes its whole group with it; the elements taken out are deleted.
    const int nombre = IsMarqueur(type) ? TailleGroupe(item) : 1;
    // The same position is used throughout, as the following elements move down after each
    // removal. A group of 6 at position 3 takes six removals at 3.
    for (int i = 0; i < nombre; ++i) m_gamme->SupprimeElement(position);
    if (type == E::TYPE_MACHINE) MetAJourMachines(m_gamme);
    RafraichitArbre(type != E::TYPE_SOL, 0, false);
    PlaceSols(m_gamme);
    return true;
}

void CTreeGamme::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_DELETE) SupprimeSelection();
    // The base class receives the key in all cases, Delete included.
    NCTreeCtrl::OnKeyDown(nChar, nRepCnt, nFlags);
}

BOOL CTreeGamme::PreTranslateMessage(MSG* pMsg)
{
    // Limited to keys sent to the tree itself, so that one typed in a child window is not taken
    // for a tree command.
    if (pMsg->message == WM_KEYDOWN && pMsg->hwnd == m_hWnd) {
        HTREEITEM choisi = GetSelectedItem();
        switch (pMsg->wParam) {
        case VK_LEFT:
            if (choisi) Expand(choisi, TVE_COLLAPSE);
            break;
        case VK_RIGHT:
            if (choisi) Expand(choisi, TVE_EXPAND);
            break;
        case VK_UP:
        case VK_DOWN:
            if (choisi) SelectItem(choisi);
            break;
        case VK_F5:
            // Shift is tested first and wins if Ctrl is held too. Shift+F5 passes option 1,
            // Ctrl+F5 asks for a reload, and F5 alone does neither.
            if (GetKeyState(VK_SHIFT) < 0)
                RafraichitArbre(true, 1, false);
            else
                RafraichitArbre(true, 0, GetKeyState(VK_CONTROL) < 0);
            break;
        default: break;
        }
    }
    // The keys handled above are still passed on, so the base class applies its own treatment as
    // well.
    return NCTreeCtrl::PreTranslateMessage(pMsg);
}

void CTreeGamme::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    // Windows sends a double-click message in place of the second press, so the press is replayed
    // here. Naming the base class avoids this class's own OnLButtonDown and its scene
    // highlighting.
    NCTreeCtrl::OnLButtonDown(nFlags, point);
    UINT drapeaux = 0;
    HTREEITEM item = HitTest(point, &drapeaux);
    if (item && (drapeaux & 0x46) && GetNbSelection() < 2 && m_editeur) {
        // Selecting first makes the element fetched next the one under the cursor.
        SelectItem(item);
        if (NCGammeElement* element = GetElementSelectionne()) m_editeur->GetCommandes().EditeElement(element);
    }
    CTreeCtrl::OnLButtonDblClk(nFlags, point);
}

namespace {

// One entry of an element's menu: a command with its caption key [1,11,n,m]; 0 a separator;
// a condition letter ('a' to 'e') the entry needs, or 0.
struct EntreeMenu {
    UINT commande;
    // m is 0 except for ID_ELEMENT_OUTILS, whose caption combines two words.
    int n, m;
    // Tested by ConditionMenu. A separator can carry a letter too, so that it disappears together
    // with the entry it follows.
    char condition;
};

constexpr UINT SEP = 0;

// The tables are built on the first call and live until the program ends, so the returned
// reference stays valid. A type without a menu gets the empty table, which AfficheMenu takes as
// "show nothing".
const std::vector<EntreeMenu>& EntreesMenu(int type)
{
    static const std::vector<EntreeMenu> programmes = {
        {ID_TRAJECTOIRE_CORRIGEE, MsgMenusVue::TRAJECTOIRE_CORRIGEE, 0, 0},
        {SEP, 0, 0, 0},
        {ID_ELEMENT_VISIBLE, MsgMenusVue::VISIBLE, 0, 0},
        {ID_PROGRAMMES_MONTRER, MsgMenusVue::MONTRER_TOUS_PROGRAMMES, 0, 'a'},
        {ID_PROGRAMMES_CACHER, MsgMenusVue::CACHER_TOUS_PROGRAMMES, 0, 'a'},
        {SEP, 0, 0, 0},
        {ID_ELEMENT_SUPPRIMER, MsgMenusVue::SUPPRIMER, 0, 0},
        {ID_ELEMENT_UTILISER, MsgMenusVue::UTILISER, 0, 0},
        {ID_ELEMENT_PROGRAMME, MsgMenusVue::PROGRAMME, 0, 0}};
    // When condition 'b' fails, the positioning entry and its separator both go, and the
    // properties follow the deletion directly.
    static const std::vector<EntreeMenu> objets = {{ID_ELEMENT_FILAIRE, MsgMenusVue::FILAIRE_2, 0, 0},
                                                   {ID_ELEMENT_FACETTE, MsgMenusVue::ARETES_CACHEES, 0, 0},
                                                   {ID_ELEMENT_IMAGE, MsgMenusVue::OMBRE, 0, 0},
                                                   {ID_ELEMENT_TRANSPARENT, MsgMenusVue::MODE_TRANSPARENT, 0, 0},
                                                   {ID_ELEMENT_VISIBLE, MsgMenusVue::VISIBLE, 0, 0},
                                                   {ID_ELEMENT_PARAMETRES, MsgMenusVue::PARAMETRES_AFFICHAGE, 0, 0},
                                                   {SEP, 0, 0, 0},
                                                   {ID_ELEMENT_UTILISER, MsgMenusVue::UTILISER, 0, 0},
                                                   {ID_ELEMENT_SUPPRIMER, MsgMenusVue::SUPPRIMER, 0, 0},
                                                   {ID_ELEMENT_MISE_EN_POSITION, MsgMenusVue::MISE_POSITION, 0, 'b'},
                                                   {SEP, 0, 0, 'b'},
                                                   {ID_ELEMENT_PROPRIETES, MsgMenusVue::PROPRIETES, 0, 0}};
    static const std::vector<EntreeMenu> brut = {{ID_ELEMENT_FILAIRE, MsgMenusVue::FILAIRE_2, 0, 0},
                                                 {ID_ELEMENT_FACETTE, MsgMenusVue::ARETES_CACHEES, 0, 0},
                                                 {ID_ELEMENT_IMAGE, MsgMenusVue::OMBRE, 0, 0},
                                                 {ID_ELEMENT_TRANSPARENT, MsgMenusVue::MODE_TRANSPARENT, 0, 0},
                                                 {ID_ELEMENT_ECORCHE, MsgMenusVue::ECORCHE, 0, 'c'},
                                                 {ID_ELEMENT_PLANS_COUPE, MsgMenusVue::CONTOUR_SEUL, 0, 'd'},
                                                 {ID_ELEMENT_VUE_SECTION, MsgMenusVue::VUE_NORMALE_COUPE, 0, 'd'},
                                                 {ID_ELEMENT_RAZ_COULEUR, MsgMenusVue::RAZ_COULEUR, 0, 'e'},
                                                 {ID_ELEMENT_VISIBLE, MsgMenusVue::VISIBLE, 0, 0},
                                                 {ID_ELEMENT_PARAMETRES, MsgMenusVue::PARAMETRES_AFFICHAGE, 0, 0},
                                                 {SEP, 0, 0, 0},
                                                 {ID_ELEMENT_SUPPRIMER, MsgMenusVue::SUPPRIMER, 0, 0},
                                                 {ID_ELEMENT_UTILISER, MsgMenusVue::UTILISER, 0, 0},
                                                 {ID_ELEMENT_MISE_EN_POSITION, MsgMenusVue::MISE_POSITION, 0, 'b'},
                                                 {ID_ELEMENT_PROPRIETES, MsgMenusVue::PROPRIETES, 0, 0}};
    static const std::vector<EntreeMenu> outils = {{ID_ELEMENT_FILAIRE, MsgMenusVue::FILAIRE_2, 0, 0},
                                                   {ID_ELEMENT_FACETTE, MsgMenusVue::ARETES_CACHEES, 0, 0},
                                                   {ID_ELEMENT_IMAGE, MsgMenusVue::OMBRE, 0, 0},
                                                   {ID_ELEMENT_OUTILS, MsgMenusVue::OMBRE, MsgMenusVue::OUTILS, 0},
                                                   {ID_ELEMENT_TRANSPARENT, MsgMenusVue::MODE_TRANSPARENT, 0, 0},
                                                   {ID_ELEMENT_VISIBLE, MsgMenusVue::VISIBLE, 0, 0},
                                                   {ID_ELEMENT_PARAMETRES, MsgMenusVue::PARAMETRES_AFFICHAGE, 0, 0},
                                                   {SEP, 0, 0, 0},
                                                   {ID_ELEMENT_SUPPRIMER, MsgMenusVue::SUPPRIMER, 0, 0},
                                                   {ID_ELEMENT_UTILISER, MsgMenusVue::UTILISER, 0, 0},
                                                   {ID_ELEMENT_PROPRIETES, MsgMenusVue::PROPRIETES, 0, 0}};
    static const std::vector<EntreeMenu> machine = {
        {ID_ELEMENT_FILAIRE, MsgMenusVue::FILAIRE_2, 0, 0},
        {ID_ELEMENT_FACETTE, MsgMenusVue::ARETES_CACHEES, 0, 0},
        {ID_ELEMENT_IMAGE, MsgMenusVue::OMBRE, 0, 0},
        {ID_ELEMENT_TRANSPARENT, MsgMenusVue::MODE_TRANSPARENT, 0, 0},
        {ID_ELEMENT_VISIBLE, MsgMenusVue::VISIBLE, 0, 0},
        {SEP, 0, 0, 0},
        {ID_ELEMENT_SUPPRIMER, MsgMenusVue::SUPPRIMER, 0, 0},
        {ID_ELEMENT_MISE_EN_POSITION, MsgMenusVue::MISE_POSITION, 0, 'b'},
        {ID_ELEMENT_POSITION_AXES, MsgMenusVue::POSITION_AXES_MACHINE, 0, 0},
        {ID_ELEMENT_PROPRIETES, MsgMenusVue::PROPRIETES, 0, 0}};
    static const std::vector<EntreeMenu> sol = {{ID_ELEMENT_FILAIRE, MsgMenusVue::FILAIRE_2, 0, 0},
                                                {ID_ELEMENT_FACETTE, MsgMenusVue::ARETES_CACHEES, 0, 0},
                                                {ID_ELEMENT_IMAGE, MsgMenusVue::OMBRE, 0, 0},
                                                {ID_ELEMENT_TRANSPARENT, MsgMenusVue::MODE_TRANSPARENT, 0, 0},
                                                {ID_ELEMENT_VISIBLE, MsgMenusVue::VISIBLE, 0, 0},
                                                {ID_ELEMENT_PARAMETRES, MsgMenusVue::PARAMETRES_AFFICHAGE, 0, 0},
                                                {SEP, 0, 0, 0},
                                                {ID_ELEMENT_SUPPRIMER, MsgMenusVue::SUPPRIMER, 0, 0}};
    static const std::vector<EntreeMenu> fonctions = {{ID_ELEMENT_SUPPRIMER, MsgMenusVue::SUPPRIMER, 0, 0},
                                                      {ID_ELEMENT_UTILISER, MsgMenusVue::UTILISER, 0, 0},
                                                      {ID_ELEMENT_PROPRIETES, MsgMenusVue::PROPRIETES, 0, 0}};
    static const std::vector<EntreeMenu> reglages = {{ID_ELEMENT_SUPPRIMER, MsgMenusVue::SUPPRIMER, 0, 0},
                                                     {SEP, 0, 0, 0},
                                                     {ID_ELEMENT_PROPRIETES, MsgMenusVue::PROPRIETES, 0, 0}};
    static const std::vector<EntreeMenu> lumiere = {{ID_ELEMENT_OMBRES, MsgMenusVue::OMBRES_2, 0, 0},
                                                    {ID_ELEMENT_PROPRIETES, MsgMenusVue::PROPRIETES, 0, 0}};
    static const std::vector<EntreeMenu> sousGamme = {{ID_ELEMENT_PROPRIETES, MsgMenusVue::PROPRIETES, 0, 0}};
    static const std::vector<EntreeMenu> aucun;
    switch (type) {
    case E::TYPE_PROGRAMME_ISO:
    case E::TYPE_PROGRAMME_APT:
    case E::TYPE_MAIN_PROGRAMME: return programmes;
    case E::TYPE_PIECE:
    case E::TYPE_BRIDE: return objets;
    case E::TYPE_BRUT: return brut;
    case E::TYPE_OUTIL_LIB: return outils;
    case E::TYPE_MACHINE: return machine;
    case E::TYPE_SOL: return sol;
    case E::TYPE_INITIALISATION:
    case E::TYPE_CHG_POSITION:
    case E::TYPE_MONTAGE:
    case E::TYPE_DEMONTAGE: return fonctions;
    case E::TYPE_SAUVEGARDE:
    case E::TYPE_SIMULATION:
    case E::TYPE_PLANS_COUPE: return reglages;
    case E::TYPE_LIGHT: return lumiere;
    case E::TYPE_GAMME: return sousGamme;
    default: return aucun;
    }
}

} // namespace

// Decides whether a lettered entry is shown. It uses m_gamme untested, which AfficheMenu has
// checked.
bool CTreeGamme::ConditionMenu(char condition, NCGammeElement* element) const
{
    NCAttribut* objet = nullptr;
    switch (condition) {
    case 'a': return m_gamme->GetNbProgrammesIso() > 1;
    // Positioning needs the plan's state 0 set and no simulation thread present.
    case 'b': return m_gamme->GetEtat(0) && !m_gamme->GetThreadSimulation();
    case 'c': {
        ChercherAttribut(m_gamme, element, objet);
        auto* lie = objet ? static_cast<NCGammeElement*>(objet->GetObjetAssocie()) : nullptr;
        // The type test guards the cast and also stops a null associated object, whose type reads
        // as undefined.
        return Type(lie) == E::TYPE_BRUT && static_cast<NCGammeBrut*>(lie)->IsBrutEvolueActif();
    }
    case 'd': {
        ChercherAttribut(m_gamme, element, objet);
        // The list obtained is owned here and freed on return, whatever the result; a missing
        // scene object counts as an empty list.
        std::unique_ptr<NCListeD<NCObjetGraphique*>> pieces(objet ? objet->GetListeObjets() : nullptr);
        return pieces && pieces->GetNombre() > 0;
    }
    case 'e': {
        // The cast gives null both when no simulation exists and when the thread is of another
        // class.
        auto* thread = dynamic_cast<NCSimuThread*>(m_gamme->GetThreadSimulation());
        return thread && thread->GetIterateur() && thread->GetIterateur()->GetType() == 1;
    }
    default: return true;
    }
}

void CTreeGamme::AfficheMenu(UINT nFlags, int x, int y)
{
    CTreeCtrl::OnLButtonDown(nFlags, CPoint(x, y));
    UINT drapeaux = 0;
    HTREEITEM item = HitTest(CPoint(x, y), &drapeaux);
    // The menu acts on a single element, so a multiple selection opens none.
    if (!m_gamme || !item || !(drapeaux & 0x46) || GetNbSelection() >= 2) return;
    SelectItem(item);
    NCGammeElement* element = GetElementSelectionne();
    // Checked before the menu is created, so an element type without entries does not pop up an
    // empty box.
    if (!element || EntreesMenu(element->GetType()).empty()) return;
    CMenu menu;
    if (!menu.CreatePopupMenu()) return;
    for (const EntreeMenu& entree : EntreesMenu(element->GetType())) {
        // Tested before the separator case, so that conditional separators are filtered as well.
        if (entree.condition && !ConditionMenu(entree.condition, element)) continue;
        if (entree.commande == SEP)
            menu.AppendMenu(MF_SEPARATOR, 0, nullptr);
        else
            menu.AppendMenu(MF_STRING, entree.commande,
                            CatalogueMessages.GetMessage(1, MsgMenusVue::GROUPE, entree.n, entree.m));
    }
    // The commands go to the plan pane, which carries them out on the selected element.
    CPoint ecran(60, y);
    // The menu opens 60 units from the tree's left edge, level with the click, whatever its x.
    // TrackPopupMenu expects screen coordinates.
    ClientToScreen(&ecran);
    // Without an edition pane, the tree itself receives the commands.
    menu.TrackPopupMenu(TPM_RIGHTBUTTON, ecran.x, ecran.y, m_editeur ? static_cast<CWnd*>(m_editeur) : this);
}
