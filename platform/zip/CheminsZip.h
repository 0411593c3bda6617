#pragma once
// Stored-path helpers the zip classes share.
#include "platform/mfc/CString.h"

// Absolute stored path of a stored or host path (relative ones against the current folder),
// backslash-separated, its drive form taken through the host seam; empty when longer than
// 260 characters or not mappable.
CString CheminZipAbsolu(const char* chemin);
// True when the stored path holds a drive colon or begins with a separator.
bool CheminZipEstAbsolu(const CString& chemin);
// The text after the last backslash.
CString FeuilleZip(const CString& chemin);
