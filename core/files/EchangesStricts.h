#pragma once
// Strict exchangers, for figures that must be finite numbers (placements, frames, scales): on
// reading, a value that is not (nan, inf) is reported as a read error of its key (the file,
// the line, the key) and leaves the value unchanged. Writing is the plain exchange.
class NCFile;
class NCRepere3D;
class NCVecteur3D;

int EchangeReelStrict(NCFile& fichier, const char* cle, float& valeur);
int EchangeVecteur3DStrict(NCFile& fichier, const char* cle, NCVecteur3D& v);
// Line by line, as the frame is stored: a bad line keeps its previous axis or origin.
int EchangeRepereStrict(NCFile& fichier, const char* cle, NCRepere3D& repere);
