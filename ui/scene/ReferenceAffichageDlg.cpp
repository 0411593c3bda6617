/*
 * Lets the user choose the display reference of a view, with the machine, table, stock, channel
 * and head it refers to, and whether the stock is followed. The choices live twice: as indices in
 * the members and as selections in the lists. Lit copies the controls to the members, and Remplit
 * rebuilds the lists from the members and ends in Active, which greys what the current reference
 * does not use. A handler that refills therefore calls Lit first, or the user's last choice would
 * be lost. The view held by the dialog is written in OnOK alone, so cancelling leaves it as it was
 * given.
 */
#include "ui/scene/ReferenceAffichageDlg.h"

#include "core/files/UtilitairesTexte.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/NCAttributEntite.h"
#include "machine/state/NCAttributHead.h"
#include "machine/state/NCEtat.h"
#include "machine/state/NCEtatMachine.h"
#include "plan/elements/NCGammeElement.h"
#include "plan/process/NCGamme.h"
#include "services/messages/CMessage.h"
#include "ui/ressources/NumerosFenetres.h"
#include <algorithm>

// The radio buttons come as two ranges, so the ids of each group must stay consecutive. The
// channel list has no entry here: its selection is picked up by the next Lit.
BEGIN_MESSAGE_MAP(ReferenceAffichageDlg, CDialog)
ON_COMMAND_RANGE(ReferenceAffichageDlg::IDC_ATELIER, ReferenceAffichageDlg::IDC_ATELIER + 4, OnReference)
ON_COMMAND_RANGE(ReferenceAffichageDlg::IDC_TETE_COURANTE, ReferenceAffichageDlg::IDC_TETE_COURANTE + 2, OnReference)
ON_CBN_SELCHANGE(ReferenceAffichageDlg::IDC_MACHINE, OnMachine)
ON_CBN_SELCHANGE(ReferenceAffichageDlg::IDC_TABLE, OnTable)
ON_CBN_SELCHANGE(ReferenceAffichageDlg::IDC_BRUT, OnChoix)
ON_CBN_SELCHANGE(ReferenceAffichageDlg::IDC_TETE, OnChoix)
ON_BN_CLICKED(ReferenceAffichageDlg::IDC_SUIVRE, OnSuivre)
END_MESSAGE_MAP()

namespace {

// The table entity kind of a machine.
constexpr unsigned ENTITE_TABLE = 1;

void Texte(CWnd& dialogue, int id, int a, int b, int c, int d) { dialogue.SetDlgItemText(id, GetMessage(a, b, c, d)); }

} // namespace

// The working indices start from the view's own, so the lists open on its present choices. Without
// a current plan the state stays null and the machine, table, channel and head lists stay empty.
ReferenceAffichageDlg::ReferenceAffichageDlg(const NCGLVue& vue, CWnd* parent)
    : CDialog(IDD, parent), m_vue(vue), m_nMachine(vue.m_nIndiceMachine), m_nTable(vue.m_nIndiceTable),
      m_nBrut(vue.m_nIndiceBrut), m_nCanal(vue.m_nIndiceCanal), m_nTete(vue.m_nIndiceTete), m_bSuivre(vue.m_bSuivreBrut)
{
    NCGamme* gamme = GetGammeCourante();
    m_pEtat = gamme ? gamme->GetEtat(0) : nullptr;
}

BOOL ReferenceAffichageDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The lists must be attached to their controls before Remplit, which fills them through these
    // members.
    m_images.Attache(this);
    m_machine.SubclassDlgItem(IDC_MACHINE, this);
    m_table.SubclassDlgItem(IDC_TABLE, this);
    m_brut.SubclassDlgItem(IDC_BRUT, this);
    m_canal.SubclassDlgItem(IDC_CANAL, this);
    m_tete.SubclassDlgItem(IDC_TETE, this);
    SetWindowText(GetMessage(2, MsgReferenceAffichage::GROUPE, MsgReferenceAffichage::REFERENCE_AFFICHAGE, 0));
    SetDlgItemText(IDOK, GetMessage(6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::OK, 0));
    SetDlgItemText(IDCANCEL, GetMessage(6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::ANNULER, 0));
    Texte(*this, IDC_GROUPE_REFERENCE, 2, MsgReferenceAffichage::GROUPE, MsgReferenceAffichage::REFERENCE, 0);
    // Text 0 of the message is the group's title, so button i takes text i + 1.
    for (int i = 0; i < 5; ++i)
        Texte(*this, IDC_ATELIER + i, 2, MsgReferenceAffichage::GROUPE, MsgReferenceAffichage::REFERENCE, i + 1);
    Texte(*this, IDC_GROUPE_NUMEROS, 2, MsgReferenceAffichage::GROUPE, MsgReferenceAffichage::NUMEROS, 0);
    const int libelles[5] = {IDC_LIBELLE_MACHINE, IDC_LIBELLE_TABLE, IDC_LIBELLE_BRUT, IDC_LIBELLE_CANAL,
                             IDC_LIBELLE_TETE};
    for (int i = 0; i < 5; ++i)
        Texte(*this, libelles[i], 2, MsgReferenceAffichage::GROUPE, MsgReferenceAffichage::NUMEROS, i + 1);
    Texte(*this, IDC_GROUPE_TETE, 2, MsgReferenceAffichage::GROUPE, MsgReferenceAffichage::HEAD, 0);
    for (int i = 0; i < 3; ++i)
        Texte(*this, IDC_TETE_COURANTE + i, 2, MsgReferenceAffichage::GROUPE, MsgReferenceAffichage::HEAD, i + 1);
    Texte(*this, IDC_SUIVRE, 2, MsgReferenceAffichage::GROUPE, MsgReferenceAffichage::SUIVRE_BRUT_PENDANT_SIMULATION,
          0);
    // References are numbered from 1 and buttons from 0: reference 3 checks IDC_ATELIER + 2. A
    // stored value outside 1 to 5 falls back to the first button, and the head mode below does the
    // same outside 1 to 3.
    const int reference = m_vue.m_nReference >= 1 && m_vue.m_nReference <= 5 ? m_vue.m_nReference : 1;
    CheckRadioButton(IDC_ATELIER, IDC_ATELIER + 4, IDC_ATELIER + reference - 1);
    const int tete = m_vue.m_nReferenceTete >= 1 && m_vue.m_nReferenceTete <= 3 ? m_vue.m_nReferenceTete : 1;
    CheckRadioButton(IDC_TETE_COURANTE, IDC_TETE_COURANTE + 2, IDC_TETE_COURANTE + tete - 1);
    CheckDlgButton(IDC_SUIVRE, m_bSuivre ? BST_CHECKED : BST_UNCHECKED);
    // Comes last because Active, called at its end, reads the radio buttons and the follow box set
    // just above.
    Remplit();
    return TRUE;
}

// The inverse of the numbering used at opening. Active indexes its rule table with this result
// minus one, so it has to stay within 1 to 5.
int ReferenceAffichageDlg::GetReference() const
{
    for (int i = 0; i < 5; ++i)
        if (IsDlgButtonChecked(IDC_ATELIER + i) == BST_CHECKED) return i + 1;
    return NCGLVue::REFERENCE_ATELIER;
}

int ReferenceAffichageDlg::GetReferenceTete() const
{
    for (int i = 0; i < 3; ++i)
        if (IsDlgButtonChecked(IDC_TETE_COURANTE + i) == BST_CHECKED) return i + 1;
    return NCGLVue::TETE_COURANTE;
}

// Setting a selection from code sends no CBN_SELCHANGE, so refilling does not re-enter the
// handlers. An index beyond the end of a list leaves that list without a selection, which the next
// Lit reads as 0.
void ReferenceAffichageDlg::Remplit()
{
    for (CComboBox* c : {&m_machine, &m_table, &m_brut, &m_canal, &m_tete}) c->ResetContent();
    CString texte;
    const UINT machines = m_pEtat ? m_pEtat->GetNombreMachines() : 0;
    for (UINT i = 0; i < machines; ++i) {
        NCMachineMove* machine = m_pEtat->GetEtatMachine(i)->GetMachineMove();
        // A machine state without a machine still gets a row, with an empty name, so that the row
        // number remains the machine's index in the state.
        CString fichier = machine ? machine->GetNomFichier() : CString();
        fichier.Replace('/', '\\');
        texte.Format("%u : %s", i, ExtraitNomFichier(fichier).c_str());
        m_machine.AddString(texte);
    }
    m_machine.SetCurSel(m_nMachine);
    if (NCEtatMachine* etat = m_pEtat ? m_pEtat->GetEtatMachine(UINT(m_nMachine)) : nullptr) {
        int j = 0;
        NCEtatEntite& entites = etat->GetEntites();
        for (UINT i = 0; i < entites.GetNombre(); ++i) {
            NCMachineEntite* entite = entites.Element(i)->GetEntite();
            if (!entite || entite->GetType() != ENTITE_TABLE) continue;
            // The rank counts tables only, not entities: with tables at entities 0, 2 and 5 the
            // rows are 0, 1 and 2, and m_nTable holds that rank.
            texte.Format("%d : %s", j++, entite->GetNom().c_str());
            m_table.AddString(texte);
        }
        m_table.SetCurSel(m_nTable);
        const int canaux = etat->GetMachineMove() ? etat->GetMachineMove()->GetNbCanaux() : 0;
        for (int c = 0; c < canaux; ++c) {
            texte.Format("%s %d", GetMessage(2, MsgReferenceAffichage::GROUPE, MsgReferenceAffichage::CANAL, 0).c_str(),
                         c);
            m_canal.AddString(texte);
        }
        m_canal.SetCurSel(m_nCanal);
        NCEtatHead& tetes = etat->GetTetes();
        for (UINT i = 0; i < tetes.GetNombre(); ++i) {
            NCMachineEntite* entite = tetes.Element(i)->GetEntiteSupport();
            texte.Format("%u : %s", i, entite ? entite->GetNom().c_str() : "");
            m_tete.AddString(texte);
        }
        m_tete.SetCurSel(m_nTete);
    }
    // Stocks come from the plan, not from the chosen machine, and are listed even when there is no
    // machine state.
    if (NCGamme* gamme = GetGammeCourante())
        for (NCIterateurGamme it(*gamme, false); !it.EstFini(); it.Suivant())
            if (it.GetElement()->GetType() == NCGammeElement::TYPE_BRUT) m_brut.AddString(it.GetElement()->GetNom());
    m_brut.SetCurSel(m_nBrut);
    Active();
}

void ReferenceAffichageDlg::Active()
{
    // What each reference lets the user choose: machine, table, stock, follow.
    static const bool regles[5][4] = {{false, false, false, true},
                                      {true, false, false, true},
                                      {true, true, false, false},
                                      {false, false, true, false},
                                      {true, true, false, true}};
    const bool* r = regles[GetReference() - 1];
    const bool teteFixe = GetReferenceTete() == NCGLVue::TETE_FIXE;
    // A fixed head belongs to a machine, so that mode opens the machine list even under a
    // reference that does not need one.
    const bool machine = (r[0] || teteFixe) && m_machine.GetCount() > 0;
    const bool table = r[1] && m_table.GetCount() > 0;
    CWnd* suivre = GetDlgItem(IDC_SUIVRE);
    if (suivre) suivre->EnableWindow(r[3]);
    // Following needs a stock to follow: under the first reference, the stock list opens only once
    // the follow box is checked.
    const bool brut = (r[2] && m_brut.GetCount() > 0) || (r[3] && IsDlgButtonChecked(IDC_SUIVRE) == BST_CHECKED);
    const bool tete = teteFixe && m_tete.GetCount() > 0;
    const struct {
        CComboBox& combo;
        int libelle;
        bool actif;
    } etats[5] = {{m_machine, IDC_LIBELLE_MACHINE, machine},
                  {m_table, IDC_LIBELLE_TABLE, table},
                  {m_brut, IDC_LIBELLE_BRUT, brut},
                  {m_canal, IDC_LIBELLE_CANAL, false},
                  {m_tete, IDC_LIBELLE_TETE, tete}};
    for (const auto& e : etats) {
        e.combo.EnableWindow(e.actif);
        if (CWnd* libelle = GetDlgItem(e.libelle)) libelle->EnableWindow(e.actif);
    }
}

// Greyed lists are read too, so their choices survive a change of reference. GetCurSel gives -1
// when nothing is selected, stored here as 0.
void ReferenceAffichageDlg::Lit()
{
    m_nMachine = std::max(0, m_machine.GetCurSel());
    m_nTable = std::max(0, m_table.GetCurSel());
    m_nBrut = std::max(0, m_brut.GetCurSel());
    m_nCanal = std::max(0, m_canal.GetCurSel());
    m_nTete = std::max(0, m_tete.GetCurSel());
    m_bSuivre = IsDlgButtonChecked(IDC_SUIVRE) == BST_CHECKED;
}

void ReferenceAffichageDlg::OnReference(UINT) { Active(); }

// The table rank only has meaning within one machine, so it returns to the first, as does the
// stock. The channel and head indices are kept.
void ReferenceAffichageDlg::OnMachine()
{
    Lit();
    m_nTable = m_nBrut = 0;
    Remplit();
}

void ReferenceAffichageDlg::OnTable()
{
    Lit();
    m_nBrut = 0;
    Remplit();
}

void ReferenceAffichageDlg::OnChoix()
{
    Lit();
    Remplit();
}

void ReferenceAffichageDlg::OnSuivre()
{
    m_bSuivre = IsDlgButtonChecked(IDC_SUIVRE) == BST_CHECKED;
    Active();
}

// The indices and radio buttons are read from the controls before the base class closes the
// dialog.
void ReferenceAffichageDlg::OnOK()
{
    Lit();
    m_vue.m_nIndiceMachine = m_nMachine;
    m_vue.m_nIndiceTable = m_nTable;
    m_vue.m_nIndiceBrut = m_nBrut;
    m_vue.m_nIndiceCanal = m_nCanal;
    m_vue.m_nIndiceTete = m_nTete;
    m_vue.m_bSuivreBrut = m_bSuivre;
    m_vue.m_nReference = GetReference();
    m_vue.m_nReferenceTete = GetReferenceTete();
    CDialog::OnOK();
}
