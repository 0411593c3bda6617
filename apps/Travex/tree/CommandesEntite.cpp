#include "apps/Travex/tree/CommandesEntite.h"

#include "apps/Travex/app/FonctionsTravex.h"
#include "apps/Travex/app/IdentifiantsTravex.h"
#include "apps/Travex/document/TravexDoc.h"
#include "apps/Travex/entities/MachineEntiteMepDlg.h"
#include "apps/Travex/entities/MachineEntiteParalleleDlg.h"
#include "apps/Travex/entities/MachineEntiteSerieDlg.h"
#include "apps/Travex/panels/CParametreAffichageDlg.h"
#include "apps/Travex/panels/NCRepetitionDlg.h"
#include "apps/Travex/tree/NCMachineTree.h"
#include "machine/model/ChaineMachine.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/model/NCMachineEntiteIhm.h"
#include "platform/ui/CWinApp.h"
#include "scene/objects/NCVueProprieteObjet.h"

namespace travex {

namespace {

constexpr int VUES = NCVueProprieteObjet::TOUTES_VUES;

TravexDoc* DocumentLibre()
{
    TravexDoc* document = GetDocumentMachineCourant();
    return document && !document->IsPanneauVisible() ? document : nullptr;
}

void EffaceSelectionArbre(TravexDoc* document)
{
    if (NCMachineTree* arbre = document ? document->GetArbre() : nullptr) arbre->Selectionne(nullptr);
}

void RazRegistresParallele(NCMachine* machine)
{
    CWnd* cadre = AfxGetMainWnd();
    if (machine && IsMachineParallele(*machine) && cadre) cadre->SendMessage(WM_COMMAND, ID_RAZ_REGISTRES);
}

// The serial panel for a new entity of a kind under a parent.
MachineEntiteSerieDlg* NouvelleEntiteSerie(TravexDoc* document, int type, int liaison, NCMachineEntite* parent)
{
    MachineEntiteSerieDlg* panneau = document->GetPanneauSerie(nullptr);
    if (!panneau) return nullptr;
    panneau->ShowWindow(SW_SHOW);
    panneau->SetTypeEntite(type, liaison);
    if (parent) panneau->SetEntiteParent(parent);
    return panneau;
}

// The parent of a new axis: the given entity, else the last bedplate when the chain holds more
// than the base; a table or a head refuses.
bool ParentAxe(TravexDoc* document, NCMachineEntite*& entite)
{
    if (entite && (entite->IsTable() || entite->IsTete())) return false;
    NCMachine* machine = document->GetMachine();
    if (!entite && machine && machine->GetNbEntites() > 1) entite = GetEntiteBati(*machine);
    return true;
}

} // namespace

bool AfficheProprietesEntite(NCMachineEntite* entite)
{
    TravexDoc* document = DocumentLibre();
    if (!document || !entite) return false;
    EffaceSelectionArbre(document);
    RazRegistresParallele(document->GetMachine());
    CWnd* panneau = nullptr;
    if (entite->IsSerie())
        panneau = document->GetPanneauSerie(entite);
    else
        panneau = document->GetPanneauParallele(entite->GetParent(), entite);
    if (!panneau) return false;
    panneau->ShowWindow(SW_SHOW);
    return true;
}

bool AfficheParametresAffichage(NCMachineEntite* entite)
{
    TravexDoc* document = DocumentLibre();
    if (!document) return false;
    CParametreAffichageDlg* panneau = document->CreePanneauAffichage();
    if (!panneau) return false;
    panneau->ShowWindow(SW_SHOW);
    panneau->SelectionneEntite(entite);
    return true;
}

bool AfficheMiseEnPositionEntite(NCMachineEntite* entite)
{
    TravexDoc* document = DocumentLibre();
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
    TravexDoc* document = DocumentLibre();
    if (!document) return false;
    EffaceSelectionArbre(document);
    if (!entite) return false;
    NCRepetitionDlg* panneau = document->GetPanneauRepetition(entite);
    if (!panneau) return false;
    panneau->ShowWindow(SW_SHOW);
    return true;
}

void SetTypeAffichageEntite(NCMachineEntite* entite, int vue, int type)
{
    TravexDoc* document = DocumentLibre();
    if (!document || !entite) return;
    EffaceSelectionArbre(document);
    entite->SetTypeAff(vue, type);
    entite->SetTypeAff(vue, type);
    RedessineVue();
}

void BasculeVisibiliteEntite(NCMachineEntite* entite)
{
    TravexDoc* document = DocumentLibre();
    if (!document || !entite) return;
    EffaceSelectionArbre(document);
    entite->SetAffiche(VUES, !entite->IsAffiche(VUES));
    if ((entite->IsTable() || entite->IsTete()) && entite->GetIhm())
        entite->GetIhm()->SetRenduLiaison(!entite->GetIhm()->IsRenduLiaison());
    RedessineVue();
}

void NouveauBati()
{
    TravexDoc* document = DocumentLibre();
    if (!document || !document->GetMachine()) return;
    NouvelleEntiteSerie(document, NCMachineEntite::ELEMENT_Axe, NCLiaison::AUCUNE,
                        document->GetMachine()->GetEntiteBase());
    ReconstruitEtatMachine();
    RedessineVue();
}

void NouvelAxe(NCMachineEntite* entite)
{
    TravexDoc* document = DocumentLibre();
    if (!document || !document->GetMachine() || !ParentAxe(document, entite)) return;
    MachineEntiteSerieDlg* panneau =
        NouvelleEntiteSerie(document, NCMachineEntite::ELEMENT_Axe, NCLiaison::TRANSLATION, entite);
    if (panneau) panneau->RafraichitPages();
    RedessineVue();
}

void NouvelleCinematiqueParallele(NCMachineEntite* entite)
{
    TravexDoc* document = DocumentLibre();
    if (!document || !document->GetMachine() || !ParentAxe(document, entite)) return;
    if (MachineEntiteParalleleDlg* panneau = document->GetPanneauParallele(entite, nullptr))
        panneau->ShowWindow(SW_SHOW);
    RedessineVue();
}

void NouvelleTable(NCMachineEntite* entite)
{
    TravexDoc* document = DocumentLibre();
    if (!document || !document->GetMachine() || (entite && (entite->IsTable() || entite->IsTete()))) return;
    NouvelleEntiteSerie(document, NCMachineEntite::ELEMENT_Table, NCLiaison::FIXE, entite);
    ReconstruitEtatMachine();
    RedessineVue();
}

void NouvelleTete(NCMachineEntite* entite)
{
    TravexDoc* document = DocumentLibre();
    if (!document || !document->GetMachine() || (entite && (entite->IsTable() || entite->IsTete()))) return;
    NouvelleEntiteSerie(document, NCMachineEntite::ELEMENT_Tete, NCLiaison::FIXE, entite);
    ReconstruitEtatMachine();
    RedessineVue();
}

bool ChoisitMontageActif(NCMachineEntite* entite)
{
    if (!entite || !entite->IsMontage() || !entite->GetParent()) return false;
    NCListeS<int>& montages = entite->GetParent()->GetMontages();
    int i = 0;
    for (NCNoeudListeS<int>* n = montages.GetPremier(); n; n = n->Suivant(), ++i)
        if (n->valeur == entite->GetId()) {
            entite->GetParent()->SetMontageActif(i);
            ReconstruitEtatMachine();
            TravexDoc* document = GetDocumentMachineCourant();
            if (NCMachineTree* arbre = document ? document->GetArbre() : nullptr) arbre->MetAJourEtats();
            if (document) document->SetModifiedFlag(TRUE);
            RedessineVue();
            return true;
        }
    return false;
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
