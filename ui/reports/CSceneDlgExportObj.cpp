/*
 * Runs the dialog that saves the object picked in a scene under a name typed by the user.
 * OnInitDialog fills the format list and, in step with it, m_formats, which gives the code behind
 * a list index; Extension and OnOK read that pair back. OnOK checks the name, asks before
 * replacing a file, then calls Ecrit, which has EcritFormat fill a temporary file and renames it
 * on success. EcritFormat picks the writer from the display class first and the extension next,
 * and tells Ecrit through avertissement which warning to show. The dialog closes only after a
 * completed write.
 */
#include "ui/reports/CSceneDlgExportObj.h"

#include "engines/kit/CorpsKit.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <sys/stat.h>

#include "engines/simulation/NCSimuThread.h"
#include "engines/kit/MWFuncsLib.h"
#include "engines/kit/NCObjetLw.h"
#include "engines/zbuffer/fonctions/ZBFuncsLib.h"
#include "geometry/mesh/NCListeFilPoint.h"
#include "geometry/models/exchange/EcritIges.h"
#include "geometry/models/parts/NCModel.h"
#include "machine/state/NCAttribut.h"
#include "machine/state/NCAttributMep.h"
#include "plan/elements/NCGammeBrut.h"
#include "plan/process/NCGamme.h"
#include "platform/win32/WinFile.h"
#include "scene/turning/NCBrutEvolueHistorique.h"
#include "tools/library/NCOutilLib.h"
#include "platform/ui/NCBoitesMessage.h"
#include "scene/gl/CGL.h"
#include "services/filesystem/NCFileSystem.h"
#include "services/messages/CMessage.h"
#include "services/paths/CheminsUtilisateur.h"
#include "platform/ui/CWinApp.h"
#include "ui/controls/AccesseursSimulation.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

// The export folder of the current user.
constexpr int DOSSIER_EXPORT = 12;

void Avertit(int a, int b, int c, int d) { AfxMessageBox(GetMessage(a, b, c, d), MB_OK | MB_ICONWARNING); }

// The facets of an attribute's objects written by a model of the models folder.
bool EcritFacettes(NCAttribut& attribut, const CString& chemin, bool vrml, bool texte)
{
    // The list is held by a unique_ptr, so it is freed on every way out, the early return for an
    // empty list included.
    std::unique_ptr<NCListeD<NCObjetGraphique*>> liste(attribut.GetListeObjets());
    if (!liste || liste->GetNombre() == 0) return false;
    NCModel modele(8);
    modele.SetNomFichier(chemin);
    return vrml ? modele.ExporteVrml(*liste) : modele.ExporteStl(*liste, texte);
}

// The largest faceting tolerance of the current plan's tool libraries, from 0.
float ToleranceOutils()
{
    float tolerance = 0.0f;
    NCGamme* gamme = GetGammeCourante();
    // The loop stops at the first index without a tool library element; with no current plan it
    // does not start and 0 is returned. Libraries whose maxima are 0.01, 0.05 and 0.02 give 0.05.
    for (int i = 0; gamme; ++i) {
        NCGammeElement* element = gamme->GetElement(i, NCGammeElement::TYPE_OUTIL_LIB);
        if (!element) break;
        if (NCOutilLib* lib = element->GetOutilLib()) tolerance = std::max(tolerance, lib->GetToleranceMax());
    }
    return tolerance;
}

// Size of a written file; -1 when it is missing.
long long Taille(const CString& chemin)
{
    struct stat etat {};
    // An empty file gives 0 and a missing one -1, so the caller's test for more than 0 rejects
    // both.
    return WinStat(chemin, &etat) == 0 ? (long long)etat.st_size : -1;
}

} // namespace

CSceneDlgExportObj::CSceneDlgExportObj(const NCVecteur3D& pointZBuffer, int selection, NCObjetGraphique* objet,
                                       int classe, NCAttribut* attribut, CWnd* parent)
    : CDialog(IDD, parent), m_pointZBuffer(pointZBuffer), m_nSelection(selection), m_pObjet(objet), m_nClasse(classe),
      m_pAttribut(attribut)
{
}

void CSceneDlgExportObj::AjouteFormat(int entree, int code)
{
    // The two lists must grow together: index i of the combo box is looked up as m_formats[i], so
    // a sorted box, or an AddString without its push_back, would export another format than the
    // one shown.
    m_format.AddString(GetMessage(2, MsgExporterObjetSous::GROUPE, MsgExporterObjetSous::STL_BINAIRE, entree));
    m_formats.push_back(code);
}

BOOL CSceneDlgExportObj::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_format.SubclassDlgItem(IDC_FORMAT, this);
    m_resolution.SubclassDlgItem(IDC_RESOLUTION, this);
    SetWindowText(GetMessage(2, MsgExporterObjetSous::GROUPE, MsgExporterObjetSous::EXPORTER_OBJET_SOUS_FICHIER, 0));
    SetDlgItemText(IDC_LIBELLE_NOM, GetMessage(2, MsgExporterObjetSous::GROUPE, MsgExporterObjetSous::NOM_FICHIER, 0));
    SetDlgItemText(IDC_LIBELLE_FORMAT, GetMessage(2, MsgExporterObjetSous::GROUPE, MsgExporterObjetSous::FORMAT, 0));
    SetDlgItemText(IDC_LIBELLE_RESOLUTION,
                   GetMessage(2, MsgExporterObjetSous::GROUPE, MsgExporterObjetSous::RESOLUTION, 0));
    SetDlgItemText(IDC_POSITION,
                   GetMessage(2, MsgExporterObjetSous::GROUPE, MsgExporterObjetSous::RUBRIQUE_POSITION_COURANTE,
                              MsgExporterObjetSous::POSITION_COURANTE));
    SetDlgItemText(IDOK, GetMessage(6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::OK, 0));
    SetDlgItemText(IDCANCEL, GetMessage(6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::ANNULER, 0));
    for (int i = 1; i <= 3; ++i)
        m_resolution.AddString(GetMessage(2, MsgExporterObjetSous::GROUPE, MsgExporterObjetSous::RESOLUTION, i));
    m_resolution.SetCurSel(0);
    m_resolution.EnableWindow(FALSE);
    // The box is ticked, then hidden, so the IGES branch of EcritFormat finds it checked and
    // passes no frame to the writer.
    CheckDlgButton(IDC_POSITION, BST_CHECKED);
    if (CWnd* position = GetDlgItem(IDC_POSITION)) position->ShowWindow(SW_HIDE);

    // A stock stands for its plan element; without one the kit body is not offered.
    const bool brut = m_pAttribut && m_pAttribut->GetType() == NCAttribut::BRUT;
    const bool associe = brut && m_pAttribut->GetObjetAssocie();
    // Last entry added by the loop below, which gives entries 0 to dernier the codes 1 to dernier
    // + 1: the value 1 stops after the two STL forms, 2 adds VRML and 3 adds the kit body.
    int dernier = 2;
    switch (m_nClasse) {
    case CGL::CLASSE_KIT:
    case CGL::CLASSE_KIT2:
        m_resolution.EnableWindow(TRUE);
        dernier = 1;
        break;
    case CGL::CLASSE_KIT_COMPARE: dernier = 3; break;
    case CGL::CLASSE_IMAGE:
        // The Z-buffer stock is the only format of this class, so the method returns before the
        // common list is built.
        m_format.AddString(GetMessage(2, MsgExporterObjetSous::GROUPE, MsgExporterObjetSous::STL_BINAIRE,
                                      MsgExporterObjetSous::BRUT_Z_BUFFER));
        m_formats.push_back(ZBUFFER);
        m_format.SetCurSel(0);
        if (CWnd* position = GetDlgItem(IDC_POSITION)) position->EnableWindow(FALSE);
        return TRUE;
    default: {
        NCSimuThread* thread = IsThreadSimulation() ? GetSimulation() : nullptr;
        // Outside the kit classes the kit body is a candidate only while a simulation runs with
        // engine type 1; the cap below can still remove it.
        dernier = thread && thread->GetTypeMoteur() == 1 ? 3 : 2;
        break;
    }
    }
    if (!associe) dernier = std::min(dernier, 2);
    for (int i = 0; i <= dernier; ++i) AjouteFormat(i, i + 1);
    // Selected before the profile and IGES entries are added, so a count above 3 can only mean
    // that the kit body is in the list. With dernier at 3 there are four entries and index 3, code
    // CORPS_KIT, is preselected; with dernier at 2 there are three and index 0 is taken.
    m_format.SetCurSel(m_format.GetCount() > 3 ? 3 : 0);
    if (GetBrutTourne()) AjouteFormat(MsgExporterObjetSous::PROFIL_TOURNAGE, PROFIL_TOURNAGE);
    if (brut) {
        NCObjetCol* objet = static_cast<NCAttributBrut*>(m_pAttribut)->GetObjetCollision();
        // A turned stock is offered IGES even without collision faces, because EcritFormat then
        // draws its current section instead of the collision object.
        if ((objet && objet->GetNombreFaces() > 0) || GetBrutTourne()) AjouteFormat(MsgExporterObjetSous::IGES, IGES);
    }
    return TRUE;
}

CString CSceneDlgExportObj::Extension() const
{
    if (m_nClasse == CGL::CLASSE_IMAGE) return "mat";
    const int i = m_format.GetCurSel();
    // GetCurSel is negative when nothing is selected; that becomes an empty extension, on which
    // OnOK returns without a message.
    if (i < 0 || size_t(i) >= m_formats.size()) return CString();
    switch (m_formats[size_t(i)]) {
    case STL_BINAIRE:
    case STL_TEXTE: return "stl";
    case VRML: return "wrl";
    case CORPS_KIT: return IsThreadSimulation() ? "arbel" : "rgh";
    case PROFIL_TOURNAGE: return "rgh";
    case IGES: return "igs";
    default: return CString();
    }
}

void CSceneDlgExportObj::OnOK()
{
    const CString extension = Extension();
    if (extension.IsEmpty()) return;
    if ((extension == "mat" || extension == "arbel") && !m_pAttribut) {
        Avertit(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::AUCUN_OBJET_SELECTIONNE_EXPORT, 0);
        return;
    }
    CString nom;
    GetDlgItemText(IDC_NOM, nom);
    nom.Trim();
    if (nom.IsEmpty()) return;
    // The name stays a plain file name of the export folder.
    if (nom.FindOneOf("\\/:*?\"<>|") >= 0 || nom == "." || nom == "..") {
        SetDlgItemText(IDC_NOM, "");
        Avertit(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::EXTENSION_PAS_ACCEPTEE_DONNEZ, 0);
        return;
    }
    // Only the last dot counts and case is ignored. For STL, "part" becomes "part.stl" and
    // "part.v2.STL" is taken as typed, while "part.v2" is refused because "v2" is not the
    // extension.
    const int point = nom.ReverseFind('.');
    if (point >= 0) {
        if (nom.Mid(point + 1).CompareNoCase(extension) != 0) {
            SetDlgItemText(IDC_NOM, "");
            Avertit(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::EXTENSION_PAS_ACCEPTEE_DONNEZ, 0);
            return;
        }
    } else {
        nom += "." + extension;
    }
    const CString chemin = GetRepertoireUtilisateur(DOSSIER_EXPORT) + nom;
    NCFileSystem fs(true);
    if (fs.Existe(chemin)) {
        const CString question =
            GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::FICHIER, 0) + " " + chemin + " " +
            GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::FICHIER, MsgErreursFenetres::EXISTE_DEJA) +
            " " + GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::FICHIER, MsgErreursFenetres::REMPLACER);
        // Any answer but Yes clears the name and keeps the dialog open, with the existing file
        // untouched.
        if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES) {
            SetDlgItemText(IDC_NOM, "");
            return;
        }
    }
    const int i = m_format.GetCurSel();
    const int code = i >= 0 && size_t(i) < m_formats.size() ? m_formats[size_t(i)] : 0;
    CWaitCursor attente;
    // Ecrit has already shown its warning when it fails; returning before the base OnOK keeps the
    // dialog open for another try.
    if (!Ecrit(chemin, extension, code)) return;
    CDialog::OnOK();
}

NCGammeBrut* CSceneDlgExportObj::GetBrutTourne() const
{
    // The type is tested before the cast, since only a stock's associated object is treated as a
    // plan element here. The dynamic_cast then gives null for a missing object or another kind of
    // element.
    if (!m_pAttribut || m_pAttribut->GetType() != NCAttribut::BRUT) return nullptr;
    auto* brut = dynamic_cast<NCGammeBrut*>(static_cast<NCGammeElement*>(m_pAttribut->GetObjetAssocie()));
    return brut && brut->IsBrutEvolueActif() ? brut : nullptr;
}

bool CSceneDlgExportObj::Ecrit(const CString& chemin, const CString& extension, int code)
{
    // The writers fill a new file of the folder, renamed over the target once it holds the
    // whole object.
    const CString dossier = GetRepertoireUtilisateur(DOSSIER_EXPORT);
    // The temporary file is made in the target's own folder because std::rename cannot be relied
    // on to move a file between file systems.
    const CString temporaire = CreeFichierTemporaire(dossier, ".export.", "." + extension);
    if (temporaire.IsEmpty()) {
        AfxMessageBox(GetMessage(3, MsgNonCharge::GROUPE, MsgNonCharge::IMPOSSIBLE_ECRIRE_FICHIER, 0) + " " + chemin,
                      MB_OK | MB_ICONWARNING);
        return false;
    }
    int avertissement = 2;
    // A writer's true is not enough: the file must also hold at least one byte. The Z-buffer
    // branch depends on this, as it returns true whatever happened.
    const bool ecrit = EcritFormat(temporaire, extension, code, avertissement) && Taille(temporaire) > 0;
    // The target is touched by the rename alone, so a failure before it leaves an earlier export
    // of that name as it was.
    if (!ecrit || std::rename(CheminHote(temporaire).c_str(), CheminHote(chemin).c_str()) != 0) {
        std::remove(CheminHote(temporaire).c_str());
        // A failed rename after a good write, or key 0 from EcritFormat, shows the write error
        // with the target path; keys 1 and 2 are passed on to choose the text of the other
        // warning.
        if (ecrit || avertissement == 0)
            AfxMessageBox(GetMessage(3, MsgNonCharge::GROUPE, MsgNonCharge::IMPOSSIBLE_ECRIRE_FICHIER, 0) + " " +
                              chemin,
                          MB_OK | MB_ICONWARNING);
        else
            Avertit(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::AUCUN_OBJET_SELECTIONNE_EXPORT, avertissement);
        return false;
    }
    m_sEcrit = chemin;
    return true;
}

// The order of the branches matters: the kit and Z-buffer classes are served before a picked
// attribute is required, and from there the extension decides. Since avertissement is read after a
// false return, it must be up to date before each return that can fail.
bool CSceneDlgExportObj::EcritFormat(const CString& chemin, const CString& extension, int code, int& avertissement)
{
    const bool texte = code == STL_TEXTE;
    // What the writer refused to write is a write failure unless a branch says otherwise.
    avertissement = 0;
    if (m_nClasse == CGL::CLASSE_KIT || m_nClasse == CGL::CLASSE_KIT2) {
        MWFuncsLib& kit = GetMWFuncsLib();
        // The stock with the highest index is written: with three stocks in the kit, index 2.
        return kit.ExporteStlBrut(kit.GetNbBruts() - 1, chemin, texte);
    }
    if (m_nClasse == CGL::CLASSE_IMAGE) {
        ZBFuncsLib::ExporteObjet(m_pointZBuffer, chemin);
        // ExporteObjet gives no result to test here, so this true is provisional; Ecrit catches an
        // empty or missing file by its size and warns with key 2.
        avertissement = 2;
        return true;
    }
    if (!m_pAttribut) return false;
    avertissement = 2;
    // A machined stock of the kit is written from its kit body.
    auto* brut = m_pAttribut->GetType() == NCAttribut::BRUT ? static_cast<NCAttributBrut*>(m_pAttribut) : nullptr;
    // lw stays null when the attribute is not a stock or its display object is of another class;
    // the "arbel" export then fails, and STL falls through to the facets.
    auto* lw = brut ? dynamic_cast<NCObjetLw*>(brut->GetObjetGraphique()) : nullptr;
    if (extension == "arbel") return lw && lw->GetCorps() && SauveCorpsArbel(lw->GetCorps(), chemin);
    if (extension == "rgh") {
        NCGammeBrut* tourne = GetBrutTourne();
        return tourne && tourne->GetEtatTournage()->EcritProfil(chemin);
    }
    if (extension == "igs") {
        const NCRepere3D identite;
        const NCRepere3D* repere = IsDlgButtonChecked(IDC_POSITION) ? nullptr : &identite;
        // A turned stock's contour is its current profile, in the profile's own plane.
        if (NCGammeBrut* tourne = GetBrutTourne()) {
            const NCBrutEvolue* affichee = tourne->GetEtatTournage()->GetSectionAffichee();
            // Fewer than two points make no outline; key 2 set above still applies to this return.
            if (!affichee || affichee->GetNombre() < 2) return false;
            // The outline closed on its first point.
            const NCProfil2D section = affichee->Fermee();
            NCMaillageCol profil;
            // The first point is given 3, the last 5 and those between 4: a closed section of four
            // points goes in as 3, 4, 4, 5.
            for (UINT i = 0; i < section.GetNombre(); ++i)
                profil.GetContour()->AjouteElement()->Set(NCVecteur3D(section.At(i).x, section.At(i).y, 0.0f),
                                                          i == 0                         ? 3
                                                          : i + 1 == section.GetNombre() ? 5
                                                                                         : 4);
            avertissement = 0;
            return WriteIges(chemin, profil, repere, ToleranceOutils());
        }
        NCObjetCol* objet = brut ? brut->GetObjetCollision() : nullptr;
        // Key 1 covers a missing or faceless collision object; it goes back to 0 below, since from
        // there a false can only come from the writer.
        avertissement = 1;
        if (!objet || objet->GetNombreFaces() == 0) return false;
        avertissement = 0;
        return WriteIges(chemin, *objet, repere, ToleranceOutils());
    }
    // STL is taken from the kit body only while the simulation thread exists; otherwise the same
    // stock is written from its display facets, the path VRML takes too.
    if (lw && lw->GetCorps() && extension == "stl" && IsThreadSimulation())
        return ExporteStl(lw->GetCorps(), chemin, texte);
    return EcritFacettes(*m_pAttribut, chemin, extension == "wrl", texte);
}
