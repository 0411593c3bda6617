/*
 * Draws the plan's tools one after another in an OpenGL preview, saves each as a JPEG and records
 * the file and the used mark in the wizard's image store. Lance drives a run: it copies the store,
 * whitens the background, captures, marks the tools, restores the background and writes the copy
 * back. Capture and marking share no key, only a running entry number over all libraries, so both
 * must walk the tools in the same order.
 */
#include "ui/reports/CXmlWizardTool.h"

#include "plan/elements/NCGammeElement.h"
#include "plan/process/NCGamme.h"
#include "platform/ui/CWinApp.h"
#include "services/application/ObjetsProgramme.h"
#include "services/filesystem/NCFileSystem.h"
#include "services/paths/FonctionsChemin.h"
#include "services/users/CUser.h"
#include "tools/library/NCOutilLib.h"
#include "ui/controls/ServicesApplication.h"
#include "ui/gl/ImageFenetreGL.h"
#include "ui/gl/NCOutlibGLWnd.h"
#include "ui/reports/CXmlWizardDlg.h"
#include "ui/reports/NCGammeInfo.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

// The user's tool library folder.
constexpr int DOSSIER_OUTILS = 9;

// The tool libraries of the plan's tool library elements, in plan order.
std::vector<NCOutilLib*> Bibliotheques(NCGamme* gamme)
{
    std::vector<NCOutilLib*> r;
    if (!gamme) return r;
    // The order of this list fixes the entry numbers in the image store. Nothing is merged: a
    // library returned by two elements is counted and drawn twice.
    for (NCIterateurGamme it(*gamme, false); !it.EstFini(); it.Suivant())
        if (NCGammeElement* e = it.GetElement(); e && e->GetType() == NCGammeElement::TYPE_OUTIL_LIB)
            if (NCOutilLib* lib = e->GetOutilLib()) r.push_back(lib);
    return r;
}

} // namespace

BEGIN_MESSAGE_MAP(CXmlWizardTool, CDialog)
ON_BN_CLICKED(CXmlWizardTool::IDC_ARRET, OnCancel)
END_MESSAGE_MAP()

CXmlWizardTool::CXmlWizardTool(CXmlWizardDlg* wizard) : CDialog(IDD, wizard), m_pWizard(wizard) {}

CXmlWizardTool::~CXmlWizardTool()
{
    // The window goes while its object is still whole; once the base destructor runs, overrides of
    // the derived class no longer apply.
    if (m_pApercu && m_pApercu->GetSafeHwnd()) m_pApercu->DestroyWindow();
}

BOOL CXmlWizardTool::OnInitDialog()
{
    CDialog::OnInitDialog();
    CRect zone;
    if (CWnd* marque = GetDlgItem(IDC_APERCU)) {
        marque->GetWindowRect(&zone);
        ScreenToClient(&zone);
    }
    // The preview takes the place of the marker control, under an identifier 1000 higher (3814 for
    // 2814) so that the two stay distinct. If its window cannot be created the pointer is reset,
    // and later steps test for that.
    m_pApercu = std::make_unique<NCOutlibGLWnd>();
    if (m_pApercu->Create(nullptr, "Vue outil", WS_CHILD | WS_VISIBLE, zone, this, IDC_APERCU + 1000))
        // The preview draws in a view of its own, so that what it sets touches no open view.
        m_pApercu->GetScene().SetNumeroVue(GetServicesVues().GetNbSceneViews() + 1);
    else
        m_pApercu.reset();
    SetWindowText(GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::IMAGES_OUTILS_9, 0));
    SetDlgItemText(IDC_ARRET,
                   GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::IMAGES_OUTILS_9, MsgRapportGamme::ARRETER));
    // The plan must be set before the progress range, because CompteOutils() reads m_pGamme. One
    // step of the bar is one tool.
    m_pGamme = GetGammeCourante();
    m_progression.SubclassDlgItem(IDC_PROGRESSION, this);
    m_progression.SetRange32(0, CompteOutils());
    m_progression.SetPos(0);
    m_progression.SetStep(1);
    return TRUE;
}

int CXmlWizardTool::CompteOutils(NCGamme* gamme)
{
    int n = 0;
    for (NCOutilLib* lib : Bibliotheques(gamme)) n += lib->GetNombre();
    return n;
}

void CXmlWizardTool::Lance()
{
    CWaitCursor attente;
    ShowWindow(SW_SHOW);
    m_pWizard->DesactivePourPopup(*this);
    // The dialog is hidden between runs, not destroyed, so the plan, range and position set in
    // OnInitDialog may be out of date and are taken again.
    m_pGamme = GetGammeCourante();
    m_progression.SetRange32(0, CompteOutils());
    m_progression.SetPos(0);
    m_pImages = &m_pWizard->GetImages();
    // The steps below change m_copie only; the wizard's store receives the result in one
    // assignment once marking is done.
    m_copie = *m_pImages;
    AppliqueFond(true);
    CaptureOutils();
    MarqueOutilsUtilises();
    AppliqueFond(false);
    *m_pImages = m_copie;
    // The wizard is enabled before this popup hides, so that Windows can hand activation back to
    // it; a disabled owner cannot take it.
    m_pWizard->EnableWindow(TRUE);
    ShowWindow(SW_HIDE);
}

void CXmlWizardTool::CaptureOutils()
{
    if (!m_pGamme) return;
    UINT entree = 0;
    const int vue = m_pApercu ? m_pApercu->GetScene().GetNumeroVue() : 0;
    for (NCOutilLib* lib : Bibliotheques(m_pGamme)) {
        // Shaded in the preview's view while its tools are drawn, then as it was.
        const int type = lib->GetTypeAff(vue);
        lib->SetTypeAff(vue, 2);
        for (int i = 0; i < lib->GetNombre(); ++i) {
            // Drawing comes before saving because the picture is read from the preview window.
            AfficheOutil(lib, i);
            const CString nom = GetNomImageOutil(*lib, i);
            if (SauveCapture(nom) && entree < m_copie.m_outils.GetNombre())
                m_copie.m_outils.Element(entree)->SetChemin(nom);
            // The entry advances even when saving failed, which keeps later tools aligned. With
            // libraries of 3 and 2 tools, the second library's tool 0 is entry 3 whatever happened
            // to the first three.
            ++entree;
            m_progression.StepIt();
        }
        if (lib->GetNombre() > 0) lib->SetTypeAff(vue, type);
    }
}

void CXmlWizardTool::AfficheOutil(NCOutilLib* lib, int indice)
{
    if (!lib || !m_pApercu || !m_pApercu->GetSafeHwnd()) return;
    // The library is set only when it changes, so consecutive tools of one library reuse what the
    // scene holds.
    if (m_pApercu->GetScene().GetLib() != lib) m_pApercu->SetLib(lib);
    NCOutlibGL& scene = m_pApercu->GetScene();
    scene.AfficheElement(indice, 1, 0);
    scene.RafraichitElement();
    scene.AjusteEtRedessine();
}

CString CXmlWizardTool::GetNomImageOutil(const NCOutilLib& lib, int indice)
{
    // The library's extension is cut at the last dot: "mill.lib" with index 3 gives
    // "mill_tool_3.jpg". The folder is put in front without a separator, so it has to end with
    // one; with no current user the name stays relative.
    const CString nom = lib.GetNom();
    const int point = nom.ReverseFind('.');
    CString suite;
    suite.Format("_tool_%d.jpg", indice);
    const CString dossier = UtilisateurCourant ? UtilisateurCourant->GetRepertoire(DOSSIER_OUTILS) : CString();
    return dossier + (point < 0 ? nom : nom.Left(point)) + suite;
}

bool CXmlWizardTool::SauveCapture(const CString& chemin)
{
    if (chemin.IsEmpty()) return false;
    const CString dossier = NCFileSystem::GetRepertoire(chemin);
    NCFileSystem fs(true);
    // The folder is created first, since the picture is written straight to this path.
    if (!dossier.IsEmpty() && !fs.IsRepertoire(dossier)) CreeRepertoire(dossier);
    if (m_pApercu && EnregistreImageFenetre(*m_pApercu, chemin)) return true;
    // A picture that cannot be written again stands when an earlier one is there.
    return fs.Existe(chemin);
}

void CXmlWizardTool::MarqueOutilsUtilises()
{
    // Without a plan or an element for the chosen machine, the marks copied from the store stay as
    // they were.
    if (!m_pGamme || !m_pGamme->GetElement(m_pWizard->GetMachine(), NCGammeElement::TYPE_MACHINE)) return;
    NCGammeInfo info(m_pGamme);
    const NCOutilsCanal* canal = info.GetOutilInfo(m_pWizard->GetMachine(), m_pWizard->GetCanal());
    if (!canal) return;
    UINT entree = 0;
    for (const NCBibliothequeRapport& b : canal->bibliotheques)
        for (const NCOutilRapport& o : b.outils) {
            // The report may list more tools than the store has entries; the surplus is ignored.
            if (entree >= m_copie.m_outils.GetNombre()) return;
            m_copie.m_outils.Element(entree++)->inclus = o.utilise;
        }
}

void CXmlWizardTool::AppliqueFond(bool blanc)
{
    // The calls work as a pair: true saves the current background before whitening it, and false
    // puts that saved one back.
    if (blanc) {
        m_fond.Sauve();
        NCFondApercu::Blanc();
    } else {
        m_fond.Restaure();
    }
}
