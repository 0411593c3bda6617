#pragma once
// The display items of the decoder (values, points, lines, arcs, pole curves and surfaces,
// frames) written into the trace as point and value records, the editing of an item's points
// in the trace, the text of an item, and three kinds of display objects (a box, a body of
// revolution, a contour).
#include <string>
#include <vector>

struct NoyauAncien;
struct ZBMaillage;

struct ItemAffichage {
    std::string nom; // at most 7 characters
    int type = 0;    // 0 value, 1 point, 2 line, 3 arc, 4 pole curve, 5 pole surface, 6 frame
    std::vector<float> donnees;
};

void VideItemsAffichage(NoyauAncien& k);
std::string NomItemAffichage(NoyauAncien& k, int numero);
int AjouteItemAffichage(NoyauAncien& k, const char* nom, int type, const std::vector<float>& donnees);

void TraceItem(NoyauAncien& k, int i);
void TracePoint(NoyauAncien& k, int i, const float* point);
void TraceValeur(NoyauAncien& k, int i, float valeur, int numero, int genre, float marque);
void TraceSegment(NoyauAncien& k, int i, const float* ligne);
void TraceArc(NoyauAncien& k, int i, const float* arc);
void TraceCourbePoles(NoyauAncien& k, int i, int m, int n, const float* poles);
void TraceRepere(NoyauAncien& k, int i, const float* repere);
void TracePointRepere(NoyauAncien& k, int i, const float* repere, int genre, float x, float y, float z);
void RemplaceExtremites(NoyauAncien& k, int item, const float* premier, const float* dernier);
void RechantillonneArc(NoyauAncien& k, int item, int sens, const float* centre, float rayon, const float* debut,
                       const float* fin);
void TraceParametre(NoyauAncien& k, int i);
void TraceMarque28(NoyauAncien& k, int i);
void DecritItem(NoyauAncien& k, std::string& texte, int enregistrement);

// Display objects (facet meshes of the kernel).
void ConstruitBoite(ZBMaillage& objet, const float* coin1, const float* coin2, int couleur);
void ConstruitCylindre(ZBMaillage& objet, const float* dimensions, int couleur, float tolerance);
std::vector<float> PointsCercle(float rayon, float tolerance, int nombre);
void TraceContourTransforme(NoyauAncien& k, const float* projection, const float* decalage,
                            const std::vector<float>& contour, std::vector<float>& sortie);
void CopieContour(const ZBMaillage& contour, ZBMaillage& objet, int couleur);
