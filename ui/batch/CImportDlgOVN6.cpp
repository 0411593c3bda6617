/*
 * Collects the paths that the conversion of a version-6 setup needs, through one dialog for a PC
 * and one for UNIX, then hands them to ImporteConfigOVN6. The PC dialog reads an ini file, takes
 * the configuration folder from it and lists the .cnf files found there; browsing to another ini
 * rebuilds that list. The UNIX dialog fills ten fields from the environment file, and its OK
 * checks them and writes that file anew. The results are read after DoModal returned IDOK, because
 * OnOK is what stores them.
 */
#include "ui/batch/CImportDlgOVN6.h"

#include <cstdlib>

#include "platform/mfc/CStringList.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CWinApp.h"
#include "platform/win32/WinFile.h"
#include "plan/exchange/ImportConfigOVN6.h"
#include "services/filesystem/NCFileSystem.h"
#include "services/messages/CMessage.h"
#include "services/paths/OperationsFichier.h"
#include "services/registry/NCRegistre.h"
#include "ui/frames/CDirSelectDlg.h"
#include "ui/ressources/NumerosFenetres.h"

IMPLEMENT_DYNAMIC(CImportDlgOVN6PC, CDialog)
IMPLEMENT_DYNAMIC(CImportDlgOVN6UNIX, CDialog)

BEGIN_MESSAGE_MAP(CImportDlgOVN6PC, CDialog)
ON_BN_CLICKED(CImportDlgOVN6PC::IDC_PARCOURIR_INI, OnParcourirIni)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CImportDlgOVN6UNIX, CDialog)
ON_CONTROL_RANGE(BN_CLICKED, 2027, 2045, OnParcourir)
ON_BN_CLICKED(CImportDlgOVN6UNIX::IDC_PARCOURIR_CONFIG, OnParcourirConfig)
END_MESSAGE_MAP()

namespace {

constexpr UINT kBitmapParcourir = 838, kBitmapOk = 842, kBitmapAnnuler = 841;
// The "..." buttons: the picture centred, without the caption.
constexpr int kStyleParcourir = 4;

// The UNIX dialog's rows: field, label and environment key; the data file first, then the
// folders in their checking order.
struct Rang {
    // A browse button has no column of its own: its id is champ + 1, so field 2034 goes with
    // button 2035.
    int champ, libelle;
    const char* cle;
};
// The row index is shared by the captions, the browse buttons and the texts OnOK reads, so a row
// moved here has to move in OnInitDialog's captions too. Row 0 must stay the data file: OnOK
// checks it as a file and rows 1 to 9 as folders.
constexpr Rang kRangs[10] = {{2034, 2023, "XHMDATA"}, {2026, 2016, "XHMAPT"},  {2028, 2017, "XHMATT"},
                             {2030, 2018, "XHMCLP"},  {2032, 2019, "XHMCONF"}, {2036, 2020, "VIDOZ"},
                             {2038, 2021, "XHMODEL"}, {2040, 2022, "XHMNCT"},  {2042, 2024, "XHMOUTIL"},
                             {2044, 2025, "XHMVAR"}};
// The environment file's lines, in the order they are written.
constexpr const char* kOrdreEcriture[10] = {"XHMAPT", "XHMATT",  "XHMCLP", "XHMCONF",  "XHMDATA",
                                            "VIDOZ",  "XHMODEL", "XHMNCT", "XHMOUTIL", "XHMVAR"};

// The CString makes the comparison one of characters, not of pointers. An unknown key gives null,
// which OnOK does not meet because kOrdreEcriture and kRangs hold the same ten keys.
const Rang* RangDeCle(const char* cle)
{
    for (const Rang& r : kRangs)
        if (CString(r.cle) == cle) return &r;
    return nullptr;
}

// On cancel it returns false and leaves chemin as it was. A null initial leaves the starting
// folder to the system.
bool ChoisitFichier(const CString& filtre, const char* initial, CString& chemin)
{
    CFileDialog dialogue(TRUE, nullptr, nullptr, OFN_HIDEREADONLY, filtre);
    dialogue.m_ofn.lpstrInitialDir = initial;
    if (dialogue.DoModal() != IDOK) return false;
    chemin = dialogue.GetPathName();
    return true;
}

} // namespace

// ---- PC ----

CImportDlgOVN6PC::CImportDlgOVN6PC(CWnd* pParent) : CDialog(IDD, pParent) {}

CImportDlgOVN6PC::~CImportDlgOVN6PC() = default;

CString CImportDlgOVN6PC::GetRepertoireWindows()
{
    // getenv gives null for an unset variable, so that is tested before the conversion.
    const char* windows = std::getenv("WINDIR");
    return windows ? CheminWindows(windows) : CString();
}

void CImportDlgOVN6PC::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // ChargeIni fills the list through this member, so OnInitDialog has to run the base class's
    // part, and with it this exchange, before loading anything.
    DDX_Control(pDX, IDC_CONFIGS, m_configs);
}

BOOL CImportDlgOVN6PC::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(GetMessage(2, MsgImportConfigPC::GROUPE, MsgImportConfigPC::IMPORT_CONFIG_PC, 0));
    SetDlgItemText(IDC_LIBELLE_INI, GetMessage(2, MsgImportConfigPC::GROUPE, MsgImportConfigPC::FICHIER_INI, 0));
    SetDlgItemText(IDC_LIBELLE_CONFIG, GetMessage(2, MsgImportConfigPC::GROUPE, MsgImportConfigPC::CONFIG, 0));
    SetDlgItemText(IDOK, GetMessage(6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::OK, 0));
    SetDlgItemText(IDCANCEL, GetMessage(6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::ANNULER, 0));
    m_parcourir.AttacheBitmap(IDC_PARCOURIR_INI, kStyleParcourir, kBitmapParcourir, this);
    m_ok.AttacheBitmap(IDOK, this, kBitmapOk);
    m_annuler.AttacheBitmap(IDCANCEL, this, kBitmapAnnuler);
    ChargeIni();
    return TRUE;
}

// Offers the ini of the Windows folder as a first choice. When it does not exist the field and the
// list stay as they are, and the user picks one through OnParcourirIni.
void CImportDlgOVN6PC::ChargeIni()
{
    CString ini = GetRepertoireWindows() + "\\orvanix.ini\\";
    NCFileSystem::NormaliseChemin(ini);
    NCFileSystem fs;
    if (!fs.Existe(ini)) return;
    SetDlgItemText(IDC_INI, ini);
    m_environnement.Lit(ini);
    RemplitConfigs();
}

// Rebuilds the list from the ini that m_environnement holds, so Lit has to come first. The old
// entries go even when the new ini names no folder, so none of them outlives its ini.
void CImportDlgOVN6PC::RemplitConfigs()
{
    m_dossierConfigs = LitValeurCle(m_environnement, "XHMCONF");
    m_configs.ResetContent();
    if (m_dossierConfigs.IsEmpty()) return;
    // The pattern below and OnOK append to this folder without adding a separator, so it is
    // normalised before either uses it.
    NCFileSystem::NormaliseRepertoire(m_dossierConfigs);
    NCFileSystem fs;
    // The returned list belongs to this method, which deletes it below; the loop allows for a null
    // one.
    CStringList* fichiers = fs.ListeFichiers(m_dossierConfigs + "*.cnf", NCFileSystem::MasqueFichiers, true);
    for (POSITION p = fichiers ? fichiers->GetHeadPosition() : nullptr; p;)
        m_configs.AddString(NCFileSystem::GetCheminRelatif(fichiers->GetNext(p), m_dossierConfigs));
    delete fichiers;
    // The first entry is preselected, so OK has a configuration to return without a click in the
    // list.
    if (m_configs.GetCount() > 0) m_configs.SetCurSel(0);
}

void CImportDlgOVN6PC::OnParcourirIni()
{
    CString chemin;
    if (!ChoisitFichier(GetMessage(6, MsgFiltresFichiers::GROUPE, MsgFiltresFichiers::FICHIERS_INI, 0),
                        GetRepertoireWindows(), chemin))
        return;
    GetDlgItem(IDC_INI)->SetFocus();
    SetDlgItemText(IDC_INI, chemin);
    m_environnement.Lit(chemin);
    RemplitConfigs();
}

// Copies the results out of the controls while they still exist; the import reads the members once
// the window is gone.
void CImportDlgOVN6PC::OnOK()
{
    GetDlgItemText(IDC_INI, m_ini);
    CString entree;
    // GetCurSel is negative when nothing is selected, which is no index for GetLBText.
    if (m_configs.GetCurSel() >= 0) m_configs.GetLBText(m_configs.GetCurSel(), entree);
    // The entries are relative to the folder, so it goes back in front: "C:\cnf\" and "mill.cnf"
    // give "C:\cnf\mill.cnf".
    m_config = m_dossierConfigs + entree;
    EndDialog(IDOK);
}

// ---- UNIX ----

CImportDlgOVN6UNIX::CImportDlgOVN6UNIX(CWnd* pParent) : CDialog(IDD, pParent) {}

CImportDlgOVN6UNIX::~CImportDlgOVN6UNIX() = default;

// Asks the registry at each call; loading, saving and the import meet on the same file through
// this one lookup.
CString CImportDlgOVN6UNIX::GetFichierEnvironnement()
{
    return RegistreProgramme.LitValeur("FILEXHM", GetCleRegistre(), HKEY_LOCAL_MACHINE);
}

void CImportDlgOVN6UNIX::DoDataExchange(CDataExchange* pDX) { CDialog::DoDataExchange(pDX); }

BOOL CImportDlgOVN6UNIX::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(GetMessage(2, MsgImportConfigUnix::GROUPE, MsgImportConfigUnix::IMPORT_CONFIG_UNIX, 0));
    SetDlgItemText(IDC_TITRE_REPERTOIRES,
                   GetMessage(2, MsgImportConfigUnix::GROUPE, MsgImportConfigUnix::CHEMINS_REPERTOIRES, 0));
    SetDlgItemText(IDC_LIBELLE_CONFIG,
                   GetMessage(2, MsgImportConfigUnix::GROUPE, MsgImportConfigUnix::CHEMIN_CONFIG, 0));
    // In the order of kRangs, since the loop below pairs caption i with the label of row i.
    const CString libelles[10] = {
        GetMessage(2, MsgImportConfigUnix::GROUPE, MsgImportConfigUnix::RUBRIQUE_CHAMPS,
                   MsgImportConfigUnix::FICHIER_DATA),
        GetMessage(2, MsgImportConfigUnix::GROUPE, MsgImportConfigUnix::RUBRIQUE_CHAMPS, MsgImportConfigUnix::XHMAPT),
        GetMessage(2, MsgImportConfigUnix::GROUPE, MsgImportConfigUnix::RUBRIQUE_CHAMPS, MsgImportConfigUnix::XHMATT),
        GetMessage(2, MsgImportConfigUnix::GROUPE, MsgImportConfigUnix::RUBRIQUE_CHAMPS, MsgImportConfigUnix::XHMCLP),
        GetMessage(2, MsgImportConfigUnix::GROUPE, MsgImportConfigUnix::RUBRIQUE_CHAMPS, MsgImportConfigUnix::XHMCONF),
        GetMessage(2, MsgImportConfigUnix::GROUPE, MsgImportConfigUnix::RUBRIQUE_CHAMPS, MsgImportConfigUnix::VIDOZ),
        GetMessage(2, MsgImportConfigUnix::GROUPE, MsgImportConfigUnix::RUBRIQUE_CHAMPS, MsgImportConfigUnix::XHMODEL),
        GetMessage(2, MsgImportConfigUnix::GROUPE, MsgImportConfigUnix::RUBRIQUE_CHAMPS, MsgImportConfigUnix::XHMNCT),
        GetMessage(2, MsgImportConfigUnix::GROUPE, MsgImportConfigUnix::RUBRIQUE_CHAMPS, MsgImportConfigUnix::XHMOUTIL),
        GetMessage(2, MsgImportConfigUnix::GROUPE, MsgImportConfigUnix::RUBRIQUE_CHAMPS, MsgImportConfigUnix::XHMVAR),
    };
    for (int i = 0; i < 10; ++i) SetDlgItemText(kRangs[i].libelle, libelles[i]);
    SetDlgItemText(IDOK, GetMessage(6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::OK, 0));
    SetDlgItemText(IDCANCEL, GetMessage(6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::ANNULER, 0));
    // Slot 0 is the configuration's button and slot i + 1 that of row i, eleven in all. For row 0
    // the id is 2034 + 1 = 2035.
    m_parcourir[0].AttacheBitmap(IDC_PARCOURIR_CONFIG, kStyleParcourir, kBitmapParcourir, this);
    for (int i = 0; i < 10; ++i)
        m_parcourir[i + 1].AttacheBitmap(UINT(kRangs[i].champ + 1), kStyleParcourir, kBitmapParcourir, this);
    m_ok.AttacheBitmap(IDOK, this, kBitmapOk);
    m_annuler.AttacheBitmap(IDCANCEL, this, kBitmapAnnuler);
    ChargeEnvironnement();
    return TRUE;
}

// Fills the ten fields of kRangs. The configuration has no key in the environment file, so its
// field is not set here.
void CImportDlgOVN6UNIX::ChargeEnvironnement()
{
    m_environnement.Lit(GetFichierEnvironnement());
    for (const Rang& r : kRangs) SetDlgItemText(r.champ, LitValeurCle(m_environnement, r.cle));
}

void CImportDlgOVN6UNIX::OnParcourirConfig()
{
    CString chemin;
    if (ChoisitFichier(GetMessage(6, MsgFiltresFichiers::GROUPE, MsgFiltresFichiers::CONFIGS_VERSION_6, 0), "C:\\",
                       chemin))
        SetDlgItemText(IDC_CONFIG, chemin);
}

// One handler serves the ids 2027 to 2045, and the field is one below its button: 2029 gives 2028,
// a folder. An even id such as 2028 gives 2027, which is no field, and is dropped by the table
// check.
void CImportDlgOVN6UNIX::OnParcourir(UINT nID)
{
    const int champ = int(nID) - 1;
    CString chemin;
    if (champ == IDC_DONNEES) {
        if (ChoisitFichier(GetMessage(2, MsgImportConfigUnix::GROUPE, MsgImportConfigUnix::FILTRE_DATA, 0), nullptr,
                           chemin))
            SetDlgItemText(IDC_DONNEES, chemin);
        return;
    }
    bool repertoire = false;
    for (int r : kRepertoires) repertoire = repertoire || r == champ;
    if (!repertoire) return;
    CDirSelectDlg dialogue(GetMessage(6, MsgProgrammesGammeOnt::GROUPE, MsgProgrammesGammeOnt::CHOISISSEZ_DOSSIER, 0),
                           "C:\\", false, this);
    if (dialogue.DoModal() == IDOK) SetDlgItemText(champ, dialogue.GetPath());
}

// The first failed check shows its message and returns without EndDialog, so the dialog stays open
// with its texts, and neither m_config nor the environment file has changed.
void CImportDlgOVN6UNIX::OnOK()
{
    // Slots 0 to 9 follow kRangs; slot 10 is the configuration, which has no row there.
    CString textes[11];
    GetDlgItemText(IDC_CONFIG, textes[10]);
    for (int i = 0; i < 10; ++i) GetDlgItemText(kRangs[i].champ, textes[i]);
    for (const CString& t : textes)
        if (t.IsEmpty()) {
            MessageBox(GetMessage(3, MsgOutil::GROUPE, MsgOutil::CHAMPS_DOIVENT_ETRE_REMPLIS, 0), nullptr,
                       MB_OK | MB_ICONWARNING);
            return;
        }
    NCFileSystem fs;
    for (const CString* fichier : {&textes[10], &textes[0]})
        if (!fs.Existe(*fichier)) {
            MessageBox(GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::FICHIER_INTROUVABLE, 0) + " " +
                           *fichier,
                       nullptr, MB_OK);
            return;
        }
    // Starts at 1 because row 0, the data file, was checked as a file above.
    for (int i = 1; i < 10; ++i)
        if (!fs.IsRepertoire(textes[i])) {
            MessageBox(GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::DOSSIER_INTROUVABLE, 0) + " " +
                           textes[i],
                       nullptr, MB_OK);
            return;
        }
    m_config = textes[10];
    // The list still holds the lines read when the dialog opened; without this the new ones would
    // be added after them.
    m_environnement.Vide();
    // The file's line order differs from the rows, so each key is turned back into its row index:
    // XHMAPT is written first but takes textes[1], and XHMDATA comes fifth with textes[0].
    for (const char* cle : kOrdreEcriture)
        m_environnement.Ajoute(CString(cle) + " = " + textes[RangDeCle(cle) - kRangs]);
    // Written before the dialog closes, because ImporteConfigUnix gives the conversion this file's
    // path and not the texts.
    m_environnement.Ecrit(GetFichierEnvironnement());
    EndDialog(IDOK);
}

// ---- the imports ----

int ImporteConfigPC(CUser& utilisateur)
{
    CImportDlgOVN6PC dialogue;
    if (dialogue.DoModal() != IDOK) return 0;
    // Created once the dialog has closed and alive until the return, so the wait cursor covers the
    // conversion.
    CWaitCursor attente;
    return ImporteConfigOVN6(utilisateur, dialogue.GetFichierConfig(), dialogue.GetFichierIni());
}

int ImporteConfigUnix(CUser& utilisateur)
{
    CImportDlgOVN6UNIX dialogue;
    if (dialogue.DoModal() != IDOK) return 0;
    CWaitCursor attente;
    return ImporteConfigOVN6(utilisateur, dialogue.GetFichierConfig(), CImportDlgOVN6UNIX::GetFichierEnvironnement());
}
