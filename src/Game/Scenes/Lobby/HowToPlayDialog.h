/*
 * Declares the function that builds the rules dialog under a node.
 */
#pragma once

#include "Game/Scripts/Lobby/HowToPlay/HowToPlayManager.h"

HowToPlayManager& BuildHowToPlayDialog(Node& parent);
