#pragma once
// Reader of Windows shortcut files (".lnk", the shell-link binary format) in place of the
// shell's link object. Symbolic links of the host are followed by the system itself.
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
