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
thread_local int s_nProfondeur = 0;

enum class Genre { Courbe, Surface };

// The inner entity of a composite record, created from its code's row when it is of the
// expected kind and read with that row's inner code. Null, and the record marked invalid,
// for a code of class 0 or of the other kind. An entity cut short is still returned, so
// that its owner keeps it.
NCModelEntite* LitInterne(FILE* fichier, unsigned char permute, int code, Genre genre)
{
    int interne = 0, classe = 0;
    TypeEntiteDepuisCode(code, interne, classe);
    NCModelEntite* entite = classe ? CreeEntite(classe) : nullptr;
    const bool attendu = entite && (genre == Genre::Courbe ? dynamic_cast<NCCourbe*>(entite) != nullptr
                                                           : dynamic_cast<NCSurface*>(entite) != nullptr);
    if (!attendu || s_nProfondeur >= kProfondeurMax) {
        delete entite;
        SignaleEnregistrementInvalide();
        return nullptr;
    }
    ++s_nProfondeur;
    entite->Lit(fichier, permute, interne);
    --s_nProfondeur;
    return entite;
}

NCCourbe* LitCourbe(FILE* fichier, unsigned char permute, int code)
{
    return static_cast<NCCourbe*>(LitInterne(fichier, permute, code, Genre::Courbe));
}

NCSurface* LitSurface(FILE* fichier, unsigned char permute, int code)
{
    return static_cast<NCSurface*>(LitInterne(fichier, permute, code, Genre::Surface));
}
} // namespace

void NCCplane::Lit(FILE* fichier, unsigned char permute, int)
{
    if (!CompteLisible(fichier, 1, 1, 1, 5 + 12)) return;
    char nom[20];
    for (char& c : nom) c = static_cast<char>(LitOctet(fichier));
    int longueur = 0;
    while (longueur < 20 && nom[longueur]) ++longueur;
    m_Nom = CString(nom, longueur);
    float m[12];
    LitMots(fichier, permute, m, 12);
    // Rows of the file are r11 r12 r13 t1 ...: the columns are the axes and the origin.
    m_Repere.Set(NCVecteur3D(m[3], m[7], m[11]), NCVecteur3D(m[0], m[4], m[8]), NCVecteur3D(m[1], m[5], m[9]),
                 NCVecteur3D(m[2], m[6], m[10]));
}

void NCNcplane::Lit(FILE* fichier, unsigned char permute, int) { m_nNombrePlans = LitMot(fichier, permute); }

void NCPoint::Lit(FILE* fichier, unsigned char permute, int) { LitPoint(fichier, permute, m_Point); }

void NCFacet::Lit(FILE* fichier, unsigned char permute, int)
{
    const int n = LitMot(fichier, permute);
    // The normal and the n vertices.
    if (n < 3 || n > 4) {
        SignaleEnregistrementInvalide();
        return;
    }
    if (!CompteLisible(fichier, n + 1, 0, 5, 3)) return;
    LitPoint(fichier, permute, m_Normale);
    m_nSommets = n;
    for (int i = 0; i < n; ++i) LitPoint(fichier, permute, m_Sommets[i]);
}

void NCLine::Lit(FILE* fichier, unsigned char permute, int)
{
    LitPoint(fichier, permute, m_P1);
    LitPoint(fichier, permute, m_P2);
}

void NCConic::Lit(FILE* fichier, unsigned char permute, int)
{
    LitPoint(fichier, permute, m_Centre);
    LitPoint(fichier, permute, m_A);
    LitPoint(fichier, permute, m_B);
    LitMots(fichier, permute, m_fTheta, 2);
}

void NCCpole::Lit(FILE* fichier, unsigned char permute, int)
{
    const int n = LitMot(fichier, permute);
    if (!CompteLisible(fichier, 2 + 3L * n, 2, 2 + 3L * kPolesMax, 1) || n < 0) {
        SignaleEnregistrementInvalide();
        return;
    }
    m_fT0 = LitValeur(fichier, permute);
    m_fT1 = LitValeur(fichier, permute);
    AssureCapacite(n);
    m_nPoles = n;
    LitMots(fichier, permute, m_pPoles, 3 * n);
}

void NCNcpole::Lit(FILE* fichier, unsigned char permute, int)
{
    const int m = LitMot(fichier, permute);
    // A segment holds at least its count and its two parameters.
    if (!CompteLisible(fichier, m, 0, kCompteMax, 3)) return;
    AlloueSegments(m);
    for (int i = 0; i < m && !IsEnregistrementInvalide(); ++i) m_pSegments[i].Lit(fichier, permute, 0);
}

void NCNspline::Lit(FILE* fichier, unsigned char permute, int)
{
    int entiers[3];
    LitMots(fichier, permute, entiers, 3);
    const int p = entiers[0], K = entiers[1], N = entiers[2];
    if (p < 1 || p > DEGRE_MAX || N < p + 1 || long(K) != long(N) + p - 1) {
        SignaleEnregistrementInvalide();
        return;
    }
    if (!CompteLisible(fichier, 2L + K + 4L * N, 0, kCompteMax, 1)) return;
    m_nDegre = p;
    m_fT0 = LitValeur(fichier, permute);
    m_fT1 = LitValeur(fichier, permute);
    Alloue(K, N);
    LitMots(fichier, permute, m_pNoeuds, K);
    LitMots(fichier, permute, m_pPoints, 4 * N);
}

void NCChaine::Lit(FILE* fichier, unsigned char permute, int)
{
    const int n = LitMot(fichier, permute);
    if (!CompteLisible(fichier, n, 0, kCompteMax, 3)) return;
    delete[] m_pPoints;
    m_pPoints = nullptr;
    m_nPoints = 0;
    AllouePoints(n);
    m_nPoints = n;
    for (int i = 0; i < n; ++i) LitPoint(fichier, permute, m_pPoints[i]);
}

void NCChaineExt::Lit(FILE* fichier, unsigned char permute, int)
{
    NouvelleChaine()->Lit(fichier, permute, 0);
    if (IsEnregistrementInvalide()) return;
    LitPoint(fichier, permute, m_Direction);
}

void NCPlan::Lit(FILE* fichier, unsigned char permute, int)
{
    LitPoint(fichier, permute, m_Origine);
    LitPoint(fichier, permute, m_U);
    LitPoint(fichier, permute, m_V);
}

void NCNsurf::Lit(FILE* fichier, unsigned char permute, int)
{
    int e[6];
    LitMots(fichier, permute, e, 6);
    const int pu = e[0], pv = e[1], Ku = e[2], Kv = e[3], Nu = e[4], Nv = e[5];
    const int pmax = NCNspline::DEGRE_MAX;
    if (pu < 1 || pv < 1 || pu > pmax || pv > pmax || Nu < pu + 1 || Nv < pv + 1 || long(Ku) != long(Nu) + pu - 1 ||
        long(Kv) != long(Nv) + pv - 1) {
        SignaleEnregistrementInvalide();
        return;
    }
    // The grid and the knots must fit in the bytes left before anything is allocated.
    const long grille = long(Nu) * Nv;
    if (grille > kCompteMax || !CompteLisible(fichier, long(Ku) + Kv + 4 * grille, 0, kCompteMax, 1)) {
        SignaleEnregistrementInvalide();
        return;
    }
    m_nDegreU = pu;
    m_nDegreV = pv;
    m_nNoeudsU = Ku;
    m_nNoeudsV = Kv;
    m_nPointsU = Nu;
    m_nPointsV = Nv;
    Alloue();
    LitMots(fichier, permute, m_pNoeudsU, Ku);
    LitMots(fichier, permute, m_pNoeudsV, Kv);
    LitMots(fichier, permute, m_pPoints, 4 * Nu * Nv);
    CalculeDomaine();
}

void NCSpole::Lit(FILE* fichier, unsigned char permute, int)
{
    int e[2];
    LitMots(fichier, permute, e, 2);
    const int m = e[0], n = e[1];
    if (m < 1 || n < 1 || m > kPolesMax || n > kPolesMax || !CompteLisible(fichier, 4 + 3L * m * n, 0, kCompteMax, 1)) {
        SignaleEnregistrementInvalide();
        return;
    }
    LitMots(fichier, permute, m_fDomaine, 4);
    Alloue(m, n);
    LitMots(fichier, permute, m_pPoles, 3 * m * n);
}

void NCSpole2::Lit(FILE* fichier, unsigned char permute, int codeInterne)
{
    // Its evaluation takes exactly 4 x 4 coefficients: check the counts before reading.
    const long position = ftell(fichier);
    int e[2];
    LitMots(fichier, permute, e, 2);
    if (e[0] != 4 || e[1] != 4 || position < 0) {
        SignaleEnregistrementInvalide();
        return;
    }
    fseek(fichier, position, SEEK_SET);
    NCSpole::Lit(fichier, permute, codeInterne);
}

void NCPatch::Lit(FILE* fichier, unsigned char permute, int)
{
    int e[2];
    LitMots(fichier, permute, e, 2);
    const int mu = e[0], mv = e[1];
    // A piece holds at least its two counts and its domain.
    if (mu < 0 || mv < 0 || long(mu) * mv > kCompteMax || !CompteLisible(fichier, long(mu) * mv, 0, kCompteMax, 6)) {
        SignaleEnregistrementInvalide();
        return;
    }
    AlloueMorceaux(mu, mv);
    // A grid without pieces one way has none at all, whatever the other count says.
    if (mu == 0 || mv == 0) return;
    for (int j = 0; j < mv; ++j)
        for (int i = 0; i < mu; ++i) {
            if (IsEnregistrementInvalide()) return;
            GetMorceau(i, j)->Lit(fichier, permute, 0);
        }
}

void NCCourbeOffset::Lit(FILE* fichier, unsigned char permute, int codeInterne)
{
    int interne = 0, classe = 0;
    TypeEntiteDepuisCode(codeInterne, interne, classe);
    m_nClasseBase = classe;
    SetBase(LitCourbe(fichier, permute, codeInterne));
    if (IsEnregistrementInvalide()) return;
    LitMots(fichier, permute, m_nEntiers, 2);
    m_fDistance = LitValeur(fichier, permute);
    LitMots(fichier, permute, m_fReels1, 3);
    LitPoint(fichier, permute, m_Reference);
    LitMots(fichier, permute, m_fReels2, 2);
}

void NCSurfTabulee::Lit(FILE* fichier, unsigned char permute, int codeInterne)
{
    LitPoint(fichier, permute, m_Direction);
    LitMots(fichier, permute, m_fV, 2);
    m_nCode = codeInterne;
    SetCourbe(LitCourbe(fichier, permute, codeInterne));
}

void NCSurfRevolution::Lit(FILE* fichier, unsigned char permute, int codeInterne)
{
    LitPoint(fichier, permute, m_Origine);
    LitPoint(fichier, permute, m_X);
    LitPoint(fichier, permute, m_Y);
    LitMots(fichier, permute, m_fAngles, 2);
    SetCourbe(LitCourbe(fichier, permute, codeInterne));
}

void NCSurfReglee::Lit(FILE* fichier, unsigned char permute, int codeInterne)
{
    float inutilises[2];
    LitMots(fichier, permute, inutilises, 2);
    m_nCode1 = codeInterne;
    SetCourbes(LitCourbe(fichier, permute, codeInterne), nullptr);
    if (IsEnregistrementInvalide()) return;
    m_nCode2 = LitMot(fichier, permute);
    const short couche = CoucheDepuisMot(LitMot(fichier, permute));
    NCCourbe* seconde = LitCourbe(fichier, permute, m_nCode2);
    if (seconde) seconde->m_nCouche = couche;
    m_nCouche = couche;
    SetCourbes(m_pCourbe1, seconde);
}

void NCSurfOffset::Lit(FILE* fichier, unsigned char permute, int codeInterne)
{
    LitPoint(fichier, permute, m_Vecteur);
    m_fDistance = LitValeur(fichier, permute);
    // A base that is a curve (code 0x3010) cannot be offset as a surface.
    NCSurface* base = LitSurface(fichier, permute, codeInterne);
    SetBase(base);
    if (base) m_nClasse = base->GetClasse();
}

void NCSurfRollBall::Lit(FILE* fichier, unsigned char permute, int)
{
    m_fRayon = LitValeur(fichier, permute);
    NCCourbe** courbes[3] = {&m_pEpine, &m_pContact1, &m_pContact2};
    for (NCCourbe** courbe : courbes) {
        if (IsEnregistrementInvalide()) return;
        const int code = LitMot(fichier, permute);
        LitMot(fichier, permute);
        int interne = 0, classe = 0;
        TypeEntiteDepuisCode(code, interne, classe);
        delete *courbe;
        *courbe = classe ? LitCourbe(fichier, permute, code) : nullptr;
    }
    if (m_pEpine) m_pEpine->SetDimension(3);
}

void NCSurfaceTrimmee::Lit(FILE* fichier, unsigned char permute, int codeInterne)
{
    SetBase(LitSurface(fichier, permute, codeInterne));
    if (IsEnregistrementInvalide()) return;
    m_nIndice1 = LitMot(fichier, permute);
    m_Boucles.clear();
    const int boucles = LitMot(fichier, permute);
    if (boucles <= 0) return;
    if (!CompteLisible(fichier, boucles, 0, kCompteMax, 1)) return;
    m_Boucles.resize(size_t(boucles));
    for (NCBoucleUV& boucle : m_Boucles) {
        const int polylignes = LitMot(fichier, permute);
        if (polylignes <= 0) continue;
        if (!CompteLisible(fichier, polylignes, 0, kCompteMax, 1)) return;
        boucle.m_Polylignes.resize(size_t(polylignes));
        for (NCPolyligneUV& polyligne : boucle.m_Polylignes) {
            const int points = LitMot(fichier, permute);
            if (points <= 0) continue;
            if (!CompteLisible(fichier, points, 0, kCompteMax, 2)) return;
            polyligne.m_Points.resize(size_t(points));
            for (NCPointUV& p : polyligne.m_Points) {
                p.u = LitValeur(fichier, permute);
                p.v = LitValeur(fichier, permute);
            }
        }
    }
}

void NCSurfaceTrimmeeComplet::Lit(FILE* fichier, unsigned char permute, int codeInterne)
{
    SetBase(LitSurface(fichier, permute, codeInterne));
    if (IsEnregistrementInvalide()) return;
    m_nIndice1 = LitMot(fichier, permute);
    m_Contours.Vide();
    const int contours = LitMot(fichier, permute);
    if (contours <= 0) return;
    if (!CompteLisible(fichier, contours, 0, kCompteMax, 1)) return;
    const bool euclid = GetFormatLecture() == 5;
    for (int k = 0; k < contours; ++k) {
        NCContour* contour = m_Contours.AjouteElement();
        contour->SetSurface(this);
        const int pieces = LitMot(fichier, permute);
        if (pieces <= 0) continue;
        if (!CompteLisible(fichier, pieces, 0, kCompteMax, 1)) return;
        if (euclid) {
            // One chain of the polylines' points, the repeated first point of each next
            // polyline left out.
            std::vector<NCVecteur3D> points;
            for (int p = 0; p < pieces; ++p) {
                const int n = LitMot(fichier, permute);
                if (n <= 0) continue;
                if (!CompteLisible(fichier, n, 0, kPointsContourEuclid, 2)) return;
                for (int i = 0; i < n; ++i) {
                    const float u = LitValeur(fichier, permute);
                    const float v = LitValeur(fichier, permute);
                    if (i == n - 1 && p != pieces - 1) continue;
                    points.emplace_back(u, v, 0.0f);
                }
                if (points.size() > size_t(kPointsContourEuclid)) {
                    SignaleEnregistrementInvalide();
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
            if (IsEnregistrementInvalide()) return;
            const int drapeaux = LitMot(fichier, permute);
            int ids[2] = {-1, -1};
            if (drapeaux & 0x1000000) LitMots(fichier, permute, ids, 2);
            const int code = LitMot(fichier, permute);
            if (code == 1) continue;
            int interne = 0, classe = 0;
            TypeEntiteDepuisCode(code, interne, classe);
            // A piece of an unknown kind leaves the rest of the file unreadable.
            if (classe == 0) {
                SignaleEnregistrementInvalide();
                return;
            }
            const short couche = CoucheDepuisMot(LitMot(fichier, permute));
            m_nCouche = couche;
            NCCourbe* courbe = LitCourbe(fichier, permute, code);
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
