/*
 * Finds the simulation engine afresh for almost every operation, hands it the request and, where
 * the display changed, calls the refresh hook. Picking depends on order: LocaliseZb stores a point
 * in grid space, PiqueZb reads the surface there and SecondZb measures the thickness from that
 * same point. The measure markers depend on earlier clicks too, through the last type, a restart
 * flag and the first points held in the instance. Where this code takes the engine's lock itself,
 * it releases it before asking for a refresh.
 */
#include "engines/zbuffer/fonctions/ZBFuncsLib.h"

#include <algorithm>
#include <atomic>

#include "machine/state/NCPointMesure.h"
#include "engines/simulation/NCCadreSimulation.h"
#include "engines/simulation/NCSimuThread.h"
#include "engines/simulation/NCFichierGrilleZb.h"
#include "engines/simulation/PiloteSimulation.h"
#include "engines/kit/PiquageBrut.h"
#include "engines/zbuffer/kernel/ZBNoyau.h"
#include "machine/state/NCAttributMesure.h"
#include "machine/state/NCEtat.h"
#include "machine/state/NCEtatMesure.h"
#include "machine/state/RequetesEtat.h"
#include "scene/cutplanes/NCPlansCoupe.h"
#include "scene/gl/NCGL.h"
#include "scene/gl/NCGLImage.h"
#include "plan/current/NCGammeSelection.h"
#include "plan/elements/NCGammeSimulation.h"
#include "plan/process/NCGamme.h"

namespace {

// The application's refresh hook, set once at start-up.
std::atomic<ZBFuncsLib::CrochetRafraichit> Crochet{nullptr};

} // namespace

void ZBFuncsLib::SetCrochetRafraichit(CrochetRafraichit crochet) { Crochet = crochet; }

void ZBFuncsLib::Rafraichit(int vue)
{
    // The hook is loaded once into a local, so the pointer tested is the pointer called even if
    // another thread replaces it in between.
    if (CrochetRafraichit c = Crochet) c(vue);
}

NCIterateurSimuZb* ZBFuncsLib::GetIterateur()
{
    // The cast gives null when the current plan is of another class, and the thread lookup is then
    // made with null.
    auto* gamme = dynamic_cast<NCGammeSelection*>(GetGammeCourante());
    NCSimuThread* thread = GetThreadSimulation(gamme);
    if (!thread || thread->GetTypeMoteur() != NCGammeSimulation::SIMULATION_ZBUFFER) return nullptr;
    return dynamic_cast<NCIterateurSimuZb*>(thread->GetIterateur());
}

bool ZBFuncsLib::IsActif() { return GetIterateur() && IsThreadSimulation(); }

bool ZBFuncsLib::IsTousObjets()
{
    NCGamme* gamme = GetGammeCourante();
    if (!gamme || !gamme->GetGammeSimulation()) return false;
    if (gamme->GetGammeSimulation()->GetTypeSimulation() != unsigned(NCGammeSimulation::SIMULATION_ZBUFFER))
        return true;
    NCEtat* etat = gamme->GetEtat(0);
    // For the Z-buffer kind the first state must hold exactly one table: none or two give false,
    // as does a missing state.
    return etat && etat->GetTables().GetNombre() == 1;
}

NCSimuZBSession* ZBFuncsLib::GetSessionScene(const NCGL* scene)
{
    NCIterateurSimuZb* zb = GetIterateur();
    // A count of 0 stands for no engine or no scene as well as no sessions, so the loop is skipped
    // and the exit below is taken before zb is used again.
    const int n = zb && scene ? zb->GetNombreSessions() : 0;
    bool vues = false;
    for (int s = 0; s < n; ++s) {
        const CGL* vue = zb->GetSession(s).GetVue();
        if (vue == scene) return &zb->GetSession(s);
        vues = vues || vue;
    }
    // One session bound to another view is enough to refuse the fallback. With sessions bound to
    // views A and B, scene C gets null. With three unbound sessions, a main index of 2 gives
    // session 2, while -1 or 3 is out of range and gives session 0.
    if (vues || n == 0) return nullptr;
    const int principale = zb->GetSessionPrincipale();
    return &zb->GetSession(principale >= 0 && principale < n ? principale : 0);
}

NCAttribut* ZBFuncsLib::SelectionneObjet(const NCVecteur3D& point)
{
    NCIterateurSimuZb* zb = GetIterateur();
    return zb ? zb->ChoisitObjet(point) : nullptr;
}

void ZBFuncsLib::RedessineVue(int largeur, int hauteur)
{
    if (NCIterateurSimuZb* zb = GetIterateur()) zb->RedessineImage(largeur, hauteur);
}

bool ZBFuncsLib::SelectionneEnregistrement(const NCVecteur3D& point)
{
    NCIterateurSimuZb* zb = GetIterateur();
    return zb && zb->ChoisitRecord(point);
}

bool ZBFuncsLib::MesurePoint(const NCVecteur3D& point, const NCRepere3D& repere, NCPointMesure& mesure)
{
    NCIterateurSimuZb* zb = GetIterateur();
    if (!zb) return false;
    NCAttribut* objet = nullptr;
    NCVecteur3D surface, normale;
    int tag = 0;
    if (!zb->ChoisitPointNormale(point, objet, surface, normale, tag)) return false;
    // The point takes the whole frame, but the normal is only turned, because a shift of origin
    // must not change a direction. The measure is first written here, so a failed pick leaves it
    // as it was.
    mesure.SetPremierPoint(objet, repere.TransformePoint(surface), repere.TourneVecteur(normale), true);
    mesure.m_nRecord = tag;
    return true;
}

bool ZBFuncsLib::MesureEpaisseur(const NCVecteur3D& point, bool interieur, const NCRepere3D& repere,
                                 NCPointMesure& mesure)
{
    NCIterateurSimuZb* zb = GetIterateur();
    if (!zb) return false;
    NCVecteur3D depart, loin;
    if (!zb->MesureEpaisseur(point, interieur, depart, loin)) return false;
    // The direction runs from the near side to the far side and is brought to unit length before
    // it is turned into the measure's frame.
    NCVecteur3D n = loin - depart;
    n.Normalise();
    mesure.SetSecondPoint(repere.TransformePoint(loin), repere.TourneVecteur(n), true);
    return true;
}

void ZBFuncsLib::EnleveChute(const NCVecteur3D& point, bool garder, int vue)
{
    NCIterateurSimuZb* zb = GetIterateur();
    if (!zb) return;
    zb->SupprimeChute(point, garder);
    Rafraichit(vue);
}

void ZBFuncsLib::ExporteObjet(const NCVecteur3D& point, const char* chemin)
{
    if (NCIterateurSimuZb* zb = GetIterateur()) zb->ExporteGrille(point, chemin);
}

bool ZBFuncsLib::ImporteObjet(const char* chemin, NCObjetCol& objet)
{
    // The kernel state lives only for this call, which lets the import work apart from the running
    // engine's grids.
    ZBEtatNoyau noyau;
    ZBLieStockageNoyau(noyau);
    return ChargeGrilleObjet(noyau, chemin, &objet);
}

bool ZBFuncsLib::CopieBrut(int stock, ZBSolid& solide)
{
    NCIterateurSimuZb* zb = GetIterateur();
    return zb && zb->ExporteVersSolide(stock, solide);
}

bool ZBFuncsLib::AppliquePlansCoupe(const std::vector<NCSectionZb>& sections)
{
    NCIterateurSimuZb* zb = GetIterateur();
    // An empty list is refused rather than taken as a request to clear; SectionnePlans does the
    // clearing itself.
    if (!zb || sections.empty()) return false;
    zb->MarqueSections(sections);
    Rafraichit(TOUTES_VUES);
    return true;
}

namespace {

std::vector<NCSectionZb> Sections(NCIterateurSimuZb& zb, NCPlansCoupe* const* plans, UINT n, bool global)
{
    // The grids' model space holds the first stock in its own coordinates.
    const NCRepere3D versModele = global ? zb.RepereGlobalGrilles().Inverse() : NCRepere3D();
    std::vector<NCSectionZb> sections;
    for (UINT i = 0; i < n; ++i) {
        // Null planes are skipped, so the result can be shorter than n, or even empty.
        if (!plans[i]) continue;
        NCSectionZb s;
        s.point = versModele.TransformePoint(plans[i]->GetPoint());
        s.normale = versModele.TourneVecteur(plans[i]->GetNormale());
        s.type = plans[i]->GetAspect();
        sections.push_back(s);
    }
    return sections;
}

} // namespace

bool ZBFuncsLib::SectionnePlans(NCListeTabFixe<NCPlansCoupe>& plans, bool global)
{
    NCIterateurSimuZb* zb = GetIterateur();
    if (!zb) return false;
    std::vector<NCPlansCoupe*> liste;
    for (UINT i = 0; i < plans.GetNombre(); ++i) liste.push_back(plans.Element(i));
    const std::vector<NCSectionZb> sections = Sections(*zb, liste.data(), UINT(liste.size()), global);
    // The test is on the converted list, so a list holding only null planes takes the sections off
    // just as an empty one does.
    if (!sections.empty()) return AppliquePlansCoupe(sections);
    zb->MarqueSections({});
    Rafraichit(TOUTES_VUES);
    return true;
}

bool ZBFuncsLib::SectionnePlan(NCPlansCoupe* plan, bool global)
{
    NCIterateurSimuZb* zb = GetIterateur();
    // A null plane gives false and leaves the present sections in place, unlike the list form,
    // which clears them.
    return zb && plan && AppliquePlansCoupe(Sections(*zb, &plan, 1, global));
}

bool ZBFuncsLib::PiqueKit(int x, int y, NCGL* scene, NCAttribut* brut, NCPointMesure& requete)
{
    return PiqueBrutKit(x, y, scene, brut, requete);
}

void ZBFuncsLib::LocaliseZb(int x, int y, NCGL* scene)
{
    // The flag drops first, so an early return can't leave the point of an earlier pixel in use.
    m_bLocalise = false;
    NCIterateurSimuZb* zb = GetIterateur();
    if (!zb || !scene) return;
    NCEtat& etat = zb->GetEtatAffichage();
    const NCRepere3D versGlobal = etat.GetRepereVue(scene).InverseOrthonorme();
    NCVecteur3D point, direction;
    scene->RayonFenetre(x, y, point, direction);
    int compteur = 1;
    // The objects are numbered before the selection pick, which has to tell them apart.
    NumerotePourSelection(&etat, compteur);
    NCVecteur3D vu;
    // The ray's origin is replaced only on a hit, so a pixel over the background still yields a
    // point on the ray.
    if (scene->Selectionne(x, y, CGL::SELECTION_OBJET, &vu)) point = vu;
    // Two changes of space in turn: the view's inverse frame takes the point to global space, then
    // the inverse of the grids' global frame takes it to grid space, where the engine's picks
    // expect it.
    m_point = zb->RepereGlobalGrilles().InverseOrthonorme().TransformePoint(versGlobal.TransformePoint(point));
    m_bLocalise = true;
}

bool ZBFuncsLib::PiqueZb(int x, int y, NCGL* scene, NCAttribut*, NCPointMesure& requete)
{
    // A point already located is used as it is and x and y are then ignored, so a caller moving to
    // another pixel must call LocaliseZb first.
    if (!m_bLocalise) LocaliseZb(x, y, scene);
    NCIterateurSimuZb* zb = GetIterateur();
    // The point goes in as grid coordinates, and the grids' global frame brings the surface and
    // normal out in global ones.
    return m_bLocalise && zb && MesurePoint(m_point, zb->RepereGlobalGrilles(), requete);
}

bool ZBFuncsLib::SecondZb(NCGL*, bool contreNormale, NCPointMesure& requete)
{
    NCIterateurSimuZb* zb = GetIterateur();
    // There is no pixel here: the thickness is taken at the point left by the last LocaliseZb, and
    // the answer is false if there is none.
    return m_bLocalise && zb && MesureEpaisseur(m_point, contreNormale, zb->RepereGlobalGrilles(), requete);
}

void ZBFuncsLib::RecalculeVue(int vue)
{
    if (NCIterateurSimuZb* zb = GetIterateur()) zb->RafraichitVue(vue);
}

void ZBFuncsLib::RedessineVue(int vue)
{
    NCIterateurSimuZb* zb = GetIterateur();
    if (!zb) return;
    // The frame's refresh draws each window's screens again itself.
    if (Crochet) {
        Rafraichit(vue);
        return;
    }
    if (vue != TOUTES_VUES) {
        zb->RafraichitVue(vue);
        return;
    }
    // Without a hook, every view has to be reached through the sessions; those not bound to a view
    // have no number to pass and are skipped.
    for (int s = 0; s < zb->GetNombreSessions(); ++s)
        if (const CGL* v = zb->GetSession(s).GetVue()) zb->RafraichitVue(v->GetNumeroVue());
}

void ZBFuncsLib::BasculeAffichage(NCAttribut* objet, int vue)
{
    NCIterateurSimuZb* zb = GetIterateur();
    if (!zb) return;
    zb->BasculeAffichageObjet(objet, vue);
    Rafraichit(vue);
}

void ZBFuncsLib::BasculeAffichageCourant(int vue)
{
    NCIterateurSimuZb* zb = GetIterateur();
    if (!zb) return;
    zb->BasculeAffichageCourant(vue);
    Rafraichit(vue);
}

bool ZBFuncsLib::RestaureCouleursObjet(NCAttribut* objet)
{
    NCIterateurSimuZb* zb = GetIterateur();
    // The refresh is reached only when cells were recoloured, so an unknown object costs no
    // redraw.
    if (!zb || !zb->RecoloreObjet(objet)) return false;
    Rafraichit(TOUTES_VUES);
    return true;
}

void ZBFuncsLib::SynchroniseEtat(int)
{
    NCIterateurSimuZb* zb = GetIterateur();
    if (!zb) return;
    // The record number plays no part here: the engine's call takes no argument.
    zb->SynchroniseEtat();
    Rafraichit(TOUTES_VUES);
}

bool ZBFuncsLib::IsSceneCourante(const CGL* scene)
{
    NCIterateurSimuZb* zb = GetIterateur();
    if (!zb) return false;
    // The run's flags and the last session's view are read under one lock, so both describe the
    // same moment.
    zb->Verrouille();
    const NCSimuThread* t = zb->GetThread();
    const bool enCours = t && t->IsEnCours() && !t->IsEnFin() && !t->IsFini();
    const int n = zb->GetNombreSessions();
    const bool derniere = n > 0 && zb->GetSession(n - 1).GetVue() == scene;
    zb->Deverrouille();
    // With an engine but no run under way, any scene gets true; during a run only the last
    // session's does.
    return !enCours || derniere;
}

namespace {

// The scene views of the document, as the simulation's frame lists them.
std::vector<NCGL*> VuesScene()
{
    std::vector<NCGL*> scenes;
    // The engine kind isn't tested here as it is in GetIterateur, so the views are listed for any
    // simulation thread that has a frame.
    NCSimuThread* t = GetThreadSimulation(dynamic_cast<NCGammeSelection*>(GetGammeCourante()));
    if (!t || !t->GetCadre()) return scenes;
    std::vector<CGL*> vues;
    t->GetCadre()->ListeVuesScene(vues);
    for (CGL* v : vues)
        if (auto* s = dynamic_cast<NCGL*>(v)) scenes.push_back(s);
    return scenes;
}

} // namespace

void ZBFuncsLib::InitialiseVues()
{
    for (NCGL* vue : VuesScene()) {
        NCGLImage* image = vue->GetImage();
        // Views already at +1 are passed over, which spares rebuilding their pictures; the refresh
        // after the loop still reaches them.
        if (!vue->IsModeImage() || !image || image->GetSigneComparaison() == 1) continue;
        image->SetSigneComparaison(1);
        vue->AppliqueProjection();
        RecalculeVue(vue->GetNumeroVue());
        Rafraichit(vue->GetNumeroVue());
    }
    Rafraichit(TOUTES_VUES);
}

void ZBFuncsLib::RestaureVue(NCGL* vue)
{
    NCGLImage* image = vue ? vue->GetImage() : nullptr;
    if (!vue || !vue->IsModeImage() || !image) return;
    // The picture is prepared again at the view's present size even when its sign is already +1,
    // so this function has no such shortcut. It must come before the rebuild, which fills the
    // picture.
    image->Prepare(vue->GetLargeur(), vue->GetHauteur(), 8, true);
    image->SetSigneComparaison(1);
    vue->AppliqueProjection();
    RecalculeVue(vue->GetNumeroVue());
    Rafraichit(vue->GetNumeroVue());
}

void ZBFuncsLib::RestaureVues()
{
    for (NCGL* vue : VuesScene()) RestaureVue(vue);
    Rafraichit(TOUTES_VUES);
}

namespace {

// The kind of a circle's picks among the state's measures.
constexpr int POINT_CERCLE = 15;

// A circle's picks as crosses that stand alone: those under way; once the circle is found (its
// arc among the measures from premier on, the picks put aside), the three that made it.
void MarqueCercle(NCIterateurSimuZb& zb, NCEtatMesure* mesures, UINT premier)
{
    zb.EffaceMarques();
    if (!mesures) return;
    const int actives = mesures->CompteMesures(POINT_CERCLE, true);
    bool cercle = false;
    for (UINT i = premier; i < mesures->GetMesures().GetNombre(); ++i)
        cercle = cercle || mesures->GetMesures().Element(i)->GetTypeMesure() == NCAttributMesure::ARC;
    // The picks put aside count only when none is active and an arc was found. One new active pick
    // is enough to return to the picks under way.
    const bool toutes = actives == 0 && cercle;
    const int total = mesures->CompteMesures(POINT_CERCLE, !toutes);
    const int nombre = std::min(toutes ? NCIterateurSimuZb::NB_MARQUES : actives, NCIterateurSimuZb::NB_MARQUES);
    NCVecteur3D points[NCIterateurSimuZb::NB_MARQUES];
    // The last picks are taken, in their order. If NB_MARQUES is 3, a found circle with 7 stored
    // picks reads ranks 4, 5 and 6; two active picks read ranks 0 and 1.
    for (int i = 0; i < nombre; ++i)
        if (NCAttributMesure* m = mesures->ChercheMesure(total - nombre + i, POINT_CERCLE, !toutes))
            points[i] = m->GetRepereGlobal().GetOrigine();
    zb.PoseMarquesPoints(points, nombre);
}

} // namespace

void ZBFuncsLib::AfficheMarquesCercle(NCEtat* etat, UINT premier)
{
    NCIterateurSimuZb* zb = GetIterateur();
    if (!zb || !etat) return;
    // MarqueCercle takes no lock of its own, so it is held here across both the clearing and the
    // placing of the marks.
    zb->Verrouille();
    MarqueCercle(*zb, etat->GetEtatMesure(), premier);
    zb->Deverrouille();
}

void ZBFuncsLib::AfficheMesure(NCEtat* etat, NCGL* scene, int type, const NCPointMesure* a, const NCPointMesure* b)
{
    NCIterateurSimuZb* zb = GetIterateur();
    if (!zb) return;
    if (!etat) {
        // A last type of 0 makes the next marker type count as new, and the three wait flags let
        // types 3, 4 and 9 keep a fresh first point.
        m_nDernierType = 0;
        m_bAttente3 = m_bAttente4 = m_bAttente9 = true;
        zb->EffaceMarques();
        Rafraichit(TOUTES_VUES);
        return;
    }
    if (!scene) return;
    // Picks not supplied are read as a default frame, so the cases below need no null tests.
    const NCRepere3D vide;
    const NCRepere3D& a1 = a ? a->m_premierGlobal : vide;
    const NCRepere3D& a2 = a ? a->m_secondGlobal : vide;
    const NCRepere3D& b1 = b ? b->m_premierGlobal : vide;
    const NCRepere3D& b2 = b ? b->m_secondGlobal : vide;
    zb->Verrouille();
    // These types build up over several clicks, so switching to one of them must start a new
    // series. For type 6 after a reset, the first click is new, sets mark 0 and lowers the flag;
    // the second sets mark 1 and raises it; the third starts again.
    if ((type == 3 || type == 4 || type == 6 || type == 8 || type == 9) && type != m_nDernierType) m_bRefait = true;
    const bool neuve = type != m_nDernierType || m_bRefait;
    auto point = [&](int i, const NCRepere3D& r) {
        const NCVecteur3D p = r.GetOrigine();
        zb->PoseMarque(i, 1, &p);
    };
    auto oriente = [&](int i, const NCVecteur3D& p, const NCVecteur3D& d) { zb->PoseMarque(i, 2, &p, &d); };
    // The first click kept for the next ones; they show it with their own point.
    auto retenu = [&](bool& attente, NCVecteur3D& p, NCVecteur3D* d, bool refait, const NCRepere3D& second) {
        // The first click is stored only while its wait flag is up. That flag rises again only in
        // a call without a state, so the stored point outlives a change of measure type and a
        // third click is again shown against the first.
        if (neuve && attente) {
            zb->EffaceMarques();
            p = a1.GetOrigine();
            if (d) *d = a1.GetAxeZ();
            attente = false;
            if (d)
                oriente(0, p, *d);
            else
                point(0, a1);
            m_bRefait = false;
            return;
        }
        // The stored first mark is placed again along with the new one, since another type may
        // have used mark 0 in the meantime.
        if (!attente) {
            if (d)
                oriente(0, p, *d);
            else
                zb->PoseMarque(0, 1, &p);
        }
        point(1, second);
        m_bRefait = refait;
    };
    switch (type) {
    case 1:
        zb->EffaceMarques();
        point(0, a1);
        m_bRefait = true;
        break;
    case 2:
        zb->EffaceMarques();
        point(0, a1);
        point(1, a2);
        m_bRefait = true;
        break;
    case 3: retenu(m_bAttente3, m_point3, nullptr, true, a1); break;
    case 4: retenu(m_bAttente4, m_point4, &m_direction4, false, a1); break;
    case 6:
        if (neuve) {
            zb->EffaceMarques();
            oriente(0, a1.GetOrigine(), a1.GetAxeZ());
            m_bRefait = false;
        } else {
            oriente(1, a1.GetOrigine(), a1.GetAxeZ());
            m_bRefait = true;
        }
        break;
    case 7:
        zb->EffaceMarques();
        point(0, b1);
        point(1, b2);
        if (type != m_nDernierType) m_bRefait = true;
        break;
    case 8:
        if (neuve) {
            zb->EffaceMarques();
            point(0, b1);
            m_bRefait = false;
        } else {
            point(1, b1);
            m_bRefait = true;
        }
        break;
    case 9: retenu(m_bAttente9, m_point9, &m_direction9, false, b1); break;
    default:
        m_nDernierType = 0;
        zb->EffaceMarques();
        // The lock is released before the refresh, and the return keeps the last type at 0 instead
        // of letting the line after the switch store this one.
        zb->Deverrouille();
        Rafraichit(TOUTES_VUES);
        return;
    }
    // Stored only after the switch, because the tests above compare the new type with that of the
    // previous click.
    m_nDernierType = type;
    zb->Deverrouille();
}
