#pragma once

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

/// Seeded hands. Every second one comes from five neighbouring ranks, where melds overlap most.
inline std::vector<std::vector<int>> RandomHands(int count, int size, int jokers) {
    constexpr int Ranks = 13;
    constexpr int Joker = 52;
    std::mt19937 random(size * 10 + jokers);
    std::vector<std::vector<int>> hands;
    for (int i = 0; i < count; ++i) {
        const int ranks = i % 2 == 0 ? 5 : Ranks;
        const int lowest = static_cast<int>(random() % (Ranks - ranks + 1));
        std::vector<int> cards;
        for (int no = 0; no < Joker; ++no) {
            if (no % Ranks >= lowest && no % Ranks < lowest + ranks) {
                cards.push_back(no);
            }
        }
        std::ranges::shuffle(cards, random);
        cards.resize(size - jokers);
        cards.resize(size, Joker);
        std::ranges::shuffle(cards, random);
        hands.push_back(cards);
    }
    return hands;
}

/// Seeded hands dealt from a shuffled deck of 52 naturals, every card equally likely: what a player is dealt.
inline std::vector<std::vector<int>> UniformHands(int count, int size) {
    constexpr int DeckSize = 52;
    std::mt19937 random(size);
    std::vector<int> deck(DeckSize);
    std::iota(deck.begin(), deck.end(), 0);
    std::vector<std::vector<int>> hands;
    for (int i = 0; i < count; ++i) {
        std::ranges::shuffle(deck, random);
        hands.emplace_back(deck.begin(), deck.begin() + size);
    }
    return hands;
}
