/*
 * Draws text and pictures on a cairo PDF surface in device units of 600 to the inch; one scale set
 * in StartDoc turns them into points. StartDoc must come first, since the measuring, drawing and
 * page calls fail without its context, while a font chosen earlier is remembered and applied
 * there. EndDoc finishes the surface and renames the temporary file onto the target; the
 * destructor deletes that file if this did not happen.
 */
#include "platform/print/ImprimantePdf.h"

#include <cstdint>

#include <cairo-pdf.h>
#include <cairo.h>
#include <cerrno>
#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include "platform/print/LiberationPolices.h"
#include "platform/win32/ModeCreation.h"
#include "platform/win32/WinCodePage.h"
#include "platform/win32/WinFile.h"

namespace {

// Device units to PDF points.
constexpr double Echelle = 72.0 / ImprimantePdf::PointsParPouce;
const char* const PoliceParDefaut = "Monospace";
constexpr int HauteurParDefaut = 100; // 12 points

} // namespace

ImprimantePdf::ImprimantePdf(const char* chemin)
    : m_cheminHote(CheminHote(chemin ? chemin : "").str()), m_police(PoliceParDefaut), m_hauteurPolice(HauteurParDefaut)
{
}

ImprimantePdf::~ImprimantePdf()
{
    // The context goes before the surface it draws on. A temporary name still held means that
    // EndDoc did not succeed.
    if (m_cr) cairo_destroy(m_cr);
    if (m_surface) cairo_surface_destroy(m_surface);
    if (!m_temporaire.empty()) ::unlink(m_temporaire.c_str());
}

int ImprimantePdf::GetDeviceCaps(int index)
{
    if (index == HORZRES) return Largeur;
    if (index == VERTRES) return Hauteur;
    return 0;
}

void ImprimantePdf::AppliquePolice()
{
    // Before StartDoc the choice is only stored.
    if (!m_cr) return;
    cairo_select_font_face(m_cr, m_police.c_str(), CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(m_cr, m_hauteurPolice);
}

bool ImprimantePdf::GetTextExtent(const char* texte, int& largeur, int& hauteur)
{
    if (!m_cr || !texte) return false;
    std::string utf8 = Cp1252VersUtf8(texte);
    cairo_text_extents_t te;
    cairo_font_extents_t fe;
    cairo_text_extents(m_cr, utf8.c_str(), &te);
    cairo_font_extents(m_cr, &fe);
    // A cairo context keeps its first error, so after one every later call here fails too.
    if (cairo_status(m_cr) != CAIRO_STATUS_SUCCESS) return false;
    // The advance, unlike the ink width, counts trailing spaces; adding 0.5 rounds to the nearest
    // unit.
    largeur = int(te.x_advance + 0.5);
    hauteur = int(fe.height + 0.5);
    return true;
}

bool ImprimantePdf::TextOut(int x, int y, const char* texte)
{
    if (!m_cr || !texte) return false;
    std::string utf8 = Cp1252VersUtf8(texte);
    cairo_font_extents_t fe;
    cairo_font_extents(m_cr, &fe);
    double dx = 0;
    if (m_alignement == TA_CENTER) {
        cairo_text_extents_t te;
        cairo_text_extents(m_cr, utf8.c_str(), &te);
        dx = -te.x_advance / 2;
    }
    // cairo places text by its baseline; the ascent moves it down so that y is the top.
    cairo_move_to(m_cr, x + dx, y + fe.ascent);
    cairo_show_text(m_cr, utf8.c_str());
    m_pageEcrite = true;
    return cairo_status(m_cr) == CAIRO_STATUS_SUCCESS;
}

bool ImprimantePdf::DessineImage(int x, int y, int largeur, int hauteur, const unsigned char* rgb, int largeurImage,
                                 int hauteurImage, int pas)
{
    if (!m_cr || !rgb || largeurImage <= 0 || hauteurImage <= 0 || largeur <= 0 || hauteur <= 0 ||
        pas < 3 * largeurImage)
        return false;
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, largeurImage, hauteurImage);
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(image);
        return false;
    }
    cairo_surface_flush(image);
    unsigned char* donnees = cairo_image_surface_get_data(image);
    const int pasImage = cairo_image_surface_get_stride(image);
    for (int ligne = 0; ligne < hauteurImage; ++ligne) {
        const unsigned char* source = rgb + size_t(ligne) * size_t(pas);
        auto* cible = reinterpret_cast<uint32_t*>(donnees + size_t(ligne) * size_t(pasImage));
        // An RGB24 pixel is a native 32-bit word with red in bits 16 to 23: bytes 1, 2, 3 become
        // 0x010203.
        for (int i = 0; i < largeurImage; ++i)
            cible[i] = (uint32_t(source[3 * i]) << 16) | (uint32_t(source[3 * i + 1]) << 8) | source[3 * i + 2];
    }
    cairo_surface_mark_dirty(image);
    // Restoring afterwards brings back the unit scale and the black source that later texts need.
    cairo_save(m_cr);
    cairo_translate(m_cr, x, y);
    cairo_scale(m_cr, double(largeur) / largeurImage, double(hauteur) / hauteurImage);
    cairo_set_source_surface(m_cr, image, 0, 0);
    cairo_paint(m_cr);
    cairo_restore(m_cr);
    cairo_surface_destroy(image);
    m_pageEcrite = true;
    return cairo_status(m_cr) == CAIRO_STATUS_SUCCESS;
}

bool ImprimantePdf::SelectFont(const char* nom, int hauteur)
{
    if (hauteur <= 0) return false;
    m_police = nom && *nom ? Cp1252VersUtf8(nom) : PoliceParDefaut;
    m_hauteurPolice = hauteur;
    AppliquePolice();
    return true;
}

void ImprimantePdf::SelectDefaultFont()
{
    m_police = PoliceParDefaut;
    m_hauteurPolice = HauteurParDefaut;
    AppliquePolice();
}

bool ImprimantePdf::StartDoc(const char* nomDocument)
{
    if (m_surface || m_cheminHote.empty()) return false;
    for (int essai = 0; essai < 100 && m_temporaire.empty(); ++essai) {
        std::string candidat = m_cheminHote + ".~" + std::to_string(::getpid()) + "_" + std::to_string(essai);
        // O_EXCL never takes over an existing file: a taken name leads to the next number, any
        // other error ends the attempt.
        int fd = ::open(candidat.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, ModeCreation(candidat, 0644));
        if (fd >= 0) {
            ::close(fd);
            m_temporaire = candidat;
        } else if (errno != EEXIST) {
            return false;
        }
    }
    if (m_temporaire.empty()) return false;
    // 4961 x 7016 units times 0.12 give about 595 x 842 points, the A4 page.
    m_surface = cairo_pdf_surface_create(m_temporaire.c_str(), Largeur * Echelle, Hauteur * Echelle);
    if (cairo_surface_status(m_surface) != CAIRO_STATUS_SUCCESS) return false;
    if (nomDocument)
        cairo_pdf_surface_set_metadata(m_surface, CAIRO_PDF_METADATA_TITLE, Cp1252VersUtf8(nomDocument).c_str());
    NotePolicesUtilisees();
    m_cr = cairo_create(m_surface);
    cairo_scale(m_cr, Echelle, Echelle);
    cairo_set_source_rgb(m_cr, 0, 0, 0);
    // A new context starts with cairo's own font, so the stored choice is set again here.
    AppliquePolice();
    return cairo_status(m_cr) == CAIRO_STATUS_SUCCESS;
}

bool ImprimantePdf::StartPage()
{
    if (!m_cr) return false;
    m_pageOuverte = true;
    m_pageEcrite = false;
    return true;
}

bool ImprimantePdf::EndPage()
{
    if (!m_cr || !m_pageOuverte) return false;
    cairo_show_page(m_cr);
    m_pageOuverte = false;
    return cairo_status(m_cr) == CAIRO_STATUS_SUCCESS;
}

bool ImprimantePdf::EndDoc()
{
    if (!m_cr) return false;
    // A page left open is still emitted if something was drawn on it.
    if (m_pageOuverte && m_pageEcrite) cairo_show_page(m_cr);
    m_pageOuverte = false;
    cairo_destroy(m_cr);
    m_cr = nullptr;
    cairo_surface_finish(m_surface);
    // Finishing writes the rest of the file, so the status is read only after it.
    bool ok = cairo_surface_status(m_surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(m_surface);
    m_surface = nullptr;
    // The name is cleared only after a successful rename; otherwise the destructor deletes the
    // file.
    if (ok && ::rename(m_temporaire.c_str(), m_cheminHote.c_str()) == 0)
        m_temporaire.clear();
    else
        ok = false;
    return ok;
}
