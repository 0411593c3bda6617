#pragma once
// The CATIA V4 decoder's entry and its terminal dialogue (also run from a command file), and
// the helpers of the output folder and of file extensions.
#include <string>
#include <vector>

// The output folder, ending in "/": $XHMODEL/, else $XHMPATH/, else "./".
std::string model_dir();
// Mode 1 or more: the extension appended unless the name already ends with it (and is longer
// than it); mode 0 or less: the extension cut off a name that ends with it.
std::string i_extension(const std::string& nom, const char* extension, int mode);
// Opens the CATIA session: binds the interface and logs on (group GRP, user LOGNAME); an
// error is shown by the interface when shown is set. The interface's result.
int OuvreSessionCatia(bool afficheErreur);
// The terminal dialogue with the arguments from "-0" on; the exit status.
int oldMain(int argc, char** argv);
// The choice of an entry: -1 for none.
int quel_choix(const std::vector<std::string>& table, const char* titre);
// The whole program; the exit status.
int ExecuteCatiaovn(int argc, char** argv);
