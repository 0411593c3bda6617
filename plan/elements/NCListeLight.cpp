/*
 * Keeps a plan's lights in order and draws, lists and bounds them through their symbols. Each
 * light added has its symbol tied to the list's view properties, and copying a list adds its
 * lights one by one so that the new symbols follow the new list.
 */
#include "plan/elements/NCListeLight.h"

#include <GL/glew.h>

#include "platform/gl/NCContexteGLHorsEcran.h"
#include "scene/gl/NCGL.h"
#include "scene/objects/NCObjetLight.h"

NCListeLight::NCListeLight(const NCListeLight& autre) : NCObjetGraphique(autre) { *this = autre; }

NCListeLight& NCListeLight::operator=(const NCListeLight& autre)
{
    if (&autre == this) return *this;
    NCObjetGraphique::operator=(autre);
    m_lumieres.Vide();
    // Element has no const form; the source is only read.
    NCListeLight& source = const_cast<NCListeLight&>(autre);
    for (UINT i = 0; i < source.GetNombre(); ++i) AjouteCopie(*source.Element(i));
    return *this;
}

NCListeLight::~NCListeLight() = default;

NCLightParam* NCListeLight::Ajoute()
{
    NCLightParam* l = m_lumieres.AjouteElement();
    l->GetSymbole()->PartageProprietes(this);
    return l;
}

NCLightParam* NCListeLight::AjouteCopie(const NCLightParam& lumiere)
{
    // Attaching first is enough: assigning a light changes its symbol's number and position, not
    // the properties it shares.
    NCLightParam* l = Ajoute();
    *l = lumiere;
    return l;
}

NCListeD<NCObjetGraphique*>* NCListeLight::GetObjets()
{
    auto* liste = new NCListeD<NCObjetGraphique*>;
    for (UINT i = 0; i < GetNombre(); ++i) *liste->AjouteElement() = Element(i)->GetSymbole();
    return liste;
}

void NCListeLight::Dessiner(NCGL* scene)
{
    if (!scene || !IsAffiche(scene->GetNumeroVue())) return;
    SetTypeAff(scene->GetNumeroVue(), 2);
    // Saves the current frame, which DepileRepere restores after the symbols are drawn in the
    // identity frame.
    scene->AjouteCopie(scene->GetRepereCourant());
    const bool gl = IsContexteGLCourant();
    if (gl) {
        glPushMatrix();
        glLoadIdentity();
    }
    scene->SetRepereCourant(NCRepere3D());
    for (UINT i = 0; i < GetNombre(); ++i) Element(i)->GetSymbole()->Dessiner(scene);
    scene->DepileRepere();
    if (gl) glPopMatrix();
}

bool NCListeLight::CalculeBoite(NCVecteur3D& mini, NCVecteur3D& maxi)
{
    // Inverted limits let the first symbol set all six; an empty list returns them unchanged.
    mini = NCVecteur3D(1e8f, 1e8f, 1e8f);
    maxi = NCVecteur3D(-1e8f, -1e8f, -1e8f);
    for (UINT i = 0; i < GetNombre(); ++i) {
        NCBoite3D b;
        Element(i)->GetSymbole()->GetBoite(b, true);
        const NCVecteur3D a = b.GetMin(), c = b.GetMax();
        mini = NCVecteur3D(std::min(mini.x, a.x), std::min(mini.y, a.y), std::min(mini.z, a.z));
        maxi = NCVecteur3D(std::max(maxi.x, c.x), std::max(maxi.y, c.y), std::max(maxi.z, c.z));
    }
    return true;
}
