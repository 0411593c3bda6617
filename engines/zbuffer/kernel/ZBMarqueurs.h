#pragma once
// Marks over the kernel's screen picture: points of the current pixel size, segments of a
// frame's plane about a model point, and the marker of a tool position (a square across the
// tool axis and two arrows along it), all in the kernel's current drawing colour. Also the
// preparation of the screen before a whole redraw.
struct ZBEtatNoyau;

// One point of the current pixel size (entry 0 of the view parameters) in a display entry.
void ZBPosePoint(ZBEtatNoyau& k, int x, int y, int couleur);
// The segment from point + F (x1, y1, 0) to point + F (x2, y2, 0), F the frame's rotation
// (rows; null: the plain offsets), projected through the current view frame and drawn into the
// screen picture in the drawing colour.
void ZBDessineSegmentRepere(ZBEtatNoyau& k, float x1, float y1, float x2, float y2, const float* point,
                            const float* repere, int couleur);
// The marker of a tool at a point with its axis, sized for the current view's scale; nothing
// for an axis shorter than 0.001.
void ZBDessineMarqueOutil(ZBEtatNoyau& k, const float* point, const float* axe);
// The screen depth reset (made when missing), the picture made when missing and cleared to the
// background: 1; 0, without a picture, at 1 bit a pixel or when it cannot be made.
int ZBPrepareImage(ZBEtatNoyau& k);
