// Payloads of the entity classes in the model-entity file. Every count is checked against
// its limits and the bytes left before it sizes anything; a record that fails a check is
// marked invalid and left as far as it was read.
#include <vector>

#include "geometry/models/curves/NCChaine.h"
#include "geometry/models/curves/NCConic.h"
#include "geometry/models/curves/NCCourbe3D.h"
#include "geometry/models/curves/NCCourbeOffset.h"
#include "geometry/models/curves/NCCpole.h"
#include "geometry/models/curves/NCLine.h"
#include "geometry/models/curves/NCNcpole.h"
#include "geometry/models/curves/NCNspline.h"
#include "geometry/models/entities/CreeEntite.h"
#include "geometry/models/entities/NCCplane.h"
#include "geometry/models/entities/NCFacet.h"
#include "geometry/models/entities/NCNcplane.h"
#include "geometry/models/entities/NCPoint.h"
#include "geometry/models/lecture/LectureInterface.h"
#include "geometry/models/surfaces/NCChaineExt.h"
#include "geometry/models/surfaces/NCNsurf.h"
#include "geometry/models/surfaces/NCPatch.h"
#include "geometry/models/surfaces/NCPlan.h"
#include "geometry/models/surfaces/NCSpole.h"
#include "geometry/models/surfaces/NCSurfReglee.h"
#include "geometry/models/surfaces/NCSurfRevolution.h"
#include "geometry/models/surfaces/NCSurfRollBall.h"
#include "geometry/models/surfaces/NCSurfaceTrimmeeComplet.h"
#include "geometry/tessellation/NCContour.h"

namespace {
// Bezier rows are evaluated on a stack of at most this many poles.
constexpr int kPolesMax = 80;
// Points of the single chain of a EUCLID contour.
constexpr int kPointsContourEuclid = 250;
// Upper bound of counts that only the bytes left limit.
constexpr long kCompteMax = 0x7FFFFFFF / 16;

short CoucheDepuisMot(int mot) { return mot >= 0 && mot <= 255 ? static_cast<short>(mot) : -1; }

// Nesting of inner entities: the codes of the table nest three deep, but codes read from
// the file (ruled, rolling-ball and contour curves) could nest without end.
constexpr int kProfondeurMax = 8;

enum class Genre { Courbe, Surface };

// The inner entity of a composite record, created from its code's row when it is of the
// expected kind and read with that row's inner code. Null, and the record marked invalid,
// for a code of class 0 or of the other kind. An entity cut short is still returned, so
// that its owner keeps it.
NCModelEntite* LitInterne(NCLectureEntites& lecture, int code, Genre genre)
{
    int interne = 0, classe = 0;
    TypeEntiteDepuisCode(code, interne, classe);
    NCModelEntite* entite = classe ? CreeEntite(classe) : nullptr;
    const bool attendu = entite && (genre == Genre::Courbe ? dynamic_cast<NCCourbe*>(entite) != nullptr
                                                           : dynamic_cast<NCSurface*>(entite) != nullptr);
    if (!attendu || lecture.profondeur >= kProfondeurMax) {
        delete entite;
        lecture.invalide = true;
        return nullptr;
    }
    ++lecture.profondeur;
    entite->Lit(lecture, interne);
    --lecture.profondeur;
    return entite;
}

NCCourbe* LitCourbe(NCLectureEntites& lecture, int code)
{
    return static_cast<NCCourbe*>(LitInterne(lecture, code, Genre::Courbe));
}

NCSurface* LitSurface(NCLectureEntites& lecture, int code)
{
    return static_cast<NCSurface*>(LitInterne(lecture, code, Genre::Surface));
}
} // namespace

void NCCplane::Lit(NCLectureEntites& lecture, int)
{
    if (!CompteLisible(lecture, 1, 1, 1, 5 + 12)) return;
    char nom[20];
    for (char& c : nom) c = static_cast<char>(LitOctet(lecture));
    int longueur = 0;
    while (longueur < 20 && nom[longueur]) ++longueur;
    m_Nom = CString(nom, longueur);
    float m[12];
    LitMots(lecture, m, 12);
    // Rows of the file are r11 r12 r13 t1 ...: the columns are the axes and the origin.
    m_Repere.Set(NCVecteur3D(m[3], m[7], m[11]), NCVecteur3D(m[0], m[4], m[8]), NCVecteur3D(m[1], m[5], m[9]),
                 NCVecteur3D(m[2], m[6], m[10]));
}

void NCNcplane::Lit(NCLectureEntites& lecture, int) { m_nNombrePlans = LitMot(lecture); }

void NCPoint::Lit(NCLectureEntites& lecture, int) { LitPoint(lecture, m_Point); }

void NCFacet::Lit(NCLectureEntites& lecture, int)
{
    const int n = LitMot(lecture);
    // The normal and the n vertices.
    if (n < 3 || n > 4) {
        lecture.invalide = true;
        return;
    }
    if (!CompteLisible(lecture, n + 1, 0, 5, 3)) return;
    LitPoint(lecture, m_Normale);
    m_nSommets = n;
    for (int i = 0; i < n; ++i) LitPoint(lecture, m_Sommets[i]);
}

void NCLine::Lit(NCLectureEntites& lecture, int)
{
    LitPoint(lecture, m_P1);
    LitPoint(lecture, m_P2);
}

void NCConic::Lit(NCLectureEntites& lecture, int)
{
    LitPoint(lecture, m_Centre);
    LitPoint(lecture, m_A);
    LitPoint(lecture, m_B);
    LitMots(lecture, m_fTheta, 2);
}

void NCCpole::Lit(NCLectureEntites& lecture, int)
{
    const int n = LitMot(lecture);
    if (!CompteLisible(lecture, 2 + 3L * n, 2, 2 + 3L * kPolesMax, 1) || n < 0) {
        lecture.invalide = true;
        return;
    }
    m_fT0 = LitValeur(lecture);
    m_fT1 = LitValeur(lecture);
    AssureCapacite(n);
    m_nPoles = n;
    LitMots(lecture, m_pPoles, 3 * n);
}

void NCNcpole::Lit(NCLectureEntites& lecture, int)
{
    const int m = LitMot(lecture);
    // A segment holds at least its count and its two parameters.
    if (!CompteLisible(lecture, m, 0, kCompteMax, 3)) return;
    AlloueSegments(m);
    for (int i = 0; i < m && !lecture.invalide; ++i) m_pSegments[i].Lit(lecture, 0);
}

void NCNspline::Lit(NCLectureEntites& lecture, int)
{
    int entiers[3];
    LitMots(lecture, entiers, 3);
    const int p = entiers[0], K = entiers[1], N = entiers[2];
    if (p < 1 || p > DEGRE_MAX || N < p + 1 || long(K) != long(N) + p - 1) {
        lecture.invalide = true;
        return;
    }
    if (!CompteLisible(lecture, 2L + K + 4L * N, 0, kCompteMax, 1)) return;
    m_nDegre = p;
    m_fT0 = LitValeur(lecture);
    m_fT1 = LitValeur(lecture);
    Alloue(K, N);
    LitMots(lecture, m_pNoeuds, K);
    LitMots(lecture, m_pPoints, 4 * N);
}

void NCChaine::Lit(NCLectureEntites& lecture, int)
{
    const int n = LitMot(lecture);
    if (!CompteLisible(lecture, n, 0, kCompteMax, 3)) return;
    delete[] m_pPoints;
    m_pPoints = nullptr;
    m_nPoints = 0;
    AllouePoints(n);
    m_nPoints = n;
    for (int i = 0; i < n; ++i) LitPoint(lecture, m_pPoints[i]);
}

void NCChaineExt::Lit(NCLectureEntites& lecture, int)
{
    NouvelleChaine()->Lit(lecture, 0);
    if (lecture.invalide) return;
    LitPoint(lecture, m_Direction);
}

void NCPlan::Lit(NCLectureEntites& lecture, int)
{
    LitPoint(lecture, m_Origine);
    LitPoint(lecture, m_U);
    LitPoint(lecture, m_V);
}

void NCNsurf::Lit(NCLectureEntites& lecture, int)
{
    int e[6];
    LitMots(lecture, e, 6);
    const int pu = e[0], pv = e[1], Ku = e[2], Kv = e[3], Nu = e[4], Nv = e[5];
    const int pmax = NCNspline::DEGRE_MAX;
    if (pu < 1 || pv < 1 || pu > pmax || pv > pmax || Nu < pu + 1 || Nv < pv + 1 || long(Ku) != long(Nu) + pu - 1 ||
        long(Kv) != long(Nv) + pv - 1) {
        lecture.invalide = true;
        return;
    }
    // The grid and the knots must fit in the bytes left before anything is allocated.
    const long grille = long(Nu) * Nv;
    if (grille > kCompteMax || !CompteLisible(lecture, long(Ku) + Kv + 4 * grille, 0, kCompteMax, 1)) {
        lecture.invalide = true;
        return;
    }
    m_nDegreU = pu;
    m_nDegreV = pv;
    m_nNoeudsU = Ku;
    m_nNoeudsV = Kv;
    m_nPointsU = Nu;
    m_nPointsV = Nv;
    Alloue();
    LitMots(lecture, m_pNoeudsU, Ku);
    LitMots(lecture, m_pNoeudsV, Kv);
    LitMots(lecture, m_pPoints, 4 * Nu * Nv);
    CalculeDomaine();
}

void NCSpole::Lit(NCLectureEntites& lecture, int)
{
    int e[2];
    LitMots(lecture, e, 2);
    const int m = e[0], n = e[1];
    if (m < 1 || n < 1 || m > kPolesMax || n > kPolesMax || !CompteLisible(lecture, 4 + 3L * m * n, 0, kCompteMax, 1)) {
        lecture.invalide = true;
        return;
    }
    LitMots(lecture, m_fDomaine, 4);
    Alloue(m, n);
    LitMots(lecture, m_pPoles, 3 * m * n);
}

void NCSpole2::Lit(NCLectureEntites& lecture, int codeInterne)
{
    // Its evaluation takes exactly 4 x 4 coefficients: check the counts before reading.
    const long position = ftell(lecture.fichier);
    int e[2];
    LitMots(lecture, e, 2);
    if (e[0] != 4 || e[1] != 4 || position < 0) {
        lecture.invalide = true;
        return;
    }
    fseek(lecture.fichier, position, SEEK_SET);
    NCSpole::Lit(lecture, codeInterne);
}

void NCPatch::Lit(NCLectureEntites& lecture, int)
{
    int e[2];
    LitMots(lecture, e, 2);
    const int mu = e[0], mv = e[1];
    // A piece holds at least its two counts and its domain.
    if (mu < 0 || mv < 0 || long(mu) * mv > kCompteMax || !CompteLisible(lecture, long(mu) * mv, 0, kCompteMax, 6)) {
        lecture.invalide = true;
        return;
    }
    AlloueMorceaux(mu, mv);
    // A grid without pieces one way has none at all, whatever the other count says.
    if (mu == 0 || mv == 0) return;
    for (int j = 0; j < mv; ++j)
        for (int i = 0; i < mu; ++i) {
            if (lecture.invalide) return;
            GetMorceau(i, j)->Lit(lecture, 0);
        }
}

void NCCourbeOffset::Lit(NCLectureEntites& lecture, int codeInterne)
{
    int interne = 0, classe = 0;
    TypeEntiteDepuisCode(codeInterne, interne, classe);
    m_nClasseBase = classe;
    SetBase(LitCourbe(lecture, codeInterne));
    if (lecture.invalide) return;
    LitMots(lecture, m_nEntiers, 2);
    m_fDistance = LitValeur(lecture);
    LitMots(lecture, m_fReels1, 3);
    LitPoint(lecture, m_Reference);
    LitMots(lecture, m_fReels2, 2);
}

void NCSurfTabulee::Lit(NCLectureEntites& lecture, int codeInterne)
{
    LitPoint(lecture, m_Direction);
    LitMots(lecture, m_fV, 2);
    m_nCode = codeInterne;
    SetCourbe(LitCourbe(lecture, codeInterne));
}

void NCSurfRevolution::Lit(NCLectureEntites& lecture, int codeInterne)
{
    LitPoint(lecture, m_Origine);
    LitPoint(lecture, m_X);
    LitPoint(lecture, m_Y);
    LitMots(lecture, m_fAngles, 2);
    SetCourbe(LitCourbe(lecture, codeInterne));
}

void NCSurfReglee::Lit(NCLectureEntites& lecture, int codeInterne)
{
    float inutilises[2];
    LitMots(lecture, inutilises, 2);
    m_nCode1 = codeInterne;
    SetCourbes(LitCourbe(lecture, codeInterne), nullptr);
    if (lecture.invalide) return;
    m_nCode2 = LitMot(lecture);
    const short couche = CoucheDepuisMot(LitMot(lecture));
    NCCourbe* seconde = LitCourbe(lecture, m_nCode2);
    if (seconde) seconde->m_nCouche = couche;
    m_nCouche = couche;
    SetCourbes(m_pCourbe1, seconde);
}

void NCSurfOffset::Lit(NCLectureEntites& lecture, int codeInterne)
{
    LitPoint(lecture, m_Vecteur);
    m_fDistance = LitValeur(lecture);
    // A base that is a curve (code 0x3010) cannot be offset as a surface.
    NCSurface* base = LitSurface(lecture, codeInterne);
    SetBase(base);
    if (base) m_nClasse = base->GetClasse();
}

void NCSurfRollBall::Lit(NCLectureEntites& lecture, int)
{
    m_fRayon = LitValeur(lecture);
    NCCourbe** courbes[3] = {&m_pEpine, &m_pContact1, &m_pContact2};
    for (NCCourbe** courbe : courbes) {
        if (lecture.invalide) return;
        const int code = LitMot(lecture);
        LitMot(lecture);
        int interne = 0, classe = 0;
        TypeEntiteDepuisCode(code, interne, classe);
        delete *courbe;
        *courbe = classe ? LitCourbe(lecture, code) : nullptr;
    }
    if (m_pEpine) m_pEpine->SetDimension(3);
}

void NCSurfaceTrimmee::Lit(NCLectureEntites& lecture, int codeInterne)
{
    SetBase(LitSurface(lecture, codeInterne));
    if (lecture.invalide) return;
    m_nIndice1 = LitMot(lecture);
    m_Boucles.clear();
    const int boucles = LitMot(lecture);
    if (boucles <= 0) return;
    if (!CompteLisible(lecture, boucles, 0, kCompteMax, 1)) return;
    m_Boucles.resize(size_t(boucles));
    for (NCBoucleUV& boucle : m_Boucles) {
        const int polylignes = LitMot(lecture);
        if (polylignes <= 0) continue;
        if (!CompteLisible(lecture, polylignes, 0, kCompteMax, 1)) return;
        boucle.m_Polylignes.resize(size_t(polylignes));
        for (NCPolyligneUV& polyligne : boucle.m_Polylignes) {
            const int points = LitMot(lecture);
            if (points <= 0) continue;
            if (!CompteLisible(lecture, points, 0, kCompteMax, 2)) return;
            polyligne.m_Points.resize(size_t(points));
            for (NCPointUV& p : polyligne.m_Points) {
                p.u = LitValeur(lecture);
                p.v = LitValeur(lecture);
            }
        }
    }
}

void NCSurfaceTrimmeeComplet::Lit(NCLectureEntites& lecture, int codeInterne)
{
    SetBase(LitSurface(lecture, codeInterne));
    if (lecture.invalide) return;
    m_nIndice1 = LitMot(lecture);
    m_Contours.Vide();
    const int contours = LitMot(lecture);
    if (contours <= 0) return;
    if (!CompteLisible(lecture, contours, 0, kCompteMax, 1)) return;
    const bool euclid = lecture.format == 5;
    for (int k = 0; k < contours; ++k) {
        NCContour* contour = m_Contours.AjouteElement();
        contour->SetSurface(this);
        const int pieces = LitMot(lecture);
        if (pieces <= 0) continue;
        if (!CompteLisible(lecture, pieces, 0, kCompteMax, 1)) return;
        if (euclid) {
            // One chain of the polylines' points, the repeated first point of each next
            // polyline left out.
            std::vector<NCVecteur3D> points;
            for (int p = 0; p < pieces; ++p) {
                const int n = LitMot(lecture);
                if (n <= 0) continue;
                if (!CompteLisible(lecture, n, 0, kPointsContourEuclid, 2)) return;
                for (int i = 0; i < n; ++i) {
                    const float u = LitValeur(lecture);
                    const float v = LitValeur(lecture);
                    if (i == n - 1 && p != pieces - 1) continue;
                    points.emplace_back(u, v, 0.0f);
                }
                if (points.size() > size_t(kPointsContourEuclid)) {
                    lecture.invalide = true;
                    return;
                }
            }
            auto* chaine = new NCChaine;
            chaine->SetDimension(2);
            chaine->m_nCouche = m_nCouche;
            chaine->AllouePoints(int(points.size()));
            chaine->m_nPoints = int(points.size());
            for (size_t i = 0; i < points.size(); ++i) chaine->m_pPoints[i] = points[i];
            chaine->SetSurface(this);
            *contour->m_Courbes.AjouteElement() = chaine;
            continue;
        }
        for (int p = 0; p < pieces; ++p) {
            if (lecture.invalide) return;
            const int drapeaux = LitMot(lecture);
            // A flag word 0 stands for an edge that has no curve.
            if (drapeaux == 0) continue;
            int ids[2] = {-1, -1};
            if (drapeaux & 0x1000000) LitMots(lecture, ids, 2);
            const int code = LitMot(lecture);
            if (code == 1) continue;
            int interne = 0, classe = 0;
            TypeEntiteDepuisCode(code, interne, classe);
            // A piece of an unknown kind leaves the rest of the file unreadable.
            if (classe == 0) {
                lecture.invalide = true;
                return;
            }
            const short couche = CoucheDepuisMot(LitMot(lecture));
            m_nCouche = couche;
            NCCourbe* courbe = LitCourbe(lecture, code);
            if (!courbe) return;
            courbe->m_nCouche = couche;
            courbe->SetDimension(drapeaux & 3);
            if (drapeaux & 0x1000000) {
                courbe->m_nIndice1 = ids[0];
                courbe->m_nIndice2 = ids[1];
            }
            if (drapeaux & 0x2000000) courbe->m_bSansRaccord = 1;
            courbe->SetSurface(this);
            if (courbe->GetDimension() == 3) {
                auto* enveloppe = new NCCourbe3D;
                enveloppe->SetCourbe(courbe, true);
                enveloppe->m_nIndice1 = courbe->m_nIndice1;
                enveloppe->m_nIndice2 = courbe->m_nIndice2;
                enveloppe->SetSurface(this);
                courbe = enveloppe;
            }
            *contour->m_Courbes.AjouteElement() = courbe;
        }
    }
}
