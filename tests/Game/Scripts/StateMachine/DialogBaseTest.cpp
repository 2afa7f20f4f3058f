/*
 * Opens and closes dialogs that hide a shared piece of scenery, and checks the list of open
 * dialogs, the scenery and the order of events. The dialogs and the state machine on the tagged
 * manager node write into one journal, so a single comparison covers both the dialogs' own
 * callbacks and the reports to the machine. A dialog can also run a function while it closes,
 * which lets the tests change the list in the middle of a close.
 */
#include "Game/Scripts/StateMachine/DialogBase.h"

#include <gmock/gmock.h>

#include "Game/Scripts/StateMachine/StateMachine.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Shared by the machine and the dialogs at namespace scope, so it outlives a test and the fixture
// has to clear it.
std::vector<std::string> journal;

/// Counts the reports of its dialogs.
class ReportedMachine final : public StateMachine {
public:
    void OnDialogOpen() override { journal.emplace_back("opened"); }
    void OnDialogClose() override { journal.emplace_back("all closed"); }
};

/// Hides the scene while it is open, like the dialogs that fill the screen.
class CoveringDialog final : public DialogBase {
public:
    std::string name;
    std::function<void()> whileClosing;

protected:
    void OnOpen() override {
        journal.push_back(name + " open");
        HideScene();
    }
    void OnClose() override {
        journal.push_back(name + " close");
        ShowScene();
        // Runs after ShowScene(), so this dialog has already given back its own hide when the
        // function opens or closes another.
        if (whileClosing) {
            whileClosing();
        }
    }
};

class DialogBaseTest : public EngineTest {
protected:
    DialogBaseTest() { journal.clear(); }

    CoveringDialog& AddDialog(std::string name) {
        const BuildScope scope;
        auto& dialog = Root().AddChild(name).Add<CoveringDialog>();
        dialog.name = std::move(name);
        dialog.objectsToHide = {scenery};
        return dialog;
    }

    // Names in the order of DialogBase::Dialogs, oldest first. The cast relies on every dialog in
    // these tests being a CoveringDialog.
    static std::vector<std::string> Open() {
        std::vector<std::string> names;
        for (const auto& dialog : DialogBase::Dialogs) {
            names.push_back(dialog.As<CoveringDialog>()->name);
        }
        return names;
    }

    Node& manager = [] {
        const BuildScope scope;
        Node& node = Root().AddChild("Manager");
        node.SetTag(std::string(DialogBase::ManagerTag));
        node.Add<ReportedMachine>();
        // A lambda without a stated return type would return the Node by value; std::ref keeps it
        // a reference to the node in the tree.
        return std::ref(node);
    }();
    // Has to stay above the dialogs: members are initialised in order of declaration, and
    // AddDialog() puts this reference into objectsToHide.
    Node& scenery = Root().AddChild("Scenery");
    CoveringDialog& a = AddDialog("A");
    CoveringDialog& b = AddDialog("B");
    CoveringDialog& c = AddDialog("C");
};

} // namespace

TEST_F(DialogBaseTest, StackedDialogsShowTheSceneOnlyWhenTheLastOfThemCloses) {
    a.Open();
    b.Open();
    // Opening an open dialog changes nothing: B is listed once and the journal holds one "B open".
    // The second a.Close() below is ignored likewise, so it cannot release the hide that B still
    // holds.
    b.Open();
    EXPECT_THAT(Open(), ElementsAre("A", "B"));
    EXPECT_FALSE(scenery.ActiveSelf());

    a.Close();
    EXPECT_FALSE(scenery.ActiveSelf());
    a.Close();
    b.Close();
    EXPECT_TRUE(scenery.ActiveSelf());
    EXPECT_THAT(journal, ElementsAre("A open", "opened", "B open", "opened", "A close", "B close", "all closed"));
}

TEST_F(DialogBaseTest, CloseAllClosesTheNewestFirstAndReportsOnce) {
    // C closes A while CloseAll() is still at work. A must then not be closed a second time, and
    // "all closed" must come once, after B.
    c.whileClosing = [this] { a.Close(); };
    for (CoveringDialog* dialog : {&a, &b, &c}) {
        dialog->Open();
    }
    journal.clear();
    DialogBase::CloseAll();
    EXPECT_THAT(journal, ElementsAre("C close", "A close", "B close", "all closed"));
    EXPECT_THAT(Open(), IsEmpty());
    EXPECT_TRUE(scenery.ActiveSelf());

    journal.clear();
    DialogBase::CloseAll();
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(DialogBaseTest, ADialogThatOpensAnotherWhileClosingMakesNoClosingReport) {
    // When A has finished closing, B is already in the list, so the list never counts as empty and
    // "all closed" is not reported.
    a.whileClosing = [this] { b.Open(); };
    a.Open();
    a.Close();
    EXPECT_THAT(Open(), ElementsAre("B"));
    EXPECT_THAT(journal, ElementsAre("A open", "opened", "A close", "B open", "opened"));
    EXPECT_FALSE(scenery.ActiveSelf());
}

TEST_F(DialogBaseTest, ADialogDestroyedWhileOpenLeavesTheListAndGivesBackItsHide) {
    a.Open();
    b.Open();
    a.GetNode().Destroy();
    Frames(1);
    EXPECT_THAT(Open(), ElementsAre("B"));

    // If the hide of the destroyed A still counted, closing B alone would not bring the scenery
    // back.
    b.Close();
    EXPECT_TRUE(scenery.ActiveSelf());
    EXPECT_EQ(journal.back(), "all closed");
}

TEST_F(DialogBaseTest, DialogsHideAndShowTheOthersContainersWithoutClosingThem) {
    for (CoveringDialog* dialog : {&a, &b}) {
        dialog->container = dialog->GetNode().AddChild("Container");
        dialog->Open();
    }
    // C has been given no container of its own; what is hidden and shown again belongs to the
    // dialogs opened before it.
    c.Open();
    c.HideBackgroundDialogs();
    EXPECT_FALSE(a.container->ActiveSelf());
    EXPECT_FALSE(b.container->ActiveSelf());
    EXPECT_THAT(Open(), ElementsAre("A", "B", "C"));
    c.ShowBackgroundDialogs();
    EXPECT_TRUE(a.container->ActiveSelf());
}
