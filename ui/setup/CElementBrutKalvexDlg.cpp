/*
 * Ties a profile file, an axis and a tolerance to an element whose geometry is built from them.
 * The name field feeds ChargeProfil, which makes the file if needed, stores its path relative to
 * the object's folder and rebuilds. The axis and tolerance handlers change the element first and
 * then call Reconstruit. Both routes end by telling the definition page of the change,
 * ChargeProfil by way of Rafraichit. The flag m_bBrut separates the stock page from the fixture
 * page in folder, default tolerance and reaction to edits.
 */
#include "ui/setup/CElementBrutKalvexDlg.h"

#include "core/preferences/NCPreferenceLib.h"
#include "core/preferences/NCTolDefautLib.h"
#include "geometry/models/parts/NCPiece.h"
#include "geometry/profiles/NCProfilEvolue.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/NCBoitesMessage.h"
#include "platform/ui/WinControles.h"
#include "platform/win32/WinProcess.h"
#include "scene/sets/NCObjetElement.h"
#include "scene/sets/NCObjetSet.h"
#include "services/application/ObjetsProgramme.h"
#include "services/filesystem/NCFileSystem.h"
#include "services/paths/CheminsUtilisateur.h"
#include "services/registry/Avertissements.h"
#include "services/users/CUser.h"
#include "ui/controls/EditeurProfil.h"
#include "ui/setup/CDefinitionObjetDlg.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

// The file name taken when the element or the name field has none.
const char* const kNouveau = "new.ncp";
// The signed-axis codes X+, Y+ and Z+ of the list's three entries.
constexpr unsigned kAxes[3] = {0, 2, 4};

// Null until the preferences exist; the bounds below then fall back to 0.001 and 10.
NCTolDefautLib* Tolerances() { return PreferencesCourantes ? PreferencesCourantes->GetTolDefautLib() : nullptr; }
float TolMin() { return Tolerances() ? Tolerances()->GetToleranceMin() : 0.001f; }
float TolMax() { return Tolerances() ? Tolerances()->GetToleranceMax() : 10.0f; }

// The path lies in the folder or one of its sub-folders, with no step back up.
bool IsDansDossier(const CString& chemin, const CString& dossier)
{
    CString c = chemin;
    c.Replace('/', '\\');
    // The added separators let one search find a step up at either end too: "..\a" becomes
    // "\..\a\". A name such as "a..b" does not match.
    if (("\\" + c + "\\").Find("\\..\\") >= 0) return false;
    NCFileSystem fs;
    return fs.IsSousRepertoire(c, dossier);
}

} // namespace

// Makes sure a file stands at the path: true when it was there already or has just been written.
// After a refusal or a failed write the user has been told, so callers simply stop.
bool CElementBrutKalvexDlg::CreeProfilVide(const CString& chemin) const
{
    NCFileSystem fs;
    // A file that exists is accepted wherever it lies and is left as it is; the folder rule below
    // concerns new files.
    if (fs.Existe(chemin)) return true;
    // A new file is written only inside the object's folder.
    CUser* u = Utilisateur();
    if (!u || !IsDansDossier(chemin, u->GetRepertoire(Dossier()))) {
        AfxMessageBox(CatalogueMessages.GetMessage(3, MsgOutil::GROUPE, MsgOutil::NE_POUVEZ_PAS_ECRIRE, 0),
                      MB_OK | MB_ICONERROR);
        return false;
    }
    NCProfilEvolue profil;
    profil.SetNomFichier(chemin);
    // SauveSous answers zero on success.
    if (profil.SauveSous(chemin) == 0) return true;
    AfxMessageBox(CatalogueMessages.GetMessage(3, MsgOutil::GROUPE, MsgOutil::FICHIER_PAS_PU_ETRE, 0),
                  MB_OK | MB_ICONERROR);
    return false;
}

CElementBrutKalvexDlg::CElementBrutKalvexDlg(CDefinitionObjetDlg* pDefinition)
    : CElementBrutKalvexDlg(623, pDefinition, 120, true)
{
}

CElementBrutKalvexDlg::CElementBrutKalvexDlg(UINT nIDTemplate, CDefinitionObjetDlg* pDefinition, int cle, bool brut)
    : CElementDlg(nIDTemplate, pDefinition), m_nCle(cle), m_bBrut(brut)
{
}

BOOL CElementBrutKalvexDlg::OnInitDialog()
{
    CElementDlg::OnInitDialog();
    const int c = m_nCle;
    EcritTextes(*this, {{IDC_NOM_LIBELLE, 2, c, MsgPageProfilElement::FICHIER_PROFIL, 0},
                        {IDC_PARCOURIR, 6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::PARCOURIR, 0},
                        {IDC_LANCER, 2, c, MsgPageProfilElement::EDITEUR, 0},
                        {IDC_AXE_LIBELLE, 2, c, MsgPageProfilElement::AXE, 0},
                        {IDC_TOL_LIBELLE, 2, c, MsgPageProfilElement::TOLERANCE, 0}});
    m_axe.SubclassDlgItem(IDC_AXE, this);
    // The entries follow the order of kAxes, which is indexed by their position.
    for (const char* axe : {"X", "Y", "Z"}) m_axe.AddString(axe);
    m_axe.SetCurSel(0);
    m_tolerance.SubclassDlgItem(IDC_TOL, this);
    // The control accepts values down to 0; OnQuitteTolerance raises those under the minimum.
    m_tolerance.SetRange(0.0f, TolMax());
    m_tolerance.SetPas(0.1f);
    float defaut = 0.0f;
    InitToleranceDefaut(defaut, m_bBrut ? 7 : 9);
    m_tolerance.SetValeur(defaut);
    return TRUE;
}

int CElementBrutKalvexDlg::Dossier() const
{
    NCObjetElement* e = Element();
    NCObjetSet* ensemble = e ? e->GetEnsemble() : nullptr;
    // The element's set decides the folder. Without an element or a set, the page's own kind gives
    // the number.
    return ensemble ? ensemble->GetRepertoire() : (m_bBrut ? 5 : 4);
}

// The fixture page counts as active at any time, the stock page while it is on screen. A focus
// loss or selection from a hidden stock page thus leaves the element alone.
bool CElementBrutKalvexDlg::IsActif() const { return !m_bBrut || (m_hWnd && IsWindowVisible()); }

void CElementBrutKalvexDlg::Rafraichit()
{
    NCObjetElement* e = Element();
    if (!e || !m_hWnd) return;
    // Set before the test on the name, so an element without a profile still shows its tolerance
    // and axis.
    m_tolerance.SetValeur(e->GetPieceSansCharger()->GetTolerance());
    // The list shows the element's axis, so that what it shows is what the element turns about.
    for (int i = 0; i < 3; ++i)
        if (kAxes[i] == e->GetAxeProfil()) m_axe.SetCurSel(i);
    // Without a profile the name field keeps its text and no change is reported.
    if (e->GetNomProfil().IsEmpty()) return;
    SetDlgItemText(IDC_NOM, e->GetNomProfil());
    m_pDefinition->ElementModifie();
}

void CElementBrutKalvexDlg::Reconstruit(NCObjetElement& e)
{
    // The wait cursor lasts until this object goes out of scope, at the end of the rebuild.
    CWaitCursor attente;
    e.ConstruireGeometrie(1, CString(), false);
    m_pDefinition->ElementModifie();
}

// Loads the profile named in the field, so a caller with another name in mind must write it there
// first. With reset, the element's name is emptied before it is set, even when the path stays the
// same.
void CElementBrutKalvexDlg::ChargeProfil(bool reset)
{
    NCObjetElement* e = Element();
    if (!e) return;
    CString nom;
    GetDlgItemText(IDC_NOM, nom);
    if (nom.IsEmpty()) nom = kNouveau;
    const CString chemin = CheminComplet(Dossier(), nom);
    // Stopping here leaves the element with its previous profile and geometry.
    if (!CreeProfilVide(chemin)) return;
    if (reset) e->SetNomProfil(CString());
    e->SetNomProfil(CheminRelatif(Dossier(), chemin));
    e->ConstruireGeometrie(1, CString(), false);
    Rafraichit();
}

CString CElementBrutKalvexDlg::GetProgrammeEditeur() { return ProgrammeEditeurProfil(); }

std::vector<std::string> CElementBrutKalvexDlg::GetArgumentsEditeur(const CString& profil)
{
    // Without a current user the name is empty but still passed, so the third argument keeps its
    // place.
    const CString nom = UtilisateurCourant ? UtilisateurCourant->GetNom() : CString();
    return {std::string(profil.c_str()), std::string(nom.c_str()), "REV"};
}

void CElementBrutKalvexDlg::OnLancer()
{
    NCObjetElement* e = Element();
    CString profil;
    if (e && !e->GetNomProfil().IsEmpty()) {
        profil = CheminComplet(Dossier(), e->GetNomProfil());
    } else {
        profil = CheminComplet(Dossier(), kNouveau);
        // A profile of that name from before is kept: the editor opens it.
        if (!CreeProfilVide(profil)) return;
        // The element gets the new name before the editor starts, and keeps it if EditeProfil
        // returns false.
        if (e) e->SetNomProfil(CheminRelatif(Dossier(), profil));
    }
    if (!EditeProfil(GetArgumentsEditeur(profil))) return;
    // ChargeProfil reads the field, so the name just edited must replace any text typed there.
    SetDlgItemText(IDC_NOM, Element() ? Element()->GetNomProfil() : CString());
    // The name is unchanged but the file's content may not be, hence the reset.
    ChargeProfil(true);
}

void CElementBrutKalvexDlg::OnParcourir()
{
    const CString filtre =
        CatalogueMessages.GetMessage(6, MsgFiltresFichiers::GROUPE, MsgFiltresFichiers::PROFILS_NCP_NCP_TOUS, 0);
    const CString titre =
        CatalogueMessages.GetMessage(2, MsgFichierSource::GROUPE, MsgFichierSource::CHOISIR_FICHIERS, 0);
    const CString depart = Utilisateur() ? Utilisateur()->GetRepertoire(Dossier()) : CString();
    CFileDialog dialogue(TRUE, nullptr, nullptr, OFN_HIDEREADONLY, filtre, this);
    dialogue.m_ofn.lpstrTitle = titre;
    // The structure holds bare pointers, so the title and folder strings must live until DoModal
    // returns.
    dialogue.m_ofn.lpstrInitialDir = depart;
    if (dialogue.DoModal() != IDOK || dialogue.GetPathName().IsEmpty()) return;
    SetDlgItemText(IDC_NOM, CheminRelatif(Dossier(), dialogue.GetPathName()));
    ChargeProfil(false);
}

void CElementBrutKalvexDlg::OnQuitteNom()
{
    // On the fixture page a typed name is not loaded when the field loses the focus.
    if (m_bBrut && IsActif()) ChargeProfil(true);
}

void CElementBrutKalvexDlg::OnQuitteTolerance()
{
    NCObjetElement* e = Element();
    if (!e || !IsActif()) return;
    float valeur = m_tolerance.GetValeur();
    if (valeur < TolMin() || valeur > TolMax()) {
        // With the fallback bounds, 0 becomes 0.001 and 25 becomes 10.
        valeur = valeur < TolMin() ? TolMin() : TolMax();
        m_tolerance.SetValeur(valeur);
    }
    NCPiece* piece = e->GetPieceSansCharger();
    // Compared after the limits are applied, so leaving the field with the same value costs no
    // rebuild.
    if (valeur == piece->GetTolerance()) return;
    e->SetModifie(true);
    piece->SetTolerance(valeur);
    Reconstruit(*e);
}

void CElementBrutKalvexDlg::OnSelChangeAxe()
{
    NCObjetElement* e = Element();
    if (!e || !IsActif()) return;
    const int position = m_axe.GetCurSel();
    // Positions 1 and 2 give codes 2 and 4; anything else, including no selection (-1), gives X+.
    e->SetAxeProfil(position == 1 || position == 2 ? kAxes[position] : kAxes[0]);
    Reconstruit(*e);
}

BOOL CElementBrutKalvexDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (code == BN_CLICKED && id == IDC_LANCER) return OnLancer(), TRUE;
    if (code == BN_CLICKED && id == IDC_PARCOURIR) return OnParcourir(), TRUE;
    if (code == EN_KILLFOCUS && id == IDC_NOM) return OnQuitteNom(), TRUE;
    if (code == EN_KILLFOCUS && id == IDC_TOL) return OnQuitteTolerance(), TRUE;
    if (code == CBN_SELCHANGE && id == IDC_AXE) return OnSelChangeAxe(), TRUE;
    return CElementDlg::OnCommand(wParam, lParam);
}

BOOL CElementBrutKalvexDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* entete = reinterpret_cast<const NMHDR*>(lParam);
    if (entete && entete->idFrom == IDC_SPIN_TOL && entete->code == UDN_DELTAPOS) {
        // The sign of the delta alone counts: -1 or -5 both move the tolerance one step up, and a
        // positive delta one step down.
        m_tolerance.Pas(reinterpret_cast<const NMUPDOWN*>(lParam)->iDelta < 0 ? 1 : -1);
        *pResult = 0;
        return TRUE;
    }
    return CElementDlg::OnNotify(wParam, lParam, pResult);
}
