// The controller's side of its debugger window: making and destroying the window, pausing
// before macro statements, and the source tabs of the contexts on the call stack.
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

void CUlvo::PauseInstruction(CMacro* contexte, CBloc* ligne)
{
    CFenetreDebug* fenetre = m_debug;
    if (!fenetre || !contexte || !ligne || contexte->IsLocal() || contexte == GetRacine()) return;
    const int code = fenetre->GetModeMarche();
    // A context with a source tab is followed as a debugged one.
    const bool suivi = contexte->IsDebug() || contexte->GetVueSource();
    const bool pas = suivi && (code == CFenetreDebug::REPRISE_PAS || code == CFenetreDebug::REPRISE_MOT);
    const bool demande = fenetre->PrendDemandePause();
    if (!ligne->m_pointArret && !pas && !demande) return;
    CUlvoTextView* vue = contexte->GetVueSource();
    if (!vue) {
        vue = fenetre->OuvreVueMacro(contexte);
        contexte->SetVueSource(vue);
    }
    if (vue) fenetre->MontreLigne(vue, ligne->m_ligne - 1);
    fenetre->RafraichitVariables();
    if (fenetre->Attend() != CFenetreDebug::REPRISE_QUITTE || m_debug != fenetre) return;
    // Leave: the macro is no longer debugged and the controller runs on.
    contexte->SetRepriseSauvee(0);
    FermeVueSource(contexte);
    contexte->SetDebug(false);
    contexte->GetDefinition()->SetDebug(false);
    fenetre->RafraichitMacros();
    fenetre->SetModeMarche(CFenetreDebug::REPRISE_CONTINUE);
}
