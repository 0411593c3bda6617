// The controller environment of a running machine applied to one channel at the start of a
// run: the initial origins into ORGS, MACHORG and ORG, the stored variable values run as
// assignments, the correctors, the optional-skip switches, the start position, the table,
// the head, the tool and the RTCP configuration. The steps are independent: a failed one
// does not stop the next.
#include <string>

#include "controller/builtins/ChangementOutil.h"
#include "controller/builtins/ChercheEntites.h"
#include "controller/ulvo/MessagesFonctions.h"
#include "controller/ulvo/CUlvo.h"
#include "machine/kinematics/NCRtcpConfig.h"
#include "machine/model/NCMachine.h"
#include "machine/records/ListeRecords.h"
#include "machine/records/Record.h"
#include "machine/running/NCMachineEnviron.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/NCEtatCanal.h"
#include "machine/state/NCEtatMachine.h"
#include "services/messages/NumerosInterpreteur.h"

// Order matters between the steps. ORGS is filled before ORG is summed from it, the stored
// variables run after both and so can overwrite them, and the table and head are set before the
// tool change. A null env leaves the channel untouched.
void CUlvo::AppliqueEnvironnement(NCMachineEnviron* env)
{
    if (!env) return;
    NCEtatCanal* canal = GetEtatCanal();
    const int n = m_nbRegistresCanal;

    // Origins: the table's values by origin and register, for the registers with an axis.
    if (env->IsUseOrigines()) {
        NCOriginesInitiales& init = env->GetOrigines();
        CMacroVar* orgs = m_def.VarSysteme(VS_ORGS);
        const int registres = init.GetNbRegistres();
        for (int j = 1; orgs && j <= m_def.nbOrigines && j <= init.GetNbOrigines(); ++j)
            for (int r = 0; r < registres; ++r) {
                // The initial table is laid out by register, ORGS by axis. With 6 registers,
                // origin 2 and register 3 read element (2 - 1) * 6 + 3 = 9. Without a machine the
                // register number serves as the axis.
                const int a = m_machine ? m_machine->GetRegistreAxe(m_canal, r) : r;
                const CValeur* v = init.GetValeur((j - 1) * registres + r);
                // A register without an axis, an axis beyond the channel's registers or a value
                // that is not numeric is skipped, and its ORGS element keeps what it held.
                if (a < 0 || a >= n || !v || !v->IsNumerique()) continue;
                const int position[2] = {j, a + 1};
                if (CValeur* e = orgs->GetElement(orgs->IndexLineaire(position))) e->SetValeur(v->GetReel());
            }
        const int o = init.GetMachorg();
        if (CValeur* m = m_def.ElementSysteme(VS_MACHORG)) m->SetValeur(o);
        // ORG is the MACHORG origin plus the origins listed in the ten ORGSADD elements. With
        // MACHORG 1, one ORGSADD element at 3, ORGS[1,1] = 100 and ORGS[3,1] = 5, the first ORG
        // element becomes 105. When MACHORG lies outside 1 to nbOrigines, ORG is 0 and ORGSADD is
        // not read.
        for (int i = 0; i < n; ++i) {
            double valeur = 0.0;
            auto origine = [&](int j) {
                const int position[2] = {j, i + 1};
                const CValeur* e = orgs ? orgs->GetElement(orgs->IndexLineaire(position)) : nullptr;
                return e && e->IsNumerique() ? e->GetReel() : 0.0;
            };
            if (o >= 1 && o <= m_def.nbOrigines) {
                valeur = origine(o);
                for (int k = 0; k < 10; ++k) {
                    const CValeur* add = m_def.ElementSysteme(VS_ORGSADD, k);
                    const int m = add && add->IsNumerique() ? add->GetEntier() : 0;
                    if (m >= 1 && m <= m_def.nbOrigines) valeur += origine(m);
                }
            }
            if (CValeur* e = m_def.ElementSysteme(VS_ORG, i)) e->SetValeur(valeur);
        }
        EtatModalUlvo::OriginesPlan& memoire = m_modal.originesPlan;
        // Replaced whole, so no value of an earlier snapshot stays in the vectors that garde
        // appends to.
        memoire = EtatModalUlvo::OriginesPlan();
        memoire.actives = true;
        memoire.machorg = o;
        // An element that is not numeric is kept as 0 rather than skipped, so that the indexes in
        // the copy still match those of the variable.
        auto garde = [](const CMacroVar* v, std::vector<double>& valeurs) {
            for (int i = 0; v && i < v->GetNombreElements(); ++i) {
                const CValeur* e = v->GetElement(i);
                valeurs.push_back(e && e->IsNumerique() ? e->GetReel() : 0.0);
            }
        };
        garde(orgs, memoire.orgs);
        garde(m_def.VarSysteme(VS_ORG), memoire.org);
        EnregistreEtat(NCConsult::ORIGIN);
    }

    // Stored variables, as assignments of the controller language.
    for (int i = 0; i < env->GetNbVariables(); ++i) {
        CValeur* v = env->GetVariable(i);
        if (!v) continue;
        CString texte;
        // The value writes its own assignment text, which then runs through ExecuteAction like an
        // action of the controller language.
        v->Ecrit(texte);
        std::string ligne = texte.c_str();
        try {
            ExecuteAction(ligne.data());
        } catch (const CArret&) {
            // Reported by the controller; the next value is still applied.
        }
    }

    // Merged by tool and corrector number into the controller's table.
    for (UINT i = 0; i < env->GetCorrectors().GetNombre(); ++i)
        if (const NCCorrector* c = env->GetCorrectors().Element(i)) m_outil.GetCorrecteurs().AjouteOuFusionne(*c);

    // One bit per switch that is on: bits 1 and 4 give mask 5. Switches the environment does not
    // cover, or holds as null or false, stay clear in the mask.
    unsigned masque = 0;
    for (int j = 0; j < m_def.nbOpSkip && j < env->GetNbOpskips(); ++j)
        if (const bool* on = env->GetOpskip(j); on && *on) masque |= unsigned(m_def.opSkip[j].bit);
    m_pile.SetMasqueSauts(masque);

    // The start position of the machine, reached by a recorded move.
    if (env->m_bNewPosition && m_definitionMachine && env->m_nPosition >= 0 &&
        UINT(env->m_nPosition) < m_definitionMachine->GetPositionsSpeciales().GetNombre()) {
        const NCMachinePosition& p = *m_definitionMachine->GetPositionsSpeciales().Element(UINT(env->m_nPosition));
        // Taken before m_positions[0] is overwritten: with no recorded position yet, the current
        // one is the start of the move. Later, it would already hold the target.
        if (m_modal.positionEnregistree.GetNombre() == 0) m_modal.positionEnregistree = m_positions[0];
        m_positions[0].CopieValeurs(p);
        if (NCEtatMachine* etat = GetEtatMachine()) etat->GetPosition() = m_positions[0];
        // The move is recorded from the old position to the new one, and only then does the new
        // one become the start of the next move. Swapping the two lines would record a move
        // without length.
        EnregistreMouvementMachine(m_modal.positionEnregistree, m_positions[0]);
        m_modal.positionEnregistree = m_positions[0];
        ResynchronisePositions();
    }

    if (env->m_bNewTable && canal) {
        int indice = -1;
        // The environment gives a controller number, while the channel state holds a rank. For
        // table number 5, VS_TABLE receives 5 and both m_nTable fields receive the rank that
        // ChercheTable found. An unknown number changes nothing and is reported.
        if (ChercheTable(this, m_numeroMachine, env->m_nTable, &indice)) {
            if (CValeur* t = m_def.ElementSysteme(VS_TABLE)) t->SetValeur(env->m_nTable);
            canal->m_nTable = indice;
            canal->m_nTableTrajectoire = indice;
            EnregistreEtat(NCConsult::TABLE);
        } else {
            SignaleErreurInterpreteur(
                this, TexteMessageFonctions(MsgMouvement::GROUPE, MsgMouvement::MACHINE_SANS_TABLE).c_str(),
                m_numeroMachine, env->m_nTable);
        }
    }

    if (env->m_bNewHead && canal) {
        int indice = -1;
        // Same split as for the table: VS_HEAD keeps the controller number, SetTete receives the
        // index in the head table.
        if (ChercheTete(this, env->m_nHead, &indice)) {
            if (CValeur* h = m_def.ElementSysteme(VS_HEAD)) h->SetValeur(env->m_nHead);
            canal->SetTete(indice);
            AjouteRecordEtat(NCConsult::HEAD);
        } else {
            SignaleErreurInterpreteur(
                this, TexteMessageFonctions(MsgMouvement::GROUPE, MsgMouvement::MACHINE_SANS_TETE).c_str(),
                m_numeroMachine, env->m_nHead);
        }
    }

    if (env->m_bNewTool) {
        CValeur* tool = m_def.ElementSysteme(VS_TOOL);
        // TOOL is set before the change runs. The change is executed even when the search finds no
        // library element, and TOOL then goes back to 0.
        if (tool) tool->SetValeur(env->m_nTool);
        NCPlaceOutil place;
        place.position = m_modal.GetPositionGamme();
        place.machine = m_numeroMachine;
        place.canal = m_canal;
        const NCOutilTrouve trouve = ChercheOutilLibElement(place, env->m_nTool);
        ExecuteChangementOutil(*this, trouve, env->m_nTool);
        if (!trouve.element && tool) tool->SetValeur(0);
    }

    if (env->m_bNewRtcp && canal) {
        const int c = env->m_nRtcp;
        // A negative number switches RTCP off. Mode 0 is also the index of the first
        // configuration, so m_bRtcp is what tells "off" from "first configuration".
        if (c < 0) {
            canal->m_bRtcp = 0;
            canal->m_nModeRtcp = 0;
            AjouteRecordEtat(NCConsult::RTCP);
        } else {
            NCListeRtcpConfig* liste = m_definitionMachine ? &m_definitionMachine->GetListeRtcpConfig() : nullptr;
            // The first configuration with that controller number wins, and its index in the list
            // is stored, not its number. With configurations numbered 10 and 20, asking for 20
            // stores mode 1. An unknown number is reported and leaves the RTCP state as it was.
            int trouvee = -1;
            for (UINT i = 0; liste && i < liste->GetNombre() && trouvee < 0; ++i)
                if (liste->Element(i)->GetNumUlvo() == c) trouvee = int(i);
            if (trouvee >= 0) {
                canal->m_bRtcp = 1;
                canal->m_nModeRtcp = trouvee;
                AjouteRecordEtat(NCConsult::RTCP);
            } else {
                SignaleErreurInterpreteur(
                    this, TexteMessageFonctions(MsgMouvement::GROUPE, MsgMouvement::RTCP_ABSENTE).c_str(), c);
            }
        }
    }
}
