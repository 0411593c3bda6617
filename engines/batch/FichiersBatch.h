#pragma once
// The file steps the batch runs share: what exists, what a file holds, a file written whole
// through a temporary file renamed into place, and the clock lines of the batch report.
#include <cstddef>
#include <string>

#include "platform/mfc/CString.h"

namespace FichiersBatch {

std::string Hote(const CString& chemin);
// A regular file stands at the stored path.
bool Existe(const CString& chemin);
void Supprime(const CString& chemin);
// The whole text of a file; empty when it cannot be read.
std::string LitTout(const CString& chemin);
// Writes the bytes as the whole file, through a temporary file renamed into place; false,
// with the reason, when it could not.
bool EcritFichier(const CString& chemin, const void* donnees, size_t taille, CString& erreur);
// The report's first line: the weekday, day, month and year of now.
CString LigneDate();
// A clock line of the report: the start or end text, the hour, minute and second of now.
CString LigneHeure(bool fin, bool retrait, bool videApres);

} // namespace FichiersBatch
