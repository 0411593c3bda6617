#pragma once
// The font caches of cairo and fontconfig live until the program ends. Code that uses fonts
// calls this once it has; the caches are then released at exit, so that leak checkers see only
// the program's own memory.
void NotePolicesUtilisees();
