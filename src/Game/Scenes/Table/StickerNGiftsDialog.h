#pragma once

#include "Game/Scenes/Table/TableLayout.h"

class StickerNGifts;

/// Opened by the table's chat button.
StickerNGifts& BuildStickerNGiftsDialog(const TableLayout& layout);
