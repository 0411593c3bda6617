/*
 * Gathers the basic queries on a contour list, whose elements mix polyline points with colour
 * changes and stored values, so the geometric scans filter by kind before reading a point. Repere
 * asks DebutsBoucles for the loop bounds, then tries RepereBoucle on one range after another. The
 * opacity table is shared by CalculeTransparence, AlloueOpacites and LibereOpacites. It matches
 * points by order alone, so CalculeTransparence has to run again once the points or the view
 * change.
 */
#include "geometry/mesh/NCListeFilPoint.h"

#include <algorithm>
#include <cmath>

#include "core/geometry/NCMatrice33.h"

NCListeFilPoint::NCListeFilPoint() : NCListeTabFixe<NCFilPoint>(50) {}

// The opacities are not copied: the new list starts without a table.
NCListeFilPoint::NCListeFilPoint(const NCListeFilPoint& autre) : NCListeTabFixe<NCFilPoint>(50) { Copie(autre); }

NCListeFilPoint& NCListeFilPoint::operator=(const NCListeFilPoint& autre)
{
    if (&autre != this) Copie(autre);
    return *this;
}

NCListeFilPoint::~NCListeFilPoint() { LibereOpacites(); }

void NCListeFilPoint::Vide()
{
    NCListeTabFixe<NCFilPoint>::Vide();
    LibereOpacites();
}

void NCListeFilPoint::Ajoute(NCListeFilPoint& autre)
{
    if (&autre == this) return;
    const UINT n = autre.GetNombre();
    for (UINT i = 0; i < n; ++i) *AjouteElement() = *autre.Element(i);
}

// Appends without clearing debuts, and adds the closing count only if this call found a start. Two
// loops of five elements give 0, 5, 10.
void NCListeFilPoint::DebutsBoucles(NCListeTabFixe<unsigned int>& debuts)
{
    const UINT n = GetNombre();
    const UINT avant = debuts.GetNombre();
    for (UINT i = 0; i < n; ++i)
        if (Element(i)->GetType() == 3) *debuts.AjouteElement() = i;
    // The end of the list closes the last loop.
    if (debuts.GetNombre() > avant) *debuts.AjouteElement() = n;
}

bool NCListeFilPoint::RepereBoucle(unsigned int premier, unsigned int dernier, NCRepere3D& repere)
{
    constexpr float TOL = 0.001f;
    const UINT n = std::min<UINT>(dernier + 1, GetNombre());
    UINT i = premier;
    while (i < n && !Element(i)->EstPointPropre()) ++i;
    if (i >= n) return false;
    const NCVecteur3D p0 = Element(i)->GetPoint();
    NCVecteur3D p1;
    bool trouve = false;
    // The increment runs before trouve is tested, so i already stands past p1 when the search for
    // the third point resumes.
    for (++i; i < n && !trouve; ++i)
        if (Element(i)->EstPointPropre() && (Element(i)->GetPoint() - p0).Norme() > TOL) {
            p1 = Element(i)->GetPoint();
            trouve = true;
        }
    if (!trouve) return false;
    NCVecteur3D x = p1 - p0;
    x.Normalise();
    for (; i < n; ++i) {
        if (!Element(i)->EstPointPropre()) continue;
        const NCVecteur3D p2 = Element(i)->GetPoint();
        // A point on p0 or p1, or in line with the first edge, would give a null or unstable cross
        // product for Z.
        if ((p2 - p1).Norme() <= TOL || (p2 - p0).Norme() <= TOL || (p2 - p1).IsColineaire(TOL, x)) continue;
        NCVecteur3D y = p2 - p0;
        y.Normalise();
        NCVecteur3D z = x.ProduitVectoriel(p2 - p0);
        z.Normalise();
        auto arrondi = [](NCVecteur3D v) {
            for (float* c : {&v.x, &v.y, &v.z})
                if (std::fabs(*c) < TOL) *c = 0.0f;
            return v;
        };
        repere = NCRepere3D(NCVecteur3D(), arrondi(x), arrondi(y), arrondi(z));
        return true;
    }
    return false;
}

bool NCListeFilPoint::Repere(NCRepere3D& repere)
{
    NCListeTabFixe<unsigned int> debuts;
    DebutsBoucles(debuts);
    for (UINT k = 0; k + 1 < debuts.GetNombre(); ++k) {
        NCRepere3D boucle;
        // The next start minus one is the inclusive last index that RepereBoucle expects.
        if (!RepereBoucle(*debuts.Element(k), *debuts.Element(k + 1) - 1, boucle)) continue;
        NCMatrice33 rotation;
        rotation.SetDirection(boucle.GetAxeZ());
        repere = NCRepere3D(NCVecteur3D(), rotation);
        return true;
    }
    return false;
}

// A closed loop's first point counts twice, through its kind 5 copy: the square (0,0), (2,0),
// (2,2), (0,2) closed at (0,0) gives (0.8, 0.8).
NCVecteur3D NCListeFilPoint::Centre()
{
    NCVecteur3D somme;
    int n = 0;
    for (UINT i = 0; i < GetNombre(); ++i) {
        const int type = Element(i)->GetType();
        if (type < 3 || type > 5) continue;
        somme = somme + Element(i)->GetPoint();
        ++n;
    }
    return n ? somme * (1.0f / float(n)) : somme;
}

bool NCListeFilPoint::ContientSegment()
{
    for (UINT i = 0; i < GetNombre(); ++i)
        if (Element(i)->GetType() == 4) return true;
    return false;
}

bool NCListeFilPoint::BaliseAvant(unsigned int indice, int& balise)
{
    const UINT n = GetNombre();
    if (n == 0) return false;
    // Starts one above the first index read, because the test decrements: index 2 reads 2, 1, 0,
    // and index 7 of 5 elements starts at 4.
    for (UINT i = indice < n ? indice + 1 : n; i-- > 0;) {
        const NCFilPoint* e = Element(i);
        if (e->GetType() != 8) continue;
        balise = int(e->GetValeur());
        return true;
    }
    return false;
}

void NCListeFilPoint::MarquesCouleur(NCListeTabFixe<unsigned int>& marques)
{
    const UINT n = GetNombre();
    for (UINT i = 0; i < n; ++i)
        if (Element(i)->GetType() == 1) *marques.AjouteElement() = i;
}

// Here fin is exclusive, unlike dernier in RepereBoucle. The unit square taken counter-clockwise
// in XY sums to (0,0,2), twice its area, hence (0,0,1).
bool NCListeFilPoint::CalculeNormale(unsigned int debut, unsigned int fin, NCVecteur3D& normale)
{
    const UINT n = GetNombre();
    if (fin > n) fin = n;
    NCVecteur3D somme;
    const NCVecteur3D* premier = nullptr;
    const NCVecteur3D* precedent = nullptr;
    for (UINT i = debut; i < fin; ++i) {
        const NCVecteur3D* p = Element(i)->GetPointPropre();
        if (!p) continue;
        if (!premier) premier = p;
        if (precedent) somme += precedent->ProduitVectoriel(*p);
        precedent = p;
    }
    if (!premier || precedent == premier) return false;
    // Closes the loop; if the last point already repeats the first, this product is zero and
    // changes nothing.
    somme += precedent->ProduitVectoriel(*premier);
    const float l = somme.Norme();
    if (l < 1e-9f) return false;
    normale = somme * (1.0f / l);
    return true;
}

// The list keeps ownership of the returned array, and the next call frees it.
float* NCListeFilPoint::AlloueOpacites(unsigned int n)
{
    LibereOpacites();
    if (n == 0) return nullptr;
    m_pOpacites = new float[n];
    for (unsigned int i = 0; i < n; ++i) m_pOpacites[i] = 1.0f;
    m_nOpacites = n;
    return m_pOpacites;
}

void NCListeFilPoint::LibereOpacites()
{
    delete[] m_pOpacites;
    m_pOpacites = nullptr;
    m_nOpacites = 0;
}

void NCListeFilPoint::CalculeTransparence(const NCRepere3D& modeleVue, const NCVecteur3D& referenceOeil, float etendue)
{
    const UINT n = GetNombre();
    unsigned int nombre = 0;
    for (UINT i = 0; i < n; ++i) {
        const int type = Element(i)->GetType();
        if (type >= 3 && type <= 5) ++nombre;
    }
    if (nombre == 0) {
        LibereOpacites();
        return;
    }
    // A table of the right size is kept, since every value is rewritten below.
    if (!m_pOpacites || m_nOpacites != nombre) AlloueOpacites(nombre);
    const float g = etendue > 0.0f ? etendue : 1.0f;
    unsigned int k = 0;
    // Must filter the same kinds as the counting pass, or k would overrun the table.
    for (UINT i = 0; i < n; ++i) {
        const NCFilPoint& f = *Element(i);
        const int type = f.GetType();
        if (type < 3 || type > 5) continue;
        const float d = (modeleVue.TransformePoint(f.GetPoint()) - referenceOeil).Norme();
        m_pOpacites[k++] = OpaciteFondu(d, g, 1.0f);
    }
}

// With g = 10, d = 10 gives 1, d = 20 gives 0.5, and d = 30 gives 0, raised to 0.05. The caller
// must pass a g above zero.
float OpaciteFondu(float d, float g, float limite)
{
    float o = 1.0f;
    if (d > 3.0f * g)
        o = 0.0f;
    else if (d > g)
        o = 1.5f - 0.5f * d / g;
    if (o < 0.05f) o = 0.05f;
    if (o > 1.0f) o = 1.0f;
    // Applied last, so a limit under 0.05 wins over the floor.
    return o < limite ? o : limite;
}
