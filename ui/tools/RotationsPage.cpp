/*
 * Moves three angles between a page's text fields and a part; index 0, 1, 2 means X, Y, Z in
 * `champs` and `angles` alike.
 */
#include "ui/tools/RotationsPage.h"

#include "core/files/TexteValeurs.h"
#include "platform/ui/CWnd.h"
#include "tools/model/NCOutilStatic.h"
#include "ui/controls/ControlesSimulation.h"

void EcritRotationsStatic(CWnd& page, const int (&champs)[3], const NCOutilStatic* partie)
{
    if (!partie) return;
    const float angles[3] = {partie->GetRotX(), partie->GetRotY(), partie->GetRotZ()};
    for (int i = 0; i < 3; ++i) {
        CString texte;
        FormateAngle(texte, angles[i]);
        page.SetDlgItemText(champs[i], texte);
    }
}

void LitRotationsStatic(const CWnd& page, const int (&champs)[3], NCOutilStatic* partie)
{
    // The zeros matter: LitAngle's return value is not used, so they are the fallback.
    float angles[3] = {0.0f, 0.0f, 0.0f};
    for (int i = 0; i < 3; ++i) LitAngle(TexteControle(page, champs[i]), angles[i]);
    if (!partie) return;
    partie->SetRotX(angles[0]);
    partie->SetRotY(angles[1]);
    partie->SetRotZ(angles[2]);
}
