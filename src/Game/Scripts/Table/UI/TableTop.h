/*
 * Lights one of four logos by joker and rush and one of two by straight, then shows their parent.
 */
#pragma once

#include "Game/Prelude.h"

/// The name of the game being played, printed on the cloth.
class TableTop : public Component {
public:
    Ref<Node> tableTopParent;
    Ref<Node> gameLogo;
    Ref<Node> jokerLogo;
    Ref<Node> rushLogo;
    Ref<Node> jokerNRushLogo;
    Ref<Node> straightGinLogo;
    Ref<Node> knockNGinLogo;

    void Refresh(bool straight, bool joker, bool rush) {
        // These four conditions exclude each other: joker with rush lights the combined logo
        // alone.
        gameLogo->SetActive(!joker && !rush);
        jokerLogo->SetActive(joker && !rush);
        rushLogo->SetActive(!joker && rush);
        jokerNRushLogo->SetActive(joker && rush);
        straightGinLogo->SetActive(straight);
        knockNGinLogo->SetActive(!straight);
        // A refresh therefore also undoes an earlier `Hide`.
        Show();
    }

    void Show() { tableTopParent->SetActive(true); }
    void Hide() { tableTopParent->SetActive(false); }
};
