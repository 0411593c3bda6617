/*
 * Builds model-entity records in a memory buffer and sends them to the output in batches. A
 * typical record is its code and layer, the surface values that the code calls for, then counts
 * and geometry, appended in the host's byte order by WriteInts and WriteFloats. A non-finite value
 * only raises a flag there; Valide settles the fate of the whole batch later. The free functions
 * at the end rotate geometry and share no state with the writer.
 */
#include "apps/Quennet2000/EcrivainCadds.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "apps/cad-decoders/shared/VecteursPolynomes.h"

bool EcrivainCadds::Valide()
{
    // Tested before the write, so a marked batch never touches the file. It adds one to the count
    // however many records it held, and a dropped batch alone still returns true.
    if (m_nonFini) {
        // A value that is not a finite number would reach the model: the records go.
        ++m_nonEcrits;
        Abandonne();
        return !m_erreur;
    }
    // After one failure, later batches are discarded unwritten, so nothing lands behind a
    // truncated record.
    if (!m_tampon.empty() && !m_erreur)
        m_erreur = std::fwrite(m_tampon.data(), 1, m_tampon.size(), m_sortie) != m_tampon.size();
    m_tampon.clear();
    return !m_erreur;
}

void EcrivainCadds::WriteFloats(const double* valeurs, int nombre)
{
    for (int i = 0; i < nombre; ++i) {
        const float f = float(valeurs[i]);
        // The test is on the narrowed value: 1e300 is finite as a double but not as a single. The
        // bytes are appended all the same, since the flag condemns the whole batch.
        if (!std::isfinite(f)) m_nonFini = true;
        char o[4];
        std::memcpy(o, &f, 4);
        m_tampon.append(o, 4);
    }
}

void EcrivainCadds::WriteInts(const int32_t* valeurs, int nombre)
{
    m_tampon.append(reinterpret_cast<const char*>(valeurs), size_t(nombre) * 4);
}

void EcrivainCadds::Entete(int code, int couche)
{
    const int32_t m[2] = {code, couche};
    WriteInts(m, 2);
}

int EcrivainCadds::LongueurPrefixe(int code)
{
    // A code that carries surface values must be listed here; otherwise Prefixe writes nothing for
    // it and the curve directly follows the layer.
    switch (code) {
    case 0x1002:
    case 0x4002:
    case 0x4052:
    case 0x1008:
    case 0x4008:
    case 0x4058:
    case 0x1010:
    case 0x4500:
    case 0x4550:
    case 0x4400:
    case 0x4450: return 5;
    case 0x2002:
    case 0x4102:
    case 0x4152:
    case 0x2008:
    case 0x4108:
    case 0x4158:
    case 0x2010:
    case 0x2400:
    case 0x4402:
    case 0x4452: return 11;
    case 0x4202:
    case 0x4252:
    case 0x8002:
    case 0x4208:
    case 0x4258:
    case 0x8008:
    case 0x8010:
    case 0x4401:
    case 0x4451: return 2;
    default: return 0;
    }
}

void EcrivainCadds::Prefixe(int code, const double* prefixe)
{
    const int n = LongueurPrefixe(code);
    if (n == 0) return;
    // Zeros keep the record's length when no surface values are given: code 0x2002 gets 11 of
    // them, 44 bytes. The array must stay as long as the largest length returned above.
    double zeros[11] = {};
    WriteFloats(prefixe ? prefixe : zeros, n);
}

void EcrivainCadds::WriteHeader()
{
    const int32_t m[2] = {0x5600, 0x4500};
    WriteInts(m, 2);
}

void EcrivainCadds::WritePlaneCount(int nombre)
{
    const int32_t m[2] = {0x80, nombre};
    WriteInts(m, 2);
}

void EcrivainCadds::WritePlane(const char nom[20], const double valeurs[12])
{
    WriteInt(0x40);
    // The name has a fixed width and needs no terminator; the record takes 4 + 20 + 48 = 72 bytes
    // and has no layer.
    m_tampon.append(nom, 20);
    WriteFloats(valeurs, 12);
}

void EcrivainCadds::WritePoint(int couche, const double p[3])
{
    Entete(1, couche);
    WriteFloats(p, 3);
}

void EcrivainCadds::WriteLine(int code, int couche, const double a[3], const double b[3], const double* prefixe)
{
    Entete(code, couche);
    Prefixe(code, prefixe);
    WriteFloats(a, 3);
    WriteFloats(b, 3);
}

void EcrivainCadds::WriteConic(int code, int couche, const double c[3], const double u[3], const double v[3],
                               double debut, double fin, const double* prefixe)
{
    Entete(code, couche);
    Prefixe(code, prefixe);
    WriteFloats(c, 3);
    WriteFloats(u, 3);
    WriteFloats(v, 3);
    const double angles[2] = {debut, fin};
    WriteFloats(angles, 2);
}

void EcrivainCadds::WritePoleCurve(int code, int couche, int nombre, const double* poles, const double* prefixe)
{
    Entete(code, couche);
    Prefixe(code, prefixe);
    WriteInt(nombre);
    const double intervalle[2] = {0.0, 1.0};
    WriteFloats(intervalle, 2);
    WriteFloats(poles, 3 * nombre);
}

void EcrivainCadds::WritePolyline(int couche, int nombre, const double* points)
{
    Entete(0x200, couche);
    WriteInt(nombre);
    WriteFloats(points, 3 * nombre);
}

void EcrivainCadds::WritePoleSurface(int code, int couche, int rangees, int parRangee, const double* poles)
{
    Entete(code, couche);
    const int32_t m[2] = {rangees, parRangee};
    WriteInts(m, 2);
    const double domaine[4] = {0.0, 0.0, 1.0, 1.0};
    WriteFloats(domaine, 4);
    WriteFloats(poles, 3 * rangees * parRangee);
}

void EcrivainCadds::WriteNurbsCurve(int code, int couche, int degre, int nbNoeuds, const double* noeuds, int nbPoles,
                                    const double* poles, const double intervalle[2], const double* prefixe)
{
    Entete(code, couche);
    Prefixe(code, prefixe);
    const int32_t m[3] = {degre, nbNoeuds, nbPoles};
    WriteInts(m, 3);
    WriteFloats(intervalle, 2);
    WriteFloats(noeuds, nbNoeuds);
    WriteFloats(poles, 4 * nbPoles);
}

void EcrivainCadds::WriteNurbsSurface(int code, int couche, int degreU, int degreV, int nbNoeudsU,
                                      const double* noeudsU, int nbNoeudsV, const double* noeudsV, int polesU,
                                      int polesV, const double* poles)
{
    Entete(code, couche);
    const int32_t m[6] = {degreU, degreV, nbNoeudsU, nbNoeudsV, polesU, polesV};
    WriteInts(m, 6);
    WriteFloats(noeudsU, nbNoeudsU);
    WriteFloats(noeudsV, nbNoeudsV);
    WriteFloats(poles, 4 * polesU * polesV);
}

void EcrivainCadds::WritePlaneFace(int couche, const double vecteurs[9])
{
    Entete(0x4350, couche);
    WriteFloats(vecteurs, 9);
}

void TransformPoints(const double m[9], int nombre, double* points)
{
    for (int i = 0; i < nombre; ++i) {
        double p[3];
        // The result goes through p because source and destination are the same point: no
        // component is computed from one already replaced.
        tform(m, points + 3 * i, p);
        std::memcpy(points + 3 * i, p, sizeof p);
    }
}

void TransformPoles(const double m[9], int nombre, double* poles)
{
    for (int i = 0; i < nombre; ++i) {
        double p[3];
        tform(m, poles + 4 * i, p);
        // Three of the four values are replaced and the weight stays. As the transform is linear,
        // without translation, this holds for weighted and unweighted coordinates alike.
        std::memcpy(poles + 4 * i, p, sizeof p);
    }
}

void TransformCircle(const double m[9], const double c[3], double r, double centre[3], double u[3], double v[3])
{
    const double a[3] = {r, 0.0, 0.0}, b[3] = {0.0, r, 0.0};
    tform(m, c, centre);
    tform(m, a, u);
    tform(m, b, v);
}

void TransformEllipse(const double m[9], const double c[3], double a, double b, double theta, double centre[3],
                      double u[3], double v[3])
{
    // The second axis is a quarter turn ahead of the first, so the conic's angles keep their
    // meaning: a = 2, b = 1, theta = 90 degrees give x = (0, 2, 0) and y = (-1, 0, 0) before the
    // rotation.
    const double x[3] = {a * std::cos(theta), a * std::sin(theta), 0.0};
    const double y[3] = {-b * std::sin(theta), b * std::cos(theta), 0.0};
    tform(m, c, centre);
    tform(m, x, u);
    tform(m, y, v);
}
