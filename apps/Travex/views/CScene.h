#pragma once
// The machine builder's scene: the display state of the machine document (entities, stocks,
// tools), a floor under the machine, the construction points and edges of the information
// view, two lights, and the picks of points and edges that the construction dialogs ask for.
// Camera, manipulation, picking buffers and the redraw sequence are the base's.
#include <functional>
#include <memory>

#include "core/containers/NCListeS.h"
#include "core/geometry/NCRepere3D.h"
#include "scene/gl/NCGL.h"
#include "scene/gl/NCLight.h"

class CWnd;
class NCAttributObjet;
class NCEtat;
class NCListeObjetSelection;
class NCMachineMove;
class NCObjetSelection;
class NCSol;

namespace travex {

// What a pick hands to the dialog that asked for it (message 1091).
struct NCSelectionPiquee {
    int type = 0; // 1 a point, 2 an edge
    NCVecteur3D point;
    NCVecteur3D point2;
    NCObjetSelection* objet = nullptr;
};

// A dialog whose picks build construction geometry (the point and edge dialogs): the
// information view keeps each of its picks as a selection, made when it is new.
class DialogueCreation {
public:
    virtual ~DialogueCreation() = default;
};

class CScene : public NCGL {
public:
    enum { SELECTION_AUCUNE = 0, SELECTION_POINT = 1, SELECTION_ARETE = 2 };

    CScene();
    ~CScene() override;

    void SetMachine(NCMachineMove* machine);
    NCMachineMove* GetMachine() const { return m_pMachine; }
    void SetEtat(NCEtat* etat) { m_pEtat = etat; }
    NCEtat* GetEtat() const { return m_pEtat; }
    void SetObjetsSelection(NCListeObjetSelection* objets) { m_pObjets = objets; }
    NCListeObjetSelection* GetObjetsSelection() const { return m_pObjets; }

    // ---- the floor ----
    NCSol& GetSol() { return *m_pSol; }
    bool IsSolAffiche() const { return m_bSol; }
    void SetSolAffiche(bool affiche) { m_bSol = affiche; }
    // Centred under the machine's box, 1 below its lowest point.
    void PlaceSol();
    // Sized to 1.5 times the diameter of the machine (a multiple of 100), then placed.
    void AjusteSol();

    // Redraws do nothing while drawing is off (the document rebuilds its machine).
    void SetDessin(bool dessin) { m_bDessin = dessin; }
    bool IsDessin() const { return m_bDessin; }
    // The frame of the machine's root entity (the floor's frame).
    const NCRepere3D& GetRepereRacine() const { return m_repereRacine; }
    void SetRepereRacine(const NCRepere3D& repere) { m_repereRacine = repere; }
    // The centre of the state's objects carried by the root frame, and the radius of their box.
    void GetCentreRayon(NCVecteur3D& centre, float& rayon);

    void AffichageFilaire() { AffichageType(0); }
    void AffichageFacettes() { AffichageType(1); }
    void AffichageOmbre() { AffichageType(2); }
    void VueIso() { VuePreetablie(0); }
    void VueXY() { VuePreetablie(1); }
    void VueYZ() { VuePreetablie(2); }
    void VueXZ() { VuePreetablie(3); }

    // ---- lights: one or two directional lights ----
    int GetNombreLumieres() const { return int(m_lumieres.GetNombre()); }
    void UneLumiere();
    void DeuxLumieres();

    // ---- picks for the dialogs ----
    // Hides the dialog and waits for a click on a point (1) or an edge (2).
    void DebutSelection(int mode, CWnd* dialogue);
    // The pick ended: the dialog shown again.
    void FinSelection();
    bool IsSelectionActive() const { return m_nSelection != SELECTION_AUCUNE; }
    int GetModeSelection() const { return m_nSelection; }
    CWnd* GetDialogueSelection() const { return m_pDialogue; }
    NCSelectionPiquee& GetDonneesSelection() { return m_donnees; }
    // A click during a pick: a construction object under the cursor, else a vertex or an edge
    // of the machine; true when the dialog was told.
    bool ClicSelection(int x, int y);
    // The dialog and its children receive the pick data (message 1091).
    void NotifieSelection();
    // What a plain click does outside a pick (the view picks an entity).
    std::function<void(int, int)> m_crochetClic;

    // ---- the marker: the state's placed object of kind 11, a cross on a point of the machine ----
    // The point of the shown geometry under the window point, found: the marker (made when
    // there is none) moves there. False when no point is there (the marker stays).
    bool PlaceMarqueur(int x, int y);
    void SetMarqueurVisible(bool visible);
    bool IsMarqueurVisible() const;
    // Where the marker stands in the scene's frame; the origin without a marker.
    NCVecteur3D GetPositionMarqueur() const;
    // Every marker shown or hidden, and the scene redrawn.
    void AfficheMarqueurs(bool affiche);
    // Some marker is shown.
    bool IsMarqueursAffiches() const;

    // ---- NCGL ----
    int Redessine() override;
    void InitEtatGL() override;
    void DessineScene() override;
    bool GetBoite(NCVecteur3D& minimum, NCVecteur3D& maximum, int option) override;
    void InitLumieres() override;
    void ActiveLumiere(int i) override;
    void ActionSelection(int x, int y) override;
    bool IsRepereCoinAffiche() const override;
    // The base's rotation centre is the marker: picked, shown, turned about.
    bool SelectionnePoint(int x, int y) override { return PlaceMarqueur(x, y); }
    void SetCentreRotationActif(bool actif) override { AfficheMarqueurs(actif); }
    NCVecteur3D GetCentreRotation() const override { return GetPositionMarqueur(); }
    bool IsCentreRotation() const override { return IsMarqueursAffiches(); }

private:
    void AffichageType(int type);
    void VuePreetablie(int vue);
    // The box of the state's shown objects; (-50, -50, -50)-(50, 50, 50) without any.
    void BoiteEtat(NCVecteur3D& min, NCVecteur3D& max);
    // The state's marker; null without one.
    NCAttributObjet* GetMarqueur() const;

    NCMachineMove* m_pMachine = nullptr;
    NCEtat* m_pEtat = nullptr;
    std::unique_ptr<NCSol> m_pSol;
    NCListeObjetSelection* m_pObjets = nullptr;
    bool m_bSol = true;
    bool m_bDessin = true;
    bool m_bBoiteSansSol = false;
    NCLight m_lumiere1;
    NCLight m_lumiere2;
    NCListeS<NCLight*> m_lumieres;
    int m_nSelection = SELECTION_AUCUNE;
    NCSelectionPiquee m_donnees;
    CWnd* m_pDialogue = nullptr;
    bool m_bMontreDialogue = true;
    NCRepere3D m_repereRacine;
};

} // namespace travex
