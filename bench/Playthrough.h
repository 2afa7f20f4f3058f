#pragma once

#include <chrono>
#include <functional>
#include <string_view>
#include <vector>

#include "App/Driver/Driver.h"
#include "LocalServer/TestControls.h"

class Card;

/// What the frames cost while a player plays: each update and each drawing timed on its own, the draw calls at the
/// table, and the allocations of frames in which nothing happens.
struct FrameMeter {
    std::vector<double> updateMilliseconds;
    std::vector<double> drawMilliseconds;
    int mostTableDrawCalls = 0;
    long mostRestAllocations = 0;
};

/// Plays the client through the driver as a person would, by pointer, frame by frame. While `drawing`, each frame is
/// drawn and measured into the meter. What cannot be done throws `std::runtime_error`.
class Playthrough {
public:
    /// `countAllocations` is on while the allocations of a resting frame are being counted.
    Playthrough(Driver& driver, FrameMeter& meter, std::function<long(bool)> countAllocations);

    bool drawing = true;
    /// Of the frames that are drawn, only every so many is, so that a long match takes a few minutes.
    int drawEvery = 1;

    void Frame();
    /// Frames run since the start.
    long Frames() const { return _frames; }
    /// The wall-clock time that they took, without the time spent looking at what they showed.
    std::chrono::steady_clock::duration FrameTime() const { return _frameTime; }
    void Step(double seconds);
    /// Frames in which the player does nothing, counted for their allocations as well once no card has moved for a
    /// third of a second, unless a message from the server arrived for them.
    void Rest(int frames);
    void WaitUntil(std::string_view what, const std::function<bool()>& condition, double seconds);
    void WaitForScene(std::string_view scene, double seconds);

    static bool CanTap(std::string_view name);
    /// Waits until the node holds still where the pointer reaches it, and taps it.
    void Tap(std::string_view name, double seconds = Patience);
    void TapAt(engine::Vec2 point);
    void Drag(engine::Vec2 from, engine::Vec2 to, double seconds);

    /// Through the login as a guest, to an idle lobby.
    void SignInAsGuest();
    /// Opens each of the lobby's screens from its button and closes it again. One that does not open or close is
    /// reported on standard error, and the tour goes on.
    void TourLobby();
    /// From an idle lobby to the table, by play now.
    void SitDownByPlayNow();
    /// Plays what the house's bot would play in the player's place, hand after hand, until the match is over. Rests a
    /// while at the start of each turn.
    void PlayMatch(int restFrames);
    /// Through the table's menu, confirming when asked, back to an idle lobby.
    void LeaveTable();

    static constexpr double Patience = 20;

private:
    server::TestControls& Server() const;
    server::TableView View() const;
    void WaitForMyTurn();
    void Play(const server::Move& move);
    /// Where a press reaches the card once it lies still.
    engine::Vec2 StillPointOf(const Card& card);
    engine::Vec2 PressPoint(std::string_view name, double seconds);

    Driver& _driver;
    FrameMeter& _meter;
    std::function<long(bool)> _countAllocations;
    long _frames = 0;
    std::chrono::steady_clock::duration _frameTime{0};
};
