#include "scene/gl/NCObjetGraphiqueGL.h"

#include <GL/glew.h>

#include "core/preferences/NCPreferenceLib.h"
#include "platform/gl/NCContexteGLHorsEcran.h"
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
    if (IsContexteGLCourant()) {
        glEnable(GL_DEPTH_TEST);
        glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
        glEnable(GL_COLOR_MATERIAL);
        glEnable(GL_LIGHTING);
        glClearColor(0, 0, 0, 0);
    }
    if (!m_pObjet) return;
    VueDeFace();
    const bool image = PreferencesCourantes && PreferencesCourantes->IsFenetreOpenGLImage();
    AfficheType(image ? 2 : 0);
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
