#include "ui/preferences/CCouleursDlgOutil.h"

CCouleursDlgOutil::CCouleursDlgOutil(NCPreferenceLib* preferences)
    : CCouleursDlg(IDD, preferences,
                   {{1739, 1752, 5, {2, 85, 1, 0}, true, true},
                    {1740, 1751, 4, {2, 85, 2, 0}, true, true},
                    {1741, 1750, 3, {2, 85, 3, 0}, true, true},
                    {1742, 1749, 2, {2, 85, 4, 0}, true, true}})
{
}
