/*
 * Supplies the run-time class information of the coloured radio button.
 */
#include "ui/controls/NCRadioButton.h"

IMPLEMENT_DYNAMIC(NCRadioButton, CButton)
