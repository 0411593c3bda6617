#pragma once
// The profile editor's pictures, drawn at run time: the toolbar images of its commands, the
// OK and Cancel pictures of its buttons, the chamfer and fillet drawings of the chamfer dialog
// and the frame placements of the preferences.
#include <QImage>

namespace kalvex {

// The image of a command on a transparent background; a plain frame for an unknown command.
QImage IconeCommande(unsigned int commande, int taille);
QImage ImageOK(int taille);
QImage ImageAnnuler(int taille);
// A corner with a fillet (conge) or a chamfer, the places of the values marked.
QImage ImageChanfrein(bool conge, int largeur, int hauteur);
// The frame at the centre (0), bottom left (1) or top left (2) of a view.
QImage ImagePosition(int position, int taille);
// The login picture: a profile turned about its axis.
QImage ImageConnexion(int largeur, int hauteur);

} // namespace kalvex
