#pragma once
// The form under the plan tree: whether a reload runs the programs ("Dynamique") or not
// ("Batch"), and the reload of the programs on demand.
#include "platform/ui/CFormView.h"

class CGammeViewBatch : public CFormView {
    DECLARE_DYNCREATE(CGammeViewBatch)
public:
    enum { IDD = 439, IDC_CHARGEMENT = 1610, IDC_CACHE = 1611, IDC_DYNAMIQUE = 1612, IDC_BATCH = 1614 };

    CGammeViewBatch();
    ~CGammeViewBatch() override;

    void OnInitialUpdate() override;

    void OnDynamique();
    void OnBatch();
    void OnChargementProgrammes();

protected:
    DECLARE_MESSAGE_MAP()
};
