#pragma once

#include "Corvane/Corvane.h"
#include "support/DataDirectory.h"
#include "support/EngineTest.h"
#include "support/FreshModels.h"

/// For tests of the framework: a fresh data directory and a running facade with the shipped settings.
class FacadeTest : public EngineTest {
protected:
    FreshModels models;

    FacadeTest() {
        KW::GameConfiguration::Install(KW::GameConfiguration::Load());
        Spawn<KW::Corvane>();
    }

    static KW::GameConfiguration& Config() { return *KW::Corvane::Instance->gameConfiguration; }

    DataDirectory data;
};
