/*
 * Answers, before a display step, whether the run stops at a position and why. Arme builds one
 * stop point per program view, numbered by the view's place in the vector, and Evalue finds it
 * again by that number, so both calls need the same views in the same order. Evalue tries the
 * causes in a fixed order and returns at the first that holds. The alarm counter and the volume
 * record are fed from outside between calls; Evalue clears the counter or the volume flag once it
 * has led to a stop.
 */
#include "engines/simulation/NCEvaluateurArret.h"

#include "core/files/TexteValeurs.h"
#include "engines/simulation/NCVueProgramme.h"
#include "machine/records/Record.h"
#include "machine/state/NCEtat.h"
#include "scene/settings/NCArretParam.h"
#include "services/application/CrochetsApplication.h"
#include "services/messages/CMessage.h"
#include "services/messages/NumerosSimulateur.h"

bool NCEvaluateurArret::IsPasArret() const { return m_pParametres && m_pParametres->IsPasArret(); }

void NCEvaluateurArret::Arme(const NCConsult::Indice* position, bool arrets, const std::vector<NCVueProgramme*>& vues)
{
    // Called with a position, as after a pause, the counters and line couples keep their values
    // and the run goes on counting from where it was.
    if (!position) {
        m_nCompteurAlarme = 0;
        m_nOutilVolume = -1;
        m_fVolumeEnleve = m_fVolumeRupture = 0.0f;
        m_bVolumeAtteint = false;
        m_couples.Vide();
        m_bMessageSansVue = false;
    }
    // Emptied before the early return below, so that turning the stops off leaves no points from
    // the previous arming for Evalue to find.
    m_points.Vide();
    m_bPointsArmes = false;
    if (!arrets || !m_pParametres) return;
    const bool code = m_pParametres->IsArretCode();
    const CString codeArret = m_pParametres->GetCodeArret();
    for (size_t k = 0; k < vues.size(); ++k) {
        NCVueProgramme* vue = vues[k];
        NCPointArret point{static_cast<int>(k)};
        int programme = 0, ligne = 0;
        if (position) {
            programme = position->GetProgramme(vue->GetMachine(), vue->GetCanal());
            ligne = position->GetLigne(vue->GetMachine(), vue->GetCanal());
        }
        if (position) point.SetDernierePosition(programme, ligne);
        const std::vector<NCPositionProgramme> points = vue->GetPointsArret();
        point.SetPositions(points);
        // One view with points is enough to raise the flag for the whole run; Evalue then asks
        // each point whether it is active.
        if (!points.empty()) m_bPointsArmes = true;
        NCPositionProgramme cible;
        if (code && vue->ChercheCode(codeArret, m_pParametres->IsMotEntier(), programme, ligne, cible))
            point.SetCible(cible.programme, cible.ligne);
        *m_points.AjouteElement() = point;
    }
    // The flag outlives a re-arming with a position, so the message is not repeated after every
    // pause; a full reset allows it again.
    if (code && vues.empty() && !m_bMessageSansVue) {
        BoiteMessage(GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::ARRET_CODE_SANS_FENETRE, 0),
                     GetMessage(2, MsgLegendes::GROUPE, MsgLegendes::AVERTISSEMENT, 0), MB_OK);
        m_bMessageSansVue = true;
    }
}

// Not a pure query: a call can clear the alarm counter or the volume flag and advance the line
// couples. A cause that returns early leaves the later ones untouched, so after a tool change stop
// the couples have not seen this position.
bool NCEvaluateurArret::Evalue(const NCConsult::Indice& position, NCEtat& etat, CString* texte,
                               const std::vector<NCVueProgramme*>& vues)
{
    if (!m_pParametres) return false;
    const NCArretParam& p = *m_pParametres;
    // Returns true so that a cause can set its text and stop in one statement; a null texte just
    // drops the reason.
    const auto raison = [texte](const CString& pourquoi) {
        if (texte) *texte = pourquoi;
        return true;
    };
    const NCConsult::Record* r = position.GetRecord();
    if (p.IsChangementOutil() && r && r->GetType() == NCConsult::CHG_TOOL)
        return raison(
            GetMessage(7, MsgEtatSimulation::GROUPE, MsgEtatSimulation::ARRETS, MsgEtatSimulation::CHANGEMENT_OUTIL));
    // The test is for equality, with the setting converted to int. With a setting of 5 the stop
    // comes when the counter reads exactly 5, and the return to 0 makes the next stop take five
    // more alarms.
    if (p.IsPasAlarme() && m_nCompteurAlarme == int(p.GetValeurPasAlarme())) {
        m_nCompteurAlarme = 0;
        return raison(
            GetMessage(7, MsgEtatSimulation::GROUPE, MsgEtatSimulation::ARRETS, MsgEtatSimulation::NOMBRE_ALARMES));
    }
    if (p.IsVolumeLimite() && m_bVolumeAtteint) {
        // Lowers the flag but keeps the tool number, so that NoteVolumeLimite does not arm the
        // stop again for the same tool.
        m_bVolumeAtteint = false;
        return raison(
            GetMessage(7, MsgEtatSimulation::GROUPE, MsgEtatSimulation::ARRETS, MsgEtatSimulation::VOLUME_RUPTURE));
    }
    if (p.IsPasBloc()) {
        for (UINT m = 0; m < etat.GetNombreMachines(); ++m) {
            NCEtatMachine* machine = etat.GetEtatMachine(m);
            const int numero = machine->GetNumeroMachine();
            NCTab<NCEtatCanal>& canaux = machine->GetCanaux();
            for (UINT c = 0; c < canaux.GetNombre(); ++c) {
                const int canal = canaux.GetElements()[c].m_nCanal;
                NCCoupleArret* couple = m_couples.ChercheCouple(numero, canal);
                // The first time a machine and channel pair is met it is just registered; its
                // lines are compared from the next call on, so it cannot cause a stop here.
                if (!couple) {
                    *m_couples.AjouteElement() = NCCoupleArret(numero, canal);
                    continue;
                }
                if (couple->AvanceLignes(position.GetProgramme(numero, canal), position.GetLigne(numero, canal),
                                         int(p.GetValeurPasBloc())))
                    return raison(GetMessage(7, MsgEtatSimulation::GROUPE, MsgEtatSimulation::ARRETS,
                                             MsgEtatSimulation::NOMBRE_BLOCS));
            }
        }
    }
    // The views need walking just for stop points or a code target; with neither, the answer is
    // already known.
    if (!m_bPointsArmes && !p.IsArretCode()) return false;
    for (size_t k = 0; k < vues.size(); ++k) {
        NCPointArret* point = m_points.ChercheNumero(int(k));
        // A view has no point when Arme ran with the stops off.
        if (!point) continue;
        const NCVueProgramme& vue = *vues[k];
        const int programme = position.GetProgramme(vue.GetMachine(), vue.GetCanal());
        const int ligne = position.GetLigne(vue.GetMachine(), vue.GetCanal());
        // Tested before the code target: when a view reaches both at once, the reason given is the
        // stop point.
        if (m_bPointsArmes && point->IsActif() && point->Franchit(programme, ligne, vue))
            return raison(
                GetMessage(7, MsgEtatSimulation::GROUPE, MsgEtatSimulation::ARRETS, MsgEtatSimulation::POINT_ARRET));
        if (p.IsArretCode() && point->FranchitCible(programme, ligne, vue))
            return raison(
                GetMessage(7, MsgEtatSimulation::GROUPE, MsgEtatSimulation::ARRETS, MsgEtatSimulation::CODE_ARRET));
    }
    return false;
}

void NCEvaluateurArret::NoteVolumeLimite(int outil, float volume, float limite)
{
    // Repeated reports of one tool keep the first volumes: tool 4 noted at 1200 and then at 1300
    // stays at 1200. Another tool replaces the record, after which tool 4 would arm the stop
    // again.
    if (outil == m_nOutilVolume) return;
    m_nOutilVolume = outil;
    m_fVolumeEnleve = volume;
    m_fVolumeRupture = limite;
    m_bVolumeAtteint = true;
}

CString NCEvaluateurArret::RapportVolume() const
{
    // Does not look at the volume flag, so the report can still be made after Evalue has lowered
    // it. The factor 0.001 turns mm3 into cm3: 12500 is shown as 12.5.
    CString outil, enleve, rupture, difference;
    FormateEntier(outil, m_nOutilVolume);
    FormateReel(enleve, m_fVolumeEnleve * 0.001f);
    FormateReel(rupture, m_fVolumeRupture * 0.001f);
    FormateReel(difference, (m_fVolumeEnleve - m_fVolumeRupture) * 0.001f);
    return GetMessage(4, MsgRapportVolume::GROUPE, MsgRapportVolume::RUBRIQUE, MsgRapportVolume::OUTIL) + " " + outil +
           "\n" + GetMessage(4, MsgRapportVolume::GROUPE, MsgRapportVolume::RUBRIQUE, MsgRapportVolume::VOLUME_ENLEVE) +
           enleve + " cm3\n" +
           GetMessage(4, MsgRapportVolume::GROUPE, MsgRapportVolume::RUBRIQUE, MsgRapportVolume::ENLEVE_MOINS_RUPTURE) +
           " " + enleve + " - " + rupture + " = " + difference + " cm3\n\n";
}
