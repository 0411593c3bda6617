#pragma once
// One element of a profile of revolution: a point or a circular arc, with its cutting flag.
// The first coordinate is the distance from the axis of revolution, the second the position
// along it.
#include "core/containers/NCListeTabFixe.h"
#include "core/geometry/NCAngle.h"
#include "core/geometry/NCVecteur2D.h"

class NCSegment2D;
class NCFile;

class NCVecteur2DEvolue {
public:
    // The arc part: direction 0 counter-clockwise, any other value clockwise.
    struct Arc {
        NCVecteur2D center;
        NCVecteur2D start;
        NCVecteur2D end;
        int direction = 0;

        Arc() = default;
        Arc(const NCVecteur2D& c, const NCVecteur2D& s, const NCVecteur2D& e, int d)
            : center(c), start(s), end(e), direction(d)
        {
        }
    };

    Arc m_arc;
    NCVecteur2D m_point;
    int m_type = 0;
    int coupant = 1;

    NCVecteur2DEvolue() = default;
    NCVecteur2DEvolue(const NCVecteur2D& position, int flagCoupant);

    void InitArc() { m_arc = Arc(); }
    void InitEvolution();
    void SetEvolution(float x, float y, int flagCoupant);
    void SetArc(const NCVecteur2D& centre, const NCVecteur2D& debut, const NCVecteur2D& fin, int direction);
    void CopierBase(const NCVecteur2DEvolue& autre) { m_arc = autre.m_arc; }
    void SetCentre(const NCVecteur2D& p) { m_arc.center = p; }
    void SetDebut(const NCVecteur2D& p) { m_arc.start = p; }
    void SetFin(const NCVecteur2D& p) { m_arc.end = p; }
    const Arc& GetArc() const { return m_arc; }

    NCVecteur2D GetPointDebut() const;
    NCVecteur2D GetPointFin() const;
    float GetRayon() const;
    NCAngle GetAngleDebut() const;
    NCAngle GetAngleFin() const;
    NCAngle GetAngleFin(const NCAngle& reference) const;
    NCAngle GetBalayage() const;
    bool IsSurArc(const NCVecteur2D& p) const;
    float GetXMax() const;
    float GetXMin() const;
    float GetYMax() const;
    float GetYMin() const;

    void InverseSens();
    void Inverse();
    void TranslateY(float d);
    void Translate(const NCVecteur2D& v);
    void Tourne(const NCAngle& angle);
    void Miroir();
    void EchangeXY();
    void SetArcPolaire(float cx, float cy, float r, const NCAngle& b0, const NCAngle& b1);

    // Arc geometry.
    bool GetBoiteArc(NCVecteur2D& min, NCVecteur2D& max) const;
    NCListeTabFixe<NCSegment2D>* Segmente(float tolerance, unsigned char flag) const;
    bool Conge(const NCVecteur2D& p0, const NCVecteur2D& p1, const NCVecteur2D& p2, float r);
    // Makes `element` the counter-clockwise arc of radius r rounding the corner, from its
    // tangent point on the side towards `precedent` to the one towards `suivant`; false and
    // the element unchanged when the corner is too flat or too sharp to round.
    static bool SetConge(NCVecteur2DEvolue& element, const NCVecteur2D& coin, const NCVecteur2D& suivant,
                         const NCVecteur2D& precedent, float r);
    int IntersecteSegment(const NCVecteur2D& a, const NCVecteur2D& b, NCVecteur2D& q1, NCVecteur2D& q2,
                          int& nombre) const;
    int OrdonnePoints(NCVecteur2D& a, NCVecteur2D& b) const;

    // Exchanges the keys of one element in the file's current chapter; older key names are
    // accepted when reading. 4.
    int Echange(NCFile& fichier);

private:
    enum class Extreme { XMax, XMin, YMax, YMin };
    float GetExtreme(Extreme quoi) const;
    bool IsPointOuArc() const { return m_type == 0 || m_type == 1; }
};

// Arc angle helpers shared with the stepper: a0 and a1 moved to the arc's side of the reference.
float AngleDebutArc2D(const NCVecteur2DEvolue::Arc& arc);
float AngleFinArc2D(const NCVecteur2DEvolue::Arc& arc, float reference);
