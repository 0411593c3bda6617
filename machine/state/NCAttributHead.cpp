/*
 * Links a spindle head's state to the tool assembly it carries, reaching the assembly only through
 * a table of function pointers shared by the heads. SetOutil records the assembly and makes the
 * head follow its display properties; drawing and box queries then go through the table with the
 * head's global frame. A master head is left out of drawing and is the only kind that reports a
 * box.
 */
#include "machine/state/NCAttributHead.h"

#include "machine/model/NCMachineEntite.h"
#include "machine/state/NCAttributEntite.h"
#include "scene/gl/NCGL.h"

namespace {

// One table for the whole program, replaced as a whole by SetFonctionsOutil. A pointer in it may
// be null, so it is tested before each call here; users of GetFonctionsOutil need the same test.
NCFonctionsOutilEtat s_outil;

NCObjetGraphique* Graphique(NCOutilLibElement* outil)
{
    return outil && s_outil.graphique ? s_outil.graphique(outil) : nullptr;
}

} // namespace

void NCAttributHead::SetFonctionsOutil(const NCFonctionsOutilEtat& fonctions) { s_outil = fonctions; }

const NCFonctionsOutilEtat& NCAttributHead::GetFonctionsOutil() { return s_outil; }

NCAttributHead::NCAttributHead() : NCAttribut(HEAD) {}

NCAttributHead::NCAttributHead(const NCAttributHead& autre) : NCAttributHead() { *this = autre; }

NCAttributHead::~NCAttributHead() = default;

NCAttributHead& NCAttributHead::operator=(const NCAttributHead& autre)
{
    if (&autre == this) return *this;
    NCAttribut::operator=(autre);
    m_bTeteCourante = autre.m_bTeteCourante;
    SetOutil(autre.m_nReference, autre.m_bPresent, autre.m_nReference2, autre.m_pOutil);
    m_nCanal = autre.m_nCanal;
    m_bTeteMaitre = autre.m_bTeteMaitre;
    return *this;
}

void NCAttributHead::CopieEtat(const NCAttribut& autre)
{
    NCAttribut::CopieEtat(autre);
    if (autre.GetType() != HEAD) return;
    const NCAttributHead& h = static_cast<const NCAttributHead&>(autre);
    m_bTeteCourante = h.m_bTeteCourante;
    m_nReference = h.m_nReference;
    m_bPresent = h.m_bPresent;
    m_nReference2 = h.m_nReference2;
    m_pOutil = h.m_pOutil;
    // The head follows the same properties as the assembly; its own without one.
    NCObjetGraphique* g = Graphique(m_pOutil);
    if (g && g->IsPartage())
        PartageProprietes(g);
    else
        LibereProprietes();
    m_nCanal = h.m_nCanal;
}

int NCAttributHead::SetOutil(int reference, unsigned char present, int reference2, NCOutilLibElement* outil)
{
    m_nReference = reference;
    m_bPresent = present;
    m_nReference2 = reference2;
    m_pOutil = outil;
    if (!outil) {
        // The tool's element may go with its library: the head keeps its display on its own.
        GardeProprietes();
        return 0;
    }
    // Without an installed graphique function no properties are attached, yet the result is still
    // 1: it tells that an assembly was given, not that its display was found.
    if (NCObjetGraphique* g = Graphique(outil)) AttacheProprietes(g);
    return 1;
}

void NCAttributHead::MetAJourProprietes()
{
    if (NCObjetGraphique* g = Graphique(m_pOutil)) AttacheProprietes(g);
}

void NCAttributHead::MetAJourRepereOutil() { m_repere = NCRepere3D(); }

void NCAttributHead::SetActifChaine(bool actif)
{
    // The mounting element is looked for first, so that nothing is changed when there is none.
    // With carriers A, B, mounting M, then C, the flag is set on A, B and M; C and the head itself
    // keep theirs.
    NCAttribut* montage = nullptr;
    for (NCAttribut* a = m_pSupport; a && !montage; a = a->GetSupport())
        if (a->GetType() == ENTITE) {
            const NCMachineEntite* e = static_cast<NCAttributEntite*>(a)->GetEntite();
            if (e && e->IsMontage()) montage = a;
        }
    if (!montage) return;
    for (NCAttribut* a = m_pSupport; a; a = a->GetSupport()) {
        a->SetActif(actif);
        if (a == montage) break;
    }
}

NCListeD<NCObjetGraphique*>* NCAttributHead::GetListeObjets()
{
    // Null means no assembly or no installed function, so callers test for it. Otherwise the list
    // is new and the caller deletes it, as Dessiner does.
    if (!m_pOutil || !s_outil.objets) return nullptr;
    NCObjetGraphique* objets[4] = {};
    s_outil.objets(m_pOutil, objets);
    auto* liste = new NCListeD<NCObjetGraphique*>;
    for (NCObjetGraphique* o : objets)
        if (o) *liste->AjouteElement() = o;
    return liste;
}

void NCAttributHead::Dessiner(NCGL* scene)
{
    if (!scene || !m_bActif || m_bTeteMaitre || !m_pOutil || !IsAffiche(scene->GetNumeroVue())) return;
    NCListeD<NCObjetGraphique*>* objets = GetListeObjets();
    if (!objets) return;
    for (NCNoeudListeD<NCObjetGraphique*>* n = objets->GetPremier(); n; n = n->Suivant())
        DessineDans(scene, n->valeur, m_repereGlobal, true);
    delete objets;
}

bool NCAttributHead::GetBoiteVue(int vue, NCVecteur3D& min, NCVecteur3D& max, bool global)
{
    // The box is made empty before the tests, so a false return at the next line leaves inverted
    // bounds rather than stale ones.
    min.SetInfini();
    max.SetMoinsInfini();
    if (!m_bTeteMaitre || !m_pOutil || !m_bActif || !IsAffiche(vue) || !s_outil.boite) return false;
    if (!s_outil.boite(m_pOutil, min, max)) return false;
    if (global) PlaceBoite(min, max, m_repereGlobal);
    return true;
}
