#pragma once
// Test helper: a model-entity file written by a decoder, read as a part and tessellated into
// its collision object, then judged as a solid: closed, consistently oriented, outward, its
// area and volume against the exact ones.
#include <string>

#include <gtest/gtest.h>

#include "geometry/mesh/NCMaillageCol.h"
#include "geometry/models/parts/NCPiece.h"
#include "geometry/models/parts/tests/ProprietesMaillage.h"
#include "platform/win32/WinFile.h"

// The part on the model-entity file (a host path), triangulated at twice its tolerance.
inline ProprietesMaillage MaillePiece(const std::string& fichier, float tolerance)
{
    NCPiece piece;
    piece.SetNomFichier(CheminWindows(fichier.c_str()));
    piece.SetFormat(7);
    piece.SetTolerance(tolerance);
    EXPECT_EQ(piece.Decode(), 0);
    NCMaillageCol objet;
    EXPECT_EQ(piece.ConstruitObjet(objet, true), 0);
    return MesureMaillage(objet, 1e-3);
}

// A closed outward solid of the area and volume given, within the relative error.
inline void VerifieSolide(const ProprietesMaillage& p, double aire, double volume, double ecart = 0.005)
{
    EXPECT_GT(p.facettes, 0);
    EXPECT_EQ(p.aretesLibres, 0);
    EXPECT_EQ(p.aretesMultiples, 0);
    EXPECT_EQ(p.aretesMalOrientees, 0);
    for (const auto& [a, b] : p.aretesFautives)
        ADD_FAILURE() << "edge (" << a.x << " " << a.y << " " << a.z << ") (" << b.x << " " << b.y << " " << b.z << ")";
    EXPECT_NEAR(p.aire, aire, aire * ecart);
    EXPECT_NEAR(p.volume, volume, volume * ecart) << "a negative volume faces inwards";
}
