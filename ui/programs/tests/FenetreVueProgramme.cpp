/*
 * Defines the runtime classes through which CMultiDocTemplate creates the tests' document and
 * child frame.
 */
#include "ui/programs/tests/FenetreVueProgramme.h"

IMPLEMENT_DYNCREATE(CDocumentVue, CDocument)
IMPLEMENT_DYNCREATE(CCadreVue, CMDIChildWnd)
