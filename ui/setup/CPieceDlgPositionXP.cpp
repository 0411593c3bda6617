#include "ui/setup/CPieceDlgPositionXP.h"

#include "services/application/ObjetsProgramme.h"

CString CPieceDlgPositionXP::Libelle(int n) const { return CatalogueMessages.GetMessage(2, 65, 12, n); }
