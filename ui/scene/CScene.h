#pragma once
// The 3-D scene of one process plan in one scene view: the plan's world state drawn by its
// display mode, the box the fitted views use (filtered by the saved view's display
// reference), the standard, fitted and tool-tip views, the follow of the stock during a
// simulation (the view slides back onto it while the simulation thread waits), and the
// pause of the simulation around a view change of a live display.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/geometry/NCRepere3D.h"
#include "core/geometry/NCVecteur2D.h"
#include "core/geometry/NCVecteur3D.h"
#include "platform/win32/WinTypes.h"
#include "scene/gl/NCGL.h"

class CWnd;
class MWFuncsLib;
class NCAttribut;
class NCEtat;
class NCGamme;
class NCIterateurSimuZb;
class NCOngletMesures;
class NCPointMesure;
class ZBFuncsLib;
class NCSimuComparaison;

class CScene : public NCGL {
public:
    // The timer of the scene view that drives the recentring animation.
    static constexpr uintptr_t TIMER_ANIMATION = 25;

    CScene();
    ~CScene() override;

    // The plan shown (not owned); the machine base frame of its first machine's fixed base
    // entity is copied into the saved view.
    void SetGamme(NCGamme* gamme);
    NCGamme* GetGamme() const { return m_pGamme; }
    // The plan's simulation state, or none.
    NCEtat* GetEtat() const;
    // The window that shows the scene: redraws go to it.
    // The view window that runs the scene's animation timer.
    void SetVueFenetre(CWnd* fenetre) { m_pFenetre = fenetre; }
    CWnd* GetVueFenetre() const { return m_pFenetre; }

    // 0 wireframe, 1 hidden edges, 2 shaded: the display type of the plan's objects in this
    // scene's view; nothing in display modes 5, 7, 8, 10, 15, 17 and 19.
    void SetStyleAffichage(int style);

    // ---- views ----
    // The box filter of a display reference: 2 machine, 3 table, 4 stock, 5 all tables.
    static int GetFiltreReference(int reference);
    // The box of the state's objects the filter takes (1 all, 2 the view's machine, 4 the
    // view's table, 5 stocks, fixtures and parts, 6 the view's stock, 7 all stocks; others
    // all); false when nothing counts.
    bool GetBoite(NCVecteur3D& min, NCVecteur3D& max, int filtre) override;
    // The box of the saved view's display reference (the region corners of a local kit view).
    void GetSphereEnglobante(NCVecteur3D& centre, float& rayon, int filtre) override;
    void VueAjustee();
    void VueXY();
    void VueXZ();
    void VueYZ();
    // The view from the tool tip of the view's machine and channel; false without one.
    bool VueBoutOutil();
    // Keeps the orientation and brings the tool tip to the window centre.
    void SuitBoutOutil();

    // ---- simulation ----
    bool AvantChangementVue() override;
    bool ApresChangementVue() override;
    // One step of the recentring animation, then the view.
    void AppliqueVue(bool reset = true) override;
    // A view brought onto a sphere for a while (a Z-buffer run's screens show the stocks
    // alone): the view before comes back with RestaureVueAvantCadrage, unless the user moved
    // the framed view since; GetVueDurable is the view a layout keeps meanwhile.
    void CadreTemporairement(const NCVecteur3D& centre, float rayon);
    bool RestaureVueAvantCadrage();
    const NCGLVue& GetVueDurable() const;
    // The OpenGL model: the plan's state (the follow of the stock decided first).
    void DessineScene() override;
    // The plan's light element lights the scene when the plan has one (its ambient level
    // and its active lights); else the viewer's own light.
    void InitLumieres() override;
    void ActiveLumiere(int i) override;
    // The number the simulation thread knows a zoomed local view by, -1 when none.
    int GetZoom() const { return m_nZoom; }
    void SetZoom(int zoom) { m_nZoom = zoom; }
    int GetIndiceVueKit() const { return m_nIndiceVueKit; }
    void SetIndiceVueKit(int indice) { m_nIndiceVueKit = indice; }
    void SetBoiteVueKit(const NCVecteur3D& min, const NCVecteur3D& max);
    int GetOutilMesure() const { return m_nOutilMesure; }
    void SetOutilMesure(int outil) { m_nOutilMesure = outil; }
    bool IsImageKitPerimee() const { return m_bKitPerime; }
    void Invalide() override { m_bKitPerime = true; }
    void Valide() override { m_bKitPerime = false; }
    bool IsImageKitDessinee() const { return m_bImageKit; }

    // ---- kit display ----
    // The kit draws the machined stock into the scene's context itself; the live modes draw
    // again only when the view or projection changed or the image is out of date, and hold
    // the simulation thread's display lock around the kit's calls.
    int DessineVueMode1() override;
    int DessineVueMode2() override;
    int DessineVuePasse3() override;
    int DessineVueMode4() override;
    void DessineVueMode5() override;
    void DessineVueManipulation() override;
    void DessineVueMode6() override;
    void DessineVueMode3() override;
    void DessineVueMode9() override;
    int DessineComparaison();
    int DessineComparaisonSimple();
    // The scene's display mode switched into or out of its comparison form; the old mode.
    static int PasseModeComparaison(CScene* scene);
    static int QuitteModeComparaison(CScene* scene);
    // The comparison display of an OpenGL view (mode 19) with a result of the plan's
    // comparison draws the full render with the result in the world where the stock is;
    // otherwise the modes draw as the base does.
    int Redessine() override;
    // The plan's comparison when it holds a result, or none.
    NCSimuComparaison* GetComparaison() const;
    // The right-click mode in which a click measures the comparison at the point (the
    // comparison dialog's radio), apart from the measure tools and the cut-plane pick.
    static constexpr int MODE_CLIC_COMPARAISON = 12;
    bool IsMesureComparaisonActive() const { return m_nOutilMesure == MODE_CLIC_COMPARAISON; }
    // The deviation the comparison found under the window point written to the measures
    // tab (material left, gouge or on the part); false where the drawn result is not.
    bool MesureComparaison(int x, int y);
    bool IsResultatComparaisonAffiche() const;
    // The kit's camera: the scene's projection stays loaded, the kit gets the view's
    // model-view composed with the frame the plan's state is drawn in.
    void TransmetCameraKit();

    // ---- picking, measures and stock editing ----
    // The point of the state's objects under the window point, into the point record: the
    // attribute hit, the hit's frame (origin the point, Z axis the normal) in global
    // coordinates and relative to the attribute, the record that cut it, and for the rules 1
    // and 2 the second point across the material or along the normal. A stock of a Z-buffer
    // run is picked by the engine; other objects by the OpenGL pick, their collision geometry
    // giving the exact point and normal. False when nothing was hit.
    bool AnalyseSelection(int x, int y, NCPointMesure& point);
    // The matrices of what the view shows, which picks and view rays go through: a Z-buffer
    // picture's own frames (it keeps the framing of its run, whatever the camera does since),
    // else the camera's.
    void AppliqueCadreAffiche();
    // A picture with frames of its own is shown (a Z-buffer run's screen).
    bool IsImageCadree() const;
    // The click of the measure tool at a window point: nothing without a plan; the tool 11
    // point goes to the cut-plane dialog; the tools 1 to 9 measure (refused while the
    // simulation runs).
    void ActionSelection(int x, int y) override;
    // The live displays' click: the distance of the stock's point under the cursor to the
    // compared part (the plan's comparison part), written to the measures tab.
    void MesureKit(int x, int y);
    void Mesure(int x, int y);
    // A click of the cut-plane panel's pick mode: the point under it to the panel.
    void SelectionPlanCoupe(int x, int y);
    // The tab the measure texts go to (not owned); none writes nothing.
    void SetOngletMesures(NCOngletMesures* onglet) { m_pOnglet = onglet; }
    // The progress of the current tool: picks made of the ones it needs.
    int GetEtatMesure();
    // The measure dialog's snap, object kind, name, typed point and frame; false, with a free
    // snap, the object under the cursor, no name and the world's frame, when it is not shown.
    bool LitDialogueMesure(int& accrochage, int& selection, CString& nom, NCVecteur3D& point, NCRepere3D& repere);
    // The measure dialog refreshes itself when it is shown.
    void RafraichitMesure();
    // The tool back to 0; display modes 11 and 13 back to 0.
    void FinSelection() override;
    // The measures' marks in the Z-buffer picture cleared, and the first pick they kept for
    // the next click forgotten (the state's measures were emptied).
    void EffaceMarquesMesureZb();
    // The rotation centre: a marker (placed object of kind 11) put on the picked point;
    // shown or hidden; its position seen from this scene (the origin without a plan).
    bool SelectionnePoint(int x, int y) override;
    void SetCentreRotationActif(bool actif) override;
    NCVecteur3D GetCentreRotation() const override;
    bool IsCentreRotation() const override;
    // The picked stock fragment removed, or kept alone, after an OK of the confirmation.
    void SupprimeChute(int x, int y);
    void GarderCommeBrut(int x, int y);
    // The picked stock of a Z-buffer run written as a stock file; false without a hit or
    // when it could not be written.
    bool SauveBrutSelection(int x, int y, const char* chemin);
    // The point of a Z-buffer run's stocks under the window point, in the grids' space (the
    // view ray cast through the grids); false without a run or a hit.
    bool PointGrillesZb(int x, int y, NCVecteur3D& point);
    // The same with the engine's object hit.
    bool ObjetGrillesZb(int x, int y, NCAttribut*& objet, NCVecteur3D& point);
    // The object of the running Z-buffer engine's picture under the window point, as the
    // attribute of the scene's state; the scene's picked name becomes its pick number there
    // (0 when nothing is found).
    NCAttribut* ChercheObjetZBuffer(int x, int y);
    // The 3-D box of the stock region under a window rectangle (a zoomed local view).
    bool GetBoiteZoneBrut(int gauche, int haut, int droite, int bas, NCVecteur3D& min, NCVecteur3D& max);
    // A picked point under the rectangle: its centre, then pairs of points across it.
    bool ChercheCentreZone(int gauche, int haut, int droite, int bas, NCPointMesure& point);

    // The recentring animation (timer 25 of the scene view, 20 ms, at most 200 counts).
    bool IsAnimationActive() const { return m_animation.actif; }
    int GetCompteAnimation() const { return m_animation.compte; }
    // The event the simulation thread waits on while the animation runs; it deletes it.
    HANDLE PrendEvenementAnimation();
    void ArreteAnimation();

private:
    // The Z-buffer engine of the running simulation, or none.
    NCIterateurSimuZb* GetMoteurZb() const;
    // The attribute of the OpenGL pick at the window point and its 3-D point in the scene.
    NCAttribut* ChoisitAttribut(int x, int y, NCVecteur3D& point);
    // The stock edit of slots 38 and 39 (garder: keep only the picked piece).
    void ModifieBrutSelection(int x, int y, bool garder);
    // The points of a measure click marked in the running Z-buffer engine's picture, as the
    // measures' own objects show them in the other views: the click's point, and for the tool
    // measures the points they found and for a circle its picks (the measures the click
    // added, from premier on).
    void MarqueMesureZb(const NCPointMesure& point, UINT premier);

    // The kit display's common steps: OpenGL made ready and cleared with the background
    // (the colour buffer only when asked); the camera; whether the frames are those of the
    // last kit image, which is then still good; the frames kept as the last kit image's.
    void PrepareKit(bool effaceCouleur);
    void CameraKit();
    bool IsImageKitAJour() const;
    void GardeReperesKit();
    // Runs the kit's renderer under the simulation thread's display lock, after the kit
    // layer's comparison colours when given; false when the lock could not be had (a step
    // holds it while waiting for the interface).
    bool RendKit(int identifiant, bool modele, void (MWFuncsLib::*couleurs)() = nullptr);

    // The comparison's picture turned into world quads (taken again when its version
    // changes), and drawn.
    void ConstruitResultatComparaison(const NCSimuComparaison& comparaison);
    void DessineResultatComparaison();

    // Starts the animation when the followed stock left the window; true when it started.
    bool SuitBrut();
    // The frame of the tool tip of the view's machine and channel; false without one.
    bool RepereBoutOutil(NCRepere3D& repere);

    struct Animation {
        bool actif = false;
        int compte = 0;
        int dernier = 200;
        UINT periode = 20;
        HANDLE evenement = nullptr;
        NCVecteur2D pasPixels;
        NCVecteur3D pasScene;
    };

    NCGamme* m_pGamme = nullptr;
    CWnd* m_pFenetre = nullptr;
    NCRepere3D m_repereKitVue;
    NCRepere3D m_repereKitProjection;
    // The kit camera's model-view, column-major (TransmetCameraKit).
    float m_cameraKit[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    bool m_bKitPerime = false;
    int m_nZoom = -1;
    int m_nIndiceVueKit = -1;
    NCVecteur3D m_coinMin;
    NCVecteur3D m_coinMax;
    Animation m_animation;
    int m_nOutilMesure = 0;
    NCOngletMesures* m_pOnglet = nullptr;
    // What the Z-buffer marks of the measures keep from one click to the next.
    std::unique_ptr<ZBFuncsLib> m_pMarquesZb;
    bool m_bImageKit = false;
    bool m_bPause = false;
    struct ResultatComparaison {
        unsigned version = 0;
        std::vector<float> sommets;
        std::vector<uint8_t> couleurs;
    };
    ResultatComparaison m_resultat;
    bool m_bDessinComparaison = false;
    std::optional<NCGLVue> m_vueAvantCadrage;
    std::optional<NCGLVue> m_vueCadree;
};
