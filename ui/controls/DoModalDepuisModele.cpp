/*
 * Checks the template number against a fixed list, then its presence in the resources, before
 * running the dialog.
 */
#include "ui/controls/DoModalDepuisModele.h"

#include "platform/ui/CDialog.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/NCModuleRessources.h"

INT_PTR DoModalDepuisModele(CDialog& dialogue, UINT modele)
{
    switch (modele) {
    case 276:
    case 291:
    case 314:
    case 428:
    case 618: break;
    default: return -1;
    }
    const NCModuleRessources* ressources = AfxGetRessources();
    if (!ressources || !ressources->GetDialogue(modele)) return -1;
    // DoModal takes no template argument, so the number is set before it.
    dialogue.m_nIDTemplate = modele;
    return dialogue.DoModal();
}
