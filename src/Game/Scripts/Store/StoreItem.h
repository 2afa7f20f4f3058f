#pragma once

#include <vector>

#include "Corvane/Model/Products.h"
#include "Game/Prelude.h"

namespace engine {
class Label;
}

class Locale;
class StoreManager;

/// One package of chips in the store.
class StoreItem final : public Component {
public:
    /// By the product's icon number. A product with another number has no picture.
    std::vector<Ref<Node>> icons;
    Ref<Locale> chipAmount;
    /// Crossed out; hidden for a product that has none.
    Ref<Locale> fakeChipAmount;
    Ref<Label> price;

    void Refresh(const Products::Product& product, StoreManager& storeManager);
    void BuyProduct();

private:
    Products::Product _product;
    Ref<StoreManager> _storeManager;
};
