#pragma once
// The records of a binary STL file, read the same way for the polyhedron and the part model:
// an 80-byte header and a count, which is not trusted, then every complete 50-byte record up
// to the end of the file (a normal and three corners, little-endian floats, and two bytes
// that nothing reads). The records are read on several threads straight into the caller's
// tables.
#include <cstdio>
#include <functional>

#include "core/geometry/NCVecteur3D.h"
#include "platform/win32/WinTypes.h"

namespace NCPolyTool {

constexpr long EnteteStlBinaire = 84;
constexpr long RecordStlBinaire = 50;

// The complete records the file's length holds.
UINT NombreRecordsStlBinaire(FILE* fichier);

// The vector of three little-endian floats at o.
NCVecteur3D VecteurStlBinaire(const unsigned char* o);

// Reads the records 0 to n - 1 on several threads, each thread a range of them slice after
// slice: lit(premier, nombre, octets) gets the bytes of the records premier to premier +
// nombre - 1, on the thread of their range, slices of a range in order. Returns the first
// record that could not be read (n when all were: the file got shorter meanwhile otherwise).
UINT LitRecordsStlBinaire(FILE* fichier, UINT n, const std::function<void(UINT, UINT, const unsigned char*)>& lit);

} // namespace NCPolyTool
