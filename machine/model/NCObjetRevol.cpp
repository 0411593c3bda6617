/*
 * Builds the envelope that an object sweeps when it turns about the axis of the motorised element
 * carrying it. Definit names the object, then Prepare loads earlier envelopes from the cache file,
 * lets Initialise find the source, the carrier and their frames, and calls Calcule, which reuses a
 * cached envelope or revolves the source. MetAJour repeats the last step after the state has
 * moved, and Sauve writes the envelopes used back to disk. Calcule reads its source and frames
 * from members, so these must be set before it runs.
 */
#include "machine/model/NCObjetRevol.h"

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>

#include "core/preferences/NCTolDefautLib.h"
#include "geometry/profiles/NCProfilEvolue.h"
#include "machine/model/NCLiaison.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/state/NCAttributEntite.h"
#include "machine/state/NCAttributHead.h"
#include "machine/state/NCAttributMep.h"
#include "machine/state/NCEtat.h"
#include "machine/state/RequetesEtat.h"
#include "platform/win32/FichierSortie.h"
#include "platform/win32/OuvreFichier.h"
#include "scene/sets/NCObjetElement.h"
#include "scene/sets/NCObjetSet.h"
#include "services/filesystem/NCFileSystem.h"
#include "services/paths/OperationsFichier.h"

namespace {

// Tolerance for deciding that two relative placements are the same; a larger difference makes
// Calcule build another envelope.
constexpr float TolerancePlacement = 0.00001f;
constexpr int FAMILLE_FRAISAGE = 1;

// The modification time of a file as the cache stores it; false when it cannot be had.
bool Date(const CString& chemin, int32_t& date)
{
    // The time is narrowed to four bytes here for both writing and checking, so Sauve and Charge
    // compare like with like.
    time_t t = 0;
    if (!DateFichier(chemin.c_str(), t)) return false;
    date = int32_t(t);
    return true;
}

bool LitEntier(FILE* f, int32_t& n) { return std::fread(&n, sizeof n, 1, f) == 1; }

// A frame takes 16 raw doubles, 128 bytes, in the layout EcritRepere writes; the two must change
// together. On a short read the frame is left as it was.
bool LitRepere(FILE* f, NCRepere3D& repere)
{
    double g[16];
    if (std::fread(g, sizeof g, 1, f) != 1) return false;
    repere.SetMatriceGLd(g);
    return true;
}

void EcritRepere(FichierSortie& f, const NCRepere3D& repere)
{
    double g[16];
    repere.GetMatriceGLd(g);
    std::fwrite(g, sizeof g, 1, f.GetFlux());
}

// The set held by a stock or fixture attribute; null for another attribute, or when the object
// held is not a set.
NCObjetSet* EnsembleObjet(NCAttribut* attribut)
{
    if (auto* brut = dynamic_cast<NCAttributBrut*>(attribut)) return dynamic_cast<NCObjetSet*>(brut->GetObjet());
    if (auto* bride = dynamic_cast<NCAttributBride*>(attribut)) return dynamic_cast<NCObjetSet*>(bride->GetObjet());
    return nullptr;
}

} // namespace

NCObjetRevol::NCObjetRevol()
{
    // Starting tolerances only: SetSource replaces them with those of the source set, or with
    // other defaults for a head.
    InitToleranceDefaut(m_fToleranceProfil, 11);
    InitToleranceDefaut(m_fToleranceRevolution, 12);
}

NCObjetRevol::NCObjetRevol(const NCObjetRevol& autre) : NCObjetRevol() { Copie(autre); }

NCObjetRevol& NCObjetRevol::Copie(const NCObjetRevol& autre)
{
    if (&autre == this) return *this;
    // The name, the cached envelopes, the frames and the computed flag are not taken over. A newly
    // constructed copy therefore has no cache file, and its first Calcule finds no entry to reuse.
    Copier(const_cast<NCObjetRevol&>(autre), false);
    m_nType = autre.m_nType;
    m_nIndice = autre.m_nIndice;
    m_nMachine = autre.m_nMachine;
    m_nIndiceElement = autre.m_nIndiceElement;
    m_pSource = autre.m_pSource;
    m_pSourcePrecedente = autre.m_pSourcePrecedente;
    m_pElementRotatif = autre.m_pElementRotatif;
    m_pAttribut = autre.m_pAttribut;
    m_pAttributElement = autre.m_pAttributElement;
    m_bActif = autre.m_bActif;
    m_fToleranceProfil = autre.m_fToleranceProfil;
    m_fToleranceRevolution = autre.m_fToleranceRevolution;
    return *this;
}

NCObjetRevol::~NCObjetRevol() = default;

// Clears the geometry shown but not m_cache, so Calcule can call it just before copying from a
// cached entry. The index of -1 says that no entry is shown, which makes the next match copy its
// geometry again.
void NCObjetRevol::Vide()
{
    Vider();
    GetTableCouleurs().Vide();
    m_nElementUtilise = -1;
}

void NCObjetRevol::Definit(const CString& nom, int type, int indice, int machine)
{
    Vide();
    m_nType = type;
    m_nIndice = indice;
    m_nMachine = machine;
    m_bCalcule = false;
    m_pSource = m_pSourcePrecedente = nullptr;
    m_pElementRotatif = nullptr;
    m_pAttribut = m_pAttributElement = nullptr;
    m_nom = nom;
    // The name doubles as the path whose date validates the cache, so the cache file lies beside
    // it: "a.geo" with type 2 and index 3 gives "a.geo_2_3_rev".
    m_fichierCache.Format("%s_%d_%d_rev", nom.c_str(), type, indice);
}

// Sets m_pSource from the attribute according to m_nType: a tool for TETE, an NCObjetSet for
// ELEMENT, BRUT and BRIDE, null for other types. Later static casts rely on this pairing, so a new
// type must be handled here and in Calcule, SetCouleurs and ObjetsOutil alike.
void NCObjetRevol::SetSource()
{
    m_pSource = nullptr;
    if (!m_pAttribut) return;
    NCObjetSet* ensemble = nullptr;
    switch (m_nType) {
    case ELEMENT:
        if (auto* a = dynamic_cast<NCAttributEntite*>(m_pAttribut)) ensemble = a->GetEntite();
        break;
    case BRUT:
    case BRIDE: ensemble = EnsembleObjet(m_pAttribut); break;
    case TETE:
        if (auto* tete = dynamic_cast<NCAttributHead*>(m_pAttribut)) m_pSource = tete->GetOutil();
        InitToleranceDefaut(m_fToleranceProfil, 5);
        InitToleranceDefaut(m_fToleranceRevolution, 6);
        return;
    default: return;
    }
    if (!ensemble) return;
    m_pSource = ensemble;
    m_fToleranceProfil = ensemble->GetTolerance();
    m_fToleranceRevolution = ensemble->GetToleranceRevol();
}

// Returns false when there is no usable rotary carrier or no source, and Prepare then skips
// Calcule. The geometry is cleared first, so a failure leaves nothing of the former envelope.
bool NCObjetRevol::Initialise(NCEtat* etat)
{
    Vide();
    m_pSource = m_pSourcePrecedente = nullptr;
    m_pAttribut = etat ? ChercheAttributType(etat, m_nIndice, m_nType) : nullptr;
    NCEtatMachine* machine = etat ? etat->GetEtatMachine(UINT(m_nMachine)) : nullptr;
    if (!m_pAttribut || !machine) return false;
    SetSource();
    // The first element with a motor from the object's element (or its carrier's) upwards.
    NCAttribut* porteur = m_nType == ELEMENT ? m_pAttribut : m_pAttribut->GetSupport();
    auto* attributEntite = dynamic_cast<NCAttributEntite*>(porteur);
    NCMachineEntite* e = attributEntite ? attributEntite->GetEntite() : nullptr;
    while (e && !e->IsMoteur()) e = e->GetParent();
    if (!e) return false;
    // Only the nearest motorised element counts. An object on a linear axis that is itself carried
    // by a rotating one gets no envelope: the search stops at the linear axis and does not go on
    // to its parent.
    if (!e->IsTete() && !e->IsTable() && e->GetLiaison().GetType() != NCLiaison::ROTATION) return false;
    m_pElementRotatif = e;
    m_pAttributElement = machine->GetEntites().ChercheAttribut(e);
    if (!m_pAttributElement) return false;
    // The rank is kept so that MetAJour can look the element's attribute up again in the state it
    // is given.
    m_nIndiceElement = RangAttributType(etat, m_pAttributElement);
    m_repereObjet = m_pAttribut->GetRepereGlobal();
    m_repereElement = m_pAttributElement->GetRepereGlobal();
    m_repereAxe = m_nType == TETE ? m_repereElement : m_repereElement * e->GetLiaison().GetRepereDefinition();
    return m_pSource != nullptr;
}

// Does nothing once an envelope is computed; a moved state must go through MetAJour instead. The
// result tells whether an envelope is available, so it is false for a head with a milling tool,
// and the next call tries again.
bool NCObjetRevol::Prepare(NCEtat* etat)
{
    if (m_bCalcule) return true;
    m_bCalcule = false;
    m_cache.clear();
    // Loaded before Calcule so that a placement already known from disk is found there and not
    // revolved again.
    Charge();
    if (Initialise(etat)) Calcule();
    return m_bCalcule;
}

// Refreshes the frames and recalculates without reading the cache file or searching for the
// carrier again, so it relies on what an earlier Initialise found. If the element's attribute is
// not found, the geometry stays as it was.
void NCObjetRevol::MetAJour(NCEtat* etat)
{
    SetSource();
    if (!m_pSource) {
        Vide();
        return;
    }
    m_pAttributElement = ChercheAttributType(etat, m_nIndiceElement, ELEMENT);
    if (!m_pAttributElement) return;
    m_repereObjet = m_pAttribut->GetRepereGlobal();
    m_repereElement = m_pAttributElement->GetRepereGlobal();
    m_repereAxe = m_repereElement;
    if (m_pElementRotatif && !m_pElementRotatif->IsTete() && !m_pElementRotatif->IsTable())
        m_repereAxe = m_repereElement * m_pElementRotatif->GetLiaison().GetRepereDefinition();
    Calcule();
}

void NCObjetRevol::SetOutil(NCOutilLibElement* outil)
{
    if (m_nType != TETE || outil == m_pSource) return;
    m_pSourcePrecedente = m_pSource;
    m_pSource = outil;
    m_bCalcule = false;
    // ChercheElement compares placements only, never the source, so entries made for the former
    // tool would wrongly match the new one if they were kept.
    m_cache.clear();
    // The envelope is shown as the tool is: it follows the assembly's per-view properties.
    const NCFonctionsOutilEtat& f = NCAttributHead::GetFonctionsOutil();
    NCObjetGraphique* assemblage = outil && f.graphique ? f.graphique(outil) : nullptr;
    if (assemblage)
        PartageProprietes(assemblage);
    else
        LibereProprietes();
}

// Compares the object and the axis as seen from the carrying element, not in global coordinates.
// If all three frames shift together by 100 in X, both relative frames are unchanged and the entry
// still matches; if the object alone slides by 100 on the element, it does not. Returns the index
// of the first match, or -1.
int NCObjetRevol::ChercheElement() const
{
    const NCRepere3D inverse = m_repereElement.InverseOrthonorme();
    const NCRepere3D a = inverse * m_repereObjet;
    const NCRepere3D b = inverse * m_repereAxe;
    for (size_t k = 0; k < m_cache.size(); ++k) {
        const NCObjetRevolElement& c = *m_cache[k];
        const NCRepere3D inverseC = c.m_repereElement.InverseOrthonorme();
        if ((inverseC * c.m_repereObjet).IsEgal(a, TolerancePlacement) &&
            (inverseC * c.m_repereAxe).IsEgal(b, TolerancePlacement))
            return int(k);
    }
    return -1;
}

// The first three objects the tool functions give, null where one is absent or is not an
// NCObjetCol. All three are null without a source or when the function is not installed, so
// callers test each one.
void NCObjetRevol::ObjetsOutil(NCObjetCol* objets[3]) const
{
    objets[0] = objets[1] = objets[2] = nullptr;
    const NCFonctionsOutilEtat& f = NCAttributHead::GetFonctionsOutil();
    if (!m_pSource || !f.objets) return;
    NCObjetGraphique* tous[4] = {nullptr, nullptr, nullptr, nullptr};
    f.objets(static_cast<NCOutilLibElement*>(m_pSource), tous);
    for (int i = 0; i < 3; ++i) objets[i] = dynamic_cast<NCObjetCol*>(tous[i]);
}

// Works on a copy, so the source object is not altered. The copy is taken to global coordinates,
// where m_repereAxe is expressed, its profile about the axis is extracted and turned into points,
// and its pieces are replaced by the surface revolved from them. The result is then brought back
// into the attribute's own frame and added to this object.
void NCObjetRevol::Revolve(NCObjetCol& objet, const NCRepere3D& repere)
{
    NCObjetCol w;
    w.Copier(objet, false);
    w.Transformer(m_pAttribut->GetRepereGlobal() * (repere * objet.GetPosition()));
    NCProfilEvolue profil;
    w.CalculerProfilRevolution(profil, m_repereAxe, false, false);
    std::unique_ptr<NCProfil<NCVecteur2D>> points(profil.Discretise(m_fToleranceProfil));
    w.Vider();
    // At least two points are needed to make a segment to revolve; with fewer, the copy stays
    // empty and adds nothing.
    if (points && points->GetNombre() > 1)
        w.ConstruireRevolution(m_repereAxe.GetOrigine(), m_repereAxe.GetAxeZ(), *points, true, m_fToleranceRevolution);
    w.Transformer(m_pAttribut->GetRepereGlobal().InverseOrthonorme());
    Ajouter(w);
}

void NCObjetRevol::RevolveElement(NCObjetElement& element, const NCRepere3D& repere)
{
    NCObjetCol* objet = element.GetObjetCollision();
    if (!objet) return;
    const NCRepere3D f = repere * element.GetPosition();
    // A profile element with no offset is added as it stands, without extracting and revolving its
    // profile again.
    if (element.GetType() == NCObjetElement::TYPE_PROFIL && f.IsIdentite()) {
        Ajouter(*objet);
        return;
    }
    Revolve(*objet, repere);
}

// Rebuilds the table from the source as it is now, since the cached geometry is stored without
// colours. Each colour enters once, in order of first appearance: red, blue, red gives red, blue.
void NCObjetRevol::SetCouleurs(NCObjetCol& geometrie)
{
    NCTab<NCCouleur>& table = geometrie.GetTableCouleurs();
    table.Vide();
    auto ajoute = [&table](NCObjet& objet) {
        for (int i = 0; i < objet.GetNombreCouleurs(); ++i) {
            const NCCouleur c = objet.GetCouleur(i);
            bool present = false;
            for (UINT k = 0; k < table.GetNombre() && !present; ++k) present = table.GetElements()[k] == c;
            if (!present) *table.AjouteElement() = c;
        }
    };
    if (m_nType == TETE) {
        NCObjetCol* objets[3];
        ObjetsOutil(objets);
        for (NCObjetCol* o : objets)
            if (o) ajoute(*o);
        return;
    }
    auto* ensemble = static_cast<NCObjetSet*>(m_pSource);
    for (UINT i = 0; ensemble && i < ensemble->GetNbElements(); ++i) ajoute(*ensemble->GetElement(i));
}

// Three outcomes: a changed source or an unknown placement builds a new envelope and caches it; a
// known placement other than the one shown is copied from its entry; the one already shown is
// kept. With entries 0 and 1 and entry 1 shown, a match on 0 copies entry 0, while a match on 1
// leaves the geometry alone.
void NCObjetRevol::Calcule()
{
    if (!m_pSource) {
        Vide();
        return;
    }
    const int trouve = ChercheElement();
    if ((m_pSourcePrecedente && m_pSourcePrecedente != m_pSource) || trouve < 0) {
        Vide();
        bool calcule = true;
        if (m_nType == TETE) {
            const NCFonctionsOutilEtat& f = NCAttributHead::GetFonctionsOutil();
            auto* outil = static_cast<NCOutilLibElement*>(m_pSource);
            // A milling tool is already a body of revolution: the head keeps its own geometry.
            if (f.famille && f.famille(outil) == FAMILLE_FRAISAGE) {
                calcule = false;
            } else {
                NCObjetCol* objets[3];
                ObjetsOutil(objets);
                NCObjetGraphique* assemblage = f.graphique ? f.graphique(outil) : nullptr;
                const NCRepere3D placement = assemblage ? assemblage->GetPosition() : NCRepere3D();
                for (NCObjetCol* o : objets)
                    if (o) Revolve(*o, placement);
            }
        } else if (m_nType != PIECE) {
            auto* ensemble = static_cast<NCObjetSet*>(m_pSource);
            for (UINT i = 0; i < ensemble->GetNbElements(); ++i)
                RevolveElement(*ensemble->GetElement(i), ensemble->GetPosition());
        }
        // Stays false for a milling tool, so no entry is added and m_bCalcule is not raised.
        if (calcule) {
            m_bCalcule = true;
            auto element = std::make_unique<NCObjetRevolElement>();
            element->m_repereObjet = m_repereObjet;
            element->m_repereElement = m_repereElement;
            element->m_repereAxe = m_repereAxe;
            element->m_geometrie.Copier(*this, false);
            element->m_geometrie.GetTableCouleurs().Vide();
            // Marks the entry for Sauve, which leaves unmarked ones out of the file.
            element->m_bUtilise = true;
            m_cache.push_back(std::move(element));
            m_nElementUtilise = int(m_cache.size()) - 1;
        }
    } else if (trouve != m_nElementUtilise) {
        Vide();
        NCObjetRevolElement& element = *m_cache[size_t(trouve)];
        element.m_bUtilise = true;
        SetCouleurs(element.m_geometrie);
        Copier(element.m_geometrie, false);
        GetTableCouleurs() = element.m_geometrie.GetTableCouleurs();
        m_bCalcule = true;
        // Set after Vide, which resets the index to -1.
        m_nElementUtilise = trouve;
    }
    SetPosition(NCRepere3D());
    m_pSourcePrecedente = m_pSource;
}

// The old file is deleted first, so when no entry is marked no cache file remains.
bool NCObjetRevol::Sauve()
{
    // A head, or an object read from no file, keeps no cache file.
    if (m_nType == TETE || m_nom.IsEmpty()) return true;
    NCFileSystem().SupprimeFichier(m_fichierCache.c_str());
    int32_t utilises = 0;
    for (const auto& e : m_cache) utilises += e->m_bUtilise ? 1 : 0;
    if (utilises == 0) return true;
    int32_t date = 0;
    // If the date cannot be read, 0 is written; Charge needs a readable date equal to the stored
    // one.
    Date(m_nom, date);
    FichierSortie f;
    if (!f.Ouvre(m_fichierCache.c_str())) return false;
    // The header is 12 bytes, and each entry is three frames of 128 bytes, a 4-byte size and the
    // geometry. Two entries of 1000 and 500 geometry bytes make 12 + 2 * 388 + 1500 = 2288 bytes.
    // Charge reads in this same order, so a change of layout needs a new VERSION_CACHE.
    const int32_t entete[3] = {VERSION_CACHE, date, utilises};
    std::fwrite(entete, sizeof entete, 1, f.GetFlux());
    for (const auto& e : m_cache) {
        if (!e->m_bUtilise) continue;
        EcritRepere(f, e->m_repereObjet);
        EcritRepere(f, e->m_repereElement);
        EcritRepere(f, e->m_repereAxe);
        std::string octets;
        e->m_geometrie.EcrirePieces(octets);
        const int32_t taille = int32_t(octets.size());
        std::fwrite(&taille, sizeof taille, 1, f.GetFlux());
        std::fwrite(octets.data(), 1, octets.size(), f.GetFlux());
    }
    return f.Termine();
}

bool NCObjetRevol::Charge()
{
    if (m_nType == TETE || m_nom.IsEmpty()) return true;
    FILE* f = OuvreFichier(m_fichierCache.c_str(), "rb");
    if (!f) return false;
    // Entries are gathered apart and join m_cache only when the whole file has been read, so a
    // truncated file adds none of them.
    std::vector<std::unique_ptr<NCObjetRevolElement>> lus;
    int32_t version = 0, date = 0, nombre = 0, actuelle = 0;
    // The order matters: each test stops the chain, so a file of another version is not read past
    // its first number, and a source file changed since the save makes the cache unusable.
    bool bon = LitEntier(f, version) && version == VERSION_CACHE && LitEntier(f, date) && Date(m_nom, actuelle) &&
               date == actuelle && LitEntier(f, nombre) && nombre >= 0;
    for (int32_t i = 0; bon && i < nombre; ++i) {
        auto e = std::make_unique<NCObjetRevolElement>();
        int32_t taille = 0;
        bon = LitRepere(f, e->m_repereObjet) && LitRepere(f, e->m_repereElement) && LitRepere(f, e->m_repereAxe) &&
              LitEntier(f, taille) && taille >= 0;
        if (!bon) break;
        std::string octets(size_t(taille), '\0');
        size_t position = 0;
        bon = std::fread(octets.data(), 1, octets.size(), f) == octets.size() &&
              e->m_geometrie.LirePieces(reinterpret_cast<const unsigned char*>(octets.data()), octets.size(), position,
                                        true, false);
        if (bon) lus.push_back(std::move(e));
    }
    // Reached on success and on failure alike, since the loop leaves by break and not by return.
    std::fclose(f);
    if (!bon) return false;
    for (auto& e : lus) m_cache.push_back(std::move(e));
    return true;
}
