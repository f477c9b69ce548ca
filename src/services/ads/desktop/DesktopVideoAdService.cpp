/*
 * Simulates an ad network with timers on game time. Load starts a timer per placement, Update
 * turns an elapsed one into a ready ad, and Show uses that ad up and starts the single running
 * show. The show ends through the panel's button, an automatic skip or, without a panel, the
 * countdown. Outcomes are queued as notes and handed to the listeners at the end of Update, so no
 * listener is called from inside Load or Show.
 */
#include "services/ads/desktop/DesktopVideoAdService.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Debug.h"
#include "engine/loop/Time.h"
#include "services/PlatformService.h"
#include "services/ads/IVideoAdListener.h"
#include "services/ads/desktop/AdPanel.h"

using TesselEngine::Debug;
using TesselEngine::LogKind;

DesktopVideoAdService::DesktopVideoAdService() = default;
DesktopVideoAdService::~DesktopVideoAdService() { PlatformService<IVideoAdService>::Clear(this); }

// NaN, infinite and negative times fall back to the defaults, while zero is kept. The skip time is
// capped at the ad's length: with adSeconds 3 and skipAfterSeconds 10, skipping is allowed from
// second 3.
void DesktopVideoAdService::Configure(const Settings& settings) {
    _settings = settings;
    auto finiteOr = [](float v, float d) { return std::isfinite(v) && v >= 0.0f ? v : d; };
    _settings.loadSeconds = finiteOr(_settings.loadSeconds, 1.0f);
    _settings.adSeconds = finiteOr(_settings.adSeconds, 5.0f);
    _settings.skipAfterSeconds = std::min(finiteOr(_settings.skipAfterSeconds, 2.0f), _settings.adSeconds);
}

void DesktopVideoAdService::Awake() { PlatformService<IVideoAdService>::Set(this); }

// Notes still queued are dropped, so a show running at this point gives its listeners no finish.
void DesktopVideoAdService::OnDestroy() {
    PlatformService<IVideoAdService>::Clear(this);
    if (_panel) _panel->Close();
    _panel.reset();
    _listeners.clear();
    _notes.clear();
}

double DesktopVideoAdService::Now() const { return TesselEngine::Time::timeAsDouble(); }

// Null and repeated listeners are ignored, so a listener added twice still hears each note once.
void DesktopVideoAdService::AddListener(IVideoAdListener* listener) {
    if (listener && std::find(_listeners.begin(), _listeners.end(), listener) == _listeners.end())
        _listeners.push_back(listener);
}

void DesktopVideoAdService::RemoveListener(IVideoAdListener* listener) { std::erase(_listeners, listener); }

void DesktopVideoAdService::Initialize(const std::string& gameId, bool testMode) {
    _initialized = true;
    _gameId = gameId;
    Debug::LogFormat(LogKind::Log, "desktop video ads: game id {0}, test mode {1}, mode {2}", gameId, testMode,
                     DesktopAdModeName(_settings.mode));
}

void DesktopVideoAdService::Load(const std::string& placementId) {
    if (!_initialized) {
        Queue({Note::Kind::Error, "load of " + placementId + " before initialisation", {}});
        return;
    }
    Placement& p = _placements[placementId];
    // A repeated load neither restarts a running timer nor replaces a ready ad.
    if (p.ready || p.loading) return;
    p.loading = true;
    // With loadSeconds 1, a load at time 10.0 completes in the first Update at 11.0 or later.
    p.doneAt = Now() + _settings.loadSeconds;
}

bool DesktopVideoAdService::IsReady(const std::string& placementId) const {
    auto it = _placements.find(placementId);
    return it != _placements.end() && it->second.ready;
}

void DesktopVideoAdService::Show(const std::string& placementId) {
    // A refused show still queues a finish after its error, so the caller waiting for a final
    // result gets Failed.
    auto fail = [&](const std::string& why) {
        Queue({Note::Kind::Error, why, {}});
        Queue({Note::Kind::Finish, placementId, VideoAdShowResult::Failed});
    };
    if (!_initialized) return fail("show of " + placementId + " before initialisation");
    if (_show) return fail("show of " + placementId + " while another ad is on screen");
    auto it = _placements.find(placementId);
    if (it == _placements.end() || !it->second.ready) return fail("show of " + placementId + ", which is not ready");
    it->second.ready = false;  // a shown ad is used up; the next one must load
    // This comes after the ad is used up, so in Fail mode each attempt needs a new load, unlike
    // the refusals above, which leave readiness as it was.
    if (_settings.mode == DesktopAdMode::Fail) return fail("the ad " + placementId + " could not be played");
    // Set before the panel opens, because the Refresh below reads its times from _show.
    _show = ShowState{placementId, Now()};
    Queue({Note::Kind::Start, placementId, {}});
    if (_settings.showPanel) {
        // The button holds an object reference instead of a plain this, so a press after the
        // service has gone does nothing.
        TesselEngine::ObjectRef<DesktopVideoAdService> self(this);
        _panel = std::make_unique<AdPanel>();
        const bool open = _panel->Open([self] {
            if (DesktopVideoAdService* s = self.get()) s->PressPanelButton();
        });
        // Without its panel the ad still ends, as a timed one.
        if (open)
            _panel->Refresh(SecondsLeft(), CanSkip(), CountdownDone());
        else
            _panel.reset();
    }
}

float DesktopVideoAdService::SecondsLeft() const {
    if (!_show) return 0.0f;
    // The difference is taken in double and only then narrowed, which keeps it exact at large game
    // times. Started at 10.0 and now 12.5, a 5 second ad has 2.5 left.
    return std::max(0.0f, _settings.adSeconds - static_cast<float>(Now() - _show->startedAt));
}

bool DesktopVideoAdService::CanSkip() const {
    return _show && static_cast<float>(Now() - _show->startedAt) >= _settings.skipAfterSeconds;
}

// SecondsLeft is also 0 when nothing is shown, so _show is tested first.
bool DesktopVideoAdService::CountdownDone() const { return _show && SecondsLeft() <= 0.0f; }

void DesktopVideoAdService::PressPanelButton() {
    if (!_show) return;
    // The countdown is tested first because skipping is allowed by then too. With the default
    // times, a press at second 1 does nothing, at 3 gives Skipped and at 5 gives Finished.
    if (CountdownDone())
        EndShow(VideoAdShowResult::Finished);
    else if (CanSkip())
        EndShow(VideoAdShowResult::Skipped);
}

void DesktopVideoAdService::EndShow(VideoAdShowResult result) {
    if (!_show) return;
    // The note copies the placement before _show is cleared. With _show empty before the note is
    // delivered, a listener can start another ready ad from its finish notification.
    Queue({Note::Kind::Finish, _show->placement, result});
    _show.reset();
    if (_panel) _panel->Close();
    _panel.reset();
}

void DesktopVideoAdService::Update() {
    const double now = Now();
    for (auto& [id, p] : _placements) {
        if (!p.loading || p.doneAt > now) continue;
        p.loading = false;
        // The placement ends neither loading nor ready, so a later Load starts its timer again.
        if (_settings.mode == DesktopAdMode::Never) {
            Queue({Note::Kind::Error, "no ad to show for " + id, {}});
        } else {
            p.ready = true;
            Queue({Note::Kind::Ready, id, {}});
        }
    }
    if (_show) {
        // Skip mode ends the ad with or without a panel. Otherwise an open panel stays after the
        // countdown until its button is pressed, and only a show without one finishes by itself.
        if (_settings.mode == DesktopAdMode::Skip && CanSkip())
            EndShow(VideoAdShowResult::Skipped);
        else if (!_panel && CountdownDone())
            EndShow(VideoAdShowResult::Finished);
        else if (_panel)
            _panel->Refresh(SecondsLeft(), CanSkip(), CountdownDone());
    }
    Deliver();
}

void DesktopVideoAdService::Queue(Note note) { _notes.push_back(std::move(note)); }

void DesktopVideoAdService::Deliver() {
    if (_notes.empty()) return;
    std::vector<Note> notes;
    // Taking the queue out first lets listeners queue new notes during the loop; those wait for
    // the next Update.
    notes.swap(_notes);
    for (const Note& n : notes) {
        const auto listeners = _listeners;  // a listener may go away during a notification
        for (IVideoAdListener* l : listeners) {
            // The loop runs over a copy, so a listener removed by an earlier one in this round is
            // skipped here.
            if (std::find(_listeners.begin(), _listeners.end(), l) == _listeners.end()) continue;
            switch (n.kind) {
                case Note::Kind::Ready: l->OnVideoAdReady(n.text); break;
                case Note::Kind::Error: l->OnVideoAdError(n.text); break;
                case Note::Kind::Start: l->OnVideoAdStart(n.text); break;
                case Note::Kind::Finish: l->OnVideoAdFinish(n.text, n.result); break;
            }
        }
    }
}
