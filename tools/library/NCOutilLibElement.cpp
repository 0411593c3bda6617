/*
 * Keeps one tool assembly: a cutting tool with optional extension, holder and accessory, which it
 * owns along with their display objects, and from which it derives the spindle vector, the
 * corrections and the non-cutting outlines. The setters free the part they replace and tie the new
 * one to the assembly. MiseAJourOutil recomputes the spindle vector from the parts and places the
 * display objects. Placement can change the tool vector that the length correction starts from, so
 * the outline methods save and restore it. Copies create their own parts, so assemblies do not
 * share any.
 */
#include "tools/library/NCOutilLibElement.h"

#include "core/files/NCFileListe.h"
#include "core/preferences/NCTolDefautLib.h"
#include "geometry/profiles/ValeursFinies.h"
#include "scene/objects/NCObjetCol.h"
#include "geometry/profiles/NCProfilEvolue.h"
#include "tools/factory/CreeOutil.h"
#include "tools/kinds/NCOutilAccessoire.h"
#include "tools/library/NCOutilLib.h"
#include "tools/model/NCOutil.h"
#include "tools/model/NCOutilFraisage.h"
#include "tools/model/NCOutilTournage.h"

// The library is only read for its correction modes and is not remembered; SetLib does that.
// Without a library the modes keep their declared defaults and the assembly is not marked
// modified.
NCOutilLibElement::NCOutilLibElement(NCOutilLib* lib)
{
    m_couleurUsinage.Set(15, 0, 0.7f, 0.5f, 0.3f, 50.0f);
    // Default tolerance kinds by index: 0 for the cutting tool's entry, then 5 and 6 twice; the
    // last two entries have no default and start at 0.
    const int types[5] = {0, 5, 6, 5, 6};
    for (int i = 0; i < 5; ++i) m_fTolerances[i] = GetToleranceDefaut(types[i]);
    m_fTolerances[5] = m_fTolerances[6] = 0.0f;
    NCCouleur vert;
    vert.SetRGB(30, 240, 30);
    for (NCObjet& marqueur : m_marqueurs) {
        marqueur.SetTypeAff(0, 2);
        marqueur.SetCouleur(vert);
    }
    if (!lib) return;
    m_nCorrRayon = lib->GetModeCorrectionRayon();
    m_nCorrLongueur = lib->GetModeCorrectionLongueur();
    m_bModifie = true;
}

// The part colours are not freed: they are only pointed to.
NCOutilLibElement::~NCOutilLibElement()
{
    VideParties();
    DetruitObjets();
}

// Resetting the pointers matters to the copy methods, which afterwards fill only the roles the
// source has; the others must read as absent.
void NCOutilLibElement::VideParties()
{
    delete m_pOutil;
    delete m_pAttachement;
    delete m_pRallonge;
    delete m_pAccessoire;
    m_pOutil = m_pAttachement = m_pRallonge = m_pAccessoire = nullptr;
}

// One routine serves both directions, so the names and their order are the same in reading and
// writing. The parts themselves are not exchanged here.
int NCOutilLibElement::Echange(NCFileListe* fichier)
{
    fichier->EchangeCouleur("couleur usinage", m_couleurUsinage);
    EchangeVecteur3DFini(*fichier, "longueur sous broche", m_vLongueurSousBroche);
    // On reading, both offsets start from 0 and not from whatever the assembly held before.
    if (fichier->IsLecture()) m_fDiffAccroche0 = m_fDiffAccroche1 = 0.0f;
    EchangeReelFini(*fichier, "m_diff_accroche0", m_fDiffAccroche0);
    EchangeReelFini(*fichier, "m_diff_accroche1", m_fDiffAccroche1);
    EchangeDoubleFini(*fichier, "Volume de rupture", m_dVolumeRupture);
    fichier->EchangeEntier("corr longueur", m_nCorrLongueur);
    EchangeReelFini(*fichier, "corr longueur manuel x", m_fCorrLongueurManuel[0]);
    EchangeReelFini(*fichier, "corr longueur manuel y", m_fCorrLongueurManuel[1]);
    EchangeReelFini(*fichier, "corr longueur manuel z", m_fCorrLongueurManuel[2]);
    fichier->EchangeEntier("corr rayon", m_nCorrRayon);
    EchangeReelFini(*fichier, "corr rayon manuel", m_fCorrRayonManuel);
    EchangeReelFini(*fichier, "corr tore manuel", m_fCorrToreManuel);
    return 4;
}

void NCOutilLibElement::SetLib(NCOutilLib* lib, int numero)
{
    m_pLib = lib;
    m_nNumero = numero;
    m_nLibDonnee = 1;
}

// Leaves out what belongs to this assembly alone: its library and number, its modified flag, its
// display tolerances and its part colours.
void NCOutilLibElement::CopieReglages(const NCOutilLibElement& autre)
{
    m_nCorrRayon = autre.m_nCorrRayon;
    m_fCorrRayonManuel = autre.m_fCorrRayonManuel;
    m_nCorrLongueur = autre.m_nCorrLongueur;
    for (int i = 0; i < 3; ++i) m_fCorrLongueurManuel[i] = autre.m_fCorrLongueurManuel[i];
    m_fCorrToreManuel = autre.m_fCorrToreManuel;
    m_vLongueurSousBroche = autre.m_vLongueurSousBroche;
    m_vOutil = autre.m_vOutil;
    m_fDiffAccroche0 = autre.m_fDiffAccroche0;
    m_fDiffAccroche1 = autre.m_fDiffAccroche1;
    m_dVolumeRupture = autre.m_dVolumeRupture;
    m_couleurUsinage = autre.m_couleurUsinage;
}

namespace {

// Deliberately without a tolerance: the slightest difference counts as a change.
bool IsEgalExact(const NCVecteur3D& a, const NCVecteur3D& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

// A part of the same code and role as the other's, or none.
NCOutil* NouvellePartie(const NCOutil* source, int role)
{
    return source ? CreeOutil(source->GetType(), role) : nullptr;
}

} // namespace

// The self test is essential, since emptying this assembly first would delete the very parts to be
// copied. The library, the number and the modified flag are not assigned.
NCOutilLibElement& NCOutilLibElement::operator=(const NCOutilLibElement& autre)
{
    if (&autre == this) return *this;
    VideParties();
    // The displays showed the old parts: they are built again on request.
    DetruitObjets();
    // The index in these tables is also the role given to CreeOutil, so both tables must keep the
    // order tool, extension, holder, accessory.
    NCOutil* const sources[4] = {autre.m_pOutil, autre.m_pRallonge, autre.m_pAttachement, autre.m_pAccessoire};
    NCOutil** const places[4] = {&m_pOutil, &m_pRallonge, &m_pAttachement, &m_pAccessoire};
    for (int role = 0; role < 4; ++role) {
        NCOutil* partie = NouvellePartie(sources[role], role);
        // A role that is absent from the source, or whose code makes no part, stays empty.
        if (!partie) continue;
        partie->Copie(sources[role]);
        partie->SetElement(this);
        *places[role] = partie;
    }
    CopieReglages(autre);
    return *this;
}

// Takes the other assembly's parts and settings but keeps the identity of the present cutting
// tool: if this tool has number 5 and the other 12, the new tool is number 5.
void NCOutilLibElement::RemplaceOutils(const NCOutilLibElement& autre)
{
    if (&autre == this) return;
    // The old tool is detached before VideParties so that it survives until its pot, number,
    // tolerance type and reference have been handed on.
    NCOutil* ancien = m_pOutil;
    m_pOutil = nullptr;
    VideParties();
    DetruitObjets();
    NCOutil* const sources[4] = {autre.m_pOutil, autre.m_pRallonge, autre.m_pAttachement, autre.m_pAccessoire};
    NCOutil** const places[4] = {&m_pOutil, &m_pRallonge, &m_pAttachement, &m_pAccessoire};
    for (int role = 0; role < 4; ++role) {
        NCOutil* partie = NouvellePartie(sources[role], role);
        if (!partie) continue;
        partie->CopieParametres(*sources[role]);
        partie->SetElement(this);
        *places[role] = partie;
    }
    CopieReglages(autre);
    // If either side has no cutting tool there is nothing to hand on, and the new tool keeps the
    // values copied to it.
    if (ancien && m_pOutil) {
        m_pOutil->SetPot(ancien->GetPot());
        m_pOutil->SetNum(ancien->GetNum());
        m_pOutil->SetTypeTolerance(ancien->GetTypeTolerance());
        m_pOutil->SetReference(ancien->GetReference());
        m_pOutil->SetModifie(true);
    }
    delete ancien;
}

namespace {

bool PartiesEgales(const NCOutil* a, const NCOutil* b)
{
    // Two absent parts are equal; one absent and one present are not.
    if (!a || !b) return a == b;
    return a->GetType() == b->GetType() && a->IsEgal(b);
}

} // namespace

// An assembly without a cutting tool equals nothing, not even itself. The machining colour, the
// tool vector and the manual torus correction are not compared.
bool NCOutilLibElement::IsEgal(const NCOutilLibElement& autre) const
{
    if (!m_pOutil || !autre.m_pOutil) return false;
    if (!PartiesEgales(m_pOutil, autre.m_pOutil) || !PartiesEgales(m_pRallonge, autre.m_pRallonge) ||
        !PartiesEgales(m_pAttachement, autre.m_pAttachement) || !PartiesEgales(m_pAccessoire, autre.m_pAccessoire))
        return false;
    if (!IsEgalExact(m_vLongueurSousBroche, autre.m_vLongueurSousBroche)) return false;
    if (m_fDiffAccroche0 != autre.m_fDiffAccroche0 || m_fDiffAccroche1 != autre.m_fDiffAccroche1) return false;
    if (m_dVolumeRupture != autre.m_dVolumeRupture) return false;
    if (m_nCorrRayon != autre.m_nCorrRayon || m_nCorrLongueur != autre.m_nCorrLongueur) return false;
    // Manual values count only in the mode that uses them: manual radii of 5 and 6 still compare
    // equal when both assemblies are in mode 1.
    if (m_nCorrRayon == 4 && m_fCorrRayonManuel != autre.m_fCorrRayonManuel) return false;
    if (m_nCorrLongueur == 3) {
        for (int i = 0; i < 3; ++i)
            if (m_fCorrLongueurManuel[i] != autre.m_fCorrLongueurManuel[i]) return false;
    }
    return true;
}

// Takes ownership of the part; none empties the place. Installing the part already there must do
// nothing, otherwise it would be deleted and then kept.
void NCOutilLibElement::Installe(NCOutil*& place, NCOutil* partie)
{
    if (place == partie) return;
    delete place;
    place = partie;
    if (partie) partie->SetElement(this);
}

// The display object is refreshed only if it already exists. Without a tool it is emptied but
// kept, whereas the extension's and the holder's are deleted.
void NCOutilLibElement::SetOutil(NCOutil* outil)
{
    Installe(m_pOutil, outil);
    if (!m_pObjetOutil) return;
    if (!m_pOutil) {
        m_pObjetOutil->Vider();
        return;
    }
    ConstruitObjet(m_pOutil, m_pObjetOutil, Couleur(m_pCouleurCoupant), Couleur(m_pCouleurNonCoupant));
    // Records the tolerance that goes with the geometry just built.
    m_fTolerances[0] = m_pOutil->GetTolerance();
    if (m_pOutil->GetFamille() == NCOutil::FAMILLE_Fraisage) m_pObjetOutil->SetPosition(m_pObjetOutil->GetPosition());
}

// Shared by the extension and the holder. They have no cutting zone to tell apart, so one colour
// is passed for both.
void NCOutilLibElement::InstallePartie(NCOutil*& place, NCOutil* partie, NCObjetCol*& objet, const NCCouleur* couleur)
{
    Installe(place, partie);
    if (!place) {
        delete objet;
        objet = nullptr;
        return;
    }
    if (!objet) return;
    // The new part's profile is built before its display object.
    place->ConstruitProfil();
    ConstruitObjet(place, objet, Couleur(couleur), Couleur(couleur));
}

void NCOutilLibElement::SetRallonge(NCOutil* rallonge)
{
    InstallePartie(m_pRallonge, rallonge, m_pObjetRallonge, m_pCouleurRallonge);
}

void NCOutilLibElement::SetAttachement(NCOutil* attachement)
{
    InstallePartie(m_pAttachement, attachement, m_pObjetAttachement, m_pCouleurAttachement);
}

// Installing an accessory builds no display object here; only removing it deletes the existing
// one.
void NCOutilLibElement::SetAccessoire(NCOutil* accessoire)
{
    Installe(m_pAccessoire, accessoire);
    if (m_pAccessoire) return;
    delete m_pObjetAccessoire;
    m_pObjetAccessoire = nullptr;
}

void NCOutilLibElement::SetOutilEtAttachement(NCOutil* outil, NCOutil* attachement)
{
    SetOutil(outil);
    SetAttachement(attachement);
}

void NCOutilLibElement::SetOutils(NCOutil* outil, NCOutil* rallonge, NCOutil* attachement)
{
    SetOutil(outil);
    SetRallonge(rallonge);
    SetAttachement(attachement);
}

// Keeps the addresses, not copies: the four colours must outlive the assembly. Nothing is redrawn
// here.
void NCOutilLibElement::SetCouleursParties(NCCouleur* attachement, NCCouleur* rallonge, NCCouleur* coupant,
                                           NCCouleur* nonCoupant)
{
    m_pCouleurAttachement = attachement;
    m_pCouleurRallonge = rallonge;
    m_pCouleurCoupant = coupant;
    m_pCouleurNonCoupant = nonCoupant;
}

namespace {

// Gauge length of a present part that has a profile; 0 otherwise.
float Jauge(NCOutil* partie) { return partie ? partie->GetLongueurJauge() : 0.0f; }

bool IsFraisage(const NCOutil* outil) { return outil && outil->GetFamille() == NCOutil::FAMILLE_Fraisage; }

} // namespace

// Adds up the stack along Z, the accessory not included: a tool of 50, an extension of 30 and a
// holder of 70 with offsets 2 and -1 give (0, 0, 151).
void NCOutilLibElement::CalculeLongueurSousBroche()
{
    m_vLongueurSousBroche.Set(0.0f, 0.0f, m_fDiffAccroche1 + m_fDiffAccroche0);
    m_vLongueurSousBroche.z += Jauge(m_pOutil) + Jauge(m_pRallonge) + Jauge(m_pAttachement);
}

// Recomputes the spindle vector by family: the sum of the gauge lengths for milling, the offsets
// of tool and holder for turning, zero for the others. Values set through SetLongueurSousBroche
// are therefore replaced. Nothing happens without a cutting tool.
void NCOutilLibElement::MiseAJourOutil()
{
    if (!m_pOutil) return;
    const NCVecteur3D ancienne = m_vLongueurSousBroche;
    m_vLongueurSousBroche.Set(0.0f, 0.0f, 0.0f);
    if (IsFraisage(m_pOutil)) {
        // Cleared before the sum, so that a milling assembly measures exactly its gauge lengths.
        m_fDiffAccroche0 = m_fDiffAccroche1 = 0.0f;
        CalculeLongueurSousBroche();
    } else if (m_pOutil->GetFamille() == NCOutil::FAMILLE_Tournage) {
        m_vLongueurSousBroche = m_pOutil->GetDecalage();
        if (m_pAttachement) m_vLongueurSousBroche += m_pAttachement->GetDecalage();
    }
    PlaceObjetsGraphiques();
    // The flag is only ever raised here; an unchanged vector leaves it as it was.
    if (!IsEgalExact(m_vLongueurSousBroche, ancienne)) m_bModifie = true;
}

// The second offset belongs to the tool only when no extension stands in between: a tool of 60
// with offsets 2 and 3 gives 65 alone and 62 with an extension.
float NCOutilLibElement::GetLongueurSortie()
{
    float longueur = m_fDiffAccroche0 + Jauge(m_pOutil);
    if (!m_pRallonge) longueur += m_fDiffAccroche1;
    return longueur;
}

// Mode 3 returns the manual vector as it is, without going through the accessory. Mode 0 starts
// from the tool vector, less the nose vector for a turning tool; mode 2 applies to milling only;
// anything else starts from zero, which an accessory still turns into minus its origin.
NCVecteur3D NCOutilLibElement::GetCorrectionLongueur() const
{
    if (m_nCorrLongueur == 3)
        return NCVecteur3D(m_fCorrLongueurManuel[0], m_fCorrLongueurManuel[1], m_fCorrLongueurManuel[2]);
    NCVecteur3D v(0.0f, 0.0f, 0.0f);
    if (m_nCorrLongueur == 0) {
        const auto* tour = dynamic_cast<const NCOutilTournage*>(m_pOutil);
        v = tour ? m_vOutil - tour->GetVecteurNez() : m_vOutil;
    } else if (m_nCorrLongueur == 2) {
        // Moves the point up from the tip by the bout radius: a Z of 120 with a radius of 5 gives
        // 115.
        const auto* fraise = dynamic_cast<const NCOutilFraisage*>(m_pOutil);
        if (IsFraisage(m_pOutil) && fraise)
            v = NCVecteur3D(m_vOutil.x, m_vOutil.y, m_vOutil.z - fraise->GetRayonBout());
    }
    // Through an accessory the vector is turned by its placement and its origin subtracted.
    if (const auto* accessoire = dynamic_cast<const NCOutilAccessoire*>(m_pAccessoire))
        v = -accessoire->GetMiseEnPosition().GetRepere().TransformePoint(-v);
    return v;
}

// Mode 0 gives none and mode 4 the manual value. Any other mode takes the radius from the tool:
// the full radius for milling, the bout radius for turning, 0 for other kinds or no tool.
float NCOutilLibElement::GetCorrectionRayon() const
{
    if (m_nCorrRayon == 0) return 0.0f;
    if (m_nCorrRayon == 4) return m_fCorrRayonManuel;
    if (const auto* fraise = dynamic_cast<const NCOutilFraisage*>(m_pOutil)) return fraise->GetRayon();
    if (const auto* tour = dynamic_cast<const NCOutilTournage*>(m_pOutil)) return tour->GetRayonBout();
    return 0.0f;
}

// Marks the assembly modified even when the value is the same, unlike MiseAJourOutil.
void NCOutilLibElement::SetLongueurSousBroche(const NCVecteur3D& longueur)
{
    m_vLongueurSousBroche = longueur;
    m_bModifie = true;
}

// Takes effect only in length mode 3, which is set separately, and leaves the modified flag to the
// caller.
void NCOutilLibElement::SetCorrectionLongueurManuel(const NCVecteur3D& v)
{
    m_fCorrLongueurManuel[0] = v.x;
    m_fCorrLongueurManuel[1] = v.y;
    m_fCorrLongueurManuel[2] = v.z;
}

// Parts can be edited directly without the assembly being told, so their own flags are asked as
// well.
bool NCOutilLibElement::IsModifie() const
{
    if (m_bModifie) return true;
    return (m_pOutil && m_pOutil->IsModifie()) || (m_pAttachement && m_pAttachement->IsModifie()) ||
           (m_pRallonge && m_pRallonge->IsModifie());
}

// Outline of extension and holder together, without the cutting tool. The target is emptied first;
// false means fewer than two elements, hence no usable outline.
bool NCOutilLibElement::GetProfilPorteOutil(int type, NCProfilEvolue& cible)
{
    cible.RAZ();
    // The parts are placed for the outline; the tool vector the engines read stays.
    const NCVecteur3D vecteur = m_vOutil;
    PlaceObjetsGraphiques();
    m_vOutil = vecteur;
    const NCProfilEvolue* rallonge = m_pRallonge ? m_pRallonge->GetProfil(type) : nullptr;
    if (rallonge) cible.Copie(*rallonge);
    const NCProfilEvolue* attachement = m_pAttachement ? m_pAttachement->GetProfil(type) : nullptr;
    if (attachement && cible.GetNombre() > 0) {
        // The envelope is written into cible, so its first operand has to be a separate copy.
        const NCProfilEvolue premier(cible);
        cible.EnveloppeProfils(&premier, attachement);
    } else if (attachement) {
        cible.Copie(*attachement);
    }
    return cible.GetNombre() > 1;
}

namespace {

// The tool's own profile from the end of its last cutting stretch to the end of the chain,
// starting on the axis.
void QueueProfil(const NCProfilEvolue& profil, NCProfilEvolue& cible)
{
    UINT premier = 0, dernier = 0, fin = 0;
    bool trouve = false;
    // Runs through the stretches until none is left, so fin ends on the last one. With stretches 1
    // to 3 and 5 to 6 in a chain of 9 elements, fin is 6 and elements 7 and 8 are appended below.
    for (UINT k = 0; profil.ChercheZone(k, 0, premier, dernier); ++k) {
        fin = dernier;
        trouve = true;
    }
    // Without a cutting stretch the target is left untouched.
    if (!trouve) return;
    const NCVecteur2D depart = profil.At(fin).GetPointFin();
    cible.AjoutePoint(0.0f, depart.y, 1);
    cible.AjoutePoint(depart.x, depart.y, 1);
    for (UINT i = fin + 1; i < profil.GetNombre(); ++i) cible.AjouteElement(profil.At(i));
}

// A part's own profile raised by its position in the stack; none without a profile.
bool ProfilPlace(NCOutil* partie, NCProfilEvolue& cible)
{
    const NCProfilEvolue* propre = partie ? partie->GetProfilOutil() : nullptr;
    if (!propre || propre->GetNombre() == 0) return false;
    // Working on a copy keeps the part's own profile at its origin. The profile's Y is the
    // spindle's Z, and the position is only current after PlaceObjetsGraphiques.
    cible.Copie(*propre);
    cible.TranslateY(partie->GetPosition().z);
    return true;
}

} // namespace

// The caller owns the returned profile and must delete it. None is returned for anything but a
// milling tool, when neither portion is asked for, or when the outline comes out empty.
NCProfilEvolue* NCOutilLibElement::GetProfilNonCoupant(float distance, bool avecOutil, bool avecAttachements)
{
    if (!IsFraisage(m_pOutil) || (!avecOutil && !avecAttachements)) return nullptr;
    auto* resultat = new NCProfilEvolue;
    // The tool is asked first for its own tail at the given distance; only if it has none is the
    // tail cut from its profile, and the distance then plays no part.
    if (avecOutil && !m_pOutil->GetQueueNonCoupante(distance, *resultat)) {
        if (const NCProfilEvolue* propre = m_pOutil->GetProfilOutil()) QueueProfil(*propre, *resultat);
    }
    if (avecAttachements) {
        const NCVecteur3D vecteur = m_vOutil;
        PlaceObjetsGraphiques();
        m_vOutil = vecteur;
        for (NCOutil* partie : {m_pRallonge, m_pAttachement}) {
            NCProfilEvolue place;
            if (!ProfilPlace(partie, place)) continue;
            // The first outline found is taken over whole, as there is nothing yet to envelop it
            // with.
            if (resultat->GetNombre() == 0) {
                resultat->Copie(place);
                continue;
            }
            const NCProfilEvolue avant(*resultat);
            resultat->EnveloppeProfils(&avant, &place);
        }
    }
    if (resultat->GetNombre() > 0) return resultat;
    delete resultat;
    return nullptr;
}

// The head number is the cutting tool's pot; 0 may also mean that there is no tool.
int NCOutilLibElement::GetNumeroTete() const { return m_pOutil ? int(m_pOutil->GetPot()) : 0; }
