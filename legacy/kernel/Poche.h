#pragma once
// The rectangle clearing motion of controller cycle 77: a spiral of rounded rectangles around
// the current point, growing from the centre to the full rectangle, as straight moves and
// corner arcs written through the decoder's moves; and the wait of a number of seconds.
struct NoyauAncien;

struct CyclePoche {
    float longueur = 0.0f, largeur = 0.0f, coin = 0.0f, recouvrement = 70.0f; // L, W, D, p
    int axePlan = 0; // the working-plane axis index of the kernel (0: the laps in X and Y)
    int tours = 0;   // laps made by the last call
    int mouvements = 0, arcs = 0;
};

void CycleRectangleSpirale(NoyauAncien& k, int direction, const float* point);
void AttendSecondes(int n);
