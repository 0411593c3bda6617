/*
 * Lists the four tool colours for CCouleursDlg, which does the rest; labels rise from 1739 to 1742
 * while wells fall from 1752 to 1749 and palette entries from 5 to 2.
 */
#include "ui/preferences/CCouleursDlgOutil.h"
#include "ui/ressources/NumerosFenetres.h"

CCouleursDlgOutil::CCouleursDlgOutil(NCPreferenceLib* preferences)
    : CCouleursDlg(
          IDD, preferences,
          {{1739, 1752, 5, {2, MsgCouleursOutil::GROUPE, MsgCouleursOutil::PARTIE_COUPANTE, 0}, true, true},
           {1740, 1751, 4, {2, MsgCouleursOutil::GROUPE, MsgCouleursOutil::PARTIE_NON_COUPANTE, 0}, true, true},
           {1741, 1750, 3, {2, MsgCouleursOutil::GROUPE, MsgCouleursOutil::RALLONGE, 0}, true, true},
           {1742, 1749, 2, {2, MsgCouleursOutil::GROUPE, MsgCouleursOutil::PORTE_OUTIL, 0}, true, true}})
{
}
