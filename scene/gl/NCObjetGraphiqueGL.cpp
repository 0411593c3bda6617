/*
 * Draws one object with an axis frame and supplies the box that covers both. SetObjet stores the
 * pointer and runs InitEtatGL, which builds the frame once and, when there is an object, sets the
 * front view and the display type.
 */
#include "scene/gl/NCObjetGraphiqueGL.h"

#include <algorithm>

#include "scene/cutplanes/NCRepere.h"
#include "scene/objects/NCObjet.h"

NCObjetGraphiqueGL::NCObjetGraphiqueGL() = default;

// Defined here, where NCRepere is a complete type, because the unique_ptr member has to delete it.
NCObjetGraphiqueGL::~NCObjetGraphiqueGL() = default;

void NCObjetGraphiqueGL::SetObjet(NCObjet* objet)
{
    m_pObjet = objet;
    InitEtatGL();
}

void NCObjetGraphiqueGL::AfficheType(int type)
{
    if (m_pObjet) m_pObjet->SetTypeAff(0, type);
}

void NCObjetGraphiqueGL::InitEtatGL()
{
    if (!m_pRepere) m_pRepere = std::make_unique<NCRepere>(80);
    m_pRepere->SetStyle(0);
    InitEtatApercu(0, 0, 0);
    if (!m_pObjet) return;
    VueDeFace();
    AfficheType(TypeAffApercu());
}

void NCObjetGraphiqueGL::DessineScene()
{
    if (m_pObjet) m_pObjet->Dessiner(this);
    if (m_pRepere) m_pRepere->Dessiner(this);
}

void NCObjetGraphiqueGL::EtendBoiteRepere(NCVecteur3D& minimum, NCVecteur3D& maximum) const
{
    NCVecteur3D a, b;
    if (!m_pRepere || !m_pRepere->GetExtremites(a, b, true)) return;
    // The frame's size is in pixels: it counts by what it covers on the screen (its last
    // pixel size), not as a length, which would swamp the fit of any small object.
    const NCVecteur3D centre = (a + b) * 0.5f, demi = (b - a) * (0.5f * m_pRepere->GetEchelleCourante());
    // With corners at -80 and 80 on an axis and a scale of 0.01, the half size is 160 * 0.005 =
    // 0.8, giving -0.8 to 0.8.
    a = centre - demi;
    b = centre + demi;
    minimum = NCVecteur3D(std::min(minimum.x, a.x), std::min(minimum.y, a.y), std::min(minimum.z, a.z));
    maximum = NCVecteur3D(std::max(maximum.x, b.x), std::max(maximum.y, b.y), std::max(maximum.z, b.z));
}

bool NCObjetGraphiqueGL::GetBoite(NCVecteur3D& minimum, NCVecteur3D& maximum, int)
{
    if (!m_pObjet) return false;
    NCBoite3D boite;
    m_pObjet->GetBoite(boite, true);
    minimum = boite.GetMin();
    maximum = boite.GetMax();
    // Has to follow the two assignments, since it enlarges the box it is given.
    EtendBoiteRepere(minimum, maximum);
    return true;
}
