/*
 * Reads runs of simple move lines from an NC program and stores each run as one curve record of
 * the path. A frame is prepared first; each accepted line then becomes a point, goes through that
 * frame and joins the buffer. A line that does more than move in the current mode is put back into
 * the file for the caller. When a run ends, the buffer gives the machining time, the record and
 * the travel envelope. Time, envelope and last point carry over from one run to the next.
 */
#include "legacy/kernel/LectureMouvements.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "core/files/LignesTexte.h"
#include "legacy/decoder/CodesDecodeur.h"
#include "legacy/decoder/TempsUsinage.h"
#include "legacy/kernel/CinematiqueNoyau.h"
#include "legacy/kernel/Geometrie2D.h"
#include "legacy/kernel/MessagesNoyau.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/ServicesNoyau.h"
#include "legacy/kernel/Trajet.h"

namespace {

// present tells a bare letter from a missing one, and decimal chooses which divisor scales the
// number.
struct Mot {
    std::string texte;
    bool decimal = false;
    bool present = false;
};

// Undoes the reading of a line: both counters go back and the file returns to the line's start, so
// the next reader finds it whole. Valid only after the counters were raised.
void Refuse(EtatLecturePoints& l, long position)
{
    --l.lignes;
    --l.copieLignes;
    PositionneFichierBinaire(l.fichier, position, SEEK_SET);
}

} // namespace

// Resets the buffer, the point grouping and the axis letters; the file, the frame and the line
// counters are not touched.
void InitialiseLecturePoints(NoyauAncien& k)
{
    EtatLecturePoints& l = k.lecture;
    l.capacite = 200;
    k.etatTrajet.regroupementPoints = 0;
    l.troisieme = 0;
    l.tampon.clear();
    l.lettres[0] = 'X', l.lettres[1] = 'Y', l.lettres[2] = 'Z';
}

void LettresAxes(NoyauAncien& k)
{
    EtatLecturePoints& l = k.lecture;
    l.lettres[0] = 'X', l.lettres[1] = 'Y', l.lettres[2] = 'Z';
    // Codes 2 to 4 name the three axes and only the first character counts. A missing or empty
    // name keeps X, Y or Z.
    for (int i = 0; i < 3; ++i)
        if (const char* n = NomCodeFonction(k, 2 + i))
            if (*n) l.lettres[i] = n[0];
}

int PositionneFichierBinaire(FILE* f, long decalage, int origine)
{
    // The standard streams of this system make no line-end conversion: the seek alone.
    return f ? std::fseek(f, decalage, origine) : -1;
}

// Returns 1 when the line gave a point. It returns 0 at the end of the file or on a refused line,
// with the file back at the line's start.
int LitLigneMouvement(NoyauAncien& k)
{
    EtatLecturePoints& l = k.lecture;
    if (!l.fichier) return 0;
    const long position = std::ftell(l.fichier);
    l.positionLigne = position;
    std::string ligne;
    if (!LitLigneFichier(l.fichier, ligne)) {
        PositionneFichierBinaire(l.fichier, position, SEEK_SET);
        return 0;
    }
    if (ligne.size() > 199) ligne.resize(199);
    ++l.lignes;
    ++l.copieLignes;
    Mot axes[3], avance, bloc, g;
    Mot* courant = nullptr;
    for (char c : ligne) {
        if (c == '\n' || c == '\r') break;
        Mot* lettre = nullptr;
        // The axis letters are tested before F, N and G, so a machine whose axis bears one of
        // those letters has it read as an axis.
        for (int i = 0; i < 3; ++i)
            if (c == l.lettres[i]) lettre = &axes[i];
        if (lettre) {
            courant = lettre;
            courant->present = true;
        } else if (c == 'F') {
            courant = &avance;
            courant->present = true;
        } else if (c == 'N') {
            courant = &bloc;
            courant->present = true;
        } else if (c == 'G') {
            // A second G word means more than a plain move, so the line is refused.
            if (!g.texte.empty()) return Refuse(l, position), 0;
            courant = &g;
            courant->present = true;
        } else if (c == ' ') {
            // Spaces do not end a number: "X 1 0" reads as 10.
            continue;
        } else if (c == '+' || c == '-' || std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == ',') {
            // A digit, sign or point before any letter belongs to no word.
            if (!courant) return Refuse(l, position), 0;
            courant->texte.push_back(c == ',' ? '.' : c);
            if (c == '.' || c == ',') courant->decimal = true;
        } else {
            return Refuse(l, position), 0; // a comment or any other character
        }
    }
    const int mode = k.etat.mode;
    float v[3];
    for (int i = 0; i < 3; ++i) {
        if (axes[i].present && !axes[i].texte.empty()) {
            float x = 0.0f;
            std::sscanf(axes[i].texte.c_str(), "%f", &x);
            // Numbers with and without a decimal point have their own scale: with a whole-number
            // divisor of 1000, X1500 gives 1.5. A zero divisor leaves the number as read.
            const float d = axes[i].decimal ? l.diviseursDecimaux[i] : l.diviseursEntiers[i];
            v[i] = d != 0.0f ? x / d : x;
        } else {
            // An axis not given, or given without digits, does not move: a zero step in
            // incremental mode, otherwise the last value read, before the frame is applied.
            v[i] = k.etat.incremental ? 0.0f : l.point[i];
        }
    }
    // A G word may only repeat the mode in force: G1 or G01 in linear mode, G0 in rapid. A bare G
    // passes only in rapid mode.
    if (g.present) {
        if (g.texte.empty()) {
            if (mode != MODE_RAPIDE) return Refuse(l, position), 0;
        } else {
            int n = -1;
            std::sscanf(g.texte.c_str(), "%d", &n);
            if (!((n == 1 && mode == MODE_LINEAIRE) || (n == 0 && mode == MODE_RAPIDE))) return Refuse(l, position), 0;
        }
    }
    if (avance.present) {
        int f = 0;
        std::sscanf(avance.texte.c_str(), "%d", &f);
        // A changed feed ends the run, because one record is timed with a single feed: at feed
        // 250, F250 is accepted and F300 refused.
        if (float(f) != k.etat.avances[0]) return Refuse(l, position), 0;
    }
    // Stored only after every check, so a refused line leaves the last point unchanged.
    std::memcpy(l.point, v, sizeof v);
    AjoutePointLu(k, v);
    l.derniereLigne = position;
    return 1;
}

// Reads at most 100 lines. A result of 1 means the run stopped at that limit and may continue with
// another call; 0 means a line was refused or the file ended.
int LitMouvementsSimples(NoyauAncien& k, int canal)
{
    EtatLecturePoints& l = k.lecture;
    l.tampon.clear();
    // Each axis counts as constant until a point of this run differs, so the flags must be set
    // anew for each run.
    std::fill(std::begin(l.constants), std::end(l.constants), 1);
    l.derniereLigne = -1;
    l.copieLignes = l.lignes;
    l.premiereLigne = l.lignes + 1;
    int r = 0;
    for (int i = 0; i < 100; ++i) {
        r = LitLigneMouvement(k);
        if (!r) break;
    }
    // Points read before a refusal are still kept as a record.
    if (!l.tampon.empty()) {
        CreeEnregistrementCourbe(k);
        // The current block is held as the file position of the last accepted line, not as its
        // line number.
        if (canal == k.etatTrajet.canalCourant) k.etatTrajet.blocCourant = int(l.derniereLigne);
    }
    return r;
}

// Turns the point by the frame's matrix, moves the tool point to it and appends the result to the
// buffer.
void AjoutePointLu(NoyauAncien& k, const float* p)
{
    EtatLecturePoints& l = k.lecture;
    float* outil = k.etat.pointOutil;
    std::memcpy(k.etat.pointPrecedent, outil, 3 * sizeof(float));
    float q[3];
    Vect3FoisMat33(p, l.matrice, q);
    if (k.etat.incremental) {
        // An increment is a displacement, so it is turned but the translation is left out.
        for (int i = 0; i < 3; ++i) outil[i] += q[i];
    } else {
        for (int i = 0; i < 3; ++i) outil[i] = q[i] + l.translation[i];
    }
    const size_t n = l.tampon.size();
    // The first point of a run has nothing to be compared with. The test is exact: any difference
    // clears the flag.
    if (n >= 3)
        for (int i = 0; i < 3; ++i)
            if (outil[i] != l.tampon[n - 3 + size_t(i)]) l.constants[i] = 0;
    l.tampon.insert(l.tampon.end(), outil, outil + 3);
}

// Applies a further turn and shift after the frame already held, so calls accumulate and their
// order matters once a matrix is given. A null matrix only adds the vector.
void ComposeReperePoints(NoyauAncien& k, const float* matrice, const float* vecteur)
{
    EtatLecturePoints& l = k.lecture;
    if (!matrice) {
        if (vecteur)
            for (int i = 0; i < 3; ++i) l.translation[i] += vecteur[i];
        return;
    }
    float t[3], m[9];
    // The old translation is turned before the new vector is added: with a matrix taking (1,0,0)
    // to (0,1,0) and a vector (5,0,0), a translation of (1,0,0) becomes (5,1,0).
    Mat33FoisVect3(matrice, l.translation, t);
    if (vecteur)
        for (int i = 0; i < 3; ++i) t[i] += vecteur[i];
    std::memcpy(l.translation, t, sizeof t);
    Mat33Produit(matrice, l.matrice, m);
    std::memcpy(l.matrice, m, sizeof m);
}

void CreeEnregistrementCourbe(NoyauAncien& k)
{
    EtatLecturePoints& l = k.lecture;
    const size_t n = l.tampon.size() / 3;
    if (n == 0) return;
    const int mode = k.etat.mode;
    const float f1 = k.etat.avances[0], f2 = k.etat.avances[1];
    const int g = l.genreControleur;
    // Timing starts from the last point of the previous run, so the move between two runs is
    // counted.
    const float* precedent = l.dernierPoint;
    // A move whose time a float does not hold adds nothing and is reported once for the batch.
    bool horsReels = false;
    for (size_t i = 0; i < n; ++i) {
        const float* p = &l.tampon[3 * i];
        // Times are in seconds and the slowest limit wins: the minimum time, each axis at its top
        // speed, then the feed. An axis moving 100 at a top speed of 6000 needs 1 s; an axis with
        // no speed set is ignored.
        float t = l.tempsMinimum;
        for (int a = 0; a < 3; ++a)
            if (l.vitessesMax[a] > 0.0f) t = std::max(t, std::fabs(p[a] - precedent[a]) / l.vitessesMax[a] * 60.0f);
        const float d = Vect3Distance(p, precedent);
        // Rapid and clearance moves are bound by the axis speeds alone.
        if (mode != MODE_RAPIDE && mode != MODE_DEGAGEMENT) {
            auto auMoins = [&](float x) { t = std::max(t, x); };
            switch (k.etat.genreAvance) {
            case 0: auMoins(f1 > 0.001f ? d * 60.0f / f1 : 0.0f); break;
            case 1:
                // Feed per turn: a distance of 30 at 1000 turns and 0.1 per turn takes 30 * 60 /
                // 100 = 18 s.
                if (l.vitesseBroche * f2 > 0.001f) auMoins(d * 60.0f / (l.vitesseBroche * f2));
                break;
            case 2:
                if (g == 2 || g == 3 || g == 4)
                    t = f1 != 0.0f ? 60.0f / f1 : t;
                else
                    auMoins(f1 > 0.001f ? d * 60.0f / f1 : 0.0f);
                break;
            case 3: break;
            case 4: t = f2 != 0.0f ? f1 * 60.0f / f2 : t; break;
            case 5: {
                // The feed packs three numbers: 23500 gives h = 2, e = 3 and m = 500. Then q is
                // 999 / 500 * 100 = 199.8, and with f2 = 600 the time is 199.8 / 20 * 60 / 600 =
                // 0.999 s. A zero part leaves the earlier time.
                const int h = int(f1 / 10000.0f), r = int(f1) % 10000, m = r % 1000, e = r / 1000;
                if (m != 0) {
                    float q = 999.0f / float(m);
                    for (int u = 1; u < e; ++u) q *= 10.0f;
                    if (h != 0 && f2 != 0.0f) t = q / (10.0f * float(h)) * 60.0f / f2;
                }
                break;
            }
            case 6:
                // As for kind 2 but with the feed counted per second, so without the factor 60.
                if (g == 2 || g == 3 || g == 4)
                    t = f1 != 0.0f ? 1.0f / f1 : t;
                else
                    auMoins(f1 > 0.001f ? d / f1 : 0.0f);
                break;
            default: break;
            }
        }
        if (!AjouteTempsFini(l.tempsUsinage, t)) horsReels = true;
        precedent = p;
    }
    if (horsReels) {
        char texte[300];
        std::snprintf(texte, sizeof texte, "%s %s %d", TextePp(k, PP_TEMPS_HORS_REELS), TexteMsgMenu(k, MNU_LIGNE),
                      l.premiereLigne);
        EcritTrace(k, 3, texte);
    }
    int genre = ENR_COURBE_XYZ;
    // A constant axis lets the record hold two coordinates a point. The first constant axis
    // decides, so a run of one point, where all three are constant, becomes a YZ curve.
    if (l.constants[0])
        genre = ENR_COURBE_YZ;
    else if (l.constants[1])
        genre = ENR_COURBE_XZ;
    else if (l.constants[2])
        genre = ENR_COURBE_XY;
    EnregistrementTrajet* e = nullptr;
    NouvelEnregistrement(k, &e);
    if (!e) return;
    e->bloc = l.premiereLigne;
    e->code = int16_t(mode);
    e->outil = int16_t(k.etat.entreeOutil >= 0 ? k.etat.numerosOutils[k.etat.entreeOutil] : 0);
    e->genre = uint8_t(genre);
    // The running total up to the end of this run, not the time of the run itself.
    e->temps = l.tempsUsinage;
    e->classe = int16_t(mode == MODE_DESSIN ? l.couleurs[0] : mode == MODE_RAPIDE ? l.couleurs[1] : l.couleurs[2]);
    // a and b are the coordinates stored and c the constant one. Points (1,5,2) and (3,5,4) give
    // an XZ curve with 1, 2, 3, 4 in its list, the count 2 and the constant 5.
    int a = 0, b = 1, c = 2;
    if (genre == ENR_COURBE_XZ) b = 2, c = 1;
    if (genre == ENR_COURBE_YZ) a = 1, b = 2, c = 0;
    for (size_t i = 0; i < n; ++i) {
        e->points.push_back(l.tampon[3 * i + size_t(a)]);
        e->points.push_back(l.tampon[3 * i + size_t(b)]);
        if (genre == ENR_COURBE_XYZ) e->points.push_back(l.tampon[3 * i + 2]);
    }
    e->valeurs[1] = float(n);
    e->valeurs[2] = genre == ENR_COURBE_XYZ ? 0.0f : l.tampon[size_t(c)];
    // The batch's box through the axis solver widens the travel envelope; an overrun is reported.
    float mn[3] = {1e8f, 1e8f, 1e8f}, mx[3] = {-1e8f, -1e8f, -1e8f};
    for (size_t i = 0; i < n; ++i)
        for (int j = 0; j < 3; ++j)
            mn[j] = std::min(mn[j], l.tampon[3 * i + size_t(j)]), mx[j] = std::max(mx[j], l.tampon[3 * i + size_t(j)]);
    // Only the two extreme corners of the box are solved, not every point.
    for (const float* coin : {mn, mx}) {
        float axes[NB_REGISTRES_CHAINE];
        const float zero[3] = {0, 0, 0};
        AxesPourCible(k, k.etat.numerosOutils, k.etat.entreeOutil, coin, k.etat.axes, k.etat.axes, zero, axes);
        for (int j = 0; j < 3; ++j)
            l.minimums[j] = std::min(l.minimums[j], axes[j]), l.maximums[j] = std::max(l.maximums[j], axes[j]);
    }
    for (int j = 0; j < 3; ++j) {
        // Travel limits are indexed from 1 here, low then high. The margin of 0.001 keeps rounding
        // from being reported: with a limit of 500, 500.0005 passes and 500.002 does not.
        const float* limite = k.collisions.courses[j + 1];
        if (l.maximums[j] > limite[1] + 0.001f || l.minimums[j] < limite[0] - 0.001f) {
            char t[300];
            std::snprintf(t, sizeof t, "%s %c %.3f", TexteMsgMenu(k, MNU_HORS_COURSE), l.lettres[j],
                          double(l.maximums[j] > limite[1] + 0.001f ? l.maximums[j] : l.minimums[j]));
            EcritTrace(k, 3, t);
        }
    }
    // Must be taken before the buffer is emptied; the next run is timed from it.
    std::memcpy(l.dernierPoint, &l.tampon[3 * (n - 1)], sizeof l.dernierPoint);
    l.tampon.clear();
}

// Builds the frame from program coordinates to the tool point. The translation is zeroed first
// because each later step adds to it.
void ReperePointsProgramme(NoyauAncien& k)
{
    EtatLecturePoints& l = k.lecture;
    std::memcpy(l.matrice, k.machine.orientation, sizeof l.matrice);
    std::fill(std::begin(l.translation), std::end(l.translation), 0.0f);
    // The program origin (left out in incremental mode), then the offsets and the tool's
    // length offset by the tool-offset mode, negated.
    const int o = std::clamp(k.decodeur.origineCourante, 0, 249);
    if (!k.etat.incremental) ComposeReperePoints(k, nullptr, k.decodeur.origines[o]);
    ComposeReperePoints(k, nullptr, k.etat.decalage);
    // Offset modes 1, 2 and 3 ask for kinds 0, 3 and 4; the entry at index 0 is never used. Any
    // other mode leaves the tool offset at zero.
    static const int genres[4] = {0, 0, 3, 4};
    const int m = k.manuel.modeDecalage;
    float d[3] = {0, 0, 0};
    if (m >= 1 && m <= 3) OutilDecalage(k, genres[m], k.etat.numerosOutils, k.etat.entreeOutil, k.etat.axes, d);
    for (float& x : d) x = -x;
    ComposeReperePoints(k, nullptr, d);
}

// Builds the frame for points given in machine coordinates: the tool offset is added and the
// current origin's offset taken away.
void ReperePointsMachine(NoyauAncien& k)
{
    EtatLecturePoints& l = k.lecture;
    Mat33Identite(l.matrice);
    std::fill(std::begin(l.translation), std::end(l.translation), 0.0f);
    float d[3];
    OutilDecalage(k, 0, k.etat.numerosOutils, k.etat.entreeOutil, k.etat.axes, d);
    ComposeReperePoints(k, nullptr, d);
    const int o = std::clamp(k.decodeur.origineCourante, 0, 249);
    float moins[3] = {-k.decalagesOrigines[o][0], -k.decalagesOrigines[o][1], -k.decalagesOrigines[o][2]};
    ComposeReperePoints(k, nullptr, moins);
    float t[9];
    // The view matrix is transposed, which for a pure rotation is its inverse. It is applied last
    // so that it also turns the translation gathered above.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) t[3 * i + j] = k.matriceVue[3 * j + i];
    ComposeReperePoints(k, t, nullptr);
}
