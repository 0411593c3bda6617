#pragma once
// The status bar of the docking toolkit: panes by ids, updated at idle (see CStatusBar).
#include "platform/ui/CStatusBar.h"

class SECCustomStatusBar : public CStatusBar {
    DECLARE_DYNCREATE(SECCustomStatusBar)
};
