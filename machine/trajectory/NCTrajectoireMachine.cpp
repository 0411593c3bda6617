#include "machine/trajectory/NCTrajectoireMachine.h"

#include <cmath>

#include "machine/records/ListeRecords.h"
#include "machine/records/RecordsMouvement.h"
#include "machine/running/NCMachineMove.h"

NCTrajectoireMachine::NCTrajectoireMachine(NCConsult::ListeRecords* liste)
    : m_pListe(liste), m_pMachine(liste ? liste->GetMachine() : nullptr)
{
    const UINT n = m_pMachine ? UINT(m_pMachine->GetNbRegistres()) : 0;
    m_mouvants.Vide();
    m_mouvants.Dimensionne(n);
    for (UINT r = 0; r < n; ++r) m_mouvants.Set(r, false);
    m_macros = m_mouvants;
    m_positionCourante.SetNbRegistres(n);
    m_positionDepart.SetNbRegistres(n);
}

NCTrajectoireMachine::~NCTrajectoireMachine()
{
    for (NCListeTabFixe<NCMachinePosition*>* l : {&m_points, &m_points2, &m_points3})
        for (UINT i = 0; i < l->GetNombre(); ++i) delete *l->Element(i);
}

void NCTrajectoireMachine::Vide()
{
    m_nPoints = 0;
    m_nPoints2 = 0;
    m_nPoints3 = 0;
}

void NCTrajectoireMachine::Dimensionne(NCListeTabFixe<NCMachinePosition*>& liste, UINT& nombre, UINT n)
{
    // Places that never held a position get one sized to the machine; the others are reused.
    const UINT registres = m_pMachine ? UINT(m_pMachine->GetNbRegistres()) : 0;
    for (UINT i = liste.GetNombre(); i < n; ++i) {
        NCMachinePosition* p = new NCMachinePosition;
        p->SetNbRegistres(registres);
        *liste.Element(i) = p;
    }
    nombre = n;
}

NCMachinePosition* NCTrajectoireMachine::AjoutePoint3()
{
    SetNbPoints3(m_nPoints3 + 1);
    return *m_points3.Element(m_nPoints3 - 1);
}

void NCTrajectoireMachine::SetPosition(const NCMachinePosition& p)
{
    m_positionCourante = p;
    m_positionDepart = p;
}

NCConsult::Record* NCTrajectoireMachine::CreeRecord(int type)
{
    NCConsult::Record* r = m_pListe->AjouteRecord(type);
    if (m_bProgrammeLigne && NCConsult::RecordsCanal[type])
        static_cast<NCConsult::RecordCanal*>(r)->SetProgrammeLigne(m_nProgramme, m_nLigne);
    return r;
}

NCConsult::RecordMouvementGroupe* NCTrajectoireMachine::Emet(int type, NCListeTabFixe<NCMachinePosition*>& liste,
                                                             UINT n, NCMachineFlag& flags,
                                                             NCListeTabFixe<NCMachinePosition*>* secondes)
{
    auto* r = static_cast<NCConsult::RecordMouvementGroupe*>(CreeRecord(type));
    r->m_nG = m_nValeur;
    UINT m = 0;
    for (UINT i = 0; i < flags.GetNombre(); ++i) m += flags.Get(i) ? 1 : 0;
    r->Alloue(m, n);
    if (secondes) r->AjouteTableCorrigee();
    int* registres = r->GetRegistres();
    UINT k = 0;
    for (UINT i = 0; i < flags.GetNombre(); ++i) {
        if (!flags.Get(i)) continue;
        registres[k] = int(i);
        for (UINT j = 0; j < n; ++j) {
            r->Valeur(j, k) = (*liste.Element(j))->Get(i);
            if (secondes) r->ValeurCorrigee(j, k) = (*secondes->Element(j))->Get(i);
        }
        ++k;
    }
    return r;
}

NCConsult::RecordMouvementGroupe* NCTrajectoireMachine::EmetMouvement(int type)
{
    return Emet(type, m_points, m_nPoints, m_mouvants, nullptr);
}

NCConsult::RecordMouvementGroupe* NCTrajectoireMachine::EmetGroupe()
{
    if (m_nPoints == 0) return nullptr;
    return Emet(NCConsult::GROUPE, m_points, m_nPoints, m_mouvants, m_nPoints2 >= m_nPoints ? &m_points2 : nullptr);
}

NCConsult::RecordMouvementGroupe* NCTrajectoireMachine::EmetResetPosition(const NCMachinePosition& de,
                                                                          const NCMachinePosition& a)
{
    NCMachinePosition depart(de);
    m_mouvants.MarqueDifferences(a, depart, 0.0f);
    SetNbPoints(1);
    GetPoint(0) = a;
    return EmetMouvement(NCConsult::RESET_POSITION);
}

void NCTrajectoireMachine::AppliqueMacrosAxes()
{
    // The axis macros run in the channel's controller; until one is attached to this
    // trajectory there is no macro runner, and only the bookkeeping of the moves remains.
    m_nPoints3 = 0;
    for (UINT i = 0; i < m_macros.GetNombre(); ++i) m_macros.GetElements()[i] = false;
    const UINT n = m_nPoints2 ? m_nPoints2 : m_nPoints;
    if (n == 0) return;
    const NCMachinePosition& dernier = m_nPoints2 ? GetPoint2(n - 1) : GetPoint(n - 1);
    for (UINT i = 0; i < m_mouvants.GetNombre(); ++i)
        if (m_mouvants.Get(i)) m_positionCourante.Set(i, dernier.Get(i));
}

void NCTrajectoireMachine::DerouleRotatifs(const NCMachinePosition& reference, NCMachinePosition& p) const
{
    for (UINT i = 0; i < p.GetNombre(); ++i) {
        if (!m_pListe->IsRegistreRotatif(i)) continue;
        long double v = p.Get(i);
        const long double r = reference.Get(i);
        while (std::fabs(v - 360 - r) < std::fabs(v - r)) v -= 360;
        while (std::fabs(v + 360 - r) < std::fabs(v - r)) v += 360;
        p.Set(i, float(v));
    }
}

void EmetRegistres(NCConsult::ListeRecords* liste, const NCMachinePosition& de, const NCMachinePosition& a, int flag)
{
    const UINT n = de.GetNombre();
    for (UINT i = 0; i < n; ++i) {
        if (de.Get(i) == a.Get(i)) continue;
        UINT c = i;
        if (n >= 3 && c > n - 3) c = n - 3;
        auto* r = static_cast<NCConsult::RecordRegistre*>(liste->AjouteRecord(NCConsult::REGISTRE));
        r->m_nRegistre = c;
        for (UINT k = 0; k < 3; ++k) r->m_valeurs[k] = a.Get(c + k);
        r->m_bCorrigeSeul = static_cast<unsigned char>(flag);
        i += 2;
    }
}
