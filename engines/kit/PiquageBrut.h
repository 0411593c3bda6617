#pragma once
// Picking on a stock machined in the kit: the clicked pixel of a 3-D view becomes a point on
// the stock's surface and a normal there, and completes a measure record. Engine 0 is the
// kit's grid module, engine 1 its sampling module; rays are in the picked object's frame.
#include "core/containers/NCListeTabFixe.h"
#include "core/geometry/NCListeVecteur3D.h"
#include "core/geometry/NCRepere3D.h"
#include "core/geometry/NCVecteur3D.h"

class NCAttribut;
class NCGL;
class NCObjet;
class NCPointMesure;

// The ray through the pixel of the view, in the object's frame; versGlobal takes the view's
// coordinates to the global ones (the state's view frame inverted; identity by default).
void RayonPixel(const NCGL& vue, int x, int y, const NCRepere3D& place, NCVecteur3D& origine, NCVecteur3D& direction,
                const NCRepere3D& versGlobal = NCRepere3D());
// O + t V / |V|.
NCVecteur3D PointSurRayon(const NCVecteur3D& origine, const NCVecteur3D& direction, double t);
// The kit's code of a hit-data request (0 distance, 1 first integer, 2 surface kind, 3 its
// parameters) for the engine.
int CodeDonneeTouche(int moteur, int requete);
// The stock's surface point under the pixel, in the object's frame; false without a hit.
bool PiquePoint(int moteur, const NCGL& vue, int x, int y, const NCRepere3D& place, NCVecteur3D& point,
                const NCRepere3D& versGlobal = NCRepere3D());
// The normal at the point from the sampling module's heights and normals around it, or from
// the neighbouring pixels on a horizontal face or when sampling fails.
bool NormaleParEchantillons(const NCGL& vue, int x, int y, const NCRepere3D& place, const NCVecteur3D& point,
                            NCVecteur3D& normale, const NCRepere3D& versGlobal = NCRepere3D());
// The normal at the point from the kind and parameters of the surface of the last hit (grid
// module).
bool NormaleParSurface(const NCVecteur3D& point, NCVecteur3D& normale);
// The normal from the points under the eight neighbouring pixels.
bool NormaleParVoisins(int moteur, const NCGL& vue, int x, int y, const NCRepere3D& place, const NCVecteur3D& centre,
                       NCVecteur3D& normale, const NCRepere3D& versGlobal = NCRepere3D());
// Unit directions gathered into clusters of directions colinear within the tolerance (either
// way), with their weights (fractions of the non-null directions), heaviest first. Null
// directions are removed from the input and the others made unit in place.
void RegroupeDirections(NCListeVecteur3D& directions, float tolerance, NCListeVecteur3D& groupes,
                        NCListeTabFixe<float>& poids);
// The measure record completed from the pixel for the attribute that shows the object: its
// first hit and, by its second-point rule, the second; the record's validity. A missed stock or a failed query is shown in the message
// area and answers false.
bool MesurePoint(int moteur, const NCGL& vue, int x, int y, const NCRepere3D& place, NCAttribut* attribut,
                 NCPointMesure& mesure, const NCRepere3D& versGlobal = NCRepere3D());
// The pick of a stock shown by the kit: engine 0 in the first kit display class, engine 1 in
// the second; false for another kind of attribute. The kit's body is placed by the stock's
// collision object (the solid engine's display body), else by the stock's frame (the
// one-stock sessions); the view's coordinates are those of the stock's state as the scene
// shows it.
bool PiqueBrutKit(int x, int y, NCGL* scene, NCAttribut* brut, NCPointMesure& mesure);
