#include "machine/kinematics/NCCinematique.h"

#include "machine/model/NCMachineEntite.h"

void NCCinematique::DetruitEntites()
{
    for (UINT i = 0; i < GetNombre(); ++i) delete *Element(i);
    Vide();
}

void NCCinematique::RelieEntites()
{
    for (UINT i = 0; i < GetNombre(); ++i) {
        NCMachineEntite* e = *Element(i);
        e->SetParent(e->GetParentId() >= 0 ? GetEntite(e->GetParentId()) : nullptr);
        if (e->GetParent() == e) e->SetParent(nullptr);
    }
}

NCMachineEntite* NCCinematique::GetEntite(int id)
{
    for (UINT i = 0; i < GetNombre(); ++i)
        if ((*Element(i))->GetId() == id) return *Element(i);
    return nullptr;
}

NCMachineEntite* NCCinematique::GetEntiteRegistre(int r)
{
    for (UINT i = 0; i < GetNombre(); ++i) {
        NCMachineEntite* e = *Element(i);
        const int premier = e->GetRegistre();
        if (premier >= 0 && premier <= r && r <= premier + e->GetLiaison().GetNbDegresLiberte() - 1) return e;
    }
    return nullptr;
}

int NCCinematique::GetDernierRegistre()
{
    int dernier = -1;
    for (UINT i = 0; i < GetNombre(); ++i) {
        NCMachineEntite* e = *Element(i);
        const int d = e->GetRegistre() + e->GetLiaison().GetNbDegresLiberte() - 1;
        if (e->GetRegistre() >= 0 && d > dernier) dernier = d;
    }
    return dernier;
}

int NCCinematique::Indice(const NCMachineEntite* entite)
{
    for (UINT i = 0; i < GetNombre(); ++i)
        if (*Element(i) == entite) return int(i);
    return -1;
}

int NCCinematique::GetIdMax()
{
    int maximum = 0;
    for (UINT i = 0; i < GetNombre(); ++i) {
        const int id = (*Element(i))->GetId();
        if (id != 9999 && id > maximum) maximum = id;
    }
    return maximum;
}
