#pragma once
// Keyed reals of profile and tool chapters, which must be finite. On reading, a value that
// is NaN or infinite (a number beyond the float range, such as "1" followed by 39 digits,
// reads as infinity) is refused like a value that does not parse: the member keeps its
// previous value, so no infinite dimension reaches the builders and their integer counts.
// Writing is the plain exchange. With signale, a refused value is also kept in the file's read
// errors (naming the file and the line), so that the load can refuse the file.
class NCFile;
class NCVecteur2D;
class NCVecteur3D;

bool EstFini(const NCVecteur2D& v);
bool EstFini(const NCVecteur3D& v);

int EchangeReelFini(NCFile& f, const char* cle, float& valeur, bool signale = false);
int EchangeDoubleFini(NCFile& f, const char* cle, double& valeur);
int EchangeAngleFini(NCFile& f, const char* cle, float& radians);
int EchangeVecteur2DFini(NCFile& f, const char* cle, NCVecteur2D& v, bool signale = false);
int EchangeVecteur3DFini(NCFile& f, const char* cle, NCVecteur3D& v);
