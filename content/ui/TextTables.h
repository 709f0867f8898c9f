#pragma once
// The day messages "table/test_table" and the ending texts "table/ending_table", read from data/.
namespace content {

void RegisterTextTables();

} // namespace content
