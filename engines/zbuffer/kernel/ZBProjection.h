#pragma once
// Model points and segments drawn over the kernel's screen picture: a point projected through
// a view frame into the screen (the screen's centre is the frame's origin), a screen segment
// clipped to the screen, and a model segment drawn through the screen depth or as a plain line.
struct ZBEtatNoyau;
struct ZBRepereVue;

// The kernel's drawing mode in which model segments are drawn through the screen depth.
constexpr int ZB_DESSIN_PROFONDEUR = 2;

// Pixel of a model point: p R (p a row) scaled, shifted by the origin and half the screen,
// y pointing down; truncated towards zero.
void ZBProjette(const ZBEtatNoyau& k, const ZBRepereVue* vue, const float* p, int* out);
// The same without truncation, and the depth (larger nearer).
void ZBProjetteProfondeur(const ZBEtatNoyau& k, const ZBRepereVue* vue, const float* p, float* out);
// The segment a b clipped to the screen into out (x0, y0, x1, y1); 1 when the clipped
// segment lies on the screen, else 0.
int ZBCoupeSegment(const ZBEtatNoyau& k, const int* a, const int* b, int* out);
// A model segment in a named colour through the current view frame: against the screen depth
// in the depth drawing mode with a screen picture, else clipped and buffered as a line.
void ZBTraceSegment3D(ZBEtatNoyau& k, const float* p1, const float* p2, int couleur);
