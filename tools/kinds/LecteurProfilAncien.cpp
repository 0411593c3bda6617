/*
 * Reads an older text profile through a short-lived local document, and hands that reader to the
 * scene as a function pointer.
 */
#include "tools/kinds/LecteurProfilAncien.h"

#include "geometry/profiles/NCProfilEvolue.h"
#include "scene/sets/NCObjetElement.h"
#include "tools/kinds/CNcprofilDoc.h"

bool LitProfilAncien(const CString& chemin, NCProfilEvolue& profil)
{
    CNcprofilDoc document;
    if (!document.LitFichier(chemin)) return false;
    document.CalculeProfil();
    return document.Exporte(profil, 1);
}

void InstalleLecteurProfilAncien() { SetLecteurProfilAncien(&LitProfilAncien); }
