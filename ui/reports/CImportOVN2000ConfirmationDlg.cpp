/*
 * Asks, for eight kinds of file in an import, which ones may be overwritten, and whether replaced
 * files are kept as backups. Modele builds the dialog in memory, OnInitDialog fills texts and
 * boxes from m_rangs, and OnOK carries the ticks back through m_rangs to the caller's records. The
 * row number k ties everything together: the labels, control numbers and m_rangs arrays must keep
 * the same order.
 */
#include "ui/reports/CImportOVN2000ConfirmationDlg.h"

#include "platform/ui/NCModuleRessources.h"
#include "services/messages/CMessage.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/ressources/NumerosFenetres.h"

IMPLEMENT_DYNAMIC(CImportOVN2000ConfirmationDlg, CDialog)

namespace {

using D = CImportOVN2000ConfirmationDlg;

// The texts given here are placeholders; OnInitDialog replaces the title and the text of each
// control.
NCModeleDialogue Modele()
{
    NCModeleDialogue m;
    m.rect = {0, 0, 260, 200};
    m.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    m.titre = "_Import";
    m.taillePolice = 8;
    m.police = "MS Sans Serif";
    const DWORD enfant = WS_CHILD | WS_VISIBLE;
    m.controles.push_back({D::IDC_ALERTE, "Static", "_Alerte", {7, 7, 253, 27}, enfant, 0});
    const char* const libelles[8] = {"_Gamme", "_Machine", "_OutilLib",      "_Bride",
                                     "_Brut",  "_Piece",   "_Programme ISO", "_Programme APT"};
    for (int k = 0; k < 8; ++k) {
        // Rows are 16 units apart, from 32 for the first to 144 for the last, whose box ends at
        // 156, just above the backup box at 162.
        const LONG y = 32 + 16 * k;
        m.controles.push_back({D::kLibelles[k], "Static", libelles[k], {7, y + 2, 100, y + 12}, enfant, 0});
        m.controles.push_back(
            {D::kCases[k], "Button", "_Overwrite", {105, y, 253, y + 12}, enfant | WS_TABSTOP | BS_AUTOCHECKBOX, 0});
    }
    m.controles.push_back({D::IDC_SAUVEGARDE,
                           "Button",
                           "_Sauvegarde des anciens fichiers en .old",
                           {7, 162, 253, 174},
                           enfant | WS_TABSTOP | BS_AUTOCHECKBOX,
                           0});
    m.controles.push_back({IDOK, "Button", "_OK", {146, 180, 196, 194}, enfant | WS_TABSTOP | BS_DEFPUSHBUTTON, 0});
    m.controles.push_back({IDCANCEL, "Button", "_Annuler", {203, 180, 253, 194}, enfant | WS_TABSTOP, 0});
    return m;
}

} // namespace

// Only the pointers are kept, so the records and the backup flag must outlive the dialog. Either
// may be null, and is then neither read nor written.
CImportOVN2000ConfirmationDlg::CImportOVN2000ConfirmationDlg(EnregistrementsImport* enregistrements, bool ancienne,
                                                             int* sauvegarde, CWnd* pParent)
    : CDialog(IDD, pParent), m_pEnregistrements(enregistrements), m_bAncienne(ancienne), m_pSauvegarde(sauvegarde)
{
}

CImportOVN2000ConfirmationDlg::~CImportOVN2000ConfirmationDlg() = default;

INT_PTR CImportOVN2000ConfirmationDlg::DoModal() { return ExecuteModele(Modele()); }

BOOL CImportOVN2000ConfirmationDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(GetMessage(2, MsgImportGamme::GROUPE, MsgImportGamme::IMPORT_GAMME, 0));
    EcritTextes(*this, {{IDC_ALERTE, 2, MsgImportGamme::GROUPE, MsgImportGamme::COCHEZ_TYPES_FICHIERS_PEUVENT, 0},
                        {IDC_SAUVEGARDE, 2, MsgImportGamme::GROUPE, MsgImportGamme::GAMME,
                         MsgImportGamme::CONSERVER_FICHIERS_REMPLACES_SAUVEGARDES},
                        {IDOK, 6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::OK, 0},
                        {IDCANCEL, 6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::ANNULER, 0}});
    // This has to come before the loop below, which takes the state of each row from m_rangs.
    if (m_pEnregistrements) m_rangs.Initialise(*m_pEnregistrements, m_bAncienne);
    // Same order as the labels in Modele, since both are placed by k.
    const CString libelles[8] = {
        GetMessage(2, MsgImportGamme::GROUPE, MsgImportGamme::GAMME, 0),
        GetMessage(2, MsgImportGamme::GROUPE, MsgImportGamme::GAMME, MsgImportGamme::MACHINE),
        GetMessage(2, MsgImportGamme::GROUPE, MsgImportGamme::GAMME, MsgImportGamme::LIBRAIRIE_OUTILS),
        GetMessage(2, MsgImportGamme::GROUPE, MsgImportGamme::GAMME, MsgImportGamme::BRIDE),
        GetMessage(2, MsgImportGamme::GROUPE, MsgImportGamme::GAMME, MsgImportGamme::BRUT),
        GetMessage(2, MsgImportGamme::GROUPE, MsgImportGamme::GAMME, MsgImportGamme::PIECE),
        GetMessage(2, MsgImportGamme::GROUPE, MsgImportGamme::GAMME, MsgImportGamme::PROGRAMME_ISO),
        GetMessage(2, MsgImportGamme::GROUPE, MsgImportGamme::GAMME, MsgImportGamme::PROGRAMME_APT)};
    const CString nouveau = GetMessage(2, MsgImportGamme::GROUPE, MsgImportGamme::NOUVEAU, 0),
                  remplace = GetMessage(2, MsgImportGamme::GROUPE, MsgImportGamme::REMPLACER, 0);
    for (int k = 0; k < 8; ++k) {
        SetDlgItemText(kLibelles[k], libelles[k]);
        SetDlgItemText(kCases[k], m_rangs.absent[k] ? nouveau : remplace);
        // A kind that is not present is greyed and left unticked, even if its coche entry is set.
        ActiveControles(*this, {kLibelles[k], kCases[k]}, m_rangs.present[k]);
        CocheControle(*this, kCases[k], m_rangs.present[k] && m_rangs.coche[k]);
    }
    CocheControle(*this, IDC_SAUVEGARDE, m_pSauvegarde && *m_pSauvegarde);
    return TRUE;
}

void CImportOVN2000ConfirmationDlg::OnOK()
{
    // Greyed boxes are read too; they were left unticked, so their entries become false.
    for (int k = 0; k < 8; ++k) m_rangs.coche[k] = IsCoche(*this, kCases[k]);
    // The ticks must be in m_rangs before Applique passes them on, and all controls are read
    // before the base class closes the dialog.
    if (m_pEnregistrements) m_rangs.Applique(*m_pEnregistrements);
    if (m_pSauvegarde) *m_pSauvegarde = IsCoche(*this, IDC_SAUVEGARDE) ? 1 : 0;
    CDialog::OnOK();
}
