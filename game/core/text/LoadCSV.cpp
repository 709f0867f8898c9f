/*
 * Turns a comma-separated text into level, pattern and text records and looks texts up in them.
 * Load fetches the resource and hands its text to Parse, which cuts it at the commas and takes the
 * pieces in threes. Records are appended, so a second load keeps the earlier ones, and those are
 * found first.
 */
#include "game/core/text/LoadCSV.h"

#include <charconv>
#include <string_view>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace {

// There is no quoting: every comma separates. The views point into _text, which must outlive them.
std::vector<std::string_view> SplitAtCommas(std::string_view _text) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    while (true) {
        const size_t comma = _text.find(',', start);
        if (comma == std::string_view::npos) {
            fields.push_back(_text.substr(start));
            break;
        }
        fields.push_back(_text.substr(start, comma - start));
        start = comma + 1;
    }
    return fields;
}

std::string WithoutLineFeeds(std::string_view _field) {
    std::string out;
    out.reserve(_field.size());
    for (char c : _field)
        if (c != '\n') out.push_back(c);
    return out;
}

// A decimal integer with white space around it allowed (a "\r" left by a CRLF file counts as such).
bool ReadInt(const std::string& _field, int& _out) {
    size_t b = 0, e = _field.size();
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; };
    while (b < e && space(_field[b]))
        ++b;
    while (e > b && space(_field[e - 1]))
        --e;
    if (b == e) return false;
    const char* first = _field.data() + b;
    const char* last = _field.data() + e;
    // std::from_chars does not accept a leading plus sign.
    if (*first == '+') ++first;
    const auto [ptr, ec] = std::from_chars(first, last, _out);
    // The whole field must be used up, so "12x" fails, as does a number too large for int.
    return ec == std::errc() && ptr == last;
}

} // namespace

void LoadCSV::Load(const std::string& _path) {
    m_csvFile = engine::Resources::Load<engine::TextAsset>(_path);
    if (!m_csvFile) {
        engine::Log::Warn("テキストテーブルがありません " + _path);
        return;
    }
    Parse(m_csvFile->text());
}

void LoadCSV::Parse(const std::string& _csvText) {
    const std::vector<std::string_view> fields = SplitAtCommas(_csvText);
    // Line ends do not separate fields, so each row needs a closing comma; its line feed then
    // lands in front of the next level. An incomplete last group is ignored.
    for (size_t i = 3; i + 3 <= fields.size(); i += 3) {
        const std::string levelField = WithoutLineFeeds(fields[i]);
        if (levelField.empty()) break;
        ColumnInfo info;
        if (!ReadInt(levelField, info.level) || !ReadInt(WithoutLineFeeds(fields[i + 1]), info.pattern)) {
            engine::Log::Error("テキストテーブルの数値が読めません: " + levelField);
            // Reading stops here, but the records added so far stay.
            break;
        }
        info.text = std::string(fields[i + 2]);
        m_columnInfoList.push_back(std::move(info));
    }
}

std::string LoadCSV::SearchText(int _level, int _pattern) const {
    for (const ColumnInfo& info : m_columnInfoList)
        if (info.level == _level && info.pattern == _pattern) return info.text;
    return {};
}
