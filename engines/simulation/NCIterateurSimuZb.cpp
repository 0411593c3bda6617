/*
 * Machines stocks and fixtures held as tiled grids of depth cells, with one session of grids for
 * each view shown. Initialise pairs the engine's objects with the plan's, and ConstruitScene turns
 * their facets into grids; Avance then plays one record at a time under the display lock. Moves
 * that cannot raise an alert wait in a batch, and CoupeLot has to empty it before anything reads
 * the grids or changes the objects. The kernel works on one bound storage at a time, so a session
 * is selected before it is cut. Removed volume is counted in the main session alone, from the
 * tiles marked as cut. An object's index in the list of pairs is also its grid number in each
 * session.
 */
#include "engines/simulation/NCIterateurSimuZb.h"

#include <algorithm>
#include <cmath>

#include "engines/simulation/NCCadreSimulation.h"
#include "engines/simulation/NCSimuThread.h"
#include "engines/simulation/RoutinesMoteur.h"
#include "engines/zbuffer/sweep/ZBBalayage.h"
#include "engines/zbuffer/sweep/ZBBalayageTour.h"
#include "engines/zbuffer/tiles/ZBFacettes.h"
#include "engines/zbuffer/tiles/ZBModeles.h"
#include "engines/zbuffer/tooltable/ZBOutilsLibrairies.h"
#include "engines/zbuffer/tooltable/ZBTableOutils.h"
#include "geometry/mesh/NCCollisionFixe.h"
#include "geometry/polyhedra/CalculParallele.h"
#include "geometry/profiles/NCMessageErreur.h"
#include "geometry/profiles/NCProfilEvolue.h"
#include "machine/records/ListeRecords.h"
#include "engines/simulation/NCLiiRemovedAndRuptureVolume.h"
#include "engines/simulation/NCVolumeEnleveOutil.h"
#include "machine/records/RecordsEtat.h"
#include "machine/records/RecordsEvenement.h"
#include "machine/state/NCAttributHead.h"
#include "machine/state/NCAttributMep.h"
#include "machine/state/NCEtatCanal.h"
#include "plan/current/NCGammeSelection.h"
#include "plan/current/NCParamTrajectoire.h"
#include "scene/objects/NCObjetCol.h"
#include "scene/sets/NCObjetElement.h"
#include "scene/sets/NCObjetSet.h"
#include "scene/settings/NCAffichageParam.h"
#include "scene/settings/NCAlerteParam.h"
#include "services/messages/CMessage.h"
#include "tools/library/NCOutilLib.h"
#include "tools/library/NCOutilLibElement.h"
#include "tools/model/NCOutil.h"
#include "tools/model/NCOutilFraisage.h"
#include "scene/gl/CGL.h"
#include "services/messages/NumerosSimulateur.h"

namespace {

// The side of the view of a run without one, and the room left around the stock in it.
constexpr int COTE_VUE_SANS_FENETRE = 1000;
// The axis a lathe is seen along in a run without a window.
constexpr int VUE_TOUR = 1;
// A stock whose largest side is 200 is seen in a view of extent 240.
constexpr float MARGE_VUE = 1.2f;

// Moves of a batch cut together for each thread beyond the first.
constexpr int MOUVEMENTS_PAR_FIL = 256;
// Chordal tolerance at which a tool's profile is cut to tell its shape (mm).
constexpr float ECART_FORME = 0.01f;
// Chordal tolerance of the turning cut's revolution (mm).
constexpr float TOLERANCE_TOUR = 0.01f;

// The kernel's alert modes of a move.
enum {
    // These values are also the indices of the detections table in AvanceMouvement, so the two
    // must keep the same order.
    ALERTE_AUCUNE = 0,
    ALERTE_BROCHE = 1,
    ALERTE_RAPIDE = 2,
    ALERTE_NON_COUPANT = 3,
    ALERTE_BRIDE = 4,
    ALERTE_ATTACHEMENT = 5
};

} // namespace

// Adds an object's facets, placed by the given frame, to those already collected, so several
// elements can be gathered into one body. Each facet gets vertices of its own, with none shared:
// after two triangles the list holds 18 coordinates and the next vertex has index 6. A null object
// adds nothing.
void FacettesObjet(NCObjetCol* objet, const NCRepere3D& repere, ZBFacettes& facettes)
{
    if (!objet) return;
    NCListeTabFixe<NCCollisionFixe>* pieces = objet->GetListeCollisionFixe();
    for (UINT p = 0; pieces && p < pieces->GetNombre(); ++p) {
        const NCCollisionFixe& piece = *pieces->Element(p);
        for (const NCFacettePiece& f : piece.Facettes()) {
            const int n = f.Nombre();
            // Facets with fewer than three vertices, or whose vertices are not valid, are left out
            // before a point is read.
            if (n < 3 || !f.SommetsValides()) continue;
            std::vector<int> indices;
            for (int i = 0; i < n; ++i) {
                const NCVecteur3D q = repere.TransformePoint(f.Point(i));
                indices.push_back(int(facettes.sommets.size() / 3));
                facettes.sommets.insert(facettes.sommets.end(), {q.x, q.y, q.z});
            }
            facettes.facettes.push_back(std::move(indices));
        }
    }
}

namespace {

// The profile of revolution as swept-tool points: radius, height, the outward normal of the
// segment that follows, and the cutting flag of that segment (a profile's point carries the
// flag of the element it ends).
int DecoupeProfil(const NCProfilEvolue& profil, float tolerance, ZBPointProfil* points, int capacite,
                  bool nonCoupant = false)
{
    NCProfil<NCVecteur2DCoupant>* discret = profil.DiscretiseCoupant(tolerance);
    if (!discret) return 0;
    int n = 0;
    for (UINT i = 0; i < discret->GetNombre() && n < capacite; ++i) {
        const NCVecteur2DCoupant& p = ElementDe(*discret, i);
        const float coupe = nonCoupant || p.coupant != 0 ? 0.0f : 1.0f;
        // A point that repeats the last one kept would make a segment of no length, which has no
        // normal.
        if (n > 0 && std::fabs(points[n - 1].r - p.x) < 1e-6f && std::fabs(points[n - 1].z - p.y) < 1e-6f) continue;
        points[n++] = ZBPointProfil{p.x, p.y, 0.0f, -1.0f, coupe};
    }
    // The discretised profile belongs to the caller and is released once copied.
    delete discret;
    for (int i = 0; i + 1 < n; ++i) {
        // The flag moves from the end of a segment to its start. The last point starts no segment
        // and keeps its own flag and the default normal.
        points[i].coupe = points[i + 1].coupe;
        const float dr = points[i + 1].r - points[i].r, dz = points[i + 1].z - points[i].z;
        const float l = std::sqrt(dr * dr + dz * dz);
        if (l > 1e-6f) {
            // The normal is the segment turned a quarter turn. A wall from (5, 0) up to (5, 10)
            // gives (1, 0), away from the axis; a bottom from (0, 0) to (5, 0) gives (0, -1),
            // downwards.
            points[i].nr = dz / l;
            points[i].nz = -dr / l;
        }
    }
    return n;
}

// Sweeps a tool record, part by part when it has parts, from start to end through the grid,
// and cuts what it sweeps; false when no part could touch the grid.
bool BalaieEtCoupe(ZBEtatNoyau& k, ZBGrilleTuiles* g, ZBOutilBalaye& balayage, const ZBMouvementLot& mouvement,
                   ZBPlageModifiee* plage)
{
    bool touche = false;
    const int parties = balayage.nbParties;
    // A record without parts is swept once as a whole, hence the minimum of one pass.
    for (int p = 0; p < std::max(parties, 1); ++p) {
        ZBOutilBalaye* b = parties > 0 ? &balayage.parties[p] : &balayage;
        // The end of the move is passed before its start. A part that does not reach the grid is
        // skipped without affecting the others.
        if (!ZBBalaieOutil(b, g, mouvement.fin, mouvement.debut)) continue;
        ZBCoupeGrille(k, g, mouvement.identifiant, b, plage);
        touche = true;
    }
    return touche;
}

} // namespace

// The number of calculation threads also decides on batching: at 0, AvanceMouvement cuts each move
// at once.
NCIterateurSimuZb::NCIterateurSimuZb(NCGammeSelection* gamme, CGL* vue)
    : NCIterateurSimu(ZBUFFER, gamme, false), m_pNoyau(std::make_unique<ZBEtatNoyau>()), m_pVue(vue),
      m_nFilsCoupe(NCPolyTool::NombreFilsCalcul())
{
    ZBDemarreNoyau(*m_pNoyau, nullptr);
}

NCIterateurSimuZb::~NCIterateurSimuZb()
{
    // The sweep records are released by hand because the kernel's functions set them up.
    for (auto& [assemblage, outil] : m_outils) {
        ZBLibereOutilBalaye(&outil->balayage);
        ZBLibereOutilBalaye(&outil->attachement);
    }
    ZBLibereGrille(&m_grilleTour);
    m_sessions.clear();
    // The kernel may still be bound to the storage of a session that has just been destroyed, so
    // it is put back on its own storage before it is shut down.
    ZBLieStockageNoyau(*m_pNoyau);
    ZBFinNoyau(*m_pNoyau);
}

// Binds the kernel to the storage of session i; the cuts that follow act on that session. An index
// out of range changes nothing, and the previous binding stays.
void NCIterateurSimuZb::SelectionneSession(int i)
{
    if (i < 0 || i >= int(m_sessions.size())) return;
    m_nSession = i;
    ZBLieStockage(*m_pNoyau, m_sessions[size_t(i)]->GetStockage());
}

// Closes each pass begun by SelectionneSession; there is nothing to write back here.
void NCIterateurSimuZb::SauveSession() {}

void NCIterateurSimuZb::ChargeOutilsNoyau()
{
    // The libraries are passed in the order of the plan. IndexOutilGlobal counts in the same
    // order, so a change to one needs the same change in the other.
    std::vector<const NCOutilLib*> librairies;
    if (m_pGamme)
        for (int i = 0; i < m_pGamme->GetNbElements(NCGammeElement::TYPE_OUTIL_LIB); ++i)
            if (NCGammeElement* e = m_pGamme->GetElement(i, NCGammeElement::TYPE_OUTIL_LIB))
                librairies.push_back(e->GetOutilLib());
    ZBDefinitOutilsLibrairies(*m_pNoyau, librairies);
}

// The rank of a tool assembly across the plan's libraries, counted as one list. If the first
// library has 10 elements, the third element of the second has index 10 + 2 = 12. It is -1 for a
// null assembly, without a plan, or when no library holds it.
int NCIterateurSimuZb::IndexOutilGlobal(const NCOutilLibElement* assemblage) const
{
    if (!m_pGamme || !assemblage) return -1;
    int premier = 0;
    for (int i = 0; i < m_pGamme->GetNbElements(NCGammeElement::TYPE_OUTIL_LIB); ++i) {
        NCGammeElement* e = m_pGamme->GetElement(i, NCGammeElement::TYPE_OUTIL_LIB);
        const NCOutilLib* lib = e ? e->GetOutilLib() : nullptr;
        if (!lib) continue;
        const std::vector<NCOutilLibElement*>& elements = lib->GetElements();
        for (size_t k = 0; k < elements.size(); ++k)
            if (elements[k] == assemblage) return premier + int(k);
        premier += int(elements.size());
    }
    return -1;
}

CGL* NCIterateurSimuZb::VueSansFenetre()
{
    // Built at the first call and kept by the engine, which owns it.
    if (!m_pVuePropre) {
        m_pVuePropre = std::make_unique<CGL>();
        m_pVuePropre->SetTaille(COTE_VUE_SANS_FENETRE, COTE_VUE_SANS_FENETRE);
        // Seen from above, the extent of the first stock with some room around it.
        float etendue = 100.0f;
        // Only the first stock is looked at. If it has no set or no measurable box, the extent
        // stays at 100.
        NCTab<NCAttribut*>& attributs = m_etatAffichage.GetAttributs();
        for (UINT i = 0; i < attributs.GetNombre(); ++i) {
            NCAttribut* a = attributs.GetElements()[i];
            if (!a || a->GetType() != NCAttribut::BRUT) continue;
            auto* set = dynamic_cast<NCObjetSet*>(static_cast<NCAttributBrut*>(a)->GetObjet());
            NCBoite3D boite;
            if (set && set->CalculeBoite(boite, NCRepere3D()) && boite.GetPlusGrandeDimension() > 0.0f)
                etendue = MARGE_VUE * boite.GetPlusGrandeDimension();
            break;
        }
        m_pVuePropre->SetEtendueVue(etendue);
        // A lathe's work is seen from the side, its axis across the picture.
        if (IsPlanTournage()) {
            NCRepere3D cote;
            cote.SetVueAxe(VUE_TOUR);
            m_pVuePropre->SetRepereVue(cote);
        }
    }
    return m_pVuePropre.get();
}

// Replaces the sessions with one for each view, in the order given. Each storage is bound before
// its views and grids are initialised, since the kernel works on the bound one.
void NCIterateurSimuZb::CreeSessions(const std::vector<CGL*>& vues)
{
    m_sessions.clear();
    m_vuesSessions.clear();
    for (CGL* vue : vues) {
        auto session = std::make_unique<NCSimuZBSession>();
        session->SetVue(vue);
        ZBLieStockage(*m_pNoyau, session->GetStockage());
        ZBInitialiseVues(*m_pNoyau);
        for (int i = 0; i < NCSimuZBSession::NB_GRILLES; ++i) ZBInitGrille(*m_pNoyau, session->GetGrille(i));
        m_sessions.push_back(std::move(session));
        m_vuesSessions.push_back(NCSimuCorrespondance{vue, 0});
    }
}

bool NCIterateurSimuZb::Initialise()
{
    // The order matters: the states are prepared, the display state is computed at the first
    // position and its objects placed, and only then is it copied to the three others, so that all
    // four start alike.
    for (NCEtat* e : {&m_etatPas, &m_etatDebut, &m_etatAffichage, &m_etatCible})
        PrepareEtatMoteur(ZBUFFER, *e, m_pGamme);
    m_courant = m_debut;
    if (m_pListe) m_courant.CalculeEtat(m_etatAffichage);
    m_etatAffichage.PlaceObjets();
    for (NCEtat* e : {&m_etatPas, &m_etatDebut, &m_etatCible}) e->CopieEtat(m_etatAffichage);
    ChargeOutilsNoyau();
    // With the holder check on, the tool drawn over the screens shows its holder too (the
    // tools' sweeps, prepared below, make room for its faces).
    m_pNoyau->ZBPorteOutilSimule = m_pAlertes && m_pAlertes->IsAttachement() ? 1 : 0;
    // A batch left from an earlier run is dropped, not cut. It points to a tool of m_outils, which
    // is emptied below.
    m_lot = LotMouvements();
    m_nMouvementsEnLot = 0;
    for (auto& [assemblage, outil] : m_outils) {
        ZBLibereOutilBalaye(&outil->balayage);
        ZBLibereOutilBalaye(&outil->attachement);
    }
    // The last cut also keeps a pointer to a tool, so it is reset before the tools are destroyed.
    m_dernier = DerniereCoupe();
    m_outils.clear();
    Volumes().ChargeLimites(m_pGamme);
    m_dVolumeEnleve = 0.0;
    // Makes the next tool move count as the first of the run, which matters for turning tools.
    m_bMouvementOutil = false;
    // With 20 windows or more the run is refused before any session is created.
    if (m_nFenetres >= 20) {
        GetErreur().SetErreur(
            GetMessage(3, MsgSimulationImpossible::GROUPE, MsgSimulationImpossible::TROP_DE_ZBUFFERS, 0));
        return false;
    }

    // One session per OpenGL view of the document, or the last one opened for a Z-buffer
    // window; a run without views works in a view of its own.
    std::vector<CGL*> vues;
    if (m_pThread && m_pThread->GetCadre()) m_pThread->GetCadre()->ListeVuesGL(vues);
    // Keeps only the last view of the list.
    if (m_nFenetres > 0 && vues.size() > 1) vues.erase(vues.begin(), vues.end() - 1);
    if (vues.empty()) vues.push_back(m_pVue ? m_pVue : VueSansFenetre());
    CreeSessions(vues);
    // The main session is the one whose view is the engine's own, or the first when none matches.
    // Volumes are counted in it alone, so that several views do not count the same metal several
    // times.
    m_nSessionPrincipale = 0;
    for (size_t i = 0; i < vues.size(); ++i)
        if (vues[i] == m_pVue) m_nSessionPrincipale = int(i);

    // Every stock and fixture (seven at most), or the reference stock alone when the plan's
    // state holds more than one machine.
    NCEtat* etatGamme = m_pGamme ? m_pGamme->GetEtat(0) : nullptr;
    // The flag is used again later: AvanceChgPos reports a moved stock only when all objects are
    // machined.
    m_bTousObjets = !etatGamme || etatGamme->GetNombreMachines() <= 1;
    const int brutReference = m_pAffichage ? int(m_pAffichage->GetBrutReference()) : 0;
    m_correspondances.clear();
    m_brides.clear();
    NCTab<NCAttribut*>& moteur = m_etatAffichage.GetAttributs();
    // The two lists are matched by position, which makes sense only when they have the same
    // length. Otherwise each attribute is paired with itself.
    const bool memeForme = etatGamme && etatGamme->GetAttributs().GetNombre() == moteur.GetNombre();
    int bruts = 0;
    for (UINT i = 0; i < moteur.GetNombre() && m_correspondances.size() < size_t(NB_CORRESPONDANCES); ++i) {
        NCAttribut* a = moteur.GetElements()[i];
        NCAttribut* g = memeForme ? etatGamme->GetAttributs().GetElements()[i] : a;
        if (a->GetType() == NCAttribut::BRUT) {
            if (m_bTousObjets || bruts == brutReference) {
                m_correspondances.push_back({g, a});
                m_brides.push_back(false);
            }
            // Stocks that are not kept are counted too, because the reference number is a rank
            // among all the stocks. With reference 2, the stocks of rank 0 and 1 are passed over
            // and the third is kept.
            ++bruts;
        } else if (a->GetType() == NCAttribut::BRIDE && m_bTousObjets) {
            m_correspondances.push_back({g, a});
            m_brides.push_back(true);
        }
    }
    ConstruitScene();
    RedessineTout();
    return true;
}

// Works in two passes: the facets of each object are gathered once in the common space, then each
// session builds its own grids from them, as the cells depend on the view.
void NCIterateurSimuZb::ConstruitScene()
{
    // All position changes of the range are listed in advance, its last record included. The list
    // gives the initial placement of the objects here and is counted through by AvanceChgPos
    // during the run.
    m_chgPos.clear();
    if (m_pListe)
        for (UINT n = m_debut.GetNumero(); n <= m_fin.GetNumero() && n < m_pListe->GetNombre(); ++n) {
            const NCConsult::Record* r = m_pListe->GetRecord(n);
            if (r->GetType() == NCConsult::ELEMENT_CHGPOS)
                AjouteChgPos(m_chgPos, static_cast<const NCConsult::RecordChgPos*>(r), n);
        }

    // These lists run parallel to the pairs and start empty; MesureTuiles sizes them to the tiles
    // of each grid.
    m_volumesTuiles.assign(m_correspondances.size(), {});
    m_tuilesCoupees.assign(m_correspondances.size(), {});
    m_listeCoupees.assign(m_correspondances.size(), {});
    m_cleVolume = CleVolume();
    bool premierBrut = true;
    int bruts = 0, brides = 0;
    std::vector<NCRepere3D> reperes;
    std::vector<ZBFacettes> geometries;
    for (size_t c = 0; c < m_correspondances.size(); ++c) {
        NCAttribut* a = m_correspondances[c].moteur;
        const bool bride = m_brides[c];
        NCObjet* objet =
            bride ? static_cast<NCAttributBride*>(a)->GetObjet() : static_cast<NCAttributBrut*>(a)->GetObjet();
        const int numero = bride ? brides++ : bruts++;
        const NCRepere3D repere = RepereInitialObjet(m_chgPos, bride ? NCAttribut::BRIDE : NCAttribut::BRUT, numero);
        if (!bride && premierBrut) {
            // The placement of the first stock is kept because AvanceMouvement uses it to carry
            // tool positions into the space of the grids.
            m_repereBrut = repere;
            premierBrut = false;
        }
        ZBFacettes facettes;
        // An element's facets are placed by the object's initial placement combined with the set's
        // position and the element's own. An object that is not a set needs only the initial
        // placement.
        if (auto* set = dynamic_cast<NCObjetSet*>(objet)) {
            for (UINT e = 0; e < set->GetNbElements(); ++e) {
                NCObjetElement* element = set->GetElement(e);
                if (!element) continue;
                FacettesObjet(element->GetObjetCollision(), repere * (set->GetPosition() * element->GetPosition()),
                              facettes);
            }
        } else if (auto* col = dynamic_cast<NCObjetCol*>(objet)) {
            FacettesObjet(col, repere, facettes);
        }
        reperes.push_back(repere);
        geometries.push_back(std::move(facettes));
    }

    for (std::unique_ptr<NCSimuZBSession>& session : m_sessions) {
        // The storage must be bound before the grids are reset and filled.
        ZBLieStockage(*m_pNoyau, session->GetStockage());
        session->ReinitGrilles(*m_pNoyau);
        CGL* vue = session->GetVue();
        // The view block of the view's camera: its rotation, and cells per unit from the
        // view's size and extent times the resolution.
        float rotation[9];
        const NCRepere3D& camera = vue->GetRepereVue();
        for (int i = 0; i < 3; ++i) {
            // The rows of the camera frame are laid one after the other, so row i starts at index
            // 3 * i.
            const NCVecteur3D ligne = camera.GetLigne(i);
            rotation[3 * i] = ligne.x;
            rotation[3 * i + 1] = ligne.y;
            rotation[3 * i + 2] = ligne.z;
        }
        const float echelle = EchelleVue(*vue);
        for (size_t c = 0; c < m_correspondances.size(); ++c) {
            ZBGrilleTuiles* grille = session->GetGrille(int(c));
            // An object without facets gets no tiles; the cutting loops test for that before they
            // use a grid.
            if (geometries[c].facettes.empty()) continue;
            const int base = m_brides[c] ? BASE_BRIDE : BASE_BRUT;
            ZBConstruitGrilleFacettes(*m_pNoyau, grille, nullptr, rotation, echelle, geometries[c], base, int(c),
                                      m_brides[c] ? BASE_BRIDE : 0);
            // Starts the session's range of changed tiles as empty; NotePlage widens it as cuts
            // are made.
            ZBPlageVide(grille, &session->GetPlage(int(c)));
        }
    }
    // The tile volumes of the main session, against which each move's removal is counted.
    if (m_sessions.empty()) return;
    NCSimuZBSession& principale = *m_sessions[size_t(m_nSessionPrincipale)];
    SignaleCellulesGrossieres(principale);
    m_dVolumeInitial = 0.0;
    for (size_t c = 0; c < m_correspondances.size(); ++c) {
        // Fixtures do not count in the initial volume, but their tiles are measured as well so
        // that the lists keep the same indices.
        if (!m_brides[c]) m_dVolumeInitial += ZBVolumeGrille(principale.GetGrille(int(c)));
        MesureTuiles(c);
    }
}

// Cells per unit of length. A view of 1000 by 800 pixels with an extent of 100 and a resolution of
// 2 gives 800 / 100 / 2 * 2 = 8 cells per unit, thus cells of 0.125. The smaller side of the view
// decides, and an extent of zero or less gives 0, which callers must test before dividing.
float NCIterateurSimuZb::EchelleVue(const CGL& vue) const
{
    if (vue.GetEtendueVue() <= 0.0f) return 0.0f;
    return float(std::min(vue.GetLargeur(), vue.GetHauteur())) / vue.GetEtendueVue() / 2.0f * float(m_nResolution);
}

// The cell size is read from the first grid of the main session that has tiles, so it is that of
// the grids actually built. It is 0 when there is none.
double NCIterateurSimuZb::GetCellule() const
{
    if (m_sessions.empty()) return 0.0;
    NCSimuZBSession& principale = *m_sessions[size_t(m_nSessionPrincipale)];
    for (int c = 0; c < NCSimuZBSession::NB_GRILLES; ++c) {
        const ZBGrilleTuiles* g = principale.GetGrille(c);
        if (g && g->tuiles && g->vue.echelle > 0.0f) return 1.0 / double(g->vue.echelle);
    }
    return 0.0;
}

// Sets a warning, not an error, when the cells are larger than the finest stock tolerance: cells
// of 0.125 mm against 0.1 mm are reported, against 0.2 mm they are not. Fixtures and tolerances of
// zero are left out, and nothing is said if no stock gives a tolerance.
void NCIterateurSimuZb::SignaleCellulesGrossieres(NCSimuZBSession& session)
{
    CGL* vue = session.GetVue();
    const float echelle = vue ? EchelleVue(*vue) : 0.0f;
    if (echelle <= 0.0f) return;
    const double cellule = 1.0 / double(echelle);
    // The finest tolerance of the stocks the run cuts.
    double tolerance = 0.0;
    for (size_t c = 0; c < m_correspondances.size(); ++c) {
        if (m_brides[c]) continue;
        auto* set = dynamic_cast<NCObjetSet*>(static_cast<NCAttributBrut*>(m_correspondances[c].moteur)->GetObjet());
        const double t = set ? double(set->GetTolerance()) : 0.0;
        if (t > 0.0 && (tolerance == 0.0 || t < tolerance)) tolerance = t;
    }
    if (tolerance <= 0.0 || cellule <= tolerance) return;
    CString texte;
    texte.Format(
        "%s: %.3f mm against %.3f mm",
        GetMessage(3, MsgEchecsMoteur::GROUPE, MsgEchecsMoteur::RUBRIQUE, MsgEchecsMoteur::CELLULES_GROSSIERES).c_str(),
        cellule, tolerance);
    GetErreur().SetWarning(texte);
}

// Takes the present volume of each tile as the base from which BilanVolumes counts removal, and
// clears the marks of cut tiles. It reads the main session only; a grid without tiles gets zeros.
void NCIterateurSimuZb::MesureTuiles(size_t c)
{
    if (m_sessions.empty() || c >= m_volumesTuiles.size()) return;
    ZBGrilleTuiles* g = m_sessions[size_t(m_nSessionPrincipale)]->GetGrille(int(c));
    std::vector<double>& volumes = m_volumesTuiles[c];
    volumes.assign(size_t(g->tuilesX) * size_t(g->tuilesY), 0.0);
    for (size_t t = 0; g->tuiles && t < volumes.size(); ++t) volumes[t] = VolumeTuile(g->tuiles[t]);
    m_tuilesCoupees[c].assign(volumes.size(), 0);
    m_listeCoupees[c].clear();
}

// Adds up the material in a tile, in grid units. The entries of a cell form a chain of pairs, the
// top of a solid span and then its bottom: depths 10, 6, 4 and 1 give (10 - 6) + (4 - 1) = 7. A
// negative index ends the chain, and a top without a bottom adds nothing.
double NCIterateurSimuZb::VolumeTuile(const ZBTuile& t) const
{
    if (!t.tetes || !t.entrees) return 0.0;
    double longueur = 0.0;
    const int cellules = t.w * t.h;
    for (int c = 0; c < cellules; ++c)
        for (int i = t.tetes[c]; i >= 0;) {
            const ZBEntree& haut = t.entrees[i];
            if (haut.suivant < 0) break;
            const ZBEntree& bas = t.entrees[haut.suivant];
            longueur += double(haut.profondeur) - double(bas.profondeur);
            i = bas.suivant;
        }
    return longueur;
}

double NCIterateurSimuZb::VolumeGrille(int session, int grille)
{
    // Moves still waiting in the batch must be cut first, or the volume would not include them.
    CoupeLot();
    if (session < 0 || session >= int(m_sessions.size())) return 0.0;
    ZBGrilleTuiles* g = m_sessions[size_t(session)]->GetGrille(grille);
    return g ? ZBVolumeGrille(g) : 0.0;
}

// Builds a tool's sweep once and keeps it in m_outils. A tool that cannot be swept is kept too,
// marked invalid, so later calls return null without trying again. The returned pointer stays good
// until Initialise empties the map, and both the batch and the last cut hold on to it.
NCIterateurSimuZb::Outil* NCIterateurSimuZb::DefinitOutil(NCOutilLibElement* assemblage)
{
    if (!assemblage) return nullptr;
    auto trouve = m_outils.find(assemblage);
    if (trouve != m_outils.end()) return trouve->second->valide ? trouve->second.get() : nullptr;
    auto outil = std::make_unique<Outil>();
    outil->assemblage = assemblage;
    ZBInitOutilBalaye(&outil->balayage);
    ZBInitOutilBalaye(&outil->attachement);
    NCOutil* o = assemblage->GetOutil();
    // A tool found in no library of the plan has row -1 and family -1; its sweep then uses row 0
    // of the kernel's table.
    outil->ligne = IndexOutilGlobal(assemblage);
    outil->reference = ReferenceOutilGamme(m_pGamme, assemblage);
    outil->numero = o ? int(o->GetNum()) : 0;
    outil->famille = outil->ligne >= 0 ? ZBFamilleOutil(*m_pNoyau, outil->ligne) : -1;
    // A tool without a positive tolerance is prepared at 0.1.
    const float tolerance = o && o->GetTolerance() > 0.0f ? o->GetTolerance() : 0.1f;
    static constexpr int CAPACITE = 1000;
    std::vector<ZBPointProfil> propre(CAPACITE), points(CAPACITE + 1);
    int n = 0, genre = 0;
    // The tool's own profile; a flat, ball or torus cutter takes the standard sweep's layout.
    // Its shape is told from arcs cut finely, whatever the tool's tolerance.
    if (const NCProfilEvolue* profil = o ? o->GetProfilOutil() : nullptr) {
        int m = DecoupeProfil(*profil, ECART_FORME, propre.data(), CAPACITE);
        n = ZBProfilBalayage(propre.data(), m, ECART_FORME, tolerance, points.data(), CAPACITE + 1, &genre);
        // Any other shape is swept at the tool's tolerance.
        if (genre == 0 && tolerance > ECART_FORME) n = DecoupeProfil(*profil, tolerance, points.data(), CAPACITE);
    }
    const auto* fraise = dynamic_cast<const NCOutilFraisage*>(o);
    if (n < 2 && fraise && fraise->GetRayon() > 0.0f) {
        // A cutter that builds no profile: the standard one of its radii.
        const float longueur =
            fraise->GetLongueurCoupe() > 0.0f ? fraise->GetLongueurCoupe() : 4.0f * fraise->GetRayon();
        // Without a cutting length, four times the radius is used: a radius of 5 gives a length of
        // 20.
        n = ZBProfilFraiseStandard(fraise->GetRayon(), fraise->GetRayonBout(), longueur, tolerance, points.data(),
                                   CAPACITE, &genre);
    }

    // A sweep needs at least two points, and the tool is valid only when the kernel has both
    // accepted the profile and prepared the sweep.
    if (n >= 2 && ZBFixeProfil(&outil->balayage, points.data(), n)) {
        outil->balayage.genre = genre;
        outil->balayage.ligne = outil->ligne < 0 ? 0 : outil->ligne;
        outil->valide = ZBPrepareOutilBalaye(*m_pNoyau, outil->balayage.ligne, tolerance, &outil->balayage, 1) == 1;
    }
    // The holder and the extension over the tool, none of their faces cutting.
    NCProfilEvolue porte;
    // The holder is optional: if its profile is missing or refused, the tool still cuts and only
    // the holder pass is left out.
    if (outil->valide && assemblage->GetProfilPorteOutil(0, porte)) {
        // From the axis at its foot, as a swept profile starts.
        int m = DecoupeProfil(porte, tolerance, propre.data() + 1, CAPACITE - 1, true);
        // The profile was written from the second slot on, leaving the first for a point on the
        // axis. A foot that begins at radius 20 and height 50 gets (0, 50) in front of it, which
        // closes it; a foot already on the axis has the spare slot removed.
        if (m > 0 && propre[1].r > 0.001f) {
            propre[0] = ZBPointProfil{0.0f, propre[1].z, 0.0f, -1.0f, 0.0f};
            ++m;
        } else {
            propre.erase(propre.begin());
        }
        if (m >= 2 && ZBFixeProfil(&outil->attachement, propre.data(), m)) {
            outil->attachement.ligne = outil->balayage.ligne;
            outil->avecAttachement =
                ZBPrepareOutilBalaye(*m_pNoyau, outil->attachement.ligne, tolerance, &outil->attachement, 1) == 1;
        }
    }
    // A turning tool cuts by its section, revolved.
    outil->outil = o;
    // For family 30 this replaces the result of the sweep: such a tool is valid as soon as it has
    // a profile, even if the sweep could not be prepared.
    if (outil->famille == 30) outil->valide = o && o->GetProfilOutil();
    Outil* resultat = outil->valide ? outil.get() : nullptr;
    // Moving the owner into the map does not move the tool itself, so resultat remains valid.
    m_outils[assemblage] = std::move(outil);
    return resultat;
}

// Sets which alert the next cut may raise and clears the kernel's last one. A single mode holds
// for a move, and the tests run from the weakest to the strongest: a spindle at rest replaces the
// non-cutting check, and a rapid move replaces both. It reads the channel from m_nMachine and
// m_nCanal, which must be set before the call.
void NCIterateurSimuZb::PrepareAlertes(const NCVecteur3D& debut, const NCVecteur3D& fin, const NCVecteur3D& axeDebut,
                                       const NCVecteur3D& axeFin)
{
    m_nModeAlerte = ALERTE_AUCUNE;
    m_pNoyau->ZBDerniereAlerte = 0;
    m_bControleBride = false;
    m_bControleAttachement = false;
    NCAlerteParam* a = m_pAlertes;
    if (!a) return;
    NCEtatCanal* canal = m_etatAffichage.GetEtatCanal(m_nMachine, m_nCanal);
    if (a->IsCollisionsOutils() && a->IsNonCoupant()) m_nModeAlerte = ALERTE_NON_COUPANT;
    if (a->IsCollisionsOutils() && a->IsBroche() && canal && canal->m_broche.m_nSens == 0)
        m_nModeAlerte = ALERTE_BROCHE;
    // The fixture and holder checks stand on their own: neither depends on the tool collision
    // option nor on the mode chosen above.
    m_bControleBride = a->IsBrideZBuffer();
    m_bControleAttachement = a->IsAttachement();
    if (canal && canal->m_nMouvement == 0 && a->IsCollisionsOutils() && a->IsRapide()) {
        // A rapid move that leaves along its own axis (a retract) is let through.
        const NCVecteur3D d = fin - debut;
        const float long_ = d.ProduitScalaire(axeFin);
        const NCVecteur3D travers = d - axeFin * long_;
        if (axeDebut.ProduitScalaire(axeFin) < 0.999f || travers.Norme() > 0.001f || long_ > 0.0f)
            m_nModeAlerte = ALERTE_RAPIDE;
    }
}

// Cuts one or more moves of a single tool into each active object of a session, whose storage must
// already be selected. With lot set, the moves go to the kernel together and no alert mode is set;
// otherwise one move is cut with the mode that suits each grid. compte asks for the cut tiles to
// be marked for the volume count.
void NCIterateurSimuZb::AppliqueMouvements(NCSimuZBSession& session, Outil& outil, const ZBMouvementLot* mouvements,
                                           int nombre, bool compte, bool lot)
{
    if (nombre <= 0) return;
    // Remembers the tool and its last position: three coordinates of the tip, then three of the
    // axis.
    m_dernier.outil = &outil;
    std::copy(mouvements[nombre - 1].fin, mouvements[nombre - 1].fin + 6, m_dernier.position);
    ZBEtatNoyau& k = *m_pNoyau;
    for (size_t c = 0; c < m_correspondances.size(); ++c) {
        if (!m_correspondances[c].moteur->IsActif()) continue;
        ZBGrilleTuiles* g = session.GetGrille(int(c));
        if (!g->tuiles) continue;
        ZBPlageModifiee plage;
        ZBPlageVide(g, &plage);
        if (lot) {
            // Threads cost more than they give on a short run of moves.
            const int fils = std::min(m_nFilsCoupe, 1 + nombre / MOUVEMENTS_PAR_FIL);
            ZBCoupeLot(k, g, &outil.balayage, mouvements, nombre, fils, &plage, nullptr);
        } else {
            // The mode lives in the kernel and would carry over from the previous grid, so it is
            // set for each one. A fixture can raise only the fixture alert, whatever the mode of
            // the move.
            const int mode = m_brides[c] ? (m_bControleBride ? ALERTE_BRIDE : ALERTE_AUCUNE) : m_nModeAlerte;
            k.ZBAlerteGrille = mode;
            k.ZBAlerteMouvement = mode;
            if (outil.famille == 30) {
                // A turning tool cuts with the sections that PrepareTournage made for this move;
                // empty ones are skipped.
                for (const std::vector<float>& section : outil.sectionsTour)
                    if (!section.empty())
                        ZBCoupeTour(k, g, &m_grilleTour, mouvements->identifiant, section,
                                    ZBRepereTourBrut(m_repereBrut), TOLERANCE_TOUR, &plage);
            } else if (!BalaieEtCoupe(k, g, outil.balayage, *mouvements, &plage)) {
                // A tool that missed the grid changed nothing, so there is no range to record.
                continue;
            }
        }
        NotePlage(session, c, plage, compte);
    }
}

// Sweeps the holder as a cutting body of its own, so material it meets is removed as well. Any
// contact, with a stock or a fixture, is reported as the holder alert. It overwrites the mode left
// in the kernel, and AppliqueMouvements sets that again for the next move.
void NCIterateurSimuZb::AppliqueAttachement(NCSimuZBSession& session, Outil& outil, const ZBMouvementLot& mouvement,
                                            bool compte)
{
    ZBEtatNoyau& k = *m_pNoyau;
    k.ZBAlerteGrille = ALERTE_ATTACHEMENT;
    k.ZBAlerteMouvement = ALERTE_ATTACHEMENT;
    for (size_t c = 0; c < m_correspondances.size(); ++c) {
        if (!m_correspondances[c].moteur->IsActif()) continue;
        ZBGrilleTuiles* g = session.GetGrille(int(c));
        if (!g->tuiles) continue;
        ZBPlageModifiee plage;
        ZBPlageVide(g, &plage);
        if (BalaieEtCoupe(k, g, outil.attachement, mouvement, &plage)) NotePlage(session, c, plage, compte);
    }
}

// Widens the session's range of changed tiles, which the display uses, and for a counted stock
// lists the tiles of this cut. The upper bounds are exclusive.
void NCIterateurSimuZb::NotePlage(NCSimuZBSession& session, size_t c, const ZBPlageModifiee& plage, bool compte)
{
    ZBGrilleTuiles* g = session.GetGrille(int(c));
    ZBPlageModifiee& cumul = session.GetPlage(int(c));
    cumul.x0 = std::min(cumul.x0, plage.x0);
    cumul.y0 = std::min(cumul.y0, plage.y0);
    cumul.x1 = std::max(cumul.x1, plage.x1);
    cumul.y1 = std::max(cumul.y1, plage.y1);
    if (!compte || m_brides[c] || c >= m_tuilesCoupees.size()) return;
    std::vector<uint8_t>& coupees = m_tuilesCoupees[c];
    for (int y = plage.y0; y < plage.y1; ++y)
        for (int x = plage.x0; x < plage.x1; ++x) {
            // Tiles are numbered row by row: with 10 tiles across, column 3 of row 2 is tile 23.
            // The mark keeps a tile cut by many moves from being listed more than once.
            const size_t t = size_t(y) * size_t(g->tuilesX) + size_t(x);
            if (t >= coupees.size() || coupees[t]) continue;
            coupees[t] = 1;
            m_listeCoupees[c].push_back(int(t));
        }
}

// Cuts the waiting moves in each session, then empties the batch; calling it with nothing waiting
// is harmless. The moves of a batch all share one tool and one counting choice, which
// AvanceMouvement sees to.
void NCIterateurSimuZb::CoupeLot()
{
    if (m_lot.mouvements.empty()) return;
    for (size_t s = 0; s < m_sessions.size(); ++s) {
        SelectionneSession(int(s));
        AppliqueMouvements(*m_sessions[s], *m_lot.outil, m_lot.mouvements.data(), int(m_lot.mouvements.size()),
                           int(s) == m_nSessionPrincipale && m_lot.compte, true);
        SauveSession();
    }
    m_nMouvementsEnLot += (long long)m_lot.mouvements.size();
    m_lot.mouvements.clear();
}

// Tells whether the current move has to be cut at once to report a contact. PrepareAlertes must
// have run for this move. The holder check is not included; the caller tests it separately.
bool NCIterateurSimuZb::IsAlertePossible() const
{
    if (m_nModeAlerte != ALERTE_AUCUNE) return true;
    if (!m_bControleBride) return false;
    for (size_t c = 0; c < m_correspondances.size(); ++c)
        if (m_brides[c] && m_correspondances[c].moteur->IsActif()) return true;
    return false;
}

// Measures the tiles cut since the last count and credits what they lost to the current volume
// key. Only listed tiles are measured again, which spares a pass over the whole grid.
void NCIterateurSimuZb::BilanVolumes()
{
    CoupeLot();
    if (m_sessions.empty()) return;
    NCSimuZBSession& principale = *m_sessions[size_t(m_nSessionPrincipale)];
    double enleve = 0.0;
    for (size_t c = 0; c < m_listeCoupees.size(); ++c) {
        ZBGrilleTuiles* g = principale.GetGrille(int(c));
        // Cell depths in grid units, cells of 1 / scale a side.
        double grille = 0.0;
        for (int t : m_listeCoupees[c]) {
            const double v = VolumeTuile(g->tuiles[t]);
            // The new volume becomes the base for the next count, so each loss is counted once.
            // Clearing the mark lets a later cut list the tile again.
            grille += m_volumesTuiles[c][size_t(t)] - v;
            m_volumesTuiles[c][size_t(t)] = v;
            m_tuilesCoupees[c][size_t(t)] = 0;
        }
        m_listeCoupees[c].clear();
        const double s = double(g->vue.echelle);
        // Depth and both cell sides are in grid units, hence the cube of the scale: at 10 cells
        // per unit, a loss of 5000 is a volume of 5.
        if (s > 0.0) enleve += grille / (s * s * s);
    }
    if (enleve <= 0.0 || !m_cleVolume.valide) return;
    m_dVolumeEnleve += enleve;
    AjouteVolumeEtape(*this, m_cleVolume.machine, m_cleVolume.canal, m_cleVolume.outil, m_cleVolume.numero,
                      m_cleVolume.programme, enleve);
}

namespace {

// Holds the engine's display lock for a scope.
struct VerrouMoteur {
    // The destructor releases the lock however the scope is left, which the early returns in
    // Avance rely on.
    explicit VerrouMoteur(NCIterateurSimuZb& m) : moteur(m) { moteur.Verrouille(); }
    ~VerrouMoteur() { moteur.Deverrouille(); }
    NCIterateurSimuZb& moteur;
};

CString TextePosition(const NCConsult::Indice& position)
{
    CString texte;
    // Record number and step, so step 3 of record 12 reads "12,3".
    texte.Format("%d,%d", int(position.GetNumero()), int(position.GetPas()));
    return texte;
}

} // namespace

void NCIterateurSimuZb::Avance()
{
    VerrouMoteur verrou(*this);
    const NCConsult::Record* r = m_courant.GetRecord();
    if (!r) return;
    if (NCConsult::ListeRecords::IsMouvement(r)) {
        AvanceMouvement();
        return;
    }
    // Records other than moves can mount or shift objects, so the waiting moves are cut first,
    // while the objects are still as they were when those moves were played.
    CoupeLot();
    switch (r->GetType()) {
    case NCConsult::CHG_TOOL:
        if (m_pAlertes) PrepareFlagsAlerte(*m_pAlertes);
        // Prepares the tool's sweep ahead of its first move; the result is not needed here because
        // it stays in m_outils.
        DefinitOutil(static_cast<const NCConsult::RecordChgTool*>(r)->m_pOutil);
        break;
    case NCConsult::ELEMENT_MONTAGE:
    case NCConsult::ELEMENT_DEMONTAGE: AvanceMontage(r); break;
    case NCConsult::ELEMENT_CHGPOS: AvanceChgPos(r); break;
    default: break;
    }
}

// Plays one motion step for all heads. For each it computes the move relative to the first stock,
// sets the alert modes, closes the volume account if its key changes, then either queues the move
// or cuts it at once in each session. Alerts of the step are collected and passed to the run's
// table at the end.
void NCIterateurSimuZb::AvanceMouvement()
{
    NCAlerteParam* a = m_pAlertes;
    if (a) PrepareFlagsAlerte(*a);
    m_bAlerte = false;
    m_alertesEtape.Vide();
    int brut = -1;
    // The first stock is the reference for the moves of the heads. Without one, or while it is not
    // active, the step cuts nothing.
    for (size_t c = 0; c < m_correspondances.size() && brut < 0; ++c)
        if (!m_brides[c]) brut = int(c);
    if (brut < 0 || !m_correspondances[size_t(brut)].moteur->IsActif()) return;
    NCAttribut* objet = m_correspondances[size_t(brut)].moteur;
    NCParamTrajectoire* trajectoire = m_pGamme ? m_pGamme->GetParamTrajectoire() : nullptr;
    // Cuts are tagged with the low 24 bits of the record number, so the tags start over at record
    // 16777216.
    const uint32_t tag = m_courant.GetNumero() & 0x00FFFFFFu;
    const bool compteVolume = m_pAffichage && m_pAffichage->IsCalculVolume();
    NCTab<NCAttributHead*>& tetes = m_etatAffichage.GetTetes();
    for (UINT i = 0; i < tetes.GetNombre(); ++i) {
        NCAttributHead* h = tetes.GetElements()[i];
        if (!h || !h->GetOutil()) continue;
        NCMvtTool mvt;
        int machine = 0, canal = 0;
        if (!CalculeMvtToolTete(*this, int(i), objet, machine, canal, mvt)) continue;
        // Kept in members because PrepareAlertes and AlerteObjet read them.
        m_nTete = int(i);
        m_nMachine = machine;
        m_nCanal = canal;
        NCEtatCanal* etatCanal = m_etatAffichage.GetEtatCanal(machine, canal);
        const bool rapide = etatCanal && etatCanal->m_nMouvement == 0;
        const NCOutil* outilTete = h->GetOutil()->GetOutil();
        m_typeMvt.Calcule(ZBUFFER, outilTete ? outilTete->GetFamille() : 0, int(i), objet, m_etatAffichage, mvt, rapide,
                          a);
        if (!IsOutilActif(trajectoire, h)) continue;
        Outil* outil = DefinitOutil(h->GetOutil());
        if (!outil) continue;
        // The flag is raised by the first tool move of the run whatever the tool, so a turning
        // tool that comes after a milling move cuts from its own first move.
        const bool premier = !m_bMouvementOutil;
        m_bMouvementOutil = true;
        if (outil->famille == 30) {
            // As in the turning stock's replay, the first move of the run (from where the
            // machine starts) only places a turning tool.
            if (premier) continue;
            PrepareTournage(*outil, mvt, rapide, IsPieceTournante(m_typeMvt));
        }
        // The tool's tip and axis at both ends, in the space of the grids (the first stock's
        // initial placement).
        const NCVecteur3D p0 = m_repereBrut.TransformePoint(mvt.GetRepereDebut().GetOrigine());
        const NCVecteur3D p1 = m_repereBrut.TransformePoint(mvt.GetRepereFin().GetOrigine());
        const NCVecteur3D z0 = m_repereBrut.TourneVecteur(mvt.GetRepereDebut().GetAxeZ());
        const NCVecteur3D z1 = m_repereBrut.TourneVecteur(mvt.GetRepereFin().GetAxeZ());
        PrepareAlertes(p0, p1, z0, z1);
        const float debut[6] = {p0.x, p0.y, p0.z, z0.x, z0.y, z0.z};
        const float fin[6] = {p1.x, p1.y, p1.z, z1.x, z1.y, z1.z};
        if (compteVolume) {
            const int programme = m_courant.GetProgramme(machine, canal);
            const CleVolume& cle = m_cleVolume;
            // The volume removed so far belongs to the previous machine, channel, program and
            // tool, so it is counted before the key is replaced and before this move cuts.
            if (!cle.valide || cle.machine != machine || cle.canal != canal || cle.programme != programme ||
                !MemeOutil(cle.outil, outil->reference)) {
                BilanVolumes();
                m_cleVolume = CleVolume{machine, canal, programme, outil->numero, outil->reference, true};
            }
        }
        ZBMouvementLot mouvement;
        std::copy(debut, debut + 6, mouvement.debut);
        std::copy(fin, fin + 6, mouvement.fin);
        mouvement.identifiant = tag;
        const bool attachement = m_bControleAttachement && outil->avecAttachement && outil->famille != 30;
        // A move is queued only if its tool is swept as one piece, is no turning tool and needs no
        // holder pass; other moves are cut one by one below.
        if (m_nFilsCoupe > 0 && outil->famille != 30 && outil->balayage.nbParties == 0 && !attachement &&
            !IsAlertePossible()) {
            // No grid can raise an alert under this move: it waits for the moves that follow.
            if (m_lot.outil != outil || m_lot.compte != compteVolume) CoupeLot();
            m_lot.outil = outil;
            m_lot.compte = compteVolume;
            m_lot.mouvements.push_back(mouvement);
            // Limits how many moves can wait.
            if (m_lot.mouvements.size() >= TAILLE_LOT) CoupeLot();
            continue;
        }
        // Earlier moves must be in the grids before this one, or it would meet material they have
        // already removed and could raise an alert for it.
        CoupeLot();
        for (size_t s = 0; s < m_sessions.size(); ++s) {
            SelectionneSession(int(s));
            AppliqueMouvements(*m_sessions[s], *outil, &mouvement, 1, int(s) == m_nSessionPrincipale && compteVolume,
                               false);
            SauveSession();
        }
        // The first entry is the contact of the tool, the second that of the holder.
        int contacts[2] = {m_pNoyau->ZBDerniereAlerte, 0};
        if (attachement) {
            // The holder pass, in every session so that every view shows what it removed.
            m_pNoyau->ZBDerniereAlerte = 0;
            for (size_t s = 0; s < m_sessions.size(); ++s) {
                SelectionneSession(int(s));
                AppliqueAttachement(*m_sessions[s], *outil, mouvement, int(s) == m_nSessionPrincipale && compteVolume);
                SauveSession();
            }
            contacts[1] = m_pNoyau->ZBDerniereAlerte;
        }
        if ((contacts[0] || contacts[1]) && a) {
            typedef NCAlerteParam P;
            a->SetAlerte(true);
            static constexpr int detections[] = {0,
                                                 P::DETECTION_BROCHE,
                                                 P::DETECTION_RAPIDE,
                                                 P::DETECTION_NON_COUPANT,
                                                 P::DETECTION_BRIDE,
                                                 P::DETECTION_ATTACHEMENT};
            for (const int contact : contacts) {
                if (!contact) continue;
                // The code of the contact picks the detection: 4 gives the fixture and 5 the
                // holder. A code outside 1 to 5 matches no single detection, so they are all
                // memorised.
                if (contact >= 1 && contact <= 5) {
                    a->SetDetection(detections[contact], true);
                    a->MemoriseDetection(detections[contact]);
                } else {
                    for (int d = 1; d <= P::NOMBRE_DETECTIONS; ++d) a->MemoriseDetection(d);
                }
            }
            if (IsAlerteEtape(*a, true)) {
                a->MemoriseDetections();
                m_alertesEtape.Ajoute(machine, canal, brut, int(i), m_courant.GetLigne(machine, canal),
                                      m_courant.GetProgramme(machine, canal), TextePosition(m_courant), *a);
            }
        }
    }
    if (m_alertesEtape.GetNombre() == 0) return;
    NCTabAlerteDetecte nouvelles;
    // Only the alerts that ExtraitNouvelles sorts out as new, against the run's table, are added
    // to it.
    m_bAlerte = NCTabAlerteDetecte::ExtraitNouvelles(m_alertesEtape, *m_pTabAlertes, nouvelles);
    if (m_bAlerte) NCTabAlerteDetecte::AjouteTout(nouvelles, *m_pTabAlertes);
}

// Mounts or removes an object by its active flag, which the cutting loops read; its grid is kept,
// so a mounted object returns as it was cut. The paired attribute of the plan gets the same flag.
void NCIterateurSimuZb::AvanceMontage(const NCConsult::Record* record)
{
    const auto* r = static_cast<const NCConsult::RecordMontage*>(record);
    NCAttribut* objet = m_etatAffichage.GetAttribut(r->m_nTypeElement, UINT(r->m_nElement));
    if (!objet) return;
    objet->SetActif(r->m_bActif != 0);
    for (NCAttributCorrespondance& c : m_correspondances)
        if (c.moteur == objet && c.gamme) c.gamme->SetActif(r->m_bActif != 0);
    for (std::unique_ptr<NCSimuZBSession>& s : m_sessions) MetAJourVisibilite(*s);
    RedessineTout();
}

// Records an alert about an object rather than about a cut. It goes straight into the run's table,
// under the head, machine and channel of the last move played.
void NCIterateurSimuZb::AlerteObjet(int detection, int objet)
{
    m_bAlerte = true;
    if (!m_pAlertes) return;
    m_pAlertes->RazDetectionsEtape();
    m_pAlertes->SetAlerte(true);
    m_pAlertes->SetDetection(detection, true);
    m_pAlertes->MemoriseDetections();
    m_pTabAlertes->Ajoute(m_nMachine, m_nCanal, objet, m_nTete, m_courant.GetLigne(m_nMachine, m_nCanal),
                          m_courant.GetProgramme(m_nMachine, m_nCanal), TextePosition(m_courant), *m_pAlertes);
}

void NCIterateurSimuZb::AvanceChgPos(const NCConsult::Record* record)
{
    const auto* r = static_cast<const NCConsult::RecordChgPos*>(record);
    NCAttributChgPos* entree = ChercheChgPos(m_chgPos, r->m_nTypeElement, r->m_nElement);
    // Counts how many changes this object has had so far. The first is its initial placement, with
    // which the grids were built, so only later ones can be a real move.
    if (entree) ++entree->nombre;
    const int nombre = entree ? entree->nombre : 0;
    // Every channel of a machine places the plan's objects: a change that leaves the object
    // where the one before put it is no move.
    const bool deplace = !entree || IsDeplacement(*entree, nombre);
    if (r->m_nTypeElement == NCAttribut::BRUT) {
        // A stock moved while several are machined: the grids no longer stand where it is.
        if (m_etatAffichage.GetBruts().GetNombre() > 1 && m_bTousObjets && (!entree || nombre > 1) && deplace)
            AlerteObjet(NCAlerteParam::DETECTION_BRUT_DEPLACE, r->m_nElement);
    } else if (r->m_nTypeElement == NCAttribut::BRIDE) {
        // The first change of a fixture only places it; from the second on, one that really shifts
        // it raises the alert.
        if ((!entree || nombre >= 2) && deplace) AlerteObjet(NCAlerteParam::DETECTION_BRIDE_DEPLACEE, r->m_nElement);
    }
}

bool NCIterateurSimuZb::IsGrilleMontree(const NCSimuZBSession& session, size_t c) const
{
    // The active flag belongs to the object and holds for each view, while hiding is particular to
    // one session.
    return m_correspondances[c].moteur->IsActif() && !session.IsCache(int(c));
}

// Stores the visibility of each grid and returns whether any differs from the last call. The
// return value is therefore true only once for a change.
bool NCIterateurSimuZb::MetAJourVisibilite(NCSimuZBSession& session)
{
    bool change = false;
    for (size_t c = 0; c < m_correspondances.size() && c < size_t(NCSimuZBSession::NB_GRILLES); ++c) {
        const int v = IsGrilleMontree(session, c) ? 1 : 0;
        if (session.GetVisibilite(int(c)) != v) change = true;
        session.SetVisibilite(int(c), v);
    }
    return change;
}

// Sets how the stocks are coloured, and for the two deviation modes renders the part as each
// grid's view sees it, to give the depths to compare with. It returns false, before taking the
// lock, for an unknown mode or a deviation mode without a part.
bool NCIterateurSimuZb::SetAffichageEcarts(int mode, NCObjetCol* piece, const NCRepere3D& repere)
{
    const bool ecart = mode == ZB_AFFICHAGE_ECART || mode == ZB_AFFICHAGE_COMPARAISON;
    if (mode < ZB_AFFICHAGE_OMBRE || mode > ZB_AFFICHAGE_COMPARAISON || (ecart && !piece)) return false;
    Verrouille();
    // The waiting moves are cut first so that the grids are up to date for the new display.
    CoupeLot();
    ZBModele modele;
    if (piece) FacettesObjet(piece, repere, modele.facettes);
    for (std::unique_ptr<NCSimuZBSession>& s : m_sessions) {
        ZBStockageVue& stockage = s->GetStockage();
        for (int c = 0; c < ZB_NB_ECRANS; ++c) {
            const bool stock = size_t(c) < m_correspondances.size() && !IsGrilleBride(c);
            // Fixtures and screens without an object keep the plain shaded display in each mode.
            stockage.modesAffichage[c] = stock ? mode : ZB_AFFICHAGE_OMBRE;
            ZBCarteProfondeur& carte = stockage.cartesReference[c];
            // The old reference map is dropped first, so none is left when the mode no longer
            // needs one.
            carte = ZBCarteProfondeur();
            const ZBGrilleTuiles* g = s->GetGrille(c);
            if (!stock || !ecart || !g->tuiles) continue;
            // The map is two cells larger than the grid in each direction.
            carte.Prepare(g->nx + 2, g->ny + 2, 1, 1);
            ZBRendModele(modele, &g->vue, carte);
        }
    }
    // The band colours of the plan's comparison as they stand now.
    ConstruitPalette();
    m_bPalette = true;
    RedessineTout();
    Deverrouille();
    return true;
}

// Marks each tile of each grid as changed, in all sessions, so that the next update of the zones
// takes the full pictures.
void NCIterateurSimuZb::RedessineTout()
{
    for (std::unique_ptr<NCSimuZBSession>& s : m_sessions) {
        MetAJourVisibilite(*s);
        for (int c = 0; c < NCSimuZBSession::NB_GRILLES; ++c) {
            ZBGrilleTuiles* g = s->GetGrille(c);
            s->GetPlage(c) = ZBPlageModifiee{0, 0, g->tuilesX, g->tuilesY};
        }
    }
}

void NCIterateurSimuZb::MetAJourAffichage()
{
    // What the moves changed stays in each session's ranges until its picture takes it.
    for (std::unique_ptr<NCSimuZBSession>& s : m_sessions)
        if (MetAJourVisibilite(*s)) RedessineTout();
    MetAJourZones();
}

void NCIterateurSimuZb::RestaureAffichage()
{
    // The waiting moves are cut before the full redraw is asked for, so that the restored picture
    // includes them.
    CoupeLot();
    RedessineTout();
}
