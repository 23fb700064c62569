#pragma once

#include <string>
#include <vector>

#include "engine/AdService.h"
#include "engine/Behaviour.h"
#include "engine/RaycastHit.h"
#include "engine/Refs.h"

namespace engine {
class AudioSource;
}

namespace menus {

/// The main menu's controller: counts entries and offers the gift, switches sound and vibration, opens
/// play and the shop, quits on Android (after the "video" advert when the network is reachable) and keeps
/// one menu character walking.
class Control_main : public engine::Behaviour {
public:
    int IsSong = 0;

private:
    engine::AudioSource* audiol = nullptr;

public:
    engine::ClipRef But;
    engine::TemplateRef Main_character;
    std::vector<engine::ObjectRef> Main;

private:
    int Schet_Live = 0;
    engine::RaycastHit hit;

public:
    int Vibro = 0;
    engine::ObjectRef But_Vibro;
    engine::ObjectRef But_Vibro_no;
    engine::ObjectRef But_Song;
    engine::ObjectRef But_Song_no;
    engine::ObjectRef But_Exit;
    engine::ObjectRef But_Shop;
    engine::ObjectRef Fon;

private:
    int Zahod = 0;

public:
    void fields(engine::FieldVisitor& v) override;
    void onCreate() override;
    /// First-run defaults and the entry count, the exit button, both switches, the first menu character.
    void start() override;
    void update() override;

    /// Shows the "video" advert when one is ready; its result quits the app. Not ready: nothing happens.
    void Show();

private:
    void HandleShowResult(engine::ShowResult result);
    void press(const std::string& name);
    void leave();
    void feedback();
    void feedbackAndQuit();
};

}  // namespace menus
