/*
 * Runs the entity commands by opening the document's panels and, where the chain or a mounting
 * changes, rebuilding the machine state. The panel and creation commands start from DocumentLibre
 * and stop when it returns null, so nothing is cleared or shown in that case. The creation
 * commands pass through NouvelleEntiteSerie, which sets up the serial panel, except the parallel
 * one, which opens its own panel. ChoisitMontageActif opens no panel: it changes the carrier, then
 * refreshes the state, the tree's marks and the view in that order.
 */
#include "apps/Travex/tree/CommandesEntite.h"

#include "apps/Travex/common/FonctionsTravex.h"
#include "apps/Travex/common/IdentifiantsTravex.h"
#include "apps/Travex/common/DocumentTravex.h"
#include "apps/Travex/entities/MachineEntiteMepDlg.h"
#include "apps/Travex/entities/MachineEntiteParalleleDlg.h"
#include "apps/Travex/entities/MachineEntiteSerieDlg.h"
#include "apps/Travex/panels/CParametreAffichageDlg.h"
#include "apps/Travex/panels/NCRepetitionDlg.h"
#include "apps/Travex/tree/NCMachineTree.h"
#include "apps/Travex/views/AffichageEntite.h"
#include "machine/model/ChaineMachine.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "platform/ui/CWinApp.h"

namespace travex {

namespace {

// Does nothing for a serial machine, a null machine or when there is no main window. SendMessage
// returns only once the command has been handled, so the reset is over before the caller opens its
// panel.
void RazRegistresParallele(NCMachine* machine)
{
    CWnd* cadre = AfxGetMainWnd();
    if (machine && IsMachineParallele(*machine) && cadre) cadre->SendMessage(WM_COMMAND, ID_RAZ_REGISTRES);
}

// The serial panel for a new entity of a kind under a parent.
MachineEntiteSerieDlg* NouvelleEntiteSerie(DocumentTravex* document, int type, int liaison, NCMachineEntite* parent)
{
    // A null entity asks for the panel without an existing entity to edit; the kind and link are
    // then set on the panel itself.
    MachineEntiteSerieDlg* panneau = document->GetPanneauSerie(nullptr);
    if (!panneau) return nullptr;
    panneau->ShowWindow(SW_SHOW);
    panneau->SetTypeEntite(type, liaison);
    if (!parent) return panneau;
    // The pages were filled before the entity had its parent: the parent list shows it now.
    panneau->SetEntiteParent(parent);
    panneau->RafraichitPages();
    return panneau;
}

// The parent of a new axis: the given entity, else the last bedplate when the chain holds more
// than the base; a table or a head refuses.
bool ParentAxe(DocumentTravex* document, NCMachineEntite*& entite)
{
    // The entity is passed by reference because the parent may be replaced here. With no entity
    // given and a chain of three, the caller gets the bedplate from GetEntiteBati; with the base
    // alone, it stays null and the new axis gets no explicit parent.
    if (entite && (entite->IsTable() || entite->IsTete())) return false;
    NCMachine* machine = document->GetMachine();
    if (!entite && machine && machine->GetNbEntites() > 1) entite = GetEntiteBati(*machine);
    return true;
}

} // namespace

// The tree selection is cleared and a parallel machine's registers are reset before the panel
// opens. Returns true only when a panel was really shown.
bool AfficheProprietesEntite(NCMachineEntite* entite)
{
    DocumentTravex* document = DocumentLibre();
    if (!document || !entite) return false;
    EffaceSelectionArbre(document);
    RazRegistresParallele(document->GetMachine());
    CWnd* panneau = nullptr;
    // A serial entity is enough to find its panel. The parallel panel takes the parent first and
    // the entity second; NouvelleCinematiqueParallele uses the same call with a null second
    // argument to create one.
    if (entite->IsSerie())
        panneau = document->GetPanneauSerie(entite);
    else
        panneau = document->GetPanneauParallele(entite->GetParent(), entite);
    if (!panneau) return false;
    panneau->ShowWindow(SW_SHOW);
    return true;
}

// Unlike the other panels, this one leaves the tree selection alone and accepts a null entity,
// which is passed on to the panel as its selection.
bool AfficheParametresAffichage(NCMachineEntite* entite)
{
    DocumentTravex* document = DocumentLibre();
    if (!document) return false;
    CParametreAffichageDlg* panneau = document->CreePanneauAffichage();
    if (!panneau) return false;
    panneau->ShowWindow(SW_SHOW);
    panneau->SelectionneEntite(entite);
    return true;
}

// The selection is cleared before the entity is tested, so a call with null still deselects in the
// tree and then returns false.
bool AfficheMiseEnPositionEntite(NCMachineEntite* entite)
{
    DocumentTravex* document = DocumentLibre();
    if (!document) return false;
    EffaceSelectionArbre(document);
    if (!entite) return false;
    MachineEntiteMepDlg* panneau = document->GetPanneauMep(entite);
    if (!panneau) return false;
    panneau->ShowWindow(SW_SHOW);
    return true;
}

bool AfficheRepetitionEntite(NCMachineEntite* entite)
{
    DocumentTravex* document = DocumentLibre();
    if (!document) return false;
    EffaceSelectionArbre(document);
    if (!entite) return false;
    NCRepetitionDlg* panneau = document->GetPanneauRepetition(entite);
    if (!panneau) return false;
    panneau->ShowWindow(SW_SHOW);
    return true;
}

void NouveauBati()
{
    DocumentTravex* document = DocumentLibre();
    if (!document || !document->GetMachine()) return;
    // A bedplate is created as an axis with no link, hung on the machine's base entity.
    NouvelleEntiteSerie(document, NCMachineEntite::ELEMENT_Axe, NCLiaison::AUCUNE,
                        document->GetMachine()->GetEntiteBase());
    ReconstruitEtatMachine();
    RedessineVue();
}

// ParentAxe may replace the local copy of the entity, so the panel receives the parent it settled
// on and not always the argument given by the caller.
void NouvelAxe(NCMachineEntite* entite)
{
    DocumentTravex* document = DocumentLibre();
    if (!document || !document->GetMachine() || !ParentAxe(document, entite)) return;
    NouvelleEntiteSerie(document, NCMachineEntite::ELEMENT_Axe, NCLiaison::TRANSLATION, entite);
    RedessineVue();
}

void NouvelleCinematiqueParallele(NCMachineEntite* entite)
{
    DocumentTravex* document = DocumentLibre();
    if (!document || !document->GetMachine() || !ParentAxe(document, entite)) return;
    if (MachineEntiteParalleleDlg* panneau = document->GetPanneauParallele(entite, nullptr))
        panneau->ShowWindow(SW_SHOW);
    RedessineVue();
}

// A table cannot hang under another table or under a head. A null entity is accepted and leaves
// the panel without an explicit parent.
void NouvelleTable(NCMachineEntite* entite)
{
    DocumentTravex* document = DocumentLibre();
    if (!document || !document->GetMachine() || (entite && (entite->IsTable() || entite->IsTete()))) return;
    NouvelleEntiteSerie(document, NCMachineEntite::ELEMENT_Table, NCLiaison::FIXE, entite);
    ReconstruitEtatMachine();
    RedessineVue();
}

// Follows the same parent rule as NouvelleTable, with the fixed link and the head kind.
void NouvelleTete(NCMachineEntite* entite)
{
    DocumentTravex* document = DocumentLibre();
    if (!document || !document->GetMachine() || (entite && (entite->IsTable() || entite->IsTete()))) return;
    NouvelleEntiteSerie(document, NCMachineEntite::ELEMENT_Tete, NCLiaison::FIXE, entite);
    ReconstruitEtatMachine();
    RedessineVue();
}

bool ChoisitMontageActif(NCMachineEntite* entite)
{
    if (!entite || !entite->IsMontage() || !entite->GetParent()) return false;
    // The parent's list holds entity identifiers, while SetMontageActif takes a position in that
    // list. With identifiers 12, 15 and 18, choosing entity 15 stops at i = 1 and makes position 1
    // active.
    NCListeS<int>& montages = entite->GetParent()->GetMontages();
    int i = 0;
    for (NCNoeudListeS<int>* n = montages.GetPremier(); n; n = n->Suivant(), ++i)
        if (n->valeur == entite->GetId()) {
            entite->GetParent()->SetMontageActif(i);
            // The state is rebuilt before the tree and the view are refreshed, so both show the
            // new mounting. The tree or the document may be absent; the view is redrawn all the
            // same.
            ReconstruitEtatMachine();
            DocumentTravex* document = GetDocumentMachineCourant();
            if (NCMachineTree* arbre = document ? document->GetArbre() : nullptr) arbre->MetAJourEtats();
            if (document) document->SetModifiedFlag(TRUE);
            RedessineVue();
            return true;
        }
    return false;
}

} // namespace travex
