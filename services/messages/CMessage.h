#pragma once
// A message catalogue: the interface texts, addressed by four numbers [a,b,c,d] and read
// from message files (8-bit text, or UTF-16 little-endian when the first byte is 0xFF).
// The main catalogue is set up from a language list file (one message file a language);
// the system catalogue is one language-independent file. Texts are 8-bit (Windows-1252).
#include <cstdint>
#include <unordered_map>

#include "core/containers/NCListes.h"
#include "platform/mfc/CString.h"

class CMessage {
public:
    struct TYPE_Langue {
        int index = 0;
        CString nom;
        CString chemin; // the language's message file
    };

    struct TYPE_MsgIndexe {
        int a = 0, b = 0, c = 0, d = 0;
        CString texte;
    };

    CMessage();
    ~CMessage();
    CMessage(const CMessage&) = delete;
    CMessage& operator=(const CMessage&) = delete;

    // Main catalogue: reads the language list; the default text becomes "Unknown message".
    // False when the list cannot be opened. No message file is loaded yet.
    bool InitLangues(const char* chemin);

    // The language list of the same catalogue in the default installation (empty: none). A
    // language loaded afterwards takes the texts of that list's language of the same name
    // first, then its own file's over them: a key an older copied installation lacks still
    // has its text. Taken from the next ChargeLangue on.
    void SetListeRepli(const char* chemin) { m_listeRepli = chemin ? chemin : ""; }

    // Catalogue of one language "Systeme" whose message file is chemin, loaded at once.
    bool InitFichierUnique(const char* chemin);

    // Loads the first language whose name equals nom exactly; false when there is none
    // (the texts are kept) or its file cannot be loaded.
    bool ChoisitLangue(const char* nom);

    // Loads the message file of a language; false when its path is empty or the file
    // cannot be read (the catalogue then answers its default text). A language the program's
    // catalogue (CatalogueMessages) loads is announced (AnnonceLangueInterface).
    bool ChargeLangue(int index);

    int GetLangueCourante() const { return m_langueCourante; }
    CString GetNomLangue(int index);
    int GetNombreLangues() const;

    // The text of a key, or the default text for a missing key, a key past a level's size
    // or an empty text. The reference stays valid until the catalogue changes.
    const CString& GetTexte(int a, int b, int c, int d);
    CString GetMessage(int a, int b, int c, int d) { return GetTexte(a, b, c, d); }
    CString GetMessage2(int a, int b) { return GetMessage(a, b, 0, 0); }
    const char* GetChaine(int a, int b, int c, int d) { return GetTexte(a, b, c, d); }
    const char* GetChaine2(int a, int b) { return GetChaine(a, b, 0, 0); }

    // The key read from a text "[ a b c d ]" or "[a,b,c,d]" (numbers not read are 0).
    CString GetMessageTexte(const char* texte);
    CString GetMessageTexte(const CString& texte) { return GetMessageTexte(texte.c_str()); }
    const char* GetChaineTexte(const char* texte);

    // Unless a batch runs: the application's warning box with the text [3,12,a,b] of this
    // catalogue directly followed by the extra text.
    void AfficheAvertissement(int a, int b, const char* texte);

    // Reads the key of a message line into a, b, c, d and the text after the key into texte
    // (trailing tabs and line feeds removed, leading tabs and blanks skipped, "\t" made a
    // tab). False for a line that does not count: not starting with "[", no "]", no
    // readable key, or a number outside 0 to 65535.
    static bool LitLigneMessage(const CString& ligne, TYPE_MsgIndexe& message);

    // Reads "[ %d %d %d %d ]" or else "[%d,%d,%d,%d]" from the start of a text.
    static void LitCleTexte(const char* texte, int& a, int& b, int& c, int& d);

private:
    // One entry a message, keyed by its four numbers (each 0 to 65535) packed in 64 bits:
    // the storage grows with the number of messages, whatever the keys' size.
    typedef std::unordered_map<uint64_t, CString> Table;

    void LibereTable();
    void LibereChargement();
    bool LitFichierMessages(const CString& chemin);
    void RempliTable();

    // The message file of the language of that name in the fallback list; empty when none.
    CString FichierRepli(const CString& nom) const;

    CString m_defaut;
    CString m_listeRepli;
    int m_langueCourante = 0;
    NCListeTabFixe<TYPE_Langue>* m_langues = nullptr;
    Table* m_table = nullptr;
    NCListeTabFixe<TYPE_MsgIndexe>* m_chargement = nullptr;
};

// True when the file opens and its first byte is 0xFF.
bool IsFichierUnicode(const char* chemin);

// Lookups on the program's two catalogues.
CString GetMessage(int a, int b, int c, int d);
CString GetMessage13(int a, int b, int c);
CString GetMotCleSysteme(int n);
