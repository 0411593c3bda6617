/*
 * Turns IGES directory entries into trees of Ent records: curves, surfaces, trimmed surfaces and
 * groups. Dispatch takes one entry, guards against cycles and excessive depth, and hands it to
 * Convertit, which picks a converter by entity type; converters reach the entities they point to
 * through Enfant, or read the entry and call Dispatch, so the recursion follows the file's
 * pointers. A child comes back with its own matrix already applied, and the parent then applies
 * its own. Failure is mostly shown by an empty EntRef rather than by the return code. The depth
 * counter, the set of entries in progress and the trimmed-base flag are shared by the whole
 * recursion.
 */
#include "apps/Pellick2000/DecodeurIges.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "apps/cad-decoders/shared/GeometrieDecodeurs.h"
#include "apps/cad-decoders/shared/VecteursPolynomes.h"

namespace {

// Length at or under which a direction is treated as having no usable orientation, as for a null
// normal or a point lying on a rotation axis.
constexpr double kNul = 0.001;

// The remainder is taken twice because % keeps the sign of a negative level: -1 gives -1, then
// 255, then 255. A level of 300 gives 44, so the result stays within 0 to 255.
int NiveauReduit(int niveau) { return ((niveau % 256) + 256) % 256; }

// Decides which children a subfigure definition keeps, and which blanked children an associative
// group still converts.
bool EstTypeSurface(int type)
{
    switch (type) {
    case 108:
    case 114:
    case 118:
    case 120:
    case 122:
    case 128:
    case 140:
    case 143:
    case 144: return true;
    default: return false;
    }
}

// Record codes that can stand as one edge of a loop. Groups are absent because they are first
// flattened into their members.
bool EstCourbeBoucle(int code)
{
    switch (code) {
    case kEntCourbeSpline:
    case kEntLigne:
    case kEntArc:
    case kEntConique:
    case kEntPolyligne:
    case kEntNurbsCourbe: return true;
    default: return false;
    }
}

// The point is both input and output of the transform, so it is replaced in place.
void Point3(const double* m, double* p) { Mat34Transforme(m, p, p); }

// Only the 3x3 part of the row-ordered 3x4 matrix is used: indices 3, 7 and 11 hold the
// translation, which must not move a direction.
void Vecteur3(const double* m, double* v)
{
    // Every row reads all of v, so the result is built aside and copied back at the end.
    double r[3];
    for (int i = 0; i < 3; ++i) r[i] = m[i * 4] * v[0] + m[i * 4 + 1] * v[1] + m[i * 4 + 2] * v[2];
    std::memcpy(v, r, sizeof r);
}

// Sign of the determinant of the rotation part: negative for a mirroring matrix.
bool Mirroir(const double* m)
{
    // For a matrix that only flips z, with diagonal 1, 1, -1, the determinant is -1 and the answer
    // is true; a pure rotation gives +1.
    const double d =
        m[0] * (m[5] * m[10] - m[6] * m[9]) - m[1] * (m[4] * m[10] - m[6] * m[8]) + m[2] * (m[4] * m[9] - m[5] * m[8]);
    return d < 0.0;
}

// The stride is 3 for plain coordinates and 4 for poles with a weight. The weight in the fourth
// slot is left alone, which is right because x, y and z are stored without being multiplied by it.
void Points(const double* m, std::vector<double>& valeurs, size_t pas)
{
    for (size_t i = 0; i + 2 < valeurs.size(); i += pas) Point3(m, &valeurs[i]);
}

// Takes ownership of the curve. A curve that cannot be an edge is reported and dropped, and the
// edges already in the loop stay.
void AjouteArete(EntBoucle& boucle, EntRef courbe, uint32_t flag)
{
    if (!EstCourbeBoucle(courbe.code) || courbe.Vide()) {
        std::printf("\nERROR entity %d not processed !!!\n", courbe.code);
        return;
    }
    // A polyline knows its own space, so its dimension (2 or 3) replaces the flag the caller asked
    // for. Read it before the move below, which takes the record out of courbe.
    if (courbe.code == kEntPolyligne) flag = uint32_t(courbe.As<EntPolyligne>()->dimension);
    EntArete a;
    a.courbe = std::move(courbe);
    a.flag = flag;
    boucle.aretes.push_back(std::move(a));
}

// Walks nested groups depth first, so the edges keep the order of the file. The flag of the
// outermost group goes to all of them, whatever space the inner groups state. The curves are moved
// out, which leaves the group's members without their records.
void AjouteMembres(EntBoucle& boucle, EntGroupe& groupe, uint32_t flag)
{
    for (EntMembre& m : groupe.membres) {
        if (m.ent.code == kEntGroupe && !m.ent.Vide())
            AjouteMembres(boucle, *m.ent.As<EntGroupe>(), flag);
        else
            AjouteArete(boucle, std::move(m.ent), flag);
    }
}

// True for a trimmed surface that has no contour yet, which is what Plan returns for a plane
// without a readable boundary.
bool SansBoucle(const EntRef& ref)
{
    return ref.code == kEntSurfTrimmee && !ref.Vide() && ref.As<EntSurfTrimmee>()->boucles.empty();
}

// Values a count read from the file may ask for: each value needs at least one character.
// The count of parameters an entity's counts ask for, against those its text holds. Counts are
// worked out in double: the products of counts of up to 2^31 each overflow any integer, and
// every count that fits the text is far below where a double is inexact.
bool CompteValide(double compte, const ParametresIges& p) { return compte >= 0 && compte <= double(p.Reste()); }

} // namespace

// One mark per entry counted in the D section, all clear at the start. Dispatch sets them by
// sequence number and Decode reads them.
DecodeurIges::DecodeurIges(const LecteurIges& lecteur, EcrivainModele& ecrivain)
    : m_lecteur(lecteur), m_ecrivain(ecrivain), m_decodes(size_t(lecteur.TailleSection('D')), 0)
{
}

void DecodeurIges::Trace(const char* format, ...) const
{
    if (!trace) return;
    va_list args;
    va_start(args, format);
    std::vprintf(format, args);
    va_end(args);
}

// A sequence outside the table answers false instead of reading beyond it.
bool DecodeurIges::Decode(int sequence) const
{
    return sequence >= 0 && size_t(sequence) < m_decodes.size() && m_decodes[size_t(sequence)];
}

// The name is traced before the read, so the trace shows the entity even when its parameters
// cannot be had and the result is empty.
std::optional<ParametresIges> DecodeurIges::Parametres(const EntreeIges& e, const char* nom) const
{
    Trace("%s", nom);
    return m_lecteur.Parametres(e);
}

// Returns false, with m untouched, when the pointer cannot be read, leads to something other than
// a type 124 entity, or has no parameters. On success m holds three rows of four values, each row
// ending with its translation.
bool DecodeurIges::LitMatrice(int pointeur, double* m) const
{
    EntreeIges e;
    if (m_lecteur.LitEntreePointeur(e, pointeur) != 0 || e.type != 124) return false;
    auto p = Parametres(e, " entite type 124 ");
    if (!p) return false;
    for (int i = 0; i < 12; ++i) m[i] = p->Reel();
    return true;
}

// Applies the matrix named by the entry. No matrix, an empty record or an unreadable matrix all
// leave the record as it is, so callers need not test first.
void DecodeurIges::Transforme(EntRef& ref, const EntreeIges& entree) const
{
    double m[12];
    if (entree.matrice == 0 || ref.Vide() || !LitMatrice(entree.matrice, m)) return;
    Applique(ref, m);
}

// Moves a record in place. Positions go through the full matrix and directions through its linear
// part only, while records built on others pass the matrix down to them.
void DecodeurIges::Applique(EntRef& ref, const double* m)
{
    if (ref.Vide()) return;
    switch (ref.code) {
    case kEntPoint: Point3(m, ref.As<EntPoint>()->p); break;
    case kEntLigne:
        Point3(m, ref.As<EntLigne>()->a);
        Point3(m, ref.As<EntLigne>()->b);
        break;
    // The curve is the centre plus a cosine of u and a sine of v, so moving the centre and both
    // axes moves every point of it, and the angles a0 and a1 stay valid.
    case kEntConique: {
        auto* c = ref.As<EntConique>();
        Point3(m, c->c);
        Vecteur3(m, c->u);
        Vecteur3(m, c->v);
        break;
    }
    case kEntCourbeSpline:
        for (EntSegmentSpline& s : ref.As<EntCourbeSpline>()->segments) Points(m, s.poles, 3);
        break;
    case kEntPolyligne: Points(m, ref.As<EntPolyligne>()->points, 3); break;
    case kEntPolyligneVecteur: Vecteur3(m, ref.As<EntPolyligne>()->vecteur); break;
    case kEntPlan: {
        auto* p = ref.As<EntPlan>();
        Point3(m, p->o);
        Vecteur3(m, p->u);
        Vecteur3(m, p->v);
        break;
    }
    case kEntNurbsCourbe: Points(m, ref.As<EntNurbsCourbe>()->poles, 4); break;
    case kEntNurbsSurface: Points(m, ref.As<EntNurbsSurface>()->poles, 4); break;
    case kEntGroupe:
        for (EntMembre& membre : ref.As<EntGroupe>()->membres) Applique(membre.ent, m);
        break;
    case kEntSurfTabulee: Vecteur3(m, ref.As<EntSurfTabulee>()->g); break;
    case kEntSurfRevolution: {
        auto* r = ref.As<EntSurfRevolution>();
        Applique(r->generatrice, m);
        Point3(m, r->o);
        Vecteur3(m, r->x);
        Vecteur3(m, r->y);
        break;
    }
    case kEntSurfOffset: {
        // The offset goes along the base's normal, which a mirror reverses.
        auto* o = ref.As<EntSurfOffset>();
        Applique(o->base, m);
        Vecteur3(m, o->autres);
        if (Mirroir(m)) o->distance = -o->distance;
        break;
    }
    case kEntSurfTrimmee: {
        auto* t = ref.As<EntSurfTrimmee>();
        Applique(t->surface, m);
        // Only edges flagged 3 lie in model space and must follow the surface. Edges flagged 2 are
        // drawn in the surface's parameters, which do not change when the surface moves.
        for (EntBoucle& b : t->boucles)
            for (EntArete& a : b.aretes)
                if (a.flag == 3) Applique(a.courbe, m);
        break;
    }
    case kEntSurfReglee:
        Applique(ref.As<EntSurfReglee>()->courbe1, m);
        Applique(ref.As<EntSurfReglee>()->courbe2, m);
        break;
    default: break;
    }
}

// Adds at most one loop. A lone curve becomes a loop of one edge, a group becomes one loop of all
// its curves, and an empty group adds nothing without a message. Anything else, an empty reference
// included, is reported.
void DecodeurIges::AjouteBoucle(EntSurfTrimmee& surface, EntRef courbe)
{
    if (EstCourbeBoucle(courbe.code) && !courbe.Vide()) {
        EntBoucle b;
        // A lone curve is taken to be in parameter space, flag 2, unless it is a polyline, whose
        // dimension decides. Callers holding a lone model-space curve must wrap it in a group or
        // correct the flag afterwards.
        AjouteArete(b, std::move(courbe), 2);
        surface.boucles.push_back(std::move(b));
        return;
    }
    if (courbe.code == kEntGroupe && !courbe.Vide()) {
        EntGroupe& g = *courbe.As<EntGroupe>();
        if (g.membres.empty()) return;
        EntBoucle b;
        // The group's espace, 2 for parameters or 3 for model space, becomes the flag of its
        // edges, so it must be settled before the group arrives here.
        AjouteMembres(b, g, uint32_t(g.espace));
        surface.boucles.push_back(std::move(b));
        return;
    }
    std::printf("ERREUR contour defini par une  %s  non decodee !!!\n", EntityName(courbe.code));
}

// Every recursive conversion passes here. sortie is emptied first, so an empty sortie on return
// means that nothing was produced, while a return of 1 does not mean success.
int DecodeurIges::Dispatch(const EntreeIges& entree, EntRef& sortie)
{
    sortie.Libere();
    // The mark is set before the checks below, so an entity that is refused or fails to convert
    // still counts as met.
    if (entree.sequence >= 0 && size_t(entree.sequence) < m_decodes.size()) m_decodes[size_t(entree.sequence)] = 1;
    // m_enCours holds only the entries between the root and this one. Meeting one again means a
    // cycle, which would recurse without end; an entity shared by two siblings is not a cycle and
    // is converted twice.
    if (m_enCours.count(entree.sequence)) {
        std::printf("\nERROR entity %d (DE %d) refers to itself, not processed !!!\n", entree.type, entree.sequence);
        return 1;
    }
    if (profondeur + 1 > kProfondeurMax) {
        std::printf("\nERROR entity %d (DE %d) nested too deep, not processed !!!\n", entree.type, entree.sequence);
        return 1;
    }
    ++profondeur;
    m_enCours.insert(entree.sequence);
    if (trace) {
        std::printf("\n");
        for (int i = 0; i < profondeur; ++i) std::printf("  ");
    }
    const int resultat = Convertit(entree, sortie);
    // Undoes the insertion and the increment made before Convertit. Leaving the entry in the set
    // would make a later, legitimate use of the same entity look like a cycle.
    m_enCours.erase(entree.sequence);
    --profondeur;
    return resultat;
}

// False means only that the directory entry could not be read, in which case none of the outputs
// is written. True says nothing about the conversion, so callers must still test whether sortie is
// empty.
bool DecodeurIges::Enfant(int pointeur, EntRef& sortie, EntreeIges* entree, int* resultat)
{
    EntreeIges e;
    if (m_lecteur.LitEntreePointeur(e, pointeur) != 0) return false;
    const int r = Dispatch(e, sortie);
    if (entree) *entree = e;
    if (resultat) *resultat = r;
    return true;
}

// Types that need special handling go through the switch, and the rest through the table. The
// result is 1 even after an error; 0 comes only from CourbeComposite.
int DecodeurIges::Convertit(const EntreeIges& e, EntRef& sortie)
{
    // The entity types whose record one converter makes: the record code and whether the
    // entity's matrix then moves the record (curves, points and plain NURBS surfaces; the
    // other surfaces and the groups apply it to their parts themselves).
    struct Genre {
        int type;
        int code;
        std::unique_ptr<EntEnregistrement> (DecodeurIges::*convertit)(const EntreeIges&);
        bool transforme;
    };
    static const Genre kGenres[] = {
        {100, kEntConique, &DecodeurIges::ArcCirculaire, true},
        {104, kEntConique, &DecodeurIges::ArcConique, true},
        {106, kEntPolyligne, &DecodeurIges::DonneesCopieuses, true},
        {108, kEntSurfTrimmee, &DecodeurIges::Plan, false},
        {110, kEntLigne, &DecodeurIges::Ligne, true},
        {112, kEntCourbeSpline, &DecodeurIges::SplineParametrique, true},
        {114, kEntGrillePatch, &DecodeurIges::SurfaceSplineParametrique, false},
        {116, kEntPoint, &DecodeurIges::Point, true},
        {118, kEntSurfReglee, &DecodeurIges::SurfaceReglee, false},
        {120, kEntSurfRevolution, &DecodeurIges::SurfaceRevolution, false},
        {122, kEntSurfTabulee, &DecodeurIges::CylindreTabule, false},
        {126, kEntNurbsCourbe, &DecodeurIges::BsplineRationnelle, true},
        {128, kEntNurbsSurface, &DecodeurIges::SurfaceBsplineRationnelle, true},
        {130, kEntCourbeOffset, &DecodeurIges::CourbeOffset, false},
        {140, kEntSurfOffset, &DecodeurIges::SurfaceOffset, false},
        {141, kEntGroupe, &DecodeurIges::Boundary, false},
        {143, kEntSurfTrimmee, &DecodeurIges::SurfaceBornee, false},
        {144, kEntSurfTrimmee, &DecodeurIges::SurfaceTrimmee, false},
        {164, kEntPolyligneVecteur, &DecodeurIges::ExtrusionLineaire, false},
        {308, kEntGroupe, &DecodeurIges::DefinitionSousFigure, false},
    };
    switch (e.type) {
    case 102: return CourbeComposite(e, sortie);
    case 108:
        // Dispatch has already raised the counter, so 0 is reached here only when it rested at -1,
        // that is for an entity no other one led to. Below that level an unbounded plane is
        // accepted, since its parent can supply the contour.
        if (e.forme == 0 && profondeur == 0) {
            std::printf("ERROR : standalone unlimited plane !!!\n");
            return 1;
        }
        break;
    // A matrix yields no record by itself; LitMatrice reads it when an entity refers to it.
    case 124: return 1;
    case 141: m_ecrivain.controle = 1; break;
    // The writer's controle is 0 when the parameter-space curve is kept; CourbeSurSurface sets it
    // back to 1 when it turns to the model-space curve.
    case 142:
        m_ecrivain.controle = 0;
        CourbeSurSurface(e, sortie);
        return 1;
    case 402:
        // Forms 1 and 7 become groups, form 9 a surface with added contours, form 3 is passed over
        // without a message, and other forms are reported.
        if (e.forme == 1 || e.forme == 7) {
            if (auto r = GroupeAssociatif(e)) sortie = EntRef(kEntGroupe, std::move(r));
        } else if (e.forme == 9) {
            ParentUnique(e, sortie);
        } else if (e.forme != 3) {
            std::printf("\nWARNING : entity 402 ( form  %d ) not processed !!!\n", e.forme);
        }
        return 1;
    case 408: InstanceSousFigure(e, sortie); return 1;
    default: break;
    }
    for (const Genre& g : kGenres) {
        if (g.type != e.type) continue;
        // A null result leaves sortie empty, and Transforme then has nothing to do.
        if (auto r = (this->*g.convertit)(e)) sortie = EntRef(g.code, std::move(r));
        if (g.transforme) Transforme(sortie, e);
        return 1;
    }
    std::printf("\nERROR entity %d not processed !!!\n", e.type);
    return 1;
}

// ---- Points and curves ----

std::unique_ptr<EntEnregistrement> DecodeurIges::ArcCirculaire(const EntreeIges& e)
{
    auto p = Parametres(e, " entite type 100 ");
    if (!p) return nullptr;
    // Read in file order: height z, then x and y of the centre, of the start and of the end.
    double v[7];
    for (double& x : v) x = p->Reel();
    auto c = std::make_unique<EntConique>();
    c->c[0] = v[1];
    c->c[1] = v[2];
    c->c[2] = v[0];
    // The radius comes from the start point alone; the end point only fixes the final angle.
    const double r = std::hypot(v[3] - v[1], v[4] - v[2]);
    c->u[0] = r;
    c->v[1] = r;
    c->a0 = std::atan2(v[4] - v[2], v[3] - v[1]);
    // atan2 gives angles between -pi and pi, while the arc runs counterclockwise, so the loop
    // below adds full turns until a1 passes a0. From 90 to 0 degrees this gives 360, a sweep of
    // 270. Equal start and end points give a full circle.
    c->a1 = std::atan2(v[6] - v[2], v[5] - v[1]);
    while (c->a1 <= c->a0) c->a1 += 2 * M_PI;
    return c;
}

std::unique_ptr<EntEnregistrement> DecodeurIges::ArcConique(const EntreeIges& e)
{
    Trace(" entite type 104 ");
    // Forms 2 and 3 are refused on the form number alone, before any parameter is read.
    if (e.forme == 2) {
        std::printf("ERREUR hyperbole pas prise en compte !!!\n");
        return nullptr;
    }
    if (e.forme == 3) {
        std::printf("ERREUR parabole pas prise en compte !!!\n");
        return nullptr;
    }
    auto p = m_lecteur.Parametres(e);
    if (!p) return nullptr;
    double v[11];
    for (double& x : v) x = p->Reel();
    // Coefficients of A x2 + B xy + C y2 + D x + E y + F = 0. The remaining values are the height,
    // then the start and end points.
    const double A = v[0], B = v[1], C = v[2], D = v[3], E = v[4], F = v[5];
    if (e.forme == 0) {
        // q1 is the determinant of the symmetric 3x3 matrix of the conic, and q2 that of its
        // quadratic part. A real ellipse needs q2 > 0 and q1 opposite in sign to q3. With A =
        // 0.25, C = 1, F = -1 and the rest zero, q1 = -0.25, q2 = 0.25 and q3 = 1.25, so it is
        // accepted.
        const double q1 = A * C * F + B * D * E / 4 - (A * E * E + B * B * F + C * D * D) / 4;
        const double q2 = A * C - B * B / 4;
        const double q3 = A + C;
        // Written as a negated condition so that a NaN, for which every comparison is false, is
        // refused too.
        if (!(q2 > 0 && q1 * q3 < 0)) {
            if (q2 < 0 && q1 != 0)
                std::printf("ERREUR hyperbole pas prise en compte !!!\n");
            else if (q2 == 0 && q1 != 0)
                std::printf("ERREUR parabole pas prise en compte !!!\n");
            else
                std::printf("ERREUR conique pas prise en compte !!!\n");
            return nullptr;
        }
    }
    // With y = 0 the terms in A and F give x = sqrt(-F / A), and likewise for y. A = 0.25, C = 1
    // and F = -1 give radii 2 and 1.
    const double a = std::sqrt(-F / A), b = std::sqrt(-F / C);
    // Catches what the form 1 path has not tested: a zero coefficient gives an infinite radius,
    // and a wrong sign gives a NaN.
    if (!(a > 0 && b > 0 && std::isfinite(a) && std::isfinite(b))) {
        std::printf("ERREUR conique pas prise en compte !!!\n");
        return nullptr;
    }
    auto c = std::make_unique<EntConique>();
    c->c[2] = v[6];
    c->u[0] = a;
    c->v[1] = b;
    // Dividing by the radii maps the ellipse onto the unit circle, so this is the parameter angle,
    // not the angle seen from the centre. With radii 2 and 1, the point (1.414, 0.707) gives 45
    // degrees and not 26.6.
    c->a0 = std::atan2(v[8] / b, v[7] / a);
    c->a1 = std::atan2(v[10] / b, v[9] / a);
    while (c->a1 <= c->a0) c->a1 += 2 * M_PI;
    return c;
}

std::unique_ptr<EntEnregistrement> DecodeurIges::DonneesCopieuses(const EntreeIges& e)
{
    Trace(" entite type 106 ");
    if (e.forme == 3 || e.forme == 13) {
        std::printf("ERREUR form %d d'une string non decodee !!!\n", e.forme);
        return nullptr;
    }
    auto p = m_lecteur.Parametres(e);
    if (!p) return nullptr;
    // ip gives the layout of each point: 1 for x y with one z shared by all, 2 for x y z, 3 for x
    // y z followed by a vector.
    const int ip = p->Entier();
    const int n = p->Entier();
    // The count is checked before the reserve below, so a corrupt count cannot ask for more memory
    // than the text could justify.
    if (ip < 1 || ip > 3 || !CompteValide(n, *p)) return nullptr;
    auto poly = std::make_unique<EntPolyligne>();
    const double zt = ip == 1 ? p->Reel() : 0.0;
    // This dimension later decides the flag of the edge when the polyline enters a loop: pairs
    // count as parameter space, triples as model space.
    poly->dimension = ip == 1 ? 2 : 3;
    poly->points.reserve(size_t(n) * 3);
    for (int i = 0; i < n; ++i) {
        const double x = p->Reel(), y = p->Reel();
        const double z = ip == 1 ? zt : p->Reel();
        // The vector is not kept, but its three values must be read to stay in step with the next
        // point.
        if (ip == 3)
            for (int k = 0; k < 3; ++k) p->Reel();
        poly->points.insert(poly->points.end(), {x, y, z});
    }
    return poly;
}

std::unique_ptr<EntEnregistrement> DecodeurIges::Ligne(const EntreeIges& e)
{
    // Gives the line in its own space, since the matrix is left to the caller: Convertit applies
    // it after the table call, and SurfaceRevolution does so itself.
    auto p = Parametres(e, " entite type 110 ");
    if (!p) return nullptr;
    auto l = std::make_unique<EntLigne>();
    for (double& x : l->a) x = p->Reel();
    for (double& x : l->b) x = p->Reel();
    return l;
}

std::unique_ptr<EntEnregistrement> DecodeurIges::SplineParametrique(const EntreeIges& e)
{
    auto p = Parametres(e, " entite type 112 ");
    if (!p) return nullptr;
    // Three header integers are read only to reach the segment count.
    p->Entier();
    p->Entier();
    p->Entier();
    const int n = p->Entier();
    // Each segment brings one breakpoint and twelve coefficients, hence 13 values. The product is
    // formed in double so that it cannot overflow.
    if (!CompteValide(double(n) * 13, *p)) return nullptr;
    std::vector<double> t(size_t(n) + 1);
    for (double& x : t) x = p->Reel();
    auto s = std::make_unique<EntCourbeSpline>();
    for (int i = 0; i < n; ++i) {
        double k[12];
        for (double& x : k) x = p->Reel();
        // The file's cubic runs over a local parameter from 0 to dt. Replacing it by dt times a
        // parameter from 0 to 1 multiplies each coefficient by dt to its power: with dt = 2, a
        // cubic coefficient of 0.5 becomes 4.
        const double dt = t[size_t(i) + 1] - t[size_t(i)];
        double coefficients[12];
        for (int axe = 0; axe < 3; ++axe) {
            // The order changes as well: the file groups the four powers of one axis, whereas
            // polcpol receives x, y and z of one power together.
            coefficients[0 + axe] = k[axe * 4];
            coefficients[3 + axe] = k[axe * 4 + 1] * dt;
            coefficients[6 + axe] = k[axe * 4 + 2] * dt * dt;
            coefficients[9 + axe] = k[axe * 4 + 3] * dt * dt * dt;
        }
        EntSegmentSpline segment;
        segment.t0 = 0.0;
        // While SurfaceTrimmee converts its base surface, the segment keeps its true length dt as
        // its range; everywhere else the range is 0 to 1.
        segment.t1 = m_baseTrimmee ? dt : 1.0;
        segment.poles.resize(12);
        polcpol(coefficients, 4, segment.poles.data());
        s->segments.push_back(std::move(segment));
    }
    return s;
}

std::unique_ptr<EntEnregistrement> DecodeurIges::Point(const EntreeIges& e)
{
    auto p = Parametres(e, " entite type 116 ");
    if (!p) return nullptr;
    auto pt = std::make_unique<EntPoint>();
    for (double& x : pt->p) x = p->Reel();
    return pt;
}

std::unique_ptr<EntEnregistrement> DecodeurIges::BsplineRationnelle(const EntreeIges& e)
{
    auto p = Parametres(e, " entite type 126 ");
    if (!p) return nullptr;
    const int k = p->Entier();
    const int m = p->Entier();
    for (int i = 0; i < 4; ++i) p->Entier();
    // k is the highest pole index and m the degree. With k = 3 and m = 3 there are 8 knots, 4
    // weights and 12 coordinates. Bounding both here also keeps the int sums in the sizes below
    // from overflowing.
    if (k < 0 || m < 0 || !CompteValide(double(k) * 5 + m + 4, *p)) return nullptr;
    auto n = std::make_unique<EntNurbsCourbe>();
    n->degre = m;
    n->noeuds.resize(size_t(k + m + 2));
    for (double& x : n->noeuds) x = p->Reel();
    n->poles.resize(size_t(k + 1) * 4);
    // The file lists all the weights before the first pole, so the fourth slots are filled in one
    // pass and the coordinates in the next.
    for (int i = 0; i <= k; ++i) n->poles[size_t(i) * 4 + 3] = p->Reel();
    for (int i = 0; i <= k; ++i)
        for (int c = 0; c < 3; ++c) n->poles[size_t(i) * 4 + size_t(c)] = p->Reel();
    n->t0 = p->Reel();
    n->t1 = p->Reel();
    return n;
}

std::unique_ptr<EntEnregistrement> DecodeurIges::CourbeOffset(const EntreeIges& e)
{
    auto p = Parametres(e, " entite type 130 ");
    if (!p) return nullptr;
    const int base = p->Entier();
    const int drapeau = p->Entier();
    p->Entier();
    p->Entier();
    const int tf = p->Entier();
    double r[9];
    for (double& x : r) x = p->Reel();
    auto o = std::make_unique<EntCourbeOffset>();
    o->entiers[0] = drapeau;
    o->entiers[1] = tf;
    // Read D1 TD1 D2 TD2 VX VY VZ TT1 TT2; kept as D1 D2 TD1 TD2 V TT1 TT2.
    const double valeurs[9] = {r[0], r[2], r[1], r[3], r[4], r[5], r[6], r[7], r[8]};
    std::memcpy(o->valeurs, valeurs, sizeof valeurs);
    // The result is not tested: if the base cannot be converted, the offset curve is still
    // returned with an empty base.
    Enfant(base, o->base);
    return o;
}

int DecodeurIges::CourbeComposite(const EntreeIges& e, EntRef& sortie)
{
    auto p = Parametres(e, " entite type 102 ");
    if (!p) return 1;
    const int n = p->Entier();
    if (!CompteValide(n, *p)) return 1;
    std::vector<int> pointeurs(static_cast<size_t>(n));
    for (int& x : pointeurs) x = p->Entier();
    // A composite that lists itself returns 0 with no record. CourbeSurSurface accepts only a 1,
    // so it then falls back on the model-space curve.
    for (int x : pointeurs)
        if (x == e.pointeur) return 0;
    auto g = std::make_unique<EntGroupe>();
    // An empty composite also returns 0, though with an empty group in sortie, so the code and the
    // record must both be looked at.
    if (n == 0) {
        sortie = EntRef(kEntGroupe, std::move(g));
        return 0;
    }
    g->espace = 2;
    // Sized at once, so a child that cannot be read leaves an empty member in its place. Code
    // walking the group has to expect such members.
    g->membres.resize(size_t(n));
    double m[12];
    const bool matrice = e.matrice != 0 && LitMatrice(e.matrice, m);
    for (int i = 0; i < n; ++i) {
        EntMembre& membre = g->membres[size_t(i)];
        EntreeIges fille;
        if (!Enfant(pointeurs[size_t(i)], membre.ent, &fille)) continue;
        // Rewritten for each readable child, so the last one decides: a line or a point gives 3,
        // any other type 2. CourbeSurSurface overrides this value where it knows the space.
        g->espace = fille.type == 110 || fille.type == 116 ? 3 : 2;
        // The child's own matrix was applied during its conversion, so the composite's comes
        // second, as nested placements require.
        if (matrice) Applique(membre.ent, m);
        membre.niveau = NiveauReduit(e.niveau);
    }
    sortie = EntRef(kEntGroupe, std::move(g));
    return 1;
}

// ---- Surfaces ----

std::unique_ptr<EntEnregistrement> DecodeurIges::Plan(const EntreeIges& e)
{
    auto p = Parametres(e, " entite type 108 ");
    if (!p) return nullptr;
    double n[3];
    for (double& x : n) x = p->Reel();
    const double d = p->Reel();
    const int borne = p->Entier();
    // A nonzero result from vec_unit means the vector is too short to normalise; a plane without a
    // normal is dropped.
    if (vec_unit(n, kNul)) return nullptr;
    auto plan = std::make_unique<EntPlan>();
    for (int i = 0; i < 3; ++i) plan->o[i] = d * n[i];
    const double ex[3] = {1, 0, 0}, ey[3] = {0, 1, 0};
    // u is square to both the normal and the x axis. When the normal is itself along x the product
    // vanishes, so the y axis is used instead: for (1, 0, 0) the second product lies along z.
    vec_pv(n, ex, plan->u);
    if (vec_len(plan->u) <= kNul) vec_pv(n, ey, plan->u);
    if (vec_len(plan->u) <= kNul) return nullptr;
    vec_pv(n, plan->u, plan->v);
    if (vec_len(plan->v) <= kNul) return nullptr;
    vec_unit(plan->u, kNul);
    vec_unit(plan->v, kNul);
    auto t = std::make_unique<EntSurfTrimmee>();
    t->surface = EntRef(kEntPlan, std::move(plan));
    // The table does not apply the matrix for planes, so the plane here and its contour below are
    // each moved once.
    Transforme(t->surface, e);
    EntRef courbe;
    if (borne != 0 && Enfant(borne, courbe)) {
        Transforme(courbe, e);
        AjouteBoucle(*t, std::move(courbe));
        // The contour of a plane is given in model space, but AjouteBoucle marks a lone curve as
        // 2. Setting 3 makes later matrices move the edges along with the plane.
        for (EntBoucle& b : t->boucles)
            for (EntArete& a : b.aretes) a.flag = 3;
    }
    return t;
}

std::unique_ptr<EntEnregistrement> DecodeurIges::SurfaceSplineParametrique(const EntreeIges& e)
{
    auto p = Parametres(e, " entite type 114 ");
    if (!p) return nullptr;
    p->Entier();
    p->Entier();
    const int m = p->Entier();
    const int n = p->Entier();
    // Each of the m strips holds n + 1 blocks of 48 values, one more than the patches kept. For m
    // = 2 and n = 3 that is 384 values, besides the breakpoints.
    if (m < 1 || n < 1 || !CompteValide(double(m) * (double(n) + 1) * 48 + m + n, *p)) return nullptr;
    std::vector<double> tu(size_t(m) + 1), tv(size_t(n) + 1);
    for (double& x : tu) x = p->Reel();
    for (double& x : tv) x = p->Reel();
    auto g = std::make_unique<EntGrillePatch>();
    g->a = m;
    g->b = n;
    g->patches.resize(size_t(m) * size_t(n));
    bool fin = false;
    for (int i = 0; i < m && !fin; ++i) {
        // The loop goes up to n inclusive because each strip ends with an extra block. It is read
        // to stay in step and then discarded.
        for (int j = 0; j <= n && !fin; ++j) {
            double valeurs[48] = {};
            for (int k = 0; k < 48 && !fin; ++k) {
                valeurs[k] = p->Reel();
                // If the record ends early, the current patch is stored with zeros for the values
                // not reached, and the later patches keep their initial state.
                fin = p->FinEnregistrement();
            }
            if (j == n) continue;
            EntPatch& patch = g->patches[size_t(i) * size_t(n) + size_t(j)];
            patch.p = patch.q = 4;
            // The coefficients are kept as read, without rescaling, so the patch must carry its
            // lengths in u and v.
            patch.parametres[2] = tu[size_t(i) + 1] - tu[size_t(i)];
            patch.parametres[3] = tv[size_t(j) + 1] - tv[size_t(j)];
            patch.points.resize(48);
            // The file gives 16 x, then 16 y, then 16 z; the patch wants them interleaved. For k =
            // 5, values 5, 21 and 37 go to positions 15, 16 and 17.
            for (int k = 0; k < 16; ++k)
                for (int axe = 0; axe < 3; ++axe) patch.points[size_t(k) * 3 + size_t(axe)] = valeurs[axe * 16 + k];
        }
    }
    return g;
}

std::unique_ptr<EntEnregistrement> DecodeurIges::SurfaceReglee(const EntreeIges& e)
{
    auto p = Parametres(e, " entite type 118 ");
    if (!p) return nullptr;
    const int c1 = p->Entier();
    const int c2 = p->Entier();
    auto r = std::make_unique<EntSurfReglee>();
    Enfant(c1, r->courbe1);
    Enfant(c2, r->courbe2);
    // The surface is defined by its two curves alone, so moving both is enough. A curve that
    // failed to convert stays empty and is not touched.
    Transforme(r->courbe1, e);
    Transforme(r->courbe2, e);
    return r;
}

std::unique_ptr<EntEnregistrement> DecodeurIges::SurfaceRevolution(const EntreeIges& e)
{
    auto p = Parametres(e, " entite type 120 ");
    if (!p) return nullptr;
    const int axe = p->Entier();
    const int generatrice = p->Entier();
    const double sa = p->Reel();
    const double ta = p->Reel();
    auto r = std::make_unique<EntSurfRevolution>();
    r->angle0 = sa;
    r->angle1 = ta;
    EntreeIges entreeAxe;
    // From here on a failure returns the record as filled so far, with its angles, rather than
    // null. Users of the record must expect an empty generatrix or unset axes.
    if (m_lecteur.LitEntreePointeur(entreeAxe, axe) != 0) return r;
    // The line converter is called directly, not through Dispatch, so the axis gets no decoded
    // mark and no automatic matrix. Its own matrix is applied first, then the surface's.
    EntRef ligne(kEntLigne, Ligne(entreeAxe));
    if (ligne.Vide()) return r;
    Transforme(ligne, entreeAxe);
    Transforme(ligne, e);
    const EntLigne& l = *ligne.As<EntLigne>();
    double d[3];
    vec_diff(l.a, l.b, d);
    if (vec_unit(d, kNul)) return r;
    std::memcpy(r->o, l.a, sizeof r->o);
    Enfant(generatrice, r->generatrice);
    Transforme(r->generatrice, e);
    double s[3] = {}, fin[3] = {};
    const int code = r->generatrice.code;
    // Only these curves have their two ends evaluated here; they serve to find a reference
    // direction away from the axis.
    if (code == kEntNurbsCourbe || code == kEntLigne || code == kEntConique || code == kEntCourbeOffset) {
        PointCourbe(r->generatrice, 0.0, s);
        PointCourbe(r->generatrice, 1.0, fin);
    } else {
        std::printf("ERREUR entite 120 pointant sur une  %s  non decodee !!!\n", EntityName(code));
    }
    // Removes from the vector between axis origin and q its part along the axis, and tells whether
    // enough is left to give a direction. For the z axis through the origin and q = (3, 0, 5), a
    // vector of length 3 in the xy plane remains.
    auto radial = [&](const double* q, double* x) {
        vec_diff(r->o, q, x);
        const double h = vec_ps(x, d);
        for (int i = 0; i < 3; ++i) x[i] -= h * d[i];
        return vec_len(x) > kNul;
    };
    double x[3];
    // The start of the profile may lie on the axis, like the tip of a cone, and then gives no
    // direction, so the end is tried. If both lie on the axis, the record goes back without x and
    // y.
    if (!radial(s, x) && !radial(fin, x)) return r;
    vec_unit(x, kNul);
    std::memcpy(r->x, x, sizeof x);
    vec_pv(d, x, r->y);
    // The rotation turns about the axis in the surface's own space; a mirroring matrix turns
    // it the other way about the transformed axis, and so reverses the surface's orientation.
    double m[12];
    if (e.matrice != 0 && LitMatrice(e.matrice, m) && Mirroir(m))
        for (double& c : r->y) c = -c;
    return r;
}

std::unique_ptr<EntEnregistrement> DecodeurIges::CylindreTabule(const EntreeIges& e)
{
    auto p = Parametres(e, " entite type 122 ");
    if (!p) return nullptr;
    const int directrice = p->Entier();
    double l[3];
    for (double& x : l) x = p->Reel();
    auto t = std::make_unique<EntSurfTabulee>();
    Enfant(directrice, t->generatrice);
    double s[3] = {};
    const int code = t->generatrice.code;
    if (code == kEntCourbeSpline || code == kEntLigne || code == kEntConique || code == kEntPolyligne ||
        code == kEntNurbsCourbe)
        PointCourbe(t->generatrice, 0.0, s);
    else
        std::printf("ERREUR entite 122 pointant sur une  %s  non decodee !!!\n", EntityName(code));
    // The file gives the end point of the generating segment, not its direction. Starting from the
    // directrix start (1, 0, 0), an end at (1, 0, 10) gives g = (0, 0, 10).
    for (int i = 0; i < 3; ++i) t->g[i] = l[i] - s[i];
    t->t0 = 0.0;
    t->t1 = 1.0;
    double m[12];
    // The matrix comes only now because the end point l is in the entity's own space. Moving the
    // curve before the subtraction would mix two spaces.
    if (e.matrice != 0 && LitMatrice(e.matrice, m)) {
        Applique(t->generatrice, m);
        Vecteur3(m, t->g);
    }
    return t;
}

std::unique_ptr<EntEnregistrement> DecodeurIges::SurfaceBsplineRationnelle(const EntreeIges& e)
{
    auto p = Parametres(e, " entite type 128 ");
    if (!p) return nullptr;
    const int k1 = p->Entier(), k2 = p->Entier(), m1 = p->Entier(), m2 = p->Entier();
    for (int i = 0; i < 5; ++i) p->Entier();
    // k1 and k2 are the highest pole indices and m1 and m2 the degrees. Each pole takes four
    // values, so k1 = k2 = 3 means 16 poles and 64 values, plus the knots. The test must precede
    // the sizes computed in int below.
    if (k1 < 0 || k2 < 0 || m1 < 0 || m2 < 0 ||
        !CompteValide((double(k1) + 1) * (double(k2) + 1) * 4 + k1 + m1 + k2 + m2, *p))
        return nullptr;
    auto s = std::make_unique<EntNurbsSurface>();
    s->degreU = m1;
    s->degreV = m2;
    s->nu = k1 + 1;
    s->nv = k2 + 1;
    s->noeudsU.resize(size_t(k1 + m1 + 2));
    s->noeudsV.resize(size_t(k2 + m2 + 2));
    for (double& x : s->noeudsU) x = p->Reel();
    for (double& x : s->noeudsV) x = p->Reel();
    const size_t nombre = size_t(s->nu) * size_t(s->nv);
    s->poles.resize(nombre * 4);
    // All weights come first, then all poles, both kept in file order, in which the u index runs
    // fastest.
    for (size_t i = 0; i < nombre; ++i) s->poles[i * 4 + 3] = p->Reel();
    for (size_t i = 0; i < nombre; ++i)
        for (size_t c = 0; c < 3; ++c) s->poles[i * 4 + c] = p->Reel();
    s->u0 = p->Reel();
    s->u1 = p->Reel();
    s->v0 = p->Reel();
    s->v1 = p->Reel();
    return s;
}

std::unique_ptr<EntEnregistrement> DecodeurIges::SurfaceOffset(const EntreeIges& e)
{
    auto p = Parametres(e, " entite type 140 ");
    if (!p) return nullptr;
    auto o = std::make_unique<EntSurfOffset>();
    for (double& x : o->autres) x = p->Reel();
    o->distance = p->Reel();
    const int base = p->Entier();
    Enfant(base, o->base);
    double m[12];
    // The record is wrapped in a reference for a moment so that Applique moves base, vector and
    // distance by its usual rules, mirror included. o is empty after the move, hence the separate
    // return.
    if (e.matrice != 0 && LitMatrice(e.matrice, m)) {
        EntRef r(kEntSurfOffset, std::move(o));
        Applique(r, m);
        return std::move(r.rec);
    }
    return o;
}

std::unique_ptr<EntEnregistrement> DecodeurIges::ExtrusionLineaire(const EntreeIges& e)
{
    auto p = Parametres(e, " entite type 164 ");
    if (!p) return nullptr;
    const int profil = p->Entier();
    const double l = p->Reel();
    double v[3];
    // The direction is scaled by the length at once, so v is the full extrusion vector. The matrix
    // then acts on it as on any direction.
    for (double& x : v) x = l * p->Reel();
    EntRef courbe;
    Enfant(profil, courbe);
    double m[12];
    const bool matrice = e.matrice != 0 && LitMatrice(e.matrice, m);
    if (matrice) {
        Vecteur3(m, v);
        Applique(courbe, m);
    }
    // A lone curve is refused as well: the profile has to arrive as a group, which is what a
    // composite curve gives.
    if (courbe.code != kEntGroupe || courbe.Vide()) {
        std::printf("ERREUR : les SOLID OF LINEAR EXTRUSION  doivent etre definis par un groupe de ligne !!!\n");
        return nullptr;
    }
    auto poly = std::make_unique<EntPolyligne>();
    std::memcpy(poly->vecteur, v, sizeof v);
    const EntGroupe& g = *courbe.As<EntGroupe>();
    for (size_t i = 0; i < g.membres.size(); ++i) {
        const EntRef& membre = g.membres[i].ent;
        if (membre.Vide()) continue;
        if (membre.code == kEntLigne) {
            const EntLigne& ligne = *membre.As<EntLigne>();
            // Members are taken as a chain in which each line starts where the previous one ended,
            // so only the first line adds its start. Four lines around a square give five points,
            // the last equal to the first.
            if (i == 0) poly->points.insert(poly->points.end(), ligne.a, ligne.a + 3);
            poly->points.insert(poly->points.end(), ligne.b, ligne.b + 3);
        } else if (membre.code == kEntConique) {
            const EntConique& c = *membre.As<EntConique>();
            const int n = NbPointsConique(c, tolerance, 10);
            // Point 0 of the arc is the end of the previous member, so it is skipped unless the
            // arc opens the chain. Dividing by n - 1 makes the last point fall on a1.
            for (int k = poly->points.empty() ? 0 : 1; k < n; ++k) {
                double q[3];
                PointConique(c, c.a0 + (c.a1 - c.a0) * k / (n - 1), q);
                poly->points.insert(poly->points.end(), q, q + 3);
            }
        }
    }
    return poly;
}

// ---- Trimmed surfaces, boundaries and groups ----

std::unique_ptr<EntEnregistrement> DecodeurIges::Boundary(const EntreeIges& e)
{
    auto p = Parametres(e, " entite type 141 ");
    if (!p) return nullptr;
    p->Entier();
    p->Entier();
    p->Entier();
    const int n = p->Entier();
    if (!CompteValide(n, *p)) return nullptr;
    std::vector<int> modele, parametriques;
    bool tronque = false;
    // Each entry is a model-space curve, a value that is skipped, a count k and then k
    // parameter-space curves. An impossible k stops the reading, but the curves collected before
    // it are still used.
    for (int i = 0; i < n; ++i) {
        modele.push_back(p->Entier());
        p->Entier();
        const int k = p->Entier();
        if (!CompteValide(k, *p)) break;
        for (int j = 0; j < k; ++j) {
            const int x = p->Entier();
            // Beyond the limit the pointers are still read, so that the next entry starts at the
            // right place, and the loss is reported once after the loop.
            if (int(parametriques.size()) < kCourbesBoundaryMax)
                parametriques.push_back(x);
            else
                tronque = true;
        }
    }
    if (tronque)
        std::printf("ERREUR plus de %d courbes parametriques dans une entite 141, les suivantes sont ignorees !!!\n",
                    kCourbesBoundaryMax);
    auto g = std::make_unique<EntGroupe>();
    // One list serves for the whole boundary. As soon as there is a parameter-space curve those
    // are used and the model-space ones ignored, and espace tells AjouteBoucle which kind it
    // received.
    g->espace = parametriques.empty() ? 3 : 2;
    double m[12];
    const bool matrice = e.matrice != 0 && LitMatrice(e.matrice, m);
    for (int pointeur : parametriques.empty() ? modele : parametriques) {
        EntMembre membre;
        EntreeIges fille;
        if (!Enfant(pointeur, membre.ent, &fille)) continue;
        if (matrice) Applique(membre.ent, m);
        membre.niveau = NiveauReduit(fille.niveau);
        membre.statut = fille.statut;
        g->membres.push_back(std::move(membre));
    }
    return g;
}

// The curve in the surface's parameters when it converts into a record; otherwise the
// model-space curve, as a group of model space.
void DecodeurIges::CourbeSurSurface(const EntreeIges& e, EntRef& sortie)
{
    auto p = Parametres(e, " entite type 142 ");
    if (!p) return;
    p->Entier();
    p->Entier();
    const int parametrique = p->Entier();
    const int modele = p->Entier();
    int resultat = 0;
    // All conditions matter: the pointer must be readable, the code must be 1, since a
    // self-referring or empty composite returns 0, and a record must exist.
    if (parametrique != 0 && Enfant(parametrique, sortie, nullptr, &resultat) && resultat == 1 && !sortie.Vide()) {
        if (sortie.code == kEntGroupe) sortie.As<EntGroupe>()->espace = 2;
        return;
    }
    // A rejected attempt may have left an empty group here, which must not pass for the result.
    sortie.Libere();
    EntRef courbe;
    EntreeIges fille;
    Enfant(modele, courbe, &fille);
    // Set after the child conversion, because nested boundary entities also write this value.
    m_ecrivain.controle = 1;
    if (courbe.Vide()) return;
    if (courbe.code == kEntGroupe) {
        courbe.As<EntGroupe>()->espace = 3;
        sortie = std::move(courbe);
        return;
    }
    // A lone curve is wrapped because AjouteBoucle would otherwise treat it as a parameter-space
    // curve; the group carries espace 3 to its edge.
    auto g = std::make_unique<EntGroupe>();
    g->espace = 3;
    EntMembre membre;
    membre.ent = std::move(courbe);
    membre.niveau = NiveauReduit(fille.niveau);
    membre.statut = fille.statut;
    g->membres.push_back(std::move(membre));
    sortie = EntRef(kEntGroupe, std::move(g));
}

std::unique_ptr<EntEnregistrement> DecodeurIges::SurfaceBornee(const EntreeIges& e)
{
    auto p = Parametres(e, " entite type 143 ");
    if (!p) return nullptr;
    p->Entier();
    const int base = p->Entier();
    const int n = p->Entier();
    if (!CompteValide(n, *p)) return nullptr;
    std::vector<int> bords(static_cast<size_t>(n));
    for (int& x : bords) x = p->Entier();
    auto t = std::make_unique<EntSurfTrimmee>();
    Enfant(base, t->surface);
    Transforme(t->surface, e);
    if (t->surface.Vide()) return nullptr;
    for (int pointeur : bords) {
        EntreeIges bord;
        if (m_lecteur.LitEntreePointeur(bord, pointeur) != 0) continue;
        // A wrong type ends the list, but the surface is still returned with the loops added
        // before it.
        if (bord.type != 141) {
            std::printf("ERREUR les boundary d'une 143 ne peuvent etre que des 141 !!!\n");
            break;
        }
        EntRef courbe;
        Dispatch(bord, courbe);
        Transforme(courbe, e);
        // A type 108 base arrives as a trimmed surface without loops. It is replaced by the bare
        // plane it holds, so that the new loops do not sit on a second trimmed surface.
        if (SansBoucle(t->surface)) {
            // The plane is first moved to a local because its current owner is the very record
            // that the next assignment replaces.
            EntRef plan = std::move(t->surface.As<EntSurfTrimmee>()->surface);
            t->surface = std::move(plan);
        }
        AjouteBoucle(*t, std::move(courbe));
    }
    return t;
}

std::unique_ptr<EntEnregistrement> DecodeurIges::SurfaceTrimmee(const EntreeIges& e)
{
    auto p = Parametres(e, " entite type 144 ");
    if (!p) return nullptr;
    const int base = p->Entier();
    const int n1 = p->Entier();
    const int n2 = p->Entier();
    if (!CompteValide(n2, *p)) return nullptr;
    // One more than n2: the outer contour comes first, then the n2 inner ones.
    std::vector<int> bords(size_t(n2) + 1);
    for (int& x : bords) x = p->Entier();
    auto t = std::make_unique<EntSurfTrimmee>();
    // Raised only around the base, so spline curves inside it keep their segment lengths, while
    // the trimming curves read later get the range 0 to 1.
    m_baseTrimmee = true;
    Enfant(base, t->surface);
    m_baseTrimmee = false;
    Transforme(t->surface, e);
    if (t->surface.Vide()) return nullptr;
    EntreeIges exterieur;
    const bool exterieurLisible = m_lecteur.LitEntreePointeur(exterieur, bords[0]) == 0;
    // A null outer pointer with n1 = 0 means the surface's own limits are the outer contour. A
    // NURBS base gets an explicit frame to stand for them.
    if (!exterieurLisible && n1 == 0 && bords[0] == 0 && t->surface.code == kEntNurbsSurface) {
        const EntNurbsSurface& s = *t->surface.As<EntNurbsSurface>();
        auto cadre = std::make_unique<EntPolyligne>();
        cadre->dimension = 2;
        const double d = 0.001;
        // A closed rectangle whose fifth point repeats the first, set 0.001 inside the parameter
        // limits: a range of 0 to 1 gives 0.001 to 0.999. Dimension 2 marks its edge as parameter
        // space.
        cadre->points = {s.u0 + d, s.v0 + d, 0,        s.u1 - d, s.v0 + d, 0,        s.u1 - d, s.v1 - d,
                         0,        s.u0 + d, s.v1 - d, 0,        s.u0 + d, s.v0 + d, 0};
        AjouteBoucle(*t, EntRef(kEntPolyligne, std::move(cadre)));
    }
    // In the framed case the null first pointer is skipped here, so the frame stays the first
    // loop, ahead of the inner contours.
    for (int pointeur : bords) {
        EntRef courbe;
        if (!Enfant(pointeur, courbe)) continue;
        Transforme(courbe, e);
        AjouteBoucle(*t, std::move(courbe));
    }
    Trace("fin lecture \n");
    return t;
}

std::unique_ptr<EntEnregistrement> DecodeurIges::DefinitionSousFigure(const EntreeIges& e)
{
    auto p = Parametres(e, " entite type 308 ");
    if (!p) return nullptr;
    p->Entier();
    p->Chaine();
    const int n = p->Entier();
    if (!CompteValide(n, *p)) return nullptr;
    std::vector<int> pointeurs(static_cast<size_t>(n));
    for (int& x : pointeurs) x = p->Entier();
    auto g = std::make_unique<EntGroupe>();
    g->espace = 3;
    double m[12];
    const bool matrice = e.matrice != 0 && LitMatrice(e.matrice, m);
    for (int pointeur : pointeurs) {
        EntreeIges fille;
        if (m_lecteur.LitEntreePointeur(fille, pointeur) != 0) continue;
        const bool surface = EstTypeSurface(fille.type);
        // Only surfaces and nested instances are kept. Other children are passed over before
        // Dispatch, so they get no decoded mark from here.
        if (!surface && fille.type != 408) continue;
        EntMembre membre;
        Dispatch(fille, membre.ent);
        if (membre.ent.Vide()) continue;
        if (matrice) Applique(membre.ent, m);
        // A surface takes the level and status of the definition, while a nested instance keeps
        // its own.
        membre.niveau = NiveauReduit(surface ? e.niveau : fille.niveau);
        membre.statut = surface ? e.statut : fille.statut;
        g->membres.push_back(std::move(membre));
    }
    return g;
}

void DecodeurIges::InstanceSousFigure(const EntreeIges& e, EntRef& sortie)
{
    auto p = Parametres(e, " entite type 408 ");
    if (!p) return;
    const int definition = p->Entier();
    // Nothing is cached, so each instance converts the definition anew and owns its copy; moving
    // it does not affect other instances.
    Enfant(definition, sortie);
    Transforme(sortie, e);
}

std::unique_ptr<EntEnregistrement> DecodeurIges::GroupeAssociatif(const EntreeIges& e)
{
    auto p = Parametres(e, e.forme == 1 ? " entite type 402_1 " : " entite type 402_7 ");
    if (!p) return nullptr;
    const int n = p->Entier();
    if (!CompteValide(n, *p)) return nullptr;
    std::vector<int> pointeurs(static_cast<size_t>(n));
    for (int& x : pointeurs) x = p->Entier();
    auto g = std::make_unique<EntGroupe>();
    g->espace = 2;
    g->membres.resize(size_t(n));
    for (int i = 0; i < n; ++i) {
        EntreeIges fille;
        if (m_lecteur.LitEntreePointeur(fille, pointeurs[size_t(i)]) != 0) continue;
        // Under a nonzero hierarchy value, a blanked child is left out unless it is a surface. Its
        // place in the group stays as an empty member.
        if (e.Hierarchie() != 0 && fille.Blanc() != 0 && !EstTypeSurface(fille.type)) continue;
        EntMembre& membre = g->membres[size_t(i)];
        Dispatch(fille, membre.ent);
        membre.niveau = NiveauReduit(fille.niveau);
        membre.statut = fille.statut;
        // A plane without a contour takes the next pointer of the list as its boundary, so the two
        // entries form a pair.
        if (!SansBoucle(membre.ent)) continue;
        if (i + 1 >= n) {
            std::printf("ERREUR entite tsurf dans groupe sans contour restrictif !!!\n");
            continue;
        }
        EntRef contour;
        if (Enfant(pointeurs[size_t(i) + 1], contour)) {
            Transforme(contour, e);
            AjouteBoucle(*membre.ent.As<EntSurfTrimmee>(), std::move(contour));
        }
        // Skips the contour just consumed, readable or not, so that it does not become a member
        // too. For plane, curve, line, member 0 is the bounded plane, member 1 stays empty and
        // member 2 is the line.
        ++i;
    }
    return g;
}

void DecodeurIges::ParentUnique(const EntreeIges& e, EntRef& sortie)
{
    auto p = Parametres(e, " entite type 402_9 ");
    // Exactly one parent is expected; with any other count sortie stays empty.
    if (!p || p->Entier() != 1) return;
    const int nc = p->Entier();
    if (nc <= 0 || !CompteValide(nc, *p)) return;
    const int parent = p->Entier();
    std::vector<int> enfants(static_cast<size_t>(nc));
    for (int& x : enfants) x = p->Entier();
    Enfant(parent, sortie);
    double m[12];
    const bool matrice = e.matrice != 0 && LitMatrice(e.matrice, m);
    if (matrice) Applique(sortie, m);
    // The children only add loops, so the parent has to be a trimmed surface. Otherwise the loop
    // is skipped and sortie keeps whatever the parent gave.
    if (sortie.code != kEntSurfTrimmee || sortie.Vide()) {
        std::printf("ERREUR entite 402_9 pointant sur une  %s  non decodee !!!\n", EntityName(sortie.code));
        return;
    }
    EntSurfTrimmee& t = *sortie.As<EntSurfTrimmee>();
    for (int pointeur : enfants) {
        EntreeIges fille;
        if (m_lecteur.LitEntreePointeur(fille, pointeur) != 0) continue;
        // The child does not pass through Dispatch, so its depth is counted by hand for the trace
        // and for the limit on its curve. A continue between here and the matching decrement would
        // leave the counter too high.
        ++profondeur;
        if (trace) {
            std::printf("\n");
            for (int i = 0; i < profondeur; ++i) std::printf("  ");
        }
        if (fille.type != 108) {
            std::printf("ERREUR type  %s child not processed !!!\n", EntityName(fille.type));
        } else if (fille.forme != 0) {
            auto q = Parametres(fille, " entite type 108child ");
            if (q) {
                // The four plane coefficients are skipped: the child contributes only its contour,
                // which is cut into the parent's surface.
                for (int i = 0; i < 4; ++i) q->Reel();
                const int borne = q->Entier();
                EntreeIges courbeEntree;
                EntRef courbe;
                // Only the two low bits of the subordinate status are compared: 1 is accepted,
                // while 0, 2 and 3 are not.
                if (m_lecteur.LitEntreePointeur(courbeEntree, borne) == 0 && (courbeEntree.Subordonne() & 3) == 1) {
                    Dispatch(courbeEntree, courbe);
                    // The curve has its own matrix from Dispatch; the child plane's follows, then
                    // that of the association, which the parent received above.
                    Transforme(courbe, fille);
                    if (matrice) Applique(courbe, m);
                    AjouteBoucle(t, std::move(courbe));
                    for (EntBoucle& b : t.boucles)
                        for (EntArete& a : b.aretes) a.flag = 3;
                }
            }
        }
        --profondeur;
    }
}
