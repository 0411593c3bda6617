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

#include "engines/simulation/NCIterateurSimuZb.h"
#include "machine/state/NCPiquageMoteur.h"

class NCAttribut;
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

private:
    static void Rafraichit(int vue);

    NCVecteur3D m_point;
    bool m_bLocalise = false;
};
