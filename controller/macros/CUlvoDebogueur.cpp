// The controller's side of its debugger window: making and destroying the window, pausing
// before macro statements, and the source tabs of the contexts on the call stack.
#include <cstring>

#include "controller/macros/CMacro.h"
#include "controller/ulvo/CBloc.h"
#include "controller/ulvo/CFenetreDebug.h"
#include "controller/ulvo/CUlvo.h"

namespace {
// Installed once by the windowed program at start-up, before any plan runs.
NCFabriqueDebogueur FabriqueDebogueur = nullptr;
} // namespace

void SetFabriqueDebogueur(NCFabriqueDebogueur fabrique) { FabriqueDebogueur = fabrique; }

NCFabriqueDebogueur GetFabriqueDebogueur() { return FabriqueDebogueur; }

void CUlvo::SetDebug(bool on)
{
    if (CMacro* local = GetContexteLocal()) local->SetDebug(on);
    if (!on) {
        FermeDebogueur();
        return;
    }
    if (!m_debug) {
        OuvreDebogueur();
        if (m_debug) m_debug->ChargeVariables();
    }
    // The macros may have been read again since the list was filled.
    if (m_debug) m_debug->RafraichitMacros();
}

void CUlvo::OuvreDebogueur()
{
    if (!m_debug && FabriqueDebogueur) m_debug = FabriqueDebogueur(this);
}

void CUlvo::FermeDebogueur()
{
    CFenetreDebug* fenetre = m_debug;
    if (!fenetre) return;
    fenetre->SauveVariables();
    // The window deletes itself with its window and forgets this controller on the way.
    fenetre->Detruit();
    m_debug = nullptr;
}

void CUlvo::MontreDebogueur(bool montre)
{
    if (m_debug) m_debug->Montre(montre);
}

void CUlvo::FermeVueSource(CMacro* contexte)
{
    if (!contexte) return;
    if (CUlvoTextView* vue = contexte->GetVueSource()) {
        contexte->SetVueSource(nullptr);
        if (m_debug) m_debug->FermeVue(vue);
    }
    if (contexte->GetRepriseSauvee()) {
        if (m_debug) m_debug->SetModeMarche(contexte->GetRepriseSauvee());
        contexte->SetRepriseSauvee(0);
    }
}

namespace {

// The user left the paused context (resume code 6): it is no longer debugged and the
// controller runs on.
void Quitte(CUlvo& ulvo, CFenetreDebug& fenetre, CMacro* contexte, bool programme)
{
    contexte->SetRepriseSauvee(0);
    ulvo.FermeVueSource(contexte);
    contexte->SetDebug(false);
    // A macro is no longer debugged at its next calls either.
    if (!programme) contexte->GetDefinition()->SetDebug(false);
    fenetre.RafraichitMacros();
    fenetre.SetModeMarche(CFenetreDebug::REPRISE_CONTINUE);
}

// Pauses the controller on the line of a context's source tab; true when the user left the
// context (resume code 6), which is then no longer debugged.
bool Pause(CUlvo& ulvo, CFenetreDebug& fenetre, CMacro* contexte, CBloc* ligne, bool programme)
{
    CUlvoTextView* vue = contexte->GetVueSource();
    if (!vue) {
        vue = programme ? fenetre.OuvreVueProgramme(contexte) : fenetre.OuvreVueMacro(contexte);
        contexte->SetVueSource(vue);
    }
    if (vue) fenetre.MontreLigne(vue, ligne->m_ligne - 1);
    fenetre.RafraichitVariables();
    if (fenetre.Attend() != CFenetreDebug::REPRISE_QUITTE || ulvo.GetFenetreDebug() != &fenetre) return false;
    Quitte(ulvo, fenetre, contexte, programme);
    return true;
}

// Whether the controller stops before that line: its breakpoint, a step of a followed
// context (debugged, or with a source tab), or a pause the user asked for.
bool Arrete(CFenetreDebug& fenetre, CMacro* contexte, CBloc* ligne)
{
    const int code = fenetre.GetModeMarche();
    const bool suivi = contexte->IsDebug() || contexte->GetVueSource();
    const bool pas = suivi && (code == CFenetreDebug::REPRISE_PAS || code == CFenetreDebug::REPRISE_MOT);
    const bool demande = fenetre.PrendDemandePause();
    return ligne->m_pointArret || pas || demande;
}

} // namespace

void CUlvo::PauseInstruction(CMacro* contexte, CBloc* ligne)
{
    CFenetreDebug* fenetre = m_debug;
    if (!fenetre || !contexte || !ligne || contexte->IsLocal() || contexte == GetRacine()) return;
    if (Arrete(*fenetre, contexte, ligne)) Pause(*this, *fenetre, contexte, ligne, false);
}

void CUlvo::PauseBloc(CMacro* contexte, CBloc* bloc)
{
    CFenetreDebug* fenetre = m_debug;
    if (!fenetre || !contexte || !bloc || !contexte->IsLocal() || !contexte->GetProgramme()) return;
    if (Arrete(*fenetre, contexte, bloc)) Pause(*this, *fenetre, contexte, bloc, true);
}

void CUlvo::PauseMot(const char* mot)
{
    CFenetreDebug* fenetre = m_debug;
    if (!fenetre || !mot || fenetre->GetModeMarche() != CFenetreDebug::REPRISE_MOT || m_pile.nbAppels <= 0) return;
    CMacro* contexte = m_pile.appels[m_pile.nbAppels - 1].contexte;
    const CBloc* bloc = m_pile.blocCourant;
    if (!contexte || !contexte->IsLocal() || !contexte->GetProgramme() || !bloc || !bloc->m_texte) return;
    CUlvoTextView* vue = contexte->GetVueSource();
    const char* texte = bloc->m_texte;
    const size_t longueur = std::strcspn(texte, "\r\n");
    if (!vue || mot < texte || mot >= texte + longueur) return;
    // Before the first word the block's own pause has just shown the line.
    const char* c = texte;
    while (c < mot && (*c == ' ' || *c == '\t')) ++c;
    if (c == mot) return;
    fenetre->SelectionneSegment(vue, 0, int(mot - texte), bloc->m_ligne - 1);
    fenetre->RafraichitVariables();
    if (fenetre->Attend() == CFenetreDebug::REPRISE_QUITTE && GetFenetreDebug() == fenetre)
        Quitte(*this, *fenetre, contexte, true);
}
