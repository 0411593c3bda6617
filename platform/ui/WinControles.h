/*
 * Supplies the numbers and plain records with which code talks to buttons, edit boxes, lists,
 * trees, tabs and property sheets. An item record carries a mask telling which of its fields
 * count, and a state travels with a second mask of the bits concerned. Notification records start
 * with an NMHDR, so a handler can read the code there first and then cast to the fuller type.
 */
#pragma once
// Messages of the standard controls, with the values Windows gives them.
#include "platform/ui/WinMessages.h"

// Buttons.
#define BM_GETCHECK 0x00F0
#define BM_SETCHECK 0x00F1
#define BM_GETSTATE 0x00F2
#define BM_SETSTATE 0x00F3
#define BM_SETSTYLE 0x00F4
#define BM_CLICK 0x00F5
#define BM_GETIMAGE 0x00F6
#define BM_SETIMAGE 0x00F7
#define IMAGE_BITMAP 0
#define IMAGE_ICON 1
// These bits sit above the two low bits that hold the check state in a BM_GETSTATE answer, so test
// them with & rather than ==.
#define BST_PUSHED 0x0004
#define BST_FOCUS 0x0008

// Edit boxes.
#define EM_GETSEL 0x00B0
#define EM_SETSEL 0x00B1
#define EM_REPLACESEL 0x00C2
#define EM_GETLINECOUNT 0x00BA
#define EM_LIMITTEXT 0x00C5
#define EM_SETREADONLY 0x00CF
#define EM_GETMODIFY 0x00B8
#define EM_SETMODIFY 0x00B9

// Static controls.
#define STM_SETIMAGE 0x0172
#define STM_GETIMAGE 0x0173

// List boxes.
#define LB_ADDSTRING 0x0180
#define LB_INSERTSTRING 0x0181
#define LB_DELETESTRING 0x0182
#define LB_RESETCONTENT 0x0184
#define LB_SETSEL 0x0185
#define LB_SETCURSEL 0x0186
#define LB_GETSEL 0x0187
#define LB_GETCURSEL 0x0188
#define LB_GETTEXT 0x0189
#define LB_GETTEXTLEN 0x018A
#define LB_GETCOUNT 0x018B
#define LB_FINDSTRING 0x018F
#define LB_GETSELCOUNT 0x0190
#define LB_SETITEMDATA 0x019A
#define LB_GETITEMDATA 0x0199
#define LB_FINDSTRINGEXACT 0x01A2
#define LB_SETHORIZONTALEXTENT 0x0194
#define LB_GETHORIZONTALEXTENT 0x0193

// Combo boxes.
#define CB_GETEDITSEL 0x0140
#define CB_LIMITTEXT 0x0141
#define CB_SETEDITSEL 0x0142
#define CB_ADDSTRING 0x0143
#define CB_DELETESTRING 0x0144
#define CB_GETCOUNT 0x0146
#define CB_GETCURSEL 0x0147
#define CB_GETLBTEXT 0x0148
#define CB_GETLBTEXTLEN 0x0149
#define CB_INSERTSTRING 0x014A
#define CB_RESETCONTENT 0x014B
#define CB_FINDSTRING 0x014C
#define CB_SELECTSTRING 0x014D
#define CB_SETCURSEL 0x014E
#define CB_SHOWDROPDOWN 0x014F
#define CB_GETITEMDATA 0x0150
#define CB_SETITEMDATA 0x0151
#define CB_GETDROPPEDSTATE 0x0157
#define CB_FINDSTRINGEXACT 0x0158
#define CB_GETDROPPEDWIDTH 0x015F
#define CB_SETDROPPEDWIDTH 0x0160

// Track bars.
#define TBM_GETPOS (WM_USER)
// Offsets from WM_USER overlap between controls: WM_USER + 1 is this message to a track bar but
// PBM_SETRANGE to a progress bar. The number has a meaning only together with the kind of control
// that receives it.
#define TBM_GETRANGEMIN (WM_USER + 1)
#define TBM_GETRANGEMAX (WM_USER + 2)
#define TBM_SETPOS (WM_USER + 5)
#define TBM_SETRANGE (WM_USER + 6)
#define TBM_SETRANGEMIN (WM_USER + 7)
#define TBM_SETRANGEMAX (WM_USER + 8)
#define TBM_SETTICFREQ (WM_USER + 20)
#define TBM_SETPAGESIZE (WM_USER + 21)
#define TBM_SETLINESIZE (WM_USER + 23)

// Up-down controls.
#define UDM_SETRANGE (WM_USER + 101)
#define UDM_GETRANGE (WM_USER + 102)
#define UDM_SETPOS (WM_USER + 103)
#define UDM_GETPOS (WM_USER + 104)
#define UDM_SETBUDDY (WM_USER + 105)
#define UDM_GETBUDDY (WM_USER + 106)
// UDM_SETRANGE packs both limits into 16-bit halves of one parameter; the 32 forms carry each
// limit at full width.
#define UDM_SETRANGE32 (WM_USER + 111)
#define UDM_GETRANGE32 (WM_USER + 112)
#define UDM_SETPOS32 (WM_USER + 113)
#define UDM_GETPOS32 (WM_USER + 114)

// Progress bars.
#define PBM_SETRANGE (WM_USER + 1)
#define PBM_SETPOS (WM_USER + 2)
#define PBM_DELTAPOS (WM_USER + 3)
#define PBM_SETSTEP (WM_USER + 4)
#define PBM_STEPIT (WM_USER + 5)
#define PBM_SETRANGE32 (WM_USER + 6)
#define PBM_GETPOS (WM_USER + 8)

// Tree views.
typedef struct NCElementArbre* HTREEITEM;
// Reserved values rather than pointers, so they must not be dereferenced. TVI_ROOT stands for a
// parent, the next three for a place among siblings. Going through intptr_t extends the sign to
// the pointer's width.
#define TVI_ROOT (reinterpret_cast<HTREEITEM>(intptr_t(-0x10000)))
#define TVI_FIRST (reinterpret_cast<HTREEITEM>(intptr_t(-0x0FFFF)))
#define TVI_LAST (reinterpret_cast<HTREEITEM>(intptr_t(-0x0FFFE)))
#define TVI_SORT (reinterpret_cast<HTREEITEM>(intptr_t(-0x0FFFD)))
#define TVIF_TEXT 0x0001u
#define TVIF_IMAGE 0x0002u
#define TVIF_PARAM 0x0004u
#define TVIF_STATE 0x0008u
#define TVIF_HANDLE 0x0010u
#define TVIF_SELECTEDIMAGE 0x0020u
#define TVIF_CHILDREN 0x0040u
#define TVIS_SELECTED 0x0002u
#define TVIS_CUT 0x0004u
#define TVIS_DROPHILITED 0x0008u
#define TVIS_BOLD 0x0010u
#define TVIS_EXPANDED 0x0020u
// Bits 12 to 15 hold an image index, not separate flags: index 2 is stored as 2 << 12 = 0x2000.
#define TVIS_STATEIMAGEMASK 0xF000u
#define TVE_COLLAPSE 0x0001u
#define TVE_EXPAND 0x0002u
// Equals TVE_COLLAPSE | TVE_EXPAND, so compare actions as whole values: a test with & TVE_EXPAND
// would also accept a toggle.
#define TVE_TOGGLE 0x0003u
#define TVGN_ROOT 0x0000u
#define TVGN_NEXT 0x0001u
#define TVGN_PREVIOUS 0x0002u
#define TVGN_PARENT 0x0003u
#define TVGN_CHILD 0x0004u
#define TVGN_FIRSTVISIBLE 0x0005u
#define TVGN_NEXTVISIBLE 0x0006u
#define TVGN_PREVIOUSVISIBLE 0x0007u
#define TVGN_DROPHILITE 0x0008u
#define TVGN_CARET 0x0009u
#define TVC_UNKNOWN 0x0000u
#define TVC_BYMOUSE 0x0001u
#define TVC_BYKEYBOARD 0x0002u
#define TVHT_NOWHERE 0x0001u
#define TVHT_ONITEMICON 0x0002u
#define TVHT_ONITEMLABEL 0x0004u
// Test with &: a hit on the label gives 0x0004, which is not equal to the combined 0x0006.
#define TVHT_ONITEM (TVHT_ONITEMICON | TVHT_ONITEMLABEL)
#define TVHT_ONITEMINDENT 0x0008u
#define TVHT_ONITEMBUTTON 0x0010u
#define TVHT_ONITEMRIGHT 0x0020u
#define TVSIL_NORMAL 0
#define TVSIL_STATE 2

// The TVIF_ bits in mask select the fields that count. When text is requested, the caller provides
// the pszText buffer and gives its size in cchTextMax.
struct TVITEM {
    UINT mask;
    HTREEITEM hItem;
    UINT state;
    // Limits which bits of state apply: state 0 with stateMask TVIS_BOLD clears bold and leaves
    // the selection alone.
    UINT stateMask;
    LPSTR pszText;
    int cchTextMax;
    int iImage;
    int iSelectedImage;
    int cChildren;
    LPARAM lParam;
};

struct TVINSERTSTRUCT {
    HTREEITEM hParent;
    HTREEITEM hInsertAfter;
    TVITEM item;
};

struct NMTREEVIEW {
    NMHDR hdr;
    UINT action;
    // In a selection change, itemOld is the item being left and itemNew the one being reached.
    TVITEM itemOld;
    TVITEM itemNew;
    POINT ptDrag;
};

struct NMTVDISPINFO {
    NMHDR hdr;
    TVITEM item;
};

struct NMTVKEYDOWN {
    NMHDR hdr;
    WORD wVKey;
    UINT flags;
};

// List views.
#define LVCF_FMT 0x0001u
#define LVCF_WIDTH 0x0002u
#define LVCF_TEXT 0x0004u
#define LVCF_SUBITEM 0x0008u
#define LVCFMT_LEFT 0x0000
#define LVCFMT_RIGHT 0x0001
#define LVCFMT_CENTER 0x0002
#define LVIF_TEXT 0x0001u
#define LVIF_IMAGE 0x0002u
#define LVIF_PARAM 0x0004u
#define LVIF_STATE 0x0008u
#define LVIS_FOCUSED 0x0001u
#define LVIS_SELECTED 0x0002u
#define LVIS_STATEIMAGEMASK 0xF000u
#define LVNI_ALL 0x0000u
#define LVNI_FOCUSED 0x0001u
#define LVNI_SELECTED 0x0002u
#define LVHT_NOWHERE 0x0001u
#define LVHT_ONITEMICON 0x0002u
#define LVHT_ONITEMLABEL 0x0004u
#define LVHT_ONITEMSTATEICON 0x0008u
#define LVHT_ONITEM (LVHT_ONITEMICON | LVHT_ONITEMLABEL | LVHT_ONITEMSTATEICON)
#define LVSIL_NORMAL 0
#define LVSIL_SMALL 1
#define LVIR_BOUNDS 0
#define LVIR_ICON 1
#define LVIR_LABEL 2

struct LVITEM {
    UINT mask;
    int iItem;
    // 0 is the item itself; 1 and above are its further columns.
    int iSubItem;
    UINT state;
    UINT stateMask;
    LPSTR pszText;
    int cchTextMax;
    int iImage;
    LPARAM lParam;
};

struct NMLISTVIEW {
    NMHDR hdr;
    int iItem;
    int iSubItem;
    UINT uNewState;
    UINT uOldState;
    // Holds LVIF_ bits. With LVIF_STATE set, an item has just been selected when LVIS_SELECTED is
    // in uNewState but not in uOldState.
    UINT uChanged;
    POINT ptAction;
    LPARAM lParam;
};

struct NMLVDISPINFO {
    NMHDR hdr;
    LVITEM item;
};

// Repeats the fields of NMLISTVIEW in the same order before adding uKeyFlags; keep the two in
// step.
struct NMITEMACTIVATE {
    NMHDR hdr;
    int iItem;
    int iSubItem;
    UINT uNewState;
    UINT uOldState;
    UINT uChanged;
    POINT ptAction;
    LPARAM lParam;
    UINT uKeyFlags;
};

struct NMLVKEYDOWN {
    NMHDR hdr;
    WORD wVKey;
    UINT flags;
};

// The caller fills pt; the hit test answers in the other fields, with LVHT_ bits in flags.
struct LVHITTESTINFO {
    POINT pt;
    UINT flags;
    int iItem;
    int iSubItem;
};

// Tab controls.
struct TCITEM {
    UINT mask;
    DWORD dwState;
    DWORD dwStateMask;
    LPSTR pszText;
    int cchTextMax;
    int iImage;
    LPARAM lParam;
};
#define TCIF_TEXT 0x0001u
#define TCIF_IMAGE 0x0002u
// 0x0008 here, whereas TVIF_PARAM and LVIF_PARAM are 0x0004: mask bits cannot be carried from one
// control's record to another's.
#define TCIF_PARAM 0x0008u

// Property sheets and their pages.
struct PROPSHEETPAGE {
    DWORD dwSize;
    DWORD dwFlags;
    // Counts only when dwFlags contains PSP_USETITLE.
    LPCTSTR pszTitle;
};
#define PSP_DEFAULT 0x0000u
#define PSP_USETITLE 0x0008u
#define PSP_HASHELP 0x0020u

struct PROPSHEETHEADER {
    DWORD dwSize;
    DWORD dwFlags;
    LPCTSTR pszCaption;
    // Zero-based index of the page shown first.
    UINT nStartPage;
};
#define PSH_DEFAULT 0x0000u
#define PSH_PROPTITLE 0x0001u
#define PSH_USEPSTARTPAGE 0x0002u
#define PSH_HASHELP 0x0200u
#define PSH_NOAPPLYNOW 0x0080u

// Consecutive numbers, not flags: PSBTN_BACK is 0, so a button has to be compared with ==.
#define PSBTN_BACK 0
#define PSBTN_NEXT 1
#define PSBTN_FINISH 2
#define PSBTN_OK 3
#define PSBTN_APPLYNOW 4
#define PSBTN_CANCEL 5
#define PSBTN_HELP 6
