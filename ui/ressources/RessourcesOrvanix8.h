#pragma once
// The simulator's resources (strings, menus, toolbars, dialog templates).
class NCModuleRessources;

const NCModuleRessources& RessourcesOrvanix8();
