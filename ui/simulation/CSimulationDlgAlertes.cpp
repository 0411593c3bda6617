/*
 * Binds the property page's controls to the NCAlerteParam of one simulation element, and keeps
 * options that depend on each other consistent. Remplit shows the stored values, then greys
 * controls in successive steps according to the engine type and the checked boxes. The handlers
 * store each click at once and adjust the linked boxes and parameters themselves. Two rules run
 * through the page: some alerts require another one, and the tool alerts exclude the length
 * options under the holder. DisponibiliteOutils and ChoisitLongueur carry out that second rule.
 */
#include "ui/simulation/CSimulationDlgAlertes.h"

#include "plan/elements/NCGammeSimulation.h"
#include "plan/process/NCGamme.h"
#include "platform/ui/CSpinButtonCtrl.h"
#include "scene/settings/NCAffichageParam.h"
#include "scene/settings/NCAlerteParam.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/ressources/NumerosFenetres.h"

// The spin button has no entry here: the guard distance is stored from its edit box when that
// loses focus.
BEGIN_MESSAGE_MAP(CSimulationDlgAlertes, CPropertyPage)
ON_BN_CLICKED(IDC_OUTILS, OnOutils)
ON_BN_CLICKED(IDC_RAPIDE, OnRapide)
ON_BN_CLICKED(IDC_BROCHE, OnBroche)
ON_BN_CLICKED(IDC_NON_COUPANT, OnNonCoupant)
ON_BN_CLICKED(IDC_MARQUE, OnMarque)
ON_BN_CLICKED(IDC_QUEUE, OnQueue)
ON_BN_CLICKED(IDC_BRIDE_ZBUFFER, OnBrideZBuffer)
ON_BN_CLICKED(IDC_VOLUME, OnVolume)
ON_BN_CLICKED(IDC_ATTACHEMENT, OnAttachement)
ON_BN_CLICKED(IDC_ENLEVEMENT, OnEnlevement)
ON_BN_CLICKED(IDC_VERIFIE_LONGUEUR, OnVerifieLongueur)
ON_BN_CLICKED(IDC_CALCULE_LONGUEUR, OnCalculeLongueur)
ON_EN_KILLFOCUS(IDC_DISTANCE, OnDistance)
END_MESSAGE_MAP()

namespace {

using Page = CSimulationDlgAlertes;
// The alerts that depend on IDC_OUTILS, greyed together when it is unchecked. The int casts make
// auto deduce a list of int instead of a list of the page's enum. At namespace scope the array
// behind the list lives as long as the program.
constexpr auto GROUPE_OUTILS = {int(Page::IDC_NON_COUPANT), int(Page::IDC_BROCHE), int(Page::IDC_RAPIDE),
                                int(Page::IDC_MARQUE),      int(Page::IDC_QUEUE),  int(Page::IDC_VOLUME)};
// The controls of the guard distance, which ActiveGarde switches as one block.
constexpr auto GARDE = {int(Page::IDC_DISTANCE), int(Page::IDC_SPIN_DISTANCE), int(Page::IDC_LIBELLE_DISTANCE),
                        int(Page::IDC_UNITE)};

} // namespace

// The page keeps the pointer without owning it, so the element must outlive the page. Null is
// accepted, and the handlers then do nothing.
CSimulationDlgAlertes::CSimulationDlgAlertes(NCGammeSimulation* element) : CPropertyPage(IDD), m_pElement(element) {}

NCAlerteParam* CSimulationDlgAlertes::Alertes() const { return m_pElement ? m_pElement->GetAlerteParam() : nullptr; }

unsigned int CSimulationDlgAlertes::Type() const { return m_pElement ? m_pElement->GetTypeSimulation() : 0; }

BOOL CSimulationDlgAlertes::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    EcritTextes(
        *this, {{IDC_OUTILS, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::ALERTES,
                 MsgParametresUsinage::ALERTES_OUTIL},
                {IDC_RAPIDE, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::ALERTES,
                 MsgParametresUsinage::COUPE_RAPIDE},
                {IDC_BROCHE, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::ALERTES,
                 MsgParametresUsinage::BROCHE_ARRETEE},
                {IDC_NON_COUPANT, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::ALERTES,
                 MsgParametresUsinage::PARTIE_NON_COUPANTE_MATIERE},
                {IDC_MARQUE, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::ALERTES,
                 MsgParametresUsinage::MARQUE_ALERTE},
                {IDC_QUEUE, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::ALERTES,
                 MsgParametresUsinage::PARTIE_NON_COUPANTE_TANGENTE},
                {IDC_ATTACHEMENT, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::ALERTES,
                 MsgParametresUsinage::ATTACHEMENT_MATIERE},
                {IDC_BRIDE_ZBUFFER, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::ALERTES,
                 MsgParametresUsinage::BRIDE_TOUCHEE},
                {IDC_VOLUME, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::ALERTES,
                 MsgParametresUsinage::VOLUME_LIMITE_OUTIL_ATTEINT},
                {IDC_ENLEVEMENT, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::ALERTES,
                 MsgParametresUsinage::ENLEVEMENT_MATIERE_ALERTE},
                {IDC_VERIFIE_LONGUEUR, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::ALERTES,
                 MsgParametresUsinage::VERIFIER_LONGUEUR_SOUS_ATTACHEMENT},
                {IDC_UNITE, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::ALERTES, MsgParametresUsinage::MM_2},
                {IDC_CALCULE_LONGUEUR, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::ALERTES,
                 MsgParametresUsinage::CALCULER_LONGUEUR_MINIMALE_SOUS},
                {IDC_LIBELLE_DISTANCE, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::ALERTES,
                 MsgParametresUsinage::DISTANCE_GARDE}});
    // Set before Remplit gives the spin button its position, because the control holds that
    // position within its range.
    if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_SPIN_DISTANCE))) spin->SetRange32(0, 10000);
    Remplit();
    return TRUE;
}

// The engine type and the simulation thread may have changed while the page was hidden, and both
// decide which boxes are available.
BOOL CSimulationDlgAlertes::OnSetActive()
{
    const BOOL r = CPropertyPage::OnSetActive();
    Remplit();
    return r;
}

void CSimulationDlgAlertes::ActiveGarde(bool actif)
{
    for (int id : GARDE) ActiveControle(*this, id, actif);
}

// Later steps override earlier ones, so their order is part of the result: the engine sets the
// base, then the tool box, the kit test and finally the holder box grey more. Outside the kit
// engine this also clears stored length options.
void CSimulationDlgAlertes::Remplit()
{
    NCAlerteParam* a = Alertes();
    if (!a || !GetSafeHwnd()) return;
    const unsigned int t = Type();
    CocheControle(*this, IDC_OUTILS, a->IsCollisionsOutils());
    CocheControle(*this, IDC_RAPIDE, a->IsRapide());
    CocheControle(*this, IDC_BROCHE, a->IsBroche());
    CocheControle(*this, IDC_NON_COUPANT, a->IsNonCoupant());
    CocheControle(*this, IDC_MARQUE, a->IsMarqueAlerte());
    CocheControle(*this, IDC_QUEUE, a->IsQueueTangente());
    CocheControle(*this, IDC_VOLUME, a->IsVolumeLimite());
    CocheControle(*this, IDC_BRIDE_ZBUFFER, a->IsBrideZBuffer());
    CocheControle(*this, IDC_ATTACHEMENT, a->IsAttachement());
    CocheControle(*this, IDC_VERIFIE_LONGUEUR, a->IsVerifieLongueur());
    CocheControle(*this, IDC_CALCULE_LONGUEUR, a->IsCalculeLongueurMin());
    // This box has no parameter of its own. It stands for the absence of a length option under the
    // holder, hence the negation.
    CocheControle(*this, IDC_ENLEVEMENT, !a->IsLongueurSousAttachement());
    // The edit box and the spin button both receive the distance, so that the next click on an
    // arrow starts from the stored value.
    EcritEntierControle(*this, IDC_DISTANCE, a->GetDistanceGarde());
    if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_SPIN_DISTANCE))) spin->SetPos(a->GetDistanceGarde());

    // With these two engines the mark box is not a free choice: it shows the same state as
    // IDC_RAPIDE.
    const bool marqueSuitRapide =
        t == NCGammeSimulation::SIMULATION_MULTI_COUPE || t == NCGammeSimulation::SIMULATION_ZBUFFER;
    // With a simulation thread the stored choices stay visible but greyed. The early return also
    // skips the steps below that write to the parameters.
    if (IsThreadSimulation()) {
        ActiveControles(*this, {IDC_OUTILS, IDC_NON_COUPANT, IDC_BROCHE, IDC_RAPIDE, IDC_MARQUE, IDC_QUEUE, IDC_VOLUME},
                        false);
        if (marqueSuitRapide) CocheControle(*this, IDC_MARQUE, IsCoche(*this, IDC_RAPIDE));
        ActiveControles(*this, {IDC_ATTACHEMENT, IDC_ENLEVEMENT, IDC_VERIFIE_LONGUEUR, IDC_CALCULE_LONGUEUR}, false);
        ActiveControles(*this, {IDC_DISTANCE, IDC_LIBELLE_DISTANCE, IDC_UNITE}, false);
        return;
    }
    // No alert on this page can be chosen with the dynamic engine. The stored values are left as
    // they are, ready for another engine.
    if (t == NCGammeSimulation::SIMULATION_DYNAMIQUE) {
        ActiveControles(*this,
                        {IDC_OUTILS, IDC_RAPIDE, IDC_BROCHE, IDC_NON_COUPANT, IDC_MARQUE, IDC_QUEUE, IDC_BRIDE_ZBUFFER,
                         IDC_VOLUME, IDC_ATTACHEMENT, IDC_ENLEVEMENT, IDC_VERIFIE_LONGUEUR, IDC_CALCULE_LONGUEUR,
                         IDC_DISTANCE, IDC_SPIN_DISTANCE, IDC_UNITE, IDC_LIBELLE_DISTANCE},
                        false);
        return;
    }
    // Base state for the remaining engines. IDC_QUEUE and the two length boxes are missing from it
    // because they depend on the engine, which the next test settles.
    ActiveControles(
        *this,
        {IDC_OUTILS, IDC_NON_COUPANT, IDC_BROCHE, IDC_RAPIDE, IDC_MARQUE, IDC_ATTACHEMENT, IDC_ENLEVEMENT, IDC_VOLUME},
        true);
    // The Z-buffer engine gives each tool's removed volume too, so its volume alert stays.
    if (t == NCGammeSimulation::SIMULATION_ZBUFFER) {
        ActiveControles(*this, {IDC_QUEUE, IDC_VERIFIE_LONGUEUR, IDC_CALCULE_LONGUEUR}, false);
        ActiveGarde(false);
        CocheControle(*this, IDC_MARQUE, IsCoche(*this, IDC_RAPIDE));
        ActiveControle(*this, IDC_MARQUE, false);
    } else {
        ActiveControles(*this, {IDC_QUEUE, IDC_VERIFIE_LONGUEUR, IDC_CALCULE_LONGUEUR}, true);
        // The guard distance is of use only with one of the two length options, so it is enabled
        // when either is checked.
        ActiveGarde(IsCoche(*this, IDC_VERIFIE_LONGUEUR) || IsCoche(*this, IDC_CALCULE_LONGUEUR));
        if (t == NCGammeSimulation::SIMULATION_MULTI_COUPE) {
            CocheControle(*this, IDC_MARQUE, IsCoche(*this, IDC_RAPIDE));
            ActiveControle(*this, IDC_MARQUE, false);
        }
    }
    // Must follow the engine steps, which enable several of these boxes without looking at
    // IDC_OUTILS.
    if (!IsCoche(*this, IDC_OUTILS)) ActiveControles(*this, GROUPE_OUTILS, false);
    // Applies the same exclusion as ChoisitLongueur: while a length option is in force under the
    // holder, the tool alerts cannot be switched on.
    if (a->IsAttachement() && a->IsLongueurSousAttachement()) ActiveControle(*this, IDC_OUTILS, false);
    if (t != NCGammeSimulation::SIMULATION_KIT) {
        // The length under the holder is computed by the solid-machining kit engine only.
        a->SetVerifieLongueur(false);
        a->SetCalculeLongueurMin(false);
        // With both length options cleared, the remaining choice of the three is shown as
        // selected.
        CocheControle(*this, IDC_ENLEVEMENT, true);
        CocheControles(*this, {IDC_VERIFIE_LONGUEUR, IDC_CALCULE_LONGUEUR}, false);
        ActiveControles(*this, {IDC_VERIFIE_LONGUEUR, IDC_CALCULE_LONGUEUR}, false);
        ActiveGarde(false);
    }
    // Comes last because the three choices under the holder mean nothing without the holder alert,
    // whatever the engine steps have enabled.
    if (!IsCoche(*this, IDC_ATTACHEMENT)) {
        ActiveControles(*this, {IDC_ENLEVEMENT, IDC_VERIFIE_LONGUEUR, IDC_CALCULE_LONGUEUR}, false);
        ActiveGarde(false);
    }
}

// The two directions are not symmetric. Making the tool alerts unavailable also clears their main
// switch, in the box and in the parameters. Making them available again only enables that box, so
// the user has to check it again.
void CSimulationDlgAlertes::DisponibiliteOutils(bool disponible)
{
    NCAlerteParam* a = Alertes();
    if (!a) return;
    if (disponible) {
        ActiveControle(*this, IDC_OUTILS, true);
        // The group follows the main box: if an earlier call with false cleared it, the group
        // stays greyed until OnOutils runs.
        ActiveControles(*this, GROUPE_OUTILS, IsCoche(*this, IDC_OUTILS));
        return;
    }
    a->SetCollisionsOutils(false);
    CocheControle(*this, IDC_OUTILS, false);
    ActiveControle(*this, IDC_OUTILS, false);
    ActiveControles(*this, GROUPE_OUTILS, false);
}

void CSimulationDlgAlertes::OnOutils()
{
    NCAlerteParam* a = Alertes();
    if (!a) return;
    const bool coche = IsCoche(*this, IDC_OUTILS);
    const unsigned int t = Type();
    // Only the main switch is stored. The individual alerts keep their values while greyed, so
    // checking the box again brings back the former choices.
    a->SetCollisionsOutils(coche);
    if (!coche) {
        ActiveControles(*this, GROUPE_OUTILS, false);
        return;
    }
    ActiveControles(*this, {IDC_NON_COUPANT, IDC_BROCHE, IDC_RAPIDE}, true);
    // The mark can be clicked only with engines that do not tie it to the rapid alert.
    ActiveControle(*this, IDC_MARQUE,
                   t != NCGammeSimulation::SIMULATION_MULTI_COUPE && t != NCGammeSimulation::SIMULATION_ZBUFFER);
    ActiveControles(*this, {IDC_VOLUME, IDC_QUEUE}, t != NCGammeSimulation::SIMULATION_ZBUFFER);
}

void CSimulationDlgAlertes::OnRapide()
{
    NCAlerteParam* a = Alertes();
    if (!a) return;
    const bool coche = IsCoche(*this, IDC_RAPIDE);
    a->SetRapide(coche);
    // The mark depends on the rapid alert, so clearing the second clears the first. OnMarque
    // handles the opposite direction.
    if (!coche && a->IsMarqueAlerte()) {
        CocheControle(*this, IDC_MARQUE, false);
        a->SetMarqueAlerte(false);
    }
    if (Type() == NCGammeSimulation::SIMULATION_MULTI_COUPE) {
        // OnMarque reads the box, so the box must be set first. Checking the rapid alert here
        // stores the rapid flag, checks the mark box, and OnMarque then stores the mark;
        // unchecking clears both the same way.
        CocheControle(*this, IDC_MARQUE, coche);
        OnMarque();
    }
}

void CSimulationDlgAlertes::OnBroche()
{
    if (NCAlerteParam* a = Alertes()) a->SetBroche(IsCoche(*this, IDC_BROCHE));
}

void CSimulationDlgAlertes::OnNonCoupant()
{
    NCAlerteParam* a = Alertes();
    if (!a) return;
    const bool coche = IsCoche(*this, IDC_NON_COUPANT);
    a->SetNonCoupant(coche);
    // The IDC_QUEUE alert cannot stand without this one, so unchecking here clears both. Checking
    // it leaves IDC_QUEUE as it was.
    if (!coche) {
        CocheControle(*this, IDC_QUEUE, false);
        a->SetQueueTangente(false);
    }
}

void CSimulationDlgAlertes::OnMarque()
{
    NCAlerteParam* a = Alertes();
    if (!a) return;
    const bool coche = IsCoche(*this, IDC_MARQUE);
    a->SetMarqueAlerte(coche);
    // Checking the mark switches the rapid alert on as well. The box and parameter are set
    // directly, without calling OnRapide, so the two handlers cannot call each other in a loop.
    if (coche && !a->IsRapide()) {
        CocheControle(*this, IDC_RAPIDE, true);
        a->SetRapide(true);
    }
}

void CSimulationDlgAlertes::OnQueue()
{
    NCAlerteParam* a = Alertes();
    if (!a) return;
    const bool coche = IsCoche(*this, IDC_QUEUE);
    a->SetQueueTangente(coche);
    // Counterpart of OnNonCoupant: checking this alert brings in the one it depends on, while
    // unchecking it leaves that one alone.
    if (coche && !a->IsNonCoupant()) {
        CocheControle(*this, IDC_NON_COUPANT, true);
        a->SetNonCoupant(true);
    }
}

void CSimulationDlgAlertes::OnBrideZBuffer()
{
    if (NCAlerteParam* a = Alertes()) a->SetBrideZBuffer(IsCoche(*this, IDC_BRIDE_ZBUFFER));
}

// The volume alert needs the removed volume, so checking it also turns on the calculation owned by
// the display parameters. Unchecking does not turn it off, since the display page offers it
// separately. A non-null alert object already implies that m_pElement is set.
void CSimulationDlgAlertes::OnVolume()
{
    NCAlerteParam* a = Alertes();
    if (!a) return;
    const bool coche = IsCoche(*this, IDC_VOLUME);
    a->SetVolumeLimite(coche);
    if (coche && m_pElement->GetAffichageParam()) m_pElement->GetAffichageParam()->SetCalculVolume(true);
}

void CSimulationDlgAlertes::OnAttachement()
{
    NCAlerteParam* a = Alertes();
    if (!a) return;
    // Read before anything else, because the branch for the other engines checks this box further
    // down and the state at the time of the click would be lost.
    const bool enlevementAvant = IsCoche(*this, IDC_ENLEVEMENT);
    const bool coche = IsCoche(*this, IDC_ATTACHEMENT);
    a->SetAttachement(coche);
    // Tool alerts become unavailable only if the holder alert is on and a length option is stored.
    // In the other cases their main box is enabled again, with the check it has.
    DisponibiliteOutils(!(coche && a->IsLongueurSousAttachement()));
    // Only greys the dependent controls. The stored length option is kept, so checking the holder
    // alert again takes it into account.
    if (!coche) {
        ActiveControles(*this, {IDC_ENLEVEMENT, IDC_VERIFIE_LONGUEUR, IDC_CALCULE_LONGUEUR}, false);
        ActiveGarde(false);
        return;
    }
    ActiveControle(*this, IDC_ENLEVEMENT, true);
    // The length options belong to the kit engine. For any other engine they are cleared in the
    // parameters and boxes, and IDC_ENLEVEMENT becomes the selected choice.
    if (Type() == NCGammeSimulation::SIMULATION_KIT) {
        ActiveControles(*this, {IDC_VERIFIE_LONGUEUR, IDC_CALCULE_LONGUEUR, IDC_LIBELLE_DISTANCE}, true);
    } else {
        a->SetVerifieLongueur(false);
        a->SetCalculeLongueurMin(false);
        CocheControles(*this, {IDC_VERIFIE_LONGUEUR, IDC_CALCULE_LONGUEUR}, false);
        ActiveControles(*this, {IDC_VERIFIE_LONGUEUR, IDC_CALCULE_LONGUEUR, IDC_LIBELLE_DISTANCE}, false);
        CocheControle(*this, IDC_ENLEVEMENT, true);
    }
    // The distance can be edited if a length option was selected at the click, which shows as
    // IDC_ENLEVEMENT being unchecked.
    ActiveControles(*this, {IDC_DISTANCE, IDC_SPIN_DISTANCE, IDC_UNITE}, !enlevementAvant);
}

// Acts like a radio button: the box is checked again whatever the click did to it, and the way to
// leave this choice is to pick a length option. The tool alerts become available again but are not
// switched back on.
void CSimulationDlgAlertes::OnEnlevement()
{
    NCAlerteParam* a = Alertes();
    if (!a) return;
    a->SetVerifieLongueur(false);
    a->SetCalculeLongueurMin(false);
    CocheControle(*this, IDC_ENLEVEMENT, true);
    CocheControles(*this, {IDC_VERIFIE_LONGUEUR, IDC_CALCULE_LONGUEUR}, false);
    ActiveGarde(false);
    DisponibiliteOutils(true);
}

void CSimulationDlgAlertes::OnVerifieLongueur() { ChoisitLongueur(true); }

void CSimulationDlgAlertes::OnCalculeLongueur() { ChoisitLongueur(false); }

// Selects exactly one of the two length options and keeps the three boxes exclusive. With verifie
// true, the check flag is set, the minimum length flag is cleared, and only IDC_VERIFIE_LONGUEUR
// remains checked. Clicking the selected box again leads to the same state, so it cannot be
// unchecked by itself.
void CSimulationDlgAlertes::ChoisitLongueur(bool verifie)
{
    NCAlerteParam* a = Alertes();
    if (!a) return;
    a->SetVerifieLongueur(verifie);
    a->SetCalculeLongueurMin(!verifie);
    CocheControle(*this, IDC_VERIFIE_LONGUEUR, verifie);
    CocheControle(*this, IDC_CALCULE_LONGUEUR, !verifie);
    CocheControle(*this, IDC_ENLEVEMENT, false);
    // Needed here because IDC_ENLEVEMENT, when it was the selected choice, had greyed the
    // distance.
    ActiveGarde(true);
    // Tool alerts and the length under the holder exclude each other.
    DisponibiliteOutils(false);
}

// Runs when the edit box loses focus, so a half-typed number is not stored.
void CSimulationDlgAlertes::OnDistance()
{
    if (NCAlerteParam* a = Alertes()) a->SetDistanceGarde(LitEntierControle(*this, IDC_DISTANCE));
}
