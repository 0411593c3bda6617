#pragma once
// The document's undo and redo history: whole copies of the profile, one recorded after every
// change, and the number of the newest copies that are undone.
#include "apps/Kalvex8/NCProfilGraph.h"
#include "core/containers/NCListeTabFixe.h"

namespace kalvex {

class Kalvex8Doc;

class NCListeUndo : public NCListeTabFixe<NCProfilGraph> {
public:
    NCListeUndo() : NCListeTabFixe<NCProfilGraph>(100) {}

    // Each acts on the profile of the document given (none: nothing).
    void Enregistre(Kalvex8Doc* document);
    void Annule(Kalvex8Doc* document);
    void Refait(Kalvex8Doc* document);

    int GetProfondeur() const { return m_profondeur; }
    // Emptied, nothing is left to redo either.
    void Vide() override
    {
        NCListeTabFixe<NCProfilGraph>::Vide();
        m_profondeur = 0;
    }

private:
    int m_profondeur = 0;
};

} // namespace kalvex
