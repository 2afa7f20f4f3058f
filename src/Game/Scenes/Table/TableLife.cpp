#include "Game/Scenes/Table/TableLife.h"

#include "Game/Scenes/Table/GiftFigures.h"
#include "Game/Scenes/Table/PiggyBankWidgets.h"
#include "Game/Scenes/Table/StickerNGiftsDialog.h"
#include "Game/Scenes/Table/TableInviteDialog.h"
#include "Game/Scripts/Table/Seat/Seat.h"
#include "Game/Scripts/Table/States/GameOverState.h"
#include "Game/Scripts/Table/States/MeldingState.h"
#include "Game/Scripts/Table/StickerNGifts/StickerNGifts.h"
#include "Game/Scripts/Table/TableManager.h"

namespace {

/// Where a sitter's stickers and gifts appear: above the player's picture, and below the opponent's plate, clear of
/// the table's details before a match.
constexpr Vec2 PlayerEmotes{0, 196};
constexpr Vec2 OpponentEmotes{130, -180};

} // namespace

void BuildTableLife(const TableLayout& layout) {
    TableManager& manager = *layout.manager;
    AddSeatEmotes(*manager.playerSeat, PlayerEmotes);
    AddSeatEmotes(*manager.opponentSeat, OpponentEmotes);

    StickerNGifts& stickers = BuildStickerNGiftsDialog(layout);
    dynamic_cast<MeldingState&>(*manager.meldingState).stickerNGifts = stickers;
    dynamic_cast<GameOverState&>(*manager.gameOverState).stickerNGifts = stickers;

    BuildTableInviteDialog(layout);
    BuildPiggyBank(layout);
}
