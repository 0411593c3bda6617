/*
 * Answers requests for the plan template's document strings by cutting one catalogue text at its
 * line feeds.
 */
#include "ui/frames/NCMultiDocTemplateView.h"

#include "services/messages/CMessage.h"
#include "ui/ressources/NumerosFenetres.h"

IMPLEMENT_DYNAMIC(NCMultiDocTemplateView, NCMultiDocTemplateBarre)

BOOL NCMultiDocTemplateView::GetDocString(CString& rString, DocStringIndex index) const
{
    // The catalogue text writes its line feeds as backslash-n.
    CString texte =
        GetMessage(6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::NGAMME_NGAMME_NFICHIERS_GAMME, 0);
    texte.Replace("\\n", "\n");
    int debut = 0;
    // Skips one line feed per index step. In "A\nB\nC", index 1 starts at 2 and stops at 3, giving
    // "B"; index 3 finds no further line feed, so it empties the result and fails.
    for (int i = 0; i < int(index); ++i) {
        debut = texte.Find('\n', debut);
        if (debut < 0) {
            rString.Empty();
            return FALSE;
        }
        ++debut;
    }
    // The last string has no line feed after it and runs to the end.
    const int fin = texte.Find('\n', debut);
    rString = fin < 0 ? texte.Mid(debut) : texte.Mid(debut, fin - debut);
    return TRUE;
}
