/*
 * Builds the toolpath objects of the current plan by replaying its records on a working machine
 * state. Prepare fixes the range of records, the hidden program calls and the start state;
 * Construit then restores that state for each channel of each loaded machine, runs an optional
 * corrected pass and one display pass, and fills one graphic object per channel. The passes share
 * the cursor, the selected channel, head and tool, and the last point, so SelectionneCanal must
 * succeed before any point is computed. CalculeBoite uses the same replay to measure the path
 * without drawing it.
 */
#include "plan/current/NCConstructeurTrajectoire.h"

#include <algorithm>

#include "core/preferences/NCPreferenceDebug.h"
#include "core/preferences/NCPreferenceLib.h"
#include "machine/records/ListeRecords.h"
#include "machine/records/Record.h"
#include "machine/records/RecordsEtat.h"
#include "machine/records/RecordsEvenement.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/records/RecordsModaux.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/EtatGammeCourante.h"
#include "machine/state/NCAttributHead.h"
#include "machine/state/NCEtatCanal.h"
#include "machine/state/NCEtatMachine.h"
#include "machine/state/NCEtatObjet.h"
#include "plan/current/AtomFilaireBalise.h"
#include "plan/current/NCExecFiltreTraj.h"
#include "plan/current/NCGammeSelection.h"
#include "plan/current/NCObjetColTrajectoire.h"
#include "plan/current/NCParamTrajectoire.h"
#include "plan/elements/NCGammeElement.h"
#include "tools/library/NCOutilLibElement.h"

using namespace NCConsult;

namespace {

// Both references must agree and both tools must be present: number 12 with second reference 0
// does not match number 12 with second reference 1.
bool MemeOutil(const NCOutilIndice& a, int reference, unsigned char present, int reference2)
{
    return a.m_bDefini && present && a.m_nNumero == reference && a.m_nReserve == reference2;
}

// An exact comparison without tolerance: it drops only points that repeat the previous one.
bool Deplace(const NCVecteur3D& a, const NCVecteur3D& b) { return a.x != b.x || a.y != b.y || a.z != b.z; }

// The driven and programmed positions agree on every register.
bool PositionsEgales(NCEtatMachine& m)
{
    NCMachinePosition& a = m.GetPosition();
    NCMachinePosition& b = m.GetPositionProgrammee();
    // Only the registers that both positions have are compared; a difference equal to the
    // tolerance still counts as agreement.
    const UINT n = a.GetNombre() < b.GetNombre() ? a.GetNombre() : b.GetNombre();
    for (UINT k = 0; k < n; ++k) {
        const float d = a.Get(k) - b.Get(k);
        if (d > ToleranceRecords || d < -ToleranceRecords) return false;
    }
    return true;
}

} // namespace

NCConstructeurTrajectoire::NCConstructeurTrajectoire(NCEtat& etat, int table) : m_etat(etat), m_nTable(table)
{
    // A current plan of another type gives null here, and Prepare then returns false before
    // anything is replayed.
    m_pGamme = dynamic_cast<NCGammeSelection*>(GetGammeCourante());
    if (!m_pGamme) return;
    m_pListe = m_pGamme->GetListeRecordsCourante();
    m_pParam = m_pGamme->GetParamTrajectoire();
    m_debut.SetListe(m_pListe);
    m_fin.SetListe(m_pListe);
    m_courant.SetListe(m_pListe);
    m_bOutilCourant = m_pParam && m_pParam->m_bOutilCourant;
    if (!m_bOutilCourant) return;
    // The tools mounted in the given state, on heads not carried by a table.
    NCTab<NCAttributHead*>& tetes = etat.GetTetes();
    for (UINT i = 0; i < tetes.GetNombre(); ++i) {
        const NCAttributHead* t = *tetes.Element(i);
        if (!t || !t->GetPresenceOutil()) continue;
        const NCMachineEntite* porteur = t->GetEntiteSupport();
        if (porteur && porteur->GetType() == 1) continue;
        *m_outilsCourants.AjouteElement() =
            NCOutilIndice(t->GetReferenceOutil(), t->GetPresenceOutil(), t->GetReferenceOutil2());
    }
}

// Must succeed before a replay. The lists are emptied first, so calling it again does not double
// their entries.
bool NCConstructeurTrajectoire::Prepare()
{
    if (!m_pGamme || !m_pParam) return false;
    m_outils.Vide();
    m_pGamme->ListerOutils(m_outils);
    m_machines.Vide();
    GetListeMachineMove(m_machines);
    if (!m_pListe) return false;

    // Calls of programs whose element is hidden.
    m_programmesCaches.clear();
    NCListeTabFixe<bool>& drapeaux = m_pGamme->GetProgrammesAffiches();
    for (UINT i = 0; i < m_pListe->GetNombre(); ++i) {
        const Record* r = m_pListe->GetRecord(i);
        if (r->GetType() != PROG_CALL) continue;
        const auto* appel = static_cast<const RecordProgCall*>(r);
        const CString nom = NomProgrammeAppele(*appel);
        // The first ISO program element with the called name, compared without case, decides for
        // the call; a call that matches no element stays shown.
        for (int k = 0;; ++k) {
            NCGammeElement* e = m_pGamme->GetElement(k, NCGammeElement::TYPE_PROGRAMME_ISO);
            if (!e) break;
            if (e->GetNom().CompareNoCase(nom) != 0) continue;
            const UINT numero = UINT(m_pGamme->GetNumeroElement(e));
            // An element number beyond the flags counts as shown. The key holds the call number
            // rather than the name, since the replay knows a channel's program by its call.
            if (numero < drapeaux.GetNombre() && !*drapeaux.Element(numero))
                m_programmesCaches.emplace(appel->GetMachine(), appel->GetCanal(), appel->m_nAppel);
            break;
        }
    }

    // Cursors: the settings' start and end when active, bound to this store.
    if (m_pParam->m_bDebutActif) {
        // The settings' own cursor is bound to the store before it is copied, so the copy already
        // refers to the right list.
        m_pParam->Debut().SetListe(m_pListe);
        m_debut = m_pParam->GetDebut();
    } else {
        m_debut = Indice(m_pListe, 0, 0);
    }
    if (m_pParam->m_bFinActif) {
        m_pParam->Fin().SetListe(m_pListe);
        m_fin = m_pParam->GetFin();
    } else {
        m_fin = m_pListe->GetFin();
        m_fin.SetListe(m_pListe);
    }
    if (m_pParam->m_bPositionCourante) {
        Indice courant = m_pGamme->GetIndiceCourant();
        courant.SetListe(m_pListe);
        // The loops stop before m_fin, so one step is added to keep the current step in the path.
        m_fin = courant.Plus(1);
    }
    // Both working states take the plan's shape; the replay state is copied into afterwards.
    MetAJourEtatGammeCourante(m_etatDebut);
    MetAJourEtatGammeCourante(m_rejeu);
    m_etatDebut.CreeFiltreRecords();
    m_rejeu.CreeFiltreRecords();
    // The start state is computed once; Construit copies it back into m_rejeu before each pass
    // instead of computing it again.
    m_debut.CalculeEtat(m_etatDebut);
    m_rejeu.CopieEtat(m_etatDebut);
    return true;
}

// Points the shared members at one channel of m_rejeu. It is called again after the state is
// restored, because a pass leaves m_pTete and m_pOutil on the last head and tool it met. False
// means that the machine or channel does not exist, and m_pCanal is then null.
bool NCConstructeurTrajectoire::SelectionneCanal(int machine, int canal)
{
    m_nMachine = machine;
    m_pEtatMachine = m_rejeu.GetEtatMachine(UINT(machine));
    m_pCanal = m_pEtatMachine ? m_pEtatMachine->GetEtatCanal(UINT(canal)) : nullptr;
    if (!m_pCanal) return false;
    m_pTete = m_pEtatMachine->GetAttributTete(m_pCanal->m_nTete);
    m_pOutil = m_pTete ? m_pTete->GetOutil() : nullptr;
    return true;
}

// Looks up the call the channel is in at this moment of the replay, so two calls of one program
// are told apart by their numbers.
bool NCConstructeurTrajectoire::IsProgrammeAffiche() const
{
    return m_programmesCaches.empty() ||
           !m_programmesCaches.count({m_nMachine, m_pCanal->m_nCanal, m_pCanal->m_nProgramme});
}

// With the current-tool option, being in the list of mounted tools is enough. Otherwise the tool's
// position in m_outils is also its index in the display flags, so both must keep the same order; a
// tool that is not found, or has no flag, is hidden.
bool NCConstructeurTrajectoire::IsOutilVisible(const NCAttributHead& tete) const
{
    const int ref = tete.GetReferenceOutil(), ref2 = tete.GetReferenceOutil2();
    const unsigned char present = tete.GetPresenceOutil();
    const NCListeTabFixe<NCOutilIndice>& liste = m_bOutilCourant ? m_outilsCourants : m_outils;
    for (UINT i = 0; i < liste.GetNombre(); ++i) {
        if (!MemeOutil(*const_cast<NCListeTabFixe<NCOutilIndice>&>(liste).Element(i), ref, present, ref2)) continue;
        if (m_bOutilCourant) return true;
        NCListeTabFixe<bool>& drapeaux = m_pGamme->GetOutilsAffiches();
        return i < drapeaux.GetNombre() && *drapeaux.Element(i);
    }
    return false;
}

// Needs m_vecteur set beforehand: the point is the origin of the frame computed for this tool
// vector, the channel's head and the reference table at the present machine position.
void NCConstructeurTrajectoire::CalculePoint()
{
    const int tete = m_pCanal ? m_pCanal->m_nTete : 0;
    m_repere = m_pEtatMachine->CalculeRepere(m_pEtatMachine->GetPosition(), m_vecteur, tete, m_nTable);
    m_point = m_repere.GetOrigine();
}

bool NCConstructeurTrajectoire::Considere(int mode, CString& phase)
{
    Record* r = m_courant.GetRecord();
    // The record is applied before any filter, since hidden programs and phases still move the
    // axes and change the modal state that later visible records start from.
    r->Applique(m_courant.GetPas(), &m_rejeu);
    const bool programme = IsProgrammeAffiche();
    // The phase is updated before it is tested, so a phase record is already judged by its own
    // name. In mode 0 a phase record inside a hidden program is ignored and the former phase stays
    // in force.
    if (r->GetType() == PHASE && (mode != 0 || programme)) phase = static_cast<RecordPhase*>(r)->m_texte;
    if (!programme || !m_pGamme->IsPhaseAffichee(phase)) return false;
    PrendOutil(*r);
    return true;
}

// Reads head and tool again after each considered record, since applying it may have changed them.
// With a tool in place, visibility is worked out only at a tool or head change and kept in
// between; without a tool it follows the m_bSansOutil setting.
void NCConstructeurTrajectoire::PrendOutil(const Record& r)
{
    m_pTete = m_pEtatMachine->GetAttributTete(m_pCanal->m_nTete);
    m_pOutil = m_pTete ? m_pTete->GetOutil() : nullptr;
    const bool changement = r.GetType() == CHG_TOOL || r.GetType() == HEAD;
    if (m_pOutil && changement)
        m_bVisible = IsOutilVisible(*m_pTete);
    else if (!m_pOutil)
        m_bVisible = m_pParam->m_bSansOutil;
}

void NCConstructeurTrajectoire::MarqueRecord()
{
    // A record with several steps gets one mark. m_bRecordEcrit is cleared for each channel, so a
    // record number left by the previous channel cannot suppress the first mark of the next.
    if (m_bRecordEcrit && m_courant.GetNumero() == m_nDernierRecord) return;
    m_pObjet->AjouteMarqueRecord(int(m_courant.GetNumero()));
    m_nDernierRecord = m_courant.GetNumero();
    m_bRecordEcrit = true;
}

// Returns the trajectory object of rank m_nObjets, emptied if it exists and created otherwise, so
// rebuilding reuses the objects already in the state. The rank advances only on success.
NCObjetColTrajectoire* NCConstructeurTrajectoire::ObjetSuivant(int machine)
{
    NCEtatObjet* table = m_etat.GetEtatObjet() ? m_etat.GetEtatObjet() : m_etat.CreeEtatObjet();
    if (NCAttributObjet* a = ChercheObjetType(table, m_nObjets, NCAttributObjet::TRAJECTOIRE)) {
        if (auto* t = dynamic_cast<NCObjetColTrajectoire*>(a->GetObjetGraphique())) {
            ++m_nObjets;
            t->Vider();
            return t;
        }
    }
    auto* t = new NCObjetColTrajectoire;
    t->PartageProprietes(m_pParam);
    NCEtatMachine* etatMachine = m_etat.GetEtatMachine(UINT(machine));
    NCMachineMove* move = *m_machines.Element(UINT(machine));
    // The object is attached to the entity of the reference table, by its index among the
    // machine's entities; -1 is passed when there is no such table.
    int entite = -1;
    if (etatMachine)
        if (NCAttributEntite* support = etatMachine->GetTable(m_nTable))
            entite = etatMachine->GetEntites().Indice(support);
    NCAttributObjet* a = table->AjouteObjet(NCAttributObjet::TRAJECTOIRE, t, nullptr, nullptr, entite,
                                            move ? move->GetMachine() : nullptr);
    // The new object was not attached, so it is deleted here and the caller skips the channel.
    if (!a) {
        delete t;
        return nullptr;
    }
    a->SetObjet(t, true);
    a->SetNumeroMachine(machine);
    ++m_nObjets;
    return t;
}

void NCConstructeurTrajectoire::Construit()
{
    if (!Prepare()) return;
    if (PreferencesCourantes && PreferencesCourantes->GetDebug() &&
        PreferencesCourantes->GetDebug()->m_bAffichagePointsUtiles) {
        NCExecFiltreTraj filtre;
        filtre.Filtre(*m_pListe);
    }
    // Remembers the first rank of this call, so that the arrow loop at the end visits only the
    // objects filled here.
    const int premier = m_nObjets;
    for (UINT i = 0; i < m_machines.GetNombre(); ++i) {
        NCMachineMove* move = *m_machines.Element(i);
        if (!move || !move->IsMachineChargee()) continue;
        NCEtatMachine* etatMachine = m_rejeu.GetEtatMachine(i);
        if (!etatMachine) continue;
        for (UINT k = 0; k < etatMachine->GetCanaux().GetNombre(); ++k) {
            // Channels are replayed one after the other, each from the start state, because every
            // pass runs through the whole range and modifies m_rejeu.
            m_rejeu.CopieEtat(m_etatDebut);
            if (!SelectionneCanal(int(i), int(k))) continue;
            m_vecteur = m_pOutil ? m_pOutil->GetVecteurOutil() : NCVecteur3D();
            CalculePoint();
            m_precedent = m_point;
            m_reperePrecedent = m_repere;
            m_pObjet = ObjetSuivant(int(i));
            if (!m_pObjet) continue;
            m_pObjet->SetCouleursTrajectoire();
            m_nTypePoint = 3;
            m_nCouleur = m_nDerniereCouleur = NCObjetColTrajectoire::COULEUR_SANS_OUTIL;
            m_pObjet->AjouteCouleur(m_nCouleur);
            if (m_pTete && m_pTete->IsTeteCourante()) m_pObjet->AjoutePoint(m_point, 3);
            m_bRecordEcrit = false;
            if (m_pParam->m_bCorrige) {
                m_rejeu.CopieEtat(m_etatDebut);
                SelectionneCanal(int(i), int(k));
                TraceCorrige();
            }
            // The corrected pass has moved the state to the end of the range, so the display pass
            // needs the start state and its head and tool again.
            m_rejeu.CopieEtat(m_etatDebut);
            SelectionneCanal(int(i), int(k));
            switch (m_pParam->m_nAffichage) {
            case 2: TraceOutilLib(); break;
            case 1: TraceOutilCourant(); break;
            case 0: TracePointPilote(); break;
            default: break;
            }
            m_pObjet->CalculerBoite();
        }
    }
    NCEtatObjet* table = m_etat.GetEtatObjet();
    for (int n = premier; table && n < m_nObjets; ++n) {
        NCAttributObjet* a = ChercheObjetType(table, n, NCAttributObjet::TRAJECTOIRE);
        auto* t = a ? dynamic_cast<NCObjetColTrajectoire*>(a->GetObjetGraphique()) : nullptr;
        if (!t) continue;
        // Arrows are computed after all passes, when the points are complete; with the option off,
        // those of a reused object are removed.
        if (m_pParam->m_bFleches)
            t->CalculeFleches(m_pParam->m_fDistanceFleches);
        else
            t->GetReperesFleches().Vide();
    }
}

// Replays the range and writes the points of one channel. The mode selects the tool vector: none
// for 0, the channel's length corrector for 1, the tool's own vector for 2. Mode 2 also places
// tags and keeps only the useful steps.
void NCConstructeurTrajectoire::Trace(int mode)
{
    CString phase;
    m_bVisible = true;
    // Every pass starts at the start point: the corrected pass before it left its own.
    if (mode == 0)
        m_vecteur = NCVecteur3D();
    else
        m_vecteur = m_pOutil ? m_pOutil->GetVecteurOutil() : NCVecteur3D();
    CalculePoint();
    m_precedent = m_point;
    m_reperePrecedent = m_repere;
    for (m_courant = m_debut; m_courant < m_fin && !m_courant.IsFin(); m_courant.Suivant()) {
        if (!Considere(mode, phase)) continue;
        Record* r = m_courant.GetRecord();
        const bool changement = r->GetType() == CHG_TOOL || r->GetType() == HEAD;
        if (mode == 1) m_vecteur = m_pCanal->m_pCorrLongueur ? m_pCanal->m_pCorrLongueur->m_val : NCVecteur3D();
        if (mode == 2) {
            m_vecteur = m_pOutil ? m_pOutil->GetVecteurOutil() : NCVecteur3D();
            if (changement) {
                // No segment joins the old tool's point to the new one's.
                CalculePoint();
                m_precedent = m_point;
                m_reperePrecedent = m_repere;
                // -1 differs from the colours used here, so the colour and a type 3 point are
                // written again even if the new tool moves in the same colour.
                m_nDerniereCouleur = -1;
            }
        }
        const bool avance = m_pCanal->m_nMouvement != 0;
        m_nCouleur = !m_pOutil ? NCObjetColTrajectoire::COULEUR_SANS_OUTIL
                     : avance  ? NCObjetColTrajectoire::COULEUR_TRAVAIL
                               : NCObjetColTrajectoire::COULEUR_RAPIDE;
        const bool courante = m_pTete && m_pTete->IsTeteCourante();
        // This comes before CalculePoint, so m_point is still the end of the previous movement.
        // When a rapid is not drawn, the following feed therefore starts where the rapid ended and
        // not at the last drawn point.
        if (m_nCouleur != m_nDerniereCouleur && courante) {
            m_pObjet->AjouteCouleur(m_nCouleur);
            m_pObjet->AjoutePoint(m_point, 3);
            if (mode != 0) m_nTypePoint = 4;
            m_nDerniereCouleur = m_nCouleur;
        }
        if (mode == 2 && r->GetType() == BALISE) {
            // The conversion to UINT turns a negative number into a large one, which the range
            // tests then reject.
            const UINT n = UINT(static_cast<RecordBalise*>(r)->m_nBalise);
            NCListeTabFixe<bool>& drapeaux = m_pGamme->GetBalisesAffichees();
            NCListeBalises* balises = m_pGamme->GetBalises();
            if (n < drapeaux.GetNombre() && *drapeaux.Element(n) && balises && n < balises->GetNombre()) {
                const NCBalise& b = *balises->Element(n);
                if (b.toutesTetes)
                    PoseBaliseToutesTetes(b);
                else
                    m_pObjet->AjouteAtome(
                        new AtomFilaireBalise(&b, m_precedent, m_reperePrecedent.TourneVecteur(NCVecteur3D(0, 0, 1))));
            }
        }
        if (!ListeRecords::IsMouvement(r)) continue;
        MarqueRecord();
        CalculePoint();
        const bool utile = mode != 2 || m_courant.IsUtile();
        if (m_bVisible && utile && Deplace(m_point, m_precedent) && (avance || m_pParam->m_bAfficheG0)) {
            if (courante) {
                m_pObjet->AjoutePoint(m_point, m_nTypePoint);
                m_nTypePoint = 4;
            } else {
                // The movement belongs to a head that is not the current one, so the next point
                // drawn gets type 3 instead of being joined across it.
                m_nTypePoint = 3;
            }
        }
        // In mode 2 a skipped step leaves m_precedent alone, so the next useful point is compared
        // with the last kept one. With kept x = 0, a skipped step to 5 and a useful step back to
        // 0, nothing is added.
        if (mode != 2) {
            m_precedent = m_point;
        } else if (m_bVisible && utile) {
            m_precedent = m_point;
            m_reperePrecedent = m_repere;
        }
    }
}

// Traces the stretches where radius compensation acts, in their own colour, with the tool vector
// that the chosen display uses. commence tells whether such a stretch is open.
void NCConstructeurTrajectoire::TraceCorrige()
{
    const auto vecteur = [&] {
        switch (m_pParam->m_nAffichage) {
        case 1: return m_pCanal->m_pCorrLongueur ? m_pCanal->m_pCorrLongueur->m_val : NCVecteur3D();
        case 2: return m_pOutil ? m_pOutil->GetVecteurOutil() : NCVecteur3D();
        default: return NCVecteur3D();
        }
    };
    m_vecteur = vecteur();
    CalculePoint();
    m_precedent = m_point;
    m_nCouleur = m_nDerniereCouleur = NCObjetColTrajectoire::COULEUR_CORRIGE;
    m_pObjet->AjouteCouleur(m_nCouleur);
    m_nTypePoint = 3;
    bool commence = false;
    m_bVisible = true;
    CString phase;
    for (m_courant = m_debut; m_courant < m_fin && !m_courant.IsFin(); m_courant.Suivant()) {
        if (!Considere(3, phase)) continue;
        // Taken again for each record, because the corrector or the tool may have changed.
        m_vecteur = vecteur();
        Record* r = m_courant.GetRecord();
        if (!ListeRecords::IsMouvement(r)) continue;
        MarqueRecord();
        CalculePoint();
        const bool courante = m_pTete && m_pTete->IsTeteCourante();
        const bool deplace = Deplace(m_point, m_precedent);
        if (m_pCanal->m_compRayon.m_nType != 9) {
            // The first compensated movement also writes the point it leaves from: going from A to
            // B gives A with type 3, then B with type 4.
            if (!commence && courante) {
                if (m_bVisible) m_pObjet->AjoutePoint(m_precedent, 3);
                commence = true;
            }
            // Type 9 closes an open stretch only once the driven and programmed positions agree;
            // until then it stays open and no point is added.
            if (deplace && courante && m_bVisible) m_pObjet->AjoutePoint(m_point, 4);
        } else if (commence && PositionsEgales(*m_pEtatMachine)) {
            // Back on the programmed path: the compensated stretch ends here.
            commence = false;
            if (deplace && courante && m_bVisible) m_pObjet->AjoutePoint(m_point, 4);
        }
        m_precedent = m_point;
    }
}

void NCConstructeurTrajectoire::PoseBaliseToutesTetes(const NCBalise& balise)
{
    NCEtatHead& tetes = m_pEtatMachine->GetTetes();
    for (UINT i = 0; i < tetes.GetNombre(); ++i) {
        NCAttributHead* t = tetes.Element(i);
        if (!t->IsActif() || !t->GetOutil()) continue;
        // Every active head with a tool gets its own mark, computed with that tool's vector at the
        // present position rather than at the last kept point.
        const NCRepere3D r = m_pEtatMachine->CalculeRepere(m_pEtatMachine->GetPosition(),
                                                           t->GetOutil()->GetVecteurOutil(), int(i), m_nTable);
        m_pObjet->AjouteAtome(new AtomFilaireBalise(&balise, r.GetOrigine(), r.TourneVecteur(NCVecteur3D(0, 0, 1))));
    }
}

// Measures channel 0 of one machine, counting visible, useful movements made by the current head
// and leaving out rapids. A false result means that no point counted.
bool NCConstructeurTrajectoire::CalculeBoite(int machine, NCVecteur3D& mini, NCVecteur3D& maxi)
{
    // The inverted box lets the first point set both corners: x values 10 and -5 end as mini.x =
    // -5 and maxi.x = 10. On failure it stays inverted, so the result must be tested before the
    // corners are used.
    mini = NCVecteur3D(1e8f, 1e8f, 1e8f);
    maxi = NCVecteur3D(-1e8f, -1e8f, -1e8f);
    if (!Prepare()) return false;
    if (machine < 0 || UINT(machine) >= m_machines.GetNombre()) return false;
    NCMachineMove* move = *m_machines.Element(UINT(machine));
    if (!move || !move->IsMachineChargee()) return false;
    if (!SelectionneCanal(machine, 0)) return false;
    bool resultat = false;
    m_bVisible = true;
    for (m_courant = m_debut; m_courant < m_fin && !m_courant.IsFin(); m_courant.Suivant()) {
        Record* r = m_courant.GetRecord();
        r->Applique(m_courant.GetPas(), &m_rejeu);
        // Phases are not consulted here, unlike in Considere, so records of a hidden phase still
        // enlarge the box.
        if (!IsProgrammeAffiche()) continue;
        PrendOutil(*r);
        m_vecteur = m_pOutil ? m_pOutil->GetVecteurOutil() : NCVecteur3D();
        if (!m_courant.IsUtile() || !ListeRecords::IsMouvement(r) || m_pCanal->m_nMouvement == 0) continue;
        CalculePoint();
        if (!m_pTete || !m_pTete->IsTeteCourante() || !m_bVisible) continue;
        mini = NCVecteur3D(std::min(mini.x, m_point.x), std::min(mini.y, m_point.y), std::min(mini.z, m_point.z));
        maxi = NCVecteur3D(std::max(maxi.x, m_point.x), std::max(maxi.y, m_point.y), std::max(maxi.z, m_point.z));
        resultat = true;
    }
    return resultat;
}

void ConstruitTrajectoires(NCEtat& etat)
{
    NCGamme* gamme = GetGammeCourante();
    if (!gamme) return;
    // The path is expressed relative to the table that the plan's records selected last.
    NCConstructeurTrajectoire constructeur(etat, GetTableReference(*gamme));
    constructeur.Construit();
}

// The caller chooses the table here; the replay runs in the constructor object's own states, which
// end with this call.
bool BoiteTrajectoire(NCEtat& etat, int machine, int table, NCVecteur3D& mini, NCVecteur3D& maxi)
{
    NCConstructeurTrajectoire constructeur(etat, table);
    return constructeur.CalculeBoite(machine, mini, maxi);
}

// Searches from the end, so the last table record wins; a plan without a list or without such a
// record gives table 0.
int GetTableReference(NCGamme& plan)
{
    ListeRecords* liste = plan.GetListeRecordsCourante();
    if (!liste) return 0;
    // The test precedes the decrement, so 3 records are visited as 2, 1, 0 and an empty list is
    // never read, although i is unsigned.
    for (UINT i = liste->GetNombre(); i-- > 0;) {
        const Record* r = liste->GetRecord(i);
        if (r->GetType() == TABLE) return static_cast<const RecordTable*>(r)->m_nIndiceTable;
    }
    return 0;
}
