#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Corvane/Model/Friends.h"
#include "Corvane/Model/PrivateMessages.h"
#include "Game/Scripts/StateMachine/DialogBase.h"

namespace engine {
class CanvasGroup;
class Label;
class ScrollView;
class TextInput;
} // namespace engine

class Avatar;
class ErrorPulse;
class FriendStatus;
class PrivateMessageItem;

/// The dialog in which the player reads and writes the thread of messages with one friend.
class PrivateMessageManager final : public DialogBase {
public:
    /// The parent of the rows.
    Ref<Node> messagesContent;
    Template<PrivateMessageItem> senderItemPrefab;
    Template<PrivateMessageItem> meItemPrefab;
    Template<PrivateMessageItem> dateItemPrefab;
    Ref<ScrollView> scrollRect;
    Ref<Avatar> senderAvatar;
    Ref<Label> senderNick;
    Ref<FriendStatus> senderStatus;
    Ref<TextInput> inputField;
    /// The least seconds between two sends.
    double messageSendIntervalTime = 1;
    Ref<CanvasGroup> promptCanvasGroup;
    Ref<Node> promptContainer;
    Ref<Node> loader;
    Ref<Node> noMessagesContainer;
    Ref<ErrorPulse> errorPulse;

    static void Show(std::shared_ptr<Friends::Friend> sender);

    void Load(std::shared_ptr<Friends::Friend> sender);
    /// Reloads the thread when the news is about its friend. Takes null for a stranger.
    void OnUpdate(const std::shared_ptr<Friends::Friend>& player);

    /// The player has finished a message. Only Enter and the send button finish one; leaving the field does not.
    void OnMessageEndEdit(const std::string& text);
    void OpenDeleteMessagePrompt();
    void RespondDeleteMessagePrompt(bool isDelete);

private:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

    /// Outlives the scene, so that the friend hears of a message even when the player has left for a table.
    static Task<> SendMessageAsync(Ref<PrivateMessageManager> dialog, int friendId, std::string text);
    Task<> DeleteMessagesAsync(int friendId);
    Task<> RefreshMessages();

    bool IsShowing(int friendId) const { return IsOpen && _sender && _sender->Id == friendId; }
    void RefreshSender();
    void ShowRows(const std::vector<PrivateMessages::Message>& rows);
    const Template<PrivateMessageItem>& PrefabFor(const PrivateMessages::Message& row) const;
    /// Destroys surplus rows; the places of missing ones are left unset.
    void ResizeRows(size_t count);
    void OnSendFailed(int friendId, std::string text);

    static inline Ref<PrivateMessageManager> _instance;

    std::vector<Ref<PrivateMessageItem>> _messageItems;
    std::shared_ptr<Friends::Friend> _sender;
    std::optional<double> _lastMessageSentTime;
    CancellationSource _cts;
    Tween _promptFade;
};
