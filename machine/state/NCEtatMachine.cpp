/*
 * Maintains the registers, attributes and channels of one machine, copies them between simulation
 * states and derives frames from them. Register values go from the pending positions to the
 * current ones in ValidePositions, then the coupled registers are recomputed from their sources.
 * Frames come in two ways: the GetRepere and CalculeRepere methods climb the chain of carriers for
 * a position given by the caller and store nothing, while PlaceEntites writes the frames for the
 * driven position into the attributes. Stored global frames are therefore stale after a register
 * change until PlaceEntites runs again.
 */
#include "machine/state/NCEtatMachine.h"

#include <cstdint>

#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/model/ReperesMachine.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/NCEtat.h"

// Attributes are paired by position, so both tables must list the elements in the same order.
// Neither table is resized: with 5 attributes here and 3 in the other, the last 2 keep their
// values.
void NCEtatEntite::CopieEtat(const NCEtatEntite& autre)
{
    if (&autre == this) return;
    const UINT n = autre.GetNombre() < GetNombre() ? autre.GetNombre() : GetNombre();
    for (UINT i = 0; i < n; ++i) GetElements()[i].CopieEtat(autre.GetElements()[i]);
}

NCAttributEntite* NCEtatEntite::ChercheAttribut(const NCMachineEntite* entite)
{
    if (!entite) return nullptr;
    for (UINT i = 0; i < GetNombre(); ++i)
        if (GetElements()[i].GetEntite() == entite) return &GetElements()[i];
    return nullptr;
}

// Attributes without an element are passed over, so they never match an identifier.
NCAttributEntite* NCEtatEntite::ChercheAttributId(int id)
{
    for (UINT i = 0; i < GetNombre(); ++i) {
        NCMachineEntite* e = GetElements()[i].GetEntite();
        if (e && e->GetId() == id) return &GetElements()[i];
    }
    return nullptr;
}

int NCEtatEntite::Indice(const NCAttribut* attribut) const
{
    // The attributes lie in one array: the place follows from the address (every state copy
    // looks up each attribute's carrier).
    const NCAttributEntite* debut = GetElements();
    if (!debut || !attribut) return -1;
    // Both addresses are taken as NCAttribut pointers, so they refer to the same base part of the
    // object. Integers are compared because ordering pointers into unrelated arrays is not
    // defined.
    const auto base = reinterpret_cast<std::uintptr_t>(static_cast<const NCAttribut*>(debut));
    const auto adresse = reinterpret_cast<std::uintptr_t>(attribut);
    // Without this test the unsigned subtraction would wrap round to a huge offset.
    if (adresse < base) return -1;
    const std::uintptr_t i = (adresse - base) / sizeof(NCAttributEntite);
    // The division truncates, so an address inside an element would also give an index; comparing
    // with the real address of that element rejects it.
    if (i >= GetNombre() || static_cast<const NCAttribut*>(debut + i) != attribut) return -1;
    return int(i);
}

void NCEtatHead::CopieEtat(const NCEtatHead& autre)
{
    if (&autre == this) return;
    const UINT n = autre.GetNombre() < GetNombre() ? autre.GetNombre() : GetNombre();
    for (UINT i = 0; i < n; ++i) GetElements()[i].CopieEtat(autre.GetElements()[i]);
}

// i is a place in the whole table, not among the heads of that machine and channel. A value
// matching none of them, such as -1, leaves the group with no current head; heads of other groups
// are not touched.
void NCEtatHead::SetTeteCourante(int i, int machine, int canal)
{
    for (UINT k = 0; k < GetNombre(); ++k) {
        NCAttributHead& h = GetElements()[k];
        if (h.GetNumeroMachine() == machine && h.GetCanal() == canal) h.SetTeteCourante(int(k) == i);
    }
}

NCEtatMachine::NCEtatMachine(NCMachineMove* machine)
    : m_pEntites(new NCEtatEntite), m_pTetes(new NCEtatHead), m_canaux(0, 0), m_pMachine(machine)
{
}

// Built on a fresh state, so the copy starts without element attributes, coupled registers or an
// owning NCEtat.
NCEtatMachine::NCEtatMachine(const NCEtatMachine& autre) : NCEtatMachine(autre.m_pMachine) { *this = autre; }

NCEtatMachine::~NCEtatMachine()
{
    delete m_pEntites;
    delete m_pTetes;
}

// The heads are assigned as a whole table and may change in number, unlike in CopieEtat, where
// they are updated in place.
NCEtatMachine& NCEtatMachine::operator=(const NCEtatMachine& autre)
{
    if (&autre == this) return *this;
    m_pMachine = autre.m_pMachine;
    m_pElementGamme = autre.m_pElementGamme;
    m_positionProgrammee = autre.m_positionProgrammee;
    m_position = autre.m_position;
    m_positionProgrammeeAttente = autre.m_positionProgrammeeAttente;
    m_positionAttente = autre.m_positionAttente;
    m_fTemps = autre.m_fTemps;
    m_flag = autre.m_flag;
    m_nArrosage = autre.m_nArrosage;
    *m_pTetes = *autre.m_pTetes;
    m_canaux = autre.m_canaux;
    return *this;
}

// Meant for two states already built for the same machine: attributes are updated in place and
// their count does not change. m_flag is left alone here, whereas operator= copies it.
void NCEtatMachine::CopieEtat(const NCEtatMachine& autre)
{
    if (&autre == this) return;
    m_pMachine = autre.m_pMachine;
    m_pElementGamme = autre.m_pElementGamme;
    m_positionProgrammee = autre.m_positionProgrammee;
    m_position = autre.m_position;
    m_positionProgrammeeAttente = autre.m_positionProgrammeeAttente;
    m_positionAttente = autre.m_positionAttente;
    m_fTemps = autre.m_fTemps;
    m_nArrosage = autre.m_nArrosage;
    m_pEntites->CopieEtat(*autre.m_pEntites);
    m_pTetes->CopieEtat(*autre.m_pTetes);
    // Brings the channel count to the source's without assigning the channels, which makes index i
    // valid in both tables in the loop below.
    PrepareStockage(m_canaux, autre.m_canaux, true);
    for (UINT i = 0; i < m_canaux.GetNombre(); ++i) {
        NCEtatCanal& c = m_canaux.GetElements()[i];
        const NCEtatCanal& source = autre.m_canaux.GetElements()[i];
        c.CopieEtat(source);
        // The channel copy leaves the owner out, and a channel in newly allocated storage has none
        // yet.
        c.m_pEtatMachine = this;
        // Set after the copy, so this filter takes effect from the channel's next copy; the one
        // just made used the filter the channel already had.
        if (m_pEtat) c.m_pFiltre = m_pEtat->GetFiltreRecords();
        // A waited semaphore belongs to a state's list: take the one at the same position
        // in this state's list.
        c.m_pSemaphoreAttendu = nullptr;
        // Without an owning NCEtat there is no list to search, and the channel is left waiting for
        // nothing.
        if (source.m_pSemaphoreAttendu && m_pEtat)
            c.m_pSemaphoreAttendu = m_pEtat->GetSemaphores().Element(UINT(source.m_pSemaphoreAttendu->m_nIndice));
    }
    // Replaying from a copy must give what replaying from the start gives: the coupled
    // registers loaded by the axis-copy records are part of the changing state.
    m_copieAxes = autre.m_copieAxes;
}

// The four tables get the same size because ValidePositions and AppliqueCopieAxes use one register
// number in all of them.
void NCEtatMachine::DimensionnePositions(UINT n)
{
    if (n == 0) n = 1;
    m_positionProgrammee.SetNbRegistres(n);
    m_position.SetNbRegistres(n);
    m_positionProgrammeeAttente.SetNbRegistres(n);
    m_positionAttente.SetNbRegistres(n);
}

void NCEtatMachine::DimensionneEntites(UINT n) { m_pEntites->Dimensionne(n); }

namespace {

// n counts from 0 among the attributes of that type only. For types 2, 1, 2, 1, asking for n = 1
// of type 1 returns the attribute at index 3. A negative n or one past the last gives null.
NCAttributEntite* NiemeDeType(NCEtatEntite& entites, int n, int type)
{
    int k = 0;
    for (UINT i = 0; i < entites.GetNombre(); ++i) {
        NCAttributEntite& a = entites.GetElements()[i];
        if (!a.GetEntite() || a.GetEntite()->GetType() != unsigned(type)) continue;
        if (k++ == n) return &a;
    }
    return nullptr;
}

} // namespace

NCAttributEntite* NCEtatMachine::GetTable(int n) { return NiemeDeType(*m_pEntites, n, 1); }

NCAttributEntite* NCEtatMachine::GetTete(int n) { return NiemeDeType(*m_pEntites, n, 2); }

int NCEtatMachine::GetNumeroMachine() const { return m_pMachine ? m_pMachine->GetNumeroMachine() : 0; }

// The pending values must be in place first, because the coupled registers are computed from the
// current values of their sources.
void NCEtatMachine::ValidePositions()
{
    m_positionProgrammee = m_positionProgrammeeAttente;
    m_position = m_positionAttente;
    if (m_copieAxes.m_bActif && m_position.GetNombre()) AppliqueCopieAxes(true);
}

// A coupled register gets source * factor + offset: source 20, factor -1 and offset 5 give -15.
// The pending value is written as well, otherwise the next ValidePositions would bring back the
// old one. Registers are handled in ascending order, so one that follows a lower-numbered coupled
// register sees its new value, while a higher-numbered source still has its previous one.
void NCEtatMachine::AppliqueCopieAxes(bool programmee)
{
    const UINT n = m_position.GetNombre();
    for (UINT i = 0; i < n; ++i) {
        if (!m_copieAxes.IsCopie(i)) continue;
        const int source = m_copieAxes.GetSource(i);
        // A negative source leaves the register as it is.
        if (source < 0) continue;
        const float f = m_copieAxes.GetFacteur(i);
        const float d = m_copieAxes.GetDecalage(i);
        const float c = *m_position.Element(UINT(source)) * f + d;
        *m_position.Element(i) = c;
        *m_positionAttente.Element(i) = c;
        if (!programmee) continue;
        // The programmed value is derived from the programmed source, not from the driven one, so
        // the two tables stay independent.
        const float p = *m_positionProgrammee.Element(UINT(source)) * f + d;
        *m_positionProgrammee.Element(i) = p;
        *m_positionProgrammeeAttente.Element(i) = p;
    }
}

// The identifier is that of the carrying element, but the result is the spindle-head attribute;
// GetTeteId returns the element's own attribute.
NCAttributHead* NCEtatMachine::ChercheTete(int id)
{
    for (UINT i = 0; i < m_pTetes->GetNombre(); ++i) {
        NCAttributHead& h = m_pTetes->GetElements()[i];
        const NCMachineEntite* e = h.GetEntiteSupport();
        if (e && e->GetId() == id) return &h;
    }
    return nullptr;
}

NCAttributEntite* NCEtatMachine::GetTeteId(int id)
{
    for (UINT i = 0; i < m_pEntites->GetNombre(); ++i) {
        NCAttributEntite& a = m_pEntites->GetElements()[i];
        if (a.GetEntite() && a.GetEntite()->IsTete() && a.GetEntite()->GetId() == id) return &a;
    }
    return nullptr;
}

NCAttributEntite* NCEtatMachine::GetTetePot(int n)
{
    for (UINT i = 0; i < m_pEntites->GetNombre(); ++i) {
        NCAttributEntite& a = m_pEntites->GetElements()[i];
        if (a.GetEntite() && a.GetEntite()->IsTete() && a.GetEntite()->GetNumPot() == n) return &a;
    }
    return nullptr;
}

NCAttributHead* NCEtatMachine::GetAttributTete(int i)
{
    return i >= 0 && UINT(i) < m_pTetes->GetNombre() ? &m_pTetes->GetElements()[i] : nullptr;
}

// Pointers obtained earlier from GetTable, GetTete or GetAttributTete must not be used after this.
void NCEtatMachine::VideAttributs()
{
    m_pEntites->Vide();
    m_pTetes->Vide();
}

namespace {

// The link motion frame of an element attribute at the position; the identity for any
// other attribute.
NCRepere3D Liaison(const NCAttribut* a, NCMachinePosition& position)
{
    // The type test is what makes the cast below valid.
    if (a->GetType() != NCAttribut::ENTITE) return NCRepere3D();
    const NCMachineEntite* e = static_cast<const NCAttributEntite*>(a)->GetEntite();
    return e ? e->GetLiaison().GetRepere(position, e->GetRegistre()) : NCRepere3D();
}

// m followed by the links of a and of every carrier above it.
NCRepere3D Remonte(NCRepere3D m, const NCAttribut* a, NCMachinePosition& position)
{
    // Each carrier multiplies on the left, so the result is root link * ... * link of a * m. With
    // plain shifts along one axis of 100 for the root, 20 for a and 5 for m, the origin ends at
    // 125. The climb stops at the attribute without a carrier.
    for (; a; a = a->GetSupport()) m = Liaison(a, position) * m;
    return m;
}

} // namespace

NCRepere3D NCEtatMachine::GetRepereEntite(const NCAttribut* attribut, NCMachinePosition& position)
{
    return attribut ? Remonte(NCRepere3D(), attribut, position) : NCRepere3D();
}

NCRepere3D NCEtatMachine::GetRepereTete(const NCAttributHead* tete, NCMachinePosition& position)
{
    // A head has no link of its own, so its relative frame is the starting point and the climb
    // begins at its carrier.
    return tete ? Remonte(tete->GetRepere(), tete->GetSupport(), position) : NCRepere3D();
}

NCRepere3D NCEtatMachine::GetRepereAttribut(const NCAttribut* attribut, NCMachinePosition& position)
{
    if (!attribut) return NCRepere3D();
    if (attribut->GetType() == NCAttribut::ENTITE) return GetRepereEntite(attribut, position);
    // Kinds other than a head start from the identity: their own relative frame does not enter the
    // result.
    const NCRepere3D depart = attribut->GetType() == NCAttribut::HEAD ? attribut->GetRepere() : NCRepere3D();
    return Remonte(depart, attribut->GetSupport(), position);
}

NCRepere3D NCEtatMachine::CalculeRepereOutil(NCMachinePosition& position, const NCVecteur3D& v, int tete)
{
    NCRepere3D t;
    t.SetOrigine(NCVecteur3D(0, 0, 0) - v);
    // The shift is on the right, so v is measured in the head's axes and turns with them. With no
    // such head, the frame part is the identity and only the shift by -v remains.
    return GetRepereTete(GetAttributTete(tete), position) * t;
}

// tete is a place among the head attributes, while table counts the table elements. With a table
// shifted to x = 100 and a tool point at x = 130, the result has x = 30.
NCRepere3D NCEtatMachine::CalculeRepere(NCMachinePosition& position, const NCVecteur3D& v, int tete, int table)
{
    NCAttributHead* h = GetAttributTete(tete);
    NCAttributEntite* b = GetTable(table);
    if (!h || !b) return NCRepere3D();
    // An int thrown on the way, as when the table frame has no inverse, yields the identity;
    // exceptions of other types go through to the caller.
    try {
        return GetRepereEntite(b, position).Inverse() * CalculeRepereOutil(position, v, tete);
    } catch (int) {
        return NCRepere3D();
    }
}

// The relative frames are all set before any global one. Attributes without an element keep the
// relative frame they had.
void NCEtatMachine::PlaceEntites()
{
    NCAttributEntite* entites = m_pEntites->GetElements();
    const UINT n = m_pEntites->GetNombre();
    for (UINT i = 0; i < n; ++i) {
        NCAttributEntite& a = entites[i];
        if (const NCMachineEntite* e = a.GetEntite())
            a.SetRepere(e->GetLiaison().GetRepere(m_position, e->GetRegistre()));
    }
    // Reads the carrier's global frame as already updated, so a carrier must come before what it
    // carries in the table; otherwise the child would be placed from the previous position.
    for (UINT i = 0; i < n; ++i) {
        NCAttributEntite& a = entites[i];
        a.SetRepereGlobal(a.GetSupport() ? a.GetSupport()->GetRepereGlobal() * a.GetRepere() : a.GetRepere());
    }
    // Heads come last because they hang from the elements placed above.
    for (UINT i = 0; i < m_pTetes->GetNombre(); ++i) {
        NCAttributHead& h = m_pTetes->GetElements()[i];
        h.MetAJourRepereOutil();
        h.SetRepereGlobal(h.GetSupport() ? h.GetSupport()->GetRepereGlobal() * h.GetRepere() : h.GetRepere());
    }
}

// tete is counted here among the head elements, as in GetTete, not among the spindle-head
// attributes. A missing head or table adds no flags, and a carrier common to both chains is simply
// marked twice.
void NCEtatMachine::MarqueRegistresChaine(int tete, int table, NCTab<bool>& drapeaux)
{
    for (UINT i = 0; i < drapeaux.GetNombre(); ++i) drapeaux.GetElements()[i] = false;
    for (const NCAttribut* depart :
         {static_cast<const NCAttribut*>(GetTete(tete)), static_cast<const NCAttribut*>(GetTable(table))})
        for (const NCAttribut* a = depart; a; a = a->GetSupport()) {
            if (a->GetType() != NCAttribut::ENTITE) continue;
            const NCMachineEntite* e = static_cast<const NCAttributEntite*>(a)->GetEntite();
            if (!e || e->GetRegistre() < 0) continue;
            const UINT r = UINT(e->GetRegistre());
            // The table grows on demand: for register 7 with 4 flags, entries 4 to 7 are added as
            // false, then entry 7 is set.
            if (r >= drapeaux.Capacite()) drapeaux.Redimensionne(r + 1);
            while (drapeaux.GetNombre() <= r) *drapeaux.AjouteElement() = false;
            drapeaux.GetElements()[r] = true;
        }
}

void NCEtatMachine::CalculeAnglesOrientation(NCMachinePosition& position, int tete, int table, int r1, int r2,
                                             const NCVecteur3D& t, float& a1, float& a2, float& b1, float& b2,
                                             int& nombre)
{
    // The outputs are cleared first, so a state without a machine reports zero solutions instead
    // of leaving the caller's old values.
    a1 = a2 = b1 = b2 = 0.0f;
    nombre = 0;
    if (!m_pMachine) return;
    // The head's tool axis is taken, like the table, with both rotary registers at 0.
    AnglesDeuxAxesRotatifs(*m_pMachine->GetMachine(), position, tete, table, r1, r2, t, a1, a2, b1, b2, nombre);
}

// m_fTemps must be set beforehand, as it decides the blend: at 12.5 between times 10 and 20, f is
// 0.25 and a register going from 0 to 40 gets 10. Equal or reversed times give a's values, which
// also avoids dividing by zero, and a time past b's gives b's. The pending positions are not
// touched.
void NCEtatMachine::Interpole(const NCEtatMachine& a, const NCEtatMachine& b)
{
    const float d = b.m_fTemps - a.m_fTemps;
    float f = d <= 0.0f ? 0.0f : (m_fTemps - a.m_fTemps) / d;
    if (f > 1.0f) f = 1.0f;
    const UINT n = m_position.GetNombre();
    for (UINT i = 0; i < n; ++i) {
        const float x = a.m_position.Get(i), y = b.m_position.Get(i);
        m_position.Set(i, x + f * (y - x));
        const float px = a.m_positionProgrammee.Get(i), py = b.m_positionProgrammee.Get(i);
        m_positionProgrammee.Set(i, px + f * (py - px));
    }
}
