/*
 * Gives the coloured static text its MFC run-time class information.
 */
#include "ui/controls/NCStatic.h"

IMPLEMENT_DYNAMIC(NCStatic, CStatic)
