#include "platform/ui/SECCustomStatusBar.h"

IMPLEMENT_DYNCREATE(SECCustomStatusBar, CStatusBar)
