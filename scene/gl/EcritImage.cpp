/*
 * Turns RGB pixels into a JPEG file through libjpeg. EcritImageContexte reads the frame buffer
 * back with LitImageContexte and hands the rows to EcritJpeg, which opens the output and lets
 * Compresse write to its stream. PasLigneImage gives the row stride to both the read-back and the
 * writer, so the two must agree on it. Failures come back as 0.
 */
#include "scene/gl/EcritImage.h"

#include <GL/glew.h>
#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

#include "platform/gl/NCContexteGLHorsEcran.h"
#include "platform/win32/FichierSortie.h"
#include "platform/win32/OuvreFichier.h"

namespace {

struct ErreurJpeg {
    // Must stay the first member: SortieErreur receives only the jpeg_error_mgr pointer and casts
    // it back to the whole structure.
    jpeg_error_mgr gestionnaire;
    std::jmp_buf retour;
    char message[JMSG_LENGTH_MAX > 200 ? JMSG_LENGTH_MAX : 200];
};

// libjpeg requires that error_exit does not return, so this jumps back to the setjmp in Compresse,
// where the value 1 selects the cleanup branch.
void SortieErreur(j_common_ptr info)
{
    auto* erreur = reinterpret_cast<ErreurJpeg*>(info->err);
    (*info->err->format_message)(info, erreur->message);
    std::longjmp(erreur->retour, 1);
}

void Silence(j_common_ptr, int) {}

// Only plain data lives in this frame, as the error path returns through longjmp.
int Compresse(FILE* f, const BYTE* pixels, int largeur, int hauteur, int pas, bool basEnHaut)
{
    jpeg_compress_struct info;
    ErreurJpeg erreur;
    info.err = jpeg_std_error(&erreur.gestionnaire);
    erreur.gestionnaire.error_exit = SortieErreur;
    erreur.gestionnaire.emit_message = Silence;
    if (setjmp(erreur.retour)) {
        jpeg_destroy_compress(&info);
        return 0;
    }
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, f);
    info.image_width = JDIMENSION(largeur);
    info.image_height = JDIMENSION(hauteur);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    info.dct_method = JDCT_FLOAT;
    jpeg_set_quality(&info, 100, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // With hauteur 4 and basEnHaut set, scanlines 0 to 3 take the memory rows 3, 2, 1 and 0.
        const int ligne = basEnHaut ? hauteur - 1 - int(info.next_scanline) : int(info.next_scanline);
        JSAMPROW rangee = const_cast<JSAMPROW>(pixels + size_t(ligne) * size_t(pas));
        jpeg_write_scanlines(&info, &rangee, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return 1;
}

} // namespace

int PasLigneImage(int largeur) { return (3 * largeur + 3) & ~3; }

int EcritJpeg(const BYTE* pixels, const char* chemin, int largeur, int hauteur, int pas, bool basEnHaut)
{
    if (!pixels || !chemin || largeur <= 0 || hauteur <= 0 || pas < 3 * largeur) return 0;
    FichierSortie sortie;
    if (!sortie.OuvreCible(chemin)) return 0;
    const int ecrit = Compresse(sortie.GetFlux(), pixels, largeur, hauteur, pas, basEnHaut);
    // Termine is called only when the compression succeeded, and its own failure also gives 0.
    return ecrit && sortie.Termine() ? 1 : 0;
}

std::vector<BYTE> LitImageContexte(int largeur, int hauteur)
{
    std::vector<BYTE> pixels(size_t(PasLigneImage(largeur)) * size_t(hauteur), 0);
    glPixelTransferi(GL_MAP_COLOR, GL_FALSE);
    // Alignment 4 with no explicit row length makes OpenGL's stride equal PasLigneImage: 5 pixels
    // need 15 bytes and take 16.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glPixelTransferf(GL_RED_SCALE, 1.0f);
    glPixelTransferf(GL_GREEN_SCALE, 1.0f);
    glPixelTransferf(GL_BLUE_SCALE, 1.0f);
    glReadPixels(0, 0, largeur, hauteur, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

int EcritImageContexte(const char* chemin, int largeur, int hauteur, int format)
{
    if (format != 2 || !IsContexteGLCourant() || largeur <= 0 || hauteur <= 0) return 0;
    const std::vector<BYTE> pixels = LitImageContexte(largeur, hauteur);
    // OpenGL's rows come bottom-up: the picture is written upright.
    return EcritJpeg(pixels.data(), chemin, largeur, hauteur, PasLigneImage(largeur), true);
}
