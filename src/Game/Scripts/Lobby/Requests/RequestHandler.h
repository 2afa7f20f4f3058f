#pragma once

#include <vector>

#include "Corvane/Model/Request.h"
#include "Game/Prelude.h"
#include "Platform/Graphics/Sprite.h"

namespace engine {
class CanvasGroup;
class Image;
class Label;
} // namespace engine

class Avatar;
class Locale;

/// One banner, which fades in, stays and fades out: a challenge to a table, or a line about a friend.
class RequestHandler final : public Component {
public:
    Ref<Node> container;
    Ref<CanvasGroup> itemCanvasGroup;

    /// The friend notice's only field.
    Ref<Locale> frindRequestText;

    /// By lobby id.
    std::vector<Sprite> lobbySpites;
    Ref<Image> lobbyImg;
    Ref<Avatar> avatar;
    Ref<Locale> level;
    Ref<Locale> bet;
    Ref<Locale> jackpot;
    Ref<Locale> score;
    Ref<Locale> gameType;
    Ref<Label> nick;
    Ref<Node> rushIcon;
    Ref<Node> jokerIcon;

    Sequence ShowRequest(Request request);
    void CloseRequest();
    void AcceptChallenge();

private:
    Sequence GenerateSequence();
    void ResetObj();
    void Fill(const Request& request);
    void FillChallenge(const Request& request);

    Request _challengeRequest;
    Sequence _sequence;
};
