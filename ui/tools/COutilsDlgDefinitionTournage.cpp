/*
 * Fills the turning-insert page from the host's current tool and writes back what the user types,
 * steps or clicks. GetOutil re-reads the tool from the host before it is used, because a change of
 * shape can replace the tool object. Typed text and spin steps both end in EcritValeur, which
 * converts the displayed value, calls the tool's setter and runs MetAJour. A shape button goes
 * through ChangeForme, which asks the host for the new type and then shows the matching
 * sub-dialog. Angles are held in radians and shown in degrees.
 */
#include "ui/tools/COutilsDlgDefinitionTournage.h"

#include "core/files/TexteValeurs.h"
#include "core/geometry/NCAngle.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CSpinButtonCtrl.h"
#include "platform/ui/NCBoitesMessage.h"
#include "platform/ui/WinControles.h"
#include "platform/ui/WinMessages.h"
#include "services/application/ObjetsProgramme.h"
#include "services/messages/CMessage.h"
#include "tools/library/NCOutilLibElement.h"
#include "tools/model/NCOutilTournage.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/tools/COutilsDlg.h"
#include "ui/tools/CTourCAO2DDlg.h"
#include "ui/tools/CTourFormeDlg.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

// A round insert has no orientation to edit: MetAJour disables and blanks that field for this
// type.
constexpr int TYPE_ROND = 22;
// For this type a new orientation also means rebuilding the profile, see EcritValeur.
constexpr int TYPE_CAO2D = 26;

// The spins: their edit, and the limits of the displayed value (none for the thickness's
// upper side and the orientation).
struct Pas {
    // Control ids: the spin sends the notification, the edit holds the text that is stepped.
    int spin, edit;
    float minimum, maximum;
    // When false, minimum and maximum are ignored, so their zeros are not limits.
    bool borne;
};
// The limits are in displayed units, so degrees for the angles. They apply to spin steps only;
// typed text goes straight to the tool's setters.
constexpr Pas PAS[] = {
    {COutilsDlgDefinitionTournage::IDC_SPIN_EPAISSEUR, COutilsDlgDefinitionTournage::IDC_EPAISSEUR, 0.0f, 0.0f, false},
    {COutilsDlgDefinitionTournage::IDC_SPIN_ORIENTATION, COutilsDlgDefinitionTournage::IDC_ORIENTATION, 0.0f, 0.0f,
     false},
    {COutilsDlgDefinitionTournage::IDC_SPIN_DEPOUILLE, COutilsDlgDefinitionTournage::IDC_DEPOUILLE, -90.0f, 90.0f,
     true},
    {COutilsDlgDefinitionTournage::IDC_SPIN_CAPTO_X, COutilsDlgDefinitionTournage::IDC_CAPTO_X, -45.0f, 45.0f, true},
    {COutilsDlgDefinitionTournage::IDC_SPIN_CAPTO_Z, COutilsDlgDefinitionTournage::IDC_CAPTO_Z, -45.0f, 45.0f, true},
};

// The ten parameter labels and edits.
constexpr int PARAMETRES[] = {2950, 2949, 2906, 2907, 2908, 2948, 2947, 2665, 2666, 2667};

// MetAJour writes the angle fields with this and OnCommand compares with it. Both must use the
// same formatting, or an untouched field would look edited.
CString TexteAngle(float radians)
{
    CString texte;
    FormateAngle(texte, radians);
    return texte;
}

} // namespace

// One row ties a button to its text keys, type code and sub-dialog, so a new shape needs a row
// here and a sub-dialog registered in the constructor under the same id.
const std::vector<COutilsDlgDefinitionTournage::Forme>& COutilsDlgDefinitionTournage::GetFormes()
{
    // Built on the first call and shared by all pages afterwards; the type codes must be those
    // left by NormaliseType, or MetAJourForme finds no row.
    static const std::vector<Forme> formes = {
        {1356, 2, MsgForme::GROUPE, MsgForme::ROND, 22, CTourRondDlg::IDD},
        {1341, 2, MsgForme::GROUPE, MsgForme::TRIANGLE, 15, CTourTriangleDlg::IDD_TRIANGLE},
        {1350, 2, MsgForme::GROUPE, MsgForme::CARRE, 14, CTourTriangleDlg::IDD_CARRE},
        {1358, 2, MsgForme::GROUPE, MsgForme::PENTAGONE, 25, CTourTriangleDlg::IDD_PENTAGONE},
        {1360, 2, MsgForme::GROUPE, MsgForme::HEXAGONE, 28, CTourTriangleDlg::IDD_HEXAGONE},
        {1361, 2, MsgForme::GROUPE, MsgForme::OCTOGONE, 24, CTourTriangleDlg::IDD_OCTOGONE},
        {1342, 2, MsgForme::GROUPE, MsgForme::LOSANGE, 50, CTourLosangeDlg::IDD},
        {1345, 2, MsgForme::GROUPE, MsgForme::PARALLELOGRAMME, 51, CTourParalleloDlg::IDD},
        {1365, 2, MsgForme::GROUPE, MsgForme::PROFIL_CAO_2D, 26, CTourCAO2DDlg::IDD},
    };
    return formes;
}

// Only registers the sub-dialog objects with the base class; their windows are made by
// CreeSousDialogues in OnInitDialog.
COutilsDlgDefinitionTournage::COutilsDlgDefinitionTournage() : COutilsDlgPageFormes(IDC_CADRE)
{
    // The five regular polygons share one class and differ by their dialog id.
    for (UINT idd :
         {UINT(CTourTriangleDlg::IDD_TRIANGLE), UINT(CTourTriangleDlg::IDD_CARRE), UINT(CTourTriangleDlg::IDD_HEXAGONE),
          UINT(CTourTriangleDlg::IDD_PENTAGONE), UINT(CTourTriangleDlg::IDD_OCTOGONE)})
        AjouteForme(std::make_unique<CTourTriangleDlg>(idd));
    AjouteForme(std::make_unique<CTourRondDlg>());
    // The inserts with an angle also select it in their list when shown.
    const auto ajouteAngle = [this](std::unique_ptr<CTourAngleDlg> forme) {
        // The raw pointer is taken before the move empties the unique_ptr. The callback keeps it,
        // so it is valid only while the base class keeps the sub-dialog.
        CTourAngleDlg* f = forme.get();
        const UINT idd = f->GetIDD();
        AjouteSousDialogue(idd, std::move(forme), [f] { f->SelectionneAngle(); });
    };
    ajouteAngle(std::make_unique<CTourLosangeDlg>());
    ajouteAngle(std::make_unique<CTourParalleloDlg>());
    auto cao = std::make_unique<CTourCAO2DDlg>();
    // Same pattern as above: the callback refreshes the CAD sub-dialog through a pointer it does
    // not own.
    CTourCAO2DDlg* c = cao.get();
    AjouteSousDialogue(CTourCAO2DDlg::IDD, std::move(cao), [c] { c->MetAJour(); });
}

COutilsDlgDefinitionTournage::~COutilsDlgDefinitionTournage() = default;

BOOL COutilsDlgDefinitionTournage::OnInitDialog()
{
    CDialog::OnInitDialog();
    EcritTextes(*this, {{IDC_GROUPE, 2, MsgForme::GROUPE, MsgForme::FORME, 0},
                        {2950, 2, MsgPlaquetteTournage::GROUPE, MsgPlaquetteTournage::EPAISSEUR, 0},
                        {2949, 2, MsgPlaquetteTournage::GROUPE, MsgPlaquetteTournage::ORIENTATION, 0},
                        {2906, 2, MsgParametres::GROUPE, MsgParametres::ANGLE_DEPOUILLE, 0},
                        {2907, 2, MsgParametres::GROUPE, MsgParametres::ANGLE_ACCOUPLEMENT_X, 0},
                        {2908, 2, MsgParametres::GROUPE, MsgParametres::ANGLE_ACCOUPLEMENT_Z, 0},
                        {2946, 2, MsgParametres::GROUPE, MsgParametres::DEFINITION, 0},
                        {IDC_AVANT, 2, MsgInsertion::GROUPE, MsgInsertion::DEVANT, 0},
                        {IDC_DERRIERE, 2, MsgInsertion::GROUPE, MsgInsertion::DERRIERE, 0}});
    for (const Forme& f : GetFormes()) SetDlgItemText(f.bouton, GetMessage(f.a, f.b, f.c, 0));
    // A spin missing from the dialog resource fails the cast and is skipped.
    for (const Pas& p : PAS)
        if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(p.spin))) spin->SetBuddy(GetDlgItem(p.edit));
    // The sub-dialogs must exist before MetAJour, which shows the one for the current tool.
    CreeSousDialogues();
    MetAJour();
    return TRUE;
}

void COutilsDlgDefinitionTournage::SetOutilCourant()
{
    COutilsDlg* hote = GetHote();
    // Without a host the page has no tool, and the callers return early on null.
    m_pOutil = hote ? hote->GetOutilCourant() : nullptr;
}

// Refreshes m_pOutil on each call, so code that goes through here does not keep a pointer to a
// tool the host has replaced.
NCOutil* COutilsDlgDefinitionTournage::GetOutil()
{
    SetOutilCourant();
    return m_pOutil;
}

void COutilsDlgDefinitionTournage::MetAJour()
{
    if (!GetOutil()) return;
    if (m_pOutil->GetType() == TYPE_ROND) {
        // Label and edit are disabled together; the other branch enables them again when the shape
        // changes.
        ActiveControles(*this, {2949, IDC_ORIENTATION}, false);
        SetDlgItemText(IDC_ORIENTATION, "");
    } else {
        for (int id : PARAMETRES) ActiveControle(*this, id, true);
    }
    // Comes before the values are read, since it may normalise the tool's type code.
    MetAJourForme();
    if (const auto* tour = dynamic_cast<const NCOutilTournage*>(m_pOutil)) {
        const bool derriere = tour->IsVueInverse();
        CocheControle(*this, IDC_AVANT, !derriere);
        CocheControle(*this, IDC_DERRIERE, derriere);
        // The sign is turned for display only: on the behind side a stored 4 shows as -4, and
        // EcritValeur turns a typed -4 back into 4.
        EcritSiDifferent(*this, IDC_EPAISSEUR, TexteReel(derriere ? -tour->GetEpaisseur() : tour->GetEpaisseur()));
        // Skipped for a round insert so that the field blanked above stays blank.
        if (tour->GetType() != TYPE_ROND) EcritSiDifferent(*this, IDC_ORIENTATION, TexteAngle(tour->GetOrientation()));
        EcritSiDifferent(*this, IDC_DEPOUILLE, TexteAngle(tour->GetDepouille()));
        EcritSiDifferent(*this, IDC_CAPTO_X, TexteAngle(tour->GetCaptoX()));
        EcritSiDifferent(*this, IDC_CAPTO_Z, TexteAngle(tour->GetCaptoZ()));
    }
    if (COutilsDlg* hote = GetHote()) hote->MetAJourLigne(0);
}

void COutilsDlgDefinitionTournage::MetAJourLigneType(const NCOutil& outil)
{
    COutilsDlg* hote = GetHote();
    if (!hote) return;
    hote->MetAJourTypeLigne(outil);
    SECTabWnd& fraisage = hote->GetJeu(COutilsDlg::JEU_FRAISAGE);
    // The window handle is tested first because the milling set may not have been created yet. If
    // that set is on screen, the turning set replaces it.
    if (fraisage.m_hWnd && fraisage.IsWindowVisible()) {
        hote->AfficheJeuPages(NCOutil::FAMILLE_Tournage);
        Invalidate(TRUE);
    }
}

void COutilsDlgDefinitionTournage::MetAJourForme()
{
    if (!GetOutil()) return;
    MetAJourLigneType(*m_pOutil);
    // The older rhombic and parallelogram codes show (and become) the current ones.
    m_pOutil->NormaliseType();
    // Read after NormaliseType, as the table lists only the current codes.
    const int type = m_pOutil->GetType();
    // A type with no row leaves the buttons and the visible sub-dialog as they are.
    for (const Forme& f : GetFormes())
        if (f.type == type) {
            AfficheForme(f.dialogue);
            return;
        }
}

void COutilsDlgDefinitionTournage::AfficheForme(UINT dialogue)
{
    // Each button is set or cleared by the same comparison, so the one pressed before is released
    // without having to remember it.
    for (const Forme& f : GetFormes()) CocheControle(*this, f.bouton, f.dialogue == dialogue);
    MontreSousDialogue(dialogue);
}

void COutilsDlgDefinitionTournage::ChangeForme(int type)
{
    // Asking for the type the tool already has does nothing, so its dimensions are kept.
    if (!GetOutil() || m_pOutil->GetType() == type) return;
    COutilsDlg* hote = GetHote();
    if (!hote) return;
    NCOutil* nouveau = hote->ChangeTypeOutil(type);
    if (!nouveau) return;
    // The host returns the tool to use from now on; the pointer held before the call must not be
    // used again.
    m_pOutil = nouveau;
    MetAJourForme();
    hote->MetAJourVue(0);
    hote->MetAJourPages();
}

// Needs m_pOutil set: EcritValeur, its caller, has just gone through GetOutil.
void COutilsDlgDefinitionTournage::RecalculeProfilCAO()
{
    NCOutilLibElement* element = m_pOutil->GetElement();
    BeginWaitCursor();
    const bool construit = m_pOutil->ConstruitProfil();
    // A tool may have no library element. When it has one, the element is refreshed even if the
    // profile could not be built.
    if (element) {
        element->ReappliqueCouleurs();
        element->MiseAJourOutil();
    }
    EndWaitCursor();
    if (!construit)
        AfxMessageBox(GetMessage(2, MsgFichierSource::GROUPE, MsgFichierSource::COUCHE_NE_PEUT_PAS,
                                 MsgFichierSource::PROFIL_OUTIL_CAO_2D),
                      MB_OK);
    if (COutilsDlg* hote = GetHote()) hote->MetAJourLigne(0);
}

// Takes the value as shown on the page: 90 in an angle field is passed on as about 1.5708 radians,
// while the thickness is passed without conversion.
void COutilsDlgDefinitionTournage::EcritValeur(int id, float affichee)
{
    auto* tour = dynamic_cast<NCOutilTournage*>(GetOutil());
    if (!tour) return;
    const float radians = affichee * NCDegresVersRadians;
    switch (id) {
    case IDC_EPAISSEUR: tour->SetEpaisseurValide(tour->IsVueInverse() ? -affichee : affichee); break;
    case IDC_ORIENTATION:
        // The rebuild waits for the setter to return true, so a value it does not take costs no
        // recalculation.
        if (tour->SetOrientationValide(radians) && tour->GetType() == TYPE_CAO2D) RecalculeProfilCAO();
        break;
    case IDC_DEPOUILLE: tour->SetDepouilleValide(radians); break;
    case IDC_CAPTO_X: tour->SetCaptoXValide(radians); break;
    case IDC_CAPTO_Z: tour->SetCaptoZValide(radians); break;
    default: return;
    }
    // Writes the fields again from the tool, so they show what it holds now rather than what was
    // typed.
    MetAJour();
}

BOOL COutilsDlgDefinitionTournage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (code == EN_KILLFOCUS && (id == IDC_EPAISSEUR || id == IDC_ORIENTATION || id == IDC_DEPOUILLE ||
                                 id == IDC_CAPTO_X || id == IDC_CAPTO_Z)) {
        auto* tour = dynamic_cast<NCOutilTournage*>(GetOutil());
        if (!tour) return TRUE;
        const CString texte = TexteControle(*this, id);
        // A field left as it was shown is not written again: its text rounds the value.
        CString stocke;
        // Rebuilds the text that MetAJour would show for this field, including the turned sign of
        // the thickness.
        switch (id) {
        case IDC_EPAISSEUR:
            stocke = TexteReel(tour->IsVueInverse() ? -tour->GetEpaisseur() : tour->GetEpaisseur());
            break;
        case IDC_ORIENTATION: stocke = TexteAngle(tour->GetOrientation()); break;
        case IDC_DEPOUILLE: stocke = TexteAngle(tour->GetDepouille()); break;
        case IDC_CAPTO_X: stocke = TexteAngle(tour->GetCaptoX()); break;
        default: stocke = TexteAngle(tour->GetCaptoZ()); break;
        }
        if (texte == stocke) return TRUE;
        EcritValeur(id, LitReelSaisi(texte));
        return TRUE;
    }
    if (code != BN_CLICKED) return COutilsDlgPage::OnCommand(wParam, lParam);
    if (id == IDC_AVANT || id == IDC_DERRIERE) {
        auto* tour = dynamic_cast<NCOutilTournage*>(GetOutil());
        if (!tour) return TRUE;
        const bool derriere = !IsCoche(*this, IDC_AVANT);
        // A click on the side already active leaves the tool alone; after a real change MetAJour
        // shows the thickness with the other sign.
        if (derriere != tour->IsVueInverse()) tour->SetVueInverse(derriere);
        MetAJour();
        return TRUE;
    }
    for (const Forme& f : GetFormes())
        if (f.bouton == id) {
            if (!IsLigneCourante()) {
                // The click changes nothing: the buttons show the tool's shape again.
                if (GetOutil()) MetAJourForme();
                return TRUE;
            }
            ChangeForme(f.type);
            // ChangeForme returns at once if the tool already has this shape, so the button is
            // pressed again here.
            CocheControle(*this, f.bouton, true);
            return TRUE;
        }
    return COutilsDlgPage::OnCommand(wParam, lParam);
}

BOOL COutilsDlgDefinitionTournage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* entete = reinterpret_cast<NMHDR*>(lParam);
    if (!entete || entete->code != UDN_DELTAPOS) return COutilsDlgPage::OnNotify(wParam, lParam, pResult);
    for (const Pas& p : PAS) {
        if (int(entete->idFrom) != p.spin) continue;
        // The page writes the value itself; the spin keeps no position of its own.
        *pResult = 1;
        if (!dynamic_cast<NCOutilTournage*>(GetOutil())) return TRUE;
        // A negative iDelta counts as a step up, and its size is ignored: a step is one displayed
        // unit, 12.5 to 13.5.
        const bool monte = reinterpret_cast<NMUPDOWN*>(lParam)->iDelta < 0;
        const float valeur = LitReelSaisi(TexteControle(*this, p.edit)) + (monte ? 1.0f : -1.0f);
        // Only a step down below zero is refused. A thickness shown as -3 can still be stepped up
        // to -2.
        if (p.spin == IDC_SPIN_EPAISSEUR && !monte && valeur < 0.0f) return TRUE;
        // A step past a limit is dropped, not clamped: from 89.5 degrees a step up would give
        // 90.5, so the field stays at 89.5.
        if (p.borne && (valeur < p.minimum || valeur > p.maximum)) return TRUE;
        EcritValeur(p.edit, valeur);
        return TRUE;
    }
    return COutilsDlgPage::OnNotify(wParam, lParam, pResult);
}
