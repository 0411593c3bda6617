/*
 * Owns a machine's kinematic chain and what is derived from it: registers, ordered chain, tables
 * and heads, mounts, offsets and depths. MiseAJour rebuilds that derived state, and the methods
 * here that load, insert, remove or assign entities finish by calling it. Frames come from walks
 * up the parents, each link adding its motion, and the tool point calculations combine one such
 * walk from the head with one from the table. One set of exchange routines both reads and writes
 * the machine file, so the order of their calls is the file's layout.
 */
#include "machine/model/NCMachine.h"

#include <algorithm>

#include <cmath>

#include "core/preferences/NCTolDefautLib.h"
#include "machine/kinematics/NCCinematiqueComplexe.h"
#include "machine/kinematics/NCCinematiqueParallele.h"
#include "machine/kinematics/NCRtcpConfig.h"
#include "machine/kinematics/NCTableCollision.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/model/NCMachineException.h"
#include "machine/state/NCEtatMachine.h"

namespace {

// At most this many values of the zero position, and of channel names, are read.
constexpr unsigned int MaxValeursZero = 1000000;
constexpr unsigned int MaxNomsCanaux = 100;

} // namespace

NCMachine::NCMachine()
    : NCFileListe("machine", "0.1"), m_pCinematique(new NCCinematique(this)), m_chaineOrdonnee(this),
      m_pTableCollision(new NCTableCollision), m_pTemps(new NCMachineTime), m_pRtcp(new NCListeRtcpConfig)
{
    InitToleranceDefaut(m_fToleranceCollision, 13);
    InitToleranceDefaut(m_fToleranceMachine, 13);
    InitToleranceDefaut(m_fToleranceMachineRevol, 14);
}

NCMachine::~NCMachine()
{
    // Has to come first, since it destroys the entities through m_pCinematique, which is deleted
    // next.
    Vide();
    delete m_pCinematique;
    delete m_pTemps;
    delete m_pTableCollision;
    delete m_pRtcp;
    delete m_pSolveur;
}

void NCMachine::Vide()
{
    m_pCinematique->DetruitEntites();
    // The ordered chain, the tables and the heads hold pointers to the entities just destroyed, so
    // they are emptied with them.
    m_chaineOrdonnee.Vide();
    m_tables.Vide();
    m_tetes.Vide();
    m_nNbEntites = 0;
    // Clearing comes last, on an empty chain. A caller that wants the machine marked as modified
    // must say so after Vide.
    SetModifie(false);
}

// Copies the entities, the zero, the times and the solver's state. Tolerances, special positions,
// channel names and the collision table stay as they were; CopieEntiere adds them.
NCMachine& NCMachine::operator=(const NCMachine& autre)
{
    if (this == &autre) return *this;
    // The source is only read; the cast gives access to methods that are not const.
    NCMachine& source = const_cast<NCMachine&>(autre);
    Vide();
    m_nRegistreMax = autre.m_nRegistreMax;
    m_nNbEntites = autre.m_nNbEntites;
    m_nNbCanaux = autre.m_nNbCanaux;
    // The copies are made in the order of the source, which CopieEntiere relies on to pair the
    // entities by index.
    for (UINT i = 0; i < source.m_pCinematique->GetNombre(); ++i)
        AjouteCopieEntite(source.m_pCinematique->GetEntiteIndice(i));
    // The zero must be in place before MiseAJour, which turns it into the offsets of the links.
    m_zero = autre.m_zero;
    MiseAJour();
    m_pTemps->m_fChgTool = autre.m_pTemps->m_fChgTool;
    m_pTemps->m_fBloc = autre.m_pTemps->m_fBloc;
    m_pTemps->m_fChgPalette = autre.m_pTemps->m_fChgPalette;
    m_pTemps->m_fSerrage = autre.m_pTemps->m_fSerrage;
    m_pTemps->m_bUseAcceleration = autre.m_pTemps->m_bUseAcceleration;
    m_bAffichageLiaison = autre.m_bAffichageLiaison;
    m_nomMGI = autre.m_nomMGI;
    *m_pRtcp = *autre.m_pRtcp;
    if (autre.m_pSolveur) {
        // An existing solver is kept and given the other's type; one is created only when there is
        // none. The creation may yield nothing, hence the second test.
        if (!m_pSolveur) m_pSolveur = CreeCinematiqueComplexe(this, autre.m_pSolveur->GetType());
        if (m_pSolveur) {
            m_pSolveur->SetType(autre.m_pSolveur->GetType());
            m_pSolveur->SetInitialise(autre.m_pSolveur->IsInitialise());
        }
    } else {
        // A source without a solver leaves this machine without one too.
        delete m_pSolveur;
        m_pSolveur = nullptr;
    }
    return *this;
}

void NCMachine::CopieEntiere(const NCMachine& autre)
{
    if (this == &autre) return;
    *this = autre;
    // The assignment does not touch the tolerances, so they are taken over here.
    m_fToleranceMachine = autre.m_fToleranceMachine;
    m_fToleranceMachineRevol = autre.m_fToleranceMachineRevol;
    m_fToleranceCollision = autre.m_fToleranceCollision;
    // A position's copy takes its values, not its name.
    m_positionsSpeciales = autre.m_positionsSpeciales;
    const NCNoeudListeS<NCMachinePosition>* nommee = autre.m_positionsSpeciales.GetPremier();
    for (NCNoeudListeS<NCMachinePosition>* p = m_positionsSpeciales.GetPremier(); p && nommee;
         p = p->Suivant(), nommee = nommee->Suivant())
        p->valeur.SetNom(nommee->valeur.GetNom());
    m_nomsCanaux = autre.m_nomsCanaux;
    *m_pTableCollision = *autre.m_pTableCollision;
    // The assignment copied the entities one for one, in order.
    const UINT n = std::min(m_pCinematique->GetNombre(), autre.m_pCinematique->GetNombre());
    // Entities are paired by index, and n, the smaller of the two counts, keeps both accesses
    // within range.
    for (UINT i = 0; i < n; ++i) {
        const NCMachineEntite* source = autre.m_pCinematique->GetEntiteIndice(i);
        NCMachineEntite* e = m_pCinematique->GetEntiteIndice(i);
        e->SetCanal(source->GetCanal());
        e->SetNumUlvo(source->GetNumUlvo());
        e->SetSimulation(source->GetSimulation());
        e->SetNumPot(source->GetNumPot());
        e->SetIdTeteMaitre(source->GetIdTeteMaitre());
    }
}

// The machine takes ownership and deletes the solver it had. Handing over the current one returns
// early, since it would otherwise be deleted and then kept; null simply removes the solver.
void NCMachine::SetCinematiqueComplexe(NCCinematiqueComplexe* solveur)
{
    if (solveur == m_pSolveur) return;
    delete m_pSolveur;
    m_pSolveur = solveur;
}

bool NCMachine::IsModifie() const
{
    if (m_bModifie) return true;
    // An entity can be changed without the machine's own flag being set, so each one is asked.
    for (UINT i = 0; i < m_pCinematique->GetNombre(); ++i)
        if (m_pCinematique->GetEntiteIndice(i)->IsModifie()) return true;
    return false;
}

void NCMachine::SetModifie(bool modifie)
{
    m_bModifie = modifie;
    // Setting marks the machine alone, but clearing must reach the entities as well, or IsModifie
    // would still answer true.
    if (modifie) return;
    for (UINT i = 0; i < m_pCinematique->GetNombre(); ++i) m_pCinematique->GetEntiteIndice(i)->SetModifie(false);
}

int NCMachine::SauveSous(const CString& nom)
{
    const int resultat = NCFileListe::SauveSous(nom);
    // After a failed save the changes still count as unsaved.
    if (resultat == 0) SetModifie(false);
    return resultat;
}

// Empties the machine before reading, so after a failure the previous content is gone. The derived
// state is rebuilt only when the reading succeeds.
int NCMachine::ChargeMachine(const CString& nom)
{
    Vide();
    const int statut = Charge(nom);
    if (statut != 0) return statut;
    MetAJourEntites();
    MiseAJour();
    // Faulty values do not stop the loading: the machine stays loaded, and the status tells the
    // caller that errors were noted on the way.
    return GetErreursLecture().empty() ? statut : int(STATUT_Valeurs);
}

// The machine takes the new path before it is written. The returned status speaks for the machine
// file alone, not for the collision files of the model elements saved after it.
int NCMachine::SauveMachine(const CString& nom)
{
    SetNomFichier(nom);
    const int resultat = SauveSous(nom);
    for (UINT i = 0; i < m_pCinematique->GetNombre(); ++i) {
        NCMachineEntite* e = m_pCinematique->GetEntiteIndice(i);
        for (NCObjetSet* ensemble : {static_cast<NCObjetSet*>(e), static_cast<NCObjetSet*>(&e->GetEnsembleCollision())})
            for (UINT k = 0; k < ensemble->GetNbElements(); ++k) {
                NCObjetElement* element = ensemble->GetElement(k);
                if (element->GetType() == NCObjetElement::TYPE_PIECE) element->SauveFichierCol();
            }
    }
    return resultat;
}

void NCMachine::MetAJourEntites() { m_pCinematique->MetAJourEntites(); }

NCMachineEntite* NCMachine::NouvelleEntite() { return m_pCinematique->NouvelleEntite(); }

void NCMachine::InitialiseCinematique(const CString& nom)
{
    Vide();
    // The new machine consists of one root entity that carries the given name.
    if (NCMachineEntite* racine = NouvelleEntite()) racine->SetNom(nom);
    MiseAJour();
    // Comes last because Vide has just cleared the flag.
    SetModifie(true);
}

bool NCMachine::InsereCinematique(NCMachine& autre, NCMachineEntite* attache)
{
    if (autre.GetNbEntites() == 0) return false;
    if (!m_pCinematique->InsereCinematique(autre.GetCinematique(), attache)) return false;
    MiseAJour();
    return true;
}

void NCMachine::SupprimeEntite(NCMachineEntite* e)
{
    m_pCinematique->SupprimeEntite(e);
    // The ordered chain, tables and heads may still point to the removed entity until they are
    // rebuilt.
    MiseAJour();
}

NCMachineEntite* NCMachine::GetEntiteBase()
{
    for (UINT i = 0; i < m_pCinematique->GetNombre(); ++i)
        if (m_pCinematique->GetEntiteIndice(i)->IsBase()) return m_pCinematique->GetEntiteIndice(i);
    return nullptr;
}

NCMachineEntite* NCMachine::GetTable(int i)
{
    // The index follows the ordered chain, parents first. An index out of range gives null, which
    // CalculeRepereEntite accepts and answers with the identity.
    return i >= 0 && UINT(i) < m_tables.GetNombre() ? *m_tables.Element(UINT(i)) : nullptr;
}

NCMachineEntite* NCMachine::GetTete(int i)
{
    return i >= 0 && UINT(i) < m_tetes.GetNombre() ? *m_tetes.Element(UINT(i)) : nullptr;
}

NCMachineEntiteTime* NCMachine::GetTempsAxe(int r)
{
    NCTab<NCMachineEntiteTime*>& t = m_pTemps->m_tempsAxes;
    // The table is filled by MiseAJour. An entry within range is still null when no entity drives
    // that register.
    return r >= 0 && UINT(r) < t.GetNombre() ? t.GetElements()[r] : nullptr;
}

CString NCMachine::GetNomCanal(int i)
{
    if (i < 0) return CString();
    while (m_nomsCanaux.GetNombre() <= UINT(i)) m_nomsCanaux.AjouteElement();
    CString* nom = m_nomsCanaux.Element(UINT(i));
    // The fallback is stored, so later calls return the same name: index 0 gives "_Canal 1".
    // Reading a name can therefore lengthen the list and fill an entry.
    if (nom->IsEmpty()) nom->Format("_Canal %d", i + 1);
    return *nom;
}

void NCMachine::SetNomCanal(int i, const CString& nom)
{
    // A negative index is ignored; one past the end first lengthens the list with empty names,
    // which GetNomCanal fills when asked.
    if (i < 0) return;
    while (m_nomsCanaux.GetNombre() <= UINT(i)) m_nomsCanaux.AjouteElement();
    *m_nomsCanaux.Element(UINT(i)) = nom;
}

// Rebuilds what is derived from the entities and must follow any change to them, their parents,
// their registers or the zero. The steps build on one another: parent links first, then the
// register count, then the zero and its offsets, then the tables held per register.
void NCMachine::MiseAJour()
{
    NCCinematique& c = *m_pCinematique;
    c.RelieEntites();
    const UINT nombre = c.GetNombre();
    m_nRegistreMax = 0;
    m_nNbCanaux = 0;
    for (UINT i = 0; i < nombre; ++i) {
        NCMachineEntite* e = c.GetEntiteIndice(i);
        if (e->GetRegistre() >= 0) {
            // The last register of the link's run: a free link with six degrees that starts at
            // register 3 reaches register 8.
            const int d = e->GetRegistre() + e->GetLiaison().GetNbDegresLiberte() - 1;
            if (d > m_nRegistreMax) m_nRegistreMax = d;
        }
        // Channels count from 0, so the highest one plus one is their number; an entity on channel
        // -1 adds nothing.
        if (e->GetCanal() + 1 > m_nNbCanaux) m_nNbCanaux = e->GetCanal() + 1;
    }
    m_nNbEntites = int(nombre);

    // Entities reachable from the base, parents before children; one pass at least appends
    // an entity, so there are at most as many passes as entities.
    m_chaineOrdonnee.Vide();
    if (NCMachineEntite* base = GetEntiteBase()) {
        *m_chaineOrdonnee.AjouteElement() = base;
        bool ajout = true;
        while (ajout) {
            ajout = false;
            for (UINT i = 0; i < nombre; ++i) {
                NCMachineEntite* e = c.GetEntiteIndice(i);
                if (m_chaineOrdonnee.GetEntite(e->GetId())) continue;
                // An entity listed before its parent waits for a later pass. One whose ancestors
                // do not lead to the base never enters the ordered chain, so it is in neither the
                // tables nor the heads.
                if (e->GetParentId() == -1 || !m_chaineOrdonnee.GetEntite(e->GetParentId())) continue;
                *m_chaineOrdonnee.AjouteElement() = e;
                ajout = true;
            }
        }
    }
    m_tables.Vide();
    m_tetes.Vide();
    // Walking the ordered chain gives tables and heads the order that GetTable and GetTete index.
    for (UINT i = 0; i < m_chaineOrdonnee.GetNombre(); ++i) {
        NCMachineEntite* e = m_chaineOrdonnee.GetEntiteIndice(i);
        if (e->IsTete()) *m_tetes.AjouteElement() = e;
        if (e->IsTable()) *m_tables.AjouteElement() = e;
    }

    // Mounts: the mount children of each entity, in child order.
    for (UINT i = 0; i < nombre; ++i) {
        NCMachineEntite* e = c.GetEntiteIndice(i);
        NCListeS<int>& montages = e->GetMontages();
        montages.Vide();
        NCCinematique enfants(this);
        c.GetEnfants(e, enfants);
        for (UINT k = 0; k < enfants.GetNombre(); ++k)
            if (enfants.GetEntiteIndice(k)->IsMontage())
                *montages.AjouteElement() = enfants.GetEntiteIndice(k)->GetId();
        // An active mount past the end falls back to the first: with two mounts, index 2 becomes
        // 0. With none, the bound is -1, so the index becomes 0 as well.
        if (e->GetMontageActif() > int(montages.GetNombre()) - 1) e->SetMontageActif(0);
    }

    const UINT n = UINT(GetNbRegistres());
    // The zero follows the number of registers. Values are saved before resizing and put back up
    // to the shorter length, so a change of size keeps those of the surviving registers.
    if (m_zero.GetNombre() != n) {
        NCMachinePosition ancien;
        ancien.CopieValeurs(m_zero);
        m_zero.SetNbRegistres(n);
        for (UINT i = 0; i < n && i < ancien.GetNombre(); ++i) m_zero.Set(i, ancien.Get(i));
    }
    // Comes after the resize so that the zero has the new number of registers when the offsets are
    // read from it.
    AppliqueZeroMachine();

    NCTab<NCMachineEntiteTime*>& temps = m_pTemps->m_tempsAxes;
    temps.Vide();
    temps.Dimensionne(n);
    m_rotatifs.Vide();
    m_rotatifs.Dimensionne(n);
    // One entry per register, so that time and kind can be looked up without searching the chain.
    // A register that no entity drives gets a null time and counts as not rotary.
    for (UINT r = 0; r < n; ++r) {
        NCMachineEntite* e = GetEntiteRegistre(int(r));
        const bool rotatif = e && e->GetLiaison().GetType() == NCLiaison::ROTATION;
        *temps.Acces(r) = e ? e->GetTime() : nullptr;
        *m_rotatifs.Acces(r) = rotatif;
        if (e) e->GetTime()->Calcule(rotatif);
    }

    for (UINT i = 0; i < nombre; ++i) {
        NCMachineEntite* e = c.GetEntiteIndice(i);
        if (!e->IsParallele()) continue;
        if (NCCinematiqueParallele* tete = e->GetCinematiqueParallele()) {
            tete->CalculeCentreBase();
            tete->CalculeCentrePlateforme();
        }
    }
    for (UINT i = 0; i < nombre; ++i) {
        NCMachineEntite* e = c.GetEntiteIndice(i);
        int profondeur = 0;
        // Parents in a cycle were cut by RelieEntites; the bound keeps any walk finite.
        for (NCMachineEntite* p = e->GetParent(); p && profondeur <= int(nombre); p = p->GetParent()) ++profondeur;
        // The root has depth 0. RecherchePosOutil2Machine compares depths to tell the way down
        // from the way up.
        e->SetProfondeur(profondeur);
    }
    // The configurations may refer to registers that have just been renumbered.
    for (UINT i = 0; i < m_pRtcp->GetNombre(); ++i) m_pRtcp->Element(i)->CalculeRegistres(*this);
    // The solver was prepared for the previous state of the chain, so it has to be prepared again
    // before its next use.
    if (m_pSolveur) m_pSolveur->SetInitialise(false);
    // Names are only added: a machine that loses channels keeps their names. The first one added
    // to an empty list is "Canal 0".
    while (m_nomsCanaux.GetNombre() < UINT(m_nNbCanaux)) {
        CString* nom = m_nomsCanaux.AjouteElement();
        nom->Format("Canal %d", int(m_nomsCanaux.GetNombre() - 1));
    }
}

// Copies the machine zero into the offsets of the links, one run of registers at a time. A ball
// joint at register 2 takes values 2, 3 and 4, and the walk goes on at 5.
void NCMachine::AppliqueZeroMachine()
{
    for (UINT r = 0; r < m_zero.GetNombre();) {
        NCMachineEntite* e = GetEntiteRegistre(int(r));
        if (!e) {
            ++r;
            continue;
        }
        const int n = e->GetLiaison().GetNbDegresLiberte();
        for (int i = 0; i < n; ++i) e->GetLiaison().SetDecalage(i, m_zero.Get(r + UINT(i)));
        const UINT suivant = UINT(e->GetRegistre() + n);
        // A link without degrees of freedom would leave r where it is, so at least one register is
        // passed to keep the loop moving.
        r = suivant > r ? suivant : r + 1;
    }
}

void NCMachine::CalculeRepereEntite(const NCMachineEntite* entite, NCMachinePosition& position, NCRepere3D& repere,
                                    bool* rigide)
{
    // The walk starts at the entity and adds each link's motion after those already composed, up
    // to the root. A null entity gives the identity and counts as rigid.
    repere = NCRepere3D::Identite;
    bool toutRigide = true;
    const int max = GetNbEntites();
    int pas = 0;
    // A sound chain ends at a null parent well within the bound; pas only matters if the parents
    // come back on themselves.
    for (const NCMachineEntite* x = entite; x && pas <= max; x = x->GetParent(), ++pas) {
        x->GetLiaison().ComposeApres(position, x->GetRegistre(), repere);
        // One deforming fixed frame anywhere on the way is enough to rule out inversion by
        // transposing.
        toutRigide = toutRigide && x->GetLiaison().IsRigide();
    }
    if (rigide) *rigide = toutRigide;
}

NCRepere3D NCMachine::GetRepereEntite(const NCMachineEntite* entite, NCMachinePosition& position)
{
    NCRepere3D repere;
    CalculeRepereEntite(entite, position, repere);
    return repere;
}

bool NCMachine::GetDirectionAxe(NCMachinePosition& position, int r, int type, NCVecteur3D& direction)
{
    if (type != NCLiaison::TRANSLATION && type != NCLiaison::ROTATION) return false;
    NCMachineEntite* e = GetEntiteRegistre(r);
    // A parallel head has no single axis direction, and the link must be of the requested kind. On
    // refusal the output is left untouched.
    if (!e || e->IsParallele() || e->GetLiaison().GetType() != unsigned(type)) return false;
    NCVecteur3D d = e->GetLiaison().GetDirection();
    int pas = 0;
    const int max = GetNbEntites();
    // Starts at the parent because a link's own motion does not change its direction: sliding
    // along an axis or turning about it leaves that axis as it is.
    for (NCMachineEntite* x = e->GetParent(); x && pas <= max; x = x->GetParent(), ++pas)
        d = x->GetLiaison().TourneApres(position, x->GetRegistre(), d);
    direction = d;
    return true;
}

bool NCMachine::GetChaineTable2Head(int table, int tete, NCCinematique& chaine)
{
    chaine.Vide();
    NCMachineEntite* t = GetTable(table);
    NCMachineEntite* h = GetTete(tete);
    if (!t || !h) return false;
    const int max = GetNbEntites();
    int pas = 0;
    // Both halves include the root, so it appears twice in a row. With table T and axis X on base
    // B and head H on X, the chain is T, B, B, X, H.
    for (NCMachineEntite* x = t; x && pas <= max; x = x->GetParent(), ++pas) *chaine.AjouteElement() = x;
    // The head's ancestors from the root down: counted first, then written from the end.
    int n = 0;
    for (NCMachineEntite* x = h; x && n <= max; x = x->GetParent()) ++n;
    const UINT debut = chaine.GetNombre();
    // Asking for the last element lengthens the chain to its final size, so the loop below can
    // fill it from the end.
    chaine.Element(debut + UINT(n) - 1);
    int k = n;
    for (NCMachineEntite* x = h; x && k > 0; x = x->GetParent()) *chaine.Element(debut + UINT(--k)) = x;
    // A table-to-head path: the check of NCChaineTable2Head on the chain itself.
    return chaine.NCCinematique::IsChaineValide() && chaine.GetEntiteIndice(0)->IsTable() &&
           chaine.GetEntiteIndice(chaine.GetNombre() - 1)->IsTete();
}

NCLiaison NCMachine::GetLiaisonZeroMachine(NCEtatMachine& etat, NCMachineEntite* entite)
{
    // An entity that does not take part in this state gets a default link, which has no motion.
    if (!entite || !etat.GetEntites().ChercheAttribut(entite)) return NCLiaison();
    NCLiaison liaison = entite->GetLiaison();
    NCMachineEntite* base = GetEntiteBase();
    // Brings the result into the frame of the base, so that the place given to the base does not
    // show in it. The inversion by transposing needs that frame to be rigid.
    const NCRepere3D versBase = base ? base->GetLiaison().GetRepereFixe().InverseOrthonorme() : NCRepere3D::Identite;
    NCMachinePosition zero;
    zero.SetNbRegistres(UINT(GetNbRegistres()));
    NCRepere3D m = versBase * GetRepereEntite(entite, zero);
    // The frame of a table or head already contains its own fixed frame, and Transforme applies
    // that frame once more. Taking it out here leaves it counted once.
    if (entite->IsTable() || entite->IsTete()) m = m * liaison.GetRepereFixe().InverseOrthonorme();
    liaison.Transforme(m);
    return liaison;
}

// Gives the first serial translation axis in chain order with the same direction as the axis on
// register r, which may be that axis itself. If U repeats the direction of an earlier X, asking
// for U gives X and asking for X gives X. Null means that r does not drive such an axis.
NCMachineEntite* NCMachine::ChercheAxeParallele(int r)
{
    NCMachineEntite* e = GetEntiteRegistre(r);
    if (!e || !e->IsAxe() || !e->IsSerie() || e->GetLiaison().GetType() != NCLiaison::TRANSLATION) return nullptr;
    const NCVecteur3D& d = e->GetLiaison().GetDirection();
    for (UINT i = 0; i < m_pCinematique->GetNombre(); ++i) {
        NCMachineEntite* x = m_pCinematique->GetEntiteIndice(i);
        if (!x->IsAxe() || !x->IsSerie() || x->GetLiaison().GetType() != NCLiaison::TRANSLATION) continue;
        const NCVecteur3D& dx = x->GetLiaison().GetDirection();
        // An exact comparison: a reversed or slightly tilted direction is not parallel here.
        if (dx.x == d.x && dx.y == d.y && dx.z == d.z) return x;
    }
    return e;
}

void NCMachine::GetNomsAxesPilotes(int& nombre, NCListeS<CString>& noms)
{
    noms.Vide();
    for (UINT i = 0; i < m_chaineOrdonnee.GetNombre(); ++i) {
        NCMachineEntite* e = m_chaineOrdonnee.GetEntiteIndice(i);
        // A link that drives several registers gives a single name, so nombre can be smaller than
        // the number of registers.
        if (e->GetRegistre() >= 0) *noms.AjouteElement() = e->GetNom();
    }
    nombre = int(noms.GetNombre());
}

void NCMachine::InitialiseTableCollision() { m_pTableCollision->Initialise(*this); }

void NCMachine::CopieTableCollision(NCMachine& autre) { *m_pTableCollision = *autre.m_pTableCollision; }

void NCMachine::SetCollision(int a, int b, bool test) { m_pTableCollision->SetCollision(a, b, test); }

bool NCMachine::IsCollision(int a, int b) { return m_pTableCollision->IsCollision(a, b); }

// Special parts are numbered after the entities: with a highest identifier of 12, part 1 uses 13.
// When the highest identifier changes, the same k refers to another number.
void NCMachine::SetCollisionSpeciale(int k, int id, bool test) { SetCollision(id, GetIdMax() + k, test); }

bool NCMachine::IsCollisionSpeciale(int k, int id) { return IsCollision(id, GetIdMax() + k); }

// ---- the machine file ----

int NCMachine::EchangeChapitre(NCFileChapitre*) { return 4; }

void NCMachine::EchangeEntites()
{
    const bool lecture = IsLecture();
    unsigned int nombre = m_pCinematique->GetNombre();
    // Without a count there is nothing to walk, and the chain stays as it is.
    if (EchangeNonSigne("axe taille", nombre) != 4) return;
    const int ligneTaille = lecture ? GetNumeroLigneCle("axe taille") : 0;
    CString nom;
    // While reading: each entity and the line of its parent, for the checks at the end.
    std::vector<std::pair<NCMachineEntite*, int>> lues;
    for (unsigned int i = 0; i < nombre; ++i) {
        nom.Format("%s %d", "axe", int(i));
        EntreSousSection(nom);
        // A count that claims more entities than the file holds ends at the first missing one.
        if (lecture && !GetChapitreCourant()) {
            // The subsection was entered just above, so it is left before the break to keep the
            // nesting even.
            SortSousSection();
            CString texte;
            texte.Format("axe taille = %u: the file holds %u axes", nombre, i);
            SignaleErreurLecture(ligneTaille, texte);
            break;
        }
        // The type comes before the entity because CreeElement needs it to build the right kind of
        // object.
        int type = lecture ? 0 : m_pCinematique->GetTypeElement(i);
        EchangeEntier("nc_type_element", type);
        SautLignes(2);
        NCMachineEntite* e = lecture ? *m_pCinematique->CreeElement(type) : m_pCinematique->GetEntiteIndice(i);
        e->Echange(*this);
        if (lecture) {
            // The entity's exchange goes through sections of its own, so the one holding
            // "parent_id" is selected again before its line is looked up.
            EchangeSection("definition_axe");
            lues.emplace_back(e, GetNumeroLigneCle("parent_id"));
        }
        SortSousSection();
    }
    // The check waits until the last entity is read, because a parent may come later in the file
    // than its child.
    if (lecture) VerifieParents(lues);
}

// Reports missing parents and cycles with the line they come from. It changes no entity and leaves
// the cutting of cycles to RelieEntites.
void NCMachine::VerifieParents(const std::vector<std::pair<NCMachineEntite*, int>>& entites)
{
    auto parent = [&](int id) -> NCMachineEntite* {
        for (const auto& [e, ligne] : entites)
            if (e->GetId() == id) return e;
        return nullptr;
    };
    std::vector<const NCMachineEntite*> dansCycle;
    for (const auto& [e, ligne] : entites) {
        if (e->GetParentId() == -1 || std::find(dansCycle.begin(), dansCycle.end(), e) != dansCycle.end()) continue;
        CString texte;
        if (!parent(e->GetParentId())) {
            texte.Format("parent_id = %d: the parent of \"%s\" is not in the file", e->GetParentId(),
                         e->GetNom().c_str());
            SignaleErreurLecture(ligne, texte);
            continue;
        }
        // Up the parents from e: a walk longer than the entities comes back to one of them.
        NCMachineEntite* x = e;
        size_t pas = 0;
        // The walk ends at a root, at a missing parent, back at e, or after more steps than there
        // are entities. The last case is an entity that leads into a cycle without being part of
        // it, and it gets no report of its own.
        while (x && x->GetParentId() != -1 && pas <= entites.size()) {
            x = parent(x->GetParentId());
            ++pas;
            if (x == e) break;
        }
        // With 3 under 5 and 5 under 3, the report is made for whichever comes first, and the
        // other joins dansCycle and is passed over.
        if (x == e) {
            // One report a cycle.
            for (NCMachineEntite* y = parent(e->GetParentId()); y && y != e; y = parent(y->GetParentId()))
                dansCycle.push_back(y);
            texte.Format("parent_id = %d: the parents of \"%s\" come back to it (a cycle of links)", e->GetParentId(),
                         e->GetNom().c_str());
            SignaleErreurLecture(ligne, texte);
        }
    }
}

void NCMachine::EchangeZero()
{
    EchangeSection("zero_machine");
    unsigned int nombre = m_zero.GetNombre();
    if (EchangeNonSigne("zm taille", nombre) != 4) return;
    if (IsLecture()) {
        // Bounds the memory that a damaged count can claim.
        if (nombre > MaxValeursZero) nombre = MaxValeursZero;
        m_zero.SetNbRegistres(nombre);
    }
    CString cle;
    for (unsigned int i = 0; i < nombre; ++i) {
        cle.Format("%s %d", "zm", int(i));
        // Starts from the current value, and only a successful reading stores a new one, so a
        // missing key leaves its register unchanged.
        float v = m_zero.Get(i);
        if (EchangeReel(cle, v) == 4 && IsLecture()) m_zero.Set(i, v);
    }
}

void NCMachine::EchangePositionsSpeciales()
{
    const bool lecture = IsLecture();
    EntreSousSection("Positions_Speciales");
    if (lecture) m_positionsSpeciales.Vide();
    unsigned int nombre = m_positionsSpeciales.GetNombre();
    if (EchangeNonSigne("nb_positions", nombre) == 4) {
        CString nom;
        for (unsigned int k = 0; k < nombre; ++k) {
            nom.Format("position%u", k);
            EntreSousSection(nom);
            // The count may promise more positions than the file holds; reading stops at the first
            // one missing.
            if (lecture && !GetChapitreCourant()) {
                SortSousSection();
                break;
            }
            NCMachinePosition* p = lecture ? m_positionsSpeciales.AjouteElement() : m_positionsSpeciales.Element(k);
            p->Echange(*this);
            SortSousSection();
        }
    }
    SortSousSection();
}

void NCMachine::EchangeNomsCanaux()
{
    const bool lecture = IsLecture();
    if (lecture) {
        // The names live in the chapter current after the RTCP configurations.
        const UINT n = m_pRtcp->GetNombre();
        // While writing, the chapter is already the current one, because the configurations have
        // just been written. While reading it must be selected: with two configurations it is that
        // of index 1, with none it is "MGI".
        if (n > 0)
            EchangeSection(NCListeRtcpConfig::NomChapitre(int(n - 1)));
        else
            EchangeSection("MGI");
        m_nomsCanaux.Vide();
    }
    unsigned int nombre = m_nomsCanaux.GetNombre();
    if (EchangeNonSigne("nom canal taille", nombre) != 4) return;
    if (lecture && nombre > MaxNomsCanaux) nombre = MaxNomsCanaux;
    CString cle;
    for (unsigned int i = 0; i < nombre; ++i) {
        cle.Format("%s %d", "nom canal", int(i));
        if (lecture) {
            CString nom;
            EchangeChaine(cle, nom);
            *m_nomsCanaux.AjouteElement() = nom;
        } else {
            EchangeChaine(cle, *m_nomsCanaux.Element(i));
        }
    }
}

int NCMachine::EchangeFichier()
{
    // The entities come first because the limit on the collision table is worked out from their
    // number.
    EchangeEntites();
    // A damaged "dim" cannot claim rows far beyond the entities and the four special parts.
    m_pTableCollision->Echange(*this, int(m_pCinematique->GetNombre()) + 4 + NCTableCollision::MARGE_LIGNES);
    EchangeSection("tolerance");
    EchangeReel("tolerance_machine", m_fToleranceMachine);
    EchangeReel("tolerance_machine_revol", m_fToleranceMachineRevol);
    EchangeReel("tolerance_collision", m_fToleranceCollision);
    EchangeZero();
    EchangeSection("time");
    EchangeReel("chg_tool", m_pTemps->m_fChgTool);
    EchangeReel("bloc", m_pTemps->m_fBloc);
    EchangeReel("chg_palette", m_pTemps->m_fChgPalette);
    EchangeReel("serrage", m_pTemps->m_fSerrage);
    EchangeBooleen("use_acceleration", m_pTemps->m_bUseAcceleration);
    EchangePositionsSpeciales();
    EchangeSection("MGI");
    EchangeChaine("nom_MGI", m_nomMGI);
    // Must come before the channel names, whose chapter depends on how many configurations there
    // are.
    m_pRtcp->Echange(*this);
    EchangeNomsCanaux();
    return 4;
}

// ---- tool point of the running machine ----

void NCMachine::GetRepereOutil(NCMachinePosition& position, const NCVecteur3D& v, int tete, int table,
                               NCRepere3D& repere)
{
    NCRepere3D h, b;
    bool rigide = true;
    // An index without a head gives the identity, so the tool offset then stands in machine
    // coordinates.
    CalculeRepereEntite(GetTete(tete), position, h);
    CalculeRepereEntite(GetTable(table), position, b, &rigide);
    // Applied in order: the tool offset, the head frame, then into the table frame. A table
    // frame made of rigid motions is inverted by transposing.
    h.SetOrigine(h.TransformePoint(-v));
    // Only the table frame is inverted, so only its rigidity is asked for. The general inverse may
    // throw an int, which GetPointOutil catches.
    const NCRepere3D versTable = rigide ? b.InverseOrthonorme() : b.Inverse();
    for (int i = 0; i < 4; ++i) {
        const float x = h.m[i][0], y = h.m[i][1], z = h.m[i][2];
        for (int j = 0; j < 3; ++j)
            repere.m[i][j] = x * versTable.m[0][j] + y * versTable.m[1][j] + z * versTable.m[2][j] +
                             (i == 3 ? versTable.m[3][j] : 0.0f);
    }
}

NCVecteur3D NCMachine::GetPointOutil(NCMachinePosition& position, const NCVecteur3D& v, int tete, int table)
{
    NCRepere3D r;
    try {
        GetRepereOutil(position, v, tete, table, r);
    } catch (int) {
        // A table frame that cannot be inverted gives the origin rather than an error.
        return NCVecteur3D(0, 0, 0);
    }
    return r.GetOrigine();
}

namespace {

int NbPas(NCMachine& m, const NCMachinePosition& a, const NCMachinePosition& b, float pas, int type, float k)
{
    // At least one step, even when nothing moves; otherwise the axis that needs the most steps
    // decides. Only registers present in both positions are compared.
    int n = 1;
    const UINT nb = a.GetNombre() < b.GetNombre() ? a.GetNombre() : b.GetNombre();
    for (UINT r = 0; r < nb; ++r) {
        const float x = a.GetElements()[r], y = b.GetElements()[r];
        // Passing over equal values also avoids 0 divided by 0 when the step is 0.
        if (x == y) continue;
        NCMachineEntite* e = m.GetEntiteRegistre(int(r));
        if (!e || e->GetLiaison().GetType() != unsigned(type)) continue;
        // Computed in double and then truncated: going from 10 to 35 with a step of 2 gives 12.5,
        // so 12 steps.
        const double q = std::fabs(double(x) - double(y)) / (double(pas) * k);
        // A step of 0 or a huge quotient is capped instead of overflowing the integer.
        const int p = q >= 2147483647.0 || q != q ? 2147483647 : int(q);
        if (p > n) n = p;
    }
    return n;
}

} // namespace

int NCMachine::GetNbPasRotatifs(const NCMachinePosition& a, const NCMachinePosition& b, float pas)
{
    // Rotary registers are in degrees and pas is in radians, hence the factor. A turn of 90 with a
    // step of 0.1 (5.73 degrees) gives 15 steps.
    return NbPas(*this, a, b, pas, NCLiaison::ROTATION, 57.2957763671875f);
}

int NCMachine::GetNbPasLineaires(const NCMachinePosition& a, const NCMachinePosition& b, float pas)
{
    return NbPas(*this, a, b, pas, NCLiaison::TRANSLATION, 1.0f);
}

NCVecteur3D NCMachine::RecherchePosOutil2Machine(NCMachinePosition& position, const NCVecteur3D& v, int tete, int table,
                                                 int rx, int ry, int rz, const NCVecteur3D& cible)
{
    // The work is done on a copy, so the caller's position stays as it was. The rotary axes keep
    // their values from it.
    m_positionTravail = position;
    const int registres[3] = {rx, ry, rz};
    // With the three linear registers at 0 the axes stand at their offsets, so the values found at
    // the end are register values without the offset.
    for (int r : registres)
        if (r >= 0) m_positionTravail.Set(UINT(r), 0.0f);
    // Signs along the table-to-head chain: +1 going down towards the head, -1 going up
    // from the table.
    NCCinematique chaine(this);
    GetChaineTable2Head(table, tete, chaine);
    int signes[3] = {0, 0, 0};
    for (UINT k = 0; k < chaine.GetNombre(); ++k) {
        NCMachineEntite* e = chaine.GetEntiteIndice(k);
        // An axis that carries the table moves the tool the other way as seen from the table,
        // hence -1. A greater depth than the previous element means that the walk is already going
        // down to the head.
        const int signe = k > 0 && e->GetProfondeur() > chaine.GetEntiteIndice(k - 1)->GetProfondeur() ? 1 : -1;
        for (int i = 0; i < 3; ++i)
            if (registres[i] >= 0 && e->GetRegistre() == registres[i]) signes[i] = signe;
    }
    const NCRepere3D b = GetRepereEntite(GetTable(table), m_positionTravail);
    const NCRepere3D h = GetRepereEntite(GetTete(tete), m_positionTravail);
    NCRepere3D t;
    t.SetOrigine(-v);
    NCRepere3D binv;
    try {
        binv = b.Inverse();
    } catch (int) {
        throw NCMachineException(2);
    }
    // The tool point as seen from the table with the linear axes at 0: from right to left, the
    // tool offset, the head frame, then into the table frame.
    const NCVecteur3D o = (binv * (h * t)).GetOrigine();
    NCVecteur3D axes[3];
    for (int i = 0; i < 3; ++i) {
        NCVecteur3D d;
        // Each of the three registers must drive a plain translation, or the calculation has no
        // axis to solve for.
        if (!GetDirectionAxe(m_positionTravail, registres[i], NCLiaison::TRANSLATION, d)) throw NCMachineException(1);
        // The direction is turned into the table frame too, so that it is expressed in the same
        // frame as o and cible.
        axes[i] = binv.TourneVecteur(d * float(signes[i]));
    }
    NCRepere3D m;
    // The tool point is o plus each register value times its axis, which is what this frame does
    // to a point, so its inverse gives the registers. With o = (0, 0, 100), axes along X, Y and Z
    // and signs of +1, the target (10, 20, 150) gives (10, 20, 50); an X axis on the table side
    // gives -10.
    m.Set(o, axes[0], axes[1], axes[2]);
    try {
        return m.Inverse().TransformePoint(cible);
    } catch (int) {
        // Reached when the frame cannot be inverted, as with two linear axes that are parallel and
        // so cannot reach an arbitrary target.
        throw NCMachineException(2);
    }
}
