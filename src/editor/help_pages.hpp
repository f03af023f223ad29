#pragma once
// The seven pages of the editor's help overlay: a title and a few short lines each.
#include <array>
#include <string_view>

#include "editor/editor_constants.hpp"

namespace sr {

struct HelpPage {
    std::string_view title;
    std::string_view text;  // lines separated by "\n"
};

const std::array<HelpPage, HELP_PAGES>& help_pages();

}  // namespace sr
