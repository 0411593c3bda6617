/*
 * Reads and checks the frames of a film and supplies the bitmap and AVI streams used by the film
 * writers. A reader takes the file length once, then alternates LitEnTeteImageFilm and
 * LitJpegImageFilm, each leaving the file position where the other expects it. The decoder
 * allocates from the header's numbers, so it must be given a header that came back as LUE.
 */
#include "scene/films/FilmImages.h"

#include "platform/gdi/InfoDib.h"
#include "platform/vfw/JpegMemoire.h"
#include "platform/vfw/WinVfw.h"
#include "services/registry/Avertissements.h"
#include "services/messages/NumerosSimulateur.h"

namespace {

int32_t Lit32(const BYTE* p)
{
    // Bytes are widened to unsigned before shifting, so a high top byte does not overflow a signed
    // int. The bytes 20 00 00 00 (hexadecimal) give 32.
    return int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
}

} // namespace

// A null or unseekable file counts as length 0, which the header reader then reports as FIN.
uint64_t LongueurFichier(FILE* f)
{
    if (!f) return 0;
    const off_t ici = ftello(f);
    if (fseeko(f, 0, SEEK_END) != 0) return 0;
    const off_t fin = ftello(f);
    fseeko(f, ici, SEEK_SET);
    return fin < 0 ? 0 : uint64_t(fin);
}

NCLectureFilm LitEnTeteImageFilm(FILE* f, uint64_t longueur, NCEnTeteImageFilm& e)
{
    if (!f) return NCLectureFilm::FIN;
    const off_t position = ftello(f);
    if (position < 0) return NCLectureFilm::ABIMEE;
    // Tested before reading, so a film that stops exactly between two frames is a normal end and
    // not a short header.
    if (uint64_t(position) >= longueur) return NCLectureFilm::FIN;
    BYTE t[TAILLE_ENTETE_IMAGE_FILM];
    if (std::fread(t, 1, sizeof t, f) != sizeof t) return NCLectureFilm::ABIMEE;
    e.taille = Lit32(t);
    e.precedente = Lit32(t + 4);
    e.longueurJpeg = Lit32(t + 8);
    e.drapeaux = uint32_t(Lit32(t + 12));
    e.x = Lit32(t + 16);
    e.y = Lit32(t + 20);
    e.largeur = Lit32(t + 24);
    e.hauteur = Lit32(t + 28);
    // In a file of 1000 bytes with the header at 100, 868 bytes remain: a JPEG length of 868
    // passes and 869 is refused.
    const uint64_t reste = longueur - uint64_t(position) - TAILLE_ENTETE_IMAGE_FILM;
    if (e.taille != TAILLE_ENTETE_IMAGE_FILM || e.longueurJpeg <= 0 || uint64_t(e.longueurJpeg) > reste)
        return NCLectureFilm::ABIMEE;
    // Each offset must lie strictly before its own header, so following them backwards always
    // moves towards the start.
    if (e.precedente < 0 || (position > 0 && e.precedente >= position) || (position == 0 && e.precedente != 0))
        return NCLectureFilm::ABIMEE;
    // The sides are checked first, then the position is compared with a difference; adding x and
    // largeur could overflow on hostile values.
    if (e.x < 0 || e.y < 0 || e.largeur <= 0 || e.hauteur <= 0 || e.largeur > AVI_COTE_MAXIMUM ||
        e.hauteur > AVI_COTE_MAXIMUM || e.x > AVI_COTE_MAXIMUM - e.largeur || e.y > AVI_COTE_MAXIMUM - e.hauteur)
        return NCLectureFilm::ABIMEE;
    return NCLectureFilm::LUE;
}

bool LitJpegImageFilm(FILE* f, const NCEnTeteImageFilm& e, std::vector<BYTE>& rangees)
{
    std::vector<BYTE> jpeg(size_t(e.longueurJpeg));
    if (std::fread(jpeg.data(), 1, jpeg.size(), f) != jpeg.size()) return false;
    // A frame 5 pixels wide has 15 bytes of colour and a row step of 16.
    const size_t pas = size_t(PasLigne24(e.largeur));
    rangees.assign(pas * size_t(e.hauteur), 0);
    return DecompresseJpeg(jpeg.data(), jpeg.size(), e.largeur, e.hauteur, rangees.data(), pas, false);
}

bool IsDansImageFilm(const NCEnTeteImageFilm& e, int largeur, int hauteur)
{
    // A rectangle wider than the picture makes the difference negative, so no x from 0 up can
    // pass.
    return e.x >= 0 && e.y >= 0 && e.largeur > 0 && e.hauteur > 0 && e.x <= largeur - e.largeur &&
           e.y <= hauteur - e.hauteur;
}

void SignaleFilmAbime(const char* chemin)
{
    AfficheAvertissementTexte(MsgSimulationImpossible::FILM_ABIME, 0, chemin ? chemin : "");
}

// The caller owns the bitmap and must delete it; the pixel pointer is valid only as long as the
// bitmap lives.
HBITMAP CreeImageFilm(int largeur, int hauteur, BITMAPINFOHEADER& e, BYTE** bits)
{
    e = InfoDib24(largeur, hauteur).bmiHeader;
    e.biSizeImage = DWORD(hauteur) * DWORD(PasLigne24(largeur));
    void* pixels = nullptr;
    HDC ecran = CreateCompatibleDC(nullptr);
    HBITMAP image =
        CreateDIBSection(ecran, reinterpret_cast<const BITMAPINFO*>(&e), DIB_RGB_COLORS, &pixels, nullptr, 0);
    DeleteDC(ecran);
    *bits = static_cast<BYTE*>(pixels);
    return image;
}

// On false the video stream may already exist, so the caller has to release whichever streams are
// not null.
bool CreeFluxFilm(PAVIFILE fichier, FOURCC compresseur, const std::vector<BYTE>& format, int largeur, int hauteur,
                  FOURCC gestionnaireTexte, DWORD formatTexte, PAVISTREAM& video, PAVISTREAM& texte)
{
    AVISTREAMINFO iv{};
    iv.fccType = streamtypeVIDEO;
    iv.fccHandler = compresseur;
    iv.dwScale = 1;
    iv.dwRate = 12;
    iv.rcFrame = {0, 0, largeur, hauteur};
    if (AVIFileCreateStream(fichier, &video, &iv) != AVIERR_OK ||
        AVIStreamSetFormat(video, 0, const_cast<BYTE*>(format.data()), LONG(format.size())) != AVIERR_OK)
        return false;
    AVISTREAMINFO it{};
    it.fccType = streamtypeTEXT;
    it.fccHandler = gestionnaireTexte;
    it.dwScale = 1;
    it.dwRate = 12;
    it.rcFrame = {0, 0, largeur, 25};
    return AVIFileCreateStream(fichier, &texte, &it) == AVIERR_OK &&
           AVIStreamSetFormat(texte, 0, &formatTexte, sizeof formatTexte) == AVIERR_OK;
}
