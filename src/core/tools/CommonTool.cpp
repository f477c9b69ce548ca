/*
 * Turns texture assets into sprites, hexadecimal text into colours and enum values into Chinese
 * display words, and passes event ids to one process-wide sink. The integer form of LoadSprite and
 * the format form of NormalGameRecord both end in the string forms here. Input that can't be used
 * gives null, white or an empty string, so callers of LoadSprite must test the result.
 */
#include "core/tools/CommonTool.h"

#include "core/res/ResManager.h"
#include "engine/base/Debug.h"
#include "engine/ui/Sprite.h"

using Nq::Game::Data::AntSkillType;
using Nq::Game::Data::UserHouseLevel;

std::shared_ptr<const TesselEngine::Sprite> CommonTool::LoadSprite(const std::string& path, const std::string& name) {
    auto asset = ResManager::Instance()->Load(path, name, true);
    if (!asset || asset->kind() != ResAsset::Kind::Texture) return nullptr;
    const auto& texture = asset->AsTexture();
    // A fresh sprite over the whole texture every call; the texture itself is shared.
    return TesselEngine::Sprite::Make(texture->path, texture->size);
}

namespace {
// The sink is created on first use, so it can be installed even during static initialisation.
CommonTool::GameRecordSink& gameRecordSink() {
    static CommonTool::GameRecordSink sink;
    return sink;
}
}  // namespace

void CommonTool::SetGameRecordSink(GameRecordSink sink) { gameRecordSink() = std::move(sink); }

void CommonTool::NormalGameRecord(const std::string& eventId) {
    if (gameRecordSink()) gameRecordSink()(eventId);
}

std::shared_ptr<const TesselEngine::Sprite> CommonTool::LoadSprite(const std::string& path, int name) {
    return LoadSprite(path, std::to_string(name));
}

namespace {

// Gives -1 for a character that is no hexadecimal digit, which keeps it apart from the valid value
// 0.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

TesselEngine::Color CommonTool::ParseColorFromStringH(const std::string& str) {
    if (str.empty()) return TesselEngine::Color::white();
    std::string text = str;
    // The zeros go in front, so the last two digits are still the alpha: "80" becomes "00000080",
    // black at 128/255 alpha. Digits after the eighth are ignored.
    if (text.size() < 8) text.insert(0, 8 - text.size(), '0');
    float channel[4] = {};
    for (int i = 0; i < 4; ++i) {
        const int hi = HexDigit(text[static_cast<size_t>(2 * i)]);
        const int lo = HexDigit(text[static_cast<size_t>(2 * i + 1)]);
        if (hi < 0 || lo < 0) {
            TesselEngine::Debug::LogFormat(TesselEngine::LogKind::Error, "ParseColorFromStringH: not a colour: {0}",
                                           str);
            return TesselEngine::Color::white();
        }
        channel[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return {channel[0], channel[1], channel[2], channel[3]};
}

std::string CommonTool::GetUserHouseLevel(UserHouseLevel userHouseLevel) {
    switch (userHouseLevel) {
        case UserHouseLevel::UHL_None: return "默认";
        case UserHouseLevel::UHL_BaiPei: return "白胚";
        case UserHouseLevel::UHL_ZuangXiu: return "装修";
        case UserHouseLevel::UHL_JingPin: return "精品";
        case UserHouseLevel::UHL_HaoHua: return "豪华";
    }
    // Reached only for a value outside the listed ones. Without a default label the compiler can
    // warn about an enumerator that has no case.
    return "";
}

std::string CommonTool::GetAntSkillType(AntSkillType antSkillType) {
    switch (antSkillType) {
        case AntSkillType::AntSkillType_PT: return "普通";
        case AntSkillType::AntSkillType_YS: return "运输";
        case AntSkillType::AntSkillType_WT: return "挖土";
        case AntSkillType::AntSkillType_JMT: return "锯木";
        case AntSkillType::AntSkillType_WST: return "凿石";
        case AntSkillType::AntSkillType_Swim: return "游泳";
        case AntSkillType::AntSkillType_Antivirus: return "防毒";
    }
    return "";
}
