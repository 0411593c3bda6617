#pragma once
// A plane profile captured from the moves of a channel between PRFOPEN and PRFCLOSE: a start
// point and a chain of lines and arcs in the order of the moves, in the programmed X and Y of
// the channel. The profile built-ins read it through the bounding box, the intersections with
// a segment and the roughing point lists. The geometric operations never report: they return
// empty results.
#include <vector>

struct NCPointProfil {
    double x = 0.0;
    double y = 0.0;
};

class NCProfilCanal;

class NCElementProfilCanal {
public:
    enum { LIGNE = 0, ARC = 1 };
    enum { HORAIRE = 7, TRIGO = 8 }; // the language constants CLW and CCLW

    int m_type = LIGNE;
    NCPointProfil m_debut, m_fin;
    NCPointProfil m_centre; // arcs
    int m_sens = HORAIRE;   // arcs
    double m_rayon = 0.0;
    double m_angleDebut = 0.0, m_angleFin = 0.0; // radians, seen from the centre
    NCProfilCanal* m_profil = nullptr;
    NCElementProfilCanal* m_precedent = nullptr;
    NCElementProfilCanal* m_suivant = nullptr;
};

// A point where a segment meets the profile: its parameter along the segment (0 at its start,
// 1 at its end) and the element met.
struct NCIntersectionProfil {
    NCPointProfil point;
    double parametre = 0.0;
    const NCElementProfilCanal* element = nullptr;
};

struct NCBoiteProfil {
    double xMin = 0.0, yMin = 0.0, xMax = 0.0, yMax = 0.0;
};

class NCProfilCanal {
public:
    NCProfilCanal(double x, double y);
    NCProfilCanal(const NCProfilCanal&) = delete;
    NCProfilCanal& operator=(const NCProfilCanal&) = delete;
    ~NCProfilCanal() { Vide(); }

    const NCPointProfil& GetDebut() const { return m_debut; }
    const NCElementProfilCanal* GetPremier() const { return m_premier; }
    const NCElementProfilCanal* GetDernier() const { return m_dernier; }
    int GetNombre() const { return m_nombre; }

    void AjouteLigne(double x, double y);
    void AjouteArcCentre(double x, double y, double cx, double cy, int sens);
    // False (nothing appended) when the radius is shorter than half the chord.
    bool AjouteArcRayon(double x, double y, double rayon, int sens);
    void Vide();

    // The box of the elements' start and end points (arcs included: only their two points);
    // min 100000 and max -100000 for a profile without elements.
    NCBoiteProfil BoiteEnglobante() const;
    // Every point where the segment p-q (its whole line when prolonge) meets an element,
    // sorted by parameter.
    int Intersections(const NCPointProfil& p, const NCPointProfil& q, std::vector<NCIntersectionProfil>& points,
                      bool prolonge) const;
    // The points a roughing pass from a towards b meets with the given step, the cutting line
    // parallel to X (PointsEbaucheY) or to Y (PointsEbaucheX).
    int PointsEbaucheY(const NCPointProfil& a, const NCPointProfil& b, double pas,
                       std::vector<NCIntersectionProfil>& points) const;
    int PointsEbaucheX(const NCPointProfil& a, const NCPointProfil& b, double pas,
                       std::vector<NCIntersectionProfil>& points) const;

    // The meeting points of one element with the segment p-q, in increasing parameter.
    static void IntersectionsElement(const NCElementProfilCanal& e, const NCPointProfil& p, const NCPointProfil& q,
                                     bool prolonge, std::vector<NCIntersectionProfil>& points);

private:
    NCElementProfilCanal* Ajoute(int type, double x, double y);
    int PointsEbauche(int axe, const NCPointProfil& a, const NCPointProfil& b, double pas,
                      std::vector<NCIntersectionProfil>& points) const;

    NCPointProfil m_debut;
    NCElementProfilCanal* m_premier = nullptr;
    NCElementProfilCanal* m_dernier = nullptr;
    int m_nombre = 0;
};
