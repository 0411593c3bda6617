#include "scene/gl/NCObjetGraphiqueGL.h"

#include "scene/objects/NCObjet.h"

NCObjetGraphiqueGL::NCObjetGraphiqueGL() = default;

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
    InitEtatApercu(0, 0, 0);
    if (!m_pObjet) return;
    VueDeFace();
    AfficheType(TypeAffApercu());
}

void NCObjetGraphiqueGL::DessineScene()
{
    if (m_pObjet) m_pObjet->Dessiner(this);
}

bool NCObjetGraphiqueGL::GetBoite(NCVecteur3D& minimum, NCVecteur3D& maximum, int)
{
    if (!m_pObjet) return false;
    NCBoite3D boite;
    m_pObjet->GetBoite(boite, true);
    minimum = boite.GetMin();
    maximum = boite.GetMax();
    return true;
}
