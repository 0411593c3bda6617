#pragma once
// A comparison screen: one compared view's frame and picture, and the Z-buffer solids drawn
// into it. The first solid is the machined stock; a comparison adds the excess (stock minus
// part) and gouge (part minus stock) solids, or a saved picture coloured by distance.
#include <functional>
#include <memory>
#include <vector>

#include "core/geometry/NCRepere3D.h"
#include "engines/zbuffer/solid/ZBSolid.h"

class NCComparParam;
class NCObjetCol;
class NCOutilLibElement;

class NCEcranZB final : public NCRepere3D {
public:
    // Depth of a cleared picture, and of a cleared saved picture (no distance yet).
    static constexpr float FOND = -100000.0f;
    static constexpr float FOND_ECARTS = 100000.0f;
    // Spans of stock and part nearer than this count as the same surface.
    static constexpr float TOLERANCE_TUILES = 0.001f;

    NCEcranZB();
    ~NCEcranZB() override;
    NCEcranZB(const NCEcranZB&) = delete;
    NCEcranZB& operator=(const NCEcranZB&) = delete;

    // Deletes every solid, the excess and gouge solids and the saved picture.
    void LibereSolides();
    // A new solid appended to the list, given the screen's tool view; the caller sets it up.
    ZBSolid* NouveauSolide();
    // The frame (scene to picture), the view's picture (not owned), its viewing side and the
    // view number.
    void Set(const NCRepere3D& repere, NCImageProfondeur* image, int vue, int sens = 1);
    // Every solid rendered, shaded, over the dirty rectangle or whole.
    void Finalise();
    // The picture drawn again: cleared over the dirty rectangle (or whole), then the solids,
    // or after a comparison its excess and gouge solids (modes 0 and 3) or its saved picture.
    // While a run goes (enCours) the screen's tool, when it is shown in the screen's view, is
    // drawn over the solids where it is nearer, and the rectangle it left is drawn again.
    void MetAJourAffichage(NCComparParam& parametres, bool enCours = false);
    // The tool assembly the screen shows during a run and its frame (scene coordinates).
    void SetOutil(NCOutilLibElement* outil, const NCRepere3D& repere);
    // The tool's pixel rectangle at the last redraw (x0, y0, x1, y1 inclusive); empty is
    // (100000, 100000, -100000, -100000).
    const int* GetRectangleOutil() const { return m_rectangleOutil; }
    // The click at a pixel: every solid of the list hit there is a hit at the depth of the
    // entry it shows; the nearest becomes the picked solid, with the index of that entry in the
    // pixel's list. With no hit the picked solid is none and the index 255; false.
    bool Clique(int x, int y);
    // Selection bits of the picked kind-5 solid, or of every kind-5 solid, cleared or flipped.
    void Deselectionne();
    void InverseSelection();

    // The stock in the first kind-5 solid compared with the part placed by F, in the
    // parameters' mode. The recompute flag clear with distances already known only colours
    // them again; the reuse flag keeps the excess and gouge solids of modes 0 and 3. The stop
    // test, asked between passes and columns, ends a distance map early.
    void CalculeComparaison(NCObjetCol& piece, const NCRepere3D& F, bool recalcule, bool reutilise,
                            NCComparParam& parametres, const std::function<bool()>& arret = {});
    // The saved picture replaced by a copy of the screen's picture.
    void SauveImage();
    // Distances from the reference solid to the part into the saved picture; progressive
    // with that pixel step in mode 2.
    void CalculeDistances(NCObjetCol& piece, const ZBSolid& solidePiece, int pas, NCComparParam& parametres,
                          const std::function<bool()>& arret = {});
    void ColoreDistances(NCComparParam& parametres);

    const std::vector<std::unique_ptr<ZBSolid>>& GetSolides() const { return m_solides; }
    NCImageProfondeur* GetImage() const { return m_pImage; }
    const NCImageProfondeur* GetImageSauvee() const { return m_pImageSauvee.get(); }
    ZBSolid* GetSolidePlus() const { return m_pPlus.get(); }
    ZBSolid* GetSolideMoins() const { return m_pMoins.get(); }
    ZBSolid* GetSolideReference() const { return m_pReference; }
    int GetVue() const { return m_nVue; }
    int GetSens() const { return m_nSens; }

    // Dirty rectangle in tiles (x0, y0, x1, y1); empty unless x0 < x1 and y0 < y1.
    int m_rectangle[4] = {100000, 100000, -100000, -100000};
    bool RectangleVide() const { return !(m_rectangle[0] < m_rectangle[2] && m_rectangle[1] < m_rectangle[3]); }
    ZBSolid* m_pSolideChoisi = nullptr;
    uint8_t m_nIndexChoisi = 255;
    uint8_t m_bActif = 0;

private:
    NCImageProfondeur* m_pImage = nullptr;
    std::vector<std::unique_ptr<ZBSolid>> m_solides;
    std::unique_ptr<ZBSolid> m_pPlus, m_pMoins;
    ZBSolid* m_pReference = nullptr;
    std::unique_ptr<NCImageProfondeur> m_pImageSauvee;
    std::unique_ptr<ZBVueOutil> m_pVueOutil;
    int m_nVue = 0;
    int m_nSens = 1;
    int m_rectangleOutil[4] = {100000, 100000, -100000, -100000};

    // The tool drawn into its own solid and picture and laid over the screen's picture.
    void DessineOutil();

    // Excess and gouge solids made from the part's solid, or with none the kept ones coloured again.
    void CalculeZones(ZBSolid* piece, NCComparParam& parametres);
    void Selection(void (ZBSolid::*operation)());
};
