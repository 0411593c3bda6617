/*
 * Supplies the runtime class information that the one-channel program template declares.
 */
#include "ui/frames/NCMultiDocTemplateTape.h"

IMPLEMENT_DYNAMIC(NCMultiDocTemplateTape, NCMultiDocTemplateBarre)
