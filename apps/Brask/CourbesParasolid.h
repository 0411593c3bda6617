#pragma once
// The curves of a Parasolid face's half-edges: for every half-edge of a loop one boundary
// edge holding the 3-D curve from its start vertex to its end vertex (line, conic arc,
// polyline or NURBS curve), and the whole curve of a blend's spine. Lengths are read in
// millimetres.
#include "apps/Brask/GeometrieParasolid.h"
#include "apps/Brask/LecteurTransmis.h"

class CourbesParasolid {
public:
    CourbesParasolid(LecteurTransmis& lecteur, const RunBrask& run) : m_lecteur(lecteur), m_run(run) {}

    // Appends one edge per half-edge of the ring to the face's last loop; true when at least
    // one got a curve, false when none did or a curve type is not supported.
    bool ConvertHalfEdges(Noeud& premier, EntSurfTrimmee& face);
    // The whole curve: its kind (2, 8, 512 or 1024) and record, or 0 for an unsupported
    // type. A line runs from its point along its direction for one millimetre.
    int ConvertSpineCurve(Noeud& courbe, EntRef& sortie, std::string& nomType);

    // The curve that a TRIMMED_CURVE stands on (none past a chain of them that does not end).
    Noeud* Base(Noeud& courbe, bool tracer);
    // The "pvec" of the point of the vertex node; false when there is none.
    bool PointDuSommet(Noeud* sommet, double p[3]);

private:
    // A conic arc of a CIRCLE or ELLIPSE node between the points (full without them).
    bool Conique(Noeud& c, bool ellipse, const double* S, const double* E, char sens, char sensCourbe,
                 EntConique& conique);
    bool Intersection(Noeud& c, const double* S, const double* E, bool direct, std::vector<double>& points);
    bool Nurbs(Noeud& c, const double* S, const double* E, EntNurbsCourbe& nurbs);

    LecteurTransmis& m_lecteur;
    const RunBrask& m_run;
};
