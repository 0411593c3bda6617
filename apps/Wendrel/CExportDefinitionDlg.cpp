/*
 * Shows a simulation's tools with up to four editable values each, and lets a machine and a
 * controller be chosen. Setup must run before the dialog opens, since OnInitDialog fills the
 * controls from what it stored. An edit first changes only the value list; RangeValeurs carries it
 * to the tool when another tool is shown, when the row loses the focus or when the dialog closes.
 * OnCancel then saves the tools and the simulation. m_outilAffiche tells which tool the value list
 * belongs to.
 */
#include "apps/Wendrel/CExportDefinitionDlg.h"

#include <cstdio>
#include <cstdlib>

#include "apps/Wendrel/CAddinSettings.h"
#include "apps/Wendrel/SC_Simulation.h"
#include "apps/Wendrel/SC_SimulationTools.h"
#include "platform/win32/WinFile.h"

namespace {

// The first entry that begins with the text, without regard to case; -1 for none.
int Prefixe(const CComboBox& liste, const CString& texte)
{
    // An empty text would match the first entry, as every entry begins with it.
    if (texte.IsEmpty()) return -1;
    for (int i = 0; i < liste.GetCount(); ++i) {
        CString e;
        liste.GetLBText(i, e);
        if (e.Left(texte.GetLength()).CompareNoCase(texte) == 0) return i;
    }
    return -1;
}

// Empty when nothing is selected: OnMachine stops on that, and OnCancel stores it as it is.
CString Choix(const CComboBox& liste)
{
    CString t;
    const int i = liste.GetCurSel();
    if (i >= 0) liste.GetLBText(i, t);
    return t;
}

} // namespace

BEGIN_MESSAGE_MAP(CExportDefinitionDlg, CDialog)
ON_NOTIFY(LVN_ITEMCHANGED, CExportDefinitionDlg::IDC_OUTILS, OnOutilChange)
ON_NOTIFY(LVN_BEGINLABELEDIT, CExportDefinitionDlg::IDC_CHAMPS, OnDebutEdition)
ON_NOTIFY(LVN_ENDLABELEDIT, CExportDefinitionDlg::IDC_CHAMPS, OnFinEdition)
ON_CBN_SELCHANGE(CExportDefinitionDlg::IDC_MACHINE, OnMachine)
END_MESSAGE_MAP()

CExportDefinitionDlg::CExportDefinitionDlg(CAddinSettings& reglages, const CString& dossierAddin)
    : CDialog(IDD), m_reglages(reglages), m_dossierAddin(dossierAddin)
{
}

// Keeps the pointer, so the simulation must outlive the dialog. Null is accepted: the names are
// then empty and the tool list stays empty.
void CExportDefinitionDlg::Setup(SC_Simulation* simulation)
{
    m_simulation = simulation;
    m_machineCao = simulation ? simulation->GetCamMachine() : CString();
    m_post = simulation ? simulation->GetCamController() : CString();
}

bool CExportDefinitionDlg::IsValueText(const CString& texte)
{
    if (texte.IsEmpty()) return false;
    // Both the point and the comma are allowed, since RangeValeurs turns commas into points. An
    // exponent is refused: "1,5" passes, "1e3" does not.
    for (int i = 0; i < texte.GetLength(); ++i)
        if (CString("-+01234567890.,").Find(texte[i]) < 0) return false;
    return true;
}

// Searches the machine file for its first "Controleur = " line. The result is empty if the file
// cannot be opened or has no such line, and OnMachine then leaves the controller alone.
CString CExportDefinitionDlg::ControllerOfMachine(const CString& fichier)
{
    FILE* f = WinFopen(fichier, "rt");
    if (!f) return CString();
    CString nom;
    char ligne[1024];
    while (std::fgets(ligne, sizeof ligne, f)) {
        CString l(ligne);
        const int p = l.Find("Controleur = ");
        if (p < 0) continue;
        // The searched text is 13 characters long, so the name starts there; the trim removes the
        // line end that fgets keeps.
        nom = l.Mid(p + 13);
        nom.TrimRight();
        break;
    }
    std::fclose(f);
    return nom;
}

BOOL CExportDefinitionDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The controls must be attached before the columns and rows below are added through them.
    m_outils.SubclassDlgItem(IDC_OUTILS, this);
    m_champs.SubclassDlgItem(IDC_CHAMPS, this);
    m_machines.SubclassDlgItem(IDC_MACHINE, this);
    m_controleurs.SubclassDlgItem(IDC_CONTROLEUR, this);
    SetDlgItemText(IDC_MACHINE_CAO, m_machineCao);
    SetDlgItemText(IDC_POST, m_post);
    m_outils.InsertColumn(0, "ID", LVCFMT_CENTER, 75);
    m_outils.InsertColumn(1, "Nom", LVCFMT_LEFT, 170);
    m_outils.InsertColumn(2, "Nom CM", LVCFMT_LEFT, 170);
    m_outils.InsertColumn(3, "Diametre", LVCFMT_RIGHT, 93);
    // The value comes before its name because a list view edits the label of the first column
    // only.
    m_champs.InsertColumn(0, "Valeurs", LVCFMT_LEFT, 100);
    m_champs.InsertColumn(1, "Champs", LVCFMT_LEFT, 92);
    m_champs.SetExtendedStyle(LVS_EX_GRIDLINES);
    if (m_simulation)
        for (size_t i = 0; i < m_simulation->m_tools.size(); ++i) {
            const SC_SimulationTools& t = *m_simulation->m_tools[i];
            // Rows are inserted in the order of m_tools, and the handlers use the row number as
            // the tool's index; sorting this list would attach values to the wrong tools.
            const int n = m_outils.InsertItem(int(i), t.GetColumnText(0), t.GetKindCode());
            m_outils.SetItemText(n, 1, t.GetShownName());
            m_outils.SetItemText(n, 2, t.GetCamName());
            m_outils.SetItemText(n, 3, t.GetColumnText(2));
        }
    for (const CString& m : m_reglages.GetMachineNames()) m_machines.AddString(m);
    for (const CString& c : m_reglages.GetControllerNames()) m_controleurs.AddString(c);
    if (m_simulation) {
        const int m = Prefixe(m_machines, m_simulation->m_sRMachine);
        if (m >= 0) m_machines.SetCurSel(m);
        const int c = Prefixe(m_controleurs, m_simulation->m_sRCode);
        if (c >= 0) m_controleurs.SetCurSel(c);
    }
    return TRUE;
}

void CExportDefinitionDlg::MontreValeurs(int outil)
{
    // The values shown are stored before another tool's replace them, whatever the order in
    // which the rows report their changes.
    if (m_outilAffiche >= 0 && m_outilAffiche != outil) RangeValeurs(m_outilAffiche);
    // Set only after the store above, because RangeValeurs ignores a tool that is not the one
    // shown.
    m_outilAffiche = outil;
    m_champs.DeleteAllItems();
    if (!m_simulation || outil < 0 || size_t(outil) >= m_simulation->m_tools.size()) return;
    const SC_SimulationTools& t = *m_simulation->m_tools[size_t(outil)];
    for (int i = 0; i < 4; ++i) {
        CString nom, valeur;
        // Stops at the first missing or unnamed value, so row i is always value i, as RangeValeurs
        // expects.
        if (!t.GetValue(i, nom, valeur) || nom.IsEmpty()) break;
        const int n = m_champs.InsertItem(i, valeur);
        m_champs.SetItemText(n, 1, nom);
    }
}

void CExportDefinitionDlg::RangeValeurs(int outil)
{
    // Protects against a late notification. With tool 2 shown and 5 chosen, MontreValeurs(5)
    // stores 2 and shows 5; if row 2 then reports its lost focus, the rows already hold the values
    // of 5 and must not go into 2.
    if (outil != m_outilAffiche) return;
    if (!m_simulation || outil < 0 || size_t(outil) >= m_simulation->m_tools.size()) return;
    SC_SimulationTools& t = *m_simulation->m_tools[size_t(outil)];
    for (int i = 0; i < m_champs.GetItemCount(); ++i) {
        CString texte = m_champs.GetItemText(i, 0).Left(255);
        if (texte.IsEmpty()) break;
        // Where the point is the decimal sign, strtod would stop at a comma and read "12,5" as 12.
        texte.Replace(',', '.');
        t.SetValue(i, std::strtod(texte, nullptr));
    }
}

// A row going from no state to some state is shown; one going from focused alone to no state is
// stored. Other changes are passed over, so a row that gains the focus and then the selection is
// loaded once.
void CExportDefinitionDlg::OnOutilChange(NMHDR* nm, LRESULT* resultat)
{
    const auto* v = reinterpret_cast<const NMLISTVIEW*>(nm);
    if (v->uOldState == 0 && v->uNewState != 0)
        MontreValeurs(v->iItem);
    else if (v->uOldState == LVIS_FOCUSED && v->uNewState == 0)
        RangeValeurs(v->iItem);
    if (resultat) *resultat = 0;
}

void CExportDefinitionDlg::OnDebutEdition(NMHDR*, LRESULT* resultat)
{
    // FALSE lets the list begin the edit.
    if (resultat) *resultat = FALSE;
}

void CExportDefinitionDlg::OnFinEdition(NMHDR* nm, LRESULT* resultat)
{
    const auto* d = reinterpret_cast<const NMLVDISPINFO*>(nm);
    // The text is null when the edit was abandoned. That, or a text with other characters, leaves
    // the old value in place.
    if (d->item.pszText && IsValueText(d->item.pszText)) m_champs.SetItemText(d->item.iItem, 0, d->item.pszText);
    // The list's own update is refused: the text was set here.
    if (resultat) *resultat = FALSE;
}

void CExportDefinitionDlg::OnMachine()
{
    const CString machine = Choix(m_machines);
    if (machine.IsEmpty()) return;
    const CString controleur = ControllerOfMachine(m_dossierAddin + "data\\Wendrel\\Machines\\" + machine + ".mac");
    const int c = Prefixe(m_controleurs, controleur);
    // The machine only suggests its controller: when no entry matches, the earlier choice remains.
    if (c >= 0) m_controleurs.SetCurSel(c);
}

// Closing this way keeps the edits. The values go back to the tool before SaveTools, and the combo
// boxes are read before the base closes the dialog.
void CExportDefinitionDlg::OnCancel()
{
    if (m_simulation) {
        // The values of the tool being edited.
        RangeValeurs(m_outilAffiche);
        m_simulation->m_sRMachine = Choix(m_machines);
        m_simulation->m_sRCode = Choix(m_controleurs);
        m_simulation->SaveTools();
        m_simulation->Save();
    }
    CDialog::OnCancel();
}
