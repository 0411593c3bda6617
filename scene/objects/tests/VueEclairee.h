#pragma once
// Set-up of an off-screen test picture: the square view cleared to black, one white light from
// the viewer with no specular (a lit facet facing it shows its colour), an orthographic
// projection of the given box and an identity model view.
#include <GL/glew.h>

inline void PrepareVueEclairee(int taille, double gauche, double droite, double bas, double haut)
{
    glViewport(0, 0, taille, taille);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const GLfloat position[4] = {0, 0, 1, 0};
    const GLfloat blanc[4] = {1, 1, 1, 1};
    const GLfloat noir[4] = {0, 0, 0, 1};
    glLightfv(GL_LIGHT0, GL_POSITION, position);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, blanc);
    glLightfv(GL_LIGHT0, GL_SPECULAR, noir);
    glEnable(GL_LIGHT0);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(gauche, droite, bas, haut, -100, 100);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}
