/*
 * Runs the private chat with one friend at a time. Show opens the single dialog, which OnCreate
 * must have registered in _instance, and loads that friend's thread. RefreshMessages fetches the
 * thread again after a sent message, a deletion or a change to the friend, and ShowRows fits the
 * existing rows to it. The dialog may be closed or turned to another friend while a request runs,
 * so sending and deleting carry the friend's id and compare it with the thread on show when the
 * answer comes.
 */
#include "Game/Scripts/Lobby/Social/PrivateMessage/PrivateMessageManager.h"

#include "Corvane/Api.h"
#include "Corvane/Managers/AudioManager.h"
#include "Corvane/SocialNetwork.h"
#include "Game/Scripts/Lobby/Social/Friends/FriendStatus.h"
#include "Game/Scripts/Lobby/Social/PrivateMessage/PrivateMessageItem.h"
#include "Game/Scripts/Util/Avatar.h"
#include "Game/Scripts/Util/UI/ErrorPulse.h"
#include "Platform/Base/Parsing.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/TextInput.h"

namespace {

constexpr float PromptFadeDuration = 0.3f;
constexpr int LayoutFrames = 2;

/// The request's answer, an unreadable one counting as a failed request. The reader's complaint is not logged,
/// because it may quote a message.
template <class T>
Task<Answer<T>> Readable(Task<Answer<T>> request) {
    try {
        co_return co_await request;
    } catch (const JsonError&) {
        Log::Warning("An answer about private messages is unreadable");
    }
    Answer<T> failure;
    failure.RequestFailed = true;
    co_return failure;
}

// An answer without "success" counts as a success: {} passes, while {"success": false} and a
// failed request do not.
bool Succeeded(const Answer<Dynamic>& answer) {
    return !answer.RequestFailed && (!answer.ContainsKey("success") || answer["success"].ToBool());
}

} // namespace

void PrivateMessageManager::Show(std::shared_ptr<Friends::Friend> sender) {
    _instance->Open();
    _instance->Load(std::move(sender));
}

void PrivateMessageManager::OnCreate() {
    DialogBase::OnCreate();
    _instance = this;
    inputField->onSubmit.Add(this, &PrivateMessageManager::OnMessageEndEdit);
    inputField->onEndEdit.Add(this, [this](const std::string&) {
        if (inputField->WasCancelled()) {
            inputField->SetString("");
        }
    });
}

void PrivateMessageManager::OnOpen() {
    container->SetActive(true);
    messagesContent->SetActive(false);
    noMessagesContainer->SetActive(false);
    HideBackgroundDialogs();
}

void PrivateMessageManager::OnClose() {
    // Cancelled so that a thread still loading does not fill the closed dialog again. _sender is
    // kept, which lets a message that fails after closing return to the draft.
    _cts.Cancel();
    ResizeRows(0);
    _promptFade.Stop();
    promptContainer->SetActive(false);
    errorPulse->Hide();
    container->SetActive(false);
    messagesContent->SetActive(false);
    ShowBackgroundDialogs();
}

void PrivateMessageManager::Load(std::shared_ptr<Friends::Friend> sender) {
    if (_sender && _sender->Id != sender->Id) {
        // What was left half written was meant for someone else.
        inputField->SetString("");
    }
    _sender = std::move(sender);
    RefreshSender();
    RefreshMessages().Forget();
    inputField->Focus();
}

void PrivateMessageManager::OnUpdate(const std::shared_ptr<Friends::Friend>& player) {
    if (player && IsShowing(player->Id)) {
        _sender = player;
        RefreshMessages().Forget();
        RefreshSender();
    }
}

void PrivateMessageManager::RefreshSender() {
    senderAvatar->SetId(_sender->AvatarId);
    senderAvatar->SetPlayerId(_sender->Id);
    senderNick->SetString(_sender->Nick);
    senderStatus->Set(_sender->Online, _sender->LastLogin, _sender->TableBet());
}

void PrivateMessageManager::OnMessageEndEdit(const std::string& text) {
    const bool tooSoon = _lastMessageSentTime && Time::Now() - *_lastMessageSentTime < messageSendIntervalTime;
    // A copy, for the text may be the field's own.
    std::string message = text;
    // The field is emptied even when the text is blank or comes too soon and is not sent.
    inputField->SetString("");
    inputField->Focus();
    if (!tooSoon && !Trimmed(message).empty()) {
        _lastMessageSentTime = Time::Now();
        SendMessageAsync(this, _sender->Id, std::move(message)).Forget();
    }
}

Task<> PrivateMessageManager::SendMessageAsync(Ref<PrivateMessageManager> dialog, int friendId, std::string text) {
    if (!Succeeded(co_await Readable(Api::SendPrivateMessage(friendId, text)))) {
        // Tested after the wait, since the dialog may be destroyed while the request runs.
        if (dialog) {
            dialog->OnSendFailed(friendId, std::move(text));
        }
        co_return;
    }
    // The friend is told even if the dialog is closed or shows someone else by now.
    SocialNetwork::SendTargetPropertyUpdate(SocialNetwork::ChannelOf(friendId), {{"unreadcount", 1}});
    if (dialog && dialog->IsShowing(friendId)) {
        AudioManager::PlaySoundEffect(AudioManager::Sounds().sendMessage);
        dialog->RefreshMessages().Forget();
    }
}

void PrivateMessageManager::OnSendFailed(int friendId, std::string text) {
    // A second try must not be dropped for coming too soon.
    _lastMessageSentTime.reset();
    if (_sender->Id == friendId) {
        const std::string& typedSince = inputField->String();
        // The failed text goes before what was typed meanwhile: "hello" and then "are you there"
        // give "hello are you there".
        inputField->SetString(typedSince.empty() ? std::move(text) : text + " " + typedSince);
    }
    if (IsOpen) {
        errorPulse->Play(Text("Chat.sendFailed"));
    }
}

void PrivateMessageManager::OpenDeleteMessagePrompt() {
    promptContainer->SetActive(true);
    promptCanvasGroup->SetAlpha(0);
    promptCanvasGroup->interactable = true;
    // The fade of a prompt that is still closing would otherwise hide this one when it completes.
    _promptFade.Stop();
    _promptFade = Tween::Alpha(promptCanvasGroup, 1, {PromptFadeDuration});
}

void PrivateMessageManager::RespondDeleteMessagePrompt(bool isDelete) {
    if (isDelete) {
        DeleteMessagesAsync(_sender->Id).Forget();
    }
    // Off at once, so that a second tap during the fade cannot answer again.
    promptCanvasGroup->interactable = false;
    _promptFade.Stop();
    _promptFade = Tween::Alpha(promptCanvasGroup, 0, {PromptFadeDuration});
    _promptFade.OnComplete([this] { promptContainer->SetActive(false); });
}

Task<> PrivateMessageManager::DeleteMessagesAsync(int friendId) {
    const bool deleted = Succeeded(co_await Readable(Api::DeletePrivateMessages(friendId)));
    if (!IsShowing(friendId)) {
        co_return;
    }
    if (deleted) {
        AudioManager::PlaySoundEffect(AudioManager::Sounds().deleteMessage);
        RefreshMessages().Forget();
    } else {
        errorPulse->Play(Text("Chat.deleteFailed"));
    }
}

Task<> PrivateMessageManager::RefreshMessages() {
    const CancellationToken token = _cts.Renew();
    loader->SetActive(true);
    noMessagesContainer->SetActive(false);
    const auto thread = co_await Readable(Api::GetPrivateMessages(_sender->Id));
    // A refresh overtaken by a newer one or by closing ends here, so a late answer does not draw
    // another friend's thread.
    co_await EndOfFrame(token);

    loader->SetActive(false);
    const auto rows = PrivateMessages::Convert(thread.List, _sender->AvatarId);
    ShowRows(rows);
    // A failed load gets the error below instead, for it does not show that the thread is empty.
    noMessagesContainer->SetActive(rows.empty() && !thread.RequestFailed);
    if (thread.RequestFailed) {
        errorPulse->Play(Text("Chat.loadFailed"));
    }
    // Only when the friend has the last word; sending a message plays its own sound.
    if (!rows.empty() && rows.back().Sender.Id == _sender->Id) {
        AudioManager::PlaySoundEffect(AudioManager::Sounds().newMessage);
    }
    // Reading the thread has changed its unread count.
    SocialNetwork::SendFriendListRequest();

    // The content is shown first and scrolled two frames later, once it has been laid out. That
    // makes four frames in all, fewer than the ten after which a row reveals itself, so new rows
    // appear at their final place.
    co_await DelayFrames(LayoutFrames, token);
    messagesContent->SetActive(true);
    co_await DelayFrames(LayoutFrames, token);
    scrollRect->SetVerticalNormalizedPosition(0);
}

void PrivateMessageManager::ShowRows(const std::vector<PrivateMessages::Message>& rows) {
    ResizeRows(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        Ref<PrivateMessageItem>& item = _messageItems[i];
        if (item && !item->Suits(rows[i])) {
            std::exchange(item, nullptr)->GetNode().Destroy();
        }
        if (!item) {
            item = Instantiate(PrefabFor(rows[i]), *messagesContent);
        }
        // New rows are added at the end, so each row is moved there in turn: if the second of
        // three was replaced, it would otherwise come after the third.
        item->GetNode().SetAsLastSibling();
        item->SetMessage(rows[i]);
    }
}

const Template<PrivateMessageItem>& PrivateMessageManager::PrefabFor(const PrivateMessages::Message& row) const {
    if (row.IsDateRow) {
        return dateItemPrefab;
    }
    return row.Sender.Id == _sender->Id ? senderItemPrefab : meItemPrefab;
}

void PrivateMessageManager::ResizeRows(size_t count) {
    // Growing skips this loop and leaves the new slots null for ShowRows to fill; shrinking from
    // five to three destroys the rows at 3 and 4.
    for (size_t i = count; i < _messageItems.size(); ++i) {
        _messageItems[i]->GetNode().Destroy();
    }
    _messageItems.resize(count);
}
