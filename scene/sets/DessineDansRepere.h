#pragma once
// Drawing of a container inside its frame: the scene's current frame is pushed on its frame
// stack and composed with the frame (the frame applied first), the OpenGL matrix is pushed
// and multiplied; both are restored after the contents are drawn.
#include <functional>

#include "core/geometry/NCRepere3D.h"

class NCGL;

void DessineDansRepere(NCGL* scene, const NCRepere3D& repere, const std::function<void()>& dessin);
