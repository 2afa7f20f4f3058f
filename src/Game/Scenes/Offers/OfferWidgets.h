#pragma once

#include "Game/Prelude.h"

class LobbyOfferCarousel;
class LobbyOfferManager;

LobbyOfferManager& BuildOfferDialog(Node& parent);
/// Fills `place`: pictures of about 4:3, with the page dots under them.
LobbyOfferCarousel& BuildOfferCarousel(Node& place, LobbyOfferManager& dialog);
