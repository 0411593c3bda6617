/*
 * Two debugging dialogs working on the current plan. CDebugExportDlg prepares a collision test
 * from the mesh of the plan's stock, prints its neighbour table, runs it and steps through its
 * faces in the 3D view. Its actions share m_pTest, which OnPreparation creates and the others
 * request when it is absent. CDebugSearchDlg moves the plan's stop position to the next record of
 * a chosen kind and writes state and channel statistics to text files.
 */
#include "ui/batch/CDebugDlg.h"

#include <cerrno>
#include <cstring>
#include <sstream>

#include "machine/records/Indice.h"
#include "machine/records/Record.h"
#include "machine/state/NCAttributObjet.h"
#include "machine/state/NCEtat.h"
#include "machine/state/NCEtatObjet.h"
#include "plan/current/NCGammeSelection.h"
#include "plan/elements/NCGammeBrut.h"
#include "plan/elements/NCGammeElement.h"
#include "platform/ui/WinMessages.h"
#include "scene/sets/NCBrut.h"
#include "services/application/CrochetsApplication.h"
#include "services/paths/CheminsUtilisateur.h"
#include "scene/sets/NCObjetElement.h"
#include "ui/batch/NCObjetDebug3D.h"
#include "ui/batch/NCTestCollisionConstruct.h"
#include "ui/batch/NCTrace.h"
#include "ui/controls/AccesseursSimulation.h"
#include "ui/controls/ServicesApplication.h"

CDebugExportDlg::CDebugExportDlg(CWnd* parent) : CDialog(IDD, parent)
{
    // m_pBrut stays null when there is no plan, no stock element or one of another class;
    // OnPreparation then does nothing.
    if (NCGammeSelection* gamme = GetGammeSelection())
        m_pBrut = dynamic_cast<NCGammeBrut*>(gamme->GetPremierElement(NCGammeElement::TYPE_BRUT));
}

CDebugExportDlg::~CDebugExportDlg() = default;

void CDebugExportDlg::OnPreparation()
{
    if (!m_pBrut || !m_pBrut->GetBrut()) return;
    // Only the first element of the stock is tested. If any link down to its collision object is
    // missing, the method returns before touching a test prepared earlier.
    NCObjetElement* element = m_pBrut->GetBrut()->GetElement(0);
    NCObjetCol* objet = element ? element->GetObjetCol() : nullptr;
    if (!objet) return;
    // Each preparation replaces the previous test, so OnExecution and OnSuiv work on the latest
    // one.
    m_pTest = std::make_unique<NCTestCollisionConstruct>();
    m_pTest->Prepare(*objet);
    // The neighbour table of the prepared mesh.
    std::ostringstream voisins;
    m_pTest->GetConstruction().EcritVoisins(voisins);
    std::string texte = voisins.str();
    // A Windows edit control needs "\r\n" to break a line. The step of 2 jumps over the inserted
    // pair: in "a\nb" the break is at 1, the text becomes "a\r\nb" and the search resumes at 3. A
    // step of 1 would find the same '\n' again and never end.
    for (size_t i = 0; (i = texte.find('\n', i)) != std::string::npos; i += 2) texte.replace(i, 1, "\r\n");
    SetDlgItemText(IDC_TEXTE, texte.c_str());
}

void CDebugExportDlg::OnExecution()
{
    if (!m_pTest) OnPreparation();
    // Preparation may have produced no test, so it is checked again; in that case m_bExecution
    // keeps its value.
    if (m_pBrut && m_pTest) m_bExecution = m_pTest->Execute();
}

void CDebugExportDlg::OnSuiv()
{
    if (!m_pTest) OnPreparation();
    if (!m_pTest) return;
    // The debug object is created at the first step and reused, so later steps only change its
    // facet. A placement that fails leaves the pointer null, and the next step tries again.
    if (!m_pDebug) {
        // The face is shown as an object of the plan's state, carried by the last stock.
        m_pDebug = new NCObjetDebug3D;
        if (!PlaceObjetDebug(m_pDebug)) m_pDebug = nullptr;
    }
    // Wraps to the first face after the last: with 12 faces, 11 is followed by 0. With no faces
    // the index returns to 0 and the test below skips the facet.
    if (++m_nFace >= m_pTest->GetNbFaces()) m_nFace = 0;
    if (m_pDebug && m_pTest->GetNbFaces() > 0) {
        m_pTest->RemplitFacette(m_nFace, m_pDebug->GetFacette());
        // The normal depends on the vertices just filled in, so it is computed again for each
        // face.
        m_pDebug->GetFacette().CalculeNormale();
    }
    AfficheIndiceFace();
    GetServicesVues().RafraichitScenes();
}

// Uses the same text field as the neighbour table, so stepping replaces the table with the face
// index.
void CDebugExportDlg::AfficheIndiceFace()
{
    if (!m_pDebug) return;
    CString texte;
    texte.Format("i_fac : %d", m_nFace);
    SetDlgItemText(IDC_TEXTE, texte);
}

BOOL CDebugExportDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED) switch (LOWORD(wParam)) {
        case IDC_PREC: OnPrec(); return TRUE;
        case IDC_SUIV: OnSuiv(); return TRUE;
        case IDC_PREPARATION: OnPreparation(); return TRUE;
        case IDC_EXECUTION: OnExecution(); return TRUE;
        default: break;
        }
    // Whatever is not one of the four buttons goes to the base class, including OK and Cancel.
    return CDialog::OnCommand(wParam, lParam);
}

CDebugSearchDlg::CDebugSearchDlg(CWnd* parent) : CDialog(IDD, parent) {}

CDebugSearchDlg::~CDebugSearchDlg() = default;

BOOL CDebugSearchDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The control exists only once the dialog is created, so it is attached here, before the
    // entries are added.
    m_genre.SubclassDlgItem(IDC_GENRE, this);
    // The position of an entry is its kind.
    for (const char* nom : NCConsult::NomsRecords) m_genre.AddString(nom);
    return TRUE;
}

void CDebugSearchDlg::OnSuivant()
{
    NCGammeSelection* gamme = GetGammeSelection();
    if (!gamme) return;
    NCConsult::Indice indice = gamme->GetIndiceCourant();
    // The search starts one record after the current one, so repeated clicks move on instead of
    // finding the same record again.
    indice.RecordSuivant();
    const int genre = m_genre.GetCurSel();
    while (!indice.IsFin() && indice.GetRecord()->GetType() != genre) indice.RecordSuivant();
    // When no later record has the kind, the stop position and the views stay as they were.
    if (indice.IsFin()) return;
    gamme->SetIndiceArret(indice);
    GetServicesVues().SynchroniseVues();
}

// State and statistics have separate files in the work folder, so writing one does not replace the
// other.
CString CDebugSearchDlg::GetFichierEtat() { return GetCheminTravail("nctrace_etat.txt"); }

CString CDebugSearchDlg::GetFichierStatistiques() { return GetCheminTravail("nctrace_statistiques.txt"); }

// A failed write is reported to the user here, which is why OnCommand can ignore the result.
bool CDebugSearchDlg::OnEtatCourant()
{
    NCTrace trace(GetFichierEtat());
    if (trace.EcritEtatCourant()) return true;
    SignaleEchecEcriture(GetFichierEtat(), std::strerror(errno));
    return false;
}

bool CDebugSearchDlg::OnStatistiques()
{
    NCTrace trace(GetFichierStatistiques());
    if (trace.EcritStatistiquesCanaux()) return true;
    SignaleEchecEcriture(GetFichierStatistiques(), std::strerror(errno));
    return false;
}

BOOL CDebugSearchDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == IDC_SUIVANT) {
        OnSuivant();
        return TRUE;
    }
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == IDC_ETAT) {
        OnEtatCourant();
        return TRUE;
    }
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == IDC_STATISTIQUES) {
        OnStatistiques();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}
