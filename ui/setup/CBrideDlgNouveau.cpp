#include "ui/setup/CBrideDlgNouveau.h"

namespace {
const NCModeleNomObjet kModele{430, 1608, 1592, 4, "clp", 60, 10};
}

CBrideDlgNouveau::CBrideDlgNouveau(CUser* utilisateur, const CString& repertoire, CWnd* pParent)
    : CNomObjetDlg(kModele, utilisateur, repertoire, pParent)
{
}
