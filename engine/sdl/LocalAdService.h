#pragma once

#include <optional>
#include <string>

#include "engine/AdService.h"

namespace engine {

class AudioOutput;

/// Our own stand-in for a video advert network: it shows the game's own advert full screen for
/// kDuration seconds, with a skip button from kSkippableAfter seconds on. Drawing and clicks are the
/// window's business; this class keeps the time, the state and the result.
class LocalAdService final : public AdService {
public:
    static constexpr double kDuration = 5.0;        ///< seconds an advert runs when not skipped
    static constexpr double kSkippableAfter = 2.0;  ///< seconds before the skip button shows
    static constexpr double kReloadSeconds = 3.0;   ///< after one closes, the next advert takes this long to load
    static constexpr const char* kJingle = "Ad_jingle";

    /// `audio` plays the advert's jingle when one starts; it must outlive the service.
    explicit LocalAdService(AudioOutput& audio) : audio_(audio) {}

    bool isSupported() const override { return true; }
    /// Remembers the game identifier; adverts are ready from now on.
    void initialize(const std::string& gameId, bool testMode) override;
    /// Initialised, no advert showing, and the next one loaded (kReloadSeconds after the last closed).
    bool isReady() const override;
    /// Starts the advert (or, when not ready, reports Failed at the next update).
    void show(const std::string& placement, ResultCallback onResult) override;
    /// Moves the showing advert on by `seconds` of real time; when it has closed (run out or skipped)
    /// its callback runs here, on the game thread.
    void update(double seconds) override;
    bool blocking() const override { return showing_.has_value(); }

    /// A click on the skip button: the advert closes at the next update with Skipped. Ignored before
    /// the button shows.
    void skip();
    bool skippable() const { return showing_ && showing_->elapsed >= kSkippableAfter - kTolerance; }
    /// A finger, the mouse or a key is on the skip button now (it is drawn pressed); ignored before the
    /// button shows, forgotten when the advert closes.
    void holdSkip(bool held);
    bool skipHeld() const { return showing_ && showing_->skipHeld; }
    /// Seconds the showing advert has run, 0 when none shows.
    double elapsed() const { return showing_ ? showing_->elapsed : 0.0; }
    /// Whole seconds left, counting down from 5 to 1 while showing; 0 otherwise.
    int secondsLeft() const;
    /// The placement being shown, or empty.
    std::string placement() const { return showing_ ? showing_->placement : std::string(); }
    const std::optional<std::string>& gameId() const { return gameId_; }

private:
    struct Showing {
        std::string placement;
        ResultCallback onResult;
        double elapsed = 0.0;
        bool skipped = false;
        bool skipHeld = false;
    };
    void close(ShowResult result);
    // Frame times added up drift below the whole seconds they make (120 x 1/60 < 2.0).
    static constexpr double kTolerance = 1e-6;

    AudioOutput& audio_;
    std::optional<std::string> gameId_;
    std::optional<Showing> showing_;
    double reloadLeft_ = 0.0;  // seconds until the next advert is loaded
    ResultCallback failed_;    // a refused show's callback, reported at the next update
};

}  // namespace engine
