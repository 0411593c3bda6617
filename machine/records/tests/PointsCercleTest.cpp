#include "machine/records/PointsCercle.h"

#include <gtest/gtest.h>

#include "machine/records/RecordsMouvement.h"

namespace {

using namespace NCConsult;

void Arc(RecordMouvementCirculaire& c, float rayon, float angle, UINT points)
{
    c.m_centre = NCVecteur3D(1, 2, 3);
    c.m_debut = NCVecteur3D(1 + rayon, 2, 3);
    c.m_fin = NCVecteur3D(1 + rayon * std::cos(angle), 2 + rayon * std::sin(angle), 3.5f);
    c.m_axe = NCVecteur3D(0, 0, 1);
    c.m_fRayon = rayon;
    c.m_fAngle = angle;
    const int registres[3] = {0, 1, 2};
    c.AlloueCercle(registres, registres, 3, points);
}

// Kept points equal the record's own, point for point and to the bit, while arcs alternate,
// and a record given another circle since (at the same address) gets its new points.
TEST(PointsCercle, KeptPointsAreTheRecordsOwnEvenAfterTheRecordChanges)
{
    RecordMouvementCirculaire a, b;
    Arc(a, 10, 1.5707964f, 36);
    Arc(b, 3, 3.1415927f, 12);
    PointsCercle points;
    auto verifie = [&](const RecordMouvementCirculaire& c) {
        for (UINT p = 0; p < c.GetNombrePas(); ++p) {
            float attendu[3];
            c.PointCercle(p, attendu);
            const float* v = points.Point(c, p);
            for (int k = 0; k < 3; ++k) EXPECT_EQ(v[k], attendu[k]) << "point " << p << " column " << k;
        }
    };
    for (int tour = 0; tour < 2; ++tour) {
        verifie(a);
        verifie(b);
    }
    Arc(a, 10, 1.0f, 36); // same record, same number of points, other circle
    verifie(a);
    Arc(a, 10, 1.0f, 20);
    verifie(a);
}

} // namespace
