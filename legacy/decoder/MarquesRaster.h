#pragma once
// Marks of the decoded path over the older kernel's raster view (arrow heads, crosses, points,
// the marker of the current position and the tool), the 2-D extent of the path in a
// projection, and the view that follows the machine's table. Points are window pixels, x to
// the right, y downwards; every stroke goes through EcritSegment.
struct NoyauAncien;
struct VueRaster;

void MarquePoint(NoyauAncien& k, const float* point, int couleur);
void MarqueCroix(NoyauAncien& k, const int* point, int couleur, int style);
void MarqueX(NoyauAncien& k, const int* point, int couleur, int style);
void MarquePoint3D(NoyauAncien& k, const float* point, int couleur, int style);
// An arrow head at h (or, without h, at the middle of the segment) pointing from a to b.
void FlecheSegment(NoyauAncien& k, const int* a, const int* b, const int* h, int couleur);
void MarquePosition(NoyauAncien& k, const float* point);
void DessineOutilPosition(NoyauAncien& k, const int* entrees, int slot, const float* position, const float* decalage,
                          const float* repere);
void BoiteProjetee(NoyauAncien& k, const float* projection, float* minU, float* minV, float* maxU, float* maxV);
void ElargitBoite2D(float u, float v, float* minU, float* minV, float* maxU, float* maxV);
void VueDePosition(NoyauAncien& k, const float* position, VueRaster* sortie);
int RetrouveVue(NoyauAncien& k, int mode);
