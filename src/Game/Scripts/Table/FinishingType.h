#pragma once

/// How a hand ended. The values are the server's.
enum class FinishingType { None = -1, Gin = 1, Knock = 2, Undercut = 3, RushTimeout = 4 };
