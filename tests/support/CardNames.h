#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

/// The number of a card named by rank (A 2 .. 9 T J Q K) and suit (s h c d: spades, hearts, clubs and diamonds, the
/// suits 0 to 3 as the card art draws them); "X" is the joker.
inline int CardNamed(std::string_view name) {
    if (name == "X") {
        return 52;
    }
    const std::size_t rank = std::string_view("A23456789TJQK").find(name.at(0));
    const std::size_t suit = std::string_view("shcd").find(name.at(1));
    return static_cast<int>(suit * 13 + rank);
}

/// The cards of a text such as "As 2s Tc X".
inline std::vector<int> CardsNamed(const std::string& names) {
    std::istringstream words(names);
    std::vector<int> cards;
    for (std::string name; words >> name;) {
        cards.push_back(CardNamed(name));
    }
    return cards;
}
