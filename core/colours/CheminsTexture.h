#pragma once
// Where texture files are found: in the current user's texture folder, which the user
// services know and the colours do not. The services install both hooks with the program
// objects (services/application/ObjetsProgramme.cpp, the owner of the current user);
// without them a name is used as it stands.
#include "platform/mfc/CString.h"

typedef CString (*NCCheminTexture)(const char* nom);
// The whole path of a texture name.
extern NCCheminTexture CrochetCheminTexture;
// A texture path as it is stored: relative to the texture folder when it lies in it.
extern NCCheminTexture CrochetCheminRelatifTexture;

// The two paths through the hooks.
CString CheminTexture(const char* nom);
CString CheminRelatifTexture(const char* chemin);
