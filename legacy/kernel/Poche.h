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

// Where the laps go: the APT moves of the kernel by default, or a caller's own moves (the
// decoder's cycle drives the spiral from its own tool state). Straight moves carry the
// direction code or 0 as the laps give them; arcs turn about the plane's normal.
struct MouvementsPoche {
    virtual ~MouvementsPoche() = default;
    virtual void Droite(const float* point, int mode) = 0;
    virtual void Arc(const float* centre, const float* axe, float rayon, const float* debut, const float* fin,
                     int mode) = 0;
    virtual void MessagePp(int cle) = 0;
};

void CycleRectangleSpirale(NoyauAncien& k, int direction, const float* point);
// The same spiral for a tool of that radius, through the caller's moves.
void CycleRectangleSpirale(NoyauAncien& k, int direction, const float* point, float rayonOutil,
                           MouvementsPoche& mouvements);
void AttendSecondes(int n);
