/*
 * Runs the shared object dialog on one part element, m_pPiece, which this class owns. ChargeObjet
 * replaces that element, hands it to the validation page and the preview, and fills the tolerance
 * fields; a null m_pPiece stands for no part loaded. The tolerances are read from and written to
 * the part's model, not the element, so they depend on a model being there. Saving goes through
 * EcritObjet, and EcritCollisions writes the companion files for the same path.
 */
#include "ui/setup/CPieceDlg.h"

#include "core/colours/NCCouleur.h"
#include "core/preferences/NCTolDefautLib.h"
#include "geometry/models/parts/NCPiece.h"
#include "scene/gl/NCGL.h"
#include "scene/sets/NCObjetElement.h"
#include "services/application/ObjetsProgramme.h"
#include "services/users/CUser.h"
#include "ui/gl/NCObjetGraphiqueGLWnd.h"
#include "ui/setup/CPieceDlgDefinition.h"
#include "ui/setup/CPieceDlgNouvelle.h"
#include "ui/setup/CPieceDlgPositionXP.h"
#include "ui/setup/CBrutDlgOffset.h"
#include "ui/setup/CBrutDlgValidation.h"
#include "platform/ui/WinStyles.h"
#include "ui/ressources/NumerosFenetres.h"
#include <cstring>

namespace {
// Filled by position, so the order must follow NCModeleObjetDlg. The six zeros are the ids of the
// list, its label and the four element buttons, since a part is a single element.
const NCModeleObjetDlg kModele{CPieceDlg::IDD,
                               MsgPiece::GROUPE,
                               {MsgPiece::GROUPE, MsgPiece::NOUVELLE_PIECE},
                               10,
                               "*.prt",
                               3,
                               4,
                               1674,
                               1673,
                               1675,
                               0,
                               0,
                               0,
                               0,
                               0,
                               0,
                               1624,
                               2528,
                               {2526, 3, 4, 2527},
                               {2529, 1392, 1393, 2530},
                               1694,
                               3095,
                               3096,
                               873};

// The caller owns the result. Loading and the creation of a new part's file both start from it, so
// both get the same colour.
NCObjetElement* NouvellePiece()
{
    auto* piece = new NCObjetElement;
    piece->SetCouleur(NCCouleur(8, 0));
    return piece;
}
} // namespace

CPieceDlg::CPieceDlg(CUser* utilisateur, const CString& nom, CWnd* pParent)
    : CObjetDlg(kModele, utilisateur, nom, pParent)
{
}

CPieceDlg::CPieceDlg(const CString& nom, int elementGamme, CWnd* pParent)
    : CObjetDlg(kModele, nom, elementGamme, pParent)
{
}

CPieceDlg::~CPieceDlg() { delete m_pPiece; }

void CPieceDlg::CreePages()
{
    m_pPageDefinition = new CPieceDlgDefinition(this);
    m_pPagePosition = new CPieceDlgPositionXP(this);
    m_pPageOffset = new CBrutDlgOffset(this, 3);
    m_pPageValidation = new CBrutDlgValidation(this, false);
    // The order here must match the cases of LibelleOnglet: 0 definition, 1 position, 2 offset, 3
    // validation. The four typed pointers point at these same pages, which m_pages owns.
    m_pages = {m_pPageDefinition, m_pPagePosition, m_pPageOffset, m_pPageValidation};
}

CString CPieceDlg::LibelleOnglet(int i) const
{
    switch (i) {
    case 0: return CatalogueMessages.GetMessage(2, MsgPiece::GROUPE, MsgPiece::DEFINITION, 0);
    case 1: return CatalogueMessages.GetMessage(2, MsgPiece::GROUPE, MsgPiece::MISE_POSITION, 0);
    case 2:
        return CatalogueMessages.GetMessage(2, MsgChangementPosition::GROUPE,
                                            MsgChangementPosition::CHANGEMENT_POSITION, 0);
    default: return CatalogueMessages.GetMessage(2, MsgValidation::GROUPE, MsgValidation::VALIDATION, 0);
    }
}

NCFile* CPieceDlg::CreeObjetVide() const { return new NCPiece; }

NCFile* CPieceDlg::CreeObjetVideEcrit() const { return NouvellePiece(); }

CNomObjetDlg* CPieceDlg::CreeDialogueNom() const { return new CPieceDlgNouvelle(nullptr, CString(), nullptr); }

CGLWnd* CPieceDlg::CreeApercu() { return new NCObjetGraphiqueGLWnd; }

// The old part is deleted before the new file is read, so an empty name or a failed load leaves no
// part, with index -1, an empty preview and the tolerance fields untouched.
void CPieceDlg::ChargeObjet(const CString& nom)
{
    delete m_pPiece;
    m_pPiece = nullptr;
    // Stored before CheminObjet is called, as that method takes no argument and works from the
    // dialog's own state.
    m_sNomObjet = nom;
    if (!nom.IsEmpty()) {
        NCObjetElement* piece = NouvellePiece();
        const CString chemin = CheminObjet();
        if (piece->Charge(chemin) == 0) {
            piece->SetNomEnsemble(chemin);
            piece->ConstruireGeometrie(1, CString(), false);
            piece->VerifieValidation();
            // Cleared after the building steps, so that any mark they leave does not make a
            // freshly loaded part count as modified.
            piece->SetModifie(false);
            // Must be set before ElementSelectionne, which reads m_pPiece, and before Valide,
            // which works on the element the page was given. GetToleranceObjet below depends on it
            // too.
            m_pPiece = piece;
            ElementSelectionne();
            // Parts written before validation existed are validated on loading.
            if (m_pPageValidation && std::strcmp(piece->GetVersionFichier().c_str(), "0.2") < 0) {
                // The version is compared as text: "0.1" sorts before "0.2" and is validated here,
                // while "0.2" itself is not.
                m_pPageValidation->Valide(true);
                // Marks the part modified again so that IsObjetModifie reports it and the new
                // validation can be saved.
                piece->SetModifie(true);
            }
            m_editTolerance.SetValeur(GetToleranceObjet());
            m_editRevolution.SetValeur(GetToleranceRevolutionObjet());
        } else {
            delete piece;
        }
    }
    m_nIndiceCourant = m_pPiece ? 0 : -1;
    // The preview may still hold the part deleted above, so it gets the new one, or null, before
    // the redraw.
    if (auto* apercu = dynamic_cast<NCObjetGraphiqueGLWnd*>(m_pApercu)) apercu->SetObjet(m_pPiece);
    RafraichitVue(true);
}

// Without a part the dialog is collapsed and Details disabled, so the pages cannot be opened with
// no element to edit. With one, the layout stays as it is; only ApresNouveau expands it.
void CPieceDlg::ApresChargement(bool ajuste)
{
    MajEtatArbel();
    CWnd* details = GetDlgItem(m_modele.details);
    if (m_pPiece) {
        if (details) details->EnableWindow(TRUE);
        RafraichitVue(ajuste);
        RafraichitPages();
        return;
    }
    Collapse();
    if (details) details->EnableWindow(FALSE);
}

void CPieceDlg::ApresNouveau()
{
    if (!m_pPiece) return;
    if (GetEtat() == ETAT_REDUIT) Deploie(ETAT_DEPLOYE);
    RafraichitPages();
    RafraichitVue(false);
}

void CPieceDlg::RafraichitVue(bool ajuste)
{
    if (!m_pApercu) return;
    // Set again at each refresh, so the preview follows m_pPiece whichever path led here.
    if (auto* apercu = dynamic_cast<NCObjetGraphiqueGLWnd*>(m_pApercu)) apercu->SetObjet(m_pPiece);
    NCGL& scene = m_pApercu->GetScene();
    if (ajuste)
        scene.AjusteEtRedessine();
    else
        scene.Redessine();
}

bool CPieceDlg::IsObjetModifie() const { return m_pPiece && m_pPiece->IsModifie(); }

void CPieceDlg::SetObjetModifie(bool modifie)
{
    if (m_pPiece) m_pPiece->SetModifie(modifie);
}

// Falls back on the default tolerance when there is no part, or when the part has no model at
// hand.
float CPieceDlg::GetToleranceObjet() const
{
    NCPiece* modele = m_pPiece ? m_pPiece->GetPieceSansCharger() : nullptr;
    if (modele) return modele->GetTolerance();
    float tolerance = 0.0f;
    InitToleranceDefaut(tolerance, 11);
    return tolerance;
}

// With no model, GetToleranceObjet finds none either, so both tolerances come out as the same
// default.
float CPieceDlg::GetToleranceRevolutionObjet() const
{
    NCPiece* modele = m_pPiece ? m_pPiece->GetPieceSansCharger() : nullptr;
    return modele ? modele->GetToleranceRevolution() : GetToleranceObjet();
}

// Without a model the values are dropped, and the getters go on returning the default.
void CPieceDlg::SetTolerancesObjet(float tolerance, float revolution)
{
    NCPiece* modele = m_pPiece ? m_pPiece->GetPieceSansCharger() : nullptr;
    if (!modele) return;
    modele->SetTolerance(tolerance);
    modele->SetToleranceRevolution(revolution);
}

// With no part the result is 1, which callers take as not written.
int CPieceDlg::EcritObjet(const CString& chemin) { return m_pPiece ? m_pPiece->SauveSous(chemin) : 1; }

void CPieceDlg::ElementSelectionne()
{
    if (m_pPageValidation && m_pPiece) m_pPageValidation->SetElement(m_pPiece, GetToleranceObjet());
}

// Unlike ElementSelectionne, this uses the tolerance of the rebuild and validates at once.
// SetElement comes first because Valide is not told which element to check.
void CPieceDlg::ApresReconstruction(NCObjetElement& e, float tolerance)
{
    if (!m_pPageValidation) return;
    m_pPageValidation->SetElement(&e, tolerance);
    m_pPageValidation->Valide(true);
}

// State 3 needs a complete validation, state 2 at least one correct variant, and state 1 covers
// the rest, including no part. The image ids are not in state order, hence the table: state 2
// shows images[1], IDC_ETAT_2. States 2 and 3 share one label.
void CPieceDlg::MajEtatArbel()
{
    int etat = 1;
    if (m_pPiece && m_pPiece->IsValidationComplete())
        etat = 3;
    else if (m_pPiece &&
             (m_pPiece->IsOrigineCorrect() || m_pPiece->IsRefacetiseCorrect() || m_pPiece->IsApproxCorrect()))
        etat = 2;
    const int images[3] = {IDC_ETAT_1, IDC_ETAT_2, IDC_ETAT_3};
    for (int k = 0; k < 3; ++k)
        if (CWnd* w = GetDlgItem(images[k])) w->ShowWindow(k == etat - 1 ? SW_SHOW : SW_HIDE);
    SetDlgItemText(IDC_ETAT_LIBELLE,
                   etat == 1
                       ? CatalogueMessages.GetMessage(2, MsgBrut::GROUPE, MsgBrut::VALIDE, MsgBrut::PIECE_NON_VALIDEE)
                       : CatalogueMessages.GetMessage(2, MsgBrut::GROUPE, MsgBrut::VALIDE, MsgBrut::PIECE_VALIDEE));
}

void CPieceDlg::EcritCollisions(const CString& chemin)
{
    if (!m_pPiece) return;
    // Path and index are set before the two writes, which take no arguments and have only the
    // element's own state to go by. The index is 0 as there is one element.
    m_pPiece->SetNomEnsemble(chemin);
    m_pPiece->SetIndice(0);
    m_pPiece->SauveFichierCol();
    m_pPiece->SauveFichiersVariantes();
}
