/*
 * Lets the user choose which starting settings the environment imposes on a run: each has a box
 * that turns it on and a list that gives its value. OnInitDialog finds a tool library, Remplit
 * fills the lists, then LitEnvironnement ticks the boxes and selects the stored values;
 * EcritEnvironnement does the reverse. For tables, heads, RTCP and tools, a vector beside the list
 * holds the value of each entry at the same index, so the list and its vector must grow together.
 */
#include "ui/setup/CFctInitDlgSelect.h"

#include "machine/kinematics/NCRtcpConfig.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/running/NCMachineEnviron.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/NCMachinePosition.h"
#include "plan/elements/NCGammeOutilLib.h"
#include "plan/process/NCGamme.h"
#include "platform/ui/CComboBox.h"
#include "services/messages/CMessage.h"
#include "services/paths/CheminsUtilisateur.h"
#include "tools/library/NCOutilLib.h"
#include "tools/library/NCOutilLibElement.h"
#include "tools/model/NCOutil.h"
#include "ui/setup/CFctInitDlg.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/ressources/NumerosFenetres.h"

IMPLEMENT_DYNAMIC(CFctInitDlgSelect, CPropertyPage)

BEGIN_MESSAGE_MAP(CFctInitDlgSelect, CPropertyPage)
ON_CONTROL_RANGE(BN_CLICKED, CFctInitDlgSelect::IDC_POSITION, CFctInitDlgSelect::IDC_OUTIL, OnCase)
END_MESSAGE_MAP()

namespace {

// Each box and its list.
constexpr int CASES[6][2] = {{CFctInitDlgSelect::IDC_POSITION, CFctInitDlgSelect::IDC_LISTE_POSITION},
                             {CFctInitDlgSelect::IDC_RTCP, CFctInitDlgSelect::IDC_LISTE_RTCP},
                             {CFctInitDlgSelect::IDC_RAPIDE, CFctInitDlgSelect::IDC_LISTE_RAPIDE},
                             {CFctInitDlgSelect::IDC_TABLE, CFctInitDlgSelect::IDC_LISTE_TABLE},
                             {CFctInitDlgSelect::IDC_TETE, CFctInitDlgSelect::IDC_LISTE_TETE},
                             {CFctInitDlgSelect::IDC_OUTIL, CFctInitDlgSelect::IDC_LISTE_OUTIL}};

// The entry holding the value, else the first one (or none).
void Choisit(CComboBox* liste, const std::vector<int>& valeurs, int valeur, int defaut = 0)
{
    if (!liste) return;
    // The search does not stop at a match, so the last of several equal values wins: 5 in {5, 7,
    // 5} selects entry 2. In an empty list, selecting entry 0 leaves nothing selected.
    int choix = defaut;
    for (size_t i = 0; i < valeurs.size(); ++i)
        if (valeurs[i] == valeur) choix = int(i);
    liste->SetCurSel(choix);
}

} // namespace

CFctInitDlgSelect::CFctInitDlgSelect(CFctInitDlg* feuille) : NCPreTranslatePropertyPage(IDD), m_pFeuille(feuille) {}

// Defined here because destroying m_pOutilLibPropre needs the full NCOutilLib type, which this
// file includes.
CFctInitDlgSelect::~CFctInitDlgSelect() = default;

BOOL CFctInitDlgSelect::OnInitDialog()
{
    NCPreTranslatePropertyPage::OnInitDialog();
    EcritTextes(*this, {{IDC_POSITION, 2, MsgSelection::GROUPE, MsgSelection::POSITION_2, 0},
                        {IDC_RTCP, 2, MsgSelection::GROUPE, MsgSelection::RTCP, 0},
                        {IDC_RAPIDE, 2, MsgSelection::GROUPE, MsgSelection::MODE_RAPIDE, 0},
                        {IDC_TABLE, 2, MsgSelection::GROUPE, MsgSelection::TABLE_2, 0},
                        {IDC_TETE, 2, MsgSelection::GROUPE, MsgSelection::TETE_2, 0},
                        {IDC_OUTIL, 2, MsgSelection::GROUPE, MsgSelection::OUTIL_2, 0}});
    NCMachineMove* machine = m_pFeuille->GetMachine();
    // With a plan, the tools come from its last tool-library element, and the page only borrows
    // that library. The machine's own tool file is loaded only when there is no plan; the page
    // then owns the library, and uses it only if Charge returns 0.
    if (NCGamme* gamme = m_pFeuille->GetGamme()) {
        if (auto* e = static_cast<NCGammeOutilLib*>(gamme->GetDernierElement(NCGammeElement::TYPE_OUTIL_LIB)))
            m_pOutilLib = e->GetOutilLib();
    } else if (machine && !machine->GetFichierOutil().IsEmpty()) {
        m_pOutilLibPropre = std::make_unique<NCOutilLib>();
        if (m_pOutilLibPropre->Charge(GetCheminUtilisateur(REPERTOIRE_OUTILS, machine->GetFichierOutil())) == 0)
            m_pOutilLib = m_pOutilLibPropre.get();
    }
    // The order matters: the tool list needs m_pOutilLib, and LitEnvironnement looks the stored
    // values up in the vectors that Remplit builds. Remplit appends without clearing, so it must
    // run once per dialog.
    Remplit();
    LitEnvironnement();
    return TRUE;
}

void CFctInitDlgSelect::Remplit()
{
    NCMachineMove* machine = m_pFeuille->GetMachine();
    NCMachine* definition = machine ? machine->GetMachine() : nullptr;
    CString t;
    if (CComboBox* positions = ListeControle(*this, IDC_LISTE_POSITION); positions && definition) {
        // Special positions have no vector beside them: the environment stores the index in this
        // list.
        auto& liste = definition->GetPositionsSpeciales();
        for (UINT i = 0; i < liste.GetNombre(); ++i) {
            t.Format("%s %d : %s", GetMessage(2, MsgSelection::GROUPE, MsgSelection::POSITION, 0).c_str(), int(i),
                     liste.Element(i)->GetNom().c_str());
            positions->AddString(t);
        }
    }
    if (CComboBox* rtcp = ListeControle(*this, IDC_LISTE_RTCP)) {
        rtcp->AddString(GetMessage(2, MsgSelection::GROUPE, MsgSelection::SANS_RTCP, 0));
        // Entry 0 stands for no RTCP and holds -1, so configuration i sits at entry i + 1.
        m_rtcp.push_back(-1);
        for (UINT i = 0; definition && i < definition->GetListeRtcpConfig().GetNombre(); ++i) {
            t.Format("%s : %d ", GetMessage(2, MsgSelection::GROUPE, MsgSelection::CONFIGURATION, 0).c_str(), int(i));
            rtcp->AddString(t);
            m_rtcp.push_back(int(i));
        }
    }
    for (UINT i = 0; definition && i < definition->GetNbTables(); ++i)
        if (CComboBox* tables = ListeControle(*this, IDC_LISTE_TABLE)) {
            NCMachineEntite* e = definition->GetTable(int(i));
            t.Format("%s : %d %s", GetMessage(2, MsgSelection::GROUPE, MsgSelection::TABLE, 0).c_str(),
                     e ? e->GetId() : 0, e ? e->GetNom().c_str() : "");
            tables->AddString(t);
            // The value kept is the entity's identifier, not its rank: tables 4 and 9 give {4, 9},
            // and choosing the second stores 9. A missing entity counts as 0.
            m_tables.push_back(e ? e->GetId() : 0);
        }
    for (UINT i = 0; definition && i < definition->GetNbTetes(); ++i)
        if (CComboBox* tetes = ListeControle(*this, IDC_LISTE_TETE)) {
            NCMachineEntite* e = definition->GetTete(int(i));
            t.Format("%s : %d %s", GetMessage(2, MsgSelection::GROUPE, MsgSelection::TETE, 0).c_str(),
                     e ? e->GetId() : 0, e ? e->GetNom().c_str() : "");
            tetes->AddString(t);
            m_tetes.push_back(e ? e->GetId() : 0);
        }
    if (CComboBox* outils = ListeControle(*this, IDC_LISTE_OUTIL); outils && m_pOutilLib)
        for (NCOutilLibElement* e : m_pOutilLib->GetElements()) {
            // An element without a tool is left out of both the list and the vector, which keeps
            // their indexes equal: for tools 3 and 12 with an empty element between them, m_outils
            // is {3, 12}.
            if (!e || !e->GetOutil()) continue;
            t.Format("%s %d %s", GetMessage(2, MsgSelection::GROUPE, MsgSelection::OUTIL, 0).c_str(), e->GetNumero(),
                     e->GetOutil()->GetNomType().c_str());
            outils->AddString(t);
            m_outils.push_back(e->GetNumero());
        }
}

void CFctInitDlgSelect::LitEnvironnement()
{
    const NCMachineEnviron& env = *m_pFeuille->GetEnvironnement();
    // Must keep the order of CASES, since both are read with the same index below.
    const bool cases[6] = {env.m_bNewPosition, env.m_bNewRtcp, env.m_bNewRapideMode,
                           env.m_bNewTable,    env.m_bNewHead, env.m_bNewTool};
    for (int i = 0; i < 6; ++i) CocheControle(*this, CASES[i][0], cases[i]);
    if (m_pFeuille->GetMachine()) {
        if (CComboBox* positions = ListeControle(*this, IDC_LISTE_POSITION)) positions->SetCurSel(env.m_nPosition);
        // A stored identifier that the machine does not have selects the first entry, and
        // EcritEnvironnement then stores that entry's value.
        Choisit(ListeControle(*this, IDC_LISTE_TABLE), m_tables, env.m_nTable);
        Choisit(ListeControle(*this, IDC_LISTE_TETE), m_tetes, env.m_nHead);
        Choisit(ListeControle(*this, IDC_LISTE_RTCP), m_rtcp, env.m_nRtcp);
    }
    if (m_pOutilLib) Choisit(ListeControle(*this, IDC_LISTE_OUTIL), m_outils, env.m_nTool);
    // A list is enabled when its box is ticked and its source exists: the library for tools, the
    // machine for the others. The rapid-mode list depends on its box alone.
    for (int i = 0; i < 6; ++i) {
        bool actif = cases[i];
        if (CASES[i][1] == IDC_LISTE_OUTIL)
            actif = actif && m_pOutilLib;
        else if (CASES[i][1] != IDC_LISTE_RAPIDE)
            actif = actif && m_pFeuille->GetMachine();
        ActiveControle(*this, CASES[i][1], actif);
    }
}

void CFctInitDlgSelect::OnCase(UINT id)
{
    // The message map sends a whole range of identifiers here; one that is not a box of CASES
    // matches nothing and is ignored.
    for (const auto& c : CASES)
        if (c[0] == int(id)) ActiveControle(*this, c[1], IsCoche(*this, c[0]));
}

void CFctInitDlgSelect::EcritEnvironnement(NCMachineEnviron& env) const
{
    auto& page = const_cast<CFctInitDlgSelect&>(*this);
    env.m_bNewPosition = IsCoche(page, IDC_POSITION);
    env.m_bNewRtcp = IsCoche(page, IDC_RTCP);
    env.m_bNewRapideMode = IsCoche(page, IDC_RAPIDE);
    env.m_bNewTable = IsCoche(page, IDC_TABLE);
    env.m_bNewHead = IsCoche(page, IDC_TETE);
    env.m_bNewTool = IsCoche(page, IDC_OUTIL);
    CComboBox* positions = ListeControle(page, IDC_LISTE_POSITION);
    env.m_nPosition = positions ? positions->GetCurSel() : -1;
    CComboBox* rapide = ListeControle(page, IDC_LISTE_RAPIDE);
    // Only the first entry gives 0; another entry, no selection or no list gives 1.
    env.m_nRapideMode = rapide && rapide->GetCurSel() == 0 ? 0u : 1u;
    // Turns a list's selection into the value kept for that entry. The result -2 means that
    // nothing usable is selected; -1 could not serve, being the RTCP value for none.
    auto selection = [&page](int id, const std::vector<int>& valeurs) {
        CComboBox* liste = ListeControle(page, id);
        const int i = liste ? liste->GetCurSel() : -1;
        return i >= 0 && i < int(valeurs.size()) ? valeurs[size_t(i)] : -2;
    };
    if (m_pFeuille->GetMachine()) {
        // Without a selection the environment keeps the table, head and tool it had, whereas RTCP
        // falls back to -1. Without a machine these three settings are left as they were.
        if (const int t = selection(IDC_LISTE_TABLE, m_tables); t != -2) env.m_nTable = t;
        if (const int h = selection(IDC_LISTE_TETE, m_tetes); h != -2) env.m_nHead = h;
        const int r = selection(IDC_LISTE_RTCP, m_rtcp);
        env.m_nRtcp = r == -2 ? -1 : r;
    }
    // Tool numbers are written only when a library filled the list; otherwise the stored number is
    // kept.
    if (m_pOutilLib)
        if (const int o = selection(IDC_LISTE_OUTIL, m_outils); o != -2) env.m_nTool = o;
}
