#include "controller/builtins/TexteFonctions.h"

#include "controller/ulvo/CUlvo.h"

namespace {

// The text of a folder value (empty when undefined).
const char* TexteDossier(const CValeur& v) { return v.IsChaine() ? v.GetChaine() : ""; }

} // namespace

int ConstruitChemin(const CUlvo* ulvo, CString& destination, const char* nom, int genre)
{
    if (!nom) nom = "";
    if (nom[0] == '.' || nom[0] == '/' || nom[0] == '\\' || (nom[0] && nom[1] == ':')) {
        destination = nom;
        return 0;
    }
    // The first folder is the memory folder, the second the program folder.
    int dossier = -1;
    if (genre == 2 || genre == 5) dossier = 1;
    if (genre == 3) dossier = 0;
    if (dossier < 0) return genre - 5;
    destination = ulvo ? TexteDossier(ulvo->GetPile().GetDossierProgrammes(dossier)) : "";
    destination += nom;
    return 0;
}

bool IsCaractereSpecialIdentificateur(char c) { return c == '_' || static_cast<unsigned char>(c) >= 128; }

bool IsDebutIdentificateur(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || IsCaractereSpecialIdentificateur(c);
}

bool IsCaractereIdentificateur(char c) { return IsDebutIdentificateur(c) || (c >= '0' && c <= '9'); }
