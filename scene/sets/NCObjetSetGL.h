#pragma once
// The scene of an object-set preview (stock and fixture dialogs, plan exchange pages): the
// object preview's scene showing one object set, framed on the set's extent.
#include "scene/gl/NCObjetGraphiqueGL.h"

class NCObjetSet;

class NCObjetSetGL : public NCObjetGraphiqueGL {
public:
    // Shows the set (not owned; null for none) and sets the scene up again.
    void SetObjetSet(NCObjetSet* ensemble);
    NCObjetSet* GetObjetSet() const { return m_pEnsemble; }
    // The set's placed extent enlarged by the frame's.
    bool GetBoite(NCVecteur3D& minimum, NCVecteur3D& maximum, int option) override;
    NCVecteur3D GetPointReference() const override { return NCVecteur3D(); }

private:
    NCObjetSet* m_pEnsemble = nullptr;
};
