/*
 * Fills the rows of the kernel tool table, derives each defined row's angles, position and link
 * from the values set in it, and answers queries on radii and offsets. The definitions share one
 * sequence that resets the row, sets its values, raises the count of rows, then recomputes
 * positions and links for the whole table. State lives in the kernel: the table, the count, the
 * correction modes and the current tools. The derived fields are snapshots, so a caller that edits
 * a setting, number or genre directly must run the position or link pass again before relying on
 * them.
 */
#include "engines/zbuffer/tooltable/ZBTableOutils.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engines/zbuffer/kernel/ZBGeometrie.h"
#include "engines/zbuffer/kernel/ZBNoyau.h"
#include "engines/zbuffer/tooltable/ZBDecodeurAncien.h"

namespace {

constexpr double DEG = 0.017453292519943295;

// Any row of the table, even beyond the current count, because a definition has to reach a row
// before the count includes it. Queries go through Valide instead.
ZBOutil* Ligne(const ZBEtatNoyau& k, int ligne)
{
    if (!k.ZBOutils || ligne < 0 || ligne >= ZB_NB_LIGNES_OUTILS) return nullptr;
    return &k.ZBOutils->lignes[ligne];
}

// A defined row: 0 to ZBNbOutils - 1.
const ZBOutil* Valide(const ZBEtatNoyau& k, int ligne) { return ligne < k.ZBNbOutils ? Ligne(k, ligne) : nullptr; }

// Resets a row to its defaults, keeping its texts.
void Raz(ZBOutil& o)
{
    // Numbers, genre, link and nose position go back to their defaults, so whatever a definition
    // wants to keep must be read before this runs.
    ZBOutil defaut;
    defaut.nom = o.nom;
    defaut.fichierAttachement = o.fichierAttachement;
    defaut.fichierOutil = o.fichierOutil;
    defaut.fichierOutilTour = o.fichierOutilTour;
    o = defaut;
}

// The shared steps of the three definitions around the values of each.
template <class F>
int Definit(ZBEtatNoyau& k, int ligne, F&& valeurs)
{
    ZBOutil* o = Ligne(k, ligne);
    if (!o) return 0;
    // Comes before the reset because the release reads the row's genre and link to find the other
    // display it must empty.
    ZBLibereAffichageOutil(k, ligne);
    Raz(*o);
    valeurs(*o);
    // These common values are written after the specific ones and win over them; of the texts,
    // only the two tool file names survive a redefinition.
    o->numero = 99;
    o->valeurLimite = 1000000.0f;
    o->nom = "ref";
    o->fichierAttachement = "ar";
    // Defining row 3 of an empty table gives a count of 4, so rows 0 to 2 become valid too. The
    // two passes below loop up to this count and therefore need it raised first.
    if (ligne >= k.ZBNbOutils) k.ZBNbOutils = ligne + 1;
    ZBCalculePositionsOutils(k);
    ZBLieOutils(k);
    return 1;
}

} // namespace

// The bounds 30 and 60 are the names of families, not members of them: as types they give -1, like
// 0.
int ZBFamilleType(int type)
{
    if (type >= 1 && type <= 29) return 0;
    if (type >= 31 && type <= 59) return 30;
    if (type >= 61 && type <= 69) return 60;
    return -1;
}

int ZBFamilleOutil(const ZBEtatNoyau& k, int ligne)
{
    const ZBOutil* o = Valide(k, ligne);
    return o ? ZBFamilleType(o->type) : -1;
}

// Total length equals cutting length and shank radius equals cutter radius, so nothing stands
// above the cutting part until the caller raises longueurTotale.
int ZBDefinitFraise(ZBEtatNoyau& k, int ligne, float longueur, float rayon, float rayonBout)
{
    return Definit(k, ligne, [&](ZBOutil& o) {
        o.type = 1;
        o.longueurCoupe = longueur;
        o.rayon = rayon;
        o.rayonBout = rayonBout;
        o.rayonQueue = rayon;
        o.longueurTotale = longueur;
        o.hauteurAffichage = longueur;
    });
}

// Type 36 belongs to the turning family, but its setting is copied to the position unturned. With
// x = 40 and y = 3 the position is (0, 3), the reference point is (-40, 0) and the tip offset
// comes out as (40, 3, 0).
int ZBDefinitForet(ZBEtatNoyau& k, int ligne, float rayon, float x, float y)
{
    return Definit(k, ligne, [&](ZBOutil& o) {
        o.type = 36;
        o.longueurCoupe = x;
        o.rayon = rayon;
        o.rayonQueue = rayon;
        o.longueurTotale = x;
        o.hauteurAffichage = x;
        o.positionReglage[0] = 0.0f;
        o.positionReglage[1] = y;
    });
}

int ZBDefinitPlaquette(ZBEtatNoyau& k, int ligne, float taille, float rayonBout, float x, float y)
{
    // The nose position set just before survives the reset of the row.
    const ZBOutil* avant = Ligne(k, ligne);
    const int bec = avant ? avant->positionBec : 0;
    return Definit(k, ligne, [&](ZBOutil& o) {
        o.type = 31;
        o.longueurCoupe = taille;
        o.rayon = taille;
        o.rayonBout = rayonBout;
        o.rayonQueue = taille;
        o.longueurTotale = 0.0f;
        o.hauteurAffichage = 100.0f;
        o.positionReglage[0] = x;
        o.positionReglage[1] = y;
        o.positionBec = bec;
    });
}

// The link is not recomputed here: the current tool is taken from the link as it stood, and
// ZBLieOutils must run for links to follow the new number.
int ZBNommeOutil(ZBEtatNoyau& k, int ligne, int numero, int, int, const char* nom)
{
    ZBOutil* o = Ligne(k, ligne);
    if (!o) return 0;
    o->numero = numero;
    o->nom = nom ? nom : "";
    k.ZBOutilsCourants[0] = o->genre > 1 ? o->lien : ligne;
    return 1;
}

// Only stores the number; the position changes at the next ZBCalculePositionsOutils. Set before an
// insert's definition it is kept, while a cutter's or drill's definition clears it.
void ZBFixePositionBec(ZBEtatNoyau& k, int ligne, int numero)
{
    if (ZBOutil* o = Ligne(k, ligne)) o->positionBec = numero;
}

void ZBFixeCorrecteurs(ZBEtatNoyau& k, int mode, int correctionLongueur)
{
    k.ZBModeCorrection = mode;
    k.ZBCorrectionLongueur = correctionLongueur;
}

// Parts and combined rows look for the row of genre 1 with their number, a row of genre 1 looks
// for its combined row, and a lone row gets -1. The first match in row order wins when numbers
// repeat. The table must exist.
void ZBLieOutils(ZBEtatNoyau& k)
{
    const int n = k.ZBNbOutils;
    ZBOutil* lignes = k.ZBOutils->lignes;
    for (int r = 0; r < n; ++r) {
        ZBOutil& o = lignes[r];
        o.lien = -1;
        const int cherche = o.genre > 1 ? 1 : (o.genre == 1 ? 3 : 0);
        if (!cherche) continue;
        for (int j = 0; j < n; ++j)
            if (lignes[j].numero == o.numero && lignes[j].genre == cherche) {
                o.lien = j;
                break;
            }
    }
}

int ZBOutilAffiche(const ZBEtatNoyau& k, int ligne)
{
    const ZBOutil* o = Valide(k, ligne);
    if (o && ZBFamilleType(o->type) == 0 && o->lien >= 0) return o->lien;
    return ligne;
}

// For an insert this undoes the reference point added to its position, leaving the setting less
// the nose offset. A sharp square of 10 set at (30, 0) with no turn has reference (-5, -5) and
// position (25, -5), which gives (30, 0) again.
void ZBDecalagePointe(const ZBEtatNoyau& k, int ligne, float* out)
{
    out[0] = out[1] = out[2] = 0.0f;
    const ZBOutil* o = Valide(k, ligne);
    if (!o) return;
    const int famille = ZBFamilleType(o->type);
    if (famille == 0 || famille == 60) {
        out[2] = o->position[0] + o->longueurTotale;
    } else if (famille == 30) {
        float p[2];
        ZBPointReferencePlaquette(k, ligne, p);
        out[0] = o->position[0] - p[0];
        out[1] = o->position[1] - p[1];
    }
}

float ZBRayonNominal(const ZBEtatNoyau& k, int ligne)
{
    const ZBOutil* o = Valide(k, ligne);
    if (!o) return 0.0f;
    const int t = o->type;
    if ((t >= 1 && t <= 3) || (t >= 5 && t <= 11) || t == 35 || t == 36) return o->rayon;
    if ((t >= 31 && t <= 34) || (t >= 37 && t <= 39)) return o->rayonBout;
    return 0.0f;
}

// With a radius of 5, mode 2 and a corrector value of 0.1 give 5.1, whereas mode 3 takes the
// corrector value as the radius itself. Corrector 0 means no correction, and the sign of the
// number is ignored.
float ZBRayonCorrige(const ZBEtatNoyau& k, int ligne)
{
    const ZBOutil* o = Valide(k, ligne);
    if (!o) return 0.0f;
    const int famille = ZBFamilleType(o->type);
    if (famille == 30) return o->type == 36 ? o->rayon : 0.0f;
    if (famille != 0) return 0.0f;
    const int n = std::abs(o->correcteur);
    switch (k.ZBModeCorrection) {
    case 2: return n == 0 ? o->rayon : o->rayon + ZBValeurCorrecteurOpposee(k, ligne, n);
    case 3: return n == 0 ? o->rayon : ZBValeurCorrecteur(k, ligne, n);
    default: return o->rayon;
    }
}

float ZBCorrectionRayon(const ZBEtatNoyau& k, int ligne)
{
    const ZBOutil* o = Valide(k, ligne);
    if (!o || ZBFamilleType(o->type) != 0) return 0.0f;
    const int n = std::abs(o->correcteur);
    switch (k.ZBModeCorrection) {
    case 2: return n == 0 ? 0.0f : ZBValeurCorrecteurOpposee(k, ligne, n);
    // Mode 3 hands back the full radius, not a difference from the nominal one; with corrector 0
    // that is the row's own radius.
    case 3: return ZBRayonCorrige(k, ligne);
    default: return 0.0f;
    }
}

void ZBTournePoint2D(float* point, float degres)
{
    const double a = degres * DEG;
    const float c = float(std::cos(a)), s = float(std::sin(a));
    // Both results need the old coordinates, so neither is written back until both are computed.
    const float x = point[0] * c - point[1] * s;
    const float y = point[0] * s + point[1] * c;
    point[0] = x;
    point[1] = y;
}

// The centre of the nose arc relative to the insert's centre: the distance from centre to sharp
// corner, less the radius over the sine of half the corner angle, then turned to the corner's
// direction. It reads o->angle, which must be up to date. For a square of 20 with radius 0.8,
// unturned, both coordinates are 0.8 - 10 = -9.2.
void ZBPointReferencePlaquette(const ZBEtatNoyau& k, int ligne, float* out)
{
    out[0] = out[1] = 0.0f;
    const ZBOutil* o = Valide(k, ligne);
    if (!o) return;
    const float t = o->longueurCoupe, b = o->rayonBout, a = o->angle;
    auto d = [](double degres) { return degres * DEG; };
    switch (o->type) {
    case 31:
        out[0] = out[1] = b - t / 2.0f;
        ZBTournePoint2D(out, a);
        break;
    case 32:
        out[1] = float((2.0 / 3.0) * t * std::cos(d(30)) - b / std::sin(d(30)));
        ZBTournePoint2D(out, a + 150.0f);
        break;
    case 33:
        // An angle of a full turn or more selects the other corner of the rhombus, with a half
        // angle of 50 instead of 40 degrees. The turn below applies to both cases.
        if (std::fabs(a) >= 360.0f)
            out[0] = float(t * std::cos(d(50)) - b / std::sin(d(50)));
        else
            out[1] = float(t * std::cos(d(40)) - b / std::sin(d(40)));
        ZBTournePoint2D(out, a + 140.0f);
        break;
    case 34:
        out[1] = float(t * std::cos(d(27.5)) - b / std::sin(d(27.5)));
        ZBTournePoint2D(out, a + 152.5f);
        break;
    case 36: out[0] = -o->longueurTotale; break;
    case 38:
        out[1] = float(t * std::cos(d(17.5)) - b / std::sin(d(17.5)));
        ZBTournePoint2D(out, a + 162.5f);
        break;
    case 39:
        out[1] = float(t * std::cos(d(10)) / std::cos(d(30)) - b / std::sin(d(40)));
        ZBTournePoint2D(out, a + 150.0f);
        break;
    default: break;
    }
}

// Turns clockwise, the opposite sense to ZBTournePoint2D, and copies the point as it is for a
// negative angle.
void ZBTournePointDegres(const float* point, float degres, float* out)
{
    if (degres < 0.0f) {
        out[0] = point[0];
        out[1] = point[1];
        return;
    }
    const double a = degres * DEG;
    const float c = float(std::cos(a)), s = float(std::sin(a));
    const float x = c * point[0] + s * point[1];
    const float y = -s * point[0] + c * point[1];
    out[0] = x;
    out[1] = y;
}

void ZBDecalageBec(const ZBEtatNoyau& k, int ligne, int position, float* out, bool tourne)
{
    out[0] = out[1] = 0.0f;
    const ZBOutil* o = Ligne(k, ligne);
    if (!o || o->type < 31 || o->type > 39 || o->type == 36) return;
    // The nose number is translated to the index of its first match in the kernel's table; a
    // number not found there is used directly.
    int bec = position;
    for (int i = 0; i < 10; ++i)
        if (k.ZBCorrespondanceBecs[i] == position) {
            bec = i;
            break;
        }
    const float a = o->type == 35 ? o->rayon : o->rayonBout;
    // Indices 1 to 4 shift along both axes and 5 to 8 along one. Index 3 with a nose radius of 0.8
    // gives (0.8, 0.8) before any turn.
    static const int signes[9][2] = {{0, 0}, {-1, -1}, {1, -1}, {1, 1}, {-1, 1}, {-1, 0}, {0, -1}, {1, 0}, {0, 1}};
    if (bec < 1 || bec > 8) return;
    float x = signes[bec][0] * a, y = signes[bec][1] * a;
    if (tourne && o->angleTourelle >= 0.0f) {
        const double t = (90.0 - o->angleTourelle) * DEG;
        const float c = float(std::cos(t)), s = float(std::sin(t));
        const float xt = c * x - s * y, yt = c * y + s * x;
        x = xt;
        y = yt;
    }
    out[0] = x;
    out[1] = y;
}

void ZBAppliqueDecalagesBec(ZBEtatNoyau& k)
{
    for (int r = 0; r < k.ZBNbOutils; ++r) {
        ZBOutil& o = k.ZBOutils->lignes[r];
        float d[2];
        ZBDecalageBec(k, r, o.positionBec, d, true);
        o.position[0] += d[0];
        o.position[1] += d[1];
        o.positionBec = 0;
    }
}

void ZBCalculePositionsOutils(ZBEtatNoyau& k)
{
    // This clears every defined row's nose number, so the loop below then subtracts no nose
    // offset.
    if (k.ZBCorrectionLongueur) ZBAppliqueDecalagesBec(k);
    for (int r = 0; r < k.ZBNbOutils; ++r) {
        ZBOutil& o = k.ZBOutils->lignes[r];
        const bool tour = ZBFamilleType(o.type) == 30;
        const float t = o.angleTourelle;
        if (tour && t >= 0.0f) {
            // A turret angle of 90 degrees leaves the base angle unchanged, and 0 adds a quarter
            // turn. This is set before the reference point is asked for below, since that is
            // computed from it.
            o.angle = 90.0f - t + o.angleBase;
            o.angleAffichage = 90.0f - t + o.angleAffichageBase;
        } else {
            o.angle = o.angleBase;
            o.angleAffichage = o.angleAffichageBase;
        }
        if (!tour || o.type == 36 || o.type == 40) {
            o.position[0] = o.positionReglage[0];
            o.position[1] = o.positionReglage[1];
            continue;
        }
        float R[2], b[2] = {0.0f, 0.0f};
        ZBPointReferencePlaquette(k, r, R);
        if (o.positionBec != 0) ZBDecalageBec(k, r, o.positionBec, b, true);
        float reglage[2] = {o.positionReglage[0], o.positionReglage[1]};
        if (t >= 0.0f) ZBTournePointDegres(o.positionReglage, 90.0f - t, reglage);
        o.position[0] = R[0] + reglage[0] - b[0];
        o.position[1] = R[1] + reglage[1] - b[1];
    }
}

// Carrier 0 brings a point back to itself, within rounding, when its rotation can be inverted;
// otherwise the identity stands in for the inverse. A carrier number out of range is clamped to
// the nearest one.
void ZBPlaceParPorteOutil(const ZBEtatNoyau& k, int porte, const float* point, float* out)
{
    const ZBChaineMachine& c = k.ZBChaine;
    const float* mh = c.portes[std::clamp(porte, 0, ZB_NB_PORTES_OUTIL - 1)].rotation;
    float inverse[9], q[3];
    VecteurMat33(point, mh, q);
    if (ZBInverse33EnPlace(c.portes[0].rotation, inverse) != 0) Mat33Identite(inverse);
    VecteurMat33(q, inverse, out);
}

void ZBLibereAffichageOutil(ZBEtatNoyau& k, int ligne)
{
    ZBOutil* o = Ligne(k, ligne);
    if (!o) return;
    ZBVideObjetAffichage(&k.ZBOutils->affichagesOutils[ligne]);
    ZBVideObjetAffichage(&k.ZBOutils->affichagesAttachements[ligne]);
    // The link is checked against the table size before it is used as an index, as -1 marks an
    // unlinked part.
    if (o->genre == 2 && o->lien >= 0 && o->lien < ZB_NB_LIGNES_OUTILS)
        ZBVideObjetAffichage(&k.ZBOutils->affichagesOutils[o->lien]);
}

void ZBLibereOutil(ZBEtatNoyau& k, int ligne)
{
    ZBOutil* o = Ligne(k, ligne);
    if (!o) return;
    ZBLibereAffichageOutil(k, ligne);
    o->nom.Empty();
    o->fichierAttachement.Empty();
    o->fichierOutil.Empty();
    o->fichierOutilTour.Empty();
}

void ZBLibereTousOutils(ZBEtatNoyau& k)
{
    if (!k.ZBOutils) return;
    for (int r = 0; r < ZB_NB_LIGNES_OUTILS; ++r) {
        ZBLibereOutil(k, r);
        // The row is reset only after its release, which still needs its genre and link. All rows
        // are covered, not just those below the count.
        k.ZBOutils->lignes[r] = ZBOutil{};
    }
    k.ZBNbOutils = 0;
}

void ZBReinitialiseOutils(ZBEtatNoyau& k)
{
    ZBLibereTousOutils(k);
    // Rows start at 0, so -1 stands for no tool; this is done even when there is no table.
    for (int i = 0; i < ZB_NB_OUTILS_COURANTS; ++i) k.ZBOutilsCourants[i] = k.ZBOutilsPortes[i] = -1;
}
