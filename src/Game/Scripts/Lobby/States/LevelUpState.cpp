/*
 * Opens the level dialog only when progress is greater than the progress last seen; an equal or
 * lower value moves the flow on at once.
 */
#include "Game/Scripts/Lobby/States/LevelUpState.h"

#include "Corvane/Model/Me.h"
#include "Game/Scripts/StateMachine/DialogBase.h"

Task<> LevelUpState::Enter() {
    if (Me::Player.LevelProgress() > Me::Player.OldLevelProgress) {
        levelDialog->Open();
    } else {
        MoveOn();
    }
    return {};
}
