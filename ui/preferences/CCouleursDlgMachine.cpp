#include "ui/preferences/CCouleursDlgMachine.h"

CCouleursDlgMachine::CCouleursDlgMachine(NCPreferenceLib* preferences)
    : CCouleursDlg(IDD, preferences,
                   {{1832, 1841, 25, {2, 87, 1, 0}, true, true},
                    {1833, 1842, 26, {2, 87, 2, 0}, true, true},
                    {1834, 1843, 27, {2, 87, 3, 0}, true, true},
                    {1838, 1844, 28, {2, 87, 4, 0}, true, true},
                    {1840, 1846, 29, {2, 87, 5, 0}, true, true},
                    {1839, 1845, 30, {2, 87, 6, 0}, true, true},
                    {1835, 1849, 31, {2, 87, 7, 0}, true, true},
                    {1836, 1848, 32, {2, 87, 8, 0}, true, true},
                    {1837, 1847, 33, {2, 87, 9, 0}, true, true}})
{
}

BOOL CCouleursDlgMachine::OnInitDialog()
{
    CCouleursDlg::OnInitDialog();
    for (int id = 1998; id <= 2006; ++id)
        if (CWnd* liste = GetDlgItem(id)) liste->ShowWindow(SW_HIDE);
    return TRUE;
}
