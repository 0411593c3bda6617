/*
 * Drives the modeless dialog that moves plan elements and shows the result in the views at once. A
 * typed figure goes from the edits through GetPlacementEdits to AppliquePlacement; a spin step
 * goes through AppliquePas, which may first search for a contact. Four lists must stay aligned:
 * m_courantes and m_ouverture follow the placeable elements of the plan, while m_mobiles and
 * m_records follow m_selection and are rebuilt by ReconstruitMobiles before they are used.
 * OnInitDialog fills the lists and memorises the plan position, which OnOK and OnCancel restore at
 * the end.
 */
#include "ui/setup/CPositionDlg.h"

#include <cmath>

#include "controller/ulvo/CUlvo.h"
#include "controller/values/CMacroVar.h"
#include "machine/model/ChaineMachine.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/records/Indice.h"
#include "machine/records/ListeRecords.h"
#include "machine/records/RecordsEvenement.h"
#include "machine/records/Triedre.h"
#include "machine/running/NCMachineEnviron.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/NCAttribut.h"
#include "machine/state/NCEtat.h"
#include "plan/current/NCGammeSelection.h"
#include "plan/current/ObjetsSceneGamme.h"
#include "plan/elements/NCGammeElementMep.h"
#include "plan/elements/NCGammeInitialisation.h"
#include "plan/elements/NCGammeMachine.h"
#include "plan/process/NCGamme.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/WinMessages.h"
#include "platform/ui/WinTouches.h"
#include "scene/collision/NCCollision.h"
#include "services/messages/CMessage.h"
#include "ui/controls/AccesseursSimulation.h"
#include "ui/controls/ServicesApplication.h"
#include "ui/controls/NCDocumentGammeVues.h"
#include "ui/controls/ServicesPanneaux.h"
#include "ui/controls/NCCadreDocument.h"
#include "ui/controls/UtilitairesControles.h"
#include "ui/plan/CGammeViewTree.h"
#include "ui/setup/CombosMachineTable.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

// The edits hold degrees and the placements radians, so 90 typed is stored as about 1.5708 and
// shown as 90 again.
constexpr float DEGRES = 57.295776f;
constexpr float RADIANS = 0.017453292f;

// Accepts null, so plan nodes can be tested directly. The casts to NCGammeElementMep in this
// dialog rely on this test having passed.
bool IsPlacable(const NCGammeElement* element) { return element && IsElementPositionnable(element->GetType()); }

bool IsMachine(const NCGammeElement* element) { return element && element->GetType() == NCGammeElement::TYPE_MACHINE; }

// The frame of the link of a machine's base entity (identity when it is no fixed frame).
NCRepere3D RepereBase(NCGammeElement* element)
{
    // The cast is unchecked: callers must have passed the element through IsMachine first.
    auto* machine = static_cast<NCGammeMachine*>(element);
    NCMachine* definition = machine->GetMachine();
    NCMachineEntite* base = definition ? GetEntiteBase(*definition) : nullptr;
    // A machine without a definition or a base entity also gives the identity frame, so the caller
    // still receives one frame for each machine it asks about.
    if (!base || base->GetLiaison().GetType() != NCLiaison::FIXE) return NCRepere3D();
    return base->GetLiaison().GetRepereFixe();
}

} // namespace

// The machine and table lists share OnNumeros, since both numbers belong to one placement. The
// origins list has no entry here: its selection is read when OK is pressed, in DecaleOrigines.
BEGIN_MESSAGE_MAP(CPositionDlg, CDialog)
ON_LBN_SELCHANGE(CPositionDlg::IDC_ELEMENTS, OnSelectionElements)
ON_CONTROL_RANGE(EN_CHANGE, CPositionDlg::IDC_TX, CPositionDlg::IDC_RZ, OnChangeEdit)
ON_EN_KILLFOCUS(CPositionDlg::IDC_PAS_T, OnPasTranslation)
ON_EN_KILLFOCUS(CPositionDlg::IDC_PAS_R, OnPasRotation)
ON_CBN_SELCHANGE(CPositionDlg::IDC_REFERENCE, OnReference)
ON_CBN_SELCHANGE(CPositionDlg::IDC_MACHINE, OnNumeros)
ON_CBN_SELCHANGE(CPositionDlg::IDC_TABLE, OnNumeros)
ON_BN_CLICKED(CPositionDlg::IDC_SANS_CALAGE, OnSansCalage)
ON_BN_CLICKED(CPositionDlg::IDC_AVEC_CALAGE, OnAvecCalage)
ON_BN_CLICKED(CPositionDlg::IDC_RAZ, OnRaz)
END_MESSAGE_MAP()

CPositionDlg::CPositionDlg(NCGamme* gamme, int position, CWnd* parent)
    : CDialog(IDD, parent), m_pGamme(gamme), m_pParent(parent)
{
    // Without a plan, m_selection stays empty and the environment pointers stay null; the other
    // methods test for both.
    if (gamme) {
        NCGammeElement* element = nullptr;
        // For -1 the loop stops at the first placeable element. For another position the element
        // found may be one that cannot be placed; it is then stored as null, so m_selection can
        // hold one null entry and its readers test the element as well as the count.
        if (position == -1) {
            for (NCNoeudListeD<NCGammeElement*>* n = gamme->GetListe().GetPremier(); n && !element; n = n->Suivant())
                if (IsPlacable(n->valeur)) element = n->valeur;
        } else {
            element = gamme->GetElementPosition(position);
        }
        *m_selection.AjouteElement() = IsPlacable(element) ? static_cast<NCGammeElementMep*>(element) : nullptr;
        // The controller environment: the last machine's, unless an initialisation has one.
        for (NCNoeudListeD<NCGammeElement*>* n = gamme->GetListe().GetPremier(); n; n = n->Suivant()) {
            // No early exit: each machine overwrites the one before, so the last machine in plan
            // order remains.
            if (!n->valeur) continue;
            if (IsMachine(n->valeur)) m_pDerniereMachine = static_cast<NCGammeMachine*>(n->valeur)->GetMachineMove();
        }
        // The environment and its machine are kept as a pair taken from the same initialisation.
        // With two initialisations in the plan, the later one replaces both values.
        NCMachineEnviron* initialisation = nullptr;
        NCMachineMove* machineInitialisation = nullptr;
        for (NCNoeudListeD<NCGammeElement*>* n = gamme->GetListe().GetPremier(); n; n = n->Suivant())
            if (auto* init = dynamic_cast<NCGammeInitialisation*>(n->valeur)) {
                initialisation = init->GetEnvironnement();
                machineInitialisation = init->GetMachineMove();
            }
        // The last machine serves only when no environment came from an initialisation. The
        // machine is stored beside the environment because DecaleOrigines needs that machine's
        // axes to find the origin columns.
        if (initialisation) {
            m_pEnvironnement = initialisation;
            m_pMachineEnvironnement = machineInitialisation;
        } else if (m_pDerniereMachine && m_pDerniereMachine->GetEnvironnement()) {
            m_pEnvironnement = m_pDerniereMachine->GetEnvironnement();
            m_pMachineEnvironnement = m_pDerniereMachine;
        }
        // Gives the origins their names in RemplitListes; when it is null they are listed as
        // "<null>".
        if (m_pMachineEnvironnement) m_pUlvo = m_pMachineEnvironnement->GetUlvo(0);
    }
}

CPositionDlg::~CPositionDlg() = default;

// Creates the window from the template with the parent kept by the constructor; the call returns
// at once, as the dialog is modeless.
BOOL CPositionDlg::Cree() { return Create(IDD, m_pParent); }

// Maps a control id to its place in EDITS, which is also its place in m_edits. An id outside the
// table yields the first edit, so the reference is valid but does not prove that the id was known.
CNumEdit& CPositionDlg::GetEdit(int id)
{
    for (int i = 0; i < 8; ++i)
        if (EDITS[i] == id) return m_edits[i];
    return m_edits[0];
}

// Accepts the id of the edit or of its spin: 1633 and 1634 both give m_spins[0]. An unknown id
// gives the first spin.
CNumSpinCtrl& CPositionDlg::GetSpin(int id)
{
    for (int i = 0; i < 8; ++i)
        if (EDITS[i] == id || EDITS[i] + 1 == id) return m_spins[i];
    return m_spins[0];
}

BOOL CPositionDlg::OnInitDialog()
{
    // The base class runs first, then the controls are attached, and only then are values written:
    // RemplitListes writes into the edits and needs them subclassed.
    CDialog::OnInitDialog();
    m_boutons.Attache(this);
    m_raz.AttacheBitmap(IDC_RAZ, NCBitmapButton::GAUCHE, 886, this);
    SetWindowText(GetMessage(2, MsgMisePosition::GROUPE, MsgMisePosition::MISE_POSITION, 0));
    EcritTextes(*this, {{1658, 2, MsgMisePosition::GROUPE, MsgMisePosition::ELEMENTS_POSITIONNER, 0},
                        {IDC_SANS_CALAGE, 2, MsgMisePosition::GROUPE, MsgMisePosition::SANS_CALAGE, 0},
                        {IDC_AVEC_CALAGE, 2, MsgMisePosition::GROUPE, MsgMisePosition::CALAGE, 0},
                        {1641, 2, MsgMisePosition::GROUPE, MsgMisePosition::TRANSLATION, 0},
                        {1632, 2, MsgMisePosition::GROUPE, MsgMisePosition::X, 0},
                        {1635, 2, MsgMisePosition::GROUPE, MsgMisePosition::Y, 0},
                        {1638, 2, MsgMisePosition::GROUPE, MsgMisePosition::Z, 0},
                        {1642, 2, MsgMisePosition::GROUPE, MsgMisePosition::PAS, 0},
                        {1654, 2, MsgMisePosition::GROUPE, MsgMisePosition::ROTATION, 0},
                        {1645, 2, MsgMisePosition::GROUPE, MsgMisePosition::X, 0},
                        {1648, 2, MsgMisePosition::GROUPE, MsgMisePosition::Y, 0},
                        {1651, 2, MsgMisePosition::GROUPE, MsgMisePosition::Z, 0},
                        {1655, 2, MsgMisePosition::GROUPE, MsgMisePosition::PAS, 0},
                        {IDC_RAZ, 2, MsgMisePosition::GROUPE, MsgMisePosition::REMISE_ZERO, 0},
                        {2880, 2, MsgMisePosition::GROUPE, MsgMisePosition::MACHINE, 0},
                        {2881, 2, MsgMisePosition::GROUPE, MsgMisePosition::TABLE, 0},
                        {IDOK, 6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::OK, 0},
                        {IDCANCEL, 6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::ANNULER, 0}});
    m_elements.SubclassDlgItem(IDC_ELEMENTS, this);
    m_origines.SubclassDlgItem(IDC_ORIGINES, this);
    // The dialog stands in the top-left corner of the workspace pane (of the main window when
    // the pane is not shown), clear of the menus and toolbars, on top.
    NCCadreDocument* document = GetCadreDocument();
    CWnd* espace = document ? document->GetPanneauEspaceTravail() : nullptr;
    // Falls back to the main window when the pane is absent, has no window yet or is hidden.
    if (!espace || !espace->m_hWnd || !espace->IsWindowVisible()) espace = GetFenetrePrincipale();
    if (CWnd* principal = espace) {
        CRect cadre, propre;
        principal->GetWindowRect(&cadre);
        GetWindowRect(&propre);
        // Keeps the dialog's own width and height; only the corner is moved.
        SetWindowPos(nullptr, cadre.left, cadre.top, propre.Width(), propre.Height(), SWP_SHOWWINDOW);
    }
    // Opens in the unclamped mode: the reference list is disabled and both contact images are
    // hidden, the same state that OnSansCalage sets.
    CocheControle(*this, IDC_SANS_CALAGE, true);
    CocheControle(*this, IDC_AVEC_CALAGE, false);
    ActiveControle(*this, IDC_REFERENCE, false);
    if (CWnd* image = GetDlgItem(IDC_LIBRE)) image->ShowWindow(SW_HIDE);
    if (CWnd* image = GetDlgItem(IDC_CONTACT)) image->ShowWindow(SW_HIDE);
    for (int i = 0; i < 8; ++i) {
        m_edits[i].SubclassDlgItem(UINT(EDITS[i]), this);
        m_spins[i].SubclassDlgItem(UINT(EDITS[i] + 1), this);
        m_spins[i].SetEdit(&m_edits[i]);
        // A rising range, so that the up arrow raises the value.
        m_spins[i].SetRange32(0, 100);
        // Angles are limited to 360 degrees either way and lengths to 100000. The rotation step
        // edit takes the angle range and the translation step edit the length range.
        const bool rotation = EDITS[i] == IDC_RX || EDITS[i] == IDC_RY || EDITS[i] == IDC_RZ || EDITS[i] == IDC_PAS_R;
        m_spins[i].SetRangeValeurs(rotation ? -360.0f : -100000.0f, rotation ? 360.0f : 100000.0f);
        m_spins[i].SetPasValeur(10.0f);
        // Indexes 6 and 7 are the step edits. They start at 10, equal to the step just given to
        // the spins, while the six placement edits start at 0.
        m_edits[i].SetValeur(i >= 6 ? 10.0f : 0.0f);
    }
    RemplitListes();
    // Raised only once the edits are filled: until then OnChangeEdit returns at once, so the
    // initial values cannot be taken for a user's change.
    m_bInitialise = true;
    // Must come before SynchronisePosition, which moves the stop index of the selection; the
    // position memorised is the one held before the dialog changed it.
    if (auto* selection = dynamic_cast<NCGammeSelection*>(m_pGamme)) selection->MemorisePosition();
    SynchronisePosition();
    return TRUE;
}

// Gives the index used in m_courantes and m_ouverture. In a plan of A, B, C where B cannot be
// placed, A gives 0, B gives -1 and C gives 1. The order must match the filling loop of
// RemplitListes.
int CPositionDlg::IndexPlacable(const NCGammeElement* element) const
{
    if (!m_pGamme || !element) return -1;
    int i = 0;
    for (NCNoeudListeD<NCGammeElement*>* n = m_pGamme->GetListe().GetPremier(); n; n = n->Suivant()) {
        if (n->valeur == element) return IsPlacable(element) ? i : -1;
        if (IsPlacable(n->valeur)) ++i;
    }
    return -1;
}

// Gives the index used in m_bases, which holds frames for machines only: the second machine gives
// 1 however many parts stand before it.
int CPositionDlg::IndexMachine(const NCGammeElement* element) const
{
    if (!m_pGamme || !IsMachine(element)) return -1;
    int i = 0;
    for (NCNoeudListeD<NCGammeElement*>* n = m_pGamme->GetListe().GetPremier(); n; n = n->Suivant()) {
        if (n->valeur == element) return i;
        if (IsMachine(n->valeur)) ++i;
    }
    return -1;
}

// Looks the record up anew at each call and keeps no pointer. Null comes back for a null element,
// for no plan, or when nothing matches, so callers test the result.
NCAttribut* CPositionDlg::Attribut(NCGammeElement* element) const
{
    NCAttribut* attribut = nullptr;
    if (!m_pGamme || !element) return nullptr;
    if (IsMachine(element)) {
        // A machine's record: the first entity of its machine state.
        NCEtat* etat = m_pGamme->GetEtat(0);
        NCEtatMachine* machine =
            etat ? etat->GetEtatMachine(static_cast<NCGammeMachine*>(element)->GetMachineMove()) : nullptr;
        for (UINT i = 0; machine && i < etat->GetAttributs().GetNombre(); ++i) {
            NCAttribut* a = *etat->GetAttributs().Element(i);
            if (a && a->GetType() == NCAttribut::ENTITE && a->GetEtatMachine() == machine) return a;
        }
        return nullptr;
    }
    // The pointer was set to null above, so a search that writes nothing returns null.
    ChercherAttribut(m_pGamme, element, attribut);
    return attribut;
}

// Fills the lists and takes the opening snapshot that Cancel puts back. A second call after a move
// would make the moved placements the new opening ones, so it belongs to the start of the dialog.
void CPositionDlg::RemplitListes()
{
    NCGammeElementMep* premier = m_selection.GetNombre() ? m_selection.GetPremier()->valeur : nullptr;
    if (premier) AffichePlacement(premier->GetMiseEnPosition());
    m_elements.ResetContent();
    CComboBox* reference = ListeControle(*this, IDC_REFERENCE);
    if (reference) reference->ResetContent();
    // The three lists below are emptied before the loop because it appends to them; leftovers
    // would shift the indexes given by IndexPlacable and IndexMachine.
    m_nPremiere = -1;
    m_courantes.Vide();
    m_bases.Vide();
    if (m_pGamme)
        for (NCNoeudListeD<NCGammeElement*>* n = m_pGamme->GetListe().GetPremier(); n; n = n->Suivant()) {
            NCGammeElement* element = n->valeur;
            if (!IsPlacable(element)) continue;
            const int item = m_elements.AddString(element->GetNom().c_str());
            // SynchronisePosition reads this pointer back to find the element's number in the
            // plan.
            m_elements.SetItemData(item, DWORD_PTR(element));
            if (element == premier) {
                m_elements.SetSel(item, TRUE);
                m_nPremiere = item;
            } else if ((!premier || !IsMachine(premier)) && reference) {
                // Offers as references the elements other than the selected one, and none at all
                // when a machine is selected, since machines are not clamped.
                reference->AddString(element->GetNom().c_str());
            }
            *m_courantes.AjouteElement() = static_cast<NCGammeElementMep*>(element)->GetMiseEnPosition();
            if (IsMachine(element)) *m_bases.AjouteElement() = RepereBase(element);
        }
    // Copied once the list is complete. From here m_courantes follows the edits and m_ouverture
    // keeps the opening values, from which Cancel and the machine bases are worked out.
    m_ouverture = m_courantes;
    AjusteLargeurListBox(m_elements);
    if (reference) AjusteLargeurComboBox(*reference);

    m_origines.ResetContent();
    const int lignes = m_pEnvironnement ? m_pEnvironnement->GetOrigines().GetNbOrigines() : 0;
    const bool avecMachine = m_pGamme && m_pGamme->GetNbElements(NCGammeElement::TYPE_MACHINE) > 0;
    // Starts at 1, so list item 0 is origin 1; DecaleOrigines adds the 1 back when it turns an
    // item into a row.
    for (int i = 1; i < lignes; ++i) {
        CString texte;
        const CString nom = m_pUlvo ? m_pUlvo->NomOrigine(i) : CString();
        texte.Format("%s %s", GetMessage(2, MsgMisePosition::GROUPE, avecMachine ? 11 : 12, 0).c_str(),
                     nom.IsEmpty() ? "<null>" : nom.c_str());
        m_origines.AddString(texte.c_str());
    }
    AjusteLargeurListBox(m_origines);
}

void CPositionDlg::RemplitMachines(int machine)
{
    if (CComboBox* combo = ListeControle(*this, IDC_MACHINE)) RemplitComboMachines(*combo, machine);
}

void CPositionDlg::RemplitTables(int table, int machine)
{
    if (CComboBox* combo = ListeControle(*this, IDC_TABLE)) RemplitComboTables(*combo, table, machine);
}

// Names may repeat, so the rank among equal names decides. With items "A", "B", "A", item 2 has k
// = 1: the walk passes the first "A", bringing k to 0, and returns the second.
NCGammeElementMep* CPositionDlg::ElementItem(int i)
{
    if (!m_pGamme) return nullptr;
    CString nom;
    m_elements.GetText(i, nom);
    int k = 0;
    for (int j = 0; j < i; ++j) {
        CString autre;
        m_elements.GetText(j, autre);
        if (autre == nom) ++k;
    }
    // The order of the tests matters: k is lowered only for a placeable element whose name
    // matches.
    for (NCNoeudListeD<NCGammeElement*>* n = m_pGamme->GetListe().GetPremier(); n; n = n->Suivant())
        if (IsPlacable(n->valeur) && n->valeur->GetNom() == nom && k-- == 0)
            return static_cast<NCGammeElementMep*>(n->valeur);
    return nullptr;
}

// Asks the tree for the item of a null element, in place of the element selected there while the
// dialog was in use. Without an active plan view it does nothing.
void CPositionDlg::ReinitialiseArbre()
{
    NCDocumentGammeVues* document = GetDocumentGammeVues(GetServicesVues().GetDocumentGammeActif());
    if (CGammeViewTree* arbre = document ? document->GetArbreGamme() : nullptr)
        arbre->GetTree().SelectItem(arbre->GetTree().ChercheItem(nullptr));
}

// Rebuilds m_selection from the list box, then shows the first selected element's placement. With
// several elements selected, the next edit gives all of them the placement shown, not a common
// offset.
void CPositionDlg::OnSelectionElements()
{
    // Holds back Redessine while the edits and lists are refilled; the flag is raised again before
    // SynchronisePosition, which ends with the redraw.
    m_bRafraichit = false;
    if (!m_pGamme) {
        for (int i = 0; i < 6; ++i) m_edits[i].SetValeur(0.0f);
    } else {
        m_selection.Vide();
        m_nPremiere = -1;
        bool machine = false;
        for (int i = 0; i < m_elements.GetCount(); ++i) {
            if (!m_elements.GetSel(i)) continue;
            NCGammeElementMep* element = ElementItem(i);
            if (!element) continue;
            // Set together with the first entry of m_selection, so the item and that element are
            // the same object; AppliquePas starts from this item.
            if (m_nPremiere < 0) m_nPremiere = i;
            *m_selection.AjouteElement() = element;
            machine = machine || IsMachine(element);
        }
        NCGammeElementMep* premier = m_selection.GetNombre() ? m_selection.GetPremier()->valeur : nullptr;
        NCDocumentGammeVues* document = GetDocumentGammeVues(GetServicesVues().GetDocumentGammeActif());
        if (CGammeViewTree* arbre = document ? document->GetArbreGamme() : nullptr)
            arbre->GetTree().SelectItem(arbre->GetTree().ChercheItem(premier));
        if (premier) {
            if (NCMiseEnPosition* courante = m_courantes.Element(UINT(IndexPlacable(premier))))
                AffichePlacement(*courante);
            CComboBox* reference = ListeControle(*this, IDC_REFERENCE);
            // The chosen name is read before the list is emptied, so that it can be selected again
            // below.
            const CString choisie = reference ? TexteControle(*this, IDC_REFERENCE) : CString();
            if (reference) reference->ResetContent();
            if (machine) {
                // Clamping is not offered for machines.
                OnSansCalage();
            } else if (reference) {
                // An element cannot serve as reference while it is itself being moved, so selected
                // items are left out.
                for (int i = 0; i < m_elements.GetCount(); ++i) {
                    if (m_elements.GetSel(i)) continue;
                    CString nom;
                    m_elements.GetText(i, nom);
                    reference->AddString(nom.c_str());
                }
                // The earlier choice is kept if its name is still listed; otherwise the first item
                // is shown.
                const int retrouvee = reference->FindStringExact(-1, choisie.c_str());
                reference->SetCurSel(retrouvee >= 0 ? retrouvee : 0);
            }
        }
    }
    m_bRafraichit = true;
    SynchronisePosition();
}

// Puts the plan's stop index at the furthest listed element, then makes the placed objects
// visible. It does nothing unless the plan is an NCGammeSelection with a current record list.
void CPositionDlg::SynchronisePosition()
{
    auto* selection = dynamic_cast<NCGammeSelection*>(m_pGamme);
    NCConsult::ListeRecords* records = m_pGamme ? m_pGamme->GetListeRecordsCourante() : nullptr;
    if (!selection || !records) return;
    if (m_elements.GetCount() > 0) {
        // The greatest plan number is kept: listed elements numbered 2, 5 and 3 give a search for
        // 5, so the stop does not fall before any of them.
        int position = 0;
        for (int i = 0; i < m_elements.GetCount(); ++i) {
            auto* element = reinterpret_cast<NCGammeElement*>(m_elements.GetItemData(i));
            position = std::max(position, m_pGamme->GetNumeroElement(element));
        }
        NCConsult::Indice indice(records, 0, 0);
        indice.Recherche(0, position, 0, 0);
        selection->SetIndiceArret(indice);
        GetServicesVues().SynchroniseVues();
    }
    // Every placed object shows while it is being placed.
    for (NCNoeudListeD<NCGammeElement*>* n = m_pGamme->GetListe().GetPremier(); n; n = n->Suivant())
        if (IsPlacable(n->valeur) && !IsMachine(n->valeur))
            if (NCAttribut* attribut = Attribut(n->valeur); attribut && !attribut->IsActif()) attribut->SetActif(true);
    Redessine();
}

void CPositionDlg::Redessine()
{
    // The flag is false only while OnSelectionElements refills the controls, which spares the
    // views a redraw in the middle.
    if (m_bRafraichit) GetServicesVues().RafraichitScenes();
}

// Reads all six edits, not just the one changed, so the result is a complete placement. Nothing is
// written to the elements here.
NCMiseEnPosition CPositionDlg::GetPlacementEdits()
{
    // A figure that is no finite number ("nan", "inf", one past a float's range) places at 0, as
    // a text that is no number: the boxes' range does not bound a placement.
    const auto valeur = [this](int i) {
        const float v = m_edits[i].GetValeur();
        return std::isfinite(v) ? v : 0.0f;
    };
    NCMiseEnPosition placement;
    for (int i = 0; i < 3; ++i) {
        placement.SetTranslation(i, valeur(i));
        // Edits 3 to 5 hold degrees: 180 in the first of them becomes about 3.1416 for axis 0.
        placement.SetRotationRadians(i, valeur(3 + i) * RADIANS);
    }
    CComboBox* machine = ListeControle(*this, IDC_MACHINE);
    CComboBox* table = ListeControle(*this, IDC_TABLE);
    // SetNumeros takes the table first, then the machine. A list that is missing or has no
    // selection (-1) gives 0.
    placement.SetNumeros(table ? std::max(0, table->GetCurSel()) : 0, machine ? std::max(0, machine->GetCurSel()) : 0);
    return placement;
}

// Builds m_mobiles and m_records with one entry for each entry of m_selection, null where nothing
// is found. The nulls are needed: AppliquePlacement and OnCancel walk the records in step with the
// selection. The pointers lead into the current record list, so they are fetched again before each
// use.
void CPositionDlg::ReconstruitMobiles()
{
    m_mobiles.Vide();
    m_records.Vide();
    NCConsult::ListeRecords* records = m_pGamme ? m_pGamme->GetListeRecordsCourante() : nullptr;
    if (!records) return;
    for (NCNoeudListeD<NCGammeElementMep*>* n = m_selection.GetPremier(); n; n = n->Suivant()) {
        NCGammeElementMep* element = n->valeur;
        *m_mobiles.AjouteElement() = Attribut(element);
        NCMiseEnPosition* placement = nullptr;
        int genre = 0;
        bool objetEtat = false;
        if (element && TypeAttributElement(element->GetType(), genre, objetEtat)) {
            // A record names its element by type and rank within that type, not by position in the
            // plan, so both must match. The first match ends the search.
            const int rang = m_pGamme->GetRangDansType(element);
            for (UINT i = 0; i < records->GetNombre() && !placement; ++i) {
                NCConsult::Record* r = records->GetRecord(i);
                if (!r || r->GetType() != NCConsult::ELEMENT_CHGPOS) continue;
                auto* chgPos = static_cast<NCConsult::RecordChgPos*>(r);
                if (chgPos->m_nTypeElement == genre && chgPos->m_nElement == rang) placement = &chgPos->m_position;
            }
        }
        *m_records.AjouteElement() = placement;
    }
}

void CPositionDlg::PlaceBaseMachine(NCGammeElement* element, const NCRepere3D& base)
{
    auto* machine = static_cast<NCGammeMachine*>(element);
    if (!machine->GetMachine()) return;
    // The frame is written into the machine definition first; the state's objects and then
    // PlaceSols follow, so that they work from the new base.
    SetRepereBase(*machine->GetMachine(), base);
    if (NCEtat* etat = m_pGamme->GetEtat(0)) etat->PlaceObjets();
    PlaceSols(m_pGamme);
}

// Gives the same placement to each selected element and copies it to three places: m_courantes,
// the element and its record if it has one. ReconstruitMobiles must have run for the present
// selection, otherwise records and elements would no longer pair up.
void CPositionDlg::AppliquePlacement(const NCMiseEnPosition& placement)
{
    NCNoeudListeD<NCMiseEnPosition*>* record = m_records.GetPremier();
    for (NCNoeudListeD<NCGammeElementMep*>* n = m_selection.GetPremier(); n;
         n = n->Suivant(), record = record ? record->Suivant() : nullptr) {
        NCGammeElementMep* element = n->valeur;
        const int a = IndexPlacable(element);
        // Skips a null entry of the selection; the loop header still advances the record, so the
        // pairs stay in step.
        if (a < 0) continue;
        *m_courantes.Element(UINT(a)) = placement;
        if (IsMachine(element) && Attribut(element)) {
            // The base moves by the difference between the new placement and the opening one.
            const NCRepere3D* sauvee = m_bases.Element(UINT(IndexMachine(element)));
            // Starting from the opening frames keeps repeated edits from adding up. With no
            // rotation, an opening X of 100 and a new X of 150 move the saved base by 50; a
            // further change to 160 moves it by 60 from that same saved base, not from the last
            // one.
            const NCRepere3D ouverture = m_ouverture.Element(UINT(a))->GetRepere();
            if (sauvee) PlaceBaseMachine(element, placement.GetRepere() * ouverture.InverseOrthonorme() * *sauvee);
        }
        element->SetMiseEnPosition(placement);
        if (record && record->valeur) *record->valeur = placement;
    }
    GetServicesVues().SynchroniseVues();
}

void CPositionDlg::AppliqueEdits()
{
    // With nothing selected in the list, a change in the edits places nothing.
    if (m_elements.GetSelCount() <= 0) return;
    ReconstruitMobiles();
    AppliquePlacement(GetPlacementEdits());
}

// The inverse of GetPlacementEdits: radians become degrees, and the machine and table lists are
// refilled around the placement's own numbers.
void CPositionDlg::AffichePlacement(const NCMiseEnPosition& placement)
{
    for (int i = 0; i < 3; ++i) {
        float angle = 0.0f;
        placement.GetRotation(angle, i);
        m_edits[i].SetValeur(placement.GetTranslation(i));
        m_edits[3 + i].SetValeur(angle * DEGRES);
    }
    int table = 0, machine = 0;
    placement.GetNumeros(table, machine);
    RemplitMachines(machine);
    // The table list is filled for the machine just read, hence both numbers are passed.
    RemplitTables(table, machine);
}

// Separates typed figures from spin steps, because only a step can be clamped; a typed figure is
// applied as it stands.
void CPositionDlg::OnChangeEdit(UINT nID)
{
    if (!m_bInitialise) return;
    // The distance from the start of the array is the edit's index. The message range 1633 to 1652
    // also takes in the translation step edit, 1643, whose index 6 is turned away by the next
    // test.
    const int i = int(&GetEdit(int(nID)) - m_edits);
    if (i < 0 || i >= 6) return;
    const int source = m_edits[i].GetSource();
    if (source == CNumEdit::SOURCE_SAISIE) {
        AppliqueEdits();
    } else if (source == CNumEdit::SOURCE_SPIN_BAS || source == CNumEdit::SOURCE_SPIN_HAUT) {
        // Translations use the step in edit 6 and rotations the one in edit 7. With a step of 10,
        // the down arrow passes -10.
        const float pas = m_edits[i < 3 ? 6 : 7].GetValeur();
        AppliquePas(i, source == CNumEdit::SOURCE_SPIN_BAS ? -pas : pas);
    } else {
        // A change that is neither typed nor made by a spin places nothing and redraws nothing.
        return;
    }
    Redessine();
}

// Applies one spin step. In clamped mode it searches for contact between the selection and the
// reference, then applies the placement that the search leaves.
void CPositionDlg::AppliquePas(int edit, float valeur)
{
    if (IsCoche(*this, IDC_SANS_CALAGE)) {
        // The spin already moved the edit by its step.
        AppliqueEdits();
        return;
    }
    CWaitCursor attente;
    NCGammeElement* reference = m_pGamme ? m_pGamme->GetElementPosition(m_nReference) : nullptr;
    if (m_nReference < 0 || !reference || m_nPremiere < 0) return;
    NCMiseEnPosition* courante = m_courantes.Element(UINT(IndexPlacable(ElementItem(m_nPremiere))));
    NCAttribut* attributReference = Attribut(reference);
    if (!courante || !attributReference) return;
    // Starts from the stored placement, not from the edits, which the spin has already changed: at
    // X 50 with a step of 10 the edit reads 60, but the search must start at 50.
    NCMiseEnPosition placement = *courante;
    // The obstacles: every entity of a machine's chain, or the element's own record.
    NCListeD<NCAttribut*> obstacles;
    // Compares on the machine state as well as the type, so entities of other machines in the plan
    // are not taken as obstacles.
    NCCollision marqueur;
    if (IsMachine(reference)) {
        NCEtat* etat = m_pGamme->GetEtat(0);
        NCEtatMachine* machine = attributReference->GetEtatMachine();
        for (UINT i = 0; etat && i < etat->GetAttributs().GetNombre(); ++i) {
            NCAttribut* a = *etat->GetAttributs().Element(i);
            if (a && a->GetType() == NCAttribut::ENTITE && a->GetEtatMachine() == machine)
                *obstacles.AjouteElement() = a;
        }
        // The entities of a chain stand each on its own frame.
        marqueur.SetReperesPropres(true);
    } else {
        *obstacles.AjouteElement() = attributReference;
    }
    // Fills m_mobiles for the search below and m_records for AppliquePlacement after it.
    ReconstruitMobiles();
    NCPasDeplacement pas;
    pas.m_fValeur = valeur;
    // The six edits run X, Y, Z for translations, then for rotations: edit 4 gives a rotation
    // about axis 1, edit 2 a translation along axis 2.
    pas.m_bRotation = edit >= 3 ? 1 : 0;
    pas.m_nAxe = edit % 3;
    const bool contact =
        marqueur.ChercheContact(m_mobiles, obstacles, attributReference->GetRepereGlobal(), pas, placement);
    // Exactly one of the two images is left showing, according to the result.
    if (CWnd* image = GetDlgItem(IDC_CONTACT)) image->ShowWindow(contact ? SW_SHOW : SW_HIDE);
    if (CWnd* image = GetDlgItem(IDC_LIBRE)) image->ShowWindow(contact ? SW_HIDE : SW_SHOW);
    AppliquePlacement(placement);
    // Rewrites the edits from the placement applied. If a step from 50 towards 60 ends at 56, the
    // edit goes from 60 back to 56.
    AffichePlacement(placement);
}

// The step reaches the three translation spins when its edit loses the focus, not at each key, so
// a half-typed figure is not used as their step.
void CPositionDlg::OnPasTranslation()
{
    for (int i = 0; i < 3; ++i) m_spins[i].SetPasValeur(m_edits[6].GetValeur());
}

void CPositionDlg::OnPasRotation()
{
    for (int i = 3; i < 6; ++i) m_spins[i].SetPasValeur(m_edits[7].GetValeur());
}

// Turns the chosen name into a plan number for AppliquePas. The number is cleared first, so
// leaving early means no reference.
void CPositionDlg::OnReference()
{
    CComboBox* combo = ListeControle(*this, IDC_REFERENCE);
    m_nReference = -1;
    if (!combo || !IsCoche(*this, IDC_AVEC_CALAGE) || combo->GetCurSel() < 0) return;
    // Undoes the disabling made by OnAvecCalage: placement can go on now that there is something
    // to clamp against.
    for (int id : EDITS) ActiveControle(*this, id, true);
    ActiveControle(*this, IDC_RAZ, true);
    if (CWnd* image = GetDlgItem(IDC_LIBRE)) image->ShowWindow(SW_HIDE);
    if (CWnd* image = GetDlgItem(IDC_CONTACT)) image->ShowWindow(SW_HIDE);
    // The first plan element with this name is taken.
    const CString nom = TexteControle(*this, IDC_REFERENCE);
    if (m_pGamme)
        for (NCNoeudListeD<NCGammeElement*>* n = m_pGamme->GetListe().GetPremier(); n; n = n->Suivant())
            if (n->valeur && n->valeur->GetNom() == nom) {
                m_nReference = m_pGamme->GetNumeroElement(n->valeur);
                break;
            }
}

// Enters the clamped mode with no reference chosen, so the edits and the reset button stay
// disabled until OnReference enables them.
void CPositionDlg::OnAvecCalage()
{
    CocheControle(*this, IDC_AVEC_CALAGE, true);
    CocheControle(*this, IDC_SANS_CALAGE, false);
    ActiveControle(*this, IDC_REFERENCE, true);
    if (CComboBox* combo = ListeControle(*this, IDC_REFERENCE)) combo->SetCurSel(-1);
    m_nReference = -1;
    // The edits come back when a reference is chosen.
    for (int id : EDITS) ActiveControle(*this, id, false);
    ActiveControle(*this, IDC_RAZ, false);
}

// Leaves the clamped mode and clears the reference. It is also called by OnSelectionElements when
// the selection contains a machine, so it must work from either mode.
void CPositionDlg::OnSansCalage()
{
    CocheControle(*this, IDC_SANS_CALAGE, true);
    CocheControle(*this, IDC_AVEC_CALAGE, false);
    if (CComboBox* combo = ListeControle(*this, IDC_REFERENCE)) combo->SetCurSel(-1);
    ActiveControle(*this, IDC_REFERENCE, false);
    m_nReference = -1;
    for (int id : EDITS) ActiveControle(*this, id, true);
    ActiveControle(*this, IDC_RAZ, true);
    if (CWnd* image = GetDlgItem(IDC_LIBRE)) image->ShowWindow(SW_HIDE);
    if (CWnd* image = GetDlgItem(IDC_CONTACT)) image->ShowWindow(SW_HIDE);
}

// The numbers are part of the placement, so a change of machine or table rewrites the whole
// placement from the edits.
void CPositionDlg::OnNumeros()
{
    AppliqueEdits();
    Redessine();
}

// Puts the placement at zero, not back to its opening values, and the steps at 10. The machine and
// table numbers are left as they are. The zeros are applied directly, without a contact search,
// even in clamped mode.
void CPositionDlg::OnRaz()
{
    for (int i = 0; i < 6; ++i) m_edits[i].SetValeur(0.0f);
    for (int i = 6; i < 8; ++i) m_edits[i].SetValeur(10.0f);
    for (CNumSpinCtrl& spin : m_spins) spin.SetPasValeur(10.0f);
    AppliqueEdits();
    Redessine();
}

// Adds the translation to the selected controller origins. It needs both the environment and its
// machine, and does nothing when either is missing.
void CPositionDlg::DecaleOrigines(const NCVecteur3D& translation)
{
    CMacroVar* origines = m_pEnvironnement ? m_pEnvironnement->GetOrigines().GetVariable() : nullptr;
    if (!origines || !m_pMachineEnvironnement) return;
    const int colonnes = m_pEnvironnement->GetOrigines().GetNbRegistres();
    const NCConsult::Triedre axes = m_pMachineEnvironnement->GetAxesPrincipaux(0);
    for (int k = 0; k < m_origines.GetCount(); ++k) {
        if (!m_origines.GetSel(k)) continue;
        for (int j = 0; j < 3; ++j) {
            // The register that drives principal axis j; a negative value means there is none, and
            // that component of the translation is dropped.
            const int r = axes.GetAxe(j);
            if (r < 0) continue;
            // Every column of a controller axis driven by that register.
            for (int c = 0; c < colonnes; ++c) {
                if (m_pMachineEnvironnement->GetRegistreAxeControleur(0, c + 1) != r) continue;
                // Rows and columns count from 1 here: list item 2 and column index 0 address row
                // 3, column 1.
                const int cellule[3] = {k + 1, c + 1, 0};
                const int index = origines->IndexLineaire(cellule);
                const CValeur* valeur = m_pEnvironnement->GetOrigines().GetValeur(index);
                // An origin without a value counts as 0, so a translation of 25 gives it 25; one
                // at 100 becomes 125.
                const double avant = valeur ? valeur->GetFloat() : 0.0;
                m_pEnvironnement->GetOrigines().SetValeur(index, float(avant + (j == 0   ? translation.x
                                                                                : j == 1 ? translation.y
                                                                                         : translation.z)));
            }
        }
    }
}

void CPositionDlg::OnOK()
{
    CWaitCursor attente;
    if (m_pGamme) {
        // i advances for each placeable element and for no other, which keeps it equal to
        // IndexPlacable without a search each time.
        UINT i = 0;
        for (NCNoeudListeD<NCGammeElement*>* n = m_pGamme->GetListe().GetPremier(); n; n = n->Suivant())
            if (IsPlacable(n->valeur)) {
                if (const NCMiseEnPosition* courante = m_courantes.Element(i++))
                    static_cast<NCGammeElementMep*>(n->valeur)->SetMiseEnPosition(*courante);
            }
        m_pGamme->SetModifie(true);
    }
    // The shift uses the translation shown in the edits, as a whole, not its difference from the
    // opening placement: an X of 30 adds 30 to each selected origin even if the dialog opened at
    // 30.
    if (m_pEnvironnement) DecaleOrigines(GetPlacementEdits().GetRepere().GetOrigine());
    // The states are recalculated after the placements and origins have been written.
    if (NCConsult::ListeRecords* records = m_pGamme ? m_pGamme->GetListeRecordsCourante() : nullptr)
        records->CalculeEtatsOptim();
    // Returns to the position memorised in OnInitDialog, before the views are synchronised.
    if (auto* selection = dynamic_cast<NCGammeSelection*>(m_pGamme)) selection->RestaurePosition();
    GetServicesVues().SynchroniseVues();
    ReinitialiseArbre();
    // Hidden; the application keeps the dialog until its next tool dialog.
    ShowWindow(SW_HIDE);
}

// Puts the opening state back for all listed elements, not just the selected ones, then closes the
// dialog.
void CPositionDlg::OnCancel()
{
    // The whole list becomes the selection, so that ReconstruitMobiles finds the record of each
    // element, including those moved earlier and since deselected.
    m_selection.Vide();
    for (int i = 0; i < m_elements.GetCount(); ++i) *m_selection.AjouteElement() = ElementItem(i);
    ReconstruitMobiles();
    UINT i = 0;
    NCNoeudListeD<NCMiseEnPosition*>* record = m_records.GetPremier();
    for (NCNoeudListeD<NCGammeElementMep*>* n = m_selection.GetPremier(); n;
         n = n->Suivant(), ++i, record = record ? record->Suivant() : nullptr) {
        NCGammeElementMep* element = n->valeur;
        const NCMiseEnPosition* ouverture = m_ouverture.Element(UINT(IndexPlacable(element)));
        if (!element || !ouverture) continue;
        element->SetMiseEnPosition(*ouverture);
        // The element and its record are restored together; restoring one alone would leave the
        // plan and its record store with different placements.
        if (record && record->valeur) *record->valeur = *ouverture;
        // A machine's base goes straight back to its saved frame; no difference needs working out
        // as in AppliquePlacement.
        if (IsMachine(element) && Attribut(element))
            if (const NCRepere3D* base = m_bases.Element(UINT(IndexMachine(element)))) PlaceBaseMachine(element, *base);
    }
    m_courantes = m_ouverture;
    if (auto* selection = dynamic_cast<NCGammeSelection*>(m_pGamme)) selection->RestaurePosition();
    GetServicesVues().SynchroniseVues();
    ReinitialiseArbre();
    ShowWindow(SW_HIDE);
    // A dialog registered as the positioning panel is closed by the application; otherwise it
    // destroys its own window. The window's end leads to PostNcDestroy, which deletes the object,
    // so no member may be used after this point.
    if (NCServicesPanneaux* application = GetServicesPanneaux();
        application && application->GetPanneauPositionnement() == this)
        application->FermePanneaux();
    else
        DestroyWindow();
}

BOOL CPositionDlg::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg && pMsg->message == WM_KEYDOWN) {
        CWnd* focus = CWnd::GetFocus();
        // Enter accepts the dialog only when the OK button has the focus. Elsewhere it moves to
        // the next control, which makes a step edit lose the focus and so pass its value to the
        // spins.
        if (pMsg->wParam == VK_RETURN) {
            if (focus && focus->GetDlgCtrlID() == IDOK)
                OnOK();
            else
                NextDlgCtrl();
            return TRUE;
        }
        if (pMsg->wParam == VK_CONTROL || pMsg->wParam == VK_ESCAPE || pMsg->wParam == VK_DELETE) {
            // Straight to the focused control, so that Escape never closes the dialog.
            if (focus) focus->SendMessage(pMsg->message, pMsg->wParam, pMsg->lParam);
            // TRUE marks the key as handled, so it is not dispatched a second time.
            return TRUE;
        }
    }
    return CDialog::PreTranslateMessage(pMsg);
}

void CPositionDlg::PostNcDestroy()
{
    // The application's pointer is cleared only if it still designates this dialog, so that
    // another one registered since is not lost. This must precede the deletion.
    if (NCServicesPanneaux* application = GetServicesPanneaux();
        application && application->GetPanneauPositionnement() == this)
        application->SetPanneauPositionnement(nullptr);
    // The object deletes itself with its window, so it has to be allocated with new and must not
    // be deleted by its creator as well.
    delete this;
}
