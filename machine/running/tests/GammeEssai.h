/*
 * Registers a list of machines and MetAJourEtatMachines as the current plan's functions on
 * construction, and withdraws them on destruction. Liste is a static function with no object to
 * read from, so the list is static too and only one helper should live at a time.
 */
#pragma once
// Test helper: running machines that stand for the current plan's while the object lives.
#include "core/containers/NCTab.h"
#include "machine/running/InitialiseEtatMachines.h"
#include "machine/state/EtatGammeCourante.h"

namespace essai {

class GammeEssai {
public:
    explicit GammeEssai(std::initializer_list<NCMachineMove*> machines)
    {
        s_machines.Vide();
        s_machines.Dimensionne(UINT(machines.size()));
        // Only the pointers are kept: the machines stay the caller's and must outlive this object.
        for (NCMachineMove* m : machines) *s_machines.AjouteElement() = m;
        SetFonctionsGammeCourante(Liste, MetAJourEtatMachines);
    }
    ~GammeEssai()
    {
        SetFonctionsGammeCourante(nullptr, nullptr);
        s_machines.Vide();
    }
    GammeEssai(const GammeEssai&) = delete;
    GammeEssai& operator=(const GammeEssai&) = delete;

private:
    static void Liste(NCTab<NCMachineMove*>& machines)
    {
        machines.Dimensionne(s_machines.GetNombre());
        for (UINT i = 0; i < s_machines.GetNombre(); ++i) *machines.AjouteElement() = s_machines.GetElements()[i];
    }
    static inline NCTab<NCMachineMove*> s_machines{0, 0};
};

} // namespace essai
