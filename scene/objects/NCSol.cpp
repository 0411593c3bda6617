/*
 * Builds a square grid whose points carry a fade weight, and draws it through two OpenGL display
 * lists, one of lines and one of cells. The constructors and SetTaille go through Construit, which
 * frees the old grid, fills the new one and sets the two colours. Drawing reaches DessineListe by
 * display type; it compiles both lists when the blending state changes or one of them is not
 * valid, then calls the one asked for. The z of a grid point holds its weight and serves as alpha,
 * so the vertices are drawn at height 0.
 */
#include "scene/objects/NCSol.h"

#include <GL/glew.h>

#include <cmath>

#include "core/colours/NCCouleur.h"
#include "platform/gl/NCContexteGLHorsEcran.h"
#include "scene/gl/NCGL.h"

namespace {

// The length one texture scale unit covers on the floor's cells.
const float TAILLE_REFERENCE_TEXTURE = 100.0f;

} // namespace

NCSol::NCSol(const NCVecteur3D& origine, const NCVecteur3D& x, const NCVecteur3D& y, const NCVecteur3D& z, float taille,
             float pas)
    : m_repere(origine, x, y, z), m_fTaille(taille), m_fPas(pas)
{
    SetPosition(m_repere);
    Construit();
}

NCSol::NCSol(const NCVecteur3D& origine, const NCVecteur3D& x, const NCVecteur3D& y, float taille, float pas)
    : NCSol(origine, x, y, x.ProduitVectoriel(y), taille, pas)
{
}

NCSol::NCSol(float taille, float pas) : m_fTaille(taille), m_fPas(pas)
{
    SetPosition(m_repere);
    Construit();
}

NCSol::~NCSol() { LibereGrille(); }

// The rows are freed by m_nNombre, so it must still hold the count the grid was allocated with.
void NCSol::LibereGrille()
{
    if (m_pGrille) {
        for (unsigned int i = 0; i < m_nNombre; ++i) delete[] m_pGrille[i];
        delete[] m_pGrille;
    }
    m_pGrille = nullptr;
}

// Construit may widen the step, so GetPas can return more than the pas given here.
void NCSol::SetTaille(float taille, float pas)
{
    m_fTaille = taille;
    m_fPas = pas;
    Construit();
}

void NCSol::Construit()
{
    Vider();
    LibereGrille();
    // Reset only after LibereGrille, which needs the old count to free the rows.
    m_nNombre = 0;
    // The ratio is truncated in double: a huge size over a small step does not fit an int.
    const double rapport = m_fPas > 0.0f ? std::trunc(double(m_fTaille) / double(m_fPas)) : 0.0;
    const double a = std::isfinite(rapport) ? rapport : 0.0;
    // A taille of 1000 with a step of 100 gives 10 and so 11 points; a step of 300 gives 3 and so
    // 5 points, from -500 to 700. A step of zero gives a single point, hence no line and no cell.
    const double nombre = std::max(a, 0.0) + (std::fmod(a, 2.0) == 0.0 ? 1.0 : 2.0);
    // Past the limit the step is widened to keep roughly the same extent: taille 1000 with step 5
    // asks for 201 points and gets 99 at a step of about 10.15.
    if (nombre > double(MAX_POINTS)) {
        m_fPas = float(nombre * double(m_fPas) / double(MAX_POINTS));
        m_nNombre = MAX_POINTS;
    } else {
        m_nNombre = unsigned(nombre);
    }
    // Fade radius: the weight is 1 within a third of e, 0 beyond e, and follows a bell curve
    // between. With taille 300, e is 170: a point at 113.3 from the centre gets exp(-1), about
    // 0.37, and one at 170 gets exp(-4), about 0.02.
    const float e = 0.5666667f * m_fTaille;
    m_pGrille = new NCVecteur3D*[m_nNombre];
    for (unsigned int i = 0; i < m_nNombre; ++i) {
        m_pGrille[i] = new NCVecteur3D[m_nNombre];
        for (unsigned int j = 0; j < m_nNombre; ++j) {
            const float x = float(i) * m_fPas - m_fTaille / 2.0f, y = float(j) * m_fPas - m_fTaille / 2.0f;
            const float d = std::sqrt(x * x + y * y);
            float w;
            if (d > e)
                w = 0.0f;
            else if (d < e / 3.0f)
                w = 1.0f;
            else
                w = std::exp(-4.0f * (1.5f * d / e - 0.5f) * (1.5f * d / e - 0.5f));
            m_pGrille[i][j] = NCVecteur3D(x, y, w);
        }
    }
    CreerListeConstruct();
    SetTableCouleurs(2);
    SetCouleurIndex(0, NCCouleur::CouleurPalette(13));
    SetCouleurIndex(1, NCCouleur::CouleurPalette(35));
    SetListesActives(true);
    m_bOpaque = false;
}

bool NCSol::GetExtremites(NCVecteur3D& min, NCVecteur3D& max, bool place)
{
    min = NCVecteur3D(-m_fTaille, -m_fTaille, 0);
    max = NCVecteur3D(m_fTaille, m_fTaille, 0);
    if (place) {
        min = m_position.TransformePoint(min);
        max = m_position.TransformePoint(max);
    }
    return true;
}

void NCSol::Dessiner(NCGL* scene)
{
    if (!scene || scene->GetModeAffichage() == 22) return;
    NCObjetCol::Dessiner(scene);
}

void NCSol::DessineType0(NCGL* scene) { DessineListe(scene, 1); }

void NCSol::DessineType1(NCGL* scene) { DessineListe(scene, 1); }

void NCSol::DessineType2(NCGL* scene) { DessineListe(scene, 3); }

void NCSol::DessineListe(NCGL* scene, int liste)
{
    if (!scene || !IsContexteGLCourant() || !m_pGrille) return;
    const bool opaque = scene->IsSansMelange();
    // Both lists are rebuilt together, because the blending state is compiled into their alpha
    // values and depth writes.
    if (opaque != m_bOpaque || !m_bListeValide[1] || !m_bListeValide[3]) {
        m_bOpaque = opaque;
        for (int k : {1, 3}) {
            if (m_nListes[k] == 0) m_nListes[k] = glGenLists(1);
            // Without a list name the list is not marked valid here, so a later draw tries again.
            if (m_nListes[k] == 0) continue;
            glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_LIGHTING_BIT | GL_DEPTH_BUFFER_BIT);
            glNewList(m_nListes[k], GL_COMPILE);
            if (k == 1)
                DessineLignes(scene, opaque);
            else
                DessineCellules(scene, opaque);
            glEndList();
            glPopAttrib();
            m_bListeValide[k] = true;
        }
    }
    // The lists change lighting, material and depth mask; the pushed groups restore these, and the
    // blend function, for whatever is drawn next.
    glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_LIGHTING_BIT | GL_CURRENT_BIT);
    if (!opaque) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    if (m_nListes[liste] != 0) glCallList(m_nListes[liste]);
    glPopAttrib();
}

void NCSol::DessineLignes(NCGL*, bool opaque)
{
    glDisable(GL_LIGHTING);
    glEnable(GL_COLOR_MATERIAL);
    const NCCouleurBase couleurs[2] = {GetCouleur(0).GetCouleurBase(), GetCouleur(1).GetCouleurBase()};
    // One strip a row, then one a column; every fifth line in colour 0. Depth is written only
    // along the parts of full weight, so the faded border never hides what lies behind.
    for (int sens = 0; sens < 2; ++sens) {
        for (unsigned int l = 0; l < m_nNombre; ++l) {
            const NCCouleurBase& c = couleurs[l % 5 == 0 ? 0 : 1];
            auto point = [&](unsigned int k) -> const NCVecteur3D& {
                return sens == 0 ? m_pGrille[l][k] : m_pGrille[k][l];
            };
            if (opaque) {
                glDepthMask(GL_FALSE);
                glBegin(GL_LINE_STRIP);
                for (unsigned int k = 0; k < m_nNombre; ++k) {
                    glColor4f(c.GetRouge(), c.GetVert(), c.GetBleu(), 1.0f);
                    glVertex3f(point(k).x, point(k).y, 0.0f);
                }
                glEnd();
                continue;
            }
            // A strip ends on the first point whose full-weight state differs, and that point also
            // starts the next strip, so the line has no gap. Weights 0.5, 0.8, 1, 1, 0.7 give
            // strip 0-1-2 without depth writes, then 2-3-4 with them.
            unsigned int k = 0;
            while (k + 1 < m_nNombre) {
                const bool plein = point(k).z >= 1.0f;
                // OpenGL does not allow the depth mask to change between glBegin and glEnd, hence
                // a new strip for a new state.
                glDepthMask(plein ? GL_TRUE : GL_FALSE);
                glBegin(GL_LINE_STRIP);
                glColor4f(c.GetRouge(), c.GetVert(), c.GetBleu(), point(k).z);
                glVertex3f(point(k).x, point(k).y, 0.0f);
                while (k + 1 < m_nNombre) {
                    ++k;
                    glColor4f(c.GetRouge(), c.GetVert(), c.GetBleu(), point(k).z);
                    glVertex3f(point(k).x, point(k).y, 0.0f);
                    if ((point(k).z >= 1.0f) != plein) break;
                }
                glEnd();
            }
        }
    }
    glDepthMask(GL_TRUE);
}

void NCSol::DessineCellules(NCGL*, bool opaque)
{
    glEnable(GL_LIGHTING);
    // While GL_COLOR_MATERIAL is enabled the current colour overrides the material, so it must be
    // off for the glMaterialfv calls below.
    glDisable(GL_COLOR_MATERIAL);
    glDepthMask(GL_TRUE);
    NCCouleurBase couleurs[2] = {GetCouleur(1).GetCouleurBase(), GetCouleur(0).GetCouleurBase()};
    for (unsigned int i = 0; i + 1 < m_nNombre; ++i) {
        for (unsigned int j = 0; j + 1 < m_nNombre; ++j) {
            NCCouleurBase& c = couleurs[(i + j) % 2];
            const NCVecteur3D* coins[4] = {&m_pGrille[i][j], &m_pGrille[i + 1][j], &m_pGrille[i + 1][j + 1],
                                           &m_pGrille[i][j + 1]};
            bool plein = opaque;
            // One corner of full weight is enough for the whole cell to write depth.
            for (const NCVecteur3D* p : coins) plein = plein || p->z >= 1.0f;
            glDepthMask(plein ? GL_TRUE : GL_FALSE);
            const bool texture = c.GetFlagTexture() == 1 && c.ActiveTexture(this);
            if (texture) glEnable(GL_TEXTURE_2D);
            // Texture repeats across one cell: a step of 50 with a scale of 2 gives 1, one whole
            // image a cell.
            const float f = texture ? m_fPas * c.GetEchelleTexture() / TAILLE_REFERENCE_TEXTURE : 0.0f;
            const float tex[4][2] = {{0, 0}, {f, 0}, {f, f}, {0, f}};
            glBegin(GL_QUADS);
            glNormal3f(0, 0, 1);
            for (int k = 0; k < 4; ++k) {
                // With lighting on, the alpha of a vertex comes from its diffuse material, so the
                // fade is set through the material at each corner.
                const float alpha = opaque ? 1.0f : coins[k]->z;
                const float materiau[4] = {c.GetRouge(), c.GetVert(), c.GetBleu(), alpha};
                glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, materiau);
                glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, materiau);
                if (texture) glTexCoord2f(tex[k][0], tex[k][1]);
                glVertex3f(coins[k]->x, coins[k]->y, 0.0f);
            }
            glEnd();
            if (texture) glDisable(GL_TEXTURE_2D);
        }
    }
}
