#pragma once
// The OpenGL film view of the Z-buffer engine's picture films (".pic"): its own scene shows
// the decoded 8-bit picture in the image display mode 15, frame by frame or through the film
// playback thread, and showing a frame moves the plan to the frame's record so that the other
// views follow. The picture reader is the view's own kernel state; positions are the frames'
// record numbers.
#include <atomic>
#include <memory>
#include <vector>

#include "core/system/NCObjetCritical.h"
#include "engines/simulation/NCVueFilm.h"
#include "ui/gl/CGLView.h"
#include "ui/scene/CScene.h"
#include "ui/ressources/IdentifiantsCommandes.h"

class CCmdUI;
class NCGamme;
class NCGammeSimulation;
class NCImageParam;
struct ZBEtatNoyau;
struct ZBImage;

class CImageView6 : public CGLView, public NCVueFilm {
    DECLARE_DYNCREATE(CImageView6)
public:
    CImageView6();
    ~CImageView6() override;

    // The picture file of a film name: the name without its extension, with ".pic".
    void SetNomImages(const char* nom);
    // The picture film written for a film name: its extension gives way to ".pic".
    static CString NomImages(const char* nom);
    const CString& GetNomImages() const { return m_sNomImages; }
    // Opens the picture file and shows its first picture; false when it is no picture film.
    bool OuvreImages();
    // The kernel's default colours, before any film was read.
    void PaletteParDefaut();
    // The raster keeps the film's size instead of following the window.
    void SetLieAuFichier(bool lie) { m_bLieAuFichier = lie; }
    bool IsLieAuFichier() const { return m_bLieAuFichier; }

    // Shows the picture as it stands at the last frame whose record is at most r (the first
    // frame before it).
    void AllerAuRecord(UINT record);
    // The next picture and the one before; the next picture of a kind (1 the first, 4 the
    // next tool change). False when there is none.
    bool ImageSuivante();
    bool ImagePrecedente();
    bool CherchePremiere(int genre);
    // The raster into the view's 8-bit image, with the film's colours.
    void CopieImage();
    // The plan to the position shown (and the other film views with it); then a redraw.
    void AfficheImage();

    // The film thread's side.
    void PrepareLecture() override;
    void SetLecture(bool lecture) override { m_bLecture = lecture; }
    bool IsLecture() const override { return m_bLecture; }
    bool Suivante() override;
    bool IsDeplaceeParThread() const override { return true; }
    int GetPositionImage() const override { return m_nPosition; }

    int GetPosition() const { return m_nPosition; }
    // The numbers (records) of the film's frames, in order.
    const std::vector<int>& GetNumeros() const { return m_numeros; }
    bool IsOuvert() const { return m_bOuvert; }
    const ZBImage* GetRaster() const { return m_pRaster; }
    // The colour (blue, green, red) of the raster's pixel, through the film's colours.
    void GetCouleur(int x, int y, BYTE bgr[3]) const;

    // Draws the picture again (under the view's lock: the film thread decodes into it).
    void Redessine();

    NCGL& GetScene() override { return m_scene; }
    int GetObjetScene() const override { return m_scene.GetNumeroVue(); }
    void OnDraw(CDC* pDC) override;
    void OnInitialUpdate() override;

protected:
    void OnSize(UINT nType, int cx, int cy);
    void OnPremiere();
    void OnPrecedente();
    void OnSuivante();
    void OnChangementOutil();
    void OnLecture();
    void OnArret();
    // The playback settings (ID_FILM_REGLAGES); they apply to the next steps.
    void OnReglages();
    void OnUpdateArret(CCmdUI* pCmdUI);
    void OnUpdateHorsLecture(CCmdUI* pCmdUI);
    void OnUpdateLecture(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    // The raster of that size (the old one freed when its size differs).
    void Dimensionne(int largeur, int hauteur);
    // The picture as it stands at frame q.
    bool Decode(int q);
    // The child frame resized, where it stands, for the view to show the whole film.
    void AjusteCadre();
    NCImageParam* GetImages() const;

    CString m_sNomImages;
    CScene m_scene;
    NCObjetCritical m_verrou;
    int m_nSaut = 0;
    std::unique_ptr<ZBEtatNoyau> m_pLecteur;
    ZBImage* m_pRaster = nullptr;
    NCGamme* m_pGamme = nullptr;
    NCGammeSimulation* m_pSimulation = nullptr;
    bool m_bLieAuFichier = false;
    std::atomic<bool> m_bLecture{false};
    bool m_bOuvert = false;
    int m_nPosition = -1;
    // The film's frame numbers, read when it is opened.
    std::vector<int> m_numeros;
};
