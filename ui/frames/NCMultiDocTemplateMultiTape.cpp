/*
 * Supplies the runtime class information that the several-channel template declares.
 */
#include "ui/frames/NCMultiDocTemplateMultiTape.h"

IMPLEMENT_DYNAMIC(NCMultiDocTemplateMultiTape, NCMultiDocTemplateBarre)
