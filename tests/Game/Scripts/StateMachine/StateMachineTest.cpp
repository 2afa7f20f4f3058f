/*
 * Drives the state machine through changes that come while an entry is waiting, from inside an
 * entry, to the same state, to no state and after a failure. The states write their entry and exit
 * into a journal that belongs to the fixture, and count their updates. Comparing the two shows
 * both the order of a change and from when on a state is updated. An entry is held open with a
 * gate, which a test releases with Open().
 */
#include "Game/Scripts/StateMachine/StateMachine.h"

#include <gmock/gmock.h>

#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

/// Writes what happens to it into a shared journal. Its entry may wait at a gate, change state itself, or fail.
class JournalState final : public StateBase {
public:
    std::string name;
    std::vector<std::string>* journal = nullptr;
    bool gated = false;
    std::function<void()> duringEntry;
    bool failsEntry = false;
    int updates = 0;
    // One token for each entry, kept so that a test can still ask about an earlier entry after the
    // state has been entered again.
    std::vector<CancellationToken> tokens;

    void Open() { _gate.TrySetResult(); }

    Task<> Enter() override {
        Write("enter");
        tokens.push_back(cts.Token());
        if (duringEntry) {
            duringEntry();
        }
        if (gated) {
            // A new gate for each entry, so an Open() from before does not let this one through.
            _gate = {};
            // The wait also ends when Exit() cancels the token. The entry then goes no further,
            // and "entered" is not written.
            co_await _gate.GetTask().Until(cts.Token());
        }
        if (failsEntry) {
            throw std::runtime_error("the entry failed");
        }
        Write("entered");
    }
    void OnUpdate() override { ++updates; }
    // Cancels the token that a waiting entry listens to. Nothing is awaited here, so the change
    // can go straight on to the next state.
    Task<> Exit() override {
        Write("exit");
        cts.Cancel();
        return {};
    }

private:
    void Write(std::string_view what) { journal->push_back(fmt::format("{} {}", name, what)); }

    TaskSource<> _gate;
};

class StateMachineTest : public EngineTest {
protected:
    JournalState& AddState(std::string name) {
        const BuildScope scope;
        auto& state = Root().AddChild(name).Add<JournalState>();
        state.name = std::move(name);
        state.journal = &journal;
        return state;
    }

    // The name of the state that the machine holds as current, which it already does while the
    // entry is still waiting.
    std::string Current() const {
        const auto* state = machine.CurrentStateBase.As<JournalState>();
        return state ? state->name : "none";
    }

    std::vector<std::string> journal;
    StateMachine& machine = Spawn<StateMachine>();
    JournalState& a = AddState("A");
    JournalState& b = AddState("B");
};

} // namespace

TEST_F(StateMachineTest, TheFirstStateIsEnteredWithoutAnExitAndUpdatedOnlyOnceItsEntryIsOver) {
    a.gated = true;
    machine.ChangeState(a);
    EXPECT_THAT(journal, ElementsAre("A enter"));
    EXPECT_EQ(Current(), "A");
    Frames(3);
    EXPECT_EQ(a.updates, 0);

    a.Open();
    Frames(1);
    EXPECT_THAT(journal, ElementsAre("A enter", "A entered"));
    // Counted from here because the frame in which the entry ends may or may not bring an update;
    // after it, four frames must give exactly four.
    const int before = a.updates;
    Frames(4);
    EXPECT_EQ(a.updates - before, 4);
}

TEST_F(StateMachineTest, AChangeDuringAnEntryExitsThatStateAtOnceAndIsNotQueued) {
    a.gated = true;
    machine.ChangeState(a);
    machine.ChangeState(b);
    EXPECT_EQ(Current(), "B");
    EXPECT_THAT(journal, ElementsAre("A enter", "A exit", "B enter", "B entered"));
    EXPECT_TRUE(a.tokens.back().IsCancelled());

    // Opening the gate of the state that was left must not revive it: no "A entered" appears and A
    // gets no updates.
    a.Open();
    Frames(3);
    EXPECT_THAT(journal, ElementsAre("A enter", "A exit", "B enter", "B entered"));
    EXPECT_EQ(a.updates, 0);
    EXPECT_GT(b.updates, 0);
}

TEST_F(StateMachineTest, AStateThatChangesStateInsideItsEntryEndsUpExitedAndItsSuccessorCurrent) {
    a.duringEntry = [this] { machine.ChangeState(b); };
    machine.ChangeState(a);
    // The change to B runs to its end inside the entry of A, which then carries on and writes "A
    // entered" last. That late end must not make A current or start its updates.
    EXPECT_THAT(journal, ElementsAre("A enter", "A exit", "B enter", "B entered", "A entered"));
    EXPECT_EQ(Current(), "B");
    Frames(2);
    EXPECT_EQ(b.updates, 2);
    EXPECT_EQ(a.updates, 0);
}

TEST_F(StateMachineTest, ReenteringTheCurrentStateGivesItAFreshCancellationSource) {
    machine.ChangeState(a);
    machine.ChangeState(a);
    EXPECT_THAT(journal, ElementsAre("A enter", "A entered", "A exit", "A enter", "A entered"));
    // Both tokens were taken from the same field of the same state. The first is cancelled by the
    // exit, so the second can only be live if the source was replaced in between.
    ASSERT_EQ(a.tokens.size(), 2);
    EXPECT_TRUE(a.tokens[0].IsCancelled());
    EXPECT_FALSE(a.tokens[1].IsCancelled());
}

TEST_F(StateMachineTest, AnAbsentOrDestroyedTargetIsLoggedAndChangesNothing) {
    machine.ChangeState(a);
    const Ref<StateBase> destroyed = b;
    b.GetNode().Destroy();
    // The frame lets the destruction take effect, so the reference kept above is tested as one
    // whose target has gone.
    Frames(1);
    journal.clear();
    for (const Ref<StateBase>& target : {Ref<StateBase>(), destroyed}) {
        machine.ChangeState(target);
    }
    EXPECT_EQ(log.Count("State is null or unknown!"), 2);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(Current(), "A");
    const int before = a.updates;
    Frames(2);
    EXPECT_EQ(a.updates - before, 2);
}

TEST_F(StateMachineTest, AFailedEntryStopsTheUpdatesUntilAnotherChangeCompletes) {
    a.failsEntry = true;
    machine.ChangeState(a);
    Frames(3);
    // A failed entry does not bring back an earlier state: A stays current without updates, and
    // the error ends up in the log.
    EXPECT_EQ(Current(), "A");
    EXPECT_EQ(a.updates, 0);
    EXPECT_TRUE(log.Has("the entry failed"));

    machine.ChangeState(b);
    Frames(2);
    EXPECT_EQ(b.updates, 2);
}
