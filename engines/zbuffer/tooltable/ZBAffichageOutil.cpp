/*
 * Builds and caches the drawable geometry of tool table rows. ZBAffichagesOutil is the way in: it
 * hands out pointers into the table's two display arrays and runs a builder when the slot's
 * capacite is 0. ZBAffichageOutil then chooses by tool type between a revolved profile, a CAD file
 * and an insert prism, appending wires and faces to the same object. The builders set capacite to
 * 1 before they draw, so a row whose file can't be read keeps an empty display instead of being
 * read again at the next request.
 */
#include "engines/zbuffer/tooltable/ZBAffichageOutil.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engines/zbuffer/kernel/ZBGeometrie.h"
#include "engines/zbuffer/kernel/ZBModeles.h"
#include "engines/zbuffer/kernel/ZBNoyau.h"
#include "engines/zbuffer/kernel/ZBObjetAffichage.h"
#include "engines/zbuffer/tiles/ZBEcran.h"
#include "engines/zbuffer/tooltable/ZBDossierOutils.h"
#include "engines/zbuffer/tooltable/ZBProfilOutil.h"
#include "engines/zbuffer/tooltable/ZBTableOutils.h"

namespace {

constexpr double PI = 3.14159265358979323846;

// Guards the functions that index the table by row; it also covers a kernel with no table loaded,
// so they may dereference ZBOutils right after it.
bool Valide(const ZBEtatNoyau& k, int ligne) { return k.ZBOutils && ligne >= 0 && ligne < k.ZBNbOutils; }

bool Parmi(int type, std::initializer_list<int> types)
{
    return std::find(types.begin(), types.end(), type) != types.end();
}

// Rows of genre 1 get their outline from the assembly routine, other rows from their own data. The
// wires and the faces both come through here, so they follow the same outline and differ by
// tolerance alone.
std::vector<ZBPointProfil> Profil(ZBEtatNoyau& k, int ligne, float tolerance)
{
    return k.ZBOutils->lignes[ligne].genre == 1 ? ZBProfilAssemblage(k, ligne, tolerance)
                                                : ZBProfilOutil(k, ligne, tolerance);
}

// Starts from 0, so an empty profile gives 0. The widest point sets the number of steps round the
// axis, which narrower points then share.
float RayonMax(const std::vector<ZBPointProfil>& p)
{
    float r = 0.0f;
    for (const ZBPointProfil& q : p) r = std::max(r, q.r);
    return r;
}

// A CAD file read into a display: 0 read, 1 not.
int LitCAO(ZBEtatNoyau& k, const std::string& chemin, ZBObjetAffichage* objet, int couleur1, int couleur2,
           float tolerance)
{
    return ZBLitFichierCAO(k, chemin.c_str(), objet, couleur1, couleur2, tolerance);
}

// A circle of `pieces` pieces of radius r at height z as a polyline.
void Cercle(const ZBEtatNoyau& k, ZBObjetAffichage* o, int pieces, float r, float z, int couleur)
{
    const std::vector<float> c = ZBContourPlaquette(k, 2, r, 0.0f, 0.0f, pieces);
    ZBTracePolyligne(o, int(c.size() / 2), c.data(), z, couleur);
}

// The shank of a cutter between its cutting height and its top, or the circle at the top of
// the cutting part.
void Queue(ZBEtatNoyau& k, int ligne, ZBObjetAffichage* o)
{
    const ZBOutil& t = k.ZBOutils->lignes[ligne];
    const float q = (t.type == 5 || t.type == 11) ? t.hauteurAffichage : t.longueurCoupe;
    const float z0 = t.longueurTotale;
    const float R = t.type == 1 ? ZBRayonCorrige(k, ligne) : t.rayonQueue;
    const float d = t.genre == 2 ? t.position[0] : 0.0f;
    const int couleur = k.ZBCouleurNonCoupante;
    // A shank without radius or without height would give degenerate faces, so a single circle
    // closes the cutting part instead; types 8 and 9 get neither.
    if (R > 0.001f && z0 != q) {
        // The finer contour serves the two rings and the faces, the coarser one the straight lines
        // between them, which keeps the wire sparse.
        const std::vector<float> douze = ZBContourPlaquette(k, 2, R, 0.0f, 0.0f, 12);
        const std::vector<float> six = ZBContourPlaquette(k, 2, R, 0.0f, 0.0f, 6);
        const int n = int(douze.size() / 2);
        ZBTracePolyligne(o, n, douze.data(), d + z0, couleur);
        ZBTraceSegments(o, int(six.size() / 2), six.data(), d + z0, six.data(), d + q, couleur);
        ZBTracePolyligne(o, n, douze.data(), d + q, couleur);
        ZBFacesBande(o, n, douze.data(), d + q, douze.data(), d + z0, couleur);
    } else if (t.type != 8 && t.type != 9) {
        Cercle(k, o, 12, ZBRayonCorrige(k, ligne), d + q, couleur);
    }
}

} // namespace

// Gives the negated centre of the bounding box, ready to be used as a translation: x from 2 to 10
// gives out[0] = -6. The start bounds take coordinates to lie within plus or minus 1000000; with n
// = 0 they cancel out and the shift is zero.
void ZBCentreContour(int n, const float* p, float* out)
{
    float xmin = 1000000.0f, xmax = -1000000.0f, ymin = 1000000.0f, ymax = -1000000.0f;
    for (int i = 0; i < n; ++i) {
        xmin = std::min(xmin, p[2 * i]);
        xmax = std::max(xmax, p[2 * i]);
        ymin = std::min(ymin, p[2 * i + 1]);
        ymax = std::max(ymax, p[2 * i + 1]);
    }
    out[0] = -(xmax + xmin) / 2.0f;
    out[1] = -(ymax + ymin) / 2.0f;
    out[2] = 0.0f;
}

void ZBMeridiensOutil(ZBEtatNoyau& k, ZBObjetAffichage* o, int ligne, float tolerance)
{
    if (!Valide(k, ligne)) return;
    const std::vector<ZBPointProfil> p = Profil(k, ligne, tolerance);
    if (p.size() < 2) return; // a profile of fewer than two points draws nothing
    const int c = ZBNombrePasArc(float(2.0 * PI), RayonMax(p), tolerance, 12);
    // Twelve half-planes, 30 degrees apart.
    for (int i = 0; i < 12; ++i) ZBTraceMeridien(k, o, int(p.size()), p.data(), float(i * PI / 6.0));
    // Two successive points less than 0.001 apart mark a joint of the profile. For (r, z) points
    // (5, 0), (5, 20), (5, 20), (8, 20) one circle is drawn, at the third point, in the colour its
    // coupe selects.
    for (size_t j = 1; j < p.size(); ++j)
        if (std::hypot(p[j].r - p[j - 1].r, p[j].z - p[j - 1].z) < 0.001f)
            Cercle(k, o, c, p[j].r, p[j].z, p[j].coupe > 0.5f ? k.ZBCouleurCoupante : k.ZBCouleurNonCoupante);
}

void ZBFacesOutil(ZBEtatNoyau& k, ZBObjetAffichage* o, int ligne, float tolerance)
{
    if (!Valide(k, ligne)) return;
    const std::vector<ZBPointProfil> p = Profil(k, ligne, tolerance);
    if (p.size() < 2) return; // a profile of fewer than two points draws nothing
    const int c = ZBNombrePasArc(float(2.0 * PI), RayonMax(p), tolerance, 12);
    const double e = 2.0 * PI / c;
    // Both angles are computed from the strip number rather than summed up, so the end of strip f
    // and the start of strip f + 1 are the same float and no gap opens between them. With c = 12 a
    // strip spans 30 degrees.
    for (int f = 1; f <= c; ++f) ZBFacesRevolution(k, o, int(p.size()), p.data(), float(f * e), float((f - 1) * e));
}

// Appends to the object without clearing it, so several inserts can share one display. Type 37
// takes its outline from a file, other types compute it from the row; an empty outline adds
// nothing.
void ZBAffichagePlaquette(ZBEtatNoyau& k, int ligne, ZBObjetAffichage* o, const float* reference)
{
    if (!Valide(k, ligne)) return;
    const ZBOutil& t = k.ZBOutils->lignes[ligne];
    const float h = -t.rayon;
    std::vector<float> contour =
        t.type == 37 ? ZBLitFichierOutil(k, ligne, 2)
                     : ZBContourPlaquette(k, t.type, ZBRayonNominal(k, ligne), t.longueurCoupe, t.angle);
    const int n = int(contour.size() / 2);
    if (n == 0) return;
    if (t.type == 37) {
        float centre[3];
        ZBCentreContour(n, contour.data(), centre);
        // Moves what the object already holds, such as a CAD body read earlier; the outline added
        // further down is not moved by it.
        ZBTranslateObjet(o, centre);
    }
    float bec[2];
    ZBDecalageBec(k, ligne, t.positionBec, bec, true);
    float repere[3], sommet[3] = {0.0f, 0.0f, 0.0f};
    // A genre 2 row is part of a larger tool, so its outline is carried to its setting position
    // relative to the drawn row's reference point. Other rows keep their outline where it is.
    if (t.genre == 2) {
        float s[2] = {t.positionReglage[0], t.positionReglage[1]};
        // A negative angle means no turn; at 90 the turn is zero as well.
        if (t.angleTourelle >= 0.0f) ZBTournePoint2D(s, 90.0f - t.angleTourelle); // clockwise by t - 90
        float propre[2], lie[2] = {0.0f, 0.0f};
        ZBPointReferencePlaquette(k, ligne, propre);
        // When the row is linked to another, that row's nose offset is taken off; lien must then
        // be a row of the table.
        if (t.lien >= 0) ZBDecalageBec(k, t.lien, k.ZBOutils->lignes[t.lien].positionBec, lie, true);
        // With s = 10, propre = 2, reference = 5, lie = 1 and bec = 0.4 the shift is 12.4, while
        // the marker goes to 14. Seen from the outline the marker is at 1.6, that is propre - bec,
        // the same place the other branch gives a row drawn with its own reference point.
        const float dx = s[0] - propre[0] + reference[0] - lie[0] + bec[0];
        const float dy = s[1] - propre[1] + reference[1] - lie[1] + bec[1];
        for (int i = 0; i < n; ++i) {
            contour[size_t(2 * i)] += dx;
            contour[size_t(2 * i + 1)] += dy;
        }
        repere[0] = s[0] + reference[0] - lie[0];
        repere[1] = s[1] + reference[1] - lie[1];
        // The apex of the face fan has to follow the outline, otherwise the fan would stretch back
        // to the origin.
        sommet[0] = dx;
        sommet[1] = dy;
    } else {
        repere[0] = reference[0] - bec[0];
        repere[1] = reference[1] - bec[1];
    }
    repere[2] = reference[2];
    const int couleur = k.ZBCouleurCoupante;
    ZBAjoutePoint(o, repere, couleur);
    ZBTracePolyligne(o, n, contour.data(), 0.0f, couleur);
    ZBTracePolyligne(o, n, contour.data(), h, couleur);
    ZBTraceSegments(o, n, contour.data(), 0.0f, contour.data(), h, couleur);
    ZBFacesBande(o, n, contour.data(), 0.0f, contour.data(), h, couleur);
    // The fan covers the z = 0 side; the far side at h has its outline but no faces of its own.
    ZBFacesEventail(o, n, contour.data(), 0.0f, sommet, couleur);
}

// Appends to the object and leaves it as it is for an unknown type or row. The CAD branches read
// their file before anything else is drawn, because the read starts the object afresh and would
// drop earlier geometry.
void ZBAffichageOutil(ZBEtatNoyau& k, int ligne, ZBObjetAffichage* o)
{
    if (!Valide(k, ligne)) return;
    const ZBOutil& t = k.ZBOutils->lignes[ligne];
    const float tr = k.ZBToleranceRevolution;
    const int type = t.type;
    std::string dossier;
    if (Parmi(type, {1, 2, 3, 5, 6, 7, 8, 9, 11, 36, 61})) {
        // The wires use a fifth of the face tolerance, so curves look smooth even where the faces
        // are coarser.
        ZBMeridiensOutil(k, o, ligne, 0.2f * tr);
        ZBFacesOutil(k, o, ligne, tr);
        Queue(k, ligne, o);
        if (type == 36) ZBTransformeObjet(o, k.ZBChaine.W0);
    } else if (type == 10) {
        ZBDossierOutils(dossier);
        std::string nom = dossier + static_cast<const char*>(t.fichierOutil);
        // Written through the table because t is a const reference; t names the same row, so the
        // test below already sees the new value. It has to be set before the profile is asked for,
        // and 0 leaves the display empty.
        k.ZBOutils->lignes[ligne].typeFichier = t.fichierOutil.IsEmpty() ? 0 : ZBTypeFichierCAO(nom);
        if (t.typeFichier == 0) return;
        ZBMeridiensOutil(k, o, ligne, 0.2f * tr);
        ZBFacesOutil(k, o, ligne, tr);
    } else if (type == 4 || type == 40) {
        ZBDossierOutils(dossier);
        if (t.fichierOutil.IsEmpty() ||
            LitCAO(k, dossier + static_cast<const char*>(t.fichierOutil), o, k.ZBCouleurCoupante,
                   k.ZBCouleurNonCoupante, k.ZBToleranceContour / 5.0f) != 0) {
            // A read that fails midway may leave part of the geometry, so the object is emptied.
            o->commandes.clear();
            o->groupes.clear();
            return;
        }
        if (t.genre == 3) {
            const float v[3] = {0.0f, 0.0f, -t.position[0]};
            ZBTranslateObjet(o, v);
        }
    } else if ((type >= 31 && type <= 35) || (type >= 37 && type <= 39)) {
        ZBDossierAttachements(dossier);
        const bool lu = !t.fichierOutil.IsEmpty() &&
                        LitCAO(k, dossier + static_cast<const char*>(t.fichierOutil), o, k.ZBCouleurNonCoupante,
                               k.ZBCouleurNonCoupante, k.ZBToleranceContour / 5.0f) == 0;
        // Unlike types 4 and 40, a missing or unreadable body does not end the drawing: the insert
        // prism is still added to the emptied object.
        if (!lu) {
            o->commandes.clear();
            o->groupes.clear();
        } else if (t.angleAffichage != 0.0f) {
            // The body is turned before the inserts are added, so they keep their own orientation.
            float m[9];
            Mat33Rotation(3, -t.angleAffichage, m);
            ZBTransformeObjet(o, m);
            ZBBoiteObjet(o);
        }
        float p[3] = {0.0f, 0.0f, 0.0f};
        ZBPointReferencePlaquette(k, ligne, p);
        ZBAffichagePlaquette(k, ligne, o, p);
        // Genre 2 rows with the same tool number are further inserts of this tool. They receive
        // the same p, which ties them to the drawn row, and the common translation therefore waits
        // until they are in.
        for (int r = 0; r < k.ZBNbOutils; ++r) {
            const ZBOutil& partie = k.ZBOutils->lignes[r];
            if (r != ligne && partie.genre == 2 && partie.numero == t.numero) ZBAffichagePlaquette(k, r, o, p);
        }
        ZBTranslateObjet(o, p);
    } else {
        return;
    }
    // Types 4 and 40 skip this step and keep their groups as read. ZBChercheGroupe gives a
    // negative index when nothing was drawn in a colour.
    if ((type >= 1 && type <= 3) || (type >= 5 && type <= 11) || (type >= 31 && type <= 39) || type == 61) {
        for (int couleur : {k.ZBCouleurCoupante, k.ZBCouleurNonCoupante}) {
            const int g = ZBChercheGroupe(o, couleur);
            if (g >= 0) ZBRegroupeFaces(o, g);
            if (k.ZBCouleurNonCoupante == k.ZBCouleurCoupante) break; // one group, split once
        }
        ZBBoiteObjet(o);
    }
}

// The early returns of ZBAffichageOutil all come back here, so the wait cursor is ended whatever
// the row draws.
void ZBConstruitAffichageOutil(ZBEtatNoyau& k, int ligne)
{
    if (!Valide(k, ligne)) return;
    ZBObjetAffichage* o = &k.ZBOutils->affichagesOutils[ligne];
    o->capacite = 1;
    ZBAttenteDebut(k);
    ZBAffichageOutil(k, ligne, o);
    if (o->capacite == 0) o->capacite = 1; // a CAD read starts the object afresh
    ZBAttenteFin(k);
}

void ZBAffichageAttachement(ZBEtatNoyau& k, int ligne)
{
    // A genre 2 row returns before capacite is set, so its slot stays at 0 and this cheap test
    // runs again at the next request.
    if (!Valide(k, ligne) || k.ZBOutils->lignes[ligne].genre == 2) return;
    ZBObjetAffichage* o = &k.ZBOutils->affichagesAttachements[ligne];
    o->capacite = 1;
    const CString& fichier = k.ZBOutils->lignes[ligne].fichierAttachement;
    if (fichier.IsEmpty()) return;
    ZBAttenteDebut(k);
    std::string chemin;
    ZBDossierAttachements(chemin);
    chemin += static_cast<const char*>(fichier);
    if (LitCAO(k, chemin, o, k.ZBCouleurAttachement, k.ZBCouleurAttachement, k.ZBToleranceContour / 5.0f) != 0) {
        o->commandes.clear();
        o->groupes.clear();
    }
    if (o->capacite == 0) o->capacite = 1;
    ZBAttenteFin(k);
}

// The two displays may belong to different rows: the holder is that of ligne, the tool that of the
// row ZBOutilAffiche names. If that row is invalid, the holder is still returned and the tool
// stays null. The pointers refer to the table's own slots, so the caller must not free them.
void ZBAffichagesOutil(ZBEtatNoyau& k, int ligne, ZBObjetAffichage** outil, ZBObjetAffichage** attachement)
{
    *outil = *attachement = nullptr;
    if (!Valide(k, ligne)) return;
    *attachement = &k.ZBOutils->affichagesAttachements[ligne];
    if ((*attachement)->capacite == 0) ZBAffichageAttachement(k, ligne);
    const int affiche = ZBOutilAffiche(k, ligne);
    if (!Valide(k, affiche)) return;
    *outil = &k.ZBOutils->affichagesOutils[affiche];
    if ((*outil)->capacite == 0) ZBConstruitAffichageOutil(k, affiche);
}
