/*
 * Compares length corrections exactly and derives a value vector from the machine's kinematics.
 * CalculeValeur obtains the tool frame before and after moving the position by v, then expresses
 * the shift between the two origins in the moved frame.
 */
#include "machine/records/NCCorrLongueur.h"

#include "machine/model/NCMachine.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/NCEtatCanal.h"
#include "machine/state/NCEtatMachine.h"
#include "services/messages/CMessage.h"
#include "services/messages/NumerosInterpreteur.h"

namespace {

// Exact comparison: a NaN component counts as different even from itself.
bool Differe(const NCVecteur3D& a, const NCVecteur3D& b) { return a.x != b.x || a.y != b.y || a.z != b.z; }

} // namespace

bool NCCorrLongueur::IsDifferent(const NCCorrLongueur& autre) const
{
    return m_nNumero != autre.m_nNumero || Differe(m_th, autre.m_th) || Differe(m_val, autre.m_val) ||
           Differe(m_v3, autre.m_v3) || Differe(m_v4, autre.m_v4);
}

NCVecteur3D NCCorrLongueur::CalculeValeur(NCEtatCanal& canal, const NCVecteur3D& v)
{
    NCMachineMove* machine = canal.m_pEtatMachine ? canal.m_pEtatMachine->GetMachineMove() : nullptr;
    // Without a machine state or its machine move, the result is zero and no error is signalled.
    if (!machine) return NCVecteur3D(0, 0, 0);
    NCMachinePosition* courante = machine->GetPositionControleur(canal.m_nCanal);
    NCMachinePosition p(courante ? *courante : canal.m_position);
    NCMachine& definition = *machine->GetMachine();
    const NCVecteur3D zero(0, 0, 0);
    try {
        NCRepere3D t;
        definition.GetRepereOutil(p, zero, canal.m_nTete, canal.m_nTable, t);
        NCMachinePosition decalee(p);
        decalee.AjouteVecteur(v, canal.m_triedrePrincipal);
        NCRepere3D f;
        definition.GetRepereOutil(decalee, zero, canal.m_nTete, canal.m_nTable, f);
        return f.Inverse().TourneVecteur(f.GetOrigine() - t.GetOrigine());
    } catch (int) {
        // Only a thrown int becomes a channel error and a zero vector; any other exception type
        // reaches the caller.
        machine->SignaleErreurCanal(canal.m_nCanal,
                                    GetMessage(16, MsgMachine::GROUPE, MsgMachine::CORRECTION_LONGUEUR_REPERE, 0));
        return NCVecteur3D(0, 0, 0);
    }
}
