#pragma once
// What the dockable frames of the program views share: the program toolbar's extended
// buttons (editing, find, replace, numbering and the saving commands), hidden after creation
// and shown or hidden again by the view's 33138.
#include "ui/frames/NCCadreAncrableBarre.h"

class NCCadreAncrableProgramme : public NCCadreAncrableBarre {
    DECLARE_DYNAMIC(NCCadreAncrableProgramme)
public:
    ~NCCadreAncrableProgramme() override;

    void AfficheBoutonsEtendus(bool affiche);
    void BasculeBoutonsEtendus() { AfficheBoutonsEtendus(!m_bBoutonsEtendus); }
    bool IsBoutonsEtendus() const { return m_bBoutonsEtendus; }

protected:
    explicit NCCadreAncrableProgramme(int idParDefaut) : NCCadreAncrableBarre(idParDefaut) {}
    void ApresBarre() override { AfficheBoutonsEtendus(false); }
    DECLARE_MESSAGE_MAP()

private:
    bool m_bBoutonsEtendus = false;
};
