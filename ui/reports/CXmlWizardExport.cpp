/*
 * Turns the typed folder into the wizard's destination, sums up what the report will hold and runs
 * the export. The text field and the stored destination are separate: MetAJour copies the first to
 * the second only when the folder exists, and IsValide and Exporte look at the second.
 * ValideRepertoire offers to create a missing folder before that copy is made. Exporte does no
 * checking of its own, so ValideRepertoire should have returned true before it is called, and it
 * always ends by closing the wizard.
 */
#include "ui/reports/CXmlWizardExport.h"

#include "platform/ui/ChampsChemin.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/NCBoitesMessage.h"
#include "platform/win32/WinFile.h"
#include "platform/win32/WinProcess.h"
#include "services/application/ObjetsProgramme.h"
#include "services/filesystem/NCFileSystem.h"
#include "services/messages/CMessage.h"
#include "services/users/CUser.h"
#include "ui/controls/AccesseursSimulation.h"
#include "ui/controls/ServicesApplication.h"
#include "ui/frames/CDirSelectDlg.h"
#include "ui/reports/CXmlWizardCapture.h"
#include "ui/reports/CXmlWizardDlg.h"
#include "ui/reports/NCExportXml.h"
#include "ui/reports/NCImagesRapport.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

// The user's export folder, where the reports go unless another folder is chosen.
constexpr int DOSSIER_EXPORT = 12;

// The desktop's opener of a document by its kind.
void OuvreAvecBureau(const CString& chemin)
{
    // Nothing waits for the opener: its handle is given back at once, and a failed launch is
    // passed over in silence.
    if (HPROCESSUS p = LanceProcessusHote("xdg-open", {CheminHote(chemin).c_str()})) FermeProcessus(p);
}

// Counts the entries marked inclus. The const_cast is there only to reach Element; the list is
// read, not changed.
int Inclus(const NCListeTabFixe<NCVariableGraphique>& liste)
{
    auto& l = const_cast<NCListeTabFixe<NCVariableGraphique>&>(liste);
    int n = 0;
    for (UINT i = 0; i < l.GetNombre(); ++i) n += l.Element(i)->inclus ? 1 : 0;
    return n;
}

CString Nombre(int n)
{
    CString t;
    t.Format("%d", n);
    return t;
}

} // namespace

// Shared by all instances of the page. An empty function is allowed and makes LancePage do
// nothing.
std::function<void(const CString&)> CXmlWizardExport::OuvrePage = OuvreAvecBureau;

BEGIN_MESSAGE_MAP(CXmlWizardExport, CDialog)
ON_BN_CLICKED(CXmlWizardExport::IDC_PARCOURIR, OnParcourir)
ON_EN_KILLFOCUS(CXmlWizardExport::IDC_REPERTOIRE, OnKillFocusRepertoire)
END_MESSAGE_MAP()

CXmlWizardExport::CXmlWizardExport(CXmlWizardDlg* wizard) : CDialog(IDD, wizard), m_pWizard(wizard) {}

// Escape here closes the wizard as a whole, not just the page.
void CXmlWizardExport::OnCancel() { m_pWizard->Ferme(); }

BOOL CXmlWizardExport::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_parcourir.AttacheBitmap(IDC_PARCOURIR, this, 838);
    SetDlgItemText(IDC_PARCOURIR, GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::RUBRIQUE_PARCOURIR,
                                             MsgRapportGamme::PARCOURIR));
    SetDlgItemText(IDC_OUVRIR, GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::RUBRIQUE_PARCOURIR,
                                          MsgRapportGamme::OUVRIR_RAPPORT_FOIS_ECRIT));
    SetDlgItemText(IDC_LIBELLE, GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::RUBRIQUE_PARCOURIR,
                                           MsgRapportGamme::DESTINATION));
    SetDlgItemText(IDC_GROUPE, GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::RUBRIQUE_PARCOURIR,
                                          MsgRapportGamme::RESUME));
    SetDlgItemText(IDC_RESUME, GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::RUBRIQUE_PARCOURIR,
                                          MsgRapportGamme::TEXTE_9));
    InitialisePage();
    return TRUE;
}

// The stored destination is emptied before MetAJour, so a folder kept from an earlier use cannot
// survive. If the proposed folder does not exist yet, the destination stays empty until
// ValideRepertoire creates it.
void CXmlWizardExport::InitialisePage()
{
    const CString dossier = UtilisateurCourant ? UtilisateurCourant->GetCheminComplet(DOSSIER_EXPORT, "xml_tmp") : "";
    SetChampChemin(*this, IDC_REPERTOIRE, dossier + "\\");
    m_pWizard->SetRepertoireDestination(CString());
    CheckDlgButton(IDC_OUVRIR, BST_CHECKED);
    MetAJour();
}

// A field that is empty or names no existing folder leaves the previous destination in place. The
// summary is written last because it shows that destination.
void CXmlWizardExport::MetAJour()
{
    CString texte = GetChampChemin(*this, IDC_REPERTOIRE);
    if (!texte.IsEmpty() && NCFileSystem(true).IsRepertoire(texte)) {
        NCFileSystem::NormaliseRepertoire(texte);
        m_pWizard->SetRepertoireDestination(texte);
    }
    // The last page's button finishes whatever the destination: a missing folder is asked for.
    m_pWizard->SetBoutonTerminer(true);
    AfficheResume();
}

// Judges the stored destination, not the text in the field, so MetAJour must have run since the
// last edit. It needs an existing folder of models, at least one chosen model and an existing
// destination.
bool CXmlWizardExport::IsValide()
{
    NCFileSystem fs(true);
    const CString& modeles = m_pWizard->GetRepertoireModeles();
    const CString& destination = m_pWizard->GetRepertoireDestination();
    return !modeles.IsEmpty() && fs.IsRepertoire(modeles) && m_pWizard->GetModelesChoisis().GetNombre() > 0 &&
           !destination.IsEmpty() && fs.IsRepertoire(destination);
}

// Rebuilds the whole text on each call. The picture lines read as done over wanted: "3 / 5" means
// three pictures captured out of five expected. For the tools it is included over total, and for
// the imports assigned over used.
void CXmlWizardExport::AfficheResume()
{
    NCImagesRapport& images = m_pWizard->GetImages();
    CString t =
        GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::RUBRIQUE_PARCOURIR, MsgRapportGamme::MODELES_PAGES) +
        " " + m_pWizard->GetRepertoireModeles() + "\n\n";
    t += GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::RUBRIQUE_PARCOURIR, MsgRapportGamme::PAGES) + " ";
    auto& choisis = const_cast<NCListeTabFixe<CString>&>(m_pWizard->GetModelesChoisis());
    for (UINT i = 0; i < choisis.GetNombre(); ++i) t += *choisis.Element(i) + " . ";
    t += "\n\n";
    t += GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::RUBRIQUE_PARCOURIR, MsgRapportGamme::IMAGES) + " " +
         Nombre(images.CompteImagesCapturees()) + " / " + Nombre(CompteImagesAttendues()) + "\n\n";
    int inclus = 0, total = 0;
    CompteImagesOutils(inclus, total);
    t += GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::RUBRIQUE_PARCOURIR, MsgRapportGamme::IMAGES_OUTILS) +
         " " + Nombre(inclus) + " / " + Nombre(total) + "\n\n";
    t +=
        GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::RUBRIQUE_PARCOURIR, MsgRapportGamme::IMAGES_IMPORTEES) +
        " " + Nombre(images.CompteImportsAffectes()) + " / " + Nombre(images.CompteImportsUtilises()) + "\n\n";
    t += GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::RUBRIQUE_PARCOURIR, MsgRapportGamme::DESTINATION_6) +
         " " + m_pWizard->GetRepertoireDestination();
    SetDlgItemText(IDC_RESUME, t);
}

// A kind counts only if its option is on in the capture page, and then only its included entries.
// With the machine and fixtures options on, m_bImageMachine set and two of three m_brides
// included, the result is 1 + 2 = 3.
int CXmlWizardExport::CompteImagesAttendues()
{
    // The pictures the capture page asks for and the store still wants.
    NCImagesRapport& images = m_pWizard->GetImages();
    const CXmlWizardCapture* page = m_pWizard->GetPageCapture();
    if (!page) return 0;
    // The && binds tighter than the ?:, so this is 1 only when both conditions hold.
    int n = page->IsMachine() && images.m_bImageMachine ? 1 : 0;
    if (page->IsBride()) n += Inclus(images.m_brides);
    if (page->IsBrut()) n += Inclus(images.m_bruts);
    if (page->IsUsinage()) n += Inclus(images.m_usinages);
    if (page->IsModele()) n += Inclus(images.m_modeles);
    return n;
}

// The total keeps the excluded tools: four tools with one excluded give 3 and 4.
void CXmlWizardExport::CompteImagesOutils(int& inclus, int& total)
{
    NCImagesRapport& images = m_pWizard->GetImages();
    inclus = Inclus(images.m_outils);
    total = int(images.m_outils.GetNombre());
}

// The wait cursor lasts until the function returns. The arguments come from the wizard, so the
// chosen models must already have been handed to it.
void CXmlWizardExport::Exporte()
{
    CWaitCursor attente;
    const bool ouvrir = IsDlgButtonChecked(IDC_OUVRIR) == BST_CHECKED;
    // A finished run's thread is let go first: the report replays the plan's records.
    if (GetSimulation() && IsSimulationTerminee()) GetServicesSimulation().ArreteSimulation();
    const CString destination = m_pWizard->GetRepertoireDestination();
    CString erreur;
    const bool ok = ExporteXml(m_pWizard->GetRepertoireModeles(), destination, m_pWizard->GetModelesChoisis(),
                               m_pWizard->GetImages(), m_pWizard->GetMachine(), m_pWizard->GetCanal(), &erreur);
    if (ok) {
        AfxMessageBox(GetMessage(2, MsgChoisissezDossier::GROUPE, MsgChoisissezDossier::CHOISISSEZ_DOSSIER,
                                 MsgChoisissezDossier::RAPPORT_ECRIT),
                      MB_OK);
        // The launch page is in the report folder derived from the destination, not in the
        // destination itself. It opens once the message box has been dismissed.
        if (ouvrir) LancePage(DossierRapport(destination) + "NCLaunch.htm");
    } else if (!erreur.IsEmpty()) {
        AfxMessageBox(GetMessage(2, MsgChoisissezDossier::GROUPE, MsgChoisissezDossier::CHOISISSEZ_DOSSIER,
                                 MsgChoisissezDossier::RAPPORT_PAS_PU_ETRE) +
                          "\n" + erreur,
                      MB_OK);
    }
    // Comes last, after success or failure, because Ferme empties the choice that the export
    // reads.
    m_pWizard->Ferme();
}

void CXmlWizardExport::LancePage(const CString& chemin)
{
    if (OuvrePage) OuvrePage(chemin);
}

void CXmlWizardExport::OnKillFocusRepertoire() { ValideRepertoire(); }

// An empty field raises no question and leaves the destination as it was. This also runs each time
// the field loses the focus, where the result is ignored.
bool CXmlWizardExport::ValideRepertoire()
{
    CString texte = GetChampChemin(*this, IDC_REPERTOIRE);
    NCFileSystem fs(true);
    if (!texte.IsEmpty() && !fs.IsRepertoire(texte)) {
        const CString question = GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::RUBRIQUE_DOSSIER,
                                            MsgErreursFenetres::DOSSIER) +
                                 " " + texte + " " +
                                 GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::RUBRIQUE_DOSSIER,
                                            MsgErreursFenetres::EXISTE_PAS_CREER);
        if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) == IDYES) {
            // Success is judged by looking for the folder again afterwards, not by the call's
            // result.
            fs.CreeArborescence(texte);
            if (!fs.IsRepertoire(texte))
                AfxMessageBox(
                    GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::IMPOSSIBLE_CREER_DOSSIER, 0) + " " +
                        texte,
                    MB_OK | MB_ICONWARNING);
        } else {
            // After a refusal the field shows the last accepted destination, which is empty if
            // there was none.
            SetChampChemin(*this, IDC_REPERTOIRE, m_pWizard->GetRepertoireDestination());
        }
    }
    MetAJour();
    return IsValide();
}

// The picked folder goes through the field, and MetAJour then reads it back as the destination.
// Cancelling leaves the field untouched, and MetAJour still runs.
void CXmlWizardExport::OnParcourir()
{
    CString texte = GetChampChemin(*this, IDC_REPERTOIRE);
    CDirSelectDlg choix(GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::CHOISISSEZ_DOSSIER, 0), texte, false,
                        this);
    if (choix.DoModal() == IDOK && NCFileSystem(true).IsRepertoire(choix.GetPath()))
        SetChampChemin(*this, IDC_REPERTOIRE, choix.GetPath());
    MetAJour();
}
