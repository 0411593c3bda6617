#pragma once
// One profile slot of a channel controller: empty, or a plane profile captured from the
// channel's moves (a start point and a chain of lines and arcs), with two stock values. The
// profile built-ins ask it for its extent, its points, its intersections with a segment and
// the corner points of a roughing cycle.
#include <cstddef>
#include <utility>
#include <vector>

class ProfilSlot {
public:
    enum { LIGNE = 0, ARC = 1 };
    enum { HORAIRE = 7, TRIGO = 8 }; // the language constants CLW and CCLW

    struct Element {
        int type = LIGNE;
        double debut[2] = {0, 0};
        double fin[2] = {0, 0};
        double centre[2] = {0, 0};
        int sens = TRIGO;
        double rayon = 0;
        double angleDebut = 0, angleFin = 0;
    };
    // A point where a segment meets the profile: the point and its parameter along the
    // segment (0 at its start, 1 at its end), and the element met.
    struct Intersection {
        double x, y, parametre;
        int element;
    };

    bool IsVide() const { return !m_profil; }
    // The slot empty again.
    void Vide();
    // A new profile starting at (x, y), replacing any other.
    void Cree(double x, double y);
    // Appends to the profile (false when the slot is empty; an arc by radius also fails when
    // the radius is shorter than half the chord).
    bool AjouteLigne(double x, double y);
    bool AjouteArcCentre(double x, double y, double cx, double cy, int sens);
    bool AjouteArcRayon(double x, double y, double rayon, int sens);

    int GetNombreElements() const { return int(m_elements.size()); }
    const Element& GetElement(int i) const { return m_elements[size_t(i)]; }
    // Point k from 1: the start of the first element, then the end of element k - 1; false
    // beyond the last point.
    bool GetPoint(int k, double& x, double& y) const;
    // Smallest x, smallest y, largest x, largest y over the elements' end points.
    void Etendue(double etendue[4]) const;
    void SetBrut(double a, double b)
    {
        m_brut[0] = a;
        m_brut[1] = b;
    }
    const double* GetBrut() const { return m_brut; }
    // The points where the segment P-Q (its whole line when etendu) meets the profile,
    // sorted by parameter.
    int Intersections(const double p[2], const double q[2], bool etendu, std::vector<Intersection>& items) const;
    // The corner points of a roughing cycle from A to B with the given step, the cutting
    // line stepping along y (EbaucheY) or along x (EbaucheX).
    int EbaucheX(const double a[2], const double b[2], double pas,
                 std::vector<std::pair<double, double>>& points) const;
    int EbaucheY(const double a[2], const double b[2], double pas,
                 std::vector<std::pair<double, double>>& points) const;

private:
    Element& Nouveau(int type, double x, double y);
    void Coupe(int i, const double p[2], const double q[2], bool etendu, std::vector<Intersection>& items) const;
    int Ebauche(int k, const double a[2], const double b[2], double pas,
                std::vector<std::pair<double, double>>& points) const;

    bool m_profil = false;
    double m_debut[2] = {0, 0};
    double m_brut[2] = {0, 0};
    std::vector<Element> m_elements;
};
