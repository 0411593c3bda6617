#pragma once
// The window classes a template or a Create call names: the standard controls by their
// Windows class names, any dynamically creatable class of the layer by its own name, and a
// plain window otherwise.
class CWnd;

namespace NCClassesFenetres {
// A new object of the class (the caller owns it).
CWnd* Cree(const char* nomClasse);
} // namespace NCClassesFenetres
