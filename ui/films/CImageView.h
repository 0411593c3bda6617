#pragma once
// The film view: plays back the AVI films that the scene view records and the frame films
// (".lpg", JPEG frames) frame by frame or through the film playback thread, and moves the
// plan to the record of the frame on screen so that the other views follow the film. Its
// picture is a 24-bit one of the film's size: rows top-down for a frame film, bottom-up for an
// AVI film, as their frames come. A frame film's frame may repaint only a rectangle of the
// picture: going back or to a record rebuilds the picture from the last full frame before it.
// Every header, rectangle and size read from a film is bounded by the file and a sane
// maximum; a damaged film is closed.
#include <atomic>
#include <cstdio>
#include <vector>

#include "core/system/NCObjetCritical.h"
#include "engines/simulation/NCVueFilm.h"
#include "platform/ui/CView.h"
#include "platform/vfw/WinVfw.h"
#include "scene/films/FilmImages.h"
#include "ui/ressources/IdentifiantsCommandes.h"

class CCmdUI;
class NCImageParam;
class NCPlayImage;

class CImageView : public CView, public NCObjetCritical, public NCVueFilm {
    DECLARE_DYNCREATE(CImageView)
public:
    CImageView();
    ~CImageView() override;

    // Opens a film (closing the one open): an AVI film when the extension is "avi" in any case,
    // else a frame film; the first frame is read (the next paint shows it). False, with the
    // view closed, when the film cannot be opened or is damaged.
    bool OuvreFilm(const char* chemin);
    void FermeFilm();
    // The stepping commands. Suivante reads a frame and, with "every n-th" on, shows one in n.
    bool Debut();
    bool Suivante() override;
    bool Precedente();
    bool ChangementOutilSuivant();
    // Shows the last frame whose record is at most the given one (frame 0 before the first).
    void AllerAuRecord(UINT record);
    bool IsFin() const;
    // Reads the next frame into the picture; its header (a full rectangle for an AVI frame).
    bool LitImage(NCEnTeteImageFilm& entete);
    // Shows the header's rectangle of the picture and keeps the header as the last shown.
    void AfficheImage(const NCEnTeteImageFilm& entete);

    // The film thread's side (NCVueFilm); while the view plays, the plan is moved through the
    // thread's handshake with the main frame (SetLecteur), else directly.
    void PrepareLecture() override;
    void SetLecture(bool lecture) override { m_bLecture = lecture; }
    bool IsLecture() const override { return m_bLecture; }
    void SetLecteur(NCPlayImage* lecteur) override { m_pLecteur = lecteur; }

    void SetNomFilm(const CString& chemin) { m_sFilm = chemin; }
    bool IsOuvert() const { return m_pFichier || m_pVideo; }
    bool IsAvi() const { return m_bAvi; }
    int GetNumeroImage() const { return m_nImage; }
    int GetLargeur() const { return m_nLargeur; }
    int GetHauteur() const { return m_nHauteur; }
    int GetPas() const { return m_nPas; }
    const std::vector<BYTE>& GetImage() const { return m_image; }
    const NCEnTeteImageFilm& GetDerniereAffichee() const { return m_derniere; }

    void OnDraw(CDC* pDC) override;

protected:
    void OnPremiere();
    void OnPrecedente();
    void OnSuivante();
    void OnChangementOutil();
    void OnLecture();
    void OnArret();
    // The playback settings (ID_FILM_REGLAGES); they apply to the next steps.
    void OnReglages();
    void OnUpdatePremiere(CCmdUI* pCmdUI);
    void OnUpdateSuivante(CCmdUI* pCmdUI);
    void OnUpdateLecture(CCmdUI* pCmdUI);
    void OnUpdateArret(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    // One frame of a frame film as its header gives it.
    struct Trame {
        long position;
        NCEnTeteImageFilm entete;
    };
    // The headers of the frame film from its start (the file position is kept).
    std::vector<Trame> Trames();
    // Rebuilds the picture up to frame k of a frame film (from the last full frame at or
    // before it) and shows it whole; false when it cannot be read.
    bool AfficheTrame(const std::vector<Trame>& trames, size_t k);
    bool LitImageAvi(NCEnTeteImageFilm& entete);
    bool LitImageFilm(NCEnTeteImageFilm& entete);
    // The record flags of AVI frame n; false past the end.
    bool LitDrapeauxAvi(LONG n, uint32_t& drapeaux);
    void CreeImage(int largeur, int hauteur, bool hautEnBas);
    // Shows the whole picture under the header of the last frame read.
    void AfficheTout();
    void DeplaceGamme(uint32_t drapeaux);
    static NCImageParam* ParametresImages();
    bool IsPleine(const NCEnTeteImageFilm& e) const
    {
        return e.x == 0 && e.y == 0 && e.largeur == m_nLargeur && e.hauteur == m_nHauteur;
    }

    CString m_sFilm;
    int m_nSaut = 0;
    bool m_bAvi = false;
    std::vector<BYTE> m_image;
    bool m_bHautEnBas = true;
    AVIFILEINFO m_info{};
    PAVISTREAM m_pVideo = nullptr;
    PAVISTREAM m_pTexte = nullptr;
    PAVIFILE m_pAvi = nullptr;
    PGETFRAME m_pDecodeur = nullptr;
    FILE* m_pFichier = nullptr;
    uint64_t m_nLongueur = 0;
    std::atomic<bool> m_bLecture{false};
    NCPlayImage* m_pLecteur = nullptr;
    int m_nImage = 0;
    int m_nPas = 0, m_nLargeur = 0, m_nHauteur = 0;
    NCEnTeteImageFilm m_derniere{}; // the last shown
    NCEnTeteImageFilm m_lue{};      // the last read
    long m_nPositionLue = 0;
};
