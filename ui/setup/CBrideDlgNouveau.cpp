/*
 * Supplies the common name dialog with the fixture's template, control numbers, folder, extension
 * and message groups; the behaviour stays in CNomObjetDlg.
 */
#include "ui/setup/CBrideDlgNouveau.h"
#include "services/users/RepertoiresUtilisateur.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {
const NCModeleNomObjet kModele{
    430, 1608, 1592, REPERTOIRE_BRIDES, "clp", MsgNouvelleBride::GROUPE, MsgBrideExisteDeja::GROUPE};
}

CBrideDlgNouveau::CBrideDlgNouveau(CUser* utilisateur, const CString& repertoire, CWnd* pParent)
    : CNomObjetDlg(kModele, utilisateur, repertoire, pParent)
{
}
