/*
 * Keeps the list of open dialogs and the count of scene hides, both shared by all dialogs. Opening
 * and closing update the list and the flag before the hook runs, so a hook sees the new state, and
 * the manager hears of it after the hook.
 */
#include "Game/Scripts/StateMachine/DialogBase.h"

#include "Game/Scripts/StateMachine/StateMachine.h"

void DialogBase::OnCreate() {
    // A manager that was set beforehand wins, and the search by tag is skipped.
    if (const Node* tagged = _manager ? nullptr : Scenes::FindWithTag(ManagerTag)) {
        _manager = tagged->Get<StateMachine>();
    }
}

void DialogBase::OnDestroy() {
    std::erase(Dialogs, this);
    IsOpen = false;
    // Takes back only this dialog's hides, so the shared count stays right for the others.
    _hideSceneActionCount -= std::exchange(_ownHides, 0);
}

void DialogBase::SetManager(StateMachine& manager) {
    _manager = manager;
}

void DialogBase::Open() {
    if (IsOpen) {
        return;
    }
    Dialogs.emplace_back(this);
    IsOpen = true;
    GetNode().SetAsLastSibling();
    OnOpen();
    if (_manager) {
        _manager->OnDialogOpen();
    }
}

void DialogBase::Close() {
    if (!IsOpen) {
        return;
    }
    std::erase(Dialogs, this);
    IsOpen = false;
    OnClose();
    // Tested after the hook: if `OnClose` opens another dialog, the list is not empty and no
    // closing is reported.
    if (Dialogs.empty() && _manager) {
        _manager->OnDialogClose();
    }
}

void DialogBase::CloseAll() {
    // A copy, because close hooks open and close other dialogs.
    const std::vector newestFirst(Dialogs.rbegin(), Dialogs.rend());
    for (const auto& dialog : newestFirst) {
        dialog->Close();
    }
}

void DialogBase::HideBackgroundDialogs() {
    SetBackgroundDialogsActive(false);
}

void DialogBase::ShowBackgroundDialogs() {
    SetBackgroundDialogsActive(true);
}

void DialogBase::HideScene() {
    // With two hides the count goes 0, 1, 2, and only the first switches anything off. The shows
    // bring it to 1, then 0, and only the second switches anything on.
    if (_hideSceneActionCount <= 0) {
        SetSceneActive(false);
    }
    ++_hideSceneActionCount;
    ++_ownHides;
}

void DialogBase::ShowScene() {
    --_hideSceneActionCount;
    --_ownHides;
    if (_hideSceneActionCount <= 0) {
        SetSceneActive(true);
    }
}

void DialogBase::HideBackground() {
    HideScene();
    HideBackgroundDialogs();
}

void DialogBase::ShowBackground() {
    ShowScene();
    ShowBackgroundDialogs();
}

void DialogBase::SetBackgroundDialogsActive(bool active) {
    // Loops over a copy, so a dialog that opens or closes when a container is switched cannot
    // invalidate the loop.
    for (const auto& dialog : std::vector(Dialogs)) {
        if (dialog != this && dialog->container) {
            dialog->container->SetActive(active);
        }
    }
}

void DialogBase::SetSceneActive(bool active) {
    for (const auto& part : objectsToHide) {
        if (part) {
            part->SetActive(active);
        }
    }
}
