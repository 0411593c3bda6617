#pragma once
// The picture of an OpenGL window written to a file: the scene drawn again and read back.
class CGLWnd;

// Writes the window's picture in the format of the name's extension (".jpg", ".bmp"). False
// when the window has no picture or the file is not written.
bool EnregistreImageFenetre(CGLWnd& fenetre, const char* nom);
