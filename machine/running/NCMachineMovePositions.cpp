// Programmed and machine positions of a channel: the programmed coordinates (the channel's
// three principal axes in its working-plane frame, from the active origin, at the tool
// point) to machine registers and back, with the tool length or, under RTCP, the tool point
// held while the rotary axes turn.
#include <cmath>
#include <cstring>

#include "machine/kinematics/NCRtcpConfig.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/model/NCMachineException.h"
#include "machine/running/NCMachineMove.h"
#include "services/messages/CMessage.h"
#include "services/messages/NumerosInterpreteur.h"

namespace {

// Scratch positions of the calling thread, one per use, sized on first use.
NCMachinePosition& Travail(int i)
{
    // Slot 0 serves the two conversions and slot 1 the tool steps they call, so a nested call must
    // take another slot than its caller. Values survive from one call to the next, so each use
    // starts by copying a position in.
    thread_local NCMachinePosition positions[4];
    return positions[i];
}

// Bit for bit the identity (zeros of either sign told apart): its inverse is known.
bool IdentiteExacte(const NCRepere3D& r)
{
    for (int i = 0; i < 4; ++i)
        if (std::memcmp(r.m[i], NCRepere3D::Identite.m[i], 3 * sizeof(float)) != 0) return false;
    return true;
}

// The inverse of a plane, without inverting the identity again (most channels never incline
// the plane); the identity when it cannot be inverted.
NCRepere3D InversePlan(const NCRepere3D& plan)
{
    static const NCRepere3D inverseIdentite = NCRepere3D::Identite.Inverse();
    // A miss here costs only the general inversion below, so the test can afford to be strict.
    if (IdentiteExacte(plan)) return inverseIdentite;
    try {
        return plan.Inverse();
    } catch (int) {
        return NCRepere3D();
    }
}

NCVecteur3D Vecteur(NCMachinePosition& p, const NCConsult::Triedre& t)
{
    NCVecteur3D v;
    p.GetVecteur(v, t);
    return v;
}

// The length-compensation vector of the channel: the compensation vector (outilPoint
// false) or the tool-tip vector; zero without a corrector.
NCVecteur3D VecteurOutil(const NCEtatCanal& canal, bool outilPoint)
{
    const NCCorrLongueur* c = canal.m_pCorrLongueur;
    // A negative number counts as no corrector, like a null pointer.
    if (!c || c->m_nNumero < 0) return NCVecteur3D(0, 0, 0);
    return outilPoint ? c->m_th : c->m_val;
}

// Without RTCP the tool length moves the length-correction trihedron's registers along the
// tool direction turned by the inclined plane: sens 1 adds it, -1 takes it away.
void DecaleLongueur(NCMachinePosition& resultat, const NCEtatCanal& canal, float sens)
{
    // Example: with sens 1, a component of 50 on an axis of sign -1 takes 50 from its register,
    // and sens -1 puts it back. Both directions must read the same corrector and plane to cancel
    // out. An axis with sign 0 or no register is skipped.
    const NCVecteur3D u = canal.m_planIncline.TourneVecteur(VecteurOutil(canal, false));
    const float c[3] = {u.x, u.y, u.z};
    const NCConsult::Triedre& t = canal.m_triedreLCor;
    for (int k = 0; k < 3; ++k)
        if (t.GetSigne(k) != 0 && t.GetAxe(k) >= 0)
            resultat.Ref(UINT(t.GetAxe(k))) += sens * float(t.GetSigne(k)) * c[k];
}

// Registers of the configuration that the tool conversions set to 0: the rotary registers
// of the machine that the configuration compensates (avecRotatifs), and the carried linear
// registers that are not rotary ones.
void AnnuleRegistres(NCMachinePosition& p, NCMachine& machine, const NCRtcpConfig& c, bool avecRotatifs)
{
    const NCMachineFlag& rotatifs = c.GetRegistresRotatifs();
    const NCMachineFlag& lineaires = c.GetRegistresLineairesPortes();
    for (UINT i = 0; i < p.GetNombre(); ++i) {
        const bool rotatif = rotatifs.Get(i);
        // A register flagged in both sets counts as rotary: it keeps its value when avecRotatifs
        // is false, and also when the machine does not hold it as rotary.
        if ((avecRotatifs && rotatif && machine.IsRotatif(int(i))) || (lineaires.Get(i) && !rotatif))
            p.GetElements()[i] = 0.0f;
    }
}

NCVecteur3D Produit(const NCVecteur3D& a, const NCVecteur3D& b)
{
    return NCVecteur3D(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

float Longueur(const NCVecteur3D& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

void Unitaire(NCVecteur3D& v)
{
    // A zero vector stays zero instead of being divided by its length.
    const float n = Longueur(v);
    if (n > 0.0f) v = v * (1.0f / n);
}

// Normalises Y, then X, then Z; an axis shorter than 0.001 is first made the product of
// the other two.
void NormaliseTriedre(NCVecteur3D& x, NCVecteur3D& y, NCVecteur3D& z)
{
    // The order matters: X is rebuilt from the Y already made unit, and Z from both. With x =
    // (0,0,0), y = (0,2,0), z = (0,0,1), y becomes (0,1,0) and x becomes y × z = (1,0,0). If two
    // axes are zero their products are zero too, and they stay so.
    if (Longueur(y) < 0.001f) y = Produit(z, x);
    Unitaire(y);
    if (Longueur(x) < 0.001f) x = Produit(y, z);
    Unitaire(x);
    if (Longueur(z) < 0.001f) z = Produit(x, y);
    Unitaire(z);
}

} // namespace

NCRtcpConfig* NCMachineMove::ConfigRtcp(const NCEtatCanal& canal)
{
    NCRtcpConfig* c = m_pMachine->GetListeRtcpConfig().GetConfig(canal.m_nModeRtcp);
    // The flags are read by register index, so a table shorter than the machine's register count
    // is refused like a missing configuration. The callers then stop, leaving the plain copy of
    // the position as their result.
    if (!c || c->GetRegistresRotatifs().GetNombre() < UINT(GetNbRegistres())) {
        EcritErreur(0, GetMessage(16, MsgMachine::GROUPE, MsgMachine::RTCP_CONFIGURATION, 0));
        return nullptr;
    }
    return c;
}

void NCMachineMove::ProgrammeVersMachine(const NCMachinePosition& programme, NCMachinePosition& machine,
                                         NCEtatCanal& canal)
{
    // Working on a copy leaves programme untouched. The order is plane, origin, tool, since the
    // origin is not turned by the plane. Without RTCP and with an identity plane, a programmed 5
    // with origin 100 and a length of 50 on that axis gives 155.
    NCMachinePosition& w = Travail(0);
    w.CopieValeurs(programme);
    const NCConsult::Triedre& axes = canal.m_triedrePrincipal;
    if (axes.IsDefini()) w.SetVecteur(canal.m_planIncline.TransformePoint(Vecteur(w, axes)), axes);
    w += canal.m_origine.m_position;
    AppliqueOutil(w, machine, canal);
}

void NCMachineMove::MachineVersProgramme(const NCMachinePosition& machine, NCMachinePosition& programme,
                                         NCEtatCanal& canal)
{
    NCMachinePosition& w = Travail(0);
    // The steps of ProgrammeVersMachine undone in reverse order: tool, origin, then plane.
    // Changing one conversion means changing the other to match.
    RetireOutil(machine, w, canal);
    w -= canal.m_origine.m_position;
    const NCConsult::Triedre& axes = canal.m_triedrePrincipal;
    if (axes.IsDefini()) w.SetVecteur(InversePlan(canal.m_planIncline).TransformePoint(Vecteur(w, axes)), axes);
    programme.CopieValeurs(w);
}

void NCMachineMove::AppliqueOutil(const NCMachinePosition& position, NCMachinePosition& resultat, NCEtatCanal& canal)
{
    // Both arguments may be the same position; everything after this works on resultat alone.
    if (&resultat != &position) {
        resultat.CopieValeurs(position);
    }
    if (!canal.m_bRtcp) {
        DecaleLongueur(resultat, canal, 1.0f);
        return;
    }
    const NCVecteur3D t = VecteurOutil(canal, true);
    NCRtcpConfig* config = ConfigRtcp(canal);
    if (!config) return;
    const NCConsult::Triedre& axes = canal.m_triedrePrincipal;
    // Two steps under RTCP: find the point to hold with the rotary axes at zero, then find the
    // linear registers that bring the real tool tip to that point at the real angles.
    NCMachinePosition& q = Travail(1);
    q.CopieValeurs(resultat);
    AnnuleRegistres(q, *m_pMachine, *config, true);
    // The pivot goes in after the zeroing, which could otherwise wipe it from a carried linear
    // register. RetireOutil subtracts it at its end.
    q.AjouteVecteur(config->GetPivot(), axes);
    const NCVecteur3D p = m_pMachine->GetPointOutil(q, NCVecteur3D(0, 0, 0), canal.m_nTete, canal.m_nTable);
    // Starts again from resultat, as q has lost its angles and gained the pivot. This time the
    // rotary registers keep their values.
    q.CopieValeurs(resultat);
    AnnuleRegistres(q, *m_pMachine, *config, false);
    NCVecteur3D w(0, 0, 0);
    try {
        w = m_pMachine->RecherchePosOutil2Machine(q, t, canal.m_nTete, canal.m_nTable, axes.GetAxe(0), axes.GetAxe(1),
                                                  axes.GetAxe(2), p);
    } catch (const NCMachineException&) {
        SignaleErreurCanal(canal.m_nCanal, GetMessage(16, MsgMachine::GROUPE, MsgMachine::RTCP_ECHEC, 0));
    }
    // Only the three principal registers change. After a failed search w is still zero, so they
    // are set to zero and the channel error tells the caller.
    resultat.SetVecteur(w, axes);
}

void NCMachineMove::RetireOutil(const NCMachinePosition& position, NCMachinePosition& resultat, NCEtatCanal& canal)
{
    if (&resultat != &position) {
        resultat.CopieValeurs(position);
    }
    if (!canal.m_bRtcp) {
        DecaleLongueur(resultat, canal, -1.0f);
        return;
    }
    const NCVecteur3D t = VecteurOutil(canal, true);
    NCRtcpConfig* config = ConfigRtcp(canal);
    if (!config) return;
    const NCConsult::Triedre& axes = canal.m_triedrePrincipal;
    // The mirror of AppliqueOutil: the tool tip is located at the real angles with the real tool
    // vector, then the search runs with the rotary axes at zero and no tool, and the pivot is
    // taken off.
    NCMachinePosition& q = Travail(1);
    q.CopieValeurs(resultat);
    AnnuleRegistres(q, *m_pMachine, *config, false);
    const NCVecteur3D p = m_pMachine->GetPointOutil(q, t, canal.m_nTete, canal.m_nTable);
    q.CopieValeurs(resultat);
    AnnuleRegistres(q, *m_pMachine, *config, true);
    NCVecteur3D w(0, 0, 0);
    try {
        w = m_pMachine->RecherchePosOutil2Machine(q, NCVecteur3D(0, 0, 0), canal.m_nTete, canal.m_nTable,
                                                  axes.GetAxe(0), axes.GetAxe(1), axes.GetAxe(2), p) -
            config->GetPivot();
    } catch (const NCMachineException&) {
        SignaleErreurCanal(canal.m_nCanal, GetMessage(16, MsgMachine::GROUPE, MsgMachine::RTCP_ECHEC, 0));
        w = NCVecteur3D(0, 0, 0);
    }
    resultat.SetVecteur(w, axes);
}

namespace {

// The frame of the channel's table in the machine state (identity without that table).
NCRepere3D RepereTable(NCEtatMachine& etat, const NCEtatCanal& canal)
{
    NCAttributEntite* table = etat.GetTable(canal.m_nTable);
    return table ? table->GetRepereGlobal() : NCRepere3D();
}

void Porte(const NCRepere3D& r, NCVecteur3D& origine, NCVecteur3D& x, NCVecteur3D& y, NCVecteur3D& z)
{
    // The origin is a point and takes the whole transformation; the axes are directions and are
    // only turned.
    origine = r.TransformePoint(origine);
    x = r.TourneVecteur(x);
    y = r.TourneVecteur(y);
    z = r.TourneVecteur(z);
}

} // namespace

// Finds the programmed frame by probing: the programmed points (0,0,0), (1,0,0), (0,1,0) and
// (0,0,1) go through the full conversion and the kinematics, and the differences give the axes.
// The outputs are left as they were when the correspondences are inconsistent or the principal
// trihedron is undefined.
void NCMachineMove::GetTriedreProgramme(NCEtatMachine& etat, NCEtatCanal& canal, NCVecteur3D& origine, NCVecteur3D& x,
                                        NCVecteur3D& y, NCVecteur3D& z)
{
    const NCConsult::Triedre& axes = canal.m_triedrePrincipal;
    if (!m_bCorrespondancesCoherentes || !axes.IsDefini()) return;
    // The trihedron stands at the head point: both compensation vectors are taken as zero.
    NCCorrLongueur sauve;
    if (canal.m_pCorrLongueur) {
        // The conversions below read the corrector through the channel, so it is changed in place
        // and must be restored once the last point is computed.
        sauve = *canal.m_pCorrLongueur;
        canal.m_pCorrLongueur->m_th = NCVecteur3D(0, 0, 0);
        canal.m_pCorrLongueur->m_val = NCVecteur3D(0, 0, 0);
    }
    const UINT n = UINT(GetNbRegistres());
    NCMachinePosition a, b;
    a.SetNbRegistres(n);
    b.SetNbRegistres(n);
    a.CopieValeurs(etat.GetPosition());
    // Gives b the current programmed value of the other registers, rotary ones included, so that
    // the probes below replace only the principal axes.
    MachineVersProgramme(a, b, canal);
    NCVecteur3D points[4];
    const NCVecteur3D unites[4] = {NCVecteur3D(0, 0, 0), NCVecteur3D(1, 0, 0), NCVecteur3D(0, 1, 0),
                                   NCVecteur3D(0, 0, 1)};
    for (int k = 0; k < 4; ++k) {
        b.SetVecteur(unites[k], axes);
        ProgrammeVersMachine(b, a, canal);
        points[k] = m_pMachine->GetPointOutil(a, NCVecteur3D(0, 0, 0), canal.m_nTete, canal.m_nTable);
    }
    if (canal.m_pCorrLongueur) *canal.m_pCorrLongueur = sauve;
    // Subtracting the first point removes what the four share: (101,0,50) - (100,0,50) gives the
    // axis (1,0,0).
    NCVecteur3D o = points[0], ax = points[1] - o, ay = points[2] - o, az = points[3] - o;
    Porte(RepereTable(etat, canal), o, ax, ay, az);
    NormaliseTriedre(ax, ay, az);
    origine = o;
    x = ax;
    y = ay;
    z = az;
}

// Probes like GetTriedreProgramme, but straight on the registers: no plane, origin or RTCP
// conversion takes part, and the registers outside the probed axis are zero instead of current.
void NCMachineMove::GetTriedreMachine(NCEtatMachine& etat, NCEtatCanal& canal, NCVecteur3D& origine, NCVecteur3D& x,
                                      NCVecteur3D& y, NCVecteur3D& z)
{
    const NCConsult::Triedre& axes = canal.m_triedrePrincipal;
    if (!m_bCorrespondancesCoherentes || !axes.IsDefini()) return;
    const NCVecteur3D t = VecteurOutil(canal, true);
    NCMachinePosition p;
    p.SetNbRegistres(UINT(GetNbRegistres()));
    NCVecteur3D points[4];
    for (int k = 0; k < 4; ++k) {
        // Cleared at each pass, or the axis probed before would still stand at 1 and add to the
        // next difference.
        for (UINT r = 0; r < p.GetNombre(); ++r) p.GetElements()[r] = 0.0f;
        if (k > 0) p.Set(UINT(axes.GetAxe(k - 1)), 1.0f);
        // One tool vector for the four points, so that the axes are differences of the
        // same tool point.
        points[k] = m_pMachine->GetPointOutil(p, t, canal.m_nTete, canal.m_nTable);
    }
    NCVecteur3D o = points[0], ax = points[1] - o, ay = points[2] - o, az = points[3] - o;
    Porte(RepereTable(etat, canal), o, ax, ay, az);
    NormaliseTriedre(ax, ay, az);
    origine = o;
    x = ax;
    y = ay;
    z = az;
}

void NCMachineMove::GetRepereAxes(NCRepere3D& repere, NCMachinePosition& position, NCEtatCanal& canal)
{
    NCCinematique chaine(m_pMachine);
    m_pMachine->GetChaineTable2Head(canal.m_nTable, canal.m_nTete, chaine);
    const NCConsult::Triedre& axes = canal.m_triedrePrincipal;
    int signes[3] = {0, 0, 0};
    for (UINT k = 0; k < chaine.GetNombre(); ++k) {
        NCMachineEntite* e = chaine.GetEntiteIndice(k);
        // The chain climbs from the table, then goes down to the head. An entity deeper than the
        // one before it is on the head side and gets 1; the others, the first included, get -1.
        // Depths 2, 1, 0, 1, 2 give -1, -1, -1, 1, 1.
        const int signe = k > 0 && chaine.GetEntiteIndice(k - 1)->GetProfondeur() < e->GetProfondeur() ? 1 : -1;
        for (int i = 0; i < 3; ++i)
            if (axes.GetAxe(i) >= 0 && e->GetRegistre() == axes.GetAxe(i)) signes[i] = signe;
    }
    NCVecteur3D d[3];
    for (int i = 0; i < 3; ++i) {
        NCMachineEntite* e = GetEntiteRegistre(axes.GetAxe(i));
        if (!e) continue;
        d[i] = e->GetLiaison().GetDirection();
        if (e->GetParent()) d[i] = m_pMachine->GetRepereEntite(e->GetParent(), position).TourneVecteur(d[i]);
        // An axis absent from the chain kept sign 0, so its direction becomes zero.
        d[i] = d[i] * float(signes[i]);
    }
    repere.Set(NCVecteur3D(0, 0, 0), d[0], d[1], d[2]);
}

// A zero vector means that the register has no entity or is not a translation, and the callers
// test for it. The direction is the one stored in the joint, not turned by the parents, and the
// position is not used.
NCVecteur3D NCMachineMove::DirectionLineaire(NCMachinePosition&, int r)
{
    NCMachineEntite* e = GetEntiteRegistre(r);
    if (!e || e->GetLiaison().GetType() != NCLiaison::TRANSLATION) return NCVecteur3D(0, 0, 0);
    NCVecteur3D d = e->GetLiaison().GetDirection();
    Unitaire(d);
    return d;
}

namespace {

bool Paralleles(const NCVecteur3D& a, const NCVecteur3D& b)
{
    // On unit vectors the product's length is the sine of the angle, so 0.01 allows about 0.57
    // degrees. Opposite directions count as parallel; a zero direction is parallel to nothing.
    return Longueur(a) > 0.0f && Longueur(b) > 0.0f && Longueur(Produit(a, b)) < 0.01f;
}

} // namespace

// The first three entries of candidats are registers, negative when free; the last three receive a
// sign for the slots filled here. With perpendicular axes {0,1,2} and registers {0,-1,2}, axis 1
// is unpaired, so candidats[1] becomes 1 and candidats[4] becomes 1.
bool NCMachineMove::CompleteAxesParalleles(const int axes[3], int candidats[6])
{
    NCMachinePosition zero;
    bool apparie[3] = {false, false, false};
    int libres = 0;
    for (int c = 0; c < 3; ++c)
        if (candidats[c] < 0) ++libres;
    for (int i = 0; i < 3; ++i)
        for (int c = 0; c < 3; ++c)
            if (candidats[c] >= 0 &&
                Paralleles(DirectionLineaire(zero, axes[i]), DirectionLineaire(zero, candidats[c])))
                apparie[i] = true;
    const int nonApparies = !apparie[0] + !apparie[1] + !apparie[2];
    // Registers {0,-1,0} leave two axes unpaired for one free slot and are refused, with candidats
    // unchanged.
    if (nonApparies != libres) return false;
    for (int c = 0; c < 3; ++c) {
        if (candidats[c] >= 0) continue;
        for (int i = 0; i < 3; ++i)
            if (!apparie[i]) {
                candidats[c] = axes[i];
                candidats[3 + c] = 1;
                apparie[i] = true;
                break;
            }
    }
    return true;
}

bool NCMachineMove::ChercheAxesParalleles(const int axes[3], const int candidats[3], int resultat[3])
{
    NCMachinePosition zero;
    for (int j = 0; j < 3; ++j) resultat[j] = -1;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (Paralleles(DirectionLineaire(zero, candidats[i]), DirectionLineaire(zero, axes[j])))
                resultat[j] = candidats[i];
    return resultat[0] >= 0 && resultat[1] >= 0 && resultat[2] >= 0;
}

bool NCMachineMove::IsTriedre(const int registres[3])
{
    NCMachinePosition zero;
    NCVecteur3D d[3];
    for (int k = 0; k < 3; ++k) {
        d[k] = DirectionLineaire(zero, registres[k]);
        if (Longueur(d[k]) == 0.0f) return false;
    }
    const NCVecteur3D n = Produit(d[0], d[1]);
    auto egal = [](const NCVecteur3D& a, const NCVecteur3D& b) {
        return std::fabs(a.x - b.x) <= 0.01f && std::fabs(a.y - b.y) <= 0.01f && std::fabs(a.z - b.z) <= 0.01f;
    };
    // Either handedness is accepted. The test also rejects slanted axes: two at 45 degrees give a
    // product of length 0.71, which no unit third axis can match.
    return egal(d[2], n) || egal(d[2], n * -1.0f);
}

bool NCMachineMove::IsTriedreValide(const NCConsult::Triedre& triedre)
{
    NCMachinePosition zero;
    int registres[3];
    NCVecteur3D d[3];
    int pleins = 0;
    for (int k = 0; k < 3; ++k) {
        registres[k] = triedre.GetAxe(k);
        // A slot is empty only with both a negative register and sign 0. Partial trihedra are
        // allowed, so d is packed by pleins while registres keeps its slots.
        if (registres[k] < 0 && triedre.GetSigne(k) == 0) continue;
        d[pleins] = DirectionLineaire(zero, registres[k]);
        if (Longueur(d[pleins]) == 0.0f) return false;
        for (int j = 0; j < pleins; ++j)
            if (Paralleles(d[j], d[pleins])) return false;
        ++pleins;
    }
    // Two axes need only be non-parallel; three must also pass the perpendicular test. An empty
    // trihedron is not valid.
    if (pleins == 3) return IsTriedre(registres);
    return pleins > 0;
}

bool NCMachineMove::CalculeTriedreCir2(const NCConsult::Triedre& principal, const NCConsult::Triedre& circulaire,
                                       NCConsult::Triedre& resultat)
{
    NCMachinePosition zero;
    for (int i = 0; i < 3; ++i) {
        const NCVecteur3D d = DirectionLineaire(zero, circulaire.GetAxe(i));
        int trouve = -1;
        for (int j = 0; j < 3 && trouve < 0; ++j) {
            const NCVecteur3D p = DirectionLineaire(zero, principal.GetAxe(j));
            if (!Paralleles(d, p)) continue;
            trouve = j;
            const float scalaire = d.x * p.x + d.y * p.y + d.z * p.z;
            resultat.SetAxe(i, principal.GetAxe(j));
            // The sign flips when the two directions oppose: (1,0,0) against (-1,0,0) turns a
            // circular sign of 1 into -1.
            resultat.SetSigne(i, (scalaire < 0.0f ? -1 : 1) * circulaire.GetSigne(i));
        }
        // Slots already matched stay written in resultat, so it is complete only when the return
        // value is true.
        if (trouve < 0) return false;
    }
    return true;
}
