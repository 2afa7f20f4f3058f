#pragma once

#include "Game/Scripts/Table/TableData.h"

/// One table snapshot, kept for a developer to look at.
struct DebugData {
    TableData tableData;
};
