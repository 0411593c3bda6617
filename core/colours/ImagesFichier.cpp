/*
 * Reads and writes picture files for the two image hooks, choosing a decoder from the first bytes
 * and an encoder from the extension. In LitImageFichier, FF D8 leads to DecodeJpeg and BM to
 * NCBitmap's own loader; anything else is identified, read whole into memory and decoded there.
 * EcritImageFichier streams JPEG straight to the output file but encodes the remaining formats
 * before one is opened. Both JPEG routines turn libjpeg's fatal errors into a false result through
 * setjmp and longjmp. InstalleCrochetsImage must have run before NCBitmap can load formats other
 * than BMP.
 */
#include "core/colours/ImagesFichier.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include <jpeglib.h>

#include "core/colours/CrochetsImage.h"
#include "core/colours/FormatsImage.h"
#include "core/colours/NCBitmap.h"
#include "platform/win32/FichierSortie.h"
#include "platform/win32/WinFile.h"
#include "platform/win32/OuvreFichier.h"

namespace {

// The manager is the first member, so the jpeg_error_mgr pointer that libjpeg keeps in info->err
// can be cast back to the whole structure. Moving it would break that cast.
struct ErreurJpeg {
    jpeg_error_mgr gestionnaire;
    std::jmp_buf retour;
};

// libjpeg requires that error_exit does not return, so control jumps to the setjmp of the running
// decode or encode, which then sees 1, destroys its libjpeg object and returns false.
void SortieErreurJpeg(j_common_ptr info) { std::longjmp(reinterpret_cast<ErreurJpeg*>(info->err)->retour, 1); }

void SilenceJpeg(j_common_ptr, int) {}

// Decodes a JPEG stream into the bitmap. Only plain data lives in this frame, as the error
// path returns through longjmp.
bool DecodeJpeg(FILE* f, NCBitmap& bitmap)
{
    jpeg_decompress_struct info;
    ErreurJpeg erreur;
    info.err = jpeg_std_error(&erreur.gestionnaire);
    erreur.gestionnaire.error_exit = SortieErreurJpeg;
    erreur.gestionnaire.emit_message = SilenceJpeg;
    // Armed before the decompressor is created, since the libjpeg calls below may end here.
    if (setjmp(erreur.retour)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, f);
    jpeg_read_header(&info, TRUE);
    // One component is grey and three are colour, and libjpeg can turn both into RGB; a
    // four-component CMYK file is refused.
    if (info.num_components != 3 && info.num_components != 1) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    if (info.output_components != 3 || info.output_width == 0 || info.output_height == 0 || info.output_width > 32768 ||
        info.output_height > 32768) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    const int l = int(info.output_width), h = int(info.output_height);
    bitmap.Cree(l, h);
    // The row comes from libjpeg's image pool, so jpeg_destroy_decompress frees it on the error
    // path too.
    JSAMPARRAY ligne =
        (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE, info.output_width * 3, 1);
    while (info.output_scanline < info.output_height) {
        // With h = 4, scanline 0 goes to row 3 and scanline 3 to row 0. The row is worked out
        // before the read because jpeg_read_scanlines advances output_scanline.
        const int y = h - 1 - int(info.output_scanline); // rows are stored bottom-up
        jpeg_read_scanlines(&info, ligne, 1);
        BYTE* p = bitmap.GetPixels() + size_t(y) * bitmap.GetTailleLigne();
        for (int x = 0; x < l; ++x) {
            // libjpeg delivers red, green, blue; the bitmap stores blue, green, red.
            p[3 * x] = ligne[0][3 * x + 2];
            p[3 * x + 1] = ligne[0][3 * x + 1];
            p[3 * x + 2] = ligne[0][3 * x];
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

bool EncodeJpeg(FILE* f, const NCBitmap& bitmap)
{
    jpeg_compress_struct info;
    ErreurJpeg erreur;
    info.err = jpeg_std_error(&erreur.gestionnaire);
    erreur.gestionnaire.error_exit = SortieErreurJpeg;
    erreur.gestionnaire.emit_message = SilenceJpeg;
    if (setjmp(erreur.retour)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, f);
    info.image_width = JDIMENSION(bitmap.GetLargeur());
    info.image_height = JDIMENSION(bitmap.GetHauteur());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    jpeg_start_compress(&info, TRUE);
    JSAMPARRAY ligne =
        (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE, info.image_width * 3, 1);
    while (info.next_scanline < info.image_height) {
        // The same flip as in decoding: JPEG starts with the top row, which is the bitmap's last.
        const int y = bitmap.GetHauteur() - 1 - int(info.next_scanline);
        for (int x = 0; x < bitmap.GetLargeur(); ++x) {
            // Reading through GetPixel lets palette images be encoded by the same loop, as it
            // resolves the index to 0x00RRGGBB.
            const DWORD c = bitmap.GetPixel(x, y);
            ligne[0][3 * x] = JSAMPLE(c >> 16);
            ligne[0][3 * x + 1] = JSAMPLE(c >> 8);
            ligne[0][3 * x + 2] = JSAMPLE(c);
        }
        jpeg_write_scanlines(&info, ligne, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

bool LitBmp24(const char* nom, NCBitmap& bitmap)
{
    // Loading into a local bitmap keeps a BMP of another depth from reaching the caller's.
    NCBitmap lu;
    if (!lu.ChargeFichier(nom) || lu.GetBits() != 24) return false;
    bitmap = lu;
    return true;
}

} // namespace

bool LitImageFichier(const char* nom, NCBitmap& bitmap)
{
    FILE* f = nom ? OuvreFichier(nom, "rb") : nullptr;
    if (!f) {
        bitmap.Cree(0, 0);
        return false;
    }
    uint8_t tete[8] = {};
    const size_t lus = std::fread(tete, 1, sizeof tete, f);
    bool ok = false;
    if (lus >= 2 && tete[0] == 0xFF && tete[1] == 0xD8) {
        // The probe above has consumed up to eight bytes, and the decoder needs the stream from
        // its start.
        std::rewind(f);
        ok = DecodeJpeg(f, bitmap);
        std::fclose(f);
    } else if (lus >= 2 && tete[0] == 'B' && tete[1] == 'M') {
        std::fclose(f);
        ok = LitBmp24(nom, bitmap);
    } else {
        // The format is known from the first bytes and the TGA footer before the file is read.
        uint8_t pied[18];
        // After the seek the position is the file size minus 18, so 26 or more means at least 44
        // bytes: room for TGA's 18-byte header and 26-byte footer. The 18 bytes read are the end
        // of that footer, where its signature stands.
        const bool aPied = std::fseek(f, -long(sizeof pied), SEEK_END) == 0 && std::ftell(f) >= 26 &&
                           std::fread(pied, 1, sizeof pied, f) == sizeof pied;
        const NCFormatImage format = ReconnaitFormatImage(tete, lus, aPied ? pied : nullptr, nom);
        std::vector<uint8_t> donnees;
        bool lu = format != NCFormatImage::Inconnu && std::fseek(f, 0, SEEK_SET) == 0;
        uint8_t bloc[65536];
        for (size_t n; lu && (n = std::fread(bloc, 1, sizeof bloc, f)) > 0;)
            donnees.insert(donnees.end(), bloc, bloc + n);
        // fread returns 0 both at the end of the file and on an error; ferror tells the two apart.
        lu = lu && !std::ferror(f);
        std::fclose(f);
        ok = lu && LitImageFormat(format, donnees.data(), donnees.size(), bitmap);
    }
    if (!ok) bitmap.Cree(0, 0);
    return ok;
}

bool EcritImageFichier(const char* nom, NCBitmap& bitmap)
{
    const CString cible(nom ? nom : "");
    // IsVide means that no buffer is held. An image made by Cree(0, 0) still owns its 54 header
    // bytes and passes this test.
    if (bitmap.IsVide()) return false;
    const NCFormatImage format = FormatExtension(cible);
    if (format == NCFormatImage::Bmp) return bitmap.EcritFichierBmp(cible);
    // Written beside the file and put in its place once whole: a failed write keeps the
    // picture that was there.
    FichierSortie sortie;
    // The conditions run in this order so that Termine is reached only after the encoder has
    // succeeded.
    if (format == NCFormatImage::Jpeg)
        return sortie.OuvreCible(cible) && EncodeJpeg(sortie.GetFlux(), bitmap) && sortie.Termine();
    // The other formats are encoded whole first, so that a failure writes nothing.
    std::vector<uint8_t> fichier;
    if (format == NCFormatImage::Inconnu || !EncodeImageFormat(format, bitmap, fichier)) return false;
    if (!sortie.OuvreCible(cible)) return false;
    return std::fwrite(fichier.data(), 1, fichier.size(), sortie.GetFlux()) == fichier.size() && sortie.Termine();
}

void InstalleCrochetsImage()
{
    LecteurImage = LitImageFichier;
    EcrivainImage = EcritImageFichier;
}
