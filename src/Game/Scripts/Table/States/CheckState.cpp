/*
 * Moves the table on to the melding state as soon as it is entered.
 */
#include "Game/Scripts/Table/States/CheckState.h"

#include "Game/Scripts/Table/TableManager.h"

Task<> CheckState::Enter() {
    Gsm().ChangeState(Gsm().meldingState);
    return {};
}
