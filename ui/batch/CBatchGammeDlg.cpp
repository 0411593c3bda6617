/*
 * Asks when a plan's batch is to run: now, at a later date and time, or no more, by cancelling the
 * scheduled run. Nothing is scheduled here; the answer is left in members such as m_nChoix and
 * m_moment. Choisit keeps the three choices exclusive and enables the fields of a later run, while
 * the change handlers copy the user, password and frequency into members as they are edited. The
 * time and date are read in OnOK, which closes the dialog once they are valid and later than the
 * current minute.
 */
#include "ui/batch/CBatchGammeDlg.h"

#include <cstdio>
#include <ctime>

#include "engines/batch/NCBatchCluster.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/NCBoitesMessage.h"
#include "platform/win32/WinPlanificateur.h"
#include "services/messages/CMessage.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/ressources/NumerosFenetres.h"

IMPLEMENT_DYNAMIC(CBatchGammeDlg, CDialog)

BEGIN_MESSAGE_MAP(CBatchGammeDlg, CDialog)
ON_BN_CLICKED(CBatchGammeDlg::IDC_MAINTENANT, OnMaintenant)
ON_BN_CLICKED(CBatchGammeDlg::IDC_PLUS_TARD, OnPlusTard)
ON_BN_CLICKED(CBatchGammeDlg::IDC_ANNULER_PROGRAMMATION, OnAnnulerProgrammation)
ON_EN_CHANGE(CBatchGammeDlg::IDC_UTILISATEUR, OnChangeUtilisateur)
ON_EN_CHANGE(CBatchGammeDlg::IDC_MOT_DE_PASSE, OnChangeMotDePasse)
ON_CBN_SELCHANGE(CBatchGammeDlg::IDC_FREQUENCE, OnChangeFrequence)
ON_BN_CLICKED(CBatchGammeDlg::IDC_POSTE_DISTANT, OnPosteDistant)
END_MESSAGE_MAP()

namespace {

// The fields that the run-later choice enables.
constexpr int kChamps[] = {CBatchGammeDlg::IDC_POSTE_DISTANT, CBatchGammeDlg::IDC_LIBELLE_POSTE,
                           CBatchGammeDlg::IDC_HEURE,         CBatchGammeDlg::IDC_DATE,
                           CBatchGammeDlg::IDC_UTILISATEUR,   CBatchGammeDlg::IDC_MOT_DE_PASSE,
                           CBatchGammeDlg::IDC_FREQUENCE};

// The %c that ends the formats catches leftover text: "14:30" converts 2 values and is accepted,
// "14:30x" converts 3 and "14" converts 1, and both are refused. A trailing space counts as
// leftover text too.
bool LitEntiers(const CString& texte, const char* format, int& a, int& b, int& c, int attendus)
{
    char reste = 0;
    return std::sscanf(texte.c_str(), format, &a, &b, &c, &reste) == attendus;
}

// A calendar's broken-down time as the dialog's date and time.
NCDateHeure DateHeure(const std::tm& t)
{
    // The C calendar counts years from 1900 and months from 0, so tm_year 124 with tm_mon 0
    // becomes January 2024, month 1.
    NCDateHeure m;
    m.annee = t.tm_year + 1900;
    m.mois = t.tm_mon + 1;
    m.jour = t.tm_mday;
    m.heure = t.tm_hour;
    m.minute = t.tm_min;
    m.seconde = t.tm_sec;
    return m;
}

} // namespace

// The account running the program is proposed as the user; OnInitDialog writes it to the field,
// where it can be changed.
CBatchGammeDlg::CBatchGammeDlg(CWnd* pParent) : CDialog(IDD, pParent), m_sUtilisateur(NomCompteCourant().c_str()) {}

CBatchGammeDlg::~CBatchGammeDlg() = default;

// Gives local time, the clock by which the dialog proposes a time and judges the one typed.
NCDateHeure CBatchGammeDlg::Maintenant() const
{
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return DateHeure(local);
}

BOOL CBatchGammeDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(GetMessage(2, MsgExecutionBatch::GROUPE, MsgExecutionBatch::EXECUTION_BATCH, 0));
    EcritTextes(*this, {{IDC_MAINTENANT, 2, MsgExecutionBatch::GROUPE, MsgExecutionBatch::EXECUTION_BATCH,
                         MsgExecutionBatch::EXECUTER_MAINTENANT},
                        {IDC_PLUS_TARD, 2, MsgExecutionBatch::GROUPE, MsgExecutionBatch::EXECUTION_BATCH,
                         MsgExecutionBatch::EXECUTER_PLUS_TARD},
                        {IDC_ANNULER_PROGRAMMATION, 2, MsgExecutionBatch::GROUPE, MsgExecutionBatch::EXECUTION_BATCH,
                         MsgExecutionBatch::ANNULER_EXECUTION_PROGRAMMEE},
                        {IDC_LIBELLE_HEURE, 2, MsgExecutionBatch::GROUPE, MsgExecutionBatch::HEURE_HH_MM, 0},
                        {IDC_LIBELLE_DATE, 2, MsgExecutionBatch::GROUPE, MsgExecutionBatch::HEURE_HH_MM,
                         MsgExecutionBatch::DATE_JJ_MM_AAAA},
                        {IDC_LIBELLE_UTILISATEUR, 2, MsgExecutionBatch::GROUPE, MsgExecutionBatch::UTILISATEUR, 0},
                        {IDC_LIBELLE_MOT_DE_PASSE, 2, MsgExecutionBatch::GROUPE, MsgExecutionBatch::UTILISATEUR,
                         MsgExecutionBatch::MOT_PASSE},
                        {IDC_LIBELLE_FREQUENCE, 2, MsgExecutionBatch::GROUPE, MsgExecutionBatch::FREQUENCE, 0},
                        {IDC_LIBELLE_POSTE, 2, MsgExecutionBatch::GROUPE, MsgExecutionBatch::POSTE_DISTANT, 0},
                        {IDOK, 6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::OK, 0},
                        {IDCANCEL, 6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::ANNULER, 0}});
    // The dialog opens on the immediate run, which also leaves the later run's fields disabled.
    Choisit(IDC_MAINTENANT);
    SetDlgItemText(IDC_UTILISATEUR, m_sUtilisateur);
    SetDlgItemText(IDC_MOT_DE_PASSE, m_sMotDePasse);
    // The order of these entries is a contract with OnChangeFrequence, which stores the index
    // itself: 0 once, 1 every day, 2 every week, 3 every month. An entry inserted or moved here
    // changes the meaning of m_nFrequence.
    if (auto* frequence = static_cast<CComboBox*>(GetDlgItem(IDC_FREQUENCE))) {
        frequence->ResetContent();
        frequence->AddString(
            GetMessage(2, MsgExecutionBatch::GROUPE, MsgExecutionBatch::FREQUENCE, MsgExecutionBatch::FOIS));
        frequence->AddString(
            GetMessage(2, MsgExecutionBatch::GROUPE, MsgExecutionBatch::FREQUENCE, MsgExecutionBatch::TOUS_JOURS));
        frequence->AddString(
            GetMessage(2, MsgExecutionBatch::GROUPE, MsgExecutionBatch::FREQUENCE, MsgExecutionBatch::TOUTES_SEMAINES));
        frequence->AddString(
            GetMessage(2, MsgExecutionBatch::GROUPE, MsgExecutionBatch::FREQUENCE, MsgExecutionBatch::TOUS_MOIS));
        frequence->SetCurSel(0);
    }
    // The time and date fields start at the first minute a later run takes (the current one
    // is refused), in their display formats.
    const NCDateHeure m = MinuteSuivante(Maintenant());
    // These formats must stay readable by LitHeure and LitDate, or the proposed values would be
    // refused when left as they are. A dialog opened at 14:29 proposes 14:30; if it is confirmed
    // at 14:30 or after, that proposal is no longer later than now and OnOK refuses it.
    CString texte;
    texte.Format("%02d:%02d", m.heure, m.minute);
    SetDlgItemText(IDC_HEURE, texte);
    texte.Format("%02d-%02d-%04d", m.jour, m.mois, m.annee);
    SetDlgItemText(IDC_DATE, texte);
    return TRUE;
}

// Sets the three buttons and the dependent fields together, so one choice is checked at a time and
// the fields follow it. The handlers and OnInitDialog go through here rather than touching the
// controls themselves.
void CBatchGammeDlg::Choisit(int bouton)
{
    for (int id : {int(IDC_MAINTENANT), int(IDC_PLUS_TARD), int(IDC_ANNULER_PROGRAMMATION)})
        CocheControle(*this, id, id == bouton);
    for (int id : kChamps) ActiveControle(*this, id, bouton == IDC_PLUS_TARD);
}

void CBatchGammeDlg::OnMaintenant() { Choisit(IDC_MAINTENANT); }
void CBatchGammeDlg::OnPlusTard() { Choisit(IDC_PLUS_TARD); }
void CBatchGammeDlg::OnAnnulerProgrammation() { Choisit(IDC_ANNULER_PROGRAMMATION); }
// An empty text means that the cluster can be used; OnPosteDistant tests it that way.
CString CBatchGammeDlg::RaisonSansCluster() const { return NCBatchCluster::RaisonIndisponible(); }

void CBatchGammeDlg::OnPosteDistant()
{
    // Without Slurm there is no other computer to choose: said, nothing changes.
    if (!RaisonSansCluster().IsEmpty()) {
        AfxMessageBox(GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::NOM_REFUSE_SEUL_NOM,
                                 MsgErreursFenetres::SLURM_PAS_INSTALLE_ORDINATEUR),
                      MB_OK);
        return;
    }
    // Leaving this dialog by anything but OK keeps the computer chosen before, along with its
    // label.
    CSelectComputerDlg choix(this, CreeReseau());
    if (choix.DoModal() != IDOK) return;
    m_bDistant = true;
    // Both names are emptied first, so that an accepted but empty selection does not keep those of
    // an earlier choice. When several computers are selected, the first one is taken.
    m_sPoste.Empty();
    m_sPartition.Empty();
    if (!choix.GetSelection().empty()) {
        m_sPoste = choix.GetSelection().front().ordinateur;
        m_sPartition = choix.GetSelection().front().domaine;
    }
    SetDlgItemText(IDC_LIBELLE_POSTE, GetMessage(2, MsgExecutionBatch::GROUPE, MsgExecutionBatch::POSTE_DISTANT,
                                                 MsgExecutionBatch::NOEUD_CLUSTER) +
                                          " " + m_sPoste + " (" + m_sPartition + ")");
}

// The text is copied at each change, so the members are up to date when OnOK tests the password,
// without reading the field again.
void CBatchGammeDlg::OnChangeUtilisateur() { GetDlgItemText(IDC_UTILISATEUR, m_sUtilisateur); }
void CBatchGammeDlg::OnChangeMotDePasse() { GetDlgItemText(IDC_MOT_DE_PASSE, m_sMotDePasse); }

void CBatchGammeDlg::OnChangeFrequence()
{
    const auto* frequence = static_cast<CComboBox*>(GetDlgItem(IDC_FREQUENCE));
    const int choix = frequence ? frequence->GetCurSel() : 0;
    // A list with no selection gives -1, which falls back to 0, the single run, like any index
    // outside 1 to 3.
    m_nFrequence = choix >= 1 && choix <= 3 ? choix : 0;
}

bool CBatchGammeDlg::LitHeure(const CString& texte, NCDateHeure& moment)
{
    // inutile fills the third place of LitEntiers, where this format's %c goes; its value is not
    // used.
    int h = 0, m = 0, inutile = 0;
    // "7:05" is accepted, while "24:00" fails the range and "14:30:00" fails the count because of
    // its second colon. A refused text leaves moment as it was.
    if (!LitEntiers(texte, "%d:%d%c", h, m, inutile, 2) || h < 0 || h > 23 || m < 0 || m > 59) return false;
    moment.heure = h;
    moment.minute = m;
    moment.seconde = 0;
    return true;
}

bool CBatchGammeDlg::LitDate(const CString& texte, NCDateHeure& moment)
{
    int j = 0, m = 0, a = 0;
    // The month is checked before it serves as an index into the table below. The year needs its
    // four digits: "01-02-24" is read as year 24 and refused.
    if (!LitEntiers(texte, "%d-%d-%d%c", j, m, a, 3) || m < 1 || m > 12 || j < 1 || a < 1900) return false;
    // February is given 29 days here, and the leap year test then refuses the 29th in ordinary
    // years: 29-02-2024 passes, 29-02-2023 does not. Of the century years, 2000 is a leap year and
    // 1900 is not.
    static const int jours[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool bissextile = (a % 4 == 0 && a % 100 != 0) || a % 400 == 0;
    if (j > jours[m - 1] || (m == 2 && j == 29 && !bissextile)) return false;
    // The hour and minute are left alone, so LitHeure and LitDate can fill the same moment one
    // after the other.
    moment.jour = j;
    moment.mois = m;
    moment.annee = a;
    return true;
}

// Compares from the year down to the minute, and the first difference decides: 01-01-2025 00:00 is
// later than 31-12-2024 23:59 by its year alone. Seconds are left out, so two moments in the same
// minute are equal and neither is later.
bool CBatchGammeDlg::IsPlusTard(const NCDateHeure& a, const NCDateHeure& b)
{
    const int cleA[] = {a.annee, a.mois, a.jour, a.heure, a.minute};
    const int cleB[] = {b.annee, b.mois, b.jour, b.heure, b.minute};
    for (int i = 0; i < 5; ++i)
        if (cleA[i] != cleB[i]) return cleA[i] > cleB[i];
    return false;
}

NCDateHeure CBatchGammeDlg::MinuteSuivante(const NCDateHeure& moment)
{
    // The calendar's carries, on universal time so that no clock change moves the hour.
    std::tm t{};
    t.tm_year = moment.annee - 1900;
    t.tm_mon = moment.mois - 1;
    t.tm_mday = moment.jour;
    t.tm_hour = moment.heure;
    // The minute may reach 60 here; timegm carries it over. 31-12-2024 23:59 becomes 01-01-2025
    // 00:00, with the seconds at 0 because t starts zeroed.
    t.tm_min = moment.minute + 1;
    const std::time_t secondes = timegm(&t);
    std::tm suivante{};
    gmtime_r(&secondes, &suivante);
    return DateHeure(suivante);
}

void CBatchGammeDlg::RefuseChamp(UINT champ, const CString& texte)
{
    AfxMessageBox(texte, MB_OK);
    // The focus is set after the message box has closed, so the user returns straight to the field
    // to correct.
    if (CWnd* c = GetDlgItem(champ)) c->SetFocus();
}

// A refusal returns before EndDialog, so the dialog stays open with what was typed, and m_moment
// and m_nChoix keep their former values. The time and date fields are checked for a later run
// alone; the other two choices ignore them.
void CBatchGammeDlg::OnOK()
{
    if (IsCoche(*this, IDC_PLUS_TARD)) {
        CString heure, date;
        GetDlgItemText(IDC_HEURE, heure);
        GetDlgItemText(IDC_DATE, date);
        NCDateHeure moment;
        // A text that is no time or no day is named as such, before any comparison with now.
        if (!LitHeure(heure, moment)) {
            RefuseChamp(IDC_HEURE, GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::NOM_REFUSE_SEUL_NOM,
                                              MsgErreursFenetres::HEURE_PAS_VALIDE) +
                                       " " + heure);
            return;
        }
        if (!LitDate(date, moment)) {
            RefuseChamp(IDC_DATE, GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::NOM_REFUSE_SEUL_NOM,
                                             MsgErreursFenetres::DATE_PAS_VALIDE) +
                                      " " + date);
            return;
        }
        // The current minute is refused as well, since IsPlusTard wants a strictly later one.
        if (!IsPlusTard(moment, Maintenant())) {
            AfxMessageBox(GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::NOM_REFUSE_SEUL_NOM,
                                     MsgErreursFenetres::EXECUTION_DOIT_ETRE_POSTERIEURE),
                          MB_OK);
            return;
        }
        // An empty password is allowed, but must be confirmed; Cancel goes back to the dialog.
        if (m_sMotDePasse.IsEmpty() &&
            AfxMessageBox(GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::NOM_REFUSE_SEUL_NOM,
                                     MsgErreursFenetres::MOT_PASSE_VIDE_CONTINUER),
                          MB_OKCANCEL) == IDCANCEL)
            return;
        // Stored after the last check, so m_moment receives a complete, valid moment.
        m_moment = moment;
        m_nChoix = CHOIX_PLUS_TARD;
    } else if (IsCoche(*this, IDC_MAINTENANT)) {
        m_nChoix = CHOIX_MAINTENANT;
    } else if (IsCoche(*this, IDC_ANNULER_PROGRAMMATION)) {
        m_nChoix = CHOIX_ANNULATION;
    }
    EndDialog(IDOK);
}
