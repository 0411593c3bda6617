/*
 * Shows a measurement in the scene as a symbol, an arrow or an arc chosen by the measurement type,
 * with an optional text label. SetType builds the symbol and empties the label, so the label has
 * to be set after it. The attribute owns its symbol, result and geometry, and copies get their
 * own. Tourne animates the frame in place and redraws the view as it goes.
 */
#include "machine/state/NCAttributMesure.h"

#include <GL/glew.h>

#include "platform/gl/NCContexteGLHorsEcran.h"
#include "scene/cutplanes/NCObjetFleche.h"
#include "scene/gl/NCGL.h"
#include "scene/objects/NCObjetArc.h"
#include "scene/objects/NCVueProprieteObjet.h"
#include "scene/sets/DessineDansRepere.h"

// Maps a measurement type to an arrow number. Several types can share one, as 8, 9 and 10 all give
// 5; a type not listed gives 0.
int GetTypeFlecheMesure(int type)
{
    switch (type) {
    case 1: return 3;
    case 2: return 4;
    case 4: return 2;
    case 6: return 1;
    case 8:
    case 9:
    case 10: return 5;
    case 11:
    case 12: return 6;
    case 13:
    case 14: return 9;
    case 15: return 7;
    case 17: return 8;
    case 18: return 10;
    case 19: return 11;
    default: return 0;
    }
}

bool IsMesureAvecFleche(int type, int& fleche)
{
    // On a false return fleche is not written, so the caller's value stays.
    if (type == 0 || type == NCAttributMesure::ARC) return false;
    fleche = GetTypeFlecheMesure(type);
    return true;
}

bool IsMesureArc(int type) { return type == NCAttributMesure::ARC; }

NCAttributMesure::NCAttributMesure(int type, const NCVecteur3DEvolue* arc) : NCAttribut(OBJET) { SetType(type, arc); }

NCAttributMesure::NCAttributMesure(const NCAttributMesure& autre) : NCAttribut(OBJET)
{
    *this = autre;
    // Assignment leaves the geometry alone, so the copy constructor clones it separately.
    if (autre.m_pGeometrie) m_pGeometrie = std::make_unique<NCGeometrieMesure>(*autre.m_pGeometrie);
}

NCAttributMesure::~NCAttributMesure() = default;

NCAttributMesure& NCAttributMesure::operator=(const NCAttributMesure& autre)
{
    if (&autre == this) return *this;
    m_nTypeMesure = autre.m_nTypeMesure;
    if (autre.m_pSymbole) {
        // An existing symbol object is emptied and reused; a missing one is created as a plain
        // NCObjetCol that receives the copied content.
        if (!m_pSymbole) m_pSymbole = std::make_unique<NCObjetCol>();
        m_pSymbole->Vider();
        m_pSymbole->Copier(*autre.m_pSymbole, false);
    } else {
        m_pSymbole.reset();
    }
    m_etiquette = autre.m_etiquette;
    if (autre.m_pResultat)
        m_pResultat = std::make_unique<NCResultatMesure>(*autre.m_pResultat);
    else
        m_pResultat.reset();
    NCAttribut::operator=(autre);
    return *this;
}

void NCAttributMesure::SetType(int type, const NCVecteur3DEvolue* arc)
{
    m_nTypeMesure = type;
    m_etiquette.Vide();
    int fleche = 0;
    if (IsMesureAvecFleche(type, fleche)) {
        auto symbole = std::make_unique<NCObjetFleche>(fleche);
        symbole->SetConserveEchelle(true);
        symbole->SetRapEchelle(2.0f);
        symbole->SetTypeAff(NCVueProprieteObjet::TOUTES_VUES, 2);
        m_pSymbole = std::move(symbole);
    } else if (IsMesureArc(type)) {
        if (arc) m_arc = *arc;
        const NCGeometrieMesure& a = m_arc.m_arc;
        const NCVecteur3D nul(0, 0, 0);
        // Without an arc the symbol is still created, from zero vectors, so an ARC measurement has
        // a symbol either way.
        m_pSymbole = arc ? std::make_unique<NCObjetArc>(a.GetCentre(), a.GetDebut(), a.GetFin(), a.GetAxe(),
                                                        a.GetSens(), 5.0f, 10.0f)
                         : std::make_unique<NCObjetArc>(nul, nul, nul, nul, 0, 5.0f, 10.0f);
        m_pSymbole->SetTypeAff(NCVueProprieteObjet::TOUTES_VUES, 2);
    } else {
        m_pSymbole.reset();
    }
}

NCEtiquetteMesure* NCAttributMesure::SetEtiquette(const NCEtiquetteMesure& etiquette)
{
    m_etiquette = etiquette;
    return &m_etiquette;
}

void NCAttributMesure::SetGeometrie(const NCGeometrieMesure& geometrie)
{
    m_pGeometrie = std::make_unique<NCGeometrieMesure>(geometrie);
}

NCListeD<NCObjetGraphique*>* NCAttributMesure::GetListeObjets()
{
    auto* liste = new NCListeD<NCObjetGraphique*>;
    // The list is the caller's but the symbol stays owned by the attribute, so the pointer lasts
    // only until SetType or an assignment replaces it. Without a symbol the list is empty, not
    // null.
    if (m_pSymbole) *liste->AjouteElement() = m_pSymbole.get();
    return liste;
}

void NCAttributMesure::Dessiner(NCGL* scene)
{
    if (!scene || !m_bActif || !m_pSymbole) return;
    DessineDansRepere(scene, m_repereGlobal, [&] {
        m_pSymbole->Dessiner(scene);
        const CString& texte = m_etiquette.GetTexteAffiche();
        if (texte.IsEmpty()) return;
        scene->SetCouleurRGBA(150.0f / 255.0f, 150.0f / 255.0f, 150.0f / 255.0f, 1.0f);
        NCVecteur3D min, max;
        if (!m_pSymbole->GetExtremites(min, max, true)) return;
        // The label is lifted along z by the symbol's top times the pixel size: a max.z of 40 at
        // 0.5 per pixel gives 20. The scene's current frame and the OpenGL matrix must both move
        // by this amount to stay in step.
        const float hauteur = scene->GetTaillePixel() * max.z;
        scene->GetRepereCourant() = scene->GetRepereCourant() * NCRepere3D(NCVecteur3D(0.0f, 0.0f, hauteur));
        if (IsContexteGLCourant()) glTranslatef(0.0f, 0.0f, hauteur);
        scene->DessineTexte(texte.c_str());
    });
}

void NCAttributMesure::Tourne(CGL* vue, const NCVecteur3D& axe)
{
    if (!vue || axe.Norme() < 0.1f || !m_bActif) return;
    NCRepere3D rotation;
    // Each step turns by 0.17453294 radian, or 10 degrees, so the 36 steps make one full turn and
    // end at the starting orientation, apart from rounding.
    rotation.SetRotationAutour(axe, NCAngle(0.17453294f));
    for (int i = 0; i < 36; ++i) {
        const NCVecteur3D origine = m_repereGlobal.GetOrigine();
        NCRepere3D global = rotation * m_repereGlobal;
        // Multiplying by the rotation on the left also swings the origin about the axis; putting
        // it back makes the measurement turn on the spot.
        global.SetOrigine(origine);
        m_repereGlobal = global;
        if (m_pSupport) {
            try {
                // The relative frame is derived again from the turned global one, so that carrier
                // times relative still gives the same placement.
                m_repere = m_pSupport->GetRepereGlobal().Inverse() * m_repereGlobal;
            } catch (int) {
                m_repere = m_repereGlobal; // a singular carrier: the frame as it is
            }
        } else {
            m_repere = m_repereGlobal;
        }
        vue->Redessine();
    }
}
