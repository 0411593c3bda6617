#include "platform/kit/LiKit.h"

namespace {

// Set once at start-up (or by a test around its own run).
LiKit* KitInstalle = nullptr;

} // namespace

LiKit* LiKitCourant() { return KitInstalle; }

void InstalleLiKit(LiKit* kit) { KitInstalle = kit; }
