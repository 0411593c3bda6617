/*
 * Edits the two corners of a box element through six fields, and can fill them from the plan's
 * parts or from the recorded path. Each source ends the same way: the corners go into the element
 * with SetBoite, then Rafraichit reads them back into the fields and reports the change. The
 * element therefore holds the values, and the fields are a copy of them, except while the user
 * types. BoiteTrajectoireObjet stands apart from the class because the cylinder page calls it too.
 */
#include "ui/setup/CElementBrutCubeDlg.h"

#include "plan/current/NCConstructeurTrajectoire.h"
#include "plan/elements/NCGammeMachine.h"
#include "plan/elements/NCGammePiece.h"
#include "plan/process/NCGamme.h"
#include "machine/model/NCMachine.h"
#include "platform/ui/WinControles.h"
#include "scene/objects/NCMiseEnPosition.h"
#include "scene/sets/NCObjetElement.h"
#include "services/application/ObjetsProgramme.h"
#include "ui/ressources/NumerosFenetres.h"
#include "ui/setup/CBrutDlgPositionXP.h"
#include "ui/setup/CDefinitionObjetDlg.h"
#include "ui/setup/CObjetDlg.h"
#include "ui/controls/ControlesSimulation.h"

namespace {
// The order must match the array of values in Rafraichit, which pairs them by index; OnCommand
// uses the same table to recognise a limit field.
constexpr int kChamps[6] = {CElementBrutCubeDlg::IDC_XMIN, CElementBrutCubeDlg::IDC_YMIN,
                            CElementBrutCubeDlg::IDC_ZMIN, CElementBrutCubeDlg::IDC_XMAX,
                            CElementBrutCubeDlg::IDC_YMAX, CElementBrutCubeDlg::IDC_ZMAX};
constexpr float kDepart = 10000.0f;
} // namespace

// Goes from the placement page to the machine and table numbers, then to the plan's machine and
// its first state. Each link is tested, and a failure returns false before the path is queried.
bool BoiteTrajectoireObjet(CObjetDlg* dialogue, NCVecteur3D& mini, NCVecteur3D& maxi)
{
    NCMiseEnPosition mep;
    if (!dialogue || !dialogue->GetPagePosition()) return false;
    dialogue->GetPagePosition()->GetMiseEnPosition(&mep);
    int table = 0, machine = 0;
    mep.GetNumeros(table, machine);
    NCGamme* gamme = GetGammeCourante();
    // The number comes from the placement, so it is checked against the plan's machine count
    // before it serves as an index: with two machines, 0 and 1 pass.
    if (!gamme || machine < 0 || machine >= gamme->GetNbElements(NCGammeElement::TYPE_MACHINE)) return false;
    auto* element = static_cast<NCGammeMachine*>(gamme->GetElement(machine, NCGammeElement::TYPE_MACHINE));
    NCMachine* definition = element ? element->GetMachine() : nullptr;
    NCEtat* etat = gamme->GetEtat(0);
    if (!definition || !etat || table < 0 || table >= int(definition->GetNbTables())) return false;
    return BoiteTrajectoire(*etat, machine, table, mini, maxi);
}

// The derived fixture page passes its own template to the other constructor and keeps these
// control ids.
CElementBrutCubeDlg::CElementBrutCubeDlg(CDefinitionObjetDlg* pDefinition) : CElementBrutCubeDlg(379, pDefinition) {}

CElementBrutCubeDlg::CElementBrutCubeDlg(UINT nIDTemplate, CDefinitionObjetDlg* pDefinition)
    : CElementDlg(nIDTemplate, pDefinition)
{
}

BOOL CElementBrutCubeDlg::OnInitDialog()
{
    CElementDlg::OnInitDialog();
    EcritTextes(*this, {{1476, 2, MsgLimitesBoite::GROUPE, MsgLimitesBoite::XMIN, 0},
                        {1477, 2, MsgLimitesBoite::GROUPE, MsgLimitesBoite::YMIN, 0},
                        {1478, 2, MsgLimitesBoite::GROUPE, MsgLimitesBoite::ZMIN, 0},
                        {1482, 2, MsgLimitesBoite::GROUPE, MsgLimitesBoite::XMAX, 0},
                        {1483, 2, MsgLimitesBoite::GROUPE, MsgLimitesBoite::YMAX, 0},
                        {1484, 2, MsgLimitesBoite::GROUPE, MsgLimitesBoite::ZMAX, 0},
                        {IDC_RECUP_TRAJ, 2, MsgLimitesBoite::GROUPE, MsgLimitesBoite::AUTOUR_TRAJECTOIRE, 0},
                        {IDC_RECUP_COORD, 2, MsgLimitesBoite::GROUPE, MsgLimitesBoite::AUTOUR_PIECES, 0}});
    return TRUE;
}

void CElementBrutCubeDlg::Rafraichit()
{
    NCObjetElement* e = Element();
    if (!e || !m_hWnd) return;
    NCVecteur3D a, b;
    e->GetBoite(a, b);
    const float valeurs[6] = {a.x, a.y, a.z, b.x, b.y, b.z};
    for (int i = 0; i < 6; ++i) EcritChamp(kChamps[i], valeurs[i]);
    // Runs on a plain display as well as after an edit, so the owning dialog is refreshed each
    // time the page is filled.
    m_pDefinition->ElementModifie();
}

void CElementBrutCubeDlg::Applique()
{
    NCObjetElement* e = Element();
    if (!e) return;
    // The corners are stored without comparing them; IsValide does that from the fields.
    e->SetBoite(NCVecteur3D(LitChamp(IDC_XMIN), LitChamp(IDC_YMIN), LitChamp(IDC_ZMIN)),
                NCVecteur3D(LitChamp(IDC_XMAX), LitChamp(IDC_YMAX), LitChamp(IDC_ZMAX)));
    Rafraichit();
}

bool CElementBrutCubeDlg::IsValide()
{
    // Without a window there are no fields to read, so the page raises no objection. Equal limits
    // are accepted below, as in a box from 0 to 0.
    if (!m_hWnd) return true;
    return LitChamp(IDC_XMAX) >= LitChamp(IDC_XMIN) && LitChamp(IDC_YMAX) >= LitChamp(IDC_YMIN) &&
           LitChamp(IDC_ZMAX) >= LitChamp(IDC_ZMIN);
}

void CElementBrutCubeDlg::OnRecupCoordonnees()
{
    NCObjetElement* e = Element();
    NCGamme* gamme = GetGammeCourante();
    if (!e || !gamme) return;
    // The corners start inverted so that the minimum and maximum below can close in on the parts'
    // boxes.
    NCVecteur3D mini(kDepart, kDepart, kDepart), maxi(-kDepart, -kDepart, -kDepart);
    bool trouve = false;
    for (NCNoeudListeD<NCGammeElement*>* n = gamme->GetListe().GetPremier(); n; n = n->Suivant()) {
        NCGammeElement* element = n->valeur;
        if (!element || element->GetType() != NCGammeElement::TYPE_PIECE || !element->IsCharge()) continue;
        NCVecteur3D a, b;
        if (!static_cast<NCGammePiece*>(element)->GetBoite(a, b, true)) continue;
        // All three axes must be inverted, or all three equal, for a part to be skipped. A flat
        // box from (0,0,0) to (100,50,0) is neither and still counts.
        const bool vide = a.x > b.x && a.y > b.y && a.z > b.z;
        const bool point = a.x == b.x && a.y == b.y && a.z == b.z;
        if (vide || point) continue;
        // Boxes spanning 0 to 50 and 30 to 120 in X give 0 to 120.
        mini = NCVecteur3D(std::min(mini.x, a.x), std::min(mini.y, a.y), std::min(mini.z, a.z));
        maxi = NCVecteur3D(std::max(maxi.x, b.x), std::max(maxi.y, b.y), std::max(maxi.z, b.z));
        trouve = true;
    }
    // Without a usable part the inverted start corners would be written into the element.
    if (!trouve) return;
    e->SetBoite(mini, maxi);
    Rafraichit();
}

void CElementBrutCubeDlg::OnRecupTraj()
{
    NCObjetElement* e = Element();
    NCVecteur3D a, b;
    if (!e || !BoiteTrajectoireObjet(m_pDefinition->GetDialogue(), a, b)) return;
    e->SetBoite(a, b);
    Rafraichit();
}

BOOL CElementBrutCubeDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    // Leaving a field applies all six, whether or not its text changed.
    if (code == EN_KILLFOCUS && std::find(std::begin(kChamps), std::end(kChamps), id) != std::end(kChamps)) {
        Applique();
        return TRUE;
    }
    if (code == BN_CLICKED && id == IDC_RECUP_COORD) return OnRecupCoordonnees(), TRUE;
    if (code == BN_CLICKED && id == IDC_RECUP_TRAJ) return OnRecupTraj(), TRUE;
    return CElementDlg::OnCommand(wParam, lParam);
}
