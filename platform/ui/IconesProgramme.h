#pragma once
// The program's icons: the names of the free Tango icon theme (a Debian package the suite
// depends on), looked up through Qt's icon themes, and the program's own drawings for the
// machining objects and commands no theme has (names beginning with "orvanix-").
#include <QIcon>
#include <QImage>

// The theme the icons are looked up in; called once Qt runs.
void InstalleThemeIcones();
// The icon of that name: a drawing of ours or the theme's; a null icon for an unknown name.
QIcon IconeNommee(const char* nom);
bool IsIconeDessinee(const char* nom);
// A picture of ours that is no icon (the start-up picture, "orvanix-accueil") at that size; a
// null image for any other name.
QImage ImageNommee(const char* nom, int largeur, int hauteur);
