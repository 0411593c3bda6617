#pragma once
// The older text profile documents read for the scene's profile elements: the document is
// read, its contour computed and converted into the profile.
#include "platform/mfc/CString.h"

class NCProfilEvolue;

// False when the file does not read or gives no contour.
bool LitProfilAncien(const CString& chemin, NCProfilEvolue& profil);
// Gives the scene's profile elements this reader.
void InstalleLecteurProfilAncien();
