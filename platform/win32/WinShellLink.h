#pragma once
// Reader of Windows shortcut files (".lnk", the shell-link binary format) in place of the
// shell's link object. Symbolic links of the host are followed by the system itself.
#include <string>
#include <string_view>

#include "platform/mfc/CString.h"

// The target of a shortcut held in octets, as a Windows-form text (Windows-1252): the
// network name of the link information before its local base path, followed by the common
// path suffix. Without link information, the relative path of the string data is joined to
// dossierLien (the shortcut's folder, Windows form). Empty when the bytes are not a
// shortcut or name no target.
CString CibleRaccourci(std::string_view octets, const char* dossierLien = "");

// Reads the shortcut file at a Windows-form path; empty when it cannot be read.
CString LitCibleRaccourci(const char* chemin);

// The octets of a shortcut to a target (a Windows-form full path): a link with its link
// information naming the target as a local base path. Empty for an empty or too long
// target (260 characters at most, as the shell takes).
std::string OctetsRaccourci(const char* cible);

// Writes a shortcut file at a Windows-form path; false when it cannot be written (a
// partial file is removed).
bool EcritRaccourci(const char* chemin, const char* cible);
