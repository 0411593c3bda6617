/*
 * Shows a batch report in a text box and keeps the lines that its print button sends out. The
 * files are read while the dialog opens: OnInitDialog fills the box, m_lignes and m_sTitre, and
 * OnImprimer later prints those stored lines without reading a file again. For a single plan the
 * printed list holds more than the box, as it adds the user, the plan and the start and end texts
 * found by LitRapport.
 */
#include "ui/batch/CBatchEditorDlg.h"

#include "platform/ui/CDataExchange.h"

#include <cstdio>

#include "engines/batch/FichiersBatch.h"
#include "platform/win32/OuvreFichier.h"
#include "platform/win32/WinFile.h"
#include "services/messages/CMessage.h"
#include "services/paths/CheminsUtilisateur.h"
#include "services/printing/ImpressionListes.h"
#include "services/users/CUser.h"
#include "ui/batch/FichiersBatchUtilisateur.h"
#include "ui/ressources/NumerosFenetres.h"

IMPLEMENT_DYNAMIC(CBatchEditorDlg, CDialog)

BEGIN_MESSAGE_MAP(CBatchEditorDlg, CDialog)
ON_BN_CLICKED(IDCANCEL, OnImprimer)
END_MESSAGE_MAP()

namespace {

// The file's lines in pieces of at most 511 characters, line ends kept; none when it cannot be
// opened (false).
bool LitLignes(const CString& chemin, std::vector<CString>& lignes)
{
    // Lines are added to the caller's vector, which is not emptied here. A file that opens but
    // holds nothing gives true with no line added, so true does not promise a first line.
    FILE* f = OuvreFichier(chemin, "rt");
    if (!f) return false;
    char tampon[512];
    while (std::fgets(tampon, sizeof tampon, f)) lignes.emplace_back(tampon);
    std::fclose(f);
    return true;
}

CString SansDebut(const CString& ligne)
{
    // In "Debut - 10:32" the dash is at 6, so 8 characters go and "10:32" is left. A line no
    // longer than the part to remove gives an empty text.
    const int tiret = ligne.Find('-');
    const int retire = tiret >= 0 ? tiret + 2 : 1;
    return retire >= ligne.GetLength() ? CString() : ligne.Mid(retire);
}

} // namespace

// The user is a borrowed pointer: the dialog does not delete it, and OnInitDialog reads it, so it
// must live at least until the dialog has opened.
CBatchEditorDlg::CBatchEditorDlg(int mode, const CString& plan, CUser* utilisateur, CWnd* pParent)
    : CDialog(IDD, pParent), m_nMode(mode), m_sPlan(plan), m_pUtilisateur(utilisateur)
{
}

CBatchEditorDlg::~CBatchEditorDlg() = default;

void CBatchEditorDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TEXTE, m_texte);
}

void CBatchEditorDlg::LitRapport(const CString& rapport, const CString& plan, CString& debut, CString& fin)
{
    debut.Empty();
    fin.Empty();
    std::vector<CString> lignes;
    if (plan.IsEmpty() || !LitLignes(rapport, lignes)) return;
    // The search goes on after a match, so a plan named several times ends with the texts of its
    // last mention. A last mention with no line after it gives empty texts, even over those of an
    // earlier one.
    for (size_t i = 0; i < lignes.size(); ++i)
        if (lignes[i].Find(plan) >= 0) {
            debut = i + 1 < lignes.size() ? SansDebut(lignes[i + 1]) : CString();
            fin = i + 2 < lignes.size() ? SansDebut(lignes[i + 2]) : CString();
        }
}

BOOL CBatchEditorDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_ok.AttacheBitmap(IDOK, this, 842);
    m_imprimer.AttacheBitmap(IDCANCEL, this, 926);
    SetDlgItemText(IDCANCEL, GetMessage(2, MsgResultatsBatch::GROUPE, MsgResultatsBatch::IMPRIMER, 0));
    SetDlgItemText(IDOK, GetMessage(6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::OK, 0));
    const CString rapport = GetCheminRapportBatch();
    m_lignes.clear();
    if (m_nMode != 0) {
        m_sTitre = GetMessage(2, MsgResultatsBatch::GROUPE, MsgResultatsBatch::RAPPORT_BATCH, 0);
        SetWindowText(GetMessage(2, MsgResultatsBatch::GROUPE, MsgResultatsBatch::RAPPORT_BATCH_20, 0));
        // Before the first batch run there is no report: the box, and its print, say so.
        if (!LitLignes(rapport, m_lignes) || m_lignes.empty()) {
            m_lignes.assign(1, GetMessage(2, MsgResultatsBatch::GROUPE, MsgResultatsBatch::RAPPORT_BATCH_20,
                                          MsgResultatsBatch::AUCUN_BATCH));
            m_texte.SetWindowText(m_lignes.front());
            return TRUE;
        }
        m_texte.SetWindowText(FichiersBatch::LitTout(rapport).c_str());
        return TRUE;
    }
    SetWindowText(GetMessage(2, MsgResultatsBatch::GROUPE, MsgResultatsBatch::RAPPORT_GAMME, 0));
    m_sTitre = GetMessage(2, MsgResultatsBatch::GROUPE, MsgResultatsBatch::RAPPORT_BATCH_GAMME, 0);
    // Without a user the plan's files cannot be located: the titles are set, but the box is not
    // filled and m_lignes stays empty.
    if (!m_pUtilisateur) return TRUE;
    // The report names a plan by its host path.
    const CString chemin = m_pUtilisateur->GetCheminComplet(REPERTOIRE_GAMMES, m_sPlan);
    CString debut, fin;
    LitRapport(rapport, CheminHote(chemin), debut, fin);
    std::vector<CString> date;
    // LitRapport keeps the lines it reads to itself, so the report is read again here for its
    // first line.
    LitLignes(rapport, date);
    m_lignes.push_back(GetMessage(2, MsgResultatsBatch::GROUPE, MsgResultatsBatch::RAPPORT_BATCH_GAMME,
                                  MsgResultatsBatch::UTILISATEUR) +
                       " " + m_pUtilisateur->GetNom());
    m_lignes.push_back(
        GetMessage(2, MsgResultatsBatch::GROUPE, MsgResultatsBatch::RAPPORT_BATCH_GAMME, MsgResultatsBatch::GAMME) +
        " " + m_sPlan);
    // An empty or unreadable report still adds a blank entry, which keeps the header's layout the
    // same.
    m_lignes.push_back(date.empty() ? CString() : date.front());
    m_lignes.push_back(debut);
    m_lignes.push_back(CString());
    const CString erreurs = FichierBatchPlan(*m_pUtilisateur, m_sPlan, ".err");
    const CString sortie = FichierBatchPlan(*m_pUtilisateur, m_sPlan, ".out");
    std::vector<CString> lignes;
    // The heading depends on the file opening, not on its content: an empty error file prints its
    // heading alone, an absent one prints nothing.
    if (LitLignes(erreurs, lignes)) {
        m_lignes.push_back(GetMessage(2, MsgResultatsBatch::GROUPE, MsgResultatsBatch::RAPPORT_BATCH_GAMME,
                                      MsgResultatsBatch::ERREURS));
        m_lignes.insert(m_lignes.end(), lignes.begin(), lignes.end());
    }
    // LitLignes appends, so without this the error lines would be printed again under the output
    // heading.
    lignes.clear();
    if (LitLignes(sortie, lignes)) {
        m_lignes.push_back(GetMessage(2, MsgResultatsBatch::GROUPE, MsgResultatsBatch::RAPPORT_BATCH_GAMME,
                                      MsgResultatsBatch::SORTIE));
        m_lignes.insert(m_lignes.end(), lignes.begin(), lignes.end());
    }
    m_lignes.push_back(fin);
    // The box gets the raw error and output texts; the headings, start and end go to the printed
    // list alone.
    m_texte.SetWindowText((FichiersBatch::LitTout(erreurs) + FichiersBatch::LitTout(sortie)).c_str());
    return TRUE;
}

void CBatchEditorDlg::OnImprimer()
{
    CStringList liste;
    for (const CString& l : m_lignes) liste.AddTail(l);
    ImprimeListe(liste, m_sTitre, true, true, true);
}

void CBatchEditorDlg::OnOK() { CDialog::OnOK(); }
