#pragma once
// Object profiles and profile files: a solid of revolution is a polyline of (axial position,
// radius) pairs about an axis. The profile file (".rev" for a profile of revolution, ".rgh" for
// a turned stock) holds the count, then one pair a line written "%9.3f %9.3f"; the reader takes
// the first number from column 0 and the second from column 10 of each line.
#include <string>

struct NoyauAncien;
struct ObjetNoyau;
struct GeometrieModele;

int LitProfil(NoyauAncien& k, ObjetNoyau* objet, int axe, const char* nom);
void SauveProfilRevolution(NoyauAncien& k, ObjetNoyau* objet, const char* nom, int definitif);
void SauveProfilBrut(NoyauAncien& k, ObjetNoyau* objet);
int ChoixAxeRevolution(NoyauAncien& k, const ObjetNoyau* objet);
// A scratch file's path: names beginning with ".", "/" or "\" or with ":" second unchanged,
// others in the scratch folder (XHMTMP, else ".\tmp\").
void CheminTemporaire(NoyauAncien& k, std::string& out, const char* nom);
int ContourRevolutionFichier(NoyauAncien& k, GeometrieModele* modele, const char* nom, int axe);
int ContourRevolutionModele(NoyauAncien& k, GeometrieModele* modele, const char* nom);
