/*
 * Converts between axis values and points through a chain of linked head and table records.
 * ZBTransformeChaine walks the links and condenses them into a matrix M and an offset T, which
 * ZBVersMachine applies and ZBDepuisMachine undoes. ZBReperesPorteOutil works out the tool
 * holder's pivots and offsets separately, and DecalagePorte sums them with the tool's own part.
 * ZBAxesVersPoint and ZBPointVersAxes join both halves in opposite order, so a change of sign or
 * order in one needs its counterpart in the other.
 */
#include "engines/zbuffer/kernel/ZBChaineMachine.h"

#include <cmath>

#include "engines/zbuffer/kernel/ZBGeometrie.h"
#include "engines/zbuffer/kernel/ZBNoyau.h"
#include "engines/zbuffer/tooltable/ZBTableOutils.h"

namespace {

constexpr double ZB_DEGRE = 0.017453292519943295;

// Axis numbers count from 1: number 4 reads valeurs[3]. Number 0 or one out of range reads as 0,
// so an unset axis does not move.
float Valeur(const float* valeurs, int numero)
{
    return (numero >= 1 && numero <= ZB_NB_VALEURS_AXES) ? valeurs[numero - 1] : 0.0f;
}

// The identity's rows turned about the record's axis, as a matrix.
void RotationAxe(const ZBAxeMachine& axe, const float* valeurs, int d, float* R)
{
    Mat33Identite(R);
    for (int i = 0; i < 3; ++i) {
        float ligne[3];
        ZBTourneAutourAxe(axe, &R[3 * i], valeurs, d, ligne);
        for (int j = 0; j < 3; ++j) R[3 * i + j] = ligne[j];
    }
}

const ZBAxeMachine* Enregistrement(const ZBChaineMachine& c, int genre, int index)
{
    // An index outside the table answers null, which also stops the chain walk.
    if (index < 0 || index >= ZB_NB_AXES_CHAINE) return nullptr;
    return genre > 0 ? &c.axesTete[index] : &c.axesTable[index];
}

// A vector along one component: sign x value of the axis; zero without an axis.
void VecteurAxe(const int* axe, const float* valeurs, float* out)
{
    // axe holds axis number, component and sign: {5, 2, -1} with valeurs[4] = 30 gives (0, 0,
    // -30).
    VectRaz(out, 3);
    if (axe[0] == 0 || axe[1] < 0 || axe[1] > 2) return;
    out[axe[1]] = float(axe[2]) * Valeur(valeurs, axe[0]);
}

void Ajoute(float* a, const float* b, float facteur = 1.0f)
{
    for (int i = 0; i < 3; ++i) a[i] += facteur * b[i];
}

} // namespace

void ZBInitChaineMachine(ZBChaineMachine& c)
{
    for (ZBAxeMachine* table : {c.axesTable, c.axesTete, c.elementsTete})
        for (int i = 0; i < ZB_NB_AXES_CHAINE; ++i) ZBInitObjetAffichage(&table[i].objet);
    for (ZBPorteOutil& p : c.portes) {
        ZBInitObjetAffichage(&p.objet);
        ZBInitObjetAffichage(&p.objet2);
    }
}

// Splits v into a part b along the axis, which stays, and a part a along u, which turns towards n;
// this needs a direction of unit length. About Z by 90 degrees, v = (2, 0, 3) has n = (0, 1, 0), u
// = (1, 0, 0), a = 2, b = 3 and becomes (0, 2, 3). A vector along the axis has no part to turn and
// comes back as it was.
void ZBTourneAutourAxe(const ZBAxeMachine& axe, const float* v, const float* valeurs, int d, float* out)
{
    const float entree[3] = {v[0], v[1], v[2]};
    for (int i = 0; i < 3; ++i) out[i] = entree[i];
    if (!axe.present) return;
    float n[3];
    Vect3Vectoriel(axe.direction, entree, n);
    if (Vect3Normalise(n)) return;
    float u[3];
    Vect3Vectoriel(n, axe.direction, u);
    const float a = Vect3Scalaire(entree, u), b = Vect3Scalaire(entree, axe.direction);
    const double theta = double(axe.signe) * double(Valeur(valeurs, axe.numero)) * double(d) * ZB_DEGRE;
    const float s = float(std::sin(theta)), co = float(std::cos(theta));
    for (int i = 0; i < 3; ++i) out[i] = (s * n[i] + co * u[i]) * a + b * axe.direction[i];
}

void ZBTransformeChaine(const ZBEtatNoyau& k, const float* valeurs, float* M, float* T)
{
    const ZBChaineMachine& c = k.ZBChaine;
    Mat33Identite(M);
    VectRaz(T, 3);
    if (!c.premierTete && !c.dernierTete && !c.depart && !c.dernierTable) return;
    float P[3] = {0.0f, 0.0f, 0.0f};
    float R[9], q[3];
    // The head goes from its last record to its first. Each rotation enters M before the pivot is
    // taken through it, so the pivot is subtracted with its own record's turn included.
    for (int i = c.dernierTete; i >= c.premierTete; --i) {
        const ZBAxeMachine* e = Enregistrement(c, 1, i);
        if (!e) continue;
        RotationAxe(*e, valeurs, -1, R);
        Mat33Produit(R, M, M);
        VecteurMat33(e->pivot, M, q);
        Ajoute(T, q, -1.0f);
    }
    // Only the link of this record is used: the walk begins at the record it points to.
    const ZBAxeMachine* premier = Enregistrement(c, c.departTete ? 1 : 0, c.departTete ? c.premierTete : c.depart);
    if (!premier) return;
    int genre = premier->genreLien, index = premier->indexLien, numero = premier->numero;
    if (index != 0)
        if (const ZBAxeMachine* e = Enregistrement(c, genre, index)) numero = e->numero;
    // A chain has at most every record of both tables once; a longer walk is a loop.
    for (int pas = 0; genre >= 0 && numero >= 0 && pas < 2 * ZB_NB_AXES_CHAINE; ++pas) {
        const ZBAxeMachine* e = Enregistrement(c, genre, index);
        if (!e) break;
        if (genre == 0) {
            float t[3];
            for (int j = 0; j < 3; ++j) t[j] = Valeur(valeurs, numero) * e->translation[j];
            VecteurMat33(t, M, q);
            Ajoute(T, q, -1.0f);
        } else {
            // P is the pivot of the rotary record met before, zero at first. It is added through M
            // as it stood before this record's rotation, so these lines must precede the update of
            // M.
            VecteurMat33(P, M, q);
            Ajoute(T, q);
            for (int j = 0; j < 3; ++j) P[j] = e->pivot[j];
            RotationAxe(*e, valeurs, -1, R);
            Mat33Produit(R, M, M);
        }
        genre = e->genreLien;
        index = e->indexLien;
        const ZBAxeMachine* suivant = Enregistrement(c, genre, index);
        numero = suivant ? suivant->numero : -1;
    }
}

// The offset goes in before the matrix: p becomes M(p + T).
void ZBVersMachine(const ZBEtatNoyau& k, float* p, const float* valeurs)
{
    float M[9], T[3];
    ZBTransformeChaine(k, valeurs, M, T);
    const float q[3] = {p[0] + T[0], p[1] + T[1], p[2] + T[2]};
    Mat33Vecteur(M, q, p);
}

// Reverse order of ZBVersMachine: inverse matrix first, then T taken off. With M the identity and
// T = (0, 0, -5), (1, 2, 3) goes back to (1, 2, 8). If M has no inverse, p is left unchanged and
// the answer is 1.
int ZBDepuisMachine(const ZBEtatNoyau& k, float* p, const float* valeurs)
{
    float M[9], T[3], Mi[9];
    ZBTransformeChaine(k, valeurs, M, T);
    if (ZBInverse33EnPlace(M, Mi)) return 1;
    Mat33Vecteur(Mi, p, p);
    Ajoute(p, T, -1.0f);
    return 0;
}

void ZBDecalageAxeLineaire(const ZBEtatNoyau& k, const float* valeurs, float* out)
{
    VecteurAxe(k.ZBChaine.axeCompensation, valeurs, out);
}

// Reads valeurs[0] to [2] and [6] to [8]. With a scale of 1 and a last coupling row of (0, 0, 1),
// valeurs[2] = 100 and valeurs[8] = 20 give out[2] = 120.
void ZBCombineAxesParalleles(const ZBAxeMachine& axe, const float* valeurs, float* out)
{
    for (int i = 0; i < 3; ++i) {
        out[i] = axe.echelles[i] * valeurs[i];
        for (int j = 0; j < 3; ++j) out[i] += axe.couplage[3 * i + j] * valeurs[6 + j];
    }
}

void ZBPointAxesParalleles(const ZBEtatNoyau& k, const float* valeurs, float* out)
{
    const ZBChaineMachine& c = k.ZBChaine;
    const ZBAxeMachine* depart = Enregistrement(c, 0, c.depart);
    ZBCombineAxesParalleles(depart ? *depart : c.axesTable[0], valeurs, out);
    // The pivot comes from table record 0 even when the scales come from another record.
    Ajoute(out, c.axesTable[0].pivot);
}

void ZBPointOutilMachine(const ZBEtatNoyau& k, const float* valeurs, float* rotation, float* point)
{
    const ZBChaineMachine& c = k.ZBChaine;
    float M[9], T[3], A[3];
    ZBTransformeChaine(k, valeurs, M, T);
    Mat33Vecteur(M, c.O, A);
    Mat33Produit(c.W0, M, rotation);
    ZBPointAxesParalleles(k, valeurs, point);
    Ajoute(point, T, -1.0f);
    Ajoute(point, A);
}

void ZBReperesPorteOutil(const ZBEtatNoyau& k, int porte, const float* valeurs, ZBReperesPorte* out)
{
    const ZBChaineMachine& c = k.ZBChaine;
    for (int i = 0; i < 3; ++i) out->decalagePorte0[i] = c.portes[0].decalage[i];
    float R0[9], R1[9];
    const ZBAxeMachine& e0 = c.elementsTete[0];
    const ZBAxeMachine& e1 = c.elementsTete[1];
    RotationAxe(e0, valeurs, 1, R0);
    if (e0.present)
        Mat33Vecteur(R0, e0.pivot, out->pivot0);
    else
        VectRaz(out->pivot0, 3);
    RotationAxe(e1, valeurs, 1, R1);
    Mat33Produit(R1, R0, out->produit);
    if (e1.present)
        Mat33Vecteur(out->produit, e1.pivot, out->pivot1);
    else
        VectRaz(out->pivot1, 3);
    const ZBPorteOutil* p = (porte >= 0 && porte < ZB_NB_PORTES_OUTIL) ? &c.portes[porte] : &c.portes[0];
    float v[3];
    VecteurAxe(p->axe, valeurs, v);
    Mat33Vecteur(out->produit, v, out->axe);
    // Holder 0 has its offset in decalagePorte0 already, unrotated; a zero here keeps it from
    // counting twice.
    if (porte > 0)
        Mat33Vecteur(out->produit, p->decalage, out->decalage);
    else
        VectRaz(out->decalage, 3);
    Mat33Produit(p->rotation, out->produit, out->rotation);
}

namespace {

void DecalagePorte(const ZBEtatNoyau& k, int mode, const int* lignes, int porte, const float* u, bool avecVecteur,
                   const float* valeurs, float* out)
{
    VectRaz(out, 3);
    // Mode 1 or a holder number out of range gives a zero offset.
    if (porte < 0 || porte >= ZB_NB_PORTES_OUTIL || mode == 1) return;
    const ZBChaineMachine& c = k.ZBChaine;
    ZBReperesPorte r;
    ZBReperesPorteOutil(k, porte, valeurs, &r);
    for (const float* v : {r.decalagePorte0, r.pivot0, r.pivot1, r.axe, r.decalage}) Ajoute(out, v);
    // With both flags set, the pivot of the last head element present counts a second time.
    if (c.doublePivot[0] == 1 && c.doublePivot[1] == 1) Ajoute(out, c.elementsTete[1].present ? r.pivot1 : r.pivot0);
    if (!lignes) return;
    const int ligne = lignes[porte];
    if (ligne < 0) return;
    const int famille = ZBFamilleOutil(k, ligne);
    float v[3];
    // The tool's part depends on its family: 60 takes off a fixed offset that does not turn with
    // the head, 30 uses the tip offset even when a vector is given. The vector is added, the tip
    // offset subtracted.
    if (famille == 60) {
        Ajoute(out, c.decalageTour, -1.0f);
    } else if (avecVecteur && famille != 30) {
        if (!u) return;
        Mat33Vecteur(r.rotation, u, v);
        Ajoute(out, v);
    } else {
        float pointe[3];
        ZBDecalagePointe(k, ligne, pointe);
        Mat33Vecteur(r.rotation, pointe, v);
        Ajoute(out, v, -1.0f);
    }
}

} // namespace

void ZBDecalagePorte(const ZBEtatNoyau& k, int mode, const int* lignes, int porte, const float* valeurs, float* out)
{
    DecalagePorte(k, mode, lignes, porte, nullptr, false, valeurs, out);
}

void ZBDecalagePorteVecteur(const ZBEtatNoyau& k, int mode, const int* lignes, int porte, const float* u,
                            const float* valeurs, float* out)
{
    DecalagePorte(k, mode, lignes, porte, u, true, valeurs, out);
}

void ZBDecalagesLineaires(const ZBEtatNoyau& k, const float* p, const float* r, float* out)
{
    const ZBChaineMachine& c = k.ZBChaine;
    for (int i = 0; i < 3; ++i) {
        // With scale 1, p = 100, a pivot of 20 and no coupling, the result is 80.
        float s = float(c.echellesLineaires[i]) * p[i] - c.axesTable[0].pivot[i];
        for (int j = 0; j < 3; ++j) s += float(c.couplageLineaire[3 * i + j]) * r[j];
        out[i] = s;
    }
}

// point holds the three linear axis values, and valeurs + 3 the three that couple into them.
// Holder offset and linear part are summed before the chain is applied; compensation and c.O come
// off after it.
void ZBAxesVersPoint(const ZBEtatNoyau& k, const int* lignes, int porte, const float* u, const float* point,
                     const float* valeurs, float* out)
{
    const ZBChaineMachine& c = k.ZBChaine;
    float q[3], lineaires[3];
    ZBDecalagePorteVecteur(k, 0, lignes, porte, u, valeurs, q);
    ZBDecalagesLineaires(k, point, valeurs + 3, lineaires);
    Ajoute(q, lineaires);
    ZBVersMachine(k, q, valeurs);
    if (c.axeCompensation[0] != 0) {
        float comp[3];
        ZBDecalageAxeLineaire(k, valeurs, comp);
        Ajoute(q, comp, -1.0f);
    }
    Ajoute(q, c.O, -1.0f);
    VecteurMat33(q, c.W1, out);
}

// Takes the steps of ZBAxesVersPoint backwards, with W0 where that one uses W1. The round trip
// therefore needs W1 to undo W0.
void ZBPointVersAxes(const ZBEtatNoyau& k, const int* lignes, int porte, const float* u, const float* point,
                     const float* valeurs, float* out)
{
    const ZBChaineMachine& c = k.ZBChaine;
    float q[3];
    VecteurMat33(point, c.W0, q);
    Ajoute(q, c.O);
    if (c.axeCompensation[0] != 0) {
        float comp[3];
        ZBDecalageAxeLineaire(k, valeurs, comp);
        Ajoute(q, comp);
    }
    ZBDepuisMachine(k, q, valeurs);
    float decalage[3];
    ZBDecalagePorteVecteur(k, 0, lignes, porte, u, valeurs, decalage);
    const float* r = valeurs + 3;
    for (int i = 0; i < 3; ++i) {
        // Undoes ZBDecalagesLineaires: 80 with a pivot of 20 gives 100 again. The scale multiplies
        // in both directions, so the two cancel for factors of 1 and -1.
        float s = c.axesTable[0].pivot[i] + q[i] - decalage[i];
        for (int j = 0; j < 3; ++j) s -= float(c.couplageLineaire[3 * i + j]) * r[j];
        out[i] = s * float(c.echellesLineaires[i]);
    }
}
