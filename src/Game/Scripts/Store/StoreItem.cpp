/*
 * Shows one product in a store cell and hands its purchase to the store. `Refresh` has to come
 * before `BuyProduct`, which uses the product and manager stored there.
 */
#include "Game/Scripts/Store/StoreItem.h"

#include <utility>

#include "Corvane/Managers/AudioManager.h"
#include "Corvane/Util/TypeExtensions.h"
#include "Game/Scripts/Store/StoreManager.h"
#include "Game/Scripts/Util/Locale.h"
#include "Platform/UI/Label.h"

void StoreItem::Refresh(const Products::Product& product, StoreManager& storeManager) {
    _product = product;
    _storeManager = storeManager;
    const int icon = TypeExtensions::ToInt(product.Icon);
    for (size_t i = 0; i < icons.size(); ++i) {
        // Compares by value across signedness, so an icon of -1 matches no index instead of
        // turning into a huge one.
        icons[i]->SetActive(std::cmp_equal(i, icon));
    }
    price->SetString(product.LocalizedPrice);
    chipAmount->Set(product.ChipAmount);
    fakeChipAmount->Set(product.FakeChipAmount);
    fakeChipAmount->GetNode().SetActive(product.FakeChipAmount > 0);
}

void StoreItem::BuyProduct() {
    _storeManager->BuyProduct(_product.ExternalRefCode, _product.Price);
    AudioManager::PlaySoundEffect(AudioManager::Sounds().storeItemCoin);
}
