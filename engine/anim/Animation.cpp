/*
 * Plays one named clip at a time by counting scaled time in elapsed_ and turning it into a
 * position according to the clip's wrap mode. Play picks the clip and copies its length and mode,
 * Step adds time, and Stop returns everything to the idle state, where playing_ is -1. For looping
 * modes Step only marks the position as pending, and SettleTime works it out when time() is read.
 * Clips are replaced in place or appended, so the stored indices stay valid.
 */
#include "engine/anim/Animation.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/base/Debug.h"
#include "engine/object/JsonProps.h"
#include "engine/loop/Time.h"

namespace TesselEngine {

void Animation::AddClip(AnimationClip clip) {
    // A negative, infinite or NaN length becomes 0, so the later comparisons and fmod calls work
    // on a finite number.
    if (!std::isfinite(clip.length) || clip.length < 0.0f) clip.length = 0.0f;
    const int i = Find(clip.name);
    if (i >= 0) {
        // Replacing the playing clip refreshes the copies that Step uses but keeps elapsed_, so
        // playback goes on from the same moment under the new length and mode.
        if (i == playing_) {
            playingLength_ = clip.length;
            playingWrap_ = clip.wrapMode;
        }
        clips_[static_cast<size_t>(i)] = std::move(clip);
    } else {
        // Appending may reallocate the vector, which invalidates pointers handed out earlier by
        // GetClip and clip().
        clips_.push_back(std::move(clip));
    }
}

int Animation::Find(std::string_view name) const {
    for (size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i].name == name) return static_cast<int>(i);
    return -1;
}

const AnimationClip* Animation::GetClip(std::string_view name) const {
    const int i = Find(name);
    return i >= 0 ? &clips_[static_cast<size_t>(i)] : nullptr;
}

const AnimationClip* Animation::clip() const {
    // defaultClip_ is 0 even while the list is empty, and -1 after a failed lookup, so both bounds
    // are checked.
    return defaultClip_ >= 0 && static_cast<size_t>(defaultClip_) < clips_.size()
               ? &clips_[static_cast<size_t>(defaultClip_)]
               : nullptr;
}

bool Animation::Play() {
    const AnimationClip* c = clip();
    if (!c) {
        Debug::LogFormat(LogKind::Warning, "Animation on '{0}': no clip to play", name());
        return false;
    }
    return Play(c->name);
}

bool Animation::Play(std::string_view clipName) {
    const int i = Find(clipName);
    if (i < 0) {
        Debug::LogFormat(LogKind::Warning, "Animation on '{0}': no clip '{1}'", name(), clipName);
        return false;
    }
    playing_ = i;
    playingLength_ = clips_[static_cast<size_t>(i)].length;
    playingWrap_ = clips_[static_cast<size_t>(i)].wrapMode;
    time_ = 0.0f;
    // A wrap still pending from the previous clip would make time() overwrite the fresh 0.
    wrapPending_ = false;
    elapsed_ = 0.0f;
    return true;
}

void Animation::Stop() {
    playing_ = -1;
    time_ = 0.0f;
    wrapPending_ = false;
    elapsed_ = 0.0f;
}

void Animation::Stop(std::string_view clipName) {
    if (IsPlaying(clipName)) Stop();
}

bool Animation::IsPlaying(std::string_view clipName) const {
    return playing_ >= 0 && clips_[static_cast<size_t>(playing_)].name == clipName;
}

std::string Animation::playingClip() const {
    return playing_ >= 0 ? clips_[static_cast<size_t>(playing_)].name : std::string();
}

void Animation::SetSpeed(float s) {
    if (std::isfinite(s)) speed_ = s;
}

void Animation::Step(float deltaTime) {
    if (playing_ < 0 || !std::isfinite(deltaTime)) return;
    // A negative speed runs the clip backwards but stops at 0: from 1 s, a step of 0.5 s at speed
    // -3 gives -0.5, held at 0.
    elapsed_ = std::max(0.0f, elapsed_ + deltaTime * speed_);
    const float len = playingLength_;
    wrapPending_ = false;
    switch (playingWrap_) {
        case WrapMode::Once:
            // A clip of length 0 ends on its first step, and after the end time() reads 0 rather
            // than the clip's length.
            if (elapsed_ >= len) {
                Stop();
                return;
            }
            time_ = elapsed_;
            break;
        case WrapMode::Loop:
        case WrapMode::PingPong:
            // Only a positive length may set wrapPending_, because SettleTime divides by it
            // through fmod and a zero would give NaN.
            if (len > 0.0f) {
                wrapLength_ = len;
                pingPong_ = playingWrap_ == WrapMode::PingPong;
                wrapPending_ = true;
            } else {
                time_ = 0.0f;
            }
            break;
        case WrapMode::ClampForever:
            time_ = std::min(elapsed_, len);
            break;
    }
}

// Runs from the const time(), so the fields it changes are mutable. With a length of 2 s and 7 s
// elapsed, Loop gives 1 s. PingPong takes the remainder over a full 4 s round trip, 3 s, and folds
// it back to 4 - 3 = 1 s.
void Animation::SettleTime() const {
    wrapPending_ = false;
    const float len = wrapLength_;
    if (!pingPong_) {
        time_ = std::fmod(elapsed_, len);
        return;
    }
    const float r = std::fmod(elapsed_, 2.0f * len);
    time_ = r > len ? 2.0f * len - r : r;
}

void Animation::OnEnable() {
    // Enabling again does not restart a clip that is already playing, and testing clip() first
    // avoids the warning Play gives for an empty list.
    if (playAutomatically_ && playing_ < 0 && clip()) Play();
}

void Animation::Update() {
    Step(Time::deltaTime());
}

void Animation::ReadProperties(const nlohmann::json& p) {
    if (const auto* list = JsonProps::Find(p, "clips")) {
        if (!list->is_array()) JsonProps::Bad("clips", "an array of clips");
        for (const auto& e : *list) {
            AnimationClip c;
            if (!e.is_object()) JsonProps::Bad("clips", "an array of clip objects");
            if (!JsonProps::Read(e, "name", c.name) || c.name.empty()) JsonProps::Bad("name", "a clip name");
            JsonProps::Read(e, "length", c.length);
            std::string mode;
            if (JsonProps::Read(e, "wrapMode", mode)) {
                if (mode == "Once")
                    c.wrapMode = WrapMode::Once;
                else if (mode == "Loop")
                    c.wrapMode = WrapMode::Loop;
                else if (mode == "PingPong")
                    c.wrapMode = WrapMode::PingPong;
                else if (mode == "ClampForever")
                    c.wrapMode = WrapMode::ClampForever;
                else
                    JsonProps::Bad("wrapMode", "Once, Loop, PingPong or ClampForever");
            }
            // A repeated name replaces the earlier entry, and clips already on the component stay
            // unless a listed name matches them.
            AddClip(std::move(c));
        }
    }
    std::string def;
    // Looked up after the clips are added, so the default may name one from the same object.
    if (JsonProps::Read(p, "clip", def)) {
        defaultClip_ = Find(def);
        if (defaultClip_ < 0) JsonProps::Bad("clip", "the name of one of the clips");
    }
    JsonProps::Read(p, "playAutomatically", playAutomatically_);
    float s = speed_;
    if (JsonProps::Read(p, "speed", s)) SetSpeed(s);
}

std::unique_ptr<Component> Animation::Clone() const {
    return std::make_unique<Animation>(*this);
}

}  // namespace TesselEngine
