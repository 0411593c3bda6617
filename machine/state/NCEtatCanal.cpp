/*
 * Keeps the modal values of one channel and moves them between states at three depths: operator=,
 * Restaure and CopieEtat, the last two built on the first's shared routine, CopieMembres. Macro
 * variables are held by shared pointers, so a copy costs little and a write clones the touched
 * variable first through VariableModifiable. The list returned by GetMacroVars is only a view of
 * raw pointers, emptied whenever the variables behind it are replaced. The spindle calculations
 * read the channel position, so their result holds only for the register values of that moment.
 */
#include "machine/state/NCEtatCanal.h"

#include <cstring>
#include <strings.h>

#include "machine/values/CMacroVar.h"
#include "machine/state/NCFiltreRecords.h"

// Both owned objects exist before any assignment: the copy constructor delegates here because
// CopieMembres writes through these pointers.
NCEtatCanal::NCEtatCanal() : m_pCorrLongueur(new NCCorrLongueur), m_pMacroVars(new NCListeTabFixe<CMacroVar*>(100))
{
    m_avance.m_nUnite = 13;
    m_avance.m_nMode = 13;
}

// The filter is still null during this assignment, so the variables are shared and the tool frame
// stays at its default.
NCEtatCanal::NCEtatCanal(const NCEtatCanal& autre) : NCEtatCanal() { *this = autre; }

NCEtatCanal::~NCEtatCanal()
{
    delete m_pMacroVars;
    delete m_pCorrLongueur;
}

void NCEtatCanal::VideMacroVars()
{
    m_variables.clear();
    m_pMacroVars->Vide();
}

CMacroVar* NCEtatCanal::VariableModifiable(size_t i)
{
    // The reference reaches the slot itself, so the clone replaces the shared pointer in this
    // state while the other owners keep the old object. The index must be below the slot count.
    std::shared_ptr<CMacroVar>& v = m_variables[i];
    if (v && v.use_count() > 1) v = std::make_shared<CMacroVar>(*v);
    return v.get();
}

NCListeMacroVar& NCEtatCanal::GetMacroVars()
{
    // The view is rebuilt on each call because a clone changes the address of a variable. Its
    // pointers may be written through until this state is next copied from or assigned.
    m_pMacroVars->Vide();
    for (size_t i = 0; i < m_variables.size(); ++i) *m_pMacroVars->AjouteElement() = VariableModifiable(i);
    return *m_pMacroVars;
}

void NCEtatCanal::AffecteVariable(const CValeur& valeur)
{
    const char* nom = valeur.GetNom();
    for (size_t i = 0; i < m_variables.size(); ++i) {
        // The search reads through a const pointer so that a shared variable is not cloned for a
        // mere comparison.
        const CMacroVar* v = m_variables[i].get();
        for (int k = 0; v && k < v->GetNombreElements(); ++k) {
            const CValeur* e = v->GetElement(k);
            if (e && std::strcmp(e->GetNom(), nom) == 0) {
                // The element is fetched again by index: e may belong to the object shared with
                // other states, and writing there would change them too.
                VariableModifiable(i)->GetElement(k)->SetValeur(valeur);
                return;
            }
        }
    }
}

// With slots A, (emptied), C, a new variable takes index 1 and the vector does not grow. The slot
// receives a new object, so a state still sharing the emptied one is unaffected.
void NCEtatCanal::AjouteMacroVar(const CMacroVar& variable)
{
    for (std::shared_ptr<CMacroVar>& v : m_variables) {
        if (v && v->GetNombreElements() > 0) continue;
        v = std::make_shared<CMacroVar>(variable);
        return;
    }
    m_variables.push_back(std::make_shared<CMacroVar>(variable));
}

void NCEtatCanal::SupprimeMacroVar(const char* nom)
{
    for (size_t i = 0; i < m_variables.size(); ++i) {
        const CMacroVar* v = m_variables[i].get();
        // An emptied slot is passed over, otherwise a deleted variable could match again and hide
        // a live one of the same name further on.
        if (!v || v->GetNombreElements() == 0) continue;
        const CValeur& n = v->GetNomComplet();
        const char* texte = n.IsTexte() ? n.GetChaine() : "";
        const bool egal = n.IsMajuscules() ? strcasecmp(texte, nom) == 0 : std::strcmp(texte, nom) == 0;
        if (!egal) continue;
        // Cloning before the release keeps the elements alive in the states that share this
        // variable. The slot stays in place, so the indices of the others do not move.
        VariableModifiable(i)->LibereElements();
        return;
    }
}

// The radius is the register value plus m_valeur2, and m_valeur3 caps the result. With m_vitesse
// 100 and radius 50 the speed is 100000 / 314.16 = 318.3; an m_valeur3 of 300 brings it down to
// 300.
float NCEtatCanal::CalculeVitesseBroche() const
{
    const NCVitesseBroche& b = m_broche;
    float rayon = b.m_nRegistre >= 0 ? m_position.Get(UINT(b.m_nRegistre)) : 0.0f;
    if (b.m_valeur2.IsDefinie()) rayon += b.m_valeur2.GetFloat();
    float vitesse = b.m_valeur3.IsDefinie() ? b.m_valeur3.GetFloat() : 0.0f;
    // A radius near zero would make the quotient explode; there, or without m_vitesse, the speed
    // stays at m_valeur3, or 0 when that is undefined.
    if (b.m_vitesse.IsDefinie() && rayon > 0.01f) {
        vitesse = b.m_vitesse.GetFloat() * 1000.0f / (2.0f * 3.1415927f * rayon);
        if (b.m_valeur3.IsDefinie() && b.m_valeur3.GetFloat() < vitesse) vitesse = b.m_valeur3.GetFloat();
    }
    return vitesse;
}

// Inverse of CalculeVitesseBroche: m_vitesse 100 and m_valeur3 318.3 give radius 50. Subtracting
// m_valeur2 turns it into a register value, so an offset of 10 gives 40.
float NCEtatCanal::GetRayonVitesseMax() const
{
    const NCVitesseBroche& b = m_broche;
    if (!b.m_vitesse.IsDefinie() || !b.m_valeur3.IsDefinie()) return 1e6f;
    float r = b.m_vitesse.GetFloat() * 1000.0f / b.m_valeur3.GetFloat() * 0.5f / 3.1415927f;
    if (b.m_valeur2.IsDefinie()) r -= b.m_valeur2.GetFloat();
    return r;
}

void NCEtatCanal::CopieMembres(const NCEtatCanal& autre, bool origine, bool variables)
{
    m_nCanal = autre.m_nCanal;
    m_nMainLigne = autre.m_nMainLigne;
    m_nProgramme = autre.m_nProgramme;
    m_nLigne = autre.m_nLigne;
    m_nFichier = autre.m_nFichier;
    m_nLigneFichier = autre.m_nLigneFichier;
    m_nMouvement = autre.m_nMouvement;
    m_flag = autre.m_flag;
    m_triedrePrincipal = autre.m_triedrePrincipal;
    m_triedreCir = autre.m_triedreCir;
    m_triedreLCor = autre.m_triedreLCor;
    m_triedreRCor = autre.m_triedreRCor;
    m_position = autre.m_position;
    // The circle sits in the base class, which none of the member assignments reaches.
    SetCercle(autre);
    m_planIncline = autre.m_planIncline;
    m_planInclineInverse = autre.m_planInclineInverse;
    m_bRtcp = autre.m_bRtcp;
    m_nModeRtcp = autre.m_nModeRtcp;
    m_pConfigRtcp = autre.m_pConfigRtcp;
    m_nTete = autre.m_nTete;
    m_nTeteTrajectoire = autre.m_nTeteTrajectoire;
    m_nTable = autre.m_nTable;
    m_nTableTrajectoire = autre.m_nTableTrajectoire;
    m_nMoteurPilote = autre.m_nMoteurPilote;
    m_avance = autre.m_avance;
    m_broche = autre.m_broche;
    if (origine) m_origine = autre.m_origine;
    m_compRayon = autre.m_compRayon;
    // The content is copied, not the pointer, since each state deletes its own object.
    if (m_pCorrLongueur && autre.m_pCorrLongueur) *m_pCorrLongueur = *autre.m_pCorrLongueur;
    m_commentaire = autre.m_commentaire;
    m_phase = autre.m_phase;
    m_registresPilotes = autre.m_registresPilotes;
    if (variables) {
        m_variables = autre.m_variables;
        // This state's own view still names the variables just let go.
        m_pMacroVars->Vide();
        // The variables are shared now: a view handed out by the source would write into both.
        autre.m_pMacroVars->Vide();
    }
    // The filter consulted is the destination's; with none, the tool frame is left as it was.
    if (m_pFiltre && m_pFiltre->IsReperesOutil()) m_repereOutil = autre.m_repereOutil;
}

NCEtatCanal& NCEtatCanal::operator=(const NCEtatCanal& autre)
{
    if (&autre == this) return *this;
    // No filter counts as wanting the variables.
    const bool variables = !m_pFiltre || m_pFiltre->IsVariables();
    CopieMembres(autre, true, variables);
    return *this;
}

void NCEtatCanal::Restaure(const NCEtatCanal& autre)
{
    if (&autre == this) return;
    const bool moiSansVariables = m_pFiltre && !m_pFiltre->IsVariables();
    const bool autreSansVariables = autre.m_pFiltre && !autre.m_pFiltre->IsVariables();
    const bool autreVariables = autre.m_pFiltre && autre.m_pFiltre->IsVariables();
    // A null filter on the other side does not block the variables, yet does not count as
    // replaying them either. So when this state excludes variables, the origin is kept only if the
    // other has a filter that includes them; against an unfiltered state it is copied.
    CopieMembres(autre, !(moiSansVariables && autreVariables), !moiSansVariables && !autreSansVariables);
    m_pOutil = autre.m_pOutil;
}

void NCEtatCanal::CopieEtat(const NCEtatCanal& autre)
{
    if (&autre == this) return;
    Restaure(autre);
    m_triedreCir2 = autre.m_triedreCir2;
    m_pqr = autre.m_pqr;
    m_nNumSequence = autre.m_nNumSequence;
}
