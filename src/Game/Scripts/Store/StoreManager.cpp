#include "Game/Scripts/Store/StoreManager.h"

#include "Corvane/Managers/AudioManager.h"

void StoreManager::Show(const std::string&) {
    _instance->Open();
    AudioManager::PlaySoundEffect(AudioManager::Sounds().chipsSound);
}

void StoreManager::OnCreate() {
    DialogBase::OnCreate();
    _instance = this;
}

void StoreManager::OnOpen() {
    container->SetActive(true);
    HideScene();
}

void StoreManager::OnClose() {
    CancelToken();
    ShowScene();
    container->SetActive(false);
}
