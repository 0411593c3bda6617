#pragma once
// The one toolbar every view frame carries: built from the toolbar id the application set
// before the frame (129 programs, 130 scene, 131 plan, 512 images), shown as the user's
// "Toolbars Child" preference says.
class CFrameWnd;
class CToolBar;

// The toolbar created in the frame and loaded; false when either fails.
bool CreeBarreCadre(CFrameWnd* cadre, CToolBar& barre, int idParDefaut);
