/*
 * Turns a saved simulation result into the geometry of a stock element. The base page handles the
 * list, the path field and browsing, and passes a full path to ChargeSimulation, which stores the
 * name, settles the format, rebuilds and asks for the recalculation. A result of 1 makes the base
 * call FichierCharge, which only has the change left to report.
 */
#include "ui/setup/CElementBrutSimuDlg.h"

#include "geometry/models/parts/NCPiece.h"
#include "platform/ui/CWinApp.h"
#include "scene/gl/NCGL.h"
#include "scene/sets/NCObjetElement.h"
#include "services/application/ObjetsProgramme.h"
#include "services/filesystem/NCFileSystem.h"
#include "services/registry/Avertissements.h"
#include "ui/setup/CDefinitionObjetDlg.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {
// The folder slot for listing, completing and shortening names on this page.
constexpr int kSimulations = 12;
} // namespace

// The final false keeps the file list enabled in both modes, so a row can be picked while the path
// field is active.
CElementBrutSimuDlg::CElementBrutSimuDlg(CDefinitionObjetDlg* pDefinition)
    : CElementFichierDlg(590, pDefinition, kSimulations, {IDC_LOCAL, IDC_LISTE, IDC_AUTRE, IDC_CHEMIN, IDC_PARCOURIR},
                         false)
{
}

BOOL CElementBrutSimuDlg::OnInitDialog()
{
    CElementFichierDlg::OnInitDialog();
    EcritTextes(*this, {{IDC_GROUPE, 2, MsgFichierSimulation::GROUPE, MsgFichierSimulation::FICHIER_SIMULATION, 0},
                        {IDC_LOCAL, 2, MsgFichierSimulation::GROUPE, MsgFichierSimulation::DOSSIER_SIMULATIONS, 0},
                        {IDC_AUTRE, 2, MsgFichierSimulation::GROUPE, MsgFichierSimulation::AUTRE_FICHIER, 0}});
    ListeSimulations();
    return TRUE;
}

CString CElementBrutSimuDlg::GetMotifs() const { return "*.arbel;*.stl;*.mat;*.rgh;*.igs"; }

CString CElementBrutSimuDlg::GetFiltre() const
{
    return CatalogueMessages.GetMessage(6, MsgFiltresFichiers::GROUPE,
                                        MsgFiltresFichiers::SIMULATIONS_SAUVEGARDEES_ARBEL_STL, 0);
}

// An element with a file is reported as changed even on a plain refresh; one without a file
// reports nothing.
void CElementBrutSimuDlg::ApresRafraichit(bool fichier)
{
    if (fichier) m_pDefinition->ElementModifie();
}

void CElementBrutSimuDlg::FichierCharge() { m_pDefinition->ElementModifie(); }

int CElementBrutSimuDlg::ChargeSimulation(const CString& chemin)
{
    NCObjetElement* e = Element();
    if (!e) return 0;
    CWaitCursor attente;
    // Both sides are full paths, so a stored relative name still matches the same file. The 0
    // returned here means nothing to do, and the base then skips FichierCharge.
    if (chemin == CheminComplet(kSimulations, e->GetNomFichier())) return 0;
    NCFileSystem fs;
    if (!fs.Existe(chemin)) {
        AfficheAvertissementTexte(MsgSimulationImpossible::RUBRIQUE_IMPOSSIBLE_LANCER_PROGRAMME,
                                  MsgSimulationImpossible::IMPOSSIBLE_LIRE_FICHIER, chemin);
        return 0;
    }
    // Follows the existence test, so a missing file leaves the stored name untouched.
    e->SetNomFichierResultat(CheminRelatif(kSimulations, chemin));
    NCPiece* piece = e->GetPieceSansCharger();
    int format = NCModel::FORMAT_Indefini;
    piece->GetFormatDepuisExtension(format);
    // An STL file is read by its own kind, text or binary, which its content tells.
    if (format == NCModel::FORMAT_Stl) format = piece->DetecteFormat();
    // The format must be settled on the part before the build that follows.
    piece->SetFormat(format);
    e->ConstruireGeometrie(NCGL::TypeAffApercu(), CheminComplet(kSimulations, piece->GetNomFichier()), false);
    m_pDefinition->ElementRecalcule();
    return 1;
}
