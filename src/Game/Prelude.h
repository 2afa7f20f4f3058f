#pragma once

// The vocabulary of every scene script: nodes, components, tasks, tweens and the log, all unqualified.
#include "Platform/Base/Log.h"
#include "Platform/Core/Event.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Scenes.h"
#include "Platform/Core/Task.h"
#include "Platform/Core/Time.h"
#include "Platform/Text/Text.h"
#include "Platform/Tween/Tween.h"

namespace KW {}

using namespace engine;
using namespace KW;
