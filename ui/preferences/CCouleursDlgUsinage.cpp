#include "ui/preferences/CCouleursDlgUsinage.h"

CCouleursDlgUsinage::CCouleursDlgUsinage(NCPreferenceLib* preferences)
    : CCouleursDlg(IDD, preferences,
                   {{1812, 1817, 15, {2, 86, 1, 0}, true, false},
                    {1813, 1818, 16, {2, 86, 2, 0}, true, false},
                    {1814, 1819, 17, {2, 86, 3, 0}, true, false},
                    {1815, 1820, 18, {2, 86, 4, 0}, true, false},
                    {1816, 1821, 19, {2, 86, 5, 0}, true, false},
                    {1822, 1826, 20, {2, 86, 6, 0}, true, false},
                    {1823, 1827, 21, {2, 86, 7, 0}, true, false},
                    {1824, 1828, 22, {2, 86, 8, 0}, true, false},
                    {1825, 1829, 23, {2, 86, 9, 0}, true, false},
                    {1830, 1831, 24, {2, 86, 10, 0}, true, false}})
{
}
