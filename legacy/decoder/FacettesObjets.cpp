/*
 * Turns an object's indexed facets and CAD entities into one mesh set, answers point and tangent
 * queries on entities, records points in numbered stocks and reads nested integer lists from a
 * binary file. Tessellation passes through Facettes, reached either from FacettesObjet, which
 * fills the caller's set, or from FacettesBride, which fills the set held in the decoder state.
 * That shared state also holds the tolerance, the current object and the current stock, so queries
 * and recording depend on what is selected there beforehand. Return codes follow no common
 * convention: 1 is success for ExtremitesCourbe but failure for MilieuTangenteCourbe.
 */
#include "legacy/decoder/FacettesObjets.h"

#include <cmath>
#include <cstring>
#include <new>

#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/decoder/RapportDecodeur.h"
#include "legacy/kernel/EvaluationEntites.h"
#include "legacy/kernel/MaillageNoyau.h"
#include "legacy/kernel/NoyauAncien.h"

namespace {

EtatFacettes& Etat(NoyauAncien& k) { return Dec(k).facettes; }

float Longueur(const float* a, const float* b)
{
    return std::sqrt((b[0] - a[0]) * (b[0] - a[0]) + (b[1] - a[1]) * (b[1] - a[1]) + (b[2] - a[2]) * (b[2] - a[2]));
}

// Kinds 0 and 101 are never tessellated, and Entite finds nothing in them either.
bool SansGeometrie(const ObjetFacettes& o) { return o.genre == 0 || o.genre == 101; }

// The face group of a set that receives its facets.
ZBListeFacettes* Liste(ZBMaillage& ensemble)
{
    if (ensemble.patches.empty()) {
        ensemble.patches.emplace_back();
        ZBListeFacettesInit(&ensemble.patches.back(), 0);
    }
    // Facets go to the last group, so the indexed facets and the entities of one object share it.
    // The pointer holds only until patches grows.
    return &ensemble.patches.back();
}

// The CAD entities tessellated by their codes; other codes are passed over.
void FacettesEntites(const ObjetFacettes& o, ZBMaillage& ensemble, const PlacementModeleNoyau& pl, float tolerance,
                     int mode)
{
    // The code alone decides which type the untyped data is cast to, so an entity's code and data
    // must be set together.
    for (const EntiteObjet& e : o.entites) {
        if (!e.donnees) continue;
        switch (e.code) {
        case ENT_POLES_SURFACE:
        case ENT_BICUBIQUE:
        case ENT_GRILLE_POLES:
        case ENT_GRILLE_BICUBIQUE:
        case ENT_GRILLE_ABSOLUE:
        case ENT_PLAN:
        case ENT_TABULEE:
        case ENT_REVOLUTION:
        case ENT_DECALEE:
        case ENT_REGLEE: ZBFacettesSurface(Liste(ensemble), &pl, e.code, e.donnees, tolerance, mode); break;
        case ENT_PRISME:
            ZBFacettesPrisme(Liste(ensemble), &pl, *static_cast<const ContourExtrude*>(e.donnees), tolerance);
            break;
        case ENT_SURFACE_NURBS: {
            const SurfaceNurbs& s = *static_cast<const SurfaceNurbs*>(e.donnees);
            FacettesNurbs r;
            r.liste = Liste(ensemble), r.placement = &pl;
            r.pu = s.pu, r.pv = s.pv, r.mu = s.mu, r.mv = s.mv, r.Uu = s.Uu, r.Uv = s.Uv;
            r.nu = s.nu, r.nv = s.nv, r.reseau = s.reseau, r.tolerance = tolerance, r.mode = mode;
            ZBFacettesNurbs(r);
            break;
        }
        case ENT_TRIMMEE:
            ZBFacettesSurfaceTrimmee(Liste(ensemble), &pl, *static_cast<const SurfaceTrimmee*>(e.donnees), tolerance,
                                     mode);
            break;
        default: break;
        }
    }
}

// The set of an object with geometry: its placement, its mesh and its entities.
void Facettes(NoyauAncien& k, const ObjetFacettes& o, ZBMaillage& ensemble, int mode)
{
    // The set is initialised before anything is added and finalised once both sources have been
    // added. The indexed facets come first because FacettesMaillage reserves room for them alone.
    SignaleMessageTxt(k, 2, TXT_FACETTES_OBJET);
    const PlacementModeleNoyau pl = PlacementObjet(o, o.placementCourant);
    MaillageInit(&ensemble);
    FacettesMaillage(o, ensemble, pl);
    FacettesEntites(o, ensemble, pl, Etat(k).toleranceCao, mode);
    MaillageFinalise(&ensemble);
}

// Looks up an entity of the current object. Null covers a bad object index, an object without
// geometry, a bad entity index and an entity without data, so callers need a single test.
const EntiteObjet* Entite(NoyauAncien& k, int indice)
{
    EtatFacettes& e = Etat(k);
    if (e.objetCourant < 0 || e.objetCourant >= int(e.objets.size())) return nullptr;
    const ObjetFacettes& o = e.objets[size_t(e.objetCourant)];
    if (SansGeometrie(o) || indice < 0 || indice >= int(o.entites.size())) return nullptr;
    const EntiteObjet* r = &o.entites[size_t(indice)];
    return r->donnees ? r : nullptr;
}

bool Lit32(NoyauAncien& k, FILE* f, int32_t& v)
{
    uint32_t m;
    if (std::fread(&m, 4, 1, f) != 1) return false;
    // The swap is done on the unsigned word, before its bits are copied into the signed result. On
    // a short read v keeps its earlier value.
    if (Dec(k).cl.inverseOctets) m = __builtin_bswap32(m);
    std::memcpy(&v, &m, 4);
    return true;
}

} // namespace

PlacementModeleNoyau OrientationDefaut(int n)
{
    static const float lignes[7][9] = {{1, 0, 0, 0, 1, 0, 0, 0, 1},   {1, 0, 0, 0, 1, 0, 0, 0, 1},
                                       {1, 0, 0, 0, 0, 1, 0, -1, 0},  {0, 1, 0, 0, 0, 1, 1, 0, 0},
                                       {1, 0, 0, 0, -1, 0, 0, 0, -1}, {0, -1, 0, 0, 0, 1, -1, 0, 0},
                                       {-1, 0, 0, 0, 0, 1, 0, 1, 0}};
    // Numbers outside 2 to 6 fall back to row 0, the identity, which row 1 repeats so that n
    // indexes the table directly.
    const float* l = lignes[n >= 2 && n <= 6 ? n : 0];
    // The kernel's placement acts as p R: R is the transpose of the rows.
    PlacementModeleNoyau p;
    // Worked case: for n = 2 the last row (0, -1, 0) puts -1 in R[5], so TransformeLineaire sends
    // (0, 1, 0) to (0, 0, -1), the product of the rows with the vector.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) p.R[3 * j + i] = l[3 * i + j];
    return p;
}

void TransformeAffine(const PlacementModeleNoyau& placement, const float* p, float* out)
{
    ZBPlacementPoint(&placement, p, out);
}

// Applies the 3x3 part only, without translation, as suits directions rather than points.
void TransformeLineaire(const PlacementModeleNoyau& placement, const float* v, float* out)
{
    const float* R = placement.R;
    // The components are copied first so that out may be the same array as v.
    const float x = v[0], y = v[1], z = v[2];
    for (int j = 0; j < 3; ++j) out[j] = x * R[j] + y * R[3 + j] + z * R[6 + j];
}

// A stored placement wins over the object's matrix, and the default orientations come last. These
// count from 1 while placements count from 0: with nothing stored, index 2 gives
// OrientationDefaut(3), and index 6 or more gives the identity.
PlacementModeleNoyau PlacementObjet(const ObjetFacettes& objet, int placement)
{
    if (placement < 0) return OrientationDefaut(1);
    if (placement < int(objet.placements.size())) return objet.placements[size_t(placement)];
    if (objet.nom == "ORVANIX cpl") return objet.matrice;
    return OrientationDefaut(placement + 1);
}

// Returns 0 when the set was built and 1 when there was nothing to tessellate, in which case the
// set is left untouched. An object without geometry also has its display matrices reset to the
// identity.
int FacettesObjet(NoyauAncien& k, ObjetFacettes& objet, ZBMaillage& ensemble)
{
    if (SansGeometrie(objet)) {
        for (float* m : objet.affichage) {
            std::memset(m, 0, 9 * sizeof(float));
            m[0] = m[4] = m[8] = 1.0f;
        }
        return 1;
    }
    if (objet.entites.empty() && objet.facettes.empty()) return 1;
    Facettes(k, objet, ensemble, 0);
    return 0;
}

// Returns a number to use for the source: the given one for kind 101, -1 for kind 0, otherwise 8.
// A source with geometry but no content still gives 8, with no face groups.
int FacettesBride(NoyauAncien& k, int objet, ObjetFacettes& source)
{
    if (source.genre == 101) return objet;
    if (source.genre == 0) return -1;
    EtatFacettes& e = Etat(k);
    MaillageInit(&e.facettesBrides);
    const int stock = e.stockCourant;
    // Points recorded through NouveauPointStocke during the tessellation go to stock 8, the number
    // returned below; the caller's stock is then put back.
    e.stockCourant = 8;
    ZBMaillage ensemble;
    if (!source.entites.empty() || !source.facettes.empty()) Facettes(k, source, ensemble, 2);
    e.stockCourant = stock;
    e.facettesBrides.patches = std::move(ensemble.patches);
    // Only the face groups were moved over, so the box has to be computed again on the receiving
    // set.
    BoiteFacettes(0, e.facettesBrides);
    return 8;
}

void FacettesMaillage(const ObjetFacettes& o, ZBMaillage& ensemble, const PlacementModeleNoyau& placement)
{
    const size_t n = o.sommets.size() / 3;
    std::vector<float> places(3 * n);
    // Vertices are placed once, ahead of the facets, so the 0.001 side test below measures placed
    // lengths.
    for (size_t i = 0; i < n; ++i) TransformeAffine(placement, &o.sommets[3 * i], &places[3 * i]);
    ZBListeFacettes* liste = Liste(ensemble);
    liste->faces.reserve(liste->faces.size() + o.facettes.size());
    for (const FacetteObjet& f : o.facettes) {
        if (f.nombre != 3 && f.nombre != 4) continue;
        const float* s[4] = {};
        bool valide = true;
        for (int i = 0; i < f.nombre; ++i) {
            // Vertex indices count from 0. One bad index drops the whole facet, and the test comes
            // before the address is formed.
            valide = valide && f.sommets[i] >= 0 && size_t(f.sommets[i]) < n;
            if (valide) s[i] = &places[3 * size_t(f.sommets[i])];
        }
        if (!valide) continue;
        if (f.nombre == 3) {
            ZBAjouteFacette(liste, s[0], s[1], s[2], nullptr);
            continue;
        }
        // A quad with a side shorter than 0.001 is reduced to a triangle that leaves out one end
        // of that side. If s[1] and s[2] coincide, a23 is false and 0, 1, 3 remain; if s[0] and
        // s[1] coincide, 1, 2, 3 remain.
        const bool a12 = Longueur(s[0], s[1]) >= 0.001f, a23 = Longueur(s[1], s[2]) >= 0.001f;
        const bool a34 = Longueur(s[2], s[3]) >= 0.001f, a41 = Longueur(s[3], s[0]) >= 0.001f;
        if (a12 && a23 && a34 && a41)
            ZBAjouteFacette(liste, s[0], s[1], s[2], s[3]);
        else if (a12 && a23)
            ZBAjouteFacette(liste, s[0], s[1], s[2], nullptr);
        else if (a12)
            ZBAjouteFacette(liste, s[0], s[1], s[3], nullptr);
        else
            ZBAjouteFacette(liste, s[1], s[2], s[3], nullptr);
    }
}

void BoiteFacettes(int, ZBMaillage& e)
{
    // The box starts inverted so that the first point or group replaces both bounds. With nothing
    // to enclose it stays inverted, min 100000 and max -100000.
    for (int i = 0; i < 3; ++i) e.min[i] = 100000.0f, e.max[i] = -100000.0f;
    auto elargit = [&](const float* mn, const float* mx) {
        for (int i = 0; i < 3; ++i) e.min[i] = std::min(e.min[i], mn[i]), e.max[i] = std::max(e.max[i], mx[i]);
    };
    for (const PointMaillage& p : e.points) {
        const float q[3] = {p.x, p.y, p.z};
        elargit(q, q);
    }
    // A group without faces is skipped so that its bounds cannot widen the box.
    for (const ZBGroupeFaces& g : e.patches)
        if (!g.faces.empty()) elargit(g.min, g.max);
}

// Appends a point to the current stock, creating the stock if needed. The pointer must be filled
// before the next request, since growth moves the points. A negative stock turns recording off and
// gives null.
PointStocke* NouveauPointStocke(NoyauAncien& k)
{
    EtatFacettes& e = Etat(k);
    if (e.stockCourant < 0) return nullptr;
    if (size_t(e.stockCourant) >= e.stocks.size()) {
        e.stocks.resize(size_t(e.stockCourant) + 1);
        e.compteurs.resize(size_t(e.stockCourant) + 1);
    }
    std::vector<PointStocke>& s = e.stocks[size_t(e.stockCourant)];
    try {
        // Room grows by 2000 points at a time, and reserving here means emplace_back below needs
        // no allocation. A failed reserve leaves the capacity unchanged, so zero in the handler
        // identifies a first allocation.
        if (s.size() == s.capacity()) s.reserve(s.capacity() + 2000);
    } catch (const std::bad_alloc&) {
        SignaleMessageTxt(k, 2, s.capacity() == 0 ? TXT_MEMOIRE_INSUFFISANTE : TXT_MEMOIRE_INSUFFISANTE_AGRANDIR);
        return nullptr;
    }
    s.emplace_back();
    ++e.compteurs[size_t(e.stockCourant)];
    return &s.back();
}

void AjoutePointStocke(NoyauAncien& k, int entier, float valeur, const PlacementModeleNoyau& placement,
                       const float* point)
{
    PointStocke* p = NouveauPointStocke(k);
    if (!p) return;
    p->entier = entier;
    p->valeur = valeur;
    TransformeAffine(placement, point, p->point);
}

// Gives the first three floats of the data for code 1 and conics, and the midpoint for a line.
// Returns 1 for other codes; a missing entity returns 0 with out untouched.
int PointEntite(NoyauAncien& k, int indice, float* out)
{
    const EntiteObjet* e = Entite(k, indice);
    if (!e) return 0;
    const float* f = static_cast<const float*>(e->donnees);
    switch (e->code) {
    case 1:
    case ENT_CONIQUE: std::memcpy(out, f, 3 * sizeof(float)); return 0;
    case ENT_LIGNE: {
        const CourbeLigne& l = *static_cast<const CourbeLigne*>(e->donnees);
        for (int i = 0; i < 3; ++i) out[i] = 0.5f * (l.debut[i] + l.fin[i]);
        return 0;
    }
    default: return 1;
    }
}

// Fills out with six floats, the start point and then the end point, and returns 1; on 0 nothing
// has been written.
int ExtremitesCourbe(NoyauAncien& k, int indice, float* out)
{
    const EntiteObjet* e = Entite(k, indice);
    float plage[2];
    if (!e || CourbeBornes(e->code, e->donnees, plage) != 0) return 0;
    CourbePoint(e->code, e->donnees, plage[0], out, nullptr);
    CourbePoint(e->code, e->donnees, plage[1], out + 3, nullptr);
    return 1;
}

int MilieuTangenteCourbe(NoyauAncien& k, int indice, float* point, float* tangente)
{
    const EntiteObjet* e = Entite(k, indice);
    float plage[2];
    if (!e || CourbeBornes(e->code, e->donnees, plage) != 0) return 1;
    // The tangent is a central difference around the middle of the range. For a range of 0 to 2,
    // the middle is 1 and the step 0.002, so the curve is sampled at 0.998 and 1.002.
    const float milieu = 0.5f * (plage[0] + plage[1]), pas = 0.001f * (plage[1] - plage[0]);
    float a[3], b[3];
    CourbePoint(e->code, e->donnees, milieu, point, nullptr);
    CourbePoint(e->code, e->donnees, milieu - pas, a, nullptr);
    CourbePoint(e->code, e->donnees, milieu + pas, b, nullptr);
    const float n = Longueur(a, b);
    // The two samples span 0.002 of the range, so a line run at constant speed needs a length of
    // about 0.5 to pass. On refusal point is already written, but tangente is not.
    if (n < 0.001f) return 1;
    for (int i = 0; i < 3; ++i) tangente[i] = (b[i] - a[i]) / n;
    return 0;
}

// Layout: an identifier, a count of lists, then for each list a count of sublists, and for each
// sublist a count of pairs followed by the pairs. Returns 0 on success, leaving the file just
// after the last pair.
int LitListesImbriquees(NoyauAncien& k, FILE* f, ListesImbriquees& out)
{
    out = ListesImbriquees{};
    // Words left in the file: a count is refused when what it announces cannot fit.
    const long debut = std::ftell(f);
    std::fseek(f, 0, SEEK_END);
    const long fin = std::ftell(f);
    std::fseek(f, debut, SEEK_SET);
    // If ftell fails the budget is 0, so the first read is refused.
    long reste = debut >= 0 && fin >= debut ? (fin - debut) / 4 : 0;
    auto mot = [&](int32_t& v) { return reste-- > 0 && Lit32(k, f, v); };
    // A count of items of at least `taille` words each.
    auto compte = [&](int32_t& n, long taille) { return mot(n) && n >= 0 && long(n) * taille <= reste; };
    int32_t nombre = 0;
    bool ok = mot(out.identifiant) && compte(nombre, 1);
    for (int32_t i = 0; ok && i < nombre; ++i) {
        int32_t sous = 0;
        ok = compte(sous, 1);
        auto& liste = out.listes.emplace_back();
        for (int32_t j = 0; ok && j < sous; ++j) {
            int32_t elements = 0;
            ok = compte(elements, 2);
            auto& sl = liste.emplace_back();
            for (int32_t m = 0; ok && m < elements; ++m) {
                std::array<int32_t, 2> paire{};
                ok = mot(paire[0]) && mot(paire[1]);
                sl.push_back(paire);
            }
        }
    }
    // A failure part way through discards everything read, so the caller never sees a partial
    // structure.
    if (!ok) out = ListesImbriquees{};
    return ok ? 0 : 1;
}
