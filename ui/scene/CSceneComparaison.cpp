// The comparison of the machined stock with its part drawn into the scene. The comparison's
// picture holds, for every cell of the stock's grid seen along the grid's axis, the colour the
// comparison gave it and the depth of the surface it shows; the scene turns it back into that
// surface, one flat cell a pixel with walls down to its lower neighbours, and draws it in the
// world over the plan's objects, so that the result stands where the stock is, in every view
// direction and at every zoom.
#include <GL/glew.h>
#include <GL/glu.h>

#include <cmath>

#include "engines/simulation/NCSimuComparaison.h"
#include "engines/simulation/NCSimuThread.h"
#include "engines/simulation/PiloteSimulation.h"
#include "engines/simulation/TextesMesure.h"
#include "machine/state/NCAttribut.h"
#include "machine/state/NCEtat.h"
#include "plan/current/NCGammeSelection.h"
#include "plan/process/NCGamme.h"
#include "platform/gl/NCContexteGLHorsEcran.h"
#include "scene/gl/NCGLImage.h"
#include "scene/sets/DessineDansRepere.h"
#include "ui/gl/NCDessinHorsFenetre.h"
#include "ui/scene/CScene.h"

namespace {

// Depths beyond this are the comparison picture's background (no surface there).
constexpr float PROFONDEUR_VIDE = 99999.0f;

bool IsPixelDessine(const NCImageProfondeur& image, size_t i)
{
    const float d = image.profondeurs[i];
    if (!(std::fabs(d) < PROFONDEUR_VIDE)) return false;
    // A pixel the comparison left at its black background shows the stock itself.
    const uint8_t* c = &image.couleurs[3 * i];
    return c[0] || c[1] || c[2];
}

} // namespace

NCSimuComparaison* CScene::GetComparaison() const
{
    NCSimuThread* thread = m_pGamme ? GetThreadSimulation(dynamic_cast<NCGammeSelection*>(m_pGamme)) : nullptr;
    if (!thread) return nullptr;
    NCSimuComparaison& comparaison = thread->GetComparaison();
    return comparaison.IsResultat() ? &comparaison : nullptr;
}

bool CScene::IsResultatComparaisonAffiche() const { return m_nModeAffichage == 19 && GetComparaison() != nullptr; }

int CScene::Redessine()
{
    // The comparison display of an OpenGL view: the full render with the result in it, or
    // without one (nothing compared yet, or stopped) the plan alone rather than a window image
    // that nothing drew. While the view is handled the plain render stands in for it, as for
    // every image mode.
    const bool image = m_pImage && m_pImage->GetPixels();
    if (m_bGardeRedessin || IsManipulation() || m_nModeAffichage != 19) return NCGL::Redessine();
    const bool resultat = GetComparaison() != nullptr;
    if (!resultat && image) return NCGL::Redessine();
    m_bGardeRedessin = true;
    ++m_nRedessins;
    m_bDessinComparaison = resultat;
    DessineComplet();
    m_bDessinComparaison = false;
    SetMode(19);
    m_bGardeRedessin = false;
    return 1;
}

void CScene::ConstruitResultatComparaison(const NCSimuComparaison& comparaison)
{
    ResultatComparaison& r = m_resultat;
    r.version = comparaison.GetVersion();
    r.sommets.clear();
    r.couleurs.clear();
    const NCImageProfondeur& image = comparaison.GetImage();
    const int l = image.largeur, h = image.hauteur;
    if (l <= 0 || h <= 0 || image.profondeurs.size() < size_t(l) * size_t(h) ||
        image.couleurs.size() < 3 * size_t(l) * size_t(h))
        return;
    // Picture pixel and depth to the stock's own frame.
    const NCRepere3D versBrut = comparaison.GetRepereBrut() * comparaison.GetRepereImage().Inverse();
    auto sommet = [&](float x, float y, float d) {
        const NCVecteur3D p = versBrut.TransformePoint(NCVecteur3D(x, y, d));
        r.sommets.insert(r.sommets.end(), {p.x, p.y, p.z});
    };
    auto couleur = [&](size_t i, int n) {
        const uint8_t* c = &image.couleurs[3 * i];
        for (int k = 0; k < n; ++k) r.couleurs.insert(r.couleurs.end(), {c[2], c[1], c[0]});
    };
    auto dessine = [&](size_t i) { return IsPixelDessine(image, i); };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < l; ++x) {
            const size_t i = size_t(y) * size_t(l) + size_t(x);
            if (!dessine(i)) continue;
            const float d = image.profondeurs[i];
            const float x0 = float(x) - 0.5f, x1 = float(x) + 0.5f, y0 = float(y) - 0.5f, y1 = float(y) + 0.5f;
            sommet(x0, y0, d);
            sommet(x1, y0, d);
            sommet(x1, y1, d);
            sommet(x0, y1, d);
            couleur(i, 4);
            // The walls of a step to the right and downwards neighbours, in the colour of the
            // nearer cell (greater depth), so that a step leaves no gap in oblique views.
            auto mur = [&](size_t j, bool droite) {
                if (!dessine(j)) return;
                const float e = image.profondeurs[j];
                if (e == d) return;
                const size_t haut = e > d ? j : i;
                if (droite) {
                    sommet(x1, y0, d);
                    sommet(x1, y1, d);
                    sommet(x1, y1, e);
                    sommet(x1, y0, e);
                } else {
                    sommet(x0, y1, d);
                    sommet(x1, y1, d);
                    sommet(x1, y1, e);
                    sommet(x0, y1, e);
                }
                couleur(haut, 4);
            };
            if (x + 1 < l) mur(i + 1, true);
            if (y + 1 < h) mur(i + size_t(l), false);
        }
}

void CScene::DessineResultatComparaison()
{
    const NCSimuComparaison* comparaison = GetComparaison();
    NCEtat* etat = GetEtat();
    if (!comparaison || !etat || !IsContexteGLCourant()) return;
    const NCAttribut* brut = etat->GetAttribut(NCAttribut::BRUT, UINT(comparaison->GetBrut()));
    if (!brut) return;
    if (m_resultat.version != comparaison->GetVersion() || m_resultat.sommets.empty())
        ConstruitResultatComparaison(*comparaison);
    if (m_resultat.sommets.empty()) return;
    // Where the plan's state puts the compared stock now.
    DessineDansRepere(this, etat->GetRepereVue(this) * brut->GetRepereGlobal(), [this] {
        // Flat colours as the comparison gave them, drawn just in front of the stock's own
        // faces where they coincide.
        glPushAttrib(GL_ENABLE_BIT | GL_POLYGON_BIT | GL_DEPTH_BUFFER_BIT);
        glDisable(GL_LIGHTING);
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_BLEND);
        glDisable(GL_CULL_FACE);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(-1.0f, -4.0f);
        glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
        if (glBindBuffer) glBindBuffer(GL_ARRAY_BUFFER, 0);
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_COLOR_ARRAY);
        glVertexPointer(3, GL_FLOAT, 0, m_resultat.sommets.data());
        glColorPointer(3, GL_UNSIGNED_BYTE, 0, m_resultat.couleurs.data());
        glDrawArrays(GL_QUADS, 0, GLsizei(m_resultat.sommets.size() / 3));
        glPopClientAttrib();
        glPopAttrib();
    });
}

bool CScene::MesureComparaison(int x, int y)
{
    NCSimuComparaison* comparaison = GetComparaison();
    NCEtat* etat = GetEtat();
    if (!comparaison || !etat || m_nLargeur <= 0 || m_nHauteur <= 0) return false;
    const NCAttribut* brut = etat->GetAttribut(NCAttribut::BRUT, UINT(comparaison->GetBrut()));
    if (!brut || x < 0 || y < 0 || x >= m_nLargeur || y >= m_nHauteur) return false;
    // The point of the drawn result under the cursor, from the depth of a drawing of the scene
    // into a buffer of its own (the window's depth after a swap, or where another window
    // covers it, is not defined).
    float z = 1.0f;
    {
        NCDessinHorsFenetre dessin(*this);
        if (!dessin.Dessine()) return false;
        z = dessin.LitProfondeur(x, y);
    }
    if (z >= 1.0f) return false;
    double modele[16], projection[16];
    const float* m = GetMatriceModeleGL();
    const float* p = GetMatriceProjectionGL();
    for (int i = 0; i < 16; ++i) {
        modele[i] = m[i];
        projection[i] = p[i];
    }
    const GLint vue[4] = {0, 0, m_nLargeur, m_nHauteur};
    double sx = 0, sy = 0, sz = 0;
    if (!gluUnProject(x + 0.5, m_nHauteur - 1 - y + 0.5, z, modele, projection, vue, &sx, &sy, &sz)) return false;
    const NCVecteur3D local = (etat->GetRepereVue(this) * brut->GetRepereGlobal())
                                  .Inverse()
                                  .TransformePoint(NCVecteur3D(float(sx), float(sy), float(sz)));
    const NCVecteur3D q =
        comparaison->GetRepereImage().TransformePoint(comparaison->GetRepereBrut().Inverse().TransformePoint(local));
    float ecart = 0.0f;
    if (!comparaison->GetEcart(int(std::floor(q.x + 0.5f)), int(std::floor(q.y + 0.5f)), ecart)) return false;
    if (m_pOnglet) {
        NCAffichageMesure demande;
        demande.type = NCAffichageMesure::VALEUR;
        demande.valeur = ecart;
        AfficheResultatMesure(*m_pOnglet, demande, nullptr, nullptr);
    }
    return true;
}
