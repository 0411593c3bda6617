/*
 * Keeps one machine entity consistent while it is copied, re-parented, changed from serial to
 * parallel, numbered and exchanged with the machine file. Relations are stored as identifiers and
 * RelieEntite resolves them into pointers, so the identifiers must be right before it runs. The
 * parallel head is owned here: SetTypeAxe deletes the one held, and GetCinematiqueParallele makes
 * and builds one on demand. Echange serves both reading and writing, with the link exchanged
 * before the values that depend on its type.
 */
#include "machine/model/NCMachineEntite.h"

#include "core/files/NCFile.h"
#include "core/preferences/NCTolDefautLib.h"
#include "machine/kinematics/NCCinematique.h"
#include "machine/kinematics/NCCinematiqueParallele.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntiteIhm.h"
#include "scene/objects/NCVueProprieteObjet.h"
#include "services/paths/FonctionsChemin.h"

namespace {

// Tolerance presets of the preferences for machine elements.
constexpr int ToleranceMachine = 13;
constexpr int ToleranceMachineRevol = 14;

} // namespace

// Speed goes from per minute to per second, 6000 giving 100. Accelerations are scaled by 360 for a
// rotary axis and by 1000 otherwise, so 2 becomes 720 or 2000.
void NCMachineEntiteTime::Calcule(bool rotatif)
{
    m_fVitesseSeconde = m_fVitesseMax * 0.016666668f;
    const float k = rotatif ? 360.0f : 1000.0f;
    m_fAccelerationUtile = m_fAcceleration * k;
    m_fDecelerationUtile = m_fDeceleration * k;
    // A deceleration left at zero takes the acceleration, so an axis without its own value brakes
    // as it accelerates. The test applies to the scaled value.
    if (m_fDecelerationUtile < 0.01f) m_fDecelerationUtile = m_fAccelerationUtile;
}

NCMachineEntite::NCMachineEntite(NCMachine* machine)
    : NCObjetSetMep(7), m_pMachine(machine), m_collision(7), m_pTime(new NCMachineEntiteTime)
{
    Construit();
}

NCMachineEntite::NCMachineEntite(const NCMachineEntite& autre)
    : NCObjetSetMep(7), m_pMachine(autre.m_pMachine), m_collision(7), m_pTime(new NCMachineEntiteTime)
{
    Construit();
    *this = autre;
}

void NCMachineEntite::Construit()
{
    SetNomEnTete("machine_entete");
    SetVersionObjet("0.1");
    SetToleranceDefaut(ToleranceMachine);
    SetToleranceRevolDefaut(ToleranceMachineRevol);
    SetTypeAff(NCVueProprieteObjet::TOUTES_VUES, 2);
    if (m_pMachine && m_pMachine->IsAffichageLiaison()) SetIhm(true);
}

NCMachineEntite::~NCMachineEntite()
{
    delete m_pParallele;
    delete m_pIhm;
    delete m_pTime;
}

void NCMachineEntite::SetIhm(bool avecIhm)
{
    if (!avecIhm) {
        delete m_pIhm;
        m_pIhm = nullptr;
        return;
    }
    if (!m_pIhm) m_pIhm = new NCMachineEntiteIhm(this);
    m_pIhm->SetLiaison(&m_liaison);
}

void NCMachineEntite::CopieChamps(const NCMachineEntite& autre)
{
    m_pMachine = autre.m_pMachine;
    m_nom = autre.m_nom;
    m_nType = autre.m_nType;
    m_nCallMu = autre.m_nCallMu;
    m_nId = autre.m_nId;
    m_nRegistre = autre.m_nRegistre;
    m_nParentId = autre.m_nParentId;
    // Parent, anchor and base keep pointing at the source's neighbours. A copy meant for another
    // machine needs SetMachine and then RelieEntite before these pointers are followed.
    m_pParent = autre.m_pParent;
    m_liaison = autre.m_liaison;
    m_nAncrageId = autre.m_nAncrageId;
    m_pAncrage = autre.m_pAncrage;
    m_nBaseId = autre.m_nBaseId;
    m_pBase = autre.m_pBase;
    m_bMontage = autre.m_bMontage;
    m_nMontageActif = autre.m_nMontageActif;
    m_montages = autre.m_montages;
    if (autre.m_pIhm) {
        SetIhm(true);
        *m_pIhm = *autre.m_pIhm;
        // Assigning the display state leaves its entity and link pointers alone, so both are set
        // to make it refer to this entity.
        m_pIhm->SetEntite(this);
        m_pIhm->SetLiaison(&m_liaison);
    } else {
        SetIhm(false);
    }
    NCObjetSetMep::operator=(autre);
    m_collision = autre.m_collision;
    *m_pTime = *autre.m_pTime;
    m_bMoteur = autre.m_bMoteur;
}

NCMachineEntite& NCMachineEntite::operator=(const NCMachineEntite& autre)
{
    if (this == &autre) return *this;
    m_pMachine = autre.m_pMachine;
    // The head is replaced and not shared, since two entities holding the same pointer would both
    // delete it. The machine is set first because the new head is created on it.
    delete m_pParallele;
    m_pParallele = nullptr;
    m_nTypeAxe = autre.m_nTypeAxe;
    if (m_nTypeAxe == AXE_Parallele) {
        m_pParallele = new NCCinematiqueParallele(m_pMachine);
        m_pParallele->SetParallele(this);
    }
    CopieChamps(autre);
    return *this;
}

void NCMachineEntite::CopieSansParallele(const NCMachineEntite& autre)
{
    if (this == &autre) return;
    // Assigned directly because SetTypeAxe would delete the head that has to survive this copy.
    m_nTypeAxe = autre.m_nTypeAxe;
    CopieChamps(autre);
}

NCMachineEntite* NCMachineEntite::Clone()
{
    NCMachineEntite* copie = new NCMachineEntite(m_pMachine);
    *copie = *this;
    copie->CopieObjets(*this);
    return copie;
}

void NCMachineEntite::SetMachine(NCMachine* machine)
{
    m_pMachine = machine;
    // The head's entities are entities of the machine, given their owner with the others.
    if (!m_pParallele) return;
    m_pParallele->SetMachineListe(machine);
    for (NCNoeudListeS<NCVerin>* v = m_pParallele->GetVerins().GetPremier(); v; v = v->Suivant())
        v->valeur.SetMachineListe(machine);
}

void NCMachineEntite::Transforme(const NCRepere3D& repere)
{
    m_liaison.Transforme(repere);
    NCObjetSetMep::Transforme(repere);
    m_collision.Transforme(repere);
}

void NCMachineEntite::Dessiner(NCGL* scene)
{
    NCObjetSetMep::Dessiner(scene);
    if (m_pIhm) m_pIhm->Dessiner(scene);
}

void NCMachineEntite::PlaceElements()
{
    if (!IsAxe()) return;
    NCObjetSetMep::PlaceElements();
    m_collision.PlaceElements();
}

void NCMachineEntite::CopieObjets(NCMachineEntite& autre)
{
    CopieGeometrie(autre);
    m_collision.CopieGeometrie(autre.m_collision);
}

void NCMachineEntite::PrepareElements(bool reconstruit)
{
    // Done before the kind is tested, so tables and heads also get their folder and indices
    // although their sets are not rebuilt here.
    NumeroteElements();
    if (!IsAxe()) return;
    Reconstruit(reconstruit);
    m_collision.Reconstruit(reconstruit);
}

void NCMachineEntite::AppliqueEnsembles()
{
    AppliquePositions();
    m_collision.AppliquePositions();
}

NCObjetElement* NCMachineEntite::NouvelElement()
{
    NCObjetElement* e = AjouteElement();
    InitialiseElement(int(GetNbElements()) - 1, e);
    return e;
}

bool NCMachineEntite::GetBoiteDans(NCBoite3D& boite, const NCRepere3D& repere)
{
    if (!IsAxe()) return false;
    return CalculeBoite(boite, repere);
}

bool NCMachineEntite::IsModifie() const { return NCObjetSetMep::IsModifie() || m_collision.IsModifie(); }

void NCMachineEntite::SetModifie(bool modifie)
{
    NCObjetSetMep::SetModifie(modifie);
    m_collision.SetModifie(modifie);
}

// The head held is deleted whatever the new type, even when the type does not change. Going from
// parallel to parallel therefore leaves no head until GetCinematiqueParallele makes one, while
// serial to parallel creates it at once.
void NCMachineEntite::SetTypeAxe(unsigned type)
{
    const unsigned ancien = m_nTypeAxe;
    delete m_pParallele;
    m_pParallele = nullptr;
    if (ancien == AXE_Serie && type == AXE_Parallele) {
        m_pParallele = new NCCinematiqueParallele(m_pMachine);
        m_pParallele->SetParallele(this);
    }
    m_nTypeAxe = type;
}

NCCinematiqueParallele* NCMachineEntite::GetCinematiqueParallele()
{
    if (!IsParallele()) return nullptr;
    if (!m_pParallele) {
        m_pParallele = new NCCinematiqueParallele(m_pMachine);
        m_pParallele->SetParallele(this);
    }
    if (!m_pParallele->IsConstruit()) m_pParallele->Construit();
    return m_pParallele;
}

// The old jacks leave the machine first; SetTypeAxe then makes a fresh head, deleted to make room
// for the one given. This entity takes ownership, and the argument must not be the head it already
// holds, which DetacheParallele deletes. With null, the entity stays parallel without a head for
// now.
void NCMachineEntite::AttacheParallele(NCCinematiqueParallele* tete)
{
    DetacheParallele();
    SetTypeAxe(AXE_Parallele);
    delete m_pParallele;
    m_pParallele = tete;
    if (!tete) return;
    tete->SetMachine(m_pMachine);
    tete->SetEntiteParallele(this);
    tete->Applique();
}

void NCMachineEntite::DetacheParallele()
{
    // The getter builds an unbuilt head from the machine, so that its jacks are known before they
    // are removed. SetTypeAxe must come after, as it deletes the head.
    if (NCCinematiqueParallele* tete = GetCinematiqueParallele()) tete->RetireVerins(true);
    SetTypeAxe(AXE_Serie);
}

void NCMachineEntite::ReconstruitParallele()
{
    if (NCCinematiqueParallele* tete = GetCinematiqueParallele()) tete->Construit();
}

void NCMachineEntite::RelieEntite()
{
    if (!m_pMachine) {
        SetPointeurs(nullptr, nullptr, nullptr);
        return;
    }
    // An entity that names itself as parent gets a null pointer, otherwise a walk up the parents
    // would not end.
    NCMachineEntite* parent = m_pMachine->GetEntite(m_nParentId);
    SetPointeurs(parent == this ? nullptr : parent, m_pMachine->GetEntite(m_nAncrageId),
                 m_pMachine->GetEntite(m_nBaseId));
}

void NCMachineEntite::SetParent(NCMachineEntite* parent)
{
    // The argument supplies just its identifier. RelieEntite looks the pointer up again, so the
    // parent must be known to the machine under that identifier.
    m_nParentId = parent ? parent->GetId() : -1;
    RelieEntite();
    if (!IsParallele() || !m_pParallele) return;
    // The first entity of a jack hangs from the same parent as this one, so it is moved along.
    // Jacks without entities are skipped.
    for (NCNoeudListeS<NCVerin>* v = m_pParallele->GetVerins().GetPremier(); v; v = v->Suivant()) {
        if (v->valeur.GetNombre() == 0) continue;
        NCMachineEntite* pied = v->valeur.GetEntiteIndice(0);
        pied->SetParentId(m_nParentId);
        pied->RelieEntite();
    }
}

// If the parent lists mounts 12 and 15 and its active index is 1, entity 15 is active and 12 is
// not. No parent or a negative index gives false.
bool NCMachineEntite::IsMontageActif() const
{
    if (!m_pParent) return false;
    NCListeS<int>& liste = const_cast<NCListeS<int>&>(m_pParent->m_montages);
    const int* id = m_pParent->m_nMontageActif >= 0 ? liste.Element(UINT(m_pParent->m_nMontageActif)) : nullptr;
    return id && *id == m_nId;
}

void NCMachineEntite::DecaleIdentifiants(int k)
{
    // The value -1 means not set and is kept. With k = 100, entity 3 with parent 0 and no anchor
    // becomes 103 with parent 100 and anchor -1.
    for (int* id : {&m_nId, &m_nAncrageId, &m_nBaseId, &m_nParentId})
        if (*id != -1) *id += k;
}

bool NCMachineEntite::EstDescendant(NCMachineEntite* ancetre, int& pas)
{
    pas = -1;
    if (!ancetre || !m_pMachine) return false;
    NCCinematique branche(m_pMachine);
    m_pMachine->GetCinematique().GetDescendants(ancetre, branche);
    if (branche.Indice(this) < 0) return false;
    int n = 0;
    const int max = m_pMachine->GetNbEntites();
    // A direct child counts 1 step. The limit on the number of entities ends the walk should the
    // parents form a loop.
    for (NCMachineEntite* x = this; x && x != ancetre && n <= max; x = x->GetParent()) ++n;
    pas = n;
    return true;
}

CString NCMachineEntite::GetRepertoireFichierMachine() const
{
    if (!m_pMachine) return CString();
    const CString nom = m_pMachine->GetNomFichier();
    // The later of the two separators is used, so a path mixing them works: D:\mach/five/a.mac
    // gives D:\mach/five/. An absent separator counts as -1 and loses to one that is found.
    const int separateur = nom.ReverseFind('\\') > nom.ReverseFind('/') ? nom.ReverseFind('\\') : nom.ReverseFind('/');
    return separateur < 0 ? CString() : nom.Left(separateur + 1);
}

// Both sets share one run of indices starting at 100 times the identifier. Entity 3 with two
// display elements numbers them 300 and 301, and its first collision element 302. Runs of
// neighbouring identifiers stay apart up to 100 elements per entity. Run it again after the
// identifier or either set changes.
void NCMachineEntite::NumeroteElements()
{
    const CString dossier = GetRepertoireFichierMachine();
    const UINT n = GetNbElements();
    for (UINT i = 0; i < n; ++i) {
        NCObjetElement* e = GetElement(i);
        e->SetNomEnsemble(dossier);
        e->SetIndice(int(i) + 100 * m_nId);
    }
    for (UINT i = 0; i < m_collision.GetNbElements(); ++i) {
        NCObjetElement* e = m_collision.GetElement(i);
        e->SetNomEnsemble(dossier);
        e->SetIndice(int(i) + 100 * m_nId + int(n));
    }
}

void NCMachineEntite::InitialiseElement(int indice, NCObjetElement* element)
{
    if (!element || indice < 0 || UINT(indice) >= GetNbElements()) return;
    CString dossier;
    if (m_pIhm) {
        const CString repertoire = m_pIhm->GetRepertoireMachine();
        const CString nom = m_pIhm->GetNomRepertoireMachine();
        if (!repertoire.IsEmpty() && !nom.IsEmpty()) dossier = repertoire + "\\" + nom;
    } else {
        dossier = GetRepertoireFichierMachine();
    }
    element->SetNomEnsemble(dossier);
    element->SetIndice(indice + 100 * m_nId);
}

void NCMachineEntite::Init(int id, int parentId, int registre, unsigned typeAxe, const CString& nom)
{
    m_nType = ELEMENT_Axe;
    m_nCallMu = 0;
    m_nId = id;
    m_nParentId = parentId;
    m_nRegistre = registre;
    SetTypeAxe(typeAxe);
    m_nom = nom;
}

void NCMachineEntite::InitTable(int id, int parentId, const CString& nom)
{
    // Init sets the kind to ELEMENT_Axe, so the table kind has to be set after it.
    Init(id, parentId, -1, AXE_Serie, nom);
    m_nType = ELEMENT_Table;
}

void NCMachineEntite::InitTete(int id, int parentId, const CString& nom)
{
    Init(id, parentId, -1, AXE_Serie, nom);
    m_nType = ELEMENT_Tete;
}

template <class F>
void NCMachineEntite::PourElementsModele(F f)
{
    for (NCObjetSet* ensemble : {static_cast<NCObjetSet*>(this), static_cast<NCObjetSet*>(&m_collision)})
        for (UINT i = 0; i < ensemble->GetNbElements(); ++i) {
            NCObjetElement* e = ensemble->GetElement(i);
            if (e->GetType() == NCObjetElement::TYPE_PIECE) f(*e);
        }
}

int NCMachineEntite::Echange(NCFile& fichier)
{
    const bool lecture = fichier.IsLecture();
    fichier.EchangeSection("definition_axe");
    fichier.EchangeChaine("nom", m_nom);
    fichier.EchangeNonSigne("type", m_nType);
    unsigned typeAxe = m_nTypeAxe;
    // The type is read into a local so that SetTypeAxe can still compare it with the old one. Read
    // straight into the field, a change from serial to parallel would go unnoticed and create no
    // head.
    if (fichier.EchangeNonSigne("type_axe", typeAxe) == 4 && lecture) SetTypeAxe(typeAxe);
    fichier.EchangeNonSigne("call_mu", m_nCallMu);
    fichier.EchangeEntier("id", m_nId);
    fichier.EchangeEntier("parent_id", m_nParentId);
    fichier.EchangeEntier("registre", m_nRegistre);
    fichier.EchangeEntier("canal", m_nCanal);
    fichier.EchangeBooleen("moteur", m_bMoteur);
    fichier.EchangeEntier("num_ulvo", m_nNumUlvo);
    fichier.EchangeNonSigne("simulation", m_nSimulation);
    fichier.EchangeEntier("num_pot", m_nNumPot);
    fichier.EchangeEntier("m_id_head_maitre", m_nIdTeteMaitre);

    // An entity that drives nothing has no link, the base a fixed one. Also applied before
    // writing, so that a file written once reads and writes back unchanged.
    auto corrigeType = [this] {
        // The order of the two tests matters: a base without a register first loses its link here,
        // then the next line makes it fixed.
        if (m_nRegistre < 0 && !IsTable() && !IsTete()) m_liaison.SetType(NCLiaison::AUCUNE);
        if (IsBase()) m_liaison.SetType(NCLiaison::FIXE);
    };
    if (fichier.IsEcriture()) corrigeType();
    m_liaison.Echange(fichier);
    if (m_pIhm) m_pIhm->SetLiaison(&m_liaison);
    corrigeType();
    // Still in the link's chapter.
    fichier.EchangeEntier("ancrage_id", m_nAncrageId);
    fichier.EchangeEntier("base_id", m_nBaseId);

    fichier.EchangeSection("axe time");
    fichier.EchangeReel("vitesse_max", m_pTime->m_fVitesseMax);
    fichier.EchangeReel("acceleration", m_pTime->m_fAcceleration);
    fichier.EchangeReel("deceleration", m_pTime->m_fDeceleration);
    // Needs the link already read, because its type chooses between the factors 360 and 1000.
    if (lecture) m_pTime->Calcule(m_liaison.GetType() == NCLiaison::ROTATION);

    // Model files are kept relative to the machine file, so that a machine folder can move.
    const CString machine = m_pMachine ? m_pMachine->GetNomFichier() : CString();
    // Paths are made relative for the write and absolute again at the end of the method. An early
    // return in between would leave the entity with relative paths in memory.
    if (fichier.IsEcriture()) {
        for (UINT i = 0; i < GetNbElements(); ++i) GetElement(i)->PartageProprietes(this);
        if (!machine.IsEmpty())
            PourElementsModele([&](NCObjetElement& e) { e.SetNomFichier(CheminRelatif(machine, e.GetNomFichier())); });
    }
    const int resultat = NCObjetSetMep::Echange(fichier);
    if (m_pIhm) m_pIhm->Echange(fichier);

    fichier.EchangeSection("param montage");
    fichier.EchangeBooleen("je_suis_un_montage", m_bMontage);
    fichier.EchangeEntier("montage_actif", m_nMontageActif);
    unsigned int nombre = m_montages.GetNombre();
    // Reading replaces the list, limits the announced size to 1000000 and stops at the first
    // identifier that cannot be read. If the size itself is not read, the present list stays as it
    // is.
    if (fichier.EchangeNonSigne("Montage_Tete taille", nombre) == 4) {
        if (lecture) {
            m_montages.Vide();
            if (nombre > 1000000) nombre = 1000000;
        }
        CString cle;
        for (unsigned int i = 0; i < nombre; ++i) {
            cle.Format("Montage_Tete %d", int(i));
            if (lecture) {
                int id = 0;
                if (fichier.EchangeEntier(cle, id) != 4) break;
                *m_montages.AjouteElement() = id;
            } else {
                fichier.EchangeEntier(cle, *m_montages.Element(i));
            }
        }
    }

    fichier.EntreSousSection("definition_objet_collision");
    m_collision.Echange(fichier);
    fichier.SortSousSection();

    // Serves both directions: after a read it resolves the stored paths, after a write it undoes
    // the conversion made above.
    if (!machine.IsEmpty())
        PourElementsModele([&](NCObjetElement& e) { e.SetNomFichier(CheminAbsolu(machine, e.GetNomFichier())); });
    return resultat;
}
