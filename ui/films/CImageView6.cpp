/*
 * Shows films of 8-bit pictures through an OpenGL scene, with a reader state and a raster that
 * belong to this view alone. The reader decodes into m_pRaster, CopieImage transfers the pixels
 * and colours to the scene's software image, and a redraw displays it. Frames are identified by
 * record number, and moves are searches in m_numeros, which has to be in ascending order. Decoding
 * happens under m_verrou because the film thread calls Suivante; AfficheImage runs after the lock
 * is released, since it can lead back into AllerAuRecord, which takes the lock itself.
 */
#include "ui/films/CImageView6.h"

#include <algorithm>
#include <cstring>

#include "engines/simulation/NCPlayImage.h"
#include "engines/zbuffer/kernel/ZBFilm.h"
#include "engines/zbuffer/kernel/ZBImage.h"
#include "engines/zbuffer/kernel/ZBNoyau.h"
#include "engines/zbuffer/kernel/ZBPalette.h"
#include "plan/current/NCGammeSelection.h"
#include "plan/elements/NCGammeSimulation.h"
#include "plan/process/NCGamme.h"
#include "platform/ui/CCmdUI.h"
#include "platform/win32/WinEvent.h"
#include "scene/settings/NCImageParam.h"
#include "ui/films/ServicesFilms.h"
#include "ui/films/CLectureFilmDlg.h"
#include "ui/films/CommandesFilm.h"
#include "ui/controls/ServicesApplication.h"

namespace {

// The display mode that copies the view's image to the window.
constexpr int MODE_IMAGE = 15;

} // namespace

IMPLEMENT_DYNCREATE(CImageView6, CGLView)

BEGIN_MESSAGE_MAP(CImageView6, CGLView)
ON_WM_SIZE()
ON_COMMAND(ID_FILM_PREMIERE, OnPremiere)
ON_COMMAND(ID_FILM_PRECEDENTE, OnPrecedente)
ON_COMMAND(ID_FILM_SUIVANTE, OnSuivante)
ON_COMMAND(ID_FILM_CHANGEMENT_OUTIL, OnChangementOutil)
ON_COMMAND(ID_FILM_LECTURE, OnLecture)
ON_COMMAND(ID_FILM_ARRET, OnArret)
ON_COMMAND(ID_FILM_REGLAGES, OnReglages)
ON_UPDATE_COMMAND_UI(ID_FILM_REGLAGES, OnUpdateHorsLecture)
ON_UPDATE_COMMAND_UI(ID_FILM_PREMIERE, OnUpdateHorsLecture)
ON_UPDATE_COMMAND_UI(ID_FILM_PRECEDENTE, OnUpdateHorsLecture)
ON_UPDATE_COMMAND_UI(ID_FILM_SUIVANTE, OnUpdateHorsLecture)
ON_UPDATE_COMMAND_UI(ID_FILM_CHANGEMENT_OUTIL, OnUpdateHorsLecture)
ON_UPDATE_COMMAND_UI(ID_FILM_ARRET, OnUpdateArret)
ON_UPDATE_COMMAND_UI(ID_FILM_LECTURE, OnUpdateLecture)
END_MESSAGE_MAP()

CImageView6::CImageView6() : m_pLecteur(std::make_unique<ZBEtatNoyau>())
{
    // The reader state has to be started before any other ZB call uses it; the destructor ends it
    // last, after freeing the raster created with it.
    ZBDemarreNoyau(*m_pLecteur, nullptr);
    m_pGamme = GetGammeCourante();
    m_pSimulation = m_pGamme ? m_pGamme->GetGammeSimulation() : GetSimulationPreferences();
    m_scene.SetMode(MODE_IMAGE);
}

CImageView6::~CImageView6()
{
    ZBLibereImage(&m_pRaster);
    ZBFinNoyau(*m_pLecteur);
    if (NCServicesFilms* app = GetServicesFilms()) app->OublieVuesImage();
}

NCImageParam* CImageView6::GetImages() const { return m_pSimulation ? m_pSimulation->GetImageParam() : nullptr; }

CString CImageView6::NomImages(const char* nom)
{
    // The writer's rule: the extension after the file name's last dot gives way to ".pic".
    std::string film(nom ? nom : "");
    // A dot counts only after the last folder separator: "a.b.avi" becomes "a.b.pic", while
    // "films.v2/part" keeps its folder name and becomes "films.v2/part.pic". A null name gives
    // ".pic".
    const size_t point = film.find_last_of('.'), dossier = film.find_last_of("\\/");
    if (point != std::string::npos && (dossier == std::string::npos || point > dossier)) film.resize(point);
    return (film + ".pic").c_str();
}

void CImageView6::SetNomImages(const char* nom) { m_sNomImages = NomImages(nom); }

void CImageView6::PaletteParDefaut() { ZBInitialisePalette(*m_pLecteur); }

// A raster that already has the size is kept with its pixels. A change of size discards the
// picture, so it has to be decoded again afterwards.
void CImageView6::Dimensionne(int largeur, int hauteur)
{
    if (m_pRaster && m_pRaster->largeur == largeur && m_pRaster->hauteur == hauteur) return;
    ZBLibereImage(&m_pRaster);
    m_pRaster = ZBCreeImage(*m_pLecteur, largeur, hauteur);
}

bool CImageView6::OuvreImages()
{
    m_verrou.Verrouille();
    m_bOuvert = false;
    m_numeros.clear();
    m_pLecteur->ZBNomFilm = m_sNomImages.c_str();
    // An empty list of numbers counts as failure, because AllerAuRecord takes the front element
    // without testing.
    bool ouvert = ZBFilmLitEntete(*m_pLecteur) == 0 && ZBFilmNumeros(*m_pLecteur, m_numeros) && !m_numeros.empty();
    // A raster already sized by the window is kept unless the view is tied to the file; otherwise
    // the size comes from the film.
    if (ouvert && (m_bLieAuFichier || !m_pRaster)) {
        int largeur = 0, hauteur = 0;
        ouvert = ZBFilmTaille(*m_pLecteur, largeur, hauteur);
        if (ouvert) Dimensionne(largeur, hauteur);
    }
    ouvert = ouvert && m_pRaster;
    if (ouvert) {
        const int p = ZBFilmPremiere(*m_pLecteur, -1, m_pRaster, ZB_FILM_PREMIERE);
        ouvert = p >= 0 && std::find(m_numeros.begin(), m_numeros.end(), p) != m_numeros.end();
        m_nPosition = p;
    }
    m_bOuvert = ouvert;
    if (ouvert) CopieImage();
    m_verrou.Deverrouille();
    // Resizing the frame can bring OnSize, which takes the lock and decodes the current position
    // again. The lock is therefore released first, with m_bOuvert and m_nPosition already set.
    if (ouvert && m_bLieAuFichier) AjusteCadre();
    if (ouvert) AfficheImage();
    return ouvert;
}

void CImageView6::AjusteCadre()
{
    // The child frame, where it stands, takes the film's size: a smaller view showed only the
    // film's top left corner, most often the background alone.
    CWnd* cadre = GetParent();
    if (!cadre || !GetSafeHwnd() || !m_pRaster) return;
    CRect vue, fenetre;
    GetClientRect(&vue);
    cadre->GetWindowRect(&fenetre);
    // The borders are the window size less the view size: a 420-pixel window around a 400-pixel
    // view adds 20, so a 640-pixel film gets a 660-pixel frame.
    cadre->SetWindowPos(nullptr, 0, 0, m_pRaster->largeur + fenetre.Width() - vue.Width(),
                        m_pRaster->hauteur + fenetre.Height() - vue.Height(), SWP_NOMOVE | SWP_NOZORDER);
}

void CImageView6::CopieImage()
{
    NCGLImage& image = GetImageLogicielle();
    if (!m_pRaster || !m_pRaster->pixels) return;
    if (image.GetBits() != 8 || !image.GetPixels())
        image.Prepare(std::max(1, m_pRaster->largeur), std::max(1, m_pRaster->hauteur), 8, true);
    // 256 colours of four bytes each.
    BYTE table[1024];
    std::memcpy(table, m_pLecteur->ZBTableCouleurs, sizeof table);
    image.ChargeTableCouleurs(table);
    const int lignes = std::min(image.GetHauteur(), m_pRaster->hauteur);
    const int colonnes = std::min(image.GetLargeur(), m_pRaster->largeur);
    const size_t pas = size_t(NCGLImage::LargeurAlignee(image.GetLargeur()));
    // The two images have different row steps and perhaps different sizes, so the common top left
    // part is copied row by row.
    for (int y = 0; y < lignes; ++y)
        std::memcpy(image.GetPixels() + size_t(y) * pas, m_pRaster->pixels + size_t(y) * size_t(m_pRaster->octetsLigne),
                    size_t(colonnes));
    image.SetCopieComplete(true);
}

void CImageView6::GetCouleur(int x, int y, BYTE bgr[3]) const
{
    bgr[0] = bgr[1] = bgr[2] = 0;
    if (!m_pRaster || x < 0 || y < 0 || x >= m_pRaster->largeur || y >= m_pRaster->hauteur) return;
    // The raster stores colour indices, so the pixel is looked up in the film's table. Coordinates
    // outside the raster have already returned black.
    const RGBQUAD& c = m_pLecteur->ZBTableCouleurs[m_pRaster->pixels[size_t(y) * size_t(m_pRaster->octetsLigne) + x]];
    bgr[0] = c.rgbBlue;
    bgr[1] = c.rgbGreen;
    bgr[2] = c.rgbRed;
}

// With a plan that has a current record, the record is set and the film views are asked to follow
// it; without one, this view just positions itself. A position of -1, before any frame, counts as
// record 0.
void CImageView6::AfficheImage()
{
    if (auto* gamme = dynamic_cast<NCGammeSelection*>(GetGammeCourante())) {
        gamme->SetRecordCourant(UINT(std::max(0, m_nPosition)));
        GetServicesVues().AfficheFilmsAuRecordCourant();
    } else {
        AllerAuRecord(UINT(std::max(0, m_nPosition)));
    }
    if (GetSafeHwnd()) Invalidate(FALSE);
}

bool CImageView6::Decode(int q)
{
    // Every frame numbered up to q, from the last whole one before it.
    if (!m_pRaster) return false;
    ZBFilmVa(*m_pLecteur, q + 1, m_pRaster, -1);
    m_nPosition = q;
    CopieImage();
    return true;
}

void CImageView6::AllerAuRecord(UINT record)
{
    // During playback the film thread drives the position, so requests to follow the plan are
    // ignored.
    if (!m_bOuvert || m_bLecture) return;
    m_verrou.Verrouille();
    // With frames 2, 5 and 9, record 6 gives 5, record 5 gives 5, and record 1 gives 2, the first
    // frame. If that frame is already shown nothing is decoded or redrawn, so a call coming back
    // from AfficheImage costs little.
    auto apres = std::upper_bound(m_numeros.begin(), m_numeros.end(), int(record));
    const int q = apres == m_numeros.begin() ? m_numeros.front() : *(apres - 1);
    const bool change = q != m_nPosition && Decode(q);
    m_verrou.Deverrouille();
    if (change && GetSafeHwnd()) Invalidate(FALSE);
}

bool CImageView6::ImageSuivante()
{
    if (!m_bOuvert || !m_pRaster) return false;
    m_verrou.Verrouille();
    const int p = ZBFilmSuivante(*m_pLecteur, m_nPosition, m_pRaster);
    if (p >= 0) {
        m_nPosition = p;
        CopieImage();
    }
    m_verrou.Deverrouille();
    if (p < 0) return false;
    AfficheImage();
    return true;
}

bool CImageView6::ImagePrecedente()
{
    if (!m_bOuvert) return false;
    m_verrou.Verrouille();
    // With frames 2, 5 and 9 and position 5, the search lands on 5 and the frame before it is 2.
    // At position 2 it lands on the start, and the result is false without decoding.
    auto ici = std::lower_bound(m_numeros.begin(), m_numeros.end(), m_nPosition);
    const bool fait = ici != m_numeros.begin() && Decode(*(ici - 1));
    m_verrou.Deverrouille();
    if (fait) AfficheImage();
    return fait;
}

bool CImageView6::CherchePremiere(int genre)
{
    if (!m_bOuvert || !m_pRaster) return false;
    m_verrou.Verrouille();
    // The first picture is sought from before the film; the other kinds are sought from the
    // current position.
    const int depart = genre == ZB_FILM_PREMIERE ? -1 : m_nPosition;
    const int p = ZBFilmPremiere(*m_pLecteur, depart, m_pRaster, genre);
    // The reader answers 1 for a file that is no film: only a frame of the film counts.
    const bool trouve = p >= 0 && std::binary_search(m_numeros.begin(), m_numeros.end(), p);
    if (trouve) {
        m_nPosition = p;
        CopieImage();
    }
    m_verrou.Deverrouille();
    if (trouve) AfficheImage();
    return trouve;
}

void CImageView6::PrepareLecture()
{
    // A name already set leaves the film and its position as they are, so playback carries on from
    // the picture shown.
    if (!m_sNomImages.IsEmpty()) return;
    if (NCImageParam* images = GetImages()) SetNomImages(images->GetCheminFilm());
    OuvreImages();
}

// Unlike ImageSuivante, this neither moves the plan nor invalidates the window: it only updates
// the position and the image.
bool CImageView6::Suivante()
{
    if (!m_bOuvert || !m_pRaster) return false;
    m_verrou.Verrouille();
    int p = ZBFilmSuivante(*m_pLecteur, m_nPosition, m_pRaster);
    if (p < 0) {
        m_verrou.Deverrouille();
        return false;
    }
    m_nPosition = p;
    // With "every n-th" on, n pictures are read for one shown.
    const NCImageParam* images = GetImages();
    const int n = images && images->IsPasImage() ? int(std::max(1u, images->GetValeurPasImage())) : 1;
    // With n = 3 the read above counts as the first and the loop makes two more. If the film ends
    // part way, the last picture read is still shown and the result is true; the next call then
    // returns false.
    for (m_nSaut = 1; m_nSaut < n; ++m_nSaut) {
        p = ZBFilmSuivante(*m_pLecteur, m_nPosition, m_pRaster);
        if (p < 0) break;
        m_nPosition = p;
    }
    CopieImage();
    m_nSaut = 0;
    m_verrou.Deverrouille();
    return true;
}

void CImageView6::OnInitialUpdate()
{
    CGLView::OnInitialUpdate();
    m_scene.SetMode(MODE_IMAGE);
}

void CImageView6::Redessine()
{
    // Keeps the film thread from overwriting the image while the scene draws it.
    m_verrou.Verrouille();
    m_scene.Redessine();
    m_verrou.Deverrouille();
}

void CImageView6::OnDraw(CDC*) { Redessine(); }

void CImageView6::OnSize(UINT nType, int cx, int cy)
{
    // While a film plays, a raster that follows the window would be replaced by the resize, so the
    // message is dropped altogether.
    if (m_bLecture && !m_bLieAuFichier) return;
    CGLView::OnSize(nType, cx, cy);
    if (cx <= 0 || cy <= 0) return;
    m_verrou.Verrouille();
    if (!m_bLieAuFichier) {
        Dimensionne(cx, cy);
        m_scene.SetMode(MODE_IMAGE);
    }
    NCGLImage& image = GetImageLogicielle();
    image.Prepare(cx, cy, 8, true);
    // The background: the first black entry of the colours.
    BYTE fond = 0;
    for (int i = 0; i < 256; ++i) {
        const RGBQUAD& c = m_pLecteur->ZBTableCouleurs[i];
        if (c.rgbBlue == 0 && c.rgbGreen == 0 && c.rgbRed == 0) {
            fond = BYTE(i);
            break;
        }
    }
    if (image.GetPixels())
        std::memset(image.GetPixels(), fond,
                    size_t(NCGLImage::LargeurAlignee(image.GetLargeur())) * image.GetHauteur());
    // The image has just been prepared again and the raster may be new, so the current frame has
    // to be decoded and copied once more.
    if (m_bOuvert && m_nPosition >= 0) Decode(m_nPosition);
    m_verrou.Deverrouille();
    Invalidate(FALSE);
}

void CImageView6::OnPremiere()
{
    if (m_bLecture) return;
    m_nSaut = 0;
    ArreteLectureFilm();
    CherchePremiere(ZB_FILM_PREMIERE);
}

void CImageView6::OnPrecedente()
{
    if (!m_bLecture) ImagePrecedente();
}

void CImageView6::OnSuivante()
{
    if (!m_bLecture) ImageSuivante();
}

void CImageView6::OnChangementOutil()
{
    if (!m_bLecture) CherchePremiere(ZB_FILM_CHANGEMENT_OUTIL);
}

void CImageView6::OnLecture() { LanceLectureFilm(this, m_bLecture, GetImages()); }

void CImageView6::OnArret()
{
    if (m_bLecture) ArreteLectureFilm();
}

void CImageView6::OnUpdateArret(CCmdUI* pCmdUI) { pCmdUI->Enable(m_bLecture); }

void CImageView6::OnUpdateHorsLecture(CCmdUI* pCmdUI) { pCmdUI->Enable(!m_bLecture); }

// Playing stays available with no film open, since PrepareLecture can open the one named in the
// settings.
void CImageView6::OnUpdateLecture(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }

void CImageView6::OnReglages()
{
    CLectureFilmDlg dialogue(GetImages(), this);
    dialogue.DoModal();
}
