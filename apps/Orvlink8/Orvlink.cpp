// Orvlink: the older build of the user-directory control, for the previous generation's
// clients.
#define ORVLINK_IDENTITE IdentiteOrvlink
#include "apps/Orvlink8/ExportsControle.h"
