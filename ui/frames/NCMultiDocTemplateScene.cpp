/*
 * Supplies the runtime class information that the scene template declares.
 */
#include "ui/frames/NCMultiDocTemplateScene.h"

IMPLEMENT_DYNAMIC(NCMultiDocTemplateScene, NCMultiDocTemplateBarre)
