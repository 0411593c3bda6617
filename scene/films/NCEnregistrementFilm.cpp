/*
 * Records a running view into an AVI film, each picture paired with a text label at the same
 * index. Demarre acquires the bitmap, file, compressor and streams; frames then come from the
 * OpenGL frame buffer through AjouteImage or from memory through AjouteImageBits, and Arrete gives
 * everything back. m_nMarqueur is the gate: while it is negative, both frame methods return at
 * once. The compressor catalogue stays reserved for the whole recording.
 */
#include "scene/films/NCEnregistrementFilm.h"

#include <GL/glew.h>

#include <algorithm>
#include <cstring>

#include "scene/films/FilmImages.h"
#include "scene/films/NCCompressor.h"
#include "scene/settings/NCImageParam.h"

// Image 12 with flags 0x80000001 gives "frame  12,flags=80000001".
CString NCEnregistrementFilm::Libelle(int image, unsigned int drapeaux)
{
    CString texte;
    texte.Format("frame%4d,flags=%08X", image, drapeaux);
    return texte;
}

// Undoes whatever part of Demarre was completed. It must run once per AVIFileInit, because it ends
// with AVIFileExit.
void NCEnregistrementFilm::Libere()
{
    if (m_pVideo) AVIStreamRelease(m_pVideo);
    if (m_pLibelles) AVIStreamRelease(m_pLibelles);
    m_pVideo = m_pLibelles = nullptr;
    if (m_bSequence) ICSeqCompressFrameEnd(&m_compresseur);
    m_bSequence = false;
    // The handle is tested before ICCompressorFree releases the structure, and the catalogue is
    // freed only if this recording had reserved it.
    if (m_pCompresseurs && m_compresseur.hic) m_pCompresseurs->Libere();
    ICCompressorFree(&m_compresseur);
    m_pCompresseurs = nullptr;
    if (m_pFichier) AVIFileRelease(m_pFichier);
    m_pFichier = nullptr;
    if (m_hImage) DeleteObject(m_hImage);
    m_hImage = nullptr;
    m_pBits = nullptr;
    m_format.clear();
    m_derniere.clear();
    m_bDerniere = false;
    AVIFileExit();
}

bool NCEnregistrementFilm::Demarre(const char* chemin, const RECT& client, NCCompressor& compresseurs,
                                   const NCImageParam* reglages, bool imageGL)
{
    // Ends a running recording and sets the marker to -1, so a start that fails below leaves the
    // frame methods inactive.
    Arrete();
    // Frames read from the frame buffer take the surface's own size: a larger one would read
    // rows and columns beyond it, which come out black.
    m_nLargeur = imageGL ? client.right - client.left : Arrondi16(client.right - client.left + 1);
    // For bitmap input the bounds count as inclusive: 0 to 479 gives 480, already a multiple of
    // 16, while 0 to 480 gives 481 and rounds up to 496.
    m_nHauteur = imageGL ? client.bottom - client.top : Arrondi16(client.bottom - client.top + 1);
    m_nPas = PasLigne24(m_nLargeur);
    AVIFileInit();
    int indice = reglages ? int(reglages->GetIndiceCompresseur()) : 0;
    int qualite = reglages ? reglages->GetQualite() : ICQUALITY_DEFAULT;
    const int nombre = compresseurs.CompteCompresseurs();
    // The count is also 0 when the catalogue is busy. Nothing but the AVI library is held yet, so
    // a plain AVIFileExit is enough.
    if (nombre == 0) {
        AVIFileExit();
        return false;
    }
    // A stored index that no longer fits falls back to the first compressor, and the stored
    // quality is dropped with it.
    if (indice >= nombre || indice < 0) {
        indice = 0;
        qualite = ICQUALITY_DEFAULT;
    }

    m_hImage = CreeImageFilm(m_nLargeur, m_nHauteur, m_entete, &m_pBits);
    if (!m_hImage || AVIFileOpen(&m_pFichier, chemin, OF_CREATE | OF_WRITE, nullptr) != AVIERR_OK) {
        Libere();
        return false;
    }

    m_compresseur = COMPVARS{};
    m_compresseur.cbSize = sizeof m_compresseur;
    HIC hic = nullptr;
    ICINFO info{};
    BITMAPINFOHEADER* formatDonne = nullptr;
    bool configurable = false;
    if (!compresseurs.OuvreCompresseur(indice, hic, info, formatDonne, configurable)) {
        Libere();
        return false;
    }
    // Recorded together with the handle as soon as the compressor is open, so that Libere gives
    // both back if a later step fails.
    m_pCompresseurs = &compresseurs;
    m_compresseur.hic = hic;
    m_compresseur.dwFlags = ICMF_COMPVARS_VALID;
    m_compresseur.fccType = ICTYPE_VIDEO;
    m_compresseur.fccHandler = info.fccHandler;
    // Asks for a key frame at least every 15 frames.
    m_compresseur.lKey = 15;
    m_compresseur.lDataRate = 0;
    m_compresseur.lQ = configurable ? qualite : ICQUALITY_DEFAULT;

    const auto* entree = reinterpret_cast<const BITMAPINFO*>(&m_entete);
    const LRESULT taille = ICCompressGetFormatSize(hic, entree);
    if (taille <= 0) {
        Libere();
        return false;
    }
    m_format.assign(size_t(taille), 0);
    auto* format = reinterpret_cast<BITMAPINFO*>(m_format.data());
    if (ICCompressGetFormat(hic, entree, format) != ICERR_OK || ICCompressQuery(hic, entree, format) != ICERR_OK) {
        Libere();
        return false;
    }

    if (!CreeFluxFilm(m_pFichier, info.fccHandler, m_format, m_nLargeur, m_nHauteur, mmioFOURCC('D', 'R', 'A', 'W'), 0,
                      m_pVideo, m_pLibelles)) {
        Libere();
        return false;
    }

    if (ICSeqCompressFrameStart(&m_compresseur, entree)) {
        m_bSequence = true;
        // The only place that opens the gate, once the sequence can accept frames.
        m_nMarqueur = 0;
        m_nImage = 0;
        // Reads the frame buffer immediately, so the OpenGL context must be current when Demarre
        // is called this way.
        if (imageGL) AjouteImage(0);
    }
    return true;
}

void NCEnregistrementFilm::AjouteImage(unsigned int drapeaux)
{
    if (m_nMarqueur < 0 || !m_pBits) return;
    glPixelTransferi(GL_MAP_COLOR, GL_FALSE);
    // Rows padded to 4 bytes match the bitmap's row step.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelTransferf(GL_RED_SCALE, 1.0f);
    glPixelTransferf(GL_GREEN_SCALE, 1.0f);
    glPixelTransferf(GL_BLUE_SCALE, 1.0f);
    // A surface resized since the start is read where it overlaps the frame, its top row on
    // the frame's top row; the rest of the frame keeps the previous frame's pixels.
    GLint vue[4] = {0, 0, m_nLargeur, m_nHauteur};
    glGetIntegerv(GL_VIEWPORT, vue);
    const int largeur = std::min(m_nLargeur, int(vue[2]));
    const int hauteur = std::min(m_nHauteur, int(vue[3]));
    if (largeur > 0 && hauteur > 0) {
        glPixelStorei(GL_PACK_ROW_LENGTH, m_nLargeur);
        // OpenGL and the bitmap both count rows from the bottom. With a frame 480 high, a viewport
        // of 400 is read from row 0 into bitmap row 80, and one of 600 is read from row 120 into
        // bitmap row 0.
        glReadPixels(0, int(vue[3]) - hauteur, largeur, hauteur, GL_BGR, GL_UNSIGNED_BYTE,
                     m_pBits + size_t(m_nHauteur - hauteur) * size_t(m_nPas));
        glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    }
    EcritImage(drapeaux);
}

void NCEnregistrementFilm::AjouteImageBits(const BYTE* bits, int largeur, int hauteur, int pas, unsigned int drapeaux)
{
    // The size must equal the recording's exactly; only the row step may differ, as rows are
    // compared and copied one by one without their padding.
    if (m_nMarqueur < 0 || !m_pBits || !bits || largeur != m_nLargeur || hauteur != m_nHauteur || pas < 3 * largeur)
        return;
    // Films often hold still: the same picture compresses to the same data.
    bool pareille = m_bDerniere;
    for (int y = 0; y < hauteur && pareille; ++y)
        pareille =
            std::memcmp(m_pBits + size_t(y) * size_t(m_nPas), bits + size_t(y) * size_t(pas), size_t(3 * largeur)) == 0;
    if (pareille) {
        // The kept data come from a key frame, which decodes without its predecessors and can
        // therefore be repeated at any index.
        EcritDonnees(m_derniere.data(), LONG(m_derniere.size()), true, drapeaux);
        ++m_nImage;
        return;
    }
    for (int y = 0; y < hauteur; ++y)
        std::memcpy(m_pBits + size_t(y) * size_t(m_nPas), bits + size_t(y) * size_t(pas), size_t(3 * largeur));
    EcritImage(drapeaux);
}

void NCEnregistrementFilm::EcritImage(unsigned int drapeaux)
{
    BOOL cle = FALSE;
    LONG taille = 0;
    // The bitmap has already changed, so the kept data no longer match it; they become valid again
    // only if this frame compresses to a key frame.
    m_bDerniere = false;
    if (void* donnees = ICSeqCompressFrame(&m_compresseur, 0, m_pBits, &cle, &taille)) {
        EcritDonnees(donnees, taille, cle, drapeaux);
        if (cle) {
            const BYTE* d = static_cast<const BYTE*>(donnees);
            m_derniere.assign(d, d + taille);
            m_bDerniere = true;
        }
    }
    // Advances even when compression gave nothing, so labels keep following the number of frames
    // submitted.
    ++m_nImage;
}

void NCEnregistrementFilm::EcritDonnees(const void* donnees, LONG taille, bool cle, unsigned int drapeaux)
{
    AVIStreamWrite(m_pVideo, m_nImage, 1, const_cast<void*>(donnees), taille, cle ? AVIIF_KEYFRAME : 0, nullptr,
                   nullptr);
    const CString libelle = Libelle(m_nImage, drapeaux);
    AVIStreamWrite(m_pLibelles, m_nImage, 1, const_cast<char*>(libelle.c_str()), LONG(libelle.GetLength() + 1),
                   AVIIF_KEYFRAME, nullptr, nullptr);
}

void NCEnregistrementFilm::Arrete()
{
    m_nMarqueur = -1;
    // Without both streams there is no recording to end, and calling Libere would add an
    // AVIFileExit with no matching AVIFileInit.
    if (!m_pVideo || !m_pLibelles) return;
    Libere();
}
