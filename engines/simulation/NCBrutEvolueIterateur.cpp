/*
 * Replays the current plan's records to build the turning history of one stock, without a full
 * simulation. For each channel it keeps the mounted tool, its closed section and its last
 * position; a tool change refreshes these, and a move sweeps the section from the last position to
 * the new one and takes the region off the stock. DebutRecords must come first, then Initialise,
 * and RejoueTout only if that returned true. TourneBruts runs this for each stock of a plan and
 * totals the states and the volume removed.
 */
#include "engines/simulation/NCBrutEvolueIterateur.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engines/simulation/NCEtatPas.h"
#include "engines/simulation/NCSimuThreadException.h"
#include "engines/simulation/RoutinesMoteur.h"
#include "engines/zbuffer/sweep/ZBBalayageTour.h"
#include "geometry/profiles/NCProfilEvolue.h"
#include "machine/records/ListeRecords.h"
#include "machine/records/RecordsEtat.h"
#include "machine/records/RecordsEvenement.h"
#include "machine/state/NCAttributHead.h"
#include "machine/state/NCEtatCanal.h"
#include "machine/state/NCEtatMachine.h"
#include "plan/current/NCGammeSelection.h"
#include "plan/elements/NCGammeBrut.h"
#include "platform/win32/FichierSortie.h"
#include "scene/objects/NCObjetGraphique.h"
#include "scene/turning/NCBrutEvolueHistorique.h"
#include "services/messages/CMessage.h"
#include "services/paths/CheminsUtilisateur.h"
#include "tools/library/NCOutilLibElement.h"
#include "tools/model/NCOutil.h"
#include "tools/model/NCOutilTournage.h"
#include "services/messages/NumerosSimulateur.h"

namespace {

constexpr float TOLERANCE_TOUR = 0.0001f;

std::string TexteCanal(int machine, int canal)
{
    return "no turning-stock entry for machine " + std::to_string(machine) + ", channel " + std::to_string(canal);
}

} // namespace

NCErreurCanalTournage::NCErreurCanalTournage(int machine, int canal) : std::runtime_error(TexteCanal(machine, canal)) {}

// Rebuilds the tool's section and its test points for the end frame of the current move. With
// controle set, the rebuild is skipped while that frame is still close enough to the one the
// section was built in; without it, the section is always rebuilt once a tool with a profile is
// present.
void NCBrutEvolueCanal::MetAJourBalayage(bool controle)
{
    if (!outil || !profilOutil) return;
    const NCRepere3D& courant = mouvement.GetRepereFin();
    if (controle) {
        const NCRepere3D relatif = repereProfil.InverseOrthonorme() * courant;
        const NCVecteur3D Z(0.0f, 0.0f, 1.0f);
        // Equals the dot product of the two tool axes with their Z components dropped. It turns
        // negative when the tool comes to lean to the other side of the Z axis, which forces a
        // rebuild.
        const float cote =
            Z.ProduitVectoriel(repereProfil.GetAxeZ()).ProduitScalaire(Z.ProduitVectoriel(courant.GetAxeZ()));
        // Only the shift along the Y axis of the section's own frame is limited; shifts along its
        // X and Z axes do not cause a rebuild.
        if (std::fabs(relatif.GetOrigine().y) <= 0.001f && std::fabs(float(relatif.GetAngleRotation())) <= 0.01f &&
            cote > -0.01f)
            return;
    }
    pointsBalayage.Vide();
    SectionOutilFermee(*profilOutil, *outil, courant, section, &pointsBalayage);
    repereProfil = courant;
}

NCBrutEvolueIterateur::NCBrutEvolueIterateur(NCGammeSelection* gamme, NCBrutEvolueHistorique* brut)
    : NCIterateurSimu(DYNAMIQUE, gamme, false), m_pBrut(brut), m_journal(gamme)
{
    if (!gamme) return;
    m_pAlertes = gamme->GetAlerteParam();
    m_pArrets = gamme->GetArretParam();
    m_pAffichage = gamme->GetAffichageParam();
}

NCBrutEvolueIterateur::~NCBrutEvolueIterateur() = default;

void NCBrutEvolueIterateur::DebutRecords(NCConsult::ListeRecords* liste) { InitIndices(liste); }

bool NCBrutEvolueIterateur::Initialise()
{
    if (m_pBrut) m_pBrut->Vide();
    m_canaux.clear();
    m_pCanal = nullptr;
    m_bBrutInitial = false;
    m_bOutilVu = false;
    PrepareEtatMoteur(DYNAMIQUE, m_etatPas, m_pGamme);
    PrepareEtatMoteur(DYNAMIQUE, m_etatAffichage, m_pGamme);
    m_courant = m_debut;
    if (m_pListe) m_courant.CalculeEtat(m_etatAffichage);
    m_etatAffichage.PlaceObjets();
    m_etatPas.CopieEtat(m_etatAffichage);
    // Appended to: the plan's stocks share the file, emptied once before the first of them.
    m_journal.OuvreAjout(GetCheminAlerte());
    // Opening and closing at once brings out a file that cannot be written before any record is
    // replayed; RecalculeBrutEvolue catches that exception.
    m_journal.Ferme();

    // The stock whose history this is, among the plan's stocks.
    m_pAttributBrut = nullptr;
    m_nNumeroBrut = -1;
    for (int k = 0; m_pGamme && m_pBrut; ++k) {
        auto* element = dynamic_cast<NCGammeBrut*>(m_pGamme->GetElement(k, NCGammeElement::TYPE_BRUT));
        if (!element) break;
        if (element->GetEtatTournage() != m_pBrut) continue;
        // The rank among the plan's stocks serves twice: to fetch the stock's attribute here, and
        // in AvanceChgPos to recognise the position changes meant for it.
        m_nNumeroBrut = k;
        m_pAttributBrut = m_etatAffichage.GetAttribut(NCAttribut::BRUT, UINT(k));
        break;
    }
    if (!m_pAttributBrut) return false;

    size_t nombre = 0;
    for (UINT m = 0; m < m_etatAffichage.GetNombreMachines(); ++m)
        nombre += m_etatAffichage.GetEtatMachine(m)->GetCanaux().GetNombre();
    if (nombre == 0) return false;
    // Sized once, before ChoisitCanal hands out references and sets m_pCanal, which a later resize
    // would invalidate. Two machines with 2 and 1 channels give the entries (0,0), (0,1) and
    // (1,0).
    m_canaux.resize(nombre);
    size_t i = 0;
    for (UINT m = 0; m < m_etatAffichage.GetNombreMachines(); ++m)
        for (UINT c = 0; c < m_etatAffichage.GetEtatMachine(m)->GetCanaux().GetNombre(); ++c, ++i) {
            m_canaux[i].machine = int(m);
            m_canaux[i].canal = int(c);
        }
    return true;
}

NCBrutEvolueCanal& NCBrutEvolueIterateur::ChoisitCanal(int machine, int canal)
{
    for (NCBrutEvolueCanal& c : m_canaux)
        if (c.machine == machine && c.canal == canal) {
            m_pCanal = &c;
            return c;
        }
    // Derives from std::runtime_error, so RejoueTout catches it, writes its text to the alert file
    // and ends the replay.
    throw NCErreurCanalTournage(machine, canal);
}

void NCBrutEvolueIterateur::RejoueTout()
{
    if (!m_pBrut) return;
    // The history stays inactive until a turning tool is met, and TourneBruts leaves inactive
    // histories out of its totals.
    m_pBrut->SetActif(false);
    NCEtatPas pas(m_pAffichage);
    try {
        while (!IsFini() && m_courant.GetRecord()) {
            const UINT numero = m_courant.GetNumero(), sousPas = m_courant.GetPas();
            RejoueRecords(pas);
            if (m_courant.GetNumero() == numero && m_courant.GetPas() == sousPas) break; // the store ended
        }
    } catch (const std::exception& e) {
        m_journal.EcritTexte(GetMessage(3, MsgAlertes::GROUPE, MsgAlertes::TOURNAGE_INTERROMPU, 0) + " " + e.what(),
                             &m_courant);
        return;
    } catch (const NCSimuThreadException&) {
        // The alert file itself cannot be written: nothing to tell it.
        return;
    }
    // A replay that met no tool move still ends with an initial state.
    if (m_pBrut->GetNombreEtats() == 0) m_pBrut->Initialise(NCRepere3D(), TOLERANCE_TOUR);
}

void NCBrutEvolueIterateur::RejoueRecords(NCEtatPas& pas)
{
    AvanceBloc(pas, m_etatAffichage, false);
    const NCConsult::Record* r = m_courant.GetRecord();
    if (!r) return;
    const int type = r->GetType();
    // These are the kinds Avance handles; other records pass without placing the objects or
    // copying the state.
    const bool utile = NCConsult::ListeRecords::IsMouvement(r) || type == NCConsult::CHG_TOOL ||
                       type == NCConsult::ELEMENT_CHGPOS || type == NCConsult::BRUT_TOURNAGE;
    if (m_courant.IsUtile() && utile) {
        m_etatAffichage.PlaceObjets();
        Avance();
        CopieEtatMoteur(DYNAMIQUE, m_etatAffichage, m_etatPas);
        pas.SetPasFait();
    }
}

void NCBrutEvolueIterateur::Avance()
{
    const NCConsult::Record* r = m_courant.GetRecord();
    if (!r) return;
    if (NCConsult::ListeRecords::IsMouvement(r)) {
        // Moves before the first tool change are ignored.
        if (m_bOutilVu) AvanceMouvement();
        return;
    }
    switch (r->GetType()) {
    case NCConsult::CHG_TOOL: AvanceChgTool(r); break;
    case NCConsult::ELEMENT_CHGPOS: AvanceChgPos(r); break;
    case NCConsult::BRUT_TOURNAGE:
        if (m_pBrut) m_pBrut->SetRegle(static_cast<const NCConsult::RecordBrutTournage*>(r)->m_nCritere);
        break;
    default: break;
    }
}

// Handles one move for each head that carries a tool. The channel entry comes from the machine and
// channel that CalculeMvtToolTete returns, so a head for which it fails is left out and its
// channel keeps its last position.
void NCBrutEvolueIterateur::AvanceMouvement()
{
    m_etatAffichage.PlaceObjets();
    NCTab<NCAttributHead*>& tetes = m_etatAffichage.GetTetes();
    for (UINT i = 0; i < tetes.GetNombre(); ++i) {
        NCAttributHead* h = tetes.GetElements()[i];
        if (!h || !h->GetOutil() || !m_pAttributBrut) continue;
        NCMvtTool mvt;
        int machine = 0, numeroCanal = 0;
        if (!CalculeMvtToolTete(*this, int(i), m_pAttributBrut, machine, numeroCanal, mvt)) continue;
        NCBrutEvolueCanal& canal = ChoisitCanal(machine, numeroCanal);
        canal.mouvement = mvt;
        const NCOutilLibElement* element = h->GetOutil();
        // A tool other than the one the channel holds needs its section rebuilt without the frame
        // check, because the stored frame belongs to the previous tool's section.
        if (element != canal.element) {
            canal.element = element;
            canal.outil = element->GetOutil();
            canal.profilOutil = canal.outil ? canal.outil->GetProfilOutil() : nullptr;
            canal.MetAJourBalayage(false);
        }
        const NCVecteur3D fin = mvt.GetRepereFin().GetOrigine();
        NCOutil* outil = canal.outil;
        // The first tool move of the replay, whichever channel it is on, only sets up the initial
        // state and removes nothing. Moves of tools outside the turning family also take the other
        // branch.
        if (m_bBrutInitial && outil && outil->GetFamille() == NCOutil::FAMILLE_Tournage) {
            m_pBrut->SetActif(true);
            NCVecteur2D a, b;
            PositionsTour(canal.dernierePosition, fin, a, b);
            NCEtatCanal* etatCanal = m_etatAffichage.GetEtatCanal(machine, numeroCanal);
            const bool rapide = etatCanal && etatCanal->m_nMouvement == 0;
            canal.MetAJourBalayage(true);
            m_typeMvt.Calcule(DYNAMIQUE, outil->GetFamille(), int(i), m_pAttributBrut, m_etatAffichage, mvt, false,
                              nullptr);
            NCProfil2D region;
            // The order of the conditions matters: the removal has to run for feed moves as well,
            // so rapide is tested last and only decides whether the cut is reported. Tested
            // earlier, it would stop feed moves from cutting.
            if (IsPieceTournante(m_typeMvt) && BalaieSectionTour(canal.section, a, b, rapide, TOLERANCE_TOUR, region) &&
                m_pBrut->EnleveOutil(NCRepere3D(), int(m_courant.GetNumero()), region, NCVecteur3D(), TOLERANCE_TOUR) ==
                    1 &&
                rapide)
                m_journal.EcritBrut(m_courant);
            if (dynamic_cast<NCOutilTournage*>(outil) && canal.pointsBalayage.GetNombre() > 0) {
                NCObjetGraphique insert;
                insert.SetPosition(mvt.GetRepereFin());
                // Tested after the removal, and even when the move swept no region. The points are
                // those of the last section rebuild, placed by the insert's end frame.
                if (m_pBrut->TestePoints(b, canal.pointsBalayage, insert, canal.repereBrut))
                    m_journal.EcritTexte(GetMessage(3, MsgAlertes::GROUPE, MsgAlertes::NON_COUPANT, 0), &m_courant);
            }
        } else {
            if (m_pBrut->GetNombreEtats() == 0) m_pBrut->Initialise(NCRepere3D(), TOLERANCE_TOUR);
            m_bBrutInitial = true;
            canal.MetAJourBalayage(false);
        }
        // Updated in both branches, so that the next sweep starts where this move ended even if
        // this one cut nothing.
        canal.dernierePosition = fin;
    }
}

void NCBrutEvolueIterateur::AvanceChgTool(const NCConsult::Record* record)
{
    const auto* r = static_cast<const NCConsult::RecordChgTool*>(record);
    m_bOutilVu = true;
    NCBrutEvolueCanal& canal = ChoisitCanal(r->GetMachine(), r->GetCanal());
    canal.element = r->m_pOutil;
    canal.outil = r->m_pOutil ? r->m_pOutil->GetOutil() : nullptr;
    // Left null for a tool outside the turning family, which makes MetAJourBalayage return at
    // once.
    canal.profilOutil = nullptr;
    if (!canal.outil || canal.outil->GetFamille() != NCOutil::FAMILLE_Tournage) return;
    m_pBrut->SetActif(true);
    canal.profilOutil = canal.outil->GetProfilOutil();
    m_etatAffichage.PlaceObjets();
    int machine = 0, numeroCanal = 0;
    NCMvtTool mvt;
    if (m_pAttributBrut && CalculeMvtToolTete(*this, r->m_nTete, m_pAttributBrut, machine, numeroCanal, mvt)) {
        canal.mouvement = mvt;
        // The new tool's position at the change becomes the start of its first sweep; otherwise
        // that sweep would start from where the previous tool stopped.
        canal.dernierePosition = mvt.GetRepereFin().GetOrigine();
    }
    canal.MetAJourBalayage(false);
}

void NCBrutEvolueIterateur::AvanceChgPos(const NCConsult::Record* record)
{
    const auto* r = static_cast<const NCConsult::RecordChgPos*>(record);
    if (r->m_nTypeElement != NCAttribut::BRUT || r->m_nElement != m_nNumeroBrut) return;
    const NCRepere3D repere = r->m_position.GetRepere();
    // Given to every channel, since a tool of any of them may work on this stock.
    for (NCBrutEvolueCanal& c : m_canaux) c.repereBrut = repere;
}

namespace {

void RecalculeBrutEvolue(NCBrutEvolueHistorique& historique)
{
    // The replay works on the current plan. A history belonging to another plan matches none of
    // its stocks, so Initialise empties it and returns false.
    auto* gamme = dynamic_cast<NCGammeSelection*>(GetGammeCourante());
    NCConsult::ListeRecords* liste = gamme ? gamme->GetListeRecordsCourante() : nullptr;
    if (!liste) return;
    // Both rules are reset so that nothing carries over from an earlier replay; a BRUT_TOURNAGE
    // record can then change the rule on the way.
    historique.SetRegle(NCBrutEvolueHistorique::REGLE_PLUS_GRANDE);
    historique.SetReglePrecedente(NCBrutEvolueHistorique::REGLE_PLUS_GRANDE);
    NCBrutEvolueIterateur iterateur(gamme, &historique);
    iterateur.DebutRecords(liste);
    try {
        // A stock the plan's state does not hold (its file did not load) has nothing to replay.
        if (!iterateur.Initialise()) return;
    } catch (const NCSimuThreadException&) {
        return; // the alert file cannot be written: no replay
    }
    iterateur.RejoueTout();
}

} // namespace

// Adds to etats and volume without clearing them, so the caller sets their starting values.
void TourneBruts(NCGamme& gamme, UINT& etats, double& volume)
{
    // The alert file holds every stock's lines: emptied here once, appended to by each replay.
    // A file that cannot be opened keeps each stock's replay from starting.
    if (FILE* alertes = OuvreEcritureSansLien(GetCheminAlerte(), false)) std::fclose(alertes);
    for (int k = 0;; ++k) {
        auto* element = dynamic_cast<NCGammeBrut*>(gamme.GetElement(k, NCGammeElement::TYPE_BRUT));
        if (!element) break;
        element->CreeEtatTournage();
        NCBrutEvolueHistorique* historique = element->GetEtatTournage();
        historique->Recalcule();
        const UINT n = historique->GetNombreEtats();
        if (!historique->IsActif() || n == 0) continue;
        etats += n;
        // The volume removed is that of the first state less that of the last: 1000 at first and
        // 850 at the end add 150. A history with a single state adds 0.
        volume += NCBrutEvolueHistorique::VolumeRevolution(*historique->GetEtat(0)) -
                  NCBrutEvolueHistorique::VolumeRevolution(*historique->GetEtat(n - 1));
    }
}

void InstalleBrutEvolueIterateur() { SetRecalculBrutEvolue(RecalculeBrutEvolue); }
