/*
 * Applies display commands to one entity, provided there is an entity and a current document with
 * no panel showing; otherwise the command does nothing. A change follows a fixed order: the tree's
 * selection is cleared, the entity altered, the view redrawn.
 */
#include "apps/Travex/views/AffichageEntite.h"

#include "apps/Travex/common/ArbreMachine.h"
#include "apps/Travex/common/DocumentTravex.h"
#include "apps/Travex/common/FonctionsTravex.h"
#include "apps/Travex/common/IdentifiantsTravex.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/model/NCMachineEntiteIhm.h"
#include "scene/objects/NCVueProprieteObjet.h"

namespace travex {

namespace {

constexpr int VUES = NCVueProprieteObjet::TOUTES_VUES;

} // namespace

DocumentTravex* DocumentLibre()
{
    DocumentTravex* document = GetDocumentMachineCourant();
    return document && !document->IsPanneauVisible() ? document : nullptr;
}

void EffaceSelectionArbre(DocumentTravex* document)
{
    if (ArbreMachine* arbre = document ? document->GetArbreMachine() : nullptr) arbre->Selectionne(nullptr);
}

void SetTypeAffichageEntite(NCMachineEntite* entite, int vue, int type)
{
    DocumentTravex* document = DocumentLibre();
    if (!document || !entite) return;
    // This must come before the type is set: clearing the selection takes off the highlight, which
    // gives back an earlier display type and would overwrite the new one.
    EffaceSelectionArbre(document);
    entite->SetTypeAff(vue, type);
    // The second call pushes the type into the previous one too: from current 2 and previous 1,
    // setting 0 gives 0 and 2, then 0 and 0.
    entite->SetTypeAff(vue, type);
    RedessineVue();
}

void BasculeVisibiliteEntite(NCMachineEntite* entite)
{
    DocumentTravex* document = DocumentLibre();
    if (!document || !entite) return;
    EffaceSelectionArbre(document);
    entite->SetAffiche(VUES, !entite->IsAffiche(VUES));
    // The link drawing is flipped from its own value, not copied from the entity's visibility.
    if ((entite->IsTable() || entite->IsTete()) && entite->GetIhm())
        entite->GetIhm()->SetRenduLiaison(!entite->GetIhm()->IsRenduLiaison());
    RedessineVue();
}

int TypeAffichageCommande(UINT id)
{
    switch (id) {
    case ID_ENTITE_FILAIRE: return 0;
    case ID_ENTITE_FACETTES: return 1;
    case ID_ENTITE_OMBRE: return 2;
    default: return 5;
    }
}

} // namespace travex
