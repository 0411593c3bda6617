// The collision test between two simulation states (before and after a step): the pairs of
// active objects that the clearance parameters and the machine's pair table ask for, each
// tested with the geometric tests of the marker; the first hit is recorded with its label.
// These members of the marker read the machine states and the tool assemblies, so they are
// built with the engines that call them, above both.
#include <algorithm>

#include "core/files/UtilitairesTexte.h"
#include "engines/collision/NomsAttributs.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/state/NCAttributEntite.h"
#include "machine/state/NCAttributHead.h"
#include "machine/state/NCEtat.h"
#include "scene/collision/NCCollision.h"
#include "scene/settings/NCReserveParam.h"
#include "services/messages/CMessage.h"
#include "tools/library/NCOutilLibElement.h"
#include "services/messages/NumerosSimulateur.h"

namespace {

CString Texte(int c, int d) { return GetMessage(13, MsgCollisions::GROUPE, c, d); }

// A null entity still gives the machine-element prefix, with an empty name after it.
CString TexteEntite(NCMachineEntite* e)
{
    return Texte(MsgCollisions::MACHINE, 0) + "-" + Texte(MsgCollisions::ELEMENT, 0) + " " +
           (e ? e->GetNom() : CString());
}

// The label part of an object state: its kind's text and its name (the tool alone).
CString TexteObjet(NCAttribut* a)
{
    // A state of any kind not listed here, machine elements included, gives an empty text; those
    // are worded by TexteEntite instead.
    switch (a ? a->GetType() : 0) {
    case NCAttribut::BRUT: return Texte(MsgCollisions::BRUT, 0) + " " + NomAttributBrut(a);
    case NCAttribut::PIECE: return Texte(MsgCollisions::PIECE, 0) + " " + NomAttributPiece(a);
    case NCAttribut::BRIDE: return Texte(MsgCollisions::BRIDE, 0) + " " + NomAttributBride(a);
    case NCAttribut::HEAD: return Texte(MsgCollisions::OUTIL, 0);
    default: return CString();
    }
}

// The object of a stock, fixture or part state that the tests use; null when it has none.
NCObjet* ObjetAttribut(NCAttribut* a)
{
    // The state must not be null here, unlike in the naming functions. A stock whose display is
    // not a scene object gives null through the cast, and the caller then treats the pair as
    // having nothing to test.
    switch (a->GetType()) {
    case NCAttribut::BRUT: return dynamic_cast<NCObjet*>(static_cast<NCAttributBrut*>(a)->GetAffichage());
    case NCAttribut::BRIDE: return static_cast<NCAttributBride*>(a)->GetObjet();
    case NCAttribut::PIECE: {
        NCObjetElement* e = static_cast<NCAttributPiece*>(a)->GetObjet();
        return e ? e->GetObjetCollision() : nullptr;
    }
    default: return nullptr;
    }
}

// The tool assembly mounted on a head state; null when the head carries none.
NCOutilLibElement* OutilMonte(NCAttribut* a)
{
    // The kind is checked before the cast, so any state can be passed. TestPaire calls this for
    // each side j, whatever its kind, and reads null as "no tool to test".
    if (!a || a->GetType() != NCAttribut::HEAD) return nullptr;
    auto* tete = static_cast<NCAttributHead*>(a);
    return tete->GetPresenceOutil() ? tete->GetOutil() : nullptr;
}

} // namespace

// Empty for a null state, a state of another kind, or a stock whose object is not a set, so a
// label can be built without checking first.
CString NomAttributBrut(NCAttribut* a)
{
    auto* brut = a && a->GetType() == NCAttribut::BRUT ? static_cast<NCAttributBrut*>(a) : nullptr;
    auto* set = brut ? dynamic_cast<NCObjetSet*>(brut->GetObjet()) : nullptr;
    return set ? set->GetNom() : CString();
}

CString NomAttributBride(NCAttribut* a)
{
    auto* bride = a && a->GetType() == NCAttribut::BRIDE ? static_cast<NCAttributBride*>(a) : nullptr;
    auto* set = bride ? dynamic_cast<NCObjetSet*>(bride->GetObjet()) : nullptr;
    return set ? set->GetNom() : CString();
}

CString NomAttributPiece(NCAttribut* a)
{
    // The kind check must come before the static cast, which verifies nothing itself. The path is
    // copied to a local before the folders are dropped from it.
    auto* piece = a && a->GetType() == NCAttribut::PIECE ? static_cast<NCAttributPiece*>(a) : nullptr;
    if (!piece || !piece->GetObjet()) return CString();
    CString chemin = piece->GetObjet()->GetNomFichier();
    return ExtraitNomFichier(chemin);
}

// A null state counts as kind 0. TestEtats calls this before each pair because the clearance
// depends on the two kinds, so a value left from the previous pair would not fit.
void NCCollision::CalculeReserve(NCAttribut* premier, NCAttribut* second)
{
    CalculeReserveTypes(premier ? premier->GetType() : 0, second ? second->GetType() : 0);
}

// Both states should belong to the given table, since only its entries are renumbered. Numbers 3
// and 7 give " [3,7]"; a null state is written as 0.
CString NCCollision::TexteNumeros(NCEtat& etat, NCAttribut* premier, NCAttribut* second)
{
    // A fresh numbering from 1 in the order of the state's table.
    int compteur = 1;
    NCTab<NCAttribut*>& attributs = etat.GetAttributs();
    for (UINT i = 0; i < attributs.GetNombre(); ++i)
        if (NCAttribut* a = attributs.GetElements()[i]) a->AttribueNumero(compteur);
    CString texte;
    texte.Format(" [%d,%d]", premier ? premier->GetNumero() : 0, second ? second->GetNumero() : 0);
    return texte;
}

// The collision envelopes act as a filter: a miss between them ends the test, and only a hit leads
// to the test of the entities themselves. An envelope must therefore enclose its entity, or real
// contacts are lost.
bool NCCollision::TestEntites(NCMachineEntite* e1, const NCRepere3D f1[2], NCMachineEntite* e2, const NCRepere3D f2[2],
                              bool mouvement)
{
    NCObjetSetMep* c1 = e1 ? &e1->GetEnsembleCollision() : nullptr;
    NCObjetSetMep* c2 = e2 ? &e2->GetEnsembleCollision() : nullptr;
    // An empty set counts as no envelope: it has nothing to hit, so filtering with it would hide
    // the entity. If only one side has an envelope, it is tested against the other entity itself.
    const bool compte1 = c1 && c1->GetNbElements() > 0, compte2 = c2 && c2->GetNbElements() > 0;
    if (compte1) {
        if (!TestObjets(c1, f1, compte2 ? static_cast<NCObjet*>(c2) : e2, f2, mouvement)) return false;
    } else if (compte2) {
        if (!TestObjets(e1, f1, c2, f2, mouvement)) return false;
    }
    return TestObjets(e1, f1, e2, f2, mouvement);
}

// The same filter as TestEntites with an envelope on the entity's side only; the other object is
// used as it is in both tests.
bool NCCollision::TestEntiteObjet(NCMachineEntite* e, const NCRepere3D f1[2], NCObjet* objet, const NCRepere3D f2[2],
                                  bool mouvement)
{
    NCObjetSetMep* enveloppe = e ? &e->GetEnsembleCollision() : nullptr;
    if (enveloppe && enveloppe->GetNbElements() > 0 && !TestObjets(enveloppe, f1, objet, f2, mouvement)) return false;
    return TestObjets(e, f1, objet, f2, mouvement);
}

// a and b are one object before and after the step, c and d the other. Kinds, objects and labels
// are read from the after states b and d; a and c give only the start frames. The pair is ordered:
// a tool is recognised only on side j, so TestEtats must offer both orders.
bool NCCollision::TestPaire(NCEtat& apres, NCAttribut* a, NCAttribut* b, NCAttribut* c, NCAttribut* d, bool mouvement)
{
    // Without parameters the switches of a default-built set apply. It is a local because p may
    // refer to it until the end of the test.
    const NCReserveParam vide;
    const NCReserveParam& p = m_pParametres ? *m_pParametres : vide;
    // Index 0 is the frame at the start of the step, index 1 the one at its end; the tool frames
    // below follow the same order.
    const NCRepere3D fi[2] = {a->GetRepereGlobal(), b->GetRepereGlobal()};
    const NCRepere3D fj[2] = {c->GetRepereGlobal(), d->GetRepereGlobal()};
    const int type = b->GetType(), typeAutre = d->GetType();
    NCObjet* touche1 = nullptr;
    NCObjet* touche2 = nullptr;
    int type1 = 0, type2 = 0;
    CString libelle;

    // The parts of the tool mounted on the head of side j, with their frames; the cutting
    // tool first. Made only for the pairs whose rules reach the tool.
    NCOutilLibElement* outil = OutilMonte(d);
    // The start frame uses the tool's former position and the end frame its current one, so a tool
    // that shifts on a motionless head still gets two different frames. The lambda dereferences
    // the tool, so each branch checks it for null before calling.
    NCRepere3D fo[2];
    NCObjet* partiesOutil[3] = {nullptr, nullptr, nullptr};
    auto prepareOutil = [&] {
        fo[0] = fj[0] * outil->GetAnciennePosition();
        fo[1] = fj[1] * outil->GetPosition();
        partiesOutil[0] = outil->GetObjetGraphiqueOutil(true);
        partiesOutil[1] = outil->GetObjetGraphiqueRallonge(true);
        partiesOutil[2] = outil->GetObjetGraphiqueAttachement(true);
    };

    if (type == NCAttribut::BRIDE || type == NCAttribut::BRUT || type == NCAttribut::PIECE) {
        // Object against the tool.
        const bool s1 = p.IsTeste(NCReserveParam::BRIDE, NCReserveParam::OUTIL);
        const bool s2 = p.IsTeste(NCReserveParam::BRUT, NCReserveParam::OUTIL);
        const bool s3 = p.IsTeste(NCReserveParam::PIECE, NCReserveParam::OUTIL);
        NCObjet* o = nullptr;
        // A kind whose switch is off leaves the object null, and the pair is dropped just below.
        // That exit also covers a side j without a mounted tool, such as stock against fixture.
        if (s1 && type == NCAttribut::BRIDE)
            o = ObjetAttribut(b);
        else if (s2 && type == NCAttribut::BRUT)
            o = ObjetAttribut(b);
        else if (s3 && type == NCAttribut::PIECE)
            o = ObjetAttribut(b);
        if (!o || !outil) return false;
        prepareOutil();
        // Material removal handles the stock against the cutting tool: with the stock-tool
        // switch only the stock skips it; fixtures and parts meet the cutter.
        const int premiere = s2 && type == NCAttribut::BRUT ? 1 : 0;
        // The loop stops at the first part hit. For a stock it runs over 1 and 2, extension then
        // holder; for a fixture or part over 0, 1 and 2.
        for (int k = premiere; k < 3 && !touche2; ++k)
            if (partiesOutil[k] && TestObjets(o, fi, partiesOutil[k], fo, mouvement)) touche2 = partiesOutil[k];
        if (!touche2) return false;
        touche1 = o;
        type1 = type;
        type2 = NCAttribut::HEAD;
        libelle = Texte(MsgCollisions::ENTRE, 0) + " " + TexteObjet(b) + " " +
                  Texte(MsgCollisions::ENTRE, MsgCollisions::ENTRE_ET) + " " + Texte(MsgCollisions::OUTIL, 0);
    } else if (type == NCAttribut::ENTITE) {
        NCMachineEntite* e = static_cast<NCAttributEntite*>(b)->GetEntite();
        NCMachine* machine = e ? e->GetMachine() : nullptr;
        // The pair table belongs to the machine, so an entity without one has no rule to look up.
        if (!machine) return false;
        const int id = e->GetId();
        if (typeAutre == NCAttribut::ENTITE && p.IsTeste(NCReserveParam::MACHINE, NCReserveParam::MACHINE)) {
            NCMachineEntite* e2 = static_cast<NCAttributEntite*>(d)->GetEntite();
            // Identifiers mean something only within one machine, so entities of two different
            // machines are not tested against each other.
            if (!e2 || e2->GetMachine() != machine || !machine->IsCollision(id, e2->GetId())) return false;
            if (!TestEntites(e, fi, e2, fj, mouvement)) return false;
            touche1 = e;
            touche2 = e2;
            type1 = type2 = NCAttribut::ENTITE;
            libelle = Texte(MsgCollisions::ENTRE, 0) + " " + TexteEntite(e) + " " +
                      Texte(MsgCollisions::ENTRE, MsgCollisions::ENTRE_ET) + " " + TexteEntite(e2);
        } else if (typeAutre == NCAttribut::HEAD && p.IsTeste(NCReserveParam::MACHINE, NCReserveParam::OUTIL)) {
            // The first argument selects the kind facing the entity: 4 for the tool here, 1 stock,
            // 2 fixture and 3 part in the branch below.
            if (!outil || !machine->IsCollisionSpeciale(4, id)) return false;
            prepareOutil();
            for (int k = 0; k < 3 && !touche2; ++k)
                if (partiesOutil[k] && TestEntiteObjet(e, fi, partiesOutil[k], fo, mouvement))
                    touche2 = partiesOutil[k];
            if (!touche2) return false;
            touche1 = e;
            type1 = NCAttribut::ENTITE;
            type2 = NCAttribut::HEAD;
            libelle = Texte(MsgCollisions::ENTRE, 0) + " " + TexteEntite(e) + " " +
                      Texte(MsgCollisions::ENTRE, MsgCollisions::ENTRE_ET) + " " + Texte(MsgCollisions::OUTIL, 0);
        } else {
            // Both the clearance switch and the machine's table must ask for the pair. Entity or
            // head pairs whose switch is off also land here; no clause matches them, so they end
            // as not requested.
            const bool demande =
                (typeAutre == NCAttribut::BRUT && p.IsTeste(NCReserveParam::MACHINE, NCReserveParam::BRUT) &&
                 machine->IsCollisionSpeciale(1, id)) ||
                (typeAutre == NCAttribut::PIECE && p.IsTeste(NCReserveParam::MACHINE, NCReserveParam::PIECE) &&
                 machine->IsCollisionSpeciale(3, id)) ||
                (typeAutre == NCAttribut::BRIDE && p.IsTeste(NCReserveParam::MACHINE, NCReserveParam::BRIDE) &&
                 machine->IsCollisionSpeciale(2, id));
            NCObjet* o2 = demande ? ObjetAttribut(d) : nullptr;
            if (!o2 || !TestEntiteObjet(e, fi, o2, fj, mouvement)) return false;
            touche1 = e;
            touche2 = o2;
            type1 = NCAttribut::ENTITE;
            type2 = typeAutre;
            libelle = Texte(MsgCollisions::ENTRE, 0) + " " + TexteEntite(e) + " " +
                      Texte(MsgCollisions::ENTRE, MsgCollisions::ENTRE_ET) + " " + TexteObjet(d);
        }
    } else {
        return false;
    }
    // Reached only with a hit, as the branches return earlier otherwise. The numbering is thus
    // redone only for a recorded collision, on the after state, which holds b and d.
    libelle += TexteNumeros(apres, b, d);
    SetCollision(touche1, touche2, type1, type2, libelle);
    // Each after state points to the other; the before states are left unmarked.
    b->SetCollision(d);
    d->SetCollision(b);
    return true;
}

// Returns at the first hit, so at most one collision is recorded per call, and table order decides
// which one.
bool NCCollision::TestEtats(NCEtat& avant, NCEtat& apres, NCReserveParam* parametres, bool mouvement)
{
    // The pointer is kept, not copied, and stays set after the call; TestPaire reads the switches
    // through it.
    m_pParametres = parametres;
    NCTab<NCAttribut*>& ta = avant.GetAttributs();
    NCTab<NCAttribut*>& tb = apres.GetAttributs();
    // Entries are matched by index, so both tables must list the same objects in the same order.
    // With 5 and 7 entries only the first 5 are compared.
    const UINT n = std::min(ta.GetNombre(), tb.GetNombre());
    for (UINT i = 0; i < n; ++i) {
        NCAttribut* a = ta.GetElements()[i];
        NCAttribut* b = tb.GetElements()[i];
        // An object must be active at both ends of the step; one switched on or off during it is
        // skipped.
        if (!a || !b || !a->IsActif() || !b->IsActif()) continue;
        // Starts at 0 rather than i + 1: with a head at index 2 and a stock at 5, only i = 5, j =
        // 2 reaches the stock-tool rule.
        for (UINT j = 0; j < n; ++j) {
            if (j == i) continue;
            NCAttribut* c = ta.GetElements()[j];
            NCAttribut* d = tb.GetElements()[j];
            if (!c || !d || !c->IsActif() || !d->IsActif()) continue;
            CalculeReserve(b, d);
            try {
                if (TestPaire(apres, a, b, c, d, mouvement)) return true;
            } catch (int) {
                // A singular frame makes this pair untestable; the other pairs go on.
                NoteNonTestable();
            }
        }
    }
    return false;
}
