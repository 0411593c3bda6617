#pragma once
// One exported document of the plan export: its file, its model file and its page label.
#include "platform/mfc/CString.h"

class NomFichier {
public:
    NomFichier() = default;
    NomFichier(const char* document, const char* modele, const char* page)
        : m_document(document), m_modele(modele), m_page(page)
    {
    }

    CString GetDocument() const { return m_document; }
    CString GetModele() const { return m_modele; }
    CString GetPage() const { return m_page; }

private:
    CString m_document;
    CString m_modele;
    CString m_page;
};
