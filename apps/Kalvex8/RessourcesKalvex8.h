#pragma once
// The profile editor's resources (document strings, dialog templates).
class NCModuleRessources;

const NCModuleRessources& RessourcesKalvex8();
