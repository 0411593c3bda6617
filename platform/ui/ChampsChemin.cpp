#include "platform/ui/ChampsChemin.h"

#include "platform/ui/CWnd.h"
#include "platform/win32/TexteAffiche.h"
#include "platform/win32/WinFile.h"

void SetChampChemin(CWnd& dialogue, int id, const CString& chemin)
{
    dialogue.SetDlgItemText(id, TexteAffiche(chemin));
}

CString GetChampChemin(CWnd& dialogue, int id)
{
    CString texte;
    dialogue.GetDlgItemText(id, texte);
    texte.Trim();
    if (texte.Left(1) != "/") return texte;
    const bool dossier = texte.Right(1) == "/";
    CString chemin = CheminWindows(texte);
    if (dossier && chemin.Right(1) != "\\") chemin += "\\";
    return chemin;
}
