/*
 * Gives a Missing exception its site text, the shortened source path and line.
 */
#include "engine/core/missing.h"

#include <string_view>

namespace engine {

namespace {
std::string short_site(const std::source_location& where) {
    std::string_view file = where.file_name();
    auto slash = file.rfind("/engine/");
    if (slash == std::string_view::npos) slash = file.rfind("/game/");
    if (slash == std::string_view::npos) slash = file.rfind("/scenes/");
    if (slash != std::string_view::npos) file.remove_prefix(slash + 1);
    return std::string(file) + ":" + std::to_string(where.line());
}
}  // namespace

Missing::Missing(const std::string& what, std::source_location where)
    : std::runtime_error(what), site_(short_site(where)) {}

}  // namespace engine
