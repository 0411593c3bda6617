/*
 * Writes the contour of an object as an IGES text file, turning chains of points into circular
 * arcs where they fit and polylines elsewhere. An IgesEtat passed through the functions gathers
 * the directory and parameter sections in memory, along with the counters that number their lines.
 * An entity is built by IgesDebutEntite, then its values, then IgesFinEntite; entities cannot be
 * nested because they share one current line. WriteIges emits the optional frame first, then the
 * contour, and opens the output only when both sections are complete.
 */
#include "geometry/models/exchange/EcritIges.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/geometry/NCRepere3D.h"
#include "platform/win32/FichierSortie.h"
#include "platform/win32/WinFile.h"
#include "geometry/mesh/NCMaillageCol.h"
#include "platform/win32/OuvreFichier.h"

namespace {

// printf into a std::string; the programs run in the "C" numeric locale.
template <class... A>
std::string Texte(const char* format, A... valeurs)
{
    char tampon[160];
    // snprintf returns the length the whole text would need, so the size is capped at the 159
    // characters the buffer can hold.
    const int n = std::snprintf(tampon, sizeof tampon, format, valeurs...);
    return n > 0 ? std::string(tampon, size_t(std::min(n, int(sizeof tampon) - 1))) : std::string();
}

// Pads the current parameter line to 65 columns and ends it with the entity's directory
// number and the line's sequence number.
void TermineLigne(IgesEtat& etat)
{
    std::string ligne = etat.ligne;
    // 65 columns of data, 7 digits, the letter P and 7 more digits make the 80-column record of
    // the format.
    if (ligne.size() < 65) ligne.append(65 - ligne.size(), ' ');
    etat.parametres += ligne + Texte("%07dP%07d\n", etat.sequenceDirectoire, etat.sequenceParametre++);
    ++etat.nombreLignes;
    etat.ligne.clear();
}

void AjouteValeur(IgesEtat& etat, const std::string& valeur)
{
    // A value is kept whole, with its separator, on one line. With 60 characters present, "1.25,"
    // would reach 65, so the line is ended first and the value opens the next one.
    if (etat.ligne.size() + valeur.size() > 64) TermineLigne(etat);
    etat.ligne += valeur;
}

// Double-precision vector for the circle computations. Between two vectors * is the dot product
// and ^ the cross product; ^ binds more loosely than + and *, so cross products need their own
// parentheses.
struct Vecteur {
    double x = 0.0, y = 0.0, z = 0.0;
    Vecteur() = default;
    Vecteur(double a, double b, double c) : x(a), y(b), z(c) {}
    explicit Vecteur(const NCVecteur3D& v) : x(v.x), y(v.y), z(v.z) {}
    Vecteur operator+(const Vecteur& v) const { return {x + v.x, y + v.y, z + v.z}; }
    Vecteur operator-(const Vecteur& v) const { return {x - v.x, y - v.y, z - v.z}; }
    Vecteur operator*(double k) const { return {x * k, y * k, z * k}; }
    double operator*(const Vecteur& v) const { return x * v.x + y * v.y + z * v.z; }
    Vecteur operator^(const Vecteur& v) const { return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x}; }
    double Norme() const { return std::sqrt(x * x + y * y + z * z); }
    Vecteur Unitaire() const
    {
        const double n = Norme();
        // A zero vector is returned as it is, which avoids a division by zero and lets callers
        // detect a degenerate direction by its norm.
        return n > 0.0 ? *this * (1.0 / n) : *this;
    }
};

// Chains of the contour: kind 3 starts one, kinds 4 and 5 continue it (5 ends it), any
// other kind ends it before being handled; kind 6 is an isolated point.
void EcritContour(IgesEtat& etat, NCListeFilPoint& contour)
{
    std::vector<NCVecteur3D> chaine;
    bool ouverte = false;
    // Ends the open chain, if there is one, and writes it. Points closer than 0.001 to the last
    // kept point are dropped: of x = 0, 0.0006 and 0.0012, the second goes and the third stays,
    // being measured from 0. A chain reduced to one point writes nothing.
    const auto ferme = [&] {
        if (!ouverte) return;
        ouverte = false;
        std::vector<NCVecteur3D> gardes;
        for (const NCVecteur3D& p : chaine)
            if (gardes.empty() || Vecteur(p - gardes.back()).Norme() >= 0.001) gardes.push_back(p);
        if (gardes.size() >= 2) IgesWriteChain(etat, gardes);
        chaine.clear();
    };
    const UINT n = contour.GetNombre();
    for (UINT i = 0; i < n; ++i) {
        const NCFilPoint& f = *contour.Element(i);
        const int type = f.GetType();
        // An open chain holds at least its starting point, so back() below is valid. Kinds 4 and 5
        // met with no open chain match no branch and are ignored.
        if (ouverte && (type == 4 || type == 5)) {
            const NCVecteur3D p = f.GetPoint();
            const NCVecteur3D& q = chaine.back();
            if (p.x != q.x || p.y != q.y || p.z != q.z) chaine.push_back(p);
            if (type == 5) ferme();
            continue;
        }
        ferme();
        if (type == 3) {
            ouverte = true;
            chaine.push_back(f.GetPoint());
        } else if (type == 6) {
            const NCVecteur3D p = f.GetPoint();
            IgesDebutEntite(etat, "116,");
            IgesWriteReal(etat, p.x, false);
            IgesWriteReal(etat, p.y, false);
            IgesWriteReal(etat, p.z, true);
            IgesFinEntite(etat, 116, etat.matriceGlobale, 0, "POINT", ++etat.nombrePoints);
        }
    }
    // A chain that reaches the end of the list without a kind 5 would be lost without this call.
    ferme();
}

// A short write counts as failure; an empty text succeeds, as happens with the sections of an
// empty contour.
bool EcritTout(FILE* fichier, const std::string& texte)
{
    return std::fwrite(texte.data(), 1, texte.size(), fichier) == texte.size();
}

} // namespace

void IgesDebutEntite(IgesEtat& etat, const char* debut)
{
    // Kept for the directory entry, which must point at the entity's first parameter line even
    // when the values run over several lines.
    etat.premiereLigne = etat.sequenceParametre;
    etat.nombreLignes = 0;
    etat.ligne = debut;
}

void IgesWriteReal(IgesEtat& etat, double valeur, bool dernier)
{
    // Removes rounding noise: -0.000004 is written as 0, not -4e-06. Larger values keep six
    // significant digits, so 1234.5678 becomes 1234.57.
    if (std::fabs(valeur) < 1e-5) valeur = 0.0;
    AjouteValeur(etat, Texte("%lg", valeur) + (dernier ? ';' : ','));
}

void IgesWriteInt(IgesEtat& etat, int valeur, bool dernier)
{
    AjouteValeur(etat, Texte("%d", valeur) + (dernier ? ';' : ','));
}

int IgesFinEntite(IgesEtat& etat, int type, int matrice, int forme, const char* libelle, int indice)
{
    // The last line must be ended before the directory entry is built, because this updates the
    // line count and stamps the line with the directory number, which moves on only below.
    TermineLigne(etat);
    const int numero = etat.sequenceDirectoire;
    // An entry is two lines of nine 8-column fields, then D and a 7-digit number. A label longer
    // than 8 characters would shift the columns. The first line's number is returned so that other
    // entities can refer to this one.
    etat.directoire +=
        Texte("%8d%8d%8d%8d%8d%8d%8d%8d%08dD%07d\n", type, etat.premiereLigne, 0, 1, 0, 0, matrice, 0, 0, numero);
    etat.directoire += Texte("%8d%8d%8d%8d%8d%8d%8d%8s%8dD%07d\n", type, 0, 0, etat.nombreLignes, forme, 0, 0, libelle,
                             indice, numero + 1);
    etat.sequenceDirectoire += 2;
    return numero;
}

void IgesWritePolyline(IgesEtat& etat, const std::vector<NCVecteur3D>& points, int a, int b)
{
    IgesDebutEntite(etat, "106,");
    IgesWriteInt(etat, 2, false);
    // Both ends are included: a = 2 and b = 5 give 4 points.
    IgesWriteInt(etat, b - a + 1, false);
    for (int i = a; i <= b; ++i) {
        const NCVecteur3D& p = points[size_t(i)];
        IgesWriteReal(etat, p.x, false);
        IgesWriteReal(etat, p.y, false);
        IgesWriteReal(etat, p.z, i == b);
    }
    IgesFinEntite(etat, 106, etat.matriceGlobale, 12, "STRING", ++etat.nombrePolylignes);
}

void IgesWriteArc(IgesEtat& etat, const std::vector<NCVecteur3D>& points, const NCVecteur3D& centre, int s, int e)
{
    const Vecteur c(centre);
    // Builds the arc's own frame: u points from the centre to the start, n is the normal given by
    // the turn towards the next point, and v completes the frame. The next point must not lie in
    // line with the centre and the start, or n would be zero.
    const Vecteur u = (Vecteur(points[size_t(s)]) - c).Unitaire();
    const Vecteur n = (u ^ (Vecteur(points[size_t(s + 1)]) - c).Unitaire()).Unitaire();
    const Vecteur v = n ^ u;
    IgesDebutEntite(etat, "124,");
    // Written row by row, with the axes as columns and the centre as the fourth column.
    const double valeurs[12] = {u.x, v.x, n.x, c.x, u.y, v.y, n.y, c.y, u.z, v.z, n.z, c.z};
    for (int i = 0; i < 12; ++i) IgesWriteReal(etat, valeurs[i], i == 11);
    const int plan = IgesFinEntite(etat, 124, etat.matriceGlobale, 0, "MATRIX", ++etat.nombreMatrices);

    IgesDebutEntite(etat, "100,0.0,");
    const Vecteur debut = Vecteur(points[size_t(s)]) - c;
    const Vecteur fin = Vecteur(points[size_t(e)]) - c;
    IgesWriteReal(etat, 0.0, false);
    IgesWriteReal(etat, 0.0, false);
    // Coordinates in the arc's plane, with the centre at the origin. For a centre at the origin,
    // start (2,0,0), end (0,2,0) and a next point between them, the start gives 2,0 and the end
    // 0,2.
    IgesWriteReal(etat, debut * u, false);
    IgesWriteReal(etat, debut * v, false);
    IgesWriteReal(etat, fin * u, false);
    IgesWriteReal(etat, fin * v, true);
    // The arc refers to its own matrix, which in turn refers to the global one, so both placements
    // apply.
    IgesFinEntite(etat, 100, plan, 0, "ARC", ++etat.nombreArcs);
}

bool IgesCircleThrough(const NCVecteur3D& a, const NCVecteur3D& m, const NCVecteur3D& b, float tolerance,
                       NCVecteur3D& centre)
{
    // Intersection of the perpendicular bisectors of AM and MB in the plane of the points.
    const Vecteur M(m);
    const Vecteur da = Vecteur(a) - M;
    const Vecteur db = Vecteur(b) - M;
    const Vecteur normal = da ^ db;
    const double n2 = normal * normal;
    // Compares the squared sine of the angle at M with 1e-18, which makes the test for aligned
    // points independent of scale. The negated form also refuses NaN.
    if (!(n2 > 1e-18 * (da * da) * (db * db)) || n2 == 0.0) return false;
    const Vecteur c = M + (((db * (da * da)) - (da * (db * db))) ^ normal) * (1.0 / (2.0 * n2));
    const double r = (M - c).Norme();
    const Vecteur milieuAM = (Vecteur(a) + M) * 0.5;
    const Vecteur milieuMB = (M + Vecteur(b)) * 0.5;
    // The middle of both chords must lie within tolerance of the arc. For (1,0,0), (0,1,0) and
    // (-1,0,0) the radius is 1 and the chord middles are at 0.707, so a tolerance of 0.1 refuses
    // the circle and coarse polygons keep their corners.
    if (r - (milieuAM - c).Norme() > tolerance || r - (milieuMB - c).Norme() > tolerance) return false;
    centre = NCVecteur3D(float(c.x), float(c.y), float(c.z));
    return true;
}

bool IgesPointOnCircle(const NCVecteur3D& centre, const NCVecteur3D& a, const NCVecteur3D& m, const NCVecteur3D& b,
                       const NCVecteur3D& p, float tolerance)
{
    const Vecteur c(centre);
    const Vecteur ca = Vecteur(a) - c;
    const double r = ca.Norme();
    const Vecteur cp = Vecteur(p) - c;
    if (std::fabs(cp.Norme() - r) > tolerance) return false;
    const Vecteur um = (Vecteur(m) - c).Unitaire();
    Vecteur normal = ca.Unitaire() ^ um;
    // When A and M are exactly opposite about the centre their cross product is zero, so B
    // supplies the plane instead.
    if (normal.Norme() == 0.0) normal = um ^ (Vecteur(b) - c).Unitaire();
    normal = normal.Unitaire();
    // The right distance from the centre only puts the point on a sphere; this also limits its
    // height above the circle's plane.
    return std::fabs(cp * normal) <= tolerance;
}

void IgesWriteChain(IgesEtat& etat, const std::vector<NCVecteur3D>& points)
{
    const int n = int(points.size());
    if (n < 2) return;
    int s = 0;
    int e = 2;
    bool arc = false;
    int finArc = 0;
    NCVecteur3D centreArc;
    // First point of the pending polyline, or -1 when none is pending.
    int debutPolyligne = -1;
    // Grows an arc from s by pushing e forward while the points fit one circle. If points 0 to 2
    // are straight and 2 to 5 lie on a finely divided circle, s moves to 2, polyline 0..2 is
    // written, e advances to the end and arc 2..5 follows. Neighbouring pieces share their joining
    // point, so the curve stays continuous.
    while (e < n) {
        const int m = (s + e) / 2;
        NCVecteur3D centre;
        bool cercle =
            IgesCircleThrough(points[size_t(s)], points[size_t(m)], points[size_t(e)], etat.tolerance, centre);
        for (int k = s + 1; k < e && cercle; ++k)
            if (k != m)
                cercle = IgesPointOnCircle(centre, points[size_t(s)], points[size_t(m)], points[size_t(e)],
                                           points[size_t(k)], etat.tolerance);
        if (cercle) {
            arc = true;
            finArc = e;
            centreArc = centre;
            // The pending polyline stops where the arc starts and must be written now to keep the
            // pieces in order.
            if (debutPolyligne >= 0) {
                IgesWritePolyline(etat, points, debutPolyligne, s);
                debutPolyligne = -1;
            }
            ++e;
        } else if (arc) {
            // Point e broke the fit, so the arc ends at the last point that passed, with the
            // centre saved for it, and the search restarts from there.
            IgesWriteArc(etat, points, centreArc, s, finArc);
            arc = false;
            s = finArc;
            e = s + 2;
        } else {
            if (debutPolyligne < 0) debutPolyligne = s;
            ++s;
            e = s + 2;
        }
    }
    if (arc) {
        IgesWriteArc(etat, points, centreArc, s, finArc);
        if (finArc < n - 1) IgesWritePolyline(etat, points, finArc, n - 1);
        return;
    }
    // Writes what no arc covered. With two points the loop never runs, and the single segment 0..1
    // is written here.
    const int debut = debutPolyligne >= 0 ? debutPolyligne : s;
    if (n - 1 - debut >= 1) IgesWritePolyline(etat, points, debut, n - 1);
}

bool WriteIges(const char* chemin, NCMaillageCol& objet, const NCRepere3D* repere, float tolerance)
{
    IgesEtat etat;
    etat.tolerance = tolerance;
    if (repere) {
        const NCVecteur3D x = repere->GetAxeX(), y = repere->GetAxeY(), z = repere->GetAxeZ();
        const NCVecteur3D o = repere->GetOrigine();
        const float valeurs[12] = {x.x, y.x, z.x, o.x, x.y, y.y, z.y, o.y, x.z, y.z, z.z, o.z};
        IgesDebutEntite(etat, "124,");
        for (int i = 0; i < 12; ++i) IgesWriteReal(etat, valeurs[i], i == 11);
        // This matrix has no parent, hence the 0; its directory number becomes the global matrix
        // given to the entities written after it.
        etat.matriceGlobale = IgesFinEntite(etat, 124, 0, 0, "MATRIX", ++etat.nombreMatrices);
    }
    if (NCListeFilPoint* contour = objet.GetContour()) EcritContour(etat, *contour);

    // Written beside the file and put in its place once whole: a failed write keeps the file
    // that was there.
    FichierSortie sortie;
    if (!sortie.OuvreCible(chemin)) return false;
    FILE* fichier = sortie.GetFlux();
    std::string texte = Texte("%-72sS%07d\n", "Halvorn", 1);
    // Strings carry their length before the H, and the text fills exactly 72 columns before the G,
    // so changing a name means adjusting both.
    texte += "1H,,1H;,19HOrvanix 2000 export,6Hxxxxxx,12HOrvanix 2000,12HOrvanix 2000,G0000001\n";
    texte += "32,35,6,100,15,,,,,3,,,0.0001,1000000,,,8;                              G0000002\n";
    bool ecrit =
        EcritTout(fichier, texte) && EcritTout(fichier, etat.directoire) && EcritTout(fichier, etat.parametres);
    // The closing line gives the size of each section. Both counters hold the next free number, so
    // one is subtracted.
    ecrit = ecrit && EcritTout(fichier, Texte("S%07dG%07dD%07dP%07d%40sT0000001\n", 1, 2, etat.sequenceDirectoire - 1,
                                              etat.sequenceParametre - 1, " "));
    return ecrit && sortie.Termine();
}
