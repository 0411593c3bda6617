/*
 * Gives CCouleursDlg one row for each machine axis, palette entries 25 to 33, and hides a further
 * set of controls once the base class has set up the page.
 */
#include "ui/preferences/CCouleursDlgMachine.h"
#include "ui/ressources/NumerosFenetres.h"

// The control numbers do not run in step with the entries: entry 29 (B) has label 1840 and well
// 1846, entry 30 (C) has label 1839 and well 1845.
CCouleursDlgMachine::CCouleursDlgMachine(NCPreferenceLib* preferences)
    : CCouleursDlg(IDD, preferences,
                   {{1832, 1841, 25, {2, MsgCouleursMachine::GROUPE, MsgCouleursMachine::AXE_X, 0}, true, true},
                    {1833, 1842, 26, {2, MsgCouleursMachine::GROUPE, MsgCouleursMachine::AXE_Y, 0}, true, true},
                    {1834, 1843, 27, {2, MsgCouleursMachine::GROUPE, MsgCouleursMachine::AXE_Z, 0}, true, true},
                    {1838, 1844, 28, {2, MsgCouleursMachine::GROUPE, MsgCouleursMachine::AXE, 0}, true, true},
                    {1840, 1846, 29, {2, MsgCouleursMachine::GROUPE, MsgCouleursMachine::AXE_B, 0}, true, true},
                    {1839, 1845, 30, {2, MsgCouleursMachine::GROUPE, MsgCouleursMachine::AXE_C, 0}, true, true},
                    {1835, 1849, 31, {2, MsgCouleursMachine::GROUPE, MsgCouleursMachine::AXE_U, 0}, true, true},
                    {1836, 1848, 32, {2, MsgCouleursMachine::GROUPE, MsgCouleursMachine::AXE_V, 0}, true, true},
                    {1837, 1847, 33, {2, MsgCouleursMachine::GROUPE, MsgCouleursMachine::AXE_W, 0}, true, true}})
{
}

BOOL CCouleursDlgMachine::OnInitDialog()
{
    CCouleursDlg::OnInitDialog();
    // Nine numbers, as many as there are axes; one without a control is passed over.
    for (int id = 1998; id <= 2006; ++id)
        if (CWnd* liste = GetDlgItem(id)) liste->ShowWindow(SW_HIDE);
    return TRUE;
}
