#pragma once
// The machine tree as the windows below it see it (the machine view, the entity and
// repetition panels): the tree selects an entity, builds its items again and carries the
// floor's commands. The tree of the left pane (NCMachineTree) implements it.
class NCMachineEntite;

namespace travex {

class ArbreMachine {
public:
    virtual ~ArbreMachine() = default;

    // Every item built again from the machine; nothing selected.
    virtual void Remplit() = 0;
    // The entity's item selected; null: none.
    virtual void Selectionne(NCMachineEntite* entite) = 0;
    // The floor's display parameters, its wireframe and its shaded display.
    virtual void ParametresSol() = 0;
    virtual void SolFilaire() = 0;
    virtual void SolOmbre() = 0;
};

} // namespace travex
