#include "ui/setup/CBrutDlgDefinition.h"

#include "scene/sets/NCObjetElement.h"
#include "ui/setup/CElementBrutCubeDlg.h"
#include "ui/setup/CElementBrutKalvexDlg.h"
#include "ui/setup/CElementBrutCylindreDlg.h"
#include "ui/setup/CElementBrutModeleDlg.h"
#include "ui/setup/CElementBrutSimuDlg.h"

CBrutDlgDefinition::CBrutDlgDefinition(CObjetDlg* pDialogue) : CDefinitionObjetDlg(315, pDialogue, 1488)
{
    m_boutons = {
        {1134, NCObjetElement::TYPE_BOITE, {2, 26, 2, 0}, new CElementBrutCubeDlg(this)},
        {1489, NCObjetElement::TYPE_CYLINDRE, {2, 26, 3, 0}, new CElementBrutCylindreDlg(this)},
        {1490, NCObjetElement::TYPE_PIECE, {2, 26, 4, 0}, new CElementBrutModeleDlg(this)},
        {1491, NCObjetElement::TYPE_RESULTAT, {2, 26, 5, 0}, new CElementBrutSimuDlg(this)},
        {1492, -1, {2, 26, 6, 0}, nullptr},
        {1493, NCObjetElement::TYPE_PROFIL, {2, 26, 7, 0}, new CElementBrutKalvexDlg(this)},
    };
}
