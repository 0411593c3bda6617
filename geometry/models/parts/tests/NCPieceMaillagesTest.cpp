// Parts written by another program (OpenCASCADE, tests/data/pieces.tcl), meshed through the
// whole route: the IGES decoder, the model-entity file and the tessellation of the trimmed
// surfaces into the part's collision object. The meshes are judged by their own properties:
// closed, oriented outwards, their volume against the exact solid's within what the chord
// tolerance allows, and, where the surface is known, their distance from it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "geometry/models/parts/LanceProgramme.h"
#include "geometry/models/parts/NCPiece.h"
#include "geometry/models/parts/tests/ProprietesMaillage.h"
#include "geometry/mesh/NCMaillageCol.h"
#include "platform/win32/tests/DossierTemporaire.h"

namespace {

std::string Fixture(const char* nom)
{
    return std::string(ORVANIX_SOURCE_DIR) + "/geometry/models/parts/tests/data/" + nom;
}

// Decodes an IGES file as the part model does (0.2 times the part tolerance) and builds the
// part's collision object, triangulated at twice the part tolerance.
void MailleIges(const std::string& iges, float tolerance, NCMaillageCol& objet)
{
    const DossierTemporaire d;
    char t[32];
    std::snprintf(t, sizeof t, "%g", double(tolerance * 0.2f));
    int code = -1;
    ASSERT_TRUE(LanceProgramme(PELLICK_PROGRAMME, {iges, t, "-out", d.Hote("interfac.bin")}, code));
    ASSERT_EQ(code, 0);
    NCPiece piece;
    piece.SetNomFichier(d.Win("interfac.bin"));
    piece.SetFormat(7);
    piece.SetTolerance(tolerance);
    ASSERT_EQ(piece.Decode(), 0);
    ASSERT_EQ(piece.ConstruitObjet(objet, true), 0);
}

double Tore(const NCVecteur3D& p)
{
    const double rho = std::hypot(double(p.x), double(p.y)) - 30.0;
    return std::hypot(rho, double(p.z)) - 8.0;
}

double Sphere(const NCVecteur3D& p)
{
    return std::sqrt(double(p.x) * p.x + double(p.y) * p.y + double(p.z) * p.z) - 25.0;
}

} // namespace

TEST(NCPieceMaillages, PartsOfAnotherProgramGiveClosedOutwardMeshesOfTheirVolume)
{
    struct Cas {
        const char* fichier;
        float tolerance;                                    // of the part
        double volume;                                      // of the exact solid
        double aireCourbe;                                  // a bound of the area of its curved faces
        std::function<double(const NCVecteur3D&)> distance; // to its surface, when known
    };
    const Cas cas[] = {
        {"tore.igs", 0.2f, 37899.3, 9475, Tore}, // one surface of revolution closed both ways
        {"tore.igs", 0.05f, 37899.3, 9475, Tore},
        {"tore_nurbs.igs", 0.2f, 37966.5, 9500, nullptr}, // the same as one periodic NURBS
        {"tore_nurbs.igs", 0.05f, 37966.5, 9500, nullptr},
        {"tore_nurbs.igs", 1.0f, 37966.5, 9500, nullptr},
        {"sphere.igs", 0.2f, 65449.8, 7854, Sphere},     // poles
        {"boite_trou.igs", 0.2f, 30429.2, 629, nullptr}, // the hole's wall placed by a mirroring matrix
        {"cone.igs", 0.2f, 2094.4, 703, nullptr},        // disk and cone share the bottom circle
        {"fusion.igs", 0.2f, 10235.7, 2514, nullptr},    // two cylinders fused
        {"conge.igs", 0.2f, 27940.1, 1300, nullptr},     // a filleted hole
        {"loft.igs", 0.2f, 5497.79, 1434, nullptr},      // a loft between two circles
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.fichier) + " at " + std::to_string(c.tolerance));
        NCMaillageCol objet;
        MailleIges(Fixture(c.fichier), c.tolerance, objet);
        const ProprietesMaillage p = c.distance ? MesureMaillage(objet, 1e-3, c.distance) : MesureMaillage(objet, 1e-3);
        ASSERT_GT(p.facettes, 0);
        EXPECT_EQ(p.aretesLibres, 0);
        EXPECT_EQ(p.aretesMultiples, 0);
        EXPECT_EQ(p.aretesMalOrientees, 0);
        for (const auto& [a, b] : p.aretesFautives)
            ADD_FAILURE() << "edge (" << a.x << " " << a.y << " " << a.z << ") (" << b.x << " " << b.y << " " << b.z
                          << ")";
        // Every point of the curved faces lies within the triangulation tolerance of the mesh,
        // so the volumes differ by at most their area times that tolerance.
        const double corde = 2.0 * c.tolerance;
        EXPECT_GT(p.volume, 0.0) << "facing outwards";
        EXPECT_NEAR(p.volume, c.volume, c.aireCourbe * corde);
        if (c.distance) {
            EXPECT_LE(p.ecartMax, corde * 1.001)
                << p.pointEcartMax.x << " " << p.pointEcartMax.y << " " << p.pointEcartMax.z;
        }
    }
}
