/*
 * Lets the user pick a folder of page models plus a machine and a channel, and hands these choices
 * to the wizard. m_sBase is the folder searched: RemplitListe lists its subfolders,
 * ChercheRepertoiresModeles keeps those holding both expected files, and ValideSelection passes
 * the selected one to the wizard and decides whether the Next button is enabled. The handlers that
 * touch the folder or the list end in RemplitListe. The machine and channel boxes follow the
 * current plan, and the channels are refilled when the machine changes.
 */
#include "ui/reports/CXmlWizardMasque.h"

#include "plan/elements/NCGammeElement.h"
#include "plan/elements/NCGammeMachine.h"
#include "plan/process/NCGamme.h"
#include "machine/running/NCMachineMove.h"
#include "platform/ui/ChampsChemin.h"
#include "platform/mfc/CStringList.h"
#include "services/application/ObjetsProgramme.h"
#include "services/filesystem/NCFileSystem.h"
#include "services/messages/CMessage.h"
#include "services/users/CUser.h"
#include "ui/frames/CDirSelectDlg.h"
#include "ui/reports/CXmlWizardDlg.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

// The user's folder of report models.
constexpr int DOSSIER_XML = 15;

CString DossierXml() { return UtilisateurCourant ? UtilisateurCourant->GetRepertoire(DOSSIER_XML) : CString(); }

CString Numero(int n)
{
    CString t;
    t.Format("%d", n);
    return t;
}

} // namespace

BEGIN_MESSAGE_MAP(CXmlWizardMasque, CDialog)
ON_BN_CLICKED(CXmlWizardMasque::IDC_PAR_DEFAUT, OnParDefaut)
ON_BN_CLICKED(CXmlWizardMasque::IDC_IMPORTATION, OnImportation)
ON_BN_CLICKED(CXmlWizardMasque::IDC_PARCOURIR, OnParcourir)
ON_EN_KILLFOCUS(CXmlWizardMasque::IDC_REPERTOIRE, OnKillFocusRepertoire)
ON_LBN_SELCHANGE(CXmlWizardMasque::IDC_LISTE, OnSelChangeListe)
ON_CBN_SELCHANGE(CXmlWizardMasque::IDC_MACHINE, OnSelChangeMachine)
ON_CBN_SELCHANGE(CXmlWizardMasque::IDC_CANAL, OnSelChangeCanal)
END_MESSAGE_MAP()

CXmlWizardMasque::CXmlWizardMasque(CXmlWizardDlg* wizard) : CDialog(IDD, wizard), m_pWizard(wizard) {}

// The page owns both lists: the one ListeSousRepertoires returns and the one
// ChercheRepertoiresModeles allocates. Either may still be null here.
CXmlWizardMasque::~CXmlWizardMasque()
{
    delete m_pSousRepertoires;
    delete m_pModeles;
}

void CXmlWizardMasque::OnCancel() { m_pWizard->Ferme(); }

BOOL CXmlWizardMasque::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_liste.SubclassDlgItem(IDC_LISTE, this);
    m_machine.SubclassDlgItem(IDC_MACHINE, this);
    m_canal.SubclassDlgItem(IDC_CANAL, this);
    m_parcourir.AttacheBitmap(IDC_PARCOURIR, this, 838);
    const UINT controles[] = {IDC_LIBELLE,      IDC_PARCOURIR,       IDC_LIBELLE_LISTE,
                              IDC_PAR_DEFAUT,   IDC_IMPORTATION,     IDC_GROUPE_MACHINE,
                              IDC_GROUPE_CANAL, IDC_LIBELLE_MACHINE, IDC_LIBELLE_CANAL};
    // Each control takes the text numbered two above its place in the array: IDC_LIBELLE at 0 gets
    // text 2, IDC_LIBELLE_CANAL at 8 gets text 10. Reordering the array moves the captions, and
    // the bound 9 must follow its length.
    for (int i = 0; i < 9; ++i)
        SetDlgItemText(controles[i],
                       GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::RAPPORT_GAMME_MODELES_PAGES, i + 2));
    InitialisePage();
    return TRUE;
}

void CXmlWizardMasque::InitialisePage()
{
    m_sBase = DossierXml();
    SetChampChemin(*this, IDC_REPERTOIRE, m_sBase);
    m_pWizard->SetRepertoireModeles(CString());
    m_pWizard->SetRepertoireModifie(true);
    m_sFichierControle = "ShoplaneVisu.htm";
    OnParDefaut();
    if (m_liste.GetCount() > 0) {
        m_liste.SetCurSel(0);
        // Selecting a row from code sends no LBN_SELCHANGE, so the wizard is told of the folder
        // here.
        ValideSelection();
    }
    NCGamme* gamme = GetGammeCourante();
    const int machines = gamme ? gamme->GetNbElements(NCGammeElement::TYPE_MACHINE) : 0;
    m_machine.ResetContent();
    m_machine.EnableWindow(machines > 0);
    m_canal.EnableWindow(machines > 0);
    // Set before the early return, so that a plan without machines still leaves the wizard at
    // machine 0, channel 0.
    m_pWizard->SetMachine(0);
    m_pWizard->SetCanal(0);
    if (machines == 0) return;
    // The rows read from 1 but the wizard takes the row index: choosing "2" gives machine 1.
    for (int n = 1; n <= machines; ++n) m_machine.AddString(Numero(n));
    m_machine.SetCurSel(0);
    RemplitCanaux(NombreCanaux(0));
}

int CXmlWizardMasque::NombreCanaux(int machine)
{
    NCGamme* gamme = GetGammeCourante();
    auto* element =
        gamme ? dynamic_cast<NCGammeMachine*>(gamme->GetElement(machine, NCGammeElement::TYPE_MACHINE)) : nullptr;
    NCMachineMove* mouvement = element ? element->GetMachineMove() : nullptr;
    // A missing plan, machine element or machine movement gives 0 channels, and RemplitCanaux then
    // disables its box.
    return mouvement ? mouvement->GetNbCanaux() : 0;
}

void CXmlWizardMasque::RemplitCanaux(int canaux)
{
    m_canal.ResetContent();
    m_canal.EnableWindow(canaux > 0);
    if (canaux <= 0) return;
    for (int n = 1; n <= canaux; ++n) m_canal.AddString(Numero(n));
    m_canal.SetCurSel(0);
    // SetCurSel raises no CBN_SELCHANGE; without this call the wizard would keep the channel
    // number chosen for the previous machine.
    m_pWizard->SetCanal(0);
}

void CXmlWizardMasque::OnParDefaut()
{
    CheckDlgButton(IDC_PAR_DEFAUT, BST_CHECKED);
    CheckDlgButton(IDC_IMPORTATION, BST_UNCHECKED);
    GetDlgItem(IDC_REPERTOIRE)->EnableWindow(FALSE);
    GetDlgItem(IDC_PARCOURIR)->EnableWindow(FALSE);
    m_liste.ResetContent();
    // Back to the user's own folder, whatever was browsed to; OnImportation, by contrast, keeps
    // the current m_sBase.
    m_sBase = DossierXml();
    SetChampChemin(*this, IDC_REPERTOIRE, m_sBase);
    m_pWizard->SetRepertoireModeles(CString());
    RemplitListe();
}

void CXmlWizardMasque::OnImportation()
{
    CheckDlgButton(IDC_IMPORTATION, BST_CHECKED);
    CheckDlgButton(IDC_PAR_DEFAUT, BST_UNCHECKED);
    m_liste.EnableWindow(TRUE);
    GetDlgItem(IDC_REPERTOIRE)->EnableWindow(TRUE);
    GetDlgItem(IDC_PARCOURIR)->EnableWindow(TRUE);
    m_liste.ResetContent();
    RemplitListe();
}

void CXmlWizardMasque::OnParcourir()
{
    // Emptied first because RemplitListe only adds rows: those of the former base would stay among
    // the new ones.
    m_liste.ResetContent();
    CDirSelectDlg choix(GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::CHOISISSEZ_DOSSIER, 0), m_sBase, false,
                        this);
    if (choix.DoModal() == IDOK && NCFileSystem(true).IsRepertoire(choix.GetPath())) {
        m_sBase = choix.GetPath();
        NCFileSystem::NormaliseRepertoire(m_sBase);
    }
    // Also runs after a cancel: m_sBase is then unchanged and the list emptied above is filled
    // from it again.
    SetChampChemin(*this, IDC_REPERTOIRE, m_sBase);
    RemplitListe();
}

void CXmlWizardMasque::OnKillFocusRepertoire()
{
    CString texte = GetChampChemin(*this, IDC_REPERTOIRE);
    if (!texte.IsEmpty() && NCFileSystem(true).IsRepertoire(texte)) {
        m_sBase = texte;
        NCFileSystem::NormaliseRepertoire(m_sBase);
    } else {
        // An empty or unknown path gives way to the last accepted base, so that the field and
        // m_sBase agree.
        SetChampChemin(*this, IDC_REPERTOIRE, m_sBase);
    }
    RemplitListe();
}

void CXmlWizardMasque::OnSelChangeListe()
{
    // The models chosen so far belong to the folder just left, so they go before RemplitListe
    // passes on the new one.
    m_pWizard->VideModelesChoisis();
    RemplitListe();
}

void CXmlWizardMasque::OnSelChangeMachine()
{
    const int choix = m_machine.GetCurSel();
    if (choix < 0) return;
    m_pWizard->SetMachine(choix);
    RemplitCanaux(NombreCanaux(choix));
}

void CXmlWizardMasque::OnSelChangeCanal()
{
    const int choix = m_canal.GetCurSel();
    if (choix >= 0) m_pWizard->SetCanal(choix);
}

void CXmlWizardMasque::ChercheRepertoiresModeles()
{
    delete m_pModeles;
    // Allocated even when there are no subfolders, since RemplitListe walks this list without
    // testing it for null.
    m_pModeles = new CStringList;
    if (!m_pSousRepertoires) return;
    NCFileSystem fs(true);
    for (POSITION p = m_pSousRepertoires->GetHeadPosition(); p;) {
        const CString& dossier = m_pSousRepertoires->GetNext(p);
        // Both files are required: a subfolder with the control page but no Pag1.xml is not
        // offered.
        if (fs.Existe(dossier + "\\" + m_sFichierControle) && fs.Existe(dossier + "\\Pag1.xml"))
            m_pModeles->AddTail(dossier);
    }
}

void CXmlWizardMasque::RemplitListe()
{
    delete m_pSousRepertoires;
    m_pSousRepertoires = NCFileSystem(true).ListeSousRepertoires(m_sBase);
    ChercheRepertoiresModeles();
    for (POSITION p = m_pModeles->GetHeadPosition(); p;) {
        // Rows are relative to m_sBase because ValideSelection rebuilds the full path by joining
        // the base and the row text.
        const CString relatif = NCFileSystem::GetCheminRelatif(m_pModeles->GetNext(p), m_sBase);
        bool present = false;
        for (int i = 0; i < m_liste.GetCount() && !present; ++i) {
            CString entree;
            m_liste.GetText(i, entree);
            present = entree.GetLength() >= relatif.GetLength() &&
                      entree.Left(relatif.GetLength()).CompareNoCase(relatif) == 0;
        }
        if (!present) m_liste.AddString(relatif);
    }
    m_pWizard->GetDlgItem(CXmlWizardDlg::IDC_SUIVANT)->EnableWindow(ValideSelection());
}

bool CXmlWizardMasque::ValideSelection()
{
    if (m_liste.GetCount() == 0) return false;
    CString nom;
    if (m_liste.GetCurSel() >= 0) m_liste.GetText(m_liste.GetCurSel(), nom);
    const CString dossier = m_sBase + nom + "\\";
    // The comparison has to precede SetRepertoireModeles, which replaces the former folder it
    // compares with.
    m_pWizard->SetRepertoireModifie(dossier != m_pWizard->GetRepertoireModeles());
    m_pWizard->SetRepertoireModeles(dossier);
    NCFileSystem fs(true);
    return fs.Existe(dossier + m_sFichierControle) && fs.Existe(dossier + "Pag1.xml");
}
