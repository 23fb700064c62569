#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/DeviceServices.h"
#include "engine/EventLog.h"

namespace engine {

/// Device services without a device: records vibrations and the quit request; platform and network are set.
class HeadlessDevice final : public DeviceServices {
public:
    HeadlessDevice(EventLog& log, bool android, bool network) : log_(log), android_(android), network_(network) {}

    void vibrate() override {
        if (log_.keep) log_.vibrations.push_back(log_.frame);
    }
    void quit() override {
        if (log_.quitFrame == 0) log_.quitFrame = log_.frame;
    }
    bool quitRequested() const override { return log_.quitFrame != 0; }
    bool isAndroid() const override { return android_; }
    bool networkReachable() const override { return network_; }
    void setNetwork(bool reachable) { network_ = reachable; }
    /// A clipboard of its own: what was copied last is what a paste brings, at once.
    bool copyText(const std::string& text) override {
        clipboard_ = text;
        return true;
    }
    void requestPaste() override { pasted_ = Paste{clipboard_, {}}; }
    std::optional<Paste> takePaste() override { return std::exchange(pasted_, std::nullopt); }
    const std::string& clipboard() const { return clipboard_; }

private:
    EventLog& log_;
    bool android_;
    bool network_;
    std::string clipboard_;
    std::optional<Paste> pasted_;
};

}  // namespace engine
