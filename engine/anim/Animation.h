#pragma once
// Simple clip playback on an attached model: a list of named clips, one playing at a time,
// advanced by game time in Update. A clip that plays Once stops at its end; Loop and
// PingPong go on; ClampForever holds the end and stays playing until stopped.
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/object/Behaviour.h"

namespace TesselEngine {

class Animation : public Behaviour {
public:
    void AddClip(AnimationClip clip);
    const std::vector<AnimationClip>& clips() const { return clips_; }
    const AnimationClip* GetClip(std::string_view name) const;
    // The default clip (the first unless set), null when there are none.
    const AnimationClip* clip() const;
    int GetClipCount() const { return static_cast<int>(clips_.size()); }

    // Starts a clip from its beginning (the default clip without a name); false, with a
    // warning, for an unknown name.
    bool Play();
    bool Play(std::string_view name);
    void Stop();
    void Stop(std::string_view name);
    bool isPlaying() const { return playing_ >= 0; }
    bool IsPlaying() const { return isPlaying(); }
    bool IsPlaying(std::string_view name) const;
    // Name of the clip playing, "" when none.
    std::string playingClip() const;
    // Seconds into the playing clip (after looping: within the current round).
    float time() const {
        if (wrapPending_) SettleTime();
        return time_;
    }
    float speed() const { return speed_; }
    void SetSpeed(float s);
    bool playAutomatically() const { return playAutomatically_; }

    // Advances by `deltaTime` seconds (Update calls it with Time::deltaTime()).
    void Step(float deltaTime);

    // {"clips": [{"name", "length", "wrapMode": "Once" | "Loop" | "PingPong" | "ClampForever"}],
    //  "clip": default clip name, "playAutomatically": bool, "speed"}
    void ReadProperties(const nlohmann::json& props) override;
    std::unique_ptr<Component> Clone() const override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    int Find(std::string_view name) const;
    // A looping clip's time within its round is worked out when asked, from the time played
    // and the round's length as the last step left them.
    void SettleTime() const;

    std::vector<AnimationClip> clips_;
    int defaultClip_ = 0;
    int playing_ = -1;
    // The playing clip's length and wrap mode, kept when it starts (and when AddClip replaces
    // it), so that a step reads nothing but the component.
    float playingLength_ = 0.0f;
    WrapMode playingWrap_ = WrapMode::Once;
    mutable float time_ = 0.0f;
    mutable bool wrapPending_ = false;
    bool pingPong_ = false;
    float wrapLength_ = 0.0f;
    float elapsed_ = 0.0f;
    float speed_ = 1.0f;
    bool playAutomatically_ = false;
};

}  // namespace TesselEngine
