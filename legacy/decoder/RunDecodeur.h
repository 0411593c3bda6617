#pragma once
// A decoding run of the decoder over one NC tape: the decoder defaults, the controller
// configuration of the channel (which runs the syntax reader of its family), the tape opened
// as level 0, then block after block decoded, its words carried out and its move written as
// path records, until the tape ends, an end-of-program word or a fatal error stops the trace,
// or the statement limit is reached (blocks read one after the other without a move).
#include <string>
#include <vector>

struct NoyauAncien;

struct ResultatDecodage {
    int ouvert = 0;         // the tape could be opened
    int blocs = 0;          // blocks read
    int erreurs = 0;        // error reports of the run
    int lignesNonLues = 0;  // blocks of which characters could not be read (each reported)
    int limiteAtteinte = 0; // 1: the statement limit stopped the run, 2: the block limit
    std::vector<std::string> rapport;
    std::vector<std::string> iso; // the ISO blocks written (ISO output only)
};

// Reads the configuration file (a path) into the decoder's tables of channel 0, after the
// decoder defaults; 0, or 1 when it cannot be opened.
int ChargeConfigurationDecodeur(NoyauAncien& k, const std::string& configuration);
// Decodes a tape (a path) with the tables in force, on a working copy of the variables read
// (LitFichierVariables). limite: blocks without a move before the run is stopped (0 none).
// With `iso` the moves are written as ISO blocks of the controller instead of path records
// (no journal or report of its own).
ResultatDecodage DecodeBandeComplete(NoyauAncien& k, const std::string& bande, long limite, bool iso = false);

struct ResultatCl {
    int ouvert = 0;           // the CL file could be opened
    int commandes = 0;        // commands executed
    int erreurs = 0;          // error reports of the run
    bool listingEcrit = true; // the listing asked for was opened and written whole
    float temps = 0.0f;       // the machining time, seconds
    std::vector<std::string> rapport;
    std::vector<std::string> iso; // the ISO blocks written (ISO output only)
};

// Runs a CL file (a path) in a layout (1 to 5) with the tables in force, from the reset
// interpreter: its statements listed as APT source (listing: a path, empty for none) and
// executed into path records, or, with `iso`, written as ISO blocks instead.
ResultatCl ExecuteClComplet(NoyauAncien& k, const std::string& cl, int disposition, const std::string& listing,
                            bool iso);
