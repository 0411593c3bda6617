#pragma once
// A static text in the text and background colours its dialog chooses.
#include "platform/ui/CStatic.h"
#include "ui/controls/NCControleColore.h"

class NCStatic : public NCControleColore<CStatic> {
    DECLARE_DYNAMIC(NCStatic)
};
