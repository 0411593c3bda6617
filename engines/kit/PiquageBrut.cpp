/*
 * Turns a clicked pixel into a ray in the stock's own frame, asks the kit where it meets the
 * machined stock, and builds from the hit a point, a normal and, by the record's rule, a second
 * point. PiqueBrutKit picks the frames and the engine, then MesurePoint drives the rest. Engine 0
 * derives its normal from the parameters of the surface hit, engine 1 from samples or from rays
 * through the neighbouring pixels. Hits and normals are worked out in the object's frame and taken
 * to global coordinates when stored. Hit data belong to the last ray, so the order of rays and
 * reads matters.
 */
#include "engines/kit/PiquageBrut.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "core/geometry/NCRepere3D.h"
#include "engines/kit/MWFuncsLib.h"
#include "engines/kit/UtilitairesKit.h"
#include "machine/state/NCAttribut.h"
#include "machine/state/NCAttributMep.h"
#include "machine/state/NCEtat.h"
#include "machine/state/NCPointMesure.h"
#include "platform/kit/LiKit.h"
#include "scene/gl/NCGL.h"
#include "scene/objects/NCObjet.h"
#include "scene/objects/NCObjetCol.h"
#include "services/application/CrochetsApplication.h"
#include "services/messages/CMessage.h"
#include "services/messages/NumerosSimulateur.h"

namespace {

LtPoint Point(const NCVecteur3D& v) { return LtPoint{v.x, v.y, v.z}; }

NCVecteur3D Vecteur(const double* d)
{
    NCVecteur3D v;
    v.SetDoubles(d);
    return v;
}

// The ray query of the engine's module; on a hit, the distance along the ray (request 0).
// Any engine but 0 and 1 hits nothing.
bool Touche(int moteur, const NCVecteur3D& origine, const LtPoint& direction, double& t, bool& distanceLue)
{
    // Two answers are kept apart: the return value says the ray met the stock, distanceLue says t
    // can be used. MesurePoint needs both to tell a missed stock from an unreadable distance.
    distanceLue = false;
    if (moteur != 0 && moteur != 1) return false;
    LiKit& kit = GetMWFuncsLib().Kit();
    int touche = 0;
    if (kit.LiRayQuery(moteur, Point(origine), direction, touche) != LI_OK || !touche) return false;
    // The kit fills two values and the distance is the second one; the first is not used.
    double donnees[2] = {0, 0};
    distanceLue = kit.LiRayHitData(moteur, CodeDonneeTouche(moteur, 0), donnees, 2) == LI_OK;
    t = donnees[1];
    return true;
}

// A second ray, whose hit counts only with its distance.
bool Touche(int moteur, const NCVecteur3D& origine, const LtPoint& direction, double& t)
{
    bool lue = false;
    return Touche(moteur, origine, direction, t, lue) && lue;
}

void Message(const CString& texte) { AfficheMessageEtat((texte + "\n").c_str()); }

// The direction of a list of differences: the heaviest cluster's, or the weighted sum of all
// when none carries two thirds; false when no cluster remains.
bool Direction(NCListeVecteur3D& differences, NCVecteur3D& direction)
{
    NCListeVecteur3D groupes;
    NCListeTabFixe<float> poids;
    RegroupeDirections(differences, 0.018f, groupes, poids);
    if (groupes.GetNombre() == 0) return false;
    // The 0.001 lets a share of exactly two thirds pass despite float rounding. With seven
    // differences, five alike weigh 0.714 and win alone; four alike weigh 0.571, so all clusters
    // are blended by weight.
    if (*poids.Element(0) < 2.0f / 3.0f - 0.001f) {
        direction = NCVecteur3D();
        for (UINT i = 0; i < groupes.GetNombre(); ++i) direction += *groupes.Element(i) * *poids.Element(i);
    } else {
        direction = *groupes.Element(0);
    }
    direction.Normalise();
    return true;
}

} // namespace

void RayonPixel(const NCGL& vue, int x, int y, const NCRepere3D& place, NCVecteur3D& origine, NCVecteur3D& direction,
                const NCRepere3D& versGlobal)
{
    NCVecteur3D o, d;
    vue.RayonFenetre(x, y, o, d);
    // Applied right to left: the view's ray goes to global coordinates by versGlobal, then into
    // the object's frame by the inverse of place. The origin takes the whole transform, the
    // direction the rotation alone.
    const NCRepere3D inverse = place.InverseOrthonorme() * versGlobal;
    origine = inverse.TransformePoint(o);
    direction = inverse.TourneVecteur(d);
}

NCVecteur3D PointSurRayon(const NCVecteur3D& origine, const NCVecteur3D& direction, double t)
{
    // t is a length, not a multiple of the direction, hence the division by the norm. From z = 50
    // along (0, 0, -2) with t = 10, k is 5 and the point lies at z = 40. A null direction gives
    // back the origin instead of dividing by zero.
    const double l = direction.Norme();
    if (l == 0.0) return origine;
    const double k = t / l;
    return NCVecteur3D(float(origine.x + k * direction.x), float(origine.y + k * direction.y),
                       float(origine.z + k * direction.z));
}

int CodeDonneeTouche(int moteur, int requete)
{
    // Requests 2 and 3 have codes of their own for engine 0 only; for engine 1 they give 1, the
    // same code as the distance, so ask for them with engine 0 alone.
    switch (requete) {
    case 1: return 2;
    case 2: return moteur == 0 ? 4 : 1;
    case 3: return moteur == 0 ? 5 : 1;
    default: return 1;
    }
}

bool PiquePoint(int moteur, const NCGL& vue, int x, int y, const NCRepere3D& place, NCVecteur3D& point,
                const NCRepere3D& versGlobal)
{
    NCVecteur3D o, v;
    RayonPixel(vue, x, y, place, o, v, versGlobal);
    double t = 0;
    bool lue = false;
    // On a miss the point is left untouched. NormaleParVoisins relies on this for the neighbours
    // that fall off the stock.
    if (!Touche(moteur, o, Point(v), t, lue)) return false;
    point = PointSurRayon(o, v, t);
    return true;
}

bool NormaleParEchantillons(const NCGL& vue, int x, int y, const NCRepere3D& place, const NCVecteur3D& point,
                            NCVecteur3D& normale, const NCRepere3D& versGlobal)
{
    LiKit& kit = GetMWFuncsLib().Kit();
    double boite[6];
    GetMWFuncsLib().GetBoiteBrut(boite);
    // The box is reordered to x low, x high, y low, y high, the same order as the window below.
    // This definition must come first: it gives the half-widths dx and dy and the count n that
    // sizes both buffers, one height and three normal components per sample.
    const double etendue[4] = {boite[0], boite[3], boite[1], boite[4]};
    double dx = 0, dy = 0;
    int n = 0;
    if (kit.LiSampleWindowDefine(etendue, dx, dy, n) != LI_OK || n <= 0) return false;
    std::vector<float> hauteurs(static_cast<size_t>(n)), normales(3 * static_cast<size_t>(n));
    const double fenetre[4] = {point.x - dx, point.x + dx, point.y - dy, point.y + dy};
    if (kit.LiSampleWindow(fenetre, hauteurs.data(), normales.data()) != LI_OK)
        return NormaleParVoisins(1, vue, x, y, place, point, normale, versGlobal);
    // Samples below the picked point belong to something lower, so they are skipped, with 0.001 of
    // slack for rounding. For a point at z = 20 and heights 18, 20 and 25, the second sample is
    // used.
    const float g = point.z - 0.001f;
    bool trouve = false;
    for (int i = 0; i < 4 && i < n; ++i) {
        // The first sample high enough settles the search: if its normal is null the loop still
        // stops, and the function answers false.
        if (hauteurs[size_t(i)] < g) continue;
        const NCVecteur3D m(normales[3 * size_t(i)], normales[3 * size_t(i) + 1], normales[3 * size_t(i) + 2]);
        if (!m.IsNul()) {
            normale = m;
            normale.Normalise();
            trouve = true;
        }
        break;
    }
    // On a horizontal face the samples cannot tell its side: the neighbours can.
    if (trouve && std::fabs(std::fabs(normale.z) - 1.0f) <= 0.001f)
        return NormaleParVoisins(1, vue, x, y, place, point, normale, versGlobal);
    return trouve;
}

bool NormaleParSurface(const NCVecteur3D& point, NCVecteur3D& normale)
{
    // Reads the data of the last hit of engine 0, so no other ray may be cast between that hit and
    // this call. The side the normal points to is not settled here; MesurePoint turns it towards
    // the viewer.
    LiKit& kit = GetMWFuncsLib().Kit();
    double genre = 0;
    if (kit.LiRayHitData(0, CodeDonneeTouche(0, 2), &genre, 1) != LI_OK) return false;
    // Zeroed so that an entry the kit leaves unwritten reads as 0; a radius of 0 is then refused
    // by the tests below.
    double r[16] = {};
    if (kit.LiRayHitData(0, CodeDonneeTouche(0, 3), r, 16) != LI_OK) return false;
    const NCVecteur3D& P = point;
    NCVecteur3D N;
    switch (int(genre)) {
    case 1: N = Vecteur(r); break;
    // Cylinder: the part of h along the axis has length sqrt(h2 - R * R), and removing it leaves
    // the radial vector. With A at the origin, D = (0, 0, 1), R = 5 and P = (5, 0, 12), h2 is 169,
    // the length 12, and N = (5, 0, 0). The sign test makes a point against h, whichever way D
    // runs.
    case 2: {
        const NCVecteur3D A = Vecteur(r);
        NCVecteur3D D = Vecteur(r + 3);
        D.Normalise();
        const double R = r[15];
        const NCVecteur3D h = P - A;
        const double h2 = h.ProduitScalaire(h);
        if (!(h2 >= R * R && R >= 1e-5)) return false;
        NCVecteur3D a = D * float(std::sqrt(h2 - R * R));
        if (a.ProduitScalaire(h) > 0) a = a * -1.0f;
        N = h + a;
        break;
    }
    case 3: N = P - Vecteur(r); break;
    // Torus of centre A and axis D; kinds 4 and 6 differ here only in where the two radii, R of
    // the ring and rr of the tube, stand in the block.
    case 4:
    case 6: {
        const NCVecteur3D A = Vecteur(r);
        NCVecteur3D D = Vecteur(r + 3);
        D.Normalise();
        const double R = genre == 4 ? r[6] : r[9], rr = genre == 4 ? r[7] : r[10];
        if (R < 1e-5 || rr < 1e-5) return false;
        // M * R is the point's radial offset from the tube's centre circle. With A at the origin,
        // D along z, R = 10, rr = 5 and P = (13, 0, 4), M is 160 / 200 - 0.5 = 0.3 and the height
        // sqrt(25 - 9) = 4. T is then (13, 0, 0), C = T / 1.3 = (10, 0, 0) and N = (3, 0, 4).
        const NCVecteur3D l = P - A;
        const double M = (l.ProduitScalaire(l) - rr * rr) / (2 * R * R) - 0.5;
        if (rr * rr < M * M * R * R) return false;
        NCVecteur3D a = D * float(std::sqrt(rr * rr - M * M * R * R));
        if (a.ProduitScalaire(l) > 0) a = a * -1.0f;
        if (std::fabs(M - 1) < 1e-5) return false;
        const NCVecteur3D T = P + a;
        const NCVecteur3D C = A + (T - A) * float(1.0 / (M + 1));
        N = P - C;
        break;
    }
    // The perpendicular from the axis line to the point, with no radius needed. D may have any
    // length but null, since the projection divides by its square: for D = (0, 0, 2) and P - A =
    // (3, 4, 7), the factor is 14 / 4 = 3.5 and N = (3, 4, 0).
    case 5: {
        const NCVecteur3D A = Vecteur(r), D = Vecteur(r + 3);
        const double d2 = D.ProduitScalaire(D);
        if (d2 < 1e-5) return false;
        const NCVecteur3D l = P - A;
        N = l - D * float(l.ProduitScalaire(D) / d2);
        break;
    }
    case 7: {
        const NCVecteur3D A = Vecteur(r), D = Vecteur(r + 3);
        const double d = D.Norme(), L = r[6] * d;
        if (L < 1e-5 || d < 1e-5) return false;
        const NCVecteur3D l = P - A;
        const double I = std::sqrt(d * d + L * L);
        const NCVecteur3D Q = A + D * float(l.Norme() * I / (d * d));
        N = P - Q;
        break;
    }
    default: return false;
    }
    N.Normalise();
    normale = N;
    return true;
}

bool NormaleParVoisins(int moteur, const NCGL& vue, int x, int y, const NCRepere3D& place, const NCVecteur3D& C,
                       NCVecteur3D& normale, const NCRepere3D& versGlobal)
{
    // A neighbour that is not hit stays at the origin.
    NCVecteur3D L, R, U, D, LU, LD, RD, RU;
    PiquePoint(moteur, vue, x - 1, y, place, L, versGlobal);
    PiquePoint(moteur, vue, x + 1, y, place, R, versGlobal);
    PiquePoint(moteur, vue, x, y + 1, place, U, versGlobal);
    PiquePoint(moteur, vue, x, y - 1, place, D, versGlobal);
    PiquePoint(moteur, vue, x - 1, y + 1, place, LU, versGlobal);
    PiquePoint(moteur, vue, x - 1, y - 1, place, LD, versGlobal);
    PiquePoint(moteur, vue, x + 1, y - 1, place, RD, versGlobal);
    PiquePoint(moteur, vue, x + 1, y + 1, place, RU, versGlobal);
    // Differences between points side by side in x, then in y below. Each list votes for one
    // direction through Direction, so a few pairs that straddle an edge or a missed pixel are
    // outvoted. Two missed neighbours give a null difference, which is dropped.
    NCListeVecteur3D lignes(20);
    for (const NCVecteur3D& d : {R - C, RU - U, RD - D, U - LU, C - L, D - LD, RD - LD, R - L, RU - LU, RD - LD})
        *lignes.AjouteElement() = d;
    NCVecteur3D t1, t2;
    if (!Direction(lignes, t1)) return false;
    NCListeVecteur3D colonnes(20);
    for (const NCVecteur3D& d : {LU - L, L - LD, U - C, U - D, C - D, RU - R, R - RD}) *colonnes.AjouteElement() = d;
    if (!Direction(colonnes, t2)) return false;
    // The order of the product and the -1 fix the side of the normal: exchanging the two lists
    // would turn it over. Parallel directions give a null product and no normal.
    const NCVecteur3D n = t1.ProduitVectoriel(t2) * -1.0f;
    if (n.IsNul()) return false;
    normale = n;
    normale.Normalise();
    return true;
}

void RegroupeDirections(NCListeVecteur3D& directions, float tolerance, NCListeVecteur3D& groupes,
                        NCListeTabFixe<float>& poids)
{
    // Both outputs are emptied before anything else, so when every direction is null the caller
    // finds no cluster rather than old ones.
    groupes.Vide();
    poids.Vide();
    std::vector<NCVecteur3D> gardees;
    for (UINT i = 0; i < directions.GetNombre(); ++i) {
        NCVecteur3D d = *directions.Element(i);
        if (d.IsNul()) continue;
        d.Normalise();
        gardees.push_back(d);
    }
    directions.Vide();
    for (const NCVecteur3D& d : gardees) *directions.AjouteElement() = d;
    if (gardees.empty()) return;
    // Null directions are already gone, so the weights add up to 1. Of four directions with three
    // alike, the clusters weigh 0.75 and 0.25.
    const float part = 1.0f / float(gardees.size());
    std::vector<NCVecteur3D> sommes;
    std::vector<float> masses;
    for (const NCVecteur3D& d : gardees) {
        size_t g = 0;
        while (g < sommes.size() && !sommes[g].IsColineaire(tolerance, d)) ++g;
        // Each direction joins the first cluster that accepts it, or else founds one, so the
        // result can depend on the input order.
        if (g == sommes.size()) {
            sommes.push_back(d);
            masses.push_back(part);
        } else {
            sommes[g] += d;
            masses[g] += part;
        }
    }
    for (NCVecteur3D& s : sommes) s.Normalise();
    std::vector<size_t> ordre(sommes.size());
    std::iota(ordre.begin(), ordre.end(), size_t(0));
    // Direction reads the first cluster as the heaviest. The stable sort keeps clusters of equal
    // weight in the order they were met, so the same input gives the same result.
    std::stable_sort(ordre.begin(), ordre.end(), [&](size_t a, size_t b) { return masses[a] > masses[b]; });
    for (size_t i : ordre) {
        *groupes.AjouteElement() = sommes[i];
        *poids.AjouteElement() = masses[i];
    }
}

bool MesurePoint(int moteur, const NCGL& vue, int x, int y, const NCRepere3D& place, NCAttribut* attribut,
                 NCPointMesure& mesure, const NCRepere3D& versGlobal)
{
    LiKit& kit = GetMWFuncsLib().Kit();
    NCVecteur3D o, v;
    RayonPixel(vue, x, y, place, o, v, versGlobal);
    double t = 0;
    bool lue = false;
    if (!Touche(moteur, o, Point(v), t, lue)) {
        Message(GetMessage(14, MsgMesures::GROUPE, MsgMesures::RUBRIQUE, MsgMesures::SANS_BRUT));
        return false;
    }
    if (!lue) {
        Message(GetMessage(14, MsgMesures::GROUPE, MsgMesures::RUBRIQUE, MsgMesures::DISTANCE_ILLISIBLE));
        return false;
    }
    const NCVecteur3D P = PointSurRayon(o, v, t);
    NCVecteur3D N;
    const bool normale = moteur == 1 ? NormaleParEchantillons(vue, x, y, place, P, N, versGlobal)
                                     : moteur == 0 && NormaleParSurface(P, N);
    if (!normale) {
        Message(GetMessage(14, MsgMesures::GROUPE, MsgMesures::RUBRIQUE, MsgMesures::SANS_NORMALE));
        return false;
    }
    mesure.m_fDistance = float(t);
    double entier[2] = {0, 0};
    // With engine 0 the hit data are still those of the picked ray, as NormaleParSurface casts
    // none; the second ray must come later. A failed read counts as element 0.
    mesure.m_nElement = kit.LiRayHitData(moteur, CodeDonneeTouche(moteur, 1), entier, 2) == LI_OK ? int(entier[0]) : 0;
    // A positive product means the normal runs along the view ray, away from the viewer: for a ray
    // and a normal both (0, 0, -1) it is 1, and N becomes (0, 0, 1).
    if (moteur == 0 && N.ProduitScalaire(v) > 0) N = N * -1.0f;
    mesure.SetPremierPoint(attribut, place.TransformePoint(P), place.TourneVecteur(N), false);

    // The second hit of a ray along N from the start, taken ecart further on (to leave the
    // surface it starts on); its normal points from the second point to the first, or back.
    auto second = [&](const NCVecteur3D& depart, float ecart, bool versPremier) {
        double t2 = 0;
        // A miss leaves before SetSecondPoint, so the record stays as SetPremierPoint left it.
        if (!Touche(moteur, PointSurRayon(depart, N, ecart), ConvertitDirection(N), t2)) return;
        // t2 counts from the shifted start, so ecart is added back: with a wall 10 away and ecart
        // 0.05, t2 is 9.95 and S lies 10 from P.
        const NCVecteur3D S = PointSurRayon(depart, N, t2 + ecart);
        NCVecteur3D n2 = versPremier ? P - S : S - P;
        n2.Normalise();
        mesure.SetSecondPoint(place.TransformePoint(S), place.TourneVecteur(n2), true);
    };
    switch (mesure.m_nRegle) {
    case NCPointMesure::SECOND_NORMALE: second(P, 0.05f, true); break;
    // Starts far behind the point and shoots along N, so it meets the stock from the opposite
    // side, and the second normal points away from P.
    case NCPointMesure::SECOND_CONTRE_NORMALE: second(P - N * 10000.0f, 0.0f, false); break;
    case NCPointMesure::SECOND_PROJECTION: {
        // The target's own nearest point to the first hit.
        NCVecteur3D s, n2;
        // Worked in global coordinates from the stored first point, so the result is not passed
        // through place.
        float d = 0;
        if (mesure.m_pCible && mesure.m_pCible->PointProche(mesure.m_premierGlobal.GetOrigine(), s, n2, d))
            mesure.SetSecondPoint(s, n2, true);
        break;
    }
    case NCPointMesure::SECOND_ELEMENT: mesure.m_bTrouve = mesure.m_nElement != 0; break;
    default: mesure.m_bTrouve = true; break;
    }
    return mesure.m_bTrouve;
}

bool PiqueBrutKit(int x, int y, NCGL* scene, NCAttribut* brut, NCPointMesure& mesure)
{
    // The type test must precede the cast to NCAttributBrut below, which checks nothing at run
    // time.
    if (!scene || !brut || brut->GetType() != NCAttribut::BRUT) return false;
    // The solid engine's display body carries the kit body's placement; a one-stock session
    // machines the body in the stock's own frame.
    NCObjetCol* corps = static_cast<NCAttributBrut*>(brut)->GetObjetCollision();
    const NCRepere3D place = corps ? corps->GetPosition() : brut->GetRepereGlobal();
    const int moteur = scene->GetTypeModeCourant() == CGL::CLASSE_KIT2 ? 1 : 0;
    NCEtat* etat = brut->GetEtat();
    // Without a state the view's coordinates are taken as global ones.
    const NCRepere3D versGlobal = etat ? etat->GetRepereVue(scene).InverseOrthonorme() : NCRepere3D();
    return MesurePoint(moteur, *scene, x, y, place, brut, mesure, versGlobal);
}
