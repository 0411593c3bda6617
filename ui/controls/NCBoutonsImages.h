#pragma once
// The picture buttons of a dialog, bound from a table: each control of the table that the
// dialog's template has becomes a picture button with its bitmap; the others are skipped.
#include <initializer_list>
#include <memory>
#include <vector>

#include "ui/controls/NCBitmapButton.h"

struct NCBoutonImage {
    UINT id;
    UINT bitmap;
    int alignement = NCBitmapButton::GAUCHE;
    // A flat button shows its frame only under the pointer.
    bool plat = false;
};

class NCBoutonsImages {
public:
    // OK and Cancel with their pictures (842 and 841), then the others.
    void Attache(CWnd* dialogue, std::initializer_list<NCBoutonImage> autres = {});
    // The picture button of that control, null when it is none.
    NCBitmapButton* Get(UINT id) const;

private:
    std::vector<std::unique_ptr<NCBitmapButton>> m_boutons;
};
