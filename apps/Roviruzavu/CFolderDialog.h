#pragma once
// The installer's folder picker: a caption, a root, an initial selection, a title above the
// folders and a hook that decides whether OK takes the selected folder (over the layer's
// folder chooser, which stands for the shell's).
#include "platform/mfc/CString.h"

class CWnd;

class CFolderDialog {
public:
    CFolderDialog(const char* titre = nullptr, const char* selectionInitiale = nullptr);
    virtual ~CFolderDialog() = default;

    // 1 when a folder was chosen (GetFolderPath gives it), 0 when the user cancelled.
    int BrowseForFolder(CWnd* proprietaire);
    // Whether OK takes the folder; status: a text to show with the answer. 1 for every folder.
    virtual int ValidateSelection(const CString& chemin, CString& status);

    CString GetFolderPath() const { return m_choisi; }

    CString m_legende;           // the picker's caption; empty: its own
    CString m_choisi;            // the chosen folder
    CString m_racine;            // the folder the picker starts above; empty: the initial one
    CString m_selectionInitiale; // the folder selected when the picker opens; empty: none
    CString m_titre;             // the text above the folders; empty: "Open"
    int m_image = 0;
    int m_statusVoulu = 0;
};
