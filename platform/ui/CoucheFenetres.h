#pragma once
// The window layer: an MFC-shaped application framework over Qt 6 Widgets. Programs include
// this header; its classes keep the framework's names and numbers (messages, styles, command
// and window ids, virtual-key codes) and run on Linux with or without a display.
//
// How things are written
// ----------------------
// A window class declares DECLARE_MESSAGE_MAP() and maps what it handles in its source; a
// handler that wants the default behaviour (Qt's own handling of the event) calls the base
// handler or Default():
//
//     class CMaVue : public CView {
//         DECLARE_DYNCREATE(CMaVue)
//     public:
//         void OnDraw(CDC* pDC) override;           // painting, with a CPaintDC behind it
//     protected:
//         void OnLButtonDown(UINT nFlags, CPoint point);
//         void OnZoom();                           // a command
//         void OnUpdateZoom(CCmdUI* pCmdUI);       // its state in menus and toolbars
//         DECLARE_MESSAGE_MAP()
//     };
//     IMPLEMENT_DYNCREATE(CMaVue, CView)
//     BEGIN_MESSAGE_MAP(CMaVue, CView)
//         ON_WM_LBUTTONDOWN()
//         ON_COMMAND(ID_VUE_ZOOM, OnZoom)
//         ON_UPDATE_COMMAND_UI(ID_VUE_ZOOM, OnUpdateZoom)
//     END_MESSAGE_MAP()
//
// A command (menu item, accelerator, toolbar button) goes to the active view, its document
// and template, the child frame, the application, then the main frame; update handlers run
// when a popup opens and, for toolbars and status bars, at idle (CWinApp::OnIdle, count 0).
//
// A frame is loaded from one resource id (title string, menu, accelerators); a document
// template names the document, frame and view classes (dynamically creatable):
//
//     BOOL CMonApp::InitInstance() {
//         SetRessources(&RessourcesMonProgramme());   // the compiled-in description
//         AddDocTemplate(new CMultiDocTemplate(131, RUNTIME_CLASS(CMonDoc),
//                                              RUNTIME_CLASS(CMonCadreEnfant), RUNTIME_CLASS(CMaVue)));
//         auto* cadre = new CMonCadre;             // a CMDIFrameWnd
//         if (!cadre->LoadFrame(128)) return FALSE;  // its OnCreate makes toolbars, status bar
//         m_pMainWnd = cadre;
//         cadre->ShowWindow(m_nCmdShow);
//         return TRUE;
//     }
//     int main(int argc, char** argv) { CMonApp app; return app.Lance(argc, argv); }
//
// A dialog comes from a dialog template (controls in dialog units); DoDataExchange binds its
// controls and values, and OK validates them (a bad value keeps the dialog open, the focus on
// it):
//
//     void CMonDlg::DoDataExchange(CDataExchange* pDX) {
//         DDX_Control(pDX, IDC_LISTE, m_liste);
//         DDX_Text(pDX, IDC_RAYON, m_rayon);
//         DDV_MinMaxFloat(pDX, m_rayon, 0.0f, 500.0f);
//     }
//     CMonDlg dlg(IDD_MON_DIALOGUE);
//     if (dlg.DoModal() == IDOK) ...
//
// The resources of a program are one text description (see NCModuleRessources.h) compiled
// in by orvanix_ressources() in CMake. Message boxes go through NCBoitesMessage: a test or a
// batch run answers them by script (NCScriptBoites); with no display they log and answer
// their default button. A worker thread talks to a window with PostMessage (thread-safe) and
// waits for its reply on an event with a time-out. An OpenGL window holds an
// NCContexteGLFenetre created in its OnCreate. An exception thrown by a handler never crosses
// Qt's event loop: it ends the loop that runs and comes out of CWinApp::Run or DoModal.
#include "platform/ui/CButton.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CDocTemplate.h"
#include "platform/ui/CDocument.h"
#include "platform/ui/CEdit.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/CMDIChildWnd.h"
#include "platform/ui/CMDIFrameWnd.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/CMultiDocTemplate.h"
#include "platform/ui/CRecentFileList.h"
#include "platform/ui/CSingleDocTemplate.h"
#include "platform/ui/CStatic.h"
#include "platform/ui/CStatusBar.h"
#include "platform/ui/CToolBar.h"
#include "platform/ui/CUserException.h"
#include "platform/ui/CView.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/NCAccelerateurs.h"
#include "platform/ui/NCBoitesMessage.h"
#include "platform/ui/NCContexteGLFenetre.h"
#include "platform/ui/NCModuleRessources.h"
#include "platform/ui/WinControles.h"
