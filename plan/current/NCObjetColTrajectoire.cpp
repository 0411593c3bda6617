/*
 * Builds a contour list of mixed entries (colour switches, typed points, record numbers, atoms)
 * and draws it with direction arrows. The Ajoute methods append entries in drawing order.
 * CalculeFleches walks that contour and stores frames in m_fleches, which Dessiner only reads, so
 * it has to run again for the arrows to follow a changed contour.
 */
#include "plan/current/NCObjetColTrajectoire.h"

#include <GL/glew.h>

#include "core/colours/NCCouleur.h"
#include "core/geometry/NCMatrice33.h"
#include "geometry/mesh/NCListeFilPoint.h"
#include "plan/current/AtomFilaire.h"
#include "platform/gl/NCContexteGLHorsEcran.h"
#include "scene/cutplanes/NCObjetFleche.h"
#include "scene/gl/NCGL.h"
#include "scene/sets/DessineDansRepere.h"

namespace {

// The arrow symbol of a toolpath.
constexpr int FLECHE_TRAJECTOIRE = 13;
// Palette entries of the five colours.
constexpr int PALETTE[NCObjetColTrajectoire::NOMBRE_COULEURS] = {9, 10, 11, 12, 49};

} // namespace

NCObjetColTrajectoire::NCObjetColTrajectoire()
    : NCObjetCol(NOMBRE_COULEURS), m_pFleche(new NCObjetFleche(FLECHE_TRAJECTOIRE)), m_fleches(100)
{
    SetCouleursTrajectoire();
}

// The copy gets its own arrow symbol because each destructor deletes m_pFleche; a shared pointer
// would be deleted twice. The frames are copied, not computed again.
NCObjetColTrajectoire::NCObjetColTrajectoire(const NCObjetColTrajectoire& autre)
    : NCObjetCol(autre), m_pFleche(new NCObjetFleche(FLECHE_TRAJECTOIRE)), m_fleches(100)
{
    for (UINT i = 0; i < autre.m_fleches.GetNombre(); ++i)
        *m_fleches.AjouteElement() = *const_cast<NCListeTabFixe<NCRepere3D>&>(autre.m_fleches).Element(i);
}

NCObjetColTrajectoire::~NCObjetColTrajectoire()
{
    m_fleches.Vide();
    delete m_pFleche;
}

void NCObjetColTrajectoire::SetCouleursTrajectoire()
{
    NCTab<NCCouleur>& table = GetTableCouleurs();
    // Emptying first keeps the table at exactly five entries when this is called again, and the
    // entries must exist before SetCouleurIndex addresses them.
    table.Vide();
    table.Dimensionne(NOMBRE_COULEURS);
    for (int i = 0; i < NOMBRE_COULEURS; ++i) table.AjouteElement();
    for (int i = 0; i < NOMBRE_COULEURS; ++i) SetCouleurIndex(i, NCCouleur(PALETTE[i], 0));
}

void NCObjetColTrajectoire::AjouteCouleur(int indice)
{
    NCFilPoint* e = GetContour()->AjouteElement();
    e->SetReference(intptr_t(indice));
}

void NCObjetColTrajectoire::AjoutePoint(const NCVecteur3D& p, int type) { GetContour()->AjouteElement()->Set(p, type); }

void NCObjetColTrajectoire::AjouteMarqueRecord(int numero) { GetContour()->AjouteElement()->SetEntier(numero); }

void NCObjetColTrajectoire::AjouteAtome(AtomFilaire* atome) { GetContour()->AjouteElement()->SetObjet(atome); }

void NCObjetColTrajectoire::DessineAtomes(NCGL& scene)
{
    NCListeFilPoint* contour = GetContour();
    if (!contour || !IsContexteGLCourant()) return;
    bool premier = true;
    int groupe = 0;
    for (UINT i = 0; i < contour->GetNombre(); ++i) {
        auto* atome = dynamic_cast<AtomFilaire*>(contour->Element(i)->GetObjet());
        if (!atome) continue;
        // The first atom needs its own test because its group may equal the initial 0. Groups 0,
        // 0, 1, 0 are prepared at the first, third and fourth atoms.
        if (premier || atome->GetGroupe() != groupe) {
            groupe = atome->GetGroupe();
            atome->PrepareDessin(scene);
            premier = false;
        }
        atome->Dessine(scene);
    }
}

void NCObjetColTrajectoire::CalculeFleches(float distance)
{
    const float pas = distance >= 1.0f ? distance : 1.0f;
    m_fleches.Vide();
    NCListeFilPoint& contour = *GetContour();
    float longueur = 0.0f;
    bool avecPrecedent = false;
    NCVecteur3D precedent;
    for (UINT i = 0; i < contour.GetNombre(); ++i) {
        const NCFilPoint& e = *contour.Element(i);
        if (e.GetType() == 3) {
            precedent = e.GetPoint();
            avecPrecedent = true;
            longueur = 0.0f;
            continue;
        }
        // Points before the first start (type 3) are skipped, as are entries of other types, which
        // do not break the polyline.
        if ((e.GetType() != 4 && e.GetType() != 5) || !avecPrecedent) continue;
        const NCVecteur3D point = e.GetPoint();
        const NCVecteur3D segment = point - precedent;
        const float s = segment.Norme();
        // t is the distance from the segment's start to the next arrow. With a spacing of 10 and
        // segments of 4 then 25, the second has t = 6, so arrows fall at 6 and 16 on it and a
        // length of 9 is carried on.
        float t = pas - longueur;
        longueur += s;
        // A zero-length segment has no direction to normalise and would divide by zero below.
        if (s > 0.0f) {
            NCVecteur3D direction = segment;
            direction.Normalise();
            NCMatrice33 rotation;
            rotation.SetDirection(direction);
            while (longueur > pas) {
                NCRepere3D* r = m_fleches.AjouteElement();
                *r = NCRepere3D();
                r->SetRotation(rotation);
                r->SetOrigine(precedent + segment * (t / s));
                t += pas;
                longueur -= pas;
            }
        }
        precedent = point;
    }
}

void NCObjetColTrajectoire::Dessiner(NCGL* scene)
{
    if (!scene) return;
    NCObjetCol::Dessiner(scene);
    DessineAtomes(*scene);
    if (m_fleches.GetNombre() == 0) return;
    m_pFleche->SetTypeAff(NCVueProprieteObjet::TOUTES_VUES, 2);
    for (UINT i = 0; i < m_fleches.GetNombre(); ++i)
        DessineDansRepere(scene, *m_fleches.Element(i), [&] { m_pFleche->Dessiner(scene); });
}
