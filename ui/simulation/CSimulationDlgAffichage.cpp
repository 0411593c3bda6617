/*
 * Binds the property page's controls to the NCAffichageParam of one NCGammeSimulation. Remplit
 * copies the parameters into the controls and decides which controls are enabled, from the engine
 * type, the current plan, the active view and IsThreadSimulation. The On... handlers go the other
 * way: each writes its change straight to the parameters, so there is no separate apply step. The
 * three picture modes are exclusive, and each mode handler enables its own input and greys the
 * others. The machine list drives the channel list, while the stock and part lists come from the
 * plan's state 0.
 */
#include "ui/simulation/CSimulationDlgAffichage.h"

#include <algorithm>
#include <cmath>

#include "core/files/TexteValeurs.h"
#include "core/files/UtilitairesTexte.h"
#include "machine/records/ListeRecords.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/NCAttribut.h"
#include "machine/state/NCAttributMep.h"
#include "machine/state/RequetesEtat.h"
#include "plan/elements/NCGammeMachine.h"
#include "plan/elements/NCGammeSimulation.h"
#include "plan/process/NCGamme.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CSliderCtrl.h"
#include "platform/ui/CStatic.h"
#include "platform/ui/WinMessages.h"
#include "platform/ui/WinTouches.h"
#include "scene/sets/NCObjetElement.h"
#include "scene/sets/NCObjetSet.h"
#include "scene/settings/NCAffichageParam.h"
#include "scene/settings/NCArretParam.h"
#include "services/messages/CMessage.h"
#include "ui/controls/ServicesApplication.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/ressources/NumerosFenetres.h"

// The block count is read when its edit box loses focus, not at each keystroke. The slider has no
// entry of its own: its moves arrive as WM_HSCROLL.
BEGIN_MESSAGE_MAP(CSimulationDlgAffichage, CPropertyPage)
ON_BN_CLICKED(IDC_TEMPS_REEL, OnTempsReel)
ON_BN_CLICKED(IDC_BLOCS, OnBlocs)
ON_BN_CLICKED(IDC_FIN, OnFin)
ON_EN_KILLFOCUS(IDC_NOMBRE_BLOCS, OnNombreBlocs)
ON_BN_CLICKED(IDC_VOLUME, OnVolume)
ON_CBN_SELCHANGE(IDC_PRECISION, OnPrecision)
ON_BN_CLICKED(IDC_CHUTE, OnChute)
ON_BN_CLICKED(IDC_WORKSPACE, OnWorkspace)
ON_BN_CLICKED(IDC_PIECES, OnPieces)
ON_CBN_SELCHANGE(IDC_MACHINE, OnMachine)
ON_CBN_SELCHANGE(IDC_CANAL, OnCanal)
ON_CBN_SELCHANGE(IDC_BRUT, OnBrut)
ON_CBN_SELCHANGE(IDC_PIECE, OnPiece)
ON_WM_HSCROLL()
END_MESSAGE_MAP()

namespace {

using Page = CSimulationDlgAffichage;
using S = NCGammeSimulation;

// Any missing link (plan, machine or its NCMachineMove) counts as 0 channels, which RemplitCanaux
// turns into an empty, greyed list.
int NombreCanaux(NCGamme* gamme, int machine)
{
    NCGammeMachine* element = gamme ? gamme->GetMachine(machine) : nullptr;
    NCMachineMove* move = element ? element->GetMachineMove() : nullptr;
    return move ? move->GetNbCanaux() : 0;
}

// A stock is named after its set, a part after the file name of its object. Anything else gives an
// empty string, which RemplitAttributs still adds as an entry.
CString NomObjet(NCAttribut* attribut)
{
    if (auto* brut = dynamic_cast<NCAttributBrut*>(attribut))
        if (auto* set = dynamic_cast<NCObjetSet*>(brut->GetObjet())) return set->GetNom();
    if (auto* piece = dynamic_cast<NCAttributPiece*>(attribut))
        if (NCObjetElement* objet = piece->GetObjet()) {
            CString chemin = objet->GetNomFichier();
            return ExtraitNomFichier(chemin);
        }
    return CString();
}

// The list of the state's attributes of a kind; its reference index selected when it has
// that many entries, else the first entry and the index set back to 0.
void RemplitAttributs(CComboBox* liste, NCEtat* etat, int type, unsigned int& reference)
{
    if (!liste) return;
    liste->ResetContent();
    // Asks for the n-th attribute of the type until none is found: with two stocks, n = 0 and 1
    // add entries and n = 2 ends the loop. A null state ends it at once, leaving the list empty.
    for (int n = 0; etat; ++n) {
        NCAttribut* a = ChercheAttributType(etat, n, type);
        if (!a) break;
        // The entry is added even when its name is empty, because the position in the list is the
        // rank stored as the reference. Skipping or sorting entries would make a selection point
        // to another attribute.
        liste->AddString(NomObjet(a));
    }
    // With two entries, reference 1 is selected as it is, while reference 2 falls to the other
    // branch, which selects entry 0 and hands 0 back to the caller.
    if (int(reference) < liste->GetCount()) {
        liste->SetCurSel(int(reference));
    } else {
        liste->SetCurSel(0);
        reference = 0;
    }
}

} // namespace

// The element is kept as a plain pointer that the page never deletes, so it must outlive the page.
// It may be null: Affichage and Type both test for it.
CSimulationDlgAffichage::CSimulationDlgAffichage(NCGammeSimulation* element) : CPropertyPage(IDD), m_pElement(element)
{
}

// A null result tells Remplit and the handlers that there is nothing to edit, and they then leave
// the parameters alone.
NCAffichageParam* CSimulationDlgAffichage::Affichage() const
{
    return m_pElement ? m_pElement->GetAffichageParam() : nullptr;
}

unsigned int CSimulationDlgAffichage::Type() const { return m_pElement ? m_pElement->GetTypeSimulation() : 0; }

// The defaults are set first, so each early return still leaves a usable range. An end time of
// 12500 gives 12.5 s; one of 40 gives 0.04 s, too short, and the upper bound stays at 3 s. Thus
// bas never exceeds haut, which the clamp in Remplit requires.
void CSimulationDlgAffichage::GetBornesTemps(const NCGamme* gamme, float& bas, float& haut)
{
    bas = 0.05f;
    haut = 3.0f;
    const NCConsult::ListeRecords* liste = gamme ? gamme->GetListeRecordsCourante() : nullptr;
    if (!liste || liste->GetNombre() == 0) return;
    const float fin = liste->GetTempsFin() / 1000.0f;
    if (fin >= 0.05f) haut = fin;
}

BOOL CSimulationDlgAffichage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    // Labels are written once here, since Remplit changes only values, checks and enabled states.
    EcritTextes(*this, {{IDC_GROUPE, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::AFFICHAGE_2,
                         MsgParametresUsinage::TYPE_AFFICHAGE},
                        {IDC_TEMPS_REEL, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::AFFICHAGE_2,
                         MsgParametresUsinage::TEMPS_REEL},
                        {IDC_LIBELLE_TEMPS, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::AFFICHAGE_2,
                         MsgParametresUsinage::TEMPS_MACHINE_ENTRE_DEUX},
                        {IDC_BLOCS, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::AFFICHAGE_2,
                         MsgParametresUsinage::IMAGE_TOUS_BLOCS},
                        {IDC_LIBELLE_BLOCS, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::AFFICHAGE_2,
                         MsgParametresUsinage::BLOCS_ENTRE_DEUX_IMAGES},
                        {IDC_FIN, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::AFFICHAGE_2,
                         MsgParametresUsinage::RENDU_FIN_USINAGE},
                        {IDC_VOLUME, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::AFFICHAGE_2,
                         MsgParametresUsinage::VOLUME_MATIERE_ENLEVEE},
                        {IDC_LIBELLE_PRECISION, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::AFFICHAGE_2,
                         MsgParametresUsinage::DEGRE_PRECISION},
                        {IDC_CHUTE, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::AFFICHAGE_2,
                         MsgParametresUsinage::GESTION_CHUTES},
                        {IDC_WORKSPACE, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::AFFICHAGE_2,
                         MsgParametresUsinage::ESPACE_TRAVAIL_PROPRE_SIMULATION},
                        {IDC_LIBELLE_MACHINE, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::AFFICHAGE_2,
                         MsgParametresUsinage::MACHINE_REFERENCE},
                        {IDC_LIBELLE_CANAL, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::AFFICHAGE_2,
                         MsgParametresUsinage::CANAL_REFERENCE},
                        {IDC_PIECES, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::AFFICHAGE_2,
                         MsgParametresUsinage::PIECES_FERMEES_COMPARAISON},
                        {IDC_LIBELLE_BRUT, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::AFFICHAGE_2,
                         MsgParametresUsinage::BRUT_SIMULE_SEUL},
                        {IDC_LIBELLE_PIECE, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::AFFICHAGE_2,
                         MsgParametresUsinage::PIECE_SIMULEE_SEULE}});
    Remplit();
    return TRUE;
}

// Filled again at each display because the parameters can change while the page is hidden: the
// alert page, for one, turns the volume calculation on when its volume alert is checked.
BOOL CSimulationDlgAffichage::OnSetActive()
{
    const BOOL r = CPropertyPage::OnSetActive();
    Remplit();
    return r;
}

// Enter would normally trigger the default button of the dialog. Here it moves to the next control
// and goes no further.
BOOL CSimulationDlgAffichage::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg && pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) {
        // Moving the focus out of the block count box also raises its EN_KILLFOCUS, so Enter
        // stores the typed number through OnNombreBlocs.
        NextDlgCtrl();
        return TRUE;
    }
    return CPropertyPage::PreTranslateMessage(pMsg);
}

// Gives slider units, not seconds: callers multiply by PAS_CURSEUR. A missing slider reads as 0.
int CSimulationDlgAffichage::PositionCurseur() const
{
    auto* curseur = dynamic_cast<CSliderCtrl*>(GetDlgItem(IDC_TEMPS));
    return curseur ? curseur->GetPos() : 0;
}

CString CSimulationDlgAffichage::TexteBulleTemps() const
{
    // Position 250 times 0.01 gives "2.50 s". The text follows the slider and not the stored time,
    // so the position must be set before this is called.
    CString texte;
    texte.Format("%.2f s", double(float(PositionCurseur()) * PAS_CURSEUR));
    return texte;
}

void CSimulationDlgAffichage::Images()
{
    // Each button has a pair of bitmaps, chosen by what IsActif reports at this moment. That is
    // why callers run this last, after they have changed the buttons.
    const std::pair<int, int> images[] = {{IDC_IMAGE_TEMPS_REEL, IsActif(*this, IDC_TEMPS_REEL) ? 769 : 770},
                                          {IDC_IMAGE_BLOCS, IsActif(*this, IDC_BLOCS) ? 771 : 772},
                                          {IDC_IMAGE_FIN, IsActif(*this, IDC_FIN) ? 773 : 774}};
    for (const auto& [id, bitmap] : images)
        if (auto* image = dynamic_cast<CStatic*>(GetDlgItem(id))) image->SetBitmapRessource(UINT(bitmap));
}

// Depends on the machine reference already stored in the parameters, so a new machine must be set
// before the call.
void CSimulationDlgAffichage::RemplitCanaux()
{
    NCAffichageParam* p = Affichage();
    CComboBox* liste = ListeControle(*this, IDC_CANAL);
    if (!p || !liste) return;
    liste->ResetContent();
    const int canaux = NombreCanaux(GetGammeCourante(), p->GetMachineReference());
    for (int c = 0; c < canaux; ++c) {
        CString texte;
        texte.Format("%s %d", GetMessage(2, MsgReferenceAffichage::GROUPE, MsgReferenceAffichage::CANAL, 0).c_str(), c);
        liste->AddString(texte);
    }
    // A reference outside the list shows channel 0, but the stored value is not changed here;
    // OnMachine does that. The list is enabled from two channels up, as a single one leaves no
    // choice.
    liste->SetCurSel(p->GetCanalReference() < canaux ? p->GetCanalReference() : 0);
    ActiveControles(*this, {IDC_CANAL, IDC_LIBELLE_CANAL}, canaux >= 2);
}

// Also writes to the parameters: references, time and mode that do not fit the current plan or
// engine are corrected on the way. The order matters, since controls are often enabled broadly
// first and greyed by later steps.
void CSimulationDlgAffichage::Remplit()
{
    NCAffichageParam* p = Affichage();
    // The method is public and can be called before the page has a window, when there would be no
    // control to fill.
    if (!p || !GetSafeHwnd()) return;
    const unsigned int t = Type();
    const bool thread = IsThreadSimulation();
    NCGamme* gamme = GetGammeCourante();
    // Stocks and parts are listed from state 0 of the plan. Without it, the machine, channel,
    // stock and part controls are all greyed.
    NCEtat* etat = gamme ? gamme->GetEtat(0) : nullptr;

    CocheControle(*this, IDC_WORKSPACE, p->IsWorkspace());
    CocheControle(*this, IDC_PIECES, p->IsPrisePieces());
    ActiveControle(*this, IDC_PIECES, !thread && t == S::SIMULATION_KIT);
    CocheControle(*this, IDC_CHUTE, p->IsGestionChute());
    ActiveControle(*this, IDC_CHUTE, t == S::SIMULATION_KIT);

    if (CComboBox* precision = ListeControle(*this, IDC_PRECISION)) {
        precision->ResetContent();
        // Degrees 1 to 5 sit at positions 0 to 4, so precision 3 is selected as index 2.
        // OnPrecision adds the 1 back.
        for (int degre = 1; degre <= 5; ++degre) {
            CString texte;
            FormateEntier(texte, degre);
            precision->AddString(texte);
        }
        precision->SetCurSel(int(p->GetPrecisionVolume()) - 1);
    }
    CocheControle(*this, IDC_VOLUME, p->IsCalculVolume());
    const bool volume = IsMoteurVolume(t) && !thread;
    ActiveControle(*this, IDC_VOLUME, volume);
    // The precision needs all of these together: an engine that computes volume, no simulation
    // thread, the calculation switched on, and the multi-cut engine. OnVolume repeats the last two
    // tests when the box is clicked.
    ActiveControles(*this, {IDC_PRECISION, IDC_LIBELLE_PRECISION},
                    volume && p->IsCalculVolume() && t == S::SIMULATION_MULTI_COUPE);

    CComboBox* machines = ListeControle(*this, IDC_MACHINE);
    // Both lists are emptied before the test below, so a page without a plan does not keep the
    // entries of an earlier one.
    if (machines) machines->ResetContent();
    if (CComboBox* canaux = ListeControle(*this, IDC_CANAL)) canaux->ResetContent();
    if (gamme && etat && machines) {
        const int nombre = gamme->GetNbMachines();
        for (int i = 0; i < nombre; ++i) {
            NCGammeMachine* element = gamme->GetMachine(i);
            // A null machine still gets a row, with its number and an empty name, so that the
            // position in the list remains the machine index used by SetCurSel and OnMachine.
            CString chemin = element ? element->GetLibelle() : CString();
            CString texte;
            texte.Format("%d : %s", i, ExtraitNomFichier(chemin).c_str());
            machines->AddString(texte);
        }
        machines->SetCurSel(p->GetMachineReference());
        ActiveControles(*this, {IDC_MACHINE, IDC_LIBELLE_MACHINE}, nombre >= 2);
        RemplitCanaux();
    } else {
        ActiveControles(*this, {IDC_MACHINE, IDC_LIBELLE_MACHINE, IDC_CANAL, IDC_LIBELLE_CANAL}, false);
    }

    if (etat) {
        // Local copies are needed because RemplitAttributs may reset them to 0. They are then
        // written back, so a reference to a stock or part that is gone does not survive in the
        // parameters.
        unsigned int brut = p->GetBrutReference(), piece = p->GetPieceReference();
        RemplitAttributs(ListeControle(*this, IDC_BRUT), etat, NCAttribut::BRUT, brut);
        RemplitAttributs(ListeControle(*this, IDC_PIECE), etat, NCAttribut::PIECE, piece);
        p->SetBrutReference(brut);
        p->SetPieceReference(piece);
        // Choosing a single stock or part is offered for these three engines, outside a simulation
        // thread, and only when the list holds at least two entries.
        const bool mono = !thread && (t == S::SIMULATION_MULTI_COUPE || t == S::SIMULATION_COUPE_RAPIDE ||
                                      t == S::SIMULATION_ZBUFFER);
        CComboBox* bruts = ListeControle(*this, IDC_BRUT);
        CComboBox* pieces = ListeControle(*this, IDC_PIECE);
        ActiveControles(*this, {IDC_BRUT, IDC_LIBELLE_BRUT}, mono && bruts && bruts->GetCount() >= 2);
        ActiveControles(*this, {IDC_PIECE, IDC_LIBELLE_PIECE}, mono && pieces && pieces->GetCount() >= 2);
    } else {
        ActiveControles(*this, {IDC_BRUT, IDC_LIBELLE_BRUT, IDC_PIECE, IDC_LIBELLE_PIECE}, false);
    }

    float bas = 0, haut = 0;
    GetBornesTemps(gamme, bas, haut);
    if (auto* curseur = dynamic_cast<CSliderCtrl*>(GetDlgItem(IDC_TEMPS))) {
        // The slider counts hundredths of a second: 0.05 s to 3 s becomes 5 to 300, with a tick
        // each second. Rounding matters because 0.05 has no exact float value and a plain cast
        // could lose a unit.
        curseur->SetRange(int(std::lround(bas * 100)), int(std::lround(haut * 100)));
        curseur->SetTicFreq(100);
        // A stored time of 20 s with records ending at 12.5 s becomes 12.5 s, in the parameters as
        // well. The range is set before the position, since a slider holds its position within its
        // current range.
        const float temps = std::clamp(p->GetTps(), bas, haut);
        p->SetTps(temps);
        curseur->SetPos(int(std::lround(temps / PAS_CURSEUR)));
    }
    BulleControle(*this, IDC_TEMPS, TexteBulleTemps());
    EcritEntierControle(*this, IDC_NOMBRE_BLOCS, int(p->GetBloc()));

    // The picture modes need both a plan and an active scene view. Everything is enabled first;
    // the engine test and the switch then grey what does not apply.
    if (gamme && GetServicesVues().GetSceneViewActive()) {
        ActiveControles(
            *this,
            {IDC_TEMPS, IDC_TEMPS_REEL, IDC_BLOCS, IDC_FIN, IDC_LIBELLE_TEMPS, IDC_LIBELLE_BLOCS, IDC_NOMBRE_BLOCS},
            true);
        m_bTempsReel = true;
        // This correction must come before the switch and the checks below, which read the mode
        // again. Otherwise the real-time button could be checked while greyed.
        if (t != S::SIMULATION_DYNAMIQUE && t != S::SIMULATION_KIT) {
            // Real time is offered by the dynamic engine and the kit engine only.
            if (p->GetType() == NCAffichageParam::MODE_TEMPS) p->SetType(NCAffichageParam::MODE_BLOCS);
            m_bTempsReel = false;
            ActiveControles(*this, {IDC_TEMPS, IDC_TEMPS_REEL, IDC_LIBELLE_TEMPS}, false);
        }
        switch (p->GetType()) {
        case NCAffichageParam::MODE_TEMPS: ActiveControles(*this, {IDC_NOMBRE_BLOCS, IDC_LIBELLE_BLOCS}, false); break;
        case NCAffichageParam::MODE_BLOCS:
            ActiveControles(*this, {IDC_TEMPS, IDC_LIBELLE_TEMPS}, false);
            ActiveControle(*this, IDC_NOMBRE_BLOCS, true);
            break;
        default:
            ActiveControles(*this, {IDC_NOMBRE_BLOCS, IDC_LIBELLE_BLOCS, IDC_TEMPS, IDC_LIBELLE_TEMPS}, false);
            break;
        }
        // Any mode other than time or blocks checks IDC_FIN, matching the default case of the
        // switch, so exactly one of the three buttons is checked.
        const int coche = p->GetType() == NCAffichageParam::MODE_TEMPS   ? IDC_TEMPS_REEL
                          : p->GetType() == NCAffichageParam::MODE_BLOCS ? IDC_BLOCS
                                                                         : IDC_FIN;
        for (int id : {IDC_TEMPS_REEL, IDC_BLOCS, IDC_FIN}) CocheControle(*this, id, id == coche);
    } else {
        // Without a plan or view the controls are only greyed: the stored mode is kept for the
        // next time the page is filled.
        m_bTempsReel = false;
        ActiveControles(
            *this,
            {IDC_TEMPS, IDC_TEMPS_REEL, IDC_BLOCS, IDC_FIN, IDC_LIBELLE_TEMPS, IDC_LIBELLE_BLOCS, IDC_NOMBRE_BLOCS},
            false);
    }
    Images();
}

void CSimulationDlgAffichage::OnTempsReel()
{
    NCAffichageParam* p = Affichage();
    if (!p) return;
    ActiveControles(*this, {IDC_TEMPS, IDC_LIBELLE_TEMPS}, true);
    ActiveControles(*this, {IDC_NOMBRE_BLOCS, IDC_LIBELLE_BLOCS}, false);
    for (int id : {IDC_TEMPS_REEL, IDC_BLOCS, IDC_FIN}) CocheControle(*this, id, id == IDC_TEMPS_REEL);
    p->SetType(NCAffichageParam::MODE_TEMPS);
    // Takes the time from the slider at once, so the mode starts with the value on display even if
    // the slider is not moved.
    p->SetTps(float(PositionCurseur()) * PAS_CURSEUR);
    Images();
}

void CSimulationDlgAffichage::OnBlocs()
{
    NCAffichageParam* p = Affichage();
    if (!p) return;
    ActiveControles(*this, {IDC_NOMBRE_BLOCS, IDC_LIBELLE_BLOCS}, true);
    ActiveControles(*this, {IDC_TEMPS, IDC_LIBELLE_TEMPS}, false);
    for (int id : {IDC_TEMPS_REEL, IDC_BLOCS, IDC_FIN}) CocheControle(*this, id, id == IDC_BLOCS);
    p->SetType(NCAffichageParam::MODE_BLOCS);
    // Negative input becomes 0 before the conversion to unsigned; without that, -1 would turn into
    // a huge block count.
    p->SetBloc(unsigned(std::max(LitEntierControle(*this, IDC_NOMBRE_BLOCS), 0)));
    Images();
}

// Leaves the stored time and block count alone. Going back to either other mode reads the value
// again from its control.
void CSimulationDlgAffichage::OnFin()
{
    NCAffichageParam* p = Affichage();
    if (!p) return;
    ActiveControles(*this, {IDC_NOMBRE_BLOCS, IDC_LIBELLE_BLOCS, IDC_TEMPS, IDC_LIBELLE_TEMPS}, false);
    for (int id : {IDC_TEMPS_REEL, IDC_BLOCS, IDC_FIN}) CocheControle(*this, id, id == IDC_FIN);
    p->SetType(NCAffichageParam::MODE_AUCUN);
    Images();
}

void CSimulationDlgAffichage::OnNombreBlocs()
{
    if (NCAffichageParam* p = Affichage())
        p->SetBloc(unsigned(std::max(LitEntierControle(*this, IDC_NOMBRE_BLOCS), 0)));
}

// The scroll arguments are not needed because the position is read from the slider itself. The
// tooltip is refreshed after the move so that it shows the new time.
void CSimulationDlgAffichage::OnHScroll(UINT, UINT, CScrollBar*)
{
    if (NCAffichageParam* p = Affichage()) p->SetTps(float(PositionCurseur()) * PAS_CURSEUR);
    BulleControle(*this, IDC_TEMPS, TexteBulleTemps());
}

void CSimulationDlgAffichage::OnVolume()
{
    NCAffichageParam* p = Affichage();
    // A non-null p also proves that m_pElement is set, which the last statement relies on.
    if (!p) return;
    const bool coche = IsCoche(*this, IDC_VOLUME);
    p->SetCalculVolume(coche);
    const bool precision = coche && Type() == S::SIMULATION_MULTI_COUPE;
    ActiveControles(*this, {IDC_PRECISION, IDC_LIBELLE_PRECISION}, precision);
    // Without the removed volume the tool's volume limit cannot stop the run.
    if (!coche && m_pElement->GetArretParam()) m_pElement->GetArretParam()->SetVolumeLimite(false);
}

void CSimulationDlgAffichage::OnPrecision()
{
    CComboBox* liste = ListeControle(*this, IDC_PRECISION);
    NCAffichageParam* p = Affichage();
    // Position 0 stands for degree 1. A negative index means no selection, and the stored
    // precision is then kept.
    if (p && liste && liste->GetCurSel() >= 0) p->SetPrecisionVolume(unsigned(liste->GetCurSel() + 1));
}

void CSimulationDlgAffichage::OnChute()
{
    if (NCAffichageParam* p = Affichage()) p->SetGestionChute(IsCoche(*this, IDC_CHUTE));
}

// Inverts the stored value instead of reading the box, so the two must start in step; Remplit
// ensures that. OnPieces works the same way.
void CSimulationDlgAffichage::OnWorkspace()
{
    if (NCAffichageParam* p = Affichage()) p->SetWorkspace(!p->IsWorkspace());
}

void CSimulationDlgAffichage::OnPieces()
{
    if (NCAffichageParam* p = Affichage()) p->SetPrisePieces(!p->IsPrisePieces());
}

void CSimulationDlgAffichage::OnMachine()
{
    NCAffichageParam* p = Affichage();
    CComboBox* liste = ListeControle(*this, IDC_MACHINE);
    if (!p || !liste) return;
    const int choix = liste->GetCurSel();
    // Choosing the current machine again stops here, which keeps its reference channel.
    if (choix < 0 || choix == p->GetMachineReference()) return;
    p->SetMachineReference(choix);
    // Channel 1 is kept if the new machine has two channels and goes back to 0 if it has one. This
    // must precede RemplitCanaux, which selects from the stored channel.
    if (p->GetCanalReference() >= NombreCanaux(GetGammeCourante(), choix)) p->SetCanalReference(0);
    RemplitCanaux();
}

void CSimulationDlgAffichage::OnCanal()
{
    NCAffichageParam* p = Affichage();
    CComboBox* liste = ListeControle(*this, IDC_CANAL);
    if (p && liste && liste->GetCurSel() >= 0 && liste->GetCurSel() != p->GetCanalReference())
        p->SetCanalReference(liste->GetCurSel());
}

// The list position is stored directly as the rank of the stock, which holds because
// RemplitAttributs adds one entry for each attribute in order. OnPiece relies on the same rule.
void CSimulationDlgAffichage::OnBrut()
{
    NCAffichageParam* p = Affichage();
    CComboBox* liste = ListeControle(*this, IDC_BRUT);
    if (p && liste && liste->GetCurSel() >= 0) p->SetBrutReference(unsigned(liste->GetCurSel()));
}

void CSimulationDlgAffichage::OnPiece()
{
    NCAffichageParam* p = Affichage();
    CComboBox* liste = ListeControle(*this, IDC_PIECE);
    if (p && liste && liste->GetCurSel() >= 0) p->SetPieceReference(unsigned(liste->GetCurSel()));
}
