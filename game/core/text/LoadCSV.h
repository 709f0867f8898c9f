#pragma once
// A text table of (level, pattern, text) records read from a comma-separated resource.
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/TextAsset.h"

class LoadCSV {
public:
    struct ColumnInfo {
        int level = 0;
        int pattern = 0;
        std::string text;
    };

    // Reads the table at _path; a missing resource leaves the records as they were.
    void Load(const std::string& _path);
    // The records of a table text appended to the list (the header's three fields skipped).
    void Parse(const std::string& _csvText);
    // The text of the first record with that level and pattern; empty when none matches.
    std::string SearchText(int _level, int _pattern) const;

    std::shared_ptr<engine::TextAsset> m_csvFile;
    std::vector<ColumnInfo> m_columnInfoList;
};
