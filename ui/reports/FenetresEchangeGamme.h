#pragma once
// The windows of the plan export and import, installed as their hooks at start-up: the
// folder chooser with the archive box, the file-open dialog, the plan's name dialog and the
// confirmation of what the import overwrites.
void InstalleFenetresEchangeGamme();
