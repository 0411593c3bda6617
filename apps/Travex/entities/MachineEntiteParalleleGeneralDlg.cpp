/*
 * Shows a parallel entity on the general tab and writes each edit straight back into the live
 * entity. Remplit copies the model into the fields and combo boxes with m_bChargement raised, and
 * the edit handlers return early through Libre while that flag is up or no entity is set. A
 * handler reads the controls, changes the entity, rebuilds the machine state if the structure
 * moved, and mostly closes with FinEcriture. The rows of the parent and base combos are matched to
 * entities through m_identifiants, so the three are filled together in one loop.
 */
#include "apps/Travex/entities/MachineEntiteParalleleGeneralDlg.h"

#include "apps/Travex/common/FonctionsTravex.h"
#include "apps/Travex/common/ArbreMachine.h"
#include "apps/Travex/common/DocumentTravex.h"
#include "apps/Travex/common/NumerosTravex.h"
#include "apps/Travex/entities/MachineEntiteParalleleDlg.h"
#include "apps/Travex/entities/MachineEntiteParalleleGeneralDetailsDlg.h"
#include "apps/Travex/entities/MachineEntiteSerieGeneralDetailsDlg.h"
#include "apps/Travex/entities/OutilsPages.h"
#include "machine/kinematics/NCCinematiqueParallele.h"
#include "machine/kinematics/NCVerin.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/model/NCMachineEntiteIhm.h"
#include "platform/ui/CDataExchange.h"
#include "services/filesystem/NCFileSystem.h"
#include "services/messages/CMessage.h"
#include "ui/controls/ControlesSimulation.h"

namespace travex {

// Both size fields lead to OnVerins, because the head takes its jack count and its axes per jack
// in one call.
BEGIN_MESSAGE_MAP(MachineEntiteParalleleGeneralDlg, MachineEntiteGeneralDlg)
ON_EN_KILLFOCUS(MachineEntiteParalleleGeneralDlg::IDC_ID, OnId)
ON_EN_KILLFOCUS(MachineEntiteParalleleGeneralDlg::IDC_VERINS, OnVerins)
ON_EN_KILLFOCUS(MachineEntiteParalleleGeneralDlg::IDC_AXES, OnVerins)
ON_CBN_SELCHANGE(MachineEntiteParalleleGeneralDlg::IDC_PARENT, OnChangeParent)
ON_CBN_SELCHANGE(MachineEntiteParalleleGeneralDlg::IDC_BASE, OnChangeBase)
ON_CBN_SELCHANGE(MachineEntiteParalleleGeneralDlg::IDC_LIAISON, OnChangeLiaison)
ON_CBN_SELCHANGE(MachineEntiteParalleleGeneralDlg::IDC_PILOTE, OnChangePilote)
END_MESSAGE_MAP()

MachineEntiteParalleleGeneralDlg::MachineEntiteParalleleGeneralDlg(NCMachine* machine, MachineEntiteParalleleDlg* p)
    : MachineEntiteGeneralDlg(IDD, machine), m_pProprietaire(p)
{
}

void MachineEntiteParalleleGeneralDlg::DoDataExchange(CDataExchange* pDX)
{
    MachineEntiteGeneralDlg::DoDataExchange(pDX);
    EchangeChampsEntite(pDX);
    DDX_Text(pDX, IDC_VERINS, m_nVerins);
    DDX_Text(pDX, IDC_AXES, m_nAxes);
}

BOOL MachineEntiteParalleleGeneralDlg::OnInitDialog()
{
    // The qualified call goes past MachineEntiteGeneralDlg, so any set-up that class might do in
    // its own OnInitDialog does not run for this tab.
    NCPreTranslateDialog::OnInitDialog();
    m_parent.SubclassDlgItem(IDC_PARENT, this);
    m_base.SubclassDlgItem(IDC_BASE, this);
    m_liaison.SubclassDlgItem(IDC_LIAISON, this);
    m_pilote.SubclassDlgItem(IDC_PILOTE, this);
    PrepareChampsEntite();
    EcritTextes(
        *this,
        {{1093, 2, MsgParalleleGeneral::GROUPE, MsgParalleleGeneral::RUBRIQUE_GENERAL, MsgParalleleGeneral::VERINS},
         {6000, 2, MsgParalleleGeneral::GROUPE, MsgParalleleGeneral::RUBRIQUE_GENERAL, MsgParalleleGeneral::NOMBRE},
         {6001, 2, MsgParalleleGeneral::GROUPE, MsgParalleleGeneral::RUBRIQUE_GENERAL, MsgParalleleGeneral::AXES_VERIN},
         {6021, 2, MsgParalleleGeneral::GROUPE, MsgParalleleGeneral::RUBRIQUE_GENERAL, MsgParalleleGeneral::PARENT},
         {1094, 2, MsgParalleleGeneral::GROUPE, MsgParalleleGeneral::RUBRIQUE_GENERAL, MsgParalleleGeneral::BASE},
         {6022, 2, MsgParalleleGeneral::GROUPE, MsgParalleleGeneral::RUBRIQUE_GENERAL,
          MsgParalleleGeneral::LIAISON_VERINS},
         {6023, 2, MsgParalleleGeneral::GROUPE, MsgParalleleGeneral::RUBRIQUE_GENERAL, MsgParalleleGeneral::PILOTE}});
    ActiveControles(*this, {IDC_REGISTRE, IDC_NUM_REGISTRE}, true);
    return TRUE;
}

void MachineEntiteParalleleGeneralDlg::SetEntite(NCMachineEntite* entite)
{
    m_pEntite = entite;
    if (m_pVerins) m_pVerins->SetEntite(entite);
    // The details page receives the entity before its controls are arranged, since
    // AfficheControles chooses them from the link type of the entity the page holds.
    if (m_pDetails) {
        m_pDetails->SetEntite(entite);
        m_pDetails->AfficheControles();
        m_pDetails->AfficheEntite();
    }
}

void MachineEntiteParalleleGeneralDlg::Remplit()
{
    if (!m_pEntite || !GetSafeHwnd()) return;
    // Raised for the whole fill, so a handler that runs meanwhile gives up instead of writing
    // half-loaded values into the entity.
    m_bChargement = true;
    m_bMontage = m_pEntite->IsMontage() ? 1 : 0;
    m_bAfficheLiaison = m_pEntite->GetIhm() && m_pEntite->GetIhm()->IsRenduLiaison();
    NCCinematiqueParallele* tete = m_pEntite->GetCinematiqueParallele();
    m_nVerins = tete ? tete->GetNbVerinsConstruits() : 0;
    m_nAxes = tete ? tete->GetNbEntitesVerin() : 0;
    // A head has at least three jacks of three axes. A head built with 2 jacks of 5 axes becomes 3
    // by 5, and it is resized here at once, so merely showing the tab can change the model.
    // Without a head, 3 and 3 are only displayed.
    if (m_nVerins < 3 || m_nAxes < 3) {
        m_nVerins = std::max(3, m_nVerins);
        m_nAxes = std::max(3, m_nAxes);
        if (tete) tete->Redimensionne(m_nVerins, m_nAxes);
    }
    LitChampsEntite();
    m_parent.ResetContent();
    m_base.ResetContent();
    m_identifiants.clear();
    int parent = -1, base = -1;
    if (m_pMachine) {
        NCCinematique& chaine = m_pMachine->GetCinematique();
        for (UINT i = 0; i < chaine.GetNombre(); ++i) {
            NCMachineEntite* e = chaine.GetEntiteIndice(i);
            int pas = 0;
            // An entity cannot hang from itself or from one of its own descendants, which would
            // close a loop in the chain. Entities that are not axes and namesakes of this one are
            // left out too.
            if (!e || e == m_pEntite || !e->IsAxe() || e->GetNom() == m_pEntite->GetNom() ||
                e->EstDescendant(m_pEntite, pas))
                continue;
            m_parent.AddString(e->GetNom());
            m_base.AddString(e->GetNom());
            // The size is read before the push, so it equals the row just added: with two
            // identifiers stored, the third axis is row 2. This holds only while the combos keep
            // insertion order.
            if (e == m_pEntite->GetParent()) parent = int(m_identifiants.size());
            if (e == m_pEntite->GetBase()) base = int(m_identifiants.size());
            m_identifiants.push_back(e->GetId());
        }
    }
    // With no candidate axis the combos offer the ground alone. The identifier list stays empty,
    // so choosing that row is refused by the range test of the change handlers.
    if (m_identifiants.empty()) {
        m_parent.AddString(
            GetMessage(17, MsgArbreMachine::GROUPE, MsgArbreMachine::RUBRIQUE_ENTITES, MsgArbreMachine::SOL));
        m_base.AddString(
            GetMessage(17, MsgArbreMachine::GROUPE, MsgArbreMachine::RUBRIQUE_ENTITES, MsgArbreMachine::SOL));
    } else {
        // An index still at -1 leaves the combo without a selection, as when the present parent is
        // not among the candidates.
        m_parent.SetCurSel(parent);
        m_base.SetCurSel(base);
    }
    m_liaison.ResetContent();
    for (int t : {NCLiaison::TRANSLATION, NCLiaison::ROTATION, NCLiaison::ROTULE, NCLiaison::LIBRE})
        m_liaison.AddString(NomTypeLiaison(t));
    m_nTypeLiaison = int(m_pEntite->GetLiaison().GetType());
    // The row is found by its text, because only four link types are listed and a row number is
    // not a type number. A type outside the four selects nothing.
    m_liaison.SetCurSel(m_liaison.FindStringExact(-1, NomTypeLiaison(m_nTypeLiaison)));
    // The driver files of the machine folder: listed for the record, never chosen here.
    m_pilote.ResetContent();
    NCFileSystem fs;
    const CString dossier = m_pMachine ? NCFileSystem::GetRepertoire(m_pMachine->GetNomFichier()) : CString();
    for (const char* motif : {"*.dll", "*.mgi"}) {
        CStringList* liste = dossier.IsEmpty() ? nullptr : fs.ListeFichiers(dossier + motif, 128, false);
        for (POSITION p = liste ? liste->GetHeadPosition() : nullptr; p;)
            m_pilote.AddString(NCFileSystem::GetNomFichier(liste->GetNext(p)));
        // Each pattern returns its own list, which this method owns and must free. Deleting the
        // null list of an empty folder does nothing.
        delete liste;
    }
    // The rows hold bare file names, so the folder is cut from the machine's driver name before
    // the search.
    if (m_pMachine)
        m_pilote.SetCurSel(m_pilote.FindStringExact(-1, NCFileSystem::GetNomFichier(m_pMachine->GetNomMGI())));
    ActiveControle(*this, IDC_PILOTE, false);
    UpdateData(FALSE);
    // Lowered only after the controls have received the members.
    m_bChargement = false;
}

void MachineEntiteParalleleGeneralDlg::FinEcriture()
{
    if (!m_bChargement) m_pEntite->SetModifie(true);
    AfficheEntiteInfo(m_pEntite);
}

void MachineEntiteParalleleGeneralDlg::Applique()
{
    if (!m_pEntite) return;
    // The controls are read again here, so a caller that changed a member must first send it to
    // its control. The link type is not exchanged with a control and keeps the value
    // OnChangeLiaison gave it.
    UpdateData(TRUE);
    m_pEntite->SetNom(m_nom);
    m_pEntite->SetId(m_nId);
    m_pEntite->SetRegistre(m_nRegistre);
    m_pEntite->SetMontage(m_bMontage != 0);
    if (m_pEntite->GetIhm()) m_pEntite->GetIhm()->SetRenduLiaison(m_bAfficheLiaison);
    NCCinematiqueParallele* tete = m_pEntite->GetCinematiqueParallele();
    // Resizing brings a rebuild of the machine state, a refresh of the views and a reload of the
    // jack list, so it is done only when a size differs: going from 3 by 3 to 4 by 3 resizes, a
    // new name alone does not.
    if (tete && (tete->GetNbVerinsConstruits() != m_nVerins || tete->GetNbEntitesVerin() != m_nAxes)) {
        tete->Redimensionne(m_nVerins, m_nAxes);
        ReconstruitEtatMachine();
        if (DocumentTravex* document = GetDocumentMachineCourant()) document->UpdateAllViews(nullptr);
        if (m_pVerins) {
            m_pVerins->SetEntite(m_pEntite);
            m_pVerins->Remplit();
        }
    }
    m_pEntite->GetLiaison().SetType(unsigned(m_nTypeLiaison));
    FinEcriture();
}

void MachineEntiteParalleleGeneralDlg::OnMontage()
{
    if (!Libre()) return;
    UpdateData(TRUE);
    m_pEntite->SetMontage(m_bMontage != 0);
    m_pEntite->SetModifie(true);
}

void MachineEntiteParalleleGeneralDlg::OnNom()
{
    if (!Libre()) return;
    UpdateData(TRUE);
    m_pEntite->SetNom(m_nom);
    FinEcriture();
}

void MachineEntiteParalleleGeneralDlg::OnRegistre()
{
    if (!Libre()) return;
    UpdateData(TRUE);
    m_pEntite->SetRegistre(m_nRegistre);
    // The jacks are renumbered once the entity carries its new register, hence the order of the
    // two calls.
    if (NCCinematiqueParallele* tete = m_pEntite->GetCinematiqueParallele()) tete->RenumeroteVerins();
    FinEcriture();
}

void MachineEntiteParalleleGeneralDlg::OnId()
{
    if (!Libre()) return;
    UpdateData(TRUE);
    m_pEntite->SetId(m_nId);
    FinEcriture();
}

void MachineEntiteParalleleGeneralDlg::OnVerins()
{
    if (!Libre()) return;
    UpdateData(TRUE);
    m_nVerins = std::max(3, m_nVerins);
    m_nAxes = std::max(3, m_nAxes);
    // The corrected numbers must reach the controls before Applique, which reads them back: a
    // typed 1 becomes 3 here and would return as 1 without this line.
    UpdateData(FALSE);
    Applique();
    RedessineVue();
}

BOOL MachineEntiteParalleleGeneralDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const int spin = IdSpin(lParam);
    if (spin != IDC_SPIN_VERINS && spin != IDC_SPIN_AXES)
        return NCPreTranslateDialog::OnNotify(wParam, lParam, pResult);
    *pResult = 0;
    if (!Libre()) return TRUE;
    UpdateData(TRUE);
    // A reference, so that the step lands in the member itself.
    int& valeur = spin == IDC_SPIN_VERINS ? m_nVerins : m_nAxes;
    valeur += int(PasSpin(lParam, 1));
    // OnVerins starts by reading the controls, so the stepped value has to be there first. A step
    // of -1 from 3 gives 2, which OnVerins raises to 3 again.
    UpdateData(FALSE);
    OnVerins();
    return TRUE;
}

void MachineEntiteParalleleGeneralDlg::OnChangeParent()
{
    if (!Libre() || !m_pMachine) return;
    const int r = m_parent.GetCurSel();
    if (r < 0 || r >= int(m_identifiants.size())) return;
    m_pEntite->SetParentId(m_identifiants[size_t(r)]);
    m_pEntite->RelieEntite();
    ReconstruitEtatMachine();
    FinEcriture();
}

void MachineEntiteParalleleGeneralDlg::OnChangeBase()
{
    if (!Libre() || !m_pMachine) return;
    const int r = m_base.GetCurSel();
    if (r < 0 || r >= int(m_identifiants.size())) return;
    m_pEntite->SetBaseId(m_identifiants[size_t(r)]);
    m_pEntite->RelieEntite();
    // The first axis of each jack hangs from the base, so its parent identifier follows the new
    // choice. Jacks without axes are passed over.
    if (NCCinematiqueParallele* tete = m_pEntite->GetCinematiqueParallele())
        for (NCNoeudListeS<NCVerin>* n = tete->GetVerins().GetPremier(); n; n = n->Suivant())
            if (n->valeur.GetNombre()) n->valeur.GetEntiteIndice(0)->SetParentId(m_identifiants[size_t(r)]);
    // Axes other than this entity have changed parent, so the whole chain is relinked before the
    // state is rebuilt and the tree refilled.
    if (m_pMachine) m_pMachine->GetCinematique().RelieEntites();
    ReconstruitEtatMachine();
    DocumentTravex* document = GetDocumentMachineCourant();
    if (ArbreMachine* arbre = document ? document->GetArbreMachine() : nullptr) arbre->Remplit();
    FinEcriture();
}

void MachineEntiteParalleleGeneralDlg::OnChangeLiaison()
{
    if (!Libre()) return;
    CString texte;
    const int r = m_liaison.GetCurSel();
    if (r >= 0) m_liaison.GetLBText(r, texte);
    // The chosen text is turned back into a type number by comparing it with the name of each type
    // from 0 to 6; 6 also stands when no name matches.
    m_nTypeLiaison = 6;
    for (int t = 0; t <= 6; ++t)
        if (texte == NomTypeLiaison(t)) {
            m_nTypeLiaison = t;
            break;
        }
    NCLiaison& l = m_pEntite->GetLiaison();
    // Limits entered for the former link type do not carry over: a translation restarts at -1000
    // to 1000, a rotation at -360 to 360, for degree 0.
    if (m_nTypeLiaison == NCLiaison::TRANSLATION)
        l.SetCourses(0, -1000, 1000);
    else if (m_nTypeLiaison == NCLiaison::ROTATION)
        l.SetCourses(0, -360, 360);
    else
        l.SetCourses(0, -1000, -1000);
    Applique();
    if (m_pDetails) {
        // The degree returns to 0 before the page is reloaded, because the new type may have fewer
        // degrees than the index chosen earlier.
        m_pDetails->SetDegreLiberte(0);
        if (m_pDetails->GetSafeHwnd() && m_pDetails->IsWindowVisible()) m_pDetails->AfficheEntite();
    }
    if (m_pProprietaire) m_pProprietaire->ActiveBoutonDetails();
    if (m_pDetails && (m_pDetails->IsAfficheLiaison() || m_pDetails->IsAfficheNom())) RedessineVue();
    AfficheEntiteInfo(m_pEntite);
}

void MachineEntiteParalleleGeneralDlg::OnChangePilote()
{
    if (!Libre() || !m_pMachine) return;
    const int r = m_pilote.GetCurSel();
    if (r < 0) return;
    CString texte;
    m_pilote.GetLBText(r, texte);
    m_pMachine->SetNomMGI(texte);
    ReconstruitEtatMachine();
}

} // namespace travex
