/*
 * Supplies the runtime class information that the OpenGL image template declares.
 */
#include "ui/frames/NCMultiDocTemplateImage6.h"

IMPLEMENT_DYNAMIC(NCMultiDocTemplateImage6, NCMultiDocTemplateBarre)
