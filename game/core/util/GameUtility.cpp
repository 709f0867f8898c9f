/*
 * Gives the game weighted and uniform random draws, number padding and text cutting. The weapon
 * draw by colour wraps its colour in a SwordInfo and hands over to GetWeaponRandID, which picks
 * from the designs listed for that colour. The draws and text helpers do not touch the two
 * statics, a flag and a picture cache, which the reset hook clears together.
 */
#include "game/core/util/GameUtility.h"

#include <algorithm>
#include <cstdint>
#include <random>

#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "game/core/records/GameCommonTables.h"

bool GameUtility::s_setting_item = false;
std::map<int, std::shared_ptr<engine::Texture>> GameUtility::imageCache;

void GameUtility::ResetStatics() {
    s_setting_item = false;
    imageCache.clear();
}
ENGINE_RESET_STATICS([] { GameUtility::ResetStatics(); });

int GameUtility::GetProbIdx(const std::vector<int>& _weights) {
    // Summed in 64 bits, as a few large int weights could overflow an int; negative weights count
    // as zero.
    int64_t sum = 0;
    for (int w : _weights)
        sum += std::max(w, 0);
    // Also covers an empty list; the distribution below needs an upper bound that is not under its
    // lower one.
    if (sum <= 0) return 0;
    std::uniform_int_distribution<int64_t> dist(0, sum - 1);
    const int64_t r = dist(engine::Random::Engine());
    int64_t running = 0;
    // Weights 2, 0, 3 sum to 5, so r is 0 to 4: 0 and 1 give index 0, 2 to 4 give index 2. The
    // strict comparison keeps a zero weight from being drawn.
    for (size_t i = 0; i < _weights.size(); ++i) {
        running += std::max(_weights[i], 0);
        if (running > r) return static_cast<int>(i);
    }
    return 0;
}

int GameUtility::GetWeaponRandIDByColor(int _max, Weapon::COLOR _color) {
    return GetWeaponRandID(_max, Weapon::SwordInfo(_color, Weapon::FORM::NONE));
}

int GameUtility::GetWeaponRandID(int _max, const Weapon::SwordInfo& _info) {
    const std::vector<int> ids = Weapon::DesignsOfColor(_info.color);
    const int c = static_cast<int>(ids.size());
    // The upper bound of Range is exclusive: 5 designs with _max 3 give position 1 or 2, and with
    // _max 10 positions 1 to 4.
    const int n = (c > 0 && c < _max) ? c : _max;
    if (c < 2) return -1;
    // Position 0 (the colour's lowest design) is never drawn; n is at most c here or clamped below.
    const int k = engine::Random::Range(1, std::min(n, c));
    return ids[static_cast<size_t>(k)];
}

std::string GameUtility::GetRandomName() {
    const auto& names = GameCommonTables::NAME_RANDOM_SWORD_NEW;
    return names[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(names.size())))];
}

int GameUtility::RandZeroOne() {
    return engine::Random::Range(0, 2);
}

int GameUtility::GetRandMinus() {
    return engine::Random::Range(0, 2) == 0 ? -1 : 1;
}

std::string GameUtility::CreateNumStr(int _num, int _type, int _digit) {
    std::string text = std::to_string(_num);
    // The padding is bounded so that a wild digit count cannot blow up the text.
    const int width = std::min(_digit, 32);
    // The size test also keeps the unsigned subtraction from wrapping when the text is already
    // wide enough.
    if (_digit != -1 && static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<size_t>(width) - text.size(), '0');
    // The decoration is not counted in the width: _num 7 with _type 1 and _digit 3 gives "(007)".
    if (_type == 1) return "(" + text + ")";
    if (_type == 0) return "_" + text;
    return text;
}

std::string GameUtility::CreateBRstrByList(const std::vector<std::string>& _list) {
    std::string text;
    // The last line gets a line break too.
    for (const auto& line : _list)
        text += line + "\n";
    return text;
}

std::vector<std::string> GameUtility::SplitStrByCount(std::string_view _text, int _count) {
    std::vector<std::string> pieces;
    if (_text.empty()) return pieces;
    // The character counter below could never equal a count of zero or less, so the text comes
    // back as one piece.
    if (_count <= 0) {
        pieces.emplace_back(_text);
        return pieces;
    }
    std::string piece;
    int chars = 0;
    for (size_t i = 0; i < _text.size();) {
        const auto lead = static_cast<unsigned char>(_text[i]);
        // The top bits of the lead byte give the sequence length: 110 means two bytes, 1110 three,
        // 11110 four. Other bytes count as one, so the loop moves on even through malformed text.
        size_t len = lead < 0x80           ? 1
                     : (lead >> 5) == 0x6  ? 2
                     : (lead >> 4) == 0xE  ? 3
                     : (lead >> 3) == 0x1E ? 4
                                           : 1;
        // A sequence cut off by the end of the text is shortened to the bytes that are left.
        len = std::min(len, _text.size() - i);
        piece.append(_text.substr(i, len));
        i += len;
        if (++chars == _count) {
            pieces.push_back(std::move(piece));
            // A moved-from string has an unspecified value, so it is emptied before reuse.
            piece.clear();
            chars = 0;
        }
    }
    if (!piece.empty()) pieces.push_back(std::move(piece));
    return pieces;
}

float GameUtility::GetInSidePos(float _value, float _min, float _max) {
    // Unlike std::clamp, this stays defined when _min is above _max; the lower limit is tested
    // first.
    if (_value < _min) return _min;
    if (_value > _max) return _max;
    return _value;
}
