#pragma once
// The profile editor's scene over the shared OpenGL scene base. In 2-D mode it draws the
// document's profile, its dimensions, the edit copy being dragged, the point-snap marker and
// the frame with its grid, and it edits the profile from the mouse (clicks, drags, selection,
// dimension editing, point snapping); in 3-D mode it draws the solid the preview builds.
// Each of the two views owns one.
#include "apps/Kalvex8/NCProfilRepere.h"
#include "core/geometry/NCVecteur2D.h"
#include "scene/gl/NCGL.h"
#include "scene/gl/NCLight.h"

class CWnd;

namespace kalvex {

class Kalvex8Doc;
class NCProfilGraph;

class CScene : public NCGL {
public:
    CScene();
    ~CScene() override;

    void SetMode2D(bool mode2D) { m_mode2D = mode2D; }
    bool IsMode2D() const { return m_mode2D; }
    Kalvex8Doc* GetDocument() const { return m_pDocument; }
    void SetDocument(Kalvex8Doc* document) { m_pDocument = document; }
    NCProfilRepere& GetRepere() { return m_repere; }
    // Scene units per pixel along X, recomputed at every 2-D drawing.
    float GetTaillePixelScene() const { return m_taillePixel; }
    // The drawing area (margin corner, size corner), copied from the document by the views.
    void SetBoite2D(const NCVecteur2D& minimum, const NCVecteur2D& maximum)
    {
        m_min2D = minimum;
        m_max2D = maximum;
    }
    // The view whose window the scene draws in (screen conversions, cursors); not owned.
    void SetVue(CWnd* vue) { m_pVue = vue; }
    // A context of its own buffer (no window system to draw into) is made again at the pane's
    // new size, so that the whole pane is drawn; true when it was.
    bool AjusteContexteHorsEcran(int largeur, int hauteur);
    bool IsPointAccroche() const { return m_accroche; }
    const NCVecteur2D& GetPointAccroche() const { return m_pointAccroche; }

    // Views.
    void CadrageDocument();
    // True while the view is as the last CadrageDocument left it (no zoom or pan since): the
    // 2-D view fits again when its pane changes size.
    bool IsCadrageIntact();
    void PlaceRepere();
    void VueAjustee();
    void VueDessus();
    void VueIsometriqueScene();
    void VueMemorisee();
    float GetHauteurVue() const;
    void DebutCouche(int couche);
    void FinCouche();

    // Window pixels to scene (z 0) and back.
    NCVecteur3D FenetreVersScene(int x, int y) const;
    NCVecteur3D SceneVersFenetre(const NCVecteur3D& p) const;

    // Mouse editing.
    bool ChercheAccroche(const NCVecteur2D& position, NCVecteur2D& point);
    void DessineAccroche();
    void ClicEdition(int x, int y);
    void ClicCote(int x, int y);
    void RelacheEdition(int x, int y);
    void DeplaceCopie(int x, int y, NCProfilGraph* copie);
    void SelectionneElement(int x, int y);

    // The base's slots.
    void DessineRepereCoin() override;
    void InitEtatGL() override;
    void EffaceFond(DWORD couleur) override;
    void DessineScene() override;
    void ActiveLumiere(int i) override;
    void InitLumieres() override;
    bool GetBoite(NCVecteur3D& minimum, NCVecteur3D& maximum, int option) override;
    bool SelectionnePoint(int, int) override { return false; }
    void ActionSelection(int x, int y) override { ClicEdition(x, y); }
    void ActionSelectionSecondaire(int x, int y) override { ClicCote(x, y); }
    void FinManipulations(int x, int y) override { RelacheEdition(x, y); }
    // Manipulations with the editor's cursors.
    void DebutRotationOrigine(int x, int y) override;
    void DebutRotationAxe(int x, int y) override;
    void DebutRotationCentre(int x, int y) override;
    void DebutTranslation(int x, int y) override;
    void DebutZoom(int x, int y) override;
    void FinManipulation(int x, int y) override;
    void FinTranslation(int x, int y) override;
    void FinZoom(int x, int y) override;

private:
    // The origin of the saved view that puts the frame at its place for a zoom.
    NCVecteur3D OrigineRepere(float zoom) const;
    void MetAJourCurseurVue();

    bool m_accroche = false;
    NCVecteur2D m_pointAccroche;
    float m_tailleMarque = 1.0f;
    bool m_mode2D = true;
    float m_profondeurCouche = 0.0f;
    float m_taillePixel = 0.0f;
    NCLight m_lumieres[2];
    Kalvex8Doc* m_pDocument = nullptr;
    NCVecteur2D m_min2D;
    NCVecteur2D m_max2D;
    NCProfilRepere m_repere;
    // The view that the last CadrageDocument set (zoom 0: none yet).
    NCVecteur3D m_origineCadrage;
    float m_zoomCadrage = 0.0f;
    CWnd* m_pVue = nullptr;
};

} // namespace kalvex
