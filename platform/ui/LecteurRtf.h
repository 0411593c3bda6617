#pragma once
// Reads rich text (RTF) into a Qt text document, as a rich-edit control shows it: paragraphs,
// tabs and table cells, bold, italic, underline, colours of the colour table, sizes and
// paragraph alignment. Destinations it has no use for (font table, style sheet, pictures,
// "\*" groups) are skipped; unknown control words are ignored. Bytes are Windows-1252.
#include "platform/mfc/CString.h"

class QTextDocument;

void LitRtf(const CString& rtf, QTextDocument& document);
