/*
 * Finds the frame by testing whether the main window implements this interface.
 */
#include "ui/controls/NCCadreDocument.h"

#include "platform/ui/CWinApp.h"
#include "platform/ui/CWnd.h"

NCCadreDocument::~NCCadreDocument() = default;

NCCadreDocument* GetCadreDocument() { return dynamic_cast<NCCadreDocument*>(AfxGetMainWnd()); }
