/*
 * Keeps a list of named display items, turns them into trace records, describes them as text, and
 * builds simple meshes and contours. An item's index in the list is stamped as the code of the
 * records it draws, and the functions that describe or reshape a drawn item find its records
 * through that code. Clearing the list therefore leaves the codes of records already drawn
 * pointing at nothing, or at items added later. Curves are drawn as polylines whose records are
 * marked first, next or last.
 */
#include "legacy/decoder/ItemsAffichage.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "legacy/decoder/EntiersLus.h"
#include "legacy/decoder/EcrituresTrajet.h"
#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/kernel/Geometrie2D.h"
#include "legacy/kernel/MaillageNoyau.h"
#include "legacy/kernel/NoyauAncien.h"

namespace {

constexpr float DEUX_PI = 6.2831855f;

std::vector<ItemAffichage>& Items(NoyauAncien& k) { return Dec(k).items; }

// Returns null when no record could be had; callers then skip that point. The item number goes
// into code, which is how DecritItem gets back to the item.
EnregistrementTrace* NouvelEnregistrementTrace(NoyauAncien& k, int item, int genre, float valeur)
{
    EnregistrementTrace* e = NouvelEnregistrementDecodeur(k, genre);
    if (!e) return nullptr;
    e->code = int16_t(item);
    e->sousGenre = uint8_t(Dec(k).lec.modeCanal);
    e->temps = valeur;
    return e;
}

void Point(NoyauAncien& k, int item, int genre, float x, float y, float z)
{
    if (EnregistrementTrace* e = NouvelEnregistrementTrace(k, item, genre, 0.0f)) {
        e->valeurs[0] = x;
        e->valeurs[1] = y;
        e->valeurs[2] = z;
    }
}

// The kind of the i-th of n + 1 points of a polyline.
int Genre(int i, int n) { return i == 0 ? ENR_TRACE_PREMIER : (i == n ? ENR_TRACE_DERNIER : ENR_TRACE_SUIVANT); }

// The lower limit of 1 is applied last and wins even over cordesMax, because callers divide by the
// result.
int NombreCordes(NoyauAncien& k, float angle, float rayon)
{
    const Lecture& l = Dec(k).lec;
    int n = NombrePasArc(angle, rayon, l.toleranceDessin, 10);
    if (n > l.cordesMax) n = l.cordesMax;
    return n < 1 ? 1 : n;
}

// A point of a Bezier-like pole curve at t (de Casteljau on the poles).
void PointPoles(const float* poles, int n, float t, float* out)
{
    // Works on a copy, since each pass overwrites the points and leaves one fewer. Poles at 0, 10
    // and 20 with t = 0.5 become 5 and 15, then 10. Going up in i is needed: point i + 1 must
    // still hold the previous pass's value.
    std::vector<float> p(poles, poles + 3 * n);
    for (int r = 1; r < n; ++r)
        for (int i = 0; i < n - r; ++i)
            for (int c = 0; c < 3; ++c)
                p[size_t(3 * i + c)] = (1 - t) * p[size_t(3 * i + c)] + t * p[size_t(3 * (i + 1) + c)];
    for (int c = 0; c < 3; ++c) out[c] = n > 0 ? p[size_t(c)] : 0.0f;
}

// Returns a number of points, not of chords, from the length of the pole polygon. A length of 100
// with a tolerance of 0.25 gives sqrt(400) + 2 = 22, if cordesMax allows it. At least 2 are
// returned because the caller divides by the count less one.
int EchantillonsPoles(NoyauAncien& k, const float* poles, int n)
{
    float longueur = 0.0f;
    for (int i = 1; i < n; ++i) longueur += Vect3Distance(poles + 3 * (i - 1), poles + 3 * i);
    // The floor of 0.0001 below keeps a zero tolerance from dividing by zero.
    const float t = Dec(k).lec.toleranceDessin;
    int s = EntierBorne(std::sqrt(longueur / std::max(t, 0.0001f)), 0, INT_MAX - 2) + 2;
    return std::min(std::max(s, 2), std::max(2, Dec(k).lec.cordesMax));
}

} // namespace

void VideItemsAffichage(NoyauAncien& k) { Items(k).clear(); }

std::string NomItemAffichage(NoyauAncien& k, int numero)
{
    const std::vector<ItemAffichage>& t = Items(k);
    return numero >= 0 && numero < int(t.size()) ? t[size_t(numero)].nom : std::string();
}

// The name is bounded to 7. The returned index stays valid until the list is cleared, as items are
// only ever appended.
int AjouteItemAffichage(NoyauAncien& k, const char* nom, int type, const std::vector<float>& donnees)
{
    ItemAffichage i;
    CopieBornee(i.nom, nom ? nom : "", 7);
    i.type = type;
    i.donnees = donnees;
    Items(k).push_back(i);
    return int(Items(k).size()) - 1;
}

// Draws an item according to its type. Types 1, 2, 3 and 6 read 3, 6, 6 and 12 values without
// checking, so whoever adds the item must supply them; type 0 accepts an empty item and draws the
// value 0.
void TraceItem(NoyauAncien& k, int i)
{
    if (i < 0 || i >= int(Items(k).size())) return;
    const ItemAffichage& it = Items(k)[size_t(i)];
    const float* x = it.donnees.data();
    switch (it.type) {
    case 0: TraceValeur(k, i, it.donnees.empty() ? 0.0f : x[0], 0, 0, 0.0f); break;
    case 1: TracePoint(k, i, x); break;
    case 2: TraceSegment(k, i, x); break;
    case 3: TraceArc(k, i, x); break;
    case 4:
    case 5: {
        // The pole counts, then the poles: counts that the item's values do not hold draw nothing.
        const size_t tete = size_t(it.type - 3), poles = it.donnees.size() >= tete ? it.donnees.size() - tete : 0;
        if (it.donnees.size() < tete) break;
        // Type 4 has one count, n, and is a single row; type 5 has two, m then n. x[tete - 1] is n
        // in both cases.
        const int m = it.type == 4 ? 1 : EntierLu(x[0], -1), n = EntierLu(x[tete - 1], -1);
        // Dividing avoids an overflow that m * n * 3 could have. With 18 pole values and n = 3 the
        // limit is 18 / 3 / 3 = 2 rows, so m = 2 is drawn and m = 3 is not.
        if (m < 0 || n < 0 || (n > 0 && size_t(m) > poles / 3 / size_t(n))) break;
        TraceCourbePoles(k, i, m, n, x + tete);
        break;
    }
    case 6: TraceRepere(k, i, x); break;
    default: break;
    }
}

void TracePoint(NoyauAncien& k, int i, const float* p) { Point(k, i, ENR_TRACE_POINT, p[0], p[1], p[2]); }

// The value is written twice, as the record's time and as its first value. The number goes in
// through MotEntier, as an integer, and the kind takes the outil field.
void TraceValeur(NoyauAncien& k, int i, float valeur, int numero, int genre, float marque)
{
    if (EnregistrementTrace* e = NouvelEnregistrementTrace(k, i, ENR_VARIABLE, valeur)) {
        e->valeurs[0] = valeur;
        MotEntier(e, 1, numero);
        e->valeurs[2] = marque;
        e->outil = int16_t(genre);
    }
}

void TraceSegment(NoyauAncien& k, int i, const float* l)
{
    Point(k, i, ENR_TRACE_PREMIER, l[0], l[1], l[2]);
    Point(k, i, ENR_TRACE_DERNIER, l[3], l[4], l[5]);
}

// The six values are the centre, the radius, then the start and end angles in radians. The arc
// lies in a plane of constant Z.
void TraceArc(NoyauAncien& k, int i, const float* a)
{
    const float r = a[3], debut = a[4], fin = a[5];
    const int n = NombreCordes(k, fin - debut, r);
    for (int j = 0; j <= n; ++j) {
        // Weighting the two end angles avoids the rounding that adding a step n times would build
        // up: from 0 to 3 with n = 3, t is 0, 1, 2, 3.
        const float t = (fin * float(j) + debut * float(n - j)) / float(n);
        Point(k, i, Genre(j, n), a[0] + r * std::cos(t), a[1] + r * std::sin(t), a[2]);
    }
}

// The poles form m rows of n, row after row, so pole j of row r starts at 3 * (r * n + j). One row
// is a curve; more are a surface drawn as a net of curves.
void TraceCourbePoles(NoyauAncien& k, int i, int m, int n, const float* poles)
{
    // Draws one curve as a polyline of s points, with t running from 0 to 1 inclusive so that both
    // ends are reached.
    auto Courbe = [&](const float* p, int nb) {
        const int s = EchantillonsPoles(k, p, nb);
        for (int j = 0; j < s; ++j) {
            float q[3];
            PointPoles(p, nb, float(j) / float(s - 1), q);
            Point(k, i, Genre(j, s - 1), q[0], q[1], q[2]);
        }
    };
    if (m == 1) {
        Courbe(poles, n);
        return;
    }
    // A surface: iso-lines in u then in v.
    const Lecture& l = Dec(k).lec;
    std::vector<float> ligne;
    // For a fixed u, each column of m poles is reduced to one point, and the n points found are
    // the poles of the iso-line. With isoU = 3 the lines are at 0, 0.5 and 1; with isoU = 1 there
    // is one, at 0.
    for (int a = 0; a < l.isoU; ++a) {
        const float u = l.isoU > 1 ? float(a) / float(l.isoU - 1) : 0.0f;
        ligne.clear();
        for (int j = 0; j < n; ++j) {
            std::vector<float> colonne;
            for (int r = 0; r < m; ++r)
                colonne.insert(colonne.end(), poles + 3 * (r * n + j), poles + 3 * (r * n + j) + 3);
            float q[3];
            PointPoles(colonne.data(), m, u, q);
            ligne.insert(ligne.end(), q, q + 3);
        }
        Courbe(ligne.data(), n);
    }
    // The same with the roles exchanged. A row's poles are already contiguous, so they are used in
    // place, and the resulting curve has m poles.
    for (int b = 0; b < l.isoV; ++b) {
        const float v = l.isoV > 1 ? float(b) / float(l.isoV - 1) : 0.0f;
        ligne.clear();
        for (int r = 0; r < m; ++r) {
            float q[3];
            PointPoles(poles + 3 * r * n, n, v, q);
            ligne.insert(ligne.end(), q, q + 3);
        }
        Courbe(ligne.data(), m);
    }
}

// m is a 3 by 4 matrix stored by rows, with the translation at indices 3, 7 and 11.
void TracePointRepere(NoyauAncien& k, int i, const float* m, int genre, float x, float y, float z)
{
    Point(k, i, genre, x * m[0] + y * m[1] + z * m[2] + m[3], x * m[4] + y * m[5] + z * m[6] + m[7],
          x * m[8] + y * m[9] + z * m[10] + m[11]);
}

void TraceRepere(NoyauAncien& k, int i, const float* m)
{
    // The X axis and its arrowhead, then the Y axis and its own, as polylines.
    constexpr int P = ENR_TRACE_PREMIER, S = ENR_TRACE_SUIVANT, D = ENR_TRACE_DERNIER;
    // Four polylines in the frame's own coordinates: a shaft and a closed triangle for each axis.
    // Both tips are at 20 and both triangle bases at 14. The kinds must stay in step with the
    // points, as they decide where one polyline ends and the next begins.
    static const struct {
        float x, y, z;
        int genre;
    } points[12] = {{0, 0, 0, P}, {20, 0, 0, D}, {14, -4, 0, P}, {14, 4, 0, S}, {20, 0, 0, S}, {14, -4, 0, D},
                    {0, 0, 0, P}, {0, 14, 0, D}, {-4, 14, 0, P}, {4, 14, 0, S}, {0, 20, 0, S}, {-4, 14, 0, D}};
    for (const auto& p : points) TracePointRepere(k, i, m, p.genre, p.x, p.y, p.z);
}

// Moves the ends of the first polyline drawn for an item and leaves its inner points alone. It
// stops at the first closing record, so later polylines with the same code are not touched.
void RemplaceExtremites(NoyauAncien& k, int item, const float* premier, const float* dernier)
{
    for (EnregistrementTrajet& e : k.trajet.enregistrements) {
        if (e.code != item) continue;
        if (e.genre == ENR_TRACE_PREMIER) std::memcpy(e.valeurs, premier, 3 * sizeof(float));
        if (e.genre == ENR_TRACE_DERNIER) {
            std::memcpy(e.valeurs, dernier, 3 * sizeof(float));
            return;
        }
    }
}

// Refits the item's first polyline to an arc about C by rewriting its existing records in place;
// none are added. The turn is made in the XY plane, clockwise seen from +Z when sens is 1,
// counter-clockwise otherwise.
void RechantillonneArc(NoyauAncien& k, int item, int sens, const float* C, float r, const float* P, const float* Q)
{
    float u[3], w[3], uw[3];
    Vect3Difference(P, C, u);
    Vect3Difference(Q, C, w);
    Vect3Normalise(u);
    Vect3Normalise(w);
    Vect3Vectoriel(u, w, uw);
    float angle = std::atan2(Vect3Norme(uw), Vect3Scalaire(u, w));
    const float s = sens == 1 ? 1.0f : -1.0f;
    float wu[3];
    Vect3Vectoriel(w, u, wu);
    // atan2 gives the smaller angle, whichever way round. With P at 0 and Q at 90 degrees, sens 1
    // must go the long way, so 90 becomes 270; the other direction keeps 90.
    if (s * wu[2] < 0.0f) angle = DEUX_PI - angle;
    const int n = NombreCordes(k, angle, r);
    const float pas = s * angle / float(n);
    // -1 means the opening record has not been met yet; afterwards it is the rank of the last
    // point handled.
    int etape = -1;
    float precedent[3] = {};
    for (EnregistrementTrajet& e : k.trajet.enregistrements) {
        if (e.code != item) continue;
        // Noted before the kind is rewritten below, so that the loop still stops at the polyline's
        // former end.
        const bool dernier = e.genre == ENR_TRACE_DERNIER;
        if (e.genre == ENR_TRACE_PREMIER && etape < 0) {
            for (int c = 0; c < 3; ++c) e.valeurs[c] = C[c] - r * u[c];
            // The arc stays at the height of C, whatever height the direction to P had.
            e.valeurs[2] = C[2];
            std::memcpy(precedent, e.valeurs, sizeof precedent);
            etape = 0;
        } else if (etape >= 0 && (e.genre == ENR_TRACE_SUIVANT || e.genre == ENR_TRACE_DERNIER)) {
            ++etape;
            // Surplus records are blanked rather than removed, so the positions of the others do
            // not shift. With 9 records and n = 5, the first six carry the arc, the sixth becomes
            // the closing one, and three are blanked.
            if (etape > n) {
                e.genre = ENR_AUCUN;
            } else {
                const float dx = precedent[0] - C[0], dy = precedent[1] - C[1];
                // Each point is the previous one turned about C by one step, so the records have
                // to be visited in drawing order.
                e.valeurs[0] = C[0] + std::cos(pas) * dx + std::sin(pas) * dy;
                e.valeurs[1] = C[1] - std::sin(pas) * dx + std::cos(pas) * dy;
                e.valeurs[2] = precedent[2];
                std::memcpy(precedent, e.valeurs, sizeof precedent);
                e.genre = uint8_t(etape == n ? ENR_TRACE_DERNIER : ENR_TRACE_SUIVANT);
            }
        }
        if (dernier) break;
    }
}

void TraceParametre(NoyauAncien& k, int i)
{
    if (i < 0 || i >= NB_VARIABLES_DECLAREES) return;
    TraceSymbole(k, i);
}

void TraceMarque28(NoyauAncien& k, int i)
{
    if (EnregistrementTrace* e = NouvelEnregistrementTrace(k, i, ENR_MARQUE, float(Dec(k).lec.estampille))) (void)e;
}

// r counts trajectory records from 1. The record's code gives the item. When r or the code is out
// of range, the text stays a blank line.
void DecritItem(NoyauAncien& k, std::string& texte, int r)
{
    texte = " \n";
    if (r <= 0 || r > k.trajet.Nombre()) return;
    const int i = k.trajet.enregistrements[size_t(r - 1)].code;
    if (i < 0 || i >= int(Items(k).size())) return;
    const ItemAffichage& it = Items(k)[size_t(i)];
    const float* x = it.donnees.data();
    char l[512];
    auto TexteMenu = [&](int n) { return TexteMsgMenu(k, n); };
    switch (it.type) {
    case 0: std::snprintf(l, sizeof l, " Val. : %s = %5.3f\n", it.nom.c_str(), x[0]), texte += l; break;
    case 1:
        std::snprintf(l, sizeof l, " %s : %s\n", TexteMenu(MNU_ITEM_POINT), it.nom.c_str()), texte += l;
        std::snprintf(l, sizeof l, " %s : X %5.3f Y %5.3f Z %5.3f\n", TexteMenu(MNU_ITEM_POSITION), x[0], x[1], x[2]),
            texte += l;
        break;
    case 2:
        std::snprintf(l, sizeof l, " %s : %s\n", TexteMenu(MNU_ITEM_VECTEUR), it.nom.c_str()), texte += l;
        std::snprintf(l, sizeof l, " %s : X %5.3f Y %5.3f Z %5.3f\n", TexteMenu(MNU_ITEM_POSITION), x[0], x[1], x[2]),
            texte += l;
        std::snprintf(l, sizeof l, "          X %5.3f Y %5.3f Z %5.3f\n", x[3], x[4], x[5]), texte += l;
        break;
    case 3:
        std::snprintf(l, sizeof l, " %s : %s\n", TexteMenu(MNU_ITEM_CERCLE), it.nom.c_str()), texte += l;
        std::snprintf(l, sizeof l, "%s X %5.3f Y %5.3f Z %5.3f\n", TexteMenu(MNU_ITEM_CENTRE), x[0], x[1], x[2]),
            texte += l;
        std::snprintf(l, sizeof l, "%s R %5.3f\n", TexteMenu(MNU_ITEM_RAYON), x[3]), texte += l;
        break;
    case 4:
        std::snprintf(l, sizeof l, " %s : %s\n", TexteMenu(MNU_ITEM_COMPTEUR), it.nom.c_str()), texte += l;
        std::snprintf(l, sizeof l, "%s %d\n", TexteMenu(MNU_ITEM_NOMBRE), EntierLu(x[0], 0)), texte += l;
        break;
    case 5:
        // A first count of 1 means a single row of poles, so the item is reported in the layout of
        // type 4.
        if (EntierEgal(x[0], 1)) {
            std::snprintf(l, sizeof l, " %s : %s\n", TexteMenu(MNU_ITEM_COMPTEUR), it.nom.c_str()), texte += l;
            std::snprintf(l, sizeof l, "%s %d\n", TexteMenu(MNU_ITEM_NOMBRE), EntierLu(x[0], 0)), texte += l;
        } else {
            std::snprintf(l, sizeof l, " %s : %s\n", TexteMenu(MNU_ITEM_DRAPEAU), it.nom.c_str()), texte += l;
            std::snprintf(l, sizeof l, "%s %d\n", TexteMenu(MNU_ITEM_ENTIER), EntierLu(x[0], 0)), texte += l;
            std::snprintf(l, sizeof l, "%s %d\n", TexteMenu(MNU_ITEM_NOMBRE), EntierLu(x[1], 0)), texte += l;
        }
        break;
    case 6:
        std::snprintf(l, sizeof l, " %s : %s\n", TexteMenu(MNU_ITEM_TEXTE), it.nom.c_str()), texte += l;
        // One line for each matrix row, the last number being the translation, as TracePointRepere
        // reads it.
        for (int j = 0; j < 3; ++j) {
            std::snprintf(l, sizeof l, " %s : %4.3f %4.3f %4.3f %4.3f\n", TexteMenu(MNU_ITEM_MATRICE), x[4 * j],
                          x[4 * j + 1], x[4 * j + 2], x[4 * j + 3]);
            texte += l;
        }
        break;
    default: std::snprintf(l, sizeof l, "%s %s\n", TexteMenu(MNU_ITEM_AUTRE), it.nom.c_str()), texte += l; break;
    }
}

void ConstruitBoite(ZBMaillage& objet, const float* a, const float* b, int couleur)
{
    MaillageBoite(&objet, a, b, couleur);
}

// Returns x, y pairs around a full circle, the last point repeating the first: 5 points are at 0,
// 90, 180, 270 and 360 degrees. A count of 0 derives it from the tolerance. At least 2 are made,
// because the angle is divided by the count less one.
std::vector<float> PointsCercle(float rayon, float tolerance, int nombre)
{
    if (nombre == 0) nombre = NombrePasArc(DEUX_PI, rayon, tolerance, 0);
    if (nombre < 2) nombre = 2;
    std::vector<float> p;
    p.reserve(size_t(2 * nombre));
    for (int i = 0; i < nombre; ++i) {
        const float a = DEUX_PI * float(i) / float(nombre - 1);
        p.push_back(rayon * std::cos(a));
        p.push_back(rayon * std::sin(a));
    }
    return p;
}

void ConstruitCylindre(ZBMaillage& objet, const float* dimensions, int couleur, float tolerance)
{
    // dimensions: first radius, first height, second radius, second height.
    MaillageInit(&objet);
    const float r1 = dimensions[0], h1 = dimensions[1];
    // A second radius of 0.001 or less means none was given, and the first is reused: a straight
    // cylinder instead of a cone.
    const float r2 = dimensions[2] > 0.001f ? dimensions[2] : r1, h2 = dimensions[3];
    const std::vector<float> c1 = PointsCercle(r1, tolerance, 0);
    const int n = int(c1.size() / 2);
    // The second circle takes the first one's count, whatever its own radius would call for,
    // because the facets join points of equal rank.
    const std::vector<float> c2 = PointsCercle(r2, tolerance, n);
    for (int i = 0; i < n; ++i)
        MaillageAjoutePoint(&objet, i == 0 ? 1 : (i == n - 1 ? 3 : 2), couleur, c1[size_t(2 * i)],
                            c1[size_t(2 * i + 1)], h1);
    for (int i = 0; i < n; ++i)
        MaillageAjoutePoint(&objet, i == 0 ? 1 : (i == n - 1 ? 3 : 2), couleur, c2[size_t(2 * i)],
                            c2[size_t(2 * i + 1)], h2);
    ZBGroupeFaces g;
    ZBListeFacettesInit(&g, couleur);
    // n points give n - 1 facets, and the repeated last point closes the side. The corners go
    // along the first circle and back along the second, so they follow the facet's outline. No end
    // faces are added here.
    for (int i = 0; i + 1 < n; ++i) {
        const float a[3] = {c1[size_t(2 * i)], c1[size_t(2 * i + 1)], h1};
        const float b[3] = {c1[size_t(2 * i + 2)], c1[size_t(2 * i + 3)], h1};
        const float c[3] = {c2[size_t(2 * i + 2)], c2[size_t(2 * i + 3)], h2};
        const float e[3] = {c2[size_t(2 * i)], c2[size_t(2 * i + 1)], h2};
        ZBAjouteFacette(&g, a, b, c, e);
    }
    objet.patches.push_back(g);
    MaillageFinalise(&objet);
}

// Adds the offset to each 3D point, then projects it to 2D. projection holds an x, y pair for each
// input axis: 1, 0, 0, 1, 0, 0 keeps X and Y and drops Z. sortie is cleared first, so it must not
// be the contour itself.
void TraceContourTransforme(NoyauAncien&, const float* projection, const float* decalage,
                            const std::vector<float>& contour, std::vector<float>& sortie)
{
    sortie.clear();
    for (size_t i = 0; i + 2 < contour.size() + 2 && i + 2 < contour.size() + 1; i += 3) {
        // Drops an incomplete last point: 4 input values give one projected point.
        if (i + 2 >= contour.size()) break;
        float x = 0, y = 0;
        for (int j = 0; j < 3; ++j) {
            const float v = decalage[j] + contour[i + size_t(j)];
            x += projection[2 * j] * v;
            y += projection[2 * j + 1] * v;
        }
        sortie.push_back(x);
        sortie.push_back(y);
    }
}

// Copies a mesh in a single colour. The target is initialised before the source is read, so the
// two must be distinct objects.
void CopieContour(const ZBMaillage& contour, ZBMaillage& objet, int couleur)
{
    MaillageInit(&objet);
    // Points with code 3, the closing code in ConstruitCylindre, are copied with code 2, the one
    // used there for inner points.
    for (const PointMaillage& p : contour.points)
        MaillageAjoutePoint(&objet, p.code == 3 ? 2 : p.code, couleur, p.x, p.y, p.z);
    objet.patches = contour.patches;
    for (ZBGroupeFaces& g : objet.patches) g.couleur = int16_t(couleur);
    MaillageFinalise(&objet);
}
