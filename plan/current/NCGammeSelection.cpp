/*
 * Holds the run position of the open plan and keeps it, with the display flags, in step with the
 * records. Recalcule is the centre: it runs the plan, places the cursor in the new store, then
 * rebuilds tags, tool flags and phases, and last the toolpaths already on show. The position moves
 * by record number, program search, step command or journal line, and most of these moves end by
 * calling a view hook. The hooks and the collision marker flag are shared by all plans, and each
 * hook is tested for null before its call.
 */
#include "plan/current/NCGammeSelection.h"

#include <cstdio>

#include "core/files/NCFile.h"
#include "machine/records/ListeRecords.h"
#include "machine/records/NCStatistiqueCanal.h"
#include "machine/records/RecordsEtat.h"
#include "machine/records/RecordsEvenement.h"
#include "machine/state/NCEtat.h"
#include "machine/state/NCEtatObjet.h"
#include "machine/state/RequetesEtat.h"
#include "plan/current/LignesJournal.h"
#include "plan/current/NCConstructeurTrajectoire.h"
#include "plan/current/NCParamPas.h"
#include "plan/current/NCParamTrajectoire.h"
#include "plan/current/ObjetsSceneGamme.h"
#include "plan/current/PasGamme.h"
#include "plan/execution/CanauxGamme.h"
#include "plan/elements/NCGammeMachine.h"
#include "scene/collision/NCCollision.h"
#include "services/messages/CMessage.h"
#include "tools/library/NCOutilIndice.h"
#include "services/messages/NumerosSimulateur.h"

namespace {

NCFonctionsVuesGamme s_vues;
bool s_marqueurCollision = false;

void SynchroniseVues()
{
    if (s_vues.synchroniseVues) s_vues.synchroniseVues();
}

// A journal line naming a collision: the marker flag is set, the two attributes of the
// bracket group after the position (when both exist) record each other as partners, and a
// collision marker is added to the placed objects when they hold none.
void MarqueCollisionJournal(NCGammeSelection& gamme, const CString& texte, const CString& suite)
{
    // Cleared first, so a line that names no collision turns the markers off.
    s_marqueurCollision = false;
    const CString collision = GetMessage(13, MsgCollisions::GROUPE, MsgCollisions::ENTRE, MsgCollisions::ENTRE_DE);
    if (collision.IsEmpty() || texte.Find(collision.c_str()) < 0) return;
    s_marqueurCollision = true;
    NCEtat* etat = gamme.GetEtat(0);
    const int crochet = suite.Find('[');
    const int fin = crochet >= 0 ? suite.Find(']', crochet) : -1;
    int a = 0, b = 0;
    // A missing bracket leaves fin at -1, which fails the first test. For a group "[12,34]" at the
    // start of suite, crochet is 0 and fin 6, so the five characters "12,34" are read and give a =
    // 12 and b = 34.
    if (etat && fin > crochet && std::sscanf(suite.Mid(crochet + 1, fin - crochet - 1).c_str(), "%d,%d", &a, &b) == 2) {
        NCAttribut* premier = ChercheAttributNumero(etat, a);
        NCAttribut* second = ChercheAttributNumero(etat, b);
        if (premier && second) {
            premier->SetCollision(second);
            second->SetCollision(premier);
        }
    }
    NCEtatObjet* objets = etat ? etat->GetEtatObjet() : nullptr;
    // One marker is enough for the scene; later collision lines find it and add none.
    if (objets && !ChercheObjetType(objets, 0, NCAttributObjet::MARQUE_COLLISION)) {
        NCCollision marqueur;
        if (NCAttributObjet* o =
                objets->AjouteObjet(NCAttributObjet::MARQUE_COLLISION, &marqueur, nullptr, nullptr, 0, nullptr)) {
            // marqueur ends with this block, so the placed object is given a duplicate that
            // outlives it.
            o->SetObjet(marqueur.Dupliquer(), true);
            o->SetActif(true);
        }
    }
    if (s_vues.rafraichitScenes) s_vues.rafraichitScenes();
}

} // namespace

void SetMarqueurCollisionAffiche(bool affiche) { s_marqueurCollision = affiche; }
bool IsMarqueurCollisionAffiche() { return s_marqueurCollision; }

void SetFonctionsVuesGamme(const NCFonctionsVuesGamme& fonctions) { s_vues = fonctions; }
const NCFonctionsVuesGamme& GetFonctionsVuesGamme() { return s_vues; }

NCGammeSelection::NCGammeSelection()
    : m_pParamTrajectoire(new NCParamTrajectoire), m_pParamPas(new NCParamPas), m_pPhases(new NCListePhases),
      m_pBalises(new NCListeBalises)
{
    // State 0 alone gets a record filter here; states 1 and 2 are set without one.
    NCEtat* simulation = new NCEtat;
    NCFiltreRecords* filtre = simulation->CreeFiltreRecords();
    filtre->SetTous(true);
    filtre->Set(NCFiltreRecords::REPERES_OUTIL, true);
    filtre->Set(NCFiltreRecords::RECALCUL_POSITION, true);
    SetEtat(0, simulation);
    SetEtat(1, new NCEtat);
    SetEtat(2, new NCEtat);
}

NCGammeSelection::~NCGammeSelection()
{
    // The global pointer must not outlive the plan. The simulation thread is ended next, while the
    // settings, phases and tags still exist.
    if (GetGammeCourante() == this) SetGammeCourante(nullptr);
    DetruitThreadSimulation();
    delete m_pParamTrajectoire;
    delete m_pParamPas;
    delete m_pPhases;
    delete m_pBalises;
}

// These lists are parallel to others by index: flag i of the phases goes with element i of
// m_pPhases, flag i of the tags with element i of m_pBalises. The rebuild methods below bring
// their lengths back in line after a run.
NCListeTabFixe<bool>& NCGammeSelection::GetOutilsAffiches() { return m_pParamTrajectoire->GetOutils(); }
NCListeTabFixe<bool>& NCGammeSelection::GetBalisesAffichees() { return m_pParamTrajectoire->GetBalises(); }
NCListeTabFixe<bool>& NCGammeSelection::GetPhasesAffichees() { return m_pParamTrajectoire->GetPhases(); }
NCListeTabFixe<bool>& NCGammeSelection::GetProgrammesAffiches() { return m_pParamTrajectoire->GetProgrammes(); }
void NCGammeSelection::SetTrajectoireCorrigee(bool corrigee) { m_pParamTrajectoire->m_bCorrige = corrigee; }
bool NCGammeSelection::IsTrajectoireCorrigee() const { return m_pParamTrajectoire->m_bCorrige; }

bool NCGammeSelection::IsPhaseAffichee(const CString& nom)
{
    for (UINT i = 0; i < m_pPhases->GetNombre(); ++i) {
        if (*m_pPhases->Element(i) != nom) continue;
        NCListeTabFixe<bool>& drapeaux = GetPhasesAffichees();
        // A listed phase without a flag counts as hidden: with five phases and three flags, the
        // last two give false.
        return i < drapeaux.GetNombre() ? *drapeaux.Element(i) : false;
    }
    return true;
}

int NCGammeSelection::EchangeFichier()
{
    NCGamme::EchangeFichier();
    EchangeSection("gamme selection");
    EchangeObjet("m_cour", m_indice);
    // The same calls read and write, so their order is the file's layout. After a read only the
    // number and sub-step of the position are kept, detached from any store, until
    // RestaurePosition applies them to the records of the next run.
    if (IsLecture()) {
        MemorisePosition();
        m_sauve.SetListe(nullptr);
        m_bSauveEnAttente = true;
    }
    m_pParamTrajectoire->Echange(*this);
    m_pParamPas->Echange(*this);
    return 4;
}

// ---- positions kept across a recalculation ----

void NCGammeSelection::MemorisePosition()
{
    m_sauve = m_indice;
    m_bSauveEnAttente = true;
}

void NCGammeSelection::RestaurePosition()
{
    // A saved position is used once. It goes into whatever store m_indice is attached to, so
    // SetListe must come first, as in InitialisePosition.
    if (m_bSauveEnAttente) {
        m_indice.Set(m_sauve.GetNumero(), m_sauve.GetPas());
        m_bSauveEnAttente = false;
        m_sauve = NCConsult::Indice();
    }
    // The end cursor stands past the last position and names no record to stop at, hence the step
    // back. This also applies when nothing was pending.
    if (m_indice.GetListe() && m_indice.IsFin()) {
        m_indice = m_indice.GetListe()->GetFin();
        m_indice.Precedent();
    }
}

void NCGammeSelection::InitialisePosition()
{
    NCConsult::ListeRecords* liste = GetListeRecordsCourante();
    m_indice.SetListe(liste);
    if (liste) {
        // The last position is the default; a pending saved one replaces it in RestaurePosition.
        m_indice = liste->GetFin();
        m_indice.Precedent();
    }
    RestaurePosition();
}

// ---- recalculation ----

void NCGammeSelection::Recalcule(int mode)
{
    // The order matters: the cursor, tags and phases are all drawn from the records Execute
    // leaves, and InitialisePhasesAffichees compares its flags with the finished phase list.
    m_pPhases->Vide();
    if (GetNbElements(NCGammeElement::TYPE_MACHINE) > 0) {
        Execute(mode);
        InitialisePosition();
        ReconstruitBalises();
        InitialiseOutilsAffiches();
        AjoutePhasesCanaux(*this, *m_pPhases);
    } else {
        SetListeRecordsCourante(nullptr);
        if (NCConsult::ListeRecords* propre = GetListeRecords()) propre->Vide();
        // With no current store this detaches the cursor from the records just emptied.
        InitialisePosition();
    }
    InitialisePhasesAffichees();
    // The toolpaths already built follow the new run: their tag atoms pointed at the tags
    // freed above. The builder replays the current plan, so only this plan's are rebuilt then.
    if (GetGammeCourante() == this)
        for (int i = 0; i < NOMBRE_ETATS; ++i)
            if (NCEtat* etat = GetEtat(i);
                etat && ChercheObjetType(etat->GetEtatObjet(), 0, NCAttributObjet::TRAJECTOIRE))
                ConstruitTrajectoires(*etat);
    if (s_vues.rafraichitPanneauxGamme) s_vues.rafraichitPanneauxGamme(this);
    // Emptied last, because ReconstruitBalises looks up the tag records through it.
    GetPositionsRecords().Vide();
}

// Merges the tags of all channels by name and renumbers the tag records to match. If one channel
// has A and B, another B and C, and they are met in that order, the list is A, B, C and the second
// channel's records get 1 and 2. Run it once for each execution: afterwards m_nBalise is an index
// into m_pBalises and no longer one into the channel's tags.
void NCGammeSelection::ReconstruitBalises()
{
    m_pBalises->Vide();
    NCConsult::ListeRecords* liste = GetListeRecordsCourante();
    if (liste) {
        PositionsRecords locales;
        for (UINT i : PositionsRecords::Trouve(&GetPositionsRecords(), *liste, NCConsult::BALISE, locales)) {
            auto* balise = static_cast<NCConsult::RecordBalise*>(liste->GetRecord(i));
            // A tag whose machine, channel or index does not exist is left as it is.
            const NCBalise* b = ChercheBaliseCanal(*this, balise->GetMachine(), balise->GetCanal(), balise->m_nBalise);
            if (!b) continue;
            UINT j = 0;
            while (j < m_pBalises->GetNombre() && m_pBalises->Element(j)->nom != b->nom) ++j;
            if (j == m_pBalises->GetNombre()) *m_pBalises->AjouteElement() = *b;
            balise->m_nBalise = int(j);
        }
    }
    NCListeTabFixe<bool>& drapeaux = GetBalisesAffichees();
    // Flags already set survive a recalculation while the number of tags stays the same; otherwise
    // every tag starts hidden.
    if (drapeaux.GetNombre() != m_pBalises->GetNombre()) {
        drapeaux.Vide();
        for (UINT i = 0; i < m_pBalises->GetNombre(); ++i) *drapeaux.AjouteElement() = false;
    }
}

void NCGammeSelection::InitialiseOutilsAffiches()
{
    NCListeTabFixe<NCOutilIndice> outils(50);
    ListerOutils(outils);
    // Earlier choices are dropped: after each run every tool listed is shown, numbered by its rank
    // in ListerOutils.
    m_pParamTrajectoire->VideVisibles();
    for (UINT i = 0; i < outils.GetNombre(); ++i) m_pParamTrajectoire->SetVisible(i, true);
}

void NCGammeSelection::InitialisePhasesAffichees()
{
    NCListeTabFixe<bool>& drapeaux = GetPhasesAffichees();
    // An equal count keeps the present choices. So does an empty phase list, which lets them
    // survive a recalculation that found no phase.
    if (drapeaux.GetNombre() == m_pPhases->GetNombre() || m_pPhases->GetNombre() == 0) return;
    for (UINT i = 0; i < m_pPhases->GetNombre(); ++i) *drapeaux.Element(i) = true;
}

void CalculeStatistiquesRecords(NCStatistiqueCanal& statistique)
{
    NCGamme* gamme = GetGammeCourante();
    NCConsult::ListeRecords* liste = gamme ? gamme->GetListeRecordsCourante() : nullptr;
    if (!liste) return;
    statistique.m_compteurs[3] = int(liste->GetFin().GetNumero());
    // Summed in 64 bits and capped when stored in the int fields: a total of 3,000,000,000 is kept
    // as 2,147,483,647.
    long long pas = 0, taille = 0;
    for (UINT i = 0; i < liste->GetNombre(); ++i) {
        const NCConsult::Record* r = liste->GetRecord(i);
        if (NCConsult::ListeRecords::IsMouvement(r)) pas += r->GetNombrePas();
        taille += liste->GetTailleRecord(r);
    }
    statistique.m_compteurs[7] = pas > 0x7fffffff ? 0x7fffffff : int(pas);
    statistique.m_nTailleRecords = taille > 0x7fffffff ? 0x7fffffff : int(taille);
}

// ---- moves of the run position ----

void NCGammeSelection::SetIndiceArret(const NCConsult::Indice& position)
{
    // Calls no view hook; that is left to the caller, as SetRecordArretEtat does.
    m_indice = position;
    if (m_indice.GetListe() && m_indice.IsFin()) {
        m_indice = m_indice.GetListe()->GetFin();
        m_indice.Precedent();
    }
}

void NCGammeSelection::ChercheIndiceArret(int programme, int ligne, int machine, int canal)
{
    m_indice.Recherche(programme, ligne, machine, canal);
    SynchroniseVues();
}

void NCGammeSelection::SetRecordArret(UINT n)
{
    PlaceRecord(n);
    SynchroniseVues();
}

void NCGammeSelection::SetRecordCourant(UINT n)
{
    PlaceRecord(n);
    if (s_vues.synchroniseVuesFilm) s_vues.synchroniseVuesFilm();
}

void NCGammeSelection::PlaceRecord(UINT n)
{
    m_indice.Set(n, 0);
    if (NCConsult::ListeRecords* liste = m_indice.GetListe()) {
        const NCConsult::Indice& fin = liste->GetFin();
        // The end's sub-step decides whether its record can be used. With the end at (80, 0),
        // record 80 goes to (0, 0) and 79 stays; with the end at (80, 3), record 80 stays and 81
        // goes to (0, 0). SetIndiceArret differs: it falls back to the last position.
        if (n > fin.GetNumero() || (n == fin.GetNumero() && fin.GetPas() == 0)) m_indice.Set(0, 0);
    }
}

void SetRecordArretEtat(NCGammeSelection* gamme, UINT n)
{
    if (!gamme) return;
    // A copy, so the plan's cursor changes once, in SetIndiceArret, after the bounds check.
    NCConsult::Indice position = gamme->GetIndiceCourant();
    position.Set(n, 0);
    if (NCConsult::ListeRecords* liste = position.GetListe()) {
        const NCConsult::Indice& fin = liste->GetFin();
        if (n > fin.GetNumero() || (n == fin.GetNumero() && fin.GetPas() == 0)) position.Set(0, 0);
    }
    gamme->SetIndiceArret(position);
    if (GetFonctionsVuesGamme().synchroniseEtat) GetFonctionsVuesGamme().synchroniseEtat();
}

void NCGammeSelection::AllerFin()
{
    NCConsult::ListeRecords* liste = m_indice.GetListe();
    if (!liste) {
        if (s_vues.rafraichitScenes) s_vues.rafraichitScenes();
        return;
    }
    m_indice = liste->GetFin();
    m_indice.Precedent();
    SynchroniseVues();
}

void NCGammeSelection::PasSuivant(int machine, int canal, bool flag)
{
    // Line steps follow the given machine and channel; motion steps ignore both and move through
    // the whole store. Either loop stops at the first step that cannot be made, and the views are
    // not told here.
    const NCParamPas& pas = *m_pParamPas;
    if (pas.m_nType == NCParamPas::PAS_LIGNE) {
        for (int i = 0; i < pas.m_nPasLigne; ++i)
            if (!LigneSuivante(m_indice, machine, canal, flag)) break;
    } else if (pas.m_nType == NCParamPas::PAS_MOUVEMENT) {
        for (int i = 0; i < pas.m_nPasMouvement; ++i)
            if (!MouvementSuivant(m_indice)) break;
    }
}

void NCGammeSelection::PasPrecedent(int machine, int canal, bool flag)
{
    // Goes back by program lines whatever the step type is.
    for (int i = 0; i < m_pParamPas->m_nPasLigne; ++i) LignePrecedente(m_indice, machine, canal, flag);
}

void NCGammeSelection::BasculeDebutTrajectoire(int programme, int ligne, int machine, int canal)
{
    NCParamTrajectoire& t = *m_pParamTrajectoire;
    // A toggle: switching off ignores the arguments and puts the start back at the first record.
    // Switching on attaches the cursor to the run position's store before the search, which needs
    // one to look in.
    if (t.m_bDebutActif) {
        t.m_bDebutActif = false;
        t.Debut().Set(0, 0);
    } else {
        t.m_bDebutActif = true;
        t.Debut().SetListe(m_indice.GetListe());
        t.Debut().Recherche(programme, ligne, machine, canal);
    }
    ReconstruitTrajectoire(this);
}

void NCGammeSelection::BasculeFinTrajectoire(int programme, int ligne, int machine, int canal)
{
    NCParamTrajectoire& t = *m_pParamTrajectoire;
    if (t.m_bFinActif) {
        t.m_bFinActif = false;
        // Without a limit the toolpath runs to the end of the store; an end cursor that has no
        // store yet is left alone.
        if (NCConsult::ListeRecords* liste = t.Fin().GetListe()) t.Fin() = liste->GetFin();
    } else {
        t.m_bFinActif = true;
        t.Fin().SetListe(m_indice.GetListe());
        t.Fin().Recherche(programme, ligne, machine, canal);
    }
    ReconstruitTrajectoire(this);
}

void NCGammeSelection::AllerALigneJournal(const CString& texte)
{
    NCLigneErreur erreur;
    if (LitLigneErreur(texte, erreur)) {
        NCConsult::ListeRecords* liste = GetListeRecordsCourante();
        const int i = ChercheRecordErreur(liste, erreur);
        // No matching record: position and views stay as they are.
        if (i < 0) return;
        m_indice.SetListe(liste);
        m_indice.Set(UINT(i), 0);
        SynchroniseVues();
        return;
    }
    NCLigneAlerte alerte;
    if (LitLigneAlerte(texte, alerte)) {
        // The sub-step counts only when the line gave both values: record 57 alone leads to (57,
        // 0), record 57 with step 3 to (57, 3). With no value the position stays, but the views
        // still follow.
        if (alerte.valeurs > 0) m_indice.Set(UINT(alerte.record), alerte.valeurs == 2 ? UINT(alerte.pas) : 0);
        SynchroniseVues();
        MarqueCollisionJournal(*this, texte, texte.Mid(alerte.fin + 1));
        return;
    }
    // A line that is neither error nor alert can still name a collision. It carries no position,
    // so the empty suite means no partners are linked and only the marker is handled.
    MarqueCollisionJournal(*this, texte, CString());
}
