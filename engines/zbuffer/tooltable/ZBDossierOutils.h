#pragma once
// The folders of the kernel's tool files: the tool folder of ".too" profiles and shape files,
// and the attachment folder of holder and insert files; paths made full or relative to them.
// Folders are texts in Windows form ending in "\".
#include <string>

// The tool folder: "XHMOUTIL" from the settings lookup, else "outil\" under the kernel base
// folder (the current folder).
void ZBDossierOutils(std::string& out);
// The tool folder as an absolute path ending in "\"; empty when it cannot be resolved.
void ZBDossierOutilsAbsolu(std::string& out);
// The path after the tool folder (or the absolute tool folder) and one "\", case ignored;
// the whole path when it begins with neither.
void ZBCheminRelatifOutils(std::string& out, const char* chemin);
// A name beginning with ".", "/" or "\", or with a drive letter, unchanged; any other name
// under the tool folder.
void ZBCheminCompletOutil(std::string& out, const char* nom);
// The attachment folder: "XHMATT" from the settings lookup, else "attach\" under the kernel
// base folder.
void ZBDossierAttachements(std::string& out);
