/*
 * Replays, prints and copies the records of a channel's modal settings and of program calls. Each
 * AppliqueCanal here ignores a null channel, runs the RecordCanal part, then writes the record's
 * own value into the channel state. The dwell, call and return records have no AppliqueCanal here
 * and are printed and copied. Ecrit returns 1, the number of lines it stands for. Copie casts its
 * argument unchecked, so both records must be of the same class. The two functions at the end find
 * a call record by its number and work out the name of the program it calls.
 */
#include "machine/records/RecordsModaux.h"

#include "machine/values/CValeur.h"
#include "core/files/TexteValeurs.h"
#include "machine/kinematics/NCRtcpConfig.h"
#include "machine/model/NCMachine.h"
#include "machine/records/ListeRecords.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/NCEtat.h"

namespace NCConsult {

void RecordPlanIncline::AppliqueCanal(NCEtatCanal* c)
{
    if (!c) return;
    RecordCanal::AppliqueCanal(c);
    // The frame and its inverse are two separate fields of the channel, so whatever changes one
    // has to change the other, or conversions into the plane and out of it would disagree.
    c->m_planIncline = m_repere;
    c->m_planInclineInverse = m_repere.Inverse();
}

int RecordPlanIncline::Ecrit(CString& texte)
{
    CString u, v, w, t;
    FormateVecteur(u, m_repere.GetAxeX());
    FormateVecteur(v, m_repere.GetAxeY());
    FormateVecteur(w, m_repere.GetAxeZ());
    FormateVecteur(t, m_repere.GetOrigine());
    texte.Format("%s plan incl  u : (%s) v : (%s) w : (%s) t : (%s)", EnteteCanal().c_str(), u.c_str(), v.c_str(),
                 w.c_str(), t.c_str());
    return 1;
}

void RecordPlanIncline::Copie(const Record& autre)
{
    RecordCanal::Copie(autre);
    m_repere = static_cast<const RecordPlanIncline&>(autre).m_repere;
}

void RecordPQR::AppliqueCanal(NCEtatCanal* c)
{
    if (!c) return;
    RecordCanal::AppliqueCanal(c);
    c->m_pqr = m_pqr;
}

int RecordPQR::Ecrit(CString& texte)
{
    texte.Format("%s pqr = ( %5.3f, %5.3f, %5.3f )", EnteteCanal().c_str(), double(m_pqr.x), double(m_pqr.y),
                 double(m_pqr.z));
    return 1;
}

void RecordPQR::Copie(const Record& autre)
{
    RecordCanal::Copie(autre);
    m_pqr = static_cast<const RecordPQR&>(autre).m_pqr;
}

// One class serves five trihedra of the channel: the record's type alone picks the target, so a
// record whose m_nType is not set to one of the five kinds changes no trihedron.
void RecordTriedre::AppliqueCanal(NCEtatCanal* c)
{
    if (!c) return;
    RecordCanal::AppliqueCanal(c);
    NCConsult::Triedre* cible = nullptr;
    switch (m_nType) {
    case TRIEDRE_PRINCIPAL: cible = &c->m_triedrePrincipal; break;
    case TRIEDRE_CIR: cible = &c->m_triedreCir; break;
    case TRIEDRE_CIR2: cible = &c->m_triedreCir2; break;
    case TRIEDRE_LCOR: cible = &c->m_triedreLCor; break;
    case TRIEDRE_RCOR: cible = &c->m_triedreRCor; break;
    // The RecordCanal part has already been applied here; leaving now also keeps the null target
    // from being used below.
    default: return;
    }
    for (int i = 0; i < 3; ++i) {
        cible->SetAxe(i, m_triedre.GetAxe(i));
        cible->SetSigne(i, m_triedre.GetSigne(i));
    }
}

int RecordTriedre::Ecrit(CString& texte)
{
    const char* format = nullptr;
    switch (m_nType) {
    case TRIEDRE_PRINCIPAL: format = "%s triedre principal   %d,%d,%d"; break;
    case TRIEDRE_CIR: format = "%s triedre cir   %d,%d,%d"; break;
    case TRIEDRE_CIR2: format = "%s triedre cir2  %d,%d,%d"; break;
    case TRIEDRE_LCOR: format = "%s triedre lcor  %d,%d,%d"; break;
    case TRIEDRE_RCOR: format = "%s triedre rcor  %d,%d,%d"; break;
    // The caller's text is left as it came in, though one line is still reported.
    default: return 1;
    }
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    texte.Format(format, EnteteCanal().c_str(), m_triedre.GetAxeSigne(0), m_triedre.GetAxeSigne(1),
                 m_triedre.GetAxeSigne(2));
#pragma GCC diagnostic pop
    return 1;
}

void RecordTriedre::Copie(const Record& autre)
{
    RecordCanal::Copie(autre);
    m_triedre = static_cast<const RecordTriedre&>(autre).m_triedre;
}

void RecordFeedrat::AppliqueCanal(NCEtatCanal* c)
{
    if (!c) return;
    RecordCanal::AppliqueCanal(c);
    c->m_avance = m_avance;
}

// Prints the value with the unit of its mode. A mode without a case leaves the caller's text
// untouched, so a new feed mode needs a case here to show up in a listing.
int RecordFeedrat::Ecrit(CString& texte)
{
    const CString entete = EnteteCanal();
    const double v = m_avance.m_fAvanceMode;
    switch (m_avance.m_nMode) {
    case 9: texte.Format("%s feedrat undef", entete.c_str()); break;
    case 13: texte.Format("%s feedrat mm/mn %5.1f", entete.c_str(), v); break;
    case 14: texte.Format("%s feedrat V_L %5.1f", entete.c_str(), v); break;
    case 15: texte.Format("%s feedrat mm/tour %5.1f", entete.c_str(), v); break;
    case 27: texte.Format("%s feedrat V_L(sec) %5.1f", entete.c_str(), v); break;
    default: break;
    }
    return 1;
}

void RecordFeedrat::Copie(const Record& autre)
{
    RecordCanal::Copie(autre);
    m_avance = static_cast<const RecordFeedrat&>(autre).m_avance;
}

int RecordTempo::Ecrit(CString& texte)
{
    texte.Format("%s Tempo %5.3f sec", EnteteCanal().c_str(), double(m_fTempo));
    return 1;
}

void RecordTempo::Copie(const Record& autre)
{
    RecordCanal::Copie(autre);
    m_fTempo = static_cast<const RecordTempo&>(autre).m_fTempo;
}

void RecordSpindl::AppliqueCanal(NCEtatCanal* c)
{
    if (!c) return;
    RecordCanal::AppliqueCanal(c);
    // The record holds a compact form of the spindle, which CopieDans writes out into the
    // channel's own spindle object; a plain assignment as in the other records is not used here.
    m_broche.CopieDans(c->m_broche);
}

int RecordSpindl::Ecrit(CString& texte)
{
    // An undefined speed has no number to print, so the direction is shown with "undef" in its
    // place.
    if (m_broche.m_vitesse.IsDefinie())
        texte.Format("%s spindl(sens=%d)  %5.0f", EnteteCanal().c_str(), m_broche.m_nSens,
                     double(m_broche.m_vitesse.GetFloat()));
    else
        texte.Format("%s spindl(sens=%d)  undef", EnteteCanal().c_str(), m_broche.m_nSens);
    return 1;
}

void RecordSpindl::Copie(const Record& autre)
{
    RecordCanal::Copie(autre);
    m_broche = static_cast<const RecordSpindl&>(autre).m_broche;
}

void RecordOrigin::AppliqueCanal(NCEtatCanal* c)
{
    if (!c) return;
    RecordCanal::AppliqueCanal(c);
    c->m_origine = m_origine;
}

int RecordOrigin::Ecrit(CString& texte)
{
    texte.Format("%s Origin(%s) ", EnteteCanal().c_str(), m_origine.m_nom.c_str());
    return 1;
}

void RecordOrigin::Copie(const Record& autre)
{
    RecordCanal::Copie(autre);
    m_origine = static_cast<const RecordOrigin&>(autre).m_origine;
}

// Takes ownership of the argument: the value is copied, then deleted. It must come from new, must
// not be the record's own m_origine, and must not be used by the caller afterwards. Null leaves
// the origin as it was.
void RecordOrigin::SetValeur(NCOrigine* valeur)
{
    if (!valeur) return;
    m_origine = *valeur;
    delete valeur;
}

int RecordProgCall::Ecrit(CString& texte)
{
    const CString entete = EnteteCanal();
    // Without a designation the stored name is printed. With one, a text or an integer is printed;
    // a designation of another type leaves the caller's text unchanged.
    if (!m_pDesignation) {
        texte.Format("%s prog call %d level %d : %s ", entete.c_str(), m_nAppel, m_nNiveau, m_nomProgramme.c_str());
        return 1;
    }
    if (m_pDesignation->GetType() == CValeur::CHAINE)
        texte.Format("%s prog call %d level %d : %s ", entete.c_str(), m_nAppel, m_nNiveau,
                     m_pDesignation->GetChaine());
    else if (m_pDesignation->GetType() == CValeur::ENTIER)
        texte.Format("%s prog call %d level %d : %d ", entete.c_str(), m_nAppel, m_nNiveau,
                     m_pDesignation->GetEntier());
    return 1;
}

void RecordProgCall::Copie(const Record& autre)
{
    RecordCanal::Copie(autre);
    const RecordProgCall& r = static_cast<const RecordProgCall&>(autre);
    m_nNiveau = r.m_nNiveau;
    m_nAppel = r.m_nAppel;
    // The pointer is copied, not the value: both records then refer to the same designation, which
    // has to outlive them both.
    m_pDesignation = r.m_pDesignation;
    m_nomProgramme = r.m_nomProgramme;
}

int RecordProgRet::Ecrit(CString& texte)
{
    texte.Format("%s prog ret %d level %d", EnteteCanal().c_str(), m_nAppel, m_nNiveau);
    return 1;
}

void RecordProgRet::Copie(const Record& autre)
{
    RecordCanal::Copie(autre);
    const RecordProgRet& r = static_cast<const RecordProgRet&>(autre);
    m_nNiveau = r.m_nNiveau;
    m_nAppel = r.m_nAppel;
}

void RecordCutcom::AppliqueCanal(NCEtatCanal* c)
{
    if (!c) return;
    RecordCanal::AppliqueCanal(c);
    c->m_compRayon = m_compRayon;
}

int RecordCutcom::Ecrit(CString& texte)
{
    texte.Format("%s cutcom  mode = %d, type = %d, num = %d,  val = %f", EnteteCanal().c_str(), m_compRayon.m_nMode,
                 m_compRayon.m_nType, m_compRayon.m_nNumero, double(m_compRayon.m_fValeur));
    return 1;
}

void RecordCutcom::Copie(const Record& autre)
{
    RecordCanal::Copie(autre);
    m_compRayon = static_cast<const RecordCutcom&>(autre).m_compRayon;
}

void RecordCorrLongueur::AppliqueCanal(NCEtatCanal* c)
{
    if (!c) return;
    RecordCanal::AppliqueCanal(c);
    // The channel holds its length correction by pointer. The value is written into the existing
    // object; a channel without one skips the correction but keeps the RecordCanal part.
    if (c->m_pCorrLongueur) *c->m_pCorrLongueur = m_corr;
}

int RecordCorrLongueur::Ecrit(CString& texte)
{
    texte.Format("%s corr longueur : num = %d, %d  val = (%5.3f, %5.3f,%5.3f),  th = (%5.3f, %5.3f,%5.3f)",
                 EnteteCanal().c_str(), m_corr.m_nNumero, m_corr.m_bMemesVecteurs, double(m_corr.m_val.x),
                 double(m_corr.m_val.y), double(m_corr.m_val.z), double(m_corr.m_th.x), double(m_corr.m_th.y),
                 double(m_corr.m_th.z));
    return 1;
}

void RecordCorrLongueur::Copie(const Record& autre)
{
    RecordCanal::Copie(autre);
    m_corr = static_cast<const RecordCorrLongueur&>(autre).m_corr;
}

void RecordRtcp::AppliqueCanal(NCEtatCanal* c)
{
    if (!c) return;
    RecordCanal::AppliqueCanal(c);
    c->m_bRtcp = m_bRtcp;
    c->m_nModeRtcp = m_nMode;
    // Cleared first, so that a channel without a machine ends with no configuration and does not
    // keep the one of an earlier RTCP record.
    c->m_pConfigRtcp = nullptr;
    NCMachineMove* machine = c->m_pEtatMachine ? c->m_pEtatMachine->GetMachineMove() : nullptr;
    // The lookup uses the mode number even when RTCP is being switched off, so the configuration
    // follows m_nMode and not m_bRtcp. Code that needs to know whether RTCP is active has to read
    // the flag.
    if (machine) c->m_pConfigRtcp = machine->GetMachine()->GetListeRtcpConfig().GetConfig(m_nMode);
}

int RecordRtcp::Ecrit(CString& texte)
{
    if (m_bRtcp)
        texte.Format("%s rtcp : on, mode=%d", EnteteCanal().c_str(), m_nMode);
    else
        texte.Format("%s rtcp : off", EnteteCanal().c_str());
    return 1;
}

void RecordRtcp::Copie(const Record& autre)
{
    RecordCanal::Copie(autre);
    const RecordRtcp& r = static_cast<const RecordRtcp&>(autre);
    m_bRtcp = r.m_bRtcp;
    m_nMode = r.m_nMode;
}

// Scans the store from its start, so the cost grows with the position of the call. The returned
// record still belongs to the store.
RecordProgCall* ChercheProgCall(ListeRecords* liste, int appel)
{
    if (!liste) return nullptr;
    const UINT n = liste->GetNombre();
    for (UINT i = 0; i < n; ++i) {
        Record* r = liste->GetRecord(i);
        // The type is tested before the cast, because the store mixes record classes and m_nAppel
        // exists just in some of them.
        if (r->GetType() == PROG_CALL && static_cast<RecordProgCall*>(r)->m_nAppel == appel)
            return static_cast<RecordProgCall*>(r);
    }
    return nullptr;
}

// The designation wins over the stored name: an integer designation 12 gives "12" even when
// m_nomProgramme holds something else. A designation that is neither text nor integer falls back
// to the stored name, where RecordProgCall::Ecrit prints nothing for it.
CString NomProgrammeAppele(const RecordProgCall& appel)
{
    const CValeur* d = appel.m_pDesignation;
    if (!d) return appel.m_nomProgramme;
    if (d->GetType() == CValeur::CHAINE) return CString(d->GetChaine());
    if (d->GetType() == CValeur::ENTIER) {
        CString nom;
        nom.Format("%d", int(d->GetEntier()));
        return nom;
    }
    return appel.m_nomProgramme;
}

} // namespace NCConsult
