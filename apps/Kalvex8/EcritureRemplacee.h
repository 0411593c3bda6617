#pragma once
// A chapter file written beside its target, then renamed over it: a failed write leaves the
// old file whole, and a reader never sees half a file.
#include <functional>

#include "platform/mfc/CString.h"

namespace kalvex {

// ecrit writes the file under the stored name it is given and returns its chapter-file code;
// the code is returned, STATUT_NonOuvert (1) when the name has no host path or the rename fails.
int EcritRemplace(const CString& nom, const std::function<int(const CString&)>& ecrit);

} // namespace kalvex
