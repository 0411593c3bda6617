#pragma once
// The displays of the tool table's rows: each row's tool display (its revolved profile with
// its shank, or a turning insert's prism) and holder display (a CAD file of the attachment
// folder), built the first time they are asked for and kept until the row is released.
struct ZBEtatNoyau;
struct ZBObjetAffichage;

// The holder display of a row and the tool display of the row it shows, each built when it is
// not; both none for a row outside 0 to ZBNbOutils - 1.
void ZBAffichagesOutil(ZBEtatNoyau& k, int ligne, ZBObjetAffichage** outil, ZBObjetAffichage** attachement);
// Builds the row's tool display under the wait cursor, marking it built first.
void ZBConstruitAffichageOutil(ZBEtatNoyau& k, int ligne);
void ZBAffichageOutil(ZBEtatNoyau& k, int ligne, ZBObjetAffichage* objet);
// The wire (twelve meridians and a circle at each joint) and the faces of the row's revolved
// profile, arcs at the tolerance.
void ZBMeridiensOutil(ZBEtatNoyau& k, ZBObjetAffichage* objet, int ligne, float tolerance);
void ZBFacesOutil(ZBEtatNoyau& k, ZBObjetAffichage* objet, int ligne, float tolerance);
// The prism of an insert outline, as deep as the insert's size under z = 0, and its marker
// point; reference is the insert's reference point of the row that is drawn.
void ZBAffichagePlaquette(ZBEtatNoyau& k, int ligne, ZBObjetAffichage* objet, const float* reference);
// Builds the row's holder display, marking it built first; a row that is part of a tool has
// none.
void ZBAffichageAttachement(ZBEtatNoyau& k, int ligne);
// out = (-(xmax + xmin) / 2, -(ymax + ymin) / 2, 0) of n points (x, y pairs).
void ZBCentreContour(int n, const float* points, float* out);
