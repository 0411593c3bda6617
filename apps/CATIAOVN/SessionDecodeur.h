#pragma once
// The state of one run of the CATIA V4 decoder, kept in one record passed to its routines,
// and the one interface through which the routines reach whoever runs them (the terminal
// dialogue or the window).
#include <set>
#include <string>
#include <vector>

#include "apps/CATIAOVN/CatalogueCatia.h"
#include "platform/win32/FichierSortie.h"

// Where the decoder's texts go: the terminal dialogue prints them, the window writes them in
// its message zone (and shows the interface's errors there).
class InterfaceDecodeur {
public:
    virtual ~InterfaceDecodeur() = default;
    virtual void Affiche(const char* texte) = 0;
    // True when the interface's errors are written as texts (the window), false when the
    // geometry interface shows them itself (the terminal).
    virtual bool ErreursEnTexte() const = 0;
};

// The standard output: the terminal dialogue, and any run without a window.
class InterfaceTerminal : public InterfaceDecodeur {
public:
    void Affiche(const char* texte) override;
    bool ErreursEnTexte() const override { return false; }
};

struct SessionCatia {
    // The session model number passed to every interface call.
    int NUM_M = 1;
    // 1 while model 1 of the session holds a model read by the decoder.
    int mnum = 0;
    // The linear tolerance of the model read (third value of girtol): a line whose limits
    // exceed it is unbounded.
    double TOLIN = 1000.0;
    // Started from CATIA (the CATIA window).
    bool depuisCatia = false;

    // The CATIA files of type MODEL: names (44 characters), DD names (8), count.
    std::vector<std::string> file_nom, file_ddn;
    int file_nbr = 0;
    // The current document: DD name and name.
    std::string file_ddcou, file_dscou;
    // The models of the current document (at most 9999) and the current model.
    std::vector<std::string> model_nom;
    int model_nbr = 0;
    std::string model_cou;
    // The filters of the current model (at most 999, entry 0 "ALL" with handle 0) and the
    // current one.
    std::vector<std::string> filtre_nom{"ALL"};
    std::vector<int> filtre_adr{0};
    int filtre_nbr = 1;
    std::string filtre_cou = "ALL";
    int filtre_adc = 0;
    // The number of coordinate planes of the current model.
    int CONT_NCPL_VAL = 0;

    // The output file's descriptor (-1: none), and whether a write to it failed; the output,
    // written beside its target and put in its place when the run keeps it.
    int OutFile = -1;
    bool echecEcriture = false;
    FichierSortie sortie;
    // The segment count of the current contour: its word's position and the count so far.
    long CONT_NEDGE_POS = -1;
    int CONT_NEDGE_VAL = 0;
    // The depth of the element being read (limits of limits ...) and the composite curves
    // expanded under it.
    int profondeur = 0;
    std::set<int> composites;

    // The message catalogue of the run.
    text_info catalogue;
    // Whoever runs the decoder; the terminal when none is given.
    InterfaceDecodeur* interface = nullptr;

    const char* Texte(int numero) { return g_str(catalogue, numero); }
};

// The output folder, ending in "/": $XHMODEL/, else $XHMPATH/, else "./".
std::string model_dir();
// Mode 1 or more: the extension appended unless the name already ends with it (and is longer
// than it); mode 0 or less: the extension cut off a name that ends with it.
std::string i_extension(const std::string& nom, const char* extension, int mode);
// Opens the CATIA session: binds the interface and logs on (group GRP, user LOGNAME); an
// error is shown by the interface when shown is set. The interface's result.
int OuvreSessionCatia(bool afficheErreur);

// Shows an interface error: the interface's own display outside the window; in the window,
// its long text (or its short one) in the message zone.
void interceptErreur(SessionCatia& s, int code);
// Shows a text through the session's interface.
void affiche(SessionCatia& s, const char* texte);
// A text printed with a format through the session's interface.
void AfficheFormat(SessionCatia& s, const char* format, ...) __attribute__((format(printf, 2, 3)));
