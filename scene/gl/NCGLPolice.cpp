// The scene's bitmap font: display lists of the characters and of solid boxes behind them,
// and the text drawing that calls them.
#include <GL/glew.h>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/gl/NCContexteGLHorsEcran.h"
#include "platform/gl/PoliceBitmap.h"
#include "scene/gl/NCGL.h"

namespace {

// Text is drawn over the scene, flat and untextured; the caller pops the attributes.
void EtatTexte()
{
    glPushAttrib(GL_LIST_BIT | GL_ENABLE_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_FOG);
}

constexpr DWORD NombreCaracteres = 256;
constexpr DWORD Noir = 0x000000;
constexpr DWORD GrisClair = 0xFAFAFA; // (250, 250, 250)

// True when no list of the range is defined in the current context.
bool ListesLibres(GLuint base, GLuint nombre)
{
    for (GLuint i = 0; i < nombre; ++i)
        if (glIsList(base + i)) return false;
    return true;
}

// Height of a box: the character's height plus one row; a third of that height, in whole
// pixels, lies below the baseline.
int HauteurBoite(const PoliceBitmap& police) { return police.GetHauteur() + 1; }

int DescenteBoite(const PoliceBitmap& police) { return police.GetHauteur() / 3; }

// A solid box as wide as each character's advance.
std::vector<GlyphePolice> Boites(const PoliceBitmap& police)
{
    std::vector<GlyphePolice> boites(NombreCaracteres);
    for (DWORD c = 0; c < NombreCaracteres; ++c) {
        GlyphePolice& b = boites[c];
        b.largeur = police.GetAvance(BYTE(c));
        b.hauteur = b.largeur > 0 ? HauteurBoite(police) : 0;
        b.origineY = float(DescenteBoite(police));
        b.avance = float(b.largeur);
        b.bits.assign(size_t(b.GetOctetsParLigne()) * size_t(b.hauteur), 0xFF);
    }
    return boites;
}

bool CompilationEnCours()
{
    GLint liste = 0;
    glGetIntegerv(GL_LIST_INDEX, &liste);
    return liste != 0;
}

} // namespace

void NCGL::SetCouleurRGB(DWORD rgb)
{
    if (!IsContexteGLCourant()) return;
    glColor3f(float(rgb & 0xFF) / 255.0f, float((rgb >> 8) & 0xFF) / 255.0f, float((rgb >> 16) & 0xFF) / 255.0f);
}

bool NCGL::PreparePolice()
{
    if (!IsContexteGLCourant()) return false;
    if (glIsList(BaseListesPolice)) return true;
    if (m_bCompilationListe) return false;
    return CreePolices();
}

bool NCGL::CreePolices()
{
    if (!IsContexteGLCourant()) return false;
    if (glIsList(BaseListesPolice)) return true;
    const PoliceBitmap* police = PoliceBitmap::Defaut();
    if (!police || CompilationEnCours()) return false;
    // The list numbers are fixed: lists that other drawing owns there are not overwritten.
    if (!ListesLibres(BaseListesPolice + 1, NombreCaracteres - 1) || !ListesLibres(BaseListesBoites, NombreCaracteres))
        return false;
    const std::vector<GlyphePolice> boites = Boites(*police);
    if (!CompileListesBitmaps(boites.data(), NombreCaracteres, BaseListesBoites)) return false;
    // List 1000 last: its presence tells that the whole font is there.
    if (police->CreeListes(0, NombreCaracteres, BaseListesPolice)) return true;
    glDeleteLists(BaseListesBoites, NombreCaracteres);
    glDeleteLists(BaseListesPolice, NombreCaracteres);
    return false;
}

SIZE NCGL::GetTailleTexte(const char* texte) const
{
    const PoliceBitmap* police = PoliceBitmap::Defaut();
    if (!police) return SIZE{0, 0};
    return SIZE{LONG(police->GetLargeurTexte(texte)), LONG(police->GetHauteur())};
}

void NCGL::DessineTexte(const char* texte)
{
    if (!texte || !*texte || !IsContexteGLCourant()) return;
    PreparePolice();
    const GLsizei n = GLsizei(std::strlen(texte));
    EtatTexte();
    // The raster colour is taken at glRasterPos, so each pass sets its colour first.
    SetCouleurRGB(Noir);
    glRasterPos3f(0.0f, 0.0f, 0.0f);
    glListBase(BaseListesBoites);
    glCallLists(n, GL_UNSIGNED_BYTE, texte);
    SetCouleurRGB(GrisClair);
    glRasterPos3f(0.0f, 0.0f, 0.0f);
    glListBase(BaseListesPolice);
    glCallLists(n, GL_UNSIGNED_BYTE, texte);
    glPopAttrib();
}

RECT NCGL::DessineTexteEcran(const char* texte, float x, float y, DWORD couleurBoite, DWORD couleurTexte)
{
    RECT rectangle{0, 0, 0, 0};
    if (!texte || !*texte || !IsContexteGLCourant()) return rectangle;
    PreparePolice();
    const GLsizei n = GLsizei(std::strlen(texte));
    EtatTexte();
    SetCouleurRGB(couleurBoite);
    glRasterPos2f(x, y);
    glListBase(BaseListesBoites);
    glCallLists(n, GL_UNSIGNED_BYTE, texte);
    SetCouleurRGB(couleurTexte);
    glRasterPos2f(x, y);
    GLint valide = GL_FALSE;
    GLfloat position[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    glGetIntegerv(GL_CURRENT_RASTER_POSITION_VALID, &valide);
    glGetFloatv(GL_CURRENT_RASTER_POSITION, position);
    glListBase(BaseListesPolice);
    glCallLists(n, GL_UNSIGNED_BYTE, texte);
    glPopAttrib();

    // While a list is compiled the calls above are recorded, not run: no position to tell.
    const PoliceBitmap* police = PoliceBitmap::Defaut();
    if (!valide || !police || CompilationEnCours() || !glIsList(BaseListesBoites)) return rectangle;
    const LONG gauche = LONG(std::floor(position[0]));
    const LONG basGL = LONG(std::floor(position[1])) - DescenteBoite(*police);
    rectangle.left = gauche;
    rectangle.right = gauche + police->GetLargeurTexte(texte);
    rectangle.top = GetHauteur() - (basGL + HauteurBoite(*police));
    rectangle.bottom = GetHauteur() - basGL;
    return rectangle;
}
