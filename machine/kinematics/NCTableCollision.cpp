#include "machine/kinematics/NCTableCollision.h"

#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"

namespace {

void AjouteCellule(NCListeTabFixe<MapStruct>& ligne, int r, int idLigne, int c, int idColonne)
{
    MapStruct* m = ligne.AjouteElement();
    m->m_nLigne = r;
    m->m_nIdLigne = idLigne;
    m->m_nColonne = c;
    m->m_nIdColonne = idColonne;
    m->m_bTeste = 0;
}

bool Qualifie(NCMachineEntite* e) { return e && e->GetId() != -1 && e->GetNbElements() > 0; }

} // namespace

void NCTableCollision::Initialise(NCMachine& machine)
{
    m_lignes.Vide();
    m_nLignes = 0;
    NCCinematique& chaine = machine.GetCinematique();
    const int m = chaine.GetIdMax();
    for (int i = 0; i < 4; ++i) {
        NCListeTabFixe<MapStruct>* ligne = m_lignes.AjouteElement();
        ++m_nLignes;
        for (int c = 0; c < i; ++c) AjouteCellule(*ligne, i, m + 1 + i, c, m + 1 + c);
    }
    int r = 4;
    for (UINT i = 0; i < chaine.GetNombre(); ++i) {
        NCMachineEntite* e = chaine.GetEntiteIndice(i);
        if (!Qualifie(e)) continue;
        NCListeTabFixe<MapStruct>* ligne = m_lignes.AjouteElement();
        ++m_nLignes;
        for (int c = 0; c < 4; ++c) AjouteCellule(*ligne, r, e->GetId(), c, m + 1 + c);
        int c = 4;
        for (UINT k = 0; k < i; ++k) {
            NCMachineEntite* f = chaine.GetEntiteIndice(k);
            if (!Qualifie(f)) continue;
            AjouteCellule(*ligne, r, e->GetId(), c++, f->GetId());
        }
        ++r;
    }
}

int NCTableCollision::IdLigne(int r)
{
    NCListeTabFixe<MapStruct>* ligne = m_lignes.Element(UINT(r));
    return ligne->GetNombre() > 0 ? ligne->Element(0)->m_nIdLigne : 0;
}

bool NCTableCollision::Cherche(int a, int b, int& ligne, int& colonne)
{
    if (m_nLignes == 0) return false;
    for (int phase = 0; phase < 2; ++phase) {
        const int id = phase == 0 ? a : b, autre = phase == 0 ? b : a;
        for (int r = 0; r < m_nLignes; ++r) {
            if (IdLigne(r) != id) continue;
            NCListeTabFixe<MapStruct>& cellules = *m_lignes.Element(UINT(r));
            for (UINT c = 0; c < cellules.GetNombre(); ++c) {
                if (cellules.Element(c)->m_nIdColonne != autre) continue;
                ligne = r;
                colonne = int(c);
                return true;
            }
            break;
        }
    }
    return false;
}

void NCTableCollision::SetCollision(int a, int b, bool teste)
{
    int r, c;
    if (Cherche(a, b, r, c)) m_lignes.Element(UINT(r))->Element(UINT(c))->m_bTeste = teste ? 1 : 0;
}

bool NCTableCollision::IsCollision(int a, int b)
{
    int r, c;
    return Cherche(a, b, r, c) && m_lignes.Element(UINT(r))->Element(UINT(c))->m_bTeste != 0;
}
