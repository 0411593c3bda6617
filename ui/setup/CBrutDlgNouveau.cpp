/*
 * Supplies the common name dialog with the stock's template, control numbers, folder, extension
 * and message groups; the behaviour stays in CNomObjetDlg.
 */
#include "ui/setup/CBrutDlgNouveau.h"
#include "services/users/RepertoiresUtilisateur.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {
const NCModeleNomObjet kModele{
    385, 1504, 1265, REPERTOIRE_BRUTS, "rgh", MsgNouveauBrut::GROUPE, MsgBrutExisteDeja::GROUPE};
}

CBrutDlgNouveau::CBrutDlgNouveau(CUser* utilisateur, const CString& repertoire, CWnd* pParent)
    : CNomObjetDlg(kModele, utilisateur, repertoire, pParent)
{
}
