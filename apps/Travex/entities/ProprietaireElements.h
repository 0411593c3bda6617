#pragma once
// What the element pages ask of the entity dialog that holds them (the serial or the parallel
// one): its upper tab, its expanded state, the Details button and the page of the tab.
namespace travex {

class ProprietaireElements {
public:
    virtual ~ProprietaireElements() = default;
    // The upper tab window's active tab (0 general, 1 graphic, 2 collision elements); -1 none.
    virtual int GetOngletHaut() const = 0;
    virtual bool IsDeploye() const = 0;
    virtual void ActiveBoutonDetails() = 0;
    // The page of the active upper tab shown again.
    virtual void RetablitOnglet() = 0;
    // The Details button's command (expands a collapsed dialog).
    virtual void CommandeDetails() = 0;
};

} // namespace travex
