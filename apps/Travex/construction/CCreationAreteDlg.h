#pragma once
// Builds an edge marker between two points typed or picked in the machine view.
#include "apps/Travex/construction/NCConstructionDlg.h"
#include "apps/Travex/views/CScene.h"

namespace travex {

class CCreationAreteDlg : public NCConstructionDlg, public DialogueCreation {
public:
    enum { IDD = 219 };

    CCreationAreteDlg(TravexView* vue, TravexInfoView* info);
    void CalculeArete();

    BOOL OnInitDialog() override;

protected:
    void Calcule() override { CalculeArete(); }
};

} // namespace travex
