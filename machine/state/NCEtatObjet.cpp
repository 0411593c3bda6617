#include "machine/state/NCEtatObjet.h"

#include "machine/model/NCMachine.h"
#include "machine/state/NCEtat.h"
#include "scene/objects/NCMiseEnPosition.h"

NCAttributObjet* NCEtatObjet::AjouteObjet(int type, NCObjetGraphique* objet, void* donnee,
                                          const NCMiseEnPosition* placement, int entite, NCMachine* machine)
{
    if ((!objet && type != NCAttributObjet::POINT_REFERENCE) || !m_pEtat) return nullptr;
    const NCRepere3D relatif = placement ? placement->GetRepere() : NCRepere3D();
    NCAttribut* porteur = nullptr;
    NCRepere3D repere;
    const int n = machine ? machine->GetNbEntites() : 0;
    if (type != NCAttributObjet::MESURES && type != NCAttributObjet::ZERO_MACHINE && entite >= 0 && entite < n) {
        porteur = m_pEtat->GetMachines().ChercheAttribut(machine->GetCinematique().GetEntiteIndice(UINT(entite)));
        if (porteur) repere = porteur->GetRepereGlobal();
    }
    NCAttributObjet temporaire(type, objet);
    temporaire.Place(porteur, nullptr, relatif, repere * relatif, donnee, true);
    if (objet) *temporaire.GetProprietes() = *objet->GetProprietes();
    NCAttributObjet* a = AjouteElement();
    *a = temporaire;
    a->SetPorteur(porteur);
    a->SetTable(this);
    a->SetEtat(m_pEtat);
    return a;
}

NCAttributObjet* NCEtatObjet::ChercheObjetGraphique(const void* objet)
{
    for (UINT i = 0; i < GetNombre(); ++i)
        if (Element(i)->GetObjetGraphique() == objet) return Element(i);
    return nullptr;
}

bool NCEtatObjet::RetireObjet(int type, int n)
{
    int rang = 0;
    UINT j = 0;
    for (; j < GetNombre(); ++j)
        if (Element(j)->GetType() == type && rang++ == n) break;
    if (j == GetNombre()) return false;
    // An owned display object goes with its entry; the removed entry's own is deleted.
    for (UINT i = j; i + 1 < GetNombre(); ++i) {
        NCAttributObjet& cible = *Element(i);
        NCAttributObjet& source = *Element(i + 1);
        if (cible.IsPossedeObjet()) cible.SetObjet(nullptr, false);
        cible = source;
        cible.SetPorteur(source.GetSupport());
        cible.SetEtat(source.GetEtat());
        cible.SetTable(source.GetTable());
        if (source.IsPossedeObjet()) cible.SetObjet(source.LibereObjet(), true);
    }
    SupprimeDernier();
    return true;
}

NCAttributObjet* ChercheObjetType(NCEtatObjet* table, int n, int type)
{
    if (!table) return nullptr;
    int rang = 0;
    for (UINT i = 0; i < table->GetNombre(); ++i) {
        NCAttributObjet* a = table->Element(i);
        if (a->GetType() == type && rang++ == n) return a;
    }
    return nullptr;
}
