/*
 * Turns a font into 1-bit glyphs and the glyphs into OpenGL display lists. Charge checks the
 * family with fontconfig, measures the font with cairo, then draws the 256 codes one after another
 * on a single reused surface and cuts each to the box of its set pixels. This part needs no OpenGL
 * context. CreeListes checks the range and hands the stored glyphs to CompileListesBitmaps, which
 * needs a current context and compiles one list a glyph.
 */
#include "platform/gl/PoliceBitmap.h"

#include <GL/glew.h>
#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <cstdint>
#include <fontconfig/fontconfig.h>
#include <strings.h>

#include "platform/gl/NCContexteGLHorsEcran.h"
#include "platform/print/LiberationPolices.h"
#include "platform/win32/WinCodePage.h"

const char* const PoliceBitmap::FamilleParDefaut = "DejaVu Sans Mono";

namespace {

// cairo's toy font API silently falls back to another family; ask fontconfig which family
// the name resolves to and accept only the one asked for.
bool FamilleInstallee(const char* famille)
{
    FcPattern* motif = FcPatternCreate();
    if (!motif) return false;
    FcPatternAddString(motif, FC_FAMILY, reinterpret_cast<const FcChar8*>(famille));
    // Both substitutions must come before FcFontMatch, which expects a completed pattern. The
    // match is the nearest font, so a result alone does not prove that the family exists.
    FcConfigSubstitute(nullptr, motif, FcMatchPattern);
    FcDefaultSubstitute(motif);
    FcResult resultat = FcResultNoMatch;
    FcPattern* trouve = FcFontMatch(nullptr, motif, &resultat);
    FcPatternDestroy(motif);
    if (!trouve) return false;
    bool installee = false;
    FcChar8* nom = nullptr;
    // A font can carry several family names, so each is compared, without regard to case, until
    // one fits. The names belong to trouve and must be read before it is destroyed.
    for (int i = 0; !installee && FcPatternGetString(trouve, FC_FAMILY, i, &nom) == FcResultMatch; ++i)
        installee = strcasecmp(reinterpret_cast<const char*>(nom), famille) == 0;
    FcPatternDestroy(trouve);
    return installee;
}

// The Unicode character of a UTF-8 sequence of one character.
char32_t PremierCaractere(const std::string& utf8)
{
    // An empty or cut-off sequence gives 0, which EstControle counts as a control character, so it
    // ends as a blank glyph.
    if (utf8.empty()) return 0;
    const auto o = [&](size_t i) { return char32_t(BYTE(utf8[i])); };
    if (o(0) < 0x80) return o(0);
    // Two bytes carry 5 + 6 bits: C3 89 gives (3 << 6) | 9 = 0xC9.
    if (o(0) < 0xE0 && utf8.size() >= 2) return ((o(0) & 0x1F) << 6) | (o(1) & 0x3F);
    // Three bytes carry 4 + 6 + 6 bits: E2 82 AC gives 0x2000 | 0x80 | 0x2C = 0x20AC, the euro
    // sign. Longer sequences are not decoded, as no character of Windows-1252 needs one.
    if (utf8.size() >= 3) return ((o(0) & 0x0F) << 12) | ((o(1) & 0x3F) << 6) | (o(2) & 0x3F);
    return 0;
}

bool EstControle(char32_t u) { return u < 0x20 || (u >= 0x7F && u <= 0x9F); }

// A cairo context on an 8-bit alpha surface with the font set, drawing without smoothing
// so that every pixel is either set or not.
struct Dessin {
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;

    Dessin(int largeur, int hauteur, const char* famille, double taille)
    {
        surface = cairo_image_surface_create(CAIRO_FORMAT_A8, largeur, hauteur);
        cr = cairo_create(surface);
        cairo_select_font_face(cr, famille, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, taille);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_NONE);
        // Rounds the font's metrics to whole pixels, in keeping with the integer advances stored
        // in the glyphs.
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
        cairo_set_font_options(cr, options);
        cairo_font_options_destroy(options);
    }
    ~Dessin()
    {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    Dessin(const Dessin&) = delete;
    Dessin& operator=(const Dessin&) = delete;

    // Cairo keeps the first error in the context and ignores later drawing calls, so one test
    // after a group of calls covers them all, creation included.
    bool Ok() const { return cairo_status(cr) == CAIRO_STATUS_SUCCESS; }
    std::string Erreur() const { return cairo_status_to_string(cairo_status(cr)); }
};

// Draws one character with its pen at (penX, baseline) and keeps the box of its set pixels.
void RasteriseGlyphe(Dessin& d, const std::string& utf8, int penX, int baseline, GlyphePolice& g)
{
    // The surface still holds the previous glyph. Save and restore confine the CLEAR operator to
    // this wipe; left in place, it would make the text erase instead of draw.
    cairo_save(d.cr);
    cairo_set_operator(d.cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(d.cr);
    cairo_restore(d.cr);
    cairo_move_to(d.cr, penX, baseline);
    cairo_show_text(d.cr, utf8.c_str());
    cairo_text_extents_t te;
    cairo_text_extents(d.cr, utf8.c_str(), &te);
    g.avance = float(std::lround(te.x_advance));
    // Cairo requires a flush before its pixel memory is read directly.
    cairo_surface_flush(d.surface);

    const unsigned char* donnees = cairo_image_surface_get_data(d.surface);
    const int pas = cairo_image_surface_get_stride(d.surface);
    const int largeur = cairo_image_surface_get_width(d.surface);
    const int hauteur = cairo_image_surface_get_height(d.surface);
    // Rows are pas bytes apart, which can be more than the width.
    const auto allume = [&](int x, int y) { return donnees[size_t(y) * size_t(pas) + size_t(x)] >= 128; };
    // The box starts inside out, so the first set pixel fixes all four sides and droite stays -1
    // when there is none.
    int gauche = largeur, droite = -1, haut = hauteur, bas = -1;
    for (int y = 0; y < hauteur; ++y) {
        for (int x = 0; x < largeur; ++x) {
            if (!allume(x, y)) continue;
            gauche = std::min(gauche, x);
            droite = std::max(droite, x);
            haut = std::min(haut, y);
            bas = std::max(bas, y);
        }
    }
    if (droite < 0) return; // nothing drawn (a space): only the advance
    g.largeur = droite - gauche + 1;
    g.hauteur = bas - haut + 1;
    // With the pen at 13 and the first set column at 14, origineX is -1 and the bitmap starts one
    // pixel right of the pen. With the baseline at 30 and the lowest set row at 32, origineY is 3,
    // for rows 30 to 32 lying below it.
    g.origineX = float(penX - gauche);
    g.origineY = float(bas + 1 - baseline);
    const int parLigne = g.GetOctetsParLigne();
    g.bits.assign(size_t(parLigne) * size_t(g.hauteur), 0);
    for (int ligne = 0; ligne < g.hauteur; ++ligne) {
        const int y = bas - ligne; // bottom row first
        for (int x = gauche; x <= droite; ++x) {
            if (!allume(x, y)) continue;
            const int colonne = x - gauche;
            // Column 10 goes to byte 1 with mask 0x80 >> 2 = 0x20. The bits are or-ed in, which is
            // why the array was filled with zeros.
            g.bits[size_t(ligne) * size_t(parLigne) + size_t(colonne / 8)] |= BYTE(0x80u >> (colonne % 8));
        }
    }
}

} // namespace

bool GlyphePolice::GetBit(int x, int y) const
{
    if (x < 0 || y < 0 || x >= largeur || y >= hauteur) return false;
    const size_t i = size_t(y) * size_t(GetOctetsParLigne()) + size_t(x / 8);
    // The size test covers a glyph whose fields, open to any caller, promise more rows than bits
    // holds.
    return i < bits.size() && (bits[i] & (0x80u >> (x % 8))) != 0;
}

bool PoliceBitmap::Charge(const char* famille, double taillePixels)
{
    // Cleared before any check, so a failed load does not leave the former font in use.
    m_chargee = false;
    m_ascendant = m_descendant = 0;
    for (GlyphePolice& g : m_glyphes) g = GlyphePolice();
    if (!famille || !*famille) {
        m_erreur = "no font family given";
        return false;
    }
    // Written as a negated range so that NaN, for which both comparisons are false, is refused
    // too.
    if (!(taillePixels >= 1.0 && taillePixels <= 512.0)) {
        m_erreur = "font size out of range";
        return false;
    }
    NotePolicesUtilisees();
    if (!FamilleInstallee(famille)) {
        m_erreur = std::string("font not installed: ") + famille;
        return false;
    }

    cairo_font_extents_t fe;
    cairo_text_extents_t espace;
    {
        // Metrics do not depend on the surface, so one pixel is enough to measure with before the
        // real size is known.
        Dessin mesure(1, 1, famille, taillePixels);
        cairo_font_extents(mesure.cr, &fe);
        cairo_text_extents(mesure.cr, " ", &espace);
        if (!mesure.Ok()) {
            m_erreur = mesure.Erreur();
            return false;
        }
    }
    const int ascendant = int(std::lround(fe.ascent));
    const int descendant = int(std::lround(fe.descent));
    // One em of margin surrounds the cell. At size 13, with ascent 12, descent 3 and a widest
    // advance of 8, the surface is 42 × 41 and the pen stands at (13, 25).
    const int marge = int(std::ceil(taillePixels));
    const int avanceMax = int(std::ceil(fe.max_x_advance));
    // Room for glyphs that reach past their cell on any side.
    Dessin dessin(2 * marge + 2 * avanceMax, 2 * marge + ascendant + descendant, famille, taillePixels);
    if (!dessin.Ok()) {
        m_erreur = dessin.Erreur();
        return false;
    }
    const float avanceVide = float(std::lround(espace.x_advance));
    for (int c = 0; c < 256; ++c) {
        const std::string utf8 = Cp1252VersUtf8(std::string(1, char(c)));
        GlyphePolice& g = m_glyphes[c];
        if (EstControle(PremierCaractere(utf8))) {
            // Moves the pen like a space and leaves the bitmap empty.
            g.avance = avanceVide;
            continue;
        }
        RasteriseGlyphe(dessin, utf8, marge, marge + ascendant, g);
        if (!dessin.Ok()) {
            m_erreur = dessin.Erreur();
            return false;
        }
    }
    // Published only once all 256 glyphs are done; a failure part way leaves some glyphs filled
    // but m_chargee false, so CreeListes refuses them.
    m_ascendant = ascendant;
    m_descendant = descendant;
    m_erreur.clear();
    m_chargee = true;
    return true;
}

int PoliceBitmap::GetLargeurTexte(const char* texte) const
{
    int largeur = 0;
    // The cast makes codes 128 to 255 valid indexes where char is signed. A null text gives 0.
    for (const char* p = texte; p && *p; ++p) largeur += GetAvance(BYTE(*p));
    return largeur;
}

bool PoliceBitmap::CreeListes(DWORD premier, DWORD nombre, DWORD base) const
{
    // Comparing with 256 - premier avoids a sum that could wrap; premier is checked first so the
    // subtraction cannot. From 200, at most 56 characters remain.
    if (!m_chargee || premier > 255 || nombre > 256 - premier) return false;
    return CompileListesBitmaps(m_glyphes + premier, nombre, base);
}

const PoliceBitmap* PoliceBitmap::Defaut()
{
    static PoliceBitmap police;
    // The static makes the load run once, even with several threads calling. A failure is kept as
    // well, and later calls return null without another try.
    static const bool chargee = police.Charge(FamilleParDefaut, TailleParDefaut);
    return chargee ? &police : nullptr;
}

bool CompileListesBitmaps(const GlyphePolice* glyphes, DWORD nombre, DWORD base)
{
    if (!glyphes || nombre == 0 || base == 0 || !IsContexteGLCourant()) return false;
    // The last list number must fit in 32 bits. nombre is at least 1 here, so nombre - 1 does not
    // wrap.
    if (UINT32_MAX - base < nombre - 1) return false;
    GLint compilee = 0;
    glGetIntegerv(GL_LIST_INDEX, &compilee);
    if (compilee != 0) return false; // lists cannot be defined inside another list

    // Client-side bytes even when the caller has a pixel buffer bound.
    GLint tampon = 0;
    glGetIntegerv(GL_PIXEL_UNPACK_BUFFER_BINDING, &tampon);
    // With a buffer bound, OpenGL would take the glyph pointer as an offset into it. glBindBuffer
    // is a pointer loaded by GLEW and is null until that has happened.
    const bool delieTampon = tampon != 0 && glBindBuffer != nullptr;
    if (delieTampon) glBindBuffer(GL_PIXEL_UNPACK_BUFFER, 0);
    // Saves the caller's unpack settings, all of which glPopClientAttrib brings back after the
    // loop.
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    // The leftmost pixel is the high bit, as RasteriseGlyphe stores it.
    glPixelStorei(GL_UNPACK_LSB_FIRST, GL_FALSE);
    glPixelStorei(GL_UNPACK_SWAP_BYTES, GL_FALSE);
    static const GLubyte vide = 0;
    for (DWORD i = 0; i < nombre; ++i) {
        const GlyphePolice& g = glyphes[i];
        // Keeps glBitmap from reading past the end of bits. A glyph that fails the test still gets
        // a list that advances the pen, so the text after it keeps its place.
        const bool coherent =
            g.largeur > 0 && g.hauteur > 0 && g.bits.size() >= size_t(g.GetOctetsParLigne()) * size_t(g.hauteur);
        // glBitmap copies the bytes into the list as it is compiled, so the glyphs need not
        // outlive this call.
        glNewList(base + i, GL_COMPILE);
        if (coherent)
            glBitmap(g.largeur, g.hauteur, g.origineX, g.origineY, g.avance, 0.0f, g.bits.data());
        else
            glBitmap(0, 0, 0.0f, 0.0f, g.avance, 0.0f, &vide); // only the pen move
        glEndList();
    }
    glPopClientAttrib();
    if (delieTampon) glBindBuffer(GL_PIXEL_UNPACK_BUFFER, GLuint(tampon));
    return glIsList(base + nombre - 1) == GL_TRUE;
}
