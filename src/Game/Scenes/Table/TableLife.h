#pragma once

#include "Game/Scenes/Table/TableLayout.h"

/// What goes on at the table around the cards: stickers and gifts, invitations and the piggy bank.
void BuildTableLife(const TableLayout& layout);
