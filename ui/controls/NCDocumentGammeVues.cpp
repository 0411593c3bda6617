/*
 * Casts a document across to its plan interface, giving null without one.
 */
#include "ui/controls/NCDocumentGammeVues.h"

#include "platform/ui/CDocument.h"

NCDocumentGammeVues::~NCDocumentGammeVues() = default;

NCDocumentGammeVues* GetDocumentGammeVues(CDocument* document) { return dynamic_cast<NCDocumentGammeVues*>(document); }
