#pragma once
// Dialogs opened by name: each folder of dialogs registers a factory under its dialog's name,
// and the code that opens one (the element commands of the document) asks the registry, so
// it needs none of their headers. The application owns the registry and fills it at start.
#include <functional>
#include <map>
#include <string>

#include "platform/mfc/CString.h"

class CUser;
class CWnd;
class NCGamme;
class NCGammeElement;

// What a factory gets: the plan, the element edited or inserted and its position in the
// plan's main list (-1 when it is not there), and the parent window (null: the dialog's own).
struct NCContexteDialogue {
    NCGamme* gamme = nullptr;
    NCGammeElement* element = nullptr;
    int position = -1;
    CWnd* parent = nullptr;
    // The dialogs that name a new file of a user: the user and the folder offered.
    CUser* utilisateur = nullptr;
    CString dossier{};
    // Where a dialog that answers more than its result writes it (null: nobody asks): the
    // name given, the folder chosen, a number (the machines synchronised).
    CString* nom = nullptr;
    CString* dossierChoisi = nullptr;
    int* nombre = nullptr;
};

class NCRegistreDialogues {
public:
    // A factory opens its dialog modally and answers its result (IDOK, IDCANCEL ...).
    using Fabrique = std::function<int(const NCContexteDialogue&)>;

    // The factory of that name; a second one under the same name replaces the first.
    void Inscrit(const std::string& nom, Fabrique fabrique) { m_fabriques[nom] = std::move(fabrique); }
    bool IsInscrit(const std::string& nom) const { return m_fabriques.count(nom) != 0; }
    // The dialog of that name opened; false, with the result untouched, when none is registered.
    bool Ouvre(const std::string& nom, const NCContexteDialogue& contexte, int& resultat) const
    {
        const auto i = m_fabriques.find(nom);
        if (i == m_fabriques.end() || !i->second) return false;
        resultat = i->second(contexte);
        return true;
    }

private:
    std::map<std::string, Fabrique> m_fabriques;
};
