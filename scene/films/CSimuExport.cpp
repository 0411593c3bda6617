/*
 * Replays a frame film into one persistent bitmap and sends that bitmap through a video compressor
 * into an AVI file. OuvreFilm sizes the bitmap and paints the first frame, CreeAVI then writes it
 * as frame 0, and repeated ExporteImage calls paint and write the following ones until one returns
 * false. LitImage advances m_nImages, from which EcritImage derives the index in both streams, so
 * a frame must be read before it is written.
 */
#include "scene/films/CSimuExport.h"

#include <algorithm>
#include <cstring>

#include "platform/win32/OuvreFichier.h"
#include "scene/settings/NCImageParam.h"

namespace {

// The label of the first frame: "début" in the program's 8-bit text, with its zero.
constexpr char LIBELLE_DEBUT[] = "d\xE9"
                                 "but";

} // namespace

CSimuExport::CSimuExport() { AVIFileInit(); }

// Streams and file are released before AVIFileExit, which must come last because it ends the
// library use begun in the constructor.
CSimuExport::~CSimuExport()
{
    FermeAVI();
    FermeFilm();
    if (m_hImage) DeleteObject(m_hImage);
    AVIFileExit();
}

void CSimuExport::FermeFilm()
{
    if (m_pFilm) std::fclose(m_pFilm);
    m_pFilm = nullptr;
    m_nLongueurFilm = 0;
    m_rangees.clear();
}

// The first header is read twice: once to size the bitmap, then again by LitImage after the
// rewind, this time with its pixels. A first frame 250 wide gives a 256 wide bitmap with rows of
// 768 bytes.
bool CSimuExport::OuvreFilm(const char* nom)
{
    FermeFilm();
    m_sNomFilm = nom ? nom : "";
    m_pFilm = OuvreFichier(m_sNomFilm, "rb");
    if (!m_pFilm) return false;
    m_nLongueurFilm = LongueurFichier(m_pFilm);
    NCEnTeteImageFilm premiere;
    const NCLectureFilm lu = LitEnTeteImageFilm(m_pFilm, m_nLongueurFilm, premiere);
    if (lu != NCLectureFilm::LUE) {
        if (lu == NCLectureFilm::ABIMEE) SignaleFilmAbime(m_sNomFilm);
        FermeFilm();
        return false;
    }
    std::fseek(m_pFilm, 0, SEEK_SET);
    m_nLargeur16 = Arrondi16(premiere.largeur);
    m_nHauteur16 = Arrondi16(premiere.hauteur);
    m_nPas = PasLigne24(m_nLargeur16);
    if (m_hImage) DeleteObject(m_hImage);
    m_hImage = CreeImageFilm(m_nLargeur16, m_nHauteur16, m_entete, &m_pBits);
    m_nImages = 0;
    m_nPositionEnTete = 0;
    NCEnTeteImageFilm entete;
    return m_hImage && LitImage(entete);
}

// Reaching the end of the film returns false but leaves both files open, whereas a damaged frame
// closes them.
bool CSimuExport::LitImage(NCEnTeteImageFilm& entete)
{
    if (!m_pFilm || !m_pBits) return false;
    const long position = std::ftell(m_pFilm);
    const NCLectureFilm lu = LitEnTeteImageFilm(m_pFilm, m_nLongueurFilm, entete);
    if (lu == NCLectureFilm::FIN) return false;
    // A damaged frame ends the export: what was written stays in a closed film.
    if (lu == NCLectureFilm::ABIMEE || !IsDansImageFilm(entete, m_nLargeur16, m_nHauteur16) ||
        !LitJpegImageFilm(m_pFilm, entete, m_rangees)) {
        SignaleFilmAbime(m_sNomFilm);
        FermeAVI();
        FermeFilm();
        return false;
    }
    m_nPositionEnTete = position;
    const size_t pasImage = size_t(PasLigne24(entete.largeur));
    for (int r = 0; r < entete.hauteur; ++r) {
        // Decoded rows run top-down and the bitmap bottom-up, so rows are flipped here. With a
        // bitmap 256 high and y = 10, row 0 of the frame lands on bitmap row 245.
        BYTE* cible = m_pBits + size_t(m_nHauteur16 - entete.y - 1 - r) * size_t(m_nPas) + 3 * size_t(entete.x);
        std::memcpy(cible, m_rangees.data() + size_t(r) * pasImage, 3 * size_t(entete.largeur));
    }
    ++m_nImages;
    return true;
}

// The count already includes the current frame, hence the minus one. A skipped frame still uses up
// its index, so later pictures and labels stay paired.
bool CSimuExport::EcritImage(const char* libelle, LONG taille)
{
    BOOL cle = FALSE;
    LONG octets = 0;
    void* donnees = ICSeqCompressFrame(&m_compresseur, 0, m_pBits, &cle, &octets);
    if (!donnees) return true; // the frame is skipped
    const LONG k = m_nImages - 1;
    if (AVIStreamWrite(m_pVideo, k, 1, donnees, octets, cle ? AVIIF_KEYFRAME : 0, nullptr, nullptr) != AVIERR_OK)
        return false;
    return AVIStreamWrite(m_pTexte, k, 1, const_cast<char*>(libelle), taille, AVIIF_KEYFRAME, nullptr, nullptr) ==
           AVIERR_OK;
}

bool CSimuExport::CreeAVI(const char* nom)
{
    if (!m_pBits || AVIFileOpen(&m_pAvi, nom, OF_CREATE | OF_WRITE, nullptr) != AVIERR_OK) return false;
    // The structure must be zeroed and carry its size before the compressor dialog fills it. If no
    // compressor handle results, the format size is taken as 0 and the creation fails.
    m_compresseur = COMPVARS{};
    m_compresseur.cbSize = sizeof m_compresseur;
    char titre[] = "test Orvanix";
    ICCompressorChoose(nullptr, ICMF_CHOOSE_ALLCOMPRESSORS, &m_entete, nullptr, &m_compresseur, titre);
    const auto* entree = reinterpret_cast<const BITMAPINFO*>(&m_entete);
    const LRESULT taille = m_compresseur.hic ? ICCompressGetFormatSize(m_compresseur.hic, entree) : 0;
    if (taille <= 0) return false;
    m_format.assign(size_t(taille), 0);
    auto* format = reinterpret_cast<BITMAPINFO*>(m_format.data());
    ICCompressGetFormat(m_compresseur.hic, entree, format);
    if (ICCompressQuery(m_compresseur.hic, entree, format) != ICERR_OK) return false;

    if (!CreeFluxFilm(m_pAvi, m_compresseur.fccHandler, m_format, m_nLargeur16, m_nHauteur16,
                      mmioFOURCC('D', 'B', 'A', 'W'), 4, m_pVideo, m_pTexte))
        return false;
    if (!ICSeqCompressFrameStart(&m_compresseur, entree)) return true;
    // Set only after a successful start, since it allows both the frame writing in ExporteImage
    // and the matching ICSeqCompressFrameEnd in FermeAVI.
    m_bSequence = true;
    return EcritImage(LIBELLE_DEBUT, sizeof LIBELLE_DEBUT);
}

bool CSimuExport::ExporteImage()
{
    Verrouille();
    NCEnTeteImageFilm entete;
    bool resultat = LitImage(entete);
    if (resultat && m_bSequence) {
        char libelle[32];
        // The second frame read makes m_nImages 2 and is labelled "frame   1"; the length passed
        // on includes the closing zero.
        std::snprintf(libelle, sizeof libelle, "frame%4d", m_nImages - 1);
        resultat = EcritImage(libelle, LONG(std::strlen(libelle) + 1));
    }
    Deverrouille();
    return resultat;
}

// The sequence ends while the compressor is still held, and the streams are released before the
// file that contains them.
void CSimuExport::FermeAVI()
{
    if (m_bSequence) ICSeqCompressFrameEnd(&m_compresseur);
    m_bSequence = false;
    ICCompressorFree(&m_compresseur);
    if (m_pVideo) AVIStreamRelease(m_pVideo);
    if (m_pTexte) AVIStreamRelease(m_pTexte);
    if (m_pAvi) AVIFileRelease(m_pAvi);
    m_pVideo = m_pTexte = nullptr;
    m_pAvi = nullptr;
    m_format.clear();
}

bool CSimuExport::Relance()
{
    if (m_sNomFilm.IsEmpty())
        if (const NCImageParam* images = GetImageParamCourant()) m_sNomFilm = images->GetCheminFilm();
    if (!m_pFilm) return OuvreFilm(m_sNomFilm);
    // Rewinding does not clear the bitmap; the first frame is simply painted over what is there.
    std::fseek(m_pFilm, 0, SEEK_SET);
    m_nImages = 0;
    NCEnTeteImageFilm entete;
    return LitImage(entete);
}

bool CSimuExport::EstFinFichier()
{
    // A failed ftell gives -1, which would turn into a huge unsigned number and look like the end
    // of the file; it is raised to 0 first.
    return !m_pFilm || LongueurFichier(m_pFilm) <= uint64_t(std::max<long>(std::ftell(m_pFilm), 0));
}
