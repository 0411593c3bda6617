#include "ui/setup/CBrutDlgNouveau.h"

namespace {
const NCModeleNomObjet kModele{385, 1504, 1265, 5, "rgh", 49, 6};
}

CBrutDlgNouveau::CBrutDlgNouveau(CUser* utilisateur, const CString& repertoire, CWnd* pParent)
    : CNomObjetDlg(kModele, utilisateur, repertoire, pParent)
{
}
