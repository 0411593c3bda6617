#pragma once
// The door through which the views, the measuring tool, the comparison and the document reach
// the running Z-buffer engine: every operation finds the engine of the current plan again (its
// simulation thread's engine when the thread runs engine kind 4), runs one engine operation
// under the engine's display lock and, where the pictures changed, asks the frame to refresh
// the Z-buffer pictures after the lock is released. Without such an engine each operation
// does nothing and answers its "no engine" value. Points are model points of the grids' space
// on the view ray: the scene view turns its pixels into them. As the state picking's engine,
// an instance picks the kit's stocks through the kit and the Z-buffer view's stocks through
// the engine, from the point it located under the mouse.
#include <vector>

#include "core/containers/NCListeTabFixe.h"
#include "engines/simulation/NCIterateurSimuZb.h"
#include "machine/state/NCPiquageMoteur.h"

class CGL;
class NCAttribut;
class NCPlansCoupe;
class NCEtat;
class NCGL;
class NCObjetCol;
class NCPointMesure;
class ZBSolid;

class ZBFuncsLib : public NCPiquageMoteur {
public:
    // Every view, wherever a view number is passed.
    enum { TOUTES_VUES = 999999 };
    // The frame's refresh of the Z-buffer pictures of a view (TOUTES_VUES for all), installed
    // by the application; none installed, nothing is refreshed.
    typedef void (*CrochetRafraichit)(int vue);
    static void SetCrochetRafraichit(CrochetRafraichit crochet);

    ~ZBFuncsLib() override = default;

    bool PiqueKit(int x, int y, NCGL* scene, NCAttribut* brut, NCPointMesure& requete) override;
    // The model point of the grids under the pixel: the OpenGL pick's depth in the engine's
    // display state, or the view ray's origin when nothing was drawn there.
    void LocaliseZb(int x, int y, NCGL* scene) override;
    bool PiqueZb(int x, int y, NCGL* scene, NCAttribut* brut, NCPointMesure& requete) override;
    bool SecondZb(NCGL* scene, bool contreNormale, NCPointMesure& requete) override;

    // The Z-buffer engine of the current plan's simulation thread, or null.
    static NCIterateurSimuZb* GetIterateur();
    // An engine and a simulation thread.
    static bool IsActif();
    // True when the plan's simulation takes another engine kind than 4, or kind 4 with one
    // entity attribute in the plan's state (every stock and fixture is then simulated).
    static bool IsTousObjets();

    // The session of the running Z-buffer engine that draws into the scene: the one bound to
    // it or, while no session is bound to a view, the main one; null without an engine, a
    // scene or such a session.
    static NCSimuZBSession* GetSessionScene(const NCGL* scene);
    // True when the scene shows the pictures of a running Z-buffer engine (it has a session).
    static bool IsSceneZBuffer(const NCGL* scene) { return GetSessionScene(scene) != nullptr; }
    // The object under the point, null when nothing is hit.
    static NCAttribut* SelectionneObjet(const NCVecteur3D& point);
    // The picture of a view redrawn at that size.
    static void RedessineVue(int largeur, int hauteur);
    // The record that cut the point becomes the plan's position; false when none did.
    static bool SelectionneEnregistrement(const NCVecteur3D& point);
    // The surface point and normal under the point, taken by the frame into the measure's
    // coordinates, as the measure point's first point, with the record that cut it.
    static bool MesurePoint(const NCVecteur3D& point, const NCRepere3D& repere, NCPointMesure& mesure);
    // The far side of the material under the point along the normal (inwards when the flag
    // is set), as the measure point's second point; the measure point is touched only when
    // it was found.
    static bool MesureEpaisseur(const NCVecteur3D& point, bool interieur, const NCRepere3D& repere,
                                NCPointMesure& mesure);
    // Offcut removal at the point: the piece under it goes, or every other piece with garder.
    static void EnleveChute(const NCVecteur3D& point, bool garder, int vue);
    // The grid under the point written as a stored Z-buffer stock file.
    static void ExporteObjet(const NCVecteur3D& point, const char* chemin);
    // A stored Z-buffer stock file read into a collision object of boxes; no engine needed.
    static bool ImporteObjet(const char* chemin, NCObjetCol& objet);
    // The depth cells of the n-th stock copied into a comparison solid.
    static bool CopieBrut(int stock, ZBSolid& solide);
    // The cut planes of the screens (at most ten) applied and every picture refreshed; false
    // for an empty list.
    static bool AppliquePlansCoupe(const std::vector<NCSectionZb>& sections);
    // The plan's cut planes (in the first stock's own coordinates, or global ones) section
    // the engine's screens, each in its aspect (cut away, or its section shown); an empty
    // list takes every section off. False when no Z-buffer engine runs.
    static bool SectionnePlans(NCListeTabFixe<NCPlansCoupe>& plans, bool global);
    // One plane, as the cut-plane display's sectioning entry takes it.
    static bool SectionnePlan(NCPlansCoupe* plan, bool global);

    // The session of that view: its picture rebuilt (RecalculeVue), or redrawn for the
    // frame's refresh (RedessineVue: through the frame's hook when one is installed, which
    // takes the screens into the windows; TOUTES_VUES every session).
    static void RecalculeVue(int vue);
    static void RedessineVue(int vue);
    // The object (stock, fixture or part) becomes the engine's current object and is hidden
    // in that view if shown, shown if hidden (every view for TOUTES_VUES); then that view is
    // refreshed. The second form works on the current object.
    static void BasculeAffichage(NCAttribut* objet, int vue);
    static void BasculeAffichageCourant(int vue);
    // The object's cells in their plain colour again, every view refreshed; false when the
    // engine has no grid of that object.
    static bool RestaureCouleursObjet(NCAttribut* objet);
    // The engine follows the plan's state after a jump in the records; every view refreshed.
    static void SynchroniseEtat(int record);
    // No run is going, or the scene is the last of the engine's views.
    static bool IsSceneCourante(const CGL* scene);
    // Around a comparison: every scene view in an image mode seen from +1 again with its
    // picture rebuilt (InitialiseVues); one view's picture made again in 8 bits (RestaureVue),
    // or all of them (RestaureVues).
    static void InitialiseVues();
    static void RestaureVue(NCGL* vue);
    static void RestaureVues();

    // The measure markers of a measure of that type from its picked points a and b (global
    // frames; b the tool measure's points): a first click of types 3, 4 and 9 is kept and
    // shown with the next ones, types 6 and 8 show their first point, then both. With no state
    // the markers are cleared and the measure starts again; types 0, 5 and 10 or more clear
    // them and refresh every view. The caller refreshes the views afterwards, except for a
    // clear.
    void AfficheMesure(NCEtat* etat, NCGL* scene, int type, const NCPointMesure* a, const NCPointMesure* b);
    // The marks of a circle measure: its picks under way, each alone, or the three that made
    // the circle once its arc is among the state's measures from the rank premier on.
    static void AfficheMarquesCercle(NCEtat* etat, UINT premier);

private:
    static void Rafraichit(int vue);

    NCVecteur3D m_point;
    bool m_bLocalise = false;
    // What the measure markers remember between clicks.
    int m_nDernierType = 0;
    bool m_bRefait = true;
    bool m_bAttente3 = true, m_bAttente4 = true, m_bAttente9 = true;
    NCVecteur3D m_point3, m_point4, m_direction4, m_point9, m_direction9;
};
