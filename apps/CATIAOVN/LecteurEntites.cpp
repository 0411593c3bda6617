/*
 * Writes one element of the model to the output by dispatching on its type in catia_read_ent.
 * Simple elements are converted and written at once; faces, solids and composite curves are taken
 * apart here, and their parts go back through catia_read_ent. The session carries what this
 * recursion shares: the depth, which bounds it, and the set of composite curves already expanded.
 * Nothing is returned to the caller, so an element that fails is left out or cut short while the
 * run goes on.
 */
#include "apps/CATIAOVN/LecteurEntites.h"

#include <cstdio>
#include <cstring>
#include <set>
#include <vector>

#include "apps/CATIAOVN/ConvertisseursCatia.h"
#include "apps/CATIAOVN/EcrivainCatia.h"
#include "apps/CATIAOVN/SessionDecodeur.h"

namespace {

// Elements nested deeper than this (a limit of a limit ...) are not followed: a model whose
// elements refer to each other in a ring would otherwise never end.
constexpr int kProfondeurMax = 16;

// Reads the limits of an element and sends each to catia_read_ent. The block starts with a number
// g followed by g counts, whose sum is the number of limits: 2, 6, 4 means ten limits in two
// groups.
void catia_7(SessionCatia& s, int element, int couche)
{
    std::vector<EmplacementCatia> b;
    if (!LitBloc(s, element, b) || b.empty()) return;
    std::vector<int> entiers;
    for (const EmplacementCatia& e : b)
        for (int16_t v : e.i) entiers.push_back(v);
    const int g = entiers[0];
    // The g counts must all lie within the block, or the sum below would read past its end.
    if (g < 0 || size_t(g) + 1 > entiers.size()) return;
    long total = 0;
    // A negative count adds nothing.
    for (int i = 1; i <= g; ++i) total += entiers[size_t(i)] > 0 ? entiers[size_t(i)] : 0;
    std::vector<int> limites;
    int precedent = 0, erreur = 0;
    for (long k = 0; k < total; ++k) {
        int suivant = 0, fin = 0;
        // Each call gives the limit that follows the preceding one, starting from 0. All are
        // collected before the first is read, so a chain that ends early writes nothing rather
        // than some of its limits.
        gislim(&s.NUM_M, &element, &precedent, &suivant, &fin, &erreur);
        if (erreur || fin != 0) return;
        limites.push_back(suivant);
        precedent = suivant;
    }
    gieras(&s.NUM_M, &element, &erreur);
    for (int l : limites) {
        int type = 0, sous = 0, troisieme = 0;
        girtps(&s.NUM_M, &l, &type, &sous, &troisieme, &erreur);
        if (erreur) {
            interceptErreur(s, erreur);
            // A limit whose type cannot be had is reported and skipped; the others are still read.
            continue;
        }
        catia_read_ent(s, l, type, 0, couche, 0);
    }
}

void catia_24(SessionCatia& s, int element, int couche)
{
    // The set is emptied for each outermost element, so within one such element a composite curve
    // is expanded once. This also stops a composite that contains itself.
    if (!s.composites.insert(element).second) {
        std::printf("\n Composite curve %d met twice \n", element);
        return;
    }
    int erreur = 0, nombre = 0;
    // The number of components comes first, to size the array that the next call fills.
    gsntcc(&s.NUM_M, &element, &nombre, &erreur);
    if (erreur || nombre < 0) return;
    std::vector<int> ids(static_cast<size_t>(nombre));
    gsctcc(&s.NUM_M, &element, &nombre, ids.data(), &erreur);
    if (erreur) return;
    for (int id : ids) {
        int type = 0, sous = 0, troisieme = 0;
        girtps(&s.NUM_M, &id, &type, &sous, &troisieme, &erreur);
        if (!erreur) catia_read_ent(s, id, type, 0, couche, 0);
    }
}

// Asks for the solid's components by rank, from 1 to n, and hands each directly to catia_7. They
// do not pass through catia_read_ent, so the depth is not raised for them.
void Solide(SessionCatia& s, int element, int couche, const char* nom)
{
    int erreur = 0, quatre = 4, liste = 0, mode = 0;
    gusini(&quatre, &liste, &erreur);
    girbrp(&s.NUM_M, &mode, &erreur);
    if (mode == 1) {
        int deux = 2;
        gicbrp(&s.NUM_M, &deux, &erreur);
    }
    int n = 0;
    girnum(&s.NUM_M, &element, &quatre, &n, &erreur);
    // With no usable count the loop is skipped, and an error is still reported after it.
    if (erreur || n < 0) n = 0;
    for (int i = 1; i <= n; ++i) {
        int composant = 0;
        gcwvsf(&s.NUM_M, &element, &i, &composant, &erreur);
        // The components before the failing one are already in the output and stay there.
        if (erreur) break;
        catia_7(s, composant, couche);
    }
    if (erreur) {
        std::printf("\nSOLID : %s\n", nom);
        interceptErreur(s, erreur);
    }
}

// Writes the support surface first, then a head with the number of contours, then each contour as
// a count word followed by its edges. A face on a support other than type 4 or 5 writes nothing.
void Face(SessionCatia& s, int element, int couche)
{
    int support = 0, typeSupport = 0;
    std::vector<contour> contours;
    if (!catia_6(s, element, support, typeSupport, contours)) return;
    if (typeSupport != 4 && typeSupport != 5) return;
    if (typeSupport == 4) fac_plane(s, element, support, typeSupport, contours);
    catia_read_ent(s, support, typeSupport, 0, couche, 1);
    const int32_t tete[2] = {1, int32_t(contours.size())};
    EcritMots(s, tete, 2);
    const bool recente = VarianteRecente();
    for (const contour& c : contours) {
        // The word's position is noted before the count goes out, because catia_change_nedge
        // returns to it once the edges are written.
        s.CONT_NEDGE_POS = PositionSortie(s);
        s.CONT_NEDGE_VAL = 0;
        const int32_t nombre = int32_t(c.elements.size());
        EcritMots(s, &nombre, 1);
        edge_ends bouts;
        if (!c.elements.empty()) catia_extrem_edge(s, c.elements[0], bouts);
        const size_t n = c.elements.size();
        // The edges are written from the second round to the first: four edges go out as 1, 2, 3,
        // 0. The ends start from edge 0, so each edge is handled after its predecessor in the
        // ring, and edge 0 after the last. An empty contour never enters the loop, which keeps k %
        // n from dividing by zero.
        for (size_t k = 1; k <= n; ++k) {
            const int arete = c.elements[k % n];
            if (recente)
                catia_write_edge_2000(s, couche, arete, bouts);
            else
                catia_write_edge(s, arete, bouts);
        }
        catia_change_nedge(s);
    }
    int erreur = 0;
    gieras(&s.NUM_M, &element, &erreur);
}

} // namespace

void catia_read_ent(SessionCatia& s, int element, int type, int soustype, int couche, int support)
{
    if (type > 79) return;
    // Depth 0 means a call from outside the recursion, hence a new element with no composite curve
    // met yet.
    if (s.profondeur == 0) s.composites.clear();
    // Tested before the depth is raised, so this return leaves the counter balanced.
    if (s.profondeur >= kProfondeurMax) {
        std::printf("\n Element %d nested too deep \n", element);
        return;
    }
    char nom[73];
    // Blank-filled and ended by a zero in the 73rd place, so that Solide can print the name.
    std::memset(nom, ' ', 72);
    nom[72] = '\0';
    int longueur = 0, erreur = 0;
    giride(&s.NUM_M, &element, &longueur, nom, &erreur);
    // Paired with the decrement after the switch. Every case must leave by break: a return inside
    // it would leave the depth raised for the rest of the run.
    ++s.profondeur;
    const bool recente = VarianteRecente();
    switch (type) {
    case 1: {
        double p[3];
        if (!recente && catia_1(s, element, p)) write_point(s, couche, p);
        break;
    }
    case 2: {
        double p[6];
        if (catia_2(s, element, p)) write_line(s, couche, p);
        break;
    }
    case 3:
        for (const pole_arc& a : catia_3(s, element)) write_cpole(s, couche, a);
        break;
    case 4:
        // A plane is written only as the support of a face; on its own it leaves no record.
        if (support) {
            double o[3], u[3], v[3];
            catia_4(s, element, o, u, v);
            write_plan(s, couche, o, u, v);
        }
        break;
    case 5: {
        int nA = 0, nB = 0;
        const std::vector<pole_patch> patches = catia_5(s, element, nA, nB);
        if (patches.empty()) break;
        if (support) {
            const int32_t tete[4] = {recente ? 0x4080 : 0x4030, couche, nA, nB};
            EcritMots(s, tete, 4);
            // As a support the patches share one head with the grid's size. They are stored with b
            // running fastest and written with a running fastest: for nA = 2 and nB = 3 the
            // indices go 0, 3, 1, 4, 2, 5.
            for (int b = 0; b < nB; ++b)
                for (int a = 0; a < nA; ++a) write_spole(s, couche, patches[size_t(a * nB + b)], true);
        } else {
            for (const pole_patch& p : patches) write_spole(s, couche, p, false);
        }
        break;
    }
    case 6: Face(s, element, couche); break;
    case 7: catia_7(s, element, couche); break;
    case 8:
    case 13: break;
    case 12:
        if (recente)
            catia_12_2000(s, element);
        else
            catia_12(s, element);
        break;
    case 16:
    case 17:
        // Subtype 2 is a solid read through its components; the other subtypes are read as
        // polyhedra and written facet by facet.
        if (soustype == 2) {
            Solide(s, element, couche, nom);
        } else {
            polyhedron p;
            if (catia_16(s, element, p))
                for (const auto& face : p.faces) catia_write_facet(s, face, p.sommets, couche);
        }
        break;
    case 20:
    case 21: {
        double c[3], a[3], b[3], t0 = 0, t1 = 0;
        if (type == 20)
            catia_20(s, element, c, a, b, t0, t1);
        else
            catia_21(s, element, c, a, b, t0, t1);
        write_conic(s, couche, c, a, b, t0, t1);
        break;
    }
    case 24: catia_24(s, element, couche); break;
    case 28: catia_28(s, element, couche); break;
    default: std::printf("\n Unknown type  %d \n", type); break;
    }
    --s.profondeur;
}
