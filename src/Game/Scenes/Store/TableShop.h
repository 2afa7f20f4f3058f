#pragma once

struct TableLayout;

/// The chip store, and the missions with their button and badge, at the table.
void AddStoreAndMissions(const TableLayout& layout);
