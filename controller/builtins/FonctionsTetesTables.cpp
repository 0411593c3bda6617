// The built-ins that ask about and change the machine a channel drives: heads and their
// tools, tables and the stock, fixtures and parts placed on them, accessories, the rotary
// axes of tool orientation, the code table, counters, KINAXE and VARENV.
#include <utility>

#include "controller/builtins/CadreFonction.h"
#include "controller/builtins/ChercheEntites.h"
#include "controller/builtins/FonctionsMachine.h"
#include "controller/ulvo/MessagesMachine.h"
#include "controller/macros/FonctionInterne.h"
#include "controller/macros/CMacro.h"
#include "controller/ulvo/CUlvo.h"
#include "machine/model/NCLiaison.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/records/ListeRecords.h"
#include "machine/records/RecordsEtat.h"
#include "machine/records/RecordsEvenement.h"
#include "machine/running/NCMachineCanal.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/NCEtat.h"
#include "machine/state/NCEtatMachine.h"
#include "services/paths/CheminsUtilisateur.h"
#include "tools/library/NCOutilLibElement.h"
#include "tools/model/NCOutil.h"
#include "services/messages/NumerosInterpreteur.h"

using namespace NCConsult;

namespace {

// The shape shared by the handlers below: macro, function descriptor, arguments, result and a last
// parameter that none of them uses. The result pointer may be null, so a handler that answers
// tests it before writing. Handlers that take arguments wrap them in a CadreFonction, which checks
// their count, converts them and gives access to the channel's CUlvo.
typedef void (*Gestionnaire)(CMacro*, const FonctionInterne&, CValeur*, CValeur*, char**);

// For the handlers that build no CadreFonction. A null macro gives a null channel, so callers must
// test what they get back or pass it to something that does.
CUlvo* Ulvo(CMacro* macro) { return macro ? macro->GetUlvo() : nullptr; }

// The element of a global index (stocks, then fixtures, then parts): its group in the
// records (2, 3, 4) and its index there; false outside the three ranges.
bool ElementGlobal(NCEtat& etat, int n, int& groupe, int& indice)
{
    // With 2 stocks, 1 fixture and 3 parts, indexes 0 and 1 are stocks, 2 is the fixture and 3 to
    // 5 are parts. Index 4 gives group 4 and local index 4 - 2 - 1 = 1.
    const int s = int(etat.GetBruts().GetNombre()), f = int(etat.GetBrides().GetNombre()),
              p = int(etat.GetPieces().GetNombre());
    // The outputs are left as they were on refusal, so a caller may use them only after a true
    // return. With the 6 elements of the example, index 6 is already outside.
    if (n < 0 || n >= s + f + p) return false;
    groupe = n < s ? 2 : (n < s + f ? 3 : 4);
    indice = n < s ? n : (n < s + f ? n - s : n - s - f);
    return true;
}

// Adds up the same three lists as ElementGlobal, so the valid global indexes run from 0 to this
// count less one. The two must change together if another kind of element is added.
int NombreElements(NCEtat& etat)
{
    return int(etat.GetBruts().GetNombre() + etat.GetBrides().GetNombre() + etat.GetPieces().GetNombre());
}

// The frame of an entity state's entity at its machine state's position.
NCRepere3D RepereEntite(NCEtatMachine& m, NCMachineEntite* e)
{
    NCMachineMove* mm = m.GetMachineMove();
    // A missing simulation or entity gives a default-built frame instead of an error. GetInfoHead
    // can pass a null entity here, when the rotary link it found has no parent.
    if (!mm || !e) return NCRepere3D();
    return mm->GetMachine()->GetRepereEntite(e, m.GetPosition());
}

// The first accessory along the carrier chain that starts at `depart`; -1 when none.
int PremierAccessoire(NCAttribut* depart, UINT garde)
{
    // The count of steps ends the walk even if the carrier chain loops. Callers pass the number of
    // entities of the machine state plus one, enough for a chain that visits each entity once.
    for (NCAttribut* a = depart; a && garde; a = a->GetSupport(), --garde) {
        // The cast below is valid only for an ENTITE attribute. Another kind is passed over, but
        // the walk still goes on to its carrier.
        if (a->GetType() != NCAttribut::ENTITE) continue;
        const NCMachineEntite* e = static_cast<NCAttributEntite*>(a)->GetEntite();
        if (e && IsAccessoire(*e)) return e->GetId();
    }
    // Callers take any negative value as "none", so an accessory must have an id of 0 or more to
    // be found.
    return -1;
}

// Reads no argument and checks no count. A channel without a machine definition has 0 heads, with
// no message.
void GetNbHead(CMacro* macro, const FonctionInterne&, CValeur*, CValeur* resultat, char**)
{
    CUlvo* u = Ulvo(macro);
    if (resultat)
        resultat->SetValeur(u && u->GetDefinitionMachine() ? int(u->GetDefinitionMachine()->GetNbTetes()) : 0);
}

// Follows GetNbHead in its edge cases: no channel or no machine definition gives 0.
void GetNbTable(CMacro* macro, const FonctionInterne&, CValeur*, CValeur* resultat, char**)
{
    CUlvo* u = Ulvo(macro);
    if (resultat)
        resultat->SetValeur(u && u->GetDefinitionMachine() ? int(u->GetDefinitionMachine()->GetNbTables()) : 0);
}

void ExistHead(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    CadreFonction cadre(macro, "ExistHead", argument);
    cadre.Exige(1);
    const int tete = cadre.Entier(0, 1);
    // A missing head is an ordinary answer here, so a program can test for one without the message
    // that GetOutilHead or SetToolHead would report.
    if (resultat) resultat->SetValeur(ChercheTete(cadre.GetUlvo(), tete) ? 1 : 0);
}

void GetOutilHead(CMacro* macro, const FonctionInterne& f, CValeur* argument, CValeur* resultat, char**)
{
    // This handler is installed under two codes, so the name given to the frame comes from the
    // descriptor and not from a literal.
    CadreFonction cadre(macro, f.nom, argument);
    cadre.Exige(1);
    const int tete = cadre.Entier(0, 1);
    const NCAttributHead* h = ChercheTete(cadre.GetUlvo(), tete);
    // The result is not touched when the head is missing; only the message tells the program.
    if (!h) {
        SignaleErreurUlvo(cadre.GetUlvo(),
                          TexteMessageMachine(MsgMachine::GROUPE, MsgMachine::GETOUTILHEAD_TETE).c_str(), tete);
        return;
    }
    const NCOutilLibElement* e = h->GetOutil();
    // A head without a library element and an element without a tool both give 0, with no message.
    if (resultat) resultat->SetValeur(e && e->GetOutil() ? int(e->GetOutil()->GetNum()) : 0);
}

// Mounts a tool on a head without changing the channel's current tool or correctors.
void SetToolHead(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur*, char**)
{
    CadreFonction cadre(macro, "SetToolHead", argument);
    cadre.Exige(2);
    const int tete = cadre.Entier(0, 1);
    const int numero = cadre.Entier(1, 2);
    CUlvo* u = cadre.GetUlvo();
    int indice = -1;
    // The program's head number and the head's index are two different values. ChercheTete fills
    // the index, and that is what the record below stores.
    NCAttributHead* h = ChercheTete(u, tete, &indice);
    if (!h) {
        SignaleErreurUlvo(u, TexteMessageMachine(MsgMachine::GROUPE, MsgMachine::SETTOOLHEAD_TETE).c_str(), tete);
        return;
    }
    // A tool number that the library does not hold gives a null element. This is not an error:
    // zeros and a null pointer then go to the record and to the head, with the presence flag at 0.
    const NCOutilTrouve outil = ChercheOutilLibElement(GetPlaceOutils(u), numero);
    // The record and the SetOutil call after it must carry the same presence, index, holder and
    // element, or the records would describe another tool than the head has. Without a record list
    // only the head changes.
    if (ListeRecords* store = u->GetListeRecords()) {
        auto* r = static_cast<RecordChgTool*>(store->AjouteRecord(CHG_TOOL));
        r->m_nTete = indice;
        r->m_bPresent = outil.element ? 1 : 0;
        r->m_nOutil = outil.element ? outil.indice : 0;
        r->m_nPorteOutil = outil.element ? outil.positionLib : 0;
        r->m_pOutil = outil.element;
    }
    h->SetOutil(outil.element ? outil.indice : 0, outil.element ? 1 : 0, outil.element ? outil.positionLib : 0,
                outil.element);
}

void GetSpindleSpeed(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    CadreFonction cadre(macro, "GetSpindleSpeed", argument);
    cadre.Exige(0);
    const NCEtatCanal* c = cadre.GetUlvo() ? cadre.GetUlvo()->GetEtatCanal() : nullptr;
    // The speed has two sources, chosen by m_nDeuxValeurs: 0 reads m_vitesse, provided it is
    // numeric, and 1 reads m_fValeur. In other cases, and without a channel state, the answer
    // stays 0.
    double vitesse = 0.0;
    if (c && c->m_broche.m_nDeuxValeurs == 0 && c->m_broche.m_vitesse.IsNumerique())
        vitesse = double(c->m_broche.m_vitesse.GetFloat());
    else if (c && c->m_broche.m_nDeuxValeurs == 1)
        vitesse = double(c->m_broche.m_fValeur);
    if (resultat) resultat->SetValeur(vitesse);
}

void GetNbElement(CMacro* macro, const FonctionInterne&, CValeur*, CValeur* resultat, char**)
{
    CUlvo* u = Ulvo(macro);
    NCEtat* etat = u ? u->GetEtat() : nullptr;
    // Without a simulation state the count is 0, with no message.
    if (resultat) resultat->SetValeur(etat ? NombreElements(*etat) : 0);
}

void GetTypeElement(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    CadreFonction cadre(macro, "GetTypeElement", argument);
    cadre.Exige(1);
    const int n = cadre.Entier(0, 1);
    // The answer is set to 0 before the lookup, so a bad index leaves 0 in the result as well as a
    // message. Since real types start at 1, 0 cannot be mistaken for one.
    if (resultat) {
        resultat->Libere();
        resultat->SetValeur(0);
    }
    NCEtat* etat = cadre.GetUlvo() ? cadre.GetUlvo()->GetEtat() : nullptr;
    int groupe = 0, indice = 0;
    if (!etat || !ElementGlobal(*etat, n, groupe, indice)) {
        SignaleErreurUlvo(cadre.GetUlvo(), TexteMessageMachine(MsgMachine::GROUPE, MsgMachine::ELEMENT_ABSENT).c_str(),
                          n);
        return;
    }
    // The record groups 2, 3 and 4 become the program's types 1, 2 and 3: stock, fixture, part.
    if (resultat) resultat->SetValeur(groupe - 1);
}

void GetTableElement(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    CadreFonction cadre(macro, "GetTableElement", argument);
    cadre.Exige(1);
    const int n = cadre.Entier(0, 1);
    // The result is emptied first and stays so on both error paths below, where GetTypeElement
    // would leave 0.
    if (resultat) resultat->Libere();
    NCEtat* etat = cadre.GetUlvo() ? cadre.GetUlvo()->GetEtat() : nullptr;
    int groupe = 0, indice = 0;
    if (!etat || !ElementGlobal(*etat, n, groupe, indice)) {
        SignaleErreurUlvo(cadre.GetUlvo(), TexteMessageMachine(MsgMachine::GROUPE, MsgMachine::ELEMENT_ABSENT).c_str(),
                          n);
        return;
    }
    NCAttributMep* a = etat->GetAttribut(groupe, UINT(indice));
    const NCMachineEntite* porteur = a ? a->GetEntiteSupport() : nullptr;
    // The element exists but may have no carrier, or one that is not a table. That case has its
    // own message, apart from the one for a bad index.
    if (!porteur || !porteur->IsTable()) {
        SignaleErreurUlvo(cadre.GetUlvo(), "%s",
                          TexteMessageMachine(MsgMachine::GROUPE, MsgMachine::ELEMENT_HORS_TABLE).c_str());
        return;
    }
    if (resultat) resultat->SetValeur(porteur->GetNumUlvo());
}

// SetTableElement keeps the element's placement on its table (it follows the new table);
// SetTableElementId keeps its place in space.
void ChangeTableElement(CadreFonction& cadre, bool garderEspace)
{
    cadre.Exige(2, 3);
    const int n = cadre.Entier(0, 1);
    const int numero = cadre.Entier(1, 2);
    CUlvo* u = cadre.GetUlvo();
    // The optional third argument names the machine that owns the new table; without it the
    // channel's own machine is used.
    const int machine = cadre.Nombre() == 3 ? cadre.Entier(2, 3) : (u ? u->GetNumeroMachine() : 0);
    NCEtat* etat = u ? u->GetEtat() : nullptr;
    // ChercheTable turns the table number into a rank. The record stores the rank, while the error
    // message quotes the number the program gave.
    int rang = -1;
    NCAttributEntite* table = ChercheTable(u, machine, numero, &rang);
    // The sign is tested before the cast, since a negative number would become a huge unsigned
    // index.
    NCEtatMachine* cible = etat && machine >= 0 ? etat->GetEtatMachine(UINT(machine)) : nullptr;
    // A missing table and a missing machine state end in the same message. Past this point u and
    // etat are not null, because cible could not have been found without them.
    if (!table || !cible) {
        SignaleErreurUlvo(u, TexteMessageMachine(MsgMachine::GROUPE, MsgMachine::TABLE_ABSENTE).c_str(), cadre.GetNom(),
                          numero);
        return;
    }
    int groupe = 0, indice = 0;
    // An element index outside the ranges ends the call with no change and no message.
    if (!ElementGlobal(*etat, n, groupe, indice)) return;
    NCAttributMep* a = etat->GetAttribut(groupe, UINT(indice));
    if (!a) return;
    // The placement is relative to the carrier. Kept as it is, it puts the element at the same
    // spot on the new table, so the element moves in space by the difference between the two
    // tables.
    NCRepere3D placement = a->GetRepere();
    if (garderEspace) {
        // The old carrier's frame in its own machine state.
        NCEtatMachine* ancienne = a->GetSupport() ? a->GetSupport()->GetEtatMachine() : nullptr;
        const NCMachineEntite* porteur = a->GetEntiteSupport();
        // Carrier frame times placement gives the position in space. With the old table at X 100
        // and a placement of X 20, the element is at X 120. Without a carrier the placement is
        // taken as already being in space.
        const NCRepere3D espace = ancienne && porteur
                                      ? RepereEntite(*ancienne, const_cast<NCMachineEntite*>(porteur)) * placement
                                      : placement;
        // The inverse of the new table's frame brings that position back to a placement on the
        // table. With the new table at X 300, X 120 becomes X -180. Each frame is computed in its
        // own machine state, so the two tables may belong to different machines.
        placement = RepereEntite(*cible, table->GetEntite()).Inverse() * espace;
    }
    // Without a record list a local record takes the place of the stored one, so the change
    // follows the same path whether or not it is recorded.
    RecordChgPos local;
    ListeRecords* store = u->GetListeRecords();
    RecordChgPos* r = store ? static_cast<RecordChgPos*>(store->AjouteRecord(ELEMENT_CHGPOS)) : &local;
    r->m_nTypeElement = groupe;
    r->m_nElement = indice;
    r->m_position.SetRepereExplicite(placement);
    r->m_position.SetNumeros(rang, machine);
    // This call makes the change; the lines above only fill in the record. All fields must
    // therefore be set before it.
    r->Applique(0, etat);
}

void SetTableElement(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur*, char**)
{
    CadreFonction cadre(macro, "SetTableElement", argument);
    ChangeTableElement(cadre, false);
}

void SetTableElementId(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur*, char**)
{
    CadreFonction cadre(macro, "SetTableElementId", argument);
    ChangeTableElement(cadre, true);
}

// The distance from the centre of the first rotary link above the head to the head's frame.
void GetInfoHead(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    CadreFonction cadre(macro, "GetInfoHead", argument);
    cadre.Exige(1);
    const int tete = cadre.Entier(0, 1);
    CUlvo* u = cadre.GetUlvo();
    const NCAttributHead* h = ChercheTete(u, tete);
    // The fatal error does not return, which is why h is used below without another test.
    if (!h) ErreurFataleInterpreteur(u, "%s", "This head does not exist");
    NCMachineEntite* porteur = h->GetEntiteSupport();
    // The head must sit on an entity held by a fixed link. The search for a rotary link then
    // starts above that entity.
    if (!porteur || porteur->GetLiaison().GetType() != NCLiaison::FIXE)
        ErreurFataleInterpreteur(u, "%s", "Invalid head");
    NCMachineEntite* rotatif = porteur->GetParent();
    int garde = 0;
    // Climbs to the nearest ancestor with a rotary link. The counter stops the climb if the parent
    // chain loops.
    while (rotatif && rotatif->GetLiaison().GetType() != NCLiaison::ROTATION && ++garde < 10000)
        rotatif = rotatif->GetParent();
    // Stays 0 when no ancestor turns or when there is no machine state; neither case is reported.
    double distance = 0.0;
    NCEtatMachine* m = u->GetEtatMachine();
    if (rotatif && m) {
        // The link's centre is given in the frame of the rotary entity's parent, so that frame
        // carries it into space. Both points are taken at the machine's current position. A centre
        // at Z 500 and a head origin at Z 350 on the same vertical give 150.
        const NCVecteur3D centre =
            RepereEntite(*m, rotatif->GetParent()).TransformePoint(rotatif->GetLiaison().GetCentre());
        distance = double(Distance(centre, RepereEntite(*m, porteur).GetOrigine()));
    }
    if (resultat) resultat->SetValeur(distance);
}

void GetAccessoryHead(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    CadreFonction cadre(macro, "GetAccessoryHead", argument);
    cadre.Exige(1);
    const int tete = cadre.Entier(0, 1);
    CUlvo* u = cadre.GetUlvo();
    // Emptied before the lookups, so a missing head or a missing accessory leaves no earlier value
    // in the result.
    if (resultat) resultat->Libere();
    NCAttributHead* h = ChercheTete(u, tete);
    if (!h) {
        SignaleErreurInterpreteur(u, TexteMessageMachine(MsgMachine::GROUPE, MsgMachine::GETACCESSORYHEAD_TETE).c_str(),
                                  tete);
        return;
    }
    // The search starts at the head's carrier and goes towards the machine, so the accessory
    // nearest the head wins. What comes back is an entity id, the same kind of id that
    // SetAccessoryVisible looks up.
    const int id = PremierAccessoire(h->GetSupport(), u->GetEtatMachine()->GetEntites().GetNombre() + 1);
    if (id < 0) {
        SignaleErreurInterpreteur(u, "%s",
                                  TexteMessageMachine(MsgMachine::GROUPE, MsgMachine::ACCESSOIRE_TETE).c_str());
        return;
    }
    if (resultat) resultat->SetValeur(id);
}

void GetAccessoryTable(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    CadreFonction cadre(macro, "GetAccessoryTable", argument);
    cadre.Exige(1);
    const int numero = cadre.Entier(0, 1);
    CUlvo* u = cadre.GetUlvo();
    if (resultat) resultat->Libere();
    // Only the tables of the channel's current machine are searched; there is no machine argument
    // as in SetTableElement.
    NCAttributEntite* table = ChercheTable(u, u ? u->GetNumeroMachine() : 0, numero);
    if (!table) {
        SignaleErreurInterpreteur(
            u, TexteMessageMachine(MsgMachine::GROUPE, MsgMachine::GETACCESSORYTABLE_TABLE).c_str(), numero);
        return;
    }
    // Starts at what carries the table, so an accessory is found when it lies between the table
    // and the machine, not when it is placed on the table.
    const int id = PremierAccessoire(table->GetSupport(), u->GetEtatMachine()->GetEntites().GetNombre() + 1);
    if (id < 0) {
        SignaleErreurInterpreteur(u, "%s",
                                  TexteMessageMachine(MsgMachine::GROUPE, MsgMachine::ACCESSOIRE_TABLE).c_str());
        return;
    }
    if (resultat) resultat->SetValeur(id);
}

void SetAccessoryVisible(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur*, char**)
{
    CadreFonction cadre(macro, "SetAccessoryVisible", argument);
    cadre.Exige(2);
    const int id = cadre.Entier(0, 1);
    // Any value other than 0 means visible.
    const bool visible = cadre.Entier(1, 2) != 0;
    CUlvo* u = cadre.GetUlvo();
    NCEtatMachine* m = u ? u->GetEtatMachine() : nullptr;
    NCAttributEntite* a = m ? m->GetEntites().ChercheAttributId(id) : nullptr;
    // The accessory test keeps a program from switching off an ordinary entity of the machine by
    // its id. An unknown id gets the same message.
    if (!a || !a->GetEntite() || !IsAccessoire(*a->GetEntite())) {
        SignaleErreurInterpreteur(u, "%s",
                                  TexteMessageMachine(MsgMachine::GROUPE, MsgMachine::PAS_UN_ACCESSOIRE).c_str());
        return;
    }
    a->SetActif(visible);
    if (ListeRecords* store = u->GetListeRecords()) {
        // Showing and hiding are two kinds of record sharing one layout. The element type is 1,
        // apart from the groups 2 to 4 of ElementGlobal, and the element is named by its entity id
        // and not by an index.
        auto* r = static_cast<RecordMontage*>(store->AjouteRecord(visible ? ACCESSOIRE_MONTAGE : ACCESSOIRE_DEMONTAGE));
        r->m_nTypeElement = 1;
        r->m_nElement = id;
        r->m_bActif = visible ? 1 : 0;
    }
}

// AddCode(code, value 1, value 2, action): a code of the definition made at run time;
// 0 when the code with that value 1 (its context mask) is already there.
void AddCode(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    CadreFonction cadre(macro, "AddCode", argument);
    cadre.Exige(4);
    // The name is cut to 30 characters before the search, so two names that differ only after the
    // 30th count as the same code when their masks agree.
    const CString nom = cadre.Chaine(0, 0).Left(30);
    const int masque = cadre.Entier(1, 1);
    const int format = cadre.Entier(2, 2);
    const CString action = cadre.Chaine(3, 3);
    CUlvo* u = cadre.GetUlvo();
    // Only the name and the mask decide whether the code is already there. The format and the
    // action are not compared, and the existing code is left as it is.
    if (u->GetDefinition().ChercheCode(nom.c_str(), unsigned(masque)) >= 0) {
        if (resultat) resultat->SetValeur(0);
        return;
    }
    _CODE code;
    code.nom = nom;
    code.masque = unsigned(masque);
    code.format = format;
    code.action = action;
    u->AjouteCode(code);
    if (resultat) resultat->SetValeur(1);
}

void SetRotary(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur*, char**)
{
    CadreFonction cadre(macro, "SetRotary", argument);
    cadre.Exige(2);
    const int a = cadre.Entier(0, 0);
    const int b = cadre.Entier(1, 1);
    CUlvo* u = cadre.GetUlvo();
    NCMachineCanal* reglages = u->GetReglagesCanal();
    // Controller axis numbers become machine registers here. Without channel settings both are -1,
    // which ends in the error below.
    const int registres[2] = {reglages ? reglages->GetRegistreAxeControleur(a) : -1,
                              reglages ? reglages->GetRegistreAxeControleur(b) : -1};
    // Both axes are checked before anything is written, so an unknown axis leaves the modal state
    // unchanged.
    if (registres[0] < 0 || registres[1] < 0) ErreurFataleInterpreteur(u, "%s", "_KQ_SetRotary : axes mu non trouves");
    for (int k = 0; k < 2; ++k) u->GetEtatModal().SetRegistreRotatif(k, registres[k]);
    for (int k = 0; k < 2; ++k) {
        NCMachineEntite* e =
            u->GetDefinitionMachine() ? u->GetDefinitionMachine()->GetEntiteRegistre(registres[k]) : nullptr;
        if (e && e->GetLiaison().GetType() == NCLiaison::ROTATION) continue;
        // An axis that has no entity or does not rotate loses its register again before the fatal
        // error, so the modal state does not keep it as a rotary axis.
        u->GetEtatModal().SetRegistreRotatif(k, -1);
        ErreurFataleInterpreteur(u, "%s", "_KQ_SetRotary : axes non rotatif");
    }
}

void SetRotaryMode(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur*, char**)
{
    CadreFonction cadre(macro, "SetRotaryMode", argument);
    cadre.Exige(2);
    const int axe = cadre.Entier(0, 0);
    const int mode = cadre.Entier(1, 1);
    NCMachineCanal* reglages = cadre.GetUlvo()->GetReglagesCanal();
    NCModesRotatifs* modes = reglages ? reglages->GetModesRotatifs() : nullptr;
    // A channel without rotary modes is left alone, with no message.
    if (!modes) return;
    modes->m_nValeur = 1;
    const int r = reglages->GetRegistreAxeControleur(axe);
    // The register is tested for a negative value before the unsigned comparison, and one beyond
    // the table is ignored. The table is indexed by register and not by controller axis number.
    if (r >= 0 && UINT(r) < modes->m_modes.GetNombre())
        modes->m_modes.GetElements()[r] = static_cast<NCModeRotatif::TYPE>(mode);
}

void GetNbMachine(CMacro* macro, const FonctionInterne&, CValeur*, CValeur* resultat, char**)
{
    // The message is reported at each call and the answer is still 1, so the program goes on.
    SignaleErreurUlvo(Ulvo(macro), "%s",
                      TexteMessageMachine(MsgMachine::GROUPE, MsgMachine::UNE_SEULE_MACHINE).c_str());
    if (resultat) resultat->SetValeur(1);
}

void GetCurrentMachine(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    CadreFonction cadre(macro, "GetCurrentMachine", argument);
    cadre.Exige(0);
    if (resultat) resultat->SetValeur(cadre.GetUlvo() ? cadre.GetUlvo()->GetNumeroMachine() : 0);
}

void GetNbTool(CMacro* macro, const FonctionInterne&, CValeur*, CValeur* resultat, char**)
{
    // Counts the assemblies in the same tool place that GetNumTool searches by row.
    if (resultat) resultat->SetValeur(CompteOutilLibElements(GetPlaceOutils(Ulvo(macro))));
}

// The tool number of the assembly at that row; 0 when there is none there.
void GetNumTool(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    CadreFonction cadre(macro, "GetNumTool", argument);
    cadre.Exige(1);
    const int rang = cadre.Entier(0, 1);
    const NCOutilTrouve t = ChercheOutilLibElementRang(GetPlaceOutils(cadre.GetUlvo()), rang);
    // An assembly without a tool also gives 0, like a row that holds none.
    if (resultat) resultat->SetValeur(t.element && t.element->GetOutil() ? int(t.element->GetOutil()->GetNum()) : 0);
}

void Kinaxe(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    CadreFonction cadre(macro, "KINAXE", argument);
    if (cadre.Nombre() != 1)
        ErreurFatale(cadre.GetUlvo(), TexteMessageMachine(MsgInterpreteur::ARGUMENTS_OU).c_str(), "KINAXE", 2, 3);
    int n = 0;
    if (!cadre.LitEntier(0, n))
        ErreurFatale(cadre.GetUlvo(), TexteMessageMachine(MsgInterpreteur::NOMBRE_ARGUMENTS).c_str(), "KINAXE", 1);
    if (resultat) resultat->SetValeur(0);
}

void Varenv(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    CadreFonction cadre(macro, "VARENV", argument);
    cadre.Exige(1);
    const CString cle = cadre.Chaine(0, 1);
    CUlvo* u = cadre.GetUlvo();
    CString dossier;
    // Three of the folders have a French and an English key with the same result. The key is
    // compared as written, with no change of case.
    if (cle == "REP_PROGRAMMES" || cle == "DIR_PROGRAM") {
        dossier = GetRepertoireUtilisateur(REPERTOIRE_ISO);
    } else if (cle == "REP_TEMPORAIRE" || cle == "DIR_TEMPORARY") {
        dossier = GetRepertoireUtilisateur(REPERTOIRE_TRAVAIL);
    } else if (cle == "REP_ARMOIRES" || cle == "DIR_CONTROL") {
        dossier = GetRepertoireUtilisateur(REPERTOIRE_CONTROLEURS);
    } else if (cle == "MEMORY") {
        // This folder comes from the channel's program stack and not from the user's folders. A
        // value that is not a string gives an empty text.
        const CValeur& memoire = u->GetPile().GetDossierProgrammes(0);
        dossier = memoire.IsChaine() ? memoire.GetChaine() : "";
    } else {
        // An unknown key is fatal, so no empty folder is returned for a misspelt name.
        ErreurFatale(u, TexteMessageMachine(MsgInterpreteur::VARENV_CLE).c_str(), cle.c_str());
    }
    if (resultat) resultat->SetValeur(dossier);
}

} // namespace

void InstalleFonctionsTetesTables()
{
    // Ties each numeric function code to its handler. GetOutilHead and SetToolHead each appear
    // under two codes. The other handlers have one, and no code is listed twice, so the order of
    // the rows carries no meaning.
    const std::pair<int, Gestionnaire> gestionnaires[] = {
        {148, GetNbHead},
        {151, GetNbTable},
        {198, ExistHead},
        {149, GetOutilHead},
        {214, GetOutilHead},
        {150, SetToolHead},
        {213, SetToolHead},
        {215, GetSpindleSpeed},
        {152, GetNbElement},
        {153, GetTypeElement},
        {154, GetTableElement},
        {155, SetTableElement},
        {156, SetTableElementId},
        {203, GetInfoHead},
        {158, GetAccessoryHead},
        {212, GetAccessoryTable},
        {159, SetAccessoryVisible},
        {221, AddCode},
        {222, SetRotary},
        {234, SetRotaryMode},
        {204, GetNbMachine},
        {205, GetCurrentMachine},
        {218, GetNbTool},
        {219, GetNumTool},
        {118, Kinaxe},
        {146, Varenv},
    };
    for (const auto& [code, g] : gestionnaires) InstalleFonctionInterne(code, g);
}
