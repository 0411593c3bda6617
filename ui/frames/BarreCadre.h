#pragma once
// The one toolbar every view frame carries: built from the toolbar id the application set
// before the frame (129 programs, 130 scene, 131 plan, 512 images), shown as the user's
// "Toolbars Child" preference says.
class CFrameWnd;
class CToolBar;

// The toolbar created in the frame and loaded; false when either fails.
bool CreeBarreCadre(CFrameWnd* cadre, CToolBar& barre, int idParDefaut);
// The toolbar's images 22 x 24 with the large-icon preference, else 16 x 16; the frame laid
// out again and the toolbar drawn again.
void AppliqueTailleIconesBarre(CFrameWnd* cadre, CToolBar& barre);
// The toolbar shown when "Toolbars Child" is set, else hidden; the frame laid out again.
void AfficheBarreCadre(CFrameWnd* cadre, CToolBar& barre);

// For the views of the active plan document: the toolbars of their frames take the icon size
// of the preferences (program, plan and scene docked frames, image and scene child frames),
// and are shown or hidden as the preferences say (scene, program and plan frames; the image
// and several-program frames keep theirs until they are made again).
void AppliqueTailleIconesFenetres();
void AfficheBarresFenetres();
