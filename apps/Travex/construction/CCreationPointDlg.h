#pragma once
// Builds a point marker in the middle of two points (mode 0) or at the centre of the circle
// through three points (mode 1).
#include "apps/Travex/construction/NCConstructionDlg.h"
#include "apps/Travex/views/CScene.h"

namespace travex {

class CCreationPointDlg : public NCConstructionDlg, public DialogueCreation {
public:
    enum { IDD = 220 };

    CCreationPointDlg(TravexView* vue, TravexInfoView* info);

    void SetMode(int mode);
    int GetMode() const { return m_nMode; }
    const NCVecteur3D& GetPointResultat() const { return m_resultat; }
    void CalculePoint();

    BOOL OnInitDialog() override;

protected:
    void Calcule() override { CalculePoint(); }
    void DoDataExchange(CDataExchange* pDX) override;

private:
    int m_nMode = 0;
    NCVecteur3D m_resultat;
};

// The centre of the circle through three points, as the closest points of the two
// perpendicular bisectors in their plane; false for points in a line.
bool CentreCercleTroisPoints(const NCVecteur3D& a, const NCVecteur3D& b, const NCVecteur3D& c, NCVecteur3D& centre);

} // namespace travex
