/*
 * Compresses 24-bit blue-green-red rows to a JPEG held in memory and decodes one back, through
 * libjpeg. Each public function checks its arguments, allocates the row buffer and sets up the
 * error handler, then calls an inner function that does the libjpeg work. An error in the library
 * jumps back into that inner function, which returns false. The public function then destroys the
 * libjpeg object and frees the buffers, on success and failure alike.
 */
#include "platform/vfw/JpegMemoire.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <jpeglib.h>

namespace {

// libjpeg reports an error by calling error_exit, which must not return: it jumps back to
// the call that set the buffer. Nothing with a destructor lives between the two.
struct ErreurJpeg {
    // Must stay first: SortieErreur gets a pointer to this member and casts it to the whole
    // structure.
    jpeg_error_mgr gestionnaire;
    std::jmp_buf retour;
};

[[noreturn]] void SortieErreur(j_common_ptr info) { std::longjmp(reinterpret_cast<ErreurJpeg*>(info->err)->retour, 1); }

// Replaces libjpeg's default, which prints its messages to stderr.
void SansMessage(j_common_ptr) {}

bool Compresse(jpeg_compress_struct& info, const BYTE* pixels, int largeur, int hauteur, size_t pas, bool basEnHaut,
               int qualite, BYTE* ligne, unsigned char** tampon, unsigned long* taille)
{
    ErreurJpeg& erreur = *reinterpret_cast<ErreurJpeg*>(info.err);
    // Set before any other libjpeg call, so that even an error in creating the object lands here.
    if (setjmp(erreur.retour)) return false;
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, tampon, taille);
    info.image_width = JDIMENSION(largeur);
    info.image_height = JDIMENSION(hauteur);
    info.input_components = 3;
#ifdef JCS_EXTENSIONS
    // The library reads the blue-green-red rows as they are: no copy of each row, the same data.
    info.in_color_space = JCS_EXT_BGR;
    (void)ligne;
#else
    info.in_color_space = JCS_RGB;
#endif
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, qualite, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        const int y = int(info.next_scanline);
#ifdef JCS_EXTENSIONS
        // A band of rows a call.
        JSAMPROW rangees[16];
        // With 20 bottom-up rows, the first call passes rows 19 to 4 and the second the last four,
        // 3 to 0.
        const int n = std::min(16, hauteur - y);
        for (int i = 0; i < n; ++i)
            rangees[i] = const_cast<BYTE*>(pixels + size_t(basEnHaut ? hauteur - 1 - (y + i) : y + i) * pas);
        jpeg_write_scanlines(&info, rangees, JDIMENSION(n));
#else
        const BYTE* source = pixels + size_t(basEnHaut ? hauteur - 1 - y : y) * pas;
        for (int x = 0; x < largeur; ++x) {
            // Swaps blue and red, as this build of the library takes red first.
            ligne[3 * x] = source[3 * x + 2];
            ligne[3 * x + 1] = source[3 * x + 1];
            ligne[3 * x + 2] = source[3 * x];
        }
        JSAMPROW rangee = ligne;
        jpeg_write_scanlines(&info, &rangee, 1);
#endif
    }
    jpeg_finish_compress(&info);
    return true;
}

bool Decompresse(jpeg_decompress_struct& info, const BYTE* donnees, size_t taille, int largeur, int hauteur,
                 BYTE* pixels, size_t pas, bool basEnHaut, BYTE* ligne)
{
    ErreurJpeg& erreur = *reinterpret_cast<ErreurJpeg*>(info.err);
    if (setjmp(erreur.retour)) return false;
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, donnees, static_cast<unsigned long>(taille));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) return false;
    // Checked before any row is written, because the caller sized pixels for the expected
    // dimensions and not for those in the data.
    if (int(info.image_width) != largeur || int(info.image_height) != hauteur) return false;
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    // ligne has room for three bytes a pixel.
    if (info.output_components != 3) return false;
    while (info.output_scanline < info.output_height) {
        const int y = int(info.output_scanline);
        JSAMPROW rangee = ligne;
        if (jpeg_read_scanlines(&info, &rangee, 1) != 1) return false;
        // JPEG rows come from the top: with a height of 4 and basEnHaut, row 0 is stored at row 3.
        BYTE* cible = pixels + size_t(basEnHaut ? hauteur - 1 - y : y) * pas;
        for (int x = 0; x < largeur; ++x) {
            cible[3 * x] = ligne[3 * x + 2];
            cible[3 * x + 1] = ligne[3 * x + 1];
            cible[3 * x + 2] = ligne[3 * x];
        }
    }
    jpeg_finish_decompress(&info);
    return true;
}

} // namespace

bool CompresseJpeg(const BYTE* pixels, int largeur, int hauteur, size_t pas, bool basEnHaut, int qualite,
                   std::vector<BYTE>& sortie)
{
    sortie.clear();
    if (!pixels || largeur <= 0 || hauteur <= 0) return false;
    if (qualite < 1) qualite = 1;
    if (qualite > 100) qualite = 100;
    // Plain malloc and free, since a longjmp would not run destructors in the function it leaves.
    BYTE* ligne = static_cast<BYTE*>(std::malloc(size_t(largeur) * 3));
    if (!ligne) return false;
    jpeg_compress_struct info;
    ErreurJpeg erreur;
    // A zeroed object can be destroyed even if its creation failed.
    std::memset(&info, 0, sizeof info);
    info.err = jpeg_std_error(&erreur.gestionnaire);
    erreur.gestionnaire.error_exit = SortieErreur;
    erreur.gestionnaire.output_message = SansMessage;
    // Null and 0 make jpeg_mem_dest allocate the output itself with malloc, hence the free below
    // once the bytes are copied.
    unsigned char* tampon = nullptr;
    unsigned long taille = 0;
    const bool ok = Compresse(info, pixels, largeur, hauteur, pas, basEnHaut, qualite, ligne, &tampon, &taille);
    jpeg_destroy_compress(&info);
    std::free(ligne);
    if (ok && tampon) sortie.assign(tampon, tampon + taille);
    std::free(tampon);
    return ok && !sortie.empty();
}

// pixels must hold hauteur rows of pas bytes. After a failure it may contain part of the image, as
// rows are stored while they are decoded.
bool DecompresseJpeg(const BYTE* donnees, size_t taille, int largeur, int hauteur, BYTE* pixels, size_t pas,
                     bool basEnHaut)
{
    if (!donnees || !taille || !pixels || largeur <= 0 || hauteur <= 0) return false;
    BYTE* ligne = static_cast<BYTE*>(std::malloc(size_t(largeur) * 3));
    if (!ligne) return false;
    jpeg_decompress_struct info;
    ErreurJpeg erreur;
    std::memset(&info, 0, sizeof info);
    info.err = jpeg_std_error(&erreur.gestionnaire);
    erreur.gestionnaire.error_exit = SortieErreur;
    erreur.gestionnaire.output_message = SansMessage;
    const bool ok = Decompresse(info, donnees, taille, largeur, hauteur, pixels, pas, basEnHaut, ligne);
    jpeg_destroy_decompress(&info);
    std::free(ligne);
    return ok;
}
