#pragma once
// Settings, language and file routines of the older kernel: a setting from the kernel's ini
// file or the kernel's settings, the message files' name after the user's language, copies
// and appends of files, folder tests and creation, path splitting, the cache of converted model
// files stamped into the cached file's modification time, the clean-up of the kernel's
// scratch files (only inside its own scratch folder) and the run list file. Paths are 8-bit
// texts in the stored (Windows) form; they reach the host only at the path seam, and no
// routine changes the process's current folder.
#include <cstddef>
#include <string>

struct NoyauAncien;

// A setting: the kernel's settings table (its owner fills it, e.g. from the environment),
// else none. The answer stays valid until the table changes.
const char* LitParametre(NoyauAncien& k, const char* nom, const char* defaut);
// Copies the settings the kernel knows (XHM and its family) from the process environment.
void ParametresDepuisEnvironnement(NoyauAncien& k);

const char* LitParametreIni(NoyauAncien& k, const char* section, const char* cle, const char* defaut);
void NomFichiersMsg(NoyauAncien& k, std::string& out);
const char* LitVariable(NoyauAncien& k, const char* nom, const char* defaut);

int CopieFichierTexte(NoyauAncien& k, const char* source, const char* cible);
int CopieFichierBinaire(NoyauAncien& k, const char* source, const char* cible);
int AjouteFichier(NoyauAncien& k, const char* source, const char* cible);
int DossierExiste(const char* chemin);
int CreeDossier(const char* chemin);
// Creates every missing folder of a folder path.
void CreeDossiers(const char* chemin);
int DateFichier(const char* chemin, long long* out);
int ChercheTexte(const char* aiguille, const char* texte);
// Cuts at the last "\", "/" or ":"; folder without a final separator (a drive keeps its ":").
void DecoupeChemin(const char* chemin, std::string* dossier, std::string* nom);
// The folder a file choice starts in and the name it proposes: the current name's folder part
// joined to the folder (or in its place when absolute), and its leaf.
void DossierDuChoix(const char* dossier, const char* courant, std::string& d, std::string& nom);
int ChoisitFichier(NoyauAncien& k, const char* titre, int mode, const char* dossier, const char* courant,
                   std::string& choisi, const char* filtre);

int CheminCache(NoyauAncien& k, const char* dossier, std::string& out);
void CheminBinaireCache(NoyauAncien& k, const char* dossier, const char* nom, std::string& out);
void CheminRev(const char* dossier, const char* nom, std::string& out);
int MetEnCache(NoyauAncien& k, const char* dossier, const char* nom, const char* modele, float tolerance);
int LitCache(NoyauAncien& k, const char* dossier, const char* nom);
int CacheValide(NoyauAncien& k, const char* dossier, const char* nom, const char* modele, float tolerance);
int EstampilleCache(const char* source, const char* modele, float tolerance, const char* cache);
int EstampilleFichier(const char* source, const char* cible, long long decalage);
int RevValide(const char* dossier, const char* nomModele, const char* nom, long long decalage);

// The scratch folder of the kernel: XHMTMP, else the kernel root's "tmp" (ends with "\").
void DossierTemporaire(NoyauAncien& k, std::string& out);
// True when the host path of a file lies inside the kernel's scratch folder (both resolved).
bool DansDossierTemporaire(NoyauAncien& k, const char* chemin);
// Deletes a scratch file: its path names "tmp" or "temp" and "ovn", and it lies in the
// kernel's scratch folder.
int EffaceTemporaire(NoyauAncien& k, const char* chemin);
int NettoieDossierTemp(NoyauAncien& k, const char* chemin);
int VideDossier(NoyauAncien& k, const char* dossier, const char* prefixe);
void NettoieTemporaires(NoyauAncien& k);
void NomTemporaire(NoyauAncien& k, char* tampon, size_t taille, int n);
int FichierMachineExiste(NoyauAncien& k, const char* nom);
void EcritListe(NoyauAncien& k, int genre, const char* texte, int n);

// The host path of a stored path (the path seam).
std::string HoteDe(const char* chemin);
// Case-insensitive comparison of two texts; 0 when equal.
int CompareSansCasse(const char* a, const char* b);
// A name used unchanged when it begins with ".", "/" or "\" or has ":" second, else appended
// to the folder (which ends with "\").
void CheminDansDossier(const std::string& dossier, const char* nom, std::string& out);
bool NomAbsolu(const char* nom);
