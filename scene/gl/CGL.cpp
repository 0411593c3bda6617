/*
 * Manages a view's OpenGL context and redraws, copies or picks its scene according to a display
 * mode. m_nModeAffichage is the state shared by nearly everything here: Redessine chooses a path
 * from it, and the passes change it around their calls to DessineScene. The context comes from
 * CreeContexte or CreeContexteHorsEcran, which both hand it to SetContexte for its initial state
 * and extensions. Drawing code calls ActiveContexte and then checks IsContexteGLCourant, because
 * activation can fail without a report.
 */
#include "scene/gl/CGL.h"

#include <GL/glew.h>
#include <GL/glu.h>
#include <limits>
#include <vector>

#include "core/colours/NCCouleurBase.h"
#include "core/colours/NCPaletteCouleur.h"
#include "core/preferences/NCPreferenceLib.h"
#include "platform/gl/NCContexteGL.h"
#include "platform/gl/NCContexteGLHorsEcran.h"
#include "scene/gl/NCGLImage.h"
#include "scene/gl/NCLight.h"

namespace {

// Index, in the palette of the preferences, of the colour that CouleurFond returns.
constexpr int COULEUR_FOND = 34;

} // namespace

CGL::CGL() = default;

CGL::~CGL() { LibereContexte(); }

void CGL::SetTaille(int largeur, int hauteur)
{
    // Never below 1: CopieBloc builds its glOrtho from this size, and OpenGL refuses a projection
    // of zero width or height.
    m_nLargeur = largeur > 0 ? largeur : 1;
    m_nHauteur = hauteur > 0 ? hauteur : 1;
}

void CGL::SauveRepereVue()
{
    if (!IsContexteGLCourant()) return;
    GLfloat g[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, g);
    m_repereVue.SetMatriceGL(g);
}

bool CGL::EstModeSelection() const
{
    if (!IsContexteGLCourant()) return false;
    // Starts at GL_RENDER so that a query that writes nothing reads as "not selecting".
    GLint mode = GL_RENDER;
    glGetIntegerv(GL_RENDER_MODE, &mode);
    return mode == GL_SELECT;
}

void CGL::SetListePlansCoupe(NCListeS<NCPlansCoupe*>* liste)
{
    // The view's own list must be refused, since Vide would empty it before it was copied. Null
    // leaves the present planes in place. Pointers are copied, so both lists refer to the same
    // plane objects.
    if (!liste || liste == &m_plansCoupe) return;
    m_plansCoupe.Vide();
    for (NCNoeudListeS<NCPlansCoupe*>* n = liste->GetPremier(); n; n = n->Suivant())
        *m_plansCoupe.AjouteElement() = n->valeur;
}

// Display modes.

int CGL::SetMode(int mode)
{
    m_nModeAffichage = mode;
    // Mode 17 is left out although IsCadreImage counts it: Selectionne passes through 17 while it
    // picks in an image view.
    m_bImage = mode == 15 || mode == 16 || mode == 18;
    // Returns the new mode, not the one replaced; a caller that wants to restore must read the old
    // one first.
    return mode;
}

int CGL::GetTypeMode(int mode)
{
    switch (mode) {
    case 1:
    case 2:
    case 7: return CLASSE_KIT_COMPARE;
    case 3:
    case 5:
    case 8: return CLASSE_KIT;
    case 4:
    case 9:
    case 10: return CLASSE_KIT2;
    default: return mode >= 15 && mode <= 21 ? CLASSE_IMAGE : CLASSE_AUTRE;
    }
}

bool CGL::IsModeDynamique() const
{
    const int m = m_nModeAffichage;
    return m == 2 || m == 3 || m == 4 || (m >= 18 && m <= 21);
}

bool CGL::IsCadreImage(int mode) { return mode >= 15 && mode <= 18; }

// Switches to the moving counterpart of the mode and returns the mode before: 5 gives 3, 9 gives
// 4, 15 gives 18, and a mode not listed, such as 0, gives 19.
int CGL::ModeManipulation()
{
    const int avant = m_nModeAffichage;
    switch (avant) {
    case 3:
    case 5: SetMode(3); break;
    case 4:
    case 9: SetMode(4); break;
    case 15:
    case 16:
    case 18: SetMode(18); break;
    case 20: break;
    default: SetMode(19); break;
    }
    return avant;
}

// Not an exact inverse of ModeManipulation: 3 goes back to 5 and 18 to 15, but 16 becomes 18 and
// then returns as 15, and 19 ends in 0. To get the exact mode back, keep the value that
// ModeManipulation returned.
void CGL::ModeRepos()
{
    switch (m_nModeAffichage) {
    case 3:
    case 5:
    case 20: SetMode(5); break;
    case 4:
    case 9:
    case 21: SetMode(9); break;
    case 15:
    case 18: SetMode(15); break;
    default: SetMode(0); break;
    }
}

// True only for modes 18 to 21, which are left as they are. Modes 2, 3 and 4 are brought to rest
// here and give false, so false means that nothing dynamic remains, not that nothing changed.
bool CGL::ArreteModeDynamique()
{
    if (!IsModeDynamique()) return false;
    switch (m_nModeAffichage) {
    case 2: SetMode(0); return false;
    case 3: SetMode(5); return false;
    case 4: SetMode(9); return false;
    default: return true;
    }
}

// Context.

int CGL::CreeContexte(HWND fenetre, int typePixels, DWORD drapeaux)
{
    // A view keeps the context it has; the arguments are then ignored and the call still counts as
    // a success.
    if (m_pContexte) return 1;
    PIXELFORMATDESCRIPTOR format{};
    format.nSize = sizeof(PIXELFORMATDESCRIPTOR);
    format.nVersion = 1;
    format.dwFlags = drapeaux;
    format.iPixelType = BYTE(typePixels);
    format.cColorBits = 24;
    format.cDepthBits = 16;
    format.cStencilBits = 16;
    format.iLayerType = PFD_MAIN_PLANE;
    // The descriptor may come back changed, so the colour depth is tested after this call and not
    // before.
    AjustePixelFormat(fenetre, format);
    if (format.cColorBits < 24) return 0;
    std::unique_ptr<NCContexteGL> contexte = CreeContexteGLFenetre(fenetre, format);
    if (!contexte) return 0;
    // Double buffering takes both the flag asked for here and a context that reports it;
    // SetContexte combines the two.
    SetContexte(std::move(contexte), (drapeaux & PFD_DOUBLEBUFFER) != 0);
    m_hWnd = fenetre;
    return 1;
}

int CGL::CreeContexteHorsEcran(int largeur, int hauteur)
{
    if (m_pContexte) return 1;
    auto contexte = std::make_unique<NCContexteGLHorsEcran>();
    if (!contexte->Cree(largeur, hauteur)) return 0;
    // An off-screen picture is never swapped, so Echange only flushes for it.
    SetContexte(std::move(contexte), false);
    SetTaille(largeur, hauteur);
    return 1;
}

void CGL::SetContexte(std::unique_ptr<NCContexteGL> contexte, bool doubleTampon)
{
    // The old context goes first. InitContexte then makes the new one current, which
    // InitExtensions needs because GLEW loads its entry points from the current context. A null
    // pointer just releases the old one.
    LibereContexte();
    m_pContexte = std::move(contexte);
    m_bDoubleTampon = doubleTampon && m_pContexte && m_pContexte->IsDoubleTampon();
    if (!m_pContexte) return;
    CreePalette();
    InitContexte();
    InitExtensions();
}

void CGL::LibereContexte()
{
    if (!m_pContexte) return;
    // The current context is let go only if it is this view's, so destroying one view does not
    // take the context away from another.
    if (m_pContexte->IsCourant()) NCContexteGLHorsEcran::RelacheCourant();
    m_pContexte.reset();
    // Cleared so that the next context loads its extensions and measures its stencil again.
    m_bExtensionsPretes = false;
}

void CGL::DetruitContexte()
{
    // Unlike LibereContexte, lets go of whatever context is current, even another view's, and even
    // when this view has none.
    NCContexteGLHorsEcran::RelacheCourant();
    m_pContexte.reset();
    m_bExtensionsPretes = false;
}

void CGL::ActiveContexte()
{
    // A failure leaves whatever context was current.
    if (m_pContexte && !m_pContexte->IsCourant()) m_pContexte->RendCourant();
}

void CGL::InitContexte()
{
    ActiveContexte();
    if (!IsContexteGLCourant()) return;
    glEnable(GL_DEPTH_TEST);
    InitEtatGL();
}

int CGL::Redimensionne(int largeur, int hauteur)
{
    // A refused size leaves the previous one in force, whereas SetTaille alone would turn it into
    // 1.
    if (largeur <= 0 || hauteur <= 0) return 0;
    ActiveContexte();
    SetTaille(largeur, hauteur);
    return Viewport(largeur, hauteur);
}

bool CGL::InitExtensions()
{
    // Without a current context this returns false and marks nothing, so a later call can try
    // again.
    if (m_bExtensionsPretes || !IsContexteGLCourant()) return m_bExtensionsPretes;
    // Must precede glewInit: it makes GLEW load entry points that the driver does not announce in
    // its extension string.
    glewExperimental = GL_TRUE;
    const GLenum r = glewInit();
    // GLEW on an EGL context reports a missing GLX display; the entry points are loaded.
    if (r != GLEW_OK && r != GLEW_ERROR_NO_GLX_DISPLAY) return false;
    GLint bits = 0;
    glGetIntegerv(GL_STENCIL_BITS, &bits);
    m_nReferenceStencil = ReferenceStencilPour(bits);
    m_bStencilDoubleFace = GLEW_EXT_stencil_two_side || GLEW_ATI_separate_stencil;
    m_bExtensionsPretes = true;
    return true;
}

// Gives the middle of the stencil range, so that counts can move either way from it: 8 bits give
// 127 and 16 give 32767. The limit of 31 bits keeps the result within an int, and an unknown depth
// is treated as 8 bits.
int CGL::ReferenceStencilPour(int bitsStencil)
{
    if (bitsStencil <= 0) return 127;
    if (bitsStencil > 31) bitsStencil = 31;
    return int((1u << (bitsStencil - 1)) - 1u);
}

bool CGL::RemplitPaletteRGB(const PIXELFORMATDESCRIPTOR& f, PALETTEENTRY entrees[256])
{
    // False means that the format needs no palette; the entries are then left untouched.
    if (!(f.dwFlags & PFD_NEED_PALETTE) && f.iPixelType != PFD_TYPE_COLORINDEX) return false;
    // At most 256 entries, the size of the array, however deep the format is.
    const int nombre = 1 << (f.cColorBits > 8 ? 8 : f.cColorBits);
    const auto composante = [](int i, int bits, int decalage) -> BYTE {
        // Takes one component out of the index. In a 3-3-2 layout, index 229 (binary 11 100 101)
        // gives red 5, green 4 and blue 3, which become 182, 146 and 255.
        const int v = (i >> decalage) & ((1 << bits) - 1);
        switch (bits) {
        case 1: return BYTE(v * 255);
        case 2: return BYTE(v * 85);
        case 3: {
            // v * 255 / 7, rounded to the nearest whole number.
            static const BYTE table[8] = {0, 36, 73, 109, 146, 182, 219, 255};
            return table[v];
        }
        default: return BYTE(v & ~0xFF);
        }
    };
    // Entries beyond the format's own count stay black.
    for (int i = 0; i < 256; ++i) entrees[i] = PALETTEENTRY{0, 0, 0, 0};
    for (int i = 0; i < nombre; ++i) {
        entrees[i].peRed = composante(i, f.cRedBits, f.cRedShift);
        entrees[i].peGreen = composante(i, f.cGreenBits, f.cGreenShift);
        entrees[i].peBlue = composante(i, f.cBlueBits, f.cBlueShift);
    }
    // In this one layout, twelve entries are replaced by fixed colours. Index 3, for example,
    // computes to (109, 0, 0) and becomes (128, 0, 0). The replacement has to follow the loop that
    // fills the table.
    if (f.cColorBits == 8 && f.cRedBits == 3 && f.cRedShift == 0 && f.cGreenBits == 3 && f.cGreenShift == 3 &&
        f.cBlueBits == 2 && f.cBlueShift == 6) {
        static const int index[12] = {3, 24, 27, 64, 67, 88, 173, 181, 236, 247, 164, 91};
        static const BYTE statiques[12][3] = {{128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128},
                                              {128, 0, 128},   {0, 128, 128},   {192, 192, 192}, {192, 220, 192},
                                              {166, 202, 240}, {255, 251, 240}, {160, 160, 164}, {128, 128, 128}};
        for (int k = 0; k < 12; ++k)
            entrees[index[k]] = PALETTEENTRY{statiques[k][0], statiques[k][1], statiques[k][2], 0};
    }
    return true;
}

void CGL::CreePalette()
{
    // The contexts of this system are all 24-bit RGBA: no palette to realise.
}

void CGL::DesactiveLumieres()
{
    if (!IsContexteGLCourant()) return;
    GLint maximum = 0;
    glGetIntegerv(GL_MAX_LIGHTS, &maximum);
    // OpenGL guarantees at least eight lights, so eight stands in for a failed query.
    if (maximum <= 0) maximum = 8;
    for (int i = 0; i < maximum; ++i) glDisable(GLenum(GL_LIGHT0 + i));
}

bool CGL::IsRepereCoinAffiche() const { return PreferencesCourantes && PreferencesCourantes->m_bRepereRGB; }

// Red is in the low byte, then green, then blue, as the callers unpack it: 0x00FF8040 is red 64,
// green 128, blue 255. Black when there are no preferences or no palette.
DWORD CGL::CouleurFond()
{
    NCPaletteCouleur* palette = PreferencesCourantes ? PreferencesCourantes->GetPalette() : nullptr;
    return palette ? DWORD(palette->GetCouleur(COULEUR_FOND).GetPacked()) : 0;
}

// Redraw.

void CGL::PrepareRendu()
{
    ActiveContexte();
    if (!IsContexteGLCourant()) return;
    // Leaves any selection mode, in which drawing would produce no pixels.
    glRenderMode(GL_RENDER);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Both matrices are now the identity, and the modelview stack stays selected for what follows.
    glMatrixMode(GL_MODELVIEW);
}

void CGL::PrepareFond()
{
    PrepareRendu();
    const DWORD fond = CouleurFond();
    // Set before EffaceFond, since glClear uses the clear colour in force when it is called.
    if (IsContexteGLCourant())
        glClearColor(float(fond & 0xFF) / 255.0f, float((fond >> 8) & 0xFF) / 255.0f,
                     float((fond >> 16) & 0xFF) / 255.0f, 0.0f);
    EffaceFond(fond);
    // Called again so that AppliqueVue starts from identity matrices, whatever EffaceFond did to
    // them.
    PrepareRendu();
    if (IsContexteGLCourant()) glEnable(GL_DEPTH_TEST);
    AppliqueVue(true);
    InitLumieres();
}

void CGL::Echange()
{
    if (!IsContexteGLCourant()) return;
    glFlush();
    // The swap can be held back with m_bPresentation; the drawing then stays in the back buffer.
    if (m_bDoubleTampon && m_bPresentation && m_pContexte) m_pContexte->Echange();
}

// Returns 0 without drawing when called from inside a redraw, and 1 otherwise, even for modes that
// draw nothing.
int CGL::Redessine()
{
    if (m_bGardeRedessin) return 0;
    // The guard is lowered at the single exit below; an early return added between the two would
    // block every later redraw.
    m_bGardeRedessin = true;
    ++m_nRedessins;
    const bool manipulation = IsManipulation();
    const bool deplacement = IsManipulationVue();
    // Shadows are drawn only at rest: during a manipulation the many passes of RenduOmbre give way
    // to DessineComplet.
    const auto ordinaire = [this, manipulation] {
        if (m_bOmbres && !manipulation)
            RenduOmbre();
        else
            DessineComplet();
    };
    switch (m_nModeAffichage) {
    case 1: DessineMode1(); break;
    case 2:
        if (manipulation && deplacement) {
            DessineComplet();
            // DessineComplet ends in mode 0, so mode 2 is set again; without this the next redraw
            // would take the default branch. Mode 19 below does the same.
            SetMode(2);
        } else {
            DessineMode2();
        }
        break;
    case 3:
        if (manipulation)
            DessineVueManipulation();
        else
            DessineVueMode3();
        break;
    case 4:
        PrepareRendu();
        AppliqueVue(true);
        DessineMode4();
        break;
    case 5:
        if (manipulation)
            DessineVueManipulation();
        else
            DessineVueMode5();
        break;
    case 6:
        if (manipulation)
            DessineVueManipulation();
        else
            DessineVueMode6();
        break;
    case 7: break;
    case 9: DessineVueMode9(); break;
    case 15:
        // Without an image, mode 15 leaves the window as it is, whereas mode 18 falls back to an
        // ordinary redraw.
        if (m_pImage) CopieImage();
        break;
    case 16: CopieZoneImage(); break;
    case 18:
        if (m_pImage)
            CopieImage();
        else
            ordinaire();
        break;
    case 19:
        if (manipulation) {
            DessineComplet();
            SetMode(19);
        } else {
            CopieImage();
        }
        break;
    case 20:
        if (manipulation) {
            DessineVueManipulation();
            SetMode(20);
        } else {
            CopieImage();
        }
        break;
    case 23:
    case 24:
    case 25: DessineScene(); break;
    default: ordinaire(); break;
    }
    m_bGardeRedessin = false;
    return 1;
}

void CGL::DessineComplet()
{
    // The extra passes draw the scene three times before the transparent ones: mode 24 with
    // m_nPasseTransparence 0, then mode 0 with 1 and with 2. Otherwise there is one draw in mode 0
    // with 0.
    const bool supplementaires = IsCentreRotation() && m_bPassesSupplementaires;
    SetMode(0);
    PrepareFond();
    m_nPasseTransparence = 0;
    if (supplementaires) {
        SetMode(24);
        DessineScene();
        m_nPasseTransparence = 1;
    }
    SetMode(0);
    DessineScene();
    if (supplementaires) {
        m_nPasseTransparence = 2;
        DessineScene();
    }
    m_nPasseTransparence = 0;
    // Transparent objects: without depth writes, then with them, lit on both faces.
    SetMode(14);
    if (IsContexteGLCourant()) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_FALSE);
    }
    DessineScene();
    if (IsContexteGLCourant()) {
        glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // Besides serving the second pass, this must be on again before the next frame: glClear
        // leaves the depth buffer alone while depth writes are off.
        glDepthMask(GL_TRUE);
    }
    DessineScene();
    if (IsContexteGLCourant()) glDisable(GL_BLEND);
    // Blending is off and the mode back to 0 before the corner axes are drawn; a caller in another
    // mode has to restore it itself.
    SetMode(0);
    if (IsRepereCoinAffiche()) DessineRepereCoin();
    Echange();
}

int CGL::DessineMode1()
{
    SetMode(1);
    PrepareRendu();
    AppliqueVue(true);
    DessineVueMode1();
    return 1;
}

int CGL::DessineMode2()
{
    SetMode(2);
    PrepareRendu();
    AppliqueVue(true);
    DessineVueMode2();
    return 1;
}

int CGL::DessineMode4()
{
    PrepareFond();
    // Presents the picture only if DessineVueMode4 returns true; the function itself gives 1
    // either way.
    if (DessineVueMode4()) Echange();
    return 1;
}

void CGL::PasseMode3()
{
    SetMode(3);
    Redessine();
}

void CGL::CopieBloc(int x, int y, int largeur, int hauteur)
{
    if (!m_pImage || !m_pImage->GetPixels() || largeur <= 0 || hauteur <= 0 || !IsContexteGLCourant()) return;
    const int l = m_pImage->GetLargeur(), h = m_pImage->GetHauteur();
    // (x, y) is the block's top left corner counted from the top of the image. A block that sticks
    // out is refused whole, not clipped, since glDrawPixels would read past the pixels.
    if (x < 0 || y < 0 || x + largeur > l || y + hauteur > h) return;
    // The image rows run from the top, its pixels blue, green, red; GL's rows from the bottom.
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    // One unit per window pixel, so the raster position below can be given in pixels.
    glOrtho(0, m_nLargeur, 0, m_nHauteur, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    // Covers the enables and the pixel zoom, but not the glPixelStorei values, which are client
    // state; the row length is therefore put back by hand at the end.
    glPushAttrib(GL_ENABLE_BIT | GL_PIXEL_MODE_BIT);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    // The image rows follow each other without padding, so a width whose byte count is not a
    // multiple of 4 would be skewed under the default alignment.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Makes OpenGL step by the whole image width between rows, even when the block is narrower.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, l);
    glPixelZoom(1.0f, -1.0f);
    const BYTE* debut =
        m_pImage->GetPixels() + (size_t(y) * size_t(l) + size_t(x)) * size_t(m_pImage->GetOctetsParPixel());
    // With the vertical zoom at -1 the rows are drawn downwards from here. In a view 600 high, y =
    // 20 puts the position at 580, and the block's first row fills window row 579.
    glRasterPos2i(x, m_nHauteur - y);
    if (m_pImage->GetOctetsParPixel() == 3) {
        glDrawPixels(largeur, hauteur, GL_BGR, GL_UNSIGNED_BYTE, debut);
    } else {
        // 8-bit images go through the colour table.
        std::vector<BYTE> bgr(size_t(largeur) * size_t(hauteur) * 3);
        const BYTE* table = m_pImage->GetTableCouleurs();
        for (int r = 0; r < hauteur; ++r)
            for (int c = 0; c < largeur; ++c) {
                // The table has four bytes per entry, of which the first three are blue, green and
                // red. Without a table the index itself serves as a grey level.
                const BYTE i = debut[size_t(r) * size_t(l) + size_t(c)];
                BYTE* p = &bgr[(size_t(r) * size_t(largeur) + size_t(c)) * 3];
                p[0] = table ? table[4 * i] : i;
                p[1] = table ? table[4 * i + 1] : i;
                p[2] = table ? table[4 * i + 2] : i;
            }
        // The converted block is packed to its own width, so the image's row length must no longer
        // apply.
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        glDrawPixels(largeur, hauteur, GL_BGR, GL_UNSIGNED_BYTE, bgr.data());
    }
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelZoom(1.0f, 1.0f);
    glPopAttrib();
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
}

void CGL::CopieImage()
{
    if (!m_pImage || !m_pImage->GetPixels()) return;
    ActiveContexte();
    CopieBloc(0, 0, m_pImage->GetLargeur(), m_pImage->GetHauteur());
    Echange();
}

void CGL::CopieZoneImage()
{
    if (!m_pImage) return;
    ActiveContexte();
    const NCGLImage::Zone& z = m_pImage->GetZone();
    // Copies just the changed rectangle, unless a full copy has been requested; each branch clears
    // only the flag it has served.
    if (m_pImage->IsZoneSale() && !m_pImage->IsCopieComplete()) {
        const int hauteur = m_pImage->GetHauteurEntete();
        // With a header height of zero or less, the zone's rows are turned over: in an image 100
        // high, y0 = 10 and y1 = 29 start at row 100 - 29 - 1 = 70.
        const int ligne = hauteur > 0 ? z.y0 : m_pImage->GetHauteur() - z.y1 - 1;
        // The zone's bounds are inclusive, hence the + 1: x0 = 10 and x1 = 19 are 10 columns.
        CopieBloc(z.x0, ligne < 0 ? 0 : ligne, z.x1 - z.x0 + 1, z.y1 - z.y0 + 1);
        m_pImage->SetZoneSale(false);
    } else {
        CopieBloc(0, 0, m_pImage->GetLargeur(), m_pImage->GetHauteur());
        m_pImage->SetCopieComplete(false);
    }
    Echange();
}

// Picking.

unsigned int CGL::ParcourtSelection(const unsigned int* tampon, int nombreEnregistrements, bool collecte,
                                    unsigned int noms[NOMS_MAX], int& nombreNoms, unsigned int& profondeur)
{
    // Walks the hit records, each made of a name count, a nearest depth, a farthest depth and the
    // names. The record {2, zmin, zmax, 5, 9} counts as name 9 and the next one starts 5 words on.
    nombreNoms = 0;
    unsigned int meilleur = std::numeric_limits<unsigned int>::max();
    unsigned int nom = 0;
    const unsigned int* p = tampon;
    const unsigned int* fin = tampon + TAILLE_TAMPON_SELECTION;
    for (int k = 0; k < nombreEnregistrements && p + 3 <= fin; ++k) {
        const unsigned int nombre = p[0];
        const unsigned int minimum = p[1];
        // A record whose names would run past the buffer ends the walk; the hits found so far
        // still count.
        if (p + 3 + nombre > fin) break;
        // A record counts by its last name.
        const unsigned int dernier = nombre > 0 ? p[2 + nombre] : 0;
        if (collecte && nombreNoms < NOMS_MAX) {
            // A zero is written but not counted, so the next name takes its place.
            noms[nombreNoms] = dernier;
            if (dernier != 0) ++nombreNoms;
        }
        // The comparison is strict, so the first record wins when depths are equal. Name 0, which
        // marks unnamed drawing, never wins.
        if (minimum < meilleur && dernier != 0) {
            meilleur = minimum;
            nom = dernier;
        }
        p += 3 + nombre;
    }
    // Keeps the largest value when nothing was hit, so it means something only with a name other
    // than 0.
    profondeur = meilleur;
    return nom;
}

unsigned int CGL::Selectionne(int x, int y, int type, NCVecteur3D* point, int taille)
{
    // Kept because type replaces the mode at once. The old mode is put back for image views, and
    // before the drawing for kit views when type is 11, 12 or 13; in other cases the view stays in
    // mode type.
    const int ancien = m_nModeAffichage;
    SetMode(type);
    PrepareAffichage();
    ActiveContexte();
    m_xSelection = x;
    m_ySelection = y;
    m_nNombreNoms = 0;
    if (!IsContexteGLCourant()) {
        if (type == SELECTION_OBJET) m_nNomSelectionne = 0;
        if (type == SELECTION_SECOND) m_nNomSelectionne2 = 0;
        return 0;
    }
    glEnable(GL_DEPTH_TEST);
    glDepthRange(0.0, 1.0);
    GLint vue[4];
    glGetIntegerv(GL_VIEWPORT, vue);
    GLuint tampon[TAILLE_TAMPON_SELECTION] = {};
    // OpenGL requires the buffer to be given before selection mode is entered.
    glSelectBuffer(TAILLE_TAMPON_SELECTION, tampon);
    glRenderMode(GL_SELECT);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glInitNames();
    // Leaves one name on the stack for glLoadName to replace, as loading into an empty stack is an
    // error. Anything drawn before a name is set reports 0.
    glPushName(0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    const double cote = taille > 0 ? taille : 10;
    // The mouse counts y from the top and OpenGL from the bottom: in a viewport 600 high, y = 20
    // becomes 580. The view's projection must be multiplied onto this matrix, not replace it, or
    // the whole scene would be hit.
    gluPickMatrix(x, vue[3] - y, cote, cote, vue);
    const int classe = GetTypeMode(ancien);
    if (classe == CLASSE_IMAGE) {
        SetMode(17);
        if (IsCadreImage(ancien))
            AppliqueProjection(false);
        else
            AppliqueVue(false);
    } else {
        AppliqueVue(false);
    }
    if ((m_nModeAffichage == 11 || m_nModeAffichage == 12 || m_nModeAffichage == 13) &&
        (classe == CLASSE_KIT || classe == CLASSE_KIT2))
        SetMode(ancien);
    DessineScene();
    if (classe == CLASSE_IMAGE) SetMode(ancien);
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glFlush();
    // Leaving selection mode returns the number of records, or -1 when the buffer overflowed; an
    // overflow is treated as no hit.
    const GLint enregistrements = glRenderMode(GL_RENDER);
    unsigned int profondeur = 0;
    int nombreNoms = 0;
    const unsigned int nom = ParcourtSelection(tampon, enregistrements > 0 ? enregistrements : 0,
                                               type == SELECTION_NOMS, m_nomsTouches, nombreNoms, profondeur);
    m_nNombreNoms = type == SELECTION_NOMS ? nombreNoms : 0;
    if (nom != 0 && point) {
        GLdouble modele[16], projection[16];
        GLint vp[4];
        const float* m = GetMatriceModele();
        const float* pr = GetMatriceProjection();
        // The view's own matrices are used if both exist. Otherwise they are read from OpenGL,
        // after the projection was popped, so the pick matrix is not part of them.
        if (m && pr) {
            for (int i = 0; i < 16; ++i) {
                modele[i] = m[i];
                projection[i] = pr[i];
            }
        } else {
            glGetDoublev(GL_MODELVIEW_MATRIX, modele);
            glGetDoublev(GL_PROJECTION_MATRIX, projection);
        }
        glGetIntegerv(GL_VIEWPORT, vp);
        GLdouble px = 0, py = 0, pz = 0;
        // Selection depths are scaled to 32 bits, so 0x80000000 becomes 0.5 in the 0 to 1 range
        // that glDepthRange set. If the matrices cannot be inverted, the point keeps its old
        // value.
        if (gluUnProject(x, vp[3] - y, double(profondeur) / 4294967296.0, modele, projection, vp, &px, &py, &pz)) {
            point->Set(float(px), float(py), float(pz));
            point->Modifie();
        }
    }
    // Stored even when it is 0, so a pick on empty space clears the previous one.
    if (type == SELECTION_OBJET) m_nNomSelectionne = nom;
    if (type == SELECTION_SECOND) m_nNomSelectionne2 = nom;
    return nom;
}

// Shadowed rendering.

void CGL::RenduOmbre()
{
    // Lights the scene in layers: first the ambient level with the lights that cast no shadow,
    // then one stencil pass and one additive pass for each shadow-casting light, and last the
    // transparent objects. The additive layers rely on the depth buffer that the first pass
    // leaves.
    PrepareRendu();
    if (!IsContexteGLCourant()) return;
    const float a = m_fNiveauAmbiant;
    const GLfloat ambiant[4] = {a, a, a, 1.0f};
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const DWORD fond = CouleurFond();
    glClearColor(float(fond & 0xFF) / 255.0f, float((fond >> 8) & 0xFF) / 255.0f, float((fond >> 16) & 0xFF) / 255.0f,
                 0.0f);
    EffaceFond(fond);
    PrepareRendu();
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    glDisable(GL_CULL_FACE);
    AppliqueVue(true);

    std::vector<NCLight*> lumieres;
    // Null entries are kept, so that an index here is also the light's position in the list, as
    // used for ActiveLumiere and m_nLumiereOmbre.
    if (m_pLumieres)
        for (NCNoeudListeS<NCLight*>* n = m_pLumieres->GetPremier(); n; n = n->Suivant()) lumieres.push_back(n->valeur);
    DesactiveLumieres();
    glEnable(GL_LIGHTING);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambiant);
    std::vector<int> sansOmbre;
    for (size_t i = 0; i < lumieres.size(); ++i)
        if (lumieres[i] && (lumieres[i]->IsPositionnelle() || !lumieres[i]->IsOmbre())) {
            ActiveLumiere(int(i));
            sansOmbre.push_back(int(i));
        }
    DesactiveLumieres();
    // The loop above set these lights up; they are now enabled by their OpenGL number, which need
    // not equal their index in the list.
    for (const int i : sansOmbre) glEnable(GLenum(GL_LIGHT0 + lumieres[size_t(i)]->GetNumero()));
    // A scene without lights of its own is lit by its default light, which casts no shadow
    // (with none, the pass showed the ambient level alone: the bodies nearly black).
    if (lumieres.empty()) InitLumieres();
    SetMode(0);
    DessineScene();

    // The first pass has fixed the visible surfaces; the shadow and light passes test against
    // those depths and must not change them.
    glDepthMask(GL_FALSE);
    const GLint reference = m_nReferenceStencil;
    for (size_t i = 0; i < lumieres.size(); ++i) {
        NCLight* l = lumieres[i];
        if (!l || !l->IsOmbre() || l->IsPositionnelle()) continue;
        l->PrepareOmbre(*this);
        m_nLumiereOmbre = int(i);
        // The shadow pass must leave no colour, only its marks in the stencil buffer.
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glEnable(GL_STENCIL_TEST);
        glDisable(GL_LIGHTING);
        glEnable(GL_DEPTH_TEST);
        // Set before the clear, because glClear honours the stencil mask.
        glStencilMask(~0u);
        glClearStencil(reference);
        glClear(GL_STENCIL_BUFFER_BIT);
        glStencilFunc(GL_ALWAYS, reference, ~0u);
        glEnable(GL_CULL_FACE);
        glDepthFunc(GL_LEQUAL);
        SetMode(22);
        DessineScene();
        glDisable(GL_CULL_FACE);
        glEnable(GL_LIGHTING);
        // Light falls where the reference is at least the stored value: with a reference of 127, a
        // pixel still at 127 is lit and one raised to 128 stays in shadow.
        glStencilFunc(GL_GEQUAL, reference, ~0u);
        // The lighting pass must read the marks without altering them, since one pixel can be
        // drawn more than once.
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        // Only surfaces at exactly the depth of the first pass receive light, so hidden ones add
        // nothing to the sum.
        glDepthFunc(GL_EQUAL);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE);
        const GLfloat noir[4] = {0.0f, 0.0f, 0.0f, 1.0f};
        // The first pass already holds the ambient level. Left on, it would be added once more per
        // light: 0.2 with three such lights would reach 0.8.
        glLightModelfv(GL_LIGHT_MODEL_AMBIENT, noir);
        DesactiveLumieres();
        ActiveLumiere(int(i));
        glEnable(GLenum(GL_LIGHT0 + l->GetNumero()));
        SetMode(26);
        DessineScene();
        glDisable(GL_BLEND);
        glDisable(GL_STENCIL_TEST);
    }
    // The last light left GL_EQUAL in force, which would reject the transparent surfaces not yet
    // in the depth buffer.
    glDepthFunc(GL_LESS);
    SetMode(14);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambiant);
    // The loop left at most one light on; the transparent objects need the view's full set again,
    // together with the ambient level.
    InitLumieres();
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_FALSE);
    DessineScene();
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_TRUE);
    DessineScene();
    glDisable(GL_BLEND);
    SetMode(27);
    DessineScene();
    SetMode(0);
    if (IsRepereCoinAffiche()) DessineRepereCoin();
    Echange();
}
