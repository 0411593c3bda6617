#pragma once
// The user's preferences as the program-information fields read them: the simulator's
// preferences carry the list of fields the information pane shows.
class NCInfoProgramme;

class NCPreferencesInfoProgramme {
public:
    virtual ~NCPreferencesInfoProgramme() = default;

    virtual NCInfoProgramme& GetInfoProgramme() = 0;
};
