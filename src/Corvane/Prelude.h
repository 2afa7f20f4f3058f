#pragma once

namespace engine {}

/// The client framework speaks the platform's vocabulary unqualified.
namespace KW {
using namespace engine;
}
