/*
 * Carries paths between a dialog's edit and the program, where a leading '/' alone decides that a
 * text read back is converted.
 */
#include "platform/ui/ChampsChemin.h"

#include "platform/ui/CWnd.h"
#include "platform/win32/TexteAffiche.h"
#include "platform/win32/WinCodePage.h"
#include "platform/win32/WinFile.h"

void SetChampChemin(CWnd& dialogue, int id, const CString& chemin)
{
    dialogue.SetDlgItemText(id, TexteAffiche(chemin));
}

CString CheminTape(const CString& texte)
{
    if (texte.Left(1) != "/") return texte;
    // The host form is UTF-8 where the control's text is Windows-1252.
    return CheminWindows(Cp1252VersUtf8(texte.c_str()).c_str());
}

CString GetChampChemin(CWnd& dialogue, int id)
{
    CString texte;
    dialogue.GetDlgItemText(id, texte);
    texte.Trim();
    if (texte.Left(1) != "/") return texte;
    // Noted before the conversion, which may drop the final separator: a folder typed as /a/ must
    // still end in a backslash.
    const bool dossier = texte.Right(1) == "/";
    CString chemin = CheminTape(texte);
    if (dossier && chemin.Right(1) != "\\") chemin += "\\";
    return chemin;
}
