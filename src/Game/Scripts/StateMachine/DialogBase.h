#pragma once

#include <vector>

#include "Game/Prelude.h"

class StateMachine;

/// A modal dialog. All open dialogs are in one list, and the scene's state machine hears of every opening and of the
/// last closing. An override of `OnCreate` or `OnDestroy` must call this one's.
class DialogBase : public Component {
public:
    static constexpr std::string_view ManagerTag = "LobbyManager";

    /// In the order in which they opened.
    static inline std::vector<Ref<DialogBase>> Dialogs;
    static int DialogCount() { return static_cast<int>(Dialogs.size()); }
    /// The newest first.
    static void CloseAll();

    /// The visible root, which other dialogs hide and show.
    Ref<Node> container;
    /// The parts of the scene that this dialog hides while it covers the scene.
    std::vector<Ref<Node>> objectsToHide;
    bool IsOpen = false;

    /// Also brings the dialog's node in front of its siblings.
    void Open();
    void Close();
    void TestOpen() { Open(); }
    void TestClose() { Close(); }

    /// Who gets the reports, in place of the node tagged `ManagerTag`.
    void SetManager(StateMachine& manager);

    virtual void HideBackgroundDialogs();
    virtual void ShowBackgroundDialogs();
    /// Hides and shows are counted over all dialogs, so that stacked dialogs do not show the scene too early.
    virtual void HideScene();
    virtual void ShowScene();
    virtual void HideBackground();
    virtual void ShowBackground();

protected:
    virtual void OnOpen() = 0;
    virtual void OnClose() = 0;

    void OnCreate() override;
    void OnDestroy() override;

private:
    void SetBackgroundDialogsActive(bool active);
    void SetSceneActive(bool active);

    static inline int _hideSceneActionCount = 0;

    Ref<StateMachine> _manager;
    /// This dialog's share of the count above.
    int _ownHides = 0;
};
