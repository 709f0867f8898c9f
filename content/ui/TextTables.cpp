/*
 * Registers two CSV files from the data directory under extensionless resource paths, leaving
 * alone a path that already exists so an earlier registration wins.
 */
#include "content/ui/TextTables.h"

#include <string>

#include "engine/resources/Resources.h"

namespace content {

void RegisterTextTables() {
    const std::string dir = std::string(DRIFTBLADE_DATA_DIR) + "/table/";
    for (const char* name : {"test_table", "ending_table"}) {
        const std::string path = std::string("table/") + name;
        if (!engine::Resources::Exists(path)) engine::Resources::RegisterTextFile(path, dir + name + ".csv");
    }
}

} // namespace content
