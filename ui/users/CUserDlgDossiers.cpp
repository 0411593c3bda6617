/*
 * Runs the controls common to two user dialogs from one table, in which each row ties six control
 * ids to a folder slot and a default name. A click is matched against the table and either
 * switches the row's option or opens the folder chooser for its edit. LitDossiers goes the other
 * way and turns the checked options into the entries of a user definition. The warning and saving
 * functions that the other user dialogs call are here too.
 */
#include "ui/frames/CDirSelectDlg.h"
#include <cerrno>
#include <cstring>
#include "ui/users/CUserDlgDossiers.h"

#include "services/application/CrochetsApplication.h"
#include "services/application/ObjetsProgramme.h"
#include "services/messages/CMessage.h"
#include "services/users/ListeUsers.h"
#include "ui/ressources/NumerosFenetres.h"

IMPLEMENT_DYNAMIC(CUserDlgDossiers, CDialog)

BEGIN_MESSAGE_MAP(CUserDlgDossiers, CDialog)
ON_CONTROL_RANGE(BN_CLICKED, 1300, 1710, OnClic)
END_MESSAGE_MAP()

// In the order in which the rows are stored (the work folder before the variables).
const CUserDlgDossiers::Ligne CUserDlgDossiers::Lignes[NombreLignes] = {
    {1682, 1684, 1683, 1685, 1686, 1687, 1, MsgSystemeDossiers::DEFAUT_APT, nullptr},
    {1308, 1310, 1309, 1311, 1312, 1313, 2, MsgSystemeDossiers::DEFAUT_CONTROLEURS, nullptr},
    {1314, 1316, 1315, 1317, 1318, 1319, 3, MsgSystemeDossiers::DEFAUT_MODELES_OUTILS, nullptr},
    {1320, 1322, 1321, 1323, 1324, 1325, 4, MsgSystemeDossiers::DEFAUT_BRIDES, nullptr},
    {1326, 1328, 1327, 1329, 1330, 1331, 5, MsgSystemeDossiers::DEFAUT_BRUTS, nullptr},
    {1338, 1340, 1339, 1341, 1342, 1343, 6, MsgSystemeDossiers::DEFAUT_GAMMES, nullptr},
    {1344, 1346, 1345, 1347, 1348, 1349, 7, MsgSystemeDossiers::DEFAUT_MACHINES, nullptr},
    {1350, 1352, 1351, 1353, 1354, 1355, 8, MsgSystemeDossiers::DEFAUT_MODELES, nullptr},
    {1362, 1364, 1363, 1365, 1366, 1367, 9, MsgSystemeDossiers::DEFAUT_OUTILS, nullptr},
    {1676, 1678, 1677, 1679, 1680, 1681, 10, MsgSystemeDossiers::DEFAUT_PIECES, nullptr},
    {1374, 1376, 1375, 1377, 1378, 1379, 11, MsgSystemeDossiers::DEFAUT_ISO, nullptr},
    {1380, 1382, 1381, 1383, 1384, 1385, 12, MsgSystemeDossiers::DEFAUT_SAUVEGARDES, nullptr},
    {1386, 1388, 1387, 1389, 1390, 1391, 14, MsgSystemeDossiers::DEFAUT_TRAVAIL, nullptr},
    {1688, 1690, 1689, 1691, 1692, 1400, 13, MsgSystemeDossiers::DEFAUT_INITIALISATIONS, nullptr},
    {1693, 1695, 1694, 1696, 1697, 1401, 15, 0, "XML\\"},
    {1698, 1700, 1699, 1701, 1702, 1402, 18, 0, "Texture\\"},
    {1703, 1705, 1704, 1706, 1707, 1403, 17, 0, "BATCH\\"},
};

namespace {

CString Systeme(int n) { return CatalogueSysteme.GetMessage(1, n, 0, 0); }

} // namespace

void AvertitUtilisateurs(const CString& texte) { BoiteMessageApplication(texte, MB_OK | MB_ICONWARNING); }

bool EnregistreUtilisateurs()
{
    if (!ListeUsersGlobal) return false;
    // Cleared first, so that a value left by an earlier call is not taken for the reason of this
    // failure. If it is still 0 afterwards, the message gets an empty reason.
    errno = 0;
    if (ListeUsersGlobal->SauveSous(ListeUsersGlobal->GetNomFichier()) == 0) return true;
    // Read at once, because the calls that build the message may change errno.
    const int erreur = errno;
    AvertitUtilisateurs(TexteEchecEcriture(ListeUsersGlobal->GetNomFichier(), erreur ? std::strerror(erreur) : ""));
    return false;
}

// The slot is searched for because it does not follow the row index: counted from 0, row 12 has
// slot 14 and row 13 has slot 13. Slot 16 has no row and gives null, so callers must test the
// result.
const CUserDlgDossiers::Ligne* CUserDlgDossiers::LigneDeSlot(int slot)
{
    for (const Ligne& l : Lignes)
        if (l.slot == slot) return &l;
    return nullptr;
}

CString CUserDlgDossiers::TexteDefaut(const Ligne& l)
{
    // A literal name wins over the catalogue; the last three rows rely on this, as their catalogue
    // number is 0.
    return l.defaut ? CString(l.defaut) : Systeme(l.defautSysteme);
}

CString CUserDlgDossiers::FormePublique(const Ligne& l)
{
    // For the slot 15 row this gives the catalogue's public word followed by \XML\. It is a text
    // to show only: LitDossiers stores a public row without it.
    return Systeme(MsgSystemeDossiers::PUBLIC) + "\\" + TexteDefaut(l);
}

CUserDlgDossiers::CUserDlgDossiers(UINT idd, bool modification, CWnd* pParent)
    : CDialog(idd, pParent), m_bModification(modification)
{
}

BOOL CUserDlgDossiers::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_ok.AttacheBitmap(IDOK, NCBitmapButton::GAUCHE, 842, this);
    m_annuler.AttacheBitmap(IDCANCEL, NCBitmapButton::GAUCHE, 841, this);
    m_ok.SetWindowText(CatalogueMessages.GetMessage(6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::OK, 0));
    m_annuler.SetWindowText(
        CatalogueMessages.GetMessage(6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::ANNULER, 0));
    m_parcourirPrincipal.AttacheBitmap(IDC_PARCOURIR_PRINCIPAL, NCBitmapButton::CENTRE, 838, this);
    for (int i = 0; i < NombreLignes; ++i)
        m_parcourir[i].AttacheBitmap(Lignes[i].parcourir, NCBitmapButton::CENTRE, 838, this);
    m_administrateur.SubclassDlgItem(IDC_ADMINISTRATEUR, this);
    return TRUE;
}

CString CUserDlgDossiers::Texte(UINT id) const
{
    CString t;
    GetDlgItemText(int(id), t);
    return t;
}

CString CUserDlgDossiers::TexteOui() const
{
    return CatalogueMessages.GetMessage(6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::OUI, 0);
}

// Relies on the label being followed directly by the public, local and other buttons. In the first
// row, label 1682 is followed by 1683 public, 1684 local and 1685 other, so a check on 1684
// returns 1. A new row must keep its ids consecutive in this way.
int CUserDlgDossiers::GetOption(const Ligne& l) const
{
    // The first checked button of the row's three consecutive ids.
    for (UINT id = l.libelle + 1; id <= l.libelle + 3; ++id)
        if (IsDlgButtonChecked(int(id)) == BST_CHECKED) return id == l.local ? 1 : id == l.publique ? 2 : 3;
    return 0;
}

// Entries are appended and d.dossiers is not cleared, so the caller should pass a definition whose
// list is empty. A row with no checked option adds no entry at all.
void CUserDlgDossiers::LitDossiers(DefinitionUtilisateur& d, const CString& principal) const
{
    d.dossiers.push_back({0, 0, principal});
    for (const Ligne& l : Lignes) {
        switch (GetOption(l)) {
        case 1: {
            // The row's place as shown: a local folder keeps its own name.
            const CString texte = Texte(l.edition);
            d.dossiers.push_back({l.slot, 1, texte.IsEmpty() ? TexteDefaut(l) : texte});
            break;
        }
        // Kind and slot are enough for a public folder, so the text shown in the edit is dropped.
        case 2: d.dossiers.push_back({l.slot, 2, CString()}); break;
        case 3: d.dossiers.push_back({l.slot, 3, Texte(l.edition)}); break;
        default: break;
        }
    }
}

// All three buttons are set explicitly, because CheckDlgButton does not clear the others of a
// group and GetOption would stop at the first one still checked.
void CUserDlgDossiers::MontreOption(const Ligne& l, int type, const CString& texte)
{
    CheckDlgButton(int(l.local), type == 1 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(int(l.publique), type == 2 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(int(l.autre), type == 3 ? BST_CHECKED : BST_UNCHECKED);
    SetDlgItemText(int(l.edition), texte);
    if (CWnd* w = GetDlgItem(int(l.edition))) w->EnableWindow(type == 3);
    if (CWnd* w = GetDlgItem(int(l.parcourir))) w->EnableWindow(type == 3);
}

CString CUserDlgDossiers::TexteAutre(const Ligne& l) const { return Texte(l.edition); }

// Receives the clicks of the whole id range 1300 to 1710, so an id that matches no row and is not
// the main browse button must fall through without effect. A browse click only notes which edit to
// fill: 1687 leads to edit 1686.
void CUserDlgDossiers::OnClic(UINT id)
{
    UINT edition = 0;
    if (id == IDC_PARCOURIR_PRINCIPAL) edition = IDC_PRINCIPAL;
    for (const Ligne& l : Lignes) {
        if (id == l.local) MontreOption(l, 1, TexteDefaut(l));
        if (id == l.publique) MontreOption(l, 2, FormePublique(l));
        if (id == l.autre) MontreOption(l, 3, TexteAutre(l));
        if (id == l.parcourir) edition = l.edition;
    }
    if (!edition) return;
    CDirSelectDlg choix(
        CatalogueMessages.GetMessage(2, MsgChoisissezDossier::GROUPE, MsgChoisissezDossier::CHOISISSEZ_DOSSIER, 0),
        DossierDepart(), false, this);
    // Cancelling the chooser leaves the edit as it was. The row's option needs no change, since
    // MontreOption enables the browse button only for the other option.
    if (choix.DoModal() == IDOK) SetDlgItemText(int(edition), choix.GetPath());
}
