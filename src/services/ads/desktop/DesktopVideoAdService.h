#pragma once
// The video-ad service of the desktop program. There is no ad network here: a placement
// "loads" in a second of game time, and a shown ad is an in-game panel (AdPanel) over
// everything else that counts down and can be skipped after a while; closing it once the
// countdown has run out is a finished ad. Without the panel (headless) a shown ad finishes
// by itself after the countdown. Notifications reach the listeners from the service's own
// per-frame step, as a network's would. Installs itself as PlatformService<IVideoAdService>
// while it lives.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "services/ads/IVideoAdService.h"
#include "services/ads/VideoAdShowResult.h"
#include "services/ads/desktop/DesktopAdMode.h"

class AdPanel;

class DesktopVideoAdService : public TesselEngine::Behaviour, public IVideoAdService {
public:
    struct Settings {
        DesktopAdMode mode = DesktopAdMode::Ready;
        // The in-game panel (a window, or a test that presses its button); else a timed ad.
        bool showPanel = true;
        float loadSeconds = 1.0f;
        // Length of an ad: its countdown, and the whole ad without the panel.
        float adSeconds = 5.0f;
        // The skip button works from this many seconds on.
        float skipAfterSeconds = 2.0f;
    };

    DesktopVideoAdService();
    ~DesktopVideoAdService() override;

    void Configure(const Settings& settings);
    const Settings& settings() const { return _settings; }

    void AddListener(IVideoAdListener* listener) override;
    void RemoveListener(IVideoAdListener* listener) override;
    void Initialize(const std::string& gameId, bool testMode) override;
    void Load(const std::string& placementId) override;
    bool IsReady(const std::string& placementId) const override;
    void Show(const std::string& placementId) override;

    bool initialized() const { return _initialized; }
    const std::string& gameId() const { return _gameId; }
    // The ad on screen now.
    bool showing() const { return _show.has_value(); }
    std::string showingPlacement() const { return _show ? _show->placement : std::string(); }
    float SecondsLeft() const;
    bool CanSkip() const;
    bool CountdownDone() const;

    // The panel's button: skips while the countdown runs (once allowed), closes after it.
    void PressPanelButton();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Placement {
        bool ready = false;
        bool loading = false;
        double doneAt = 0.0;
    };
    struct ShowState {
        std::string placement;
        double startedAt = 0.0;
    };
    struct Note {
        enum class Kind { Ready, Error, Start, Finish } kind;
        std::string text;
        VideoAdShowResult result = VideoAdShowResult::Failed;
    };

    void Queue(Note note);
    void Deliver();
    void EndShow(VideoAdShowResult result);
    double Now() const;

    Settings _settings;
    bool _initialized = false;
    std::string _gameId;
    std::vector<IVideoAdListener*> _listeners;
    std::map<std::string, Placement> _placements;
    std::optional<ShowState> _show;
    std::vector<Note> _notes;
    std::unique_ptr<AdPanel> _panel;
};
