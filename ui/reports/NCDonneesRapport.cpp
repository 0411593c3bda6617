/*
 * Turns one simulation state into status lines, and the plan's records into figures per channel,
 * program call and tool. Analyse does the second part once: it replays the records on a state of
 * its own and fills m_registres and m_programmes, which the questions about axes, tool changes and
 * tools then read. Figures are stored by call, and a program called several times is put together
 * from its calls at each question. InfoOutils also chooses the tool list that SommesTemps adds up,
 * so it must be called first.
 */
#include "ui/reports/NCDonneesRapport.h"

#include <algorithm>

#include "engines/simulation/NCTextesProgrammes.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/records/ListeRecords.h"
#include "machine/records/RecordsEtat.h"
#include "machine/records/RecordsModaux.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/EtatGammeCourante.h"
#include "machine/state/NCEtat.h"
#include "machine/state/NCEtatCanal.h"
#include "machine/state/NCEtatMachine.h"
#include "plan/elements/NCGammeMachine.h"
#include "plan/elements/NCGammeSimulation.h"
#include "plan/process/NCGamme.h"
#include "scene/settings/NCAlerteParam.h"
#include "services/application/ObjetsProgramme.h"
#include "ui/programs/NCResumeSimulation.h"
#include "tools/library/NCOutilLibElement.h"
#include "tools/model/NCOutil.h"
#include "ui/programs/NCInfoProgramme.h"
#include "ui/reports/NCDocumentStatut.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

CString Entier(int n)
{
    CString t;
    t.Format("%d", n);
    return t;
}

CString Reel(float v)
{
    CString t;
    t.Format("%.3f", double(v));
    return t;
}

} // namespace

void NCDonneesRapport::EcritLignesStatut(NCEtat& etat, int i, int j, NCDocumentStatut& document)
{
    // A negative number is refused before the cast, which would turn -1 into a huge index.
    NCEtatMachine* machine = i >= 0 ? etat.GetEtatMachine(UINT(i)) : nullptr;
    NCEtatCanal* canal = machine && j >= 0 ? machine->GetEtatCanal(UINT(j)) : nullptr;
    if (!canal) return;
    CMessage& m = CatalogueMessages;
    // Each line only when the user's status items show its field; a group left without a
    // line is dropped by the document.
    const auto affiche = [](UINT champ) { return IsInfoProgrammeAffichee(champ); };
    typedef NCInfoProgramme I;

    document.DebutGroupe(m.GetMessage(4, MsgStatut::GROUPE, MsgStatut::POSITION_PROGRAMME, 0));
    if (affiche(I::CHAMP_NUMERO_PROGRAMME))
        document.AjouteItem(m.GetMessage(4, MsgStatut::GROUPE, MsgStatut::POSITION_PROGRAMME, MsgStatut::PROGRAMME),
                            Entier(canal->m_nProgramme), false);
    if (affiche(I::CHAMP_NUMERO_PROGRAMME))
        document.AjouteItem(m.GetMessage(4, MsgStatut::GROUPE, MsgStatut::POSITION_PROGRAMME, MsgStatut::LIGNE),
                            Entier(canal->m_nLigne), false);
    // A sequence number of 0 or less leaves the label without a value; 120 is shown as N120.
    if (affiche(I::CHAMP_NUMERO_SEQUENCE))
        document.AjouteItem(m.GetMessage(4, MsgStatut::GROUPE, MsgStatut::POSITION_PROGRAMME, MsgStatut::BLOC),
                            canal->m_nNumSequence > 0 ? "N" + Entier(canal->m_nNumSequence) : "", false);
    if (affiche(I::CHAMP_COMMENTAIRES) && !canal->m_commentaire.IsEmpty())
        document.AjouteItem("", canal->m_commentaire, false);

    document.DebutGroupe(m.GetMessage(4, MsgStatut::GROUPE, MsgStatut::POSITION, 0));
    if (affiche(I::CHAMP_POSITION)) {
        const NCMachinePosition& p = canal->m_position;
        document.AjouteCoordonnees(p.Get(0), p.Get(1), p.Get(2), canal->m_pqr.x, canal->m_pqr.y, canal->m_pqr.z);
    }

    document.DebutGroupe(m.GetMessage(4, MsgStatut::GROUPE, MsgStatut::OUTIL_COUPE, 0));
    if (affiche(I::CHAMP_NUMERO_OUTIL))
        document.AjouteItem(m.GetMessage(4, MsgStatut::GROUPE, MsgStatut::OUTIL_COUPE, MsgStatut::OUTIL),
                            canal->m_pOutil ? Entier(canal->m_pOutil->GetNumero()) : "", false);
    // The assembly and the tool in it are tested apart: an assembly without a tool still shows its
    // number, but no reference.
    NCOutil* outil = canal->m_pOutil ? canal->m_pOutil->GetOutil() : nullptr;
    if (affiche(I::CHAMP_REFERENCE_OUTIL) && outil) document.AjouteItem("", outil->GetReference(), false);
    if (affiche(I::CHAMP_AVANCE))
        document.AjouteItem(m.GetMessage(4, MsgStatut::GROUPE, MsgStatut::OUTIL_COUPE, MsgStatut::AVANCE_MM_MIN),
                            Reel(canal->m_avance.m_fAvanceMm), false);
    if (affiche(I::CHAMP_BROCHE))
        document.AjouteItem(m.GetMessage(4, MsgStatut::GROUPE, MsgStatut::OUTIL_COUPE, MsgStatut::BROCHE_TR_MIN),
                            Reel(canal->m_broche.m_fValeur), false);

    document.DebutGroupe(m.GetMessage(4, MsgStatut::GROUPE, MsgStatut::TEMPS, 0));
    if (affiche(I::CHAMP_TEMPS_CUMULE))
        document.AjouteItem(m.GetMessage(4, MsgStatut::GROUPE, MsgStatut::TEMPS, MsgStatut::TEMPS_CUMULE),
                            Reel(etat.GetTemps()), false);
    if (affiche(I::CHAMP_TEMPS_BLOC))
        document.AjouteItem(m.GetMessage(4, MsgStatut::GROUPE, MsgStatut::TEMPS, MsgStatut::TEMPS_BLOC),
                            Reel(canal->m_fDureeBloc), false);
}

// Finds or opens a tool's entry in the list of one call. The key is the assembly's address, and
// null is a key like another: it gathers the moves made with no tool. The map keeps the entry's
// rank, read before the element is added, so the first tool gets 0 and the second 1.
NCOutilInfo& NCDonneesRapport::Outil(Programme& p, const void* cle)
{
    auto trouve = p.rangs.find(cle);
    if (trouve != p.rangs.end()) return *p.outils.Element(trouve->second);
    p.rangs[cle] = p.outils.GetNombre();
    return *p.outils.AjouteElement();
}

void NCDonneesRapport::Analyse()
{
    if (m_bAnalyse) return;
    // Set before the list is looked for, so a plan without records is not searched again. Records
    // added after the first question are not seen either.
    m_bAnalyse = true;
    NCConsult::ListeRecords* liste = m_pGamme ? m_pGamme->GetListeRecordsCourante() : nullptr;
    if (!liste) return;
    // The records replayed from the plan's initial state, as a run would apply them.
    NCEtat etat;
    MetAJourEtatGammeCourante(etat);
    NCTextesProgrammes textes(m_pGamme);
    std::map<Canal, float> derniers; // the time each channel reached
    // The calls each channel is in: records of the main listing (tool changes among them)
    // belong to the program last called.
    std::map<Canal, std::vector<int>> appels;
    for (UINT n = 0; n < liste->GetNombre(); ++n) {
        NCConsult::Record* r = liste->GetRecord(n);
        const UINT pas = r->GetNombrePas();
        const bool mouvement = NCConsult::ListeRecords::IsMouvement(r);
        const int m = r->GetMachine();
        NCEtatMachine* machine = etat.GetEtatMachine(UINT(m));
        for (UINT p = 0; p < pas; ++p) {
            // Each step is applied whatever the record's type, because later records are read
            // against the state it leaves. Axis values are taken after each step, not just the
            // last, so that a peak in the middle of a move counts.
            r->Applique(p, &etat);
            if (!mouvement || !machine) continue;
            const NCMachinePosition& position = machine->GetPosition();
            std::vector<Registre>& registres = m_registres[m];
            if (registres.size() < position.GetNombre()) registres.resize(position.GetNombre());
            for (UINT k = 0; k < position.GetNombre(); ++k) {
                // The starting limits are far apart and reversed, so the first value replaces
                // both: 12.5 makes the smallest and the largest 12.5.
                registres[k].min = std::min(registres[k].min, position.Get(k));
                registres[k].max = std::max(registres[k].max, position.Get(k));
            }
        }
        if (!r->IsCanal()) continue;
        const int c = r->GetCanal();
        NCEtatCanal* canal = machine ? machine->GetEtatCanal(UINT(c)) : nullptr;
        if (!canal) continue;
        const auto* rc = static_cast<const NCConsult::RecordCanal*>(r);
        std::vector<int>& pile = appels[{m, c}];
        // Calls and returns leave the channel's reached time untouched, so their time falls to the
        // next record: with 10 s reached, a return ending at 11 s and a move ending at 12 s, the
        // move gets 2 s.
        if (r->GetType() == NCConsult::PROG_CALL) {
            pile.push_back(static_cast<const NCConsult::RecordProgCall*>(r)->m_nAppel);
            continue;
        }
        if (r->GetType() == NCConsult::PROG_RET) {
            if (!pile.empty()) pile.pop_back();
            continue;
        }
        // With calls 3 and then 7 open, a record numbered 0 goes to call 7 and one numbered 3
        // stays with 3. With no call open, 0 stays 0.
        const int appel = rc->GetProgramme() != 0 || pile.empty() ? rc->GetProgramme() : pile.back();
        std::unique_ptr<Programme>& programme = m_programmes[{{m, c}, appel}];
        if (!programme) programme = std::make_unique<Programme>();
        const float t = r->GetTemps(pas - 1);
        auto dernier = derniers.find({m, c});
        // Time since the furthest moment the channel reached: 10 s then 12.5 s give 2.5, and a
        // later record at 12 s gives 0 and leaves 12.5 in place. A channel's first record gives 0,
        // as there is nothing to measure from.
        const float dt = dernier != derniers.end() && t > dernier->second ? t - dernier->second : 0.0f;
        if (dernier == derniers.end() || t > dernier->second) derniers[{m, c}] = t;
        if (r->GetType() == NCConsult::CHG_TOOL) {
            const auto* chg = static_cast<const NCConsult::RecordChgTool*>(r);
            ++programme->outils.m_nChangementsOutil;
            CString message;
            message.Format("T%d", chg->m_nOutil);
            if (chg->m_pOutil && chg->m_pOutil->GetOutil()) message += " " + chg->m_pOutil->GetOutil()->GetReference();
            const std::vector<std::string>* lignes = textes.GetLignes(m, c, rc->GetProgramme());
            const int l = rc->GetLigne();
            // A line number outside the listing, or a program without text, leaves the block
            // empty: tool 5 with no reference is then noted as "/T5".
            const CString bloc =
                lignes && l >= 0 && size_t(l) < lignes->size() ? LibelleBloc(CString((*lignes)[size_t(l)])) : CString();
            programme->changements.push_back(bloc + "/" + message);
        }
        // Only moves feed the tool figures. The channel's time has already been moved on, so the
        // time of any other record that gets this far is in no tool's total.
        if (!mouvement) continue;
        NCOutilLibElement* assemblage = canal->m_pOutil;
        NCOutilInfo& info = Outil(*programme, assemblage);
        if (!info.utilise) {
            info.utilise = true;
            info.type = assemblage ? 0 : NCOutilInfo::TYPE_AUCUN;
            if (assemblage) {
                // texte1 holds the bare number, by which InfoOutils later matches tools across
                // calls; texte2 is the same number after a T, followed by the reference if there
                // is one.
                info.texte1.Format("%d", assemblage->GetNumero());
                info.texte2 = "T" + info.texte1;
                if (NCOutil* outil = assemblage->GetOutil())
                    if (!outil->GetReference().IsEmpty()) info.texte2 += " " + outil->GetReference();
            }
        }
        info.tempsUtilisation += dt;
        // Movement 0 is rapid: its time is counted apart, and its feed and spindle speed stay out
        // of the ranges.
        if (canal->m_nMouvement == 0) {
            info.tempsCumule3 += dt;
            continue;
        }
        info.tempsCumule2 += dt;
        const float avance = canal->m_avance.m_fAvanceMm;
        const float broche = canal->m_broche.m_vitesse.GetFloat();
        // The first cutting record sets both ends of each range, so the fields' initial values
        // take no part in it.
        if (!info.coupe) {
            info.coupe = true;
            info.cadenceMin = info.cadenceMax = avance;
            info.programmeMin = info.programmeMax = broche;
        }
        info.cadenceMin = std::min(info.cadenceMin, avance);
        info.cadenceMax = std::max(info.cadenceMax, avance);
        info.programmeMin = std::min(info.programmeMin, broche);
        info.programmeMax = std::max(info.programmeMax, broche);
        // Seconds times millimetres per minute, divided by 60 to give millimetres: 2.5 s at 1200
        // adds 50.
        info.integraleCadence += dt * avance / 60.0f;
    }
}

void NCDonneesRapport::CoursesAxes(int i, int j, NCListeTabFixe<ValeurAxe>& liste)
{
    liste.Vide();
    Analyse();
    NCGammeMachine* element = m_pGamme ? m_pGamme->GetMachine(i) : nullptr;
    NCMachineMove* machine = element ? element->GetMachineMove() : nullptr;
    if (!machine) return;
    const std::vector<Registre>& registres = m_registres[i];
    for (int r = 0; r < machine->GetNbRegistres(); ++r) {
        NCMachineEntite* entite = machine->GetEntiteRegistre(r);
        // A register with no entity, with no name or of another channel gets no entry, so a
        // position in the result is not a register number.
        if (!entite || entite->GetCanal() != j || entite->GetNom().IsEmpty()) continue;
        ValeurAxe* v = liste.AjouteElement();
        v->nom = entite->GetNom();
        const Registre valeurs = size_t(r) < registres.size() ? registres[size_t(r)] : Registre();
        v->plusPetite = valeurs.min;
        v->plusGrande = valeurs.max;
    }
}

std::vector<CString> NCDonneesRapport::ListeChangementsOutil(int k, int i, int j)
{
    Analyse();
    std::vector<CString> changements;
    // Each call of the program holds its own changes. They are joined in the order in which
    // NumerosAppelProgramme gives the calls, and a call without records is passed over.
    for (int appel : NumerosAppelProgramme(m_pGamme, i, j, k)) {
        auto trouve = m_programmes.find({{i, j}, appel});
        if (trouve != m_programmes.end())
            changements.insert(changements.end(), trouve->second->changements.begin(),
                               trouve->second->changements.end());
    }
    return changements;
}

// The result is the member m_vide, refilled at each question: a pointer kept from an earlier call
// shows the new program's tools, so a caller must be done with one program before asking for the
// next.
NCListeOutilInfoToutesLib* NCDonneesRapport::InfoOutils(int i, int j, int k)
{
    Analyse();
    m_pCourante = nullptr;
    m_vide.Vide();
    m_vide.m_nChangementsOutil = 0;
    // The calls of the program put together, a tool's figures summed over them.
    std::map<CString, UINT> rangs;
    for (int appel : NumerosAppelProgramme(m_pGamme, i, j, k)) {
        auto trouve = m_programmes.find({{i, j}, appel});
        if (trouve == m_programmes.end()) continue;
        m_pCourante = &m_vide;
        NCListeOutilInfoToutesLib& outils = trouve->second->outils;
        m_vide.m_nChangementsOutil += outils.m_nChangementsOutil;
        for (UINT n = 0; n < outils.GetNombre(); ++n) {
            const NCOutilInfo& o = *outils.Element(n);
            // Tools are matched by their number text, not by address, so two assemblies bearing
            // the same number share one entry.
            auto rang = rangs.find(o.texte1);
            if (rang == rangs.end()) {
                rangs[o.texte1] = m_vide.GetNombre();
                *m_vide.AjouteElement() = o;
                continue;
            }
            NCOutilInfo& s = *m_vide.Element(rang->second);
            s.tempsUtilisation += o.tempsUtilisation;
            s.tempsCumule2 += o.tempsCumule2;
            s.tempsCumule3 += o.tempsCumule3;
            s.integraleCadence += o.integraleCadence;
            // Only a call that cut has ranges to give. An entry that has not cut yet takes them as
            // they are; after that they widen: 200 to 800 joined with 100 to 500 gives 100 to 800.
            if (o.coupe) {
                s.cadenceMin = s.coupe ? std::min(s.cadenceMin, o.cadenceMin) : o.cadenceMin;
                s.cadenceMax = s.coupe ? std::max(s.cadenceMax, o.cadenceMax) : o.cadenceMax;
                s.programmeMin = s.coupe ? std::min(s.programmeMin, o.programmeMin) : o.programmeMin;
                s.programmeMax = s.coupe ? std::max(s.programmeMax, o.programmeMax) : o.programmeMax;
                s.coupe = true;
            }
        }
    }
    return m_pCourante;
}

void NCDonneesRapport::SommesTemps(float& a, float& b)
{
    a = b = 0.0f;
    // Both sums stay 0 when InfoOutils has not been called or found no record.
    if (!m_pCourante) return;
    for (UINT n = 0; n < m_pCourante->GetNombre(); ++n) {
        a += m_pCourante->Element(n)->tempsCumule2;
        b += m_pCourante->Element(n)->tempsCumule3;
    }
}

// Each part is cut, not rounded: 3725.4 s gives 1 hour, leaves 125.4 s, then gives 2 minutes and 5
// seconds. The factors are 1/3600 and 1/60.
CString NCDonneesRapport::TexteDuree(float secondes)
{
    const int h = int(secondes * 0.00027777778f);
    const float reste = secondes - float(h) * 3600.0f;
    const int m = int(reste * 0.016666668f);
    const int r = int(reste - float(m) * 60.0f);
    CString texte;
    if (h != 0)
        texte.Format("%d h %d' %d\"", h, m, r);
    else
        texte.Format("%d' %d\"", m, r);
    return texte;
}

void NCDonneesRapport::LignesOptions(CString& moteur, CString& controles) const
{
    CMessage& m = CatalogueMessages;
    NCGammeSimulation* simulation = m_pGamme ? m_pGamme->GetGammeSimulation() : nullptr;
    const int type = simulation ? int(simulation->GetTypeSimulation()) : 0;
    moteur =
        m.GetMessage(15, MsgTableauOutils::GROUPE, MsgTableauOutils::OPTIONS_SIMULATION, MsgTableauOutils::MOTEUR) +
        " : " + m.GetMessage(7, MsgDynamique::GROUPE, MsgDynamique::DYNAMIQUE, type) + ".";
    CString liste;
    NCAlerteParam* alertes = simulation ? simulation->GetAlerteParam() : nullptr;
    // The detection number also picks its name in the message group, so the two numberings must
    // agree. Without alert settings the loop does not run, and message 0 stands in place of the
    // list.
    for (int d = NCAlerteParam::DETECTION_CADENCE; alertes && d <= NCAlerteParam::DETECTION_LONGUEUR; ++d) {
        if (!alertes->IsDetection(d)) continue;
        if (!liste.IsEmpty()) liste += ", ";
        liste += m.GetMessage(7, MsgDynamique::GROUPE, MsgDynamique::AUCUN, d);
    }
    controles =
        m.GetMessage(15, MsgTableauOutils::GROUPE, MsgTableauOutils::OPTIONS_SIMULATION, MsgTableauOutils::CONTROLES) +
        " : " + (liste.IsEmpty() ? m.GetMessage(7, MsgDynamique::GROUPE, MsgDynamique::AUCUN, 0) : liste) + ".";
}
