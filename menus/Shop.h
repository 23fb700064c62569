#pragma once

#include <string>

#include "engine/AdService.h"
#include "engine/Behaviour.h"
#include "engine/RaycastHit.h"
#include "engine/Refs.h"

namespace engine {
class AudioSource;
}

namespace menus {

/// The shop's controller: three upgrades turn coins into lives (a disabled twin stands in for each one
/// the coins do not cover), and the "rewardedVideo" advert pays coins.
class Shop : public engine::Behaviour {
public:
    int Vibro = 0;
    int IsSong = 0;

private:
    engine::AudioSource* audiol = nullptr;

public:
    engine::ClipRef But;

private:
    int Schet_Live = 0;
    engine::RaycastHit hit;
    int Schet = 0;

public:
    engine::ObjectRef But_Shop_Up_1;
    engine::ObjectRef But_Shop_Up_2;
    engine::ObjectRef But_Shop_Up_3;
    engine::ObjectRef But_Shop_Up_no_1;
    engine::ObjectRef But_Shop_Up_no_2;
    engine::ObjectRef But_Shop_Up_no_3;
    engine::ObjectRef But_ADS;
    engine::ObjectRef Ramka;

    void fields(engine::FieldVisitor& v) override;
    void onCreate() override;
    /// Starts the ad service, shows the advert button, reads the switches, lives and coins.
    void start() override;
    void update() override;

    /// Shows the "rewardedVideo" advert when one is ready; otherwise does nothing.
    void Show();

private:
    void HandleShowResult(engine::ShowResult result);
    void showAffordable();
    void press(const std::string& name);
    void buy(int price, int lives);
    void pay(int coins);
    void feedback();
};

}  // namespace menus
