/*
 * Turns the records read from a machine description into a kinematic tree of entities, then
 * completes it with limits, registers, models, collisions and RTCP settings. Construit drives it
 * in a fixed order: the bedplate is built first, the lines before it give the table side, the
 * lines after it the tool side, and separators open further branches. The later stages go over the
 * same records again and find entities by name, by parent link or through the entity pointer left
 * in the record. The record list is therefore both input and shared working storage, and has to
 * outlive the conversion. Registers, limits and directions given while building are provisional,
 * since later stages replace them.
 */
#include "machine/imports/ImportDonneesMachine.h"

#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "core/files/TexteValeurs.h"
#include "geometry/models/parts/FichiersModele.h"
#include "geometry/models/parts/NCPiece.h"
#include "machine/imports/LectureDonneesMachine.h"
#include "machine/kinematics/NCRtcpConfig.h"
#include "machine/model/ChaineMachine.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/model/NCMachineEntiteIhm.h"
#include "platform/mfc/CStringList.h"
#include "scene/objects/NCMiseEnPosition.h"
#include "scene/sets/NCObjetElement.h"
#include "services/messages/CMessage.h"
#include "services/paths/FonctionsChemin.h"
#include "services/messages/NumerosSimulateur.h"

namespace {

constexpr float TolDirection = 1e-5f;

// Compares component by component without normalising, so (0,0,2) and (0,0,-1) both differ from
// (0,0,1).
bool MemeDirection(const NCVecteur3D& a, const NCVecteur3D& b)
{
    return std::fabs(a.x - b.x) < TolDirection && std::fabs(a.y - b.y) < TolDirection &&
           std::fabs(a.z - b.z) < TolDirection;
}

bool Commence(const CString& texte, const char* debut)
{
    return std::strncmp(texte.c_str(), debut, std::strlen(debut)) == 0;
}

// The token count tells a reference from a definition under the same keyword: a bedplate line
// without tokens, or an axis or rottable line with exactly one, names a place already in the tree
// where a new branch starts.
bool IsSeparateur(const DATA_OVN6& r)
{
    if (r.IsMotCle("bedplate")) return r.nbTokens == 0;
    return (r.IsMotCle("rottable") || r.IsMotCle("axis")) && r.nbTokens == 1;
}

// The conversion of one record list into one machine.
class Constructeur {
public:
    // Keeps pointers to the values inside the caller's list, so no node may be removed while this
    // object works. Null paths become empty strings.
    Constructeur(NCMachine& machine, const char* dossier, const char* chemin, NCListeS<DATA_OVN6>& liste,
                 CStringList* messages)
        : m_machine(machine), m_dossier(dossier ? dossier : ""), m_chemin(chemin ? chemin : ""), m_messages(messages)
    {
        for (NCNoeudListeS<DATA_OVN6>* n = liste.GetPremier(); n; n = n->Suivant()) m_r.push_back(&n->valeur);
    }

    // Returns false when no bedplate definition exists; by then the machine has already been
    // emptied and holds just its base entity.
    bool Construit(const char* nomMachine, const float* toleranceMachine);

private:
    int Nombre() const { return int(m_r.size()); }
    DATA_OVN6& R(int i) { return *m_r[size_t(i)]; }
    // The first separator strictly beyond line i; the list's end when none.
    int SeparateurApres(int i)
    {
        // Returning Nombre() when nothing is found lets callers use the result directly as the end
        // of a loop.
        for (int k = i + 1; k < Nombre(); ++k)
            if (IsSeparateur(R(k))) return k;
        return Nombre();
    }

    NCMachineEntite* CreeEntiteFille(NCMachineEntite* parent, const DATA_OVN6& r);
    void DefinitAxeLineaire(NCMachineEntite* e, const DATA_OVN6& r);
    void DefinitAxeRotatif(NCMachineEntite* e, const DATA_OVN6& r);
    void DefinitTete(NCMachineEntite* e, const DATA_OVN6& r);
    void DefinitTable(NCMachineEntite* e, const DATA_OVN6& r);
    void DefinitBroche(NCMachineEntite* e, const DATA_OVN6& r);
    void DefinitStation(NCMachineEntite* e, const DATA_OVN6& r);
    bool AjouteModele(NCMachineEntite* e, const CString& nom, const DATA_OVN6& r);
    NCMachineEntite* ChercheAncrage(const DATA_OVN6& separateur);
    NCMachineEntite* ChercheEntiteNom(const CString& nom);
    NCMachineEntite* ChercheEntitePrefixe(const CString& texte);
    void ListeIdentifiantsCollision(const CString& texte, std::vector<int>& ids);
    void LibereRegistre(int r);
    void DonneRegistre(NCMachineEntite* e, int r)
    {
        // The present holder is moved away first, so that r is not shared. If e itself holds r, it
        // is moved too and gets r back on the next line.
        LibereRegistre(r);
        e->SetRegistre(r);
    }
    void AffecteRegistres();
    void MarqueMontages(NCMachineEntite* parent);

    void CoteTravail(int bati, NCMachineEntite* E);
    int CoteOutil(int bati, NCMachineEntite* E);
    void SousChaines(int bati, int v);
    void Courses();
    void Tolerances(const float* toleranceMachine);
    void ZeroMachine();
    void AppliqueZero();
    void ReferencesTetes();
    void Orientation(const DATA_OVN6& bati);
    void Modeles();
    void Collisions();
    void Rtcp();
    void InverseCoteTravail();

    NCMachine& m_machine;
    CString m_dossier;
    CString m_chemin;
    CStringList* m_messages;
    // Pointers into the caller's list, in the order of the description. The building stages write
    // nom, classe and entite back through them.
    std::vector<DATA_OVN6*> m_r;
    // Set by the presence of a "position" line, even if none of its letters finds an entity: the
    // machine zero is then still reset.
    bool m_bZero = false;
    // Pairs an entity with its zero value rather than a register number, because AffecteRegistres
    // renumbers between the collection and the writing.
    std::vector<std::pair<NCMachineEntite*, float>> m_zero;
};

// The new id is one above the highest in the machine. The record's label becomes the name, which
// the later searches by name rely on; without a parent the parent id is -1.
NCMachineEntite* Constructeur::CreeEntiteFille(NCMachineEntite* parent, const DATA_OVN6& r)
{
    const int id = m_machine.GetIdMax() + 1;
    NCMachineEntite* e = m_machine.NouvelleEntite();
    e->SetId(id);
    e->SetParentId(parent ? parent->GetId() : -1);
    e->SetPointeurParent(parent);
    e->SetNom(r.label);
    NCCouleur couleur;
    couleur.SetCouleurBase(r.couleur);
    e->SetCouleur(couleur);
    return e;
}

// The register is simply the next one after the last and may be replaced by AffecteRegistres. The
// travel of -1000 to 1000 holds until a "range" line changes one of its bounds.
void Constructeur::DefinitAxeLineaire(NCMachineEntite* e, const DATA_OVN6& r)
{
    e->SetRegistre(m_machine.GetDernierRegistre() + 1);
    e->SetType(NCMachineEntite::ELEMENT_Axe);
    NCVecteur3D d = r.direction;
    d.Normalise();
    e->GetLiaison().SetTranslation(d, -1000.0f, 1000.0f);
    AjouteModele(e, r.nom, r);
}

// Same scheme as the linear axis, but the joint also needs a centre, taken from the record's
// position, and starts with limits of -360 to 360.
void Constructeur::DefinitAxeRotatif(NCMachineEntite* e, const DATA_OVN6& r)
{
    e->SetRegistre(m_machine.GetDernierRegistre() + 1);
    e->SetType(NCMachineEntite::ELEMENT_Axe);
    NCVecteur3D d = r.direction;
    d.Normalise();
    e->GetLiaison().SetRotation(r.position, d, -360.0f, 360.0f);
    AjouteModele(e, r.nom, r);
}

// Gives neither a register nor a motion: the head only groups what hangs below it.
void Constructeur::DefinitTete(NCMachineEntite* e, const DATA_OVN6& r)
{
    e->SetType(NCMachineEntite::ELEMENT_Axe);
    e->GetLiaison().SetType(NCLiaison::AUCUNE);
    if (!r.nom.IsEmpty()) AjouteModele(e, r.nom, r);
}

void Constructeur::DefinitTable(NCMachineEntite* e, const DATA_OVN6& r)
{
    // Table lines carry no number: a named table takes its line's name after "table".
    e->SetNom(r.nom.IsEmpty() ? CString("table") : CString("table") + r.nom);
    e->SetType(NCMachineEntite::ELEMENT_Table);
    e->GetLiaison().SetFixe(NCRepere3D(r.position, NCVecteur3D(0.0f, 0.0f, 1.0f)));
}

// Places a fixed tool frame. Type 1 gives only the axis, from direction; type 0 gives the axis in
// direction2 and the X orientation in direction. With another type the frame stays as
// default-built. An entity without a label is named here, for instance "spindle3" when indiceEgal
// is non-zero and numero is 3.
void Constructeur::DefinitBroche(NCMachineEntite* e, const DATA_OVN6& r)
{
    if (e->GetNom().IsEmpty()) {
        CString nom("spindle");
        if (r.indiceEgal != 0) nom.Format("spindle%u", unsigned(r.numero));
        e->SetNom(nom);
    }
    NCRepere3D repere;
    if (r.type == 1) {
        repere = NCRepere3D(r.position, r.direction);
    } else if (r.type == 0) {
        repere = NCRepere3D(r.position, r.direction2);
        repere.OrienteAxeX(r.direction);
        repere.SetOrigine(r.position);
    }
    e->SetType(NCMachineEntite::ELEMENT_Tete);
    e->GetLiaison().SetFixe(repere);
    if (e->GetIhm()) e->GetIhm()->GetDessinLiaison().Invalide();
}

// Needs the parent link set beforehand, since the station is turned about the axis of its parent's
// joint, normally the turret. Without a parent, Z is used.
void Constructeur::DefinitStation(NCMachineEntite* e, const DATA_OVN6& r)
{
    if (e->GetNom().IsEmpty()) {
        CString nom;
        nom.Format("station%u", unsigned(r.numero));
        e->SetNom(nom);
    }
    NCRepere3D repere(NCVecteur3D(0.0f, 0.0f, 0.0f), r.direction);
    // A direction2 of nearly zero length counts as not given, and the X axis is then left as the
    // frame chose it.
    if (r.direction2.Norme() > 1e-5f) repere.OrienteAxeX(r.direction2);
    NCMachineEntite* parent = e->GetParent();
    const NCVecteur3D axe = parent ? parent->GetLiaison().GetDirection() : NCVecteur3D(0.0f, 0.0f, 1.0f);
    NCRepere3D rotation;
    rotation.SetRotationAutour(axe, NCAngle(-r.angle));
    // The rotation is multiplied on the left, so it turns the frame about the parent's axis
    // instead of the station's own. The origin is set afterwards because the record's position is
    // already final and must not be turned with it.
    repere = rotation * repere;
    repere.SetOrigine(r.position);
    e->SetType(NCMachineEntite::ELEMENT_Tete);
    e->GetLiaison().SetFixe(repere);
    if (NCMachineEntiteIhm* ihm = e->GetIhm()) {
        ihm->SetRenduLiaison(true);
        const NCVecteur3D axes[3] = {NCVecteur3D(1, 0, 0), NCVecteur3D(0, 1, 0), NCVecteur3D(0, 0, 1)};
        // The display placement only has angles about the main axes, so the angle is passed on
        // only if the parent's axis is +X, +Y or +Z.
        for (int i = 0; i < 3; ++i)
            if (MemeDirection(axe, axes[i])) ihm->GetMepLiaison().SetRotationRadians(i, -r.angle);
        ihm->GetDessinLiaison().Invalide();
    }
    e->SetNumUlvo(r.numero);
    e->SetSimulation(2);
}

// Returns false for an empty name, a name refused as not being a plain file name, or a model that
// is not found. Only the refusal leaves a message, and the callers carry on without a model in all
// three cases.
bool Constructeur::AjouteModele(NCMachineEntite* e, const CString& nom, const DATA_OVN6& r)
{
    if (nom.IsEmpty()) return false;
    // The name comes from the description and is joined to the folder below, so a name carrying a
    // path is refused before any search.
    if (!IsNomFeuille(nom.c_str())) {
        if (m_messages) {
            CString texte;
            texte.Format("%s: %s(%d): %s",
                         GetMessage(3, MsgImportDonnees::GROUPE, MsgImportDonnees::NOM_HORS_DOSSIER, 0).c_str(),
                         m_chemin.c_str(), r.ligne, nom.c_str());
            m_messages->AddTail(texte);
        }
        return false;
    }
    CString trouve;
    if (!TrouveFichierModele(m_dossier.c_str(), nom.c_str(), trouve)) return false;
    NCObjetElement* element = e->NouvelElement();
    element->SetType(NCObjetElement::TYPE_PIECE);
    // A backslash is added only when the folder is not empty and does not already end in a
    // separator; with an empty folder the found name is used alone.
    CString dossier = m_dossier;
    if (!dossier.IsEmpty() && dossier[dossier.GetLength() - 1] != '\\' && dossier[dossier.GetLength() - 1] != '/')
        dossier += '\\';
    element->SetNomFichier(dossier + trouve);
    return true;
}

// Gives the entity a branch grows from. Index 1 stands for the bedplate because Construit creates
// it straight after the base entity, so nothing may be inserted between the two.
NCMachineEntite* Constructeur::ChercheAncrage(const DATA_OVN6& separateur)
{
    NCCinematique& c = m_machine.GetCinematique();
    if (separateur.IsMotCle("bedplate")) return c.GetNombre() > 1 ? c.GetEntiteIndice(1) : nullptr;
    if (separateur.IsMotCle("rottable") || separateur.IsMotCle("axis")) return ChercheEntiteNom(separateur.label);
    return nullptr;
}

// Exact comparison; with duplicate names the first entity in the list wins.
NCMachineEntite* Constructeur::ChercheEntiteNom(const CString& nom)
{
    NCCinematique& c = m_machine.GetCinematique();
    for (UINT i = 0; i < c.GetNombre(); ++i)
        if (c.GetEntiteIndice(i)->GetNom() == nom) return c.GetEntiteIndice(i);
    return nullptr;
}

// Here the entity's name has to be the beginning of the text, not the reverse: the text "x1" finds
// an entity named "x1", whereas the text "x" does not. The first match in list order is returned.
NCMachineEntite* Constructeur::ChercheEntitePrefixe(const CString& texte)
{
    NCCinematique& c = m_machine.GetCinematique();
    for (UINT i = 0; i < c.GetNombre(); ++i) {
        const CString nom = c.GetEntiteIndice(i)->GetNom();
        if (std::strncmp(texte.c_str(), nom.c_str(), size_t(nom.GetLength())) == 0) return c.GetEntiteIndice(i);
    }
    return nullptr;
}

// Translates one side of a collision line into table ids. Tool and model have no entity here and
// use ids just above the highest one: with a highest id of 12, "model" gives 13, 14 and 15 and
// "tool" gives 16. Entities must therefore all exist before this is called. An unknown text leaves
// the list empty, which adds no pair.
void Constructeur::ListeIdentifiantsCollision(const CString& texte, std::vector<int>& ids)
{
    ids.clear();
    const int m = m_machine.GetIdMax();
    NCMachineEntite* e = nullptr;
    if (Commence(texte, "bedplate")) {
        e = GetEntiteBati(m_machine);
    } else if (Commence(texte, "axis")) {
        e = ChercheEntitePrefixe(texte.Mid(4));
    } else if (Commence(texte, "rottable")) {
        e = ChercheEntitePrefixe(texte.Mid(8));
    } else if (Commence(texte, "head")) {
        CString reste = texte.Mid(4);
        // "head2" leaves "2" once the keyword is cut off, so the full "head2" is rebuilt, which is
        // the name CoteOutil gives a head without a model name. A remainder that is not a whole
        // number is searched as it stands.
        if (!reste.IsEmpty() && IsTexteEntier(reste.c_str()))
            reste.Format("head%u", unsigned(LitEntier(reste.c_str())));
        e = ChercheEntitePrefixe(reste);
    } else if (Commence(texte, "turret")) {
        e = ChercheEntitePrefixe("turret");
    } else if (texte.Find("tool") >= 0) {
        ids.push_back(m + 4);
        return;
    } else if (Commence(texte, "model")) {
        ids = {m + 1, m + 2, m + 3};
        return;
    }
    if (e) ids.push_back(e->GetId());
}

// Moves holders of r past the last register in use; the last register is asked for again at each
// move, so that two holders do not land on the same one.
void Constructeur::LibereRegistre(int r)
{
    NCCinematique& c = m_machine.GetCinematique();
    for (UINT i = 0; i < c.GetNombre(); ++i)
        if (c.GetEntiteIndice(i)->GetRegistre() == r)
            c.GetEntiteIndice(i)->SetRegistre(m_machine.GetDernierRegistre() + 1);
}

// Works in two passes, turrets by direction and then short names by table. The order matters: an
// axis named "a" takes register 3 even if a turret about X has just received it, and the turret
// moves to a new register.
void Constructeur::AffecteRegistres()
{
    NCCinematique& c = m_machine.GetCinematique();
    for (UINT i = 0; i < c.GetNombre(); ++i) {
        NCMachineEntite* e = c.GetEntiteIndice(i);
        CString nom = e->GetNom();
        nom.MakeLower();
        if (!(nom == "turret")) continue;
        const NCVecteur3D d = e->GetLiaison().GetDirection();
        // The largest absolute component decides when the axis is oblique: for (0.6, 0, 0.8) it is
        // 0.8, which equals z, so the turret gets register 5.
        const float plus = std::fmax(std::fabs(d.x), std::fmax(std::fabs(d.y), std::fabs(d.z)));
        if (MemeDirection(d, NCVecteur3D(1, 0, 0)) || std::fabs(plus - d.x) < 1e-4f)
            DonneRegistre(e, 3);
        else if (MemeDirection(d, NCVecteur3D(0, 1, 0)) || std::fabs(plus - d.y) < 1e-4f)
            DonneRegistre(e, 4);
        else if (MemeDirection(d, NCVecteur3D(0, 0, 1)) || std::fabs(plus - d.z) < 1e-4f)
            DonneRegistre(e, 5);
    }
    // Names are compared in lower case, so "X" and "x" both lead to register 0. If two entities
    // have the same name, the later one keeps the register and the earlier one is moved.
    static const struct {
        const char* nom;
        int registre;
    } noms[] = {{"x", 0},   {"y", 1},   {"z", 2},   {"a", 3},   {"b", 4},   {"c", 5},   {"u", 6},   {"v", 7},
                {"w", 8},   {"i", 9},   {"j", 10},  {"k", 11},  {"x1", 21}, {"y1", 22}, {"z1", 23}, {"a1", 12},
                {"b1", 13}, {"c1", 14}, {"x3", 27}, {"y3", 28}, {"z3", 29}, {"x2", 24}, {"y2", 25}, {"z2", 26},
                {"a2", 15}, {"b2", 16}, {"c2", 17}, {"a3", 18}, {"b3", 19}, {"c3", 20}};
    for (UINT i = 0; i < c.GetNombre(); ++i) {
        NCMachineEntite* e = c.GetEntiteIndice(i);
        CString nom = e->GetNom();
        nom.MakeLower();
        if (nom.GetLength() < 1 || nom.GetLength() > 2) continue;
        for (const auto& n : noms)
            if (nom == n.nom) {
                DonneRegistre(e, n.registre);
                break;
            }
    }
}

// Marks the children of one parent as interchangeable mountings, among which ReferencesTetes later
// picks the active one. It is called again as siblings are added, so that the newest is marked
// too; a null parent is ignored.
void Constructeur::MarqueMontages(NCMachineEntite* parent)
{
    if (!parent) return;
    NCCinematique enfants(&m_machine);
    m_machine.GetEnfants(parent, enfants);
    for (UINT k = 0; k < enfants.GetNombre(); ++k) enfants.GetEntiteIndice(k)->SetMontage(true);
}

// Lines before the bedplate definition: the chain from the bedplate to the table, nearest
// first, read backwards.
void Constructeur::CoteTravail(int bati, NCMachineEntite* E)
{
    // Going backwards creates parents before children: for the lines table, x, y, bedplate the
    // result is bedplate, then y, then x, then table. Other keywords in between are skipped
    // without breaking the chain.
    for (int i = bati - 1; i >= 0; --i) {
        DATA_OVN6& r = R(i);
        if (!r.IsMotCle("axis") && !r.IsMotCle("rottable") && !r.IsMotCle("table")) continue;
        E = CreeEntiteFille(E, r);
        if (r.IsMotCle("axis")) {
            DefinitAxeLineaire(E, r);
            r.classe = 1;
            r.entite = E;
        } else if (r.IsMotCle("rottable")) {
            DefinitAxeRotatif(E, r);
            r.classe = 3;
            r.entite = E;
        } else {
            if (!r.nom.IsEmpty()) {
                // A named table is a slide carrying the table.
                DefinitAxeLineaire(E, r);
                E = CreeEntiteFille(E, r);
            }
            DefinitTable(E, r);
            // For a named table this is the second entity, the table itself, not the slide that
            // carries it.
            r.entite = E;
        }
    }
}

// Lines after the bedplate definition up to the first separator: the tool side.
int Constructeur::CoteOutil(int bati, NCMachineEntite* E)
{
    const int v = SeparateurApres(bati);
    for (int i = bati + 1; i < v; ++i) {
        DATA_OVN6& r = R(i);
        DATA_OVN6* p = i > 0 ? &R(i - 1) : nullptr;
        // A head line with a single token is not a definition: it selects a mounting and is left
        // to ReferencesTetes.
        const bool tete = r.IsMotCle("head") && r.nbTokens >= 2;
        if (r.IsMotCle("axis") || r.IsMotCle("rottable") || r.IsMotCle("spindle") || r.IsMotCle("turret") ||
            r.IsMotCle("station") || tete) {
            E = CreeEntiteFille(E, r);
            r.entite = E;
        }
        if (r.IsMotCle("axis")) {
            // The invented name, such as "axis2", goes into the record and serves to look up the
            // model; the entity keeps the label as its name.
            if (r.nom.IsEmpty()) {
                r.nom.Format("axis%u", unsigned(r.numero));
                r.classe = 4;
            } else {
                r.classe = 1;
            }
            DefinitAxeLineaire(E, r);
        } else if (r.IsMotCle("rottable")) {
            DefinitAxeRotatif(E, r);
            r.classe = 2;
        } else if (tete && !r.nom.IsEmpty()) {
            DefinitAxeRotatif(E, r);
            r.classe = 2;
        } else if (tete) {
            // The name must be set before DefinitTete, which uses it to look up the model, and it
            // is also the name collision lines search for. The tool frame goes into a separate
            // child, S, because the head itself has no joint.
            r.nom.Format("head%u", unsigned(r.numero));
            E->SetNom(r.nom);
            DefinitTete(E, r);
            NCMachineEntite* S = CreeEntiteFille(E, r);
            DefinitBroche(S, r);
            S->SetNumUlvo(r.numero);
            // An axis line just before, with the same number, belongs to this head alone, so E
            // climbs one step more. For axis 1, head 1, axis 2, head 2 under P, both axes become
            // children of P and are marked as its mountings, each carrying its own head.
            const bool axeMeme = p && p->IsMotCle("axis") && p->numero == r.numero;
            E = E->GetParent();
            if (axeMeme && E) E = E->GetParent();
            if (p && (p->IsMotCle("spindle") || (p->IsMotCle("head") && p->label.IsEmpty()) || axeMeme))
                MarqueMontages(E);
            r.classe = 4;
        } else if (r.IsMotCle("spindle")) {
            DefinitBroche(E, r);
            // Back to the spindle's parent, so that a spindle on the next line becomes a sibling;
            // two in a row are then marked as mountings of that parent.
            E = E->GetParent();
            if (p && p->IsMotCle("spindle")) MarqueMontages(E);
            if (p && p->IsMotCle("head") && p->label.IsEmpty() && E) MarqueMontages(E->GetParent());
            if (p && p->IsMotCle("head") && !p->label.IsEmpty() && E) E = E->GetParent();
        } else if (r.IsMotCle("turret")) {
            // Later stages recognise a turret by this exact name, whatever label the line had. The
            // record's name is changed before DefinitAxeRotatif, which takes the model name from
            // it.
            E->SetNom("turret");
            r.nom = "turret";
            DefinitAxeRotatif(E, r);
        } else if (r.IsMotCle("station")) {
            if (p && (p->IsMotCle("turret") || p->IsMotCle("station"))) {
                DefinitStation(E, r);
                // Back to the turret, so that successive stations hang side by side on it instead
                // of on one another.
                E = E->GetParent();
            }
        }
        // Stepping up may go past the root and give null; the chain then resumes from the base
        // entity.
        if (!E) E = m_machine.GetEntiteBase();
    }
    return v;
}

void Constructeur::SousChaines(int bati, int v)
{
    int nombre = 0;
    for (int k = SeparateurApres(bati + 1); k < Nombre(); k = SeparateurApres(k + 1)) ++nombre;
    for (int s = 0; s < nombre && v < Nombre(); ++s) {
        const int g = v;
        v = SeparateurApres(g + 1);
        NCMachineEntite* E = ChercheAncrage(R(g));
        // A separator naming an unknown entity drops its whole branch; v has already moved on, so
        // the next branch is still read.
        if (!E) continue;
        for (int i = g + 1; i < v; ++i) {
            DATA_OVN6& r = R(i);
            if (r.IsMotCle("axis")) {
                E = CreeEntiteFille(E, r);
                DefinitAxeLineaire(E, r);
                r.classe = 1;
                r.entite = E;
            } else if (r.IsMotCle("rottable")) {
                E = CreeEntiteFille(E, r);
                DefinitAxeRotatif(E, r);
                r.classe = 3;
                r.entite = E;
            }
        }
    }
}

// A record changes one bound at most, and the other stays as the axis was built or as another
// record set it. This has to run before InverseCoteTravail, which swaps and negates the limits.
void Constructeur::Courses()
{
    for (DATA_OVN6* r : m_r) {
        if (!r->IsMotCle("range")) continue;
        NCMachineEntite* e = ChercheEntiteNom(r->nom);
        if (!e) continue;
        if (r->maximum != DATA_OVN6::NON_DONNE)
            e->GetLiaison().SetCourseMax(0, r->maximum);
        else if (r->minimum != DATA_OVN6::NON_DONNE)
            e->GetLiaison().SetCourseMin(0, r->minimum);
    }
}

// The last line of each kind wins. A machine tolerance read from the description is raised to at
// least 1, so 0.3 becomes 1 and 2.5 stays; the caller's value replaces it without that floor.
// Modeles reads the result, so it has to run later.
void Constructeur::Tolerances(const float* toleranceMachine)
{
    float collision = 1.0f;
    float machine = 1.0f;
    for (DATA_OVN6* r : m_r) {
        if (r->IsMotCle("collisiontolerance")) collision = r->tolerance;
        if (r->IsMotCle("machinetolerance")) machine = r->tolerance >= 1.0f ? r->tolerance : 1.0f;
    }
    if (toleranceMachine) machine = *toleranceMachine;
    m_machine.SetTolerances(machine, m_machine.GetToleranceMachineRevol(), collision);
}

// The zero values of the last "position" line, by the entity whose name begins its letter;
// they are written at the registers the entities hold once the registers are given by name,
// so that each value stays with its axis.
void Constructeur::ZeroMachine()
{
    static const char* const lettres[9] = {"x", "y", "z", "a", "b", "c", "u", "v", "w"};
    for (DATA_OVN6* r : m_r) {
        if (!r->IsMotCle("position")) continue;
        m_bZero = true;
        // Each "position" line replaces the values of the one before, so none are mixed.
        m_zero.clear();
        const NCVecteur3D* groupes[3] = {&r->position, &r->position2, &r->position3};
        for (int k = 0; k < 9; ++k) {
            NCMachineEntite* e = ChercheEntitePrefixe(lettres[k]);
            if (!e || e->GetRegistre() < 0) continue;
            const NCVecteur3D& g = *groupes[k / 3];
            // The nine letters run through the three vectors in order and the sign is reversed:
            // "b" is k = 4, so it takes the y of position2, and a value of 30 is stored as -30.
            m_zero.emplace_back(e, -(k % 3 == 0 ? g.x : (k % 3 == 1 ? g.y : g.z)));
        }
    }
}

// Without a "position" line the machine's zero is left alone. Otherwise all registers are first
// set to 0, so an axis the line did not cover gets zero. The size is taken after the renumbering
// so that the highest register fits.
void Constructeur::AppliqueZero()
{
    if (!m_bZero) return;
    NCMachinePosition& zero = m_machine.GetZeroMachine();
    const UINT n = UINT(m_machine.GetDernierRegistre() + 1);
    zero.SetNbRegistres(n);
    for (UINT i = 0; i < n; ++i) zero.Set(i, 0.0f);
    for (const auto& [e, valeur] : m_zero)
        if (e->GetRegistre() >= 0 && UINT(e->GetRegistre()) < n) zero.Set(UINT(e->GetRegistre()), valeur);
}

// The update comes first because the mountings were only marked while building. Numbers count from
// 0: number 2 needs an entity with at least three mountings. The first record that finds such an
// entity ends the search.
void Constructeur::ReferencesTetes()
{
    m_machine.MiseAJour();
    NCCinematique& c = m_machine.GetCinematique();
    for (DATA_OVN6* r : m_r) {
        if (!r->IsMotCle("head") || r->nbTokens != 1) continue;
        for (UINT i = 0; i < c.GetNombre(); ++i) {
            NCMachineEntite* e = c.GetEntiteIndice(i);
            const int montages = int(e->GetMontages().GetNombre());
            if (montages == 0 || montages <= r->numero) continue;
            e->SetMontageActif(r->numero);
            return;
        }
    }
}

// Turns the base frame when the bedplate's direction is +X or +Y instead of +Z. A direction along
// none of these gives an unturned placement.
void Constructeur::Orientation(const DATA_OVN6& bati)
{
    if (MemeDirection(bati.direction, NCVecteur3D(0, 0, 1))) return;
    NCMiseEnPosition placement;
    if (MemeDirection(bati.direction, NCVecteur3D(1, 0, 0))) {
        placement.SetRotationRadians(0, float(M_PI / 2));
        placement.SetRotationRadians(2, float(M_PI / 2));
    } else if (MemeDirection(bati.direction, NCVecteur3D(0, 1, 0))) {
        placement.SetRotationRadians(0, float(M_PI / 2));
        placement.SetRotationRadians(2, float(M_PI));
    }
    SetRepereBase(m_machine, placement.GetRepere());
}

void Constructeur::Modeles()
{
    NCCinematique& c = m_machine.GetCinematique();
    for (UINT i = 0; i < c.GetNombre(); ++i) {
        NCMachineEntite* e = c.GetEntiteIndice(i);
        // The tolerance has to be on the pieces before PrepareElements is called for the entity.
        for (UINT k = 0; k < e->GetNbElements(); ++k)
            if (NCObjetElement* el = e->GetElement(k); el->GetType() == NCObjetElement::TYPE_PIECE)
                el->GetPieceSansCharger()->SetTolerance(m_machine.GetToleranceMachine());
        e->PrepareElements(false);
    }
    // The models' own placement is carried into their collision objects.
    for (UINT i = 0; i < c.GetNombre(); ++i) {
        NCMachineEntite* e = c.GetEntiteIndice(i);
        for (UINT k = 0; k < e->GetNbElements(); ++k) {
            NCObjetElement* el = e->GetElement(k);
            if (el->GetType() != NCObjetElement::TYPE_PIECE) continue;
            NCPiece* piece = el->GetPieceSansCharger();
            // A copy, so it still holds the placement when the piece's own is reset below. Pieces
            // with an identity placement have nothing to carry over.
            const NCRepere3D reference = piece->GetRepereReference();
            if (reference.IsIdentite()) continue;
            if (NCObjetCol* objet = el->GetObjetCol()) objet->SetPosition(reference.InverseOrthonorme());
            piece->SetRepereParticulier(NCVecteur3D(0.0f, 0.0f, 0.0f), 0.0f, 0.0f, 0.0f);
        }
    }
}

// Runs once the tree is complete, since the tool and model ids depend on the highest entity id.
// Every id of one side is paired with every id of the other: "model" against "tool" gives three
// pairs.
void Constructeur::Collisions()
{
    m_machine.InitialiseTableCollision();
    std::vector<int> a;
    std::vector<int> b;
    for (DATA_OVN6* r : m_r) {
        if (!r->IsMotCle("collision")) continue;
        ListeIdentifiantsCollision(r->collision1, a);
        ListeIdentifiantsCollision(r->collision2, b);
        for (int i : a)
            for (int j : b) m_machine.SetCollision(i, j, true);
    }
}

// First creates one configuration per definition line, then works out the pivot for each spindle
// or head of the main tool side; records without an entity are skipped. Without any definition
// line nothing is done.
void Constructeur::Rtcp()
{
    NCListeRtcpConfig& liste = m_machine.GetListeRtcpConfig();
    for (DATA_OVN6* r : m_r) {
        if (!r->IsMotCle("rtcpdefinition")) continue;
        NCRtcpConfig* config = liste.AjouteElement();
        config->SetType(2);
        config->SetCanal(0);
        config->SetNumUlvo(r->numero);
        *config->GetNomsAxes().AjouteElement() = r->rtcp1;
        if (!r->rtcp2.IsEmpty()) *config->GetNomsAxes().AjouteElement() = r->rtcp2;
    }
    if (liste.GetNombre() == 0) return;
    int g = -1;
    for (DATA_OVN6* r : m_r) {
        const bool broche = r->IsMotCle("spindle");
        if (!r->entite || !(broche || (r->IsMotCle("head") && r->numero >= 0))) continue;
        int indice;
        if (broche) {
            // A spindle without a number follows the last one: two unnumbered spindles get 0 and
            // 1, and one after spindle 4 gets 5. Heads are numbered from 1, so head 2 uses index
            // 1, and head 0 shares index 0 with head 1.
            indice = r->numero == -1 ? g + 1 : r->numero;
            g = indice;
        } else {
            indice = r->numero - 1 < 0 ? 0 : r->numero - 1;
        }
        if (indice < 0) continue;
        while (liste.GetNombre() <= UINT(indice)) {
            // Missing configurations are filled with copies of the last one: with a single
            // definition, head 3 needs index 2 and two copies are added.
            const NCRtcpConfig dernier = *liste.Element(liste.GetNombre() - 1);
            *liste.AjouteElement() = dernier;
        }
        NCRtcpConfig* config = liste.Element(UINT(indice));
        const DATA_OVN6* pivot = nullptr;
        for (DATA_OVN6* p : m_r)
            if (p->IsMotCle("pivothead") && p->numero == r->numero) {
                pivot = p;
                break;
            }
        // A pivot given in the description takes precedence over the computed one. It is matched
        // on the number written in the line, not on the index.
        if (pivot) {
            config->SetPivot(pivot->position);
            continue;
        }
        NCMachineEntite* ancetre = r->entite->GetParent();
        // Linear axes and heads without a joint give no reference point, so the climb goes on to
        // the nearest fixed or rotary ancestor; if there is none the pivot is zero.
        while (ancetre && ancetre->GetLiaison().GetType() != NCLiaison::FIXE &&
               ancetre->GetLiaison().GetType() != NCLiaison::ROTATION)
            ancetre = ancetre->GetParent();
        if (!ancetre) {
            config->SetPivot(NCVecteur3D(0.0f, 0.0f, 0.0f));
            continue;
        }
        const NCLiaison& l = ancetre->GetLiaison();
        const NCVecteur3D premier = l.GetType() == NCLiaison::FIXE ? l.GetRepereFixe().GetOrigine() : l.GetCentre();
        NCCinematique enfants(&m_machine);
        const UINT n = m_machine.GetEnfants(r->entite, enfants);
        NCVecteur3D second(0.0f, 0.0f, 0.0f);
        // A spindle has no child and holds the tool frame itself; a fixed head holds it in its
        // single child. With several children none is chosen and the point stays at zero.
        if (n == 0)
            second = r->entite->GetLiaison().GetRepereFixe().GetOrigine();
        else if (n == 1)
            second = enfants.GetEntiteIndice(0)->GetLiaison().GetRepereFixe().GetOrigine();
        // Vector from the tool point to the reference point: a rotation centre at (0,0,500) and a
        // spindle at (0,0,200) give (0,0,300).
        config->SetPivot(premier - second);
    }
    m_machine.MiseAJour();
}

// Climbs from each table and reverses the moving joints up to the first entity fixed on the base.
void Constructeur::InverseCoteTravail()
{
    for (UINT t = 0; t < m_machine.GetNbTables(); ++t) {
        for (NCMachineEntite* e = m_machine.GetTable(int(t))->GetParent(); e; e = e->GetParent()) {
            if (e->IsFixeSurBase()) break;
            NCLiaison& l = e->GetLiaison();
            if (l.GetType() != NCLiaison::TRANSLATION && l.GetType() != NCLiaison::ROTATION) continue;
            l.SetDirection(l.GetDirection() * -1.0f);
            const float min = l.GetCourseMin(0);
            // With the direction reversed a value q becomes -q, so the limits are negated and
            // swapped to keep the same reach: -100 to 400 becomes -400 to 100.
            l.SetCourses(0, -l.GetCourseMax(0), -min);
        }
    }
}

bool Constructeur::Construit(const char* nomMachine, const float* toleranceMachine)
{
    m_machine.Vide();
    // Clears what an earlier conversion left in the records, so that the same list can be
    // converted again without stale entity pointers.
    for (DATA_OVN6* r : m_r) {
        r->classe = 0;
        r->entite = nullptr;
    }
    NCMachineEntite* base = AjouteEntiteBase(m_machine, nomMachine ? nomMachine : "");
    int bati = -1;
    for (int i = 0; i < Nombre() && bati < 0; ++i)
        if (R(i).IsMotCle("bedplate") && R(i).nbTokens != 0) bati = i;
    if (bati < 0) return false;

    DATA_OVN6& rb = R(bati);
    NCMachineEntite* E = CreeEntiteFille(base, rb);
    E->SetType(NCMachineEntite::ELEMENT_Axe);
    E->GetLiaison().SetType(NCLiaison::AUCUNE);
    AjouteModele(E, "bedplate", rb);
    rb.classe = 1;
    rb.entite = E;

    CoteTravail(bati, E);
    const int v = CoteOutil(bati, E);
    SousChaines(bati, v);
    Courses();
    Tolerances(toleranceMachine);
    // ZeroMachine must come before AffecteRegistres and AppliqueZero after it: the values are tied
    // to entities first and written once the registers are final.
    ZeroMachine();
    ReferencesTetes();
    AffecteRegistres();
    AppliqueZero();
    m_machine.MiseAJour();
    Orientation(rb);
    Modeles();
    Collisions();
    Rtcp();
    InverseCoteTravail();
    m_machine.MiseAJour();
    return true;
}

} // namespace

// Uses the same test as Construit, so it finds the line the tree is built from. The pointer leads
// into the list and is valid only as long as that node; null means there is no definition.
DATA_OVN6* ChercheDefinitionBati(NCListeS<DATA_OVN6>& liste)
{
    for (NCNoeudListeS<DATA_OVN6>* n = liste.GetPremier(); n; n = n->Suivant())
        if (n->valeur.IsMotCle("bedplate") && n->valeur.nbTokens != 0) return &n->valeur;
    return nullptr;
}

bool ImporteDonneesMachine(NCMachine& machine, const char* dossier, const char* nomMachine, const char* chemin,
                           NCListeS<DATA_OVN6>& liste, const float* toleranceMachine, CStringList* messages)
{
    // A failed read returns before the machine is touched, unlike a missing bedplate, which is
    // only noticed after it has been emptied.
    if (!LitDonneesMachine(chemin, liste)) return false;
    Constructeur c(machine, dossier, chemin, liste, messages);
    return c.Construit(nomMachine, toleranceMachine);
}

bool ImporteFichierDonneesMachine(NCMachine& machine, const char* dossier, const char* nomMachine, const char* chemin,
                                  CStringList* messages)
{
    // The records are dropped at the end, so this form suits callers who only want the machine.
    // The null tolerance leaves the one from the description in force.
    NCListeS<DATA_OVN6> liste;
    return ImporteDonneesMachine(machine, dossier, nomMachine, chemin, liste, nullptr, messages);
}
