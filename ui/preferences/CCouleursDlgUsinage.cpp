/*
 * Ties the ten possible last digits of a tool number to ten palette entries and leaves the wells
 * and copies to CCouleursDlg.
 */
#include "ui/preferences/CCouleursDlgUsinage.h"
#include "ui/ressources/NumerosFenetres.h"

// Digit n has palette entry 15 + n: tool 27 ends in 7, so its row is entry 22, label 1824, well
// 1828. Labels and wells follow no such formula, digit 5 jumping to 1822 and 1826, so each row
// spells them out. The wells offer a material popup without textures.
CCouleursDlgUsinage::CCouleursDlgUsinage(NCPreferenceLib* preferences)
    : CCouleursDlg(
          IDD, preferences,
          {{1812, 1817, 15, {2, MsgCouleursUsinage::GROUPE, MsgCouleursUsinage::OUTILS_FINISSANT_0, 0}, true, false},
           {1813, 1818, 16, {2, MsgCouleursUsinage::GROUPE, MsgCouleursUsinage::OUTILS_FINISSANT_1, 0}, true, false},
           {1814, 1819, 17, {2, MsgCouleursUsinage::GROUPE, MsgCouleursUsinage::OUTILS_FINISSANT_2, 0}, true, false},
           {1815, 1820, 18, {2, MsgCouleursUsinage::GROUPE, MsgCouleursUsinage::OUTILS_FINISSANT_3, 0}, true, false},
           {1816, 1821, 19, {2, MsgCouleursUsinage::GROUPE, MsgCouleursUsinage::OUTILS_FINISSANT_4, 0}, true, false},
           {1822, 1826, 20, {2, MsgCouleursUsinage::GROUPE, MsgCouleursUsinage::OUTILS_FINISSANT_5, 0}, true, false},
           {1823, 1827, 21, {2, MsgCouleursUsinage::GROUPE, MsgCouleursUsinage::OUTILS_FINISSANT_6, 0}, true, false},
           {1824, 1828, 22, {2, MsgCouleursUsinage::GROUPE, MsgCouleursUsinage::OUTILS_FINISSANT_7, 0}, true, false},
           {1825, 1829, 23, {2, MsgCouleursUsinage::GROUPE, MsgCouleursUsinage::OUTILS_FINISSANT_8, 0}, true, false},
           {1830, 1831, 24, {2, MsgCouleursUsinage::GROUPE, MsgCouleursUsinage::OUTILS_FINISSANT_9, 0}, true, false}})
{
}
