// Orvlink8: the user-directory control's library.
#define ORVLINK_IDENTITE IdentiteOrvlink8
#include "apps/Orvlink8/ExportsControle.h"
