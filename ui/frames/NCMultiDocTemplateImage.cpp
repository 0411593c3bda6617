/*
 * Supplies the runtime class information that the image template declares.
 */
#include "ui/frames/NCMultiDocTemplateImage.h"

IMPLEMENT_DYNAMIC(NCMultiDocTemplateImage, NCMultiDocTemplateBarre)
