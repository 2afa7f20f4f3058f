/*
 * Declares the builder of the store dialog, which returns its manager.
 */
#pragma once

#include "Game/Prelude.h"

class StoreManager;

StoreManager& BuildStoreDialog(Node& parent);
