// Text tables (level, pattern, text records) on arbitrary bytes: parsing must not crash, every
// record keeps the fields it was read from, and a search finds the first record of its key.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/log/Log.h"
#include "game/core/text/LoadCSV.h"

namespace {
void CheckAt(bool _ok, int _line) {
    if (_ok) return;
    std::fprintf(stderr, "TextTableFuzz: check at line %d failed\n", _line);
    std::abort();
}
#define Check(ok) CheckAt((ok), __LINE__)
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
    const std::string text(reinterpret_cast<const char*>(data), size);
    LoadCSV table;
    table.Parse(text);
    // Records come from distinct fields: never more than the commas allow.
    size_t commas = 0;
    for (char c : text)
        commas += c == ',';
    Check(table.m_columnInfoList.size() * 3 <= commas + 1);
    for (size_t i = 0; i < table.m_columnInfoList.size(); ++i) {
        const LoadCSV::ColumnInfo& info = table.m_columnInfoList[i];
        Check(info.text.find(',') == std::string::npos);
        // The first record of a key wins.
        size_t first = i;
        for (size_t j = 0; j < i; ++j)
            if (table.m_columnInfoList[j].level == info.level && table.m_columnInfoList[j].pattern == info.pattern) {
                first = j;
                break;
            }
        Check(table.SearchText(info.level, info.pattern) == table.m_columnInfoList[first].text);
    }
    // Parsing appends: a second pass doubles the records, in order.
    const size_t once = table.m_columnInfoList.size();
    table.Parse(text);
    Check(table.m_columnInfoList.size() == once * 2);
    return 0;
}
