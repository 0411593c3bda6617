/*
 * Turns the text lines of an older profile into geometric items, walks them in order to build a
 * contour of points and arcs, and hands that contour to a tool profile. LitFichier and
 * AjouteGeoItem only fill the item list; CalculeProfil must run after them before the contour, the
 * box or an export means anything. The walk carries one current point (px, py) from item to item:
 * Intersecte moves it to the next crossing and appends the element that leads there, and Conge
 * then trims that element to make room for a fillet. Contour elements point into the item list,
 * and the walk also writes directions and tangency points into the items, so both belong to one
 * computation. Sweeps are in degrees inside contour elements and in radians inside items.
 */
#include "tools/kinds/CNcprofilDoc.h"

#include <cmath>
#include <cstring>
#include <string>
#include <type_traits>

#include "geometry/profiles/NCProfilEvolue.h"
#include "core/files/LignesTexte.h"
#include "core/files/NombresTexte.h"
#include "services/paths/OperationsFichier.h"
#include "platform/win32/OuvreFichier.h"

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double DEGRES = 57.29577951308232;

void SauteBlancs(const char*& p, const char* fin)
{
    while (p < fin && (*p == ' ' || *p == '\t')) ++p;
}

// One number at p, blanks and a sign allowed, in the "C" form whatever the locale; "nan"
// and infinities (a real beyond the range reads as one) do not count as numbers.
template <class T>
bool LitValeur(const char*& p, const char* fin, T& valeur)
{
    NCLecteurNombres lecteur(p, fin);
    T lu = valeur;
    if (!lecteur.Lit(lu)) return false;
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(lu)) return false;
    // valeur and p are written only once the number has been accepted, so a caller's default
    // survives a failed read. Analyse relies on this for the optional suffix.
    valeur = lu;
    p = lecteur.GetPosition();
    return true;
}

bool Separateur(const char*& p, const char* fin, char c)
{
    // Blanks before the separator are consumed even when the separator itself is missing.
    SauteBlancs(p, fin);
    if (p >= fin || *p != c) return false;
    ++p;
    return true;
}

// Up to n comma-separated numbers; the count read.
int LitValeurs(const std::string& texte, int n, double* valeurs)
{
    const char* p = texte.c_str();
    const char* fin = p + texte.size();
    for (int i = 0; i < n; ++i) {
        // The comma is required between numbers but not before the first. Entries of valeurs past
        // the returned count keep what the caller put there.
        if (i > 0 && !Separateur(p, fin, ',')) return i;
        if (!LitValeur(p, fin, valeurs[i])) return i;
    }
    return n;
}

// The angle travelled from `depuis` to `vers` in the sense (1 clockwise, other values
// counter-clockwise), in [0, 2 pi).
double Parcours(double depuis, double vers, int sens)
{
    double d = sens == 1 ? depuis - vers : vers - depuis;
    d = std::fmod(d, 2.0 * PI);
    // fmod keeps the sign of its first argument, so a negative result is brought up by one turn.
    // From 0 to pi/2 clockwise gives -pi/2, hence 3 pi/2: the long way round.
    if (d < 0.0) d += 2.0 * PI;
    return d;
}

// The smallest angle between two directions, in [0, pi], whatever turn each is expressed in. For
// 3.1 and -3.1 the raw difference is 6.2, which folds to about 0.083.
double EcartAngle(double a, double b)
{
    double d = std::fmod(std::fabs(a - b), 2.0 * PI);
    return d > PI ? 2.0 * PI - d : d;
}

struct V2 {
    double x = 0.0, y = 0.0;
};

V2 Unitaire(double x, double y)
{
    const double n = std::hypot(x, y);
    // A null vector has no direction and comes back unchanged instead of being divided by zero.
    if (n == 0.0) return {x, y};
    return {x / n, y / n};
}

// Positive when b lies counter-clockwise of a, negative when clockwise, zero when parallel. Conge
// reads the side of a turn from this sign.
double Croix(const V2& a, const V2& b) { return a.x * b.y - a.y * b.x; }

// Crossing of two lines given by point and direction; false when parallel.
bool CroiseLignes(const V2& p1, const V2& d1, const V2& p2, const V2& d2, V2& resultat)
{
    const double det = Croix(d1, d2);
    if (det == 0.0) return false;
    const V2 w{p2.x - p1.x, p2.y - p1.y};
    // t counts lengths of d1 from p1, so d1 need not be a unit vector. With p1 (0,5), d1 (1,0), p2
    // (3,0), d2 (0,1): det is 1, w is (3,-5), t is 3 and the crossing is (3,5).
    const double t = Croix(w, d2) / det;
    resultat = {p1.x + t * d1.x, p1.y + t * d1.y};
    return true;
}

// The two points of a circle on a line (foot of the centre -/+ the half chord along the
// unit direction); false when the line passes farther than the radius + 0.0001.
bool CercleLigne(const V2& c, double r, const V2& p, const V2& d, V2& q1, V2& q2)
{
    // This projection is a distance only because d is a unit vector; callers pass Direction(). The
    // same holds for the half chord below.
    const double t = (c.x - p.x) * d.x + (c.y - p.y) * d.y;
    const V2 pied{p.x + t * d.x, p.y + t * d.y};
    const double dist = std::hypot(c.x - pied.x, c.y - pied.y);
    if (dist > r + 0.0001) return false;
    // A line touching the circle, or missing it by no more than the tolerance, gives the foot
    // twice. Otherwise q1 comes before q2 along d, an order Intersecte depends on for its choice.
    const double h = dist >= r ? 0.0 : std::sqrt(r * r - dist * dist);
    q1 = {pied.x - h * d.x, pied.y - h * d.y};
    q2 = {pied.x + h * d.x, pied.y + h * d.y};
    return true;
}

V2 PointLigne(const CGeoItem& item)
{
    V2 p;
    item.GetPointLigne(p.x, p.y);
    return p;
}

// "LP/" items store the raw difference of their two points, so the direction is scaled to length 1
// here before any distance is measured along it.
V2 Direction(const CGeoItem& item) { return Unitaire(item.m_dx, item.m_dy); }

// The offset of a line by r to its right (clockwise turn) or to its left.
V2 Decalage(const V2& d, double r, bool horaire)
{
    // For d = (1,0) and r = 2 the clockwise side gives (0,-2) and the other side (0,2).
    if (horaire) return {d.y * r, -d.x * r};
    return {-d.y * r, d.x * r};
}

} // namespace

CGeoItem::CGeoItem(const CString& texte) : m_sTexte(texte) { Analyse(); }

void CGeoItem::GetPointLigne(double& x, double& y) const
{
    // The coordinate that the keyword does not define is forced to 0 rather than read from the
    // field. A tangent line has a meaningful point only after Intersecte has placed it on the
    // circle before it.
    x = m_nType == HORIZONTALE ? 0.0 : m_x;
    y = m_nType == VERTICALE ? 0.0 : m_y;
}

bool CGeoItem::Analyse()
{
    m_bValide = false;
    std::string texte(static_cast<const char*>(m_sTexte));
    const size_t parenthese = texte.find('(');
    if (parenthese != std::string::npos) {
        const char* p = texte.c_str() + parenthese + 1;
        const char* fin = texte.c_str() + texte.size();
        int choix = m_nChoix, coupant = m_nCoupant;
        double tolerance = m_dTolerance;
        // The three suffix values are nested: a later one is read only if those before it were,
        // and a missing one keeps its current value. "LH/5(2,1,0.05)" gives choice 2, cutting 1
        // and tolerance 0.05, while "LH/5(2)" changes the choice alone.
        if (LitValeur(p, fin, choix)) {
            m_nChoix = choix;
            if (Separateur(p, fin, ',') && LitValeur(p, fin, coupant)) {
                m_nCoupant = coupant;
                if (Separateur(p, fin, ',') && LitValeur(p, fin, tolerance)) m_dTolerance = tolerance;
            }
        }
        // The suffix is cut from the stored text, so a later Analyse of the same item does not
        // meet it again; its values live on in the members, which is why CalculeProfil can parse
        // again without losing them.
        texte.resize(parenthese);
        m_sTexte = texte.c_str();
    }
    if (texte.size() < 3) return false;
    const std::string cle = texte.substr(0, 3);
    const std::string reste = texte.substr(3);
    double v[4] = {0.0, 0.0, 0.0, 0.0};
    if (cle == "LH/") {
        if (LitValeurs(reste, 1, v) < 1) return false;
        m_nType = HORIZONTALE;
        m_y = v[0];
        m_dx = 1.0;
        m_dy = 0.0;
    } else if (cle == "LV/") {
        if (LitValeurs(reste, 1, v) < 1) return false;
        m_nType = VERTICALE;
        m_x = v[0];
        m_dx = 0.0;
        m_dy = 1.0;
    } else if (cle == "LT/") {
        if (LitValeurs(reste, 1, v) < 1) return false;
        m_nType = TANGENTE;
        // Only the slope is known at this stage. The point comes from Intersecte, when a circle
        // before this item meets it.
        m_angle = v[0] / DEGRES;
        m_dx = std::cos(m_angle);
        m_dy = std::sin(m_angle);
    } else if (cle == "LA/") {
        if (LitValeurs(reste, 3, v) < 3) return false;
        m_nType = LIGNE;
        m_x = v[0];
        m_y = v[1];
        m_angle = v[2] / DEGRES;
        m_dx = std::cos(m_angle);
        m_dy = std::sin(m_angle);
    } else if (cle == "CI/") {
        if (LitValeurs(reste, 3, v) < 3) return false;
        const char* p = reste.c_str();
        const char* fin = p + reste.size();
        // The sense is an integer and is parsed apart from the three reals, starting just after
        // the third comma. "CI/0,10,5,1" is centre (0,10), radius 5, clockwise; without a fourth
        // value the line is refused.
        for (int virgules = 0; p < fin && virgules < 3; ++p)
            if (*p == ',') ++virgules;
        int sens = 0;
        if (p >= fin || !LitValeur(p, fin, sens)) return false;
        m_nType = CERCLE;
        m_x = v[0];
        m_y = v[1];
        m_rayon = v[2];
        m_nSens = sens;
    } else if (cle == "FI/") {
        if (LitValeurs(reste, 1, v) < 1) return false;
        m_nType = CONGE;
        m_rayon = v[0];
        m_nChoix = 0;
    } else if (cle == "LP/") {
        if (LitValeurs(reste, 4, v) < 4) return false;
        m_nType = LIGNE;
        m_x = v[0];
        m_y = v[1];
        m_x2 = v[2];
        m_y2 = v[3];
        // The direction is kept unscaled and points from the first point to the second.
        m_dx = m_x2 - m_x;
        m_dy = m_y2 - m_y;
        m_angle = std::atan(m_dy / m_dx);
    } else {
        return false;
    }
    m_bValide = true;
    return true;
}

bool CGeoItem::SetTexte(const CString& texte)
{
    const CString ancien = m_sTexte;
    m_sTexte = texte;
    if (Analyse()) return true;
    m_sTexte = ancien;
    // A failed parse clears m_bValide, so the former text is parsed again to set it back.
    Analyse();
    return false;
}

// The axis of revolution is held as an ordinary vertical line at x = 0, so Intersecte can treat it
// like any other item. Index -1 keeps it apart from the items of the list.
CNcprofilDoc::CNcprofilDoc() : m_axe(CString("LV/0.0")) { m_axe.m_nIndex = -1; }

bool CNcprofilDoc::LitFichier(const CString& chemin)
{
    FILE* fichier = OuvreFichier(chemin, "rt");
    if (!fichier) return false;
    std::string ligne;
    while (LitLigneFichier(fichier, ligne)) {
        auto item = std::make_unique<CGeoItem>(CString(ligne.c_str()));
        // The first line that does not parse, a blank one included, ends the reading without an
        // error. Items read so far are kept, and they are added after those the document already
        // held.
        if (!item->m_bValide) break;
        AjouteGeoItem(std::move(item), -1);
    }
    std::fclose(fichier);
    return true;
}

void CNcprofilDoc::AjouteGeoItem(std::unique_ptr<CGeoItem> item, int index)
{
    // An index at or past the end appends too. Items are held by pointer, so growing or shifting
    // the list does not move the items themselves.
    if (index < 0 || index >= int(m_items.size()))
        m_items.push_back(std::move(item));
    else
        m_items.insert(m_items.begin() + index, std::move(item));
    Renumerote();
}

void CNcprofilDoc::Renumerote()
{
    for (size_t i = 0; i < m_items.size(); ++i) m_items[i]->m_nIndex = int(i);
}

void CNcprofilDoc::Vide()
{
    m_items.clear();
    // The contour holds plain pointers to the items just destroyed, so it has to go with them.
    m_contour.clear();
}

CGeoItem* CNcprofilDoc::GetGeoItem(int index)
{
    // Null is returned only for an empty list. Any other index out of range gives the one shared
    // blank item stamped with that index, so a second such call changes what the first pointer
    // shows.
    if (m_items.empty()) return nullptr;
    if (index >= 0 && index < int(m_items.size())) return m_items[size_t(index)].get();
    m_vide.m_nIndex = index;
    return &m_vide;
}

void CNcprofilDoc::AjoutePointContour(CGeoItem* item, double x, double y)
{
    CProfilItem e;
    e.m_pItem = item;
    e.m_nType = 0;
    e.m_x = x;
    e.m_y = y;
    m_contour.push_back(e);
}

bool CNcprofilDoc::Intersecte(CGeoItem& courant, CGeoItem& suivant, double& px, double& py)
{
    // Tangent lines are left out: they have no point yet, and only the circle branch can give them
    // one. A line followed by "LT/" therefore does not meet it. Every refusal in this method comes
    // before the contour, px, py or an item is changed, which lets ChercheSuivant try one
    // candidate after another.
    const bool ligneSuivante = suivant.m_nType == CGeoItem::HORIZONTALE || suivant.m_nType == CGeoItem::VERTICALE ||
                               suivant.m_nType == CGeoItem::LIGNE;
    if (courant.IsLigne()) {
        const V2 p = PointLigne(courant);
        const V2 d = Direction(courant);
        if (ligneSuivante) {
            if (courant.m_nType == suivant.m_nType &&
                (courant.m_nType == CGeoItem::HORIZONTALE || courant.m_nType == CGeoItem::VERTICALE))
                return false;
            V2 q;
            if (!CroiseLignes(p, d, PointLigne(suivant), Direction(suivant), q)) return false;
            AjoutePointContour(&courant, q.x, q.y);
            px = q.x;
            py = q.y;
            return true;
        }
        if (suivant.m_nType != CGeoItem::CERCLE) return false;
        V2 q1, q2;
        if (!CercleLigne({suivant.m_x, suivant.m_y}, suivant.m_rayon, p, d, q1, q2)) return false;
        // A crossing is ahead when it lies on the side of the current point that the line's
        // direction shows. If exactly one is ahead it wins; otherwise choice 1 takes the first
        // along the line and any other choice the second. From (0,0) along (1,0), a circle centred
        // (10,0) of radius 3 offers x = 7 and 13, so the choice decides; centred (1,0) it offers
        // -2 and 4, and 4 is taken.
        const bool avant1 = (q1.x - px) * d.x + (q1.y - py) * d.y >= 0.0;
        const bool avant2 = (q2.x - px) * d.x + (q2.y - py) * d.y >= 0.0;
        V2 q = courant.m_nChoix == 1 ? q1 : q2;
        if (avant1 != avant2) q = avant1 ? q1 : q2;
        AjoutePointContour(&courant, q.x, q.y);
        px = q.x;
        py = q.y;
        return true;
    }
    if (courant.m_nType != CGeoItem::CERCLE) return false;
    const V2 c{courant.m_x, courant.m_y};
    const double r = courant.m_rayon;
    V2 q1, q2;
    if (ligneSuivante) {
        if (!CercleLigne(c, r, PointLigne(suivant), Direction(suivant), q1, q2)) return false;
    } else if (suivant.m_nType == CGeoItem::CERCLE) {
        const V2 c2{suivant.m_x, suivant.m_y};
        const double r2 = suivant.m_rayon;
        const double dist = std::hypot(c2.x - c.x, c2.y - c.y);
        // Concentric circles, circles too far apart and a circle wholly inside the other have no
        // crossing.
        if (dist == 0.0 || dist > r + r2 || dist < std::fabs(r - r2)) return false;
        // a is the distance from the first centre to the common chord and h half that chord. Radii
        // 5 and 5 with centres 8 apart give a = 4 and h = 3, so from (0,0) to (8,0) the crossings
        // are (4,3) and (4,-3). The fmax keeps rounding near tangency from sending a negative
        // value to sqrt.
        const double a = (r * r - r2 * r2 + dist * dist) / (2.0 * dist);
        const double h = std::sqrt(std::fmax(0.0, r * r - a * a));
        const V2 u{(c2.x - c.x) / dist, (c2.y - c.y) / dist};
        const V2 m{c.x + a * u.x, c.y + a * u.y};
        q1 = {m.x - h * u.y, m.y + h * u.x};
        q2 = {m.x + h * u.y, m.y - h * u.x};
    } else if (suivant.m_nType == CGeoItem::TANGENTE) {
        const double a = suivant.m_angle;
        // A line of angle a touches the circle where the radius is perpendicular to it, at a + 90
        // and a - 90 degrees.
        q1 = {c.x + r * std::cos(a + PI / 2.0), c.y + r * std::sin(a + PI / 2.0)};
        q2 = {c.x + r * std::cos(a - PI / 2.0), c.y + r * std::sin(a - PI / 2.0)};
    } else {
        return false;
    }
    const double depart = std::atan2(py - c.y, px - c.x);
    // The two candidates are ranked by the angle travelled from the current point in the circle's
    // own sense. Choice 1 stops at the first one reached, any other choice at the second. Starting
    // at 0 degrees clockwise, with candidates at 90 and 270, the travels are 270 and 90, so choice
    // 1 takes the one at 270.
    const double t1 = Parcours(depart, std::atan2(q1.y - c.y, q1.x - c.x), courant.m_nSens);
    const double t2 = Parcours(depart, std::atan2(q2.y - c.y, q2.x - c.x), courant.m_nSens);
    const bool premier1 = t1 <= t2;
    const bool prend1 = courant.m_nChoix == 1 ? premier1 : !premier1;
    const V2 q = prend1 ? q1 : q2;
    if (suivant.m_nType == CGeoItem::TANGENTE) {
        // The tangent line receives its point here, so it can serve as an ordinary line when the
        // walk reaches it.
        suivant.m_x = q.x;
        suivant.m_y = q.y;
    }
    CProfilItem e;
    e.m_pItem = &courant;
    e.m_nType = 1;
    e.m_x = c.x;
    e.m_y = c.y;
    // The sweep is stored positive; readers of the contour give it a sign from m_nSens.
    e.m_dBalayage = (prend1 ? t1 : t2) * DEGRES;
    e.m_nSens = courant.m_nSens;
    m_contour.push_back(e);
    px = q.x;
    py = q.y;
    return true;
}

bool CNcprofilDoc::Conge(CGeoItem& conge, CGeoItem& avant, CGeoItem& apres, double& px, double& py)
{
    if (m_contour.empty()) return false;
    // The last element is the one ending on the corner to be rounded, so the caller must have
    // added that corner just before.
    CProfilItem& dernier = m_contour.back();
    const double r = conge.m_rayon;
    const V2 p{px, py};
    V2 premiere, seconde;
    bool horaire = false;
    if (avant.IsLigne() && apres.IsLigne()) {
        const V2 d = Direction(avant), e = Direction(apres);
        const double croix = Croix(d, e);
        if (croix == 0.0) return false;
        horaire = croix < 0.0;
        // Both lines are shifted by r towards the inside of the turn, and the shifted lines cross
        // at the fillet's centre. This needs directions that follow the walk. Going along (1,0) on
        // y = 0 then (0,1) on x = 10 with r = 2, the centre is (8,2), the first line now ends at
        // (8,0), the current point becomes (10,2) and the sweep is 90 degrees.
        const V2 od = Decalage(d, r, horaire), oe = Decalage(e, r, horaire);
        const V2 pa = PointLigne(avant), pb = PointLigne(apres);
        V2 z;
        if (!CroiseLignes({pa.x + od.x, pa.y + od.y}, d, {pb.x + oe.x, pb.y + oe.y}, e, z)) return false;
        conge.m_zx = z.x;
        conge.m_zy = z.y;
        dernier.m_x = z.x - od.x;
        dernier.m_y = z.y - od.y;
        px = z.x - oe.x;
        py = z.y - oe.y;
        // Rounding can push the product of two unit vectors just past 1, where acos would give
        // NaN.
        const double cosinus = std::fmax(-1.0, std::fmin(1.0, d.x * e.x + d.y * e.y));
        conge.m_dBalayage = std::acos(cosinus);
        conge.m_nSens = horaire ? 1 : 2;
        return true;
    }
    if (avant.IsLigne() && apres.m_nType == CGeoItem::CERCLE) {
        const V2 d = Direction(avant);
        const V2 c{apres.m_x, apres.m_y};
        const double R = apres.m_rayon;
        const int s = apres.m_nSens;
        const double ap = std::atan2(p.y - c.y, p.x - c.x);
        // The circle's direction of travel at the corner is approximated by a chord to a point
        // 0.001 radian further on in its sense. It is compared with the line to find which way the
        // corner turns.
        const double ae = ap + (s == 1 ? -0.001 : 0.001);
        const V2 v = Unitaire(c.x + R * std::cos(ae) - p.x, c.y + R * std::sin(ae) - p.y);
        horaire = Croix(d, v) < 0.0;
        const V2 od = Decalage(d, r, horaire);
        const V2 pa = PointLigne(avant);
        // If the circle's centre lies ahead, the line enters the circle and the fillet sits
        // outside it, at R + r from the centre; otherwise the line leaves from inside and the
        // fillet fits within, at R - r.
        const double D = d.x * (c.x - p.x) + d.y * (c.y - p.y) > 0.0 ? R + r : R - r;
        V2 z1, z2;
        if (!CercleLigne(c, D, {pa.x + od.x, pa.y + od.y}, d, z1, z2)) return false;
        // Two centres fit the distance. The one nearest the corner in angle is kept, the small
        // lead in the sense of travel settling near ties.
        const double cible = ap + (s == 1 ? -0.00001 : 0.00001);
        const double e1 = EcartAngle(std::atan2(z1.y - c.y, z1.x - c.x), cible);
        const double e2 = EcartAngle(std::atan2(z2.y - c.y, z2.x - c.x), cible);
        const V2 z = e1 < e2 ? z1 : z2;
        const double l = std::hypot(z.x - c.x, z.y - c.y);
        premiere = {z.x - od.x, z.y - od.y};
        // The fillet touches the circle on the ray from the circle's centre through the fillet's
        // centre.
        seconde = {c.x + R * (z.x - c.x) / l, c.y + R * (z.y - c.y) / l};
        dernier.m_x = premiere.x;
        dernier.m_y = premiere.y;
        // The current point moves onto the circle, so the sweep Intersecte computes next for that
        // circle starts where the fillet ends.
        px = seconde.x;
        py = seconde.y;
        conge.m_zx = z.x;
        conge.m_zy = z.y;
    } else if (avant.m_nType == CGeoItem::CERCLE && apres.IsLigne()) {
        const V2 e = Direction(apres);
        const V2 c{avant.m_x, avant.m_y};
        const double R = avant.m_rayon;
        const int s = avant.m_nSens;
        const double ap = std::atan2(p.y - c.y, p.x - c.x);
        // The mirror of the case above: the point is taken 0.001 radian before the corner, and the
        // chord from it to the corner gives the direction of arrival.
        const double ai = ap + (s == 1 ? 0.001 : -0.001);
        const V2 u = Unitaire(p.x - (c.x + R * std::cos(ai)), p.y - (c.y + R * std::sin(ai)));
        horaire = Croix(u, e) < 0.0;
        const V2 oe = Decalage(e, r, horaire);
        const V2 pb = PointLigne(apres);
        // A fillet turning the same way as the circle lies inside it, one turning the other way
        // lies outside.
        const bool sensDuCercle = horaire ? s == 1 : s != 1;
        const double D = sensDuCercle ? R - r : R + r;
        V2 z1, z2;
        if (!CercleLigne(c, D, {pb.x + oe.x, pb.y + oe.y}, e, z1, z2)) return false;
        const double cible = ap + (s == 1 ? 0.00001 : -0.00001);
        const double e1 = EcartAngle(std::atan2(z1.y - c.y, z1.x - c.x), cible);
        const double e2 = EcartAngle(std::atan2(z2.y - c.y, z2.x - c.x), cible);
        const V2 z = e1 < e2 ? z1 : z2;
        const double l = std::hypot(z.x - c.x, z.y - c.y);
        if (dernier.m_nType == 1) {
            // The arc was stored up to the corner, so the part the fillet replaces is taken off.
            // Counter-clockwise, with the fillet's centre seen at 80 degrees and the corner at 90,
            // an arc of 90 degrees is left with 80.
            const double perte = Parcours(std::atan2(z.y - c.y, z.x - c.x), ap, s);
            dernier.m_dBalayage -= perte * DEGRES;
        }
        premiere = {c.x + R * (z.x - c.x) / l, c.y + R * (z.y - c.y) / l};
        seconde = {z.x - oe.x, z.y - oe.y};
        px = seconde.x;
        py = seconde.y;
        conge.m_zx = z.x;
        conge.m_zy = z.y;
    } else {
        // Two circles in a row, or a neighbour that is itself a fillet, get no fillet: the contour
        // and the current point stay as they are and the corner remains sharp.
        return false;
    }
    conge.m_nSens = horaire ? 1 : 2;
    const double a1 = std::atan2(premiere.y - conge.m_zy, premiere.x - conge.m_zx);
    const double a2 = std::atan2(seconde.y - conge.m_zy, seconde.x - conge.m_zx);
    conge.m_dBalayage = Parcours(a1, a2, conge.m_nSens);
    return true;
}

int CNcprofilDoc::ChercheSuivant(int j, double& px, double& py)
{
    // Items that do not meet j are stepped over and take no part in the contour. The position
    // changes only on the successful try.
    for (int k = j + 1; k < int(m_items.size()); ++k) {
        if (m_items[size_t(k)]->m_nType == CGeoItem::CONGE) continue;
        if (Intersecte(*m_items[size_t(j)], *m_items[size_t(k)], px, py)) return k;
    }
    return -1;
}

void CNcprofilDoc::CalculeProfil()
{
    m_axe.m_nIndex = -1;
    // The box starts inverted and stays so, with xmin above xmax, when the contour remains empty.
    m_xmin = m_ymin = 10000.0;
    m_xmax = m_ymax = -10000.0;
    m_bContourValide = false;
    m_contour.clear();
    const int n = int(m_items.size());
    if (n < 2) return;
    // The walk turns the lines' directions and places the tangent lines: each computation
    // starts again from the items as read.
    for (auto& item : m_items) item->Analyse();
    CGeoItem& premier = *m_items[0];
    // The walk needs a starting point, and a tangent line has none before a circle places it, so
    // the first item must be one of the other lines; if not, the contour stays empty and invalid.
    if (premier.m_nType != CGeoItem::HORIZONTALE && premier.m_nType != CGeoItem::VERTICALE &&
        premier.m_nType != CGeoItem::LIGNE)
        return;
    double px = 0.0, py = 0.0;
    premier.GetPointLigne(px, py);
    // Choice 2 on the first line reverses its travel, which changes the crossings counted as ahead
    // when a circle follows.
    if (premier.m_nChoix == 2) {
        premier.m_dx = -premier.m_dx;
        premier.m_dy = -premier.m_dy;
    }
    AjoutePointContour(&premier, px, py);

    // A line's direction follows the way the contour ran along it.
    auto suitLigne = [](CGeoItem& item, double x0, double y0, double x1, double y1) {
        // After a move this short the difference is mostly rounding, so the direction already held
        // is kept.
        if (!item.IsLigne() || std::hypot(x1 - x0, y1 - y0) <= 0.00001) return;
        const V2 u = Unitaire(x1 - x0, y1 - y0);
        item.m_dx = u.x;
        item.m_dy = u.y;
    };

    // First pass: item after item, closing on the first item or, failing that, on the axis.
    bool ferme = false;
    for (int j = 0; j < n;) {
        CGeoItem& courant = *m_items[size_t(j)];
        if (courant.m_nType == CGeoItem::CONGE) {
            ++j;
            continue;
        }
        const double x0 = px, y0 = py;
        const int k = ChercheSuivant(j, px, py);
        if (k >= 0) {
            suitLigne(courant, x0, y0, px, py);
            j = k;
            continue;
        }
        // The first item cannot close on itself. On success the contour's first point, so far just
        // a point of the first line, moves to the closing corner.
        if (j != 0 && Intersecte(courant, premier, px, py)) {
            m_contour.front().m_x = px;
            m_contour.front().m_y = py;
            ferme = true;
        } else {
            // The result is not needed: if the axis is not met either, the contour simply ends on
            // the last point found.
            Intersecte(courant, m_axe, px, py);
        }
        suitLigne(courant, x0, y0, px, py);
        break;
    }

    bool avecConges = false;
    for (const auto& item : m_items) avecConges = avecConges || item->m_nType == CGeoItem::CONGE;
    // A closed contour without active fillets is already final. The other cases need the first
    // pass for what it leaves behind: line directions that follow the walk, on which Conge
    // depends, and the point where the contour ends.
    if ((avecConges && m_bConges) || !ferme) {
        // Second pass, fillets included.
        const double xFin = px, yFin = py;
        const double xDepart = m_contour.front().m_x, yDepart = m_contour.front().m_y;
        m_contour.clear();
        if (ferme) {
            AjoutePointContour(&premier, xDepart, yDepart);
            px = xDepart;
            py = yDepart;
        } else if (!Intersecte(m_axe, premier, px, py)) {
            AjoutePointContour(&premier, xFin, yFin);
            px = xFin;
            py = yFin;
        }
        auto congeEntre = [&](int i) {
            CGeoItem& conge = *m_items[size_t(i)];
            // Neighbours are taken in list order and wrap round, so a fillet at the end of the
            // list joins the last item to the first: with n = 5, fillet 4 works on items 3 and 0.
            CGeoItem& avant = *m_items[size_t((i + n - 1) % n)];
            CGeoItem& apres = *m_items[size_t((i + 1) % n)];
            if (!m_bConges || !Conge(conge, avant, apres, px, py)) return false;
            CProfilItem e;
            e.m_pItem = &conge;
            e.m_nType = 1;
            e.m_x = conge.m_zx;
            e.m_y = conge.m_zy;
            e.m_dBalayage = conge.m_dBalayage * DEGRES;
            e.m_nSens = conge.m_nSens;
            m_contour.push_back(e);
            return true;
        };
        for (int j = 0; j < n;) {
            CGeoItem& courant = *m_items[size_t(j)];
            if (courant.m_nType == CGeoItem::CONGE) {
                congeEntre(j);
                ++j;
                continue;
            }
            const double x0 = px, y0 = py;
            const int k = ChercheSuivant(j, px, py);
            // The first item now starts from another point than in the first pass, so its
            // direction is taken again; the other lines keep the one they have.
            if (j == 0) suitLigne(courant, x0, y0, px, py);
            if (k >= 0) {
                // ChercheSuivant has just added the corner that Conge must trim, so the fillets
                // lying between j and k are handled now, before k starts from the current point.
                for (int f = j + 1; f < k; ++f)
                    if (m_items[size_t(f)]->m_nType == CGeoItem::CONGE) congeEntre(f);
                j = k;
                continue;
            }
            if (j != 0 && Intersecte(courant, premier, px, py)) {
                m_contour.front().m_x = px;
                m_contour.front().m_y = py;
            } else {
                Intersecte(courant, m_axe, px, py);
            }
            for (int f = j + 1; f < n; ++f) {
                if (m_items[size_t(f)]->m_nType != CGeoItem::CONGE) continue;
                const bool fait = congeEntre(f);
                // A closing fillet ends on the first item past the old corner, so the start moves
                // there to keep the contour closed. Coming down x = 0 and leaving along y = 0 with
                // r = 2, the start goes from (0,0) to (2,0).
                if (fait && f == n - 1 && m_contour.front().m_nType == 0) {
                    m_contour.front().m_x = px;
                    m_contour.front().m_y = py;
                }
            }
            break;
        }
    }
    CalculeBoite();
}

void CNcprofilDoc::CalculeBoite()
{
    double cx = 0.0, cy = 0.0;
    for (const CProfilItem& e : m_contour) {
        if (e.m_nType == 0) {
            m_xmin = std::fmin(m_xmin, e.m_x);
            m_ymin = std::fmin(m_ymin, e.m_y);
            m_xmax = std::fmax(m_xmax, e.m_x);
            m_ymax = std::fmax(m_ymax, e.m_y);
            cx = e.m_x;
            cy = e.m_y;
            continue;
        }
        // An arc stores no radius and no start, so both come from the running point (cx, cy). The
        // contour begins with a point, which sets it before any arc is met.
        const double r = std::hypot(cx - e.m_x, cy - e.m_y);
        // The full circle is counted whatever the sweep, so the box can be wider than the contour:
        // centre (10,0) and radius 5 reach from 5 to 15 in x even for a quarter turn.
        m_xmin = std::fmin(m_xmin, e.m_x - r);
        m_ymin = std::fmin(m_ymin, e.m_y - r);
        m_xmax = std::fmax(m_xmax, e.m_x + r);
        m_ymax = std::fmax(m_ymax, e.m_y + r);
        const double balayage = (e.m_nSens == 1 ? -e.m_dBalayage : e.m_dBalayage) / DEGRES;
        const double fin = std::atan2(cy - e.m_y, cx - e.m_x) + balayage;
        // The running point moves to the end of the arc, which the next element starts from.
        cx = e.m_x + r * std::cos(fin);
        cy = e.m_y + r * std::sin(fin);
    }
    m_bContourValide = !m_contour.empty();
}

void CNcprofilDoc::GetBoite(double& xmin, double& ymin, double& xmax, double& ymax) const
{
    xmin = m_xmin;
    ymin = m_ymin;
    xmax = m_xmax;
    ymax = m_ymax;
}

bool CNcprofilDoc::Exporte(NCProfilEvolue& cible, int type) const
{
    // Other kinds are refused before RAZ is called, so the target is left untouched.
    if (type != 1) return false;
    cible.RAZ();
    if (m_contour.empty()) return true;
    double cx = m_contour.front().m_x, cy = m_contour.front().m_y;
    for (size_t i = 1; i < m_contour.size(); ++i) {
        const CProfilItem& e = m_contour[i];
        // The flag passed on is the inverse of the item's: a non-zero m_nCoupant gives 0, while
        // zero or no item gives 1.
        const int coupant = e.m_pItem && e.m_pItem->m_nCoupant != 0 ? 0 : 1;
        if (e.m_nType == 0) {
            // The first contour element only sets the starting position. When the first thing
            // written is a point off the axis, a point at x = 0 and the same height goes before
            // it: (5,2) is written as (0,2) then (5,2).
            if (cible.GetNombre() == 0 && e.m_x > 0.0) cible.AjoutePoint(0.0f, float(e.m_y), coupant);
            cible.AjoutePoint(float(e.m_x), float(e.m_y), coupant);
            cx = e.m_x;
            cy = e.m_y;
            continue;
        }
        const double r = std::hypot(cx - e.m_x, cy - e.m_y);
        const double debut = std::atan2(cy - e.m_y, cx - e.m_x);
        const double fin = debut + (e.m_nSens == 1 ? -e.m_dBalayage : e.m_dBalayage) / DEGRES;
        const NCVecteur2D depart(static_cast<float>(cx), static_cast<float>(cy));
        const NCVecteur2D arrivee(float(e.m_x + r * std::cos(fin)), float(e.m_y + r * std::sin(fin)));
        cible.AjouteArc(NCVecteur2D(float(e.m_x), float(e.m_y)), depart, arrivee, e.m_nSens == 1 ? 1 : 0, coupant);
        // An arc is followed by its end as a plain point, and the walk goes on from that end as
        // rounded to float, so the next arc starts exactly where this one was written to end.
        cible.AjoutePoint(arrivee.x, arrivee.y, coupant);
        cx = arrivee.x;
        cy = arrivee.y;
    }
    return true;
}
