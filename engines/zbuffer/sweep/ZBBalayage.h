#pragma once
// The swept-volume kernels: for one step of one tool part they write the polygons that bound
// the volume swept between the start and the end position, discs and caps first, and have
// the hull builders fill the part's envelope. Positions are float[6]: tool point, then unit
// axis. Each returns 1 when it wrote the step, 0 for a degenerate step.
struct ZBOutilBalaye;
struct ZBPrimitive;
struct ZBPointProfil;

// Standard cutters (kinds 1 to 3) and plunges of every kind.
int ZBBalayageAxial(ZBOutilBalaye* outil, const float* fin, const float* debut);
int ZBBalayagePlan(ZBOutilBalaye* outil, const float* fin, const float* debut);
int ZBBalayageOblique(ZBOutilBalaye* outil, const float* fin, const float* debut);
// General profiles and tilting axes; mode 2, 3 or 5 chooses the envelope.
int ZBBalayageProfil(ZBOutilBalaye* outil, const float* fin, const float* debut, int mode);
int ZBBalayageConcave(ZBOutilBalaye* outil, const float* fin, const float* debut, int mode);
int ZBBalayageConvexe(ZBOutilBalaye* outil, const float* fin, const float* debut, int mode);
int ZBMin3(int a, int b, int c);
int ZBMax3(int a, int b, int c);

// Polygon routines.
void ZBDisque(ZBPrimitive* primitive, int nombre, const float* point, const float* x, const float* y, const float* axe,
              float r, float z, float facteur, int drapeau);
int ZBDemiDisques(int mode, ZBPrimitive* premiere, int N, const float* p1, const float* p2, const float* x,
                  const float* y, const float* axe, float r, float z, int drapeau);

// The profile of a flat (corner radius 0), ball (corner radius = radius) or torus cutter in
// the layout the standard kernels read: tip centre, outer end of the flat bottom, the corner
// arc up to (R, rho) at the given chordal tolerance, the side from (R, rho) up to the cutting
// length. The closing points over the top are added by the preparation. Also its kind.
int ZBProfilFraiseStandard(float rayon, float rayonCoin, float longueur, float tolerance, ZBPointProfil* points,
                           int capacite, int* genre);
// A tool's own profile (tip at the origin, from the axis up to its top, each point's flag
// that of the segment it starts, arcs cut at the chordal tolerance ecart) in the layout the
// sweep reads best: a flat, ball or torus cutter of one radius up to its top, cutting from
// its tip up to some height and not above, in the standard layout of its full height at the
// given tolerance, the side above that height not cutting, with its kind 1 to 3; any other
// profile as it is, kind 0. The number of points written, 0 when out cannot hold them.
int ZBProfilBalayage(const ZBPointProfil* profil, int nombre, float ecart, float tolerance, ZBPointProfil* points,
                     int capacite, int* genre);
