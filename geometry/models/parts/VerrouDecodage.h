#pragma once
// The lock of the work folder's decoding files ("interfac.bin", "interfac.bin_col",
// "interfac.prt", "interfac.col"): every simulator of the user, in this process or another,
// takes it from a decoder's or the faceter's start to the read of its result, so that none
// reads the result of another's run. The lock file ".orvanix-decodage.lock" in the work
// folder holds the system's lock; nested holders in one thread share it, other threads of
// the process wait for it as other processes do.
class VerrouDecodage {
public:
    VerrouDecodage();
    VerrouDecodage(const VerrouDecodage&) = delete;
    VerrouDecodage& operator=(const VerrouDecodage&) = delete;
    ~VerrouDecodage();

    static constexpr const char* NOM_FICHIER = ".orvanix-decodage.lock";
};
