#pragma once
// Accelerator tables: from the resources (LoadAccelerators) or built at run time
// (CreateAcceleratorTable). TranslateAccelerator turns a key message that matches an entry,
// with exactly its Shift, Ctrl and Alt state, into WM_COMMAND (high word 1) to the window.
#include "platform/ui/NCModuleRessources.h"
#include "platform/ui/WinMessages.h"

HACCEL LoadAccelerators(UINT nIDResource);
HACCEL CreateAcceleratorTable(const ACCEL* entrees, int nombre);
BOOL DestroyAcceleratorTable(HACCEL h);
// Copies up to nombre entries (all when entrees is null: the count only).
int CopyAcceleratorTable(HACCEL h, ACCEL* entrees, int nombre);
int TranslateAccelerator(HWND hWnd, HACCEL hAccTable, const MSG* pMsg);
