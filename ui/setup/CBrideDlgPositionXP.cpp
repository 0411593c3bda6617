#include "ui/setup/CBrideDlgPositionXP.h"

#include "services/application/ObjetsProgramme.h"

CString CBrideDlgPositionXP::Libelle(int n) const { return CatalogueMessages.GetMessage(2, 62, n, 0); }
