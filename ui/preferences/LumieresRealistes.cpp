/*
 * Maps a stored preset number to its name, its list text and its list position, each function
 * bounding the number by NB_LUMIERES_REALISTES first.
 */
#include "ui/preferences/LumieresRealistes.h"

namespace {

// The position in the table is the stored value, so reordering the names would change what
// existing preferences select.
const char* const kNoms[NB_LUMIERES_REALISTES] = {"LIGHT_STUDIO_EYE",
                                                  "LIGHT_STUDIO_SUN",
                                                  "LIGHT_STUDIO_BACK_WITH_FILL",
                                                  "LIGHT_STUDIO_LEFT_SIDE",
                                                  "LIGHT_STUDIO_LEFT_BACK_WITH_FILL",
                                                  "LIGHT_STUDIO_LEFT_SPOT_WITH_BACK",
                                                  "LIGHT_STUDIO_RIGHT_SIDE",
                                                  "LIGHT_STUDIO_RIGHT_BACK_WITH_FILL",
                                                  "LIGHT_STUDIO_RIGHT_SPOT_WITH_BACK",
                                                  "LIGHT_STUDIO_BACK"};

} // namespace

const char* GetNomLumiereRealiste(unsigned int valeur)
{
    return valeur < NB_LUMIERES_REALISTES ? kNoms[valeur] : nullptr;
}

CString TexteLumiereRealiste(unsigned int valeur)
{
    const char* nom = GetNomLumiereRealiste(valeur);
    // An unknown number gives an empty text, so a null name never reaches Format.
    if (!nom) return CString();
    CString texte;
    texte.Format("%u %s", valeur, nom);
    return texte;
}

// The value is compared while unsigned, so a huge one gives 0 instead of a negative index.
int ChoixLumiereRealiste(unsigned int valeur) { return valeur < NB_LUMIERES_REALISTES ? int(valeur) : 0; }
