/*
 * Installs the module in steps 0 to 5, each run by a one-shot timer so that the dialog handles its
 * messages between them. OnInitDialog prepares the installer and starts the timer if nothing
 * failed; OnTimer calls RunStep, where true starts the timer for the next step and false ends the
 * sequence. Step 3 sets m_installation, which step 4 registers, so the order of the steps matters.
 */
#include "apps/Roviruzavu/CRoviruzavuDlg.h"

#include "apps/Roviruzavu/CFolderDialog.h"
#include "platform/ui/NCBoitesMessage.h"

namespace {

const char* const DossierDefaut = "C:\\Program Files";

} // namespace

BEGIN_MESSAGE_MAP(CRoviruzavuDlg, CDialog)
ON_WM_TIMER()
ON_WM_SYSCOMMAND()
ON_WM_DESTROY()
END_MESSAGE_MAP()

CRoviruzavuDlg::CRoviruzavuDlg(const CString& dossierProgramme, CWnd* parent)
    : CDialog(IDD, parent), m_dossierProgramme(dossierProgramme), m_installateur(dossierProgramme)
{
}

CRoviruzavuDlg::~CRoviruzavuDlg() = default;

BOOL CRoviruzavuDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_status2.SubclassDlgItem(IDC_STATUS2, this);
    m_status2.SetPathEllipsis(true);
    // Its emptiness decides below, so ReserveModule and PrepareArchive must fill it when they
    // fail. Each of the three calls runs only if the one before succeeded.
    CString raison;
    if (!m_installateur.ReadDescriptor())
        raison.Format("Le descriptif du module %sModule\\Module.txt est introuvable.", m_dossierProgramme.c_str());
    else if (m_installateur.ReserveModule(raison))
        m_installateur.PrepareArchive(raison);
    m_module = m_installateur.GetDescriptorValue("NOM_MODULE");
    CString titre;
    titre.Format("Installation du module %s", m_module.c_str());
    SetWindowText(titre);
    if (!raison.IsEmpty())
        Failure(raison);
    else
        StartStepTimer();
    return TRUE;
}

void CRoviruzavuDlg::StartStepTimer()
{
    if (m_nTimer) KillTimer(m_nTimer);
    m_nTimer = SetTimer(1, 42);
}

void CRoviruzavuDlg::OnTimer(UINT_PTR nIDEvent)
{
    // A tick still queued after its timer was killed finds m_nTimer at 0 and goes to the base
    // class.
    if (nIDEvent != m_nTimer || !m_nTimer) {
        CDialog::OnTimer(nIDEvent);
        return;
    }
    // Stopped before the step runs: its message boxes handle messages too, and another tick would
    // enter RunStep again.
    KillTimer(m_nTimer);
    m_nTimer = 0;
    // A step may close the window, hence the test of m_hWnd after it.
    if (RunStep() && m_hWnd) {
        StartStepTimer();
        ++m_step;
    }
}

void CRoviruzavuDlg::OnSysCommand(UINT nID, LPARAM lParam)
{
    if ((nID & 0xFFF0) == IDM_ABOUTBOX) {
        CDialog apropos(IDD_ABOUTBOX, this);
        apropos.DoModal();
    } else
        CDialog::OnSysCommand(nID, lParam);
}

void CRoviruzavuDlg::OnDestroy()
{
    if (m_nTimer) KillTimer(m_nTimer);
    m_nTimer = 0;
    // Step 5 closes the archive as well, so CloseArchive must bear a second call.
    m_installateur.CloseArchive();
    CDialog::OnDestroy();
}

void CRoviruzavuDlg::SetStatus(const char* texte)
{
    m_status = texte;
    SetDlgItemText(IDC_STATUS, m_status);
    UpdateWindow();
}

// Returns false so that a step can end with return Failure(raison), which leaves the timer off.
bool CRoviruzavuDlg::Failure(const CString& raison)
{
    m_bEchec = true;
    SetStatus(raison);
    AfxMessageBox(raison + "\r\nL'installation est interrompue.", MB_OK | MB_ICONERROR);
    return false;
}

bool CRoviruzavuDlg::RunStep()
{
    CString raison;
    switch (m_step) {
    case 0:
        SetStatus("PurgePath");
        m_installateur.PurgePath();
        return true;
    case 1:
        SetStatus("Recherche de SolidWorks");
        if (!CModuleInstallation::IsSolidWorksInstalled()) {
            AfxMessageBox("SolidWorks n'est pas install\xe9!...\r\nInstallez SolidWorks et recommencez l'op\xe9"
                          "ration...",
                          MB_OK);
            OnCancel();
            return false;
        }
        return true;
    case 2: {
        SetStatus("Recherche du Module");
        // An empty server name means no earlier install, and the step is done.
        const CString serveur = m_installateur.GetInstalledServer();
        if (serveur.IsEmpty()) return true;
        SetStatus("Suppression du module");
        if (AfxMessageBox("Le module est d\xe9j\xe0 install\xe9.\r\nVoulez vous le d\xe9sinstaller?...", MB_YESNO) !=
            IDYES) {
            OnCancel();
            return false;
        }
        if (!m_installateur.UninstallModule(serveur, raison)) return Failure(raison);
        if (AfxMessageBox("Le module est maintenant d'install\xe9.\r\nVoulez vous poursuivre l'installation?...",
                          MB_YESNO) != IDYES) {
            OnCancel();
            return false;
        }
        return true;
    }
    case 3: SetStatus("Installation du module"); return ChooseFolderAndExtract();
    case 4:
        SetStatus("Installation de la base de registre.");
        if (!m_installateur.RegisterModule(m_installation, raison)) {
            // A module left unregistered: its files go with it.
            raison += m_installateur.RemoveExtracted() ? " Les fichiers extraits sont retir\xe9s."
                                                       : " Des fichiers extraits n'ont pas pu \xeatre retir\xe9s.";
            return Failure(raison);
        }
        return true;
    case 5:
        // Split because a hex escape takes in each hex digit after it: unsplit, \xe9e would be one
        // value too large for a char.
        SetStatus("Installation Termin\xe9"
                  "e.");
        m_installateur.CloseArchive();
        return true;
    // Step 5 returned true, so the timer fires once more with m_step at 6 and the sequence ends
    // here.
    default: return false;
    }
}

bool CRoviruzavuDlg::ChooseFolderAndExtract()
{
    CFolderDialog parDefaut;
    CFolderDialog& choix = m_pChoix ? *m_pChoix : parDefaut;
    for (;;) {
        m_installation = DossierDefaut;
        choix.m_titre = "Selectionner le dossier d'installation.";
        choix.m_legende = "Localisation Installation";
        choix.m_selectionInitiale = DossierDefaut;
        // A No reopens the picker; a No to the folder question below starts the outer loop over
        // from the default folder.
        while (!choix.BrowseForFolder(this)) {
            if (AfxMessageBox("Voulez vous quitter l'installation?...", MB_YESNO) == IDYES) {
                OnCancel();
                return false;
            }
        }
        m_installation = choix.GetFolderPath();
        // "C:\Apps" becomes "C:\Apps\", and "C:\" stays as it is.
        if (m_installation.Right(1) != "\\") m_installation += "\\";
        CString question;
        question.Format("Voulez vous installater le module dans le dossier:\r\n%s", m_installation.c_str());
        const int r = AfxMessageBox(question, MB_YESNOCANCEL);
        if (r == IDCANCEL) {
            OnCancel();
            return false;
        }
        if (r == IDYES) break;
    }
    CString raison;
    const bool ok = m_installateur.ExtractModule(m_installation, raison, [this](const CString& entree) {
        // The whole extraction runs inside one timer call, so UpdateWindow is needed to paint each
        // entry's name at once.
        m_status2.SetWindowText(entree);
        UpdateWindow();
    });
    return ok || Failure(raison);
}
